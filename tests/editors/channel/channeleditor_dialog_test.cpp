// The channel editor's window: Prev/Next by row and in template mode, the layout rules, enabling
// on screen, opening it from the channel grid, and the keyboard alone.
#include "ChannelEditorFixture.h"

#include "codeplug/ModPreFile.h"
#include "core/ModPubFun.h"
#include "editors/channel/ui/Frm_Contact_Sel.h"
#include "editors/channel/ui/Frm_X_CH.h"
#include "codeplug/ContactPicker.h"
#include "mainwin/ListGridModel.h"
#include "mainwin/frmMain_Launchers.h"
#include "mainwin/ui/frmMain.h"
#include "platform/QtPrompter.h"
#include "KeyboardWalk.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

class ChannelDialogTest : public ChannelEditorFixture
{
protected:
    // Sets the channel grid's row before Form_Load because the load takes the row to show from
    // gGridRow; the tests below show that this row decides the title and the Prev/Next state. The
    // row is narrowed to int16_t, and every row used here (1 to 256) fits.
    void load(Frm_X_CH& dlg, int row)
    {
        gGridRow[ListKind::Channel] = static_cast<int16_t>(row);
        dlg.Form_Load();
    }
    // A widget's rectangle in the dialog's coordinates.
    static QRect rectIn(const QWidget* w, const QWidget* dlg) { return QRect(w->mapTo(dlg, QPoint(0, 0)), w->size()); }
    // The label ends before its control starts, on the same line.
    static void expectLeftOf(const QWidget* label, const QWidget* control, const QWidget* dlg, const QString& what)
    {
        const QRect l = rectIn(label, dlg);
        const QRect c = rectIn(control, dlg);
        EXPECT_LT(l.right(), c.left()) << what.toStdString();
        // Two rectangles share a line when each one's top lies above the other's bottom. For
        // example, a label over y 10..25 and a combo over y 8..30 overlap, but a label over y 0..9
        // does not overlap a combo starting at y 10.
        EXPECT_TRUE(l.top() < c.bottom() && c.top() < l.bottom()) << what.toStdString();
        // The text is read through the "text" property so that any labelling widget passes. An
        // empty label would meet the geometry checks yet show nothing.
        EXPECT_FALSE(label->property("text").toString().isEmpty()) << what.toStdString();
    }

    // Declared before useReal, so it is built first and destroyed after the scope guard; members
    // are destroyed in reverse order of declaration.
    QuietPrompter real;
    platform::ScopedPrompter useReal{real};
};

} // namespace

TEST_F(ChannelDialogTest, PrevAndNextByRowAndInTemplateMode)
{
    // The program's window rules, as it runs with them: the template's title shows plain.
    WindowRules::Install();
    struct RowCase
    {
        int row;
        bool prev, next;
    };
    // Rows 1, 128 and 256 are the first, a middle and the last row. Prev is off only on the first
    // and Next only on the last, while both buttons stay visible.
    for (const RowCase& t : {RowCase{1, false, true}, RowCase{128, true, true}, RowCase{256, true, false}}) {
        Frm_X_CH dlg;
        load(dlg, t.row);
        EXPECT_TRUE(dlg.Command_Prev->isVisibleTo(&dlg) && dlg.Command_Next->isVisibleTo(&dlg)) << t.row;
        EXPECT_EQ(dlg.Command_Prev->isEnabled(), t.prev) << t.row;
        EXPECT_EQ(dlg.Command_Next->isEnabled(), t.next) << t.row;
        // The row is padded to three digits with zeros, so row 1 gives "---001" and row 128 gives
        // "---128".
        EXPECT_EQ(dlg.windowTitle(), text(20000) + "---" + QStringLiteral("%1").arg(t.row, 3, 10, QLatin1Char('0')));
    }
    QString title;
    bool prevShown = true, nextShown = true;
    // The handler receives the window that ShowDefaultChannel opens and reads its state while it
    // is open. It then clicks Cancel so the call can return.
    onModal([&](QWidget* w) {
        auto* dlg = qobject_cast<Frm_X_CH*>(w);
        ASSERT_NE(dlg, nullptr);
        title = dlg->windowTitle();
        prevShown = dlg->Command_Prev->isVisible();
        nextShown = dlg->Command_Next->isVisible();
        // This is checked inside the handler because the mode reads -1 only while the template
        // editor runs; after the call it is 0 again.
        EXPECT_EQ(gDefaultChannelMode, -1);
        QTest::mouseClick(dlg->CommandCANCEL, Qt::LeftButton);
    });
    // Copied before the call so that the last check proves Cancel left the template untouched.
    const ChannelRec tpl = gDefaultChannel;
    Frm_X_CH::ShowDefaultChannel();
    EXPECT_EQ(title, platform::PlainCaption(text(29008)));
    EXPECT_FALSE(prevShown || nextShown);
    EXPECT_EQ(gDefaultChannelMode, 0);
    EXPECT_EQ(gDefaultChannel, tpl);
}

