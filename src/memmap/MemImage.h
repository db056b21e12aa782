#pragma once
// The image of the radio's memory, addressed by radio address 0..0x7FFFFFF. Bytes never written
// read 0. Addresses outside the image read 0 and writes there are ignored, so record numbers coming
// from the radio can never reach memory outside it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

class MemImage
{
public:
    static constexpr int64_t Size = 0x8000000;   // 128 MiB
    static constexpr int64_t PageSize = 0x10000; // clearing works page by page
    static constexpr int64_t PageCount = Size / PageSize;

    MemImage();
    MemImage(const MemImage&) = delete;
    MemImage& operator=(const MemImage&) = delete;

    // True when [addr, addr + n) lies wholly inside the image.
    static bool contains(int64_t addr, int64_t n = 1) { return addr >= 0 && n >= 0 && addr <= Size - n; }

    // One byte; 0 outside the image.
    uint8_t byte(int64_t addr) const { return contains(addr) ? mem_[addr] : 0; }
    // Sets one byte; ignored outside the image.
    void setByte(int64_t addr, uint8_t v);
    // Little-endian 16- and 32-bit values; bytes outside the image read 0 / are not written.
    uint16_t u16(int64_t addr) const;
    uint32_t u32(int64_t addr) const;
    void setU16(int64_t addr, uint16_t v);
    void setU32(int64_t addr, uint32_t v);

    // Copies n bytes out; bytes outside the image come out as 0.
    void read(int64_t addr, uint8_t* dst, int64_t n) const;
    // Copies n bytes in; bytes outside the image are dropped.
    void write(int64_t addr, const uint8_t* src, int64_t n);
    // Sets n bytes to v; bytes outside the image are dropped.
    void fill(int64_t addr, uint8_t v, int64_t n);

    // Direct view of [addr, addr + n) for codecs and text helpers; nullptr unless wholly inside.
    const uint8_t* data(int64_t addr, int64_t n) const { return contains(addr, n) ? mem_ + addr : nullptr; }
    // Writable view of [addr, addr + n); nullptr unless wholly inside. The range counts as written.
    uint8_t* mutableData(int64_t addr, int64_t n);

    // The whole image read-only, for the text helpers that take an image span and an address.
    std::span<const uint8_t> view() const { return {mem_, static_cast<size_t>(Size)}; }
    // Writable window of [addr, addr + n) (window index 0 = radio address addr); empty unless wholly
    // inside. The range counts as written. Pass it with address 0 to the text helpers.
    std::span<uint8_t> window(int64_t addr, int64_t n)
    {
        uint8_t* p = mutableData(addr, n);
        return p ? std::span<uint8_t>(p, static_cast<size_t>(n)) : std::span<uint8_t>();
    }

    // Zeroes the whole image (only the pages written since the last clear are touched).
    void clear();

private:
    void touch(int64_t addr, int64_t n);

    struct FreeDeleter
    {
        void operator()(uint8_t* p) const;
    };
    std::unique_ptr<uint8_t, FreeDeleter> storage_; // calloc'd: untouched pages cost no memory
    uint8_t* mem_;
    uint8_t dirty_[PageCount] = {};
};
