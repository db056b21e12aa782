// A codeplug read from the radio and written straight back leaves the radio's memory as it was,
// byte for byte, whatever the codeplug the program held before the read.
#include "support/SimSessionFixture.h"

#include "EveryField.h"
#include "RandomCodeplug.h"
#include "codeplug/ModPreFile.h"
#include "codeplug/Mod_Check_List.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "core/ModTestData.h"
#include "link/ModFun_Pro.h"
#include "link/RadioSession.h"
#include "memmap/ModComm_Option.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

using Bytes = std::vector<uint8_t>;

class ReadWriteSim : public CodecSimFixture
{
protected:
    void TearDown() override
    {
        gPcClock = [] { return QDateTime::currentDateTime(); };
        CodecSimFixture::TearDown();
    }
    std::map<uint32_t, Bytes> writtenMemory() const { return ::writtenMemory(sim); }
    void write(const QDateTime& clock)
    {
        gPcClock = [clock] { return clock; };
        prompter.shown.clear();
        ASSERT_TRUE(RadioSession::WriteCodeplug());
        ASSERT_TRUE(ModFun_Pro::LastSessionOk()) << messages();
    }
    std::string messages() const
    {
        QStringList out;
        for (const auto& m : prompter.shown)
            out << m.text;
        return out.join(u'|').toStdString();
    }
};

TEST_F(ReadWriteSim, AReadWrittenBackLeavesTheRadioAsItWas)
{
    std::vector<uint32_t> seeds{31u, 1402u, 90210u};
    if (const int n = qEnvironmentVariableIntValue("T410_ROUNDTRIP_SEEDS"))
        for (int i = 0; i < n; ++i)
            seeds.push_back(static_cast<uint32_t>(1000 + i));
    for (uint32_t seed : seeds) {
        SCOPED_TRACE(seed);
        sim.clearMemory();
        // Both editions' code pages, and the accessory functions on and off.
        gEditionText = seed % 3 == 0 ? QStringLiteral("Soft_English") : QStringLiteral("Soft_China");
        for (int f = FeatureFlag::Gps; f <= FeatureFlag::DigiAnaAprs; ++f)
            gFeatureFlags[static_cast<size_t>(f)] = static_cast<uint8_t>((seed >> (f - FeatureFlag::Gps)) & 1);
        ResetCodeplugState();
        ModInitData::InitAllTables();
        randomcodeplug::Fill(seed, seed % 2 == 0);
        randomcodeplug::Roughen(seed);
        // The program holds no list with a member twice (a file, a read and the editors see to it).
        Mod_Check_List::RemoveDuplicateMembers();
        // Keys that send preset messages 2 and 5: the radio holds their numbers, no texts.
        for (int k : {1, 4}) {
            OneKeyRec& key = gOneTouch.OneKeys[static_cast<size_t>(k)];
            key.CallAttr = 2;
            key.CallList = 1;
            key.CallKind = 4;
            key.Content_ID = static_cast<int16_t>(k + 1);
            gSmsContentList[static_cast<size_t>(k)].Valid = 1;
        }
        gSmsContentList[1].Context = QStringLiteral("Come back");
        gSmsContentList[4].Context = QStringLiteral("On my way");
        // Texts longer than the radio keeps, a cut that ends in a blank, a five-tone row never
        // named, the third encryption type.
        for (GCallListRec& g : gGCallList)
            if (g.Valid > 0) {
                g.G_Name = QStringLiteral("Group list of thirty characters");
                break;
            }
        for (ChannelRec& c : gChannelList)
            if (c.Valid > 0) {
                c.Name = QStringLiteral("My Ch 1 xyz") + QChar(u'\0');
                c.ExtFlag4 = 2;
                break;
            }
        Tone5CodeRec& row = gTone5.IdList[99];
        row.Valid = 1;
        row.Tones = QStringLiteral("123");
        row.ToneCount = 3;
        row.ToneShow.clear();
        gTimeCheck = 0;
        ASSERT_NO_FATAL_FAILURE(write(QDateTime(QDate(2024, 3, 5), QTime(13, 7, 9))));
        // Values no window writes that a radio may hold: a key without a call kind whose content
        // byte holds 01, a quick call that is off with a target.
        sim.writeMemory(0x25C0500 + 48 * 2 + 3, {0xFF});
        sim.writeMemory(0x25C0500 + 48 * 2 + 8, {0x01});
        sim.writeMemory(0x25C0000 + 2 * 2, {0x00, 0x04});
        const std::map<uint32_t, Bytes> radio = writtenMemory();

        // Another codeplug open in the program, every field its own, then the read.
        everyfield::Fill(gCodeplug.work, seed);
        everyfield::Fill(gCodeplug.file, seed + 1);
        prompter.shown.clear();
        ASSERT_TRUE(RadioSession::ReadCodeplug());
        ASSERT_TRUE(ModFun_Pro::LastSessionOk()) << messages();
        for (int k : {1, 4})
            EXPECT_EQ(gOneTouch.OneKeys[static_cast<size_t>(k)].Content_ID, k + 1) << "key " << k + 1;

        // Written back unchanged, on another day, without the time stamp.
        ASSERT_NO_FATAL_FAILURE(write(QDateTime(QDate(2025, 11, 30), QTime(23, 59, 58))));
        // A block the first write left alone holds what a blank radio holds.
        const QStringList changed = changedBytes(radio, writtenMemory());
        EXPECT_TRUE(changed.isEmpty()) << changed.size() << " bytes changed:\n"
                                       << changed.mid(0, 40).join(u'\n').toStdString();
    }
}

} // namespace

