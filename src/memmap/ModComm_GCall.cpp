// Codec of the receive group lists: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

#include "codeplug/Tables.h"
#include "core/ModShowFreFun.h"
#include "memmap/ModComm_Fields.h"
#include "memmap/ReadTexts.h"

#include <algorithm>
#include <stdexcept>

using namespace CommFields;

namespace {

constexpr int64_t kBitmap = 0x25C0B10;
constexpr int64_t kLists = 0x2980000;
constexpr int kFlag = 16;          // gFactoryKindSel element of the group lists
constexpr uint32_t kMaxMember = 9999; // highest contact position a member can name

} // namespace

void ModComm::SetCommDataByGCall()
{
    for (int g = 0; g < kGCallListSlots; ++g) {
        const GCallListRec& list = gGCallList[g];
        SetBitmapBit(kBitmap, g, list.Valid > 0);
        if (list.Valid <= 0)
            continue;
        const int64_t b = kLists + 512 * g;
        const int count = std::clamp<int>(list.G_Count, 0, 64);
        for (int j = 0; j < count; ++j)
            CheckRef(list.Members[j], 0, kContactSlots - 1, {12015, g + 1, list.G_Name.view()}, "Members", j);
        for (int j = 0; j < 64; ++j)
            gMemImage.setU32(b + 4 * j, j < count ? static_cast<uint32_t>(list.Members[j]) : 0xFFFFFFFFu);
        PutText(b + 256, ModShowFreFun::RTrimNul(list.G_Name), 35);
        gMemImage.setByte(b + 291, 0);
        MarkIfKind(kFlag, b, 292);
    }
    MarkIfKind(kFlag, kBitmap, 32);
}

void ModComm::GetGCallFromCommData()
{
    // Not reset first: absent lists and member slots beyond the count keep their contents.
    for (int g = 0; g < kGCallListSlots; ++g) {
        GCallListRec& list = gGCallList[g];
        list.Valid = BitmapBit(kBitmap, g) ? 1 : 0;
        if (list.Valid == 0)
            continue;
        const int64_t b = kLists + 512 * g;
        int count = 0;
        for (int j = 0; j < 64; ++j) {
            const uint32_t v = gMemImage.u32(b + 4 * j);
            if ((v & 0x80000000u) || v > kMaxMember)
                break;
            list.Members[j] = static_cast<int32_t>(v);
            ++count;
        }
        list.G_Count = static_cast<int16_t>(count);
        // All 35 name bytes the encoder writes: a longer name comes back whole.
        list.G_Name = ReadTexts::Text(b + 256, 35, [g] { return ReadTexts::RecordWhere(12015, g + 1); });
    }
}
