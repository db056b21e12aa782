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
#include <functional>
#include <optional>
#include <utility>

namespace {

QString T(long long id) { return ListFileTexts::Other(id); }
bool sameName() { return gSameName > 0; }

constexpr qsizetype kChunk = 1 << 20;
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

// A file behind a UTF-8 mark is UTF-8 whatever its bytes: they are checked as they are read.
enum class Encoding { CodePage, Utf8, MarkedUtf8 };

Mod_List::EncodingPolicy gEncodingPolicy = Mod_List::EncodingPolicy::Ask;

// Whether bytes taken piece by piece form valid UTF-8 (a sequence may cross pieces) with at least
// one byte above 127: a code-page text of such bytes is almost never valid UTF-8.
class Utf8Check
{
public:
    void add(const QByteArray& bytes)
    {
        for (qsizetype i = 0; valid_ && i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if (need_ > 0) {
                valid_ = b >= lo_ && b <= hi_;
                lo_ = 0x80;
                hi_ = 0xBF;
                --need_;
                continue;
            }
            if (b < 0x80)
                continue;
            high_ = true;
            start_ = seen_ + i;
            // Overlong forms, surrogates and values beyond U+10FFFF are no UTF-8.
            if (b >= 0xC2 && b <= 0xDF) {
                need_ = 1;
            } else if (b >= 0xE0 && b <= 0xEF) {
                need_ = 2;
                lo_ = b == 0xE0 ? 0xA0 : 0x80;
                hi_ = b == 0xED ? 0x9F : 0xBF;
            } else if (b >= 0xF0 && b <= 0xF4) {
                need_ = 3;
                lo_ = b == 0xF0 ? 0x90 : 0x80;
                hi_ = b == 0xF4 ? 0x8F : 0xBF;
            } else {
                valid_ = false;
            }
        }
        seen_ += bytes.size();
    }
    bool isUtf8() const { return valid_ && need_ == 0 && high_; }
    bool hasHigh() const { return high_; }
    // A byte was met that no UTF-8 text holds there.
    bool failed() const { return !valid_; }
    // Offset of the first sequence that is not UTF-8 (one left unfinished at the end too) among
    // the bytes added; -1 when there is none.
    qsizetype errorAt() const { return valid_ && need_ == 0 ? -1 : start_; }

private:
    bool valid_ = true, high_ = false;
    int need_ = 0;
    unsigned char lo_ = 0x80, hi_ = 0xBF;
    qsizetype seen_ = 0, start_ = 0;
};

// Why the text behind a UTF-8 mark cannot be read, with the line of its first byte that is not
// UTF-8 (the bytes begin on line firstLine); "" when it can.
QString markedTextError(const QByteArray& bytes, long firstLine)
{
    Utf8Check check;
    check.add(bytes);
    const qsizetype at = check.errorAt();
    if (at < 0)
        return {};
    return T(29165).arg(firstLine + bytes.left(at).count('\n')) + QStringLiteral(": ") + T(99802);
}

// Where a piece of a file's bytes ends: after its last comma or line end (none sits inside a
// double-byte character); 0 when it has none.
qsizetype pieceEnd(const QByteArray& buf)
{
    for (qsizetype i = buf.size() - 1; i >= 0; --i) {
        const char c = buf[i];
        if (c == ',' || c == '\n' || c == '\r')
            return i + 1;
    }
    return 0;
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
QString encodingText(Encoding e) { return e == Encoding::CodePage ? codePageText() : QStringLiteral("UTF-8"); }
// The line a refusal of a file read so adds, so that a cell it quotes is known to be quoted as read.
QString readAsText(Encoding e) { return QLatin1Char('\n') + T(99814).arg(encodingText(e)); }

bool hasHighBytes(const QByteArray& bytes)
{
    return std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return static_cast<unsigned char>(c) > 127; });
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

// Places where a text does not read as written text does: two letters side by side of two scripts
// ("M眉ller"), or a capital after a small letter of the same script ("StraÃŸe").
int oddities(const QString& text)
{
    int n = 0;
    char32_t prev = 0;
    bool prevLetter = false;
    for (const char32_t c : text.toUcs4()) {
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
    }
    return n;
}

// What a file's text gives where its reading in the codeplug's code page and its UTF-8 reading
// differ, to tell which one it is written in.
class TwoReadings
{
public:
    enum class Verdict { CodePage, Utf8, Unknown };

