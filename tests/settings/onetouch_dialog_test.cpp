// The real one-touch dialog, offscreen: which double-clicks open an editor, when a pending edit is
// stored (another cell, another tab, OK by mouse or by its key), Cancel, the contact button, the
// launcher, the keyboard alone (cells opened by Enter, F2 or Space; Esc in an editor; Tab out of
// the grids and Ctrl+Tab between the pages, also through an accessibility bridge; picks that give
// the focus back to their cell), and PNG grabs of the three tabs.
#include "FixtureLanguage.h"
#include "KeyboardWalk.h"
#include "support/OneTouchFixture.h"

#include "core/ModMain.h"
#include "editors/channel/ui/Frm_Contact_Sel.h"
#include "mainwin/frmMain_Launchers.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/QtPrompter.h"
#include "settings/ui/Frm_OneKey.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <functional>
#include <memory>

namespace {

using Logic = Frm_OneKey_Logic;

class OneTouchDialog : public OneTouchTest
{
protected:
    void SetUp() override
    {
        OneTouchTest::SetUp();
        defineDtmf(1);
        defineDtmf(4);
        gOneTouch.QuickCalls[0] = {1, 4};
        gOneTouch.QuickCalls[1] = {0, 0};
        setStatus(0, "Ready");
        addContact(0, 1, 100, "Base");
        addContact(4, 0, 500, "Twin A");
        addContact(5, 0, 500, "Twin B");
        gOneTouch.OneKeys[0].CallAttr = 0;  // key 1: nothing to edit but the attribute
        gOneTouch.OneKeys[1].CallAttr = 1;
        gOneTouch.OneKeys[1].CallList = 1;
        setContactKey(2, 1, 1);
        dlg = std::make_unique<Frm_OneKey>();
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    }
    void TearDown() override
    {
        dlg.reset();
        OneTouchTest::TearDown();
    }

    QTableWidget* grid(int g) const { return dlg->MSFlexGrid1[static_cast<std::size_t>(g)]; }
    QPoint cellCentre(int g, int row, int col) const
    {
        return grid(g)->visualRect(grid(g)->model()->index(row - 1, col - 1)).center();
    }
    // A user's double-click on a data cell (the grid takes the focus with the first click).
    void dblClick(int g, int row, int col)
    {
        dlg->SSTab1->setCurrentIndex(g);
        QTest::mouseClick(grid(g)->viewport(), Qt::LeftButton, {}, cellCentre(g, row, col));
        QTest::mouseDClick(grid(g)->viewport(), Qt::LeftButton, {}, cellCentre(g, row, col));
    }
    void click(int g, int row, int col)
    {
        QTest::mouseClick(grid(g)->viewport(), Qt::LeftButton, {}, cellCentre(g, row, col));
    }
    QString shown(int g, int row, int col) const { return grid(g)->item(row - 1, col - 1)->text(); }
    // The keyboard on a cell: grid g's tab shown, the grid with the focus, (row, col) its current
    // cell, reached by the arrow keys.
    bool keysAt(int g, int row, int col)
    {
        dlg->SSTab1->setCurrentIndex(g);
        grid(g)->setFocus(Qt::TabFocusReason);
        return KeyboardWalk::ArrowTo(grid(g), row - 1, col - 1);
    }
    // Opens the kind editor of quick call 1 and chooses two-tone there.
    void chooseTwoTone()
    {
        dblClick(0, 1, 1);
        ASSERT_EQ(dlg->editorWidget(), dlg->ComboKind);
        ASSERT_TRUE(dlg->ComboKind->hasFocus());
        dlg->ComboKind->setCurrentIndex(2);
    }

