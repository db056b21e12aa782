/*
 * Builds and runs the main window: menus, a tool bar, a status bar with a one-second clock, and
 * the codeplug tree beside a stack of twenty list grids in a splitter. Tree clicks, grid keys,
 * double-clicks and pop-up requests all come back into this class. It turns them into dialog
 * launches through the launcher registry, row commands from frmMain_Rows, and redraws of the grid
 * models. Order in the constructor matters: grids and launchers exist before InitGrids, and the
 * tree is built before its width sets the split. gCurGrid holds the selected grid between calls,
 * and closing asks QueryUnload once before other windows are closed in reverse order of showing.
 */
#include "mainwin/ui/frmMain.h"

#include "codeplug/Mod_Channel.h"
#include "codeplug/Tables.h"
#include "core/GridPosition.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/RunGlobals.h"
#include "core/StartupHooks.h"
#include "core/ui/FrmLanguage.h"
#include "core/ui/FrmModel.h"
#include "core/ui/Frm_Annex.h"
#include "core/ui/Frm_Extended.h"
#include "core/ui/Frm_Normal.h"
#include "core/ui/Frm_ToolMode.h"
#include "core/ui/frmAbout.h"
#include "core/ui/Module1.h"
#include "core/ui/WindowPlacement.h"
#include "link/Mod_Record.h"
#include "link/RadioSession.h"
#include "link/ui/Frm_AutoTest.h"
#include "link/ui/Frm_Pic.h"
#include "link/ui/Frm_X_Record.h"
#include "link/ui/LinkUi.h"
#include "mainwin/ListGridModel.h"
#include "mainwin/Mod_Edit_Rows.h"
#include "mainwin/commands/frmMain_Commands.h"
#include "mainwin/commands/frmMain_ToolCommands.h"
#include "mainwin/frmMain_Launchers.h"
#include "mainwin/frmMain_Logic.h"
#include "mainwin/frmMain_Tree.h"
#include "mainwin/ui/ListGridView.h"
#include "mainwin/ui/StubDialog.h"
#include "platform/Prompt.h"
#include "platform/System.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDate>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSessionManager>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>

using frmMain_Logic::TwipsToPx;

namespace {
// Smallest window width in twips, converted to pixels by TwipsToPx for setMinimumWidth.
constexpr double kMinWidthTwips = 3000;
} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    frmMain_Logic::ApplyLoadFlags();

    buildMenus();
    buildToolBar();
    buildStatusBar();

    tree_ = new QTreeWidget;
    tree_->setObjectName(QStringLiteral("tvTreeView"));
    tree_->setHeaderHidden(true);
    tree_->setMinimumWidth(TwipsToPx(30)); // the split may go down to 30 twips
    // itemClicked fires on every click, also on the current item (its grid is redrawn again).
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { runNodeClick(item); });
    stack_ = new QStackedWidget;
    stack_->setObjectName(QStringLiteral("GridStack"));
    // Each view built here is added to stack_, so the stack must exist first.
    buildGrids();

    splitter_ = new QSplitter(Qt::Horizontal);
    splitter_->setObjectName(QStringLiteral("imgSplitter"));
    splitter_->addWidget(tree_);
    splitter_->addWidget(stack_);
    // The handle, the area grabbed to drag the split, is 150 twips wide.
    splitter_->setHandleWidth(TwipsToPx(150));
    splitter_->setOpaqueResize(false); // a rubber band while dragging, as the grey bar did
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setCollapsible(0, false);
    splitter_->setCollapsible(1, false);
    // Drags are limited by onSplitterMoved; the splitter itself only keeps the tree at its 30-twip
    // minimum and both panes uncollapsible.
    connect(splitter_, &QSplitter::splitterMoved, this, [this](int pos, int) { onSplitterMoved(pos); });
    setCentralWidget(splitter_);
    setMinimumWidth(TwipsToPx(kMinWidthTwips));

    Module1::SetFormLangText(this);
    // The view ticks start checked to match the tool bar and status bar, which are shown by
    // default.
    findChild<QAction*>(QStringLiteral("MnuViewToolBar"))->setChecked(true);
    findChild<QAction*>(QStringLiteral("MnuViewStatusBar"))->setChecked(true);
    gCommPortOpen = false;
    restorePosition();

    // Launchers are registered and grids initialised before the tree is built; LoadShowTree fills
    // tree_ so TreeWidthNeeded can measure it two lines on.
    installDefaultLaunchers();
    InitGrids();
    LoadShowTree();
    // Wide enough for the longest leaf, within a third of the screen the window opens on.
    const int screenWidth = WindowPlacement::AvailableArea(frameGeometry().center()).width();
    // StartSplitTwips takes the needed tree width in pixels and the screen width; SizeControls
    // then keeps its result 30 twips from either edge.
    SizeControls(frmMain_Logic::StartSplitTwips(TreeWidthNeeded(), screenWidth));
    ShowListByData();
    // Shows the grid selected last; showGrid ignores numbers outside 0..19.
    showGrid(gCurGrid);

    // Every window that is shown joins the opening order (closed newest first at unload).
    qApp->installEventFilter(this);
#ifndef QT_NO_SESSIONMANAGER
    // When interaction is allowed, a refusal from QueryUnload cancels the logout; release is
    // called either way, so the session manager is not kept waiting.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& m) {
        if (m.allowsInteraction() && !frmMain_Logic::QueryUnload())
            m.cancel();
        m.release();
    });
#endif
    // The hook is stored globally and may run after this window is gone; the QPointer is then null
    // and the call does nothing.
    QPointer<frmMain> self(this);
    StartupHooks::hooks().recomputeGridColumnWidths = [self] {
        if (self) {
            frmMain_Logic::ApplyContactColumnWidths(*self->gridModel(ListKind::Contact));
            self->applyWidths(ListKind::Contact);
        }
    };
    // Published last, so code that reaches the window through MainWindow::service finds it fully
    // built.
    MainWindow::setService(this);
}

frmMain::~frmMain()
{
    // Clears the service only while it still points here, so a newer window's registration is not
    // undone.
    if (MainWindow::service() == this)
        MainWindow::setService(nullptr);
}

