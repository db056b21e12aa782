// Reading list files: encoding, lines and .cgi items as a stream, the header, the rows with their
// checks and conflicts, and list index files.
#include "listio/Mod_List.h"

#include "codeplug/Mod_Data_Version.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "core/Mod_Progress.h"
#include "listio/ListFileTexts.h"
#include "listio/Mod_ListExport.h"
#include "listio/Mod_ListPort.h"
#include "listio/Mod_List_Fun.h"
#include "listio/Mod_list_LineStr.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

namespace {

QString T(long long id) { return ListFileTexts::Other(id); }
bool sameName() { return gSameName > 0; }

// Bytes read at a time: a stretch of them without a comma or line end holds more than kMaxLine
// UTF-16 units in every encoding (three bytes give one at the least), so that it is too long anyway.
constexpr qsizetype kChunk = 256 * 1024;
// Bytes of a file held whole decoded at a time (but a longer stretch without a comma or line end).
constexpr qsizetype kHeldChunk = 64 * 1024;
constexpr qsizetype kMaxLine = 64 * 1024;
// Cells a refusal names one by one; the rest are counted.
constexpr long kMaxCellErrors = 20;

using Mod_list_LineStr::IsControl;
QString controlText(QChar c)
{
    return T(29195).arg(QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper());
}

// ---- Conflict keys of the rows staged from the current file ----

// Where the search for a new name stood when it last gave one: the candidate it started from, the
// suffix width and number, and the attempts made.
struct SuffixSearch
{
    QString from;
    int width = 1;
    long number = 1;
    int attempt = 0;
};

struct ConflictIndex
{
    QHash<QString, int> names;  // cleaned name -> lowest staged index
    QHash<qint64, int> ids;  // idKey -> lowest staged index
    QHash<QString, SuffixSearch> suffixes;  // name asked for -> its last search
    // Staged indexes whose name (ID) cell said what the export writes for the record the codeplug
    // holds there: two such rows sharing a name were the codeplug's own before the import.
    QSet<int> namesAsHeld, idsAsHeld;
    void clear()
    {
        names.clear();
        ids.clear();
        suffixes.clear();
        namesAsHeld.clear();
        idsAsHeld.clear();
    }
};
ConflictIndex gKeys;

void noteName(const QString& name, int index)
{
    auto it = gKeys.names.find(name);
    if (it == gKeys.names.end() || *it > index)
        gKeys.names.insert(name, index);
}
// A contact's ID is its own with its call type: a private and a group call may share one.
qint64 idKey(int32_t id, int type) { return (static_cast<qint64>(type) << 32) | static_cast<uint32_t>(id); }
// All Call contacts carry their call type's one fixed ID: any number of them conflict with nothing.
bool isAllCall(const ContactRec& c) { return c.Call_Type == 2 && c.Code == 16777215; }

void noteId(qint64 id, int index)
{
    auto it = gKeys.ids.find(id);
    if (it == gKeys.ids.end() || *it > index)
        gKeys.ids.insert(id, index);
}

// The keys of one staged record, once its row is stored.
void indexRecord(int kind, int i)
{
    const ImportStaging& s = gImport();
    const size_t k = static_cast<size_t>(i);
    switch (kind) {
    case ListFileKind::Channel:
        if (s.Channels[k].Valid > 0)
            noteName(ModShowFreFun::RTrimNul(s.Channels[k].Name), i);
        break;
    case ListFileKind::RadioId:
        if (s.RadioIds[k].Valid > 0) {
            noteName(ModShowFreFun::RTrimNul(s.RadioIds[k].Name), i);
            noteId(idKey(s.RadioIds[k].Code, 0), i);
        }
        break;
    case ListFileKind::Zone:
        if (s.Zones[k].Valid > 0)
            noteName(ModShowFreFun::RTrimNul(s.Zones[k].ZoneName), i);
        break;
    case ListFileKind::ScanList:
        if (s.ScanLists[k].Valid > 0)
            noteName(ModShowFreFun::RTrimNul(s.ScanLists[k].name), i);
        break;
    case ListFileKind::Contact:
        if (s.Contacts[k].Valid > 0) {
            noteName(ModShowFreFun::RTrimNul(s.Contacts[k].Name), i);
            if (!isAllCall(s.Contacts[k]))
                noteId(idKey(s.Contacts[k].Code, s.Contacts[k].Call_Type), i);
        }
        break;
    case ListFileKind::GCallList:
        if (s.GCallLists[k].Valid > 0)
            noteName(ModShowFreFun::RTrimNul(s.GCallLists[k].G_Name), i);
        break;
    case ListFileKind::RoamChannel:
        if (s.RoamChannels[k].Valid > 0)
            noteName(ModShowFreFun::RTrimNul(s.RoamChannels[k].WCName), i);
        break;
    case ListFileKind::RoamZone:
        if (s.RoamZones[k].Valid > 0)
            noteName(ModShowFreFun::RTrimNul(s.RoamZones[k].Name), i);
        break;
    default: break;
    }
}

// The staged record whose key a cell of a key column repeats (code: 1 same ID, 2 same name);
// -1 when none does or the column is no key.
// What a column of the kind is to the conflict check: 2 a name that must be unique in its list
// (as its editor asks), 1 an ID (a contact's goes with its call type, known once its row is read:
// CheckIdConflict), 0 neither.
int keyOf(int kind, int column)
{
    const bool nameKey = (kind == ListFileKind::Channel && column == 1 && !sameName())
        || (kind == ListFileKind::RadioId && column == 2) || (kind == ListFileKind::Zone && column == 1)
        || (kind == ListFileKind::ScanList && column == 1)
        || (kind == ListFileKind::Contact && column == 3 && !sameName())
        || (kind == ListFileKind::GCallList && column == 1) || (kind == ListFileKind::RoamChannel && column == 5)
        || (kind == ListFileKind::RoamZone && column == 1);
    return nameKey ? 2 : kind == ListFileKind::RadioId && column == 1 ? 1 : 0;
}

int conflictMatch(int kind, int column, const QString& cell, int& code)
{
    code = 0;
    const bool nameKey = keyOf(kind, column) == 2;
    const bool isIdKey = keyOf(kind, column) == 1;
    if (nameKey) {
        // Compared as stored: a name longer than its field meets the same name cut to it.
        const auto it = gKeys.names.constFind(Mod_ListPort::StoredName(kind, cell));
        if (it != gKeys.names.cend()) {
            code = 2;
            return *it;
        }
    } else if (isIdKey) {
        const QString t = ModShowFreFun::TrimNul(cell);
        if (const auto v = platform::num::toDouble(t); v && !t.startsWith(QLatin1Char('&'))) {
            // A value beyond the Long range is no key; the field parser refuses it with its line.
            const auto id = platform::num::toInt32(*v);
            const auto it = id ? gKeys.ids.constFind(idKey(*id, 0)) : gKeys.ids.cend();
            if (it != gKeys.ids.cend()) {
                code = 1;
                return *it;
            }
        }
    }
    return -1;
}

// ---- Encoding ----

// How a file's text is decoded. A file behind a UTF-8 mark is UTF-8 whatever its bytes: they are
// checked as they are read. Mixed: UTF-8, its bytes that are not UTF-8 read in the code page (a
// UTF-8 file with a few bytes of another encoding, read so only when the user says so).
enum class Encoding { CodePage, Utf8, MarkedUtf8, Mixed };

Mod_List::EncodingPolicy gEncodingPolicy = Mod_List::EncodingPolicy::Ask;

// A list file up to this size is read from disk once and held whole.
constexpr qint64 kHeldBytes = qint64(64) << 20;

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

// Whether bytes hold a UTF-8 sequence of several bytes.
bool holdsSequence(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (p[i] >= 0xC2 && utf8Sequence(p, i, bytes.size()) > 0)
            return true;
    return false;
}

// Offset of the first byte of bytes that is not part of UTF-8; -1 when there is none.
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

// Line ends in text as the reader counts them: CR LF, LF and CR each end one line.
template <class Text, class Unit>
long lineEndsOf(const Text& text, Unit lf, Unit cr)
{
    long n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == lf)
            ++n;
        else if (text[i] == cr && (i + 1 >= text.size() || text[i + 1] != lf))
            ++n;
    }
    return n;
}
long lineEnds(QByteArrayView bytes) { return lineEndsOf(bytes, '\n', '\r'); }
long lineEnds(QStringView text) { return lineEndsOf(text, QChar(u'\n'), QChar(u'\r')); }

// Why the text behind a UTF-8 mark cannot be read, with the line of its first byte that is not
// UTF-8 (the bytes begin on line firstLine); "" when it can.
QString markedTextError(QByteArrayView bytes, long firstLine)
{
    const qsizetype at = firstNonUtf8(bytes);
    if (at < 0)
        return {};
    return T(29165).arg(firstLine + lineEnds(bytes.first(at))) + QStringLiteral(": ") + T(99802);
}

// What an "English" or "GBK" codeplug's code page is called in messages.
QString codePageName(int codePage)
{
    switch (codePage) {
    case 936: return QStringLiteral("GBK");
    case 950: return QStringLiteral("Big5");
    default: return QStringLiteral("Windows-%1").arg(codePage);
    }
}
QString codePageText() { return T(99815).arg(codePageName(ModShowFreFun::TextCodePage())); }
QString encodingText(Encoding e)
{
    switch (e) {
    case Encoding::CodePage: return codePageText();
    case Encoding::Mixed: return T(99915).arg(codePageName(ModShowFreFun::TextCodePage()));
    default: return QStringLiteral("UTF-8");
    }
}
// The line a refusal of a file read so adds, so that a cell it quotes is known to be quoted as read.
QString readAsText(Encoding e) { return QLatin1Char('\n') + T(99814).arg(encodingText(e)); }

bool hasHighBytes(const QByteArray& bytes)
{
    return std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return static_cast<unsigned char>(c) > 127; });
}

// Code pages of double-byte characters; every other one holds one character per byte.
bool isDoubleByte(int codePage)
{
    switch (codePage) {
    case 932: case 936: case 949: case 950: case 1361: case 20932: case 51932: case 51949: case 54936: case 65001:
        return true;
    default: return false;
    }
}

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

// Bytes in the code page: through the byte table for a one-byte code page.
QString codePageReading(QByteArrayView bytes, int codePage, const std::array<char16_t, 256>* table = nullptr)
{
    if (!table && isDoubleByte(codePage))
        return ModShowFreFun::FromCodePageBytes(bytes.toByteArray(), codePage);
    const auto& chars = table ? *table : byteChars(codePage);
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        o[i] = chars[static_cast<uchar>(bytes[i])];
    return out;
}

// Bytes as UTF-8, each run of bytes that is not UTF-8 read in the code page.
QString mixedReading(QByteArrayView bytes, int codePage)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype n = bytes.size();
    QString out;
    qsizetype from = 0;  // start of the UTF-8 stretch being read
    for (qsizetype i = 0; i < n;) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        if (const int len = utf8Sequence(p, i, n); len > 0) {
            i += len;
            continue;
        }
        out += QString::fromUtf8(bytes.sliced(from, i - from));
        const qsizetype bad = i;
        while (i < n && p[i] >= 0x80 && utf8Sequence(p, i, n) == 0)
            ++i;
        QString run = codePageReading(bytes.sliced(bad, i - bad), codePage);
        // A double-byte character may end in an ASCII byte, as the code-page reading takes it.
        if (run.endsWith(QChar(0xFFFD)) && i < n && p[i] >= 0x40 && p[i] < 0x7F && isDoubleByte(codePage)) {
            const QString longer = codePageReading(bytes.sliced(bad, i + 1 - bad), codePage);
            if (!longer.contains(QChar(0xFFFD))) {
                run = longer;
                ++i;
            }
        }
        out += run;
        from = i;
    }
    out += QString::fromUtf8(bytes.sliced(from));
    return out;
}

// ---- Telling the code page from UTF-8 ----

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
void eachChar(const QString& text, F&& f)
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

// Places where a text does not read as written text does: two letters side by side of two scripts
// ("M眉ller"), or a capital after a small letter of the same script ("StraÃŸe").
int oddities(const QString& text)
{
    int n = 0;
    char32_t prev = 0;
    bool prevLetter = false;
    eachChar(text, [&](char32_t c) {
        const bool letter = QChar::isLetter(c);
        if (letter && prevLetter) {
            const int a = scriptGroup(prev), b = scriptGroup(c);
            if (a > QChar::Script_Common && b > QChar::Script_Common && a != b)
                ++n;
            else if (a == b && QChar::isLower(prev) && QChar::isUpper(c))
                ++n;
        }
        prev = c;
        prevLetter = letter;
    });
    return n;
}

// What a file's text gives where its reading in the codeplug's code page and its UTF-8 reading
// differ, to tell which one it is written in. In a code page of one byte per character a valid
// UTF-8 sequence of several bytes is almost never what a text in it holds: there the UTF-8
// reading is the file's unless a stronger sign says otherwise. A double-byte code page's text
// often is valid UTF-8 too: there what each reading yields decides.
class TwoReadings
{
public:
    enum class Verdict { CodePage, Utf8, Unknown };

    // kind: the list of a list file; -1 for a list index file.
    explicit TwoReadings(int kind)
        : kind_(kind), codePage_(ModShowFreFun::TextCodePage()), singleByte_(!isDoubleByte(codePage_))
    {
    }

    bool differ() const { return first_.line > 0; }
    long firstLine() const { return first_.line; }
    bool singleByte() const { return singleByte_; }
    int codePage() const { return codePage_; }

    // The first line of a list file that holds anything: its titles, cut into cells both ways.
    void header(long line, const QStringList& cp, const QStringList& utf8)
    {
        headerLine_ = line;
        cpHeader_ = cp;
        utf8Header_ = utf8;
        if (cp == utf8) {
            titles_ = cp;
            return;
        }
        // Titles are the interface's texts: the reading that finds more of them is the file's.
        for (const QString& t : cp)
            cpTitles_ += Mod_ListPort::GetHeaderColumn(kind_, t) >= 0 ? 1 : 0;
        for (const QString& t : utf8)
            utf8Titles_ += Mod_ListPort::GetHeaderColumn(kind_, t) >= 0 ? 1 : 0;
        for (qsizetype c = 0; c < cp.size() && c < utf8.size(); ++c)
            if (cp[c] != utf8[c])
                cell(line, static_cast<int>(c), cp[c], utf8[c], nullptr);
    }
    long headerLine() const { return headerLine_; }
    const QStringList& header(bool utf8) const { return utf8 ? utf8Header_ : cpHeader_; }
    // The reading whose header finds the more titles (the code page's where they find as many).
    bool utf8Titles() const { return utf8Titles_ > cpTitles_; }

    // A cell of a list file (0-based, its line's cell) that differs, and what the export writes
    // there for the record the row fills, when the codeplug holds that record.
    void cell(long line, int cell, const QString& cp, const QString& utf8, const QString* held)
    {
        const QString a = ModShowFreFun::TrimNul(cp), b = ModShowFreFun::TrimNul(utf8);
        text(line, cell, a, b);
        if (held) {
            const QString h = ModShowFreFun::TrimNul(*held);
            cpExported_ += a == h ? 1 : 0;
            utf8Exported_ += b == h ? 1 : 0;
        }
    }

