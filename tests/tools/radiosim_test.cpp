// The simulated radio seen from the PC side: a raw-termios client on its pty.
#include "RadioSim.h"
#include "SimCommandLine.h"

#include <QSerialPort>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace radiosim;
using Ms = std::chrono::milliseconds;
using SteadyClock = std::chrono::steady_clock;

namespace {

// Bytes of a C string without its terminating zero, so text("END") is a three-byte frame.
Bytes text(const char* s)
{
    return Bytes(s, s + std::strlen(s));
}

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes r;
    for (const auto& p : parts)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

// A six-byte read request: 'R', the address with its most significant byte first, then 0x10 for
// one 16-byte block.
Bytes readFrame(uint32_t addr)
{
    return {'R', uint8_t(addr >> 24), uint8_t(addr >> 16), uint8_t(addr >> 8), uint8_t(addr), 0x10};
}

// Independent of the simulator's own builders.
Bytes writeFrame(uint32_t addr, const Bytes& data16)
{
    // 24 bytes: six header bytes, 16 data bytes, the low byte of the sum of bytes 1 to 21, then
    // 0x06. The sum covers address, length and data but not the command byte.
    Bytes f = concat({{'W', uint8_t(addr >> 24), uint8_t(addr >> 16), uint8_t(addr >> 8), uint8_t(addr), 0x10}, data16});
    unsigned sum = 0;
    // Example: address 0x800000 with zero data sums 0x00 + 0x80 + 0x00 + 0x00 + 0x10 = 0x90, the
    // checksum the blank read expects.
    for (size_t i = 1; i <= 21; ++i)
        sum += f[i];
    f.push_back(uint8_t(sum));
    f.push_back(0x06);
    return f;
}

// A read reply has the layout of a write frame for the same address and data, so the expected
// reply is built with writeFrame.
Bytes readReply(uint32_t addr, const Bytes& data16)
{
    Bytes r = writeFrame(addr, data16);
    return r;
}

// The PC's side of the cable: raw terminal, reads with a deadline.
class Client {
public:
    explicit Client(const std::string& path)
    {
        // O_NOCTTY keeps the pty from becoming this process's controlling terminal; a failed open
        // leaves fd_ at -1, which ok() reports.
        fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (fd_ >= 0) {
            // Raw mode turns off echo, line buffering and byte translation so that frame bytes
            // pass unchanged; the flush drops anything queued before the test speaks.
            termios t {};
            ::tcgetattr(fd_, &t);
            ::cfmakeraw(&t);
            ::tcsetattr(fd_, TCSANOW, &t);
            ::tcflush(fd_, TCIOFLUSH);
        }
    }
    ~Client()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    // ASSERT in a void member ends only this call on a short write, with the test marked failed.
    void send(const Bytes& b) { ASSERT_EQ(::write(fd_, b.data(), b.size()), ssize_t(b.size())); }
    // Reads until want bytes are in or the deadline passes.
    Bytes receive(size_t want, int timeoutMs)
    {
        Bytes got;
        const auto end = SteadyClock::now() + Ms(timeoutMs);
        // The loop also ends on the deadline, on a poll timeout or error, or on a read of 0 or
        // less, so the result may be shorter than want and callers compare its size.
        while (got.size() < want) {
            // left is recomputed on each pass, so several partial reads share one deadline instead
            // of each getting the full timeout.
            const auto left = std::chrono::duration_cast<Ms>(end - SteadyClock::now()).count();
            if (left <= 0)
                break;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, int(left)) <= 0)
                break;
            uint8_t buf[256];
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n <= 0)
                break;
            got.insert(got.end(), buf, buf + n);
        }
        return got;
    }
    // Sends a frame and collects everything the radio says within the window after the expected count.
    Bytes exchange(const Bytes& frame, size_t expect, int timeoutMs = 5000)
    {
        send(frame);
        Bytes r = receive(expect, timeoutMs);
        // The extra read is appended, so any byte sent after the expected reply makes the
        // comparison with that reply fail; it also adds up to 30 ms to each exchange.
        Bytes more = receive(64, 30); // nothing beyond one reply may follow
        r.insert(r.end(), more.begin(), more.end());
        return r;
    }

private:
    int fd_ = -1;
};

// Members are destroyed in reverse order, so the client's descriptor is closed before the
// simulator goes.
struct Rig {
    std::unique_ptr<Simulator> sim;
    std::unique_ptr<Client> pc;
};

// preload runs before open and start, so images and recordings are in place before the first
// frame. Failures are EXPECTs, so a broken rig is still returned and its test fails later on its
// exchanges.
Rig startRig(Options opt = {}, bool preload = false)
{
    Rig r;
    r.sim = std::make_unique<Simulator>(std::move(opt));
    std::string err;
    if (preload)
        EXPECT_TRUE(r.sim->preload(&err)) << err;
    EXPECT_TRUE(r.sim->open(&err)) << err;
    r.sim->start();
    // The client opens the pty only after start, on the path the simulator reports.
    r.pc = std::make_unique<Client>(r.sim->ttyPath());
    EXPECT_TRUE(r.pc->ok());
    return r;
}

const Bytes kZvAck{0x5A, 0x56, 0x06};
const Bytes kAck{0x06};
// The default identify reply, 16 bytes ending in 0x06.
const Bytes kIdentifyDefault{0x49, 0x4D, 0x52, 0x34, 0x37, 0x4B, 0x00, 0x00, 0x00, 0x31, 0x30, 0x33, 0xFF, 0x00, 0x10, 0x06};

