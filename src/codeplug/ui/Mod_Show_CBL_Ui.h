#pragma once
// Fills of the editors' combo boxes and member-picker list views from the codeplug tables (the
// entries come from codeplug/Mod_Show_CBL.h). Fills block the widgets' signals, so filling never
// counts as a user choice; the clearing fills leave nothing selected.
#include "codeplug/Records.h"

#include <QString>
#include <cstdint>
#include <span>

class QComboBox;
class ListView;

namespace Mod_Show_CBL {

// Names of the used zones.
void FillZoneCombo(QComboBox& combo);
// Text OTHER 20089, then the names of the used scan lists.
void FillScanListCombo(QComboBox& combo);
// Text OTHER 20089, then the names of the used group lists that have members.
void FillGroupListCombo(QComboBox& combo);
// Names of the used radio IDs.
void FillRadioIdCombo(QComboBox& combo);
// firstText when not empty, then the names of the used roaming zones that have a name.
void FillRoamZoneCombo(QComboBox& combo, const QString& firstText);
// firstText (item data 0) when not empty, then the used channels whose Type bit 0 equals mode,
// with their number as item data.
void FillChannelComboByMode(QComboBox& combo, int mode, const QString& firstText);

// Zone editor, record not in use: every used channel.
void FillZoneChannelList(ListView& lv);
// Zone editor: the zone's members in slot order in selected, every other used channel in available.
void FillZoneMemberLists(ListView& available, ListView& selected, const ZoneMembersRec& members);
// Scan-list editor: refills available with each offered channel found in neither list view.
void FillScanChannelList(ListView& available, ListView& selected);
// Scan-list editor: the members standing in a zone in selected (each once), then the offers.
void FillScanMemberLists(ListView& available, ListView& selected, const ScanMembersRec& members);
// Roaming-zone editor, record not in use: every used roaming channel.
void FillRoamZoneMemberLists(ListView& lv);
// Roaming-zone editor: members(0..count-1) that are used in selected, the other used roaming
// channels in available.
void FillRoamChannelList(ListView& available, ListView& selected, int count, std::span<const int16_t> members);
// True when no item of lv has the text numberText together with sub-item 1 text name.
bool ListViewLacksItem(const ListView& lv, const QString& name, const QString& numberText);

// Signalling code lists: the Fill variants clear first and leave nothing selected, the Add
// variants append after the existing entries.
void FillDtmfListCombo(QComboBox& combo);
void AddDtmfListItems(QComboBox& combo);
void Fill2ToneListCombo(QComboBox& combo);
void Add2ToneListItems(QComboBox& combo);
void Fill5ToneListCombo(QComboBox& combo);
void Add5ToneListItems(QComboBox& combo);
void FillMdcListCombo(QComboBox& combo);
void AddMdcListItems(QComboBox& combo);

} // namespace Mod_Show_CBL
