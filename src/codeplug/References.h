#pragma once
// Every field of the codeplug that names a record of a list, in one table: which records hold
// it, which list it names in each record and how its value encodes the record. The list import
// settles references by it and checks with it that none is left naming a record out of use;
// the tests check codeplugs with it.
#include "codeplug/Tables.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace References {

// The records that hold references.
enum class Holder : uint8_t {
    Channel, Zone, ScanList, GroupList, RoamZone, OneKey, QuickCall, Option, Alarm, Aprs, ZoneBars, Count
};

// What a reference names.
enum class Target : uint8_t {
    None,            // nothing, in this record (a key that calls nothing, a system the channel does not use)
    Contact,         // any contact in use
    GroupContact,    // a contact in use of the group-call type
    RadioId,
    GroupList,
    Channel,
    AnalogChannel,   // an analog channel where there is one, else any channel
    DigitalChannel,
    Zone,
    NamedZone,       // a zone with a name, in use or not (the zone-bar editor offers those)
    ScanList,
    RoamChannel,
    RoamZone,        // by its place among the roaming zones in use with a name
    Dtmf, Tone2, Tone5, Mdc,  // defined entries of the signalling lists
    Tone2Decode,
    EncryptKey,
    StatusMsg,
    PresetMsg,
    QuickCall,       // a quick call that is on
    ZoneMember,      // a channel among the zone's own members
    ScanMember,      // a channel among the scan list's own members
    MemberPlace,     // a place among the scan list's own members
    MemberZone,      // a zone in use that holds the scan-list member's channel
};

enum class Field : uint8_t {
    ChannelContact, ChannelRadioId, ChannelGroupList, ChannelScanLists,
    ChannelDtmf, ChannelDtmf2, ChannelDtmf3, ChannelTone2, ChannelTone2b, ChannelTone2c,
    ChannelTone5, ChannelTone5b, ChannelTone5c, ChannelMdc, ChannelMdc2, ChannelMdc3,
    ChannelTone2Decode, ChannelEncryptKey,
    ZoneMembers, ZoneA, ZoneB,
    ScanMembers, ScanMemberZones, ScanPriority1, ScanPriority2, ScanRevertMember,
    GroupMembers, RoamZoneMembers,
    OneKeyTarget, OneKeyContent, QuickCallEntry,
    WorkZone, GpsChannel, MsgChannel, RecordChannel, CurrentRoamZone,
    AlarmAnalogChannel, AlarmDigitalChannel, AlarmTone,
    AprsChannels, ZoneBarZone,
    Count
};
constexpr int kFieldCount = static_cast<int>(Field::Count);

// How a reference falls back when the record it names is gone.
enum class Fallback : uint8_t {
    None,      // it names nothing
    Lowest,    // the lowest record it can name, else 0 (a channel's contact, the work zone, ...)
    Remove,    // the member leaves its list
};

struct Info
{
    Field field;
    Holder holder;
    const char* name;  // the record's field, for messages and tests
    Fallback fallback;
};
// The table, in the order the import settles references: lists whose members others need first.
const std::array<Info, kFieldCount>& Table();
const Info& InfoOf(Field f);

// The tables one codeplug holds, as pointers: the import compares the codeplug before it (held
// in tables of its own) with the one after.
struct View
{
    GeneralSettingsRec* general = nullptr;
    ChannelTable* channels = nullptr;
    RadioIdTable* radioIds = nullptr;
    ZoneTable* zones = nullptr;
    ScanTable* scanLists = nullptr;
    ContactTable* contacts = nullptr;
    GCallListTable* groupLists = nullptr;
    AprsRec* aprs = nullptr;
    MdcRec* mdc = nullptr;
    RoamChannelTable* roamChannels = nullptr;
    RoamZoneTable* roamZones = nullptr;
    ZoneBarsTable* zoneBars = nullptr;
    Tone2DecodeTable* tone2Decode = nullptr;
    EncryptKeyTable* encryptKeys = nullptr;
    SmsTable* presetMsgs = nullptr;
};
View Of(CodeplugData& d);
// The working codeplug.
View Live();

// Records of a holder kind, and whether one holds references (a record in use, a zone bar that
// is on).
int Records(Holder h);
bool HolderInUse(const View& v, Holder h, int record);
// Slots of the field in a record: 1, or its members, or 8 (a channel's scan lists, APRS channels).
int Slots(const View& v, Field f, int record);
// What the field names in this record.
Target TargetOf(const View& v, Field f, int record);
// The record (0-based index, or place) a slot names; nullopt where it names nothing.
std::optional<int> Get(const View& v, Field f, int record, int slot);
// Stores index in the slot; nullopt stores the field's value for nothing.
void Set(const View& v, Field f, int record, int slot, std::optional<int> index);
// Takes a member out of its list (the members after it move up; a list left without members goes
// out of use) or a scan list out of a channel's (the lists after it move up).
void Remove(const View& v, Field f, int record, int slot);
// Whether target record index is in use (record, slot: the holder's, for its own members).
bool InUse(const View& v, Target t, int index, int record = -1, int slot = -1);
// The list a target's records belong to, whatever their kind (a digital channel: the channels).
Target ListOf(Target t);
// The signalling system (a channel's RPGA value) whose list an entry field names; 0 for another field.
int SystemOf(Field f);
// Whether the target has any record in use: where none is, a reference falling back to the lowest
// keeps whatever it holds.
bool AnyInUse(const View& v, Target t, int record = -1);
// Whether a slot names a record that is not in use.
bool Dangles(const View& v, Field f, int record, int slot);
// The lowest record a reference of the field can fall back to; nullopt for none.
std::optional<int> LowestFallback(const View& v, Field f, int record);

// Every reference that names a record out of use, as text ("ZoneRec.CurWorkCH of record 3 slot 0
// names 17"); where before is given, only those that did not dangle the same way before.
QStringList DanglingReferences(const View& after, const View* before = nullptr, int max = 20);

} // namespace References
