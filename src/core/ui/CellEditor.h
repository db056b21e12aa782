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
//
// Grids whose cells open by a double click open them from the keyboard too (OpenByKeys), and their
// editors close by Enter (stored) or Esc (dropped) (CloseByKeys).
#include <functional>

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

// Enter (either key), F2 or Space on grid with the focus opens its current cell, as a double click
// does: open(row, col) gets the model's row and column. A held key opens once.
void OpenByKeys(QAbstractItemView* grid, std::function<void(int row, int col)> open);
// Keys of an editor laid over a cell of grid. Enter (either key): the grid takes the focus back,
// then store() stores the edit and closes the editor; with no store Enter is left to the editor
// (a button presses itself). Esc: drop() forgets the edit, then the grid takes the focus back. An
// open drop-down list keeps its own keys (Enter chooses, Esc closes the list).
void CloseByKeys(QWidget* editor, QAbstractItemView* grid, std::function<void()> store, std::function<void()> drop);

} // namespace CellEditor
