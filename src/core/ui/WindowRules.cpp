#include "core/ui/WindowRules.h"

#include "core/ui/WindowPlacement.h"
#include "platform/Prompt.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

namespace WindowRules {

namespace {

// Room the window manager takes in a title bar besides the text: icon, three buttons, margins.
constexpr int kTitleBarExtra = 140;

bool needsCleaning(const QString& s)
{
    return s.contains(u'&') || s.endsWith(QLatin1String("...")) || s.endsWith(QChar(0x2026));
}

void cleanTitle(QWidget* w)
{
    if (!w->isWindow())
        return;
    QString title = w->windowTitle();
    if (title.isEmpty() && qobject_cast<QDialog*>(w))
        title = platform::ProgramTitle();
    else if (needsCleaning(title))
        title = platform::PlainCaption(title);
    if (title != w->windowTitle())
        w->setWindowTitle(title);
}

void cleanToolTip(QWidget* w)
{
    if (needsCleaning(w->toolTip()))
        w->setToolTip(platform::PlainCaption(w->toolTip()));
}

void cleanActionToolTip(QAction* a)
{
    // An action without a tooltip of its own answers its text already stripped by Qt.
    if (a && needsCleaning(a->toolTip()))
        a->setToolTip(platform::PlainCaption(a->toolTip()));
}

// A dialog as wide as its title needs, and on the screen.
void fitDialog(QWidget* w)
{
    if (!w->isWindow() || !qobject_cast<QDialog*>(w))
        return;
    const int need = TitleBarWidth(w, w->windowTitle());
    const int room = WindowPlacement::AvailableArea(w->frameGeometry().center()).width();
    const int wanted = std::min(need, room - WindowPlacement::FrameExtra(w).width());
    if (w->width() < wanted) {
        if (w->maximumWidth() < wanted)
            w->setMaximumWidth(wanted);
        w->setMinimumWidth(wanted);
        w->resize(wanted, w->height());
    } else if (w->minimumWidth() < wanted) {
        w->setMinimumWidth(wanted);
    }
    WindowPlacement::KeepOnScreen(w);
}

class Filter : public QObject
{
protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        switch (e->type()) {
        case QEvent::WindowTitleChange:
            cleanTitle(w);
            if (w->isVisible())
                fitDialog(w);
            break;
        case QEvent::ToolTipChange:
            cleanToolTip(w);
            break;
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
            cleanActionToolTip(static_cast<QActionEvent*>(e)->action());
            break;
        case QEvent::Show:
            if (w->isWindow()) {
                cleanTitle(w);
                fitDialog(w);
            }
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

void Install()
{
    static Filter* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new Filter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

int TitleBarWidth(const QWidget* window, const QString& title)
{
    QFont bold = window->font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + kTitleBarExtra;
}

void Apply(QWidget* w)
{
    if (!w)
        return;
    cleanTitle(w);
    cleanToolTip(w);
    for (QAction* a : w->actions())
        cleanActionToolTip(a);
    for (QWidget* c : w->findChildren<QWidget*>()) {
        cleanToolTip(c);
        for (QAction* a : c->actions())
            cleanActionToolTip(a);
    }
    fitDialog(w);
}

} // namespace WindowRules
