/*
 * Lays a dialog's hidden editor widget over a grid cell, moves the focus between the two, and adds
 * key filters that open a cell and close its editor. Place reparents the editor into the grid's
 * viewport and sizes it to the cell; Show raises and focuses it; Hide hands the focus back to the
 * grid. OpenKeys watches the grid and calls the open callback, while CloseKeys watches the editor
 * and calls store or drop. Each filter is a child of the object it watches, so it is deleted along
 * with that object.
 */
#include "core/ui/CellEditor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace CellEditor {

namespace {

bool plain(const QKeyEvent* e)
{
    // Keypad keys carry KeypadModifier, so masking it out lets the numeric-pad Enter count as a
    // plain key.
    return (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool isEnter(const QKeyEvent* e)
{
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && plain(e);
}

class OpenKeys : public QObject
{
public:
    OpenKeys(QAbstractItemView* grid, std::function<void(int, int)> open)
        : QObject(grid), grid_(grid), open_(std::move(open))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Keys an editor over a cell leaves pass up to the grid too: those open nothing.
        if (watched != grid_ || event->type() != QEvent::KeyPress || !grid_->hasFocus())
            return false;
        const auto* e = static_cast<QKeyEvent*>(event);
        const bool opens = isEnter(e) || (plain(e) && (e->key() == Qt::Key_F2 || e->key() == Qt::Key_Space));
        if (!opens)
            return false;
        const QModelIndex at = grid_->currentIndex();
        // An auto-repeated key is still swallowed, so a held key opens the cell once and does not
        // also move or select in the view.
        if (!e->isAutoRepeat() && at.isValid())
            open_(at.row(), at.column());
        return true;  // the view's own Enter and Space (activate, select) would do nothing more
    }

private:
    QAbstractItemView* grid_;
    std::function<void(int, int)> open_;
};

class CloseKeys : public QObject
{
public:
    CloseKeys(QWidget* editor, QAbstractItemView* grid, std::function<void()> store, std::function<void()> drop)
        : QObject(editor), grid_(grid), store_(std::move(store)), drop_(std::move(drop))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto* e = static_cast<QKeyEvent*>(event);
        // Without a store callback Enter is not taken here, so it reaches the editor itself.
        const bool enter = isEnter(e) && store_;
        const bool esc = e->key() == Qt::Key_Escape && plain(e);
        if (!enter && !esc)
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            e->accept();  // no shortcut of the window takes these keys from the editor
            return true;
        }
        // Repeats of a held key are swallowed, so only the first press stores or drops.
        if (e->isAutoRepeat())
            return true;
        // On Enter the grid takes the focus before store runs; on Esc it takes it only after drop
        // has run.
        if (enter) {
            if (grid_)
                grid_->setFocus(Qt::OtherFocusReason);
            store_();
        } else {
            drop_();
            if (grid_)
                grid_->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }

private:
    // The filter belongs to the editor and may outlive the grid; a deleted grid reads as null here
    // and is skipped.
    QPointer<QAbstractItemView> grid_;
    std::function<void()> store_;
    std::function<void()> drop_;
};

} // namespace

bool Place(QAbstractItemView* grid, int row, int col, QWidget* editor, Fit fit)
{
    if (!grid || !editor || !grid->model())
        return false;
    const QModelIndex index = grid->model()->index(row, col);
    if (!index.isValid())
        return false;
    // Reparenting hides a widget, so its earlier visibility is restored; an editor that was hidden
    // stays hidden until Show.
    if (editor->parentWidget() != grid->viewport()) {
        const bool wasHidden = editor->isHidden();
        editor->setParent(grid->viewport());
        editor->setVisible(!wasHidden);
    }
    const QRect cell = grid->visualRect(index);
    // Example: a cell 100 by 22 with CellWidth and a drop-down whose size hint is 26 high gives a
    // 100 by 26 editor at the cell's top-left corner.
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
    // After Place the editor's parent is the viewport, and the viewport's parent is the grid.
    QWidget* grid = editor->parentWidget() ? editor->parentWidget()->parentWidget() : nullptr;
    QWidget* focus = QApplication::focusWidget();
    // Focus is checked before hide, because hiding a focused widget lets Qt move the focus
    // elsewhere.
    const bool hadFocus = focus && (focus == editor || editor->isAncestorOf(focus));
    editor->hide();
    if (hadFocus && grid)
        grid->setFocus(Qt::OtherFocusReason);
}

void OpenByKeys(QAbstractItemView* grid, std::function<void(int row, int col)> open)
{
    if (grid && open)
        grid->installEventFilter(new OpenKeys(grid, std::move(open)));
}

void CloseByKeys(QWidget* editor, QAbstractItemView* grid, std::function<void()> store, std::function<void()> drop)
{
    if (editor && drop)
        editor->installEventFilter(new CloseKeys(editor, grid, std::move(store), std::move(drop)));
}

} // namespace CellEditor
