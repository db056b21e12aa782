/*
 * Each overload passes the view's model to the model-level function of the same name, with column
 * and row unchanged.
 */
#include "core/ui/ModShowFreFun_ListView.h"

#include "core/MemberList.h"
#include "core/ui/ListView.h"

namespace ModShowFreFun {

void SortListView(ListView& lv, int column)
{
    SortListView(lv.model(), column);
}

void MoveListItemUp(ListView& lv, int column, int row)
{
    MoveListItemUp(lv.model(), column, row);
}

void MoveListItemDown(ListView& lv, int column, int row)
{
    MoveListItemDown(lv.model(), column, row);
}

} // namespace ModShowFreFun
