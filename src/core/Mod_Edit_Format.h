#pragma once
// Display formatters of frequencies, tones, dates and byte dumps that every subsystem uses (grids,
// list files, database); no widgets.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>

namespace Mod_Edit {

// The 51 standard CTCSS tones in index order, then "Define" (index 51, the custom tone).
const QStringList& CtcssToneList();

// Tone text: kind 0 text 10050; 1 CTCSS (index >= 51: custom / 10 as "#0.0"); 2 DCS "Dooo[I|N]";
// other kinds, or a negative CTCSS index, "".
QString GetToneText(int16_t kind, int16_t ctcssIndex, int16_t dcsCode, int16_t customCtcss);

// A tone as the grid and the list export show it, as the channel editor's lists show it: text
// 10050, a CTCSS entry, the custom tone, a DCS code; a kind, CTCSS index or DCS code no entry of
// those lists stands for marked as kept: "3 (as stored)" (the kind), "CTCSS 52 (as stored)",
// "DCS 1024 (as stored)" (texts 20079 and 20080 before the kept value).
QString GetShownToneText(int16_t kind, int16_t ctcssIndex, int16_t dcsCode, int16_t customCtcss);

// Tenths of a second as "#0.0"; a value outside first..last (the entries of the list that shows
// it) marked as kept, "0.0 (as stored)".
QString GetShownTenthsText(int value, int first, int last);

// Text of entry value of a fixed list whose entries are the language texts firstId, firstId + 1 ...
// (count of them); a value no entry stands for reads as the windows show a kept value (99900),
// never as the text of the id that happens to follow the list.
QString GetEntryText(long long firstId, int count, long long value);

// A channel's type (text 10053 + type), power (10057 + power) and bandwidth (10067 + bandwidth),
// with the entries the channel editor offers.
QString GetChannelTypeText(int16_t type);
QString GetPowerText(int16_t power);
QString GetBandwidthText(int16_t bandwidth);

// Signalling text: text 10063 + type (0 to 3) or "ZDC1200" (4), then " " and the number of the
// entry the channel editor shows for its code (code + 1) of DTMF, two-tone, five-tone or ZDC1200;
// type 0 alone, any other type kept.
QString GetOptSignalText(int16_t type, int16_t dtmfCode, int16_t twoToneCode, int16_t fiveToneCode,
                         int16_t zdcCode);

// The highest colour code a channel holds: the editors offer 0 to this, the list import takes no other.
constexpr int kMaxColorCode = 15;
// 0..kMaxColorCode as decimal, above it text 11912.
QString GetColorCodeText(uint8_t value);
// Text 11910 + min(value, 2).
QString GetTimeSlotText(uint8_t value);

// MHz as "#0.00000" (438.5 gives "438.50000").
QString GetFreqText(double value);

// Transmit frequency text: rx + offset for direction 1, rx - offset for 2, rx for any other.
QString GetTxFreqText(double rx, int16_t direction, double offset);

// "yyyy-mm-dd hh:nn:ss" with zero-filled fields; longer values keep all their digits.
QString GetDateTimeText(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second);

// Upper-case hex digits of the first lines x 16 bytes (at most all of them), CR LF after every
// 16th byte; "" when lines is 0 or less.
QString GetHexDumpText(std::span<const uint8_t> data, double lines);

// Cleaned text with every CR LF pair replaced by "|".
QString GetOneLineText(QStringView text);

} // namespace Mod_Edit
