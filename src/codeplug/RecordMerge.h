#pragma once
// Field-by-field merge of a record a window edited back into its master. A window computes what
// its controls store twice: as they stood when it opened (base) and at OK (now); only the fields
// in which the two differ are the user's changes (or follow from them), so only those reach the
// master, and a value no control could show stays as it was.
//
//   AlarmRec now = ..., base = ...;
//   rec::takeChanged(gAlarm, now, base);
#include "codeplug/RecordFields.h"

#include <array>
#include <cstring>
#include <type_traits>
#include <vector>

namespace rec {

template <class T>
concept Mergeable = requires(T& t) { fields(t, [](auto&) {}); };

// Copies into dst every field (array element, nested record field) in which now differs from base.
template <class T>
void takeChanged(T& dst, const T& now, const T& base)
{
    if constexpr (Mergeable<T>) {
        // The walk visits the fields of every record of a type in the same order.
        std::vector<void*> d;
        std::vector<const void*> b;
        fields(dst, [&](auto& x) { d.push_back(&x); });
        fields(base, [&](const auto& x) { b.push_back(&x); });
        std::size_t i = 0;
        fields(now, [&](const auto& x) {
            using F = std::remove_cvref_t<decltype(x)>;
            takeChanged(*static_cast<F*>(d[i]), x, *static_cast<const F*>(b[i]));
            ++i;
        });
    } else if constexpr (std::is_arithmetic_v<T>) {
        // Bits, not values: a NaN read from a file is no change.
        if (std::memcmp(&now, &base, sizeof(T)) != 0)
            dst = now;
    } else if constexpr (requires { std::tuple_size<T>::value; typename T::value_type; }) {
        for (std::size_t k = 0; k < now.size(); ++k)
            takeChanged(dst[k], now[k], base[k]);
    } else {
        if (!(now == base))
            dst = now;
    }
}

} // namespace rec
