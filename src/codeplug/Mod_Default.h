#pragma once
// The default channel template gDefaultChannel: new channels copy it. It is kept in Default.ini
// (one 246-byte channel record) in the per-user folder; without a readable file a factory
// template is built in code.
#include "codeplug/Records.h"

#include <cstdint>
#include <vector>

namespace Mod_Default {

// Size of Default.ini: one channel record.
constexpr int kDefaultChannelBytes = 246;

// Loads the template from Default.ini (then normalised) or builds the factory template when the
// file is missing, shorter than one record or unreadable. No message.
void LoadDefaultChannel();
// Brings a template read from the file into the current band: receive and transmit frequency
// checked, direction and offset recomputed, group list 0, name "CH 001"; Valid as read.
void NormaliseDefaultChannel();
// The factory template: middle of the band's first receive slot, simplex, "CH 1", used.
void SetFactoryDefaultChannel();
// The factory field values from Type on.
void InitDefaultChannelFields(ChannelRec& rec);

// Channel n (1 to 256) := the template with receive frequency f, direction d and offset o,
// named "CH nnn" and used. Other n are ignored.
void SetChannelFromTemplate(int32_t n, double f, int16_t d, double o);
// A new, not yet used channel numbered n from the template, with a name unique among the used
// channels.
ChannelRec NewChannelFromTemplate(int32_t n);
// NewChannelFromTemplate for the numbers 1 to count at once.
std::vector<ChannelRec> NewChannelsFromTemplate(int32_t count);

} // namespace Mod_Default
