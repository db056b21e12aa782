#pragma once
// Block marks: one byte per 16-byte block of the radio memory image. The session's pass map says in
// which pass (3, 2, 1) a block is transferred; the factory map collects what the factory image
// takes. Marking lives here, below the radio link, because every encoder marks what it writes.
#include <cstdint>
#include <memory>

class BlockMap
{
public:
    static constexpr int64_t BlockSize = 16;
    static constexpr int64_t BlockCount = 0x800000;  // covers the 128 MiB image
    static constexpr int64_t ChunkBlocks = 0x1000;   // summary granularity for clear and search
    static constexpr int64_t ChunkCount = BlockCount / ChunkBlocks;

    BlockMap();
    BlockMap(const BlockMap&) = delete;
    BlockMap& operator=(const BlockMap&) = delete;

    // Mark byte of block k (0 outside the map).
    uint8_t at(int64_t block) const { return block >= 0 && block < BlockCount ? map_[block] : 0; }
    // Sets the mark of every block from addr div 16 to (addr + n - 1) div 16; the part outside
    // the image is ignored, n <= 0 marks nothing.
    void mark(int64_t addr, int64_t n, uint8_t value);
    // Radio address of the first block at or after addr (rounded down to its block) whose mark is
    // value; -16 when there is none.
    int64_t findNext(int64_t addr, uint8_t value) const;
    // Number of blocks whose mark is value (value > 0).
    int64_t count(uint8_t value) const;
    // Every mark back to 0 (only chunks marked since the last clear are touched).
    void clear();

private:
    struct FreeDeleter
    {
        void operator()(uint8_t* p) const;
    };
    std::unique_ptr<uint8_t, FreeDeleter> storage_;
    uint8_t* map_;
    uint8_t used_[ChunkCount] = {}; // 1 = the chunk may hold a non-zero mark
};

extern BlockMap gBlockPassMap;      // pass of each block in the current radio session
extern BlockMap gFactoryBlockMap;   // blocks the factory image takes
extern int32_t gFactoryTestCount;   // rows of the factory image tool's channel test data

namespace Mod_AutoTest {
// Marks the blocks of [addr, addr + length) for writing: pass 1 in gBlockPassMap in normal use,
// gFactoryBlockMap while the factory image tool runs. Encoders call it after IsKindToMark allowed.
void MarkWriteBlocks(int64_t addr, int64_t length);
} // namespace Mod_AutoTest
