// The global codeplug tables, their twins and the reset to the program-start state.
#include "codeplug/Tables.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(RecordTables, GlobalsNameTheOneCodeplug)
{
    // The plain globals refer into the working copy of gCodeplug, the ones ending in File into its
    // file copy, so both sets name a single codeplug.
    EXPECT_EQ(&gChannelList, &gCodeplug.work.ChannelList);
    EXPECT_EQ(&gChannelListFile, &gCodeplug.file.ChannelList);
    EXPECT_EQ(&gContactListFile, &gCodeplug.file.ContactList);
    EXPECT_EQ(&gTone5, &gGeneralSettings.Tone5);
    EXPECT_EQ(&gOneTouch, &gGeneralSettings.OneTouch);
    EXPECT_EQ(&gAlertTone1, &gAlertTones[0]);
    EXPECT_EQ(&gAlertTone3, &gAlertTones[2]);
    EXPECT_EQ(&gAlertToneFile, &gCodeplug.file.AlertTone);
    EXPECT_EQ(&gZoneBarsListFile, &gCodeplug.file.ZoneBarsList);
    EXPECT_EQ(&gRecordCounts, &gRun.RecordCounts);
    EXPECT_EQ(gContactList.size(), 10000u);
    EXPECT_EQ(gRecordIndexList.size(), 50000u);
    EXPECT_EQ(gRecordListData.size(), 50000u);
    EXPECT_EQ(gEncryptKeyList.size(), 255u);
    EXPECT_EQ(gClipboardFlags.size(), 20u);
    EXPECT_EQ(gRecordCounts.size(), 100u);
}

TEST(RecordTables, ResetReturnsToZeroState)
{
    // A default-constructed Codeplug serves as the zero state to compare against.
    const auto zero = std::make_unique<Codeplug>();
    EXPECT_TRUE(gCodeplug.work == zero->work);  // zero at program start
    EXPECT_TRUE(gCodeplug.file == zero->file);

    // Fields are changed both inside gCodeplug and in state outside it (file name, clipboard, edit
    // buffers), and the reset must clear all of them.
    gChannelList[255].Name = QStringLiteral("CH");
    gContactListFile[9999].Valid = 1;
    gMdc.IdList[99].Id = 7;
    gRecordTextList[49999].Data = QByteArray(10, 'x');
    gFileName = QStringLiteral("a.rdt");
    gUntitled = -1;
    gClipboardFlags[ListKind::GCallList] = -1;
    gClipboard.Message.Valid = 1;
    gRecordList[3].Valid = 1;
    gOptionEdit.Beep = 2;
    gDefaultChannel.Valid = 1;

    ResetCodeplugState();
    EXPECT_TRUE(gCodeplug.work == zero->work);
    EXPECT_TRUE(gCodeplug.file == zero->file);
    // Reset leaves texts zeroed, with a NUL first character, not filled with blanks.
    EXPECT_EQ(gChannelList[255].Name.ch[0], 0);
    EXPECT_TRUE(gFileName.isEmpty());
    EXPECT_EQ(gUntitled, 0);
    EXPECT_EQ(gClipboardFlags[ListKind::GCallList], 0);
    EXPECT_EQ(gClipboard.Message.Valid, 0);
    EXPECT_EQ(gRecordList[3].Valid, 0);
    EXPECT_EQ(gOptionEdit.Beep, 0);
    EXPECT_EQ(gDefaultChannel.Valid, 0);
}

TEST(RecordTables, TwinCopyIsIndependentAndSharesData)
{
    ResetCodeplugState();
    gRecordTextList[5] = RecordTextRec{1, QByteArray(4096, 'r')};
    gChannelList[0].Valid = 1;
    // Copying the whole working side makes the file side its twin.
    gCodeplug.file = gCodeplug.work;
    EXPECT_TRUE(gCodeplug.file == gCodeplug.work);
    // The data block is shared, not copied, until one side changes it.
    EXPECT_EQ(gRecordTextListFile[5].Data.constData(), gRecordTextList[5].Data.constData());

    // Writing through the working copy detaches its QByteArray from the shared buffer, so the file
    // side keeps 'r'.
    gRecordTextList[5].Data[0] = 'x';
    gChannelList[0].Valid = 0;
    EXPECT_EQ(gRecordTextListFile[5].Data[0], 'r');
    EXPECT_EQ(gChannelListFile[0].Valid, 1);
    // Resets again so later tests start from the zero state.
    ResetCodeplugState();
}

} // namespace
