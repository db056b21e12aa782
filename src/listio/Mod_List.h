#pragma once
// List import: the staging tables a file is read into, the header mapping, the field parser, the
// conflict checks, the readers of CSV, downloaded (.cgi) and index (.LST) files, and the
// resolution that commits the staged lists into the codeplug.
//
// A file is read all or nothing: a file refused anywhere (unreadable, malformed, a value its
// field cannot hold) leaves its kind unstaged, is reported with its line, and the import goes on
// with the next file. A file refused for its cells is read to its end first, so that the refusal
// names every cell that cannot be stored. Only a refused conflict prompt stops a whole import. A row that leaves its
// record out of use is counted (a download's contact that cannot be stored is left out so too);
// a file of which not one record is stored is refused.
#include "codeplug/References.h"
#include "codeplug/Tables.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

// Where a reference pointed before the import: the index (or code) it held, kNamedNothing when it
// named nothing, kFromCell when a file's cell gave its name (it pointed nowhere yet).
constexpr int kNamedNothing = -1;
constexpr int kFromCell = -2;

struct ZoneRefRec
{
    QString ChAName, ChBName;
    std::array<QString, 16> MemberNames;
    double ChARx = -1, ChBRx = -1, ChATx = -1, ChBTx = -1;  // as the file gives them beside A and B (-1 none)
    std::array<double, 16> MemberRx, MemberTx;
    std::array<int, 16> MemberOld;
    int ChAOld = kNamedNothing, ChBOld = kNamedNothing;
    int Named = 0;  // the members a cell gave, empty ones (members naming no record) included
    bool operator==(const ZoneRefRec&) const = default;
};

struct ScanRefRec
{
    QString Priority1Text, Priority2Text;
    std::array<QString, 32> MemberNames;
    double Priority1Rx = -1, Priority2Rx = -1, Priority1Tx = -1, Priority2Tx = -1;  // as the file gives them (-1 none)
    std::array<double, 32> MemberRx, MemberTx;
    std::array<int, 32> MemberOld, MemberZoneOld;
    int Priority1Old = kNamedNothing, Priority2Old = kNamedNothing;  // choice codes
    int Named = 0;  // the members a cell gave, empty ones (members naming no record) included
    bool operator==(const ScanRefRec&) const = default;
};

struct GCallRefRec
{
    std::array<QString, 64> MemberNames;
    std::array<int32_t, 64> MemberIds;
    std::array<int32_t, 64> MemberOld;
    int Named = 0;  // the members a cell gave, empty ones (members naming no record) included
    bool operator==(const GCallRefRec&) const = default;
};

