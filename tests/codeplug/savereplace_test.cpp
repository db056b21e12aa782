// A save never stores a text with "?" for characters its file cannot hold without asking: the
// question names how many texts and the first; No writes nothing and changes nothing.
#include "CodeplugFileFixture.h"

#include "codeplug/FileCommands.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "platform/CodePage.h"

#include <functional>

namespace {

using ModPreFile::OpenCodeplugFile;
using ModPreFile::ReplacePolicy;
using ModPreFile::SaveCodeplugFile;
using platform::Answer;

// Text for a language id from the current language table, as the save prompts show it.
QString T(int id)
{
    return ModFunLang::GetLangText(id);
}

// The facts line of a save that replaces count texts, the first in list textId, record.
QString facts(int count, const char* tag, int textId, int record, const QString& text)
{
    // With a record above 0, the list text and the record number are placed into text 99401;
    // record 0 uses the list text alone. For example, facts(4, "English", 12000, 1, "频道0") puts 4,
    // the tag, that place and the text into 99600.
    const QString where = record > 0 ? T(99401).arg(T(textId)).arg(record) : T(textId);
    return T(99600).arg(count).arg(QString::fromLatin1(tag), where, text);
}

// Fixture for save-replacement tests on a codeplug file; prompter records what each save shows and
// supplies the queued answers.
class SaveReplace : public CodeplugFileFixture
{
protected:
    void TearDown() override
    {
        // Tests switch the policy to Refuse or Accept, so resetting it to Ask keeps a later test
        // from saving without the question.
        ModPreFile::SetReplacePolicy(ReplacePolicy::Ask);
        CodeplugFileFixture::TearDown();
    }

    // A codeplug of the China edition with Chinese names in its channels, zones and contacts,
    // saved as gbk.rdt and opened again by the English edition on a Western system.
    void openGbkInEnglishEdition()
    {
        systemAs("409", "1252");
        gChannelList[0].Name = QStringLiteral("频道0");
        gZoneList[0].Valid = 1;
        gZoneList[0].ID = 1;
        gZoneList[0].ZoneName = QStringLiteral("区域");
        gContactList[2].Valid = 1;
        gContactList[2].ID = 3;
        gContactList[2].Name = QStringLiteral("张三");
        gContactList[2].City = QStringLiteral("Zürich");
        // At this point the default edition saves the file, and the next assertion shows that it
        // holds every one of these names.
        ASSERT_TRUE(SaveCodeplugFile(path("gbk.rdt")));
        ASSERT_EQ(messages(), QStringList{"Save File OK"});  // the China edition holds them all
        gEditionText = "Soft_English";
        // Tables are reset before reopening, so the GBK tag and the texts come only from the file.
        ModInitData::InitAllTables();
        ASSERT_TRUE(OpenCodeplugFile(path("gbk.rdt")));
        ASSERT_EQ(ModShowFreFun::CodeplugLanguageTag(), "GBK");
        // Prompts from setup are cleared, so each test counts only the prompts its own saves
        // produce.
        prompter.shown.clear();
    }
    // Channel, zone, contact name and city: the first is channel 1.
    QString question() const
    {
        // Four texts are replaced: the channel, zone and contact names, and the city. The city
        // "Zürich" counts only because contacts are packed in 7 bits. Channel 1 comes first, so it
        // is the one named.
        return facts(4, "English", 12000, 1, QStringLiteral("频道0")) + "\n\n" + T(99601);
    }
};

// Answering No must leave everything as it was: the file bytes, the missing out.rdt, the work and
// file parts of the codeplug, the file name, the untitled flag and the language tag.
TEST_F(SaveReplace, NoLeavesFileAndCodeplugAsTheyWereYesSavesWithQuestionMarks)
{
    openGbkInEnglishEdition();
    const QByteArray gbkBytes = readFile(path("gbk.rdt"));
    const auto before = std::make_unique<Codeplug>(gCodeplug);
    const QString fileName = gFileName;

    // No, over the file itself and to a new file: nothing is written, nothing changes.
    for (const QString& target : {path("gbk.rdt"), path("out.rdt")}) {
        prompter.shown.clear();
        prompter.answers = {Answer::No};
        EXPECT_FALSE(SaveCodeplugFile(target));
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown[0].text, question());
        // The question uses Yes/No with No as the default and an exclamation icon, so accepting by
        // Enter alone does not replace the texts.
        EXPECT_EQ(prompter.shown[0].buttons, platform::Buttons::YesNoDefaultNo);
        EXPECT_EQ(prompter.shown[0].icon, platform::Icon::Exclamation);
    }
    EXPECT_EQ(readFile(path("gbk.rdt")), gbkBytes);
    EXPECT_FALSE(QFileInfo::exists(path("out.rdt")));
    EXPECT_TRUE(gCodeplug.work == before->work);
    EXPECT_TRUE(gCodeplug.file == before->file);
    EXPECT_EQ(gFileName, fileName);
    EXPECT_EQ(gUntitled, 0);
    EXPECT_EQ(ModShowFreFun::CodeplugLanguageTag(), "GBK");

