// Lines of list and index files. A file whose last line lost its line break: cut off only where
// that line holds fewer cells than its header needs, a separator it ends in giving no cell of its
// own. A zone row ends in a separator by format and is whole so; every other list's export ends
// its lines without one. An index line holding a cell too many or too few is named as such; an
// index file is read whole at any size its entries take.
#include "ImportFixture.h"

#include "listio/Frm_ListFiles_Logic.h"
#include "listio/Mod_list_LineStr.h"

namespace {

class ImportLines : public ImportFixture
{
  protected:
    // The separators of a line outside quotes, their positions in text.
    static std::vector<qsizetype> separators(const QByteArray& text, qsizetype from)
    {
        std::vector<qsizetype> at;
        int quotes = 0;
        for (qsizetype i = from; i < text.size(); ++i) {
            if (text[i] == '"')
                ++quotes;
            else if (text[i] == ',' && quotes % 2 == 0)
                at.push_back(i);
        }
        return at;
    }
    // Reads the file alone; "" when taken, else the reason it was refused with.
    static std::string refusal(int kind, const QString& p)
    {
        Mod_List_Fun::ResetImport();
        EXPECT_TRUE(Mod_List::ImportFromFile(kind, p));
        if (!gImportFailures.empty())
            return gImportFailures[0].reason.toStdString();
        EXPECT_TRUE(staged(kind)) << kind;
        return {};
    }
};

// Every list the import reads, in both modes, its export cut at the end of its last line and after
// every separator of that line: taken where the line holds the cells its header's titles need
// (its whole row), refused as cut off with its line where it holds fewer; cut before its first
// separator, refused naming the cells held and needed.
TEST_F(ImportLines, ALastLineIsCutOnlyWhereItHoldsFewerCellsThanItsHeaderNeeds)
{
    FillFixture();
    AddRoaming();
    int kinds = 0, trailing = 0;
    for (const int same : {0, 1}) {
        gSameName = same;
        for (int kind = 0; kind < ListFileKind::Count; ++kind) {
            if (!Mod_ListPort::IsImportRead(kind))
                continue;
            const QString p = exported(kind, "cut.CSV");
            QByteArray whole = readFile(p);
            ASSERT_TRUE(whole.endsWith("\r\n")) << kind;
            whole.chop(2);
            const qsizetype lineStart = whole.lastIndexOf('\n') + 1;
            const long lastLine = whole.count('\n') + 1;
            ASSERT_GT(lastLine, 1) << "kind " << kind << " has no row to cut";
            // What the header needs: a cell under each of its titles (the export's are all known).
            int needed = 0;
            for (const QString& t :
                 Mod_list_LineStr::SplitCsvLine(QString::fromUtf8(whole.left(whole.indexOf('\r')))))
                needed += t.isEmpty() ? 0 : 1;
            const std::vector<qsizetype> seps = separators(whole, lineStart);
            ASSERT_FALSE(seps.empty()) << kind;
            // Only the zone rows end in a separator.
            const bool endsInSeparator = seps.back() == whole.size() - 1;
            EXPECT_EQ(endsInSeparator, kind == ListFileKind::Zone) << kind;
            trailing += endsInSeparator ? 1 : 0;
            const QString line = "cut.CSV: L29165 " + QString::number(lastLine) + " %2 %3: ";
            const std::string at = "kind " + std::to_string(kind) + ", same-name " + std::to_string(same);

            writeFile(p, whole);
            EXPECT_EQ(refusal(kind, p), "") << at << ", whole";
            for (size_t i = 0; i < seps.size(); ++i) {
                writeFile(p, whole.left(seps[i] + 1));
                const int held = static_cast<int>(i) + 1;
                const QString why = QString::fromStdString(refusal(kind, p));
                if (held < needed)
                    EXPECT_TRUE(why.startsWith("L29165 " + QString::number(lastLine) + " %2 %3: L99917"))
                        << at << ", cells held " << held << ": " << why.toStdString();
                else
                    EXPECT_EQ(why, "") << at << ", cells held " << held;
            }
            writeFile(p, whole.left(seps[0]));
            const QString oneCell = "L99918 1 " + QString::number(needed) + " %3 %4";
            // (A file holding characters beyond ASCII is named with the encoding it was read in.)
            const std::string first = refusal(kind, p);
            if (needed > 1)
                EXPECT_EQ(first.substr(0, first.find('\n')), (line.mid(9) + oneCell).toStdString())
                    << at << ", first cell";
            else
                EXPECT_EQ(first, "") << at << ", first cell";
            // The end message names the file, the line and the cells.
            if (needed > 1) {
                std::array<QString, 20> paths;
                paths[static_cast<size_t>(kind)] = p;
                prompter.shown.clear();
                EXPECT_TRUE(Frm_Import_Logic::ImportPaths(paths));
                EXPECT_TRUE(messages().last().startsWith("L29181") &&
                            messages().last().contains(line + oneCell))
                    << at << ": " << messages().last().toStdString();
            }
            ++kinds;
        }
    }
    EXPECT_EQ(kinds, 32);
    EXPECT_EQ(trailing, 2);
}

// A header alone is the file's own measure: a zone file without zones, its title row ending in its
// separator and without a line break, is taken. A download cut after a separator is refused as
// incomplete.
TEST_F(ImportLines, AHeaderAloneAndADownloadCutAfterASeparator)
{
    writeFile(path("Zone.CSV"), "\"L10200\",\"L20211\",\"L20202\",");
    EXPECT_EQ(refusal(ListFileKind::Zone, path("Zone.CSV")), "");

    writeFile(path("cut.cgi"), "Radio ID,Name<br/>1000,Anna<br/>1001,");
    EXPECT_EQ(refusal(ListFileKind::Contact, path("cut.cgi")).rfind("L29165 1 %2 %3: L29177", 0), 0u);
}

// An index file whose lines do not hold what their places take (the count alone, a list kind and
// a file name per entry) is refused at the first such line with the cells it holds; where every
// line holds its own, a count that is not the number of entries is named as such.
TEST_F(ImportLines, AnIndexLineWithACellTooManyOrTooFewIsNamed)
{
    csv("Status.CSV", {"\"L30320\",\"L30321\"", "\"1\",\"Hello\""});
    const struct
    {
        QByteArray text;
        QString refusal; // "" when taken
    } cases[] = {
        {"1\r\n13,\"Status.CSV\"\r\n", ""},
        {"2\r\n13,\"Status.CSV\"\r\n1,\"Status.CSV\",\"x\"\r\n", "L29165 3 %2 %3: L98407 2 3 %3 %4 %5"},
        {"2\r\n13\r\n1,\"Status.CSV\"\r\n", "L29165 2 %2 %3: L98407 1 1 %3 %4 %5"},
        {"1,2\r\n13,\"Status.CSV\"\r\n", "L29165 1 %2 %3: L98406 2 %2 %3 %4 %5"},
        // Read as sequential input reads items: a separator before a line end adds none, and an
        // entry may go on on the next line.
        {"1,\r\n13,\"Status.CSV\",\r\n", ""},
        {"2\r\n13\r\n\"Status.CSV\"\r\n1,\"Status.CSV\"\r\n", ""},
        {"2\r\n13,\"Status.CSV\"\r\n", "L29165 1 %2 %3: L99817 2 1"},
        {"1\r\n13,\"Status.CSV\"\r\n1,\"Status.CSV\"\r\n", "L29165 1 %2 %3: L99817 1 2"},
        // Whole at any size its entries take: megabytes of blanks around a name, inside its quotes
        // or outside them, before its kind or after the count.
        {"1" + QByteArray(3 << 20, ' ') + "\r\n13," + QByteArray(1 << 20, '\t') + "\"Status.CSV\"" + QByteArray(2 << 20, ' ')
             + "\r\n",
         ""},
        {"1\r\n" + QByteArray(1 << 20, ' ') + "13,\"" + QByteArray(3 << 20, ' ') + "Status.CSV" + QByteArray(1 << 20, ' ')
             + "\"\r\n",
         ""},
        // Its entries named and counted where they lie far into the file.
        {"2\r\n13,\"Status.CSV\"" + QByteArray(5 << 20, ' ') + "\r\n1,\"Status.CSV\",\"x\"\r\n",
         "L29165 3 %2 %3: L98407 2 3 %3 %4 %5"},
        // A file that holds more than blanks and far more than an index file's entries take.
        {"1\r\n13,\"Status.CSV\"\r\n" + QByteArray(17 << 20, 'x'), "L29199 16777216"},
    };
    for (const auto& c : cases) {
        Mod_List_Fun::ResetImport();
        prompter.shown.clear();
        writeFile(path("set.LST"), c.text);
        const std::string at = c.text.left(40).toStdString() + " (" + std::to_string(c.text.size()) + " bytes)";
        const bool taken = Mod_List::ImportFromFileList(path("set.LST"));
        EXPECT_EQ(taken, c.refusal.isEmpty()) << at;
        if (!taken) {
            ASSERT_EQ(messages().size(), 1) << at;
            EXPECT_TRUE(
                messages()[0].startsWith("ImportFromFileListError\n" + path("set.LST") + ": " + c.refusal))
                << at << messages()[0].left(200).toStdString();
        }
    }
}

} // namespace
