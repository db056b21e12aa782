#pragma once
// The codeplug's record types. Fields keep their names and declared order: the codeplug file,
// Default.ini and the recording file store every record field by field in this order (see
// RecordIO.h), so order and width matter.
//
// Widths: Integer = int16_t, Long = int32_t, Byte = uint8_t, Double = double,
// String*N = FixedText<N>, unnamed reserved blocks = std::array<uint8_t, N>.
// Arrays that were 1-based in the radio's data model are 0-based here: element 0 is entry 1.
// Every field is zero (texts N NULs) in a default-constructed record.
#include "core/FixedText.h"

#include <QByteArray>
#include <array>
#include <cstdint>

template <std::size_t N>
using ReservedBytes = std::array<uint8_t, N>;

// ---- Channels, radio IDs, zones ----------------------------------------------------------

struct ChannelRec
{
    int16_t ID{};              // slot + 1
    int16_t Valid{};           // > 0 used
    double RX_Fre{};           // MHz
    int16_t Dup{};             // 0 none, 1 TX above RX, 2 TX below RX
    double Offset_Fre{};       // MHz, |TX - RX|
    int16_t Type{};
    int16_t Power{};
    int16_t WN{};
    int16_t Invert{};
    int16_t OVIE{};
    int16_t OacsuSet{};
    int16_t TalkAround{};
    int16_t Dec_Type{};
    int16_t Dec_CTCSS{};
    int16_t Dec_DCS{};
    int16_t Enc_Type{};
    int16_t Enc_CTCSS{};
    int16_t Enc_DCS{};
    int16_t Define_CTCSS{};    // 0.1 Hz
    int32_t Call_ID{};         // 0-based contact slot
    int16_t Own_ID{};          // 0-based radio-ID slot
    int16_t Ptt_ID{};
    int16_t RepLock{};
    int16_t SQLCON{};
    int16_t GroupID{};         // group list number (slot + 1), 0 none
    int16_t RPGA{};
    int16_t RPGRCODE_2T{};     // 0-based two-tone encode entry
    int16_t RPGRCODE_5T{};     // 0-based five-tone ID row
    int16_t DTMFCode{};        // 0-based DTMF code
    int16_t CC{};
    int16_t Slot{};
    int16_t TDMA{};
    int16_t TRUNK{};
    int16_t BS_Mode{};
    int16_t EMG_Key{};
    int16_t Alone{};
    int16_t Reserved_EMG_Code{};
    int16_t EMG_Kind{};
    FixedText<16> Name;
    int32_t Call_ID_Index{};   // contact record number from a radio read until mapped, else -1
    int16_t GroupID_Index{};
    int16_t R2ToneDecGroup{};  // two-tone decode entry number (slot + 1), 0 none
    uint8_t GPS_Report{};
    uint8_t AprsUpDateKind{};
    uint8_t AnaAprsUpDate{};
    uint8_t DigiAprsUpDate{};
    uint8_t DigiAprsUpNum{};
    uint8_t emgonoff{};
    uint8_t roam_forbid{};
    uint8_t NormalEmgCode{};
    uint8_t auto_scan{};
    std::array<uint8_t, 8> ScanListIds{};  // 0-based scan-list index, 255 empty
    uint8_t mul_emg{};
    uint8_t random_emg{};
    uint8_t ExtFlag1{};
    uint8_t ExtByte1{};
    uint8_t ExtByte2{};
    uint8_t ExtFlag2{};
    int16_t ExtFlag3{};
    int16_t ExtFlag4{};
    int16_t ExtValue{};
    std::array<int16_t, 8> ExtOptions{};
    ReservedBytes<87> Reserved{};
    bool operator==(const ChannelRec&) const = default;
};

struct RadioIdRec
{
    int16_t ID{};
    int16_t Valid{};
    int32_t Code{};
    int16_t CC{};
    FixedText<16> Name;
    FixedText<1> Reserved_Name;
    ReservedBytes<10> Reserved{};
    bool operator==(const RadioIdRec&) const = default;
};

