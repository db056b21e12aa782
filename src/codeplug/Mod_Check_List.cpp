/*
 * Answers whether the radio ID, contact and zone tables hold any used record, and removes repeated
 * and negative members from zone and scan-list member arrays. RemoveDuplicateMembers handles each
 * used record in two steps: noteMends records what is about to change while the members are still
 * intact, then the compaction rewrites them in place. MemberMendLines later turns those records
 * into language-file sentences, reading record names from the same global tables, so it expects
 * the tables as they were when the mends were taken.
 */
#include "codeplug/Mod_Check_List.h"

#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"

#include <algorithm>

namespace Mod_Check_List {

namespace {

template <class Table>
bool noneUsed(const Table& table)
{
    // A record counts as used when Valid > 0; an empty table reports true.
    return std::none_of(table.begin(), table.end(), [](const auto& r) { return r.Valid > 0; });
}

// Marks repeats with -1 (aux along), then moves the kept entries forward in their order.
void compact(int16_t& count, std::span<int16_t> m, std::span<int16_t> aux)
{
    // With aux, only positions both spans hold are considered, so the two never get out of step.
    const std::size_t limit = aux.empty() ? m.size() : std::min(m.size(), aux.size());
    const std::size_t n = static_cast<std::size_t>(std::clamp<int>(count, 0, static_cast<int>(limit)));
    if (n == 0)
        return;
    // Walking backwards means every entry before k is still unmarked when k is compared, so the
    // first occurrence is the one kept. Example: {4, 7, 4, -2} marks index 2, skips index 3, and
    // ends as {4, 7} with count 2.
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
    // Count is also rewritten when it was clamped: a count of 300 over 256 slots with no repeats
    // becomes 256.
    if (out < n || static_cast<std::size_t>(count) != n)
        count = static_cast<int16_t>(out);
}

// What compact() is about to change in the first count members: each channel named more than
// once (where first named), each negative member.
void noteMends(MemberMends& out, MemberMend::List list, int record, int16_t count, std::span<const int16_t> m)
{
    const std::size_t n = static_cast<std::size_t>(std::clamp<int>(count, 0, static_cast<int>(m.size())));
    for (std::size_t k = 0; k < n; ++k) {
        if (m[k] < 0) {
            // member is the 1-based position and value the negative number found there.
            out.push_back({list, record, MemberMend::Negative, static_cast<int>(k) + 1, m[k], 1});
            continue;
        }
        // A value already seen earlier was reported at its first position, so each repeated
        // channel yields one mend.
        if (std::find(m.begin(), m.begin() + static_cast<std::ptrdiff_t>(k), m[k]) != m.begin() + static_cast<std::ptrdiff_t>(k))
            continue;  // told where it came first
        // No earlier copy exists, so counting from k to n gives the total number of times.
        const auto times = std::count(m.begin() + static_cast<std::ptrdiff_t>(k), m.begin() + static_cast<std::ptrdiff_t>(n), m[k]);
        if (times > 1)
            out.push_back({list, record, MemberMend::Repeated, static_cast<int>(k) + 1, m[k], static_cast<int>(times)});
    }
}

} // namespace

bool IsRadioIdListEmpty() { return noneUsed(gRadioIdList); }
bool IsContactListEmpty() { return noneUsed(gContactList); }
bool IsZoneListEmpty() { return noneUsed(gZoneList); }

MemberMends RemoveDuplicateMembers()
{
    MemberMends mends;
    for (std::size_t i = 0; i < gZoneList.size(); ++i)
        if (ZoneRec& z = gZoneList[i]; z.Valid > 0) {
            noteMends(mends, MemberMend::Zone, static_cast<int>(i) + 1, z.MemberSet.CH_Count, z.MemberSet.Members);
            CompactZoneMembers(z.MemberSet.CH_Count, z.MemberSet.Members);
        }
    for (std::size_t i = 0; i < gScanListTable.size(); ++i)
        if (ScanListRec& s = gScanListTable[i]; s.Valid > 0) {
            noteMends(mends, MemberMend::ScanList, static_cast<int>(i) + 1, s.MemberSet.cH_Count,
                      s.MemberSet.MemberChannels);
            CompactScanListMembers(s.MemberSet.cH_Count, s.MemberSet.MemberChannels, s.MemberSet.MemberAux);
        }
    return mends;
}

QStringList MemberMendLines(const MemberMends& mends)
{
    const auto T = [](int id) { return ModFunLang::GetLangText(id); };
    QStringList lines;
    for (const MemberMend& m : mends) {
        const bool zone = m.list == MemberMend::Zone;
        // Records are 1-based, so the table slot is one less.
        const auto slot = static_cast<std::size_t>(m.record - 1);
        const QString name = ModShowFreFun::RTrimNul(zone ? gZoneList[slot].ZoneName.view()
                                                          : gScanListTable[slot].name.view()).trimmed();
        const int listId = zone ? 12002 : 12003;
        // Records without a name get the shorter text, which has no name argument.
        const QString record = name.isEmpty() ? T(99401).arg(T(listId), QString::number(m.record))
                                              : T(99620).arg(T(listId), QString::number(m.record), name);
        // Channel values are stored from 0 and shown from 1; a pair gets its own wording apart
        // from three or more.
        if (m.kind == MemberMend::Negative)
            lines << T(99692).arg(record, QString::number(m.member), QString::number(m.value));
        else if (m.times == 2)
            lines << T(99690).arg(record, QString::number(m.value + 1));
        else
            lines << T(99691).arg(record, QString::number(m.value + 1), QString::number(m.times));
    }
    return lines;
}

void CompactZoneMembers(int16_t& count, std::span<int16_t> members)
{
    // An empty aux span turns off every aux move in compact().
    compact(count, members, {});
}

void CompactScanListMembers(int16_t& count, std::span<int16_t> channels, std::span<int16_t> aux)
{
    compact(count, channels, aux);
}

} // namespace Mod_Check_List
