/*
 * Simulates a radio on a pseudo-terminal so that PC software can talk to it as if over a serial
 * port. A background thread reads what the PC writes, cuts the bytes into frames with scanFrame,
 * answers each frame through buildReply and queues the reply in out_ with a due time, so replies
 * leave paced by baud rate and turnaround and in frame order. Faults parsed from text specs can
 * silence, corrupt, split, delay or alter replies, chosen by frame count. All state the loop
 * shares with test code (memory, logs, queue, counters, options) is guarded by mu_, and a wake
 * pipe plus a timerfd end the loop's wait. The expected order of calls is preload, open,
 * optionally publishLink, then start; stop or hangUp end the session, and the destructor also
 * removes the published link.
 */
#include "RadioSim.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/timerfd.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace radiosim {

namespace {

// Sent alone as the reply to Write and Play, and to End when it ends the session.
constexpr Bytes::value_type kAck = 0x06;
// Reply to Program and PlayMode, and to End while in play mode.
const Bytes kZvAck{'Z', 'V', 0x06};

// Reads errno at call time, so it must run before anything else that could change errno.
std::string errnoText(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

// Most significant byte first, e.g. 0x12345678 becomes 12 34 56 78.
void putBe32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

// Writes the low n bytes of v, least significant first, e.g. v 0x0102 with n 2 becomes 02 01.
void putLe(uint8_t* p, uint32_t v, int n)
{
    for (int i = 0; i < n; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

// A 34-byte 'V' reply. Fields are little-endian except callId, which is big-endian. Bytes 5..8 and
// 29..32 stay zero.
Bytes indexReply(const SimRecording& r)
{
    Bytes b(34, 0);
    b[0] = 'V';
    putLe(&b[1], r.recordNo, 4);
    putLe(&b[9], r.dataSize, 4);
    putLe(&b[13], r.duration, 2);
    putLe(&b[15], r.year, 2);
    b[17] = r.month;
    b[18] = r.day;
    b[19] = r.hour;
    b[20] = r.minute;
    b[21] = r.direction;
    b[22] = r.callType;
    putLe(&b[23], r.spare, 2);
    putBe32(&b[25], uint32_t(r.callId));
    b[33] = 0x06;
    return b;
}

// Replies due within this time are slept for rather than polled for.
constexpr auto kSleepHorizon = std::chrono::milliseconds(20);

// Counters are pre-incremented, so index is 1-based. For nth 3, an onward fault hits frames 3, 4,
// 5 and so on, while a plain one hits only frame 3. An nth of 0 hits every frame.
bool faultMatches(const Fault& f, uint32_t index)
{
    if (f.nth == 0)
        return true;
    return f.onward ? index >= f.nth : index == f.nth;
}

} // namespace

// Accepts KIND[@N[+]]:ACTION[=VALUE], e.g. "KIND@3+:delay=500" gives nth 3, onward, Delay and
// value 500. *out is written only on success, and err may be null.
bool parseFault(const std::string& spec, Fault* out, std::string* err)
{
    auto fail = [&](const std::string& msg) {
        if (err)
            *err = "fault '" + spec + "': " + msg;
        return false;
    };
    Fault f;
    // The split is at the first colon, so a model text after '=' may itself contain colons.
    const auto colon = spec.find(':');
    if (colon == std::string::npos)
        return fail("expected KIND[@N[+]]:ACTION[=VALUE]");
    std::string which = spec.substr(0, colon), action = spec.substr(colon + 1);
    if (const auto at = which.find('@'); at != std::string::npos) {
        std::string n = which.substr(at + 1);
        which.erase(at);
        if (!n.empty() && n.back() == '+') {
            f.onward = true;
            n.pop_back();
        }
        int64_t v;
        // Zero is refused here because faultMatches reads an nth of 0 as every frame, which is
        // what leaving out '@N' means.
        if (!parseNumber(n, &v) || v < 1 || v > 0xFFFFFFFFLL)
            return fail("bad frame number");
        f.nth = uint32_t(v);
    }
    if (!frameKindFromName(which, &f.kind) || f.kind == FrameKind::Unknown)
        return fail("unknown frame kind '" + which + "'");
    std::string value;
    // hasValue is set whenever '=' appears, even with nothing after it.
    if (const auto eq = action.find('='); eq != std::string::npos) {
        value = action.substr(eq + 1);
        action.erase(eq);
        f.hasValue = true;
    }
    static const std::pair<const char*, FaultAction> actions[] = {
        {"silent", FaultAction::Silent}, {"dead", FaultAction::Dead},   {"badsum", FaultAction::BadSum},
        {"split", FaultAction::Split},   {"delay", FaultAction::Delay}, {"extra", FaultAction::Extra},
        {"addr", FaultAction::Addr},     {"model", FaultAction::Model}, {"band", FaultAction::Band},
    };
    const auto it = std::find_if(std::begin(actions), std::end(actions),
                                 [&](const auto& a) { return action == a.first; });
    if (it == std::end(actions))
        return fail("unknown action '" + action + "'");
    f.action = it->second;
    // Model keeps its text as is. Every other action with a value needs a number from 0 to
    // 0xFFFFFFFF. Extra and Band must fit a byte, and Band cannot go without one. Actions without
    // a value take the defaults applied in handleFrame.
    if (f.action == FaultAction::Model) {
        if (!f.hasValue)
            return fail("model needs a text");
        f.text = value;
    } else if (f.hasValue) {
        if (!parseNumber(value, &f.value) || f.value < 0 || f.value > 0xFFFFFFFFLL)
            return fail("bad value");
        if ((f.action == FaultAction::Extra || f.action == FaultAction::Band) && f.value > 0xFF)
            return fail("value must be a byte");
    } else if (f.action == FaultAction::Band) {
        return fail("band needs a value");
    }
    *out = f;
    return true;
}

// Time is shown in milliseconds with three decimals, e.g. timeUs 12345 prints as 12.345 ms. The
// refused mark goes only on recognised PC frames that failed validation, never on unknown byte
// runs.
std::string formatLogEntry(const LogEntry& e)
{
    char head[64];
    std::snprintf(head, sizeof head, "%12.3f ms %s %-8s ", double(e.timeUs) / 1000.0,
                  e.dir == Direction::FromPc ? "PC->radio" : "radio->PC", frameKindName(e.kind));
    std::string s = head + hexText(e.bytes);
    if (e.dir == Direction::FromPc && e.kind != FrameKind::Unknown && !e.accepted)
        s += "  (refused)";
    return s;
}

// t0_ is the origin for every log and play time. A log file that fails to open leaves logFile_
// null, and open reports that.
Simulator::Simulator(Options options) : opt_(std::move(options)), t0_(Clock::now())
{
    if (opt_.hasRecordCount)
        records_.reportedCount = opt_.recordCount;
    if (!opt_.logFile.empty())
        logFile_ = std::fopen(opt_.logFile.c_str(), "a");
}

// The link is removed only if it still points at this terminal, so a link another run has since
// repointed is left alone. Descriptors close after stop, so the thread never uses a closed one.
Simulator::~Simulator()
{
    stop();
    if (!publishedLink_.empty()) {
        char buf[4096];
        // readlink does not terminate the string, so n is used as the length.
        const ssize_t n = ::readlink(publishedLink_.c_str(), buf, sizeof buf - 1);
        if (n > 0 && std::string(buf, size_t(n)) == ttyPath_)
            ::unlink(publishedLink_.c_str());
    }
    for (int fd : {master_, slave_, wake_[0], wake_[1], timer_})
        if (fd >= 0)
            ::close(fd);
    if (logFile_)
        std::fclose(logFile_);
}

// The image loads at address 0 first, and the boot picture, embedded block and password then
// overwrite their own regions. The record-count option is applied after the fixture loads, so it
// wins over the fixture's own count.
bool Simulator::preload(std::string* err)
{
    std::lock_guard lock(mu_);
    if (!opt_.imageFile.empty() && !mem_.loadFile(opt_.imageFile, 0, 0, err))
        return false;
    if (!opt_.bootPictureFile.empty() && !mem_.loadFile(opt_.bootPictureFile, kBootPictureAddr, kBootPictureSize, err))
        return false;
    if (!opt_.embeddedFile.empty()) {
        struct stat st {};
        if (::stat(opt_.embeddedFile.c_str(), &st) != 0) {
            if (err)
                *err = errnoText("cannot open " + opt_.embeddedFile);
            return false;
        }
        // An oversized embedded file is refused before any memory is touched.
        if (st.st_size > off_t(kEmbeddedSize)) {
            if (err)
                *err = opt_.embeddedFile + ": an embedded-information block has at most 256 bytes";
            return false;
        }
        if (!mem_.loadFile(opt_.embeddedFile, kEmbeddedAddr, 0, err))
            return false;
    }
    // The password is written as a four-byte field at kPasswordAddr; longer text is refused.
    if (opt_.hasPassword) {
        if (opt_.password.size() > 4) {
            if (err)
                *err = "a programming password has at most 4 characters";
            return false;
        }
        const auto pw = fixedText<4>(opt_.password, 0);
        mem_.write(kPasswordAddr, pw.data(), pw.size());
    }
    if (!opt_.recordingsFile.empty()) {
        SimRecordStore store;
        if (!loadRecordFixture(opt_.recordingsFile, &store, err))
            return false;
        if (opt_.hasRecordCount)
            store.reportedCount = opt_.recordCount;
        records_ = std::move(store);
    }
    return true;
}

// Must run before start, since run returns at once while master_ is negative. On failure,
// descriptors opened so far stay set and the destructor closes them.
bool Simulator::open(std::string* err)
{
    if (!opt_.logFile.empty() && !logFile_) {
        if (err)
            *err = "cannot open log file " + opt_.logFile;
        return false;
    }
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        if (err)
            *err = errnoText("cannot create a pseudo-terminal");
        return false;
    }
    char name[256];
    if (::ptsname_r(master_, name, sizeof name) != 0) {
        if (err)
            *err = errnoText("ptsname");
        return false;
    }
    // The path the PC software opens, and the target of any published link.
    ttyPath_ = name;
    // Held for the whole life: with no terminal side open, reads on the master fail with EIO.
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0) {
        if (err)
            *err = errnoText("cannot open " + ttyPath_);
        return false;
    }
    // A new terminal echoes and buffers lines; a serial port does neither.
    termios t {};
    if (::tcgetattr(slave_, &t) != 0) {
        if (err)
            *err = errnoText("tcgetattr");
        return false;
    }
    ::cfmakeraw(&t);
    t.c_cflag |= CLOCAL | CREAD;
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    ::cfsetispeed(&t, B921600);
    ::cfsetospeed(&t, B921600);
    if (::tcsetattr(slave_, TCSANOW, &t) != 0) {
        if (err)
            *err = errnoText("tcsetattr");
        return false;
    }
    // The master is made non-blocking so that reads and writes under mu_ never stall; flushDue
    // relies on EAGAIN. The wake pipe is non-blocking so requestStop never blocks and draining it
    // ends when it is empty.
    const int flags = ::fcntl(master_, F_GETFL);
    timer_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    if (flags < 0 || ::fcntl(master_, F_SETFL, flags | O_NONBLOCK) != 0 || ::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0
        || timer_ < 0) {
        if (err)
            *err = errnoText("cannot set up the pseudo-terminal");
        return false;
    }
    return true;
}

// An existing symbolic link is replaced, but a regular file or directory at that path is refused.
// The path is remembered so the destructor can remove it.
bool Simulator::publishLink(const std::string& linkPath, std::string* err)
{
    struct stat st {};
    if (::lstat(linkPath.c_str(), &st) == 0) {
        if (!S_ISLNK(st.st_mode)) {
            if (err)
                *err = linkPath + " exists and is not a symbolic link";
            return false;
        }
        ::unlink(linkPath.c_str());
    }
    if (::symlink(ttyPath_.c_str(), linkPath.c_str()) != 0) {
        if (err)
            *err = errnoText("cannot create link " + linkPath);
        return false;
    }
    publishedLink_ = linkPath;
    return true;
}

// The byte in the wake pipe ends a ppoll that has no timeout, so the loop sees the flag at once.
void Simulator::requestStop()
{
    stopRequested_ = true;
    if (wake_[1] >= 0) {
        const char c = 1;
        [[maybe_unused]] ssize_t n = ::write(wake_[1], &c, 1);
    }
}

// Does nothing while the thread runs. The flag is reset so a stopped simulator can start again.
void Simulator::start()
{
    if (thread_.joinable())
        return;
    stopRequested_ = false;
    thread_ = std::thread([this] { run(); });
}

// Joins before clearing the flag, so the loop sees the request and a later start begins clean.
void Simulator::stop()
{
    if (!thread_.joinable())
        return;
    requestStop();
    thread_.join();
    stopRequested_ = false;
}

// The thread is joined first, so the loop never polls a closed descriptor. If started again
// afterwards, run returns at once because master_ is -1.
void Simulator::hangUp()
{
    stop();
    for (int* fd : {&master_, &slave_})
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
}

int64_t Simulator::sinceStartUs(Clock::time_point t) const
{
    return std::chrono::duration_cast<std::chrono::microseconds>(t - t0_).count();
}

// Caller must hold mu_, since log_ is shared. The line is formatted only when traced or written to
// a file.
void Simulator::addLog(LogEntry e)
{
    if (opt_.trace || logFile_) {
        const std::string line = formatLogEntry(e);
        if (opt_.trace)
            std::fprintf(stderr, "%s\n", line.c_str());
        if (logFile_) {
            std::fprintf(logFile_, "%s\n", line.c_str());
            std::fflush(logFile_);
        }
    }
    log_.push_back(std::move(e));
}

// Each pass, under mu_, drops a stale partial frame, sends due replies and picks the next wake
// time. That time is the earlier of the head reply's due time and the partial frame's gap expiry.
// A held head gives no wake time, so releaseHeld uses the wake pipe instead.
void Simulator::run()
{
    if (master_ < 0)
        return;
    // Silence of this length after the last byte discards unfinished input.
    const auto gap = std::chrono::milliseconds(opt_.frameGapMs);
    // The kernel may otherwise wake a sleeper up to 50 us late, which would show as line time.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    uint8_t buf[4096];
    while (!stopRequested_) {
        auto now = Clock::now();
        bool haveWake = false, wantOut = false, partialFrame = false;
        Clock::time_point wakeAt {};
        {
            std::lock_guard lock(mu_);
            // With a 100 ms gap, five bytes of a frame followed by 100 ms of quiet are logged as
            // one Unknown entry and cleared.
            if (!rx_.empty() && now - lastRx_ >= gap) {
                // An incomplete frame that the PC gave up on; its resend starts afresh.
                addLog({sinceStartUs(now), Direction::FromPc, FrameKind::Unknown, false, rx_});
                rx_.clear();
            }
            flushDue(now);
            if (!out_.empty() && !out_.front().held) {
                haveWake = true;
                wakeAt = out_.front().due;
                // The head is still queued after flushDue, so a write returned EAGAIN or was
                // short; POLLOUT is then watched.
                wantOut = wakeAt <= now; // the master could not take it all
            }
            partialFrame = !rx_.empty();
            if (partialFrame) {
                wakeAt = haveWake ? std::min(wakeAt, lastRx_ + gap) : lastRx_ + gap;
                haveWake = true;
            }
        }
        // This path is taken only when there is no partial frame and no blocked output. Input that
        // arrives meanwhile waits in the kernel buffer.
        if (haveWake && !wantOut && !partialFrame && wakeAt - now <= kSleepHorizon) {
            // A reply due shortly: sleep to its absolute deadline, so pacing does not drift by the
            // time spent here. A PC waiting for that reply sends nothing meanwhile.
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wakeAt.time_since_epoch()).count();
            const timespec at {time_t(ns / 1000000000), long(ns % 1000000000)};
            // clock_nanosleep returns the error number itself rather than -1, hence the comparison
            // with EINTR.
            while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
            }
            continue;
        }
        // The wake-up is an absolute time on a timer: a poll timeout would not count the time the
        // process spends stopped (a debugger, a busy machine's scheduler) and answer late.
        itimerspec at {};
        if (haveWake) {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wakeAt.time_since_epoch()).count();
            at.it_value = {time_t(ns / 1000000000), long(ns % 1000000000)};
        }
        ::timerfd_settime(timer_, TFD_TIMER_ABSTIME, &at, nullptr);
        pollfd fds[3] = {{master_, short(POLLIN | (wantOut ? POLLOUT : 0)), 0}, {wake_[0], POLLIN, 0}, {timer_, POLLIN, 0}};
        const int r = ::ppoll(fds, 3, nullptr, nullptr);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // Draining every wake byte keeps the pipe from staying readable and spinning the loop.
        if (fds[1].revents & POLLIN) {
            while (::read(wake_[0], buf, sizeof buf) > 0) {
            }
        }
        if (fds[2].revents & POLLIN) {
            uint64_t expirations = 0;
            // Reading the timerfd clears its readiness; the expiry count is not used.
            [[maybe_unused]] ssize_t n = ::read(timer_, &expirations, sizeof expirations);
        }
        if (fds[0].revents & POLLIN) {
            const ssize_t n = ::read(master_, buf, sizeof buf);
            now = Clock::now();
            if (n > 0) {
                // rxBytes_ is an atomic read by summary, so it is updated outside the lock.
                rxBytes_ += uint64_t(n);
                bool end = false;
                {
                    std::lock_guard lock(mu_);
                    rx_.insert(rx_.end(), buf, buf + n);
                    lastRx_ = now;
                    // Consumes every whole frame in the buffer. NeedMore keeps the tail for the
                    // next read or the gap timeout.
                    while (!rx_.empty()) {
                        const Scan s = scanFrame(rx_.data(), rx_.size());
                        if (s.type == Scan::NeedMore)
                            break;
                        if (s.type == Scan::Skip) {
                            // A run of unknown first bytes is logged once.
                            size_t k = 1;
                            // Extends the run over every following byte that also starts no frame.
                            // Three junk bytes before a valid frame give one Unknown entry of
                            // three bytes, and the frame is then handled.
                            while (k < rx_.size() && scanFrame(rx_.data() + k, rx_.size() - k).type == Scan::Skip)
                                ++k;
                            addLog({sinceStartUs(now), Direction::FromPc, FrameKind::Unknown, false,
                                    Bytes(rx_.begin(), rx_.begin() + long(k))});
                            rx_.erase(rx_.begin(), rx_.begin() + long(k));
                            continue;
                        }
                        handleFrame(rx_.data(), s, now, &end);
                        rx_.erase(rx_.begin(), rx_.begin() + long(s.length));
                    }
                    // Flushing right after queuing sends replies with no pacing delay without
                    // waiting for another pass.
                    flushDue(Clock::now());
                }
                // Called outside the lock because writeDumps takes mu_ itself. With a null err,
                // failures go only to stderr.
                if (end)
                    writeDumps(nullptr);
            }
        } else if (fds[0].revents & (POLLHUP | POLLERR)) {
            ::usleep(5000); // cannot happen while the terminal side is held; avoid spinning if it does
        }
    }
}

