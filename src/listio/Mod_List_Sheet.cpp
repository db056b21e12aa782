// What a spreadsheet reads a text as, and the forms it writes that value in.
//
// Reading is generous: a text is read in every way one of the spreadsheets reads it, in either
// language (LibreOffice in English reads "1,500" as 1500, in German as 1.5; Gnumeric in German
// reads "3.14159" as 314159 and "1/2" as the first of February). Writing is told by its form: the
// separators, exponent, sign and words a spreadsheet writes, with the digits a format shows. The
// value is compared exactly, as decimals, rounded only as a format rounds it.
#include "listio/Mod_List_Sheet.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Mod_List_Sheet {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
// The blanks a spreadsheet writes: the no-break spaces of French and Russian thousands and of "50 %",
// and the thin and hair spaces with which Gnumeric pads an accounting format's currency.
bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == 0x00A0 || u == 0x202F || u == 0x2009 || u == 0x200A || u == 0x2007;
}
// A minus: Gnumeric's export as shown writes the typographic one (U+2212), or a dash.
bool isMinus(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'-' || u == 0x2212 || u == 0x2013;
}
bool isSign(QChar c) { return c == u'+' || isMinus(c); }

QStringView trimmed(QStringView s)
{
    while (!s.isEmpty() && isBlank(s.front()))
        s = s.sliced(1);
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    return s;
}

// ---- Exact decimals ----

// digits × 10^exp, the digits without leading or ending zeros (none: zero).
struct Dec
{
    bool neg = false;
    std::string digits;
    int exp = 0;
    bool operator==(const Dec&) const = default;
    bool zero() const { return digits.empty(); }
    // The place of the first digit (10^top).
    int top() const { return exp + static_cast<int>(digits.size()) - 1; }
};

// Spreadsheets hold a double: a value beyond its range is no number to them.
constexpr int kMaxPlace = 308, kMinPlace = -330;

std::optional<Dec> makeDec(bool neg, std::string digits, long long exp)
{
    const size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos)
        return Dec{};
    digits.erase(0, lead);
    const size_t last = digits.find_last_not_of('0');
    exp += static_cast<long long>(digits.size() - 1 - last);
    digits.resize(last + 1);
    const long long top = exp + static_cast<long long>(digits.size()) - 1;
    if (top > kMaxPlace || top < kMinPlace)
        return std::nullopt;
    return Dec{neg, std::move(digits), static_cast<int>(exp)};
}

// v rounded to the place 10^pos, half a unit away from zero.
Dec roundAt(const Dec& v, long long pos)
{
    if (v.zero() || pos <= v.exp)
        return v;
    const long long n = static_cast<long long>(v.digits.size());
    const long long drop = pos - v.exp;
    if (drop > n)
        return Dec{};
    std::string kept = v.digits.substr(0, static_cast<size_t>(n - drop));
    const char first = v.digits[static_cast<size_t>(n - drop)];
    if (first >= '5') {
        long long i = static_cast<long long>(kept.size()) - 1;
        for (; i >= 0 && kept[static_cast<size_t>(i)] == '9'; --i)
            kept[static_cast<size_t>(i)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[static_cast<size_t>(i)];
    }
    return makeDec(v.neg, std::move(kept), pos).value_or(Dec{});
}
Dec roundSignificant(const Dec& v, int n) { return roundAt(v, static_cast<long long>(v.top()) - (n - 1)); }

Dec shifted(Dec v, int places)
{
    if (!v.zero())
        v.exp += places;
    return v;
}

double toDouble(const Dec& v)
{
    if (v.zero())
        return 0;
    const std::string s = (v.neg ? "-" : "") + v.digits + "e" + std::to_string(v.exp);
    return std::strtod(s.c_str(), nullptr);
}

// A double in the 17 significant digits that tell it from every other.
Dec fromDouble(double x)
{
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 16);
    const std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
    const size_t e = s.find('e');
    std::string digits;
    for (const char c : s.substr(0, e))
        if (c >= '0' && c <= '9')
            digits += c;
    const long long exp = std::atoll(std::string(s.substr(e + 1)).c_str()) - 16;
    return makeDec(x < 0, std::move(digits), exp).value_or(Dec{});
}

// ---- Numbers as written ----

// A number's digits (sign and signs around it aside) read with the decimal separator dec and the
// thousands separator grp: loosely as a spreadsheet reads them (a group of three digits or more
// after each separator, as Gnumeric reads "1,2345"; a bare point before or after the digits), or
// strictly as it writes them (groups of three after a first of one to three, no leading zero, no
// bare point). With a decimal comma, the thousands are separated by points (German) or by a no-break
// space or a narrow one (French, Russian), one kind in a number. mantissa: the digits before the
// exponent; decimals: those after dec.
struct Digits
{
    Dec value;
    int mantissa = 0, decimals = 0, significant = 0;
    bool exponent = false;
};

