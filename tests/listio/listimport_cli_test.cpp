// The headless driver's list import: a file without its name column, a set exported in another
// interface language, downloads with line breaks or without one usable record, UTF-8 without its
// mark, cells their columns do not take, a zone file without its last line break, titles of
// another spelling, paths the system refuses. A refused file leaves the output codeplug unwritten.
#include "../support/CodeplugSessionCli.h"

#include "listio/Mod_ListExport.h"
#include "listio/Mod_list_LineStr.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/SystemError.h"

#include <cerrno>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <clocale>
#include <optional>
#include <string>
#include <utility>
#include <sys/stat.h>

namespace {

QByteArray readFile(const QString& p) { return platform::files::readAll(p).value_or(QByteArray()); }

void writeFile(const QString& p, const QByteArray& bytes)
{
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The system locale the program starts under (and so its interface language), for one run.
CliRun runAs(const char* lcid, const QTemporaryDir& dir, const QStringList& args)
{
    const std::optional<QByteArray> old =
        qEnvironmentVariableIsSet("T410_LCID") ? std::optional(qgetenv("T410_LCID")) : std::nullopt;
    qputenv("T410_LCID", lcid);
    const CliRun run = runCli(dir, args);
    if (old)
        qputenv("T410_LCID", *old);
    else
        qunsetenv("T410_LCID");
    return run;
}

// Whether the machine has the locale zh_CN.GBK, whose terminal takes GBK.
bool haveGbkLocale()
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const bool have = std::setlocale(LC_ALL, "zh_CN.GBK") != nullptr;
    std::setlocale(LC_ALL, saved.c_str());
    return have;
}

class ListImportCli : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(runAs("409", dir, {"new", "base.rdt"}).exitCode, 0); }
    QString file(const QString& name) const { return dir.filePath(name); }
    // Imports one file into base.rdt; the contacts of the written codeplug as its list file shows them.
    CliRun import(const QString& name, const QStringList& options = {}, const QString& base = "base.rdt")
    {
        return runAs("409", dir, QStringList{"import-lists"} + options + QStringList{base, name, "out.rdt"});
    }
    QByteArray exported(int kind) { return exportedFrom("out.rdt", kind); }
    QByteArray exportedFrom(const QString& rdt, int kind)
    {
        QFile::remove(file("list.csv"));
        EXPECT_EQ(runAs("409", dir, {"export-list", rdt, QString::number(kind), "list.csv"}).exitCode, 0);
        return readFile(file("list.csv"));
    }
    QTemporaryDir dir;
};

TEST_F(ListImportCli, AChannelFileWithoutItsNameColumnIsRefused)
{
    writeFile(file("Channel.CSV"), "\"No.\",\"TDMA\"\r\n\"1\",\"On\"\r\n");
    const CliRun run = import("Channel.CSV");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(file("out.rdt")));
    EXPECT_FALSE(run.out.contains("Import Complete!")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("Channel.CSV: Line 1: The header lacks these columns: \"Channel Name\""))
        << run.out.toStdString();
}

TEST_F(ListImportCli, ASetExportedInChineseIsRefusedUnderEnglishWithTheLanguageNamed)
{
    ASSERT_EQ(runAs("804", dir, {"export-lists", "base.rdt", "zh"}).exitCode, 0);
    const CliRun run = runAs("409", dir, {"import-lists", "base.rdt", "zh/ListSet.LST", "out.rdt"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(file("out.rdt")));
    const QString summary = run.out.mid(run.out.lastIndexOf("message: "));
    EXPECT_TRUE(summary.startsWith("message: These files were not imported:")) << summary.toStdString();
    // Every file but the zone bars', which the import does not read.
    EXPECT_EQ(summary.count("Simplified Chinese"), 16) << summary.toStdString();
    EXPECT_TRUE(summary.contains("电子围栏.CSV: The import does not read this list")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("with the interface in that language")) << summary.toStdString();
    // In the language it was exported in, the same set is taken.
    const CliRun back = runAs("804", dir, {"import-lists", "base.rdt", "zh/ListSet.LST", "out.rdt"});
    EXPECT_EQ(back.exitCode, 0) << back.out.toStdString();
}

TEST_F(ListImportCli, DownloadsWithLineBreaksAndWithoutAUsableRecord)
{
    const QByteArray head = "Radio ID,Callsign,Name,City,State,Country,Remarks<br/>";
    const QByteArray record = "1000000,C0,Name 0,City,State,Country,Remark 0<br/>";
    std::optional<QByteArray> first;
    for (const char* gap : {"", "\n", "\r\n"}) {
        writeFile(file("dl.cgi"), head + gap + record + gap);
        // The default codeplug's channels call its one contact, which the download replaces.
        const CliRun run = import("dl.cgi", {"--accept-changes"});
        ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains("message: Import complete, with these changes")) << run.out.toStdString();
        const QByteArray contacts = exported(5);
        EXPECT_TRUE(contacts.contains("\"1\",\"1000000\",\"Name 0\"")) << contacts.toStdString();
        if (!first)
            first = contacts;
        EXPECT_EQ(contacts, *first) << gap;
    }
    QFile::remove(file("out.rdt"));
    writeFile(file("text.cgi"), head + "\r\nDL1ABC,DL1ABC,Hans,City,State,Country,Remark<br/>\r\n");
    const CliRun text = import("text.cgi");
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(file("out.rdt")));
    EXPECT_TRUE(text.out.contains("Not one record could be stored: records left out: 1")) << text.out.toStdString();
}

