// A "GBK" codeplug written to the simulated radio and read back on a Western system keeps its
// Chinese names; a radio whose texts the read takes otherwise than it holds them is told so.
#include "support/SimSessionFixture.h"
#include "../memmap/ListCodecDump.h"
#include "core/FeatureFlags.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "core/ModTestData.h"
#include "link/RadioSession.h"
#include "memmap/RadioTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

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

// The address of text in the blocks the last write reached (each marker is written once).
uint32_t writtenAt(const radiosim::Simulator& sim, const std::string& text)
{
    for (uint32_t b : sim.writtenBlocks()) {
        const std::vector<uint8_t> m = sim.readMemory(b, 16 + text.size());
        const auto at = std::search(m.begin(), m.end(), text.begin(), text.end());
        if (at < m.begin() + 16)
            return b + static_cast<uint32_t>(at - m.begin());
    }
    ADD_FAILURE() << text << " not written";
    return 0;
}

// A radio read on an en_US PC, where the radio's texts are GBK: a channel name and a contact's
// city that end in half a GBK character (filled to their end by another tool), a channel name and
// a two-tone name written from a Russian PC (code page 1251). The read tells each after "Read
// completed!", by list, record and field, with the text as read and the code page; the write's
// check then names the texts GBK does not read, and nothing of the name read without its half.
TEST_F(codepage_sim, AReadTellsTheTextsItTookOtherwiseThanTheRadioHoldsThem)
{
    keepCodecsOnly({QStringLiteral("Channel"), QStringLiteral("Contact"), QStringLiteral("2Tone")});
    gEditionText = QStringLiteral("Soft_English");
    gSysLcidHex = QStringLiteral("409");
    setenv("T410_ANSI_CP", "1252", 1);
    ResetCodeplugState();
    ModInitData::InitAllTables();
    listdump::useChannel(0).Name = QStringLiteral("Marker01");
    listdump::useChannel(1).Name = QStringLiteral("Marker02");
    ContactRec& bob = listdump::useContact(0, 1001);
    bob.Name = QStringLiteral("Bob");
    bob.City = QStringLiteral("CityMarker");
    gTone2.Codes[0].Valid = 1;
    gTone2.Codes[0].FirstTone = 1000;
    gTone2.Codes[0].SecondTone = 1200;
    gTone2.Codes[0].ToneShow = QStringLiteral("TwoTone1");
    ASSERT_TRUE(RadioSession::WriteCodeplug());
    ASSERT_TRUE(gEncodeOk);

    using B = std::vector<uint8_t>;
    const uint32_t city = writtenAt(sim, "CityMarker"), tone = writtenAt(sim, "TwoTone1");
    sim.writeMemory(writtenAt(sim, "Marker01"), B{'A', 'B', 'C', 'D', 'E', 'F', 'G', 0x81});
    sim.writeMemory(writtenAt(sim, "Marker02"), B{0xCA, 0xE0, 0xED, 0xE0, 0xEB, 0x20, 0x31, 0x00});  // "Канал 1"
    sim.writeMemory(city, B{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 0xD6});
    sim.writeMemory(tone, B{0xD2, 0xE0, 0xEB, 0, 0, 0, 0, 0});  // "Тал"

    ResetCodeplugState();
    ModInitData::InitAllTables();
    prompter.shown.clear();
    ASSERT_TRUE(RadioSession::ReadCodeplug());
    const QString unread = QStringLiteral("枢磬\uFFFD 1");
    EXPECT_EQ(RTrimNul(gChannelList[0].Name), QStringLiteral("ABCDEFG"));
    EXPECT_EQ(RTrimNul(gChannelList[1].Name), unread);
    EXPECT_EQ(RTrimNul(gContactList[0].City), QStringLiteral("ABCDEFGHIJKLMNO"));
    const QString toneRead = RTrimNul(gTone2.Codes[0].ToneShow);

    const auto T = [](long long id) { return ModFunLang::GetLangText(id); };
    const auto record = [&](long long list, int n) { return T(99401).arg(T(list), QString::number(n)); };
    const QStringList told = {
        T(99682).arg(record(12000, 1), QStringLiteral("ABCDEFG")),
        T(99758).arg(record(12000, 2), QStringLiteral("936"), unread),
        T(99682).arg(T(98417).arg(T(99620).arg(T(12005), QStringLiteral("1"), QStringLiteral("Bob")), T(10504)),
                     QStringLiteral("ABCDEFGHIJKLMNO")),
        T(99758).arg(record(20031, 1), QStringLiteral("936"), toneRead),
    };
    ASSERT_FALSE(prompter.shown.isEmpty());
    EXPECT_EQ(prompter.shown.back().text, T(2004) + QStringLiteral("\n\n") + T(99694) + u'\n' + told.join(u'\n'))
        << prompter.shown.back().text.toStdString();

    // The write of that read asks about the texts GBK does not read, as the radio would keep them.
    const RadioTexts::Cuts cuts = RadioTexts::TextsTheRadioCuts();
    ASSERT_EQ(cuts.count, 2);
    EXPECT_EQ(cuts.first[0].text, unread);
    EXPECT_EQ(cuts.first[0].kept, QStringLiteral("枢磬? 1"));
    EXPECT_EQ(cuts.first[1].text, toneRead);

    // The same radio read again after a write of the codeplug as read: nothing more to tell.
    ASSERT_TRUE(RadioSession::WriteCodeplug());
    ResetCodeplugState();
    ModInitData::InitAllTables();
    prompter.shown.clear();
    ASSERT_TRUE(RadioSession::ReadCodeplug());
    ASSERT_FALSE(prompter.shown.isEmpty());
    EXPECT_EQ(prompter.shown.back().text, T(2004));
}

