// The list import over a table of edits, not a sample: every list the import reads x every edit a
// technician makes of a list file (rows deleted, renumbered, moved to a free number; records
// renamed, names swapped in one file or in every file, a name passed on; members removed, added,
// reordered, a member no record has beside members that stay; in a same-name zone or scan-list
// file, frequencies beside a member that are another channel's of its name, else no channel's of
// its name, the member kept in its place or moved; a channel's contact cell typed with another
// contact's name; in a same-name file, every reference cell typed with another record's name, the
// call ID or frequencies beside it left as exported; on the edge codeplug, members of names several channels share, on other
// frequencies or on one frequency pair, added or taken out, and members beside one naming no
// record; a text typed longer than the radio keeps in every list with such a field, and two
// channel names that the radio's 8 bytes make one; the numbers saved again by a spreadsheet,
// which changes nothing) x the four pairs of
// export and import name
// modes x both editions x three codeplugs (as the editors leave them; written to the
// radio and read back; with the states a radio holds that the editors do not make). Each case
// ends in the identity, in a question whose items are exactly the fields that then change (No
// changing nothing, Yes giving the oracle's codeplug), or in a refusal naming the file.
//
// Every codeplug holds rows enough in every list for every edit, under every origin (three records
// at least and a number free, members to remove, add and reorder, two names of their own to swap:
// randomcodeplug::Fill with everyList), so no list kind x edit is passed over for want of rows; an
// edit passed over fails the test.
//
// One export per codeplug and export mode; the cases edit copies of its files in process. A case
// is named "<origin> <edition> <export mode>><import mode> k<kind> <edit> <scope>";
// T410_TABLE_CASE=<regular expression> runs the cases whose names match it, T410_PROPERTY_SEED
// another base seed, T410_TABLE_DETAILS=<n> how many failing cases print in full (25).
#include "RandomImportFixture.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <iostream>

