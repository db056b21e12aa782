// The list codecs through a whole write and read against the simulated radio: the tables read back
// differ from the written ones only in the documented losses.
#include "RadioSim.h"
#include "../memmap/ListCodecDump.h"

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
#include <iostream>

namespace {

// Only the list codecs and the one-touch codec (whose contact references they rewrite) run, so the
// comparison does not depend on the settings codecs.
void keepListCodecsOnly()
{
    const QStringList kinds{QStringLiteral("Channel"), QStringLiteral("Person"), QStringLiteral("Zone"),
                            QStringLiteral("Contact"), QStringLiteral("Scan"), QStringLiteral("GCall"),
                            QStringLiteral("OneKey")};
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

class codec_sim : public ::testing::Test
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

TEST_F(codec_sim, WriteThenReadGivesBackTheListsButTheDocumentedLosses)
{
    keepListCodecsOnly();
    listdump::buildCodeplug();
    listdump::useChannel(199).Name = QStringLiteral("Ch200");
    ASSERT_TRUE(RadioSession::WriteCodeplug());
    QStringList shown;
    for (const auto& m : prompter.shown)
        shown << m.text;
    ASSERT_TRUE(gEncodeOk) << shown.join(u'|').toStdString();
    EXPECT_EQ(sim.readMemory(0x8411C0, 4), (Bytes{0x44, 0x60, 0x06, 0x25}));
    EXPECT_TRUE(sim.writtenBlocks().count(0x8411C0));
    EXPECT_TRUE(sim.writtenBlocks().count(0x8431C0));
    EXPECT_EQ(sim.readMemory(0x24C1518, 1)[0] & 0x80, 0x80);
    // The write compacted the contacts: what the read must give back is this codeplug.
    const QStringList before = listdump::dumpLists();

    ResetCodeplugState();
    ModInitData::InitAllTables();
    prompter.shown.clear();
    ASSERT_TRUE(RadioSession::ReadCodeplug());
    const QStringList after = listdump::dumpLists();

    const QStringList diff = listdump::diffLines(before, after);
    std::cout << "Differing lines:\n" << diff.join(u'\n').toStdString() << std::endl;
    const QStringList expected{
        QStringLiteral("- channel 21 Slot=3"),
        QStringLiteral("- contact 1 Ring=2"),
        QStringLiteral("- scan 0 Settings.Scn_PriorityCH1=300"),
        QStringLiteral("- grouplist 7 G_Name=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"),
        QStringLiteral("+ channel 21 Slot=1"),
        QStringLiteral("+ contact 1 Ring=0"),
        QStringLiteral("+ scan 0 Settings.Scn_PriorityCH1=0"),
        QStringLiteral("+ grouplist 7 G_Name=ABCDEFGHIJKLMNOPQRST"),
    };
    EXPECT_EQ(diff, expected);
}

} // namespace
