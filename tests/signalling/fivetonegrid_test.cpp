// ID grid editing: the cell entry with its locked cells, Enter moves, scrolling, the special-call
// reset, the input rules of the editor's boxes and the own-ID acceptance.
#include "support/Tone5Fixture.h"

#include "memmap/ModComm.h"
#include "memmap/ModComm_Signal.h"
#include "signalling/ui/Frm5Tone.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

namespace {

using Control = Frm5Tone_Logic::Control;

class FivetonegridTest : public Tone5Fixture
{
protected:
    void SetUp() override
    {
        Tone5Fixture::SetUp();
        gTone5.UncodeTones = QStringLiteral("67890");
        setCode(row(gTone5, 1), QStringLiteral("123"));
        setCode(row(gTone5, 2), QStringLiteral("1234567890"));  // ANI: column 2 locked
        setCode(row(gTone5, 3), QStringLiteral("E667890"));     // PTTID
        setCode(row(gTone5, 57), QStringLiteral("456"));
        setCode(row(gTone5, 100), QStringLiteral("789"));
    }
    // Which editor is visible, and where.
    QString state() const
    {
        QString v;
        if (ed.Text3.visible) v += "Text3 ";
        if (ed.Combo2.visible) v += "Combo2 ";
        if (ed.Combo3.visible) v += "Combo3 ";
        if (ed.Text6.visible) v += "Text6 ";
        return v + QStringLiteral("@%1,%2").arg(ed.CurTone5Row).arg(ed.CurTone5Col);
    }
};

TEST_F(FivetonegridTest, CellEntryOpensTheColumnsEditorOrNone)
{
    load();
    const std::tuple<int, int, const char*> steps[] = {
        {1, 2, "Text3 @1,2"},
        {2, 2, "Text3 @1,2"},   // special call: locked, nothing committed or moved
        {4, 4, "Text3 @1,2"},   // no tones: no period editor, the previous one stays
        {3, 3, "Combo2 @3,3"},  // a PTTID row gets a standard editor
        {3, 3, "Combo2 @3,3"},  // same cell
        {1, 4, "Combo3 @1,4"},
        {1, 5, "Text6 @1,5"},
        {1, 1, "@1,1"},         // column 1 opens nothing
        {1, 0, "@1,0"},
    };
    for (const auto& [r, c, expect] : steps) {
        ed.SetCurrentCell(r, c);
        EXPECT_EQ(state(), QString::fromLatin1(expect)) << r << "," << c;
    }
    ed.SetCurrentCell(1, 2);
    EXPECT_EQ(ed.Text3.text, QStringLiteral("123"));
    ed.Scroll();
    EXPECT_EQ(state(), QStringLiteral("@1,2"));
    ed.SetCurrentCell(1, 2);  // the same cell opens nothing after a scroll
    EXPECT_EQ(state(), QStringLiteral("@1,2"));
    ed.SetCurrentCell(1, 5);
    EXPECT_EQ(state(), QStringLiteral("Text6 @1,5"));
}

TEST_F(FivetonegridTest, EnterMovesThroughTheGrid)
{
    load();
    ed.SetCurrentCell(57, 2);
    ed.EditorEnter(Control::Text3);
    EXPECT_EQ(state(), QStringLiteral("Combo2 @57,3"));
    ed.EditorEnter(Control::Combo2);
    EXPECT_EQ(state(), QStringLiteral("Combo3 @57,4"));
    ed.EditorEnter(Control::Combo3);
    EXPECT_EQ(state(), QStringLiteral("Text3 @58,2"));
    ed.Text3.text.clear();
    ed.EditorEnter(Control::Text3);
    EXPECT_EQ(state(), QStringLiteral("Text3 @59,2"));
    EXPECT_EQ(row(gTone5Edit, 58).Valid, 0);
    ed.SetCurrentCell(100, 5);
    ed.Text6.text = QStringLiteral("Last");
    ed.EditorEnter(Control::Text6);
    EXPECT_EQ(ed.GridRow, 1);
    EXPECT_EQ(ed.GridCol, 1);
    EXPECT_EQ(state(), QStringLiteral("@1,1"));
    EXPECT_EQ(ModShowFreFun::RTrimNul(row(gTone5Edit, 100).ToneShow), QStringLiteral("Last"));
}

TEST_F(FivetonegridTest, DoubleClickResetsASpecialCall)
{
    load();
    ed.SetCurrentCell(1, 2);
    ed.GridRow = 2;
    ed.GridCol = 2;
    prompter.answers = {platform::Answer::Cancel};
    ed.DblClick();
    EXPECT_EQ(cell(2, 1), QStringLiteral("ANI"));
    prompter.answers = {platform::Answer::Ok};
    ed.DblClick();
    EXPECT_EQ(prompter.shown.last().text, QStringLiteral("Reset Special Call of this channel,OK or Not?"));
    EXPECT_EQ(cell(2, 1), QString());
    EXPECT_EQ(row(gTone5Edit, 2).ToneCount, 0);
    EXPECT_EQ(state(), QStringLiteral("Text3 @2,2"));
    EXPECT_EQ(ed.Text3.text, QString());
}

TEST_F(FivetonegridTest, OwnIdAcceptanceAndPttIdNormalisation)
{
    load();
    ed.Text2.text = QStringLiteral("1234");
    ed.Text2_LostFocus();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("M900C")});
    EXPECT_EQ(ed.FocusRequest, Control::Text2);
    EXPECT_EQ(ModShowFreFun::RTrimNul(gTone5Edit.UncodeTones), QStringLiteral("67890"));
    ed.Text4[0].text = QStringLiteral("112");
    ed.Text4_LostFocus(0);
    EXPECT_EQ(ed.Text4[0].text, QStringLiteral("1E2"));
    ed.Text4[0].text = QStringLiteral("111");
    ed.Text4_LostFocus(0);
    EXPECT_EQ(ed.Text4[0].text, QStringLiteral("1E1"));
}

