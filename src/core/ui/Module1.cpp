#include "core/ui/Module1.h"

#include "core/ModFunLang.h"
#include "core/ui/WindowRules.h"
#include "platform/Numbers.h"
#include "platform/Prompt.h"

#include <QAbstractButton>
#include <QAction>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVariant>
#include <QWidget>
#include <optional>

namespace Module1 {

namespace {

QString text(long long id)
{
    return ModFunLang::GetLangText(id);
}

// The whole text as a whole number (a label's or a menu's ID); nullopt otherwise.
std::optional<long long> wholeNumber(const QVariant& v)
{
    if (!v.isValid())
        return std::nullopt;
    const QString s = v.toString().trimmed();
    if (!platform::num::isNumeric(s))
        return std::nullopt;
    const auto d = platform::num::toDouble(s);
    if (!d)
        return std::nullopt;
    const double r = platform::num::roundHalfEven(*d);
    if (r < -2147483648.0 || r > 2147483647.0)
        return std::nullopt;
    return static_cast<long long>(r);
}

// Leading-digit value of a text (0 when it starts with no digits), as other controls' tags are read.
long long leadingValue(const QVariant& v)
{
    const QString s = v.toString().trimmed();
    long long n = 0;
    for (QChar c : s) {
        if (!c.isDigit() || c.unicode() > '9')
            break;
        n = n * 10 + (c.unicode() - '0');
        if (n > 2147483647LL)
            return 0;
    }
    return n;
}

bool isMenuAction(const QAction* a)
{
    for (const QObject* o : a->associatedObjects())
        if (qobject_cast<const QMenu*>(o) || qobject_cast<const QMenuBar*>(o))
            return true;
    return false;
}

void translateMenuAction(QAction* a)
{
    if (a->isSeparator())
        return;
    if (const auto id = wholeNumber(a->property(kTagProperty))) {
        a->setText(text(*id));
    } else if (const auto idInCaption = wholeNumber(a->text())) {
        // Keep the ID so that the next pass (after a language change) finds it again.
        a->setProperty(kTagProperty, QString::number(*idInCaption));
        a->setText(text(*idInCaption));
    }
}

void translateToolTip(QAction* a)
{
    if (const auto id = wholeNumber(a->toolTip()); id && *id > 0)
        WindowRules::SetPlainToolTip(a, text(*id));
}

void translateTabs(QTabBar* bar)
{
    for (int i = 0; i < bar->count(); ++i) {
        if (const auto id = wholeNumber(bar->tabData(i)))
            bar->setTabText(i, text(*id));
        if (const auto tip = wholeNumber(bar->tabToolTip(i)))
            bar->setTabToolTip(i, platform::PlainCaption(text(*tip)));
    }
}

void setCaption(QWidget* w, const QString& s)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(s);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(s);
    else if (w->isWindow())
        WindowRules::SetPlainTitle(w, s);
    // Controls without a caption (text boxes, lists) keep what they have.
}

void translateOther(QWidget* w)
{
    const long long id = leadingValue(w->property(kTagProperty));
    if (id > 0)
        setCaption(w, text(id));
    const QString tip = w->toolTip();
    if (const long long t = leadingValue(tip); t > 0)
        WindowRules::SetPlainToolTip(w, text(t));
}

} // namespace

void SetFormLangText(QWidget* frm)
{
    if (!frm)
        return;
    if (const auto id = wholeNumber(frm->property(kTagProperty)))
        WindowRules::SetPlainTitle(frm, text(*id));

    // Every window of the program shares the font of the language file; a missing or unusable
    // font name or size leaves the design font.
    QFont font = frm->font();
    const QString family = text(20);
    if (!family.isEmpty())
        font.setFamily(family);
    const auto size = wholeNumber(text(21));
    if (size && *size > 0 && *size < 200)
        font.setPointSize(static_cast<int>(*size));
    frm->setFont(font);

    const QList<QWidget*> widgets = frm->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // Popup menus are windows of their own and do not inherit the font.
        if (qobject_cast<QMenu*>(w)) {
            w->setFont(font);
            continue;
        }
        // A control with a font of its own would not follow the window's.
        if (w->testAttribute(Qt::WA_SetFont))
            w->setFont(font);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (const auto lid = wholeNumber(label->property(kTagProperty)))
                label->setText(text(*lid));
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            translateTabs(tabs->tabBar());
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            if (!qobject_cast<QTabWidget*>(bar->parentWidget()))
                translateTabs(bar);
        } else if (auto* tb = qobject_cast<QToolBar*>(w)) {
            for (QAction* a : tb->actions())
                if (!isMenuAction(a))
                    translateToolTip(a);
        } else if (!qobject_cast<QMenuBar*>(w)) {
            translateOther(w);
        }
    }

    for (QAction* a : frm->findChildren<QAction*>())
        if (isMenuAction(a))
            translateMenuAction(a);
}

} // namespace Module1
