// Codec of the zone bars: encoder and decoder entry points of encode-all and decode-all.
#include "codeplug/Tables.h"
#include "memmap/ModComm.h"
#include "memmap/ModComm_Fields.h"
#include "memmap/ModComm_Option.h"

#include <limits>
#include <stdexcept>

namespace {

// The one-byte fields of a zone-bar entry with their offsets and the zone-bar editor's labels (a
// position's whole minutes and their hundredths share its minutes box), for both directions.
template <class Bar, class F>
void visitZoneBarBytes(Bar& z, F&& f)
{
    f(0, z.Zone1, 22000);
    f(1, z.Zone2, 22001);
    f(2, z.Option1, 10903);
    f(3, z.LatDegree, 10904);
    f(4, z.LatMinute, 10904);
    f(5, z.LatSide, 10906);
    f(6, z.Option2, 10907);
    f(7, z.LonDegree, 10908);
    f(8, z.LonMinute, 10908);
    f(9, z.LonSide, 10910);
}

} // namespace

void ModComm::SetCommDataByZoneBars()
{
    for (std::size_t i = 0; i < gZoneBarsList.size(); ++i) {
        const ZoneBarsRec& z = gZoneBarsList[i];
        const int64_t K = kZoneBarsAddr + 32 * static_cast<int64_t>(i);
        visitZoneBarBytes(z, [K, i](int off, const auto& v, long long label) {
            CommFields::CheckField(v, 0, 255, {12009, static_cast<int>(i) + 1}, {label});
            gMemImage.setByte(K + off, CommFields::ToByte(v));
        });
        CommFields::CheckField(z.Number, 0, std::numeric_limits<int32_t>::max(), {12009, static_cast<int>(i) + 1}, {22010});
        gMemImage.setU32(K + 12, static_cast<uint32_t>(z.Number));
    }
    // Every entry goes to the radio, whatever the factory selection says.
    Mod_AutoTest::MarkWriteBlocks(kZoneBarsAddr, 32 * static_cast<int64_t>(gZoneBarsList.size()));
}

void ModComm::GetZoneBarsFromCommData()
{
    for (std::size_t i = 0; i < gZoneBarsList.size(); ++i) {
        ZoneBarsRec& z = gZoneBarsList[i];
        const int64_t K = kZoneBarsAddr + 32 * static_cast<int64_t>(i);
        visitZoneBarBytes(z, [K](int off, auto& v, long long) { v = gMemImage.byte(K + off); });
        const uint32_t n = gMemImage.u32(K + 12);
        // A number beyond the field ends the decoding quietly; later entries keep their values.
        if (n > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
            return;
        z.Number = static_cast<int32_t>(n);
    }
}
