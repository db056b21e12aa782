// Local progress window: step and unit bars, closing after the last step, tolerance of extra units,
// standing above the window the job runs from.
#include "core/Mod_Progress.h"
#include "core/ui/Frm_ShowProgress.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Records what the counters ask of the window.
struct FakeLog
{
    int shows = 0, closes = 0;
    QString caption;
    // Every setBar call, recorded in call order as a (level, value) pair.
    QList<std::pair<int, int>> sets;  // level, value
};

// Records calls instead of drawing. Installed through the view factory, it lets the counting logic
// run without a window.
class FakeView : public Mod_Progress::ProgressView
{
public:
    explicit FakeView(FakeLog& log) : log_(log) {}
    void showWith(const QString& caption) override
    {
        ++log_.shows;
        log_.caption = caption;
    }
    void setBar(int level, int value) override { log_.sets.append({level, value}); }
    void close() override { ++log_.closes; }

private:
    FakeLog& log_;
};

class progress_Steps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each view the factory makes writes to this fixture's log. The close and clear that
        // follow drop any window or steps left by an earlier test.
        Mod_Progress::SetViewFactory([this] { return std::make_unique<FakeView>(log); });
        Mod_Progress::CloseStepProgress();
        Mod_Progress::ClearSteps();
    }
    void TearDown() override
    {
        Mod_Progress::CloseStepProgress();
        // Resetting the factory means no view made later can write into the log of a destroyed
        // fixture.
        Mod_Progress::SetViewFactory(nullptr);
    }
    FakeLog log;
};

} // namespace

// Three steps of four units each. Every unit is 25 on the unit bar, and every finished step is a
// third of the step bar (33, then 67). The twelfth unit closes the window.
TEST_F(progress_Steps, ThreeStepsOfFourUnits)
{
    for (int i = 0; i < 3; ++i)
        Mod_Progress::AddStep(4);
    // A count of zero or less adds no step.
    Mod_Progress::AddStep(0);   // ignored
    Mod_Progress::AddStep(-3);  // ignored
    EXPECT_EQ(Mod_Progress::StepCount(), 3);
    Mod_Progress::ShowStepProgress("Saving");
    EXPECT_EQ(log.shows, 1);
    EXPECT_EQ(log.caption, "Saving");
    EXPECT_TRUE(Mod_Progress::IsShown());

    Mod_Progress::StepUnit();
    EXPECT_EQ(Mod_Progress::BarValue(1), 25);
    Mod_Progress::StepUnit();
    Mod_Progress::StepUnit();
    EXPECT_EQ(Mod_Progress::BarValue(1), 75);
    Mod_Progress::StepUnit();  // 4th unit ends step 0
    EXPECT_EQ(Mod_Progress::CurrentStep(), 1);
    EXPECT_EQ(Mod_Progress::BarValue(0), 33);
    EXPECT_EQ(Mod_Progress::BarValue(1), 0);
    // Units 5 to 11 finish step 1 and three units of step 2, so the window stays open.
    for (int i = 4; i < 11; ++i)
        Mod_Progress::StepUnit();
    EXPECT_TRUE(Mod_Progress::IsShown());
    EXPECT_EQ(Mod_Progress::BarValue(0), 67);
    Mod_Progress::StepUnit();  // 12th
    EXPECT_FALSE(Mod_Progress::IsShown());
    EXPECT_EQ(log.closes, 1);

    // Units past the last step (the file reports more than it declares) change nothing and fail nothing.
    for (int i = 0; i < 500; ++i)
        Mod_Progress::StepUnit();
    // NextStep after the end still moves the counter to 3, but it neither shows nor closes the
    // window again.
    Mod_Progress::NextStep();
    EXPECT_EQ(Mod_Progress::CurrentStep(), 3);
    EXPECT_EQ(log.closes, 1);
    EXPECT_EQ(log.shows, 1);
}

// Eight units give 12.5 per unit, which rounds to 12; 37.5 rounds to 38, so halves go to the even
// neighbour. NextStep ends step 0 of two early, which puts the step bar at 50.
TEST_F(progress_Steps, PercentagesRoundHalfToEvenAndBarsMoveOnlyOnChange)
{
    Mod_Progress::AddStep(8);
    Mod_Progress::AddStep(10000);
    Mod_Progress::ShowStepProgress("Open");
    Mod_Progress::StepUnit();  // 12.5
    EXPECT_EQ(Mod_Progress::BarValue(1), 12);
    Mod_Progress::StepUnit();
    Mod_Progress::StepUnit();  // 37.5
    EXPECT_EQ(Mod_Progress::BarValue(1), 38);
    Mod_Progress::NextStep();  // a step ended early
    EXPECT_EQ(Mod_Progress::BarValue(0), 50);
    log.sets.clear();
    for (int i = 0; i < 9999; ++i)
        Mod_Progress::StepUnit();
    // 9999 units pass through every value from 0 to 100. The bound holds only if a bar is set just
    // when its rounded value changes.
    EXPECT_LE(log.sets.size(), 101);
    EXPECT_EQ(Mod_Progress::BarValue(1), 100);
    Mod_Progress::StepUnit();
    EXPECT_FALSE(Mod_Progress::IsShown());
}