    // A cell whose readings differ in a one-byte code page, once the first difference is known:
    // only whether the code page stores the characters of its UTF-8 reading (bytes that are not
    // UTF-8 read in the code page either way).
    void utf8Characters(QByteArrayView bytes)
    {
        const auto* p = reinterpret_cast<const uchar*>(bytes.data());
        for (qsizetype i = 0; i < bytes.size() && !utf8_.unstorable;) {
            const int len = p[i] < 0x80 ? 0 : utf8Sequence(p, i, bytes.size());
            if (len == 0) {
                ++i;
                continue;
            }
            char32_t c = p[i] & (0xFF >> (len + 1));
            for (int k = 1; k < len; ++k)
                c = (c << 6) | (p[i + k] & 0x3F);
            utf8_.unstorable = !(facts(c) & Storable);
            i += len;
        }
    }

    // A file name of a list index file, and whether each reading names a file beside it.
    void name(long line, const QString& cp, const QString& utf8, bool cpFound, bool utf8Found)
    {
        if (cp == utf8)
            return;
        cpFound_ += cpFound ? 1 : 0;
        utf8Found_ += utf8Found ? 1 : 0;
        text(line, -1, cp, utf8);
    }

    Verdict verdict() const
    {
        using V = Verdict;
        auto by = [](long cp, long utf8) { return cp > 0 && utf8 == 0 ? V::CodePage : utf8 > 0 && cp == 0 ? V::Utf8 : V::Unknown; };
        if (cpTitles_ != utf8Titles_)
            return cpTitles_ > utf8Titles_ ? V::CodePage : V::Utf8;
        if (const V v = by(cpFound_, utf8Found_); v != V::Unknown)
            return v;
        // Cells that say what the export writes now for the record of their row.
        if (const V v = by(cpExported_, utf8Exported_); v != V::Unknown)
            return v;
        // A UTF-8 reading the codeplug cannot store is never picked by its looks: it would only
        // refuse the file, while the question lets the code page be chosen.
        auto utf8 = [this] { return utf8_.unstorable ? V::Unknown : V::Utf8; };
        if (singleByte_)
            return utf8();
        // Double-byte list files are written in the code page: UTF-8 needs the stronger sign
        // ("José Müller" has three places where its GBK reading switches script; "a猫b" in GBK,
        // "aèb", two).
        const long margin = cp_.oddities - utf8_.oddities;
        if (margin >= 3 || margin <= -2)
            return margin > 0 ? utf8() : V::CodePage;
        // Letters the code page cannot store, where the code page gives its own, and reads no
        // worse.
        if (utf8_.unstorable && cp_.allOwn && margin <= 0)
            return V::CodePage;
        const V byOddities = margin > 0 ? V::Utf8 : margin < 0 ? V::CodePage : V::Unknown;
        const V byLetters = cp_.allOwn && !utf8_.allOwn ? V::CodePage : utf8_.allOwn && !cp_.allOwn ? V::Utf8 : V::Unknown;
        const V v = byOddities == V::Unknown || byOddities == byLetters ? byLetters
            : byLetters == V::Unknown                                   ? byOddities
                                                                        : V::Unknown;
        return v == V::Utf8 ? utf8() : v;
    }

    // The first text on which the readings differ, both ways, with its line and column; utf8
    // names what the UTF-8 side is (UTF-8, or UTF-8 with the code page where it is not).
    QString firstDifference(const QString& utf8 = QStringLiteral("UTF-8")) const
    {
        QString bothWays = T(99810);
        if (utf8 != QLatin1String("UTF-8"))
            bothWays.replace(QStringLiteral("UTF-8"), utf8);
        const QString both = bothWays.arg(first_.cp.left(60), codePageText(), first_.utf8.left(60));
        const QString where = T(29165).arg(first_.line) + QStringLiteral(": ");
        if (first_.cell < 0)
            return where + both;
        const QString title = ModShowFreFun::TrimNul(titles_.value(first_.cell));
        return where + (title.isEmpty() ? T(29196).arg(first_.cell + 1).arg(both) : T(29179).arg(title, both));
    }

private:
    struct Side
    {
        long oddities = 0;
        bool allOwn = true;  // every character beyond ASCII one of the code page's own
        bool unstorable = false;  // a character the code page cannot store
    };
    struct Text
    {
        long line = 0;
        int cell = -1;
        QString cp, utf8;
    };
    enum : uint8_t { Storable = 1, Own = 2, Known = 4 };

    void text(long line, int cell, const QString& cp, const QString& utf8)
    {
        // Lines may come out of order (those put off while the file did not look like UTF-8).
        if (first_.line == 0 || line < first_.line || (line == first_.line && cell < first_.cell))
            first_ = {line, cell, cp, utf8};
        if (!singleByte_)
            weigh(cp, cp_);
        weigh(utf8, utf8_);
    }

    void weigh(const QString& text, Side& side)
    {
        // Only whether the code page stores the UTF-8 reading tells in a one-byte code page.
        if (!singleByte_)
            side.oddities += oddities(text);
        else if (side.unstorable)
            return;
        eachChar(text, [&](char32_t c) {
            if (c < 0x80)
                return;
            const uint8_t f = facts(c);
            side.allOwn = side.allOwn && (f & Own);
            side.unstorable = side.unstorable || !(f & Storable);
        });
    }

    // Whether the code page holds c, and whether c is among the characters texts in it are
    // written in: the letters of its own script (for GBK the Chinese characters and punctuation
    // of GB2312), not those it holds beside them (Greek and Cyrillic in GBK, symbols).
    uint8_t facts(char32_t c)
    {
        if (c < facts_.size() && (facts_[c] & Known))
            return facts_[c];
        if (const auto it = moreFacts_.constFind(c); it != moreFacts_.cend())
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
        if (c < facts_.size())
            facts_[c] = f;
        else
            moreFacts_.insert(c, f);
        return f;
    }

    int kind_;
    int codePage_;
    bool singleByte_;
    long headerLine_ = 0;
    QStringList titles_, cpHeader_, utf8Header_;
    long cpTitles_ = 0, utf8Titles_ = 0, cpFound_ = 0, utf8Found_ = 0, cpExported_ = 0, utf8Exported_ = 0;
    Side cp_, utf8_;
    Text first_;
    std::vector<uint8_t> facts_ = std::vector<uint8_t>(0x10000, 0);  // of the characters of the BMP
    QHash<char32_t, uint8_t> moreFacts_;
};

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

// The positions in an export row of the kind's columns (-1 for a column the export does not
// write), so that a cell can be told from what the export writes for the record of its number. A
// wide group-list header numbers its columns otherwise than the export's: none then.
std::vector<int> exportPositions(int kind, bool wideGroupHeader)
{
    std::vector<int> pos(64, -1);
    if (kind == ListFileKind::GCallList && wideGroupHeader)
        return pos;
    const QStringList exported = Mod_ListExport::HeaderCells(kind);
    for (int p = 0; p < exported.size(); ++p) {
        const int column = Mod_ListPort::GetHeaderColumn(kind, exported[p]);
        if (column >= 0 && column < 64 && pos[static_cast<size_t>(column)] < 0)
            pos[static_cast<size_t>(column)] = p;
    }
    return pos;
}

// A list file's bytes, read from disk once and held whole; a file too large to hold (a download
// of public IDs may run to hundreds of megabytes) is read in chunks instead, once to decide
// its encoding and once to read it, never held whole.
class FileBytes
{
public:
    explicit FileBytes(const QString& real)
    {
        QString error;
        if (QFileInfo(real).size() <= kHeldBytes) {
            std::optional<QByteArray> bytes = platform::files::readAll(real, kHeldBytes + 1, &error);
            if (!bytes)
                throw ImportError(T(29178) + QStringLiteral(": ") + error);
            if (bytes->size() <= kHeldBytes) {
                bytes_ = std::move(*bytes);
                held_ = true;
                return;
            }
        }
        stream_ = std::make_unique<platform::files::StreamReader>(real);
        if (!stream_->isOpen()) {
            platform::files::readAll(real, 0, &error);
            throw ImportError(T(29178) + (error.isEmpty() ? QString() : QStringLiteral(": ") + error));
        }
    }
    bool held() const { return held_; }
    // The whole file, when it is held.
    const QByteArray& bytes() const { return bytes_; }
    // Its first bytes (a mark of its encoding).
    QByteArray head(qsizetype n)
    {
        if (held_)
            return bytes_.left(n);
        QByteArray b;
        if (stream_->read(b, n) < 0)
            throw ImportError(T(29178));
        rewind();
        return b;
    }
    // Back to the first byte of a file read in chunks.
    void rewind()
    {
        stream_->rewind();
        buffer_.clear();
        offset_ = 0;
        end_ = false;
    }
    // The next chunk of a file read in chunks, with its offset in the file: it ends at a line
    // end (never between CR and LF), in a line longer than a chunk at a comma (cut then set), and
    // in a stretch without either after kChunk bytes. False at the end.
    bool next(QByteArray& chunk, qint64& offset, bool& cut)
    {
        while (!end_ && buffer_.size() < kChunk) {
            const qint64 n = stream_->read(buffer_, kChunk);
            if (n < 0)
                throw ImportError(T(29178));
            end_ = n == 0;
        }
        if (buffer_.isEmpty())
            return false;
        qsizetype at = buffer_.size();
        cut = false;
        if (!end_) {
            at = 0;
            // A CR as the last byte may yet be followed by its LF.
            for (qsizetype i = buffer_.size() - 1; i >= 0 && at == 0; --i)
                if (buffer_[i] == '\n' || (buffer_[i] == '\r' && i + 1 < buffer_.size() && buffer_[i + 1] != '\n'))
                    at = i + 1;
            if (at == 0) {
                at = buffer_.lastIndexOf(',') + 1;
                cut = true;
            }
            if (at == 0)
                at = buffer_.size();
        }
        chunk = buffer_.left(at);
        buffer_.remove(0, at);
        offset = offset_;
        offset_ += at;
        return true;
    }

private:
    bool held_ = false;
    QByteArray bytes_;
    std::unique_ptr<platform::files::StreamReader> stream_;
    QByteArray buffer_;
    qint64 offset_ = 0;
    bool end_ = false;
};

// What the one pass over a file's bytes decided.
struct Decision
{
    Encoding encoding = Encoding::CodePage;
    qsizetype start = 0;  // where the text starts (behind a UTF-8 mark)
    bool high = false;  // bytes above 127
    // The text does not tell, or the file is UTF-8 but for a few bytes: ask (headless: refuse)
    // once its titles are accepted.
    bool ask = false;
    bool stray = false;  // UTF-8 but for strayBytes bytes, the first on strayLine in strayCell
    long strayBytes = 0, strayLine = 0;
    QString strayCell;
    bool codePageReads = true;  // the code page reads every byte (known where it was compared)
    QString codePageRefusal;  // why a line the code page cannot read refuses the file
    // What the export writes for the records of the rows looked at (the reading uses it again).
    QHash<long, QStringList> held;
};

// One pass over a file's bytes: whether they are UTF-8 (how many sequences of several bytes,
// how many bytes that are not), and, while they may be, the cells where the code-page reading
// and the UTF-8 reading differ, fed to readings with what the export writes for their records.
class EncodingScan
{
public:
    // compare: whether the readings are to be compared at all (not when an encoding is named);
    // every line then, or (the default) only while the file may be UTF-8.
    EncodingScan(int kind, bool download, TwoReadings& readings, Decision& d, bool compare, bool everyLine = false)
        : kind_(kind), download_(download), readings_(readings), d_(d), codePage_(readings.codePage()),
          chars_(readings.singleByte() ? &byteChars(codePage_) : nullptr), compare_(compare), everyLine_(everyLine)
    {
    }

    // The one pass over the file.
    void run(FileBytes& file)
    {
        if (file.held()) {
            chunk(file.bytes(), 0, false);
            return;
        }
        file.rewind();
        QByteArray bytes;
        qint64 offset = 0;
        bool cut = false;
        while (file.next(bytes, offset, cut))
            chunk(bytes, offset, cut);
    }

    // Compares the lines put off while the file did not look like UTF-8 (false when there were
    // too many to note: then every line is to be compared in a pass of its own).
    bool comparePutOff(FileBytes& file)
    {
        if (putOffDropped_)
            return false;
        if (file.held()) {
            setChunk(file.bytes(), 0);
            for (const PutOff& l : putOff_)
                compareLine(static_cast<qsizetype>(l.begin), static_cast<qsizetype>(l.end), l.line, l.ordinal, l.errors);
        } else {
            file.rewind();
            QByteArray bytes;
            qint64 offset = 0;
            bool cut = false;
            size_t next = 0;
            while (next < putOff_.size() && file.next(bytes, offset, cut)) {
                setChunk(bytes, offset);
                for (; next < putOff_.size() && putOff_[next].end <= offset + bytes.size(); ++next) {
                    const PutOff& l = putOff_[next];
                    compareLine(static_cast<qsizetype>(l.begin - offset), static_cast<qsizetype>(l.end - offset), l.line,
                                l.ordinal, l.errors);
                }
            }
        }
        putOff_.clear();
        return true;
    }

    long sequences = 0, errors = 0, strayLine = 0;
    bool high = false;

private:
    void setChunk(const QByteArray& bytes, qint64 offset)
    {
        chunk_ = &bytes;
        p_ = reinterpret_cast<const uchar*>(bytes.constData());
        offset_ = offset;
    }

    // One chunk of the file: whole lines, but for the last when cut (it goes on in the next).
    void chunk(const QByteArray& bytes, qint64 offset, bool cut)
    {
        setChunk(bytes, offset);
        const qsizetype n = bytes.size();
        qsizetype i = 0;
        while (i < n) {
            const qsizetype b = i;
            Counts c;
            while ((i = nextNotPlain(p_, i, n)) < n) {
                const uchar x = p_[i];
                if (x < 0x80)
                    break;  // a line end
                c.high = true;
                const int len = utf8Sequence(p_, i, n);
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
            }
            const qsizetype e = i;
            const bool ended = i < n;
            if (ended)
                i += p_[i] == '\r' && i + 1 < n && p_[i + 1] == '\n' ? 2 : 1;
            sequences += c.sequences;
            errors += c.errors;
            if (c.errors > 0 && strayLine == 0)
                strayLine = line_;
            if (c.cpBad)
                codePageBad(line_);
            high = high || c.high;
            if (compare_)
                takeLine(b, e, line_, c, continued_);
            // A line cut between two chunks goes on in the next one.
            continued_ = !ended && cut;
            if (!continued_)
                ++line_;
        }
    }

    struct Counts
    {
        long sequences = 0, errors = 0;
        bool high = false, cpBad = false;
    };
    struct PutOff
    {
        qint64 begin, end;  // in the file
        long line, ordinal, errors;
    };
    // A cell of a line: its bytes, its quote characters, whether a byte lies above 127.
    struct Cell
    {
        qsizetype begin, end;
        int quotes;
        bool high;
    };

    void codePageBad(long line)
    {
        if (d_.codePageReads || line < badLine_) {
            d_.codePageReads = false;
            badLine_ = line;
        }
    }

    QString utf8Side(QByteArrayView b, bool errors) const
    {
        return errors ? mixedReading(b, codePage_) : QString::fromUtf8(b);
    }

