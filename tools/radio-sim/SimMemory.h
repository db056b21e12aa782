// Sparse 128 MiB memory of the simulated radio.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace radiosim {

class SimMemory {
public:
    static constexpr uint32_t kSize = 0x8000000;
    static constexpr uint32_t kPageSize = 0x10000;
    static constexpr uint32_t kPageCount = kSize / kPageSize;

    // Blank radio: contact bitmap and contact index read 0xFF, all else 0.
    static constexpr uint32_t kContactBitmap = 0x2640000;
    static constexpr uint32_t kContactBitmapLen = 1251;
    static constexpr uint32_t kContactIndex = 0x2600000;
    static constexpr uint32_t kContactIndexLen = 40000;

    SimMemory();

    // Byte a blank radio holds at addr.
    static uint8_t blankByte(uint32_t addr);
    // Returns the memory to the blank radio.
    void clear();
    // Copies n bytes from addr; bytes past the end read as 0.
    void read(uint32_t addr, uint8_t* out, size_t n) const;
    // Stores n bytes at addr; bytes past the end are dropped.
    void write(uint32_t addr, const uint8_t* data, size_t n);
    // Convenience form of read.
    std::vector<uint8_t> read(uint32_t addr, size_t n) const;

    // Loads a file at addr; expectedSize 0 accepts any size that fits.
    bool loadFile(const std::string& path, uint32_t addr, size_t expectedSize, std::string* err);
    // Writes the whole memory as a (sparse) file, atomically.
    bool saveImage(const std::string& path, std::string* err) const;
    // Writes len bytes from addr to a file, atomically.
    bool saveRegion(const std::string& path, uint32_t addr, uint32_t len, std::string* err) const;
    // Number of pages that differ from the blank radio (kept in memory).
    size_t pagesInUse() const;

private:
    using Page = std::array<uint8_t, kPageSize>;
    Page& pageFor(uint32_t pageIndex);
    std::vector<std::unique_ptr<Page>> pages_;
};

// Writes data to path through a temporary file and a rename.
bool writeFileAtomic(const std::string& path, const uint8_t* data, size_t n, std::string* err);

} // namespace radiosim