    // kind: the list of a list file; -1 for a list index file.
    explicit TwoReadings(int kind) : kind_(kind), codePage_(ModShowFreFun::TextCodePage()) {}

    bool differ() const { return first_.line > 0; }

    // The first line of a list file that holds anything: its titles.
    void header(long line, const QString& cp, const QString& utf8)
    {
        const QStringList a = Mod_list_LineStr::SplitCsvLine(cp), b = Mod_list_LineStr::SplitCsvLine(utf8);
        if (a == b) {
            titles_ = a;
            return;
        }
        // Titles are the interface's texts: the reading that finds more of them is the file's.
        for (const QString& t : a)
            cpTitles_ += Mod_ListPort::GetHeaderColumn(kind_, t) >= 0 ? 1 : 0;
        for (const QString& t : b)
            utf8Titles_ += Mod_ListPort::GetHeaderColumn(kind_, t) >= 0 ? 1 : 0;
        cells(line, a, b);
    }

    // A line of a list file after its header.
    void line(long line, const QString& cp, const QString& utf8)
    {
        if (cp != utf8)
            cells(line, Mod_list_LineStr::SplitCsvLine(cp), Mod_list_LineStr::SplitCsvLine(utf8));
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
        // Cells that say what the export writes now for the codeplug.
        if (const V v = by(cpExported_, utf8Exported_); v != V::Unknown)
            return v;
        // A UTF-8 reading the codeplug cannot store is never picked by its looks: it would only
        // refuse the file, while the question lets the code page be chosen.
        auto utf8 = [this] { return utf8_.unstorable ? V::Unknown : V::Utf8; };
        // List files are written in the code page: UTF-8 needs the stronger sign ("José Müller"
        // has three places where its GBK reading switches script; "a猫b" in GBK, "aèb", two).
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

    // The first text on which the readings differ, both ways, with its line and column.
    QString firstDifference() const
    {
        const QString both = T(99810).arg(first_.cp.left(60), codePageText(), first_.utf8.left(60));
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
    enum : uint8_t { Storable = 1, Own = 2 };

    void cells(long line, const QStringList& a, const QStringList& b)
    {
        for (qsizetype c = 0; c < a.size() && c < b.size(); ++c)
            if (a[c] != b[c])
                text(line, static_cast<int>(c), a[c], b[c]);
    }

    void text(long line, int cell, const QString& cp, const QString& utf8)
    {
        if (first_.line == 0)
            first_ = {line, cell, ModShowFreFun::TrimNul(cp), ModShowFreFun::TrimNul(utf8)};
        weigh(cp, cp_);
        weigh(utf8, utf8_);
        if (kind_ < 0)
            return;
        if (!exportRead_) {
            exportRead_ = true;
            try {
                for (const QString& line : Mod_ListExport::BuildFileText(kind_).split(QStringLiteral("\r\n")))
                    for (const QString& c : Mod_list_LineStr::SplitCsvLine(line))
                        exported_.insert(c);
            } catch (const Mod_ListExport::RowError&) {
                exported_.clear();
            }
        }
        cpExported_ += exported_.contains(cp) ? 1 : 0;
        utf8Exported_ += exported_.contains(utf8) ? 1 : 0;
    }

    void weigh(const QString& text, Side& side)
    {
        side.oddities += oddities(text);
        for (const char32_t c : text.toUcs4()) {
            if (c < 0x80)
                continue;
            const uint8_t f = facts(c);
            side.allOwn = side.allOwn && (f & Own);
            side.unstorable = side.unstorable || !(f & Storable);
        }
    }

    // Whether the code page holds c, and whether c is among the characters texts in it are
    // written in: the letters of its own script (for GBK the Chinese characters and punctuation
    // of GB2312), not those it holds beside them (Greek and Cyrillic in GBK, symbols).
    uint8_t facts(char32_t c)
    {
        if (const auto it = facts_.constFind(c); it != facts_.cend())
            return *it;
        const QString s = QString::fromUcs4(&c, 1);
        int unmappable = 0;
        const QByteArray b = ModShowFreFun::ToCodePageBytes(QStringView(s), codePage_, &unmappable);
        uint8_t f = 0;
        if (unmappable == 0 && ModShowFreFun::FromCodePageBytes(b, codePage_) == s) {
            f = Storable;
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
        facts_.insert(c, f);
        return f;
    }

    int kind_;
    int codePage_;
    QStringList titles_;
    long cpTitles_ = 0, utf8Titles_ = 0, cpFound_ = 0, utf8Found_ = 0, cpExported_ = 0, utf8Exported_ = 0;
    Side cp_, utf8_;
    Text first_;
    bool exportRead_ = false;
    QSet<QString> exported_;
    QHash<char32_t, uint8_t> facts_;
};

// Feeds a file's lines, read both ways, to readings (a line too long for a piece is taken up to
// its last comma). Lines are counted as the reader counts them: CR LF, LF and CR each end one.
void compareReadings(platform::files::StreamReader& in, qsizetype chunk, TwoReadings& readings)
{
    in.rewind();
    QByteArray buf;
    long line = 1;
    bool header = true, lastCR = false;
    auto take = [&](const QByteArray& bytes) {
        if (header) {
            if (bytes.trimmed().isEmpty())
                return;
            header = false;
            readings.header(line, ModShowFreFun::FromTextBytes(bytes), QString::fromUtf8(bytes));
        } else if (hasHighBytes(bytes)) {
            readings.line(line, ModShowFreFun::FromTextBytes(bytes), QString::fromUtf8(bytes));
        }
    };
    for (;;) {
        const qint64 n = in.read(buf, chunk);
        if (n < 0)
            throw ImportError(T(29178));
        qsizetype start = 0;
        for (qsizetype i = 0; i < buf.size(); ++i) {
            const char c = buf[i];
            if (c != '\n' && c != '\r') {
                lastCR = false;
                continue;
            }
            if (!(c == '\n' && lastCR && i == start)) {
                take(buf.mid(start, i - start));
                ++line;
            }
            lastCR = c == '\r';
            start = i + 1;
        }
        buf.remove(0, start);
        if (n == 0) {
            if (!buf.isEmpty())
                take(buf);
            break;
        }
        if (buf.size() > kMaxLine) {
            const qsizetype cut = pieceEnd(buf);
            if (cut > 0) {
                take(buf.left(cut));
                buf.remove(0, cut);
            }
        }
    }
    in.rewind();
}

// The line of the first byte at which a file stops being UTF-8 (one left unfinished at its end
// too); 0 when it is UTF-8 to its end.
long utf8ErrorLine(platform::files::StreamReader& in, qsizetype chunk)
{
    in.rewind();
    Utf8Check check;
    QByteArray buf;
    long lines = 1;
    qsizetype seen = 0;
    for (;;) {
        buf.clear();
        const qint64 n = in.read(buf, chunk);
        if (n < 0)
            throw ImportError(T(29178));
        check.add(buf);
        if (n == 0 || check.failed()) {
            const qsizetype at = check.errorAt();
            in.rewind();
            if (at < 0)
                return 0;
            // A sequence left unfinished before this piece ends where this piece starts.
            return lines + buf.left(std::max<qsizetype>(0, at - seen)).count('\n');
        }
        // An unfinished sequence at the end of a piece may yet be finished by the next.
        seen += buf.size();
        lines += buf.count('\n');
    }
}

// The question on a file that reads both ways and whose text does not tell which: Yes reads it
// in the code page, No (the default) stops the import.
bool askCodePage(const QString& path, const TwoReadings& readings)
{
    const QString text = T(99811).arg(QFileInfo(path).fileName()) + QLatin1Char('\n') + readings.firstDifference()
        + QStringLiteral("\n\n") + T(99812).arg(codePageName(ModShowFreFun::TextCodePage()));
    return platform::msgBox(text, {}, platform::Buttons::YesNoDefaultNo, platform::Icon::Question) == platform::Answer::Yes;
}

// A code-page file of up to this many characters is decoded once, its text kept for the reading.
constexpr qsizetype kKeptText = 4 << 20;

// Where the text starts and how it decodes. A UTF-8 mark is skipped and means UTF-8 (which every
// line behind it must then be); UTF-16 is refused. With an encoding named for the files, the file
// must be valid in it. Otherwise the codeplug's code page, unless the text can only be UTF-8;
// where both readings are valid and differ, what each yields decides (TwoReadings), and where that
// does not, the question (Yes: the code page) or the refusal with both readings. high receives
// whether the file holds bytes above 127. For the code page, decoded receives the whole text when
// it is not too large to keep. The file is read in pieces of chunk bytes. nullopt: the question
// was answered No.
std::optional<Encoding> chooseEncoding(int kind, const QString& path, platform::files::StreamReader& in,
                                       qsizetype chunk, qsizetype& skip, std::optional<QString>& decoded, bool& high)
{
    using P = Mod_List::EncodingPolicy;
    QByteArray head;
    in.read(head, 4);
    skip = 0;
    high = false;
    decoded.reset();
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"))
        throw ImportError(T(29167));
    if (head.startsWith("\xEF\xBB\xBF")) {
        in.rewind();
        skip = 3;
        return Encoding::MarkedUtf8;
    }
    in.rewind();
    if (gEncodingPolicy == P::Utf8) {
        if (const long bad = utf8ErrorLine(in, chunk); bad > 0)
            throw ImportError(T(29165).arg(bad) + QStringLiteral(": ") + T(99816).arg(QStringLiteral("UTF-8")));
        high = true;  // a refusal names the encoding the caller named, whatever the bytes
        return Encoding::Utf8;
    }
    long badLine = 0, lines = 1;
    QByteArray buf;
    QString text;
    bool keep = true;
    Utf8Check check;
    for (;;) {
        const qint64 n = in.read(buf, chunk);
        if (n < 0)
            throw ImportError(T(29178));
        const bool end = n == 0;
        // The pieces the reading decodes later; a stretch without any separator is taken whole
        // here (and not kept: the reading treats it on its own terms).
        qsizetype cut = buf.size();
        if (!end) {
            cut = pieceEnd(buf);
            if (cut <= 0) {
                cut = buf.size();
                keep = false;
            }
        }
        const QByteArray piece = buf.left(cut);
        buf.remove(0, cut);
        check.add(piece);
        const QString part = ModShowFreFun::FromTextBytes(piece);
        const qsizetype bad = part.indexOf(QChar(0xFFFD));
        if (bad >= 0) {
            badLine = lines + part.left(bad).count(QLatin1Char('\n'));
            break;
        }
        keep = keep && text.size() + part.size() <= kKeptText;
        if (keep)
            text += part;
        else
            text.clear();
        lines += piece.count('\n');
        if (end)
            break;
    }
    in.rewind();
    high = check.hasHigh();
    auto codePage = [&] {
        if (keep)
            decoded = std::move(text);
        return Encoding::CodePage;
    };
    if (gEncodingPolicy == P::CodePage) {
        if (badLine > 0)
            throw ImportError(T(29165).arg(badLine) + QStringLiteral(": ") + T(99816).arg(codePageText()));
        return codePage();
    }
    if (badLine == 0 && !check.isUtf8())
        return codePage();
    if (badLine > 0) {
        // Only a file the code page cannot read is tried as UTF-8, whole.
        high = true;
        if (utf8ErrorLine(in, chunk) == 0)
            return Encoding::Utf8;
        throw ImportError(T(29165).arg(badLine) + QStringLiteral(": ") + T(29169));
    }
    // Valid both ways: what each reading yields decides.
    TwoReadings readings(kind);
    compareReadings(in, chunk, readings);
    if (!readings.differ())
        return codePage();
    switch (readings.verdict()) {
    case TwoReadings::Verdict::CodePage: return codePage();
    case TwoReadings::Verdict::Utf8: return Encoding::Utf8;
    case TwoReadings::Verdict::Unknown: break;
    }
    if (gEncodingPolicy == P::Refuse)
        throw ImportError(readings.firstDifference() + QLatin1Char('\n') + T(99813));
    if (!askCodePage(path, readings))
        return std::nullopt;
    return codePage();
}

// Decoded text of a file in pieces that end at a comma or a line end.
class TextStream
{
public:
    // decoded: the whole text when the encoding check kept it (the file is then not read again).
    TextStream(platform::files::StreamReader& in, Encoding enc, qsizetype chunk, qsizetype skip,
               std::optional<QString> decoded)
        : in_(in), enc_(enc), chunk_(chunk), decoded_(std::move(decoded))
    {
        if (skip > 0) {
            QByteArray b;
            in_.read(b, skip);
        }
    }
    // The next piece; false at the end.
    bool next(QString& out)
    {
        if (done_)
            return false;
        if (decoded_) {
            out = std::move(*decoded_);
            decoded_.reset();
            done_ = true;
            return true;
        }
        const qint64 n = in_.read(buf_, chunk_);
        if (n < 0)
            throw ImportError(T(29178));
        qsizetype cut = buf_.size();
        if (n > 0) {
            cut = pieceEnd(buf_);
            if (cut == 0 && buf_.size() > kMaxLine)
                throw ImportError(T(29165).arg(line_) + QStringLiteral(": ") + T(29170));
        } else {
            done_ = true;
        }
        const QByteArray piece = buf_.left(cut);
        buf_.remove(0, cut);
        // A piece ends at a comma or line end, never inside a UTF-8 sequence.
        if (enc_ == Encoding::MarkedUtf8)
            if (const QString why = markedTextError(piece, line_); !why.isEmpty())
                throw ImportError(why);
        out = enc_ == Encoding::CodePage ? ModShowFreFun::FromTextBytes(piece) : QString::fromUtf8(piece);
        line_ += piece.count('\n');
        return true;
    }

private:
    platform::files::StreamReader& in_;
    Encoding enc_;
    qsizetype chunk_;
    std::optional<QString> decoded_;
    QByteArray buf_;
    bool done_ = false;
    long line_ = 1;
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
    bool cellErrorsTold = false;  // the refusal of the file is made of them
    // Per column: where the export writes it in a row (-1 nowhere), so that a cell can be told
    // from what the export writes for the record of its number.
    std::vector<int> exportPos;
    // A quoted cell that a line end left open: its line and cell (0: none).
    long openLine = 0;
    int openCell = 0;
    // Control characters in the cells of the download record being read: cell and character.
    std::vector<std::pair<int, QChar>> recordControls;
    // The rows stored, for telling which record each one is once the file is read.
    std::vector<Mod_ListPort::FileRow> keptRows;

    QString where() const { return T(29165).arg(lineNo) + QStringLiteral(": "); }
    void cellError(const QString& why)
    {
        if (cellErrorCount++ < kMaxCellErrors)
            cellErrors << where() + why;
    }
    QString cellErrorText() const
    {
        QString text = cellErrors.join(QLatin1Char('\n'));
        if (cellErrorCount > cellErrors.size())
            text += QLatin1Char('\n') + T(99803).arg(cellErrorCount - cellErrors.size());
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

    void header(const QStringList& cells)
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
        mapExportPositions();
        gKeys.clear();
        recordLines.clear();
        recordsInFile.clear();
    }

    void mapExportPositions()
    {
        exportPos.assign(64, -1);
        // A wide group-list header numbers its columns otherwise than the export's.
        if (kind == ListFileKind::GCallList && gImport().GroupListWideHeader)
            return;
        const QStringList exported = Mod_ListExport::HeaderCells(kind);
        for (int p = 0; p < exported.size(); ++p) {
            const int column = Mod_ListPort::GetHeaderColumn(kind, exported[p]);
            if (column >= 0 && column < 64 && exportPos[static_cast<size_t>(column)] < 0)
                exportPos[static_cast<size_t>(column)] = p;
        }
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
            refuse(T(29173).arg(cells.size()).arg(lastMapped + 1));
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
        try {
            return Mod_ListExport::DataCells(kind, kind == ListFileKind::Aprs ? 1 : rec);
        } catch (const Mod_ListExport::RowError&) {
            return {};
        }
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
        if (cells.size() > static_cast<qsizetype>(gImportColumnMap.size()))
            cells.resize(static_cast<qsizetype>(gImportColumnMap.size()));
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
                    gNameConflictAsked = 1;
                    if (platform::msgBox(Mod_List_Conflict::GetConflictMessage(2) + QLatin1Char('\n') + path, {},
                                         platform::Buttons::YesNo)
                        != platform::Answer::Yes)
                        return false;
                    gNameConflictChoice =
                        platform::msgBox(Mod_List_Conflict::GetConflictMessage(3), {}, platform::Buttons::YesNo)
                            == platform::Answer::Yes
                        ? 1
                        : 2;
                }
                if (gNameConflictChoice == 1)
                    cells[c] = Mod_List_Conflict::MakeUniqueName(kind, cells[c]);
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
        keptRows.push_back({rec, cells, false});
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
        // The last row of each record number whose place the file still fills (a download gives
        // the place of a record it leaves out to the next one).
        QHash<long, size_t> last;
        for (size_t r = 0; r < keptRows.size(); ++r)
            last.insert(keptRows[r].record, r);
        std::vector<Mod_ListPort::FileRow> rows;
        for (size_t r = 0; r < keptRows.size(); ++r) {
            const long rec = keptRows[r].record;
            if (last.value(rec) != r || rec < 1 || rec > capacity || !s.FileRows[k][static_cast<size_t>(rec)])
                continue;
            rows.push_back(std::move(keptRows[r]));
            rows.back().inUse = stagedInUse(kind, rec);
        }
        keptRows.clear();
        const bool numbered = s.Numbered[k];
        const std::vector<int> was = Mod_ListPort::IdentifyRows(kind, numbered, rows, gImportColumnMap, exportPos);
        for (size_t r = 0; r < rows.size(); ++r) {
            const long rec = rows[r].record;
            s.RecordWas[k][static_cast<size_t>(rec - 1)] = was[r];
            if (!numbered || was[r] < 0 || was[r] == rec - 1)
                continue;
            Mod_ListPort::StartFromRecordAs(kind, was[r] + 1, rec);
            QStringList held;
            try {
                const ListFileTexts::FileScope texts;
                held = Mod_ListExport::DataCells(kind, was[r] + 1);
            } catch (const Mod_ListExport::RowError&) {
            }
            parseRow(rows[r].cells, rec, held, true, false);
        }
    }

    bool readCsv(TextStream& text)
    {
        QString partial;
        bool lastCR = false, control = false;
        QString piece;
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
        while (text.next(piece)) {
            // The characters between line ends are taken in runs, not one by one.
            const QChar* d = piece.constData();
            const qsizetype n = piece.size();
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
        // The export ends every line with its break: a last line without one may have been cut off.
        const bool open = !partial.isEmpty();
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
        QString piece;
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
        while (text.next(piece)) {
            for (const QChar ch : piece) {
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
    if (real.isEmpty() || folder.isEmpty())
        throw ImportError(T(29178));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    if (!real.startsWith(folder))
        throw ImportError(T(29190).arg(real));
    if (!platform::files::isRegularFile(real))
        throw ImportError(T(29191));
    return real;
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
        why = markedTextError(bytes.mid(3), 1);
        return why.isEmpty() ? std::optional<QString>(QString::fromUtf8(bytes.mid(3))) : std::nullopt;
    }
    const bool high = hasHighBytes(bytes);
    const QString cp = ModShowFreFun::FromTextBytes(bytes);
    const qsizetype cpBad = cp.indexOf(QChar(0xFFFD));
    const long cpBadLine = cpBad < 0 ? 0 : 1 + cp.left(cpBad).count(QLatin1Char('\n'));
    Utf8Check check;
    check.add(bytes);
    const long utf8BadLine = check.errorAt() < 0 ? 0 : 1 + bytes.left(check.errorAt()).count('\n');
    auto as = [&](Encoding e) {
        if (high)
            readAs = readAsText(e);
        return e == Encoding::CodePage ? cp : QString::fromUtf8(bytes);
    };
    if (gEncodingPolicy == P::CodePage)
        return cpBadLine > 0 ? line(cpBadLine, T(99816).arg(codePageText())) : std::optional<QString>(as(Encoding::CodePage));
    if (gEncodingPolicy == P::Utf8)
        return utf8BadLine > 0 ? line(utf8BadLine, T(99816).arg(QStringLiteral("UTF-8"))) : std::optional<QString>(as(Encoding::Utf8));
    if (!high || (cpBadLine == 0 && utf8BadLine > 0))
        return as(Encoding::CodePage);
    if (cpBadLine > 0)
        return utf8BadLine > 0 ? line(cpBadLine, T(29169)) : std::optional<QString>(as(Encoding::Utf8));
    const QString utf8 = QString::fromUtf8(bytes);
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
        return as(Encoding::CodePage);
    switch (readings.verdict()) {
    case TwoReadings::Verdict::CodePage: return as(Encoding::CodePage);
    case TwoReadings::Verdict::Utf8: return as(Encoding::Utf8);
    case TwoReadings::Verdict::Unknown: break;
    }
    if (gEncodingPolicy == P::Refuse) {
        why = readings.firstDifference() + QLatin1Char('\n') + T(99813);
        return std::nullopt;
    }
    if (!askCodePage(path, readings))
        return std::nullopt;
    return as(Encoding::CodePage);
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
        const QString real = fileInItsFolder(path);
        platform::files::StreamReader in(real);
        if (!in.isOpen())
            throw ImportError(T(29178));
        // A small file is read in one piece of its own size, not into a buffer of the largest.
        const qsizetype chunk = static_cast<qsizetype>(std::clamp<qint64>(QFileInfo(real).size() + 1, 4096, kChunk));
        qsizetype skip = 0;
        std::optional<QString> decoded;
        bool high = false;
        const std::optional<Encoding> enc = chooseEncoding(kind, path, in, chunk, skip, decoded, high);
        if (!enc) {
            gKeys.clear();
            return false;
        }
        if (high || *enc == Encoding::MarkedUtf8)
            readAs = readAsText(*enc);
        TextStream text(in, *enc, chunk, skip, std::move(decoded));
        if (!(cgi ? reader.readCgi(text) : reader.readCsv(text))) {
            gKeys.clear();
            return false;
        }
        reader.refuseCells();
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
    const auto bytes = platform::files::readAll(path, 1 << 20);
    if (!bytes) {
        why = T(29178);
    } else {
        const std::optional<QString> text = indexText(path, *bytes, why, readAs);
        if (!text && why.isEmpty())
            return false;  // the question on its encoding answered No
        QList<long> lines;
        const QStringList items = text ? indexItems(*text, why, &lines) : QStringList();
        const double count =
            (items.isEmpty() ? std::nullopt : platform::num::toDouble(items[0])).value_or(0);
        const QString countLine = T(29165).arg(lines.value(0, 1)) + QStringLiteral(": ");
        if (why.isEmpty() && (count < 1 || count > 100 || count != std::floor(count))) {
            why = countLine + T(29182);
        } else if (why.isEmpty() && items.size() != 1 + 2 * static_cast<qsizetype>(count)) {
            // Entries beyond the count would go unread, as would a count beyond the entries.
            why = countLine + T(99817).arg(static_cast<long>(count)).arg(items.size() / 2);
        }
        for (int e = 0; why.isEmpty() && e < static_cast<int>(count); ++e) {
            const auto kind = platform::num::toDouble(items[1 + 2 * e]);
            const QString name = items[2 + 2 * e];
            if (!kind || *kind < 0 || *kind >= ListFileKind::Count || *kind != std::floor(*kind))
                why = T(29183).arg(e + 1).arg(items[1 + 2 * e]);
            else if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
                     || name == QLatin1String("..") || name == QLatin1String(".") || name.contains(QLatin1Char(':')))
                why = T(29184).arg(e + 1);
            else
                entries.push_back({static_cast<int>(*kind), name});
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
    // Changes the user accepted beyond the cells of the files are named again, never a bare
    // "Import Complete!".
    QString text = gImportChanges.isEmpty() ? QString() : T(99703) + Mod_List::ImportChangesText(true);
    if (gImportFailures.empty() && text.isEmpty())
        text = QStringLiteral("Import Complete!");
    else if (!gImportFailures.empty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + T(29181);
    // A set exported in another interface language: each file names the language, the advice
    // comes once.
    bool otherLanguage = false;
    for (const ImportFailure& f : gImportFailures) {
        text += line(f);
        otherLanguage = otherLanguage || f.language > 0;
    }
    if (otherLanguage)
        text += QLatin1Char('\n') + T(99541);
    if (!gImportFailures.empty() && !gImportNotes.empty())
        text += QLatin1Char('\n');
    for (const ImportFailure& n : gImportNotes)
        text += line(n);
    return text;
}

} // namespace Mod_List
