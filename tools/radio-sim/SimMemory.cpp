/*
 * Keeps the 128 MiB radio memory as 64 KiB pages that are allocated on first write and filled with
 * blank-radio bytes. Unallocated pages are never stored, so reads fall back to blankByte, which
 * gives 0xFF in the contact bitmap and contact index areas and 0 elsewhere. Loading a file writes
 * only those chunks that differ from the current contents. Saving goes through a temporary sibling
 * file followed by a rename, so path is either left untouched or fully replaced. saveImage builds
 * a sparse file in which holes stand for zero bytes.
 */
#include "SimMemory.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace radiosim {

namespace {

std::string sysError(const std::string& what, const std::string& path)
{
    return what + " " + path + ": " + std::strerror(errno);
}

// pwrite is given an explicit offset, so the loop does not depend on the file position; it retries
// after EINTR and carries on after partial writes until all n bytes are written.
bool writeAll(int fd, const uint8_t* p, size_t n, off_t at)
{
    while (n > 0) {
        ssize_t w = ::pwrite(fd, p, n, at);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += w;
        n -= size_t(w);
        at += w;
    }
    return true;
}

// Opens a temporary sibling of path for an atomic replace.
int openTemp(const std::string& path, std::string* tmp)
{
    *tmp = path + ".tmp-XXXXXX";
    std::vector<char> name(tmp->begin(), tmp->end());
    name.push_back('\0');
    // mkstemp replaces the XXXXXX and creates the file with mode 0600, so fchmod widens it to 0644
    // before the rename puts it in place.
    int fd = ::mkstemp(name.data());
    if (fd >= 0) {
        *tmp = name.data();
        ::fchmod(fd, 0644);
    }
    return fd;
}

bool finishTemp(int fd, const std::string& tmp, const std::string& path, std::string* err)
{
    // The temporary file is removed on any failure, so a failed close or rename never leaves a
    // half-written file at path.
    if (::close(fd) != 0 || ::rename(tmp.c_str(), path.c_str()) != 0) {
        if (err)
            *err = sysError("cannot write", path);
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

} // namespace

SimMemory::SimMemory() : pages_(kPageCount) {}

uint8_t SimMemory::blankByte(uint32_t addr)
{
    if (addr >= kContactBitmap && addr < kContactBitmap + kContactBitmapLen)
        return 0xFF;
    if (addr >= kContactIndex && addr < kContactIndex + kContactIndexLen)
        return 0xFF;
    return 0;
}

void SimMemory::clear()
{
    // Dropping every page makes all reads fall back to blankByte, which is the same as a freshly
    // constructed memory.
    for (auto& p : pages_)
        p.reset();
}

SimMemory::Page& SimMemory::pageFor(uint32_t pageIndex)
{
    auto& p = pages_[pageIndex];
    if (!p) {
        p = std::make_unique<Page>();
        // A new page starts as the blank radio rather than as zeros, so a single-byte write does
        // not wipe the 0xFF areas of the rest of the page.
        const uint32_t base = pageIndex * kPageSize;
        for (uint32_t i = 0; i < kPageSize; ++i)
            (*p)[i] = blankByte(base + i);
    }
    return *p;
}

void SimMemory::read(uint32_t addr, uint8_t* out, size_t n) const
{
    for (size_t i = 0; i < n; ++i) {
        // The index is computed in 64 bits so that addr plus i cannot wrap past 0xFFFFFFFF and
        // land back inside memory.
        const uint64_t a = uint64_t(addr) + i;
        if (a >= kSize) {
            out[i] = 0;
            continue;
        }
        const auto& p = pages_[a / kPageSize];
        out[i] = p ? (*p)[a % kPageSize] : blankByte(uint32_t(a));
    }
}

std::vector<uint8_t> SimMemory::read(uint32_t addr, size_t n) const
{
    std::vector<uint8_t> v(n);
    read(addr, v.data(), n);
    return v;
}

void SimMemory::write(uint32_t addr, const uint8_t* data, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        const uint64_t a = uint64_t(addr) + i;
        if (a >= kSize)
            break;
        pageFor(uint32_t(a / kPageSize))[a % kPageSize] = data[i];
    }
}

bool SimMemory::loadFile(const std::string& path, uint32_t addr, size_t expectedSize, std::string* err)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        if (err)
            *err = sysError("cannot open", path);
        return false;
    }
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    bool ok = size >= 0;
    if (ok && expectedSize != 0 && size_t(size) != expectedSize) {
        if (err)
            *err = path + ": size " + std::to_string(size) + ", expected " + std::to_string(expectedSize);
        ok = false;
    } else if (ok && uint64_t(addr) + uint64_t(size) > kSize) {
        if (err)
            *err = path + ": does not fit the radio memory";
        ok = false;
    }
    // Read page-sized chunks; chunks equal to the blank radio stay unallocated.
    std::vector<uint8_t> buf(kPageSize), blank(kPageSize);
    size_t done = 0;
    while (ok && done < size_t(size)) {
        const size_t want = std::min<size_t>(kPageSize, size_t(size) - done);
        if (std::fread(buf.data(), 1, want, f) != want) {
            if (err)
                *err = "cannot read " + path;
            ok = false;
            break;
        }
        // Compares the chunk with what memory already holds at that spot, so a chunk equal to the
        // blank radio does not allocate a page.
        read(addr + uint32_t(done), blank.data(), want);
        if (std::memcmp(buf.data(), blank.data(), want) != 0)
            write(addr + uint32_t(done), buf.data(), want);
        done += want;
    }
    std::fclose(f);
    return ok;
}

