#pragma once
// The one rule that keeps a window on the screen: a stored or wanted frame rectangle (title bar and
// border included) is cut to the available area (the screen without its panels), raised to the
// window's minimum and moved inside that area. Used for the main window's stored position and for
// every dialog.
#include <QRect>
#include <QSize>
#include <optional>

namespace WindowFit {

// A frame rectangle as stored, in pixels; a part is missing when it was not stored or is not a
// usable number.
struct Stored
{
    std::optional<double> left, top, width, height;
};

// The frame to use: a missing size takes the whole available width or height, a missing position
// the available area's edge; the size is cut to the available area and raised to minimum, the
// position moved so that the frame lies inside it (top-left first when it cannot).
QRect Fit(const Stored& stored, const QRect& available, const QSize& minimum);
// The same for a rectangle whose four parts are known.
QRect Fit(const QRect& frame, const QRect& available, const QSize& minimum);

} // namespace WindowFit
