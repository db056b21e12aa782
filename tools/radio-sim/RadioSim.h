// The simulated radio: a pseudo-terminal whose far side answers like a T410 radio.
#pragma once

#include "SimFrames.h"
#include "SimMemory.h"
#include "SimRecordings.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace radiosim {

// What a fault rule does to the reply of a frame it matches.
enum class FaultAction {
    Silent,    // no reply
    Dead,      // no reply to this frame or to any later frame
    BadSum,    // wrong checksum (replies without one: last byte 0x15 instead of 0x06)
    Split,     // reply in two writes, value = pause in ms (default 20)
    Delay,     // reply value ms later (default 3000)
    Extra,     // one extra byte appended, value = the byte (default 0x00)
    Addr,      // read reply for another address, value = address (default block + 16)
    Model,     // identify reply with model code text
    Band,      // identify reply with band code value
};

// A fault rule: matches the nth accepted frame of a kind (from then on when onward).
struct Fault {
    FrameKind kind = FrameKind::Any;
    uint32_t nth = 0;      // 1-based; 0 matches every frame of the kind
    bool onward = false;
    FaultAction action = FaultAction::Silent;
    bool hasValue = false;
    int64_t value = 0;
    std::string text;
};

// Parses "KIND[@N[+]]:ACTION[=VALUE]", e.g. "read@3:silent", "identify:model=XR47K".
bool parseFault(const std::string& spec, Fault* out, std::string* err);

enum class Direction { FromPc, ToPc };

// One line of the frame log.
struct LogEntry {
    int64_t timeUs = 0;       // since the simulator was created
    Direction dir = Direction::FromPc;
    FrameKind kind = FrameKind::Unknown;
    bool accepted = false;    // a request that passed its checks (FromPc)
    Bytes bytes;
    int64_t dueUs = 0;        // the time it was due to leave, since the simulator was created (ToPc)
};

// One play or stop command received.
struct PlayEvent {
    int64_t timeUs = 0;
    uint32_t position = 0;
    uint8_t mode = 0;         // 1 play, 0 stop
    bool inPlayMode = false;  // whether playback mode was on
    Bytes frame;
};

// Text line of a log entry: "   12.345 ms PC>R read  52 00 ...".
std::string formatLogEntry(const LogEntry& e);

struct Options {
    Identity identity;
    unsigned baud = 0;             // pacing; 0 = answer at once
    unsigned turnaroundUs = 0;     // added to the paced time
    unsigned frameGapMs = 50;      // an incomplete frame is dropped after this silence
    std::vector<Fault> faults;
    // Preloads, applied in this order by Simulator::preload.
    std::string imageFile;         // memory dump from address 0
    std::string bootPictureFile;   // 40,960 bytes at 0x42C0000
    std::string embeddedFile;      // up to 256 bytes at 0x2FA0000
    bool hasPassword = false;
    std::string password;          // up to 4 characters at 0x2FA0028
    std::string recordingsFile;
    bool hasRecordCount = false;
    int32_t recordCount = 0;
    // Dumps at every programming "END" and at exit.
    std::string dumpFile;          // whole memory
    std::string dumpWrittenFile;   // text list of blocks written
    struct Region {
        uint32_t addr = 0, len = 0;
        std::string file;
    };
    std::vector<Region> dumpRegions;
    std::string linkPath;          // symbolic link to the terminal side
    bool trace = false;            // frame log lines to stderr
    std::string logFile;           // frame log lines appended to a file
};

constexpr uint32_t kBootPictureAddr = 0x42C0000;
constexpr uint32_t kBootPictureSize = 40960;
constexpr uint32_t kEmbeddedAddr = 0x2FA0000;
constexpr uint32_t kEmbeddedSize = 256;
constexpr uint32_t kPasswordAddr = 0x2FA0028;

class Simulator {
public:
    explicit Simulator(Options options = {});
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Applies the preload options (image, picture, embedded block, password, recordings).
    bool preload(std::string* err);
    // Creates the pseudo-terminal and sets its terminal side raw.
    bool open(std::string* err);
    // Path of the terminal side, e.g. /dev/pts/3.
    std::string ttyPath() const { return ttyPath_; }
    // Publishes the terminal path as a symbolic link (a stale link there is replaced).
    bool publishLink(const std::string& linkPath, std::string* err);