// Called with mu_ held. Every recognised frame, valid or not, gets one slot in answered_ and owed_
// at a 0-based index; the public queries take a 1-based nth. State changed by buildReply, such as
// a memory write or play mode, stays even if a fault later suppresses the reply.
void Simulator::handleFrame(const uint8_t* frame, const Scan& scan, Clock::time_point now, bool* endOfSession)
{
    addLog({sinceStartUs(now), Direction::FromPc, scan.kind, scan.valid, Bytes(frame, frame + scan.length)});
    const size_t index = answered_.size();
    answered_.push_back(false);
    owed_.push_back(false);
    // The slot stays unanswered and not owed. Fault counters do not advance for these frames.
    if (!scan.valid || dead_)
        return; // silence is the radio's only refusal
    // Both counters are 1-based, e.g. the third valid Read gets kindIndex 3 whatever came between.
    const uint32_t kindIndex = ++kindCount_[int(scan.kind)];
    const uint32_t anyIndex = ++kindCount_[int(FrameKind::Any)];

    std::vector<const Fault*> hits;
    for (const Fault& f : opt_.faults) {
        // Faults for Any match on the overall count; others need the same kind and match on that
        // kind's count.
        if (f.kind == FrameKind::Any ? faultMatches(f, anyIndex) : f.kind == scan.kind && faultMatches(f, kindIndex))
            hits.push_back(&f);
    }
    // Dead wins over every other hit on the frame and lasts until clearFaults.
    for (const Fault* f : hits)
        if (f->action == FaultAction::Dead) {
            dead_ = true;
            return;
        }

    bool answer = true;
    Bytes reply = buildReply(scan.kind, frame, scan.length, &answer, endOfSession);
    if (!answer)
        return;

    auto delay = std::chrono::nanoseconds(0);
    int64_t splitPauseMs = -1;
    for (const Fault* f : hits) {
        switch (f->action) {
        case FaultAction::Silent:
            answer = false;
            break;
        case FaultAction::BadSum:
            // For Data the checksum byte at 26 is bumped by one, and for Read the byte at 22.
            // Every other reply has its last byte replaced with 0x15.
            if (scan.kind == FrameKind::Read)
                reply[22] = uint8_t(reply[22] + 1);
            else if (scan.kind == FrameKind::Data)
                reply[26] = uint8_t(reply[26] + 1);
            else
                reply.back() = 0x15;
            break;
        case FaultAction::Split:
            // The pause between the halves defaults to 20 ms.
            splitPauseMs = f->hasValue ? f->value : 20;
            break;
        case FaultAction::Delay:
            // Delays from several hits add up, each 3000 ms unless given.
            delay += std::chrono::milliseconds(f->hasValue ? f->value : 3000);
            break;
        case FaultAction::Extra:
            reply.push_back(uint8_t(f->hasValue ? f->value : 0));
            break;
        case FaultAction::Addr:
            if (scan.kind == FrameKind::Read) {
                // Answers with the same 16 data bytes but labelled with another address, by
                // default the requested one plus 16.
                const uint32_t other = f->hasValue ? uint32_t(f->value) : be32(frame + 1) + 16;
                reply = blockFrame(other, reply.data() + 6);
            }
            break;
        case FaultAction::Model:
        case FaultAction::Band:
            if (scan.kind == FrameKind::Identify) {
                Identity id = opt_.identity;
                if (f->action == FaultAction::Model)
                    id.model = f->text;
                else
                    id.band = uint8_t(f->value);
                // The band and model already in the reply are kept, so an earlier Model or Band
                // hit on this frame survives the rebuild.
                const uint8_t bandNow = reply[8];
                const Bytes model(reply.begin() + 1, reply.begin() + 8);
                reply = identifyReply(id);
                // Two identity faults on one frame both apply.
                if (f->action == FaultAction::Model)
                    reply[8] = bandNow;
                else
                    std::copy(model.begin(), model.end(), reply.begin() + 1);
            }
            break;
        case FaultAction::Dead:
            break;
        }
    }
    if (!answer)
        return;
    answered_[index] = true;

    // Pacing: the wire time of request and reply, then the turnaround.
    auto due = now + delay;
    if (opt_.baud > 0) {
        const int64_t ns = int64_t(scan.length + reply.size()) * 10 * 1000000000LL / opt_.baud;
        due += std::chrono::nanoseconds(ns) + std::chrono::microseconds(opt_.turnaroundUs);
    }
    // A reply never falls due before the one queued ahead of it.
    if (!out_.empty())
        due = std::max(due, out_.back().due); // replies leave in the order of their frames
    // A reply delayed on purpose is one the PC is meant to wait for by the clock, and so is the
    // rest of a reply split on purpose.
    const int64_t owedFrame = delay == std::chrono::nanoseconds(0) ? int64_t(index) : -1;
    owed_[index] = owedFrame >= 0;
    // A 23-byte reply splits into 11 and 12 bytes; a one-byte reply is never split. With
    // holdSplitRests_ set, the second half waits for releaseHeld, and flushDue stops at it.
    if (splitPauseMs >= 0 && reply.size() > 1) {
        const size_t half = reply.size() / 2;
        out_.push_back({due, Bytes(reply.begin(), reply.begin() + long(half)), scan.kind, false, owedFrame});
        out_.push_back({due + std::chrono::milliseconds(splitPauseMs), Bytes(reply.begin() + long(half), reply.end()),
                        scan.kind, holdSplitRests_});
    } else {
        out_.push_back({due, std::move(reply), scan.kind, false, owedFrame});
    }
}

