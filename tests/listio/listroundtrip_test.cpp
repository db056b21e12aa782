// A set exported, imported into the same codeplug and exported again gives the same files; a set
// with a malformed channel file commits the other files and names the channel file's line.
#include "ImportFixture.h"

#include "../support/CodeplugSessionCli.h"
#include "../support/FullCodeplug.h"
#include "codeplug/ModInitData.h"
#include "codeplug/ModPreFile.h"
#include "listio/Frm_ListFiles_Logic.h"
#include "listio/Mod_ListExport.h"

#include <QDir>
#include <QRegularExpression>
#include <memory>

namespace {

class ListRoundTrip : public ImportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        FillTravelling();
    }
    // except: a file whose contents may differ.
    void expectSameFolders(const QString& a, const QString& b, const QString& except = {})
    {
        const QStringList files = QDir(path(a)).entryList(QDir::Files, QDir::Name);
        EXPECT_EQ(files, QDir(path(b)).entryList(QDir::Files, QDir::Name));
        const QString keep = QStringLiteral(LISTIO_OUT_DIR) + "/roundtrip/";
        for (const QString& f : files) {
            if (f != except) {
                EXPECT_EQ(readFile(path(a) + "/" + f), readFile(path(b) + "/" + f)) << f.toStdString();
            }
            // Left under the build tree for a look.
            writeFile(keep + a + "/" + f, readFile(path(a) + "/" + f));
            writeFile(keep + b + "/" + f, readFile(path(b) + "/" + f));
        }
    }
    // The end message of a set the program exported, imported whole: complete, the zone bars'
    // file, which the import does not read, named as information.
    QString setSummary(const QString& folder) { return "Import Complete!\n" + notRead(folder); }
    // The lines naming the zone bars' file as information.
    QString notRead(const QString& folder) { return "L99923 %1 %2 %3 %4\nL29128 (18): " + path(folder) + "/L29128.CSV"; }
};

TEST_F(ListRoundTrip, ExportImportExportGivesTheSameFiles)
{
    for (int sameName : {0, 1}) {
        gSameName = static_cast<int16_t>(sameName);
        const QString a = QStringLiteral("a%1").arg(sameName), b = QStringLiteral("b%1").arg(sameName);
        const QString index = exportSet(a);
        prompter.answers = {platform::Answer::Yes};
        ASSERT_TRUE(Frm_Import_Logic::ImportList(index));
        EXPECT_EQ(messages().last(), setSummary(a)) << messages().last().toStdString();
        exportSet(b);
        expectSameFolders(a, b);
        prompter.shown.clear();
    }
}

TEST_F(ListRoundTrip, ASetImportedIntoANewCodeplugBringsEveryList)
{
    for (int sameName : {0, 1}) {
        gSameName = static_cast<int16_t>(sameName);
        ModInitData::InitAllTables();
        FillTravelling();
        AddRoaming();
        const QString a = QStringLiteral("new-a%1").arg(sameName), b = QStringLiteral("new-b%1").arg(sameName);
        const QString index = exportSet(a);
        // The new codeplug's alarm names its digital channel, which the set does not hold.
        ModInitData::InitAllTables();
        prompter.answers = {platform::Answer::Yes, platform::Answer::Yes};
        ASSERT_TRUE(Frm_Import_Logic::ImportList(index));
        EXPECT_EQ(gImportChanges, QStringList{"L98102 L99968 L99973 1 L99985 L99995 L99874 2 CH 002 L99995 L99874 3 信道三"});
        EXPECT_TRUE(messages().last().startsWith("L99703")) << messages().last().toStdString();
        EXPECT_EQ(gRoamZoneList[63].RomaCH_Count, 2);
        EXPECT_EQ(gRoamZoneList[63].Members[0], 249);
        EXPECT_TRUE(messages().last().endsWith("\n" + notRead(a))) << messages().last().toStdString();
        exportSet(b);
        // The new codeplug keeps its own zone bars.
        expectSameFolders(a, b, "L29128.CSV");
        EXPECT_NE(readFile(path(a) + "/L29128.CSV"), readFile(path(b) + "/L29128.CSV"));
        prompter.shown.clear();
    }
}

