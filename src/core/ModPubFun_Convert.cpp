/*
 * Converts between the program's 1-based indexes (0 for none) and the radio's 0-based numbers, and
 * between stored and shown forms of hexadecimal, DTMF and five-tone texts. The anonymous helpers
 * do the shared work: padding digits, swapping two characters and marking repeats. Each public
 * function is stateless and takes its inputs only through its parameters.
 */
#include "core/ModPubFun_Convert.h"

#include "platform/Numbers.h"

#include <algorithm>

namespace {

// Digits of an unsigned value in base 8 or 16, padded or cut to width.
QString fixedWidthDigits(int32_t value, int width, int base)
{
    // A negative value is shown as its 32-bit two's complement.
    QString digits = QString::number(static_cast<uint32_t>(value), base).toUpper();
    // A width of 0 or less gives an empty text.
    if (width <= 0)
        return QString();
    if (digits.size() < width)
        return QString(width - digits.size(), u'0') + digits;
    // Too many digits keeps the last ones: -1 at width 4 is "FFFFFFFF" cut to "FFFF"; 0x1A at
    // width 4 is padded to "001A".
    return digits.right(width);
}

// text with every a written as toA and every b as toB.
QString swapDtmfChars(QString text, QChar a, QChar toA, QChar b, QChar toB)
{
    // One pass looks at each character once, so a character that has just been swapped is never
    // swapped back.
    for (QChar& c : text) {
        if (c == a)
            c = toA;
        else if (c == b)
            c = toB;
    }
    return text;
}

// code with each tone equal to the one written before it replaced by the repeat tone "E", except
// at the positions (from 1) that keep accepts, which are copied as they are.
template <class Keep>
QString markRepeats(const QString& code, Keep keep)
{
    if (code.isEmpty())
        return QString();
    QString out;
    out.reserve(code.size());
    out += code[0];
    for (qsizetype i = 1; i < code.size(); ++i) {
        // The comparison is with the last character written, not the last one read: "1111" becomes
        // "1E1E", since after an "E" the next "1" differs. keep is given 1-based positions.
        if (!keep(i + 1) && code[i] == out.back())
            out += u'E';
        else
            out += code[i];
    }
    return out;
}

} // namespace

