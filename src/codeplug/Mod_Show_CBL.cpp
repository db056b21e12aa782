/*
 * Answers look-up questions about the global lists for the editors. It tells whether a name or ID
 * is already taken by another used record, which used record has a given name, the cleaned name at
 * an index, and the texts and entries for combo boxes and member pickers. Every name comparison
 * runs on names with trailing NULs stripped, case-sensitive. Only records with Valid above 0 ever
 * match or clash, so freed slots are ignored. Indexes are 0-based except group-list numbers and
 * channel combo values, which start at 1.
 */
#include "codeplug/Mod_Show_CBL.h"

#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModPubFun_Convert.h"
#include "core/ModShowFreFun.h"
#include "core/Mod_Edit_Format.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace Mod_Show_CBL {

namespace {

// RTrimNul without a copy: the walks below compare thousands of stored names per call.
QStringView cleanView(QStringView s)
{
    return ModShowFreFun::RTrimNulView(s);
}

template <std::size_t N>
QStringView cleanView(const FixedText<N>& t)
{
    // Fixed-size record texts are cleaned through their view, so no QString is built.
    return cleanView(t.view());
}

// True when no used record of table other than ownIndex is the same as wanted by same.
template <class Table, class Same>
bool noOtherSame(const Table& table, int32_t ownIndex, Same same)
{
    // The own index is skipped so a record being edited never clashes with itself. An ownIndex of
    // -1 checks every record.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<int64_t>(i) != ownIndex && table[i].Valid > 0 && same(table[i]))
            return false;
    }
    return true;
}

// True when the used records of table other than ownIndex all differ in name from wanted.
template <class Table, class NameOf>
bool nameFree(const Table& table, int32_t ownIndex, QStringView wanted, NameOf nameOf)
{
    return noOtherSame(table, ownIndex, [&](const auto& r) { return cleanView(nameOf(r)) == wanted; });
}

// Index of the first used record of table with this name; -1 when none.
template <class Table, class NameOf>
int findByName(const Table& table, QStringView wanted, NameOf nameOf)
{
    // When names repeat, the first used match in slot order wins.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].Valid > 0 && cleanView(nameOf(table[i])) == wanted)
            return static_cast<int>(i);
    }
    return -1;
}

// Cleaned name of the used record of table at index; empty when the index is outside or unused.
template <class Table, class NameOf>
QString nameAt(const Table& table, int64_t index, NameOf nameOf)
{
    // The index is checked as 64-bit, so any negative or too-large value gives an empty name
    // instead of reading outside the table.
    if (index < 0 || index >= static_cast<int64_t>(table.size()) || table[index].Valid <= 0)
        return QString();
    return cleanView(nameOf(table[index])).toString();
}

// Numbers (from 1) of the entries of list that used accepts.
template <class List, class Used>
QStringList usedNumbers(const List& list, Used used)
{
    // Numbers are 1-based positions: accepted entries 0 and 2 give "1" and "3".
    QStringList out;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (used(list[i]))
            out << QString::number(i + 1);
    return out;
}

bool channelUsed(int index)
{
    // Stored member lists may hold any value, so each one is bounds-checked before it indexes
    // gChannelList.
    return index >= 0 && index < kChannelSlots && gChannelList[index].Valid > 0;
}

int clampCount(int count, std::size_t capacity)
{
    // Keeps stored member counts inside their arrays: a count of 300 over 250 members reads 250,
    // and a negative count reads none.
    return std::clamp(count, 0, static_cast<int>(capacity));
}

QString noneText()
{
    return ModFunLang::GetLangText(20089);
}

PickerEntry channelEntry(int ch, int tag)
{
    // The number is the channel's slot + 1; the tag is whatever the caller passes.
    return PickerEntry{ch + 1, tag, cleanView(gChannelList[ch].Name).toString()};
}

PickerEntry roamEntry(int j)
{
    return PickerEntry{j + 1, j + 1, cleanView(gRoamChannelList[j].WCName).toString()};
}

} // namespace

// ---- Uniqueness ----