TEST_F(ListImportCli, UtfEightWithoutItsMark)
{
    // "José Müller" reads "Jos茅 M眉ller" in GBK, text too: refused unless the encoding is named.
    writeFile(file("RadioID.CSV"), QStringLiteral("\"No.\",\"Radio ID\",\"Name\"\r\n\"1\",\"5\",\"José Müller\"\r\n").toUtf8());
    EXPECT_EQ(import("RadioID.CSV").exitCode, 1);
    const CliRun run = import("RadioID.CSV", {"--encoding", "utf-8"});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    // Written back in the codeplug's code page, GBK.
    EXPECT_TRUE(exported(1).contains("\"1\",\"5\",\"Jos\xA8\xA6 M\xA8\xB9ller\""));
}

// A refusal no answer mends, printed on one line: each of its lines a statement of its own.
TEST_F(ListImportCli, ARefusalOfMoreRowsThanTheListHoldsReadsAsSentences)
{
    // "Иван" reads as other text in GBK: without the refusal the file would be asked about.
    QByteArray csv = "\"No.\",\"Radio ID\",\"Name\",\"Call Type\",\"Call Alert\"\r\n";
    for (int i = 1; i <= 10001; ++i)
        csv += QStringLiteral("\"%1\",\"%2\",\"Иван%1\",\"Private Call\",\"None\"\r\n").arg(i).arg(1000 + i).toUtf8();
    writeFile(file("Contact.CSV"), csv);
    const CliRun run = import("Contact.CSV");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains("(10000). The same whether")) << run.out.toStdString();
    EXPECT_FALSE(QFile::exists(file("out.rdt")));
}

TEST_F(ListImportCli, CellsTheColumnsDoNotTakeAreNamedAndNothingIsWritten)
{
    const QByteArray head = "\"No.\",\"Channel Name\",\"RX Frequency (MHz)\",\"TX Frequency\",\"Power\",\"Time Slot\","
                            "\"DTMF Code\"\r\n";
    writeFile(file("Channel.CSV"), head + "\"1\",\"A\",\"440\",\"440\",\"Highest\",\"2.0\",\"1\"\r\n"
                                          "\"2\",\"B\",\"440\",\"490\",\"High\",\"2\",\"99\"\r\n"
                                          "\"3\",\"C\",\"\",\"440\",\"High\",\"1\",\"1\"\r\n");
    const CliRun run = import("Channel.CSV");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(file("out.rdt")));
    for (const char* cell :
         {"Line 2: Column \"Power\": Not one of the texts of this column: \"Highest\" (the column takes \"Low\", "
          "\"Middle\", \"High\", \"Max\")",
          "Line 3: Column \"TX Frequency\": The frequency is out of the band range!",
          "Line 3: Column \"DTMF Code\": 99 is not a whole number from 1 to 16",
          "Line 4: Column \"RX Frequency (MHz)\": The record needs a value in this column"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(cell))) << cell << "\n" << run.out.toStdString();

    // Letter case aside and "2.0" for 2, the same channel is taken as written (the alarm channels
    // of the new codeplug move to it).
    writeFile(file("Channel.CSV"), head + "\"1\",\"A\",\"440\",\"440\",\"high\",\"2.0\",\"1\"\r\n");
    const CliRun fixed = import("Channel.CSV", {"--accept-changes"});
    ASSERT_EQ(fixed.exitCode, 0) << fixed.out.toStdString();
    const QByteArray channels = exported(0);
    EXPECT_TRUE(channels.contains("\"1\",\"A\",\"440.00000\",\"440.00000\",\"Digital\",\"High\"")) << channels.toStdString();
    EXPECT_TRUE(channels.contains(",\"1\",\"2\",\"\",")) << channels.toStdString();  // colour code 1, slot 2
}

TEST_F(ListImportCli, AContactIdBeyondTheEditorsRangeRefusesAFileAndLeavesADownloadsRecordOut)
{
    writeFile(file("Contact.CSV"), "\"No.\",\"Radio ID\",\"Name\"\r\n\"1\",\"16777300\",\"Far\"\r\n");
    const CliRun csv = import("Contact.CSV");
    EXPECT_EQ(csv.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(file("out.rdt")));
    EXPECT_TRUE(csv.out.contains("Line 2: Column \"Radio ID\": 16777300 is not a call ID of this contact")) << csv.out.toStdString();

    writeFile(file("dl.cgi"), "Radio ID,Name<br/>1000,Near<br/>16777300,Far<br/>");
    const CliRun dl = import("dl.cgi", {"--accept-changes"});  // the channels call the new contact
    ASSERT_EQ(dl.exitCode, 0) << dl.out.toStdString();
    EXPECT_TRUE(dl.out.contains("records left out: 1; the first is data record 2")) << dl.out.toStdString();
    const QByteArray contacts = exported(5);
    EXPECT_TRUE(contacts.contains("\"1\",\"1000\",\"Near\"")) << contacts.toStdString();
    EXPECT_FALSE(contacts.contains("Far")) << contacts.toStdString();
}

// The cells of the lines of a list file (CR LF, UTF-8 or 7-bit text).
QList<QStringList> rowsOf(const QByteArray& bytes)
{
    QList<QStringList> rows;
    for (const QString& line : QString::fromUtf8(bytes).split("\r\n", Qt::SkipEmptyParts))
        rows << Mod_list_LineStr::SplitCsvLine(line);
    return rows;
}

QByteArray fileOf(const QList<QStringList>& rows)
{
    QByteArray out;
    for (const QStringList& r : rows)
        out += Mod_ListExport::JoinCells(r).toUtf8() + "\r\n";
    return out;
}