struct ZoneMembersRec
{
    int16_t CH_Count{};                 // 0..16
    std::array<int16_t, 16> Members{};  // 0-based channel index, -1 empty
    bool operator==(const ZoneMembersRec&) const = default;
};

struct ZoneRec
{
    int16_t ID{};
    int16_t Valid{};
    ZoneMembersRec MemberSet;
    int16_t CurWorkCH{};      // 0-based channel index (A)
    int16_t CurWorkCH_Sub{};  // 0-based channel index (B)
    ReservedBytes<10> Reserved1{};
    FixedText<16> ZoneName;
    ReservedBytes<75> Reserved2{};
    bool operator==(const ZoneRec&) const = default;
};

// ---- Contacts, address book, call logs, messages ------------------------------------------

struct ContactRec
{
    int32_t ID{};
    int16_t Valid{};
    int16_t Call_Type{};
    FixedText<16> Name;
    FixedText<2> Reserved_Name;
    FixedText<15> City;
    FixedText<1> Reserved_City;
    int32_t Code{};  // call ID
    int16_t Ring{};
    FixedText<8> CallSign;
    FixedText<1> Reserved_CallSign;
    FixedText<16> Prov;
    FixedText<1> Reserved_Prov;
    FixedText<16> Country;
    FixedText<1> Reserved_Country;
    FixedText<16> Remarks;
    FixedText<1> Reserved_Remarks;
    ReservedBytes<64> Reserved{};
    bool operator==(const ContactRec&) const = default;
};

struct AddressBookRec
{
    int16_t ID{};
    int16_t Valid{};
    FixedText<14> CallID;  // digits
    int16_t Num{};         // number of digits
    FixedText<15> CBName;
    FixedText<1> Reserved_Name;
    ReservedBytes<16> Reserved{};  // numeric fields never set or read
    bool operator==(const AddressBookRec&) const = default;
};

struct CallLogRec
{
    int16_t ID{};
    int16_t Valid{};
    int32_t CallID{};
    ReservedBytes<4> Reserved1{};
    int16_t Year{};
    int16_t Month{};
    int16_t Day{};
    int16_t Hour{};
    int16_t Minute{};
    int16_t Second{};
    int32_t Duration{};  // seconds
    ReservedBytes<16> Reserved2{};
    bool operator==(const CallLogRec&) const = default;
};

struct SmsRec
{
    int16_t ID{};
    int16_t Valid{};
    int16_t Type{};
    int16_t Readed{};
    int16_t NextIndex{};
    int16_t NoteAdd{};
    int16_t Seq{};
    int16_t SectorNum{};
    int32_t Duration{};
    double Size{};
    int16_t Attr{};
    int32_t Code{};
    ReservedBytes<16> Reserved1{};
    FixedText<200> Context;
    ReservedBytes<56> Reserved2{};
    bool operator==(const SmsRec&) const = default;
};

// ---- Scan lists, receive group lists --------------------------------------------------------

struct ScanSettingRec
{
    uint8_t Scn_Mode{};
    uint8_t Scn_PriorityCh{};
    // Priority channels hold a choice code, not a channel number: 0 none, 1 the fixed choice
    // (the selected channel), n >= 2 the channel at index n - 2. Deleting a channel therefore
    // never shifts another channel into a priority slot.
    int16_t Scn_PriorityCH1{};
    int16_t Scn_PriorityCH2{};
    uint8_t Scn_RevertCh{};
    uint8_t Scn_LookBackTimeA{};
    uint8_t Scn_LookBackTimeB{};
    uint8_t Scn_DropoutDelay{};
    uint8_t Scn_DwellTime{};
    int16_t ExtraSetting{};  // the revert-member setting
    bool operator==(const ScanSettingRec&) const = default;
};

