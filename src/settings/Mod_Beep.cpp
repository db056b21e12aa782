/*
 * Measures, previews and draws alarm sound patterns, whose Time and Freq entries count in units of
 * 10 ms and 10 Hz. A preview plays through a ToneSink given by the caller, so the PC speaker from
 * PcSpeaker can be swapped for any other sink. IsPatternPlayable clears the shared gBeepStop flag,
 * and PlayPattern checks it before each sounding segment to end a running preview.
 */
#include "settings/Mod_Beep.h"

#include "platform/Numbers.h"
#include "platform/ToneOutput.h"
#include "settings/Mod_BeepPlay.h"

#include <QCoreApplication>

int16_t gBeepStop = 0;

namespace Mod_Beep {

ToneSink PcSpeaker()
{
    return {[](int hz, int ms) { platform::tone::output().play(hz, ms); },
            [](double seconds) { Mod_BeepPlay::WaitSeconds(float(seconds)); },
            [] { QCoreApplication::processEvents(); }};
}

int32_t GetPatternLength(const AlarmPatternRec& pattern)
{
    int32_t ms = 0;
    // Each unit is 10 ms: Time {10, 20, 0, ...} gives 300 ms.
    for (int16_t t : pattern.Time)
        ms += int32_t(t) * 10;
    return ms;
}

bool IsPatternPlayable(const AlarmPatternRec& pattern)
{
    gBeepStop = 0;
    // 5 ms or more means the summed units come to at least 1.
    return GetPatternLength(pattern) >= 5;
}

void PlayPattern(AlarmPatternRec& pattern, const ToneSink& sink)
{
    if (pattern.Num > 10)
        pattern.Num = 0;
    if (pattern.Num <= 0)
        return;
    for (int played = 0;;) {
        for (size_t k = 0; k < pattern.Time.size(); ++k) {
            const int ms = pattern.Time[k] * 10;
            // ms of 5 or less means Time is 0 or below; such segments are skipped before the stop
            // check, so they never end a preview.
            if (ms <= 5)
                continue;
            if (gBeepStop != 0)
                return;
            const int hz = pattern.Freq[k] * 10;
            // Freq below 4 (under 40 Hz) is a silence of the segment's length: Time 30 waits 0.3
            // s.
            if (hz >= 40) {
                if (sink.beep)
                    sink.beep(hz, ms);
            } else if (sink.wait) {
                sink.wait(pattern.Time[k] / 100.0);
            }
            if (sink.processEvents)
                sink.processEvents();
        }
        if (sink.wait)
            sink.wait(pattern.Space / 1000.0);
        // The count is read again: a change made while this repetition played counts.
        if (++played >= pattern.Num)
            return;
    }
}

std::vector<Box> PatternBoxes(const AlarmPatternRec& pattern, double scaleWidth, double scaleHeight)
{
    std::vector<Box> boxes;
    const double w = platform::num::roundHalfEven(scaleWidth - 100);
    const double h = platform::num::roundHalfEven(scaleHeight - 100);
    double total = 0;
    for (int16_t t : pattern.Time)
        total += t;
    if (total < 1)
        return boxes;
    const int base = int(platform::num::roundHalfEven(scaleHeight - 50));
    int x = 50;
    for (size_t k = 0; k < pattern.Time.size(); ++k) {
        if (pattern.Time[k] <= 0)
            continue;
        // With a 1100 x 600 picture, w is 1000 and h is 500; Times {30, 10} share 750 and 250, and
        // Freq 128 gives a box 250 high whose top is 550 - 250 = 300.
        const int bw = int(platform::num::roundHalfEven(pattern.Time[k] * w / total));
        const int bh = int(platform::num::roundHalfEven(pattern.Freq[k] * h / 256));
        // The colour follows the segment index k, not the box count, so a skipped segment does not
        // shift the colours.
        boxes.push_back({x, base - bh, bw, bh, k % 2 == 0});
        x += bw;
    }
    return boxes;
}

} // namespace Mod_Beep