std::optional<Digits> readDigits(QStringView s, QChar dec, QChar grp, bool written)
{
    const qsizetype n = s.size();
    qsizetype i = 0;
    std::string whole, fraction;
    bool grouped = false;
    qsizetype group = 0, firstGroup = -1;
    QChar used;
    for (; i < n; ++i) {
        if (isDigit(s[i])) {
            whole += static_cast<char>(s[i].unicode());
            ++group;
        } else if ((s[i] == grp || (grp == u'.' && (s[i] == QChar(0x00A0) || s[i] == QChar(0x202F)))) && (!grouped || s[i] == used)) {
            if (group == 0 || i + 1 >= n || !isDigit(s[i + 1]))
                return std::nullopt;
            used = s[i];
            if (!grouped)
                firstGroup = group;
            else if (written ? group != 3 : group < 3)
                return std::nullopt;
            grouped = true;
            group = 0;
        } else {
            break;
        }
    }
    if (grouped && (written ? group != 3 || firstGroup > 3 : group < 3))
        return std::nullopt;
    bool point = false;
    if (i < n && s[i] == dec) {
        point = true;
        for (++i; i < n && isDigit(s[i]); ++i)
            fraction += static_cast<char>(s[i].unicode());
    }
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    Digits out;
    long long exp = 0;
    bool exponentSigned = false;
    if (i < n && (s[i] == u'E' || s[i] == u'e')) {
        ++i;
        bool negative = false;
        if (i < n && isSign(s[i])) {
            negative = isMinus(s[i]);
            exponentSigned = true;
            ++i;
        }
        const qsizetype from = i;
        for (; i < n && isDigit(s[i]); ++i)
            if (i - from < 6)
                exp = exp * 10 + (s[i].unicode() - u'0');
        if (i == from || i - from > 6)
            return std::nullopt;
        exp = negative ? -exp : exp;
        out.exponent = true;
    }
    if (i != n)
        return std::nullopt;
    if (written) {
        if (whole.empty() || (point && fraction.empty()) || (whole.size() > 1 && whole[0] == '0'))
            return std::nullopt;
        if (out.exponent) {
            // A scientific format: one digit before the separator (0 only for zero), or, an
            // engineering one, up to three and an exponent that is a signed multiple of 3.
            const bool zeroMantissa = (whole + fraction).find_first_not_of('0') == std::string::npos;
            const bool scientific = whole.size() == 1 && (whole[0] != '0' || zeroMantissa);
            const bool engineering = whole.size() <= 3 && whole[0] != '0' && exponentSigned && exp % 3 == 0;
            if (grouped || !(scientific || engineering))
                return std::nullopt;
        }
    }
    const std::string all = whole + fraction;
    out.mantissa = static_cast<int>(all.size());
    out.decimals = static_cast<int>(fraction.size());
    const size_t lead = all.find_first_not_of('0');
    out.significant = lead == std::string::npos ? 0 : static_cast<int>(all.size() - lead);
    const std::optional<Dec> v = makeDec(false, all, exp - static_cast<long long>(fraction.size()));
    if (!v)
        return std::nullopt;
    out.value = *v;
    return out;
}

// What stands around a number: brackets or a sign, a currency's sign before or after it, a
// percent sign after it.
struct Wrapped
{
    QStringView body;
    bool neg = false, percent = false, currency = false;
};

// The length of a currency's sign at the start (front) or end of s; 0 for none. A spreadsheet reads
// the signs of its languages; it writes those and the sign of a format ("5,00 DM").
qsizetype currencySign(QStringView s, bool front, bool written)
{
    static const char16_t* const read[] = {u"$", u"€", u"£", u"¥", u"₽"};
    static const char16_t* const more[] = {u"DM", u"EUR", u"USD", u"GBP", u"CHF", u"руб.", u"р.", u"RUB"};
    const auto at = [&](QStringView sign) {
        return s.size() > sign.size() && (front ? s.startsWith(sign) : s.endsWith(sign)) ? sign.size() : 0;
    };
    for (const char16_t* sign : read)
        if (const qsizetype n = at(QStringView(sign)))
            return n;
    if (written)
        for (const char16_t* sign : more)
            if (const qsizetype n = at(QStringView(sign)))
                return n;
    return 0;
}

std::optional<Wrapped> unwrap(QStringView s, bool written)
{
    Wrapped w;
    s = trimmed(s);
    // An accounting format sets its currency apart, padded, outside the brackets of an amount
    // below zero ("$        (5.00)", "(5,00)        €").
    if (written) {
        if (const qsizetype n = currencySign(s, true, true); n && trimmed(s.sliced(n)).startsWith(u'(')) {
            w.currency = true;
            s = trimmed(s.sliced(n));
        } else if (const qsizetype m = s.startsWith(u'(') ? currencySign(s, false, true) : 0; m && trimmed(s.chopped(m)).endsWith(u')')) {
            w.currency = true;
            s = trimmed(s.chopped(m));
        }
    }
    if (s.size() > 2 && s.front() == u'(' && s.back() == u')') {
        w.neg = true;
        s = trimmed(s.sliced(1, s.size() - 2));
    }
    bool signed_ = w.neg;
    const auto sign = [&]() -> bool {
        if (s.isEmpty() || !isSign(s.front()))
            return true;
        if (signed_)
            return false;
        signed_ = true;
        w.neg = isMinus(s.front());
        s = trimmed(s.sliced(1));
        return true;
    };
    if (!sign())
        return std::nullopt;
    if (const qsizetype n = w.currency ? 0 : currencySign(s, true, written)) {
        w.currency = true;
        s = trimmed(s.sliced(n));
        if (!sign())
            return std::nullopt;
    }
    if (s.size() > 1 && s.back() == u'%') {
        w.percent = true;
        s = trimmed(s.chopped(1));
    } else if (const qsizetype n = w.currency ? 0 : currencySign(s, false, written)) {
        w.currency = true;
        s = trimmed(s.chopped(n));
    }
    // "5-", as both read it.
    if (!written && !signed_ && s.size() > 1 && isMinus(s.back())) {
        w.neg = true;
        s.chop(1);
    }
    if (s.isEmpty() || !(isDigit(s.front()) || s.front() == u'.' || s.front() == u','))
        return std::nullopt;
    w.body = s;
    return w;
}

// The numbers s is read as, or (written) written as: with a decimal point or a decimal comma.
template <class F>
void eachNumber(QStringView body, bool neg, bool written, F&& f)
{
    std::optional<Dec> seen;
    for (const auto& [dec, grp] : {std::pair<QChar, QChar>{u'.', u','}, std::pair<QChar, QChar>{u',', u'.'}}) {
        std::optional<Digits> d = readDigits(body, dec, grp, written);
        if (!d)
            continue;
        d->value.neg = neg && !d->value.zero();
        if (!written && seen && *seen == d->value)
            continue;
        seen = d->value;
        f(*d);
    }
}

// ---- Dates and times ----

struct Date
{
    int y = -1, yDigits = 0, m = 0, d = 0;
};

