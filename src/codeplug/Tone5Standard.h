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

} // namespace Tone5Standard
