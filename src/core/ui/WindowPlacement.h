#pragma once
// Windows on the screen: the available area (the screen without its panels), the size the window
// manager's frame adds, and placing a window by its frame rectangle with the one fitting rule of
// WindowFit, once more after the window manager has framed it.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace WindowPlacement {

// Available area of the screen that holds p, of the primary screen when none does.
QRect AvailableArea(const QPoint& p);
// Available area of the primary screen.
QRect AvailableArea();
// Puts a fixed available area in place of every screen's (tests); nullopt returns to the screens.
void SetFakeAvailableArea(std::optional<QRect> area);

// Width and height that the frame and title bar add to w's own size (0 until w is framed).
QSize FrameExtra(const QWidget* w);
// The smallest frame w may have: its minimum size (or size hint) plus its frame.
QSize MinimumFrameSize(const QWidget* w);

// Moves and resizes w so that its frame covers frame.
void ApplyFrame(QWidget* w, const QRect& frame);
// ApplyFrame now, and again (fitted to the available area) as soon as the window manager has
// framed w after it is shown, since only then is the frame's size known.
void ApplyFrameWhenFramed(QWidget* w, const QRect& frame);
// Pulls w's frame into the available area of its screen (cut, raised to its minimum, moved).
void KeepOnScreen(QWidget* w);

} // namespace WindowPlacement
