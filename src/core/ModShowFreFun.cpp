#include "core/ModShowFreFun.h"
#include "core/ModShowFreFun_Check.h"

#include "core/ModMain.h"
#include "core/RadioTextForm.h"
#include "platform/CodePage.h"
#include "platform/Locale.h"

#include <algorithm>
#include <cstring>

namespace ModShowFreFun {

namespace {

bool isSevenBit(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

bool isSevenBit(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<uint8_t>(b) < 0x80; });
}

// True when [addr, addr + count) lies inside the image.
bool inside(std::size_t imageSize, int64_t addr, int64_t count)
{
    return addr >= 0 && count >= 0 && static_cast<uint64_t>(addr) <= imageSize
           && static_cast<uint64_t>(count) <= imageSize - static_cast<uint64_t>(addr);
}

// The part of text that TrimNul keeps.
// Where the first NUL of text[0, end) stands (end where none does). Every cell of a list file and
// every stored name of its lists passes here: four units are looked at a time.
qsizetype firstNul(const char16_t* text, qsizetype end)
{
    qsizetype i = 0;
    for (; i + 4 <= end; i += 4) {
        uint64_t w;
        std::memcpy(&w, text + i, sizeof w);
        // A lane of zero borrows from its top bit (the classic test for a zero in a word).
        if (((w - 0x0001000100010001ull) & ~w & 0x8000800080008000ull) != 0)
            break;
    }
    for (; i < end; ++i)
        if (text[i] == u'\0')
            return i;
    return end;
}

QStringView trimNulView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    text = text.sliced(begin, end - begin);
    return text.first(firstNul(text.utf16(), text.size()));
}

} // namespace

QStringView RTrimNulView(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.first(firstNul(text.utf16(), end));
}

QString RTrimNul(QStringView text)
{
    return RTrimNulView(text).toString();
}

QString RTrimNul(const QString& text)
{
    const QStringView kept = RTrimNulView(text);
    return kept.size() == text.size() ? text : kept.toString();
}

QStringView TrimNulView(QStringView text) { return trimNulView(text); }

QString TrimNul(QStringView text)
{
    return trimNulView(text).toString();
}

QString TrimNul(const QString& text)
{
    const QStringView kept = trimNulView(text);
    return kept.size() == text.size() ? text : kept.toString();
}

namespace {
// Whether the text code-page rule gives the system's own ANSI code page (else GBK).
bool systemCodePageRule(QStringView sysLcidHex, int osMajor)
{
    if (sysLcidHex != u"404" && sysLcidHex != u"804" && osMajor < 6)
        return true;
    return sysLcidHex == u"407" || sysLcidHex == u"419";
}
} // namespace

int TextCodePageFor(QStringView sysLcidHex, int osMajor, int ansiCodePage)
{
    return systemCodePageRule(sysLcidHex, osMajor) ? ansiCodePage : platform::cp::Gbk;
}

namespace {
// The cleaned tag of the codeplug in memory, and whether it is "GBK".
QString gCodeplugTag;
bool gCodeplugGbk = false;
// The system ANSI code page held by the outermost AnsiCodePageScope; 0 outside one.
int gHeldAnsiCodePage = 0;

int ansiCodePage()
{
    return gHeldAnsiCodePage != 0 ? gHeldAnsiCodePage : platform::locale::ansiCodePage();
}

bool isGbkTag(QStringView tag)
{
    return RTrimNulView(tag) == u"GBK";
}
} // namespace

void SetCodeplugLanguageTag(QStringView tag)
{
    gCodeplugTag = RTrimNul(tag);
    gCodeplugGbk = isGbkTag(tag);
}

QString CodeplugLanguageTag()
{
    return gCodeplugTag;
}

int TextCodePageForTag(QStringView tag)
{
    return isGbkTag(tag) ? platform::cp::Gbk : ansiCodePage();
}

int TextCodePage()
{
    return gCodeplugGbk ? platform::cp::Gbk : ansiCodePage();
}

AnsiCodePageScope::AnsiCodePageScope() : outermost_(gHeldAnsiCodePage == 0)
{
    if (outermost_)
        gHeldAnsiCodePage = platform::locale::ansiCodePage();
}

AnsiCodePageScope::~AnsiCodePageScope()
{
    if (outermost_)
        gHeldAnsiCodePage = 0;
}

bool GbkCodeplug()
{
    return gCodeplugGbk;
}

int RadioTextCodePage()
{
    if (gCodeplugGbk)
        return platform::cp::Gbk;
    // The system's code page is looked up only where the rule chooses it. The rule is asked for
    // every name an import measures: its answer is kept while the locale's text is the one it was
    // told from (the same characters in the same place: a copy held here keeps them there, and any
    // change to the locale's text moves it).
    static QString ruleLcid;
    static int ruleOsMajor = 0;
    static bool known = false, rule = false;
    if (!known || ruleLcid.constData() != gSysLcidHex.constData() || ruleLcid.size() != gSysLcidHex.size()
        || ruleOsMajor != gOsMajor) {
        ruleLcid = gSysLcidHex;
        ruleOsMajor = gOsMajor;
        rule = systemCodePageRule(gSysLcidHex, gOsMajor);
        known = true;
    }
    return rule ? ansiCodePage() : platform::cp::Gbk;
}

QByteArray ToTextBytes(const QString& text)
{
    return isSevenBit(text) ? text.toLatin1() : platform::cp::fromUnicode(text, TextCodePage());
}

