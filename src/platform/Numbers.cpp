#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <string>

namespace platform::num {

void useCNumericLocale()
{
    std::setlocale(LC_NUMERIC, "C");
}

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Parses [sign] digits [. digits] [e [sign] digits] or &H<1..8 hex digits>, blanks around.
std::optional<double> parse(const QString& text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    if (b == e)
        return std::nullopt;

    // "&H1F": hexadecimal, read as the unsigned value of its digits.
    if (e - b >= 2 && text[b] == u'&' && (text[b + 1] == u'H' || text[b + 1] == u'h')) {
        const qsizetype n = e - b - 2;
        if (n < 1 || n > 8)
            return std::nullopt;
        uint32_t v = 0;
        for (qsizetype i = b + 2; i < e; ++i) {
            const int d = hexDigit(text[i]);
            if (d < 0)
                return std::nullopt;
            v = v * 16 + uint32_t(d);
        }
        return double(v);
    }

    // Copy to ASCII, validating the grammar on the way; from_chars never looks at the locale.
    std::string s;
    s.reserve(size_t(e - b));
    qsizetype i = b;
    bool negative = false;
    if (text[i] == u'+' || text[i] == u'-') {
        negative = text[i] == u'-';
        ++i;
    }
    int mantissaDigits = 0;
    auto digits = [&](int* count) {
        while (i < e && text[i] >= u'0' && text[i] <= u'9') {
            s.push_back(char(text[i].unicode()));
            ++i;
            if (count)
                ++*count;
        }
    };
    digits(&mantissaDigits);
    if (i < e && text[i] == u'.') {
        s.push_back('.');
        ++i;
        digits(&mantissaDigits);
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < e && (text[i] == u'e' || text[i] == u'E')) {
        s.push_back('e');
        ++i;
        if (i < e && (text[i] == u'+' || text[i] == u'-'))
            s.push_back(char(text[i++].unicode()));
        int expDigits = 0;
        digits(&expDigits);
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != e)
        return std::nullopt;
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || !std::isfinite(v))
        return std::nullopt;
    return negative ? -v : v;
}

template <typename T>
std::optional<T> toInt(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = roundHalfEven(value);
    if (r < double(std::numeric_limits<T>::min()) || r > double(std::numeric_limits<T>::max()))
        return std::nullopt;
    return T(r);
}

} // namespace

bool isNumeric(const QString& text)
{
    return parse(text).has_value();
}

std::optional<double> toDouble(const QString& text)
{
    return parse(text);
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double r = std::round(value); // half away from zero
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return r;
}

std::optional<int16_t> toInt16(double value)
{
    return toInt<int16_t>(value);
}

std::optional<int32_t> toInt32(double value)
{
    return toInt<int32_t>(value);
}

QString format(double value, const QString& pattern)
{
    // Pattern: ['#'...]['0'...]['.'['0'...]['#'...]]
    int minInt = 0, minDec = 0, maxDec = 0;
    qsizetype i = 0;
    while (i < pattern.size() && pattern[i] == u'#')
        ++i;
    while (i < pattern.size() && pattern[i] == u'0')
        ++i, ++minInt;
    if (i < pattern.size() && pattern[i] == u'.') {
        ++i;
        while (i < pattern.size() && pattern[i] == u'0')
            ++i, ++minDec, ++maxDec;
        while (i < pattern.size() && pattern[i] == u'#')
            ++i, ++maxDec;
    }
    if (i != pattern.size() || !std::isfinite(value) || maxDec > 380) {
        // Not a pattern the program uses: the shortest exact text.
        return QString::number(value, 'g', 15);
    }

    // A value within a hair of a number of exactly maxDec decimals (a frequency, a tenth) has
    // those digits as its 15 significant ones: they are written without the general path.
    if (minDec == maxDec && maxDec <= 9 && minInt <= 1 && std::fabs(value) < 1e4) {
        static constexpr double kScale[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
        const double scale = kScale[maxDec];
        const double q = std::fabs(value) * scale;
        const double r = std::round(q);
        if (std::fabs(q - r) < 0.25e-11 * scale) {
            const auto n = static_cast<long long>(r);
            const long long unit = static_cast<long long>(scale);
            char buf[48];
            char* end = buf + sizeof buf;
            char* p = end;
            long long frac = n % unit;
            for (int k = 0; k < maxDec; ++k, frac /= 10)
                *--p = static_cast<char>('0' + frac % 10);
            if (maxDec > 0)
                *--p = '.';
            long long whole = n / unit;
            if (whole > 0 || minInt == 1)
                do {
                    *--p = static_cast<char>('0' + whole % 10);
                    whole /= 10;
                } while (whole > 0);
            if (value < 0 && n != 0)
                *--p = '-';
            return QString::fromLatin1(p, end - p);
        }
    }

    // The value as 15 significant decimal digits (as the number-to-text functions of the
    // original platform see a double), then rounded half away from zero on that decimal text,
    // so that 2.675 with two decimals gives "2.68" although the double lies just below.
    // Lists of thousands of records format their numbers here: no allocation but the result.
    char sci[32];
    const auto r = std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific, 14);
    // sci: "d.dddddddddddddde[+-]xx"
    char* e = std::find(sci, r.ptr, 'e');
    char digits[15];
    digits[0] = sci[0];
    std::copy(sci + 2, e, digits + 1);
    int exp10 = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), r.ptr, exp10);
    // Integer digits (value = digits[0].digits[1..] * 10^exp10) with room for a carry in front,
    // and the fraction digits.
    char intBuf[400], frac[400];
    char* intPart = intBuf + 1;
    int nInt = 0, nFrac = 0;
    if (exp10 >= 0) {
        for (int k = 0; k <= exp10; ++k)
            intPart[nInt++] = k < 15 ? digits[k] : '0';
        for (int k = exp10 + 1; k < 15; ++k)
            frac[nFrac++] = digits[k];
    } else {
        intPart[nInt++] = '0';
        for (int k = 0; k < -exp10 - 1; ++k)
            frac[nFrac++] = '0';
        for (int k = 0; k < 15; ++k)
            frac[nFrac++] = digits[k];
    }
    if (nFrac > maxDec) {
        const bool up = frac[maxDec] >= '5';
        nFrac = maxDec;
        if (up) {
            // Carry through the fraction into the integer digits.
            int k = nFrac - 1;
            for (; k >= 0 && frac[k] == '9'; --k)
                frac[k] = '0';
            if (k >= 0) {
                ++frac[k];
            } else {
                int j = nInt - 1;
                for (; j >= 0 && intPart[j] == '9'; --j)
                    intPart[j] = '0';
                if (j >= 0) {
                    ++intPart[j];
                } else {
                    --intPart;
                    intPart[0] = '1';
                    ++nInt;
                }
            }
        }
    }
    while (nFrac > minDec && frac[nFrac - 1] == '0')
        --nFrac;
    while (nFrac < minDec)
        frac[nFrac++] = '0';
    int lead = 0;
    while (lead < nInt && intPart[lead] == '0')
        ++lead;
    intPart += lead;
    nInt -= lead;
    const bool allZero = nInt == 0 && std::all_of(frac, frac + nFrac, [](char c) { return c == '0'; });
    const int pad = std::max(0, minInt - nInt);
    std::string out;
    out.reserve(static_cast<size_t>(2 + pad + nInt + nFrac));
    if (value < 0 && !allZero)
        out += '-';
    out.append(static_cast<size_t>(pad), '0');
    out.append(intPart, static_cast<size_t>(nInt));
    if (nFrac > 0) {
        out += '.';
        out.append(frac, static_cast<size_t>(nFrac));
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

} // namespace platform::num
