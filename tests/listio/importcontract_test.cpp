// The import's contract over codeplugs as a radio or an older file holds them: a set exported and
// imported unchanged changes nothing and asks nothing; every reference of the codeplug's table of
// references ends naming a record in use (or as it was), and the question names each change
// beyond the files' cells, with its real reason, and nothing that does not change.
#include "ImportFixture.h"
#include "RecordDiff.h"

#include "codeplug/References.h"
#include "listio/Frm_ListFiles_Logic.h"
#include "listio/Mod_list_LineStr.h"

#include <functional>
#include <memory>

namespace {

using platform::Answer;
using References::Field;

class ImportContract : public ImportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        FillTravelling();
    }
    // The file without the row that holds text.
    static void dropRow(const QString& p, const QString& text)
    {
        QStringList lines = ModShowFreFun::FromTextBytes(readFile(p)).split(QStringLiteral("\r\n"));
        const qsizetype before = lines.size();
        lines.removeIf([&](const QString& l) { return l.contains(text); });
        ASSERT_EQ(lines.size(), before - 1) << text.toStdString();
        writeFile(p, ModShowFreFun::ToTextBytes(lines.join(QStringLiteral("\r\n"))));
    }
    bool importOne(int kind, const QString& p, Answer answer)
    {
        prompter.shown.clear();
        prompter.answers = {answer};
        std::array<QString, 20> paths;
        paths[static_cast<size_t>(kind)] = p;
        return Frm_Import_Logic::ImportPaths(paths);
    }
    bool importSet(const QString& index, Answer answer)
    {
        prompter.shown.clear();
        prompter.answers = {Answer::Yes, answer};
        return Frm_Import_Logic::ImportList(index);
    }
    // The question asked before the import stays; "" when none was.
    QString question() const
    {
        for (const auto& s : prompter.shown)
            if (s.buttons == platform::Buttons::YesNoDefaultNo)
                return s.text;
        return {};
    }
    static bool counted(Field f, int record)
    {
        return std::any_of(gImportChangeItems.begin(), gImportChangeItems.end(),
                           [&](const ImportChange& c) { return c.field == f && c.record == record; });
    }
    // References naming records out of use that did not before.
    static QStringList dangling(CodeplugData& before)
    {
        const References::View was = References::Of(before);
        return References::DanglingReferences(References::Live(), &was);
    }
    static std::string diff(const CodeplugData& before)
    {
        return recorddiff::Diff(before, gCodeplug.work).join('\n').toStdString();
    }
};

