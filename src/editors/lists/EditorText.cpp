/*
 * Helpers for editor text boxes that turn typed decimal text into numbers and clamp it to a range.
 * They also filter key codes to ASCII or upper-case hex, and read one column of a MemberList as
 * numbers.
 */
#include "editors/lists/EditorText.h"

#include "codeplug/Mod_Show_CBL.h"
#include "core/ModPubFun_Convert.h"

#include <algorithm>

namespace EditorText {

QString NormalizeClamped(const QString& text, int32_t low, int32_t high)
{
    const QString n = Mod_Show_CBL::NormalizeNumberText(text, 0);
    // Empty text stays empty instead of becoming 0. Otherwise the value is clamped, which requires
    // low <= high.
    if (n.isEmpty())
        return n;
    return Mod_Show_CBL::FormatLong(std::clamp(NumberOf(n), low, high));
}

int32_t NumberOf(const QString& text)
{
    // Text that does not parse counts as 0.
    return ModPubFun::GetLongFromDecimalText(text).value_or(0);
}

int HexKey(int keyAscii)
{
    if (keyAscii < 0 || keyAscii > 127)
        return 0;
    // Control codes and DEL pass so that editing keys work. Lower-case hex letters become upper
    // case, so 'c' (99) becomes 'C' (67); every other character gives 0.
    if (keyAscii < 32 || keyAscii == 127)
        return keyAscii;
    if (keyAscii >= 'a' && keyAscii <= 'f')
        return keyAscii - 'a' + 'A';
    const bool hex = (keyAscii >= '0' && keyAscii <= '9') || (keyAscii >= 'A' && keyAscii <= 'F');
    return hex ? keyAscii : 0;
}

int AsciiKey(int keyAscii)
{
    return keyAscii < 0 || keyAscii > 127 ? 0 : keyAscii;
}

std::vector<int32_t> RowNumbers(const MemberList& list, int column)
{
    std::vector<int32_t> out;
    // Rows are numbered from 1; column 0 reads the item's own text, and other columns read its sub
    // text.
    for (int n = 1; n <= list.count(); ++n)
        out.push_back(NumberOf(column == 0 ? list.text(n) : list.subText(n, column)));
    return out;
}

} // namespace EditorText
