#include "platform/CodePage.h"

#include <QHash>
#include <QSet>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <mutex>

namespace platform::cp {

namespace {

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr const char* kUtf16 = "UTF-16LE";
#else
constexpr const char* kUtf16 = "UTF-16BE";
#endif

const iconv_t kInvalid = iconv_t(-1);

// Bytes of UTF-16 handed to iconv at a time when encoding.
constexpr size_t kPieceBytes = 1024;

QByteArray iconvName(int codePage)
{
    switch (codePage) {
    case 65001: return "UTF-8";
    case 20127: return "ASCII";
    case 28591: return "ISO-8859-1";
    default: return "CP" + QByteArray::number(codePage);
    }
}

// Conversion descriptors, opened once per code page and direction. The program converts from
// one thread; the mutex only keeps a stray second thread from sharing a descriptor mid-call.
std::mutex gMutex;

// Closed at exit so that leak checkers see a clean run.
struct DescriptorTable : QHash<int, iconv_t>
{
    ~DescriptorTable()
    {
        QSet<iconv_t> open;
        for (iconv_t cd : std::as_const(*this))
            if (cd != iconv_t(-1))
                open.insert(cd); // a fallback may stand under several code pages
        for (iconv_t cd : open)
            iconv_close(cd);
    }
};
DescriptorTable gEncoders, gDecoders;

iconv_t descriptor(int codePage, bool encode)
{
    auto& table = encode ? gEncoders : gDecoders;
    const auto it = table.constFind(codePage);
    if (it != table.cend())
        return *it;
    const QByteArray name = iconvName(codePage);
    iconv_t cd = encode ? iconv_open(name.constData(), kUtf16) : iconv_open(kUtf16, name.constData());
    if (cd == kInvalid && codePage != 1252) {
        qWarning("Code page %d is not known to iconv; using 1252", codePage);
        cd = descriptor(1252, encode);
    }
    table.insert(codePage, cd);
    return cd;
}

// whole: stops at the first character it cannot map, with *unmappable 1 and nothing converted.
QByteArray iconvFromUnicode(QStringView text, int codePage, int* unmappable, bool whole = false)
{
    if (unmappable)
        *unmappable = 0;
    if (text.isEmpty())
        return {};
    std::lock_guard lock(gMutex);
    const iconv_t cd = descriptor(codePage, true);
    if (cd == kInvalid) {
        if (unmappable)
            for (QChar c : text)
                *unmappable += c.unicode() > 0xFF ? 1 : 0;
        return text.toLatin1();
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);

    // No Windows code page needs more than 4 bytes for one UTF-16 unit.
    QByteArray out(text.size() * 4 + 8, Qt::Uninitialized);
    char* in = const_cast<char*>(reinterpret_cast<const char*>(text.utf16()));
    size_t inLeft = size_t(text.size()) * 2;
    char* o = out.data();
    size_t outLeft = size_t(out.size());
    while (inLeft > 0) {
        // Fed in pieces: at a character it cannot map, iconv (through its intermediate step)
        // converts again what it was given up to that character, microseconds a character when
        // it was given a whole file.
        const size_t piece = std::min(inLeft, kPieceBytes);
        const bool last = piece == inLeft;
        size_t pieceLeft = piece;
        const size_t done = iconv(cd, &in, &pieceLeft, &o, &outLeft);
        inLeft -= piece - pieceLeft;
        if (done != size_t(-1))
            continue;
        // A surrogate pair cut by the end of the piece: the next piece starts with it.
        if (errno == EINVAL && !last && pieceLeft < piece)
            continue;
        if (errno != EILSEQ && errno != EINVAL)
            break; // E2BIG cannot happen with the size above
        if (whole) {
            if (unmappable)
                *unmappable = 1;
            return {};
        }
        // The character at "in" cannot be mapped (or is a broken surrogate): one "?" for it,
        // then go on with the rest.
        const char16_t u = *reinterpret_cast<const char16_t*>(in);
        size_t units = 1;
        if (QChar::isHighSurrogate(u) && inLeft >= 4
            && QChar::isLowSurrogate(*reinterpret_cast<const char16_t*>(in + 2)))
            units = 2;
        in += units * 2;
        inLeft -= units * 2;
        *o++ = '?';
        --outLeft;
        if (unmappable)
            ++*unmappable;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    // Flush any shift state (none for the Windows code pages, but harmless).
    iconv(cd, nullptr, nullptr, &o, &outLeft);
    out.truncate(o - out.data());
    return out;
}

QString iconvToUnicode(const QByteArray& bytes, int codePage)
{
    if (bytes.isEmpty())
        return {};
    std::lock_guard lock(gMutex);
    const iconv_t cd = descriptor(codePage, false);
    if (cd == kInvalid)
        return QString::fromLatin1(bytes);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);

    // Each byte gives at most one UTF-16 unit (a replacement character at worst); the text is held
    // as it is decoded, so no more is taken (should a code page ever need more, it is given more).
    QString out(bytes.size() + 4, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    char* o = reinterpret_cast<char*>(out.data());
    size_t outLeft = size_t(out.size()) * 2;
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &o, &outLeft) != size_t(-1))
            break;
        if (errno == E2BIG) {
            const qsizetype done = (o - reinterpret_cast<char*>(out.data())) / 2;
            out.resize(out.size() + qsizetype(inLeft) + 4);
            o = reinterpret_cast<char*>(out.data()) + done * 2;
            outLeft = size_t(out.size() - done) * 2;
            continue;
        }
        if (errno != EILSEQ && errno != EINVAL)
            break;
        // Undecodable or truncated sequence: a replacement character for its first byte, then
        // decoding resumes at the next byte. (glibc's CP949 steps over some undefined pairs, such
        // as A2 E8, itself: at the end of the bytes there is no next one to go on from.)
        *reinterpret_cast<char16_t*>(o) = u'\uFFFD';
        o += 2;
        outLeft -= 2;
        if (inLeft == 0)
            break;
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    // The decoders of Windows-1255 and 1258 hold a letter back until they see whether combining
    // marks follow: without this the last letter of a Hebrew or Vietnamese text would be lost.
    const qsizetype done = (o - reinterpret_cast<char*>(out.data())) / 2;
    if (outLeft < 8) {
        out.resize(done + 4);
        o = reinterpret_cast<char*>(out.data()) + done * 2;
        outLeft = size_t(out.size() - done) * 2;
    }
    iconv(cd, nullptr, nullptr, &o, &outLeft);
    out.truncate((o - reinterpret_cast<char*>(out.data())) / 2);
    return out;
}

} // namespace