TEST_F(ListImportCli, ARenamedChannelKeepsItsZoneAndNothingIsAsked)
{
    // A zone of the default codeplug's two channels, then the second channel renamed in its file.
    ASSERT_EQ(runAs("409", dir, {"export-lists", "base.rdt", "set"}).exitCode, 0);
    QList<QStringList> channels = rowsOf(readFile(file("set/Channel.CSV")));
    ASSERT_EQ(channels.size(), 3);
    const QString first = channels[1][1], second = channels[2][1];
    QList<QStringList> zones = rowsOf(readFile(file("set/Zone.CSV")));
    zones << QStringList{"1", "Local", first + "|" + second};
    writeFile(file("Zone.CSV"), fileOf(zones));
    ASSERT_EQ(import("Zone.CSV").exitCode, 0);
    ASSERT_TRUE(QFile::rename(file("out.rdt"), file("zoned.rdt")));

    // A name longer than the radio keeps is stored as it keeps it, and said so.
    channels[2][1] = "Simplex-Two";
    writeFile(file("Channel.CSV"), fileOf(channels));
    const CliRun run = import("Channel.CSV", {}, "zoned.rdt");
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("message: Import Complete!")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("line 3: \"Simplex-Two\" stored as \"Simplex-\"")) << run.out.toStdString();
    EXPECT_TRUE(exported(2).contains(("\"" + first + "|Simplex-\"").toUtf8())) << exported(2).toStdString();
}

TEST_F(ListImportCli, ChangesBeyondTheFilesAreRefusedUnlessAccepted)
{
    // A download over contacts the channels call; a channel file whose first two channels swap
    // their numbers, while the alarm names the first.
    writeFile(file("dl.cgi"), "Radio ID,Callsign,Name,City,State,Country,Remarks<br/>1000,C0,Op 0,,,,<br/>");
    ASSERT_EQ(runAs("409", dir, {"export-list", "base.rdt", "0", "Channel.CSV"}).exitCode, 0);
    QList<QStringList> channels = rowsOf(readFile(file("Channel.CSV")));
    const qsizetype cc = channels[0].indexOf("Color Code");
    ASSERT_GE(cc, 0);
    channels[1][cc] = "5";
    writeFile(file("Channel.CSV"), fileOf(channels));
    ASSERT_EQ(import("Channel.CSV").exitCode, 0);
    ASSERT_TRUE(QFile::rename(file("out.rdt"), file("cc5.rdt")));
    std::swap(channels[1][0], channels[2][0]);
    writeFile(file("Channel.CSV"), fileOf(channels));

    // The question names each change in the present tense, the end message after the import in
    // the past; one change alone is named without a count.
    struct Fact
    {
        QString name, asked, done;
    };
    for (const Fact& f :
         {Fact{"dl.cgi", "Channel contacts (record no longer in the codeplug, changed): 2; the first: channel",
               "Channel contacts (record no longer in the codeplug, changed): 2; the first: channel"},
          Fact{"Channel.CSV",
               "The analog alarm channel (record moved to another number, followed): channel 1 \"CH 001\" becomes channel 2 \"CH 001\".",
               "The analog alarm channel (record moved to another number, followed): channel 1 \"CH 001\" became channel 2 \"CH 001\"."}}) {
        SCOPED_TRACE(f.name.toStdString());
        const CliRun refused = import(f.name, {}, "cc5.rdt");
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_FALSE(QFileInfo::exists(file("out.rdt")));
        EXPECT_TRUE(refused.out.contains(f.asked)) << refused.out.toStdString();
        EXPECT_TRUE(refused.out.contains("nothing was imported")) << refused.out.toStdString();
        EXPECT_FALSE(refused.out.contains("Import Complete!"));
        // One blank between two statements, as between two lines.
        EXPECT_FALSE(refused.out.contains("  ")) << refused.out.toStdString();

        const CliRun accepted = import(f.name, {"--accept-changes"}, "cc5.rdt");
        EXPECT_EQ(accepted.exitCode, 0) << accepted.out.toStdString();
        EXPECT_TRUE(accepted.out.contains("message: Import complete, with these changes")) << accepted.out.toStdString();
        EXPECT_TRUE(accepted.out.contains(f.done)) << accepted.out.toStdString();
        EXPECT_TRUE(QFile::remove(file("out.rdt")));
    }
    const CliRun help = runAs("409", dir, {"--help"});
    EXPECT_TRUE(help.out.contains("--accept-changes")) << help.out.toStdString();
}

// A zone row ends in a separator by format: the zone file whose last line lost its line break is
// whole, and imported.
TEST_F(ListImportCli, AZoneFileWithoutItsLastLineBreakIsWhole)
{
    ASSERT_EQ(runAs("409", dir, {"export-lists", "base.rdt", "set"}).exitCode, 0);
    const QList<QStringList> channels = rowsOf(readFile(file("set/Channel.CSV")));
    ASSERT_EQ(channels.size(), 3);
    QByteArray zones = readFile(file("set/Zone.CSV"));
    ASSERT_TRUE(zones.endsWith(",\r\n")) << zones.toStdString();
    zones += ("\"1\",\"Local\",\"" + channels[1][1] + "|" + channels[2][1] + "\",").toUtf8();
    writeFile(file("Zone.CSV"), zones);
    const CliRun run = import("Zone.CSV");
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("message: Import Complete!")) << run.out.toStdString();
    EXPECT_TRUE(exported(2).contains(("\"1\",\"Local\",\"" + channels[1][1] + "|" + channels[2][1] + "\",\r\n").toUtf8()))
        << exported(2).toStdString();
}

