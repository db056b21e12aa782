// Codec of the optional settings, alert tones, PC time stamp, password block and APRS: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm_Option.h"

#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModPubFun_Convert.h"
#include "core/ModShowFreFun.h"
#include "core/RadioTextForm.h"
#include "memmap/ModComm.h"
#include "memmap/ModComm_Fields.h"
#include "memmap/ModComm_PassWord.h"
#include "memmap/ModComm_Signal.h"

#include <stdexcept>

int16_t gTimeCheck = 0;
std::function<QDateTime()> gPcClock = [] { return QDateTime::currentDateTime(); };

namespace {

using namespace ModComm;
using CommFields::ToByte;

// The optional-settings window's list k is labelled by text 30120 + k.
constexpr CommFields::FieldName optionList(int k)
{
    return {30120 + k};
}
// A list the window never shows: its label's words.
constexpr CommFields::FieldName unshown(int k)
{
    return {30120 + k, 0, nullptr, false};
}

// The one-byte fields of the settings area with their offsets and names (a refusal names the
// field by the label of the window showing it: the optional settings', the alarm's for the tilt
// alarm), for both directions.
template <class Opt, class F>
void visitOptionBytes(Opt& o, F&& f)
{
    f(0x00, o.Beep, optionList(0));
    f(0x01, o.AutoPowerOff, optionList(1));
    f(0x02, o.TOT, optionList(2));
    f(0x03, o.Language, optionList(3));
    f(0x04, o.SQL1, optionList(4));
    f(0x05, o.PowerSave, optionList(5));
    f(0x06, o.VOX, optionList(6));
    f(0x07, o.VOX_Delay, optionList(7));
    f(0x08, o.MicLevel, optionList(8));
    for (int k = 0; k <= 8; ++k) // key 9 stays in the codeplug
        f(0x09 + k, o.PfKeys[k], optionList(9 + k));
    f(0x12, o.STE_Type, optionList(18));
    f(0x13, o.STE_Freq, optionList(19));
    f(0x14, o.GroupTalkHold, optionList(20));
    f(0x15, o.PersonTalkHold, optionList(21));
    f(0x16, o.PreWave, optionList(22));
    f(0x17, o.Preamble, optionList(23));
    f(0x18, o.Work_Zone1, optionList(24));
    f(0x19, o.Record_En, optionList(25));
    f(0x1B, o.FailAlarm, {30146, 2600});
    f(0x1C, o.MonType, unshown(27));
    f(0x1D, o.Gps, optionList(28));
    f(0x1E, o.TBST, optionList(29));
    f(0x1F, o.CallRing, optionList(30));
    f(0x20, o.TmZone, optionList(31));
    f(0x21, o.TalkTips, optionList(32));
    f(0x22, o.OverVoice, optionList(33));
    f(0x23, o.VoxHeadset, optionList(34));
    f(0x24, o.SqOnVoice, optionList(35));
    f(0x25, o.TalkVoiceDelay, unshown(36));
    f(0x26, o.GpsUpDate, optionList(37));
    f(0x27, o.GpsUpDateTime, optionList(38));
    f(0x2D, o.GpsUpDateAttr, optionList(39));
    f(0x36, o.DigiStunKillEn, optionList(40));
    f(0x37, o.RemoteMoniEn, optionList(41));
    f(0x38, o.GpsReplyEn, optionList(42));
    f(0x39, o.ManDownWait, {30163, 2600});
    f(0x3A, o.EnSoundEffect, optionList(44));
    f(0x3B, o.MaxVol, optionList(45));
    f(0x3C, o.EarMaxVol, optionList(46));
    f(0x7B, o.GpsMode, optionList(47));
    f(0x7C, o.MsgOacsuSet, optionList(48));
    f(0x7D, o.UserRecordUpDate, optionList(49));
    f(0x7E, o.UserRecordUpDateTime, optionList(50));
    f(0x83, o.UserRecordUpDateAttr, optionList(51));
    f(0x84, o.CurSendUserRecord, optionList(52));
    f(0x88, o.MsgUpDate, optionList(53));
    f(0x89, o.MsgUpDateTime, optionList(54));
    f(0x8E, o.MsgUpDateAttr, optionList(55));
    f(0x8F, o.CurSendUpDateMsg, optionList(56));
    f(0x92, o.WtRecordNote, optionList(59));
    f(0x93, o.SmsFormat, optionList(62));
    f(0x96, o.SoundMode, optionList(61));
    f(0x97, o.StartNoteEn, unshown(63));
    f(0x98, o.ChanNoteEn, optionList(64));
    f(0x99, o.DigiEmgKind, optionList(65));
    f(0x9A, o.SctTxTalkAliasEn, optionList(66));
    f(0x9B, o.SctTalkAliasForm, optionList(67));
    f(0x9C, o.BlueToothOn, optionList(68));
    f(0x9D, o.MicInBlueTooth, optionList(69));
    f(0x9E, o.SpkInBlueTooth, optionList(70));
    f(0xA5, o.BhtMicGain, optionList(71));
    f(0xA6, o.BhtSpkGain, optionList(72));
    f(0xA7, o.BhtHoldTime, optionList(73));
    f(0xA8, o.BhtHoldDelay, optionList(74));
    f(0xA9, o.PttSleepTime, optionList(75));
    f(0xAA, o.BhtPttHold, optionList(76));
    f(0xAB, o.CurRoamZone, optionList(77));
    f(0xAC, o.TimeRoamOn, optionList(78));
    f(0xAD, o.BsModeCheck, optionList(79));
    f(0xAE, o.OutRepNote, optionList(86));
    f(0xAF, o.OutNoteTimes, optionList(80));
    f(0xB0, o.TimeBsCheck, optionList(81));
    f(0xB1, o.BsCheckTimes, optionList(82));
    f(0xB2, o.FixRomanStartOp, optionList(83));
    f(0xB3, o.RoamPerod, optionList(84));
    f(0xB4, o.RoamEffectWait, optionList(85));
    f(0xB8, o.ExtSetting1, optionList(110));
    f(0xB9, o.ExtSetting2, optionList(111));
    f(0xBA, o.ExtSetting3, optionList(113));
}

// The bit fields of bytes B5, B6, B7 and BB: offset and bit k of each field.
template <class Opt, class F>
void visitOptionBits(Opt& o, F&& f)
{
    for (const ModComm::OptionSwitch& s : ModComm::OptionSwitches())
        f(s.offset, s.bitNo, o.*s.bit);
}

// The one-byte fields of the APRS area that go as they are, with the APRS window's labels.
template <class Aprs, class F>
void visitAprsBytes(Aprs& a, F&& f)
{
    f(0x05, a.AprsTxDelay, CommFields::FieldName{29931});
    f(0x06, a.AprsTxCdt, CommFields::FieldName{29932});
    f(0x07, a.AprsCtc, CommFields::FieldName{29933});
    f(0x0A, a.AprsTxSpace, CommFields::FieldName{29935});
    f(0x0B, a.AprsFixTime, CommFields::FieldName{29936});
    f(0x0C, a.AprsBeep, CommFields::FieldName{29937});
    f(0x0E, a.LatiDegree, CommFields::FieldName{29939});
    f(0x0F, a.LatiMinInt, CommFields::FieldName{29917});
    f(0x10, a.LatiMinMark, CommFields::FieldName{29917});
    f(0x11, a.LatiKind, CommFields::FieldName{29940});
    f(0x12, a.LongtiDegree, CommFields::FieldName{29941});
    f(0x13, a.LongtiMinInt, CommFields::FieldName{29918});
    f(0x14, a.LongtiMinMark, CommFields::FieldName{29918});
    f(0x15, a.LongtiKind, CommFields::FieldName{29942});
    f(0x1C, a.DestId, CommFields::FieldName{29943});
    f(0x23, a.SourceId, CommFields::FieldName{29944});
    f(0x3C, a.AprsPrewave, CommFields::FieldName{29946});
}

// Texts of these areas are one-byte codes (RadioTextForm): the cleaned text cut to count bytes, then pad.
void putAnsiText(int64_t addr, const QString& text, int count, uint8_t pad)
{
    const QString t = ModShowFreFun::RTrimNul(text);
    ModComm::PutAnsiText(addr, t, count);
    // A byte a character (a pair of surrogates one "?").
    const qsizetype used = std::min<qsizetype>(count, t.toUcs4().size());
    if (pad != 0 && used < count)
        gMemImage.fill(addr + used, pad, count - used);
}

// Up to count characters at addr, one per byte, ending at the first 0x00 or 0xFF.
QString getAnsiText(int64_t addr, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        const uint8_t b = gMemImage.byte(addr + i);
        if (b == 0x00 || b == 0xFF)
            break;
        bytes.append(static_cast<char>(b));
    }
    return RadioTextForm::FromBytes(bytes);
}