TEST_F(progress_Steps, NoStepsTooManyStepsAndClosingTwice)
{
    // Units with no step declared (the default-file load) are ignored.
    for (int i = 0; i < 10; ++i)
        Mod_Progress::StepUnit();
    // With no step declared, units are not counted, and closing a window that was never shown
    // calls no close.
    EXPECT_EQ(Mod_Progress::UnitsDone(), 0);
    Mod_Progress::CloseStepProgress();  // not shown: nothing
    EXPECT_EQ(log.closes, 0);

    // 150 one-unit steps are capped at kMaxSteps. 150 units then end every step and close the
    // window once, and a second close adds nothing.
    for (int i = 0; i < 150; ++i)
        Mod_Progress::AddStep(1);
    EXPECT_EQ(Mod_Progress::StepCount(), Mod_Progress::kMaxSteps);
    Mod_Progress::ShowStepProgress("Many");
    for (int i = 0; i < 150; ++i)
        Mod_Progress::StepUnit();
    EXPECT_FALSE(Mod_Progress::IsShown());
    EXPECT_EQ(log.closes, 1);
    Mod_Progress::CloseStepProgress();
    EXPECT_EQ(log.closes, 1);
}

TEST(progress_Window, ShownClosedAndBarsFollow)
{
    // Install puts the real window in place as the view, and ClearSteps drops steps left by
    // earlier tests. With two steps of two units, one unit fills half the unit bar. The second
    // unit ends step 0: the step bar goes to 50 and the unit bar back to 0.
    Frm_ShowProgress::Install();
    Mod_Progress::ClearSteps();
    Mod_Progress::AddStep(2);
    Mod_Progress::AddStep(2);
    Mod_Progress::ShowStepProgress("Saving file");
    Frm_ShowProgress* w = Frm_ShowProgress::current();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), "Show Progress");
    EXPECT_EQ(w->Label1->text(), "Saving file");
    for (QProgressBar* b : {w->ProgressBar1_0, w->ProgressBar1_1}) {
        EXPECT_EQ(b->minimum(), 0);
        EXPECT_EQ(b->maximum(), 100);
        EXPECT_EQ(b->value(), 0);
    }
    Mod_Progress::StepUnit();
    EXPECT_EQ(w->ProgressBar1_1->value(), 50);
    Mod_Progress::StepUnit();
    EXPECT_EQ(w->ProgressBar1_0->value(), 50);
    EXPECT_EQ(w->ProgressBar1_1->value(), 0);
    Mod_Progress::StepUnit();
    Mod_Progress::StepUnit();
    // The fourth unit ends the last step, which closes the window; current() is then null.
    EXPECT_EQ(Frm_ShowProgress::current(), nullptr);
    // Resetting the factory stops later tests from creating real windows.
    Mod_Progress::SetViewFactory(nullptr);
}

// A job started from a dialog (the list import) shows its progress above that dialog, not behind it.
TEST(progress_Window, StandsAboveTheWindowOfTheJob)
{
    // A shown, active dialog stands for the window the job runs from. The progress window takes it
    // as parent, yet stays a top-level window whose handle is transient for the dialog's handle.
    QDialog import;
    import.setWindowTitle(QStringLiteral("Import"));
    import.show();
    QApplication::setActiveWindow(&import);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&import));
    Frm_ShowProgress::Install();
    Mod_Progress::ClearSteps();
    Mod_Progress::AddStep(2);
    Mod_Progress::ShowStepProgress("Importing");
    Frm_ShowProgress* w = Frm_ShowProgress::current();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), &import);
    EXPECT_TRUE(w->isWindow());
    ASSERT_NE(w->windowHandle(), nullptr);
    EXPECT_EQ(w->windowHandle()->transientParent(), import.windowHandle());
    Mod_Progress::CloseStepProgress();
    EXPECT_EQ(Frm_ShowProgress::current(), nullptr);
    // Closing the progress window must not close its parent with it.
    EXPECT_TRUE(import.isVisible()) << "closing the progress leaves the dialog";
    Mod_Progress::SetViewFactory(nullptr);
}
