#include "codeplug/Tone5Standard.h"

namespace Tone5Standard {

const std::array<QStringView, kNamedCount>& Names()
{
    static const std::array<QStringView, kNamedCount> names = {
        u"ZVEI1", u"ZVEI2", u"ZVEI3", u"PZVEI", u"DZVEI", u"PDZVEI", u"CCIR1", u"CCIR2",
        u"PCCIR", u"EEA",   u"EURO SIGNAL", u"NATEL", u"MODAT", u"CCITT", u"EIA"};
    return names;
}

QString Name(int value)
{
    if (value < 0 || value >= kNamedCount)
        return {};
    return Names()[static_cast<std::size_t>(value)].toString();
}

int ValueOfName(QStringView text)
{
    const auto& names = Names();
    for (int i = 0; i < kNamedCount; ++i)
        if (names[static_cast<std::size_t>(i)] == text)
            return i;
    return -1;
}

} // namespace Tone5Standard
