// Header matching: titles by text in any order, unknown titles, blanks and NULs, case, the
// number-only header, the wide group-list layout, the number and name columns a header must name
// and titles of another language file.
#include "ImportFixture.h"

#include "codeplug/ModPreFile.h"
#include "listio/Frm_ListFiles_Logic.h"
#include "listio/Mod_list_LineStr.h"

#include <QRegularExpression>

namespace {

class ImportHeader : public ImportFixture
{
protected:
    // The Simplified Chinese language file with "C<id>" for every text the English one has as "L<id>".
    void writeChineseTexts()
    {
        QString ini = QString::fromUtf8(readFile(prog() + "/language/english.ini"));
        ini.replace(QRegularExpression("=L(\\d)"), "=C\\1");
        writeFile(prog() + "/language/chinese.ini", ini.toUtf8());
        platform::ini::clearCache();
    }
};

TEST_F(ImportHeader, TitlesMapToColumns)
{
    // One slot per title, wherever it stands; a title the kind does not know maps to none.
    Mod_ListPort::InitColumnMap(1);
    EXPECT_TRUE(Mod_List::ReadHeaderLine(1, "\"L10103\",\"unknown\",\" L10101 \",\"L10100\""));
    EXPECT_EQ(gImportColumnMap, (std::vector<int>{2, -1, 1, 0}));
    // Letter case and blanks do not count; a number alone is no header.
    Mod_ListPort::InitColumnMap(1);
    EXPECT_TRUE(Mod_List::ReadHeaderLine(1, "\"L10100\",\"l 10101\""));
    EXPECT_EQ(gImportColumnMap, (std::vector<int>{0, 1}));
    Mod_ListPort::InitColumnMap(1);
    EXPECT_FALSE(Mod_List::ReadHeaderLine(1, "\"L10100\",\"L10101x\""));
    EXPECT_EQ(Mod_ListPort::GetHeaderColumn(1, QString("L10103") + QChar(0) + "junk"), 2);
    EXPECT_EQ(Mod_ListPort::GetHeaderColumn(5, "Callsign"), 2);
    EXPECT_EQ(Mod_ListPort::GetHeaderColumn(5, "L10505"), 8);
    EXPECT_EQ(Mod_ListPort::GetHeaderColumn(0, "L20025 L20510"), 32);
    EXPECT_EQ(Mod_ListPort::GetHeaderColumn(18, "L22000"), 1);
    EXPECT_EQ(Mod_ListPort::GetHeaderColumn(18, "L22007" "1"), 10);
    EXPECT_EQ(Mod_ListPort::GetHeaderColumn(19, "L10000"), 0);
    EXPECT_EQ(Mod_ListPort::GetHeaderColumn(17, "L29945"), 0);
    EXPECT_EQ(Mod_ListPort::GetHeaderColumn(17, "L299402"), 11);
    EXPECT_EQ(Mod_ListPort::GetHeaderColumn(25, "L10000"), -1);
    EXPECT_EQ(Mod_ListPort::GetHeaderColumn(15, "L10705"), 5);
    EXPECT_EQ(Mod_ListPort::GetHeaderColumn(15, "Name"), -1);
    // Every exported title row maps back to its columns.
    for (int kind : Mod_ListPort::OfferedKinds()) {
        if (!Mod_ListPort::IsImportRead(kind))
            continue;
        Mod_ListPort::InitColumnMap(kind);
        EXPECT_TRUE(Mod_List::ReadHeaderLine(kind, Mod_ListExport::WriteHeaderRow(kind))) << kind;
    }
}

TEST_F(ImportHeader, WideGroupListHeader)
{
    // The wide layout is switched on by a header that the language text 11515 holds.
    QStringList titles{"L11500", "L11501"};
    for (int n = 1; n <= 18; ++n)
        titles << QStringLiteral("L11516%1").arg(n);
    QString line;
    for (const QString& t : titles)
        line += (line.isEmpty() ? "" : ",") + QStringLiteral("\"%1\"").arg(t);
    QString ini = QString::fromUtf8(readFile(prog() + "/language/english.ini"));
    ini.replace("11515=L11515\n", "11515=<" + line + ">\n");
    writeFile(prog() + "/language/english.ini", ini.toUtf8());
    platform::ini::clearCache();
    QStringList row{"\"1\"", "\"Wide\""};
    for (int n = 1; n <= 18; ++n)
        row << "\"Base\"";
    const QString p = csv("wide.CSV", {line, row.join(',')});
    EXPECT_TRUE(Mod_List::ImportFromFile(8, p));
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    EXPECT_TRUE(gImport().GroupListWideHeader);
    // Members 15 to 18 have no column in the layout: their titles map to none.
    const std::vector<int> unknown(4, -1);
    EXPECT_TRUE(std::equal(unknown.begin(), unknown.end(), gImportColumnMap.end() - 4));
    EXPECT_EQ(gImport().GCallLists[0].G_Count, 14);
    gSameName = 1;
    EXPECT_TRUE(Mod_List::ImportFromFile(8, p));
    EXPECT_TRUE(std::equal(unknown.begin(), unknown.end(), gImportColumnMap.end() - 4));
    EXPECT_EQ(ModShowFreFun::RTrimNul(gImport().GCallRefs[0].MemberNames[13]), "Base");
    EXPECT_TRUE(gImport().GCallRefs[0].MemberNames[14].isEmpty());
}

// Columns the kind does not know are skipped wherever they stand, and the cells under them
// ignored; the columns after them are read, and a row may end before a trailing one.
TEST_F(ImportHeader, ColumnsTheKindDoesNotKnowAreSkippedWhereverTheyStand)
{
    const struct
    {
        QStringList lines;
        const char* refusal;  // "" when the file is taken
    } cases[] = {
        {{"\"Comment\",\"L10100\",\"L10101\",\"L10103\"", "\"mine, really\",\"2\",\"5\",\"Alpha\""}, ""},
        {{"\"L10100\",\"L10101\",\"Comment\",\"L10103\"", "\"2\",\"5\",\"x\",\"Alpha\""}, ""},
        {{"\"L10100\",\"L10101\",\"L10103\",\"Comment\",\"More\"", "\"2\",\"5\",\"Alpha\""}, ""},
        {{"\"L10100\",\"Comment\",\"L10101\",\"L10103\"", "\"2\",\"x\",\"5\""}, "L29165 2 %2 %3: L29173 3 4"},
        {{"\"L10100\",\"L10101\",\"L10103\",\"Comment\"", "\"2\",\"5\",\"Alpha\",\"\",\"y\""},
         "L29165 2 %2 %3: L29174 4"},
    };
    for (const auto& c : cases) {
        Mod_List_Fun::ResetImport();
        prompter.shown.clear();
        const std::string what = c.lines.join(" / ").toStdString();
        EXPECT_TRUE(Mod_List::ImportFromFile(1, csv("r.CSV", c.lines))) << what;
        if (QString(c.refusal).isEmpty()) {
            EXPECT_TRUE(messages().isEmpty()) << what << ": " << messages().join("|").toStdString();
            EXPECT_EQ(gImport().RadioIds[1].Code, 5) << what;
            EXPECT_EQ(ModShowFreFun::RTrimNul(gImport().RadioIds[1].Name), "Alpha") << what;
        } else {
            ASSERT_EQ(gImportFailures.size(), 1u) << what;
            EXPECT_TRUE(gImportFailures[0].reason.startsWith(c.refusal)) << what << ": " << gImportFailures[0].reason.toStdString();
        }
    }

    // A file with a column of its own before all others: every column it has is read, and the
    // question about left-out columns asks nothing.
    FillFixture();
    std::array<QString, 20> paths;
    QStringList lines = Mod_ListExport::BuildFileText(ListFileKind::QuickCall).split("\r\n", Qt::SkipEmptyParts);
    for (QString& l : lines)
        l.prepend(&l == &lines.front() ? "\"Comment\"," : "\"mine\",");
    lines[2].replace(",\"7\"", ",\"2\"");  // a two-tone code in use
    paths[ListFileKind::QuickCall] = csv("q.CSV", lines);
    ASSERT_TRUE(Frm_Import_Logic::ImportPaths(paths)) << messages().join("|").toStdString();
    EXPECT_TRUE(gImportChanges.isEmpty()) << gImportChanges.join("|").toStdString();
    EXPECT_EQ(gOneTouch.QuickCalls[1].Call_ID, 2);
}

TEST_F(ImportHeader, KeyColumnsAndTitlesOfAnotherLanguage)
{
    writeChineseTexts();
    const struct
    {
        int kind;
        const char* file;     // header line (a download's header record for .cgi)
        const char* missing;  // "" when accepted; else the text the reason holds
        const char* language; // "" or the language the reason names
    } cases[] = {
        {0, "\"L20001\",\"L20010\"", "L99540 \"L10000\"", ""},
        {0, "\"L10000\",\"L20010\"", "L99540 \"L20001\"", ""},
        {0, "\"L10000\",\"L20042\"", "L99540 \"L20001\"", ""},   // number and "TDMA"
        {0, "\"L20042\"", "L99540 \"L10000\", \"L20001\"", ""},
        {0, "\"C10000\",\"C20001\",\"C20010\"", "L99540 \"L10000\", \"L20001\"", "L1502"},
        {0, "\"L10000\",\"L20001\",\"C20010\"", "L99549 L1502", "L1502"},
        {0, "\"L10000\",\"L20001\"", "", ""},
        {0, "\"L10000\",\"L20001\",\"Remarks of mine\"", "", ""},
        {1, "\"L10100\",\"L10101\"", "L99540 \"L10103\"", ""},
        {2, "\"L20211\",\"L20202\"", "L99540 \"L10200\"", ""},
        {3, "\"L10300\",\"L20303\"", "L99540 \"L20301\"", ""},
        {5, "\"L10500\",\"Radio ID\"", "L99540 \"Name\"", ""},
        {5, "\"Radio ID\",\"Name\"", "L99540 \"L10500\"", ""},
        {5, "\"L10500\",\"Radio ID\",\"Name\",\"C10505\"", "L99549 L1502", "L1502"},
        {8, "\"L11500\",\"L11503\"", "L99540 \"L11501\"", ""},
        {11, "\"L1602\"", "L99540 \"L20030\"", ""},
        {14, "\"L30331\",\"L30332\"", "L99540 \"L30330\"", ""},
        {15, "\"L10700\",\"L10701\"", "L99540 \"L10705\"", ""},
        {16, "\"L10600\",\"L10602\"", "L99540 \"L10601\"", ""},
        {17, "\"LatiDegree\",\"L29936\"\r\n\"1\",\"2\"", "", ""},  // with its one row
        {17, "\"LatiDegree\",\"C29936\"", "L99549 L1502", "L1502"},
        {19, "\"L23013\"", "", ""},
        {19, "\"C23013\"", "L29168 ", "L1502"},
        {19, "\"L23015\"", "", ""},
        {5, "Radio ID,Callsign<br/>", "L99540 \"Name\"", ""},
        {5, "Radio ID,Name<br/>", "", ""},
    };
    for (const auto& c : cases) {
        Mod_List_Fun::ResetImport();
        prompter.shown.clear();
        const QString head = QString::fromUtf8(c.file);
        const bool cgi = head.endsWith("<br/>");
        const QString p = path(cgi ? "h.cgi" : "h.CSV");
        writeFile(p, (head + (cgi ? "" : "\r\n")).toUtf8());
        const std::string what = std::to_string(c.kind) + " " + c.file;
        EXPECT_TRUE(Mod_List::ImportFromFile(c.kind, p)) << what;
        const bool accepted = QString(c.missing).isEmpty();
        EXPECT_EQ(staged(c.kind), accepted) << what;
        if (accepted) {
            EXPECT_TRUE(messages().isEmpty()) << what << ": " << messages().join("|").toStdString();
            continue;
        }
        ASSERT_EQ(gImportFailures.size(), 1u) << what;
        const QString summary = Mod_List::ImportSummary();
        EXPECT_TRUE(summary.contains(p + ": L29165 1 %2 %3: " + c.missing)) << what << ": " << summary.toStdString();
        const QString language(c.language);
        EXPECT_EQ(summary.contains("L1502"), !language.isEmpty()) << what << ": " << summary.toStdString();
        EXPECT_EQ(summary.contains("L99541"), !language.isEmpty()) << what << ": " << summary.toStdString();
        ASSERT_EQ(messages().size(), 1) << what;
        EXPECT_EQ(messages()[0].contains("L99541"), !language.isEmpty()) << what;
    }
}

TEST_F(ImportHeader, ARefusedHeaderLeavesTheCodeplugAsItWas)
{
    FillFixture();
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("before.rdt")));
    // The titles that read the same in every language: the number and "TDMA".
    std::array<QString, 20> paths;
    paths[0] = csv("tdma.CSV", {"\"L10000\",\"L20042\"", "\"1\",\"L20085\""});
    ASSERT_TRUE(Frm_Import_Logic::ImportPaths(paths));
    const QString summary = messages().last();
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("after.rdt")));
    EXPECT_EQ(readFile(path("before.rdt")), readFile(path("after.rdt")));
    EXPECT_TRUE(summary.startsWith("L29181")) << summary.toStdString();
    EXPECT_TRUE(summary.contains(paths[0] + ": L29165 1 %2 %3: L99540 \"L20001\"")) << summary.toStdString();
}

} // namespace
