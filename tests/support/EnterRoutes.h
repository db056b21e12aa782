#pragma once
// Enter from every focus a question offers. A route takes the focus somewhere in an open question
// as a user does: it stays where the question put it, or goes there by Tab or Shift+Tab pressed n
// times, or by a click into one of the question's texts (the message, the scrolling lines, the
// opening or the last line), there with all selected and copied. Drive() takes a route in the
// question open now and presses Enter where the focus then is: a push button with the focus takes
// Enter as its own press, any other focus must answer the question's safe button. Header only;
// needs QtWidgets and QtTest.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace EnterRoutes {

struct Route
{
    enum Kind { Stay, Tab, Backtab, Click, ClickCopy, TabClick } kind = Stay;
    int n = 0; // presses for Tab, Backtab and TabClick, the text clicked for Click and ClickCopy (0-based)

    std::string name() const
    {
        switch (kind) {
        case Stay: return "as opened";
        case Tab: return "Tab x" + std::to_string(n);
        case Backtab: return "Shift+Tab x" + std::to_string(n);
        case Click: return "click into text " + std::to_string(n);
        case ClickCopy: return "click into text " + std::to_string(n) + ", select all, copy";
        case TabClick: return "Tab x" + std::to_string(n) + ", click into the lines";
        }
        return {};
    }
};

// Every route: as opened, 1..tabs presses of Tab and of Shift+Tab (a question of b buttons and one
// scrolling text goes round with b + 1), Tabs then a click into the lines (the scrolling text, else
// the message), clicks into each of up to texts texts, plain and with a copy.
inline std::vector<Route> All(int tabs = 5, int texts = 3)
{
    std::vector<Route> out{{Route::Stay, 0}};
    for (int n = 1; n <= tabs; ++n) {
        out.push_back({Route::Tab, n});
        out.push_back({Route::Backtab, n});
        out.push_back({Route::TabClick, n});
    }
    for (int n = 0; n < texts; ++n) {
        out.push_back({Route::Click, n});
        out.push_back({Route::ClickCopy, n});
    }
    return out;
}

// The texts of a question a user can click into, top to bottom: labels that show text and the
// scrolling text's viewport.
inline QList<QWidget*> Texts(QWidget* window)
{
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != window)
            continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty())
            out << w;
        else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
            out << t->viewport();
    }
    std::sort(out.begin(), out.end(), [window](QWidget* a, QWidget* b) {
        return a->mapTo(window, QPoint()).y() < b->mapTo(window, QPoint()).y();
    });
    return out;
}

// A name for what has the focus: "button <caption>", or the object's name (class when unnamed).
inline QString FocusName(const QWidget* w)
{
    if (!w)
        return QStringLiteral("(none)");
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return QStringLiteral("button ") + b->text();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return t->objectName().isEmpty() ? QStringLiteral("scrolling text") : t->objectName();
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

struct Result
{
    bool taken = false;     // the route found its way (a text to click)
    QString focus;          // what had the focus when Enter was pressed
    QString expected;       // the caption of the button Enter must press
    QString pressed;        // the caption of the button it pressed, "" for none
    bool closed = false;    // the question closed on Enter

    bool ok() const { return !taken || (closed && pressed == expected); }
};

inline std::ostream& operator<<(std::ostream& os, const Result& r)
{
    return os << "focus on " << r.focus.toStdString() << ": Enter pressed \"" << r.pressed.toStdString()
              << "\", expected \"" << r.expected.toStdString() << "\"" << (r.closed ? "" : ", question still open");
}

// The push buttons of a question.
inline QList<QPushButton*> Buttons(QWidget* window)
{
    QList<QPushButton*> out;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->isVisible() && b->window() == window)
            out << b;
    return out;
}

// In window, the question open now: takes route, then presses key (Return or the keypad's Enter)
// where the focus is. safe is the caption of the button that answers Enter from every focus but a
// push button. A question left open (Enter answered nothing, or the route did not apply) is closed
// so that its caller goes on; it then answers as closing does.
inline Result Drive(QWidget* window, const Route& route, Qt::Key key, const QString& safe)
{
    Result r;
    QPointer<QWidget> w(window);
    if (!w)
        return r;
    // Keys and clicks move the focus only in the active window.
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            QApplication::setActiveWindow(window);
    }
    const auto focus = [] { return QApplication::focusWidget(); };
    const auto press = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(focus() ? focus() : window, k, m);
    };
    r.taken = true;
    switch (route.kind) {
    case Route::Stay: break;
    case Route::Tab:
    case Route::Backtab:
        for (int i = 0; i < route.n; ++i)
            route.kind == Route::Tab ? press(Qt::Key_Tab) : press(Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case Route::TabClick: {
        for (int i = 0; i < route.n; ++i)
            press(Qt::Key_Tab);
        QList<QWidget*> texts = Texts(window);
        QWidget* lines = texts.isEmpty() ? nullptr : texts.front();
        for (QWidget* t : texts)
            if (qobject_cast<QPlainTextEdit*>(t->parentWidget()))
                lines = t;
        if (!lines) {
            r.taken = false;
            break;
        }
        QTest::mouseClick(lines, Qt::LeftButton, {}, lines->rect().center());
        break;
    }
    case Route::Click:
    case Route::ClickCopy: {
        const QList<QWidget*> texts = Texts(window);
        if (route.n >= texts.size()) {
            r.taken = false;
            break;
        }
        QWidget* t = texts[route.n];
        QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
        if (route.kind == Route::ClickCopy) {
            press(Qt::Key_A, Qt::ControlModifier);
            press(Qt::Key_C, Qt::ControlModifier);
        }
        break;
    }
    }
    QWidget* f = focus();
    r.focus = FocusName(f);
    auto* onButton = qobject_cast<QPushButton*>(f);
    r.expected = onButton && onButton->window() == window ? onButton->text() : safe;
    QList<QMetaObject::Connection> watching;
    for (QPushButton* b : Buttons(window))
        watching << QObject::connect(b, &QAbstractButton::clicked, b, [&r, b] { r.pressed = b->text(); });
    if (r.taken)
        QTest::keyClick(f ? f : window, key);
    for (const auto& c : watching)
        QObject::disconnect(c);
    if (w) {
        r.closed = !w->isVisible();
        if (auto* d = qobject_cast<QDialog*>(w.data()); d && d->isVisible())
            d->done(QDialog::Rejected);
    }
    return r;
}

} // namespace EnterRoutes
