#include "core/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace WindowFit {

namespace {

// A stored number as a whole pixel count; anything unusable (infinite, not a number) is missing.
// Values far outside any screen are held at a bound the int arithmetic below cannot overflow.
std::optional<int> pixels(const std::optional<double>& v)
{
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    constexpr double kLimit = 1 << 24;
    return static_cast<int>(std::lround(std::clamp(*v, -kLimit, kLimit)));
}

// Start of a span of length len inside [lo, lo + room): moved in from the far edge first, so a
// span longer than the room starts at lo.
int place(int start, int len, int lo, int room)
{
    return std::max(lo, std::min(start, lo + room - len));
}

} // namespace

QRect Fit(const Stored& stored, const QRect& available, const QSize& minimumSize)
{
    const QSize minimum = minimumSize.expandedTo(QSize(1, 1));
    const QSize room = available.size().expandedTo(QSize(1, 1));
    const int w = std::max(std::min(pixels(stored.width).value_or(room.width()), room.width()), minimum.width());
    const int h = std::max(std::min(pixels(stored.height).value_or(room.height()), room.height()), minimum.height());
    const int x = place(pixels(stored.left).value_or(available.left()), w, available.left(), room.width());
    const int y = place(pixels(stored.top).value_or(available.top()), h, available.top(), room.height());
    return QRect(x, y, w, h);
}

QRect Fit(const QRect& frame, const QRect& available, const QSize& minimum)
{
    return Fit(Stored{double(frame.x()), double(frame.y()), double(frame.width()), double(frame.height())},
               available, minimum);
}

} // namespace WindowFit
