// The tone outputs: the silent stand-in takes the tone's time on the monotonic clock, the audio
// output's PCM (through its WAV capture) holds the tone's frequency for the tone's length.
#include "platform/AudioToneOutput.h"
#include "platform/ToneOutput.h"

#include "WavSamples.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace platform::tone;

TEST(toneoutput, SilentToneTakesItsTimeWhileTimersRun)
{
    SilentOutput out;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(5);
    QElapsedTimer clock;
    clock.start();
    out.play(1000, 50);
    EXPECT_GE(clock.elapsed(), 50);
    EXPECT_GT(ticks, 0);  // timers are not input: they keep firing while a tone sounds
    // Nothing to wait for: no event is handled, so nothing waited.
    bool handled = false;
    QObject scope;
    QTimer::singleShot(0, &scope, [&] { handled = true; });
    out.play(1000, 0);
    platform::tone::wait(0.0);
    platform::tone::wait(-1.0);
    EXPECT_FALSE(handled);
    clock.restart();
    platform::tone::wait(0.03);
    EXPECT_GE(clock.elapsed(), 30);
}

TEST(toneoutput, RecordingFakeTakesNoTimeAndStandsInWhileItLives)
{
    {
        RecordingTones rec;
        EXPECT_EQ(&output(), &rec);
        bool handled = false;  // a real wait would handle it
        QObject scope;
        QTimer::singleShot(0, &scope, [&] { handled = true; });
        output().play(2000, 1000);
        platform::tone::wait(5.0);
        EXPECT_FALSE(handled);
        ASSERT_EQ(rec.events.size(), 2u);
        EXPECT_EQ(rec.events[0], (RecordingTones::Event{true, 2000, 1000}));
        EXPECT_EQ(rec.events[1], (RecordingTones::Event{false, 0, 5000}));
    }
    EXPECT_NE(dynamic_cast<SilentOutput*>(&output()), nullptr);
}

TEST(toneoutput, AudioPcmHoldsTheToneForItsLength)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tones.wav"));
    AudioToneOutput out(path);
    out.play(1000, 100);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::vector<qint16> s = WavSamples(f.readAll());
    ASSERT_EQ(s.size(), size_t(AudioToneOutput::kSampleRate / 10));  // 100 ms
    EXPECT_NEAR(FrequencyOf(s, AudioToneOutput::kSampleRate), 1000.0, 10.0);
    // A second tone is appended: the file holds both bursts.
    out.play(3000, 100);
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    s = WavSamples(f.readAll());
    ASSERT_EQ(s.size(), size_t(AudioToneOutput::kSampleRate / 5));
    const std::vector<qint16> second(s.begin() + AudioToneOutput::kSampleRate / 10, s.end());
    EXPECT_NEAR(FrequencyOf(second, AudioToneOutput::kSampleRate), 3000.0, 30.0);
    EXPECT_TRUE(AudioToneOutput::Synthesise(1000, 0).isEmpty());
}

} // namespace