// Called with mu_ held. Setting *answer to false means silence; *endOfSession asks run to write
// the dumps.
Bytes Simulator::buildReply(FrameKind kind, const uint8_t* frame, size_t len, bool* answer, bool* endOfSession)
{
    switch (kind) {
    case FrameKind::Program:
        playMode_ = false;
        return kZvAck;
    case FrameKind::Identify:
        return identifyReply(opt_.identity);
    case FrameKind::Info3:
        return infoReply(0x03, opt_.identity.info3);
    case FrameKind::Info4:
        return infoReply(0x04, opt_.identity.info4);
    // The big-endian address is in frame bytes 1..4, and the 16 bytes there are returned.
    case FrameKind::Read: {
        const uint32_t addr = be32(frame + 1);
        uint8_t data[16];
        mem_.read(addr, data, 16);
        return blockFrame(addr, data);
    }
    // The payload is frame bytes 6..21. written_ records the block address for the written-blocks
    // dump.
    case FrameKind::Write: {
        const uint32_t addr = be32(frame + 1);
        mem_.write(addr, frame + 6, 16);
        written_.insert(addr);
        return {kAck};
    }
    // In play mode, End only leaves play mode; otherwise it ends the session.
    case FrameKind::End:
        if (playMode_) {
            playMode_ = false;
            return kZvAck;
        }
        *endOfSession = true;
        return {kAck};
    case FrameKind::Count: {
        // The recording count goes big-endian into bytes 1..4.
        Bytes b{'X', 0, 0, 0, 0, 0x06};
        putBe32(&b[1], uint32_t(records_.count()));
        return b;
    }
    case FrameKind::Index: {
        const uint32_t pos = be32(frame + 1);
        // pos is a 0-based index into the recordings.
        if (pos >= records_.recordings.size()) {
            *answer = false; // no such recording: the radio stays silent
            return {};
        }
        return indexReply(records_.recordings[pos]);
    }
    case FrameKind::Data: {
        const uint32_t pos = be32(frame + 1);
        if (pos >= records_.recordings.size()) {
            *answer = false;
            return {};
        }
        const auto& data = records_.recordings[pos].data;
        // The offset is big-endian in frame bytes 5..8. Bytes past the end of the recording stay
        // zero: with 20 bytes of data and offset 16, four bytes are copied and twelve are zero.
        const uint64_t offset = be32(frame + 5);
        Bytes b(28, 0);
        b[0] = 'M';
        std::copy(frame + 1, frame + 10, b.begin() + 1); // the request's position, offset and length
        for (uint64_t i = 0; i < 16; ++i)
            if (offset + i < data.size())
                b[10 + i] = data[offset + i];
        b[26] = sum8(b.data(), 1, 25);
        b[27] = 0x06;
        return b;
    }
    case FrameKind::PlayMode:
        playMode_ = true;
        return kZvAck;
    case FrameKind::Play: {
        // Play is acknowledged in or out of play mode; the event records which, with a time
        // measured from t0_.
        PlayEvent ev;
        ev.timeUs = sinceStartUs(Clock::now());
        ev.position = be32(frame + 1);
        ev.mode = frame[5];
        ev.inPlayMode = playMode_;
        ev.frame.assign(frame, frame + len);
        plays_.push_back(std::move(ev));
        return {kAck};
    }
    case FrameKind::Unknown:
    case FrameKind::Any:
        break;
    }
    *answer = false;
    return {};
}