// Titles typed in another letter case or with other blanks are read; a title the list does not
// know is named with its column in the end message.
TEST_F(ListImportCli, TitlesOfAnotherSpellingAreReadAndUnknownOnesNamed)
{
    writeFile(file("Contact.CSV"), "\"no.\",\"RadioID\",\" name \",\"Call  Type\",\"Comment\"\r\n"
                                   "\"1\",\"5\",\"Anna\",\"Group Call\",\"mine\"\r\n");
    const CliRun run = import("Contact.CSV");
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("message: Import Complete! Contact (5): Contact.CSV: Columns not read, as this list has "
                                 "no column of their titles: column 5 \"Comment\"\n"))
        << run.out.toStdString();
    EXPECT_TRUE(exported(5).contains("\"1\",\"5\",\"Anna\",\"Group Call\"")) << exported(5).toStdString();
}

// A list file that is a FIFO or lies in a folder that does not exist, an index line with a cell too
// many, an output the system refuses (also one it refuses only when the file is written): each
// refused with a true reason, named once before anything is imported, and nothing written.
TEST_F(ListImportCli, RefusedPathsAreNamedOnceWithTheSystemsReason)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(file("Channel.CSV")).constData(), 0600), 0);
    ASSERT_EQ(runAs("409", dir, {"export-list", "base.rdt", "13", "StatusMessage.CSV"}).exitCode, 0);
    writeFile(file("set.LST"), "2\r\n13,\"StatusMessage.CSV\"\r\n13,\"StatusMessage.CSV\",\"x\"\r\n");
    ASSERT_TRUE(QDir().mkpath(file("folder.rdt")));
    // Refused by the system only when written: a name longer than a file name may be, a folder
    // that takes no new files whatever its permissions say.
    const QString longName = QString(300, QLatin1Char('n')) + ".rdt";
    struct Case
    {
        QString list, out;
        QString said;  // the refusal, as printed
    };
    std::vector<Case> cases = {
        {"Channel.CSV", "out.rdt", "Channel (0): Channel.CSV: Not a regular file: a named pipe (FIFO)"},
        {"missing/Channel.CSV", "out.rdt", "missing/Channel.CSV: The file cannot be read: " + platform::systemReason(ENOENT)},
        {"set.LST", "out.rdt",
         "set.LST: Line 3: cells in the line of entry 2: 3; an entry is a list kind and a file name"},
        {"StatusMessage.CSV", "missing/out.rdt", "missing/out.rdt: " + platform::systemReason(ENOENT)},
        {"StatusMessage.CSV", "folder.rdt", "folder.rdt: " + platform::systemReason(EISDIR)},
        {"StatusMessage.CSV", longName, longName + ": " + platform::systemReason(ENAMETOOLONG)},
    };
    if (QFileInfo("/proc/self").isDir())
        cases.push_back({"StatusMessage.CSV", "/proc/out.rdt", "The file could not be read or written! /proc/out.rdt: "});
    for (const auto& c : cases) {
        const CliRun run = runAs("409", dir, {"import-lists", "base.rdt", c.list, c.out});
        const std::string at = c.list.toStdString() + " -> " + c.out.toStdString() + "\n" + run.out.toStdString();
        EXPECT_EQ(run.exitCode, 1) << at;
        EXPECT_TRUE(run.out.contains(c.said)) << at;
        EXPECT_FALSE(run.out.contains("Import Complete!")) << at;
        EXPECT_FALSE(run.out.contains("Save File OK")) << at;
        EXPECT_FALSE(run.out.contains("Not a regular file: Not a regular file")) << at;
        // The output is named in one message, once.
        if (c.out != "out.rdt") {
            EXPECT_EQ(run.out.count(c.out), 1) << at;
            EXPECT_FALSE(run.out.contains("Import List File")) << at;  // asked nothing
        }
        EXPECT_FALSE(QFileInfo::exists(file("out.rdt"))) << at;
    }
}

// The end message of an import ("Import Complete!", the changes beyond the files) is printed only
// once the output is written, after it; an import that writes nothing names what was refused and
// that the output was not written.
TEST_F(ListImportCli, TheEndOfAnImportIsToldOnlyWithItsCodeplugWritten)
{
    ASSERT_EQ(runAs("409", dir, {"export-lists", "base.rdt", "set"}).exitCode, 0);
    // The channel file without its second channel, which the alarm names: a change beyond the file.
    QList<QByteArray> lines = readFile(file("set/Channel.CSV")).split('\n');
    lines.removeAt(2);
    writeFile(file("set/Channel.CSV"), lines.join('\n'));
    writeFile(file("set/Bad.CSV"), "\"No.\",\"Radio ID\",\"Name\"\r\n\"1\",\"x\",\"Me\"\r\n");
    writeFile(file("set/two.LST"), "2\r\n0,\"Channel.CSV\"\r\n1,\"Bad.CSV\"\r\n");
    const QString complete = "message: Import complete, with these changes beyond what the files say:";
    const struct
    {
        const char* name;
        QString list;
        bool written;
    } cases[] = {
        {"changes and a file refused", "set/two.LST", false},
        {"changes alone", "set/Channel.CSV", true},
    };
    for (const auto& c : cases) {
        QFile::remove(file("out.rdt"));
        const CliRun run = import(c.list, {"--accept-changes"});
        const std::string at = std::string(c.name) + "\n" + run.out.toStdString();
        EXPECT_EQ(run.exitCode, c.written ? 0 : 1) << at;
        EXPECT_EQ(QFileInfo::exists(file("out.rdt")), c.written) << at;
        if (c.written) {
            // Told once, after the save.
            EXPECT_EQ(run.out.count(complete), 1) << at;
            EXPECT_GT(run.out.indexOf(complete), run.out.indexOf("message: Save File OK")) << at;
        } else {
            EXPECT_FALSE(run.out.contains("Import complete", Qt::CaseInsensitive)) << at;
            EXPECT_TRUE(run.out.contains(QRegularExpression(
                "message: These files were not imported: Radio ID \\(1\\): \\S*Bad.CSV: Line 2: .* out.rdt was not written\\.\n")))
                << at;
        }
    }
}

