/*
 * Plays alert-tone notes on the shared tone output, with silences for notes under 50 Hz.
 */
#include "settings/Mod_BeepPlay.h"

#include "platform/ToneOutput.h"

#include <QCoreApplication>

namespace Mod_BeepPlay {

namespace {

constexpr int32_t kLowestTone = 50;

} // namespace

void PlayToneSequence(std::span<const FreqTimeRec> notes)
{
    for (const FreqTimeRec& note : notes) {
        if (note.Time > 0) {
            if (note.Freq >= kLowestTone)
                platform::tone::output().play(note.Freq, note.Time);
            else
                WaitSeconds(float(note.Time) / 1000.0f);
        }
        // This runs after every note, including notes of no duration, so the window stays live.
        QCoreApplication::processEvents();
    }
}

void WaitSeconds(float seconds)
{
    if (seconds > 0)
        platform::tone::wait(seconds);
}

} // namespace Mod_BeepPlay