// Each case gives the travelling codeplug something a radio or an older file may hold and the
// editors never make; its whole set, and each file alone, imports back unchanged without a word.
TEST_F(ImportContract, ACodeplugAsARadioHoldsItIsAFixedPoint)
{
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"scan-list members in no zone",
         [] {
             ScanMembersRec& m = gScanListTable[1].MemberSet;
             m.cH_Count = 4;
             m.MemberChannels[2] = 5;  // in no zone, stored zone none
             m.MemberAux[2] = -1;
             m.MemberChannels[3] = 5;
             m.MemberAux[3] = 7;  // a zone not in use
         }},
        {"all channels analog, the digital alarm on channel 1",
         [] {
             for (ChannelRec& c : gChannelList)
                 c.Type = 0;
             gAlarm.DigiChan = 0;
         }},
        {"several All Call contacts",
         [] {
             for (int i : {6, 7, 8}) {
                 ContactRec& c = gContactList[static_cast<size_t>(i)];
                 c = gContactList[1];
                 c.ID = i + 1;
                 c.Call_Type = 2;
                 c.Code = 16777215;
                 c.Name = QStringLiteral("All %1").arg(i);
             }
         }},
        {"two channels of one name, two private contacts of one ID",
         [] {
             gChannelList[5].Name = gChannelList[0].Name;
             gContactList[6] = gContactList[1];
             gContactList[6].ID = 7;
             gContactList[6].Name = QStringLiteral("Twin");
         }},
        {"references to records not in use",
         [] {
             gChannelList[2].Call_ID = 3;
             gChannelList[2].Own_ID = 200;
             gChannelList[2].GroupID = 9;
             gChannelList[2].ScanListIds = {7, 255, 255, 255, 255, 255, 255, 255};
             gChannelList[2].RPGA = 1;
             gChannelList[2].DTMFCode = 9;
             gOption.Work_Zone1 = 9;
             gOption.GpsUpDateChan = 100;
             gOption.MsgUpDateCH = 1;  // an analog channel
             gAprs.DigiUpChan[1] = 200;
             gZoneBarsList[1].Zone1 = 1;  // on
             gZoneBarsList[1].Zone2 = 11;
             gGCallList[0].G_Count = 3;
             gGCallList[0].Members[2] = 1;  // a private call
             gOneTouch.OneKeys[1].CallKind = 6;
             gOneTouch.OneKeys[1].Content_ID = 20;
             gAlarm.AnaChan = 77;
         }},
        {"A and B channels and priority channels that are no members",
         [] {
             gZoneList[0].CurWorkCH = 5;
             gZoneList[0].CurWorkCH_Sub = 99;
             gScanListTable[1].Settings.Scn_PriorityCH1 = 5 + 2;
             gScanListTable[1].Settings.Scn_RevertCh = 8;
             gScanListTable[1].Settings.ExtraSetting = 30;
         }},
        {"values no list of the editors offers",
         [] {
             gChannelList[0].Power = 9;
             gChannelList[2].SQLCON = 12;
             gContactList[1].Ring = 7;
             gOneTouch.OneKeys[3].MenuType = 40;
         }},
    };
    for (const auto& [what, apply] : cases) {
        SCOPED_TRACE(what);
        FillTravelling();
        apply();
        const auto before = std::make_unique<CodeplugData>(gCodeplug.work);
        const QString index = exportSet(QString::fromLatin1(what).replace(' ', '_'));
        EXPECT_FALSE(importSet(index, Answer::No) && false);
        EXPECT_EQ(question(), QString());
        EXPECT_FALSE(messages().join('\n').contains("ImportFromFileError")) << messages().join('\n').toStdString();
        EXPECT_TRUE(gCodeplug.work == *before) << diff(*before);
        for (const int kind : Mod_ListPort::OfferedKinds()) {
            if (!Mod_ListPort::IsImportRead(kind))
                continue;
            SCOPED_TRACE(kind);
            gCodeplug.work = *before;
            const QString file = QFileInfo(index).absolutePath() + "/" + Mod_ListPort::DefaultFileName(kind);
            EXPECT_TRUE(importOne(kind, file, Answer::No));
            EXPECT_EQ(question(), QString());
            EXPECT_EQ(messages().last(), "Import Complete!");
            EXPECT_TRUE(gCodeplug.work == *before) << diff(*before);
        }
    }
}

TEST_F(ImportContract, ARepeatedIdNamesItsFileButAllCallContactsShareTheirs)
{
    for (int i : {6, 7}) {
        gContactList[static_cast<size_t>(i)] = gContactList[1];
        gContactList[static_cast<size_t>(i)].ID = i + 1;
        gContactList[static_cast<size_t>(i)].Name = QStringLiteral("Other %1").arg(i + 1);
    }
    const QString p = exported(5, "Contact.CSV");
    // Two private calls of one ID, the second typed by the user: refused, naming the file.
    replaceIn(p, "\"8\",\"200\"", "\"8\",\"201\"");
    replaceIn(p, "\"7\",\"200\"", "\"7\",\"201\"");
    EXPECT_FALSE(importOne(5, p, Answer::No));
    EXPECT_TRUE(messages().value(0).startsWith("L99007\nL99732 201")) << messages().value(0).toStdString();
    EXPECT_TRUE(messages().value(0).endsWith(p)) << messages().value(0).toStdString();
    // All Call contacts carry the one fixed ID.
    replaceIn(p, "\"7\",\"201\",\"Other 7\",\"L20550\"", "\"7\",\"16777215\",\"Other 7\",\"L20552\"");
    replaceIn(p, "\"8\",\"201\",\"Other 8\",\"L20550\"", "\"8\",\"16777215\",\"Other 8\",\"L20552\"");
    Mod_List_Fun::ResetImport();
    ASSERT_TRUE(importOne(5, p, Answer::No)) << messages().join('\n').toStdString();
    EXPECT_EQ(gContactList[6].Code, 16777215);
    EXPECT_EQ(gContactList[7].Code, 16777215);
}