// An import stopped by the question on two rows of one name (the script answers No), or one whose
// codeplug does not open, writes nothing and says so last, once.
TEST_F(ListImportCli, AnImportThatWritesNothingSaysSo)
{
    writeFile(file("Contact.CSV"), "\"No.\",\"Radio ID\",\"Name\",\"Call Type\"\r\n"
                                   "\"1\",\"5\",\"Anna\",\"Group Call\"\r\n\"2\",\"6\",\"Anna\",\"Group Call\"\r\n");
    const struct
    {
        const char* name;
        QString base;
        QString said;  // what stopped it
    } cases[] = {
        {"stopped at a question", "base.rdt", "message: Some rows were in conflict. Show the report?\n"},
        {"a codeplug that does not open", "missing.rdt", "message: The file could not be read or written! missing.rdt: "},
    };
    for (const auto& c : cases) {
        const CliRun run = import("Contact.CSV", {}, c.base);
        const std::string at = std::string(c.name) + "\n" + run.out.toStdString();
        EXPECT_EQ(run.exitCode, 1) << at;
        EXPECT_FALSE(QFileInfo::exists(file("out.rdt"))) << at;
        EXPECT_TRUE(run.out.contains(c.said)) << at;
        EXPECT_TRUE(run.out.endsWith("message: out.rdt was not written.\n")) << at;
        EXPECT_EQ(run.out.count("was not written"), 1) << at;
    }
}

// Under a GBK locale the C library writes the system's reasons in GBK: the session prints them as
// under the same language in UTF-8.
TEST_F(ListImportCli, SystemReasonsReadRightUnderAGbkLocale)
{
    if (!haveGbkLocale())
        GTEST_SKIP() << "the locale zh_CN.GBK is not generated (scripts/install-deps generates it)";
    auto openMissing = [&](const char* locale) {
        return runCli(dir, {"resave", "missing.rdt", "out.rdt"}, 60000,
                      {{"LC_ALL", locale}, {"LANGUAGE", ""}, {"T410_LCID", "409"}});
    };
    const CliRun utf8 = openMissing("zh_CN.UTF-8");
    const CliRun gbk = openMissing("zh_CN.GBK");
    EXPECT_EQ(gbk.exitCode, 1);
    if (QString(utf8.out).remove(QRegularExpression("[\\x00-\\x7F]")).isEmpty())
        GTEST_SKIP() << "the C library has no Chinese messages here: " << utf8.out.toStdString();
    EXPECT_TRUE(gbk.out.startsWith("message: The file could not be read or written! missing.rdt: ")) << gbk.out.toStdString();
    // The same words, written for the GBK terminal in GBK.
    EXPECT_NE(gbk.bytes, utf8.bytes);
    EXPECT_EQ(platform::cp::toUnicode(gbk.bytes, 936).toStdString(), utf8.out.toStdString());
}

// Under a GBK locale the refusal of a file whose cells read two ways shows each reading so that
// it can be read: a character GBK lacks ("ë" of the UTF-8 "Zoë") written as its code, never "?".
TEST_F(ListImportCli, ReadingsAGbkTerminalCannotShowAreWrittenAsTheirCodes)
{
    if (!haveGbkLocale())
        GTEST_SKIP() << "the locale zh_CN.GBK is not generated (scripts/install-deps generates it)";
    writeFile(file("RadioID.CSV"), "\"No.\",\"Radio ID\",\"Name\"\r\n\"1\",\"7\",\"" + QStringLiteral("Zoë").toUtf8() + "\"\r\n");
    const CliRun run = runCli(dir, {"import-lists", "base.rdt", "RadioID.CSV", "out.rdt"}, 60000,
                              {{"LC_ALL", "zh_CN.GBK"}, {"LANGUAGE", ""}, {"T410_LCID", "409"}});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(file("out.rdt")));
    const QString out = platform::cp::toUnicode(run.bytes, 936);
    EXPECT_TRUE(out.contains(QStringLiteral("\"Zo毛\" as GBK, the code page of the codeplug, \"Zo<U+00EB>\" as UTF-8")))
        << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("Zo?"))) << out.toStdString();
}

// Zone bars are written for export only: their file, alone or named by an index, imports nothing,
// says so, and no codeplug is written.
TEST_F(ListImportCli, ZoneBarsImportNothing)
{
    ASSERT_EQ(runAs("409", dir, {"export-list", "base.rdt", "18", "ZoneBars.CSV"}).exitCode, 0);
    writeFile(file("bars.LST"), "1\r\n18,\"ZoneBars.CSV\"\r\n");
    for (const char* name : {"ZoneBars.CSV", "bars.LST"}) {
        const CliRun run = import(name);
        EXPECT_EQ(run.exitCode, 1) << name;
        EXPECT_FALSE(QFileInfo::exists(file("out.rdt"))) << name;
        EXPECT_TRUE(run.out.contains(QRegularExpression("Zone Bars \\(18\\): \\S*ZoneBars.CSV: The import does not read this list")))
            << run.out.toStdString();
        EXPECT_FALSE(run.out.contains("Import Complete!")) << run.out.toStdString();
        EXPECT_FALSE(run.out.contains("Save File OK")) << run.out.toStdString();
    }
}

