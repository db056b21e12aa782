// Whole radio sessions against the simulated radio on its pseudo-terminal, through the real
// serial-port code: read, write and embedded-information read, identity failures, resends and
// give-up, the end of session, the trace of a session and the real progress window.
#include "RadioSim.h"
#include "support/SimSessionFixture.h"
#include "EveryField.h"

#include "codeplug/ModInitData.h"
#include "codeplug/ModPreFile.h"
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/RunGlobals.h"
#include "link/LinkHooks.h"
#include "link/ModCommFun.h"
#include "link/ModCommSpeed.h"
#include "link/ModFun_Pro.h"
#include "link/Mod_Log.h"
#include "link/Mod_basComm.h"
#include "link/RadioSession.h"
#include "link/SessionUi.h"
#include "link/ui/FrmProgress.h"
#include "link/ui/LinkUi.h"
#include "memmap/ModComm.h"
#include "platform/Prompt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <stdexcept>

using radiosim::Direction;
using radiosim::FrameKind;
using Bytes = std::vector<uint8_t>;

namespace {

QString T(long long id)
{
    return ModFunLang::GetLangText(id);
}

// The message of the missing port the tests use: the fixed text, the device and the reason.
QString portFailed()
{
    return T(2002) + "\n\n" + T(99402).arg("/nonexistent/tty");
}

// Records every message; answers from the script, then with the first button, except that an
// unscripted Retry question is cancelled (so a failing test cannot retry for ever).
class ScriptedPrompter : public platform::RecordingPrompter
{
public:
    platform::Answer message(const QString& text, const QString& title, platform::Buttons buttons,
                             platform::Icon icon) override
    {
        if (answers.isEmpty() && buttons == platform::Buttons::RetryCancel) {
            shown.append({text, title, buttons, icon});
            return platform::Answer::Cancel;
        }
        return RecordingPrompter::message(text, title, buttons, icon);
    }
    QStringList texts() const
    {
        QStringList out;
        for (const auto& s : shown)
            out.append(s.text);
        return out;
    }
};

radiosim::Fault fault(const char* spec)
{
    radiosim::Fault f;
    std::string err;
    EXPECT_TRUE(radiosim::parseFault(spec, &f, &err)) << err;
    return f;
}

Bytes readFrame(uint32_t a)
{
    return {0x52, uint8_t(a >> 24), uint8_t(a >> 16), uint8_t(a >> 8), uint8_t(a), 0x10};
}

Bytes ascii(const char* s)
{
    return Bytes(s, s + std::strlen(s));
}

uint32_t addrOf(const Bytes& f)
{
    return (uint32_t(f[1]) << 24) | (uint32_t(f[2]) << 16) | (uint32_t(f[3]) << 8) | f[4];
}

// Blocks covering a list of ranges, ascending.
std::vector<uint32_t> blocksOf(std::initializer_list<std::pair<uint32_t, uint32_t>> ranges)
{
    std::set<uint32_t> s;
    for (auto [a, n] : ranges)
        for (uint32_t b = a / 16; b <= (a + n - 1) / 16; ++b)
            s.insert(b * 16);
    return {s.begin(), s.end()};
}

class SessionTest : public ::testing::Test
{
protected:
    radiosim::Simulator sim;
    ScriptedPrompter prompter;
    platform::ScopedPrompter scoped{prompter};
    HeadlessSessionUi ui;

    void SetUp() override
    {
        ModFunLang::SetLanguage(1);
        ResetRunGlobals();
        ResetCodeplugState();
        ASSERT_TRUE(ModModel::ApplyBandCode(0)); // the defaults take their frequencies from the band
        ModInitData::InitAllTables();
        gRadioModelCode = QStringLiteral("MR47K");
        gFileName = QStringLiteral("mine.rdt");
        gUntitled = 0;
        ModPreFile::SaveTablesToImage(); // the codeplug counts as saved
        LinkHooks::resetHooks();
        ModComm::ResetCodecSteps();
        gCommOpType = 0;
        gCommState = 0;
        setSessionUi(&ui);
        ASSERT_NO_FATAL_FAILURE(startSim(sim));
        endWaitsOnSilence(sim); // a silent radio costs no real timeouts
    }

    void TearDown() override
    {
        stopSimWaits();
        sim.stop();
        setSessionUi(nullptr);
        ModComm::ResetCodecSteps();
        LinkHooks::resetHooks();
        EXPECT_EQ(gCommOpType, 0);
        EXPECT_EQ(gCommHandle, 0);
    }

    void setRadio(const char* model, uint8_t band)
    {
        radiosim::Identity id;
        id.model = model;
        id.band = band;
        sim.setIdentity(id);
    }