// mkdtemp replaces the X's with a unique suffix and creates the folder; if it fails, the path
// falls back to /tmp.
std::string tempDir()
{
    char tmpl[] = "/tmp/radiosim-test-XXXXXX";
    const char* d = ::mkdtemp(tmpl);
    return d ? d : "/tmp";
}

// Returns an empty block when the file cannot be opened.
Bytes fileBytes(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

void writeFile(const std::string& path, const Bytes& b)
{
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// Each "rec" line holds key=value fields, whose numbers may be decimal, 0x hex or negative, and
// data= holds hex bytes. The first recording has no data= field and the third has five bytes under
// a size of 0x80000000.
const char* kThreeRecordings = R"(# three recordings
rec no=12345 size=20 duration=30 year=2024 month=5 day=17 hour=9 minute=30 dir=1 type=2 spare=0x0102 callid=12345
rec no=2 size=256 duration=0x1234 year=0x07E8 callid=-2
rec no=3 size=0x80000000 data=0102030405
)";

} // namespace

// Walks a whole programming session; each exchange must return exactly its expected reply and
// nothing after it.
TEST(radiosim, ProgrammingSessionRepliesExactly)
{
    Rig r = startRig();
    const Bytes zeros(16, 0x00);
    Bytes data(16);
    for (int i = 0; i < 16; ++i)
        data[i] = uint8_t(0xA0 + i);
    // The expected reply to 0x03 echoes the command byte, then text, three zeros and 0x06.
    Bytes info3 = concat({{0x03}, text("T410 RF V1.03"), Bytes(3, 0), {0x06}});
    // The step list also sends the same write and the same read twice, so a repeated frame must be
    // served as it was the first time.
    struct Step {
        const char* what;
        Bytes frame, reply;
    } steps[] = {
        {"handshake", text("PROGRAM"), kZvAck},
        {"identify", {0x02}, kIdentifyDefault},
        {"info3", {0x03}, info3},
        {"blank read", readFrame(0x800000),
         concat({{0x57, 0x00, 0x80, 0x00, 0x00, 0x10}, zeros, {0x90, 0x06}})},
        {"write", writeFrame(0x800010, data), kAck},
        {"read back", readFrame(0x800010), readReply(0x800010, data)},
        {"resent write", writeFrame(0x800010, data), kAck},
        {"resent read", readFrame(0x800010), readReply(0x800010, data)},
        {"end", text("END"), kAck},
    };
    for (const auto& s : steps)
        EXPECT_EQ(r.pc->exchange(s.frame, s.reply.size()), s.reply) << s.what;
    // Only the one block written is recorded, although it was written twice.
    EXPECT_EQ(r.sim->readMemory(0x800010, 16), data);
    EXPECT_EQ(r.sim->writtenBlocks(), std::set<uint32_t>{0x800010});
    // The 0x04 request sits outside the steps but must still get 18 bytes; it adds the eleventh
    // request and reply to the log.
    EXPECT_EQ(r.pc->exchange({0x04}, 18).size(), 18u);

    // The log shows each request followed by its one reply.
    const auto log = r.sim->frameLog();
    // Eleven requests, each followed by exactly one reply, give 22 entries; a split or doubled
    // reply would change the count.
    ASSERT_EQ(log.size(), 2 * (std::size(steps) + 1));
    for (size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_EQ(log[2 * i].dir, Direction::FromPc);
        EXPECT_TRUE(log[2 * i].accepted);
        EXPECT_EQ(log[2 * i].bytes, steps[i].frame);
        EXPECT_EQ(log[2 * i + 1].dir, Direction::ToPc);
        EXPECT_EQ(log[2 * i + 1].bytes, steps[i].reply);
    }
    EXPECT_EQ(log[0].kind, FrameKind::Program);
    // Entry 16 is the request of step 8, the END frame.
    EXPECT_EQ(log[16].kind, FrameKind::End);
}

