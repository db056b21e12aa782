// Zone order: the swap keeps each slot's number and moves the references, the moves refuse the
// ends, and the scroll target keeps the moved row about in the middle.
#include "support/MainWinFixture.h"

#include "codeplug/Tables.h"
#include "mainwin/ListGridModel.h"
#include "mainwin/frmMain_Rows.h"
#include "mainwin/ui/frmMain.h"

#include <QCoreApplication>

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
