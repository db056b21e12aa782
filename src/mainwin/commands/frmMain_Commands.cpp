/*
 * Maps the main window's File, Program and toolbar commands onto the file and radio command
 * modules. The three radio commands check RadioSession::IsBusy first and return silently while a
 * session runs; the file commands pass straight through. A toolbar key becomes a ToolbarCommand by
 * a table scan. It is then dispatched either to the same menu handlers or to the window's
 * callbacks in ToolbarTargets, and any exception is caught and logged.
 */
#include "mainwin/commands/frmMain_Commands.h"

#include "codeplug/FileCommands.h"
#include "link/RadioCommands.h"
#include "link/RadioSession.h"

#include <QDebug>
#include <exception>

namespace frmMain_Commands {

void mnuFileNew_Click()
{
    FileCommands::FileNew();
}

void mnuFileOpen_Click()
{
    FileCommands::FileOpen();
}

void mnuFileSave_Click()
{
    FileCommands::FileSave();
}

void mnuFileSaveAs_Click()
{
    FileCommands::FileSaveAs();
}

void mnuProRead_Click()
{
    if (RadioSession::IsBusy())
        return;
    RadioCommands::ReadCodeplug();
}

void MnuProWrite_Click()
{
    if (RadioSession::IsBusy())
        return;
    RadioCommands::WriteCodeplug();
}

// Goes through ReadRMGDataFromRadio so that the menu item and other callers share one busy check.
void MnuEMg_Click()
{
    ReadRMGDataFromRadio();
}

void ReadRMGDataFromRadio()
{
    // The receive loop yields to the event pump, so a second click could arrive meanwhile.
    if (RadioSession::IsBusy())
        return;
    RadioCommands::ReadEmbeddedInfo();
}

ToolbarCommand ToolbarCommandOf(const QString& key)
{
    // Scanned in order, and the first exact, case-sensitive match wins, so keys must stay unique:
    // "T_Up" gives ZoneUp, "t_up" gives None.
    static const struct { const char* key; ToolbarCommand cmd; } table[] = {
        {"TNewFile", ToolbarCommand::NewFile},   {"TOpenFile", ToolbarCommand::OpenFile},
        {"TSaveFile", ToolbarCommand::SaveFile}, {"TCommRead", ToolbarCommand::CommRead},
        {"TCommPort", ToolbarCommand::CommPort}, {"TCommWrite", ToolbarCommand::CommWrite},
        {"TAbout", ToolbarCommand::About},       {"T_Up", ToolbarCommand::ZoneUp},
        {"T_Down", ToolbarCommand::ZoneDown},
    };
    for (const auto& e : table)
        if (key == QLatin1String(e.key))
            return e.cmd;
    return ToolbarCommand::None;
}

void tbToolBar_ButtonClick(const QString& key, const ToolbarTargets& targets)
{
    // An unset callback is skipped rather than called, so a window that supplies only some targets
    // leaves the other buttons inert instead of raising std::bad_function_call.
    const auto call = [](const std::function<void()>& f) {
        if (f)
            f();
    };
    // Catching here stops a failing command from leaving the click handler; None and unknown keys
    // fall through doing nothing.
    try {
        switch (ToolbarCommandOf(key)) {
        case ToolbarCommand::NewFile: mnuFileNew_Click(); break;
        case ToolbarCommand::OpenFile: mnuFileOpen_Click(); break;
        case ToolbarCommand::SaveFile: mnuFileSave_Click(); break;
        case ToolbarCommand::CommRead: mnuProRead_Click(); break;
        case ToolbarCommand::CommPort: call(targets.commPort); break;
        case ToolbarCommand::CommWrite: MnuProWrite_Click(); break;
        case ToolbarCommand::About: call(targets.about); break;
        case ToolbarCommand::ZoneUp: call(targets.zoneUp); break;
        case ToolbarCommand::ZoneDown: call(targets.zoneDown); break;
        case ToolbarCommand::None: break;
        }
    } catch (const std::exception& e) {
        qWarning() << "toolbar command" << key << "failed:" << e.what();
    } catch (...) {
        qWarning() << "toolbar command" << key << "failed";
    }
}

} // namespace frmMain_Commands
