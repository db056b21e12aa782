/*
 * Builds the list import window, the list export window and the conflict report. Frm_ListFilesBase
 * lays out one pick button and one path box per list kind, puts only the offered kinds into the
 * grid, and fills a box from the subclass's pick when its button is clicked. Frm_Import and
 * Frm_Export connect the action and set buttons to Frm_Import_Logic and Frm_Export_Logic, reading
 * every box through paths(). Install registers the launchers: the import window is held by a
 * static QPointer, so a second launch reuses it, and it deletes itself on close. The export window
 * is a stack dialog run through prompt().exec, and the conflict report is built from
 * gConflictLines.
 */
#include "listio/ui/Frm_ListFiles.h"

#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "core/RunGlobals.h"
#include "core/SaveFileName.h"
#include "core/ui/Module1.h"
#include "listio/Frm_ListFiles_Logic.h"
#include "listio/Mod_List.h"
#include "listio/Mod_ListPort.h"
#include "mainwin/frmMain_Launchers.h"
#include "platform/Prompt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Every caption goes through the language table by id, so the texts follow the loaded language.
QString T(long long id) { return ModFunLang::GetLangText(id); }
// dynamic_cast yields null when the service is not a QWidget, and the windows are then made
// without a parent.
QWidget* mainWindow() { return dynamic_cast<QWidget*>(MainWindow::service()); }

// The text id is stored in the tag property next to the text. With autoDefault off, the dialog's
// Enter key does not click the button.
QPushButton* button(QWidget* parent, const char* name, int textId)
{
    auto* b = new QPushButton(T(textId), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setProperty(Module1::kTagProperty, textId);
    b->setAutoDefault(false);
    b->setMinimumWidth(110);
    return b;
}

// A function-local static, so one pointer exists for the whole run. QPointer turns null once the
// window is deleted on close, which lets the launcher build a new one.
QPointer<Frm_Import>& importWindow()
{
    static QPointer<Frm_Import> w;
    return w;
}

} // namespace

// Every kind below ListFileKind::Count gets its button and box, even hidden ones, so both arrays
// hold a widget at each kind index that paths() reads. Only offered kinds take a grid row, so the
// shown rows have no gaps.
Frm_ListFilesBase::Frm_ListFilesBase(QWidget* parent, const char* name, int captionId, int listId, int actionId)
    : QDialog(parent)
{
    setObjectName(QString::fromLatin1(name));
    setProperty(Module1::kTagProperty, captionId);
    setWindowTitle(T(captionId));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(7);
    int row = 0;
    for (int k = 0; k < ListFileKind::Count; ++k) {
        auto* b = new QPushButton(Mod_ListPort::KindCaption(k), this);
        b->setObjectName(QStringLiteral("CommandIn%1").arg(k));
        // Pick buttons are tagged 29110 plus the kind; for example, kind 3 gets 29113.
        b->setProperty(Module1::kTagProperty, 29110 + k);
        b->setAutoDefault(false);
        b->setMinimumWidth(140);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text_File%1").arg(k));
        box->setMinimumWidth(360);
        CommandIn[static_cast<size_t>(k)] = b;
        Text_File[static_cast<size_t>(k)] = box;
        if (Mod_ListPort::IsOfferedKind(k)) {
            grid->addWidget(b, row, 0);
            grid->addWidget(box, row, 1);
            ++row;
        } else {
            b->hide();
            box->hide();
        }
        // pick is virtual and runs only on click, after construction, so the subclass's override
        // answers. An empty result (dialog cancelled) leaves the box's text as it was.
        connect(b, &QPushButton::clicked, this, [this, k] {
            const QString p = pick(k);
            if (!p.isEmpty())
                Text_File[static_cast<size_t>(k)]->setText(p);
        });
    }
    layout->addLayout(grid);
    Command_List = button(this, "Command_List", listId);
    // Only Frm_Import passes 29102, so its action button is named Command_Import and any other id
    // gives Command_Export.
    Command_Action = button(this, actionId == 29102 ? "Command_Import" : "Command_Export", actionId);
    Command_Close = button(this, "Command_Close", 29103);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command_List);
    buttons->addStretch();
    buttons->addWidget(Command_Action);
    buttons->addWidget(Command_Close);
    layout->addLayout(buttons);
    connect(Command_Close, &QPushButton::clicked, this, &QDialog::close);
}

// The array is indexed by kind, hidden kinds included; their boxes are never shown, so they hold
// whatever text was set.
std::array<QString, 20> Frm_ListFilesBase::paths() const
{
    std::array<QString, 20> p;
    for (size_t k = 0; k < p.size(); ++k)
        p[k] = Text_File[k]->text();
    return p;
}

// ---- Import ----