bool IsNameUnique(int32_t ownIndex, int kind, const QString& name)
{
    // The name is cleaned once. A kind outside the listed ones is always reported unique.
    const QStringView n = cleanView(name);
    switch (kind) {
    case ListKind::Channel:
        return nameFree(gChannelList, ownIndex, n, [](const ChannelRec& r) -> auto& { return r.Name; });
    case ListKind::RadioId:
        return nameFree(gRadioIdList, ownIndex, n, [](const RadioIdRec& r) -> auto& { return r.Name; });
    case ListKind::Zone:
        return nameFree(gZoneList, ownIndex, n, [](const ZoneRec& r) -> auto& { return r.ZoneName; });
    case ListKind::ScanList:
        return nameFree(gScanListTable, ownIndex, n, [](const ScanListRec& r) -> auto& { return r.name; });
    case ListKind::AddressBook:
        return nameFree(gAddressBookList, ownIndex, n, [](const AddressBookRec& r) -> auto& { return r.CBName; });
    case ListKind::Contact:
        return nameFree(gContactList, ownIndex, n, [](const ContactRec& r) -> auto& { return r.Name; });
    case ListKind::RoamZone:
        return nameFree(gRoamZoneList, ownIndex, n, [](const RoamZoneRec& r) -> auto& { return r.Name; });
    case ListKind::RoamChannel:
        return nameFree(gRoamChannelList, ownIndex, n, [](const RoamChannelRec& r) -> auto& { return r.WCName; });
    case ListKind::GCallList:
        return nameFree(gGCallList, ownIndex, n, [](const GCallListRec& r) -> auto& { return r.G_Name; });
    default:
        return true;
    }
}

bool IsIdUnique(int32_t ownIndex, int kind, const QString& idText, int callType)
{
    const QStringView text = cleanView(idText);
    // Non-decimal text makes every kind except the address book, which compares text, report not
    // unique, including unlisted kinds.
    const std::optional<int32_t> value = ModPubFun::GetLongFromDecimalText(text);
    if (!value && kind != ListKind::AddressBook)
        return false;
    switch (kind) {
    case ListKind::RadioId:
        return noOtherSame(gRadioIdList, ownIndex, [&](const RadioIdRec& r) { return r.Code == *value; });
    case ListKind::AddressBook:
        return noOtherSame(gAddressBookList, ownIndex, [&](const AddressBookRec& r) {
            // Only the first Num characters of the stored CallID count, with a negative Num read
            // as 0. Example: CallID "12345" with Num 3 clashes only with "123".
            return cleanView(r.CallID).left(std::max<int>(r.Num, 0)) == text;
        });
    case ListKind::Contact:
        return noOtherSame(gContactList, ownIndex,
                           [&](const ContactRec& r) { return r.Call_Type == callType && r.Code == *value; });
    default:
        return true;
    }
}

// ---- Look-ups by name ----

int FindZoneByName(const QString& name, int def)
{
    const int i = findByName(gZoneList, cleanView(name), [](const ZoneRec& r) -> auto& { return r.ZoneName; });
    return i >= 0 ? i : def;
}

int FindScanListByName(const QString& name, int def)
{
    const int i = findByName(gScanListTable, cleanView(name), [](const ScanListRec& r) -> auto& { return r.name; });
    return i >= 0 ? i : def;
}

// When no name matches, this falls back to the first used radio ID, and returns def only when none
// is used.
int FindRadioIdByName(const QString& name, int def)
{
    const QStringView n = cleanView(name);
    int first = -1;
    for (int i = 0; i < kRadioIdSlots; ++i) {
        const RadioIdRec& r = gRadioIdList[i];
        if (r.Valid <= 0)
            continue;
        if (first < 0)
            first = i;
        if (cleanView(r.Name) == n)
            return i;
    }
    return first >= 0 ? first : def;
}

int FindGroupListByName(const QString& name, int def)
{
    const int i = findByName(gGCallList, cleanView(name), [](const GCallListRec& r) -> auto& { return r.G_Name; });
    // Returns the 1-based group-list number, and def when none matches.
    return i >= 0 ? i + 1 : def;
}

int32_t FindContactByName(const QString& name, int32_t def, int firstIfNone, int32_t callId)
{
    const QStringView n = cleanView(name);
    int32_t first = -1;
    for (int32_t i = 0; i < kContactSlots; ++i) {
        const ContactRec& r = gContactList[i];
        if (r.Valid <= 0)
            continue;
        if (first < 0)
            first = i;
        // A callId of 0 or below matches on name alone. With firstIfNone nonzero, a failed search
        // returns the first used contact instead of def.
        if (cleanView(r.Name) == n && (callId <= 0 || r.Code == callId))
            return i;
    }
    return (firstIfNone != 0 && first >= 0) ? first : def;
}

