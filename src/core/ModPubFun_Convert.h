#pragma once
// Small stateless conversions the codecs, editors and row formatters share: model numbers
// (1-based, 0 = none) to radio numbers (0-based with a none value) and back, fixed-width
// hexadecimal texts, DTMF digits in stored and shown form, the five-tone repeat tone and own-ID
// codes, a file name from a path and a number from a text with a fallback.
// Every text comparison here is exact and case-sensitive.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <span>

namespace ModPubFun {

// Writes index - 1 as four bytes at addr (least significant first, top byte cut to 7 bits);
// FF FF FF FF when index <= 0 or index > count. Marks nothing. False, and nothing written, when
// the four bytes would not lie inside image.
bool SetCommDataByIndex(std::span<uint8_t> image, int64_t addr, int32_t index, int32_t count);

// hi * 256 + lo + 1; 0 when hi * 256 + lo is not below count.
int32_t GetIndexFromWord(uint8_t lo, uint8_t hi, int32_t count);
// index - 1 as a byte; 255 when index <= 0 or index > max (or the result would not fit a byte).
uint8_t GetByteFromIndex(int32_t index, int32_t max);
// value + 1; 0 when value > max.
int32_t GetIndexFromByte(uint8_t value, int32_t max);
// index - 1; max (the caller's none value) when index <= 0 or index > max.
int32_t GetNumFromIndex(int32_t index, int32_t max);
// num + 1; 0 when num > max or num < 0 (so the none value -1 gives 0).
int32_t GetIndexFromNum(int32_t num, int32_t max);
// num + 1; 0 when num < 0 or num > max.
int32_t GetIndexFromLong(int32_t num, int32_t max);

// Upper-case hexadecimal digits of value (a negative value as its 8-digit 32-bit two's
// complement), padded with "0" on the left to width, or else its last width characters.
QString GetHexText(int32_t value, int width);
// Two upper-case hexadecimal digits of a byte.
QString GetHexByte(uint8_t value);

// A Long from a decimal text (optional sign, digits with an optional fraction, blanks around),
// the fraction rounded half to even; nullopt for any other text or a value beyond the Long range.
std::optional<int32_t> GetLongFromDecimalText(QStringView text);
// The text as a Long (rounded half to even); def for an empty text, one that is not numeric
// (platform::num::isNumeric) or one whose value lies beyond the Long range.
int32_t GetValOrDefault(const QString& text, int32_t def);

// The part of path after its last "\" or "/"; the whole path without one; "" when it ends in one.
QString GetFileNameFromPath(const QString& path);

// Stored DTMF digits to shown ones: "E" -> "*", "F" -> "#".
QString GetDTMFShowText(const QString& text);
// Shown DTMF digits to stored ones: "*" -> "E", "#" -> "F".
QString GetDTMFSaveText(const QString& text);

// Five-tone code with each character equal to the one before it in the result replaced by the
// repeat tone "E"; in a code starting "E1" characters after position 8 stay as entered.
QString InsertRepeatTone(const QString& code);
// The same without the "E1" rule, but positions 6 and 7 are always copied as entered.
QString InsertRepeatToneSelfID(const QString& code);
// InsertRepeatToneSelfID for a code carrying the own ID, else InsertRepeatTone.
QString InsertRepeatToneByCode(const QString& code, const QString& selfID);
// Each "E" replaced by the last digit before it that was not "E"; then the last n characters.
QString ExpandRepeatTone(const QString& code, int n);
// Whether the code carries the own ID (selfID is the marker "SelfID" or the 5-character own ID).
bool IsSelfIDCode(const QString& code, const QString& selfID);

} // namespace ModPubFun
