// Deciding the encoding of a list file, cell by cell, in one pass over its bytes.
//
// The rule: a cell whose two readings differ is read silently in one of them only where the other
// is no text at all (bytes that encoding does not read, a control character), or where a sign says which for certain (a title of the list, what
// the export writes for the record of its row, a name the codeplug holds); every other one is
// asked about, shown both ways, whatever its letters are, and the answer reads exactly the cells it
// showed. Nothing a cell says is taken for another cell: a file may hold cells of both encodings.
#include "listio/Mod_List_Encoding.h"

#include "core/ModShowFreFun.h"
#include "listio/Mod_list_LineStr.h"
#include "platform/CodePage.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <deque>
#include <limits>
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

// The character of the pair of bytes at p in a double-byte code page (0xFFFF: none), its decoder
// asked at the pair's first sight.
char16_t pairChar(PairChars& pairs, const uchar* p, int codePage)
{
    std::unique_ptr<std::array<char16_t, 256>>& firsts = pairs[p[0] - 0x80];
    if (!firsts)
        firsts = std::make_unique<std::array<char16_t, 256>>();
    char16_t& c = (*firsts)[p[1]];
    if (c == 0) {
        const QString one = platform::cp::toUnicode(QByteArray(reinterpret_cast<const char*>(p), 2), codePage);
        c = one.size() == 1 && one[0] != QChar(0xFFFD) && one[0] != QChar(0) ? one[0].unicode() : char16_t(0xFFFF);
    }
    return c;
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
        const char16_t c = pairChar(pairs, p + i, codePage);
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

// ---- What is text ----

// Whether code page codePage holds c: it comes back from the code page as it went.
bool holds(int codePage, char32_t c)
{
    const QString s = QString::fromUcs4(&c, 1);
    int unmappable = 0;
    const QByteArray b = ModShowFreFun::ToCodePageBytes(QStringView(s), codePage, &unmappable);
    return unmappable == 0 && ModShowFreFun::FromCodePageBytes(b, codePage) == s;
}

// Characters as a code page sees them: whether it stores each one. Looked up once a character
// and kept for every file read in the code page.
class Characters
{
public:
    enum : uint8_t { Known = 1, Storable = 2 };
    explicit Characters(int codePage) : codePage_(codePage), table_(tableOf(codePage)) {}

    uint8_t operator()(char32_t c)
    {
        uint8_t* block = c < 0x10000 ? table_.block(c) : nullptr;
        if (block && (block[c & 0xFF] & Known))
            return block[c & 0xFF];
        if (const auto it = table_.more.constFind(c); it != table_.more.cend())
            return *it;
        uint8_t f = Known;
        if (holds(codePage_, c))
            f |= Storable;
        if (block)
            block[c & 0xFF] = f;
        else
            table_.more.insert(c, f);
        return f;
    }

    // Whether the code page stores c (beyond ASCII): through a bit a character of the BMP.
    bool storesChar(char32_t c)
    {
        if (c >= 0x10000)
            return (*this)(c) & Storable;
        const uint64_t bit = uint64_t(1) << (c & 63);
        uint64_t& known = table_.knownBits[c >> 6];
        if (!(known & bit)) {
            if ((*this)(c) & Storable)
                table_.storableBits[c >> 6] |= bit;
            known |= bit;
        }
        return table_.storableBits[c >> 6] & bit;
    }

    // Whether the code page stores every character of text. Those of the BMP through a bit each
    // (a download asks this of every name).
    bool stores(QStringView text)
    {
        const char16_t* p = text.utf16();
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = p[i];
            if (c < 0x80)
                continue;
            if (QChar::isSurrogate(c)) {
                bool all = true;
                each(text.sliced(i), [&](char32_t u) { return (all = u < 0x80 || ((*this)(u) & Storable)); });
                return all;
            }
            const uint64_t bit = uint64_t(1) << (c & 63);
            uint64_t& known = table_.knownBits[c >> 6];
            if (!(known & bit)) {
                if ((*this)(c) & Storable)
                    table_.storableBits[c >> 6] |= bit;
                known |= bit;
            }
            if (!(table_.storableBits[c >> 6] & bit))
                return false;
        }
        return true;
    }

    // Whether text is text at all: nothing its bytes do not read (U+FFFD), no control character
    // (a tab aside). Every other character is one someone may have typed, whatever its script and
    // whether or not a code page holds it (Hebrew, Thai, an emoji pasted as UTF-8).
    static bool text(QStringView text)
    {
        for (const QChar ch : text) {
            const char16_t c = ch.unicode();
            if (c < 0x80 ? (c < 0x20 ? c != u'\t' : c == 0x7F) : (c <= 0x9F || c == 0xFFFD))
                return false;
        }
        return true;
    }

private:
    // Calls f with each character of text (surrogate pairs joined) while it returns true.
    template <class F>
    static void each(QStringView text, F&& f)
    {
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            char32_t c = text[i].unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
                ++i;
            }
            if (!f(c))
                return;
        }
    }
    // Of the characters of the BMP, by blocks of 256 made as a character of theirs is first looked
    // at (a file looks at a few of them).
    struct Table
    {
        std::array<std::unique_ptr<std::array<uint8_t, 256>>, 256> bmp;
        QHash<char32_t, uint8_t> more;
        // Of the BMP: looked up, and stored, a bit a character.
        std::array<uint64_t, 1024> knownBits{}, storableBits{};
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

// How a cell that reads two ways is read: one way only where its other reading is no text at all;
// where both are text (or neither is), it is asked about, whatever its letters are.
Way looks(QStringView cp, QStringView utf8)
{
    const bool a = Characters::text(cp), u = Characters::text(utf8);
    return a == u ? Way::Ask : a ? Way::CodePage : Way::Utf8;
}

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
          chars_(singleByte_ ? &byteChars(options.codePage) : nullptr),
          pairs_(singleByte_ ? nullptr : pairChars(options.codePage)), text_(options.codePage),
          headerPending_(!options.index)
    {
    }

    bool settled() const { return marked_ || utf16_; }

    void feed(QByteArrayView bytes, bool cut, bool last)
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
            // After the line's last byte that is no UTF-8 (-1: none yet): a cell of such bytes is
            // counted once, however its bytes are split by UTF-8 or blanks.
            qsizetype strayEnd = -1;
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
                    i += len;
                } else {
                    // A stretch of UTF-8 that ended before this byte reads two ways.
                    if (kind == Valid && delimiterIn(validStart, i))
                        c.utf8Stretch = true;
                    if (strayEnd < 0 || delimiterIn(strayEnd, i))
                        ++c.strayCells;
                    strayEnd = i + 1;
                    kind = Stray;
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
            errors_ += c.errors;
            if (c.errors > 0 && strayLine_ == 0)
                strayLine_ = line_;
            strayCells_ += c.strayCells;
            high_ = high_ || c.high;
            takeLine(b, e, line_, c, continued_, ended || !cut);
            // A line cut between two chunks goes on in the next one.
            continued_ = !ended && cut;
            if (!continued_)
                ++line_;
        }
        // A download's places are counted only where a cell needs its own, and at the end of a
        // chunk another follows.
        if (opt_.download && !headerPending_ && !last)
            countPlaces(placed_, n, !cut);
        placed_ = 0;
        base_ += n;
    }

    Decision finish()
    {
        Decision d;
        d.utf16 = utf16_;
        if (marked_) {
            d.marked = true;
            d.start = 3;
            return d;
        }
        d.high = high_;
        d.strayBytes = errors_;
        d.strayLine = strayLine_;
        d.strayCells = strayCells_;
        d.codePageCells = codePageCells_;
        d.utf8Cells = utf8Cells_;
        d.asked = askedCells_;
        d.utf8Unstorable = utf8Unstorable_;
        d.askedUnstorable = askedUnstorable_;
        // Each list holds the first of its cells, in file order (kListed of each kind were kept).
        for (std::vector<Item>* items : {&askedItems_, &oneWayItems_})
            for (Item& item : *items)
                d.cells << std::move(item.shown);
        d.unlistedAsked = d.asked - static_cast<long>(askedItems_.size());
        d.unlisted = oneWayCells_ - static_cast<long>(oneWayItems_.size());
        d.runs = std::move(runs_);
        d.headerLine = headerLine_;
        d.codePageHeader = cpHeader_;
        d.utf8Header = utf8Header_;
        d.headerWays = headerWays_;
        return d;
    }

