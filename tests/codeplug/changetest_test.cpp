// The test for unsaved changes: every table and field the file stores counts, with the cleaned
// names and the ignored reference indexes of the channels.
#include "CodeplugFileFixture.h"

#include <functional>

namespace {

// An empty subclass, so these tests run under their own suite name on the shared fixture.
class ChangeTest : public CodeplugFileFixture
{
};

TEST_F(ChangeTest, NoChangeRightAfterNewSaveAndOpen)
{
    // Right after SetUp the default tables match their image; an edit makes them differ, and a
    // save, a new codeplug and an open each make them match again.
    EXPECT_FALSE(ModPreFile::IsCodeplugChanged());
    gChannelList[0].RX_Fre = 401.0;
    EXPECT_TRUE(ModPreFile::IsCodeplugChanged());
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("c.rdt")));
    EXPECT_FALSE(ModPreFile::IsCodeplugChanged());
    ModPreFile::NewCodeplug();
    EXPECT_FALSE(ModPreFile::IsCodeplugChanged());
    ASSERT_TRUE(ModPreFile::OpenCodeplugFile(path("c.rdt")));
    EXPECT_FALSE(ModPreFile::IsCodeplugChanged());
}

TEST_F(ChangeTest, WhatCounts)
{
    struct Case
    {
        const char* name;
        std::function<void()> edit;
        bool changed;
    };
    // Each case pairs an edit with whether it must count as a change. Trailing blanks, text after
    // a NUL in a channel name, unused channel slots and the zone bars do not count; the roaming
    // channel name is compared as stored.
    const QList<Case> cases = {
        {"trailing blank on a channel name", [] { gChannelList[0].Name = QStringLiteral("CH 001 "); }, false},
        {"channel contact index", [] { gChannelList[0].Call_ID_Index = 7; }, false},
        {"channel group index", [] { gChannelList[0].GroupID_Index = 7; }, false},
        {"channel receive frequency", [] { gChannelList[0].RX_Fre += 0.1; }, true},
        {"channel field after the APRS fields", [] { gChannelList[0].ExtByte2 = 1; }, true},
        {"free channel's name", [] { gChannelList[100].Name = QStringLiteral("x"); }, false},
        {"junk after the NUL of a channel name", [] { gChannelList[0].Name = QString("CH 001") + QChar(0) + "xy"; }, false},
        {"junk after the NUL of a roaming channel name (compared as stored)",
         [] { gRoamChannelList[0].WCName = QString("Roam Channel 1") + QChar(0) + "x"; }, true},
        {"contact name", [] { gContactList[0].Name = QStringLiteral("Other"); }, true},
        {"contact call ID", [] { gContactList[0].Code = 99; }, true},
        {"contact name with a trailing blank", [] { gContactList[0].Name = QStringLiteral("Contact 1 "); }, false},
        {"one-touch key", [] { gOneTouch.OneKeys[3].Kind = 2; }, true},
        {"group list", [] { gGCallList[0].Valid = 1; }, true},
        {"call log", [] { gCallLogList[0].Valid = 1; }, true},
        {"recording data", [] {
             // Marks the recording as used in both index tables, so the tables still agree and
             // only the recording data differs.
             gRecordIndexList[0].Valid = 1;
             gRecordIndexListFile[0].Valid = 1;
             gRecordTextList[0].Data = "x";
         }, true},
        {"five-tone", [] { gTone5.EncodeDelay = 1; }, true},
        {"encryption key", [] { gEncryptKeyList[0].key_id = 3; }, true},
        {"zone bars (not in the file)", [] { gZoneBarsList[0].Number = 3; }, false},
        {"APRS text with a trailing blank", [] { gAprs.AprsTxText = QStringLiteral("APRSCN "); }, false},
        {"APRS extension text", [] { gAprs.ExtText = QStringLiteral("x"); }, true},
    };
    // Each case starts from a fresh snapshot taken by SaveTablesToImage and ends with
    // InitAllTables, so no edit carries over into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModPreFile::SaveTablesToImage();
        ASSERT_FALSE(ModPreFile::IsCodeplugChanged());
        c.edit();
        EXPECT_EQ(ModPreFile::IsCodeplugChanged(), c.changed);
        ModInitData::InitAllTables();
    }
}

TEST_F(ChangeTest, SnapshotStampsTheIdentity)
{
    // The snapshot stamps the program's model code, padded to 8 characters, and its version
    // whatever the general settings hold, but takes the band code as set.
    gGeneralSettings.ModelCode = QStringLiteral("OTHER");
    gGeneralSettings.Version = QStringLiteral("V999");
    gBandCode = 7;
    ModPreFile::SaveTablesToImage();
    EXPECT_EQ(gGeneralSettingsFile.ModelCode.str(), "MR47K   ");
    EXPECT_EQ(gGeneralSettingsFile.Version.str(), "V110");
    EXPECT_EQ(gGeneralSettingsFile.BandCode, 7);
    // Band code 12 is unknown and has no range text.
    EXPECT_EQ(ModPreFile::GetBandRangeText(12), "");
}

TEST_F(ChangeTest, RestoreAdoptsTheBandAndOptionCopy)
{
    // Restore adopts the image's band along with its text, and copies the image's Option block
    // into gOptionEdit.
    gGeneralSettingsFile.BandCode = 7;
    gGeneralSettingsFile.Option.VOX = 3;
    EXPECT_TRUE(ModPreFile::LoadTablesFromImage());
    EXPECT_EQ(gBandCode, 7);
    EXPECT_EQ(gBandText, "UHF{420 - 450 MHz}");
    EXPECT_EQ(gOptionEdit.VOX, 3);
    gGeneralSettingsFile.BandCode = 12;  // unknown: the band stays
    EXPECT_FALSE(ModPreFile::LoadTablesFromImage());
    EXPECT_EQ(gBandCode, 7);
}

} // namespace