// DTMF codes a spreadsheet read as numbers and saved so ("1313E4" as 13130000, "005" as 5, "7E95"
// as "7E+095"): headless they are kept as the codeplug's codes and named among the remarks, the
// codeplug written; --number-cells as-written stores them as written, which refuses the file for
// the one no DTMF code holds, naming it, and writes nothing.
TEST_F(ListImportCli, CodesASpreadsheetReadAsNumbersAreKeptUnlessAskedForAsWritten)
{
    writeFile(file("DTMFCode.CSV"), "\"DTMF Code\",\"Code list\"\r\n\"1\",\"1313E4\"\r\n\"2\",\"005\"\r\n\"3\",\"7E95\"\r\n");
    ASSERT_EQ(import("DTMFCode.CSV").exitCode, 0);
    ASSERT_TRUE(QFile::rename(file("out.rdt"), file("codes.rdt")));
    const QByteArray codes = "\"DTMF Code\",\"Code list\"\r\n\"1\",\"1313E4\"\r\n\"2\",\"005\"\r\n\"3\",\"7E95\"\r\n";
    writeFile(file("DTMFCode.CSV"), "\"DTMF Code\",\"Code list\"\r\n\"1\",\"13130000\"\r\n\"2\",\"5\"\r\n\"3\",\"7E+095\"\r\n");
    const CliRun kept = import("DTMFCode.CSV", {}, "codes.rdt");
    EXPECT_EQ(kept.exitCode, 0) << kept.out.toStdString();
    EXPECT_TRUE(kept.out.contains("message: Import Complete! DTMF Code (11): DTMFCode.CSV: 3 cells that a spreadsheet saved as values"))
        << kept.out.toStdString();
    EXPECT_TRUE(kept.out.contains("Line 2: Column \"Code list\": the file holds \"13130000\", the codeplug \"1313E4\"")) << kept.out.toStdString();
    EXPECT_TRUE(kept.out.contains("the file holds \"7E+095\", the codeplug \"7E95\"; the file cannot store the cell as written"))
        << kept.out.toStdString();
    EXPECT_EQ(exported(11), codes);
    QFile::remove(file("out.rdt"));
    const CliRun written = import("DTMFCode.CSV", {"--number-cells", "as-written"}, "codes.rdt");
    EXPECT_EQ(written.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(file("out.rdt")));
    EXPECT_TRUE(written.out.contains("Line 4: Column \"Code list\": \"7E+095\" is not a DTMF code")) << written.out.toStdString();
    EXPECT_TRUE(written.out.contains("out.rdt was not written")) << written.out.toStdString();
    writeFile(file("DTMFCode.CSV"), "\"DTMF Code\",\"Code list\"\r\n\"1\",\"13130000\"\r\n\"2\",\"5\"\r\n\"3\",\"7E95\"\r\n");
    EXPECT_EQ(import("DTMFCode.CSV", {"--number-cells", "as-written"}, "codes.rdt").exitCode, 0);
    EXPECT_EQ(exported(11), QByteArray("\"DTMF Code\",\"Code list\"\r\n\"1\",\"13130000\"\r\n\"2\",\"5\"\r\n\"3\",\"7E95\"\r\n"));
    EXPECT_NE(import("DTMFCode.CSV", {"--number-cells", "later"}, "codes.rdt").exitCode, 0);
}

