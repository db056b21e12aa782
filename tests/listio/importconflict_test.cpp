// Duplicate IDs and names inside one file: the message, the two questions, renaming, the report.
#include "ImportFixture.h"

#include "../support/CodeplugSessionCli.h"
#include "core/ModShowFreFun_Check.h"
#include "platform/Files.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>

namespace {

class ImportConflict : public ImportFixture
{
protected:
    QString channels(const QStringList& names)
    {
        QStringList lines{"\"L10000\",\"L20001\""};
        for (int i = 0; i < names.size(); ++i)
            lines << QStringLiteral("\"%1\",\"%2\"").arg(i + 1).arg(names[i]);
        return csv("ch.CSV", lines);
    }
    QString name(int i) const { return ModShowFreFun::RTrimNul(gImport().Channels[static_cast<size_t>(i)].Name); }
};

TEST_F(ImportConflict, SameIdStopsTheImport)
{
    // Two new private calls of one ID; a group call of that ID beside them is no conflict.
    const QString p = csv("c.CSV", {"\"L10500\",\"Radio ID\",\"Name\",\"L10505\"", "\"7\",\"100\",\"a\",\"L20550\"",
                                    "\"8\",\"100\",\"g\",\"L20551\"", "\"9\",\"100\",\"b\",\"L20550\""});
    EXPECT_FALSE(Mod_List::ImportFromFile(5, p));
    // The message names the ID and the lines of both rows.
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("L99007\nL99732 100 2 4")) << messages()[0].toStdString();
    EXPECT_EQ(gConflictLines, QStringList{"L99007,L29115:100(L990129,L990127)"});
}

// Both questions on two rows of one name name the file, the name, both rows and what the later
// row would be renamed to; Yes to either changes what the file says, so No is their default:
// Enter twice imports nothing, and Yes then Enter keeps the names as the file gives them.
TEST_F(ImportConflict, TheNameQuestionsNameTheRowsAndDefaultToNo)
{
    const QString p = channels({"CH", "Other", "CH"});
    EXPECT_FALSE(Mod_List::ImportFromFile(0, p));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(messages()[0], "L99924 " + p + " CH L99925 2 %2 %3 %4 L99925 4 %2 %3 %4");
    EXPECT_EQ(prompter.shown[0].buttons, platform::Buttons::YesNoDefaultNo);

    Mod_List_Fun::ResetImport();
    prompter.shown.clear();
    prompter.answers = {platform::Answer::Yes};
    EXPECT_TRUE(Mod_List::ImportFromFile(0, p));
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(messages()[1], "L98404 " + p + " CH L99925 2 %2 %3 %4 L99925 4 %2 %3 %4 CH1");
    EXPECT_EQ(prompter.shown[1].buttons, platform::Buttons::YesNoDefaultNo);
    EXPECT_EQ(name(2), "CH");
}

TEST_F(ImportConflict, RenameOrKeepOrStop)
{
    prompter.answers = {platform::Answer::Yes, platform::Answer::Yes};
    EXPECT_TRUE(Mod_List::ImportFromFile(0, channels({"CH", "CH", "CH"})));
    EXPECT_EQ(name(0), "CH");
    EXPECT_EQ(name(1), "CH1");
    EXPECT_EQ(name(2), "CH2");
    EXPECT_EQ(gConflictLines.size(), 2);
    EXPECT_TRUE(gConflictLines[1].contains(":CH("));

    Mod_List_Fun::ResetImport();
    prompter.answers = {platform::Answer::Yes, platform::Answer::No};
    EXPECT_TRUE(Mod_List::ImportFromFile(0, channels({"CH", "CH"})));
    EXPECT_EQ(name(1), "CH");

    Mod_List_Fun::ResetImport();
    prompter.answers = {platform::Answer::No};
    EXPECT_FALSE(Mod_List::ImportFromFile(0, channels({"CH", "CH"})));

    Mod_List_Fun::ResetImport();
    prompter.shown.clear();
    gSameName = 1;
    EXPECT_TRUE(Mod_List::ImportFromFile(0, channels({"CH", "CH", "CH"})));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(gConflictLines.isEmpty());
}

