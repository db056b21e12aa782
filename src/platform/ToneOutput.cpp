/*
 * Keeps the process-wide tone output and waiter, and makes the program's pauses with holdFor.
 * holdFor runs a local event loop that a precise single-shot timer quits. Holds in progress are
 * chained through gHold, so endHold can stop the innermost one. RecordingTones installs itself as
 * the output, plus a waiter that records each wait, and clears both when destroyed.
 */
#include "platform/ToneOutput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cmath>
#include <utility>

namespace platform::tone {

namespace {

SilentOutput gSilent;
Output* gOutput = nullptr;
Waiter gWaiter;

struct Hold
{
    QEventLoop* loop = nullptr;
    bool ended = false;
};
// Points at a Hold that lives on holdFor's stack, so it is valid only while that call runs.
Hold* gHold = nullptr; // the innermost hold in progress

} // namespace

void holdFor(int64_t ms, bool excludeInput)
{
    if (ms <= 0)
        return;
    QElapsedTimer clock;
    clock.start();
    const QEventLoop::ProcessEventsFlags flags =
        excludeInput ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents;
    Hold hold;
    // The outer hold is saved and restored on return. A hold started by an event handled inside
    // another hold then nests, and endHold reaches only the newest one.
    Hold* const outer = std::exchange(gHold, &hold);
    // A timer may fire a little early: wait again for what is left.
    for (int64_t left = ms; left > 0 && !hold.ended; left = ms - clock.elapsed()) {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        hold.loop = &loop;
        // exec blocks until the timer fires or endHold quits this loop; endHold also sets ended,
        // which stops the outer for loop.
        loop.exec(flags);
        hold.loop = nullptr;
    }
    gHold = outer;
}

void endHold()
{
    if (!gHold)
        return;
    gHold->ended = true;
    if (gHold->loop)
        gHold->loop->quit();
}

void SilentOutput::play(int32_t /*hz*/, int32_t ms)
{
    holdFor(ms, true);
}

Output& output()
{
    return gOutput ? *gOutput : gSilent;
}

void setOutput(Output* out)
{
    gOutput = out;
}

void wait(double seconds)
{
    if (gWaiter) {
        gWaiter(seconds);
        return;
    }
    if (seconds <= 0)
        return;
    // Rounds to whole milliseconds: 0.1 s gives 100.5, which truncates to 100 ms. 0.0004 s gives
    // 0, and holdFor then returns at once.
    holdFor(static_cast<int64_t>(seconds * 1000.0 + 0.5), false);
}

void setWaiter(Waiter waiter)
{
    gWaiter = std::move(waiter);
}

RecordingTones::RecordingTones(Time time) : realTime_(time == Time::Real)
{
    setOutput(this);
    setWaiter([this](double seconds) {
        // To the microsecond: a wait asked for in single precision still reads as the ms it meant.
        events.push_back({false, 0, std::round(seconds * 1e6) / 1e3});
        if (onEvent)
            onEvent(events.back());
        if (realTime_ && seconds > 0)
            holdFor(static_cast<int64_t>(seconds * 1000.0 + 0.5), false);
    });
}

RecordingTones::~RecordingTones()
{
    setOutput(nullptr);
    setWaiter({});
}

void RecordingTones::play(int32_t hz, int32_t ms)
{
    events.push_back({true, hz, double(ms)});
    if (onEvent)
        onEvent(events.back());
    if (realTime_)
        gSilent.play(hz, ms);
}

} // namespace platform::tone
