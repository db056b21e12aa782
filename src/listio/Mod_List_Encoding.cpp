// Deciding the encoding of a list file in one pass over its bytes.
//
// The rule: a file is read silently in one encoding only where the other reading is impossible,
// where the readings agree, or where what the readings yield tells them apart beyond doubt.
// Bytes that are not UTF-8 beside UTF-8 mean that the file is not one encoding throughout: then
// each of its UTF-8 cells must tell by itself that it is in the code page, or the user is asked;
// only a header whose titles were saved in a double-byte code page makes the cells neither
// reading tells apart the code page's, never one that looks pasted as UTF-8.
#include "listio/Mod_List_Encoding.h"

#include "core/ModShowFreFun.h"
#include "listio/Mod_list_LineStr.h"
#include "platform/CodePage.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace Mod_List_Encoding {

namespace {

// The length of the UTF-8 sequence that starts at p[i] (a byte above 127) and ends before n; 0
// when none does there. Overlong forms, surrogates and values beyond U+10FFFF are no UTF-8.
inline int utf8Sequence(const uchar* p, qsizetype i, qsizetype n)
{
    const uchar b = p[i];
    int need = 0;
    uchar lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        need = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        need = 2;
        lo = b == 0xE0 ? 0xA0 : 0x80;
        hi = b == 0xED ? 0x9F : 0xBF;
    } else if (b >= 0xF0 && b <= 0xF4) {
        need = 3;
        lo = b == 0xF0 ? 0x90 : 0x80;
        hi = b == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (n - i <= need || p[i + 1] < lo || p[i + 1] > hi)
        return 0;
    for (int k = 2; k <= need; ++k)
        if ((p[i + k] & 0xC0) != 0x80)
            return 0;
    return need + 1;
}

// The first byte from i on that lies above 127 or ends a line (n when none does), taking plain
// ASCII eight bytes at a time: most of a list file is.
inline qsizetype nextNotPlain(const uchar* p, qsizetype i, qsizetype n)
{
    constexpr uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        const uint64_t lf = w ^ (ones * '\n'), cr = w ^ (ones * '\r');
        // A byte above 127, or one equal to LF or CR (a zero byte in lf or cr).
        if ((w | ((lf - ones) & ~lf) | ((cr - ones) & ~cr)) & highs)
            break;
    }
    for (; i < n; ++i)
        if (p[i] >= 0x80 || p[i] == '\n' || p[i] == '\r')
            return i;
    return n;
}

// Bytes that end a stretch of the Mixed reading. None of them is part of a character of several
// bytes in UTF-8 or in a double-byte code page (whose second bytes start at 0x40).
inline bool endsStretch(uchar b) { return b == ',' || b == '\n' || b == '\r' || b == '<'; }

// The character of each byte of a one-byte code page (U+FFFD for a byte it does not define).
const std::array<char16_t, 256>& byteChars(int codePage)
{
    static QHash<int, std::array<char16_t, 256>> known;
    auto it = known.find(codePage);
    if (it == known.end()) {
        std::array<char16_t, 256> chars{};
        for (int b = 0; b < 256; ++b) {
            const QString s = ModShowFreFun::FromCodePageBytes(QByteArray(1, static_cast<char>(b)), codePage);
            chars[static_cast<size_t>(b)] = s.size() == 1 ? s[0].unicode() : u'\uFFFD';
        }
        it = known.insert(codePage, chars);
    }
    return *it;
}

// The characters of a double-byte code page, pair by pair as its decoder reads each pair alone:
// 0 for a pair not yet looked at, 0xFFFF for one that is no one character (what holds such a
// pair, or a lone byte beyond ASCII, goes through the decoder whole). None (nullptr) for a code
// page whose bytes below 128 are not ASCII one by one. The decoders keep no state between
// characters, so that a text of such pairs and ASCII reads as its pieces do, without a call of
// the decoder a cell. By the first byte of a pair, made as a pair of that byte is first looked at.
using PairChars = std::array<std::unique_ptr<std::array<char16_t, 256>>, 128>;
PairChars* pairChars(int codePage)
{
    static std::map<int, std::unique_ptr<PairChars>> known;
    auto it = known.find(codePage);
    if (it == known.end()) {
        QByteArray ascii(128, Qt::Uninitialized);
        for (int b = 0; b < 128; ++b)
            ascii[b] = static_cast<char>(b);
        std::unique_ptr<PairChars> table;
        if (platform::cp::toUnicode(ascii, codePage) == QString::fromLatin1(ascii))
            table = std::make_unique<PairChars>();
        it = known.emplace(codePage, std::move(table)).first;
    }
    return it->second.get();
}

// Bytes in a double-byte code page through its pairs into out; false (out undefined) where a
// byte beyond ASCII is no pair of one character.
bool pairText(QByteArrayView bytes, int codePage, PairChars& pairs, QString& out)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype n = bytes.size();
    out.resize(n);
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
    char16_t* o = begin;
    for (qsizetype i = 0; i < n;) {
        if (p[i] < 0x80) {
            *o++ = p[i++];
            continue;
        }
        if (i + 1 >= n)
            return false;
        std::unique_ptr<std::array<char16_t, 256>>& firsts = pairs[p[i] - 0x80];
        if (!firsts)
            firsts = std::make_unique<std::array<char16_t, 256>>();
        char16_t& c = (*firsts)[p[i + 1]];
        if (c == 0) {
            const QString one = platform::cp::toUnicode(QByteArray(bytes.data() + i, 2), codePage);
            c = one.size() == 1 && one[0] != QChar(0xFFFD) && one[0] != QChar(0) ? one[0].unicode() : char16_t(0xFFFF);
        }
        if (c == 0xFFFF)
            return false;
        *o++ = c;
        i += 2;
    }
    out.truncate(o - begin);
    return true;
}

// Bytes in the code page into out: through the byte table for a one-byte code page, through the
// pairs for a double-byte one where they serve.
void codePageTextInto(QByteArrayView bytes, int codePage, const std::array<char16_t, 256>* table, QString& out)
{
    if (!table && isDoubleByte(codePage)) {
        if (PairChars* pairs = pairChars(codePage); pairs && pairText(bytes, codePage, *pairs, out))
            return;
        out = ModShowFreFun::FromCodePageBytes(bytes.toByteArray(), codePage);
        return;
    }
    const auto& chars = table ? *table : byteChars(codePage);
    out.resize(bytes.size());
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        o[i] = chars[static_cast<uchar>(bytes[i])];
}

