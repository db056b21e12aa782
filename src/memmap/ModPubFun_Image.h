#pragma once
// The index encoder of the codecs, writing straight into the radio memory image gMemImage.
#include <cstdint>

namespace ModPubFun {

// Writes index - 1 (FF FF FF FF for none) at addr of gMemImage, as the span form in
// core/ModPubFun_Convert.h does. Throws std::out_of_range, writing nothing, when the four bytes
// would not lie inside the image, so the calling encoder fails through its error path.
void SetCommDataByIndex(int64_t addr, int32_t index, int32_t count);

} // namespace ModPubFun