// A one-character text as its code; the zero state of the field (NUL) gives 0.
uint8_t ansiCode(QChar c)
{
    if (c.unicode() == 0)
        return 0;
    // As every one-byte field: "?" for a character the radio cannot show.
    return static_cast<uint8_t>(RadioTextForm::OneByteCodes(QStringView(&c, 1)).at(0));
}

// Channel word of the settings area: number - 1, 0xFFFF for none.
void putChannelWord(int64_t addr, int32_t number)
{
    CommFields::PutWord(addr, ModPubFun::GetNumFromIndex(number, 65535));
}

int16_t getChannelWord(int64_t addr)
{
    return static_cast<int16_t>(ModPubFun::GetIndexFromWord(gMemImage.byte(addr), gMemImage.byte(addr + 1), 256));
}

// An erased radio holds 0xFF in its IDs: a BCD ID that is not decimal reads as 0.
int32_t getBcdIdOrZero(int64_t addr)
{
    return CommFields::GetBcd(addr).value_or(0);
}

void encodeSettings(const OptionRec& o)
{
    const CommFields::RecordRef rec{12020, 0};
    CommFields::CheckField(o.Work_Zone1, 0, kZoneSlots - 1, rec, optionList(24));
    // Channel numbers, 0 none.
    CommFields::CheckField(o.UserRecordUpDateCH, 0, kChannelSlots, rec, optionList(57));
    CommFields::CheckField(o.MsgUpDateCH, 0, kChannelSlots, rec, optionList(58));
    CommFields::CheckField(o.GpsUpDateChan, 0, kChannelSlots, rec, optionList(60));
    CommFields::CheckField(gDtmf.DTMFSpeed, 0, 255, {12023, 0}, {1741});
    // The report ID boxes.
    CommFields::CheckField(o.GpsUpDateId, 0, 99999999, rec, {30101});
    CommFields::CheckField(o.UserRecordUpDateId, 0, 99999999, rec, {30102});
    CommFields::CheckField(o.MsgUpDateId, 0, 99999999, rec, {30103});
    const int64_t A = kOptionAddr;
    visitOptionBytes(o, [A, &rec](int off, const auto& v, const CommFields::FieldName& name) {
        CommFields::CheckField(v, 0, 255, rec, name);
        gMemImage.setByte(A + off, ToByte(v));
    });
    gMemImage.setByte(A + 0x1A, ToByte(gDtmf.DTMFSpeed));
    CommFields::PutBcdId(A + 0x28, o.GpsUpDateId);
    gMemImage.setByte(A + 0x2C, 0);
    gMemImage.setByte(A + 0x3D, 0);
    gMemImage.setByte(A + 0x7A, 0);
    CommFields::PutBcdId(A + 0x7F, o.UserRecordUpDateId);
    putChannelWord(A + 0x86, o.UserRecordUpDateCH);
    CommFields::PutBcdId(A + 0x8A, o.MsgUpDateId);
    putChannelWord(A + 0x90, o.MsgUpDateCH);
    putChannelWord(A + 0x94, o.GpsUpDateChan);
    putAnsiText(A + 0x9F, o.BhtPinCode.str(), 6, 0x20);
    uint8_t bits[0xBC] = {};
    visitOptionBits(o, [&bits](int off, int k, uint8_t v) {
        if (v != 0)
            bits[off] |= static_cast<uint8_t>(1u << k);
    });
    for (int off : {0xB5, 0xB6, 0xB7, 0xBB})
        gMemImage.setByte(A + off, bits[off]);
}

