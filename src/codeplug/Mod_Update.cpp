/*
 * Keeps references between the codeplug tables consistent after an edit. When a channel, radio ID,
 * contact, zone, scan list or group list changes use, the records that point at it are repaired:
 * members are removed, references move to the lowest used record, or they are reset to 0 or 255.
 * Row arguments are index + 1, and oldUsed is the record's Valid before the edit; an unchanged
 * Valid skips most of the work. Signalling references are checked against their defined codes, and
 * CountSignalRefRepairs runs the same repairs on copies so it can count them without changing
 * anything. Several updates end by redrawing the affected grid through
 * MainWindow::ReShow_GridData.
 */
#include "codeplug/Mod_Update.h"

#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Tables.h"
#include "core/MainWindowService.h"
#include "core/ModShowFreFun.h"

#include <algorithm>
#include <span>

namespace Mod_Update {

namespace {

// Member counts come from files and radios unchecked: never trust them past the array.
template <typename Count>
int Clamped(Count count, std::size_t capacity)
{
    // For example, a count of 40 in a 32-slot array gives 32, and a negative count gives 0.
    return std::clamp<int>(static_cast<int>(count), 0, static_cast<int>(capacity));
}

template <typename Table, typename Index>
bool InTable(const Table& t, Index i)
{
    // The sign is checked first so a negative index never wraps when cast to size_t.
    return i >= 0 && static_cast<std::size_t>(i) < t.size();
}

bool ZoneUsed(int32_t z) { return InTable(gZoneList, z) && gZoneList[static_cast<std::size_t>(z)].Valid > 0; }
bool ScanListUsed(int32_t s) { return InTable(gScanListTable, s) && gScanListTable[static_cast<std::size_t>(s)].Valid > 0; }
bool GroupListUsed(int32_t g) { return InTable(gGCallList, g) && gGCallList[static_cast<std::size_t>(g)].Valid > 0; }

// Channel check: ref when it is a used channel of the filter's type (-1 any, 0/1 Type bit 0),
// else the first such channel, else 0.
bool ChannelMatches(const ChannelRec& ch, int filter)
{
    return ch.Valid > 0 && (filter < 0 || (ch.Type & 1) == filter);
}

// Example: ref 5 is unused and channel 2 is the first used channel of the filter's type, so the
// result is 2. When no channel matches, the result is 0 whatever channel 0 holds.
int16_t CheckChannel(int16_t ref, int filter)
{
    if (InTable(gChannelList, ref) && ChannelMatches(gChannelList[static_cast<std::size_t>(ref)], filter))
        return ref;
    for (std::size_t c = 0; c < gChannelList.size(); ++c)
        if (ChannelMatches(gChannelList[c], filter))
            return static_cast<int16_t>(c);
    return 0;
}

// Same pattern as CheckChannel: the first used zone, or 0 when no zone is used.
int16_t CheckZone(int16_t ref)
{
    if (ZoneUsed(ref))
        return ref;
    for (std::size_t z = 0; z < gZoneList.size(); ++z)
        if (gZoneList[z].Valid > 0)
            return static_cast<int16_t>(z);
    return 0;
}

// Group-list references are numbers (index + 1) with 0 meaning none. For example, ref 3 is checked
// against gGCallList[2] and becomes 0 when that list is unused; there is no fallback to another
// list.
int16_t CheckGroupList(int16_t ref)
{
    if (ref == 0)
        return 0;
    return GroupListUsed(static_cast<int32_t>(ref) - 1) ? ref : 0;
}

// 255 is returned both for an unused list and for an index outside the table; UpdateScanListRefs
// fills freed slots with the same value.
uint8_t CheckScanList(uint8_t index) { return ScanListUsed(index) ? index : 255; }

// Removes member j of a zone: later members move forward, the slot behind the last keeps its
// value; a zone left empty becomes free.
void RemoveZoneMember(ZoneRec& zone, int j)
{
    auto& m = zone.MemberSet.Members;
    // Callers pass only a j that FindMember found among the first n members, so n is at least 1.
    // Example: members [4,7,9], n 3, j 0 gives [7,9,9] with count 2.
    const int n = Clamped(zone.MemberSet.CH_Count, m.size());
    for (int k = j; k + 1 < n; ++k)
        m[static_cast<std::size_t>(k)] = m[static_cast<std::size_t>(k) + 1];
    zone.MemberSet.CH_Count = static_cast<int16_t>(n - 1);
    if (zone.MemberSet.CH_Count <= 0)
        zone.Valid = 0;
}

// The same for a scan list, moving channels and their zones together.
void RemoveScanMember(ScanListRec& scan, int j)
{
    // MemberAux is shifted in step with MemberChannels so each channel keeps its zone.
    auto& ch = scan.MemberSet.MemberChannels;
    auto& aux = scan.MemberSet.MemberAux;
    const int n = Clamped(scan.MemberSet.cH_Count, ch.size());
    for (int k = j; k + 1 < n; ++k) {
        ch[static_cast<std::size_t>(k)] = ch[static_cast<std::size_t>(k) + 1];
        aux[static_cast<std::size_t>(k)] = aux[static_cast<std::size_t>(k) + 1];
    }
    scan.MemberSet.cH_Count = static_cast<int16_t>(n - 1);
    if (scan.MemberSet.cH_Count <= 0)
        scan.Valid = 0;
}

// Index of the first of the first count entries equal to value, or -1.
template <typename Array, typename Value>
int FindMember(const Array& members, int count, Value value)
{
    for (int j = 0; j < count; ++j)
        if (members[static_cast<std::size_t>(j)] == value)
            return j;
    return -1;
}

// Priority choices: 0 none, 1 the fixed choice, n >= 2 channel n - 2, which must be a member.
void CheckPriorityChoices()
{
    // Free scan lists lose both priority choices. In used lists, codes 0 and 1 stay; code 7, for
    // instance, stays only while channel 5 is in the table and among the first count members.
    for (ScanListRec& scan : gScanListTable) {
        ScanSettingRec& s = scan.Settings;
        if (scan.Valid <= 0) {
            s.Scn_PriorityCH1 = 0;
            s.Scn_PriorityCH2 = 0;
            continue;
        }
        const int n = Clamped(scan.MemberSet.cH_Count, scan.MemberSet.MemberChannels.size());
        for (int16_t* code : {&s.Scn_PriorityCH1, &s.Scn_PriorityCH2})
            if (*code >= 2
                && (!InTable(gChannelList, *code - 2)
                    || FindMember(scan.MemberSet.MemberChannels, n, static_cast<int16_t>(*code - 2)) < 0))
                *code = 0;
    }
}

// Removes contact c from every used group list (first occurrence); emptied lists become free.
void RemoveContactFromGroupLists(int32_t c)
{
    // Only the first occurrence in each list is removed; later repeats of the contact stay.
    for (GCallListRec& g : gGCallList) {
        if (g.Valid <= 0)
            continue;
        const int n = Clamped(g.G_Count, g.Members.size());
        const int j = FindMember(g.Members, n, c);
        if (j < 0)
            continue;
        for (int k = j; k + 1 < n; ++k)
            g.Members[static_cast<std::size_t>(k)] = g.Members[static_cast<std::size_t>(k) + 1];
        g.G_Count = static_cast<int16_t>(n - 1);
        if (g.G_Count <= 0)
            g.Valid = 0;
    }
}

// True when more than one record of the table is used (stops at the second).
template <typename Table>
bool MoreThanOneUsed(const Table& t)
{
    int used = 0;
    for (const auto& r : t)
        if (r.Valid > 0 && ++used > 1)
            return true;
    return false;
}

template <typename Table>
int32_t LowestUsed(const Table& t)
{
    // -1 when no record is used; callers then leave references unchanged.
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].Valid > 0)
            return static_cast<int32_t>(i);
    return -1;
}

