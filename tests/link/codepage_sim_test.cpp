// A "GBK" codeplug written to the simulated radio and read back on a Western system keeps its
// Chinese names.
#include "support/SimSessionFixture.h"
#include "../memmap/ListCodecDump.h"
#include "core/ModShowFreFun.h"
#include "core/ModTestData.h"
#include "link/RadioSession.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using ModShowFreFun::RTrimNul;

class codepage_sim : public CodecSimFixture
{
protected:
    void TearDown() override
    {
        unsetenv("T410_ANSI_CP");
        CodecSimFixture::TearDown();
    }
};

TEST_F(codepage_sim, GbkCodeplugKeepsChineseNamesThroughTheRadioOnWesternSystems)
{
    keepCodecsOnly({QStringLiteral("Channel"), QStringLiteral("Person"), QStringLiteral("Zone"),
                    QStringLiteral("Contact"), QStringLiteral("GCall")});
    gEditionText = QStringLiteral("Soft_China");
    for (const char* lcid : {"409", "407"}) {
        SCOPED_TRACE(lcid);
        gSysLcidHex = QString::fromLatin1(lcid);
        setenv("T410_ANSI_CP", "1252", 1);
        ResetCodeplugState();
        ModInitData::InitAllTables();
        ASSERT_EQ(ModShowFreFun::CodeplugLanguageTag(), "GBK");
        listdump::buildCodeplug();
        gChannelList[0].Name = QStringLiteral("频道");
        gZoneList[0].ZoneName = QStringLiteral("丂区");  // lead byte 0x81
        gRadioIdList[0].Name = QStringLiteral("张三");
        gContactList[0].Name = QStringLiteral("李四");
        prompter.shown.clear();
        ASSERT_TRUE(RadioSession::WriteCodeplug());
        ASSERT_TRUE(gEncodeOk);
        EXPECT_EQ(sim.readMemory(0x2540000, 4), (std::vector<uint8_t>{0x81, 0x40, 0xC7, 0xF8}));

        ResetCodeplugState();
        ModInitData::InitAllTables();
        ASSERT_TRUE(RadioSession::ReadCodeplug());
        EXPECT_EQ(RTrimNul(gChannelList[0].Name), QStringLiteral("频道"));
        EXPECT_EQ(RTrimNul(gChannelList[42].Name), QStringLiteral("中文频道"));
        EXPECT_EQ(RTrimNul(gZoneList[0].ZoneName), QStringLiteral("丂区"));
        EXPECT_EQ(RTrimNul(gRadioIdList[0].Name), QStringLiteral("张三"));
        EXPECT_EQ(RTrimNul(gContactList[0].Name), QStringLiteral("李四"));
        EXPECT_EQ(ModShowFreFun::CodeplugLanguageTag(), "GBK");
    }
}

} // namespace