// Everything one import stages before the resolution commits it.
struct ImportStaging
{
    std::array<int16_t, 20> ImportedKinds{};
    // Per kind: its table and reference texts stand as cleared, nothing written since.
    std::array<bool, 20> Cleared{};
    ChannelTable Channels{};
    std::array<QString, kChannelSlots> ChContactName, ChRadioIdName, ChGroupListName;
    // The call ID beside the contact's name, as the channel's file gives it (-1 none: a file
    // written in unique mode has none, and the name alone tells the contact).
    std::array<int32_t, kChannelSlots> ChContactId{};
    // Contact and radio-ID indexes and group-list numbers the references held before.
    std::array<int32_t, kChannelSlots> ChContactOld{}, ChRadioIdOld{}, ChGroupListOld{};
    std::array<std::array<QString, 8>, kChannelSlots> ChScanListNames;
    std::array<std::array<int, 8>, kChannelSlots> ChScanListOld{};
    std::array<bool, kChannelSlots> ChScanListsCaptured{};
    // Per channel, its signalling cells read from its file: 1 the system, 2 the DTMF entry, 4 the
    // two-tone entry, 8 the five-tone entry.
    std::array<uint8_t, kChannelSlots> ChSignallingCells{};
    RadioIdTable RadioIds{};
    ZoneTable Zones{};
    std::array<ZoneRefRec, kZoneSlots> ZoneRefs;
    ScanTable ScanLists{};
    std::array<ScanRefRec, kScanListSlots> ScanRefs;
    ContactTable Contacts{};
    GCallListTable GCallLists{};
    std::array<GCallRefRec, kGCallListSlots> GCallRefs;
    std::array<Tone5CodeRec, 100> Tone5Ids{};
    std::array<Tone2CodeRec, 24> Tone2Codes{};
    std::array<DtmfCodeRec, 16> DtmfCodes{};
    std::array<QuickCallRec, 4> QuickCalls{};
    std::array<bool, 4> QuickCallFromCell{};
    std::array<StatusMsgRec, 32> StatusMsgs{};
    std::array<OneKeyRec, 18> OneKeys{};
    std::array<QString, 18> OneKeyText;
    std::array<int32_t, 18> OneKeyId{};   // the target's call ID as the key's file gives it (-1 none)
    std::array<int32_t, 18> OneKeyOld{};  // the key's target before
    RoamChannelTable RoamChannels{};
    RoamZoneTable RoamZones{};
    std::array<std::array<QString, 64>, kRoamZoneSlots> RoamZoneNames;
    std::array<std::array<int, 64>, kRoamZoneSlots> RoamZoneOld{};
    std::array<int, kRoamZoneSlots> RoamZoneNamed{};  // as the Named of the other lists
    AprsRec Aprs;
    ZoneBarsTable ZoneBars{};
    std::array<MdcIdRec, 100> MdcIds{};
    QString AlarmAnaChName, AlarmDigiChName, WorkZoneName;
    double AlarmAnaChRx = -1, AlarmAnaChTx = -1, AlarmDigiChRx = -1, AlarmDigiChTx = -1;
    bool GroupListWideHeader = false;
    std::optional<double> ChRowTx;  // transmit frequency of the channel row being read
    // Per kind, of the file read last: its path, whether its rows carry their record numbers,
    // the columns its header names (bit per column), how many records it holds and which
    // record numbers its rows filled (index = record number).
    std::array<QString, 20> FilePath;
    std::array<bool, 20> Numbered{};
    std::array<uint64_t, 20> MappedColumns{};
    std::array<long, 20> FileRecords{};
    std::array<std::vector<bool>, 20> FileRows;
    // Whether its last line lacks the line break every line of an export ends with (a copy cut off).
    std::array<bool, 20> LastLineOpen{};
    // Per kind read: for each record (0-based) a row of its file gives, the record it was before
    // the import (its index, -1 for a record new to the codeplug); -2 where no row gives one.
    std::array<std::vector<int>, 20> RecordWas;
    // The same the other way: per record before (0-based), the record it is (-1 none).
    std::array<std::vector<int>, 20> RecordNow;
    // Per kind read whose fields the resolution settles by the cells read (KeepsParsedColumns):
    // per record (0-based) the columns its row's cells were read into (bit per column); a cell
    // that says what the export writes for the record is not read.
    std::array<std::vector<uint64_t>, 20> ParsedColumns;
    bool operator==(const ImportStaging&) const = default;
};
// Whether ParsedColumns keeps the columns read of the kind's records: channels (their signalling
// systems and entries), one-touch keys, quick calls and APRS; the rest (10,000 contacts) would
// only take room.
bool KeepsParsedColumns(int kind);
// The staging of the current import (created on first use).
ImportStaging& gImport();

// A file that cannot be imported as it stands: the reason (and the line, when known).
struct ImportError : std::runtime_error
{
    explicit ImportError(const QString& why) : std::runtime_error(why.toStdString()), reason(why) {}
    QString reason;
};

// One refused or failed file of the current import, for the end-of-import summary.
struct ImportFailure
{
    int kind = -1;
    QString path;
    QString reason;  // with the line number where one applies
    int language = 0;  // another language file of the program whose titles the header holds (1..3)
};
extern std::vector<ImportFailure> gImportFailures;
// Files imported with a remark the user must see (records left out), same summary.
extern std::vector<ImportFailure> gImportNotes;

