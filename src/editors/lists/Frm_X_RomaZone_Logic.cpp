#include "editors/lists/Frm_X_RomaZone_Logic.h"

#include "codeplug/Mod_Batch_Names.h"
#include "codeplug/Mod_Check_List.h"
#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Mod_Show_CBL_Lists.h"
#include "codeplug/Tables.h"
#include "core/ModShowFreFun.h"
#include "editors/lists/EditorText.h"

#include <algorithm>

Frm_X_RomaZone_Logic::Frm_X_RomaZone_Logic()
    : RecordEditor(ListKind::RoamZone, kRoamZoneSlots, 20600)
{
    available.setMultiSelect(true);
}

void Frm_X_RomaZone_Logic::LoadRecord()
{
    RoamZoneRec& z = gRoamZoneList[static_cast<std::size_t>(index())];
    members.clear();
    if (z.Valid < 1) {
        nameText = Mod_Batch::GetDefaultRoamZoneName(index());
        Mod_Show_CBL::FillRoamZoneMemberLists(available);
        return;
    }
    // A count or slot from a damaged file counts as empty, so nothing reads outside the tables;
    // the tidying stays in the table whatever the user does next (Cancel included).
    z.RomaCH_Count = static_cast<int16_t>(std::clamp<int>(z.RomaCH_Count, 0, kCapacity));
    for (int i = 0; i < z.RomaCH_Count; ++i)
        if (z.Members[static_cast<std::size_t>(i)] >= kRoamChannelSlots)
            z.Members[static_cast<std::size_t>(i)] = -1;
    Mod_Check_List::CompactZoneMembers(z.RomaCH_Count, z.Members);
    nameText = ModShowFreFun::RTrimNul(z.Name);
    Mod_Show_CBL::FillRoamChannelList(available, members, z.RomaCH_Count, z.Members);
}

void Frm_X_RomaZone_Logic::TextBox1_GotFocus()
{
    if (ModShowFreFun::RTrimNul(nameText).isEmpty())
        nameText = Mod_Batch::GetDefaultRoamZoneName(index());
}

void Frm_X_RomaZone_Logic::CommandIn_Click()
{
    bool any = available.current() != 0;
    for (int n = 1; n <= available.count() && !any; ++n)
        any = available.isSelected(n);
    if (!any) {
        ShowMessage(99002);
        return;
    }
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
    // The emptiness test reads the box untrimmed.
    if (nameText.isEmpty() || members.count() == 0) {
        z.Valid = 0;
        return true;
    }
    const QString name = ModShowFreFun::RTrimNul(nameText);
    if (!Mod_Show_CBL::IsNameUnique(index(), kind(), name)) {
        ShowMessage(99000);
        return false;
    }
    EditorText::StoreName(z.Name, name);
    const int count = std::min(members.count(), kCapacity);
    z.RomaCH_Count = static_cast<int16_t>(count);
    for (int i = 0; i < kCapacity; ++i)
        z.Members[static_cast<std::size_t>(i)] =
            i < count ? static_cast<int16_t>(EditorText::NumberOf(members.text(i + 1)) - 1) : int16_t(-1);
    z.Valid = 1;
    return true;
}
