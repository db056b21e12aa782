// Zone order: the swap keeps each slot's number and moves the references, the moves refuse the
// ends, the scroll target keeps the moved row about in the middle, and the zone grid's Ctrl+Up
// and Ctrl+Down do what the buttons do.
#include "support/MainWinFixture.h"

#include "codeplug/Tables.h"
#include "mainwin/ListGridModel.h"
#include "mainwin/frmMain_Rows.h"
#include "mainwin/ui/frmMain.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {
// A zone's name without its padding.
QString zn(int i)
{
    return gZoneList[static_cast<std::size_t>(i)].ZoneName.str().section(QChar(0), 0, 0).trimmed();
}
class ZoneMoveTest : public MainWinFixture
{
};
} // namespace

TEST(ZoneMoveRows, KeepZoneRowVisibleAndMoveLimits)
{
    EXPECT_EQ(frmMain_Rows::KeepZoneTopRow(9, 6, 17), 7);
    EXPECT_EQ(frmMain_Rows::KeepZoneTopRow(12, 10, 17), 7);
    EXPECT_EQ(frmMain_Rows::KeepZoneTopRow(1, 6, 17), 1);
    EXPECT_EQ(frmMain_Rows::MoveZone(1, -1, 17), 0);
    EXPECT_EQ(frmMain_Rows::MoveZone(2, -1, 17), 1);
    EXPECT_EQ(frmMain_Rows::MoveZone(16, +1, 17), 0);
    EXPECT_EQ(frmMain_Rows::MoveZone(15, +1, 17), 16);
}

TEST_F(ZoneMoveTest, UpOnZoneFourSwapsWithThreeAndTheirReferences)
{
    for (int i = 0; i < 16; ++i) {
        gZoneList[i].ID = static_cast<int16_t>(i + 1);
        gZoneList[i].Valid = 1;
        gZoneList[i].ZoneName = QStringLiteral("Z%1").arg(i + 1);
    }
    gScanListTable[0].MemberSet.cH_Count = 2;
    gScanListTable[0].MemberSet.MemberAux[0] = 3;
    gScanListTable[0].MemberSet.MemberAux[1] = 2;
    frmMain w;
    w.resize(900, 300);
    w.show();
    QCoreApplication::processEvents();
    w.SelectGrid(ListKind::Zone);
    ListGridView* v = w.grid(ListKind::Zone);
    v->setRow(4);
    w.tbToolBar_ButtonClick("T_Up");
    EXPECT_EQ(zn(2), "Z4");
    EXPECT_EQ(zn(3), "Z3");
    EXPECT_EQ(gZoneList[2].ID, 3);
    EXPECT_EQ(gZoneList[3].ID, 4);
    EXPECT_EQ(gScanListTable[0].MemberSet.MemberAux[0], 2);
    EXPECT_EQ(gScanListTable[0].MemberSet.MemberAux[1], 3);
    EXPECT_EQ(v->Row(), 3);
    QString row3;
    for (int c = 1; c < w.gridModel(ListKind::Zone)->columnCount(); ++c)
        row3 += w.gridModel(ListKind::Zone)->text(3, c) + '|';
    EXPECT_TRUE(row3.contains("Z4")) << row3.toStdString();

    // The ends refuse.
    v->setRow(1);
    w.MoveZoneUp();
    EXPECT_EQ(v->Row(), 1);
    EXPECT_EQ(zn(0), "Z1");
    v->setRow(16);
    w.MoveZoneDown();
    EXPECT_EQ(v->Row(), 16);
    EXPECT_EQ(zn(15), "Z16");

    // Moving down from the top past the visible part scrolls the row into view.
    v->scrollToTop();
    v->setRow(1);
    for (int i = 0; i < 14; ++i)
        w.MoveZoneDown();
    EXPECT_EQ(v->Row(), 15);
    EXPECT_EQ(zn(14), "Z1");
    const int y = v->rowViewportPosition(14);
    EXPECT_GE(y, 0);
    EXPECT_LT(y, v->viewport()->height());
}