struct ScanMembersRec
{
    int16_t cH_Count{};                        // 0..32
    std::array<int16_t, 32> MemberAux{};       // 0-based zone of each member's channel, -1 none
    std::array<int16_t, 32> MemberChannels{};  // 0-based channel index, -1 empty
    bool operator==(const ScanMembersRec&) const = default;
};

struct ScanListRec
{
    int16_t ID{};
    int16_t Valid{};
    FixedText<16> name;
    FixedText<1> reserved_Name;
    ScanSettingRec Settings;
    ScanMembersRec MemberSet;
    ReservedBytes<64> Reserved{};
    bool operator==(const ScanListRec&) const = default;
};

struct GCallListRec
{
    int16_t ID{};
    int16_t Valid{};
    FixedText<35> G_Name;
    int16_t G_Count{};                 // 0..64
    std::array<int32_t, 64> Members{};  // 0-based contact index, -1 none
    bool operator==(const GCallListRec&) const = default;
};

// ---- Encryption, roaming, zone bars ---------------------------------------------------------

struct EncryptCodeRec
{
    int32_t Code_N{};  // 0xFFFF = not set
    int32_t Code_E{};
    bool operator==(const EncryptCodeRec&) const = default;
};

struct EncryptKeyRec
{
    uint8_t key_id{};
    FixedText<64> EMG_Key;  // hexadecimal digits
    uint8_t aes_key_num{};  // number of digits in EMG_Key
    ReservedBytes<30> Reserved{};
    bool operator==(const EncryptKeyRec&) const = default;
};

struct RoamChannelRec
{
    int16_t Valid{};  // no ID field
    double RX_Freq{};
    double TX_Freq{};
    uint8_t CC{};
    uint8_t Slot{};
    FixedText<16> WCName;
    bool operator==(const RoamChannelRec&) const = default;
};

struct RoamZoneRec
{
    int16_t ID{};
    int16_t Valid{};
    FixedText<16> Name;
    int16_t RomaCH_Count{};             // 0..64
    std::array<int16_t, 64> Members{};  // 0-based roaming channel index
    ReservedBytes<100> Reserved{};
    bool operator==(const RoamZoneRec&) const = default;
};

// One electronic-fence entry. The zone-bars grid and editor show these positions as Enable,
// Zone, LatiDegree, LatiMinInt, LatiMinMark, LatiKind, LongtiDegree, LongtiMinInt,
// LongtiMinMark, LongtiKind and Value; the bytes are the same.
struct ZoneBarsRec
{
    uint8_t Zone1{};
    uint8_t Zone2{};
    int16_t Option1{};
    int16_t LatDegree{};
    int16_t LatMinute{};
    int16_t LatSide{};
    int16_t Option2{};
    int16_t LonDegree{};
    int16_t LonMinute{};
    int16_t LonSide{};
    ReservedBytes<6> Reserved1{};
    int32_t Number{};
    ReservedBytes<32> Reserved2{};
    bool operator==(const ZoneBarsRec&) const = default;
};

// ---- Two-tone, DTMF, five-tone ----------------------------------------------------------------

struct Tone2CodeRec
{
    int16_t ID{};
    int16_t Valid{};
    double FirstTone{};   // Hz
    double SecondTone{};  // Hz
    FixedText<8> ToneShow;
    ReservedBytes<16> Reserved{};
    bool operator==(const Tone2CodeRec&) const = default;
};

struct Tone2Rec
{
    double Decode_FirstTone{};
    double Decode_SecondTone{};
    uint8_t Decode_ACK{};
    uint8_t Tone1{};
    uint8_t Tone2{};
    uint8_t LongTone{};
    uint8_t Interval{};
    uint8_t ResetTime{};
    uint8_t Beep{};
    uint8_t DecodeType{};
    ReservedBytes<16> Reserved{};
    std::array<Tone2CodeRec, 24> Codes{};  // element e is two-tone code e + 1
    bool operator==(const Tone2Rec&) const = default;
};

