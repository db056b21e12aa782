// Codec of the digital contacts: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModShowFreFun.h"
#include "core/RunGlobals.h"
#include "memmap/ModComm_Fields.h"
#include "memmap/ReadTexts.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

using namespace CommFields;

namespace {

constexpr int64_t kBitmap = 0x2640000; // inverted: a cleared bit marks a used position
constexpr int64_t kBitmapBytes = 1251;
constexpr int64_t kIndex = 0x2600000;
constexpr int kFlag = 5; // gFactoryKindSel element of the contacts

bool vibrationOn()
{
    return gFeatureFlags[FeatureFlag::Vibration] != 0;
}

// Rewrites every contact reference the channel, one-touch and group-list decoders read as a radio
// record number to the list position that record landed on (posOf[record], -1 = not read). All
// references go through the mapping once, so a reference already moved is never moved again.
void remapContactRecords(const std::vector<int32_t>& posOf)
{
    const auto lookup = [&](int64_t rec) -> int32_t {
        return rec >= 0 && rec < static_cast<int64_t>(posOf.size()) ? posOf[static_cast<size_t>(rec)] : -1;
    };
    for (ChannelRec& ch : gChannelList) {
        if (ch.Valid <= 0)
            continue;
        const int32_t p = lookup(ch.Call_ID_Index);
        if (p >= 0) {
            ch.Call_ID = p;
            ch.Call_ID_Index = -1;
        }
    }
    for (OneKeyRec& k : gOneTouch.OneKeys) {
        if (k.CallAttr != 2)
            continue;
        const int32_t p = lookup(static_cast<int64_t>(k.CallList) - 1);
        if (p >= 0)
            k.CallList = p + 1;
    }
    for (GCallListRec& g : gGCallList) {
        if (g.Valid <= 0)
            continue;
        const int n = std::clamp<int>(g.G_Count, 0, static_cast<int>(g.Members.size()));
        for (int j = 0; j < n; ++j) {
            const int32_t p = lookup(g.Members[j]);
            if (p >= 0)
                g.Members[j] = p;
        }
    }
}

// Writes contact c as record number n.
void putContact(const ContactRec& c, uint32_t n)
{
    const int64_t r = ModComm::ContactRecordAddr(n);
    if (r < 0)
        throw std::out_of_range("contact record outside the memory image");
    const uint8_t callType = ToByte(c.Call_Type);
    const uint8_t ring = (c.Ring >= 2 && !vibrationOn()) ? 0 : ToByte(c.Ring);
    uint8_t code[4];
    if (c.Code < 0 || c.Code > 99999999)
        throw std::out_of_range("call ID needs more than eight digits");
    PackBcd(QStringLiteral("%1").arg(c.Code, 8, 10, QChar(u'0')), code);

    // Each text fills its width (cut or padded with 0) and is followed by its zero byte(s).
    const auto text = [&](int at, const auto& field, int width, int zeros) {
        PutText(r + at, ModShowFreFun::RTrimNul(field), width);
        gMemImage.fill(r + at + width, 0, zeros);
    };
    gMemImage.setByte(r, callType);
    text(1, c.Name, 16, 2);
    text(19, c.City, 15, 1);
    gMemImage.write(r + 35, code, 4);
    gMemImage.setByte(r + 39, ring);
    text(40, c.CallSign, 8, 1);
    text(49, c.Prov, 16, 1);
    text(66, c.Country, 16, 1);
    text(83, c.Remarks, 16, 1);
}

} // namespace

void ModComm::SetCommDataByContact()
{
    if (gCommObjSel[1] <= 0)
        return;
    gMemImage.fill(kBitmap, 0xFF, kBitmapBytes);
    const bool gate = IsKindToMark(gFactoryKindSel[kFlag]);
    for (int j = 0; j < kContactSlots; ++j) {
        const ContactRec& c = gContactList[j];
        const int64_t x = kIndex + 4 * j;
        const int64_t y = kBitmap + j / 8;
        if (c.Valid <= 0) {
            // Free positions are always written, so the radio forgets what it held there.
            gMemImage.setU32(x, 0xFFFFFFFF);
            Mod_AutoTest::MarkWriteBlocks(x, 4);
            Mod_AutoTest::MarkWriteBlocks(y, 1);
            continue;
        }
        if (gate) {
            Mod_AutoTest::MarkWriteBlocks(x, 4);
            Mod_AutoTest::MarkWriteBlocks(y, 1);
        }
        gMemImage.setU32(x, static_cast<uint32_t>(j)); // record number = list position
        gMemImage.setByte(y, static_cast<uint8_t>(gMemImage.byte(y) & ~(1u << (j % 8))));
        const RecordRef rec{12005, j + 1, c.Name.view()};
        CheckValue(c.Call_Type, 0, 255, rec, 10505);
        CheckValue(c.Code, 0, 99999999, rec, 10501);
        CheckValue(c.Ring, 0, 255, rec, 10502);
        EncodeRecord(rec, [&] { putContact(c, static_cast<uint32_t>(j)); });
        if (gate)
            Mod_AutoTest::MarkWriteBlocks(ContactRecordAddr(static_cast<uint32_t>(j)), 100);
    }
}

void ModComm::GetContactFromCommData()
{
    if (gCommObjSel[1] < 1)
        return;
    const bool vibration = vibrationOn();
    std::vector<int32_t> posOf(kContactSlots, -1);
    // Not reset first: an absent position keeps its other fields.
    for (int b = 0; b < kContactSlots; ++b) {
        ContactRec& c = gContactList[b];
        const uint32_t n = gMemImage.u32(kIndex + 4 * b);
        // A record number no contact can have counts as absent, like a top byte of 0x80 or more.
        const bool present = n < static_cast<uint32_t>(kContactSlots) && !BitmapBit(kBitmap, b);
        c.Valid = present ? 1 : 0;
        if (!present)
            continue;
        const int64_t r = ContactRecordAddr(n);
        c.Call_Type = gMemImage.byte(r);
        // A field other than the name is told with the name, so the contact is found in the grid.
        const auto record = [&] { return ReadTexts::RecordWhere(12005, b + 1); };
        const auto field = [&](long long title) {
            return [&c, b, title] {
                return ReadTexts::FieldWhere(ReadTexts::RecordWhere(12005, b + 1, c.Name.view()), title);
            };
        };
        c.Name = ReadTexts::Text(r + 1, 18, record);
        c.City = ReadTexts::Text(r + 19, 16, field(10504));
        c.Code = GetBcd(r + 35).value_or(0); // a call ID that is not decimal reads as 0
        c.Ring = gMemImage.byte(r + 39);
        // Without the accessory the program keeps no vibration, as the write sends none; the
        // read says so, since the radio did hold it.
        if (c.Ring >= 2 && !vibration) {
            ReadTexts::NoteCallAlert(field(10502)(), c.Ring);
            c.Ring = 0;
        }
        c.CallSign = ReadTexts::Text(r + 40, 9, field(10506));
        c.Prov = ReadTexts::Text(r + 49, 17, field(10507));
        c.Country = ReadTexts::Text(r + 66, 17, field(10508));
        c.Remarks = ReadTexts::Text(r + 83, 17, field(10509));
        if (posOf[n] < 0)
            posOf[n] = b;
    }
    remapContactRecords(posOf);
}
