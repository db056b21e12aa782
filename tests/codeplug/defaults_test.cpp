// Defaults of a new codeplug, and the default files of the Init folder.
#include "CodeplugFileFixture.h"
#include "EveryField.h"

#include "codeplug/FileCommands.h"
#include "core/ModShowFreFun.h"

#include <algorithm>
#include <memory>

namespace {

// Adds nothing to CodeplugFileFixture; the tests below start from the state that fixture builds.
class Defaults : public CodeplugFileFixture
{
};

template <class Table>
int usedCount(const Table& t)
{
    return static_cast<int>(std::count_if(t.begin(), t.end(), [](const auto& r) { return r.Valid > 0; }));
}

TEST_F(Defaults, NewCodeplugWithoutDefaultFiles)
{
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(usedCount(gChannelList), 2);
    EXPECT_EQ(gChannelList[0].RX_Fre, 440.0);
    // The second channel sits in the middle of band 1's receive range: the low and high edges
    // summed and halved.
    EXPECT_EQ(gChannelList[1].RX_Fre, (gBandRxLow[1] + gBandRxHigh[1]) / 2);
    EXPECT_EQ(gChannelList[0].Name.str().left(6), "CH 001");
    EXPECT_EQ(gChannelList[1].Name.str().left(6), "CH 002");
    EXPECT_EQ(gChannelList[0].Dup, 0);
    // Slot 200 is free, yet its fields still get defaults: an ID of slot plus one (201) and no
    // call ID (-1).
    EXPECT_EQ(gChannelList[200].Call_ID_Index, -1);
    EXPECT_EQ(gChannelList[200].ID, 201);
    EXPECT_EQ(usedCount(gContactList), 1);
    EXPECT_EQ(ModShowFreFun::RTrimNul(gContactList[0].Name), "Contact 1");
    EXPECT_EQ(gContactList[0].Call_Type, 1);
    EXPECT_EQ(gContactList[0].Code, 1);
    // Contact codes follow the same slot-plus-one rule in free slots: slot 41 holds 42.
    EXPECT_EQ(gContactList[41].Code, 42);
    EXPECT_EQ(usedCount(gRoamChannelList), 1);
    // DOUBLE_EQ because subtracting 0.1 is not exact in binary floating point.
    EXPECT_DOUBLE_EQ(gRoamChannelList[0].TX_Freq, gRoamChannelList[0].RX_Freq - 0.1);
    EXPECT_EQ(usedCount(gRoamZoneList), 1);
    EXPECT_EQ(gRoamZoneList[0].RomaCH_Count, 1);
    EXPECT_EQ(usedCount(gRadioIdList) + usedCount(gZoneList) + usedCount(gScanListTable) + usedCount(gGCallList), 0);
    EXPECT_EQ(gOneTouch.OneKeys[13].MenuType, 1);
    EXPECT_EQ(gOneTouch.OneKeys[12].MenuType, 13);
    EXPECT_EQ(gEncryptCodeList[31].Code_N, 65535);
    // The DTMF ID starts with a NUL and then two spaces.
    EXPECT_EQ(gDtmf.DTMFID.str(), QString(QChar(0)) + "  ");
    EXPECT_EQ(gAlertTone2[2].Freq, 2000);
    EXPECT_EQ(gAlertTone2[3].Freq, 0);
    EXPECT_EQ(gAlarm.Patterns[4].Freq[12], 250);
    EXPECT_EQ(gTone5.UserToneSet[15], 9300);
    EXPECT_EQ(gTone2DecodeList[15].ID, 15);
    EXPECT_EQ(gSmsContentList[9].NoteAdd, 9);
    EXPECT_EQ(gFileName, "new.rdt");
    EXPECT_EQ(gUntitled, -1);
    EXPECT_FALSE(ModPreFile::IsCodeplugChanged());
}

// Fills every field with junk, then checks that NewCodeplug rebuilds both the work copy and its
// file twin exactly as the snapshot taken before the fill.
TEST_F(Defaults, FileNewKeepsNothingOfTheCodeplugBefore)
{
    // The fresh new codeplug of this band, as start-up makes it.
    const auto fresh = std::make_unique<Codeplug>(gCodeplug);
    // Every field of every table, record and twin given a value of its own: free slots, reserved
    // bytes, the ZDC1200 record, the option fields after the password, the five-tone PTT-ID
    // sequences and row names, the alarm's ZDC1200 IDs, keys and zone bars.
    for (uint32_t seed : {1u, 77u}) {
        SCOPED_TRACE(seed);
        everyfield::Fill(gCodeplug.work, seed);
        // The twins get a different seed from the work copy, so a table copied from one into the
        // other still shows up in the diff.
        everyfield::Fill(gCodeplug.file, seed + 5);
        gFileName = "x.rdt";
        gUntitled = 0;
        // Reset so that the check below sees exactly one redraw from this NewCodeplug call.
        window.redraws = 0;
        ModPreFile::NewCodeplug();
        const QStringList work = recorddiff::DiffWhole(fresh->work, gCodeplug.work);
        EXPECT_TRUE(work.isEmpty()) << work.join('\n').toStdString();
        const QStringList twins = recorddiff::DiffWhole(fresh->file, gCodeplug.file);
        EXPECT_TRUE(twins.isEmpty()) << twins.join('\n').toStdString();
        EXPECT_EQ(gFileName, "new.rdt");
        EXPECT_EQ(gUntitled, -1);
        EXPECT_FALSE(ModPreFile::IsCodeplugChanged());
        EXPECT_EQ(window.redraws, 1);
    }
}

// The path is the program folder, then Init, then the model code and band code joined by an
// underscore; a model code that is empty, climbs or nests a directory, or holds a space gives an
// empty path.
TEST_F(Defaults, DefaultFilePath)
{
    gBandCode = 32;
    EXPECT_EQ(ModInitData::InitDefaultFilePath(), prog() + "/Init/MR47K_32.rdt");
    for (const char* bad : {"../x", "", "a/b", "MR 47"}) {
        gRadioModelCode = bad;
        EXPECT_EQ(ModInitData::InitDefaultFilePath(), "") << bad;
    }
}

TEST_F(Defaults, ModelAndBandFileIsLoadedWhole)
{
    gChannelList[9] = gChannelList[0];
    gChannelList[9].ID = 10;
    gChannelList[9].Name = QStringLiteral("From file");
    gEncryptKeyList[1].key_id = 6;
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(prog() + "/Init/MR47K_0.rdt"));
    gFileName = "x.rdt";
    gUntitled = 0;
    // Changed after the file was saved, so the value 0 at 286 shows that the loaded file replaced
    // the table.
    gZoneBarsList[0].Number = 4;
    ModPreFile::SaveTablesToImage();
    prompter.shown.clear();
    ModInitData::InitAllTables();
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(ModShowFreFun::RTrimNul(gChannelList[9].Name), "From file");
    EXPECT_EQ(gEncryptKeyList[1].key_id, 6);
    EXPECT_EQ(gZoneBarsList[0].Number, 0);
    EXPECT_EQ(gFileName, "new.rdt");
    EXPECT_EQ(gUntitled, -1);
    EXPECT_FALSE(ModPreFile::IsCodeplugChanged());