bool SimMemory::saveImage(const std::string& path, std::string* err) const
{
    std::string tmp;
    int fd = openTemp(path, &tmp);
    if (fd < 0) {
        if (err)
            *err = sysError("cannot create", path);
        return false;
    }
    // Holes read as zero, so only pages in use and the blank 0xFF areas are written.
    bool ok = ::ftruncate(fd, kSize) == 0;
    std::vector<uint8_t> blank;
    // After ftruncate to kSize, every page not written below reads back as zero, so allocated
    // pages are written whole and unallocated pages only where they overlap a 0xFF area.
    for (uint32_t i = 0; ok && i < kPageCount; ++i) {
        const uint32_t base = i * kPageSize;
        if (pages_[i]) {
            ok = writeAll(fd, pages_[i]->data(), kPageSize, base);
            continue;
        }
        for (auto [start, len] : {std::pair{kContactBitmap, kContactBitmapLen}, std::pair{kContactIndex, kContactIndexLen}}) {
            // Clips each 0xFF area to this page. For the contact index at 0x2600000 (page 0x260),
            // lo is 0x2600000 and hi is 0x2600000 + 40000, so that many 0xFF bytes are written.
            const uint32_t lo = std::max(start, base), hi = std::min(start + len, base + kPageSize);
            if (lo < hi) {
                blank.assign(hi - lo, 0xFF);
                ok = ok && writeAll(fd, blank.data(), blank.size(), lo);
            }
        }
    }
    // On failure the descriptor is closed and the temporary file removed here, because finishTemp
    // is reached only on success.
    if (!ok) {
        if (err)
            *err = sysError("cannot write", path);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    return finishTemp(fd, tmp, path, err);
}

bool SimMemory::saveRegion(const std::string& path, uint32_t addr, uint32_t len, std::string* err) const
{
    // The sum is taken in 64 bits, so addr 0x7FFFFF0 with len 0x20 gives 0x8000010 and is rejected
    // instead of wrapping.
    if (uint64_t(addr) + len > kSize) {
        if (err)
            *err = path + ": region outside the radio memory";
        return false;
    }
    const std::vector<uint8_t> bytes = read(addr, len);
    return writeFileAtomic(path, bytes.data(), bytes.size(), err);
}

size_t SimMemory::pagesInUse() const
{
    // Counts allocated pages, that is, pages written at least once since construction or the last
    // clear.
    return size_t(std::count_if(pages_.begin(), pages_.end(), [](const auto& p) { return bool(p); }));
}

bool writeFileAtomic(const std::string& path, const uint8_t* data, size_t n, std::string* err)
{
    std::string tmp;
    int fd = openTemp(path, &tmp);
    if (fd < 0) {
        if (err)
            *err = sysError("cannot create", path);
        return false;
    }
    if (!writeAll(fd, data, n, 0)) {
        if (err)
            *err = sysError("cannot write", path);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    return finishTemp(fd, tmp, path, err);
}

} // namespace radiosim