int32_t FindContactById(int32_t id)
{
    for (int32_t i = 0; i < kContactSlots; ++i) {
        if (gContactList[i].Valid > 0 && gContactList[i].Code == id)
            return i;
    }
    return -1;
}

// ---- Names by index ----

QString GetZoneName(int index)
{
    return nameAt(gZoneList, index, [](const ZoneRec& r) -> auto& { return r.ZoneName; });
}

QString GetRadioIdName(int index)
{
    return nameAt(gRadioIdList, index, [](const RadioIdRec& r) -> auto& { return r.Name; });
}

QString GetScanListName(int index)
{
    return nameAt(gScanListTable, index, [](const ScanListRec& r) -> auto& { return r.name; });
}

QString GetGroupListName(int number)
{
    // number is 1-based. Out of range or unused returns language text 20089 rather than the empty
    // text the other name getters give.
    if (number < 1 || number > kGCallListSlots || gGCallList[number - 1].Valid <= 0)
        return noneText();
    return cleanView(gGCallList[number - 1].G_Name).toString();
}

QString GetContactName(int32_t index)
{
    return nameAt(gContactList, index, [](const ContactRec& r) -> auto& { return r.Name; });
}

int32_t GetContactId(int32_t index)
{
    // -1 marks an unused or out-of-range contact.
    if (index < 0 || index >= kContactSlots || gContactList[index].Valid <= 0)
        return -1;
    return gContactList[index].Code;
}

// ---- Combo entries ----

QStringList ZoneComboTexts()
{
    // Combo positions follow used-record order, not slot indexes.
    QStringList out;
    for (const ZoneRec& r : gZoneList)
        if (r.Valid > 0)
            out << cleanView(r.ZoneName).toString();
    return out;
}

QStringList ScanListComboTexts()
{
    // Text 20089 comes first, so the k-th used scan list sits at combo position k.
    QStringList out{noneText()};
    for (const ScanListRec& r : gScanListTable)
        if (r.Valid > 0)
            out << cleanView(r.name).toString();
    return out;
}

QStringList GroupListComboTexts()
{
    QStringList out{noneText()};
    // Group lists also need G_Count above 0, so empty ones are not offered.
    for (const GCallListRec& r : gGCallList)
        if (r.Valid > 0 && r.G_Count > 0)
            out << cleanView(r.G_Name).toString();
    return out;
}

QStringList RadioIdComboTexts()
{
    QStringList out;
    for (const RadioIdRec& r : gRadioIdList)
        if (r.Valid > 0)
            out << cleanView(r.Name).toString();
    return out;
}

QStringList RoamZoneComboTexts(const QString& firstText)
{
    // firstText leads only when it is non-empty. Used roam zones with an empty name are left out.
    QStringList out;
    if (!firstText.isEmpty())
        out << firstText;
    for (const RoamZoneRec& r : gRoamZoneList) {
        const QStringView n = cleanView(r.Name);
        if (r.Valid > 0 && !n.isEmpty())
            out << n.toString();
    }
    return out;
}

// ---- Text utilities ----

QString FormatLong(int32_t n)
{
    return QString::number(n);
}

QString NormalizeNumberText(const QString& text, int width)
{
    // Text that is not decimal gives empty. A width of 0 or below gives the plain number;
    // otherwise the number is zero-padded, so "42" with width 4 gives "0042".
    const std::optional<int32_t> v = ModPubFun::GetLongFromDecimalText(cleanView(text));
    if (!v)
        return QString();
    if (width <= 0)
        return QString::number(*v);
    return platform::num::format(*v, QString(width, u'0'));
}

QString GetTextLeft(const QString& text, int n)
{
    // A negative n is read as 0, which gives empty text.
    return cleanView(text).left(std::max(n, 0)).toString();
}

// ---- Channels ----

QString GetChannelName(int index, const QString& def)
{
    return channelUsed(index) ? cleanView(gChannelList[index].Name).toString() : def;
}

QString GetChannelChoiceText(int code, const QString& def)
{
    // Codes 0 and 1 are language texts 2430 and 10320. Code k from 2 on names channel index k - 2,
    // so code 5 gives the channel at index 3.
    if (code == 0)
        return ModFunLang::GetLangText(2430);
    if (code == 1)
        return ModFunLang::GetLangText(10320);
    return GetChannelName(code - 2, def);
}

double GetChannelRxFreq(int index)
{
    // -1.0 marks an unused or out-of-range channel.
    return channelUsed(index) ? gChannelList[index].RX_Fre : -1.0;
}

