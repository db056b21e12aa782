#pragma once
// Ordering of the rows of a member list view: a one-off sort and the up and down moves.
class ListView;

namespace ModShowFreFun {

// Sorts the rows once, ascending by the text of column (0 the item text, k sub-item k).
void SortListView(ListView& lv, int column);

// Moves the 1-based row one place up: numbers every row "0001", "0002", ... in column, swaps the
// numbers of row and row - 1, and sorts by column. Nothing for the first row or a row not present.
void MoveListItemUp(ListView& lv, int column, int row);
// The same one place down; nothing for the last row or a row not present.
void MoveListItemDown(ListView& lv, int column, int row);

} // namespace ModShowFreFun
