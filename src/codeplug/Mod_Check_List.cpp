#include "codeplug/Mod_Check_List.h"

#include "codeplug/Tables.h"

#include <algorithm>

namespace Mod_Check_List {

namespace {

template <class Table>
bool noneUsed(const Table& table)
{
    return std::none_of(table.begin(), table.end(), [](const auto& r) { return r.Valid > 0; });
}

// Marks repeats with -1 (aux along), then moves the kept entries forward in their order.
void compact(int16_t& count, std::span<int16_t> m, std::span<int16_t> aux)
{
    const std::size_t limit = aux.empty() ? m.size() : std::min(m.size(), aux.size());
    const std::size_t n = static_cast<std::size_t>(std::clamp<int>(count, 0, static_cast<int>(limit)));
    if (n == 0)
        return;
    for (std::size_t k = n - 1; k >= 1; --k) {
        if (m[k] < 0)
            continue;
        for (std::size_t j = 0; j < k; ++j) {
            if (m[j] == m[k]) {
                m[k] = -1;
                if (!aux.empty())
                    aux[k] = -1;
                break;
            }
        }
    }
    // Stable: a kept entry moves to the next free place; dropped ones collect behind the kept.
    std::size_t out = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (m[i] < 0)
            continue;
        if (i != out) {
            std::swap(m[out], m[i]);
            if (!aux.empty())
                std::swap(aux[out], aux[i]);
        }
        ++out;
    }
    if (out < n || static_cast<std::size_t>(count) != n)
        count = static_cast<int16_t>(out);
}

} // namespace

bool IsRadioIdListEmpty() { return noneUsed(gRadioIdList); }
bool IsContactListEmpty() { return noneUsed(gContactList); }
bool IsZoneListEmpty() { return noneUsed(gZoneList); }

void RemoveDuplicateMembers()
{
    for (ZoneRec& z : gZoneList)
        if (z.Valid > 0)
            CompactZoneMembers(z.MemberSet.CH_Count, z.MemberSet.Members);
    for (ScanListRec& s : gScanListTable)
        if (s.Valid > 0)
            CompactScanListMembers(s.MemberSet.cH_Count, s.MemberSet.MemberChannels, s.MemberSet.MemberAux);
}

void CompactZoneMembers(int16_t& count, std::span<int16_t> members)
{
    compact(count, members, {});
}

void CompactScanListMembers(int16_t& count, std::span<int16_t> channels, std::span<int16_t> aux)
{
    compact(count, channels, aux);
}

} // namespace Mod_Check_List