void encodeTimeStamp()
{
    // Without the time stamp the PC's clock is not sent at all: the bytes stay 0, so that a write
    // without it leaves these bytes as the last such write did (a read written back changes
    // nothing).
    if (gTimeCheck <= 0) {
        gMemImage.fill(kOptionAddr + 0x2E, 0, 8);
        return;
    }
    const QDateTime now = gPcClock(); // read once: all fields of one instant
    const QDate d = now.date();
    const QTime t = now.time();
    const int64_t A = kOptionAddr;
    gMemImage.setByte(A + 0x2E, ToByte(d.year() % 256));
    gMemImage.setByte(A + 0x2F, ToByte(d.year() / 256));
    gMemImage.setByte(A + 0x30, ToByte(d.month()));
    gMemImage.setByte(A + 0x31, ToByte(d.day()));
    gMemImage.setByte(A + 0x32, ToByte(t.hour()));
    gMemImage.setByte(A + 0x33, ToByte(t.minute()));
    gMemImage.setByte(A + 0x34, ToByte(t.second()));
    gMemImage.setByte(A + 0x35, 1);
}

void encodeAlertTones()
{
    for (int tone = 0; tone < 3; ++tone) {
        const int64_t run = kAlertToneAddr + 20 * tone;
        for (int k = 0; k < 5; ++k) {
            const FreqTimeRec& s = gAlertTones[tone][k];
            CommFields::CheckNamed(s.Freq, 0, 0xFFFF, {12020, 0}, [&] { return CommFields::AlertToneNote(tone, k, false); });
            CommFields::CheckNamed(s.Time, 0, 0xFFFF * 10 + 9, {12020, 0},
                                   [&] { return CommFields::AlertToneNote(tone, k, true); });
            CommFields::PutWord(run + 2 * k, s.Freq);
            if (s.Time < 0)
                throw std::out_of_range("negative tone duration");
            CommFields::PutWord(run + 10 + 2 * k, s.Time / 10);
        }
    }
}

