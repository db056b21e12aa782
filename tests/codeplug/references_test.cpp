// The table of every reference a codeplug holds: values read and written as the records store
// them, what counts as a record out of use, members taken out of their lists.
#include "codeplug/References.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using References::Field;

class ReferencesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        d = std::make_unique<CodeplugData>();
        v = References::Of(*d);
        for (int i : {0, 1, 2}) {
            ChannelRec& c = d->ChannelList[static_cast<size_t>(i)];
            c.Valid = 1;
            c.Type = static_cast<int16_t>(i == 0 ? 0 : 1);  // channel 1 analog, 2 and 3 digital
        }
        ZoneRec& z = d->ZoneList[0];
        z.Valid = 1;
        z.MemberSet.CH_Count = 3;
        z.MemberSet.Members = {0, 1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
        ScanListRec& l = d->ScanListTable[0];
        l.Valid = 1;
        l.MemberSet.cH_Count = 2;
        l.MemberSet.MemberChannels[0] = 1;
        l.MemberSet.MemberChannels[1] = 2;
        l.MemberSet.MemberAux[0] = 0;
        l.MemberSet.MemberAux[1] = 0;
    }
    std::unique_ptr<CodeplugData> d;
    References::View v;
};

TEST_F(ReferencesTest, ValuesAreReadAndWrittenAsTheRecordsStoreThem)
{
    struct Case
    {
        Field field;
        int record, slot;
        std::optional<int> index;
        std::function<int()> stored;  // the field's value after Set
        int value;
    };
    ChannelRec& c = d->ChannelList[1];
    const Case cases[] = {
        {Field::ChannelGroupList, 1, 0, 4, [&] { return c.GroupID; }, 5},          // a number, index + 1
        {Field::ChannelGroupList, 1, 0, std::nullopt, [&] { return c.GroupID; }, 0},
        {Field::ChannelScanLists, 1, 3, std::nullopt, [&] { return c.ScanListIds[3]; }, 255},
        {Field::ChannelTone5c, 1, 0, 7, [&] { return c.ExtOptions[3]; }, 7},        // an index
        {Field::ChannelEncryptKey, 1, 0, 0, [&] { return c.EMG_Key; }, 1},           // slot + 1
        {Field::ScanPriority2, 0, 0, 2, [&] { return d->ScanListTable[0].Settings.Scn_PriorityCH2; }, 4},  // a code
        {Field::ZoneBarZone, 3, 0, std::nullopt, [&] { return d->ZoneBarsList[3].Zone2; }, 255},
        {Field::AprsChannels, 0, 5, 9, [&] { return d->Aprs.DigiUpChan[5]; }, 10},
        {Field::GpsChannel, 0, 0, 2, [&] { return d->GeneralSettings.Option.GpsUpDateChan; }, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(References::InfoOf(k.field).name);
        References::Set(v, k.field, k.record, k.slot, k.index);
        EXPECT_EQ(k.stored(), k.value);
        EXPECT_EQ(References::Get(v, k.field, k.record, k.slot), k.index);
    }
}

TEST_F(ReferencesTest, WhatNamesARecordOutOfUse)
{
    ChannelRec& c = d->ChannelList[1];
    // No contact in use: a channel's contact may hold any value (it falls back to 0 then).
    c.Call_ID = 77;
    EXPECT_FALSE(References::Dangles(v, Field::ChannelContact, 1, 0));
    d->ContactList[3].Valid = 1;
    EXPECT_TRUE(References::Dangles(v, Field::ChannelContact, 1, 0));
    // A group list falls back to none: out of use is out of use.
    c.GroupID = 3;
    EXPECT_TRUE(References::Dangles(v, Field::ChannelGroupList, 1, 0));
    // An entry names an entry of its system's list whether or not the channel signals with it.
    c.DTMFCode = 5;
    d->GeneralSettings.Dtmf.Codes[0].Length = 2;
    EXPECT_TRUE(References::Dangles(v, Field::ChannelDtmf, 1, 0));
    c.DTMFCode = 0;
    EXPECT_FALSE(References::Dangles(v, Field::ChannelDtmf, 1, 0));
    // A zone's A channel is a channel in use, a member or not; a scan list's priority channel is
    // one of its members.
    d->ZoneList[0].CurWorkCH = 1;
    EXPECT_FALSE(References::Dangles(v, Field::ZoneA, 0, 0));
    d->ZoneList[0].CurWorkCH = 5;
    EXPECT_TRUE(References::Dangles(v, Field::ZoneA, 0, 0));
    d->ScanListTable[0].Settings.Scn_PriorityCH1 = 0 + 2;  // channel 1: in use, no member
    EXPECT_TRUE(References::Dangles(v, Field::ScanPriority1, 0, 0));
    d->ScanListTable[0].Settings.Scn_PriorityCH1 = 1;  // the selected channel: names none
    EXPECT_FALSE(References::Dangles(v, Field::ScanPriority1, 0, 0));
    // A member's zone must hold its channel.
    EXPECT_FALSE(References::Dangles(v, Field::ScanMemberZones, 0, 1));
    d->ZoneList[0].MemberSet.CH_Count = 1;
    EXPECT_TRUE(References::Dangles(v, Field::ScanMemberZones, 0, 1));
    // Report channels name digital channels; the analog alarm takes a digital one only where
    // there is no analog channel.
    d->GeneralSettings.Option.MsgUpDateCH = 1;
    EXPECT_TRUE(References::Dangles(v, Field::MsgChannel, 0, 0));
    d->GeneralSettings.Alarm.AnaChan = 2;
    EXPECT_TRUE(References::Dangles(v, Field::AlarmAnalogChannel, 0, 0));
    d->ChannelList[0].Valid = 0;
    EXPECT_FALSE(References::Dangles(v, Field::AlarmAnalogChannel, 0, 0));
}

TEST_F(ReferencesTest, MembersLeaveTheirListsAndTheLastTakesTheListOutOfUse)
{
    References::Remove(v, Field::ZoneMembers, 0, 1);
    EXPECT_EQ(d->ZoneList[0].MemberSet.CH_Count, 2);
    EXPECT_EQ(d->ZoneList[0].MemberSet.Members[0], 0);
    EXPECT_EQ(d->ZoneList[0].MemberSet.Members[1], 2);
    EXPECT_EQ(d->ZoneList[0].MemberSet.Members[2], -1);
    References::Remove(v, Field::ZoneMembers, 0, 1);
    References::Remove(v, Field::ZoneMembers, 0, 0);
    EXPECT_EQ(d->ZoneList[0].Valid, 0);
    // A scan-list member leaves with its zone.
    d->ScanListTable[0].MemberSet.MemberAux[1] = 5;
    References::Remove(v, Field::ScanMembers, 0, 0);
    EXPECT_EQ(d->ScanListTable[0].MemberSet.cH_Count, 1);
    EXPECT_EQ(d->ScanListTable[0].MemberSet.MemberChannels[0], 2);
    EXPECT_EQ(d->ScanListTable[0].MemberSet.MemberAux[0], 5);
    // A channel's scan lists close up.
    d->ChannelList[1].ScanListIds = {4, 7, 9, 255, 255, 255, 255, 255};
    References::Remove(v, Field::ChannelScanLists, 1, 0);
    EXPECT_EQ(d->ChannelList[1].ScanListIds, (std::array<uint8_t, 8>{7, 9, 255, 255, 255, 255, 255, 255}));
}

TEST_F(ReferencesTest, DanglingReferencesLeaveOutWhatDangledBefore)
{
    d->ContactList[0].Valid = 1;
    d->ChannelList[2].Call_ID = 40;
    const auto before = std::make_unique<CodeplugData>(*d);
    References::View was = References::Of(*before);
    // (A record of zeros holds more: zone bars on zone 1, which has no name, ...)
    EXPECT_EQ(References::DanglingReferences(v, nullptr, 100).filter("ChannelRec.Call_ID").size(), 1);
    EXPECT_TRUE(References::DanglingReferences(v, &was).isEmpty());
    d->ChannelList[1].Call_ID = 41;
    EXPECT_EQ(References::DanglingReferences(v, &was),
              QStringList{"ChannelRec.Call_ID of record 2 slot 0 names 41, not in use"});
}

} // namespace
