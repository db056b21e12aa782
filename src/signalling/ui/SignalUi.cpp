#include "signalling/ui/SignalUi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

class KeyFilter : public QObject
{
public:
    KeyFilter(QObject* parent, bool moveOn, bool esc) : QObject(parent), moveOn_(moveOn), esc_(esc) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (!enter && !(esc_ && key == Qt::Key_Escape))
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (enter && moveOn_) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
            QCoreApplication::sendEvent(watched, &tab);
        }
        return true;
    }

private:
    bool moveOn_;
    bool esc_;
};

} // namespace

namespace SignalUi {

void EnterMovesFocus(QWidget* w)
{
    w->installEventFilter(new KeyFilter(w, true, false));
}

void SwallowEnterAndEsc(QWidget* w)
{
    w->installEventFilter(new KeyFilter(w, false, true));
}

} // namespace SignalUi
