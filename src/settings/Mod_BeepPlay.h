#pragma once
// The tone player of the previews (alert tones, alarm sound patterns): notes of a frequency and a
// duration played one after the other on the tone output of platform/ToneOutput.h.
#include "codeplug/Records.h"

#include <span>

namespace Mod_BeepPlay {

// Plays notes from the first to the last and returns when the last has ended: a note of 50 Hz or
// more sounds for its duration, a lower one is a silence of its duration; a note of no duration
// takes no time. Window events are processed between notes and during silences, so a second
// preview may start (and play to its end) before this one goes on. Takes its own copy of nothing:
// the caller passes notes that outlive the call.
void PlayToneSequence(std::span<const FreqTimeRec> notes);

// Waits seconds while window events go on (0 or less: returns at once).
void WaitSeconds(float seconds);

} // namespace Mod_BeepPlay