QMenu* frmMain::addMenu(QMenu* parent, const char* name, const char* captionId)
{
    // A submenu is created unattached and owned by the window; parent only chooses this path and
    // is not added to. A top-level menu goes into the menu bar.
    QMenu* m = parent ? new QMenu(QString::fromLatin1(captionId), this)
                      : menuBar()->addMenu(QString::fromLatin1(captionId));
    m->setObjectName(QString::fromLatin1(name));
    // Both the menu and its action carry the name, so findChild can reach either by it.
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

QAction* frmMain::addItem(QMenu* menu, const char* name, const char* captionId, const char* shortcut)
{
    QAction* a = menu->addAction(QString::fromLatin1(captionId));
    a->setObjectName(QString::fromLatin1(name));
    // A null shortcut leaves the item without one.
    if (shortcut)
        a->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    return a;
}

void frmMain::buildMenus()
{
    // Captions are text IDs of section OTHER; the localiser replaces them and keeps the IDs.
    QMenu* file = addMenu(nullptr, "mnuFile", "1000");
    QAction* fileNew = addItem(file, "mnuFileNew", "1001", "Ctrl+N");
    QAction* fileOpen = addItem(file, "mnuFileOpen", "1002", "Ctrl+O");
    QAction* fileSave = addItem(file, "mnuFileSave", "1003", "Ctrl+S");
    QAction* fileSaveAs = addItem(file, "mnuFileSaveAs", "1004");
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileBar1"));
    QAction* exitItem = addItem(file, "mnuFileExit", "1006");
    connect(fileNew, &QAction::triggered, this, [] { frmMain_Commands::mnuFileNew_Click(); });
    connect(fileOpen, &QAction::triggered, this, [] { frmMain_Commands::mnuFileOpen_Click(); });
    connect(fileSave, &QAction::triggered, this, [] { frmMain_Commands::mnuFileSave_Click(); });
    connect(fileSaveAs, &QAction::triggered, this, [] { frmMain_Commands::mnuFileSaveAs_Click(); });
    // Exit goes through close(), so it passes closeEvent's unload check just like the window's own
    // close button.
    connect(exitItem, &QAction::triggered, this, &QWidget::close);

    QMenu* model = addMenu(nullptr, "MnuModel", "1060");
    addItem(model, "MnuModelInfo", "1061");

    // Hidden for the whole run: its dialogs are reached through the tree.
    QMenu* edit = addMenu(nullptr, "mnuEdit", "1010");
    addItem(edit, "MnuViewSetMode", "1021");
    QAction* viewDtmf = addItem(edit, "MnuViewDTMF", "1023");
    QAction* view2Tone = addItem(edit, "MnuView2Tone", "1024");
    QAction* view5Tone = addItem(edit, "MnuView5Tone", "1025");
    addItem(edit, "MnuViewAlert", "2601")->setVisible(false);
    connect(addItem(edit, "MnuEMg", "1028"), &QAction::triggered, this, [] { frmMain_Commands::MnuEMg_Click(); });
    // The items keep their object names, so the DialogCommands loop below can still find and
    // connect them.
    edit->menuAction()->setVisible(false);

    QMenu* set = addMenu(nullptr, "MnuSet", "1030");
    addItem(set, "MnuSetCom", "1031");
    QAction* setLanguage = addItem(set, "MnuSetLanguage", "1032");
    connect(addItem(set, "MnuSetInit", "1033"), &QAction::triggered, this, &frmMain::MnuSetInit_Click);

    QMenu* pro = addMenu(nullptr, "mnuPro", "1040");
    connect(addItem(pro, "mnuProRead", "1041"), &QAction::triggered, this, [] { frmMain_Commands::mnuProRead_Click(); });
    connect(addItem(pro, "MnuProWrite", "1042"), &QAction::triggered, this,
            [] { frmMain_Commands::MnuProWrite_Click(); });

    QMenu* tool = addMenu(nullptr, "MnuTool", "29000");
    connect(addItem(tool, "MnuToolRec", "29001"), &QAction::triggered, this, &frmMain::MnuToolRec_Click);
    connect(addItem(tool, "MnuToolIn", "29002"), &QAction::triggered, this, &frmMain::MnuToolIn_Click);
    addItem(tool, "MnuToolOut", "29003");
    QAction* toolMode = addItem(tool, "MnuToolMode", "29004");
    addItem(tool, "MnuToolExtended", "29005");
    connect(addItem(tool, "MnuToolUpdate", "29006"), &QAction::triggered, this, &frmMain::MnuToolUpdate_Click);
    addItem(tool, "MnuToolBootImage", "29007")->setVisible(false);
    connect(addItem(tool, "MnuToolDefaultCH", "29008"), &QAction::triggered, this, &frmMain::MnuToolDefaultCH_Click);
    addItem(tool, "MnuToolAnnex", "29009");
    addItem(tool, "MnuToolExportApp", "29010");

    // Not in the menu bar: the grids' pop-up menu.
    listEdit_ = addMenu(file, "MnuListEdit", "29400");
    // Order matters: SetListEditMenu reads these four actions by position 0 to 3 as Copy, Cut,
    // Paste and Delete.
    connect(addItem(listEdit_, "MnuLECopy", "29401", "Ctrl+C"), &QAction::triggered, this, &frmMain::MnuLECopy_Click);
    connect(addItem(listEdit_, "MnuLECut", "29402", "Ctrl+X"), &QAction::triggered, this, &frmMain::MnuLECut_Click);
    connect(addItem(listEdit_, "MnuLEPaste", "29403", "Ctrl+V"), &QAction::triggered, this, &frmMain::MnuLEPaste_Click);
    connect(addItem(listEdit_, "MnuLEDelete", "29404", "Del"), &QAction::triggered, this,
            &frmMain::MnuLEDelete_Click);
    // The items only show their keys; the grids' key handler does the work.
    for (QAction* a : listEdit_->actions())
        a->setShortcutContext(Qt::WidgetShortcut);

    QMenu* view = addMenu(nullptr, "MnuView", "1020");
    QAction* viewToolBar = addItem(view, "MnuViewToolBar", "1026");
    QAction* viewStatusBar = addItem(view, "MnuViewStatusBar", "1027");
    viewToolBar->setCheckable(true);
    viewStatusBar->setCheckable(true);
    // A click has inverted the tick already; the bar follows it.
    connect(viewToolBar, &QAction::triggered, this, [this, viewToolBar] { applyViewTick(viewToolBar, toolBar_); });
    connect(viewStatusBar, &QAction::triggered, this,
            [this, viewStatusBar] { applyViewTick(viewStatusBar, statusBar()); });

    QMenu* help = addMenu(nullptr, "MnuHelp", "1050");
    connect(addItem(help, "MnuHelpContent", "1051"), &QAction::triggered, this, &frmMain::MnuHelpContent_Click);
    findChild<QAction*>(QStringLiteral("MnuHelpContent"))->setVisible(false);
    addItem(help, "MnuHelpAbout", "1052");
    QAction* autoTest = addItem(help, "MnuHelpAutoTest", "1053");

    // The items that only show a dialog.
    for (const frmMain_Commands::DialogCommand& c : frmMain_Commands::DialogCommands()) {
        const QString item = QString::fromLatin1(c.item);
        QAction* a = findChild<QAction*>(item);
        // Every item that DialogCommands names must exist by now, which is why this loop runs
        // after all menus are built; a missing one stops a debug build here.
        Q_ASSERT(a);
        // The item name is captured by value and resolved by RunDialogCommand at each click.
        connect(a, &QAction::triggered, this, [this, item] { RunDialogCommand(item); });
    }

    // Visibility is applied once, at construction; Form_ReLoad does not run buildMenus again.
    const auto vis = frmMain_Logic::CurrentMenuVisibility();
    autoTest->setVisible(vis.helpAutoTest);
    toolMode->setVisible(vis.toolMode);
    setLanguage->setVisible(vis.setLanguage);
    view5Tone->setVisible(vis.view5Tone);
    view2Tone->setVisible(vis.view2Tone);
    viewDtmf->setVisible(vis.viewDtmf);
}

void frmMain::buildToolBar()
{
    toolBar_ = addToolBar(QStringLiteral("tbToolBar"));
    toolBar_->setObjectName(QStringLiteral("tbToolBar"));
    toolBar_->setMovable(false);
    // Numbers the separators from 1 in the order they are added, giving TSeparator1 to
    // TSeparator4; SelectGrid uses TSeparator4, the hidden one just before T_Up.
    int separators = 0;
    const auto sep = [&](bool visible) {
        auto* a = new QAction(toolBar_);
        a->setSeparator(true);
        a->setObjectName(QStringLiteral("TSeparator%1").arg(++separators));
        a->setVisible(visible);
        toolBar_->addAction(a);
        return a;
    };
    const auto button = [&](const char* key, const QString& tip, QStyle::StandardPixmap icon, bool visible) {
        // The icon comes from the current style and the text stays empty; the tip is a text ID
        // such as "1001", the same as the matching menu item's caption.
        auto* a = new QAction(style()->standardIcon(icon), QString(), toolBar_);
        a->setObjectName(QString::fromLatin1(key));
        a->setToolTip(tip);
        a->setVisible(visible);
        toolBar_->addAction(a);
        const QString k = QString::fromLatin1(key);
        // Each button passes its own key to tbToolBar_ButtonClick, which maps it through
        // frmMain_Commands.
        connect(a, &QAction::triggered, this, [this, k] { tbToolBar_ButtonClick(k); });
        return a;
    };
    sep(true);
    button("TNewFile", "1001", QStyle::SP_FileIcon, true);
    button("TOpenFile", "1002", QStyle::SP_DialogOpenButton, true);
    button("TSaveFile", "1003", QStyle::SP_DialogSaveButton, true);
    sep(true);
    button("TCommRead", "1041", QStyle::SP_ArrowDown, true);
    button("TCommPort", "1031", QStyle::SP_DriveNetIcon, true); // the port dialog's menu caption
    button("TCommWrite", "1042", QStyle::SP_ArrowUp, true);
    sep(true);
    button("TAbout", "1052", QStyle::SP_MessageBoxInformation, true);
    sep(false);
    // The zone grid's Ctrl+Up and Ctrl+Down press these; the tips tell.
    const auto withKey = [](const char* tip, Qt::Key key) {
        // Gives, for example, "Up (Ctrl+Up)", with the modifier written in the platform's own way.
        return QStringLiteral("%1 (%2)").arg(QLatin1String(tip),
                                             QKeySequence(Qt::CTRL | key).toString(QKeySequence::NativeText));
    };
    // Both buttons start hidden; SelectGrid shows them, together with TSeparator4, only while the
    // zone grid is selected.
    button("T_Up", withKey("Up", Qt::Key_Up), QStyle::SP_TitleBarShadeButton, false);
    button("T_Down", withKey("Down", Qt::Key_Down), QStyle::SP_TitleBarUnshadeButton, false);
}

void frmMain::buildStatusBar()
{
    statusText_ = new QLabel(QStringLiteral("Status"));
    statusText_->setObjectName(QStringLiteral("Status"));
    statusDate_ = new QLabel;
    statusDate_->setObjectName(QStringLiteral("StatusDate"));
    statusTime_ = new QLabel;
    statusTime_->setObjectName(QStringLiteral("StatusTime"));
    statusBar()->setObjectName(QStringLiteral("sbStatusBar"));
    // Stretch 1 gives the text label all the free width; date and time stay at the right as
    // permanent widgets.
    statusBar()->addWidget(statusText_, 1);
    statusBar()->addPermanentWidget(statusDate_);
    statusBar()->addPermanentWidget(statusTime_);
    // Filled once now, so the labels are not empty during the first second.
    refreshClock();
    auto* clock = new QTimer(this);
    clock->setObjectName(QStringLiteral("StatusClock"));
    connect(clock, &QTimer::timeout, this, &frmMain::refreshClock);
    clock->start(1000);
}

void frmMain::refreshClock()
{
    // The user's own date and time formats (the "." forced for numbers does not apply here).
    const QLocale loc = QLocale::system();
    statusDate_->setText(loc.toString(QDate::currentDate(), QLocale::ShortFormat));
    statusTime_->setText(loc.toString(QTime::currentTime(), QLocale::ShortFormat));
}

void frmMain::buildGrids()
{
    // One model and one view per list kind 0 to 19; the stack index of each view is also k, so
    // showGrid(k) shows the view built here.
    for (int k = 0; k < 20; ++k) {
        auto* model = new ListGridModel(k, this);
        auto* view = new ListGridView;
        view->setObjectName(QStringLiteral("MSFlexGrid1_%1").arg(k));
        view->setModel(model);
        // Read-only, whole-row, single selection; the corner button is off because ListGridView
        // lays its own label over the corner.
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setCornerButtonEnabled(false);
        view->setWordWrap(false);
        view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->horizontalHeader()->setStretchLastSection(true);
        // The header is 500 twips high and the label column starts at 800 twips; applyWidths later
        // widens the label column to the model's width or the title's width.
        view->horizontalHeader()->setFixedHeight(TwipsToPx(500));
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
        view->verticalHeader()->setFixedWidth(TwipsToPx(800));
        // k is captured by value, so each lambda keeps its own grid number.
        connect(model, &ListGridModel::widthsChanged, this, [this, k] { applyWidths(k); });
        // No exception may leave a slot: each handler swallows what a command throws.
        const auto guarded = [](const auto& f) {
            try {
                f();
            } catch (...) {
                qWarning("grid command failed");
            }
        };
        connect(view, &QAbstractItemView::doubleClicked, this,
                [this, k, guarded](const QModelIndex&) { guarded([&] { MSFlexGrid1_DblClick(k); }); });
        // The label column was part of the grid: a double-click there opens the row too.
        connect(view->verticalHeader(), &QHeaderView::sectionDoubleClicked, this, [this, k, view, guarded](int section) {
            // section is 0-based and setRow takes 1-based rows, so the row becomes current before
            // the double-click handler reads Row().
            view->setRow(section + 1);
            guarded([&] { MSFlexGrid1_DblClick(k); });
        });
        connect(view, &ListGridView::enterPressed, this, [this, k, guarded] { guarded([&] { MSFlexGrid1_DblClick(k); }); });
        // Row keys act on the view's own grid k, while the pop-up menu items act on gCurGrid.
        connect(view, &ListGridView::rowKey, this,
                [this, k, guarded](frmMain_Rows::RowCommand cmd) { guarded([&] { RunRowCommand(k, cmd); }); });
        connect(view, &ListGridView::menuRequested, this, [this, k, guarded](int row, QPoint pos) {
            guarded([&] { MSFlexGrid1_MouseDown(k, row, pos); });
        });
        connect(view, &ListGridView::moveKey, this,
                [this, k, guarded](int dir) { guarded([&] { ZoneOrderKey(k, dir); }); });
        // Stored at index k, so models_ and views_ line up with the stack's page k.
        models_[static_cast<std::size_t>(k)] = model;
        views_[static_cast<std::size_t>(k)] = view;
        stack_->addWidget(view);
    }
}

void frmMain::applyWidths(int k)
{
    ListGridModel* m = gridModel(k);
    ListGridView* v = grid(k);
    // The widths given are the least: a title wider than its column widens it, so that every
    // title shows whole in every language (row data may still be cut).
    v->verticalHeader()->setFixedWidth(std::max(TwipsToPx(m->columnWidth(0)), v->TitleWidth(m->text(0, 0))));
    // Data columns 1 .. cols - 2; the filler (last) stretches over the rest.
    for (int c = 1; c < m->columnCount(); ++c) {
        // c counts grid columns, in which 0 is the label column set above; toModelColumn gives the
        // view column for it.
        const int mc = ListGridModel::toModelColumn(c);
        const int w = m->columnWidth(c);
        const bool filler = c == m->columnCount() - 1;
        // A width of 0 hides a data column; the filler is never hidden and keeps its stretched
        // width. A column of w twips whose title needs more pixels than TwipsToPx(w) takes the
        // title's width instead.
        v->setColumnHidden(mc, !filler && w == 0);
        if (!filler && w > 0)
            v->setColumnWidth(mc, std::max(TwipsToPx(w), v->TitleWidth(m->text(0, c))));
    }
}

void frmMain::restorePosition()
{
    // The stored frame, or the whole available area at the first start, kept on the screen.
    const WindowFit::Stored stored = ModMain::LoadStoredWindowPosition();
    // The stored left and top are bounded to plus or minus 1e6 before rounding so qRound gets a
    // value in range; absent values count as 0.
    const QPoint at(qRound(qBound(-1e6, stored.left.value_or(0), 1e6)), qRound(qBound(-1e6, stored.top.value_or(0), 1e6)));
    // The area is that of the screen holding the stored top-left corner.
    const QRect area = WindowPlacement::AvailableArea(at);
    // The frame applied is WindowFit::Fit's result from the stored values, that area and the
    // window's minimum frame size.
    WindowPlacement::ApplyFrameWhenFramed(this, WindowFit::Fit(stored, area, WindowPlacement::MinimumFrameSize(this)));
}

void frmMain::InitGrids()
{
    // Every one of the twenty models goes through InitGrid, also when Form_ReLoad runs after the
    // texts change.
    for (ListGridModel* m : models_)
        frmMain_Logic::InitGrid(*m);
    LoadShowList();
}

void frmMain::LoadShowList()
{
    // The grids have no in-cell editors: nothing to hide.
}

bool frmMain::GetShowPro_Main(int, int) const
{
    // Always false; ShowListByData and ReShow_GridData call it and ignore the result.
    return false;
}

void frmMain::Form_ReLoad()
{
    Module1::SetFormLangText(this);
    // Saved first and restored last, so the user stays on the same grid through the reload.
    const int visible = visibleGrid();
    InitGrids();
    LoadShowTree();
    ShowListByData();
    showGrid(visible);
}

void frmMain::LoadShowTree()
{
    ++treeBuilds_;
    // The open and save dialogs take their filter (text 99116) from the language file each time.
    tree_->clear();
    QHash<QString, QTreeWidgetItem*> byKey;
    const std::vector<frmMain_Tree::TreeNode> nodes = frmMain_Tree::BuildTree();
    for (const frmMain_Tree::TreeNode& n : nodes) {
        // BuildTree lists parents before children, so the lookup finds them. The root's empty
        // parent key is not in the map, so value() gives nullptr and the root becomes a top-level
        // item.
        QTreeWidgetItem* parent = byKey.value(n.parent);
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
        item->setText(0, n.text);
        // The key goes into UserRole so tvTreeView_NodeClick can recover it whatever language the
        // text is in.
        item->setData(0, Qt::UserRole, n.key);
        byKey.insert(n.key, item);
    }
    // Expanded states once every child is in place (an item without children cannot expand).
    for (const frmMain_Tree::TreeNode& n : nodes)
        byKey.value(n.key)->setExpanded(n.expanded);
    // Tooltips depend on the texts just set, so they are marked again after every rebuild.
    MarkCutTreeNodes();
}

int frmMain::TreeNodeWidth(const QTreeWidgetItem* item) const
{
    // Indentation of the item's level (the root has a branch too), then the text with the margins
    // an item view leaves on both of its sides.
    int level = 1;
    // level counts the item and each of its ancestors: the root is 1, a group 2 and a leaf 3, so a
    // leaf takes three indentations.
    for (const QTreeWidgetItem* p = item->parent(); p; p = p->parent())
        ++level;
    // The focus frame margin plus one pixel, taken on each side of the text.
    const int margin = tree_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree_) + 1;
    return tree_->indentation() * level + tree_->fontMetrics().horizontalAdvance(item->text(0)) + 2 * margin;
}

