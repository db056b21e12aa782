#include "editors/lists/Frm_X_Scan_Logic.h"

#include "codeplug/Mod_Batch_Names.h"
#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Mod_Show_CBL_Lists.h"
#include "codeplug/Mod_Update.h"
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "editors/lists/EditorText.h"

#include <algorithm>

namespace {

QString T(int id)
{
    return ModFunLang::GetLangText(id);
}

// Tenths of a second from first to 50, one decimal: 0.5 .. 5.0 or 0.1 .. 5.0.
QStringList timeTexts(int first)
{
    QStringList out;
    for (int n = first; n <= 50; ++n)
        out << QString::number(n / 10.0, 'f', 1);
    return out;
}

// The zone index a member row carries in its name key ("C" & zone).
int16_t zoneOfKey(const QString& key)
{
    return static_cast<int16_t>(key.mid(1).toInt());
}

} // namespace

Frm_X_Scan_Logic::Frm_X_Scan_Logic()
    : RecordEditor(ListKind::ScanList, kScanListSlots, 20300)
{
}

const std::vector<int>& Frm_X_Scan_Logic::RevertChoices(int mode)
{
    static const std::vector<int> choices[4] = {
        {0, 1, 4, 5, 8}, {0, 1, 2, 4, 5, 6, 8}, {0, 1, 3, 4, 5, 7, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8}};
    static const std::vector<int> none;
    return mode >= 0 && mode < 4 ? choices[mode] : none;
}

void Frm_X_Scan_Logic::FillChoiceLists()
{
    const QString prio = T(2403);
    const QString talkBack = QStringLiteral(" + ") + T(2433);
    combo[ScanMode].setTexts({T(2430), T(2431)});
    combo[PriorityMode].setTexts({T(2430), prio + QStringLiteral("1"), prio + QStringLiteral("2"),
                                  prio + QStringLiteral("1 + ") + prio + QStringLiteral("2")});
    fullRevert.setTexts({T(2432), T(2432) + talkBack, prio + QStringLiteral("1"), prio + QStringLiteral("2"), T(2434),
                         T(2435), prio + QStringLiteral("1") + talkBack, prio + QStringLiteral("2") + talkBack,
                         T(2440)});
    combo[LookBackA].setTexts(timeTexts(kLookBackFirst));
    combo[LookBackB].setTexts(timeTexts(kLookBackFirst));
    combo[Dropout].setTexts(timeTexts(kDelayFirst));
    combo[Dwell].setTexts(timeTexts(kDelayFirst));
}

void Frm_X_Scan_Logic::LoadRecord()
{
    members.clear();
    available.clear();
    work = gScanListTable[static_cast<std::size_t>(index())];
    settings = work.Settings;
    combo[RevertMember].clear();
    if (work.Valid < 1) {
        Mod_Show_CBL::FillScanChannelList(available, members);
        FillPriorityLists();
        nameText = Mod_Batch::GetDefaultScanListName(index());
    } else {
        nameText = ModShowFreFun::RTrimNul(work.name);
        Mod_Show_CBL::FillScanMemberLists(available, members, work.MemberSet);
        FillPriorityLists();
    }
    ShowSettings();
    frameEnabled = true;
}

void Frm_X_Scan_Logic::FillRevertMemberList()
{
    // The designated member is kept by its channel, whatever moves the members make; the stored
    // value stays its position at the save.
    ComboState& rm = combo[RevertMember];
    const ComboItemRec old = rm.selected();
    const QString oldKey = old.ItemData >= 0 ? revertMemberKeys_.value(old.ItemData) : QString();
    rm.clear();
    revertMemberKeys_.clear();
    for (int n = 1; n <= members.count(); ++n) {
        rm.add(members.subText(n, kNameColumn), n - 1);
        revertMemberKeys_ << members.key(n);
        if (!oldKey.isEmpty() && members.key(n) == oldKey)
            rm.index = n - 1;
    }
}

void Frm_X_Scan_Logic::FillPriorityLists()
{
    ComboState& p1 = combo[Priority1];
    p1.clear();
    p1.add(T(2430), 0);
    p1.add(T(10320), 1);
    for (int n = 1; n <= members.count(); ++n)
        p1.add(members.subText(n, kNameColumn), EditorText::NumberOf(members.text(n)) + 1);
    FillRevertMemberList();
    combo[Priority2].entries = p1.entries;
    combo[Priority2].index = -1;
}