namespace {

// A codeplug file holding the states the open mends (zones and scan lists naming a channel twice
// or holding a hole, a zone name cut in half a GBK character by the save) opens told, goes to the
// radio as the open left it, and reads back so: the read has nothing left to tell.
TEST_F(ReadWriteSim, StatesTheOpenMendsGoThroughTheRadioAsTold)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    gRadioIdList[0].Valid = 1;
    gRadioIdList[0].Code = 1234567;
    gRadioIdList[0].Name = QStringLiteral("Base");
    for (RoamChannelRec& r : gRoamChannelList)
        r.Valid = 0;
    for (int i = 0; i < 4; ++i) {
        ChannelRec& c = gChannelList[static_cast<size_t>(i)];
        c = gChannelList[0];
        c.ID = static_cast<int16_t>(i + 1);
        c.Valid = 1;
        c.Name = QStringLiteral("CH%1").arg(i + 1) + QChar(u'\0');
    }
    const auto zone = [](int z, const QString& name, std::initializer_list<int16_t> members) {
        ZoneRec& r = gZoneList[static_cast<size_t>(z)];
        r.Valid = 1;
        r.ZoneName = name;
        r.MemberSet.Members.fill(-1);
        int k = 0;
        for (int16_t m : members)
            r.MemberSet.Members[static_cast<size_t>(k++)] = m;
        r.MemberSet.CH_Count = static_cast<int16_t>(members.size());
    };
    zone(0, QStringLiteral("ZONE NAME ABCDE频"), {0, 0, 1});  // a repeat at the start, a name cut in half
    zone(1, QStringLiteral("Two"), {1, -1, 2, 3});            // a hole
    zone(2, QStringLiteral("Three"), {2, 3, 3});              // a repeat at the end
    ScanListRec& s = gScanListTable[0];
    s.Valid = 1;
    s.name = QStringLiteral("Scan") + QChar(u'\0');
    s.MemberSet.MemberChannels.fill(-1);
    s.MemberSet.MemberAux.fill(-1);
    const int16_t scanMembers[] = {0, 1, 1, 2};  // a repeat in the middle
    for (int k = 0; k < 4; ++k) {
        s.MemberSet.MemberChannels[static_cast<size_t>(k)] = scanMembers[k];
        s.MemberSet.MemberAux[static_cast<size_t>(k)] = static_cast<int16_t>(scanMembers[k] < 2 ? 0 : 1);
    }
    s.MemberSet.cH_Count = 4;
    const QString file = dir.filePath(QStringLiteral("mended.rdt"));
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(file)) << messages();
    prompter.shown.clear();
    ASSERT_TRUE(ModPreFile::OpenCodeplugFile(file));
    ASSERT_EQ(prompter.shown.size(), 1);
    const QString told = prompter.shown[0].text;
    EXPECT_EQ(told.count(u'\n'), 2 + 5) << told.toStdString();  // a blank line, the heading, five lines
    const auto opened = std::make_unique<CodeplugData>(gCodeplug.work);
    EXPECT_EQ(ModShowFreFun::RTrimNul(gZoneList[0].ZoneName), QStringLiteral("ZONE NAME ABCDE"));

    gTimeCheck = 0;
    ASSERT_NO_FATAL_FAILURE(write(QDateTime(QDate(2024, 3, 5), QTime(13, 7, 9))));
    prompter.shown.clear();
    ASSERT_TRUE(RadioSession::ReadCodeplug());
    ASSERT_TRUE(ModFun_Pro::LastSessionOk()) << messages();
    EXPECT_EQ(prompter.shown.last().text, ModFunLang::GetLangText(2004)) << "nothing left to tell";
    for (int z = 0; z < 3; ++z) {
        SCOPED_TRACE(z);
        const ZoneRec& a = opened->ZoneList[static_cast<size_t>(z)];
        const ZoneRec& b = gZoneList[static_cast<size_t>(z)];
        ASSERT_EQ(b.MemberSet.CH_Count, a.MemberSet.CH_Count);
        for (int k = 0; k < a.MemberSet.CH_Count; ++k)
            EXPECT_EQ(b.MemberSet.Members[static_cast<size_t>(k)], a.MemberSet.Members[static_cast<size_t>(k)]) << k;
        EXPECT_EQ(ModShowFreFun::RTrimNul(b.ZoneName), ModShowFreFun::RTrimNul(a.ZoneName));
    }
    const ScanMembersRec& a = opened->ScanListTable[0].MemberSet;
    const ScanMembersRec& b = gScanListTable[0].MemberSet;
    ASSERT_EQ(b.cH_Count, 3);
    ASSERT_EQ(a.cH_Count, 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(b.MemberChannels[static_cast<size_t>(k)], a.MemberChannels[static_cast<size_t>(k)]) << k;
}

} // namespace
