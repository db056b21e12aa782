#include "core/ui/ModShowFreFun_ListView.h"

#include "core/ui/ListView.h"
#include "platform/Numbers.h"

namespace ModShowFreFun {

namespace {

QString columnText(const ListView& lv, int row, int column)
{
    return column == 0 ? lv.text(row) : lv.subText(row, column);
}

void setColumnText(ListView& lv, int row, int column, const QString& text)
{
    if (column == 0)
        lv.setText(row, text);
    else
        lv.setSubText(row, column, text);
}

void swapWith(ListView& lv, int column, int row, int other)
{
    if (row < 1 || other < 1 || row > lv.count() || other > lv.count())
        return;
    for (int i = 1; i <= lv.count(); ++i)
        setColumnText(lv, i, column, platform::num::format(i, QStringLiteral("0000")));
    const QString a = columnText(lv, row, column);
    setColumnText(lv, row, column, columnText(lv, other, column));
    setColumnText(lv, other, column, a);
    SortListView(lv, column);
}

} // namespace

void SortListView(ListView& lv, int column)
{
    lv.sortOnce(column);
}

void MoveListItemUp(ListView& lv, int column, int row)
{
    swapWith(lv, column, row, row - 1);
}

void MoveListItemDown(ListView& lv, int column, int row)
{
    swapWith(lv, column, row, row + 1);
}

} // namespace ModShowFreFun
