// Row operations of the list grids: clipboards, paste gates and names, cut and delete with their
// upkeep, the last group-call contact, and the kinds without a list.
#include "RedrawLogFixture.h"
#include "codeplug/Mod_Batch.h"
#include "codeplug/Tables.h"
#include "core/MainWindowService.h"
#include "core/ModShowFreFun.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

class RowOps : public RedrawLogTest
{
protected:
    void SetUp() override
    {
        RedrawLogTest::SetUp();
        // Gives each channel the ID of its 1-based row (slot 8 gets 9), so a paste test can tell
        // the row's own ID from the copied record's.
        for (std::size_t i = 0; i < gChannelList.size(); ++i)
            gChannelList[i].ID = static_cast<int16_t>(i + 1);
    }

    static void UseChannel(int c, const QString& name)
    {
        gChannelList[c].Valid = 1;
        // Stored names end in a NUL, which RTrimNul removes again when the tests compare them.
        gChannelList[c].Name = name + QChar(0);
    }
    // The member is a 0-based channel slot: the cut test pairs UseChannel(6) with UseZone(2, 6)
    // and then cuts row 7.
    static void UseZone(int z, int16_t member)
    {
        gZoneList[z].Valid = 1;
        gZoneList[z].MemberSet.CH_Count = 1;
        gZoneList[z].MemberSet.Members[0] = member;
    }
    // Call type 1 is the type IsOnlyCallType1Contact looks for.
    static void UseContact(int c, int16_t type)
    {
        gContactList[c].Valid = 1;
        gContactList[c].Call_Type = type;
    }
};

// No clipboard flag is set yet, so a paste must fail for every listed kind, including those with
// no clipboard, and must leave the working data (compared by value with a copy) and the grid log
// unchanged.
TEST_F(RowOps, PasteBeforeCopyChangesNothing)
{
    UseChannel(8, "Old");
    const auto before = std::make_unique<CodeplugData>(gCodeplug.work);
    for (int16_t kind : {0, 2, 3, 10, 11, 12, 15, 1, 4, 5})
        EXPECT_FALSE(Mod_Batch::PasteListRow(kind, 9)) << kind;
    EXPECT_TRUE(gCodeplug.work == *before);
    EXPECT_TRUE(log.grids.empty());
}

TEST_F(RowOps, CopyChannelAndPasteTakesAGeneratedName)
{
    UseChannel(4, "CH 5");
    gChannelList[4].RX_Fre = 430.125;
    // The row is 1-based (row 5 is slot 4), and a flag of -1 marks that kind's clipboard as
    // filled.
    Mod_Batch::CopyListRow(0, 5);
    EXPECT_EQ(gClipboardFlags[0], -1);

    // The pasted record keeps the copied fields but takes its ID from the target row (9, not the
    // copied 5), becomes used, and gets a generated name: "CH 1" is free here because only slot 4
    // holds a name, "CH 5".
    ASSERT_TRUE(Mod_Batch::PasteListRow(0, 9));
    const ChannelRec& pasted = gChannelList[8];
    EXPECT_EQ(pasted.ID, 9);
    EXPECT_EQ(pasted.Valid, 1);
    EXPECT_EQ(pasted.RX_Fre, 430.125);
    EXPECT_EQ(ModShowFreFun::RTrimNul(pasted.Name), "CH 1");
    EXPECT_EQ(pasted.Name.str().left(5), QStringLiteral("CH 1") + QChar(0));  // text, NUL, blanks
    // Grid 2 is reported once and no other grid is reported.
    EXPECT_EQ(log.grids, (std::vector<int>{2}));  // newly used channel: zone grid

    // Over the record the name came from: the pasted slot is skipped, the name stays.
    ASSERT_TRUE(Mod_Batch::PasteListRow(0, 5));
    EXPECT_EQ(ModShowFreFun::RTrimNul(gChannelList[4].Name), "CH 5");
    // The clipboard keeps its record.
    ASSERT_TRUE(Mod_Batch::PasteListRow(0, 10));
    EXPECT_EQ(ModShowFreFun::RTrimNul(gChannelList[9].Name), "CH 2");
}

