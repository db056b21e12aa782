// Recording list and data reads and playback on the radio: the frames and reply checks on their
// own, and whole sessions against the simulated radio through the real serial-port code.
#include "RadioSim.h"
#include "support/SimSessionFixture.h"

#include "codeplug/ModInitData.h"
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/RunGlobals.h"
#include "link/LinkHooks.h"
#include "link/ModCommFun.h"
#include "link/ModFun_Pro.h"
#include "link/Mod_Record.h"
#include "link/Mod_Record_Play.h"
#include "link/Mod_basComm.h"
#include "link/SessionUi.h"
#include "link/ui/Frm_Opt_Record.h"
#include "link/ui/Frm_X_Record.h"
#include "platform/Prompt.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QFileInfo>
#include <QRegularExpression>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using radiosim::Direction;
using radiosim::FrameKind;
using Bytes = std::vector<uint8_t>;

namespace {

// Looks up a text by id in the language resetState sets with SetLanguage(1), so the expectations
// compare against the same strings the code under test shows.
QString T(long long id)
{
    return ModFunLang::GetLangText(id);
}

// Copies a fixed-size frame into a vector so EXPECT_EQ can compare it with a braced byte list of
// any length.
template <size_t N>
Bytes bytesOf(const std::array<uint8_t, N>& a)
{
    return Bytes(a.begin(), a.end());
}

// Turns a simulator fault rule into a Fault. A rule the parser rejects fails the running test with
// the parser's message, and a default Fault is returned so the test still goes on.
radiosim::Fault fault(const char* rule)
{
    radiosim::Fault f;
    std::string err;
    EXPECT_TRUE(radiosim::parseFault(rule, &f, &err)) << err;
    return f;
}

// A 34-byte index reply with the fields in the radio's byte orders.
Bytes indexReply(uint32_t no, uint32_t size, uint16_t year, int32_t callId)
{
    Bytes r(34, 0);
    r[0] = 'V';
    // Record number and size go in low byte first (bytes 1-4 and 9-12), the call id high byte
    // first (bytes 25-28). For example, callId 12345 = 0x00003039 lands as 00 00 30 39.
    for (int i = 0; i < 4; ++i) {
        r[1 + i] = uint8_t(no >> (8 * i));
        r[9 + i] = uint8_t(size >> (8 * i));
        r[25 + i] = uint8_t(uint32_t(callId) >> (24 - 8 * i));
    }
    // Duration 30 sits at byte 13. The year is low byte first in bytes 15-16, so 2024 = 0x07E8
    // lands as E8 07. Bytes 17-22 give the 3, 5, 7, 9, 1, 2 that IndexReplyMixesByteOrders expects
    // for month, day, hour, minute, direction and call type.
    r[13] = 30;
    r[15] = uint8_t(year);
    r[16] = uint8_t(year >> 8);
    r[17] = 3, r[18] = 5, r[19] = 7, r[20] = 9, r[21] = 1, r[22] = 2;
    r[23] = 0x02, r[24] = 0x01;
    // The tests replace this 0x06 trailer with 0x15 to build a reply the check must refuse.
    r[33] = 0x06;
    return r;
}

// The chunk goes into bytes 10-25, so it must be at most 16 bytes or the copy runs into the
// checksum and trailer.
Bytes dataReply(const Bytes& chunk16)
{
    Bytes r(28, 0);
    r[0] = 'M';
    std::copy(chunk16.begin(), chunk16.end(), r.begin() + 10);
    unsigned s = 0;
    // Bytes 1-9 stay zero, so the checksum is the chunk's byte sum modulo 256. Flipping its low
    // bit gives a reply whose sum no longer matches.
    for (int i = 1; i <= 25; ++i)
        s += r[size_t(i)];
    r[26] = uint8_t(s);
    r[27] = 0x06;
    return r;
}

// Each byte is i*7+1 modulo 256 (1, 8, 15, ...), so a chunk stored at the wrong offset shows up.
// Because 7 and 256 share no factor, all 256 values of a 256-byte pattern differ.
Bytes pattern(int n)
{
    Bytes b(size_t(n), 0);
    for (int i = 0; i < n; ++i)
        b[size_t(i)] = uint8_t(i * 7 + 1);
    return b;
}

// Puts every global the recording code reads back to a known start, so the tests do not depend on
// their order.
void resetState()
{
    ModFunLang::SetLanguage(1);
    ResetRunGlobals();
    ResetCodeplugState();
    ModInitData::InitAllTables();
    // Hooks are reset before the recording hooks go in, so nothing a previous test installed stays
    // active.
    LinkHooks::resetHooks();
    InstallRecordingHooks();
    gCommOpType = 0;
    gCommState = 0;
    gCommTxFrame = {};
    gRecordComm.Selected = 0;
    gRecordComm.Index = -1;
    gRecordComm.Count = 0;
    // Offset starts 16 below the first chunk's offset 0. The data-reply test sets it by hand
    // before each reply.
    gRecordComm.Offset = -16;
    gRecordComm.Length = 0;
    gRecordView = {};
    gRecordViewData = {};
    Mod_Record_Play::ResetPlayState();
    // The clock and the callbacks are cleared, so a lambda that captured a finished test's locals
    // is never called again.
    Mod_Record_Play::SetClock({});
    Mod_Record_Play::SetPlayModeOverCallback({});
    Mod_Record::SetListShownCallback({});
    Mod_Record::SetRecordShownCallback({});
}

} // namespace