QString codePageText(QByteArrayView bytes, int codePage, const std::array<char16_t, 256>* table)
{
    QString out;
    codePageTextInto(bytes, codePage, table, out);
    return out;
}

// The bytes of one cell as the cell's text holds them: the quotes around it dropped, a doubled
// one inside kept once, as Mod_list_LineStr::SplitCsvLine reads a cell.
QByteArrayView unquotedCell(QByteArrayView raw, int quotes, QByteArray& buffer)
{
    if (quotes == 0)
        return raw;
    if (quotes == 2 && raw.size() >= 2 && raw.front() == '"' && raw.back() == '"')
        return raw.sliced(1, raw.size() - 2);
    buffer.clear();
    int seen = 0;
    for (const char c : raw) {
        if (c != '"')
            buffer += c;
        else if (++seen % 2 == 1 && seen > 1)
            buffer += '"';
    }
    return buffer;
}

// ---- What a reading yields ----

// The scripts whose letters a one-byte code page holds above ASCII (Latin for Windows-1252).
const QSet<int>& ownScripts(int codePage)
{
    static QHash<int, QSet<int>> known;
    auto it = known.find(codePage);
    if (it == known.end()) {
        QSet<int> scripts;
        for (int b = 0x80; b <= 0xFF; ++b)
            for (const char32_t c : ModShowFreFun::FromCodePageBytes(QByteArray(1, static_cast<char>(b)), codePage).toUcs4())
                if (QChar::isLetter(c) && QChar::script(c) > QChar::Script_Common)
                    scripts.insert(QChar::script(c));
        it = known.insert(codePage, scripts);
    }
    return *it;
}

// Scripts written side by side in one word: the Chinese and Japanese ones.
int scriptGroup(char32_t c)
{
    const QChar::Script s = QChar::script(c);
    switch (s) {
    case QChar::Script_Hiragana: case QChar::Script_Katakana: case QChar::Script_Bopomofo: return QChar::Script_Han;
    default: return s;
    }
}

// Calls f with each character of text (surrogate pairs joined).
template <class F>
void eachChar(QStringView text, F&& f)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        f(c);
    }
}

// ---- How names are written ----

// Letters beyond Latin Extended-A that are no letter with a diacritic yet are written in living
// languages (ə, ɛ, ɔ of Azerbaijani and African names, the Croatian digraphs, the Hawaiian ʻokina).
bool livingLatin(char32_t c)
{
    switch (c) {
    case 0x0181: case 0x0186: case 0x0189: case 0x018A: case 0x018E: case 0x018F: case 0x0190: case 0x0192:
    case 0x0194: case 0x0198: case 0x0199: case 0x019D: case 0x01B2: case 0x01B3: case 0x01B4: case 0x01B7:
    case 0x01C4: case 0x01C5: case 0x01C6: case 0x01C7: case 0x01C8: case 0x01C9: case 0x01CA: case 0x01CB:
    case 0x01CC: case 0x01DD: case 0x0251: case 0x0253: case 0x0254: case 0x0256: case 0x0257: case 0x0259:
    case 0x025B: case 0x0261: case 0x0263: case 0x0272: case 0x028B: case 0x0292: case 0x02BB: case 0x02BC:
        return true;
    default: return false;
    }
}

// Characters no name is written in: phonetic letters and spacing modifiers, Latin letters of no
// living orthography, archaic Greek and Cyrillic, Greek symbols and Coptic, and what is no
// character of text at all (controls, private use, unassigned).
bool rareChar(char32_t c)
{
    if (c >= 0x0180 && c <= 0x024F)
        return QChar::decompositionTag(c) != QChar::Canonical && !livingLatin(c);
    if (c >= 0x0250 && c <= 0x02FF)
        return !livingLatin(c);
    if ((c >= 0x0370 && c <= 0x0385) || (c >= 0x03CF && c <= 0x03FF) || (c >= 0x0460 && c <= 0x0489))
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control: case QChar::Other_Format: case QChar::Other_PrivateUse: case QChar::Other_NotAssigned:
    case QChar::Other_Surrogate:
        return true;
    default: return false;
    }
}

// Marks written on Latin, Greek and Cyrillic letters, where a letter and its marks are one
// precomposed letter wherever Unicode has one.
bool diacritic(char32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF)
        || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// Punctuation beyond ASCII that names hold (the middle dot of transcribed names, typographic
// apostrophe and dashes, CJK punctuation and full-width forms).
bool namePunctuation(char32_t c)
{
    return c == 0x00A0 || c == 0x00B7 || (c >= 0x2010 && c <= 0x2019) || (c >= 0x3000 && c <= 0x303F)
        || (c >= 0xFF01 && c <= 0xFF5E);
}

// The words of two readings of a cell in which they differ: what lies before and after them is
// the same both ways.
std::pair<QStringView, QStringView> differingWords(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype p = 0, q = 0;
    while (p < n && a[p] == b[p])
        ++p;
    while (q < n - p && a[a.size() - 1 - q] == b[b.size() - 1 - q])
        ++q;
    auto inWord = [](QChar c) { return c.isLetterOrNumber() || c.isMark() || c.isSurrogate(); };
    while (p > 0 && inWord(a[p - 1]))
        --p;
    while (q > 0 && inWord(a[a.size() - q]))
        --q;
    return {a.sliced(p, a.size() - p - q), b.sliced(p, b.size() - p - q)};
}

enum class Lean { None, CodePage, Utf8 };

// Whether the code page holds a character, and whether it is among the characters texts in it
// are written in: the letters of its own script (for GBK the Chinese characters and punctuation of
// GB2312), not those it holds beside them (Greek and Cyrillic in GBK, symbols).
class Facts
{
public:
    enum : uint8_t { Storable = 1, Own = 2, Known = 4 };
    // What is known of a code page is kept for every file read in it.
    explicit Facts(int codePage) : codePage_(codePage), table_(tableOf(codePage)) {}

