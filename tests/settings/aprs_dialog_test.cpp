// The real APRS dialog, offscreen: sections by flag, the call-type rule through the list, Enter
// and the key policies of the boxes, Cancel with a bad frequency typed, OK from the decimal page,
// the launcher, and PNG grabs for the reviewer.
#include "support/AprsFixture.h"

#include "mainwin/frmMain_Launchers.h"
#include "settings/ui/Frm_APRS.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

using L = Frm_APRS_Logic;

// Each test opens the real dialog through open(), which waits until it is the active window,
// because the boxes' key filters and leave rules are driven here by real focus changes.
class AprsDialog : public AprsTest
{
protected:
    void open()
    {
        dlg = std::make_unique<Frm_APRS>();
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    }
    void TearDown() override { dlg.reset(); }

    // Picks entry pos of a list as the user does (the list's activation).
    static void pick(QComboBox* c, int pos)
    {
        c->setCurrentIndex(pos);
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice,
        // so the signal is emitted by hand to run the dialog's pick handler.
        emit c->activated(pos);
    }
    // selectAll makes the typed text replace the box's content, and keyClicks sends each character
    // as a key press, so the box's character and length rules filter it.
    void type(int box, const QString& text)
    {
        QLineEdit* b = dlg->Text1[size_t(box)];
        b->setFocus();
        QTest::qWait(1);
        b->selectAll();
        QTest::keyClicks(b, text);
    }
    void grab(const QString& name)
    {
        const QString dir = QDir::temp().filePath(QStringLiteral("t410-aprs"));
        QDir().mkpath(dir);
        EXPECT_TRUE(dlg->grab().save(dir + "/" + name + ".png"));
    }

    std::unique_ptr<Frm_APRS> dlg;
};

} // namespace

TEST_F(AprsDialog, SectionsFollowTheFlags)
{
    struct Case { bool ana, digi; const char* png; };
    // Each case opens a fresh dialog with its flags and resets it at the end, so the sections are
    // checked as laid out at load.
    for (const Case& c : {Case{true, true, "both"}, Case{true, false, "analog"}, Case{false, true, "digital"}}) {
        SCOPED_TRACE(c.png);
        setFlags(c.ana, c.digi, true);
        open();
        EXPECT_EQ(dlg->FrameAnalog->isVisible(), c.ana);
        EXPECT_EQ(dlg->FrameDigital->isVisible(), c.digi);
        EXPECT_TRUE(dlg->SSTab1->isVisible());
        EXPECT_FALSE(dlg->Combo1[0]->isVisible());
        EXPECT_EQ(dlg->windowTitle(), text(29900));
        EXPECT_EQ(dlg->SSTab1->tabText(1), "ddd.ddddd");
        grab(QStringLiteral("aprs-") + c.png);
        dlg.reset();
    }
}

TEST_F(AprsDialog, OnlyDigitalStillWritesTheAnalogFields)
{
    setFlags(false, true);
    gAprs.AprsTxFreq = 500.0;  // stored outside the band: kept, no warning until edited
    gAprs.AprsCtc = 60;
    open();
    pick(dlg->Combo1[3], 2);  // the sub-audio of the hidden analog section
    // OK stores the picked entry 2 into AprsCtc, while the frequency box, never left, passes its
    // stored value through without the band check.
    dlg->CommandOK->click();
    EXPECT_EQ(messages(), QStringList());
    EXPECT_DOUBLE_EQ(gAprs.AprsTxFreq, 500.0);
    EXPECT_EQ(gAprs.AprsCtc, 2);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
}

TEST_F(AprsDialog, CallTypeDrivesTheTargetIdBox)
{
    setFlags(true, true);
    gAprs.DigiUpAttr = 2;
    gAprs.DigiUpId = 77;
    open();
    QLineEdit* id = dlg->Text1[L::TargetIdBox];
    EXPECT_TRUE(id->isEnabled());
    // Call type 2 fills the box with 16777215 and disables it; going back to 0 empties the box and
    // enables it again.
    pick(dlg->Combo1[L::CallTypeList], 2);
    EXPECT_EQ(id->text(), "16777215");
    EXPECT_FALSE(id->isEnabled());
    pick(dlg->Combo1[L::CallTypeList], 0);
    EXPECT_EQ(id->text(), "");
    EXPECT_TRUE(id->isEnabled());

    // The box takes digits only: of 12ab34 it keeps 1234.
    type(L::TargetIdBox, "12ab34");
    EXPECT_EQ(id->text(), "1234");
    QTest::keyClick(id, Qt::Key_Return);  // Enter moves on and never presses OK
    EXPECT_FALSE(id->hasFocus());
    EXPECT_TRUE(dlg->isVisible());
    type(L::TargetIdBox, "16777215");
    // Moving the focus away runs the box's leave rule: 16777215 switches the call type list to 2,
    // which disables the box.
    dlg->Combo2[0]->setFocus();
    EXPECT_EQ(dlg->Combo1[L::CallTypeList]->currentIndex(), 2);
    EXPECT_FALSE(id->isEnabled());
}

