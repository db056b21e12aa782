#pragma once
// Locale-independent conversions between numbers and texts, always with "." as decimal separator.
#include <QString>
#include <cstdint>
#include <optional>

namespace platform::num {

// Puts LC_NUMERIC back to "C" (Qt sets it from the environment when the application is built).
void useCNumericLocale();

// VB-like "is numeric": optional sign, digits, optional fraction, optional exponent,
// surrounding blanks allowed; "" and "12a" are not numeric.
bool isNumeric(const QString& text);
// The number of a numeric text; nullopt when the text is not numeric.
std::optional<double> toDouble(const QString& text);

// Conversion to 16- and 32-bit integers with rounding half to even; nullopt when out of range.
std::optional<int16_t> toInt16(double value);
std::optional<int32_t> toInt32(double value);
// Rounding half to even, as the program's integer conversions do.
double roundHalfEven(double value);

// Formats with the patterns the program uses: "#0.00000", "#0.0", "0", "00", "000", "0000",
// "00000000" and in general "#0.<n zeros>" and "<n zeros>".
QString format(double value, const QString& pattern);

} // namespace platform::num