double GetChannelTxFreq(int index)
{
    if (!channelUsed(index))
        return -1.0;
    const ChannelRec& c = gChannelList[index];
    // The value is read back from the formatted transmit text, so it carries only the precision of
    // that text.
    return Mod_Edit::GetTxFreqText(c.RX_Fre, c.Dup, c.Offset_Fre).toDouble();
}

int FindChannelByName(const QString& name)
{
    return findByName(gChannelList, cleanView(name), [](const ChannelRec& r) -> auto& { return r.Name; });
}

int FindChannelByNameAndFreqs(const QString& name, double rx, double tx)
{
    const QStringView n = cleanView(name);
    // Frequencies are compared as formatted texts, so doubles that differ below the display
    // precision still match.
    const QString rxText = Mod_Edit::GetFreqText(rx);
    const QString txText = Mod_Edit::GetFreqText(tx);
    for (int i = 0; i < kChannelSlots; ++i) {
        const ChannelRec& c = gChannelList[i];
        if (c.Valid > 0 && Mod_Edit::GetFreqText(c.RX_Fre) == rxText && cleanView(c.Name) == n
            && Mod_Edit::GetTxFreqText(c.RX_Fre, c.Dup, c.Offset_Fre) == txText)
            return i;
    }
    return -1;
}

int FindZoneOfChannel(int channelIndex)
{
    if (!channelUsed(channelIndex))
        return -1;
    // The first zone in slot order that holds the channel wins.
    for (int z = 0; z < kZoneSlots; ++z)
        if (ZoneHoldsChannel(z, channelIndex))
            return z;
    return -1;
}

bool ZoneHoldsChannel(int zone, int channelIndex)
{
    if (zone < 0 || zone >= kZoneSlots || gZoneList[zone].Valid <= 0)
        return false;
    const auto& m = gZoneList[zone].MemberSet.Members;
    // Only the first CH_Count members count, after clamping to the array.
    const int n = clampCount(gZoneList[zone].MemberSet.CH_Count, m.size());
    return std::find(m.begin(), m.begin() + n, channelIndex) != m.begin() + n;
}

bool FindDuplicateChannel(int32_t ownIndex, const QString& name, const ChannelRec& ch)
{
    const QStringView n = cleanView(name);
    const QString rxText = Mod_Edit::GetFreqText(ch.RX_Fre);
    const QString txText = Mod_Edit::GetTxFreqText(ch.RX_Fre, ch.Dup, ch.Offset_Fre);
    // True when no other used channel matches on name, receive text and transmit text together.
    // Any single difference lets the channel pass.
    for (int i = 0; i < kChannelSlots; ++i) {
        const ChannelRec& c = gChannelList[i];
        if (i == ownIndex || c.Valid <= 0 || cleanView(c.Name) != n)
            continue;
        if (Mod_Edit::GetTxFreqText(c.RX_Fre, c.Dup, c.Offset_Fre) == txText && Mod_Edit::GetFreqText(c.RX_Fre) == rxText)
            return false;
    }
    return true;
}

std::vector<ComboItemRec> ChannelComboEntries(int mode, const QString& firstText)
{
    std::vector<ComboItemRec> out;
    if (!firstText.isEmpty())
        out.push_back({firstText, 0});
    for (int i = 0; i < kChannelSlots; ++i) {
        const ChannelRec& c = gChannelList[i];
        // mode is compared with bit 0 of Type, so only 0 or 1 selects anything. Values are slot +
        // 1, leaving 0 for firstText.
        if (c.Valid > 0 && (c.Type & 1) == mode)
            out.push_back({cleanView(c.Name).toString(), i + 1});
    }
    return out;
}

QString GetKeyName(int32_t code)
{
    // Codes 1 to 6 map to consecutive language texts from 30064. Codes 7 to 16 give text 30304
    // followed by a digit, e.g. 9 gives "2", and 17 and 18 add "*" and "#". Any other code gives
    // empty text.
    if (code >= 1 && code <= 6)
        return ModFunLang::GetLangText(30064 + code - 1);
    if (code >= 7 && code <= 16)
        return ModFunLang::GetLangText(30304) + QString::number(code - 7);
    if (code == 17)
        return ModFunLang::GetLangText(30304) + u'*';
    if (code == 18)
        return ModFunLang::GetLangText(30304) + u'#';
    return QString();
}

// ---- Member pickers ----

