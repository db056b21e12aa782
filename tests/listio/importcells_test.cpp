// Cells as a list file holds them. A choice cell takes one of its column's texts (letter case
// aside) and an empty one keeps the column's default; a number cell takes a number its field and
// its editor take ("2.0" is 2); anything else, and a required value left empty, refuses the file
// with every such cell named by line and column, the codeplug unchanged. A download leaves such a
// record out and counts it. A file behind the UTF-8 mark is UTF-8 to its end.
#include "ImportFixture.h"

#include "listio/Frm_ListFiles_Logic.h"

#include <functional>

namespace {

class ImportCells : public ImportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        FillFixture();
    }
    // Imports one file of the kind as the import window does; the end-of-import text.
    QString importFile(int kind, const QString& file)
    {
        prompter.shown.clear();
        std::array<QString, 20> paths;
        paths[static_cast<size_t>(kind)] = file;
        EXPECT_TRUE(Frm_Import_Logic::ImportPaths(paths));
        return messages().isEmpty() ? QString() : messages().last();
    }
};

// Titles: the record number, then the columns a case needs.
QString head(std::initializer_list<const char*> titles)
{
    QStringList cells;
    for (const char* t : titles)
        cells << QStringLiteral("\"%1\"").arg(QLatin1String(t));
    return cells.join(QLatin1Char(','));
}

const QString kChannel = head({"L10000", "L20001", "L20010", "L20020", "L20021", "L20022", "L20023", "L20030",
                               "L20031", "L20032", "L20034", "L20035", "L20045", "L20047", "L20002"});
// A channel row: name, RX, then the cells of the columns above in their order.
QString channel(const QString& name, const QString& rx, const QStringList& rest)
{
    QString row = QStringLiteral("\"1\",\"%1\",\"%2\"").arg(name, rx);
    for (const QString& c : rest)
        row += QStringLiteral(",\"%1\"").arg(c);
    return row;
}
// The cells of a channel as the export writes them, one changed.
QString channelWith(int at, const QString& cell, const QString& rx = "440")
{
    QStringList cells{"L20054", "L20059", "L10067", "L10050", "1", "1", "1", "1", "1", "L20050", "L20050", "251.1"};
    cells[at] = cell;
    return channel("Ch", rx, cells);
}
enum ChannelCell { Type, Power, Bandwidth, RxTone, Dtmf, TwoTone, FiveTone, ColourCode, Slot, Key, TalkAround, Ctcss };

const QString kContact = head({"L10500", "Radio ID", "Name", "L10505", "L10502"});
const QString kRadioId = head({"L10100", "L10101", "L10103"});