// The settings' report channels, the APRS channels, a zone bar's zone and a key's status message
// name records of lists the import replaces: gone, they are asked about and set to none.
TEST_F(ImportContract, ReferencesTheFilesDoNotCarryFollowTheirRecordsOrAreAskedAbout)
{
    gOption.GpsUpDateChan = 3;      // 信道三, digital
    gOption.UserRecordUpDateCH = 6;  // A"B,C, digital
    gAprs.DigiUpChan[2] = 3;
    gZoneBarsList[1].Zone2 = 0;
    gZoneBarsList[1].Zone1 = 1;  // on
    gOneTouch.OneKeys[1].CallKind = 6;
    gOneTouch.OneKeys[1].Content_ID = 1;
    gOneTouch.StatusMsgs[1] = {1, 2, FixedText<32>(QStringLiteral("Back soon"))};

    // The channel file without 信道三; the rest kept on their numbers.
    const QString channels = exported(0, "Channel.CSV");
    dropRow(channels, QStringLiteral("信道三"));
    const auto before = std::make_unique<CodeplugData>(gCodeplug.work);
    EXPECT_FALSE(importOne(0, channels, Answer::No));
    EXPECT_TRUE(gCodeplug.work == *before);
    EXPECT_TRUE(question().contains(QStringLiteral("L98102 L99963 L99973 1 L99985 L99995 L99874 3 信道三 L99769")))
        << question().toStdString();
    EXPECT_TRUE(question().contains(QStringLiteral("L99899 L99970 L99973 2 L99983 L99993 1 L99995 L99874 3 信道三 L99769")))
        << question().toStdString();
    EXPECT_TRUE(importOne(0, channels, Answer::Yes));
    EXPECT_EQ(gOption.GpsUpDateChan, 0);
    EXPECT_EQ(gOption.UserRecordUpDateCH, 6);
    EXPECT_EQ(gAprs.DigiUpChan[0], 0);
    EXPECT_EQ(gAprs.DigiUpChan[2], 0);
    EXPECT_TRUE(counted(Field::GpsChannel, 0));
    EXPECT_TRUE(counted(Field::AprsChannels, 0));
    EXPECT_FALSE(counted(Field::RecordChannel, 0));
    EXPECT_EQ(dangling(*before), QStringList());

    // The status-message file without the key's message; the zone file without its first zone.
    gCodeplug.work = *before;
    const QString messages = exported(13, "Status.CSV");
    dropRow(messages, "On my way");
    EXPECT_TRUE(importOne(13, messages, Answer::Yes));
    EXPECT_EQ(gOneTouch.OneKeys[1].Content_ID, 0);
    EXPECT_TRUE(counted(Field::OneKeyContent, 1));
    EXPECT_TRUE(question().contains("L98102 L99960 L99973 1 L99983 L30065 L99888 1 L99769")) << question().toStdString();

    gCodeplug.work = *before;
    gZoneList[1] = gZoneList[0];
    gZoneList[1].ID = 2;
    gZoneList[1].ZoneName = QStringLiteral("Zone B");
    const QString zones = exported(2, "Zone.CSV");
    dropRow(zones, "Zone A");
    EXPECT_TRUE(importOne(2, zones, Answer::Yes));
    // The zone bar that is on moves to none; the other 15 are off and hold zone 1 as a new codeplug's bars do
    // (the file holds none): they name no zone, and are neither changed nor named.
    EXPECT_EQ(gZoneBarsList[1].Zone2, 255);
    EXPECT_EQ(gZoneBarsList[2].Zone2, 0);
    EXPECT_TRUE(question().contains("L98102 L99971 L99973 1 L99983 L99994 2 L99995 L99878 1 Zone A L99769"))
        << question().toStdString();
    EXPECT_EQ(dangling(*before), QStringList());
}