QString PickerEntry::orderText() const
{
    // Four-digit zero padding makes text order match number order up to 9999; e.g. 7 gives "0007".
    return platform::num::format(number, QStringLiteral("0000"));
}

std::vector<PickerEntry> ZoneChannelEntries()
{
    std::vector<PickerEntry> out;
    for (int ch = 0; ch < kChannelSlots; ++ch)
        if (gChannelList[ch].Valid > 0)
            out.push_back(channelEntry(ch, ch + 1));
    return out;
}

void ZoneMemberEntries(const ZoneMembersRec& members, std::vector<PickerEntry>& available,
                       std::vector<PickerEntry>& selected)
{
    available.clear();
    selected.clear();
    const auto& s = members.Members;
    const int n = clampCount(members.CH_Count, s.size());
    // Selected entries keep the stored member order and skip unused channels. Available entries
    // are every other used channel, in slot order.
    for (int i = 0; i < n; ++i)
        if (channelUsed(s[i]))
            selected.push_back(channelEntry(s[i], s[i] + 1));
    for (int ch = 0; ch < kChannelSlots; ++ch)
        if (gChannelList[ch].Valid > 0 && std::find(s.begin(), s.begin() + n, ch) == s.begin() + n)
            available.push_back(channelEntry(ch, ch + 1));
}

std::vector<PickerEntry> ScanOfferEntries()
{
    std::vector<PickerEntry> out;
    // A channel held by several zones is offered once, tagged with the 0-based index of the first
    // used zone that holds it.
    std::array<bool, kChannelSlots> offered{};
    for (int z = 0; z < kZoneSlots; ++z) {
        const ZoneRec& zone = gZoneList[z];
        if (zone.Valid <= 0)
            continue;
        const auto& m = zone.MemberSet.Members;
        const int n = clampCount(zone.MemberSet.CH_Count, m.size());
        for (int k = 0; k < n; ++k) {
            const int ch = m[k];
            if (channelUsed(ch) && !offered[ch]) {
                offered[ch] = true;
                out.push_back(channelEntry(ch, z));
            }
        }
    }
    return out;
}

std::vector<PickerEntry> ScanMemberEntries(const ScanMembersRec& members)
{
    std::vector<PickerEntry> out;
    const auto& m = members.MemberChannels;
    const int n = clampCount(members.cH_Count, m.size());
    for (int i = 0; i < n; ++i) {
        const int ch = m[i];
        if (!channelUsed(ch))
            continue;
        // Members are tagged with their zone index. A member that no zone holds is dropped from
        // the list.
        const int z = FindZoneOfChannel(ch);
        if (z >= 0)
            out.push_back(channelEntry(ch, z));
    }
    return out;
}

std::vector<PickerEntry> RoamChannelEntries()
{
    std::vector<PickerEntry> out;
    for (int j = 0; j < kRoamChannelSlots; ++j)
        if (gRoamChannelList[j].Valid > 0)
            out.push_back(roamEntry(j));
    return out;
}

void RoamMemberEntries(int count, std::span<const int16_t> members, std::vector<PickerEntry>& available,
                       std::vector<PickerEntry>& selected)
{
    available.clear();
    selected.clear();
    // The count is clamped to the span, so a larger stored count reads only the given members.
    const auto used = members.first(static_cast<std::size_t>(clampCount(count, members.size())));
    for (const int j : used)
        if (j >= 0 && j < kRoamChannelSlots && gRoamChannelList[j].Valid > 0)
            selected.push_back(roamEntry(j));
    for (int j = 0; j < kRoamChannelSlots; ++j)
        if (gRoamChannelList[j].Valid > 0 && std::find(used.begin(), used.end(), j) == used.end())
            available.push_back(roamEntry(j));
}

// ---- Signalling choice lists ----

QStringList DtmfListTexts()
{
    // A DTMF code counts as used when its Length is above 0.
    return usedNumbers(gDtmf.Codes, [](const auto& c) { return c.Length > 0; });
}

QStringList Tone2ListTexts()
{
    return usedNumbers(gTone2.Codes, [](const auto& c) { return c.Valid > 0; });
}

QStringList Tone5ListTexts()
{
    return usedNumbers(gTone5.IdList, [](const auto& c) { return c.Valid > 0; });
}

QStringList MdcListTexts()
{
    // MDC entries count when Valid is nonzero, negative values included, unlike the Valid above 0
    // test of the tone lists.
    return usedNumbers(gMdc.IdList, [](const auto& c) { return c.Valid != 0; });
}

} // namespace Mod_Show_CBL
