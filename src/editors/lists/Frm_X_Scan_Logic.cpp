/*
 * Edits one scan list of gScanListTable through a working copy, work, and its settings. The table
 * is untouched until SaveRecord assigns the copy back and calls Mod_Update::UpdateScanListRefs.
 * LoadRecord fills the member pickers and builds the priority and designated-member choices from
 * them, then ShowSettings selects every combo from settings. Member moves rebuild those choices so
 * selections follow their channel or row. Stored values that no entry stands for are kept through
 * revertKept_, revertMemberKept_ and KeptChoice. The touched flags, loadedMembers_ and loaded_ let
 * UntouchedChanges list what a save changed without the user.
 */
#include "editors/lists/Frm_X_Scan_Logic.h"

#include "codeplug/Mod_Batch_Names.h"
#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Mod_Show_CBL_Lists.h"
#include "codeplug/Mod_Update.h"
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "editors/lists/EditorText.h"
#include "codeplug/UpkeepChanges.h"
#include "core/ModPubFun.h"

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
    // A first value of 5 gives 46 texts, from "0.5" to "5.0". The text at position p stands for
    // the value first + p, in tenths.
    for (int n = first; n <= 50; ++n)
        out << QString::number(n / 10.0, 'f', 1);
    return out;
}

// The zone index a member row carries in its name key ("C" & zone).
int16_t zoneOfKey(const QString& key)
{
    // Dropping the leading character turns "C12" into 12. A non-numeric rest gives 0.
    return static_cast<int16_t>(key.mid(1).toInt());
}

} // namespace

Frm_X_Scan_Logic::Frm_X_Scan_Logic()
    : RecordEditor(ListKind::ScanList, kScanListSlots, 20300)
{
}

const std::vector<int>& Frm_X_Scan_Logic::RevertChoices(int mode)
{
    // Each mode lists the fullRevert positions the revert combo offers: five for mode 0 and all
    // nine for mode 3. Any other mode offers none.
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
    // A position in fullRevert is the stored Scn_RevertCh value, because RevertChanged stores the
    // position of the chosen text here.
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
    // All editing goes to this copy, so a failed save leaves the table as it was.
    work = gScanListTable[static_cast<std::size_t>(index())];
    settings = work.Settings;
    combo[RevertMember].clear();
    // The reset keeps FillRevertMemberList from adding a kept entry left over from the previous
    // record. ShowRevertMember decides again.
    revertMemberKept_.reset();
    if (work.Valid < 1) {
        Mod_Show_CBL::FillScanChannelList(available, members);
        // The priority and designated-member entries are built from the rows just filled, so this
        // must follow the member fill.
        FillPriorityLists();
        nameText = Mod_Batch::GetDefaultScanListName(index());
    } else {
        nameText = ModShowFreFun::RTrimNul(work.name);
        Mod_Show_CBL::FillScanMemberLists(available, members, work.MemberSet);
        FillPriorityLists();
    }
    // Taken before any move, as the reference that both the save and UntouchedChanges compare
    // against.
    loadedMembers_ = shownMembers();
    ShowSettings();
    frameEnabled = true;
    // The touched flags are cleared for each record, after ShowSettings has made its own
    // selections.
    priorityTouched_ = {};
    revertMemberTouched_ = false;
}

std::vector<std::pair<int16_t, int16_t>> Frm_X_Scan_Logic::shownMembers() const
{
    std::vector<std::pair<int16_t, int16_t>> out;
    // Each row gives a channel index, which is the number text minus one, and a zone from its name
    // key. Row "7" with key "C2" gives (6, 2). Rows past 64 are ignored.
    for (int n = 1; n <= members.count() && n <= kCapacity; ++n)
        out.emplace_back(static_cast<int16_t>(EditorText::NumberOf(members.text(n)) - 1),
                         zoneOfKey(members.subKey(n, kNameColumn)));
    return out;
}

