#pragma once
// The channel-name choice list of the alarm and APRS pages.
#include <QString>
#include <cstdint>

class QComboBox;

namespace Mod_Update {

// Refills combo: first (when not empty) as entry 0, then every used channel matching filter
// (below 0 any; 0 or 1 the Type's bit 0) by cleaned name with its ID as item data, sorted by ID.
void FillChannelNameCombo(QComboBox& combo, int16_t filter, const QString& first);

} // namespace Mod_Update