void encodeAprs(const AprsRec& a)
{
    const CommFields::RecordRef rec{12029, 0};
    for (int k = 0; k < 8; ++k) // channel numbers, 0 none; the digital report's rows
        CommFields::CheckNamed(a.DigiUpChan[k], 0, kChannelSlots, rec, [k] {
            return CommFields::Within(CommFields::FieldText({29926}),
                                      CommFields::FieldText({29925}) + QLatin1Char(' ') + QString::number(k + 1));
        });
    CommFields::CheckField(a.AprsDcs, 0, 0xFFFF, rec, {29934});
    CommFields::CheckField(a.DigiUpId, 0, 99999999, rec, {29921});
    if (gFeatureFlags[FeatureFlag::Gps])
        CommFields::CheckField(a.FixPoinsion, 0, 255, rec, {29938});
    CommFields::CheckField(a.AprsTxPower, 0, 255, rec, {29945});
    CommFields::CheckField(a.DigiUpAttr, 0, 255, rec, {29949});
    CommFields::CheckFreq(a.AprsTxFreq, rec, 29910);
    const int64_t A = kAprsAddr;
    gMemImage.setByte(A + 0x00, 0);
    uint8_t freq[4];
    CommFields::PackBcdFreq(a.AprsTxFreq, freq);
    gMemImage.write(A + 0x01, freq, 4);
    visitAprsBytes(a, [A, &rec](int off, const auto& v, const CommFields::FieldName& name) {
        CommFields::CheckField(v, 0, 255, rec, name);
        gMemImage.setByte(A + off, ToByte(v));
    });
    CommFields::PutWord(A + 0x08, a.AprsDcs);
    gMemImage.setByte(A + 0x0D, gFeatureFlags[FeatureFlag::Gps] ? ToByte(a.FixPoinsion) : 1);
    putAnsiText(A + 0x16, a.DestAdd.str(), 6, 0x20);
    putAnsiText(A + 0x1D, a.SourceAdd.str(), 6, 0);
    putAnsiText(A + 0x24, a.GateAdd.str(), 21, 0);
    gMemImage.setByte(A + 0x39, ansiCode(a.GpsTable.view()[0]));
    gMemImage.setByte(A + 0x3A, ansiCode(a.GpsIcon.view()[0]));
    gMemImage.setByte(A + 0x3B, ToByte(a.AprsTxPower));
    for (int k = 0; k < 8; ++k)
        CommFields::PutWord(A + 0x3E + 2 * k, ModPubFun::GetNumFromIndex(a.DigiUpChan[k], 256));
    CommFields::PutBcdId(A + 0x4E, a.DigiUpId);
    gMemImage.setByte(A + 0x52, ToByte(a.DigiUpAttr));
    for (int k = 0; k < 8; ++k)
        gMemImage.setByte(A + 0x53 + k, ToByte(a.DigiAprsSlot[k]));
    putAnsiText(A + 0x5B, a.ExtText.str(), 35, 0);
    putAnsiText(A + 0x80, a.AprsTxText.str(), 61, 0);
}