private:
    struct Counts
    {
        long errors = 0, strayCells = 0;  // cells holding bytes that are no UTF-8
        bool high = false;
        bool utf8Stretch = false;  // a stretch of UTF-8 sequences and ASCII alone: it reads two ways
    };
    // A cell of a line: its bytes, its quote characters, whether a byte lies above 127, its
    // place in its row or record, and its record (of a download).
    struct Cell
    {
        qsizetype begin, end;
        int quotes;
        bool high;
        int k;
        long record;
    };
    // A cell that reads two ways, as a question or the words on the file show it.
    struct Item
    {
        qint64 at;
        Shown shown;
    };
    bool delimiterIn(qsizetype from, qsizetype to) const
    {
        for (qsizetype k = from; k < to; ++k)
            if (endsStretch(p_[k]))
                return true;
        return false;
    }

    void takeLine(qsizetype b, qsizetype e, long line, const Counts& c, bool continued, bool lineEnds)
    {
        if (!continued && headerPending_) {
            // The header: the first line that holds anything (in a download, up to its first
            // "<br/>", its records may follow on the same line).
            if (b == e)
                return;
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
            if (opt_.download) {
                placed_ = rest;
                row(rest, e, line, 0, c, lineEnds);
            }
            return;
        }
        if (!continued && !opt_.download) {
            if (b == e)
                return;
            ++ordinal_;
            k_ = 0;
            quotes_ = 0;
        }
        row(b, e, line, continued ? 0 : ordinal_, c, lineEnds);
    }

    void row(qsizetype b, qsizetype e, long line, long ordinal, const Counts& c, bool lineEnds)
    {
        if (c.high && c.utf8Stretch)
            compareLine(b, e, line, ordinal, c.errors > 0, lineEnds);
        else if (!opt_.download && !lineEnds)
            splitCells(b, e, false, lineEnds);
    }

    // The header's cells both ways, each read as a title of the list in one reading only says, or
    // as a row's cell is.
    void header(QByteArrayView head, long line)
    {
        headerLine_ = line;
        const qsizetype headStart = head.data() - bytes_.data();
        k_ = 0;
        quotes_ = 0;
        splitCells(headStart, headStart + head.size(), true, true);
        k_ = 0;
        struct HeadCell
        {
            Cell cell;
            QString cp, utf8;
            Way way;
            bool decided;
        };
        std::vector<HeadCell> cells;
        for (const Cell& cell : cells_) {
            const QByteArrayView raw = unquotedCell(bytes_.sliced(cell.begin, cell.end - cell.begin), cell.quotes, buffer_);
            QString cp = cellText(codePageText(raw, opt_.codePage, chars_)), utf8 = cellText(mixedReading(raw, opt_.codePage));
            HeadCell h{cell, cp, utf8, Way::CodePage, true};
            if (cp != utf8) {
                if (cp.contains(QChar(0xFFFD))) {
                    h.way = Way::Utf8;
                    utf8Unstorable_ = utf8Unstorable_ || !text_.stores(utf8);
                    if (!utf8.contains(QChar(0xFFFD)))
                        ++utf8Cells_;
                } else {
                    const bool a = signs_.title(cp), t = signs_.title(utf8);
                    h.decided = a != t;
                    h.way = a ? Way::CodePage : Way::Utf8;
                }
            }
            cells.push_back(std::move(h));
        }
        for (HeadCell& h : cells) {
            if (h.cp == h.utf8 || h.cp.contains(QChar(0xFFFD))) {
                cpHeader_ << h.cp;
                utf8Header_ << h.utf8;
                headerWays_.push_back(h.way);
                if (h.cp != h.utf8)
                    runs_.mark(base_ + h.cell.begin, Way::Utf8);
                continue;
            }
            const Place place{line, 0, h.cell.k};
            if (!h.decided)
                h.way = looks(h.cp, h.utf8);
            record(base_ + h.cell.begin, place, h.cp, h.utf8, h.way, text_.stores(h.utf8));
            cpHeader_ << h.cp;
            utf8Header_ << h.utf8;
            headerWays_.push_back(h.way);
        }
        // The titles cells of rows are shown under: as the header is read (none where asked).
        for (qsizetype c = 0; c < cpHeader_.size(); ++c) {
            const Way w = headerWays_[static_cast<size_t>(c)];
            titles_ << (w == Way::Ask ? QString() : w == Way::Utf8 ? utf8Header_[c] : cpHeader_[c]);
        }
        headerBytes_ = head.toByteArray();
        headerCells_.clear();
        for (const HeadCell& h : cells)
            headerCells_.push_back({h.cell.begin - headStart, h.cell.end - headStart});
        cells_.clear();
        recordContent_ = itemContent_ = false;
    }

    // A download's places through bytes from..to of the chunk (whole lines; the last one goes on
    // in the next chunk where lineEnds is false): the records their "<br/>"s end (one whose cells
    // are all empty is none), and the cell the bytes after them start in.
    void countPlaces(qsizetype from, qsizetype to, bool lineEnds)
    {
        const char* d = reinterpret_cast<const char*>(p_);
        qsizetype after = from;  // behind the last "<br/>"
        for (qsizetype i = from; i < to;) {
            const void* lt = std::memchr(d + i, '<', static_cast<size_t>(to - i));
            if (!lt)
                break;
            const qsizetype at = static_cast<const char*>(lt) - d;
            if (to - at >= 5 && std::memcmp(d + at, "<br/>", 5) == 0) {
                recordContent_ = (after == from && (recordContent_ || itemContent_)) || holds(after, at, true);
                itemContent_ = false;
                endRecord();
                after = i = at + 5;
            } else {
                i = at + 1;
            }
        }
        // What follows the last one, line by line: items of the record going on.
        for (qsizetype b = after; b < to;) {
            qsizetype e = b;
            while (e < to && d[e] != '\n' && d[e] != '\r')
                ++e;
            if (e > b)
                splitCells(b, e, false, e < to || lineEnds);
            b = e < to ? e + 1 : to;
        }
        placed_ = to;
    }

    // Whether bytes from..to hold anything but blanks (and line ends and commas: an empty cell
    // holds nothing).
    bool holds(qsizetype from, qsizetype to, bool commas = false) const
    {
        for (qsizetype k = from; k < to; ++k) {
            const uchar x = p_[k];
            if (x != ' ' && x != '\t' && (!commas || (x != ',' && x != '\r' && x != '\n')))
                return true;
        }
        return false;
    }

    void endRecord()
    {
        if (recordContent_ || itemContent_)
            ++record_;
        recordContent_ = itemContent_ = false;
        k_ = 0;
        quotes_ = 0;
    }

    // The cells of bytes b..e: split at commas outside quotes, and in a download at each "<br/>"
    // (which ends a record, its cells numbered anew). Those without a byte beyond ASCII only where
    // all are wanted; the cell numberSlot (a row's number cell tells its record) into numberCell_.
    // Where the line goes on (in the next chunk, or in a download's record on the next line) the
    // place of its next cell is kept.
    void splitCells(qsizetype b, qsizetype e, bool all, bool lineEnds, int numberSlot = -1)
    {
        cells_.clear();
        numberCell_.reset();
        const uchar* p = p_;
        const bool download = opt_.download;
        int quotes = quotes_, k = k_;
        bool high = false, carried = itemContent_;
        qsizetype s = b;
        auto push = [&](qsizetype end) {
            if (high || all)
                cells_.push_back({s, end, quotes, high, k, record_ + 1});
            if (k == numberSlot)
                numberCell_ = Cell{s, end, quotes, high, k, record_ + 1};
            if (download && !recordContent_)
                recordContent_ = carried || holds(s, end);
        };
        // The bytes that split (a quote, a comma, in a download "<"), found eight at a time: the
        // bytes between them only tell whether a cell holds one beyond ASCII.
        constexpr uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
        auto zeroByte = [](uint64_t v) { return (v - ones) & ~v & highs; };
        for (qsizetype i = b; i < e;) {
            if (i + 8 <= e) {
                uint64_t w;
                std::memcpy(&w, p + i, 8);
                const uint64_t splits = zeroByte(w ^ (ones * '"')) | zeroByte(w ^ (ones * ','))
                    | (download ? zeroByte(w ^ (ones * '<')) : 0);
                if (!splits) {
                    high = high || (w & highs);
                    i += 8;
                    continue;
                }
                // (The lowest byte found is a splitting byte for certain.)
                const int before = std::countr_zero(splits) >> 3;
                if (before > 0) {
                    high = high || (w & highs & ((uint64_t(1) << (8 * before)) - 1));
                    i += before;
                }
            }
            const uchar x = p[i];
            if (x >= 0x80) {
                high = true;
            } else if (x == '"') {
                ++quotes;
            } else if (x == ',') {
                if (quotes % 2 == 0) {
                    push(i);
                    ++k;
                    s = i + 1;
                    quotes = 0;
                    high = carried = false;
                }
            } else if (x == '<' && download && e - i >= 5 && std::memcmp(p + i, "<br/>", 5) == 0) {
                push(i);
                itemContent_ = false;
                endRecord();
                k = 0;
                s = i + 5;
                i += 5;
                quotes = 0;
                high = carried = false;
                continue;
            }
            ++i;
        }
        push(e);
        bool content = download && (carried || holds(s, e));
        if (lineEnds) {
            // A line end ends an item of a download that holds anything.
            if (content)
                ++k;
            quotes = 0;
            content = false;
        }
        k_ = k;
        quotes_ = quotes;
        itemContent_ = content;
    }

    QString cellText(const QString& text) const
    {
        return opt_.index || opt_.download ? text.trimmed() : ModShowFreFun::TrimNul(text);
    }
    QStringView cellView(QStringView text) const
    {
        if (!(opt_.index || opt_.download))
            return ModShowFreFun::TrimNulView(text);
        // (Most cells have no blank at either end: no call for them.)
        if (!text.isEmpty() && text.front().unicode() > 0x20 && text.front().unicode() < 0x7F && text.back().unicode() > 0x20
            && text.back().unicode() < 0x7F)
            return text;
        return text.trimmed();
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

    static bool hasSequence(QByteArrayView raw)
    {
        const auto* p = reinterpret_cast<const uchar*>(raw.data());
        for (qsizetype i = 0; i < raw.size(); ++i)
            if (p[i] >= 0xC2 && utf8Sequence(p, i, raw.size()) > 0)
                return true;
        return false;
    }

    // The key a cell's bytes are remembered by: runs of digits as one (they weigh alike, and
    // a download numbers its names: "Müller 1", "Müller 2").
    const QByteArray& keyOf(QByteArrayView raw)
    {
        key_.resize(raw.size());
        char* o = key_.data();
        bool digits = false;
        // Eight bytes without a digit at a time where they follow (a name's digits are few): a byte
        // between '/' and ':' exclusive is found among them without a test a byte.
        constexpr uint64_t ones = 0x0101010101010101ULL;
        auto hasDigit = [](uint64_t x) {
            return ((ones * (127 + ':') - (x & ones * 127)) & ~x & ((x & ones * 127) + ones * (127 - '/')) & ones * 128) != 0;
        };
        const char* d = raw.data();
        const qsizetype n = raw.size();
        for (qsizetype i = 0; i < n;) {
            if (i + 8 <= n) {
                uint64_t w;
                std::memcpy(&w, d + i, 8);
                if (!hasDigit(w)) {
                    std::memcpy(o, &w, 8);
                    o += 8;
                    i += 8;
                    digits = false;
                    continue;
                }
            }
            const char ch = d[i++];
            const bool digit = ch >= '0' && ch <= '9';
            if (!digit || !digits)
                *o++ = digit ? '0' : ch;
            digits = digit;
        }
        key_.truncate(o - key_.data());
        return key_;
    }

    // Where a cell stands.
    struct Place
    {
        long line, record;
        int cell;
    };

    // The cells of a line whose readings may differ; ordinal: the row's place after the header (0
    // for records of a download and parts of a line cut between chunks).
    void compareLine(qsizetype b, qsizetype e, long line, long ordinal, bool lineErrors, bool lineEnds)
    {
        // A row's number tells its record: in a list file whose rows are numbered.
        const bool numbered = ordinal > 0 && !opt_.download && !opt_.index;
        if (opt_.download)
            countPlaces(placed_, b, true);
        // A numbered row's number cell tells its record: kept beside the cells beyond ASCII.
        if (numbered)
            mapHeader();
        splitCells(b, e, false, lineEnds, numbered ? numberSlot_ : -1);
        if (opt_.download)
            placed_ = e < bytes_.size() && p_[e] == '\r' && e + 1 < bytes_.size() && p_[e + 1] == '\n' ? e + 2
                : e < bytes_.size()                                                                 ? e + 1
                                                                                                    : e;
        row_ = ordinal;
        rowLooked_ = false;
        // (numberCell_ is not touched below: exportedFor reads the row's number from it.)
        for (const Cell& cell : cells_) {
            if (!cell.high || cell.k >= Mod_list_LineStr::kMaxCells)
                continue;
            const QByteArrayView raw = unquotedCell(bytes_.sliced(cell.begin, cell.end - cell.begin), cell.quotes, buffer_);
            const bool valid = !lineErrors || firstNonUtf8(raw) < 0;
            const qint64 at = base_ + cell.begin;
            const Place place{line, opt_.download ? cell.record : 0, opt_.index ? -1 : cell.k};
            // In a one-byte code page a cell reads two ways only where it holds a UTF-8 sequence.
            if (singleByte_ && !hasSequence(raw))
                continue;
            // What the looks of these bytes gave before: where no sign can tell more, their texts
            // are made only for a cell a question lists.
            const bool signs = numbered || opt_.index;
            Outcome o;
            bool known = false;
            if (!signs) {
                const Outcome* it = known_.find(keyOf(raw));
                known = it != nullptr;
                if (known) {
                    o = *it;
                    if (settledByBytes(o, at))
                        continue;
                    // Counted alone where its list is full.
                    if (full(o.way)) {
                        tally(at, o.way, o.storable, [] { return Item{}; });
                        continue;
                    }
                }
            }
            // Past the cells a question lists, where nothing but the bytes tells, the outcome alone.
            if (!signs && !known && valid && full(Way::Ask) && quickOutcome(raw, o)) {
                if (o.kind == Outcome::Same)
                    continue;
                if (full(o.way)) {
                    if (known_.size() < kKnown)
                        known_.insert(key_, o);
                    tally(at, o.way, o.storable, [] { return Item{}; });
                    continue;
                }
                o = Outcome{};  // listed: made again with its readings
            }
            if (!valid || !utf8Into(raw, utf8Text_))
                utf8Text_ = valid ? QString::fromUtf8(raw) : mixedReading(raw, opt_.codePage);
            const QStringView utf8 = cellView(utf8Text_);
            // What the export writes for the row's record, read as UTF-8 (the program's own export
            // saved again as UTF-8): the code page's reading needs not be made.
            const std::optional<QStringView> held = numbered ? exportedFor(cell.k) : std::nullopt;
            const QStringView heldText = held ? ModShowFreFun::TrimNulView(*held) : QStringView();
            if (!known)
                o.storable = text_.stores(utf8);
            if (held && full(Way::Utf8) && utf8 == heldText && codePageReads(raw)) {
                readAsUtf8(at, true, o.storable);
                continue;
            }
            codePageTextInto(raw, opt_.codePage, chars_, cpText_);
            const QStringView cp = cellView(cpText_);
            if (!known) {
                if (cp.contains(QChar(0xFFFD)))
                    o.kind = utf8.contains(QChar(0xFFFD)) ? Outcome::Same : Outcome::Utf8Only;
                else if (cp == utf8)
                    o.kind = Outcome::Same;
                if (settledByBytes(o, at))
                    continue;
            }
            // The signs that tell for certain, then whether both readings are text.
            Way certain = Way::Ask;
            if (opt_.index) {
                const bool a = signs_.found(cp.toString()), u = signs_.found(utf8.toString());
                certain = a == u ? Way::Ask : a ? Way::CodePage : Way::Utf8;
            } else if (numbered) {
                if (held) {
                    const bool a = cp == heldText, u = utf8 == heldText;
                    certain = a == u ? Way::Ask : a ? Way::CodePage : Way::Utf8;
                }
                if (certain == Way::Ask && namesFor()) {
                    const bool a = signs_.named(cell.k, cp), u = signs_.named(cell.k, utf8);
                    certain = a == u ? Way::Ask : a ? Way::CodePage : Way::Utf8;
                }
            }
            if (certain != Way::Ask) {
                record(at, place, cp, utf8, certain, o.storable);
                continue;
            }
            if (!known) {
                if (signs) {
                    const Outcome* it = known_.find(keyOf(raw));
                    known = it != nullptr;
                    if (known)
                        o = *it;
                }
                if (!known) {
                    o.way = looks(cp, utf8);
                    if (known_.size() < kKnown)
                        known_.insert(key_, o);
                }
            }
            record(at, place, cp, utf8, o.way, o.storable);
        }
    }

    // A cell read as UTF-8 whatever the answer: one that reads two ways (else only UTF-8 reads
    // it), past those the question lists; stores: the code page stores its reading.
    void readAsUtf8(qint64 at, bool twoWays, bool stores)
    {
        ++utf8Cells_;
        oneWayCells_ += twoWays ? 1 : 0;
        utf8Unstorable_ = utf8Unstorable_ || !stores;
        runs_.mark(at, Way::Utf8);
    }

    // Whether the question lists no more cells read so (asked about, or one way).
    bool full(Way way) const
    {
        return static_cast<qsizetype>((way == Way::Ask ? askedItems_ : oneWayItems_).size()) >= kListed;
    }

    // A cell that reads two ways, counted as it is read; item() makes what a question shows of it,
    // called only where the question lists it. stores: the code page stores its UTF-8 reading.
    template <class MakeItem>
    void tally(qint64 at, Way way, bool stores, MakeItem&& item)
    {
        std::vector<Item>& items = way == Way::Ask ? askedItems_ : oneWayItems_;
        runs_.mark(at, way);
        if (way == Way::Ask) {
            ++askedCells_;
            askedUnstorable_ = askedUnstorable_ || !stores;
        } else {
            ++(way == Way::CodePage ? codePageCells_ : utf8Cells_);
            ++oneWayCells_;
            utf8Unstorable_ = utf8Unstorable_ || (!stores && way == Way::Utf8);
        }
        if (static_cast<qsizetype>(items.size()) < kListed)
            items.push_back(item());
    }

    // A cell that reads two ways: read as a sign says, or as its only reading that is text, or
    // asked about.
    void record(qint64 at, const Place& place, QStringView cp, QStringView utf8, Way way, bool stores)
    {
        tally(at, way, stores, [&] {
            return Item{at, Shown{place.line, place.record, place.cell,
                                  place.cell >= 0 && place.record >= 0 ? titles_.value(place.cell) : QString(),
                                  cp.toString(), utf8.toString(), way}};
        });
    }

    // What the export writes in cell k for the record of the row being compared.
    std::optional<QStringView> exportedFor(int k)
    {
        if (row_ <= 0 || opt_.download || opt_.index)
            return std::nullopt;
        mapHeader();
        if (!rowLooked_) {
            rowLooked_ = true;
            number_ = {};
            if (const std::optional<Cell>& n = numberCell_)
                number_ = unquotedCell(bytes_.sliced(n->begin, n->end - n->begin), n->quotes, numberBuffer_);
        }
        return signs_.exported(number_, row_, k);
    }

    // The header as the file will be read, told to the signs once (cells asked about as the
    // code page reads them: neither reading of theirs is a title).
    void mapHeader()
    {
        if (mapped_)
            return;
        mapped_ = true;
        QString line;
        QStringList cells;
        qsizetype from = 0;
        for (size_t c = 0; c < headerCells_.size(); ++c) {
            const auto [b, e] = headerCells_[c];
            const QByteArrayView piece = QByteArrayView(headerBytes_).sliced(from, b - from);
            line += QString::fromLatin1(piece);
            const QByteArrayView raw = QByteArrayView(headerBytes_).sliced(b, e - b);
            line += headerWays_[c] == Way::Utf8 ? mixedReading(raw, opt_.codePage) : codePageText(raw, opt_.codePage, chars_);
            cells << (headerWays_[c] == Way::Utf8 ? utf8Header_[static_cast<qsizetype>(c)] : cpHeader_[static_cast<qsizetype>(c)]);
            from = e;
        }
        signs_.header(line, cells);
        numberSlot_ = signs_.numberCell();
    }

    // The signs that tell whether a cell of the row being compared is a name the codeplug holds.
    Signs* namesFor()
    {
        if (row_ <= 0 || opt_.download || opt_.index)
            return nullptr;
        mapHeader();
        return &signs_;
    }

    // What a cell's bytes gave, and whether the code page stores its UTF-8 reading.
    struct Outcome
    {
        enum Kind { Differs, Same, Utf8Only } kind = Differs;
        Way way = Way::Ask;
        bool storable = true;
    };
    // Whether a cell's bytes settle it alone: both readings the same text, or only UTF-8 a text.
    bool settledByBytes(const Outcome& o, qint64 at)
    {
        if (o.kind == Outcome::Utf8Only)
            readAsUtf8(at, false, o.storable);
        return o.kind == Outcome::Same || o.kind == Outcome::Utf8Only;
    }

    // The outcome of a cell of UTF-8 bytes as the readings made as strings give it (Same or
    // Differs, its way as looks() gives it, whether the code page stores its UTF-8 reading), in
    // one pass over its bytes each way and without the strings; false where it cannot tell so
    // (a byte the code page's tables do not read, a NUL, a blank at either end of a reading: the
    // strings' trimming would count) and the strings are to be made.
    bool quickOutcome(QByteArrayView raw, Outcome& o)
    {
        const auto* p = reinterpret_cast<const uchar*>(raw.data());
        const qsizetype n = raw.size();
        if (n == 0 || (!chars_ && !pairs_))
            return false;
        // (Most characters lie beyond U+009F or are printable ASCII: one test each.)
        auto noText = [](char32_t c) { return (c < 0x20 && c != u'\t') || (c >= 0x7F && c <= 0x9F) || c == 0xFFFD; };
        // The code page's next unit at byte i (i moves past it); 0 where the tables cannot tell.
        auto cpUnit = [&](qsizetype& i) -> char16_t {
            if (p[i] < 0x80)
                return p[i++];
            if (chars_)
                return (*chars_)[p[i++]];
            if (i + 1 >= n)
                return 0;
            const std::array<char16_t, 256>* firsts = (*pairs_)[p[i] - 0x80].get();
            char16_t c = firsts ? (*firsts)[p[i + 1]] : char16_t(0);
            if (c == 0)
                c = pairChar(*pairs_, p + i, opt_.codePage);
            i += 2;
            return c == 0xFFFF ? char16_t(0) : c;
        };
        // The UTF-8 reading's next character at byte i (the bytes are UTF-8 throughout).
        auto utf8Char = [&](qsizetype& i) -> char32_t {
            const uchar b = p[i];
            if (b < 0x80) {
                ++i;
                return b;
            }
            if (b < 0xE0) {
                i += 2;
                return (char32_t(b & 0x1F) << 6) | (p[i - 1] & 0x3F);
            }
            const int len = b >= 0xF0 ? 4 : 3;
            char32_t c = b & (0xFF >> (len + 1));
            for (int j = 1; j < len; ++j)
                c = (c << 6) | (p[i + j] & 0x3F);
            i += len;
            return c;
        };
        // A double-byte code page and a cell of ASCII and UTF-8 sequences of two bytes (Cyrillic,
        // Greek, accented Latin letters): each sequence is a pair of the code page too, the two
        // readings unit for unit, in one pass.
        if (pairs_) {
            bool cpOk = true, u8Ok = true, storable = true, same = true;
            qsizetype i = 0;
            for (; i < n;) {
                const uchar b = p[i];
                if (b < 0x80) {
                    if (b < 0x20 || b == 0x7F) {
                        if (b == 0)
                            return false;
                        cpOk = cpOk && b == u'\t';
                        u8Ok = u8Ok && b == u'\t';
                    }
                    ++i;
                    continue;
                }
                if (b >= 0xE0)
                    break;
                const std::array<char16_t, 256>* firsts = (*pairs_)[b - 0x80].get();
                char16_t d = firsts ? (*firsts)[p[i + 1]] : char16_t(0);
                if (d == 0)
                    d = pairChar(*pairs_, p + i, opt_.codePage);
                if (d == 0xFFFF || d == 0xFFFD || d == 0)
                    return false;
                if (d <= 0x9F)
                    cpOk = cpOk && !noText(d);
                const char16_t c = static_cast<char16_t>(((b & 0x1F) << 6) | (p[i + 1] & 0x3F));
                if (c <= 0x9F)
                    u8Ok = false;
                storable = storable && text_.storesChar(c);
                same = same && c == d;
                i += 2;
            }
            if (i == n) {
                // The first and last units of each reading.
                auto pairAt = [&](qsizetype at) { return pairChar(*pairs_, p + at, opt_.codePage); };
                auto utf8At = [&](qsizetype at) { return static_cast<char16_t>(((p[at] & 0x1F) << 6) | (p[at + 1] & 0x3F)); };
                const bool firstPlain = p[0] < 0x80, lastPlain = p[n - 1] < 0x80;
                const char16_t cpFirst = firstPlain ? char16_t(p[0]) : pairAt(0), u8First = firstPlain ? char16_t(p[0]) : utf8At(0);
                const char16_t cpLast = lastPlain ? char16_t(p[n - 1]) : pairAt(n - 2), u8Last = lastPlain ? char16_t(p[n - 1]) : utf8At(n - 2);
                if (QChar::isSpace(cpFirst) || QChar::isSpace(cpLast) || QChar::isSpace(u8First) || QChar::isSpace(u8Last))
                    return false;
                o.storable = storable;
                o.kind = same ? Outcome::Same : Outcome::Differs;
                o.way = cpOk == u8Ok ? Way::Ask : cpOk ? Way::CodePage : Way::Utf8;
                return true;
            }
        }
        // A one-byte code page and a cell of ASCII and UTF-8 sequences of two bytes: both
        // readings in one pass; they differ (the code page reads each byte of a sequence).
        if (chars_) {
            const std::array<char16_t, 256>& table = *chars_;
            bool cpOk = true, u8Ok = true, storable = true, any = false;
            qsizetype i = 0;
            for (; i < n;) {
                const uchar b = p[i];
                if (b < 0x80) {
                    if (b < 0x20 || b == 0x7F) {
                        if (b == 0)
                            return false;
                        cpOk = cpOk && b == u'\t';
                        u8Ok = u8Ok && b == u'\t';
                    }
                    ++i;
                    continue;
                }
                if (b >= 0xE0)
                    break;
                for (const char16_t d : {table[b], table[p[i + 1]]}) {
                    if (d == 0xFFFD || d == 0)
                        return false;
                    if (d <= 0x9F)
                        cpOk = cpOk && !noText(d);
                }
                const char16_t c = static_cast<char16_t>(((b & 0x1F) << 6) | (p[i + 1] & 0x3F));
                if (c <= 0x9F)
                    u8Ok = false;
                storable = storable && text_.storesChar(c);
                any = true;
                i += 2;
            }
            if (i == n) {
                auto utf8At = [&](qsizetype at) { return static_cast<char16_t>(((p[at] & 0x1F) << 6) | (p[at + 1] & 0x3F)); };
                const bool firstPlain = p[0] < 0x80, lastPlain = p[n - 1] < 0x80;
                const char16_t u8First = firstPlain ? char16_t(p[0]) : utf8At(0), u8Last = lastPlain ? char16_t(p[n - 1]) : utf8At(n - 2);
                if (QChar::isSpace(table[p[0]]) || QChar::isSpace(table[p[n - 1]]) || QChar::isSpace(u8First) || QChar::isSpace(u8Last))
                    return false;
                o.storable = storable;
                o.kind = any ? Outcome::Differs : Outcome::Same;
                o.way = cpOk == u8Ok ? Way::Ask : cpOk ? Way::CodePage : Way::Utf8;
                return true;
            }
        }
        // The code page's reading: its units, whether it is text, its first and last.
        qsizetype m = 0;
        bool cpText = true;
        char16_t c = 0;
        auto look = [&] {
            if (c <= 0x9F || c == 0xFFFD) {
                if (c == 0 || c == 0xFFFD)
                    return false;
                cpText = cpText && !noText(c);
            }
            return true;
        };
        if (chars_) {
            for (qsizetype i = 0; i < n; ++i) {
                c = (*chars_)[p[i]];
                if (!look())
                    return false;
            }
            m = n;
        } else {
            // (A loop of its own: the tables' tests out of it.)
            const PairChars& pairs = *pairs_;
            for (qsizetype i = 0; i < n; ++m) {
                const uchar b = p[i];
                if (b < 0x80) {
                    c = b;
                    ++i;
                } else {
                    if (i + 1 >= n)
                        return false;
                    const std::array<char16_t, 256>* firsts = pairs[b - 0x80].get();
                    c = firsts ? (*firsts)[p[i + 1]] : char16_t(0);
                    if (c == 0)
                        c = pairChar(*pairs_, p + i, opt_.codePage);
                    if (c == 0xFFFF)
                        return false;
                    i += 2;
                }
                if (!look())
                    return false;
            }
        }
        const char16_t cpLast = c;
        qsizetype zero = 0;
        const char16_t cpFirst = cpUnit(zero);
        if (QChar::isSpace(cpFirst) || QChar::isSpace(cpLast))
            return false;
        // The UTF-8 reading: its units, whether it is text and the code page stores it.
        bool utf8Text = true, storable = true, beyondBmp = false;
        qsizetype k = 0;
        for (qsizetype i = 0; i < n; ++k) {
            const char32_t c = utf8Char(i);
            if (c <= 0x9F || c == 0xFFFD) {
                if (c == 0)
                    return false;
                utf8Text = utf8Text && !noText(c);
            }
            if (c >= 0x80) {
                storable = storable && text_.storesChar(c);
                if (c >= 0xFEFF) {
                    if (c == 0xFEFF)
                        return false;  // (left to fromUtf8, as utf8Into leaves it)
                    if (c >= 0x10000) {
                        beyondBmp = true;
                        ++k;
                    }
                }
            }
        }
        // Its first and last characters (the last: back past its continuation bytes).
        qsizetype at = 0, lastAt = n - 1;
        while (lastAt > 0 && (p[lastAt] & 0xC0) == 0x80)
            --lastAt;
        const char32_t first = utf8Char(at), last = utf8Char(lastAt);
        if (QChar::isSpace(first) || QChar::isSpace(last))
            return false;
        // The same text only where as many units: then compared, to the first that differs.
        bool same = k == m;
        if (same && beyondBmp)
            return false;
        for (qsizetype i = 0, j = 0; same && i < n;)
            same = cpUnit(i) == utf8Char(j);
        o.storable = storable;
        o.kind = same ? Outcome::Same : Outcome::Differs;
        o.way = cpText == utf8Text ? Way::Ask : cpText ? Way::CodePage : Way::Utf8;
        return true;
    }

    // Whether the code page reads every byte of a cell (a lone first byte of a pair, a pair it
    // does not define, a byte a one-byte code page leaves out it does not).
    bool codePageReads(QByteArrayView raw)
    {
        const auto* p = reinterpret_cast<const uchar*>(raw.data());
        const qsizetype n = raw.size();
        if (chars_) {
            for (qsizetype i = 0; i < n; ++i)
                if ((*chars_)[p[i]] == u'\uFFFD')
                    return false;
            return true;
        }
        if (!pairs_) {
            codePageTextInto(raw, opt_.codePage, nullptr, cpText_);
            return !cpText_.contains(QChar(0xFFFD));
        }
        for (qsizetype i = 0; i < n;) {
            if (p[i] < 0x80) {
                ++i;
                continue;
            }
            if (i + 1 >= n || pairChar(*pairs_, p + i, opt_.codePage) == 0xFFFF)
                return false;
            i += 2;
        }
        return true;
    }

    static constexpr qsizetype kKnown = 4096;

    const Options opt_;
    Signs& signs_;
    bool singleByte_;
    const std::array<char16_t, 256>* chars_;
    PairChars* pairs_;
    Characters text_;
    bool started_ = false, marked_ = false, utf16_ = false;
    bool headerPending_;
    const uchar* p_ = nullptr;
    QByteArrayView bytes_;
    qint64 base_ = 0;  // of the chunk being fed, in the file
    long line_ = 1;
    bool continued_ = false;
    long errors_ = 0, strayLine_ = 0, strayCells_ = 0;
    bool high_ = false;
    // The place of the next cell: its place in its row or record, the quotes of a cell cut off,
    // the records of a download ended, whether its record and its item hold anything yet.
    int k_ = 0, quotes_ = 0;
    long record_ = 0;
    qsizetype placed_ = 0;  // of a download's chunk: the bytes before it are counted
    bool recordContent_ = false, itemContent_ = false;
    long headerLine_ = 0;
    QStringList cpHeader_, utf8Header_, titles_;
    std::vector<Way> headerWays_;
    QByteArray headerBytes_;
    std::vector<std::pair<qsizetype, qsizetype>> headerCells_;
    long ordinal_ = 0;
    bool mapped_ = false;
    long row_ = 0;
    bool rowLooked_ = false;
    QByteArrayView number_;  // the row's number cell (in the chunk, or in numberBuffer_)
    std::vector<Cell> cells_;
    std::optional<Cell> numberCell_;  // of the row being compared
    int numberSlot_ = -1;             // the cell of a row that carries its record's number
    QByteArray buffer_, numberBuffer_, key_;
    QString cpText_, utf8Text_;  // a cell's readings, their room kept from cell to cell
    // The ways so far.
    Runs runs_;
    // Cells read in the code page or as UTF-8 whatever the answer (those that read two ways
    // among them), and asked about; whether a UTF-8 reading of each kind holds a character the
    // code page cannot store.
    long codePageCells_ = 0, utf8Cells_ = 0, oneWayCells_ = 0;
    long askedCells_ = 0;
    bool utf8Unstorable_ = false, askedUnstorable_ = false;
    // The first cells of each kind, as a question shows them.
    std::vector<Item> askedItems_, oneWayItems_;
    // The outcomes of cells by their keys (keyOf), kKnown at most: a table of its own, open and
    // probed in line, made at the first one (a look-up of a QHash cost as much as the rest of a
    // cell's key).
    class Known
    {
    public:
        qsizetype size() const { return size_; }
        const Outcome* find(const QByteArray& key) const
        {
            if (slots_.empty())
                return nullptr;
            const uint64_t h = hashOf(key);
            for (size_t i = h & kMask;; i = (i + 1) & kMask) {
                const Slot& s = slots_[i];
                if (!s.used)
                    return nullptr;
                if (s.hash == h && s.key == key)
                    return &s.outcome;
            }
        }
        void insert(const QByteArray& key, const Outcome& o)
        {
            if (slots_.empty())
                slots_.resize(kMask + 1);
            const uint64_t h = hashOf(key);
            for (size_t i = h & kMask;; i = (i + 1) & kMask) {
                Slot& s = slots_[i];
                if (!s.used) {
                    s = Slot{h, key, o, true};
                    ++size_;
                    return;
                }
                if (s.hash == h && s.key == key) {
                    s.outcome = o;
                    return;
                }
            }
        }

    private:
        static uint64_t hashOf(const QByteArray& key)
        {
            const char* d = key.constData();
            const qsizetype n = key.size();
            uint64_t h = 0x9E3779B97F4A7C15ULL ^ static_cast<uint64_t>(n);
            auto mix = [&h](uint64_t w) {
                h = (h ^ w) * 0xFF51AFD7ED558CCDULL;
                h ^= h >> 32;
            };
            qsizetype i = 0;
            for (; i + 8 <= n; i += 8) {
                uint64_t w;
                std::memcpy(&w, d + i, 8);
                mix(w);
            }
            if (i < n) {
                uint64_t w = 0;
                std::memcpy(&w, d + i, static_cast<size_t>(n - i));
                mix(w);
            }
            return h;
        }
        struct Slot
        {
            uint64_t hash = 0;
            QByteArray key;
            Outcome outcome;
            bool used = false;
        };
        // Twice the outcomes kept: probes stay short.
        static constexpr size_t kMask = 2 * 4096 - 1;
        std::vector<Slot> slots_;
        qsizetype size_ = 0;
    };
    Known known_;
};