    // Yes: the English edition's file, with "?" for what its code page and packing lack.
    prompter.shown.clear();
    prompter.answers = {Answer::Yes};
    ASSERT_TRUE(SaveCodeplugFile(path("out.rdt")));
    EXPECT_EQ(messages(), (QStringList{question(), "Save File OK"}));
    const QByteArray out = readFile(path("out.rdt"));
    EXPECT_EQ(out.mid(5, 7), "English");
    EXPECT_TRUE(out.contains("??0"));
    // Reopening from fresh tables shows what the file really stored, not what is left in memory.
    ModInitData::InitAllTables();
    ASSERT_TRUE(OpenCodeplugFile(path("out.rdt")));
    EXPECT_EQ(ModShowFreFun::RTrimNul(gChannelList[0].Name), "??0");
    EXPECT_EQ(ModShowFreFun::RTrimNul(gZoneList[0].ZoneName), "??");
    EXPECT_EQ(ModShowFreFun::RTrimNul(gContactList[2].Name), "??");
    EXPECT_EQ(ModShowFreFun::RTrimNul(gContactList[2].City), "Z?rich");  // 7-bit contact packing
}

// File Save asks for its own confirmation (Ok) before the replacement question, so two prompts
// appear. Answering No to the question gives no Saved outcome and leaves the file bytes as they
// were.
TEST_F(SaveReplace, FileCommandsAskOnceAndAClosingSaveDeclinedKeepsTheWindow)
{
    openGbkInEnglishEdition();
    const QByteArray gbkBytes = readFile(path("gbk.rdt"));

    // File Save: its confirmation, then the one question; No is no save.
    prompter.answers = {Answer::Ok, Answer::No};
    EXPECT_NE(FileCommands::FileSave(), FileCommands::SaveOutcome::Saved);
    EXPECT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown.last().text, question());
    EXPECT_EQ(readFile(path("gbk.rdt")), gbkBytes);

    // Closing with changes: Yes to saving, then No to the "?": the edits stay, so does the window.
    gChannelList[0].RX_Fre = 433.5;
    prompter.shown.clear();
    prompter.answers = {Answer::Yes, Answer::Ok, Answer::No};
    EXPECT_FALSE(FileCommands::QueryClose());
    EXPECT_EQ(prompter.shown.size(), 3);
    EXPECT_TRUE(ModPreFile::IsCodeplugChanged());
    EXPECT_EQ(readFile(path("gbk.rdt")), gbkBytes);

    // Save As to a new name, Yes: saved once.
    prompter.shown.clear();
    prompter.fileNames = {path("as.rdt")};
    prompter.answers = {Answer::Yes};
    // Save As takes its name from prompter.fileNames and shows only the question, so a single Yes
    // is enough. The save clears the changed state.
    EXPECT_EQ(FileCommands::FileSaveAs(), FileCommands::SaveOutcome::Saved);
    EXPECT_EQ(messages(), (QStringList{question(), "Save File OK"}));
    EXPECT_FALSE(ModPreFile::IsCodeplugChanged());
}