struct Tone2DecodeRec
{
    int16_t ID{};  // the slot index itself (0..15)
    int16_t Valid{};
    double FirstTone{};
    double SecondTone{};
    uint8_t Decode_ACK{};
    FixedText<16> ToneShow;
    ReservedBytes<16> Reserved{};
    bool operator==(const Tone2DecodeRec&) const = default;
};

struct DtmfCodeRec
{
    FixedText<16> Code;  // "0".."9", "A".."D", "E" = *, "F" = #
    int16_t Length{};    // > 0 defined
    bool operator==(const DtmfCodeRec&) const = default;
};

struct DtmfRec
{
    std::array<DtmfCodeRec, 16> Codes{};      // element j is DTMF code j + 1
    std::array<DtmfCodeRec, 4> ExtraCodes{};  // PTT-ID begin, PTT-ID end, kill, stun
    int16_t InterCode{};
    int16_t GroupCode{};
    int16_t UncodeAck{};
    int16_t DTMF_TM{};
    int16_t EncodeDelay{};
    int16_t DTMF_DECTM{};
    FixedText<3> DTMFID;
    int16_t DTMF_Beep{};
    int16_t DTMF_ENDTM{};
    int16_t DTMF_LOCKOUTTM{};
    int16_t DTMFSpeed{};
    int16_t PTTID{};
    int16_t D_Code{};
    ReservedBytes<12> Reserved{};
    bool operator==(const DtmfRec&) const = default;
};

struct Tone5InfoRec
{
    uint8_t CodeType{};
    uint8_t UncodeAck{};
    uint8_t ToneCount{};
    FixedText<13> Tones;
    FixedText<16> ToneShow;
    ReservedBytes<16> Reserved{};
    bool operator==(const Tone5InfoRec&) const = default;
};

struct Tone5CodeRec
{
    int16_t ID{};
    int16_t Valid{};
    uint8_t CodeType{};
    uint8_t ToneSet{};
    uint8_t ToneCount{};
    uint8_t ToneLong{};
    FixedText<40> Tones;
    FixedText<8> ToneShow;
    ReservedBytes<16> Reserved{};
    bool operator==(const Tone5CodeRec&) const = default;
};

struct Tone5Rec
{
    uint8_t Ptt_ID{};
    uint8_t UncodeAck{};
    uint8_t UncodeToneSet{};
    uint8_t UncodeToneCount{};
    uint8_t UncodeToneLong{};
    FixedText<6> UncodeTones;
    uint8_t EncodeDelay{};
    uint8_t EndTM{};
    uint8_t LockOutTM{};
    uint8_t UncodeResetTime{};
    int16_t FirstDelay{};
    int16_t Beep{};
    int16_t ANI_InterChar{};
    int16_t StopTimeCode{};
    int16_t StopTime{};
    int16_t DecodeTime{};
    int16_t FirstDelayAfterStop{};
    ReservedBytes<16> Reserved{};
    std::array<Tone5InfoRec, 16> InfoCodes{};  // element 0 is information code 1
    Tone5CodeRec PttIdBegin;
    Tone5CodeRec PttIdEnd;
    std::array<Tone5CodeRec, 100> IdList{};    // element 0 is row 1
    std::array<int16_t, 16> UserToneSet{};     // tones "0".."F", 0.1 Hz
    bool operator==(const Tone5Rec&) const = default;
};

// ---- ZDC1200 ------------------------------------------------------------------------------

struct MdcIdRec
{
    uint8_t Valid{};  // non-zero = defined
    uint8_t Option1{};
    uint8_t Option2{};
    uint8_t Option3{};
    int32_t Id{};   // group ID, 0..FFF
    int32_t Id2{};  // individual ID, 0..DEEE
    FixedText<8> Name;
    bool operator==(const MdcIdRec&) const = default;
};