namespace ModPubFun {

bool SetCommDataByIndex(std::span<uint8_t> image, int64_t addr, int32_t index, int32_t count)
{
    // Comparing in signed 64 bits keeps an image shorter than four bytes from wrapping round: its
    // size minus 4 is negative, so every addr fails.
    if (addr < 0 || addr > static_cast<int64_t>(image.size()) - 4)
        return false;
    uint8_t* p = image.data() + addr;
    if (index <= 0 || index > count) {
        p[0] = p[1] = p[2] = p[3] = 0xFF;
        return true;
    }
    const uint32_t v = static_cast<uint32_t>(index - 1);
    p[0] = static_cast<uint8_t>(v & 0xFF);
    p[1] = static_cast<uint8_t>((v >> 8) & 0xFF);
    p[2] = static_cast<uint8_t>((v >> 16) & 0xFF);
    // Index 1 is written as 00 00 00 00; the cut to 7 bits keeps the top bit clear, and only the
    // none value FF FF FF FF sets it.
    p[3] = static_cast<uint8_t>((v >> 24) & 0x7F);
    return true;
}

int32_t GetIndexFromWord(uint8_t lo, uint8_t hi, int32_t count)
{
    // lo 0x05 and hi 0x01 give 261, so with count 300 the index is 262.
    const int32_t v = hi * 256 + lo;
    return v < count ? v + 1 : 0;
}

uint8_t GetByteFromIndex(int32_t index, int32_t max)
{
    // The 256 cap keeps index - 1 within a byte.
    if (index <= 0 || index > max || index > 256)
        return 255;
    return static_cast<uint8_t>(index - 1);
}

int32_t GetIndexFromByte(uint8_t value, int32_t max)
{
    // With max 254, the byte 255 gives 0.
    return value > max ? 0 : value + 1;
}

int32_t GetNumFromIndex(int32_t index, int32_t max)
{
    // With max 16, index 0 or 17 gives 16.
    return (index <= 0 || index > max) ? max : index - 1;
}

int32_t GetIndexFromNum(int32_t num, int32_t max)
{
    // Below -1 is as meaningless as -1 itself; a negative model number would index outside a table.
    return (num > max || num < 0) ? 0 : num + 1;
}

int32_t GetIndexFromLong(int32_t num, int32_t max)
{
    return (num < 0 || num > max) ? 0 : num + 1;
}

QString GetHexText(int32_t value, int width)
{
    return fixedWidthDigits(value, width, 16);
}

QString GetHexByte(uint8_t value)
{
    static const char digits[] = "0123456789ABCDEF";
    const QChar out[2] = {QLatin1Char(digits[value >> 4]), QLatin1Char(digits[value & 0x0F])};
    return QString(out, 2);
}

std::optional<int32_t> GetLongFromDecimalText(QStringView text)
{
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    // The text is checked by hand first: an optional sign, then digits with at most one point.
    // "1e3", "0x10" and "1,5" are refused, as is "." alone, which has no digits; ".5" passes.
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    const auto v = platform::num::toDouble(t.toString());
    if (!v)
        return std::nullopt;
    return platform::num::toInt32(*v);
}

int32_t GetValOrDefault(const QString& text, int32_t def)
{
    if (text.isEmpty())
        return def;
    const auto v = platform::num::toDouble(text);
    if (!v)
        return def;
    return platform::num::toInt32(*v).value_or(def);
}

QString GetFileNameFromPath(const QString& path)
{
    // lastIndexOf gives -1 when a separator is missing, so the larger of the two picks the last
    // one of either kind: "a\b/c.dat" gives "c.dat".
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return cut < 0 ? path : path.mid(cut + 1);
}

QString GetDTMFShowText(const QString& text)
{
    return swapDtmfChars(text, u'E', u'*', u'F', u'#');
}

QString GetDTMFSaveText(const QString& text)
{
    return swapDtmfChars(text, u'*', u'E', u'#', u'F');
}

QString InsertRepeatTone(const QString& code)
{
    // In a code starting "E1", characters after position 8 are never replaced.
    const bool special = code.startsWith(QStringLiteral("E1"));
    return markRepeats(code, [special](qsizetype pos) { return special && pos > 8; });
}

QString InsertRepeatToneSelfID(const QString& code)
{
    return markRepeats(code, [](qsizetype pos) { return pos == 6 || pos == 7; });
}

QString InsertRepeatToneByCode(const QString& code, const QString& selfID)
{
    return IsSelfIDCode(code, selfID) ? InsertRepeatToneSelfID(code) : InsertRepeatTone(code);
}

QString ExpandRepeatTone(const QString& code, int n)
{
    if (code.isEmpty() || n <= 0)
        return QString();
    QString out;
    out.reserve(code.size());
    // The first character is copied as it stands, even when it is "E". "1E2E" expands to "1122",
    // and with n = 3 the result is "122".
    QChar last = code[0];
    out += last;
    for (qsizetype i = 1; i < code.size(); ++i) {
        if (code[i] != u'E') {
            last = code[i];
            out += last;
        } else {
            out += last;
        }
    }
    return out.right(n);
}

bool IsSelfIDCode(const QString& code, const QString& selfID)
{
    static const QString marker = QStringLiteral("SelfID");
    // Any selfID other than the marker or a 5-character own ID never matches.
    if (selfID != marker && selfID.size() != 5)
        return false;
    const qsizetype len = code.size();
    if ((len == 12 || len == 11) && code.endsWith(marker))
        return true;
    if (len == 11) {
        const QString tail = code.right(5);
        // An 11-character code matches when its last five characters are the own ID, either as
        // entered or with its repeats marked.
        return tail == selfID || tail == InsertRepeatTone(selfID);
    }
    if (len == 10)
        return ExpandRepeatTone(code, 5) == selfID;
    return false;
}

} // namespace ModPubFun
