// The record editor pattern, on its plainest member (the radio ID editor): Prev/Next enabling,
// save then navigate with the row redraw, refused saves, and the dialog's buttons, Enter and
// Cancel.
#include "editors/lists/Frm_X_Person_Logic.h"
#include "editors/lists/ui/Frm_X_Person.h"
#include "support/EditorFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Every test here edits radio ID records, so the current grid is set once for all of them.
class RecordEditorPattern : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        gCurGrid = ListKind::RadioId;
    }
    // Only sets the grid row; an editor reads it in Form_Load, so this must run before the editor
    // loads.
    static void openAt(int row) { gGridRow[ListKind::RadioId] = static_cast<int16_t>(row); }
};

// Key and mouse tests need the dialog to be the active window; this returns false if it never
// becomes active.
bool showActive(QDialog& dlg)
{
    dlg.show();
    dlg.activateWindow();
    return QTest::qWaitForWindowActive(&dlg);
}

} // namespace

TEST_F(RecordEditorPattern, PrevAndNextEnabling)
{
    struct Case { int row; bool prev; bool next; };
    // The first row has no Prev and row 250, the last, has no Next. The caption is text(20100) +
    // "---" + the row, so row 125 gives "…---125".
    const Case cases[] = {{1, false, true}, {2, true, true}, {125, true, true}, {249, true, true}, {250, true, false}};
    for (const Case& c : cases) {
        openAt(c.row);
        Frm_X_Person_Logic e;
        e.Form_Load();
        EXPECT_EQ(e.prevEnabled(), c.prev) << c.row;
        EXPECT_EQ(e.nextEnabled(), c.next) << c.row;
        EXPECT_EQ(e.caption(), text(20100) + "---" + QString::number(c.row));
    }
}

TEST_F(RecordEditorPattern, SaveThenNavigate)
{
    openAt(7);
    Frm_X_Person_Logic e;
    e.Form_Load();
    e.idText = "1007";
    e.nameText = "Seven";
    // Next saves record 7, which is array index 6, and then reloads the editor on row 8.
    EXPECT_EQ(e.Press(RecordEditor::ModeNext), RecordEditor::Outcome::Reloaded);
    EXPECT_EQ(e.EditorMode, RecordEditor::ModeNext);
    EXPECT_EQ(gRadioIdList[6].Valid, 1);
    EXPECT_EQ(gRadioIdList[6].Code, 1007);
    ASSERT_EQ(redraw.rows.size(), 1u);
    EXPECT_EQ(redraw.rows[0], std::make_pair(1, 7)); // the row being left
    EXPECT_EQ(gGridRow[ListKind::RadioId], 8);
    EXPECT_EQ(e.row(), 8);
    EXPECT_TRUE(e.idText.isEmpty()); // record 8 is free: loaded afresh

    // Prev saves the free row 8 as it stands, redraws it, and reloads row 7 with its stored ID.
    EXPECT_EQ(e.Press(RecordEditor::ModePrev), RecordEditor::Outcome::Reloaded);
    EXPECT_EQ(gGridRow[ListKind::RadioId], 7);
    EXPECT_EQ(e.idText, "1007");
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    // The count stays 2: one redraw when Next left row 7 and one when Prev left row 8; OK adds
    // none.
    EXPECT_EQ(redraw.rows.size(), 2u); // OK draws nothing: the main window redraws the row
    EXPECT_EQ(gGridRow[ListKind::RadioId], 7);
}

TEST_F(RecordEditorPattern, RefusedSaveNeitherRedrawsNorMoves)
{
    addRadioId(0, 500, "Base");
    openAt(2);
    Frm_X_Person_Logic e;
    e.Form_Load();
    e.idText = "501";
    e.nameText = "Base";
    // The ID 501 is free, but the name clashes with record 1's "Base", so the save is refused.
    EXPECT_EQ(e.Press(RecordEditor::ModeNext), RecordEditor::Outcome::Refused);
    EXPECT_EQ(messages(), QStringList{text(99000)});
    EXPECT_TRUE(redraw.rows.empty());
    EXPECT_EQ(gGridRow[ListKind::RadioId], 2);
    EXPECT_EQ(gRadioIdList[1].Valid, 0);
    EXPECT_EQ(e.nameText, "Base"); // still on the record as typed
}