Decider::Decider(const Options& options, Signs& signs) : scan_(std::make_unique<Scan>(options, signs)) {}
Decider::~Decider() = default;
void Decider::feed(QByteArrayView chunk, bool cut, bool last) { scan_->feed(chunk, cut, last); }
bool Decider::settled() const { return scan_->settled(); }
Decision Decider::finish() { return scan_->finish(); }

Decision decide(QByteArrayView bytes, const Options& options, Signs& signs)
{
    Decider decider(options, signs);
    decider.feed(bytes, false, true);
    return decider.finish();
}

// ---- The decision ----

const Shown* Decision::firstAsked() const
{
    for (const Shown& s : cells)
        if (s.way == Way::Ask)
            return &s;
    return nullptr;
}

QStringList Decision::header(Way answer) const
{
    QStringList out;
    for (qsizetype c = 0; c < codePageHeader.size(); ++c) {
        Way w = c < static_cast<qsizetype>(headerWays.size()) ? headerWays[static_cast<size_t>(c)] : Way::CodePage;
        if (w == Way::Ask)
            w = answer;
        out << (w == Way::Utf8 ? utf8Header.value(c) : codePageHeader[c]);
    }
    return out;
}

void Decision::answer(Way way)
{
    runs.remap([way](Way w) { return w == Way::Ask ? way : w; });
    utf8Unstorable = utf8Unstorable || (way == Way::Utf8 && askedUnstorable);
    askedUnstorable = false;
    for (Shown& s : cells)
        if (s.way == Way::Ask)
            s.way = way;
    for (Way& w : headerWays)
        if (w == Way::Ask)
            w = way;
    (way == Way::Utf8 ? utf8Cells : codePageCells) += asked;
    asked = 0;
    unlistedAsked = 0;
}

