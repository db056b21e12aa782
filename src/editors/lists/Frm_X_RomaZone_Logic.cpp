/*
 * Edits one roaming zone of gRoamZoneList in place by moving rows between two pickers: available
 * and members. LoadRecord shows a tidied copy of the stored members and records the numbers it
 * showed in loadedMembers_. SaveRecord copies the record into loaded_ before it changes anything.
 * It rewrites the member slots only when the shown numbers differ from that load. UntouchedChanges
 * compares loaded_ with the table after a save and reports members that were dropped without the
 * user moving them.
 */
#include "editors/lists/Frm_X_RomaZone_Logic.h"

#include "codeplug/Mod_Batch_Names.h"
#include "codeplug/Mod_Check_List.h"
#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Mod_Show_CBL_Lists.h"
#include "codeplug/Tables.h"
#include "core/ModShowFreFun.h"
#include "codeplug/UpkeepChanges.h"
#include "editors/lists/EditorText.h"

#include <algorithm>

Frm_X_RomaZone_Logic::Frm_X_RomaZone_Logic()
    : RecordEditor(ListKind::RoamZone, kRoamZoneSlots, 20600)
{
    // CommandIn_Click accepts any selected row of available, not only the current one, so that
    // list must allow several selections.
    available.setMultiSelect(true);
}

void Frm_X_RomaZone_Logic::LoadRecord()
{
    RoamZoneRec& z = gRoamZoneList[static_cast<std::size_t>(index())];
    members.clear();
    loadedMembers_.clear();
    // For an unused zone, the picker starts with the default name, an empty members list and only
    // available filled.
    if (z.Valid < 1) {
        nameText = Mod_Batch::GetDefaultRoamZoneName(index());
        Mod_Show_CBL::FillRoamZoneMemberLists(available);
        return;
    }
    // A count or slot from a damaged file counts as empty, so nothing reads outside the tables;
    // the picker shows the members tidied, the table keeps them until a save that changes them.
    RoamZoneRec shown = z;
    // The tidying only touches the copy. A count of 70 becomes 64 and a count of -3 becomes 0,
    // then out-of-range slots become -1 and are compacted away.
    shown.RomaCH_Count = static_cast<int16_t>(std::clamp<int>(shown.RomaCH_Count, 0, kCapacity));
    for (int i = 0; i < shown.RomaCH_Count; ++i)
        if (shown.Members[static_cast<std::size_t>(i)] >= kRoamChannelSlots)
            shown.Members[static_cast<std::size_t>(i)] = -1;
    Mod_Check_List::CompactZoneMembers(shown.RomaCH_Count, shown.Members);
    nameText = ModShowFreFun::RTrimNul(z.Name);
    Mod_Show_CBL::FillRoamChannelList(available, members, shown.RomaCH_Count, shown.Members);
    // The shown numbers are channel index plus one, as UntouchedChanges checks c + 1 against them.
    loadedMembers_ = EditorText::RowNumbers(members);
}

QStringList Frm_X_RomaZone_Logic::UntouchedChanges() const
{
    const RoamZoneRec& now = gRoamZoneList[static_cast<std::size_t>(index())];
    // Changes are reported only when the zone was in use both before and after the save.
    if (loaded_.Valid <= 0 || now.Valid <= 0)
        return {};
    // The old and new members are passed along with a test for whether a channel was shown at the
    // load and a lookup of the channel's name. A non-empty result becomes the single line
    // returned.
    const QString left = EditorText::MembersLeftOut(
        UpkeepChanges::RecordText(12006, row(), now.Name.view()), loaded_.RomaCH_Count, loaded_.Members,
        now.RomaCH_Count, now.Members,
        [this](long long c) { return std::find(loadedMembers_.begin(), loadedMembers_.end(), c + 1) != loadedMembers_.end(); },
        kRoamChannelSlots, 99880, [](long long c) {
            // A channel index beyond the table, or an unused channel, gives an empty name.
            return c < kRoamChannelSlots && gRoamChannelList[static_cast<std::size_t>(c)].Valid > 0
                ? ModShowFreFun::RTrimNul(gRoamChannelList[static_cast<std::size_t>(c)].WCName)
                : QString();
        });
    return left.isEmpty() ? QStringList{} : QStringList{left};
}

void Frm_X_RomaZone_Logic::TextBox1_GotFocus()
{
    if (ModShowFreFun::RTrimNul(nameText).isEmpty())
        nameText = Mod_Batch::GetDefaultRoamZoneName(index());
}

void Frm_X_RomaZone_Logic::CommandIn_Click()
{
    // The current row counts as a choice. Otherwise any selected row from 1 to the count does.
    bool any = available.current() != 0;
    for (int n = 1; n <= available.count() && !any; ++n)
        any = available.isSelected(n);
    if (!any) {
        ShowMessage(99002);
        return;
    }
    // A full zone moves nothing and shows no message.
    if (members.count() >= kCapacity)
        return;
    ModPubFun::MoveMarkedListItems(available, members, 1, kCapacity);
}

void Frm_X_RomaZone_Logic::CommandOut_Click()
{
    if (members.current() == 0) {
        ShowMessage(99003);
        return;
    }
    ModPubFun::MoveSelectedListItem(members, available, kNumberColumn);
}

void Frm_X_RomaZone_Logic::Command_Order_Click(int i)
{
    if (!ModShowFreFun::OrderMembers(available, members, i, {kNumberColumn, kNameColumn, kUpDownColumn}))
        ShowMessage(99002);
}

bool Frm_X_RomaZone_Logic::SaveRecord()
{
    RoamZoneRec& z = gRoamZoneList[static_cast<std::size_t>(index())];
    // loaded_ is taken before any change, even on a save that fails its name check, so
    // UntouchedChanges compares with the record as it stood.
    loaded_ = z;
    // The emptiness test reads the box untrimmed.
    if (nameText.isEmpty() || members.count() == 0) {
        // An emptied zone is stored unused without a name check, and its name and member slots
        // stay as they were.
        z.Valid = 0;
        return true;
    }
    const QString name = ModShowFreFun::RTrimNul(nameText);
    if (!Mod_Show_CBL::IsNameUnique(index(), kind(), name)) {
        ShowMessage(99000);
        return false;
    }
    EditorText::StoreName(z.Name, name);
    // Members as loaded: the stored member list stays whole.
    if (!(z.Valid > 0 && EditorText::RowNumbers(members) == loadedMembers_)) {
        const int count = std::min(members.count(), kCapacity);
        z.RomaCH_Count = static_cast<int16_t>(count);
        for (int i = 0; i < kCapacity; ++i)
            z.Members[static_cast<std::size_t>(i)] =
                i < count ? static_cast<int16_t>(EditorText::NumberOf(members.text(i + 1)) - 1) : int16_t(-1);
    }
    // A record in use keeps its used mark as stored.
    if (z.Valid < 1)
        z.Valid = 1;
    return true;
}
