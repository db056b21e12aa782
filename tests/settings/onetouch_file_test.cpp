// The one-touch dialog against the codeplug file: Cancel, and OK without edits, save the same
// bytes, also after every cell was opened and closed by Enter; a key switched from a quick call to
// a contact is saved without a target, and edits made with keys alone are saved.
#include "../codeplug/CodeplugFileFixture.h"
#include "KeyboardWalk.h"
#include "support/OneTouchFixture.h"

#include "codeplug/ModInitData.h"
#include "codeplug/ModPreFile.h"
#include "core/ModMain.h"
#include "core/ModPubFun.h"
#include "platform/Prompt.h"
#include "settings/ui/Frm_OneKey.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using ModPreFile::OpenCodeplugFile;
using ModPreFile::SaveCodeplugFile;

class OneTouchFile : public CodeplugFileFixture, public OneTouchData
{
protected:
    void SetUp() override
    {
        CodeplugFileFixture::SetUp();
        numberStatusMessages();
        // A fixture with values the editors' lists lack: Kind 1 everywhere, stale call kinds on
        // contacts, a quick call to a DTMF code that is not defined, key 5 sending a preset
        // message (a call kind never offered) that is not defined.
        defineDtmf(2);
        gOneTouch.QuickCalls[1] = {1, 2};
        gOneTouch.QuickCalls[2] = {1, 13};
        setStatus(3, "On my way");
        addContact(0, 1, 100, "Base");  // call type 1: call kind 1
        addContact(1, 2, 101, "All");   // call type 2: call kind 3
        for (OneKeyRec& k : gOneTouch.OneKeys)
            k.Kind = 1;
        setContactKey(0, 1, 2);
        setContactKey(1, 2, 1);
        setContactKey(2, 9, 3);  // no valid contact there: call kind 0
        gOneTouch.OneKeys[3].CallAttr = 1;
        gOneTouch.OneKeys[3].CallList = 2;
        setContactKey(4, 1, 4);
        gOneTouch.OneKeys[4].Content_ID = 7;
        setContactKey(10, 1, 2);  // key 11: never shown
        ASSERT_TRUE(SaveCodeplugFile(path("fixture.rdt")));
    }