struct MdcRec
{
    uint8_t Option1{};
    uint8_t Option2{};
    uint8_t Option3{};
    int32_t IdA{};  // own individual ID
    int32_t IdB{};  // own group ID
    uint8_t Option4{};
    uint8_t Option5{};
    uint8_t Flag1{};
    uint8_t Flag2{};
    uint8_t Option6{};
    std::array<MdcIdRec, 100> IdList{};  // element m is ZDC1200 code m + 1
    bool operator==(const MdcRec&) const = default;
};

// ---- Optional settings, alert tones, APRS -------------------------------------------------

struct OptionRec
{
    int16_t Beep{};
    int16_t AutoPowerOff{};
    int16_t TOT{};
    int16_t Language{};
    int16_t SQL1{};
    int16_t PowerSave{};
    int16_t VOX{};
    int16_t VOX_Delay{};
    int16_t MicLevel{};
    std::array<int16_t, 10> PfKeys{};  // (0)..(8) go to the radio, (9) stays in the codeplug
    int16_t STE_Type{};
    int16_t STE_Freq{};
    int16_t GroupTalkHold{};
    int16_t PersonTalkHold{};
    int16_t PreWave{};
    int16_t Preamble{};
    int16_t Work_Zone1{};
    int16_t Record_En{};
    int16_t FailAlarm{};
    int16_t MonType{};
    int16_t Gps{};
    int16_t TBST{};
    int16_t CallRing{};
    int16_t TmZone{};
    int16_t TalkTips{};
    int16_t OverVoice{};
    int16_t VoxHeadset{};
    int16_t SqOnVoice{};
    int16_t MaxVol{};
    uint8_t DigiStunKillEn{};
    uint8_t RemoteMoniEn{};
    uint8_t GpsReplyEn{};
    uint8_t ManDownWait{};
    uint8_t EnSoundEffect{};
    uint8_t EarMaxVol{};
    uint8_t TalkVoiceDelay{};
    uint8_t GpsUpDate{};
    uint8_t GpsUpDateTime{};
    int32_t GpsUpDateId{};
    uint8_t GpsUpDateAttr{};
    uint8_t GpsMode{};
    uint8_t MsgOacsuSet{};
    uint8_t UserRecordUpDate{};
    uint8_t UserRecordUpDateTime{};
    int32_t UserRecordUpDateId{};
    uint8_t UserRecordUpDateAttr{};
    uint8_t CurSendUserRecord{};
    uint8_t MsgUpDate{};
    uint8_t MsgUpDateTime{};
    int32_t MsgUpDateId{};
    uint8_t MsgUpDateAttr{};
    uint8_t CurSendUpDateMsg{};
    int16_t UserRecordUpDateCH{};  // channel number 1..256, 0 none
    int16_t MsgUpDateCH{};         // channel number 1..256, 0 none
    uint8_t WtRecordNote{};
    int16_t GpsUpDateChan{};       // channel number 1..256, 0 none
    uint8_t SoundMode{};
    uint8_t SmsFormat{};
    uint8_t StartNoteEn{};
    uint8_t ChanNoteEn{};
    FixedText<4> ProgramPassWord;
    uint8_t DigiEmgKind{};
    uint8_t SctTxTalkAliasEn{};
    uint8_t SctTalkAliasForm{};
    uint8_t BlueToothOn{};
    uint8_t MicInBlueTooth{};
    uint8_t SpkInBlueTooth{};
    FixedText<6> BhtPinCode;
    uint8_t BhtMicGain{};
    uint8_t BhtSpkGain{};
    uint8_t BhtHoldTime{};
    uint8_t BhtHoldDelay{};
    uint8_t PttSleepTime{};
    uint8_t BhtPttHold{};
    uint8_t CurRoamZone{};
    uint8_t TimeRoamOn{};
    uint8_t BsModeCheck{};
    uint8_t OutNoteTimes{};
    uint8_t TimeBsCheck{};
    uint8_t BsCheckTimes{};
    uint8_t FixRomanStartOp{};
    uint8_t RoamPerod{};
    uint8_t RoamEffectWait{};
    uint8_t OutRepNote{};
    uint8_t VoiceCtrl_1_bit0{};
    uint8_t VoiceCtrl_1_bit1{};
    uint8_t VoiceCtrl_1_bit2{};
    uint8_t VoiceCtrl_1_bit3{};
    uint8_t VoiceCtrl_1_bit4{};
    uint8_t VoiceCtrl_1_bit5{};
    uint8_t VoiceCtrl_1_bit6{};
    uint8_t VoiceCtrl_1_bit7{};
    uint8_t VoiceCtrl_2_bit0{};
    uint8_t VoiceCtrl_2_bit1{};
    uint8_t VoiceCtrl_2_bit2{};
    uint8_t VoiceCtrl_2_bit3{};
    uint8_t VoiceCtrl_2_bit4{};
    uint8_t VoiceCtrl_2_bit5{};
    uint8_t VoiceCtrl_2_bit6{};
    uint8_t VoiceCtrl_2_bit7{};
    uint8_t VoiceCtrl_3_bit0{};
    uint8_t VoiceCtrl_3_bit1{};
    uint8_t VoiceCtrl_3_bit2{};
    uint8_t VoiceCtrl_3_bit3{};
    uint8_t VoiceCtrl_3_bit4{};
    uint8_t VoiceCtrl_3_bit5{};
    uint8_t VoiceCtrl_3_bit6{};
    uint8_t VoiceCtrl_3_bit7{};
    uint8_t ExtSetting1{};  // zone bars on
    uint8_t ExtSetting2{};  // second tail-elimination frequency
    uint8_t ExtSetting3{};  // zone-bars option
    uint8_t ExtSwitch1{};   // voice control 4, bit 0
    uint8_t ExtSwitch2{};   // voice control 4, bit 1
    ReservedBytes<137> Reserved{};
    bool operator==(const OptionRec&) const = default;
};

