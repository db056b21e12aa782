// Cross-reference upkeep on a small codeplug: zone, scan-list, priority, radio-ID, contact,
// group-list and signalling references after records stop or start being used.
#include "RedrawLogFixture.h"
#include "codeplug/Mod_Update.h"
#include "codeplug/Tables.h"
#include "core/MainWindowService.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace {

// log.grids holds the grid numbers the upkeep asked to redraw, in order; an empty list means no
// redraw.
class Upkeep : public RedrawLogTest
{
protected:
    // Each channel's ID is its index plus one, the number the upkeep calls receive.
    static void UseChannels(std::initializer_list<int> idx, int16_t type = 0)
    {
        for (int c : idx) {
            gChannelList[c].ID = static_cast<int16_t>(c + 1);
            gChannelList[c].Valid = 1;
            gChannelList[c].Type = type;
        }
    }
    static void SetZone(int z, std::initializer_list<int16_t> members)
    {
        ZoneRec& zone = gZoneList[z];
        zone.Valid = 1;
        zone.MemberSet.Members.fill(-1);
        int j = 0;
        for (int16_t m : members)
            zone.MemberSet.Members[j++] = m;
        zone.MemberSet.CH_Count = static_cast<int16_t>(j);
    }
    // Channels and zones are parallel arrays: MemberAux[k] is the zone that slot k's channel was
    // taken from. The count comes from the channels alone, and slots past them keep whatever they
    // held.
    static void SetScan(int s, std::initializer_list<int16_t> channels, std::initializer_list<int16_t> zones)
    {
        ScanListRec& scan = gScanListTable[s];
        scan.Valid = 1;
        int j = 0;
        for (int16_t c : channels)
            scan.MemberSet.MemberChannels[j++] = c;
        j = 0;
        for (int16_t z : zones)
            scan.MemberSet.MemberAux[j++] = z;
        scan.MemberSet.cH_Count = static_cast<int16_t>(channels.size());
    }
    // Frees channel index c and runs its upkeep as a delete does.
    static void FreeChannel(int c)
    {
        // The used mark is read before it is cleared, because UpdateChannelRefs compares the old
        // mark with the new one; the channel is passed as its 1-based number.
        const int16_t old = gChannelList[c].Valid;
        gChannelList[c].Valid = 0;
        Mod_Update::UpdateChannelRefs(c + 1, old);
    }
};

// Zone 1 holds indexes 1, 2, 3 and has current channel 2. Freeing index 2 shifts 3 left into slot
// 1, drops the count to 2, and moves the current channel to index 1.
TEST_F(Upkeep, ChannelRemovalFromZones)
{
    UseChannels({1, 2, 3, 7});
    SetZone(0, {7});           // only member: the zone becomes free
    SetZone(1, {1, 2, 3});     // one of several: the others move up
    gZoneList[1].CurWorkCH = 2;
    gZoneList[1].CurWorkCH_Sub = 1;
    SetZone(2, {2, 1, 2});     // only the first slot holding the channel goes
    gZoneList[2].CurWorkCH = 1;
    gZoneList[2].CurWorkCH_Sub = 2;

    FreeChannel(7);
    EXPECT_EQ(gZoneList[0].Valid, 0);
    EXPECT_EQ(gZoneList[0].MemberSet.CH_Count, 0);

    FreeChannel(2);
    const ZoneMembersRec& m1 = gZoneList[1].MemberSet;
    EXPECT_EQ(gZoneList[1].Valid, 1);
    EXPECT_EQ(m1.CH_Count, 2);
    EXPECT_EQ(m1.Members[0], 1);
    EXPECT_EQ(m1.Members[1], 3);
    EXPECT_EQ(m1.Members[2], 3);  // the slot behind the last member keeps its old value
    EXPECT_EQ(gZoneList[1].CurWorkCH, 1);       // first remaining member
    EXPECT_EQ(gZoneList[1].CurWorkCH_Sub, 1);   // not the deleted channel: unchanged

    const ZoneMembersRec& m2 = gZoneList[2].MemberSet;
    EXPECT_EQ(m2.CH_Count, 2);
    EXPECT_EQ(m2.Members[0], 1);
    EXPECT_EQ(m2.Members[1], 2);  // the second slot holding channel 2 stays
    EXPECT_EQ(gZoneList[2].CurWorkCH, 1);
    EXPECT_EQ(gZoneList[2].CurWorkCH_Sub, 2);  // first member different from CurWorkCH

    // Each of the two frees asked for grid 2 to be redrawn once.
    EXPECT_EQ(log.grids, (std::vector<int>{2, 2}));
}

