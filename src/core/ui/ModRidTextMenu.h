#pragma once
// Keeps the right mouse button (and so the context menu) away from chosen text boxes.
class QWidget;

namespace ModRidTextMenu {

// From now on right-button presses and context-menu requests on w are swallowed.
void HookRightClick(QWidget* w);
// w behaves normally again.
void UnhookRightClick(QWidget* w);

} // namespace ModRidTextMenu