    std::unique_ptr<Frm_OneKey> dlg;
};

TEST_F(OneTouchDialog, HeadersLabelsDisabledCellsAndOffTargetsOpenNothing)
{
    EXPECT_EQ(dlg->windowTitle(), text(30300));
    EXPECT_EQ(dlg->SSTab1->tabText(2), text(30303));
    EXPECT_EQ(dlg->CommandOK->text(), text(90000));
    EXPECT_EQ(grid(2)->verticalHeaderItem(0)->text(), text(30064));
    EXPECT_TRUE(grid(2)->isColumnHidden(0));
    EXPECT_TRUE(grid(2)->isColumnHidden(1));
    EXPECT_EQ(grid(2)->horizontalHeaderItem(2)->text(), text(30333));

    QHeaderView* top = grid(0)->horizontalHeader();
    QTest::mouseDClick(top->viewport(), Qt::LeftButton, {}, QPoint(top->sectionPosition(0) + 5, 5));
    QHeaderView* left = grid(0)->verticalHeader();
    QTest::mouseDClick(left->viewport(), Qt::LeftButton, {}, QPoint(5, left->sectionPosition(0) + 5));
    EXPECT_EQ(dlg->editorWidget(), nullptr) << "header row and label column";
    dblClick(0, 2, 2);
    EXPECT_EQ(dlg->editorWidget(), nullptr) << "the target of a quick call that is off";
    for (int c = 4; c <= 6; ++c) {
        dblClick(2, 1, c);
        EXPECT_EQ(dlg->editorWidget(), nullptr) << "disabled column " << c;
        EXPECT_EQ(grid(2)->item(0, c - 1)->background().color(), dlg->palette().color(QPalette::Button));
    }
    EXPECT_EQ(grid(2)->item(0, 2)->background().style(), Qt::NoBrush) << "the attribute stays editable";
    dblClick(2, 1, 3);
    EXPECT_EQ(dlg->editorWidget(), dlg->ComboAttr);
    EXPECT_TRUE(dlg->ComboAttr->isVisible());
}

// Every kind of editor covers its cell exactly: no strip of the cell shows around it.
TEST_F(OneTouchDialog, EditorsCoverTheirCell)
{
    struct Case
    {
        int g, row, col;
        QWidget* editor;
    };
    const Case cases[] = {{0, 1, 1, dlg->ComboKind},
                          {1, 2, 1, dlg->Text1},
                          {2, 1, 3, dlg->ComboAttr},
                          {2, 3, 5, dlg->Combo2},
                          {2, 3, 4, dlg->Command_Contact}};
    for (const Case& c : cases) {
        dblClick(c.g, c.row, c.col);
        QWidget* w = dlg->editorWidget();
        ASSERT_EQ(w, c.editor) << c.g << "," << c.row << "," << c.col;
        EXPECT_EQ(w->geometry(), grid(c.g)->visualRect(grid(c.g)->model()->index(c.row - 1, c.col - 1)))
            << c.g << "," << c.row << "," << c.col;
        EXPECT_GE(grid(c.g)->rowHeight(c.row - 1), w->sizeHint().height()) << "the editor is not squeezed";
    }
}

TEST_F(OneTouchDialog, PendingEditIsStoredByAnotherCellAnotherTabAndOk)
{
    // Another cell of the grid.
    chooseTwoTone();
    click(0, 2, 1);
    EXPECT_FALSE(dlg->ComboKind->isVisible());
    EXPECT_EQ(dlg->logic().edit().QuickCalls[0].Kind, 2);
    EXPECT_EQ(dlg->logic().edit().QuickCalls[0].Call_ID, 0) << "two-tone entry 4 is not defined";
    EXPECT_EQ(shown(0, 1, 1), text(30352));

    // Another tab.
    dblClick(1, 2, 1);
    ASSERT_EQ(dlg->editorWidget(), dlg->Text1);
    dlg->Text1->setText(QStringLiteral("Busy"));
    dlg->SSTab1->setCurrentIndex(2);
    EXPECT_EQ(dlg->logic().edit().StatusMsgs[1].Valid, 1);
    EXPECT_EQ(shown(1, 2, 1), QStringLiteral("Busy"));

    // OK by the mouse.
    const OneTouchRec before = gOneTouch;
    dblClick(2, 3, 5);
    ASSERT_EQ(dlg->editorWidget(), dlg->Combo2);
    dlg->Combo2->setCurrentIndex(dlg->Combo2->findData(6));
    QTest::mouseClick(dlg->CommandOK, Qt::LeftButton);
    EXPECT_EQ(gOneTouch.OneKeys[2].CallKind, 6);
    EXPECT_EQ(gOneTouch.QuickCalls[0].Kind, 2);
    EXPECT_EQ(gOneTouch.StatusMsgs[1].Valid, 1);
    EXPECT_NE(gOneTouch, before);
}

TEST_F(OneTouchDialog, TheStatusBoxStopsWhereTheRadioDoes)
{
    // An English codeplug on a US system: an accented letter takes a byte in the codeplug's code
    // page (1252) and two in the radio's (GBK), which keeps 31 bytes of a message.
    const QByteArray oldCp = qgetenv("T410_ANSI_CP");
    const QString oldTag = ModShowFreFun::CodeplugLanguageTag();
    const QString oldLcid = gSysLcidHex;
    const int16_t oldOs = gOsMajor;
    qputenv("T410_ANSI_CP", "1252");
    ModShowFreFun::SetCodeplugLanguageTag(QStringLiteral("English"));
    gSysLcidHex = QStringLiteral("409");
    gOsMajor = 10;
    dblClick(1, 2, 1);
    ASSERT_EQ(dlg->editorWidget(), dlg->Text1);
    const QString e(QChar(0x00E9));
    dlg->Text1->setText(e.repeated(20));
    EXPECT_EQ(dlg->Text1->text(), e.repeated(15)) << "30 bytes: a sixteenth letter would make 32";
    dlg->Text1->setText(QString(40, u'x'));
    EXPECT_EQ(dlg->Text1->text(), QString(31, u'x'));
    dlg->CommandOK->click();
    EXPECT_EQ(ModShowFreFun::RTrimNul(gOneTouch.StatusMsgs[1].Content), QString(31, u'x'));
    gSysLcidHex = oldLcid;
    gOsMajor = oldOs;
    ModShowFreFun::SetCodeplugLanguageTag(oldTag);
    if (oldCp.isNull())
        qunsetenv("T410_ANSI_CP");
    else
        qputenv("T410_ANSI_CP", oldCp);
}

TEST_F(OneTouchDialog, OkByItsKeyStoresTheOpenEditor)
{
    chooseTwoTone();
    dlg->CommandOK->click();  // what the button's key does: no focus change
    EXPECT_EQ(gOneTouch.QuickCalls[0].Kind, 2);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
}

TEST_F(OneTouchDialog, CancelAndEscapeLeaveTheRecordByteIdentical)
{
    OneTouchRec before;
    std::memcpy(&before, &gOneTouch, sizeof before);
    chooseTwoTone();
    QTest::mouseClick(dlg->CommandCANCEL, Qt::LeftButton);
    EXPECT_EQ(std::memcmp(&before, &gOneTouch, sizeof before), 0);
    EXPECT_EQ(dlg->result(), QDialog::Rejected);

    Frm_OneKey again;
    again.show();
    QApplication::setActiveWindow(&again);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_EQ(std::memcmp(&before, &gOneTouch, sizeof before), 0);
}

// Tab and Shift+Tab leave every grid, also while a screen reader listens and an accessibility
// bridge sends the keys on; Ctrl+Tab in a grid or its editor turns the page.
TEST_F(OneTouchDialog, KeysAloneLeaveEveryGridAndTheWindow)
{
    using namespace KeyboardWalk;
    WindowRules::Install();
    const OneTouchRec before = gOneTouch;
    for (const Delivery delivery : kDeliveries) {
        SCOPED_TRACE(DeliveryName(delivery));
        ScopedDelivery keys(delivery);
        dlg->SSTab1->setCurrentIndex(0);
        dlg->SSTab1->tabBar()->setFocus(Qt::TabFocusReason);
        QStringList path;
        ASSERT_TRUE(TabTo(dlg->CommandCANCEL, 8, &path)) << path.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(path.contains(QStringLiteral("MSFlexGrid1_0")))
            << path.join(QStringLiteral(", ")).toStdString();
        for (int g = 0; g < Logic::GridCount; ++g) {
            dlg->SSTab1->setCurrentIndex(g);
            grid(g)->setFocus(Qt::TabFocusReason);
            Press(Qt::Key_Tab);
            EXPECT_EQ(Focus(), dlg->CommandOK) << g;
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(Focus(), grid(g)) << g;
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(Focus(), dlg->SSTab1->tabBar()) << g;
            // Ctrl+Tab in the grid turns the page and leaves the current cell where it was.
            grid(g)->setFocus(Qt::TabFocusReason);
            const QModelIndex cell = grid(g)->currentIndex();
            Press(Qt::Key_Tab, Qt::ControlModifier);
            EXPECT_EQ(dlg->SSTab1->currentIndex(), (g + 1) % Logic::GridCount) << g;
            EXPECT_EQ(Focus(), grid((g + 1) % Logic::GridCount)) << g;
            EXPECT_EQ(grid(g)->currentIndex(), cell) << g;
        }
        // Tab from an open editor leaves its grid for OK, which stores the pending edit.
        chooseTwoTone();
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focus(), dlg->CommandOK);
        EXPECT_FALSE(dlg->ComboKind->isVisible());
        EXPECT_EQ(dlg->logic().edit().QuickCalls[0].Kind, 2);
        // Ctrl+PgDn in an open editor turns the page and stores the edit, the value as chosen.
        dblClick(1, 2, 1);
        ASSERT_EQ(Focus(), dlg->Text1);
        dlg->Text1->setText(QStringLiteral("Moved"));
        Press(Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(dlg->SSTab1->currentIndex(), 2);
        EXPECT_FALSE(dlg->Text1->isVisible());
        EXPECT_EQ(shown(1, 2, 1), QStringLiteral("Moved"));
        EXPECT_EQ(Focus(), grid(2));
        // Back on that page the focus goes to its grid, not to the editor hidden since.
        Press(Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(dlg->SSTab1->currentIndex(), 1);
        EXPECT_EQ(Focus(), grid(1));
    }
    dlg->CommandCANCEL->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);  // Cancel
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(gOneTouch, before);
}

// Enter, the keypad's Enter, F2 and Space on a cell open the editor a double click opens, over the
// cell and with the focus; on a cell a double click leaves shut they open nothing either.
TEST_F(OneTouchDialog, EnterF2AndSpaceOpenWhatADoubleClickOpens)
{
    using namespace KeyboardWalk;
    WindowRules::Install();
    struct Case
    {
        int g, row, col;
        QWidget* editor;  // nullptr: the cell opens nothing
    };
    const Case cases[] = {{0, 1, 1, dlg->ComboKind},    {0, 1, 2, dlg->ComboTarget},    {0, 2, 2, nullptr},
                          {1, 2, 1, dlg->Text1},        {2, 1, 3, dlg->ComboAttr},      {2, 1, 4, nullptr},
                          {2, 2, 4, dlg->ComboQuickCall}, {2, 3, 4, dlg->Command_Contact}, {2, 3, 5, dlg->Combo2}};
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_F2, Qt::NoModifier},     {Qt::Key_Space, Qt::NoModifier}};
    const OneTouchRec before = dlg->logic().edit();
    for (const Case& c : cases)
        for (const auto& [key, modifiers] : keys) {
            SCOPED_TRACE(testing::Message() << c.g << "," << c.row << "," << c.col << " key " << key);
            ASSERT_TRUE(keysAt(c.g, c.row, c.col));
            Press(key, modifiers);
            EXPECT_EQ(dlg->editorWidget(), c.editor);
            EXPECT_TRUE(dlg->isVisible());
            if (!c.editor) {
                EXPECT_EQ(Focus(), grid(c.g));
                continue;
            }
            EXPECT_EQ(Focus(), c.editor);
            EXPECT_EQ(c.editor->geometry(), grid(c.g)->visualRect(grid(c.g)->model()->index(c.row - 1, c.col - 1)));
            Press(Qt::Key_Escape);
            EXPECT_FALSE(c.editor->isVisible());
            EXPECT_EQ(Focus(), grid(c.g));
        }
    EXPECT_EQ(dlg->logic().edit(), before);
    EXPECT_TRUE(dlg->isVisible());
}

