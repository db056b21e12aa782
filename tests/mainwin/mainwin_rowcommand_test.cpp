// Grid row commands: the pop-up's enabled states, the key mapping, the redraw rules, and on the
// real window the pop-up, Ctrl+C, Enter and the copy/paste of a zone through a saved file.
#include "../codeplug/CodeplugFileFixture.h"
#include "support/MainWinFixture.h"

#include "codeplug/Mod_Batch.h"
#include "codeplug/Tables.h"
#include "mainwin/ListGridModel.h"
#include "mainwin/commands/frmMain_Commands.h"
#include "mainwin/frmMain_Rows.h"
#include "mainwin/ui/frmMain.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>

using frmMain_Rows::ListEditMenuState;
using frmMain_Rows::RowCommand;

namespace {

// Every contact is cleared, so only the tests that set contacts have used ones.
class RowCommandTest : public MainWinFixture
{
protected:
    void SetUp() override
    {
        MainWinFixture::SetUp();
        for (auto& c : gContactList)
            c.Valid = 0;
    }
};

// Joins the text of every column from 1 on; tests compare this text before and after a command to
// tell whether the row was redrawn.
QString rowText(ListGridModel* m, int row)
{
    QStringList cells;
    for (int c = 1; c < m->columnCount(); ++c)
        cells << m->text(row, c);
    return cells.join('|');
}

} // namespace

TEST_F(RowCommandTest, ListEditMenuTable)
{
    gChannelList[0].Valid = 1;
    gChannelList[1].Valid = 0;
    // A nonzero flag counts as a filled clipboard; the used-channel case expects every item
    // enabled.
    gClipboardFlags[ListKind::Channel] = -1;
    gRadioIdList[0].Valid = 1;
    gRadioIdList[1].Valid = 0;
    gContactList[0].Valid = 1;
    gContactList[0].Call_Type = 1;
    gContactList[1].Valid = 1;
    gContactList[1].Call_Type = 0;
    gClipboardFlags[ListKind::EncryptKey] = 0;
    struct Case
    {
        const char* name;
        int grid, row;
        ListEditMenuState expected;
    };
    // Rows are 1-based: row 1 is list entry 0. For example, Channel row 2 reads gChannelList[1],
    // which is unused.
    const Case cases[] = {
        {"used channel, clipboard filled", ListKind::Channel, 1, {true, true, true, true}},
        {"unused channel", ListKind::Channel, 2, {true, false, true, false}},
        {"used radio ID", ListKind::RadioId, 1, {false, false, false, true}},
        {"unused radio ID", ListKind::RadioId, 2, {false, false, false, false}},
        {"only call-type-1 contact", ListKind::Contact, 1, {false, false, false, false}},
        {"other used contact", ListKind::Contact, 2, {false, false, false, true}},
        {"encryption code", ListKind::EncryptCode, 1, {false, false, false, false}},
        {"encryption key", ListKind::EncryptKey, 1, {true, true, false, true}},
        {"roaming channel", ListKind::RoamChannel, 1, {false, false, false, false}},
    };
    // Each case names itself in the failure output.
    for (const Case& c : cases)
        EXPECT_EQ(frmMain_Rows::SetListEditMenu(c.grid, c.row), c.expected) << c.name;
    // The second call-type-1 contact makes the first deletable.
    gContactList[1].Call_Type = 1;
    EXPECT_TRUE(frmMain_Rows::SetListEditMenu(ListKind::Contact, 1).del);
}

