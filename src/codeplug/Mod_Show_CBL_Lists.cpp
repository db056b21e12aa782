/*
 * Puts the PickerEntry lists of Mod_Show_CBL into MemberList models. Each bulk fill builds every
 * item first and hands them over in one assign call. Scan-list fills drop repeats by number text
 * and name. FillScanMemberLists fills selected before available because FillScanChannelList reads
 * selected to leave out channels already chosen.
 */
#include "codeplug/Mod_Show_CBL_Lists.h"

#include "core/MemberList.h"

#include <vector>

namespace Mod_Show_CBL {

namespace {

MemberList::Item toItem(const PickerEntry& e)
{
    // Same layout as AddPickerItem: sub-item 1 carries the name under key "C" + tag, and sub-item
    // 2 carries the "0000" number under key "S" + tag.
    return {e.key(), e.text(), {{e.nameKey(), e.name}, {e.orderKey(), e.orderText()}}, {}, false};
}

// One reset of the bound view instead of one insertion per item (group lists offer 10,000).
void fillList(MemberList& list, const std::vector<PickerEntry>& entries)
{
    std::vector<MemberList::Item> items;
    items.reserve(entries.size());
    for (const PickerEntry& e : entries)
        items.push_back(toItem(e));
    list.assign(std::move(items));
}

} // namespace

// Adds a single item with the layout of toItem, writing sub-items 1 and 2 on the item number that
// add returns.
void AddPickerItem(MemberList& list, const PickerEntry& e)
{
    const int n = list.add(e.key(), e.text());
    list.setSubItem(n, 1, e.nameKey(), e.name);
    list.setSubItem(n, 2, e.orderKey(), e.orderText());
}

void FillZoneChannelList(MemberList& list)
{
    fillList(list, ZoneChannelEntries());
}

void FillZoneMemberLists(MemberList& available, MemberList& selected, const ZoneMembersRec& members)
{
    std::vector<PickerEntry> a, s;
    ZoneMemberEntries(members, a, s);
    fillList(selected, s);
    fillList(available, a);
}

void FillScanChannelList(MemberList& available, const MemberList& selected)
{
    std::vector<PickerEntry> offers;
    // An offer is kept only when no earlier kept offer has the same number text and name, and no
    // item of selected has them either.
    for (const PickerEntry& e : ScanOfferEntries()) {
        const QString number = e.text();
        bool inAvailable = false;
        for (const PickerEntry& o : offers)
            inAvailable = inAvailable || (o.text() == number && o.name == e.name);
        if (!inAvailable && ListLacksItem(selected, e.name, number))
            offers.push_back(e);
    }
    fillList(available, offers);
}

void FillScanMemberLists(MemberList& available, MemberList& selected, const ScanMembersRec& members)
{
    std::vector<PickerEntry> kept;
    // Repeats of a member collapse to their first occurrence, so member order is kept.
    for (const PickerEntry& e : ScanMemberEntries(members)) {
        bool seen = false;
        for (const PickerEntry& k : kept)
            seen = seen || (k.text() == e.text() && k.name == e.name);
        if (!seen)
            kept.push_back(e);
    }
    fillList(selected, kept);
    // Has to come after selected is filled, because the offers are checked against it.
    FillScanChannelList(available, selected);
}

void FillRoamZoneMemberLists(MemberList& list)
{
    fillList(list, RoamChannelEntries());
}

void FillRoamChannelList(MemberList& available, MemberList& selected, int count, std::span<const int16_t> members)
{
    std::vector<PickerEntry> a, s;
    RoamMemberEntries(count, members, a, s);
    fillList(selected, s);
    fillList(available, a);
}

bool ListLacksItem(const MemberList& list, const QString& name, const QString& numberText)
{
    // Items are numbered from 1 to count; a match needs both the item text and the text of
    // sub-item 1.
    for (int n = 1; n <= list.count(); ++n)
        if (list.text(n) == numberText && list.subText(n, 1) == name)
            return false;
    return true;
}

} // namespace Mod_Show_CBL