TEST_F(ImportConflict, UniqueNames)
{
    prompter.answers = {platform::Answer::Yes, platform::Answer::Yes};
    EXPECT_TRUE(Mod_List::ImportFromFile(
        0, channels({"AB", "AB1", "AB2", "AB3", "AB4", "AB5", "AB6", "AB7", "AB8", "AB9", "AB", "CH5", "CH5",
                     "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP", QStringLiteral("一二三四五六七八"),
                     QStringLiteral("一二三四五六七八")})));
    EXPECT_EQ(name(10), "AB10");
    EXPECT_EQ(name(12), "CH1");
    // A channel's name as the radio keeps it, its first 8 bytes.
    EXPECT_EQ(name(13), "ABCDEFGH");
    EXPECT_EQ(name(14), "ABCDEFG1");
    EXPECT_EQ(name(16), QStringLiteral("一二三1"));
}

TEST_F(ImportConflict, RenamedDuplicatesFollowOneRule)
{
    // File rows and the names they are stored under once duplicates get new names: trailing
    // digits are replaced, the suffix widens at 10, names at the byte limit keep their beginning
    // and lose whole characters at their end (a character of two bytes is never halved), and a
    // new name never takes one another row of the file carries: a row whose name no other row
    // carries keeps it ("CH1" below). A channel's name is stored as the radio keeps it, its first
    // 8 bytes.
    QStringList twelve, twelveOut{"AB"};
    for (int i = 0; i < 12; ++i)
        twelve << "AB";
    for (int i = 1; i <= 11; ++i)
        twelveOut << QStringLiteral("AB%1").arg(i);
    const QString cjk = QStringLiteral("一二三四五六七八");
    const QString cyrillic = QStringLiteral("Васильев");  // 16 bytes in GBK
    const QString wideLast = QStringLiteral("ABCDEF一");
    const struct
    {
        QStringList rows, stored;
    } cases[] = {
        {{"CH", "CH", "CH", "CH1", "CH"}, {"CH", "CH2", "CH3", "CH1", "CH4"}},
        {{"A", "B", "A", "B", "A1", "A"}, {"A", "B", "A2", "B1", "A1", "A3"}},
        {{"X9", "X9", "X9", "X1"}, {"X9", "X2", "X3", "X1"}},
        {twelve, twelveOut},
        {{"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"}, {"ABCDEFGH", "ABCDEFG1", "ABCDEFG2"}},
        {{cjk, cjk, cjk}, {QStringLiteral("一二三四"), QStringLiteral("一二三1"), QStringLiteral("一二三2")}},
        {{cyrillic, cyrillic}, {QStringLiteral("Васи"), QStringLiteral("Вас1")}},
        {{wideLast, wideLast, wideLast}, {wideLast, "ABCDEF1", "ABCDEF2"}},
    };
    // The files are in the code page ("ABCDEF一" in GBK reads "ABCDEFһ" as UTF-8, text too: the
    // question on its encoding answered so).
    Mod_List::SetEncodingPolicy(Mod_List::EncodingPolicy::CodePage);
    const auto policy = qScopeGuard([] { Mod_List::SetEncodingPolicy(Mod_List::EncodingPolicy::Ask); });
    for (const auto& c : cases) {
        Mod_List_Fun::ResetImport();
        prompter.answers = {platform::Answer::Yes, platform::Answer::Yes};
        ASSERT_TRUE(Mod_List::ImportFromFile(0, channels(c.rows))) << c.rows.join(',').toStdString();
        QStringList stored;
        for (int i = 0; i < c.rows.size(); ++i)
            stored << name(i);
        EXPECT_EQ(stored, c.stored);
    }
}