QStringList Frm_X_Scan_Logic::UntouchedChanges() const
{
    // What the save did to the stored list that the user did not do: members the picker could not
    // show (their channel stands in no zone in use, or is out of use) left out, a member's zone
    // taken as the first that holds it, priority channels that are no members cleared.
    const ScanListRec& now = gScanListTable[static_cast<std::size_t>(index())];
    // Nothing is reported unless the list was in use both before and after the save.
    if (loaded_.Valid <= 0 || now.Valid <= 0)
        return {};
    QStringList lines;
    const QString record = UpkeepChanges::RecordText(12003, row(), now.name.view());
    // The label is a numbered word (channel index plus one), extended with the channel's name when
    // it has one.
    const auto channel = [](int c) {
        const QString name = Mod_Show_CBL::GetChannelName(c, QString());
        const QString word = ModFunLang::GetLangText(99874).arg(c + 1);
        return name.isEmpty() ? word : ModFunLang::GetLangText(99710).arg(word, name);
    };
    const ScanMembersRec& was = loaded_.MemberSet;
    const ScanMembersRec& is = now.MemberSet;
    const auto nowEnd = is.MemberChannels.begin() + std::clamp<int>(is.cH_Count, 0, kCapacity);
    QStringList leftOut;
    // An old member is listed only if the load did not show it and the new set no longer holds it.
    // The contains test lists each channel once.
    for (int k = 0; k < std::clamp<int>(was.cH_Count, 0, kCapacity); ++k) {
        const int16_t c = was.MemberChannels[static_cast<std::size_t>(k)];
        const bool shown = std::any_of(loadedMembers_.begin(), loadedMembers_.end(), [c](const auto& m) { return m.first == c; });
        if (!shown && std::find(is.MemberChannels.begin(), nowEnd, c) == nowEnd && !leftOut.contains(channel(c)))
            leftOut << channel(c);
    }
    if (!leftOut.isEmpty())
        lines << ModFunLang::GetLangText(99697).arg(record, leftOut.join(QStringLiteral(", ")));
    // For each new member, the first old slot with the same channel is compared by zone. The break
    // stops at that first match.
    for (int k = 0; k < std::clamp<int>(is.cH_Count, 0, kCapacity); ++k)
        for (int j = 0; j < std::clamp<int>(was.cH_Count, 0, kCapacity); ++j)
            if (was.MemberChannels[static_cast<std::size_t>(j)] == is.MemberChannels[static_cast<std::size_t>(k)]) {
                const int16_t z0 = was.MemberAux[static_cast<std::size_t>(j)];
                const int16_t z1 = is.MemberAux[static_cast<std::size_t>(k)];
                if (z0 != z1) {
                    const auto zone = [](int z) {
                        // A negative zone gets its own text instead of a number.
                        if (z < 0)
                            return ModFunLang::GetLangText(99769);
                        const QString name = Mod_Show_CBL::GetZoneName(z);
                        const QString word = ModFunLang::GetLangText(99878).arg(z + 1);
                        return name.isEmpty() ? word : ModFunLang::GetLangText(99710).arg(word, name);
                    };
                    lines << ModFunLang::GetLangText(99720).arg(
                        ModFunLang::GetLangText(98417).arg(record, channel(is.MemberChannels[static_cast<std::size_t>(k)])),
                        zone(z0), zone(z1));
                }
                break;
            }
    // The codes match FillPriorityLists: 0 or below and 1 have fixed texts, and a higher code is
    // channel index + 2. Code 6 names channel index 4.
    const auto priority = [&channel](int code) {
        return code <= 0 ? ModFunLang::GetLangText(99769) : code == 1 ? ModFunLang::GetLangText(10320) : channel(code - 2);
    };
    const std::pair<int16_t, int16_t> prio[2] = {{loaded_.Settings.Scn_PriorityCH1, now.Settings.Scn_PriorityCH1},
                                                 {loaded_.Settings.Scn_PriorityCH2, now.Settings.Scn_PriorityCH2}};
    // A priority changed by the save is reported only if the user never picked that priority
    // choice.
    for (int p = 0; p < 2; ++p)
        if (!priorityTouched_[static_cast<std::size_t>(p)] && prio[p].first != prio[p].second)
            lines << ModFunLang::GetLangText(99696).arg(record, ModFunLang::GetLangText(10304 + p),
                                                        priority(prio[p].first), priority(prio[p].second));
    // The designated member at another position, where the user moved no member and chose none.
    if (!revertMemberTouched_ && shownMembers() == loadedMembers_
        && loaded_.Settings.ExtraSetting != now.Settings.ExtraSetting)
        lines << ModFunLang::GetLangText(99696).arg(record, ModFunLang::GetLangText(2415),
                                                    RevertMemberText(was, loaded_.Settings.ExtraSetting),
                                                    RevertMemberText(is, now.Settings.ExtraSetting));
    return lines;
}