template <typename Entries, typename Defined>
int16_t CheckSignalRef(const Entries& entries, int16_t ref, int16_t base, bool fallback, Defined defined)
{
    // Entry k has the number k + base, so base 0 serves 0-based references and base 1 serves
    // 1-based ones. Example with base 1 where only entries 0 and 2 are defined: ref 2 names
    // undefined entry 1, so the result is 1 with fallback and 0 without.
    int32_t first = -1;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (!defined(entries[k]))
            continue;
        const int32_t value = static_cast<int32_t>(k) + base;
        if (value == ref)
            return ref;
        if (first < 0)
            first = value;
    }
    return fallback && first >= 0 ? static_cast<int16_t>(first) : 0;
}

} // namespace

int16_t Check2ToneRef(int16_t ref, int16_t base, bool fallback)
{
    return CheckSignalRef(gTone2.Codes, ref, base, fallback, [](const Tone2CodeRec& e) { return e.Valid > 0; });
}

int16_t Check5ToneRef(int16_t ref, int16_t base, bool fallback)
{
    return CheckSignalRef(gTone5.IdList, ref, base, fallback, [](const Tone5CodeRec& e) { return e.Valid > 0; });
}

int16_t CheckDtmfRef(int16_t ref, int16_t base, bool fallback)
{
    return CheckSignalRef(gDtmf.Codes, ref, base, fallback, [](const DtmfCodeRec& e) { return e.Length > 0; });
}