namespace {

using namespace importoracle;
using platform::Answer;

enum class Origin { Editor, Read, Edge };

// One part of the table: a codeplug's edits of one list, or those of the whole set (kind -1: the
// set as exported, and every file saved again by a spreadsheet). The parts of one codeplug share
// its seed and run side by side under ctest.
struct Param
{
    Origin origin;
    bool english;
    int exportMode;  // gSameName at export
    int index;       // of the codeplug, for its seed
    int kind;        // the list whose edits the part makes; -1 the set's
};

QString OriginName(Origin o);
QString ModeName(int m);
QString PartName(int kind);
QString ParamName(const Param& p);
void PrintTo(const Param& p, std::ostream* os)
{
    *os << OriginName(p.origin).toStdString() << (p.english ? " English " : " GBK ") << ModeName(p.exportMode).toStdString()
        << " " << PartName(p.kind).toStdString();
}

QString OriginName(Origin o) { return o == Origin::Editor ? QStringLiteral("editor") : o == Origin::Read ? QStringLiteral("read") : QStringLiteral("edge"); }
QString ModeName(int m) { return m > 0 ? QStringLiteral("same") : QStringLiteral("unique"); }
QString PartName(int kind)
{
    static const char* const names[ListFileKind::Count] = {
        "Channel", "RadioId", "Zone", "ScanList", "AddressBook", "Contact", "Sms", "FmRadio", "GroupList", "FiveTone",
        "TwoTone", "Dtmf", "QuickCall", "StatusMsg", "OneKey", "RoamChannel", "RoamZone", "Aprs", "ZoneBars", "Zdc1200"};
    return kind < 0 ? QStringLiteral("Set") : QString::fromLatin1(names[kind]);
}
QString ParamName(const Param& p)
{
    return OriginName(p.origin) + QLatin1Char('_') + (p.english ? QStringLiteral("English") : QStringLiteral("GBK"))
        + QLatin1Char('_') + ModeName(p.exportMode) + QLatin1Char('_') + PartName(p.kind);
}

enum class Edit {
    Unchanged,
    DeleteFirst,
    DeleteLast,
    SwapNumbers,
    MoveToFree,
    Rename,
    SwapNames,
    SwapNamesEverywhere,
    GiveOldName,
    RemoveMember,
    AddMember,
    ReorderMembers,
    NameNoRecord,
    MemberFrequencies,
    MovedMemberFrequencies,
    AddSharedName,
    RemoveOneOfTwo,
    AddSharedNameAndFrequencies,
    RemoveOneOfTwoOnOneFrequencyPair,
    OwnMember,
    ContactCell,
    ReferenceCells,
    StaleBeside,
    SwapNumbersOfOneName,
    SwapWithContacts,
    SwapWithZones,
    EmptyRows,
    Spreadsheet,
    LongText,
    LongNameEverywhere,
    TwoCutToOne,
};
constexpr Edit kEdits[] = {Edit::DeleteFirst, Edit::DeleteLast,          Edit::SwapNumbers, Edit::MoveToFree,
                           Edit::Rename,      Edit::SwapNames,           Edit::SwapNamesEverywhere,
                           Edit::GiveOldName, Edit::RemoveMember,        Edit::AddMember,
                           Edit::ReorderMembers, Edit::NameNoRecord, Edit::MemberFrequencies,
                           Edit::MovedMemberFrequencies, Edit::AddSharedName, Edit::RemoveOneOfTwo,
                           Edit::AddSharedNameAndFrequencies, Edit::RemoveOneOfTwoOnOneFrequencyPair, Edit::OwnMember,
                           Edit::ContactCell, Edit::ReferenceCells, Edit::StaleBeside, Edit::SwapNumbersOfOneName, Edit::SwapWithContacts, Edit::SwapWithZones, Edit::EmptyRows,
                           Edit::Spreadsheet, Edit::LongText, Edit::LongNameEverywhere, Edit::TwoCutToOne};

QString EditName(Edit e)
{
    switch (e) {
    case Edit::Unchanged: return QStringLiteral("unchanged");
    case Edit::DeleteFirst: return QStringLiteral("delete-row-1");
    case Edit::DeleteLast: return QStringLiteral("delete-last-row");
    case Edit::SwapNumbers: return QStringLiteral("swap-numbers");
    case Edit::MoveToFree: return QStringLiteral("move-to-free-number");
    case Edit::Rename: return QStringLiteral("rename");
    case Edit::SwapNames: return QStringLiteral("swap-names-one-file");
    case Edit::SwapNamesEverywhere: return QStringLiteral("swap-names-every-file");
    case Edit::GiveOldName: return QStringLiteral("give-old-name");
    case Edit::RemoveMember: return QStringLiteral("remove-member");
    case Edit::AddMember: return QStringLiteral("add-member");
    case Edit::ReorderMembers: return QStringLiteral("reorder-members");
    case Edit::NameNoRecord: return QStringLiteral("name-no-record");
    case Edit::MemberFrequencies: return QStringLiteral("member-other-frequencies");
    case Edit::MovedMemberFrequencies: return QStringLiteral("moved-member-other-frequencies");
    case Edit::AddSharedName: return QStringLiteral("add-member-of-a-shared-name");
    case Edit::RemoveOneOfTwo: return QStringLiteral("one-of-two-members-of-one-name-gone");
    case Edit::AddSharedNameAndFrequencies: return QStringLiteral("add-member-of-a-shared-name-and-frequency-pair");
    case Edit::RemoveOneOfTwoOnOneFrequencyPair: return QStringLiteral("one-of-two-members-of-one-name-and-frequency-pair-gone");
    case Edit::OwnMember: return QStringLiteral("members-beside-one-naming-no-record");
    case Edit::ContactCell: return QStringLiteral("contact-cell-typed");
    case Edit::ReferenceCells: return QStringLiteral("reference-cells-typed");
    case Edit::StaleBeside: return QStringLiteral("reference-cells-typed-beside-stale-values");
    case Edit::SwapNumbersOfOneName: return QStringLiteral("swap-numbers-of-two-of-one-name");
    case Edit::SwapWithContacts: return QStringLiteral("swap-names-of-channels-and-contacts");
    case Edit::SwapWithZones: return QStringLiteral("swap-names-of-channels-and-zones");
    case Edit::EmptyRows: return QStringLiteral("rows-of-empty-cells");
    case Edit::Spreadsheet: return QStringLiteral("numbers-as-a-spreadsheet-saves-them");
    case Edit::LongText: return QStringLiteral("text-longer-than-the-radio-keeps");
    case Edit::LongNameEverywhere: return QStringLiteral("name-longer-than-the-radio-keeps-in-every-file");
    case Edit::TwoCutToOne: return QStringLiteral("two-names-the-radio-keeps-as-one");
    }
    return {};
}

QString Quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// Whether the import asked the question of a text: its longest fixed piece in a question.
bool AsksOf(const Outcome& o, long long id)
{
    QString head;
    for (const QString& piece : T(id).split(QRegularExpression(QStringLiteral("%\\d"))))
        if (piece.trimmed().size() > head.size())
            head = piece.trimmed();
    return !head.isEmpty() && std::any_of(o.questions.begin(), o.questions.end(), [&](const QString& q) { return q.contains(head); });
}

// What is wrong with the question on cells a spreadsheet's number reading changed against the
// cells the edit changed so: asked where it changed none, not asked once, another count, a cell
// named that is none of them, not the first 20 named, "how many more" not said; "" for nothing.
QString NumberQuestionWrong(const Outcome& o, const std::vector<NumberReadCell>& want)
{
    QStringList asked;
    for (const QString& q : o.questions)
        if (IsNumberQuestion(q))
            asked << q;
    if (want.empty())
        return asked.isEmpty() ? QString() : QStringLiteral("asked about cells a spreadsheet read as numbers, and it read none");
    if (asked.size() != 1)
        return QStringLiteral("not asked once about the %1 cells a spreadsheet read as numbers").arg(want.size());
    const QString& q = asked[0];
    if (!q.startsWith(NumberQuestionHead(static_cast<long>(want.size()))))
        return QStringLiteral("the question does not count the %1 cells a spreadsheet read as numbers: %2").arg(want.size()).arg(q.left(400));
    const QString piece = T(98151).section(QStringLiteral("%1"), 0, 0);
    int listed = 0;
    for (const QString& line : q.split(QLatin1Char('\n'))) {
        if (!line.contains(piece))
            continue;
        ++listed;
        const bool known = std::any_of(want.begin(), want.end(), [&](const NumberReadCell& c) {
            return line.startsWith(Mod_ListPort::DefaultFileName(c.kind) + QStringLiteral(", ") + T(99925).arg(c.line))
                && line.contains(T(29179).arg(Clean(c.title), T(98151).arg(c.cell, c.text)));
        });
        if (!known)
            return QStringLiteral("the question names a cell a spreadsheet did not read as a number: ") + line;
    }
    const int shown = std::min(20, static_cast<int>(want.size()));
    if (listed != shown)
        return QStringLiteral("the question names %1 cells, not the first %2 of %3").arg(listed).arg(shown).arg(want.size());
    if (want.size() > 20 && !q.contains(T(98155).arg(want.size() - 20)))
        return QStringLiteral("the question does not say how many more cells it asks about");
    return {};
}

// Texts that read as numbers, as technicians type them, one record of each list in use: DTMF codes
// "1313*4" (stored and written "1313E4"), "005" and "7*95" (a spreadsheet writes its number "7E+95",
// which no DTMF code holds), a five-tone code "1E1" (the repeat tone) and names "07", "08" and
// "09" of the signalling entries, status messages "007" and "1E5", names "00123", "0042", "001",
// "1.50", "2.0", "010", "05" and "06" (a channel's contact, a zone's member, a key's target may
// name them).
// A text is left out where the list holds a name a spreadsheet would save it as already.
void AddNumberTexts(uint32_t seed)
{
    randomcodeplug::Rng r(seed ^ 0x4E554Du);
    const auto used = [&r](int n, const auto& inUse, int not1 = -1, int not2 = -1) {
        std::vector<int> u;
        for (int i = 0; i < n; ++i)
            if (inUse(i) && i != not1 && i != not2)
                u.push_back(i);
        return u.empty() ? -1 : r.pick(u);
    };
    // Whether no record of the list carries the name the text is saved as.
    const auto free = [](int kind, const QString& text) {
        const QString saved = *AsNumberReadingWrites(text);
        for (int i = 0; i < Capacity(kind); ++i)
            if (InUse(gCodeplug.work, kind, i) && (NameOf(gCodeplug.work, kind, i) == saved || NameOf(gCodeplug.work, kind, i) == text))
                return false;
        return true;
    };
    const auto dtmfUsed = [](int i) { return gDtmf.Codes[static_cast<size_t>(i)].Length > 0; };
    const int d1 = used(16, dtmfUsed), d2 = used(16, dtmfUsed, d1), d3 = used(16, dtmfUsed, d1, d2);
    const QString codes[] = {QStringLiteral("1313E4"), QStringLiteral("005"), QStringLiteral("7E95")};
    int k = 0;
    for (const int d : {d1, d2, d3}) {
        if (d >= 0) {
            gDtmf.Codes[static_cast<size_t>(d)].Code = codes[k];
            gDtmf.Codes[static_cast<size_t>(d)].Length = static_cast<int16_t>(codes[k].size());
        }
        ++k;
    }
    if (const int t = used(100, [](int i) { return gTone5.IdList[static_cast<size_t>(i)].Valid > 0; }); t >= 0) {
        Tone5CodeRec& e = gTone5.IdList[static_cast<size_t>(t)];
        e.Tones = QStringLiteral("1E1");
        e.ToneCount = 3;
        if (free(ListFileKind::Tone5Code, QStringLiteral("07")))
            randomcodeplug::StoreName(e.ToneShow, QStringLiteral("07"));
    }
    if (const int t = used(24, [](int i) { return gTone2.Codes[static_cast<size_t>(i)].Valid > 0; });
        t >= 0 && free(ListFileKind::Tone2Code, QStringLiteral("08")))
        randomcodeplug::StoreName(gTone2.Codes[static_cast<size_t>(t)].ToneShow, QStringLiteral("08"));
    if (const int m = used(100, [](int i) { return gMdc.IdList[static_cast<size_t>(i)].Valid != 0; });
        m >= 0 && free(ListFileKind::MdcCode, QStringLiteral("09")))
        randomcodeplug::StoreName(gMdc.IdList[static_cast<size_t>(m)].Name, QStringLiteral("09"));
    const auto msgUsed = [](int i) { return gOneTouch.StatusMsgs[static_cast<size_t>(i)].Valid > 0; };
    if (const int m = used(32, msgUsed); m >= 0) {
        randomcodeplug::StoreName(gOneTouch.StatusMsgs[static_cast<size_t>(m)].Content, QStringLiteral("007"));
        if (const int m2 = used(32, msgUsed, m); m2 >= 0)
            randomcodeplug::StoreName(gOneTouch.StatusMsgs[static_cast<size_t>(m2)].Content, QStringLiteral("1E5"));
    }
    const auto name = [&](int kind, const QString& text, const auto& set) {
        const int i = used(Capacity(kind), [kind](int j) { return InUse(gCodeplug.work, kind, j); });
        if (i >= 0 && free(kind, text))
            set(static_cast<size_t>(i), text);
    };
    name(ListFileKind::RadioId, QStringLiteral("00123"), [](size_t i, const QString& t) { randomcodeplug::StoreName(gRadioIdList[i].Name, t); });
    name(ListFileKind::Contact, QStringLiteral("0042"), [](size_t i, const QString& t) { randomcodeplug::StoreName(gContactList[i].Name, t); });
    name(ListFileKind::Channel, QStringLiteral("001"), [](size_t i, const QString& t) { randomcodeplug::StoreName(gChannelList[i].Name, t); });
    name(ListFileKind::Zone, QStringLiteral("1.50"), [](size_t i, const QString& t) { randomcodeplug::StoreName(gZoneList[i].ZoneName, t); });
    name(ListFileKind::ScanList, QStringLiteral("2.0"), [](size_t i, const QString& t) { randomcodeplug::StoreName(gScanListTable[i].name, t); });
    name(ListFileKind::GCallList, QStringLiteral("010"), [](size_t i, const QString& t) { randomcodeplug::StoreName(gGCallList[i].G_Name, t); });
    name(ListFileKind::RoamChannel, QStringLiteral("05"), [](size_t i, const QString& t) { randomcodeplug::StoreName(gRoamChannelList[i].WCName, t); });
    name(ListFileKind::RoamZone, QStringLiteral("06"), [](size_t i, const QString& t) { randomcodeplug::StoreName(gRoamZoneList[i].Name, t); });
}

// The column of a text whose field holds more than the radio keeps of it, and how much the radio
// keeps (bytes in the codeplug's code page, a five-tone name's characters); -1 for none.
int RadioTextColumn(int kind)
{
    switch (kind) {
    case ListFileKind::Channel: return 1;
    case ListFileKind::Tone5Code: return 4;
    case ListFileKind::StatusMsg: return 1;
    default: return -1;
    }
}
int RadioTextBytes(int kind)
{
    return kind == ListFileKind::Channel ? Mod_ListPort::kChannelNameRadioBytes
        : kind == ListFileKind::Tone5Code ? Mod_ListPort::kTone5NameChars
                                           : Mod_ListPort::kStatusTextRadioBytes;
}

// Whether an edit is one a kind's file can take at all, exported in the mode given from a codeplug
// of the origin given (whether this codeplug's file has the rows for it is the edit maker's to see).
bool Applies(int kind, Edit e, int exportMode, Origin origin)
{
    const std::vector<Column> cols = Columns(kind);
    const bool numbered = !cols.empty() && cols[0].type == Cell::RecordNo;
    switch (e) {
    case Edit::Unchanged: case Edit::EmptyRows: case Edit::Spreadsheet: return true;
    // Two records of one name: the edge codeplug's.
    case Edit::AddSharedName: case Edit::RemoveOneOfTwo: case Edit::AddSharedNameAndFrequencies:
    case Edit::RemoveOneOfTwoOnOneFrequencyPair: case Edit::OwnMember:
        return origin == Origin::Edge && (kind == ListFileKind::Zone || kind == ListFileKind::ScanList);
    case Edit::ContactCell: return kind == ListFileKind::Channel;
    case Edit::ReferenceCells:
        return kind == ListFileKind::Channel || kind == ListFileKind::ScanList || kind == ListFileKind::OneKey;
    // Only a same-name export writes a call ID or frequencies beside a reference to leave stale
    // (in a unique-mode file the edit is the two above).
    case Edit::StaleBeside:
        return exportMode > 0 && (kind == ListFileKind::Channel || kind == ListFileKind::ScanList || kind == ListFileKind::OneKey);
    // The texts whose fields hold more than the radio keeps of them.
    case Edit::LongText: return RadioTextColumn(kind) >= 0;
    case Edit::LongNameEverywhere: case Edit::TwoCutToOne: return kind == ListFileKind::Channel;
    case Edit::SwapNumbersOfOneName:
        return origin == Origin::Edge && (kind == ListFileKind::Channel || kind == ListFileKind::Contact);
    case Edit::SwapWithContacts: case Edit::SwapWithZones: return kind == ListFileKind::Channel;
    case Edit::DeleteFirst: case Edit::DeleteLast: return !FixedRows(kind);
    case Edit::MoveToFree: return numbered && !FixedRows(kind);
    case Edit::SwapNumbers: return numbered;
    case Edit::Rename: case Edit::SwapNames: case Edit::SwapNamesEverywhere: case Edit::GiveOldName: return NameMatched(kind);
    // Only a same-name export writes the frequencies beside a zone's or scan list's members.
    case Edit::MemberFrequencies: case Edit::MovedMemberFrequencies:
        return exportMode > 0 && (kind == ListFileKind::Zone || kind == ListFileKind::ScanList);
    default: return kind == ListFileKind::Zone || kind == ListFileKind::ScanList || kind == ListFileKind::GCallList
            || kind == ListFileKind::RoamZone;
    }
}

// One edit of the exported files: the edited tables (the kind's and, for names swapped in every
// file, the others), in words.
struct Edited
{
    int kind = -1;
    Edit edit = Edit::Unchanged;
    std::map<int, Table> files;
    QString what;
    bool everywhere = false;  // the set is imported whole
    // The cells of text columns a spreadsheet's number reading changed (numbers saved again).
    std::vector<NumberReadCell> numberCells;
    // Texts typed longer than the radio keeps: the line, the text and what is stored; the later
    // of two names that become one is renamed instead where the import asks.
    struct Cut
    {
        int line;
        QString typed, stored;
        bool later = false;
    };
    std::vector<Cut> cuts;
    // Reference cells typed with another record's name whose call ID or frequencies beside them,
    // left as exported, are not that record's.
    int stale = 0;
};

// Makes the edits of one codeplug's export, in the files' own columns (the export's mode).
class TableMaker
{
public:
    TableMaker(uint32_t seed, const Data& before, const ExportedSet& set, const randomcodeplug::EdgeStates& edge)
        : seed_(seed), before_(before), set_(set), edge_(edge)
    {
    }

