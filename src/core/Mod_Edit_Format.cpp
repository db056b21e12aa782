/*
 * Turns stored channel values into display texts. Language texts are fetched by id from
 * ModFunLang; a value that no list entry stands for goes through ModPubFun::KeptEntryText, so
 * out-of-range values are marked rather than hidden or shown as a neighbouring id's text. The
 * Shown formatters validate first and then delegate to the plain ones; the CTCSS list is built
 * once and shared by reference.
 */
#include "core/Mod_Edit_Format.h"

#include "core/ModShowFreFun.h"
#include "core/ModFunLang.h"
#include "core/ModPubFun.h"
#include "core/Mod_Show_Item.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace Mod_Edit {

const QStringList& CtcssToneList()
{
    // 52 entries: indices 0 to 50 are the standard tones and 51 is "Define", which GetToneText
    // never shows as text.
    static const QStringList tones = {
        "62.5",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
        "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8",
        "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9", "171.3", "173.8",
        "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5", "203.5", "206.5", "210.7",
        "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1", "Define"};
    return tones;
}

QString GetFreqText(double value)
{
    return platform::num::format(value, QStringLiteral("#0.00000"));
}

QString GetTxFreqText(double rx, int16_t direction, double offset)
{
    // rx 438.5 with offset 5 and direction 2 gives "433.50000".
    if (direction == 1)
        return GetFreqText(rx + offset);
    if (direction == 2)
        return GetFreqText(rx - offset);
    return GetFreqText(rx);
}

QString GetToneText(int16_t kind, int16_t ctcssIndex, int16_t dcsCode, int16_t customCtcss)
{
    switch (kind) {
    case 0:
        return ModFunLang::GetLangText(10050);
    case 1:
        if (ctcssIndex < 0)
            return {};
        // Index 51 and above show the custom tone, kept in tenths: 1234 gives "123.4".
        if (ctcssIndex < 51)
            return CtcssToneList().at(ctcssIndex);
        return platform::num::format(customCtcss / 10.0, QStringLiteral("#0.0"));
    case 2: {
        // The bits below 512 hold the octal code, and anything from 512 up reads as inverted: 531
        // gives 19 (octal 23) and 531 / 512 = 1, so "D023I".
        const int code = static_cast<uint16_t>(dcsCode); // the code is an unsigned bit field
        return QStringLiteral("D") + Mod_Show_Item::GetOctText(code % 512, 3) +
               (code / 512 > 0 ? QStringLiteral("I") : QStringLiteral("N"));
    }
    default:
        return {};
    }
}

QString GetShownToneText(int16_t kind, int16_t ctcssIndex, int16_t dcsCode, int16_t customCtcss)
{
    if (kind < 0 || kind > 2)
        return ModPubFun::KeptEntryText(kind);
    // The CTCSS list's last entry is the custom tone; the DCS list holds every code, N and I.
    if (kind == 1 && (ctcssIndex < 0 || ctcssIndex >= CtcssToneList().size()))
        return ModFunLang::GetLangText(20079) + QLatin1Char(' ') + ModPubFun::KeptEntryText(ctcssIndex);
    // 0 to 1023 covers every normal (below 512) and inverted (512 up) code.
    if (kind == 2 && (dcsCode < 0 || dcsCode > 1023))
        return ModFunLang::GetLangText(20080) + QLatin1Char(' ') + ModPubFun::KeptEntryText(dcsCode);
    return GetToneText(kind, ctcssIndex, dcsCode, customCtcss);
}

QString GetShownTenthsText(int value, int first, int last)
{
    const QString text = platform::num::format(value * 0.1, QStringLiteral("#0.0"));
    // Value 25 with range 0..20 gives "2.5" marked as kept.
    return value >= first && value <= last ? text : ModPubFun::KeptEntryText(text);
}

QString GetEntryText(long long firstId, int count, long long value)
{
    // GetPowerText(2) reads text 10059, while power 4 is marked as kept instead of reading text
    // 10061.
    return value >= 0 && value < count ? ModFunLang::GetLangText(firstId + value) : ModPubFun::KeptEntryText(value);
}

QString GetChannelTypeText(int16_t type)
{
    return GetEntryText(10053, 4, type);
}

QString GetPowerText(int16_t power)
{
    return GetEntryText(10057, 4, power);
}

QString GetBandwidthText(int16_t bandwidth)
{
    return GetEntryText(10067, 3, bandwidth);
}

QString GetOptSignalText(int16_t type, int16_t dtmfCode, int16_t twoToneCode, int16_t fiveToneCode,
                         int16_t zdcCode)
{
    // Codes count as the editor's lists number their entries: stored 0 is entry 1.
    const auto entry = [](int16_t code) { return QString::number(code + 1); };
    switch (type) {
    case 0:
        return ModFunLang::GetLangText(10063);
    case 1:
        return ModFunLang::GetLangText(10064) + u' ' + entry(dtmfCode);
    case 2:
        return ModFunLang::GetLangText(10065) + u' ' + entry(twoToneCode);
    case 3:
        return ModFunLang::GetLangText(10066) + u' ' + entry(fiveToneCode);
    case 4:
        return QStringLiteral("ZDC1200 ") + entry(zdcCode);
    default:
        return ModPubFun::KeptEntryText(type);
    }
}

QString GetColorCodeText(uint8_t value)
{
    // 16 and above all read text 11912.
    return value <= kMaxColorCode ? QString::number(value) : ModFunLang::GetLangText(11912);
}

QString GetTimeSlotText(uint8_t value)
{
    // 0 and 1 read texts 11910 and 11911; 2 and every higher value read 11912.
    return ModFunLang::GetLangText(11910 + std::min<int>(value, 2));
}

QString GetDateTimeText(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second)
{
    const auto f = [](int16_t v, const QString& pattern) { return platform::num::format(v, pattern); };
    const QString two = QStringLiteral("00");
    return f(year, QStringLiteral("0000")) + u'-' + f(month, two) + u'-' + f(day, two) + u' ' + f(hour, two) + u':' +
           f(minute, two) + u':' + f(second, two);
}

QString GetHexDumpText(std::span<const uint8_t> data, double lines)
{
    // The negated comparison also rejects a NaN line count.
    if (!(lines > 0))
        return {};
    // Bytes with index below min(size, lines x 16); a fractional limit still takes the byte it reaches.
    const double limit = std::min(static_cast<double>(data.size()), lines * 16.0);
    const auto count = static_cast<std::size_t>(std::ceil(limit));
    static constexpr char kHex[] = "0123456789ABCDEF";
    QString out;
    // Two hex digits per byte plus a CR LF per full line of 16.
    out.reserve(static_cast<qsizetype>(count * 2 + count / 16 * 2));
    for (std::size_t i = 0; i < count; ++i) {
        out += QLatin1Char(kHex[data[i] >> 4]);
        out += QLatin1Char(kHex[data[i] & 0x0F]);
        if (i % 16 == 15)
            out += QStringLiteral("\r\n");
    }
    return out;
}

QString GetOneLineText(QStringView text)
{
    QString t = ModShowFreFun::RTrimNul(text);
    // Only CR LF pairs are replaced; a lone CR or LF stays. Cleaning first drops everything from
    // the first NUL.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
    return t;
}

} // namespace Mod_Edit