SingleByteTable::SingleByteTable(int codePage)
    : bytesHeld_(std::make_unique<std::array<uint8_t, 0x10000>>()), bytes_(bytesHeld_->data())
{
    bytesHeld_->fill(0);
    for (int b = 0; b < 256; ++b) {
        const QString c = iconvToUnicode(QByteArray(1, static_cast<char>(b)), codePage);
        const bool one = c.size() == 1 && c[0] != QChar(u'\uFFFD');
        chars_[static_cast<size_t>(b)] = one ? c[0].unicode() : u'\uFFFD';
        // Only a character whose byte is this one again: the table converts as the converter does.
        if (one && b >= 0x80 && c[0].unicode() >= 0x80 && iconvFromUnicode(c, codePage, nullptr) == QByteArray(1, static_cast<char>(b)))
            (*bytesHeld_)[c[0].unicode()] = static_cast<uint8_t>(b);
    }
}

const SingleByteTable* singleByteTable(int codePage)
{
    switch (codePage) {
    case 874: case 1250: case 1251: case 1252: case 1253: case 1254: case 1256: case 1257: break;
    default: return nullptr;
    }
    static std::mutex mutex;
    static QHash<int, std::shared_ptr<const SingleByteTable>> tables;
    std::lock_guard lock(mutex);
    std::shared_ptr<const SingleByteTable>& t = tables[codePage];
    if (!t)
        t = std::make_shared<const SingleByteTable>(codePage);
    return t.get();
}