TEST_F(FivetonegridTest, KeyFilters)
{
    struct Case
    {
        Control box;
        int key, taken;
    };
    const Case cases[] = {
        {Control::Text3, 'a', 'A'}, {Control::Text3, 'f', 'F'}, {Control::Text3, 'G', 0},  {Control::Text3, ' ', 0},
        {Control::Text3, 22, 0},    {Control::Text3, 200, 0},   {Control::Text2, 'A', 0},  {Control::Text2, '5', '5'},
        {Control::Text6, '\\', 0},  {Control::Text6, '~', 0},   {Control::Text6, '#', '#'}, {Control::Text7, 22, 22},
        {Control::Text7, ' ', ' '}, {Control::Text5, 'c', 'C'}, {Control::Text4_1, 8, 8},
        // A name's letter above 127 is its field's to judge ("ß" on a German PC).
        {Control::Text6, 0xDF, 0xDF}, {Control::Text7, 0x416, 0x416}, {Control::Text2, 0xDF, 0}, {Control::Text3, 0xDF, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Frm5Tone_Logic::FilterKey(c.box, c.key), c.taken) << static_cast<int>(c.box) << " " << c.key;
}

TEST_F(FivetonegridTest, TonesEditorRefusesEveryOtherWayIn)
{
    Frm5Tone w;
    ASSERT_TRUE(ShowAndActivate(w));
    w.MSHFlexGrid1->setFocus(Qt::MouseFocusReason);  // as a click on the grid does first
    w.MSHFlexGrid1->setCurrentCell(56, 2);
    QLineEdit* t = w.Text3;
    ASSERT_TRUE(t->isVisible());
    EXPECT_EQ(t->text(), QStringLiteral("456"));
    t->setFocus();
    t->setText(QString());
    QTest::keyClicks(t, "a1fG ");
    EXPECT_EQ(t->text(), QStringLiteral("A1F"));
    QApplication::clipboard()->setText(QStringLiteral("999"));
    QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(t, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::mouseClick(t, Qt::MiddleButton);
    QInputMethodEvent im;
    im.setCommitString(QStringLiteral("中"));
    QApplication::sendEvent(t, &im);
    EXPECT_EQ(t->text(), QStringLiteral("A1F"));
    // The editor sits over its cell.
    const QRect cell = w.MSHFlexGrid1->visualRect(w.MSHFlexGrid1->model()->index(56, 2));
    EXPECT_EQ(t->geometry().topLeft(), cell.topLeft());
    EXPECT_EQ(t->width(), cell.width());

    // The row name editor takes "#A-1" but neither "\" nor "~".
    w.MSHFlexGrid1->setCurrentCell(56, 5);
    ASSERT_TRUE(w.Text6->isVisible());
    w.Text6->setText(QString());
    QTest::keyClicks(w.Text6, "#A\\-~1");
    EXPECT_EQ(w.Text6->text(), QStringLiteral("#A-1"));
    // Scrolling hides the editors.
    w.MSHFlexGrid1->verticalScrollBar()->setValue(w.MSHFlexGrid1->verticalScrollBar()->value() + 3);
    EXPECT_FALSE(w.Text6->isVisible());
}

TEST_F(FivetonegridTest, CancelWithAShortOwnIdClosesSilently)
{
    const Tone5Rec before = gTone5;
    Frm5Tone w;
    ASSERT_TRUE(ShowAndActivate(w));
    w.Text2->setFocus();
    w.Text2->setText(QStringLiteral("1234"));
    w.CommandCANCEL->setFocus(Qt::MouseFocusReason);
    w.CommandCANCEL->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(gTone5, before);
}

// A name typed in the grid is stored ended where it ends, so that the radio gives it back as
// stored ("S50", not "S50" and four blanks); a row left as it was keeps its field's bytes.
TEST_F(FivetonegridTest, ANameTypedComesBackFromTheRadioAsStored)
{
    const QString untouched = row(gTone5, 1).ToneShow.str();
    load();
    ed.SetCurrentCell(57, 5);
    ed.Text6.text = QStringLiteral("S50");
    ed.EditorEnter(Control::Text6);
    ASSERT_TRUE(ed.CommandOK_Click());
    EXPECT_EQ(row(gTone5, 1).ToneShow.str(), untouched);
    const Tone5CodeRec stored = row(gTone5, 57);
    EXPECT_EQ(ModShowFreFun::RTrimNul(stored.ToneShow), QStringLiteral("S50"));
    gMemImage.clear();
    Tone5CodeRec written = stored;
    ModComm::SetCommDataBy5ToneCodeN(written, 0x24C0000, true);
    Tone5CodeRec read;
    ModComm::Get5ToneCodeNFromCommData(read, 0x24C0000, true);
    EXPECT_EQ(read.ToneShow, stored.ToneShow) << read.ToneShow.str().toStdString();
    EXPECT_EQ(ModShowFreFun::RTrimNul(read.ToneShow), QStringLiteral("S50"));
}

} // namespace
