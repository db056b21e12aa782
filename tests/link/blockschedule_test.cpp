// Block schedule of a radio session: passes 3, 2, 1 for a read, a write and an embedded-information
// read on a fixture image, and the progress count.
#include "../memmap/CodecTestSupport.h"
#include "codeplug/Tables.h"
#include "core/RunGlobals.h"
#include "link/ModCommSpeed.h"
#include "link/Mod_AutoTest.h"
#include "memmap/ModComm.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <set>
#include <vector>

namespace {

using Blocks = std::vector<int64_t>;

// The blocks of the current pass, walked the way the session walks them.
Blocks passBlocks()
{
    // Walks the pass's blocks the way the session does. Each search starts one block past the
    // previous hit: after InitBlockMap gCommBlockAddr is -16, so the first search starts at
    // address 0. FindNextBlock returns -16 once nothing further is marked, which ends the loop.
    Blocks out;
    for (int64_t a = ModCommSpeed::FindNextBlock(gCommBlockAddr + 16); a >= 0;
         a = ModCommSpeed::FindNextBlock(a + 16))
        out.push_back(a);
    return out;
}

// Turns byte ranges into the sorted, de-duplicated list of 16-byte block addresses they touch. For
// example, {0x2640000, 1250} covers block indices 0 through 1249 / 16 = 78, which is 79 blocks.
// Overlapping ranges collapse through the set, so the result can be compared directly with
// passBlocks().
Blocks blocksOf(std::initializer_list<std::pair<int64_t, int64_t>> ranges)
{
    std::set<int64_t> s;
    for (auto [addr, len] : ranges)
        for (int64_t b = addr / 16; b <= (addr + len - 1) / 16; ++b)
            s.insert(b * 16);
    return Blocks(s.begin(), s.end());
}

// Prints a pass as runs of consecutive blocks, one line each.
void printPass(int pass, const Blocks& blocks)
{
    std::printf("pass %d: %zu blocks\n", pass, blocks.size());
    // Groups consecutive blocks into runs: j moves forward while the next block sits exactly 16
    // bytes on, and i then jumps past the run.
    for (size_t i = 0; i < blocks.size();) {
        size_t j = i;
        while (j + 1 < blocks.size() && blocks[j + 1] == blocks[j] + 16)
            ++j;
        if (i == j)
            std::printf("  0x%07llX\n", static_cast<unsigned long long>(blocks[i]));
        else
            std::printf("  0x%07llX .. 0x%07llX  (%zu blocks)\n", static_cast<unsigned long long>(blocks[i]),
                        static_cast<unsigned long long>(blocks[j]), j - i + 1);
        i = j + 1;
    }
}

class BlockScheduleTest : public ::testing::Test
{
protected:
    // Resetting both before and after keeps the shared globals (image, pass, block cursor,
    // progress hook) from leaking between tests. resetAll also puts gCommBlockAddr back to -16, so
    // passBlocks starts at 0.
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }
    static void resetAll()
    {
        codectest::resetCodecState();
        gCommProgressHook = nullptr;
        gCommPass = 0;
        gCommBlockAddr = -16;
        gCommLastPercent = 0;
    }

    // Channel 130 and scan list 3 present; contacts 0 and 5 present (bit 0) with index entries
    // 1234 and FF FF FF FF; every other contact absent.
    static void loadFixture(uint32_t contact0Entry = 1234)
    {
        // Sets bit 130 % 8 = 2 of byte 130 / 8 = 16 in the channel bitmap at 0x24C1500.
        gMemImage.setByte(0x24C1500 + 130 / 8, 1 << (130 % 8));
        gMemImage.setByte(0x24C1340, 1 << 3);
        // In the contact bitmap a present contact is a cleared bit. The 1250 bytes are filled with
        // 0xFF first, so only the two bits cleared on the next line count as present.
        gMemImage.fill(0x2640000, 0xFF, 1250);
        gMemImage.setByte(0x2640000, static_cast<uint8_t>(~((1 << 0) | (1 << 5))));
        // Index entries are 4 bytes apart, so contact 5's entry is at 0x2600014, the second range
        // expected in pass 2.
        gMemImage.setU32(0x2600000 + 4 * 0, contact0Entry);
        gMemImage.setU32(0x2600000 + 4 * 5, 0xFFFFFFFF);
    }
};

