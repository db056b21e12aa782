#include "editors/lists/Frm_X_Zone_Logic.h"

#include "codeplug/Mod_Batch_Names.h"
#include "codeplug/Mod_Check_List.h"
#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Mod_Show_CBL_Lists.h"
#include "codeplug/Mod_Update.h"
#include "codeplug/Tables.h"
#include "core/ModShowFreFun.h"
#include "codeplug/UpkeepChanges.h"
#include "core/ModFunLang.h"
#include "editors/lists/EditorText.h"

#include <algorithm>

namespace {

constexpr int kNumberColumn = 2; // zero-padded number: number order
constexpr int kNameColumn = 1;

// A zone read from a file may hold a count beyond its slots or slots beyond the channels; such
// slots count as empty, so that nothing reads outside the tables.
void mendMembers(ZoneMembersRec& m)
{
    m.CH_Count = static_cast<int16_t>(std::clamp<int>(m.CH_Count, 0, static_cast<int>(m.Members.size())));
    for (int i = 0; i < m.CH_Count; ++i)
        if (m.Members[static_cast<std::size_t>(i)] >= kChannelSlots)
            m.Members[static_cast<std::size_t>(i)] = -1;
}

} // namespace

Frm_X_Zone_Logic::Frm_X_Zone_Logic()
    : RecordEditor(ListKind::Zone, kZoneSlots, 20200)
{
}

void Frm_X_Zone_Logic::LoadRecord()
{
    ZoneRec& z = gZoneList[static_cast<std::size_t>(index())];
    loadedMembers_.clear();
    loadedChannels_ = {-1, -1};
    if (z.Valid < 1) {
        nameText = Mod_Batch::GetDefaultZoneName(index());
        members.clear();
        combo1 = {};
        combo2 = {};
        Mod_Show_CBL::FillZoneChannelList(available);
        return;
    }
    // The picker shows the members tidied (repeats, holes and slots beyond the channels left out);
    // the table keeps them as they are until a save that changes the members.
    ZoneRec shown = z;
    mendMembers(shown.MemberSet);
    Mod_Check_List::CompactZoneMembers(shown.MemberSet.CH_Count, shown.MemberSet.Members);
    nameText = ModShowFreFun::RTrimNul(z.ZoneName);
    Mod_Show_CBL::FillZoneMemberLists(available, members, shown.MemberSet);
    LoadMemberCombos(z);
    loadedMembers_ = EditorText::RowNumbers(members);
    loadedChannels_ = {combo1.data(-1), combo2.data(-1)};
}

QStringList Frm_X_Zone_Logic::UntouchedChanges() const
{
    const ZoneRec& now = gZoneList[static_cast<std::size_t>(index())];
    if (loaded_.Valid <= 0 || now.Valid <= 0)
        return {};
    const QString record = UpkeepChanges::RecordText(12002, row(), now.ZoneName.view());
    const auto name = [](long long c) { return Mod_Show_CBL::GetChannelName(static_cast<int>(c), QString()); };
    const auto shown = [this](long long c) {
        return std::find(loadedMembers_.begin(), loadedMembers_.end(), c + 1) != loadedMembers_.end();
    };
    const QString left = EditorText::MembersLeftOut(record, loaded_.MemberSet.CH_Count, loaded_.MemberSet.Members,
                                                    now.MemberSet.CH_Count, now.MemberSet.Members, shown,
                                                    kChannelSlots, 99874, name);
    return left.isEmpty() ? QStringList{} : QStringList{left};
}

void Frm_X_Zone_Logic::LoadMemberCombos(const ZoneRec& z)
{
    const std::vector<ComboItemRec> entries = ModPubFun::ComboEntriesFromList(members);
    // A channel no member stands for shows by its name (its number when out of use) as stored; the
    // entry stands for the stored channel, so OK keeps it.
    const auto show = [&entries](ComboState& c, std::optional<ComboItemRec>& kept, int16_t channel) {
        c.entries = entries;
        c.index = c.indexOfData(channel + 1);
        kept.reset();
        if (c.index >= 0)
            return;
        const QString name = Mod_Show_CBL::GetChannelName(channel, QString());
        kept = ComboItemRec{name.isEmpty() ? ModPubFun::KeptEntryText(channel + 1) : ModPubFun::KeptEntryText(name),
                            channel + 1};
        c.entries.push_back(*kept);
        c.index = c.count() - 1;
    };
    show(combo1, keptA_, z.CurWorkCH);
    show(combo2, keptB_, z.CurWorkCH_Sub);
}