// Names of one kind's used staged records, as stored (cleaned).
QStringList storedNames(int kind)
{
    const ImportStaging& s = gImport();
    QStringList out;
    auto add = [&out](const auto& table, auto valid, auto name) {
        for (const auto& r : table)
            if (valid(r) > 0)
                out << ModShowFreFun::RTrimNul(name(r));
    };
    switch (kind) {
    case 0: add(s.Channels, [](auto& r) { return r.Valid; }, [](auto& r) { return r.Name; }); break;
    case 1: add(s.RadioIds, [](auto& r) { return r.Valid; }, [](auto& r) { return r.Name; }); break;
    case 2: add(s.Zones, [](auto& r) { return r.Valid; }, [](auto& r) { return r.ZoneName; }); break;
    case 3: add(s.ScanLists, [](auto& r) { return r.Valid; }, [](auto& r) { return r.name; }); break;
    case 5: add(s.Contacts, [](auto& r) { return r.Valid; }, [](auto& r) { return r.Name; }); break;
    case 8: add(s.GCallLists, [](auto& r) { return r.Valid; }, [](auto& r) { return r.G_Name; }); break;
    case 15: add(s.RoamChannels, [](auto& r) { return r.Valid; }, [](auto& r) { return r.WCName; }); break;
    case 16: add(s.RoamZones, [](auto& r) { return r.Valid; }, [](auto& r) { return r.Name; }); break;
    default: break;
    }
    return out;
}

TEST_F(ImportConflict, NamesAreComparedAsTheyWillBeStored)
{
    // Every list whose names must be unique, with names longer than the field: Latin ones equal in
    // their first bytes, GBK ones whose cut falls inside a two-byte character. Each file is read
    // once answering Yes, Yes (rename): every stored name is unique, whole and within its field.
    const struct
    {
        int kind;
        int bytes;  // the name field, or what the radio keeps of it (a channel's 8)
        QString head;
        QString row;  // %1 record number, %2 name
        bool cgi = false;
    } kinds[] = {
        {0, 8, "\"L10000\",\"L20001\"", "\"%1\",\"%2\""},
        {1, 16, "\"L10100\",\"L10101\",\"L10103\"", "\"%1\",\"10%1\",\"%2\""},
        {2, 16, "\"L10200\",\"L20211\"", "\"%1\",\"%2\""},
        {3, 16, "\"L10300\",\"L20301\"", "\"%1\",\"%2\""},
        {5, 16, "\"L10500\",\"Radio ID\",\"Name\"", "\"%1\",\"10%1\",\"%2\""},
        {5, 16, "Radio ID,Callsign,Name,City,State,Country,Remarks<br/>", "10%1,C,%2,X,Y,Z,R<br/>", true},
        {8, 35, "\"L11500\",\"L11501\",\"L11503\"", "\"%1\",\"%2\",\"Base\""},
        {15, 16, "\"L10700\",\"L10701\",\"L10702\",\"L10705\"", "\"%1\",\"410\",\"411\",\"%2\""},
        {16, 16, "\"L10600\",\"L10601\",\"L10602\"", "\"%1\",\"%2\",\"Roam 1\""},
    };
    const QString latin = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstu");
    const QString han = QStringLiteral("一二三四五六七八九十百千万亿甲乙丙丁戊己庚辛壬癸");
    for (const auto& k : kinds) {
        const QString base = latin.left(k.bytes);
        const QString wide = han.left(k.bytes / 2);  // the field's bytes, or one less
        // Odd fields hold a Latin letter before the characters; even ones lose a character to it.
        const QStringList names{base + "Q", base + "QR", base + "QRS", base + "QRST", wide + "甲", wide + "乙",
                                "a" + wide + "甲", "a" + wide + "乙"};
        QString text = k.head + (k.cgi ? "" : "\r\n");
        for (int i = 0; i < names.size(); ++i)
            text += k.row.arg(i + 1).arg(names[i]) + (k.cgi ? "" : "\r\n");
        const QString p = path(k.cgi ? "names.cgi" : "names.CSV");
        writeFile(p, ModShowFreFun::ToTextBytes(text));
        Mod_List_Fun::ResetImport();
        prompter.shown.clear();
        prompter.answers = {platform::Answer::Yes, platform::Answer::Yes};
        const std::string at = QStringLiteral("kind %1%2").arg(k.kind).arg(k.cgi ? " .cgi" : "").toStdString();
        ASSERT_TRUE(Mod_List::ImportFromFile(k.kind, p)) << at;
        EXPECT_EQ(messages().size(), 2) << at << messages().join('|').toStdString();
        const QStringList stored = storedNames(k.kind);
        ASSERT_EQ(stored.size(), names.size()) << at;
        EXPECT_EQ(QSet<QString>(stored.begin(), stored.end()).size(), stored.size()) << at << stored.join('|').toStdString();
        for (const QString& n : stored) {
            EXPECT_LE(ModShowFreFun::TextByteLength(n), k.bytes) << at << n.toStdString();
            EXPECT_EQ(ModShowFreFun::FromTextBytes(ModShowFreFun::ToTextBytes(n)), n) << at;
        }
        // The first of each group keeps its name cut to the field, the others get numbers.
        EXPECT_EQ(stored[0], base) << at;
        EXPECT_EQ(stored[4], wide) << at;
        EXPECT_EQ(stored[6], ModShowFreFun::CutNameToBytes("a" + wide + "甲", k.bytes)) << at;
        // A later row's new name keeps the name's beginning, its number in place of its end.
        for (const int i : {1, 2, 3, 5, 7}) {
            const QString head = stored[i].chopped(1);
            EXPECT_TRUE(stored[i].back().isDigit() && stored[i - (i == 5 || i == 7 ? 1 : i)].startsWith(head))
                << at << " " << stored[i].toStdString();
        }
        // The report names each later row by its text in the file.
        EXPECT_EQ(gConflictLines.size(), 5) << at;
        EXPECT_TRUE(gConflictLines.value(0).contains(":" + names[1] + "(")) << at << gConflictLines.value(0).toStdString();
    }
}