TEST_F(BlockScheduleTest, CodeplugReadOfTheFixtureImage)
{
    loadFixture();
    ModCommSpeed::InitBlockMap(ModCommSpeed::OpRead);
    // InitBlockMap starts at pass 3 with the cursor before block 0, and pass 3 of a read does not
    // report progress.
    EXPECT_EQ(gCommPass, 3);
    EXPECT_EQ(gCommBlockAddr, -16);
    EXPECT_FALSE(ModCommSpeed::IsProgressPass(ModCommSpeed::OpRead));
    const Blocks pass3 = passBlocks();
    printPass(3, pass3);
    EXPECT_EQ(pass3, blocksOf({{0x2640000, 1250}, {0x2FA0020, 16}}));
    // The count is 79 contact-bitmap blocks plus the one block at 0x2FA0020.
    EXPECT_EQ(pass3.size(), 80u);

    // Pass 2 follows pass 3. Its blocks include the index entries of exactly the two contacts the
    // bitmap marks present.
    ASSERT_TRUE(ModCommSpeed::NextPass(ModCommSpeed::OpRead));
    EXPECT_EQ(gCommPass, 2);
    EXPECT_TRUE(ModCommSpeed::IsProgressPass(ModCommSpeed::OpRead));
    const Blocks pass2 = passBlocks();
    printPass(2, pass2);
    const Blocks expected2 = blocksOf({
        {0x2600000, 4}, {0x2600014, 4}, // index entries of contacts 0 and 5
        {0x1042000, 32}, {0x1042080, 8}, {0x24C0C80, 16}, {0x24C0D00, 512}, {0x24C1000, 128},
        {0x24C1080, 16}, {0x24C1090, 64}, {0x24C1280, 16}, {0x24C1290, 16}, {0x24C2600, 16},
        {0x24CCC80, 16}, {0x24CCC90, 16}, {0x24C1300, 2}, {0x24C1320, 32}, {0x24C1340, 2},
        {0x24C1400, 32}, {0x24C1440, 48}, {0x24C1D00, 160}, {0x24C1700, 64}, {0x24C1800, 1280},
        {0x24C1500, 32}, {0x24C4000, 16384}, {0x2500000, 256}, {0x2501000, 256}, {0x2501080, 64},
        {0x2500500, 256}, {0x2504000, 512}, {0x25C0000, 1568}, {0x25C0B00, 4}, {0x25C0B10, 32},
    });
    EXPECT_EQ(pass2, expected2);
    // gCommBlockTotal is recomputed for each pass as the number of blocks in that pass.
    EXPECT_EQ(gCommBlockTotal, static_cast<int64_t>(expected2.size()));

    // Pass 1 depends on what passes 3 and 2 put in the image: the present channel, the scan list,
    // and the record named by contact 0's index entry. Contact 5's all-ones entry adds nothing
    // here.
    ASSERT_TRUE(ModCommSpeed::NextPass(ModCommSpeed::OpRead));
    EXPECT_EQ(gCommPass, 1);
    const Blocks pass1 = passBlocks();
    printPass(1, pass1);
    const Blocks expected1 = {
        0x840080,  0x840090,  0x8400A0,  0x8400B0,                         // channel 130, first half
        0x842080,  0x842090,  0x8420A0,  0x8420B0,                         // second half
        0x1080600, 0x1080610, 0x1080620, 0x1080630, 0x1080640, 0x1080650, // scan list 3, 96 bytes
        0x1080680, 0x1080690, 0x10806A0,                                   // its 32 bytes at +132
        0x26C5B60, 0x26C5B70, 0x26C5B80, 0x26C5B90, 0x26C5BA0, 0x26C5BB0, 0x26C5BC0, // record 1234
    };
    EXPECT_EQ(pass1, expected1);
    EXPECT_EQ(gCommBlockTotal, static_cast<int64_t>(expected1.size()));

    // The earlier passes keep their marks; no pass is left after pass 1.
    EXPECT_EQ(gBlockPassMap.count(3), 80);
    // After pass 1 NextPass returns false and sets gCommPass to 0. No block is marked for pass 0,
    // so a search from 0 finds nothing.
    EXPECT_FALSE(ModCommSpeed::NextPass(ModCommSpeed::OpRead));
    EXPECT_EQ(gCommPass, 0);
    EXPECT_EQ(ModCommSpeed::FindNextBlock(0), -16);
}

TEST_F(BlockScheduleTest, OutOfImageContactRecordSchedulesNothing)
{
    // Each of these index entries leads ContactRecordAddr to return -1, so pass 1 must hold no
    // block in the contact-record area 0x2680000..0x2700000. The image is cleared on each round so
    // that earlier entries do not carry over.
    for (uint32_t entry : {0x7FFFFFFFu, 0x00FFFFFFu, 0x80000000u}) {
        gMemImage.clear();
        loadFixture(entry);
        ModCommSpeed::InitBlockMap(ModCommSpeed::OpRead);
        // Two NextPass calls move from pass 3 through pass 2 to pass 1.
        ASSERT_TRUE(ModCommSpeed::NextPass(ModCommSpeed::OpRead));
        ASSERT_TRUE(ModCommSpeed::NextPass(ModCommSpeed::OpRead));
        for (int64_t a : passBlocks())
            EXPECT_TRUE(a < 0x2680000 || a >= 0x2700000) << std::hex << entry << " scheduled " << a;
        EXPECT_EQ(ModComm::ContactRecordAddr(entry), -1);
    }
}