Way Decision::wayAt(qint64 at) const { return runs.at(at); }

bool Decision::allRead(Way way) const { return runs.all(way); }

bool Decision::storable() const { return !marked && !ask() && !utf8Unstorable; }

Way Decision::likelier() const { return strayCells + codePageCells > utf8Cells ? Way::CodePage : Way::Utf8; }

// ---- Runs ----

void Runs::mark(qint64 at, Way way)
{
    if (count_ > 0 && way == lastWay_)
        return;
    Q_ASSERT(at >= last_);
    size_t end = size_;
    put(end, static_cast<quint64>(at - last_), way);
    last_ = at;
    lastWay_ = way;
    ++count_;
    seen_ |= 1u << static_cast<unsigned>(way);
    started_ = false;
}

void Runs::put(size_t& i, quint64 distance, Way way)
{
    quint64 v = (distance << 3) | static_cast<unsigned>(way);
    do {
        const auto b = static_cast<unsigned char>(v & 0x7F);
        v >>= 7;
        const unsigned char byte = v ? b | 0x80 : b;
        if (i >= size_) {
            if ((i >> kBlockBits) >= blocks_.size())
                blocks_.emplace_back(kBlockMask + 1);
            size_ = i + 1;
        }
        blocks_[i >> kBlockBits][i & kBlockMask] = byte;
        ++i;
    } while (v);
}

