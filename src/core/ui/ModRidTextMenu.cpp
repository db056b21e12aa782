/*
 * Swallows right-button mouse presses, releases and double-clicks and every context-menu request
 * on hooked widgets, and lets all other events through. One stateless filter object serves every
 * hooked widget, and on a scroll area it is also put on the viewport.
 */
#include "core/ui/ModRidTextMenu.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace ModRidTextMenu {

namespace {

class RightClickFilter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return static_cast<QMouseEvent*>(e)->button() == Qt::RightButton;
        case QEvent::ContextMenu:
            return true;
        default:
            return QObject::eventFilter(watched, e);
        }
    }
};

RightClickFilter& filter()
{
    // A function-local static is built on first use, so unhooking removes the very object that
    // hooking installed.
    static RightClickFilter f;
    return f;
}

// Multi-line boxes receive their mouse events on the viewport.
QWidget* viewportOf(QWidget* w)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(w);
    return area ? area->viewport() : nullptr;
}

} // namespace

void HookRightClick(QWidget* w)
{
    if (!w)
        return;
    w->installEventFilter(&filter());
    if (QWidget* vp = viewportOf(w))
        vp->installEventFilter(&filter());
}

void UnhookRightClick(QWidget* w)
{
    if (!w)
        return;
    w->removeEventFilter(&filter());
    if (QWidget* vp = viewportOf(w))
        vp->removeEventFilter(&filter());
}

} // namespace ModRidTextMenu