// Esc in an editor closes it and stores nothing, also when the focus later leaves the grid; a
// second Esc closes the window as Cancel.
TEST_F(OneTouchDialog, EscInAnEditorStoresNothing)
{
    using namespace KeyboardWalk;
    WindowRules::Install();
    int picks = 0;
    ContactPicker::function() = [&](bool, const QString&, int32_t) {
        ++picks;
        return ContactPicker::Result{true, QStringLiteral("Twin A"), 500};
    };
    struct Case
    {
        int g, row, col;
        QWidget* editor;
        std::function<void()> change;  // what the user changes before Esc
    };
    const auto down = [] { Press(Qt::Key_Down); };
    const Case cases[] = {
        {0, 1, 1, dlg->ComboKind, down},
        {0, 1, 2, dlg->ComboTarget, [] { Press(Qt::Key_Up); }},  // from DTMF 4 to DTMF 1
        {1, 1, 1, dlg->Text1, [] { QTest::keyClicks(Focus(), QStringLiteral("Gone")); }},
        {1, 2, 1, dlg->Text1, [] { QTest::keyClicks(Focus(), QStringLiteral("Typed")); }},
        {2, 1, 3, dlg->ComboAttr, down},
        {2, 2, 4, dlg->ComboQuickCall, [] { Press(Qt::Key_Up); }},
        {2, 3, 4, dlg->Command_Contact, [] {}},
        {2, 3, 5, dlg->Combo2, down},
    };
    const OneTouchRec before = dlg->logic().edit();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.g << "," << c.row << "," << c.col);
        const QString cell = shown(c.g, c.row, c.col);
        ASSERT_TRUE(keysAt(c.g, c.row, c.col));
        Press(Qt::Key_Return);
        ASSERT_EQ(Focus(), c.editor);
        c.change();
        Press(Qt::Key_Escape);
        EXPECT_EQ(dlg->editorWidget(), nullptr);
        EXPECT_FALSE(c.editor->isVisible());
        EXPECT_EQ(Focus(), grid(c.g));
        EXPECT_EQ(shown(c.g, c.row, c.col), cell);
        Press(Qt::Key_Tab);  // the focus reaching OK stores a pending edit: there is none
        EXPECT_EQ(Focus(), dlg->CommandOK);
        EXPECT_EQ(dlg->logic().edit(), before);
    }
    EXPECT_EQ(picks, 0);
    EXPECT_TRUE(dlg->isVisible());
    grid(2)->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
}