    QString path(const char* name) const { return CodeplugFileFixture::path(QString::fromLatin1(name)); }
    static QByteArray bytes(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Opens the fixture, runs the dialog through act, saves to name and reads that file back.
    void roundTrip(const char* name, const std::function<void(Frm_OneKey&)>& act)
    {
        ModInitData::InitAllTables();
        ASSERT_TRUE(OpenCodeplugFile(path("fixture.rdt")));
        {
            Frm_OneKey dlg;
            dlg.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
            act(dlg);
        }
        ASSERT_TRUE(SaveCodeplugFile(path(name)));
        ModInitData::InitAllTables();
        ASSERT_TRUE(OpenCodeplugFile(path(name)));
    }

};

TEST_F(OneTouchFile, CancelSavesTheSameBytes)
{
    roundTrip("cancel.rdt", [](Frm_OneKey& dlg) { QTest::mouseClick(dlg.CommandCANCEL, Qt::LeftButton); });
    EXPECT_EQ(bytes(path("cancel.rdt")), bytes(path("fixture.rdt")));
}

TEST_F(OneTouchFile, OkWithoutEditsSavesTheSameBytes)
{
    roundTrip("ok.rdt", [](Frm_OneKey& dlg) { QTest::mouseClick(dlg.CommandOK, Qt::LeftButton); });
    EXPECT_EQ(bytes(path("ok.rdt")), bytes(path("fixture.rdt")));
}

// Every cell of the three grids opened by Enter and closed by Enter without a choice (the contact
// button's Enter picks the contact it shows), then OK: the file is saved as it was.
TEST_F(OneTouchFile, CellsOpenedAndClosedByEnterStoreNothing)
{
    using namespace KeyboardWalk;
    WindowRules::Install();
    ContactPicker::function() = [](bool, const QString& name, int32_t callId) {
        return ContactPicker::Result{true, name, callId};
    };
    int opened = 0;
    roundTrip("enter.rdt", [&opened](Frm_OneKey& dlg) {
        QApplication::setActiveWindow(&dlg);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        for (int g = 0; g < Frm_OneKey_Logic::GridCount; ++g) {
            QTableWidget* grid = dlg.MSFlexGrid1[static_cast<std::size_t>(g)];
            dlg.SSTab1->setCurrentIndex(g);
            grid->setFocus();
            for (int r = 1; r < Frm_OneKey_Logic::RowCount(g); ++r)
                for (int c = 1; c < Frm_OneKey_Logic::ColumnCount(g); ++c) {
                    if (Frm_OneKey_Logic::ColumnTwips(g, c) == 0)
                        continue;
                    ASSERT_TRUE(ArrowTo(grid, r - 1, c - 1)) << g << "/" << r << "/" << c;
                    Press(Qt::Key_Return);
                    if (Focus() == grid)
                        continue;  // a cell that opens nothing
                    ++opened;
                    Press(Qt::Key_Return);
                    ASSERT_EQ(Focus(), grid) << g << "/" << r << "/" << c;
                }
        }
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
    });
    EXPECT_GE(opened, 4 * 2 + 32 + 6);
    EXPECT_EQ(bytes(path("enter.rdt")), bytes(path("fixture.rdt")));
}

// Key 5 sends a preset message, a call kind its list never offers: Enter on its call-kind cell,
// Enter, OK, and the key is saved unchanged, its message too.
TEST_F(OneTouchFile, ShortMessageKeyKeepsItsCallKindThroughEnter)
{
    using namespace KeyboardWalk;
    WindowRules::Install();
    ModInitData::InitAllTables();
    ASSERT_TRUE(OpenCodeplugFile(path("fixture.rdt")));
    const OneKeyRec before = gOneTouch.OneKeys[4];
    ASSERT_EQ(before.CallKind, 4);
    roundTrip("key5.rdt", [](Frm_OneKey& dlg) {
        QApplication::setActiveWindow(&dlg);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        dlg.SSTab1->setCurrentIndex(2);
        dlg.MSFlexGrid1[2]->setFocus();
        ASSERT_TRUE(ArrowTo(dlg.MSFlexGrid1[2], 4, 4));
        Press(Qt::Key_Return);
        ASSERT_EQ(Focus(), dlg.Combo2);
        EXPECT_EQ(dlg.Combo2->currentText(), ModPubFun::KeptEntryText(ModFunLang::GetLangText(30360)));
        Press(Qt::Key_Return);
        EXPECT_TRUE(dlg.logic().cellEnabled(2, 5, 6)) << "its message stays reachable";
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
    });
    EXPECT_EQ(gOneTouch.OneKeys[4], before);
}

TEST_F(OneTouchFile, KeySwitchedFromQuickCallToContactIsSavedWithoutATarget)
{
    roundTrip("switched.rdt", [](Frm_OneKey& dlg) {
        dlg.SSTab1->setCurrentIndex(2);
        QTableWidget* grid = dlg.MSFlexGrid1[2];
        const QPoint at = grid->visualRect(grid->model()->index(3, 2)).center();  // key 4, attribute
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        ASSERT_EQ(dlg.editorWidget(), dlg.ComboAttr);
        dlg.ComboAttr->setCurrentIndex(dlg.ComboAttr->findData(2));
        dlg.CommandOK->click();
    });
    EXPECT_EQ(gOneTouch.OneKeys[3].CallAttr, 2);
    EXPECT_EQ(gOneTouch.OneKeys[3].CallList, 0) << "quick call 2 is not contact 2";
}

// From the keyboard alone: into a grid, arrows to a cell, Enter, choose or type, Enter; another tab
// by Shift+Tab to the tabs and the arrow keys; OK by Tab and Enter. The saved file holds a quick
// call, a status message and a key's target changed that way, and an edit left by Esc is not in it.
TEST_F(OneTouchFile, KeysAloneChangeACallAMessageAndAKeyAndTheFileHoldsThem)
{
    using namespace KeyboardWalk;
    WindowRules::Install();
    roundTrip("keys.rdt", [](Frm_OneKey& dlg) {
        QApplication::setActiveWindow(&dlg);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        QTabBar* tabs = dlg.SSTab1->tabBar();
        const auto toTab = [&](int g) {
            ASSERT_TRUE(TabTo(tabs, 8, nullptr, true));
            while (dlg.SSTab1->currentIndex() != g)
                Press(dlg.SSTab1->currentIndex() < g ? Qt::Key_Right : Qt::Key_Left);
            ASSERT_TRUE(TabTo(dlg.MSFlexGrid1[static_cast<std::size_t>(g)], 8));
        };
        const auto enterAt = [&](int g, int row, int col, QWidget* editor) {
            ASSERT_TRUE(ArrowTo(dlg.MSFlexGrid1[static_cast<std::size_t>(g)], row - 1, col - 1));
            Press(Qt::Key_Return);
            ASSERT_EQ(Focus(), editor) << Name(Focus()).toStdString();
        };

        // Quick call 1: off -> DTMF, then its target, DTMF code 2.
        ASSERT_TRUE(TabTo(dlg.MSFlexGrid1[0], 8));
        enterAt(0, 1, 1, dlg.ComboKind);
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);
        EXPECT_EQ(Focus(), dlg.MSFlexGrid1[0]);
        enterAt(0, 1, 2, dlg.ComboTarget);
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);

        // Status message 1 typed; status message 4 retyped, then dropped by Esc.
        toTab(1);
        enterAt(1, 1, 1, dlg.Text1);
        QTest::keyClicks(Focus(), QStringLiteral("Back soon"));
        Press(Qt::Key_Return);
        EXPECT_EQ(Focus(), dlg.MSFlexGrid1[1]);
        enterAt(1, 4, 1, dlg.Text1);
        QTest::keyClicks(Focus(), QStringLiteral(" late"));
        Press(Qt::Key_Escape);
        EXPECT_EQ(Focus(), dlg.MSFlexGrid1[1]);

        // Key 4: its target from quick call 2 to quick call 1 (on now).
        toTab(2);
        enterAt(2, 4, 4, dlg.ComboQuickCall);
        ASSERT_EQ(dlg.ComboQuickCall->currentData().toInt(), 2);
        Press(Qt::Key_Up);
        Press(Qt::Key_Return);
        EXPECT_EQ(Focus(), dlg.MSFlexGrid1[2]);

        Press(Qt::Key_Tab);
        ASSERT_EQ(Focus(), dlg.CommandOK);
        Press(Qt::Key_Return);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    });
    EXPECT_EQ(gOneTouch.QuickCalls[0].Kind, 1);
    EXPECT_EQ(gOneTouch.QuickCalls[0].Call_ID, 2);
    EXPECT_EQ(gOneTouch.StatusMsgs[0].Valid, 1);
    EXPECT_EQ(ModShowFreFun::RTrimNul(gOneTouch.StatusMsgs[0].Content.str()), QStringLiteral("Back soon"));
    EXPECT_EQ(ModShowFreFun::RTrimNul(gOneTouch.StatusMsgs[3].Content.str()), QStringLiteral("On my way"));
    EXPECT_EQ(gOneTouch.OneKeys[3].CallAttr, 1);
    EXPECT_EQ(gOneTouch.OneKeys[3].CallList, 1);
}

} // namespace
