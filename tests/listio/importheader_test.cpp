// Header matching: titles by text in any order, unknown titles, blanks and NULs, case, the
// number-only header and the wide group-list layout.
#include "ImportFixture.h"

#include "listio/Mod_list_LineStr.h"

namespace {

class ImportHeader : public ImportFixture
{
};

TEST_F(ImportHeader, TitlesMapToColumns)
{
    // Radio IDs keep three slots: the number title in the fourth cell lies beyond them and is ignored.
    Mod_ListPort::InitColumnMap(1);
    EXPECT_TRUE(Mod_List::ReadHeaderLine(1, "\"L10103\",\"unknown\",\" L10101 \",\"L10100\""));
    EXPECT_EQ(gImportColumnMap, (std::vector<int>{2, -1, 1}));
    Mod_ListPort::InitColumnMap(1);
    EXPECT_FALSE(Mod_List::ReadHeaderLine(1, "\"L10100\",\"l10101\""));  // case counts; number only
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
    EXPECT_EQ(gImportColumnMap.size(), 16u);
    EXPECT_EQ(gImport().GCallLists[0].G_Count, 14);
    gSameName = 1;
    EXPECT_TRUE(Mod_List::ImportFromFile(8, p));
    EXPECT_EQ(gImportColumnMap.size(), 30u);
}

} // namespace
