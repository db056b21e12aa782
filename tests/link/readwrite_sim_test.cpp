// A codeplug read from the radio and written straight back leaves the radio's memory as it was,
// byte for byte, whatever the codeplug the program held before the read.
#include "support/SimSessionFixture.h"

#include "EveryField.h"
#include "RandomCodeplug.h"
#include "codeplug/Mod_Check_List.h"
#include "core/ModTestData.h"
#include "link/ModFun_Pro.h"
#include "link/RadioSession.h"
#include "memmap/ModComm_Option.h"

#include <QDateTime>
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