int frmMain::TreeWidthNeeded() const
{
    // Every node, also those of collapsed groups, and room for a vertical scroll bar.
    int widest = 0;
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        widest = std::max(widest, TreeNodeWidth(*it));
    // Adds the frame on both sides and the width of a vertical scroll bar to the widest node.
    return widest + 2 * tree_->frameWidth() + tree_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree_);
}

void frmMain::MarkCutTreeNodes()
{
    // Uses the viewport width, so the frame and any scroll bar do not count as room. A node wider
    // than that gets its full text as a tooltip; a narrower one has its tooltip cleared.
    const int room = tree_->viewport()->width();
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        (*it)->setToolTip(0, TreeNodeWidth(*it) > room ? (*it)->text(0) : QString());
}

void frmMain::ShowListByData()
{
    // Rebuilt from the band text, text 2012 and the current file name, so the caption follows a
    // new file or language.
    setCaption(frmMain_Logic::BuildCaption(gBandText, ModFunLang::GetLangText(2012), gFileName));
    GetShowPro_Main(-1, 10000);
    // All twenty grids are redrawn, not only the visible one.
    for (ListGridModel* m : models_)
        frmMain_Logic::RedrawGrid(*m);
}

void frmMain::ReShow_GridData(int listKind)
{
    // Numbers outside 0..19 are ignored.
    if (listKind < 0 || listKind >= 20)
        return;
    GetShowPro_Main(listKind, 10000);
    frmMain_Logic::RedrawGrid(*gridModel(listKind));
}