    // Frames the PC sent, in order.
    std::vector<Bytes> sent() const
    {
        std::vector<Bytes> out;
        for (const auto& e : sim.frameLog())
            if (e.dir == Direction::FromPc)
                out.push_back(e.bytes);
        return out;
    }
    int countSent(const Bytes& frame) const
    {
        int n = 0;
        for (const auto& f : sent())
            n += f == frame;
        return n;
    }
    bool endSent() const { return countSent(ascii("END")) > 0; }
};

const Bytes kProgram = ascii("PROGRAM");

// The fixed areas a read fetches in pass 2.
std::vector<uint32_t> pass2FixedBlocks()
{
    return blocksOf({{0x1042000, 32},  {0x1042080, 8},   {0x24C0C80, 16},  {0x24C0D00, 512}, {0x24C1000, 128},
                     {0x24C1080, 16},  {0x24C1090, 64},  {0x24C1280, 16},  {0x24C1290, 16},  {0x24C2600, 16},
                     {0x24CCC80, 16},  {0x24CCC90, 16},  {0x24C1300, 2},   {0x24C1320, 32},  {0x24C1340, 2},
                     {0x24C1400, 32},  {0x24C1440, 48},  {0x24C1D00, 160}, {0x24C1700, 64},  {0x24C1800, 1280},
                     {0x24C1500, 32},  {0x24C4000, 16384}, {0x2500000, 256}, {0x2501000, 256}, {0x2501080, 64},
                     {0x2500500, 256}, {0x2504000, 512}, {0x25C0000, 1568}, {0x25C0B00, 4},  {0x25C0B10, 32}});
}

TEST_F(SessionTest, ReadOfBlankRadioFetchesTheScheduleAndTakesTheRadiosBand)
{
    setRadio("MR47K", 2);
    ASSERT_TRUE(RadioSession::ReadCodeplug());

    // Pass 3 (contact bitmap, password block), pass 2 (fixed areas; no contact is present), each
    // ascending; the blank radio's pass 1 is empty.
    std::vector<Bytes> want = {kProgram, {0x02}, {0x03}, {0x04}};
    for (uint32_t i = 0; i < 79; ++i)
        want.push_back(readFrame(0x2640000 + 16 * i));
    want.push_back(readFrame(0x2FA0020));
    for (uint32_t a : pass2FixedBlocks())
        want.push_back(readFrame(a));
    want.push_back(ascii("END"));
    EXPECT_EQ(sent(), want);

    EXPECT_EQ(prompter.texts(), QStringList{T(2004)});
    EXPECT_TRUE(ModFun_Pro::LastSessionOk());
    EXPECT_EQ(gFileName, QStringLiteral("new.rdt"));
    EXPECT_NE(gUntitled, 0);
    EXPECT_FALSE(ModPreFile::IsCodeplugChanged());
    EXPECT_EQ(gBandCode, 2);
    EXPECT_EQ(gBandText, ModModel::GetBandRangeText(2));
    EXPECT_EQ(gRadioFwVer, QStringLiteral("1.03"));
    EXPECT_EQ(gRadioVerCode, QStringLiteral("V100"));
    EXPECT_EQ(gRadioInfo3Text, QStringLiteral("T410 RF V1.03"));
    EXPECT_EQ(gRadioInfo4Text, QStringLiteral("T410 MCU V1.00"));
    // Pass 2 runs the bar 0..100; the blank radio's pass 1 is empty and only resets it.
    ASSERT_FALSE(ui.percents.isEmpty());
    EXPECT_EQ(ui.percents.front(), 0);
    EXPECT_TRUE(ui.percents.contains(100));
    EXPECT_TRUE(std::is_sorted(ui.percents.begin() + 1, ui.percents.end() - 1));
    EXPECT_EQ(ui.runs, 1);
}

TEST_F(SessionTest, WriteSendsEveryMarkedBlockOnceAscendingAndTheRadioHoldsTheImage)
{
    ASSERT_TRUE(RadioSession::WriteCodeplug());
    EXPECT_EQ(prompter.texts(), QStringList{T(2005)});

    const auto frames = sent();
    ASSERT_GE(frames.size(), 7u);
    EXPECT_EQ(std::vector<Bytes>(frames.begin(), frames.begin() + 5),
              (std::vector<Bytes>{kProgram, {0x02}, {0x03}, {0x04}, readFrame(0x2FA0020)}));
    EXPECT_EQ(frames.back(), ascii("END"));

    std::vector<uint32_t> written;
    for (size_t i = 5; i + 1 < frames.size(); ++i) {
        ASSERT_EQ(frames[i].size(), 24u);
        ASSERT_EQ(frames[i][0], 0x57);
        written.push_back(addrOf(frames[i]));
    }
    std::vector<uint32_t> marked; // what the encoders marked for pass 1
    for (int64_t a = gBlockPassMap.findNext(0, 1); a >= 0; a = gBlockPassMap.findNext(a + 16, 1))
        marked.push_back(static_cast<uint32_t>(a));
    ASSERT_FALSE(marked.empty());
    EXPECT_EQ(written, marked);
    EXPECT_TRUE(std::is_sorted(written.begin(), written.end()));
    EXPECT_EQ(std::set<uint32_t>(written.begin(), written.end()).size(), written.size());
    EXPECT_EQ(sim.writtenBlocks(), std::set<uint32_t>(written.begin(), written.end()));
    for (uint32_t a : written) {
        Bytes image(16);
        gMemImage.read(a, image.data(), 16);
        ASSERT_EQ(sim.readMemory(a, 16), image) << std::hex << a;
    }
    ASSERT_FALSE(ui.percents.isEmpty());
    EXPECT_EQ(ui.percents.back(), 100);
}

TEST_F(SessionTest, EmbeddedInformationReadFetchesTheSixteenBlocksAfterThePasswordBlock)
{
    int consumed = 0;
    LinkHooks::hooks().finishEmbeddedInfo = [&] { ++consumed; };
    ASSERT_TRUE(RadioSession::ReadEmbeddedInfo());
    std::vector<Bytes> want = {kProgram, {0x02}, {0x03}, {0x04}, readFrame(0x2FA0020)};
    for (uint32_t i = 0; i < 16; ++i)
        want.push_back(readFrame(0x2FA0000 + 16 * i));
    want.push_back(ascii("END"));
    EXPECT_EQ(sent(), want);
    EXPECT_EQ(consumed, 1);
    EXPECT_TRUE(prompter.texts().isEmpty());
    EXPECT_EQ(ui.runs, 0); // no progress window
}

TEST_F(SessionTest, FailedEncodingWritesNothingAndEndsWith2007Then99005)
{
    ModComm::EncodeSteps().push_back({QStringLiteral("Broken"), QStringLiteral("BrokenError"),
                                      [] { throw std::runtime_error("broken"); }});
    ASSERT_TRUE(RadioSession::WriteCodeplug());
    for (const auto& f : sent())
        EXPECT_NE(f[0], 0x57);
    EXPECT_EQ(sent().back(), ascii("END"));
    const QStringList texts = prompter.texts();
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts.mid(texts.size() - 2), (QStringList{T(2007), T(99005)}));
    EXPECT_TRUE(sim.writtenBlocks().empty());
}

