// The headless driver's list export: a set with its index file, and one kind; a set's folder made
// or named with the system's reason.
#include "../support/CodeplugSessionCli.h"

#include "platform/Files.h"
#include "platform/SystemError.h"

#include <cerrno>
#include <QDir>
#include <QFileInfo>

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

// A list by its name as its file in a set is named, in any letter case, with blanks or ".CSV":
// the same file as by its number. A name or number of no list with a file writes nothing and
// ends with exit 1; --help lists the lists.
TEST(ListExportCli, ExportsOneListByItsNameOrNumber)
{
    QTemporaryDir dir;
    ASSERT_EQ(runCli(dir, {"new", "a.rdt"}).exitCode, 0);
    ASSERT_EQ(runCli(dir, {"export-list", "a.rdt", "1", "by-number.csv"}).exitCode, 0);
    for (const char* name : {"RadioID", "radio id", "RADIOID.csv"}) {
        QFile::remove(dir.filePath("by-name.csv"));
        const CliRun run = runCli(dir, {"export-list", "a.rdt", name, "by-name.csv"});
        EXPECT_EQ(run.exitCode, 0) << name << run.out.toStdString();
        EXPECT_EQ(readFile(dir.filePath("by-name.csv")), readFile(dir.filePath("by-number.csv"))) << name;
    }
    for (const char* kind : {"Channels", "4", "6", "20", "-1"}) {
        const CliRun run = runCli(dir, {"export-list", "a.rdt", kind, "none.csv"});
        EXPECT_EQ(run.exitCode, 1) << kind;
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("none.csv"))) << kind;
    }
    // A kind typed at length is quoted by its start and its length, whatever its length.
    const QString longKind = QString(120000, u'k');
    const CliRun longRun = runCli(dir, {"export-list", "a.rdt", longKind, "none.csv"});
    EXPECT_EQ(longRun.exitCode, 1);
    EXPECT_TRUE(longRun.err.startsWith("export-list: " + QString(64, u'k') + "… (120000 characters) is no list"))
        << longRun.err.left(300).toStdString();
    EXPECT_LT(longRun.err.size(), 2000);
    const CliRun help = runCli(dir, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* line : {"   0  Channel\n", "   1  RadioID\n", "  19  ZDC1200Code\n"})
        EXPECT_TRUE(help.out.contains(line)) << line << help.out.toStdString();
    EXPECT_FALSE(help.out.contains("  4  AddressBook"));
}

// The folder of a set is made where it is missing, folders above it too; one the system refuses
// (a file in its place, or above it) is named with the system's reason, and nothing is written.
TEST(ListExportCli, TheSetsFolderIsMadeOrNamedWithTheSystemsReason)
{
    QTemporaryDir dir;
    ASSERT_EQ(runCli(dir, {"new", "a.rdt"}).exitCode, 0);
    const CliRun deep = runCli(dir, {"export-lists", "a.rdt", "one/two"});
    ASSERT_EQ(deep.exitCode, 0) << deep.out.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("one/two/ListSet.LST")));
    QFile file(dir.filePath("afile"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const char* target : {"afile", "afile/sub"}) {
        const CliRun run = runCli(dir, {"export-lists", "a.rdt", target});
        EXPECT_EQ(run.exitCode, 1) << target;
        EXPECT_TRUE(run.out.contains(QStringLiteral("message: ExportToFileListError %1: %2\n").arg(target, platform::systemReason(ENOTDIR))))
            << run.out.toStdString();
        EXPECT_EQ(run.out.count(target), 1) << run.out.toStdString();
    }
    EXPECT_EQ(QFileInfo(dir.filePath("afile")).size(), 0);
}

} // namespace