// Caller holds mu_. Writes in queue order and stops at a held head or one not yet due. On EAGAIN
// the head stays for the loop's POLLOUT; on a short write the sent part is trimmed off and the
// rest waits.
void Simulator::flushDue(Clock::time_point now)
{
    while (!out_.empty() && !out_.front().held && out_.front().due <= now) {
        Pending& p = out_.front();
        // Counted before the write: the PC may look at the count as soon as it has the bytes.
        txBytes_ += uint64_t(p.bytes.size());
        const ssize_t n = ::write(master_, p.bytes.data(), p.bytes.size());
        txBytes_ -= uint64_t(p.bytes.size() - size_t(std::max<ssize_t>(n, 0)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN)
                return; // the run loop waits for room
            // On any other error the reply is dropped and no longer counts as owed.
            if (p.frame >= 0)
                owed_[size_t(p.frame)] = false;
            out_.pop_front(); // nobody to talk to; drop it
            continue;
        }
        // The entry also records the scheduled due time, so actual and planned send times can be
        // compared.
        addLog({sinceStartUs(Clock::now()), Direction::ToPc, p.kind, true, Bytes(p.bytes.begin(), p.bytes.begin() + n),
                sinceStartUs(p.due)});
        if (size_t(n) < p.bytes.size()) {
            p.bytes.erase(p.bytes.begin(), p.bytes.begin() + n);
            return;
        }
        if (p.frame >= 0)
            owed_[size_t(p.frame)] = false;
        out_.pop_front();
    }
}

