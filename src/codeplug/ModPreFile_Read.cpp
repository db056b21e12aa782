#include "codeplug/ModPreFile_Read.h"

#include "codeplug/ModPreFile.h"
#include "codeplug/Mod_Contact_Compression.h"
#include "codeplug/RecordIO.h"
#include "core/ModFunLang.h"
#include "core/ModModel.h"
#include "core/ModShowFreFun.h"
#include "core/Mod_Progress.h"
#include "platform/BinaryIO.h"
#include "platform/CodePage.h"

#include <QScopeGuard>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <unordered_map>

namespace ModPreFile::detail {

namespace {

using Mod_File_Optimization::RecordCounts;
namespace cc = Mod_Contact_Compression;

QString T(int id)
{
    return ModFunLang::GetLangText(id);
}

// The list block a count slot names.
Block blockOfSlot(int slot)
{
    switch (slot) {
    case 0: return Block::Channels;
    case 1: return Block::RadioIds;
    case 2: return Block::Zones;
    case 3: return Block::ScanLists;
    case 4: return Block::AddressBook;
    case 5: return Block::Stream;
    case 7: return Block::CallLogA;
    case 8: return Block::CallLogB;
    case 9: return Block::CallLog;
    case 10: return Block::Sms0;
    case 11: return Block::Sms1;
    case 12: return Block::Sms2;
    case 13: return Block::SmsContent;
    case 15: return Block::Recordings;
    default: return Block::GCallLists;
    }
}

// A fault of the count in a slot: value, the count; actual, what it may be (the list's capacity)
// or the records the file holds.
FileFault countFault(FileFault::Kind kind, int slot, int32_t value, int32_t actual)
{
    FileFault f;
    f.kind = kind;
    f.block = blockOfSlot(slot);
    f.slot = slot;
    f.at = kCountsOffset + 4 * slot;
    f.value = value;
    f.actual = actual;
    return f;
}

// Bytes of one record of the list a count slot names (a recording's without its data record).
qsizetype recordSize(int slot)
{
    switch (slot) {
    case 0: return rec::diskSize<ChannelRec>();
    case 1: return rec::diskSize<RadioIdRec>();
    case 2: return rec::diskSize<ZoneRec>();
    case 3: return rec::diskSize<ScanListRec>();
    case 4: return rec::diskSize<AddressBookRec>();
    case 7: case 8: case 9: return rec::diskSize<CallLogRec>();
    case 10: case 11: case 12: case 13: return rec::diskSize<SmsRec>();
    case 15: return rec::diskSize<RecordingRec>();
    case 16: return rec::diskSize<GCallListRec>();
    default: return 0;
    }
}

// Bytes of the fixed blocks that end the file.
qsizetype fixedBlocksSize()
{
    static const qsizetype n = rec::diskSize<EncryptCodeTable>() + rec::diskSize<AutoRepOffsetTable>()
        + rec::diskSize<Tone2DecodeTable>() + rec::diskSize<AlertTones>() + rec::diskSize<AprsRec>()
        + rec::diskSize<EncryptKeyTable>() + rec::diskSize<RoamChannelTable>() + rec::diskSize<RoamZoneTable>()
        + rec::diskSize<MdcRec>();
    return n;
}

// Every step of the search for a count together may take at most this many: a few times what
// the lists can hold, whatever the file's length. A search that would take more names no count.
constexpr long long kSearchBudget = 16LL
    * (kChannelSlots + kRadioIdSlots + kZoneSlots + kScanListSlots + kAddressBookSlots + kContactSlots
       + 3 * kCallLogSlots + 4 * kSmsSlots + kRecordingSlots + kGCallListSlots);

// The file measured from its bytes alone, one count taken otherwise than the file has it: does the
// last block then end on the file's last byte? Nothing is looked at but the contact stream's length
// and the head of each recording's data record, so that every count a list can hold is tried at
// little cost; only a count that fits is read whole. Each step is counted, and none is taken once
// the budget is spent.
class Shape
{
public:
    Shape(const QByteArray& bytes, const RecordCounts& counts, long long& steps)
        : bytes_(bytes), counts_(counts), steps_(steps),
          dataEnd_(bytes.size() - fixedBlocksSize() - counts[16] * recordSize(16))
    {
    }

    // One step more; false once the budget is spent.
    bool step() { return ++steps_ <= kSearchBudget; }
    bool spent() const { return steps_ > kSearchBudget; }

    // Whether the file fits n records in the list block of slot (not the contacts), which begins at
    // blockAt, every other count as the file has it.
    bool fits(int slot, int32_t n, qsizetype blockAt)
    {
        if (!step())
            return false;
        qsizetype p = blockAt + n * recordSize(slot);
        if (slot == 16)
            return p + fixedBlocksSize() == bytes_.size();
        if (slot == 15)
            return dataRecords(p, n) == n;
        if (slot < 5) {
            p += listBytes(slot + 1, 4);
            if (p + 4 > bytes_.size())
                return false;
            const int32_t len = platform::LeReader(bytes_, p).i32();
            if (len < 1 || len > cc::kStreamSize)
                return false;
            p += 4 + len;
            slot = 6;
        }
        p += listBytes(slot + 1, 13) + counts_[15] * recordSize(15);
        return dataRecords(p, counts_[15]) == counts_[15];
    }

private:
    // Bytes the list blocks of slots from to to take (the contacts and recordings apart).
    qsizetype listBytes(int from, int to) const
    {
        qsizetype n = 0;
        for (int slot = from; slot <= to; ++slot)
            if (slot != 5 && Mod_File_Optimization::IsCountSlotUsed(slot))
                n += counts_[static_cast<std::size_t>(slot)] * recordSize(slot);
        return n;
    }

    // How many recording data records lie from p to where the group lists begin, when they are at
    // most want; -1 when none end there or more would. A walk stops after want records: a run of
    // empty records (four zero bytes each) may be as long as the file. Walks from different places
    // meet, and a walk that ended is not walked again.
    int32_t dataRecords(qsizetype p, int32_t want)
    {
        path_.clear();
        int32_t n = -1;
        for (;;) {
            if (p == dataEnd_) {
                n = 0;
                break;
            }
            if (p < 0 || p > dataEnd_)
                break;
            if (const auto it = ends_.find(p); it != ends_.end()) {
                n = it->second;
                break;
            }
            // Another record at least: more than want, unless what follows is known.
            if (static_cast<qsizetype>(path_.size()) >= want || !step())
                return -1;
            path_.push_back(p);
            p = nextData(p);
        }
        for (auto it = path_.rbegin(); it != path_.rend(); ++it) {
            n = n < 0 ? -1 : n + 1;
            ends_[*it] = n;
        }
        return n <= want ? n : -1;
    }

