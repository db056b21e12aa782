/*
 * Writes an index into gMemImage by taking a writable four-byte view at addr and passing it to the
 * span form of SetCommDataByIndex.
 */
#include "memmap/ModPubFun_Image.h"

#include "core/ModPubFun_Convert.h"
#include "memmap/ModComm.h"

#include <stdexcept>

namespace ModPubFun {

void SetCommDataByIndex(int64_t addr, int32_t index, int32_t count)
{
    uint8_t* p = gMemImage.mutableData(addr, 4);
    if (!p)
        throw std::out_of_range("SetCommDataByIndex: address outside the memory image");
    SetCommDataByIndex(std::span<uint8_t>(p, 4), 0, index, count);
}

} // namespace ModPubFun