void Frm_X_Zone_Logic::Text1_GotFocus_Name()
{
    if (ModShowFreFun::RTrimNul(nameText).isEmpty())
        nameText = Mod_Batch::GetDefaultZoneName(index());
}

void Frm_X_Zone_Logic::RefillMemberCombos()
{
    const ComboItemRec old1 = combo1.selected();
    const ComboItemRec old2 = combo2.selected();
    // A channel shown as stored and still chosen stays so while the members change.
    const bool keep1 = keptA_ && combo1.index >= 0 && old1 == *keptA_;
    const bool keep2 = keptB_ && combo2.index >= 0 && old2 == *keptB_;
    const std::vector<ComboItemRec> entries = ModPubFun::ComboEntriesFromList(members);
    const auto refill = [&entries](ComboState& c, std::optional<ComboItemRec>& kept, bool keep,
                                   const ComboItemRec& wanted, const ComboItemRec& other) {
        c.entries = entries;
        c.index = entries.empty() ? -1 : ModPubFun::ChooseComboItemRec(entries, -1, wanted, other);
        if (!kept)
            return;
        // The stored channel made a member: its member entry stands for it now.
        if (const int member = c.indexOfData(kept->ItemData); member >= 0) {
            kept.reset();
            if (keep)
                c.index = member;
            return;
        }
        c.entries.push_back(*kept);
        if (keep)
            c.index = c.count() - 1;
    };
    refill(combo2, keptB_, keep2, old2, old1);
    refill(combo1, keptA_, keep1, old1, combo2.selected());
}

void Frm_X_Zone_Logic::CommandIn_Click()
{
    if (available.current() == 0) {
        ShowMessage(99002);
        return;
    }
    if (members.count() < kCapacity)
        ModPubFun::MoveSelectedListItem(available, members, 2);
    RefillMemberCombos();
}

void Frm_X_Zone_Logic::CommandOut_Click()
{
    if (members.current() == 0) {
        ShowMessage(99003);
        return;
    }
    ModPubFun::MoveSelectedListItem(members, available, 2);
    RefillMemberCombos();
}

void Frm_X_Zone_Logic::Command_Order_Click(int i)
{
    if (!ModShowFreFun::OrderMembers(available, members, i, {kNumberColumn, kNameColumn, kUpDownColumn}))
        ShowMessage(99002);
}

bool Frm_X_Zone_Logic::SaveRecord()
{
    ZoneRec& z = gZoneList[static_cast<std::size_t>(index())];
    loaded_ = z;
    // The emptiness test reads the box untrimmed: a name of blanks only is kept (stored empty).
    if (nameText.isEmpty() || members.count() == 0) {
        z.Valid = 0;
    } else {
        const QString name = ModShowFreFun::RTrimNul(nameText);
        if (!Mod_Show_CBL::IsNameUnique(index(), kind(), name)) {
            ShowMessage(99000);
            return false;
        }
        EditorText::StoreName(z.ZoneName, name);
        // Members as loaded: the stored member list stays whole. Channels A and B as the lists show
        // them at the load stay as stored.
        const bool sameMembers = z.Valid > 0 && EditorText::RowNumbers(members) == loadedMembers_;
        if (!sameMembers) {
            const int count = std::min(members.count(), static_cast<int>(z.MemberSet.Members.size()));
            z.MemberSet.CH_Count = static_cast<int16_t>(count);
            for (int i = 0; i < static_cast<int>(z.MemberSet.Members.size()); ++i)
                z.MemberSet.Members[static_cast<std::size_t>(i)] =
                    i < count ? static_cast<int16_t>(EditorText::NumberOf(members.text(i + 1)) - 1) : int16_t(-1);
        }
        // Channels A and B as chosen (the lists always hold a choice while there are members).
        if (combo1.index >= 0 && combo1.data(0) != loadedChannels_.first)
            z.CurWorkCH = static_cast<int16_t>(combo1.data(0) - 1);
        if (combo2.index >= 0 && combo2.data(0) != loadedChannels_.second)
            z.CurWorkCH_Sub = static_cast<int16_t>(combo2.data(0) - 1);
        // A record in use keeps its used mark as stored.
        if (z.Valid < 1)
            z.Valid = 1;
    }
    Mod_Update::UpdateZoneRefs();
    return true;
}