// OK with nothing touched keeps a stored call type 2 with target ID 5 as it is.
TEST_F(AprsDialog, UntouchedOkKeepsCallTypeAndTargetId)
{
    setFlags(true, true);
    gAprs.DigiUpAttr = 2;
    gAprs.DigiUpId = 5;
    open();
    EXPECT_EQ(dlg->Text1[L::TargetIdBox]->text(), "5");
    QTest::mouseClick(dlg->CommandOK, Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(gAprs.DigiUpAttr, 2);
    EXPECT_EQ(gAprs.DigiUpId, 5);
}

TEST_F(AprsDialog, BoxesTakeTheirCharactersOnly)
{
    setFlags(true, true);
    open();
    type(L::FreqBox, "4a3x5.5");
    EXPECT_EQ(dlg->Text1[L::FreqBox]->text(), "435.5");
    type(1, "AB");
    // A key press carrying é with no key code: box 1 drops it, so after C the box reads ABC.
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0xE9)));
    QApplication::sendEvent(dlg->Text1[1], &accented);
    QTest::keyClicks(dlg->Text1[1], "C");
    EXPECT_EQ(dlg->Text1[1]->text(), "ABC");
    type(1, "ABCDEFGH");
    EXPECT_EQ(dlg->Text1[1]->text(), "ABCDEF");
    // Leaving the frequency box snaps it to the step.
    type(L::FreqBox, "435.01234");
    // Leaving the box snaps 435.01234 up to 435.01235; the logic test shows 435.01231 going down
    // to 435.01230.
    dlg->Text1[1]->setFocus();
    EXPECT_EQ(dlg->Text1[L::FreqBox]->text(), "435.01235");
}

TEST_F(AprsDialog, CancelStoresNothingAndWarnsNot)
{
    setFlags(true, true);
    const AprsRec before = gAprs;
    open();
    type(L::LatMinutesBox, "12.5");
    pick(dlg->Combo1[15], 3);
    type(L::FreqBox, "500");
    // The click on Cancel takes the focus from the frequency box holding 500, yet no band warning
    // appears and nothing reaches the record.
    QTest::mouseClick(dlg->CommandCANCEL, Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_TRUE(gAprs == before);
    EXPECT_TRUE(messages().isEmpty());

    // open() replaces the cancelled dialog with a new one; Esc in the frequency box then closes it
    // with the same result.
    open();
    type(L::FreqBox, "500");
    QTest::keyClick(dlg->Text1[L::FreqBox], Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(gAprs == before);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(AprsDialog, OkFromTheDecimalPageStoresItsPosition)
{
    setFlags(true, true, true);
    gAprs.FixPoinsion = 1;
    open();
    dlg->SSTab1->setCurrentIndex(1);
    type(L::LatDecimalBox, "22.75");
    pick(dlg->Combo1[L::LatKindMirror], 1);
    // 22.75 degrees split into 22 degrees and 0.75 × 60 = 45 whole minutes with no hundredths; the
    // hemisphere comes from the decimal page's mirror list.
    dlg->CommandOK->click();
    EXPECT_EQ(gAprs.LatiDegree, 22);
    EXPECT_EQ(gAprs.LatiMinInt, 45);
    EXPECT_EQ(gAprs.LatiMinMark, 0);
    EXPECT_EQ(gAprs.LatiKind, 1);
}

TEST_F(AprsDialog, FixedPositionSwitchesThePages)
{
    setFlags(true, true, true);
    gAprs.FixPoinsion = 0;
    open();
    EXPECT_FALSE(dlg->SSTab1->isEnabled());
    pick(dlg->Combo1[L::FixedPositionList], 1);
    EXPECT_TRUE(dlg->SSTab1->isEnabled());
    dlg.reset();

    setFlags(true, true, false);
    gAprs.FixPoinsion = 1;
    open();
    // Without the GPS flag the list is disabled and shows the stored 1, and the pages stay
    // enabled.
    EXPECT_FALSE(dlg->Combo1[L::FixedPositionList]->isEnabled());
    EXPECT_EQ(dlg->Combo1[L::FixedPositionList]->currentIndex(), 1);
    EXPECT_TRUE(dlg->SSTab1->isEnabled());
}

TEST_F(AprsDialog, LauncherOpensTheDialog)
{
    Frm_APRS::Install();
    // onExec receives the launched dialog, checks it is an APRS dialog, presses its OK and returns
    // Accepted.
    prompter.onExec = [this](QDialog& d) {
        auto* a = dynamic_cast<Frm_APRS*>(&d);
        EXPECT_NE(a, nullptr);
        if (a)
            a->CommandOK->click();
        return QDialog::Accepted;
    };
    gAprs.AprsCtc = 60;
    frmMain_Launchers::run(QStringLiteral("Frm_APRS"));
    // The out-of-range CTC index 60 survives OK because its list was never picked.
    EXPECT_EQ(gAprs.AprsCtc, 60);
}