    void takeLine(qsizetype b, qsizetype e, long line, const Counts& c, bool continued)
    {
        if (b == e)
            return;
        // Once the code page cannot read the file only UTF-8 can: nothing more to weigh but the
        // bytes a question would name.
        if (!d_.codePageReads && !headerPending_) {
            if (c.high && ((c.errors > 0 && d_.strayCell.isEmpty()) || !readings_.differ()))
                compareLine(b, e, line, 0, c.errors);
            return;
        }
        if (continued) {
            if (c.high)
                compareLine(b, e, line, 0, c.errors);
            return;
        }
        if (headerPending_) {
            // The header: the first line that holds anything (in a download, up to its first
            // "<br/>", its records may follow on the same line).
            QByteArrayView head(chunk_->constData() + b, e - b);
            if (download_ && head.trimmed().isEmpty())
                return;
            qsizetype rest = e;
            if (download_)
                if (const qsizetype br = head.indexOf(QByteArrayView("<br/>")); br >= 0) {
                    rest = b + br + 5;
                    head = head.first(br);
                }
            headerPending_ = false;
            header(head, line, c.errors > 0);
            ordinal_ = 1;
            if (rest < e && c.high)
                compareLine(rest, e, line, 0, c.errors);
            return;
        }
        ++ordinal_;
        if (!c.high)
            return;
        // A file that does not look like UTF-8 so far is compared only if it comes to (a file
        // in a double-byte code page would be decoded twice over for nothing).
        if (everyLine_ || errors == 0 || errors <= sequences)
            compareLine(b, e, line, ordinal_, c.errors);
        else if (putOff_.size() < kMaxPutOff)
            putOff_.push_back({offset_ + b, offset_ + e, line, ordinal_, c.errors});
        else
            putOffDropped_ = true;
    }

    void header(QByteArrayView head, long line, bool errors)
    {
        const QString cpLine = codePageReading(head, codePage_), utf8Line = utf8Side(head, errors);
        if (cpLine.contains(QChar(0xFFFD)))
            codePageBad(line);
        auto cells = [this](const QString& text) {
            QStringList c = Mod_list_LineStr::SplitCsvLine(text);
            if (download_)
                for (QString& t : c)
                    t = t.trimmed();
            return c;
        };
        readings_.header(line, cells(cpLine), cells(utf8Line));
        wideHeader_ = kind_ == ListFileKind::GCallList
            && Mod_Data_Version::IsWideImportHeader(readings_.utf8Titles() ? utf8Line : cpLine);
    }

    // The header's columns, to find what the export writes for a row's record (once a cell
    // differs: most files hold none).
    void mapColumns()
    {
        if (mapped_)
            return;
        mapped_ = true;
        if (download_ || readings_.headerLine() == 0)
            return;
        Mod_List::MapHeaderCells(kind_, readings_.header(readings_.utf8Titles()));
        map_ = gImportColumnMap;
        exportPos_ = exportPositions(kind_, wideHeader_);
        for (size_t s = 0; s < map_.size() && numberSlot_ < 0; ++s)
            if (map_[s] == 0 && kind_ != ListFileKind::Aprs)
                numberSlot_ = static_cast<int>(s);
        numbered_ = kind_ == ListFileKind::Aprs
            || (kind_ != ListFileKind::ZoneBars && (numberSlot_ >= 0 || kind_ == ListFileKind::MdcCode));
    }

    // The record a row fills, as the reader will number it (0: none to compare with).
    long recordOf(QByteArrayView numberCell, long ordinal) const
    {
        if (kind_ == ListFileKind::Aprs)
            return 1;
        if (ordinal <= 0)
            return 0;
        if (numberSlot_ < 0)
            return ordinal;
        const QString t = ModShowFreFun::TrimNul(QString::fromLatin1(numberCell));
        if (t.isEmpty())
            return ordinal;
        return std::max(0L, Mod_List_Fun::GetRecordNumber(kind_, t));
    }

    // What the export writes for record rec, when the codeplug holds it in use; nullptr else.
    const QStringList* heldCells(long rec)
    {
        if (rec < 1)
            return nullptr;
        auto it = d_.held.constFind(rec);
        if (it == d_.held.cend()) {
            QStringList cells;
            if (kind_ == ListFileKind::Aprs || Mod_ListPort::LiveRecordInUse(kind_, rec)) {
                try {
                    cells = Mod_ListExport::DataCells(kind_, rec);
                } catch (const Mod_ListExport::RowError&) {
                    cells.clear();
                }
            }
            it = d_.held.insert(rec, cells);
        }
        return it->isEmpty() ? nullptr : &*it;
    }

    // The cells of a line whose readings differ; ordinal: the row's place after the header (0 for
    // records of a download).
    void compareLine(qsizetype b, qsizetype e, long line, long ordinal, long lineErrors)
    {
        cells_.clear();
        int quotes = 0;
        bool high = false;
        qsizetype s = b;
        for (qsizetype i = b; i < e; ++i) {
            const uchar x = p_[i];
            if (x == '"') {
                ++quotes;
            } else if (x == ',' && quotes % 2 == 0) {
                cells_.push_back({s, i, quotes, high});
                if (cells_.size() >= static_cast<size_t>(Mod_list_LineStr::kMaxCells))
                    break;
                s = i + 1;
                quotes = 0;
                high = false;
            } else if (x >= 0x80) {
                high = true;
            }
        }
        if (cells_.size() < static_cast<size_t>(Mod_list_LineStr::kMaxCells))
            cells_.push_back({s, e, quotes, high});
        long rec = -1;  // looked up once a cell differs
        const QStringList* held = nullptr;
        for (size_t k = 0; k < cells_.size(); ++k) {
            const auto& [cb, ce, cq, ch] = cells_[k];
            if (!ch)
                continue;
            const QByteArrayView raw = unquotedCell(QByteArrayView(chunk_->constData() + cb, ce - cb), cq, buffer_);
            const bool cellErrors = lineErrors > 0 && firstNonUtf8(raw) >= 0;
            if (cellErrors && d_.strayCell.isEmpty() && line == strayLine)
                d_.strayCell = ModShowFreFun::TrimNul(utf8Side(raw, true));
            // In a one-byte code page a cell's readings differ where it holds a UTF-8 sequence of
            // several bytes; once the first difference is known, only whether the code page stores
            // the UTF-8 reading tells more, and what the export writes for the row's record.
            const bool quick = chars_ && readings_.differ() && line > readings_.firstLine();
            if (quick && !holdsSequence(raw))
                continue;
            if (quick && !heldFor(k, rec, held, ordinal)) {
                readings_.utf8Characters(raw);
                continue;
            }
            const QString cp = codePageReading(raw, codePage_, chars_);
            const QString utf8 = utf8Side(raw, cellErrors);
            if (!chars_ && cp.contains(QChar(0xFFFD)))
                codePageBad(line);
            if (cp == utf8)
                continue;
            readings_.cell(line, static_cast<int>(k), cp, utf8, heldFor(k, rec, held, ordinal));
        }
    }

    // What the export writes in cell k for the record of the row (rec and held: the row's record
    // and its cells, looked up at the first cell that needs them); nullptr when nothing.
    const QString* heldFor(size_t k, long& rec, const QStringList*& held, long ordinal)
    {
        mapColumns();
        if (rec < 0 && numbered_) {
            const auto& number = numberSlot_ >= 0 && static_cast<size_t>(numberSlot_) < cells_.size()
                ? cells_[static_cast<size_t>(numberSlot_)]
                : Cell{0, 0, 0, false};
            const QByteArrayView n = unquotedCell(QByteArrayView(chunk_->constData() + number.begin, number.end - number.begin),
                                                  number.quotes, numberBuffer_);
            rec = recordOf(n, ordinal);
            held = heldCells(rec);
        }
        if (!held || k >= map_.size())
            return nullptr;
        const int col = map_[k];
        const int at = col >= 0 && col < 64 ? exportPos_[static_cast<size_t>(col)] : -1;
        return at >= 0 && at < held->size() ? &(*held)[at] : nullptr;
    }

    // Lines put off that are noted, at most (a file of millions of lines in the code page).
    static constexpr size_t kMaxPutOff = 200000;

    int kind_;
    bool download_;
    TwoReadings& readings_;
    Decision& d_;
    int codePage_;
    const std::array<char16_t, 256>* chars_;
    bool compare_, everyLine_;
    const QByteArray* chunk_ = nullptr;  // the bytes being read, from offset_ in the file
    const uchar* p_ = nullptr;
    qint64 offset_ = 0;
    long line_ = 1;
    bool continued_ = false;
    bool putOffDropped_ = false;
    long badLine_ = 0;
    bool headerPending_ = true, wideHeader_ = false, mapped_ = false;
    long ordinal_ = 0;
    std::vector<int> map_, exportPos_;
    int numberSlot_ = -1;
    bool numbered_ = false;
    std::vector<PutOff> putOff_;
    std::vector<Cell> cells_;
    QByteArray buffer_, numberBuffer_;
};

// How the file is to be read. A UTF-8 mark is skipped and means UTF-8 (which every line behind it
// must then be); UTF-16 is refused. With an encoding named for the files, the file must be valid
// in it. Otherwise the codeplug's code page, unless the text can only be UTF-8; where both
// readings are valid and differ, what each yields decides (TwoReadings), and where that does not,
// the decision asks. A file whose bytes are UTF-8 but for a few is asked about too, unless what
// its readings yield says it is in the code page. Throws ImportError for a refused file.
Decision decide(int kind, bool download, FileBytes& file, TwoReadings& readings)
{
    using P = Mod_List::EncodingPolicy;
    Decision d;
    const QByteArray head = file.head(3);
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"))
        throw ImportError(T(29167));
    if (head.startsWith("\xEF\xBB\xBF")) {
        d.start = 3;
        d.encoding = Encoding::MarkedUtf8;
        return d;
    }
    const bool compare = gEncodingPolicy == P::Ask || gEncodingPolicy == P::Refuse;
    EncodingScan scan(kind, download, readings, d, compare);
    scan.run(file);
    d.high = scan.high;
    d.codePageRefusal = T(29169);
    if (gEncodingPolicy == P::Utf8) {
        if (scan.errors > 0)
            throw ImportError(T(29165).arg(scan.strayLine) + QStringLiteral(": ") + T(99816).arg(QStringLiteral("UTF-8")));
        d.high = true;  // a refusal names the encoding the caller named, whatever the bytes
        d.encoding = Encoding::Utf8;
        return d;
    }
    if (gEncodingPolicy == P::CodePage) {
        d.codePageRefusal = T(99816).arg(codePageText());
        return d;
    }
    if (!scan.high)
        return d;
    if (scan.errors == 0) {
        // Only UTF-8 reads a file the code page cannot.
        if (!d.codePageReads)
            d.encoding = Encoding::Utf8;
        else if (readings.differ())
            switch (readings.verdict()) {
            case TwoReadings::Verdict::CodePage: break;
            case TwoReadings::Verdict::Utf8: d.encoding = Encoding::Utf8; break;
            case TwoReadings::Verdict::Unknown: d.ask = true; break;
            }
        return d;
    }
    // UTF-8 but for a few bytes: more sequences of several bytes than bytes that are none. A text
    // in a double-byte code page holds far fewer such sequences than other bytes.
    if (scan.sequences == 0 || scan.errors > scan.sequences)
        return d;
    if (!scan.comparePutOff(file)) {
        // Too many lines were put off to note: every line compared in a pass of its own.
        readings = TwoReadings(kind);
        d.held.clear();
        EncodingScan again(kind, download, readings, d, true, true);
        again.run(file);
    }
    if (!readings.differ() && d.codePageReads)
        return d;
    if (d.codePageReads && readings.verdict() == TwoReadings::Verdict::CodePage)
        return d;
    d.ask = d.stray = true;
    d.strayBytes = scan.errors;
    d.strayLine = scan.strayLine;
    return d;
}

// The UTF-8 side of a file's question: UTF-8, or UTF-8 with the code page where it is not.
QString utf8Side(const Decision& d)
{
    return d.stray ? encodingText(Encoding::Mixed) : QStringLiteral("UTF-8");
}

// What the file reads as both ways, for the question and for the refusal headless.
QString twoReadingsText(const QString& path, const TwoReadings& readings, const Decision& d)
{
    const QString name = QFileInfo(path).fileName();
    if (!d.stray)
        return T(99811).arg(name) + QLatin1Char('\n') + readings.firstDifference();
    QString stray = T(99913).arg(name).arg(d.strayBytes).arg(d.strayLine);
    if (!d.strayCell.isEmpty())
        stray += QLatin1Char(' ') + T(99914).arg(d.strayCell.left(60), codePageName(readings.codePage()));
    return stray + QLatin1Char('\n') + readings.firstDifference(utf8Side(d));
}

// The question on a file whose encoding its text does not tell: the code page (where it reads the
// file), UTF-8 or nothing (the default, also Enter and Escape). nullopt: import nothing.
std::optional<Encoding> askEncoding(const QString& path, const TwoReadings& readings, const Decision& d)
{
    const QString cp = codePageName(readings.codePage());
    QStringList buttons;
    QList<Encoding> readAs;
    if (d.codePageReads) {
        buttons << T(99911).arg(cp);
        readAs << Encoding::CodePage;
    }
    buttons << T(99911).arg(QStringLiteral("UTF-8")) << T(99912);
    readAs << (d.stray ? Encoding::Mixed : Encoding::Utf8);
    const int nothing = static_cast<int>(buttons.size()) - 1;
    const QString text = twoReadingsText(path, readings, d) + QStringLiteral("\n\n") + T(99910);
    const int chosen = platform::choiceBox(text, buttons, nothing, platform::Icon::Question);
    if (chosen < 0 || chosen >= nothing)
        return std::nullopt;
    return readAs[chosen];
}