TEST_F(ImportConflict, ADownloadWithNamesCutToOne)
{
    // Three contacts named alike in their first 16 characters, as a public download lists them.
    const QString p = path("long.cgi");
    writeFile(p, "Radio ID,Callsign,Name,City,State,Country,Remarks<br/>1001,A,ABCDEFGHIJKLMNOPQ,X,Y,Z,R<br/>"
                 "1002,B,ABCDEFGHIJKLMNOPQ,X,Y,Z,R<br/>1003,C,ABCDEFGHIJKLMNOPQRST,X,Y,Z,R<br/>");
    prompter.answers = {platform::Answer::Yes, platform::Answer::Yes};
    ASSERT_TRUE(Mod_List::ImportFromFile(5, p));
    // The questions name the file, the name, both records of the download and the new name.
    // Each row is told with the name its file gives, which the field keeps only the first 16 of.
    const QString rows = " ABCDEFGHIJKLMNOP L98421 L99926 1 %2 %3 %4 ABCDEFGHIJKLMNOPQ %3 %4 %5 L98421 L99926 2 %2 %3 %4 ABCDEFGHIJKLMNOPQ %3 %4 %5";
    EXPECT_EQ(messages(), (QStringList{"L99924 " + p + rows, "L98404 " + p + rows + " ABCDEFGHIJKLMNO1"}))
        << messages().join('\n').toStdString();
    EXPECT_EQ(storedNames(5), (QStringList{"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNO1", "ABCDEFGHIJKLMNO2"}));

    // Answered No: the import stops at the second contact.
    Mod_List_Fun::ResetImport();
    prompter.shown.clear();
    prompter.answers = {platform::Answer::No};
    EXPECT_FALSE(Mod_List::ImportFromFile(5, p));
}