// On a blank simulator some address ranges read as 0xFF and all others as zeros.
TEST(radiosim, BlankRadioHoldsFFOnlyInContactAreas)
{
    Rig r = startRig();
    const Bytes ff(16, 0xFF), zeros(16, 0);
    Bytes bitmapTail(16, 0); // 1,251 bytes from 0x2640000: the last block holds three 0xFF
    bitmapTail[0] = bitmapTail[1] = bitmapTail[2] = 0xFF;
    // 0x2609C3F still reads 0xFF and 0x2609C40 zero, so the range from 0x2600000 is 0x9C40 bytes
    // long. 0x26404E0 is 1248 bytes past 0x2640000, which leaves three of the 1251 0xFF bytes in
    // that block.
    const std::pair<uint32_t, Bytes> cases[] = {
        {0x2640000, ff}, {0x2600000, ff}, {0x2609C30, ff}, {0x2609C40, zeros},
        {0x26404E0, bitmapTail}, {0x2FA0020, zeros}, {0x7FFFFF0, zeros},
    };
    for (const auto& [addr, data] : cases) {
        const Bytes reply = r.pc->exchange(readFrame(addr), 24);
        ASSERT_EQ(reply.size(), 24u) << std::hex << addr;
        // Bytes 6 to 21 of the 24-byte reply are the data; the full comparison then checks header
        // and checksum too.
        EXPECT_EQ(Bytes(reply.begin() + 6, reply.begin() + 22), data) << std::hex << addr;
        EXPECT_EQ(reply, readReply(addr, data)) << std::hex << addr;
    }
    // In memory too, and across a page allocated by a write.
    r.sim->writeMemory(0x2640010, {0x00});
    EXPECT_EQ(r.sim->readMemory(0x2640000, 3), (Bytes{0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(r.sim->readMemory(0x2640010, 2), (Bytes{0x00, 0xFF}));
}

// Waits for the simulator to reach a state; on a loaded machine its thread may not run for a
// while, and a test that sends on meanwhile would merge frames the PC kept apart. The minute is
// only a limit for a state that never comes.
template <class Pred>
bool eventually(Pred pred)
{
    const auto end = SteadyClock::now() + Ms(60000);
    while (!pred()) {
        if (SteadyClock::now() >= end)
            return false;
        // Polling every 2 ms keeps the wait short without spinning.
        std::this_thread::sleep_for(Ms(2));
    }
    return true;
}

// Searches a snapshot of the log; the simulator thread may add entries afterwards.
bool logged(const Simulator& sim, FrameKind kind, const Bytes& bytes)
{
    const auto log = sim.frameLog();
    return std::any_of(log.begin(), log.end(), [&](const LogEntry& e) { return e.kind == kind && e.bytes == bytes; });
}

TEST(radiosim, FramesFailingTheirChecksGetNoReply)
{
    Bytes bad = writeFrame(0x800000, Bytes(16, 0x11));
    // Byte 22 of a write is its checksum, byte 23 its 0x06 tail, and byte 5 of a read its length
    // byte.
    bad[22] ^= 1;
    Bytes noTail = writeFrame(0x800000, Bytes(16, 0x11));
    noTail[23] = 0x00;
    Bytes wrongLen = readFrame(0x800000);
    wrongLen[5] = 0x20;
    // 0x8000000 lies past the last address, while 0x7FFFFF0 reads as zeros in the blank-radio
    // test. The play frame's 0x61 is one more than 0x5A + 5 + 1 = 0x60, which playback accepts.
    const std::pair<const char*, Bytes> refused[] = {
        {"write checksum", bad},
        {"write without 0x06", noTail},
        {"read length byte", wrongLen},
        {"read unaligned", readFrame(0x800008)},
        {"read past the end", readFrame(0x8000000)},
        {"count with non-zero bytes", {'X', 0, 0, 0, 1, 0x06}},
        {"data length byte", {'M', 0, 0, 0, 0, 0, 0, 0, 0, 0x08}},
        {"play checksum", {0x5A, 0, 0, 0, 5, 1, 0x61, 0x06}},
    };
    // One radio per frame, so a slow simulator thread cannot read two of them as one.
    for (const auto& [what, frame] : refused) {
        Rig r = startRig();
        r.pc->send(frame);
        // Waiting until every byte is counted as received proves the simulator had the whole frame
        // before silence is checked; without it, an empty receive could simply mean the frame was
        // not yet read.
        EXPECT_TRUE(eventually([&] { return r.sim->bytesReceived() == frame.size(); })) << what;
        // 150 ms of silence counts as no reply.
        EXPECT_TRUE(r.pc->receive(1, 150).empty()) << what;
        EXPECT_EQ(r.sim->readMemory(0x800000, 16), Bytes(16, 0)) << what << ": a refused write stores nothing";
        EXPECT_TRUE(r.sim->writtenBlocks().empty()) << what;
        // A read with the wrong length byte is still logged as a read, marked not accepted.
        if (frame == wrongLen) {
            const auto log = r.sim->frameLog();
            EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const LogEntry& e) {
                return e.kind == FrameKind::Read && !e.accepted && e.bytes[5] == 0x20;
            }));
        }
    }

    Rig r = startRig();
    // Unknown first bytes are skipped; the frame behind them is answered.
    EXPECT_EQ(r.pc->exchange(concat({{0x55, 0xAA, 0x00}, text("PROGRAM")}), 3, 5000), kZvAck);
    EXPECT_TRUE(logged(*r.sim, FrameKind::Unknown, {0x55, 0xAA, 0x00}));
    // A near-miss of the handshake text gets no reply within 150 ms.
    EXPECT_EQ(r.pc->exchange(text("PROGRAX"), 3, 150), Bytes{}) << "a broken text is no frame";

    // A frame cut short is dropped after the gap, so the resend is served whole.
    Rig cut = startRig();
    const Bytes part{'R', 0x00, 0x80};
    cut.pc->send(part);
    // After 120 ms of silence the part is dropped and logged as Unknown, so the following whole
    // read is answered rather than merged with it.
    EXPECT_TRUE(cut.pc->receive(1, 120).empty());
    EXPECT_TRUE(eventually([&] { return logged(*cut.sim, FrameKind::Unknown, part); })) << "the part is dropped";
    EXPECT_EQ(cut.pc->exchange(readFrame(0x800000), 24, 5000).size(), 24u);
}