// The contact button over a cell takes Enter as a press; a pick stores the contact and gives the
// focus back to the key's cell.
TEST_F(OneTouchDialog, ContactButtonByEnterPicksAndReturnsToTheCell)
{
    using namespace KeyboardWalk;
    WindowRules::Install();
    int picks = 0;
    ContactPicker::function() = [&](bool, const QString&, int32_t) {
        ++picks;
        return ContactPicker::Result{true, QStringLiteral("Twin B"), 500};
    };
    ASSERT_TRUE(keysAt(2, 3, 4));
    Press(Qt::Key_F2);
    ASSERT_EQ(Focus(), dlg->Command_Contact);
    Press(Qt::Key_Return);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(dlg->logic().edit().OneKeys[2].CallList, 5) << "the first contact with call ID 500";
    EXPECT_EQ(dlg->editorWidget(), nullptr);
    EXPECT_EQ(Focus(), grid(2));
    EXPECT_EQ(grid(2)->currentRow(), 2);
    EXPECT_EQ(grid(2)->currentColumn(), 3);
}

TEST_F(OneTouchDialog, ContactButtonPicksThroughThePicker)
{
    QList<std::tuple<bool, QString, int32_t>> calls;
    ContactPicker::Result answer{true, QStringLiteral("Twin B"), 500};
    ContactPicker::function() = [&](bool allowNone, const QString& name, int32_t callId) {
        calls.append({allowNone, name, callId});
        return answer;
    };
    dblClick(2, 3, 4);
    ASSERT_EQ(dlg->editorWidget(), dlg->Command_Contact);
    EXPECT_EQ(dlg->Command_Contact->text(), QStringLiteral("Base"));
    EXPECT_EQ(dlg->Command_Contact->toolTip(), QStringLiteral("100"));
    QTest::mouseClick(dlg->Command_Contact, Qt::LeftButton);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0], std::make_tuple(true, QStringLiteral("Base"), int32_t(100)));
    EXPECT_EQ(dlg->logic().edit().OneKeys[2].CallList, 5) << "the first contact with call ID 500";
    EXPECT_EQ(shown(2, 3, 4), QStringLiteral("Twin A"));
    EXPECT_FALSE(dlg->Command_Contact->isVisible());

    answer = {true, text(30350), -1};
    dblClick(2, 3, 4);
    QTest::mouseClick(dlg->Command_Contact, Qt::LeftButton);
    EXPECT_EQ(dlg->logic().edit().OneKeys[2].CallList, 0);
    EXPECT_EQ(shown(2, 3, 4), text(30350));

    // Quick call -> contact: the quick-call number is not taken for a contact position.
    dblClick(2, 2, 3);
    dlg->ComboAttr->setCurrentIndex(dlg->ComboAttr->findData(2));
    dlg->CommandOK->click();
    EXPECT_EQ(gOneTouch.OneKeys[1].CallAttr, 2);
    EXPECT_EQ(gOneTouch.OneKeys[1].CallList, 0);
}

