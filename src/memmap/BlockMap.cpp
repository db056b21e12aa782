/*
 * Keeps one byte per block of the memory image, plus a flag per chunk of blocks that is set once
 * the chunk gets a nonzero mark. mark() writes the bytes of every block a clamped address range
 * touches; findNext(), count() and clear() then visit only flagged chunks, and clear() drops the
 * flags. MarkWriteBlocks records writes in one of two global maps, chosen by gWriteAllMode.
 */
#include "memmap/BlockMap.h"

#include "core/RunGlobals.h"
#include "memmap/MemImage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

BlockMap gBlockPassMap;
BlockMap gFactoryBlockMap;
int32_t gFactoryTestCount = 0;

void BlockMap::FreeDeleter::operator()(uint8_t* p) const
{
    std::free(p);
}

BlockMap::BlockMap()
    : storage_(static_cast<uint8_t*>(std::calloc(static_cast<size_t>(BlockCount), 1)))
    , map_(storage_.get())
{
    if (!map_)
        throw std::bad_alloc();
}

void BlockMap::mark(int64_t addr, int64_t n, uint8_t value)
{
    if (n <= 0)
        return;
    const int64_t lo = std::max<int64_t>(addr, 0);
    // hi is exclusive, so last uses hi - 1: a range ending exactly on a block boundary leaves the
    // next block unmarked.
    const int64_t hi = std::min<int64_t>(addr + n, MemImage::Size); // one past the last byte
    if (lo >= hi)
        return;
    const int64_t first = lo / BlockSize;
    const int64_t last = (hi - 1) / BlockSize;
    std::memset(map_ + first, value, static_cast<size_t>(last - first + 1));
    // Marking zero keeps chunk flags, so a flag means only that the chunk may hold marks.
    if (value != 0)
        for (int64_t c = first / ChunkBlocks; c <= last / ChunkBlocks; ++c)
            used_[c] = 1;
}

int64_t BlockMap::findNext(int64_t addr, uint8_t value) const
{
    int64_t block = std::max<int64_t>(addr, 0) / BlockSize;
    if (value == 0)
        return -BlockSize; // the schedule never looks for unmarked blocks
    while (block < BlockCount) {
        const int64_t c = block / ChunkBlocks;
        const int64_t chunkEnd = (c + 1) * ChunkBlocks;
        if (used_[c]) {
            const void* hit = std::memchr(map_ + block, value, static_cast<size_t>(chunkEnd - block));
            if (hit)
                return (static_cast<const uint8_t*>(hit) - map_) * BlockSize;
        }
        // Unflagged chunks are skipped whole.
        block = chunkEnd;
    }
    return -BlockSize;
}

int64_t BlockMap::count(uint8_t value) const
{
    if (value == 0)
        return 0;
    int64_t n = 0;
    for (int64_t c = 0; c < ChunkCount; ++c)
        if (used_[c])
            n += std::count(map_ + c * ChunkBlocks, map_ + (c + 1) * ChunkBlocks, value);
    return n;
}

void BlockMap::clear()
{
    for (int64_t c = 0; c < ChunkCount; ++c) {
        if (used_[c]) {
            std::memset(map_ + c * ChunkBlocks, 0, static_cast<size_t>(ChunkBlocks));
            used_[c] = 0;
        }
    }
}

void Mod_AutoTest::MarkWriteBlocks(int64_t addr, int64_t length)
{
    (gWriteAllMode ? gBlockPassMap : gFactoryBlockMap).mark(addr, length, 1);
}
