// The alert tones on tab 7 of the real dialog: Play reads all boxes, Cancel and OK, a second Play
// during the first one, OK during a preview, the silent output keeping the window live.
#include "settings/ui/Frm_Opt.h"

#include "SettingsDialogHarness.h"
#include "platform/ToneOutput.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

using platform::tone::RecordingTones;
using Event = RecordingTones::Event;

// These are shorthands for building the expected recorded events.
constexpr auto tone = &RecordingTones::Tone;
constexpr auto pause = &RecordingTones::Wait;

class AlertToneDialog : public SettingsDialogFixture
{
protected:
    // Each call replaces the previous dialog, loads it, shows it and switches to tab 7.
    // processEvents lets the tab change settle before clicks.
    Frm_Opt& open()
    {
        dlg = std::make_unique<Frm_Opt>();
        dlg->Form_Load();
        EXPECT_TRUE(ShowAndActivate(*dlg));
        dlg->SSTab1->setCurrentIndex(7);
        QApplication::processEvents();
        return *dlg;
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    std::unique_ptr<Frm_Opt> dlg;
};

TEST_F(AlertToneDialog, DefaultTonesPlayThreeBeepsEach)
{
    RecordingTones rec;
    Frm_Opt& d = open();
    for (int t = 0; t < 3; ++t) {
        rec.events.clear();
        click(d.Command_Play[size_t(t)]);
        const int hz = 1000 * (t + 1);
        // Default tone t is three 100 ms beeps of 1000 (t + 1) Hz with 100 ms silences between
        // them.
        EXPECT_EQ(rec.events, (std::vector<Event>{tone(hz, 100), pause(100), tone(hz, 100), pause(100), tone(hz, 100)})) << t;
    }
    EXPECT_EQ(d.Command_Play[0]->text(), QStringLiteral("Play"));
    EXPECT_EQ(d.Frame1[1]->title(), QStringLiteral("T39301"));
}

TEST_F(AlertToneDialog, PlayNormalisesTheEditedBoxesAndOnlyOkReachesTheMasters)
{
    gAlertTones[0][0].Freq = 40;
    gAlertTones[2][4].Time = 195;
    const AlertTones masters = gAlertTones;
    RecordingTones rec;
    Frm_Opt& d = open();
    EXPECT_EQ(d.Text5[0]->text(), QStringLiteral("40"));
    d.Text5[1]->setFocus();
    QApplication::processEvents();  // the box selects its text once the focus has arrived
    // The box drops the non-digit as it is typed, so "9x99" becomes "999".
    QTest::keyClicks(d.Text5[1], QStringLiteral("9x99"));
    EXPECT_EQ(d.Text5[1]->text(), QStringLiteral("999"));
    d.Text6[2]->setText(QStringLiteral("47"));
    click(d.Command_Play[0]);
    // Boxes left as shown keep the stored value (it sounds as the boxes would take it).
    EXPECT_EQ(d.Text5[0]->text(), QStringLiteral("40"));
    EXPECT_EQ(d.Text6[14]->text(), QStringLiteral("195"));
    // Boxes are indexed tone * 5 + note, so box 14 is tone 2, note 4, and box 2 is tone 0, note 2.
    // The edited "47" is rounded down to "40" when Play is pressed.
    EXPECT_EQ(d.Text6[2]->text(), QStringLiteral("40"));
    EXPECT_EQ(gAlertToneEdit[0][0].Freq, 40);
    EXPECT_EQ(gAlertToneEdit[0][1].Freq, 999);
    EXPECT_EQ(gAlertToneEdit[0][2].Time, 40);
    EXPECT_EQ(gAlertToneEdit[2][4].Time, 195);
    // A stored frequency of 40 sounds as a 100 ms silence.
    EXPECT_EQ(rec.events.front(), pause(100));
    // Play fills only gAlertToneEdit. The masters change only on OK.
    EXPECT_TRUE(gAlertTones == masters);
    click(d.CommandCANCEL);
    EXPECT_TRUE(gAlertTones == masters);

    Frm_Opt& again = open();
    again.Text6[3]->setText(QStringLiteral("50"));
    click(again.Command_Play[0]);
    // OK writes the edited copy: untouched boxes keep 40 and 195, and the new 50 is taken.
    click(again.CommandOK);
    EXPECT_EQ(gAlertTones[0][0].Freq, 40);
    EXPECT_EQ(gAlertTones[0][3].Time, 50);
    EXPECT_EQ(gAlertTones[2][4].Time, 195);
}

TEST_F(AlertToneDialog, SecondPlayDuringASilencePlaysWholeBeforeTheFirstGoesOn)
{
    RecordingTones rec;
    Frm_Opt& d = open();
    bool nested = false;
    rec.onEvent = [&](const Event& e) {
        // The inner Play starts during the first silence only; the nested flag keeps the inner
        // tone's own silences from starting it again.
        if (!e.tone && !nested) {
            nested = true;
            d.Command_Play[1]->click();
        }
    };
    click(d.Command_Play[0]);
    // The whole 2000 Hz tone plays inside the first pause, and then the 1000 Hz tone continues
    // with its remaining notes.
    EXPECT_EQ(rec.events, (std::vector<Event>{tone(1000, 100), pause(100),
                                               tone(2000, 100), pause(100), tone(2000, 100), pause(100), tone(2000, 100),
                                               tone(1000, 100), pause(100), tone(1000, 100)}));
}

TEST_F(AlertToneDialog, OkDuringAPreviewClosesAndThePreviewFinishesItsCopy)
{
    RecordingTones rec;
    Frm_Opt& d = open();
    rec.onEvent = [&](const Event& e) {
        // OK is pressed at the first silence. After that the dialog is hidden, so later silences
        // no longer press it.
        if (!e.tone && d.isVisible())
            d.CommandOK->click();
    };
    click(d.Command_Play[2]);
    EXPECT_FALSE(d.isVisible());
    // The preview still plays all five notes after the dialog has closed.
    EXPECT_EQ(rec.events.size(), 5u);
    EXPECT_EQ(rec.events.back(), tone(3000, 100));
}

TEST_F(AlertToneDialog, SilentDefaultToneTakesHalfASecondAndTheWindowStaysLive)
{
    Frm_Opt& d = open();
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);
    QElapsedTimer clock;
    clock.start();
    click(d.Command_Play[0]);
    // Five 100 ms notes take at least 500 ms, and at least five 20 ms ticks show that the event
    // loop kept running throughout.
    EXPECT_GE(clock.elapsed(), 500);
    EXPECT_GE(ticks, 5);
}

} // namespace