TEST_F(ListRoundTrip, EveryListFullWithNamesThatFillTheirFieldsComesBack)
{
    // Every record used and every name as long as its field allows (in GBK bytes): nothing the
    // program exported is refused, questioned or renamed when read back into a new codeplug.
    ModInitData::InitAllTables();
    fullcodeplug::FillChannels();
    fullcodeplug::FillContacts(false);
    const QString han = QStringLiteral("名称甲乙丙");
    for (int i = 0; i < kRadioIdSlots; ++i)
        gRadioIdList[i] = {static_cast<int16_t>(i + 1), 1, 5000 + i, 0, han + QStringLiteral("%1").arg(i, 6, 10, QChar('0')), {}, {}};
    for (int i = 0; i < kZoneSlots; ++i) {
        ZoneRec& z = gZoneList[i];
        z.ID = static_cast<int16_t>(i + 1);
        z.Valid = 1;
        z.ZoneName = han + QStringLiteral("区域%1").arg(i, 2, 10, QChar('0'));
        z.MemberSet.Members.fill(-1);
        z.MemberSet.CH_Count = 1;
        z.MemberSet.Members[0] = static_cast<int16_t>(i);
    }
    for (int i = 0; i < kScanListSlots; ++i) {
        ScanListRec& l = gScanListTable[i];
        l.ID = static_cast<int16_t>(i + 1);
        l.Valid = 1;
        l.name = QStringLiteral("Scanlist %1 full").arg(i, 2, 10, QChar('0'));
        l.MemberSet.MemberChannels.fill(-1);
        l.MemberSet.MemberAux.fill(-1);
        l.MemberSet.cH_Count = 1;
        l.MemberSet.MemberChannels[0] = static_cast<int16_t>(i);
        l.MemberSet.MemberAux[0] = 0;
    }
    for (int i = 0; i < kGCallListSlots; ++i) {
        GCallListRec& g = gGCallList[i];
        g.ID = static_cast<int16_t>(i + 1);
        g.Valid = 1;
        g.G_Name = QStringLiteral("Group list %1 named to its 35 bytes").arg(i, 3, 10, QChar('0')).left(35);
        g.Members.fill(-1);
        g.G_Count = 1;
        g.Members[0] = static_cast<int16_t>(i);
    }
    for (int i = 0; i < kRoamChannelSlots; ++i)
        gRoamChannelList[i] = {1, 400 + i * 0.25, 400.5 + i * 0.25, static_cast<uint8_t>(i % 16), static_cast<uint8_t>(i % 3),
                               QStringLiteral("漫游信道甲%1号").arg(i, 4, 10, QChar('0'))};
    for (int i = 0; i < 24; ++i)
        gTone2.Codes[i] = {static_cast<int16_t>(i + 1), 1, 300.0 + i, i % 2 ? 0.0 : 2000.0 + i, QStringLiteral("Two %1").arg(i), {}};
    for (int i = 0; i < kRoamZoneSlots; ++i)
        SetRoamZone(i, QStringLiteral("Roaming zone %1").arg(i, 2, 10, QChar('0')), {static_cast<int16_t>(i), static_cast<int16_t>(i + 64)});
    for (const QString& n : {ModShowFreFun::RTrimNul(gRadioIdList[0].Name), ModShowFreFun::RTrimNul(gZoneList[0].ZoneName),
                            ModShowFreFun::RTrimNul(gRoamChannelList[0].WCName), ModShowFreFun::RTrimNul(gGCallList[0].G_Name)})
        ASSERT_GE(ModShowFreFun::TextByteLength(n), 15) << n.toStdString();  // the fixture fills the fields

    const QString index = exportSet("full-a");
    ModInitData::InitAllTables();
    prompter.shown.clear();
    prompter.answers = {platform::Answer::Yes};
    ASSERT_TRUE(Frm_Import_Logic::ImportList(index));
    EXPECT_EQ(messages(), (QStringList{"L29101", setSummary("full-a")}));
    EXPECT_TRUE(gConflictLines.isEmpty());
    exportSet("full-b");
    expectSameFolders("full-a", "full-b");
}

