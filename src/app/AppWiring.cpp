// Connects the folders' windows to start-up's slots. This object file belongs to the executable
// itself, so its registrar always runs before main().
#include "appdb/ui/frm_dataExport.h"
#include "codeplug/ModInitData.h"
#include "codeplug/Mod_Check_List.h"
#include "app/AppWiring.h"
#include "core/StartupHooks.h"
#include "core/ui/Frm_ShowProgress.h"
#include "core/ui/StartupDialogs.h"
#include "core/ui/WindowRules.h"
#include "editors/channel/ui/Frm_Contact_Sel.h"
#include "editors/channel/ui/Frm_X_AutoRepFreq.h"
#include "editors/channel/ui/Frm_X_CH.h"
#include "editors/lists/ui/Frm_X_CB.h"
#include "editors/lists/ui/Frm_X_Contact.h"
#include "editors/lists/ui/Frm_X_EMG_Code.h"
#include "editors/lists/ui/Frm_X_EMG_Code1.h"
#include "editors/lists/ui/Frm_X_GCall.h"
#include "editors/lists/ui/Frm_X_Scan.h"
#include "editors/lists/ui/Frm_X_WanderCH.h"
#include "editors/lists/ui/Frm_X_ZONE_BARS.h"
#include "editors/lists/ui/Frm_X_Person.h"
#include "editors/lists/ui/Frm_X_RomaZone.h"
#include "editors/lists/ui/Frm_X_SMS.h"
#include "editors/lists/ui/Frm_X_Zone.h"
#include "link/Mod_Record.h"
#include "link/RadioCommands.h"
#include "link/ui/FrmEMG.h"
#include "link/ui/FrmPassWord.h"
#include "link/ui/Frm_AutoTest.h"
#include "link/ui/Frm_Pic.h"
#include "link/ui/Frm_TimeCheck.h"
#include "link/ui/LinkUi.h"
#include "listio/ui/Frm_ListFiles.h"
#include "mainwin/ui/frmMain.h"
#include "memmap/ModComm.h"
#include "platform/AudioToneOutput.h"
#include "platform/QtPrompter.h"
#include "settings/ui/FrmAlert.h"
#include "settings/ui/Frm_Opt.h"
#include "settings/ui/Frm_APRS.h"
#include "settings/ui/Frm_OneKey.h"
#include "signalling/ui/Frm2Tone.h"
#include "signalling/ui/FrmDTMF.h"
#include "signalling/ui/Frm_MDC.h"
#include "signalling/ui/Frm5Tone.h"


namespace {

struct AppWiring
{
    platform::QtPrompter prompter;

    AppWiring()
    {
        platform::setPrompter(&prompter);
        CoreUi::InstallStartupDialogs();
        Frm_ShowProgress::Install(); // the local progress window of long codeplug operations
        frm_dataExport::Install();   // Tools: the companion-app database export
        Frm_Import::Install();       // Tools: list import (modeless) and export
        Frm_Export::Install();
        // Record editors of the list grids, opened by a double-click or Enter on a row.
        Frm_X_Person::Install();
        Frm_X_Zone::Install();
        Frm_X_Contact::Install();
        Frm_X_GCall::Install();
        Frm_X_Scan::Install();
        Frm_X_RomaZone::Install();
        Frm_X_WanderCH::Install();
        Frm_X_EMG_Code::Install();
        Frm_X_EMG_Code1::Install();
        Frm_X_ZONE_BARS::Install();
        // Record dialogs that no command opens (auto-repeater offsets, messages, address book).
        Frm_X_AutoRepFreq::Install();
        Frm_X_SMS::Install();
        Frm_X_CB::Install();
        // The default codeplug at start-up and after a band change; the radio read's de-duplication.
        ModInitData::InstallHooks();
        gRemoveDuplicateMembersHook = Mod_Check_List::RemoveDuplicateMembers;
        Frm_X_CH::Install();         // the channel editor on a grid row and on the default channel
        Frm_Contact_Sel::Install();  // the contact picker of the channel editor and the one-touch dialog
        Frm_OneKey::Install();       // the one-touch dialog: quick calls, status messages, key assignments
        // Signalling settings, opened from the tree (and the View menu's hidden commands).
        FrmDTMF::Install();
        Frm2Tone::Install();
        Frm_MDC::Install();
        Frm_APRS::Install();         // the APRS settings dialog
        FrmAlert::Install();         // the alarm settings with their sound patterns
        Frm5Tone::Install();         // the five-tone editor (settings leaf and the hidden view command)
        Frm_Opt::Install();  // the optional settings (tree item and View command)
        StartupHooks::hooks().showMainWindow = [] {
            // Previews sound through the audio device when there is one, else they are silent waits.
            if (auto* out = platform::tone::AudioToneOutput::CreateIfDevice())
                platform::tone::setOutput(out);
            auto* w = new frmMain;
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
            return true;
        };
    }
};

AppWiring gWiring;

} // namespace

void InstallRadioLink()
{
    LinkUi::InstallLinkUi(); // session windows, port-list slots of start-up
    FrmPassWord::Install();
    FrmEMG::Install();
    Frm_Pic::Install();
    InstallRecordingHooks(); // recording list, data and playback replies
    Frm_AutoTest::Install(); // factory test mode check and the production image's channel table
    RadioCommands::timeCheckHook() = [] { Frm_TimeCheck::Ask(); };
}

void InstallWindowRules()
{
    WindowRules::Install();
}
