// The one-touch dialog against the codeplug file: Cancel then save gives the same bytes, OK
// without edits changes only the tidied key fields, a key switched from a quick call to a
// contact is saved without a target, and edits made with keys alone are saved.
#include "../codeplug/CodeplugFileFixture.h"
#include "KeyboardWalk.h"
#include "support/OneTouchFixture.h"

#include "codeplug/ModInitData.h"
#include "codeplug/ModPreFile.h"
#include "core/ModMain.h"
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
        // A fixture with keys the dialog tidies: Kind 1 everywhere, stale call kinds on contacts.
        defineDtmf(2);
        gOneTouch.QuickCalls[1] = {1, 2};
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

TEST_F(OneTouchFile, OkWithoutEditsChangesOnlyTheTidiedKeyFields)
{
    ModInitData::InitAllTables();
    ASSERT_TRUE(OpenCodeplugFile(path("fixture.rdt")));
    OneTouchRec expected = gOneTouch;
    for (int k = 0; k < 6; ++k)
        expected.OneKeys[static_cast<std::size_t>(k)].Kind = 0;
    expected.OneKeys[0].CallKind = 1;
    expected.OneKeys[1].CallKind = 3;
    expected.OneKeys[2].CallKind = 0;
    const auto before = std::make_unique<CodeplugData>(gCodeplug.work);  // too large for the stack

    roundTrip("ok.rdt", [](Frm_OneKey& dlg) { QTest::mouseClick(dlg.CommandOK, Qt::LeftButton); });
    EXPECT_EQ(gOneTouch, expected);
    EXPECT_EQ(gOneTouch.OneKeys[10].Kind, 1) << "keys without a row keep everything";
    const auto now = std::make_unique<CodeplugData>(gCodeplug.work);
    now->GeneralSettings.OneTouch = before->GeneralSettings.OneTouch;
    EXPECT_TRUE(*now == *before) << "nothing outside the one-touch record changes";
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
