#include "core/ui/WindowRules.h"

#include "core/ui/WindowPlacement.h"
#include "platform/Prompt.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace WindowRules {

namespace {

// Room the window manager takes in a title bar besides the text: icon, three buttons, margins.
constexpr int kTitleBarExtra = 140;
// The focus chain is a ring; the bound on a walk round it only guards against a broken one.
constexpr int kChainBound = 100000;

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

// The grid that w is, or lies in (an editor over a cell); none in pop-ups (a drop-down's list).
QAbstractItemView* gridOf(QWidget* w)
{
    if (w->window()->windowType() == Qt::Popup)
        return nullptr;
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (auto* grid = qobject_cast<QAbstractItemView*>(w))
            return grid;
    return nullptr;
}

// The nearest control of the tab order after (before) grid that lies outside it; nullptr when the
// grid is all the window has.
QWidget* besideGrid(QWidget* grid, bool forward)
{
    QWidget* window = grid->window();
    QWidget* w = grid;
    for (int steps = 0; steps < kChainBound; ++steps) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == grid)
            return nullptr;
        if (!grid->isAncestorOf(w) && w->window() == window && TakesTabFocus(w))
            return w;
    }
    return nullptr;
}

// The Tab that a box's Enter stands for while it is delivered (see SendEnterTab).
const QKeyEvent* gEnterTab = nullptr;

