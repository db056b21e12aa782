#pragma once
// Reading a codeplug file, and what is wrong in one that cannot be read: the block, the record,
// the count and the byte, as the refusal names them. Shared by ModPreFile's open and default-file
// load; no message is shown here.
#include "codeplug/Mod_File_Optimization.h"
#include "codeplug/Tables.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace ModPreFile::detail {

// The blocks of the file, in file order.
enum class Block {
    Magic, Tag, Settings, Counts,
    Channels, RadioIds, Zones, ScanLists, AddressBook, StreamLength, Stream,
    CallLogA, CallLogB, CallLog, Sms0, Sms1, Sms2, SmsContent, Recordings, RecordingData, GCallLists,
    EncryptCodes, AutoRepOffsets, Tone2Decode, AlertTones, Aprs, EncryptKeys, RoamChannels, RoamZones, Mdc,
};

// What is wrong in a file, and where.
struct FileFault
{
    enum Kind {
        None,
        BadMagic,               // not "V1020" (text: the first bytes)
        LanguageRefused,        // a "GBK" file on an old non-Chinese system
        UnknownTag,             // text: the tag
        OtherModel,             // text: model code, text2: version
        UnknownBand,            // value: the band code
        CutShort,               // the file ends inside block (record, when a list's)
        CountOutOfRange,        // value: the count, actual: the list's capacity
        NotInUse,               // a record of a list block whose Valid is not above 0
        PlaceBeyond,            // value: the place (ID) the record names, actual: the capacity
        PlaceNotAfter,          // value: the place the record names, actual: the place the one before names
        BadDataBlock,           // a recording's data block that is not one
        StreamLengthOutOfRange, // value: the length, actual: bytes after it
        StreamMismatch,         // the stream does not end after the contacts its count names
        CountMismatch,          // value: the count, actual: the records the file holds
        StreamLengthMismatch,   // value: the length, actual: the length the contacts take
        BytesAfterEnd,          // at: where the last block ends, bytesAfter: the bytes after it
        MemberCountBeyond,      // value: a zone's or scan list's member count, actual: the most it holds
        // Bytes after the last block that no one count explains, but where the blocks after the
        // lists begin lie further records of a list whose block ends there: value, its count,
        // actual, the records that follow; at and bytesAfter as for BytesAfterEnd.
        CountLeavesRecords,
    };
    Kind kind = None;
    Block block = Block::Magic;
    qsizetype at = 0;       // the byte of the fault (the file's size where it ends too soon)
    qsizetype blockAt = 0;  // where the block begins
    int slot = -1;          // count slot of a list block
    int record = 0;         // 1-based record of a list block
    int32_t count = 0;      // the count of the list block
    int32_t value = 0;
    int32_t actual = 0;
    int member = 0;         // 1-based member of a zone or scan list (member faults)
    qsizetype valueAt = 0;  // where the stream length lies (stream faults)
    qint64 bytesAfter = 0;  // BytesAfterEnd: the bytes after the last block, however many
    QString text, text2;
    // Counts of lists of one record size can take each other's records: where the file reads whole
    // with any one of several counts corrected, each of them (CountMismatch faults).
    std::vector<FileFault> either;
};

// What File Open read otherwise than the file holds it, so that a save writes what was read and
// the open tells it: texts a save would not give back as they stand, contacts a pack writes
// otherwise, the contact stream's last byte, an empty data block stored with its dimension, bytes
// after the last block that no count explains. And what it keeps as the file holds it but the
// program takes otherwise (KeptLines): a member count below zero.
struct FileMend
{
    enum Kind {
        TextHalfCharacter,  // read without half a double-byte character at the text's end
        TextUnreadable,     // bytes the code page does not read, read as "?"
        TextOtherwise,      // read as the code page reads it, which a save stores otherwise
        TextTooLong,        // a contact's text longer than its field, cut to it
        ContactBits,        // bits of a packed contact that carry nothing and a save writes as 0
        StreamEnd,          // the contact stream's last byte not 0 (text: its value); a save writes 0
        EmptyDataBlock,     // a recording's data block of 0 bytes stored with its dimension
        BytesAfterEnd,      // at: where the last block ends, value: the bytes after it, left out
        MemberCountBelowZero,  // a zone's or scan list's member count (value), kept: shown as no members
    };
    Kind kind = TextOtherwise;
    Block block = Block::Settings;
    int slot = -1;          // count slot of a list block
    int record = 0;         // a list's record by its place (ID), an entry of a fixed block; 0 none
    qsizetype at = 0;       // the text's first byte, or the byte mended
    qsizetype recordAt = 0; // where the record begins, or the block (of an entry of a fixed block)
    bool name = false;      // the text is the record's name
    int field = -1;         // a contact's text: 0 name .. 5 remarks
    int fieldLength = 0;    // characters the contact's field holds
    int codePage = 0;       // of the texts read
    QString text;           // the text as read (cleaned)
    qint64 value = 0;
};

