#include "signalling/SignalRefs.h"

#include "codeplug/Mod_Update.h"
#include "codeplug/Tables.h"
#include "codeplug/UpkeepChanges.h"
#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "platform/Prompt.h"

namespace SignalRefs {

void SettleAfterOk()
{
    const Mod_Update::SignalRefRepairs n = Mod_Update::CountSignalRefRepairs();
    if (n.total() == 0)
        return;
    // A file from other firmware may use entries this one leaves undefined: moving them is not
    // what a user who only looked at the list expects. The repairs are worked out on the codeplug
    // as it is, each named, and put back unless the user agrees.
    const UpkeepChanges::Snapshot before;
    Mod_Update::RepairSignalRefs();
    QString question = ModFunLang::GetLangText(99724);
    if (!question.contains(QLatin1String("%3")))
        question = QStringLiteral("%1, %2, %3");  // the counts still show without the language text
    question = question.arg(n.channels).arg(n.alarm).arg(n.quickCalls);
    for (const QString& line : before.Changes(-1, -1))
        question += QLatin1Char('\n') + line;
    question += QStringLiteral("\n\n") + ModFunLang::GetLangText(99725);
    if (platform::msgBox(question, {}, platform::Buttons::YesNoDefaultNo, platform::Icon::Question)
        == platform::Answer::Yes)
        MainWindow::ReShow_GridData(ListKind::Channel);
    else
        before.Restore(false);
}

} // namespace SignalRefs
