#pragma once
// Cuts one line of a list file into its cells.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Mod_list_LineStr {

constexpr int kMaxCells = 100;

// Cells of the line: a quote toggles the inside-quotes state, the third, fifth, ... quote of a
// cell is kept (so "" inside quotes is one quote), a comma outside quotes ends the cell and
// restarts the quote counter. Only the last cell is cleaned (trailing blanks, cut at a NUL).
// At most 100 cells are kept; *overflow is set when the line had more. *open is set when the
// line ends inside a quoted cell (an odd number of quotes in its last cell).
QStringList SplitCsvLine(QStringView line, bool* overflow = nullptr, bool* open = nullptr);

// Index of the cell of the line that holds the character at pos, by the same rules.
int CellAt(QStringView line, qsizetype pos);

} // namespace Mod_list_LineStr
