#include "link/RadioCommands.h"

#include "codeplug/FileCommands.h"
#include "codeplug/ModPreFile.h"
#include "codeplug/Mod_Check_List.h"
#include "core/ModFunLang.h"
#include "link/ModCommFun.h"
#include "link/RadioSession.h"
#include "memmap/ModComm_Option.h"
#include "memmap/RadioKeeps.h"
#include "memmap/RadioTexts.h"
#include "platform/Prompt.h"

namespace RadioCommands {

namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

QString lang(int id)
{
    return ModFunLang::GetLangText(id);
}

// The confirmation of a codeplug transfer; gCommOpType holds the operation while it is asked
// and goes back to none on Cancel.
bool confirm(int opType, int textId)
{
    gCommOpType = opType;
    if (platform::msgBox(lang(textId), {}, Buttons::OkCancel, Icon::Question) != Answer::Ok) {
        gCommOpType = OpNone;
        return false;
    }
    return true;
}

// The first empty list a write refuses (radio IDs, contacts, zones, in that order); 0 when none.
int emptyListName()
{
    if (Mod_Check_List::IsRadioIdListEmpty())
        return 12001;
    if (Mod_Check_List::IsContactListEmpty())
        return 12005;
    if (Mod_Check_List::IsZoneListEmpty())
        return 12002;
    return 0;
}

ShortenPolicy gShortenPolicy = ShortenPolicy::Ask;

// Texts and settings the radio would keep otherwise than the codeplug shows them: asked (No the
// default), or by the policy; false: nothing is written.
bool shorteningAccepted()
{
    if (gShortenPolicy == ShortenPolicy::Accept)
        return true;
    const QString texts = RadioTexts::CutsText(RadioTexts::TextsTheRadioCuts());
    const QString values = RadioKeeps::ChangesText(RadioKeeps::ValuesTheRadioChanges());
    const QString facts = texts.isEmpty() || values.isEmpty() ? texts + values : texts + QStringLiteral("\n\n") + values;
    if (facts.isEmpty())
        return true;
    if (gShortenPolicy == ShortenPolicy::Refuse) {
        platform::msgBox(facts + QStringLiteral("\n\n") + lang(98416));
        return false;
    }
    return platform::msgBox(facts + QStringLiteral("\n\n") + lang(98415), {}, Buttons::YesNoDefaultNo, Icon::Exclamation)
        == Answer::Yes;
}

} // namespace

void SetShortenPolicy(ShortenPolicy policy)
{
    gShortenPolicy = policy;
}

std::function<void()>& timeCheckHook()
{
    static std::function<void()> hook = [] { gTimeCheck = 0; };
    return hook;
}

bool ReadCodeplug()
{
    if (RadioSession::IsBusy())
        return false;
    // Cancel at the unsaved-changes question does not stop the read.
    if (ModPreFile::IsCodeplugChanged()
        && platform::msgBox(FileCommands::UnsavedQuestionText(), {}, Buttons::YesNoCancel, Icon::Exclamation)
               == Answer::Yes)
        FileCommands::FileSave();
    if (!confirm(OpReadCodeplug, 99105))
        return false;
    gCommOpType = OpNone; // the session sets it again as it opens the port
    return RadioSession::ReadCodeplug();
}

bool WriteCodeplug()
{
    if (RadioSession::IsBusy())
        return false;
    if (!confirm(OpWriteCodeplug, 99106))
        return false;
    if (const int listName = emptyListName()) {
        platform::msgBox(lang(99125) + QLatin1Char(' ') + lang(listName));
        gCommOpType = OpNone;
        return false;
    }
    if (!shorteningAccepted()) {
        gCommOpType = OpNone;
        return false;
    }
    if (const auto& ask = timeCheckHook())
        ask();
    gCommOpType = OpNone; // the session sets it again as it opens the port
    return RadioSession::WriteCodeplug();
}

bool ReadEmbeddedInfo()
{
    return RadioSession::ReadEmbeddedInfo();
}

} // namespace RadioCommands
