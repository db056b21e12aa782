// The message editor: the dialog's own list numbering, the editable and view-only modes, the save
// of the text alone (CR LF kept, blank texts empty the record), the 200-byte cut while typing.
#include "core/ModPubFun.h"
#include "editors/lists/Frm_X_SMS_Logic.h"
#include "editors/lists/ui/Frm_X_SMS.h"
#include "support/EditorFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class SmsEditor : public EditorTest
{
protected:
    // Rows are 1-based, as the dialog numbers them, so row 1 is element 0 of the table. The caller
    // keeps row between 1 and the table size.
    static SmsRec& record(SmsTable& list, int row) { return list[static_cast<std::size_t>(row - 1)]; }
    static void addMessage(SmsTable& list, int row, const QString& text, int32_t code = 0, int16_t readed = 0,
                           int16_t attr = 0)
    {
        SmsRec& r = record(list, row);
        r.Valid = 1;
        r.Code = code;
        r.Readed = readed;
        r.Attr = attr;
        // The text is stored with a trailing NUL, as the fixtures store names, so that RTrimNul
        // gives back exactly text.
        r.Context = text + QChar(u'\0');
    }
    // The editor of list listNo opened on row.
    static std::unique_ptr<Frm_X_SMS_Logic> open(int16_t listNo, int row)
    {
        // The editor takes its list from gCurGrid and its row from gGridRow, so both are set
        // before construction. Form_Load then fills the editor's fields from that record.
        gCurGrid = listNo;
        gGridRow[static_cast<std::size_t>(listNo)] = static_cast<int16_t>(row);
        auto e = std::make_unique<Frm_X_SMS_Logic>(gCurGrid);
        e->Form_Load();
        return e;
    }
};

TEST_F(SmsEditor, ListNumbersChooseTheMessageListsAndTheirChoices)
{
    // Indexed by n - 9: list number 9 picks gSmsList0 and list number 12 picks gSmsContentList.
    SmsTable* lists[4] = {&gSmsList0, &gSmsList1, &gSmsList2, &gSmsContentList};
    for (int16_t n = 9; n <= 12; ++n)
        addMessage(*lists[n - 9], 4, QStringLiteral("list %1").arg(n), 100 + n, 1, 2);
    for (int16_t n = 9; n <= 12; ++n) {
        auto e = open(n, 4);
        EXPECT_EQ(e->messageText, QStringLiteral("list %1").arg(n)) << n;
        EXPECT_EQ(e->numberText, QString::number(100 + n));
        // The caption text id grows with the list number (list 9 uses 20900, list 12 uses 20903),
        // followed by "---" and the row.
        EXPECT_EQ(e->caption(), text(20891 + n) + "---4");
        // Only list 12, the content list, can be edited; the three other lists are view-only.
        EXPECT_EQ(e->editable(), n == 12);
        EXPECT_EQ(e->statusIndex, 1);
        EXPECT_EQ(e->sendTypeIndex, 2);
        EXPECT_EQ(e->sendTypeItems, QStringList({text(20954), text(20955), text(20956)}));
    }
    // Lists 9 and 10 each have two status texts of their own. Lists 11 and 12 use bare "0" and "1"
    // and hide the status box.
    EXPECT_EQ(open(9, 1)->statusItems, QStringList({text(20950), text(20951)}));
    EXPECT_EQ(open(10, 1)->statusItems, QStringList({text(20952), text(20953)}));
    for (int16_t n : {11, 12}) {
        auto e = open(n, 1);
        EXPECT_EQ(e->statusItems, QStringList({"0", "1"}));
        EXPECT_FALSE(e->statusVisible);
    }
    // Positions outside the lists show as stored; an unused record shows nothing.
    addMessage(gSmsContentList, 5, "x", 7, 9, -1);
    auto e = open(12, 5);
    EXPECT_EQ(e->statusItems.value(e->statusIndex), ModPubFun::KeptEntryText(9));
    EXPECT_EQ(e->sendTypeItems.value(e->sendTypeIndex), ModPubFun::KeptEntryText(-1));
    // Row 6 was never filled, so its Valid stays 0 and both boxes show empty.
    e = open(12, 6);
    EXPECT_TRUE(e->messageText.isEmpty());
    EXPECT_TRUE(e->numberText.isEmpty());
    // Row 1 and row 100.
    EXPECT_FALSE(open(12, 1)->prevEnabled());
    EXPECT_FALSE(open(9, 100)->nextEnabled());
    EXPECT_TRUE(open(9, 100)->prevEnabled());
}

