#pragma once
// The alarm sound patterns: their length, whether one can be previewed, the preview itself on a
// tone output given by the caller, and the boxes of their bar graph.
#include "codeplug/Records.h"

#include <cstdint>
#include <functional>
#include <vector>

// Stop request of a running preview: non-zero asks it to stop at its next segment.
extern int16_t gBeepStop;

namespace Mod_Beep {

// What a preview plays on: a tone of hz for ms (returns when it has ended), a silent wait of
// seconds, and a pass of the window system between segments.
struct ToneSink
{
    std::function<void(int hz, int ms)> beep;
    std::function<void(double seconds)> wait;
    std::function<void()> processEvents;
};

// The PC speaker: tones on the program's tone output, silences and pauses as waits while window
// events go on, and a pass of the window system between segments.
ToneSink PcSpeaker();

// Sum of the segment durations in milliseconds.
int32_t GetPatternLength(const AlarmPatternRec& pattern);
// Clears the stop request; true when the pattern lasts 5 ms or more.
bool IsPatternPlayable(const AlarmPatternRec& pattern);
// Plays the pattern: Num repetitions (read again after each, so edits meanwhile count; above 10
// it is set to 0 and nothing plays), each segment longer than 5 ms as a tone from 40 Hz up or
// as silence, the pause after every repetition; stops at the first segment that finds a request.
void PlayPattern(AlarmPatternRec& pattern, const ToneSink& sink);

// One box of the bar graph, in the picture's units with y growing downward.
struct Box
{
    int left = 0, top = 0, width = 0, height = 0;
    bool blue = true;  // even segments blue, odd ones red
    bool operator==(const Box&) const = default;
};
// The boxes of the bar graph of a picture scaleWidth x scaleHeight: widths share the width less
// 100 by duration, heights the height less 100 by frequency (256 would fill it), on a base line
// 50 above the bottom; none when the pattern lasts nothing; zero-length segments take no room.
std::vector<Box> PatternBoxes(const AlarmPatternRec& pattern, double scaleWidth, double scaleHeight);

} // namespace Mod_Beep