namespace {

// The characters above 0x7F that the converter's GBK holds, as runs of code points: each gives its
// bytes back unchanged, in two bytes but for "€". Taken from the converter; a test compares it with
// the converter for every code point and every two-byte sequence, and prints the runs afresh should
// they differ.
struct Run
{
    char16_t first, last;
};
constexpr Run kGbkRuns[] = {
    {0x00A4, 0x00A4}, {0x00A7, 0x00A8}, {0x00B0, 0x00B1}, {0x00B7, 0x00B7}, {0x00D7, 0x00D7}, {0x00E0, 0x00E1},
    {0x00E8, 0x00EA}, {0x00EC, 0x00ED}, {0x00F2, 0x00F3}, {0x00F7, 0x00F7}, {0x00F9, 0x00FA}, {0x00FC, 0x00FC},
    {0x0101, 0x0101}, {0x0113, 0x0113}, {0x011B, 0x011B}, {0x012B, 0x012B}, {0x0144, 0x0144}, {0x0148, 0x0148},
    {0x014D, 0x014D}, {0x016B, 0x016B}, {0x01CE, 0x01CE}, {0x01D0, 0x01D0}, {0x01D2, 0x01D2}, {0x01D4, 0x01D4},
    {0x01D6, 0x01D6}, {0x01D8, 0x01D8}, {0x01DA, 0x01DA}, {0x01DC, 0x01DC}, {0x0251, 0x0251}, {0x0261, 0x0261},
    {0x02C7, 0x02C7}, {0x02C9, 0x02CB}, {0x02D9, 0x02D9}, {0x0391, 0x03A1}, {0x03A3, 0x03A9}, {0x03B1, 0x03C1},
    {0x03C3, 0x03C9}, {0x0401, 0x0401}, {0x0410, 0x044F}, {0x0451, 0x0451}, {0x2010, 0x2010}, {0x2013, 0x2016},
    {0x2018, 0x2019}, {0x201C, 0x201D}, {0x2025, 0x2026}, {0x2030, 0x2030}, {0x2032, 0x2033}, {0x2035, 0x2035},
    {0x203B, 0x203B}, {0x20AC, 0x20AC}, {0x2103, 0x2103}, {0x2105, 0x2105}, {0x2109, 0x2109}, {0x2116, 0x2116},
    {0x2121, 0x2121}, {0x2160, 0x216B}, {0x2170, 0x2179}, {0x2190, 0x2193}, {0x2196, 0x2199}, {0x2208, 0x2208},
    {0x220F, 0x220F}, {0x2211, 0x2211}, {0x2215, 0x2215}, {0x221A, 0x221A}, {0x221D, 0x2220}, {0x2223, 0x2223},
    {0x2225, 0x2225}, {0x2227, 0x222B}, {0x222E, 0x222E}, {0x2234, 0x2237}, {0x223D, 0x223D}, {0x2248, 0x2248},
    {0x224C, 0x224C}, {0x2252, 0x2252}, {0x2260, 0x2261}, {0x2264, 0x2267}, {0x226E, 0x226F}, {0x2295, 0x2295},
    {0x2299, 0x2299}, {0x22A5, 0x22A5}, {0x22BF, 0x22BF}, {0x2312, 0x2312}, {0x2460, 0x2469}, {0x2474, 0x249B},
    {0x2500, 0x254B}, {0x2550, 0x2573}, {0x2581, 0x258F}, {0x2593, 0x2595}, {0x25A0, 0x25A1}, {0x25B2, 0x25B3},
    {0x25BC, 0x25BD}, {0x25C6, 0x25C7}, {0x25CB, 0x25CB}, {0x25CE, 0x25CF}, {0x25E2, 0x25E5}, {0x2605, 0x2606},
    {0x2609, 0x2609}, {0x2640, 0x2640}, {0x2642, 0x2642}, {0x3000, 0x3003}, {0x3005, 0x3017}, {0x301D, 0x301E},
    {0x3021, 0x3029}, {0x3041, 0x3093}, {0x309B, 0x309E}, {0x30A1, 0x30F6}, {0x30FC, 0x30FE}, {0x3105, 0x3129},
    {0x3220, 0x3229}, {0x3231, 0x3231}, {0x32A3, 0x32A3}, {0x338E, 0x338F}, {0x339C, 0x339E}, {0x33A1, 0x33A1},
    {0x33C4, 0x33C4}, {0x33CE, 0x33CE}, {0x33D1, 0x33D2}, {0x33D5, 0x33D5}, {0x4E00, 0x9FA5}, {0xF92C, 0xF92C},
    {0xF979, 0xF979}, {0xF995, 0xF995}, {0xF9E7, 0xF9E7}, {0xF9F1, 0xF9F1}, {0xFA0C, 0xFA0F}, {0xFA11, 0xFA11},
    {0xFA13, 0xFA14}, {0xFA18, 0xFA18}, {0xFA1F, 0xFA21}, {0xFA23, 0xFA24}, {0xFA27, 0xFA29}, {0xFE30, 0xFE31},
    {0xFE33, 0xFE44}, {0xFE49, 0xFE52}, {0xFE54, 0xFE57}, {0xFE59, 0xFE66}, {0xFE68, 0xFE6B}, {0xFF01, 0xFF5E},
    {0xFFE0, 0xFFE5},
};

} // namespace