// What the current import changes beyond the cells of its files (a reference settled by a
// fallback, a member dropped, one that follows its name to another number, a list a header-only
// file empties, a list the radio needs left empty): one line per kind of change, with how many
// and the first. Filled by the resolution.
extern QStringList gImportChanges;
// The same changes as the end message names them, once the import stayed.
extern QStringList gImportChangesDone;
// How many of the first lines of both are lists a write to the radio needs that would be empty.
extern int gImportBlockingLines;

// Why a field changed beyond what the cells of the files say.
enum class ChangeWhy : uint8_t {
    Followed,     // its record moved to another number or place, and it follows it
    Gone,         // its record left the codeplug: the field falls back
    NotMember,    // its record is no longer among the members it must be one of
    WrongKind,    // its record is no longer of the kind the field needs (a group call, a digital channel)
    Duplicate,    // a second member naming one record
    Emptied,      // a list left without members goes out of use
    NotFound,     // what a cell names is not in the codeplug: the field falls back
    FirstOfKind,  // the first channel of its kind an import brings (the digital alarm channel)
    Ambiguous,    // a name a file gives fewer times than the list held members of it, of several
                  // records, nothing beside it telling which: the one nearest its place kept
    Shared,       // a member a file adds under a name several records carry, nothing beside it
                  // telling which: the first of them taken
    Beside,       // in same-name mode, a single reference cell's name one record carries, the call
                  // ID or frequencies beside it another record's or none: the record of the name
};

// One change counted in gImportChanges: the kind of change (the line that counts it), the field of
// the table of references and the record holding it after the import; for a list's members one
// change per member. was and now are the records named before (in the numbering before the
// import; kFromCell where a cell gave the name) and after (-1: none, or the member left).
struct ImportChange
{
    int change = 0;
    References::Field field{};
    int record = -1;
    int slot = -1;  // a slot of fixed place (the APRS report channels); -1 otherwise
    int was = -1;
    int now = -1;
    ChangeWhy why = ChangeWhy::Gone;
    bool operator==(const ImportChange&) const = default;
};
extern std::vector<ImportChange> gImportChangeItems;
// Fields the last resolution changed without naming the change: a fault of the resolution (each
// is named in the question too, so that nothing changes unnamed).
extern QStringList gImportUnexplained;

// Conflict prompt state of the current import and the report lines.
extern int16_t gIdConflictShown;
extern int16_t gNameConflictAsked;
extern int16_t gNameConflictChoice;
extern QStringList gConflictLines;
constexpr int kMaxConflictLines = 10000;

