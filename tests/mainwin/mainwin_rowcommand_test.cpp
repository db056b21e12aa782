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

using frmMain_Rows::ListEditMenuState;
using frmMain_Rows::RowCommand;

namespace {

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
    const Qt::KeyboardModifiers none;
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
}

TEST_F(RowCommandTest, RedrawRulesAndKeysIgnoreThePopUpStates)
{
    gRadioIdList[0].Valid = 1;
    // Ctrl+X on a used radio ID empties it although the pop-up offers no Cut there.
    EXPECT_TRUE(frmMain_Rows::RunRowCommand(ListKind::RadioId, 1, RowCommand::Cut));
    EXPECT_LE(gRadioIdList[0].Valid, 0);
    EXPECT_FALSE(frmMain_Rows::RunRowCommand(ListKind::Zone, 1, RowCommand::Copy));
    EXPECT_NE(gClipboardFlags[ListKind::Zone], 0);
    EXPECT_TRUE(frmMain_Rows::RunRowCommand(ListKind::Zone, 16, RowCommand::Delete));
    // Encryption codes: Cut changes nothing but answers a redraw.
    const auto before = gEncryptCodeList[0];
    EXPECT_TRUE(frmMain_Rows::RunRowCommand(ListKind::EncryptCode, 1, RowCommand::Cut));
    EXPECT_EQ(gEncryptCodeList[0], before);
    // Lists without row commands: nothing at all.
    gRoamChannelList[0].Valid = 1;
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
        QTimer::singleShot(0, [&] {
            QMenu* m = w.MnuListEdit();
            for (QAction* a : m->actions())
                states << a->isEnabled();
            if (const QByteArray dir = qgetenv("T410_SCREENSHOT_DIR"); !dir.isEmpty() && states.size() == 4)
                m->grab().save(QString::fromLocal8Bit(dir) + "/grid-popup.png");
            m->close();
        });
    };
    for (int row : {1, 2}) {
        readMenu();
        const QPoint p = v->visualRect(v->model()->index(row - 1, 1)).center();
        QTest::mouseClick(v->viewport(), Qt::RightButton, {}, p);
        EXPECT_EQ(v->Row(), row);
    }
    EXPECT_EQ(states, QList<bool>({true, true, true, true, true, false, true, false}));
}

TEST_F(RowCommandTest, CtrlCFillsTheCodeplugClipboardOnly)
{
    gZoneList[2].ID = 3;
    gZoneList[2].Valid = 1;
    gZoneList[2].ZoneName = "Src";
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
    EXPECT_NE(rowText(w.gridModel(ListKind::Zone), 5), before);
    QTest::keyClick(v, Qt::Key_Delete, Qt::ControlModifier);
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
    w.MSFlexGrid1_DblClick(ListKind::CallLog);
    EXPECT_EQ(gGridRow[ListKind::CallLog], 1);
    QTest::keyClick(v, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(opened, 2);
}

class RowCommandFile : public CodeplugFileFixture
{
};

TEST_F(RowCommandFile, CopiedZonePastedOnAnUnusedZoneSurvivesTheFile)
{
    gChannelList[0].Valid = 1;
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
    ModPreFile::NewCodeplug();
    prompter.fileNames << path("x.rdt");
    frmMain_Commands::mnuFileOpen_Click();
    ASSERT_EQ(gFileName, path("x.rdt"));
    const ZoneRec& z5 = gZoneList[4];
    EXPECT_GT(z5.Valid, 0);
    EXPECT_EQ(z5.ID, 5);
    EXPECT_EQ(z5.MemberSet, gZoneList[2].MemberSet);
    for (std::size_t i = 0; i < gZoneList.size(); ++i)
        if (i != 4 && gZoneList[i].Valid > 0)
            EXPECT_NE(gZoneList[i].ZoneName, z5.ZoneName) << i;
}
