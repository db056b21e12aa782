/*
 * Decides the list grids' row commands: which edit-menu items a row enables, which key gives which
 * command, and running copy, cut, paste and delete through Mod_Batch. Grid rows are 1-based and
 * record tables 0-based, so grid row r means record r-1. It also swaps two zone records while each
 * slot keeps its ID, then calls Mod_Update::SwapZoneRefs. It also computes the target rows of zone
 * moves and the scroll position that keeps a row in view.
 */
#include "mainwin/frmMain_Rows.h"

#include "codeplug/Mod_Batch.h"
#include "codeplug/Mod_Update.h"
#include "codeplug/Tables.h"

#include <algorithm>

namespace frmMain_Rows {

namespace {

template <typename Table>
bool usedIn(const Table& t, int32_t row)
{
    // A row is used when it maps into the table and that record's Valid is positive; row 1 checks
    // t[0], while row 0 and rows past the end are unused.
    return row >= 1 && row <= static_cast<int32_t>(t.size()) && t[static_cast<std::size_t>(row - 1)].Valid > 0;
}

bool rowUsed(int grid, int32_t row)
{
    switch (grid) {
    case ListKind::Channel: return usedIn(gChannelList, row);
    case ListKind::RadioId: return usedIn(gRadioIdList, row);
    case ListKind::Zone: return usedIn(gZoneList, row);
    case ListKind::ScanList: return usedIn(gScanListTable, row);
    case ListKind::Contact: return usedIn(gContactList, row);
    case ListKind::GCallList: return usedIn(gGCallList, row);
    default: return false;
    }
}

} // namespace

ListEditMenuState SetListEditMenu(int grid, int32_t row)
{
    ListEditMenuState s;
    // Paste starts from the kind's clipboard flag, and kinds outside 0..Count-1 never enable it;
    // Copy keeps ListEditMenuState's default unless a case below changes it.
    s.paste = grid >= 0 && grid < ListKind::Count && gClipboardFlags[static_cast<std::size_t>(grid)] != 0;
    const bool used = rowUsed(grid, row);
    switch (grid) {
    case ListKind::Channel:
    case ListKind::Zone:
    case ListKind::ScanList:
    case ListKind::GCallList:
        // Copy and paste stay as set above; cut and delete need a used row.
        s.cut = s.del = used;
        break;
    case ListKind::RadioId:
        s.copy = s.cut = s.paste = false;
        s.del = used;
        break;
    case ListKind::Contact:
        s.copy = s.cut = s.paste = false;
        // Grid row r is contact record r-1, and Mod_Batch can forbid deleting it even when the row
        // is used.
        s.del = used && !Mod_Batch::IsOnlyCallType1Contact(row - 1);
        break;
    case ListKind::EncryptCode:
        s = {false, false, false, false};
        break;
    case ListKind::EncryptKey:
        break; // Paste keeps its flag, which nothing sets
    default:
        // Other kinds keep the defaults and the paste flag, except the roam and zone-bar kinds,
        // where every item is off.
        if (!HasRowCommands(grid))
            s = {false, false, false, false};
        break;
    }
    return s;
}

RowCommand KeyCommand(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag is masked, so keypad Delete acts like the main key. Delete with exactly Ctrl
    // gives None, while plain Delete or Shift+Delete gives Delete. The letters need exactly Ctrl,
    // so Ctrl+Shift+C gives None.
    const Qt::KeyboardModifiers m = modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    if (key == Qt::Key_Delete)
        return m == Qt::ControlModifier ? RowCommand::None : RowCommand::Delete;
    if (m != Qt::ControlModifier)
        return RowCommand::None;
    switch (key) {
    case Qt::Key_C: return RowCommand::Copy;
    case Qt::Key_X: return RowCommand::Cut;
    case Qt::Key_V: return RowCommand::Paste;
    default: return RowCommand::None;
    }
}

bool IsEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool IsMenuKey(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers m = modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    // The Menu key counts only with no modifier, and F10 only with Shift alone.
    return (key == Qt::Key_Menu && m == Qt::NoModifier) || (key == Qt::Key_F10 && m == Qt::ShiftModifier);
}

int ZoneMoveKey(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad's arrows (Num Lock off) carry the keypad flag.
    if ((modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) != Qt::ControlModifier)
        return 0;
    // E.g. Ctrl+Up gives -1, Ctrl+Shift+Up gives 0 and Ctrl+Left gives 0.
    return key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
}

bool HasRowCommands(int grid)
{
    return grid != ListKind::RoamZone && grid != ListKind::RoamChannel && grid != ListKind::ZoneBars;
}

bool RunRowCommand(int grid, int32_t row, RowCommand cmd)
{
    // Row 0 and negative rows run nothing. The result is false for copy, Mod_Batch's own result
    // for cut and paste, and true for delete.
    if (!HasRowCommands(grid) || row < 1)
        return false;
    const auto kind = static_cast<int16_t>(grid);
    switch (cmd) {
    case RowCommand::Copy:
        Mod_Batch::CopyListRow(kind, row);
        return false;
    case RowCommand::Cut:
        return Mod_Batch::CutListRow(kind, row);
    case RowCommand::Paste:
        return Mod_Batch::PasteListRow(kind, row);
    case RowCommand::Delete:
        Mod_Batch::DeleteListRow(kind, row);
        return true;
    case RowCommand::None:
        break;
    }
    return false;
}

void SwapZones(int16_t a, int16_t b)
{
    if (a < 0 || b < 0 || a >= kZoneSlots || b >= kZoneSlots || a == b)
        return;
    ZoneRec& za = gZoneList[static_cast<std::size_t>(a)];
    ZoneRec& zb = gZoneList[static_cast<std::size_t>(b)];
    // Swapping whole records would move the IDs too, so each slot's original ID is written back
    // after the swap.
    const int16_t idA = za.ID, idB = zb.ID;
    std::swap(za, zb);
    za.ID = idA;
    zb.ID = idB;
    Mod_Update::SwapZoneRefs(a, b);
}

int KeepZoneTopRow(int row, int visibleRows, int rows)
{
    // Aims to put the row near the middle of the view, clamped to the last row and to row 1. Row
    // 10 with 8 visible of 100 rows gives t = 14 and top 7; row 98 gives t = 102, clamped to 99,
    // and top 92.
    int t = row + visibleRows / 2;
    if (t >= rows)
        t = rows - 1;
    return std::max(1, t - visibleRows + 1);
}

int MoveZone(int r, int dir, int rows)
{
    // Returns the target row, or 0 for no move. With 17 rows, up from 1 gives 0, down from 16
    // gives 0, down from 5 gives 6, and down from 0 gives 0.
    if (dir < 0)
        return r < 2 ? 0 : r - 1;
    return r >= rows - 1 || r < 1 ? 0 : r + 1;
}

} // namespace frmMain_Rows