namespace Mod_ListPort {
// The staging table of the kind back to its empty state (kind 17 from the live APRS record).
void ClearListKind(int kind);
// Column of a header title for the kind; -1 when the kind has no such title. Titles compare as
// their keys do (TitleKey): "Radio Id", "RadioID" and "Radio  ID" name the "Radio ID" column. A
// key that titles of two columns share names neither (the title as written still names its own).
int GetHeaderColumn(int kind, const QString& title);
// A title as titles are compared: trimmed and cut before a NUL, without the blanks around and
// between its words, letter case aside.
QString TitleKey(const QString& title);
// Every title the kind takes with its column, in the order they are tried (the current language,
// the group-list layout of the file being read).
std::vector<std::pair<QString, int>> HeaderTitles(int kind);
// Turns one cell into staged values; throws ImportError when the cell cannot be stored.
void ParseImportField(int kind, long recordNumber, int column, const QString& cell);
// Whether a cell of a column stores what other, the text the export writes there for a record,
// stores: the same text (trimmed), or one the column reads into the same field values ("123" and
// "123.0", "+439.825" and "439.82500"; a record number as the record it gives, a name as the
// list stores it); where the column refuses other (a value a radio holds), the same number. The
// texts are parsed into the staged record recordNumber, which is put back. A cell the column
// refuses, or an empty one beside another text, stores nothing alike.
bool SameCellValue(int kind, long recordNumber, int column, QStringView cell, QStringView other);
// The refusal of a cell that is no number where its field needs one ("Not a number: 439,5"); one
// of a decimal comma says to write the point the file takes.
QString NotANumber(const QString& cell);
// Whether the kind's column stores cell as written in the staged record recordNumber (which is
// put back): false where the column refuses it.
bool CellStorable(int kind, long recordNumber, int column, const QString& cell);
// The title the export writes over a column of the kind in the current language; "" for none.
QString ExportedTitle(int kind, int column);
// The name a cell of the kind's name column is stored as, cleaned as stored names are compared:
// trimmed and cut to its field in the codeplug's code page as the parser stores it. The trimmed
// cell for a kind without names, and for a text the parser refuses.
QString StoredName(int kind, const QString& cell);
// Bytes of the kind's name field, or the fewer the radio keeps of it (a channel's); 0 for a kind
// without names.
int NameFieldBytes(int kind);
// Of texts whose fields hold more than the radio keeps: the bytes of a channel's name (its field
// 16) and of a status message (32), and the characters of a five-tone entry's name (8), the radio
// keeps.
constexpr int kChannelNameRadioBytes = 8;
constexpr int kStatusTextRadioBytes = 31;
constexpr int kTone5NameChars = 7;
// The tones of a five-tone code the radio keeps.
constexpr int kTone5CodeTones = 40;
// A text as a cell gives it and as the parser stored it, shorter (cut to its field, or to what
// the radio keeps of it).
struct CutText
{
    QString text;
    QString stored;
};
// While out is set, the parser adds every text it stores shorter than its cell gives it.
void SetCutTextsNote(std::vector<CutText>* out);
// While refused is set, a text its field cannot keep (a character the radio or the codeplug's code
// page cannot store) sets *refused instead of refusing the cell with its reason, and is stored as
// far as the field holds it: for a reader that counts such cells past those it names.
void SetTextRefusalsCounted(bool* refused);
// Why the kind's column refuses cell in the staged record recordNumber (which is put back), as
// ParseImportField gives it; nullopt where it stores it.
std::optional<QString> CellRefusal(int kind, long recordNumber, int column, const QString& cell);
// Whether every character of the cells parsed from now on is one the codeplug's code page holds
// (read in it, or as UTF-8 its encoding decision found so), so that they need no test of it.
void SetCellsInCodePage(bool on);
// A record's stored name (cleaned) as a cell naming the record is stored: a name longer than its
// field, as an older file may hold it, is cut as the export's cell for it is when read back, so
// that the cell finds its record; any other name is itself.
QString NameKey(int kind, const QString& name);
// Whether StoredName of a cell already trimmed is that cell itself (it fits its field for certain
// and ends in no blank), so that it needs no text of its own.
bool StoredAsIs(int kind, QStringView trimmed);
// Whether a record's stored name (cleaned) is longer than its field: NameKey cuts it.
bool NameBeyondField(int kind, QStringView name);
// NameKey of a name NameBeyondField, nullopt for any other: both told by one look-up.
std::optional<QString> CutNameKey(int kind, QStringView name);
// A hash of a name eight bytes at a time, for the look-ups of thousands of names an import
// builds (Qt's hash of a text cost more than the rest of such a look-up).
size_t NameHash(QStringView name, size_t seed) noexcept;
// Record i's name before the import as stored, without a copy: channels and contacts, the lists
// most rows are compared by (nullopt for the others).
std::optional<QStringView> StoredNameView(int kind, size_t i);
// The same as a cell naming it is compared: nullopt also for a name longer than its field.
std::optional<QStringView> LiveNameView(int kind, size_t i);
// The key a channel's or contact's stored name is found by (the name cut to its field where it
// lies beyond it); empty for other kinds.
QString LiveNameKey(int kind, size_t i);
// Once every cell of a row is parsed: throws ImportError when the record lacks a value it needs
// (the list's default is no valid one) or holds one the radio cannot take. Only what the cells
// of parsedColumns (bit per column) set is checked: a value the row leaves as the record held it
// is not the file's. The reason names the column by its title in headerTitles, else by the title
// the export writes.
void CheckImportRecord(int kind, long recordNumber, const QStringList& headerTitles, uint64_t parsedColumns);
// Whether the codeplug holds record recordNumber (1-based) of the kind in use.
bool LiveRecordInUse(int kind, long recordNumber);
// A row of a numbered file starts from the record of its number, when the codeplug holds it in
// use: the staged record and its references become those of the live one. False (the staged
// record stays as cleared) otherwise.
bool StartFromRecord(int kind, long recordNumber);
// The same for a row that is another record of the codeplug than the one of its number (a record
// moved to another number): the staged record recordNumber starts from the live record liveNumber.
bool StartFromRecordAs(int kind, long liveNumber, long recordNumber);
// The references of live record index (0-based) of the kind into the staging's reference texts
// of record stagedIndex (by default the same), with the indexes they hold (kinds 0, 2, 3, 8, 14,
// 16; the others have none).
void CaptureRecordRefs(int kind, int index, int stagedIndex = -1);
// The name column of a kind whose rows are matched to records by name (the lists others find by
// name, and the signalling entries); -1 for the other kinds.
int NameColumn(int kind);
// The list file kind of the records a reference target names, or of the records that hold a
// field; -1 for records no file carries.
int KindOfTarget(References::Target t);
int KindOfHolder(References::Holder h);
// A row of a file as the reader kept it: the record it fills and its cells.
struct FileRow
{
    // Joins the cells of a row kept: a control character, which no cell of a row kept holds.
    static constexpr char16_t kCellJoin = 0x1F;