struct FreqTimeRec
{
    int32_t Freq{};  // Hz, 0 = silent step
    int32_t Time{};  // ms
    bool operator==(const FreqTimeRec&) const = default;
};

// One alert tone: five steps. The three alert tones lie back to back as one block.
using AlertTone = std::array<FreqTimeRec, 5>;
using AlertTones = std::array<AlertTone, 3>;

struct AprsRec
{
    int16_t AprsUpDate{};
    double AprsTxFreq{};
    int16_t AprsTxDelay{};
    int16_t AprsTxCdt{};
    int16_t AprsCtc{};
    int16_t AprsDcs{};
    int16_t AprsTxSpace{};
    int16_t AprsFixTime{};
    int16_t AprsBeep{};
    int16_t FixPoinsion{};
    int16_t LatiDegree{};
    int16_t LatiMinInt{};
    int16_t LatiMinMark{};
    int16_t LatiKind{};
    int16_t LongtiDegree{};
    int16_t LongtiMinInt{};
    int16_t LongtiMinMark{};
    int16_t LongtiKind{};
    FixedText<6> DestAdd;
    int16_t DestId{};
    FixedText<6> SourceAdd;
    int16_t SourceId{};
    FixedText<20> GateAdd;
    FixedText<1> GpsTable;
    FixedText<1> GpsIcon;
    FixedText<60> AprsTxText;
    uint8_t AprsTxPower{};
    uint8_t AprsPrewave{};
    std::array<int16_t, 8> DigiUpChan{};  // channel number 1..256, 0 none
    int32_t DigiUpId{};
    uint8_t DigiUpAttr{};
    std::array<uint8_t, 8> DigiAprsSlot{};
    FixedText<35> ExtText;  // characters 21..55 of the digipeater path
    ReservedBytes<69> Reserved{};
    bool operator==(const AprsRec&) const = default;
};

// ---- Alarm, one-touch ----------------------------------------------------------------------

struct AlarmPatternRec
{
    int16_t Num{};
    int16_t Space{};
    std::array<int16_t, 14> Freq{};
    std::array<int16_t, 14> Time{};  // 10 ms units
    bool operator==(const AlarmPatternRec&) const = default;
};

