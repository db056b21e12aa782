#include "platform/Numbers.h"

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
    if (i != pattern.size() || !std::isfinite(value)) {
        // Not a pattern the program uses: the shortest exact text.
        return QString::number(value, 'g', 15);
    }

    // The value as 15 significant decimal digits (as the number-to-text functions of the
    // original platform see a double), then rounded half away from zero on that decimal text,
    // so that 2.675 with two decimals gives "2.68" although the double lies just below.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const std::string sci(buf, r.ptr);                       // "d.dddddddddddddde[+-]xx"
    const size_t ePos = sci.find('e');
    std::string digits = sci.substr(0, 1) + sci.substr(2, ePos - 2); // 15 digits
    const int exp10 = std::stoi(sci.substr(ePos + 1));
    // Integer and fraction digits: value = digits[0].digits[1..] * 10^exp10.
    std::string intPart, frac;
    if (exp10 >= 0) {
        if (size_t(exp10) + 1 >= digits.size()) {
            intPart = digits + std::string(size_t(exp10) + 1 - digits.size(), '0');
        } else {
            intPart = digits.substr(0, size_t(exp10) + 1);
            frac = digits.substr(size_t(exp10) + 1);
        }
    } else {
        intPart = "0";
        frac = std::string(size_t(-exp10 - 1), '0') + digits;
    }
    if (frac.size() > size_t(maxDec)) {
        const bool up = frac[size_t(maxDec)] >= '5';
        frac.resize(size_t(maxDec));
        if (up) {
            // Carry through the fraction into the integer digits.
            int k = int(frac.size()) - 1;
            for (; k >= 0; --k) {
                if (frac[size_t(k)] == '9') {
                    frac[size_t(k)] = '0';
                } else {
                    ++frac[size_t(k)];
                    break;
                }
            }
            if (k < 0) {
                int j = int(intPart.size()) - 1;
                for (; j >= 0; --j) {
                    if (intPart[size_t(j)] == '9') {
                        intPart[size_t(j)] = '0';
                    } else {
                        ++intPart[size_t(j)];
                        break;
                    }
                }
                if (j < 0)
                    intPart.insert(intPart.begin(), '1');
            }
        }
    }
    while (frac.size() > size_t(minDec) && frac.back() == '0')
        frac.pop_back();
    if (frac.size() < size_t(minDec))
        frac.append(size_t(minDec) - frac.size(), '0');
    size_t lead = 0;
    while (lead < intPart.size() && intPart[lead] == '0')
        ++lead;
    intPart.erase(0, lead);
    if (intPart.size() < size_t(minInt))
        intPart.insert(0, size_t(minInt) - intPart.size(), '0');

    const bool allZero = intPart.find_first_not_of('0') == std::string::npos
                         && frac.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (value < 0 && !allZero)
        out.push_back('-');
    out += intPart;
    if (!frac.empty())
        out += '.' + frac;
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

} // namespace platform::num