TEST_F(ListRoundTrip, TheSameThroughTheCommandLine)
{
    AddRoaming();
    QTemporaryDir dir;
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(dir.filePath("A.rdt")));
    // The program's own language files from here on: file names and titles as users see them.
    setEnv("T410_PROGRAM_DIR", QFile::encodeName(QCoreApplication::applicationDirPath() + "/../bin"));
    const CliRun exported = runCli(dir, {"export-lists", "A.rdt", "D1"});
    ASSERT_EQ(exported.exitCode, 0) << exported.out.toStdString() << exported.err.toStdString();
    ASSERT_EQ(runCli(dir, {"new", "N.rdt"}).exitCode, 0);
    // Refused while the new codeplug's alarm channel would move; taken when that is accepted.
    const CliRun refused = runCli(dir, {"import-lists", "N.rdt", "D1/ListSet.LST", "B.rdt"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("B.rdt")));
    const CliRun imp = runCli(dir, {"import-lists", "--accept-changes", "N.rdt", "D1/ListSet.LST", "B.rdt"});
    ASSERT_EQ(imp.exitCode, 0) << imp.out.toStdString();
    EXPECT_TRUE(imp.out.contains("message: Import complete, with these changes beyond what the files say: - The "
                                 "digital alarm channel (record no longer in the codeplug, changed): channel 2 \"CH 002\" "
                                 "became channel 3 \"信道三\"."))
        << imp.out.toStdString();
    ASSERT_EQ(runCli(dir, {"export-lists", "B.rdt", "D2"}).exitCode, 0);
    const QStringList files = QDir(dir.filePath("D1")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, QDir(dir.filePath("D2")).entryList(QDir::Files, QDir::Name));
    EXPECT_EQ(files.size(), 18);
    for (const QString& f : files)
        EXPECT_EQ(readFile(dir.filePath("D1/" + f)), readFile(dir.filePath("D2/" + f))) << f.toStdString();
    EXPECT_TRUE(readFile(dir.filePath("D2/RoamChannel.CSV")).contains("\"250\",\"479.99000\",\"400.00000\",\"15\""));
    EXPECT_TRUE(readFile(dir.filePath("D2/RoamZone.CSV")).contains("\"64\",\"Far\",\"Last|Roam 3\""));

    // The roaming channels under the title row earlier versions wrote, in the program's own language.
    QByteArray old = readFile(dir.filePath("D1/RoamChannel.CSV"));
    old.replace(0, old.indexOf("\r\n"), "\"No.\",\"Radio ID\",\"Callsign\",\"Name\",\"City\",\"State\",\"Country\","
                                       "\"Remarks\",\"Call Type\",\"Call Alert\"");
    writeFile(dir.filePath("old/RoamChannel.CSV"), old);
    const CliRun fromOld = runCli(dir, {"import-lists", "N.rdt", "old/RoamChannel.CSV", "C.rdt"});
    ASSERT_EQ(fromOld.exitCode, 0) << fromOld.out.toStdString();
    ASSERT_EQ(runCli(dir, {"export-lists", "C.rdt", "D3"}).exitCode, 0);
    EXPECT_EQ(readFile(dir.filePath("D3/RoamChannel.CSV")), readFile(dir.filePath("D1/RoamChannel.CSV")));
}

TEST_F(ListRoundTrip, FilesTheImportDoesNotTakeAreNamedAndTheRestImported)
{
    const QString index = exportSet("set");
    // The channel file links to one outside the set's folder; the index also names an address
    // book, which the import does not read.
    QByteArray channels = readFile(path("set/L29110.CSV"));
    channels.replace("Alpha", "Outsider");
    writeFile(path("elsewhere/Channel.CSV"), channels);
    ASSERT_TRUE(QFile::remove(path("set/L29110.CSV")));
    ASSERT_TRUE(QFile::link(path("elsewhere/Channel.CSV"), path("set/L29110.CSV")));
    QByteArray lst = readFile(index);
    lst.replace("17\r\n", "18\r\n");
    writeFile(index, lst + "4,\"Book.CSV\"\r\n");
    gZoneList[0].ZoneName = QStringLiteral("Changed");
    const ChannelTable before = gChannelList;
    prompter.answers = {platform::Answer::Yes};
    ASSERT_TRUE(Frm_Import_Logic::ImportList(index));
    EXPECT_TRUE(gChannelList == before);
    EXPECT_EQ(ModShowFreFun::RTrimNul(gZoneList[0].ZoneName), "Zone A");
    const QString summary = messages().last();
    EXPECT_TRUE(summary.startsWith("L29181")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("L29110.CSV: L29190")) << summary.toStdString();
    // A list the import does not read beside them is information, not a file that failed.
    EXPECT_TRUE(summary.contains("\nL99923 %1 %2 %3 %4\n") && summary.contains("\nL29114 (4): " + path("set") + "/Book.CSV"))
        << summary.toStdString();

    // A link to a system file is refused before it is opened; a link that stays in the folder
    // is followed; a single file given to the import keeps to its own folder just the same.
    ASSERT_TRUE(QFile::remove(path("set/L29110.CSV")));
    ASSERT_TRUE(QFile::link("/etc/passwd", path("set/L29110.CSV")));
    ASSERT_TRUE(QFile::copy(path("elsewhere/Channel.CSV"), path("set/inside.CSV")));
    ASSERT_TRUE(QFile::link(path("set/inside.CSV"), path("set/link.CSV")));
    for (const char* file : {"set/L29110.CSV", "set/link.CSV"}) {
        prompter.shown.clear();
        std::array<QString, 20> paths;
        paths[0] = path(file);
        ASSERT_TRUE(Frm_Import_Logic::ImportPaths(paths));
        if (QString(file) == "set/link.CSV") {
            EXPECT_EQ(messages(), QStringList{"Import Complete!"});
            EXPECT_EQ(ModShowFreFun::RTrimNul(gChannelList[0].Name), "Outsider");
        } else {
            EXPECT_TRUE(messages().last().contains("L29190 " + QFileInfo("/etc/passwd").canonicalFilePath()))
                << messages().last().toStdString();
            EXPECT_TRUE(gChannelList == before);
        }
    }
}