int16_t CheckMdcRef(int16_t ref, int16_t base, bool fallback)
{
    return CheckSignalRef(gMdc.IdList, ref, base, fallback, [](const MdcIdRec& e) { return e.Valid != 0; });
}

int16_t MapCallTypeCode(int16_t callType)
{
    // Call type 1 maps to 0 and 2 maps to 2; every other value, 0 included, maps to 1. Callers
    // store the code + 1 as a key's CallKind.
    switch (callType) {
    case 1:
        return 0;
    case 2:
        return 2;
    default:
        return 1;
    }
}

void UpdateChannelRefs(int32_t row, int16_t oldUsed)
{
    // The alarm channels are rechecked on every call, even when Valid did not change: the analog
    // one needs Type bit 0 equal to 0, and the digital one needs it equal to 1.
    gAlarm.AnaChan = CheckChannel(gAlarm.AnaChan, 0);
    gAlarm.DigiChan = CheckChannel(gAlarm.DigiChan, 1);

    // row is 1-based, so row 1 is gChannelList[0].
    const int32_t c = row - 1;
    if (!InTable(gChannelList, c) || gChannelList[static_cast<std::size_t>(c)].Valid == oldUsed)
        return;

    if (gChannelList[static_cast<std::size_t>(c)].Valid <= 0) {
        const auto ch = static_cast<int16_t>(c);
        for (ZoneRec& zone : gZoneList) {
            if (zone.Valid <= 0)
                continue;
            auto& m = zone.MemberSet.Members;
            // Only the channel's first occurrence in the zone is removed.
            const int j = FindMember(m, Clamped(zone.MemberSet.CH_Count, m.size()), ch);
            if (j >= 0)
                RemoveZoneMember(zone, j);
            const int n = Clamped(zone.MemberSet.CH_Count, m.size());
            // The work channel moves to the first remaining member, but only while members remain.
            if (zone.CurWorkCH == ch && n > 0)
                zone.CurWorkCH = m[0];
            // The sub channel takes the first member that differs from the work channel, else the
            // work channel itself.
            if (zone.CurWorkCH_Sub == ch) {
                zone.CurWorkCH_Sub = zone.CurWorkCH;
                for (int k = 0; k < n; ++k)
                    if (m[static_cast<std::size_t>(k)] != zone.CurWorkCH) {
                        zone.CurWorkCH_Sub = m[static_cast<std::size_t>(k)];
                        break;
                    }
            }
        }
        // Emptied scan lists become free inside RemoveScanMember.
        for (ScanListRec& scan : gScanListTable) {
            if (scan.Valid <= 0)
                continue;
            const auto& m = scan.MemberSet.MemberChannels;
            const int j = FindMember(m, Clamped(scan.MemberSet.cH_Count, m.size()), ch);
            if (j >= 0)
                RemoveScanMember(scan, j);
        }
    }
    // This runs after any change of Valid, including a channel that has just become used.
    CheckPriorityChoices();
    MainWindow::ReShow_GridData(ListKind::Zone);
}

