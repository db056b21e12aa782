// View > Toolbar and View > Status bar: the tick, the bar and the layout of tree and grids follow at
// once; neither state outlives the window.
#include "mainwin/ui/frmMain.h"
#include "support/MainWinFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

namespace {

class ViewCommandTest : public MainWinFixture
{
protected:
    static QAction* item(QWidget& w, const char* name) { return w.findChild<QAction*>(name); }
    // The tree's top and bottom edges in the window's coordinates.
    static int treeTop(frmMain& w) { return w.tvTreeView()->mapTo(&w, QPoint(0, 0)).y(); }
    static int treeBottom(frmMain& w) { return treeTop(w) + w.tvTreeView()->height(); }
};

TEST_F(ViewCommandTest, HidingTheToolbarMovesTreeAndGridsUp)
{
    frmMain w;
    w.resize(900, 600);
    w.show();
    QApplication::processEvents();
    QToolBar* bar = w.tbToolBar();
    ASSERT_TRUE(item(w, "MnuViewToolBar")->isChecked());
    const int below = bar->geometry().bottom() + 1;
    EXPECT_GE(treeTop(w), below);
    const int split = w.tvTreeView()->width();

    // A click on the item inverts the tick; the bar follows at once.
    item(w, "MnuViewToolBar")->trigger();
    EXPECT_FALSE(item(w, "MnuViewToolBar")->isChecked());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_LE(treeTop(w), w.menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(w.grid(w.visibleGrid())->mapTo(&w, QPoint(0, 0)).y(), treeTop(w));
    EXPECT_EQ(w.tvTreeView()->width(), split) << "the split stays";

    w.MnuViewToolBar_Click();
    EXPECT_TRUE(item(w, "MnuViewToolBar")->isChecked());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GE(treeTop(w), below);
    w.close();
}

TEST_F(ViewCommandTest, HidingTheStatusBarGivesTheTreeItsHeight)
{
    frmMain w;
    w.resize(900, 600);
    w.show();
    QApplication::processEvents();
    const int bottom = treeBottom(w);
    ASSERT_TRUE(w.statusBar()->isVisible());
    EXPECT_LE(bottom, w.statusBar()->geometry().top());

    item(w, "MnuViewStatusBar")->trigger();
    EXPECT_FALSE(item(w, "MnuViewStatusBar")->isChecked());
    EXPECT_FALSE(w.statusBar()->isVisible());
    EXPECT_GT(treeBottom(w), bottom);

    w.MnuViewStatusBar_Click();
    EXPECT_TRUE(w.statusBar()->isVisible());
    EXPECT_EQ(treeBottom(w), bottom);
    w.close();
}

TEST_F(ViewCommandTest, BarsAreShownAgainInTheNextWindow)
{
    {
        frmMain w;
        w.show();
        w.MnuViewToolBar_Click();
        w.MnuViewStatusBar_Click();
        ASSERT_FALSE(w.tbToolBar()->isVisible());
        w.close();
    }
    frmMain again;
    again.show();
    EXPECT_TRUE(item(again, "MnuViewToolBar")->isChecked());
    EXPECT_TRUE(item(again, "MnuViewStatusBar")->isChecked());
    EXPECT_TRUE(again.tbToolBar()->isVisible());
    EXPECT_TRUE(again.statusBar()->isVisible());
    // No pop-up of the window offers another switch for the bars.
    EXPECT_EQ(again.createPopupMenu(), nullptr);
    again.close();
}

} // namespace
