#pragma once
// Cuts one line of a list file into its cells.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <utility>
#include <vector>

namespace Mod_list_LineStr {

constexpr int kMaxCells = 100;

// Cells of the line: a quote toggles the inside-quotes state, the third, fifth, ... quote of a
// cell is kept (so "" inside quotes is one quote), a comma outside quotes ends the cell and
// restarts the quote counter. Only the last cell is cleaned (trailing blanks, cut at a NUL).
// At most 100 cells are kept; *overflow is set when the line had more. *open is set when the
// line ends inside a quoted cell (an odd number of quotes in its last cell).
QStringList SplitCsvLine(QStringView line, bool* overflow = nullptr, bool* open = nullptr);

// A control character other than tab (C0, DEL, C1): no text of a list file holds one.
inline bool IsControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 ? u != u'\t' : u >= 0x7F && u <= 0x9F;
}

// The cells of the line (by the same rules) that hold control characters: each cell's index and
// its first such character.
std::vector<std::pair<int, QChar>> ControlCells(QStringView line);

} // namespace Mod_list_LineStr
