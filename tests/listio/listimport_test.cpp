// The import pipeline: every malformed fixture refused as a whole with its line, the next file
// still read; row counting, capacities, .cgi and .LST files, and a huge .cgi read as a stream.
#include "ImportFixture.h"
#include "../support/FullCodeplug.h"

#include "codeplug/ModInitData.h"
#include "codeplug/ModPreFile.h"
#include "listio/Frm_ListFiles_Logic.h"
#include "platform/Locale.h"
#include "platform/SystemError.h"

#include <cerrno>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <functional>
#include <malloc.h>
#include <sys/resource.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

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
        {"not_number.CSV", 19, "L29165 2"},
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

    // Rows of empty cells after a full list hold no record.
    EXPECT_TRUE(Mod_List::ImportFromFile(0, csv("c256e.CSV", lines + QStringList{",,", "\"\",\"\",\"\""})));
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    EXPECT_EQ(ModShowFreFun::RTrimNul(gImport().Channels[255].Name), "CH256");
}

TEST_F(ListImport, BlankLinesAndEmptyRowsAndRecordNumbers)
{
    // LF line ends, a blank line and a row of empty cells (no row, no place), a number cell; an
    // empty number cell takes the row's place.
    const QString p = path("r.CSV");
    writeFile(p, "\"L10100\",\"L10101\",\"L10103\"\n\"\",\"11\",\"a\"\n\n,,\n\"\",\"12\",\"b\"\n\"9\",\"13\",\"c\"\n\"\",\"14\",\"d\"");
    EXPECT_TRUE(Mod_List::ImportFromFile(1, p));
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    const auto& r = gImport().RadioIds;
    EXPECT_EQ(r[0].Code, 11);
    EXPECT_EQ(r[1].Code, 12);
    EXPECT_EQ(r[8].Code, 13);
    EXPECT_EQ(r[3].Code, 14);
    EXPECT_EQ(r[2].Valid, 0);
    EXPECT_EQ(r[4].Valid, 0);
    // Rows of empty cells count against nothing, wherever they stand: among a full list's rows,
    // and hundreds before a few.
    {
        QStringList zones{"\"L10200\",\"L20211\",\"L20202\""};
        for (int i = 1; i <= 16; ++i) {
            zones << QStringLiteral("\"%1\",\"Z%1\",\"\"").arg(i);
            if (i == 8)
                zones << QStringLiteral("\"\",\"\",\"\"");
        }
        prompter.shown.clear();
        EXPECT_TRUE(Mod_List::ImportFromFile(ListFileKind::Zone, csv("z17.CSV", zones)));
        EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
        EXPECT_EQ(ModShowFreFun::RTrimNul(gImport().Zones[15].ZoneName), QStringLiteral("Z16"));
        QStringList ids{"\"L10100\",\"L10101\",\"L10103\""};
        for (int i = 0; i < 300; ++i)
            ids << QStringLiteral(",,");
        for (int i = 1; i <= 3; ++i)
            ids << QStringLiteral("\"\",\"%1\",\"ID%1\"").arg(20 + i);
        prompter.shown.clear();
        EXPECT_TRUE(Mod_List::ImportFromFile(1, csv("ids.CSV", ids)));
        EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
        EXPECT_EQ(r[2].Code, 23);
        EXPECT_EQ(r[3].Valid, 0);
    }
    // A number cell that is no record number of the list refuses the file at its line and column.
    for (const char* number : {"x", "300", "-4", "0", "2.5"}) {
        prompter.shown.clear();
        Mod_List_Fun::ResetImport();
        writeFile(p, QByteArray("\"L10100\",\"L10101\",\"L10103\"\r\n\"1\",\"11\",\"a\"\r\n\"") + number + "\",\"14\",\"d\"\r\n");
        EXPECT_TRUE(Mod_List::ImportFromFile(1, p));
        ASSERT_EQ(messages().size(), 1) << number;
        EXPECT_TRUE(messages()[0].contains("L29165 3 ")
                    && messages()[0].contains(QStringLiteral("L29179 L10100 L29161 ") + number + " 1 250"))
            << messages()[0].toStdString();
        EXPECT_FALSE(staged(1));
    }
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
    const QString mdc = csv("mdc.CSV", {"\"L23010\",\"L23013\"", "\"1\",\"2\"", "\"3\",\"4\""});
    EXPECT_TRUE(Mod_List::ImportFromFile(19, mdc));
    EXPECT_EQ(gImport().MdcIds[1].Option2, 3);
    Mod_List_Fun::ResetImport();
    EXPECT_EQ(gImport().MdcIds[1].Option2, 0);
    const QString one = csv("mdc1.CSV", {"\"L23010\",\"L23013\"", "\"5\",\"6\""});
    EXPECT_TRUE(Mod_List::ImportFromFile(19, one));
    EXPECT_EQ(gImport().MdcIds[0].Option2, 5);
    EXPECT_EQ(gImport().MdcIds[1].Option2, 0);
}