// A time of day or a duration in seconds, and the unit its last field shows (60 for "12:30").
struct Time
{
    double seconds = 0, unit = 1;
};

struct When
{
    std::optional<Date> date;
    std::optional<Time> time;
};

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

bool validDate(const Date& x)
{
    static constexpr int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (x.m < 1 || x.m > 12 || x.d < 1 || x.d > days[x.m - 1])
        return false;
    // A year of two digits may be of either century (2000 was a leap year, 1900 not).
    return !(x.m == 2 && x.d == 29 && x.y >= 0 && x.yDigits > 2 && !leap(x.y));
}

// The date of a spreadsheet's day number (day 0: 1899-12-30).
Date dateOfSerial(long long serial)
{
    const long long z = serial - 25569 + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    Date out;
    out.d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    out.m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    out.y = static_cast<int>(yoe + era * 400 + (out.m <= 2));
    out.yDigits = 4;
    return out;
}

// A spreadsheet's day number of a date.
long long serialOf(int y, int m, int d)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 25569;
}

// A word of 3 to 9 letters in lower case, to be compared with the words below; empty for any other.
struct Lowered
{
    char16_t units[9];
    size_t size = 0;
    explicit Lowered(QStringView word)
    {
        if (word.size() < 3 || word.size() > 9)
            return;
        for (const QChar ch : word) {
            char16_t c = ch.unicode();
            c = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c < 0x80 ? c : ch.toLower().unicode();
            units[size++] = c;
        }
    }
    std::u16string_view view() const { return {units, size}; }
};

// The month a word names, in English, German, French or Russian (of a date, "5 января"; alone,
// "январь"), in full or cut short (with or without its point: "janv.", "févr."); 0 for none.
int monthOf(QStringView word)
{
    static constexpr std::pair<std::u16string_view, int> words[] = {
        {u"jan", 1},       {u"january", 1},  {u"januar", 1},   {u"feb", 2},        {u"february", 2}, {u"februar", 2},
        {u"mar", 3},       {u"march", 3},    {u"märz", 3},     {u"mär", 3},        {u"mrz", 3},      {u"apr", 4},
        {u"april", 4},     {u"may", 5},      {u"mai", 5},      {u"jun", 6},        {u"june", 6},     {u"juni", 6},
        {u"jul", 7},       {u"july", 7},     {u"juli", 7},     {u"aug", 8},        {u"august", 8},   {u"sep", 9},
        {u"sept", 9},      {u"september", 9}, {u"oct", 10},    {u"october", 10},   {u"oktober", 10}, {u"okt", 10},
        {u"nov", 11},      {u"november", 11}, {u"dec", 12},    {u"december", 12},  {u"dezember", 12}, {u"dez", 12},
        {u"janv", 1},      {u"janvier", 1},  {u"févr", 2},     {u"février", 2},    {u"fevr", 2},     {u"fevrier", 2},
        {u"mars", 3},      {u"avr", 4},      {u"avril", 4},    {u"juin", 6},       {u"juil", 7},     {u"juillet", 7},
        {u"août", 8},      {u"aout", 8},     {u"septembre", 9}, {u"octobre", 10},  {u"novembre", 11}, {u"déc", 12},
        {u"décembre", 12}, {u"decembre", 12},
        {u"янв", 1},       {u"январь", 1},   {u"января", 1},   {u"фев", 2},        {u"февр", 2},     {u"февраль", 2},
        {u"февраля", 2},   {u"мар", 3},      {u"март", 3},     {u"марта", 3},      {u"апр", 4},      {u"апрель", 4},
        {u"апреля", 4},    {u"май", 5},      {u"мая", 5},      {u"июн", 6},        {u"июнь", 6},     {u"июня", 6},
        {u"июл", 7},       {u"июль", 7},     {u"июля", 7},     {u"авг", 8},        {u"август", 8},   {u"августа", 8},
        {u"сен", 9},       {u"сент", 9},     {u"сентябрь", 9}, {u"сентября", 9},   {u"окт", 10},     {u"октябрь", 10},
        {u"октября", 10},  {u"ноя", 11},     {u"нояб", 11},    {u"ноябрь", 11},    {u"ноября", 11},  {u"дек", 12},
        {u"декабрь", 12},  {u"декабря", 12},
    };
    const Lowered w(word);
    const std::u16string_view v = w.view();
    if (v.empty())
        return 0;
    for (const auto& [name, month] : words)
        if (name.size() == v.size() && name[0] == v[0] && name == v)
            return month;
    return 0;
}

// The truth a word says, in English, German, French or Russian; nullopt for none.
std::optional<bool> truthOf(QStringView word)
{
    const Lowered w(word);
    const std::u16string_view v = w.view();
    if (v == u"true" || v == u"wahr" || v == u"vrai" || v == u"истина")
        return true;
    if (v == u"false" || v == u"falsch" || v == u"faux" || v == u"ложь")
        return false;
    return std::nullopt;
}

bool isLetter(QChar c) { return c.isLetter(); }

// A run of digits as a number (at most 9 of them).
std::optional<int> numberOf(QStringView s)
{
    if (s.isEmpty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), isDigit))
        return std::nullopt;
    int v = 0;
    for (const QChar c : s)
        v = v * 10 + (c.unicode() - u'0');
    return v;
}