// ---- Frames and reply checks ----

TEST(recording, FramesAreExact)
{
    // Numbers in frames go high byte first: 0x01020304 is sent as 01 02 03 04. The data frame
    // carries record 2 and offset 0xF0 this way, then 0x10, the 16 bytes a data reply holds.
    EXPECT_EQ(bytesOf(Mod_Record::CountFrame()), (Bytes{0x58, 0, 0, 0, 0, 0x06}));
    EXPECT_EQ(bytesOf(Mod_Record::IndexFrame(0x01020304)), (Bytes{0x56, 1, 2, 3, 4, 0x06}));
    EXPECT_EQ(bytesOf(Mod_Record::DataFrame(2, 0xF0)), (Bytes{0x4D, 0, 0, 0, 2, 0, 0, 0, 0xF0, 0x10}));
    // The play frame's seventh byte is the low byte of the sum of the first six bytes. Starting
    // record 5 gives 0x5A + 5 + 1 = 0x60; stopping it gives 0x5A + 5 + 0 = 0x5F.
    EXPECT_EQ(bytesOf(Mod_Record_Play::PlayFrame(5, 1)), (Bytes{0x5A, 0, 0, 0, 5, 1, 0x60, 0x06}));
    EXPECT_EQ(bytesOf(Mod_Record_Play::PlayFrame(5, 0)), (Bytes{0x5A, 0, 0, 0, 5, 0, 0x5F, 0x06}));
}

// The count is a signed big-endian 32-bit value. 00 00 C3 50 is 50000, the largest accepted, and
// FF FF FF FF is -1, also accepted. 50001, a 0x15 trailer, a wrong lead byte and a 5-byte reply
// are all refused. A refused reply leaves Count at the -1 the third case stored.
TEST(recording, CountReplyIsSignedAndLimited)
{
    resetState();
    // Slot 7 is filled first to show what an accepted count clears and what it keeps.
    gRecordComm.List[7].Valid = 1;
    gRecordComm.List[7].Duration = 99;
    gRecordComm.Data[7] = {1, QByteArray("abc")};
    struct Case {
        Bytes reply;
        bool accepted;
        int32_t count;
    } cases[] = {
        {{'X', 0, 0, 0, 3, 6}, true, 3},
        {{'X', 0, 0, 0xC3, 0x50, 6}, true, 50000},
        {{'X', 0xFF, 0xFF, 0xFF, 0xFF, 6}, true, -1},
        {{'X', 0, 0, 0xC3, 0x51, 6}, false, -1},   // 50,001: refused, state unchanged
        {{'X', 0, 0, 0, 3, 0x15}, false, -1},
        {{'Y', 0, 0, 0, 3, 6}, false, -1},
        {{'X', 0, 0, 0, 3}, false, -1},            // short
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.reply));
        EXPECT_EQ(Mod_Record::CheckRecordCountReply(c.reply.data(), int(c.reply.size())), c.accepted);
        EXPECT_EQ(gRecordComm.Count, c.count);
        // No count reply, accepted or not, moves Index off -1.
        EXPECT_EQ(gRecordComm.Index, -1);
    }
    // Accepting frees every slot but keeps the other fields and the data bytes.
    EXPECT_EQ(gRecordComm.List[7].Valid, 0);
    EXPECT_EQ(gRecordComm.List[7].Duration, 99);
    EXPECT_EQ(gRecordComm.Data[7].Loaded, 0);
    EXPECT_EQ(gRecordComm.Data[7].Data, QByteArray("abc"));
}

// A record number or size with bit 31 set reads as 0, while the call id keeps its sign (FF FF FF
// FF is -1). A year is stored as int16, so 0x8001 becomes -32767.
TEST(recording, IndexReplyMixesByteOrders)
{
    resetState();
    struct Case {
        Bytes reply;
        int32_t recordNo, dataSize, callId;
        int16_t year;
    } cases[] = {
        {indexReply(12345, 256, 2024, 12345), 12345, 256, 12345, 2024},
        {indexReply(0x80000001, 0x80000000, 2024, -1), 0, 0, -1, 2024},
        {indexReply(7, 0x7FFFFFFF, 0x8001, 0), 7, 0x7FFFFFFF, 0, int16_t(0x8001)}, // low 16 bits kept
    };
    // Index names the slot a reply fills, so all three cases land in List[4].
    gRecordComm.Index = 4;
    for (const auto& c : cases) {
        ASSERT_TRUE(Mod_Record::CheckRecordIndexReply(c.reply.data(), int(c.reply.size())));
        const RecordingRec& r = gRecordComm.List[4];
        EXPECT_EQ(r.Valid, 1);
        EXPECT_EQ(r.RecordNo, c.recordNo);
        EXPECT_EQ(r.DataSize, c.dataSize);
        EXPECT_EQ(r.CallId, c.callId);
        EXPECT_EQ(r.Year, c.year);
        EXPECT_EQ(r.Duration, 30);
        EXPECT_EQ((std::array<int, 6>{r.Month, r.Day, r.Hour, r.Minute, r.Direction, r.CallType}),
                  (std::array<int, 6>{3, 5, 7, 9, 1, 2}));
        EXPECT_EQ(r.Spare, 0x0102);
    }
    Bytes bad = indexReply(1, 1, 1, 1);
    bad[33] = 0x15;
    EXPECT_FALSE(Mod_Record::CheckRecordIndexReply(bad.data(), 34));
    Bytes good = indexReply(1, 1, 1, 1);
    gRecordComm.Index = -1; // no request in flight: nothing is stored out of range
    EXPECT_FALSE(Mod_Record::CheckRecordIndexReply(good.data(), 34));
    // A count of at most 50000 gives indices 0 to 49999, so 50000 is refused too.
    gRecordComm.Index = 50000;
    EXPECT_FALSE(Mod_Record::CheckRecordIndexReply(good.data(), 34));
}

