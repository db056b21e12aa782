// Codec of the roaming channels and zones: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

#include "codeplug/Tables.h"
#include "core/ModShowFreFun.h"
#include "memmap/ModComm_Fields.h"
#include "memmap/ReadTexts.h"

#include <algorithm>

using namespace CommFields;

namespace {

constexpr int64_t kChannels = 0x1040000;     // 32 bytes per roaming channel
constexpr int64_t kChannelBitmap = 0x1042000; // 32 bytes
constexpr int64_t kZoneBitmap = 0x1042080;    // 8 bytes
constexpr int64_t kZones = 0x1043000;         // 128 bytes per roaming zone
constexpr int kMembers = 64;
constexpr int kFlag = 4; // shared with the optional settings

} // namespace

void ModComm::SetCommDataByRoam()
{
    for (int r = 0; r < kRoamChannelSlots; ++r) {
        const RoamChannelRec& c = gRoamChannelList[r];
        if (c.Valid < 1)
            continue;
        const int64_t b = kChannels + 32 * r;
        // OR, not add: a restarted write encodes again into the same image.
        SetBitmapBit(kChannelBitmap, r, true);
        uint8_t freqs[8];
        const RecordRef rec{12007, r + 1, c.WCName.view()};
        CheckFreq(c.RX_Freq, rec, 21901);
        CheckFreq(c.TX_Freq, rec, 21902);
        EncodeRecord(rec, [&] {
            PackBcdFreq(c.RX_Freq, freqs);
            PackBcdFreq(c.TX_Freq, freqs + 4);
        });
        gMemImage.write(b, freqs, 8);
        gMemImage.setByte(b + 8, c.CC);
        gMemImage.setByte(b + 9, c.Slot);
        PutText(b + 10, ModShowFreFun::RTrimNul(c.WCName), 16);
        gMemImage.setByte(b + 26, 0);
        MarkIfKind(kFlag, b, 32);
    }

    gMemImage.fill(kZoneBitmap, 0, 8);
    for (int z = 0; z < kRoamZoneSlots; ++z) {
        const RoamZoneRec& zone = gRoamZoneList[z];
        if (zone.Valid <= 0)
            continue;
        const int64_t b = kZones + 128 * z;
        SetBitmapBit(kZoneBitmap, z, true);
        const int count = std::clamp<int>(zone.RomaCH_Count, 0, kMembers);
        const RecordRef rec{12006, z + 1, zone.Name.view()};
        for (int j = 0; j < count; ++j)
            CheckRef(zone.Members[j], 0, kRoamChannelSlots - 1, rec, "Members", j);
        for (int j = 0; j < kMembers; ++j)
            gMemImage.setByte(b + j, j < count ? ToByte(zone.Members[j]) : 255);
        PutText(b + 64, ModShowFreFun::RTrimNul(zone.Name), 16);
        gMemImage.setByte(b + 80, 0);
        MarkIfKind(kFlag, b, 128);
    }

    MarkIfKind(kFlag, kChannelBitmap, 32);
    MarkIfKind(kFlag, kZoneBitmap, 8);
}

void ModComm::GetRoamFromCommData()
{
    // Absent channels and zones keep their other fields.
    for (int r = 0; r < kRoamChannelSlots; ++r) {
        RoamChannelRec& c = gRoamChannelList[r];
        c.Valid = BitmapBit(kChannelBitmap, r) ? 1 : 0;
        if (c.Valid == 0)
            continue;
        const int64_t b = kChannels + 32 * r;
        // A frequency that is not eight decimal digits (an erased radio) keeps the model's value.
        if (const auto rx = GetBcd(b))
            c.RX_Freq = *rx / 100000.0;
        if (const auto tx = GetBcd(b + 4))
            c.TX_Freq = *tx / 100000.0;
        c.CC = gMemImage.byte(b + 8);
        c.Slot = gMemImage.byte(b + 9);
        c.WCName = ReadTexts::Text(b + 10, 16, [r] { return ReadTexts::RecordWhere(12007, r + 1); });
    }

    for (int z = 0; z < kRoamZoneSlots; ++z) {
        RoamZoneRec& zone = gRoamZoneList[z];
        zone.ID = static_cast<int16_t>(z + 1);
        zone.Valid = BitmapBit(kZoneBitmap, z) ? 1 : 0;
        if (zone.Valid == 0)
            continue;
        const int64_t b = kZones + 128 * z;
        // Members end at the first byte that names no roaming channel.
        int n = 0;
        while (n < kMembers && gMemImage.byte(b + n) < kRoamChannelSlots) {
            zone.Members[n] = gMemImage.byte(b + n);
            ++n;
        }
        zone.RomaCH_Count = static_cast<int16_t>(n);
        zone.Name = ReadTexts::Text(b + 64, 16, [z] { return ReadTexts::RecordWhere(12006, z + 1); });
    }
}
