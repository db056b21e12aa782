#pragma once
// Checks on the codeplug lists: emptiness tests before a radio write, and the de-duplication and
// compaction of zone and scan-list member lists.
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

namespace Mod_Check_List {

// What the de-duplication changed in the member list of one zone or scan list.
struct MemberMend
{
    enum List { Zone, ScanList };
    enum Kind {
        Repeated,  // the list named channel `value` `times` times: kept once, where it came first
        Negative,  // member `member` (1-based) was `value`, below 0, which names no channel: left out
    };
    List list;
    int record;  // 1-based
    Kind kind;
    int member;
    int value;
    int times;
};
using MemberMends = std::vector<MemberMend>;

// True when no radio ID is used.
bool IsRadioIdListEmpty();
// True when no contact is used.
bool IsContactListEmpty();
// True when no zone is used.
bool IsZoneListEmpty();

// De-duplicates and compacts the members of every used zone and every used scan list; returns
// what it changed, zones first, each list's changes in member order.
MemberMends RemoveDuplicateMembers();
// One line for each change, naming the list, the record and what became of the member:
// 'Zone List, record 2 "North" named channel 43 twice: kept once.'
QStringList MemberMendLines(const MemberMends& mends);

// Drops repeats (the first one stays) and negative entries from the first count members, closing
// the holes in member order; count becomes the number left. Entries after the new count are left
// in an unspecified order of the dropped ones. count is limited to the array's size.
void CompactZoneMembers(int16_t& count, std::span<int16_t> members);

// The same for a scan list; repeats are found in channels, and aux moves along entry by entry.
void CompactScanListMembers(int16_t& count, std::span<int16_t> channels, std::span<int16_t> aux);

} // namespace Mod_Check_List