TEST(radiosim, RecordingListDataAndPlayback)
{
    Options opt;
    const std::string dir = tempDir();
    // The recordings file is read by preload, so the rig is started with preload set.
    opt.recordingsFile = dir + "/rec.txt";
    std::ofstream(opt.recordingsFile) << kThreeRecordings;
    Rig r = startRig(opt, true);

    EXPECT_EQ(r.pc->exchange(text("PROGRAM"), 3), kZvAck);
    EXPECT_EQ(r.pc->exchange({0x02}, 16), kIdentifyDefault);
    // The count request answers with 3 in its last count byte.
    EXPECT_EQ(r.pc->exchange({'X', 0, 0, 0, 0, 0x06}, 6), (Bytes{0x58, 0x00, 0x00, 0x00, 0x03, 0x06}));

    // Index replies are 34 bytes: record number little-endian in bytes 1 to 4, size little-endian
    // in 9 to 12, the fields below in 13 to 24, call ID big-endian in 25 to 28, and 0x06 last.
    const Bytes idx0 = r.pc->exchange({'V', 0, 0, 0, 0, 0x06}, 34);
    ASSERT_EQ(idx0.size(), 34u);
    EXPECT_EQ(idx0[0], 0x56);
    // 12345 = 0x3039, so little-endian gives 0x39, 0x30, 0, 0.
    EXPECT_EQ(Bytes(idx0.begin() + 1, idx0.begin() + 5), (Bytes{0x39, 0x30, 0x00, 0x00})) << "record number LE";
    EXPECT_EQ(Bytes(idx0.begin() + 9, idx0.begin() + 13), (Bytes{20, 0, 0, 0})) << "size LE";
    // Duration 30 as two bytes, year 2024 = 0x07E8 low byte first, then month, day, hour, minute,
    // direction and type, then spare 0x0102 low byte first.
    EXPECT_EQ(Bytes(idx0.begin() + 13, idx0.begin() + 25),
              (Bytes{30, 0, 0xE8, 0x07, 5, 17, 9, 30, 1, 2, 0x02, 0x01}));
    EXPECT_EQ(Bytes(idx0.begin() + 25, idx0.begin() + 29), (Bytes{0x00, 0x00, 0x30, 0x39})) << "call ID BE";
    EXPECT_EQ(idx0[33], 0x06);

    const Bytes idx1 = r.pc->exchange({'V', 0, 0, 0, 1, 0x06}, 34);
    ASSERT_EQ(idx1.size(), 34u);
    EXPECT_EQ(Bytes(idx1.begin() + 9, idx1.begin() + 17), (Bytes{0x00, 0x01, 0x00, 0x00, 0x34, 0x12, 0xE8, 0x07}));
    // callid=-2 is sent as its 32-bit two's complement, 0xFFFFFFFE, big-endian.
    EXPECT_EQ(Bytes(idx1.begin() + 25, idx1.begin() + 29), (Bytes{0xFF, 0xFF, 0xFF, 0xFE}));
    const Bytes idx2 = r.pc->exchange({'V', 0, 0, 0, 2, 0x06}, 34);
    ASSERT_EQ(idx2.size(), 34u);
    // 0x80000000 stored little-endian puts 0x80 in byte 12, the top byte of the size.
    EXPECT_EQ(idx2[12], 0x80);
    // An index past the last recording gets no reply.
    EXPECT_TRUE(r.pc->exchange({'V', 0, 0, 0, 3, 0x06}, 34, 150).empty()) << "no fourth recording";

    // Data: bytes offset..offset+15, 0x00 past the end, checksum over bytes 1 to 25.
    for (uint8_t offset : {0, 16}) {
        // 'M' request: recording index in bytes 1 to 4, offset in 5 to 8, and 0x10 bytes wanted in
        // byte 9.
        const Bytes req{'M', 0, 0, 0, 0, 0, 0, 0, offset, 0x10};
        const Bytes d = r.pc->exchange(req, 28);
        ASSERT_EQ(d.size(), 28u);
        EXPECT_EQ(d[0], 0x4D);
        EXPECT_EQ(Bytes(d.begin() + 1, d.begin() + 10), Bytes(req.begin() + 1, req.end()));
        for (int i = 0; i < 16; ++i) {
            const unsigned pos = offset + i;
            // The first recording has no data of its own: its byte at position pos reads as the
            // low byte of 12345 + pos up to its size of 20, then 0. At offset 16 only positions 16
            // to 19 carry data.
            EXPECT_EQ(d[10 + i], pos < 20 ? uint8_t(12345 + pos) : 0) << pos;
        }
        unsigned sum = 0;
        for (int i = 1; i <= 25; ++i)
            sum += d[i];
        EXPECT_EQ(d[26], uint8_t(sum));
        EXPECT_EQ(d[27], 0x06);
    }
    // Recording index 2 returns its five fixture bytes, then zeros.
    const Bytes d2 = r.pc->exchange({'M', 0, 0, 0, 2, 0, 0, 0, 0, 0x10}, 28);
    ASSERT_EQ(d2.size(), 28u);
    EXPECT_EQ(Bytes(d2.begin() + 10, d2.begin() + 16), (Bytes{1, 2, 3, 4, 5, 0}));

    // "END" of the programming session, then playback.
    EXPECT_EQ(r.pc->exchange(text("END"), 1), kAck);
    // The "recording" text enters playback mode and is answered like the handshake.
    EXPECT_EQ(r.pc->exchange(text("recording"), 3), kZvAck);
    EXPECT_TRUE(r.sim->playbackMode());
    // Play frames carry position 5 and mode 1 or 0; their checksum byte is 0x5A + 5 + mode, which
    // gives 0x60 or 0x5F.
    EXPECT_EQ(r.pc->exchange({0x5A, 0x00, 0x00, 0x00, 0x05, 0x01, 0x60, 0x06}, 1), kAck);
    EXPECT_EQ(r.pc->exchange({0x5A, 0x00, 0x00, 0x00, 0x05, 0x00, 0x5F, 0x06}, 1), kAck);
    // In playback, END is answered like the handshake and leaves playback; the next END gets the
    // plain acknowledgement.
    EXPECT_EQ(r.pc->exchange(text("END"), 3), kZvAck);
    EXPECT_FALSE(r.sim->playbackMode());
    EXPECT_EQ(r.pc->exchange(text("END"), 1), kAck);

    const auto plays = r.sim->playLog();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].frame, (Bytes{0x5A, 0x00, 0x00, 0x00, 0x05, 0x01, 0x60, 0x06}));
    EXPECT_EQ(plays[0].position, 5u);
    EXPECT_EQ(plays[0].mode, 1);
    EXPECT_TRUE(plays[0].inPlayMode);
    EXPECT_EQ(plays[1].mode, 0);

    // A count the application must refuse can be reported on purpose.
    SimRecordStore big;
    big.reportedCount = 50001;
    r.sim->setRecordings(big);
    // 50001 = 0xC351, sent big-endian in the last four bytes of the count reply.
    EXPECT_EQ(r.pc->exchange({'X', 0, 0, 0, 0, 0x06}, 6), (Bytes{0x58, 0x00, 0x00, 0xC3, 0x51, 0x06}));
    std::filesystem::remove_all(dir);
}

