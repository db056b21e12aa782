#pragma once
// The codeplug held in memory for the whole run: fixed-capacity tables of records, the general
// settings record and the separate settings records, each with a file-image twin, plus the
// run state around them (file name, clipboard, record counts, working copies, the recording list
// read from the radio).
//
// Everything lives in two objects, gCodeplug and gRun, so that twins are one assignment away
// and a test can reset or build a fresh one. The g-names below are references into them and
// are what the rest of the program uses. Slots are 0-based; the user sees slot + 1.
#include "codeplug/Records.h"

#include <QString>
#include <array>
#include <cstdint>

// Table capacities.
constexpr int kChannelSlots = 256;
constexpr int kRadioIdSlots = 250;
constexpr int kZoneSlots = 16;
constexpr int kScanListSlots = 16;
constexpr int kAddressBookSlots = 128;
constexpr int kContactSlots = 10000;
constexpr int kCallLogSlots = 256;
constexpr int kSmsSlots = 100;
constexpr int kRecordingSlots = 50000;
constexpr int kGCallListSlots = 250;
constexpr int kEncryptCodeSlots = 32;
constexpr int kEncryptKeySlots = 255;
constexpr int kAutoRepOffsetSlots = 250;
constexpr int kTone2DecodeSlots = 16;
constexpr int kZoneBarsSlots = 16;
constexpr int kRoamChannelSlots = 250;
constexpr int kRoamZoneSlots = 64;
constexpr int kRecordCountSlots = 100;

// The main window's list kinds: grid number, clipboard-flag index, kind argument of the row
// operations.
namespace ListKind {
constexpr int16_t Channel = 0;
constexpr int16_t RadioId = 1;
constexpr int16_t Zone = 2;
constexpr int16_t ScanList = 3;
constexpr int16_t AddressBook = 4;
constexpr int16_t Contact = 5;
constexpr int16_t RoamZone = 6;
constexpr int16_t RoamChannel = 7;
constexpr int16_t CallLog = 8;
constexpr int16_t ZoneBars = 9;
constexpr int16_t SmsList1 = 10;
constexpr int16_t SmsList2 = 11;
constexpr int16_t SmsContent = 12;
constexpr int16_t Reserved13 = 13;
constexpr int16_t Recording = 14;
constexpr int16_t GCallList = 15;
constexpr int16_t EncryptCode = 16;
constexpr int16_t ContactPage = 17;
constexpr int16_t AutoRepeaterOffset = 18;
constexpr int16_t EncryptKey = 19;
constexpr int16_t Count = 20;
} // namespace ListKind

using ChannelTable = std::array<ChannelRec, kChannelSlots>;
using RadioIdTable = std::array<RadioIdRec, kRadioIdSlots>;
using ZoneTable = std::array<ZoneRec, kZoneSlots>;
using ScanTable = std::array<ScanListRec, kScanListSlots>;
using AddressBookTable = std::array<AddressBookRec, kAddressBookSlots>;
using ContactTable = std::array<ContactRec, kContactSlots>;
using CallLogTable = std::array<CallLogRec, kCallLogSlots>;
using SmsTable = std::array<SmsRec, kSmsSlots>;
using RecordingTable = std::array<RecordingRec, kRecordingSlots>;
using RecordTextTable = std::array<RecordTextRec, kRecordingSlots>;
using GCallListTable = std::array<GCallListRec, kGCallListSlots>;
using EncryptCodeTable = std::array<EncryptCodeRec, kEncryptCodeSlots>;
using EncryptKeyTable = std::array<EncryptKeyRec, kEncryptKeySlots>;
using AutoRepOffsetTable = std::array<double, kAutoRepOffsetSlots>;  // MHz, 0 = none
using Tone2DecodeTable = std::array<Tone2DecodeRec, kTone2DecodeSlots>;
using ZoneBarsTable = std::array<ZoneBarsRec, kZoneBarsSlots>;
using RoamChannelTable = std::array<RoamChannelRec, kRoamChannelSlots>;
using RoamZoneTable = std::array<RoamZoneRec, kRoamZoneSlots>;

// Everything that has a file-image twin, in one shape for the tables and for the twins.
struct CodeplugData
{
    GeneralSettingsRec GeneralSettings;
    ChannelTable ChannelList{};
    RadioIdTable RadioIdList{};
    ZoneTable ZoneList{};
    ScanTable ScanListTable{};
    AddressBookTable AddressBookList{};
    ContactTable ContactList{};
    CallLogTable CallLogListA{};
    CallLogTable CallLogListB{};
    CallLogTable CallLogList{};
    SmsTable SmsList0{};
    SmsTable SmsList1{};
    SmsTable SmsList2{};
    SmsTable SmsContentList{};
    RecordingTable RecordIndexList{};
    RecordTextTable RecordTextList{};
    GCallListTable GCallList{};
    EncryptCodeTable EncryptCodeList{};
    AutoRepOffsetTable AutoRepOffsetList{};
    Tone2DecodeTable Tone2DecodeList{};
    AlertTones AlertTone{};
    AprsRec Aprs;
    MdcRec Mdc;
    EncryptKeyTable EncryptKeyList{};
    RoamChannelTable RoamChannelList{};
    RoamZoneTable RoamZoneList{};
    ZoneBarsTable ZoneBarsList{};
    bool operator==(const CodeplugData&) const = default;
};