// Decoded text of a file's bytes in chunks that end at a comma or a line end.
class TextStream
{
public:
    // codePageRefusal: why a chunk the code page cannot read refuses the file.
    TextStream(FileBytes& file, qsizetype start, Encoding enc, QString codePageRefusal)
        : file_(file), pos_(start), enc_(enc), codePageRefusal_(std::move(codePageRefusal))
    {
        if (!file_.held()) {
            file_.rewind();
            // The mark is no part of the text.
            QByteArray mark;
            qint64 offset = 0;
            bool cut = false;
            if (start > 0 && file_.next(mark, offset, cut))
                rest_ = mark.mid(start);
        }
    }
    // The next chunk; false at the end.
    bool next(QString& out)
    {
        out.clear();  // the chunk read before goes before the next is decoded, not after
        QByteArray streamed;
        QByteArrayView chunk;
        if (file_.held()) {
            const QByteArray& bytes = file_.bytes();
            const qsizetype n = bytes.size();
            if (pos_ >= n)
                return false;
            // A chunk ends after its last comma or line end; a stretch without one goes whole, up
            // to kChunk bytes, beyond which it is too long a line.
            auto separates = [&](qsizetype at) { return bytes[at] == ',' || bytes[at] == '\n' || bytes[at] == '\r'; };
            qsizetype end = std::min(n, pos_ + kHeldChunk);
            if (end < n) {
                qsizetype cut = end;
                while (cut > pos_ && !separates(cut - 1))
                    --cut;
                if (cut == pos_) {
                    const qsizetype limit = std::min(n, pos_ + kChunk);
                    for (cut = end; cut < limit && !separates(cut - 1);)
                        ++cut;
                    if (cut < n && !separates(cut - 1))
                        throw ImportError(T(29165).arg(1 + lineEnds(QByteArrayView(bytes).first(pos_)))
                                          + QStringLiteral(": ") + T(29170));
                }
                end = cut;
            }
            chunk = QByteArrayView(bytes.constData() + pos_, end - pos_);
            // The lines before it are counted only where a refusal names one.
            line_ = 0;
            chunkStart_ = pos_;
            pos_ = end;
        } else {
            qint64 offset = 0;
            bool cut = false;
            if (!rest_.isEmpty())
                streamed = std::exchange(rest_, {});
            else if (!file_.next(streamed, offset, cut))
                return false;
            const char last = streamed.back();
            if (last != ',' && last != '\n' && last != '\r' && streamed.size() >= kChunk)
                throw ImportError(T(29165).arg(line_) + QStringLiteral(": ") + T(29170));
            chunk = streamed;
        }
        // A chunk ends at a comma or line end, never inside a character.
        switch (enc_) {
        case Encoding::MarkedUtf8:
            if (const qsizetype bad = firstNonUtf8(chunk); bad >= 0)
                throw ImportError(T(29165).arg(lineAt(chunk, bad)) + QStringLiteral(": ") + T(99802));
            out = QString::fromUtf8(chunk);
            break;
        case Encoding::Utf8: out = QString::fromUtf8(chunk); break;
        case Encoding::Mixed: out = mixedReading(chunk, ModShowFreFun::TextCodePage()); break;
        case Encoding::CodePage:
            out = ModShowFreFun::FromTextBytes(chunk.toByteArray());
            if (const qsizetype bad = out.indexOf(QChar(0xFFFD)); bad >= 0)
                throw ImportError(T(29165).arg(line_ + firstLine() + lineEnds(QStringView(out).first(bad)))
                                  + QStringLiteral(": ") + codePageRefusal_);
            break;
        }
        if (!file_.held()) {
            line_ += lineEnds(chunk);
            // A CR LF split between two chunks ends one line.
            if (lastCR_ && chunk.front() == '\n')
                --line_;
            lastCR_ = chunk.back() == '\r';
        }
        return true;
    }

private:
    // The line the chunk being read starts on, counted from the start of a held file.
    long firstLine() const
    {
        return file_.held() ? 1 + lineEnds(QByteArrayView(file_.bytes()).first(chunkStart_)) : 0;
    }
    // The line of byte at of the chunk.
    long lineAt(QByteArrayView chunk, qsizetype at) const { return line_ + firstLine() + lineEnds(chunk.first(at)); }

    FileBytes& file_;
    qsizetype pos_, chunkStart_ = 0;
    Encoding enc_;
    QString codePageRefusal_;
    QByteArray rest_;  // of the first chunk, behind a UTF-8 mark
    long line_ = 1;  // of the chunk being read, in a file read in chunks
    bool lastCR_ = false;
};

// ---- What a header must name ----

// The columns a header of the kind must name: the record number where records carry one (a
// downloaded list has none), and the name by which other lists find a record.
std::vector<int> keyColumns(int kind, bool download)
{
    using namespace ListFileKind;
    std::vector<int> keys;
    switch (kind) {
    case Channel: case RadioId: case Zone: case ScanList: case Contact: case GCallList: case Tone5Code:
    case Tone2Code: case DtmfCode: case QuickCall: case StatusMsg: case OneKey: case RoamChannel: case RoamZone:
        if (!download)
            keys.push_back(0);
        break;
    default: break;
    }
    switch (kind) {
    case Channel: case Zone: case ScanList: case GCallList: case RoamZone: keys.push_back(1); break;
    case RadioId: keys.push_back(2); break;
    case Contact: keys.push_back(3); break;
    case RoamChannel: keys.push_back(5); break;
    default: break;
    }
    return keys;
}

// A title in the quotes of the language (a quote alone, as a text in quotes loses them).
QString quotedTitle(const QString& title) { return T(99547) + title + T(99548); }

// The other language file of the program (1 English, 2 Simplified, 3 Traditional Chinese) in
// which titles of the kind are the most of the header's titles the current language does not
// read; 0 when none is.
int headerLanguage(int kind, const QStringList& cells)
{
    QStringList unread;
    for (size_t c = 0; c < gImportColumnMap.size() && c < static_cast<size_t>(cells.size()); ++c)
        if (gImportColumnMap[c] < 0 && !ModShowFreFun::TrimNul(cells[static_cast<qsizetype>(c)]).isEmpty())
            unread << cells[static_cast<qsizetype>(c)];
    if (unread.isEmpty())
        return 0;
    const QString current = ModFunLang::LangFileFullPath();
    int best = 0, most = 0;
    for (int lang = 1; lang <= 3; ++lang) {
        if (platform::paths::asset(ModFunLang::LangFilePath(lang)) == current)
            continue;
        const ListFileTexts::LanguageScope texts(lang);
        int n = 0;
        for (const QString& t : unread)
            n += Mod_ListPort::GetHeaderColumn(kind, t) >= 0 ? 1 : 0;
        if (n > most) {
            best = lang;
            most = n;
        }
    }
    return best;
}

QString languageName(int lang) { return T(lang == 2 ? 1502 : lang == 3 ? 1504 : 1501); }

// Whether the staged record a row filled is in use (kinds whose records are all written always are).
bool stagedInUse(int kind, long rec)
{
    if (rec < 1 || rec > Mod_ListPort::GetListCapacity(kind))
        return kind == ListFileKind::Aprs;
    const ImportStaging& s = gImport();
    const size_t i = static_cast<size_t>(rec - 1);
    switch (kind) {
    case ListFileKind::Channel: return s.Channels[i].Valid > 0;
    case ListFileKind::RadioId: return s.RadioIds[i].Valid > 0;
    case ListFileKind::Zone: return s.Zones[i].Valid > 0;
    case ListFileKind::ScanList: return s.ScanLists[i].Valid > 0;
    case ListFileKind::Contact: return s.Contacts[i].Valid > 0;
    case ListFileKind::GCallList: return s.GCallLists[i].Valid > 0;
    case ListFileKind::Tone5Code: return s.Tone5Ids[i].Valid > 0;
    case ListFileKind::Tone2Code: return s.Tone2Codes[i].Valid > 0;
    case ListFileKind::DtmfCode: return s.DtmfCodes[i].Length > 0;
    case ListFileKind::StatusMsg: return s.StatusMsgs[i].Valid > 0;
    case ListFileKind::RoamChannel: return s.RoamChannels[i].Valid > 0;
    case ListFileKind::RoamZone: return s.RoamZones[i].Valid > 0;
    case ListFileKind::MdcCode: return s.MdcIds[i].Valid != 0;
    default: return true;
    }
}

// The column whose value puts a record of the kind in use, and whether that value is a number.
std::optional<std::pair<int, bool>> inUseColumn(int kind)
{
    switch (kind) {
    case ListFileKind::RadioId: case ListFileKind::Contact: return std::pair{1, true};
    case ListFileKind::Tone2Code: return std::pair{1, true};
    case ListFileKind::MdcCode: return std::pair{3, true};
    case ListFileKind::Channel:
    case ListFileKind::Zone: case ListFileKind::ScanList: case ListFileKind::Tone5Code:
    case ListFileKind::DtmfCode: case ListFileKind::StatusMsg: return std::pair{1, false};
    case ListFileKind::GCallList:
        if (gImport().GroupListWideHeader)
            return std::nullopt;
        return std::pair{2, false};
    case ListFileKind::RoamZone: return std::pair{2, false};
    default: return std::nullopt;
    }
}

// ---- One file ----

struct FileReader
{
    FileReader(int k, const QString& p, bool cgi) : kind(k), path(p), download(cgi) {}
    int kind;
    QString path;
    bool download;
    long rowCounter = 0;
    long lineNo = 0;
    long headerLine = 0;
    int headerCells = 0;
    int lastMapped = -1;
    long leftOut = 0;  // records of a download beyond the list's capacity
    QStringList titles;
    QHash<long, long> recordLines;
    // Of a download: record number -> the record's number in the file (its records share lines).
    QHash<long, long> recordsInFile;
    // Records read after the header, those stored in use, and those left out (with the first).
    long records = 0;
    long stored = 0;
    long skipped = 0;
    long firstSkipped = 0, firstSkippedLine = 0;
    QString firstSkippedWhy;
    QString rowWhy;  // why the last row was refused, without its line
    int headerLang = 0;  // the other language file whose titles the header holds
    // Cells that cannot be stored: the file is read on to its end, so that one refusal names
    // them all (the first kMaxCellErrors, each with its line, and how many more).
    QStringList cellErrors;
    long cellErrorCount = 0;
    // Per error, the kept row it belongs to (-1 none), so that a row read again as the record it
    // carries drops the errors of its first reading.
    std::vector<long> cellErrorRows;
    long currentRow = -1;
    bool cellErrorsTold = false;  // the refusal of the file is made of them
    // Per column: where the export writes it in a row (-1 nowhere), so that a cell can be told
    // from what the export writes for the record of its number.
    std::vector<int> exportPos;
    // What the export writes for records, as the encoding decision looked them up.
    const QHash<long, QStringList>* heldKnown = nullptr;
    // A quoted cell that a line end left open: its line and cell (0: none).
    long openLine = 0;
    int openCell = 0;
    bool cutEnd = false;  // the line being read is the last and ends without a line break
    // Control characters in the cells of the download record being read: cell and character.
    std::vector<std::pair<int, QChar>> recordControls;
    // The rows stored, for telling which record each one is once the file is read.
    std::vector<Mod_ListPort::FileRow> keptRows;
    // Their cells, each row's joined by FileRow::kCellJoin, in one text for the file (what
    // IdentifyRows reads of them): no allocation a row, and one block given back once the rows
    // are identified. Per kept row, where its cells start; FileRow::text views them once the file
    // is read.
    QByteArray rowTexts;
    std::vector<int32_t> rowTextStarts;
    qsizetype fileBytes = 0;  // of a file held whole: its rows take about as many bytes
    bool keepCells = false;   // whether IdentifyRows reads the rows' cells
    QString lastWritten;      // the name as written of the last row the import renamed