// Each dump is tried even after one fails. Failures are printed to stderr, and err holds the last
// one.
bool Simulator::writeDumps(std::string* err)
{
    std::lock_guard lock(mu_);
    bool ok = true;
    std::string e;
    auto note = [&](bool r) {
        if (!r) {
            ok = false;
            std::fprintf(stderr, "radio-sim: %s\n", e.c_str());
            if (err)
                *err = e;
        }
    };
    if (!opt_.dumpFile.empty())
        note(mem_.saveImage(opt_.dumpFile, &e));
    if (!opt_.dumpWrittenFile.empty()) {
        std::string text;
        text.reserve(written_.size() * 58);
        char line[16];
        uint8_t data[16];
        // written_ is a set, so blocks come out once each, in ascending address order, with their
        // current contents.
        for (uint32_t addr : written_) {
            std::snprintf(line, sizeof line, "%08X: ", addr);
            mem_.read(addr, data, 16);
            text += line + hexText(Bytes(data, data + 16)) + "\n";
        }
        note(writeFileAtomic(opt_.dumpWrittenFile, reinterpret_cast<const uint8_t*>(text.data()), text.size(), &e));
    }
    for (const auto& r : opt_.dumpRegions)
        note(mem_.saveRegion(r.file, r.addr, r.len, &e));
    return ok;
}

