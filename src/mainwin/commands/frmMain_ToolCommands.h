#pragma once
// The Settings, Tools, View and Help commands that need no widgets: re-initialise, the two
// companion programs, list import, the default channel template, the help file, and the table of
// menu items that only show a dialog. Every dialog is reached by name through the launcher
// registry (mainwin/frmMain_Launchers.h).
#include <QString>
#include <vector>

namespace frmMain_Commands {

// A menu item that shows one dialog (by launcher name) and does nothing else of its own.
struct DialogCommand
{
    const char* item;   // menu item object name
    const char* dialog; // launcher name
};
// Every such item, visible and hidden (Tools > Contact Fields runs its dialog, then the contact
// grid's optional columns: the window adds that step).
const std::vector<DialogCommand>& DialogCommands();
// The launcher of a menu item of DialogCommands(); "" for another item.
QString DialogOfItem(const QString& item);

// Dialogs that other parts of the program build and register; until they do, the main window
// shows a small stand-in naming the dialog. "Frm_Import" is modeless, the others modal.
const std::vector<const char*>& StubDialogNames();

// Settings > Initialise: File New without its confirmation (the unsaved-changes question stays).
void MnuSetInit_Click();

// The companion programs in the program folder, started directly (no shell, no arguments).
QString RecorderPath();
QString UpdaterPath();
// Starts the program without waiting; a failed start shows a message naming its path.
void MnuToolRec_Click();
void MnuToolUpdate_Click();

// Tools > Import: shows the modeless import window (one instance, the launcher keeps it); when
// that window has imported since it was loaded, every grid is redrawn.
void MnuToolIn_Click();

// Tools > Default channel: the channel editor on the default channel template, modally.
void MnuToolDefaultCH_Click();

// The help file: T830C.chm for the Simplified Chinese interface, else T830E.chm, in the program
// folder.
QString HelpFilePath();

} // namespace frmMain_Commands