void frmMain::ShowGridRowByData(int listKind, int row)
{
    if (listKind >= 0 && listKind < ListKind::Count)
        redrawRow(listKind, row);
}

QString frmMain::caption() const
{
    return windowTitle();
}

void frmMain::setCaption(const QString& text)
{
    setWindowTitle(text);
}

void frmMain::showGrid(int k)
{
    // An out-of-range number leaves the current page unchanged.
    if (k >= 0 && k < 20)
        stack_->setCurrentIndex(k);
}

int frmMain::visibleGrid() const
{
    return stack_->currentIndex();
}

void frmMain::SizeControls(double xTwips)
{
    const double widthTw = frmMain_Logic::PxToTwips(width());
    // Kept 30 twips from each edge: in a 6000-twip window, 8000 becomes 5970 and 10 becomes 30.
    if (xTwips < 30)
        xTwips = 30;
    if (xTwips > widthTw - 30)
        xTwips = widthTw - 30;
    // At least one pixel for each pane, since a size of 0 given to setSizes collapses that pane.
    const int px = std::max(1, TwipsToPx(xTwips));
    // onSplitterMoved returns at once while clamping_ is set, so the sizes set here are not
    // clamped a second time.
    clamping_ = true;
    splitter_->setSizes({px, std::max(1, width() - px - splitter_->handleWidth())});
    clamping_ = false;
}

