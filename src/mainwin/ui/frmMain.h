#pragma once
// The main window: menu bar, toolbar, codeplug tree, the twenty list grids and the status bar,
// behind the service interface that the rest of the program calls.
#include "core/MainWindowService.h"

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
    QTableView* grid(int k) const { return views_.at(static_cast<std::size_t>(k)); }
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

    // Builder of the codeplug tree (assigned by the tree's module; empty until then).
    static std::function<void(frmMain&)>& treeBuilder();
    // Times the tree was rebuilt.
    int treeBuilds() const { return treeBuilds_; }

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

    std::array<ListGridModel*, 20> models_{};
    std::array<QTableView*, 20> views_{};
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
    bool unloaded_ = false;
    bool clamping_ = false;
};