// A key's contact picked by the keyboard in the real picker (a modal window that takes the
// activation and gives it back when it closes): the focus is back on the key's cell, so Tab and
// Enter press OK, which stores the pick. Both ways of key delivery.
TEST_F(OneTouchDialog, ContactPickedByKeysThenTabAndEnterPressesOk)
{
    using namespace KeyboardWalk;
    WindowRules::Install();
    Frm_Contact_Sel::Install();
    platform::QtPrompter windows;
    platform::ScopedPrompter scope(windows);
    for (const Delivery delivery : kDeliveries) {
        SCOPED_TRACE(DeliveryName(delivery));
        ScopedDelivery keys(delivery);
        gOneTouch.OneKeys[2].CallList = 1;  // "Base" again
        Frm_OneKey keysDlg;
        ASSERT_TRUE(ShowAndActivate(keysDlg));
        keysDlg.SSTab1->setCurrentIndex(Logic::KeyGrid);
        QTableWidget* keyGrid = keysDlg.MSFlexGrid1[Logic::KeyGrid];
        keyGrid->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(ArrowTo(keyGrid, 2, 3));
        Press(Qt::Key_Return);
        ASSERT_EQ(Focus(), keysDlg.Command_Contact);
        // In the picker, arrows to Twin B and Enter.
        bool picked = false;
        QTimer::singleShot(0, [&] {
            auto* picker = qobject_cast<Frm_Contact_Sel*>(QApplication::activeModalWidget());
            if (!picker) {
                ADD_FAILURE() << "no picker";
                return;
            }
            if (!QTest::qWaitFor([&] { return picker->MSFlexGrid1->hasFocus(); })) {
                ADD_FAILURE() << "the picker never took the focus";
                picker->reject();
                return;
            }
            const QList<QTableWidgetItem*> twinB =
                picker->MSFlexGrid1->findItems(QStringLiteral("Twin B"), Qt::MatchExactly);
            if (twinB.size() != 1 || !ArrowTo(picker->MSFlexGrid1, twinB[0]->row(), twinB[0]->column())) {
                ADD_FAILURE() << "Twin B is not in the picker";
                picker->reject();
                return;
            }
            Press(Qt::Key_Return);
            picked = !picker->isVisible();
        });
        Press(Qt::Key_Return);
        ASSERT_TRUE(picked);
        // The window manager gives the activation back (later, or never here offscreen).
        ASSERT_TRUE(ShowAndActivate(keysDlg));
        EXPECT_EQ(Focus(), keyGrid);
        EXPECT_EQ(keyGrid->currentRow(), 2);
        EXPECT_EQ(keyGrid->currentColumn(), 3);
        EXPECT_EQ(keysDlg.editorWidget(), nullptr);
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focus(), keysDlg.CommandOK);
        Press(Qt::Key_Return);
        EXPECT_EQ(keysDlg.result(), QDialog::Accepted);
        EXPECT_EQ(gOneTouch.OneKeys[2].CallList, 5) << "the first contact with call ID 500";
    }
}