double frmMain::splitPosition() const
{
    // The tree pane's width in twips; value(0) gives 0 if the splitter has no panes.
    return frmMain_Logic::PxToTwips(splitter_->sizes().value(0));
}

void frmMain::onSplitterMoved(int pos)
{
    // A drag keeps the split between 30 twips and half the window width.
    if (clamping_)
        return;
    const int lo = TwipsToPx(30);
    const int hi = width() / 2;
    // For a window 1000 px wide, hi is 500, so a drag to 620 px is set back to 500. std::max keeps
    // lo <= hi, which std::clamp requires, so in a very narrow window lo wins.
    const int clamped = std::clamp(pos, lo, std::max(lo, hi));
    if (clamped != pos) {
        clamping_ = true;
        splitter_->setSizes({clamped, std::max(1, width() - clamped - splitter_->handleWidth())});
        clamping_ = false;
    }
}

void frmMain::Form_Activate()
{
    // Runs on each activation, after each dialog launched through ShowDialog or runModal, and on
    // show, so the zone name list is rebuilt after dialogs that may change zones.
    Mod_Edit::RebuildZoneNameList();
}

const QStringList& frmMain::ComboZone() const
{
    // Returns the list last rebuilt by Form_Activate, by reference.
    return Mod_Edit::ZoneNameList();
}

const QStringList& frmMain::ComboCTCSS() const
{
    return Mod_Edit::CtcssToneList();
}

int frmMain::runModal(QDialog& dlg)
{
    const int r = platform::prompt().exec(dlg);
    Form_Activate(); // activation events alone are not reliable after a modal dialog
    return r;
}

void frmMain::MnuSetLanguage_Click()
{
    RunDialogCommand(QStringLiteral("MnuSetLanguage"));
}

void frmMain::MnuToolExtended_Click()
{
    // With the default launcher, Frm_Extended runs modally, so the hook below reads the flags the
    // dialog has just stored.
    ShowDialog(QStringLiteral("Frm_Extended"));
    // The optional contact columns follow the flags the dialog stored; nothing else is laid out.
    StartupHooks::hooks().recomputeGridColumnWidths();
}