void Frm_X_Scan_Logic::RefreshPriorityLists()
{
    const ComboItemRec old1 = combo[Priority1].selected();
    const ComboItemRec old2 = combo[Priority2].selected();
    FillPriorityLists();
    combo[Priority1].selectByTextData(old1.Text, old1.ItemData);
    combo[Priority2].selectByTextData(old2.Text, old2.ItemData);
}

void Frm_X_Scan_Logic::InitRevertList()
{
    ComboState& rv = combo[Revert];
    rv.clear();
    // A mode kept as stored offers every revert choice and both priority channels.
    const int shown = combo[PriorityMode].index;
    const int mode = shown >= kPriorityModes ? kPriorityModes - 1 : shown;
    for (int p : RevertChoices(mode))
        rv.add(fullRevert.entries[static_cast<std::size_t>(p)].Text);
    priority1Enabled = mode == 1 || mode == 3;
    priority2Enabled = mode == 2 || mode == 3;
}

void Frm_X_Scan_Logic::PriorityModeChanged()
{
    InitRevertList();
    ComboState& rv = combo[Revert];
    // The working choice by its text; one the mode does not offer gives the first entry.
    const QString wanted = settings.Scn_RevertCh < fullRevert.count()
                               ? fullRevert.entries[settings.Scn_RevertCh].Text
                               : QString();
    rv.selectOrFirst(rv.indexOfText(wanted));
    settings.Scn_RevertCh = static_cast<uint8_t>(std::max(0, fullRevert.indexOfText(rv.text())));
    RevertChanged();
}

void Frm_X_Scan_Logic::ShowStoredRevert()
{
    InitRevertList();
    ComboState& rv = combo[Revert];
    const int v = settings.Scn_RevertCh;
    const int at = v < fullRevert.count() ? rv.indexOfText(fullRevert.entries[static_cast<std::size_t>(v)].Text) : -1;
    // A choice the mode does not offer, or none stands for, shows as stored and is kept.
    if (at >= 0) {
        rv.index = at;
    } else {
        rv.add(ModPubFun::KeptEntryText(v), -1);
        rv.index = rv.count() - 1;
    }
    revertKept_ = settings.Scn_RevertCh;
    RevertChanged();
}

void Frm_X_Scan_Logic::RevertChanged()
{
    const int p = fullRevert.indexOfText(combo[Revert].text());
    settings.Scn_RevertCh = p >= 0 ? static_cast<uint8_t>(p) : revertKept_;
    fullRevert.index = p;
    revertMemberEnabled = settings.Scn_RevertCh == kRevertMember;
}

void Frm_X_Scan_Logic::Combo1_Click(int i, int position)
{
    if (i < 0 || i >= ComboCount)
        return;
    combo[static_cast<std::size_t>(i)].index = position;
    if (i == PriorityMode)
        PriorityModeChanged();
    else if (i == Revert)
        RevertChanged();
}

void Frm_X_Scan_Logic::ShowSettings()
{
    // A list in use shows a value no entry stands for as stored and keeps it; a list being made
    // shows the first entries, which it takes.
    const bool inUse = work.Valid > 0;
    if (inUse) {
        KeptChoice::Show(combo[PriorityMode], kPriorityModes, settings.Scn_PriorityCh);
        ShowStoredRevert();
    } else {
        combo[PriorityMode].selectOrFirst(settings.Scn_PriorityCh);
        PriorityModeChanged();
    }
    combo[Priority1].selectByTextData(Mod_Show_CBL::GetChannelChoiceText(settings.Scn_PriorityCH1, QString()),
                                      settings.Scn_PriorityCH1);
    combo[Priority2].selectByTextData(Mod_Show_CBL::GetChannelChoiceText(settings.Scn_PriorityCH2, QString()),
                                      settings.Scn_PriorityCH2);
    combo[RevertMember].selectOrFirst(combo[RevertMember].indexOfData(settings.ExtraSetting));
    const auto show = [inUse](ComboState& list, int entries, int value, int first) {
        if (inUse)
            KeptChoice::Show(list, entries, value, first, QString::number(value / 10.0, 'f', 1));
        else
            list.selectOrFirst(value - first);
    };
    show(combo[LookBackA], kLookBackTimes, settings.Scn_LookBackTimeA, kLookBackFirst);
    show(combo[LookBackB], kLookBackTimes, settings.Scn_LookBackTimeB, kLookBackFirst);
    show(combo[Dropout], kDelayTimes, settings.Scn_DropoutDelay, kDelayFirst);
    show(combo[Dwell], kDelayTimes, settings.Scn_DwellTime, kDelayFirst);
}

