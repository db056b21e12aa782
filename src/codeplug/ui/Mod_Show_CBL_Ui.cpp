/*
 * Connects the codeplug's entry lists to Qt widgets. Each combo fill takes a text list from the
 * codeplug side and hands it to refill or append, both of which change the box under a
 * QSignalBlocker. The list-view fills pass each ListView's model to the overload of the same name
 * that works on models, so the member logic lives there and these functions stay thin.
 */
#include "codeplug/ui/Mod_Show_CBL_Ui.h"

#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Mod_Show_CBL_Lists.h"
#include "core/ui/ListView.h"
#include "core/ui/ModPubFun_Controls.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace Mod_Show_CBL {

namespace {

// Replaces the entries of combo by texts, with nothing selected.
void refill(QComboBox& combo, const QStringList& texts)
{
    // The blocker stops clear and addItems from emitting currentIndexChanged, which an editor
    // would otherwise take as a user choice.
    const QSignalBlocker block(combo);
    combo.clear();
    combo.addItems(texts);
    combo.setCurrentIndex(-1);
}

void append(QComboBox& combo, const QStringList& texts)
{
    const QSignalBlocker block(combo);
    // current is -1 for an empty box or one with nothing chosen. New texts go after the existing
    // entries, so a box showing entry 2 still shows entry 2 once the index is put back.
    const int current = combo.currentIndex();
    combo.addItems(texts);
    combo.setCurrentIndex(current);  // adding to an empty box must not choose its first entry
}

} // namespace

void FillZoneCombo(QComboBox& combo) { refill(combo, ZoneComboTexts()); }
void FillScanListCombo(QComboBox& combo) { refill(combo, ScanListComboTexts()); }
void FillGroupListCombo(QComboBox& combo) { refill(combo, GroupListComboTexts()); }
void FillRadioIdCombo(QComboBox& combo) { refill(combo, RadioIdComboTexts()); }
void FillRoamZoneCombo(QComboBox& combo, const QString& firstText) { refill(combo, RoamZoneComboTexts(firstText)); }

void FillChannelComboByMode(QComboBox& combo, int mode, const QString& firstText)
{
    const QSignalBlocker block(combo);
    combo.clear();
    // Channel entries carry item data (the channel number, or 0 for firstText), so they go through
    // AddComboItem rather than addItems.
    for (const ComboItemRec& e : ChannelComboEntries(mode, firstText))
        ModPubFun::AddComboItem(combo, e.Text, e.ItemData);
    combo.setCurrentIndex(-1);
}

// Like the fills below, this passes the view's model on; what goes into the view is decided by the
// model-level function.
void FillZoneChannelList(ListView& lv)
{
    FillZoneChannelList(lv.model());
}

void FillZoneMemberLists(ListView& available, ListView& selected, const ZoneMembersRec& members)
{
    FillZoneMemberLists(available.model(), selected.model(), members);
}

void FillScanChannelList(ListView& available, ListView& selected)
{
    FillScanChannelList(available.model(), selected.model());
}

void FillScanMemberLists(ListView& available, ListView& selected, const ScanMembersRec& members)
{
    FillScanMemberLists(available.model(), selected.model(), members);
}

void FillRoamZoneMemberLists(ListView& lv)
{
    FillRoamZoneMemberLists(lv.model());
}

void FillRoamChannelList(ListView& available, ListView& selected, int count, std::span<const int16_t> members)
{
    FillRoamChannelList(available.model(), selected.model(), count, members);
}

bool ListViewLacksItem(const ListView& lv, const QString& name, const QString& numberText)
{
    // The lookup runs on the model, so it sees exactly the items the fills above put there.
    return ListLacksItem(lv.model(), name, numberText);
}

void FillDtmfListCombo(QComboBox& combo) { refill(combo, DtmfListTexts()); }
// An Add variant keeps the box's current choice, so an editor can put these texts behind entries
// it added earlier without losing the selection.
void AddDtmfListItems(QComboBox& combo) { append(combo, DtmfListTexts()); }
void Fill2ToneListCombo(QComboBox& combo) { refill(combo, Tone2ListTexts()); }
void Add2ToneListItems(QComboBox& combo) { append(combo, Tone2ListTexts()); }
void Fill5ToneListCombo(QComboBox& combo) { refill(combo, Tone5ListTexts()); }
void Add5ToneListItems(QComboBox& combo) { append(combo, Tone5ListTexts()); }
void FillMdcListCombo(QComboBox& combo) { refill(combo, MdcListTexts()); }
void AddMdcListItems(QComboBox& combo) { append(combo, MdcListTexts()); }

} // namespace Mod_Show_CBL