    // A damaged one is silent and leaves the defaults.
    writeFile(prog() + "/Init/MR47K_0.rdt", readFile(prog() + "/Init/MR47K_0.rdt").left(20000));
    // A file cut to 20,000 bytes fails to load without a prompt, and the built-in defaults stay,
    // so channel 9 is free again.
    ModInitData::InitAllTables();
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(gChannelList[9].Valid, 0);
    EXPECT_FALSE(ModPreFile::IsCodeplugChanged());
}

TEST_F(Defaults, FallbackFileGivesOnlyTheSettings)
{
    gDtmf.InterCode = 3;
    gChannelList[9] = gChannelList[0];
    gChannelList[9].ID = 10;
    gGeneralSettings.Version = QStringLiteral("V999");
    // Saved with band 7 and loaded under band 0, so 311 can show that the program's band code wins
    // over the file's.
    gBandCode = 7;
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(prog() + "/Init/T720RS_0.rdt"));
    gBandCode = 0;
    ASSERT_TRUE(ModModel::ApplyBandCode(0));
    // A file under another model's name gives only the settings: the DTMF value comes through, the
    // channel does not.
    ModInitData::InitAllTables();
    EXPECT_EQ(gDtmf.InterCode, 3);
    EXPECT_EQ(gGeneralSettings.BandCode, 0);  // the program's own identity is stamped over it
    EXPECT_EQ(gChannelList[9].Valid, 0);
    EXPECT_FALSE(ModPreFile::IsCodeplugChanged());

    for (const QByteArray& content : {QByteArray(), QByteArray("V10")}) {
        writeFile(prog() + "/Init/T720RS_0.rdt", content);
        prompter.shown.clear();
        ModInitData::InitAllTables();
        // 14 is the built-in value, so neither content left the settings from the earlier load in
        // place; only the empty file is also required to stay silent.
        EXPECT_EQ(gDtmf.InterCode, 14);
        EXPECT_FALSE(ModPreFile::IsCodeplugChanged());
        if (content.isEmpty())
            EXPECT_TRUE(prompter.shown.isEmpty());  // an empty file is no file
    }
}

TEST_F(Defaults, BandChangeBuildsANewCodeplugInTheNewBand)
{
    // InstallHooks routes ModModel::NewCodeplug to the init code; the handler is cleared
    // afterwards so later tests do not run it.
    ModInitData::InstallHooks();
    ASSERT_TRUE(ModModel::ApplyBandCode(7));
    ModModel::NewCodeplug();
    ModModel::SetNewCodeplugHandler(nullptr);
    EXPECT_EQ(gChannelList[0].RX_Fre, 435.0);
    EXPECT_EQ(gGeneralSettings.BandCode, 7);
}

TEST_F(Defaults, ChannelTableAlone)
{
    gChannelList[3].Valid = 1;
    gChannelList[3].Name = QStringLiteral("kept");
    gChannelList[3].Call_ID_Index = 5;
    // Rebuilding the channel table frees slot 3 and resets both index fields to -1, but the name's
    // first bytes stay as they were.
    ModInitData::InitChannelTable();
    EXPECT_EQ(gChannelList[3].Valid, 0);
    EXPECT_EQ(gChannelList[3].Call_ID_Index, -1);
    EXPECT_EQ(gChannelList[3].GroupID_Index, -1);
    EXPECT_EQ(gChannelList[3].Name.str().left(4), "kept");
}

} // namespace
