// The import pipeline: every malformed fixture refused as a whole with its line, the next file
// still read; row counting, capacities, .cgi and .LST files, and a huge .cgi read as a stream.
#include "ImportFixture.h"

#include <QDir>
#include <sys/resource.h>

namespace {

class ListImport : public ImportFixture
{
protected:
    // A good status-message file, read after each refused one.
    QString goodFile() { return csv("good.CSV", {"\"L30320\",\"L30321\"", "\"1\",\"Hello\""}); }
};

TEST_F(ListImport, MalformedFilesAreRefusedWholeAndTheNextFileIsRead)
{
    const struct
    {
        const char* file;
        int kind;
        const char* line;  // "" when the reason names no line
    } cases[] = {
        {"missing.CSV", 1, ""},
        {"empty.CSV", 1, ""},
        {"blank_lines.CSV", 1, ""},
        {"wrong_header.CSV", 1, "L29165 1"},
        {"number_only_header.CSV", 1, "L29165 1"},
        {"utf16.CSV", 1, ""},
        {"bad_bytes.CSV", 1, "L29165 2"},
        {"unstorable.CSV", 1, "L29165 3"},
        {"over100cells.CSV", 1, "L29165 2"},
        {"short_row.CSV", 1, "L29165 3"},
        {"long_row.CSV", 1, "L29165 2"},
        {"record0.CSV", 1, "L29165 3"},
        {"same_record.CSV", 1, "L29165 3"},
        {"number_too_large.CSV", 1, "L29165 2"},
        {"not_number.CSV", 18, "L29165 2"},
        {"too_many_members.CSV", 2, "L29165 2"},
        {"bad_tone5.CSV", 9, "L29165 2"},
        {"cut_off.cgi", 5, ""},
        {"cgi_100cells.cgi", 5, "L29165 1"},
    };
    const QString good = goodFile();
    for (const auto& c : cases) {
        Mod_List_Fun::ResetImport();
        prompter.shown.clear();
        const QString file = data(QStringLiteral("malformed/") + c.file);
        EXPECT_TRUE(Mod_List::ImportFromFile(c.kind, file)) << c.file;
        ASSERT_EQ(messages().size(), 1) << c.file;
        const QString m = messages()[0];
        EXPECT_TRUE(m.startsWith(QStringLiteral("ImportFromFileError---%1--%2\n").arg(c.kind).arg(file)))
            << c.file << ": " << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromLatin1(c.line))) << c.file << ": " << m.toStdString();
        EXPECT_FALSE(staged(c.kind)) << c.file;
        ASSERT_EQ(gImportFailures.size(), 1u);
        EXPECT_EQ(gImportFailures[0].kind, c.kind);
        // Nothing of the refused file stays staged.
        EXPECT_EQ(gImport().RadioIds[0].Valid, 0) << c.file;
        EXPECT_EQ(gImport().Contacts[0].Valid, 0) << c.file;
        EXPECT_EQ(gImport().ZoneBars[0].Zone1, 0) << c.file;
        EXPECT_TRUE(Mod_List::ImportFromFile(ListFileKind::StatusMsg, good));
        EXPECT_TRUE(staged(ListFileKind::StatusMsg)) << c.file;
        EXPECT_EQ(ModShowFreFun::RTrimNul(gImport().StatusMsgs[0].Content), "Hello");
    }
}

TEST_F(ListImport, IndexFilesAreRefusedBeforeAnythingIsRead)
{
    for (const char* f : {"count0.LST", "short.LST", "kind25.LST", "dotdot.LST", "absolute.LST"}) {
        Mod_List_Fun::ResetImport();
        prompter.shown.clear();
        EXPECT_FALSE(Mod_List::ImportFromFileList(data(QStringLiteral("malformed/") + f))) << f;
        ASSERT_EQ(messages().size(), 1) << f;
        EXPECT_TRUE(messages()[0].startsWith("ImportFromFileListError\n")) << f;
        EXPECT_FALSE(staged(ListFileKind::RadioId));
    }
}

TEST_F(ListImport, RowsUpToTheCapacityAndNotOneMore)
{
    QStringList lines{"\"L10000\",\"L20001\",\"L20010\""};
    for (int i = 1; i <= 300; ++i)
        lines << QStringLiteral("\"\",\"CH%1\",\"400\"").arg(i);
    EXPECT_TRUE(Mod_List::ImportFromFile(0, csv("c300.CSV", lines)));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains("L29165 258")) << messages()[0].toStdString();
    EXPECT_FALSE(staged(0));
    EXPECT_EQ(gImport().Channels[0].Valid, 0);

    prompter.shown.clear();
    lines = lines.mid(0, 257);
    EXPECT_TRUE(Mod_List::ImportFromFile(0, csv("c256.CSV", lines)));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(staged(0));
    EXPECT_EQ(ModShowFreFun::RTrimNul(gImport().Channels[255].Name), "CH256");
}

