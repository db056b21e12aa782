#pragma once
// Small window helpers of the signalling dialogs.
class QWidget;

namespace SignalUi {

// Enter (either key) on w moves the focus to the next control of the tab order and goes no further,
// so it never presses a button of the dialog.
void EnterMovesFocus(QWidget* w);
// Enter and Esc on w go no further (plain OK and Cancel buttons that keys never press).
void SwallowEnterAndEsc(QWidget* w);

} // namespace SignalUi
