#include "signalling/SignalRefs.h"

#include "codeplug/Mod_Update.h"
#include "core/ModFunLang.h"
#include "platform/Prompt.h"

namespace SignalRefs {

void SettleAfterOk()
{
    const Mod_Update::SignalRefRepairs n = Mod_Update::CountSignalRefRepairs();
    if (n.total() == 0)
        return;
    // A file from other firmware may use entries this one leaves undefined: moving them is not
    // what a user who only looked at the list expects.
    QString question = ModFunLang::GetLangText(99901);
    if (!question.contains(QLatin1String("%3")))
        question = QStringLiteral("%1, %2, %3");  // the counts still show without the language text
    question = question.arg(n.channels).arg(n.alarm).arg(n.quickCalls);
    if (platform::msgBox(question, {}, platform::Buttons::YesNoDefaultNo, platform::Icon::Question)
        == platform::Answer::Yes)
        Mod_Update::RevalidateSignalRefs();
}

} // namespace SignalRefs