// Each list kind takes the next free name in its own form: "Zone 1" leads to "Zone 2", "Scan" to
// "Scan1" with no space, and "Group List 1" to "Group List 2". After each paste, channel
// references are checked against the used records.
TEST_F(RowOps, PasteZoneScanAndGroupListRunUpkeepAndNames)
{
    UseChannel(0, "A");
    UseZone(0, 0);
    gZoneList[0].ZoneName = QStringLiteral("Zone 1");
    Mod_Batch::CopyListRow(2, 1);
    ASSERT_TRUE(Mod_Batch::PasteListRow(2, 4));
    EXPECT_EQ(gZoneList[3].ID, 4);
    EXPECT_EQ(ModShowFreFun::RTrimNul(gZoneList[3].ZoneName), "Zone 2");

    gScanListTable[1].Valid = 1;
    gScanListTable[1].name = QStringLiteral("Scan") + QChar(0);
    // In this test the entries are 0-based slot numbers and 255 marks an empty entry. Entry 1 is
    // the used gScanListTable[1], and entry 6 is the slot that the paste to row 7 fills.
    gChannelList[0].ScanListIds = {1, 6, 255, 255, 255, 255, 255, 255};
    Mod_Batch::CopyListRow(3, 2);
    ASSERT_TRUE(Mod_Batch::PasteListRow(3, 7));
    EXPECT_EQ(ModShowFreFun::RTrimNul(gScanListTable[6].name), "Scan1");
    EXPECT_EQ(gChannelList[0].ScanListIds[1], 6);  // the pasted list is used now: kept

    gGCallList[0].Valid = 1;
    gGCallList[0].G_Name = QStringLiteral("Group List 1");
    gChannelList[0].GroupID = 9;  // a free list: cleared by the upkeep
    Mod_Batch::CopyListRow(15, 1);
    // Row 250 is slot 249, so the pasted ID is 250. Channel 0's GroupID of 9 points at no used
    // list and becomes 0.
    ASSERT_TRUE(Mod_Batch::PasteListRow(15, 250));
    EXPECT_EQ(gGCallList[249].ID, 250);
    EXPECT_EQ(ModShowFreFun::RTrimNul(gGCallList[249].G_Name), "Group List 2");
    EXPECT_EQ(gChannelList[0].GroupID, 0);
}

// Kinds 10, 11 and 12 share one clipboard. Copying from kind 10 sets flag 10 and clears the other
// message flags, yet only kind 12 accepts the paste. Kinds 10 and 11 refuse it and leave slot 4
// free.
TEST_F(RowOps, MessagesShareOneClipboard)
{
    gSmsList1[2].Valid = 1;
    gSmsList1[2].Context = QStringLiteral("hello");
    gClipboardFlags[12] = -1;
    Mod_Batch::CopyListRow(10, 3);
    EXPECT_EQ(gClipboardFlags[10], -1);
    EXPECT_EQ(gClipboardFlags[12], 0);  // copying a message clears the other message flags

    EXPECT_FALSE(Mod_Batch::PasteListRow(10, 5));
    EXPECT_FALSE(Mod_Batch::PasteListRow(11, 5));
    EXPECT_EQ(gSmsList1[4].Valid, 0);
    EXPECT_EQ(gSmsList2[4].Valid, 0);
    ASSERT_TRUE(Mod_Batch::PasteListRow(12, 5));
    EXPECT_EQ(gSmsContentList[4].ID, 5);
    // Unlike the named lists, a message keeps its text unchanged when pasted.
    EXPECT_EQ(gSmsContentList[4].Context, gSmsList1[2].Context);  // no name change

    EXPECT_TRUE(Mod_Batch::CutListRow(11, 1));  // cut copies (clearing flags 9..12) and frees
    EXPECT_EQ(gClipboardFlags[10], 0);
    EXPECT_EQ(gClipboardFlags[11], -1);
    Mod_Batch::ClearMessageClipboard();
    // Once the message clipboard is cleared, kind 12 has nothing left to paste.
    EXPECT_FALSE(Mod_Batch::PasteListRow(12, 6));
}