void frmMain::MnuToolAnnex_Click()
{
    RunDialogCommand(QStringLiteral("MnuToolAnnex"));
}

void frmMain::MnuToolMode_Click()
{
    RunDialogCommand(QStringLiteral("MnuToolMode"));
}

void frmMain::MnuModelInfo_Click()
{
    RunDialogCommand(QStringLiteral("MnuModelInfo"));
}

void frmMain::RunDialogCommand(const QString& item)
{
    // Handled by name before DialogOfItem so that the column recompute in MnuToolExtended_Click
    // runs after the dialog.
    if (item == QLatin1String("MnuToolExtended")) {
        MnuToolExtended_Click();
        return;
    }
    // The boot picture dialog talks to the radio: not while another session runs.
    if (item == QLatin1String("MnuToolBootImage") && RadioSession::IsBusy())
        return;
    const QString dialog = frmMain_Commands::DialogOfItem(item);
    // An item with no dialog name does nothing.
    if (!dialog.isEmpty())
        ShowDialog(dialog);
}

void frmMain::MnuSetInit_Click()
{
    frmMain_Commands::MnuSetInit_Click();
}

void frmMain::MnuToolRec_Click()
{
    frmMain_Commands::MnuToolRec_Click();
}

void frmMain::MnuToolIn_Click()
{
    frmMain_Commands::MnuToolIn_Click();
}

void frmMain::MnuToolUpdate_Click()
{
    frmMain_Commands::MnuToolUpdate_Click();
}

void frmMain::MnuToolDefaultCH_Click()
{
    frmMain_Commands::MnuToolDefaultCH_Click();
    // Rebuilds the zone names, as after any dialog.
    Form_Activate();
}

void frmMain::MnuViewToolBar_Click()
{
    QAction* item = findChild<QAction*>(QStringLiteral("MnuViewToolBar"));
    // Called directly, not through a triggered action, so the tick is inverted here before the bar
    // follows it.
    item->setChecked(!item->isChecked());
    applyViewTick(item, toolBar_);
}

void frmMain::MnuViewStatusBar_Click()
{
    QAction* item = findChild<QAction*>(QStringLiteral("MnuViewStatusBar"));
    item->setChecked(!item->isChecked());
    applyViewTick(item, statusBar());
}

void frmMain::applyViewTick(QAction* item, QWidget* bar)
{
    bar->setVisible(item->isChecked());
    // Tree and grids take up the freed (or give up the needed) height at once.
    if (QLayout* l = layout())
        l->activate();
    // Applies the current split again after the layout change, so it stays 30 twips from each
    // edge.
    SizeControls(splitPosition());
}

void frmMain::MnuHelpContent_Click()
{
    platform::sys::openDocument(frmMain_Commands::HelpFilePath());
}

bool frmMain::event(QEvent* e)
{
    // Every activation rebuilds the zone names before the base class handles the event.
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return QMainWindow::event(e);
}

void frmMain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    Form_Activate(); // offscreen platforms may never activate the window
}

bool frmMain::eventFilter(QObject* watched, QEvent* e)
{
    // The filter is installed on qApp, so it also sees the tree viewport's resizes; nodes cut off
    // at the new width get their tooltips again.
    if (e->type() == QEvent::Resize && tree_ && watched == tree_->viewport())
        MarkCutTreeNodes();
    // Enter on a tree node does what a click does: the keyboard's way to every grid and dialog.
    if (e->type() == QEvent::KeyPress && watched == tree_) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Auto-repeat is ignored so a held Enter does not launch the same node again and again;
        // returning true keeps the tree from handling the key.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !k->isAutoRepeat()) {
            runNodeClick(tree_->currentItem());
            return true;
        }
    }
    if (e->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // Only top-level windows other than this one are listed, each once; entries for deleted
        // windows become null through QPointer.
        if (w->isWindow() && w != this) {
            bool known = false;
            for (const auto& p : std::as_const(windowOrder_))
                known = known || p == w;
            if (!known)
                windowOrder_.append(QPointer<QWidget>(w));
        }
    }
    // Every other event is passed on; only Enter on the tree is consumed.
    return QMainWindow::eventFilter(watched, e);
}

void frmMain::closeOtherWindows()
{
    // Walking from the end reaches the last shown window first; null entries for windows already
    // gone are skipped.
    for (auto it = windowOrder_.crbegin(); it != windowOrder_.crend(); ++it)
        if (*it && (*it)->isVisible())
            (*it)->close();
    // Windows shown before this one registered: any order.
    const QList<QWidget*> rest = QApplication::topLevelWidgets();
    // A second pass over all top-level windows also reaches those shown before the filter was
    // installed.
    for (QWidget* w : rest)
        if (w != this && w->isVisible())
            w->close();
}

void frmMain::closeEvent(QCloseEvent* e)
{
    // unloaded_ makes the checks run only once: any later close event is accepted at once, without
    // asking again.
    if (!unloaded_) {
        if (!frmMain_Logic::QueryUnload()) {
            e->ignore();
            return;
        }
        unloaded_ = true;
        // Removed before other windows are closed, so no window shown during shutdown joins
        // windowOrder_ while it is walked.
        qApp->removeEventFilter(this);
        StartupHooks::hooks().closePort();
        closeOtherWindows();
        // A minimized window's frame is not stored, so the previously stored position stays for
        // the next start.
        if (!isMinimized())
            ModMain::StoreWindowPosition(frameGeometry());
        frmMain_Logic::SaveViewFlags(); // failure is silent
        // The user's decimal separator was never changed: nothing to restore.
    }
    e->accept();
}

// ---- Codeplug tree and grid selection ----