void UpdateRadioIdRefs(int32_t row, int16_t oldUsed)
{
    // Own_ID is 0-based, hence the comparison with Own_ID + 1 == row. Example: row 3 is radio ID
    // 2.
    const int32_t r = row - 1;
    if (!InTable(gRadioIdList, r) || gRadioIdList[static_cast<std::size_t>(r)].Valid == oldUsed)
        return;
    if (gRadioIdList[static_cast<std::size_t>(r)].Valid <= 0) {
        // Channels that pointed at the freed ID move to the lowest used one. When none is used,
        // nothing changes and nothing is redrawn.
        const int32_t target = LowestUsed(gRadioIdList);
        if (target < 0)
            return;
        for (ChannelRec& ch : gChannelList)
            if (ch.Valid > 0 && ch.Own_ID + 1 == row)
                ch.Own_ID = static_cast<int16_t>(target);
    } else {
        // Only the first radio ID to come into use is given to every used channel; once two or
        // more are used, channels keep their choice.
        if (MoreThanOneUsed(gRadioIdList))
            return;
        for (ChannelRec& ch : gChannelList)
            if (ch.Valid > 0)
                ch.Own_ID = static_cast<int16_t>(r);
    }
    MainWindow::ReShow_GridData(ListKind::Channel);
}

void UpdateZoneRefs()
{
    // MemberAux is recomputed for every scan list, unused ones included; FindZoneOfChannel gives
    // -1 for a channel that stands in no used zone.
    gOption.Work_Zone1 = CheckZone(gOption.Work_Zone1);
    for (ScanListRec& scan : gScanListTable) {
        auto& ms = scan.MemberSet;
        const int n = Clamped(ms.cH_Count, ms.MemberChannels.size());
        for (int d = 0; d < n; ++d)
            ms.MemberAux[static_cast<std::size_t>(d)] =
                static_cast<int16_t>(Mod_Show_CBL::FindZoneOfChannel(ms.MemberChannels[static_cast<std::size_t>(d)]));
        if (scan.Valid <= 0)
            continue;
        // Walking back to front means a removal never shifts a member that is still to be checked.
        for (int d = n - 1; d >= 0; --d)
            if (ms.MemberAux[static_cast<std::size_t>(d)] < 0)
                RemoveScanMember(scan, d);
    }
}

void UpdateScanListRefs()
{
    for (ChannelRec& ch : gChannelList) {
        if (ch.Valid <= 0)
            continue;
        std::size_t kept = 0;
        // Example: [3,9,1] with list 9 unused becomes [3,1,255]. Kept IDs keep their order and
        // move forward.
        for (uint8_t id : ch.ScanListIds)
            if (CheckScanList(id) != 255)
                ch.ScanListIds[kept++] = id;
        std::fill(ch.ScanListIds.begin() + static_cast<std::ptrdiff_t>(kept), ch.ScanListIds.end(), uint8_t{255});
    }
}