TEST_F(ListImport, KindsNotReadAreNamedWithoutOpeningTheFile)
{
    for (int k : {4, 6, 7, 18})
        EXPECT_TRUE(Mod_List::ImportFromFile(k, path("nothing.CSV")));
    EXPECT_TRUE(messages().isEmpty());
    ASSERT_EQ(gImportFailures.size(), 4u);
    EXPECT_EQ(gImportFailures[2].kind, 7);
    EXPECT_EQ(gImportFailures[2].reason, "L29189 %1 %2 %3");
    EXPECT_EQ(gImportFailures[3].kind, 18);
    EXPECT_EQ(gImportFailures[3].reason, "L29189 %1 %2 %3");
    EXPECT_FALSE(Mod_List::AnyFileRefused());
    EXPECT_FALSE(Mod_List::AnyListImported());
    EXPECT_TRUE(Mod_List::ImportSummary().startsWith("L29181")) << Mod_List::ImportSummary().toStdString();
}

// A path that cannot be written or read is refused naming the path and the system's reason: a
// folder in a file's place or a folder that does not exist, for a list exported, a set's index
// file, a codeplug saved and a list imported.
TEST_F(ListImport, PathRefusalsNameThePathAndTheSystemsReason)
{
    FillFixture();
    ASSERT_TRUE(QDir().mkpath(path("folder.CSV")));
    ASSERT_TRUE(QDir().mkpath(path("folder.rdt")));
    const struct
    {
        QString list, codeplug, at;
        QString reason;
    } cases[] = {
        {path("folder.CSV"), path("folder.rdt"), path("folder.CSV"), platform::systemReason(EISDIR)},
        {path("missing/x.CSV"), path("missing/x.rdt"), path("missing"), platform::systemReason(ENOENT)},
    };
    for (const auto& c : cases) {
        prompter.shown.clear();
        EXPECT_FALSE(Mod_ListExport::ExportToFile(0, c.list));
        EXPECT_FALSE(ModPreFile::SaveCodeplugFile(c.codeplug));
        ASSERT_EQ(messages().size(), 2) << messages().join('|').toStdString();
        EXPECT_TRUE(messages()[0].contains(c.list) && messages()[0].contains(c.at + ": " + c.reason))
            << messages()[0].toStdString();
        const QString codeplugAt = c.at.endsWith(".CSV") ? c.codeplug : c.at;
        EXPECT_TRUE(messages()[1].contains(c.codeplug) && messages()[1].contains(codeplugAt + ": " + c.reason))
            << messages()[1].toStdString();
    }
    Mod_List_Fun::FillDefaultListSet();
    prompter.shown.clear();
    EXPECT_FALSE(Mod_List_Fun::ExportToFileList(path("missing/set.LST")));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(path("missing/set.LST")) && messages()[0].contains(path("missing") + ": " + platform::systemReason(ENOENT)))
        << messages()[0].toStdString();
    prompter.shown.clear();
    EXPECT_TRUE(Mod_List::ImportFromFile(0, path("folder.CSV")));
    const QString summary = Mod_List::ImportSummary();
    EXPECT_TRUE(summary.contains(path("folder.CSV") + ": L29191 %1 %2 %3: " + platform::systemReason(EISDIR))) << summary.toStdString();
}

TEST_F(ListImport, CellsSeparatedBySemicolonsOrTabsAreRefusedWithTheReason)
{
    FillFixture();
    const CodeplugData before = gCodeplug.work;
    for (const char* sep : {";", "\t"}) {
        prompter.shown.clear();
        const QString s = QString::fromLatin1(sep);
        std::array<QString, 20> paths;
        paths[5] = csv("semi.CSV", {"\"L10500\"" + s + "\"Radio ID\"" + s + "\"Name\"", "\"1\"" + s + "\"100\"" + s + "\"a\""});
        EXPECT_TRUE(Frm_Import_Logic::ImportPaths(paths));
        ASSERT_EQ(messages().size(), 2);
        EXPECT_TRUE(messages()[0].contains("L29187")) << messages()[0].toStdString();
        EXPECT_TRUE(messages()[1].startsWith("L29181")) << messages()[1].toStdString();
        EXPECT_TRUE(gCodeplug.work == before);
    }
}

TEST_F(ListImport, RoamingChannelsUnderTheOldContactTitles)
{
    // The title row earlier versions wrote over the six roaming-channel cells; read by position.
    const QString rows = "\"1\",\"410.50000\",\"415.50000\",\"3\",\"L11911\",\"Roam 1\"\r\n"
                         "\"3\",\"411.00000\",\"411.00000\",\"L11912\",\"L11912\",\"Roam 3\"\r\n"
                         "\"250\",\"479.99000\",\"400.00000\",\"15\",\"L11910\",\"Last\"\r\n";
    const QString old = path("old.CSV"), fresh = path("new.CSV");
    writeFile(old, ("\"L10500\",\"Radio ID\",\"Callsign\",\"Name\",\"City\",\"State\",\"Country\",\"Remarks\","
                    "\"L10505\",\"L10502\"\r\n" + rows).toUtf8());
    writeFile(fresh, ("\"L10700\",\"L10701\",\"L10702\",\"L10703\",\"L10704\",\"L10705\"\r\n" + rows).toUtf8());
    EXPECT_TRUE(Mod_List::ImportFromFile(15, old));
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    const RoamChannelTable fromOld = gImport().RoamChannels;
    Mod_List_Fun::ResetImport();
    EXPECT_TRUE(Mod_List::ImportFromFile(15, fresh));
    EXPECT_TRUE(fromOld == gImport().RoamChannels);
    Mod_List::ResolveImportRefs();
    const RoamChannelRec want[] = {{1, 410.5, 415.5, 3, 1, QStringLiteral("Roam 1")},
                                   {1, 411, 411, 16, 2, QStringLiteral("Roam 3")},
                                   {1, 479.99, 400, 15, 0, QStringLiteral("Last")}};
    int used = 0;
    for (const RoamChannelRec& c : gRoamChannelList)
        used += c.Valid;
    EXPECT_EQ(used, 3);
    for (auto [i, w] : {std::pair{0, want[0]}, {2, want[1]}, {249, want[2]}}) {
        const RoamChannelRec& c = gRoamChannelList[static_cast<size_t>(i)];
        EXPECT_EQ(std::tuple(c.Valid, c.RX_Freq, c.TX_Freq, c.CC, c.Slot, ModShowFreFun::RTrimNul(c.WCName)),
                  std::tuple(w.Valid, w.RX_Freq, w.TX_Freq, w.CC, w.Slot, ModShowFreFun::RTrimNul(w.WCName)))
            << i;
    }
}