void decodeSettings(OptionRec& o)
{
    const int64_t A = kOptionAddr;
    visitOptionBytes(o, [A](int off, auto& v, const CommFields::FieldName&) { v = gMemImage.byte(A + off); });
    gDtmf.DTMFSpeed = gMemImage.byte(A + 0x1A);
    o.GpsUpDateId = getBcdIdOrZero(A + 0x28);
    o.UserRecordUpDateId = getBcdIdOrZero(A + 0x7F);
    o.UserRecordUpDateCH = getChannelWord(A + 0x86);
    o.MsgUpDateId = getBcdIdOrZero(A + 0x8A);
    o.MsgUpDateCH = getChannelWord(A + 0x90);
    o.GpsUpDateChan = getChannelWord(A + 0x94);
    o.BhtPinCode = getAnsiText(A + 0x9F, 6);
    visitOptionBits(o, [A](int off, int k, uint8_t& v) { v = (gMemImage.byte(A + off) >> k) & 1; });
}

void decodeAlertTones()
{
    for (int tone = 0; tone < 3; ++tone) {
        const int64_t run = kAlertToneAddr + 20 * tone;
        for (int k = 0; k < 5; ++k) {
            FreqTimeRec& s = gAlertTones[tone][k];
            s.Freq = gMemImage.u16(run + 2 * k);
            s.Time = gMemImage.u16(run + 10 + 2 * k) * 10;
        }
    }
}

// A one-character text field from its code; 0x00 and 0xFF leave the field empty (all NUL).
template <std::size_t N>
void getAnsiChar(FixedText<N>& field, int64_t addr)
{
    const QString t = getAnsiText(addr, 1);
    if (t.isEmpty())
        field.clear();
    else
        field = t;
}

void decodeAprs(AprsRec& a)
{
    const int64_t A = kAprsAddr;
    a.AprsUpDate = gMemImage.byte(A + 0x00);
    const std::optional<int32_t> freq = CommFields::GetBcd(A + 0x01);
    a.AprsTxFreq = freq ? *freq / 100000.0 : 0.0;
    visitAprsBytes(a, [A](int off, auto& v, const CommFields::FieldName&) { v = gMemImage.byte(A + off); });
    a.AprsDcs = ModShowFreFun::GetIntFromBytes(gMemImage.byte(A + 0x08), gMemImage.byte(A + 0x09), 0);
    a.FixPoinsion = gFeatureFlags[FeatureFlag::Gps] ? gMemImage.byte(A + 0x0D) : 1;
    a.DestAdd = getAnsiText(A + 0x16, 6);
    a.SourceAdd = getAnsiText(A + 0x1D, 6);
    a.GateAdd = getAnsiText(A + 0x24, 21);
    getAnsiChar(a.GpsTable, A + 0x39);
    getAnsiChar(a.GpsIcon, A + 0x3A);
    // The power, call type and slots as the radio holds them, above 3 too.
    a.AprsTxPower = gMemImage.byte(A + 0x3B);
    for (int k = 0; k < 8; ++k)
        a.DigiUpChan[k] = static_cast<int16_t>(ModPubFun::GetIndexFromNum(gMemImage.u16(A + 0x3E + 2 * k), 255));
    // All eight digits of the target ID (another tool may store 50000001); only an ID that is no
    // decimal number falls back, to 1 where its first byte is 0x50 or more as before.
    const std::optional<int32_t> id = CommFields::GetBcd(A + 0x4E);
    a.DigiUpId = id ? *id : gMemImage.byte(A + 0x4E) < 0x50 ? 0 : 1;
    a.DigiUpAttr = gMemImage.byte(A + 0x52);
    for (int k = 0; k < 8; ++k)
        a.DigiAprsSlot[k] = gMemImage.byte(A + 0x53 + k);
    a.ExtText = getAnsiText(A + 0x5B, 35);
    a.AprsTxText = getAnsiText(A + 0x80, 61);
}

} // namespace