// Headless, letters a spreadsheet lost are never stored: a name the codeplug holds ("张三") saved
// back as "??" is kept and named; another name typed over with "?" is kept and named, or stored
// with --question-marks as-written; a row the codeplug does not hold with "?" imports nothing
// unless so asked. A cell holding the replacement character U+FFFD refuses its file whatever
// --encoding names. What is not written is said.
TEST_F(ListImportCli, LettersASpreadsheetLostAreKeptAskedForOrRefused)
{
    const QByteArray head = exportedFrom("base.rdt", 1).split('\r').value(0) + "\r\n";
    ASSERT_TRUE(head.startsWith("\"")) << head.constData();
    const auto ids = [&](const QByteArray& rows) { return head + "\"1\",\"100\",\"Own\"\r\n" + rows; };
    writeFile(file("RadioID.CSV"), ids(platform::cp::fromUnicode(QStringLiteral("\"2\",\"7\",\"张三\"\r\n\"3\",\"8\",\"Bravo\"\r\n"), 936)));
    ASSERT_EQ(import("RadioID.CSV").exitCode, 0);
    ASSERT_TRUE(QFile::rename(file("out.rdt"), file("names.rdt")));
    const QByteArray held = exportedFrom("names.rdt", 1);
    ASSERT_TRUE(held.contains(platform::cp::fromUnicode(QStringLiteral("张三"), 936)));

    writeFile(file("RadioID.CSV"), ids("\"2\",\"7\",\"??\"\r\n\"3\",\"8\",\"Bravo\"\r\n"));
    const CliRun lost = import("RadioID.CSV", {"--question-marks", "as-written"}, "names.rdt");
    EXPECT_EQ(lost.exitCode, 0) << lost.out.toStdString();
    EXPECT_TRUE(lost.out.contains("the file holds \"??\", the codeplug \"张三\"")) << lost.out.toStdString();
    EXPECT_EQ(exported(1), held);
    QFile::remove(file("out.rdt"));

    writeFile(file("RadioID.CSV"), ids(platform::cp::fromUnicode(QStringLiteral("\"2\",\"7\",\"张三\"\r\n\"3\",\"8\",\"??\"\r\n"), 936)));
    const CliRun kept = import("RadioID.CSV", {}, "names.rdt");
    EXPECT_EQ(kept.exitCode, 0) << kept.out.toStdString();
    EXPECT_TRUE(kept.out.contains("Line 4: Column \"Name\": the file holds \"??\", the codeplug \"Bravo\"")) << kept.out.toStdString();
    EXPECT_EQ(exported(1), held);
    QFile::remove(file("out.rdt"));
    EXPECT_EQ(import("RadioID.CSV", {"--question-marks", "as-written"}, "names.rdt").exitCode, 0);
    EXPECT_TRUE(exported(1).contains("\"3\",\"8\",\"??\"")) << exported(1).constData();
    QFile::remove(file("out.rdt"));
    EXPECT_NE(import("RadioID.CSV", {"--question-marks", "later"}, "names.rdt").exitCode, 0);

    writeFile(file("RadioID.CSV"), held + "\"4\",\"9\",\"??\"\r\n");
    const CliRun added = import("RadioID.CSV", {}, "names.rdt");
    EXPECT_EQ(added.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(file("out.rdt")));
    EXPECT_TRUE(added.out.contains("the file holds \"??\" in a row the codeplug does not hold")) << added.out.toStdString();
    EXPECT_TRUE(added.out.contains("out.rdt was not written")) << added.out.toStdString();
    EXPECT_EQ(import("RadioID.CSV", {"--question-marks", "as-written"}, "names.rdt").exitCode, 0);
    EXPECT_TRUE(exported(1).contains("\"4\",\"9\",\"??\"")) << exported(1).constData();
    QFile::remove(file("out.rdt"));

    // The GBK export opened as UTF-8 and saved so, "Bravo" renamed.
    writeFile(file("RadioID.CSV"), QString::fromUtf8(held).replace("Bravo", "Charlie").toUtf8());
    for (const QStringList& options : {QStringList{}, QStringList{"--encoding", "codepage"}, QStringList{"--encoding", "utf-8"}}) {
        const CliRun refused = import("RadioID.CSV", options, "names.rdt");
        EXPECT_EQ(refused.exitCode, 1) << options.join(' ').toStdString();
        EXPECT_FALSE(QFileInfo::exists(file("out.rdt")));
        EXPECT_TRUE(refused.out.contains("Line 3: Column \"Name\": ") && refused.out.contains("replacement character U+FFFD")
                    && refused.out.contains("could not read its letters") && refused.out.contains("out.rdt was not written"))
            << options.join(' ').toStdString() << ": " << refused.out.toStdString();
    }
}

