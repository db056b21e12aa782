// What an import changes beyond the cells of its files: a record renamed in its file keeps every
// place other lists give it; a reference that would find nothing, a column left out or a file
// without records is asked about first (No, the default, changes nothing) and named again at the
// end; names holding "|" are refused.
#include "ImportFixture.h"
#include "CodeplugDiff.h"

#include "codeplug/Mod_Default.h"
#include "codeplug/Mod_Show_CBL.h"
#include "listio/Frm_ListFiles_Logic.h"
#include "listio/Mod_list_LineStr.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using platform::Answer;

class ImportChanges : public ImportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        fresh();
    }
    // The travelling fixture, a channel in a scan list, the alarm and work zone set.
    void fresh()
    {
        ModInitData::InitAllTables();
        Mod_List_Fun::ResetImport();
        gFeatureFlags.fill(0);
        FillTravelling();
        gChannelList[0].ScanListIds = {1, 255, 255, 255, 255, 255, 255, 255};
        gAlarm.AnaChan = 0;
        gOption.Work_Zone1 = 0;
        prompter.shown.clear();
        prompter.answers.clear();
    }
    // The file without the column of this title (as a spreadsheet deletes it).
    static void dropColumn(const QString& p, const QString& title)
    {
        const QStringList lines = ModShowFreFun::FromTextBytes(readFile(p)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        const qsizetype at = Mod_list_LineStr::SplitCsvLine(lines[0]).indexOf(title);
        ASSERT_GE(at, 0) << title.toStdString();
        QString out;
        for (const QString& line : lines) {
            QStringList cells = Mod_list_LineStr::SplitCsvLine(line);
            cells.removeAt(at);
            out += Mod_ListExport::JoinCells(cells) + QStringLiteral("\r\n");
        }
        writeFile(p, ModShowFreFun::ToTextBytes(out));
    }
    static bool importOne(int kind, const QString& p)
    {
        std::array<QString, 20> paths;
        paths[static_cast<size_t>(kind)] = p;
        return Frm_Import_Logic::ImportPaths(paths);
    }
    // The question asked before the import stays, "" when none was.
    QString question() const
    {
        for (const auto& s : prompter.shown)
            if (s.buttons == platform::Buttons::YesNoDefaultNo)
                return s.text;
        return {};
    }
    // Imports twice: No to the question leaves the codeplug as it was; Yes imports and the end
    // message names the same changes.
    // done: facts the end message names in their place (said of what was done).
    void expectAskedThenImported(int kind, const QString& p, const QStringList& facts, const QStringList& done = {})
    {
        const auto before = std::make_unique<CodeplugData>(gCodeplug.work);
        prompter.shown.clear();
        EXPECT_FALSE(importOne(kind, p));
        const QString asked = question();
        EXPECT_TRUE(asked.startsWith("L99700")) << asked.toStdString();
        for (const QString& f : facts)
            EXPECT_TRUE(asked.contains(f)) << f.toStdString() << "\n" << asked.toStdString();
        EXPECT_TRUE(gCodeplug.work == *before);
        EXPECT_FALSE(messages().contains("Import Complete!"));

        prompter.shown.clear();
        prompter.answers = {Answer::Yes};
        EXPECT_TRUE(importOne(kind, p));
        const QString end = messages().last();
        EXPECT_TRUE(end.startsWith("L99703")) << end.toStdString();
        // Said of what was done: in the past tense.
        QStringList past = done;
        if (past.isEmpty())
            for (QString f : facts)
                past << f.replace("L99983 ", "L98103 ").replace("L99985 ", "L98104 ").replace("L99996 ", "L98104 ")
                            .replace("L99979 ", "L98105 ").replace("L99982 ", "L98106 ");
        for (const QString& f : past)
            EXPECT_TRUE(end.contains(f)) << f.toStdString() << "\n" << end.toStdString();
    }
};