    // The byte after the recording data record at p; -1 where none can lie.
    qsizetype nextData(qsizetype p) const
    {
        if (p < 0 || p + 4 > bytes_.size())
            return -1;
        platform::LeReader r(bytes_, p + 2);
        const int16_t dims = r.i16();
        if (dims == 0)
            return p + 4;
        const int32_t size = r.i32();
        const int32_t lower = r.i32();
        if (dims != 1 || !r.ok() || size < 0 || lower != 0)
            return -1;
        return p + 12 + size;
    }

    const QByteArray& bytes_;
    const RecordCounts& counts_;
    long long& steps_;
    qsizetype dataEnd_;
    std::unordered_map<qsizetype, int32_t> ends_;  // data records from a place to the end, or -1
    std::vector<qsizetype> path_;
};

// The most records the list of slot can hold in the file where the read found count: more only
// where each further record, read from where it would lie, is one in use in a place the list has
// (as the read demands of every record). Each record looked at is a step.
int32_t mostRecords(const QByteArray& bytes, int slot, int32_t count, qsizetype blockAt, Shape& shape)
{
    const qsizetype size = recordSize(slot);
    const int32_t capacity = Mod_File_Optimization::CountSlotCapacity(slot);
    // ID and Valid lead every list record; only the recordings' ID is a Long.
    const bool longId = slot == 15;
    int32_t n = count;
    for (qsizetype p = blockAt + count * size; n < capacity && p + size <= bytes.size() && shape.step(); p += size) {
        platform::LeReader r(bytes, p);
        const int64_t id = longId ? r.i32() : r.i16();
        if (r.i16() <= 0 || id > capacity)
            break;
        ++n;
    }
    return n;
}

// Whole reads of the file one search may make.
constexpr int kMostWholeReads = 16;

// The most bytes after the last block that one count taken otherwise, or the contact stream's
// length, could account for in a file read whole up to them, most[slot] being the most records
// each list could hold there. The group lists and the blocks after them end the file, so the
// recordings' data records take every byte that moves: a count of another list (and the stream
// length read after it) shifts their start, the recordings' count adds records and data records.
// Where there are recordings no bound is set: a data record may claim any length, and bounding
// them would mean looking at every byte of the file, the bytes after the end too, which would
// cost more than the search itself, whose steps the lists bound.
qsizetype explainedAtMost(const ReadResult& read, const std::array<int32_t, kRecordCountSlots>& most)
{
    const auto& c = read.counts;
    auto extra = [&](int slot) {
        const auto s = static_cast<std::size_t>(slot);
        return qMax<qsizetype>(0, most[s] - c[s]) * recordSize(slot);
    };
    if (qMax(c[15], most[15]) > 0)
        return std::numeric_limits<qsizetype>::max();

    qsizetype shift = cc::kStreamSize - read.streamLength;
    for (int slot = 0; slot <= 13; ++slot) {
        if (slot == 5 || !Mod_File_Optimization::IsCountSlotUsed(slot))
            continue;
        shift = qMax(shift, extra(slot) + (slot < 5 ? cc::kStreamSize - read.streamLength : 0));
    }
    // Without recordings another count, or the stream's length, moves the group lists and the
    // blocks after them by at most shift bytes.
    return qMax(extra(16), shift);
}

// The name of a block in messages: what a list holds ("channels"), or the block itself.
QString blockName(Block b)
{
    switch (b) {
    case Block::Magic:
    case Block::Tag: return T(99509);
    case Block::Settings: return T(99480);
    case Block::Counts: return T(99481);
    case Block::Channels: return T(99482);
    case Block::RadioIds: return T(99483);
    case Block::Zones: return T(99484);
    case Block::ScanLists: return T(99485);
    case Block::AddressBook: return T(99486);
    case Block::StreamLength: return T(99507);
    case Block::Stream: return T(99487);
    case Block::CallLogA: return T(99488);
    case Block::CallLogB: return T(99489);
    case Block::CallLog: return T(99490);
    case Block::Sms0: return T(99491);
    case Block::Sms1: return T(99492);
    case Block::Sms2: return T(99493);
    case Block::SmsContent: return T(99494);
    case Block::Recordings: return T(99495);
    case Block::RecordingData: return T(99496);
    case Block::GCallLists: return T(99497);
    case Block::EncryptCodes: return T(99498);
    case Block::AutoRepOffsets: return T(99499);
    case Block::Tone2Decode: return T(99500);
    case Block::AlertTones: return T(99501);
    case Block::Aprs: return T(99502);
    case Block::EncryptKeys: return T(99503);
    case Block::RoamChannels: return T(99504);
    case Block::RoamZones: return T(99505);
    case Block::Mdc: return T(99506);
    }
    return {};
}

// A mend of the reader as the open tells it.
FileMend mendOf(const rec::ReadMend& m, Block b, int codePage)
{
    FileMend f;
    f.block = b;
    f.at = m.at;
    f.codePage = codePage;
    f.text = m.text;
    switch (m.why) {
    case rec::ReadMend::TextHalfCharacter: f.kind = FileMend::TextHalfCharacter; break;
    case rec::ReadMend::TextUnreadable: f.kind = FileMend::TextUnreadable; break;
    case rec::ReadMend::TextOtherwise: f.kind = FileMend::TextOtherwise; break;
    case rec::ReadMend::EmptyDataBlock: f.kind = FileMend::EmptyDataBlock; break;
    }
    return f;
}

// The name field of a record, which a mend of it names as such; nullptr where none is shown.
template <class Rec>
const void* nameField(const Rec& r)
{
    if constexpr (requires { r.Name; })
        return &r.Name;
    else if constexpr (requires { r.ZoneName; })
        return &r.ZoneName;
    else if constexpr (requires { r.name; })
        return &r.name;
    else if constexpr (requires { r.CBName; })
        return &r.CBName;
    else if constexpr (requires { r.G_Name; })
        return &r.G_Name;
    else
        return nullptr;
}

// Where a record's name field begins on disk; -1 for a record without one.
template <class Rec>
qsizetype nameOffset()
{
    static const qsizetype offset = [] {
        const Rec r{};
        const void* name = nameField(r);
        qsizetype at = 0, found = -1;
        if constexpr (rec::Walkable<const Rec>)
            rec::fields(r, [&](const auto& f) {
                if (static_cast<const void*>(&f) == name)
                    found = at;
                at += rec::diskSize(f);
            });
        return found;
    }();
    return offset;
}

// One read of the blocks after the counts.
struct Body
{
    const QByteArray& bytes;
    rec::RecordReader r;
    const RecordCounts& counts;
    CodeplugData& d;
    std::vector<uint8_t>& stream;
    cc::Packing packing;
    bool progress;
    int32_t streamLengthOverride;  // -1: as the file says
    ReadResult& res;
    bool mending;  // read what a save would write otherwise as a save keeps it, and tell it (File Open)

