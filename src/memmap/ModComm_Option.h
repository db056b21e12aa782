#pragma once
// State the settings codec takes from the rest of the run: the write command's PC time stamp
// choice and the clock the stamp is read from.
#include "codeplug/Records.h"

#include <QDateTime>
#include <cstdint>
#include <functional>
#include <span>

// Time-check box of the write command: 1 = the radio takes the PC's date and time. 0 at start,
// kept for the run.
extern int16_t gTimeCheck;
// Source of the PC's local date and time for the time stamp; tests put a fixed time here.
extern std::function<QDateTime()> gPcClock;

namespace ModComm {
// Radio addresses of the settings areas.
inline constexpr int64_t kOptionAddr = 0x2500000;    // settings, time stamp (256 bytes)
inline constexpr int64_t kAlertToneAddr = 0x250003E; // three alert tones (60 bytes)
inline constexpr int64_t kAprsAddr = 0x2501000;      // APRS (256 bytes)
inline constexpr int64_t kZoneBarsAddr = 0x2504000;  // 16 zone bars of 32 bytes
inline constexpr int64_t kEmgKeyAddr = 0x24C4000;    // 255 encryption keys of 64 bytes
inline constexpr int64_t kEmgKeyAreaSize = 0x4000;

// A switch of the optional settings the radio keeps in one bit of a byte: its place, its field
// and the optional-settings list that shows it (its label is text 30120 + list).
struct OptionSwitch
{
    uint8_t OptionRec::*bit;
    int offset;
    int bitNo;
    const char* name;
    int list;
};
// Every such switch, in the order of their bytes and bits.
std::span<const OptionSwitch> OptionSwitches();
} // namespace ModComm
