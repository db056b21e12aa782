#include "listio/Mod_list_LineStr.h"

#include "core/ModShowFreFun.h"

namespace Mod_list_LineStr {

QStringList SplitCsvLine(QStringView line, bool* overflow)
{
    QStringList cells;
    QString cell;
    int quotes = 0;
    bool over = false;
    for (const QChar c : line) {
        if (c == u'"') {
            ++quotes;
            if (quotes % 2 == 1 && quotes > 1)
                cell += c;
        } else if (c == u',' && quotes % 2 == 1) {
            cell += c;
        } else if (c == u',') {
            if (cells.size() >= kMaxCells) {
                over = true;
                break;
            }
            cells << cell;
            cell.clear();
            quotes = 0;
        } else {
            cell += c;
        }
    }
    if (!over) {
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
