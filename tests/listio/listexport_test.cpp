// List export: every kind's file byte for byte against golden files (normal and same-name mode,
// two feature-flag sets, the English edition's code page), the set with its index file, and
// failures that must leave old files alone.
#include "ListFixture.h"

#include "listio/Mod_ListExport.h"
#include "listio/Mod_ListPort.h"
#include "listio/Mod_List_Fun.h"
#include "listio/Mod_list_LineStr.h"

#include "platform/Files.h"
#include "platform/SystemError.h"

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <map>

namespace {

struct Mode
{
    const char* name;
    int sameName;
    std::vector<int> flags;
    bool english = false;  // the English edition: its code page, and Western names for the Chinese ones
};

// The English edition last: it changes the codeplug's code page for the rest of the test.
const Mode kModes[] = {
    {"normal", 0, {}},
    {"flags", 0, {FeatureFlag::ContactCity, FeatureFlag::ContactCallsign, FeatureFlag::ContactState,
                  FeatureFlag::ContactCountry, FeatureFlag::ContactRemarks, FeatureFlag::Vibration}},
    {"samename", 1, {FeatureFlag::ContactCity}},
    {"english", 1, {FeatureFlag::ContactCity, FeatureFlag::ContactRemarks}, true},
};

class ListExport : public ListFixture
{
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        FillFixture();
    }
    QString out(const QString& sub) const
    {
        const QString d = QStringLiteral(LISTIO_OUT_DIR) + "/" + sub;
        QDir().mkpath(d);
        return d;
    }
    QStringList filesIn(const QString& dir) const
    {
        return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
};

TEST_F(ListExport, EveryKindMatchesItsGoldenFileInEveryMode)
{
    const bool update = qEnvironmentVariableIsSet("LISTIO_UPDATE_GOLDEN");
    for (const Mode& mode : kModes) {
        gSameName = static_cast<int16_t>(mode.sameName);
        gFeatureFlags.fill(0);
        for (int f : mode.flags)
            gFeatureFlags[f] = 1;
        if (mode.english) {
            systemAs("409", "1252");
            gEditionText = QStringLiteral("Soft_English");
            ModShowFreFun::SetCodeplugLanguageTag(u"English");
            gChannelList[2].Name = QStringLiteral("Canal trés");
            gContactList[1].Name = QStringLiteral("Zoë Æsir");
        }
        const QString dir = out(mode.name);
        for (int kind = 0; kind < ListFileKind::Count; ++kind) {
            if (kind == ListFileKind::FmRadio)
                continue;
            const QString name = QStringLiteral("kind%1.CSV").arg(kind, 2, 10, QLatin1Char('0'));
            const QString file = dir + "/" + name;
            if (Mod_ListPort::IsOfferedKind(kind))
                ASSERT_TRUE(Mod_ListExport::ExportToFile(kind, file)) << kind;
            else
                writeFile(file, ModShowFreFun::ToTextBytes(Mod_ListExport::BuildFileText(kind)));
            const QString golden = QStringLiteral(LISTIO_DATA_DIR) + "/golden/" + mode.name + "/" + name;
            if (update)
                writeFile(golden, readFile(file));
            EXPECT_EQ(readFile(file), readFile(golden)) << mode.name << " kind " << kind;
        }
    }
    EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();
}

TEST_F(ListExport, RowsAndCellsFollowTheFormat)
{
    // Channels 1, 3 and 6: record numbers keep their gaps; 33 cells, 34 in same-name mode.
    const QString text = Mod_ListExport::BuildFileText(ListFileKind::Channel);
    const QStringList lines = text.split("\r\n");
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[4].isEmpty()); // CR LF after the last line too
    EXPECT_EQ(Mod_list_LineStr::SplitCsvLine(lines[0]).size(), 33);
    const QStringList row3 = Mod_list_LineStr::SplitCsvLine(lines[2]);
    ASSERT_EQ(row3.size(), 33);
    EXPECT_EQ(row3[0], "3");
    EXPECT_EQ(row3[3], "433.50000");
    EXPECT_EQ(row3[19], "2"); // time slot
    EXPECT_EQ(row3[20], "");
    EXPECT_EQ(Mod_list_LineStr::SplitCsvLine(lines[3])[1], "A\"B,C"); // quotes doubled, comma kept
    EXPECT_EQ(Mod_list_LineStr::SplitCsvLine(lines[3])[10], ""); // radio ID 300: empty name
    gSameName = 1;
    const QStringList sn = Mod_list_LineStr::SplitCsvLine(Mod_ListExport::WriteDataRow(0, 3));
    ASSERT_EQ(sn.size(), 34);
    EXPECT_EQ(sn[9], QStringLiteral("张三"));
    EXPECT_EQ(sn[10], "200");

