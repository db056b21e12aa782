#pragma once
// Small window helpers of the signalling dialogs.
#include "core/MainWindowService.h"
#include "platform/Prompt.h"

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace SignalUi {

// Enter (either key) on w moves the focus to the next control of the tab order and goes no further,
// so it never presses a button of the dialog.
void EnterMovesFocus(QWidget* w);

// Shows items with index selected, refilling only when the entries differ; no signal fires.
void FillList(QComboBox* c, const QStringList& items, int index);
// Sets a box's text only when it differs from what the box stores (TextBoxFilter::SetText).
void SetBoxText(QLineEdit* box, const QString& text);

// A list grid of rows data rows: column 0 numbers the rows (blue, not selectable), the header
// row is 500 twips high with dark blue texts, every cell centred, no in-place editing.
QTableWidget* MakeGrid(QWidget* parent, int rows, const QStringList& headers);
// Lays editor over the whole of cell (row, col), 1-based row.
void PlaceOverCell(QWidget* editor, const QTableWidget* grid, int row, int col);

// Called from a dialog's destructor: its children's signals and the box filters' focus rules stop,
// so nothing reaches the dialog's own members while Qt takes its widgets down.
void Quiesce(QWidget* dialog);

// Opens dialog D modally over the main window.
template <typename D>
void RunModal()
{
    D dlg(dynamic_cast<QWidget*>(MainWindow::service()));
    platform::prompt().exec(dlg);
}

} // namespace SignalUi