    bool fail(FileFault f)
    {
        res.fault = std::move(f);
        return false;
    }

    // A fault of a record read whole: the first is kept and the read goes on, so that a count
    // astray or bytes after the end, which shift what is read, are named before it.
    bool defer(FileFault f)
    {
        if (res.deferred.kind == FileFault::None)
            res.deferred = std::move(f);
        return true;
    }

    // What the reader mended in the record (or block) read from recordAt, told as the record's:
    // a list's by its place, an entry of a fixed block by its position (entrySize its bytes).
    void takeMends(Block b, int slot, int record, qsizetype recordAt, qsizetype nameAt = -1, qsizetype entrySize = 0)
    {
        for (const rec::ReadMend& m : r.takeMends()) {
            FileMend f = mendOf(m, b, r.codePage());
            f.slot = slot;
            f.record = entrySize > 0 ? static_cast<int>((m.at - recordAt) / entrySize) + 1 : record;
            f.recordAt = recordAt;
            f.name = nameAt >= 0 && m.at == recordAt + nameAt;
            res.mends.push_back(std::move(f));
        }
    }

    FileFault inList(FileFault::Kind kind, Block b, int slot, int record, qsizetype at) const
    {
        FileFault f;
        f.kind = kind;
        f.block = b;
        f.slot = slot;
        f.record = record;
        f.count = counts[static_cast<std::size_t>(slot)];
        f.blockAt = res.blockAt[static_cast<std::size_t>(slot)];
        f.at = kind == FileFault::CutShort ? bytes.size() : at;
        return f;
    }

    // The first counts[slot] records of a list block; b names them (the recording data shares
    // the recordings' slot).
    template <class Table>
    bool list(Block b, int slot, Table& t)
    {
        const int32_t n = counts[static_cast<std::size_t>(slot)];
        if (b != Block::RecordingData)
            res.blockAt[static_cast<std::size_t>(slot)] = r.pos();
        const auto capacity = static_cast<int64_t>(t.size());
        int64_t previous = 0;  // the place the record before names
        for (int32_t i = 0; i < n; ++i) {
            const qsizetype at = r.pos();
            auto& entry = t[static_cast<std::size_t>(i)];
            if (!r.read(entry)) {
                // Nothing left to read is a file cut short, and so is a data block longer than what
                // is left; anything else is a data block that is none.
                bool cut = !r.raw().ok();
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(entry)>, RecordTextRec>) {
                    platform::LeReader head(bytes, at);
                    if (head.i16() == 1) {
                        const int32_t size = head.i32();
                        head.i32();
                        cut = cut || (head.ok() && size > head.remaining());
                    }
                }
                // Refused: what follows cannot be read as records.
                FileFault f = inList(cut ? FileFault::CutShort : FileFault::BadDataBlock, b, slot, i + 1, at);
                if (b == Block::RecordingData)
                    f.blockAt = at;
                return fail(f);
            }
            if constexpr (requires { entry.Valid; }) {
                // Refused: the file holds the records in use only, so one that is not shows the
                // counts astray, and what is read from there on are other records' bytes.
                if (entry.Valid <= 0)
                    return fail(inList(FileFault::NotInUse, b, slot, i + 1, at));
                if (!placeOk(b, slot, i, at, entry.ID, capacity, previous))
                    return false;
            }
            // Mended and told: texts a save would not give back as they stand, an empty data block
            // stored with its dimension (the reader reads them as a save keeps them).
            if (mending) {
                using Rec = std::remove_cvref_t<decltype(entry)>;
                int place = i + 1;
                if constexpr (requires { entry.ID; })
                    place = static_cast<int>(entry.ID);
                else
                    place = static_cast<int>(d.RecordIndexList[static_cast<std::size_t>(i)].ID);  // its recording's
                takeMends(b, slot, place, at, nameOffset<Rec>());
                if (!membersOk(b, slot, i, at, entry))
                    return false;
            }
            if (progress)
                Mod_Progress::StepUnit();
        }
        return true;
    }

    // Refused (once the file reads whole): a zone or scan list whose member count is more than it
    // holds. A count below zero is kept and told. Repeated and negative members are mended after the
    // open (RemoveDuplicateMembers).
    template <class Rec>
    bool membersOk(Block b, int slot, int32_t i, qsizetype at, const Rec& entry)
    {
        qsizetype countAt = 0;
        int count = 0, capacity = 0;
        if constexpr (std::is_same_v<Rec, ZoneRec>) {
            countAt = at + 4;
            count = entry.MemberSet.CH_Count;
            capacity = static_cast<int>(entry.MemberSet.Members.size());
        } else if constexpr (std::is_same_v<Rec, ScanListRec>) {
            countAt = at + 2 + 2 + 16 + 1 + rec::diskSize<ScanSettingRec>();
            count = entry.MemberSet.cH_Count;
            capacity = static_cast<int>(entry.MemberSet.MemberChannels.size());
        }
        if (count < 0) {
            // Kept and told: the member slots still name their channels, which a count taken
            // otherwise would drop or guess at.
            FileMend m;
            m.kind = FileMend::MemberCountBelowZero;
            m.block = b;
            m.slot = slot;
            if constexpr (requires { entry.ID; })
                m.record = static_cast<int>(entry.ID);
            m.at = countAt;
            m.recordAt = at;
            m.value = count;
            res.mends.push_back(std::move(m));
            return true;
        }
        if (count <= capacity)
            return true;
        FileFault f = inList(FileFault::MemberCountBeyond, b, slot, i + 1, countAt);
        f.value = count;
        f.actual = capacity;
        return defer(f);
    }

