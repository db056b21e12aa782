#pragma once
// Cross-reference upkeep: after a record of one list was stored, pasted, cut, deleted or moved,
// the references other lists hold to it are repaired so that none points at a free slot, and the
// grids that show the repaired references are redrawn through the main window.
//
// Rows are record numbers (slot + 1). Member counts read from files or radios are clamped to
// their arrays (16, 32, 64) and references outside their table count as "not there", so no
// upkeep reads or writes outside an array.
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace Mod_Update {

// After channel row was stored, pasted, cut or deleted; oldUsed = its Valid before the change.
// Repairs the alarm channels always; zone and scan-list members, current channels and priority
// choices when the used mark changed (then redraws the zone grid).
void UpdateChannelRefs(int32_t row, int16_t oldUsed);

// After radio ID row changed: channels of a freed radio ID move to the lowest used one; the first
// used radio ID becomes every used channel's. Redraws the channel grid after a change.
void UpdateRadioIdRefs(int32_t row, int16_t oldUsed);

// After a zone changed: the work zone and every scan-list member's zone are derived again and
// scan-list members left in no used zone are removed. Redraws nothing.
void UpdateZoneRefs();

// After a scan list changed: each used channel keeps only its used scan lists, packed forward and
// filled with 255. Redraws nothing.
void UpdateScanListRefs();

// After contact row changed (oldUsed, oldCallType from before): group-list membership, one-key
// entries and channel contacts follow; redraws the group-list and channel grids as needed.
void UpdateContactRefs(int32_t row, int16_t oldUsed, int16_t oldCallType);

// Channels referring to a group list that is no longer used lose the reference; redraw = redraw
// the channel grid.
void UpdateGroupListRefs(bool redraw);

// After the two-tone, DTMF or five-tone editor's OK: channel, alarm and quick-call signalling
// references to entries no longer defined are repaired. Redraws the channel grid.
void RevalidateSignalRefs();
// The same repairs without the redraw (the question before them works them out on the codeplug).
void RepairSignalRefs();

// How many records RevalidateSignalRefs would change now (used channels, the alarm, quick calls).
struct SignalRefRepairs
{
    int channels = 0;
    int alarm = 0;
    int quickCalls = 0;
    int total() const { return channels + alarm + quickCalls; }
};
SignalRefRepairs CountSignalRefRepairs();

// Zones a and b (0-based) have exchanged contents: the work zone and scan-list member zones follow.
void SwapZoneRefs(int16_t a, int16_t b);

// The contact decoder moved a contact from oldIndex to newIndex: channels still holding the radio's
// number, one-key entries and group-list members follow.
void RemapContactRefs(int32_t oldIndex, int32_t newIndex);

// Signalling reference checks: entry k (0-based) has the value k + base. ref when it is the value
// of a defined entry; else, with fallback, the first defined entry's value; else 0.
int16_t Check2ToneRef(int16_t ref, int16_t base, bool fallback);
int16_t Check5ToneRef(int16_t ref, int16_t base, bool fallback);
int16_t CheckDtmfRef(int16_t ref, int16_t base, bool fallback);
int16_t CheckMdcRef(int16_t ref, int16_t base, bool fallback);

// Call kind code of a contact call type for the one-key entries: 1 -> 0, 2 -> 2, else 1.
int16_t MapCallTypeCode(int16_t callType);

// Entries of the channel-name choice lists: (cleaned name, channel ID) of every used channel that
// matches the filter (below 0 any; 0 or 1 the Type's bit 0), sorted by ID.
std::vector<std::pair<QString, int32_t>> ChannelNameEntries(int16_t filter);

} // namespace Mod_Update