    uint8_t operator()(char32_t c)
    {
        uint8_t* block = c < 0x10000 ? table_.block(c) : nullptr;
        if (block && (block[c & 0xFF] & Known))
            return block[c & 0xFF];
        if (const auto it = table_.more.constFind(c); it != table_.more.cend())
            return *it;
        const QString s = QString::fromUcs4(&c, 1);
        int unmappable = 0;
        const QByteArray b = ModShowFreFun::ToCodePageBytes(QStringView(s), codePage_, &unmappable);
        uint8_t f = Known;
        if (unmappable == 0 && ModShowFreFun::FromCodePageBytes(b, codePage_) == s) {
            f |= Storable;
            const QChar::Script script = QChar::script(c);
            const bool cjkMarks = (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF5E);
            bool own = false;
            switch (codePage_) {
            case 936: {
                const auto lead = b.size() == 2 ? static_cast<unsigned char>(b[0]) : 0;
                const auto trail = b.size() == 2 ? static_cast<unsigned char>(b[1]) : 0;
                own = lead >= 0xA1 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE
                    && (script == QChar::Script_Han || cjkMarks);
                break;
            }
            case 932: case 949: case 950:
                own = scriptGroup(c) == QChar::Script_Han || script == QChar::Script_Hangul || cjkMarks;
                break;
            default: own = QChar::isLetter(c) && ownScripts(codePage_).contains(script); break;
            }
            if (own)
                f |= Own;
        }
        if (block)
            block[c & 0xFF] = f;
        else
            table_.more.insert(c, f);
        return f;
    }

private:
    // Of the characters of the BMP, by blocks of 256 made as a character of theirs is first looked
    // at (a file looks at a few of them).
    struct Table
    {
        std::array<std::unique_ptr<std::array<uint8_t, 256>>, 256> bmp;
        QHash<char32_t, uint8_t> more;
        uint8_t* block(char32_t c)
        {
            std::unique_ptr<std::array<uint8_t, 256>>& b = bmp[c >> 8];
            if (!b)
                b = std::make_unique<std::array<uint8_t, 256>>();
            return b->data();
        }
    };
    static Table& tableOf(int codePage)
    {
        static std::map<int, Table> all;
        return all[codePage];
    }
    int codePage_;
    Table& table_;
};

// What the readings of a cell or of a whole file yield (Weights::weigh).
struct Side
{
    long oddities = 0;
    bool allOwn = true;       // every character beyond ASCII one of the code page's own
    bool unstorable = false;  // a character the code page cannot store
    // Of a double-byte code page's cells: the reading is no way a name is written (a mark on
    // a letter that has no such precomposed letter, a word of Greek and Latin, a phonetic
    // letter, rare Chinese characters beside Latin, private use); it holds a symbol beyond
    // ASCII; a word of it switches script.
    bool implausible = false, symbols = false, switches = false;
    void add(const Side& o)
    {
        oddities += o.oddities;
        allOwn = allOwn && o.allOwn;
        unstorable = unstorable || o.unstorable;
        implausible = implausible || o.implausible;
        symbols = symbols || o.symbols;
        switches = switches || o.switches;
    }
};

// What the cells on which the readings differ yield each way. In a code page of one byte per
// character a valid UTF-8 sequence of several bytes is almost never what a text in it holds:
// there a cell's UTF-8 reading is its own unless the codeplug cannot store it. A double-byte
// code page's text often is valid UTF-8 too: there what each reading yields decides.
class Weights
{
public:
    Weights(int codePage, bool singleByte) : facts_(codePage), singleByte_(singleByte) {}

    bool differ() const { return first_.line > 0; }
    const Shown& first() const { return first_; }
    // The cell a question shows: the first that nothing tells for the code page (in doubt, looking
    // pasted as UTF-8, or telling for UTF-8), else the first on which the readings differ.
    const Shown& shown() const { return doubtful_.line > 0 ? doubtful_ : first_; }

    // The header's cells both ways: titles of the interface language tell for the cells whose
    // readings differ. Titles: where both readings agree on a cell.
    void header(long line, const QStringList& cp, const QStringList& utf8, Signs& signs)
    {
        titles_ = cp;
        for (qsizetype c = 0; c < cp.size(); ++c) {
            if (c < utf8.size() && cp[c] == utf8[c]) {
                // A title beyond ASCII both readings read in the code page (its bytes are no
                // UTF-8): the header was saved in the code page.
                if (!singleByte_ && std::any_of(cp[c].cbegin(), cp[c].cend(), [](QChar ch) { return ch.unicode() >= 0x80; })
                    && signs.title(cp[c]))
                    ++cpSameTitles_;
                continue;
            }
            titles_[c].clear();
            if (c >= utf8.size())
                continue;
            const bool a = signs.title(cp[c]), b = signs.title(utf8[c]);
            cpTitles_ += a ? 1 : 0;
            utf8Titles_ += b ? 1 : 0;
            cell(line, static_cast<int>(c), cp[c], utf8[c], a == b ? Lean::None : a ? Lean::CodePage : Lean::Utf8);
        }
    }
    bool utf8Titles() const { return utf8Titles_ > cpTitles_; }
    // The header's titles of the interface language beyond ASCII are in the code page, none in
    // UTF-8: whatever saved the file saved it in the code page (a spreadsheet saves a whole file
    // in one encoding). Of a double-byte code page, whose titles are Chinese characters.
    bool codePageHeader() const { return !singleByte_ && cpTitles_ + cpSameTitles_ > 0 && utf8Titles_ == 0; }

    // A cell that differs (0-based, its line's cell), and what the export writes there for the
    // record the row fills, when the codeplug holds that record. names: the signs to ask, where
    // nothing else tells, whether a reading is a name the codeplug holds (a name swapped with
    // another row's, given to another row, a member's).
    void cell(long line, int cell, QStringView cp, QStringView utf8, const QString* held, Signs* names = nullptr)
    {
        Lean certain = Lean::None;
        if (held) {
            const QStringView h = ModShowFreFun::TrimNulView(*held);
            const bool a = cp == h, b = utf8 == h;
            cpExported_ += a ? 1 : 0;
            utf8Exported_ += b ? 1 : 0;
            certain = a == b ? Lean::None : a ? Lean::CodePage : Lean::Utf8;
        }
        if (certain == Lean::None && names) {
            const bool a = names->named(cell, cp.toString()), b = names->named(cell, utf8.toString());
            cpNamed_ += a && !b ? 1 : 0;
            utf8Named_ += b && !a ? 1 : 0;
            certain = a == b ? Lean::None : a ? Lean::CodePage : Lean::Utf8;
        }
        this->cell(line, cell, cp, utf8, certain);
    }