// Ctrl+Up and Ctrl+Down on the zone grid do what the toolbar's buttons do, to the byte; at the ends
// and on the other grids they change nothing and leave the current row where it is.
TEST_F(ZoneMoveTest, CtrlUpAndDownDoWhatTheButtonsDo)
{
    for (int i = 0; i < 16; ++i) {
        gZoneList[i].ID = static_cast<int16_t>(i + 1);
        gZoneList[i].Valid = i < 6 ? 1 : 0;
        gZoneList[i].ZoneName = QStringLiteral("Z%1").arg(i + 1);
    }
    gScanListTable[0].MemberSet.cH_Count = 2;
    gScanListTable[0].MemberSet.MemberAux[0] = 2;
    gScanListTable[0].MemberSet.MemberAux[1] = 1;
    gOption.Work_Zone1 = 2;
    // Heap copies: a codeplug is too large for the stack.
    const auto start = std::make_unique<const CodeplugData>(gCodeplug.work);
    frmMain w;
    w.resize(900, 300);
    w.show();
    QCoreApplication::processEvents();
    w.SelectGrid(ListKind::Zone);
    ListGridView* v = w.grid(ListKind::Zone);
    const auto button = [&w](const char* key) {
        return qobject_cast<QToolButton*>(w.tbToolBar()->widgetForAction(w.findChild<QAction*>(key)));
    };
    QToolButton* up = button("T_Up");
    QToolButton* down = button("T_Down");
    ASSERT_TRUE(up && down);
    EXPECT_TRUE(up->toolTip().contains("Ctrl+Up")) << up->toolTip().toStdString();
    EXPECT_TRUE(down->toolTip().contains("Ctrl+Down")) << down->toolTip().toStdString();

    struct After
    {
        std::shared_ptr<const CodeplugData> codeplug;
        int row;
        QModelIndexList selected;
        QString rowText;
    };
    const auto run = [&](int fromRow, const std::function<void()>& act) {
        gCodeplug.work = *start;
        w.ShowListByData();
        v->setRow(fromRow);
        v->setFocus();
        act();
        After a{std::make_shared<const CodeplugData>(gCodeplug.work), v->Row(),
                v->selectionModel()->selectedIndexes(), {}};
        for (int c = 1; c < w.gridModel(ListKind::Zone)->columnCount(); ++c)
            a.rowText += w.gridModel(ListKind::Zone)->text(a.row, c) + '|';
        return a;
    };
    struct Case
    {
        const char* name;
        int fromRow;
        Qt::Key key;
        QToolButton* button;
        int toRow; // 0: nothing moves
    };
    const Case cases[] = {
        {"zone 3 up", 3, Qt::Key_Up, up, 2},
        {"zone 3 down", 3, Qt::Key_Down, down, 4},
        {"zone 1 up", 1, Qt::Key_Up, up, 0},
        {"zone 16 down", 16, Qt::Key_Down, down, 0},
    };
    for (const Case& c : cases) {
        const After byKey = run(c.fromRow, [&] { QTest::keyClick(v, c.key, Qt::ControlModifier); });
        const After byButton = run(c.fromRow, [&] { QTest::mouseClick(c.button, Qt::LeftButton); });
        EXPECT_TRUE(*byKey.codeplug == *byButton.codeplug) << c.name;
        EXPECT_EQ(byKey.row, byButton.row) << c.name;
        EXPECT_EQ(byKey.selected, byButton.selected) << c.name;
        EXPECT_EQ(byKey.rowText, byButton.rowText) << c.name;
        EXPECT_EQ(byKey.row, c.toRow ? c.toRow : c.fromRow) << c.name;
        EXPECT_EQ(*byKey.codeplug == *start, c.toRow == 0) << c.name;
    }
    // Zone 3 went up: the scan list and the work zone follow it to index 1.
    run(3, [&] { QTest::keyClick(v, Qt::Key_Up, Qt::ControlModifier); });
    EXPECT_EQ(zn(1), "Z3");
    EXPECT_EQ(gZoneList[1].ID, 2);
    EXPECT_EQ(gScanListTable[0].MemberSet.MemberAux[0], 1);
    EXPECT_EQ(gScanListTable[0].MemberSet.MemberAux[1], 2);
    EXPECT_EQ(gOption.Work_Zone1, 1);

    // Other grids: nothing changes, the current row stays.
    gCodeplug.work = *start;
    for (int k : {ListKind::Channel, ListKind::ScanList, ListKind::Contact}) {
        w.SelectGrid(k);
        ListGridView* g = w.grid(k);
        g->setRow(3);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Up, Qt::ControlModifier);
        QTest::keyClick(g, Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(g->Row(), 3) << k;
        EXPECT_TRUE(gCodeplug.work == *start) << k;
    }
    // Nor does the zone grid's key while another grid is the chosen one.
    w.ZoneOrderKey(ListKind::Zone, -1);
    EXPECT_TRUE(gCodeplug.work == *start);
}
