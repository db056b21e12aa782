// The headless driver's list export: a set with its index file, and one kind.
#include "../support/CodeplugSessionCli.h"

#include "platform/Files.h"

#include <QDir>

namespace {

QByteArray readFile(const QString& p) { return platform::files::readAll(p).value_or(QByteArray()); }

TEST(ListExportCli, ExportsTheSetAndOneKind)
{
    QTemporaryDir dir;
    ASSERT_EQ(runCli(dir, {"new", "a.rdt"}).exitCode, 0);
    const CliRun set = runCli(dir, {"export-lists", "a.rdt", "out"});
    ASSERT_EQ(set.exitCode, 0) << set.out.toStdString();
    const QStringList index = QString::fromLatin1(readFile(dir.filePath("out/ListSet.LST"))).split("\r\n");
    ASSERT_EQ(index.size(), 19);
    EXPECT_EQ(index[0], "17");
    EXPECT_EQ(index[1], "0,\"Channel.CSV\"");
    EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files).size(), 18);
    EXPECT_TRUE(readFile(dir.filePath("out/RadioID.CSV")).startsWith("\"No.\",\"Radio ID\",\"Name\"\r\n"));
    EXPECT_EQ(readFile(dir.filePath("out/QuickCall.CSV")).count("\r\n"), 5);

    const CliRun one = runCli(dir, {"export-list", "a.rdt", "5", "c.csv"});
    EXPECT_EQ(one.exitCode, 0);
    EXPECT_EQ(readFile(dir.filePath("c.csv")), readFile(dir.filePath("out/Contact.CSV")));
    const CliRun fm = runCli(dir, {"export-list", "a.rdt", "7", "fm.csv"});
    EXPECT_EQ(fm.exitCode, 1);
    EXPECT_TRUE(fm.out.contains("message: ExportToFileError---7--fm.csv"));
}

} // namespace