// The template launcher keeps the template mode while the editor runs and clears it afterwards,
// also when the editor fails.
TEST_F(ChannelDialogTest, TemplateModeEndsWithTheEditorEvenWhenItFails)
{
    platform::RecordingPrompter failing;
    platform::ScopedPrompter scoped(failing);
    QList<int16_t> seen;
    // Each exec records the mode current at that moment, then throws, so the dialog never runs.
    failing.onExec = [&](QDialog&) -> int {
        seen << gDefaultChannelMode;
        throw std::runtime_error("editor failed");
    };
    EXPECT_THROW(Frm_X_CH::ShowDefaultChannel(), std::runtime_error);
    // Exactly one exec happened, and it saw template mode -1. Afterwards the mode is 0 even though
    // the call left by an exception.
    EXPECT_EQ(seen, QList<int16_t>{-1});
    EXPECT_EQ(gDefaultChannelMode, 0);
}

TEST_F(ChannelDialogTest, LabelsStandLeftOfTheirControlsAndToneListsShareAPlace)
{
    // Both APRS flags are on so the APRS rows are visible and their labels get checked too.
    gFeatureFlags[FeatureFlag::AnaAprs] = 1;
    gFeatureFlags[FeatureFlag::DigiAnaAprs] = 1;
    Frm_X_CH dlg;
    load(dlg, 1);
    dlg.show();
    // The dialog is shown and events are processed before any measuring, so the widgets carry
    // their laid-out geometry.
    QApplication::processEvents();
    for (int i = 0; i < Frm_X_CH_Logic::kLabel2Count; ++i) {
        QLabel* label = dlg.Label2[static_cast<std::size_t>(i)];
        QComboBox* combo = dlg.Combo1[static_cast<std::size_t>(i)];
        // Label2(30) is skipped because it stands above its combo; the checks after the loop test
        // that case. Hidden combos are skipped because their place is not on screen.
        if (i == 30 || !combo->isVisible())
            continue;
        expectLeftOf(label, combo, &dlg, QStringLiteral("Label2(%1)").arg(i));
    }
    // Label2(5) labels the contact button, because Combo1(5) is hidden in this layout.
    expectLeftOf(dlg.Label2[5], dlg.Command_Contact, &dlg, "contact");
    const QRect l30 = rectIn(dlg.Label2[30], &dlg);
    const QRect c30 = rectIn(dlg.Combo1[30], &dlg);
    EXPECT_LE(l30.bottom(), c30.top()) << "Label2(30) stands above Combo1(30)";
    EXPECT_EQ(l30.left(), c30.left());
    expectLeftOf(dlg.Label1[0], dlg.Text1[0], &dlg, "Label1(0)");
    expectLeftOf(dlg.Label1[1], dlg.Text1[1], &dlg, "Label1(1)");
    expectLeftOf(dlg.Label3, dlg.Text2, &dlg, "Label3");
    expectLeftOf(dlg.Label4, dlg.Text3, &dlg, "Label4");
    // Each pair of tone lists fills the same rectangle; the analog test below shows that one list
    // of a pair is hidden while the other is shown.
    EXPECT_EQ(rectIn(dlg.Combo3[0], &dlg), rectIn(dlg.Combo3[2], &dlg));
    EXPECT_EQ(rectIn(dlg.Combo3[1], &dlg), rectIn(dlg.Combo3[3], &dlg));
    for (int k : {4, 5, 9})
        EXPECT_FALSE(dlg.Check1[static_cast<std::size_t>(k)]->isVisible()) << k;
    EXPECT_FALSE(dlg.Frame3->isVisible());
    EXPECT_FALSE(dlg.Combo1[5]->isVisible() || dlg.Combo1[16]->isVisible());
    // Everything fits on a 1280 x 1024 screen.
    EXPECT_LE(dlg.width(), 1280);
    EXPECT_LE(dlg.height(), 1024);
    const QString shots = qEnvironmentVariable("T410_SCREENSHOT_DIR");
    // A screenshot is written only when the variable names a directory; otherwise the test writes
    // nothing.
    if (!shots.isEmpty())
        dlg.grab().save(shots + "/Frm_X_CH.png");
}