// The simulator keeps serving after the client closes the pty; three fresh opens each get the
// identify reply.
TEST(radiosim, PortClosedAndReopenedBetweenExchanges)
{
    Rig r = startRig();
    EXPECT_EQ(r.pc->exchange(text("PROGRAM"), 3), kZvAck);
    // Destroying the client closes its descriptor.
    r.pc.reset();
    for (int i = 0; i < 3; ++i) {
        Client again(r.sim->ttyPath());
        ASSERT_TRUE(again.ok());
        EXPECT_EQ(again.exchange({0x02}, 16), kIdentifyDefault) << i;
    }
}

TEST(radiosim, QSerialPortOpensThePtyAndTalks)
{
    Rig r = startRig();
    r.pc.reset();
    const std::string dir = tempDir();
    const std::string link = dir + "/radio-tty";
    std::string err;
    // publishLink creates a second path to the pty in the temp folder, and both names are opened
    // in turn.
    ASSERT_TRUE(r.sim->publishLink(link, &err)) << err;
    auto roundTrip = [](QSerialPort& port, const QByteArray& frame, int want) {
        // clear drops bytes left from an earlier frame so that each reply is read fresh.
        port.clear();
        port.write(frame);
        port.waitForBytesWritten(300);
        QByteArray got;
        const auto end = SteadyClock::now() + Ms(5000);
        // Reads in waits of up to 100 ms until want bytes arrive or five seconds pass.
        while (got.size() < want && SteadyClock::now() < end) {
            if (port.waitForReadyRead(100))
                got += port.readAll();
        }
        return got;
    };
    for (const std::string& name : {r.sim->ttyPath(), link}) {
        for (int session = 0; session < 2; ++session) {
            QSerialPort port(QString::fromStdString(name));
            port.setBaudRate(921600);
            port.setDataBits(QSerialPort::Data8);
            port.setParity(QSerialPort::NoParity);
            port.setStopBits(QSerialPort::OneStop);
            port.setFlowControl(QSerialPort::NoFlowControl);
            ASSERT_TRUE(port.open(QIODevice::ReadWrite)) << name << ": " << port.errorString().toStdString();
            // The expected reply is kZvAck written as a QByteArray.
            EXPECT_EQ(roundTrip(port, "PROGRAM", 3), QByteArray("ZV\x06", 3)) << name;
            const QByteArray id = roundTrip(port, QByteArray(1, 0x02), 16);
            EXPECT_EQ(Bytes(id.begin(), id.end()), kIdentifyDefault) << name;
            port.close();
        }
    }
    std::filesystem::remove_all(dir);
}

// Each spec becomes one fault on its own rig; the same frame is sent three times and each reply
// compared, where an empty expectation means silence.
TEST(radiosim, FaultInjection)
{
    // block0 is the reply to a read at 0x800000; badSum changes its checksum from 0x90 to 0x91.
    // otherAddr is the reply for 0x800010, whose checksum is 0x80 + 0x10 + 0x10 = 0xA0.
    const Bytes block0 = concat({{0x57, 0x00, 0x80, 0x00, 0x00, 0x10}, Bytes(16, 0), {0x90, 0x06}});
    Bytes badSum = block0;
    badSum[22] = 0x91;
    const Bytes otherAddr = concat({{0x57, 0x00, 0x80, 0x00, 0x10, 0x10}, Bytes(16, 0), {0xA0, 0x06}});
    // otherModel and otherBand each change one byte of the identify reply, as the model= and band=
    // specs expect.
    Bytes otherModel = kIdentifyDefault;
    otherModel[1] = 'X';
    Bytes otherBand = kIdentifyDefault;
    otherBand[8] = 0x03;
    struct Case {
        const char* spec;
        Bytes frame;
        std::vector<Bytes> replies; // to the 1st, 2nd, 3rd frame
    } cases[] = {
        {"read@2:silent", readFrame(0x800000), {block0, {}, block0}},
        {"read@2+:silent", readFrame(0x800000), {block0, {}, {}}},
        {"any@2:dead", readFrame(0x800000), {block0, {}, {}}},
        {"read:badsum", readFrame(0x800000), {badSum, badSum, badSum}},
        {"identify@1:badsum", {0x02}, {concat({Bytes(kIdentifyDefault.begin(), kIdentifyDefault.end() - 1), {0x15}}),
                                       kIdentifyDefault, kIdentifyDefault}},
        {"read@1:extra=0xEE", readFrame(0x800000), {concat({block0, {0xEE}}), block0, block0}},
        {"read@3:addr", readFrame(0x800000), {block0, block0, otherAddr}},
        {"identify:model=XR47K", {0x02}, {otherModel, otherModel, otherModel}},
        {"identify@2:band=3", {0x02}, {kIdentifyDefault, otherBand, kIdentifyDefault}},
        {"read@1:split=40", readFrame(0x800000), {block0, block0, block0}},
    };
    for (const auto& c : cases) {
        Options opt;
        Fault f;
        std::string err;
        ASSERT_TRUE(parseFault(c.spec, &f, &err)) << err;
        opt.faults.push_back(f);
        Rig r = startRig(opt);
        for (size_t i = 0; i < c.replies.size(); ++i)
            EXPECT_EQ(r.pc->exchange(c.frame, std::max<size_t>(c.replies[i].size(), 1), c.replies[i].empty() ? 200 : 5000),
                      c.replies[i])
                << c.spec << " frame " << i + 1;
    }
}

