/*
 * Defines the program's one codeplug and run state in static storage and binds every global
 * reference declared in the header to a field of them: the working tables to codeplugStorage.work,
 * the twins to codeplugStorage.file and the run values to runStorage. The references are bound
 * once, to fixed objects. ResetCodeplugState therefore copies fresh values into that same storage
 * rather than replacing it, and every g-name then sees the reset values without being rebound.
 */
#include "codeplug/Tables.h"

#include "core/ModShowFreFun.h"

#include <memory>

namespace {
// Static storage: the tables exist from start to exit and are never reallocated, so the
// references below stay valid for the whole run.
Codeplug codeplugStorage;
CodeplugRunState runStorage;
} // namespace

// gCodeplug and gRun alias the objects in the anonymous namespace, so other files reach that
// storage only through these and the g-names below.
Codeplug& gCodeplug = codeplugStorage;
CodeplugRunState& gRun = runStorage;

// Copy-assigns a value-initialised Codeplug and CodeplugRunState over the static objects; each
// temporary unique_ptr frees its heap object at the end of its statement, after the copy has been
// made.
void ResetCodeplugState()
{
    // Built on the heap: the objects are far too large for the stack.
    gCodeplug = *std::make_unique<Codeplug>();
    gRun = *std::make_unique<CodeplugRunState>();
    // The language tag that ModShowFreFun holds for the codeplug is cleared with an empty value as
    // part of the same reset.
    ModShowFreFun::SetCodeplugLanguageTag({});
}

// Each use expands to one reference definition. For example, T410_WORK(ChannelTable, gChannelList,
// ChannelList) becomes ChannelTable& gChannelList = codeplugStorage.work.ChannelList; T410_TWIN
// binds the same member of the file twin instead.
#define T410_WORK(type, name, member) type& name = codeplugStorage.work.member;
#define T410_TWIN(type, name, member) type& name = codeplugStorage.file.member;

// The settings sub-records are bound to members nested inside the working GeneralSettings, so a
// write through gTone5 or gOption is also a write to gGeneralSettings. On the file side they are
// reachable only through gGeneralSettingsFile as a whole.
GeneralSettingsRec& gGeneralSettings = codeplugStorage.work.GeneralSettings;
Tone5Rec& gTone5 = codeplugStorage.work.GeneralSettings.Tone5;
DtmfRec& gDtmf = codeplugStorage.work.GeneralSettings.Dtmf;
Tone2Rec& gTone2 = codeplugStorage.work.GeneralSettings.Tone2;
OptionRec& gOption = codeplugStorage.work.GeneralSettings.Option;
AlarmRec& gAlarm = codeplugStorage.work.GeneralSettings.Alarm;
OneTouchRec& gOneTouch = codeplugStorage.work.GeneralSettings.OneTouch;
// The three single alert-tone references are elements 0 to 2 of the same AlertTone block that
// gAlertTones binds as a whole.
AlertTone& gAlertTone1 = codeplugStorage.work.AlertTone[0];
AlertTone& gAlertTone2 = codeplugStorage.work.AlertTone[1];
AlertTone& gAlertTone3 = codeplugStorage.work.AlertTone[2];

