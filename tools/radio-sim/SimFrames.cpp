/*
 * Recognises the request frames the simulated radio accepts and builds the byte replies it sends
 * back. scanFrame looks only at the front of a receive buffer and returns a Scan that tells the
 * caller to wait for more bytes, drop one byte, or consume a whole frame of a given kind, with its
 * checks already applied. The reply builders lay out fixed-size frames that end in 0x06, and two
 * of those layouts carry an 8-bit checksum from sum8. kKindNames maps kinds to the lower-case
 * names used by frameKindName and frameKindFromName.
 */
#include "SimFrames.h"

#include <cstdio>
#include <cstring>

namespace radiosim {

namespace {

struct KindName {
    FrameKind kind;
    const char* name;
};

constexpr KindName kKindNames[] = {
    {FrameKind::Program, "program"}, {FrameKind::Identify, "identify"}, {FrameKind::Info3, "info3"},
    {FrameKind::Info4, "info4"},     {FrameKind::Read, "read"},         {FrameKind::Write, "write"},
    {FrameKind::End, "end"},         {FrameKind::Count, "count"},       {FrameKind::Index, "index"},
    {FrameKind::Data, "data"},       {FrameKind::PlayMode, "playmode"}, {FrameKind::Play, "play"},
    {FrameKind::Unknown, "unknown"}, {FrameKind::Any, "any"},
};

constexpr uint32_t kMemSize = 0x8000000;

// Compares only as many bytes as have arrived: a mismatch skips one byte, a matching but short
// prefix returns the default NeedMore Scan, and a full match consumes the whole text. For example,
// "PRO" against "PROGRAM" waits for more bytes, while "PX" is skipped.
Scan textFrame(const uint8_t* p, size_t n, const char* text, FrameKind kind)
{
    const size_t len = std::strlen(text);
    const size_t have = n < len ? n : len;
    if (std::memcmp(p, text, have) != 0)
        return {Scan::Skip, FrameKind::Unknown, 1, false};
    if (n < len)
        return {};
    return {Scan::Frame, kind, len, true};
}

} // namespace

const char* frameKindName(FrameKind k)
{
    for (const auto& kn : kKindNames)
        if (kn.kind == k)
            return kn.name;
    return "?";
}

bool frameKindFromName(const std::string& name, FrameKind* out)
{
    // Names are matched exactly and are case-sensitive, so "Read" is not found.
    for (const auto& kn : kKindNames)
        if (name == kn.name) {
            *out = kn.kind;
            return true;
        }
    return false;
}

Identity::Identity()
{
    // The radio's own choice of texts; the application only displays them.
    info3 = fixedText<16>("T410 RF V1.03", 0);
    info4 = fixedText<16>("T410 MCU V1.00", 0);
}

// The range is inclusive at both ends and the sum wraps modulo 256, so the bytes 0xF0 and 0x20
// give 0x10.
uint8_t sum8(const uint8_t* p, size_t first, size_t last)
{
    unsigned s = 0;
    for (size_t i = first; i <= last; ++i)
        s += p[i];
    return uint8_t(s);
}

uint32_t be32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

Scan scanFrame(const uint8_t* p, size_t n)
{
    if (n == 0)
        return {};
    // A fixed-length frame waits until all len bytes are present and then always consumes them,
    // even when check fails, so a frame that fails its checks is dropped whole rather than skipped
    // one byte at a time.
    auto fixed = [&](FrameKind kind, size_t len, auto check) -> Scan {
        if (n < len)
            return {};
        return {Scan::Frame, kind, len, bool(check())};
    };
    // The big-endian address in bytes 1..4 must be 16-aligned and leave room for a whole 16-byte
    // block, so the highest accepted address is 0x7FFFFF0.
    auto blockAddrOk = [&] {
        const uint32_t a = be32(p + 1);
        return a % 16 == 0 && a <= kMemSize - 16;
    };
    switch (p[0]) {
    case 'P':
        return textFrame(p, n, "PROGRAM", FrameKind::Program);
    case 'E':
        return textFrame(p, n, "END", FrameKind::End);
    case 'r':
        return textFrame(p, n, "recording", FrameKind::PlayMode);
    case 0x02:
        return {Scan::Frame, FrameKind::Identify, 1, true};
    case 0x03:
        return {Scan::Frame, FrameKind::Info3, 1, true};
    case 0x04:
        return {Scan::Frame, FrameKind::Info4, 1, true};
    case 'R':
        return fixed(FrameKind::Read, 6, [&] { return p[5] == 0x10 && blockAddrOk(); });
    case 'W':
        // The layout is 'W', a 4-byte address, 0x10, 16 data bytes, a checksum over bytes 1..21 at
        // byte 22, and 0x06 at byte 23.
        return fixed(FrameKind::Write, 24, [&] {
            return p[5] == 0x10 && blockAddrOk() && p[22] == sum8(p, 1, 21) && p[23] == 0x06;
        });
    case 'X':
        return fixed(FrameKind::Count, 6, [&] { return be32(p + 1) == 0 && p[5] == 0x06; });
    case 'V':
        return fixed(FrameKind::Index, 6, [&] { return p[5] == 0x06; });
    case 'M':
        return fixed(FrameKind::Data, 10, [&] { return p[9] == 0x10; });
    case 'Z':
        // Unlike the write checksum, this one includes the leading 'Z', because it covers bytes
        // 0..5.
        return fixed(FrameKind::Play, 8, [&] { return p[5] <= 1 && p[6] == sum8(p, 0, 5) && p[7] == 0x06; });
    default:
        return {Scan::Skip, FrameKind::Unknown, 1, false};
    }
}

Bytes identifyReply(const Identity& id)
{
    Bytes r(16, 0);
    r[0] = 'I';
    // The model is cut or zero-padded to exactly 7 bytes so that band always lands at byte 8.
    const auto model = fixedText<7>(id.model, 0);
    std::memcpy(&r[1], model.data(), 7);
    r[8] = id.band;
    std::memcpy(&r[9], id.firmware.data(), 4);
    r[13] = 0x00; // not used by the application; the radio sends 0
    r[14] = id.versionByte;
    r[15] = 0x06;
    return r;
}

Bytes infoReply(uint8_t which, const std::array<uint8_t, 16>& text)
{
    Bytes r(18);
    r[0] = which;
    std::memcpy(&r[1], text.data(), 16);
    r[17] = 0x06;
    return r;
}

// Builds the same 24-byte layout that scanFrame accepts as a Write frame, with the checksum
// computed over the address, length and data bytes.
Bytes blockFrame(uint32_t addr, const uint8_t* data16)
{
    Bytes r(24);
    r[0] = 'W';
    r[1] = uint8_t(addr >> 24);
    r[2] = uint8_t(addr >> 16);
    r[3] = uint8_t(addr >> 8);
    r[4] = uint8_t(addr);
    r[5] = 0x10;
    std::memcpy(&r[6], data16, 16);
    r[22] = sum8(r.data(), 1, 21);
    r[23] = 0x06;
    return r;
}

std::string hexText(const Bytes& b)
{
    std::string s;
    s.reserve(b.size() * 3);
    char buf[4];
    for (size_t i = 0; i < b.size(); ++i) {
        // Only bytes after the first get a leading blank, so {0x0A, 0xFF} becomes "0A FF"; buf
        // holds the blank, two hex digits and the terminator.
        std::snprintf(buf, sizeof buf, i ? " %02X" : "%02X", b[i]);
        s += buf;
    }
    return s;
}

} // namespace radiosim
