// The encryption code editor: the code normalisation, loading file values beyond four digits,
// saving on Prev/Next/OK with the enhanced code untouched, and the hex key filter.
#include "editors/lists/Frm_X_EMG_Code_Logic.h"
#include "editors/lists/ui/Frm_X_EMG_Code.h"
#include "support/EditorFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class EncCodeEditor : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        gCurGrid = ListKind::EncryptCode;
    }
    void open(int row)
    {
        gGridRow[ListKind::EncryptCode] = static_cast<int16_t>(row);
        e.Form_Load();
    }
    // The real dialog on row, shown and active.
    static void show(Frm_X_EMG_Code& dlg, int row)
    {
        gGridRow[ListKind::EncryptCode] = static_cast<int16_t>(row);
        dlg.Form_Load();
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }
    Frm_X_EMG_Code_Logic e;
};

} // namespace

TEST_F(EncCodeEditor, CheckEncryptTable)
{
    struct Case { const char* in; const char* out; };
    const Case cases[] = {{"&H", "0000"}, {"&H0", "0001"}, {"&Ha", "000A"}, {"&H12", "0012"}, {"&HFFFF", "FFFF"},
                          {"&H0000", "0001"}, {"&H10000", "FFFF"}, {"abc", "0000"}, {"", "0000"}, {"12.6", "000D"},
                          {"-5", "0001"}};
    for (const Case& c : cases)
        EXPECT_EQ(Frm_X_EMG_Code_Logic::Check_Encrypt(c.in), c.out) << c.in;
}

TEST_F(EncCodeEditor, LoadAndSaveKeepTheEnhancedCode)
{
    gEncryptCodeList[0] = {65535, 65535};
    gEncryptCodeList[1] = {0x12345, 77};
    gEncryptCodeList[2] = {0x10000, -3};
    gEncryptCodeList[3] = {-2, 5};
    open(1);
    EXPECT_FALSE(e.prevEnabled());
    EXPECT_EQ(e.codeText, "FFFF");
    ASSERT_EQ(e.Press(RecordEditor::ModeNext), RecordEditor::Outcome::Reloaded);
    EXPECT_EQ(gEncryptCodeList[0].Code_N, 65535);
    EXPECT_EQ(e.codeText, "2345");
    ASSERT_EQ(e.Press(RecordEditor::ModeNext), RecordEditor::Outcome::Reloaded);
    EXPECT_EQ(gEncryptCodeList[1].Code_N, 0x2345);
    EXPECT_EQ(gEncryptCodeList[1].Code_E, 77);
    EXPECT_EQ(e.codeText, "0000");
    ASSERT_EQ(e.Press(RecordEditor::ModeNext), RecordEditor::Outcome::Reloaded);
    EXPECT_EQ(gEncryptCodeList[2].Code_N, 1);
    EXPECT_EQ(gEncryptCodeList[2].Code_E, -3);
    EXPECT_EQ(e.codeText, "FFFE"); // a negative value read as unsigned
    // A code typed and not left yet is normalised by Next and stored in the entry left.
    e.codeText = "7";
    ASSERT_EQ(e.Press(RecordEditor::ModeNext), RecordEditor::Outcome::Reloaded);
    EXPECT_EQ(gEncryptCodeList[3].Code_N, 7);
    EXPECT_EQ(gEncryptCodeList[3].Code_E, 5);
    // An emptied box stores 0.
    e.codeText.clear();
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gEncryptCodeList[4].Code_N, 0);
    open(32);
    EXPECT_FALSE(e.nextEnabled());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(EncCodeEditor, DialogFiltersHexAndNormalisesOnLeaving)
{
    gEncryptCodeList[0] = {65535, 65535};
    Frm_X_EMG_Code dlg;
    ASSERT_NO_FATAL_FAILURE(show(dlg, 1));
    QLineEdit* box = dlg.Text1[0];
    EXPECT_EQ(box->text(), "FFFF");
    EXPECT_FALSE(dlg.Text1[1]->isVisible());
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, "ag z-0b1");
    EXPECT_EQ(box->text(), "A0B1");
    box->clear();
    QTest::keyClicks(box, "000");
    dlg.CommandOK->setFocus();
    EXPECT_EQ(box->text(), "0001");
    dlg.CommandOK->click();
    EXPECT_EQ(gEncryptCodeList[0].Code_N, 1);
    EXPECT_EQ(gEncryptCodeList[0].Code_E, 65535);
}

// Clearing the box and clicking OK: the box is left once, stores 0 and shows "0000"; the save
// does not normalise that "0000" a second time into 1.
TEST_F(EncCodeEditor, ClearedBoxAndOkStoreZero)
{
    gEncryptCodeList[4] = {0x1234, 99};
    Frm_X_EMG_Code dlg;
    ASSERT_NO_FATAL_FAILURE(show(dlg, 5));
    QLineEdit* box = dlg.Text1[0];
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    ASSERT_EQ(box->text(), "");
    QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
    EXPECT_EQ(gEncryptCodeList[4].Code_N, 0);
    EXPECT_EQ(gEncryptCodeList[4].Code_E, 99);

    Frm_X_EMG_Code again;
    again.Form_Load();
    EXPECT_EQ(again.Text1[0]->text(), "0000");
}
