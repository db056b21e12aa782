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

// The alarm window's frames: analog, digital, lone worker.
constexpr long long kAnalog = 330200, kDigital = 330201, kLone = 330202;

// A byte of the alarm settings; a value above a byte is refused naming its field.
void putByte(int64_t addr, int64_t v, const FieldName& field)
{
    CheckField(v, 0, 255, {12025, 0}, field);
    gMemImage.setByte(addr, ToByte(v));
}

// A byte of a sound pattern (the alarm tones window, a tab each), named by what name() gives.
template <class Name>
void putPatternByte(int64_t addr, int64_t v, Name&& name)
{
    CheckNamed(v, 0, 255, {12025, 0}, name);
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
    CheckField(a.AnaChan, 0, kChannelSlots - 1, rec, {2609, kAnalog});
    CheckField(a.DigiChan, 0, kChannelSlots - 1, rec, {2609, kDigital});
    if (a.ToneType == kToneTypeDtmf)
        CheckField(a.Tone_ID, 0, static_cast<int>(gDtmf.Codes.size()) - 1, rec, {2604, kAnalog});
    else if (a.ToneType == kToneType5Tone)
        CheckField(a.Tone_ID, 0, static_cast<int>(gTone5.IdList.size()) - 1, rec, {2604, kAnalog});
    CheckField(a.ZdcIdA, 0, 0xFFFF, rec, {2617, kAnalog});
    CheckField(a.ZdcIdB, 0, 0xFFFF, rec, {2618, kAnalog});
    CheckField(a.AlarmContact.Code, 0, std::numeric_limits<int32_t>::max(), rec, {20510, kDigital});
    const int64_t s = kSettings;
    putByte(s + 0, a.AnaKind, {2602, kAnalog});
    putByte(s + 1, a.ToneType, {2603, kAnalog});
    putByte(s + 2, a.Tone_ID, {2604, kAnalog});
    putByte(s + 3, a.Time, {2605, kAnalog});
    putByte(s + 4, a.Tx_Time, {2606, kAnalog});
    putByte(s + 5, a.Rx_Time, {2607, kAnalog});
    PutWord(s + 6, a.AnaChan);
    putByte(s + 8, a.Set1, {2608, kAnalog});
    putByte(s + 9, a.Cycle, {2610, kAnalog});
    putByte(s + 10, a.DigiKind, {2602, kDigital});
    putByte(s + 11, a.Digi_Time, {20522, kDigital});
    putByte(s + 12, a.Digi_Tx_Time, {20523, kDigital});
    putByte(s + 13, a.Digi_Rx_Time, {20524, kDigital});
    PutWord(s + 14, a.DigiChan);
    putByte(s + 16, a.Digi_Set, {20525, kDigital});
    putByte(s + 17, a.Digi_Cycle, {20526, kDigital});
    putByte(s + 18, a.AloneTime, {330220, kLone});
    putByte(s + 19, a.AloneProTime, {330221, kLone});
    putByte(s + 20, a.AloneAck, {330222, kLone});
    putByte(s + 21, a.DigiAlarmRevEn, {330250, kDigital});
    putByte(s + 23, a.ZdcMode, {2616, kAnalog});
    PutWord(s + 24, a.ZdcIdA);
    PutWord(s + 26, a.ZdcIdB);

    const ContactRec& c = a.AlarmContact;
    const int64_t k = kContact;
    putByte(k + 0, c.Call_Type, {20521, kDigital});
    PutText(k + 1, ModShowFreFun::RTrimNul(c.Name), 18);
    PutText(k + 19, ModShowFreFun::RTrimNul(c.City), 16);
    if (c.Code < 0)
        throw std::out_of_range("negative call ID");
    // A call ID of more than eight digits sends its first eight.
    PutBcdDigits(k + 35, QStringLiteral("%1").arg(c.Code, 8, 10, QChar(u'0')).left(8));
    // The window keeps the call alert's list hidden.
    putByte(k + 39, c.Ring, {20520, kDigital, nullptr, false});

    for (int i = 0; i < 5; ++i) {
        const AlarmPatternRec& p = a.Patterns[i];
        const int64_t b = kPatterns + 32 * i;
        // The tab as the window captions it ("Alarm Tone1"), then the label.
        const auto tab = [i] { return ModFunLang::GetLangText(30261) + QString::number(i + 1); };
        putPatternByte(b + 0, p.Num, [&] { return Within(tab(), FieldText({30262})); });
        putPatternByte(b + 1, p.Space, [&] { return Within(tab(), FieldText({30263})); });
        for (int j = 0; j < 14; ++j) {
            // The segment as its row is labelled ("Segment 0"), then the column.
            const auto segment = [&] {
                return Within(tab(), FieldText({30268}) + QLatin1Char(' ') + QString::number(j));
            };
            putPatternByte(b + 2 + j, p.Freq[j], [&] { return Within(segment(), FieldText({30264})); });
            putPatternByte(b + 16 + j, p.Time[j], [&] { return Within(segment(), FieldText({30265})); });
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
