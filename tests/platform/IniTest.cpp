/*
 * Checks the ini helpers against files written into a per-test temporary folder with
 * files::writeAtomic and read back with files::readAll. Reads match sections and keys without
 * regard to case, trim blanks, strip matching quotes and take the first match. Writes change only
 * the value bytes and keep line endings and a leading BOM; they add keys and sections and create
 * the file and its folder. Writes that would add lines are refused. Reads still see a file changed
 * behind their back.
 */
#include "platform/Files.h"
#include "platform/Ini.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class IniTest : public ::testing::Test
{
protected:
    // Each TEST_F builds a new fixture, so every test gets its own empty folder.
    QTemporaryDir dir;
    QString path(const char* name = "t.ini") const { return dir.filePath(QString::fromLatin1(name)); }
    // A failing ASSERT_TRUE inside this void helper ends only the helper, not the test that called
    // it.
    void put(const QString& p, const QByteArray& data) { ASSERT_TRUE(files::writeAtomic(p, data)); }
    // The placeholder keeps a missing file from comparing equal to expected empty content.
    QByteArray get(const QString& p) { return files::readAll(p).value_or("<missing>"); }
};

TEST_F(IniTest, ReadsWithProfileStringRules)
{
    // CRLF lines with blanks, quotes, a comment, a duplicate key in other case, a line with no
    // '=', and "[LANGUAGE]" repeating an earlier section in other case.
    put(path(), "top=before any section\r\n"
                "[Language]\r\n"
                "  Skin  =   blue   \r\n"
                "; Skin=comment\r\n"
                "Quoted=\"  padded  \"\r\n"
                "Single='x'\r\n"
                "Mixed=\"x'\r\n"
                "Lone=\"\r\n"
                "skin=second\r\n"
                "Empty=\r\n"
                "NoEquals\r\n"
                "Chinese=中文信道\r\n"
                "[other]\r\n"
                "Skin=other\r\n"
                "[LANGUAGE]\r\n"
                "Late=in repeated section\r\n");
    const struct
    {
        const char *section, *key, *expected;
    } cases[] = {
        {"language", "SKIN", "blue"},       // case-insensitive, trimmed, first match wins
        {"Language", "Quoted", "  padded  "}, // matching quotes go, blanks inside stay
        {"Language", "Single", "x"},
        {"Language", "Mixed", "\"x'"},      // quotes that do not match stay
        {"Language", "Lone", "\""},
        {"Language", "Empty", ""},
        {"Language", "NoEquals", ""},
        {"Language", "Chinese", "中文信道"},
        {"Other", "skin", "other"},
        {"Language", "; Skin", "DEF"},      // comments are not keys
        {"Language", "top", "DEF"},         // lines before the first section are ignored
        {"Language", "Late", "DEF"},        // only the first section of a name counts
        {"Missing", "Skin", "DEF"},
        {"Language", "Missing", "DEF"},
    };
    // Each case streams its section and key so a failure names the row.
    for (const auto& c : cases)
        EXPECT_EQ(ini::read(path(), c.section, c.key, "DEF"), QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
    EXPECT_EQ(ini::read(path("nofile.ini"), "Language", "Skin", "DEF"), "DEF");
    // Keys come in file order, without the comment, the second "skin" or the keys of the repeated
    // section.
    EXPECT_EQ(ini::keys(path(), "LANGUAGE"),
              (QStringList{"Skin", "Quoted", "Single", "Mixed", "Lone", "Empty", "NoEquals", "Chinese"}));
    // A section keeps the spelling of its first header; lines before any header form no section.
    EXPECT_EQ(ini::sections(path()), (QStringList{"Language", "other"}));
    // A limit of 3 returns only two characters of "blue".
    EXPECT_EQ(ini::readLimited(path(), "Language", "Skin", {}, 3), "bl");
}

TEST_F(IniTest, WriteReplacesInPlaceAndKeepsEveryOtherByte)
{
    const QByteArray before = "; header\r\n"
                              "[A]\r\n"
                              "  Key = old value ;not a comment\r\n"
                              "Other=1\r\n"
                              "\r\n"
                              "[B]\n"   // a line with a different ending stays as it is
                              "x=2";
    put(path(), before);
    // The line keeps its leading blanks and "Key = "; everything after the '=' is the value,
    // including ";not a comment".
    ASSERT_TRUE(ini::write(path(), "a", "KEY", "new"));
    // Apart from the value, the file is byte for byte the same.
    EXPECT_EQ(get(path()), QByteArray(before).replace("old value ;not a comment", "new"));
    EXPECT_EQ(ini::read(path(), "A", "Key"), "new");

    // A missing key goes after the last non-blank line of its section, in the file's line ending.
    ASSERT_TRUE(ini::write(path(), "A", "Added", "3"));
    // "Added=3" goes after "Other=1" and before the blank line, ending in CRLF although "[B]" ends
    // in a bare LF.
    EXPECT_EQ(get(path()), "; header\r\n[A]\r\n  Key = new\r\nOther=1\r\nAdded=3\r\n\r\n[B]\nx=2");
    // ... also when that line is the last line of the file, without an ending.
    ASSERT_TRUE(ini::write(path(), "B", "y", "4"));
    // The unended "x=2" gets a CRLF before the new line, and "[B]\n" keeps its LF.
    EXPECT_EQ(get(path()), "; header\r\n[A]\r\n  Key = new\r\nOther=1\r\nAdded=3\r\n\r\n[B]\nx=2\r\ny=4\r\n");
    // A missing section goes at the end.
    ASSERT_TRUE(ini::write(path(), "C", "z", "中"));
    EXPECT_EQ(get(path()),
              "; header\r\n[A]\r\n  Key = new\r\nOther=1\r\nAdded=3\r\n\r\n[B]\nx=2\r\ny=4\r\n[C]\r\nz=中\r\n");
    // The section and key match without regard to case, and the UTF-8 value reads back unchanged.
    EXPECT_EQ(ini::read(path(), "c", "Z"), "中");
}

TEST_F(IniTest, WriteKeepsUnixLineEndingsAndBom)
{
    put(path(), "\xEF\xBB\xBF[S]\nk=v\n");
    EXPECT_EQ(ini::read(path(), "S", "k"), "v");
    ASSERT_TRUE(ini::write(path(), "S", "n", "w"));
    // The added line ends in LF like the rest, and the BOM stays in front.
    EXPECT_EQ(get(path()), "\xEF\xBB\xBF[S]\nk=v\nn=w\n");
}

TEST_F(IniTest, WriteCreatesMissingFileAndFolder)
{
    const QString p = dir.filePath("sub/new.ini");
    // With no file to copy a line ending from, the new file uses CRLF.
    ASSERT_TRUE(ini::write(p, "language", "CommHandle", "5"));
    EXPECT_EQ(get(p), "[language]\r\nCommHandle=5\r\n");
}

TEST_F(IniTest, WriteRefusesTextThatWouldAddLines)
{
    put(path(), "[S]\r\nk=v\r\n");
    // Each of these four writes is refused: a value with a line break, a key containing '=', a
    // section containing ']' and an empty key. The file stays as it was.
    EXPECT_FALSE(ini::write(path(), "S", "k", "a\r\n[T]"));
    EXPECT_FALSE(ini::write(path(), "S", "k=x", "v"));
    EXPECT_FALSE(ini::write(path(), "S]", "k", "v"));
    EXPECT_FALSE(ini::write(path(), "S", "", "v"));
    EXPECT_EQ(get(path()), "[S]\r\nk=v\r\n");
}

TEST_F(IniTest, CacheSeesChangesMadeBehindItsBack)
{
    put(path(), "[S]\r\nk=one\r\n");
    EXPECT_EQ(ini::read(path(), "S", "k"), "one");
    put(path(), "[S]\r\nk=three\r\n"); // other size
    EXPECT_EQ(ini::read(path(), "S", "k"), "three");
    // Same size as the file before, so only the file having been replaced can show the change.
    put(path(), "[S]\r\nk=four!\r\n"); // same size, new file (rename)
    EXPECT_EQ(ini::read(path(), "S", "k"), "four!");
    ASSERT_TRUE(QFile::remove(path()));
    // Once the file is removed, the read gives the default.
    EXPECT_EQ(ini::read(path(), "S", "k", "gone"), "gone");
}

} // namespace
