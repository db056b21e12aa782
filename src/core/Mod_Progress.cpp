/*
 * Keeps one process-wide progress state behind st(): up to kMaxSteps steps, each with a unit
 * count, drive two bars, level 0 over steps and level 1 over the units of the current step. The
 * expected order is ClearSteps, AddStep for each step, ShowStepProgress, then StepUnit for each
 * unit; finishing the last step closes the view. The view comes from the factory given to
 * SetViewFactory; without one, only the bar values are tracked.
 */
#include "core/Mod_Progress.h"

#include "platform/Numbers.h"

#include <QCoreApplication>
#include <array>

namespace Mod_Progress {

namespace {

struct State
{
    long currentStep = 0;
    long stepCount = 0;
    std::array<long, kMaxSteps> units{};
    long unitsDone = 0;
    bool shown = false;
    std::array<int, 2> bars{};
    std::function<std::unique_ptr<ProgressView>()> factory;
    std::unique_ptr<ProgressView> view;
};

State& st()
{
    static State s;
    return s;
}

// 1 of 3 gives 33, 2 of 3 gives 67.
int percentOf(long done, long total)
{
    if (total <= 0)
        return 0;
    const double p = platform::num::roundHalfEven(static_cast<double>(done) * 100.0 / static_cast<double>(total));
    return static_cast<int>(ClampValue(static_cast<long>(p), 0, 100));
}

void setBar(int level, int value)
{
    State& s = st();
    s.bars[level] = value;
    if (s.view)
        s.view->setBar(level, value);
}

} // namespace

void SetViewFactory(std::function<std::unique_ptr<ProgressView>()> factory)
{
    st().factory = std::move(factory);
}

void ClearSteps()
{
    State& s = st();
    s.currentStep = 0;
    s.stepCount = 0;
    s.unitsDone = 0;
}

void AddStep(long units)
{
    State& s = st();
    // Zero or negative counts and steps past kMaxSteps are dropped silently, so stepCount never
    // exceeds the array.
    if (units <= 0 || s.stepCount >= kMaxSteps)
        return;
    s.units[static_cast<std::size_t>(s.stepCount)] = units;
    ++s.stepCount;
}

void ShowStepProgress(const QString& caption)
{
    State& s = st();
    s.bars = {0, 0};
    // The view is made once and reused until CloseStepProgress destroys it.
    if (!s.view && s.factory)
        s.view = s.factory();
    if (s.view)
        s.view->showWith(caption);
    s.shown = true;
}

void StepUnit()
{
    State& s = st();
    // Units past the declared steps (or with none declared) have no bar to move.
    if (s.currentStep < 0 || s.currentStep >= s.stepCount)
        return;
    ++s.unitsDone;
    // In a step of 3 units, units 1 and 2 set bar 1 to 33 and 67; the third moves to the next
    // step.
    if (s.unitsDone < s.units[static_cast<std::size_t>(s.currentStep)])
        UpdateStepBars(1);
    else
        NextStep();
}

void NextStep()
{
    State& s = st();
    if (s.currentStep >= s.stepCount)
        return;
    ++s.currentStep;
    // Finishing the last step closes the view.
    if (s.currentStep < s.stepCount)
        UpdateStepBars(0);
    else
        CloseStepProgress();
}

void CloseStepProgress()
{
    State& s = st();
    if (!s.shown)
        return;
    if (s.view) {
        s.view->close();
        s.view.reset();
    }
    s.shown = false;
}

void UpdateStepBars(long level)
{
    State& s = st();
    if (level == 0) {
        const int p = percentOf(s.currentStep, s.stepCount);
        if (s.bars[0] != p)
            setBar(0, p);
        // Each new step starts from zero units before its unit bar is redrawn.
        s.unitsDone = 0;
        UpdateStepBars(1);
        return;
    }
    const bool inStep = s.currentStep >= 0 && s.currentStep < s.stepCount;
    const int p = inStep ? percentOf(s.unitsDone, s.units[static_cast<std::size_t>(s.currentStep)]) : 0;
    // An unchanged value skips both the view update and the event processing.
    if (s.bars[1] == p)
        return;
    setBar(1, p);
    // Repaint only: user input waits, so nothing else can start or edit in the middle of the job.
    if (s.shown && QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

long ClampValue(long value, long low, long high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

long CurrentStep() { return st().currentStep; }
long StepCount() { return st().stepCount; }
long UnitsDone() { return st().unitsDone; }
bool IsShown() { return st().shown; }
// Any level other than 0 reads bar 1.
int BarValue(int level) { return st().bars[level == 0 ? 0 : 1]; }

} // namespace Mod_Progress