// With 5 gone, the only member left is the current channel 4, so the second current channel falls
// back to it.
TEST_F(Upkeep, CurrentChannelBRulesWhenOnlyCurrentRemains)
{
    UseChannels({4, 5});
    SetZone(0, {4, 5});
    gZoneList[0].CurWorkCH = 4;
    gZoneList[0].CurWorkCH_Sub = 5;
    FreeChannel(5);
    EXPECT_EQ(gZoneList[0].CurWorkCH, 4);
    EXPECT_EQ(gZoneList[0].CurWorkCH_Sub, 4);  // no other member: CurWorkCH
}

// Removing index 2 at position 1 also removes its zone entry, so the zone that came with channel 3
// (zone 2) moves up with it into MemberAux[1].
TEST_F(Upkeep, ChannelRemovalFromScanListsMovesZonesAlong)
{
    UseChannels({1, 2, 3});
    SetScan(0, {1, 2, 3}, {0, 1, 2});
    SetScan(1, {2}, {5});
    FreeChannel(2);
    const ScanMembersRec& m = gScanListTable[0].MemberSet;
    EXPECT_EQ(m.cH_Count, 2);
    EXPECT_EQ(m.MemberChannels[1], 3);
    EXPECT_EQ(m.MemberAux[1], 2);
    EXPECT_EQ(gScanListTable[1].Valid, 0);  // its last member went
}

// Freeing index 5 clears code 7 (5 + 2) in list 0 and keeps code 6 (index 4). Codes 0 and 1 in the
// used list 1 are kept, while the free list 2 has both codes set to 0, even the fixed 1.
TEST_F(Upkeep, PriorityCodesAreChannelIndexPlusTwo)
{
    UseChannels({4, 5});
    SetScan(0, {4, 5}, {0, 0});
    gScanListTable[0].Settings.Scn_PriorityCH1 = 6;  // channel 4
    gScanListTable[0].Settings.Scn_PriorityCH2 = 7;  // channel 5
    SetScan(1, {4, 5}, {0, 0});
    gScanListTable[1].Settings.Scn_PriorityCH1 = 0;  // the two fixed choices stay
    gScanListTable[1].Settings.Scn_PriorityCH2 = 1;
    gScanListTable[2].Settings.Scn_PriorityCH1 = 6;  // a free scan list loses both
    gScanListTable[2].Settings.Scn_PriorityCH2 = 1;

    FreeChannel(5);
    EXPECT_EQ(gScanListTable[0].Settings.Scn_PriorityCH1, 6);
    EXPECT_EQ(gScanListTable[0].Settings.Scn_PriorityCH2, 0);
    EXPECT_EQ(gScanListTable[1].Settings.Scn_PriorityCH1, 0);
    EXPECT_EQ(gScanListTable[1].Settings.Scn_PriorityCH2, 1);
    EXPECT_EQ(gScanListTable[2].Settings.Scn_PriorityCH1, 0);
    EXPECT_EQ(gScanListTable[2].Settings.Scn_PriorityCH2, 0);
}

// The used mark passed matches the current one, so zones and grids are left alone. The alarm
// channels are still checked: AnaChan moves to index 3, the first type-0 channel, and DigiChan to
// index 6, the first type-1 channel.
TEST_F(Upkeep, UnchangedUsedMarkStillRepairsAlarmChannels)
{
    UseChannels({3}, 0);
    UseChannels({6}, 1);
    gAlarm.AnaChan = 6;   // digital channel: the first analogue one instead
    gAlarm.DigiChan = 9;  // free channel: the first digital one
    SetZone(0, {3});
    Mod_Update::UpdateChannelRefs(4, 1);  // channel 4 (index 3) still used
    EXPECT_EQ(gAlarm.AnaChan, 3);
    EXPECT_EQ(gAlarm.DigiChan, 6);
    EXPECT_EQ(gZoneList[0].MemberSet.CH_Count, 1);
    EXPECT_TRUE(log.grids.empty());
}

