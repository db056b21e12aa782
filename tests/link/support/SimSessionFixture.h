// Shared set-up of the tests that run whole sessions against the simulated radio.
#pragma once

#include "RadioSim.h"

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
#include "link/SessionUi.h"
#include "memmap/ModComm.h"
#include "platform/Prompt.h"
#include "platform/SerialPort.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <vector>

// Opens and starts the simulator and points the session's port at its pseudo-terminal.
inline void startSim(radiosim::Simulator& sim)
{
    std::string err;
    ASSERT_TRUE(sim.open(&err)) << err;
    sim.start();
    gCommPortNo = QString::fromStdString(sim.ttyPath());
}

// Ends each wait for a frame the simulated radio does not answer at the first window pass of that
// wait, as its timeout would; a wait for a reply lasts until the reply is there, so that a late
// reply on a busy machine is never taken for silence (only a reply a fault delays on purpose is
// waited for by the clock). The session's frames are counted from this call on, so call it while
// the simulator has received nothing; undo with stopSimWaits() before the simulator goes.
inline void endWaitsOnSilence(const radiosim::Simulator& sim)
{
    const uint64_t before = Mod_basComm::FramesWritten();
    Mod_basComm::SetWaitEnd([&sim, before] { return sim.isUnanswered(Mod_basComm::FramesWritten() - before); });
    Mod_basComm::SetReplyOwed([&sim, before] { return sim.owesReply(Mod_basComm::FramesWritten() - before); });
}

inline void stopSimWaits()
{
    Mod_basComm::SetWaitEnd(nullptr);
    Mod_basComm::SetReplyOwed(nullptr);
}

// A no-answer message as the session shows it: the text, then the port it waited on.
inline QString NoAnswerText(long long id)
{
    return ModFunLang::GetLangText(id) + QStringLiteral("\n\n")
           + ModFunLang::GetLangText(99410).arg(platform::serial::devicePath(gCommPortNo));
}

// Leaves only the codecs of the named kinds in the codec steps, so a comparison does not depend on
// the others.
inline void keepCodecsOnly(const QStringList& kinds)
{
    const auto ours = [&](const ModComm::CodecStep& s) {
        for (const QString& k : kinds)
            if (s.name == QStringLiteral("SetCommDataBy") + k || s.name == QStringLiteral("Get%1FromCommData").arg(k))
                return true;
        return false;
    };
    std::erase_if(ModComm::EncodeSteps(), [&](const ModComm::CodecStep& s) { return !ours(s); });
    std::erase_if(ModComm::DecodeSteps(), [&](const ModComm::CodecStep& s) { return !ours(s); });
}

// Every block any write reached, with its 16 bytes now.
inline std::map<uint32_t, std::vector<uint8_t>> writtenMemory(const radiosim::Simulator& sim)
{
    std::map<uint32_t, std::vector<uint8_t>> out;
    for (uint32_t b : sim.writtenBlocks())
        out[b] = sim.readMemory(b, 16);
    return out;
}

// The bytes of after that differ from before, one line each ("address: was -> now"); a block
// before lacks holds what a blank radio holds.
inline QStringList changedBytes(const std::map<uint32_t, std::vector<uint8_t>>& before,
                                const std::map<uint32_t, std::vector<uint8_t>>& after)
{
    QStringList changed;
    for (const auto& [block, bytes] : after) {
        const auto was = before.find(block);
        for (uint32_t i = 0; i < 16; ++i) {
            const uint8_t b = was != before.end() ? was->second[i] : radiosim::SimMemory::blankByte(block + i);
            if (bytes[i] != b)
                changed << QStringLiteral("%1: %2 -> %3")
                               .arg(block + i, 7, 16, QLatin1Char('0'))
                               .arg(b, 2, 16, QLatin1Char('0'))
                               .arg(bytes[i], 2, 16, QLatin1Char('0'));
        }
    }
    return changed;
}

// A saved default codeplug of an MR47K, all codecs in place and the simulator running.
class CodecSimFixture : public ::testing::Test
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
        ASSERT_NO_FATAL_FAILURE(startSim(sim));
    }

    void TearDown() override
    {
        sim.stop();
        ModComm::ResetCodecSteps();
        setSessionUi(nullptr);
        LinkHooks::resetHooks();
    }
};