void frmMain::installDefaultLaunchers()
{
    // The windows that exist; the other settings dialogs and record editors register themselves.
    // No window pointer is kept: the registry outlives this window.
    const auto parent = [] { return dynamic_cast<QWidget*>(MainWindow::service()); };
    // parent() asks for the service at launch time, so a launcher run after this window is gone
    // gets nullptr or the newer service.
    frmMain_Launchers::setDefault(QStringLiteral("Frm_Normal"), [parent] { Frm_Normal::ShowModal(parent()); });
    frmMain_Launchers::setDefault(QStringLiteral("Frm_X_Record"), [parent] { Frm_X_Record::ShowModal(parent()); });
    frmMain_Launchers::setDefault(QStringLiteral("FrmComSet"), [] { LinkUi::ShowPortDialog(); });
    frmMain_Launchers::setDefault(QStringLiteral("frmAbout"), [parent] { frmAbout::ShowModal(parent()); });
    // Wraps a dialog factory: each launch builds a new dialog owned by a unique_ptr, runs it
    // through the prompt interface, and deletes it when the lambda returns.
    const auto modal = [parent](auto makeDialog) {
        return [parent, makeDialog] {
            auto dlg = makeDialog(parent());
            platform::prompt().exec(*dlg);
        };
    };
    frmMain_Launchers::setDefault(QStringLiteral("FrmLanguage"),
                                  modal([](QWidget* p) { return std::make_unique<FrmLanguage>(p); }));
    frmMain_Launchers::setDefault(QStringLiteral("Frm_ToolMode"),
                                  modal([](QWidget* p) { return std::make_unique<Frm_ToolMode>(p); }));
    frmMain_Launchers::setDefault(QStringLiteral("Frm_Extended"),
                                  modal([](QWidget* p) { return std::make_unique<Frm_Extended>(p); }));
    frmMain_Launchers::setDefault(QStringLiteral("Frm_Annex"),
                                  modal([](QWidget* p) { return std::make_unique<Frm_Annex>(p); }));
    frmMain_Launchers::setDefault(QStringLiteral("FrmModel"), [parent] { FrmModel::ShowModal(parent()); });
    frmMain_Launchers::setDefault(QStringLiteral("Frm_AutoTest"), [] { Frm_AutoTest::ShowModal(); });
    frmMain_Launchers::setDefault(QStringLiteral("Frm_Pic"), [] { Frm_Pic::ShowModal(); });
    // Stand-ins naming the dialogs that register themselves once they exist.
    for (const char* name : frmMain_Commands::StubDialogNames()) {
        const QString n = QString::fromLatin1(name);
        // Frm_Import alone opens modeless, as one window reused per name; every other name blocks
        // until closed.
        if (n == QLatin1String("Frm_Import"))
            frmMain_Launchers::setDefault(n, [n, parent] { StubDialog::ShowModeless(n, parent()); });
        else
            frmMain_Launchers::setDefault(n, [n, parent] { StubDialog::ShowModal(n, parent()); });
    }
}

bool frmMain::ShowDialog(const QString& name)
{
    // false when no launcher is registered under the name; only a launch that ran rebuilds the
    // zone names.
    const bool ran = frmMain_Launchers::run(name);
    if (ran)
        Form_Activate();
    return ran;
}

void frmMain::runNodeClick(QTreeWidgetItem* node)
{
    // A failing command must not take the window down from inside Qt's event handling.
    try {
        tvTreeView_NodeClick(node);
    } catch (...) {
        qWarning("tree command failed");
    }
}

void frmMain::tvTreeView_NodeClick(QTreeWidgetItem* node)
{
    if (!node)
        return;
    using frmMain_Tree::ClickKind;
    // The key stored in UserRole decides the action, not the displayed text.
    const frmMain_Tree::ClickAction a = frmMain_Tree::ActionOf(node->data(0, Qt::UserRole).toString());
    switch (a.kind) {
    case ClickKind::SelectGrid:
        // Selected before the redraw, so gCurGrid and the visible page already point at this grid.
        SelectGrid(a.grid);
        ReShow_GridData(a.grid);
        break;
    case ClickKind::EncryptKeyGrid:
        SelectGrid(a.grid);
        // The row labels are rewritten before the redraw, on every click of the node.
        Mod_Channel::SetGridRowLabels(static_cast<int16_t>(a.grid), *gridModel(a.grid));
        ReShow_GridData(a.grid);
        break;
    case ClickKind::Dialog:
        ShowDialog(QString::fromLatin1(a.dialog));
        break;
    case ClickKind::EmbeddedInfoRead:
        frmMain_Commands::MnuEMg_Click();
        break;
    case ClickKind::Nothing:
        break;
    }
}

void frmMain::SelectGrid(int g)
{
    if (g < 0 || g >= ListKind::Count)
        return;
    // gCurGrid is the grid the pop-up menu items act on.
    gCurGrid = static_cast<int16_t>(g);
    showGrid(g);
    const bool zones = g == ListKind::Zone;
    // The zone-order buttons and their separator show only while the zone grid is selected.
    for (const char* key : {"TSeparator4", "T_Up", "T_Down"})
        if (QAction* a = toolBar_->findChild<QAction*>(QString::fromLatin1(key)))
            a->setVisible(zones);
    if (zones) {
        ListGridView* v = grid(g);
        // With no current row, row 1 becomes current, so the buttons have a row to move.
        if (v->Row() == 0)
            v->setRow(1);
        v->selectRow(v->Row() - 1); // from the current column to the last, on the current row
        // Measured now, while the zone grid is the shown page, and kept for KeepZoneRowVisible.
        zoneVisibleRowCount_ = GetVisibleRowCount(g);
    }
}

// ---- Grid interaction and row commands ----

void frmMain::redrawRow(int kind, int row)
{
    Mod_Edit::ShowGridRowByData(static_cast<int16_t>(kind), row, *gridModel(kind));
}

void frmMain::MSFlexGrid1_DblClick(int index)
{
    if (index < 0 || index >= ListKind::Count)
        return;
    const int row = grid(index)->Row();
    if (row < 1)
        return;
    // The row is stored before the editor opens, and the redraw reads gGridRow back afterwards, so
    // if the editor changes gGridRow, that row is the one redrawn.
    gGridRow[static_cast<std::size_t>(index)] = static_cast<int16_t>(row);
    if (index == ListKind::Recording)
        gRecordComm.Selected = row; // the recording view works on the chosen row
    // With an empty editor name, no dialog opens but the row is still redrawn.
    const QString editor = frmMain_Launchers::EditorName(index);
    if (!editor.isEmpty())
        ShowDialog(editor);
    redrawRow(index, gGridRow[static_cast<std::size_t>(index)]);
}