    // Zones end every line with a comma; a member slot of a channel not in use stays empty.
    EXPECT_TRUE(Mod_ListExport::WriteHeaderRow(ListFileKind::Zone).endsWith("\","));
    EXPECT_EQ(Mod_ListExport::WriteDataRow(ListFileKind::Zone, 1), "\"1\",\"Zone A\",\"Alpha||信道三\",\"146.52|-1|438.5\",\"146.52|-1|433.5\",")
        << qPrintable(Mod_ListExport::WriteDataRow(ListFileKind::Zone, 1));
    gSameName = 0;
    EXPECT_EQ(Mod_ListExport::WriteDataRow(ListFileKind::Zone, 4), "\"4\",\"Empty\",\"\",");
    EXPECT_EQ(Mod_ListExport::WriteDataRow(ListFileKind::DtmfCode, 3), "\"3\",\"123\"");
    EXPECT_EQ(Mod_ListExport::WriteDataRow(ListFileKind::Tone2Code, 2), "\"2\",\"1000.0\",\"2345.7\",\"Two\"");
    EXPECT_EQ(Mod_ListExport::WriteDataRow(ListFileKind::OneKey, 1).split(',')[4], "\"QuickCall 2\"");
    EXPECT_EQ(Mod_ListExport::WriteDataRow(ListFileKind::OneKey, 3).split(',')[4], "\"L30350\"");
    EXPECT_EQ(Mod_ListExport::WriteDataRow(ListFileKind::Tone5Code, 4).split(',')[2], "\"\"");
    EXPECT_EQ(Mod_ListExport::WriteDataRow(ListFileKind::Tone5Code, 1).split(',')[2], "\"L3102\"");
    EXPECT_EQ(Mod_list_LineStr::SplitCsvLine(Mod_ListExport::WriteDataRow(ListFileKind::Aprs, 1)).size(), 45);
    EXPECT_EQ(Mod_list_LineStr::SplitCsvLine(Mod_ListExport::WriteDataRow(ListFileKind::Aprs, 1))[39], "144.39");
    EXPECT_EQ(Mod_list_LineStr::SplitCsvLine(Mod_ListExport::WriteDataRow(ListFileKind::ZoneBars, 1))[6], "07.00");
    EXPECT_EQ(Mod_list_LineStr::SplitCsvLine(Mod_ListExport::WriteDataRow(ListFileKind::ZoneBars, 1))[7], "3512.00");
    EXPECT_EQ(Mod_ListExport::WriteDataRow(ListFileKind::FmRadio, 1), "");
    // A value no text stands for is written as kept, which the import reads back as itself.
    EXPECT_EQ(Mod_ListExport::GetValueText(0, 6, 5), Mod_ListExport::KeptValueText(5));
    EXPECT_EQ(Mod_ListExport::GetValueText(0, 27, 3), "3");
    EXPECT_EQ(Mod_ListExport::GetValueText(0, 11, 0, -1), "");
    EXPECT_EQ(Mod_ListExport::GetValueText(0, 11, 1, -1), Mod_ListExport::KeptValueText(1));
    EXPECT_EQ(Mod_ListExport::GetValueText(3, 4, 3), "L24031 + L24032");
}

