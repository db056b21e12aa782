#include "core/RadioTextForm.h"

#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <array>

namespace RadioTextForm {

namespace {

bool sevenBit(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The length in units of the character at i (a surrogate pair is one character).
qsizetype unitsAt(QStringView text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

char32_t codeAt(QStringView text, qsizetype i, qsizetype units)
{
    return units == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
}

// A code page as the form asks it: its table where it takes one byte a character; GBK's widths
// from the table of the characters it holds (platform::cp::gbkWidth).
struct Page
{
    int codePage = -1;
    const platform::cp::SingleByteTable* table = nullptr;
    bool gbk() const { return codePage == platform::cp::Gbk; }
    // Whether a character's bytes are told without converting it.
    bool counted() const { return table || gbk(); }
    // A code page of one and two bytes a character: a lone byte above 127 is no character there.
    bool doubleByte() const { return codePage == 936 || codePage == 932 || codePage == 949 || codePage == 950; }
};

// The radio's and the file's code pages are asked in turn: both stay at hand.
const Page& pageOf(int codePage)
{
    static std::array<Page, 4> pages;
    static size_t next = 0;
    for (const Page& p : pages)
        if (p.codePage == codePage)
            return p;
    Page& p = pages[next++ % pages.size()];
    p = {codePage, platform::cp::singleByteTable(codePage)};
    return p;
}

// Asked for every name an import measures: the page last given is given again while it is the one.
inline const Page& radioPage()
{
    static const Page* last = nullptr;
    const int codePage = ModShowFreFun::RadioTextCodePage();
    if (!last || last->codePage != codePage)
        last = &pageOf(codePage);
    return *last;
}

// A character of one byte that shows: no C0 or C1 control, no format character.
bool printable(char32_t c) { return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && QChar::isPrint(c); }

// The radio reads a text up to its first 0x00 or 0xFF: a character of the byte 0xFF ("я" in code
// page 1251, "ÿ" in 1252) would end it there.
constexpr char kEnd = '\xFF';

// width() of a code page the form has no table of: held where its bytes give it back unchanged.
[[gnu::noinline]] int convertedWidth(char16_t u, Code code, const Page& page, bool* inPage)
{
    const QString s(QChar{u});
    int unmappable = 0;
    const QByteArray b = platform::cp::fromUnicode(s, page.codePage, &unmappable);
    if (unmappable != 0 || b.isEmpty() || platform::cp::toUnicode(b, page.codePage) != s)
        return 0;
    if (inPage)
        *inPage = true;
    if (b.contains(kEnd))
        return 0;
    if (code == Code::OneByte)
        return !page.doubleByte() && b.size() == 1 && printable(u) ? 1 : 0;
    return static_cast<int>(b.size());
}

// The bytes the character takes in the field of the page; 0 where it cannot hold it. inPage, when
// given, tells whether the code page has the character (held or not).
inline int width(char32_t c, Code code, const Page& page, bool* inPage = nullptr)
{
    if (inPage)
        *inPage = c < 0x80;
    if (c < 0x80)
        return code == Code::Text || (c >= 0x20 && c <= 0x7E) ? 1 : 0;
    if (c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    const auto u = static_cast<char16_t>(c);
    if (page.table) {
        const int b = page.table->byte(u);
        if (inPage)
            *inPage = b >= 0;
        return b >= 0 && b != 0xFF && (code == Code::Text || printable(c)) ? 1 : 0;
    }
    if (page.gbk()) {
        // GBK keeps the euro sign in the one byte 0x80, no character in the byte 0xFF, and a lone
        // byte above 127 is none.
        const int w = platform::cp::gbkWidth(c);
        if (inPage)
            *inPage = w > 0;
        return code == Code::Text ? w : 0;
    }
    return convertedWidth(u, code, page, inPage);
}

std::optional<QString> firstUnheld(QStringView text, Code code, const Page& page)
{
    if (code == Code::Text && sevenBit(text))
        return std::nullopt;
    if (code == Code::Text && !page.counted()) {
        if (sevenBit(text))
            return std::nullopt;
        // Most texts hold every character: told by one conversion, not one a character.
        int unmappable = 0;
        const QByteArray b = platform::cp::fromUnicode(text, page.codePage, &unmappable);
        if (unmappable == 0 && !b.contains(kEnd) && platform::cp::toUnicode(b, page.codePage) == text)
            return std::nullopt;
    }
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = unitsAt(text, i);
        if (width(codeAt(text, i, n), code, page) == 0)
            return text.mid(i, n).toString();
        i += n;
    }
    return std::nullopt;
}

QString clean(QStringView text) { return ModShowFreFun::RTrimNul(text); }

// "the GBK code page" for 936, else "code page N on this PC".
QString codePageText(int codePage, bool followsThePc)
{
    if (!followsThePc)
        return ModFunLang::GetLangText(99632);
    return ModFunLang::GetLangText(99633).arg(codePage == platform::cp::Gbk ? QStringLiteral("936 (GBK)") : QString::number(codePage));
}

} // namespace

int CodePage() { return radioPage().codePage; }

bool OneBytePerCharacter() { return radioPage().table != nullptr; }

bool CountedWithoutConverting() { return radioPage().counted(); }

bool HoldsTheEndByte(QStringView text)
{
    const Page& page = radioPage();
    if (page.table)
        return std::any_of(text.begin(), text.end(), [&](QChar c) { return c.unicode() >= 0x80 && page.table->byte(c.unicode()) == 0xFF; });
    if (page.codePage == platform::cp::Gbk || sevenBit(text))
        return false;
    return platform::cp::fromUnicode(text, page.codePage).contains(kEnd);
}

bool Holds(char32_t c, Code code) { return width(c, code, radioPage()) > 0; }

std::optional<QString> FirstUnheld(QStringView text, Code code) { return firstUnheld(text, code, radioPage()); }

qsizetype CutLength(QStringView text, Field field)
{
    if (sevenBit(text) && (field.code == Code::Text || text.size() <= field.bytes))
        return std::min<qsizetype>(text.size(), field.bytes);
    const Page& page = radioPage();
    qsizetype used = 0, i = 0;
    while (i < text.size()) {
        const qsizetype n = unitsAt(text, i);
        const int w = std::max(1, width(codeAt(text, i, n), field.code, page));
        if (used + w > field.bytes)
            break;
        used += w;
        i += n;
    }
    return i;
}

QString Cut(QStringView text, Field field) { return text.left(CutLength(text, field)).toString(); }

QString Kept(QStringView text, Field field)
{
    const QString cut = Cut(clean(text), field);
    const Page& page = radioPage();
    QString out;
    out.reserve(cut.size());
    for (qsizetype i = 0; i < cut.size();) {
        const qsizetype n = unitsAt(cut, i);
        if (width(codeAt(cut, i, n), field.code, page) > 0)
            out += QStringView(cut).mid(i, n);
        else
            out += QLatin1Char('?');
        i += n;
    }
    return clean(out);
}

bool KeptAsIs(QStringView text, Field field)
{
    const QString t = clean(text);
    if (sevenBit(t) && (field.code == Code::Text || !FirstUnheld(t, field.code)))
        return t.size() <= field.bytes;
    return Kept(t, field) == t;
}

QByteArray Bytes(QStringView text, Field field)
{
    const QStringView t = ModShowFreFun::RTrimNulView(text);
    const Page& page = radioPage();
    // Most texts the radio keeps whole: told from GBK's table or by one conversion and its way
    // back, not a look a character; such a text is converted once.
    if (field.code == Code::Text && t.size() <= field.bytes) {
        if (sevenBit(t))
            return t.toLatin1();
        if (page.gbk()) {
            qsizetype used = 0;
            for (qsizetype i = 0; i < t.size() && used <= field.bytes;) {
                const qsizetype n = unitsAt(t, i);
                const int w = width(codeAt(t, i, n), Code::Text, page);
                used = w == 0 ? field.bytes + 1 : used + w;
                i += n;
            }
            if (used <= field.bytes)
                return platform::cp::fromUnicode(t, page.codePage);
        } else {
            int unmappable = 0;
            const QByteArray b = platform::cp::fromUnicode(t, page.codePage, &unmappable);
            if (unmappable == 0 && b.size() <= field.bytes && !b.contains(kEnd) && platform::cp::toUnicode(b, page.codePage) == t)
                return b;
        }
    }
    const QString kept = Kept(t, field);
    if (sevenBit(kept))
        return kept.toLatin1();
    return platform::cp::fromUnicode(kept, page.codePage);
}

QByteArray OneByteCodes(QStringView text)
{
    const Page& page = radioPage();
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = unitsAt(text, i);
        const char32_t c = codeAt(text, i, n);
        kept += c == 0 || width(c, Code::OneByte, page) > 0 ? text.mid(i, n) : QStringView(u"?");
        i += n;
    }
    return sevenBit(kept) ? kept.toLatin1() : platform::cp::fromUnicode(kept, page.codePage);
}

QString FromBytes(QByteArrayView bytes)
{
    return ModShowFreFun::FromCodePageBytes(bytes.toByteArray(), CodePage());
}

std::optional<QString> FirstUnkeptInFile(QStringView text, Field field)
{
    if (sevenBit(text) && std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() == 0x7F; }))
        return std::nullopt;
    const bool gbk = ModShowFreFun::GbkCodeplug();
    if (field.file == InFile::Packed && !gbk) {
        // Packed in 7 bits a character: code 127 and above becomes "?".
        for (qsizetype i = 0; i < text.size(); i += unitsAt(text, i))
            if (text[i].unicode() >= 0x7F)
                return text.mid(i, unitsAt(text, i)).toString();
        return std::nullopt;
    }
    // A contact's texts of a "GBK" file are GBK bytes, every other text in the file's code page.
    return firstUnheld(text, Code::Text, pageOf(field.file == InFile::Packed ? platform::cp::Gbk : ModShowFreFun::TextCodePage()));
}