// A quick call or a status message picked from its cell's open list by the keyboard: Enter stores
// it and the focus is back on the cell, so Tab and Enter press OK.
TEST_F(OneTouchDialog, ListPicksByKeysReturnToTheCell)
{
    using namespace KeyboardWalk;
    WindowRules::Install();
    gOneTouch.OneKeys[3] = gOneTouch.OneKeys[2];
    gOneTouch.OneKeys[3].CallKind = 6;  // a status message: "Ready" is message 1
    gOneTouch.OneKeys[3].Content_ID = 0;
    struct Case
    {
        int row, col;
        QComboBox* Frm_OneKey::*editor;
        Qt::Key step;  // the move in the open list
        std::function<int(const OneTouchRec&)> stored;
        int expected;
    };
    const Case cases[] = {
        {2, 4, &Frm_OneKey::ComboQuickCall, Qt::Key_Up,
         [](const OneTouchRec& r) { return int(r.OneKeys[1].CallList); }, 0},
        {4, 6, &Frm_OneKey::ComboContent, Qt::Key_Down,
         [](const OneTouchRec& r) { return int(r.OneKeys[3].Content_ID); }, 1},
    };
    const OneTouchRec start = gOneTouch;
    for (const Delivery delivery : kDeliveries)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << DeliveryName(delivery) << ", cell " << c.row << "," << c.col);
            ScopedDelivery keys(delivery);
            gOneTouch = start;
            Frm_OneKey keysDlg;
            ASSERT_TRUE(ShowAndActivate(keysDlg));
            keysDlg.SSTab1->setCurrentIndex(Logic::KeyGrid);
            QTableWidget* keyGrid = keysDlg.MSFlexGrid1[Logic::KeyGrid];
            keyGrid->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(ArrowTo(keyGrid, c.row - 1, c.col - 1));
            Press(Qt::Key_Return);
            QComboBox* list = keysDlg.*c.editor;
            ASSERT_EQ(Focus(), list);
            Press(Qt::Key_Down, Qt::AltModifier);
            ASSERT_TRUE(list->view()->isVisible()) << "the list opens";
            Press(c.step);
            Press(Qt::Key_Return);
            EXPECT_FALSE(list->view()->isVisible());
            EXPECT_EQ(Focus(), list);
            Press(Qt::Key_Return);
            EXPECT_EQ(Focus(), keyGrid);
            EXPECT_EQ(keyGrid->currentRow(), c.row - 1);
            EXPECT_EQ(keyGrid->currentColumn(), c.col - 1);
            EXPECT_EQ(c.stored(keysDlg.logic().edit()), c.expected);
            Press(Qt::Key_Tab);
            EXPECT_EQ(Focus(), keysDlg.CommandOK);
            Press(Qt::Key_Return);
            EXPECT_EQ(keysDlg.result(), QDialog::Accepted);
            EXPECT_EQ(c.stored(gOneTouch), c.expected);
        }
}