void Frm_X_Scan_Logic::FillRevertMemberList()
{
    // The designated member is kept by its channel, whatever moves the members make; the stored
    // value stays its position at the save. A stored position no member shown stands at keeps its
    // entry, last.
    ComboState& rm = combo[RevertMember];
    const ComboItemRec old = rm.selected();
    // The kept entry is recognised by its data of -1. A member entry's data is its row position
    // from the last fill, which maps to the row key noted then.
    const bool keptChosen = rm.index >= 0 && old.ItemData < 0;
    const QString oldKey = old.ItemData >= 0 ? revertMemberKeys_.value(old.ItemData) : QString();
    rm.clear();
    revertMemberKeys_.clear();
    for (int n = 1; n <= members.count(); ++n) {
        rm.add(members.subText(n, kNameColumn), n - 1);
        revertMemberKeys_ << members.key(n);
        // The same row key is selected again after moves and reorders, so the choice follows the
        // channel rather than the position.
        if (!oldKey.isEmpty() && members.key(n) == oldKey)
            rm.index = n - 1;
    }
    if (revertMemberKept_) {
        // The kept entry always goes last and carries data -1, which SaveRecord tests to keep the
        // stored position.
        rm.add(ModPubFun::KeptEntryText(*revertMemberKept_), -1);
        if (keptChosen)
            rm.index = rm.count() - 1;
    }
}

void Frm_X_Scan_Logic::ShowRevertMember()
{
    ComboState& rm = combo[RevertMember];
    const int16_t v = settings.ExtraSetting;
    // A new list selects the entry whose data equals the working value, or the first entry.
    if (work.Valid < 1) {
        // A list being made takes the member the list shows.
        revertMemberKept_.reset();
        FillRevertMemberList();
        rm.selectOrFirst(rm.indexOfData(v));
        return;
    }
    // A list in use shows the member its stored position names among the stored members, found
    // by channel among those shown (a member the picker cannot show moves the others up); a
    // position no member shown stands at shows as stored and is kept.
    const ScanMembersRec& m = work.MemberSet;
    int at = -1;
    // Example: stored position 2 holds channel index 9, so the row whose number text is "10"
    // becomes the selection.
    if (v >= 0 && v < std::clamp<int>(m.cH_Count, 0, kCapacity)) {
        const int16_t channel = m.MemberChannels[static_cast<std::size_t>(v)];
        for (int n = 1; n <= members.count() && at < 0; ++n)
            if (EditorText::NumberOf(members.text(n)) - 1 == channel)
                at = n - 1;
    }
    if (at >= 0)
        revertMemberKept_.reset();
    else
        revertMemberKept_ = v;
    // Clearing the selection first means the fill carries no earlier choice over. When at is
    // negative, the last entry is the kept one just added.
    rm.index = -1;
    FillRevertMemberList();
    rm.index = at >= 0 ? at : rm.count() - 1;
}

QString Frm_X_Scan_Logic::RevertMemberText(const ScanMembersRec& m, int16_t position)
{
    // The member at a stored position, by its channel; a position no member stands at as stored.
    if (position < 0 || position >= std::clamp<int>(m.cH_Count, 0, kCapacity))
        return ModPubFun::KeptEntryText(position);
    const int16_t c = m.MemberChannels[static_cast<std::size_t>(position)];
    const QString name = Mod_Show_CBL::GetChannelName(c, QString());
    const QString word = ModFunLang::GetLangText(99874).arg(c + 1);
    return ModFunLang::GetLangText(99723).arg(position + 1).arg(name.isEmpty() ? word : ModFunLang::GetLangText(99710).arg(word, name));
}

void Frm_X_Scan_Logic::FillPriorityLists()
{
    ComboState& p1 = combo[Priority1];
    p1.clear();
    // Data 0 and 1 mark the two fixed entries. A member entry's data is its number plus one, which
    // is channel index + 2, the priority code stored.
    p1.add(T(2430), 0);
    p1.add(T(10320), 1);
    for (int n = 1; n <= members.count(); ++n)
        p1.add(members.subText(n, kNameColumn), EditorText::NumberOf(members.text(n)) + 1);
    // The designated-member list is rebuilt from the same rows, because its data are row
    // positions.
    FillRevertMemberList();
    // Priority2 offers the same entries with no selection, and the callers select both afterwards.
    combo[Priority2].entries = p1.entries;
    combo[Priority2].index = -1;
}