    // A cell whose readings differ in a one-byte code page, once the first difference is known:
    // only whether the code page stores the characters of its UTF-8 stretches (none: the cell
    // reads the same both ways).
    // valid: the bytes are UTF-8 throughout. False, counting nothing, for a UTF-8 reading the
    // code page cannot store: what else tells is to be looked at then.
    bool utf8Characters(QByteArrayView bytes, bool valid)
    {
        const auto* p = reinterpret_cast<const uchar*>(bytes.data());
        const qsizetype n = bytes.size();
        bool unstorable = false, any = false;
        for (qsizetype i = 0; valid && i < n && !unstorable;) {
            const uchar b = p[i];
            if (b < 0x80) {
                ++i;
                continue;
            }
            const int len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
            char32_t c = b & (0xFF >> (len + 1));
            for (int k = 1; k < len; ++k)
                c = (c << 6) | (p[i + k] & 0x3F);
            unstorable = !(facts_(c) & Facts::Storable);
            any = true;
            i += len;
        }
        for (qsizetype s = 0; !valid && s < n && !unstorable;) {
            qsizetype e = s;
            bool valid = true;
            while (e < n && !endsStretch(p[e])) {
                const int len = p[e] < 0x80 ? 1 : utf8Sequence(p, e, n);
                valid = valid && len > 0;
                e += std::max(len, 1);
            }
            for (qsizetype i = s; valid && i < e && !unstorable;) {
                if (p[i] < 0x80) {
                    ++i;
                    continue;
                }
                const int len = utf8Sequence(p, i, n);
                char32_t c = p[i] & (0xFF >> (len + 1));
                for (int k = 1; k < len; ++k)
                    c = (c << 6) | (p[i + k] & 0x3F);
                unstorable = !(facts_(c) & Facts::Storable);
                any = true;
                i += len;
            }
            s = e + 1;
        }
        if (unstorable)
            return false;
        if (any)
            count(Lean::None, Lean::Utf8);
        return true;
    }

    // A file name of a list index file, and whether each reading names a file beside it.
    void name(long line, const QString& cp, const QString& utf8, bool cpFound, bool utf8Found)
    {
        cpFound_ += cpFound ? 1 : 0;
        utf8Found_ += utf8Found ? 1 : 0;
        cell(line, -1, cp, utf8, cpFound == utf8Found ? Lean::None : cpFound ? Lean::CodePage : Lean::Utf8);
    }

    // Every cell that differs says the code page: by a certain sign, or beyond doubt by what its
    // readings yield.
    // A cell in doubt is the code page's where the header was saved in the code page; one that
    // looks pasted as UTF-8 never.
    bool allCodePage() const
    {
        return differ() && certainUtf8_ == 0 && leanUtf8_ == 0 && pasted_ == 0 && (doubt_ == 0 || codePageHeader());
    }

    // The file's reading by the signs that tell for certain, then by what the readings yield
    // over all cells; None where the text does not tell, or where a cell says otherwise.
    Lean verdict() const
    {
        auto by = [](long cp, long utf8) { return cp > 0 && utf8 == 0 ? Lean::CodePage : utf8 > 0 && cp == 0 ? Lean::Utf8 : Lean::None; };
        Lean v = cpTitles_ != utf8Titles_ ? (cpTitles_ > utf8Titles_ ? Lean::CodePage : Lean::Utf8) : Lean::None;
        if (v == Lean::None)
            v = by(cpFound_, utf8Found_);
        // Cells that say what the export writes now for the record of their row.
        if (v == Lean::None)
            v = by(cpExported_, utf8Exported_);
        // Cells that are names the codeplug holds.
        if (v == Lean::None)
            v = by(cpNamed_, utf8Named_);
        // By the looks of the readings alone, a cell that looks pasted as UTF-8 is not read in
        // the code page.
        if (v == Lean::None) {
            v = lean(cp_, utf8_);
            if (v == Lean::CodePage && pasted_ > 0)
                return Lean::None;
        }
        // A cell that says the other reading beyond doubt: a file of two encodings.
        if (v == Lean::CodePage && (certainUtf8_ > 0 || leanUtf8_ > 0))
            return Lean::None;
        if (v == Lean::Utf8 && (certainCp_ > 0 || leanCp_ > 0))
            return Lean::None;
        return v;
    }

private:
    // What the readings of one cell or of the whole file yield.
    Lean lean(const Side& cp, const Side& utf8) const
    {
        // A UTF-8 reading the codeplug cannot store is never picked by its looks: it would only
        // refuse the file, while the question lets the code page be chosen.
        auto asUtf8 = [&utf8] { return utf8.unstorable ? Lean::None : Lean::Utf8; };
        if (singleByte_)
            return asUtf8();
        // A UTF-8 reading no name is written so, where the code page gives its own characters:
        // the code page beyond doubt ("jBo5AG台" is no "G" with an ogonek, "伪W9uHCdP" no Greek
        // alpha before Latin letters).
        if (utf8.implausible && cp.allOwn)
            return Lean::CodePage;
        // Double-byte list files are written in the code page: UTF-8 needs the stronger sign
        // ("José Müller" has three places where its GBK reading switches script; "a猫b" in GBK,
        // "aèb", two).
        const long margin = cp.oddities - utf8.oddities;
        if (margin >= 3 || margin <= -2)
            return margin > 0 ? asUtf8() : Lean::CodePage;
        // Letters the code page cannot store, where the code page gives its own, and reads no
        // worse.
        if (utf8.unstorable && cp.allOwn && margin <= 0)
            return Lean::CodePage;
        const Lean byOddities = margin > 0 ? Lean::Utf8 : margin < 0 ? Lean::CodePage : Lean::None;
        const Lean byLetters = cp.allOwn && !utf8.allOwn ? Lean::CodePage
            : utf8.allOwn && !cp.allOwn                  ? Lean::Utf8
                                                         : Lean::None;
        const Lean v = byOddities == Lean::None || byOddities == byLetters ? byLetters
            : byLetters == Lean::None                                     ? byOddities
                                                                          : Lean::None;
        return v == Lean::Utf8 ? asUtf8() : v;
    }

    void cell(long line, int cell, QStringView cp, QStringView utf8, Lean certain)
    {
        auto here = [&] { return Shown{line, cell, cell >= 0 ? titles_.value(cell) : QString(), cp.toString(), utf8.toString()}; };
        if (before(line, cell, first_))
            first_ = here();
        // In a double-byte code page the words in which the readings differ are weighed: what
        // lies beside them reads alike (a stretch not UTF-8 in a cell of both), and tells nothing.
        const auto [cpWords, utf8Words] = singleByte_ ? std::pair<QStringView, QStringView>(cp, utf8) : differingWords(cp, utf8);
        const auto [a, b] = weighed(cell, cpWords, utf8Words);
        cp_.add(a);
        utf8_.add(b);
        // A UTF-8 reading that is a word as names are written, where the code page's switches
        // script in mid-word or holds what is not its own ("José" against "Jos茅", "王芳" against
        // "鐜嬭姵"): a name pasted as UTF-8, whatever else the file says; never the code page by
        // its looks.
        const bool pasted = !singleByte_ && !b.implausible && !b.symbols && (a.switches || !a.allOwn);
        const Lean byLooks = lean(a, b);
        const Lean l = pasted && byLooks == Lean::CodePage ? Lean::None : byLooks;
        count(certain, l, pasted);
        const bool doubtful = certain == Lean::Utf8 || (certain == Lean::None && l != Lean::CodePage);
        if (doubtful && before(line, cell, doubtful_))
            doubtful_ = here();
    }

