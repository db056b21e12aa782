#include "core/ui/WindowRules.h"

#include "core/ui/WindowPlacement.h"
#include "platform/Prompt.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QToolButton>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace WindowRules {

namespace {

// Room the window manager takes in a title bar besides the text: icon, three buttons, margins.
constexpr int kTitleBarExtra = 140;

// What the rules last left in a title or tooltip: that text is clean, and cleaning it again would
// take a literal "&" ("&&" in the caption) for a marker.
constexpr char kCleanTitle[] = "t410CleanTitle";
constexpr char kCleanToolTip[] = "t410CleanToolTip";

// The rules' own changes raise the events the rules answer; those are not answered again.
bool gApplying = false;

template <class Change>
void applyOnce(Change change)
{
    const bool was = gApplying;
    gApplying = true;
    change();
    gApplying = was;
}

bool needsCleaning(const QObject* o, const char* cleanKey, const QString& s)
{
    if (!s.contains(u'&') && !s.endsWith(QLatin1String("...")) && !s.endsWith(QChar(0x2026)))
        return false;
    const QVariant clean = o->property(cleanKey);
    return !clean.isValid() || clean.toString() != s;
}

// The tooltip Qt answers for an action without one of its own: its text without any "..." and
// without every other "&".
QString qtStrippedText(QString s)
{
    s.remove(QLatin1String("..."));
    for (qsizetype i = 0; i < s.size(); ++i)
        if (s[i] == u'&')
            s.remove(i, 1);
    return s.trimmed();
}

void setCleanTitle(QWidget* w, const QString& title)
{
    applyOnce([&] {
        w->setWindowTitle(title);
        w->setProperty(kCleanTitle, w->windowTitle());
    });
}

// An action whose tooltip is set empty answers its text again: what it answers is what is clean.
template <class Object>
void setCleanToolTip(Object* o, const QString& tip)
{
    applyOnce([&] {
        o->setToolTip(tip);
        o->setProperty(kCleanToolTip, o->toolTip());
    });
}

void cleanTitle(QWidget* w)
{
    if (!w->isWindow())
        return;
    const QString now = w->windowTitle();
    QString title = needsCleaning(w, kCleanTitle, now) ? platform::PlainCaption(now) : now;
    if (title.isEmpty() && qobject_cast<QDialog*>(w))
        title = platform::ProgramTitle();
    if (title != now)
        setCleanTitle(w, title);
}

void cleanToolTip(QWidget* w)
{
    const QString tip = w->toolTip();
    if (!needsCleaning(w, kCleanToolTip, tip))
        return;
    // A tool button shows its action's tooltip, which is clean already.
    if (const auto* b = qobject_cast<QToolButton*>(w);
        b && b->defaultAction() && b->defaultAction()->property(kCleanToolTip).toString() == tip)
        return;
    setCleanToolTip(w, platform::PlainCaption(tip));
}

void cleanActionToolTip(QAction* a)
{
    if (!a)
        return;
    const QString tip = a->toolTip();
    if (!needsCleaning(a, kCleanToolTip, tip))
        return;
    // Without a tooltip of its own the action answers its text as Qt strips it: the caption to
    // clean is the text.
    setCleanToolTip(a, platform::PlainCaption(tip == qtStrippedText(a->text()) ? a->text() : tip));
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
        if (gApplying || !o->isWidgetType())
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

// The filter while it is installed (it goes with the application object).
QPointer<Filter> gFilter;

} // namespace

void Install()
{
    if (gFilter || !qApp)
        return;
    auto* filter = new Filter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
    gFilter = filter;
}

int TitleBarWidth(const QWidget* window, const QString& title)
{
    QFont bold = window->font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + kTitleBarExtra;
}

void SetPlainToolTip(QObject* o, const QString& caption)
{
    if (auto* a = qobject_cast<QAction*>(o))
        setCleanToolTip(a, platform::PlainCaption(caption));
    else if (auto* w = qobject_cast<QWidget*>(o))
        setCleanToolTip(w, platform::PlainCaption(caption));
}

void SetPlainTitle(QWidget* w, const QString& caption)
{
    QString title = platform::PlainCaption(caption);
    if (gFilter && title.isEmpty() && qobject_cast<QDialog*>(w))
        title = platform::ProgramTitle();
    setCleanTitle(w, title);
    if (gFilter && w->isVisible())
        fitDialog(w);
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