void Frm_X_Scan_Logic::RefreshPriorityLists()
{
    // Selections survive the rebuild by text and data, so a member that left the list loses its
    // selection.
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
    // A shown mode at or past kPriorityModes is the kept stored entry, and it is treated as the
    // last mode, which offers everything.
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
    // The stored value becomes the chosen entry's fullRevert position. The max keeps a -1 from
    // becoming a large unsigned value.
    settings.Scn_RevertCh = static_cast<uint8_t>(std::max(0, fullRevert.indexOfText(rv.text())));
    RevertChanged();
}

void Frm_X_Scan_Logic::ShowStoredRevert()
{
    InitRevertList();
    ComboState& rv = combo[Revert];
    const int v = settings.Scn_RevertCh;
    // The stored value is matched by its text among the entries the current mode offers.
    const int at = v < fullRevert.count() ? rv.indexOfText(fullRevert.entries[static_cast<std::size_t>(v)].Text) : -1;
    // A choice the mode does not offer, or none stands for, shows as stored and is kept.
    if (at >= 0) {
        rv.index = at;
    } else {
        rv.add(ModPubFun::KeptEntryText(v), -1);
        rv.index = rv.count() - 1;
    }
    // revertKept_ lets RevertChanged keep the stored value while the selected text is none of
    // fullRevert's.
    revertKept_ = settings.Scn_RevertCh;
    RevertChanged();
}

void Frm_X_Scan_Logic::RevertChanged()
{
    const int p = fullRevert.indexOfText(combo[Revert].text());
    settings.Scn_RevertCh = p >= 0 ? static_cast<uint8_t>(p) : revertKept_;
    fullRevert.index = p;
    // The designated-member choice is enabled only when the revert choice is the member one.
    revertMemberEnabled = settings.Scn_RevertCh == kRevertMember;
}

void Frm_X_Scan_Logic::Combo1_Click(int i, int position)
{
    // Combo numbers outside the array are ignored.
    if (i < 0 || i >= ComboCount)
        return;
    combo[static_cast<std::size_t>(i)].index = position;
    if (i == Priority1 || i == Priority2)
        priorityTouched_[static_cast<std::size_t>(i - Priority1)] = true;
    if (i == RevertMember)
        revertMemberTouched_ = true;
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
        // A list in use keeps an unmatched stored mode through KeptChoice and shows its stored
        // revert choice.
        KeptChoice::Show(combo[PriorityMode], kPriorityModes, settings.Scn_PriorityCh);
        ShowStoredRevert();
    } else {
        // A new list selects the stored mode or the first one, and PriorityModeChanged then takes
        // a revert choice the mode offers.
        combo[PriorityMode].selectOrFirst(settings.Scn_PriorityCh);
        PriorityModeChanged();
    }
    // A priority is found by its text together with its stored code, matching the data
    // FillPriorityLists gave it.
    combo[Priority1].selectByTextData(Mod_Show_CBL::GetChannelChoiceText(settings.Scn_PriorityCH1, QString()),
                                      settings.Scn_PriorityCH1);
    combo[Priority2].selectByTextData(Mod_Show_CBL::GetChannelChoiceText(settings.Scn_PriorityCH2, QString()),
                                      settings.Scn_PriorityCH2);
    ShowRevertMember();
    // In use, an unmatched value is kept and shown as tenths. A new list selects value minus
    // first, so 20 with first 5 selects position 15, "2.0".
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
    // A name of only blanks disables the settings. Typing a name again re-runs ShowSettings, which
    // selects everything afresh from settings.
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
    // A full list moves nothing and shows no message.
    if (members.count() >= kCapacity)
        return;
    ModPubFun::MoveSelectedListItem(available, members, kNumberColumn);
    // Priority and designated-member entries are rebuilt from the moved rows, with their
    // selections carried over.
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
    // A reorder changes row positions, which are the designated-member data, so that list is
    // rebuilt. The priority codes stay valid.
    FillRevertMemberList();
}