enum class ReadMode { Open, DefaultFile };

// What a search for a count (Diagnose) took: its steps (counts tried, data records walked, records
// looked at, whole reads), its whole reads of the file alone, and whether it tried every count.
struct SearchCost
{
    long long steps = 0;
    int wholeReads = 0;
    bool complete = true;
};

struct ReadResult
{
    FileFault fault;  // None when the file was read
    // A fault found in a record read whole (a member count beyond its list), named only once the
    // rest of the file reads whole: a count astray, which shifts every record after it, comes first.
    FileFault deferred;
    std::vector<FileMend> mends;  // File Open: what was read otherwise than the file holds it
    QString magic, tag;
    Mod_File_Optimization::RecordCounts counts{};
    qsizetype end = 0;  // the first byte after the last block
    std::array<qsizetype, kRecordCountSlots> blockAt{};  // where each list block begins
    qsizetype streamLengthAt = 0;
    int32_t streamLength = 0;
    SearchCost tailSearch;  // the search for a count that bytes after the last block took (File Open)
};

// Reads a whole file into data (which holds the state the file is laid over) and its contact
// stream into stream (kStreamSize bytes). onCounts, when given, learns the counts before the
// blocks are read; progress reports one unit per record and contact. The records of list blocks
// are put in their places (RestoreRecordSlots). A file that goes on after its last block: File
// Open looks for the count that leaves those bytes out (Diagnose) and refuses the file naming it;
// bytes no count explains are left out and told (a BytesAfterEnd mend). Where that search could not
// try every count, and in the default-file load, such a file is not read whole (BytesAfterEnd).
ReadResult ReadWholeFile(const QByteArray& bytes, CodeplugData& data, std::vector<uint8_t>& stream, ReadMode mode,
                         const std::function<void(const Mod_File_Optimization::RecordCounts&)>& onCounts = {},
                         bool progress = false);

// A file whose read failed after its counts, or that holds bytes after its last block: the one
// count, at any value its list can hold (or else the contact stream's length), that, as the file's
// records have it, makes the file whole, every block read and the last ending on the file's last
// byte. That count's fault where there is one; for bytes after the last block, else a count too low
// of a list whose block ends where the blocks after the lists begin on further records of it
// (CountLeavesRecords); else the fault as read. The search costs what the
// lists can hold, whatever the file's length: bytes after the last block that no count could
// account for are not searched at all, and a search that would take too many steps names no
// count. cost (when given) learns what the search took, and whether it tried every count: only
// then does a fault returned as read mean that no count explains it.
FileFault Diagnose(const QByteArray& bytes, const ReadResult& read, SearchCost* cost = nullptr);

// The refusal of an open: the fixed text of the fault's kind, the path, and what is wrong.
QString RefusalText(const FileFault& fault, const QString& path);

// One line for each mend of an open, naming the list, the record (by its name in opened, the
// codeplug as opened), the text and what became of it.
QStringList MendLines(const std::vector<FileMend>& mends, const CodeplugData& opened);
// One line for each of the mends that the open kept as the file holds them (a member count below
// zero): the list, the record, the value and what the program makes of it.
QStringList KeptLines(const std::vector<FileMend>& mends, const CodeplugData& opened);

} // namespace ModPreFile::detail