// A channel the radio's bytes cannot hold: the write reads the password block, encodes, refuses
// and ends with "END"; no block is written and the message names the channel and its field.
struct UnencodableCase
{
    const char* name;
    void (*spoil)(ChannelRec&);
    long long field; // grid title of the field named
    const char *value, *lo, *hi;
};

class UnencodableChannel : public SessionTest, public ::testing::WithParamInterface<UnencodableCase>
{};

TEST_P(UnencodableChannel, IsRefusedBeforeAnyBlockIsWrittenAndNamed)
{
    const UnencodableCase& c = GetParam();
    ChannelRec& ch = gChannelList[6];
    ch.Valid = 1;
    ch.Name = QStringLiteral("Hilltop");
    c.spoil(ch);
    const Bytes before = sim.readMemory(0x800000, 0x2100); // the channel area the write would fill
    ASSERT_TRUE(RadioSession::WriteCodeplug());

    const QString named = T(99620).arg(T(12000), u"7", u"Hilltop");
    const QString line = T(99400).arg(named, T(c.field), QLatin1String(c.value), QLatin1String(c.lo),
                                      QLatin1String(c.hi));
    EXPECT_EQ(prompter.texts(), (QStringList{"SetCommDataByChannelError\n" + line, T(2007), T(99005)}));
    const auto frames = sent();
    EXPECT_EQ(std::vector<Bytes>(frames.begin(), frames.end() - 1),
              (std::vector<Bytes>{kProgram, {0x02}, {0x03}, {0x04}, readFrame(0x2FA0020)}));
    EXPECT_EQ(frames.back(), ascii("END"));
    EXPECT_TRUE(sim.writtenBlocks().empty());
    EXPECT_EQ(sim.readMemory(0x800000, 0x2100), before);
    EXPECT_FALSE(ModFun_Pro::LastSessionOk());
}

INSTANTIATE_TEST_SUITE_P(
    Session, UnencodableChannel,
    ::testing::Values(UnencodableCase{"Rx1000MHz", [](ChannelRec& c) { c.RX_Fre = 1000; }, 20010,
                                      "1000.00000", "0.00000", "999.99999"},
                      UnencodableCase{"ColourCodeMinus1", [](ChannelRec& c) { c.CC = -1; }, 20034, "-1", "0",
                                      "255"},
                      UnencodableCase{"Offset1200MHz", [](ChannelRec& c) { c.Offset_Fre = 1200; }, 21801,
                                      "1200.00000", "0.00000", "999.99999"}),
    [](const auto& info) { return std::string(info.param.name); });

// A codeplug write that ends after its first block went out, whatever ended it, says in its
// failure message (once) that the radio may now hold a partly written configuration.
struct StoppedWriteCase
{
    const char* name;
    std::vector<const char*> faults;
    QList<platform::Answer> answers; // to the Retry questions; unscripted ones are cancelled
    int retryQuestions;
};

class StoppedWrite : public SessionTest, public ::testing::WithParamInterface<StoppedWriteCase>
{};

