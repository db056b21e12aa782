#pragma once
// Feature flags: 100 option bytes kept in Init.EXT (per-user folder) that switch extra contact
// columns and accessory functions of the radio on or off.
#include <array>
#include <cstdint>

namespace FeatureFlag {
enum : int {
    ContactCity = 0,
    ContactCallsign = 1,
    ContactState = 2,
    ContactCountry = 3,
    ContactRemarks = 4,
    Gps = 5,
    Bluetooth = 6,
    Record500Hours = 7,
    Vibration = 8,
    AnaAprs = 9,
    DigiAnaAprs = 10,
};
}

constexpr int kFeatureFlagCount = 100;
extern std::array<uint8_t, kFeatureFlagCount> gFeatureFlags;

namespace Mod_Check_List {

// Reads Init.EXT into gFeatureFlags; a missing or unreadable file gives all 0, a short one 0 for
// the bytes it lacks.
void LoadExtFile();
// Writes gFeatureFlags as one 100-byte record; returns false (silently) when the file cannot be written.
bool SaveExtFile();

} // namespace Mod_Check_List