// Each case starts from reset tables in its own edition and sets one or two texts. It then builds
// the file image and checks the count, the list text id, the record and the first replaced text.
// Finally it checks that a save answered No succeeds exactly when the count is 0.
TEST_F(SaveReplace, EveryTextOfTheFileIsCheckedAndTheFirstNamed)
{
    systemAs("409", "1252");
    const QString han = QStringLiteral("中");
    struct Case
    {
        const char* name;
        const char* edition;
        std::function<void()> set;
        int count;
        int listTextId;
        int record;
        QString text;
    };
    const Case cases[] = {
        {"channel", "Soft_English", [&] { gChannelList[3] = gDefaultChannel; gChannelList[3].Valid = 1;
                                          gChannelList[3].Name = "A" + han; }, 1, 12000, 4, "A" + han},
        {"free channel slots are not written", "Soft_English",
         [&] { gChannelList[200].Valid = 0; gChannelList[200].Name = han; }, 0, 0, 0, {}},
        {"radio ID", "Soft_English", [&] { gRadioIdList[1].Valid = 1; gRadioIdList[1].Name = han; }, 1, 12001, 2, han},
        {"scan list", "Soft_English", [&] { gScanListTable[5].Valid = 1; gScanListTable[5].name = han; }, 1, 12003, 6, han},
        {"address book", "Soft_English",
         [&] { gAddressBookList[0].Valid = 1; gAddressBookList[0].CBName = han; }, 1, 20400, 1, han},
        {"contact remarks and country", "Soft_English",
         [&] { gContactList[9].Valid = 1; gContactList[9].Country = "Côte"; gContactList[9].Remarks = han; },
         2, 12005, 10, "Côte"},
        {"contact of a GBK file", "Soft_China",
         [&] { gContactList[0].Valid = 1; gContactList[0].Prov = QStringLiteral("Київ"); }, 1, 12005, 1,
         QStringLiteral("Київ")},
        {"message", "Soft_English", [&] { gSmsList1[2].Valid = 1; gSmsList1[2].Context = "hi " + han; }, 1, 30372, 3,
         "hi " + han},
        {"receive group list", "Soft_English",
         [&] { gGCallList[0].Valid = 1; gGCallList[0].G_Name = han; }, 1, 12015, 1, han},
        {"two-tone decode entry", "Soft_English", [&] { gTone2DecodeList[7].ToneShow = han; }, 1, 12022, 8, han},
        {"APRS", "Soft_English", [&] { gAprs.AprsTxText = "Grüße " + han; }, 1, 12029, 0, "Grüße " + han},
        {"encryption key", "Soft_English", [&] { gEncryptKeyList[254].EMG_Key = han; }, 1, 12030, 255, han},
        {"roaming channel", "Soft_English", [&] { gRoamChannelList[0].WCName = han; }, 1, 12007, 1, han},
        {"roaming zone", "Soft_English", [&] { gRoamZoneList[63].Name = han; }, 1, 12006, 64, han},
        {"ZDC1200 ID", "Soft_English", [&] { gMdc.IdList[4].Name = han; }, 1, 12010, 5, han},
        {"status message", "Soft_English", [&] { gOneTouch.StatusMsgs[1].Content = han; }, 1, 12026, 2, han},
        {"alarm text and its contact", "Soft_English",
         [&] { gAlarm.SMS_Str = han; gAlarm.AlarmContact.Name = "é" + han; }, 2, 12025, 0, "é" + han},
        {"five-tone code", "Soft_English", [&] { gTone5.IdList[0].ToneShow = han; }, 1, 12021, 1, han},
        {"GBK lacks it too", "Soft_China", [&] { gChannelList[0].Name = QStringLiteral("Київ"); }, 1, 12000, 1,
         QStringLiteral("Київ")},
        {"settings before lists, in file order", "Soft_English",
         [&] { gChannelList[0].Name = han; gOption.ProgramPassWord = han; }, 2, 12020, 0, han},
        {"Latin letters of the code page fit", "Soft_English",
         [&] { gChannelList[0].Name = "Café"; gAprs.AprsTxText = "Grüße"; gContactList[0].Valid = 1; }, 0, 0, 0, {}},
        {"what follows the end of a text is not part of it", "Soft_English",
         [&] { gChannelList[0].Name = QString("AB") + QChar(0) + han; }, 0, 0, 0, {}},
        {"Chinese in a GBK file", "Soft_China",
         [&] { gChannelList[0].Name = han; gContactList[0].Valid = 1; gContactList[0].Name = han; }, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gEditionText = c.edition;
        ResetCodeplugState();  // File New leaves some settings blocks as they were
        ModInitData::InitAllTables();
        c.set();
        const QString tag = ModPreFile::LanguageTagForEdition(gEditionText);
        Mod_File_Optimization::RecordCounts counts{};
        ModPreFile::ReplacedTexts replaced;
        // Starting at -1 makes every case fail, even those that expect 0, if BuildFileImage never
        // writes the count.
        replaced.count = -1;
        ASSERT_TRUE(ModPreFile::BuildFileImage(gCodeplug.work, tag, counts, &replaced));
        EXPECT_EQ(replaced.count, c.count);
        EXPECT_EQ(replaced.listTextId, c.listTextId);
        EXPECT_EQ(replaced.record, c.record);
        EXPECT_EQ(replaced.text, c.text);

        // The save asks exactly when texts are replaced.
        prompter.shown.clear();
        prompter.answers = {Answer::No};
        // With No queued, a save succeeds only when no question is asked, which is only when
        // nothing is replaced.
        EXPECT_EQ(SaveCodeplugFile(path("t.rdt")), c.count == 0);
        if (c.count > 0)
            EXPECT_EQ(messages(), QStringList{ModPreFile::ReplacedTextsFacts(replaced, tag) + "\n\n" + T(99601)});
        else
            EXPECT_EQ(messages(), QStringList{"Save File OK"});
        QFile::remove(path("t.rdt"));
    }
}

// Refuse shows the facts with text 99602 as a message and writes nothing; the two queued Yes
// answers stay unused. Accept shows the facts with 99603 before "Save File OK" and writes the "?"
// texts.
TEST_F(SaveReplace, RefusePolicyWritesNothingAcceptPolicySavesAndSays)
{
    openGbkInEnglishEdition();
    const QString facts4 = facts(4, "English", 12000, 1, QStringLiteral("频道0"));

    ModPreFile::SetReplacePolicy(ReplacePolicy::Refuse);
    prompter.answers = {Answer::Yes, Answer::Yes};  // never asked, so never taken
    EXPECT_FALSE(SaveCodeplugFile(path("out.rdt")));
    EXPECT_EQ(messages(), QStringList{facts4 + "\n\n" + T(99602)});
    EXPECT_FALSE(QFileInfo::exists(path("out.rdt")));

    ModPreFile::SetReplacePolicy(ReplacePolicy::Accept);
    prompter.shown.clear();
    ASSERT_TRUE(SaveCodeplugFile(path("out.rdt")));
    EXPECT_EQ(messages(), (QStringList{facts4 + "\n\n" + T(99603), "Save File OK"}));
    EXPECT_TRUE(readFile(path("out.rdt")).contains("??0"));

    // A failed write does not claim the texts were saved.
    ModPreFile::SetFileWriter([](const QString&, const QByteArray&, QString* why) {
        *why = "disk full";
        return false;
    });
    prompter.shown.clear();
    EXPECT_FALSE(SaveCodeplugFile(path("other.rdt")));
    EXPECT_EQ(messages(), QStringList{T(99113) + "\n" + path("other.rdt") + "\ndisk full"});
}

} // namespace
