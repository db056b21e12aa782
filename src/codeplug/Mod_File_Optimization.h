#pragma once
// Record counts of the codeplug file and the return of records read from it to their own slots.
//
// Count slots: 0 channels, 1 radio IDs, 2 zones, 3 scan lists, 4 address book, 5 contacts,
// 7/8/9 the call logs A, B and the shown one, 10-13 the message lists 0, 1, 2 and the message
// texts, 15 recordings (and their data records), 16 receive group lists; 6, 14, 17-99 always 0.
#include "codeplug/Tables.h"

#include <array>
#include <cstdint>

namespace Mod_File_Optimization {

using RecordCounts = std::array<int32_t, kRecordCountSlots>;

// Count slots that name a table (all others are written as 0 and never read).
bool IsCountSlotUsed(int slot);
// Capacity of the table behind a count slot; 0 for a slot that names none.
int32_t CountSlotCapacity(int slot);

// Number of used records per slot of data.
RecordCounts CountUsed(const CodeplugData& data);
// Fills gRecordCounts from the twins.
void CountUsedRecords();

// Moves every record read into the first counts[i] slots of its table to the slot its ID names;
// slots from the count on become free, and every slot's ID becomes slot + 1. False (data then
// partly moved) when a record names a slot beyond its table.
bool RestoreRecordSlots(CodeplugData& data, const RecordCounts& counts);
// The same on the twins with gRecordCounts.
bool RestoreRecordSlots();

} // namespace Mod_File_Optimization