    int32_t record = 0;
    int32_t line = 0;    // its line in the file
    int32_t tag = -1;    // the reader's own number for it
    bool inUse = false;  // the row leaves its record in use
    // Whether its cells but its number and name say what the export writes for the record the
    // codeplug holds at its number (the reader compares them with that row as it reads the row):
    // 1 or 0, -1 not compared.
    int8_t carriesOwn = -1;
    // Whether its cells beside the name that tell records of one name apart (in same-name mode a
    // channel's frequencies, a contact's call ID) say what the export writes for that record: 1
    // or 0, -1 not compared.
    int8_t besideOwn = -1;
    // Whether its cells say exactly what the export writes for that record (those of columns the
    // list does not know aside): they are not held, RowCells writes them again.
    bool asExported = false;
    // The record (0-based) the reader read the row as where that is not the one of its number:
    // another record whose name and other cells it carries (-1 none); and a record of its name
    // whose cells it does not carry, as the reader found (-1 none).
    int32_t stagedFrom = -1;
    int32_t notCarried = -1;
    // Whether that record is the only one of the row's name before the import.
    bool nameOnce = false;
    // Its cells joined by kCellJoin, each UTF-16 unit in one to three bytes (PutUnits): the
    // reader holds the text of a file's rows in one piece as long as the rows are identified.
    // Empty where IdentifyRows does not read them, or the row is as exported.
    QByteArrayView text;
    QString name;        // its name as the file writes it, stored as the list stores names
    // Whether its cells say exactly what the export writes for that record but its name cell (the
    // file's one), which text holds alone: RowCells writes the others again.
    bool butName = false;

