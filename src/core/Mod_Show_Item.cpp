#include "core/Mod_Show_Item.h"

namespace Mod_Show_Item {

QString GetOctText(int32_t value, int width)
{
    if (width <= 0)
        return QString();
    // A negative value is shown as its 32-bit two's complement (11 octal digits).
    const QString digits = QString::number(static_cast<uint32_t>(value), 8);
    if (digits.size() < width)
        return QString(width - digits.size(), u'0') + digits;
    return digits.right(width);
}

} // namespace Mod_Show_Item
