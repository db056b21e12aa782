#pragma once
// Message boxes that fit the screen. A QMessageBox grows with its text and cannot be resized or
// scrolled: a long list of changes or of files that failed pushes its question and buttons below
// the screen's edge. Such a text is shown in a resizable dialog instead, sized to the available
// area of the screen it opens on: the opening (the first paragraph where it is short, else the
// first line) on top, the lines between in a scrolling box, the last line and the buttons always
// in sight; made too small to show the opening and the last line whole, the whole text scrolls.
// Short texts keep the QMessageBox.
class QAbstractButton;
class QMessageBox;

namespace platform {

// Runs box modally: as it is when it fits the screen it opens on, else as the scrolling dialog
// with box's title, icon, text and buttons (standard ones or added with a text and a role), its
// default button and its Escape button as QMessageBox finds it. Returns box's button that was
// chosen (Escape and the window's close choose the Escape button), nullptr when none was. Builds
// every message of QtPrompter, and any question with buttons of its own: compare the result with
// the buttons added to box.
QAbstractButton* ExecFitted(QMessageBox& box);

// Whether box, laid out as QMessageBox lays itself out, fits the available area of the screen it
// opens on with its window frame.
bool FitsScreen(QMessageBox& box);

} // namespace platform