// A time: "12:30", "12:30:45", "1:2", "12:30:00.50", a minute's "12:30.5", with "AM", "PM" or the
// German "vorm."/"nachm." after it. written: as a format writes it (minutes and seconds of two
// digits).
std::optional<Time> readTime(QStringView s, bool written)
{
    s = trimmed(s);
    // The twelve-hour mark.
    int half = -1;  // 0 before noon, 1 after
    static const std::pair<const char16_t*, int> marks[] = {{u"a.m.", 0}, {u"p.m.", 1}, {u"am", 0}, {u"pm", 1},
                                                            {u"vorm.", 0}, {u"nachm.", 1}, {u"vorm", 0}, {u"nachm", 1}};
    for (const auto& [mark, which] : marks)
        if (s.endsWith(QStringView(mark), Qt::CaseInsensitive) && s.size() > QStringView(mark).size()) {
            half = which;
            s = trimmed(s.chopped(QStringView(mark).size()));
            break;
        }
    std::array<QStringView, 3> fields;
    int count = 0;
    QStringView fraction;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= s.size(); ++i) {
        if (i < s.size() && isDigit(s[i]))
            continue;
        if (count == 3 || i == from)
            return std::nullopt;
        fields[static_cast<size_t>(count++)] = s.sliced(from, i - from);
        if (i == s.size())
            break;
        if (s[i] == u':' && fraction.isEmpty()) {
            from = i + 1;
            continue;
        }
        if ((s[i] == u'.' || s[i] == u',') && count >= 2) {
            qsizetype j = i + 1;
            while (j < s.size() && isDigit(s[j]))
                ++j;
            if (j == i + 1 || j != s.size())
                return std::nullopt;
            fraction = s.sliced(i + 1, j - i - 1);
            break;
        }
        return std::nullopt;
    }
    if (count < 2)
        return std::nullopt;
    std::array<int, 3> v{};
    for (int k = 0; k < count; ++k) {
        const std::optional<int> n = numberOf(fields[static_cast<size_t>(k)]);
        if (!n || (k > 0 && (*n >= 60 || fields[static_cast<size_t>(k)].size() > 2 || (written && fields[static_cast<size_t>(k)].size() != 2))))
            return std::nullopt;
        v[static_cast<size_t>(k)] = *n;
    }
    double part = 0, unit = 1;
    if (!fraction.isEmpty()) {
        std::string digits = "0.";
        for (const QChar c : fraction)
            digits += static_cast<char>(c.unicode());
        part = std::strtod(digits.c_str(), nullptr);
        unit = std::pow(10.0, -static_cast<double>(fraction.size()));
    }
    Time t;
    if (count == 2 && !fraction.isEmpty()) {
        // Minutes and seconds.
        if (half >= 0)
            return std::nullopt;
        t.seconds = v[0] * 60.0 + v[1] + part;
        t.unit = unit;
        return t;
    }
    int hours = v[0];
    if (half >= 0) {
        if (hours > 12)
            return std::nullopt;
        hours = hours % 12 + 12 * half;
    }
    t.seconds = hours * 3600.0 + v[1] * 60.0 + (count == 3 ? v[2] + part : 0.0);
    t.unit = count == 3 ? unit : 60;
    return t;
}

// The dates of a text of a date alone: of digits with "/", "." or "-" between them, or with the
// name of a month. Read, in every order a spreadsheet of either language reads (LibreOffice in
// English and Gnumeric read "1/2" as the second of January, Gnumeric in German as the first of
// February; "Jan 2" may be January 2002 too); written, in the orders they write ("01/02/26",
// "2026/01/02", "02.01.26", "2026-01-02").
template <class F>
void eachDate(QStringView s, bool written, F&& f)
{
    s = trimmed(s);
    if (s.isEmpty())
        return;
    const auto yearOf = [](QStringView t, Date& x) {
        const std::optional<int> y = numberOf(t);
        if (!y || t.size() > 4)
            return false;
        x.y = *y;
        x.yDigits = static_cast<int>(t.size());
        return true;
    };
    const auto give = [&](Date x) {
        if (validDate(x) && (!written || x.yDigits == 0 || x.yDigits == 2 || x.yDigits == 4))
            f(x);
    };
    if (std::any_of(s.begin(), s.end(), isLetter)) {
        // With a month's name: "Jan 2", "2 Jan", "2. Januar", "2-Jan-2026", "January 2, 2026".
        std::vector<QStringView> tokens;
        qsizetype from = -1;
        for (qsizetype i = 0; i <= s.size(); ++i) {
            const bool part = i < s.size() && (isDigit(s[i]) || isLetter(s[i]));
            if (part && from < 0)
                from = i;
            if (!part && from >= 0) {
                tokens.push_back(s.sliced(from, i - from));
                from = -1;
            }
            if (i < s.size() && !part && !isBlank(s[i]) && s[i] != u',' && s[i] != u'-' && s[i] != u'.' && s[i] != u'/')
                return;
        }
        if (tokens.size() < 2 || tokens.size() > 3)
            return;
        int monthAt = -1, month = 0;
        for (size_t k = 0; k < tokens.size(); ++k)
            if (isLetter(tokens[k].front())) {
                if (monthAt >= 0 || (month = monthOf(tokens[k])) == 0)
                    return;
                monthAt = static_cast<int>(k);
            } else if (!numberOf(tokens[k])) {
                return;
            }
        if (monthAt > 1)
            return;
        // Gnumeric's "2026-Jan-05" puts the year first.
        const bool yearFirst = tokens.size() == 3 && monthAt == 1 && tokens[0].size() == 4;
        const QStringView day = tokens[yearFirst ? 2 : monthAt == 0 ? 1 : 0];
        Date x;
        x.m = month;
        if (day.size() > 2)
            return;
        x.d = *numberOf(day);
        if (tokens.size() == 3 && !yearOf(tokens[yearFirst ? 0 : 2], x))
            return;
        give(x);
        // LibreOffice reads "Jan 2" as January 2002.
        if (!written && tokens.size() == 2 && monthAt == 0) {
            Date y;
            y.m = month;
            y.d = 1;
            if (yearOf(tokens[1], y))
                give(y);
        }
        return;
    }
    // Of digits.
    QChar sep;
    std::array<QStringView, 3> fields;
    int count = 0;
    qsizetype from = 0;
    bool endDot = false;
    for (qsizetype i = 0; i <= s.size(); ++i) {
        if (i < s.size() && isDigit(s[i]))
            continue;
        if (i == from) {
            // "1.2.": a German day and month.
            if (i == s.size() && sep == u'.' && count == 2 && !endDot) {
                endDot = true;
                break;
            }
            return;
        }
        if (count == 3)
            return;
        fields[static_cast<size_t>(count++)] = s.sliced(from, i - from);
        if (i == s.size())
            break;
        if (sep.isNull())
            sep = s[i];
        if (s[i] != sep || (sep != u'/' && sep != u'.' && sep != u'-'))
            return;
        from = i + 1;
    }
    if (count < 2 || sep.isNull())
        return;
    const auto small = [](QStringView t) { return t.size() <= 2 ? numberOf(t).value_or(0) : 0; };
    const auto ymd = [&](int yi, int mi, int di) {
        Date x;
        if (yi >= 0 && !yearOf(fields[static_cast<size_t>(yi)], x))
            return;
        x.m = small(fields[static_cast<size_t>(mi)]);
        x.d = small(fields[static_cast<size_t>(di)]);
        give(x);
    };
    const bool yearFirst = fields[0].size() >= 3;
    if (count == 2) {
        if (sep == u'/' && !endDot) {
            ymd(-1, 0, 1);
            if (!written)
                ymd(-1, 1, 0);
        } else if (sep == u'.' && endDot) {
            ymd(-1, 1, 0);
        }
        return;
    }
    if (endDot)
        return;
    if (yearFirst) {
        ymd(0, 1, 2);
        return;
    }
    if (sep == u'/') {
        // Month first in English, day first in French ("05/01/26").
        ymd(2, 0, 1);
        ymd(2, 1, 0);
    } else if (sep == u'.') {
        ymd(2, 1, 0);
        if (!written)
            ymd(2, 0, 1);
    }
}