struct AlarmRec
{
    int16_t AnaKind{};
    int16_t ToneType{};
    int16_t Tone_ID{};
    int16_t Time{};
    int16_t Tx_Time{};
    int16_t Rx_Time{};
    int16_t AnaChan{};
    int16_t Set1{};
    int16_t Cycle{};
    int16_t DigiKind{};
    int16_t DigiChan{};
    int16_t Digi_Time{};
    int16_t Digi_Tx_Time{};
    int16_t Digi_Rx_Time{};
    int16_t Digi_Set{};
    int16_t Digi_Cycle{};
    int16_t AloneTime{};
    int16_t AloneProTime{};
    int16_t AloneAck{};
    int16_t DigiAlarmRevEn{};
    ContactRec AlarmContact;
    FixedText<250> SMS_Str;
    FixedText<250> D_Stun_Str;
    FixedText<250> D_Kill_Str;
    FixedText<250> D_Awake_Str;
    std::array<AlarmPatternRec, 5> Patterns{};
    uint8_t ZdcMode{};
    int32_t ZdcIdA{};  // group ID
    int32_t ZdcIdB{};  // individual ID
    bool operator==(const AlarmRec&) const = default;
};

struct QuickCallRec
{
    int16_t Kind{};     // 0 off, 1 DTMF, 2 two-tone, 3 five-tone, 4 ZDC1200
    int16_t Call_ID{};  // 1-based entry of that system's list, 0 none
    bool operator==(const QuickCallRec&) const = default;
};

struct StatusMsgRec
{
    int16_t Valid{};  // Valid comes before ID here
    int16_t ID{};
    FixedText<32> Content;
    bool operator==(const StatusMsgRec&) const = default;
};

struct OneKeyRec
{
    int16_t Kind{};
    int16_t MenuType{};
    int16_t CallAttr{};
    int32_t CallList{};  // contact number (1-based), or quick-call number 1..4 when CallAttr is 1
    int16_t CallKind{};
    int16_t Content_ID{};
    int16_t Call_ID_Index{};
    int16_t Content_Index{};
    bool operator==(const OneKeyRec&) const = default;
};

struct OneTouchRec
{
    std::array<QuickCallRec, 4> QuickCalls{};
    std::array<StatusMsgRec, 32> StatusMsgs{};
    std::array<OneKeyRec, 18> OneKeys{};  // the radio holds 0..5
    bool operator==(const OneTouchRec&) const = default;
};

// ---- General settings ----------------------------------------------------------------------

struct GeneralSettingsRec
{
    FixedText<8> ModelCode;  // "MR47K"
    int16_t BandCode{};
    FixedText<4> Version;    // "V110"
    Tone5Rec Tone5;
    DtmfRec Dtmf;
    Tone2Rec Tone2;
    OptionRec Option;
    AlarmRec Alarm;
    OneTouchRec OneTouch;
    bool operator==(const GeneralSettingsRec&) const = default;
};

// ---- Voice recordings ----------------------------------------------------------------------

struct RecordingRec
{
    int32_t ID{};
    int16_t Valid{};
    int32_t RecordNo{};
    int32_t DataSize{};
    int32_t Duration{};  // seconds
    int16_t Year{};
    int16_t Month{};
    int16_t Day{};
    int16_t Hour{};
    int16_t Minute{};
    int16_t Direction{};
    int16_t CallType{};
    int32_t Spare{};
    int32_t CallId{};
    ReservedBytes<6> Reserved{};
    bool operator==(const RecordingRec&) const = default;
};

// The data of one recording. Data shares its storage on copy, so copying the recording tables
// into their twins stays cheap.
struct RecordTextRec
{
    int16_t Loaded{};  // 1 when Data holds data read from the radio; never 1 with empty Data
    QByteArray Data;
    bool operator==(const RecordTextRec&) const = default;
};
