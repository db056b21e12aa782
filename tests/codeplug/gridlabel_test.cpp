// Column titles and row labels of the list grids, and the editors' row labels.
#include "codeplug/GridText.h"
#include "codeplug/Mod_Channel.h"
#include "core/GridPosition.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"

#include <gtest/gtest.h>

namespace {

// Each test runs in language 1 on list page 0. The language file path and index are global, so
// SetUp saves them before SetLanguage changes them, and TearDown puts them back for later tests.
class GridLabel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedPath = gLangFilePath;
        savedIndex = gLangIndex;
        ModFunLang::SetLanguage(1);
        // RowLabels sets the page to 2, and kind 17's labels read it, so every test starts and
        // ends on page 0.
        gCurSubList = 0;
    }
    void TearDown() override
    {
        gLangFilePath = savedPath;
        gLangIndex = savedIndex;
        gCurSubList = 0;
    }
    QString savedPath;
    int16_t savedIndex = 0;
};

// Titles are language texts numbered by grid kind, one per column: 10000 on for kind 0 and 10500
// on for kind 5. The last column stays blank in both grids.
TEST_F(GridLabel, TitlesLeaveTheLastColumnUntitled)
{
    GridTextTable grid(2, 3);
    Mod_Channel::SetGridHeaderTexts(0, grid);
    EXPECT_EQ(grid.columnTitle(0), ModFunLang::GetLangText(10000));
    EXPECT_EQ(grid.columnTitle(1), ModFunLang::GetLangText(10001));
    EXPECT_FALSE(grid.columnTitle(1).isEmpty());
    EXPECT_TRUE(grid.columnTitle(2).isEmpty());

    GridTextTable contacts(2, 11);
    Mod_Channel::SetGridHeaderTexts(17, contacts);  // the second contact grid takes kind 5's
    for (int c = 0; c <= 9; ++c)
        EXPECT_EQ(contacts.columnTitle(c), ModFunLang::GetLangText(10500 + c)) << c;
    EXPECT_TRUE(contacts.columnTitle(10).isEmpty());
}

// Every title the twenty grids show exists in every language file.
TEST_F(GridLabel, EveryGridTitleHasATextInEveryLanguage)
{
    // The column count of each grid kind 0 to 19. The loop checks columns 0 to count minus 2, so
    // kind 0 with 13 columns checks 0 to 11 and skips the untitled last one.
    const int cols[20] = {13, 5, 8, 11, 4, 11, 4, 7, 5, 13, 6, 6, 6, 4, 10, 5, 4, 11, 3, 4};
    for (int lang = 1; lang <= 3; ++lang) {
        ModFunLang::SetLanguage(lang);
        for (int16_t kind = 0; kind < 20; ++kind) {
            GridTextTable grid(2, cols[kind]);
            Mod_Channel::SetGridHeaderTexts(kind, grid);
            for (int c = 0; c <= cols[kind] - 2; ++c)
                EXPECT_FALSE(grid.columnTitle(c).isEmpty()) << "language " << lang << " kind " << kind << " column " << c;
        }
    }
}

TEST_F(GridLabel, RowLabels)
{
    GridTextTable channels(259, 13);
    Mod_Channel::SetGridRowLabels(0, channels, 0);
    EXPECT_TRUE(channels.rowLabel(0).isEmpty());  // the title row keeps no label
    EXPECT_EQ(channels.rowLabel(1), "1");
    EXPECT_EQ(channels.rowLabel(256), "256");
    EXPECT_EQ(channels.rowLabel(257), "VFO A");
    EXPECT_EQ(channels.rowLabel(258), "VFO B");

    GridTextTable reserved(2, 4);
    reserved.setRowLabel(1, "x");
    Mod_Channel::SetGridRowLabels(13, reserved);
    EXPECT_TRUE(reserved.rowLabel(1).isEmpty());

    // With page 2, kind 17's rows are numbered from 40000, so row 5 reads 40005. Kind 5 on the
    // same page keeps plain row numbers.
    gCurSubList = 2;
    GridTextTable page(6, 11);
    Mod_Channel::SetGridRowLabels(17, page, 0);
    EXPECT_EQ(page.rowLabel(5), "40005");
    GridTextTable contacts(10001, 11);
    Mod_Channel::SetGridRowLabels(5, contacts, 0);  // the page applies to kind 17 only
    EXPECT_EQ(contacts.rowLabel(10000), "10000");
}

TEST_F(GridLabel, EditorRowLabels)
{
    // Kind 0 pads to three digits and ignores the page, so row 7 on page 3 gives 007. Kinds 5 and
    // 17 add 20000 per page, so page 2, row 12 gives 40012. Kind 13 has no label and kind 14 is
    // the bare number.
    struct Case { int16_t kind; int32_t row; int16_t page; const char* label; };
    const Case cases[] = {
        {0, 1, 0, "001"}, {0, 256, 0, "256"}, {0, 257, 0, "VFO A"}, {0, 7, 3, "007"},
        {13, 4, 0, ""},   {5, 12, 0, "12"},   {5, 12, 2, "40012"},  {17, 5, 1, "20005"},
        {14, 9, 0, "9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mod_Channel::GetRowLabel(c.kind, c.row, c.page), c.label) << c.kind << " " << c.row;
}

} // namespace