// The dates and times of a text: a date, a time, or a date and a time after it.
template <class F>
void eachWhen(QStringView s, bool written, F&& f)
{
    s = trimmed(s);
    if (s.isEmpty() || !(isDigit(s.front()) || isLetter(s.front())))
        return;
    const bool colon = s.contains(u':');
    if (colon) {
        if (const std::optional<Time> t = readTime(s, written)) {
            f(When{std::nullopt, t});
            return;
        }
    }
    eachDate(s, written, [&](const Date& d) { f(When{d, std::nullopt}); });
    if (!colon)
        return;
    // A date, blanks, and a time (with its mark).
    for (qsizetype i = s.size() - 1; i > 0; --i) {
        if (!isBlank(s[i]) || isBlank(s[i - 1]))
            continue;
        const std::optional<Time> t = readTime(s.sliced(i), written);
        if (!t)
            continue;
        eachDate(s.first(i), written, [&](const Date& d) { f(When{d, t}); });
    }
}

// ---- Fractions ----

struct Fraction
{
    bool neg = false;
    long long whole = 0, num = 0, den = 1;
    int denDigits = 1;
    double value() const { return (neg ? -1.0 : 1.0) * (static_cast<double>(whole) + static_cast<double>(num) / static_cast<double>(den)); }
};

// "1 1/2", "-3 3/4"; written also without a whole part ("1/2", "3/2").
std::optional<Fraction> readFraction(QStringView s, bool written)
{
    s = trimmed(s);
    Fraction out;
    if (!s.isEmpty() && isSign(s.front())) {
        out.neg = isMinus(s.front());
        s = s.sliced(1);
    }
    const qsizetype slash = s.indexOf(u'/');
    if (slash <= 0)
        return std::nullopt;
    qsizetype space = slash - 1;
    while (space >= 0 && isDigit(s[space]))
        --space;
    const QStringView numText = s.sliced(space + 1, slash - space - 1), denText = s.sliced(slash + 1);
    if (space >= 0) {
        const QStringView wholeText = trimmed(s.first(space + 1));
        if (!isBlank(s[space]) || wholeText.size() > 9 || !numberOf(wholeText))
            return std::nullopt;
        out.whole = *numberOf(wholeText);
    } else if (!written) {
        return std::nullopt;  // "1/2" is a date to both
    }
    const std::optional<int> num = numberOf(numText), den = numberOf(denText);
    if (!num || !den || *den == 0)
        return std::nullopt;
    out.num = *num;
    out.den = *den;
    out.denDigits = static_cast<int>(denText.size());
    return out;
}

// Whether a written fraction is x: exactly, or as a format of its denominator's digits shows x,
// the nearest fraction of such a denominator.
bool fractionShows(double x, const Fraction& c)
{
    const double v = c.value();
    if (std::fabs(v - x) <= 1e-12 * std::max(1.0, std::fabs(x)))
        return true;
    if (c.denDigits > 3 || (x < 0) != c.neg || static_cast<long long>(std::floor(std::fabs(x))) != c.whole)
        return false;
    const double part = std::fabs(x) - std::floor(std::fabs(x));
    const long long most = c.denDigits == 1 ? 9 : c.denDigits == 2 ? 99 : 999;
    double best = 2;
    long long bestNum = 0, bestDen = 1;
    for (long long den = 1; den <= most; ++den) {
        const long long num = std::llround(part * static_cast<double>(den));
        const double off = std::fabs(part - static_cast<double>(num) / static_cast<double>(den));
        if (off < best - 1e-15) {
            best = off;
            bestNum = num;
            bestDen = den;
        }
    }
    return bestNum * c.den == c.num * bestDen;
}

// ---- The values a text is read as ----

struct Reading
{
    enum Kind { Number, Percent, Currency, Ratio, Truth, Moment } kind = Number;
    Dec value;  // a number, a percentage's number before "%", an amount, a fraction's, a truth's 1 or 0
    Fraction fraction;
    When when;
};

