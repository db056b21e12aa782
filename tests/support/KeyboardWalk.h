#pragma once
// Drives a shown window with keys alone, as a keyboard user does: the program's window rules
// installed (Tab out of grids, Enter on the focused button), keys typed into whatever has the
// focus, and the path the focus takes. Header only; needs the core window library.
#include "core/ui/WindowRules.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace KeyboardWalk {

// The widget that has the focus, or the active window when none has.
inline QWidget* Focus()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w : QApplication::activeWindow();
}

// Types key into the focus widget, as the keyboard does.
inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QWidget* w = Focus())
        QTest::keyClick(w, key, modifiers);
}

// A name for the focus widget in failure messages.
inline QString Name(const QWidget* w)
{
    if (!w)
        return QStringLiteral("(none)");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// True when w is grid or lies inside it (an editor over a cell).
inline bool InGrid(const QWidget* w, const QWidget* grid)
{
    return w && (w == grid || grid->isAncestorOf(w));
}

// Presses the arrow keys until the current cell of grid (which has the focus) is (row, col) of its
// model, at most maxPresses times; hidden columns are stepped over as the view does. True when there.
inline bool ArrowTo(const QAbstractItemView* grid, int row, int col, int maxPresses = 200)
{
    for (int i = 0; i < maxPresses; ++i) {
        const QModelIndex at = grid->currentIndex();
        if (at.isValid() && at.row() == row && at.column() == col)
            return true;
        if (!at.isValid() || at.row() != row)
            Press(!at.isValid() || at.row() < row ? Qt::Key_Down : Qt::Key_Up);
        else
            Press(at.column() < col ? Qt::Key_Right : Qt::Key_Left);
    }
    const QModelIndex at = grid->currentIndex();
    return at.isValid() && at.row() == row && at.column() == col;
}

// Presses Tab (Shift+Tab when backwards) until target has the focus, at most maxPresses times;
// path collects where the focus went. True when target was reached.
inline bool TabTo(const QWidget* target, int maxPresses, QStringList* path = nullptr, bool backwards = false)
{
    for (int i = 0; i < maxPresses; ++i) {
        if (Focus() == target)
            return true;
        Press(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        if (path)
            *path << Name(Focus());
    }
    return Focus() == target;
}

} // namespace KeyboardWalk