    // The place record i + 1 of a list names: one the list has, after the place of the record
    // before. The file holds a list's records in the order of their places, each once; a place
    // named twice, or out of that order, would have one record overwrite another on its way there.
    // Refused: records would be lost or mixed (a place of 0 or less too, which would leave a record
    // where a later one may land).
    bool placeOk(Block b, int slot, int32_t i, qsizetype at, int64_t id, int64_t capacity, int64_t& previous)
    {
        if (id >= 1 && id <= capacity && id > previous) {
            previous = id;
            return true;
        }
        const bool beyond = id < 1 || id > capacity;
        FileFault f = inList(beyond ? FileFault::PlaceBeyond : FileFault::PlaceNotAfter, b, slot, i + 1, at);
        f.value = static_cast<int32_t>(id);
        f.actual = static_cast<int32_t>(beyond ? capacity : previous);
        return fail(f);
    }

    template <class T>
    bool fixed(Block b, T& v)
    {
        const qsizetype at = r.pos();
        if (r.read(v)) {
            if constexpr (requires { v.size(); v[0]; })
                takeMends(b, -1, 0, at, -1, rec::diskSize(v[0]));
            else
                takeMends(b, -1, 0, at);
            return true;
        }
        // Refused: the file ends inside its fixed blocks.
        FileFault f;
        f.kind = FileFault::CutShort;
        f.block = b;
        f.blockAt = at;
        f.at = bytes.size();
        return fail(f);
    }

    bool contacts()
    {
        const int32_t n = counts[5];
        res.streamLengthAt = r.pos();
        res.blockAt[5] = r.pos();
        int32_t len = r.raw().i32();
        FileFault f;
        f.slot = 5;
        f.count = n;
        f.valueAt = res.streamLengthAt;
        f.blockAt = res.streamLengthAt;
        if (!r.ok()) {  // refused: cut short
            f.kind = FileFault::CutShort;
            f.block = Block::StreamLength;
            f.at = bytes.size();
            return fail(f);
        }
        if (streamLengthOverride >= 0)
            len = streamLengthOverride;
        res.streamLength = len;
        f.value = len;
        if (len < 1 || len > cc::kStreamSize) {  // refused: a length no stream can have
            f.kind = FileFault::StreamLengthOutOfRange;
            f.block = Block::StreamLength;
            f.at = res.streamLengthAt;
            f.actual = static_cast<int32_t>(qMin<qsizetype>(r.remaining(), INT32_MAX));
            return fail(f);
        }
        const qsizetype at = r.pos();
        f.blockAt = at;
        f.block = Block::Stream;
        if (r.remaining() < len) {  // refused: cut short
            f.kind = FileFault::CutShort;
            f.at = bytes.size();
            return fail(f);
        }
        stream.assign(cc::kStreamSize, 0);
        std::memcpy(stream.data(), bytes.constData() + at, static_cast<std::size_t>(len));
        r.raw().skip(len);
        int32_t end = 0;
        // The contacts a pack may write otherwise, found as they are unpacked (File Open).
        std::vector<cc::ContactAt> unsure;
        // Refused: contacts that do not end where the stream does would be lost or read from
        // another contact's bytes.
        if (cc::UnpackContacts(n, d.ContactList, packing, stream, len, progress, &end, mending ? &unsure : nullptr)
            != cc::UnpackResult::Ok) {
            f.kind = FileFault::StreamMismatch;
            f.at = at;
            f.actual = end;
            return fail(f);
        }
        int64_t previous = 0;
        for (int32_t i = 0; i < n; ++i) {
            const int64_t id = d.ContactList[static_cast<std::size_t>(i)].ID;
            if (id >= 1 && id <= kContactSlots && id > previous) {
                previous = id;
                continue;
            }
            // Where the contact lies: looked for only in a file refused for it.
            int32_t pos = 0;
            ContactRec skipped;
            for (int32_t k = 0; k < i; ++k)
                cc::UnpackContact(pos, skipped, packing, stream);
            return placeOk(Block::Stream, 5, i, at + pos, id, kContactSlots, previous);
        }
        // Mended and told: contacts a pack writes otherwise (their texts read as a pack keeps them),
        // the stream's last byte.
        if (mending) {
            for (cc::ContactMend& m : cc::MendContacts(n, d.ContactList, packing, stream, len, &unsure)) {
                FileMend fm;
                fm.block = Block::Stream;
                fm.slot = 5;
                fm.record = m.record > 0 ? static_cast<int>(d.ContactList[static_cast<std::size_t>(m.record - 1)].ID) : 0;
                fm.at = at + m.at;
                fm.recordAt = at;
                fm.field = m.field;
                fm.fieldLength = m.fieldLength;
                fm.codePage = platform::cp::Gbk;
                fm.text = std::move(m.text);
                switch (m.kind) {
                case cc::ContactMend::HalfCharacter: fm.kind = FileMend::TextHalfCharacter; break;
                case cc::ContactMend::Unreadable: fm.kind = FileMend::TextUnreadable; break;
                case cc::ContactMend::TooLong: fm.kind = FileMend::TextTooLong; break;
                case cc::ContactMend::TextOtherwise: fm.kind = FileMend::TextOtherwise; break;
                case cc::ContactMend::Bits: fm.kind = FileMend::ContactBits; break;
                case cc::ContactMend::StreamEnd: fm.kind = FileMend::StreamEnd; break;
                }
                res.mends.push_back(std::move(fm));
            }
        }
        return true;
    }