TEST_F(ListImport, RoamingChannelCellsTheExportNeverWrites)
{
    const QString head = "\"L10700\",\"L10701\",\"L10702\",\"L10703\",\"L10704\",\"L10705\"";
    const struct
    {
        const char* row;
        const char* reason;
    } cases[] = {
        {"\"1\",\"300\",\"410\",\"1\",\"L11910\",\"a\"", "L2001"},       // below the band
        {"\"1\",\"410\",\"x\",\"1\",\"L11910\",\"a\"", "L29160"},        // not a number
        {"\"1\",\"410\",\"411\",\"16\",\"L11910\",\"a\"", "L29161 16 0 15"},  // colour codes end at 15
        {"\"1\",\"410\",\"411\",\"Any\",\"L11910\",\"a\"", "L29160"},
        {"\"1\",\"410\",\"411\",\"1\",\"Slot 9\",\"a\"", "L29192"},
    };
    for (const auto& c : cases) {
        Mod_List_Fun::ResetImport();
        prompter.shown.clear();
        EXPECT_TRUE(Mod_List::ImportFromFile(15, csv("bad.CSV", {head, QString::fromUtf8(c.row)})));
        ASSERT_EQ(messages().size(), 1) << c.row;
        EXPECT_TRUE(messages()[0].contains(QString::fromLatin1(c.reason))) << messages()[0].toStdString();
        EXPECT_FALSE(staged(15));
    }
    // A name is cut to its 16 bytes.
    Mod_List_Fun::ResetImport();
    EXPECT_TRUE(Mod_List::ImportFromFile(
        15, csv("long.CSV", {head, QStringLiteral("\"1\",\"410\",\"411\",\"1\",\"L11911\",\"一二三四五六七八九\"")})));
    EXPECT_EQ(ModShowFreFun::RTrimNul(gImport().RoamChannels[0].WCName), QStringLiteral("一二三四五六七八"));
}

TEST_F(ListImport, ADownloadBeyondTheListKeepsTheFirstTenThousand)
{
    QByteArray cgi = "Radio ID,Callsign,Name<br/>";
    for (int i = 1; i <= 10050; ++i)
        cgi += QByteArray::number(1000000 + i) + ",C" + QByteArray::number(i) + ",Name " + QByteArray::number(i) + "<br/>";
    const QString p = path("big.cgi");
    writeFile(p, cgi);
    std::array<QString, 20> paths;
    paths[5] = p;
    // The default codeplug's channels call its one contact, which the download replaces.
    prompter.answers = {platform::Answer::Yes};
    ASSERT_TRUE(Frm_Import_Logic::ImportPaths(paths));
    ASSERT_EQ(messages().size(), 2) << messages().join("|").toStdString();
    EXPECT_TRUE(messages()[0].startsWith("L99700")) << messages()[0].toStdString();
    const QString summary = messages()[1];
    EXPECT_TRUE(summary.startsWith("L99703")) << summary.toStdString();
    EXPECT_TRUE(summary.contains(p + ": L29188 50 10000")) << summary.toStdString();
    EXPECT_TRUE(gImportFailures.empty());
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("big.rdt")));
    ModInitData::InitAllTables();
    ASSERT_TRUE(ModPreFile::OpenCodeplugFile(path("big.rdt")));
    int used = 0;
    for (const ContactRec& c : gContactList)
        used += c.Valid > 0 ? 1 : 0;
    EXPECT_EQ(used, 10000);
    EXPECT_EQ(gContactList[9999].Code, 1010000);
    EXPECT_EQ(ModShowFreFun::RTrimNul(gContactList[9999].Name), "Name 10000");
}

