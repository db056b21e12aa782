#pragma once
// The member-picker fills on the logic side: the entries of codeplug/Mod_Show_CBL.h put into the
// MemberList models a dialog's logic owns (core/MemberList.h). The widget fills of
// codeplug/ui/Mod_Show_CBL_Ui.h forward here.
#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Records.h"

#include <QString>
#include <span>

class MemberList;

namespace Mod_Show_CBL {

// The picker item of one entry: key "N" & number, text the number, sub-item 1 the name (key
// "C" & tag), sub-item 2 the number as "0000" (key "S" & tag).
void AddPickerItem(MemberList& list, const PickerEntry& e);

// Zone editor, record not in use: every used channel.
void FillZoneChannelList(MemberList& list);
// Zone editor: the zone's members in slot order in selected, every other used channel in available.
void FillZoneMemberLists(MemberList& available, MemberList& selected, const ZoneMembersRec& members);
// Scan-list editor: refills available with each offered channel found in neither list.
void FillScanChannelList(MemberList& available, const MemberList& selected);
// Scan-list editor: the members standing in a zone in selected (each once), then the offers.
void FillScanMemberLists(MemberList& available, MemberList& selected, const ScanMembersRec& members);
// Roaming-zone editor, record not in use: every used roaming channel.
void FillRoamZoneMemberLists(MemberList& list);
// Roaming-zone editor: members(0..count-1) that are used in selected, the other used roaming
// channels in available.
void FillRoamChannelList(MemberList& available, MemberList& selected, int count, std::span<const int16_t> members);
// True when no item of list has the text numberText together with sub-item 1 text name.
bool ListLacksItem(const MemberList& list, const QString& name, const QString& numberText);

} // namespace Mod_Show_CBL
