/*
 * Carries out the row commands of the list grids on the global record tables. Slot turns a 1-based
 * row into a record pointer, or null when the row lies outside the table, and each command works
 * through it. A copy fills the kind's record in gClipboard and sets its flag in gClipboardFlags. A
 * paste first checks those flags, overwrites the record, numbers it, runs the Mod_Update upkeep
 * and then makes its name unique. A cut copies and then frees through FreeWithUpkeep, which clears
 * Valid before handing the old values to the upkeep.
 */
#include "codeplug/Mod_Batch.h"

#include "codeplug/Mod_Batch_Names.h"
#include "codeplug/Mod_Update.h"
#include "codeplug/Tables.h"

namespace Mod_Batch {

namespace {

// The value a copy stores in a clipboard flag; PasteGate takes any nonzero flag as holding a
// record.
constexpr int16_t kTrue = -1;

// Record row of a table, or nullptr when row lies outside it.
template <typename Table>
auto* Slot(Table& table, int32_t row)
{
    using Rec = typename Table::value_type;
    // Row 1 gives table[0], and row N gives table[N-1]; row 0, a negative row or a row above
    // size() gives null. The row is cast to size_t only after the row >= 1 test, so a negative row
    // cannot wrap round to a huge index.
    return row >= 1 && static_cast<std::size_t>(row) <= table.size() ? &table[static_cast<std::size_t>(row) - 1]
                                                                     : static_cast<Rec*>(nullptr);
}

// CopyListRow and FreeWithUpkeep call this only in their three message cases, where it always
// returns a table; any other kind gives null.
SmsTable* MessageTable(int16_t kind)
{
    switch (kind) {
    case ListKind::SmsList1:
        return &gSmsList1;
    case ListKind::SmsList2:
        return &gSmsList2;
    case ListKind::SmsContent:
        return &gSmsContentList;
    default:
        return nullptr;
    }
}

// Copies rec into clip and marks kind's clipboard; false (nothing copied) when rec is missing.
template <typename Rec>
bool CopyTo(Rec& clip, const Rec* rec, int16_t kind)
{
    if (!rec)
        return false;
    clip = *rec;
    gClipboardFlags[static_cast<std::size_t>(kind)] = kTrue;
    return true;
}

// Stores name as the text followed by a NUL.
template <std::size_t N>
void MakeNameUnique(FixedText<N>& field, int listCode, int32_t row, int width)
{
    QString name = field.str();
    // Passing row - 1 as the slot leaves the record's own name out of the taken names, so a name
    // that is already unique stays as it is.
    GetUniqueName(listCode, name, row - 1, width);
    field = name + QChar(u'\0');
}

// ZoneBars to SmsContent share one message clipboard, so any set flag in that range lets a paste
// through. A message copied from SmsList1, for example, can be pasted into SmsContent.
bool PasteGate(int16_t kind)
{
    if (kind >= ListKind::ZoneBars && kind <= ListKind::SmsContent) {
        for (int16_t k = ListKind::ZoneBars; k <= ListKind::SmsContent; ++k)
            if (gClipboardFlags[static_cast<std::size_t>(k)] != 0)
                return true;
        return false;
    }
    return gClipboardFlags[static_cast<std::size_t>(kind)] != 0;
}

// Frees the record of a list without upkeep; false when the row lies outside it.
template <typename Table>
bool Free(Table& table, int32_t row)
{
    auto* rec = Slot(table, row);
    if (!rec)
        return false;
    // Only Valid is cleared; the rest of the record stays as it was.
    rec->Valid = 0;
    return true;
}

// Frees a record of the kinds that take upkeep or guards and runs it; false when the row lies
// outside its list or the kind has no list here.
bool FreeWithUpkeep(int16_t kind, int32_t row)
{
    switch (kind) {
    case ListKind::Channel:
        if (auto* ch = Slot(gChannelList, row)) {
            // Valid is read before it is cleared and handed to the upkeep together with the row.
            const int16_t old = ch->Valid;
            ch->Valid = 0;
            Mod_Update::UpdateChannelRefs(row, old);
            return true;
        }
        return false;
    case ListKind::RadioId:
        if (auto* r = Slot(gRadioIdList, row)) {
            const int16_t old = r->Valid;
            r->Valid = 0;
            Mod_Update::UpdateRadioIdRefs(row, old);
            return true;
        }
        return false;
    case ListKind::Zone:
        if (!Free(gZoneList, row))
            return false;
        Mod_Update::UpdateZoneRefs();
        return true;
    case ListKind::ScanList:
        if (!Free(gScanListTable, row))
            return false;
        Mod_Update::UpdateScanListRefs();
        return true;
    case ListKind::AddressBook:
        return Free(gAddressBookList, row);
    case ListKind::Contact:
        if (auto* c = Slot(gContactList, row)) {
            // The last used group-call contact stays, silently.
            if (IsOnlyCallType1Contact(row - 1))
                return true;
            // Valid and Call_Type are read before the record is freed, because the upkeep receives
            // both.
            const int16_t oldUsed = c->Valid;
            const int16_t oldType = c->Call_Type;
            c->Valid = 0;
            Mod_Update::UpdateContactRefs(row, oldUsed, oldType);
            return true;
        }
        return false;
    case ListKind::CallLog:
        return Free(gCallLogList, row);
    case ListKind::SmsList1:
    case ListKind::SmsList2:
    case ListKind::SmsContent:
        return Free(*MessageTable(kind), row);
    case ListKind::Recording:
        return Free(gRecordIndexList, row);
    case ListKind::GCallList:
        if (auto* g = Slot(gGCallList, row)) {
            // The group-list upkeep runs only when the record freed was in use (Valid above 0).
            const bool wasUsed = g->Valid > 0;
            g->Valid = 0;
            if (wasUsed)
                Mod_Update::UpdateGroupListRefs(true);
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace

// Clears every flag from ZoneBars to SmsContent, so at most one message source is marked after a
// message copy.
void ClearMessageClipboard()
{
    for (int16_t k = ListKind::ZoneBars; k <= ListKind::SmsContent; ++k)
        gClipboardFlags[static_cast<std::size_t>(k)] = 0;
}

// A row outside its list leaves the clipboard untouched. Kinds not listed here, such as the call
// log and recordings, copy nothing.
void CopyListRow(int16_t kind, int32_t row)
{
    switch (kind) {
    case ListKind::Channel:
        CopyTo(gClipboard.Channel, Slot(gChannelList, row), kind);
        break;
    case ListKind::RadioId:
        CopyTo(gClipboard.RadioId, Slot(gRadioIdList, row), kind);
        break;
    case ListKind::Zone:
        CopyTo(gClipboard.Zone, Slot(gZoneList, row), kind);
        break;
    case ListKind::ScanList:
        CopyTo(gClipboard.ScanList, Slot(gScanListTable, row), kind);
        break;
    case ListKind::AddressBook:
        CopyTo(gClipboard.AddressBook, Slot(gAddressBookList, row), kind);
        break;
    case ListKind::Contact:
        CopyTo(gClipboard.Contact, Slot(gContactList, row), kind);
        break;
    case ListKind::SmsList1:
    case ListKind::SmsList2:
    case ListKind::SmsContent:
        // The shared message clipboard is cleared only once the row is known to exist, so a bad
        // row keeps the message held before.
        if (const SmsRec* m = Slot(*MessageTable(kind), row)) {
            ClearMessageClipboard();
            CopyTo(gClipboard.Message, m, kind);
        }
        break;
    case ListKind::GCallList:
        CopyTo(gClipboard.GCallList, Slot(gGCallList, row), kind);
        break;
    default:
        break;
    }
}

// The range check comes before PasteGate, which indexes gClipboardFlags by kind. Only channels,
// zones, scan lists, SmsContent and group lists paste; every other kind returns false even when
// its flag is set.
bool PasteListRow(int16_t kind, int32_t row)
{
    if (kind < 0 || kind >= ListKind::Count || !PasteGate(kind))
        return false;
    switch (kind) {
    case ListKind::Channel: {
        ChannelRec* ch = Slot(gChannelList, row);
        if (!ch)
            return false;
        // Valid is read before the record is overwritten, because the upkeep is given the old
        // value.
        const int16_t old = ch->Valid;
        *ch = gClipboard.Channel;
        // The clipboard record still carries the ID of the row it was copied from, so the ID is
        // set to the target row.
        ch->ID = static_cast<int16_t>(row);
        Mod_Update::UpdateChannelRefs(row, old);
        // The name is fixed up after the upkeep. The width limits the name's byte length: 16 here
        // and 35 for group lists.
        MakeNameUnique(ch->Name, ListKind::Channel, row, 16);
        return true;
    }
    case ListKind::Zone: {
        ZoneRec* z = Slot(gZoneList, row);
        if (!z)
            return false;
        *z = gClipboard.Zone;
        z->ID = static_cast<int16_t>(row);
        Mod_Update::UpdateZoneRefs();
        MakeNameUnique(z->ZoneName, ListKind::Zone, row, 16);
        return true;
    }
    case ListKind::ScanList: {
        ScanListRec* s = Slot(gScanListTable, row);
        if (!s)
            return false;
        *s = gClipboard.ScanList;
        s->ID = static_cast<int16_t>(row);
        Mod_Update::UpdateScanListRefs();
        MakeNameUnique(s->name, ListKind::ScanList, row, 16);
        return true;
    }
    case ListKind::SmsContent: {
        SmsRec* m = Slot(gSmsContentList, row);
        if (!m)
            return false;
        *m = gClipboard.Message;
        // Messages are given a number only: no upkeep runs and no unique name is made.
        m->ID = static_cast<int16_t>(row);
        return true;
    }
    case ListKind::GCallList: {
        GCallListRec* g = Slot(gGCallList, row);
        if (!g)
            return false;
        *g = gClipboard.GCallList;
        g->ID = static_cast<int16_t>(row);
        Mod_Update::UpdateGroupListRefs(true);
        MakeNameUnique(g->G_Name, ListKind::GCallList, row, 35);
        return true;
    }
    default:
        return false;
    }
}

// Roam lists and ZoneBars return false. The reserved and page kinds return true and change
// nothing. The call log and recordings are freed without a copy, and every other kind is copied
// first and then freed.
bool CutListRow(int16_t kind, int32_t row)
{
    switch (kind) {
    case ListKind::RoamZone:
    case ListKind::RoamChannel:
    case ListKind::ZoneBars:
        return false;
    case ListKind::Reserved13:
    case ListKind::EncryptCode:
    case ListKind::ContactPage:
    case ListKind::AutoRepeaterOffset:
    case ListKind::EncryptKey:
        return true;
    case ListKind::CallLog:
    case ListKind::Recording:
        return FreeWithUpkeep(kind, row);
    default:
        if (kind < 0 || kind >= ListKind::Count)
            return false;
        CopyListRow(kind, row);
        return FreeWithUpkeep(kind, row);
    }
}

void DeleteListRow(int16_t kind, int32_t row)
{
    // The result is dropped, so a row outside its list does nothing at all.
    FreeWithUpkeep(kind, row);
}

// The index is 0-based. For example, if contacts 3 and 7 are both used with call type 1, the
// result is false for either; with only contact 3, it is true for 3.
bool IsOnlyCallType1Contact(int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= gContactList.size())
        return false;
    const ContactRec& c = gContactList[static_cast<std::size_t>(index)];
    if (c.Valid < 1 || c.Call_Type != 1)
        return false;
    for (std::size_t i = 0; i < gContactList.size(); ++i)
        if (i != static_cast<std::size_t>(index) && gContactList[i].Valid > 0 && gContactList[i].Call_Type == 1)
            return false;
    return true;
}

} // namespace Mod_Batch