    // What the words of both readings yield: weighed once per pair of words in a double-byte
    // code page (a file's names repeat their words: "Müller", "Zürich"), up to kWeighedWords
    // pairs; the last pair of each of the first cells of a row looked at first (a column repeats
    // its words row after row).
    std::pair<Side, Side> weighed(int cell, QStringView cpWords, QStringView utf8Words)
    {
        std::pair<Side, Side> sides;
        if (singleByte_) {
            weigh(cpWords, sides.first, false, false);
            weigh(utf8Words, sides.second, true, true);
            return sides;
        }
        Last* last = cell >= 0 && cell < kLastCells ? &last_[static_cast<size_t>(cell)] : nullptr;
        if (last && last->set && last->cpSize == cpWords.size() && QStringView(last->words).first(last->cpSize) == cpWords
            && QStringView(last->words).sliced(last->cpSize) == utf8Words)
            return last->sides;
        // The first words' length first, so that no two pairs join the same.
        key_.resize(0);
        key_.append(QChar(char16_t(cpWords.size() & 0xFFFF))).append(QChar(char16_t(cpWords.size() >> 16)));
        key_.append(cpWords).append(utf8Words);
        if (const auto it = weighedIndex_.constFind(QStringView(key_)); it != weighedIndex_.cend()) {
            sides = weighed_[static_cast<size_t>(*it)].second;
        } else {
            weigh(cpWords, sides.first, true, false);
            weigh(utf8Words, sides.second, true, true);
            if (weighed_.size() < kWeighedWords) {
                weighed_.emplace_back(key_, sides);
                weighedIndex_.insert(QStringView(weighed_.back().first), static_cast<int>(weighed_.size() - 1));
            }
        }
        if (last) {
            last->set = true;
            last->cpSize = cpWords.size();
            last->words.resize(0);
            last->words.append(cpWords).append(utf8Words);
            last->sides = sides;
        }
        return sides;
    }

    static bool before(long line, int cell, const Shown& s)
    {
        return s.line == 0 || line < s.line || (line == s.line && cell < s.cell);
    }

    void count(Lean certain, Lean lean, bool pasted = false)
    {
        if (certain != Lean::None) {
            ++(certain == Lean::CodePage ? certainCp_ : certainUtf8_);
            return;
        }
        if (pasted)
            ++pasted_;
        if (lean != Lean::None)
            ++(lean == Lean::CodePage ? leanCp_ : leanUtf8_);
        else if (!pasted)
            ++doubt_;
    }

    // What a reading yields. In a one-byte code page only whether the code page stores the UTF-8
    // reading tells; in a double-byte one the reading is looked at as names are written: letters
    // of two scripts side by side or a capital after a small letter (oddities), and a UTF-8
    // reading that is no way of writing a name (implausible).
    void weigh(QStringView text, Side& side, bool full, bool asUtf8)
    {
        if (!full)
            return;
        if (singleByte_) {
            eachChar(text, [&](char32_t c) {
                if (c < 0x80)
                    return;
                const uint8_t f = facts_(c);
                side.allOwn = side.allOwn && (f & Facts::Own);
                side.unstorable = side.unstorable || !(f & Facts::Storable);
            });
            return;
        }
        // The character before (for oddities), and the word's last letter with its script (0:
        // none yet; a word is letters, marks and digits).
        char32_t prev = 0, wordChar = 0;
        bool prevLetter = false;
        int wordScript = 0;
        // The letter marks stand on (0: none that takes them), with its marks once one comes.
        char32_t base = 0;
        QString cluster;
        eachChar(text, [&](char32_t c) {
            if (c >= 0x80) {
                const uint8_t f = facts_(c);
                side.allOwn = side.allOwn && (f & Facts::Own);
                side.unstorable = side.unstorable || !(f & Facts::Storable);
                if (asUtf8 && rareChar(c))
                    side.implausible = true;
            }
            const bool letter = c < 0x80 ? (c | 0x20) >= 'a' && (c | 0x20) <= 'z' : QChar::isLetter(c);
            if (letter) {
                const int script = c < 0x80 ? int(QChar::Script_Latin) : scriptGroup(c);
                if (prevLetter) {
                    const int a = c < 0x80 && prev < 0x80 ? int(QChar::Script_Latin) : scriptGroup(prev);
                    if (a > QChar::Script_Common && script > QChar::Script_Common && a != script)
                        ++side.oddities;
                    else if (a == script && (prev < 0x80 ? prev >= 'a' && prev <= 'z' : QChar::isLower(prev))
                             && (c < 0x80 ? c >= 'A' && c <= 'Z' : QChar::isUpper(c)))
                        ++side.oddities;
                }
                if (script > QChar::Script_Common) {
                    if (wordScript != 0 && script != wordScript) {
                        side.switches = true;
                        if (asUtf8 && !joined(wordScript, wordChar, script, c))
                            side.implausible = true;
                    }
                    wordScript = script;
                    wordChar = c;
                }
                base = script == QChar::Script_Latin || script == QChar::Script_Greek || script == QChar::Script_Cyrillic ? c : 0;
                if (!cluster.isEmpty())
                    cluster.clear();
                prev = c;
                prevLetter = true;
                return;
            }
            prev = c;
            prevLetter = false;
            if (c >= 0x80 && QChar::isMark(c)) {
                // A mark on a letter with no such precomposed letter, or on no letter.
                if (asUtf8 && diacritic(c)) {
                    if (base == 0) {
                        side.implausible = true;
                    } else {
                        if (cluster.isEmpty())
                            cluster = QString::fromUcs4(&base, 1);
                        cluster += QString::fromUcs4(&c, 1);
                        if (cluster.normalized(QString::NormalizationForm_C).size() != 1)
                            side.implausible = true;
                    }
                }
                return;
            }
            base = 0;
            if (c >= 0x80 && !QChar::isNumber(c) && !namePunctuation(c))
                side.symbols = true;
            if (!(c < 0x80 ? c >= '0' && c <= '9' : QChar::isNumber(c)))
                wordScript = 0;
        });
    }

