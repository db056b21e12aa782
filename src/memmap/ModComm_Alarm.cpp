// Codec of the alarms: encoder and decoder entry points of encode-all and decode-all.
// The four message texts and most contact fields stay in the codeplug only.
#include "memmap/ModComm.h"

#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "memmap/ModComm_Fields.h"
#include "memmap/ReadTexts.h"

#include <limits>
#include <stdexcept>

using namespace CommFields;

namespace {

constexpr int64_t kSettings = 0x24C1400; // 32 bytes
constexpr int64_t kContact = 0x24C1440;  // 48 bytes
constexpr int64_t kPatterns = 0x24C1D00; // 5 x 32 bytes
constexpr int kFlag = 9;
constexpr int kToneTypeDtmf = 1;  // Tone_ID names a DTMF code
constexpr int kToneType5Tone = 2; // Tone_ID names a five-tone row

// A byte of the alarm settings; a value above a byte is refused naming its field.
void putByte(int64_t addr, int64_t v, const char* field)
{
    CheckRef(v, 0, 255, {12025, 0}, field);
    gMemImage.setByte(addr, ToByte(v));
}

// A 16-bit channel number low byte first; an erased word (0x8000 and above) reads as 0.
int16_t channelWord(int64_t addr)
{
    return ModShowFreFun::GetIntFromBytes(gMemImage.byte(addr), gMemImage.byte(addr + 1), 0);
}

} // namespace

void ModComm::SetCommDataByAlarm()
{
    const AlarmRec a = gAlarm;
    const RecordRef rec{12025, 0};
    CheckRef(a.AnaChan, 0, kChannelSlots - 1, rec, "AnaChan");
    CheckRef(a.DigiChan, 0, kChannelSlots - 1, rec, "DigiChan");
    if (a.ToneType == kToneTypeDtmf)
        CheckRef(a.Tone_ID, 0, static_cast<int>(gDtmf.Codes.size()) - 1, rec, "Tone_ID");
    else if (a.ToneType == kToneType5Tone)
        CheckRef(a.Tone_ID, 0, static_cast<int>(gTone5.IdList.size()) - 1, rec, "Tone_ID");
    CheckRef(a.ZdcIdA, 0, 0xFFFF, rec, "ZdcIdA");
    CheckRef(a.ZdcIdB, 0, 0xFFFF, rec, "ZdcIdB");
    CheckRef(a.AlarmContact.Code, 0, std::numeric_limits<int32_t>::max(), rec, "AlarmContact.Code");
    const int64_t s = kSettings;
    putByte(s + 0, a.AnaKind, "AnaKind");
    putByte(s + 1, a.ToneType, "ToneType");
    putByte(s + 2, a.Tone_ID, "Tone_ID");
    putByte(s + 3, a.Time, "Time");
    putByte(s + 4, a.Tx_Time, "Tx_Time");
    putByte(s + 5, a.Rx_Time, "Rx_Time");
    PutWord(s + 6, a.AnaChan);
    putByte(s + 8, a.Set1, "Set1");
    putByte(s + 9, a.Cycle, "Cycle");
    putByte(s + 10, a.DigiKind, "DigiKind");
    putByte(s + 11, a.Digi_Time, "Digi_Time");
    putByte(s + 12, a.Digi_Tx_Time, "Digi_Tx_Time");
    putByte(s + 13, a.Digi_Rx_Time, "Digi_Rx_Time");
    PutWord(s + 14, a.DigiChan);
    putByte(s + 16, a.Digi_Set, "Digi_Set");
    putByte(s + 17, a.Digi_Cycle, "Digi_Cycle");
    putByte(s + 18, a.AloneTime, "AloneTime");
    putByte(s + 19, a.AloneProTime, "AloneProTime");
    putByte(s + 20, a.AloneAck, "AloneAck");
    putByte(s + 21, a.DigiAlarmRevEn, "DigiAlarmRevEn");
    putByte(s + 23, a.ZdcMode, "ZdcMode");
    PutWord(s + 24, a.ZdcIdA);
    PutWord(s + 26, a.ZdcIdB);

    const ContactRec& c = a.AlarmContact;
    const int64_t k = kContact;
    putByte(k + 0, c.Call_Type, "AlarmContact.Call_Type");
    PutText(k + 1, ModShowFreFun::RTrimNul(c.Name), 18);
    PutText(k + 19, ModShowFreFun::RTrimNul(c.City), 16);
    if (c.Code < 0)
        throw std::out_of_range("negative call ID");
    // A call ID of more than eight digits sends its first eight.
    PutBcdDigits(k + 35, QStringLiteral("%1").arg(c.Code, 8, 10, QChar(u'0')).left(8));
    putByte(k + 39, c.Ring, "AlarmContact.Ring");

    for (int i = 0; i < 5; ++i) {
        const AlarmPatternRec& p = a.Patterns[i];
        const int64_t b = kPatterns + 32 * i;
        putByte(b + 0, p.Num, "Patterns.Num");
        putByte(b + 1, p.Space, "Patterns.Space");
        for (int j = 0; j < 14; ++j) {
            putByte(b + 2 + j, p.Freq[j], "Patterns.Freq");
            putByte(b + 16 + j, p.Time[j], "Patterns.Time");
        }
    }

    MarkIfKind(kFlag, kSettings, 32);
    MarkIfKind(kFlag, kContact, 48);
    MarkIfKind(kFlag, kPatterns, 160);
}

