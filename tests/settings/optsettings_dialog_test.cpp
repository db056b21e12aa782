// The optional-settings window itself (offscreen): loading and OK, Cancel, flags, the text boxes'
// keys and focus rules, the page keys in a list, the PIN hold, the call-type lock of the ID boxes,
// and the launcher.
#include "settings/ui/Frm_Opt.h"

#include "KeyboardWalk.h"
#include "SettingsDialogHarness.h"
#include "codeplug/ModPreFile.h"
#include "core/ModPubFun.h"
#include "mainwin/frmMain_Launchers.h"

#include <QFile>
#include <memory>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QImage>
#include <QTest>

namespace {

// Each test starts with two zones in use, Alpha in slot 2 and Bravo in slot 4, and two roam zones,
// North and South. dlg owns the dialog that open() builds.
class OptDialog : public SettingsDialogFixture
{
protected:
    void SetUp() override
    {
        SettingsDialogFixture::SetUp();
        // Every zone is cleared before two are marked, so the zone lists offer exactly the two
        // named zones and an unused number such as 7 or 9 has to appear as a kept entry.
        for (auto& z : gZoneList)
            z.Valid = 0;
        gZoneList[2].Valid = 1;
        gZoneList[2].ZoneName = QStringLiteral("Alpha");
        gZoneList[4].Valid = 1;
        gZoneList[4].ZoneName = QStringLiteral("Bravo");
        for (auto& r : gRoamZoneList)
            r.Valid = 0;
        gRoamZoneList[0].Valid = gRoamZoneList[1].Valid = 1;
        gRoamZoneList[0].Name = QStringLiteral("North");
        gRoamZoneList[1].Name = QStringLiteral("South");
    }
    // Opens the real dialog (shown, not run modally) on the current codeplug.
    Frm_Opt& open()
    {
        // Assigning dlg destroys any dialog an earlier open() made, so one test can open the
        // window twice. Form_Load fills the controls from the codeplug before the window is shown.
        dlg = std::make_unique<Frm_Opt>();
        dlg->Form_Load();
        EXPECT_TRUE(ShowAndActivate(*dlg));
        return *dlg;
    }
    void selectTab(int t)
    {
        dlg->SSTab1->setCurrentIndex(t);
        // processEvents lets the page change run its handlers before the test touches that page's
        // controls.
        QApplication::processEvents();
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Gives w the focus and lets it settle (a box selects its text once the focus has arrived).
    void focus(QWidget* w)
    {
        w->setFocus();
        QApplication::processEvents();
    }
    std::unique_ptr<Frm_Opt> dlg;
};

// VOX delay 4, roam zone 3 and the unused work zone 7 have no list entry, so each shows as a kept
// entry. Pressing OK without edits must leave gOption equal to the copy taken before. The captions
// read "T<id>" texts, so each check pins the language ID a control uses.
TEST_F(OptDialog, ValuesNoEntryStandsForShowAsStoredAndOkKeepsThem)
{
    gOption.VOX_Delay = 4;
    gOption.CurRoamZone = 3;
    gOption.Work_Zone1 = 7;  // not in use
    gOption.PfKeys[9] = 17;
    gOption.UserRecordUpDate = 1;
    gOption.MsgUpDate = 1;
    const OptionRec before = gOption;
    Frm_Opt& d = open();
    EXPECT_EQ(d.Combo1[7]->currentText(), ModPubFun::KeptEntryText(4));
    EXPECT_EQ(d.Combo1[77]->currentText(), ModPubFun::KeptEntryText(3));
    EXPECT_EQ(d.Combo1[24]->currentText(), ModPubFun::KeptEntryText(7));
    // The kept entry is counted alongside the other entries of the work-zone list, giving three.
    EXPECT_EQ(d.Combo1[24]->count(), 3);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("T30100"));
    EXPECT_EQ(d.SSTab1->tabText(10), QStringLiteral("T30120"));
    EXPECT_EQ(d.Label1[0]->text(), QStringLiteral("T30120"));
    EXPECT_EQ(d.lblLabel4->text(), QStringLiteral("T301000"));
    EXPECT_EQ(d.CommandOK->text(), QStringLiteral("T90000"));
    click(d.CommandOK);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(gOption == before);
}

// A pick writes to the working copy gOptionEdit at once: Down on VOX delay 10 gives 11 before OK.
// Play copies the tone boxes into gAlertToneEdit. Cancel must restore both working copies and
// leave the committed values untouched.
TEST_F(OptDialog, UserPickStoresAtOnceAndCancelPutsEverythingBack)
{
    gOption.VOX_Delay = 10;
    const OptionRec before = gOption;
    const AlertTones tones = gAlertTones;
    Frm_Opt& d = open();
    selectTab(1);
    d.Combo1[7]->setFocus();
    QTest::keyClick(d.Combo1[7], Qt::Key_Down);
    EXPECT_EQ(gOptionEdit.VOX_Delay, 11);
    selectTab(7);
    d.Text5[0]->setText(QStringLiteral("2000"));
    click(d.Command_Play[0]);  // (silent in tests) reads the boxes into the working copy
    EXPECT_EQ(gAlertToneEdit[0][0].Freq, 2000);
    click(d.CommandCANCEL);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_TRUE(gOption == before);
    EXPECT_TRUE(gAlertTones == tones);
    EXPECT_TRUE(gOptionEdit == gOption);
    EXPECT_TRUE(gAlertToneEdit == gAlertTones);
    Frm_Opt& again = open();
    // The unchanged value 10 sits at list index 5, so index and value differ in this list.
    EXPECT_EQ(again.Combo1[7]->currentIndex(), 5);
}

// With the feature flags off, tabs 0 and 8 are disabled and their lists are hidden. OK still
// writes the fields behind them unchanged, here GPS time 100 and the two list values.
TEST_F(OptDialog, FlagsOffHideTabsAndListsButOkStillCommitsTheirFields)
{
    gOption.GpsUpDateTime = 100;
    gOption.ExtSetting1 = 1;  // list 110
    gOption.WtRecordNote = 1; // list 59
    Frm_Opt& d = open();
    EXPECT_FALSE(d.SSTab1->isTabEnabled(0));
    EXPECT_FALSE(d.SSTab1->isTabEnabled(8));
    EXPECT_TRUE(d.SSTab1->isTabEnabled(1));
    // The dialog opens on the first enabled tab, which is 1 because tab 0 is disabled.
    EXPECT_EQ(d.SSTab1->currentIndex(), 1);
    for (int k : {59, 110, 112, 26, 27, 36, 43, 63}) {
        EXPECT_TRUE(d.Combo1[size_t(k)]->isHidden()) << k;
        EXPECT_TRUE(d.Label1[size_t(k)]->isHidden()) << k;
    }
    EXPECT_TRUE(d.Combo3->isHidden());
    click(d.CommandOK);
    EXPECT_EQ(gOption.GpsUpDateTime, 100);
    EXPECT_EQ(gOption.ExtSetting1, 1);
    EXPECT_EQ(gOption.WtRecordNote, 1);
}

// QRect::right() is left + width - 1, so right() + 1 is the first pixel after the label. For
// example, a label ending at x 92 needs its list to start at 100.
TEST_F(OptDialog, LabelsEndSevenPixelsLeftOfTheirLists)
{
    Frm_Opt& d = open();
    for (int k : {0, 7, 24, 77, 115}) {
        const QRect l = d.Label1[size_t(k)]->geometry();
        const QRect c = d.Combo1[size_t(k)]->geometry();
        EXPECT_EQ(l.right() + 1 + 7, c.left()) << k;
        EXPECT_EQ(d.Label1[size_t(k)]->parentWidget(), d.Combo1[size_t(k)]->parentWidget()) << k;
    }
    EXPECT_TRUE(d.rect().contains(d.CommandCANCEL->geometry()));
}

// The report ID box drops non-digits: "00a1b2" becomes "0012". Enter moves the focus instead of
// accepting. Leaving strips leading zeros ("0012" becomes "12"), an emptied box leaves as "0", and
// typing stops at eight digits.
TEST_F(OptDialog, ReportIdBoxesTakeDigitsAndEnterMovesOn)
{
    gFeatureFlags[size_t(FeatureFlag::Gps)] = 1;
    Frm_Opt& d = open();
    int accepted = 0;
    QObject::connect(&d, &QDialog::accepted, [&] { ++accepted; });
    QLineEdit* box = d.Text1[1];
    selectTab(5);
    focus(box);
    QTest::keyClicks(box, QStringLiteral("00a1b2"));
    EXPECT_EQ(box->text(), QStringLiteral("0012"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    EXPECT_EQ(accepted, 0);
    focus(box);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    focus(box);
    QTest::keyClicks(box, QStringLiteral("123456789"));
    EXPECT_EQ(box->text(), QStringLiteral("12345678"));
    // OK runs the leaving rule of the focused box before storing.
    box->setText(QStringLiteral("00077"));
    click(d.CommandOK);
    // OK ran the leaving rule on "00077" first, so 77 is stored.
    EXPECT_EQ(gOption.UserRecordUpDateId, 77);
    EXPECT_EQ(accepted, 1);
}

// Ctrl+Tab, Ctrl+PgDn and back typed in a drop-down (VOX level) turn the page and take the focus
// along; the list keeps the value it showed, also through OK. Both ways of key delivery.
TEST_F(OptDialog, PageKeysInAListTurnThePageAndKeepItsValue)
{
    using namespace KeyboardWalk;
    WindowRules::Install();
    gOption.VOX = 0;
    Frm_Opt& d = open();
    PickList* vox = d.Combo1[6];
    int tab = 0;
    // Walks the pages until one contains the VOX list. The ASSERT stops the test if none does.
    while (tab < d.SSTab1->count() && !d.SSTab1->widget(tab)->isAncestorOf(vox))
        ++tab;
    ASSERT_LT(tab, d.SSTab1->count());
    const int shownValue = vox->currentIndex();
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Tab, Qt::ControlModifier},
        {Qt::Key_PageDown, Qt::ControlModifier},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_PageUp, Qt::ControlModifier}};
    // Every key is tried under every delivery way. Each round returns to the VOX page and focuses
    // the list again, so every press starts from the same state.
    for (const Delivery delivery : kDeliveries)
        for (const auto& [key, modifiers] : keys) {
            SCOPED_TRACE(testing::Message() << DeliveryName(delivery) << ", key " << key);
            ScopedDelivery by(delivery);
            selectTab(tab);
            focus(vox);
            ASSERT_EQ(Focus(), vox);
            Press(key, modifiers);
            EXPECT_NE(d.SSTab1->currentIndex(), tab);
            EXPECT_EQ(vox->currentIndex(), shownValue);
            // The focus is on a control of the new page (its lists come on with the page).
            EXPECT_TRUE(d.SSTab1->currentWidget()->isAncestorOf(Focus()) &&
                        WindowRules::TakesTabFocus(Focus()))
                << Name(Focus()).toStdString();
        }
    click(d.CommandOK);
    // After all the page turns, OK still stores the VOX value the list showed.
    EXPECT_EQ(gOption.VOX, 0);
}