void Frm_X_Scan_Logic::Text1_Change(const QString& text)
{
    nameText = text;
    if (text.trimmed().isEmpty()) {
        frameEnabled = false;
    } else if (!frameEnabled) {
        frameEnabled = true;
        ShowSettings();
    }
}

void Frm_X_Scan_Logic::Text1_GotFocus()
{
    if (ModShowFreFun::RTrimNul(nameText).isEmpty())
        Text1_Change(Mod_Batch::GetDefaultScanListName(index()));
}

void Frm_X_Scan_Logic::CommandIn_Click()
{
    if (available.current() == 0) {
        ShowMessage(99002);
        return;
    }
    if (members.count() >= kCapacity)
        return;
    ModPubFun::MoveSelectedListItem(available, members, kNumberColumn);
    RefreshPriorityLists();
}

void Frm_X_Scan_Logic::CommandOut_Click()
{
    if (members.current() == 0) {
        ShowMessage(99003);
        return;
    }
    ModPubFun::MoveSelectedListItem(members, available, kNumberColumn);
    RefreshPriorityLists();
}

void Frm_X_Scan_Logic::Command_Order_Click(int i)
{
    if (!ModShowFreFun::OrderMembers(available, members, i, {kNumberColumn, kNameColumn, kUpDownColumn})) {
        ShowMessage(99002);
        return;
    }
    FillRevertMemberList();
}

bool Frm_X_Scan_Logic::SaveRecord()
{
    ScanListRec& stored = gScanListTable[static_cast<std::size_t>(index())];
    const QString name = ModShowFreFun::RTrimNul(nameText);
    if (name.isEmpty() || members.count() == 0) {
        work.Valid = 0;
    } else {
        if (!Mod_Show_CBL::IsNameUnique(index(), kind(), name)) {
            ShowMessage(99000);
            return false;
        }
        EditorText::StoreName(work.name, name);
        settings.Scn_PriorityCh = KeptChoice::Store(combo[PriorityMode].index, kPriorityModes, settings.Scn_PriorityCh);
        settings.Scn_PriorityCH1 = static_cast<int16_t>(combo[Priority1].data(0));
        settings.Scn_PriorityCH2 = static_cast<int16_t>(combo[Priority2].data(0));
        RevertChanged();
        settings.Scn_LookBackTimeA =
            KeptChoice::Store(combo[LookBackA].index, kLookBackTimes, settings.Scn_LookBackTimeA, kLookBackFirst);
        settings.Scn_LookBackTimeB =
            KeptChoice::Store(combo[LookBackB].index, kLookBackTimes, settings.Scn_LookBackTimeB, kLookBackFirst);
        settings.Scn_DropoutDelay =
            KeptChoice::Store(combo[Dropout].index, kDelayTimes, settings.Scn_DropoutDelay, kDelayFirst);
        settings.Scn_DwellTime = KeptChoice::Store(combo[Dwell].index, kDelayTimes, settings.Scn_DwellTime, kDelayFirst);
        settings.ExtraSetting = static_cast<int16_t>(combo[RevertMember].data(0));
        work.Settings = settings;
        ScanMembersRec& m = work.MemberSet;
        const int count = std::min(members.count(), kCapacity);
        m.cH_Count = static_cast<int16_t>(count);
        for (int i = 0; i < kCapacity; ++i) {
            const bool used = i < count;
            m.MemberAux[static_cast<std::size_t>(i)] = used ? zoneOfKey(members.subKey(i + 1, kNameColumn)) : int16_t(-1);
            m.MemberChannels[static_cast<std::size_t>(i)] =
                used ? static_cast<int16_t>(EditorText::NumberOf(members.text(i + 1)) - 1) : int16_t(-1);
        }
        work.Valid = 1;
    }
    stored = work;
    Mod_Update::UpdateScanListRefs();
    return true;
}
