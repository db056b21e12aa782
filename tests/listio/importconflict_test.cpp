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

} // namespace