// Selected is a 1-based row, so row 3 is read into slot 2. The view gives a size of 20 bytes, so
// the chunk at offset 16 contributes only its first 4 bytes.
TEST(recording, DataReplyStoresOnlyBytesOfTheRecording)
{
    resetState();
    // InitRecordRead checks the view's Valid and DataSize, not the list slot, so only the view is
    // filled here.
    gRecordComm.Selected = 3;
    gRecordView.Valid = 1;
    gRecordView.DataSize = 20;
    ASSERT_TRUE(Mod_Record::InitRecordRead());
    EXPECT_EQ(gRecordComm.Index, 2);
    const Bytes data = pattern(32);
    gRecordComm.Offset = 0;
    Bytes r0 = dataReply(Bytes(data.begin(), data.begin() + 16));
    ASSERT_TRUE(Mod_Record::CheckRecordDataReply(r0.data(), 28));
    gRecordComm.Offset = 16;
    Bytes r1 = dataReply(Bytes(data.begin() + 16, data.end()));
    Bytes broken = r1;
    // Changing the checksum byte alone makes the chunk's sum disagree with byte 26.
    broken[26] ^= 1;
    EXPECT_FALSE(Mod_Record::CheckRecordDataReply(broken.data(), 28));
    // The buffer already holds 20 bytes after InitRecordRead, so the refused reply leaves
    // positions 16-19 at zero.
    EXPECT_EQ(gRecordComm.Data[2].Data.mid(16), QByteArray(4, '\0')) << "a bad checksum stores nothing";
    ASSERT_TRUE(Mod_Record::CheckRecordDataReply(r1.data(), 28));
    EXPECT_EQ(gRecordComm.Data[2].Data, QByteArray(reinterpret_cast<const char*>(data.data()), 20));
    // Only after the finish does the view data count as loaded and take the 20 read bytes.
    Mod_Record::FinishRecordRead();
    EXPECT_EQ(gRecordViewData.Loaded, 1);
    EXPECT_EQ(gRecordViewData.Data.size(), 20);
}

// Refused cases: a view not marked valid, a size of 0 or -5, and rows 0 and 50001, which are
// outside the list.
TEST(recording, InitRecordReadRefusesWhatCannotBeRead)
{
    resetState();
    struct Case {
        int32_t selected;
        int16_t valid;
        int32_t size;
        bool ok;
    } cases[] = {
        {1, 1, 16, true}, {1, 0, 16, false}, {1, 1, 0, false}, {1, 1, -5, false}, {0, 1, 16, false}, {50001, 1, 16, false},
    };
    for (const auto& c : cases) {
        gRecordComm.Selected = c.selected;
        gRecordView.Valid = c.valid;
        gRecordView.DataSize = c.size;
        EXPECT_EQ(Mod_Record::InitRecordRead(), c.ok) << c.selected << " " << c.valid << " " << c.size;
    }
}

// ---- Sessions against the simulated radio ----

namespace {

// Records every message; a Retry question runs onRetry and is answered Retry once, then Cancel.
class Prompter : public platform::RecordingPrompter
{
public:
    std::function<void()> onRetry;
    // Only the first Retry question is answered Retry. A session that fails again after its retry
    // gets Cancel, so a test cannot loop.
    int retries = 0;
    platform::Answer message(const QString& text, const QString& title, platform::Buttons buttons,
                             platform::Icon icon) override
    {
        shown.append({text, title, buttons, icon});
        // onRetry runs before the Retry answer, so a test can clear the simulator's faults in time
        // for the resumed session.
        if (buttons == platform::Buttons::RetryCancel) {
            if (onRetry && retries++ == 0) {
                onRetry();
                return platform::Answer::Retry;
            }
            return platform::Answer::Cancel;
        }
        return platform::Answer::Ok;
    }
    QStringList texts() const
    {
        QStringList out;
        for (const auto& s : shown)
            out.append(s.text);
        return out;
    }
};

class RecordingSession : public ::testing::Test
{
protected:
    radiosim::Simulator sim;
    Prompter prompter;
    // Declared after prompter, so it is destroyed first and never points at a prompter that is
    // already gone.
    platform::ScopedPrompter scoped{prompter};
    HeadlessSessionUi ui;