Run Runs::take(size_t& i, qint64 from) const
{
    quint64 v = 0;
    int shift = 0;
    unsigned char b = 0;
    do {
        b = blocks_[i >> kBlockBits][i & kBlockMask];
        ++i;
        v |= quint64(b & 0x7F) << shift;
        shift += 7;
    } while (b & 0x80);
    return {from + static_cast<qint64>(v >> 3), static_cast<Way>(v & 7)};
}

void Runs::loadNext() const
{
    hasNext_ = nextEnd_ < size_;
    if (hasNext_)
        next_ = take(nextEnd_, current_.from);
}

void Runs::truncate(size_t size)
{
    size_ = size;
    blocks_.resize((size + kBlockMask) >> kBlockBits);
}

Way Runs::at(qint64 at, qint64* until) const
{
    constexpr qint64 kNone = std::numeric_limits<qint64>::max();
    if (count_ == 0) {
        if (until)
            *until = kNone;
        return Way::CodePage;
    }
    if (!started_ || at < current_.from) {
        started_ = true;
        nextEnd_ = 0;
        current_ = take(nextEnd_, 0);
        loadNext();
    }
    while (hasNext_ && at >= next_.from) {
        current_ = next_;
        loadNext();
    }
    if (until)
        *until = hasNext_ ? next_.from : kNone;
    return current_.way;
}