    QStringList cells() const;
    // Cell index of cells() alone ("" beyond the last), its units read back without the others.
    QString cell(qsizetype index) const;
    // Writes text at out as cells() reads it back (at most three bytes a unit); returns the end.
    static char* PutUnits(QStringView text, char* out);
};
// Whether IdentifyRows reads the cells of a file's rows beside their numbers and names (numbered:
// the rows carry their numbers).
bool IdentityReadsCells(int kind, bool numbered);
// The cells of a row kept, one per column of columnMap where the row is as exported (but its name).
QStringList RowCells(int kind, const FileRow& row, const std::vector<int>& columnMap, const std::vector<int>& exportPos);
// Whether a row's cells other than its number and name say what the export writes in exported
// (the data row of record, 0-based, before the import): columnMap and exportPos as for
// IdentifyRows. A cell naming records of another list this import replaced says so where it
// names them by the names its files give them.
bool CarriesExported(int kind, const QStringList& cells, const QStringList& exported, const std::vector<int>& columnMap,
                     const std::vector<int>& exportPos, int record);
// The same of a row kept: its cells compared where its text holds them, not split into texts of
// their own (a row compared with several records is split once, where it is read).
bool CarriesExported(int kind, const FileRow& row, const QStringList& exported, const std::vector<int>& columnMap,
                     const std::vector<int>& exportPos, int record);
// The column of the kind's rows whose cell tells a record from others of its name at a glance (a
// contact's call ID, a channel's receive frequency); -1 for kinds without one. QuickMayBe: false
// where such a cell (trimmed) says the row is not record i (0-based), the export writing another
// text for it there.
int QuickColumn(int kind);
bool QuickMayBe(int kind, int i, QStringView cell);
// Whether a cell of column of a row names the records what the export wrote there for record
// (0-based, before the import) named, by the names another file of this import gives them (a
// record renamed or moved there); false for a column naming no records of another list.
bool SameReferenceCell(int kind, int record, int column, QStringView cell, QStringView exported);
// Whether the cells of a row that tell records of one name apart (in same-name mode a channel's
// frequencies, a contact's call ID) say what the export writes in exported; true for other kinds.
bool BesideAsExported(int kind, const QStringList& cells, const QStringList& exported, const std::vector<int>& columnMap,
                      const std::vector<int>& exportPos);
// Which record the codeplug held before each row of a file is (index, or -1 for a record new to
// it), rows given in file order after they were staged. numbered: the rows carry their numbers.
// exportPos: per column, where the export writes it in a row (-1 nowhere). A row of a numbered
// file is the record of its number and name; else, where its other cells are not those of the
// record of its number too, the record of its name whose other cells it carries; else the record
// of its number whose other cells it carries (renamed); else the record
// of its name (moved); else the record of its number (renamed and changed); else a new one. A row
// of a file without numbers is the first record of its name not taken by an earlier row.
// known: what the export writes for records (by number) already at hand. keys: the records by the
// keys rows are looked up by, kept by a caller that identifies the rows of one file more than once
// (a file read two ways): the codeplug does not change between.
struct IdentityKeys
{
    QHash<QStringView, int> firstOfKey;
    std::vector<QString> keyTexts;
    std::vector<int> nextOfKey;
    bool built = false;
};
std::vector<int> IdentifyRows(int kind, bool numbered, const std::vector<FileRow>& rows,
                              const std::vector<int>& columnMap, const std::vector<int>& exportPos,
                              const QHash<long, QStringList>* known = nullptr, IdentityKeys* keys = nullptr);
// A channel row's tone cells (RX tone, TX tone and the custom CTCSS cell, nullopt when the file has
// no such column) that name two custom CTCSS tones, while a channel holds one: the column to
// refuse and why; nullopt when they agree.
std::optional<std::pair<int, QString>> CustomToneClash(const QString& rx, const QString& tx,
                                                       const std::optional<QString>& custom);
// Columns read again with a column that is read from its file (a transmit frequency is kept
// relative to the receive one, member frequencies go with the names), column itself among them;
// 0 for a column that goes alone.
uint64_t ColumnGroup(int kind, int column);
} // namespace Mod_ListPort

