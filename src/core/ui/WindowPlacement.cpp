#include "core/ui/WindowPlacement.h"

#include "core/WindowFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace WindowPlacement {

namespace {

std::optional<QRect>& fakeArea()
{
    static std::optional<QRect> area;
    return area;
}

// Waits, after the first show, for the window manager's frame, then fits the frame once.
class FrameWatcher : public QObject
{
public:
    FrameWatcher(QWidget* w, const QRect& frame) : QObject(w), window_(w), frame_(frame), applied_(w->size())
    {
        w->installEventFilter(this);
        timer_.setInterval(50);
        connect(&timer_, &QTimer::timeout, this, &FrameWatcher::check);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == window_ && e->type() == QEvent::Show && !timer_.isActive() && ticks_ == 0) {
            timer_.start();
            check(); // some platforms know the frame at once
        }
        return false;
    }

private:
    void check()
    {
        // A platform without a frame (offscreen) never gets one: give up after two seconds.
        if (!window_ || ++ticks_ > 40) {
            deleteLater();
            timer_.stop();
            return;
        }
        if (FrameExtra(window_).isNull())
            return;
        timer_.stop();
        // A window sized anew meanwhile (by the program or the user) is left as it is.
        if (window_->size() == applied_ && !window_->isMaximized() && !window_->isFullScreen())
            ApplyFrame(window_, WindowFit::Fit(frame_, AvailableArea(frame_.center()), MinimumFrameSize(window_)));
        deleteLater();
    }

    QPointer<QWidget> window_;
    QRect frame_;
    QSize applied_; // the size ApplyFrame gave the window
    QTimer timer_;
    int ticks_ = 0;
};

} // namespace

QRect AvailableArea(const QPoint& p)
{
    if (fakeArea())
        return *fakeArea();
    QScreen* s = QGuiApplication::screenAt(p);
    if (!s)
        s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect AvailableArea()
{
    if (fakeArea())
        return *fakeArea();
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void SetFakeAvailableArea(std::optional<QRect> area)
{
    fakeArea() = area;
}

QSize FrameExtra(const QWidget* w)
{
    const QSize extra = w->frameGeometry().size() - w->size();
    return extra.expandedTo(QSize(0, 0));
}

QSize MinimumFrameSize(const QWidget* w)
{
    return w->minimumSize().expandedTo(w->minimumSizeHint()).expandedTo(QSize(1, 1)) + FrameExtra(w);
}

void ApplyFrame(QWidget* w, const QRect& frame)
{
    const QSize client = (frame.size() - FrameExtra(w)).expandedTo(w->minimumSize());
    w->resize(client);
    w->move(frame.topLeft()); // a window's position is its frame's
}

void ApplyFrameWhenFramed(QWidget* w, const QRect& frame)
{
    ApplyFrame(w, frame);
    new FrameWatcher(w, frame);
}

void KeepOnScreen(QWidget* w)
{
    const QRect now = w->frameGeometry();
    const QRect fitted = WindowFit::Fit(now, AvailableArea(now.center()), MinimumFrameSize(w));
    if (fitted != now)
        ApplyFrame(w, fitted);
}

} // namespace WindowPlacement