    // The cells of a row, joined, after the rows kept before.
    void appendCells(const QStringList& cells)
    {
        qsizetype units = cells.isEmpty() ? 0 : cells.size() - 1;
        for (const QString& c : cells)
            units += c.size();
        const qsizetype at = rowTexts.size();
        if (rowTexts.capacity() < at + 3 * units)
            rowTexts.reserve(std::max(2 * rowTexts.capacity(), at + 3 * units));
        rowTexts.resize(at + 3 * units);
        char* const begin = rowTexts.data();
        char* out = begin + at;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            if (c > 0)
                *out++ = static_cast<char>(Mod_ListPort::FileRow::kCellJoin);
            out = Mod_ListPort::FileRow::PutUnits(cells[c], out);
        }
        rowTexts.resize(out - begin);
    }

    QString where() const { return T(29165).arg(lineNo) + QStringLiteral(": "); }
    void cellError(const QString& why)
    {
        ++cellErrorCount;
        cellErrors << where() + why;
        cellErrorRows.push_back(currentRow);
    }
    // The errors of a kept row's first reading, taken back.
    void retractCellErrors(long row)
    {
        for (size_t i = cellErrorRows.size(); i-- > 0;)
            if (cellErrorRows[i] == row) {
                cellErrorRows.erase(cellErrorRows.begin() + static_cast<std::ptrdiff_t>(i));
                cellErrors.removeAt(static_cast<qsizetype>(i));
                --cellErrorCount;
            }
    }
    QString cellErrorText() const
    {
        QString text = cellErrors.mid(0, kMaxCellErrors).join(QLatin1Char('\n'));
        if (cellErrorCount > kMaxCellErrors)
            text += QLatin1Char('\n') + T(99803).arg(cellErrorCount - kMaxCellErrors);
        return text;
    }
    // After the last record: the cells that cannot be stored refuse the file.
    void refuseCells()
    {
        if (cellErrorCount == 0)
            return;
        cellErrorsTold = true;
        throw ImportError(cellErrorText());
    }
    // A refusal for another reason names the cells met before it too.
    QString withCellErrors(const QString& reason) const
    {
        return cellErrorCount == 0 || cellErrorsTold ? reason : cellErrorText() + QLatin1Char('\n') + reason;
    }
    [[noreturn]] void refuse(const QString& why) const { throw ImportError(where() + why); }
    // A reason about a cell (0-based) of a row: its column by the title the header gives it.
    QString inCell(int cell, const QString& why) const
    {
        const QString title = ModShowFreFun::TrimNul(titles.value(cell));
        return title.isEmpty() ? T(29196).arg(cell + 1).arg(why) : T(29179).arg(title, why);
    }
    // The quoted cell left open by a line end: the file goes on after it, or ends in it.
    [[noreturn]] void refuseOpenCell(bool fileEnds) const
    {
        throw ImportError(T(29165).arg(openLine) + QStringLiteral(": ")
                          + inCell(openCell, T(fileEnds ? 29193 : 29194)));
    }
    [[noreturn]] void refuseRow(const QString& why)
    {
        rowWhy = why;
        refuse(why);
    }

    // Throws ImportError (with the header's line) when a header of these cells cannot be read:
    // another separator, a key column missing, no column of the list, titles of another language
    // file, a column named twice. Maps the cells to gImportColumnMap.
    void checkHeader(const QStringList& cells)
    {
        // A spreadsheet that saved the file with another separator leaves the header one cell.
        if (cells.size() == 1 && (cells[0].contains(QLatin1Char(';')) || cells[0].contains(QLatin1Char('\t'))))
            refuse(T(29187));
        const bool any = Mod_List::MapHeaderCells(kind, cells);
        // Without its number or name a record would land in another one's place or lose the
        // name other lists find it by; titles of another language would be read as missing.
        QStringList missing;
        for (const int col : keyColumns(kind, download))
            if (std::find(gImportColumnMap.cbegin(), gImportColumnMap.cend(), col) == gImportColumnMap.cend())
                missing << quotedTitle(Mod_ListPort::ExportedTitle(kind, col));
        headerLang = headerLanguage(kind, cells);
        if (!missing.isEmpty())
            refuse(T(99540).arg(missing.join(QStringLiteral(", "))));
        if (!any)
            refuse(T(29168));
        if (headerLang > 0)
            refuse(T(99549).arg(languageName(headerLang)));
        // A column named twice would leave one of its cells unread.
        for (size_t c = 0; c < gImportColumnMap.size(); ++c)
            for (size_t d = c + 1; d < gImportColumnMap.size() && gImportColumnMap[c] >= 0; ++d)
                if (gImportColumnMap[d] == gImportColumnMap[c])
                    refuse(T(99775).arg(quotedTitle(ModShowFreFun::TrimNul(cells.value(static_cast<qsizetype>(d))))));
    }

    void header(const QStringList& cells)
    {
        checkHeader(cells);
        titles = cells;
        headerLine = lineNo;
        headerCells = static_cast<int>(cells.size());
        lastMapped = -1;
        for (int c = 0; c < static_cast<int>(gImportColumnMap.size()) && c < headerCells; ++c)
            if (gImportColumnMap[static_cast<size_t>(c)] >= 0)
                lastMapped = c;
        gImport().ImportedKinds[static_cast<size_t>(kind)] = 1;
        Mod_ListPort::ClearListKind(kind);
        noteFile();
        exportPos = exportPositions(kind, kind == ListFileKind::GCallList && gImport().GroupListWideHeader);
        gKeys.clear();
        recordLines.clear();
        // A file keeps no more rows than its list holds records: room for them at once, rather than
        // a copy of the rows so far each time they outgrow it.
        keptRows.reserve(static_cast<size_t>(std::max(0L, Mod_ListPort::GetListCapacity(kind))));
        rowTextStarts.reserve(keptRows.capacity());
        keepCells = Mod_ListPort::IdentityReadsCells(kind, gImport().Numbered[static_cast<size_t>(kind)]);
        if (keepCells)
            rowTexts.reserve(fileBytes + fileBytes / 2 + 256);
        recordsInFile.clear();
    }

    // What the resolution needs to know of this file beside its rows.
    void noteFile() const
    {
        ImportStaging& s = gImport();
        const size_t k = static_cast<size_t>(kind);
        uint64_t columns = 0;
        for (size_t c = 0; c < gImportColumnMap.size() && c < static_cast<size_t>(titles.size()); ++c)
            if (gImportColumnMap[c] >= 0 && gImportColumnMap[c] < 64)
                columns |= uint64_t(1) << gImportColumnMap[c];
        s.FilePath[k] = path;
        s.MappedColumns[k] = columns;
        // Rows of zone bars and of downloads are numbered by their places in the file. A ZDC1200
        // file needs no number column: its rows then keep the numbers of their places, and start
        // from the records there as numbered rows do.
        s.Numbered[k] = !download && kind != ListFileKind::ZoneBars && kind != ListFileKind::Aprs
            && ((columns & 1) != 0 || kind == ListFileKind::MdcCode);
        s.FileRecords[k] = 0;
        s.LastLineOpen[k] = false;
        s.FileRows[k].assign(static_cast<size_t>(std::max(0L, Mod_ListPort::GetListCapacity(kind))) + 1, false);
        s.ParsedColumns[k].assign(static_cast<size_t>(std::max(0L, Mod_ListPort::GetListCapacity(kind))), 0);
    }

    // A record read but not stored: counted, the first one kept with its reason.
    void skip(const QString& why)
    {
        if (skipped++ == 0) {
            firstSkipped = records;
            firstSkippedLine = lineNo;
            firstSkippedWhy = why;
        }
    }

    // Why a row left its record out of use: the value that would have put it in use.
    QString notInUseWhy(const QStringList& cells) const
    {
        const auto decides = inUseColumn(kind);
        if (!decides)
            return T(99546);
        const auto [column, numeric] = *decides;
        for (qsizetype c = 0; c < cells.size() && c < static_cast<qsizetype>(gImportColumnMap.size()); ++c)
            if (gImportColumnMap[static_cast<size_t>(c)] == column) {
                const QString title = ModShowFreFun::TrimNul(titles.value(c));
                const QString value = ModShowFreFun::TrimNul(cells[c]);
                if (value.isEmpty())
                    return T(99544).arg(title);
                return numeric ? T(29179).arg(title, T(29160).arg(value.left(40))) : T(99546);
            }
        return T(99545).arg(Mod_ListPort::ExportedTitle(kind, column));
    }

    // Text naming the records left out: how many, the first and why.
    QString skippedText() const
    {
        return T(99542).arg(QString::number(skipped), QString::number(firstSkipped), QString::number(firstSkippedLine),
                            firstSkippedWhy);
    }

    // After the last record: a file whose records all were left out changes nothing, and the APRS
    // settings are the one row of their file.
    void finish() const
    {
        if (records > 0 && stored == 0)
            throw ImportError(T(99543).arg(skippedText()));
        if (kind == ListFileKind::Aprs && records == 0)
            throw ImportError(T(29165).arg(headerLine + 1) + QStringLiteral(": ") + T(99818));
    }

    // The cells of a CSV line that hold control characters, each with its first.
    QStringList controlsOfLine(const QString& line) const
    {
        QStringList found;
        for (const auto& [cell, c] : Mod_list_LineStr::ControlCells(line))
            found << inCell(cell, controlText(c));
        return found;
    }

    // A CSV data line; control: the line holds a control character.
    bool dataLine(const QString& line, const QStringList& cells, bool over, bool control)
    {
        if (over)
            refuse(T(29172).arg(line.left(200)));
        // Such a row is not stored: its text is not what the file means to say.
        if (control) {
            ++records;
            for (const QString& why : controlsOfLine(line))
                cellError(why);
            return true;
        }
        bool empty = true;
        for (const QString& c : cells)
            if (!c.isEmpty()) {
                empty = false;
                break;
            }
        // A spreadsheet may leave rows of empty cells after a full list: they hold no record.
        if (empty)
            return true;
        if (rowCounter > Mod_ListPort::GetListCapacity(kind))
            refuse(T(29171).arg(Mod_ListPort::GetListCapacity(kind)));
        ++records;
        if (cells.size() < lastMapped + 1)
            refuse(T(cutEnd ? 99918 : 29173).arg(cells.size()).arg(lastMapped + 1));
        for (qsizetype c = headerCells; c < cells.size(); ++c)
            if (!cells[c].isEmpty())
                refuse(T(29174).arg(headerCells));
        long rec = 0;
        if (!storeRow(cells, rec))
            return false;
        if (stagedInUse(kind, rec))
            ++stored;
        else
            skip(notInUseWhy(cells));
        return true;
    }

    // The record a row fills: the number its number cell gives, or its place in the file when the
    // file has no such column or the cell is empty; -1 (why says why) for a cell that is no
    // record number of the list.
    long recordNumber(const QStringList& cells, QString& why) const
    {
        if (kind == ListFileKind::Aprs)
            return 1;
        if (kind != ListFileKind::ZoneBars)
            for (qsizetype c = 0; c < cells.size() && c < static_cast<qsizetype>(gImportColumnMap.size()); ++c)
                if (gImportColumnMap[static_cast<size_t>(c)] == 0) {
                    const QString t = ModShowFreFun::TrimNul(cells[c]);
                    if (t.isEmpty())
                        return rowCounter;
                    const long n = Mod_List_Fun::GetRecordNumber(kind, t);
                    if (n < 1)
                        why = T(29179).arg(ModShowFreFun::TrimNul(titles.value(c)),
                                           T(29161).arg(t.left(40), QStringLiteral("1"),
                                                        QString::number(Mod_ListPort::GetListCapacity(kind))));
                    return n < 1 ? -1 : n;
                }
        return rowCounter;
    }

    // Where a row stands: its line, or in a download, whose records may share a line, its
    // number in the file.
    QString rowPlace(long recordInFile, long line) const
    {
        return download ? T(99926).arg(recordInFile) : T(99925).arg(line);
    }

    // The ID a cell repeats and the lines of both rows that carry it; in a download, whose
    // records may share a line, their numbers in the file.
    QString sameIdText(int32_t id, int type) const
    {
        const int earlier = gKeys.ids.value(idKey(id, type), -1);
        const QString idText = QString::number(id);
        if (download)
            return T(99734).arg(idText).arg(recordsInFile.value(earlier + 1, 0)).arg(records);
        return T(99732).arg(idText).arg(recordLines.value(earlier + 1, 0)).arg(lineNo);
    }

    // The cells the export writes for the record the codeplug holds in use at the row's number,
    // when the file's rows carry their numbers (APRS: its one record); none otherwise.
    QStringList heldCells(long rec) const
    {
        const bool numbered = gImport().Numbered[static_cast<size_t>(kind)];
        if (kind != ListFileKind::Aprs && !(numbered && Mod_ListPort::LiveRecordInUse(kind, rec)))
            return {};
        const long at = kind == ListFileKind::Aprs ? 1 : rec;
        if (heldKnown)
            if (const auto it = heldKnown->constFind(at); it != heldKnown->cend())
                return *it;
        try {
            return Mod_ListExport::DataCells(kind, kind == ListFileKind::Aprs ? 1 : rec);
        } catch (const Mod_ListExport::RowError&) {
            return {};
        }
    }
    // Whether a row's name cell says what the export writes for the record held there (a row
    // without a name cell names no other record).
    bool nameAsWritten(const QStringList& cells, const QStringList& held) const
    {
        const int nameColumn = Mod_ListPort::NameColumn(kind);
        for (qsizetype c = 0; c < cells.size() && c < static_cast<qsizetype>(gImportColumnMap.size()); ++c)
            if (gImportColumnMap[static_cast<size_t>(c)] == nameColumn && nameColumn >= 0) {
                const int at =
                    static_cast<size_t>(nameColumn) < exportPos.size() ? exportPos[static_cast<size_t>(nameColumn)] : -1;
                return (at >= 0 && at < held.size() && cells[c] == held[at]) || cellAsHeld(cells, c, held);
            }
        return true;
    }
    // Whether every cell of a row says exactly what the export writes for the record held there
    // (those of columns the list does not know aside, which nothing reads).
    bool rowAsExported(const QStringList& cells, const QStringList& held) const
    {
        if (held.isEmpty())
            return false;
        for (qsizetype c = 0; c < cells.size() && c < static_cast<qsizetype>(gImportColumnMap.size()); ++c) {
            const int col = gImportColumnMap[static_cast<size_t>(c)];
            if (col < 0)
                continue;
            const int at = static_cast<size_t>(col) < exportPos.size() ? exportPos[static_cast<size_t>(col)] : -1;
            if (at < 0 ? !cells[c].isEmpty() : at >= held.size() || cells[c] != held[at])
                return false;
        }
        return true;
    }
    // Whether cell c of a row says what the export writes for the record held there.
    bool cellAsHeld(const QStringList& cells, qsizetype c, const QStringList& held) const
    {
        if (held.isEmpty())
            return false;
        const int col = gImportColumnMap[static_cast<size_t>(c)];
        const int at = col >= 0 && col < 64 ? exportPos[static_cast<size_t>(col)] : -1;
        return at >= 0 && at < held.size() && ModShowFreFun::TrimNulView(cells[c]) == ModShowFreFun::TrimNulView(held[at]);
    }

    // The columns of a row to read (bit per column). A row whose number the codeplug holds in use
    // starts from that record: a cell that says what the export writes for it changes nothing
    // and is not read, so fields its text cannot tell apart keep their values.
    // started: the staged record already starts from the record the row is.
    uint64_t cellsToRead(const QStringList& cells, long rec, const QStringList& base, bool& fromRecord,
                         bool started = false) const
    {
        uint64_t mapped = 0;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const int col = gImportColumnMap[static_cast<size_t>(c)];
            if ((col > 0 || (col == 0 && kind == ListFileKind::Aprs)) && col < 64)
                mapped |= uint64_t(1) << col;
        }
        fromRecord = started || kind == ListFileKind::Aprs
            || (gImport().Numbered[static_cast<size_t>(kind)] && Mod_ListPort::StartFromRecord(kind, rec));
        if (!fromRecord || base.isEmpty())
            return mapped;
        uint64_t read = 0;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const int col = gImportColumnMap[static_cast<size_t>(c)];
            if (col < 0 || col >= 64 || !(mapped & (uint64_t(1) << col)))
                continue;
            const int at = exportPos[static_cast<size_t>(col)];
            if (at < 0 || at >= base.size() || ModShowFreFun::TrimNulView(cells[c]) != ModShowFreFun::TrimNulView(base[at]))
                read |= (uint64_t(1) << col) | Mod_ListPort::ColumnGroup(kind, col);
        }
        return read & mapped;
    }

    // A channel holds one custom CTCSS tone: its RX and TX tone cells and its custom tone cell
    // must not name two.
    void checkTones(const QStringList& cells, bool oneByOne)
    {
        QString rx, tx;
        std::optional<QString> custom;
        QStringList titleOf(64);
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const int col = gImportColumnMap[static_cast<size_t>(c)];
            if (col == 7)
                rx = cells[c];
            else if (col == 8)
                tx = cells[c];
            else if (col == 31)
                custom = cells[c];
            if (col >= 0 && col < 64)
                titleOf[col] = ModShowFreFun::TrimNul(titles.value(c));
        }
        if (const auto clash = Mod_ListPort::CustomToneClash(rx, tx, custom)) {
            const QString why = T(29179).arg(titleOf[clash->first], clash->second);
            if (oneByOne)
                refuseRow(why);
            cellError(why);
        }
    }

    // Other lists find a channel, a contact or a roaming channel by its name and list their
    // members by it. A channel or contact its row leaves without a name goes out of use, as its
    // editor takes it out; a roaming channel without one is refused.
    void checkNamed(long rec, uint64_t parsed)
    {
        const int column = kind == ListFileKind::Channel ? 1
            : kind == ListFileKind::Contact              ? 3
            : kind == ListFileKind::RoamChannel          ? 5
                                                         : -1;
        if (column < 0 || !(parsed & (uint64_t(1) << column)) || rec < 1 || rec > Mod_ListPort::GetListCapacity(kind))
            return;
        ImportStaging& s = gImport();
        const size_t i = static_cast<size_t>(rec - 1);
        switch (kind) {
        case ListFileKind::Channel:
            if (ModShowFreFun::RTrimNul(s.Channels[i].Name).isEmpty())
                s.Channels[i].Valid = 0;
            return;
        case ListFileKind::Contact:
            if (ModShowFreFun::RTrimNul(s.Contacts[i].Name).isEmpty())
                s.Contacts[i].Valid = 0;
            return;
        default: break;
        }
        if (s.RoamChannels[i].Valid <= 0 || !ModShowFreFun::RTrimNul(s.RoamChannels[i].WCName).isEmpty())
            return;
        QString title;
        for (qsizetype c = 0; c < titles.size() && c < static_cast<qsizetype>(gImportColumnMap.size()); ++c)
            if (gImportColumnMap[static_cast<size_t>(c)] == column)
                title = ModShowFreFun::TrimNul(titles[c]);
        cellError(T(29179).arg(title, T(99773)));
    }

    // Reads the cells of a row into its staged record (started: the record the row is was
    // already put there), then checks the record.
    void parseRow(const QStringList& cells, long rec, const QStringList& held, bool started, bool oneByOne)
    {
        ImportStaging& s = gImport();
        s.ChRowTx.reset();
        const long errorsBefore = cellErrorCount;
        bool fromRecord = false;
        const uint64_t parsed = cellsToRead(cells, rec, held, fromRecord, started);
        if (std::vector<uint64_t>& cols = s.ParsedColumns[static_cast<size_t>(kind)]; rec >= 1) {
            if (cols.size() < static_cast<size_t>(rec))
                cols.resize(static_cast<size_t>(std::max(rec, Mod_ListPort::GetListCapacity(kind))), 0);
            cols[static_cast<size_t>(rec - 1)] = parsed;
        }
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const int col = gImportColumnMap[static_cast<size_t>(c)];
            if (col >= 0 && col < 64 && (parsed & (uint64_t(1) << col))) {
                try {
                    Mod_ListPort::ParseImportField(kind, rec, col, cells.at(c));
                } catch (const ImportError& e) {
                    const QString why = T(29179).arg(ModShowFreFun::TrimNul(titles.value(c)), e.reason);
                    if (oneByOne)
                        refuseRow(why);
                    cellError(why);
                }
            }
        }
        if (kind == ListFileKind::Channel && s.ChRowTx && rec >= 1 && rec <= kChannelSlots) {
            ChannelRec& ch = s.Channels[static_cast<size_t>(rec - 1)];
            const double tx = *s.ChRowTx;
            ch.Dup = tx > ch.RX_Fre ? 1 : tx < ch.RX_Fre ? 2 : 0;
            ch.Offset_Fre = tx > ch.RX_Fre ? tx - ch.RX_Fre : ch.RX_Fre - tx;
        }
        if (kind == ListFileKind::Channel && (parsed & ((uint64_t(1) << 7) | (uint64_t(1) << 8) | (uint64_t(1) << 31))))
            checkTones(cells, oneByOne);
        checkNamed(rec, parsed);
        // A record with a cell refused would be checked against what stands in that cell's place.
        if (cellErrorCount == errorsBefore) {
            try {
                // A new record is the file's whole: every value of it is checked.
                Mod_ListPort::CheckImportRecord(kind, rec, titles, fromRecord ? parsed : ~uint64_t(0));
            } catch (const ImportError& e) {
                if (oneByOne)
                    refuseRow(e.reason);
                cellError(e.reason);
            }
        }
    }

    // Stores one row. A cell that cannot be stored is noted and the next cell read; oneByOne
    // refuses the row at its first such cell instead (with rowWhy), for a download to leave it out.
    bool storeRow(QStringList cells, long& rec, bool oneByOne = false)
    {
        currentRow = static_cast<long>(keptRows.size());
        if (cells.size() > static_cast<qsizetype>(gImportColumnMap.size()))
            cells.resize(static_cast<qsizetype>(gImportColumnMap.size()));
        // The name as the file writes it, where a duplicate is given a name of its own: it tells
        // which record the row is.
        QString written;
        const QStringList asWritten = cells;
        QString numberWhy;
        rec = recordNumber(cells, numberWhy);
        if (rec < 0) {
            if (oneByOne)
                refuseRow(numberWhy);
            cellError(numberWhy);
            rec = 0;
            return true;
        }
        if (rec == 0)
            refuse(T(29175));
        if (const auto it = recordLines.constFind(rec); it != recordLines.cend())
            refuse(T(29176).arg(*it).arg(lineNo).arg(rec));
        // The record the codeplug holds at the row's number, as the export writes it.
        const QStringList held = heldCells(rec);
        bool nameAsHeld = false, idAsHeld = false;
        // A file already refused for its cells asks nothing more about its rows.
        for (qsizetype c = 0; c < cells.size() && cellErrorCount == 0; ++c) {
            const int col = gImportColumnMap[static_cast<size_t>(c)];
            int code = 0;
            const int match = conflictMatch(kind, col, cells.at(c), code);
            // Two rows that both say what the codeplug holds share the key as the codeplug does
            // (a radio may hold two channels of one name): the file changes nothing there.
            const bool asHeld = cellAsHeld(cells, c, held);
            if (keyOf(kind, col) == 2)
                nameAsHeld = asHeld;
            else if (keyOf(kind, col) == 1)
                idAsHeld = asHeld;
            if (code != 0 && asHeld && (code == 1 ? gKeys.idsAsHeld : gKeys.namesAsHeld).contains(match))
                continue;
            if (match >= 0)
                code = Mod_List_Conflict::CheckRowConflict(kind, rec, col, cells.at(c));
            if (code == 1) {
                if (!gIdConflictShown) {
                    const auto v = platform::num::toDouble(ModShowFreFun::TrimNul(cells.at(c)));
                    const auto id = v ? platform::num::toInt32(*v) : std::nullopt;
                    platform::msgBox(Mod_List_Conflict::GetConflictMessage(1) + QLatin1Char('\n')
                                     + sameIdText(id.value_or(0), 0) + QLatin1Char('\n') + path);
                    gIdConflictShown = 1;
                    return false;
                }
            } else if (code == 2) {
                if (!gNameConflictAsked) {
                    // Both questions name the rows; Yes to either changes what the file says.
                    gNameConflictAsked = 1;
                    const QString name = Mod_ListPort::StoredName(kind, cells.at(c));
                    const QString later = rowPlace(records, lineNo);
                    const QString text = T(99924).arg(path, name,
                                                      rowPlace(recordsInFile.value(match + 1, 0), recordLines.value(match + 1, 0)), later);
                    if (platform::msgBox(text, {}, platform::Buttons::YesNoDefaultNo, platform::Icon::Question)
                        != platform::Answer::Yes)
                        return false;
                    const QString renamed = Mod_List_Conflict::MakeUniqueName(kind, cells[c]);
                    gNameConflictChoice = platform::msgBox(T(99927).arg(name, later, renamed), {},
                                                           platform::Buttons::YesNoDefaultNo, platform::Icon::Question)
                            == platform::Answer::Yes
                        ? 1
                        : 2;
                    if (gNameConflictChoice == 1)
                        cells[c] = renamed;
                } else if (gNameConflictChoice == 1) {
                    cells[c] = Mod_List_Conflict::MakeUniqueName(kind, cells[c]);
                }
            }
        }
        ImportStaging& s = gImport();
        const long errorsBefore = cellErrorCount;
        parseRow(cells, rec, held, false, oneByOne);
        // A contact's ID is compared with its call type, once both are read.
        if (kind == ListFileKind::Contact && cellErrorCount == errorsBefore && rec >= 1 && rec <= kContactSlots) {
            const ContactRec& c = s.Contacts[static_cast<size_t>(rec - 1)];
            const ContactRec& live = gContactList[static_cast<size_t>(rec - 1)];
            idAsHeld = !held.isEmpty() && live.Code == c.Code && live.Call_Type == c.Call_Type;
            const int match = gKeys.ids.value(idKey(c.Code, c.Call_Type), -1);
            const bool ownBefore = idAsHeld && gKeys.idsAsHeld.contains(match);
            if (c.Valid > 0 && !isAllCall(c) && !ownBefore
                && Mod_List_Conflict::CheckIdConflict(kind, rec, c.Code, c.Call_Type) == 1 && !gIdConflictShown) {
                platform::msgBox(Mod_List_Conflict::GetConflictMessage(1) + QLatin1Char('\n')
                                 + sameIdText(c.Code, c.Call_Type) + QLatin1Char('\n') + path);
                gIdConflictShown = 1;
                return false;
            }
        }
        recordLines.insert(rec, lineNo);
        if (rec >= 1) {
            indexRecord(kind, static_cast<int>(rec - 1));
            if (nameAsHeld)
                gKeys.namesAsHeld.insert(static_cast<int>(rec - 1));
            if (idAsHeld)
                gKeys.idsAsHeld.insert(static_cast<int>(rec - 1));
        }
        if (std::vector<bool>& rows = s.FileRows[static_cast<size_t>(kind)]; rec >= 0 && rec < static_cast<long>(rows.size()))
            rows[static_cast<size_t>(rec)] = true;
        if (const int nameColumn = Mod_ListPort::NameColumn(kind); nameColumn >= 0 && asWritten != cells)
            for (qsizetype c = 0; c < cells.size(); ++c)
                if (gImportColumnMap[static_cast<size_t>(c)] == nameColumn) {
                    written = Mod_ListPort::StoredName(kind, asWritten[c]);
                    // Rows of one name (the rows the import renames) share its text.
                    if (written == lastWritten)
                        written = lastWritten;
                    else
                        lastWritten = written;
                }
        // A row that names another record than the one of its number may be that record renamed:
        // its other cells are compared here with the record's data row, at hand, rather than built
        // once more when the rows are identified.
        int8_t carriesOwn = -1;
        if (!held.isEmpty() && !nameAsWritten(asWritten, held))
            carriesOwn = Mod_ListPort::CarriesExported(kind, cells, held, gImportColumnMap, exportPos);
        // A row that says exactly what the export writes for the record of its number (as an
        // unchanged export does, row by row) is written again from that record where it is read.
        const bool asExported = keepCells && rowAsExported(cells, held);
        rowTextStarts.push_back(static_cast<int32_t>(rowTexts.size()));
        if (keepCells && !asExported)
            appendCells(cells);
        keptRows.push_back({static_cast<int32_t>(rec), static_cast<int32_t>(lineNo), static_cast<int32_t>(currentRow),
                            false, carriesOwn, asExported, {}, written});
        currentRow = -1;
        Mod_Progress::StepUnit();
        return true;
    }

    // Once every row is read: which record before the import each row is. A row that is another
    // record than the one of its number (a record moved there) is read again from that record, so
    // that what the file has no column for goes with its record.
    void identify()
    {
        ImportStaging& s = gImport();
        const size_t k = static_cast<size_t>(kind);
        const long capacity = Mod_ListPort::GetListCapacity(kind);
        s.RecordWas[k].assign(static_cast<size_t>(std::max(0L, capacity)), -2);
        if (kind == ListFileKind::Aprs || kind == ListFileKind::ZoneBars)
            return;
        for (size_t r = 0; r < keptRows.size(); ++r) {
            const qsizetype from = rowTextStarts[r];
            const qsizetype to = r + 1 < rowTextStarts.size() ? rowTextStarts[r + 1] : rowTexts.size();
            keptRows[r].text = QByteArrayView(rowTexts).sliced(from, to - from);
        }
        // The last row of each record number whose place the file still fills (a download gives
        // the place of a record it leaves out to the next one), kept in their order.
        std::vector<long> last(static_cast<size_t>(std::max(0L, capacity)) + 1, -1);
        for (size_t r = 0; r < keptRows.size(); ++r)
            if (const long rec = keptRows[r].record; rec >= 1 && rec <= capacity)
                last[static_cast<size_t>(rec)] = static_cast<long>(r);
        std::vector<Mod_ListPort::FileRow> rows = std::move(keptRows);
        keptRows.clear();
        size_t kept = 0;
        for (size_t r = 0; r < rows.size(); ++r) {
            const long rec = rows[r].record;
            if (rec < 1 || rec > capacity || last[static_cast<size_t>(rec)] != static_cast<long>(r)
                || !s.FileRows[k][static_cast<size_t>(rec)])
                continue;
            if (kept != r)
                rows[kept] = std::move(rows[r]);
            rows[kept++].inUse = stagedInUse(kind, rec);
        }
        rows.resize(kept);
        const bool numbered = s.Numbered[k];
        const std::vector<int> was = Mod_ListPort::IdentifyRows(kind, numbered, rows, gImportColumnMap, exportPos);
        for (size_t r = 0; r < rows.size(); ++r) {
            const long rec = rows[r].record;
            s.RecordWas[k][static_cast<size_t>(rec - 1)] = was[r];
            if (!numbered || was[r] < 0 || was[r] == rec - 1)
                continue;
            // Read again from its own record: the errors of its first reading no longer hold.
            retractCellErrors(rows[r].tag);
            const long endLine = std::exchange(lineNo, rows[r].line);
            currentRow = rows[r].tag;
            Mod_ListPort::StartFromRecordAs(kind, was[r] + 1, rec);
            QStringList held;
            try {
                held = Mod_ListExport::DataCells(kind, was[r] + 1);
            } catch (const Mod_ListExport::RowError&) {
            }
            parseRow(Mod_ListPort::RowCells(kind, rows[r], gImportColumnMap, exportPos), rec, held, true, false);
            lineNo = endLine;
            currentRow = -1;
            // A row that read as no record of its own is the record it carries, in use after all.
            if (!rows[r].inUse && stagedInUse(kind, rec) && skipped > 0) {
                --skipped;
                ++stored;
            }
        }
        rows.clear();
        rowTexts = QByteArray();
        rowTextStarts = {};
    }

    bool readCsv(TextStream& text)
    {
        QString partial;
        bool lastCR = false, control = false;
        QString chunk;
        lineNo = 1;
        auto handle = [&](const QString& line) -> bool {
            bool ok = true;
            if (!line.isEmpty()) {
                if (openLine > 0)
                    refuseOpenCell(false);
                bool over = false, open = false;
                const QStringList cells = Mod_list_LineStr::SplitCsvLine(line, &over, &open);
                if (open) {
                    // Refused once it is known whether more follows or the file was cut off.
                    openLine = lineNo;
                    openCell = static_cast<int>(cells.size()) - 1;
                } else if (rowCounter == 0) {
                    if (control)
                        refuse(controlsOfLine(line).value(0));
                    if (kind == ListFileKind::GCallList)
                        gImport().GroupListWideHeader = Mod_Data_Version::IsWideImportHeader(line);
                    header(cells);
                } else {
                    ok = dataLine(line, cells, over, control);
                }
                ++rowCounter;
            }
            ++lineNo;
            control = false;
            return ok;
        };
        while (text.next(chunk)) {
            // The characters between line ends are taken in runs, not one by one.
            const QChar* d = chunk.constData();
            const qsizetype n = chunk.size();
            qsizetype i = 0;
            while (i < n) {
                if (lastCR && d[i] == u'\n') {
                    lastCR = false;
                    ++i;
                    continue;
                }
                qsizetype end = i;
                for (; end < n; ++end) {
                    const char16_t u = d[end].unicode();
                    if (u >= 0x20 ? u < 0x7F || u > 0x9F : u == u'\t')
                        continue;  // Mod_list_LineStr::IsControl, inlined by hand for speed
                    if (u == u'\n' || u == u'\r')
                        break;
                    control = true;
                }
                if (end > i) {
                    lastCR = false;
                    partial.append(d + i, end - i);
                    if (partial.size() > kMaxLine)
                        refuse(T(29170));
                }
                if (end == n)
                    break;
                lastCR = d[end] == u'\r';
                if (!handle(partial))
                    return false;
                partial.clear();
                i = end + 1;
            }
        }
        // The export ends every line with its break: a last line without one may have been cut
        // off. Cut after a separator, or before the cells its header needs, it is refused; a
        // row that holds them is named in the question where records it does not hold would go.
        const bool open = !partial.isEmpty();
        if (open && openLine == 0 && partial.endsWith(QLatin1Char(','))) {
            bool inQuotes = false;
            Mod_list_LineStr::SplitCsvLine(partial, nullptr, &inQuotes);
            if (!inQuotes)
                refuse(T(99917));
        }
        cutEnd = open;
        if (open && !handle(partial))
            return false;
        if (openLine > 0)
            refuseOpenCell(true);
        if (rowCounter == 0)
            throw ImportError(T(29166));
        gImport().LastLineOpen[static_cast<size_t>(kind)] = open;
        return true;
    }

    // One record of a download, its "<br/>" read. Records left out take no place in the list.
    bool downloadRecord(const QStringList& cells)
    {
        const auto controls = std::exchange(recordControls, {});
        const QString controlWhy =
            controls.empty() ? QString() : inCell(controls[0].first, controlText(controls[0].second));
        if (rowCounter == 0) {
            if (!controls.empty())
                refuse(controlWhy);
            header(cells);
            ++rowCounter;
            return true;
        }
        bool blank = true;
        for (const QString& c : cells)
            blank = blank && c.trimmed().isEmpty();
        if (blank)
            return true;
        ++records;
        if (rowCounter > Mod_ListPort::GetListCapacity(kind)) {
            // Public ID downloads hold far more records than a radio: the first ones are taken.
            ++leftOut;
            return true;
        }
        if (!controls.empty()) {
            skip(controlWhy);
            return true;
        }
        if (cells.size() < lastMapped + 1) {
            skip(T(29173).arg(cells.size()).arg(lastMapped + 1));
            return true;
        }
        // A contact left out gives its place (the record's position) back to the next record.
        const bool givesBack = kind == ListFileKind::Contact
            && std::find(gImportColumnMap.cbegin(), gImportColumnMap.cend(), 0) == gImportColumnMap.cend();
        const size_t slot = static_cast<size_t>(rowCounter - 1);
        const ContactRec was = givesBack ? gImport().Contacts[slot] : ContactRec{};
        auto giveBack = [&] {
            gImport().Contacts[slot] = was;
            recordLines.remove(rowCounter);
            recordsInFile.remove(rowCounter);
            if (std::vector<bool>& rows = gImport().FileRows[static_cast<size_t>(kind)];
                rowCounter < static_cast<long>(rows.size()))
                rows[static_cast<size_t>(rowCounter)] = false;
        };
        long rec = 0;
        try {
            if (!storeRow(cells, rec, givesBack))
                return false;
        } catch (const ImportError&) {
            if (!givesBack)
                throw;
            giveBack();
            skip(rowWhy);
            return true;
        }
        recordsInFile.insert(rec, records);
        if (stagedInUse(kind, rec)) {
            ++stored;
        } else {
            skip(notInUseWhy(cells));
            if (givesBack) {
                giveBack();
                return true;
            }
        }
        ++rowCounter;
        return true;
    }

    // A downloaded contact list: items separated by commas and line ends, records by "<br/>".
    // Line ends and blanks after a "<br/>" belong to no cell.
    bool readCgi(TextStream& text)
    {
        QStringList cells;
        QString item;
        bool quoted = false, inQuotes = false, any = false, itemControl = false;
        long quoteLine = 0;
        int quoteCell = 0;
        QString chunk;
        lineNo = 1;
        const QString br = QStringLiteral("<br/>");
        auto endItem = [&](bool atLineEnd) -> bool {
            const QString value = quoted ? item : item.trimmed();
            item.clear();
            quoted = false;
            const bool control = std::exchange(itemControl, false);
            // A part of the item has become the last cell.
            auto noteControl = [&](const QString& part) {
                if (control)
                    for (const QChar c : part)
                        if (IsControl(c)) {
                            recordControls.push_back({static_cast<int>(cells.size()) - 1, c});
                            break;
                        }
            };
            if (!value.contains(br)) {
                cells << value;
                noteControl(value);
                if (cells.size() >= Mod_list_LineStr::kMaxCells)
                    refuse(T(29172).arg(cells.join(QLatin1Char(',')).left(200)));
                return true;
            }
            // Every "<br/>" ends a record; what follows the last one begins the next.
            const QStringList parts = value.split(br);
            cells << parts[0];
            noteControl(parts[0]);
            for (qsizetype k = 1; k < parts.size(); ++k) {
                if (!downloadRecord(cells))
                    return false;
                cells.clear();
                if (k + 1 < parts.size() || !atLineEnd || !parts[k].trimmed().isEmpty()) {
                    cells << parts[k];
                    noteControl(parts[k]);
                }
            }
            return true;
        };
        while (text.next(chunk)) {
            for (const QChar ch : chunk) {
                if (inQuotes) {
                    // A line end inside quotes is refused once it is known whether the file
                    // goes on after it or ends there.
                    if (ch == u'\n' || ch == u'\r') {
                        openLine = quoteLine;
                        openCell = quoteCell;
                        continue;
                    }
                    if (openLine > 0)
                        refuseOpenCell(false);
                    if (ch == u'"') {
                        inQuotes = false;
                    } else {
                        item += ch;
                        itemControl = itemControl || IsControl(ch);
                        if (item.size() > kMaxLine)
                            refuse(T(29170));
                    }
                } else if (ch == u'"' && item.trimmed().isEmpty()) {
                    inQuotes = quoted = any = true;
                    item.clear();
                    quoteLine = lineNo;
                    quoteCell = static_cast<int>(cells.size());
                } else if (ch == u',' || ch == u'\n' || ch == u'\r') {
                    if (ch == u',' || any) {
                        if (!endItem(ch != u','))
                            return false;
                    }
                    if (ch == u'\n')
                        ++lineNo;
                    any = false;
                } else {
                    item += ch;
                    itemControl = itemControl || IsControl(ch);
                    any = any || !ch.isSpace();
                    if (item.size() > kMaxLine)
                        refuse(T(29170));
                }
            }
        }
        if (inQuotes) {
            openLine = quoteLine;
            openCell = quoteCell;
            refuseOpenCell(true);
        }
        // The end of the file ends the last item as a line end would.
        if (any && !endItem(true))
            return false;
        for (const QString& c : cells)
            if (!c.trimmed().isEmpty())
                refuse(T(29177));
        if (rowCounter == 0)
            throw ImportError(T(29166));
        return true;
    }
};