TEST_F(ListRoundTrip, AMalformedChannelFileLeavesTheChannelsAndCommitsTheRest)
{
    const QString index = exportSet("set");
    const QByteArray channels = readFile(path("set/L29110.CSV"));
    writeFile(path("set/L29110.CSV"), channels + "\"9\",\"x\",\"1\",\"2\",\"3\"\r\n");  // a short row on line 5
    gZoneList[0].ZoneName = QStringLiteral("Changed");
    const ChannelTable before = gChannelList;
    prompter.answers = {platform::Answer::Yes};
    ASSERT_TRUE(Frm_Import_Logic::ImportList(index));
    EXPECT_TRUE(gChannelList == before);
    EXPECT_EQ(ModShowFreFun::RTrimNul(gZoneList[0].ZoneName), "Zone A");  // zones imported
    const QString summary = messages().last();
    EXPECT_TRUE(summary.startsWith("L29181")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("L29110.CSV")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("L29165 5")) << summary.toStdString();
}

TEST_F(ListRoundTrip, ARefusedSecondFileLeavesTheSavedCodeplugByteIdentical)
{
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("before.rdt")));
    std::array<QString, 20> paths;
    paths[1] = csv("r.CSV", {"\"L10100\",\"L10101\",\"L10103\"", "\"1\",\"5\",\"x\""});
    paths[2] = csv("z.CSV", {"\"L10200\",\"L20211\",", "\"1\",\"Same\",", "\"2\",\"Same\","});
    paths[5] = csv("c.CSV", {"\"L10500\",\"Radio ID\",\"Name\"", "\"1\",\"100\",\"a\""});
    prompter.answers = {platform::Answer::No};  // No to the same-name question
    EXPECT_FALSE(Frm_Import_Logic::ImportPaths(paths));
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("after.rdt")));
    EXPECT_EQ(readFile(path("before.rdt")), readFile(path("after.rdt")));
}

TEST_F(ListRoundTrip, ASetExportedUnderAnotherLanguageChangesNothingAndSaysWhy)
{
    // Simplified Chinese with "C<id>" for every text that English has as "L<id>".
    QString ini = QString::fromUtf8(readFile(prog() + "/language/english.ini"));
    ini.replace(QRegularExpression("=L(\\d)"), "=C\\1");
    writeFile(prog() + "/language/chinese.ini", ini.toUtf8());
    platform::ini::clearCache();
    gLangFilePath = "language/chinese.ini";
    const QString index = exportSet("zh");
    gLangFilePath = "language/english.ini";
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("before.rdt")));
    prompter.shown.clear();
    prompter.answers = {platform::Answer::Yes};
    ASSERT_TRUE(Frm_Import_Logic::ImportList(index));
    const QString summary = messages().last();
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("after.rdt")));
    EXPECT_EQ(readFile(path("before.rdt")), readFile(path("after.rdt")));
    EXPECT_TRUE(summary.startsWith("L29181")) << summary.toStdString();
    // Every file named, with the language its titles are in (the zone bars' is not read); the
    // advice once.
    for (int kind : Mod_ListPort::OfferedKinds())
        EXPECT_TRUE(summary.contains(QStringLiteral("/zh/C%1.CSV: L29%2").arg(29110 + kind).arg(kind == 18 ? "189" : "165 1")))
            << kind;
    EXPECT_EQ(summary.count("L1502"), 16) << summary.toStdString();
    EXPECT_EQ(summary.count("L99541"), 1) << summary.toStdString();
}