TEST_F(ImportCells, ACellItsColumnDoesNotTakeRefusesTheFileAndNamesIt)
{
    const struct
    {
        int kind;
        QString head, row;
        QString title, reason;  // the column named and the start of the reason
    } cases[] = {
        // Texts that are none of the column's: the refusal names the texts it takes.
        {0, kChannel, channelWith(Power, "high"), "L20021",
         "L29192 L99807 \"high\" \"L20057\", \"L20058\", \"L20059\", \"L20060\""},
        {0, kChannel, channelWith(Type, "digital"), "L20020", "L29192 L99807 \"digital\""},
        {0, kChannel, channelWith(Bandwidth, "Wide25"), "L20022", "L29192 L99807 \"Wide25\""},
        {0, kChannel, channelWith(TalkAround, "Yes"), "L20047", "L29192 L99807 \"Yes\" \"L20050\", \"L20085\""},
        {0, kChannel, channelWith(RxTone, "D2"), "L20023", "L99805 D2"},
        {0, kChannel, channelWith(RxTone, "270"), "L20023", "L99801 270 50 260 0.1"},
        // Numbers beyond what the editors take, text in a number cell, whole numbers only.
        {0, kChannel, channelWith(Dtmf, "99"), "L20030", "L29161 99 1 16"},
        {0, kChannel, channelWith(Dtmf, "abc"), "L20030", "L29160 abc"},
        {0, kChannel, channelWith(Dtmf, "0"), "L20030", "L29161 0 1 16"},
        {0, kChannel, channelWith(TwoTone, "25"), "L20031", "L29161 25 1 24"},
        {0, kChannel, channelWith(FiveTone, "101"), "L20032", "L29161 101 1 100"},
        {0, kChannel, channelWith(Slot, "3"), "L20035", "L29161 3 1 2"},
        {0, kChannel, channelWith(Slot, "1.5"), "L20035", "L29161 1.5 1 2"},
        {0, kChannel, channelWith(ColourCode, "2.5"), "L20034", "L29161 2.5 0 15"},
        {0, kChannel, channelWith(Key, "256"), "L20045", "L29161 256 0 255"},
        {0, kChannel, channelWith(Ctcss, "x"), "L20002", "L29160 x"},
        // A required value left empty: the template's frequency is no channel's.
        {0, kChannel, channelWith(Power, "L20059", ""), "L20010", "L99570"},
        // Call IDs as the contact editor takes them; the all-call ID only for an all-call contact.
        {5, kContact, "\"1\",\"16777216\",\"A\",\"L20551\",\"L20553\"", "Radio ID", "L99804 16777216 L20552"},
        {5, kContact, "\"1\",\"16777300\",\"A\",\"L20551\",\"L20553\"", "Radio ID", "L99804 16777300 L20552"},
        {5, kContact, "\"1\",\"-1\",\"A\",\"L20551\",\"L20553\"", "Radio ID", "L99804 -1 L20552"},
        {5, kContact, "\"1\",\"99999999\",\"A\",\"L20551\",\"L20553\"", "Radio ID", "L99804 99999999 L20552"},
        {5, kContact, "\"1\",\"16777215\",\"A\",\"L20550\",\"L20553\"", "Radio ID", "L99804 16777215 L20552"},
        {5, kContact, "\"1\",\"abc\",\"A\",\"L20551\",\"L20553\"", "Radio ID", "L29160 abc"},
        {5, kContact, "\"1\",\"100\",\"A\",\"group call\",\"L20553\"", "L10505", "L29192 L99807 \"group call\""},
        {5, kContact, "\"1\",\"100\",\"A\",\"L20550\",\"ring\"", "L10502", "L29192 L99807 \"ring\""},
        {1, kRadioId, "\"1\",\"0\",\"A\"", "L10101", "L29161 0 1 16776415"},
        {1, kRadioId, "\"1\",\"16777216\",\"A\"", "L10101", "L29161 16777216 1 16776415"},
        {1, kRadioId, "\"1\",\"99999999\",\"A\"", "L10101", "L29161 99999999 1 16776415"},
        // The other lists' choices and numbers.
        {3, head({"L10300", "L20301", "L2402", "L2407"}), "\"1\",\"S\",\"fast\",\"0.5\"", "L2402", "L29192 L99807 \"fast\""},
        {3, head({"L10300", "L20301", "L2402", "L2407"}), "\"1\",\"S\",\"L2431\",\"1.25\"", "L2407",
         "L99801 1.25 0 25.5 0.1"},
        {9, head({"L60053", "L60079", "L60061", "L60080"}), "\"1\",\"123\",\"ZVEI9\",\"70\"", "L60061",
         "L29192 L99807 \"ZVEI9\""},
        {9, head({"L60053", "L60079", "L60061", "L60080"}), "\"1\",\"123\",\"\",\"20\"", "L60080", "L29161 20 30 100"},
        // The radio's code holds 40 tones: one more would dial another sequence.
        {9, head({"L60053", "L60079"}), "\"1\",\"" + QString(41, u'1') + "\"", "L60079", "L98420 " + QString(41, u'1') + " 41 40"},
        // A long cell is quoted by its start and its length.
        {0, kChannel, channelWith(Dtmf, QString(3000, u'x')), "L20030", "L29160 L99533 " + QString(64, u'x') + " 3000"},
        {10, head({"L60053", "L60054", "L60055"}), "\"1\",\"100\",\"0\"", "L60054", "L99801 100 288 3106 0.1"},
        {10, head({"L60053", "L60054", "L60055"}), "\"1\",\"1000\",\"5000\"", "L60055", "L99806 5000 288 3106"},
        // The radio keeps a two-tone tone in tenths of a Hz: a cell with more decimals is refused.
        {10, head({"L60053", "L60054", "L60055"}), "\"1\",\"1000.25\",\"0\"", "L60054", "L99801 1000.25 288 3106 0.1"},
        {10, head({"L60053", "L60054", "L60055"}), "\"1\",\"1000\",\"999.95\"", "L60055", "L99801 999.95 288 3106 0.1"},
        {12, head({"L30310", "L30311", "L30312"}), "\"1\",\"DTMF\",\"1\"", "L30311", "L29192 L99807 \"DTMF\""},
        {12, head({"L30310", "L30311", "L30312"}), "\"1\",\"L30351\",\"x\"", "L30312", "L29160 x"},
        {14, head({"L30330", "L30332"}), "\"1\",\"L30399\"", "L30332", "L29192 L99807 \"L30399\""},
        {15, head({"L10700", "L10701", "L10702", "L10704", "L10705"}), "\"1\",\"410\",\"411\",\"\",\"R\"", "L10704",
         "L99570"},
        {17, head({"L29931"}), "\"610\"", "L29931", "L99801 610 0 5100 20"},
        {17, head({"L29931", "L29932"}), "\"600\",\"\"", "L29932", "L99570"},
        {19, head({"L10000", "L23010"}), "\"1\",\"256\"", "L23010", "L29161 256 0 255"},
        {19, head({"L10000", "L23010", "L23013"}), "\"2\",\"1\",\"x\"", "L23013", "L29160 x"},
    };
    const CodeplugData before = gCodeplug.work;
    for (const auto& c : cases) {
        const QString summary = importFile(c.kind, csv("cells.CSV", {c.head, c.row}));
        const QString where = "L29165 2 %2 %3: L29179 " + c.title + " " + c.reason;
        EXPECT_TRUE(summary.startsWith("L29181")) << summary.toStdString();
        EXPECT_TRUE(summary.contains(where)) << c.row.toStdString() << "\n" << summary.toStdString();
        EXPECT_TRUE(gCodeplug.work == before) << c.row.toStdString();
    }
}