TEST_P(StoppedWrite, WarnsThatTheRadioMayBePartlyWritten)
{
    const StoppedWriteCase& c = GetParam();
    for (const char* f : c.faults)
        sim.addFault(fault(f));
    prompter.answers = c.answers;
    ASSERT_TRUE(RadioSession::WriteCodeplug());

    QStringList want;
    for (int i = 0; i < c.retryQuestions; ++i)
        want << NoAnswerText(2003);
    want << T(2007) + "\n\n" + T(99409);
    EXPECT_EQ(prompter.texts(), want);
    EXPECT_FALSE(ModFun_Pro::LastSessionOk());
    EXPECT_FALSE(endSent());
    EXPECT_GE(sim.writtenBlocks().size(), 19u); // the blocks before the one not answered
    EXPECT_LE(sim.writtenBlocks().size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(
    Session, StoppedWrite,
    ::testing::Values(
        // The cable pulled at the radio's end: the adapter stays, nothing answers any more.
        StoppedWriteCase{"Silence", {"write@20:dead"}, {platform::Answer::Cancel}, 1},
        // The radio refuses the block with another byte than 0x06, on every try.
        StoppedWriteCase{"RefusedBlock", {"write@20+:badsum"}, {platform::Answer::Cancel}, 1},
        // Retry starts again from "PROGRAM", which nothing answers either: the restarted session
        // has written nothing, the session as a whole has.
        StoppedWriteCase{
            "SilenceThenRetry", {"write@20:dead"}, {platform::Answer::Retry, platform::Answer::Cancel}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A write that fails before its first block says nothing of a partly written radio.
struct EarlyWriteFailureCase
{
    const char* name;
    const char* fault;
    long long noAnswer; // the no-answer message shown before the failure
};

class EarlyWriteFailure : public SessionTest, public ::testing::WithParamInterface<EarlyWriteFailureCase>
{};

TEST_P(EarlyWriteFailure, SaysOnlyThatTheWriteFailed)
{
    sim.addFault(fault(GetParam().fault));
    prompter.answers = {platform::Answer::Cancel};
    ASSERT_TRUE(RadioSession::WriteCodeplug());
    EXPECT_EQ(prompter.texts(), (QStringList{NoAnswerText(GetParam().noAnswer), T(2007)}));
    for (const auto& f : sent())
        EXPECT_NE(f[0], 0x57);
    EXPECT_TRUE(sim.writtenBlocks().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Session, EarlyWriteFailure,
    ::testing::Values(EarlyWriteFailureCase{"SilentHandshake", "program:silent", 2003},
                      EarlyWriteFailureCase{"SilentIdentify", "identify:silent", 99017},
                      EarlyWriteFailureCase{"DeadAtThePasswordBlock", "read@1:dead", 2003}),
    [](const auto& info) { return std::string(info.param.name); });

struct IdentityCase
{
    const char* name;
    bool write;
    const char* model;
    uint8_t band;
    QStringList (*messages)();
};

class IdentityFailure : public SessionTest, public ::testing::WithParamInterface<IdentityCase>
{};

TEST_P(IdentityFailure, EndsAtOnceWithoutEnd)
{
    const IdentityCase& c = GetParam();
    const int16_t band = gBandCode;
    const QString bandText = gBandText;
    setRadio(c.model, c.band);
    ASSERT_TRUE(c.write ? RadioSession::WriteCodeplug() : RadioSession::ReadCodeplug());
    EXPECT_EQ(prompter.texts(), c.messages());
    EXPECT_FALSE(endSent());
    EXPECT_EQ(sent().size(), 2u); // PROGRAM and the identify request only
    EXPECT_EQ(gBandCode, band);
    EXPECT_EQ(gBandText, bandText);
    EXPECT_EQ(gFileName, QStringLiteral("mine.rdt"));
    EXPECT_FALSE(ModPreFile::IsCodeplugChanged());
}

INSTANTIATE_TEST_SUITE_P(
    Session, IdentityFailure,
    ::testing::Values(
        IdentityCase{"ReadOfOtherModel", false, "MR47X", 0, [] { return QStringList{T(99107), T(2006)}; }},
        IdentityCase{"WriteToOtherBand", true, "MR47K", 1, [] { return QStringList{T(99111), T(2007)}; }},
        IdentityCase{"WriteToOtherModelAndBand", true, "MR47X", 1,
                     [] { return QStringList{T(99107), T(99111), T(2007)}; }},
        IdentityCase{"ReadOfUnknownBand", false, "MR47K", 200,
                     [] { return QStringList{QStringLiteral("Band Error!"), T(2006)}; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, ReadOfRadioWithAnotherBandIsAccepted)
{
    setRadio("MR47K", 1);
    ASSERT_TRUE(RadioSession::ReadCodeplug());
    EXPECT_EQ(prompter.texts(), QStringList{T(2004)});
    EXPECT_EQ(gBandCode, 1);
}

struct ResendCase
{
    const char* name;
    std::vector<const char*> faults;
    Bytes resent;   // frame expected twice in a row
    bool twoReads = false; // a split reply's second half leaves once the read of the first has ended
};

class Resend : public SessionTest, public ::testing::WithParamInterface<ResendCase>
{};

// The third read of a blank-radio read is the contact-bitmap block 0x2640020.
TEST_P(Resend, FrameIsSentAgainAndTheSessionCompletes)
{
    for (const char* f : GetParam().faults)
        sim.addFault(fault(f));
    if (GetParam().twoReads) {
        // Released while the buffer holds the first half and the next read waits: a pause, however
        // long, could still fall inside the first read on a busy machine.
        sim.holdSplitRests(true);
        Mod_basComm::SetWaitEnd([this] {
            if (gCommRxCount > 0)
                sim.releaseHeld();
            return false;
        });
    }
    ASSERT_TRUE(RadioSession::ReadCodeplug());
    EXPECT_EQ(prompter.texts(), QStringList{T(2004)});
    const auto frames = sent();
    int pairs = 0;
    for (size_t i = 1; i < frames.size(); ++i)
        pairs += frames[i] == GetParam().resent && frames[i - 1] == GetParam().resent;
    EXPECT_EQ(pairs, 1);
    EXPECT_EQ(countSent(GetParam().resent), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Session, Resend,
    ::testing::Values(ResendCase{"DroppedReply", {"read@3:silent"}, readFrame(0x2640020)},
                      ResendCase{"WrongChecksum", {"read@3:badsum"}, readFrame(0x2640020)},
                      ResendCase{"WrongAddress", {"read@3:addr"}, readFrame(0x2640020)},
                      ResendCase{"ExtraByteGatheredOverTwoReads", {"read@3:split", "read@3:extra"},
                                 readFrame(0x2640020), true},
                      ResendCase{"BadIdentify", {"identify@1:badsum"}, Bytes{0x02}},
                      ResendCase{"HandshakeNotZV", {"program@1:badsum"}, ascii("PROGRAM")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, ReplyInTwoPiecesIsGatheredAndAccepted)
{
    // Within t the pieces are one read; with a pause longer than t the buffer gathers them.
    sim.addFault(fault("read@3:split=20"));
    sim.addFault(fault("read@4:split=150"));
    ASSERT_TRUE(RadioSession::ReadCodeplug());
    EXPECT_EQ(prompter.texts(), QStringList{T(2004)});
    EXPECT_EQ(countSent(readFrame(0x2640020)), 1);
    EXPECT_EQ(countSent(readFrame(0x2640030)), 1);
}

TEST_F(SessionTest, SilentHandshakeAsksRetryWhichStartsAgainFromProgram)
{
    sim.addFault(fault("program@1:silent"));
    sim.addFault(fault("program@2:silent"));
    sim.addFault(fault("program@3:silent"));
    prompter.answers = {platform::Answer::Retry};
    ASSERT_TRUE(RadioSession::ReadCodeplug());
    ASSERT_GE(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown[0].text, NoAnswerText(2003));
    EXPECT_EQ(prompter.shown[0].buttons, platform::Buttons::RetryCancel);
    EXPECT_EQ(prompter.texts().mid(1), QStringList{T(2004)});
    const auto frames = sent();
    ASSERT_GE(frames.size(), 5u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(frames[i], kProgram);
    EXPECT_EQ(frames[4], Bytes{0x02});
}

struct GiveUpCase
{
    const char* name;
    const char* fault;
    bool retryAsked;
    int tries;         // frames of the silent kind sent
    Bytes frame;
};

class GiveUp : public SessionTest, public ::testing::WithParamInterface<GiveUpCase>
{};

TEST_P(GiveUp, ThreeTriesThenByState)
{
    const GiveUpCase& c = GetParam();
    sim.addFault(fault(c.fault));
    prompter.answers = {platform::Answer::Cancel};
    ASSERT_TRUE(RadioSession::ReadCodeplug());
    const QStringList want = c.retryAsked ? QStringList{NoAnswerText(2003), T(2006)}
                                          : QStringList{NoAnswerText(99017), T(2006)};
    EXPECT_EQ(prompter.texts(), want);
    EXPECT_EQ(countSent(c.frame), c.tries);
    EXPECT_FALSE(endSent());
}

INSTANTIATE_TEST_SUITE_P(Session, GiveUp,
                         ::testing::Values(GiveUpCase{"SilentHandshake", "program:silent", true, 3, ascii("PROGRAM")},
                                           GiveUpCase{"SilentIdentify", "identify:silent", false, 3, Bytes{0x02}},
                                           GiveUpCase{"SilentInfo3", "info3:silent", false, 3, Bytes{0x03}},
                                           GiveUpCase{"SilentInfo4", "info4:silent", true, 3, Bytes{0x04}},
                                           GiveUpCase{"DeadDuringTransfer", "read@5:dead", true, 3,
                                                      readFrame(0x2640040)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, UnansweredEndAfterCompleteReadIsASuccess)
{
    sim.addFault(fault("end:silent"));
    ASSERT_TRUE(RadioSession::ReadCodeplug());
    EXPECT_EQ(countSent(ascii("END")), 3);
    EXPECT_EQ(prompter.texts(), QStringList{T(2004)});
    EXPECT_EQ(gFileName, QStringLiteral("new.rdt"));
}

TEST_F(SessionTest, FailedDecodeRestoresTheCodeplugAndReports2006)
{
    setRadio("MR47K", 3);
    ModComm::DecodeSteps().push_back({QStringLiteral("Broken"), {}, [] { throw std::runtime_error("bad"); }});
    ASSERT_TRUE(RadioSession::ReadCodeplug());
    EXPECT_EQ(prompter.texts(), QStringList{T(2006)});
    EXPECT_EQ(gBandCode, 0);
    EXPECT_EQ(gBandText, ModModel::GetBandRangeText(0));
    EXPECT_EQ(gFileName, QStringLiteral("mine.rdt"));
    EXPECT_FALSE(ModPreFile::IsCodeplugChanged());

    // Unsaved edits, fields no file holds and the twins all stay as they were: the read made a
    // new codeplug to decode into, and put the one before back whole.
    everyfield::Fill(gCodeplug.work, 12);
    everyfield::Fill(gCodeplug.file, 13);
    const auto before = std::make_unique<Codeplug>(gCodeplug);
    prompter.shown.clear();
    ASSERT_TRUE(RadioSession::ReadCodeplug());
    EXPECT_EQ(prompter.texts(), QStringList{T(2006)});
    const QStringList work = recorddiff::DiffWhole(before->work, gCodeplug.work);
    EXPECT_TRUE(work.isEmpty()) << work.join(u'\n').toStdString();
    const QStringList twins = recorddiff::DiffWhole(before->file, gCodeplug.file);
    EXPECT_TRUE(twins.isEmpty()) << twins.join(u'\n').toStdString();
}

// A session's windows that try to start other sessions while it runs.
class MeddlingUi : public HeadlessSessionUi
{
public:
    int refused = 0;
    void SetProgressValue(int percent) override
    {
        HeadlessSessionUi::SetProgressValue(percent);
        if (percent == 50) {
            const int op = gCommOpType;
            refused += !RadioSession::ReadCodeplug();
            refused += !RadioSession::WriteCodeplug();
            refused += !RadioSession::ReadEmbeddedInfo();
            EXPECT_EQ(gCommOpType, op);
        }
    }
};

TEST_F(SessionTest, SecondSessionIsRefusedWhileOneRuns)
{
    MeddlingUi meddling;
    setSessionUi(&meddling);
    ASSERT_TRUE(RadioSession::ReadCodeplug());
    EXPECT_EQ(meddling.refused, 3);
    EXPECT_EQ(prompter.texts(), QStringList{T(2004)});
    EXPECT_EQ(countSent(kProgram), 1);
}

// The programming cable pulled during a session: one message says the operation failed and the
// connection to the radio on that device was lost, and why; a write that had begun writing
// blocks adds that the radio must be written again. Never "cannot be opened": the port was open.
class CablePulled : public SessionTest
{
protected:
    void expectLost(long long failureId, bool writeAgain)
    {
        ASSERT_EQ(prompter.shown.size(), 1) << prompter.texts().join(" | ").toStdString();
        const QString text = prompter.shown[0].text;
        // The lost-connection text around its reason.
        const QString lost = T(99408).arg(gCommPortNo, QStringLiteral("\x01"));
        const QString head = T(failureId) + "\n\n" + lost.left(lost.indexOf(u'\x01'));
        const QString tail = lost.mid(lost.indexOf(u'\x01') + 1) + (writeAgain ? "\n\n" + T(99409) : QString());
        EXPECT_TRUE(text.startsWith(head)) << text.toStdString();
        EXPECT_TRUE(text.endsWith(tail)) << text.toStdString();
        EXPECT_FALSE(text.contains(T(2002)));
        if (!writeAgain)
            EXPECT_FALSE(text.contains(T(99409)));
        const QString reason = text.mid(head.size(), text.size() - head.size() - tail.size());
        EXPECT_FALSE(reason.trimmed().isEmpty()) << "the reason is given";
        EXPECT_FALSE(ModFun_Pro::LastSessionOk());
    }
};

// Pulled while the session waits for the radio to acknowledge a block it is writing.
TEST_F(CablePulled, DuringAWriteSaysToWriteAgain)
{
    sim.addFault(fault("write@50:delay=3000"));
    // Pulled once the radio holds 49 blocks, so a loaded machine cannot pull it before the write.
    QTimer pull;
    QObject::connect(&pull, &QTimer::timeout, [&] {
        if (sim.writtenBlocks().size() >= 49) {
            pull.stop();
            sim.hangUp();
        }
    });
    pull.start(5);
    ASSERT_TRUE(RadioSession::WriteCodeplug());
    expectLost(2007, true);
    ASSERT_FALSE(ui.percents.isEmpty());
    EXPECT_LT(ui.percents.back(), 100);
}

// Pulled between two frames of a read: the next frame cannot be written.
TEST_F(CablePulled, BetweenTheFramesOfAReadLeavesTheCodeplug)
{
    struct PullingUi : HeadlessSessionUi
    {
        radiosim::Simulator* sim = nullptr;
        void SetProgressValue(int percent) override
        {
            HeadlessSessionUi::SetProgressValue(percent);
            if (percent >= 30)
                sim->hangUp(); // once is enough: nothing follows
        }
    } pulling;
    pulling.sim = &sim;
    setSessionUi(&pulling);
    const QString before = gFileName;
    ASSERT_TRUE(RadioSession::ReadCodeplug());
    expectLost(2006, false);
    EXPECT_EQ(gFileName, before);
}

TEST_F(SessionTest, PortThatDoesNotExistShows2002AndStartsNothing)
{
    gCommPortNo = QStringLiteral("/nonexistent/tty");
    EXPECT_FALSE(RadioSession::ReadCodeplug());
    EXPECT_EQ(prompter.texts(), QStringList{portFailed()});
    EXPECT_EQ(gCommOpType, 0);
    EXPECT_TRUE(sent().empty());
}

TEST_F(SessionTest, TracedReadRecordsTheSessionAndMasksThePassword)
{
    sim.writeMemory(0x2FA0028, {'1', '2', '3', '4'});
    gCommLogOn = 1;
    prompter.answers = {platform::Answer::Yes};
    ASSERT_TRUE(RadioSession::ReadCodeplug());
    EXPECT_EQ(prompter.texts(), (QStringList{QStringLiteral("显示通信数据"), T(2004)}));
    EXPECT_EQ(prompter.shown[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(ui.traceViewerShown, 1);

    QStringList lines;
    for (int64_t i = 0; i < gLogCount; ++i)
        lines.append(Mod_Log::LogLine(i));
    QStringList status;
    for (const QString& l : lines)
        if (!l.startsWith(QLatin1String("PC ")))
            status.append(l.section(QLatin1Char(':'), 0, 0));
    EXPECT_EQ(status, (QStringList{"打开串口", "打开串口完毕", "设置串口", "设置串口完毕", "初始化读取数据",
                                   "初始化读取数据完毕", "初始化读取优化", "初始化读取优化完毕", "加载进度条",
                                   "准备联机", "发送联机指令"}));
    EXPECT_TRUE(lines.contains(QStringLiteral("PC Tx:50 52 4F 47 52 41 4D ")));
    EXPECT_TRUE(lines.contains(QStringLiteral("PC Rx:5A 56 06 ")));
    EXPECT_TRUE(lines.contains(QStringLiteral("PC Tx:02 ")));
    EXPECT_TRUE(lines.contains(QStringLiteral("PC Tx:52 02 FA 00 20 10 ")));
    const QString pwReply = lines.filter(QStringLiteral("PC Rx:57 02 FA 00 20 10 ")).value(0);
    EXPECT_TRUE(pwReply.contains(QLatin1String("00 00 ** ** ** ** 00 00"))) << pwReply.toStdString();
    EXPECT_FALSE(pwReply.contains(QLatin1String("31 32 33 34")));
    // One Tx line per frame written, one Rx line per read.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^PC Tx:"))).size(), static_cast<int>(sent().size()));
    gCommLogOn = 0;
}

// The real progress window, offscreen: a screenshot mid-session and a close request ignored.
TEST_F(SessionTest, ProgressWindowRunsAReadAndIgnoresTheUsersClose)
{
    LinkUi::QtSessionUi qtUi;
    setSessionUi(&qtUi);
    sim.setPacing(460800, 0); // slow enough to catch the window mid-way
    prompter.onExec = [](QDialog& d) { return d.exec(); };
    const QString shot = QDir(qEnvironmentVariable("T410_USER_DIR")).filePath(QStringLiteral("progress-window.png"));
    QFile::remove(shot);
    int midPercent = -1;
    bool closeIgnored = false;
    QString caption;
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        FrmProgress* w = qtUi.progressWindow();
        if (!w || midPercent >= 0)
            return;
        const int p = w->Label2->text().chopped(1).toInt();
        if (p > 0 && p < 100) {
            midPercent = p;
            caption = w->windowTitle();
            w->grab().save(shot);
            QCloseEvent e;
            QApplication::sendEvent(w, &e);
            closeIgnored = !e.isAccepted() && w->isVisible();
        }
    });
    probe.start();
    ASSERT_TRUE(RadioSession::ReadCodeplug());
    probe.stop();
    EXPECT_GT(midPercent, 0);
    EXPECT_LT(midPercent, 100);
    EXPECT_TRUE(QFile::exists(shot));
    EXPECT_TRUE(closeIgnored);
    EXPECT_EQ(caption, T(99100));
    EXPECT_EQ(prompter.texts(), QStringList{T(2004)});
    const auto frames = sent();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back(), ascii("END"));
    EXPECT_EQ(countSent(ascii("END")), 1);
}

// Tells onPaint of each paint event of the widget it filters.
class PaintWatcher : public QObject
{
public:
    std::function<void()> onPaint;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && onPaint)
            onPaint();
        return QObject::eventFilter(o, e);
    }
};

// A repeating 10 ms timer that tells onTick of each firing.
struct TenMsTicker
{
    QTimer timer;
    std::function<void()> onTick;
    TenMsTicker()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (onTick)
                onTick();
        });
        timer.start();
    }
};

// The session leaves the window system its passes: all through a paced session a 10 ms timer
// fires, and the progress window paints each new percentage, before the session has sent another
// 30 frames, while Cancel (Escape) and a close request mid-session are ignored as before. The
// radio takes at least 0.67 ms a frame (wire time at 921,600 baud and a 0.4 ms turnaround), so
// 30 frames are 20 ms of radio traffic at the least; a busy machine makes the frames slower, and
// puts fewer of them, never more, between two passes.
TEST_F(SessionTest, ProgressWindowRepaintsAndTimersFireThroughoutAPacedSession)
{
    constexpr uint64_t kMostFrames = 30;
    // Each new text of the percentage label with the frames sent when it was set.
    struct RecordingUi : LinkUi::QtSessionUi
    {
        std::vector<std::pair<QString, uint64_t>> shown;
        void SetProgressValue(int percent) override
        {
            const QLabel* label = progressWindow() ? progressWindow()->Label2 : nullptr;
            const QString was = label ? label->text() : QString();
            QtSessionUi::SetProgressValue(percent);
            if (label && label->text() != was)
                shown.push_back({label->text(), Mod_basComm::FramesWritten()});
        }
    } qtUi;
    setSessionUi(&qtUi);
    sim.setPacing(921600, 400);
    prompter.onExec = [](QDialog& d) { return d.exec(); };
    const uint64_t before = Mod_basComm::FramesWritten();
    // The frames sent at each tick, and the text the percentage label showed at each of its paints
    // with the frames sent by then.
    std::vector<uint64_t> ticks;
    std::vector<std::pair<QString, uint64_t>> painted;
    FrmProgress* watched = nullptr;
    PaintWatcher percentText; // the bar itself repaints only when it grows by a pixel
    percentText.onPaint = [&] { painted.push_back({watched->Label2->text(), Mod_basComm::FramesWritten()}); };
    bool cancelIgnored = false, closeIgnored = false;
    TenMsTicker ticker;
    ticker.onTick = [&] {
        ticks.push_back(Mod_basComm::FramesWritten());
        FrmProgress* w = qtUi.progressWindow();
        if (!w || watched)
            return;
        watched = w;
        w->Label2->installEventFilter(&percentText);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &esc);
        cancelIgnored = w->isVisible();
        QCloseEvent e;
        QApplication::sendEvent(w, &e);
        closeIgnored = !e.isAccepted() && w->isVisible();
    };
    ASSERT_TRUE(RadioSession::WriteCodeplug());
    ticker.timer.stop();
    const uint64_t frames = Mod_basComm::FramesWritten();
    ASSERT_GE(frames - before, 2000u) << "the session is meant to be long";
    EXPECT_EQ(frames - before, sent().size());

    // From the first frame to the last, no 30 frames without a tick.
    uint64_t last = before;
    for (uint64_t t : ticks) {
        if (t <= before || t >= frames)
            continue;
        EXPECT_LE(t - last, kMostFrames) << "no tick between frames " << last - before << " and " << t - before;
        last = t;
    }
    EXPECT_LE(frames - last, kMostFrames) << "no tick after frame " << last - before;

    // Every percentage set while the session still had 30 frames to send was painted within them.
    ASSERT_NE(watched, nullptr);
    EXPECT_GE(qtUi.shown.size(), 100u) << "0 % to 100 %";
    int checked = 0;
    for (const auto& [text, at] : qtUi.shown) {
        if (at + kMostFrames > frames || at < before)
            continue;
        ++checked;
        const auto paint = std::find_if(painted.begin(), painted.end(),
                                        [&](const auto& p) { return p.first == text && p.second >= at; });
        ASSERT_NE(paint, painted.end()) << text.toStdString() << " set at frame " << at - before << " never painted";
        EXPECT_LE(paint->second - at, kMostFrames)
            << text.toStdString() << " set at frame " << at - before << ", painted at frame " << paint->second - before;
    }
    EXPECT_GE(checked, 95);
    EXPECT_TRUE(cancelIgnored);
    EXPECT_TRUE(closeIgnored);
    EXPECT_EQ(prompter.texts(), QStringList{T(2005)});
    EXPECT_EQ(countSent(ascii("END")), 1);
}

// A radio that does not answer: while each read waits, the windows repaint and timers fire; the
// tries, the Retry question and the messages are as before. Each wait ends, as its timeout would,
// once a 10 ms timer has fired and a window repainted twenty times during it, however long a busy
// machine takes to get there: a wait that held the window system off would run into its timeout
// (four seconds) with fewer.
TEST_F(SessionTest, SilentRadioLeavesTheWindowsRepaintingWhileEachReadWaits)
{
    constexpr int kEach = 20;
    sim.addFault(fault("program:silent"));
    prompter.answers = {platform::Answer::Cancel};
    QWidget window;
    window.resize(200, 100);
    window.show();
    // Ticks and paints of each try, counted while its "PROGRAM" waits for the reply, before the
    // Retry question.
    std::array<int, 3> ticks{}, paints{};
    gCommTxFrame = {};
    const auto waitingTry = [&]() -> int {
        const bool program = gCommTxFrame.size == int(kProgram.size())
            && std::equal(kProgram.begin(), kProgram.end(), gCommTxFrame.bytes.begin());
        return program && prompter.shown.isEmpty() && gCommRetryCount < 3 ? gCommRetryCount : -1;
    };
    PaintWatcher painted;
    painted.onPaint = [&] {
        if (const int t = waitingTry(); t >= 0)
            ++paints[size_t(t)];
    };
    window.installEventFilter(&painted);
    TenMsTicker ticker;
    ticker.onTick = [&] {
        if (const int t = waitingTry(); t >= 0)
            ++ticks[size_t(t)];
        window.update();
    };
    Mod_basComm::SetWaitEnd([&] {
        const int t = waitingTry();
        return t >= 0 && ticks[size_t(t)] >= kEach && paints[size_t(t)] >= kEach;
    });
    ASSERT_TRUE(RadioSession::ReadEmbeddedInfo());
    Mod_basComm::SetWaitEnd(nullptr);
    ticker.timer.stop();
    for (size_t t = 0; t < 3; ++t) {
        EXPECT_GE(ticks[t], kEach) << "try " << t + 1;
        EXPECT_GE(paints[t], kEach) << "try " << t + 1;
    }
    EXPECT_EQ(prompter.texts(), (QStringList{NoAnswerText(2003), T(2008)}));
    EXPECT_EQ(countSent(kProgram), 3);
}

} // namespace

namespace {

TEST_F(SessionTest, TraceSwitchFromTheEnvironment)
{
    qputenv("T410_COMM_TRACE", "1");
    ASSERT_TRUE(RadioSession::ReadEmbeddedInfo());
    qunsetenv("T410_COMM_TRACE");
    EXPECT_EQ(gCommLogOn, 1);
    EXPECT_TRUE(Mod_Log::LogLine(0).startsWith(QStringLiteral("打开串口:")));
    EXPECT_GT(gLogCount, 20);
    gCommLogOn = 0;
}

} // namespace