    void SetUp() override
    {
        resetState();
        setSessionUi(&ui);
        radiosim::SimRecordStore store;
        radiosim::SimRecording a;
        a.recordNo = 12345;
        a.dataSize = 256;
        a.duration = 30;
        a.year = 2024, a.month = 3, a.day = 5, a.hour = 7, a.minute = 9;
        a.callId = 12345;
        a.data = pattern(256);
        // The second recording reports a size with bit 31 set and has no data. The list read
        // stores its size as 0, so it cannot be read.
        radiosim::SimRecording b = a;
        b.recordNo = 2;
        b.dataSize = 0x80000000u;
        b.data.clear();
        radiosim::SimRecording c = a;
        c.recordNo = 3;
        c.dataSize = 20;
        c.data = pattern(20);
        store.recordings = {a, b, c};
        sim.setRecordings(store);
        // If the simulator does not start, the failure ends the test before its body runs.
        ASSERT_NO_FATAL_FAILURE(startSim(sim));
        endWaitsOnSilence(sim); // a silent radio costs no real timeouts
    }

    void TearDown() override
    {
        // Waits are stopped before the simulator, and the session state is checked last. Every
        // session, failed ones included, must have closed its port and cleared the op type.
        stopSimWaits();
        sim.stop();
        setSessionUi(nullptr);
        LinkHooks::resetHooks();
        EXPECT_EQ(gCommOpType, 0);
        EXPECT_EQ(gCommHandle, 0);
    }

    // Frames the program sent of one kind, in the order the simulator logged them.
    std::vector<Bytes> sentOf(FrameKind kind) const
    {
        std::vector<Bytes> out;
        for (const auto& e : sim.frameLog())
            if (e.dir == Direction::FromPc && e.kind == kind)
                out.push_back(e.bytes);
        return out;
    }

    // The op type set before OpenCommPort decides what SendProgram runs. The result is the
    // session's own verdict, read from LastSessionOk.
    bool readList()
    {
        gCommOpType = OpReadRecordList;
        if (!ModFun_Pro::OpenCommPort())
            return false;
        ModCommFun::SendProgram();
        return ModFun_Pro::LastSessionOk();
    }

    // The row's record and data are copied into the view first, because InitRecordRead checks the
    // view.
    bool readData(int row)
    {
        gRecordComm.Selected = row;
        gRecordView = gRecordList[size_t(row - 1)];
        gRecordViewData = gRecordListData[size_t(row - 1)];
        gCommOpType = OpReadRecording;
        if (!ModFun_Pro::OpenCommPort())
            return false;
        // When InitRecordRead refuses, no session runs to close the port, so it is closed here and
        // the op type cleared. TearDown checks both.
        if (!Mod_Record::InitRecordRead()) {
            Mod_basComm::ClosePort();
            gCommOpType = 0;
            return false;
        }
        ModCommFun::SendProgram();
        return ModFun_Pro::LastSessionOk();
    }
};

// Reads bytes 5-8 high byte first, the offset field laid out as in DataFrame(2, 0xF0).
std::vector<uint32_t> offsetsOf(const std::vector<Bytes>& frames)
{
    std::vector<uint32_t> out;
    for (const auto& f : frames)
        out.push_back((uint32_t(f[5]) << 24) | (uint32_t(f[6]) << 16) | (uint32_t(f[7]) << 8) | f[8]);
    return out;
}

} // namespace

// Three recordings give three index frames, numbered 0, 1 and 2 high byte first. Slots 0-2 fill,
// and slot 10, set beforehand, is freed. The second recording's size arrives as 0.
TEST_F(RecordingSession, ListReadFillsThreeSlotsAndFreesTheRest)
{
    gRecordList[10].Valid = 1;
    int shown = 0;
    Mod_Record::SetListShownCallback([&] { ++shown; });
    ASSERT_TRUE(readList());
    EXPECT_EQ(sentOf(FrameKind::Count).size(), 1u);
    EXPECT_EQ(sentOf(FrameKind::Index),
              (std::vector<Bytes>{{0x56, 0, 0, 0, 0, 6}, {0x56, 0, 0, 0, 1, 6}, {0x56, 0, 0, 0, 2, 6}}));
    EXPECT_EQ(sentOf(FrameKind::End).size(), 1u);
    EXPECT_EQ((std::array<int, 4>{gRecordList[0].Valid, gRecordList[1].Valid, gRecordList[2].Valid, gRecordList[3].Valid}),
              (std::array<int, 4>{1, 1, 1, 0}));
    EXPECT_EQ(gRecordList[10].Valid, 0);
    EXPECT_EQ(gRecordList[0].RecordNo, 12345);
    EXPECT_EQ(gRecordList[0].CallId, 12345);
    EXPECT_EQ(gRecordList[0].DataSize, 256);
    EXPECT_EQ(gRecordList[1].DataSize, 0);
    EXPECT_EQ(gRecordList[0].Year, 2024);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(prompter.texts().back(), T(2004));
}

// A reported count of 50001 is refused each time. Three count frames go out, no index frame
// follows, and slot 4 keeps its record: a failed list read leaves the previous list in place.
TEST_F(RecordingSession, RefusedCountIsResentAndAFailedListKeepsThePreviousOne)
{
    radiosim::SimRecordStore store;
    store.reportedCount = 50001;
    sim.setRecordings(store);
    gRecordList[4].Valid = 1;
    gRecordList[4].RecordNo = 77;
    EXPECT_FALSE(readList());
    EXPECT_EQ(sentOf(FrameKind::Count).size(), 3u);
    EXPECT_TRUE(sentOf(FrameKind::Index).empty());
    EXPECT_EQ(gRecordList[4].Valid, 1);
    EXPECT_EQ(gRecordList[4].RecordNo, 77);
    EXPECT_TRUE(prompter.texts().contains(NoAnswerText(99017)));
    EXPECT_EQ(prompter.texts().back(), T(2006));
}

