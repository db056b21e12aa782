// The preview of the real sound-pattern dialog: on the recording tone output, repetitions with their
// pauses, Stop during a 2550 ms tone (the preview ends after it), a nested Play of another pattern
// (it plays to its end, then the outer preview stops); on the silent output in real time, Stop
// ends the preview after the sounding tone while the dialog keeps processing events.
#include "support/AlarmFixture.h"

#include "platform/ToneOutput.h"
#include "settings/ui/Frm_AlertVoice.h"

#include <QPushButton>
#include <QTimer>
#include <algorithm>


namespace {

using platform::tone::RecordingTones;
using Event = RecordingTones::Event;


class AlertVoicePreview : public AlarmWindowFixture<Frm_AlertVoice>
{
protected:
    static void setPattern(int i, int num, int space, std::initializer_list<std::pair<int, int>> segments)
    {
        AlarmPatternRec& p = gAlarm.Patterns[size_t(i)];
        p = AlarmPatternRec{};
        p.Num = int16_t(num);
        p.Space = int16_t(space);
        size_t k = 0;
        for (auto [f, t] : segments) {
            p.Freq[k] = int16_t(f);
            p.Time[k++] = int16_t(t);
        }
    }
};

} // namespace

TEST_F(AlertVoicePreview, RepetitionsWithTheirPauses)
{
    setPattern(0, 2, 50, {{40, 10}});
    RecordingTones tones;
    open();
    bool playDisabled = false;
    tones.onEvent = [&](const Event&) { playDisabled = !dlg->Command1[0]->isEnabled(); };
    dlg->Command1[0]->click();
    EXPECT_EQ(tones.events, (std::vector<Event>{RecordingTones::Tone(400, 100), RecordingTones::Wait(50),
                                                RecordingTones::Tone(400, 100), RecordingTones::Wait(50)}));
    EXPECT_TRUE(playDisabled);
    EXPECT_TRUE(dlg->Command1[0]->isEnabled());
}

TEST_F(AlertVoicePreview, StopDuringALongToneEndsAfterIt)
{
    setPattern(0, 3, 10, {{40, 255}, {50, 10}, {0, 20}});
    RecordingTones tones;
    open();
    tones.onEvent = [&](const Event& e) {
        if (e.tone && e.ms == 2550)
            dlg->Command2[0]->click();  // Stop while the 2550 ms tone sounds
    };
    dlg->Command1[0]->click();
    EXPECT_EQ(tones.events, std::vector<Event>{RecordingTones::Tone(400, 2550)});
    EXPECT_TRUE(dlg->Command1[0]->isEnabled());
    EXPECT_EQ(gBeepStop, -1);
}

TEST_F(AlertVoicePreview, NestedPlayRunsToItsEndThenTheOuterStops)
{
    setPattern(0, 2, 0, {{40, 10}, {50, 10}});
    setPattern(1, 1, 30, {{100, 20}});
    RecordingTones tones;
    open();
    bool nested = false;
    tones.onEvent = [&](const Event& e) {
        if (e.hz == 400 && !nested) {
            nested = true;
            dlg->Command1[1]->click();  // enabled: another pattern's Play
        }
    };
    dlg->Command1[0]->click();
    EXPECT_EQ(tones.events, (std::vector<Event>{RecordingTones::Tone(400, 100), RecordingTones::Tone(1000, 200),
                                                RecordingTones::Wait(30)}));
    EXPECT_TRUE(dlg->Command1[0]->isEnabled());
    EXPECT_TRUE(dlg->Command1[1]->isEnabled());
}

// Stop while the first tone sounds; the tone ends, as its time would, once a 20 ms timer has fired
// five times during it (Stop at the second), however long a busy machine takes to get there. A tone
// that held the timers off would run its 2.55 s with fewer, one cut short by Stop with two.
TEST_F(AlertVoicePreview, SilentOutputStopsAfterTheSoundingToneAndEventsGoOn)
{
    constexpr int kEach = 5;
    setPattern(0, 1, 0, {{40, 255}, {50, 255}, {60, 255}});  // three tones of 2550 ms
    RecordingTones tones(RecordingTones::Time::Real);
    open();
    int ticks = -1;  // from the start of the first tone
    tones.onEvent = [&](const Event& e) {
        if (e.tone && ticks < 0)
            ticks = 0;
    };
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (ticks < 0)
            return;
        if (++ticks == 2)
            dlg->Command2[0]->click();
        if (ticks == kEach)
            platform::tone::endHold();
    });
    ticker.start(20);
    dlg->Command1[0]->click();
    ASSERT_FALSE(tones.events.empty());
    EXPECT_EQ(tones.events.front(), RecordingTones::Tone(400, 2550));
    EXPECT_EQ(std::count_if(tones.events.begin(), tones.events.end(), [](const Event& e) { return e.tone; }), 1)
        << "the second never started";
    EXPECT_GE(ticks, kEach) << "the first tone ran to its end";
    EXPECT_TRUE(dlg->Command1[0]->isEnabled());
}
