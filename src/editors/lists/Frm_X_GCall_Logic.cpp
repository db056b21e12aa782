/*
 * Builds two row lists for a group list. FillMemberList turns the working copy's member slots into
 * rows, and FillAvailableList adds every used group-call contact that is not already a member.
 * Both go through AddContactRow, which refuses a second row with the same call ID; ReportListError
 * then sets UnloadPending and shows the clash. LoadRecord must fill the members first, because the
 * available list skips the call IDs in memberKeys_. SaveRecord writes the members only when the
 * rows differ from those loaded, and UntouchedChanges names stored members the save dropped
 * without their rows ever being shown.
 */
#include "editors/lists/Frm_X_GCall_Logic.h"

#include "codeplug/Mod_Batch_Names.h"
#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Mod_Update.h"
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "codeplug/UpkeepChanges.h"
#include "core/ModShowFreFun.h"
#include "editors/lists/EditorText.h"
#include "platform/Prompt.h"

#include <QSet>
#include <algorithm>

namespace {

const QString kListError = QStringLiteral("Show Contact List Error");

// The list view's item key: call ID 1234 gives "M1234".
QString memberKey(int32_t callId)
{
    return QStringLiteral("M") + QString::number(callId);
}

} // namespace

Frm_X_GCall_Logic::Frm_X_GCall_Logic()
    : RecordEditor(ListKind::GCallList, kGCallListSlots, 21500)
{
}

int32_t Frm_X_GCall_Logic::FindSameIdContact(int32_t n)
{
    // An index outside the contact table has no partner.
    if (n < 0 || n >= kContactSlots)
        return -1;
    const ContactRec& c = gContactList[static_cast<std::size_t>(n)];
    for (int32_t i = 0; i < kContactSlots; ++i) {
        const ContactRec& o = gContactList[static_cast<std::size_t>(i)];
        // Skips n itself and unused contacts; both the call type and the code must match.
        if (i != n && o.Valid > 0 && o.Call_Type == c.Call_Type && o.Code == c.Code)
            return i;
    }
    return -1;
}

bool Frm_X_GCall_Logic::AddContactRow(MemberList& list, QSet<int32_t>& keys, int32_t n, const QString& name,
                                      int32_t callId)
{
    // keys stands for the list view's unique item keys ("M" & call ID).
    if (keys.contains(callId))
        return false;
    // keys holds call IDs, so two contacts sharing a call ID clash even when their names differ.
    keys.insert(callId);
    const QString id = QString::number(callId);
    const int row = list.add(memberKey(callId), name);
    list.setSubItem(row, kIdColumn, QStringLiteral("C") + id, id);
    // The hidden column holds the contact index; SaveRecord reads it back with toInt.
    list.setSubItem(row, kContactColumn, QString(), QString::number(n));
    return true;
}

void Frm_X_GCall_Logic::ReportListError(int32_t n, bool memberList)
{
    // Set before any message, so the dialog closes even when no partner is found.
    UnloadPending = true;
    const int32_t partner = FindSameIdContact(n);
    if (partner < 0) {
        platform::msgBox(kListError);
        return;
    }
    // Contacts at indexes 3 and 7 show as "4,8" for the member list and as "-4  -8" for the
    // available list.
    const QString id = QString::number(Mod_Show_CBL::GetContactId(n));
    const QString head = kListError + QStringLiteral(":") + id + QStringLiteral("\r\n")
                         + ModFunLang::GetLangText(12005) + QStringLiteral(" ");
    const QString no = ModFunLang::GetLangText(10500);
    if (memberList)
        platform::msgBox(head + no + QString::number(partner + 1) + QStringLiteral(",") + QString::number(n + 1));
    else
        platform::msgBox(head + no + QStringLiteral("-") + QString::number(partner + 1) + QStringLiteral("  ") + no
                         + QStringLiteral("-") + QString::number(n + 1));
}

void Frm_X_GCall_Logic::FillMemberList()
{
    members.clear();
    // Cleared here so the available list excludes only this record's members.
    memberKeys_.clear();
    // A count or slot from a damaged file reads nothing outside the tables.
    const int count = std::clamp<int>(work.G_Count, 0, kCapacity);
    for (int d = 0; d < count; ++d) {
        const int32_t n = work.Members[static_cast<std::size_t>(d)];
        // Slots outside the table and contacts without a name get no row, but they stay in
        // work.Members.
        if (n < 0 || n >= kContactSlots)
            continue;
        const QString name = Mod_Show_CBL::GetContactName(n);
        if (name.isEmpty())
            continue;
        // The first clash stops the fill; rows already added remain.
        if (!AddContactRow(members, memberKeys_, n, name, Mod_Show_CBL::GetContactId(n))) {
            ReportListError(n, true);
            return;
        }
    }
}

