#pragma once
// The modal dialogs the main window opens by name (settings dialogs, record editors, the port
// dialog, the About box). Each window registers its launcher; a name nobody registered does
// nothing, so the tree and the grids work before every dialog exists. Tests replace entries.
#include <QString>
#include <functional>

namespace frmMain_Launchers {

using Launcher = std::function<void()>;

// The launcher registered under name (empty when none).
Launcher& entry(const QString& name);
// Registers launcher under name, replacing any earlier one.
void set(const QString& name, Launcher launcher);
// Registers launcher only when nothing is registered under name yet (the main window's own
// defaults, which a real editor registered earlier keeps precedence over).
void setDefault(const QString& name, Launcher launcher);
// Runs the launcher of name; false when none is registered (nothing happens).
bool run(const QString& name);
// Removes every entry (tests).
void clear();

// The record editor of a list kind ("Frm_X_CH", ...), or "" for the kinds without one.
QString EditorName(int listKind);

} // namespace frmMain_Launchers