TEST_F(ImportCells, CellsAsTheExportWritesThemOrAsTypedAreStored)
{
    const ImportStaging& s = gImport();
    const ChannelRec& ch = s.Channels[0];
    const struct
    {
        int kind;
        QString head, row;
        std::function<long long()> stored;
        long long want;
    } cases[] = {
        {0, kChannel, channelWith(Power, "l20060"), [&] { return ch.Power; }, 3},  // letter case aside
        {0, kChannel, channelWith(Power, " L20058 "), [&] { return ch.Power; }, 1},
        {0, kChannel, channelWith(Power, "L20057"), [&] { return ch.Power; }, 0},  // the export's text of 0
        {0, kChannel, channelWith(Power, ""), [&] { return ch.Power; }, 0},        // empty: the default
        {0, kChannel, channelWith(Type, ""), [&] { return ch.Type; }, 1},
        {0, kChannel, channelWith(Slot, "2.0"), [&] { return ch.Slot; }, 1},
        {0, kChannel, channelWith(Slot, "1"), [&] { return ch.Slot; }, 0},
        {0, kChannel, channelWith(Dtmf, "16.0"), [&] { return ch.DTMFCode; }, 15},
        {0, kChannel, channelWith(Dtmf, ""), [&] { return ch.DTMFCode; }, -1},  // the resolution picks one
        {0, kChannel, channelWith(FiveTone, "100"), [&] { return ch.RPGRCODE_5T; }, 99},
        {0, kChannel, channelWith(ColourCode, "15.0"), [&] { return ch.CC; }, 15},
        {0, kChannel, channelWith(RxTone, "d023i"), [&] { return ch.Dec_DCS; }, 531},
        {0, kChannel, channelWith(RxTone, "l10050"), [&] { return ch.Dec_Type; }, 0},
        {0, kChannel, channelWith(RxTone, "85.40"), [&] { return ch.Dec_CTCSS; }, 8},
        {0, kChannel, channelWith(Ctcss, "100.1"), [&] { return ch.Define_CTCSS; }, 1001},
        {0, kChannel, channelWith(Key, "L20050"), [&] { return ch.EMG_Key; }, 0},
        {0, kChannel, channelWith(Key, "255"), [&] { return ch.EMG_Key; }, 255},
        {0, kChannel, channelWith(Ctcss, "50.0"), [&] { return ch.Define_CTCSS; }, 500},
        {5, kContact, "\"1\",\"16776415\",\"A\",\"L20551\",\"L20553\"", [&] { return s.Contacts[0].Code; }, 16776415},
        {5, kContact, "\"1\",\"16777215\",\"A\",\"L20552\",\"L20553\"", [&] { return s.Contacts[0].Code; }, 16777215},
        {5, kContact, "\"1\",\"0\",\"A\",\"L20551\",\"L20553\"", [&] { return s.Contacts[0].Valid; }, 1},
        {5, kContact, "\"1\",\"7\",\"A\",\"l20552\",\"\"", [&] { return s.Contacts[0].Call_Type; }, 2},
        {1, kRadioId, "\"1\",\"16776415.0\",\"A\"", [&] { return s.RadioIds[0].Code; }, 16776415},
        {3, head({"L10300", "L20301", "L2406"}), "\"1\",\"S\",\"L24031 + L2433\"",
         [&] { return s.ScanLists[0].Settings.Scn_RevertCh; }, 6},
        {3, head({"L10300", "L20301", "L2403"}), "\"1\",\"S\",\"L24031 + L24032\"",
         [&] { return s.ScanLists[0].Settings.Scn_PriorityCh; }, 3},
        {9, head({"L60053", "L60079", "L60061", "L60080"}), "\"1\",\"123\",\"l3102\",\"\"",
         [&] { return s.Tone5Ids[0].ToneSet * 1000 + s.Tone5Ids[0].ToneLong; }, 15070},
        {12, head({"L30310", "L30311", "L30312"}), "\"1\",\"L30352\",\"L30350\"",
         [&] { return s.QuickCalls[0].Kind * 1000 + s.QuickCalls[0].Call_ID; }, 2000},
        {9, head({"L60053", "L60079"}), "\"1\",\"" + QString(40, u'1') + "\"", [&] { return s.Tone5Ids[0].ToneCount; }, 40},
        {14, head({"L30330", "L30332"}), "\"1\",\"L30382\"", [&] { return s.OneKeys[0].MenuType; }, 13},
        {17, head({"L29931"}), "\"600\"", [&] { return s.Aprs.AprsTxDelay; }, 30},
    };
    for (const auto& c : cases) {
        Mod_List_Fun::ResetImport();
        prompter.shown.clear();
        EXPECT_TRUE(Mod_List::ImportFromFile(c.kind, csv("cells.CSV", {c.head, c.row})));
        EXPECT_TRUE(messages().isEmpty()) << c.row.toStdString() << ": " << messages().join('|').toStdString();
        EXPECT_EQ(c.stored(), c.want) << c.row.toStdString();
    }
}