    bool run()
    {
        const bool ok = list(Block::Channels, 0, d.ChannelList) && list(Block::RadioIds, 1, d.RadioIdList)
            && list(Block::Zones, 2, d.ZoneList) && list(Block::ScanLists, 3, d.ScanListTable)
            && list(Block::AddressBook, 4, d.AddressBookList) && contacts()
            && list(Block::CallLogA, 7, d.CallLogListA) && list(Block::CallLogB, 8, d.CallLogListB)
            && list(Block::CallLog, 9, d.CallLogList) && list(Block::Sms0, 10, d.SmsList0)
            && list(Block::Sms1, 11, d.SmsList1) && list(Block::Sms2, 12, d.SmsList2)
            && list(Block::SmsContent, 13, d.SmsContentList) && list(Block::Recordings, 15, d.RecordIndexList)
            && list(Block::RecordingData, 15, d.RecordTextList) && list(Block::GCallLists, 16, d.GCallList)
            && fixed(Block::EncryptCodes, d.EncryptCodeList) && fixed(Block::AutoRepOffsets, d.AutoRepOffsetList)
            && fixed(Block::Tone2Decode, d.Tone2DecodeList) && fixed(Block::AlertTones, d.AlertTone)
            && fixed(Block::Aprs, d.Aprs) && fixed(Block::EncryptKeys, d.EncryptKeyList)
            && fixed(Block::RoamChannels, d.RoamChannelList) && fixed(Block::RoamZones, d.RoamZoneList)
            && fixed(Block::Mdc, d.Mdc);
        res.end = r.pos();
        return ok;
    }
};

bool readBody(const QByteArray& bytes, const QString& tag, const RecordCounts& counts, CodeplugData& d,
              std::vector<uint8_t>& stream, bool progress, int32_t streamLengthOverride, ReadResult& res,
              bool mending = false)
{
    Body body{bytes,
              rec::RecordReader(bytes, kBlocksOffset, ModShowFreFun::TextCodePageForTag(tag)),
              counts,
              d,
              stream,
              cc::PackingForTag(tag),
              progress,
              streamLengthOverride,
              res,
              mending};
    body.r.mend(mending);
    return body.run();
}

// Bytes of a file's head as the message shows them: as text where they are text, else in hex.
QString shownMagic(const QByteArray& head)
{
    bool printable = true;
    for (const char c : head)
        printable = printable && c >= 0x20 && c < 0x7F;
    return printable ? QString::fromLatin1(head) : QString::fromLatin1(head.toHex(' ').toUpper());
}

QString number(qint64 n)
{
    return QString::number(n);
}

// "record 3 of the 5 channels that the count at byte 13040 names".
QString recordOf(const FileFault& f)
{
    return T(99512).arg(number(f.record), number(f.count), blockName(f.block), number(kCountsOffset + 4 * f.slot));
}

// A record of a list, an entry of a fixed block ("entry 3 of the encryption keys, from byte
// 60000") or a block.
QString placeOf(const FileFault& f)
{
    if (f.slot >= 0 && f.record > 0)
        return recordOf(f);
    const QString block = T(99511).arg(blockName(f.block), number(f.blockAt));
    return f.record > 0 ? T(99588).arg(number(f.record), block) : block;
}

} // namespace

ReadResult ReadWholeFile(const QByteArray& bytes, CodeplugData& data, std::vector<uint8_t>& stream, ReadMode mode,
                         const std::function<void(const RecordCounts&)>& onCounts, bool progress)
{
    ReadResult res;
    FileFault& f = res.fault;
    const QByteArray magic = bytes.left(5);
    res.magic = QString::fromLatin1(magic);
    if (magic != kFileMagic) {  // refused: no codeplug file
        f.kind = FileFault::BadMagic;
        f.text = bytes.isEmpty() ? QString() : shownMagic(magic);
        return res;
    }
    if (bytes.size() < kSettingsOffset) {  // refused: cut short
        f.kind = FileFault::CutShort;
        f.block = Block::Tag;
        f.blockAt = 5;
        f.at = bytes.size();
        return res;
    }
    res.tag = ModShowFreFun::RTrimNul(QString::fromLatin1(bytes.mid(5, 7)));
    if (IsGbkRefusedOnThisSystem() && res.tag == QLatin1String("GBK")) {  // refused: this system cannot read it
        f.kind = FileFault::LanguageRefused;
        return res;
    }
    // Refused: only the two tags a codeplug file is written with; any other byte there is damage,
    // and its contacts could not be read in a packing it does not name.
    if (res.tag != QLatin1String("GBK") && res.tag != QLatin1String("English")) {
        f.kind = FileFault::UnknownTag;
        f.block = Block::Tag;
        f.at = 5;
        f.text = shownMagic(bytes.mid(5, 7));
        return res;
    }

    // Every text of the file is read in the code page of its own tag.
    rec::RecordReader r(bytes, kSettingsOffset, ModShowFreFun::TextCodePageForTag(res.tag));
    r.mend(mode == ReadMode::Open);
    if (!r.read(data.GeneralSettings)) {  // refused: cut short
        f.kind = FileFault::CutShort;
        f.block = Block::Settings;
        f.blockAt = kSettingsOffset;
        f.at = bytes.size();
        return res;
    }
    const GeneralSettingsRec& gs = data.GeneralSettings;
    if (mode == ReadMode::Open && CheckFileModel(gs.ModelCode.str(), gs.Version.str()) > 0) {  // refused
        f.kind = FileFault::OtherModel;
        f.text = ModShowFreFun::RTrimNul(gs.ModelCode.str());
        f.text2 = ModShowFreFun::RTrimNul(gs.Version.str());
        return res;
    }
    // An unknown band is refused like another model: nothing may reach the band parser.
    if (!ModModel::IsKnownBandCode(gs.BandCode)) {
        f.kind = FileFault::UnknownBand;
        f.value = gs.BandCode;
        return res;
    }

    // Mended and told: texts of the settings a save would not give back as they stand. A status
    // message's number outside 1 to 32 is kept as it stands: keys and the radio take status
    // messages by place, and a save writes the number back unchanged.
    for (const rec::ReadMend& m : r.takeMends()) {
        res.mends.push_back(mendOf(m, Block::Settings, r.codePage()));
        res.mends.back().recordAt = kSettingsOffset;
    }

    for (int i = 0; i < kRecordCountSlots; ++i) {
        const int32_t c = r.raw().i32();
        if (!r.ok()) {  // refused: cut short
            f.kind = FileFault::CutShort;
            f.block = Block::Counts;
            f.blockAt = kCountsOffset;
            f.at = bytes.size();
            return res;
        }
        if (!Mod_File_Optimization::IsCountSlotUsed(i))
            continue;  // written as 0, never read
        const int32_t capacity = Mod_File_Optimization::CountSlotCapacity(i);
        if (c < 0 || c > capacity) {  // refused: a count the list cannot hold
            f = countFault(FileFault::CountOutOfRange, i, c, capacity);
            return res;
        }
        res.counts[static_cast<std::size_t>(i)] = c;
    }
    if (onCounts)
        onCounts(res.counts);
    if (!readBody(bytes, res.tag, res.counts, data, stream, progress, -1, res, mode == ReadMode::Open))
        return res;
    // Bytes after the last block: records a count leaves out (refused, that count named: a save would
    // lose them), or what no count explains (a copy tool's padding, a half-written tail), which the
    // format's readers ignore: File Open leaves them out and tells it. Refused where the search could
    // not try every count, and in the default-file load, which tells nothing.
    if (res.end < bytes.size()) {
        f.kind = FileFault::BytesAfterEnd;
        f.block = Block::Mdc;
        f.at = res.end;
        f.value = static_cast<int32_t>(qMin<qsizetype>(bytes.size() - res.end, INT32_MAX));
        f.bytesAfter = bytes.size() - res.end;
        if (mode != ReadMode::Open)
            return res;
        FileFault found = Diagnose(bytes, res, &res.tailSearch);
        if (found.kind != FileFault::BytesAfterEnd || !res.tailSearch.complete) {
            f = std::move(found);
            return res;
        }
        FileMend m;
        m.kind = FileMend::BytesAfterEnd;
        m.block = Block::Mdc;
        m.at = res.end;
        m.value = bytes.size() - res.end;
        res.mends.push_back(std::move(m));
        f = {};
    }
    if (res.deferred.kind != FileFault::None) {
        f = res.deferred;
        return res;
    }
    // The places the records name were checked as they were read, so this cannot fail.
    Mod_File_Optimization::RestoreRecordSlots(data, res.counts);
    return res;
}