TEST(RowKeys, KeyAndModifierMapping)
{
    struct Case
    {
        int key;
        Qt::KeyboardModifiers mods;
        RowCommand cmd;
    };
    // A default-constructed value holds no modifiers.
    const Qt::KeyboardModifiers none;
    // A keypad modifier does not change the mapping, but Shift or Alt together with Ctrl gives no
    // command; Delete maps to Delete with any modifiers except Ctrl alone or Ctrl with keypad.
    const Case cases[] = {
        {Qt::Key_C, Qt::ControlModifier, RowCommand::Copy},
        {Qt::Key_X, Qt::ControlModifier, RowCommand::Cut},
        {Qt::Key_V, Qt::ControlModifier | Qt::KeypadModifier, RowCommand::Paste},
        {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, RowCommand::None},
        {Qt::Key_C, none, RowCommand::None},
        {Qt::Key_V, Qt::AltModifier, RowCommand::None},
        {Qt::Key_Delete, none, RowCommand::Delete},
        {Qt::Key_Delete, Qt::ShiftModifier, RowCommand::Delete},
        {Qt::Key_Delete, Qt::AltModifier, RowCommand::Delete},
        {Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier, RowCommand::Delete},
        {Qt::Key_Delete, Qt::ControlModifier, RowCommand::None},
        {Qt::Key_Delete, Qt::ControlModifier | Qt::KeypadModifier, RowCommand::None},
        {Qt::Key_A, Qt::ControlModifier, RowCommand::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmMain_Rows::KeyCommand(c.key, c.mods), c.cmd) << c.key << " " << int(c.mods);
    EXPECT_TRUE(frmMain_Rows::IsEnterKey(Qt::Key_Return));
    EXPECT_TRUE(frmMain_Rows::IsEnterKey(Qt::Key_Enter));

    struct OtherKey
    {
        int key;
        Qt::KeyboardModifiers mods;
        bool menu;
        int zoneMove;
    };
    // Menu and Shift+F10 are menu keys, F10 alone is not, and adding Ctrl stops Shift+F10 from
    // opening the menu; Ctrl+Up gives -1 and Ctrl+Down gives +1, keypad included, while no Ctrl or
    // an added Shift gives 0.
    const OtherKey others[] = {
        {Qt::Key_Menu, none, true, 0},
        {Qt::Key_F10, Qt::ShiftModifier, true, 0},
        {Qt::Key_F10, none, false, 0},
        {Qt::Key_F10, Qt::ShiftModifier | Qt::ControlModifier, false, 0},
        {Qt::Key_Up, Qt::ControlModifier, false, -1},
        {Qt::Key_Down, Qt::ControlModifier | Qt::KeypadModifier, false, 1},
        {Qt::Key_Up, none, false, 0},
        {Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier, false, 0},
        {Qt::Key_Left, Qt::ControlModifier, false, 0},
    };
    for (const OtherKey& c : others) {
        EXPECT_EQ(frmMain_Rows::IsMenuKey(c.key, c.mods), c.menu) << c.key << " " << int(c.mods);
        EXPECT_EQ(frmMain_Rows::ZoneMoveKey(c.key, c.mods), c.zoneMove) << c.key << " " << int(c.mods);
    }
}

TEST_F(RowCommandTest, RedrawRulesAndKeysIgnoreThePopUpStates)
{
    gRadioIdList[0].Valid = 1;
    // Ctrl+X on a used radio ID empties it although the pop-up offers no Cut there.
    EXPECT_TRUE(frmMain_Rows::RunRowCommand(ListKind::RadioId, 1, RowCommand::Cut));
    EXPECT_LE(gRadioIdList[0].Valid, 0);
    // A zone Copy asks for no redraw, yet it still fills the zone clipboard.
    EXPECT_FALSE(frmMain_Rows::RunRowCommand(ListKind::Zone, 1, RowCommand::Copy));
    EXPECT_NE(gClipboardFlags[ListKind::Zone], 0);
    // Deleting zone 16 asks for a redraw.
    EXPECT_TRUE(frmMain_Rows::RunRowCommand(ListKind::Zone, 16, RowCommand::Delete));
    // Encryption codes: Cut changes nothing but answers a redraw.
    const auto before = gEncryptCodeList[0];
    EXPECT_TRUE(frmMain_Rows::RunRowCommand(ListKind::EncryptCode, 1, RowCommand::Cut));
    // The row is unchanged even though a redraw was asked for.
    EXPECT_EQ(gEncryptCodeList[0], before);
    // Lists without row commands: nothing at all.
    gRoamChannelList[0].Valid = 1;
    // The roaming-channel list takes no row commands, so Delete returns false and the entry stays
    // used.
    EXPECT_FALSE(frmMain_Rows::RunRowCommand(ListKind::RoamChannel, 1, RowCommand::Delete));
    EXPECT_EQ(gRoamChannelList[0].Valid, 1);
}

TEST_F(RowCommandTest, PopUpOnUsedAndUnusedChannelRows)
{
    gChannelList[0].Valid = 1;
    gChannelList[1].Valid = 0;
    gClipboardFlags[ListKind::Channel] = -1;
    frmMain w;
    w.resize(900, 600);
    w.show();
    QCoreApplication::processEvents();
    ListGridView* v = w.grid(ListKind::Channel);
    QList<bool> states;
    const auto readMenu = [&] {
        // Queued before the click so it runs while the pop-up is open; it reads every item's
        // enabled state, then closes the pop-up so the click can return.
        QTimer::singleShot(0, [&] {
            QMenu* m = w.MnuListEdit();
            for (QAction* a : m->actions())
                states << a->isEnabled();
            // When the environment variable is set, the open pop-up with its four items is saved
            // as an image.
            if (const QByteArray dir = qgetenv("T410_SCREENSHOT_DIR"); !dir.isEmpty() && states.size() == 4)
                m->grab().save(QString::fromLocal8Bit(dir) + "/grid-popup.png");
            m->close();
        });
    };
    for (int row : {1, 2}) {
        readMenu();
        // The model is 0-based, so row - 1 is the index; column 1 is a column that is shown.
        const QPoint p = v->visualRect(v->model()->index(row - 1, 1)).center();
        QTest::mouseClick(v->viewport(), Qt::RightButton, {}, p);
        EXPECT_EQ(v->Row(), row);
    }
    // Four states per row: row 1 has all items enabled, while row 2 has the second and fourth
    // disabled, the same as the used- and unused-channel cases of ListEditMenuTable.
    EXPECT_EQ(states, QList<bool>({true, true, true, true, true, false, true, false}));
}

// The Menu key and Shift+F10 open the same pop-up as the right button, with the same enabling,
// at the current row; its items are then chosen with the arrows and Enter.
TEST_F(RowCommandTest, MenuKeyAndShiftF10OpenThePopUpAsTheRightClickDoes)
{
    gChannelList[0].Valid = 1;
    gChannelList[1].Valid = 0;
    gClipboardFlags[ListKind::Channel] = -1;
    frmMain w;
    w.resize(900, 500);
    w.show();
    QCoreApplication::processEvents();
    ListGridView* v = w.grid(ListKind::Channel);
    v->setFocus();
    struct Shown
    {
        QList<bool> enabled;
        int rowAtMenu = 0;
    };
    // Runs open, which shows the pop-up, and reads it while it is open.
    const auto popUp = [&](const std::function<void()>& open) {
        Shown shown;
        bool opened = false;
        QTimer::singleShot(0, [&] {
            QMenu* m = w.MnuListEdit();
            opened = m->isVisible();
            for (QAction* a : m->actions())
                shown.enabled << a->isEnabled();
            // The pop-up's top-left corner is mapped into the viewport to find the grid row it
            // opened at; the +1 makes that row 1-based to match Row().
            shown.rowAtMenu = v->rowAt(v->viewport()->mapFromGlobal(m->pos()).y()) + 1;
            m->close();
        });
        open();
        EXPECT_TRUE(opened);
        return shown;
    };
    for (int row : {1, 2}) {
        const Shown byMouse = popUp([&] {
            const QPoint at = v->visualRect(v->model()->index(row - 1, 1)).center();
            QTest::mouseClick(v->viewport(), Qt::RightButton, {}, at);
        });
        // Asserting on the mouse's item count makes the key comparisons that follow meaningful.
        ASSERT_EQ(byMouse.enabled.size(), 4);
        const Shown byMenuKey = popUp([&] { QTest::keyClick(v, Qt::Key_Menu); });
        const Shown byShiftF10 = popUp([&] { QTest::keyClick(v, Qt::Key_F10, Qt::ShiftModifier); });
        EXPECT_EQ(byMenuKey.enabled, byMouse.enabled) << row;
        EXPECT_EQ(byShiftF10.enabled, byMouse.enabled) << row;
        EXPECT_EQ(byMenuKey.rowAtMenu, row);
        EXPECT_EQ(byShiftF10.rowAtMenu, row);
        EXPECT_EQ(v->Row(), row);
    }

    // Keys alone: Copy of zone 3 from its pop-up, Paste on the unused zone 5 from its own.
    gZoneList[2].ID = 3;
    gZoneList[2].Valid = 1;
    gZoneList[2].ZoneName = "Src";
    gZoneList[4].Valid = 0;
    w.SelectGrid(ListKind::Zone);
    // Redrawn so the grid shows the zone data just set.
    w.ReShow_GridData(ListKind::Zone);
    ListGridView* zones = w.grid(ListKind::Zone);
    zones->setRow(3);
    zones->setFocus();
    // downs is captured by value because the timer fires after choose has returned; Down is
    // pressed that many times from the first item, then Return picks the item.
    const auto choose = [&](int downs) {
        QTimer::singleShot(0, [&w, downs] {
            QMenu* m = w.MnuListEdit();
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(m, Qt::Key_Down);
            QTest::keyClick(m, Qt::Key_Return);
        });
    };
    choose(1); // Copy, the first item
    QTest::keyClick(zones, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_NE(gClipboardFlags[ListKind::Zone], 0);
    // The redraw left no current cell; the row set lies in a shown column, so the arrows move.
    QTest::keyClick(zones, Qt::Key_Down);
    QTest::keyClick(zones, Qt::Key_Down);
    // Two Downs from row 3 reach row 5.
    ASSERT_EQ(zones->Row(), 5);
    choose(2); // Copy, then Paste (Cut is disabled on an unused zone)
    QTest::keyClick(zones, Qt::Key_Menu);
    EXPECT_GT(gZoneList[4].Valid, 0);
    // The pasted zone takes the ID of its own row, 5, and not the source's ID of 3.
    EXPECT_EQ(gZoneList[4].ID, 5);
    const QString pasted = rowText(w.gridModel(ListKind::Zone), 5);
    EXPECT_TRUE(pasted.contains("Src")) << pasted.toStdString();
}

TEST_F(RowCommandTest, CtrlCFillsTheCodeplugClipboardOnly)
{
    gZoneList[2].ID = 3;
    gZoneList[2].Valid = 1;
    gZoneList[2].ZoneName = "Src";
    // A known text is put on the system clipboard, so the test can show that Ctrl+C leaves it
    // alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    frmMain w;
    w.show();
    w.SelectGrid(ListKind::Zone);
    ListGridView* v = w.grid(ListKind::Zone);
    v->setRow(3);
    v->setFocus();
    QTest::keyClick(v, Qt::Key_C, Qt::ControlModifier);
    EXPECT_NE(gClipboardFlags[ListKind::Zone], 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
    // Ctrl+V on row 5 pastes and redraws it; Ctrl+Delete does nothing; Shift+Delete deletes.
    v->setRow(5);
    const QString before = rowText(w.gridModel(ListKind::Zone), 5);
    QTest::keyClick(v, Qt::Key_V, Qt::ControlModifier);
    EXPECT_GT(gZoneList[4].Valid, 0);
    // A changed row text shows the paste redrew row 5.
    EXPECT_NE(rowText(w.gridModel(ListKind::Zone), 5), before);
    QTest::keyClick(v, Qt::Key_Delete, Qt::ControlModifier);
    // Ctrl+Delete maps to no command, so zone 5 stays used.
    EXPECT_GT(gZoneList[4].Valid, 0);
    QTest::keyClick(v, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_LE(gZoneList[4].Valid, 0);
}

TEST_F(RowCommandTest, EnterOpensTheRegisteredEditorThenRedrawsTheRow)
{
    frmMain w;
    w.show();
    w.SelectGrid(ListKind::Zone);
    ListGridView* v = w.grid(ListKind::Zone);
    v->setRow(4);
    v->setFocus();
    int opened = 0;
    // The editor registered under this name replaces zone 4 with new data, so a redraw of row 4
    // can be seen; it also checks that the grid's row was stored before the editor opened.
    frmMain_Launchers::set("Frm_X_Zone", [&] {
        ++opened;
        EXPECT_EQ(gGridRow[ListKind::Zone], 4);
        gZoneList[3] = gZoneList[0];
        gZoneList[3].ID = 4;
        gZoneList[3].Valid = 1;
        gZoneList[3].ZoneName = "Edited";
    });
    const QString before = rowText(w.gridModel(ListKind::Zone), 4);
    QTest::keyClick(v, Qt::Key_Return);
    EXPECT_EQ(opened, 1);
    EXPECT_NE(rowText(w.gridModel(ListKind::Zone), 4), before);
    // A kind without an editor still redraws; the keypad's Enter does the same as Return.
    w.SelectGrid(ListKind::CallLog);
    w.grid(ListKind::CallLog)->setRow(1);
    // The call-log grid has no editor registered, yet its row is still stored.
    w.MSFlexGrid1_DblClick(ListKind::CallLog);
    EXPECT_EQ(gGridRow[ListKind::CallLog], 1);
    // The keypad Enter on the zone grid runs the zone editor a second time.
    QTest::keyClick(v, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(opened, 2);
}

class RowCommandFile : public CodeplugFileFixture
{
};

TEST_F(RowCommandFile, CopiedZonePastedOnAnUnusedZoneSurvivesTheFile)
{
    gChannelList[0].Valid = 1;
    // Zone 1 is used; zone 3 is a copy of it with ID 3 and a single member at index 0; zone 5 is
    // unused and receives the paste.
    gZoneList[0].ID = 1;
    gZoneList[0].Valid = 1;
    gZoneList[0].ZoneName = "Src";
    gZoneList[2] = gZoneList[0];
    gZoneList[2].ID = 3;
    gZoneList[2].MemberSet.CH_Count = 1;
    gZoneList[2].MemberSet.Members[0] = 0;
    gZoneList[4].Valid = 0;
    frmMain_Rows::RunRowCommand(ListKind::Zone, 3, RowCommand::Copy);
    ASSERT_TRUE(frmMain_Rows::RunRowCommand(ListKind::Zone, 5, RowCommand::Paste));
    prompter.fileNames << path("x.rdt");
    frmMain_Commands::mnuFileSaveAs_Click();
    // Starting a new codeplug before reopening means everything checked below must come from the
    // saved file.
    ModPreFile::NewCodeplug();
    prompter.fileNames << path("x.rdt");
    frmMain_Commands::mnuFileOpen_Click();
    ASSERT_EQ(gFileName, path("x.rdt"));
    const ZoneRec& z5 = gZoneList[4];
    EXPECT_GT(z5.Valid, 0);
    EXPECT_EQ(z5.ID, 5);
    // The members pasted into zone 5 are the same as those of the copied zone 3.
    EXPECT_EQ(z5.MemberSet, gZoneList[2].MemberSet);
    // The pasted zone's name differs from the name of every other used zone, including the "Src"
    // that zones 1 and 3 share.
    for (std::size_t i = 0; i < gZoneList.size(); ++i)
        if (i != 4 && gZoneList[i].Valid > 0)
            EXPECT_NE(gZoneList[i].ZoneName, z5.ZoneName) << i;
}