// A file held whole is decoded in pieces that end at a comma or line end: a cell longer than a
// piece is read whole and the rows after it too; a stretch without either that is longer than
// any line may be is refused as such, with its line.
TEST_F(ListImport, ALongCellIsReadWholeAndAnOverlongLineRefusedWithItsLine)
{
    const struct
    {
        const char* what;
        QString cell;
        bool overlong;
    } cases[] = {
        {"30,000 Chinese characters (90,000 bytes)", QString(30000, QChar(0x8054)), false},
        {"60,000 letters", QString(60000, QLatin1Char('x')), false},
        {"300,000 letters", QString(300000, QLatin1Char('x')), true},
    };
    for (const auto& c : cases) {
        Mod_List_Fun::ResetImport();
        prompter.shown.clear();
        const QString p = path("long.CSV");
        writeFile(p, QByteArray("\xEF\xBB\xBF") + QStringLiteral("\"L30320\",\"L30321\"\r\n\"1\",\"Hello\"\r\n\"2\",\"%1\"\r\n"
                                                                  "\"3\",\"Bye\"\r\n")
                                                      .arg(c.cell)
                                                      .toUtf8());
        EXPECT_TRUE(Mod_List::ImportFromFile(ListFileKind::StatusMsg, p)) << c.what;
        if (c.overlong) {
            ASSERT_EQ(messages().size(), 1) << c.what;
            const QString m = messages()[0];
            EXPECT_TRUE(m.contains(QStringLiteral("L29165 3 ")) && m.contains(QStringLiteral(": L29170")))
                << c.what << ": " << m.left(300).toStdString();
            EXPECT_FALSE(staged(ListFileKind::StatusMsg)) << c.what;
        } else {
            // Read on past it: the row after it is staged, no line is called too long.
            EXPECT_FALSE(messages().join(QLatin1Char('|')).contains(QStringLiteral("L29170"))) << c.what;
            EXPECT_EQ(ModShowFreFun::RTrimNul(gImport().StatusMsgs[2].Content), QStringLiteral("Bye")) << c.what;
        }
    }
}

TEST_F(ListImport, AHugeDownloadIsReadAsAStream)
{
    // 200 MB of records: the first 10,000 staged, the rest counted without holding the file.
    const QString p = path("huge.cgi");
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Radio ID,Name<br/>");
        const qint64 target = 200LL * 1024 * 1024;
        QByteArray rec;
        for (int id = 1; f.size() < target; ++id) {
            // Names unique in their first 16 characters, the part a contact keeps.
            rec += QByteArray::number(id) + ",Contact " + QByteArray::number(id) + " with padding to make the record long<br/>";
            if (rec.size() > (1 << 20)) {
                f.write(rec);
                rec.clear();
            }
        }
    }
    EXPECT_TRUE(Mod_List::ImportFromFile(5, p));
    // An address sanitizer's quarantine holds freed memory far beyond what the program keeps.
    if (!kAddressSanitizer) {
        struct rusage ru{};
        getrusage(RUSAGE_SELF, &ru);
        EXPECT_LT(ru.ru_maxrss, 100L * 1024) << "peak resident size in KiB";
    }
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    EXPECT_TRUE(staged(5));
    EXPECT_EQ(gImport().Contacts[9999].Code, 10000);
    EXPECT_TRUE(Mod_List::ImportSummary().contains("L29188")) << Mod_List::ImportSummary().toStdString();
    QFile::remove(p);
}