void UpdateContactRefs(int32_t row, int16_t oldUsed, int16_t oldCallType)
{
    const int32_t c = row - 1;
    if (!InTable(gContactList, c))
        return;
    const ContactRec& contact = gContactList[static_cast<std::size_t>(c)];
    const int16_t newUsed = contact.Valid;
    const int16_t newType = contact.Call_Type;

    // A contact that was used with call type 1 and is now free or of another type leaves every
    // group list. Group references are then rechecked, lists left empty become free, and both
    // grids are redrawn.
    if (oldCallType == 1 && oldUsed > 0 && (newUsed < 1 || newType != 1)) {
        RemoveContactFromGroupLists(c);
        UpdateGroupListRefs(true);
        MainWindow::ReShow_GridData(ListKind::GCallList);
    }

    if (oldUsed > 0) {
        if (newUsed <= 0) {
            // Keys with CallAttr 2 refer to a contact by number (index + 1) in CallList; freeing
            // the contact clears them to 0.
            for (OneKeyRec& k : gOneTouch.OneKeys)
                if (k.CallAttr == 2 && k.CallList == row)
                    k.CallList = 0;
        } else if (newType != oldCallType) {
            const int16_t code = MapCallTypeCode(newType);
            for (OneKeyRec& k : gOneTouch.OneKeys) {
                if (k.CallAttr != 2 || k.CallList != row)
                    continue;
                // Example: new type 2 gives code 2 and CallKind 3; new type 0 gives code 1 and
                // CallKind 2, which only kinds 1-3 take, since kinds 7-9 are rewritten only when
                // the code is not 1.
                const bool plainKind = k.CallKind >= 1 && k.CallKind <= 3;
                const bool otherKind = k.CallKind >= 7 && k.CallKind <= 9 && code != 1;
                if (plainKind || otherKind)
                    k.CallKind = static_cast<int16_t>(code + 1);
            }
        }
    }

    if (newUsed == oldUsed)
        return;
    if (newUsed <= 0) {
        // Same pattern as radio IDs, with Call_ID 0-based: channels that used the freed contact
        // move to the lowest used one, and the first contact to come into use is given to every
        // used channel.
        const int32_t target = LowestUsed(gContactList);
        if (target < 0)
            return;
        for (ChannelRec& ch : gChannelList)
            if (ch.Valid > 0 && ch.Call_ID + 1 == row)
                ch.Call_ID = target;
    } else {
        if (MoreThanOneUsed(gContactList))
            return;
        for (ChannelRec& ch : gChannelList)
            if (ch.Valid > 0)
                ch.Call_ID = c;
    }
    MainWindow::ReShow_GridData(ListKind::Channel);
}

void UpdateGroupListRefs(bool redraw)
{
    // A GroupID that names an unused or out-of-table list becomes 0, meaning none.
    for (ChannelRec& ch : gChannelList)
        if (ch.Valid > 0)
            ch.GroupID = CheckGroupList(ch.GroupID);
    if (redraw)
        MainWindow::ReShow_GridData(ListKind::Channel);
}

namespace {

// The repairs of RevalidateSignalRefs, one record at a time; true when the record changed.
bool RepairSignalRefs(ChannelRec& ch)
{
    // The copy is compared with the repaired record to tell whether anything changed, which is
    // what CountSignalRefRepairs counts.
    const ChannelRec was = ch;
    ch.DTMFCode = CheckDtmfRef(ch.DTMFCode, 0, true);
    ch.RPGRCODE_2T = Check2ToneRef(ch.RPGRCODE_2T, 0, true);
    ch.RPGRCODE_5T = Check5ToneRef(ch.RPGRCODE_5T, 0, true);
    // The decode group is 1-based with 0 meaning none. A group that is missing or unused becomes 0
    // without any fallback.
    if (ch.R2ToneDecGroup > 0) {
        const int32_t e = ch.R2ToneDecGroup - 1;
        if (!InTable(gTone2DecodeList, e) || gTone2DecodeList[static_cast<std::size_t>(e)].Valid < 1)
            ch.R2ToneDecGroup = 0;
    }
    return !(ch == was);
}

bool RepairSignalRefs(AlarmRec& alarm)
{
    const int16_t was = alarm.Tone_ID;
    // The tone ID is checked against DTMF codes for ToneType 1 and against five-tone IDs for
    // ToneType 2; other tone types leave it as it is.
    if (alarm.ToneType == 1)
        alarm.Tone_ID = CheckDtmfRef(alarm.Tone_ID, 0, true);
    else if (alarm.ToneType == 2)
        alarm.Tone_ID = Check5ToneRef(alarm.Tone_ID, 0, true);
    return alarm.Tone_ID != was;
}

bool RepairSignalRefs(QuickCallRec& q)
{
    const int16_t was = q.Call_ID;
    // Quick calls hold 1-based references without fallback, so a missing code becomes 0. Kinds
    // other than 1-3 are left as they are.
    switch (q.Kind) {
    case 1:
        q.Call_ID = CheckDtmfRef(q.Call_ID, 1, false);
        break;
    case 2:
        q.Call_ID = Check2ToneRef(q.Call_ID, 1, false);
        break;
    case 3:
        q.Call_ID = Check5ToneRef(q.Call_ID, 1, false);
        break;
    default:
        break;
    }
    return q.Call_ID != was;
}

} // namespace