QString FromTextBytes(const QByteArray& bytes)
{
    return isSevenBit(bytes) ? QString::fromLatin1(bytes) : platform::cp::toUnicode(bytes, TextCodePage());
}

int TextByteLength(const QString& text)
{
    if (isSevenBit(text))
        return static_cast<int>(text.size());
    return platform::cp::byteLength(text, TextCodePage());
}

QByteArray ToCodePageBytes(const QString& text, int codePage)
{
    return ToCodePageBytes(QStringView(text), codePage, nullptr);
}

QByteArray ToCodePageBytes(QStringView text, int codePage, int* unmappable)
{
    if (isSevenBit(text)) {
        if (unmappable)
            *unmappable = 0;
        return text.toLatin1();
    }
    return platform::cp::fromUnicode(text, codePage, unmappable);
}

QString FromCodePageBytes(const QByteArray& bytes, int codePage)
{
    if (isSevenBit(bytes))
        return QString::fromLatin1(bytes);
    return platform::cp::toUnicode(bytes, codePage);
}

bool SetCommDataByStr(std::span<uint8_t> image, int64_t addr, const QString& text, int32_t count)
{
    if (count <= 0)
        return count == 0;
    if (!inside(image.size(), addr, count))
        return false;
    // As the radio keeps the text (RadioTextForm): whole characters within count bytes, without
    // blanks at the end, which a read gives back without (so a read written back leaves the
    // radio's bytes as they were); a character it cannot keep as "?", as the write's check says.
    const QByteArray bytes = RadioTextForm::Bytes(text, {RadioTextForm::Code::Text, count});
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(count), static_cast<std::size_t>(bytes.size()));
    uint8_t* dst = image.data() + addr;
    std::memcpy(dst, bytes.constData(), n);
    std::memset(dst + n, 0, static_cast<std::size_t>(count) - n);
    return true;
}

QString GetStrFromCommData(std::span<const uint8_t> image, int64_t addr, int32_t count, TextReading* how)
{
    if (how)
        *how = {};
    QString out;
    if (count > 0 && addr >= 0 && static_cast<uint64_t>(addr) < image.size()) {
        const std::size_t avail = std::min<std::size_t>(static_cast<std::size_t>(count), image.size() - static_cast<std::size_t>(addr));
        const uint8_t* src = image.data() + addr;
        std::size_t n = 0;
        while (n < avail && src[n] != 0x00 && src[n] != 0xFF)
            ++n;
        if (n > 0) {
            const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(src), static_cast<qsizetype>(n));
            out = RTrimNul(FromCodePageBytes(bytes, RadioTextCodePage()));
            // A field filled to its end by a writer that cut a double-byte character in half: the
            // half is no character.
            if (out.endsWith(QChar(0xFFFD)) && n == avail && n > 1) {
                const QString whole = RTrimNul(FromCodePageBytes(bytes.left(static_cast<qsizetype>(n) - 1), RadioTextCodePage()));
                if (!whole.contains(QChar(0xFFFD))) {
                    out = whole;
                    if (how)
                        how->halfCharacter = true;
                }
            }
            if (how)
                how->unreadable = out.contains(QChar(0xFFFD));
        }
    }
    out.append(QChar(u'\0'));
    return out;
}

bool SetCommDataByAscii(std::span<uint8_t> image, int64_t addr, const QString& text, int32_t count)
{
    if (count <= 0)
        return count == 0;
    if (!inside(image.size(), addr, count))
        return false;
    const qsizetype used = std::min<qsizetype>(count, text.size());
    QByteArray codes(used, '\0');
    const int cp = platform::locale::ansiCodePage();
    for (qsizetype i = 0; i < used; ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            codes[i] = static_cast<char>(c.unicode());
            continue;
        }
        // Half of a surrogate pair has no code of its own: it maps to "?", as any unmappable one.
        const QByteArray b = c.isSurrogate() ? QByteArray("?") : platform::cp::fromUnicode(QString(c), cp);
        if (b.size() != 1)
            return false;
        codes[i] = b[0];
    }
    uint8_t* dst = image.data() + addr;
    std::memcpy(dst, codes.constData(), static_cast<std::size_t>(used));
    std::memset(dst + used, 0, static_cast<std::size_t>(count - used));
    return true;
}

int16_t GetIntFromBytes(uint8_t lo, uint8_t hi, int16_t def)
{
    if (hi >= 128)
        return def;
    return static_cast<int16_t>(hi * 256 + lo);
}

QString GetLongText(int32_t value)
{
    return value < 0 ? QString() : QString::number(value);
}

QByteArray ToGbkBytes(const QString& text)
{
    return ToCodePageBytes(text, platform::cp::Gbk);
}

QString FromGbkBytes(const QByteArray& bytes)
{
    return FromCodePageBytes(bytes, platform::cp::Gbk);
}

QByteArray ToAnsiBytes(const QString& text)
{
    return ToCodePageBytes(text, platform::locale::ansiCodePage());
}

QString FromAnsiBytes(const QByteArray& bytes)
{
    return FromCodePageBytes(bytes, platform::locale::ansiCodePage());
}

int AnsiByteLength(const QString& text)
{
    if (isSevenBit(text))
        return static_cast<int>(text.size());
    return platform::cp::byteLength(text, platform::locale::ansiCodePage());
}

} // namespace ModShowFreFun