namespace Mod_List_Conflict {
// Conflict code of one cell against the rows already staged from this file: 0, 1 same ID, 2 same name.
int CheckRowConflict(int kind, long recordNo, int column, const QString& cell);
// Conflict code of a record's ID (a contact's with its call type) against the records already
// staged from this file: 0, or 1 same ID.
int CheckIdConflict(int kind, long recordNo, int32_t id, int type);
// Message box text of code 1, 2 or 3.
QString GetConflictMessage(int code);
// A variant of the name no record of the kind the current file stages carries ("" where no
// number fits its field beside the name): NewNames of the name as the list stores it.
QString MakeUniqueName(int kind, const QString& name);
// New names for the later rows of a name an earlier row carries, a series per name: the name with
// a number in place of the digits it ends in, as many digits as it ended in or more where the
// number needs them ("CH" gives "CH1" .. "CH9", "CH10"; "Mayer000" gives "Mayer001"), the name cut
// on whole characters where the number needs more bytes than its field leaves ("Jürgen Mül1000"
// in 16 bytes of GBK). A series goes on where it stopped: n names take n steps beside the names
// in use they pass over, each a look-up, no conversion.
class NewNames
{
public:
    // fits: whether the list stores a text as it stands (within its field's bytes as the radio
    // keeps them).
    explicit NewNames(std::function<bool(const QString&)> fits) : fits_(std::move(fits)) {}
    // The next name of the series of name (as stored) that taken does not hold, given (the series
    // goes on after it); nullopt where no number fits the field even without the name.
    std::optional<QString> next(const QString& name, const std::function<bool(const QString&)>& taken);

private:
    struct Series
    {
        QString head;           // the name without the digits it ends in
        int digits = 1;         // the fewest the number is written in
        long number = 1;        // the next to try
        std::vector<std::optional<QString>> heads;  // per number width less digits: the head cut to make room
    };
    const std::optional<QString>& headFor(Series& s, int width);
    std::function<bool(const QString&)> fits_;
    std::unordered_map<QString, Series> series_;
    // The series of the name asked for last (rows of one name come in runs).
    QString lastName_;
    Series* last_ = nullptr;
};
} // namespace Mod_List_Conflict

namespace Mod_List_Fun {
// Every staging table, reference buffer, kind flag, failure and conflict state back to empty
// (only the tables written since they were last cleared are cleared again).
void ResetImport();
} // namespace Mod_List_Fun