// IsOnlyCallType1Contact takes a 0-based index (3 is gContactList[3]). It returns false for a
// contact of another type, a free slot, and indexes such as -1 or 10000.
TEST_F(RowOps, LastGroupCallContactIsKept)
{
    UseContact(3, 1);
    UseContact(4, 0);
    EXPECT_TRUE(Mod_Batch::IsOnlyCallType1Contact(3));
    EXPECT_FALSE(Mod_Batch::IsOnlyCallType1Contact(4));
    EXPECT_FALSE(Mod_Batch::IsOnlyCallType1Contact(5));
    EXPECT_FALSE(Mod_Batch::IsOnlyCallType1Contact(-1));
    EXPECT_FALSE(Mod_Batch::IsOnlyCallType1Contact(10000));

    // Row 4 is slot 3, the only type-1 contact. The delete leaves it in place without any failure
    // result, and cut still copies it and sets flag 5 but keeps the record.
    Mod_Batch::DeleteListRow(5, 4);
    EXPECT_EQ(gContactList[3].Valid, 1);
    EXPECT_TRUE(Mod_Batch::CutListRow(5, 4));  // copied, flag set, kept
    EXPECT_EQ(gContactList[3].Valid, 1);
    EXPECT_EQ(gClipboardFlags[5], -1);
    EXPECT_EQ(gClipboard.Contact.Call_Type, 1);
    EXPECT_TRUE(log.grids.empty());

    UseContact(9, 1);  // with two, deleting one works and the other stays
    Mod_Batch::DeleteListRow(5, 4);
    EXPECT_EQ(gContactList[3].Valid, 0);
    EXPECT_EQ(gContactList[9].Valid, 1);
    EXPECT_FALSE(Mod_Batch::PasteListRow(5, 4));  // contacts are never pasted
}

// Every row deleted here is free: channel row 8 is slot 7, which zone 0 lists, and kinds 1 and 5
// use row 3. So zone 0 stays used, channel 0's Call_ID stays 2, and no grid is reported.
TEST_F(RowOps, DeletingAFreeRecordRunsNoUpkeep)
{
    gChannelList[7].Valid = 0;
    UseZone(0, 7);
    gChannelList[0].Valid = 1;
    gChannelList[0].Call_ID = 2;
    Mod_Batch::DeleteListRow(0, 8);
    Mod_Batch::DeleteListRow(1, 3);
    Mod_Batch::DeleteListRow(5, 3);
    EXPECT_EQ(gZoneList[0].Valid, 1);
    EXPECT_EQ(gChannelList[0].Call_ID, 2);
    EXPECT_TRUE(log.grids.empty());
}

// Cutting row 7 frees slot 6 but leaves its other fields as they were. The clipboard copy stays
// used. Zone 2, whose only member was slot 6, is freed, and grid 2 is reported.
TEST_F(RowOps, CutChannelOnlyZoneMemberFreesTheZone)
{
    UseChannel(6, "Z");
    UseZone(2, 6);
    EXPECT_TRUE(Mod_Batch::CutListRow(0, 7));
    EXPECT_EQ(gChannelList[6].Valid, 0);
    EXPECT_EQ(gChannelList[6].Name, gClipboard.Channel.Name);  // other fields stay
    EXPECT_EQ(gClipboard.Channel.Valid, 1);
    EXPECT_EQ(gZoneList[2].Valid, 0);
    EXPECT_EQ(log.grids, (std::vector<int>{2}));
}