// A reset clears only what earlier imports wrote, and must leave the staging exactly as a new
// one: after a whole set, and after a single file whose resolution captured the other lists.
TEST_F(ListRoundTrip, AResetAfterImportsStagesLikeANewStaging)
{
    const QString index = exportSet("set");
    for (int sameName : {0, 1}) {
        gSameName = static_cast<int16_t>(sameName);
        Mod_List_Fun::ResetImport();
        prompter.answers = {platform::Answer::Yes};
        ASSERT_TRUE(Mod_List::ImportFromFileList(index));
        Mod_List::ResolveImportRefs();
        Mod_List_Fun::ResetImport();
        ASSERT_TRUE(Mod_List::ImportFromFile(ListFileKind::Contact, path("set/L29115.CSV")));
        Mod_List::ResolveImportRefs();
        Mod_List_Fun::ResetImport();
        const auto reset = std::make_unique<ImportStaging>(gImport());
        gImport() = std::move(*std::make_unique<ImportStaging>());
        Mod_List_Fun::ResetImport();
        EXPECT_TRUE(*reset == gImport()) << sameName;
    }
}

TEST(ListRoundTripCli, ExportImportExport)
{
    QTemporaryDir dir;
    ASSERT_EQ(runCli(dir, {"new", "a.rdt"}).exitCode, 0);
    ASSERT_EQ(runCli(dir, {"export-lists", "a.rdt", "a"}).exitCode, 0);
    const CliRun imp = runCli(dir, {"import-lists", "a.rdt", "a/ListSet.LST", "b.rdt"});
    ASSERT_EQ(imp.exitCode, 0) << imp.out.toStdString();
    ASSERT_EQ(runCli(dir, {"export-lists", "b.rdt", "b"}).exitCode, 0);
    const QStringList files = QDir(dir.filePath("a")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files.size(), 18);
    for (const QString& f : files)
        EXPECT_EQ(platform::files::readAll(dir.filePath("a/" + f)), platform::files::readAll(dir.filePath("b/" + f)))
            << f.toStdString();
    // The codeplug itself comes back as it was, to the byte.
    EXPECT_EQ(platform::files::readAll(dir.filePath("a.rdt")), platform::files::readAll(dir.filePath("b.rdt")));
    // A refused file: exit 1 and no codeplug written.
    QFile bad(dir.filePath("Channel.CSV"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("\"nothing\"\r\n");
    bad.close();
    EXPECT_EQ(runCli(dir, {"import-lists", "a.rdt", "Channel.CSV", "c.rdt"}).exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("c.rdt")));
}

} // namespace