    std::optional<Edited> make(int kind, Edit edit)
    {
        randomcodeplug::Rng r(seed_ ^ (static_cast<uint32_t>(kind) * 2654435761u) ^ (static_cast<uint32_t>(edit) * 40503u));
        randomcodeplug::Texts texts(r);
        Edited e;
        e.kind = kind;
        e.edit = edit;
        Table t = set_.tables.at(kind);
        const std::vector<Column> cols = Columns(kind);
        const std::vector<int> at = MapHeader(t, cols);
        const auto place = [&](int col) {
            const auto it = std::find(at.begin(), at.end(), col);
            return it == at.end() ? -1 : static_cast<int>(it - at.begin());
        };
        const int rows = static_cast<int>(t.rows.size());
        const int no = !cols.empty() && cols[0].type == Cell::RecordNo ? place(0) : -1;
        const int nameAt = place(IdentityNameColumn(kind, cols));
        int membersCol = -1;
        for (size_t k = 0; k < cols.size(); ++k)
            if (cols[k].type == Cell::RefList)
                membersCol = static_cast<int>(k);
        const auto cell = [&](int row, int h) -> QString& { return t.rows[row][h]; };
        const auto line = [&](int row) { return t.lines[row]; };
        const QString file = Mod_ListPort::DefaultFileName(kind);
        const auto set = [&](int row, int h, const QString& now) {
            e.what += QStringLiteral("%1 line %2 column %3: %4 -> %5; ")
                          .arg(file)
                          .arg(line(row))
                          .arg(Quoted(t.header.value(h)), Quoted(cell(row, h)), Quoted(now));
            cell(row, h) = now;
        };
        // The names of the list's rows, cleaned, and a row's.
        const auto nameOf = [&](int row) { return Clean(t.rows[row].value(nameAt)); };
        const auto unique = [&](int row) {
            const QString n = nameOf(row);
            int count = 0;
            for (int k = 0; k < rows; ++k)
                count += nameOf(k).compare(n, Qt::CaseInsensitive) == 0 ? 1 : 0;
            return !n.isEmpty() && count == 1;
        };
        const auto fresh = [&](int refKind, const QStringList& taken) {
            const bool ascii = refKind == ListFileKind::Tone2Code || refKind == ListFileKind::Tone5Code || refKind == ListFileKind::MdcCode;
            for (;;) {
                const QString n = texts.text(NameBytes(refKind), true, ascii);
                if (!taken.contains(n, Qt::CaseInsensitive))
                    return n;
            }
        };
        const auto listNames = [&]() {
            QStringList out;
            for (int k = 0; k < rows; ++k)
                out << nameOf(k);
            for (int i = 0; i < Capacity(kind); ++i)
                if (InUse(before_, kind, i))
                    out << NameOf(before_, kind, i);
            return out;
        };
        // Rows a case prefers (the edge codeplug's zone and scan list of two channels of one
        // name, and the channels beside them), else any.
        const auto pickRow = [&](const std::function<bool(int)>& ok) -> int {
            std::vector<int> fine, preferred;
            const std::vector<long> recs = RowRecords(t, kind, at);
            for (int k = 0; k < rows; ++k) {
                if (!ok(k))
                    continue;
                fine.push_back(k);
                if (prefers(kind, static_cast<int>(recs[static_cast<size_t>(k)] - 1), edit))
                    preferred.push_back(k);
            }
            if (!preferred.empty())
                return r.pick(preferred);
            return fine.empty() ? -1 : r.pick(fine);
        };
        // The row of record i (0-based); -1 for none.
        const auto rowOf = [&](int i) {
            const std::vector<long> recs = RowRecords(t, kind, at);
            for (int k = 0; k < rows; ++k)
                if (recs[static_cast<size_t>(k)] == i + 1)
                    return k;
            return -1;
        };
        switch (edit) {
        case Edit::Unchanged: return std::nullopt;
        case Edit::LongText: case Edit::LongNameEverywhere: case Edit::TwoCutToOne: {
            // A text of exactly what the radio keeps, no record's name (as stored) in the list,
            // typed with more after it; in every file, the cells naming the record's name too.
            const int bytes = RadioTextBytes(kind);
            const int h = place(RadioTextColumn(kind));
            const bool ascii = kind == ListFileKind::Tone5Code;
            if (h < 0 || rows < (edit == Edit::TwoCutToOne ? 2 : 1))
                return std::nullopt;
            QStringList taken;
            for (const QString& n : listNames())
                taken << CutName(n, bytes).toLower();
            QString base;
            do {
                base = texts.text(bytes, false, ascii);
                while (randomcodeplug::TextBytes(base) < bytes)
                    base += QChar(u'a' + r.in(0, 25));
            } while (randomcodeplug::TextBytes(base) != bytes || taken.contains(base.toLower()));
            const auto typed = [&] { return base + texts.text(6, false, ascii); };
            const std::vector<int> two = edit != Edit::TwoCutToOne ? std::vector<int>{pickRow([&](int k) { return nameAt < 0 || unique(k); })}
                                                                   : r.distinct(rows, 2);
            if (two[0] < 0)
                return std::nullopt;
            const QString was = nameOf(two[0]);
            for (const int row : two) {
                const QString t = typed();
                e.cuts.push_back({line(row), t, base, row == std::max(two.front(), two.back()) && two.size() == 2});
                set(row, h, t);
            }
            if (edit == Edit::LongNameEverywhere) {
                e.files[kind] = t;
                e.everywhere = true;
                swapInOtherFiles(e, kind, was, e.cuts[0].typed);
                return e;
            }
            break;
        }
        case Edit::Spreadsheet: {
            const int n = AsSpreadsheetSaves(t, kind, spreadsheetWay(r), &e.numberCells, true);
            e.what = QStringLiteral("%1: %2 numbers as a spreadsheet saves them, %3 of them texts").arg(file).arg(n).arg(e.numberCells.size());
            break;
        }
        case Edit::EmptyRows: {
            // One before the rows and the others among them: more rows than the list holds
            // records, which they must not count against.
            const int n = std::max(2, Capacity(kind) - rows + 1);
            const QStringList empty = QStringList(t.header.size(), QString());
            t.rows.insert(0, empty);
            for (int k = 1; k < n; ++k)
                t.rows.insert(1 + rows / 2, empty);
            t.lines.clear();
            for (int k = 0; k < t.rows.size(); ++k)
                t.lines << k + 2;
            e.what = QStringLiteral("%1: %2 rows of empty cells, the first before the rows").arg(file).arg(n);
            break;
        }
        case Edit::ContactCell: {
            // A channel's contact cell typed with another contact's name, one no other contact
            // has; in a same-name file the call ID beside it too.
            int contactAt = -1;
            for (size_t k = 0; k < cols.size(); ++k)
                if (cols[k].type == Cell::Ref && cols[k].refKind == ListFileKind::Contact)
                    contactAt = place(static_cast<int>(k));
            const int idAt = contactAt >= 0 && contactAt + 1 < static_cast<int>(at.size()) && at[static_cast<size_t>(contactAt + 1)] >= 0
                    && cols[static_cast<size_t>(at[static_cast<size_t>(contactAt + 1)])].extra
                ? contactAt + 1
                : -1;
            if (contactAt < 0 || rows < 1)
                return std::nullopt;
            std::map<QString, int> named;
            for (int i = 0; i < kContactSlots; ++i)
                if (InUse(before_, ListFileKind::Contact, i))
                    ++named[NameOf(before_, ListFileKind::Contact, i).toLower()];
            std::vector<int> unique;
            for (int i = 0; i < kContactSlots; ++i)
                if (InUse(before_, ListFileKind::Contact, i) && named[NameOf(before_, ListFileKind::Contact, i).toLower()] == 1
                    && !Mod_ListPort::NameBeyondField(ListFileKind::Contact, NameOf(before_, ListFileKind::Contact, i)))
                    unique.push_back(i);
            const int row = pickRow([&](int k) {
                return std::any_of(unique.begin(), unique.end(), [&](int i) { return NameOf(before_, ListFileKind::Contact, i) != Clean(cell(k, contactAt)); });
            });
            if (row < 0)
                return std::nullopt;
            std::vector<int> others;
            for (int i : unique)
                if (NameOf(before_, ListFileKind::Contact, i) != Clean(cell(row, contactAt)))
                    others.push_back(i);
            const int to = r.pick(others);
            set(row, contactAt, NameOf(before_, ListFileKind::Contact, to));
            if (idAt >= 0)
                set(row, idAt, QString::number(before_.ContactList[static_cast<size_t>(to)].Code));
            break;
        }
        case Edit::ReferenceCells: case Edit::StaleBeside: {
            // The single reference cells of one row (a channel's radio ID and group list, a scan
            // list's priority channels, a key's target where it calls a contact) each typed with
            // the name of another record that one record carries, a scan list's priority channels
            // with another member's; in a same-name file what the export writes beside it for that
            // record too (a channel's contact cell has an edit of its own). Beside stale values:
            // the channel's contact cell too, and what stands beside each cell left as exported.
            const bool stale = edit == Edit::StaleBeside;
            std::vector<int> refCols;
            for (size_t k = 0; k < cols.size(); ++k)
                if (cols[k].type == Cell::Ref && place(static_cast<int>(k)) >= 0
                    && (stale || !(kind == ListFileKind::Channel && cols[k].refKind == ListFileKind::Contact)))
                    refCols.push_back(static_cast<int>(k));
            const int membersAt = membersCol < 0 ? -1 : place(membersCol);
            // The records of a list that alone carry their names, by index.
            std::map<int, std::vector<int>> alone;
            const auto aloneOf = [&](int refKind) -> const std::vector<int>& {
                if (const auto it = alone.find(refKind); it != alone.end())
                    return it->second;
                std::map<QString, int> named;
                for (int i = 0; i < Capacity(refKind); ++i)
                    if (InUse(before_, refKind, i))
                        ++named[NameOf(before_, refKind, i).toLower()];
                std::vector<int>& out = alone[refKind];
                for (int i = 0; i < Capacity(refKind); ++i)
                    if (InUse(before_, refKind, i) && named[NameOf(before_, refKind, i).toLower()] == 1
                        && !Mod_ListPort::NameBeyondField(refKind, NameOf(before_, refKind, i)))
                        out.push_back(i);
                return out;
            };
            // The records a row's cell of column k may be typed with.
            const auto candidates = [&](int row, int k) {
                const Column& col = cols[static_cast<size_t>(k)];
                const QString now = Clean(cell(row, place(k)));
                std::vector<int> out;
                // A key calling a quick call or nothing names no contact.
                if (kind == ListFileKind::OneKey
                    && (now.isEmpty() || std::any_of(col.choices.begin(), col.choices.end(), [&](const auto& c) { return c.first == now; })))
                    return out;
                QStringList members;
                if (kind == ListFileKind::ScanList && membersAt >= 0)
                    members = Clean(cell(row, membersAt)).split(QLatin1Char('|'));
                for (const int i : aloneOf(col.refKind)) {
                    const QString n = NameOf(before_, col.refKind, i);
                    if (n != now && (kind != ListFileKind::ScanList || members.contains(n)))
                        out.push_back(i);
                }
                return out;
            };
            const int row = pickRow([&](int k) {
                return std::any_of(refCols.begin(), refCols.end(), [&](int c) { return !candidates(k, c).empty(); });
            });
            if (row < 0)
                return std::nullopt;
            for (const int k : refCols) {
                const std::vector<int> to = candidates(row, k);
                if (to.empty())
                    continue;
                const int i = r.pick(to);
                const int refKind = cols[static_cast<size_t>(k)].refKind;
                set(row, place(k), NameOf(before_, refKind, i));
                const QStringList beside = besideOf(refKind, i);
                bool differs = false;
                for (int b = 0; b < beside.size(); ++b)
                    if (k + 1 + b < static_cast<int>(cols.size()) && cols[static_cast<size_t>(k + 1 + b)].extra && place(k + 1 + b) >= 0) {
                        if (stale) {
                            // A call ID or frequency the export wrote (a channel's are above 0).
                            const std::optional<double> was = NumberIn(cell(row, place(k + 1 + b)));
                            differs = differs || (was && *was >= 0 && was != NumberIn(beside[b]));
                        }
                        else
                            set(row, place(k + 1 + b), beside[b]);
                    }
                e.stale += differs ? 1 : 0;
            }
            if (stale && e.stale == 0)
                return std::nullopt;
            break;
        }
        case Edit::SwapNumbersOfOneName: {
            const bool channels = kind == ListFileKind::Channel;
            const int a = rowOf(channels ? edge_.first : edge_.contactFirst), b = rowOf(channels ? edge_.second : edge_.contactSecond);
            if (no < 0 || a < 0 || b < 0)
                return std::nullopt;
            const QString na = cell(a, no), nb = cell(b, no);
            set(a, no, nb);
            set(b, no, na);
            break;
        }
        case Edit::SwapWithContacts: case Edit::SwapWithZones: {
            // Two channels' names swapped in every file, and two names of the other list with
            // them: those the two channels' rows name where they can, so that their rows change
            // beyond their names.
            const bool contacts = edit == Edit::SwapWithContacts;
            const int other = contacts ? ListFileKind::Contact : ListFileKind::Zone;
            if (nameAt < 0 || rows < 2 || !set_.tables.count(other))
                return std::nullopt;
            const Table& ot = set_.tables.at(other);
            const std::vector<Column> oc = Columns(other);
            const std::vector<int> oat = MapHeader(ot, oc);
            const int oname = [&] {
                const auto it = std::find(oat.begin(), oat.end(), IdentityNameColumn(other, oc));
                return it == oat.end() ? -1 : static_cast<int>(it - oat.begin());
            }();
            if (oname < 0)
                return std::nullopt;
            const auto otherName = [&](int row) { return Clean(ot.rows[row].value(oname)); };
            const auto otherUnique = [&](const QString& n) {
                int count = 0;
                for (int k = 0; k < static_cast<int>(ot.rows.size()); ++k)
                    count += otherName(k).compare(n, Qt::CaseInsensitive) == 0 ? 1 : 0;
                return !n.isEmpty() && count == 1;
            };
            // The names of the other list a channel's row gives: its contact; the zones holding it.
            int contactCol = -1;
            for (size_t k = 0; k < cols.size(); ++k)
                if (cols[k].type == Cell::Ref && cols[k].refKind == ListFileKind::Contact)
                    contactCol = place(static_cast<int>(k));
            const auto namedBy = [&](int row) {
                QStringList out;
                if (contacts) {
                    if (contactCol >= 0)
                        out << Clean(t.rows[row].value(contactCol));
                } else {
                    const long rec = RowRecords(t, kind, at)[static_cast<size_t>(row)];
                    for (int z = 0; z < kZoneSlots; ++z) {
                        const ZoneMembersRec& m = before_.ZoneList[static_cast<size_t>(z)].MemberSet;
                        if (InUse(before_, ListFileKind::Zone, z)
                            && std::find(m.Members.begin(), m.Members.begin() + std::clamp<int>(m.CH_Count, 0, 16), rec - 1)
                                != m.Members.begin() + std::clamp<int>(m.CH_Count, 0, 16))
                            out << NameOf(before_, ListFileKind::Zone, z);
                    }
                }
                out.removeIf([&](const QString& n) { return !otherUnique(n); });
                return out;
            };
            std::vector<int> pairs;  // channel rows naming an other-list name of their own
            for (int k = 0; k < rows; ++k)
                if (unique(k) && !namedBy(k).isEmpty())
                    pairs.push_back(k);
            if (pairs.size() < 2)
                return std::nullopt;
            const std::vector<int> two = r.distinct(static_cast<int>(pairs.size()), 2);
            const int a = pairs[static_cast<size_t>(two[0])], b = pairs[static_cast<size_t>(two[1])];
            const QStringList fromA = namedBy(a);
            const QString oa = fromA[r.in(0, static_cast<int>(fromA.size()) - 1)];
            QStringList fromB = namedBy(b);
            fromB.removeAll(oa);
            QString ob;
            if (!fromB.isEmpty()) {
                ob = fromB[r.in(0, static_cast<int>(fromB.size()) - 1)];
            } else {
                QStringList any;
                for (int k = 0; k < static_cast<int>(ot.rows.size()); ++k)
                    if (otherUnique(otherName(k)) && otherName(k) != oa)
                        any << otherName(k);
                if (any.isEmpty())
                    return std::nullopt;
                ob = any[r.in(0, static_cast<int>(any.size()) - 1)];
            }
            e.everywhere = true;
            const QString na = nameOf(a), nb = nameOf(b);
            swapEverywhere(e, kind, na, nb);
            swapEverywhere(e, other, oa, ob);
            e.what = QStringLiteral("channels \"%1\" and \"%2\", %3 \"%4\" and \"%5\": names swapped in every file")
                         .arg(na, nb, contacts ? QStringLiteral("contacts") : QStringLiteral("zones"), oa, ob);
            return e;
        }
        case Edit::DeleteFirst: case Edit::DeleteLast: {
            if (FixedRows(kind) || rows < (edit == Edit::DeleteLast ? 2 : 1))
                return std::nullopt;
            const int row = edit == Edit::DeleteFirst ? 0 : rows - 1;
            e.what = QStringLiteral("%1: line %2 deleted (%3)").arg(file).arg(line(row)).arg(t.rows[row].mid(0, 3).join(QLatin1Char(',')));
            t.rows.removeAt(row);
            t.lines.removeAt(row);
            break;
        }
        case Edit::SwapNumbers: {
            if (no < 0 || rows < 2)
                return std::nullopt;
            // One of them a row the case prefers, the other any.
            const int first = pickRow([](int) { return true; });
            int second = r.in(0, rows - 2);
            second += second >= first ? 1 : 0;
            const QString a = cell(first, no), b = cell(second, no);
            set(first, no, b);
            set(second, no, a);
            break;
        }
        case Edit::MoveToFree: {
            if (no < 0 || rows < 1 || FixedRows(kind))
                return std::nullopt;
            std::set<long> taken;
            for (long rec : RowRecords(t, kind, at))
                taken.insert(rec);
            std::vector<int> free;
            for (int n = 1; n <= Capacity(kind); ++n)
                if (!taken.count(n) && !InUse(before_, kind, n - 1))
                    free.push_back(n);
            if (free.empty())
                return std::nullopt;
            const int row = pickRow([](int) { return true; });
            set(row, no, QString::number(r.pick(free)));
            break;
        }
        case Edit::Rename: {
            if (nameAt < 0 || rows < 1)
                return std::nullopt;
            const int row = pickRow([](int) { return true; });
            set(row, nameAt, fresh(kind, listNames()));
            break;
        }
        case Edit::SwapNames: case Edit::SwapNamesEverywhere: case Edit::GiveOldName: {
            if (nameAt < 0 || rows < 2)
                return std::nullopt;
            const int a = pickRow([&](int k) { return unique(k); });
            if (a < 0)
                return std::nullopt;
            std::vector<int> others;
            for (int k = 0; k < rows; ++k)
                if (k != a && unique(k))
                    others.push_back(k);
            if (others.empty())
                return std::nullopt;
            const int b = r.pick(others);
            const QString na = nameOf(a), nb = nameOf(b);
            if (edit == Edit::GiveOldName) {
                // Record a takes b's name, b one of its own.
                set(b, nameAt, fresh(kind, listNames()));
                set(a, nameAt, nb);
                break;
            }
            set(a, nameAt, nb);
            set(b, nameAt, na);
            if (edit == Edit::SwapNames)
                break;
            e.everywhere = true;
            swapInOtherFiles(e, kind, na, nb);
            break;
        }
        case Edit::RemoveMember: case Edit::AddMember: case Edit::ReorderMembers: case Edit::NameNoRecord:
        case Edit::MemberFrequencies: case Edit::MovedMemberFrequencies: case Edit::AddSharedName: case Edit::RemoveOneOfTwo:
        case Edit::AddSharedNameAndFrequencies: case Edit::RemoveOneOfTwoOnOneFrequencyPair: case Edit::OwnMember: {
            const int h = membersCol < 0 ? -1 : place(membersCol);
            if (h < 0)
                return std::nullopt;
            // The columns beside the members that only find them (frequencies, call IDs).
            std::vector<int> beside;
            for (int k = membersCol + 1; k < static_cast<int>(cols.size()) && cols[static_cast<size_t>(k)].extra; ++k)
                if (place(k) >= 0)
                    beside.push_back(place(k));
            // An empty cell of a list holding a member is that member naming no record, an empty
            // name in its place (as the frequencies beside it are one piece).
            const auto membersOf = [&](int row) {
                const QString c = Clean(t.rows[row].value(h));
                if (!c.isEmpty())
                    return c.split(QLatin1Char('|'));
                const long rec = RowRecords(t, kind, at)[static_cast<size_t>(row)];
                const bool holds = rec >= 1 && rec <= Capacity(kind) && InUse(before_, kind, static_cast<int>(rec - 1))
                    && MemberCount(before_, MembersFieldOf(kind), static_cast<int>(rec - 1)) > 0;
                return holds ? QStringList{QString()} : QStringList();
            };
            const int capacity = kind == ListFileKind::Zone ? 16 : kind == ListFileKind::ScanList ? 32 : 64;
            const int refKind = cols[static_cast<size_t>(membersCol)].refKind;
            // The cells of one row's members, changed piece by piece alike.
            const auto rewrite = [&](int row, const std::function<void(QStringList&, int)>& change) {
                QStringList m = membersOf(row);
                change(m, 0);
                set(row, h, m.join(QLatin1Char('|')));
                for (size_t b = 0; b < beside.size(); ++b) {
                    const QString was = Clean(t.rows[row].value(beside[b]));
                    QStringList v = was.isEmpty() ? QStringList() : was.split(QLatin1Char('|'));
                    change(v, static_cast<int>(b) + 1);
                    set(row, beside[b], v.join(QLatin1Char('|')));
                }
            };
            // A member named at the end of a row's members, what the file writes beside it too.
            const auto addMember = [&](int row, const QString& name, const QStringList& extra) {
                rewrite(row, [&](QStringList& l, int c) {
                    if (c == 0)
                        l << name;
                    else
                        l << extra.value(c - 1);
                });
            };
            if (edit == Edit::OwnMember) {
                // Beside a member naming no record (an empty name in its place): in the zone that
                // holds it alone, a name no record has added after it; in the scan list that holds
                // it with one channel more, that channel taken out, so that it is left alone.
                const bool zone = kind == ListFileKind::Zone;
                const int row = rowOf(zone ? edge_.ownZone : edge_.ownScanList);
                if (row < 0 || Clean(t.rows[row].value(h)) != (zone ? QString() : QStringLiteral("|") + membersOf(row).value(1)))
                    return std::nullopt;
                if (zone) {
                    QStringList taken;
                    for (int i = 0; i < Capacity(refKind); ++i)
                        if (InUse(before_, refKind, i))
                            taken << NameOf(before_, refKind, i);
                    const QString name = fresh(refKind, taken);
                    set(row, h, QStringLiteral("|") + name);
                    for (const int b : beside)
                        set(row, b, QStringLiteral("|"));
                } else {
                    set(row, h, QString());
                    for (const int b : beside)
                        set(row, b, QString());
                }
                break;
            }
            if (edit == Edit::RemoveOneOfTwo || edit == Edit::RemoveOneOfTwoOnOneFrequencyPair) {
                // Of the two members of one name in a list, one taken out, or its name replaced by
                // one no record has (what beside it stays): of two channels on other frequencies,
                // or of two on one frequency pair, which frequencies cannot tell apart either.
                const int row = rowOf(kind == ListFileKind::Zone ? edge_.bothZone : edge_.bothScanList);
                if (row < 0)
                    return std::nullopt;
                const QString twin = NameOf(before_, ListFileKind::Channel, edit == Edit::RemoveOneOfTwo ? edge_.first : edge_.pairFirst);
                std::vector<int> places;
                for (int j = 0; j < membersOf(row).size(); ++j)
                    if (membersOf(row)[j] == twin)
                        places.push_back(j);
                if (places.size() != 2)
                    return std::nullopt;
                const int gone = r.pick(places);
                if (r.chance(0.5)) {
                    rewrite(row, [gone](QStringList& l, int) {
                        if (gone < l.size())
                            l.removeAt(gone);
                    });
                } else {
                    QStringList taken;
                    for (int i = 0; i < Capacity(refKind); ++i)
                        if (InUse(before_, refKind, i))
                            taken << NameOf(before_, refKind, i);
                    const QString name = fresh(refKind, taken);
                    rewrite(row, [gone, name](QStringList& l, int c) {
                        if (c == 0 && gone < l.size())
                            l[gone] = name;
                    });
                }
                break;
            }
            if (edit == Edit::AddSharedName || edit == Edit::AddSharedNameAndFrequencies) {
                // The first channel of a name another channel shares, added where the list does not
                // hold it (the edge zone and scan list hold the second), what the export writes
                // beside it too: on other frequencies, or on one frequency pair with it.
                const bool pair = edit == Edit::AddSharedNameAndFrequencies;
                const int lo = pair ? std::min(edge_.pairFirst, edge_.pairSecond) : std::min(edge_.first, edge_.second);
                if (lo < 0)
                    return std::nullopt;
                const QString name = NameOf(before_, ListFileKind::Channel, lo);
                const int row = pickRow([&](int k) {
                    const long rec = RowRecords(t, kind, at)[static_cast<size_t>(k)];
                    const bool holds = kind == ListFileKind::Zone ? HoldsMember(before_.ZoneList[static_cast<size_t>(rec - 1)].MemberSet, lo)
                                                                  : HoldsMember(before_.ScanListTable[static_cast<size_t>(rec - 1)].MemberSet, lo);
                    return !holds && membersOf(k).size() < capacity && (kind != ListFileKind::ScanList || FirstZoneHolding(before_, lo) >= 0);
                });
                if (row < 0)
                    return std::nullopt;
                addMember(row, name, besideOf(ListFileKind::Channel, lo));
                break;
            }
            if (edit == Edit::RemoveMember) {
                const int row = pickRow([&](int k) { return membersOf(k).size() >= 2; });
                if (row < 0)
                    return std::nullopt;
                const int gone = r.in(0, static_cast<int>(membersOf(row).size()) - 1);
                rewrite(row, [gone](QStringList& l, int) {
                    if (gone < l.size())
                        l.removeAt(gone);
                });
                break;
            }
            if (edit == Edit::ReorderMembers) {
                const int row = pickRow([&](int k) {
                    const QStringList m = membersOf(k);
                    return m.size() >= 2 && QSet<QString>(m.begin(), m.end()).size() >= 2;
                });
                if (row < 0)
                    return std::nullopt;
                const QStringList m = membersOf(row);
                int a = 0, b = 0;
                while (m[a] == m[b]) {
                    const std::vector<int> two = r.distinct(static_cast<int>(m.size()), 2);
                    a = two[0];
                    b = two[1];
                }
                rewrite(row, [a, b](QStringList& l, int) {
                    if (a < l.size() && b < l.size())
                        l.swapItemsAt(a, b);
                });
                break;
            }
            if (edit == Edit::MemberFrequencies || edit == Edit::MovedMemberFrequencies) {
                // Beside one member, frequencies that do not confirm its channel: another channel's
                // of its name where the codeplug has one (the edge codeplug's two channels of one
                // name), else a channel's of another name that no channel of its name has; moved
                // to another place too, so that the members cell itself changes. A same-name
                // import reads the member as what the cell now says; a unique-mode one passes
                // them over and keeps its member.
                const bool moved = edit == Edit::MovedMemberFrequencies;
                if (beside.size() != 2)
                    return std::nullopt;
                const QString f5 = QStringLiteral("#0.00000");
                const auto freq = [&](const QString& text) {
                    const std::optional<double> v = NumberIn(Clean(text));
                    return v ? platform::num::format(*v, f5) : Clean(text);
                };
                struct Chan
                {
                    QString name;
                    QStringList cells;  // as the channel file writes them
                    QString key;        // the frequencies as compared
                };
                std::vector<Chan> chans;
                for (int i = 0; i < Capacity(refKind); ++i)
                    if (InUse(before_, refKind, i)) {
                        const QStringList cells = besideOf(refKind, i);
                        if (cells.size() == 2)
                            chans.push_back({NameOf(before_, refKind, i), cells, freq(cells[0]) + QLatin1Char('/') + freq(cells[1])});
                    }
                const auto piecesOf = [&](int row, int b) {
                    const QString c = Clean(t.rows[row].value(beside[static_cast<size_t>(b)]));
                    return c.isEmpty() ? QStringList() : c.split(QLatin1Char('|'));
                };
                // The frequencies beside member j of a row that do not confirm it (of its name's
                // other channel with sameName, else of another name's), none where there are none.
                const auto otherFor = [&](int row, int j, bool sameName) -> std::optional<QStringList> {
                    const QStringList names = membersOf(row);
                    const QStringList rx = piecesOf(row, 0), tx = piecesOf(row, 1);
                    if (j >= names.size() || j >= rx.size() || j >= tx.size() || names[j].isEmpty())
                        return std::nullopt;
                    const QString own = freq(rx[j]) + QLatin1Char('/') + freq(tx[j]);
                    QSet<QString> ofName;
                    for (const Chan& c : chans)
                        if (c.name == names[j])
                            ofName.insert(c.key);
                    if (!ofName.contains(own))
                        return std::nullopt;
                    for (const Chan& c : chans)
                        if (sameName ? c.name == names[j] && c.key != own : c.name != names[j] && !ofName.contains(c.key))
                            return c.cells;
                    return std::nullopt;
                };
                const auto choices = [&](int row, bool sameName) {
                    std::vector<int> out;
                    const QStringList names = membersOf(row);
                    if (moved && QSet<QString>(names.begin(), names.end()).size() < 2)
                        return out;
                    for (int j = 0; j < membersOf(row).size(); ++j)
                        if (otherFor(row, j, sameName))
                            out.push_back(j);
                    return out;
                };
                bool sameName = true;
                int row = pickRow([&](int k) { return !choices(k, true).empty(); });
                if (row < 0) {
                    sameName = false;
                    row = pickRow([&](int k) { return !choices(k, false).empty(); });
                }
                if (row < 0)
                    return std::nullopt;
                const int j = r.pick(choices(row, sameName));
                const QStringList cells = *otherFor(row, j, sameName);
                for (int b = 0; b < 2; ++b) {
                    QStringList v = piecesOf(row, b);
                    v[j] = cells[b];
                    set(row, beside[static_cast<size_t>(b)], v.join(QLatin1Char('|')));
                }
                if (moved) {
                    // To the front (the first member to the end), past a member of another name,
                    // so that the names cell changes.
                    const QStringList m = membersOf(row);
                    int to = j == 0 ? static_cast<int>(m.size()) - 1 : 0;
                    while (m[to] == m[j])
                        to += j == 0 ? -1 : 1;
                    rewrite(row, [j, to](QStringList& l, int) {
                        if (j < l.size() && to < l.size())
                            l.move(j, to);
                    });
                }
                break;
            }
            if (edit == Edit::NameNoRecord) {
                const int row = pickRow([&](int k) { return !membersOf(k).isEmpty() && membersOf(k).size() < capacity; });
                if (row < 0)
                    return std::nullopt;
                QStringList taken;
                for (int i = 0; i < Capacity(refKind); ++i)
                    if (InUse(before_, refKind, i))
                        taken << NameOf(before_, refKind, i);
                const QString name = fresh(refKind, taken);
                // Before a member that stays, its frequencies or call ID copied beside it.
                const int in = r.in(0, static_cast<int>(membersOf(row).size()) - 1);
                rewrite(row, [in, name](QStringList& l, int c) { l.insert(in, c == 0 ? name : l.value(in)); });
                break;
            }
            // A record of the list the members name, not yet a member.
            std::vector<int> pool;
            for (int i = 0; i < Capacity(refKind); ++i)
                if (InUse(before_, refKind, i)
                    && (kind != ListFileKind::GCallList || before_.ContactList[static_cast<size_t>(i)].Call_Type == 1))
                    pool.push_back(i);
            const auto freeOf = [&](int k) {
                const QStringList now = membersOf(k);
                std::vector<int> free;
                for (int i : pool)
                    if (!now.contains(NameOf(before_, refKind, i)))
                        free.push_back(i);
                return free;
            };
            const int row = pickRow([&](int k) { return membersOf(k).size() < capacity && !freeOf(k).empty(); });
            if (row < 0)
                return std::nullopt;
            const std::vector<int> free = freeOf(row);
            const int added = r.pick(free);
            addMember(row, NameOf(before_, refKind, added), besideOf(refKind, added));
            break;
        }
        }
        e.files[kind] = t;
        return e;
    }