// Picking entry 2 of Combo1[51] writes 16777215 into the ID box and disables it. Switching away
// from tab 5 and back must not enable the box again. Picking entry 0 writes "1" and enables it.
TEST_F(OptDialog, ThirdCallTypeLocksItsIdBoxEvenWhenItsTabIsChosenAgain)
{
    gOption.UserRecordUpDateId = 42;
    Frm_Opt& d = open();
    selectTab(5);
    d.Combo1[51]->setFocus();
    d.Combo1[51]->select(2);
    EXPECT_EQ(d.Text1[1]->text(), QStringLiteral("16777215"));
    EXPECT_FALSE(d.Text1[1]->isEnabled());
    selectTab(6);
    selectTab(5);
    EXPECT_FALSE(d.Text1[1]->isEnabled());
    // A list on another tab is disabled while tab 5 is current.
    EXPECT_FALSE(d.Combo1[7]->isEnabled());  // another tab's list
    d.Combo1[51]->select(0);
    EXPECT_EQ(d.Text1[1]->text(), QStringLiteral("1"));
    EXPECT_TRUE(d.Text1[1]->isEnabled());
}

// A PIN of five characters is refused on OK with one message. The window stays open, the focus
// goes back to the PIN box and the result stays 0. Cancel then closes without a second message and
// keeps the stored PIN.
TEST_F(OptDialog, PinOfFiveCharactersIsHeldOnceAndCancelStillCloses)
{
    gFeatureFlags[size_t(FeatureFlag::Bluetooth)] = 1;
    // The stored six-character PIN, with its trailing spaces, shows exactly as stored.
    gOption.BhtPinCode = QStringLiteral("1234  ");
    Frm_Opt& d = open();
    EXPECT_EQ(d.txtText3->text(), QStringLiteral("1234  "));
    EXPECT_EQ(d.txtText3->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.Text2->echoMode(), QLineEdit::Password);
    selectTab(8);
    d.txtText3->setFocus();
    d.txtText3->selectAll();
    QTest::keyClicks(d.txtText3, QStringLiteral("12345"));
    click(d.CommandOK);
    EXPECT_EQ(messages(), QStringList({"Only allowed length 4 or 6"}));
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.txtText3->hasFocus());
    EXPECT_EQ(d.result(), 0);
    click(d.CommandCANCEL);
    EXPECT_EQ(messages().size(), 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(gOption.BhtPinCode.str(), QStringLiteral("1234  "));
}