namespace {

// The replies a log holds, each with the request it answers (the last one before it).
std::vector<std::pair<LogEntry, LogEntry>> repliesWithRequests(const std::vector<LogEntry>& log)
{
    std::vector<std::pair<LogEntry, LogEntry>> out;
    const LogEntry* request = nullptr;
    for (const LogEntry& e : log) {
        // A reply logged before any request is dropped; both parts of a split reply pair with the
        // same request.
        if (e.dir == Direction::FromPc)
            request = &e;
        else if (request)
            out.push_back({*request, e});
    }
    return out;
}

} // namespace

TEST(radiosim, SplitAndDelayedRepliesKeepTheirBytes)
{
    Options opt;
    Fault split, delay;
    std::string err;
    // The first read reply is split, with its second part 60 ms after the first, and the first
    // identify reply is held 250 ms.
    ASSERT_TRUE(parseFault("read@1:split=60", &split, &err));
    ASSERT_TRUE(parseFault("identify@1:delay=250", &delay, &err));
    opt.faults = {split, delay};
    Rig r = startRig(opt);

    EXPECT_EQ(r.pc->exchange(readFrame(0x800000), 24, 5000).size(), 24u);
    const auto t = SteadyClock::now();
    EXPECT_EQ(r.pc->exchange({0x02}, 16, 5000), kIdentifyDefault);
    EXPECT_GE(SteadyClock::now() - t, Ms(250));

    // The first half of the read reply, the second 60 ms after it, the identify reply 250 ms after
    // its request: as planned, and none left early.
    const auto replies = repliesWithRequests(r.sim->frameLog());
    ASSERT_EQ(replies.size(), 3u);
    // The 24-byte read reply is logged as two 12-byte halves, making three replies in all.
    EXPECT_EQ(replies[0].second.bytes.size(), 12u);
    EXPECT_EQ(replies[1].second.bytes.size(), 12u);
    // dueUs is the planned send time and timeUs the actual one: the plan must match the spec
    // exactly, and the send may never come before it.
    EXPECT_EQ(replies[1].second.dueUs - replies[0].second.dueUs, 60000);
    EXPECT_NEAR(double(replies[2].second.dueUs - replies[2].first.timeUs), 250000.0, 1.0);
    for (const auto& [request, reply] : replies)
        EXPECT_GE(reply.timeUs, reply.dueUs);
}

// Each reply is due the wire time of request and reply (ten bits a byte) and the turnaround after
// its request, and never leaves before; how close to that it leaves is a figure of session-bench.
TEST(radiosim, PacingWaitsForTheWireTime)
{
    // Worked case: 6 + 24 bytes at ten bits each is 300 bits, and 300 / 9600 s = 31250 µs; a 2000
    // µs turnaround raises that to 33250 µs.
    const struct {
        unsigned baud, turnaroundUs;
        double dueAfterUs;
    } cases[] = {
        {9600, 0, 31250.0},    // 6 + 24 bytes at 9600 baud
        {9600, 2000, 33250.0},
        {0, 0, 0.0},           // no pacing by default
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.baud);
        SCOPED_TRACE(c.turnaroundUs);
        Options opt;
        opt.baud = c.baud;
        opt.turnaroundUs = c.turnaroundUs;
        Rig r = startRig(opt);
        // Three reads on the same rig, each timed from the send to the last of its 24 bytes.
        for (int i = 0; i < 3; ++i) {
            const auto t = SteadyClock::now();
            r.pc->send(readFrame(0x800000));
            EXPECT_EQ(r.pc->receive(24, 5000).size(), 24u);
            const double us = std::chrono::duration<double, std::micro>(SteadyClock::now() - t).count();
            EXPECT_GE(us, c.dueAfterUs);
        }
        const auto replies = repliesWithRequests(r.sim->frameLog());
        ASSERT_EQ(replies.size(), 3u);
        for (const auto& [request, reply] : replies) {
            EXPECT_NEAR(double(reply.dueUs - request.timeUs), c.dueAfterUs, 1.0);
            EXPECT_GE(reply.timeUs, reply.dueUs);
            // A paced reply still leaves in one write.
            EXPECT_EQ(reply.bytes.size(), 24u) << "one write";
        }
        // 3 × 6 request bytes in and 3 × 24 reply bytes out.
        EXPECT_EQ(r.sim->bytesReceived(), 18u);
        EXPECT_EQ(r.sim->bytesSent(), 72u);
    }
}

