#pragma once
// Drives a shown window with keys alone, as a keyboard user does: the program's window rules
// installed (Tab out of grids, Enter on the focused button), keys typed into whatever has the
// focus, by the window system or through an accessibility bridge, and the path the focus takes.
// Header only; needs the core window library.
#include "core/ui/WindowRules.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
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

// Who hands the keys to the program: the window system (spontaneous events), or an accessibility
// bridge, which holds each key while a listener on the desktop's accessibility bus (a screen reader)
// looks at it and then sends it on to the widget it was meant for (events that are not spontaneous).
enum class Delivery { WindowSystem, AccessibilityBridge };

inline Delivery& CurrentDelivery()
{
    static Delivery delivery = Delivery::WindowSystem;
    return delivery;
}

// Both deliveries, for tests that walk each.
inline constexpr Delivery kDeliveries[] = {Delivery::WindowSystem, Delivery::AccessibilityBridge};

inline const char* DeliveryName(Delivery d)
{
    return d == Delivery::WindowSystem ? "window system" : "accessibility bridge";
}

// Keys go the given way while the object lives.
class ScopedDelivery
{
public:
    explicit ScopedDelivery(Delivery d) : old_(CurrentDelivery()) { CurrentDelivery() = d; }
    ~ScopedDelivery() { CurrentDelivery() = old_; }
    ScopedDelivery(const ScopedDelivery&) = delete;
    ScopedDelivery& operator=(const ScopedDelivery&) = delete;

private:
    Delivery old_;
};

// Types key into w the current way.
inline void PressOn(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (!w)
        return;
    if (CurrentDelivery() == Delivery::WindowSystem) {
        QTest::keyClick(w, key, modifiers);
        return;
    }
    const char ascii = QTest::keyToAscii(key);
    const QString text =
        ascii && !(modifiers & Qt::ControlModifier) ? QString(QChar::fromLatin1(ascii)) : QString();
    QPointer<QWidget> target(w);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    if (!target)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

// Types key into the focus widget, as the keyboard does.
inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    PressOn(Focus(), key, modifiers);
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
