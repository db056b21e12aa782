/*
 * Counts the used records of each codeplug table into numbered count slots. After a file is read,
 * it moves records that were packed into a table's first slots back to the slot their ID names.
 * CountUsed and RestoreRecordSlots share the slot-to-table mapping that IsCountSlotUsed and
 * CountSlotCapacity describe. The parameterless versions work on gCodeplug.file and gRecordCounts.
 * Restoring goes table by table and stops at the first table that refuses, so earlier tables stay
 * moved.
 */
#include "codeplug/Mod_File_Optimization.h"

#include <type_traits>

namespace Mod_File_Optimization {

namespace {

template <class Table>
int32_t countUsed(const Table& t)
{
    // Only Valid above 0 counts, so zero and negative Valid are both free.
    int32_t n = 0;
    for (const auto& r : t)
        if (r.Valid > 0)
            ++n;
    return n;
}

// Moves the first c records of t to their own slots; other is a table moved along slot by slot
// (the recording data), or nullptr.
template <class Table, class Other = std::nullptr_t>
bool restore(Table& t, int32_t c, Other* other = nullptr)
{
    const auto cap = static_cast<int32_t>(t.size());
    // A negative count or one above capacity refuses before anything changes.
    if (c < 0 || c > cap)
        return false;
    // A bad ID would move a record outside the table: refuse before anything moves.
    for (int32_t i = 0; i < c; ++i)
        if (t[i].ID > cap)
            return false;
    // Slots from the count on did not come from the file and are freed.
    for (int32_t i = c; i < cap; ++i)
        t[i].Valid = 0;
    // Walks from the last record down. When IDs rise with the index, each target slot is at or
    // past its source, so a target is already vacated before it is overwritten. Example: c 2 with
    // IDs 3 and 5: index 1 moves to slot 4, then index 0 moves to slot 2, and slots 0 and 1 are
    // freed.
    for (int32_t i = c - 1; i >= 0; --i) {
        const int64_t id = t[i].ID;
        // An ID of 0 or below, or one already naming its own slot, leaves the record where it is.
        if (id > 0 && id - 1 != i) {
            t[id - 1] = t[i];
            // The companion table, such as the recording data, moves with its index record slot
            // for slot, so the pair stays aligned.
            if constexpr (!std::is_same_v<Other, std::nullptr_t>)
                (*other)[id - 1] = (*other)[i];
            t[i].Valid = 0;
        }
    }
    using IdType = decltype(t[0].ID);
    // Every slot is renumbered, unused ones and records that had ID 0 or below included.
    for (int32_t i = 0; i < cap; ++i)
        t[i].ID = static_cast<IdType>(i + 1);
    return true;
}

} // namespace

bool IsCountSlotUsed(int slot)
{
    // Slots 0 to 5, 7 to 13, 15 and 16 are used; 6, 14 and everything from 17 on are not.
    return (slot >= 0 && slot <= 5) || (slot >= 7 && slot <= 13) || slot == 15 || slot == 16;
}

int32_t CountSlotCapacity(int slot)
{
    switch (slot) {
    case 0: return kChannelSlots;
    case 1: return kRadioIdSlots;
    case 2: return kZoneSlots;
    case 3: return kScanListSlots;
    case 4: return kAddressBookSlots;
    case 5: return kContactSlots;
    case 7: case 8: case 9: return kCallLogSlots;
    case 10: case 11: case 12: case 13: return kSmsSlots;
    case 15: return kRecordingSlots;
    case 16: return kGCallListSlots;
    default: return 0;
    }
}

RecordCounts CountUsed(const CodeplugData& d)
{
    RecordCounts c{};
    c[0] = countUsed(d.ChannelList);
    c[1] = countUsed(d.RadioIdList);
    c[2] = countUsed(d.ZoneList);
    c[3] = countUsed(d.ScanListTable);
    c[4] = countUsed(d.AddressBookList);
    c[5] = countUsed(d.ContactList);
    c[7] = countUsed(d.CallLogListA);
    c[8] = countUsed(d.CallLogListB);
    c[9] = countUsed(d.CallLogList);
    c[10] = countUsed(d.SmsList0);
    c[11] = countUsed(d.SmsList1);
    c[12] = countUsed(d.SmsList2);
    c[13] = countUsed(d.SmsContentList);
    c[15] = countUsed(d.RecordIndexList);
    c[16] = countUsed(d.GCallList);
    return c;
}

void CountUsedRecords()
{
    gRecordCounts = CountUsed(gCodeplug.file);
}

bool RestoreRecordSlots(CodeplugData& d, const RecordCounts& c)
{
    return restore(d.ChannelList, c[0]) && restore(d.RadioIdList, c[1]) && restore(d.ZoneList, c[2])
           && restore(d.ScanListTable, c[3]) && restore(d.AddressBookList, c[4])
           && restore(d.ContactList, c[5]) && restore(d.CallLogListA, c[7])
           && restore(d.CallLogListB, c[8]) && restore(d.CallLogList, c[9])
           && restore(d.SmsList0, c[10]) && restore(d.SmsList1, c[11]) && restore(d.SmsList2, c[12])
           && restore(d.SmsContentList, c[13])
           && restore(d.RecordIndexList, c[15], &d.RecordTextList) && restore(d.GCallList, c[16]);
}

bool RestoreRecordSlots()
{
    return RestoreRecordSlots(gCodeplug.file, gRecordCounts);
}

} // namespace Mod_File_Optimization
