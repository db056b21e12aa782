// The index encoder writing into the radio memory image.
#include "memmap/ModComm.h"
#include "memmap/ModPubFun_Image.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ConversionImage, WritesIntoImageAndRefusesOutside)
{
    gMemImage.clear();
    // Index 3 is stored as 2 and index 0 as 0xFFFFFFFF, so the stored value is one less than the
    // index and zero means none.
    ModPubFun::SetCommDataByIndex(0x1000, 3, 10);
    EXPECT_EQ(gMemImage.u32(0x1000), 2u);
    ModPubFun::SetCommDataByIndex(0x1000, 0, 10);
    EXPECT_EQ(gMemImage.u32(0x1000), 0xFFFFFFFFu);
    // A four-byte write from Size - 3 would run past the end, so it throws and leaves the last
    // byte zero.
    EXPECT_THROW(ModPubFun::SetCommDataByIndex(MemImage::Size - 3, 1, 10), std::out_of_range);
    EXPECT_EQ(gMemImage.byte(MemImage::Size - 1), 0);
    EXPECT_THROW(ModPubFun::SetCommDataByIndex(-1, 1, 10), std::out_of_range);
    gMemImage.clear();
}