// A few readings at most: a text is a number of each language, a percentage, a date or a time.
std::vector<Reading> readingsOf(QStringView text)
{
    std::vector<Reading> out;
    const QStringView s = trimmed(text);
    if (s.isEmpty())
        return out;
    if (const std::optional<bool> truth = truthOf(s)) {
        Reading r;
        r.kind = Reading::Truth;
        r.value = *truth ? Dec{false, "1", 0} : Dec{};
        out.push_back(r);
        return out;
    }
    if (const std::optional<Wrapped> w = unwrap(s, false); w && !(w->percent && w->currency)) {
        const Reading::Kind kind = w->percent ? Reading::Percent : w->currency ? Reading::Currency : Reading::Number;
        eachNumber(w->body, w->neg, false, [&](const Digits& d) {
            Reading r;
            r.kind = kind;
            r.value = d.value;
            out.push_back(r);
        });
    }
    if (const std::optional<Fraction> f = readFraction(s, false)) {
        Reading r;
        r.kind = Reading::Ratio;
        r.fraction = *f;
        r.value = fromDouble(f->value());
        out.push_back(r);
    }
    eachWhen(s, false, [&](const When& w) {
        Reading r;
        r.kind = Reading::Moment;
        r.when = w;
        out.push_back(r);
    });
    return out;
}

// ---- The forms a cell is written in ----

struct Shown
{
    Digits number;
    bool percent = false, currency = false;
};

struct Written
{
    std::vector<Shown> numbers;
    std::vector<When> whens;
    std::optional<Fraction> fraction;
    std::optional<bool> truth;
};

// A cell as it was before it was saved in a code page without its blanks: a no-break space
// between two characters (a thousands separator, the one before "%" or a currency) written as
// "?" ("50,00?%" in a GBK file); nullopt where the cell holds no such "?".
std::optional<QString> withBlanks(QStringView cell)
{
    std::optional<QString> out;
    for (qsizetype i = 1; i + 1 < cell.size(); ++i)
        if (cell[i] == u'?' && !isBlank(cell[i - 1]) && !isBlank(cell[i + 1]) && cell[i - 1] != u'?' && cell[i + 1] != u'?') {
            if (!out)
                out = cell.toString();
            (*out)[i] = QChar(0x00A0);
        }
    return out;
}

Written writtenForms(QStringView cell)
{
    // (The blank's "?" read as the blank.)
    const std::optional<QString> blanks = withBlanks(cell);
    if (blanks)
        cell = *blanks;
    Written out;
    const QStringView s = trimmed(cell);
    out.truth = truthOf(s);
    if (out.truth)
        return out;
    if (const std::optional<Wrapped> w = unwrap(s, true); w && !(w->percent && w->currency))
        eachNumber(w->body, w->neg, true, [&](const Digits& d) { out.numbers.push_back({d, w->percent, w->currency}); });
    out.fraction = readFraction(s, true);
    eachWhen(s, true, [&](const When& w) { out.whens.push_back(w); });
    return out;
}

// Whether a number shown is v: the same value; v kept to 15 significant digits (as a spreadsheet
// holds it) or to its double's digits; v rounded to the digits the cell shows (a format with
// fewer decimals, a scientific one); or, of a cell of more than 15 significant digits, the value
// of v's double written at length ("32.119999999999999999" of "32.12").
// rounded: whether a format's rounding counts too (not for a date's or a time's day number,
// which a spreadsheet shows in full).
bool shows(const Dec& v, const Digits& c, bool rounded = true)
{
    if (c.value == v)
        return true;
    for (int n = 15; n <= 17; ++n)
        if (static_cast<int>(v.digits.size()) > n && roundSignificant(v, n) == c.value)
            return true;
    if (rounded && (c.exponent ? roundSignificant(v, c.mantissa) == c.value : roundAt(v, -c.decimals) == c.value))
        return true;
    if (c.significant >= 16) {
        const double a = toDouble(v), b = toDouble(c.value);
        return std::fabs(a - b) <= 1e-15 * std::max(std::fabs(a), std::fabs(b));
    }
    return false;
}

bool yearsAgree(const Date& a, const Date& b)
{
    if (a.y < 0 || b.y < 0)
        return true;
    if (a.yDigits <= 2 || b.yDigits <= 2)
        return a.y % 100 == b.y % 100;
    return a.y == b.y;
}

// Whether a time shown is t: the same, or t shown to the unit of the cell's last field, rounded
// or cut; a duration shown as a time of day too.
bool timeShows(double t, const Time& c)
{
    for (const double x : {t, std::fmod(t, 86400.0)})
        for (const double n : {std::floor(x / c.unit + 1e-9), std::round(x / c.unit)})
            if (std::fabs(n * c.unit - c.seconds) < 1e-6)
                return true;
    return false;
}

bool whenShows(const When& r, const When& c)
{
    if (c.date) {
        if (!r.date)
            return false;
        if (r.date->m != c.date->m || r.date->d != c.date->d || !yearsAgree(*r.date, *c.date))
            return false;
        if (!c.time)
            return true;
        return r.time ? timeShows(r.time->seconds, *c.time) : c.time->seconds == 0;
    }
    return r.time && c.time && timeShows(r.time->seconds, *c.time);
}

// Whether a number shown is the day number of a date (with its time) read: a spreadsheet's value
// of it, in a number format. A format that rounds it ("4.60E+04" of a day in 2026, "0.52" of
// "12:30", "46,028" of "2026-01-05 12:30") counts where it shows two digits or more: a lone "1" or
// "0.5" tells no time.
bool serialShows(const When& r, const Digits& c)
{
    const double seconds = r.time ? r.time->seconds : 0;
    const bool rounds = c.significant >= 2;
    if (!r.date)
        return r.time && shows(fromDouble(seconds / 86400.0), c, rounds);
    const double shown = toDouble(c.value);
    if (!(shown >= 1 && shown < 3e6))
        return false;
    // The date of the cell's day: of the same day and month, and of the year where the text
    // gives one.
    const long long day = static_cast<long long>(std::floor(shown + 1e-9));
    const Date d = dateOfSerial(day);
    if (d.m == r.date->m && d.d == r.date->d && yearsAgree(*r.date, d)
        && shows(fromDouble(static_cast<double>(day) + seconds / 86400.0), c, false))
        return true;
    if (!rounds)
        return false;
    // The days the cell may round from, within half its last digit: the date's day among them in
    // a year the text allows (where it gives none, the year the spreadsheet was in: 1990 to 2100,
    // so that a rounded number far from those tells no date).
    const int last = c.exponent ? c.value.top() - (c.mantissa - 1) : -c.decimals;
    const double half = 0.5 * std::pow(10.0, last);
    int from = dateOfSerial(static_cast<long long>(std::floor(std::max(1.0, shown - half)))).y;
    int to = dateOfSerial(static_cast<long long>(std::ceil(shown + half))).y;
    if (r.date->y < 0) {
        from = std::max(from, 1990);
        to = std::min(to, 2100);
    }
    for (int y = from; y <= to && y - from <= 400; ++y) {
        Date x{y, 4, r.date->m, r.date->d};
        if (!validDate(x) || !yearsAgree(*r.date, x))
            continue;
        if (shows(fromDouble(static_cast<double>(serialOf(y, x.m, x.d)) + seconds / 86400.0), c))
            return true;
    }
    return false;
}