    // Whether letters of two scripts stand side by side in a name: Latin beside Chinese
    // characters of the code page's own ("BG7张伟"), Chinese beside Korean.
    bool joined(int a, char32_t ca, int b, char32_t cb)
    {
        auto own = [this](int s, char32_t c) { return s == QChar::Script_Han && (facts_(c) & Facts::Own); };
        if ((a == QChar::Script_Latin && own(b, cb)) || (b == QChar::Script_Latin && own(a, ca)))
            return true;
        return (a == QChar::Script_Han && b == QChar::Script_Hangul) || (a == QChar::Script_Hangul && b == QChar::Script_Han);
    }

    Facts facts_;
    bool singleByte_;
    QStringList titles_;
    long cpTitles_ = 0, utf8Titles_ = 0, cpSameTitles_ = 0, cpFound_ = 0, utf8Found_ = 0, cpExported_ = 0, utf8Exported_ = 0;
    long cpNamed_ = 0, utf8Named_ = 0;
    // Cells by what tells: a certain sign each way, what their readings yield each way, nothing;
    // and those (of the last two) that look pasted as UTF-8.
    long certainCp_ = 0, certainUtf8_ = 0, leanCp_ = 0, leanUtf8_ = 0, doubt_ = 0, pasted_ = 0;
    Side cp_, utf8_;
    Shown first_, doubtful_;
    // The pairs of words weighed, by both joined (their texts held where they do not move).
    static constexpr size_t kWeighedWords = 4096;
    std::deque<std::pair<QString, std::pair<Side, Side>>> weighed_;
    QHash<QStringView, int> weighedIndex_;
    QString key_;
    struct Last
    {
        bool set = false;
        qsizetype cpSize = 0;
        QString words;  // both, joined
        std::pair<Side, Side> sides;
    };
    static constexpr int kLastCells = 16;
    std::array<Last, kLastCells> last_;
};

} // namespace

qsizetype firstNonUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const int len = utf8Sequence(p, i, n);
        if (len == 0)
            return i;
        i += len;
    }
    return -1;
}

bool isDoubleByte(int codePage)
{
    switch (codePage) {
    case 932: case 936: case 949: case 950: case 1361: case 20932: case 51932: case 51949: case 54936: case 65001:
        return true;
    default: return false;
    }
}

QString codePageReading(QByteArrayView bytes, int codePage) { return codePageText(bytes, codePage, nullptr); }

QString mixedReading(QByteArrayView bytes, int codePage, bool* unreadable)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype n = bytes.size();
    QString out;
    qsizetype from = 0;  // start of the UTF-8 stretches not yet read
    qsizetype s = 0;     // start of the stretch being looked at
    bool valid = true;
    auto endStretch = [&](qsizetype e) {
        if (!valid) {
            out += QString::fromUtf8(bytes.sliced(from, s - from));
            const QString cp = codePageText(bytes.sliced(s, e - s), codePage, nullptr);
            if (unreadable && cp.contains(QChar(0xFFFD)))
                *unreadable = true;
            out += cp;
            from = e;
        }
        valid = true;
        s = e + 1;
    };
    for (qsizetype i = 0; i < n;) {
        const uchar b = p[i];
        if (b < 0x80) {
            if (endsStretch(b))
                endStretch(i);
            ++i;
            continue;
        }
        const int len = utf8Sequence(p, i, n);
        valid = valid && len > 0;
        i += std::max(len, 1);
    }
    endStretch(n);
    if (from < n)
        out += QString::fromUtf8(bytes.sliced(from));
    return out;
}

// ---- The one pass ----

class Decider::Scan
{
public:
    Scan(const Options& options, Signs& signs)
        : opt_(options), signs_(signs), singleByte_(!isDoubleByte(options.codePage)),
          chars_(singleByte_ ? &byteChars(options.codePage) : nullptr), weights_(options.codePage, singleByte_),
          headerPending_(!options.index)
    {
    }

    bool settled() const { return marked_ || utf16_; }

    void feed(QByteArrayView bytes, bool cut)
    {
        if (settled() || bytes.isEmpty())
            return;
        qsizetype i = 0;
        if (!started_) {
            started_ = true;
            if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
                utf16_ = true;
                return;
            }
            if (bytes.startsWith("\xEF\xBB\xBF")) {
                marked_ = true;
                return;
            }
        }
        p_ = reinterpret_cast<const uchar*>(bytes.data());
        bytes_ = bytes;
        const qsizetype n = bytes.size();
        while (i < n) {
            const qsizetype b = i;
            Counts c;
            // The stretch being read (a stretch ends at a comma, a line end or "<"): none yet, UTF-8
            // from validStart on, or holding a byte that is not UTF-8. Its boundaries are looked
            // for only where the kind of character changes, the line's bytes read once.
            enum { None, Valid, Stray } kind = None;
            qsizetype validStart = 0, lastEnd = 0;
            while ((i = nextNotPlain(p_, i, n)) < n) {
                const uchar x = p_[i];
                if (x < 0x80)
                    break;  // a line end
                c.high = true;
                const int len = utf8Sequence(p_, i, n);
                if (len > 0) {
                    if (kind == None || (kind == Stray && delimiterIn(lastEnd, i))) {
                        kind = Valid;
                        validStart = i;
                    }
                } else {
                    // A stretch of UTF-8 that ended before this byte reads two ways.
                    if (kind == Valid && delimiterIn(validStart, i))
                        c.utf8Stretch = true;
                    kind = Stray;
                    c.strayStretch = true;
                }
                if (chars_)
                    for (int k = 0; k < std::max(len, 1); ++k)
                        c.cpBad = c.cpBad || (*chars_)[p_[i + k]] == u'\uFFFD';
                if (len > 0) {
                    ++c.sequences;
                    i += len;
                } else {
                    ++c.errors;
                    ++i;
                }
                lastEnd = i;
            }
            // A line, or a chunk cut at a comma, ends the stretch.
            if (kind == Valid)
                c.utf8Stretch = true;
            const qsizetype e = i;
            const bool ended = i < n;
            if (ended)
                i += p_[i] == '\r' && i + 1 < n && p_[i + 1] == '\n' ? 2 : 1;
            sequences_ += c.sequences;
            errors_ += c.errors;
            if (c.errors > 0 && strayLine_ == 0)
                strayLine_ = line_;
            if (c.cpBad)
                codePageBad();
            high_ = high_ || c.high;
            if (!opt_.named)
                takeLine(b, e, line_, c, continued_);
            // A line cut between two chunks goes on in the next one.
            continued_ = !ended && cut;
            if (!continued_)
                ++line_;
        }
    }

    Decision finish()
    {
        Decision d;
        d.utf16 = utf16_;
        if (marked_) {
            d.reading = Reading::MarkedUtf8;
            d.start = 3;
            return d;
        }
        d.high = high_;
        d.codePageReads = codePageReads_;
        d.strayBytes = errors_;
        d.strayLine = strayLine_;
        d.strayCell = strayCell_;
        d.first = weights_.shown();
        d.headerLine = headerLine_;
        d.codePageHeader = cpHeader_;
        d.utf8Header = utf8Header_;
        d.utf8Titles = weights_.utf8Titles();
        if (opt_.named) {
            // As the question's answer of that name reads the file.
            d.stray = errors_ > 0;
            d.reading = *opt_.named == Reading::CodePage ? Reading::CodePage : d.utf8Side();
            return d;
        }
        // Nothing beyond ASCII, or readings that agree: cells holding bytes that are not UTF-8
        // read in the code page either way (where it does not read them, neither reading does).
        if (!high_ || !weights_.differ())
            return d;
        d.stray = errors_ > 0;
        if (!codePageReads_) {
            // Only UTF-8 reads the file; bytes that are not UTF-8 beside it are asked about.
            d.reading = d.utf8Side();
            d.ask = d.stray;
            return d;
        }
        if (d.stray) {
            // Two encodings in one file: each UTF-8 cell must tell that it is in the code page.
            d.ask = !weights_.allCodePage();
            return d;
        }
        switch (weights_.verdict()) {
        case Lean::CodePage: break;
        case Lean::Utf8: d.reading = Reading::Utf8; break;
        case Lean::None: d.ask = true; break;
        }
        return d;
    }