// Zero and a negative count both end a successful read with no index frame, and both free slot 0.
// The logs are cleared each round, so only that round's frames are checked.
TEST_F(RecordingSession, EmptyOrNegativeCountEndsAtOnce)
{
    for (int32_t n : {0, -3}) {
        radiosim::SimRecordStore store;
        store.reportedCount = n;
        sim.setRecordings(store);
        sim.clearLogs();
        gRecordList[0].Valid = 1;
        ASSERT_TRUE(readList()) << n;
        EXPECT_TRUE(sentOf(FrameKind::Index).empty());
        EXPECT_EQ(gRecordList[0].Valid, 0);
    }
}

// 256 bytes in 16-byte chunks give sixteen data frames at offsets 0, 16, ... 240.
TEST_F(RecordingSession, DataReadFetchesSixteenChunksAndStoresThem)
{
    ASSERT_TRUE(readList());
    sim.clearLogs();
    int shown = 0;
    Mod_Record::SetRecordShownCallback([&] { ++shown; });
    ASSERT_TRUE(readData(1));
    std::vector<uint32_t> want;
    for (uint32_t o = 0; o < 256; o += 16)
        want.push_back(o);
    EXPECT_EQ(offsetsOf(sentOf(FrameKind::Data)), want);
    const Bytes data = pattern(256);
    EXPECT_EQ(gRecordViewData.Data, QByteArray(reinterpret_cast<const char*>(data.data()), 256));
    EXPECT_EQ(gRecordViewData.Loaded, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(gRecordListData[0].Loaded, 0) << "the list takes the data only through the view's OK";

    // A 20-byte recording takes two requests.
    sim.clearLogs();
    // Row 3 is the 20-byte recording. Two requests, at 0 and 16, yield 20 stored bytes, not 32.
    ASSERT_TRUE(readData(3));
    EXPECT_EQ(offsetsOf(sentOf(FrameKind::Data)), (std::vector<uint32_t>{0, 16}));
    EXPECT_EQ(gRecordViewData.Data.size(), 20);
}

// Row 2 holds size 0, so InitRecordRead refuses and readData returns before any frame is sent.
TEST_F(RecordingSession, UnreadableRecordingSendsNothing)
{
    ASSERT_TRUE(readList());
    sim.clearLogs();
    EXPECT_FALSE(readData(2)); // DataSize 0 (bit 31 set by the radio)
    EXPECT_TRUE(sim.frameLog().empty());
}

// One bad sum costs one extra frame, 17 in all. Positions 1 and 2 both carry offset 16, and the
// stored data still matches the pattern, so the refused chunk was not kept.
TEST_F(RecordingSession, BadChecksumIsResentNotStored)
{
    ASSERT_TRUE(readList());
    sim.clearLogs();
    sim.addFault(fault("data@2:badsum"));
    ASSERT_TRUE(readData(1));
    EXPECT_EQ(offsetsOf(sentOf(FrameKind::Data)).size(), 17u);
    EXPECT_EQ(offsetsOf(sentOf(FrameKind::Data))[2], 16u);
    const Bytes data = pattern(256);
    EXPECT_EQ(gRecordViewData.Data, QByteArray(reinterpret_cast<const char*>(data.data()), 256));
}

// The chunk at 32 goes out three times without an answer, then comes the Retry question. onRetry
// clears the faults, and after a second handshake the read resumes at 32, not at 0.
TEST_F(RecordingSession, RetryResumesWithTheFailedChunk)
{
    ASSERT_TRUE(readList());
    sim.clearLogs();
    sim.addFault(fault("data@3+:silent"));
    prompter.onRetry = [&] { sim.clearFaults(); };
    ASSERT_TRUE(readData(1));
    EXPECT_TRUE(prompter.texts().contains(NoAnswerText(2003)));
    std::vector<uint32_t> want = {0, 16, 32, 32, 32};
    for (uint32_t o = 32; o < 256; o += 16)
        want.push_back(o);
    EXPECT_EQ(offsetsOf(sentOf(FrameKind::Data)), want);
    EXPECT_EQ(sentOf(FrameKind::Program).size(), 2u);
    const Bytes data = pattern(256);
    EXPECT_EQ(gRecordViewData.Data, QByteArray(reinterpret_cast<const char*>(data.data()), 256));
}

// With no onRetry the question is answered Cancel. The view keeps the "old" bytes readData copied
// from slot 0, and the session ends on the same text as the refused count.
TEST_F(RecordingSession, FailedDataReadLeavesTheViewData)
{
    ASSERT_TRUE(readList());
    gRecordListData[0] = {0, QByteArray("old")};
    sim.addFault(fault("data@2+:silent"));
    EXPECT_FALSE(readData(1));
    EXPECT_EQ(gRecordViewData.Data, QByteArray("old"));
    EXPECT_EQ(prompter.texts().back(), T(2006));
}

// ---- Playback ----

class PlaybackSession : public RecordingSession
{
protected:
    // Playback reads this clock through SetClock, so a test moves time just by reassigning it.
    QDateTime clock = QDateTime(QDate(2024, 3, 5), QTime(7, 9));
    // The failed flag of each play-mode-over callback, in the order the calls came.
    QList<bool> overs;

    void SetUp() override
    {
        RecordingSession::SetUp();
        Mod_Record_Play::SetClock([this] { return clock; });
        Mod_Record_Play::SetPlayModeOverCallback([this](bool failed) { overs.append(failed); });
        // Rows 1-10 hold 30-second recordings, so PlayRecord on any of them has something to play.
        for (int i = 0; i < 10; ++i) {
            gRecordList[size_t(i)].Valid = 1;
            gRecordList[size_t(i)].Duration = 30;
        }
    }

    // One playback step as the list window runs it: port, then the command.
    void step(const std::function<void()>& send)
    {
        // Each step opens its own port and expects the command to close it and clear the op type.
        gCommOpType = OpPlayRecording;
        ASSERT_TRUE(ModFun_Pro::OpenCommPort());
        send();
        EXPECT_EQ(gCommOpType, 0) << "back to 0 once the step's port is closed";
        EXPECT_EQ(gCommHandle, 0);
    }
    std::vector<Bytes> plays() const
    {
        std::vector<Bytes> out;
        for (const auto& p : sim.playLog())
            out.push_back(p.frame);
        return out;
    }
};

TEST_F(PlaybackSession, EnterPlayStopThenPlayAndLeave)
{
    step(Mod_Record_Play::SendPlayMode);
    EXPECT_TRUE(sim.playbackMode());
    EXPECT_EQ(overs, QList<bool>{false});

    // Row 6 is slot 5, so the frame carries 5 with the start byte 1. The end time is the clock
    // plus the 30-second duration.
    step([] { Mod_Record_Play::PlayRecord(6); });
    const Bytes play5 = {0x5A, 0, 0, 0, 5, 1, 0x60, 0x06};
    EXPECT_EQ(plays(), std::vector<Bytes>{play5});
    EXPECT_EQ(gPlayIndex, 5);
    EXPECT_EQ(gPlayEnd, clock.addSecs(30));

    // 10 s into a 30 s recording: stop it, then play the new one.
    clock = clock.addSecs(10);
    // At 10 s the end time is still ahead, so a stop for 5 goes before the play for row 2, slot 1
    // (0x5A + 1 + 1 = 0x5C).
    step([] { Mod_Record_Play::PlayRecord(2); });
    const Bytes stop5 = {0x5A, 0, 0, 0, 5, 0, 0x5F, 0x06};
    const Bytes play1 = {0x5A, 0, 0, 0, 1, 1, 0x5C, 0x06};
    EXPECT_EQ(plays(), (std::vector<Bytes>{play5, stop5, play1}));
    EXPECT_EQ(gPlayIndex, 1);

    // Once it has ended, the play command alone.
    clock = clock.addSecs(31);
    // Now 41 s after the start, past gPlayEnd, so no stop frame goes first.
    step([] { Mod_Record_Play::PlayRecord(6); });
    EXPECT_EQ(plays(), (std::vector<Bytes>{play5, stop5, play1, play5}));
    for (const auto& p : sim.playLog())
        EXPECT_TRUE(p.inPlayMode);

    step(Mod_Record_Play::SendPlayEnd);
    EXPECT_FALSE(sim.playbackMode());
    EXPECT_EQ(overs, (QList<bool>{false, false}));
    EXPECT_TRUE(sentOf(FrameKind::Program).empty()) << "playback sends no handshake";
    EXPECT_TRUE(prompter.texts().isEmpty());
}

// A silent radio gets the enter frame three times. The mode ends with failed set, and the 99017
// text is shown.
TEST_F(PlaybackSession, SilentRadioOnEnterFails)
{
    sim.addFault(fault("playmode:silent"));
    step(Mod_Record_Play::SendPlayMode);
    EXPECT_EQ(overs, QList<bool>{true});
    EXPECT_EQ(sentOf(FrameKind::PlayMode).size(), 3u);
    EXPECT_TRUE(prompter.texts().contains(NoAnswerText(99017)));
}

// A silent play shows 99017 but calls no play-mode-over callback, so play mode stays on.
TEST_F(PlaybackSession, SilentRadioOnPlayKeepsTheMode)
{
    sim.addFault(fault("play:silent"));
    step([] { Mod_Record_Play::PlayRecord(1); });
    EXPECT_TRUE(overs.isEmpty());
    EXPECT_TRUE(prompter.texts().contains(NoAnswerText(99017)));
}

// ---- Windows ----

TEST(recording, ListCellsAndRecordFile)
{
    resetState();
    RecordingRec& r = gRecordList[4];
    r.Valid = 1;
    r.RecordNo = 12345;
    r.DataSize = 100;
    r.Duration = 30;
    r.Year = 2024, r.Month = 3, r.Day = 5, r.Hour = 7, r.Minute = 9;
    r.Direction = 1;
    r.CallType = 2;
    r.CallId = -1;
    gRecordListData[4] = {1, QByteArray(100, 'x')};
    // Row 5 is slot 4. The date and time carry seconds 00, columns 5-7 are texts picked for the
    // record's codes, and call id -1 leaves column 8 empty.
    const QString want[] = {"12345", "100", "2024-03-05 07:09:00", "30", T(11451), T(91001), T(11462), ""};
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(Mod_Record::GetRecordCellText(5, c), want[c - 1]) << c;
    // Row 4 (slot 3, free), row 0 and row 50001 all give empty cells.
    EXPECT_EQ(Mod_Record::GetRecordCellText(4, 1), "") << "free slot";
    EXPECT_EQ(Mod_Record::GetRecordCellText(0, 1), "");
    EXPECT_EQ(Mod_Record::GetRecordCellText(50001, 1), "");

    // The file: record, Loaded, then the data block (also when not loaded).
    const QByteArray full = Mod_Record::GetRecordFileBytes(r, gRecordListData[4]);
    // 158 is 58 bytes ahead of the 100 data bytes. The same 58 ahead of 3 bytes gives 61, while
    // empty data gives only 50.
    ASSERT_EQ(full.size(), 158);
    // The 0x64 among these bytes is the 100-byte length, low byte first.
    EXPECT_EQ(full.mid(46, 12), QByteArray("\x01\x00\x01\x00\x64\x00\x00\x00\x00\x00\x00\x00", 12));
    EXPECT_EQ(full.mid(0, 4), QByteArray("\x05\x00\x00\x00", 4)); // ID = slot + 1
    // 2024 = 0x07E8, low byte first.
    EXPECT_EQ(full.mid(18, 2), QByteArray("\xE8\x07", 2));
    EXPECT_EQ(Mod_Record::GetRecordFileBytes(r, RecordTextRec{}).size(), 50);
    EXPECT_EQ(Mod_Record::GetRecordFileBytes(r, RecordTextRec{0, QByteArray(3, 'y')}).size(), 61);

    // Saving replaces a longer file; an unwritable path reports 99113.
    QTemporaryDir dir;
    const QString path = dir.filePath("rec.bin");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1000, 'z'));
    }
    gRecordView = r;
    gRecordViewData = gRecordListData[4];
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped(prompter);
    ASSERT_TRUE(Mod_Record::SaveRecordFile(path));
    // The 1000-byte file shrinks to 158, so the save truncates rather than writing over the start.
    EXPECT_EQ(QFileInfo(path).size(), 158);
    EXPECT_FALSE(Mod_Record::SaveRecordFile(path + "/under-a-file.bin"));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text, T(99113));
}