    // Every file of the set saved again by a spreadsheet, imported whole.
    Edited spreadsheetSet() const
    {
        randomcodeplug::Rng r(seed_ ^ 0x5EEDu);
        Edited e;
        e.edit = Edit::Spreadsheet;
        e.everywhere = true;
        int n = 0;
        for (const auto& [kind, table] : set_.tables) {
            if (!Mod_ListPort::IsImportRead(kind))
                continue;
            Table t = table;
            n += AsSpreadsheetSaves(t, kind, spreadsheetWay(r), &e.numberCells, true);
            e.files[kind] = t;
        }
        e.what = QStringLiteral("every file: %1 numbers as a spreadsheet saves them, %2 of them texts").arg(n).arg(e.numberCells.size());
        return e;
    }

private:
    // How a spreadsheet writes each number: as it reads it, mostly, else with a "+" before it or
    // blanks around it.
    static std::function<int()> spreadsheetWay(randomcodeplug::Rng& r)
    {
        return [&r] {
            const int w = r.in(0, 3);
            return w < 2 ? 0 : w - 1;
        };
    }

    uint32_t seed_;
    const Data& before_;
    const ExportedSet& set_;
    randomcodeplug::EdgeStates edge_;

    // Whether a record is one the edge codeplug's cases should rather edit: the zone and scan
    // list holding the second of two channels of one name, and the channels beside it there; in
    // every codeplug the signalling entries the alarm and the quick calls name, which few
    // channels name beside them, for one of two numbers swapped (a row moved to a free number is
    // any, a nameless one too).
    bool prefers(int kind, int record, Edit edit) const
    {
        const int system = edit != Edit::SwapNumbers ? 0 : kind == ListFileKind::DtmfCode ? 1 : kind == ListFileKind::Tone2Code ? 2
            : kind == ListFileKind::Tone5Code ? 3 : kind == ListFileKind::MdcCode ? 4 : 0;
        if (system > 0) {
            const GeneralSettingsRec& g = before_.GeneralSettings;
            if ((system == 1 && g.Alarm.ToneType == 1) || (system == 3 && g.Alarm.ToneType == 2))
                if (g.Alarm.Tone_ID == record)
                    return true;
            return std::any_of(g.OneTouch.QuickCalls.begin(), g.OneTouch.QuickCalls.end(),
                               [&](const QuickCallRec& q) { return q.Kind == system && q.Call_ID - 1 == record; });
        }
        // A scan list's priority channel that is no member, renamed in every file; a contact beside
        // one whose stored name is longer than its field in a group list.
        if (kind == ListFileKind::Channel && edit == Edit::SwapNamesEverywhere && edge_.priorityChannel >= 0)
            return record == edge_.priorityChannel;
        if (kind == ListFileKind::Contact && edit == Edit::SwapNamesEverywhere && edge_.groupList >= 0) {
            const GCallListRec& g = before_.GCallList[static_cast<size_t>(edge_.groupList)];
            return record != edge_.longContact
                && std::find(g.Members.begin(), g.Members.begin() + std::clamp<int>(g.G_Count, 0, 64), record)
                != g.Members.begin() + std::clamp<int>(g.G_Count, 0, 64);
        }
        if (kind == ListFileKind::GCallList)
            return record == edge_.groupList;
        if (kind == ListFileKind::Zone)
            return record == edge_.zone;
        if (kind == ListFileKind::ScanList)
            return record == edge_.scanList;
        if (kind == ListFileKind::Channel && edge_.zone >= 0 && record != edge_.first && record != edge_.second) {
            const ZoneMembersRec& m = before_.ZoneList[static_cast<size_t>(edge_.zone)].MemberSet;
            return std::find(m.Members.begin(), m.Members.begin() + std::clamp<int>(m.CH_Count, 0, 16), record)
                != m.Members.begin() + std::clamp<int>(m.CH_Count, 0, 16);
        }
        return false;
    }