TEST_F(ListExport, SetWritesTheIndexThenSeventeenFiles)
{
    const QString dir = out("set");
    for (const QString& f : filesIn(dir))
        QFile::remove(dir + "/" + f);
    Mod_List_Fun::FillDefaultListSet();
    ASSERT_TRUE(Mod_List_Fun::ExportToFileList(dir + "/set.LST"));
    QStringList expected{"17"};
    for (int k : Mod_ListPort::OfferedKinds())
        expected << QStringLiteral("%1,\"L%2.CSV\"").arg(k).arg(29110 + k);
    expected << "";
    EXPECT_EQ(QString::fromLatin1(readFile(dir + "/set.LST")), expected.join("\r\n"));
    EXPECT_EQ(filesIn(dir).size(), 18);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ListExport, FmRadioKindFailsWithoutAFile)
{
    const QString file = out("fail") + "/Radio.CSV";
    QFile::remove(file);
    EXPECT_FALSE(Mod_ListExport::ExportToFile(ListFileKind::FmRadio, file));
    EXPECT_EQ(messages(), QStringList{"ExportToFileError---7--" + file});
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(ListExport, AnOverflowingAprsDelayLeavesTheOldFileAndTheSetAsItWas)
{
    const QString dir = path("aprs");
    QDir().mkpath(dir);
    const QString file = dir + "/APRS.CSV";
    ASSERT_TRUE(Mod_ListExport::ExportToFile(ListFileKind::Aprs, file));
    const QByteArray good = readFile(file);
    gAprs.AprsTxDelay = 1639; // x 20 = 32780
    EXPECT_FALSE(Mod_ListExport::ExportToFile(ListFileKind::Aprs, file));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("ExportToFileError---17--" + file));
    EXPECT_EQ(readFile(file), good);
    EXPECT_EQ(filesIn(dir), QStringList{"APRS.CSV"});

    // In a set, the list that cannot be written keeps the whole set from being written: the
    // folder holds what it held, and the message says so.
    prompter.shown.clear();
    Mod_List_Fun::FillDefaultListSet();
    gListSet[ListFileKind::Aprs].FileName = "APRS.CSV";
    EXPECT_FALSE(Mod_List_Fun::ExportToFileList(dir + "/set.LST"));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("ExportToFileListError\n" + dir + "/set.LST\nL29127 (17): " + file + ": "))
        << messages()[0].toStdString();
    EXPECT_TRUE(messages()[0].endsWith("\nL99534 " + dir)) << messages()[0].toStdString();
    EXPECT_EQ(readFile(file), good);
    EXPECT_EQ(filesIn(dir), QStringList{"APRS.CSV"});
}

