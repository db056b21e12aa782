// The roaming channel editor: loading used and unused records, the save order (emptying, the
// frequency and name tests, the band check, equal frequencies), colour codes and the dialog's
// key rules and focus on a refused save.
#include "core/ModPubFun.h"
#include "editors/lists/Frm_X_WanderCH_Logic.h"
#include "editors/lists/ui/Frm_X_WanderCH.h"
#include "support/EditorFixture.h"
#include "SystemAs.h"

#include "core/ModMain.h"
#include "core/ModModel.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using W = Frm_X_WanderCH_Logic;

// Each test starts with band code 0 applied and the roaming channel grid current; the editor is
// reused across open() calls, so every open reloads it from the global tables.
class RoamChannelEditor : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // ASSERT stops the test in SetUp if the band code cannot be applied, before any frequency
        // is checked against it.
        ASSERT_TRUE(ModModel::ApplyBandCode(0));
        gCurGrid = ListKind::RoamChannel;
    }
    void open(int row)
    {
        // Rows are 1-based: open(2) edits gRoamChannelList[1], which is the record SaveOrder
        // checks after each press.
        gGridRow[ListKind::RoamChannel] = static_cast<int16_t>(row);
        e.Form_Load();
    }
    // index is 0-based, unlike open(); cc defaults to 1 and slot to 0, and Valid 1 marks the
    // record as used.
    static void setChannel(int index, double rx, double tx, const QString& name, uint8_t cc = 1, uint8_t slot = 0)
    {
        RoamChannelRec& r = gRoamChannelList[static_cast<std::size_t>(index)];
        r.Valid = 1;
        r.RX_Freq = rx;
        r.TX_Freq = tx;
        r.CC = cc;
        r.Slot = slot;
        r.WCName = name;
    }
    Frm_X_WanderCH_Logic e;
};

} // namespace

// With row 1 used and row 2 unused, row 2 shows empty frequencies and a default name carrying its
// row number. Both lists start at their last entry: colour code index 16 of 17 and slot index 2 of
// 3, and both last entries are text 11912.
TEST_F(RoamChannelEditor, UnusedRecordShowsDefaults)
{
    setChannel(0, 430.1, 435.5, "Roam Channel 1");
    open(2);
    EXPECT_EQ(e.text[W::RxBox], "");
    EXPECT_EQ(e.text[W::TxBox], "");
    EXPECT_EQ(e.text[W::NameBox], "Roam Channel 2");
    ASSERT_EQ(e.ccItems.size(), 17);
    EXPECT_EQ(e.ccItems.last(), text(11912));
    EXPECT_EQ(e.ccIndex, 16);
    EXPECT_EQ(e.slotItems, (QStringList{text(11910), text(11911), text(11912)}));
    EXPECT_EQ(e.slotIndex, 2);
    // At row 250 Next is disabled.
    open(250);
    EXPECT_FALSE(e.nextEnabled());
}

// Each case must be refused with exactly one message and the focus on the named box, or with -1 on
// no box, leaving record index 1 unused. The cases fix the order of checks. Receive is tested
// before transmit ("abc"/"abc" names the receive box). The frequencies are tested before the name
// ("abc" with the taken name "Other" still gives 99122). A valid pair with a taken name gives
// 99000. "430.10000" and "430.1" are equal after band testing and give 99124.
TEST_F(RoamChannelEditor, SaveOrder)
{
    setChannel(0, 430.1, 435.5, "Other");
    // focus is the box expected to hold the focus after the refusal, or -1 for none.
    struct Case { const char* rx; const char* tx; const char* name; int message; int focus; };
    const Case cases[] = {
        {"", "", "Roam Channel 2", 99122, W::RxBox},
        {"430.1", "abc", "N", 99123, W::TxBox},
        {"430.1", "", "N", 99123, W::TxBox},
        {"abc", "abc", "Other", 99122, W::RxBox},
        {"430.1", "435.5", "Other", 99000, -1},
        {"430.10000", "430.1", "N", 99124, -1},
    };
    for (const Case& c : cases) {
        open(2);
        // Cleared so that messages() returns only this case's message.
        prompter.shown.clear();
        // The three boxes in W order: receive, transmit, name.
        e.text = {c.rx, c.tx, c.name};
        EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Refused) << c.rx << "/" << c.tx;
        EXPECT_EQ(messages(), QStringList{text(c.message)}) << c.rx << "/" << c.tx;
        EXPECT_EQ(e.focusBox, c.focus) << c.rx << "/" << c.tx;
        EXPECT_EQ(gRoamChannelList[1].Valid, 0);
    }
    // The refused equal pair shows the band-tested texts.
    EXPECT_EQ(e.text[W::RxBox], "430.10000");
    // Letter case makes another name; stored and shown with five decimals.
    e.text = {"430.1", "435.5", "other"};
    // "other" differs from the taken "Other" only in letter case and is accepted, so the name test
    // is case-sensitive.
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    const RoamChannelRec& r = gRoamChannelList[1];
    EXPECT_EQ(r.Valid, 1);
    EXPECT_DOUBLE_EQ(r.RX_Freq, 430.1);
    EXPECT_DOUBLE_EQ(r.TX_Freq, 435.5);
    // The name field is padded with spaces to 16 characters: "other" plus 11 spaces.
    EXPECT_EQ(r.WCName.str(), QStringLiteral("other").leftJustified(16, u' ')); // no NUL
    // 16 and 2 are the indexes an unused record opens with, saved as codes because the lists were
    // not touched.
    EXPECT_EQ(r.CC, 16);
    EXPECT_EQ(r.Slot, 2);
    open(2);
    // Reloading formats with five decimals: 430.1 shows as "430.10000".
    EXPECT_EQ(e.text[W::RxBox], "430.10000");
    EXPECT_EQ(e.text[W::TxBox], "435.50000");
}

