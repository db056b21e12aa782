// Codec of the one-touch keys, quick calls and status messages: encoder and decoder entry points of encode-all and decode-all.
// Only key entries 0..5 exist in the radio; the preset message texts are never sent.
#include "memmap/ModComm.h"

#include "codeplug/Tables.h"
#include "core/ModPubFun_Convert.h"
#include "core/ModShowFreFun.h"
#include "memmap/ModComm_Fields.h"
#include "memmap/ReadTexts.h"

#include <stdexcept>

using namespace CommFields;

namespace {

constexpr int64_t kArea = 0x25C0000;      // 0x620 bytes: quick calls, status texts, key entries
constexpr int64_t kAreaSize = 0x620;
constexpr int64_t kStatusTexts = 0x25C0100; // 32 bytes per status message
constexpr int64_t kKeys = 0x25C0500;       // 48 bytes per key entry
constexpr int64_t kStatusBitmap = 0x25C0B00; // 4 bytes
constexpr int kQuickCalls = 4;
constexpr int kStatusMsgs = 32;
constexpr int kRadioKeys = 6;
constexpr int kFlag = 15;
constexpr int kCallAttrContact = 2; // a key's CallList names a contact (number, 0 none)
constexpr int kCallKindPreset = 4;
constexpr int kCallKindStatus = 6;

// Last 0-based entry of the list a quick call of this kind names; -1 for an unknown kind.
int lastEntryOfKind(int kind)
{
    switch (kind) {
    case 1: return 15; // DTMF codes
    case 2: return 23; // two-tone codes
    case 3: return 99; // five-tone rows
    case 4: return 99; // ZDC1200 rows
    default: return -1;
    }
}

// Whether key content id (1-based) names a message the radio can send with this call kind. The
// radio keeps its preset messages itself (their texts are never sent, and a read brings none), so
// any preset message number goes out; a status message must be one that goes with it.
bool contentExists(const OneTouchRec& o, int callKind, int id)
{
    if (callKind == kCallKindPreset)
        return id >= 1 && id <= kSmsSlots;
    if (callKind == kCallKindStatus)
        return id >= 1 && id <= kStatusMsgs && o.StatusMsgs[id - 1].Valid >= 1;
    return false;
}

} // namespace

void ModComm::SetCommDataByOneKey()
{
    OneTouchRec o = gOneTouch;

    // Every reference first, so that a bad one writes nothing.
    for (int i = 0; i < kQuickCalls; ++i) {
        const QuickCallRec& q = o.QuickCalls[i];
        if (lastEntryOfKind(q.Kind) >= 0) // entry number, 0 none
            CheckNamed(q.Call_ID, 0, lastEntryOfKind(q.Kind) + 1, {12026, 0}, [i] {
                // The quick-call tab's row and column.
                return Within(Within(FieldText({30301}), FieldText({30310}) + QLatin1Char(' ') + QString::number(i + 1)),
                              FieldText({30312}));
            });
    }
    for (int k = 0; k < kRadioKeys; ++k) {
        const OneKeyRec& e = o.OneKeys[k];
        if (e.CallAttr == kCallAttrContact)
            CheckNamed(e.CallList, 0, kContactSlots, {12026, 0}, [k] { return OneTouchKeyField(k, 30334); });
    }

    for (int i = 0; i < kQuickCalls; ++i) {
        const QuickCallRec& q = o.QuickCalls[i];
        gMemImage.setByte(kArea + 2 * i, ToByte(q.Kind));
        gMemImage.setByte(kArea + 2 * i + 1, ModPubFun::GetByteFromIndex(q.Call_ID, 255));
    }

    for (int j = 0; j < kStatusMsgs; ++j) {
        const StatusMsgRec& m = o.StatusMsgs[j];
        const int64_t b = kStatusTexts + 32 * j;
        // OR, not add: a restarted write encodes again into the same image.
        SetBitmapBit(kStatusBitmap, j, m.Valid >= 1);
        PutText(b, m.Valid >= 1 ? ModShowFreFun::RTrimNul(m.Content) : QString(), 31);
        gMemImage.setByte(b + 31, 0);
    }

    for (int k = 0; k < kRadioKeys; ++k) {
        OneKeyRec& e = o.OneKeys[k];
        const int64_t b = kKeys + 48 * k;
        gMemImage.setByte(b + 0, 0);
        gMemImage.setByte(b + 1, ToByte(e.MenuType));
        gMemImage.setByte(b + 2, ModPubFun::GetByteFromIndex(e.CallAttr, 255));
        gMemImage.setByte(b + 3, ModPubFun::GetByteFromIndex(e.CallKind, 255));
        if (!ModPubFun::SetCommDataByIndex(gMemImage.window(b + 4, 4), 0, e.CallList, kContactSlots))
            throw std::out_of_range("key entry outside the memory image");
        // A key that sends a message may only name one that exists; otherwise it goes out without
        // content. The other call kinds send none: their content number goes out as it is, so that
        // one a radio held goes back to it.
        const bool sendsMessage = e.CallKind == kCallKindPreset || e.CallKind == kCallKindStatus;
        if (sendsMessage && !(e.Content_ID >= 1 && contentExists(o, e.CallKind, e.Content_ID)))
            e.Content_ID = 0;
        gMemImage.setByte(b + 8, ModPubFun::GetByteFromIndex(e.Content_ID, 255));
    }

    MarkIfKind(kFlag, kArea, kAreaSize);
    MarkIfKind(kFlag, kStatusBitmap, 4);
}