void Frm_X_GCall_Logic::FillAvailableList()
{
    available.clear();
    QSet<int32_t> keys;
    for (int32_t n = 0; n < kContactSlots; ++n) {
        const ContactRec& c = gContactList[static_cast<std::size_t>(n)];
        // Only used contacts of call type 1 whose call ID is not already a member row are offered.
        if (c.Valid <= 0 || c.Call_Type != 1 || memberKeys_.contains(c.Code))
            continue;
        if (!AddContactRow(available, keys, n, ModShowFreFun::RTrimNul(c.Name), c.Code)) {
            ReportListError(n, false);
            return;
        }
    }
}

void Frm_X_GCall_Logic::LoadRecord()
{
    // Cleared so that an error from an earlier record does not close this one.
    UnloadPending = false;
    work = gGCallList[static_cast<std::size_t>(index())];
    FillMemberList();
    FillAvailableList();
    if (work.Valid < 1)
        nameText = Mod_Batch::GetDefaultGroupListName(index());
    else
        nameText = ModShowFreFun::RTrimNul(work.G_Name);
    // These contact indexes are compared at save time to tell whether the user changed the
    // members.
    loadedMembers_ = EditorText::RowNumbers(members, kContactColumn);
}

QStringList Frm_X_GCall_Logic::UntouchedChanges() const
{
    const GCallListRec& now = gGCallList[static_cast<std::size_t>(index())];
    // Nothing is reported when the list was unused before the save or was emptied by it.
    if (loaded_.Valid <= 0 || now.Valid <= 0)
        return {};
    // A member that was shown as a row counts as seen by the user and is not named.
    const QString left = EditorText::MembersLeftOut(
        UpkeepChanges::RecordText(12015, row(), now.G_Name.view()), loaded_.G_Count, loaded_.Members, now.G_Count,
        now.Members, [this](long long c) { return std::find(loadedMembers_.begin(), loadedMembers_.end(), c) != loadedMembers_.end(); },
        kContactSlots, 99875, [](long long c) { return Mod_Show_CBL::GetContactName(static_cast<int32_t>(c)); });
    return left.isEmpty() ? QStringList{} : QStringList{left};
}

void Frm_X_GCall_Logic::CommandIn_Click()
{
    // Position 0 means no row is selected.
    if (available.current() == 0) {
        ShowMessage(99002);
        return;
    }
    // At 64 members the click does nothing and shows no message.
    if (members.count() >= kCapacity)
        return;
    ModPubFun::MoveSelectedListItem(available, members, kContactColumn);
}

void Frm_X_GCall_Logic::CommandOut_Click()
{
    if (members.current() == 0) {
        ShowMessage(99003);
        return;
    }
    ModPubFun::MoveSelectedListItem(members, available, kContactColumn);
}

bool Frm_X_GCall_Logic::SaveRecord()
{
    // Taken before the write-back so that UntouchedChanges can compare the old record with the new
    // one.
    loaded_ = gGCallList[static_cast<std::size_t>(index())];
    // With no members the list becomes unused; the member slots themselves are left as they are.
    if (members.count() == 0) {
        work.G_Name = QString();
        work.Valid = 0;
        work.G_Count = 0;
    } else {
        QString name = ModShowFreFun::RTrimNul(nameText);
        if (name.isEmpty())
            name = Mod_Batch::GetDefaultGroupListName(index());
        // Uniqueness is checked here whatever gSameName holds.
        if (!Mod_Show_CBL::IsNameUnique(index(), kind(), name)) {
            ShowMessage(99000);
            return false;
        }
        // The one list name stored without a NUL; a name as loaded keeps its bytes.
        if (ModShowFreFun::RTrimNul(work.G_Name) != name)
            work.G_Name = name;
        // Members as loaded: the stored member list stays whole (contacts it could not show too).
        if (!(loaded_.Valid > 0 && EditorText::RowNumbers(members, kContactColumn) == loadedMembers_)) {
            // The count is capped at 64; slots past the new count keep their old values.
            const int count = std::min(members.count(), kCapacity);
            for (int i = 0; i < count; ++i)
                work.Members[static_cast<std::size_t>(i)] = members.subText(i + 1, kContactColumn).toInt();
            work.G_Count = static_cast<int16_t>(count);
        }
        // A record in use keeps its used mark as stored.
        if (work.Valid < 1)
            work.Valid = 1;
    }
    gGCallList[static_cast<std::size_t>(index())] = work;
    // Called only after the record is written back to gGCallList.
    Mod_Update::UpdateGroupListRefs(true);
    return true;
}
