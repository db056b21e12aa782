// The auto-repeater offset editor: the limits of the save (sign kept, never refused), navigation
// after a message, Prev/Next at the ends, and the box's keys in the real dialog.
#include "ChannelEditorFixture.h"

#include "editors/channel/Frm_X_AutoRepFreq_Logic.h"
#include "editors/channel/ui/Frm_X_AutoRepFreq.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// SetUp resets the codeplug and grid position and installs RowLog, so every row the editor asks to
// redraw is recorded. TearDown removes RowLog again, so later tests never reach a destroyed
// service.
class AutoRepEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetCodeplugState();
        Mod_Edit::ResetGridPosition();
        ModFunLang::SetLanguage(1);
        MainWindow::setService(&rows);
        gCurGrid = ListKind::AutoRepeaterOffset;
    }
    void TearDown() override { MainWindow::setService(nullptr); }
    // The logic takes its row from gGridRow, so the row is set before Form_Load. Rows are 1-based:
    // open(1) is the first row, with Prev disabled.
    void open(int row)
    {
        gGridRow[ListKind::AutoRepeaterOffset] = static_cast<int16_t>(row);
        e.Form_Load();
    }
    // Returns every text the prompter showed since its shown list was last cleared.
    QStringList messages() const
    {
        return prompter.texts();
    }
    static QString text(int id) { return ModFunLang::GetLangText(id); }

    RowLog rows;
    // Members start in declaration order, so prompter exists before scoped installs it, and e is
    // built last.
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped{prompter};
    Frm_X_AutoRepFreq_Logic e;
};

TEST_F(AutoRepEditor, SaveLimitsTheSizeAndKeepsTheSign)
{
    struct Case
    {
        const char* typed;
        double stored;
        int message;
    };
    // Each case holds the typed text, the stored value and the expected message id (0 for none).
    // Out-of-range values are held to the limit with their sign: "95" stores 90 and "-95" stores
    // -90, both with 99024. "1e3" parses as 1000 and is held the same way. "", ".", "abc" and
    // "1e999" store 0 silently.
    const Case cases[] = {
        {"0.000005", 0, 0},      {"0.00001", 0, 99023}, {"0.0005", 0, 99023}, {"0.001", 0.001, 0},
        {"90", 90, 0},           {"95", 90, 99024},           {"-0.6", -0.6, 0},    {"-95", -90, 99024},
        {"-0.0005", 0, 99023},   {"", 0, 0},                  {".", 0, 0},          {"abc", 0, 0},
        {"5.25", 5.25, 0},       {"  7  ", 7, 0},             {"1e3", 90, 99024},   {"1e999", 0, 0},
    };
    open(3);
    for (const Case& c : cases) {
        prompter.shown.clear();
        // The slot is reset to 12.5 for each case, so a stored 0 proves the save wrote it.
        gAutoRepOffsetList[2] = 12.5;
        e.offsetText = c.typed;
        ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed) << c.typed;
        EXPECT_DOUBLE_EQ(gAutoRepOffsetList[2], c.stored) << c.typed;
        EXPECT_EQ(messages(), c.message ? QStringList{text(c.message)} : QStringList{}) << c.typed;
        // "-0.0005" must end as positive zero, not a negative zero that still compares equal to 0.
        EXPECT_FALSE(std::signbit(gAutoRepOffsetList[2]) && gAutoRepOffsetList[2] == 0) << "no negative zero";
    }
    EXPECT_FALSE(text(99023).isEmpty());
    EXPECT_FALSE(text(99024).isEmpty());
}

TEST_F(AutoRepEditor, LoadedNegativeOffsetsSurviveASave)
{
    gAutoRepOffsetList[0] = -0.6;
    gAutoRepOffsetList[1] = -95;
    open(1);
    // Loaded values show with five decimals, and the caption ends with the 1-based row.
    EXPECT_EQ(e.offsetText, "-0.60000");
    EXPECT_EQ(e.caption(), text(21800) + "---1");
    // Next saves the untouched row 1 and reloads with row 2.
    ASSERT_EQ(e.Press(RecordEditor::ModeNext), RecordEditor::Outcome::Reloaded);
    EXPECT_DOUBLE_EQ(gAutoRepOffsetList[0], -0.6);
    EXPECT_EQ(e.offsetText, "-95.00000");
    // Beyond the box's limit, as a file may hold it: OK without an edit keeps it.
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_DOUBLE_EQ(gAutoRepOffsetList[1], -95);
    EXPECT_TRUE(messages().isEmpty());
    // Typed, it is held to the limit, the direction kept.
    open(2);
    e.offsetText = "-95";
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_DOUBLE_EQ(gAutoRepOffsetList[1], -90);
    EXPECT_EQ(messages(), QStringList{text(99024)});
}

TEST_F(AutoRepEditor, NextAfterAMessageStillMovesAndEndsDisableTheButtons)
{
    open(5);
    e.offsetText = "0.0005";
    // The message does not stop the move: 0 is stored at index 4, and the row left (5) is redrawn.
    ASSERT_EQ(e.Press(RecordEditor::ModeNext), RecordEditor::Outcome::Reloaded);
    EXPECT_EQ(messages(), QStringList{text(99023)});
    EXPECT_EQ(e.row(), 6);
    EXPECT_EQ(gGridRow[ListKind::AutoRepeaterOffset], 6);
    EXPECT_EQ(gAutoRepOffsetList[4], 0.0);
    EXPECT_EQ(rows.rows, (QList<std::pair<int, int>>{{ListKind::AutoRepeaterOffset, 5}}));

    open(1);
    EXPECT_FALSE(e.prevEnabled());
    EXPECT_TRUE(e.nextEnabled());
    // Row 250 is the last, so Next is off there and only there; row 249 still allows it.
    open(250);
    EXPECT_TRUE(e.prevEnabled());
    EXPECT_FALSE(e.nextEnabled());
    open(249);
    EXPECT_TRUE(e.nextEnabled());
}

TEST_F(AutoRepEditor, BoxTakesDigitsAndPointOnlyAndLeavesLongLoadedValuesWhole)
{
    gAutoRepOffsetList[0] = -90;
    gGridRow[ListKind::AutoRepeaterOffset] = 1;
    Frm_X_AutoRepFreq dlg;
    dlg.Form_Load();
    dlg.show();
    QLineEdit* box = dlg.Text1[0];
    // "-90.00000" is nine characters, over the eight-character typing limit, yet it is shown
    // whole.
    EXPECT_EQ(box->text(), "-90.00000") << "longer than the typing limit, shown whole";
    EXPECT_EQ(dlg.windowTitle(), text(21800) + "---1");
    box->setFocus();
    box->clear();
    // The minus sign, the letters and the comma are all dropped, leaving "12.5".
    QTest::keyClicks(box, "-1a2.5,x");
    EXPECT_EQ(box->text(), "12.5");
    box->clear();
    QTest::keyClicks(box, "123456789");
    EXPECT_EQ(box->text(), "12345678") << "eight characters typed at most";
    box->selectAll();
    QTest::keyClicks(box, "7");
    EXPECT_EQ(box->text(), "7") << "typing over a selection";
    // Enter never presses OK.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    // OK saves the typed "7" into the first slot, replacing the loaded -90.
    dlg.CommandOK->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(gAutoRepOffsetList[0], 7.0);
}

} // namespace