void ModComm::SetCommDataByOption()
{
    const OptionRec option = gOption;
    encodeSettings(option);
    encodeTimeStamp();
    encodeAlertTones();
    CommFields::MarkIfKind(4, kOptionAddr, 256);
    ModPassWord::SetCommDataByPassWord();
    encodeAprs(gAprs);
    CommFields::MarkIfKind(4, kAprsAddr, 256);
    CommFields::MarkIfKind(4, kAprsAddr + 0x80, 64);
    CommFields::MarkIfKind(4, kZoneBarsAddr, 512);
}

void ModComm::GetOptionFromCommData()
{
    decodeSettings(gOption);
    decodeAlertTones();
    gOption.ProgramPassWord = gRadioPassword;
    decodeAprs(gAprs);
}

namespace ModComm {

std::span<const OptionSwitch> OptionSwitches()
{
    using R = OptionRec;
    static constexpr OptionSwitch kSwitches[] = {
        {&R::VoiceCtrl_1_bit0, 0xB5, 0, "VoiceCtrl_1_bit0", 87},  {&R::VoiceCtrl_1_bit1, 0xB5, 1, "VoiceCtrl_1_bit1", 88},
        {&R::VoiceCtrl_1_bit2, 0xB5, 2, "VoiceCtrl_1_bit2", 89},  {&R::VoiceCtrl_1_bit3, 0xB5, 3, "VoiceCtrl_1_bit3", 90},
        {&R::VoiceCtrl_1_bit4, 0xB5, 4, "VoiceCtrl_1_bit4", 91},  {&R::VoiceCtrl_1_bit5, 0xB5, 5, "VoiceCtrl_1_bit5", 92},
        {&R::VoiceCtrl_1_bit6, 0xB5, 6, "VoiceCtrl_1_bit6", 93},  {&R::VoiceCtrl_1_bit7, 0xB5, 7, "VoiceCtrl_1_bit7", 94},
        {&R::VoiceCtrl_2_bit0, 0xB6, 0, "VoiceCtrl_2_bit0", 95},  {&R::VoiceCtrl_2_bit1, 0xB6, 1, "VoiceCtrl_2_bit1", 96},
        {&R::VoiceCtrl_2_bit2, 0xB6, 2, "VoiceCtrl_2_bit2", 97},  {&R::VoiceCtrl_2_bit3, 0xB6, 3, "VoiceCtrl_2_bit3", 98},
        {&R::VoiceCtrl_2_bit4, 0xB6, 4, "VoiceCtrl_2_bit4", 99},  {&R::VoiceCtrl_2_bit5, 0xB6, 5, "VoiceCtrl_2_bit5", 100},
        {&R::VoiceCtrl_2_bit6, 0xB6, 6, "VoiceCtrl_2_bit6", 101}, {&R::VoiceCtrl_2_bit7, 0xB6, 7, "VoiceCtrl_2_bit7", 102},
        {&R::VoiceCtrl_3_bit0, 0xB7, 0, "VoiceCtrl_3_bit0", 103}, {&R::VoiceCtrl_3_bit1, 0xB7, 1, "VoiceCtrl_3_bit1", 104},
        {&R::VoiceCtrl_3_bit2, 0xB7, 2, "VoiceCtrl_3_bit2", 105}, {&R::VoiceCtrl_3_bit3, 0xB7, 3, "VoiceCtrl_3_bit3", 106},
        {&R::VoiceCtrl_3_bit4, 0xB7, 4, "VoiceCtrl_3_bit4", 107}, {&R::VoiceCtrl_3_bit5, 0xB7, 5, "VoiceCtrl_3_bit5", 108},
        {&R::VoiceCtrl_3_bit6, 0xB7, 6, "VoiceCtrl_3_bit6", 109}, {&R::VoiceCtrl_3_bit7, 0xB7, 7, "VoiceCtrl_3_bit7", 112},
        {&R::ExtSwitch1, 0xBB, 0, "ExtSwitch1", 114},              {&R::ExtSwitch2, 0xBB, 1, "ExtSwitch2", 115},
    };
    return kSwitches;
}

} // namespace ModComm