// Tab and Shift+Tab inside a grid leave it, whoever delivers them: the window system, or an
// accessibility bridge that holds keys for a listener and sends them on later (no longer
// spontaneous). Only the Tab a box sends for Enter keeps moving between the cells, as the arrow
// keys do.
bool tabOutOfGrid(QWidget* w, QKeyEvent* e)
{
    const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
    if (!tab || e == gEnterTab || (e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return false;
    QAbstractItemView* grid = gridOf(w);
    if (!grid)
        return false;
    const bool forward = e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier);
    if (QWidget* next = besideGrid(grid, forward))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// +1 for Ctrl+Tab and Ctrl+PgDn, -1 for Ctrl+Shift+Tab and Ctrl+PgUp, else 0.
int pageStep(const QKeyEvent* e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    switch (e->key()) {
    case Qt::Key_Tab:
        return mods == Qt::ControlModifier ? 1 : mods == (Qt::ControlModifier | Qt::ShiftModifier) ? -1 : 0;
    case Qt::Key_Backtab:
        return mods == (Qt::ControlModifier | Qt::ShiftModifier) ? -1 : 0;
    case Qt::Key_PageDown:
        return mods == Qt::ControlModifier ? 1 : 0;
    case Qt::Key_PageUp:
        return mods == Qt::ControlModifier ? -1 : 0;
    default:
        return 0;
    }
}

// After a turn of the page the focus belongs on a control of the new page. The tab widget gives it
// back to the control that last had it there, but that may be an editor over a cell hidden since,
// and a page whose controls a dialog enables only once it is shown takes the focus itself; the
// first control of the page then, else the tab bar.
void focusIntoPage(QTabWidget* tabs)
{
    QWidget* page = tabs->currentWidget();
    const QWidget* focus = QApplication::focusWidget();
    if (!page || (focus && page->isAncestorOf(focus) && (focus != page || TakesTabFocus(page))))
        return;
    QWidget* w = page;
    for (int steps = 0; steps < kChainBound; ++steps) {
        if ((w == page || page->isAncestorOf(w)) && TakesTabFocus(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
        w = w->nextInFocusChain();
        if (w == page)
            break;
    }
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
}

// The page keys turn the page of the nearest paged control around w from whatever control has the
// focus, before that control sees them: a drop-down or a number box would take Ctrl+PgDn as a
// change of value, a grid Ctrl+Tab as a move to the next cell. Disabled pages are stepped over and
// the last page wraps to the first, as the tab widget's own keys do; the focus goes along into the
// new page when it was on the old one. An open drop-down's list keeps its keys.
bool turnPage(QWidget* w, QKeyEvent* e)
{
    const int step = pageStep(e);
    if (step == 0 || w->window()->windowType() == Qt::Popup)
        return false;
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(p);
        if (!tabs || tabs->count() < 2)
            continue;
        const int count = tabs->count();
        QWidget* focus = QApplication::focusWidget();
        const bool onPage = focus && tabs->currentWidget() && tabs->currentWidget()->isAncestorOf(focus);
        for (int i = 1, page = tabs->currentIndex(); i < count; ++i) {
            page = (page + step + count) % count;
            if (tabs->isTabEnabled(page)) {
                tabs->setCurrentIndex(page);
                break;
            }
        }
        if (onPage)
            focusIntoPage(tabs);
        return true;
    }
    return false;
}

// Enter on a push button with the focus presses it. Buttons that are (auto-)default take Enter
// themselves; a held key presses once.
bool enterPressesButton(QWidget* w, QKeyEvent* e)
{
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return false;
    auto* button = qobject_cast<QPushButton*>(w);
    if (!button || button->autoDefault() || button->isDefault() || !button->hasFocus()
        || (e->modifiers() & ~Qt::KeypadModifier))
        return false;
    if (!e->isAutoRepeat() && button->isEnabled())
        button->click();
    return true;
}

// A ring in the highlight colour over the edge of the widget that has the focus, so every control
// shows its focus plainly (the style's own hint is faint, and lost on a selected list item).
class FocusRing : public QWidget
{
public:
    FocusRing()
    {
        setObjectName(QStringLiteral("FocusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    void follow(QWidget* w)
    {
        if (target_)
            target_->removeEventFilter(this);
        target_ = w;
        if (!w) {
            hide();
            return;
        }
        setParent(w);
        setGeometry(w->rect());
        w->installEventFilter(this);
        raise();
        show();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == target_ && e->type() == QEvent::Resize)
            setGeometry(target_->rect());
        else if (o == target_ && e->type() == QEvent::ChildAdded)
            raise();  // stays above children added later
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), kRingWidth));
        const qreal half = kRingWidth / 2.0;
        p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }

private:
    static constexpr int kRingWidth = 2;
    QPointer<QWidget> target_;
};

// The ring goes to each new focus widget; a drop-down's list (a pop-up) leaves it on the box.
void moveFocusRing(QWidget* now)
{
    static QPointer<FocusRing> ring;
    if (now && now->window()->windowType() == Qt::Popup)
        return;
    if (!ring)
        ring = new FocusRing;  // owned by the widget it lies on; a new one when that one goes
    ring->follow(now && !now->isWindow() ? now : nullptr);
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
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(e);
            return tabOutOfGrid(w, key) || turnPage(w, key) || enterPressesButton(w, key);
        }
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
                // The style draws focus only in windows the keyboard has moved in: from the start.
                w->setAttribute(Qt::WA_KeyboardFocusChange);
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
    QObject::connect(qApp, &QApplication::focusChanged, filter, [](QWidget*, QWidget* now) { moveFocusRing(now); });
    gFilter = filter;
}

int TitleBarWidth(const QWidget* window, const QString& title)
{
    QFont bold = window->font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + kTitleBarExtra;
}

bool TakesTabFocus(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && !w->isWindow()
           && w->isVisibleTo(w->window()) && !w->focusProxy();
}

bool FocusFirstBox(QWidget* window, QWidget* from)
{
    QWidget* start = from ? from : window->nextInFocusChain();
    QWidget* w = start;
    for (int steps = 0; steps < kChainBound; ++steps) {
        if (w->window() == window && TakesTabFocus(w) && !qobject_cast<QAbstractButton*>(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return true;
        }
        w = w->nextInFocusChain();
        if (w == start)
            break;
    }
    return false;
}

void SendEnterTab(QWidget* w)
{
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    const QKeyEvent* outer = std::exchange(gEnterTab, &tab);
    QCoreApplication::sendEvent(w, &tab);
    gEnterTab = outer;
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