// Emptying all three boxes of a used record asks once and, on Yes, clears only Valid. Frequency,
// colour code and name stay as stored.
TEST_F(RoamChannelEditor, AllEmptyEmptiesAndKeepsFields)
{
    setChannel(0, 430.1, 435.5, "A", 5, 1);
    open(1);
    e.text = {"", "", ""};
    // The queued Yes answers the single emptying question.
    prompter.answers = {platform::Answer::Yes};
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    const RoamChannelRec& r = gRoamChannelList[0];
    EXPECT_EQ(r.Valid, 0);
    EXPECT_DOUBLE_EQ(r.RX_Freq, 430.1);
    EXPECT_EQ(r.CC, 5);
    EXPECT_EQ(clean(r.WCName.view()), "A");
    ASSERT_EQ(prompter.shown.size(), 1);  // the emptying, asked
    // The question nests message 99620 (list text 12007, row "1", name "A") inside 99698.
    EXPECT_TRUE(prompter.shown[0].text.contains(text(99698).arg(text(99620).arg(text(12007), "1", "A"))));
}

// Colour code 20 and slot 7 lie outside the lists. They show as kept entries and are written back
// unchanged, both through Next and through OK.
TEST_F(RoamChannelEditor, ColourCodesOutsideTheListShowAsStoredAndAreKept)
{
    setChannel(0, 430.1, 435.5, "A", 16, 2);
    setChannel(1, 431.1, 436.5, "B", 20, 7);
    open(1);
    EXPECT_EQ(e.ccIndex, 16);
    // Next saves row 1, keeping CC 16, then loads row 2 into the same editor.
    ASSERT_EQ(e.Press(RecordEditor::ModeNext), RecordEditor::Outcome::Reloaded);
    EXPECT_EQ(gRoamChannelList[0].CC, 16);
    EXPECT_EQ(e.ccItems.value(e.ccIndex), ModPubFun::KeptEntryText(20));
    EXPECT_EQ(e.slotItems.value(e.slotIndex), ModPubFun::KeptEntryText(7));
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gRoamChannelList[1].CC, 20);
    EXPECT_EQ(gRoamChannelList[1].Slot, 7);
}

// Drives the real dialog through key events, so the window must be shown and active before any box
// can hold the focus.
TEST_F(RoamChannelEditor, DialogKeysAndFocusOnRefusal)
{
    // A Western PC, whose code page holds no Chinese character.
    SystemAs western("409", "1252");
    gGridRow[ListKind::RoamChannel] = 1;
    Frm_X_WanderCH dlg;
    dlg.Form_Load();
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QLineEdit* rx = dlg.TextBox1[W::RxBox];
    rx->setFocus();
    // The receive box drops letters as typed: "43a0.1x" leaves "430.1".
    QTest::keyClicks(rx, "43a0.1x");
    EXPECT_EQ(rx->text(), "430.1");
    // The box stops at 9 characters: the first four of the eight digits fit, the rest are dropped.
    QTest::keyClicks(rx, "23456789");
    EXPECT_EQ(rx->text().size(), 9);
    QLineEdit* name = dlg.TextBox1[W::NameBox];
    name->setFocus();
    name->clear();
    QTest::keyClicks(name, "A");
    // A key event whose text the Western code page cannot hold is dropped by the name box, while
    // the ASCII keys on either side are kept.
    QKeyEvent wide(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("中"));
    QApplication::sendEvent(name, &wide);
    QTest::keyClicks(name, "B");
    EXPECT_EQ(name->text(), "AB");
    rx->clear();
    // OK with an empty receive box is refused: one message, the dialog stays open, and the focus
    // returns to the receive box.
    dlg.CommandOK->click();
    EXPECT_EQ(messages(), QStringList{text(99122)});
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(rx->hasFocus());
}