bool Frm_X_Scan_Logic::SaveRecord()
{
    ScanListRec& stored = gScanListTable[static_cast<std::size_t>(index())];
    // The stored list as it was before this save, for UntouchedChanges.
    loaded_ = stored;
    const QString name = ModShowFreFun::RTrimNul(nameText);
    if (name.isEmpty() || members.count() == 0) {
        // An emptied list is still written back, with its other fields as they were, and
        // references are still updated.
        work.Valid = 0;
    } else {
        if (!Mod_Show_CBL::IsNameUnique(index(), kind(), name)) {
            ShowMessage(99000);
            return false;
        }
        EditorText::StoreName(work.name, name);
        settings.Scn_PriorityCh = KeptChoice::Store(combo[PriorityMode].index, kPriorityModes, settings.Scn_PriorityCh);
        // The selected entry's data is the priority code described in FillPriorityLists.
        settings.Scn_PriorityCH1 = static_cast<int16_t>(combo[Priority1].data(0));
        settings.Scn_PriorityCH2 = static_cast<int16_t>(combo[Priority2].data(0));
        // This takes the revert choice from the combo, or revertKept_ when the kept entry is
        // selected.
        RevertChanged();
        settings.Scn_LookBackTimeA =
            KeptChoice::Store(combo[LookBackA].index, kLookBackTimes, settings.Scn_LookBackTimeA, kLookBackFirst);
        settings.Scn_LookBackTimeB =
            KeptChoice::Store(combo[LookBackB].index, kLookBackTimes, settings.Scn_LookBackTimeB, kLookBackFirst);
        settings.Scn_DropoutDelay =
            KeptChoice::Store(combo[Dropout].index, kDelayTimes, settings.Scn_DropoutDelay, kDelayFirst);
        settings.Scn_DwellTime = KeptChoice::Store(combo[Dwell].index, kDelayTimes, settings.Scn_DwellTime, kDelayFirst);
        // Members as shown at the load, none left out: the stored member set stays whole (each
        // member's zone as recorded, the slots behind them), and so does the designated member.
        const std::vector<std::pair<int16_t, int16_t>> shown = shownMembers();
        // Only channels in order and count are compared, not zones. Stored [4, 9, 2] and shown [4,
        // 9, 2] are the same, but shown [9, 4, 2] is not.
        const bool sameMembers = work.Valid > 0 && shown.size() == static_cast<std::size_t>(std::max<int>(work.MemberSet.cH_Count, 0))
            && std::equal(shown.begin(), shown.end(), work.MemberSet.MemberChannels.begin(),
                          [](const auto& m, int16_t c) { return m.first == c; });
        // The designated member as chosen, or at its new position; its entry as stored keeps it.
        const ComboItemRec revertMember = combo[RevertMember].selected();
        // The position is taken from the combo unless both members and choice are untouched, or
        // the kept entry (data -1) is selected.
        if (!(sameMembers && !revertMemberTouched_) && !(combo[RevertMember].index >= 0 && revertMember.ItemData < 0))
            settings.ExtraSetting = static_cast<int16_t>(combo[RevertMember].data(0));
        // The settings are copied before the member rewrite, which touches only MemberSet.
        work.Settings = settings;
        if (!sameMembers) {
            // A member that stays keeps the zone it is recorded with while that zone holds it.
            const ScanMembersRec was = work.MemberSet;
            // An old zone is kept only if it is in range and still holds the channel. Otherwise
            // the zone from the row's key is used.
            const auto recordedZone = [&was](int16_t channel, int16_t found) {
                for (int k = 0; k < std::clamp<int>(was.cH_Count, 0, kCapacity); ++k)
                    if (was.MemberChannels[static_cast<std::size_t>(k)] == channel) {
                        const int16_t z = was.MemberAux[static_cast<std::size_t>(k)];
                        return z >= 0 && z < kZoneSlots && Mod_Show_CBL::ZoneHoldsChannel(z, channel) ? z : found;
                    }
                return found;
            };
            ScanMembersRec& m = work.MemberSet;
            const int count = static_cast<int>(shown.size());
            m.cH_Count = static_cast<int16_t>(count);
            for (int i = 0; i < kCapacity; ++i) {
                const bool used = i < count;
                // Slots past the count get channel -1 and zone -1.
                const auto& [channel, zone] = used ? shown[static_cast<std::size_t>(i)] : std::pair<int16_t, int16_t>{-1, -1};
                m.MemberAux[static_cast<std::size_t>(i)] = used ? recordedZone(channel, zone) : int16_t(-1);
                m.MemberChannels[static_cast<std::size_t>(i)] = channel;
            }
        }
        // A record in use keeps its used mark as stored.
        if (work.Valid < 1)
            work.Valid = 1;
    }
    // The whole working copy replaces the table entry, whether the list is in use or emptied.
    stored = work;
    Mod_Update::UpdateScanListRefs();
    return true;
}