TEST_F(ChannelDialogTest, DigitalAndAnalogControlsOnScreen)
{
    // Row 3 is made analog with Dec_Type 2, so one dialog can compare it with the digital row 1.
    ChannelRec& analog = useChannel(3, QStringLiteral("Analog"));
    analog.Type = 0;
    analog.Dec_Type = 2;
    Frm_X_CH dlg;
    load(dlg, 1);  // the default channel 1 is digital
    EXPECT_EQ(dlg.Combo1[0]->currentText(), text(20054));
    EXPECT_FALSE(dlg.Combo1[3]->isEnabled());
    EXPECT_TRUE(dlg.Combo1[6]->isEnabled());
    EXPECT_TRUE(dlg.Frame1->isEnabled());
    load(dlg, 3);
    EXPECT_EQ(dlg.Combo1[0]->currentText(), text(20053));
    // On the analog row, the digital controls, the contact button and Check1(2) are off, while
    // Combo1(3) is on; the digital row shows the opposite for Combo1(3) and Combo1(6).
    for (int i : {6, 14, 15, 17, 18, 19, 25})
        EXPECT_FALSE(dlg.Combo1[static_cast<std::size_t>(i)]->isEnabled()) << i;
    EXPECT_FALSE(dlg.Command_Contact->isEnabled());
    EXPECT_FALSE(dlg.Check1[2]->isEnabled());
    EXPECT_TRUE(dlg.Combo1[3]->isEnabled());
    // Dec_Type 2 shows Combo3(2), the 1024-entry list, in the place of Combo3(0).
    EXPECT_FALSE(dlg.Combo3[2]->isHidden());
    EXPECT_TRUE(dlg.Combo3[0]->isHidden());
    EXPECT_EQ(dlg.Combo3[2]->count(), 1024);
}

TEST_F(ChannelDialogTest, NameBoxOpensAndClosesTheSettingsFrame)
{
    Frm_X_CH dlg;
    load(dlg, 1);
    // A name of spaces only counts as empty and disables Frame1.
    dlg.Text3->setText(QStringLiteral("   "));
    EXPECT_FALSE(dlg.Frame1->isEnabled());
    EXPECT_FALSE(dlg.Combo1[1]->isEnabled()) << "the frame's children follow it";
    dlg.Text3->setText(QStringLiteral("Base"));
    EXPECT_TRUE(dlg.Frame1->isEnabled());
    // Channel 1 is digital and disables Combo1(3) on its own, so reopening the frame must not
    // enable it again.
    EXPECT_FALSE(dlg.Combo1[3]->isEnabled()) << "a control disabled on its own stays disabled";
}