TEST_F(SmsEditor, SaveStoresTheTextAloneWithItsLineBreaks)
{
    addMessage(gSmsContentList, 2, "old", 555, 1, 2);
    SmsRec& r = record(gSmsContentList, 2);
    // Seq is not shown by the editor; setting it checks that the save leaves other fields alone.
    r.Seq = 42; // passes through
    auto e = open(12, 2);
    e->messageText = "Hello\r\nworld";
    e->numberText = "999";
    e->statusIndex = 1;
    // A text that is not blank is saved on OK without a question, and the editor closes.
    ASSERT_EQ(e->Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    // The number and the lists are never stored: a message in use keeps them.
    EXPECT_EQ(r.Valid, 1);
    EXPECT_EQ(r.Code, 555);
    EXPECT_EQ(r.Readed, 1);
    EXPECT_EQ(r.Attr, 2);
    EXPECT_EQ(r.Seq, 42);
    // The field holds 200 characters. "Hello\r\nworld" is 12 of them, then one NUL, then 200 - 13
    // = 187 spaces. The CR LF pair is kept as typed.
    EXPECT_EQ(r.Context.str(), QStringLiteral("Hello\r\nworld") + QChar(0) + QString(200 - 13, u' '));
    // Shown again with its pair.
    EXPECT_EQ(open(12, 2)->messageText, "Hello\r\nworld");

    // Blank lines only: not in use, nothing else changes.
    e = open(12, 2);
    // Only CR LF and spaces count as blank, so the save asks before it marks the record unused.
    e->messageText = "\r\n  \r\n\r\n";
    prompter.answers = {platform::Answer::Yes};
    ASSERT_EQ(e->Press(RecordEditor::ModeNext), RecordEditor::Outcome::Reloaded);
    // Emptying only clears the used mark; the old text stays in Context.
    EXPECT_EQ(r.Valid, 0);
    EXPECT_EQ(ModShowFreFun::RTrimNul(r.Context), "Hello\r\nworld");
    // One single-row redraw, of content row 2, and no whole-grid redraw.
    EXPECT_EQ(redraw.rows, (std::vector<std::pair<int, int>>{{ListKind::SmsContent, 2}}));
    // ModeNext saves, then moves to row 3 and reloads the editor.
    EXPECT_EQ(e->row(), 3);
    // 200 characters fill the field without NUL.
    e->messageText = QString(200, u'a');
    ASSERT_EQ(e->Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(record(gSmsContentList, 3).Context.str(), QString(200, u'a'));
    // Saving a full text asks nothing, so the only question shown is the earlier emptying of row
    // 2.
    EXPECT_EQ(prompter.shown.size(), 1);  // the emptying of message 2 alone was asked
}

TEST_F(SmsEditor, ViewOnlyListsAreNeverStored)
{
    addMessage(gSmsList0, 1, "inbox", 12, 1, 1);
    const SmsTable before0 = gSmsList0;
    const SmsTable beforeContent = gSmsContentList;
    auto e = open(9, 1);
    e->messageText = "changed";
    // Next and then Prev reload row 1 from the table, so the typed change is gone without being
    // stored.
    ASSERT_EQ(e->Press(RecordEditor::ModeNext), RecordEditor::Outcome::Reloaded);
    ASSERT_EQ(e->Press(RecordEditor::ModePrev), RecordEditor::Outcome::Reloaded);
    EXPECT_EQ(e->messageText, "inbox");
    e->messageText = "changed";
    ASSERT_EQ(e->Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    // Both whole tables are compared, so no record in either list may change.
    EXPECT_TRUE(gSmsList0 == before0);
    EXPECT_TRUE(gSmsContentList == beforeContent);
}

TEST_F(SmsEditor, TextIsCutTo200BytesWhileTyped)
{
    gCurGrid = ListKind::SmsContent;
    // Row 1 of the content list, left empty by the fixture's reset.
    gGridRow[ListKind::SmsContent] = 1;
    Frm_X_SMS dlg;
    dlg.Form_Load();
    dlg.show();
    QPlainTextEdit* box = dlg.Text1_1;
    EXPECT_FALSE(box->isReadOnly());
    EXPECT_TRUE(dlg.CommandOK->isVisible());
    EXPECT_FALSE(dlg.CommandClose->isVisible());
    // The status combo is hidden for list 12, as statusItems showed in the first test.
    EXPECT_FALSE(dlg.Combo1[0]->isVisible());
    EXPECT_FALSE(dlg.Text1_0->isVisible());
    box->setFocus();
    QTest::keyClicks(box, "ab");
    // Return inserts a line break in the box instead of triggering the default OK button, so the
    // dialog stays open.
    QTest::keyClick(box, Qt::Key_Return); // a line break, not OK
    QTest::keyClicks(box, "cd");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(box->toPlainText(), "ab\ncd");
    // The box shows a single "\n", while the logic holds "\r\n"; the conversion runs in both
    // directions.
    EXPECT_EQ(dlg.logic.messageText, "ab\r\ncd");
    // 196 more characters make 202 bytes with the CR LF: the text is cut to 200.
    QTest::keyClicks(box, QString(196, u'x'));
    EXPECT_EQ(dlg.logic.messageText.size(), 200);
    EXPECT_EQ(box->toPlainText(), "ab\ncd" + QString(194, u'x'));
    // After the cut, the cursor is placed at the end of the shortened text.
    EXPECT_EQ(box->textCursor().position(), box->toPlainText().size());
    // Typing in the middle keeps the cursor there.
    QTextCursor c = box->textCursor();
    // Position 1 lies between a and b. Typing Z there makes 201 bytes; the cut removes the last x,
    // and the cursor stays just after Z.
    c.setPosition(1);
    box->setTextCursor(c);
    QTest::keyClicks(box, "Z");
    EXPECT_TRUE(box->toPlainText().startsWith("aZb\ncd"));
    EXPECT_EQ(box->textCursor().position(), 2);
    dlg.CommandOK->click();
    EXPECT_FALSE(dlg.isVisible());
    // The stored text has the CR LF pair back and fills all 200 characters with no NUL.
    const QString stored = ModShowFreFun::RTrimNul(gSmsContentList[0].Context);
    EXPECT_TRUE(stored.startsWith("aZb\r\ncd"));
    EXPECT_EQ(stored.size(), 200);
}

TEST_F(SmsEditor, ViewOnlyDialogTakesNoInputAndCloses)
{
    addMessage(gSmsList1, 3, "sent\r\ntext", 77, 1, 0);
    addMessage(gSmsList1, 4, "next", 78, 0, 0);
    const SmsTable before = gSmsList1;
    gCurGrid = ListKind::SmsList1;
    gGridRow[ListKind::SmsList1] = 3;
    Frm_X_SMS dlg;
    dlg.Form_Load();
    dlg.show();
    // The stored CR LF pair is shown as a single line break.
    EXPECT_EQ(dlg.Text1_1->toPlainText(), "sent\ntext");
    EXPECT_TRUE(dlg.Text1_1->isReadOnly());
    EXPECT_FALSE(dlg.Combo1[0]->isEnabled());
    EXPECT_TRUE(dlg.Combo1[0]->isVisible());
    // Status 1 of list 10 shows text(20953), the second of that list's two status texts.
    EXPECT_EQ(dlg.Combo1[0]->currentText(), text(20953));
    EXPECT_FALSE(dlg.CommandOK->isVisible());
    EXPECT_FALSE(dlg.CommandCANCEL->isVisible());
    EXPECT_TRUE(dlg.CommandClose->isVisible());
    EXPECT_EQ(dlg.CommandClose->text(), text(90002));
    dlg.Text1_1->setFocus();
    // Typing and Return in the read-only box change nothing and do not close the dialog.
    QTest::keyClicks(dlg.Text1_1, "typed");
    QTest::keyClick(dlg.Text1_1, Qt::Key_Return);
    EXPECT_EQ(dlg.Text1_1->toPlainText(), "sent\ntext");
    dlg.Command_Next->click();
    EXPECT_EQ(dlg.Text1_1->toPlainText(), "next");
    // Next moved to row 4; the title uses list 10's caption text (20891 + 10) and the new row.
    EXPECT_EQ(dlg.windowTitle(), text(20901) + "---4");
    dlg.CommandClose->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(gSmsList1 == before);
}

} // namespace
