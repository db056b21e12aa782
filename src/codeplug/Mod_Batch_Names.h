#pragma once
// Default names: a seed ("CH 1", "Zone 1" ...) whose trailing number is raised until no other used
// record of the list carries the name, kept within the name field's byte width.
//
// List codes: 0 channels, 1 radio IDs, 2 zones, 3 scan lists, 5 contacts, 6 roaming zones,
// 15 receive group lists, 19 roaming channels; any other code finds every name free. Names are
// compared after RTrimNul, exactly and case-sensitively, only against used records, skipping the
// slot being named.
#include <QString>
#include <cstdint>
#include <vector>

namespace Mod_Batch {

// True when no used record of the list other than slotIndex has this name.
bool IsNameFreeInList(int listCode, const QString& name, int32_t slotIndex);

// The seed when free, else the seed with its trailing number raised (a "1" appended when it has
// none, leading characters dropped while it exceeds width bytes): CH 9 -> CH10, CH99 -> C100.
QString MakeUniqueName(int listCode, int32_t slotIndex, const QString& seed, int width);

// MakeUniqueName for the slots 0 to count - 1 at once, the used names gathered once.
std::vector<QString> MakeUniqueNames(int listCode, int32_t count, const QString& seed, int width);

// Replaces name by MakeUniqueName of its cleaned form.
void GetUniqueName(int listCode, QString& name, int32_t slotIndex, int width);

// Default names for the record at slotIndex of each list.
QString GetDefaultChannelName(int16_t slotIndex);
QString GetDefaultRadioIdName(int16_t slotIndex);
QString GetDefaultZoneName(int32_t slotIndex);
QString GetDefaultScanListName(int32_t slotIndex);
// Uses the current grid as list code; the second contact grid (17) counts as the contact list.
QString GetDefaultContactName(int32_t slotIndex);
QString GetDefaultGroupListName(int32_t slotIndex);
QString GetDefaultRoamZoneName(int32_t slotIndex);
QString GetDefaultRoamChannelName(int32_t slotIndex);

} // namespace Mod_Batch
