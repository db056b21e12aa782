// Reading list files: lines and .cgi items as a stream in the encoding Mod_List_Encoding decides,
// the header, the rows with their checks and conflicts, and list index files.
#include "listio/Mod_List.h"

#include "codeplug/Mod_Data_Version.h"
#include "codeplug/Mod_Edit_Channel.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "core/RadioTextForm.h"
#include "core/Mod_Progress.h"
#include "listio/ListFileTexts.h"
#include "listio/Mod_ListExport.h"
#include "listio/Mod_ListPort.h"
#include "listio/Mod_List_Encoding.h"
#include "listio/Mod_List_Fun.h"
#include "listio/Mod_List_Sheet.h"
#include "listio/Mod_list_LineStr.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

namespace {

QString T(long long id) { return ListFileTexts::Other(id); }
// A count in words of its own for one ("1 cell", not "1 cells").
QString counted(long n, long long one, long long many) { return n == 1 ? T(one) : T(many).arg(n); }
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

struct ConflictIndex
{
    QHash<QString, int> names;  // cleaned name -> lowest staged index
    QHash<qint64, int> ids;  // idKey -> lowest staged index
    // New names given in this file, a series per name.
    std::optional<Mod_List_Conflict::NewNames> newNames;
    int newNamesKind = -1;
    // Staged indexes whose name (ID) cell said what the export writes for the record the codeplug
    // holds there: two such rows sharing a name were the codeplug's own before the import.
    QSet<int> namesAsHeld, idsAsHeld;
    // The texts of a conflict line but its key and numbers, per code (1 ID, 2 name), made once
    // a file: a file of one name repeated has a conflict a row.
    QString conflictHead[3], recordWord;
    int conflictKind = -1;
    void clearConflictTexts()
    {
        for (QString& h : conflictHead)
            h.clear();
        recordWord.clear();
        conflictKind = -1;
    }
    void clear()
    {
        names.clear();
        ids.clear();
        newNames.reset();
        newNamesKind = -1;
        namesAsHeld.clear();
        idsAsHeld.clear();
        clearConflictTexts();
    }
};
ConflictIndex gKeys;

// One look-up a row: a key met the first time is inserted by it.
void noteName(const QString& name, int index)
{
    const qsizetype before = gKeys.names.size();
    int& lowest = gKeys.names[name];
    if (gKeys.names.size() != before || lowest > index)
        lowest = index;
}
// A contact's ID is its own with its call type: a private and a group call may share one.
qint64 idKey(int32_t id, int type) { return (static_cast<qint64>(type) << 32) | static_cast<uint32_t>(id); }
// All Call contacts carry their call type's one fixed ID: any number of them conflict with nothing.
bool isAllCall(const ContactRec& c) { return c.Call_Type == 2 && c.Code == 16777215; }

void noteId(qint64 id, int index)
{
    const qsizetype before = gKeys.ids.size();
    int& lowest = gKeys.ids[id];
    if (gKeys.ids.size() != before || lowest > index)
        lowest = index;
}

// Records of a list by their names: an open-addressed table of views of the names, hashed by a
// plain multiply over their units (names are short; the table is probed once a row). A name held
// by several records gives the first of them, noted as shared.
class NameIndex
{
public:
    void reserve(size_t n)
    {
        size_t size = 16;
        while (size < 2 * n)
            size *= 2;
        slots_.assign(size, -1);
        entries_.clear();
        entries_.reserve(n);
    }
    // Records are added lowest first.
    void add(QStringView name, int record)
    {
        if (2 * (entries_.size() + 1) > slots_.size())
            grow();
        int32_t& slot = slots_[at(name)];
        if (slot >= 0) {
            entries_[static_cast<size_t>(slot)].shared = true;
            return;
        }
        slot = static_cast<int32_t>(entries_.size());
        entries_.push_back({name, record, false});
    }
    // The first record of the name (-1 none); once: no other record carries it.
    int find(QStringView name, bool& once) const
    {
        once = false;
        if (slots_.empty())
            return -1;
        const int32_t slot = slots_[at(name)];
        if (slot < 0)
            return -1;
        const Entry& e = entries_[static_cast<size_t>(slot)];
        once = !e.shared;
        return e.record;
    }

private:
    struct Entry
    {
        QStringView name;
        int record;
        bool shared;
    };
    static uint32_t hash(QStringView name)
    {
        uint32_t h = 2166136261u;
        for (const QChar c : name)
            h = (h ^ c.unicode()) * 16777619u;
        return h ^ (h >> 15);
    }
    // The slot of the name, or the empty one where it would go.
    size_t at(QStringView name) const
    {
        const size_t mask = slots_.size() - 1;
        for (size_t i = hash(name) & mask;; i = (i + 1) & mask) {
            const int32_t slot = slots_[i];
            if (slot < 0 || entries_[static_cast<size_t>(slot)].name == name)
                return i;
        }
    }
    void grow()
    {
        std::vector<Entry> entries = std::move(entries_);
        reserve(std::max<size_t>(entries.size() + 1, slots_.size()));
        for (const Entry& e : entries) {
            slots_[at(e.name)] = static_cast<int32_t>(entries_.size());
            entries_.push_back(e);
        }
    }
    std::vector<int32_t> slots_;
    std::vector<Entry> entries_;
};

// The name of record i of the codeplug (before the import) by which its list tells it from the
// others, as its row's cell reads back (one longer than its field cut to it); "" for lists
// without such names.
QString liveNameAsStored(int kind, size_t i);
QString liveName(int kind, size_t i)
{
    if (kind == ListFileKind::Channel || kind == ListFileKind::Contact)
        return Mod_ListPort::LiveNameKey(kind, i);
    return Mod_ListPort::NameKey(kind, liveNameAsStored(kind, i));
}
QString liveNameAsStored(int kind, size_t i)
{
    switch (kind) {
    case ListFileKind::Channel: return ModShowFreFun::RTrimNul(gChannelList[i].Name);
    case ListFileKind::RadioId: return ModShowFreFun::RTrimNul(gRadioIdList[i].Name);
    case ListFileKind::Zone: return ModShowFreFun::RTrimNul(gZoneList[i].ZoneName);
    case ListFileKind::ScanList: return ModShowFreFun::RTrimNul(gScanListTable[i].name);
    case ListFileKind::Contact: return ModShowFreFun::RTrimNul(gContactList[i].Name);
    case ListFileKind::GCallList: return ModShowFreFun::RTrimNul(gGCallList[i].G_Name);
    case ListFileKind::RoamChannel: return ModShowFreFun::RTrimNul(gRoamChannelList[i].WCName);
    case ListFileKind::RoamZone: return ModShowFreFun::RTrimNul(gRoamZoneList[i].Name);
    default: return {};
    }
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

// The staged record whose key a cell of a key column repeats (code: 1 same ID, 2 same name);
// -1 when none does or the column is no key. key: the column's, as keyOf gives it.
int conflictMatch(int kind, int key, const QString& cell, int& code)
{
    code = 0;
    const bool nameKey = key == 2;
    const bool isIdKey = key == 1;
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

// ---- Cells a spreadsheet read as values ----

// A spreadsheet opening a list file reads every cell that looks like a value as one (a number in
// any of its forms and languages, a date, a time, a percentage, an amount, a fraction, a truth),
// and saves it as it shows it: a DTMF code's "1313E4" (its "*" as the file writes it) comes back
// "13130000", a status message "007" "7", "1.50" "1,5" in German, "1/2" "2026/01/02", a call ID
// 15601821 "1.56E+07". Such a cell is a second reading of the record's text (Mod_List_Sheet):
// kept as the codeplug's text until the user says otherwise.

// One such cell: where it stands, the record's text and the cell, and whether its file could
// store the cell as written.
struct NumberCell
{
    long line = 0;  // negative (minus the line): a cell of a row the codeplug does not hold
    QString title, text, cell;
    bool storable = true;
    // A cell naming a record of another list: the record it finds ("contact 4 "0815"") and the one
    // the codeplug's row named ("none" for none); or, of a rendering two records' names share,
    // those two.
    QString found, named;
    QStringList could;
};
// The cells of one file read as the codeplug's texts (the first of them, and how many).
struct NumberCellsOfFile
{
    int kind = -1;
    QString path;
    long count = 0;
    std::vector<NumberCell> first;
};
// Of the current import, per file imported.
std::vector<NumberCellsOfFile> gNumberCells;
Mod_List::NumberCellsPolicy gNumberCellsPolicy = Mod_List::NumberCellsPolicy::Ask;
// The cells holding "?" for the letters of the codeplug's texts (read as those texts), and the
// other changed cells holding "?" (asked about), per file imported; of the latter, those in rows
// the codeplug does not hold.
std::vector<NumberCellsOfFile> gLostCells, gMarkCells;
long gMarkCellsNew = 0;
Mod_List::QuestionMarksPolicy gQuestionMarksPolicy = Mod_List::QuestionMarksPolicy::Ask;
// The files are read again (gReadingAgain), the cells read as values as written
// (gReadingAsWritten), the cells holding "?" as written (gMarksAsWritten).
bool gReadingAgain = false, gReadingAsWritten = false, gMarksAsWritten = false;
// The answers to the questions on the files' encodings, so that a second reading asks none.
QHash<QString, Mod_List_Encoding::Way> gEncodingAnswers;
// Per kind, the report lines on two rows of one name its file added, by their places.
std::array<std::pair<qsizetype, qsizetype>, ListFileKind::Count> gConflictLinesOf{};

// Cells a question or a remark names one by one; the rest are counted.
constexpr long kNamedNumberCells = 20;

QString numberCellText(const QString& path, const NumberCell& c, bool withFile)
{
    QString what = c.line < 0            ? T(98606).arg(ModFunLang::QuotedPart(c.cell))
        : c.could.size() == 2 ? T(98786).arg(ModFunLang::QuotedPart(c.cell), c.could[0], c.could[1])
        : !c.found.isEmpty()  ? T(98784).arg(ModFunLang::QuotedPart(c.cell), c.found, c.named)
                              : T(98151).arg(ModFunLang::QuotedPart(c.cell), c.text);
    if (!c.storable)
        what = T(98152).arg(what);
    const long line = c.line < 0 ? -c.line : c.line;
    const QString place = withFile ? QFileInfo(path).fileName() + QStringLiteral(", ") + T(99925).arg(line)
                                   : T(29165).arg(line);
    return place + QStringLiteral(": ") + T(29179).arg(c.title, what);
}

// ---- Letters a program could not read ----

// A program that opens a file in another character set than it was saved in writes the
// replacement character U+FFFD (in UTF-8 the bytes EF BF BD) for each letter it cannot read: the
// letter is gone, and no reading of the file gives it back.
constexpr char kReplacementBytes[] = "\xEF\xBF\xBD";

// Whether bytes hold EF BF BD: each EF found by memchr, which passes over the rest at once.
bool holdsReplacementBytes(QByteArrayView bytes)
{
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (end - p >= 3 && (p = static_cast<const char*>(std::memchr(p, '\xEF', static_cast<size_t>(end - p - 2))))) {
        if (p[1] == '\xBF' && p[2] == '\xBD')
            return true;
        ++p;
    }
    return false;
}

// Whether a cell as read holds it: itself (read as UTF-8), or its bytes read in the code page
// ("ï¿½" in 1252, "пїЅ" in 1251, "锟" and a character after it in GBK).
bool holdsReplacement(QStringView cell, int codePage)
{
    if (cell.contains(QChar(0xFFFD)))
        return true;
    static thread_local int made = -1;
    static thread_local QString three, first;
    if (made != codePage) {
        made = codePage;
        three = Mod_List_Encoding::codePageReading(QByteArrayView(kReplacementBytes), codePage);
        first = Mod_List_Encoding::codePageReading(QByteArrayView("\xEF\xBF"), codePage);
    }
    if (!Mod_List_Encoding::isDoubleByte(codePage)) {
        const qsizetype at = three.contains(QChar(0xFFFD)) ? -1 : cell.indexOf(three.front());
        return at >= 0 && cell.indexOf(three, at) >= 0;
    }
    // A character of two bytes whose bytes are EF BF, and BD beginning the next: the bytes EF BF
    // BD at a character's start (in "X拷" they follow a character's first byte).
    if (first.size() != 1 || !cell.contains(first.front()))
        return false;
    const QByteArray b = ModShowFreFun::ToCodePageBytes(cell, codePage, nullptr);
    for (qsizetype i = 0; i + 2 < b.size(); i += static_cast<uchar>(b[i]) >= 0x81 ? 2 : 1)
        if (b[i] == '\xEF' && b[i + 1] == '\xBF' && b[i + 2] == '\xBD')
            return true;
    return false;
}

// ---- Encoding ----

// How a file is read is decided by Mod_List_Encoding; here it is read so, and asked about.
namespace Enc = Mod_List_Encoding;

Mod_List::EncodingPolicy gEncodingPolicy = Mod_List::EncodingPolicy::Ask;

// A list file up to this size is read from disk once and held whole.
constexpr qint64 kHeldBytes = qint64(64) << 20;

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
    const qsizetype at = Enc::firstNonUtf8(bytes);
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
// The line a refusal of a file read so adds, so that a cell it quotes is known to be quoted as
// read: in the code page, as UTF-8, or so with some cells the other way.
QString readAsText(const Enc::Decision& d)
{
    const QString cp = codePageText();
    const long inCodePage = d.strayCells + d.codePageCells, asUtf8 = d.utf8Cells;
    QString text;
    const bool namedUtf8 = gEncodingPolicy == Mod_List::EncodingPolicy::Utf8 && inCodePage == 0;
    if (d.marked || (asUtf8 > 0 && inCodePage == 0) || namedUtf8)
        text = T(99814).arg(QStringLiteral("UTF-8"));
    else if (asUtf8 == 0)
        text = T(99814).arg(cp);
    else
        text = inCodePage >= asUtf8 ? T(98315).arg(cp).arg(asUtf8) : T(98316).arg(cp).arg(inCodePage);
    return QLatin1Char('\n') + text;
}

// The encoding named for the files (headless): the answer its question of that name gives.
std::optional<Enc::Way> namedEncoding()
{
    switch (gEncodingPolicy) {
    case Mod_List::EncodingPolicy::CodePage: return Enc::Way::CodePage;
    case Mod_List::EncodingPolicy::Utf8: return Enc::Way::Utf8;
    default: return std::nullopt;
    }
}
// Why a line the code page cannot read refuses the file.
QString codePageRefusal()
{
    return gEncodingPolicy == Mod_List::EncodingPolicy::CodePage ? T(99816).arg(codePageText()) : T(29169);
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
    // Whether the file may hold the replacement character's bytes (a file read in chunks may).
    bool mayHoldReplacement()
    {
        if (!replacementKnown_) {
            replacementKnown_ = true;
            replacement_ = !held_ || holdsReplacementBytes(bytes_);
        }
        return replacement_;
    }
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
    bool replacementKnown_ = false, replacement_ = false;
    QByteArray bytes_;
    std::unique_ptr<platform::files::StreamReader> stream_;
    QByteArray buffer_;
    qint64 offset_ = 0;
    bool end_ = false;
};


// The list whose records' names a column of a kind's file gives: its own, or those of the list
// it refers to; -1 for a column of no names. members: the names of a list's members, between "|".
int namedList(int kind, int column, bool wideGroups, bool& members)
{
    using namespace ListFileKind;
    members = false;
    switch (kind) {
    case Channel:
        switch (column) {
        case 1: return Channel;
        case 9: return Contact;
        case 10: return RadioId;
        case 21: return GCallList;
        default: return -1;
        }
    case RadioId: return column == 2 ? RadioId : -1;
    case Zone: case ScanList:
        if (column == 1)
            return kind;
        members = column == 2;
        return column == 2 || column == (kind == Zone ? 3 : 5) || column == (kind == Zone ? 4 : 6) ? Channel : -1;
    case Contact: return column == 3 ? Contact : -1;
    case GCallList:
        if (column == 1)
            return GCallList;
        if (wideGroups)
            return column >= 2 && column <= 15 ? Contact : -1;
        members = column == 2;
        return column == 2 ? Contact : -1;
    case RoamChannel: return column == 5 ? RoamChannel : -1;
    case RoamZone:
        if (column == 1)
            return RoamZone;
        members = column == 2;
        return column == 2 ? RoamChannel : -1;
    case Tone2Code: return column == 3 ? Tone2Code : -1;
    case Tone5Code: return column == 4 ? Tone5Code : -1;
    case MdcCode: return column == 6 ? MdcCode : -1;
    case OneKey: return column == 4 ? Contact : -1;
    case StatusMsg: return column == 1 ? StatusMsg : -1;
    default: return -1;
    }
}

bool beyondAscii(QStringView text)
{
    // Four units at a time: every name of a list is looked at.
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        uint64_t w;
        std::memcpy(&w, p + i, sizeof w);
        if (w & 0xFF80FF80FF80FF80ull)
            return true;
    }
    for (; i < n; ++i)
        if (p[i] >= 0x80)
            return true;
    return false;
}

// The names beyond ASCII of the records in use of a table (only those can read two ways), as views
// of the names it holds.
template <class Table, class Name, class Used>
void addNames(NameIndex& out, const Table& table, Name name, Used used)
{
    out.reserve(std::size(table));
    int record = 0;
    for (const auto& r : table) {
        ++record;
        // (A field of 7-bit units holds no such name, whatever lies beyond its end.)
        if (!used(r) || !beyondAscii(name(r).view()))
            continue;
        const QStringView n = ModShowFreFun::RTrimNulView(name(r).view());
        if (beyondAscii(n))
            out.add(n, record);
    }
}

// Calls add(table, name, used) with the table of a list whose records other lists or cells name,
// how to get a record's name field and whether it is in use.
template <class Add>
void withNamedList(int list, Add&& add)
{
    using namespace ListFileKind;
    const auto inUse = [](const auto& r) { return r.Valid > 0; };
    switch (list) {
    case Channel: add(gChannelList, [](const auto& r) -> auto& { return r.Name; }, inUse); break;
    case RadioId: add(gRadioIdList, [](const auto& r) -> auto& { return r.Name; }, inUse); break;
    case Zone: add(gZoneList, [](const auto& r) -> auto& { return r.ZoneName; }, inUse); break;
    case ScanList: add(gScanListTable, [](const auto& r) -> auto& { return r.name; }, inUse); break;
    case Contact: add(gContactList, [](const auto& r) -> auto& { return r.Name; }, inUse); break;
    case GCallList: add(gGCallList, [](const auto& r) -> auto& { return r.G_Name; }, inUse); break;
    case RoamChannel: add(gRoamChannelList, [](const auto& r) -> auto& { return r.WCName; }, inUse); break;
    case RoamZone: add(gRoamZoneList, [](const auto& r) -> auto& { return r.Name; }, inUse); break;
    case Tone2Code: add(gTone2.Codes, [](const auto& r) -> auto& { return r.ToneShow; }, inUse); break;
    case Tone5Code: add(gTone5.IdList, [](const auto& r) -> auto& { return r.ToneShow; }, inUse); break;
    case MdcCode: add(gMdc.IdList, [](const auto& r) -> auto& { return r.Name; }, [](const auto& r) { return r.Valid != 0; }); break;
    case StatusMsg: add(gOneTouch.StatusMsgs, [](const auto& r) -> auto& { return r.Content; }, inUse); break;
    default: break;
    }
}

NameIndex namesOfList(int list)
{
    NameIndex out;
    withNamedList(list, [&](const auto& table, auto name, auto used) { addNames(out, table, name, used); });
    return out;
}

// A record of a list by its number and name, as messages name it: "contact 4 "0815""; the first
// record in use of the name, "none" where none carries it.
QString recordByName(int list, QStringView name)
{
    long long words = 0;
    switch (list) {
    case ListFileKind::Channel: words = 99874; break;
    case ListFileKind::Contact: words = 99875; break;
    case ListFileKind::RadioId: words = 99876; break;
    case ListFileKind::GCallList: words = 99877; break;
    case ListFileKind::Zone: words = 99878; break;
    case ListFileKind::ScanList: words = 99879; break;
    case ListFileKind::RoamChannel: words = 99880; break;
    case ListFileKind::RoamZone: words = 99881; break;
    case ListFileKind::Tone2Code: words = 99883; break;
    case ListFileKind::Tone5Code: words = 99884; break;
    case ListFileKind::MdcCode: words = 99885; break;
    case ListFileKind::StatusMsg: words = 99888; break;
    default: break;
    }
    long found = 0;
    withNamedList(list, [&](const auto& table, auto nameOf, auto used) {
        for (size_t i = 0; i < table.size() && found == 0; ++i)
            if (used(table[i]) && ModShowFreFun::RTrimNulView(nameOf(table[i]).view()) == name)
                found = static_cast<long>(i) + 1;
    });
    if (found == 0 || words == 0)
        return T(99769);
    return T(99995).arg(T(words).arg(found), name.toString());
}

// The names of the records in use of a list that a spreadsheet may read as values ("1E5",
// "0042"): those a cell written as a value may name.
std::unique_ptr<Mod_List_Sheet::ValueTexts> valueNamesOf(int list)
{
    auto out = std::make_unique<Mod_List_Sheet::ValueTexts>();
    withNamedList(list, [&](const auto& table, auto name, auto used) {
        for (const auto& r : table)
            if (used(r))
                out->add(ModShowFreFun::RTrimNulView(name(r).view()));
    });
    return out;
}

// What the codeplug holds, as the readings of one file compare their rows with it: worked out by
// the first reading and kept for the next (a file read two ways, or again in the way answered).
// The codeplug does not change while its files are read.
struct LiveLookups
{
    // The first record in use of each name: views of the tables' fields where those hold them as
    // compared, else texts of their own.
    NameIndex firstOfName;
    std::deque<QString> nameTexts;
    bool firstOfNameBuilt = false;
    // What the export writes for records. Contacts' rows are kept only where the file is read
    // more than once (10,000 contacts are told apart at a glance instead, see movedFrom).
    QHash<long, QStringList> exported;
    bool keepContacts = false;
    // The records by the keys the rows are identified by.
    Mod_ListPort::IdentityKeys keys;
};

// What tells a list file's readings apart for certain: titles of the list, what the export
// writes now for the record a row fills (the program's own export comes back as it was written),
// and the names the codeplug holds, or the texts it holds in a column that names nothing (an
// edited export's names swapped or given to other rows, its rows renumbered).
class ListSigns : public Enc::Signs
{
public:
    ListSigns(int kind, bool download) : kind_(kind), download_(download) {}

    bool title(const QString& text) override { return Mod_ListPort::GetHeaderColumn(kind_, text) >= 0; }

    void header(const QString& line, const QStringList& cells) override
    {
        if (download_)
            return;
        Mod_List::MapHeaderCells(kind_, cells);
        map_ = gImportColumnMap;
        wide_ = kind_ == ListFileKind::GCallList && Mod_Data_Version::IsWideImportHeader(line);
        exportPos_ = exportPositions(kind_, wide_);
        for (size_t s = 0; s < map_.size() && numberSlot_ < 0; ++s)
            if (map_[s] == 0 && kind_ != ListFileKind::Aprs)
                numberSlot_ = static_cast<int>(s);
        numbered_ = kind_ == ListFileKind::Aprs
            || (kind_ != ListFileKind::ZoneBars && (numberSlot_ >= 0 || kind_ == ListFileKind::MdcCode));
    }

    int numberCell() const override { return numberSlot_; }

    std::optional<QStringView> exported(QByteArrayView number, long ordinal, int cell) override
    {
        if (!numbered_)
            return std::nullopt;
        if (ordinal != rowOrdinal_) {
            rowOrdinal_ = ordinal;
            rowRecord_ = recordOf(number, ordinal);
            rowHeld_ = nullptr;
            rowHeldMade_ = false;
        }
        if (cell < 0 || static_cast<size_t>(cell) >= map_.size())
            return std::nullopt;
        const int col = map_[static_cast<size_t>(cell)];
        const int at = col >= 0 && col < 64 ? exportPos_[static_cast<size_t>(col)] : -1;
        if (at < 0)
            return std::nullopt;
        // A channel's or contact's name cell is its stored name: the rest of its row is made
        // only where another cell asks (the reader makes it for itself, as for any file).
        if (col == Mod_ListPort::NameColumn(kind_) && col >= 0)
            if (const std::optional<QStringView> name = storedName(rowRecord_); name)
                return name;
        if (!rowHeldMade_) {
            rowHeldMade_ = true;
            rowHeld_ = heldCells(rowRecord_);
        }
        return rowHeld_ && at < rowHeld_->size() ? std::optional<QStringView>((*rowHeld_)[at]) : std::nullopt;
    }

    bool named(int cell, QStringView text) override
    {
        if (download_ || cell < 0 || static_cast<size_t>(cell) >= map_.size())
            return false;
        bool members = false;
        const int column = map_[static_cast<size_t>(cell)];
        const int list = namedList(kind_, column, wide_, members);
        if (list < 0)
            return heldInColumn(column, text);
        // Gathered once per list and file, at the first cell that asks.
        std::optional<NameIndex>& names = names_[static_cast<size_t>(list)];
        if (!names)
            names = namesOfList(list);
        auto holds = [&](QStringView t) {
            bool once = false;
            return names->find(t, once) >= 0;
        };
        if (!members)
            return holds(text);
        // Each member's name that could read two ways.
        bool any = false;
        for (const QStringView piece : text.split(u'|')) {
            const QStringView t = ModShowFreFun::TrimNulView(piece);
            if (!beyondAscii(t))
                continue;
            if (!holds(t))
                return false;
            any = true;
        }
        return any;
    }

    // What the export writes for the records looked up (the reader uses them again).
    QHash<long, QStringList> held;
    // What every reading of the file looks up in the codeplug.
    LiveLookups live;

private:
    // Whether text is what the export writes in the column for a record the codeplug holds in
    // use (the texts beyond ASCII of each column gathered once per file, at the first cell that
    // asks: only they read two ways).
    bool heldInColumn(int column, QStringView text)
    {
        if (column < 0 || column >= 64 || exportPos_[static_cast<size_t>(column)] < 0)
            return false;
        std::optional<QSet<QString>>& texts = columnTexts_[static_cast<size_t>(column)];
        if (!texts) {
            texts.emplace();
            const qsizetype at = exportPos_[static_cast<size_t>(column)];
            const long capacity = kind_ == ListFileKind::Aprs ? 1 : Mod_ListPort::GetListCapacity(kind_);
            for (long rec = 1; rec <= capacity; ++rec) {
                if (kind_ != ListFileKind::Aprs && !Mod_ListPort::LiveRecordInUse(kind_, rec))
                    continue;
                QStringList cells;
                try {
                    cells = Mod_ListExport::DataCells(kind_, rec);
                } catch (const Mod_ListExport::RowError&) {
                    continue;
                }
                const QString t = ModShowFreFun::TrimNul(cells.value(at));
                if (beyondAscii(t))
                    texts->insert(t);
            }
        }
        return texts->contains(text.toString());
    }

    // The record a row fills, as the reader will number it (0: none to compare with).
    long recordOf(QByteArrayView number, long ordinal) const
    {
        if (kind_ == ListFileKind::Aprs)
            return 1;
        if (ordinal <= 0)
            return 0;
        if (numberSlot_ < 0)
            return ordinal;
        // The number as the export writes it, digits alone: its value (a list holds at most
        // 10,000 records), without the general reading of numbers. (A key is found by its name.)
        if (kind_ != ListFileKind::OneKey && !number.isEmpty() && number.size() <= 6 && number.front() != '0'
            && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            long n = 0;
            for (const char c : number)
                n = n * 10 + (c - '0');
            return n <= Mod_ListPort::GetListCapacity(kind_) ? n : 0;
        }
        const QString t = ModShowFreFun::TrimNul(QString::fromLatin1(number));
        if (t.isEmpty())
            return ordinal;
        return std::max(0L, Mod_List_Fun::GetRecordNumber(kind_, t));
    }

    // The name of record rec as the export writes it, for the lists whose rows carry their names
    // as stored (channels and contacts, in use); nullopt for the others.
    std::optional<QStringView> storedName(long rec) const
    {
        if ((kind_ != ListFileKind::Channel && kind_ != ListFileKind::Contact) || !Mod_ListPort::LiveRecordInUse(kind_, rec))
            return std::nullopt;
        return Mod_ListPort::StoredNameView(kind_, static_cast<size_t>(rec - 1));
    }

    // What the export writes for record rec, when the codeplug holds it in use; nullptr else.
    const QStringList* heldCells(long rec)
    {
        if (rec < 1)
            return nullptr;
        auto it = held.constFind(rec);
        if (it == held.cend()) {
            QStringList cells;
            if (kind_ == ListFileKind::Aprs || Mod_ListPort::LiveRecordInUse(kind_, rec)) {
                try {
                    cells = Mod_ListExport::DataCells(kind_, rec);
                } catch (const Mod_ListExport::RowError&) {
                    cells.clear();
                }
            }
            it = held.insert(rec, cells);
        }
        return it->isEmpty() ? nullptr : &*it;
    }

    int kind_;
    bool download_;
    bool wide_ = false;
    std::vector<int> map_, exportPos_;
    // (Views of the names the codeplug holds: it does not change while a file is decided.)
    std::array<std::optional<NameIndex>, ListFileKind::Count> names_;
    std::array<std::optional<QSet<QString>>, 64> columnTexts_;
    int numberSlot_ = -1;
    bool numbered_ = false;
    long rowOrdinal_ = -1, rowRecord_ = 0;
    const QStringList* rowHeld_ = nullptr;
    bool rowHeldMade_ = false;
};

// How a list file is to be read, its bytes fed to the decision once. Throws ImportError for a
// UTF-16 file.
Enc::Decision decide(bool download, FileBytes& file, Enc::Signs& signs)
{
    Enc::Decider decider({ModShowFreFun::TextCodePage(), download, false}, signs);
    if (file.held()) {
        decider.feed(file.bytes(), false, true);
    } else {
        file.rewind();
        QByteArray bytes;
        qint64 offset = 0;
        bool cut = false;
        while (!decider.settled() && file.next(bytes, offset, cut))
            decider.feed(bytes, cut);
    }
    Enc::Decision d = decider.finish();
    if (d.utf16)
        throw ImportError(T(29167));
    // A refusal names the encoding the caller named, whatever the bytes.
    if (gEncodingPolicy == Mod_List::EncodingPolicy::Utf8)
        d.high = true;
    return d;
}

// Where a cell stands (its line, or a download's record, and its column), then what.
QString cellPlace(const Enc::Shown& s, const QString& what)
{
    const QString where = (s.record > 0 ? T(98313).arg(s.record) : T(29165).arg(s.line)) + QStringLiteral(": ");
    if (s.cell < 0)
        return where + what;
    const QString title = ModShowFreFun::TrimNul(s.title);
    return where + (title.isEmpty() ? T(29196).arg(s.cell + 1).arg(what) : T(29179).arg(title, what));
}
// A cell asked about, both ways.
QString bothWays(const Enc::Shown& s)
{
    return cellPlace(s, T(99810).arg(ModFunLang::QuotedPart(s.codePage), codePageText(), ModFunLang::QuotedPart(s.utf8)));
}
// A cell read one way whatever the answer, with its other reading.
QString oneWay(const Enc::Shown& s)
{
    const QString cp = codePageName(ModShowFreFun::TextCodePage());
    return cellPlace(s, T(s.way == Enc::Way::Utf8 ? 98311 : 98310).arg(ModFunLang::QuotedPart(s.codePage), cp, ModFunLang::QuotedPart(s.utf8)));
}

// The file as it is: in the code page or UTF-8, with how many cells the other way.
QString fileText(const QString& name, const Enc::Decision& d)
{
    const QString cp = codePageName(ModShowFreFun::TextCodePage());
    const long inCodePage = d.strayCells + d.codePageCells, asUtf8 = d.utf8Cells;
    if (inCodePage == 0 && asUtf8 == 0)
        return T(98317).arg(name);
    if (inCodePage >= asUtf8)
        return asUtf8 == 0 ? T(98303).arg(name, cp) : T(98304).arg(name, cp).arg(asUtf8);
    return inCodePage == 0 ? T(98305).arg(name) : T(98306).arg(name, cp).arg(inCodePage);
}

// The question's text: the file as it is, the cells asked about both ways, then those read one
// way whatever the answer (titles of the list in one reading, cells whose other reading is no
// text for them); of each the first, then how many more.
QString twoReadingsText(const QString& path, const Enc::Decision& d)
{
    QString text = fileText(QFileInfo(path).fileName(), d) + QLatin1Char(' ')
        + T(98307).arg(d.asked).arg(codePageName(ModShowFreFun::TextCodePage())) + QLatin1Char('\n');
    QStringList settled;
    for (const Enc::Shown& s : d.cells) {
        if (s.way == Enc::Way::Ask)
            text += QLatin1Char('\n') + bothWays(s);
        else
            settled << oneWay(s);
    }
    if (d.unlistedAsked > 0)
        text += QLatin1Char('\n') + T(98318).arg(d.unlistedAsked);
    if (!settled.isEmpty()) {
        text += QStringLiteral("\n\n") + T(98308) + QLatin1Char('\n') + settled.join(QLatin1Char('\n'));
        if (d.unlisted > 0)
            text += QLatin1Char('\n') + T(98309).arg(d.unlisted);
    }
    return text;
}

// The refusal headless of a file the window would ask about: its cells asked about (the first
// 20, then how many more).
ImportError undecided(const Enc::Decision& d)
{
    QStringList lines;
    for (const Enc::Shown& s : d.cells)
        if (s.way == Enc::Way::Ask && lines.size() < 20)
            lines << bothWays(s);
    if (d.asked > 20)
        lines << T(98318).arg(d.asked - 20);
    return ImportError(lines.join(QLatin1Char('\n')) + QLatin1Char('\n') + T(98314).arg(d.asked));
}

// What the import would refuse under an answer, known before it is given: by answer (the code
// page, UTF-8), why the file would be refused so ("" where it would not, or is not known).
using Refusals = std::array<QString, 2>;
QString refusalsText(const Refusals& refused)
{
    QString text;
    if (!refused[0].isEmpty())
        text += QStringLiteral("\n\n") + T(98165).arg(codePageName(ModShowFreFun::TextCodePage())) + QLatin1Char('\n') + refused[0];
    if (!refused[1].isEmpty())
        text += QStringLiteral("\n\n") + T(98164) + QLatin1Char('\n') + refused[1];
    return text;
}

// The question on the cells whose encoding their text does not tell: read them in the code page,
// as UTF-8 (each where the header it gives can be read and the reading can be stored), or import
// nothing (the default, also Enter and Escape); notOffered: why a reading is not offered. nullopt:
// import nothing.
std::optional<Enc::Way> askEncoding(const QString& path, const Enc::Decision& d, bool offerCodePage, bool offerUtf8,
                                    const QString& notOffered = {})
{
    const QString cp = codePageName(ModShowFreFun::TextCodePage());
    QStringList buttons;
    QList<Enc::Way> ways;
    if (offerCodePage) {
        buttons << T(99911).arg(cp);
        ways << Enc::Way::CodePage;
    }
    if (offerUtf8) {
        buttons << T(98200).arg(QStringLiteral("UTF-8"));
        ways << Enc::Way::Utf8;
    }
    buttons << T(99912);
    const int nothing = static_cast<int>(buttons.size()) - 1;
    const QString text = twoReadingsText(path, d) + QStringLiteral("\n\n") + (notOffered.isEmpty() ? QString() : notOffered + QStringLiteral("\n\n"))
        + T(99910);
    const int chosen = platform::choiceBox(text, buttons, nothing, platform::Icon::Question);
    if (chosen < 0 || chosen >= nothing)
        return std::nullopt;
    return ways[chosen];
}

// Decoded text of a file's bytes in chunks that end at a comma or a line end.
class TextStream
{
public:
    // decision: how the file's cells are read (answered); codePageRefusal: why a cell the code
    // page cannot read refuses the file.
    TextStream(FileBytes& file, const Mod_List_Encoding::Decision& decision, QString codePageRefusal)
        : file_(file), pos_(decision.start), d_(decision), codePageRefusal_(std::move(codePageRefusal))
    {
        const qsizetype start = decision.start;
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
        qint64 chunkOffset = 0;  // in the file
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
            chunkOffset = pos_;
            pos_ = end;
        } else {
            qint64 offset = 0;
            bool cut = false;
            if (!rest_.isEmpty())
                streamed = std::exchange(rest_, {});
            else if (!file_.next(streamed, offset, cut))
                return false;
            chunkOffset = offset;
            const char last = streamed.back();
            if (last != ',' && last != '\n' && last != '\r' && streamed.size() >= kChunk)
                throw ImportError(T(29165).arg(line_) + QStringLiteral(": ") + T(29170));
            chunk = streamed;
        }
        // A chunk ends at a comma or line end, never inside a character.
        if (d_.marked) {
            if (const qsizetype bad = Enc::firstNonUtf8(chunk); bad >= 0)
                throw ImportError(T(29165).arg(lineAt(chunk, bad)) + QStringLiteral(": ") + T(99802));
            out = QString::fromUtf8(chunk);
        } else {
            // Each cell in its way; one the code page reads that it does not read refuses the file.
            bool unreadable = false;
            out = Enc::readCells(chunk, chunkOffset, d_, ModShowFreFun::TextCodePage(), &unreadable);
            if (const qsizetype bad = unreadable ? out.indexOf(QChar(0xFFFD)) : -1; bad >= 0)
                throw ImportError(T(29165).arg(line_ + firstLine() + lineEnds(QStringView(out).first(bad)))
                                  + QStringLiteral(": ") + codePageRefusal_);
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
    const Mod_List_Encoding::Decision& d_;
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

bool isOldRoamTitleRow(const QStringList& cells);

// Texts of a file's rows named one by one, the first ones; the rest counted.
constexpr int kMaxNamedRows = 20;

// A row's place in its file: its record number there (a download's records may share a line)
// and its line.
struct RowPlace
{
    long recordInFile = 0, line = 0;
};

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
    // Past the first kMaxCellErrors, a text its field cannot keep is counted without its reason
    // (its entry in cellErrors empty), and what names it kept here, should an error before it be
    // taken back; cell -1 for an error named as met.
    struct CountedCell
    {
        long line = 0;
        int cell = -1;
        long rec = 0;
        int column = -1;
        QString text;
    };
    std::vector<CountedCell> cellErrorCells;
    // A download's record left out for a text counted so, past the first one left out.
    bool rowLeftOut = false;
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
    // ... and ends in a separator: the cell after it is none the line holds.
    bool cutAfterSeparator = false;
    // The header's titles the list does not know, each with its column: their cells are not read.
    QStringList unknownTitles;
    // Rows given new names as their names were taken by earlier rows, and how many.
    QStringList renamed;
    long renamedCount = 0;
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
    QString lastWritten;      // the name as written of the last row whose cells the reader changed
    // What the rows raise (two rows of one name, two of one ID), in the order met: the reading
    // goes on as if it were not there and asks once the file has shown what no answer mends
    // (askQuestions), from what it kept. The later row's name stays as its file gives it until
    // the answer says otherwise.
    struct Question
    {
        bool sameId = false;
        int earlier = -1, later = -1;  // the rows' staged indexes (two of one name)
        QString name;                  // as stored
        QString written;               // the later row's name cell as its file gives it
        RowPlace first, second;
        QString message;               // two of one ID: what the message says
        qsizetype lines = 0;           // the report's lines of this reading once it was met
    };
    std::vector<Question> questions;
    bool idQuestion = false;  // one on two rows of one ID is among them (the first stops the import)
    // The report's lines when the reading began, and how many it added.
    qsizetype linesBefore = 0, linesRead = 0;
    qsizetype linesNow() const { return gConflictLines.size() - linesBefore; }
    void askAboutName(int earlier, int later, QString name, const QString& written, RowPlace first, RowPlace second)
    {
        questions.push_back({false, earlier, later, std::move(name), written, first, second, {}, linesNow()});
    }
    void askAboutId(int32_t id, int type)
    {
        if (gIdConflictShown || idQuestion)
            return;
        idQuestion = true;
        questions.push_back({true, -1, -1, {}, {}, {}, {},
                             Mod_List_Conflict::GetConflictMessage(1) + QLatin1Char('\n') + sameIdText(id, type)
                                 + QLatin1Char('\n') + path,
                             linesNow()});
    }
    // Rows stored, and of them those the progress has shown already (a file read again moves it
    // on only past them); nullptr: every row moves it.
    long rowsStepped = 0;
    long* rowsShown = nullptr;
    // Read only to be known refused or not, and why (a reading the question may not offer): what
    // its rows would raise or note, were it taken, is left to the reading taken.
    bool verdictOnly = false;
    // Past its first cell that cannot be stored, a file is refused unless every such error is
    // taken back (rows read again as the records they carry): leanOnError leaves from then on what
    // only a file imported needs, and leftForImport tells that the file is to be read again whole
    // should it be imported after all.
    bool leanOnError = false;
    bool leftForImport = false;
    bool lean()
    {
        if (verdictOnly)
            return true;
        if (!leanOnError || cellErrorCount == 0)
            return false;
        leftForImport = true;
        return true;
    }
    // Texts stored shorter than the rows give them (cut to what the radio keeps): the first ones
    // with their record numbers and columns, and how many there are, of each record and in all (a
    // download's ten thousand cut remarks are counted, not held); those of the row being parsed
    // until it is kept.
    struct CutNote
    {
        long rec;
        int column;
        Mod_ListPort::CutText cut;
    };
    std::vector<CutNote> cutNotes;
    long cutCount = 0;
    QHash<long, int> cutsOfRecord;     // records with texts cut: how many
    QHash<long, QString> namesCut;     // records whose name was cut: the name as the file gives it
    std::vector<std::pair<int, Mod_ListPort::CutText>> rowCuts;
    void keepRowCuts(long rec)
    {
        for (auto& [column, c] : rowCuts) {
            if (column == Mod_ListPort::NameColumn(kind))
                namesCut.insert(rec, c.text);
            if (cutNotes.size() < static_cast<size_t>(kMaxNamedRows))
                cutNotes.push_back({rec, column, std::move(c)});
            ++cutCount;
            ++cutsOfRecord[rec];
        }
        rowCuts.clear();
    }
    // The texts cut of a record read again, or its name alone (given a name of its own).
    void dropCuts(long rec, bool nameOnly = false)
    {
        const auto it = cutsOfRecord.find(rec);
        if (it == cutsOfRecord.end() || (nameOnly && !namesCut.contains(rec)))
            return;
        const int nameColumn = Mod_ListPort::NameColumn(kind);
        std::erase_if(cutNotes, [&](const CutNote& n) { return n.rec == rec && (!nameOnly || n.column == nameColumn); });
        const int dropped = nameOnly ? 1 : *it;
        cutCount -= dropped;
        namesCut.remove(rec);
        if ((*it -= dropped) <= 0)
            cutsOfRecord.erase(it);
    }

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
    // One cell, after the rows kept before.
    void appendCell(QStringView cell)
    {
        const qsizetype at = rowTexts.size();
        if (rowTexts.capacity() < at + 3 * cell.size())
            rowTexts.reserve(std::max(2 * rowTexts.capacity(), at + 3 * cell.size()));
        rowTexts.resize(at + 3 * cell.size());
        char* const begin = rowTexts.data();
        rowTexts.resize(Mod_ListPort::FileRow::PutUnits(cell, begin + at) - begin);
    }
    // Two rows of a name the codeplug held on several records (as a radio may hold two channels
    // of one name): they may be those records, moved or not, which is known once every row is
    // read. The staged indexes of the earlier and the later row, the name, and both rows' places.
    struct TwoRowsOfOneName
    {
        int earlier = -1, later = -1;
        QString name;
        RowPlace first, second;
        QString written;  // the later row's name as its file gives it
    };
    std::vector<TwoRowsOfOneName> namesToSettle;
    // The first record in use before the import (0-based) of each name (built at the first need).
    // The cells of a row holding its name and its quick column (-2: not looked for yet).
    int cellOfName = -2, cellOfQuick = -2;
    // The one cell of a row that holds its name (-1 none or several, -2 not looked for yet).
    int onlyNameCell = -2;
    int oneNameCell()
    {
        if (onlyNameCell < -1) {
            onlyNameCell = -1;
            const int nameColumn = Mod_ListPort::NameColumn(kind);
            for (size_t c = 0; c < gImportColumnMap.size() && nameColumn >= 0; ++c)
                if (gImportColumnMap[c] == nameColumn) {
                    if (onlyNameCell >= 0) {
                        onlyNameCell = -1;
                        break;
                    }
                    onlyNameCell = static_cast<int>(c);
                }
        }
        return onlyNameCell;
    }
    // The codeplug's records as this file's readings look them up (the reader's own where it
    // reads alone).
    LiveLookups ownLive;
    LiveLookups* live = &ownLive;
    int recordOfName(QStringView name, bool& once)
    {
        LiveLookups& l = *live;
        if (!l.firstOfNameBuilt) {
            l.firstOfNameBuilt = true;
            const long capacity = Mod_ListPort::GetListCapacity(kind);
            l.firstOfName.reserve(static_cast<size_t>(std::max(0L, capacity)));
            for (long n = 1; n <= capacity; ++n)
                if (Mod_ListPort::LiveRecordInUse(kind, n)) {
                    const int i = static_cast<int>(n - 1);
                    std::optional<QStringView> key = Mod_ListPort::LiveNameView(kind, static_cast<size_t>(i));
                    if (!key) {
                        l.nameTexts.push_back(liveName(kind, static_cast<size_t>(i)));
                        key = l.nameTexts.back();
                    }
                    l.firstOfName.add(*key, i);
                }
        }
        return l.firstOfName.find(name, once);
    }
    // Whether record i's stored name is name as cells find it (the name cut to its field where it
    // lies beyond it).
    bool ownName(long i, QStringView name) const
    {
        if (const std::optional<QStringView> own = Mod_ListPort::LiveNameView(kind, static_cast<size_t>(i)))
            return *own == name;
        return name == liveName(kind, static_cast<size_t>(i));
    }
    // A row of a numbered file that names another record than the one of its number may be that
    // record moved there. Where a cell tells records apart at a glance (a contact's call ID, a
    // channel's receive frequency) and says it is that record and not the one of its number, the
    // record is returned, to be compared with the row as it is read (notCarried receives a record
    // of the row's name that the cell says it is not). In a list without such a cell the record
    // of its name is returned where the row does not carry the one of its number (held, -1 for
    // kinds with such a cell: not compared).
    int movedFrom(const QStringList& cells, long rec, int& notCarried, const QStringList& held, int8_t& carriesOwn,
                  bool& once)
    {
        notCarried = -1;
        carriesOwn = -1;
        once = false;
        const int quick = Mod_ListPort::QuickColumn(kind);
        const int nameColumn = Mod_ListPort::NameColumn(kind);
        if (nameColumn < 0 || !gImport().Numbered[static_cast<size_t>(kind)] || !Mod_ListPort::LiveRecordInUse(kind, rec))
            return -1;
        // The cells of the name and the quick column (the first of each title).
        if (cellOfName < -1) {
            cellOfName = cellOfQuick = -1;
            for (qsizetype c = static_cast<qsizetype>(gImportColumnMap.size()) - 1; c >= 0; --c) {
                const int col = gImportColumnMap[static_cast<size_t>(c)];
                if (col == nameColumn)
                    cellOfName = static_cast<int>(c);
                else if (col == quick && quick >= 0)
                    cellOfQuick = static_cast<int>(c);
            }
        }
        if (cellOfName < 0 || cellOfName >= cells.size() || (quick >= 0 && (cellOfQuick < 0 || cellOfQuick >= cells.size())))
            return -1;
        const QStringView nameCell = ModShowFreFun::TrimNulView(cells[cellOfName]);
        // The name of its number's record as stored first (a long one as it reads back else).
        const std::optional<QStringView> stored = Mod_ListPort::StoredNameView(kind, static_cast<size_t>(rec - 1));
        if (stored && *stored == nameCell)
            return -1;
        // The cell as stored: itself where it fits its field (a text of its own only else).
        QString nameText;
        QStringView name = nameCell;
        if (!Mod_ListPort::StoredAsIs(kind, nameCell)) {
            // (The cell itself where it is trimmed already: no copy of it.)
            const QString& cell = cells[cellOfName];
            nameText = Mod_ListPort::StoredName(kind, nameCell.size() == cell.size() ? cell : nameCell.toString());
            name = nameText;
        }
        // A stored name is found by itself or by a beginning of it, blanks around it dropped: one
        // that begins otherwise is not the cell's, whatever its field keeps of it.
        if ((!stored || stored->startsWith(name) || ModShowFreFun::TrimNulView(*stored).startsWith(name))
            && (stored ? ownName(rec - 1, name) : name == liveName(kind, static_cast<size_t>(rec - 1))))
            return -1;
        const int o = recordOfName(name, once);
        if (o < 0 || o == rec - 1)
            return -1;
        if (quick < 0) {
            // Its other cells against both records (their rows made once per file): the record of
            // its name before the one of its number, as the identity tells them.
            if (!held.isEmpty())
                carriesOwn = Mod_ListPort::CarriesExported(kind, cells, held, gImportColumnMap, exportPos, static_cast<int>(rec - 1));
            // Cells that fit the record of its number too are that record renamed.
            if (carriesOwn > 0)
                return -1;
            if (Mod_ListPort::CarriesExported(kind, cells, exportOf(o + 1), gImportColumnMap, exportPos, o))
                return o;
            notCarried = o;
            return -1;
        }
        const QStringView quickCell = ModShowFreFun::TrimNulView(cells[cellOfQuick]);
        if (!Mod_ListPort::QuickMayBe(kind, o, quickCell)) {
            notCarried = o;
            return -1;
        }
        return !Mod_ListPort::QuickMayBe(kind, static_cast<int>(rec - 1), quickCell) ? o : -1;
    }
    QString where() const { return T(29165).arg(lineNo) + QStringLiteral(": "); }
    void cellError(const QString& why)
    {
        ++cellErrorCount;
        cellErrors << where() + why;
        cellErrorRows.push_back(currentRow);
        cellErrorCells.emplace_back();
    }
    void countCellError(CountedCell counted)
    {
        ++cellErrorCount;
        cellErrors << QString();
        cellErrorRows.push_back(currentRow);
        cellErrorCells.push_back(std::move(counted));
    }
    // The errors of a kept row's first reading, taken back.
    void retractCellErrors(long row)
    {
        for (size_t i = cellErrorRows.size(); i-- > 0;)
            if (cellErrorRows[i] == row) {
                cellErrorRows.erase(cellErrorRows.begin() + static_cast<std::ptrdiff_t>(i));
                cellErrorCells.erase(cellErrorCells.begin() + static_cast<std::ptrdiff_t>(i));
                cellErrors.removeAt(static_cast<qsizetype>(i));
                --cellErrorCount;
            }
    }
    // Error i as the refusal names it (one counted gets its reason now).
    QString cellErrorAt(qsizetype i) const
    {
        const CountedCell& k = cellErrorCells[static_cast<size_t>(i)];
        if (k.cell < 0)
            return cellErrors[i];
        return T(29165).arg(k.line) + QStringLiteral(": ")
            + T(29179).arg(ModShowFreFun::TrimNul(titles.value(k.cell)),
                           Mod_ListPort::CellRefusal(kind, k.rec, k.column, k.text).value_or(QString()));
    }
    QString cellErrorText() const
    {
        QStringList named;
        for (qsizetype i = 0; i < cellErrors.size() && i < kMaxCellErrors; ++i)
            named << cellErrorAt(i);
        QString text = named.join(QLatin1Char('\n'));
        if (cellErrorCount > kMaxCellErrors)
            text += QLatin1Char('\n') + counted(cellErrorCount - kMaxCellErrors, 98161, 99803);
        if (lettersLost > 0)
            text += QLatin1Char('\n') + T(98601);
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
        // A title the list does not know leaves its column unread: the end message names it. The
        // old roaming-channel titles are read by position, and those beyond its cells carry none.
        unknownTitles.clear();
        if (kind != ListFileKind::RoamChannel || !isOldRoamTitleRow(cells))
            for (qsizetype c = 0; c < cells.size() && c < static_cast<qsizetype>(gImportColumnMap.size()); ++c)
                if (const QString t = ModShowFreFun::TrimNul(cells[c]);
                    !t.isEmpty() && gImportColumnMap[static_cast<size_t>(c)] < 0)
                    unknownTitles << T(98401).arg(c + 1).arg(quotedTitle(ModFunLang::QuotedPart(t)));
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
        s.ParsedColumns[k].assign(KeepsParsedColumns(kind) ? static_cast<size_t>(std::max(0L, Mod_ListPort::GetListCapacity(kind))) : 0, 0);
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
                return numeric ? T(29179).arg(title, Mod_ListPort::NotANumber(value)) : T(99546);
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

    // A CSV data line; control: the line holds a control character. empty receives whether its
    // cells are all empty: such a row holds no record and takes no place in the file.
    bool dataLine(const QString& line, const QStringList& cells, bool over, bool control, bool& empty)
    {
        empty = false;
        if (over)
            refuse(T(29172).arg(ModFunLang::QuotedPart(line)));
        // Such a row is not stored: its text is not what the file means to say.
        if (control) {
            ++records;
            for (const QString& why : controlsOfLine(line))
                cellError(why);
            return true;
        }
        empty = std::all_of(cells.cbegin(), cells.cend(), [](const QString& c) { return c.isEmpty(); });
        // A spreadsheet may leave rows of empty cells anywhere (inserted, cleared, after a full
        // list): they hold no record and count against nothing.
        if (empty)
            return true;
        if (rowCounter > Mod_ListPort::GetListCapacity(kind))
            refuse(T(29171).arg(Mod_ListPort::GetListCapacity(kind)));
        ++records;
        // A last line without its break that ends in a separator holds the cells before it: cut
        // there when its header needs more (a zone row ends in one by format, and is whole).
        const qsizetype held = cells.size() - (cutAfterSeparator ? 1 : 0);
        if (held < lastMapped + 1)
            refuse(cutAfterSeparator ? T(99917) : T(cutEnd ? 99918 : 29173).arg(held).arg(lastMapped + 1));
        for (qsizetype c = headerCells; c < cells.size(); ++c)
            if (!cells[c].isEmpty())
                refuse(T(29174).arg(headerCells));
        long rec = 0;
        // (A line without "?" holds no cell of one: its cells are not looked at for it.)
        rowMarks = line.contains(u'?');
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
                                           T(29161).arg(ModFunLang::QuotedPart(t), QStringLiteral("1"),
                                                        QString::number(Mod_ListPort::GetListCapacity(kind))));
                    return n < 1 ? -1 : n;
                }
        return rowCounter;
    }

    // Where a row stands: its line, or in a download, whose records may share a line, its
    // number in the file. Its text is made only where a question or the end message shows it.
    QString placeText(RowPlace p) const { return download ? T(99926).arg(p.recordInFile) : T(99925).arg(p.line); }
    RowPlace placeOf(int staged) const
    {
        return {recordsInFile.value(staged + 1, 0), recordLines.value(staged + 1, 0)};
    }
    RowPlace placeHere() const { return {records, lineNo}; }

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

    // Whether the codeplug held a name (as stored) on two records in use or more.
    bool heldOnSeveral(QStringView name)
    {
        bool once = false;
        return recordOfName(name, once) >= 0 && !once;
    }

    // The questions the rows raised, in their order, once nothing refuses the file: false where
    // the import stops (two rows of one ID, or No). Yes to both on two rows of one name gives the
    // later rows names of their own (this and the later files of the import), among all the names
    // the file's rows carry; a row no name fits refuses the file (ImportError).
    bool askQuestions()
    {
        const int column = Mod_ListPort::NameColumn(kind);
        // Stopped at a question: the report keeps the lines of the rows before it and its own.
        auto stop = [this](const Question& q) {
            for (qsizetype n = linesRead - q.lines; n > 0 && !gConflictLines.isEmpty(); --n)
                gConflictLines.removeLast();
            questions.clear();
            return false;
        };
        QStringList unnamed;
        long unnamedCount = 0;
        for (const Question& q : questions) {
            if (q.sameId) {
                if (gIdConflictShown)
                    continue;
                platform::msgBox(q.message);
                gIdConflictShown = 1;
                return stop(q);
            }
            QString newName;
            if (!gNameConflictAsked) {
                // Both questions name the rows; Yes to either changes what the file says.
                gNameConflictAsked = 1;
                // Names the radio keeps as one are told with what the file gives ("Yard North").
                const auto typed = [&](RowPlace place, const QString& given) {
                    const QString t = ModShowFreFun::TrimNul(given);
                    return t.isEmpty() || t == q.name ? placeText(place)
                                                      : T(98421).arg(placeText(place), ModFunLang::QuotedPart(t));
                };
                const QString first = typed(q.first, namesCut.value(q.earlier + 1)), later = typed(q.second, q.written);
                if (platform::msgBox(T(99924).arg(ModFunLang::QuotedPath(path), q.name, first, later), {},
                                     platform::Buttons::YesNoDefaultNo, platform::Icon::Question)
                    != platform::Answer::Yes)
                    return stop(q);
                newName = Mod_List_Conflict::MakeUniqueName(kind, q.name);
                if (newName.isEmpty())
                    throw ImportError(T(98431).arg(placeText(q.second)));
                gNameConflictChoice = platform::msgBox(T(98404).arg(ModFunLang::QuotedPath(path), q.name, first, later, newName),
                                                       {}, platform::Buttons::YesNoDefaultNo, platform::Icon::Question)
                        == platform::Answer::Yes
                    ? 1
                    : 2;
            } else if (gNameConflictChoice == 1) {
                newName = Mod_List_Conflict::MakeUniqueName(kind, q.name);
                if (newName.isEmpty()) {
                    if (unnamedCount < kMaxNamedRows)
                        unnamed << placeText(q.second);
                    ++unnamedCount;
                }
            }
            if (gNameConflictChoice != 1 || newName.isEmpty())
                continue;
            dropCuts(q.later + 1, true);
            noteRenamed(q.second, q.written, newName);
            Mod_ListPort::ParseImportField(kind, q.later + 1, column, newName);
            noteName(newName, q.later);
        }
        questions.clear();
        if (unnamedCount > 0) {
            QString rows = unnamed.join(QStringLiteral(", "));
            if (unnamedCount > kMaxNamedRows)
                rows += QStringLiteral(", ") + T(98405).arg(unnamedCount - kMaxNamedRows);
            throw ImportError(T(98431).arg(rows));
        }
        return true;
    }

    // Once every row is known as a record: two rows of a name the codeplug held on several
    // records are asked about as any two rows of one name are, unless they are two of those
    // records (moved or not), which the codeplug held so already. false: the import stops.
    bool settleNames()
    {
        ImportStaging& s = gImport();
        const std::vector<int>& was = s.RecordWas[static_cast<size_t>(kind)];
        const auto heldAs = [&](int staged, const QString& name) {
            const int o = staged >= 0 && staged < static_cast<int>(was.size()) ? was[static_cast<size_t>(staged)] : -1;
            return o >= 0 && liveName(kind, static_cast<size_t>(o)) == name ? o : -1;
        };
        const int column = Mod_ListPort::NameColumn(kind);
        for (const TwoRowsOfOneName& d : namesToSettle) {
            const int a = heldAs(d.earlier, d.name), b = heldAs(d.later, d.name);
            if (a >= 0 && b >= 0 && a != b)
                continue;
            Mod_List_Conflict::CheckRowConflict(kind, d.later + 1, column, d.name);
            askAboutName(d.earlier, d.later, d.name, d.written, d.first, d.second);
        }
        namesToSettle.clear();
        return true;
    }

    // The cells the export writes for the record the codeplug holds in use at the row's number,
    // when the file's rows carry their numbers (APRS: its one record); none otherwise.
    QStringList heldCells(long rec)
    {
        const bool numbered = gImport().Numbered[static_cast<size_t>(kind)];
        if (kind != ListFileKind::Aprs && !(numbered && Mod_ListPort::LiveRecordInUse(kind, rec)))
            return {};
        const long at = kind == ListFileKind::Aprs ? 1 : rec;
        if (heldKnown)
            if (const auto it = heldKnown->constFind(at); it != heldKnown->cend())
                return *it;
        return exportOf(at);
    }
    // What the export writes for record n (1-based; none for a record not in use). Where rows
    // are compared with records other than those of their numbers (rows renumbered, names
    // swapped), a record's row is made once per file (LiveLookups).
    QStringList exportOf(long n)
    {
        QHash<long, QStringList>& exported = live->exported;
        const bool keep = kind != ListFileKind::Contact || live->keepContacts;
        if (keep)
            if (const auto it = exported.constFind(n); it != exported.cend())
                return *it;
        QStringList cells;
        try {
            cells = Mod_ListExport::DataCells(kind, n);
        } catch (const Mod_ListExport::RowError&) {
        }
        if (keep)
            exported.insert(n, cells);
        return cells;
    }
    // Whether the export writes the list's name column.
    bool nameWritten() const
    {
        const int nameColumn = Mod_ListPort::NameColumn(kind);
        return nameColumn >= 0 && static_cast<size_t>(nameColumn) < exportPos.size()
            && exportPos[static_cast<size_t>(nameColumn)] >= 0;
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
    // (those of columns the list does not know aside, which nothing reads): Whole; every cell but
    // those of the name (a row renamed, and nothing else): ButName.
    enum class AsHeld { No, ButName, Whole };
    AsHeld rowAsExported(const QStringList& cells, const QStringList& held) const
    {
        if (held.isEmpty())
            return AsHeld::No;
        const int nameColumn = Mod_ListPort::NameColumn(kind);
        bool name = false;
        for (qsizetype c = 0; c < cells.size() && c < static_cast<qsizetype>(gImportColumnMap.size()); ++c) {
            const int col = gImportColumnMap[static_cast<size_t>(c)];
            if (col < 0)
                continue;
            const int at = static_cast<size_t>(col) < exportPos.size() ? exportPos[static_cast<size_t>(col)] : -1;
            if (at < 0 ? !cells[c].isEmpty() : at >= held.size() || cells[c] != held[at]) {
                if (col == nameColumn)
                    name = true;
                else if (at < 0 || at >= held.size() || !Mod_ListPort::SameCellValue(kind, baseRecord + 1, col, cells[c], held[at]))
                    return AsHeld::No;
            }
        }
        return name ? AsHeld::ButName : AsHeld::Whole;
    }
    // Whether the row being stored may hold "?" (a line's, or a download's as its bytes tell).
    bool rowMarks = true;
    // Whether the file's bytes may hold the replacement character, and the cells refused for it.
    bool replacementBytes = false;
    long lettersLost = 0;
    // Per list, the names beyond ASCII of its records in use, made at the first cell that asks.
    std::array<std::optional<NameIndex>, ListFileKind::Count> heldNames;
    bool nameHeld(int list, QStringView name)
    {
        std::optional<NameIndex>& names = heldNames[static_cast<size_t>(list)];
        if (!names)
            names = namesOfList(list);
        bool once = false;
        return names->find(name, once) >= 0;
    }
    // Whether a cell is text the codeplug holds there: what the export writes for the row's record
    // (held), or a name of the list its column names (each member of a members cell that holds
    // the character).
    bool codeplugsOwn(int col, QStringView cell, const QStringList& held, int codePage)
    {
        const int at = col < 64 ? exportPos[static_cast<size_t>(col)] : -1;
        if (at >= 0 && at < held.size() && ModShowFreFun::TrimNulView(held.at(at)) == cell)
            return true;
        bool members = false;
        const int list = namedList(kind, col, gImport().GroupListWideHeader, members);
        if (list < 0)
            return false;
        if (!members)
            return nameHeld(list, cell);
        for (const QStringView piece : cell.split(u'|')) {
            const QStringView t = ModShowFreFun::TrimNulView(piece);
            if (holdsReplacement(t, codePage) && !nameHeld(list, t))
                return false;
        }
        return true;
    }
    // The cells of a row holding the replacement character where the codeplug's text held none:
    // letters a program could not read, lost. Each refuses the file (before any question), and is
    // read as the codeplug's text meanwhile, so that nothing else is said of it.
    void refuseLostLetters(QStringList& cells, QStringList& written, long rec)
    {
        const int codePage = ModShowFreFun::TextCodePage();
        std::optional<QStringList> held;
        for (qsizetype c = 0; c < cells.size() && c < static_cast<qsizetype>(gImportColumnMap.size()); ++c) {
            const int col = gImportColumnMap[static_cast<size_t>(c)];
            if (col < 0 || cells.at(c).isEmpty() || !holdsReplacement(cells.at(c), codePage))
                continue;
            if (!held)
                held = heldCells(rec);
            const QStringView cell = ModShowFreFun::TrimNulView(cells.at(c));
            if (codeplugsOwn(col, cell, *held, codePage))
                continue;
            ++lettersLost;
            // As read: itself, or its bytes in the code page (two of them in a code page of
            // double-byte characters, "锟斤拷", whose one is no whole text).
            QString shown = QString(QChar(0xFFFD));
            if (!cell.contains(QChar(0xFFFD)))
                shown = Mod_List_Encoding::codePageReading(Mod_List_Encoding::isDoubleByte(codePage) ? QByteArrayView("\xEF\xBF\xBD\xEF\xBF\xBD")
                                                                                                      : QByteArrayView(kReplacementBytes),
                                                           codePage);
            cellError(inCell(static_cast<int>(c), T(98600).arg(ModFunLang::QuotedPart(cell.toString()), shown)));
            const int at = col < 64 ? exportPos[static_cast<size_t>(col)] : -1;
            cells[c] = at >= 0 && at < held->size() ? held->at(at) : QString();
            if (c < written.size())
                written[c] = cells[c];
        }
    }
    // The cells of this file a spreadsheet's reading as values made of the codeplug's texts; those
    // holding "?" for the letters of the codeplug's texts; the other changed cells holding "?",
    // and of them those of rows the codeplug does not hold.
    NumberCellsOfFile numberCells, lostCells, markCells;
    long markCellsNew = 0;
    // A cell read as the codeplug's text: noted (for the question, or the remarks), and so in the
    // row (and as written, the same). The note, where the cell is among those named one by one (a
    // reference cell adds what it found to it).
    NumberCell* keepCell(QStringList& cells, QStringList& written, qsizetype c, const QString& text, bool storable,
                         NumberCellsOfFile* into = nullptr)
    {
        NumberCellsOfFile& f = into ? *into : numberCells;
        NumberCell* noted = nullptr;
        if (f.count++ < kNamedNumberCells) {
            f.first.push_back({lineNo, ModShowFreFun::TrimNul(titles.value(c)), ModShowFreFun::TrimNul(text),
                               ModShowFreFun::TrimNul(cells.at(c)), storable, {}, {}, {}});
            noted = &f.first.back();
        }
        cells[c] = text;
        if (c < written.size())
            written[c] = text;
        return noted;
    }
    // Cells of text columns (a name, a code, a message) stored as the file gives them where the
    // codeplug's text or the cell may be a spreadsheet's value but the cell is no rendering of the
    // text ("0816" typed and saved as "816", "60%" as "0,6"): the import cannot tell a typed
    // change from what a spreadsheet wrote, so it names them.
    struct MaybeValue
    {
        long line = 0;
        QString title, cell, text;
    };
    std::vector<MaybeValue> maybeValues;
    long maybeValueCount = 0;
    // Of the row being read: such cells, named once the row's reference cells are told.
    struct RowMaybeValue
    {
        qsizetype c;
        QString cell, text;
    };
    std::vector<RowMaybeValue> rowMaybeValues;
    // Of the row being read: the cells read as a record's name by what a spreadsheet wrote of it.
    std::vector<qsizetype> rowNamesKept;
    // Per column: 1 a text column, 2 not, 0 not yet told. A text column takes a letter where a
    // number column (a frequency, a call ID) or a column of options refuses it.
    std::array<int8_t, 64> textColumns{};
    bool textColumn(long rec, int col)
    {
        if (col < 0 || col >= 64)
            return false;
        int8_t& known = textColumns[static_cast<size_t>(col)];
        if (known == 0)
            known = Mod_ListPort::CellStorable(kind, rec, col, QStringLiteral("A")) ? 1 : 2;
        return known == 1;
    }
    void noteMaybeValues(const QStringList& cells)
    {
        for (const RowMaybeValue& m : rowMaybeValues) {
            // A cell a reference's rendering read as a record's name is named so.
            if (m.c >= cells.size() || cells.at(m.c) != m.cell
                || std::find(rowNamesKept.begin(), rowNamesKept.end(), m.c) != rowNamesKept.end())
                continue;
            if (maybeValueCount++ < kNamedNumberCells)
                maybeValues.push_back({lineNo, ModShowFreFun::TrimNul(titles.value(m.c)), ModShowFreFun::TrimNul(m.cell),
                                       ModShowFreFun::TrimNul(m.text)});
        }
        rowMaybeValues.clear();
    }
    void noteSpreadsheetValues() const
    {
        if (maybeValueCount == 0)
            return;
        QStringList lines;
        for (const MaybeValue& m : maybeValues)
            lines << T(29165).arg(m.line) + QStringLiteral(": ")
                    + T(29179).arg(m.title, T(98781).arg(ModFunLang::QuotedPart(m.cell), ModFunLang::QuotedPart(m.text)));
        if (maybeValueCount > static_cast<long>(maybeValues.size()))
            lines << T(98155).arg(maybeValueCount - static_cast<long>(maybeValues.size()));
        gImportNotes.push_back({kind, path, counted(maybeValueCount, 98783, 98782) + QLatin1Char('\n') + lines.join(QLatin1Char('\n'))});
    }
    static bool readAsValues() { return !gReadingAsWritten && gNumberCellsPolicy != Mod_List::NumberCellsPolicy::AsWritten; }
    static bool marksAsHeld() { return !gMarksAsWritten && gQuestionMarksPolicy != Mod_List::QuestionMarksPolicy::AsWritten; }
    // Per list, the names of its records in use that hold "?" themselves, gathered at the first
    // cell that asks.
    std::array<std::optional<QSet<QString>>, ListFileKind::Count> namesWithMarks;
    // Whether a cell holding "?" is a name the codeplug holds in the list its column names (each
    // member of a members cell that holds one): a row moved or renamed to it, not a loss.
    bool namesHeldWithMarks(int col, QStringView cell)
    {
        bool members = false;
        const int list = namedList(kind, col, gImport().GroupListWideHeader, members);
        if (list < 0)
            return false;
        std::optional<QSet<QString>>& names = namesWithMarks[static_cast<size_t>(list)];
        if (!names) {
            names.emplace();
            withNamedList(list, [&](const auto& table, auto name, auto used) {
                for (const auto& r : table)
                    if (used(r))
                        if (const QStringView n = ModShowFreFun::RTrimNulView(name(r).view()); n.contains(u'?'))
                            names->insert(n.toString());
            });
        }
        if (names->isEmpty())
            return false;
        if (!members)
            return names->contains(cell.toString());
        for (const QStringView piece : cell.split(u'|'))
            if (const QStringView t = ModShowFreFun::TrimNulView(piece); t.contains(u'?') && !names->contains(t.toString()))
                return false;
        return true;
    }
    // A changed cell holding "?" where the codeplug's text (text) holds none: the codeplug's text
    // with its letters beyond ASCII turned into "?" (a spreadsheet's loss: read as the text), or,
    // unless the cells are read as written, another one (read as the text until the question).
    bool keepQuestionMarks(QStringList& cells, QStringList& written, qsizetype c, const QString& text, long rec, int col)
    {
        const QStringView cell = ModShowFreFun::TrimNulView(cells.at(c)), t = ModShowFreFun::TrimNulView(text);
        if (cell == t)
            return false;
        // A text with "?" of its own loses its other letters alike ("Köln?" as "K?ln?").
        if (Mod_List_Sheet::IsLettersLost(t, cell)) {
            keepCell(cells, written, c, text, true, &lostCells);
            return true;
        }
        if (t.contains(u'?'))
            return false;
        // A cell naming a record of another list by such a name of its own.
        bool members = false;
        if (const int list = namedList(kind, col, gImport().GroupListWideHeader, members);
            list >= 0 && list != kind && !members && !cell.contains(u'|') && keepLostName(cells, written, c, list))
            return true;
        if (!marksAsHeld() || namesHeldWithMarks(col, cell))
            return false;
        keepCell(cells, written, c, text, Mod_ListPort::CellStorable(kind, rec, col, cells.at(c)), &markCells);
        return true;
    }
    // The cells holding "?" of a row the codeplug does not hold (no text of its own to compare
    // with): read as written, and asked about.
    void noteNewQuestionMarks(const QStringList& cells)
    {
        if (!marksAsHeld() || !rowMarks)
            return;
        for (qsizetype c = 0; c < cells.size() && c < static_cast<qsizetype>(gImportColumnMap.size()); ++c) {
            const int col = gImportColumnMap[static_cast<size_t>(c)];
            if (col < 0 || (col == 0 && kind != ListFileKind::Aprs) || !cells.at(c).contains(u'?')
                || namesHeldWithMarks(col, ModShowFreFun::TrimNulView(cells.at(c))))
                continue;
            ++markCellsNew;
            if (markCells.count++ < kNamedNumberCells)
                markCells.first.push_back({-lineNo, ModShowFreFun::TrimNul(titles.value(c)), QString(),
                                           ModShowFreFun::TrimNul(cells.at(c)), true});
        }
    }
    // The cells of a row that a spreadsheet's reading as values made of what the export writes for
    // the record the codeplug holds at its number (held) read as that text; a cell that stores the
    // record's values anyway (a number column's "1.5" for "1.50") is no such cell. Whether any was.
    bool keepNumberCells(QStringList& cells, QStringList& written, long rec, const QStringList& held)
    {
        if (held.isEmpty())
            return false;
        const bool values = readAsValues();
        bool any = false;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const int col = gImportColumnMap[static_cast<size_t>(c)];
            if (col < 0 || col >= 64 || (col == 0 && kind != ListFileKind::Aprs))
                continue;
            const int at = exportPos[static_cast<size_t>(col)];
            if (at < 0 || at >= held.size())
                continue;
            // Most cells say what the export writes, or the record's text is none a spreadsheet
            // reads as a value.
            const QString& raw = cells.at(c);
            if (raw.isEmpty())
                continue;
            const QString& was = held.at(at);
            if (raw == was)
                continue;
            // A rendering of the codeplug's text is known as one before its "?" is looked at: read
            // as the text, or as written where the answer says so (and then no "?" of it asked).
            const bool marks = rowMarks && raw.contains(u'?');
            // A text of the cell's first characters (most cells, as the export wrote them) begins
            // as the cell does.
            const bool cellBegins = Mod_List_Sheet::MayBeginValue(raw);
            const bool textBegins = Mod_List_Sheet::MayBeginValue(was);
            const bool alike = !cellBegins && raw.size() >= 3 && was.size() >= 3 && raw[0] == was[0] && raw[1] == was[1];
            bool maybeValue = false;
            if (!alike && (cellBegins || textBegins)) {
                const bool cellValue = cellBegins && Mod_List_Sheet::MayBeValue(raw);
                const bool textValue = textBegins && Mod_List_Sheet::MayBeValue(was);
                const QStringView cell = ModShowFreFun::TrimNulView(raw), text = ModShowFreFun::TrimNulView(was);
                if ((cellValue || textValue) && cell != text) {
                    if (cellValue && textValue && Mod_List_Sheet::IsRendering(text, cell)) {
                        // Read as written on request: the cell was asked about, or is stored so by name.
                        if (!values || Mod_ListPort::SameCellValue(kind, rec, col, raw, was))
                            continue;
                        keepCell(cells, written, c, was, Mod_ListPort::CellStorable(kind, rec, col, raw));
                        any = true;
                        continue;
                    }
                    maybeValue = std::find(rowNamesKept.begin(), rowNamesKept.end(), c) == rowNamesKept.end()
                                 && textColumn(rec, col) && !Mod_ListPort::SameCellValue(kind, rec, col, raw, was);
                }
            }
            if (marks && keepQuestionMarks(cells, written, c, was, rec, col)) {
                any = true;
                continue;
            }
            if (maybeValue)
                rowMaybeValues.push_back({c, raw, was});
        }
        return any;
    }
    // Per cell of a row, the list of other records it names by name (-1 none; a cell of members
    // names one where it names one member), made at the first row.
    std::vector<int> namingCells;
    bool namingMade = false, naming = false;
    // The names of the records in use of a list that a spreadsheet may read as values, gathered at
    // the first cell that asks.
    std::array<std::unique_ptr<Mod_List_Sheet::ValueTexts>, ListFileKind::Count> valueNames;
    // Per list, the names beyond ASCII of its records in use, gathered at the first cell that asks.
    // (First the names holding "?" themselves, which such a cell names as they are.)
    std::array<std::optional<std::vector<QString>>, ListFileKind::Count> namesBeyondAscii;
    // A cell naming a record of another list by its name with the letters beyond ASCII turned
    // into "?" ("M?ller" for a contact "Müller"), where one name alone could be written so: read as
    // that name.
    bool keepLostName(QStringList& cells, QStringList& written, qsizetype c, int list)
    {
        const QStringView cell = ModShowFreFun::TrimNulView(cells.at(c));
        std::optional<std::vector<QString>>& names = namesBeyondAscii[static_cast<size_t>(list)];
        if (!names) {
            names.emplace();
            std::vector<QString> beyond;
            withNamedList(list, [&](const auto& table, auto name, auto used) {
                for (const auto& r : table)
                    if (used(r)) {
                        const QStringView n = ModShowFreFun::RTrimNulView(name(r).view());
                        if (n.contains(u'?'))
                            names->push_back(n.toString());
                        else if (beyondAscii(n))
                            beyond.push_back(n.toString());
                    }
            });
            names->insert(names->end(), beyond.begin(), beyond.end());
        }
        const QString* found = nullptr;
        for (const QString& name : *names)
            if (name == cell) {
                return false;
            } else if (Mod_List_Sheet::IsLettersLost(name, cell)) {
                if (found && *found != name)
                    return false;
                found = &name;
            }
        if (found)
            keepCell(cells, written, c, *found, true, &lostCells);
        return found != nullptr;
    }
    // The cells of a row naming a record of another list by what a spreadsheet wrote of its name
    // ("1,00E+05" for a contact "1E5"), where no record of that list carries the cell's text and
    // one name alone could be written so: read as that name, and named with the record it finds
    // and the one the codeplug's row named. Where two names could be written so ("1.5" of "1.50"
    // and "1.500"), the cell is asked about naming both, the row's own reference kept meanwhile.
    void keepNameCells(QStringList& cells, QStringList& written, long rec)
    {
        const bool values = readAsValues();
        if (!namingMade) {
            namingMade = true;
            for (const int col : gImportColumnMap) {
                bool members = false;
                const int list = col >= 0 ? namedList(kind, col, gImport().GroupListWideHeader, members) : -1;
                namingCells.push_back(list == kind ? -1 : list);
                naming = naming || namingCells.back() >= 0;
            }
        }
        if (!naming)
            return;
        for (qsizetype c = 0; c < cells.size() && c < static_cast<qsizetype>(namingCells.size()); ++c) {
            const int list = namingCells[static_cast<size_t>(c)];
            if (list < 0 || cells.at(c).isEmpty())
                continue;
            if (rowMarks && cells.at(c).contains(u'?') && !cells.at(c).contains(u'|')) {
                keepLostName(cells, written, c, list);
                continue;
            }
            if (!values || !Mod_List_Sheet::MayBeginValue(cells.at(c)))
                continue;
            const QStringView cell = ModShowFreFun::TrimNulView(cells.at(c));
            if (!Mod_List_Sheet::MayBeValue(cell) || cell.contains(u'|'))
                continue;
            std::unique_ptr<Mod_List_Sheet::ValueTexts>& names = valueNames[static_cast<size_t>(list)];
            if (!names)
                names = valueNamesOf(list);
            if (names->contains(cell))
                continue;
            const QStringList found = names->renderedAs(cell);
            if (found.isEmpty())
                continue;
            rowNamesKept.push_back(c);
            // What the codeplug's row named in this cell.
            const QStringList held = heldNow ? *heldNow : heldCells(rec);
            const int col = gImportColumnMap[static_cast<size_t>(c)];
            const int at = col >= 0 && col < 64 ? exportPos[static_cast<size_t>(col)] : -1;
            const QString named = at >= 0 && at < held.size() ? ModShowFreFun::TrimNul(held.at(at)) : QString();
            if (found.size() == 1) {
                if (found.front() == named) {
                    keepCell(cells, written, c, found.front(), true);
                } else if (NumberCell* n = keepCell(cells, written, c, found.front(), true)) {
                    n->found = recordByName(list, found.front());
                    n->named = named.isEmpty() ? T(99769) : recordByName(list, named);
                }
            } else {
                const QString raw = cells.at(c);
                if (NumberCell* n = keepCell(cells, written, c, named.isEmpty() ? raw : held.at(at), true)) {
                    n->cell = ModShowFreFun::TrimNul(raw);
                    n->could = QStringList{recordByName(list, found[0]), recordByName(list, found[1])};
                }
            }
        }
    }
    // The row of the codeplug's record at the row's number, where storeRow has it.
    const QStringList* heldNow = nullptr;
    // Whether cell c of a row says what the export writes for the record held there.
    bool cellAsHeld(const QStringList& cells, qsizetype c, const QStringList& held) const
    {
        if (held.isEmpty())
            return false;
        const int col = gImportColumnMap[static_cast<size_t>(c)];
        const int at = col >= 0 && col < 64 ? exportPos[static_cast<size_t>(col)] : -1;
        return at >= 0 && at < held.size() && Mod_ListPort::SameCellValue(kind, baseRecord + 1, col, cells[c], held[at]);
    }

    // The columns of a row to read (bit per column). A row whose number the codeplug holds in use
    // starts from that record: a cell that says what the export writes for it changes nothing
    // and is not read, so fields its text cannot tell apart keep their values.
    // started: the staged record already starts from the record the row is.
    // Whether a column of the group other than col is one the export writes.
    bool besideWritten(uint64_t group, int col) const
    {
        for (int k = 0; k < 64; ++k)
            if (k != col && (group & (uint64_t(1) << k)) && exportPos[static_cast<size_t>(k)] >= 0)
                return true;
        return false;
    }

    // carries: the row's cells but its number and name say what base says (as compared when it
    // was told which record it is): only its name is read.
    uint64_t cellsToRead(const QStringList& cells, long rec, const QStringList& base, bool& fromRecord,
                         bool started = false, bool carries = false) const
    {
        const int nameColumn = Mod_ListPort::NameColumn(kind);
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
            const uint64_t group = Mod_ListPort::ColumnGroup(kind, col);
            // A column the export does not write in this name mode beside one it writes (a
            // same-name file's frequencies or call IDs read in unique mode) is read with that one,
            // never alone: it confirms a record, or is passed over.
            if (at < 0 && besideWritten(group, col))
                continue;
            if (carries && col != nameColumn && at >= 0 && at < base.size())
                continue;
            // A cell is read where what it stores differs from what the record holds, however it is
            // written ("123" for "123.0", "439.825" for "439.82500"). A cell naming a record another
            // file of the import renamed or moved, by the name that file gives it, says what the
            // export wrote: the reference follows its record.
            if (at < 0 || at >= base.size()
                || (ModShowFreFun::TrimNulView(cells[c]) != ModShowFreFun::TrimNulView(base[at])
                    && !Mod_ListPort::SameReferenceCell(kind, baseRecord, col, cells[c], base[at])
                    && !Mod_ListPort::SameCellValue(kind, rec, col, cells[c], base[at])))
                read |= (uint64_t(1) << col) | group;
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
            if (ModShowFreFun::RTrimNulView(s.Channels[i].Name.view()).isEmpty())
                s.Channels[i].Valid = 0;
            return;
        case ListFileKind::Contact:
            if (ModShowFreFun::RTrimNulView(s.Contacts[i].Name.view()).isEmpty())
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
    // The record (0-based) whose export a row being parsed is compared with.
    int baseRecord = -1;
    void parseRow(const QStringList& cells, long rec, const QStringList& held, bool started, bool oneByOne,
                  bool carries = false)
    {
        ImportStaging& s = gImport();
        s.ChRowTx.reset();
        const long errorsBefore = cellErrorCount;
        bool fromRecord = false;
        const uint64_t parsed = cellsToRead(cells, rec, held, fromRecord, started, carries);
        if (std::vector<uint64_t>& cols = s.ParsedColumns[static_cast<size_t>(kind)]; rec >= 1 && KeepsParsedColumns(kind)) {
            if (cols.size() < static_cast<size_t>(rec))
                cols.resize(static_cast<size_t>(std::max(rec, Mod_ListPort::GetListCapacity(kind))), 0);
            cols[static_cast<size_t>(rec - 1)] = parsed;
        }
        rowCuts.clear();
        std::vector<Mod_ListPort::CutText> cuts;
        Mod_ListPort::SetCutTextsNote(&cuts);
        const auto noNote = qScopeGuard([] { Mod_ListPort::SetCutTextsNote(nullptr); });
        // Past what a refusal names (a download's first record left out, a file's first cells),
        // a text its field cannot keep is counted: no reason made, nothing thrown.
        bool textRefused = false;
        const bool counting = oneByOne ? skipped > 0 : cellErrorCount >= kMaxCellErrors;
        if (counting)
            Mod_ListPort::SetTextRefusalsCounted(&textRefused);
        const auto notCounted = qScopeGuard([counting] {
            if (counting)
                Mod_ListPort::SetTextRefusalsCounted(nullptr);
        });
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const int col = gImportColumnMap[static_cast<size_t>(c)];
            if (col >= 0 && col < 64 && (parsed & (uint64_t(1) << col))) {
                try {
                    cuts.clear();
                    Mod_ListPort::ParseImportField(kind, rec, col, cells.at(c));
                    for (Mod_ListPort::CutText& t : cuts)
                        rowCuts.push_back({col, std::move(t)});
                } catch (const ImportError& e) {
                    const QString why = T(29179).arg(ModShowFreFun::TrimNul(titles.value(c)), e.reason);
                    if (oneByOne && !textRefused)
                        refuseRow(why);
                    if (!textRefused)
                        cellError(why);
                }
                if (std::exchange(textRefused, false)) {
                    if (oneByOne) {
                        rowLeftOut = true;
                        return;
                    }
                    countCellError({lineNo, static_cast<int>(c), rec, col, cells.at(c)});
                }
            }
        }
        Mod_ListPort::SetCutTextsNote(nullptr);
        if (counting)
            Mod_ListPort::SetTextRefusalsCounted(nullptr);
        if (kind == ListFileKind::Channel && s.ChRowTx && rec >= 1 && rec <= kChannelSlots) {
            Mod_Edit::SetTxFreq(s.Channels[static_cast<size_t>(rec - 1)], *s.ChRowTx);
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
        rowMaybeValues.clear();
        rowNamesKept.clear();
        if (cells.size() > static_cast<qsizetype>(gImportColumnMap.size()))
            cells.resize(static_cast<qsizetype>(gImportColumnMap.size()));
        // The name as the file writes it, where the reader reads the row otherwise (a cell a
        // spreadsheet's number reading made): it tells which record the row is.
        QString written;
        QStringList asWritten = cells;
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
        // The record the codeplug holds at the row's number, as the export writes it; or the one
        // the row carries, moved there, where it is read as that one at once.
        int notCarried = -1;
        // A list told apart at a glance needs no row of the record of its number to tell a row
        // moved there; the others compare the row with that record's first.
        const bool quick = Mod_ListPort::QuickColumn(kind) >= 0;
        if (replacementBytes)
            refuseLostLetters(cells, asWritten, rec);
        QStringList held = quick ? QStringList() : heldCells(rec);
        if (!quick)
            keepNumberCells(cells, asWritten, rec, held);
        if (readAsValues() && (!namingMade || naming)) {
            heldNow = quick ? nullptr : &held;
            keepNameCells(cells, asWritten, rec);
            heldNow = nullptr;
        }
        int8_t carriesOwn = -1;
        bool nameOnce = false;
        int from = movedFrom(cells, rec, notCarried, held, carriesOwn, nameOnce);
        if (from >= 0) {
            // (A list without such a cell had the row compared with it already.)
            const QStringList its = exportOf(from + 1);
            if (!quick || Mod_ListPort::CarriesExported(kind, cells, its, gImportColumnMap, exportPos, from)) {
                held = its;
            } else {
                notCarried = from;
                from = -1;
            }
        }
        if (from < 0 && quick) {
            held = heldCells(rec);
            // A name read as the record's text names its own record.
            if (keepNumberCells(cells, asWritten, rec, held))
                from = movedFrom(cells, rec, notCarried, held, carriesOwn, nameOnce);
        }
        // A row another record moved to was compared with the record of its number: its cells
        // tell nothing of what a spreadsheet wrote.
        if (from >= 0 && from != rec - 1)
            rowMaybeValues.clear();
        if (!rowMaybeValues.empty())
            noteMaybeValues(cells);
        if (held.isEmpty())
            noteNewQuestionMarks(cells);
        bool nameAsHeld = false, idAsHeld = false;
        // A file already refused for its cells asks nothing more about its rows.
        for (qsizetype c = 0; c < cells.size() && cellErrorCount == 0 && !verdictOnly; ++c) {
            const int col = gImportColumnMap[static_cast<size_t>(c)];
            const int key = keyOf(kind, col);
            if (key == 0)
                continue;
            int code = 0;
            const int match = conflictMatch(kind, key, cells.at(c), code);
            // Two rows that both say what the codeplug holds share the key as the codeplug does
            // (a radio may hold two channels of one name): the file changes nothing there.
            const bool asHeld = cellAsHeld(cells, c, held);
            if (key == 2)
                nameAsHeld = asHeld;
            else
                idAsHeld = asHeld;
            if (code != 0 && asHeld && (code == 1 ? gKeys.idsAsHeld : gKeys.namesAsHeld).contains(match))
                continue;
            // A name the codeplug held on several records: the two rows may be those records
            // moved, which is known once every row is read.
            if (code == 2) {
                QString stored = Mod_ListPort::StoredName(kind, cells.at(c));
                if (heldOnSeveral(stored)) {
                    namesToSettle.push_back({match, static_cast<int>(rec - 1), std::move(stored), placeOf(match), placeHere(), cells.at(c)});
                    continue;
                }
            }
            if (match >= 0)
                code = Mod_List_Conflict::CheckRowConflict(kind, rec, col, cells.at(c));
            if (code == 1) {
                if (!gIdConflictShown && !idQuestion) {
                    const auto v = platform::num::toDouble(ModShowFreFun::TrimNul(cells.at(c)));
                    const auto id = v ? platform::num::toInt32(*v) : std::nullopt;
                    askAboutId(id.value_or(0), 0);
                }
            } else if (code == 2) {
                askAboutName(match, static_cast<int>(rec - 1), Mod_ListPort::StoredName(kind, cells.at(c)), cells.at(c),
                             placeOf(match), placeHere());
            }
        }
        ImportStaging& s = gImport();
        const long errorsBefore = cellErrorCount;
        if (from >= 0)
            Mod_ListPort::StartFromRecordAs(kind, from + 1, rec);
        baseRecord = from >= 0 ? from : static_cast<int>(rec - 1);
        // A row that names another record than the one of its number is compared with that one
        // first: where it carries its other cells, only its name is read.
        // A row that says what the export writes for the record of its number, or all of it but
        // its name (an unchanged export, a record renamed), compared cell by cell once: a row
        // written so whole names no other record.
        AsHeld asHeld = keepCells ? rowAsExported(cells, held) : AsHeld::No;
        const bool renamed = from < 0 && !held.isEmpty() && !(asHeld == AsHeld::Whole && nameWritten())
            && !nameAsWritten(cells, held);
        if (renamed && !keepCells)
            asHeld = rowAsExported(cells, held);
        // Its cells but its name written so are carried at once, without comparing them again.
        const bool carriedAsIs = from < 0 && asHeld != AsHeld::No;
        if (renamed && carriesOwn < 0)
            carriesOwn = carriedAsIs
                ? 1
                : Mod_ListPort::CarriesExported(kind, cells, held, gImportColumnMap, exportPos, static_cast<int>(rec - 1));
        parseRow(cells, rec, held, from >= 0, oneByOne, from >= 0 || carriesOwn > 0);
        if (rowLeftOut)
            return true;  // its caller leaves it out
        // A contact's ID is compared with its call type, once both are read.
        if (kind == ListFileKind::Contact && cellErrorCount == errorsBefore && rec >= 1 && rec <= kContactSlots && !lean()) {
            const ContactRec& c = s.Contacts[static_cast<size_t>(rec - 1)];
            const ContactRec& live = gContactList[static_cast<size_t>(rec - 1)];
            idAsHeld = !held.isEmpty() && live.Code == c.Code && live.Call_Type == c.Call_Type;
            const int match = gKeys.ids.value(idKey(c.Code, c.Call_Type), -1);
            const bool ownBefore = idAsHeld && gKeys.idsAsHeld.contains(match);
            if (c.Valid > 0 && !isAllCall(c) && !ownBefore
                && Mod_List_Conflict::CheckIdConflict(kind, rec, c.Code, c.Call_Type) == 1)
                askAboutId(c.Code, c.Call_Type);
        }
        recordLines.insert(rec, lineNo);
        if (rec >= 1 && !lean()) {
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
                    // Rows of one name share its text.
                    if (written == lastWritten)
                        written = lastWritten;
                    else
                        lastWritten = written;
                }
        // A row that names another record than the one of its number may be that record renamed:
        // its other cells are compared here with the record's data row, at hand, rather than built
        // once more when the rows are identified.
        int8_t besideOwn = -1;
        if (from < 0 && carriesOwn < 0 && (renamed || asWritten != cells) && !held.isEmpty() && !nameAsWritten(asWritten, held))
            carriesOwn = carriedAsIs
                ? 1
                : Mod_ListPort::CarriesExported(kind, cells, held, gImportColumnMap, exportPos, static_cast<int>(rec - 1));
        if (from < 0 && !held.isEmpty())
            besideOwn = Mod_ListPort::BesideAsExported(kind, cells, held, gImportColumnMap, exportPos);
        // A row that says exactly what the export writes for the record of its number (as an
        // unchanged export does, row by row) is written again from that record where it is read.
        const bool asExported = keepCells && asHeld == AsHeld::Whole;
        // A row renamed and nothing else keeps its name cell alone (the file's one): RowCells
        // writes the others again from the record of its number.
        const bool butName = keepCells && from < 0 && asHeld == AsHeld::ButName && kind != ListFileKind::Aprs
            && oneNameCell() >= 0 && onlyNameCell < cells.size();
        rowTextStarts.push_back(static_cast<int32_t>(rowTexts.size()));
        if (butName)
            appendCell(cells.at(onlyNameCell));
        else if (keepCells && !asExported)
            appendCells(cells);
        if (!lean())
            keepRowCuts(rec);
        keptRows.push_back({static_cast<int32_t>(rec), static_cast<int32_t>(lineNo), static_cast<int32_t>(currentRow),
                            false, carriesOwn, besideOwn, asExported, from, notCarried, nameOnce, {}, written, butName});
        currentRow = -1;
        if (++rowsStepped > (rowsShown ? *rowsShown : 0)) {
            if (rowsShown)
                *rowsShown = rowsStepped;
            Mod_Progress::StepUnit();
        }
        return true;
    }

    // A row given a new name, noted for the end message with the name its file gives.
    void noteRenamed(RowPlace place, const QString& name, const QString& newName)
    {
        if (renamedCount++ < kMaxNamedRows)
            renamed << T(98403).arg(placeText(place), ModFunLang::QuotedPart(name), newName);
    }

    // What the end message says of a file imported beside "Import Complete!": the columns it
    // did not read, the rows it renamed.
    void noteRemarks() const
    {
        noteSpreadsheetValues();
        if (!unknownTitles.isEmpty())
            gImportNotes.push_back({kind, path, T(98400).arg(unknownTitles.join(QStringLiteral(", ")))});
        if (renamedCount > 0) {
            QString text = renamed.join(QStringLiteral(", "));
            if (renamedCount > kMaxNamedRows)
                text += QStringLiteral(", ") + counted(renamedCount - kMaxNamedRows, 98159, 98405);
            gImportNotes.push_back({kind, path, T(98402).arg(text)});
        }
        if (cutCount > 0) {
            // In the order of the rows (a row read again as the record it carries comes last).
            std::vector<std::pair<RowPlace, const Mod_ListPort::CutText*>> cuts;
            cuts.reserve(cutNotes.size());
            for (const CutNote& n : cutNotes)
                cuts.push_back({placeOf(static_cast<int>(n.rec - 1)), &n.cut});
            std::stable_sort(cuts.begin(), cuts.end(), [](const auto& a, const auto& b) {
                return a.first.line != b.first.line ? a.first.line < b.first.line : a.first.recordInFile < b.first.recordInFile;
            });
            QStringList named;
            for (const auto& [place, cut] : cuts)
                named << T(98403).arg(placeText(place), ModFunLang::QuotedPart(cut->text), cut->stored);
            QString text = named.join(QStringLiteral(", "));
            if (cutCount > static_cast<long>(cuts.size()))
                text += QStringLiteral(", ") + counted(cutCount - static_cast<long>(cuts.size()), 98160, 98412);
            gImportNotes.push_back({kind, path, T(98411).arg(text, RadioTextForm::CodePageText())});
        }
    }

    // Once every row is read: which record before the import each row is. A row that is another
    // record than the one of its number (a record moved there) is read again from that record, so
    // that what the file has no column for goes with its record.
    bool identify()
    {
        ImportStaging& s = gImport();
        const size_t k = static_cast<size_t>(kind);
        const long capacity = Mod_ListPort::GetListCapacity(kind);
        s.RecordWas[k].assign(static_cast<size_t>(std::max(0L, capacity)), -2);
        if (kind == ListFileKind::Aprs || kind == ListFileKind::ZoneBars)
            return true;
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
        const std::vector<int> was = Mod_ListPort::IdentifyRows(kind, numbered, rows, gImportColumnMap, exportPos, &live->exported, &live->keys);
        s.RecordNow[k].assign(static_cast<size_t>(std::max(0L, capacity)), -1);
        for (size_t r = 0; r < rows.size(); ++r) {
            const long rec = rows[r].record;
            s.RecordWas[k][static_cast<size_t>(rec - 1)] = was[r];
            if (was[r] >= 0 && was[r] < capacity)
                s.RecordNow[k][static_cast<size_t>(was[r])] = static_cast<int>(rec - 1);
            // Read as the record it was read from already, or (new to the codeplug) as the one of
            // its number.
            const int staged = rows[r].stagedFrom >= 0 ? rows[r].stagedFrom : static_cast<int>(rec - 1);
            if (!numbered || was[r] == staged || (was[r] < 0 && rows[r].stagedFrom < 0))
                continue;
            const int from = was[r] >= 0 ? was[r] : static_cast<int>(rec - 1);
            // Read again from its own record: the errors of its first reading no longer hold.
            retractCellErrors(rows[r].tag);
            dropCuts(rec);
            const long endLine = std::exchange(lineNo, rows[r].line);
            currentRow = rows[r].tag;
            Mod_ListPort::StartFromRecordAs(kind, from + 1, rec);
            const QStringList held = exportOf(from + 1);
            baseRecord = from;
            parseRow(Mod_ListPort::RowCells(kind, rows[r], gImportColumnMap, exportPos), rec, held, true, false);
            keepRowCuts(rec);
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
        return settleNames();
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
                    bool empty = false;
                    ok = dataLine(line, cells, over, control, empty);
                    if (empty)
                        --rowCounter;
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
        // off. Before the cells its header needs it is refused (after a separator, the cell that
        // follows is none it holds); a row that holds them is named in the question where
        // records it does not hold would go.
        const bool open = !partial.isEmpty();
        if (open && openLine == 0 && partial.endsWith(QLatin1Char(','))) {
            bool inQuotes = false;
            Mod_list_LineStr::SplitCsvLine(partial, nullptr, &inQuotes);
            cutAfterSeparator = !inQuotes;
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
        // A record left out raises no question: the next record takes its place.
        const size_t questionsBefore = questions.size();
        const bool idQuestionBefore = idQuestion;
        auto giveBack = [&] {
            questions.resize(questionsBefore);
            idQuestion = idQuestionBefore;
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
        if (std::exchange(rowLeftOut, false)) {
            giveBack();
            skip({});  // counted past the first, whose reason is kept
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
            // A copy of its own, so that the item keeps the room it grew to for the next one (an
            // item of nothing a null text, as ever).
            const QString value = item.isEmpty() ? QString()
                : quoted                         ? QStringView(item).toString()
                                                 : QStringView(item).trimmed().toString();
            item.resize(0);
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
            if (!value.contains(u'<') || !value.contains(br)) {
                cells << value;
                noteControl(value);
                if (cells.size() >= Mod_list_LineStr::kMaxCells)
                    refuse(T(29172).arg(ModFunLang::QuotedPart(cells.join(QLatin1Char(',')))));
                return true;
            }
            // Every "<br/>" ends a record; what follows the last one begins the next.
            qsizetype from = 0, at = value.indexOf(br);
            cells << value.first(at);
            noteControl(cells.constLast());
            while (at >= 0) {
                if (!downloadRecord(cells))
                    return false;
                cells.clear();
                from = at + br.size();
                at = value.indexOf(br, from);
                const QString part = at < 0 ? value.sliced(from) : value.sliced(from, at - from);
                if (at >= 0 || !atLineEnd || !QStringView(part).trimmed().isEmpty()) {
                    cells << part;
                    noteControl(part);
                }
            }
            return true;
        };
        while (text.next(chunk)) {
            const QChar* const data = chunk.constData();
            const qsizetype size = chunk.size();
            for (qsizetype i = 0; i < size; ++i) {
                const QChar ch = data[i];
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
                    // The run of plain characters up to the next that ends or quotes an item,
                    // taken at once.
                    itemControl = itemControl || IsControl(ch);
                    any = any || !ch.isSpace();
                    qsizetype j = i + 1;
                    for (; j < size; ++j) {
                        const QChar c = data[j];
                        if (c == u',' || c == u'\n' || c == u'\r' || c == u'"')
                            break;
                        itemControl = itemControl || IsControl(c);
                        any = any || !c.isSpace();
                    }
                    item.append(data + i, j - i);
                    if (item.size() > kMaxLine)
                        refuse(T(29170));
                    i = j - 1;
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
    return QStringLiteral("ImportFromFileError---") + QString::number(kind) + QStringLiteral("--")
        + ModFunLang::QuotedPath(path);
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
    // The system's reason why the path cannot be read (a link leading nowhere, a folder, ...).
    auto systemReason = [](const QString& at) {
        QString error;
        platform::files::readAll(at, 0, &error);
        return error.isEmpty() ? QString() : QStringLiteral(": ") + error;
    };
    // A name from an index file that names nothing in its folder is missing, not unreadable; a
    // folder that is not there is the system's to name.
    if (!info.exists() && !info.isSymLink())
        throw ImportError(QFileInfo(info.absolutePath()).isDir() ? T(99733).arg(ModFunLang::QuotedPart(info.fileName()))
                                                                 : T(29178) + systemReason(path));
    if (real.isEmpty() || folder.isEmpty())
        throw ImportError(T(29178) + systemReason(path));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    if (!real.startsWith(folder))
        throw ImportError(T(29190).arg(ModFunLang::QuotedPath(real)));
    // What stands there instead of a file, where the system has no words of its own for it.
    using platform::files::FileType;
    switch (platform::files::typeOf(real)) {
    case FileType::Regular: return real;
    case FileType::Pipe: throw ImportError(T(29191) + QStringLiteral(": ") + T(98408));
    case FileType::Socket: throw ImportError(T(29191) + QStringLiteral(": ") + T(98409));
    case FileType::Device: throw ImportError(T(29191) + QStringLiteral(": ") + T(98410));
    case FileType::Other: throw ImportError(T(29191));
    case FileType::Folder: break;
    case FileType::Missing: throw ImportError(T(29178) + systemReason(real));  // gone meanwhile
    }
    throw ImportError(T(29191) + systemReason(real));
}

// The answers under which a file's titles can be read (the code page, UTF-8); a header that
// neither answer can import is refused so, whatever the answer (with the reason that names the
// language of its titles, where one does).
std::array<bool, 2> readableTitles(FileReader& reader, const Enc::Decision& d)
{
    std::array<bool, 2> offer{true, true};
    if (d.headerLine <= 0)
        return offer;
    auto check = [&](Enc::Way answer, int& language) -> std::optional<ImportError> {
        reader.lineNo = d.headerLine;
        reader.headerLang = 0;
        std::optional<ImportError> why;
        try {
            reader.checkHeader(d.header(answer));
        } catch (const ImportError& e) {
            why = e;
        }
        language = reader.headerLang;
        return why;
    };
    int cpLanguage = 0, utf8Language = 0;
    const std::optional<ImportError> cpWhy = check(Enc::Way::CodePage, cpLanguage), utf8Why = check(Enc::Way::Utf8, utf8Language);
    reader.headerLang = 0;
    if (cpWhy && utf8Why) {
        const bool useUtf8 = utf8Language > 0 && cpLanguage == 0;
        reader.headerLang = useUtf8 ? utf8Language : cpLanguage;
        throw useUtf8 ? *utf8Why : *cpWhy;
    }
    offer[0] = !cpWhy;
    offer[1] = !utf8Why;
    return offer;
}

// Why a file is refused whichever way its cells that read two ways are read: the one reason where
// both readings give it, else each reading's.
QString refusedBothWays(const QString& inCodePage, const QString& asUtf8)
{
    const QString cp = codePageName(ModShowFreFun::TextCodePage());
    if (inCodePage == asUtf8)
        return inCodePage + QLatin1Char('\n') + T(98319).arg(cp);
    return T(98320).arg(cp) + QLatin1Char('\n') + inCodePage + QLatin1Char('\n') + T(98321) + QLatin1Char('\n') + asUtf8;
}

// One reading of a list file, its cells read as an answered decision says.
struct FileReading
{
    enum Outcome { Read, Stopped, Refused } outcome = Read;
    std::unique_ptr<FileReader> reader;  // where the file was read
    // Why it was refused, and the line that says how it was read ("" where nothing to say).
    QString refusal, readAs;
    int language = 0;  // the other language file whose titles a refused header holds
    qsizetype lines = 0;  // the lines it added to the conflict report
};


// One reading of readFile; leanOnError: leaves what only an import needs once a cell refuses the
// file (FileReader::leanOnError).
FileReading readOnce(int kind, const QString& path, bool cgi, FileBytes& bytes, ListSigns& signs, const Enc::Decision& d,
                     long* rowsShown, bool verdictOnly, bool leanOnError)
{
    FileReading r;
    r.reader = std::make_unique<FileReader>(kind, path, cgi);
    FileReader& reader = *r.reader;
    reader.rowsShown = rowsShown;
    reader.verdictOnly = verdictOnly;
    reader.leanOnError = leanOnError && !cgi;
    reader.linesBefore = gConflictLines.size();
    // How the file was read, for a refusal (its words made only for one).
    std::optional<Enc::Decision> readAs;
    if (d.high || d.marked) {
        readAs.emplace();
        readAs->marked = d.marked;
        readAs->strayCells = d.strayCells;
        readAs->codePageCells = d.codePageCells;
        readAs->utf8Cells = d.utf8Cells;
    }
    try {
        // Every cell read in the code page, or read as UTF-8 of characters the code page holds.
        Mod_ListPort::SetCellsInCodePage(d.storable());
        const auto inCodePage = qScopeGuard([] { Mod_ListPort::SetCellsInCodePage(false); });
        Mod_ListPort::InitColumnMap(kind);
        reader.headerLang = 0;
        reader.heldKnown = &signs.held;
        reader.live = &signs.live;
        reader.fileBytes = bytes.held() ? bytes.bytes().size() : 0;
        reader.replacementBytes = bytes.mayHoldReplacement();
        // A download's records are looked at for "?" only where its bytes hold one.
        reader.rowMarks = !cgi || !bytes.held() || bytes.bytes().contains('?');
        TextStream text(bytes, d, codePageRefusal());
        if (!(cgi ? reader.readCgi(text) : reader.readCsv(text))) {
            r.outcome = FileReading::Stopped;
            return r;
        }
        reader.heldKnown = nullptr;
        // Rows read as the records they carry drop the errors of their first reading first.
        if (!reader.identify()) {
            r.outcome = FileReading::Stopped;
            return r;
        }
        reader.refuseCells();
        reader.finish();
        r.lines = reader.linesRead = gConflictLines.size() - reader.linesBefore;
    } catch (const ImportError& e) {
        r.outcome = FileReading::Refused;
        r.refusal = reader.withCellErrors(e.reason);
        r.readAs = readAs ? readAsText(*readAs) : QString();
        r.language = reader.headerLang;
        r.lines = gConflictLines.size() - reader.linesBefore;
        r.reader.reset();
    }
    return r;
}

// Reads a list file as d (answered) says into the staging tables, asking nothing (askRows asks
// what its rows raise). rowsShown: the rows the progress has shown of this file already;
// verdictOnly: read only to be known refused or not, and why.
FileReading readFile(int kind, const QString& path, bool cgi, FileBytes& bytes, ListSigns& signs, const Enc::Decision& d,
                     long* rowsShown = nullptr, bool verdictOnly = false)
{
    FileReading r = readOnce(kind, path, cgi, bytes, signs, d, rowsShown, verdictOnly, !verdictOnly);
    if (r.outcome != FileReading::Read || !r.reader->leftForImport)
        return r;
    // Every error taken back after the reading had left what an import needs: read whole.
    while (gConflictLines.size() > r.reader->linesBefore)
        gConflictLines.removeLast();
    r.reader.reset();
    return readOnce(kind, path, cgi, bytes, signs, d, rowsShown, verdictOnly, false);
}

// The reading taken: the questions its rows raised, asked now that nothing refuses the file.
// Stopped where an answer stops the import, refused where no name fits a row to be renamed.
FileReading& askRows(FileReading& r)
{
    if (r.outcome != FileReading::Read || r.reader->questions.empty())
        return r;
    try {
        if (!r.reader->askQuestions()) {
            r.outcome = FileReading::Stopped;
            r.reader.reset();
        }
    } catch (const ImportError& e) {
        r.outcome = FileReading::Refused;
        r.refusal = e.reason;
        r.reader.reset();
    }
    return r;
}

// A file some of whose cells read two ways, both readings text and nothing telling which: read
// in the likelier way and, where the other reading may be refused for what the likelier is not,
// that one too, before anything is asked, so that the question offers no reading that cannot be
// stored (and says why it offers one alone) and a file refused both ways is refused so, unasked.
// The other way is then read first, so that the likelier reading, the answer most often given, is
// the one held when the question is answered. A question the readings meet (two rows of one name)
// waits for the one on the encoding and is asked from the reading in the way answered. Headless,
// where no encoding is named, the question is a refusal naming the cells both ways and which of
// them the import would refuse. titles: checks the header.
FileReading readAsked(int kind, const QString& path, bool cgi, FileBytes& bytes, ListSigns& signs, const Enc::Decision& d,
                      FileReader& titles)
{
    const std::array<bool, 2> offer = readableTitles(titles, d);
    auto slot = [](Enc::Way w) { return w == Enc::Way::Utf8 ? size_t(1) : size_t(0); };
    auto otherWay = [](Enc::Way w) { return w == Enc::Way::Utf8 ? Enc::Way::CodePage : Enc::Way::Utf8; };
    const Enc::Way first = offer[slot(d.likelier())] ? d.likelier() : otherWay(d.likelier());
    const Enc::Way second = otherWay(first);
    std::optional<Enc::Way> chosen;
    Refusals refused;
    // The question, once, offering the readings not known to be refused: false where nothing is
    // to be imported.
    auto ask = [&]() -> bool {
        if (gEncodingPolicy == Mod_List::EncodingPolicy::Refuse) {
            ImportError e = undecided(d);
            e.reason += refusalsText(refused);
            throw e;
        }
        const bool cpOffered = offer[0] && refused[0].isEmpty(), utf8Offered = offer[1] && refused[1].isEmpty();
        const QString why = !refused[0].isEmpty()
            ? T(98320).arg(codePageName(ModShowFreFun::TextCodePage())) + QLatin1Char('\n') + refused[0]
            : !refused[1].isEmpty() ? T(98321) + QLatin1Char('\n') + refused[1] : QString();
        chosen = askEncoding(path, d, cpOffered, utf8Offered, why);
        if (chosen)
            gEncodingAnswers.insert(path, *chosen);  // a second reading as written asks none
        return chosen.has_value();
    };
    long rowsShown = 0;
    const qsizetype conflictLines = gConflictLines.size();
    // The lines of the conflict report a reading not taken added go with it.
    auto dropConflictLines = [&] {
        while (gConflictLines.size() > conflictLines)
            gConflictLines.removeLast();
    };
    // Read so; the reading's own questions wait for the one on the encoding. verdictOnly: read
    // to know whether it is refused and why, and then let go.
    auto readIn = [&](Enc::Way way, bool verdictOnly = false) -> FileReading {
        Enc::Decision answered = d;
        answered.answer(way);
        return readFile(kind, path, cgi, bytes, signs, answered, &rowsShown, verdictOnly);
    };
    // The reading answered, asked what its rows raised; the one held, or read again so.
    auto taken = [&](FileReading& held, Enc::Way heldWay) -> FileReading {
        if (*chosen == heldWay)
            return std::move(askRows(held));
        held.reader.reset();
        dropConflictLines();
        FileReading again = readIn(*chosen);
        return std::move(askRows(again));
    };
    auto stopped = [] {
        FileReading r;
        r.outcome = FileReading::Stopped;
        return r;
    };
    auto refusedBoth = [&](const FileReading& a, const FileReading& b) {
        FileReading both;
        both.outcome = FileReading::Refused;
        const FileReading& cp = first == Enc::Way::CodePage ? a : b;
        const FileReading& utf8 = first == Enc::Way::CodePage ? b : a;
        both.refusal = refusedBothWays(cp.refusal, utf8.refusal);
        both.language = cp.language == utf8.language ? cp.language : 0;
        return both;
    };
    // The readings differ only in the cells asked about. Where the codeplug keeps its texts in GBK
    // in the file and in the radio alike, the other reading can be refused for what the first is
    // not only where a cell asked about reads so as a character GBK lacks; elsewhere (an English
    // codeplug's 7-bit contact texts, a code page of the radio's own) it is read to be known.
    const bool otherMayRefuse = d.askedUnstorable || !ModShowFreFun::GbkCodeplug()
        || ModShowFreFun::TextCodePage() != ModShowFreFun::RadioTextCodePage();
    std::optional<FileReading> s;
    if (offer[slot(second)] && otherMayRefuse) {
        // Read twice at least: both readings compare their rows with the same contacts.
        signs.live.keepContacts = true;
        s = readIn(second, true);
        if (s->outcome == FileReading::Stopped)
            return std::move(*s);
        if (s->outcome == FileReading::Refused)
            refused[slot(second)] = s->refusal + s->readAs;
        s->reader.reset();
        dropConflictLines();
    }
    FileReading r = readIn(first);
    if (r.outcome == FileReading::Stopped)
        return r;
    if (r.outcome == FileReading::Read) {
        if (!ask())
            return stopped();
        return taken(r, first);
    }
    if (!offer[slot(second)])
        return r;  // the one answer offered cannot mend it
    if (s && s->outcome == FileReading::Refused)
        return refusedBoth(r, *s);
    // Refused in the likelier way: the other way may mend it.
    refused[slot(first)] = r.refusal + r.readAs;
    if (!s) {
        s = readIn(second);
        if (s->outcome == FileReading::Stopped)
            return std::move(*s);
        if (s->outcome == FileReading::Refused)
            return refusedBoth(r, *s);
        if (!ask())
            return stopped();
        // The lines of the reading not taken go with it.
        gConflictLines.erase(gConflictLines.begin() + conflictLines, gConflictLines.begin() + conflictLines + r.lines);
        return std::move(askRows(*s));
    }
    if (!ask())
        return stopped();
    dropConflictLines();
    FileReading again = readIn(second);
    return std::move(askRows(again));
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

// The first line of an index file that holds another number of cells than its place takes (the
// count alone, then a list kind and a file name per entry), with its reason; lines: the line of
// each cell. Empty when every line holds its own.
QString indexLineFault(const QList<long>& lines)
{
    int entry = 0;
    for (qsizetype i = 0, j = 0; i < lines.size(); i = j) {
        while (j < lines.size() && lines[j] == lines[i])
            ++j;
        const qsizetype cells = j - i;
        const QString at = T(29165).arg(lines[i]) + QStringLiteral(": ");
        if (i == 0 && cells != 1)
            return at + T(98406).arg(cells);
        if (i > 0 && (++entry, cells != 2))
            return at + T(98407).arg(entry).arg(cells);
    }
    return {};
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
        why = T(29197).arg(ModFunLang::QuotedPart(name), same.join(QStringLiteral(", ")));
    return same.size() == 1 ? folder + QLatin1Char('/') + same[0] : exact;
}

// Blanks in a row beyond any file name's length: around a name they are no part of it, and inside
// one they leave a name no file has, so an index file loses what runs beyond.
constexpr qsizetype kIndexBlankRun = 256;
// What an index file may hold besides such blanks: far beyond its count and 100 entries.
constexpr qsizetype kIndexBytes = qsizetype(16) << 20;

// The bytes of a list index file, read whole in chunks at any size, every run of blanks (spaces,
// tabs) cut to kIndexBlankRun: no blank is part of a character in GBK or UTF-8, and every comma,
// quote and line end keeps its line, so its entries, their lines and its encoding stay as they
// are. nullopt with why set when it cannot be read or holds more than kIndexBytes besides.
std::optional<QByteArray> readIndexBytes(const QString& path, QString& why)
{
    platform::files::StreamReader in(path);
    if (!in.isOpen()) {
        QString error;
        platform::files::readAll(path, 0, &error);
        why = T(29178) + (error.isEmpty() ? QString() : QStringLiteral(": ") + error);
        return std::nullopt;
    }
    QByteArray out, chunk;
    qsizetype run = 0;
    for (;;) {
        chunk.clear();
        const qint64 n = in.read(chunk, kChunk);
        if (n < 0) {
            why = T(29178);
            return std::nullopt;
        }
        if (n == 0)
            return out;
        for (const char c : std::as_const(chunk)) {
            run = c == ' ' || c == '\t' ? run + 1 : 0;
            if (run <= kIndexBlankRun)
                out += c;
        }
        if (out.size() > kIndexBytes) {
            why = T(29199).arg(kIndexBytes);
            return std::nullopt;
        }
    }
}

// The names of a list index file that name a file beside it tell its readings apart.
class IndexSigns : public Enc::Signs
{
public:
    explicit IndexSigns(const QString& folder) : folder_(folder) {}
    bool found(const QString& name) override
    {
        QString several;
        return !name.isEmpty() && QFileInfo::exists(entryFile(folder_, name, several));
    }

private:
    QString folder_;
};

// The entries of a list index file's text (each a list kind and a file name); why receives the
// line and the reason where the text is no list index file.
std::vector<std::pair<int, QString>> indexEntries(const QString& text, QString& why)
{
    std::vector<std::pair<int, QString>> entries;
    QList<long> lines;
    const QStringList items = indexItems(text, why, &lines);
    const double count = (items.isEmpty() ? std::nullopt : platform::num::toDouble(items[0])).value_or(0);
    const QString countLine = T(29165).arg(lines.value(0, 1)) + QStringLiteral(": ");
    // The export ends every line with its break: an index without one may have been cut off.
    qsizetype last = text.size() - 1;
    while (last >= 0 && (text.at(last) == u' ' || text.at(last) == u'\t'))
        --last;
    const bool cut = last >= 0 && text.at(last) != u'\n' && text.at(last) != u'\r';
    const qsizetype named = items.isEmpty() ? 0 : (items.size() - 1) / 2;  // entries with their file
    const QString lastLine = T(29165).arg(lines.value(lines.size() - 1, 1)) + QStringLiteral(": ");
    if (why.isEmpty() && (count < 1 || count > 100 || count != std::floor(count))) {
        why = countLine + T(29182);
    } else if (why.isEmpty() && cut && items.size() % 2 == 0) {
        why = lastLine + T(99920).arg(named + 1);
    } else if (why.isEmpty() && cut && named < static_cast<qsizetype>(count)) {
        why = lastLine + T(99921).arg(named).arg(static_cast<long>(count));
    } else if (why.isEmpty() && items.size() != 1 + 2 * static_cast<qsizetype>(count)) {
        // A line holding a cell too many or too few is named as such; otherwise entries beyond
        // the count would go unread, as would a count beyond the entries.
        why = indexLineFault(lines);
        if (why.isEmpty())
            why = countLine + T(99817).arg(static_cast<long>(count)).arg(named);
    }
    std::array<int, ListFileKind::Count> entryOf{};  // per kind: the entry naming it (1-based)
    for (int e = 0; why.isEmpty() && e < static_cast<int>(count); ++e) {
        const auto kind = platform::num::toDouble(items[1 + 2 * e]);
        const QString name = items[2 + 2 * e];
        if (!kind || *kind < 0 || *kind >= ListFileKind::Count || *kind != std::floor(*kind)) {
            why = T(29183).arg(e + 1).arg(ModFunLang::QuotedPart(items[1 + 2 * e]));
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
    if (!why.isEmpty())
        entries.clear();
    return entries;
}

// The entries of a list index file, its encoding decided as for list files (the files its names
// find beside it telling the two readings apart first) and asked about only where it can be read
// one way or the other: one refused whichever way is refused so, unasked. why receives the
// reason where it cannot be read, readAs the line a refusal adds; false where the question on its
// encoding was answered "import nothing".
bool readIndex(const QString& path, const QByteArray& bytes, QString& why, QString& readAs,
               std::vector<std::pair<int, QString>>& entries)
{
    const int codePage = ModShowFreFun::TextCodePage();
    IndexSigns signs(QFileInfo(path).absolutePath());
    Enc::Decision d = Enc::decide(bytes, {codePage, false, true}, signs);
    if (d.utf16) {
        why = T(29167);
        return true;
    }
    if (d.marked) {
        readAs = readAsText(d);
        why = markedTextError(QByteArrayView(bytes).sliced(3), 1);
        if (why.isEmpty())
            entries = indexEntries(QString::fromUtf8(bytes.mid(3)), why);
        return true;
    }
    // The entries as an answered decision reads them.
    auto read = [&](const Enc::Decision& a, QString& reason, QString& line) {
        line = a.high || gEncodingPolicy == Mod_List::EncodingPolicy::Utf8 ? readAsText(a) : QString();
        bool unreadable = false;
        const QString text = Enc::readCells(bytes, 0, a, codePage, &unreadable);
        if (const qsizetype bad = unreadable ? text.indexOf(QChar(0xFFFD)) : -1; bad >= 0) {
            reason = T(29165).arg(1 + lineEnds(QStringView(text).first(bad))) + QStringLiteral(": ") + codePageRefusal();
            return std::vector<std::pair<int, QString>>();
        }
        return indexEntries(text, reason);
    };
    std::optional<Enc::Way> chosen = d.ask() ? namedEncoding() : std::nullopt;
    if (d.ask() && !chosen) {
        Enc::Decision cp = d, utf8 = d;
        cp.answer(Enc::Way::CodePage);
        utf8.answer(Enc::Way::Utf8);
        QString cpWhy, utf8Why, line;
        read(cp, cpWhy, line);
        read(utf8, utf8Why, line);
        if (!cpWhy.isEmpty() && !utf8Why.isEmpty()) {
            why = refusedBothWays(cpWhy, utf8Why);
            return true;
        }
        if (gEncodingPolicy == Mod_List::EncodingPolicy::Refuse) {
            why = undecided(d).reason + refusalsText({cpWhy, utf8Why});
            return true;
        }
        // A reading refused is not offered; the question says why.
        const QString notOffered = !cpWhy.isEmpty() ? T(98320).arg(codePageName(codePage)) + QLatin1Char('\n') + cpWhy
                                   : !utf8Why.isEmpty() ? T(98321) + QLatin1Char('\n') + utf8Why
                                                         : QString();
        chosen = askEncoding(path, d, cpWhy.isEmpty(), utf8Why.isEmpty(), notOffered);
        if (!chosen)
            return false;
    }
    if (chosen)
        d.answer(*chosen);
    entries = read(d, why, readAs);
    return true;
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

// A line of the conflict report: what conflicts, in which list, the key, and both records.
QString conflictLine(int kind, int code, const QString& key, long recordNo, long otherNo)
{
    if (gKeys.conflictKind != kind) {
        gKeys.clearConflictTexts();
        gKeys.conflictKind = kind;
    }
    QString& head = gKeys.conflictHead[code == 1 ? 1 : 2];
    if (head.isEmpty())
        head = T(99006 + code) + QLatin1Char(',') + Mod_ListPort::KindName(kind) + QLatin1Char(':');
    if (gKeys.recordWord.isEmpty())
        gKeys.recordWord = T(99012);
    return head + key + QLatin1Char('(') + gKeys.recordWord + QString::number(recordNo) + QLatin1Char(',')
        + gKeys.recordWord + QString::number(otherNo) + QLatin1Char(')');
}

} // namespace

namespace Mod_List_Conflict {

int CheckRowConflict(int kind, long recordNo, int column, const QString& cell)
{
    int code = 0;
    const int k = conflictMatch(kind, keyOf(kind, column), cell, code);
    if (k < 0)
        return 0;
    if (gConflictLines.size() < kMaxConflictLines)
        gConflictLines << conflictLine(kind, code, ModShowFreFun::TrimNul(cell), recordNo, k + 1);
    return code;
}

int CheckIdConflict(int kind, long recordNo, int32_t id, int type)
{
    const auto it = gKeys.ids.constFind(idKey(id, type));
    if (it == gKeys.ids.cend() || *it == recordNo - 1)
        return 0;
    if (gConflictLines.size() < kMaxConflictLines)
        gConflictLines << conflictLine(kind, 1, QString::number(id), recordNo, *it + 1);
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
    if (!gKeys.newNames || gKeys.newNamesKind != kind) {
        gKeys.newNames.emplace([kind](const QString& text) { return Mod_ListPort::StoredName(kind, text) == text; });
        gKeys.newNamesKind = kind;
    }
    return gKeys.newNames->next(Mod_ListPort::StoredName(kind, name),
                                [](const QString& n) { return gKeys.names.contains(n); })
        .value_or(QString());
}

const std::optional<QString>& NewNames::headFor(Series& s, int width)
{
    const size_t at = static_cast<size_t>(width - s.digits);
    if (s.heads.size() <= at)
        s.heads.resize(at + 1);
    std::optional<QString>& head = s.heads[at];
    if (head)
        return head;
    // The name loses whole characters at its end until the number fits beside it; a number's
    // digit is a byte in every code page, so any number of the width fits as its zeros do.
    QString h = s.head;
    const QString zeros(width, u'0');
    while (!fits_(h + zeros)) {
        if (h.isEmpty())
            return head;  // not even the number alone
        h.chop(h.size() >= 2 && h.back().isLowSurrogate() && h[h.size() - 2].isHighSurrogate() ? 2 : 1);
    }
    head = h;
    return head;
}

std::optional<QString> NewNames::next(const QString& name, const std::function<bool(const QString&)>& taken)
{
    if (!last_ || name != lastName_) {
        qsizetype end = name.size();
        while (end > 0 && name[end - 1] >= u'0' && name[end - 1] <= u'9')
            --end;
        const int digits = static_cast<int>(std::max<qsizetype>(1, name.size() - end));
        // "CH" and "CH5" number alike (CH1, CH2, ...), "CH05" from CH01.
        const QString key = name.left(end) + QChar(u'\x01') + QString::number(digits);
        last_ = &series_.try_emplace(key, Series{name.left(end), digits, 1, {}}).first->second;
        lastName_ = name;
    }
    Series& s = *last_;
    for (;; ++s.number) {
        const QString number = QString::number(s.number).rightJustified(s.digits, u'0');
        const std::optional<QString>& head = headFor(s, static_cast<int>(number.size()));
        if (!head)
            return std::nullopt;
        QString candidate = *head + number;
        if (!taken(candidate)) {
            ++s.number;
            return candidate;
        }
    }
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
    // The header checked before the question on the file's encoding, where one comes.
    FileReader titles(kind, path, cgi);
    const qsizetype conflictLines = gConflictLines.size();
    const auto noteConflictLines = qScopeGuard([kind, conflictLines] {
        if (kind >= 0 && kind < ListFileKind::Count)
            gConflictLinesOf[static_cast<size_t>(kind)] = {conflictLines, gConflictLines.size()};
    });
    gKeys.clear();
    Mod_ListPort::InitColumnMap(kind);
    gImport().GroupListWideHeader = false;
    FileReading r;
    try {
        // Read from disk once: the encoding is decided on the bytes, which are then read.
        FileBytes bytes(fileInItsFolder(path));
        ListSigns signs(kind, cgi);
        Enc::Decision d = decide(cgi, bytes, signs);
        // Named headless, the answer of that name; read again as written, the answer given before.
        std::optional<Enc::Way> named = d.ask() ? namedEncoding() : std::nullopt;
        if (d.ask() && !named && gReadingAgain)
            if (const auto it = gEncodingAnswers.constFind(path); it != gEncodingAnswers.cend())
                named = *it;
        if (!d.ask() || named) {
            if (named)
                d.answer(*named);
            // A question the reading meets (two rows of one name) waits until the whole file has
            // shown what no answer mends (rows beyond the list, a character no field keeps).
            long rowsShown = 0;
            r = readFile(kind, path, cgi, bytes, signs, d, &rowsShown);
            askRows(r);
        } else {
            r = readAsked(kind, path, cgi, bytes, signs, d, titles);
        }
    } catch (const ImportError& e) {
        r = FileReading{};
        r.outcome = FileReading::Refused;
        r.refusal = e.reason;
        r.language = titles.headerLang;
    }
    if (r.outcome == FileReading::Stopped) {
        gKeys.clear();
        return false;
    }
    if (r.outcome == FileReading::Refused) {
        refuseFile(kind, path, r.refusal + r.readAs, r.language);
        gKeys.clear();
        return true;
    }
    FileReader& reader = *r.reader;
    reader.noteRemarks();
    for (auto [cellsOfFile, into] : {std::pair{&reader.numberCells, &gNumberCells}, std::pair{&reader.lostCells, &gLostCells},
                                      std::pair{&reader.markCells, &gMarkCells}})
        if (cellsOfFile->count > 0) {
            cellsOfFile->kind = kind;
            cellsOfFile->path = path;
            into->push_back(std::move(*cellsOfFile));
        }
    gMarkCellsNew += reader.markCellsNew;
    gImport().FileRecords[static_cast<size_t>(kind)] = reader.records;
    if (reader.skipped > 0)
        gImportNotes.push_back({kind, path, reader.skippedText()});
    if (reader.leftOut > 0)
        gImportNotes.push_back({kind, path, T(29188).arg(reader.leftOut).arg(Mod_ListPort::GetListCapacity(kind))});
    gKeys.clear();
    return true;
}

bool ImportFromFileList(const QString& path)
{
    // The system's code page is read once for the set, not once a file.
    const ModShowFreFun::AnsiCodePageScope codePage;
    QString why, readAs;
    std::vector<std::pair<int, QString>> entries;
    const QString folder = QFileInfo(path).absolutePath();
    if (const auto bytes = readIndexBytes(path, why); bytes && !readIndex(path, *bytes, why, readAs, entries))
        return false;  // the question on its encoding answered No
    why += why.isEmpty() ? QString() : readAs;
    if (!why.isEmpty()) {
        platform::msgBox(QStringLiteral("ImportFromFileListError\n") + ModFunLang::QuotedPath(path) + QStringLiteral(": ") + why);
        gImportFailures.push_back({-1, path, why});
        return false;
    }
    gListSet.clear();
    for (const auto& [kind, name] : entries)
        gListSet.push_back({kind, name});
    // Each list once (the index names none twice): read in the order that lets rows be told as
    // the records their cells name.
    std::vector<int> kinds;
    for (const auto& entry : entries)
        kinds.push_back(entry.first);
    std::vector<std::pair<int, QString>> byOrder;
    for (const int kind : Mod_ListPort::ReadingOrder(kinds))
        for (const auto& entry : entries)
            if (entry.first == kind)
                byOrder.push_back(entry);
    Mod_Progress::ClearSteps();
    for (const auto& entry : byOrder)
        Mod_Progress::AddStep(Mod_ListPort::GetListCapacity(entry.first));
    Mod_Progress::ShowStepProgress(T(30603));
    for (const auto& [kind, name] : byOrder) {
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

void SetNumberCellsPolicy(NumberCellsPolicy policy) { gNumberCellsPolicy = policy; }
NumberCellsPolicy GetNumberCellsPolicy() { return gNumberCellsPolicy; }

long NumberCellsKept()
{
    long total = 0;
    for (const NumberCellsOfFile& f : gNumberCells)
        total += f.count;
    return total;
}

QString NumberCellsQuestion()
{
    const long total = NumberCellsKept();
    QStringList lines;
    for (const NumberCellsOfFile& f : gNumberCells)
        for (const NumberCell& c : f.first)
            if (lines.size() < kNamedNumberCells)
                lines << numberCellText(f.path, c, true);
    QString text = counted(total, 98156, 98150) + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
    if (total > lines.size())
        text += QLatin1Char('\n') + T(98155).arg(total - lines.size());
    return text + QStringLiteral("\n\n") + T(total == 1 ? 98157 : 98153);
}

void NoteNumberCellsKept()
{
    for (const NumberCellsOfFile& f : gNumberCells) {
        QStringList lines;
        for (const NumberCell& c : f.first)
            lines << numberCellText(f.path, c, false);
        if (f.count > static_cast<long>(f.first.size()))
            lines << T(98155).arg(f.count - static_cast<long>(f.first.size()));
        gImportNotes.push_back({f.kind, f.path, counted(f.count, 98158, 98154) + QLatin1Char('\n') + lines.join(QLatin1Char('\n'))});
    }
}

void SetQuestionMarksPolicy(QuestionMarksPolicy policy) { gQuestionMarksPolicy = policy; }
QuestionMarksPolicy GetQuestionMarksPolicy() { return gQuestionMarksPolicy; }

long QuestionMarkCells()
{
    long total = 0;
    for (const NumberCellsOfFile& f : gMarkCells)
        total += f.count;
    return total;
}

long QuestionMarkCellsNew() { return gMarkCellsNew; }

namespace {
// The cells of files listed one by one (the first 20 of all), then how many more.
QString cellsListed(const std::vector<NumberCellsOfFile>& files, long total)
{
    QStringList lines;
    for (const NumberCellsOfFile& f : files)
        for (const NumberCell& c : f.first)
            if (lines.size() < kNamedNumberCells)
                lines << numberCellText(f.path, c, true);
    QString text = lines.join(QLatin1Char('\n'));
    if (total > lines.size())
        text += QLatin1Char('\n') + T(98155).arg(total - lines.size());
    return text;
}
// Remarks on each file naming its cells of one sort.
void noteCells(const std::vector<NumberCellsOfFile>& files, long long one, long long many)
{
    for (const NumberCellsOfFile& f : files) {
        QStringList lines;
        for (const NumberCell& c : f.first)
            lines << numberCellText(f.path, c, false);
        if (f.count > static_cast<long>(f.first.size()))
            lines << T(98155).arg(f.count - static_cast<long>(f.first.size()));
        gImportNotes.push_back({f.kind, f.path, counted(f.count, one, many) + QLatin1Char('\n') + lines.join(QLatin1Char('\n'))});
    }
}
} // namespace

QString QuestionMarksQuestion()
{
    const long total = QuestionMarkCells();
    const QString tail = gMarkCellsNew == 0 ? T(total == 1 ? 98157 : 98153)
        : total == 1                        ? T(98608)
                                            : T(98607).arg(gMarkCellsNew);
    return counted(total, 98605, 98604) + QStringLiteral("\n\n") + cellsListed(gMarkCells, total) + QStringLiteral("\n\n") + tail;
}

QString QuestionMarksRefusal()
{
    const long total = QuestionMarkCells();
    return counted(total, 98605, 98604) + QStringLiteral("\n\n") + cellsListed(gMarkCells, total) + QStringLiteral("\n\n") + T(98611);
}

void NoteQuestionMarksKept() { noteCells(gMarkCells, 98610, 98609); }

void NoteLettersLost() { noteCells(gLostCells, 98603, 98602); }

bool ReadAgainAsWritten(bool values, bool marks)
{
    const ImportStaging& s = gImport();
    std::vector<int> kinds;
    std::array<QString, ListFileKind::Count> paths;
    for (int k = 0; k < ListFileKind::Count; ++k)
        if (s.ImportedKinds[static_cast<size_t>(k)] && Mod_ListPort::IsImportRead(k)) {
            kinds.push_back(k);
            paths[static_cast<size_t>(k)] = s.FilePath[static_cast<size_t>(k)];
        }
    // What the first reading said of these files goes with it: each is read afresh, in the order
    // that lets rows be told as the records their cells name.
    const auto again = [&kinds](int kind) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); };
    gImportNotes.erase(std::remove_if(gImportNotes.begin(), gImportNotes.end(), [&](const ImportFailure& n) { return again(n.kind); }),
                       gImportNotes.end());
    std::vector<std::pair<qsizetype, qsizetype>> lines;
    for (const int k : kinds)
        lines.push_back(gConflictLinesOf[static_cast<size_t>(k)]);
    std::sort(lines.begin(), lines.end());
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (it->first < it->second && it->second <= gConflictLines.size())
            gConflictLines.remove(it->first, it->second - it->first);
    gNumberCells.clear();
    gLostCells.clear();
    gMarkCells.clear();
    gMarkCellsNew = 0;
    gReadingAgain = true;
    gReadingAsWritten = values;
    gMarksAsWritten = marks;
    const auto done = qScopeGuard([] { gReadingAgain = gReadingAsWritten = gMarksAsWritten = false; });
    for (const int k : Mod_ListPort::ReadingOrder(kinds))
        if (!ImportFromFile(k, paths[static_cast<size_t>(k)]))
            return false;
    return true;
}

void ForgetNumberCells()
{
    gNumberCells.clear();
    gLostCells.clear();
    gMarkCells.clear();
    gMarkCellsNew = 0;
    gReadingAgain = gMarksAsWritten = false;
    gEncodingAnswers.clear();
    gConflictLinesOf.fill({0, 0});
    gReadingAsWritten = false;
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

QString ImportSummary(bool committed)
{
    auto line = [](const ImportFailure& f) {
        QString text = QStringLiteral("\n");
        if (f.kind >= 0)
            text += Mod_ListPort::KindName(f.kind) + QStringLiteral(" (")
                + QString::number(f.kind) + QStringLiteral("): ");
        return text + ModFunLang::QuotedPath(f.path) + QStringLiteral(": ") + withLanguage(f.reason, f.language);
    };
    // A file of a list the import does not read failed nothing: beside lists imported it is
    // information (every set the program exports holds the zone bars); alone it imported nothing.
    const bool imported = AnyListImported();
    std::vector<const ImportFailure*> failed, notRead;
    for (const ImportFailure& f : gImportFailures)
        (f.kind >= 0 && !Mod_ListPort::IsImportRead(f.kind) && imported ? notRead : failed).push_back(&f);
    // Changes the user accepted beyond the cells of the files are named again, never a bare
    // "Import Complete!".
    QString text = gImportChanges.isEmpty() || !committed ? QString() : T(99703) + Mod_List::ImportChangesText(true);
    if (failed.empty() && text.isEmpty() && committed)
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
    const auto fileLine = [](int kind, const QString& path) {
        return QStringLiteral("\n") + Mod_ListPort::KindName(kind) + QStringLiteral(" (") + QString::number(kind)
            + QStringLiteral("): ") + ModFunLang::QuotedPath(path);
    };
    if (!notRead.empty()) {
        text += QLatin1Char('\n') + T(99923);
        for (const ImportFailure* f : notRead)
            text += fileLine(f->kind, f->path);
    }
    // Beside files refused, every file imported is named: those with remarks below, the others
    // here.
    if (!failed.empty() && imported) {
        QString plain;
        const ImportStaging& s = gImport();
        for (int k = 0; k < ListFileKind::Count; ++k)
            if (s.ImportedKinds[static_cast<size_t>(k)] && Mod_ListPort::IsImportRead(k)
                && std::none_of(gImportNotes.cbegin(), gImportNotes.cend(), [k](const ImportFailure& n) { return n.kind == k; }))
                plain += fileLine(k, s.FilePath[static_cast<size_t>(k)]);
        if (!plain.isEmpty())
            text += QLatin1Char('\n') + T(committed ? 98166 : 98167) + plain;
    }
    // Files read with remarks (rows renamed, columns not read) under words of their own wherever
    // other lists come before them, so that none reads as a file not imported or a change.
    if (!gImportNotes.empty() && !text.isEmpty() && text != QLatin1String("Import Complete!"))
        text += QLatin1Char('\n') + T(committed ? 29180 : 29198);
    for (const ImportFailure& n : gImportNotes)
        text += line(n);
    // Files refused beside files read: the last line counts what became of them. A window too
    // small for the message keeps its last line in sight, which is then no file's line apart from
    // the words it stands under.
    if (!failed.empty()) {
        long read = 0, remarked = 0;
        const ImportStaging& s = gImport();
        for (int k = 0; k < ListFileKind::Count; ++k)
            if (s.ImportedKinds[static_cast<size_t>(k)] && Mod_ListPort::IsImportRead(k)) {
                ++read;
                remarked += std::any_of(gImportNotes.cbegin(), gImportNotes.cend(), [k](const ImportFailure& n) { return n.kind == k; });
            }
        if (read > 0)
            text += QLatin1Char('\n') + T(committed ? 98612 : 98613).arg(read).arg(remarked).arg(static_cast<long>(failed.size()));
    }
    if (text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);  // nothing before the first list (not committed)
    return text;
}

} // namespace Mod_List
