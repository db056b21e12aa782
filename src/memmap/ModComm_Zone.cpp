// Codec of the zones: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

#include "codeplug/Mod_Batch_Names.h"
#include "codeplug/Tables.h"
#include "core/ModShowFreFun.h"
#include "memmap/ModComm_Fields.h"
#include "memmap/ReadTexts.h"

#include <algorithm>

using namespace CommFields;

namespace {

constexpr int64_t kBitmap = 0x24C1300;
constexpr int64_t kNames = 0x2540000;
constexpr int64_t kMembers = 0x1000000;
constexpr int kFlag = 2; // gFactoryKindSel element of the zones

} // namespace

void ModComm::SetCommDataByZone()
{
    for (int z = 0; z < kZoneSlots; ++z) {
        const ZoneRec& zone = gZoneList[z];
        SetBitmapBit(kBitmap, z, zone.Valid > 0);
        if (zone.Valid <= 0)
            continue;
        const int64_t name = kNames + 32 * z;
        const int64_t members = kMembers + 512 * z;
        // A count beyond the member array (damaged file) is cut to it.
        const int count = std::clamp<int>(zone.MemberSet.CH_Count, 0, 16);
        const RecordRef rec{12002, z + 1, zone.ZoneName.view()};
        for (int j = 0; j < count; ++j)
            CheckRef(zone.MemberSet.Members[j], 0, kChannelSlots - 1, rec, "Members", j);
        for (int j = 0; j < count; ++j)
            PutWord(members + 2 * j, zone.MemberSet.Members[j]);
        for (int j = count; j < 16; ++j)
            gMemImage.setU16(members + 2 * j, 0xFFFF);
        PutText(name, ModShowFreFun::RTrimNul(zone.ZoneName), 16);
        gMemImage.setByte(name + 16, 0);
        MarkIfKind(kFlag, name, 32);
        MarkIfKind(kFlag, members, 32);
    }
    MarkIfKind(kFlag, kBitmap, 2);
}

void ModComm::GetZoneFromCommData()
{
    // Not reset first: absent zones and member slots beyond the count keep their contents.
    for (int z = 0; z < kZoneSlots; ++z) {
        ZoneRec& zone = gZoneList[z];
        zone.Valid = BitmapBit(kBitmap, z) ? 1 : 0;
        if (zone.Valid == 0)
            continue;
        int count = 0;
        for (int j = 0; j < 16; ++j) {
            const uint16_t w = gMemImage.u16(kMembers + 512 * z + 2 * j);
            if (w > 255)
                break;
            zone.MemberSet.Members[j] = static_cast<int16_t>(w);
            ++count;
        }
        zone.MemberSet.CH_Count = static_cast<int16_t>(count);
        if (count == 0) {
            zone.Valid = 0; // a zone without members is dropped, and nothing of it is told
            zone.ZoneName = GetText(kNames + 32 * z, 17);
            continue;
        }
        zone.ZoneName =
            ReadTexts::Text(kNames + 32 * z, 17, [z] { return ReadTexts::RecordWhere(12002, z + 1); });
        const QString cleaned = ModShowFreFun::RTrimNul(zone.ZoneName);
        zone.ZoneName = cleaned.isEmpty() ? Mod_Batch::GetDefaultZoneName(z) : cleaned;
    }
}
