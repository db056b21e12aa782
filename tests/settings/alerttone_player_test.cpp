// The alert tones without the dialog: the boxes' leaving rules and the player on the recording
// tone output, on the silent output (real time) and on the audio output's WAV capture.
#include "settings/Frm_Opt_Logic.h"
#include "settings/Mod_BeepPlay.h"

#include "platform/AudioToneOutput.h"
#include "platform/ToneOutput.h"

#include "WavSamples.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using platform::tone::RecordingTones;
using Event = RecordingTones::Event;

constexpr auto tone = &RecordingTones::Tone;
constexpr auto pause = &RecordingTones::Wait;

// The default tone t of a new codeplug: three beeps of 1000 (t + 1) Hz with silences between.
AlertTone DefaultTone(int t)
{
    const int32_t hz = 1000 * (t + 1);
    return {{{hz, 100}, {0, 100}, {hz, 100}, {0, 100}, {hz, 100}}};
}

TEST(alerttone_Boxes, LeavingRulesOfFrequencyAndDuration)
{
    const std::pair<const char*, const char*> freq[] = {
        {"250", "0"}, {"9999", "3000"}, {"300", "300"}, {"3000", "3000"}, {"", "0"}, {"299.6", "300"},
        {"x", "0"}, {"1234", "1234"}, {"40", "0"},
    };
    for (const auto& [in, out] : freq)
        EXPECT_EQ(Frm_Opt_Logic::NormalizeFreqText(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    const std::pair<const char*, const char*> time[] = {
        {"195", "190"}, {"999", "200"}, {"5", "0"}, {"9", "0"}, {"", "0"}, {"200", "200"}, {"10", "10"},
        {"-5", "0"}, {"abc", "0"},
    };
    for (const auto& [in, out] : time)
        EXPECT_EQ(Frm_Opt_Logic::NormalizeTimeText(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST(alerttone_Player, NotesSoundOrWaitInOrder)
{
    RecordingTones rec;
    for (int t = 0; t < 3; ++t) {
        rec.events.clear();
        Mod_BeepPlay::PlayToneSequence(DefaultTone(t));
        const int hz = 1000 * (t + 1);
        EXPECT_EQ(rec.events, (std::vector<Event>{tone(hz, 100), pause(100), tone(hz, 100), pause(100), tone(hz, 100)})) << t;
    }
    rec.events.clear();
    // Below 50 Hz is silence of its duration; 50 Hz sounds; no duration takes no time.
    const AlertTone mixed{{{40, 30}, {50, 20}, {49, 0}, {2000, 0}, {3000, 10}}};
    Mod_BeepPlay::PlayToneSequence(mixed);
    EXPECT_EQ(rec.events, (std::vector<Event>{pause(30), tone(50, 20), tone(3000, 10)}));
    rec.events.clear();
    const AlertTone none{{{1000, 0}, {0, 0}, {2000, 0}, {0, 0}, {3000, 0}}};
    Mod_BeepPlay::PlayToneSequence(none);
    EXPECT_TRUE(rec.events.empty());
    Mod_BeepPlay::WaitSeconds(0);
    Mod_BeepPlay::WaitSeconds(-1);
    EXPECT_TRUE(rec.events.empty());
}

TEST(alerttone_Player, SilentDefaultToneTakesHalfASecond)
{
    RecordingTones rec(RecordingTones::Time::Real);
    QElapsedTimer clock;
    clock.start();
    Mod_BeepPlay::PlayToneSequence(DefaultTone(0));
    EXPECT_GE(clock.elapsed(), 500);
    // Nothing waited beyond the notes.
    EXPECT_EQ(rec.events, (std::vector<Event>{tone(1000, 100), pause(100), tone(1000, 100), pause(100), tone(1000, 100)}));
}

// The window's timers go on while each note sounds and each silence lasts: every one of them ends,
// as its time would, once a 20 ms timer has fired five times during it, however long a busy
// machine takes to get there; a note that held the timers off would run its two seconds with fewer.
TEST(alerttone_Player, TimersFireThroughEveryNoteOfTheSilentOutput)
{
    constexpr int kEach = 5;
    const AlertTone longNotes{{{1000, 2000}, {0, 2000}, {2000, 2000}, {0, 2000}, {3000, 2000}}};
    RecordingTones rec(RecordingTones::Time::Real);
    std::vector<int> ticks; // per note, counted from its start
    rec.onEvent = [&](const Event&) { ticks.push_back(0); };
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!ticks.empty() && ++ticks.back() == kEach)
            platform::tone::endHold();
    });
    timer.start(20);
    Mod_BeepPlay::PlayToneSequence(longNotes);
    EXPECT_EQ(rec.events, (std::vector<Event>{tone(1000, 2000), pause(2000), tone(2000, 2000), pause(2000), tone(3000, 2000)}));
    ASSERT_EQ(ticks.size(), 5u);
    for (size_t i = 0; i < ticks.size(); ++i)
        EXPECT_GE(ticks[i], kEach) << "note " << i + 1;
}

// The default tone through the audio output's WAV capture (silences captured as such): three
// 100 ms bursts of 1000 Hz with 100 ms of silence between them.
TEST(alerttone_Player, AudioCaptureOfTheDefaultToneHoldsThreeBursts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tone0.wav"));
    platform::tone::AudioToneOutput out(path);
    platform::tone::setOutput(&out);
    platform::tone::setWaiter([&out](double seconds) { out.CaptureSilence(int32_t(std::lround(seconds * 1000))); });
    Mod_BeepPlay::PlayToneSequence(DefaultTone(0));
    platform::tone::setWaiter({});
    platform::tone::setOutput(nullptr);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::vector<qint16> s = WavSamples(f.readAll());
    const int rate = platform::tone::AudioToneOutput::kSampleRate;
    ASSERT_EQ(s.size(), size_t(rate / 2));  // 5 notes of 100 ms
    const size_t note = size_t(rate / 10);
    for (size_t n = 0; n < 5; ++n) {
        const std::vector<qint16> part(s.begin() + long(n * note), s.begin() + long((n + 1) * note));
        if (n % 2 == 1) {
            EXPECT_TRUE(std::all_of(part.begin(), part.end(), [](qint16 v) { return v == 0; })) << n;
            continue;
        }
        const double hz = FrequencyOf(part, rate);
        EXPECT_NEAR(hz, 1000.0, 10.0) << n;  // within 1 %
        // The burst fills its 100 ms: sound in its first and last 10 ms.
        const auto loud = [](auto b, auto e) { return std::any_of(b, e, [](qint16 v) { return std::abs(v) > 1000; }); };
        EXPECT_TRUE(loud(part.begin(), part.begin() + rate / 100)) << n;
        EXPECT_TRUE(loud(part.end() - rate / 100, part.end())) << n;
    }
}

} // namespace