QString errorPrefix(int kind, const QString& path)
{
    return QStringLiteral("ImportFromFileError---") + QString::number(kind) + QStringLiteral("--") + path;
}

// The reason of a header in another language's titles, with that language where the reason does
// not name it already.
QString withLanguage(const QString& reason, int language)
{
    if (language <= 0 || reason.contains(T(99549).arg(languageName(language))))
        return reason;
    return reason + QLatin1Char(' ') + T(99550).arg(languageName(language));
}

void refuseFile(int kind, const QString& path, const QString& reason, int language = 0)
{
    platform::msgBox(errorPrefix(kind, path) + QLatin1Char('\n') + withLanguage(reason, language)
                     + (language > 0 ? QLatin1Char('\n') + T(99541) : QString()));
    gImportFailures.push_back({kind, path, reason, language});
    if (kind >= 0 && kind < ListFileKind::Count) {
        gImport().ImportedKinds[static_cast<size_t>(kind)] = 0;
        Mod_ListPort::ClearListKind(kind);
    }
    gKeys.clear();
}

// The real file a list path names, when it is a regular file inside the folder the path names it
// in: a set unpacked from an archive may carry links that lead anywhere.
QString fileInItsFolder(const QString& path)
{
    const QFileInfo info(path);
    const QString real = info.canonicalFilePath();
    QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    // A name from an index file that names nothing there is missing, not unreadable.
    if (!info.exists() && !info.isSymLink())
        throw ImportError(T(99733).arg(info.fileName()));
    // The system's reason why the path cannot be read (a link leading nowhere, a folder, ...).
    auto systemReason = [](const QString& at) {
        QString error;
        platform::files::readAll(at, 0, &error);
        return error.isEmpty() ? QString() : QStringLiteral(": ") + error;
    };
    if (real.isEmpty() || folder.isEmpty())
        throw ImportError(T(29178) + systemReason(path));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    if (!real.startsWith(folder))
        throw ImportError(T(29190).arg(real));
    if (!platform::files::isRegularFile(real))
        throw ImportError(T(29191) + systemReason(real));
    return real;
}

