#pragma once
// Which grid the main window shows and the current cell of each of its twenty grids.
#include <array>
#include <cstdint>

extern int16_t gCurGrid;                    // ListKind of the visible grid
extern int16_t gCurSubList;                 // page of the visible grid, 0 unless a tree key names one
extern std::array<int16_t, 20> gGridRow;    // current row per grid
extern std::array<int16_t, 20> gGridCol;    // current column per grid

namespace Mod_Edit {

// Current grid, page and every grid's row and column back to 0.
void ResetGridPosition();

} // namespace Mod_Edit
