#include "listio/Mod_list_LineStr.h"

#include "core/ModShowFreFun.h"

namespace Mod_list_LineStr {

QStringList SplitCsvLine(QStringView line, bool* overflow)
{
    QStringList cells;
    cells.reserve(16);
    QString cell;
    int quotes = 0;
    bool over = false;
    // Characters other than quotes and commas are taken in runs, not one by one.
    qsizetype run = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c != u'"' && c != u',')
            continue;
        cell.append(line.sliced(run, i - run));
        run = i + 1;
        if (c == u'"') {
            ++quotes;
            if (quotes % 2 == 1 && quotes > 1)
                cell += c;
        } else if (quotes % 2 == 1) {
            cell += c;
        } else {
            if (cells.size() >= kMaxCells) {
                over = true;
                break;
            }
            cells << cell;
            cell.clear();
            quotes = 0;
        }
    }
    if (!over) {
        cell.append(line.sliced(run));
        if (cells.size() >= kMaxCells)
            over = true;
        else
            cells << ModShowFreFun::RTrimNul(cell);
    }
    if (overflow)
        *overflow = over;
    return cells;
}

} // namespace Mod_list_LineStr