// The peak resident set of the process since the last resetPeak (VmHWM), in KiB; -1 unknown.
long peakKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}
// Memory freed back to the system and the peak resident set reset to the present one.
bool resetPeak()
{
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// A download whose every name, city and country is asked about (Russian as UTF-8 in a GBK
// codeplug: "Ольга" reads "袨谢褜谐邪" there), its remarks read as UTF-8 whatever the answer
// ("Zürich": the way changes at every cell), takes at most 1.2 times the peak memory of the same
// download typed in GBK, which nothing asks about: held whole (100,000 records) and read in
// chunks (over 64 MB), answered in the window and named headless. Each imports its first 10,000
// records as typed and counts the rest.
TEST_F(ListImport, ADownloadAskedAboutTakesTheMemoryOfOneThatIsNot)
{
    // An address sanitizer's quarantine holds freed memory far beyond what the program keeps.
    if (kAddressSanitizer)
        GTEST_SKIP() << "the peak resident set means nothing under an address sanitizer";
    if (!resetPeak() || peakKb() < 0)
        GTEST_SKIP() << "the peak resident set cannot be reset and read here";
    // (A GBK name field of 16 bytes holds the number and a name of five letters.)
    const QStringList names = QStringLiteral("Ольга Юрий Ирина Борис Глеб Олег Вера Нина Павел Антон").split(' ');
    const QStringList cities = QStringLiteral("Москва Казань Самара Омск Пермь").split(' ');
    Frm_Import_Logic::SetChangesPolicy(Frm_Import_Logic::ChangesPolicy::Accept);
    const auto ask = qScopeGuard([] { Frm_Import_Logic::SetChangesPolicy(Frm_Import_Logic::ChangesPolicy::Ask); });
    for (const qint64 records : {qint64(100000), qint64(1100000)}) {
        // The same records as UTF-8 (asked about) and in GBK (not).
        const QString asked = path("asked.cgi"), plain = path("plain.cgi");
        {
            QFile u(asked), g(plain);
            ASSERT_TRUE(u.open(QIODevice::WriteOnly) && g.open(QIODevice::WriteOnly));
            QString text = QStringLiteral("Radio ID,Callsign,Name,City,Country,Remarks<br/>\r\n");
            for (qint64 i = 1; i <= records; ++i) {
                text += QStringLiteral("%1,R%2,%2 %3,%4,Россия,Zürich<br/>\r\n")
                            .arg(2500000 + i)
                            .arg(i)
                            .arg(names[static_cast<qsizetype>(i % names.size())], cities[static_cast<qsizetype>(i % cities.size())]);
                if (text.size() > (1 << 20) || i == records) {
                    u.write(text.toUtf8());
                    g.write(ModShowFreFun::ToGbkBytes(text));
                    text.clear();
                }
            }
        }
        ASSERT_EQ(QFileInfo(asked).size() > (qint64(64) << 20), records > 100000) << "held whole, or read in chunks";
        for (const bool window : {true, false}) {
            const std::string how = std::to_string(records) + (window ? " records, answered in the window" : " records, named headless");
            long peak[2] = {};
            for (const bool utf8 : {false, true}) {
                Mod_List_Fun::ResetImport();
                prompter.choices.clear();
                prompter.onChoose = [](const platform::RecordingPrompter::Choice& c) {
                    return static_cast<int>(c.buttons.indexOf(c.buttons.filter(QStringLiteral("UTF-8")).value(0)));
                };
                Mod_List::SetEncodingPolicy(window ? Mod_List::EncodingPolicy::Ask : Mod_List::EncodingPolicy::Utf8);
                ASSERT_TRUE(resetPeak());
                std::array<QString, 20> paths;
                paths[5] = utf8 ? asked : plain;
                EXPECT_TRUE(Frm_Import_Logic::ImportPaths(paths)) << how << ": " << messages().join('|').left(300).toStdString();
                peak[utf8] = peakKb();
                Mod_List::SetEncodingPolicy(Mod_List::EncodingPolicy::Ask);
                prompter.onChoose = nullptr;
                EXPECT_EQ(prompter.choices.size(), window && utf8 ? 1 : 0) << how;
                EXPECT_EQ(ModShowFreFun::RTrimNul(gContactList[9999].Name), "10000 " + names[0]) << how;
            }
            EXPECT_LE(peak[1], peak[0] * 12 / 10) << how << ": peak resident set in KiB, asked about and not";
        }
        QFile::remove(asked);
        QFile::remove(plain);
    }
}

// An English codeplug's names are cut and compared in the system's code page: an import reads that
// code page once, not once a name (a channel file whose cells name other contacts than their
// channels called looked it up for each of 10,000 contacts), through the window or the command
// line, a file or a set; and so does an export.
TEST_F(ListImport, AnEnglishCodeplugsImportReadsTheSystemCodePageOnce)
{
    systemAs("409", "1252");
    ModShowFreFun::SetCodeplugLanguageTag(u"English");
    fullcodeplug::FillChannels();
    fullcodeplug::FillContacts(false);
    for (int i = 0; i < kContactSlots; i += 2)
        gContactList[static_cast<size_t>(i)].Name = QStringLiteral("Jürgen Müll%1").arg(i, 5, 10, QLatin1Char('0'));
    const auto callOthers = [](int shift) {
        for (int i = 0; i < kChannelSlots; ++i)
            gChannelList[static_cast<size_t>(i)].Call_ID = i + shift;
    };
    callOthers(0);
    const QString channels = exported(ListFileKind::Channel, "Channel.CSV");
    const auto reads = [](const std::function<bool()>& f) {
        const unsigned long long before = platform::locale::ansiCodePageReads();
        EXPECT_TRUE(f());
        return platform::locale::ansiCodePageReads() - before;
    };
    Frm_Import_Logic::SetChangesPolicy(Frm_Import_Logic::ChangesPolicy::Accept);
    const auto ask = qScopeGuard([] { Frm_Import_Logic::SetChangesPolicy(Frm_Import_Logic::ChangesPolicy::Ask); });
    std::array<QString, 20> paths;
    paths[ListFileKind::Channel] = channels;
    callOthers(1);
    EXPECT_EQ(reads([&] { return Frm_Import_Logic::ImportPaths(paths); }), 1u);
    EXPECT_EQ(gChannelList[200].Call_ID, 200) << "each channel calls the contact its cell names";
    callOthers(1);
    EXPECT_LE(reads([&] {
                  Mod_List_Fun::ResetImport();
                  const bool read = Mod_List::ImportFromFile(ListFileKind::Channel, channels);
                  Mod_List::ResolveImportRefs();
                  return read;
              }),
              2u)
        << "the file, then the resolution";
    EXPECT_EQ(gChannelList[200].Call_ID, 200);
    QDir().mkpath(path("set"));
    Mod_List_Fun::FillDefaultListSet();
    EXPECT_EQ(reads([&] { return Mod_List_Fun::ExportToFileList(path("set/set.LST")); }), 1u);
    callOthers(1);
    prompter.answers = {platform::Answer::Yes};
    EXPECT_EQ(reads([&] { return Frm_Import_Logic::ImportList(path("set/set.LST")); }), 1u);
    EXPECT_EQ(gChannelList[200].Call_ID, 200);
}

TEST_F(ListImport, RowsOfEmptyCellsInAFileReadInChunks)
{
    // More than 64 MB of rows of empty cells before three radio IDs: read in chunks, they take
    // no place and count against no list size.
    const QString p = path("emptyrows.CSV");
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"L10100\",\"L10101\",\"L10103\"\r\n");
        QByteArray empty;
        for (int c = 0; c < 99; ++c)
            empty += c ? ",\"\"" : "\"\"";
        empty += "\r\n";
        QByteArray block;
        while (block.size() < (1 << 20))
            block += empty;
        while (f.size() < (qint64(65) << 20))
            f.write(block);
        f.write("\"\",\"21\",\"A\"\r\n\"\",\"22\",\"B\"\r\n\"\",\"23\",\"C\"\r\n");
    }
    EXPECT_TRUE(Mod_List::ImportFromFile(1, p));
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").left(500).toStdString();
    EXPECT_TRUE(staged(1));
    EXPECT_EQ(gImport().RadioIds[2].Code, 23);
    QFile::remove(p);
}

