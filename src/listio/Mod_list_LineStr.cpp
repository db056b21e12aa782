#include "listio/Mod_list_LineStr.h"

#include "core/ModShowFreFun.h"

#include <algorithm>

namespace Mod_list_LineStr {

namespace {

// The text of one cell holding quote characters: the quotes dropped but the third, fifth, ... kept.
QString quotedCell(QStringView raw)
{
    QString cell;
    int quotes = 0;
    qsizetype run = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != u'"')
            continue;
        cell.append(raw.sliced(run, i - run));
        run = i + 1;
        if (++quotes % 2 == 1 && quotes > 1)
            cell += u'"';
    }
    cell.append(raw.sliced(run));
    return cell;
}

// A cell as written between its commas, with the number of quote characters in it. Most cells
// are written in one pair of quotes or none: their text is a slice, taken in one copy.
QString cellText(QStringView raw, int quotes)
{
    if (quotes == 0)
        return raw.toString();
    if (quotes == 2 && raw.size() >= 2 && raw.front() == u'"' && raw.back() == u'"')
        return raw.sliced(1, raw.size() - 2).toString();
    return quotedCell(raw);
}

} // namespace

QStringList SplitCsvLine(QStringView line, bool* overflow, bool* open)
{
    // The rows of a file hold alike many cells: room for as many as the line before held.
    static thread_local qsizetype lastCells = 16;
    QStringList cells;
    cells.reserve(lastCells);
    int quotes = 0;
    bool over = false;
    qsizetype start = 0;
    const char16_t* const p = line.utf16();
    const qsizetype size = line.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = p[i];
        // Both characters that count here lie below the comma: most units are passed at once.
        if (c > u',')
            continue;
        if (c == u'"') {
            ++quotes;
        } else if (c == u',' && quotes % 2 == 0) {
            if (cells.size() >= kMaxCells) {
                over = true;
                break;
            }
            cells.emplace_back(cellText(line.sliced(start, i - start), quotes));
            start = i + 1;
            quotes = 0;
        }
    }
    if (!over) {
        if (cells.size() >= kMaxCells)
            over = true;
        else
            cells.emplace_back(ModShowFreFun::RTrimNul(cellText(line.sliced(start), quotes)));
    }
    lastCells = std::max<qsizetype>(cells.size(), 1);
    if (overflow)
        *overflow = over;
    if (open)
        *open = !over && quotes % 2 == 1;
    return cells;
}

std::vector<std::pair<int, QChar>> ControlCells(QStringView line)
{
    std::vector<std::pair<int, QChar>> found;
    int cell = 0, quotes = 0;
    for (const QChar c : line) {
        if (c == u'"') {
            ++quotes;
        } else if (c == u',' && quotes % 2 == 0) {
            ++cell;
            quotes = 0;
        } else if (IsControl(c) && (found.empty() || found.back().first != cell)) {
            found.push_back({cell, c});
        }
    }
    return found;
}

} // namespace Mod_list_LineStr