QString CodePageText() { return codePageText(CodePage(), !ModShowFreFun::GbkCodeplug()); }

QString FileCodePageText() { return codePageText(ModShowFreFun::TextCodePage(), !ModShowFreFun::GbkCodeplug()); }

QString UnheldText(QStringView text, QStringView character, Code code)
{
    const Page& page = radioPage();
    bool inPage = false;
    const char32_t c = character.isEmpty() ? 0 : codeAt(character, 0, unitsAt(character, 0));
    width(c, code, page, &inPage);
    const bool end = inPage && platform::cp::fromUnicode(character, page.codePage).contains(kEnd);
    const long long id = end ? 99637 : code == Code::Text ? 99631 : page.doubleByte() ? 99630 : 99634;
    return ModFunLang::GetLangText(id).arg(ModFunLang::QuotedPart(text.toString()), ModFunLang::QuotedPart(character.toString()),
                                           CodePageText());
}

QString UnkeptInFileText(QStringView text, QStringView character, Field field)
{
    const QString t = ModFunLang::QuotedPart(text.toString()), c = ModFunLang::QuotedPart(character.toString());
    const bool gbk = ModShowFreFun::GbkCodeplug();
    if (field.file == InFile::Packed && !gbk)
        return ModFunLang::GetLangText(99635).arg(t, c);
    return ModFunLang::GetLangText(99636).arg(t, c, codePageText(ModShowFreFun::TextCodePage(), !gbk));
}

} // namespace RadioTextForm