TEST_F(ListImport, LineBreaksAfterADownloadsRecordsBelongToNoCell)
{
    const QStringList records{"Radio ID,Callsign,Name,City,State,Country,Remarks",
                              "1000000,C0,Name 0,City,State,Country,Remark 0",
                              "1000001,\"C,1\", Name 1 ,City,State,Country,Remark 1", "1000002,C2,Name 2,,,,"};
    std::optional<ContactTable> first;
    for (const char* gap : {"", "\n", "\r\n", " \r\n  ", "\r\n\r\n", "<br/>\r\n"}) {
        Mod_List_Fun::ResetImport();
        const QString p = path("dl.cgi");
        writeFile(p, (records.join(QString("<br/>") + gap) + "<br/>" + gap).toUtf8());
        EXPECT_TRUE(Mod_List::ImportFromFile(5, p));
        EXPECT_TRUE(messages().isEmpty()) << gap << ": " << messages().join("|").toStdString();
        EXPECT_TRUE(gImportNotes.empty()) << gap << ": " << Mod_List::ImportSummary().toStdString();
        const ContactTable& c = gImport().Contacts;
        EXPECT_EQ(std::tuple(c[0].Valid, c[0].Code, ModShowFreFun::RTrimNul(c[0].Name)), std::tuple(1, 1000000, QString("Name 0")))
            << gap;
        EXPECT_EQ(ModShowFreFun::RTrimNul(c[1].CallSign), "C,1") << gap;
        EXPECT_EQ(std::tuple(c[2].Valid, c[2].Code), std::tuple(1, 1000002)) << gap;
        EXPECT_EQ(c[3].Valid, 0) << gap;
        if (!first)
            first = c;
        EXPECT_TRUE(*first == c) << gap;
    }
}

TEST_F(ListImport, RecordsLeftOutAreCountedAndAFileOfNothingButThemChangesNothing)
{
    FillFixture();
    const CodeplugData before = gCodeplug.work;
    const QString head = "Radio ID,Callsign,Name<br/>\r\n";
    std::array<QString, 20> paths;
    paths[5] = path("text.cgi");
    writeFile(paths[5], (head + "DL1ABC,DL1ABC,Hans<br/>\r\nK2XYZ,K2XYZ,Joe<br/>\r\n").toUtf8());
    ASSERT_TRUE(Frm_Import_Logic::ImportPaths(paths));
    EXPECT_TRUE(gCodeplug.work == before);
    QString summary = messages().last();
    EXPECT_TRUE(summary.startsWith("L29181")) << summary.toStdString();
    EXPECT_TRUE(summary.contains(paths[5] + ": L99543 L99542 2 1 2 L29179 Radio ID L29160 DL1ABC"))
        << summary.toStdString();

    // The same in a list file: a radio-ID file whose IDs are all text.
    prompter.shown.clear();
    paths[5].clear();
    paths[1] = csv("ids.CSV", {"\"L10100\",\"L10101\",\"L10103\"", "\"1\",\"abc\",\"x\"", "\"2\",\"\",\"y\""});
    ASSERT_TRUE(Frm_Import_Logic::ImportPaths(paths));
    EXPECT_TRUE(gCodeplug.work == before);
    EXPECT_TRUE(messages().last().startsWith("L29181")) << messages().last().toStdString();

    // Some records left out: the others are imported, in the places the left-out ones would
    // have taken, and the summary names how many and the first.
    prompter.shown.clear();
    paths[1].clear();
    paths[5] = path("some.cgi");
    writeFile(paths[5], (head + "1001,A,Anna<br/>\r\nDL1ABC,B,Bert<br/>\r\n1003,C<br/>\r\n1004,D,Dora<br/>").toUtf8());
    // The channels call contacts the download does not hold: Yes to the question.
    prompter.answers = {platform::Answer::Yes};
    ASSERT_TRUE(Frm_Import_Logic::ImportPaths(paths));
    summary = messages().last();
    EXPECT_TRUE(summary.startsWith("L99703")) << summary.toStdString();
    EXPECT_TRUE(summary.contains(paths[5] + ": L99542 2 2 3 L29179 Radio ID L29160 DL1ABC")) << summary.toStdString();
    EXPECT_EQ(std::tuple(gContactList[0].Code, ModShowFreFun::RTrimNul(gContactList[0].Name)), std::tuple(1001, QString("Anna")));
    EXPECT_EQ(std::tuple(gContactList[1].Code, ModShowFreFun::RTrimNul(gContactList[1].Name)), std::tuple(1004, QString("Dora")));
    EXPECT_EQ(gContactList[2].Valid, 0);
}

