/*
 * Shows a modal grid of contact names for ContactPicker and returns the pick through the
 * gContactSel* globals. Frm_Contact_Sel_Logic holds the entries and the marked cell. The dialog
 * lays the entries out row by row, Cols cells per row, and redraws only the cells the logic
 * reports as changed. Selection changes go to the logic's SelChange; a double click or Enter asks
 * the logic's Pick and closes when it succeeds, and Escape rejects. Install plugs a factory into
 * ContactPicker::function(), so each pick builds and runs a fresh dialog.
 */
#include "editors/channel/ui/Frm_Contact_Sel.h"

#include "codeplug/ContactPicker.h"
#include "core/ModFunLang.h"
#include "core/ModPubFun.h"
#include "platform/Prompt.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int kColumnTwips = 2920;
}

Frm_Contact_Sel::Frm_Contact_Sel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Contact_Sel"));
    setWindowTitle(ModFunLang::GetLangText(20095));
    MSFlexGrid1 = new QTableWidget(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->horizontalHeader()->hide();
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    MSFlexGrid1->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MSFlexGrid1);

    const int colWidth = ModPubFun::TwipsToPixels(kColumnTwips);
    // The window starts wide enough for every column plus 24 pixels, and 360 pixels tall.
    resize(colWidth * Frm_Contact_Sel_Logic::Cols + 24, 360);
    // The grid is filled before the signals are connected, so the first fill's current-cell change
    // does not reach SelChange.
    Form_Load();
    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { MSFlexGrid1_SelChange(row, col); });
    connect(MSFlexGrid1, &QTableWidget::cellDoubleClicked, this, [this] { MSFlexGrid1_DblClick(); });
}

void Frm_Contact_Sel::Install()
{
    // The lambda ignores its arguments because the dialog reads its inputs from the globals, and
    // the result is read back from them after exec returns. The dialog lives on the stack and is
    // destroyed when the lambda returns.
    ContactPicker::function() = [](bool, const QString&, int32_t) {
        // The globals already hold the caller's inputs (ContactPicker::Pick sets them).
        Frm_Contact_Sel dlg(QApplication::activeWindow());
        platform::prompt().exec(dlg);
        return ContactPicker::Result{gContactSelDone != 0, gContactSelName, gContactSelCallId};
    };
}

void Frm_Contact_Sel::Form_Load()
{
    logic_.Form_Load();
    FillGrid();
}

void Frm_Contact_Sel::FillGrid()
{
    // Updates are off and signals are blocked while the grid is rebuilt, so setCurrentCell below
    // does not call SelChange and the grid repaints once.
    MSFlexGrid1->setUpdatesEnabled(false);
    const QSignalBlocker block(MSFlexGrid1);
    const int cols = Frm_Contact_Sel_Logic::Cols;
    MSFlexGrid1->clear();
    MSFlexGrid1->setColumnCount(cols);
    const int colWidth = ModPubFun::TwipsToPixels(kColumnTwips);
    for (int c = 0; c < cols; ++c)
        MSFlexGrid1->setColumnWidth(c, colWidth);
    const int rows = logic_.rowCount();
    MSFlexGrid1->setRowCount(rows);
    // Entries fill the rows left to right: with 6 columns, entry 13 lands at row 2, column 1.
    // Cells past the last entry get no item.
    for (int e = 0; e < logic_.ContactCount(); ++e) {
        auto* item = new QTableWidgetItem(logic_.cellText(e / cols, e % cols));
        item->setTextAlignment(Qt::AlignCenter);
        MSFlexGrid1->setItem(e / cols, e % cols, item);
    }
    MSFlexGrid1->setCurrentCell(logic_.currentRow(), logic_.currentCol());
    MSFlexGrid1->setUpdatesEnabled(true);
}

void Frm_Contact_Sel::showEntry(int e)
{
    const int cols = Frm_Contact_Sel_Logic::Cols;
    // Cells without an item, those past the last entry, are skipped.
    if (QTableWidgetItem* item = MSFlexGrid1->item(e / cols, e % cols))
        item->setText(logic_.cellText(e / cols, e % cols));
}

void Frm_Contact_Sel::MSFlexGrid1_SelChange(int row, int col)
{
    for (int e : logic_.SelChange(row, col))
        showEntry(e);
}

void Frm_Contact_Sel::MSFlexGrid1_DblClick()
{
    // The dialog closes only when the logic accepts the cell; otherwise it stays open.
    if (logic_.Pick(MSFlexGrid1->currentRow(), MSFlexGrid1->currentColumn()))
        accept();
}

bool Frm_Contact_Sel::eventFilter(QObject* watched, QEvent* event)
{
    // Enter and Escape are consumed before the table sees them (return true); every other event
    // goes to the base filter.
    if (watched == MSFlexGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            MSFlexGrid1_DblClick();
            return true;
        }
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
