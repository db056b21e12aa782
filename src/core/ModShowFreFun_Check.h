#pragma once
// Frequency checks against the band, the 50 Hz tuning step, the radio's eight-digit frequency
// form, and the byte limits of name boxes.
#include <QString>
#include <cstdint>
#include <span>

namespace ModShowFreFun {

// The value in 10 Hz units, rounded half to even, as eight digits ("44600625").
QString GetFreqDigits(double mhz);

// True when low <= value <= high.
bool IsInRange(double low, double high, double value);

// The element nearest to value; ties keep the earlier one, and with none closer than 999 (or no
// elements) the first one (0 for an empty list).
double GetNearestValue(std::span<const double> values, double value);

// Rounds to the 50 Hz step on the value's 10 Hz grid (so the result always lies on the step).
double RoundFreqStep(double mhz);

// A two-tone tone in the radio's unit, tenths of a Hz: the whole number nearest to hz x 10,
// halves to even. The codec writes it, and the editors store a typed tone as it, so that a tone
// reads back from the radio as it was stored.
double ToneTenths(double hz);

// True when the value lies inside either receive range of the band.
bool IsFreqInBand(double mhz);

// The accepted frequency: rounded to the step inside either receive slot of the band; outside,
// warns (text OTHER 2001) when warn != 0, then gives previous when it is not 0, else the nearest
// band edge.
double CheckFreqInBand(double mhz, double previous, int warn);

// A numeric text checked by CheckFreqInBand and formatted "#0.00000"; any other text gives
// previous formatted so, without a warning.
QString GetCheckedFreqText(const QString& text, double previous, int warn);

// True when the text takes more than maxBytes bytes in the codeplug's text code page
// (TextCodePage(); a character the code page lacks counts one byte, as its "?" does).
bool IsNameTooLong(const QString& text, int maxBytes);

// The text of the first maxBytes bytes of its form in the codeplug's text code page; a
// double-byte character cut at the limit is dropped.
QString CutNameToBytes(const QString& text, int maxBytes);

// The same two in a given code page (the name boxes pass TextCodePage(), the code page the
// codeplug's texts are stored in).
bool IsTextTooLong(const QString& text, int maxBytes, int codePage);
QString CutTextToBytes(const QString& text, int maxBytes, int codePage);

// The longest beginning of text, whole characters as they are (none turned into "?"), that takes
// at most maxBytes bytes in codePage (a character the code page lacks counts one byte, as its "?").
QString LeftWithinBytes(const QString& text, int maxBytes, int codePage);

} // namespace ModShowFreFun
