// The signalling codecs through a whole write and read against the simulated radio: the simulator
// holds the codecs' bytes at their addresses, and the records read back differ from the written
// ones only in the documented losses.
#include "support/SimSessionFixture.h"
#include "../memmap/SigCodecDump.h"
#include "link/RadioSession.h"

#include <gtest/gtest.h>

namespace {

// Only the signalling codecs run, so the comparison does not depend on the other kinds.
void keepSignallingCodecsOnly()
{
    keepCodecsOnly({QStringLiteral("5Tone"), QStringLiteral("2Tone"), QStringLiteral("DTMF"),
                    QStringLiteral("MDC"), QStringLiteral("OneKey"), QStringLiteral("Alarm"),
                    QStringLiteral("EncryptCode"), QStringLiteral("Roam")});
}

using Bytes = std::vector<uint8_t>;

class codec_sigsim : public CodecSimFixture
{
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
