// Contact compaction before every radio write, and the contact reference renumbering it needs.
#include "memmap/ModComm.h"

#include "codeplug/Tables.h"
#include "core/RunGlobals.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Rewrites every contact reference r with 0 <= r < n and newOf[r] >= 0 to newOf[r]. One sweep
// for the whole compaction gives the same result as renumbering move by move, since a reference
// moved to a lower slot never moves again.
void remapContactRefs(const std::vector<int32_t>& newOf)
{
    const auto mapped = [&](int32_t r) {
        return r >= 0 && r < static_cast<int32_t>(newOf.size()) && newOf[r] >= 0 ? newOf[r] : r;
    };
    for (ChannelRec& ch : gChannelList)
        if (ch.Valid > 0)
            ch.Call_ID = mapped(ch.Call_ID);
    for (GCallListRec& g : gGCallList) {
        if (g.Valid <= 0)
            continue;
        const int n = std::clamp<int>(g.G_Count, 0, static_cast<int>(g.Members.size()));
        for (int m = 0; m < n; ++m)
            g.Members[m] = mapped(g.Members[m]);
    }
    // One-touch keys hold 1-based contact numbers; only a contact call (CallAttr 2) refers to one.
    for (OneKeyRec& k : gOneTouch.OneKeys)
        if (k.CallAttr == 2)
            k.CallList = mapped(k.CallList - 1) + 1;
}

} // namespace

void ModComm::CompactContactList()
{
    if (gCommObjSel[1] <= 0)
        return;
    std::vector<int32_t> newOf;
    const int n = static_cast<int>(gContactList.size());
    int i = 0; // next candidate for a used contact; never goes back, so the walk is linear
    for (int a = 0; a < n; ++a) {
        if (gContactList[a].Valid >= 1)
            continue;
        i = std::max(i, a + 1);
        while (i < n && gContactList[i].Valid < 1)
            ++i;
        if (i >= n)
            break; // every used contact now lies before a
        std::swap(gContactList[a], gContactList[i]);
        gContactList[a].ID = a + 1;
        gContactList[i].ID = i + 1;
        if (newOf.empty())
            newOf.assign(n, -1);
        newOf[i] = a;
    }
    if (!newOf.empty())
        remapContactRefs(newOf);
}

void ModComm::ReplaceContactRef(int32_t newIndex, int32_t oldIndex)
{
    if (oldIndex < 0 || oldIndex >= static_cast<int32_t>(gContactList.size()))
        return;
    std::vector<int32_t> newOf(gContactList.size(), -1);
    newOf[oldIndex] = newIndex;
    remapContactRefs(newOf);
}