TEST(recording, ListWindowShowsTwentyThousandRowsAndViewNeedsASelection)
{
    resetState();
    // 25000 slots are valid, but the grid stops at 20000 rows. Its vertical headers count from 1,
    // so row 19999 is labelled 20000.
    for (int i = 0; i < 25000; ++i)
        gRecordList[size_t(i)].Valid = 1;
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped(prompter);
    Frm_Opt_Record w;
    EXPECT_EQ(w.MSFlexGrid1->model()->rowCount(), 20000);
    EXPECT_EQ(w.MSFlexGrid1->model()->columnCount(), 9);
    EXPECT_EQ(w.CountUsedRows(), 20000);
    EXPECT_FALSE(w.Command_PlayMode->isEnabled()) << "a list in memory does not enable playback";
    EXPECT_EQ(w.MSFlexGrid1->model()->headerData(0, Qt::Horizontal).toString(), T(11401));
    EXPECT_EQ(w.MSFlexGrid1->model()->headerData(19999, Qt::Vertical).toString(), "20000");
    EXPECT_EQ(gPlayMode, -1);

    // Rows 0, -1 and 50001 make ShowModal return Rejected without running any dialog.
    for (int32_t sel : {0, -1, 50001}) {
        gRecordComm.Selected = sel;
        EXPECT_EQ(Frm_X_Record::ShowModal(), QDialog::Rejected);
    }
    EXPECT_TRUE(prompter.dialogsRun.isEmpty()) << "the view closes at once";
}