TEST(radiosim, PreloadsAndDumps)
{
    const std::string dir = tempDir();
    Bytes picture(kBootPictureSize);
    // The picture bytes follow i * 7, so a byte in the wrong place differs from the expectation.
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = uint8_t(i * 7);
    Bytes embedded(256, 0);
    // The embedded block lies at 0x2FA0000: its bytes 0x30 and 0x28 read back at 0x2FA0030 and
    // 0x2FA0028.
    std::memcpy(&embedded[0x30], "SN0001", 6);
    embedded[0x28] = 'x'; // the password option overrides it
    Bytes image(0x1000, 0);
    image[0x10] = 0x42;
    writeFile(dir + "/pic.bin", picture);
    writeFile(dir + "/emb.bin", embedded);
    writeFile(dir + "/image.bin", image);

    Options opt;
    opt.imageFile = dir + "/image.bin";
    opt.bootPictureFile = dir + "/pic.bin";
    opt.embeddedFile = dir + "/emb.bin";
    opt.hasPassword = true;
    // The two-character password lands as '1', '2' and two zero bytes, in place of the embedded
    // 'x'.
    opt.password = "12";
    opt.dumpFile = dir + "/dump.bin";
    opt.dumpWrittenFile = dir + "/written.txt";
    opt.dumpRegions.push_back({kBootPictureAddr, kBootPictureSize, dir + "/pic-out.bin"});
    Rig r = startRig(opt, true);

    // Reading 0x2FA0020 returns embedded bytes 0x20 to 0x2F, with the password in bytes 8 to 11 of
    // the data.
    EXPECT_EQ(r.pc->exchange(readFrame(0x10), 24), readReply(0x10, concat({{0x42}, Bytes(15, 0)})));
    EXPECT_EQ(r.pc->exchange(readFrame(0x2FA0020), 24),
              readReply(0x2FA0020, concat({Bytes(8, 0), {'1', '2', 0, 0}, Bytes(4, 0)})));
    EXPECT_EQ(r.sim->readMemory(0x2FA0030, 6), text("SN0001"));
    EXPECT_EQ(r.sim->readMemory(kBootPictureAddr, kBootPictureSize), picture);

    const Bytes data(16, 0x5C);
    // 0x42C0010 is 16 bytes into the boot picture, so the picture dump expects bytes 16 to 31
    // replaced.
    EXPECT_EQ(r.pc->exchange(writeFrame(0x42C0010, data), 1), kAck);
    EXPECT_EQ(r.pc->exchange(writeFrame(0x800000, data), 1), kAck);
    EXPECT_FALSE(std::filesystem::exists(opt.dumpWrittenFile)) << "nothing dumped before END";
    EXPECT_EQ(r.pc->exchange(text("END"), 1), kAck);
    // The dumps follow the reply: wait for them (the minute is only a limit for dumps that never
    // come).
    for (int i = 0; i < 3000 && !std::filesystem::exists(opt.dumpFile); ++i)
        ::usleep(20000);
    // The loop above waits at most 3000 × 20 ms; stop then ends the simulator's thread before the
    // files are read.
    r.sim->stop();

    std::string written;
    // With '\0' as delimiter, getline reads the whole text file into one string.
    std::getline(std::ifstream(opt.dumpWrittenFile), written, '\0');
    // Written blocks are listed in address order, not in the order they were written, each as a
    // hex address and its 16 bytes.
    EXPECT_EQ(written, "00800000: 5C 5C 5C 5C 5C 5C 5C 5C 5C 5C 5C 5C 5C 5C 5C 5C\n"
                       "042C0010: 5C 5C 5C 5C 5C 5C 5C 5C 5C 5C 5C 5C 5C 5C 5C 5C\n");
    Bytes expectPic = picture;
    std::fill(expectPic.begin() + 16, expectPic.begin() + 32, 0x5C);
    EXPECT_EQ(fileBytes(dir + "/pic-out.bin"), expectPic);
    // The full dump covers the whole memory, image, embedded block and blank 0xFF ranges included.
    EXPECT_EQ(std::filesystem::file_size(opt.dumpFile), uintmax_t(SimMemory::kSize));
    std::ifstream dump(opt.dumpFile, std::ios::binary);
    auto at = [&](uint32_t addr, size_t n) {
        Bytes b(n);
        dump.seekg(addr);
        dump.read(reinterpret_cast<char*>(b.data()), std::streamsize(n));
        return b;
    };
    // Spot checks at the edges: 0x26404E2 holds the last 0xFF of one range and 0x2609C3F the last
    // of the other.
    EXPECT_EQ(at(0x10, 2), (Bytes{0x42, 0x00}));
    EXPECT_EQ(at(0x800000, 16), data);
    EXPECT_EQ(at(0x2640000, 2), (Bytes{0xFF, 0xFF}));
    EXPECT_EQ(at(0x26404E2, 2), (Bytes{0xFF, 0x00}));
    EXPECT_EQ(at(0x2609C3F, 2), (Bytes{0xFF, 0x00}));
    EXPECT_EQ(at(0x2FA0028, 4), (Bytes{'1', '2', 0, 0}));

    // The dump loads back as an image.
    Options back;
    // Loading the dump as an image reproduces the written data and the 0xFF fill.
    back.imageFile = opt.dumpFile;
    Simulator again(back);
    std::string err;
    ASSERT_TRUE(again.preload(&err)) << err;
    EXPECT_EQ(again.readMemory(0x800000, 16), data);
    EXPECT_EQ(again.readMemory(0x2640000, 1), Bytes{0xFF});
    std::filesystem::remove_all(dir);
}

