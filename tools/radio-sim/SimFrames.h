// Frames as the simulated radio sees them: recognising requests, building replies.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace radiosim {

using Bytes = std::vector<uint8_t>;

enum class FrameKind {
    Program,   // "PROGRAM"
    Identify,  // 0x02
    Info3,     // 0x03
    Info4,     // 0x04
    Read,      // 'R' block read
    Write,     // 'W' block write
    End,       // "END"
    Count,     // 'X' recording count
    Index,     // 'V' recording index
    Data,      // 'M' recording data
    PlayMode,  // "recording"
    Play,      // 'Z' play or stop
    Unknown,   // bytes skipped, or an incomplete frame dropped
    Any,       // fault rules only: every kind
};

// Lower-case name of a kind, as used on the command line and in the log.
const char* frameKindName(FrameKind k);
// Kind by name; false when unknown.
bool frameKindFromName(const std::string& name, FrameKind* out);

// Identity the radio gives in its identify and information replies.
struct Identity {
    std::string model = "MR47K";                                // up to 7 characters
    uint8_t band = 0;
    std::array<uint8_t, 4> firmware{'1', '0', '3', 0xFF};
    uint8_t versionByte = 0x10;
    std::array<uint8_t, 16> info3{};
    std::array<uint8_t, 16> info4{};
    Identity();
};

// Copies text into a fixed field, padding with pad; longer text is cut.
template <size_t N>
std::array<uint8_t, N> fixedText(const std::string& text, uint8_t pad)
{
    std::array<uint8_t, N> a;
    a.fill(pad);
    for (size_t i = 0; i < N && i < text.size(); ++i)
        a[i] = uint8_t(text[i]);
    return a;
}

// Result of looking at the front of the receive buffer.
struct Scan {
    enum Type { NeedMore, Frame, Skip } type = NeedMore;
    FrameKind kind = FrameKind::Unknown;
    size_t length = 0;   // bytes the frame takes (Frame) or 1 (Skip)
    bool valid = false;  // Frame passed its checks
};

// Recognises the frame at the front of p[0..n).
Scan scanFrame(const uint8_t* p, size_t n);

// Low 8 bits of the sum of p[first..last].
uint8_t sum8(const uint8_t* p, size_t first, size_t last);
// Reads a big-endian 32-bit value.
uint32_t be32(const uint8_t* p);

// Replies.
Bytes identifyReply(const Identity& id);
Bytes infoReply(uint8_t which, const std::array<uint8_t, 16>& text);
Bytes blockFrame(uint32_t addr, const uint8_t* data16);

// Lines of hexadecimal pairs separated by blanks.
std::string hexText(const Bytes& b);

} // namespace radiosim