TEST_F(ListImport, BlankLinesAndEmptyRowsAndRecordNumbers)
{
    // LF line ends, a blank line (no row), a row of empty cells (one row number), a number cell.
    const QString p = path("r.CSV");
    writeFile(p, "\"L10100\",\"L10101\",\"L10103\"\n\"\",\"11\",\"a\"\n\n,,\n\"\",\"12\",\"b\"\n\"9\",\"13\",\"c\"\n\"x\",\"14\",\"d\"");
    EXPECT_TRUE(Mod_List::ImportFromFile(1, p));
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    const auto& r = gImport().RadioIds;
    EXPECT_EQ(r[0].Code, 11);
    EXPECT_EQ(r[1].Valid, 0);
    EXPECT_EQ(r[2].Code, 12);
    EXPECT_EQ(r[8].Code, 13);
    EXPECT_EQ(r[4].Code, 14); // text in the number cell: the row counter
}

TEST_F(ListImport, UtfEightMarkedFilesAndReorderedColumns)
{
    const QString p = path("u.CSV");
    QByteArray raw = "\xEF\xBB\xBF";
    raw += QStringLiteral("\"L10103\",\"L10101\",\"L10100\"\r\n\"张三\",\"7\",\"4\"\r\n").toUtf8();
    writeFile(p, raw);
    EXPECT_TRUE(Mod_List::ImportFromFile(1, p));
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    EXPECT_EQ(gImport().RadioIds[3].Code, 7);
    EXPECT_EQ(ModShowFreFun::RTrimNul(gImport().RadioIds[3].Name), QStringLiteral("张三"));
}

TEST_F(ListImport, DownloadedContactLists)
{
    const QString p = path("list.cgi");
    writeFile(p, "Radio ID,Callsign,Name,City<br/>100,\"K1,AB\", Smith ,Paris<br/>200,B2,\"Lee, J\",Rome<br/>\r\n");
    EXPECT_TRUE(Mod_List::ImportFromFile(5, p));
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    const auto& c = gImport().Contacts;
    EXPECT_EQ(c[0].Code, 100);
    EXPECT_EQ(ModShowFreFun::RTrimNul(c[0].Name), QString("Smith"));
    EXPECT_EQ(ModShowFreFun::RTrimNul(c[0].CallSign), QString("K1,AB"));
    EXPECT_EQ(ModShowFreFun::RTrimNul(c[1].Name), QString("Lee, J"));
    EXPECT_EQ(c[2].Valid, 0);
}

TEST_F(ListImport, SecondImportStartsFromClearedStaging)
{
    const QString bars = csv("bars.CSV", {"\"L22000\",\"L22001\"", "\"1\",\"2\"", "\"3\",\"4\""});
    EXPECT_TRUE(Mod_List::ImportFromFile(18, bars));
    EXPECT_EQ(gImport().ZoneBars[1].Zone1, 3);
    Mod_List_Fun::ResetImport();
    EXPECT_EQ(gImport().ZoneBars[1].Zone1, 0);
    const QString one = csv("bars1.CSV", {"\"L22000\",\"L22001\"", "\"5\",\"6\""});
    EXPECT_TRUE(Mod_List::ImportFromFile(18, one));
    EXPECT_EQ(gImport().ZoneBars[0].Zone1, 5);
    EXPECT_EQ(gImport().ZoneBars[1].Zone1, 0);
}

TEST_F(ListImport, KindsNotReadNeedNoFile)
{
    for (int k : {4, 6, 7, 15})
        EXPECT_TRUE(Mod_List::ImportFromFile(k, path("nothing.CSV")));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ListImport, AHugeDownloadIsReadAsAStream)
{
    // 200 MB of records: refused at record 10,001 without holding the file.
    const QString p = path("huge.cgi");
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Radio ID,Name<br/>");
        const qint64 target = 200LL * 1024 * 1024;
        QByteArray rec;
        for (int id = 1; f.size() < target; ++id) {
            rec += QByteArray::number(id) + ",A contact name with padding to make the record long enough<br/>";
            if (rec.size() > (1 << 20)) {
                f.write(rec);
                rec.clear();
            }
        }
    }
    EXPECT_TRUE(Mod_List::ImportFromFile(5, p));
    struct rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    EXPECT_LT(ru.ru_maxrss, 100L * 1024) << "peak resident size in KiB";
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains("L29171")) << messages()[0].toStdString();
    EXPECT_FALSE(staged(5));
    EXPECT_EQ(gImport().Contacts[0].Valid, 0);
    QFile::remove(p);
}

} // namespace