// Status messages LibreOffice and Gnumeric read as values and saved again under C, en_US, de_DE,
// fr_FR and ru_RU (data/spreadsheet-renderings.tsv: "1.50" as "1,5", "1E5" as "1,00E+05" or
// "100 000", "1/2" as "2026/01/02", "12:30" as "12:30:00 PM" or "5.21E-01", "50%" as "0.5", "$5" as
// "$5.00", "1 1/2" as "1.5", "true" as "TRUE", "-7" as "−7", "2026-01-05" as "2026-янв-05"):
// headless every such cell is kept as the codeplug's text and counted among the remarks, the
// codeplug written (the cells beyond ASCII in a file saved as UTF-8); --number-cells as-written stores exactly what the spreadsheet wrote. Plain
// changes beside them ("1/3" for "1/2", "60%" for "50%", "008" for "007") are stored unasked, each
// named as a cell a spreadsheet may have written (a typed "0816" saved as "816"), counted.
TEST_F(ListImportCli, TextsASpreadsheetWroteAsValuesAreKeptAndNamedOrStoredAsWritten)
{
    QFile table(QStringLiteral(LISTIO_DATA_DIR "/spreadsheet-renderings.tsv"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    std::vector<std::pair<QString, QString>> pairs;
    const auto ascii = [](const QString& t) { return std::all_of(t.begin(), t.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; }); };
    for (const QString& line : QString::fromUtf8(table.readAll()).split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        // A status message holds 31 characters of GBK: the cells the field takes as written.
        if (parts.size() == 3 && !line.startsWith(QLatin1Char('#')) && ascii(parts[0]) && ascii(parts[1])
            && parts[1].trimmed() == parts[1] && parts[0].size() <= 31 && parts[1].size() <= 31)
            pairs.emplace_back(parts[0], parts[1]);
    }
    ASSERT_GT(pairs.size(), 150u);
    const auto statusFile = [](const QStringList& texts) {
        QByteArray bytes = "\"No.\",\"Status Message\"\r\n";
        for (qsizetype i = 0; i < texts.size(); ++i)
            bytes += "\"" + QByteArray::number(i + 1) + "\",\"" + texts[i].toUtf8().replace("\"", "\"\"") + "\"\r\n";
        return bytes;
    };
    for (size_t from = 0; from < pairs.size(); from += 32) {
        QStringList texts, cells;
        for (size_t i = from; i < std::min(pairs.size(), from + 32); ++i) {
            texts << pairs[i].first;
            cells << pairs[i].second;
        }
        SCOPED_TRACE(texts.join(QStringLiteral(" | ")).toStdString());
        writeFile(file("StatusMessage.CSV"), statusFile(texts));
        ASSERT_EQ(import("StatusMessage.CSV").exitCode, 0);
        ASSERT_TRUE(QFile::remove(file("texts.rdt")) || !QFileInfo::exists(file("texts.rdt")));
        ASSERT_TRUE(QFile::rename(file("out.rdt"), file("texts.rdt")));
        const QByteArray held = exportedFrom("texts.rdt", 13);
        ASSERT_EQ(held, statusFile(texts));
        writeFile(file("StatusMessage.CSV"), statusFile(cells));
        const CliRun kept = import("StatusMessage.CSV", {}, "texts.rdt");
        EXPECT_EQ(kept.exitCode, 0) << kept.out.toStdString();
        EXPECT_TRUE(kept.out.contains(QStringLiteral("StatusMessage.CSV: %1 cells that a spreadsheet saved as values were read as the codeplug's texts")
                                          .arg(cells.size())))
            << kept.out.toStdString();
        EXPECT_EQ(exported(13), held);
        QFile::remove(file("out.rdt"));
        const CliRun written = import("StatusMessage.CSV", {"--number-cells", "as-written"}, "texts.rdt");
        EXPECT_EQ(written.exitCode, 0) << written.out.toStdString();
        EXPECT_TRUE(written.out.contains("message: Import Complete!\n")) << written.out.toStdString();
        EXPECT_EQ(exported(13), statusFile(cells));
        QFile::remove(file("out.rdt"));
    }
    // What French and Russian spreadsheets and Gnumeric's export as shown wrote of ASCII texts
    // (no-break spaces, the typographic minus, month names), in a file saved as UTF-8: kept and
    // named as well, before any refusal of a character the radio cannot keep.
    std::vector<std::pair<QString, QString>> wide;
    table.seek(0);
    for (const QString& line : QString::fromUtf8(table.readAll()).split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() == 3 && !line.startsWith(QLatin1Char('#')) && ascii(parts[0]) && !ascii(parts[1])
            && parts[1].trimmed() == parts[1] && parts[0].size() <= 31 && parts[1].size() <= 31)
            wide.emplace_back(parts[0], parts[1]);
    }
    ASSERT_GT(wide.size(), 60u);
    for (size_t from = 0; from < wide.size(); from += 32) {
        QStringList texts, cells;
        for (size_t i = from; i < std::min(wide.size(), from + 32); ++i) {
            texts << wide[i].first;
            cells << wide[i].second;
        }
        SCOPED_TRACE(cells.join(QStringLiteral(" | ")).toStdString());
        writeFile(file("StatusMessage.CSV"), statusFile(texts));
        ASSERT_EQ(import("StatusMessage.CSV").exitCode, 0);
        ASSERT_TRUE(QFile::remove(file("texts.rdt")) || !QFileInfo::exists(file("texts.rdt")));
        ASSERT_TRUE(QFile::rename(file("out.rdt"), file("texts.rdt")));
        const QByteArray held = exportedFrom("texts.rdt", 13);
        writeFile(file("StatusMessage.CSV"), "\xEF\xBB\xBF" + statusFile(cells));
        const CliRun kept = import("StatusMessage.CSV", {}, "texts.rdt");
        EXPECT_EQ(kept.exitCode, 0) << kept.out.toStdString();
        EXPECT_TRUE(kept.out.contains(QStringLiteral("StatusMessage.CSV: %1 cells that a spreadsheet saved as values were read as the codeplug's texts")
                                          .arg(cells.size())))
            << kept.out.toStdString();
        EXPECT_EQ(exported(13), held);
        QFile::remove(file("out.rdt"));
    }
    // Plain changes.
    const QStringList texts{"1/2", "50%", "007", "12:30", "$5", "true", "1E5", "0815", "Price 75"};
    const QStringList changed{"1/3", "0,6", "008", "12:31:00", "$6.00", "FALSE", "2.00E+05", "816", "Price 76"};
    writeFile(file("StatusMessage.CSV"), statusFile(texts));
    ASSERT_EQ(import("StatusMessage.CSV").exitCode, 0);
    QFile::remove(file("texts.rdt"));
    ASSERT_TRUE(QFile::rename(file("out.rdt"), file("texts.rdt")));
    writeFile(file("StatusMessage.CSV"), statusFile(changed));
    const CliRun plain = import("StatusMessage.CSV", {}, "texts.rdt");
    EXPECT_EQ(plain.exitCode, 0) << plain.out.toStdString();
    EXPECT_TRUE(plain.out.contains("message: Import Complete!")) << plain.out.toStdString();
    EXPECT_TRUE(plain.out.contains("StatusMessage.CSV: 8 cells of text columns were stored as the file gives them")) << plain.out.toStdString();
    EXPECT_TRUE(plain.out.contains("Line 9: Column \"Status Message\": the file holds \"816\", stored as written; a spreadsheet may have "
                                   "written this: the codeplug held \"0815\""))
        << plain.out.toStdString();
    EXPECT_TRUE(plain.out.contains("the file holds \"0,6\", stored as written; a spreadsheet may have written this: the codeplug held \"50%\""))
        << plain.out.toStdString();
    // A name no spreadsheet reads as a value, changed so, is no such cell.
    EXPECT_FALSE(plain.out.contains("Price 76")) << plain.out.toStdString();
    EXPECT_EQ(exported(13), statusFile(changed));
}

} // namespace