namespace Mod_List {
// How a file without the UTF-8 mark is read when its text reads both in the codeplug's code page
// and as UTF-8, differently, and what each reading yields does not tell which one it was written
// in (or when it holds bytes that are not UTF-8 beside UTF-8): Ask (the code page, UTF-8, or
// nothing, the default, which stops the import), Refuse (the file is refused with both readings
// of the first cell on which they differ), or CodePage and Utf8: every file without the mark is
// read as the question's answer of that name reads it (UTF-8: a cell holding bytes that are not
// UTF-8 in the code page), and one that it cannot read is refused with its line.
enum class EncodingPolicy { Ask, Refuse, CodePage, Utf8 };
void SetEncodingPolicy(EncodingPolicy policy);
EncodingPolicy GetEncodingPolicy();
// What the import does with a cell that a spreadsheet's reading as a value made of the text the
// export writes for its record, or of a name a reference cell gives ("005" saved as 5, a DTMF
// code's "1313E4" as 13130000, "1.50" as 1,5, "1/2" as 2026/01/02, a call ID as 1.56E+07: see
// Mod_List_Sheet), the cell's values differing from the record's: Ask (the file is read with the record's
// text in it; once every file is read, one question names the cells, and No, the default, keeps
// the codeplug's texts), Keep (kept so, the cells named among the remarks on their files: the
// headless default) or AsWritten (every cell stored as written, or its file refused).
enum class NumberCellsPolicy { Ask, Keep, AsWritten };
void SetNumberCellsPolicy(NumberCellsPolicy policy);
NumberCellsPolicy GetNumberCellsPolicy();
// How many such cells the files of the current import held (read as the codeplug's texts).
long NumberCellsKept();
// The question on them: how many, the first 20 with their files, lines and columns, each as the
// file and the codeplug hold it (and whether its file could store it as written), how many more.
QString NumberCellsQuestion();
// The remarks on the files naming them, as kept (the first 20 of each, then how many more).
void NoteNumberCellsKept();
// What the import does with a changed cell holding "?" where the codeplug's text holds none (a
// spreadsheet writes "?" for each letter it cannot save in the file's character set): Ask (the
// file is read with the codeplug's text in it; once every file is read, one question names the
// cells, and No, the default, keeps the codeplug's texts, or imports nothing where a cell stands
// in a row the codeplug does not hold), Keep (kept so and named among the remarks; a cell of a row
// the codeplug does not hold stops the import: the headless default) or AsWritten (stored as
// written). A cell that is the codeplug's text with its letters beyond ASCII turned into "?" is no
// such cell: a spreadsheet's loss, it is always read as the codeplug's text and named.
enum class QuestionMarksPolicy { Ask, Keep, AsWritten };
void SetQuestionMarksPolicy(QuestionMarksPolicy policy);
QuestionMarksPolicy GetQuestionMarksPolicy();
// How many such cells the files of the current import held, and of them how many stand in rows
// the codeplug does not hold (read as written, no codeplug text to keep).
long QuestionMarkCells();
long QuestionMarkCellsNew();
// The question on them: how many, the first 20 with their files, lines and columns, each as the
// file and the codeplug hold it, how many more; what No does.
QString QuestionMarksQuestion();
// Headless, where a cell stands in a row the codeplug does not hold: the same facts and that
// nothing was imported.
QString QuestionMarksRefusal();
// The remarks on the files naming them, as kept.
void NoteQuestionMarksKept();
// The remarks on the files naming the cells whose letters a spreadsheet lost, read as the
// codeplug's texts.
void NoteLettersLost();
// Every file the current import read, read afresh, the cells read as values (values) and those
// holding "?" (marks) as written; false where a question of that reading stopped the import. The
// encoding questions are not asked again.
bool ReadAgainAsWritten(bool values = true, bool marks = false);
// The cells and answers of the import before forgotten (a new import).
void ForgetNumberCells();
// Maps the cells of a header to gImportColumnMap, one slot per cell (-1 under a title the kind
// does not know); true when at least one field column is named.
bool MapHeaderCells(int kind, const QStringList& cells);
bool ReadHeaderLine(int kind, const QString& line);
// Reads one list file of the kind into its staging table. False only when a conflict prompt was
// answered No or the question on its encoding "import nothing" (the import stops); a refused file
// is reported here and gives true. The file is opened only when it is a regular file that really
// lies in the folder the path names it in, and read from disk once.
bool ImportFromFile(int kind, const QString& path);
// Reads a list index file and every file it names (from the index file's folder). False when the
// index is refused or a question stopped the import.
bool ImportFromFileList(const QString& path);
// Commits the staged kinds and resolves the references between lists by name (a record renamed
// where it stood is followed by its number); gImportChanges receives what this changed beyond
// the cells of the files. The tables as they stood before are held until DropHeldImport.
void ResolveImportRefs();
// Exchanges the tables the last resolution changed with those it held: the first call puts the
// codeplug back as it was before the import, the second brings the import back.
void SwapHeldImport();
// Forgets the tables held by the last resolution.
void DropHeldImport();
// Whether the current import refused a file (or the index file): a file of a list the import does
// not read is named in the summary but refused by nothing.
bool AnyFileRefused();
// Whether the current import read at least one list.
bool AnyListImported();
// The lines of gImportChanges as one text; done: as the end message names them once imported.
QString ImportChangesText(bool done = false);
// The end-of-import text: "Import Complete!" when no file was refused (and the import accepted no
// change beyond its files), else the list of the files refused, with their reasons (and the
// language whose titles a refused header holds, with the advice once); files of lists the import
// does not read named as information where lists were imported (as not imported where none was);
// then the remarks on imported files, under words of their own after any such list or change.
// Not committed (the headless session that writes nothing): the same without "Import Complete!"
// and the changes, which did not come about, and the remarks on files read.
QString ImportSummary(bool committed = true);
} // namespace Mod_List