TEST_F(OneTouchDialog, LauncherOpensTheDialogModally)
{
    frmMain_Launchers::clear();
    Frm_OneKey::Install();
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scope(prompter);
    prompter.dialogResults = {QDialog::Rejected};
    EXPECT_TRUE(frmMain_Launchers::run(QStringLiteral("Frm_OneKey")));
    EXPECT_EQ(prompter.dialogsRun, QStringList{QStringLiteral("Frm_OneKey")});
    frmMain_Launchers::clear();
}

// PNGs of the three tabs with every text shown as its ID ("T30064"...), written when
// T410_ONETOUCH_PNG_DIR names a folder.
TEST_F(OneTouchDialog, GrabsOfTheThreeTabs)
{
    const QByteArray out = qgetenv("T410_ONETOUCH_PNG_DIR");
    if (out.isEmpty())
        GTEST_SKIP() << "set T410_ONETOUCH_PNG_DIR to write the PNGs";
    const QString saved = gLangFilePath;
    const QString tn = QStringLiteral("language/onetouch_tn.ini");
    {
        QFile f(QDir(platform::paths::programDir()).filePath(tn));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray ini = "[OTHER]\n";
        for (int id : {30064, 30065, 30066, 30067, 30068, 30069, 30300, 30301, 30302, 30303, 30304, 30310, 30311,
                       30312, 30320, 30321, 30330, 30333, 30334, 30335, 30336, 30350, 30351, 30352, 30353, 30356,
                       30357, 30358, 30359, 30360, 30361, 30362, 30383, 30384, 30385, 30386, 90000, 90001})
            ini += QByteArray::number(id) + "=T" + QByteArray::number(id) + "\n";
        f.write(ini);
    }
    gLangFilePath = tn;
    Frm_OneKey tnDlg;
    tnDlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tnDlg));
    for (int t = 0; t < 3; ++t) {
        tnDlg.SSTab1->setCurrentIndex(t);
        QApplication::processEvents();
        EXPECT_TRUE(tnDlg.grab().save(QString::fromLocal8Bit(out) + QStringLiteral("/onetouch-tab%1.png").arg(t)));
    }
    EXPECT_EQ(tnDlg.MSFlexGrid1[2]->verticalHeaderItem(0)->text(), QStringLiteral("T30064"));
    gLangFilePath = saved;
    QFile::remove(QDir(platform::paths::programDir()).filePath(tn));
}

} // namespace
