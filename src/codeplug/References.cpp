/*
 * Maps every codeplug field that names a record of some list to its place in the records: which
 * holder kinds carry it, how many slots it has, and which list it names. It also records how its
 * stored value encodes a 0-based index (raw, index + 1, an offset, or a sentinel for none). Get
 * and Set translate between those encodings and plain indices. InUse, AnyInUse and Dangles decide
 * whether a value names a live record. Remove and LowestFallback give the two ways to settle one
 * that does not. DanglingReferences walks the whole table through a View of borrowed table
 * pointers and reports what still dangles, so the View's codeplug must outlive every call.
 */
#include "codeplug/References.h"

#include "core/ModShowFreFun.h"

#include <algorithm>

namespace References {
namespace {

using F = Field;
using H = Holder;

// One entry per Field, each appearing once; the order is the order settling runs in, and
// DanglingReferences reports in it too. The name string is only text for messages and does not
// drive the ExtOptions mapping, which entryField holds.
const std::array<Info, kFieldCount> kTable = {{
    // Group lists first: channels find their group lists among those still in use.
    {F::GroupMembers, H::GroupList, "GCallListRec.Members", Fallback::Remove},
    {F::ChannelContact, H::Channel, "ChannelRec.Call_ID", Fallback::Lowest},
    {F::ChannelRadioId, H::Channel, "ChannelRec.Own_ID", Fallback::Lowest},
    {F::ChannelGroupList, H::Channel, "ChannelRec.GroupID", Fallback::None},
    {F::ChannelDtmf, H::Channel, "ChannelRec.DTMFCode", Fallback::Lowest},
    {F::ChannelDtmf2, H::Channel, "ChannelRec.ExtOptions(6)", Fallback::Lowest},
    {F::ChannelDtmf3, H::Channel, "ChannelRec.ExtOptions(7)", Fallback::Lowest},
    {F::ChannelTone2, H::Channel, "ChannelRec.RPGRCODE_2T", Fallback::Lowest},
    {F::ChannelTone2b, H::Channel, "ChannelRec.ExtOptions(0)", Fallback::Lowest},
    {F::ChannelTone2c, H::Channel, "ChannelRec.ExtOptions(1)", Fallback::Lowest},
    {F::ChannelTone5, H::Channel, "ChannelRec.RPGRCODE_5T", Fallback::Lowest},
    {F::ChannelTone5b, H::Channel, "ChannelRec.ExtOptions(2)", Fallback::Lowest},
    {F::ChannelTone5c, H::Channel, "ChannelRec.ExtOptions(3)", Fallback::Lowest},
    {F::ChannelMdc, H::Channel, "ChannelRec.ExtValue", Fallback::Lowest},
    {F::ChannelMdc2, H::Channel, "ChannelRec.ExtOptions(4)", Fallback::Lowest},
    {F::ChannelMdc3, H::Channel, "ChannelRec.ExtOptions(5)", Fallback::Lowest},
    {F::ChannelTone2Decode, H::Channel, "ChannelRec.R2ToneDecGroup", Fallback::None},
    {F::ChannelEncryptKey, H::Channel, "ChannelRec.EMG_Key", Fallback::None},
    // Zones before scan lists: a scan-list member is scanned in a zone that holds its channel.
    {F::ZoneMembers, H::Zone, "ZoneRec.Members", Fallback::Remove},
    {F::ZoneA, H::Zone, "ZoneRec.CurWorkCH", Fallback::Lowest},
    {F::ZoneB, H::Zone, "ZoneRec.CurWorkCH_Sub", Fallback::Lowest},
    {F::ScanMembers, H::ScanList, "ScanListRec.MemberChannels", Fallback::Remove},
    {F::ScanMemberZones, H::ScanList, "ScanListRec.MemberAux", Fallback::Remove},
    {F::ScanPriority1, H::ScanList, "ScanListRec.Scn_PriorityCH1", Fallback::Lowest},
    {F::ScanPriority2, H::ScanList, "ScanListRec.Scn_PriorityCH2", Fallback::Lowest},
    {F::ScanRevertMember, H::ScanList, "ScanListRec.ExtraSetting", Fallback::Lowest},
    // A channel's scan lists after the scan lists: one an import empties is no channel's.
    {F::ChannelScanLists, H::Channel, "ChannelRec.ScanListIds", Fallback::Remove},
    {F::QuickCallEntry, H::QuickCall, "QuickCallRec.Call_ID", Fallback::None},
    {F::OneKeyTarget, H::OneKey, "OneKeyRec.CallList", Fallback::None},
    {F::OneKeyContent, H::OneKey, "OneKeyRec.Content_ID", Fallback::None},
    {F::RoamZoneMembers, H::RoamZone, "RoamZoneRec.Members", Fallback::Remove},
    {F::AlarmAnalogChannel, H::Alarm, "AlarmRec.AnaChan", Fallback::Lowest},
    {F::AlarmDigitalChannel, H::Alarm, "AlarmRec.DigiChan", Fallback::Lowest},
    {F::AlarmTone, H::Alarm, "AlarmRec.Tone_ID", Fallback::Lowest},
    {F::WorkZone, H::Option, "OptionRec.Work_Zone1", Fallback::Lowest},
    {F::GpsChannel, H::Option, "OptionRec.GpsUpDateChan", Fallback::None},
    {F::MsgChannel, H::Option, "OptionRec.MsgUpDateCH", Fallback::None},
    {F::RecordChannel, H::Option, "OptionRec.UserRecordUpDateCH", Fallback::None},
    {F::CurrentRoamZone, H::Option, "OptionRec.CurRoamZone", Fallback::Lowest},
    {F::AprsChannels, H::Aprs, "AprsRec.DigiUpChan", Fallback::None},
    {F::ZoneBarZone, H::ZoneBars, "ZoneBarsRec.Zone2", Fallback::None},
}};

// Turns an int index into a size_t subscript without checking it; every caller has either
// range-checked the index or relies on the holder loop's bounds.
constexpr size_t at(int i) { return static_cast<size_t>(i); }
// True only for 0 <= i < size, so negative indices decoded from empty slots never reach a
// subscript.
template <typename Table>
bool inTable(const Table& t, int i) { return i >= 0 && i < static_cast<int>(t.size()); }
// Stored member counts pass through here so that a count outside 0..max cannot drive a loop or a
// search past the member array; a count of 40 in a 32-slot list reads as 32.
int clampCount(int n, int max) { return std::clamp(n, 0, max); }

// The twelve signalling-entry fields of a channel share one storage type, so Get and Set reach
// them through this pointer instead of a case each; any other field yields nullptr and falls
// through to their defaults.
int16_t* entryField(ChannelRec& c, Field f)
{
    switch (f) {
    case F::ChannelDtmf: return &c.DTMFCode;
    case F::ChannelDtmf2: return &c.ExtOptions[6];
    case F::ChannelDtmf3: return &c.ExtOptions[7];
    case F::ChannelTone2: return &c.RPGRCODE_2T;
    case F::ChannelTone2b: return &c.ExtOptions[0];
    case F::ChannelTone2c: return &c.ExtOptions[1];
    case F::ChannelTone5: return &c.RPGRCODE_5T;
    case F::ChannelTone5b: return &c.ExtOptions[2];
    case F::ChannelTone5c: return &c.ExtOptions[3];
    case F::ChannelMdc: return &c.ExtValue;
    case F::ChannelMdc2: return &c.ExtOptions[4];
    case F::ChannelMdc3: return &c.ExtOptions[5];
    default: return nullptr;
    }
}

// Signalling system number to its entry list: 1 DTMF, 2 two-tone, 3 five-tone, 4 MDC, anything
// else None. The same numbering comes out of SystemOf and a quick call's Kind, so both route
// through here.
Target systemList(int system)
{
    switch (system) {
    case 1: return Target::Dtmf;
    case 2: return Target::Tone2;
    case 3: return Target::Tone5;
    case 4: return Target::Mdc;
    default: return Target::None;
    }
}

// A number (index + 1) with 0 for none.
std::optional<int> number(long long v) { return v == 0 ? std::nullopt : std::optional<int>(static_cast<int>(v - 1)); }
// Inverse of number: nullopt stores 0, index 4 stores 5.
long long toNumber(std::optional<int> i) { return i ? *i + 1 : 0; }

// A zone counts as named when its first character is not NUL and its text, trimmed of whitespace,
// is still non-empty; a name of only spaces is unnamed.
bool named(const FixedText<16>& name) { return name.ch[0] != u'\0' && !name.str().trimmed().isEmpty(); }

// Places of the roaming zones the optional settings offer: in use, with a name.
std::vector<int> roamZonePlaces(const View& v)
{
    std::vector<int> out;
    // Result holds slot numbers, and a roaming-zone reference stores a position in this vector:
    // with slots 0 and 3 valid and named, position 1 means slot 3.
    for (int z = 0; z < kRoamZoneSlots; ++z) {
        const RoamZoneRec& r = (*v.roamZones)[at(z)];
        if (r.Valid > 0 && !ModShowFreFun::RTrimNul(r.Name).isEmpty())
            out.push_back(z);
    }
    return out;
}

// Range check first, so an index decoded from a bad value is simply not in use rather than out of
// bounds.
bool channelInUse(const View& v, int i) { return inTable(*v.channels, i) && (*v.channels)[at(i)].Valid > 0; }
// Mode is the low bit of Type: 0 analog, 1 digital, matching Target::AnalogChannel and
// DigitalChannel in InUse.
bool channelOfMode(const View& v, int i, int mode)
{
    return channelInUse(v, i) && ((*v.channels)[at(i)].Type & 1) == mode;
}
// Scans every channel slot, so its cost grows with kChannelSlots; InUse calls it per analog index.
bool anyChannelOfMode(const View& v, int mode)
{
    for (int i = 0; i < kChannelSlots; ++i)
        if (channelOfMode(v, i, mode))
            return true;
    return false;
}

// Searches only the first count members, so stale values left past the count after a removal are
// never matched.
template <typename Slots>
bool holds(const Slots& members, int count, int value)
{
    return std::find(members.begin(), members.begin() + count, value) != members.begin() + count;
}

} // namespace

// Hands out the static table; callers iterate it in settling order.
const std::array<Info, kFieldCount>& Table() { return kTable; }

// Linear search over the entries; a Field value with no entry gets the first entry rather than
// failing.
const Info& InfoOf(Field f)
{
    for (const Info& i : kTable)
        if (i.field == f)
            return i;
    return kTable[0];
}

// Borrows pointers into d without copying, so the View must not outlive d; the import builds one
// for the codeplug before and one for after.
View Of(CodeplugData& d)
{
    View v;
    v.general = &d.GeneralSettings;
    v.channels = &d.ChannelList;
    v.radioIds = &d.RadioIdList;
    v.zones = &d.ZoneList;
    v.scanLists = &d.ScanListTable;
    v.contacts = &d.ContactList;
    v.groupLists = &d.GCallList;
    v.aprs = &d.Aprs;
    v.mdc = &d.Mdc;
    v.roamChannels = &d.RoamChannelList;
    v.roamZones = &d.RoamZoneList;
    v.zoneBars = &d.ZoneBarsList;
    v.tone2Decode = &d.Tone2DecodeList;
    v.encryptKeys = &d.EncryptKeyList;
    v.presetMsgs = &d.SmsContentList;
    return v;
}

View Live() { return Of(gCodeplug.work); }

// Number of records to walk for a holder; settings-style holders have a single record, and an
// unknown holder gives 0 so loops over it do nothing.
int Records(Holder h)
{
    switch (h) {
    case H::Channel: return kChannelSlots;
    case H::Zone: return kZoneSlots;
    case H::ScanList: return kScanListSlots;
    case H::GroupList: return kGCallListSlots;
    case H::RoamZone: return kRoamZoneSlots;
    case H::OneKey: return 18;
    case H::QuickCall: return 4;
    case H::ZoneBars: return kZoneBarsSlots;
    case H::Option: case H::Alarm: case H::Aprs: return 1;
    default: return 0;
    }
}

// Out-of-range records are never in use, which guards the subscripts in the switch.
bool HolderInUse(const View& v, Holder h, int r)
{
    if (r < 0 || r >= Records(h))
        return false;
    switch (h) {
    case H::Channel: return (*v.channels)[at(r)].Valid > 0;
    case H::Zone: return (*v.zones)[at(r)].Valid > 0;
    case H::ScanList: return (*v.scanLists)[at(r)].Valid > 0;
    case H::GroupList: return (*v.groupLists)[at(r)].Valid > 0;
    case H::RoamZone: return (*v.roamZones)[at(r)].Valid > 0;
    // A zone bar that is off holds no zone (a new codeplug's bars, which no file holds, are off
    // and name zone 1).
    case H::ZoneBars: return (*v.zoneBars)[at(r)].Zone1 > 0;
    // OneKey, QuickCall, Option, Alarm and Aprs records have no validity flag and always hold
    // their references.
    default: return true;
    }
}

// Member counts come from the record and are clamped to array capacity; record r must already be
// in range for the holder, since it is subscripted directly.
int Slots(const View& v, Field f, int r)
{
    switch (f) {
    case F::ChannelScanLists: case F::AprsChannels: return 8;
    case F::ZoneMembers: return clampCount((*v.zones)[at(r)].MemberSet.CH_Count, 16);
    case F::ScanMembers: case F::ScanMemberZones: return clampCount((*v.scanLists)[at(r)].MemberSet.cH_Count, 32);
    case F::GroupMembers: return clampCount((*v.groupLists)[at(r)].G_Count, 64);
    case F::RoamZoneMembers: return clampCount((*v.roamZones)[at(r)].RomaCH_Count, 64);
    default: return 1;
    }
}

// Most fields name a fixed list, but a few depend on the record's own settings (a scan list's
// revert mode, a one-key's call attribute and kind, a quick call's kind, the alarm's tone type);
// any other value there gives None, so the slot is never checked.
Target TargetOf(const View& v, Field f, int r)
{
    switch (f) {
    case F::ChannelContact: return Target::Contact;
    case F::ChannelRadioId: return Target::RadioId;
    case F::ChannelGroupList: return Target::GroupList;
    case F::ChannelScanLists: return Target::ScanList;
    case F::ChannelTone2Decode: return Target::Tone2Decode;
    case F::ChannelEncryptKey: return Target::EncryptKey;
    case F::ZoneMembers: return Target::Channel;
    // A zone's A and B channels are channels of the codeplug, members or not (a radio read leaves
    // them on channels 1 and 2).
    case F::ZoneA: case F::ZoneB: return Target::Channel;
    case F::ScanMembers: return Target::Channel;
    case F::ScanMemberZones: return Target::MemberZone;
    case F::ScanPriority1: case F::ScanPriority2: return Target::ScanMember;
    // The place means a member only in a list that reverts to its designated member.
    case F::ScanRevertMember:
        // Unless Scn_RevertCh is 8, ExtraSetting names nothing and never dangles.
        return (*v.scanLists)[at(r)].Settings.Scn_RevertCh == 8 ? Target::MemberPlace : Target::None;
    case F::GroupMembers: return Target::GroupContact;
    case F::RoamZoneMembers: return Target::RoamChannel;
    case F::OneKeyTarget: {
        const int attr = v.general->OneTouch.OneKeys[at(r)].CallAttr;
        // CallAttr 1 reads CallList as a quick call, 2 as a contact; for other values the key
        // calls nothing.
        return attr == 1 ? Target::QuickCall : attr == 2 ? Target::Contact : Target::None;
    }
    case F::OneKeyContent: {
        const int kind = v.general->OneTouch.OneKeys[at(r)].CallKind;
        return kind == 4 ? Target::PresetMsg : kind == 6 ? Target::StatusMsg : Target::None;
    }
    // The quick call's own Kind picks the signalling list its Call_ID indexes, through the same
    // numbering as SystemOf.
    case F::QuickCallEntry: return systemList(v.general->OneTouch.QuickCalls[at(r)].Kind);
    case F::WorkZone: return Target::Zone;
    case F::GpsChannel: case F::MsgChannel: case F::RecordChannel: case F::AprsChannels: return Target::DigitalChannel;
    case F::CurrentRoamZone: return Target::RoamZone;
    case F::AlarmAnalogChannel: return Target::AnalogChannel;
    case F::AlarmDigitalChannel: return Target::DigitalChannel;
    case F::AlarmTone: {
        const int type = v.general->Alarm.ToneType;
        return type == 1 ? Target::Dtmf : type == 2 ? Target::Tone5 : Target::None;
    }
    case F::ZoneBarZone: return Target::NamedZone;
    default: break;
    }
    // An entry names an entry of its system's list whether or not the channel signals with that
    // system: stored 0 is entry 1.
    if (const int system = SystemOf(f))
        return systemList(system);
    return Target::None;
}

// Decodes each field's storage to a 0-based index. Raw fields return the stored value itself,
// while the number() fields store index + 1 with 0 for none (GroupID 3 gives 2, GroupID 0 gives
// nullopt). Some slots use 255 or a negative as none.
std::optional<int> Get(const View& v, Field f, int r, int s)
{
    // k and j are only used by the cases that need them; a single-slot field ignores s.
    const size_t k = at(r), j = at(s);
    switch (f) {
    case F::ChannelContact: return (*v.channels)[k].Call_ID;
    case F::ChannelRadioId: return (*v.channels)[k].Own_ID;
    case F::ChannelGroupList: return number((*v.channels)[k].GroupID);
    case F::ChannelScanLists: {
        // 255 marks an empty scan-list slot; any other byte is the list index.
        const uint8_t l = (*v.channels)[k].ScanListIds[j];
        return l == 255 ? std::nullopt : std::optional<int>(l);
    }
    case F::ChannelTone2Decode: return number((*v.channels)[k].R2ToneDecGroup);
    case F::ChannelEncryptKey: return number((*v.channels)[k].EMG_Key);
    case F::ZoneMembers: return (*v.zones)[k].MemberSet.Members[j];
    case F::ZoneA: return (*v.zones)[k].CurWorkCH;
    case F::ZoneB: return (*v.zones)[k].CurWorkCH_Sub;
    case F::ScanMembers: return (*v.scanLists)[k].MemberSet.MemberChannels[j];
    case F::ScanMemberZones: {
        const int z = (*v.scanLists)[k].MemberSet.MemberAux[j];
        return z < 0 ? std::nullopt : std::optional<int>(z);
    }
    case F::ScanPriority1: case F::ScanPriority2: {
        const ScanSettingRec& st = (*v.scanLists)[k].Settings;
        // Priorities are stored two above the channel index: code 5 names channel 3, which InUse
        // then requires to be one of the list's members.
        const int code = f == F::ScanPriority1 ? st.Scn_PriorityCH1 : st.Scn_PriorityCH2;
        // 0 none and 1 the selected channel name no channel.
        return code < 2 ? std::nullopt : std::optional<int>(code - 2);
    }
    case F::ScanRevertMember: return (*v.scanLists)[k].Settings.ExtraSetting;
    case F::GroupMembers: return (*v.groupLists)[k].Members[j];
    case F::RoamZoneMembers: return (*v.roamZones)[k].Members[j];
    case F::OneKeyTarget: return number(v.general->OneTouch.OneKeys[k].CallList);
    case F::OneKeyContent: return number(v.general->OneTouch.OneKeys[k].Content_ID);
    case F::QuickCallEntry: return number(v.general->OneTouch.QuickCalls[k].Call_ID);
    case F::WorkZone: return v.general->Option.Work_Zone1;
    case F::GpsChannel: return number(v.general->Option.GpsUpDateChan);
    case F::MsgChannel: return number(v.general->Option.MsgUpDateCH);
    case F::RecordChannel: return number(v.general->Option.UserRecordUpDateCH);
    case F::CurrentRoamZone: return v.general->Option.CurRoamZone;
    case F::AlarmAnalogChannel: return v.general->Alarm.AnaChan;
    case F::AlarmDigitalChannel: return v.general->Alarm.DigiChan;
    case F::AlarmTone: return v.general->Alarm.Tone_ID;
    case F::AprsChannels: return number(v.aprs->DigiUpChan[j]);
    case F::ZoneBarZone: {
        const uint8_t z = (*v.zoneBars)[k].Zone2;
        return z == 255 ? std::nullopt : std::optional<int>(z);
    }
    default: break;
    }
    // Only the signalling-entry fields reach here; they return their raw stored value, and any
    // other field names nothing.
    if (int16_t* e = entryField((*v.channels)[k], f))
        return *e;
    return std::nullopt;
}

// Encodes index i back into the field's storage with the exact inverse of Get, so Set(Get(x))
// leaves the field unchanged; each field stores nothing differently (0, -1, 255, or 0 through
// toNumber).
void Set(const View& v, Field f, int r, int s, std::optional<int> i)
{
    const size_t k = at(r), j = at(s);
    // Member slots store -1 for nothing.
    const int value = i.value_or(-1);
    // Narrows to the int16 storage by truncation, so an index past 32767 wraps instead of failing.
    auto i16 = [](long long x) { return static_cast<int16_t>(x); };
    switch (f) {
    case F::ChannelContact: (*v.channels)[k].Call_ID = i.value_or(0); return;
    case F::ChannelRadioId: (*v.channels)[k].Own_ID = i16(i.value_or(0)); return;
    case F::ChannelGroupList: (*v.channels)[k].GroupID = i16(toNumber(i)); return;
    // Nothing becomes 255, the value Get reads as an empty slot.
    case F::ChannelScanLists: (*v.channels)[k].ScanListIds[j] = i ? static_cast<uint8_t>(*i) : uint8_t(255); return;
    case F::ChannelTone2Decode: (*v.channels)[k].R2ToneDecGroup = i16(toNumber(i)); return;
    case F::ChannelEncryptKey: (*v.channels)[k].EMG_Key = i16(toNumber(i)); return;
    case F::ZoneMembers: (*v.zones)[k].MemberSet.Members[j] = i16(value); return;
    case F::ZoneA: (*v.zones)[k].CurWorkCH = i16(i.value_or(0)); return;
    case F::ZoneB: (*v.zones)[k].CurWorkCH_Sub = i16(i.value_or(0)); return;
    case F::ScanMembers: (*v.scanLists)[k].MemberSet.MemberChannels[j] = i16(value); return;
    case F::ScanMemberZones: (*v.scanLists)[k].MemberSet.MemberAux[j] = i16(value); return;
    // Index 3 stores 5, nullopt stores 0; codes 0 and 1 are the two non-channel settings Get
    // skips.
    case F::ScanPriority1: (*v.scanLists)[k].Settings.Scn_PriorityCH1 = i16(i ? *i + 2 : 0); return;
    case F::ScanPriority2: (*v.scanLists)[k].Settings.Scn_PriorityCH2 = i16(i ? *i + 2 : 0); return;
    case F::ScanRevertMember: (*v.scanLists)[k].Settings.ExtraSetting = i16(i.value_or(0)); return;
    case F::GroupMembers: (*v.groupLists)[k].Members[j] = value; return;
    case F::RoamZoneMembers: (*v.roamZones)[k].Members[j] = i16(value); return;
    case F::OneKeyTarget: v.general->OneTouch.OneKeys[k].CallList = static_cast<int32_t>(toNumber(i)); return;
    case F::OneKeyContent: v.general->OneTouch.OneKeys[k].Content_ID = i16(toNumber(i)); return;
    case F::QuickCallEntry: v.general->OneTouch.QuickCalls[k].Call_ID = i16(toNumber(i)); return;
    case F::WorkZone: v.general->Option.Work_Zone1 = i16(i.value_or(0)); return;
    case F::GpsChannel: v.general->Option.GpsUpDateChan = i16(toNumber(i)); return;
    case F::MsgChannel: v.general->Option.MsgUpDateCH = i16(toNumber(i)); return;
    case F::RecordChannel: v.general->Option.UserRecordUpDateCH = i16(toNumber(i)); return;
    case F::CurrentRoamZone: v.general->Option.CurRoamZone = static_cast<uint8_t>(i.value_or(0)); return;
    case F::AlarmAnalogChannel: v.general->Alarm.AnaChan = i16(i.value_or(0)); return;
    case F::AlarmDigitalChannel: v.general->Alarm.DigiChan = i16(i.value_or(0)); return;
    case F::AlarmTone: v.general->Alarm.Tone_ID = i16(i.value_or(0)); return;
    case F::AprsChannels: v.aprs->DigiUpChan[j] = i16(toNumber(i)); return;
    case F::ZoneBarZone: (*v.zoneBars)[k].Zone2 = i ? static_cast<uint8_t>(*i) : uint8_t(255); return;
    default: break;
    }
    // Signalling entries store the raw index, and nothing stores 0, which reads back as entry 1.
    if (int16_t* e = entryField((*v.channels)[k], f))
        *e = i16(i.value_or(0));
}

namespace {
// Member slot s out of n members: the later ones move up, the freed slot empties.
template <typename Slots>
void shiftOut(Slots& members, int s, int n, typename Slots::value_type empty)
{
    // Example: members [5, 8, 9], s = 0, n = 3 gives [8, 9, empty]. The loop copies nothing when s
    // is the last member, and n = 0 writes nothing.
    for (int m = s; m + 1 < n; ++m)
        members[at(m)] = members[at(m + 1)];
    if (n > 0)
        members[at(n - 1)] = empty;
}
} // namespace

// Member fields shrink their list and keep its count and validity in step; every other field is
// set to nothing through Set.
void Remove(const View& v, Field f, int r, int s)
{
    const size_t k = at(r);
    // Member slot s out of a list's count: the list goes out of use with its last member.
    auto take = [s](auto& members, auto& count, auto& valid, auto empty, int capacity) {
        // A slot at or past the clamped count is ignored, so removing twice or removing a stale
        // slot is harmless.
        const int n = clampCount(count, capacity);
        if (s >= n)
            return;
        shiftOut(members, s, n, empty);
        // Writes back in the count field's own type. The validity flag drops to 0 only when the
        // list empties, which HolderInUse then treats as holding nothing.
        count = static_cast<std::remove_reference_t<decltype(count)>>(n - 1);
        if (n - 1 == 0)
            valid = 0;
    };
    switch (f) {
    case F::ZoneMembers: {
        ZoneRec& z = (*v.zones)[k];
        take(z.MemberSet.Members, z.MemberSet.CH_Count, z.Valid, int16_t(-1), 16);
        return;
    }
    case F::ScanMembers: case F::ScanMemberZones: {
        ScanListRec& l = (*v.scanLists)[k];
        // MemberAux runs parallel to MemberChannels, so it shifts first, using the count before
        // take lowers it; each member's zone stays beside its channel whichever of the two fields
        // asked.
        if (s < clampCount(l.MemberSet.cH_Count, 32))
            shiftOut(l.MemberSet.MemberAux, s, clampCount(l.MemberSet.cH_Count, 32), int16_t(-1));
        take(l.MemberSet.MemberChannels, l.MemberSet.cH_Count, l.Valid, int16_t(-1), 32);
        return;
    }
    case F::GroupMembers: {
        GCallListRec& g = (*v.groupLists)[k];
        take(g.Members, g.G_Count, g.Valid, int32_t(-1), 64);
        return;
    }
    case F::RoamZoneMembers: {
        RoamZoneRec& z = (*v.roamZones)[k];
        take(z.Members, z.RomaCH_Count, z.Valid, int16_t(-1), 64);
        return;
    }
    // A channel's scan-list ids have no count or validity: all 8 slots shift, and the last becomes
    // 255.
    case F::ChannelScanLists: shiftOut((*v.channels)[k].ScanListIds, s, 8, uint8_t(255)); return;
    default: Set(v, f, r, s, std::nullopt); return;
    }
}

// Checks that index i of target t's list is live. Validity tests differ by list (Valid > 0, a
// nonzero length or key id, an on quick call). r and s are only read for the member-relative
// targets, which need the holding list and slot.
bool InUse(const View& v, Target t, int i, int r, int s)
{
    const GeneralSettingsRec& g = *v.general;
    switch (t) {
    // A reference with no target is always satisfied, so it never dangles.
    case Target::None: return true;
    case Target::Contact: return inTable(*v.contacts, i) && (*v.contacts)[at(i)].Valid > 0;
    case Target::GroupContact:
        return inTable(*v.contacts, i) && (*v.contacts)[at(i)].Valid > 0 && (*v.contacts)[at(i)].Call_Type == 1;
    case Target::RadioId: return inTable(*v.radioIds, i) && (*v.radioIds)[at(i)].Valid > 0;
    case Target::GroupList: return inTable(*v.groupLists, i) && (*v.groupLists)[at(i)].Valid > 0;
    case Target::Channel: return channelInUse(v, i);
    // Accepts an analog channel, or any channel in use while the codeplug has no analog channel at
    // all.
    case Target::AnalogChannel: return channelOfMode(v, i, 0) || (channelInUse(v, i) && !anyChannelOfMode(v, 0));
    case Target::DigitalChannel: return channelOfMode(v, i, 1);
    case Target::Zone: return inTable(*v.zones, i) && (*v.zones)[at(i)].Valid > 0;
    case Target::NamedZone: return inTable(*v.zones, i) && named((*v.zones)[at(i)].ZoneName);
    case Target::ScanList: return inTable(*v.scanLists, i) && (*v.scanLists)[at(i)].Valid > 0;
    case Target::RoamChannel: return inTable(*v.roamChannels, i) && (*v.roamChannels)[at(i)].Valid > 0;
    // i is a position among the in-use named roaming zones, not a slot, so it is only bounded by
    // how many such zones exist.
    case Target::RoamZone: return i >= 0 && i < static_cast<int>(roamZonePlaces(v).size());
    case Target::Dtmf: return inTable(g.Dtmf.Codes, i) && g.Dtmf.Codes[at(i)].Length > 0;
    case Target::Tone2: return inTable(g.Tone2.Codes, i) && g.Tone2.Codes[at(i)].Valid > 0;
    case Target::Tone5: return inTable(g.Tone5.IdList, i) && g.Tone5.IdList[at(i)].Valid > 0;
    case Target::Mdc: return inTable(v.mdc->IdList, i) && v.mdc->IdList[at(i)].Valid != 0;
    case Target::Tone2Decode: return inTable(*v.tone2Decode, i) && (*v.tone2Decode)[at(i)].Valid >= 1;
    case Target::EncryptKey: return inTable(*v.encryptKeys, i) && (*v.encryptKeys)[at(i)].key_id != 0;
    case Target::StatusMsg: return inTable(g.OneTouch.StatusMsgs, i) && g.OneTouch.StatusMsgs[at(i)].Valid > 0;
    case Target::PresetMsg: return inTable(*v.presetMsgs, i) && (*v.presetMsgs)[at(i)].Valid > 0;
    case Target::QuickCall: return inTable(g.OneTouch.QuickCalls, i) && g.OneTouch.QuickCalls[at(i)].Kind > 0;
    case Target::ZoneMember: {
        if (!inTable(*v.zones, r))
            return false;
        const ZoneMembersRec& m = (*v.zones)[at(r)].MemberSet;
        return holds(m.Members, clampCount(m.CH_Count, 16), i);
    }
    case Target::ScanMember: {
        if (!inTable(*v.scanLists, r))
            return false;
        const ScanMembersRec& m = (*v.scanLists)[at(r)].MemberSet;
        return holds(m.MemberChannels, clampCount(m.cH_Count, 32), i);
    }
    case Target::MemberPlace:
        return inTable(*v.scanLists, r) && i >= 0 && i < clampCount((*v.scanLists)[at(r)].MemberSet.cH_Count, 32);
    case Target::MemberZone: {
        if (!inTable(*v.scanLists, r) || !inTable(*v.zones, i) || (*v.zones)[at(i)].Valid <= 0)
            return false;
        // s must be a valid member slot of list r; the zone must be in use and hold the channel at
        // that slot.
        const int ch = (*v.scanLists)[at(r)].MemberSet.MemberChannels[at(s)];
        const ZoneMembersRec& m = (*v.zones)[at(i)].MemberSet;
        return holds(m.Members, clampCount(m.CH_Count, 16), ch);
    }
    }
    return false;
}

// Collapses a filtered target to the list it indexes, so callers can look up the records; other
// targets are already lists.
Target ListOf(Target t)
{
    switch (t) {
    case Target::AnalogChannel: case Target::DigitalChannel: case Target::ZoneMember: case Target::ScanMember:
        return Target::Channel;
    case Target::GroupContact: return Target::Contact;
    case Target::MemberZone: return Target::Zone;
    default: return t;
    }
}

// Same numbering as systemList, so TargetOf's last step sends each of the three slots of a system
// to that system's list.
int SystemOf(Field f)
{
    switch (f) {
    case F::ChannelDtmf: case F::ChannelDtmf2: case F::ChannelDtmf3: return 1;
    case F::ChannelTone2: case F::ChannelTone2b: case F::ChannelTone2c: return 2;
    case F::ChannelTone5: case F::ChannelTone5b: case F::ChannelTone5c: return 3;
    case F::ChannelMdc: case F::ChannelMdc2: case F::ChannelMdc3: return 4;
    default: return 0;
    }
}

// Unlike InUse, counts stop at r or at a fixed list size; the result decides whether a Lowest
// fallback has anything to fall to.
bool AnyInUse(const View& v, Target t, int r)
{
    // The analog alarm takes an analog channel, and any channel while there is no analog one.
    if (t == Target::AnalogChannel)
        return anyChannelOfMode(v, 0) || anyChannelOfMode(v, 1);
    // n is the number of indices to try with InUse; member-relative targets answer from the
    // record's own count instead.
    int n = 0;
    switch (t) {
    case Target::Contact: case Target::GroupContact: n = kContactSlots; break;
    case Target::RadioId: n = kRadioIdSlots; break;
    case Target::GroupList: n = kGCallListSlots; break;
    case Target::Channel: case Target::AnalogChannel: case Target::DigitalChannel: n = kChannelSlots; break;
    case Target::Zone: case Target::NamedZone: n = kZoneSlots; break;
    case Target::ScanList: n = kScanListSlots; break;
    case Target::RoamChannel: n = kRoamChannelSlots; break;
    case Target::RoamZone: return !roamZonePlaces(v).empty();
    case Target::Dtmf: n = 16; break;
    case Target::Tone2: n = 24; break;
    case Target::Tone5: case Target::Mdc: case Target::PresetMsg: n = 100; break;
    case Target::Tone2Decode: n = kTone2DecodeSlots; break;
    case Target::EncryptKey: n = kEncryptKeySlots; break;
    case Target::StatusMsg: n = 32; break;
    case Target::QuickCall: n = 4; break;
    // Uses the raw count, so a zone whose count is negative has no members here.
    case Target::ZoneMember: return inTable(*v.zones, r) && (*v.zones)[at(r)].MemberSet.CH_Count > 0;
    case Target::ScanMember: case Target::MemberPlace:
        return inTable(*v.scanLists, r) && (*v.scanLists)[at(r)].MemberSet.cH_Count > 0;
    case Target::MemberZone: n = kZoneSlots; break;
    case Target::None: return false;
    }
    for (int i = 0; i < n; ++i)
        if (InUse(v, t, i, r, 0))
            return true;
    return false;
}

// Dangles only when the slot names something, its target is not None, and that record is not in
// use. A Lowest field whose list has nothing in use is let through, since no fallback exists.
bool Dangles(const View& v, Field f, int r, int s)
{
    const Target t = TargetOf(v, f, r);
    const std::optional<int> i = Get(v, f, r, s);
    if (t == Target::None || !i || InUse(v, t, *i, r, s))
        return false;
    // A reference that falls back to the lowest record, where the list has none, holds what it may.
    return !(InfoOf(f).fallback == Fallback::Lowest && !AnyInUse(v, t, r));
}

// The value a Lowest field should be given when its record is gone. Other fields and None targets
// get nullopt. When nothing qualifies it returns 0, not nullopt.
std::optional<int> LowestFallback(const View& v, Field f, int r)
{
    const Target t = TargetOf(v, f, r);
    const Info& info = InfoOf(f);
    if (info.fallback != Fallback::Lowest || t == Target::None)
        return std::nullopt;
    // B takes the first member other than A.
    if (f == F::ZoneB) {
        const ZoneRec& z = (*v.zones)[at(r)];
        const int n = clampCount(z.MemberSet.CH_Count, 16);
        // Example: members [4, 7] with A on 4 gives 7; members [4] with A on 4 gives 4, as a
        // one-member zone has no other.
        for (int m = 0; m < n; ++m)
            if (z.MemberSet.Members[at(m)] != z.CurWorkCH)
                return z.MemberSet.Members[at(m)];
        return n > 0 ? std::optional<int>(z.MemberSet.Members[0]) : std::nullopt;
    }
    if (f == F::ZoneA) {
        const ZoneRec& z = (*v.zones)[at(r)];
        // A falls to the zone's first member in stored order, not the lowest channel number.
        return z.MemberSet.CH_Count > 0 ? std::optional<int>(z.MemberSet.Members[0]) : std::nullopt;
    }
    if (t == Target::ScanMember) {
        // The list's lowest member stands in.
        const ScanMembersRec& m = (*v.scanLists)[at(r)].MemberSet;
        const int n = clampCount(m.cH_Count, 32);
        if (n == 0)
            return std::nullopt;
        // Members [9, 3, 12] give channel 3, the smallest number rather than the first slot.
        return *std::min_element(m.MemberChannels.begin(), m.MemberChannels.begin() + n);
    }
    int n = 0;
    switch (t) {
    case Target::Contact: n = kContactSlots; break;
    case Target::RadioId: n = kRadioIdSlots; break;
    case Target::AnalogChannel: case Target::DigitalChannel: case Target::Channel: n = kChannelSlots; break;
    case Target::Zone: n = kZoneSlots; break;
    case Target::RoamZone: n = static_cast<int>(roamZonePlaces(v).size()); break;
    case Target::Dtmf: n = 16; break;
    case Target::Tone2: n = 24; break;
    case Target::Tone5: case Target::Mdc: n = 100; break;
    case Target::MemberPlace: n = 32; break;
    default: break;
    }
    // The first in-use index up to n; a target with no case leaves n at 0 and returns 0.
    for (int i = 0; i < n; ++i)
        if (InUse(v, t, i, r, 0))
            return i;
    return 0;
}

// Walks every table entry, every record in use of its holder and every slot, and collects up to
// max messages. The max check sits in both loops, so it stops within the current entry; later
// entries still loop, but add nothing.
QStringList DanglingReferences(const View& after, const View* before, int max)
{
    QStringList out;
    for (const Info& info : kTable) {
        // Records come from after; before is only consulted for the same record and slot.
        for (int r = 0; r < Records(info.holder) && out.size() < max; ++r) {
            if (!HolderInUse(after, info.holder, r))
                continue;
            const int nSlots = Slots(after, info.field, r);
            for (int s = 0; s < nSlots && out.size() < max; ++s) {
                if (!Dangles(after, info.field, r, s))
                    continue;
                // The same value dangling before is the codeplug's own, not the import's.
                if (before && HolderInUse(*before, info.holder, r) && s < Slots(*before, info.field, r)
                    && Get(*before, info.field, r, s) == Get(after, info.field, r, s)
                    && Dangles(*before, info.field, r, s))
                    continue;
                // Record is printed 1-based, slot 0-based, and the value is the decoded index,
                // with -1 if none.
                out << QStringLiteral("%1 of record %2 slot %3 names %4, not in use")
                           .arg(QLatin1String(info.name))
                           .arg(r + 1)
                           .arg(s)
                           .arg(Get(after, info.field, r, s).value_or(-1));
            }
        }
    }
    return out;
}

} // namespace References