namespace {

// Stored choices no text of the file stands for (a radio or a file of other firmware may hold
// them): the export writes each as the windows show it, and the import reads it back as itself.
class ListRoundTripKept : public ListRoundTrip
{
};

TEST_F(ListRoundTripKept, ValuesNoTextStandsForComeBackUnchanged)
{
    AddRoaming();
    int row = 0;
    while (row < kChannelSlots && gChannelList[static_cast<size_t>(row)].Valid <= 0)
        ++row;
    ASSERT_LT(row, kChannelSlots);
    const auto at = [](auto& table, int i) -> auto& { return table[static_cast<size_t>(i)]; };
    ChannelRec& c = at(gChannelList, row);
    c.Type = 9;
    c.Power = 7;
    c.WN = 3;
    c.RepLock = 6;
    c.SQLCON = 5;
    c.Ptt_ID = -1;
    c.Slot = 2;
    c.OVIE = 2;
    c.TDMA = 3;
    c.EMG_Kind = 4;
    c.GPS_Report = 200;
    // Tones no entry stands for: a CTCSS index beyond the custom tone, a DCS code beyond the list;
    // and in the channel after it, a kind and a CTCSS index below 0.
    c.Dec_Type = 1;
    c.Dec_CTCSS = 52;
    c.Enc_Type = 2;
    c.Enc_DCS = 1024;
    int other = row + 1;
    while (other < kChannelSlots && gChannelList[static_cast<size_t>(other)].Valid <= 0)
        ++other;
    ASSERT_LT(other, kChannelSlots);
    ChannelRec& d = at(gChannelList, other);
    d.Dec_Type = 3;
    d.Enc_Type = 1;
    d.Enc_CTCSS = -1;
    const ChannelRec otherChannel = d;
    int contact = 0;
    while (contact < kContactSlots && (at(gContactList, contact).Valid <= 0 || at(gContactList, contact).Call_Type != 0))
        ++contact;
    ASSERT_LT(contact, kContactSlots);
    at(gContactList, contact).Ring = 5;
    at(gContactList, contact).Call_Type = 0;
    int scan = 0;
    while (scan < kScanListSlots && at(gScanListTable, scan).Valid <= 0)
        ++scan;
    ASSERT_LT(scan, kScanListSlots);
    ScanSettingRec& st = at(gScanListTable, scan).Settings;
    st.Scn_Mode = 2;
    st.Scn_PriorityCh = 4;
    st.Scn_RevertCh = 9;
    st.Scn_LookBackTimeA = 0;    // below the editor's 0.5
    st.Scn_DropoutDelay = 200;   // beyond its 5.0
    st.Scn_DwellTime = 0;
    ASSERT_GT(gRoamChannelList[0].Valid, 0);
    gRoamChannelList[0].CC = 40;
    gRoamChannelList[0].Slot = 5;
    const ChannelRec channel = c;
    const ContactRec contactBefore = at(gContactList, contact);
    const ScanSettingRec scanBefore = st;
    const RoamChannelRec roamBefore = gRoamChannelList[0];

    // Into a new codeplug: every value comes from the files' texts.
    const QString index = exportSet(QStringLiteral("kept"));
    ModInitData::InitAllTables();
    prompter.answers = {platform::Answer::Yes, platform::Answer::Yes};
    ASSERT_TRUE(Frm_Import_Logic::ImportList(index)) << messages().join(u'|').toStdString();
    const ChannelRec& back = at(gChannelList, row);
    const auto fields = [](const ChannelRec& r) {
        return std::vector<int>{r.Type, r.Power, r.WN, r.RepLock, r.SQLCON, r.Ptt_ID, r.Slot, r.OVIE, r.TDMA,
                                r.EMG_Kind, r.GPS_Report};
    };
    EXPECT_EQ(fields(back), fields(channel));
    const auto tones = [](const ChannelRec& r) {
        return std::vector<int>{r.Dec_Type, r.Dec_Type == 1 ? r.Dec_CTCSS : r.Dec_Type == 2 ? r.Dec_DCS : 0,
                                r.Enc_Type, r.Enc_Type == 1 ? r.Enc_CTCSS : r.Enc_Type == 2 ? r.Enc_DCS : 0};
    };
    EXPECT_EQ(tones(back), tones(channel));
    EXPECT_EQ(tones(at(gChannelList, other)), tones(otherChannel));
    EXPECT_EQ(at(gScanListTable, scan).Settings.Scn_LookBackTimeA, scanBefore.Scn_LookBackTimeA);
    EXPECT_EQ(at(gScanListTable, scan).Settings.Scn_DropoutDelay, scanBefore.Scn_DropoutDelay);
    EXPECT_EQ(at(gScanListTable, scan).Settings.Scn_DwellTime, scanBefore.Scn_DwellTime);
    EXPECT_EQ(at(gContactList, contact).Ring, contactBefore.Ring);
    EXPECT_EQ(at(gContactList, contact).Call_Type, contactBefore.Call_Type);
    EXPECT_EQ(at(gScanListTable, scan).Settings.Scn_Mode, scanBefore.Scn_Mode);
    EXPECT_EQ(at(gScanListTable, scan).Settings.Scn_PriorityCh, scanBefore.Scn_PriorityCh);
    EXPECT_EQ(at(gScanListTable, scan).Settings.Scn_RevertCh, scanBefore.Scn_RevertCh);
    EXPECT_EQ(gRoamChannelList[0].CC, roamBefore.CC);
    EXPECT_EQ(gRoamChannelList[0].Slot, roamBefore.Slot);
    // The export writes the kept form the windows show; only that form reads as a kept value.
    EXPECT_EQ(Mod_ListExport::GetValueText(0, 4, 9), Mod_ListExport::KeptValueText(9));
    EXPECT_EQ(Mod_ListExport::KeptValueOf(Mod_ListExport::KeptValueText(-3)), -3);
    for (const char* other : {"9", "", "x 9"})
        EXPECT_FALSE(Mod_ListExport::KeptValueOf(QString::fromLatin1(other)).has_value()) << other;
}

} // namespace
