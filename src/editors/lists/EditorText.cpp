#include "editors/lists/EditorText.h"

#include "codeplug/Mod_Show_CBL.h"
#include "core/ModPubFun_Convert.h"

#include <algorithm>

namespace EditorText {

QString NormalizeClamped(const QString& text, int32_t low, int32_t high)
{
    const QString n = Mod_Show_CBL::NormalizeNumberText(text, 0);
    if (n.isEmpty())
        return n;
    return Mod_Show_CBL::FormatLong(std::clamp(NumberOf(n), low, high));
}

int32_t NumberOf(const QString& text)
{
    return ModPubFun::GetLongFromDecimalText(text).value_or(0);
}

} // namespace EditorText