Frm_Import::Frm_Import(QWidget* parent) : Frm_ListFilesBase(parent, "Frm_Import", 29100, 29101, 29102)
{
    // The window is deleted when closed, which nulls importWindow() and makes the next launch
    // build a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    // The flag is cleared only when a window is created, not when an existing one is shown again.
    gImportDone = 0;
    connect(Command_Action, &QPushButton::clicked, this, &Frm_Import::Command_Import_Click);
    connect(Command_List, &QPushButton::clicked, this, &Frm_Import::Command_List_Click);
}

QString Frm_Import::pick(int kind)
{
    return platform::prompt().openFileName(Mod_ListPort::KindName(kind), QString(),
                                           Frm_Import_Logic::Filter(kind));
}

void Frm_Import::Command_Import_Click()
{
    // The import runs to its end without an event pass (the progress window only repaints), so no
    // command of the main window can start in the middle of a commit. A refused file keeps the
    // window and its paths, to be mended and imported again.
    if (Frm_Import_Logic::ImportPaths(paths()) && !Mod_List::AnyFileRefused())
        close();
}

// A cancelled file dialog returns an empty path and nothing is imported.
void Frm_Import::Command_List_Click()
{
    const QString p = platform::prompt().openFileName(platform::PlainCaption(T(29101)), QString(), Frm_Import_Logic::ListFilter());
    if (p.isEmpty())
        return;
    if (Frm_Import_Logic::ImportList(p) && !Mod_List::AnyFileRefused())
        close();
}

// Null when no import window exists or it was closed and deleted.
Frm_Import* Frm_Import::Loaded() { return importWindow().data(); }

void Frm_Import::Install()
{
    // An open window is raised and focused rather than duplicated.
    frmMain_Launchers::set(QStringLiteral("Frm_Import"), [] {
        QPointer<Frm_Import>& w = importWindow();
        if (!w)
            w = new Frm_Import(mainWindow());
        w->show();
        w->raise();
        w->activateWindow();
    });
    // The conflict report is parented to the open import window when there is one, otherwise to
    // the main window, and runs modally.
    Frm_Import_Logic::conflictReport() = [] {
        Frm_Conflict report(Frm_Import::Loaded() ? static_cast<QWidget*>(Frm_Import::Loaded()) : mainWindow());
        platform::prompt().exec(report);
    };
}

// ---- Export ----

Frm_Export::Frm_Export(QWidget* parent) : Frm_ListFilesBase(parent, "Frm_Export", 29130, 29131, 29132)
{
    connect(Command_Action, &QPushButton::clicked, this, &Frm_Export::Command_Export_Click);
    connect(Command_List, &QPushButton::clicked, this, &Frm_Export::Command_List_Click);
}

QString Frm_Export::pick(int kind)
{
    return SaveFileName::Ask(Mod_ListPort::KindName(kind), QString(),
                             Frm_Export_Logic::Filter(kind));
}

// The window is accepted once ExportPaths returns.
void Frm_Export::Command_Export_Click()
{
    Frm_Export_Logic::ExportPaths(paths());
    accept();
}

void Frm_Export::Command_List_Click()
{
    // The list file uses the same filter for export as for import. An empty path is passed on to
    // ExportList, and the window stays open when ExportList returns false.
    const QString p = SaveFileName::Ask(platform::PlainCaption(T(29131)), QString(), Frm_Import_Logic::ListFilter());
    if (Frm_Export_Logic::ExportList(p))
        accept();
}

void Frm_Export::Install()
{
    frmMain_Launchers::set(QStringLiteral("Frm_Export"), [] {
        // The dialog lives on the stack and is destroyed when exec returns and the lambda ends.
        Frm_Export dlg(mainWindow());
        platform::prompt().exec(dlg);
    });
}

// ---- Conflict report ----

Frm_Conflict::Frm_Conflict(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Conflict"));
    setProperty(Module1::kTagProperty, 29210);
    setWindowTitle(T(29210));
    auto* layout = new QVBoxLayout(this);
    // One read-only column, with one row per line of gConflictLines in order.
    MSFlexGrid1 = new QTableWidget(static_cast<int>(gConflictLines.size()), 1, this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setHorizontalHeaderLabels({T(29211)});
    MSFlexGrid1->horizontalHeader()->setStretchLastSection(true);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < gConflictLines.size(); ++r) {
        auto* item = new QTableWidgetItem(gConflictLines[r]);
        item->setTextAlignment(Qt::AlignCenter);
        MSFlexGrid1->setItem(r, 0, item);
    }
    MSFlexGrid1->setMinimumSize(480, 300);
    layout->addWidget(MSFlexGrid1);
    CommandClose = button(this, "CommandClose", 90002);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(CommandClose);
    layout->addLayout(row);
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::accept);
}