// The codeplug: the working tables and their twins (the codeplug as last saved, opened or read).
struct Codeplug
{
    CodeplugData work;
    CodeplugData file;
};

// One clipboard record per copyable list kind; the message lists share one.
struct ClipboardRecs
{
    ChannelRec Channel;
    RadioIdRec RadioId;
    ZoneRec Zone;
    ScanListRec ScanList;
    AddressBookRec AddressBook;
    ContactRec Contact;
    SmsRec Message;
    GCallListRec GCallList;
};

// Run state owned by the codeplug model that is not itself a twinned table.
struct CodeplugRunState
{
    QString FileName;      // current codeplug file, "new.rdt" while untitled
    int16_t Untitled = 0;  // True (-1) while the codeplug has no file of its own
    ClipboardRecs Clipboard;
    std::array<int16_t, ListKind::Count> ClipboardFlags{};  // True (-1) when holding that kind
    std::array<int32_t, kRecordCountSlots> RecordCounts{};  // per-list counts of the file
    OptionRec OptionEdit;                                   // optional-settings working copy
    AlertTones AlertToneEdit{};                             // its alert tones, note 5t + n
    ChannelRec DefaultChannel;                              // default channel template
    RecordingTable RecordList{};                            // recordings last read from the radio
    RecordTextTable RecordListData{};                       // their data, slot by slot
};

// The program's one codeplug and run state (zero at program start).
extern Codeplug& gCodeplug;
extern CodeplugRunState& gRun;

// Returns the codeplug and run state to the zero state of program start.
void ResetCodeplugState();

// ---- Working tables and records ----
extern GeneralSettingsRec& gGeneralSettings;
extern Tone5Rec& gTone5;
extern DtmfRec& gDtmf;
extern Tone2Rec& gTone2;
extern OptionRec& gOption;
extern AlarmRec& gAlarm;
extern OneTouchRec& gOneTouch;
extern ChannelTable& gChannelList;
extern RadioIdTable& gRadioIdList;
extern ZoneTable& gZoneList;
extern ScanTable& gScanListTable;
extern AddressBookTable& gAddressBookList;
extern ContactTable& gContactList;
extern CallLogTable& gCallLogListA;
extern CallLogTable& gCallLogListB;
extern CallLogTable& gCallLogList;
extern SmsTable& gSmsList0;
extern SmsTable& gSmsList1;
extern SmsTable& gSmsList2;
extern SmsTable& gSmsContentList;
extern RecordingTable& gRecordIndexList;
extern RecordTextTable& gRecordTextList;
extern GCallListTable& gGCallList;
extern EncryptCodeTable& gEncryptCodeList;
extern AutoRepOffsetTable& gAutoRepOffsetList;
extern Tone2DecodeTable& gTone2DecodeList;
extern AlertTones& gAlertTones;  // the three alert tones as one block
extern AlertTone& gAlertTone1;
extern AlertTone& gAlertTone2;
extern AlertTone& gAlertTone3;
extern AprsRec& gAprs;
extern MdcRec& gMdc;
extern EncryptKeyTable& gEncryptKeyList;
extern RoamChannelTable& gRoamChannelList;
extern RoamZoneTable& gRoamZoneList;
extern ZoneBarsTable& gZoneBarsList;

// ---- File-image twins ----
extern GeneralSettingsRec& gGeneralSettingsFile;
extern ChannelTable& gChannelListFile;
extern RadioIdTable& gRadioIdListFile;
extern ZoneTable& gZoneListFile;
extern ScanTable& gScanListTableFile;
extern AddressBookTable& gAddressBookListFile;
extern ContactTable& gContactListFile;
extern CallLogTable& gCallLogListAFile;
extern CallLogTable& gCallLogListBFile;
extern CallLogTable& gCallLogListFile;
extern SmsTable& gSmsList0File;
extern SmsTable& gSmsList1File;
extern SmsTable& gSmsList2File;
extern SmsTable& gSmsContentListFile;
extern RecordingTable& gRecordIndexListFile;
extern RecordTextTable& gRecordTextListFile;
extern GCallListTable& gGCallListFile;
extern EncryptCodeTable& gEncryptCodeListFile;
extern AutoRepOffsetTable& gAutoRepOffsetListFile;
extern Tone2DecodeTable& gTone2DecodeListFile;
extern AlertTones& gAlertToneFile;
extern AprsRec& gAprsFile;
extern MdcRec& gMdcFile;
extern EncryptKeyTable& gEncryptKeyListFile;
extern RoamChannelTable& gRoamChannelListFile;
extern RoamZoneTable& gRoamZoneListFile;
extern ZoneBarsTable& gZoneBarsListFile;

// ---- Run state ----
extern QString& gFileName;
extern int16_t& gUntitled;
extern ClipboardRecs& gClipboard;
extern std::array<int16_t, ListKind::Count>& gClipboardFlags;
extern std::array<int32_t, kRecordCountSlots>& gRecordCounts;
extern OptionRec& gOptionEdit;
extern AlertTones& gAlertToneEdit;
extern ChannelRec& gDefaultChannel;
extern RecordingTable& gRecordList;
extern RecordTextTable& gRecordListData;