// A file without the UTF-8 mark is read as UTF-8 where only that reading is text ("北京市" leaves
// GBK a lone first byte), and asked about where the code page's reading is text too ("José Müller"
// reads "Jos茅 M眉ller" in GBK): answered UTF-8, as typed. The same name in the code page is its.
TEST_F(ListImport, UtfEightWithoutItsMarkIsReadAsUtfEight)
{
    const QString head = "\"L10100\",\"L10101\",\"L10103\"\r\n";
    const struct
    {
        QString name;
        bool utf8, asked;
    } cases[] = {{"北京市", true, false}, {"José Müller", true, true}, {"José Müller", false, false}};
    for (const auto& c : cases) {
        Mod_List_Fun::ResetImport();
        prompter.shown.clear();
        prompter.choices.clear();
        prompter.onChoose = [](const platform::RecordingPrompter::Choice& ch) {
            for (int b = 0; b + 1 < ch.buttons.size(); ++b)
                if (ch.buttons[b].contains("UTF-8"))
                    return b;
            return static_cast<int>(ch.buttons.size()) - 1;
        };
        const QString line = head + "\"1\",\"7\",\"" + c.name + "\"\r\n";
        const QString p = path("u.CSV");
        writeFile(p, c.utf8 ? line.toUtf8() : ModShowFreFun::ToTextBytes(line));
        EXPECT_TRUE(Mod_List::ImportFromFile(1, p));
        prompter.onChoose = nullptr;
        EXPECT_EQ(prompter.choices.size(), c.asked ? 1 : 0) << c.name.toStdString() << " " << c.utf8;
        EXPECT_EQ(messages().size(), c.asked ? 1 : 0) << messages().join("|").toStdString();
        EXPECT_EQ(ModShowFreFun::RTrimNul(gImport().RadioIds[0].Name), c.name) << c.utf8;
    }
    // A list index file too.
    Mod_List_Fun::ResetImport();
    csv("Müller.CSV", {"\"L10100\",\"L10101\",\"L10103\"", "\"1\",\"7\",\"x\""});
    writeFile(path("set.LST"), QStringLiteral("1\r\n1,\"Müller.CSV\"\r\n").toUtf8());
    EXPECT_TRUE(Mod_List::ImportFromFileList(path("set.LST")));
    EXPECT_TRUE(gImportFailures.empty()) << Mod_List::ImportSummary().toStdString();
    EXPECT_TRUE(staged(1));
}

// Names of an index file lose the blanks around them; a name that names no file is found in
// another letter case when one file alone carries it so, and the exact name wins.
TEST_F(ListImport, IndexNamesAreTrimmedAndFoundInAnotherLetterCase)
{
    QDir().mkpath(path("set"));
    QDir().mkpath(path("out"));
    const auto file = [&](const QString& name, const QString& text) {
        writeFile(path("set/" + name), ("\"L30320\",\"L30321\"\r\n\"1\",\"" + text + "\"\r\n").toUtf8());
    };
    writeFile(path("out/x.csv"), "\"L30320\",\"L30321\"\r\n\"1\",\"Outside\"\r\n");
    const struct
    {
        QStringList files;   // name=text, or name>target for a link
        const char* entry;   // as the index spells it
        const char* result;  // the message staged, or the start of the reason
    } cases[] = {
        {{"Status.CSV=Exact"}, "  \"Status.CSV\"  ", "Exact"},
        {{"status.csv=Lower"}, "\"Status.CSV\"", "Lower"},
        {{"Status.CSV=Exact", "status.csv=Lower"}, "\"Status.CSV\"", "Exact"},
        {{"status.csv=Lower", "STATUS.csv=Upper"}, "\"Status.CSV\"", "L29197 Status.CSV STATUS.csv, status.csv"},
        {{"status.csv>../out/x.csv"}, "\"Status.CSV\"", "L29190"},
        {{}, "\"Status.CSV\"", "L99733 Status.CSV"},
    };
    for (const auto& c : cases) {
        Mod_List_Fun::ResetImport();
        prompter.shown.clear();
        for (const QString& f : QDir(path("set")).entryList(QDir::Files | QDir::System))
            QFile::remove(path("set/" + f));
        for (const QString& f : c.files) {
            if (f.contains('>'))
                ASSERT_TRUE(QFile::link(f.section('>', 1), path("set/" + f.section('>', 0, 0))));
            else
                file(f.section('=', 0, 0), f.section('=', 1));
        }
        writeFile(path("set/set.LST"), QByteArray("1\r\n13,") + c.entry + "\r\n");
        const std::string what = c.files.join(" ").toStdString() + " / " + c.entry;
        EXPECT_TRUE(Mod_List::ImportFromFileList(path("set/set.LST"))) << what;
        if (gImportFailures.empty()) {
            EXPECT_EQ(ModShowFreFun::RTrimNul(gImport().StatusMsgs[0].Content), c.result) << what;
        } else {
            EXPECT_TRUE(gImportFailures[0].reason.startsWith(c.result)) << what << ": " << gImportFailures[0].reason.toStdString();
            EXPECT_FALSE(staged(ListFileKind::StatusMsg)) << what;
        }
    }
}