    // Serves frames on the calling thread until requestStop.
    void run();
    // Serves frames on a thread of its own.
    void start();
    // Stops the thread started by start (waits for it).
    void stop();
    // Pulls the cable: stops serving and closes the pseudo-terminal's sides held here, so the
    // side the application opened hangs up (its reads and writes fail from then on).
    void hangUp();
    // Asks run to return; safe from a signal handler.
    void requestStop();
    // Writes the configured dumps now.
    bool writeDumps(std::string* err);

    // In-process access; all of these may be called while the simulator runs.
    std::vector<uint8_t> readMemory(uint32_t addr, size_t n) const;
    void writeMemory(uint32_t addr, const std::vector<uint8_t>& bytes);
    void clearMemory();
    std::set<uint32_t> writtenBlocks() const;
    std::vector<LogEntry> frameLog() const;
    std::vector<PlayEvent> playLog() const;
    void clearLogs();
    // Whether the nth frame received (1-based; every frame of a known kind counts, a refused one
    // too) is one the radio does not answer; false until that frame has arrived. A test can end
    // the PC's wait for such a frame at once instead of waiting out its timeout.
    bool isUnanswered(uint64_t nth) const;
    // Whether the radio still owes the PC its reply to the nth frame: the frame has not arrived
    // or been taken yet, or its answer is not sent. A reply a fault delays on purpose, and the
    // rest of one split on purpose, is owed by the clock, not here. A test can so hold the PC's wait until the reply is there, however
    // busy the machine.
    bool owesReply(uint64_t nth) const;
    uint64_t bytesReceived() const { return rxBytes_; }
    uint64_t bytesSent() const { return txBytes_; }
    bool playbackMode() const { return playMode_; }
    void setIdentity(const Identity& id);
    void setRecordings(const SimRecordStore& store);
    void addFault(const Fault& f);
    // Removes every fault rule, revives a dead radio and restarts the frame counts.
    void clearFaults();
    void setPacing(unsigned baud, unsigned turnaroundUs);
    // While on, the second part of a split reply waits for releaseHeld() instead of its pause, so
    // that a test can have it arrive only after the PC's read of the first part has ended.
    void holdSplitRests(bool on);
    // Lets every reply part held back leave now, in order.
    void releaseHeld();
    // Summary printed at exit: bytes and frames per direction.
    std::string summary() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Pending {
        Clock::time_point due;
        Bytes bytes;
        FrameKind kind;
        bool held = false; // waits for releaseHeld
        int64_t frame = -1; // the frame whose owed reply this piece ends (-1: none)
    };

    void handleInput(Clock::time_point now);
    void handleFrame(const uint8_t* frame, const Scan& scan, Clock::time_point now, bool* endOfSession);
    Bytes buildReply(FrameKind kind, const uint8_t* frame, size_t len, bool* answer, bool* endOfSession);
    void flushDue(Clock::time_point now);
    void addLog(LogEntry e);
    int64_t sinceStartUs(Clock::time_point t) const;

    Options opt_;
    Clock::time_point t0_;
    int master_ = -1;
    int slave_ = -1;
    int wake_[2] = {-1, -1};
    int timer_ = -1; // wakes the run loop at the next reply due or frame gap
    std::string ttyPath_;
    std::string publishedLink_;
    std::thread thread_;
    std::atomic<bool> stopRequested_{false};

    mutable std::mutex mu_;   // guards everything below
    SimMemory mem_;
    std::set<uint32_t> written_;
    SimRecordStore records_;
    std::vector<LogEntry> log_;
    std::vector<PlayEvent> plays_;
    uint32_t kindCount_[int(FrameKind::Any) + 1] = {};
    std::vector<bool> answered_; // per frame received, in order
    std::vector<bool> owed_;     // per frame received: its reply is queued, not yet all sent
    bool holdSplitRests_ = false;
    bool dead_ = false;
    Bytes rx_;
    Clock::time_point lastRx_;
    std::deque<Pending> out_;
    std::atomic<bool> playMode_{false};
    std::atomic<uint64_t> rxBytes_{0};
    std::atomic<uint64_t> txBytes_{0};
    FILE* logFile_ = nullptr;
};

} // namespace radiosim