QString readCells(QByteArrayView bytes, qint64 from, const Decision& d, int codePage, bool* unreadable)
{
    auto inCodePage = [&](QByteArrayView piece, bool whole) {
        QString t = whole ? ModShowFreFun::FromCodePageBytes(piece.toByteArray(), codePage) : codePageText(piece, codePage, nullptr);
        if (unreadable && t.contains(QChar(0xFFFD)))
            *unreadable = true;
        return t;
    };
    auto asUtf8 = [&](QByteArrayView piece) {
        return d.strayBytes == 0 ? QString::fromUtf8(piece) : mixedReading(piece, codePage, unreadable);
    };
    if (d.runs.empty() || d.allRead(Way::CodePage))
        return inCodePage(bytes, true);
    if (d.allRead(Way::Utf8))
        return asUtf8(bytes);
    QString out;
    const qint64 end = from + bytes.size();
    for (qint64 at = from; at < end;) {
        qint64 until = 0;
        const Way way = d.runs.at(at, &until);
        const qint64 next = std::min(end, until);
        const QByteArrayView piece = bytes.sliced(at - from, next - at);
        out += way == Way::Utf8 ? asUtf8(piece) : inCodePage(piece, false);
        at = next;
    }
    return out;
}

} // namespace Mod_List_Encoding
