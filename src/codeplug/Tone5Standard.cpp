/*
 * Maps the numbers of the fifteen named five-tone standards to their names, their tone-digit
 * frequency texts and their default tone periods, and formats user-defined tones for display.
 * Names() is the single list of names. Name, ValueOfName and TablePeriod all index or search it,
 * so a number's name, its catalogue row and its period stay tied to the same position. Every
 * lookup by number checks the range 0 to kNamedCount - 1 and gives an empty or default result
 * outside it; this is how the user-defined value 15 is handled.
 */
#include "codeplug/Tone5Standard.h"

namespace Tone5Standard {

const std::array<QStringView, kNamedCount>& Names()
{
    // This is a function-local static built once on the first call. The views point at string
    // literals, so the returned reference stays valid for the whole run.
    static const std::array<QStringView, kNamedCount> names = {
        u"ZVEI1", u"ZVEI2", u"ZVEI3", u"PZVEI", u"DZVEI", u"PDZVEI", u"CCIR1", u"CCIR2",
        u"PCCIR", u"EEA",   u"EURO SIGNAL", u"NATEL", u"MODAT", u"CCITT", u"EIA"};
    return names;
}

QString Name(int value)
{
    // Negative values, 15 (user-defined) and anything larger all give an empty string.
    if (value < 0 || value >= kNamedCount)
        return {};
    return Names()[static_cast<std::size_t>(value)].toString();
}

int ValueOfName(QStringView text)
{
    const auto& names = Names();
    // This is a linear search using exact QStringView equality, so "zvei1" or "ZVEI1 " gives -1.
    for (int i = 0; i < kNamedCount; ++i)
        if (names[static_cast<std::size_t>(i)] == text)
            return i;
    return -1;
}

namespace {

using Row = std::array<QStringView, kDigitCount>;

// Tone frequencies of the named standards, digits 0..F; "" = no tone on that digit.
const std::array<Row, kNamedCount>& catalogue()
{
    // Row i holds the texts of digits 0 to F of standard i, so the row order must match Names().
    // The texts are kept exactly as they are displayed, including empty entries and entries with a
    // slash, and they are never parsed here.
    static const std::array<Row, kNamedCount> rows = {{
        {u"2400", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"2200",
         u"2800", u"810", u"970", u"885", u"2600", u"680"},                                   // ZVEI1
        {u"2400", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"2200",
         u"885", u"810", u"740", u"680", u"970", u"2600"},                                    // ZVEI2
        {u"2200", u"970", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000",
         u"885", u"", u"", u"", u"2400", u""},                                                // ZVEI3
        {u"2400", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"2200",
         u"970", u"810", u"2800", u"885", u"2600", u"680"},                                   // PZVEI
        {u"2200", u"970", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000",
         u"825/885", u"740", u"2600", u"885", u"2400", u"680"},                               // DZVEI
        {u"2200", u"970", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000",
         u"825", u"886", u"2600", u"856", u"2400", u""},                                      // PDZVEI
        {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860",
         u"2400", u"930", u"2247", u"991", u"2110", u"1055"},                                 // CCIR1
        {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860",
         u"2400", u"930", u"2247", u"991", u"2110", u"1055"},                                 // CCIR2
        {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860",
         u"1050", u"930", u"2400", u"991", u"2110", u""},                                     // PCCIR
        {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860",
         u"1055", u"930", u"2400", u"991", u"2110", u"2247"},                                 // EEA
        {u"979.8", u"903.1", u"832.5", u"767.4", u"707.4", u"652.0", u"601.0", u"554.0", u"510.7",
         u"470.8", u"", u"", u"", u"", u"1062.9", u""},                                       // EURO SIGNAL
        {u"1633", u"631", u"697", u"770", u"852", u"941", u"1040", u"1209", u"1336", u"1477",
         u"1995", u"571", u"2205", u"2437", u"1805", u"2694"},                                // NATEL
        {u"637.5", u"787.5", u"937.5", u"1087.5", u"1237.5", u"1387.5", u"1537.5", u"1687.5",
         u"1837.5", u"1987.5", u"", u"", u"", u"", u"487.5", u""},                            // MODAT
        {u"400.0", u"697.0", u"770.0", u"852.0", u"941.0", u"1209.0", u"1335.0", u"1477.0", u"1663.0",
         u"1800.0", u"1900.0", u"2000.0", u"2100.0", u"2200.0", u"2300.0", u"0.0"},           // CCITT
        {u"600.0", u"741.0", u"882.0", u"1023.0", u"1164.0", u"1305.0", u"1446.0", u"1587.0",
         u"1728.0", u"1869.0", u"2151.0", u"2433.0", u"2010.0", u"2292.0", u"459.0", u"1091.0"}, // EIA
    }};
    return rows;
}

} // namespace

const std::array<QStringView, kDigitCount>& FrequencyTexts(int value)
{
    // Out-of-range values get a static row of default-constructed views, so a caller can index all
    // 16 digits without checking the value first.
    static const Row none{};
    if (value < 0 || value >= kNamedCount)
        return none;
    return catalogue()[static_cast<std::size_t>(value)];
}

int TablePeriod(int value)
{
    if (value < 0 || value >= kNamedCount)
        return 70;
    // The period goes through the name, so the table period and the proposed default cannot
    // disagree. For example, value 6 gives "CCIR1" and so 100, while value 7 ("CCIR2") falls
    // through to 70.
    return DefaultPeriod(Names()[static_cast<std::size_t>(value)]);
}

int DefaultPeriod(QStringView name)
{
    // The comparisons are exact and case-sensitive, so "ccir1" or a padded name gets 70.
    if (name == u"CCIR1" || name == u"PCCIR" || name == u"EURO SIGNAL")
        return 100;
    if (name == u"EEA" || name == u"MODAT")
        return 40;
    if (name == u"EIA")
        return 33;
    return 70;
}

QString UserToneText(int16_t tenths)
{
    // The value is widened to int before negating, so -32768 becomes 32768 instead of overflowing
    // int16_t.
    const int v = tenths;
    const int a = v < 0 ? -v : v;
    QString s = v < 0 ? QStringLiteral("-") : QString();
    // The integer part is written only when it is nonzero. For example, -125 gives "-", then "12",
    // then ".5"; 5 gives just ".5".
    if (a / 10 != 0)
        s += QString::number(a / 10);
    return s + QLatin1Char('.') + QString::number(a % 10);
}

} // namespace Tone5Standard
