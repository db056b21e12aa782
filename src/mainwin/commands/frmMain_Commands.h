#pragma once
// The main window's File and Program commands and its toolbar dispatch, without widgets. The
// questions and the work are the file and radio command modules'; here every entry point (menu,
// toolbar, tree) meets one guard: while a radio session runs, nothing starts another.
#include <QString>
#include <functional>

namespace frmMain_Commands {

// File menu.
void mnuFileNew_Click();
void mnuFileOpen_Click();
void mnuFileSave_Click();
void mnuFileSaveAs_Click();
// Program menu: codeplug read and write (refused while a session runs).
void mnuProRead_Click();
void MnuProWrite_Click();
// The embedded-information read (hidden menu item, tree leaf 28); refused while a session runs.
void MnuEMg_Click();
void ReadRMGDataFromRadio();

// Toolbar buttons by key, in the order they are compared.
enum class ToolbarCommand { None, NewFile, OpenFile, SaveFile, CommRead, CommPort, CommWrite, About, ZoneUp, ZoneDown };
// The command of a toolbar key (exact comparison); None for an unknown key.
ToolbarCommand ToolbarCommandOf(const QString& key);

// What the window does for the commands that need it (the zone moves, the port dialog, About).
struct ToolbarTargets
{
    std::function<void()> commPort, about, zoneUp, zoneDown;
};
// Runs the command of key; anything the command throws is swallowed (the toolbar carries on).
void tbToolBar_ButtonClick(const QString& key, const ToolbarTargets& targets);


} // namespace frmMain_Commands
