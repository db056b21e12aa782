#pragma once
// Checks on the codeplug lists: emptiness tests before a radio write, and the de-duplication and
// compaction of zone and scan-list member lists.
#include <cstdint>
#include <span>

namespace Mod_Check_List {

// True when no radio ID is used.
bool IsRadioIdListEmpty();
// True when no contact is used.
bool IsContactListEmpty();
// True when no zone is used.
bool IsZoneListEmpty();

// De-duplicates and compacts the members of every used zone and every used scan list.
void RemoveDuplicateMembers();

// Drops repeats (the first one stays) and negative entries from the first count members, closing
// the holes in member order; count becomes the number left. Entries after the new count are left
// in an unspecified order of the dropped ones. count is limited to the array's size.
void CompactZoneMembers(int16_t& count, std::span<int16_t> members);

// The same for a scan list; repeats are found in channels, and aux moves along entry by entry.
void CompactScanListMembers(int16_t& count, std::span<int16_t> channels, std::span<int16_t> aux);

} // namespace Mod_Check_List
