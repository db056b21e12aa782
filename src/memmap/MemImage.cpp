/*
 * Backs the radio memory image with one zeroed calloc block and a dirty flag per 64 KiB page.
 * Every writing path (setByte, write, fill, mutableData) flags the pages it reaches. clip confines
 * bulk copies to the image, so parts outside it read as zero and are dropped on write. clear then
 * zeroes only the flagged pages.
 */
#include "memmap/MemImage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

void MemImage::FreeDeleter::operator()(uint8_t* p) const
{
    std::free(p);
}

MemImage::MemImage()
    // calloc of this size maps fresh zero pages lazily, so the image costs only what is written.
    : storage_(static_cast<uint8_t*>(std::calloc(static_cast<size_t>(Size), 1)))
    , mem_(storage_.get())
{
    if (!mem_)
        throw std::bad_alloc();
}

void MemImage::touch(int64_t addr, int64_t n)
{
    if (n <= 0)
        return;
    // Flags every page from the first to the last byte; e.g. addr 0xFFFF, n 2 flags pages 0 and 1.
    // Callers pass only ranges already inside the image.
    for (int64_t p = addr / PageSize, last = (addr + n - 1) / PageSize; p <= last; ++p)
        dirty_[p] = 1;
}

void MemImage::setByte(int64_t addr, uint8_t v)
{
    if (!contains(addr))
        return;
    dirty_[addr / PageSize] = 1;
    mem_[addr] = v;
}

uint16_t MemImage::u16(int64_t addr) const
{
    // byte() gives 0 outside the image, so a value straddling its end keeps only the bytes inside.
    return static_cast<uint16_t>(byte(addr) | (byte(addr + 1) << 8));
}

uint32_t MemImage::u32(int64_t addr) const
{
    return static_cast<uint32_t>(byte(addr)) | (static_cast<uint32_t>(byte(addr + 1)) << 8) |
           (static_cast<uint32_t>(byte(addr + 2)) << 16) | (static_cast<uint32_t>(byte(addr + 3)) << 24);
}

void MemImage::setU16(int64_t addr, uint16_t v)
{
    setByte(addr, static_cast<uint8_t>(v));
    setByte(addr + 1, static_cast<uint8_t>(v >> 8));
}

void MemImage::setU32(int64_t addr, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        setByte(addr + i, static_cast<uint8_t>(v >> (8 * i)));
}

namespace {
// The part of [addr, addr + n) inside the image as (first, last + 1); empty when none.
std::pair<int64_t, int64_t> clip(int64_t addr, int64_t n)
{
    if (n <= 0)
        return {0, 0};
    const int64_t lo = std::max<int64_t>(addr, 0);
    const int64_t hi = std::min<int64_t>(addr + n, MemImage::Size);
    return lo < hi ? std::pair{lo, hi} : std::pair<int64_t, int64_t>{0, 0};
}
} // namespace

void MemImage::read(int64_t addr, uint8_t* dst, int64_t n) const
{
    if (n <= 0)
        return;
    const auto [lo, hi] = clip(addr, n);
    if (lo == hi) {
        std::memset(dst, 0, static_cast<size_t>(n));
        return;
    }
    // Example: addr -2, n 4 gives lo 0, hi 2, so two leading zeros, two copied bytes and no
    // trailing zeros.
    std::memset(dst, 0, static_cast<size_t>(lo - addr));
    std::memcpy(dst + (lo - addr), mem_ + lo, static_cast<size_t>(hi - lo));
    std::memset(dst + (hi - addr), 0, static_cast<size_t>(addr + n - hi));
}

void MemImage::write(int64_t addr, const uint8_t* src, int64_t n)
{
    const auto [lo, hi] = clip(addr, n);
    if (lo == hi)
        return;
    touch(lo, hi - lo);
    // The offset lo - addr skips the source bytes that fell before address 0.
    std::memcpy(mem_ + lo, src + (lo - addr), static_cast<size_t>(hi - lo));
}

void MemImage::fill(int64_t addr, uint8_t v, int64_t n)
{
    const auto [lo, hi] = clip(addr, n);
    if (lo == hi)
        return;
    touch(lo, hi - lo);
    std::memset(mem_ + lo, v, static_cast<size_t>(hi - lo));
}

uint8_t* MemImage::mutableData(int64_t addr, int64_t n)
{
    if (!contains(addr, n))
        return nullptr;
    // Flagged here because the caller writes through the returned pointer without going through
    // the image.
    touch(addr, n);
    return mem_ + addr;
}

void MemImage::clear()
{
    // Unflagged pages are still zero from calloc or the last clear, so skipping them leaves the
    // whole image zero.
    for (int64_t p = 0; p < PageCount; ++p) {
        if (dirty_[p]) {
            std::memset(mem_ + p * PageSize, 0, static_cast<size_t>(PageSize));
            dirty_[p] = 0;
        }
    }
}