TEST_F(ImportCells, OneRefusalNamesEveryCellThatCannotBeStored)
{
    // Three channels transmitting outside the band and a power no channel has: all four named,
    // line by line, and no question asked about the duplicate names after them.
    const QString head3 = head({"L10000", "L20001", "L20010", "L10002", "L20021"});
    const CodeplugData before = gCodeplug.work;
    QString summary = importFile(0, csv("ch.CSV", {head3, "\"1\",\"A\",\"440\",\"490\",\"L20059\"",
                                                   "\"2\",\"B\",\"440\",\"399\",\"high\"",
                                                   "\"3\",\"C\",\"440\",\"500\",\"L20059\"", "\"4\",\"C\",\"440\",\"440\",\"\""}));
    EXPECT_EQ(messages().size(), 2) << messages().join('|').toStdString();  // the refusal and the summary
    for (const char* cell : {"L29165 2 %2 %3: L29179 L10002 L2001", "L29165 3 %2 %3: L29179 L10002 L2001",
                             "L29165 3 %2 %3: L29179 L20021 L29192 L99807 \"high\"", "L29165 4 %2 %3: L29179 L10002 L2001"})
        EXPECT_TRUE(summary.contains(cell)) << cell << "\n" << summary.toStdString();
    EXPECT_TRUE(gCodeplug.work == before);

    // Beyond twenty cells the rest are counted.
    QStringList lines{head({"L10000", "L20001", "L20010", "L20030", "L20035"})};
    for (int i = 1; i <= 15; ++i)
        lines << QStringLiteral("\"%1\",\"N%1\",\"440\",\"17\",\"3\"").arg(i);
    summary = importFile(0, csv("many.CSV", lines));
    EXPECT_TRUE(summary.contains("L29165 11 %2 %3: L29179 L20035 L29161 3 1 2")) << summary.toStdString();
    EXPECT_FALSE(summary.contains("L29165 12 ")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("L99803 10")) << summary.toStdString();

    // A refusal for the file's form after bad cells names those cells too.
    summary = importFile(0, csv("short.CSV", {head3, "\"1\",\"A\",\"440\",\"440\",\"high\"", "\"2\",\"B\""}));
    EXPECT_TRUE(summary.contains("L29165 2 %2 %3: L29179 L20021 L29192 L99807 \"high\"")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("L29165 3 %2 %3: L29173 2 5")) << summary.toStdString();
    EXPECT_TRUE(gCodeplug.work == before);
}