FileFault Diagnose(const QByteArray& bytes, const ReadResult& read, SearchCost* cost)
{
    long long taken = 0;
    int wholeReads = 0;
    bool complete = true;
    const auto counted = qScopeGuard([&] {
        if (cost)
            *cost = {taken, qMin(wholeReads, kMostWholeReads), complete};
    });
    const FileFault& fault = read.fault;
    switch (fault.kind) {
    case FileFault::CutShort:
        if (fault.block == Block::Tag || fault.block == Block::Settings || fault.block == Block::Counts)
            return fault;
        break;
    case FileFault::BytesAfterEnd:
    case FileFault::NotInUse:
    case FileFault::PlaceBeyond:
    case FileFault::PlaceNotAfter:
    case FileFault::BadDataBlock:
    case FileFault::StreamLengthOutOfRange:
    case FileFault::StreamMismatch: break;
    default: return fault;
    }

    // Only a count read before the fault can have led the read astray.
    const qsizetype limit = fault.kind == FileFault::BytesAfterEnd ? bytes.size() : fault.at;
    Shape shape(bytes, read.counts, taken);
    auto readBefore = [&](int slot) {
        const qsizetype blockAt = read.blockAt[static_cast<std::size_t>(slot)];
        return Mod_File_Optimization::IsCountSlotUsed(slot) && blockAt > 0 && blockAt <= limit;
    };
    // The most records each such list could hold in the file.
    std::array<int32_t, kRecordCountSlots> most{};
    for (int slot = 0; slot < kRecordCountSlots; ++slot)
        if (slot != 5 && readBefore(slot))
            most[static_cast<std::size_t>(slot)] = mostRecords(bytes, slot, read.counts[static_cast<std::size_t>(slot)],
                                                               read.blockAt[static_cast<std::size_t>(slot)], shape);
    const bool after = fault.kind == FileFault::BytesAfterEnd;
    if (after && bytes.size() - fault.at > explainedAtMost(read, most))
        return fault;  // more than any one count could account for: no need to look

    // Made for the first whole read: a search that makes none costs no codeplug of its own.
    std::unique_ptr<CodeplugData> scratch;
    std::vector<uint8_t> stream;
    // A whole read costs what reading the file does: only a few are made, and a search that would
    // need more has not tried every count.
    auto whole = [&](const RecordCounts& counts, int32_t streamLength) {
        ReadResult res;
        if (++wholeReads > kMostWholeReads || !shape.step()) {
            complete = false;
            return false;
        }
        if (!scratch)
            scratch = std::make_unique<CodeplugData>();
        return readBody(bytes, read.tag, counts, *scratch, stream, false, streamLength, res) && res.end == bytes.size();
    };
    const cc::Packing packing = cc::PackingForTag(read.tag);

    // The contact stream as far as the file holds it, when its length was read. A file read whole
    // but for bytes after its end read its contacts to the stream's last byte: neither their count
    // nor the stream's length can be what leaves those bytes out, and its contacts are not counted
    // again.
    const bool streamRead = !after && read.streamLengthAt > 0 && read.streamLengthAt <= limit;
    std::vector<uint8_t> fileStream;
    qsizetype available = 0;
    if (streamRead) {
        const qsizetype at = read.streamLengthAt + 4;
        fileStream.assign(cc::kStreamSize, 0);
        available = std::clamp<qsizetype>(bytes.size() - at, 0, cc::kStreamSize);
        std::memcpy(fileStream.data(), bytes.constData() + at, static_cast<std::size_t>(available));
    }

    // Each count read before the fault, at any value its list can hold, in file order: a count
    // comes before the stream's length, which a count that leaves records out shifts too.
    std::vector<FileFault> found;
    for (int slot = 0; slot < kRecordCountSlots && !shape.spent(); ++slot) {
        if (!readBefore(slot))
            continue;
        const qsizetype blockAt = read.blockAt[static_cast<std::size_t>(slot)];
        const int32_t count = read.counts[static_cast<std::size_t>(slot)];
        RecordCounts counts = read.counts;
        if (slot == 5) {
            // The contacts take no place of their own: the stream says how many it holds.
            const int32_t len = read.streamLength;
            if (!streamRead || len < 1 || len > available)
                continue;
            const int32_t held = cc::CountContacts(packing, fileStream, len);
            taken += qMax(held, count);  // each contact unpacked a step
            counts[5] = held;
            if (held >= 0 && held != count && whole(counts, -1))
                found.push_back(countFault(FileFault::CountMismatch, 5, count, held));
            continue;
        }
        std::vector<int32_t> fitting;
        for (int32_t n = 0; n <= most[static_cast<std::size_t>(slot)] && !shape.spent(); ++n)
            if (n != count && shape.fits(slot, n, blockAt))
                fitting.push_back(n);
        // The nearest first: the fewer records a count is off, the likelier.
        std::stable_sort(fitting.begin(), fitting.end(),
                         [count](int32_t a, int32_t b) { return std::abs(a - count) < std::abs(b - count); });
        for (const int32_t n : fitting) {
            counts[static_cast<std::size_t>(slot)] = n;
            if (whole(counts, -1)) {
                found.push_back(countFault(FileFault::CountMismatch, slot, count, n));
                break;
            }
        }
    }
    if (shape.spent()) {
        complete = false;
        return fault;  // no count named where not every count was tried
    }
    if (!found.empty()) {
        FileFault f = found.front();
        if (found.size() > 1)
            f.either = std::move(found);
        return f;
    }
    if (after) {
        // A count too low followed by other bytes: the blocks after the lists begin on records the
        // count left out, and no one count makes the file end where it does. Those blocks take any
        // bytes, so only the lists whose block ends there are looked at; their first bytes as a
        // record's number and mark never pass for one in a file a save or a radio read wrote (the
        // encryption codes' high halves are 0).
        const qsizetype fixedAt = fault.at - fixedBlocksSize();
        std::vector<FileFault> leaving;
        for (const int slot : {7, 8, 9, 10, 11, 12, 13, 16}) {
            const auto s = static_cast<std::size_t>(slot);
            if (read.blockAt[s] + read.counts[s] * recordSize(slot) != fixedAt || most[s] <= read.counts[s])
                continue;
            FileFault f = countFault(FileFault::CountLeavesRecords, slot, read.counts[s], most[s] - read.counts[s]);
            f.bytesAfter = fault.bytesAfter;
            f.blockAt = fault.at;  // where the last block ends
            leaving.push_back(std::move(f));
        }
        // Empty lists end there too: a list that holds records is the likelier one short of them.
        if (std::any_of(leaving.begin(), leaving.end(), [](const FileFault& f) { return f.value > 0; }))
            std::erase_if(leaving, [](const FileFault& f) { return f.value == 0; });
        if (!leaving.empty()) {
            FileFault f = leaving.front();
            if (leaving.size() > 1)
                f.either = std::move(leaving);
            return f;
        }
    }

    // The stream's length, when its contacts end elsewhere and the file reads whole from there.
    if (streamRead) {
        const int32_t len = read.streamLength;
        const int32_t needed = cc::StreamLengthOf(read.counts[5], packing, fileStream);
        if (needed > 0 && needed != len && needed <= available && whole(read.counts, needed)) {
            FileFault f;
            f.kind = FileFault::StreamLengthMismatch;
            f.block = Block::StreamLength;
            f.at = read.streamLengthAt;
            f.valueAt = read.streamLengthAt;
            f.count = read.counts[5];
            f.value = len;
            f.actual = needed;
            return f;
        }
    }
    return fault;
}