std::vector<uint8_t> Simulator::readMemory(uint32_t addr, size_t n) const
{
    std::lock_guard lock(mu_);
    return mem_.read(addr, n);
}

void Simulator::writeMemory(uint32_t addr, const std::vector<uint8_t>& bytes)
{
    std::lock_guard lock(mu_);
    mem_.write(addr, bytes.data(), bytes.size());
}

void Simulator::clearMemory()
{
    std::lock_guard lock(mu_);
    mem_.clear();
    written_.clear();
}

// nth is 1-based over recognised frames. Out of range gives false.
bool Simulator::isUnanswered(uint64_t nth) const
{
    std::lock_guard lock(mu_);
    return nth >= 1 && nth <= answered_.size() && !answered_[size_t(nth - 1)];
}

// False while not running or stopping. A frame not yet received counts as owed, so a caller
// waiting on it keeps waiting.
bool Simulator::owesReply(uint64_t nth) const
{
    std::lock_guard lock(mu_);
    if (nth < 1 || !thread_.joinable() || stopRequested_)
        return false;
    return nth > owed_.size() || owed_[size_t(nth - 1)];
}

std::set<uint32_t> Simulator::writtenBlocks() const
{
    std::lock_guard lock(mu_);
    return written_;
}

std::vector<LogEntry> Simulator::frameLog() const
{
    std::lock_guard lock(mu_);
    return log_;
}