TEST(ImportConflictCli, ADownloadOfOneCutNameAsksAndRenames)
{
    QTemporaryDir dir;
    ASSERT_EQ(runCli(dir, {"new", "base.rdt"}).exitCode, 0);
    QFile f(dir.filePath("long.cgi"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Radio ID,Callsign,Name,City,State,Country,Remarks<br/>1001,A,ABCDEFGHIJKLMNOPQ,X,Y,Z,R<br/>"
            "1002,B,ABCDEFGHIJKLMNOPQRST,X,Y,Z,R<br/>");
    f.close();
    // The default codeplug's channels call its one contact, which the download replaces.
    const CliRun imp = runCli(dir, {"import-lists", "--accept-changes", "base.rdt", "long.cgi", "out.rdt"});
    ASSERT_EQ(imp.exitCode, 0) << imp.out.toStdString();
    // Asked once, naming the rows with the names the file gives and the new name; --accept-changes
    // answers Yes.
    EXPECT_EQ(imp.out.count("carry the same name \"ABCDEFGHIJKLMNOP\": record 1 of the download (\"ABCDEFGHIJKLMNOPQ\" in "
                            "the file) and record 2 of the download (\"ABCDEFGHIJKLMNOPQRST\" in the file)"),
              1)
        << imp.out.toStdString();
    EXPECT_EQ(imp.out.count("would be stored as \"ABCDEFGHIJKLMNO1\""), 1) << imp.out.toStdString();
    // The end message names the renamed row by the name its file gives, not the one it was cut to.
    EXPECT_EQ(imp.out.count("record 2 of the download: \"ABCDEFGHIJKLMNOPQRST\" stored as \"ABCDEFGHIJKLMNO1\""), 1)
        << imp.out.toStdString();
    // Without it the import stops at the question, and nothing is written.
    const CliRun refused = runCli(dir, {"import-lists", "base.rdt", "long.cgi", "out2.rdt"});
    EXPECT_EQ(refused.exitCode, 1) << refused.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("out2.rdt")));
    ASSERT_EQ(runCli(dir, {"export-list", "out.rdt", "5", "c.csv"}).exitCode, 0);
    const auto csv = platform::files::readAll(dir.filePath("c.csv"));
    ASSERT_TRUE(csv);
    EXPECT_TRUE(csv->contains("\"1\",\"1001\",\"ABCDEFGHIJKLMNOP\"")) << csv->toStdString();
    EXPECT_TRUE(csv->contains("\"2\",\"1002\",\"ABCDEFGHIJKLMNO1\"")) << csv->toStdString();
}

} // namespace

namespace {

// The end message names the first 20 texts stored shorter than typed, each at its line, then how
// many more.
TEST_F(ImportConflict, TextsCutToWhatTheRadioKeepsAreNamedTheFirst20ThenHowManyMore)
{
    QStringList names;
    for (int i = 1; i <= 25; ++i)
        names << QStringLiteral("C%1 and more").arg(i, 2, 10, QLatin1Char('0'));
    names << QStringLiteral("Short");
    ASSERT_TRUE(Mod_List::ImportFromFile(0, channels(names)));
    EXPECT_EQ(name(0), QStringLiteral("C01 and"));
    ASSERT_EQ(gImportNotes.size(), 1u);
    const QString note = gImportNotes[0].reason;
    EXPECT_TRUE(note.startsWith("L98411 ")) << note.toStdString();
    EXPECT_EQ(note.count("L98403 "), 20) << note.toStdString();
    EXPECT_TRUE(note.contains("L98403 L99925 2 %2 %3 %4 C01 and more C01 and")) << note.toStdString();
    EXPECT_TRUE(note.contains(", L98412 5 ")) << note.toStdString();
}

} // namespace