    // What the export writes beside a member's name for record i of refKind (a channel's
    // receive and transmit frequencies, a contact's call ID), from the record's own row.
    QStringList besideOf(int refKind, int i) const
    {
        if (refKind != ListFileKind::Channel && refKind != ListFileKind::Contact)
            return {};
        const Table& t = set_.tables.at(refKind);
        const std::vector<int> at = MapHeader(t, Columns(refKind));
        const std::vector<long> recs = RowRecords(t, refKind, at);
        for (size_t k = 0; k < recs.size(); ++k)
            if (recs[k] == i + 1) {
                const auto cellOf = [&](int col) {
                    const auto it = std::find(at.begin(), at.end(), col);
                    return it == at.end() ? QString() : Clean(t.rows[static_cast<qsizetype>(k)].value(it - at.begin()));
                };
                return refKind == ListFileKind::Channel ? QStringList{cellOf(2), cellOf(3)} : QStringList{cellOf(1)};
            }
        return {};
    }

    static bool HoldsMember(const ZoneMembersRec& m, int ch)
    {
        return std::find(m.Members.begin(), m.Members.begin() + std::clamp<int>(m.CH_Count, 0, 16), ch)
            != m.Members.begin() + std::clamp<int>(m.CH_Count, 0, 16);
    }
    static bool HoldsMember(const ScanMembersRec& m, int ch)
    {
        return std::find(m.MemberChannels.begin(), m.MemberChannels.begin() + std::clamp<int>(m.cH_Count, 0, 32), ch)
            != m.MemberChannels.begin() + std::clamp<int>(m.cH_Count, 0, 32);
    }