TEST_F(ChannelDialogTest, OpensOnTheNameBoxAndIsLeftByTabToCancelAndEnter)
{
    using namespace KeyboardWalk;
    WindowRules::Install();
    // This copy lets the test check, after Cancel, that the keyboard walk changed nothing in the
    // table.
    const ChannelRec before = gChannelList[1];
    Frm_X_CH dlg;
    load(dlg, 2);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    // The window must be active before keys are sent, otherwise the keys would not reach the
    // focused box.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    ASSERT_EQ(Focus(), dlg.Text3) << Name(Focus()).toStdString();
    QTest::keyClicks(Focus(), QStringLiteral("Gate"));
    EXPECT_EQ(dlg.Text3->text(), QStringLiteral("Gate"));
    // The typed keys reached only the name box; if Next had run, the grid row would no longer be
    // 2.
    EXPECT_EQ(gGridRow[ListKind::Channel], 2);  // Next did not run
    // The name box takes Enter itself: nothing moves, nothing is pressed.
    Press(Qt::Key_Return);
    EXPECT_EQ(Focus(), dlg.Text3);
    EXPECT_EQ(dlg.Text3->text(), QStringLiteral("Gate"));
    EXPECT_TRUE(dlg.isVisible());
    QStringList path;
    // TabTo presses Tab at most 60 times. The path collects the widgets it passed so that a
    // failure can list them.
    ASSERT_TRUE(TabTo(dlg.CommandCANCEL, 60, &path)) << path.join(QStringLiteral(", ")).toStdString();
    Press(Qt::Key_Return);
    // Enter on the focused Cancel button rejects the dialog, and the table entry still equals its
    // copy from before.
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(gChannelList[1] == before);
}

TEST_F(ChannelDialogTest, GridDoubleClickOpensTheChannelAndCancelChangesNothing)
{
    // Launchers are cleared first so that only the channel editor Install registers is used by the
    // double click.
    frmMain_Launchers::clear();
    Frm_X_CH::Install();
    const QString before = user.filePath("before.rdt");
    const QString after = user.filePath("after.rdt");
    // The file saved before the grid opens is compared byte for byte with one saved after Cancel.
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(before));
    {
        frmMain w;
        w.show();
        w.grid(ListKind::Channel)->setRow(1);
        QString title;
        int typeItems = 0;
        onModal([&](QWidget* m) {
            auto* dlg = qobject_cast<Frm_X_CH*>(m);
            ASSERT_NE(dlg, nullptr);
            title = dlg->windowTitle();
            typeItems = dlg->Combo1[0]->count();
            QTest::mouseClick(dlg->CommandCANCEL, Qt::LeftButton);
        });
        w.MSFlexGrid1_DblClick(ListKind::Channel);
        EXPECT_EQ(title, text(20000) + "---001");
        // The four entries match the four channel types that the load test lists for Combo1(0).
        EXPECT_EQ(typeItems, 4);
        EXPECT_FALSE(ModPreFile::IsCodeplugChanged());
    }
    // Cleared again after frmMain is gone so the registration does not reach later tests.
    frmMain_Launchers::clear();
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(after));
    QFile a(before), b(after);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST_F(ChannelDialogTest, EditedChannelShowsInItsGridRowAndSurvivesSaveAndOpen)
{
    // Radio ID slot 3 is named "Radio A"; after the edit, Own_ID holds that slot number, 3.
    gRadioIdList[0].Valid = 1;
    gRadioIdList[0].Name = QStringLiteral("Main");
    gRadioIdList[3].Valid = 1;
    gRadioIdList[3].Name = QStringLiteral("Radio A");
    gRadioIdList[3].Code = 1234;
    // Every contact is cleared first so the picker lists only Base (slot 4) and Car (slot 8).
    for (ContactRec& c : gContactList)
        c.Valid = 0;
    addContact(4, QStringLiteral("Base"), 1001);
    addContact(8, QStringLiteral("Car"), 2002);
    // The channel starts analog, calling contact 4, so the edit has to switch the type and the
    // contact.
    channel(1).Type = 0;
    channel(1).Call_ID = 4;
    frmMain_Launchers::clear();
    Frm_X_CH::Install();
    Frm_Contact_Sel::Install();
    {
        frmMain w;
        w.show();
        w.grid(ListKind::Channel)->setRow(1);
        onModal([&](QWidget* m) {
            auto* dlg = qobject_cast<Frm_X_CH*>(m);
            ASSERT_NE(dlg, nullptr);
            QApplication::setActiveWindow(dlg);
            ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
            dlg->Text1[0]->setFocus(Qt::TabFocusReason);
            dlg->Text1[0]->selectAll();
            QTest::keyClicks(dlg->Text1[0], QStringLiteral("438.5"));
            // Tab moves focus out of each frequency box after typing, so the typed value is taken
            // before the next step.
            QTest::keyClick(dlg->Text1[0], Qt::Key_Tab);
            dlg->Text1[1]->setFocus(Qt::TabFocusReason);
            dlg->Text1[1]->selectAll();
            QTest::keyClicks(dlg->Text1[1], QStringLiteral("431.5"));
            QTest::keyClick(dlg->Text1[1], Qt::Key_Tab);
            dlg->Combo1[0]->setCurrentIndex(1);  // digital
            dlg->Combo1[6]->setCurrentIndex(dlg->Combo1[6]->findText(QStringLiteral("Radio A")));
            // Queued before the click because clicking Command_Contact opens the picker modally
            // and blocks. The zero timer then runs inside the picker's event loop, chooses the
            // cell and presses Return to close it.
            QTimer::singleShot(0, [] {
                QWidget* picker = QApplication::activeModalWidget();
                auto* grid = picker ? picker->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1")) : nullptr;
                ASSERT_NE(grid, nullptr);
                grid->setCurrentCell(0, 1);  // Base, Car
                QTest::keyClick(grid, Qt::Key_Return);
            });
            QTest::mouseClick(dlg->Command_Contact, Qt::LeftButton);
            // The chosen contact shows as the button's text, "Car".
            EXPECT_EQ(dlg->Command_Contact->text(), "Car");
            QTest::mouseClick(dlg->CommandOK, Qt::LeftButton);
        });
        w.MSFlexGrid1_DblClick(ListKind::Channel);
        const ListGridModel* g = w.gridModel(ListKind::Channel);
        // Frequencies show with five decimals, so "438.5" appears as "438.50000".
        EXPECT_EQ(g->text(1, 1), "438.50000");
        EXPECT_EQ(g->text(1, 2), "431.50000");
        EXPECT_EQ(g->text(1, 3), text(10054));
        EXPECT_EQ(g->text(1, 9), "Car");
        EXPECT_EQ(g->text(1, 10), "Radio A");
    }
    // The picker hook that Frm_Contact_Sel::Install set is cleared so no later test reaches it.
    ContactPicker::function() = nullptr;
    frmMain_Launchers::clear();
    const ChannelRec edited = channel(1);
    EXPECT_EQ(edited.Dup, 2);
    // Call_ID 8 and Own_ID 3 are the slots of Car and Radio A, so the record stores slots, not
    // names or codes.
    EXPECT_EQ(edited.Call_ID, 8);
    EXPECT_EQ(edited.Own_ID, 3);
    const QString path = user.filePath("edited.rdt");
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path));
    // The row is emptied before reopening the file, so the final equality can come only from the
    // file.
    channel(1) = ChannelRec{};
    ASSERT_TRUE(ModPreFile::OpenCodeplugFile(path));
    EXPECT_EQ(channel(1), edited);
}