namespace {

// What the open keeps as the file holds it, though the program takes it otherwise.
bool isKept(const FileMend& m)
{
    return m.kind == FileMend::MemberCountBelowZero;
}

// The lines of the mends that are kept (or of those that are not).
QStringList mendLines(const std::vector<FileMend>& mends, const CodeplugData& d, bool kept)
{
    QStringList lines;
    for (const FileMend& m : mends) {
        if (isKept(m) != kept)
            continue;
        const auto slot = static_cast<std::size_t>(m.record - 1);
        // The record by its list, its place and (unless its name is what changed) its name.
        const auto record = [&](int listId, QStringView name) {
            const QString n = m.name ? QString() : ModShowFreFun::RTrimNul(name).trimmed();
            return n.isEmpty() ? T(99401).arg(T(listId), QString::number(m.record))
                               : T(99620).arg(T(listId), QString::number(m.record), n);
        };
        QString where;
        switch (m.block) {
        case Block::Channels: where = record(12000, d.ChannelList[slot].Name.view()); break;
        case Block::RadioIds: where = record(12001, d.RadioIdList[slot].Name.view()); break;
        case Block::Zones: where = record(12002, d.ZoneList[slot].ZoneName.view()); break;
        case Block::ScanLists: where = record(12003, d.ScanListTable[slot].name.view()); break;
        case Block::AddressBook: where = record(20400, d.AddressBookList[slot].CBName.view()); break;
        case Block::GCallLists: where = record(12015, d.GCallList[slot].G_Name.view()); break;
        case Block::Stream:
            if (m.field == 0) {
                where = T(99401).arg(T(12005), QString::number(m.record));
            } else if (m.record > 0) {
                static constexpr std::array<int, 5> kFieldTitles = {10504, 10506, 10507, 10508, 10509};
                where = record(12005, d.ContactList[slot].Name.view());
                if (m.field > 0)
                    where = T(98417).arg(where, T(kFieldTitles[static_cast<std::size_t>(m.field - 1)]));
            }
            break;
        case Block::Settings: where = T(99511).arg(blockName(m.block), number(kSettingsOffset)); break;
        default:
            // Lists without names, and the entries of the fixed blocks.
            where = m.slot >= 0 ? T(99401).arg(blockName(m.block), QString::number(m.record))
                  : m.record > 0 ? T(99588).arg(number(m.record), T(99511).arg(blockName(m.block), number(m.recordAt)))
                                 : T(99511).arg(blockName(m.block), number(m.recordAt));
            break;
        }
        // A text other than a name or a contact's is named by its byte.
        const bool text = m.kind == FileMend::TextHalfCharacter || m.kind == FileMend::TextUnreadable
            || m.kind == FileMend::TextOtherwise;
        if (text && !m.name && m.field < 0)
            where = T(99685).arg(where, number(m.at));
        switch (m.kind) {
        case FileMend::TextHalfCharacter: lines << T(99682).arg(where, m.text); break;
        case FileMend::TextUnreadable: lines << T(99683).arg(where, number(m.codePage), m.text); break;
        case FileMend::TextOtherwise: lines << T(99684).arg(where, m.text); break;
        case FileMend::TextTooLong: lines << T(99686).arg(where, number(m.fieldLength), m.text); break;
        case FileMend::ContactBits: lines << T(99687).arg(where, number(m.at)); break;
        case FileMend::StreamEnd: lines << T(99688).arg(number(m.at), m.text); break;
        case FileMend::EmptyDataBlock: lines << T(99689).arg(where); break;
        case FileMend::BytesAfterEnd:
            lines << (m.value == 1 ? T(99861).arg(number(m.at)) : T(99860).arg(number(m.at), number(m.value)));
            break;
        case FileMend::MemberCountBelowZero:
            lines << T(m.block == Block::Zones ? 99862 : 99863).arg(where, number(m.value));
            break;
        }
    }
    return lines;
}

} // namespace