// A file whose encoding its text does not tell: its titles first (a header no reading can import
// is refused whatever the answer, one that only one reading can import is read so), then the
// question (headless: the refusal with both readings). nullopt: the user chose to import nothing.
std::optional<Encoding> settleEncoding(FileReader& reader, const TwoReadings& readings, const Decision& d)
{
    const Encoding utf8 = d.stray ? Encoding::Mixed : Encoding::Utf8;
    if (readings.headerLine() > 0) {
        auto check = [&](bool asUtf8, int& language) -> std::optional<ImportError> {
            reader.lineNo = readings.headerLine();
            reader.headerLang = 0;
            std::optional<ImportError> why;
            try {
                reader.checkHeader(readings.header(asUtf8));
            } catch (const ImportError& e) {
                why = e;
            }
            language = reader.headerLang;
            return why;
        };
        int cpLanguage = 0, utf8Language = 0;
        const std::optional<ImportError> cpWhy = check(false, cpLanguage), utf8Why = check(true, utf8Language);
        reader.headerLang = 0;
        if (cpWhy && utf8Why) {
            // The reason that names the language of the titles, where one does.
            const bool useUtf8 = utf8Language > 0 && cpLanguage == 0;
            reader.headerLang = useUtf8 ? utf8Language : cpLanguage;
            throw useUtf8 ? *utf8Why : *cpWhy;
        }
        if (cpWhy)
            return utf8;
        if (utf8Why && d.codePageReads)
            return Encoding::CodePage;
    }
    if (gEncodingPolicy == Mod_List::EncodingPolicy::Refuse) {
        if (d.stray)
            throw ImportError(readings.firstDifference(utf8Side(d)) + QLatin1Char('\n')
                              + T(99916).arg(d.strayBytes).arg(d.strayLine));
        throw ImportError(readings.firstDifference() + QLatin1Char('\n') + T(99813));
    }
    return askEncoding(reader.path, readings, d);
}

// Items of a list index file: the count, then kind and name pairs; lines, when given, receives
// the line of each. why receives the line and the reason when the text holds a control character,
// or a quoted name that a line end breaks or the end of the file cuts off.
QStringList indexItems(const QString& text, QString& why, QList<long>* lines = nullptr)
{
    QStringList items;
    QString item;
    bool inQuotes = false, any = false, broken = false;
    long line = 1, quoteLine = 1;
    auto fail = [&](long at, const QString& reason) {
        why = T(29165).arg(at) + QStringLiteral(": ") + reason;
        return QStringList();
    };
    auto push = [&] {
        // Blanks around a name, also outside its quotes, are no part of it.
        items << item.trimmed();
        item.clear();
        if (lines)
            lines->append(line);
    };
    for (const QChar ch : text) {
        const bool lineEnd = ch == u'\n' || ch == u'\r';
        if (!lineEnd && IsControl(ch))
            return fail(line, controlText(ch));
        if (inQuotes) {
            if (lineEnd)
                broken = true;
            else if (broken)
                return fail(quoteLine, T(29194));
            else if (ch == u'"')
                inQuotes = false;
            else
                item += ch;
        } else if (ch == u'"' && item.trimmed().isEmpty()) {
            inQuotes = true;
            quoteLine = line;
            item.clear();
            any = true;
        } else if (ch == u',' || lineEnd) {
            if (ch == u',' || any)
                push();
            any = false;
        } else {
            item += ch;
            any = any || !ch.isSpace();
        }
        if (ch == u'\n' && !inQuotes)
            ++line;
    }
    if (inQuotes)
        return fail(quoteLine, T(29193));
    if (any)
        push();
    return items;
}

// The file an index entry names in folder: the name as spelled, else the one file whose name
// differs from it only in letter case (a spreadsheet may have saved "zone.csv" for "Zone.CSV").
// When several do, why names them.
QString entryFile(const QString& folder, const QString& name, QString& why)
{
    const QString exact = folder + QLatin1Char('/') + name;
    const QFileInfo info(exact);
    if (info.exists() || info.isSymLink())
        return exact;
    QStringList same;
    const QStringList all =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& n : all)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            same << n;
    if (same.size() > 1)
        why = T(29197).arg(name, same.join(QStringLiteral(", ")));
    return same.size() == 1 ? folder + QLatin1Char('/') + same[0] : exact;
}

// The text of a list index file as its encoding reads it, decided as for list files, the files its
// names find beside it telling the two readings apart first; readAs receives the line a refusal
// adds. nullopt with why set when it cannot be read, or with why empty when the question on its
// encoding was answered No.
std::optional<QString> indexText(const QString& path, const QByteArray& bytes, QString& why, QString& readAs)
{
    using P = Mod_List::EncodingPolicy;
    auto line = [&](long at, const QString& reason) {
        why = T(29165).arg(at) + QStringLiteral(": ") + reason;
        return std::nullopt;
    };
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        why = T(29167);
        return std::nullopt;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        readAs = readAsText(Encoding::MarkedUtf8);
        why = markedTextError(QByteArrayView(bytes).sliced(3), 1);
        return why.isEmpty() ? std::optional<QString>(QString::fromUtf8(bytes.mid(3))) : std::nullopt;
    }
    const int codePage = ModShowFreFun::TextCodePage();
    const bool high = hasHighBytes(bytes);
    const QString cp = ModShowFreFun::FromTextBytes(bytes);
    const qsizetype cpBad = cp.indexOf(QChar(0xFFFD));
    const long cpBadLine = cpBad < 0 ? 0 : 1 + lineEnds(QStringView(cp).first(cpBad));
    // UTF-8 sequences of several bytes, bytes that are none, and the line of the first of those.
    long sequences = 0, errors = 0, utf8BadLine = 0;
    {
        const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
        for (qsizetype i = 0; i < bytes.size();) {
            if (p[i] < 0x80) {
                ++i;
                continue;
            }
            if (const int len = utf8Sequence(p, i, bytes.size()); len > 0) {
                ++sequences;
                i += len;
                continue;
            }
            if (errors++ == 0)
                utf8BadLine = 1 + lineEnds(QByteArrayView(bytes).first(i));
            ++i;
        }
    }
    auto as = [&](Encoding e) {
        if (high)
            readAs = readAsText(e);
        return e == Encoding::CodePage ? cp : e == Encoding::Mixed ? mixedReading(bytes, codePage) : QString::fromUtf8(bytes);
    };
    if (gEncodingPolicy == P::CodePage)
        return cpBadLine > 0 ? line(cpBadLine, T(99816).arg(codePageText())) : std::optional<QString>(as(Encoding::CodePage));
    if (gEncodingPolicy == P::Utf8)
        return utf8BadLine > 0 ? line(utf8BadLine, T(99816).arg(QStringLiteral("UTF-8"))) : std::optional<QString>(as(Encoding::Utf8));
    if (!high)
        return as(Encoding::CodePage);
    Decision d;
    d.codePageReads = cpBadLine == 0;
    // UTF-8 but for a few bytes, as for list files.
    d.stray = errors > 0 && sequences > 0 && errors <= sequences;
    if (errors > 0 && !d.stray)
        return d.codePageReads ? std::optional<QString>(as(Encoding::CodePage)) : line(cpBadLine, T(29169));
    if (errors == 0 && !d.codePageReads)
        return as(Encoding::Utf8);
    d.strayBytes = errors;
    d.strayLine = utf8BadLine;
    const QString utf8 = d.stray ? mixedReading(bytes, codePage) : QString::fromUtf8(bytes);
    QString broken;
    QList<long> lines;
    const QStringList a = indexItems(cp, broken, &lines), b = indexItems(utf8, broken);
    TwoReadings readings(-1);
    const QString folder = QFileInfo(path).absolutePath();
    auto found = [&folder](const QString& name) {
        QString several;
        return !name.isEmpty() && QFileInfo::exists(entryFile(folder, name, several));
    };
    for (qsizetype i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            readings.name(lines.value(i), a[i], b[i], found(a[i]), found(b[i]));
    if (!readings.differ())
        return d.codePageReads ? as(Encoding::CodePage) : as(d.stray ? Encoding::Mixed : Encoding::Utf8);
    const TwoReadings::Verdict v = readings.verdict();
    if (v == TwoReadings::Verdict::CodePage && d.codePageReads)
        return as(Encoding::CodePage);
    if (v == TwoReadings::Verdict::Utf8 && !d.stray)
        return as(Encoding::Utf8);
    d.ask = true;
    if (gEncodingPolicy == P::Refuse) {
        why = d.stray ? readings.firstDifference(utf8Side(d)) + QLatin1Char('\n') + T(99916).arg(d.strayBytes).arg(d.strayLine)
                      : readings.firstDifference() + QLatin1Char('\n') + T(99813);
        return std::nullopt;
    }
    const std::optional<Encoding> chosen = askEncoding(path, readings, d);
    if (!chosen)
        return std::nullopt;
    return as(*chosen);
}

