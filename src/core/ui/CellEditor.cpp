#include "core/ui/CellEditor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QWidget>

namespace CellEditor {

bool Place(QAbstractItemView* grid, int row, int col, QWidget* editor, Fit fit)
{
    if (!grid || !editor || !grid->model())
        return false;
    const QModelIndex index = grid->model()->index(row, col);
    if (!index.isValid())
        return false;
    if (editor->parentWidget() != grid->viewport()) {
        const bool wasHidden = editor->isHidden();
        editor->setParent(grid->viewport());
        editor->setVisible(!wasHidden);
    }
    const QRect cell = grid->visualRect(index);
    const int height = fit == Fit::WholeCell ? cell.height() : editor->sizeHint().height();
    editor->setGeometry(cell.left(), cell.top(), cell.width(), height);
    return true;
}

void Show(QWidget* editor)
{
    if (!editor)
        return;
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
}

void Hide(QWidget* editor)
{
    if (!editor)
        return;
    QWidget* grid = editor->parentWidget() ? editor->parentWidget()->parentWidget() : nullptr;
    QWidget* focus = QApplication::focusWidget();
    const bool hadFocus = focus && (focus == editor || editor->isAncestorOf(focus));
    editor->hide();
    if (hadFocus && grid)
        grid->setFocus(Qt::OtherFocusReason);
}

} // namespace CellEditor
