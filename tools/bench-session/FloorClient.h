// The benchmark's floor: the frames of a session replayed by the least a client can do (blocking
// write, poll and read on the descriptor; no Qt, no event loop, no progress, no trace), so what the
// application adds per exchange can be told apart from the pseudo-terminal and the simulator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace floorclient {

// One frame and the reply it calls for.
struct Exchange {
    std::vector<uint8_t> frame;
    std::vector<uint8_t> reply;
    bool pauseBefore = false; // the short pause the application makes before "END"
};

struct Result {
    bool ok = false;
    double seconds = 0;       // wall time of all exchanges
    double cpuSeconds = 0;    // CPU time of the calling thread
    size_t mismatches = 0;    // replies that differ from the recorded ones
    std::string error;
};

// Opens ttyPath and runs the exchanges in order, each reply read in full before the next frame.
Result run(const std::string& ttyPath, const std::vector<Exchange>& exchanges);

} // namespace floorclient