void frmMain::SetListEditMenu(int g, int row)
{
    const frmMain_Rows::ListEditMenuState s = frmMain_Rows::SetListEditMenu(g, row);
    // Positions 0 to 3 follow the order in which buildMenus added the four items.
    const QList<QAction*> items = listEdit_->actions();
    items.at(0)->setEnabled(s.copy);
    items.at(1)->setEnabled(s.cut);
    items.at(2)->setEnabled(s.paste);
    items.at(3)->setEnabled(s.del);
}

void frmMain::MSFlexGrid1_MouseDown(int index, int row, const QPoint& globalPos)
{
    // Only data rows, which are 1 and up, get the menu.
    if (row < 1)
        return;
    SetListEditMenu(index, row);
    // exec blocks until the menu closes, and a chosen item's handler runs before it returns.
    listEdit_->exec(globalPos);
}

void frmMain::RunRowCommand(int index, frmMain_Rows::RowCommand cmd)
{
    if (index < 0 || index >= ListKind::Count)
        return;
    const int row = grid(index)->Row();
    // With no current row, Row() is 0 and nothing runs; the row is redrawn only when frmMain_Rows
    // says it must be.
    if (row >= 1 && frmMain_Rows::RunRowCommand(index, row, cmd))
        redrawRow(index, row);
}

void frmMain::MnuLECopy_Click()
{
    RunRowCommand(gCurGrid, frmMain_Rows::RowCommand::Copy);
}

void frmMain::MnuLECut_Click()
{
    RunRowCommand(gCurGrid, frmMain_Rows::RowCommand::Cut);
}

void frmMain::MnuLEPaste_Click()
{
    RunRowCommand(gCurGrid, frmMain_Rows::RowCommand::Paste);
}

void frmMain::MnuLEDelete_Click()
{
    RunRowCommand(gCurGrid, frmMain_Rows::RowCommand::Delete);
}

void frmMain::tbToolBar_ButtonClick(const QString& key)
{
    // The targets are set up again at each click; frmMain_Commands decides which one the key
    // calls.
    frmMain_Commands::ToolbarTargets t;
    t.commPort = [this] { MnuSetCom_Click(); };
    t.about = [this] { MnuHelpAbout_Click(); };
    t.zoneUp = [this] { MoveZoneUp(); };
    t.zoneDown = [this] { MoveZoneDown(); };
    frmMain_Commands::tbToolBar_ButtonClick(key, t);
}

void frmMain::ZoneOrderKey(int index, int dir)
{
    // The keys press the zone-order buttons, and only where those buttons are offered.
    if (index != ListKind::Zone || gCurGrid != ListKind::Zone)
        return;
    QAction* button = toolBar_->findChild<QAction*>(QString::fromLatin1(dir < 0 ? "T_Up" : "T_Down"));
    // Triggering the action takes the same path as a click, so the key does nothing while the
    // button is hidden or disabled.
    if (button && button->isVisible() && button->isEnabled())
        button->trigger();
}

void frmMain::MnuSetCom_Click()
{
    RunDialogCommand(QStringLiteral("MnuSetCom"));
}

void frmMain::MnuHelpAbout_Click()
{
    RunDialogCommand(QStringLiteral("MnuHelpAbout"));
}

void frmMain::MoveZoneUp()
{
    moveZone(-1);
}

void frmMain::MoveZoneDown()
{
    moveZone(+1);
}

void frmMain::moveZone(int dir)
{
    ListGridView* v = grid(ListKind::Zone);
    const int r = v->Row();
    const int rows = gridModel(ListKind::Zone)->rowCount();
    // With row 5 moving up, target is 4 and upper is 4, so zones 3 and 4 (0-based) swap, rows 4
    // and 5 are redrawn, and row 4 becomes current.
    const int target = frmMain_Rows::MoveZone(r, dir, rows);
    if (target == 0)
        return;
    const int upper = std::min(r, target); // 1-based upper row of the pair
    frmMain_Rows::SwapZones(static_cast<int16_t>(upper - 1), static_cast<int16_t>(upper));
    redrawRow(ListKind::Zone, upper);
    redrawRow(ListKind::Zone, upper + 1);
    v->setRow(target);
    v->selectRow(target - 1);
    const int y = v->rowViewportPosition(target - 1);
    // Only a row wholly outside the viewport recentres the view; a row partly shown is left where
    // it is.
    if (y + v->rowHeight(target - 1) <= 0 || y >= v->viewport()->height()) // not shown at all
        KeepZoneRowVisible();
}

void frmMain::KeepZoneRowVisible()
{
    ListGridView* v = grid(ListKind::Zone);
    // With row 30, 10 visible rows and 100 rows: t is 35, top is 26, so rows 26 to 35 show and row
    // 30 sits near the middle.
    const int top = frmMain_Rows::KeepZoneTopRow(v->Row(), zoneVisibleRowCount_, gridModel(ListKind::Zone)->rowCount());
    // top is 1-based and the model index is 0-based, hence top - 1.
    v->scrollTo(v->model()->index(top - 1, 0), QAbstractItemView::PositionAtTop);
}

int frmMain::zoneTopRow() const
{
    const QTableView* v = grid(ListKind::Zone);
    // rowAt(0) is -1 when no row is at the top, which gives 0.
    return v->rowAt(0) + 1;
}

int frmMain::GetVisibleRowCount(int g) const
{
    const QTableView* v = grid(g);
    const int rows = gridModel(g)->rowCount();
    const int top = v->rowAt(0) + 1;
    // top is 0 when no row is at the viewport's top, and the count is then 0.
    if (top < 1)
        return 0;
    // Rows only: a hidden first column must not make a row look unshown.
    const int height = v->viewport()->height();
    const auto fullyShown = [&](int row) {
        const int y = v->rowViewportPosition(row - 1);
        return y >= 0 && y + v->rowHeight(row - 1) <= height;
    };
    int r = top;
    // Counts the fully shown rows from top, stopping before the last row. For 50 rows with rows 1
    // to 12 fully shown, r stops at 13 and the result is 12; if every row up to 49 fits, r passes
    // rows - 1 and the result is 0.
    while (r <= rows - 1 && fullyShown(r))
        ++r;
    return r > rows - 1 ? 0 : r - top;
}