TEST_F(BlockScheduleTest, InitBlockMapLeavesTheImageAndRestartsThePasses)
{
    loadFixture();
    ModCommSpeed::InitBlockMap(ModCommSpeed::OpRead);
    ASSERT_TRUE(ModCommSpeed::NextPass(ModCommSpeed::OpRead));
    ASSERT_TRUE(ModCommSpeed::NextPass(ModCommSpeed::OpRead));
    // Moves the cursor into the middle of pass 1 so the re-initialisation below has to reset it.
    gCommBlockAddr = 0x840080;
    // A retry sets the schedule up afresh on the same image.
    ModCommSpeed::InitBlockMap(ModCommSpeed::OpRead);
    EXPECT_EQ(gCommPass, 3);
    EXPECT_EQ(gCommBlockAddr, -16);
    // Re-initialising drops the marks of passes 1 and 2 but leaves the image untouched, as the
    // contact index entry read back shows.
    EXPECT_EQ(gBlockPassMap.count(1), 0);
    EXPECT_EQ(gBlockPassMap.count(2), 0);
    EXPECT_EQ(gMemImage.u32(0x2600000), 1234u);
    // The search rounds down to the block and starts there.
    EXPECT_EQ(ModCommSpeed::FindNextBlock(0x2640005), 0x2640000);
    // 0x26404E0 is the last contact-bitmap block, since byte 1249 falls inside it. The next block,
    // 0x26404F0, is unmarked, so the search jumps to 0x2FA0020.
    EXPECT_EQ(ModCommSpeed::FindNextBlock(0x26404E1), 0x26404E0);
    EXPECT_EQ(ModCommSpeed::FindNextBlock(0x26404F0), 0x2FA0020);
    EXPECT_EQ(ModCommSpeed::FindNextBlock(0x2FA0030), -16);
    EXPECT_EQ(ModCommSpeed::FindNextBlock(0x8000000), -16);
}

TEST_F(BlockScheduleTest, EmbeddedInformationPasses)
{
    // An embedded-information read needs no fixture. Pass 3 is the single block at 0x2FA0020, pass
    // 2 is empty, and pass 1 is the 256 bytes from 0x2FA0000. None of the three passes reports
    // progress.
    ModCommSpeed::InitBlockMap(ModCommSpeed::OpEmbeddedInfo);
    EXPECT_EQ(passBlocks(), Blocks{0x2FA0020});
    ASSERT_TRUE(ModCommSpeed::NextPass(ModCommSpeed::OpEmbeddedInfo));
    EXPECT_TRUE(passBlocks().empty());
    EXPECT_FALSE(ModCommSpeed::IsProgressPass(ModCommSpeed::OpEmbeddedInfo));
    ASSERT_TRUE(ModCommSpeed::NextPass(ModCommSpeed::OpEmbeddedInfo));
    EXPECT_EQ(passBlocks(), blocksOf({{0x2FA0000, 256}}));
    EXPECT_FALSE(ModCommSpeed::IsProgressPass(ModCommSpeed::OpEmbeddedInfo));
    EXPECT_FALSE(ModCommSpeed::NextPass(ModCommSpeed::OpEmbeddedInfo));
}