constexpr std::array<uint64_t, 0x10000 / 64> gbkHeld = [] {
    std::array<uint64_t, 0x10000 / 64> bits{};
    for (const Run& r : kGbkRuns)
        for (char32_t c = r.first; c <= r.last; ++c)
            bits[c / 64] |= uint64_t{1} << (c % 64);
    return bits;
}();

QByteArray fromUnicode(const QString& text, int codePage, int* unmappable)
{
    return fromUnicode(QStringView(text), codePage, unmappable);
}

QByteArray fromUnicode(QStringView text, int codePage, int* unmappable)
{
    const SingleByteTable* table = singleByteTable(codePage);
    if (!table)
        return iconvFromUnicode(text, codePage, unmappable);
    if (unmappable)
        *unmappable = 0;
    QByteArray out(text.size(), Qt::Uninitialized);
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        int b = table->byte(u);
        if (b < 0) {
            // One "?" for a character the code page lacks, a surrogate pair whole.
            if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            b = '?';
            if (unmappable)
                ++*unmappable;
        }
        out[n++] = static_cast<char>(b);
    }
    out.truncate(n);
    return out;
}

std::optional<QByteArray> fromUnicodeWhole(QStringView text, int codePage)
{
    const SingleByteTable* table = singleByteTable(codePage);
    int unmappable = 0;
    if (!table) {
        QByteArray out = iconvFromUnicode(text, codePage, &unmappable, true);
        return unmappable == 0 ? std::optional<QByteArray>(std::move(out)) : std::nullopt;
    }
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = table->byte(text[i].unicode());
        if (b < 0)
            return std::nullopt;
        out[i] = static_cast<char>(b);
    }
    return out;
}

QString toUnicode(const QByteArray& bytes, int codePage)
{
    const SingleByteTable* table = singleByteTable(codePage);
    if (!table)
        return iconvToUnicode(bytes, codePage);
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    for (const char b : bytes)
        *o++ = table->character(static_cast<uint8_t>(b));
    return out;
}

int byteLength(const QString& text, int codePage)
{
    return int(fromUnicode(text, codePage).size());
}

} // namespace platform::cp