private:
    struct Counts
    {
        long sequences = 0, errors = 0;
        bool high = false, cpBad = false;
        bool utf8Stretch = false;  // a stretch of UTF-8 sequences and ASCII alone: it reads two ways
        bool strayStretch = false; // a stretch holding a byte that is not UTF-8: read in the code page
    };
    // A cell of a line: its bytes, its quote characters, whether a byte lies above 127, its
    // place in its row or record.
    struct Cell
    {
        qsizetype begin, end;
        int quotes;
        bool high;
        int k;
    };

    bool delimiterIn(qsizetype from, qsizetype to) const
    {
        for (qsizetype k = from; k < to; ++k)
            if (endsStretch(p_[k]))
                return true;
        return false;
    }

    void codePageBad() { codePageReads_ = false; }

    void takeLine(qsizetype b, qsizetype e, long line, const Counts& c, bool continued)
    {
        if (b == e)
            return;
        if (c.strayStretch && strayCell_.isEmpty())
            noteStray(b, e);
        // Once the code page cannot read the file only UTF-8 can: nothing more to weigh but the
        // cell a question would show.
        if (!codePageReads_ && !headerPending_) {
            if (c.utf8Stretch && !weights_.differ())
                compareLine(b, e, line, 0, c.errors > 0);
            return;
        }
        if (continued) {
            if (c.utf8Stretch)
                compareLine(b, e, line, 0, c.errors > 0);
            return;
        }
        if (headerPending_) {
            // The header: the first line that holds anything (in a download, up to its first
            // "<br/>", its records may follow on the same line).
            QByteArrayView head = bytes_.sliced(b, e - b);
            if (opt_.download && head.trimmed().isEmpty())
                return;
            qsizetype rest = e;
            if (opt_.download)
                if (const qsizetype br = head.indexOf(QByteArrayView("<br/>")); br >= 0) {
                    rest = b + br + 5;
                    head = head.first(br);
                }
            headerPending_ = false;
            header(head, line);
            if (rest < e && c.utf8Stretch)
                compareLine(rest, e, line, 0, c.errors > 0);
            return;
        }
        ++ordinal_;
        if (c.utf8Stretch)
            compareLine(b, e, line, ordinal_, c.errors > 0);
    }

    void header(QByteArrayView head, long line)
    {
        headerLine_ = line;
        headerText_[0] = codePageText(head, opt_.codePage, chars_);
        headerText_[1] = mixedReading(head, opt_.codePage);
        if (headerText_[0].contains(QChar(0xFFFD)))
            codePageBad();
        auto cells = [this](const QString& text) {
            QStringList c = Mod_list_LineStr::SplitCsvLine(text);
            if (opt_.download)
                for (QString& t : c)
                    t = t.trimmed();
            return c;
        };
        cpHeader_ = cells(headerText_[0]);
        utf8Header_ = cells(headerText_[1]);
        weights_.header(line, cpHeader_, utf8Header_, signs_);
    }

    // The cells of bytes b..e: split at commas outside quotes, and in a download at each "<br/>"
    // (which ends a record, its cells numbered anew). Those without a byte beyond ASCII only where
    // all are wanted (a row's number cell tells its record).
    void splitCells(qsizetype b, qsizetype e, bool all)
    {
        cells_.clear();
        const uchar* p = p_;
        const bool download = opt_.download;
        int quotes = 0, k = 0;
        bool high = false;
        qsizetype s = b;
        auto push = [&](qsizetype end) {
            if (high || all)
                cells_.push_back({s, end, quotes, high, k});
            s = end + 1;
            quotes = 0;
            high = false;
        };
        for (qsizetype i = b; i < e; ++i) {
            const uchar x = p[i];
            if (x >= 0x80) {
                high = true;
            } else if (x == '"') {
                ++quotes;
            } else if (x == ',' && quotes % 2 == 0) {
                push(i);
                ++k;
            } else if (x == '<' && download && e - i >= 5 && std::memcmp(p + i, "<br/>", 5) == 0) {
                push(i);
                s = i + 5;
                i += 4;
                k = 0;
            }
        }
        push(e);
    }

    QString cellText(const QString& text) const
    {
        return opt_.index || opt_.download ? text.trimmed() : ModShowFreFun::TrimNul(text);
    }
    QStringView cellView(QStringView text) const
    {
        return opt_.index || opt_.download ? text.trimmed() : ModShowFreFun::TrimNulView(text);
    }

    // UTF-8 bytes read into out as QString::fromUtf8 reads them; false where they are not UTF-8
    // throughout or hold a byte order mark (left to fromUtf8 then).
    static bool utf8Into(QByteArrayView raw, QString& out)
    {
        const auto* p = reinterpret_cast<const uchar*>(raw.data());
        const qsizetype n = raw.size();
        out.resize(n);
        char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
        char16_t* o = begin;
        for (qsizetype i = 0; i < n;) {
            const uchar b = p[i];
            if (b < 0x80) {
                *o++ = b;
                ++i;
                continue;
            }
            const int len = utf8Sequence(p, i, n);
            if (len == 0)
                return false;
            char32_t c = b & (0xFF >> (len + 1));
            for (int k = 1; k < len; ++k)
                c = (c << 6) | (p[i + k] & 0x3F);
            if (c == 0xFEFF)
                return false;
            if (c >= 0x10000) {
                *o++ = QChar::highSurrogate(c);
                *o++ = QChar::lowSurrogate(c);
            } else {
                *o++ = static_cast<char16_t>(c);
            }
            i += len;
        }
        out.truncate(o - begin);
        return true;
    }

    // The first cell of the line that holds a byte that is not UTF-8, as Mixed reads it.
    void noteStray(qsizetype b, qsizetype e)
    {
        splitCells(b, e, false);
        for (const Cell& cell : cells_) {
            if (!cell.high)
                continue;
            const QByteArrayView raw = unquotedCell(bytes_.sliced(cell.begin, cell.end - cell.begin), cell.quotes, buffer_);
            if (firstNonUtf8(raw) >= 0) {
                strayCell_ = cellText(mixedReading(raw, opt_.codePage));
                return;
            }
        }
    }

    // The cells of a line whose readings differ; ordinal: the row's place after the header (0
    // for records of a download and parts of a line cut between chunks).
    void compareLine(qsizetype b, qsizetype e, long line, long ordinal, bool lineErrors = true)
    {
        // A row's number tells its record: in a list file whose rows are numbered.
        const bool numbered = ordinal > 0 && !opt_.download && !opt_.index;
        splitCells(b, e, numbered);
        row_ = ordinal;
        rowLooked_ = false;
        for (const Cell& cell : cells_) {
            const int k = cell.k;
            if (!cell.high || k >= Mod_list_LineStr::kMaxCells)
                continue;
            const QByteArrayView raw = unquotedCell(bytes_.sliced(cell.begin, cell.end - cell.begin), cell.quotes, buffer_);
            const bool valid = !lineErrors || firstNonUtf8(raw) < 0;
            // In a one-byte code page a cell's readings differ where it holds a UTF-8 stretch;
            // once the first difference is known, only whether the code page stores the UTF-8
            // reading tells more, and what the export writes for the row's record or the names
            // the codeplug holds where it does not store it (an index file's few names are each
            // looked for).
            const bool quick = chars_ && !opt_.index && weights_.differ() && line > weights_.first().line;
            if (quick && !hasSequence(raw))
                continue;
            if (quick && !exportedFor(k) && weights_.utf8Characters(raw, valid))
                continue;
            codePageTextInto(raw, opt_.codePage, chars_, cpText_);
            if (!valid || !utf8Into(raw, utf8Text_))
                utf8Text_ = valid ? QString::fromUtf8(raw) : mixedReading(raw, opt_.codePage);
            const QStringView cp = cellView(cpText_), utf8 = cellView(utf8Text_);
            if (!chars_ && cp.contains(QChar(0xFFFD)))
                codePageBad();
            if (cp == utf8)
                continue;
            if (opt_.index)
                weights_.name(line, cp.toString(), utf8.toString(), signs_.found(cp.toString()), signs_.found(utf8.toString()));
            else
                weights_.cell(line, k, cp, utf8, exportedFor(k), namesFor());
        }
    }

    static bool hasSequence(QByteArrayView raw)
    {
        const auto* p = reinterpret_cast<const uchar*>(raw.data());
        for (qsizetype i = 0; i < raw.size(); ++i)
            if (p[i] >= 0xC2 && utf8Sequence(p, i, raw.size()) > 0)
                return true;
        return false;
    }

    // What the export writes in cell k for the record of the row being compared.
    const QString* exportedFor(int k)
    {
        if (row_ <= 0 || opt_.download || opt_.index)
            return nullptr;
        mapHeader();
        if (!rowLooked_) {
            rowLooked_ = true;
            number_.clear();
            const int slot = signs_.numberCell();
            if (slot >= 0 && static_cast<size_t>(slot) < cells_.size()) {
                const Cell& n = cells_[static_cast<size_t>(slot)];
                number_ = QString::fromLatin1(unquotedCell(bytes_.sliced(n.begin, n.end - n.begin), n.quotes, numberBuffer_));
            }
        }
        return signs_.exported(number_, row_, k);
    }

    // The header as the file will be read, told to the signs once.
    void mapHeader()
    {
        if (mapped_)
            return;
        mapped_ = true;
        const bool utf8 = weights_.utf8Titles();
        signs_.header(headerText_[utf8 ? 1 : 0], utf8 ? utf8Header_ : cpHeader_);
    }

    // The signs that tell whether a cell of the row being compared is a name the codeplug holds.
    Signs* namesFor()
    {
        if (row_ <= 0 || opt_.download || opt_.index)
            return nullptr;
        mapHeader();
        return &signs_;
    }

    const Options opt_;
    Signs& signs_;
    bool singleByte_;
    const std::array<char16_t, 256>* chars_;
    Weights weights_;
    bool started_ = false, marked_ = false, utf16_ = false;
    bool headerPending_;
    const uchar* p_ = nullptr;
    QByteArrayView bytes_;
    long line_ = 1;
    bool continued_ = false;
    long sequences_ = 0, errors_ = 0, strayLine_ = 0;
    bool high_ = false, codePageReads_ = true;
    QString strayCell_;
    long headerLine_ = 0;
    QString headerText_[2];
    QStringList cpHeader_, utf8Header_;
    long ordinal_ = 0;
    bool mapped_ = false;
    long row_ = 0;
    bool rowLooked_ = false;
    QString number_;
    std::vector<Cell> cells_;
    QByteArray buffer_, numberBuffer_;
    QString cpText_, utf8Text_;  // a cell's readings, their room kept from cell to cell
};

Decider::Decider(const Options& options, Signs& signs) : scan_(std::make_unique<Scan>(options, signs)) {}
Decider::~Decider() = default;
void Decider::feed(QByteArrayView chunk, bool cut) { scan_->feed(chunk, cut); }
bool Decider::settled() const { return scan_->settled(); }
Decision Decider::finish() { return scan_->finish(); }

Decision decide(QByteArrayView bytes, const Options& options, Signs& signs)
{
    Decider decider(options, signs);
    decider.feed(bytes);
    return decider.finish();
}

} // namespace Mod_List_Encoding