// The contact title row over roaming channels: contact titles only, the number title first, one
// over each of the six cells at least.
bool isOldRoamTitleRow(const QStringList& cells)
{
    if (cells.size() < Mod_ListPort::ColumnSlots(ListFileKind::RoamChannel, false)
        || Mod_ListPort::GetHeaderColumn(ListFileKind::Contact, cells[0]) != 0)
        return false;
    for (const QString& c : cells)
        if (Mod_ListPort::GetHeaderColumn(ListFileKind::Contact, c) < 0)
            return false;
    return true;
}

} // namespace

namespace Mod_List_Conflict {

int CheckRowConflict(int kind, long recordNo, int column, const QString& cell)
{
    int code = 0;
    const int k = conflictMatch(kind, column, cell, code);
    if (k < 0)
        return 0;
    const QString t = ModShowFreFun::TrimNul(cell);
    if (gConflictLines.size() < kMaxConflictLines)
        gConflictLines << T(99006 + code) + QLatin1Char(',') + Mod_ListPort::KindName(kind) + QLatin1Char(':') + t + QLatin1Char('(')
                + T(99012) + QString::number(recordNo) + QLatin1Char(',') + T(99012) + QString::number(k + 1)
                + QLatin1Char(')');
    return code;
}

int CheckIdConflict(int kind, long recordNo, int32_t id, int type)
{
    const auto it = gKeys.ids.constFind(idKey(id, type));
    if (it == gKeys.ids.cend() || *it == recordNo - 1)
        return 0;
    if (gConflictLines.size() < kMaxConflictLines)
        gConflictLines << T(99007) + QLatin1Char(',') + Mod_ListPort::KindName(kind) + QLatin1Char(':') + QString::number(id)
                + QLatin1Char('(') + T(99012) + QString::number(recordNo) + QLatin1Char(',') + T(99012)
                + QString::number(*it + 1) + QLatin1Char(')');
    return 1;
}

QString GetConflictMessage(int code)
{
    switch (code) {
    case 1: return T(99007);
    case 2: return T(99008) + QStringLiteral("\r\n") + T(99010);
    case 3: return T(99008) + QStringLiteral("\r\n") + T(99009);
    default: return {};
    }
}

QString MakeUniqueName(int kind, const QString& name)
{
    const int maxLen = Mod_ListPort::NameFieldBytes(kind);
    // The search runs over the name as it is stored, and every candidate fits the field whole
    // (its number is never cut off): only stored names are ever compared.
    const QString from = Mod_ListPort::StoredName(kind, name);
    // The candidates of a name come in a fixed order and names taken in a file stay taken, so a
    // search starts where the last one for the same name found its free name.
    const auto known = gKeys.suffixes.constFind(from);
    SuffixSearch at = known != gKeys.suffixes.cend() ? *known : SuffixSearch{from};
    QString s = at.from;
    for (; at.attempt < 100000; ++at.attempt) {
        at.from = s;
        s = ModShowFreFun::RTrimNul(s);
        const QString pad = at.width == 1 ? QStringLiteral("1") : QStringLiteral("0");
        if (s.size() < at.width)
            s += pad;
        bool digits = true;
        for (const QChar c : QStringView(s).right(at.width))
            digits = digits && c.isDigit();
        if (!digits)
            s += pad;
        while (maxLen > 0 && s.size() > at.width && ModShowFreFun::TextByteLength(s) > maxLen)
            s.remove(0, 1);
        s = s.left(s.size() - at.width) + QString::number(at.number).rightJustified(at.width, QLatin1Char('0'));
        const QString stored = Mod_ListPort::StoredName(kind, s);
        if (!gKeys.names.contains(stored)) {
            gKeys.suffixes.insert(from, at);
            return stored;
        }
        long widthLimit = 1;
        for (int w = 0; w < at.width; ++w)
            widthLimit *= 10;
        if (at.number + 1 >= widthLimit)
            ++at.width;
        ++at.number;
    }
    return s;
}

} // namespace Mod_List_Conflict

namespace Mod_List {

void SetEncodingPolicy(EncodingPolicy policy) { gEncodingPolicy = policy; }
EncodingPolicy GetEncodingPolicy() { return gEncodingPolicy; }

bool MapHeaderCells(int kind, const QStringList& cells)
{
    // Earlier versions wrote the contact titles over the six roaming-channel cells; some of those
    // titles read as roaming-channel titles too ("Name"), so the positions decide.
    const bool byPosition = kind == ListFileKind::RoamChannel && isOldRoamTitleRow(cells);
    const int oldCells = Mod_ListPort::ColumnSlots(ListFileKind::RoamChannel, false);
    // One slot per title wherever it stands: a file may add columns of its own anywhere.
    gImportColumnMap.assign(static_cast<size_t>(cells.size()), -1);
    bool field = false;
    for (size_t c = 0; c < gImportColumnMap.size(); ++c) {
        if (byPosition)
            gImportColumnMap[c] = static_cast<int>(c) < oldCells ? static_cast<int>(c) : -1;
        else
            gImportColumnMap[c] = Mod_ListPort::GetHeaderColumn(kind, cells[static_cast<qsizetype>(c)]);
        field = field || gImportColumnMap[c] > 0 || (kind == ListFileKind::Aprs && gImportColumnMap[c] == 0);
    }
    return field;
}

bool ReadHeaderLine(int kind, const QString& line)
{
    return MapHeaderCells(kind, Mod_list_LineStr::SplitCsvLine(line));
}

bool ImportFromFile(int kind, const QString& path)
{
    if (!Mod_ListPort::IsImportRead(kind)) {
        gImportFailures.push_back({kind, path, T(29189)});
        return true;
    }
    const ListFileTexts::FileScope texts;
    const bool cgi = path.endsWith(QLatin1String(".cgi"));
    FileReader reader(kind, path, cgi);
    QString readAs;  // the encoding a refusal names
    gKeys.clear();
    Mod_ListPort::InitColumnMap(kind);
    gImport().GroupListWideHeader = false;
    try {
        // Read from disk once: the encoding is decided on the bytes, which are then read.
        FileBytes bytes(fileInItsFolder(path));
        TwoReadings readings(kind);
        Decision d = decide(kind, cgi, bytes, readings);
        if (d.ask) {
            const std::optional<Encoding> enc = settleEncoding(reader, readings, d);
            if (!enc) {
                gKeys.clear();
                return false;
            }
            d.encoding = *enc;
        }
        if (d.high || d.encoding == Encoding::MarkedUtf8)
            readAs = readAsText(d.encoding);
        Mod_ListPort::InitColumnMap(kind);
        reader.headerLang = 0;
        reader.heldKnown = &d.held;
        reader.fileBytes = bytes.held() ? bytes.bytes().size() : 0;
        TextStream text(bytes, d.start, d.encoding, d.codePageRefusal);
        if (!(cgi ? reader.readCgi(text) : reader.readCsv(text))) {
            gKeys.clear();
            return false;
        }
        reader.heldKnown = nullptr;
        // Rows read as the records they carry drop the errors of their first reading first.
        reader.identify();
        reader.refuseCells();
        reader.finish();
        gImport().FileRecords[static_cast<size_t>(kind)] = reader.records;
        if (reader.skipped > 0)
            gImportNotes.push_back({kind, path, reader.skippedText()});
        if (reader.leftOut > 0)
            gImportNotes.push_back({kind, path, T(29188).arg(reader.leftOut).arg(Mod_ListPort::GetListCapacity(kind))});
    } catch (const ImportError& e) {
        refuseFile(kind, path, reader.withCellErrors(e.reason) + readAs, reader.headerLang);
    }
    gKeys.clear();
    return true;
}

bool ImportFromFileList(const QString& path)
{
    QString why, readAs;
    std::vector<std::pair<int, QString>> entries;
    const QString folder = QFileInfo(path).absolutePath();
    QString error;
    const auto bytes = platform::files::readAll(path, 1 << 20, &error);
    if (!bytes) {
        why = T(29178) + QStringLiteral(": ") + error;
    } else {
        const std::optional<QString> text = indexText(path, *bytes, why, readAs);
        if (!text && why.isEmpty())
            return false;  // the question on its encoding answered No
        QList<long> lines;
        const QStringList items = text ? indexItems(*text, why, &lines) : QStringList();
        const double count =
            (items.isEmpty() ? std::nullopt : platform::num::toDouble(items[0])).value_or(0);
        const QString countLine = T(29165).arg(lines.value(0, 1)) + QStringLiteral(": ");
        // The export ends every line with its break: an index without one may have been cut off.
        qsizetype last = text ? text->size() - 1 : -1;
        while (last >= 0 && (text->at(last) == u' ' || text->at(last) == u'\t'))
            --last;
        const bool cut = last >= 0 && text->at(last) != u'\n' && text->at(last) != u'\r';
        const qsizetype named = items.isEmpty() ? 0 : (items.size() - 1) / 2;  // entries with their file
        const QString lastLine = T(29165).arg(lines.value(lines.size() - 1, 1)) + QStringLiteral(": ");
        if (why.isEmpty() && (count < 1 || count > 100 || count != std::floor(count))) {
            why = countLine + T(29182);
        } else if (why.isEmpty() && cut && items.size() % 2 == 0) {
            why = lastLine + T(99920).arg(named + 1);
        } else if (why.isEmpty() && cut && named < static_cast<qsizetype>(count)) {
            why = lastLine + T(99921).arg(named).arg(static_cast<long>(count));
        } else if (why.isEmpty() && items.size() != 1 + 2 * static_cast<qsizetype>(count)) {
            // Entries beyond the count would go unread, as would a count beyond the entries.
            why = countLine + T(99817).arg(static_cast<long>(count)).arg(named);
        }
        std::array<int, ListFileKind::Count> entryOf{};  // per kind: the entry naming it (1-based)
        for (int e = 0; why.isEmpty() && e < static_cast<int>(count); ++e) {
            const auto kind = platform::num::toDouble(items[1 + 2 * e]);
            const QString name = items[2 + 2 * e];
            if (!kind || *kind < 0 || *kind >= ListFileKind::Count || *kind != std::floor(*kind)) {
                why = T(29183).arg(e + 1).arg(items[1 + 2 * e]);
            } else if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
                       || name == QLatin1String("..") || name == QLatin1String(".") || name.contains(QLatin1Char(':'))) {
                why = T(29184).arg(e + 1);
            } else if (const int before = entryOf[static_cast<size_t>(*kind)]; before > 0) {
                // The second file of a list would silently replace the first.
                why = T(29165).arg(lines.value(1 + 2 * e)) + QStringLiteral(": ")
                    + T(99922).arg(e + 1).arg(Mod_ListPort::KindName(static_cast<int>(*kind))).arg(before).arg(lines.value(2 * before - 1));
            } else {
                entryOf[static_cast<size_t>(*kind)] = e + 1;
                entries.push_back({static_cast<int>(*kind), name});
            }
        }
    }
    why += why.isEmpty() ? QString() : readAs;
    if (!why.isEmpty()) {
        platform::msgBox(QStringLiteral("ImportFromFileListError\n") + path + QStringLiteral(": ") + why);
        gImportFailures.push_back({-1, path, why});
        return false;
    }
    gListSet.clear();
    Mod_Progress::ClearSteps();
    for (const auto& [kind, name] : entries) {
        gListSet.push_back({kind, name});
        Mod_Progress::AddStep(Mod_ListPort::GetListCapacity(kind));
    }
    Mod_Progress::ShowStepProgress(T(30603));
    for (const auto& [kind, name] : entries) {
        const long step = Mod_Progress::CurrentStep();
        QString ambiguous;
        const QString file = Mod_ListPort::IsImportRead(kind) ? entryFile(folder, name, ambiguous)
                                                              : folder + QLatin1Char('/') + name;
        if (!ambiguous.isEmpty()) {
            refuseFile(kind, file, ambiguous);
        } else if (!ImportFromFile(kind, file)) {
            Mod_Progress::CloseStepProgress();
            return false;
        }
        if (Mod_Progress::CurrentStep() == step && Mod_ListPort::GetListCapacity(kind) > 0)
            Mod_Progress::NextStep();
    }
    Mod_Progress::CloseStepProgress();
    return true;
}

bool AnyFileRefused()
{
    return std::any_of(gImportFailures.cbegin(), gImportFailures.cend(),
                       [](const ImportFailure& f) { return f.kind < 0 || Mod_ListPort::IsImportRead(f.kind); });
}

bool AnyListImported()
{
    const auto& kinds = gImport().ImportedKinds;
    return std::any_of(kinds.cbegin(), kinds.cend(), [](int16_t k) { return k != 0; });
}

QString ImportSummary()
{
    auto line = [](const ImportFailure& f) {
        QString text = QStringLiteral("\n");
        if (f.kind >= 0)
            text += Mod_ListPort::KindName(f.kind) + QStringLiteral(" (")
                + QString::number(f.kind) + QStringLiteral("): ");
        return text + f.path + QStringLiteral(": ") + withLanguage(f.reason, f.language);
    };
    // A file of a list the import does not read failed nothing: beside lists imported it is
    // information (every set the program exports holds the zone bars); alone it imported nothing.
    const bool imported = AnyListImported();
    std::vector<const ImportFailure*> failed, notRead;
    for (const ImportFailure& f : gImportFailures)
        (f.kind >= 0 && !Mod_ListPort::IsImportRead(f.kind) && imported ? notRead : failed).push_back(&f);
    // Changes the user accepted beyond the cells of the files are named again, never a bare
    // "Import Complete!".
    QString text = gImportChanges.isEmpty() ? QString() : T(99703) + Mod_List::ImportChangesText(true);
    if (failed.empty() && text.isEmpty())
        text = QStringLiteral("Import Complete!");
    else if (!failed.empty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + T(29181);
    // A set exported in another interface language: each file names the language, the advice
    // comes once.
    bool otherLanguage = false;
    for (const ImportFailure* f : failed) {
        text += line(*f);
        otherLanguage = otherLanguage || f->language > 0;
    }
    if (otherLanguage)
        text += QLatin1Char('\n') + T(99541);
    if (!notRead.empty()) {
        text += QLatin1Char('\n') + T(99923);
        for (const ImportFailure* f : notRead)
            text += QStringLiteral("\n") + Mod_ListPort::KindName(f->kind) + QStringLiteral(" (") + QString::number(f->kind)
                + QStringLiteral("): ") + f->path;
    }
    if (!gImportFailures.empty() && !gImportNotes.empty())
        text += QLatin1Char('\n');
    for (const ImportFailure& n : gImportNotes)
        text += line(n);
    return text;
}

} // namespace Mod_List