SignalRefRepairs CountSignalRefRepairs()
{
    SignalRefRepairs n;
    // Works on copies, so the tables stay unchanged. Only used channels are counted, as in
    // RepairSignalRefs, while every quick call is checked.
    for (const ChannelRec& ch : gChannelList) {
        ChannelRec probe = ch;
        n.channels += ch.Valid > 0 && RepairSignalRefs(probe) ? 1 : 0;
    }
    AlarmRec alarm = gAlarm;
    n.alarm = RepairSignalRefs(alarm) ? 1 : 0;
    for (const QuickCallRec& q : gOneTouch.QuickCalls) {
        QuickCallRec probe = q;
        n.quickCalls += RepairSignalRefs(probe) ? 1 : 0;
    }
    return n;
}

void RepairSignalRefs()
{
    // Applies the same per-record repairs as CountSignalRefRepairs, so the counts match the
    // changes made here. Nothing is redrawn; RevalidateSignalRefs adds the channel-grid redraw.
    for (ChannelRec& ch : gChannelList)
        if (ch.Valid > 0)
            RepairSignalRefs(ch);
    RepairSignalRefs(gAlarm);
    for (QuickCallRec& q : gOneTouch.QuickCalls)
        RepairSignalRefs(q);
}

void RevalidateSignalRefs()
{
    RepairSignalRefs();
    MainWindow::ReShow_GridData(ListKind::Channel);
}

void SwapZoneRefs(int16_t a, int16_t b)
{
    // Example with a = 1 and b = 4: 1 becomes 4, 4 becomes 1, and any other zone stays.
    auto swapped = [a, b](int16_t z) { return z == a ? b : z == b ? a : z; };
    gOption.Work_Zone1 = swapped(gOption.Work_Zone1);
    for (ScanListRec& scan : gScanListTable) {
        auto& ms = scan.MemberSet;
        // Only the first count entries of MemberAux are swapped.
        const int n = Clamped(ms.cH_Count, ms.MemberAux.size());
        for (int d = 0; d < n; ++d)
            ms.MemberAux[static_cast<std::size_t>(d)] = swapped(ms.MemberAux[static_cast<std::size_t>(d)]);
    }
}

void RemapContactRefs(int32_t oldIndex, int32_t newIndex)
{
    // Channels whose Call_ID_Index equals oldIndex take newIndex as Call_ID and get Call_ID_Index
    // -1. Key CallList values are index + 1.
    for (ChannelRec& ch : gChannelList)
        if (ch.Valid > 0 && ch.Call_ID_Index == oldIndex) {
            ch.Call_ID_Index = -1;
            ch.Call_ID = newIndex;
        }
    for (OneKeyRec& k : gOneTouch.OneKeys)
        if (k.CallAttr == 2 && k.CallList == oldIndex + 1)
            k.CallList = newIndex + 1;
    for (GCallListRec& g : gGCallList) {
        if (g.Valid <= 0)
            continue;
        const int n = Clamped(g.G_Count, g.Members.size());
        // Every occurrence in a group list is renamed, not only the first.
        for (int j = 0; j < n; ++j)
            if (g.Members[static_cast<std::size_t>(j)] == oldIndex)
                g.Members[static_cast<std::size_t>(j)] = newIndex;
    }
}

std::vector<std::pair<QString, int32_t>> ChannelNameEntries(int16_t filter)
{
    std::vector<std::pair<QString, int32_t>> entries;
    // Uses the same filter as ChannelMatches (-1 any type, else Type bit 0).
    for (const ChannelRec& ch : gChannelList)
        if (ChannelMatches(ch, filter))
            entries.emplace_back(ModShowFreFun::RTrimNul(ch.Name), ch.ID);
    // The stable sort orders by ID and keeps table order among equal IDs.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& x, const auto& y) { return x.second < y.second; });
    return entries;
}

} // namespace Mod_Update
