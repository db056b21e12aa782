#pragma once
// Column titles and row labels of the list grids, and the row label the record editors show in
// their window titles.
#include "codeplug/GridText.h"

#include <QString>
#include <cstdint>

namespace Mod_Channel {

// Titles of columns 0 .. count - 2 from the language file (OTHER 10000 + 100 x kind + column;
// kind 17 takes kind 5's); the last column stays untitled.
void SetGridHeaderTexts(int16_t kind, GridText& grid);

// Label of every data row 1 .. count - 1 (see GetGridRowLabel). page is accepted for the callers
// that pass it; the labels do not depend on it.
void SetGridRowLabels(int16_t kind, GridText& grid, int16_t page = 0);

// Label of one grid row: kind 0 "1".."256" then "VFO A", "VFO B" ...; kind 13 ""; kind 17
// gCurSubList x 20000 + row; others the row number.
QString GetGridRowLabel(int16_t kind, int32_t row);

// Row label for an editor title: kind 0 "001".."256" then "VFO A" ...; kind 13 ""; others
// page x 20000 + row.
QString GetRowLabel(int16_t kind, int32_t row, int16_t page);

} // namespace Mod_Channel