// The zone count of 40 is cut to the 16 slots, and removing index 2 from slot 0 leaves 15. The
// scan count of 500 comes back as 31 after one removal, which puts the scan clamp at 32 slots. A
// negative count is left as it is.
TEST_F(Upkeep, CorruptMemberCountsAreClamped)
{
    UseChannels({2, 3});
    SetZone(0, {2, 3});
    gZoneList[0].MemberSet.CH_Count = 40;   // beyond the 16 slots
    SetScan(0, {2, 3}, {0, 0});
    gScanListTable[0].MemberSet.cH_Count = 500;
    gScanListTable[0].MemberSet.MemberChannels.fill(3);
    gScanListTable[0].MemberSet.MemberChannels[0] = 2;
    SetScan(1, {2}, {0});
    gScanListTable[1].MemberSet.cH_Count = -3;
    gGCallList[0].Valid = 1;
    gGCallList[0].G_Count = 1000;

    FreeChannel(2);
    EXPECT_EQ(gZoneList[0].MemberSet.CH_Count, 15);
    EXPECT_EQ(gZoneList[0].MemberSet.Members[0], 3);
    EXPECT_EQ(gScanListTable[0].MemberSet.cH_Count, 31);
    EXPECT_EQ(gScanListTable[1].MemberSet.cH_Count, -3);  // nothing to remove from an empty list

    // Rederiving the zones keeps all 31 members, since zone 0 still holds index 3, and sets the
    // last slot's zone to 0.
    Mod_Update::UpdateZoneRefs();  // member zones over the clamped count; zone 0 still holds 3
    EXPECT_EQ(gScanListTable[0].MemberSet.cH_Count, 31);
    EXPECT_EQ(gScanListTable[0].MemberSet.MemberAux[30], 0);
    Mod_Update::RemapContactRefs(0, 1);
    // The swap reaches slot 30, the last one under the clamped count, turning zone 0 into 1.
    Mod_Update::SwapZoneRefs(0, 1);
    EXPECT_EQ(gScanListTable[0].MemberSet.MemberAux[30], 1);
}

// Zones are rederived from the used zones rather than trusted. Index 1 lies in zones 3 and 5 and
// gets 3, the lowest; index 3 lies only in zone 5; index 4 lies in none and is removed.
TEST_F(Upkeep, ZoneRefsRederiveScanZonesAndDropStrays)
{
    UseChannels({1, 2, 3, 4});
    SetZone(3, {2, 1});
    SetZone(5, {1, 3});
    gOption.Work_Zone1 = 7;  // free zone: the lowest used one
    SetScan(0, {1, 4, 3, 2}, {9, 9, 9, 9});  // channel 4 lies in no zone
    SetScan(1, {4}, {0});                     // all its members go: free
    // On a free list the channel is kept, but since index 4 lies in no zone its zone entry becomes
    // -1.
    gScanListTable[2].MemberSet.cH_Count = 1; // free list: zones derived, nothing removed
    gScanListTable[2].MemberSet.MemberChannels[0] = 4;
    gScanListTable[2].MemberSet.MemberAux[0] = 3;

    Mod_Update::UpdateZoneRefs();
    EXPECT_EQ(gOption.Work_Zone1, 3);
    const ScanMembersRec& m = gScanListTable[0].MemberSet;
    EXPECT_EQ(m.cH_Count, 3);
    EXPECT_EQ(m.MemberChannels[0], 1);
    EXPECT_EQ(m.MemberAux[0], 3);  // the lowest used zone holding it
    EXPECT_EQ(m.MemberChannels[1], 3);
    EXPECT_EQ(m.MemberAux[1], 5);
    EXPECT_EQ(m.MemberChannels[2], 2);
    EXPECT_EQ(m.MemberAux[2], 3);
    EXPECT_EQ(gScanListTable[1].Valid, 0);
    EXPECT_EQ(gScanListTable[2].MemberSet.cH_Count, 1);
    EXPECT_EQ(gScanListTable[2].MemberSet.MemberAux[0], -1);
    EXPECT_TRUE(log.grids.empty());

    // With no zone used, the work zone falls to 0.
    ResetCodeplugState();
    gOption.Work_Zone1 = 4;
    Mod_Update::UpdateZoneRefs();
    EXPECT_EQ(gOption.Work_Zone1, 0);  // no zone used
}

