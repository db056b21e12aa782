#pragma once
// The floating cell editors of the settings grids: one hidden text box or drop-down list of the
// dialog is laid over the current cell when the cell is opened, shown and focused, and hidden again
// when the dialog commits it. The editor becomes a child of the table's viewport, so it scrolls with
// the cells.
//
//   CellEditor::Place(grid, row, col, box, CellEditor::Fit::WholeCell);
//   CellEditor::Show(box);
//   ... commit box->text() into the cell and the record ...
//   CellEditor::Hide(box);
class QAbstractItemView;
class QWidget;

namespace CellEditor {

// Text boxes take the whole cell; drop-down lists keep their own height.
enum class Fit { WholeCell, CellWidth };

// Moves editor over cell (row, col) of grid: the cell's left, top and width, and with WholeCell
// also its height. Returns false (editor untouched) for a cell outside the model.
bool Place(QAbstractItemView* grid, int row, int col, QWidget* editor, Fit fit);
// Shows editor above the cells and gives it the focus.
void Show(QWidget* editor);
// Hides editor (the focus goes on to the grid when editor had it).
void Hide(QWidget* editor);

} // namespace CellEditor