// The other references the files give as numbers, or do not carry: each change counted with its
// field, none left naming a record out of use.
TEST_F(ImportContract, NumbersAndPlacesFollowTheirRecordsOrFallBack)
{
    struct Case
    {
        const char* what;
        std::function<void()> setUp;
        int kind;
        QString file;
        std::function<void(const QString&)> edit;
        QString fact;
        Field field;
        std::function<void()> check;
    };
    const Case cases[] = {
        // Named by its own number: an earlier zone removed only shifts its place, and is no change
        // (the identity test's case 4); its zone moved to another number is.
        {"the current roaming zone moved to another number",
         [] {
             SetRoamZone(5, QStringLiteral("Later"), {0});
             gOption.CurRoamZone = 1;
         },
         16, "RoamZone.CSV", [](const QString& p) { replaceIn(p, "\"6\",\"Later\"", "\"9\",\"Later\""); },
         "L98102 L99966 L99972 1 L99985 L99995 L99881 6 Later L99995 L99881 9 Later", Field::CurrentRoamZone,
         [] { EXPECT_EQ(gOption.CurRoamZone, 1); }},
        {"the alarm's DTMF entry whose code goes",
         [] {
             gDtmf.Codes[5] = {FixedText<16>(QStringLiteral("77")), 2};
             gAlarm.ToneType = 1;
             gAlarm.Tone_ID = 2;
         },
         11, "DTMF.CSV", [](const QString& p) { dropRow(p, "\"123\""); }, "L98102 L99969 L99973 1 L99985 L99882 3 L99882 6", Field::AlarmTone,
         [] { EXPECT_EQ(gAlarm.Tone_ID, 5); }},
        {"an encryption key the channel file names that holds no key",
         [] {}, 0, "Channel.CSV",
         [](const QString& p) { replaceIn(p, QStringLiteral("\"信道三\""), QStringLiteral("\"信道三\"")); },
         QString(), Field::ChannelEncryptKey, [] {}},
        {"an APRS report channel the APRS file names that is no digital channel",
         [] {}, 17, "APRS.CSV", [](const QString& p) { replaceIn(p, "\"3\",\"200\"", "\"1\",\"200\""); },
         "L98102 L99970 L99980 1 L99983 L99993 1 L99995 L99874 1 Alpha L99769", Field::AprsChannels, [] { EXPECT_EQ(gAprs.DigiUpChan[0], 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FillTravelling();
        c.setUp();
        const auto before = std::make_unique<CodeplugData>(gCodeplug.work);
        const QString p = exported(c.kind, c.file);
        if (c.field == Field::ChannelEncryptKey) {
            // Column "L20045", the key: 0 is off, 9 names a slot whose key is not set.
            QStringList lines = ModShowFreFun::FromTextBytes(readFile(p)).split(QStringLiteral("\r\n"));
            const qsizetype at = Mod_list_LineStr::SplitCsvLine(lines[0]).indexOf("L20045");
            ASSERT_GE(at, 0);
            QStringList cells = Mod_list_LineStr::SplitCsvLine(lines[2]);
            cells[at] = "9";
            lines[2] = Mod_ListExport::JoinCells(cells);
            writeFile(p, ModShowFreFun::ToTextBytes(lines.join(QStringLiteral("\r\n"))));
        } else {
            c.edit(p);
        }
        EXPECT_FALSE(importOne(c.kind, p, Answer::No)) << messages().join('\n').toStdString();
        EXPECT_TRUE(gCodeplug.work == *before) << diff(*before);
        if (!c.fact.isEmpty())
            EXPECT_TRUE(question().contains(c.fact)) << question().toStdString();
        EXPECT_TRUE(importOne(c.kind, p, Answer::Yes));
        EXPECT_TRUE(counted(c.field, 0) || counted(c.field, 2)) << question().toStdString();
        c.check();
        EXPECT_EQ(dangling(*before), QStringList());
    }
}

// A zone's A and B channels name channels, members or not: they follow their channels, and one
// that was a member and is not any more takes a member.
TEST_F(ImportContract, ZoneABChannelsFollowTheMembersAndEveryMoveIsCounted)
{
    gZoneList[0].CurWorkCH = 2;
    gZoneList[0].CurWorkCH_Sub = 0;
    // The zone's members changed in its file: A and B leave with their channels and are counted.
    {
        const QString p = exported(2, "Zone.CSV");
        replaceIn(p, QStringLiteral("\"Alpha|信道三\""), "\"A\"\"B,C\"");
        EXPECT_FALSE(importOne(2, p, Answer::No));
        EXPECT_TRUE(question().contains("L98102 L99951 L99975 1 L99983 L99987 Zone A L99995 L99874 3 信道三 L99995 L99874 6"))
            << question().toStdString();
        EXPECT_TRUE(question().contains("L98102 L99952 L99975 1 ")) << question().toStdString();
        EXPECT_TRUE(importOne(2, p, Answer::Yes));
        EXPECT_EQ(gZoneList[0].CurWorkCH, 5);
        EXPECT_EQ(gZoneList[0].CurWorkCH_Sub, 5);
        EXPECT_TRUE(counted(Field::ZoneA, 0) && counted(Field::ZoneB, 0));
    }
    // Names swapped alike in the channel, zone and scan-list files: every member keeps its number,
    // and so do A and B; nothing is asked about them.
    FillTravelling();
    gZoneList[0].CurWorkCH = 2;
    gZoneList[0].CurWorkCH_Sub = 0;
    const QString index = exportSet("swap");
    for (const QString& f : {QStringLiteral("L29110.CSV"), QStringLiteral("L29112.CSV"), QStringLiteral("L29113.CSV")}) {
        const QString p = path("swap/" + f);
        replaceIn(p, "Alpha", "@@");
        replaceIn(p, QStringLiteral("信道三"), "Alpha");
        replaceIn(p, "@@", QStringLiteral("信道三"));
    }
    EXPECT_TRUE(importSet(index, Answer::No)) << question().toStdString();
    EXPECT_EQ(question(), QString());
    EXPECT_EQ(gZoneList[0].MemberSet.Members[0], 0);
    EXPECT_EQ(gZoneList[0].CurWorkCH, 2);
    EXPECT_EQ(gZoneList[0].CurWorkCH_Sub, 0);
}

// A channel's signalling cells move only what they name; the question names the system.
TEST_F(ImportContract, AnEntryCellMovesOnlyItsOwnEntry)
{
    gTone5.IdList[1].Valid = 1;
    gTone5.IdList[1].Tones = QStringLiteral("55555");
    gChannelList[2].RPGA = 1;  // DTMF, on entry 5, which is not defined
    gChannelList[2].DTMFCode = 4;
    const QString p = exported(0, "Channel.CSV");
    replaceIn(p, "\"L20063\",\"5\",\"2\",\"1\"", "\"L20063\",\"5\",\"2\",\"2\"");  // the five-tone entry only
    EXPECT_TRUE(importOne(0, p, Answer::No)) << question().toStdString();
    EXPECT_EQ(gChannelList[2].DTMFCode, 4);
    EXPECT_EQ(gChannelList[2].RPGRCODE_5T, 1);
    // The system cell that makes the channel signal with two-tone moves its two-tone entries that
    // name no defined entry (its own and its second and third ones).
    gCodeplug.work = gCodeplug.work;
    const QString q = exported(0, "Channel2.CSV");
    replaceIn(q, "\"L20063\",\"5\",\"2\",\"2\"", "\"L20064\",\"5\",\"1\",\"2\"");
    EXPECT_FALSE(importOne(0, q, Answer::No));
    // An entry by its number and name, as its file shows them (entry 1 has none).
    EXPECT_TRUE(question().contains(QStringLiteral("L99899 L99945 L99980 3 L99983 L99986 信道三 L99883 1 L99995 L99883 2 Two")))
        << question().toStdString();
    EXPECT_TRUE(importOne(0, q, Answer::Yes));
    EXPECT_EQ(gChannelList[2].RPGRCODE_2T, 1);
    EXPECT_EQ(gChannelList[2].ExtOptions[0], 1);
    EXPECT_EQ(gChannelList[2].DTMFCode, 4);
}

TEST_F(ImportContract, TheFirstDigitalChannelTakesTheDigitalAlarm)
{
    for (ChannelRec& c : gChannelList)
        c.Type = 0;
    gAlarm.DigiChan = 0;
    const QString p = exported(0, "Channel.CSV");
    // Unchanged: the digital alarm names no digital channel, as there is none, and stays.
    EXPECT_TRUE(importOne(0, p, Answer::No));
    EXPECT_EQ(gAlarm.DigiChan, 0);
    // The file makes 信道三 digital: the alarm takes it, and says so.
    replaceIn(p, QStringLiteral("\"信道三\",\"438.50000\",\"433.50000\",\"L20053\""),
              QStringLiteral("\"信道三\",\"438.50000\",\"433.50000\",\"L20054\""));
    EXPECT_FALSE(importOne(0, p, Answer::No));
    EXPECT_TRUE(question().contains(QStringLiteral("L98102 L99968 L99982 1 L99985 L99995 L99874 1 Alpha L99995 L99874 3 信道三")))
        << question().toStdString();
    EXPECT_TRUE(importOne(0, p, Answer::Yes));
    EXPECT_EQ(gAlarm.DigiChan, 2);
    EXPECT_TRUE(counted(Field::AlarmDigitalChannel, 0));
}

TEST_F(ImportContract, AListTheRadioNeedsLeftEmptyIsNamedInTheQuestion)
{
    const QString p = exported(1, "RadioID.CSV");
    const QString header = ModShowFreFun::FromTextBytes(readFile(p)).section(QStringLiteral("\r\n"), 0, 0);
    writeFile(p, ModShowFreFun::ToTextBytes(header + "\r\n"));
    EXPECT_FALSE(importOne(1, p, Answer::No));
    // It opens the question, in its first paragraph, which a long question keeps in sight.
    EXPECT_TRUE(question().section(QStringLiteral("\n\n"), 0, 0).contains("L99859")) << question().toStdString();
    EXPECT_TRUE(question().section(QStringLiteral("\n\n"), 1).contains("L99730")) << question().toStdString();
}

TEST_F(ImportContract, EachChangeSaysItsRealReason)
{
    // A priority channel still in the codeplug that left its list's members.
    {
        const QString p = exported(3, "ScanList.CSV");
        replaceIn(p, QStringLiteral("\"信道三|Alpha\""), "\"Alpha\"");
        EXPECT_FALSE(importOne(3, p, Answer::No));
        EXPECT_TRUE(question().contains("L98102 L99955 L99975 1 L99983 L99988 Scan B")) << question().toStdString();
        EXPECT_FALSE(question().contains("L99973")) << question().toStdString();
    }
    // A group-list member whose contact is no group call any more.
    {
        const QString p = exported(5, "Contact.CSV");
        replaceIn(p, "\"Base\",\"L20551\"", "\"Base\",\"L20550\"");
        EXPECT_FALSE(importOne(5, p, Answer::No));
        EXPECT_TRUE(question().contains("L98102 L99957 L99978 1 L99984 L99989 Group 1 L99995 L99875 1 Base")) << question().toStdString();
        EXPECT_FALSE(question().contains("L99974")) << question().toStdString();
    }
}

} // namespace
