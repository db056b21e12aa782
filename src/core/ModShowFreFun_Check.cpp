/*
 * Checks typed frequencies against the band's two receive slots (gBandRxLow/gBandRxHigh, index 0
 * and 1) and snaps them onto the 50 Hz step, working on whole 10 Hz counts; it also measures and
 * cuts names by the bytes they take in a code page. GetCheckedFreqText parses the text and hands
 * the number to CheckFreqInBand, which either rounds it with RoundFreqStep or falls back on the
 * previous value or the nearest band edge. The byte functions convert one character at a time with
 * ToCodePageBytes, keeping a surrogate pair together.
 */
#include "core/ModShowFreFun_Check.h"

#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "platform/Numbers.h"
#include "platform/Prompt.h"

#include <array>
#include <cmath>

namespace ModShowFreFun {

QString GetFreqDigits(double mhz)
{
    // 446.00625 MHz gives 44600625 ten-hertz units; rounding before formatting absorbs a product
    // such as 44600624.9999 left by binary fractions.
    return platform::num::format(platform::num::roundHalfEven(mhz * 100000.0), QStringLiteral("00000000"));
}

bool IsInRange(double low, double high, double value)
{
    return low <= value && value <= high;
}

double GetNearestValue(std::span<const double> values, double value)
{
    if (values.empty())
        return 0;
    // Starting at 999 means a distance of 999 or more never replaces index 0, and a NaN distance
    // never compares less.
    double best = 999;
    std::size_t bestIndex = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double d = std::fabs(values[i] - value);
        if (d < best) {
            best = d;
            bestIndex = i;
        }
    }
    return values[bestIndex];
}

double RoundFreqStep(double mhz)
{
    // Work on the whole 10 Hz count, so more than five decimals cannot leave the result off the step.
    const double n = platform::num::roundHalfEven(mhz * 100000.0);
    // fmod keeps the sign of a negative count, so 5 is added to bring the remainder into 0..4.
    double r = std::fmod(n, 5.0);
    if (r < 0)
        r += 5.0;
    if (r == 0)
        return n / 100000.0;
    // Remainder 1 or 2 rounds down, 3 or 4 up: 446.00627 gives 44600627, remainder 2, so
    // 446.00625; 446.00628 gives remainder 3, so 446.00630.
    if (r <= 2)
        return (n - r) / 100000.0;
    return (n + 5.0 - r) / 100000.0;
}

double ToneTenths(double hz)
{
    // 67 Hz gives 670.
    return platform::num::roundHalfEven(hz * 10.0);
}

bool IsFreqInBand(double mhz)
{
    for (int i = 0; i < 2; ++i)
        if (IsInRange(gBandRxLow[i], gBandRxHigh[i], mhz))
            return true;
    return false;
}

double CheckFreqInBand(double mhz, double previous, int warn)
{
    if (IsFreqInBand(mhz))
        return RoundFreqStep(mhz);
    if (warn != 0)
        platform::msgBox(ModFunLang::GetLangText(2001, QStringLiteral("OTHER")), {}, platform::Buttons::Ok,
                         platform::Icon::Exclamation);
    // A previous value of 0 stands for none; the edges are listed low0, high0, low1, high1, so an
    // equal distance picks the earlier edge.
    if (previous != 0)
        return previous;
    const std::array<double, 4> edges{gBandRxLow[0], gBandRxHigh[0], gBandRxLow[1], gBandRxHigh[1]};
    return GetNearestValue(edges, mhz);
}

QString GetCheckedFreqText(const QString& text, double previous, int warn)
{
    const QString pattern = QStringLiteral("#0.00000");
    // A text that passes isNumeric but fails conversion also falls back on previous; only
    // CheckFreqInBand can warn.
    if (const auto v = platform::num::isNumeric(text) ? platform::num::toDouble(text) : std::nullopt)
        return platform::num::format(CheckFreqInBand(*v, previous, warn), pattern);
    return platform::num::format(previous, pattern);
}

bool IsNameTooLong(const QString& text, int maxBytes)
{
    return IsTextTooLong(text, maxBytes, TextCodePage());
}

QString CutNameToBytes(const QString& text, int maxBytes)
{
    return CutTextToBytes(text, maxBytes, TextCodePage());
}

bool IsTextTooLong(const QString& text, int maxBytes, int codePage)
{
    if (text.isEmpty())
        return false;
    return ToCodePageBytes(text, codePage).size() > maxBytes;
}

QString CutTextToBytes(const QString& text, int maxBytes, int codePage)
{
    if (text.isEmpty())
        return text;
    // A text that fits still goes through bytes and back, so characters the code page lacks come
    // back as "?", just as in the cut branch.
    if (ToCodePageBytes(text, codePage).size() <= maxBytes)
        return FromCodePageBytes(ToCodePageBytes(text, codePage), codePage);
    // Whole characters while they fit: a double-byte character split at the limit is dropped.
    qsizetype used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        // A high surrogate at the very end has no partner and is measured alone.
        const qsizetype len = text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const qsizetype bytes = ToCodePageBytes(text.mid(end, len), codePage).size();
        // In GBK with maxBytes 5, "AB中文" takes 1, 1, 2 (4 used); 文 would make 6, so the result is
        // "AB中".
        if (used + bytes > maxBytes)
            break;
        used += bytes;
        end += len;
    }
    return FromCodePageBytes(ToCodePageBytes(text.left(end), codePage), codePage);
}

QString LeftWithinBytes(const QString& text, int maxBytes, int codePage)
{
    // Unlike CutTextToBytes, the result is never round-tripped, so unmappable characters stay as
    // they were.
    if (ToCodePageBytes(text, codePage).size() <= maxBytes)
        return text;
    qsizetype used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const qsizetype len = text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        used += ToCodePageBytes(text.mid(end, len), codePage).size();
        if (used > maxBytes)
            break;
        end += len;
    }
    return text.left(end);
}

} // namespace ModShowFreFun
