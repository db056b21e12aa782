// Duplicate IDs and names inside one file: the message, the two questions, renaming, the report.
#include "ImportFixture.h"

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
    const QString p = csv("c.CSV", {"\"L10500\",\"Radio ID\",\"Name\"", "\"1\",\"100\",\"a\"", "\"2\",\"100\",\"b\""});
    EXPECT_FALSE(Mod_List::ImportFromFile(5, p));
    EXPECT_EQ(messages(), QStringList{"L99007"});
    EXPECT_EQ(gConflictLines, QStringList{"L99007,L29115:100(L990122,L990121)"});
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
    EXPECT_EQ(name(14), "BCDEFGHIJKLMNOP1");
    EXPECT_EQ(name(16), QStringLiteral("二三四五六七八1"));
}

TEST_F(ImportConflict, RenamedDuplicatesFollowOneRule)
{
    // File rows and the names they are stored under once duplicates get new names: trailing
    // digits are replaced, the suffix widens at 10, names at the byte limit lose their first
    // character, and a new name never takes one an earlier row holds.
    QStringList twelve, twelveOut{"AB"};
    for (int i = 0; i < 12; ++i)
        twelve << "AB";
    for (int i = 1; i <= 11; ++i)
        twelveOut << QStringLiteral("AB%1").arg(i);
    const QString cjk = QStringLiteral("一二三四五六七八");
    const struct
    {
        QStringList rows, stored;
    } cases[] = {
        {{"CH", "CH", "CH", "CH1", "CH"}, {"CH", "CH1", "CH2", "CH3", "CH4"}},
        {{"", "", ""}, {"", "1", "2"}},
        {{"A", "B", "A", "B", "A1", "A"}, {"A", "B", "A1", "B1", "A2", "A3"}},
        {{"X9", "X9", "X9", "X1"}, {"X9", "X1", "X2", "X3"}},
        {twelve, twelveOut},
        {{"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
         {"ABCDEFGHIJKLMNOP", "BCDEFGHIJKLMNOP1", "BCDEFGHIJKLMNOP2"}},
        {{cjk, cjk, cjk}, {cjk, QStringLiteral("二三四五六七八1"), QStringLiteral("二三四五六七八2")}},
    };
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

} // namespace