void ModComm::GetAlarmFromCommData()
{
    // Built from zero: the message texts and the other contact fields do not travel.
    AlarmRec a{};
    const auto byte = [](int64_t addr) { return static_cast<int16_t>(gMemImage.byte(addr)); };
    const int64_t s = kSettings;
    a.AnaKind = byte(s + 0);
    a.ToneType = byte(s + 1);
    a.Tone_ID = byte(s + 2);
    a.Time = byte(s + 3);
    a.Tx_Time = byte(s + 4);
    a.Rx_Time = byte(s + 5);
    a.AnaChan = channelWord(s + 6);
    a.Set1 = byte(s + 8);
    a.Cycle = byte(s + 9);
    a.DigiKind = byte(s + 10);
    a.Digi_Time = byte(s + 11);
    a.Digi_Tx_Time = byte(s + 12);
    a.Digi_Rx_Time = byte(s + 13);
    a.DigiChan = channelWord(s + 14);
    a.Digi_Set = byte(s + 16);
    a.Digi_Cycle = byte(s + 17);
    a.AloneTime = byte(s + 18);
    a.AloneProTime = byte(s + 19);
    a.AloneAck = byte(s + 20);
    a.DigiAlarmRevEn = byte(s + 21);
    a.ZdcMode = gMemImage.byte(s + 23);
    a.ZdcIdA = gMemImage.u16(s + 24);
    a.ZdcIdB = gMemImage.u16(s + 26);

    ContactRec& c = a.AlarmContact;
    const int64_t k = kContact;
    c.Call_Type = byte(k + 0);
    const auto contact = [] { return ReadTexts::FieldWhere(ModFunLang::GetLangText(12025), 20025); };
    c.Name = ReadTexts::Text(k + 1, 18, contact);
    c.City = ReadTexts::Text(k + 19, 16, [&] { return ReadTexts::FieldWhere(contact(), 10504); });
    // An erased radio holds 0xFF here: a call ID that is not decimal reads as 0.
    c.Code = GetBcd(k + 35).value_or(0);
    c.Ring = byte(k + 39);

    for (int i = 0; i < 5; ++i) {
        AlarmPatternRec& p = a.Patterns[i];
        const int64_t b = kPatterns + 32 * i;
        p.Num = byte(b + 0);
        p.Space = byte(b + 1);
        for (int j = 0; j < 14; ++j) {
            p.Freq[j] = byte(b + 2 + j);
            p.Time[j] = byte(b + 16 + j);
        }
    }
    gAlarm = a;
}