// A radio whose contacts hold a call alert with vibration (written from a PC whose Vibration
// accessory is ticked), read where it is not: the read takes None, as the write would send, and
// says so after "Read completed!" for each contact, by its name and what the radio holds. Read
// with the accessory ticked, they come back as held and nothing is told.
TEST_F(codepage_sim, AReadTellsTheCallAlertsItTakesAsNoneWithoutTheVibrationAccessory)
{
    keepCodecsOnly({QStringLiteral("Contact")});
    ModFunLang::SetLanguage(1);
    gFeatureFlags[FeatureFlag::Vibration] = 1;
    const int rings[] = {2, 1, 3, 0};
    for (int j = 0; j < 4; ++j) {
        ContactRec& c = listdump::useContact(j, 1001 + j);
        c.Name = j == 3 ? QString() : QStringLiteral("Crew%1").arg(j + 1);
        c.Ring = static_cast<int16_t>(rings[j]);
    }
    gContactList[3].Ring = 2;  // a contact without a name
    ASSERT_TRUE(RadioSession::WriteCodeplug());
    ASSERT_TRUE(gEncodeOk);

    const auto T = [](long long id) { return ModFunLang::GetLangText(id); };
    const auto alert = [&](const QString& record, long long held) {
        return T(98460).arg(T(98417).arg(record, T(10502)), T(held), T(10553));
    };
    for (const bool vibration : {false, true}) {
        SCOPED_TRACE(vibration);
        ResetCodeplugState();
        ModInitData::InitAllTables();
        gFeatureFlags[FeatureFlag::Vibration] = vibration ? 1 : 0;
        prompter.shown.clear();
        ASSERT_TRUE(RadioSession::ReadCodeplug());
        ASSERT_FALSE(prompter.shown.isEmpty());
        if (vibration) {
            EXPECT_EQ(gContactList[0].Ring, 2);
            EXPECT_EQ(gContactList[2].Ring, 3);
            EXPECT_EQ(gContactList[3].Ring, 2);
            EXPECT_EQ(prompter.shown.back().text, T(2004));
            continue;
        }
        EXPECT_EQ(gContactList[0].Ring, 0);
        EXPECT_EQ(gContactList[1].Ring, 1);
        EXPECT_EQ(gContactList[2].Ring, 0);
        EXPECT_EQ(gContactList[3].Ring, 0);
        const QStringList told = {
            alert(T(99620).arg(T(12005), u"1", u"Crew1"), 10555),
            alert(T(99620).arg(T(12005), u"3", u"Crew3"), 10556),
            alert(T(99401).arg(T(12005), u"4"), 10555),
        };
        EXPECT_EQ(prompter.shown.back().text, T(2004) + QStringLiteral("\n\n") + T(99694) + u'\n' + told.join(u'\n'))
            << prompter.shown.back().text.toStdString();
    }
}

} // namespace
