// Codec of the zone bars: encoder and decoder entry points of encode-all and decode-all.
#include "codeplug/Tables.h"
#include "memmap/ModComm.h"
#include "memmap/ModComm_Fields.h"
#include "memmap/ModComm_Option.h"

#include <limits>
#include <stdexcept>

namespace {

// The one-byte fields of a zone-bar entry with their offsets and names, for both directions.
template <class Bar, class F>
void visitZoneBarBytes(Bar& z, F&& f)
{
    f(0, z.Zone1, "Zone1");
    f(1, z.Zone2, "Zone2");
    f(2, z.Option1, "Option1");
    f(3, z.LatDegree, "LatDegree");
    f(4, z.LatMinute, "LatMinute");
    f(5, z.LatSide, "LatSide");
    f(6, z.Option2, "Option2");
    f(7, z.LonDegree, "LonDegree");
    f(8, z.LonMinute, "LonMinute");
    f(9, z.LonSide, "LonSide");
}

} // namespace

void ModComm::SetCommDataByZoneBars()
{
    for (std::size_t i = 0; i < gZoneBarsList.size(); ++i) {
        const ZoneBarsRec& z = gZoneBarsList[i];
        const int64_t K = kZoneBarsAddr + 32 * static_cast<int64_t>(i);
        visitZoneBarBytes(z, [K, i](int off, const auto& v, const char* name) {
            CommFields::CheckRef(v, 0, 255, {12009, static_cast<int>(i) + 1}, name);
            gMemImage.setByte(K + off, CommFields::ToByte(v));
        });
        CommFields::CheckRef(z.Number, 0, std::numeric_limits<int32_t>::max(), {12009, static_cast<int>(i) + 1}, "Number");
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
        visitZoneBarBytes(z, [K](int off, auto& v, const char*) { v = gMemImage.byte(K + off); });
        const uint32_t n = gMemImage.u32(K + 12);
        // A number beyond the field ends the decoding quietly; later entries keep their values.
        if (n > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
            return;
        z.Number = static_cast<int32_t>(n);
    }
}