TEST_F(RecordEditorPattern, CancelAfterTwoNextKeepsTheFirstTwo)
{
    openAt(1);
    Frm_X_Person dlg;
    dlg.Form_Load();
    // Three records are typed but Next is clicked after only the first two, so the third exists
    // only in the boxes when Cancel is clicked.
    for (int i = 0; i < 3; ++i) {
        dlg.Text1[0]->setText(QString::number(100 + i));
        dlg.Text1[1]->setText(QStringLiteral("R%1").arg(i));
        if (i < 2)
            dlg.Command_Next->click();
    }
    EXPECT_EQ(dlg.windowTitle(), text(20100) + "---3");
    dlg.CommandCANCEL->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(gRadioIdList[0].Code, 100);
    EXPECT_EQ(gRadioIdList[1].Code, 101);
    EXPECT_EQ(gRadioIdList[2].Valid, 0);
    // One redraw per Next: rows 1 and 2, both on the same grid.
    EXPECT_EQ(redraw.rows, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}));
}

TEST_F(RecordEditorPattern, NextShowsTheNextRecordAndPrevIsEnabled)
{
    // Index 1 is row 2, so Next lands on this record.
    addRadioId(1, 4242, "Second", 3);
    openAt(1);
    Frm_X_Person dlg;
    dlg.Form_Load();
    EXPECT_FALSE(dlg.Command_Prev->isEnabled());
    // Only the ID is typed; Next saves record 1 with code 77 before showing record 2.
    dlg.Text1[0]->setText("77");
    dlg.Command_Next->click();
    EXPECT_TRUE(dlg.Command_Prev->isEnabled());
    EXPECT_EQ(dlg.Text1[0]->text(), "4242");
    EXPECT_EQ(dlg.Text1[1]->text(), "Second");
    EXPECT_EQ(dlg.Command_Prev->text(), "&Previous");
    EXPECT_EQ(dlg.CommandOK->text(), text(90000));
    EXPECT_EQ(dlg.CommandCANCEL->text(), text(90001));
    dlg.CommandOK->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(gRadioIdList[0].Code, 77);
}

TEST_F(RecordEditorPattern, NumberBoxKeysEnterAndTab)
{
    openAt(1);
    Frm_X_Person dlg;
    dlg.Form_Load();
    ASSERT_TRUE(showActive(dlg));
    QLineEdit* id = dlg.Text1[0];
    id->setFocus(Qt::OtherFocusReason);
    // The letters, the Ctrl+V paste of "99" and the middle-click paste all leave the box at "12".
    QTest::keyClicks(id, "12ab");
    QApplication::clipboard()->setText("99");
    QTest::keyClick(id, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(id, Qt::MiddleButton);
    EXPECT_EQ(id->text(), "12");

    // Enter moves to the name box, which gets its default name; the dialog stays open.
    QTest::keyClick(id, Qt::Key_Return);
    // Lets the queued focus change take effect before the name box is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dlg.Text1[1]->hasFocus());
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Text1[1]->text(), "Radio 1");
    EXPECT_EQ(dlg.Text1[1]->selectedText(), "Radio 1");

    // Tab out of "007" shows "7".
    id->setFocus(Qt::OtherFocusReason);
    id->setText("007");
    // Leaving the box by Tab applies the same normalisation as Text1_LostFocus_Id, turning "007"
    // into "7".
    QTest::keyClick(id, Qt::Key_Tab);
    EXPECT_EQ(id->text(), "7");
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(RecordEditorPattern, CancelWithZeroClosesAtOnce)
{
    openAt(1);
    Frm_X_Person dlg;
    dlg.Form_Load();
    ASSERT_TRUE(showActive(dlg));
    dlg.Text1[0]->setFocus(Qt::OtherFocusReason);
    // Left in the box, "0" would become "1" on losing focus; clicking Cancel closes the dialog
    // first, so nothing is normalised, asked or saved.
    QTest::keyClicks(dlg.Text1[0], "0");
    QTest::mouseClick(dlg.CommandCANCEL, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.Text1[0]->text(), "0"); // no losing-focus rule on the way out
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(gRadioIdList[0].Valid, 0);
    EXPECT_TRUE(redraw.rows.empty());
}
