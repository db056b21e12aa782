#pragma once
// Every field of every table and record of a codeplug set to a value of its own, not zero and not
// a default: a codeplug as a long run of opening, reading and editing may leave it, free slots,
// reserved bytes and fields no window shows included. A new codeplug made after it must hold none
// of these values.
#include "RecordDiff.h"

#include "codeplug/RecordFields.h"
#include "codeplug/Tables.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <type_traits>

namespace everyfield {

class Filler
{
public:
    explicit Filler(uint32_t seed) : n_(seed % 997 + 11) {}

    template <class T>
    void set(T& v)
    {
        ++n_;
        if constexpr (std::is_same_v<T, QByteArray>) {
            v = QByteArray(static_cast<qsizetype>(n_ % 7 + 1), static_cast<char>('a' + n_ % 26));
        } else if constexpr (std::is_floating_point_v<T>) {
            v = static_cast<T>(n_ % 4001) + 0.25;
        } else if constexpr (std::is_arithmetic_v<T>) {
            // Above 1, below every limit a byte allows, so a used mark counts as used.
            v = static_cast<T>(n_ % 200 + 2);
        } else if constexpr (recorddiff::IsArray<T>::value) {
            for (auto& e : v)
                set(e);
        } else if constexpr (requires { T::Size; v.ch; }) {
            // A short ASCII text that any code page and any file holds.
            v = QStringLiteral("Z%1").arg(n_ % 9973);
        } else {
            rec::fields(v, [this](auto& f) { set(f); });
        }
    }

private:
    uint32_t n_;
};

// Fills every field of d.
inline void Fill(CodeplugData& d, uint32_t seed)
{
    Filler f(seed);
    recorddiff::EachPart(d, d, [&f](const QString&, auto& part, auto&) { f.set(part); });
}

} // namespace everyfield