T410_WORK(ChannelTable, gChannelList, ChannelList)
T410_WORK(RadioIdTable, gRadioIdList, RadioIdList)
T410_WORK(ZoneTable, gZoneList, ZoneList)
T410_WORK(ScanTable, gScanListTable, ScanListTable)
T410_WORK(AddressBookTable, gAddressBookList, AddressBookList)
T410_WORK(ContactTable, gContactList, ContactList)
T410_WORK(CallLogTable, gCallLogListA, CallLogListA)
T410_WORK(CallLogTable, gCallLogListB, CallLogListB)
T410_WORK(CallLogTable, gCallLogList, CallLogList)
T410_WORK(SmsTable, gSmsList0, SmsList0)
T410_WORK(SmsTable, gSmsList1, SmsList1)
T410_WORK(SmsTable, gSmsList2, SmsList2)
T410_WORK(SmsTable, gSmsContentList, SmsContentList)
T410_WORK(RecordingTable, gRecordIndexList, RecordIndexList)
T410_WORK(RecordTextTable, gRecordTextList, RecordTextList)
T410_WORK(GCallListTable, gGCallList, GCallList)
T410_WORK(EncryptCodeTable, gEncryptCodeList, EncryptCodeList)
T410_WORK(AutoRepOffsetTable, gAutoRepOffsetList, AutoRepOffsetList)
T410_WORK(Tone2DecodeTable, gTone2DecodeList, Tone2DecodeList)
T410_WORK(AlertTones, gAlertTones, AlertTone)
T410_WORK(AprsRec, gAprs, Aprs)
T410_WORK(MdcRec, gMdc, Mdc)
T410_WORK(EncryptKeyTable, gEncryptKeyList, EncryptKeyList)
T410_WORK(RoamChannelTable, gRoamChannelList, RoamChannelList)
T410_WORK(RoamZoneTable, gRoamZoneList, RoamZoneList)
T410_WORK(ZoneBarsTable, gZoneBarsList, ZoneBarsList)

T410_TWIN(GeneralSettingsRec, gGeneralSettingsFile, GeneralSettings)
T410_TWIN(ChannelTable, gChannelListFile, ChannelList)
T410_TWIN(RadioIdTable, gRadioIdListFile, RadioIdList)
T410_TWIN(ZoneTable, gZoneListFile, ZoneList)
T410_TWIN(ScanTable, gScanListTableFile, ScanListTable)
T410_TWIN(AddressBookTable, gAddressBookListFile, AddressBookList)
T410_TWIN(ContactTable, gContactListFile, ContactList)
T410_TWIN(CallLogTable, gCallLogListAFile, CallLogListA)
T410_TWIN(CallLogTable, gCallLogListBFile, CallLogListB)
T410_TWIN(CallLogTable, gCallLogListFile, CallLogList)
T410_TWIN(SmsTable, gSmsList0File, SmsList0)
T410_TWIN(SmsTable, gSmsList1File, SmsList1)
T410_TWIN(SmsTable, gSmsList2File, SmsList2)
T410_TWIN(SmsTable, gSmsContentListFile, SmsContentList)
T410_TWIN(RecordingTable, gRecordIndexListFile, RecordIndexList)
T410_TWIN(RecordTextTable, gRecordTextListFile, RecordTextList)
T410_TWIN(GCallListTable, gGCallListFile, GCallList)
T410_TWIN(EncryptCodeTable, gEncryptCodeListFile, EncryptCodeList)
T410_TWIN(AutoRepOffsetTable, gAutoRepOffsetListFile, AutoRepOffsetList)
T410_TWIN(Tone2DecodeTable, gTone2DecodeListFile, Tone2DecodeList)
T410_TWIN(AlertTones, gAlertToneFile, AlertTone)
T410_TWIN(AprsRec, gAprsFile, Aprs)
T410_TWIN(MdcRec, gMdcFile, Mdc)
T410_TWIN(EncryptKeyTable, gEncryptKeyListFile, EncryptKeyList)
T410_TWIN(RoamChannelTable, gRoamChannelListFile, RoamChannelList)
T410_TWIN(RoamZoneTable, gRoamZoneListFile, RoamZoneList)
T410_TWIN(ZoneBarsTable, gZoneBarsListFile, ZoneBarsList)

QString& gFileName = runStorage.FileName;
// Run-state references point into runStorage, which lies outside CodeplugData, so comparing or
// copying work and file leaves these values untouched.
int16_t& gUntitled = runStorage.Untitled;
ClipboardRecs& gClipboard = runStorage.Clipboard;
std::array<int16_t, ListKind::Count>& gClipboardFlags = runStorage.ClipboardFlags;
std::array<int32_t, kRecordCountSlots>& gRecordCounts = runStorage.RecordCounts;
OptionRec& gOptionEdit = runStorage.OptionEdit;
AlertTones& gAlertToneEdit = runStorage.AlertToneEdit;
ChannelRec& gDefaultChannel = runStorage.DefaultChannel;
RecordingTable& gRecordList = runStorage.RecordList;
RecordTextTable& gRecordListData = runStorage.RecordListData;