bool readingShown(const Reading& r, const Written& w)
{
    switch (r.kind) {
    case Reading::Truth:
        if (w.truth)
            return *w.truth == !r.value.zero();
        break;
    case Reading::Ratio:
        if (w.fraction && fractionShows(r.fraction.value(), *w.fraction))
            return true;
        break;
    case Reading::Moment:
        for (const When& c : w.whens)
            if (whenShows(r.when, c))
                return true;
        for (const Shown& c : w.numbers)
            if (!c.percent && !c.currency && serialShows(r.when, c.number))
                return true;
        return false;
    default: break;
    }
    for (const Shown& c : w.numbers) {
        if (c.percent) {
            if (r.kind == Reading::Percent && shows(r.value, c.number))
                return true;
        } else if (c.currency) {
            // An amount, or a number an accounting format shows as one ("$        (5.00)" of "(5)").
            if ((r.kind == Reading::Currency || r.kind == Reading::Number) && shows(r.value, c.number))
                return true;
        } else if (shows(r.kind == Reading::Percent ? shifted(r.value, -2) : r.value, c.number)) {
            return true;
        }
    }
    return false;
}

// The digits of a text of digits alone after its leading zeros, where at most 15 are left (a
// spreadsheet keeps them all); nullopt for any other text.
std::optional<QStringView> plainWhole(QStringView t)
{
    if (t.isEmpty())
        return std::nullopt;
    for (const QChar ch : t)
        if (!isDigit(ch))
            return std::nullopt;
    qsizetype z = 0;
    while (z + 1 < t.size() && t[z] == u'0')
        ++z;
    if (t.size() - z > 15)
        return std::nullopt;
    return t.sliced(z);
}

} // namespace

bool detail::MayBeginValueBeyondAscii(QStringView text)
{
    const char16_t u = text.front().unicode();
    switch (u) {
    case 0x00A0: case 0x202F: case 0x2009: case 0x200A: case 0x2007:  // blanks
    case 0x2212: case 0x2013:                                          // minus
    case 0x20AC: case 0x00A3: case 0x00A5: case 0x20BD: return true;   // currency
    default: break;
    }
    // A Russian month's or truth's word.
    if (u < 0x0410 || u > 0x044F || text.size() < 3)
        return false;
    const char16_t a = u < 0x0430 ? u + 0x20 : u, b = text[1].unicode() < 0x0430 ? text[1].unicode() + 0x20 : text[1].unicode();
    switch ((a - 0x0400) << 8 | (b - 0x0400)) {
    case (u'я' - 0x0400) << 8 | (u'н' - 0x0400): case (u'ф' - 0x0400) << 8 | (u'е' - 0x0400):
    case (u'м' - 0x0400) << 8 | (u'а' - 0x0400): case (u'а' - 0x0400) << 8 | (u'п' - 0x0400):
    case (u'и' - 0x0400) << 8 | (u'ю' - 0x0400): case (u'а' - 0x0400) << 8 | (u'в' - 0x0400):
    case (u'с' - 0x0400) << 8 | (u'е' - 0x0400): case (u'о' - 0x0400) << 8 | (u'к' - 0x0400):
    case (u'н' - 0x0400) << 8 | (u'о' - 0x0400): case (u'д' - 0x0400) << 8 | (u'е' - 0x0400):
    case (u'и' - 0x0400) << 8 | (u'с' - 0x0400): case (u'л' - 0x0400) << 8 | (u'о' - 0x0400): return true;
    default: return false;
    }
}

bool MayBeValue(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    if (i == text.size())
        return false;
    const char16_t c = text[i].unicode();
    if ((c >= u'0' && c <= u'9') || c == u'+' || isMinus(text[i]) || c == u'.' || c == u',' || c == u'(' || c == u'$' || c == u'€'
        || c == u'£' || c == u'¥' || c == u'₽')
        return true;
    if (i + 3 > text.size() || (c >= 0x80 && !text[i].isLetter()))
        return false;
    // The word: a month's or a truth's, told by its first three letters first (names begin with
    // letters, and are told so at once); one beginning beyond ASCII (Russian) by the word itself.
    const auto lower = [](char16_t u) -> char32_t { return u >= u'A' && u <= u'Z' ? u + 32 : u < 0x80 ? u : QChar(u).toLower().unicode(); };
    const char32_t head = (lower(c) << 16) ^ (lower(text[i + 1].unicode()) << 8) ^ lower(text[i + 2].unicode());
    const auto key = [](char32_t a, char32_t b, char32_t d) { return (a << 16) ^ (b << 8) ^ d; };
    if (c < 0x80)
        switch (head) {
        case key('j', 'a', 'n'): case key('f', 'e', 'b'): case key('m', 'a', 'r'): case key('m', u'ä', 'r'): case key('m', 'r', 'z'):
        case key('a', 'p', 'r'): case key('m', 'a', 'y'): case key('m', 'a', 'i'): case key('j', 'u', 'n'): case key('j', 'u', 'l'):
        case key('a', 'u', 'g'): case key('s', 'e', 'p'): case key('o', 'c', 't'): case key('o', 'k', 't'): case key('n', 'o', 'v'):
        case key('d', 'e', 'c'): case key('d', 'e', 'z'): case key('t', 'r', 'u'): case key('w', 'a', 'h'): case key('f', 'a', 'l'):
        case key('j', 'u', 'i'): case key('f', u'é', 'v'): case key('f', 'e', 'v'): case key('a', 'v', 'r'): case key('a', 'o', u'û'):
        case key('a', 'o', 'u'): case key('d', u'é', 'c'): case key('v', 'r', 'a'): case key('f', 'a', 'u'): break;
        default: return false;
        }
    qsizetype j = i + 3;
    while (j < text.size() && j - i <= 9 && text[j].isLetter())
        ++j;
    const QStringView word = text.sliced(i, j - i);
    return monthOf(word) != 0 || truthOf(word).has_value();
}