    // Names a and b of the kind swapped in its own file and in every cell of the other files that
    // names a record of it, in the files the edit already changed where it did.
    void swapEverywhere(Edited& e, int kind, const QString& a, const QString& b) const
    {
        const auto swapped = [&](const QString& n) { return n == a ? b : n == b ? a : n; };
        for (const auto& [k, table] : set_.tables) {
            if (!Mod_ListPort::IsImportRead(k))
                continue;
            Table t = e.files.count(k) ? e.files.at(k) : table;
            bool changed = RenameReferences(t, k, kind, swapped);
            if (k == kind) {
                const std::vector<Column> cols = Columns(kind);
                const std::vector<int> at = MapHeader(t, cols);
                const auto name = std::find(at.begin(), at.end(), IdentityNameColumn(kind, cols));
                for (QStringList& row : t.rows)
                    if (name != at.end()) {
                        QString& c = row[static_cast<qsizetype>(name - at.begin())];
                        const QString now = swapped(Clean(c));
                        changed = changed || now != Clean(c);
                        c = now;
                    }
            }
            if (changed)
                e.files[k] = t;
        }
    }

    // Names a and b swapped in every cell of the other files that names a record of the kind.
    void swapInOtherFiles(Edited& e, int kind, const QString& a, const QString& b) const
    {
        const auto swapped = [&](const QString& n) { return n == a ? b : n == b ? a : n; };
        int files = 0;
        for (const auto& [other, table] : set_.tables) {
            if (other == kind || !Mod_ListPort::IsImportRead(other))
                continue;
            Table t = table;
            if (RenameReferences(t, other, kind, swapped)) {
                e.files[other] = t;
                ++files;
            }
        }
        e.what += QStringLiteral("and in %1 other files").arg(files);
    }
};

class ImportTable : public RandomImportFixture, public ::testing::WithParamInterface<Param>
{
protected:
    static QRegularExpression Only()
    {
        return QRegularExpression(qEnvironmentVariable("T410_TABLE_CASE"));
    }
    // How many failing cases print in full (the others by name).
    static int Details()
    {
        bool ok = false;
        const int n = qEnvironmentVariable("T410_TABLE_DETAILS").toInt(&ok);
        return ok ? n : 25;
    }

