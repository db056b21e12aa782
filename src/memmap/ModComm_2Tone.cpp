// Codec of the two-tone: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

#include "codeplug/Tables.h"
#include "core/ModShowFreFun.h"
#include "core/ModShowFreFun_Check.h"
#include "memmap/ModComm_Fields.h"
#include "memmap/ModComm_Signal.h"

#include <cmath>
#include <stdexcept>

using namespace CommFields;

namespace {

constexpr int64_t kCodes = 0x24C1100;        // 24 x 16 bytes
constexpr int64_t kCodeBitmap = 0x24C1280;   // 16 bytes
constexpr int64_t kSettings = 0x24C1290;     // 16 bytes, 9..15 used
constexpr int64_t kDecodes = 0x24C2400;      // 16 x 32 bytes
constexpr int64_t kDecodeBitmap = 0x24C2600; // 16 bytes
constexpr int kFlag = 7; // shared with the ZDC1200

// A tone in Hz as 0.1 Hz units, rounded half to even, as the editors store a typed tone; throws
// unless it fits a word.
void putTone(int64_t addr, double hz)
{
    const double units = ModShowFreFun::ToneTenths(hz);
    if (!(units >= 0 && units <= 0xFFFF))
        throw std::out_of_range("tone does not fit 16 bits");
    PutWord(addr, static_cast<int64_t>(units));
}

// Both tones of an entry within what a word of 0.1 Hz holds, named by the window's labels.
void checkTones(double first, double second, const RecordRef& rec)
{
    CheckNumber(first, 0, 6553.5, 1, rec, 60054, "OPTION");
    CheckNumber(second, 0, 6553.5, 1, rec, 60055, "OPTION");
}

double tone(int64_t addr)
{
    return gMemImage.u16(addr) / 10.0;
}

} // namespace

void ModComm::SetCommDataBy2Tone()
{
    const Tone2Rec t = gTone2;
    const int64_t s = kSettings;
    gMemImage.setByte(s + 9, t.Tone1);
    gMemImage.setByte(s + 10, t.Tone2);
    gMemImage.setByte(s + 11, t.LongTone);
    gMemImage.setByte(s + 12, t.Interval);
    gMemImage.setByte(s + 13, t.ResetTime);
    gMemImage.setByte(s + 14, t.Beep);
    gMemImage.setByte(s + 15, t.DecodeType);

    for (int e = 0; e < static_cast<int>(t.Codes.size()); ++e) {
        const Tone2CodeRec& c = t.Codes[e];
        SetBitmapBit(kCodeBitmap, e, c.Valid > 0);
        if (c.Valid <= 0)
            continue;
        const int64_t b = kCodes + 16 * e;
        const RecordRef rec{20031, e + 1, c.ToneShow.view()};
        checkTones(c.FirstTone, c.SecondTone, rec);
        EncodeRecord(rec, [&] {
            putTone(b, c.FirstTone);
            putTone(b + 2, c.SecondTone);
            PutAnsiText(b + 8, ModShowFreFun::RTrimNul(c.ToneShow), 8);
        });
        MarkIfKind(kFlag, b, 16);
    }
    MarkIfKind(kFlag, kCodeBitmap, 16);
    MarkIfKind(kFlag, kSettings, 16);

    for (int d = 0; d < kTone2DecodeSlots; ++d) {
        const Tone2DecodeRec& c = gTone2DecodeList[d];
        SetBitmapBit(kDecodeBitmap, d, c.Valid > 0);
        if (c.Valid <= 0)
            continue;
        const int64_t b = kDecodes + 32 * d;
        const RecordRef rec{20150, d + 1, c.ToneShow.view()};
        checkTones(c.FirstTone, c.SecondTone, rec);
        EncodeRecord(rec, [&] {
            putTone(b, c.FirstTone);
            putTone(b + 2, c.SecondTone);
            gMemImage.setByte(b + 4, c.Decode_ACK);
            // At most 16 characters, so byte 21 always ends the text.
            PutAnsiText(b + 5, ModShowFreFun::RTrimNul(c.ToneShow).left(16), 17);
        });
        MarkIfKind(kFlag, b, 32);
    }
    MarkIfKind(kFlag, kDecodeBitmap, 16);
}

void ModComm::Get2ToneFromCommData()
{
    // The encode entries and settings are rebuilt from zero; the decode list is updated in place.
    Tone2Rec t{};
    const int64_t s = kSettings;
    t.Tone1 = gMemImage.byte(s + 9);
    t.Tone2 = gMemImage.byte(s + 10);
    t.LongTone = gMemImage.byte(s + 11);
    t.Interval = gMemImage.byte(s + 12);
    t.ResetTime = gMemImage.byte(s + 13);
    t.Beep = gMemImage.byte(s + 14);
    t.DecodeType = gMemImage.byte(s + 15);

    for (int e = 0; e < static_cast<int>(t.Codes.size()); ++e) {
        Tone2CodeRec& c = t.Codes[e];
        c.Valid = BitmapBit(kCodeBitmap, e) ? 1 : 0;
        if (c.Valid == 0)
            continue;
        const int64_t b = kCodes + 16 * e;
        c.FirstTone = tone(b);
        c.SecondTone = tone(b + 2);
        c.ToneShow = GetAnsiText(b + 8, 8);
    }

    for (int d = 0; d < kTone2DecodeSlots; ++d) {
        Tone2DecodeRec& c = gTone2DecodeList[d];
        c.Valid = BitmapBit(kDecodeBitmap, d) ? 1 : 0;
        if (c.Valid == 0)
            continue;
        const int64_t b = kDecodes + 32 * d;
        c.FirstTone = tone(b);
        c.SecondTone = tone(b + 2);
        c.Decode_ACK = gMemImage.byte(b + 4);
        c.ToneShow = GetAnsiText(b + 5, 17).left(16);
    }
    gTone2 = t;
}
