// The address book entry editor: call numbers as text (leading zeros, "12" beside "0012"), the
// uniqueness order, empty names, emptying, navigation and the boxes of the real dialog.
#include "editors/lists/Frm_X_CB_Logic.h"
#include "editors/lists/ui/Frm_X_CB.h"
#include "support/EditorFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class AddressBookEditor : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        gCurGrid = ListKind::AddressBook;
    }
    void open(int row)
    {
        gGridRow[ListKind::AddressBook] = static_cast<int16_t>(row);
        e.Form_Load();
    }
    static AddressBookRec& entry(int row) { return gAddressBookList[static_cast<std::size_t>(row - 1)]; }
    // Saves number and name on the open entry with OK.
    RecordEditor::Outcome save(const QString& number, const QString& name)
    {
        e.numberText = number;
        e.nameText = name;
        return e.Press(RecordEditor::ModeOk);
    }
    Frm_X_CB_Logic e;
};

TEST_F(AddressBookEditor, NumbersAreTextKeepingLeadingZeros)
{
    open(1);
    EXPECT_EQ(e.caption(), text(20400) + "---1");
    ASSERT_EQ(save("0012", "Zero"), RecordEditor::Outcome::Closed);
    EXPECT_EQ(entry(1).Num, 4);
    EXPECT_EQ(entry(1).Valid, 1);
    EXPECT_EQ(entry(1).CallID.str(), QStringLiteral("0012") + QChar(0) + QString(9, u' '));
    EXPECT_EQ(entry(1).CBName.str(), QStringLiteral("Zero") + QChar(0) + QString(10, u' '));
    open(1);
    EXPECT_EQ(e.numberText, "0012");
    EXPECT_EQ(e.nameText, "Zero");
    // "12" is another number.
    open(2);
    ASSERT_EQ(save("12", "Twelve"), RecordEditor::Outcome::Closed);
    EXPECT_EQ(entry(2).Num, 2);
    // 14 digits and a 15-character name fill their fields without NUL.
    open(3);
    ASSERT_EQ(save("12345678901234", "ABCDEFGHIJKLMNO"), RecordEditor::Outcome::Closed);
    EXPECT_EQ(entry(3).CallID.str(), "12345678901234");
    EXPECT_EQ(entry(3).CBName.str(), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(entry(3).Num, 14);
    open(3);
    EXPECT_EQ(e.numberText, "12345678901234");
    // The stored number is read as its first Num characters.
    entry(4).Valid = 1;
    entry(4).CallID = QStringLiteral("98765");
    entry(4).Num = 3;
    open(4);
    EXPECT_EQ(e.numberText, "987");
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(AddressBookEditor, NumberBeforeNameAndEmptyNamesCount)
{
    open(1);
    ASSERT_EQ(save("100", ""), RecordEditor::Outcome::Closed);
    EXPECT_EQ(ModShowFreFun::RTrimNul(entry(1).CBName), "") << "no default name";
    open(2);
    // Number and name both taken: only 99001.
    EXPECT_EQ(save("100", ""), RecordEditor::Outcome::Refused);
    EXPECT_EQ(messages(), QStringList{text(99001)});
    // A second empty name is taken too.
    EXPECT_EQ(save("200", ""), RecordEditor::Outcome::Refused);
    EXPECT_EQ(messages().last(), text(99000));
    EXPECT_EQ(entry(2).Valid, 0);
    // Names compare exactly.
    open(1);
    ASSERT_EQ(save("100", "Base"), RecordEditor::Outcome::Closed);
    open(2);
    EXPECT_EQ(save("200", "Base"), RecordEditor::Outcome::Refused);
    ASSERT_EQ(save("200", "base"), RecordEditor::Outcome::Closed);
    // Re-saving an entry compares it with the others only.
    open(2);
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(prompter.shown.size(), 3);
}

TEST_F(AddressBookEditor, EmptyNumberEmptiesTheEntryAndNavigationRedraws)
{
    open(5);
    ASSERT_EQ(save("555", "Five"), RecordEditor::Outcome::Closed);
    EXPECT_TRUE(redraw.rows.empty()) << "OK closes without drawing";
    open(5);
    e.numberText = "abc"; // not a number: emptied as on leaving the box
    prompter.answers = {platform::Answer::Yes};
    ASSERT_EQ(e.Press(RecordEditor::ModeNext), RecordEditor::Outcome::Reloaded);
    EXPECT_TRUE(prompter.shown.last().text.contains(text(99698).arg(text(99620).arg(text(20400), "5", "Five"))));
    EXPECT_EQ(entry(5).Valid, 0);
    EXPECT_EQ(entry(5).Num, 3);
    EXPECT_EQ(ModShowFreFun::RTrimNul(entry(5).CBName), "Five");
    EXPECT_EQ(redraw.rows, (std::vector<std::pair<int, int>>{{ListKind::AddressBook, 5}}));
    EXPECT_EQ(e.row(), 6);
    EXPECT_TRUE(redraw.grids.empty()) << "no upkeep redraws";
    open(1);
    EXPECT_FALSE(e.prevEnabled());
    open(128);
    EXPECT_FALSE(e.nextEnabled());
    open(127);
    EXPECT_TRUE(e.nextEnabled());
}

TEST_F(AddressBookEditor, DialogBoxes)
{
    gGridRow[ListKind::AddressBook] = 1;
    Frm_X_CB dlg;
    dlg.Form_Load();
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QLineEdit* number = dlg.Text1[0];
    QLineEdit* name = dlg.Text1[1];
    number->setFocus();
    QTest::keyClicks(number, "00a1-2 345678901234567");
    EXPECT_EQ(number->text(), "00123456789012") << "digits only, 14 at most";
    QTest::keyClick(number, Qt::Key_Return); // moves on to the name box
    EXPECT_TRUE(name->hasFocus());
    QTest::keyClicks(name, "Name with 20 chars!!");
    EXPECT_EQ(name->text(), "Name with 20 ch") << "15 characters";
    dlg.CommandOK->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(entry(1).Num, 14);
    EXPECT_EQ(ModShowFreFun::RTrimNul(entry(1).CBName), "Name with 20 ch");
}

} // namespace
