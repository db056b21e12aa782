#include "codeplug/ui/Mod_Show_CBL_Ui.h"

#include "codeplug/Mod_Show_CBL.h"
#include "core/ui/ListView.h"
#include "core/ui/ModPubFun_Controls.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace Mod_Show_CBL {

namespace {

// Replaces the entries of combo by texts, with nothing selected.
void refill(QComboBox& combo, const QStringList& texts)
{
    const QSignalBlocker block(combo);
    combo.clear();
    combo.addItems(texts);
    combo.setCurrentIndex(-1);
}

void append(QComboBox& combo, const QStringList& texts)
{
    const QSignalBlocker block(combo);
    const int current = combo.currentIndex();
    combo.addItems(texts);
    combo.setCurrentIndex(current);  // adding to an empty box must not choose its first entry
}

void addEntry(ListView& lv, const PickerEntry& e)
{
    const int n = lv.add(e.key(), e.text());
    lv.setSubItem(n, 1, e.nameKey(), e.name);
    lv.setSubItem(n, 2, e.orderKey(), e.orderText());
}

void fillList(ListView& lv, const std::vector<PickerEntry>& entries)
{
    const QSignalBlocker block(lv);
    lv.clear();
    for (const PickerEntry& e : entries)
        addEntry(lv, e);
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
    for (const ComboItemRec& e : ChannelComboEntries(mode, firstText))
        ModPubFun::AddComboItem(combo, e.Text, e.ItemData);
    combo.setCurrentIndex(-1);
}

void FillZoneChannelList(ListView& lv)
{
    fillList(lv, ZoneChannelEntries());
}

void FillZoneMemberLists(ListView& available, ListView& selected, const ZoneMembersRec& members)
{
    std::vector<PickerEntry> a, s;
    ZoneMemberEntries(members, a, s);
    fillList(selected, s);
    fillList(available, a);
}

void FillScanChannelList(ListView& available, ListView& selected)
{
    const QSignalBlocker block(available);
    available.clear();
    for (const PickerEntry& e : ScanOfferEntries()) {
        const QString number = e.text();
        if (ListViewLacksItem(available, e.name, number) && ListViewLacksItem(selected, e.name, number))
            addEntry(available, e);
    }
}

void FillScanMemberLists(ListView& available, ListView& selected, const ScanMembersRec& members)
{
    {
        const QSignalBlocker block(selected);
        selected.clear();
        for (const PickerEntry& e : ScanMemberEntries(members))
            if (ListViewLacksItem(selected, e.name, e.text()))
                addEntry(selected, e);
    }
    FillScanChannelList(available, selected);
}

void FillRoamZoneMemberLists(ListView& lv)
{
    fillList(lv, RoamChannelEntries());
}

void FillRoamChannelList(ListView& available, ListView& selected, int count, std::span<const int16_t> members)
{
    std::vector<PickerEntry> a, s;
    RoamMemberEntries(count, members, a, s);
    fillList(selected, s);
    fillList(available, a);
}

bool ListViewLacksItem(const ListView& lv, const QString& name, const QString& numberText)
{
    for (int n = 1; n <= lv.count(); ++n)
        if (lv.text(n) == numberText && lv.subText(n, 1) == name)
            return false;
    return true;
}

void FillDtmfListCombo(QComboBox& combo) { refill(combo, DtmfListTexts()); }
void AddDtmfListItems(QComboBox& combo) { append(combo, DtmfListTexts()); }
void Fill2ToneListCombo(QComboBox& combo) { refill(combo, Tone2ListTexts()); }
void Add2ToneListItems(QComboBox& combo) { append(combo, Tone2ListTexts()); }
void Fill5ToneListCombo(QComboBox& combo) { refill(combo, Tone5ListTexts()); }
void Add5ToneListItems(QComboBox& combo) { append(combo, Tone5ListTexts()); }
void FillMdcListCombo(QComboBox& combo) { refill(combo, MdcListTexts()); }
void AddMdcListItems(QComboBox& combo) { append(combo, MdcListTexts()); }

} // namespace Mod_Show_CBL
