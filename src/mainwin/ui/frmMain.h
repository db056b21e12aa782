#pragma once
// The main window: menu bar, toolbar, codeplug tree, the twenty list grids and the status bar,
// behind the service interface that the rest of the program calls.
#include "core/MainWindowService.h"
#include "mainwin/ui/ListGridView.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QStackedWidget;
class QTableView;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class ListGridModel;

class frmMain : public QMainWindow, public MainWindowService
{
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // MainWindowService
    void Form_ReLoad() override;
    void LoadShowTree() override;
    void ShowListByData() override;
    void ReShow_GridData(int listKind) override;
    void ShowGridRowByData(int listKind, int row) override;
    QString caption() const override;
    void setCaption(const QString& text) override;

    // Sets up all twenty grids (shape, widths, titles, labels; data cells empty).
    void InitGrids();
    // Keeps the in-cell editors hidden (the grids are never edited in place).
    void LoadShowList();
    // Whether a redraw shows a progress window: never.
    bool GetShowPro_Main(int rGrid, int rProShowCount) const;
    // Applies a split position (tree width) in twips, clamped to 30 .. window width - 30.
    void SizeControls(double xTwips);
    // The tree width in twips.
    double splitPosition() const;
    // Rebuilds the zone-name look-up list (activation, and after every modal dialog).
    void Form_Activate();

    // The hidden look-up lists.
    const QStringList& ComboZone() const;
    const QStringList& ComboCTCSS() const;

    // Grid k's model and view (k = ListKind 0..19).
    ListGridModel* gridModel(int k) const { return models_.at(static_cast<std::size_t>(k)); }
    ListGridView* grid(int k) const { return views_.at(static_cast<std::size_t>(k)); }
    // Makes grid k the visible one (the tree's selection calls it).
    void showGrid(int k);
    // The visible grid's ListKind.
    int visibleGrid() const;
    // The codeplug tree, the toolbar and the grids' pop-up menu.
    QTreeWidget* tvTreeView() const { return tree_; }
    QToolBar* tbToolBar() const { return toolBar_; }
    QMenu* MnuListEdit() const { return listEdit_; }

    // Runs a dialog modally through the prompt service, then rebuilds the zone-name list.
    int runModal(class QDialog& dlg);

    // Menu commands that open the application core's dialogs.
    void MnuSetLanguage_Click();
    void MnuToolExtended_Click();
    void MnuToolAnnex_Click();
    void MnuToolMode_Click();
    void MnuModelInfo_Click();
    // A menu item that only shows its dialog (frmMain_Commands::DialogCommands), by item name.
    void RunDialogCommand(const QString& item);

    // Settings > Initialise, the companion programs, list import, the default channel template.
    void MnuSetInit_Click();
    void MnuToolRec_Click();
    void MnuToolIn_Click();
    void MnuToolUpdate_Click();
    void MnuToolDefaultCH_Click();
    // View: inverts the item's tick, shows the toolbar (status bar) exactly when ticked and lays
    // out tree and grids again. Neither state is stored.
    void MnuViewToolBar_Click();
    void MnuViewStatusBar_Click();
    // Help > Contents (hidden item): the help file of the interface language.
    void MnuHelpContent_Click();

    // Pixels the tree needs to show every node whole (collapsed groups' leaves too).
    int TreeWidthNeeded() const;
    // Gives every node the tree cuts short its text as tooltip (and takes it from the others).
    void MarkCutTreeNodes();

    // Times the tree was rebuilt.
    int treeBuilds() const { return treeBuilds_; }

    // The tree's click: grid leaves select and redraw their grid, settings leaves open their
    // dialog, leaf 28 reads the embedded information; the root and the groups do nothing.
    void tvTreeView_NodeClick(QTreeWidgetItem* node);
    // Makes grid the only visible grid and gCurGrid; the zone-order buttons show only for zones.
    void SelectGrid(int grid);
    // Runs the launcher of a named dialog, then the activation rebuild; false when none exists.
    bool ShowDialog(const QString& name);

    // Double-click / Enter on grid index: opens the list's editor on the current row, then
    // redraws that row.
    void MSFlexGrid1_DblClick(int index);
    // Right button on data row of grid index, or the Menu key or Shift+F10 on its current row:
    // pop-up menu at globalPos with its items enabled by the row.
    void MSFlexGrid1_MouseDown(int index, int row, const QPoint& globalPos);
    // Ctrl+Up (dir -1) or Ctrl+Down (+1) on grid index: on the zone grid, what T_Up or T_Down
    // does; on the other grids nothing.
    void ZoneOrderKey(int index, int dir);
    // Sets the pop-up items' enabled states for row of grid.
    void SetListEditMenu(int grid, int row);
    // Runs a row command on the current row of grid index and redraws the row as it needs.
    void RunRowCommand(int index, frmMain_Rows::RowCommand cmd);
    // The pop-up's items: on gCurGrid's current row.
    void MnuLECopy_Click();
    void MnuLECut_Click();
    void MnuLEPaste_Click();
    void MnuLEDelete_Click();

    // Toolbar button by key.
    void tbToolBar_ButtonClick(const QString& key);
    // Port settings and About box (through their launchers).
    void MnuSetCom_Click();
    void MnuHelpAbout_Click();

    // Zone order on the zone grid's current row.
    void MoveZoneUp();
    void MoveZoneDown();
    // Scrolls the zone grid so that its current row shows, about in the middle.
    void KeepZoneRowVisible();
    // Rows of grid fully shown from its top row (0 when all down to the last are shown).
    int GetVisibleRowCount(int grid) const;
    // The zone grid's top data row (1-based) and the stored visible-row count.
    int zoneTopRow() const;
    int ZoneVisibleRowCount() const { return zoneVisibleRowCount_; }

    // No pop-up of toolbar toggles: the View menu's ticks are the only switches.
    QMenu* createPopupMenu() override { return nullptr; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QMenu* addMenu(QMenu* parent, const char* name, const char* captionId);
    QAction* addItem(QMenu* menu, const char* name, const char* captionId, const char* shortcut = nullptr);
    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    void buildGrids();
    void applyWidths(int k);
    void restorePosition();
    void closeOtherWindows();
    void onSplitterMoved(int pos);
    void refreshClock();
    void installDefaultLaunchers();
    void applyViewTick(QAction* item, QWidget* bar);
    void moveZone(int dir);
    void redrawRow(int kind, int row);
    int TreeNodeWidth(const QTreeWidgetItem* item) const;
    // The tree's click (mouse or Enter) on node.
    void runNodeClick(QTreeWidgetItem* node);

    std::array<ListGridModel*, 20> models_{};
    std::array<ListGridView*, 20> views_{};
    QStackedWidget* stack_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QMenu* listEdit_ = nullptr;
    QLabel* statusText_ = nullptr;
    QLabel* statusDate_ = nullptr;
    QLabel* statusTime_ = nullptr;
    QList<QPointer<QWidget>> windowOrder_; // top-level windows in the order they were first shown
    int treeBuilds_ = 0;
    int zoneVisibleRowCount_ = 0;
    bool unloaded_ = false;
    bool clamping_ = false;
};
