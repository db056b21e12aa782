#pragma once
// Display texts of single code values.
#include <QString>
#include <cstdint>

namespace Mod_Show_Item {

// Octal digits of value (a negative value as its 11-digit 32-bit two's complement), padded with
// "0" on the left to width, or else its last width characters. DCS codes show as "D" + 3 digits.
QString GetOctText(int32_t value, int width);

} // namespace Mod_Show_Item