std::vector<PlayEvent> Simulator::playLog() const
{
    std::lock_guard lock(mu_);
    return plays_;
}

void Simulator::clearLogs()
{
    std::lock_guard lock(mu_);
    log_.clear();
    plays_.clear();
}

void Simulator::setIdentity(const Identity& id)
{
    std::lock_guard lock(mu_);
    opt_.identity = id;
}

void Simulator::setRecordings(const SimRecordStore& store)
{
    std::lock_guard lock(mu_);
    records_ = store;
}

void Simulator::addFault(const Fault& f)
{
    std::lock_guard lock(mu_);
    opt_.faults.push_back(f);
}

// Also revives a dead radio and restarts the counts, so new faults' @N count from the next frame.
void Simulator::clearFaults()
{
    std::lock_guard lock(mu_);
    opt_.faults.clear();
    dead_ = false;
    std::fill(std::begin(kindCount_), std::end(kindCount_), 0);
}

// Affects only replies queued afterwards.
void Simulator::setPacing(unsigned baud, unsigned turnaroundUs)
{
    std::lock_guard lock(mu_);
    opt_.baud = baud;
    opt_.turnaroundUs = turnaroundUs;
}

// Applies to split replies queued after the call.
void Simulator::holdSplitRests(bool on)
{
    std::lock_guard lock(mu_);
    holdSplitRests_ = on;
}

