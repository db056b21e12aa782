// The user-defined tone set dialog: display, key filter, range check, store and Cancel.
#include "support/Tone5Fixture.h"

#include "signalling/Frm5ToneDefTS_Logic.h"
#include "signalling/ui/Frm5Tone.h"
#include "signalling/ui/Frm5ToneDefTS.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class TonesetdialogTest : public Tone5Fixture
{
protected:
    void SetUp() override
    {
        Tone5Fixture::SetUp();
        // The dialog logic reads and writes gTone5Edit, and the tests check their results there,
        // so the working copy starts equal to the record.
        gTone5Edit = gTone5;
    }
};

// Tones are held in tenths of a hertz and shown with one decimal: a stored 24000 reads "2400.0".
TEST_F(TonesetdialogTest, ShowsTheWorkingCopy)
{
    Frm5ToneDefTS_Logic d;
    d.Form_Load();
    EXPECT_EQ(d.Caption, QStringLiteral("T3103"));
    EXPECT_EQ(d.Text1[0], QStringLiteral("2400.0"));
    EXPECT_EQ(d.Text1[15], QStringLiteral("930.0"));
    gTone5Edit.UserToneSet[3] = 0;
    d.Form_Load();
    // A zero comes out as ".0", with no digit before the point.
    EXPECT_EQ(d.Text1[3], QStringLiteral(".0"));
}

TEST_F(TonesetdialogTest, RangeCheckAndStore)
{
    // Each pair is the text typed into box 2 and what the lost-focus check leaves there: above
    // 3106.0 is lowered to 3106.0; below 288.5, empty or unreadable ("1.2.3") is raised to 288.5;
    // an in-range "1000" keeps its text as typed.
    const std::pair<const char*, const char*> checks[] = {
        {"3200", "3106.0"}, {"100", "288.5"}, {"", "288.5"}, {"288.5", "288.5"}, {"3106.0", "3106.0"},
        {"3106.5", "3106.0"}, {"1000", "1000"}, {"1.2.3", "288.5"}};
    for (const auto& [typed, after] : checks) {
        Frm5ToneDefTS_Logic d;
        d.Form_Load();
        d.Text1[2] = QString::fromLatin1(typed);
        d.Text1_LostFocus(2);
        EXPECT_EQ(d.Text1[2], QString::fromLatin1(after)) << typed;
    }
    // On OK the text becomes tenths, and halves go to the even tenth: 300.25 gives 3002.5 and then
    // 3002, while 300.75 gives 3007.5 and then 3008.
    const std::pair<const char*, int> stores[] = {{"300.25", 3002}, {"300.75", 3008}, {"1000", 10000}};
    for (const auto& [text, tenths] : stores) {
        Frm5ToneDefTS_Logic d;
        d.Form_Load();
        d.Text1[5] = QString::fromLatin1(text);
        // Unlike the call below with 4, -1 names no focused box to check first.
        d.CommandOK_Click(-1);
        EXPECT_EQ(gTone5Edit.UserToneSet[5], tenths) << text;
    }
    // The box that still has the focus is checked first; untouched boxes come back unchanged.
    gTone5Edit.UserToneSet[0] = 0;
    // This value lies out of range, yet it must come back untouched because its box is never
    // edited.
    gTone5Edit.UserToneSet[1] = -32768;
    Frm5ToneDefTS_Logic d;
    d.Form_Load();
    d.Text1[4] = QStringLiteral("50");
    d.CommandOK_Click(4);
    // "50" is raised to the minimum 288.5 before storing, so 2885 tenths.
    EXPECT_EQ(gTone5Edit.UserToneSet[4], 2885);
    EXPECT_EQ(gTone5Edit.UserToneSet[0], 0);
    EXPECT_EQ(gTone5Edit.UserToneSet[1], -32768);
}

TEST_F(TonesetdialogTest, KeysAndCancelInTheWindow)
{
    const auto before = gTone5Edit.UserToneSet;
    Frm5ToneDefTS w(nullptr);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("T3103"));
    EXPECT_EQ(w.CommandOK->text(), QStringLiteral("T90000"));
    EXPECT_EQ(w.CommandCANCEL->text(), QStringLiteral("T90001"));
    ASSERT_TRUE(ShowAndActivate(w));
    EXPECT_FALSE(w.CommandOK->isDefault());  // Enter presses no button
    QLineEdit* b = w.Text1[0];
    b->setFocus();
    b->selectAll();
    // The box keeps only digits and the point: "a,-12x34.5" becomes "1234.5".
    QTest::keyClicks(b, "a,-12x34.5");
    EXPECT_EQ(b->text(), QStringLiteral("1234.5"));
    QTest::keyClicks(b, "6");
    EXPECT_EQ(b->text(), QStringLiteral("1234.5"));  // six characters at most
    // Enter moves the focus to the next box; from the last box (15) it moves to OK.
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_TRUE(w.Text1[1]->hasFocus());
    w.Text1[15]->setFocus();
    QTest::keyClick(w.Text1[15], Qt::Key_Return);
    EXPECT_TRUE(w.CommandOK->hasFocus());
    EXPECT_TRUE(w.isVisible());  // Enter moved on without pressing OK
    w.CommandCANCEL->click();
    // Cancel drops the box's "1234.5" and leaves the working copy as it was.
    EXPECT_EQ(gTone5Edit.UserToneSet, before);
}

TEST_F(TonesetdialogTest, ClosingTheWindowStoresNothing)
{
    const auto before = gTone5Edit.UserToneSet;
    Frm5ToneDefTS w(nullptr);
    ASSERT_TRUE(ShowAndActivate(w));
    w.Text1[0]->setFocus();
    w.Text1[0]->setText(QStringLiteral("1000"));
    w.Text1[1]->setFocus();
    // "1000" lies in range, so leaving the box keeps it; closing still writes nothing to the
    // working copy.
    EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("1000"));
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(gTone5Edit.UserToneSet, before);
}

// The editor's button: the dialog edits the working copy only, and the tone table is drawn again
// for the decode standard shown (the user-defined set only when the list names none).
TEST_F(TonesetdialogTest, EditorRedrawsItsToneTable)
{
    const auto stored = gTone5.UserToneSet;
    for (const bool named : {true, false}) {
        // Decode set 0 names ZVEI1, so its table is shown; 15 names no standard, so the
        // user-defined set is shown.
        gTone5.UncodeToneSet = named ? 0 : 15;
        Frm5Tone w;
        // The prompter runs the tone-set dialog in place of its modal loop: it types 1000 into box
        // 0, presses OK and returns the result.
        prompter.onExec = [](QDialog& d) {
            auto& ts = dynamic_cast<Frm5ToneDefTS&>(d);
            ts.Text1[0]->setText(QStringLiteral("1000"));
            ts.CommandOK->click();
            return d.result();
        };
        w.Command4->click();
        prompter.onExec = nullptr;
        EXPECT_EQ(gTone5Edit.UserToneSet[0], 10000);
        const QString table = w.Text1->toPlainText();
        EXPECT_EQ(table.contains(QStringLiteral("0 1000.0")), !named) << table.toStdString();
        EXPECT_EQ(table.startsWith(QStringLiteral("ZVEI1")), named);
        w.CommandCANCEL->click();
        EXPECT_EQ(gTone5.UserToneSet, stored);
    }
}

} // namespace