// Enter on a row of the list opens the view of that row, as the double-click does; on a row
// without a recording neither does anything.
TEST(recording, EnterOnARowDoesWhatTheDoubleClickDoes)
{
    resetState();
    // Slots 0 and 2 hold recordings, so rows 1 and 3 open the view and row 2 must not.
    for (int i : {0, 2})
        gRecordList[size_t(i)].Valid = 1, gRecordList[size_t(i)].RecordNo = i + 1;
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped(prompter);
    QList<int32_t> opened;
    // The view records the row it was opened for, then is rejected so nothing changes.
    prompter.onExec = [&](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("Frm_X_Record"));
        opened << gRecordComm.Selected;
        return int(QDialog::Rejected);
    };
    Frm_Opt_Record w;
    w.show();
    QTableView* grid = w.MSFlexGrid1;
    grid->setFocus();
    const std::vector<std::pair<const char*, std::function<void(int)>>> ways = {
        {"double-click",
         [&](int row) {
             // Clicks the centre of column 1 of the row, then double-clicks at the same point.
             const QPoint at = grid->visualRect(grid->model()->index(row - 1, 1)).center();
             QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
         }},
        {"Enter", [&](int) { QTest::keyClick(grid, Qt::Key_Return); }},
        {"keypad Enter", [&](int) { QTest::keyClick(grid, Qt::Key_Enter, Qt::KeypadModifier); }},
    };
    for (const auto& [name, act] : ways) {
        opened.clear();
        for (int row : {3, 2, 1}) {
            // The Enter actions ignore the row, so the current index alone decides which row they
            // open. Selected is zeroed so a stale value cannot pass.
            grid->setCurrentIndex(grid->model()->index(row - 1, 2));
            gRecordComm.Selected = 0;
            act(row);
        }
        EXPECT_EQ(opened, (QList<int32_t>{3, 1})) << name;
    }
}