    // The codeplug of the parameter, as its origin makes it.
    randomcodeplug::EdgeStates make(const Case& c, Origin origin)
    {
        Build(c);
        AddNumberTexts(c.seed);
        randomcodeplug::EdgeStates edge;
        if (origin == Origin::Edge)
            edge = randomcodeplug::AddEdgeStates(c.seed);
        if (origin != Origin::Read)
            return edge;
        ReadBack(c);
        return edge;
    }

    // One case: the edited files in place of the exported ones, imported (the edited file alone
    // or the whole set) answered No, then, where asked, answered Yes; judged against the rule.
    // Returns what is wrong, "" for nothing.
    QString runCase(const QString& name, const Data& before, const ExportedSet& set, const Edited& e, bool whole)
    {
        for (const auto& [kind, table] : e.files)
            writeFile(set.paths.at(kind), TableBytes(table, kind));
        const auto restore = qScopeGuard([&] {
            for (const auto& [kind, table] : e.files)
                writeFile(set.paths.at(kind), originals_.at(kind));
        });
        // A name typed anew may read two ways, both text: asked about, and answered with the code
        // page the files are written in.
        const auto run = [&](Answer a) {
            gCodeplug.work = before;
            return whole ? ImportSet(set.index, a, true) : ImportOne(e.kind, set.paths.at(e.kind), a, true);
        };
        QStringList wrong;
        const Outcome o = run(Answer::No);
        const Snap after = Take();
        const auto changed = [&](const Data& d) { return Summary(recorddiff::Diff(before, d)); };
        if (o.stopped()) {
            wrong << QStringLiteral("stopped without a question or a refusal of the file");
            const QStringList diff = changed(*after);
            if (!diff.isEmpty())
                wrong << QStringLiteral("stopped, yet changed:\n    ") + Lines(diff, 20).replace(QStringLiteral("\n  "), QStringLiteral("\n    "));
        }
        std::set<int> others = o.refused;
        if (e.kind >= 0)
            others.erase(e.kind);
        if (!others.empty())
            wrong << QStringLiteral("files not edited were refused");
        if (e.edit == Edit::Unchanged && o.asked())
            wrong << QStringLiteral("the set as exported asked a question");
        // Nor do its names swapped, given to other rows or rows renumbered: each reads as a name
        // the codeplug holds. Only a text typed anew may be asked about.
        const bool typedAnew = e.edit == Edit::Rename || e.edit == Edit::GiveOldName || e.edit == Edit::NameNoRecord
            || e.edit == Edit::AddMember || e.edit == Edit::AddSharedName || e.edit == Edit::AddSharedNameAndFrequencies
            || e.edit == Edit::OwnMember || e.edit == Edit::LongText || e.edit == Edit::LongNameEverywhere || e.edit == Edit::TwoCutToOne;
        if (!typedAnew && !o.encodingQuestions.isEmpty())
            wrong << QStringLiteral("asked about the encoding of names the codeplug holds:\n    ") + o.encodingQuestions.join(QLatin1Char('\n')).left(600);
        // Rows of empty cells say nothing: the files with them end as the files without them.
        if (e.edit == Edit::EmptyRows && (o.asked() || !o.refused.empty() || !changed(*after).isEmpty()))
            wrong << QStringLiteral("rows of empty cells were taken for something (asked, refused or changed)");
        // Numbers written otherwise are the same numbers: no field changes, nothing is asked but,
        // where the spreadsheet read texts as numbers, one question naming exactly those cells,
        // whose No keeps the codeplug's texts.
        if (e.edit == Edit::Spreadsheet
            && (o.questions.size() != (e.numberCells.empty() ? 0 : 1) || !o.refused.empty() || !changed(*after).isEmpty()))
            wrong << QStringLiteral("numbers a spreadsheet wrote as it writes them were taken for changes (asked, refused or "
                                    "changed):\n    ")
                    + Lines(changed(*after), 20).replace(QStringLiteral("\n  "), QStringLiteral("\n    "));
        if (e.edit == Edit::Spreadsheet)
            if (const QString q = NumberQuestionWrong(o, e.numberCells); !q.isEmpty())
                wrong << q;
        // A reference cell typed with a name one record carries (a member of the list, where it
        // must name one) names that record, in every mode pair: nothing to ask.
        if ((e.edit == Edit::ReferenceCells || e.edit == Edit::ContactCell) && o.asked())
            wrong << QStringLiteral("asked about reference cells that name records one record carries each");
        // So it does beside a call ID or frequencies left as exported: in unique mode those are
        // passed over; in same-name mode the question says what the name and what beside it say,
        // and never that a name the codeplug holds is not in it.
        if (e.edit == Edit::StaleBeside && gSameName == 0 && o.asked())
            wrong << QStringLiteral("asked in unique mode about reference cells that name records one record carries each");
        if (e.edit == Edit::StaleBeside && gSameName > 0 && !AsksOf(o, 99665))
            wrong << QStringLiteral("did not ask about reference cells whose call ID or frequencies beside them are another record's");
        if (e.edit == Edit::StaleBeside && AsksOf(o, 99980))
            wrong << QStringLiteral("said a name the codeplug holds is not in it");
        // No edit of the table gives two rows one name but two names the radio keeps as one: a
        // question about names the file did not make the same is about the codeplug's own. Those
        // two are one name in unique mode, asked about.
        const bool madeOne = e.edit == Edit::TwoCutToOne && gSameName == 0;
        if (AsksOf(o, 99924) && !madeOne)
            wrong << QStringLiteral("asked about two rows of one name, and the edit gave no row another's name");
        if (madeOne && !AsksOf(o, 99924))
            wrong << QStringLiteral("two names the radio keeps as one were not asked about");
        // The question tells each row by the name its file gives, else both read alike.
        if (madeOne && AsksOf(o, 99924))
            for (const Edited::Cut& c : e.cuts)
                if (std::none_of(o.questions.begin(), o.questions.end(),
                                 [&](const QString& q) { return q.contains(T(98421).arg(QString(), Clean(c.typed)).mid(1)); }))
                    wrong << QStringLiteral("the question on two names the radio keeps as one does not show \"%1\"").arg(c.typed);
        const QString shown = o.messages.join(QLatin1Char('\n'));
        for (int kind : o.refused) {
            const QString fileName = QFileInfo(set.paths.at(kind)).fileName();
            if (!shown.contains(fileName))
                wrong << QStringLiteral("the refusal does not name the file %1").arg(fileName);
        }
        Outcome done = o;
        Snap got = std::make_unique<Data>(*after);
        if (o.asked()) {
            const QStringList diff = changed(*after);
            if (!diff.isEmpty())
                wrong << QStringLiteral("answered No, yet changed:\n    ") + Lines(diff, 20).replace(QStringLiteral("\n  "), QStringLiteral("\n    "));
            done = run(Answer::Yes);
            got = Take();
        }
        const QStringList unexplained = gImportUnexplained;
        if (!o.stopped() && !done.completed) {
            const QStringList diff = changed(*got);
            if (!diff.isEmpty())
                wrong << QStringLiteral("not completed (%1), yet changed:\n    ").arg(done.text())
                        + Lines(diff, 20).replace(QStringLiteral("\n  "), QStringLiteral("\n    "));
        }
        QString verdict;
        // The end message names every text stored shorter than typed, as stored.
        if (done.completed)
            for (const Edited::Cut& c : e.cuts)
                if (!(c.later && madeOne)
                    && !done.messages.join(QLatin1Char('\n')).contains(T(98403).arg(T(99925).arg(c.line), c.typed, c.stored)))
                    wrong << QStringLiteral("the end message does not name line %1's \"%2\" stored as \"%3\"").arg(c.line).arg(c.typed, c.stored);
        if (done.completed) {
            std::map<int, Table> files;
            if (whole)
                files = set.tables;
            for (const auto& [kind, table] : e.files)
                files[kind] = table;
            if (!whole && e.kind >= 0)
                for (auto it = files.begin(); it != files.end();)
                    it = it->first == e.kind ? std::next(it) : files.erase(it);
            for (int kind : done.refused)
                files.erase(kind);
            for (auto it = files.begin(); it != files.end();)
                it = Mod_ListPort::IsImportRead(it->first) ? std::next(it) : files.erase(it);
            const Verdict v = Judge(before, *got, files, gImportChangeItems);
            if (!AskedAsTheRuleSays(done, v))
                wrong << (v.asks ? QStringLiteral("not asked, and the rule changes references beyond the cells")
                                 : QStringLiteral("asked, and the rule changes nothing beyond the cells"));
            if (!v.ok())
                wrong << QStringLiteral("the codeplug or the question is not what the rule gives");
            if (!wrong.isEmpty() || !unexplained.isEmpty())
                verdict = QString::fromStdString(v.text());
        }
        if (!unexplained.isEmpty())
            wrong << QStringLiteral("the import's own check, a change it could not name:\n    ")
                    + Lines(unexplained, 10).replace(QStringLiteral("\n  "), QStringLiteral("\n    "));
        if (wrong.isEmpty())
            return {};
        return QStringLiteral("%1\n  edit: %2\n  %3\n  %4%5")
            .arg(name, e.what, done.text(), wrong.join(QStringLiteral("\n  ")), verdict);
    }

