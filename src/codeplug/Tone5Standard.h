#pragma once
// The five-tone standards a code may name (Tone5CodeRec.ToneSet, Tone5Rec.UncodeToneSet): fifteen
// named standards and the user-defined tone set. The codeplug stores only the number; the names
// are what list files and the five-tone editor show.
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

namespace Tone5Standard {
enum : uint8_t {
    Zvei1 = 0,
    Zvei2 = 1,
    Zvei3 = 2,
    Pzvei = 3,
    Dzvei = 4,
    Pdzvei = 5,
    Ccir1 = 6,
    Ccir2 = 7,
    Pccir = 8,
    Eea = 9,
    EuroSignal = 10,
    Natel = 11,
    Modat = 12,
    Ccitt = 13,
    Eia = 14,
    UserDefined = 15,
};

// Number of named standards (0..14).
constexpr int kNamedCount = 15;

// Name texts of the named standards in value order.
const std::array<QStringView, kNamedCount>& Names();

// Name text of a named standard; "" for 15 and every other value.
QString Name(int value);

// Value of the named standard whose name equals text exactly (case and blanks count); -1 when none.
int ValueOfName(QStringView text);

// Tone digits "0".."F" per standard.
constexpr int kDigitCount = 16;

// Frequency texts (Hz, exactly as shown) of the tone digits 0..F of a named standard; "" where the
// digit has no tone. Every text is "" for 15 and other values.
const std::array<QStringView, kDigitCount>& FrequencyTexts(int value);

// Tone period (ms) the table of a named standard shows; 70 for the user-defined set.
int TablePeriod(int value);

// Default tone period (ms) proposed for a standard chosen by its name text: 100 for "CCIR1",
// "PCCIR" and "EURO SIGNAL", 40 for "EEA" and "MODAT", 33 for "EIA", 70 for any other text.
int DefaultPeriod(QStringView name);

// A user-defined tone (0.1 Hz) as shown in Hz with the pattern "#.0": no leading zero, one
// decimal, the sign kept (24000 -> "2400.0", 5 -> ".5", 0 -> ".0", -32768 -> "-3276.8").
QString UserToneText(int16_t tenths);

} // namespace Tone5Standard