// A check box over a value neither tick stands for shows partly ticked with the value as stored;
// the working copy keeps it until the user clicks the box, which then stores a tick.
TEST_F(ChannelDialogTest, ACheckBoxOverAnotherValueShowsItAndKeepsIt)
{
    ChannelRec& c = useChannel(3, QStringLiteral("Probe"));
    c.Type = 0;
    // OVIE 5 is neither 0 nor 1, while auto_scan 1 is a plain tick, so the two boxes can be
    // compared.
    c.OVIE = 5;
    c.auto_scan = 1;
    Frm_X_CH dlg;
    load(dlg, 3);
    EXPECT_EQ(dlg.Check1[0]->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(dlg.Check1[0]->toolTip(), ModPubFun::KeptEntryText(5));
    EXPECT_EQ(dlg.Check1[11]->checkState(), Qt::Checked);
    EXPECT_EQ(gChannelEdit.OVIE, 5);
    // The first click goes from partly ticked to ticked and stores 1. The second click clears the
    // box and stores 0, and the kept 5 is gone.
    dlg.Check1[0]->click();
    EXPECT_EQ(dlg.Check1[0]->checkState(), Qt::Checked);
    EXPECT_EQ(gChannelEdit.OVIE, 1);
    dlg.Check1[0]->click();
    EXPECT_EQ(gChannelEdit.OVIE, 0);
}
