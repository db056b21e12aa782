// The CSV line splitter, and names with quotes and commas through the writer and back.
#include "listio/Mod_ListExport.h"
#include "listio/Mod_ListPort.h"
#include "listio/Mod_list_LineStr.h"

#include <gtest/gtest.h>

namespace {

using Mod_list_LineStr::SplitCsvLine;

// Each case pairs a line with the cells SplitCsvLine gives. Quotes are dropped and a doubled quote
// inside quotes keeps one. Blanks outside quotes stay, except after the last cell (" a , b " gives
// " a " and " b"). An empty line gives one empty cell and ",," gives three.
TEST(CsvSplit, EdgeCases)
{
    const QChar nul(0);
    const struct
    {
        QString line;
        QStringList cells;
    } cases[] = {
        {"\"a\",\"b\",\"c\"", {"a", "b", "c"}},
        {"\"say \"\"hi\"\" now\",x", {"say \"hi\" now", "x"}},
        {" a , b ", {" a ", " b"}},
        {"\"x,y\",z", {"x,y", "z"}},
        {"ab\"c,d\",e", {"abc,d", "e"}},
        {"", {""}},
        {"\"unbalanced,rest", {"unbalanced,rest"}},
        {QString("a") + nul + "b,c" + nul + "d", {QString("a") + nul + "b", "c"}},
        {",,", {"", "", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitCsvLine(c.line), c.cells) << c.line.toStdString();
}

// Whether a line ends inside a quoted cell, and which cell holds a character.
TEST(CsvSplit, LinesEndingInsideQuotesAndTheCellOfAPosition)
{
    const struct
    {
        QString line;
        bool open;
    } cases[] = {
        {"\"a\",\"b", true}, {"\"a\",\"b\"", false}, {"\"a\"\"b", true},
        {"\"a,b\",c\"", true}, {"a,b", false}, {"\"say \"\"hi\"\"\"", false},
    };
    for (const auto& c : cases) {
        // open starts as the opposite of the expected value, so the check fails unless
        // SplitCsvLine writes it.
        bool open = !c.open;
        SplitCsvLine(c.line, nullptr, &open);
        EXPECT_EQ(open, c.open) << c.line.toStdString();
    }
    // The cells holding control characters (the first of each), tab aside.
    const QString line = QString("\"a\1,b\2\",c\t,\"d\x7F\"") + QChar(0);
    // Cell 2 reports 0x7F, since the NUL appended after its closing quote comes later in that
    // cell.
    const std::vector<std::pair<int, QChar>> found{{0, QChar(1)}, {2, QChar(0x7F)}};
    EXPECT_EQ(Mod_list_LineStr::ControlCells(line), found);
}

TEST(CsvSplit, AtMostOneHundredCells)
{
    // over starts true, so the first check proves the call clears it. With 101 cells the result
    // still stops at 100 and sets over.
    bool over = true;
    QStringList cells(100, "x");
    EXPECT_EQ(SplitCsvLine(cells.join(','), &over).size(), 100);
    EXPECT_FALSE(over);
    cells << "y";
    EXPECT_EQ(SplitCsvLine(cells.join(','), &over).size(), 100);
    EXPECT_TRUE(over);
}

TEST(CsvSplit, NamesRoundTripThroughTheWriter)
{
    // The empty name at the end checks that a trailing empty cell survives the join and the split.
    // "a\"\"b" checks that doubled quotes come back unchanged.
    const QStringList names{"A\"B", "x,y", "\"q\"", "a\"\"b", ""};
    EXPECT_EQ(SplitCsvLine(Mod_ListExport::JoinCells(names)), names);
}

TEST(CsvSplit, KindCapacities)
{
    EXPECT_EQ(Mod_ListPort::GetListCapacity(7), -1);
    EXPECT_EQ(Mod_ListPort::GetListCapacity(25), -1);
    EXPECT_EQ(Mod_ListPort::GetListCapacity(-1), -1);
    EXPECT_EQ(Mod_ListPort::GetListCapacity(9), 100);
    EXPECT_EQ(Mod_ListPort::GetListCapacity(17), 1);
    EXPECT_EQ(Mod_ListPort::GetListCapacity(5), 10000);
    EXPECT_EQ(Mod_ListPort::OfferedKinds().size(), 17u);
    // InitColumnMap sizes the global gImportColumnMap by kind: 34 entries, all -1, for kind 0, and
    // 30 for kind 8.
    Mod_ListPort::InitColumnMap(0);
    EXPECT_EQ(gImportColumnMap, std::vector<int>(34, -1));
    Mod_ListPort::InitColumnMap(8);
    EXPECT_EQ(gImportColumnMap.size(), 30u);
}

} // namespace