// Held entries are made due now. The wake byte is needed because a held head gave the loop no wake
// time.
void Simulator::releaseHeld()
{
    {
        std::lock_guard lock(mu_);
        bool any = false;
        for (Pending& p : out_)
            if (p.held) {
                p.held = false;
                p.due = Clock::now();
                any = true;
            }
        if (!any)
            return;
    }
    const char c = 1; // the run loop may be asleep without a wake-up time
    [[maybe_unused]] ssize_t n = ::write(wake_[1], &c, 1);
}

// Frame and reply counts come from log_, so clearLogs resets them but not the byte counts. Each
// write, partial ones included, counts as one reply write.
std::string Simulator::summary() const
{
    std::lock_guard lock(mu_);
    size_t frames = 0, accepted = 0, replies = 0;
    for (const auto& e : log_) {
        if (e.dir == Direction::ToPc)
            ++replies;
        else if (e.kind != FrameKind::Unknown) {
            ++frames;
            accepted += e.accepted ? 1 : 0;
        }
    }
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "bytes received: %llu\nbytes sent: %llu\nframes received: %zu (accepted %zu)\nreply writes: %zu\n",
                  static_cast<unsigned long long>(rxBytes_.load()), static_cast<unsigned long long>(txBytes_.load()),
                  frames, accepted, replies);
    return buf;
}

} // namespace radiosim