    std::map<int, QByteArray> originals_;
};

TEST_P(ImportTable, EveryEditOfEveryListInEveryModePair)
{
    const Param p = GetParam();
    const uint32_t base = BaseSeed();
    Case c;
    c.base = base;
    c.number = static_cast<uint32_t>(p.index);
    c.seed = MixSeed(base, 82, c.number);
    c.english = p.english;
    c.sameName = p.exportMode;
    c.everyList = true;
    const randomcodeplug::EdgeStates edge = make(c, p.origin);
    const Snap before = Take();
    const ExportedSet set = ExportSet(folder(QStringLiteral("table%1").arg(p.index)));
    ASSERT_TRUE(set.ok) << c.text().toStdString() << ": the export failed: " << set.messages.join(QStringLiteral(" | ")).left(1500).toStdString();
    for (const auto& [kind, path] : set.paths)
        originals_[kind] = readFile(path);
    const QString edition = p.english ? QStringLiteral("English") : QStringLiteral("GBK");
    const QRegularExpression only = Only();

    // The edits, made in the export's columns.
    std::vector<Edited> edits;
    QStringList skipped;
    TableMaker maker(c.seed, *before, set, edge);
    if (p.kind < 0) {
        Edited none;
        none.what = QStringLiteral("none: the set as exported");
        none.everywhere = true;
        edits.push_back(none);
        edits.push_back(maker.spreadsheetSet());
    }
    for (int kind : Mod_ListPort::OfferedKinds()) {
        if (!Mod_ListPort::IsImportRead(kind) || kind != p.kind)
            continue;
        for (Edit edit : kEdits) {
            if (!Applies(kind, edit, p.exportMode, p.origin))
                continue;
            if (std::optional<Edited> e = maker.make(kind, edit))
                edits.push_back(*e);
            else
                skipped << QStringLiteral("k%1 %2").arg(kind).arg(EditName(edit));
        }
    }

    QStringList failures, names;
    int cases = 0;
    QElapsedTimer clock;
    clock.start();
    for (const int importMode : {0, 1}) {
        gSameName = static_cast<int16_t>(importMode);
        for (const Edited& e : edits) {
            for (const bool whole : {false, true}) {
                if (e.everywhere != whole && (e.everywhere || e.kind < 0))
                    continue;
                const QString name = QStringLiteral("%1 %2 %3>%4 k%5 %6 %7")
                                         .arg(OriginName(p.origin), edition, ModeName(p.exportMode), ModeName(importMode))
                                         .arg(e.kind)
                                         .arg(EditName(e.edit), whole ? QStringLiteral("whole") : QStringLiteral("alone"));
                if (!only.match(name).hasMatch())
                    continue;
                ++cases;
                const QString label = QStringLiteral("case \"%1\" (%2; file %3; rerun: T410_PROPERTY_SEED=%4 T410_TABLE_CASE='^%1$' "
                                                     "build/tests/importtable_test --gtest_filter='*%5*')")
                                          .arg(name, QStringLiteral("base seed %1, codeplug seed %2").arg(base).arg(c.seed),
                                               e.kind >= 0 ? Mod_ListPort::DefaultFileName(e.kind) : QStringLiteral("all"))
                                          .arg(base)
                                          .arg(ParamName(p));
                const QString wrong = runCase(label, *before, set, e, whole);
                if (!wrong.isEmpty()) {
                    failures << wrong;
                    names << name;
                }
            }
        }
    }
    gSameName = static_cast<int16_t>(p.exportMode);
    EXPECT_TRUE(skipped.isEmpty()) << c.text().toStdString() << ": edits this codeplug's files have no rows for: "
                                   << skipped.join(QStringLiteral(", ")).toStdString();
    std::cout << "[ table    ] " << cases << " cases in " << clock.elapsed() << " ms, " << failures.size()
              << " failing; edits this codeplug's files have no rows for: " << skipped.join(QStringLiteral(", ")).toStdString() << std::endl;
    if (failures.isEmpty())
        return;
    // By edit and list: how many fail.
    std::map<QString, int> classes;
    for (const QString& n : names)
        ++classes[n.section(QLatin1Char(' '), 2)];
    QStringList summary;
    for (const auto& [k, n] : classes)
        summary << QStringLiteral("%1 x%2").arg(k).arg(n);
    const QString report = QStringLiteral("%1 of %2 cases fail, by mode pair, list, edit and scope:\n  %3\n")
                               .arg(failures.size())
                               .arg(cases)
                               .arg(summary.join(QStringLiteral("\n  ")));
    QStringList shown = failures.mid(0, Details());
    if (failures.size() > Details())
        shown << QStringLiteral("... and %1 more: %2").arg(failures.size() - Details()).arg(names.mid(Details()).join(QStringLiteral("; ")));
    ADD_FAILURE() << report.toStdString();
    for (const QString& f : shown)
        ADD_FAILURE() << f.toStdString();
}

std::vector<Param> Params()
{
    std::vector<Param> out;
    int index = 0;
    for (Origin o : {Origin::Editor, Origin::Read, Origin::Edge})
        for (bool english : {false, true})
            for (int mode : {0, 1}) {
                out.push_back({o, english, mode, index, -1});
                for (int kind : Mod_ListPort::OfferedKinds())
                    if (Mod_ListPort::IsImportRead(kind))
                        out.push_back({o, english, mode, index, kind});
                ++index;
            }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Table, ImportTable, ::testing::ValuesIn(Params()),
                         [](const ::testing::TestParamInfo<Param>& i) { return ParamName(i.param).toStdString(); });

} // namespace