TEST_F(RecordingSession, WindowsReadListViewDataExportAndPlay)
{
    // The first and third recordings are the same, and row 2 holds the second.
    radiosim::SimRecordStore store;
    radiosim::SimRecording a;
    a.recordNo = 1;
    a.dataSize = 100;
    a.duration = 30;
    a.year = 2024, a.month = 3, a.day = 5, a.hour = 7, a.minute = 9;
    a.direction = 1;
    a.data = pattern(100);
    radiosim::SimRecording b = a;
    b.recordNo = 2;
    store.recordings = {a, b, a};
    sim.setRecordings(store);

    Frm_Opt_Record list;
    // The click only queues a step named in PendingStep. The test runs it by calling the timer
    // slot itself.
    list.CommandRead_Click();
    EXPECT_EQ(list.PendingStep, "CommLink");
    list.Timer_Comm_Timer();
    EXPECT_EQ(list.CountUsedRows(), 3);
    EXPECT_EQ(list.MSFlexGrid1->model()->index(2, 2).data().toString(), "2024-03-05 07:09:00");
    EXPECT_TRUE(list.Command_PlayMode->isEnabled());
    if (const QByteArray shot = qgetenv("RECORDING_SCREENSHOT"); !shot.isEmpty())
        list.grab().save(QString::fromLocal8Bit(shot)); // a picture of the filled list, on request

    // The view: read the data, dump, export, OK.
    gRecordComm.Selected = 1;
    QTemporaryDir dir;
    const QString path = dir.filePath("rec.bin");
    {
        Frm_X_Record view;
        ASSERT_TRUE(view.IsLoaded());
        EXPECT_EQ(view.text(2), "2024-03-05 07:09:00");
        EXPECT_EQ(view.Combo1[0]->currentText(), T(21451));
        EXPECT_EQ(view.text(4), "");
        // Reads the data and dumps it. The first line starts with the pattern's first two bytes in
        // hex, 01 and 08.
        view.Command3_Click();
        const QStringList lines = view.text(4).split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 4);
        for (const auto& l : lines)
            EXPECT_EQ(l.size(), 32);
        EXPECT_EQ(lines[0].left(4), "0108");
        EXPECT_EQ(view.Combo1[1]->currentText(), T(91001));
        // The prompter answers the save dialog with this path.
        prompter.fileNames = {path};
        view.Command2_Click();
        EXPECT_EQ(QFileInfo(path).size(), 158);
        EXPECT_EQ(gRecordListData[0].Loaded, 0);
        // OK copies the view's data into list slot 0, which the list's column 5 then shows.
        view.CommandOK_Click();
    }
    EXPECT_EQ(list.MSFlexGrid1->model()->index(0, 5).data().toString(), T(91001));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray file = f.readAll();
    EXPECT_EQ(file.mid(46, 12), QByteArray("\x01\x00\x01\x00\x64\x00\x00\x00\x00\x00\x00\x00", 12));
    // The 100 data bytes follow the 58 ahead of them.
    EXPECT_EQ(file.mid(58), QByteArray(reinterpret_cast<const char*>(pattern(100).data()), 100));

    // Clearing the record number and OK frees the row.
    gRecordComm.Selected = 2;
    {
        Frm_X_Record view;
        // An empty record number at OK frees the slot and blanks its row.
        view.Text1[0]->clear();
        view.CommandOK_Click();
    }
    EXPECT_EQ(gRecordList[1].Valid, 0);
    EXPECT_EQ(list.MSFlexGrid1->model()->index(1, 0).data().toString(), "");

    // Playback: enter, play row 3 (position 2), leave.
    list.Command_PlayMode_Click();
    EXPECT_FALSE(list.CommandRead->isEnabled());
    list.Timer_Comm_Timer();
    EXPECT_EQ(gPlayMode, 1);
    EXPECT_EQ(list.Command_PlayMode->text(), T(30403));
    list.MSFlexGrid1_DblClick(2); // freed row: nothing
    EXPECT_TRUE(list.PendingStep != "Play_Record");
    // Row 3 is slot 2: play frame 5A 00 00 00 02 01 with 0x5A + 2 + 1 = 0x5D.
    list.MSFlexGrid1_DblClick(3);
    EXPECT_EQ(list.PendingStep, "Play_Record");
    list.Timer_Comm_Timer();
    ASSERT_EQ(sim.playLog().size(), 1u);
    EXPECT_EQ(sim.playLog()[0].frame, (Bytes{0x5A, 0, 0, 0, 2, 1, 0x5D, 0x06}));
    // A second click leaves play mode on the next tick, setting gPlayMode back to -1 and the
    // button text back.
    list.Command_PlayMode_Click();
    list.Timer_Comm_Timer();
    EXPECT_EQ(gPlayMode, -1);
    EXPECT_EQ(list.Command_PlayMode->text(), T(30402));
    EXPECT_TRUE(list.Command_PlayMode->isEnabled());
    EXPECT_FALSE(list.CommandRead->isEnabled()) << "only a failed enter gives the read button back";
}