TEST_F(ImportChanges, ARecordRenamedInItsFileKeepsItsPlaces)
{
    struct Case
    {
        int kind;
        QString file;
        QList<std::pair<QString, QString>> renames;
        std::function<void()> check;
    };
    const Case cases[] = {
        {0, "Channel.CSV", {{"\"Alpha\"", "\"Alpha 2\""}}, [] {
             EXPECT_EQ(gZoneList[0].MemberSet.CH_Count, 2);
             EXPECT_EQ(gZoneList[0].MemberSet.Members[0], 0);
             EXPECT_EQ(gScanListTable[1].MemberSet.cH_Count, 2);
             EXPECT_EQ(gScanListTable[1].MemberSet.MemberChannels[1], 0);
             EXPECT_EQ(gAlarm.AnaChan, 0);
             EXPECT_EQ(gChannelList[0].ScanListIds[0], 1);  // never in the file, kept by number
         }},
        {5, "Contact.CSV", {{"\"Base\"", "\"Base Two\""}, {QStringLiteral("\"张三\""), QStringLiteral("\"张四\"")}}, [] {
             EXPECT_EQ(gChannelList[2].Call_ID, 1);
             EXPECT_EQ(gGCallList[0].G_Count, 2);
             EXPECT_EQ(gGCallList[0].Members[0], 0);
             EXPECT_EQ(gOneTouch.OneKeys[1].CallList, 5);
         }},
        {1, "RadioID.CSV", {{"\"Own\"", "\"Mine\""}}, [] { EXPECT_EQ(gChannelList[2].Own_ID, 0); }},
        {8, "GroupList.CSV", {{"\"Group 1\"", "\"G1\""}}, [] { EXPECT_EQ(gChannelList[2].GroupID, 1); }},
        {3, "ScanList.CSV", {{"\"Scan B\"", "\"Scan X\""}}, [] { EXPECT_EQ(gChannelList[0].ScanListIds[0], 1); }},
        {2, "Zone.CSV", {{"\"Zone A\"", "\"Zone Z\""}}, [] {
             EXPECT_EQ(gOption.Work_Zone1, 0);
             EXPECT_EQ(gZoneList[0].CurWorkCH, 0);
             EXPECT_EQ(gScanListTable[1].MemberSet.cH_Count, 2);
         }},
        {15, "RoamChannel.CSV", {{"\"Roam 1\"", "\"Roam One\""}}, [] {
             EXPECT_EQ(gRoamZoneList[0].RomaCH_Count, 2);
             EXPECT_EQ(gRoamZoneList[0].Members[0], 0);
             EXPECT_EQ(gRoamZoneList[0].Members[1], 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        fresh();
        const QString p = exported(c.kind, c.file);
        for (const auto& [from, to] : c.renames)
            replaceIn(p, from, to);
        ASSERT_TRUE(importOne(c.kind, p));
        EXPECT_EQ(messages().last(), "Import Complete!") << messages().join('\n').toStdString();
        EXPECT_TRUE(gImportChanges.isEmpty()) << gImportChanges.join('\n').toStdString();
        c.check();
    }
}

TEST_F(ImportChanges, NamesThatFindNothingInAFileAreAskedAbout)
{
    struct Case
    {
        int kind;
        QStringList lines;
        QStringList facts;
    };
    const Case cases[] = {
        // A typo in one member's name; the zone keeps the other.
        {2, {"\"L10200\",\"L20211\",\"L20202\"", "\"1\",\"Zone A\",\"Alpha|CH0O2\""}, {"L98102 L99950 L99981 1 L99998 L99987 Zone A \"CH0O2\""}},
        // The only member mistyped: the zone goes, and with it nothing else.
        {2, {"\"L10200\",\"L20211\",\"L20202\"", "\"1\",\"Zone A\",\"CH0O2\""}, {"L98102 L99950 L99981 1 L99998 L99987 Zone A \"CH0O2\"", "L98107 1 Zone A"}},
        // A zone whose members cell the file empties goes out of use.
        {2, {"\"L10200\",\"L20211\",\"L20202\"", "\"1\",\"Zone A\",\"\""}, {"L98107 1 Zone A"}},
        // Group lists from another codeplug.
        {8, {"\"L11500\",\"L11501\",\"L11503\"", "\"1\",\"Group 1\",\"Nobody|Base\"", "\"2\",\"Other\",\"Ghost|Phantom\""},
         {"L99899 L99957 L99981 3 L99998 L99989 Group 1 \"Nobody\"", "L98109 1 Other"}},
        // A scan list naming a channel the codeplug does not hold, as member and as priority.
        {3, {"\"L10300\",\"L20301\",\"L20303\",\"L2404\"", "\"2\",\"Scan B\",\"Alpha|Bravo\",\"Bravo\""},
         {"L98102 L99953 L99981 1 L99998 L99988 Scan B \"Bravo\"",
          "L98102 L99955 L99980 1 L99983 L99988 Scan B \"Bravo\" L99995 L99874 1 Alpha"}},
        // A one-touch key calling a contact that is not there.
        {14, {"\"L30330\",\"L30333\",\"L30334\"", "\"2\",\"L30357\",\"Nobody\""}, {"L98102 L99959 L99980 1 L99983 L30065 \"Nobody\""}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.last().toStdString());
        fresh();
        const QString name = QStringLiteral("%1.CSV").arg(c.kind == 2 ? QStringLiteral("z") : QString::number(n++));
        expectAskedThenImported(c.kind, csv(name, c.lines), c.facts);
    }
}

TEST_F(ImportChanges, ADownloadOverTheContactsChannelsCallIsAskedAbout)
{
    const QString p = path("dl.cgi");
    writeFile(p, "Radio ID,Callsign,Name,City,State,Country,Remarks<br/>\r\n"
                 "1000,C0,Op 0,City,State,Country,Remark<br/>\r\n"
                 "1001,C1,Op 1,City,State,Country,Remark<br/>\r\n");
    // Channels 0, 2 and 5 call Base, 张三 and Base; the group list and a one-touch key lose theirs.
    expectAskedThenImported(5, p,
                            {"L99899 L99940 L99973 3 L99983 L99986 Alpha L99995 L99875 1 Base L99995 L99875 1 Op 0",
                             "L99899 L99957 L99974 2 L99984 L99989 Group 1 L99995 L99875 1 Base", "L98109 1 Group 1",
                             "L98102 L99959 L99973 1 L99983 L30065 L99995 L99875 5 \"q\""});
    EXPECT_EQ(gChannelList[2].Call_ID, 0);
}

TEST_F(ImportChanges, NamesLongerThanTheirFieldFindTheirRecordsEverywhere)
{
    // A set written by hand into the default codeplug: the channel's and the contact's names go
    // past their fields, and every list naming them names them in full.
    ModInitData::InitAllTables();
    const QString channel = QStringLiteral("Channel with a long name"), contact = QStringLiteral("A contact with a long name");
    std::array<QString, 20> paths;
    paths[0] = csv("ch.CSV", {"\"L10000\",\"L20001\",\"L20010\"", "\"1\",\"" + channel + "\",\"446.5\""});
    paths[2] = csv("z.CSV", {"\"L10200\",\"L20211\",\"L20202\"", "\"1\",\"Z\",\"" + channel + "\""});
    paths[3] = csv("s.CSV", {"\"L10300\",\"L20301\",\"L20303\",\"L2404\",\"L2405\"",
                             "\"1\",\"S\",\"" + channel + "\",\"" + channel + "\",\"L2430\""});
    paths[5] = csv("c.CSV", {"\"L10500\",\"L10501\",\"L10503\",\"L10505\"", "\"1\",\"100\",\"" + contact + "\",\"L20551\""});
    paths[14] = csv("k.CSV", {"\"L30330\",\"L30333\",\"L30334\"", "\"1\",\"L30357\",\"" + contact + "\""});
    prompter.answers = {Answer::Yes};
    ASSERT_TRUE(Frm_Import_Logic::ImportPaths(paths));
    // Other changes there are (the default codeplug's alarm channel, columns the files leave out),
    // but no member, priority channel, contact or target is lost.
    for (const QString& line : gImportChanges)
        for (const char* lost : {"L99710", "L99713", "L99715", "L99720", "L99727"})
            EXPECT_FALSE(line.startsWith(lost)) << line.toStdString();
    EXPECT_EQ(gScanListTable[0].MemberSet.cH_Count, 1);
    EXPECT_EQ(gScanListTable[0].Settings.Scn_PriorityCH1, 2);
    EXPECT_EQ(gScanListTable[0].Settings.Scn_PriorityCH2, 0);
    EXPECT_EQ(gOneTouch.OneKeys[0].CallList, 1);
}

TEST_F(ImportChanges, ANameHoldingTheMemberSeparatorIsRefusedWithItsLineAndColumn)
{
    for (const auto& [kind, lines] :
         {std::pair{0, QStringList{"\"L10000\",\"L20001\",\"L20010\"", "\"1\",\"Alpha\",\"446.5\"", "\"2\",\"A|B\",\"446.5\""}},
          std::pair{5, QStringList{"\"L10500\",\"L10501\",\"L10503\"", "\"1\",\"100\",\"A|B\""}},
          std::pair{15, QStringList{"\"L10700\",\"L10701\",\"L10702\",\"L10703\",\"L10704\",\"L10705\"",
                                    "\"1\",\"410.5\",\"415.5\",\"3\",\"L11910\",\"A|B\""}}}) {
        Mod_List_Fun::ResetImport();
        EXPECT_TRUE(Mod_List::ImportFromFile(kind, csv("bar.CSV", lines)));
        ASSERT_EQ(gImportFailures.size(), 1u);
        const QString why = gImportFailures[0].reason;
        EXPECT_TRUE(why.contains("L29165 " + QString::number(lines.size())) && why.contains("L99731")) << why.toStdString();
        EXPECT_FALSE(staged(kind));
    }
}

// A codeplug that holds such a name already: its set imports back as it was, the name kept where
// its cell says what the export wrote; a row that types such a name is refused.
TEST_F(ImportChanges, ASetWhoseChannelNameHoldsTheSeparatorComesBackAsItWas)
{
    gChannelList[5].Name = QStringLiteral("A|B");
    ZoneRec& z = gZoneList[0];
    z.MemberSet.CH_Count = 3;
    z.MemberSet.Members[2] = 5;
    QDir().mkpath(path("set"));
    Mod_List_Fun::FillDefaultListSet();
    ASSERT_TRUE(Mod_List_Fun::ExportToFileList(path("set/set.LST")));
    const auto before = std::make_unique<CodeplugData>(gCodeplug.work);
    prompter.shown.clear();
    prompter.answers = {Answer::Yes};
    EXPECT_TRUE(Frm_Import_Logic::ImportList(path("set/set.LST")));
    // Every file but the zone bars', which the import does not read (named as information), imported.
    EXPECT_EQ(messages().last(), "Import Complete!\nL99923 %1 %2 %3 %4\nL29128 (18): " + path("set") + "/L29128.CSV")
        << messages().join('\n').toStdString();
    EXPECT_TRUE(gCodeplug.work == *before) << DiffCodeplug(gCodeplug.work, *before);
}

TEST_F(ImportChanges, ColumnsLeftOutKeepWhatTheRecordHeld)
{
    gChannelList[2].CC = 5;
    gChannelList[2].emgonoff = 1;  // no column carries it
    const ChannelTable channels = gChannelList;
    const QString noCc = exported(0, "Channel.CSV");
    dropColumn(noCc, "L20034");
    ASSERT_TRUE(importOne(0, noCc));
    EXPECT_EQ(messages().last(), "Import Complete!") << messages().join('\n').toStdString();
    EXPECT_TRUE(gChannelList == channels);

    // Texts the export leaves out while their features are off stay as the contacts hold them.
    fresh();
    ASSERT_TRUE(importOne(5, exported(5, "Contact.CSV")));
    EXPECT_EQ(messages().last(), "Import Complete!");
    EXPECT_EQ(ModShowFreFun::RTrimNul(gContactList[0].City), "City0");
    EXPECT_EQ(ModShowFreFun::RTrimNul(gContactList[1].CallSign), "CS1");
    // A download's contacts are other people: they take no texts of the contacts they replace.
    writeFile(path("dl.cgi"), "Radio ID,Name<br/>\r\n1000,Op 0<br/>\r\n");
    prompter.answers = {Answer::Yes};
    ASSERT_TRUE(importOne(5, path("dl.cgi")));
    EXPECT_EQ(ModShowFreFun::RTrimNul(gContactList[0].City), "");
    fresh();
    // With the feature on, the export writes the column: one left out keeps the city too.
    gFeatureFlags[FeatureFlag::ContactCity] = 1;
    const QString noCity = exported(5, "Contact.CSV");
    dropColumn(noCity, "City");
    ASSERT_TRUE(importOne(5, noCity));
    EXPECT_EQ(messages().last(), "Import Complete!");
    EXPECT_EQ(ModShowFreFun::RTrimNul(gContactList[0].City), "City0");
}

// A row that keeps its number and its record's other cells under another name is that record
// renamed: names swapped, or passed on to another record, leave every reference where it was.
TEST_F(ImportChanges, NamesSwappedOrPassedOnAreRenames)
{
    struct Case
    {
        int kind;
        QString file;
        QList<std::pair<QString, QString>> replaces;
    };
    const Case cases[] = {
        {0, "Channel.CSV", {{"\"Alpha\"", "\"@@\""}, {QStringLiteral("\"信道三\""), "\"Alpha\""}, {"\"@@\"", QStringLiteral("\"信道三\"")}}},
        {1, "RadioID.CSV", {{"\"Own\"", "\"@@\""}, {"\"Second\"", "\"Own\""}, {"\"@@\"", "\"Second\""}}},
        {0, "Channel.CSV", {{"\"Alpha\"", "\"New\""}, {QStringLiteral("\"信道三\""), "\"Alpha\""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        fresh();
        if (c.kind == 1) {
            gRadioIdList[1] = gRadioIdList[0];
            gRadioIdList[1].ID = 2;
            gRadioIdList[1].Code = 4242;
            gRadioIdList[1].Name = QStringLiteral("Second");
            gChannelList[5].Own_ID = 1;
        }
        const auto before = std::make_unique<CodeplugData>(gCodeplug.work);
        const QString p = exported(c.kind, c.file);
        for (const auto& [from, to] : c.replaces)
            replaceIn(p, from, to);
        ASSERT_TRUE(importOne(c.kind, p));
        EXPECT_EQ(messages().last(), "Import Complete!") << messages().join('\n').toStdString();
        EXPECT_TRUE(gZoneList == before->ZoneList);
        EXPECT_TRUE(gScanListTable == before->ScanListTable);
        EXPECT_EQ(gChannelList[5].Own_ID, before->ChannelList[5].Own_ID);
        EXPECT_EQ(gAlarm.AnaChan, before->GeneralSettings.Alarm.AnaChan);
    }
    // Rows sorted in a spreadsheet keep number and name together: nothing to ask.
    fresh();
    const ChannelTable channels = gChannelList;
    const QString p = exported(0, "Channel.CSV");
    QStringList lines = ModShowFreFun::FromTextBytes(readFile(p)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    std::reverse(lines.begin() + 1, lines.end());
    writeFile(p, ModShowFreFun::ToTextBytes(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    ASSERT_TRUE(importOne(0, p));
    EXPECT_EQ(messages().last(), "Import Complete!") << messages().join('\n').toStdString();
    EXPECT_TRUE(gChannelList == channels);
}

// A row that carries a record's name and other cells under another number is that record moved
// there: every reference follows it, and each is named in the question.
TEST_F(ImportChanges, RecordsRenumberedInTheirFileAreFollowedAndAskedAbout)
{
    const QString p = exported(0, "Channel.CSV");
    replaceIn(p, "\"1\",\"Alpha\"", "\"3\",\"Alpha\"");
    replaceIn(p, QStringLiteral("\"3\",\"信道三\""), QStringLiteral("\"1\",\"信道三\""));
    const ChannelRec alpha = gChannelList[0], three = gChannelList[2];
    expectAskedThenImported(0, p, {"L99899 L99950 L99972 2 ", "L99899 L99953 L99972 2 ", "L98102 L99967 L99972 1 "});
    // The records moved whole, what the file has no column for with them.
    ChannelRec moved = gChannelList[2];
    moved.ID = alpha.ID;
    EXPECT_TRUE(moved == alpha);
    EXPECT_EQ(ModShowFreFun::RTrimNul(gChannelList[0].Name), QStringLiteral("信道三"));
    EXPECT_EQ(gChannelList[0].ScanListIds, three.ScanListIds);
    EXPECT_EQ(gZoneList[0].MemberSet.Members[0], 2);
    EXPECT_EQ(gZoneList[0].MemberSet.Members[1], 0);
    EXPECT_EQ(gAlarm.AnaChan, 2);
}

// A zone file that empties a scan list's zones leaves no channel naming that scan list.
TEST_F(ImportChanges, ScanListsAZoneFileEmptiesLeaveNoChannelNamingThem)
{
    const QString p = exported(2, "Zone.CSV");
    QStringList lines = ModShowFreFun::FromTextBytes(readFile(p)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    writeFile(p, ModShowFreFun::ToTextBytes(lines[0] + QStringLiteral("\r\n\"1\",\"Zone A\",\"A\"\"B,C\",\r\n")));
    expectAskedThenImported(2, p,
                            {"L99899 L99953 L99976 2 L99984 L99988 Scan B L99995 L99874 3 信道三", "L98108 1 Scan B",
                             "L98102 L99943 L99974 1 L99984 L99986 Alpha L99995 L99879 2 Scan B"});
    EXPECT_EQ(gScanListTable[1].Valid, 0);
    for (const ChannelRec& c : gChannelList) {
        if (c.Valid <= 0)
            continue;
        for (const uint8_t l : c.ScanListIds) {
            EXPECT_TRUE(l == 255 || gScanListTable[l].Valid > 0);
        }
    }
    EXPECT_GT(gZoneList[static_cast<size_t>(gOption.Work_Zone1)].Valid, 0);
}

TEST_F(ImportChanges, AFileWithoutRecordsEmptiesItsListOnlyAfterTheQuestion)
{
    expectAskedThenImported(0, csv("Channel.CSV", {"\"L10000\",\"L20001\",\"L20010\""}), {"L99730 Channel.CSV 3"},
                            {"L99893 Channel.CSV 3"});
    EXPECT_FALSE(messages().last().contains("L99730"));
    for (const ChannelRec& c : gChannelList)
        EXPECT_LE(c.Valid, 0);
}

TEST_F(ImportChanges, MessagesNameTheRepeatedIdAndAMissingFile)
{
    // A download names the records by their numbers in the file, whether or not they share a
    // line, a record left out counted too.
    const struct
    {
        const char* records;
        const char* named;
    } downloads[] = {
        {"1000,C0,Op 0<br/>\r\n1000,C1,Op 1<br/>\r\n", "L99734 1000 1 2"},
        {"5,A,Anna<br/>6,B,Bob<br/>7,C,Cleo<br/>6,D,Dora<br/>", "L99734 6 2 4"},
        {"5,A,Anna<br/>x,B,Bob<br/>7,C,Cleo<br/>7,D,Dora<br/>", "L99734 7 3 4"},
    };
    for (const auto& d : downloads) {
        Mod_List_Fun::ResetImport();
        prompter.shown.clear();
        writeFile(path("dup.cgi"), QByteArray("Radio ID,Callsign,Name<br/>\r\n") + d.records);
        EXPECT_FALSE(importOne(5, path("dup.cgi")));
        EXPECT_TRUE(messages().first().contains(d.named)) << messages().first().toStdString();
    }

    writeFile(path("set.LST"), "1\r\n0,\"Missing.CSV\"\r\n");
    prompter.answers = {Answer::Yes};
    EXPECT_TRUE(Frm_Import_Logic::ImportList(path("set.LST")));
    ASSERT_EQ(gImportFailures.size(), 1u);
    EXPECT_TRUE(gImportFailures[0].reason.contains("L99733 Missing.CSV")) << gImportFailures[0].reason.toStdString();
}

} // namespace

// A channel name typed longer than the radio keeps is stored as the radio keeps it, and said so;
// a zone file naming the channel by the name typed finds it.
TEST_F(ImportChanges, ANameCutToWhatTheRadioKeepsIsFoundByTheNameTyped)
{
    fresh();
    const auto rowsOf = [](const QString& p) {
        return ModShowFreFun::FromTextBytes(readFile(p)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    };
    const QString ch = exported(0, "Channel.CSV"), zone = exported(2, "Zone.CSV");
    ASSERT_LE(gChannelList[9].Valid, 0);
    QStringList channels = rowsOf(ch);
    QStringList added = Mod_list_LineStr::SplitCsvLine(channels[1]);
    added[0] = QStringLiteral("10");
    added[1] = QStringLiteral("Yard Northwest");
    channels << Mod_ListExport::JoinCells(added);
    writeFile(ch, ModShowFreFun::ToTextBytes(channels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    QStringList zones = rowsOf(zone);
    for (QString& line : zones) {
        QStringList cells = Mod_list_LineStr::SplitCsvLine(line);
        if (cells.value(1) == QStringLiteral("Zone A")) {
            cells[2] += QStringLiteral("|Yard Northwest");
            line = Mod_ListExport::JoinCells(cells);
        }
    }
    writeFile(zone, ModShowFreFun::ToTextBytes(zones.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    std::array<QString, 20> paths;
    paths[0] = ch;
    paths[2] = zone;
    ASSERT_TRUE(Frm_Import_Logic::ImportPaths(paths)) << messages().join('\n').toStdString();
    const QString end = messages().last();
    EXPECT_TRUE(end.startsWith("Import Complete!\n")) << end.toStdString();
    EXPECT_TRUE(end.contains("L98411 L98403 L99925 " + QString::number(channels.size())) && end.contains("Yard Northwest Yard Nor "))
        << end.toStdString();
    EXPECT_EQ(ModShowFreFun::RTrimNul(gChannelList[9].Name), QStringLiteral("Yard Nor"));
    const ZoneMembersRec& m = gZoneList[0].MemberSet;
    EXPECT_EQ(m.Members[static_cast<size_t>(m.CH_Count - 1)], 9);
}