TEST_F(ImportCells, ADownloadLeavesOutTheContactsWhoseIdTheEditorDoesNotTake)
{
    const QString p = path("ids.cgi");
    writeFile(p, "Radio ID,Name<br/>1000,Anna<br/>16777216,Bert<br/>-1,Carl<br/>99999999,Dora<br/>"
                 "16777215,Emil<br/>16776415,Fred<br/>");
    prompter.answers = {platform::Answer::Yes};  // the channels that called other contacts
    const QString summary = importFile(5, p);
    EXPECT_FALSE(summary.startsWith("L29181")) << summary.toStdString();
    EXPECT_TRUE(summary.contains(p + ": L99542 4 2 1 L29179 Radio ID L99804 16777216 L20552"))
        << summary.toStdString();
    EXPECT_EQ(std::tuple(gContactList[0].Code, ModShowFreFun::RTrimNul(gContactList[0].Name)),
              std::tuple(1000, QString("Anna")));
    EXPECT_EQ(std::tuple(gContactList[1].Code, ModShowFreFun::RTrimNul(gContactList[1].Name)),
              std::tuple(16776415, QString("Fred")));
    EXPECT_EQ(gContactList[2].Valid, 0);

    // The same IDs in a contact file refuse it, every one named.
    FillFixture();
    const CodeplugData before = gCodeplug.work;
    const QString refused = importFile(
        5, csv("ids.CSV", {kContact, "\"1\",\"1000\",\"Anna\",\"\",\"\"", "\"2\",\"16777216\",\"Bert\",\"\",\"\"",
                           "\"3\",\"-1\",\"Carl\",\"\",\"\"", "\"4\",\"99999999\",\"Dora\",\"\",\"\"",
                           "\"5\",\"16777215\",\"Emil\",\"\",\"\""}));
    for (int line = 3; line <= 6; ++line)
        EXPECT_TRUE(refused.contains(QStringLiteral("L29165 %1 %2 %3: L29179 Radio ID L99804").arg(line)))
            << line << "\n" << refused.toStdString();
    EXPECT_TRUE(gCodeplug.work == before);
}

TEST_F(ImportCells, AFileBehindTheUtf8MarkIsRefusedAtItsFirstLineThatIsNot)
{
    const CodeplugData before = gCodeplug.work;
    const QString p = path("mark.CSV");
    QByteArray raw = "\xEF\xBB\xBF";
    raw += QStringLiteral("\"L10100\",\"L10101\",\"L10103\"\r\n\"1\",\"7\",\"张三\"\r\n").toUtf8();
    raw += "\"2\",\"8\",\"" + ModShowFreFun::ToGbkBytes(QStringLiteral("李四")) + "\"\r\n";
    writeFile(p, raw);
    const QString summary = importFile(1, p);
    EXPECT_TRUE(summary.contains(p + ": L29165 3 %2 %3: L99802")) << summary.toStdString();
    EXPECT_TRUE(gCodeplug.work == before);

    // A list index file behind the mark too.
    writeFile(path("set.LST"), "\xEF\xBB\xBF" "1\r\n1,\"" + ModShowFreFun::ToGbkBytes(QStringLiteral("名单.CSV")) + "\"\r\n");
    Mod_List_Fun::ResetImport();
    prompter.shown.clear();
    EXPECT_FALSE(Mod_List::ImportFromFileList(path("set.LST")));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains("L29165 2 %2 %3: L99802")) << messages()[0].toStdString();
}

} // namespace
