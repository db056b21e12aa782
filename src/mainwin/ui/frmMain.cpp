#include "mainwin/ui/frmMain.h"

#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/StartupHooks.h"
#include "core/ui/FrmLanguage.h"
#include "core/ui/Frm_Annex.h"
#include "core/ui/Frm_Extended.h"
#include "core/ui/Frm_ToolMode.h"
#include "core/ui/Module1.h"
#include "mainwin/frmMain_Logic.h"
#include "platform/Prompt.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    frmMain_Logic::ApplyLoadFlags();

    // Captions are text IDs; the localiser replaces them and keeps the IDs for a language change.
    QMenu* mnuFile = addMenu("mnuFile", "1000");
    QAction* exitItem = addItem(mnuFile, "mnuFileExit", "1006");
    connect(exitItem, &QAction::triggered, this, &QWidget::close);

    QMenu* mnuEdit = addMenu("mnuEdit", "1010");
    QAction* viewDtmf = addItem(mnuEdit, "MnuViewDTMF", "1023");
    QAction* view2Tone = addItem(mnuEdit, "MnuView2Tone", "1024");
    QAction* view5Tone = addItem(mnuEdit, "MnuView5Tone", "1025");
    mnuEdit->menuAction()->setVisible(false);

    QMenu* mnuSet = addMenu("MnuSet", "1030");
    QAction* setLanguage = addItem(mnuSet, "MnuSetLanguage", "1032");
    connect(setLanguage, &QAction::triggered, this, &frmMain::MnuSetLanguage_Click);

    QMenu* mnuTool = addMenu("MnuTool", "29000");
    QAction* toolMode = addItem(mnuTool, "MnuToolMode", "29004");
    QAction* toolExtended = addItem(mnuTool, "MnuToolExtended", "29005");
    QAction* toolAnnex = addItem(mnuTool, "MnuToolAnnex", "29009");
    connect(toolMode, &QAction::triggered, this, &frmMain::MnuToolMode_Click);
    connect(toolExtended, &QAction::triggered, this, &frmMain::MnuToolExtended_Click);
    connect(toolAnnex, &QAction::triggered, this, &frmMain::MnuToolAnnex_Click);

    QMenu* mnuHelp = addMenu("MnuHelp", "1050");
    QAction* autoTest = addItem(mnuHelp, "MnuHelpAutoTest", "1053");

    const auto vis = frmMain_Logic::CurrentMenuVisibility();
    autoTest->setVisible(vis.helpAutoTest);
    toolMode->setVisible(vis.toolMode);
    setLanguage->setVisible(vis.setLanguage);
    view5Tone->setVisible(vis.view5Tone);
    view2Tone->setVisible(vis.view2Tone);
    viewDtmf->setVisible(vis.viewDtmf);

    captionLabel_ = new QLabel(this);
    captionLabel_->setObjectName(QStringLiteral("CaptionLabel"));
    captionLabel_->setAlignment(Qt::AlignCenter);
    setCentralWidget(captionLabel_);

    Module1::SetFormLangText(this);

    const QScreen* screen = QApplication::primaryScreen();
    const QRect pos = ModMain::LoadWindowPosition(screen ? screen->availableSize() : QSize(1024, 768));
    move(pos.topLeft());
    resize(pos.size());

    LoadShowTree();
    ShowListByData();
    MainWindow::setService(this);
}

frmMain::~frmMain()
{
    if (MainWindow::service() == this)
        MainWindow::setService(nullptr);
}

QMenu* frmMain::addMenu(const char* name, const char* captionId)
{
    QMenu* m = menuBar()->addMenu(QString::fromLatin1(captionId));
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

QAction* frmMain::addItem(QMenu* menu, const char* name, const char* captionId)
{
    QAction* a = menu->addAction(QString::fromLatin1(captionId));
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

void frmMain::Form_ReLoad()
{
    Module1::SetFormLangText(this);
    LoadShowTree();
    ShowListByData();
}

void frmMain::LoadShowTree()
{
    ++treeBuilds_;
}

void frmMain::ShowListByData()
{
    // The codeplug file name joins once codeplug files exist.
    setCaption(frmMain_Logic::BuildCaption(gBandText, ModFunLang::GetLangText(2012), QString()));
}

void frmMain::ReShow_GridData(int)
{
}

QString frmMain::caption() const
{
    return windowTitle();
}

void frmMain::setCaption(const QString& text)
{
    setWindowTitle(text);
    captionLabel_->setText(text);
}

void frmMain::MnuSetLanguage_Click()
{
    FrmLanguage dlg(this);
    platform::prompt().exec(dlg);
}

void frmMain::MnuToolExtended_Click()
{
    Frm_Extended dlg(this);
    platform::prompt().exec(dlg);
    StartupHooks::hooks().recomputeGridColumnWidths();
}

void frmMain::MnuToolAnnex_Click()
{
    Frm_Annex dlg(this);
    platform::prompt().exec(dlg);
}

void frmMain::MnuToolMode_Click()
{
    Frm_ToolMode dlg(this);
    platform::prompt().exec(dlg);
}

void frmMain::closeOtherWindows()
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget* w = *it;
        if (w != this && w->isVisible())
            w->close();
    }
}

void frmMain::closeEvent(QCloseEvent* e)
{
    if (!unloaded_) {
        unloaded_ = true;
        ModMain::UnloadMainWindow([this] { closeOtherWindows(); }, QRect(pos(), size()), isMinimized());
    }
    e->accept();
}