// A set whose writing fails part way (the disk full at its seventh file) leaves every file of the
// earlier set as it was, the earlier codeplug's lists all of them, and no temporary; the message
// names the file and that nothing was written. Where only a rename fails, after every file was
// written, the message names the files that hold this codeplug's lists and those that do not.
TEST_F(ListExport, ASetThatFailsPartWayHoldsOneCodeplugOrSaysWhichFilesHoldWhich)
{
    const QString dir = path("fullset");
    QDir().mkpath(dir);
    const QString index = dir + "/set.LST";
    Mod_List_Fun::FillDefaultListSet();
    ASSERT_TRUE(Mod_List_Fun::ExportToFileList(index));
    auto contents = [&] {
        std::map<QString, QByteArray> m;
        for (const QString& f : filesIn(dir))
            m[f] = readFile(dir + "/" + f);
        return m;
    };
    const auto earlier = contents();
    ASSERT_EQ(earlier.size(), 18u);
    const QStringList names = filesIn(dir);

    // Another codeplug: every list differs.
    gChannelList[0].Name = QStringLiteral("Other");
    gAprs.AprsTxDelay = 7;
    ASSERT_TRUE(Mod_List_Fun::ExportToFileList(path("other.LST")));
    Mod_List_Fun::FillDefaultListSet();
    const QString seventh = dir + "/" + gListSet[static_cast<size_t>(Mod_ListPort::OfferedKinds()[6])].FileName;
    const int seventhKind = Mod_ListPort::OfferedKinds()[6];
    platform::files::setWriteFault([&](const QString& target, platform::files::WriteStep step) {
        return target == seventh && step == platform::files::WriteStep::Data ? ENOSPC : 0;
    });
    prompter.shown.clear();
    EXPECT_FALSE(Mod_List_Fun::ExportToFileList(index));
    platform::files::setWriteFault({});
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].toStdString(), ("ExportToFileListError\n" + index + "\nL" + QString::number(29110 + seventhKind) + " ("
                                 + QString::number(seventhKind) + "): " + seventh + ": " + platform::systemReason(ENOSPC)
                                 + "\nL99534 " + dir).toStdString());
    EXPECT_TRUE(contents() == earlier) << "every file as it was, no temporary left";

    // Every file written, the fifth not renamed: named apart from the others, which hold the
    // new lists.
    const QString fifth = dir + "/" + gListSet[static_cast<size_t>(Mod_ListPort::OfferedKinds()[4])].FileName;
    platform::files::setWriteFault([&](const QString& target, platform::files::WriteStep step) {
        return target == fifth && step == platform::files::WriteStep::Rename ? EACCES : 0;
    });
    prompter.shown.clear();
    EXPECT_FALSE(Mod_List_Fun::ExportToFileList(index));
    platform::files::setWriteFault({});
    ASSERT_EQ(messages().size(), 1);
    QStringList written;
    for (const QString& f : names)
        if (dir + "/" + f != fifth)
            written << dir + "/" + f;
    // In the set's order: the lists, then the index.
    std::sort(written.begin(), written.end(), [&](const QString& a, const QString& b) {
        auto rank = [&](const QString& p) {
            for (size_t i = 0; i < gListSet.size(); ++i)
                if (p == dir + "/" + gListSet[i].FileName)
                    return static_cast<int>(i);
            return 100;
        };
        return rank(a) < rank(b);
    });
    const QString fifthKind = QString::number(Mod_ListPort::OfferedKinds()[4]);
    const QStringList expected = QStringList{"ExportToFileListError", index,
                                             "L" + QString::number(29110 + Mod_ListPort::OfferedKinds()[4]) + " (" + fifthKind
                                                 + "): " + fifth + ": " + platform::systemReason(EACCES),
                                             "L99535"}
        + written + QStringList{"L99536", fifth};
    EXPECT_EQ(messages()[0].toStdString(), expected.join('\n').toStdString());
    const auto now = contents();
    ASSERT_EQ(now.size(), 18u);
    for (const auto& [name, bytes] : now) {
        if (dir + "/" + name == fifth) {
            EXPECT_EQ(bytes, earlier.at(name)) << name.toStdString();
        } else if (name != "set.LST") {
            EXPECT_EQ(bytes, readFile(path("") + name)) << name.toStdString();
        }
    }

    // Once the disk takes them, the whole set is this codeplug's.
    prompter.shown.clear();
    ASSERT_TRUE(Mod_List_Fun::ExportToFileList(index));
    EXPECT_TRUE(messages().isEmpty());
    for (const auto& [name, bytes] : contents()) {
        if (name != "set.LST") {
            EXPECT_EQ(bytes, readFile(path("") + name)) << name.toStdString();
        }
    }
}

