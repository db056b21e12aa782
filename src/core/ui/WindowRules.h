#pragma once
// Rules every window of the program follows, kept by one filter on the application object, so
// that each dialog gets them without code of its own:
//  - window titles and tooltips show captions without the "&" marker and a trailing "..."
//    ("&Open..." shows "Open"; menu items keep both);
//  - a dialog or message box without a title carries the program's title;
//  - a dialog is at least as wide as its title needs in the title bar, and lies on the screen
//    when it is shown;
//  - the focused control shows its focus from the moment a window opens, not only after a Tab;
//  - Enter or the keypad's Enter presses the push button that has the focus (no dialog has a
//    default button, so Enter elsewhere presses none);
//  - Tab and Shift+Tab in a grid, or in an editor laid over one of its cells, move to the control
//    after (before) the grid, also when an accessibility bridge delivers them; the arrow keys, and
//    the Tab a box's Enter sends (SendEnterTab), still move between cells;
//  - Ctrl+Tab and Ctrl+PgDn (Ctrl+Shift+Tab and Ctrl+PgUp) on any control of a tab widget's page
//    show the next (previous) page, the focus on one of its controls; no control takes them as a
//    change of its value or a move.
class QObject;
class QString;
class QWidget;

namespace WindowRules {

// Installs the filter on the application object (once; later calls do nothing).
void Install();
// Width a window needs to show title whole in its title bar: the title in the window's font made
// bold, the window manager's buttons and icon, and some margin (an estimate; title bars differ).
int TitleBarWidth(const QWidget* window, const QString& title);
// Sets the tooltip of o (an action or a widget), or the title of w, to caption without its markers
// and keeps the rules from cleaning that text a second time ("&&" stays "&"). While the rules are
// installed, a title follows them in full (a dialog's empty title is the program's, its width fits).
void SetPlainToolTip(QObject* o, const QString& caption);
void SetPlainTitle(QWidget* w, const QString& caption);
// Sends w the Tab that Enter stands for in a box: it moves on as Tab does, but inside a grid from
// cell to cell, where a Tab typed by the user leaves the grid.
void SendEnterTab(QWidget* w);
// Applies the rules to w now (its title, its tooltips, its children's, a dialog's width).
void Apply(QWidget* w);

// True when Tab can move the focus to w now: it takes Tab focus, is enabled and shown in its
// window, and hands its focus to no proxy.
bool TakesTabFocus(const QWidget* w);
// Gives the focus to the first control of window's tab order, from `from` on (from the start when
// nullptr), that can take it and is no button; false when there is none.
bool FocusFirstBox(QWidget* window, QWidget* from = nullptr);

} // namespace WindowRules