// The four characters "AB  " are stored padded to six as "AB    ", and the cleared password is
// stored as four spaces. Both checks also confirm that no message was shown.
TEST_F(OptDialog, PinOfFourAndAnEmptyPasswordAreStored)
{
    gFeatureFlags[size_t(FeatureFlag::Bluetooth)] = 1;
    gOption.ProgramPassWord = QStringLiteral("ab12");
    Frm_Opt& d = open();
    selectTab(8);
    d.txtText3->setFocus();
    QTest::keyClicks(d.txtText3, QStringLiteral("AB  "));
    QTest::keyClick(d.txtText3, Qt::Key_Return);  // leaves the box: stored
    EXPECT_TRUE(messages().isEmpty());
    selectTab(6);
    d.Text2->setFocus();
    EXPECT_EQ(d.Text2->text(), QStringLiteral("ab12"));
    d.Text2->clear();
    click(d.CommandOK);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(gOption.BhtPinCode.str(), QStringLiteral("AB    "));
    EXPECT_EQ(gOption.ProgramPassWord.str(), QStringLiteral("    "));
}

// onExec takes the place of the modal run and returns Rejected. dialogsRun records each dialog the
// launcher ran by name.
TEST_F(OptDialog, LauncherOpensTheDialogModally)
{
    Frm_Opt::Install();
    prompter.onExec = [](QDialog& dlg) {
        EXPECT_EQ(dlg.objectName(), QStringLiteral("Frm_Opt"));
        return int(QDialog::Rejected);
    };
    EXPECT_TRUE(frmMain_Launchers::run(QStringLiteral("Frm_Opt")));
    EXPECT_EQ(prompter.dialogsRun, QStringList({"Frm_Opt"}));
}