// Row 2 is gGCallList[1]. Channel GroupID 2 refers to it and is reset to 0, and grid 0 is reported
// once.
TEST_F(RowOps, DeleteGroupListClearsChannelReferences)
{
    gChannelList[0].Valid = 1;
    gChannelList[0].GroupID = 2;
    gGCallList[1].Valid = 1;
    Mod_Batch::DeleteListRow(15, 2);
    EXPECT_EQ(gChannelList[0].GroupID, 0);
    EXPECT_EQ(log.grids, (std::vector<int>{0}));
    Mod_Batch::DeleteListRow(15, 2);  // already free: no upkeep
    EXPECT_EQ(log.grids.size(), 1u);
}

// Kind 8 (the call log) cut frees the record but fills no clipboard. Kind 14 maps row 5 to
// gRecordIndexList[4] for both cut and delete.
TEST_F(RowOps, KindsWithoutClipboard)
{
    gCallLogList[0].Valid = 1;
    EXPECT_TRUE(Mod_Batch::CutListRow(8, 1));
    EXPECT_EQ(gCallLogList[0].Valid, 0);
    EXPECT_EQ(gClipboardFlags[8], 0);  // nothing copied

    // Recordings: cut and delete clear the index entry's used mark; copy and paste do nothing.
    gRecordIndexList[4].Valid = 1;
    gRecordIndexList[5].Valid = 1;
    Mod_Batch::CopyListRow(14, 5);
    EXPECT_EQ(gClipboardFlags[14], 0);
    EXPECT_FALSE(Mod_Batch::PasteListRow(14, 5));
    EXPECT_TRUE(Mod_Batch::CutListRow(14, 5));
    EXPECT_EQ(gRecordIndexList[4].Valid, 0);
    Mod_Batch::DeleteListRow(14, 6);
    EXPECT_EQ(gRecordIndexList[5].Valid, 0);
    EXPECT_EQ(gClipboardFlags[14], 0);

    // Roaming zones, roaming channels, zone bars: nothing at all.
    gRoamZoneList[0].Valid = 1;
    gRoamChannelList[0].Valid = 1;
    gZoneBarsList[0].Number = 7;
    const auto before = std::make_unique<CodeplugData>(gCodeplug.work);
    for (int16_t kind : {6, 7, 9}) {
        Mod_Batch::CopyListRow(kind, 1);
        EXPECT_FALSE(Mod_Batch::PasteListRow(kind, 1));
        EXPECT_FALSE(Mod_Batch::CutListRow(kind, 1));
        Mod_Batch::DeleteListRow(kind, 1);
    }
    // Kinds 13 and 16..19: cut gives True and does nothing.
    for (int16_t kind : {13, 16, 17, 18, 19}) {
        EXPECT_TRUE(Mod_Batch::CutListRow(kind, 1)) << kind;
        Mod_Batch::DeleteListRow(kind, 1);
    }
    EXPECT_TRUE(gCodeplug.work == *before);
    // None of these operations may set any clipboard flag.
    for (int16_t f : gClipboardFlags)
        EXPECT_EQ(f, 0);
}

// Rows 0, -1 and 257 all fall outside the channel list, so each operation is refused or ignored.
// Flag 0 is set beforehand so that a refused paste cannot be explained by an empty clipboard. Kind
// 20, kind -1 and contact row 10001 are refused as well.
TEST_F(RowOps, RowsOutsideTheListChangeNothing)
{
    const auto before = std::make_unique<CodeplugData>(gCodeplug.work);
    gClipboardFlags[0] = -1;
    for (int32_t row : {0, -1, 257}) {
        Mod_Batch::CopyListRow(0, row);
        EXPECT_FALSE(Mod_Batch::PasteListRow(0, row));
        EXPECT_FALSE(Mod_Batch::CutListRow(0, row));
        Mod_Batch::DeleteListRow(0, row);
        EXPECT_FALSE(Mod_Batch::CutListRow(5, 10001));
    }
    EXPECT_FALSE(Mod_Batch::CutListRow(20, 1));
    EXPECT_FALSE(Mod_Batch::PasteListRow(-1, 1));
    EXPECT_TRUE(gCodeplug.work == *before);
}

} // namespace
