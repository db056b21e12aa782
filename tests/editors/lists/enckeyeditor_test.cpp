// The encryption key editor: the key number list and its check, saving the key as typed, and the
// key box's filter.
#include "editors/lists/Frm_X_EMG_Code1_Logic.h"
#include "editors/lists/ui/Frm_X_EMG_Code1.h"
#include "support/EditorFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class EncKeyEditor : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        gCurGrid = ListKind::EncryptKey;
    }
    void open(int row)
    {
        gGridRow[ListKind::EncryptKey] = static_cast<int16_t>(row);
        e.Form_Load();
    }
    Frm_X_EMG_Code1_Logic e;
};

} // namespace

// Row 1 is entry 0, so its key_id 5 selects list index 5; index 0 is the none entry and the rest
// are numbers up to 255.
TEST_F(EncKeyEditor, KeyNumberCheckExcludesTheEditedEntry)
{
    gEncryptKeyList[0].key_id = 5;
    gEncryptKeyList[3].key_id = 7;
    open(1);
    ASSERT_EQ(e.keyIdItems.size(), 256);
    EXPECT_EQ(e.keyIdItems.front(), text(20050));
    EXPECT_EQ(e.keyIdItems.back(), "255");
    EXPECT_EQ(e.keyIdIndex, 5);
    EXPECT_TRUE(prompter.shown.isEmpty()); // showing never checks
    // Moving back to 5 is accepted because the check skips the entry being edited.
    e.ComboBox1_Click(6);
    e.ComboBox1_Click(5);
    EXPECT_EQ(e.keyIdIndex, 5);
    EXPECT_TRUE(prompter.shown.isEmpty());
    // 7 is held by entry 3, so the choice is refused with message 21700 and the list falls back to
    // index 0.
    e.ComboBox1_Click(7);
    EXPECT_EQ(e.keyIdIndex, 0);
    EXPECT_EQ(messages(), QStringList{text(21700)});
    // Entries saved by Next count; two entries may both have none.
    e.ComboBox1_Click(9);
    // Next stores 9 in entry 0 before loading row 2, so 9 then counts as taken there.
    ASSERT_EQ(e.Press(RecordEditor::ModeNext), RecordEditor::Outcome::Reloaded);
    EXPECT_EQ(gEncryptKeyList[0].key_id, 9);
    prompter.shown.clear();
    e.ComboBox1_Click(9);
    EXPECT_EQ(e.keyIdIndex, 0);
    // Index 0 adds no message: the list still holds only the refusal of 9.
    e.ComboBox1_Click(0);
    EXPECT_EQ(messages(), QStringList{text(21700)});
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gEncryptKeyList[1].key_id, 0);
    // The list has 255 entries, so the last row disables Next.
    open(255);
    EXPECT_FALSE(e.nextEnabled());
}

TEST_F(EncKeyEditor, KeyIsStoredAsTyped)
{
    open(1);
    EXPECT_EQ(e.keyText, ""); // a never-written field (NULs) shows empty
    // The surrounding spaces are trimmed: "ABCD" is stored padded with spaces to 64 characters,
    // and aes_key_num records its length of 4.
    e.keyText = " ABCD ";
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    const EncryptKeyRec& k = gEncryptKeyList[0];
    EXPECT_EQ(k.EMG_Key.str(), QStringLiteral("ABCD") + QString(60, u' '));
    EXPECT_EQ(k.aes_key_num, 4);
    open(1);
    EXPECT_EQ(e.keyText, "ABCD");
    e.keyText = "ABC";
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gEncryptKeyList[0].aes_key_num, 3); // odd lengths as typed
    open(1);
    // An empty key stores length 0 and a field of 64 spaces.
    e.keyText.clear();
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gEncryptKeyList[0].aes_key_num, 0);
    EXPECT_EQ(gEncryptKeyList[0].EMG_Key.str(), QString(64, u' '));
}

TEST_F(EncKeyEditor, DialogRaisesHexAndChecksOnlyUserChoices)
{
    gEncryptKeyList[1].key_id = 7;
    gGridRow[ListKind::EncryptKey] = 1;
    Frm_X_EMG_Code1 dlg;
    dlg.Form_Load();
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    EXPECT_EQ(dlg.ComboBox1->count(), 256);
    dlg.txtText1->setFocus();
    // Letters are raised and non-hex characters dropped: "abcd xyz12" becomes "ABCD12".
    QTest::keyClicks(dlg.txtText1, "abcd xyz12");
    EXPECT_EQ(dlg.txtText1->text(), "ABCD12");
    // 6 characters plus 70 more are cut off at 64.
    QTest::keyClicks(dlg.txtText1, QString(70, u'F'));
    EXPECT_EQ(dlg.txtText1->text().size(), 64);
    dlg.ComboBox1->setFocus();
    dlg.ComboBox1->setCurrentIndex(6);
    EXPECT_TRUE(prompter.shown.isEmpty()); // a program change runs no check
    // The activated signal stands for a user's choice, so the check runs; 7 is held by entry 1 and
    // the box returns to 0.
    emit dlg.ComboBox1->activated(7);
    EXPECT_EQ(messages(), QStringList{text(21700)});
    EXPECT_EQ(dlg.ComboBox1->currentIndex(), 0);
    dlg.CommandOK->click();
    EXPECT_EQ(gEncryptKeyList[0].aes_key_num, 64);
    EXPECT_EQ(gEncryptKeyList[0].key_id, 0);
}
