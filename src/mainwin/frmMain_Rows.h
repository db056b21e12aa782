#pragma once
// The grids' row commands without widgets: the pop-up menu's enabled states, the key mapping,
// running Copy/Cut/Paste/Delete with the redraw rule, and the zone order (swap, scroll target).
#include <QtCore/qnamespace.h>
#include <cstdint>

namespace frmMain_Rows {

// Enabled states of MnuLECopy, MnuLECut, MnuLEPaste, MnuLEDelete.
struct ListEditMenuState
{
    bool copy = true, cut = true, paste = true, del = true;
    bool operator==(const ListEditMenuState&) const = default;
};
// The pop-up's states for 1-based row of list grid.
ListEditMenuState SetListEditMenu(int grid, int32_t row);

enum class RowCommand { None, Copy, Cut, Paste, Delete };

// The row command of a key with its modifiers: Ctrl+C/X/V with exactly Ctrl (the keypad flag
// ignored), Delete with any modifiers but Ctrl alone.
RowCommand KeyCommand(int key, Qt::KeyboardModifiers modifiers);
// Whether key is Enter (Return or the keypad's Enter).
bool IsEnterKey(int key);
// Whether the key opens the row pop-up menu: the Menu key alone, or Shift+F10.
bool IsMenuKey(int key, Qt::KeyboardModifiers modifiers);
// The zone order key: -1 for Ctrl+Up, +1 for Ctrl+Down (exactly Ctrl, the keypad flag ignored),
// 0 for any other key.
int ZoneMoveKey(int key, Qt::KeyboardModifiers modifiers);

// Whether the list has row commands at all (not the roaming zones, roaming channels, zone bars).
bool HasRowCommands(int grid);
// Runs a row command on 1-based row of list grid; true when the row must be redrawn (Cut and
// Paste when they report a change, Delete always, Copy never).
bool RunRowCommand(int grid, int32_t row, RowCommand cmd);

// Exchanges zones a and b (0-based) whole, each slot keeping its own ID, then the references.
void SwapZones(int16_t a, int16_t b);
// The zone grid's top row that shows row in the middle: t = row + visible \ 2 capped at
// rows - 1, top = max(1, t - visible + 1).
int KeepZoneTopRow(int row, int visibleRows, int rows);
// The row a zone on row r moves to, up (dir -1) or down (+1), in a grid of rows rows (title
// included); 0 when the move is refused (the first zone up, the last one down).
int MoveZone(int r, int dir, int rows);

} // namespace frmMain_Rows
