#pragma once
// Locale-independent conversions between numbers and texts, always with "." as decimal separator.
#include <QString>
#include <cstdint>
#include <limits>
#include <optional>

namespace platform::num {

// Puts LC_NUMERIC back to "C" (Qt sets it from the environment when the application is built).
void useCNumericLocale();

// VB-like "is numeric": optional sign, digits, optional fraction, optional exponent,
// surrounding blanks allowed; "" and "12a" are not numeric. "&H" with 1 to 8 hexadecimal digits
// is numeric too ("&H" alone is not).
bool isNumeric(const QString& text);
// The number of a numeric text; nullopt when the text is not numeric. "&HFFFF" gives 65535
// (the digits' unsigned value).
std::optional<double> toDouble(const QString& text);

// Conversion to 16- and 32-bit integers with rounding half to even; nullopt when out of range.
std::optional<int16_t> toInt16(double value);
std::optional<int32_t> toInt32(double value);
// Rounding half to even, as the program's integer conversions do.
double roundHalfEven(double value);

// Formats with the patterns the program uses: "#0.00000", "#0.0", "0", "00", "000", "0000",
// "00000000" and in general "#0.<n zeros>" and "<n zeros>" ("#" after the point: optional digit).
// Rounds half away from zero on the 15-digit decimal form of the value; never uses the C locale;
// a result of only zeros has no minus sign.
QString format(double value, const QString& pattern);

} // namespace platform::num
