// The list codecs through a whole write and read against the simulated radio: the tables read back
// differ from the written ones only in the documented losses.
#include "support/SimSessionFixture.h"
#include "../memmap/ListCodecDump.h"
#include "link/RadioSession.h"

#include <gtest/gtest.h>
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

} // namespace