// A file cut off inside a quoted cell, a line break inside one, and control characters other than
// tab are refused with their lines and columns; a download leaves such a record out instead.
TEST_F(ListImport, CutFilesLineBreaksInQuotedCellsAndControlCharacters)
{
    const QByteArray ids = "\"L10100\",\"L10101\",\"L10103\"\r\n\"1\",\"5\",\"Alpha\"\r\n";
    const QByteArray dl = "Radio ID,Callsign,Name<br/>100,A,Anna<br/>\r\n";
    const QByteArray set = "2\r\n1,\"a.CSV\"\r\n";
    // Bytes with a NUL among them.
    const auto raw = []<size_t n>(const char (&text)[n]) { return QByteArray(text, n - 1); };
    const struct
    {
        const char* file;    // .CSV radio IDs, .cgi contacts, .LST index
        QByteArray bytes;
        QStringList reason;  // what the refusal (or a download's remark) holds; empty: taken
    } cases[] = {
        {"cut.CSV", ids + "\"2\",\"6\",\"Be", {"L29165 3", "L29179 L10103 L29193"}},
        {"cut_eol.CSV", ids + "\"2\",\"6\",\"Be\r\n\r\n", {"L29165 3", "L29179 L10103 L29193"}},
        {"break.CSV", ids + "\"2\",\"6\",\"Be\r\nta\"\r\n\"3\",\"7\",\"c\"\r\n", {"L29165 3", "L29179 L10103 L29194"}},
        {"break_mid.CSV", ids + "\"2\",\"Be\r\nta\",\"6\"\r\n", {"L29165 3", "L29179 L10101 L29194"}},
        {"nul.CSV", ids + raw("\"2\",\"6\",\"Al\0pha\"\r\n"), {"L29165 3", "L29179 L10103 L29195 0000"}},
        {"two.CSV", ids + "\"2\",\"6\x01\",\"B\"\r\n\"3\",\"7\",\"C\x1F\"\r\n",
         {"L29165 3 %2 %3: L29179 L10101 L29195 0001", "L29165 4 %2 %3: L29179 L10103 L29195 001F"}},
        {"del.CSV", ids + "\"2\",\"6\",\"B\x7F\"\r\n", {"L29165 3", "L29195 007F"}},
        {"beyond.CSV", ids + "\"2\",\"6\",\"B\",\"\x07\"\r\n", {"L29165 3", "L29196 4 L29195 0007"}},
        {"head.CSV", "\"L10100\",\"L10101\x02\",\"L10103\"\r\n", {"L29165 1", "L29196 2 L29195 0002"}},
        {"tab.CSV", ids + "\"2\",\"6\",\"B\tC\"\r\n", {}},
        {"cut.cgi", dl + "200,B,\"Bo", {"L29165 2", "L29179 Name L29193"}},
        {"break.cgi", dl + "200,B,\"Bo\nb\"<br/>", {"L29165 2", "L29179 Name L29194"}},
        {"nul.cgi", dl + raw("200,B,Al\0x<br/>300,C,Cleo<br/>"), {"L99542 1 2 2 L29179 Name L29195 0000"}},
        {"nul.LST", set + raw("5,\"b\0.CSV\"\r\n"), {"L29165 3", "L29195 0000"}},
        {"cut.LST", set + "5,\"b.CS", {"L29165 3", "L29193"}},
        {"break.LST", set + "5,\"b.\r\nCSV\"\r\n", {"L29165 3", "L29194"}},
    };
    writeFile(path("a.CSV"), ids);
    for (const auto& c : cases) {
        Mod_List_Fun::ResetImport();
        prompter.shown.clear();
        const QString name = QString::fromLatin1(c.file);
        writeFile(path(name), c.bytes);
        if (name.endsWith(".LST"))
            EXPECT_FALSE(Mod_List::ImportFromFileList(path(name))) << c.file;
        else
            EXPECT_TRUE(Mod_List::ImportFromFile(name.endsWith(".cgi") ? 5 : 1, path(name))) << c.file;
        const bool remark = name == "nul.cgi";
        const auto& reported = remark ? gImportNotes : gImportFailures;
        ASSERT_EQ(reported.size(), c.reason.isEmpty() ? 0u : 1u) << c.file << ": " << Mod_List::ImportSummary().toStdString();
        for (const QString& part : c.reason)
            EXPECT_TRUE(reported[0].reason.contains(part)) << c.file << ": " << reported[0].reason.toStdString();
        if (remark) {
            EXPECT_EQ(ModShowFreFun::RTrimNul(gImport().Contacts[1].Name), "Cleo");
        } else if (c.reason.isEmpty()) {
            EXPECT_EQ(ModShowFreFun::RTrimNul(gImport().RadioIds[1].Name), "B\tC");
        } else {
            EXPECT_FALSE(staged(1)) << c.file;
            EXPECT_FALSE(staged(5)) << c.file;
        }
    }
}

} // namespace