QStringList MendLines(const std::vector<FileMend>& mends, const CodeplugData& d)
{
    return mendLines(mends, d, false);
}

QStringList KeptLines(const std::vector<FileMend>& mends, const CodeplugData& d)
{
    return mendLines(mends, d, true);
}

QString RefusalText(const FileFault& f, const QString& path)
{
    QString lead = T(99113);
    QString why;
    switch (f.kind) {
    case FileFault::None: break;
    case FileFault::BadMagic:
        lead = QStringLiteral("File Version Error!");
        why = f.text.isEmpty() ? T(99524) : T(99525).arg(f.text);
        break;
    case FileFault::LanguageRefused:
        lead = QStringLiteral(
            "This file is not an English version, Win7 previous operating system does not support opening");
        break;
    case FileFault::UnknownTag: why = T(99513).arg(f.text); break;
    case FileFault::OtherModel:
        why = T(99522).arg(f.text, f.text2, QString::fromLatin1(kModelCode), QString::fromLatin1(kVersion));
        break;
    case FileFault::UnknownBand: why = T(99523).arg(f.value); break;
    case FileFault::CutShort: {
        QString where;
        if (f.record > 0)
            where = recordOf(f);
        else if (f.block == Block::Stream)
            where = T(99511).arg(T(99508), number(f.blockAt));
        else
            where = T(99511).arg(blockName(f.block), number(f.blockAt));
        why = T(99510).arg(number(f.at), where);
        break;
    }
    case FileFault::CountOutOfRange:
        why = T(99514).arg(blockName(f.block), number(f.at), number(f.value), number(f.actual));
        break;
    case FileFault::NotInUse: why = T(99515).arg(number(f.at), recordOf(f)); break;
    case FileFault::PlaceBeyond:
    case FileFault::PlaceNotAfter:
        if (f.slot == 5)
            lead = QStringLiteral("Open file RX_Contact Error!");
        if (f.kind == FileFault::PlaceBeyond)
            why = T(99520).arg(number(f.at), recordOf(f), number(f.value), number(f.actual));
        else if (f.value == f.actual)
            why = T(99585).arg(number(f.at), recordOf(f), number(f.value), number(f.record - 1));
        else
            why = T(99586).arg(number(f.at), recordOf(f), number(f.value), number(f.actual), number(f.record - 1));
        break;
    case FileFault::BadDataBlock: why = T(99521).arg(number(f.at), recordOf(f)); break;
    case FileFault::StreamLengthOutOfRange:
        why = T(99518).arg(number(f.valueAt), number(f.value), number(Mod_Contact_Compression::kStreamSize));
        break;
    case FileFault::StreamMismatch:
        lead = QStringLiteral("Open file RX_Contact Error!");
        why = T(99519).arg(number(f.at), number(f.value), number(f.valueAt), number(f.count),
                           number(kCountsOffset + 4 * 5));
        break;
    case FileFault::CountMismatch:
        if (f.slot == 5)
            lead = QStringLiteral("Open file RX_Contact Error!");
        if (f.either.empty()) {
            why = T(99516).arg(blockName(f.block), number(f.at), number(f.value), number(f.actual));
            break;
        }
        // Items of one sentence, a line each: read on one line they still are one.
        why = T(99527);
        for (std::size_t i = 0; i < f.either.size(); ++i) {
            const FileFault& e = f.either[i];
            why += QLatin1Char('\n')
                + T(i + 1 < f.either.size() ? 99537 : 99538)
                      .arg(T(99528).arg(blockName(e.block), number(e.at), number(e.value), number(e.actual)));
        }
        break;
    case FileFault::StreamLengthMismatch:
        lead = QStringLiteral("Open file RX_Contact Error!");
        why = T(99517).arg(number(f.valueAt), number(f.value), number(f.count), number(f.actual));
        break;
    case FileFault::BytesAfterEnd:
        why = f.bytesAfter == 1 ? T(99530).arg(number(f.at)) : T(99529).arg(number(f.at), number(f.bytesAfter));
        break;
    case FileFault::MemberCountBeyond:
        why = T(99594).arg(number(f.at), recordOf(f), number(f.value), number(f.actual));
        break;
    case FileFault::CountLeavesRecords:
        if (f.either.empty()) {
            why = T(99865).arg(blockName(f.block), number(f.at), number(f.value), number(f.actual), number(f.bytesAfter),
                               number(f.blockAt));
            break;
        }
        why = T(99866).arg(number(f.bytesAfter), number(f.blockAt));
        for (std::size_t i = 0; i < f.either.size(); ++i) {
            const FileFault& e = f.either[i];
            why += QLatin1Char('\n')
                + T(i + 1 < f.either.size() ? 99537 : 99538)
                      .arg(T(99867).arg(blockName(e.block), number(e.at), number(e.value), number(e.actual)));
        }
        break;
    }
    return lead + QLatin1Char('\n') + path + (why.isEmpty() ? QString() : QLatin1Char('\n') + why);
}

} // namespace ModPreFile::detail
