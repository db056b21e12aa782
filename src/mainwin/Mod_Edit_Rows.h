#pragma once
// Grid row rendering and the display formatters it shares with the look-ups, views and list files.
// No widgets: a grid is anything that can take cell texts (GridCells).
#include "core/Mod_Edit_Format.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace Mod_Edit {

// The cells a row renderer writes: rows and columns counted as the grid shows them (row 0 titles,
// column 0 labels, the last column the untitled filler).
class GridCells
{
public:
    virtual ~GridCells() = default;
    // Rows including the title row.
    virtual int rowCount() const = 0;
    // Columns including the label and filler columns.
    virtual int columnCount() const = 0;
    // Text of data cell (row >= 1, column >= 1); text is cut at its first NUL by the grid.
    virtual void setCell(int row, int column, const QString& text) = 0;
};

// The zone-name look-up list the main window rebuilds on activation (empty before the first).
const QStringList& ZoneNameList();
// Rebuilds it: the 16 stored zone name fields as they are, items 16..254 empty, item 255 "Off".
void RebuildZoneNameList();
// Empties it (the state before the main window's first activation).
void ClearZoneNameList();

// Offset in MHz: "" below 0.001, "#0.00" x 1000 + " KHz" below 1, else GetFreqText + " MHz".
QString GetOffsetFreqText(double value);
// "hh:mm:ss", hours unbounded; a negative duration gives 00:00:00.
QString GetDurationText(int32_t seconds);

// Clears columns 1..cols-1 of one data row and writes the record's texts; rows outside 1..rows-1
// are left untouched.
void ShowGridRowByData(int16_t kind, int32_t row, GridCells& grid);

} // namespace Mod_Edit
