// The signalling codecs through a whole write and read against the simulated radio: the simulator
// holds the codecs' bytes at their addresses, and the records read back differ from the written
// ones only in the documented losses.
#include "RadioSim.h"
#include "../memmap/SigCodecDump.h"

#include "codeplug/ModInitData.h"
#include "codeplug/ModPreFile.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/RunGlobals.h"
#include "link/LinkHooks.h"
#include "link/ModCommFun.h"
#include "link/Mod_basComm.h"
#include "link/RadioSession.h"
#include "link/SessionUi.h"
#include "memmap/ModComm.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

namespace {

// Only the signalling codecs run, so the comparison does not depend on the other kinds.
void keepSignallingCodecsOnly()
{
    const QStringList kinds{QStringLiteral("5Tone"), QStringLiteral("2Tone"), QStringLiteral("DTMF"),
                            QStringLiteral("MDC"), QStringLiteral("OneKey"), QStringLiteral("Alarm"),
                            QStringLiteral("EncryptCode"), QStringLiteral("Roam")};
    const auto ours = [&](const ModComm::CodecStep& s) {
        for (const QString& k : kinds)
            if (s.name == QStringLiteral("SetCommDataBy") + k || s.name == QStringLiteral("Get%1FromCommData").arg(k))
                return true;
        return false;
    };
    std::erase_if(ModComm::EncodeSteps(), [&](const ModComm::CodecStep& s) { return !ours(s); });
    std::erase_if(ModComm::DecodeSteps(), [&](const ModComm::CodecStep& s) { return !ours(s); });
}

using Bytes = std::vector<uint8_t>;

class codec_sigsim : public ::testing::Test
{
protected:
    radiosim::Simulator sim;
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped{prompter};
    HeadlessSessionUi ui;

    void SetUp() override
    {
        ModFunLang::SetLanguage(1);
        ResetRunGlobals();
        ResetCodeplugState();
        gFeatureFlags.fill(0);
        gSysLcidHex = QStringLiteral("804");
        gOsMajor = 10;
        ModInitData::InitAllTables();
        ASSERT_TRUE(ModModel::ApplyBandCode(0));
        gRadioModelCode = QStringLiteral("MR47K");
        gFileName = QStringLiteral("mine.rdt");
        gUntitled = 0;
        ModPreFile::SaveTablesToImage();
        LinkHooks::resetHooks();
        ModComm::ResetCodecSteps();
        gCommOpType = 0;
        gCommState = 0;
        setSessionUi(&ui);
        std::string err;
        ASSERT_TRUE(sim.open(&err)) << err;
        sim.start();
        gCommPortNo = QString::fromStdString(sim.ttyPath());
    }

    void TearDown() override
    {
        sim.stop();
        ModComm::ResetCodecSteps();
        setSessionUi(nullptr);
        LinkHooks::resetHooks();
    }
};

TEST_F(codec_sigsim, WriteThenReadGivesBackTheSignallingButTheDocumentedLosses)
{
    keepSignallingCodecsOnly();
    ModInitData::InitAllTables(); // again, now with the band's limits for the default roaming channel
    sigdump::buildSignalling();
    gEncryptCodeList[3].Code_N = 0x1234;
    gRoamChannelList[1] = RoamChannelRec{1, 438.5, 438.5, 1, 0, QStringLiteral("R2")};
    QStringList before;
    for (const QString& k : sigdump::kinds())
        before << sigdump::dumpKind(k);

    ASSERT_TRUE(RadioSession::WriteCodeplug());
    QStringList shown;
    for (const auto& m : prompter.shown)
        shown << m.text;
    ASSERT_TRUE(gEncodeOk) << shown.join(u'|').toStdString();
    EXPECT_EQ(sim.readMemory(0x24C1706, 2), (Bytes{0x12, 0x34}));
    EXPECT_EQ(sim.readMemory(0x1040020, 4), (Bytes{0x43, 0x85, 0x00, 0x00}));
    EXPECT_EQ(sim.readMemory(0x24C1440 + 35, 4), (Bytes{0x07, 0x65, 0x43, 0x21}));
    EXPECT_EQ(sim.readMemory(0x24CCC80 + 12, 1), Bytes{0x08}); // ZDC1200 row 100
    // The simulator holds exactly the bytes of the image in every area the codecs wrote.
    for (const QString& k : sigdump::kinds())
        for (const auto& [addr, n] : sigdump::areasOf(k)) {
            Bytes image(static_cast<size_t>(n));
            gMemImage.read(addr, image.data(), n);
            EXPECT_EQ(sim.readMemory(addr, n), image) << k.toStdString() << " " << std::hex << addr;
        }

    ResetCodeplugState();
    ModInitData::InitAllTables();
    prompter.shown.clear();
    ASSERT_TRUE(RadioSession::ReadCodeplug());
    QStringList after, expected;
    for (const QString& k : sigdump::kinds()) {
        after << sigdump::dumpKind(k);
        expected << sigdump::expectedLosses(k);
    }
    const QStringList diff = sigdump::diffLines(before, after);
    QStringList want;
    for (const QString& l : expected)
        if (l.startsWith(u'-'))
            want << l;
    for (const QString& l : expected)
        if (l.startsWith(u'+'))
            want << l;
    EXPECT_EQ(diff.join(u'\n').toStdString(), want.join(u'\n').toStdString());
}

} // namespace