// A folder made read-only part way through an export: the message says nothing was written and
// names, one a line, the temporaries it could not remove, which are all that is left beside the
// old files; once the folder takes changes again the next export removes them. The same for one
// list's file.
TEST_F(ListExport, TemporariesAFailedExportCannotRemoveAreNamed)
{
    using platform::files::WriteStep;
    const QString dir = path("readonly");
    QDir().mkpath(dir);
    const QString index = dir + "/set.LST";
    Mod_List_Fun::FillDefaultListSet();
    const QString fourth = dir + "/" + gListSet[static_cast<size_t>(Mod_ListPort::OfferedKinds()[3])].FileName;
    auto temporaries = [&] {
        QStringList t;
        for (const QString& f : filesIn(dir))
            if (f.startsWith(QLatin1Char('.')))
                t << dir + "/" + f;
        return t;
    };
    auto leftNamed = [](const QString& message) {
        QStringList named = message.section(QStringLiteral("\nL99680\n"), 1).split(QLatin1Char('\n'));
        named.sort();
        return named;
    };
    // Three lists written to their temporaries, the fourth refused; none can be removed then.
    platform::files::setWriteFault([&](const QString& target, WriteStep step) {
        return step == WriteStep::Remove || (target == fourth && step == WriteStep::Data) ? EACCES : 0;
    });
    prompter.shown.clear();
    EXPECT_FALSE(Mod_List_Fun::ExportToFileList(index));
    platform::files::setWriteFault({});
    ASSERT_EQ(messages().size(), 1);
    const QString message = messages()[0];
    EXPECT_TRUE(message.contains("\nL99534 " + dir + "\nL99680\n")) << message.toStdString();
    EXPECT_EQ(temporaries().size(), 4);
    EXPECT_EQ(leftNamed(message), temporaries()) << message.toStdString();

    prompter.shown.clear();
    ASSERT_TRUE(Mod_List_Fun::ExportToFileList(index));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(temporaries().isEmpty()) << temporaries().join(", ").toStdString();

    // One list: its temporary written, not renamed, not removed.
    const QString file = dir + "/Channel.CSV";
    platform::files::setWriteFault([&](const QString&, WriteStep step) {
        return step == WriteStep::Remove || step == WriteStep::Rename ? EACCES : 0;
    });
    prompter.shown.clear();
    EXPECT_FALSE(Mod_ListExport::ExportToFile(ListFileKind::Channel, file));
    platform::files::setWriteFault({});
    ASSERT_EQ(messages().size(), 1);
    ASSERT_EQ(temporaries().size(), 1);
    EXPECT_TRUE(messages()[0].contains(": " + platform::systemReason(EACCES) + "\nL99680\n" + temporaries()[0]))
        << messages()[0].toStdString();
    ASSERT_TRUE(Mod_ListExport::ExportToFile(ListFileKind::Channel, file));
    EXPECT_TRUE(temporaries().isEmpty());
}

TEST_F(ListExport, AWriterThatFailsLeavesTheOldFile)
{
    const QString file = path("Contact.CSV");
    writeFile(file, "old");
    Mod_ListExport::FileWriter saved = Mod_ListExport::fileWriter();
    Mod_ListExport::fileWriter() = [](const QString&, const QByteArray&, QString* error) {
        *error = "disk full";
        return false;
    };
    EXPECT_FALSE(Mod_ListExport::ExportToFile(ListFileKind::Contact, file));
    Mod_ListExport::fileWriter() = saved;
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("ExportToFileError---5--" + file + "\n"));
    EXPECT_TRUE(messages()[0].contains("disk full"));
    EXPECT_EQ(readFile(file), "old");
}

TEST_F(ListExport, UnstorableCharactersAndBarsInMemberNames)
{
    gContactList[0].Name = QStringLiteral("Ω\u263A"); // not in GBK
    const QString file = path("Contact.CSV");
    EXPECT_FALSE(Mod_ListExport::ExportToFile(ListFileKind::Contact, file));
    EXPECT_FALSE(QFileInfo::exists(file));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("\"1\",\"100\"")));

    prompter.shown.clear();
    gChannelList[0].Name = QStringLiteral("a|b");
    EXPECT_TRUE(Mod_ListExport::ExportToFile(ListFileKind::Zone, path("Zone.CSV")));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("L29150")) << messages()[0].toStdString();
}

} // namespace