// Only used list IDs are kept, in their order and with repeats (3, 7, 1, 3), and the gaps are
// closed. 255 fills the slots behind them, and 255, 200, 2 and 9 are all dropped.
TEST_F(Upkeep, ScanListRefsPackForward)
{
    UseChannels({0, 1});
    gScanListTable[1].Valid = 1;
    gScanListTable[3].Valid = 1;
    gScanListTable[7].Valid = 1;
    gChannelList[0].ScanListIds = {3, 255, 2, 7, 200, 1, 3, 9};
    gChannelList[1].ScanListIds.fill(2);
    gChannelList[5].ScanListIds = {2, 0, 0, 0, 0, 0, 0, 0};  // free channel: untouched
    Mod_Update::UpdateScanListRefs();
    EXPECT_EQ(gChannelList[0].ScanListIds, (std::array<uint8_t, 8>{3, 7, 1, 3, 255, 255, 255, 255}));
    EXPECT_EQ(gChannelList[1].ScanListIds, (std::array<uint8_t, 8>{255, 255, 255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(gChannelList[5].ScanListIds[0], 2);
}

// The first argument is the radio ID's 1-based number (5 is index 4), and the second is its
// previous used mark.
TEST_F(Upkeep, RadioIdRefs)
{
    UseChannels({0, 1, 2});
    gChannelList[5].Own_ID = 4;  // free channel: never moved
    for (int c : {0, 1, 2, 5})
        gChannelList[c].Own_ID = 4;
    gChannelList[1].Own_ID = 8;
    gRadioIdList[4].Valid = 1;
    gRadioIdList[8].Valid = 1;

    // Channels that used the freed index 4 move to index 8, the only used one left; the free
    // channel 5 keeps 4, and grid 0 is redrawn once.
    gRadioIdList[4].Valid = 0;
    Mod_Update::UpdateRadioIdRefs(5, 1);
    EXPECT_EQ(gChannelList[0].Own_ID, 8);
    EXPECT_EQ(gChannelList[2].Own_ID, 8);
    EXPECT_EQ(gChannelList[5].Own_ID, 4);
    EXPECT_EQ(log.grids, (std::vector<int>{0}));

    gRadioIdList[8].Valid = 0;  // the last one: channels stay, nothing redrawn
    Mod_Update::UpdateRadioIdRefs(9, 1);
    EXPECT_EQ(gChannelList[0].Own_ID, 8);
    EXPECT_EQ(log.grids.size(), 1u);

    // A previous mark of 0 means the ID has just become used. As the only used one it is given to
    // every used channel, and grid 0 is redrawn again.
    gRadioIdList[6].Valid = 1;  // the first used one becomes everyone's
    Mod_Update::UpdateRadioIdRefs(7, 0);
    for (int c : {0, 1, 2})
        EXPECT_EQ(gChannelList[c].Own_ID, 6);
    // With index 6 already in use, the new index 2 changes no channel and asks for no redraw.
    gRadioIdList[2].Valid = 1;  // a second changes nothing
    Mod_Update::UpdateRadioIdRefs(3, 0);
    EXPECT_EQ(gChannelList[0].Own_ID, 6);
    EXPECT_EQ(log.grids, (std::vector<int>{0, 0}));
}

// The third argument is the contact's previous call type, 0 in all these calls.
TEST_F(Upkeep, ContactRefsOfChannels)
{
    UseChannels({0, 1});
    gChannelList[0].Call_ID = 10;
    gChannelList[1].Call_ID = 3;
    gContactList[3].Valid = 1;
    gContactList[10].Valid = 1;

    // Channel 0's contact 10 is freed, and it moves to contact 3, the only used one left.
    gContactList[10].Valid = 0;
    Mod_Update::UpdateContactRefs(11, 1, 0);
    EXPECT_EQ(gChannelList[0].Call_ID, 3);
    gContactList[3].Valid = 0;  // the last: channels stay
    Mod_Update::UpdateContactRefs(4, 1, 0);
    EXPECT_EQ(gChannelList[0].Call_ID, 3);
    // Contact 9999 becomes used while no other is, so every used channel takes it; the later
    // contact 5 does not displace it.
    gContactList[9999].Valid = 1;  // the first used one becomes everyone's
    Mod_Update::UpdateContactRefs(10000, 0, 0);
    EXPECT_EQ(gChannelList[0].Call_ID, 9999);
    EXPECT_EQ(gChannelList[1].Call_ID, 9999);
    gContactList[5].Valid = 1;  // a second changes nothing
    Mod_Update::UpdateContactRefs(6, 0, 0);
    EXPECT_EQ(gChannelList[1].Call_ID, 9999);
    EXPECT_EQ(log.grids, (std::vector<int>{0, 0}));
}

// GroupID is a group list's index plus one, so channel 0's value 5 points at list b.
TEST_F(Upkeep, GroupContactLeavingGroupLists)
{
    UseChannels({0, 1});
    gContactList[7].Valid = 1;
    gContactList[7].Call_Type = 1;
    gContactList[2].Valid = 1;
    GCallListRec& a = gGCallList[0];
    a.Valid = 1;
    a.G_Count = 3;
    a.Members[0] = 2;
    a.Members[1] = 7;
    a.Members[2] = 7;
    GCallListRec& b = gGCallList[4];
    b.Valid = 1;
    b.G_Count = 1;
    b.Members[0] = 7;
    gChannelList[0].GroupID = 5;  // list b, emptied below
    gChannelList[1].GroupID = 1;

    gContactList[7].Call_Type = 0;  // changed type, still used
    // The previous type is 1 and the contact is now type 0, so it is taken out of the group lists.
    // List a shrinks to 2, and list b, left empty, is freed; channel 0's GroupID therefore goes to
    // 0, while channel 1 still points at list a.
    Mod_Update::UpdateContactRefs(8, 1, 1);
    EXPECT_EQ(a.G_Count, 2);
    EXPECT_EQ(a.Members[0], 2);
    EXPECT_EQ(a.Members[1], 7);  // only the first slot holding it goes
    EXPECT_EQ(b.Valid, 0);
    EXPECT_EQ(gChannelList[0].GroupID, 0);
    EXPECT_EQ(gChannelList[1].GroupID, 1);
    EXPECT_EQ(log.grids, (std::vector<int>{0, 15}));  // used mark unchanged: no channel redraw after
}

TEST_F(Upkeep, OneKeyEntriesFollowTheContact)
{
    gContactList[4].Valid = 1;
    gContactList[4].Call_Type = 2;
    gContactList[8].Valid = 1;
    // Only entries with CallAttr 2 and CallList 5 (contact index 4 plus one) follow the contact;
    // the last two entries differ in one of these and stay as they are.
    struct Key { int16_t attr; int32_t list; int16_t kind; int16_t expect; };
    // Call type 0 -> 2: code 2, so kinds 1..3 and 7..9 become 3.
    const Key keys[] = {{2, 5, 1, 1}, {2, 5, 3, 1}, {2, 5, 8, 1}, {2, 5, 5, 5}, {1, 5, 2, 2}, {2, 6, 2, 2}};
    auto load = [&] {
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            gOneTouch.OneKeys[i].CallAttr = keys[i].attr;
            gOneTouch.OneKeys[i].CallList = keys[i].list;
            gOneTouch.OneKeys[i].CallKind = keys[i].kind;
        }
    };
    load();
    Mod_Update::UpdateContactRefs(5, 1, 0);  // type 0 -> 2 (code 2)
    const int16_t toAll[] = {3, 3, 3, 5, 2, 2};
    for (std::size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(gOneTouch.OneKeys[i].CallKind, toAll[i]) << i;

    load();
    gContactList[4].Call_Type = 0;
    // The old type is 2 and the new one 0, which maps to code 1: kinds 1 to 3 become 2, while
    // kinds 5 and 8 stay.
    Mod_Update::UpdateContactRefs(5, 1, 2);  // type 2 -> 0 (code 1): kinds 7..9 stay
    const int16_t toPrivate[] = {2, 2, 8, 5, 2, 2};
    for (std::size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(gOneTouch.OneKeys[i].CallKind, toPrivate[i]) << i;

    // Once the contact is freed, the matching entry loses its list: CallList becomes 0.
    gContactList[4].Valid = 0;
    Mod_Update::UpdateContactRefs(5, 1, 0);
    EXPECT_EQ(gOneTouch.OneKeys[0].CallList, 0);
    EXPECT_EQ(gOneTouch.OneKeys[4].CallList, 5);  // not a contact call
    EXPECT_EQ(gOneTouch.OneKeys[5].CallList, 6);
}

TEST_F(Upkeep, SignalChecks)
{
    gTone2.Codes[3].Valid = 1;
    gTone2.Codes[9].Valid = 1;
    gTone5.IdList[3].Valid = 1;
    gDtmf.Codes[3].Length = 2;
    gMdc.IdList[3].Valid = 5;
    using Check = int16_t (*)(int16_t, int16_t, bool);
    for (Check check : {Check{Mod_Update::Check2ToneRef}, Check{Mod_Update::Check5ToneRef},
                        Check{Mod_Update::CheckDtmfRef}, Check{Mod_Update::CheckMdcRef}}) {
        EXPECT_EQ(check(3, 0, true), 3);   // position 3, base 0
        EXPECT_EQ(check(4, 1, false), 4);  // position 3, base 1
        EXPECT_EQ(check(3, 1, false), 0);
        EXPECT_EQ(check(5, 0, true), 3);   // fallback: first defined
        EXPECT_EQ(check(5, 1, true), 4);
        EXPECT_EQ(check(-1, 0, true), 3);
    }
    // Two-tone entry 9 is defined too, so 9 is returned as it is.
    EXPECT_EQ(Mod_Update::Check2ToneRef(9, 0, false), 9);
    gDtmf.Codes[3].Length = 0;
    EXPECT_EQ(Mod_Update::CheckDtmfRef(5, 0, true), 0);  // nothing defined

    // The call types map as 1 to 0 and 2 to 2, and anything else, such as 0 or 7, to 1.
    EXPECT_EQ(Mod_Update::MapCallTypeCode(1), 0);
    EXPECT_EQ(Mod_Update::MapCallTypeCode(2), 2);
    EXPECT_EQ(Mod_Update::MapCallTypeCode(0), 1);
    EXPECT_EQ(Mod_Update::MapCallTypeCode(7), 1);
}

TEST_F(Upkeep, RevalidateSignalRefs)
{
    UseChannels({0, 1});
    gDtmf.Codes[2].Length = 3;
    gTone2.Codes[5].Valid = 1;
    gTone5.IdList[0].Valid = 1;
    gTone2DecodeList[1].Valid = 1;
    ChannelRec& ch = gChannelList[0];
    // DTMFCode is read at base 0 with fallback, so the undefined 7 becomes 2, the first defined
    // code.
    ch.DTMFCode = 7;           // undefined: first defined code 2
    ch.RPGRCODE_2T = 5;        // defined: stays
    ch.RPGRCODE_5T = 40;       // first defined row 0
    ch.R2ToneDecGroup = 1;     // entry 0 free: 0
    gChannelList[1].R2ToneDecGroup = 2;  // entry 1 used: stays
    gChannelList[2].DTMFCode = 7;        // free channel: untouched
    gAlarm.ToneType = 1;
    // The alarm's Tone_ID 9 becomes 2, the first defined DTMF position at base 0.
    gAlarm.Tone_ID = 9;
    // Quick-call codes are read at base 1 without fallback: code 3 is entry 2 and stays, while the
    // undefined code 5 becomes 0.
    gOneTouch.QuickCalls[0] = {1, 5};  // DTMF code 5 undefined: 0
    gOneTouch.QuickCalls[1] = {1, 3};  // DTMF code 3 = entry 2: stays
    gOneTouch.QuickCalls[2] = {2, 6};  // two-tone code 6 = entry 5: stays
    gOneTouch.QuickCalls[3] = {4, 9};  // ZDC1200: not revalidated

    Mod_Update::RevalidateSignalRefs();
    EXPECT_EQ(ch.DTMFCode, 2);
    EXPECT_EQ(ch.RPGRCODE_2T, 5);
    EXPECT_EQ(ch.RPGRCODE_5T, 0);
    EXPECT_EQ(ch.R2ToneDecGroup, 0);
    EXPECT_EQ(gChannelList[1].R2ToneDecGroup, 2);
    EXPECT_EQ(gChannelList[2].DTMFCode, 7);
    EXPECT_EQ(gAlarm.Tone_ID, 2);
    EXPECT_EQ(gOneTouch.QuickCalls[0].Call_ID, 0);
    EXPECT_EQ(gOneTouch.QuickCalls[1].Call_ID, 3);
    EXPECT_EQ(gOneTouch.QuickCalls[2].Call_ID, 6);
    EXPECT_EQ(gOneTouch.QuickCalls[3].Call_ID, 9);
    // The whole revalidation asked for a single redraw, of grid 0.
    EXPECT_EQ(log.grids, (std::vector<int>{0}));
}

TEST_F(Upkeep, SwapAndRemap)
{
    gOption.Work_Zone1 = 5;
    SetScan(0, {1, 2, 3}, {2, 5, 4});
    gScanListTable[0].MemberSet.MemberAux[3] = 2;  // beyond the count: untouched
    // The swap works in both directions, 2 becoming 5 and 5 becoming 2, but only inside the member
    // count, so slot 3 keeps its 2.
    Mod_Update::SwapZoneRefs(2, 5);
    EXPECT_EQ(gOption.Work_Zone1, 2);
    const auto& aux = gScanListTable[0].MemberSet.MemberAux;
    EXPECT_EQ(aux[0], 5);
    EXPECT_EQ(aux[1], 2);
    EXPECT_EQ(aux[2], 4);
    EXPECT_EQ(aux[3], 2);

    UseChannels({0, 1});
    gChannelList[0].Call_ID_Index = 12;
    gChannelList[1].Call_ID_Index = -1;
    gChannelList[1].Call_ID = 12;
    gOneTouch.OneKeys[0] = {.CallAttr = 2, .CallList = 13};
    gOneTouch.OneKeys[1] = {.CallAttr = 1, .CallList = 13};
    gGCallList[0].Valid = 1;
    gGCallList[0].G_Count = 2;
    gGCallList[0].Members = {12, 12, 12};
    // Channels whose Call_ID_Index is 12 get Call_ID 3, and the index is cleared to -1; a channel
    // already at -1 is skipped even if its Call_ID is 12. One-key lists use the index plus one, so
    // 13 becomes 4, but only for CallAttr 2. In group lists only slots inside G_Count are
    // remapped, and none of it asks for a redraw.
    Mod_Update::RemapContactRefs(12, 3);
    EXPECT_EQ(gChannelList[0].Call_ID_Index, -1);
    EXPECT_EQ(gChannelList[0].Call_ID, 3);
    EXPECT_EQ(gChannelList[1].Call_ID, 12);  // already mapped
    EXPECT_EQ(gOneTouch.OneKeys[0].CallList, 4);
    EXPECT_EQ(gOneTouch.OneKeys[1].CallList, 13);
    EXPECT_EQ(gGCallList[0].Members[1], 3);
    EXPECT_EQ(gGCallList[0].Members[2], 12);
    EXPECT_TRUE(log.grids.empty());
}

TEST_F(Upkeep, ChannelNameEntries)
{
    UseChannels({0, 2}, 0);
    UseChannels({1}, 1);
    gChannelList[0].Name = QStringLiteral("North") + QChar(0);
    gChannelList[1].Name = QStringLiteral("Dig");
    gChannelList[2].Name = QStringLiteral("South") + QChar(0);
    gChannelList[2].ID = 1;  // item data sorts, whatever the slot order
    gChannelList[0].ID = 9;
    using E = std::vector<std::pair<QString, int32_t>>;
    // The argument is the channel type, with -1 meaning every type. Names come back without the
    // trailing NUL and sorted by ID, the item data, so South (ID 1) comes before North (ID 9);
    // Dig's ID 2 comes from UseChannels.
    EXPECT_EQ(Mod_Update::ChannelNameEntries(0), (E{{"South", 1}, {"North", 9}}));
    EXPECT_EQ(Mod_Update::ChannelNameEntries(1), (E{{"Dig", 2}}));
    EXPECT_EQ(Mod_Update::ChannelNameEntries(-1).size(), 3u);
}

} // namespace