void ModComm::GetOneKeyFromCommData()
{
    OneTouchRec o = gOneTouch;

    for (int i = 0; i < kQuickCalls; ++i) {
        QuickCallRec& q = o.QuickCalls[i];
        q.Kind = gMemImage.byte(kArea + 2 * i);
        const int target = gMemImage.byte(kArea + 2 * i + 1);
        // A kind without a list (off, or one no window offers) keeps the target as the radio holds it.
        if (lastEntryOfKind(q.Kind) < 0)
            q.Call_ID = static_cast<int16_t>(ModPubFun::GetIndexFromByte(static_cast<uint8_t>(target), 254));
        else
            q.Call_ID = static_cast<int16_t>(target <= lastEntryOfKind(q.Kind) ? target + 1 : 0);
    }

    for (int j = 0; j < kStatusMsgs; ++j) {
        StatusMsgRec& m = o.StatusMsgs[j];
        m.Valid = BitmapBit(kStatusBitmap, j) ? 1 : 0;
        if (m.Valid == 1) {
            const QString text = ReadTexts::Text(kStatusTexts + 32 * j, 32,
                                                 [j] { return ReadTexts::RecordWhere(30302, j + 1); });
            m.Content = text;
            // A message without text is free.
            if (ModShowFreFun::RTrimNul(text).isEmpty())
                m.Valid = 0;
        } else {
            m.Content = QString();
        }
    }

    for (int k = 0; k < kRadioKeys; ++k) {
        OneKeyRec& e = o.OneKeys[k];
        const int64_t b = kKeys + 48 * k;
        e.Kind = 0;
        e.MenuType = gMemImage.byte(b + 1);
        // Attribute and call kind as the radio holds them (number + 1, 255 none), unknown ones too.
        e.CallAttr = static_cast<int16_t>(ModPubFun::GetIndexFromByte(gMemImage.byte(b + 2), 254));
        e.CallKind = static_cast<int16_t>(ModPubFun::GetIndexFromByte(gMemImage.byte(b + 3), 254));
        const int32_t target = (gMemImage.byte(b + 7) & 0x80) ? -1 : static_cast<int32_t>(gMemImage.u32(b + 4));
        e.CallList = ModPubFun::GetIndexFromLong(target, kContactSlots - 1);
        if (e.CallKind == kCallKindPreset)
            e.Content_ID = static_cast<int16_t>(ModPubFun::GetIndexFromByte(gMemImage.byte(b + 8), kSmsSlots - 1));
        else if (e.CallKind == kCallKindStatus)
            e.Content_ID = static_cast<int16_t>(ModPubFun::GetIndexFromByte(gMemImage.byte(b + 8), kStatusMsgs - 1));
        else // as the radio holds it (number + 1, 255 none), though the kind sends no message
            e.Content_ID = static_cast<int16_t>(ModPubFun::GetIndexFromByte(gMemImage.byte(b + 8), 254));
    }

    gOneTouch = o;
}