// One picture per tab (the dialog as a whole) for a look at the layout: into $T410_OPT_PNG_DIR
// when set, else a temporary folder.
TEST_F(OptDialog, EveryTabGrabsToAPicture)
{
    // QTemporaryDir deletes its folder when the test ends, so the pictures last only when
    // T410_OPT_PNG_DIR is set.
    QTemporaryDir tmp;
    const QString dir = qEnvironmentVariableIsSet("T410_OPT_PNG_DIR") ? qEnvironmentVariable("T410_OPT_PNG_DIR") : tmp.path();
    Frm_Opt& d = open();
    for (int t = 0; t < Frm_Opt_Logic::kTabCount; ++t) {
        selectTab(t);
        const QImage img = d.grab().toImage();
        ASSERT_FALSE(img.isNull());
        // The tab number is zero-padded to two digits: tab 3 is saved as Frm_Opt_tab03.png.
        EXPECT_TRUE(img.save(QStringLiteral("%1/Frm_Opt_tab%2.png").arg(dir).arg(t, 2, 10, QChar(u'0'))));
    }
}

// The codeplug file: Cancel leaves it byte for byte; OK without edits changes only the fields the
// lists could not show.
TEST_F(OptDialog, FileAfterCancelOrOkIsIdenticalAndAPickChangesItsFieldAlone)
{
    QTemporaryDir dir;
    const auto bytes = [](const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    gOption.VOX_Delay = 31;
    gOption.Work_Zone1 = 9;  // a zone not in use
    gOption.UserRecordUpDate = gOption.MsgUpDate = 1;  // the two reports exclude each other
    const QString orig = dir.filePath(QStringLiteral("orig.rdt"));
    // Saving and reopening makes gOption hold exactly what the file holds, so later byte
    // comparisons start from a settled state.
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(orig));
    ASSERT_TRUE(ModPreFile::OpenCodeplugFile(orig));
    OptionRec expected = gOption;
    ASSERT_EQ(expected.VOX_Delay, 31);

    // Each button closes a freshly opened dialog, and the saved file must match orig byte for
    // byte.
    for (const char* button : {"CommandCANCEL", "CommandOK"}) {
        click(open().findChild<QPushButton*>(QString::fromLatin1(button)));
        const QString saved = dir.filePath(QStringLiteral("saved.rdt"));
        ASSERT_TRUE(ModPreFile::SaveCodeplugFile(saved));
        EXPECT_EQ(bytes(saved), bytes(orig)) << button;
    }

    Frm_Opt& d = open();
    selectTab(6);
    d.Combo1[24]->setFocus();
    QTest::keyClick(d.Combo1[24], Qt::Key_Up);  // from the kept entry to the last zone
    click(d.CommandOK);
    // 4 is Bravo's slot from SetUp, the last zone in use.
    expected.Work_Zone1 = 4;
    EXPECT_TRUE(gOption == expected);
}

} // namespace