bool IsRendering(QStringView text, QStringView cell)
{
    if (cell == text || cell.isEmpty() || text.isEmpty())
        return false;
    // Two whole numbers of digits alone (a call ID typed over, "007" saved as "7") are told by
    // their digits: most cells that reach here are such.
    if (const auto c = plainWhole(cell), x = plainWhole(text); c && x)
        return (cell.size() == 1 || cell[0] != u'0') && *c == *x;
    const std::vector<Reading> readings = readingsOf(text);
    if (readings.empty())
        return false;
    const Written written = writtenForms(cell);
    return std::any_of(readings.begin(), readings.end(), [&](const Reading& r) { return readingShown(r, written); });
}

bool IsLettersLost(QStringView text, QStringView cell)
{
    if (cell.size() > 4 * text.size() || !cell.contains(u'?')
        || std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x80; }))
        return false;
    // The text as characters to match one by one and runs of letters beyond ASCII (-k: a run of k).
    std::vector<int> parts;
    parts.reserve(static_cast<size_t>(text.size()));
    bool lost = false;
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            parts.push_back(c.unicode());
        } else {
            lost = true;
            if (parts.empty() || parts.back() >= 0)
                parts.push_back(0);
            --parts.back();
        }
    }
    if (!lost)
        return false;
    // Which places of the cell the parts so far may end at.
    const qsizetype n = cell.size();
    std::vector<char> at(static_cast<size_t>(n + 1), 0), next(static_cast<size_t>(n + 1));
    at[0] = 1;
    for (const int p : parts) {
        std::fill(next.begin(), next.end(), 0);
        bool any = false;
        for (qsizetype j = 0; j < n; ++j) {
            if (!at[static_cast<size_t>(j)])
                continue;
            if (p >= 0) {
                if (cell[j].unicode() == p)
                    any = next[static_cast<size_t>(j + 1)] = 1;
                continue;
            }
            for (qsizetype k = j; k < n && k - j < -4L * p && cell[k] == u'?'; ++k)
                any = next[static_cast<size_t>(k + 1)] = 1;
        }
        if (!any)
            return false;
        at.swap(next);
    }
    return at[static_cast<size_t>(n)] != 0;
}

struct ValueTexts::Index
{
    QSet<QString> texts;
    std::vector<QString> kept;
    // Made at the first look-up: each text's numbers (a percentage's value, not its number before
    // "%"), sorted, and the texts that are dates, times or truths, which any cell is compared with.
    bool made = false;
    std::vector<std::pair<double, int>> byValue;
    std::vector<int> others;
    void make()
    {
        made = true;
        for (int i = 0; i < static_cast<int>(kept.size()); ++i)
            for (const Reading& r : readingsOf(kept[static_cast<size_t>(i)])) {
                if (r.kind == Reading::Moment || r.kind == Reading::Truth)
                    others.push_back(i);
                else
                    byValue.emplace_back(toDouble(r.kind == Reading::Percent ? shifted(r.value, -2) : r.value), i);
            }
        std::sort(byValue.begin(), byValue.end());
        others.erase(std::unique(others.begin(), others.end()), others.end());
    }
};

ValueTexts::ValueTexts() : d_(std::make_unique<Index>()) {}
ValueTexts::~ValueTexts() = default;

void ValueTexts::add(QStringView text)
{
    if (!MayBeValue(text))
        return;
    const QString t = text.toString();
    if (!d_->texts.contains(t)) {
        d_->texts.insert(t);
        d_->kept.push_back(t);
        d_->made = false;
        d_->byValue.clear();
        d_->others.clear();
    }
}

bool ValueTexts::contains(QStringView text) const { return d_->texts.contains(text.toString()); }

QStringList ValueTexts::renderedAs(QStringView cell) const
{
    Index& d = *d_;
    if (!d.made)
        d.make();
    std::vector<int> candidates = d.others;
    // The texts whose values a number shown may round from: within half its last digit shown, a
    // fraction within half a unit (a format's nearest fraction), a value at length within what a
    // double tells apart.
    const Written w = writtenForms(cell);
    const auto near = [&](double v, double half) {
        half = std::max(half, std::fabs(v) * 1e-14) * (1 + 1e-9);
        const auto from = std::lower_bound(d.byValue.begin(), d.byValue.end(), std::make_pair(v - half, -1));
        for (auto it = from; it != d.byValue.end() && it->first <= v + half; ++it)
            candidates.push_back(it->second);
    };
    for (const Shown& c : w.numbers) {
        const double v = toDouble(c.number.value);
        const int last = c.number.exponent ? c.number.value.top() - (c.number.mantissa - 1) : -c.number.decimals;
        const double half = 0.5 * std::pow(10.0, c.number.value.zero() && c.number.exponent ? -c.number.mantissa : last);
        near(c.percent ? v / 100 : v, c.percent ? half / 100 : half);
    }
    if (w.fraction)
        near(w.fraction->value(), 0.5);
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    QStringList out;
    for (const int i : candidates)
        if (out.size() < 2 && IsRendering(d.kept[static_cast<size_t>(i)], cell))
            out << d.kept[static_cast<size_t>(i)];
    return out;
}

} // namespace Mod_List_Sheet