TEST(radiosim, BadPreloadsAreRefused)
{
    const std::string dir = tempDir();
    // 100 bytes fall short of kBootPictureSize, and 257 bytes are one more than the 256-byte
    // embedded block.
    writeFile(dir + "/short-pic.bin", Bytes(100));
    writeFile(dir + "/big-emb.bin", Bytes(257));
    std::ofstream(dir + "/bad-rec.txt") << "rec no=1 size=oops\n";
    struct Case {
        const char* what;
        Options opt;
    } cases[5];
    cases[0] = {"picture size", {}};
    cases[0].opt.bootPictureFile = dir + "/short-pic.bin";
    cases[1] = {"embedded size", {}};
    cases[1].opt.embeddedFile = dir + "/big-emb.bin";
    cases[2] = {"missing image", {}};
    cases[2].opt.imageFile = dir + "/none.bin";
    cases[3] = {"password length", {}};
    cases[3].opt.hasPassword = true;
    // Five characters are more than the four password bytes read back at 0x2FA0028.
    cases[3].opt.password = "12345";
    cases[4] = {"fixture", {}};
    cases[4].opt.recordingsFile = dir + "/bad-rec.txt";
    for (auto& c : cases) {
        Simulator sim(c.opt);
        std::string err;
        // Each case must fail preload and explain why.
        EXPECT_FALSE(sim.preload(&err)) << c.what;
        EXPECT_FALSE(err.empty()) << c.what;
    }
    std::filesystem::remove_all(dir);
}

TEST(radiosim, FixtureFaultAndCommandLineParsing)
{
    SimRecordStore store;
    std::string err;
    ASSERT_TRUE(parseRecordFixture(kThreeRecordings, &store, &err)) << err;
    ASSERT_EQ(store.recordings.size(), 3u);
    EXPECT_EQ(store.count(), 3);
    // callid=-2 parses to -2, and size 0x80000000 keeps its full unsigned value.
    EXPECT_EQ(store.recordings[1].callId, -2);
    EXPECT_EQ(store.recordings[2].dataSize, 0x80000000u);
    EXPECT_EQ(store.recordings[2].data, (Bytes{1, 2, 3, 4, 5}));
    // After a count= line, count() gives that value.
    ASSERT_TRUE(parseRecordFixture("count=50001\n", &store, &err));
    EXPECT_EQ(store.count(), 50001);
    for (const char* bad : {"rec month=256", "rec data=0", "rec colour=1", "record no=1", "rec no"})
        EXPECT_FALSE(parseRecordFixture(bad, &store, &err)) << bad;
    // err comes from the last refused fixture and names its line, counted from 1.
    EXPECT_EQ(err.rfind("line 1:", 0), 0u);

    for (const char* bad : {"read", "read@0:silent", "reed:silent", "read:explode", "identify:band", "read:extra=300",
                            "unknown:silent", "read@x:silent"})
        EXPECT_FALSE(parseFault(bad, nullptr, &err)) << bad;

    Options opt;
    bool help = false;
    // An option takes its value as the next word or after =, as --turnaround-us=2000 shows.
    ASSERT_TRUE(parseCommandLine({"--link", "/tmp/x", "--baud", "9600", "--turnaround-us=2000", "--model", "AB",
                                  "--band", "0x11", "--fw", "12", "--version-byte", "0", "--password", "1234",
                                  "--fault", "read@3+:silent", "--dump-region", "0x42C0000,40960,/tmp/p.bin",
                                  "--record-count", "50001", "--trace"},
                                 &opt, &help, &err))
        << err;
    EXPECT_FALSE(help);
    EXPECT_EQ(opt.linkPath, "/tmp/x");
    EXPECT_EQ(opt.baud, 9600u);
    EXPECT_EQ(opt.turnaroundUs, 2000u);
    const Bytes id = identifyReply(opt.identity);
    // The identify reply built from the parsed identity carries --model AB, --band 0x11 and --fw
    // 12 in place of the defaults.
    EXPECT_EQ(id, (Bytes{0x49, 'A', 'B', 0, 0, 0, 0, 0, 0x11, '1', '2', 0xFF, 0xFF, 0x00, 0x00, 0x06}));
    ASSERT_EQ(opt.faults.size(), 1u);
    // "read@3+" parses to nth 3 with onward set.
    EXPECT_EQ(opt.faults[0].nth, 3u);
    EXPECT_TRUE(opt.faults[0].onward);
    ASSERT_EQ(opt.dumpRegions.size(), 1u);
    // The region parsed from 0x42C0000 must start at kBootPictureAddr.
    EXPECT_EQ(opt.dumpRegions[0].addr, kBootPictureAddr);
    EXPECT_EQ(opt.recordCount, 50001);
    EXPECT_TRUE(opt.trace);
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"--baud"}, {"--band", "256"}, {"--model", "TOOLONGX"}, {"--bogus"},
                                               {"--dump-region", "0x7FFFFFF,2,/tmp/x"}, {"--fault", "x"}})
        EXPECT_FALSE(parseCommandLine(bad, &opt, &help, &err)) << bad[0];
    // --help succeeds and sets help.
    ASSERT_TRUE(parseCommandLine({"--help"}, &opt, &help, &err));
    EXPECT_TRUE(help);
    // The help text must mention each listed option.
    for (const char* word : {"--model", "--image", "--dump", "--recordings", "--fault", "--baud", "--turnaround-us"})
        EXPECT_NE(helpText().find(word), std::string::npos) << word;
}
