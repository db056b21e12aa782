#pragma once
// Progress of long local jobs (file save and open, contact packing) in a small window with two
// bars: finished steps of the job, and units within the current step.
//
// Calling order: ClearSteps, AddStep per step, ShowStepProgress, then StepUnit per unit (NextStep
// where a step ends early). The window closes itself after the last step. Units reported with no
// step declared, or after the last step, are ignored: they never fail the job.
#include <QString>
#include <functional>
#include <memory>

namespace Mod_Progress {

// What the logic needs of the window; the window library supplies the real one.
class ProgressView
{
public:
    virtual ~ProgressView() = default;
    // Shows the window modelessly with the job's text; both bars start at 0.
    virtual void showWith(const QString& caption) = 0;
    // Sets bar 0 (steps) or bar 1 (units of the step), 0 to 100.
    virtual void setBar(int level, int value) = 0;
    // Closes the window.
    virtual void close() = 0;
};

// Installs the factory that creates the window; without one the counters run with no window.
void SetViewFactory(std::function<std::unique_ptr<ProgressView>()> factory);

// Most steps one job may declare.
constexpr int kMaxSteps = 101;

// Current step, step count and units done back to 0.
void ClearSteps();
// Declares the next step with its number of units; 0 or less, or a step past the 101st, is ignored.
void AddStep(long units);
// Shows the window with the job's text.
void ShowStepProgress(const QString& caption);
// One unit of the current step is done.
void StepUnit();
// The current step is done (the window closes after the last one).
void NextStep();
// Closes the window when it is shown.
void CloseStepProgress();
// Redraws bar 0 (steps; also restarts the unit count) or bar 1 (units).
void UpdateStepBars(long level);
// value limited to low..high.
long ClampValue(long value, long low, long high);

// State, for callers and tests.
long CurrentStep();
long StepCount();
long UnitsDone();
bool IsShown();
// Value the bar of level 0 or 1 shows.
int BarValue(int level);

} // namespace Mod_Progress
