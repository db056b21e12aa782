// The list codecs through a whole write and read against the simulated radio: the tables read back
// differ from the written ones only in the documented losses.
#include "support/SimSessionFixture.h"
#include "../memmap/ListCodecDump.h"
#include "link/RadioSession.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <iostream>

namespace {

// Only the list codecs and the one-touch codec (whose contact references they rewrite) run, so the
// comparison does not depend on the settings codecs.
void keepListCodecsOnly()
{
    keepCodecsOnly({QStringLiteral("Channel"), QStringLiteral("Person"), QStringLiteral("Zone"),
                    QStringLiteral("Contact"), QStringLiteral("Scan"), QStringLiteral("GCall"),
                    QStringLiteral("OneKey")});
}

using Bytes = std::vector<uint8_t>;

class codec_sim : public CodecSimFixture
{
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
    const QStringList expected = listdump::expectedLosses();
    EXPECT_EQ(diff, expected);
}

// A reference the radio could not follow fails the encoding: the write is refused with the
// encoder's text naming the record, and no write frame reaches the radio.
TEST_F(codec_sim, ReferenceOutsideItsTableRefusesTheWholeWrite)
{
    struct Case
    {
        const char* name;
        void (*spoil)();
        const char* text;
    };
    const Case cases[] = {
        {"zone member 300", [] { gZoneList[5].MemberSet.Members[2] = 300; }, "SetCommDataByZoneError"},
        {"channel group list 999", [] { gChannelList[21].GroupID = 999; }, "SetCommDataByChannelError"},
        {"channel scan-list slot 200", [] { gChannelList[42].ScanListIds[1] = 200; }, "SetCommDataByChannelError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetCodeplugState();
        ModInitData::InitAllTables();
        listdump::buildCodeplug();
        c.spoil();
        prompter.shown.clear();
        RadioSession::WriteCodeplug(); // the session runs and ends before its write pass
        QStringList shown;
        for (const auto& m : prompter.shown)
            shown << m.text;
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const QString& t) { return t.startsWith(c.text); }))
            << shown.join(u'|').toStdString();
        EXPECT_FALSE(gEncodeOk);
        EXPECT_TRUE(sim.writtenBlocks().empty());
    }
}

} // namespace