TEST_F(BlockScheduleTest, WritePassOneIsWhatTheEncodersMarked)
{
    // Stub encoders that write and mark like the real ones: channel bitmap and one channel, the
    // settings encoder with the password block, and the always-marked zone bars.
    for (auto& s : ModComm::EncodeSteps()) {
        // Each step keeps its name and only swaps its run function. Steps not listed become
        // no-ops, so pass 1 holds only what these stubs mark.
        if (s.name == "SetCommDataByChannel")
            s.run = [] {
                // The channel stub marks only when the kind selection allows it, so the expected
                // pass 1 also depends on gFactoryKindSel[0].
                if (!ModComm::IsKindToMark(gFactoryKindSel[0]))
                    return;
                Mod_AutoTest::MarkWriteBlocks(0x24C1500, 32);
                Mod_AutoTest::MarkWriteBlocks(0x800000, 64);
                Mod_AutoTest::MarkWriteBlocks(0x802000, 64);
            };
        else if (s.name == "SetCommDataByOption")
            s.run = [] { Mod_AutoTest::MarkWriteBlocks(0x2FA0020, 16); };
        else if (s.name == "SetCommDataByZoneBars")
            s.run = [] { Mod_AutoTest::MarkWriteBlocks(0x2504000, 512); };
        else
            s.run = [] {};
    }
    ModCommSpeed::InitBlockMap(ModCommSpeed::OpWrite);
    // In a write, pass 3 sends the password block alone, before anything is encoded.
    EXPECT_EQ(passBlocks(), Blocks{0x2FA0020});
    EXPECT_FALSE(ModCommSpeed::IsProgressPass(ModCommSpeed::OpWrite));
    ASSERT_TRUE(ModCommSpeed::NextPass(ModCommSpeed::OpWrite));
    EXPECT_TRUE(passBlocks().empty());
    EXPECT_FALSE(ModCommSpeed::IsProgressPass(ModCommSpeed::OpWrite));
    // Clearing gEncodeOk first shows that it is the move into pass 1 that runs the encoders.
    gEncodeOk = false;
    ASSERT_TRUE(ModCommSpeed::NextPass(ModCommSpeed::OpWrite));
    EXPECT_TRUE(gEncodeOk); // encode-all ran
    const Blocks expected =
        blocksOf({{0x24C1500, 32}, {0x800000, 64}, {0x802000, 64}, {0x2FA0020, 16}, {0x2504000, 512}});
    EXPECT_EQ(passBlocks(), expected);
    EXPECT_EQ(gCommBlockTotal, static_cast<int64_t>(expected.size()));
    // Encoding marked 0x2FA0020 for pass 1, so no block is left in pass 3.
    EXPECT_EQ(gBlockPassMap.count(3), 0); // the password block went from pass 3 to pass 1
    EXPECT_FALSE(ModCommSpeed::NextPass(ModCommSpeed::OpWrite));
}

TEST_F(BlockScheduleTest, ProgressOfAThreeBlockPass)
{
    std::vector<int> sent;
    // The hook is set before InitBlockMap, so it also receives the percentages sent when passes
    // start and when progress is reset.
    gCommProgressHook = [&sent](int p) { sent.push_back(p); };
    gMemImage.setByte(0x24C1500, 0x01); // channel 0 present: 8 blocks in pass 1
    gMemImage.fill(0x2640000, 0xFF, 1250); // no contacts
    ModCommSpeed::InitBlockMap(ModCommSpeed::OpRead);
    ASSERT_TRUE(ModCommSpeed::NextPass(ModCommSpeed::OpRead));
    // Replaces pass 2's marks with three blocks (48 bytes from 0x1000). ResetProgress then
    // recomputes the total from the new marks.
    gBlockPassMap.clear();
    ModCommSpeed::MarkBlocks(0x1000, 48, 2);
    ModCommSpeed::ResetProgress();
    EXPECT_EQ(gCommBlockTotal, 3);
    for (int i = 0; i < 3; ++i)
        ModCommSpeed::StepProgress();
    // The two leading zeros are sent before any step. After that, 1/3 and 2/3 of the way give 33.3
    // → 33 and 66.7 → 67.
    EXPECT_EQ(sent, (std::vector<int>{0, 0, 33, 67, 100}));
    EXPECT_EQ(gCommLastPercent, 100);

    // An eight-block pass: 12.5 and 62.5 round to even; 100 again is not sent twice.
    sent.clear();
    // Moving to pass 1 sends 0 again even though the last value sent was 100. The eight blocks
    // come from channel 0 alone, since no contact is present.
    ASSERT_TRUE(ModCommSpeed::NextPass(ModCommSpeed::OpRead));
    EXPECT_EQ(gCommBlockTotal, 8);
    for (int i = 0; i < 8; ++i)
        ModCommSpeed::StepProgress();
    // The half cases round to even: 37.5 → 38, 62.5 → 62, 87.5 → 88.
    EXPECT_EQ(sent, (std::vector<int>{0, 12, 25, 38, 50, 62, 75, 88, 100}));
    // More steps than blocks stay at 100 and send nothing.
    ModCommSpeed::StepProgress();
    EXPECT_EQ(sent.size(), 9u);
}

TEST_F(BlockScheduleTest, InitKindSelSetsEveryFlag)
{
    gFactoryKindSel.fill(0);
    // Every entry starts at 0 here, so each 1 afterwards was written by InitKindSel.
    Mod_AutoTest::InitKindSel();
    for (int16_t f : gFactoryKindSel)
        EXPECT_EQ(f, 1);
}

} // namespace
