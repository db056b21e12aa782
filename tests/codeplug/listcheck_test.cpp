// List emptiness tests and member de-duplication with holes closed in member order.
#include "codeplug/Mod_Check_List.h"
#include "codeplug/Tables.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Mod_Check_List;

namespace {

// The lists are global tables, so each test starts and ends on a reset codeplug and records set
// here do not reach other tests.
class listcheck : public ::testing::Test
{
protected:
    void SetUp() override { ResetCodeplugState(); }
    void TearDown() override { ResetCodeplugState(); }
};

// Copies the first n members, n being the count after compaction, so the slots past it are not
// compared.
std::vector<int16_t> firstN(std::span<const int16_t> m, int n)
{
    return {m.begin(), m.begin() + n};
}

} // namespace

// A record counts as used only by a nonzero Valid, 2 included, and a name on a free record does
// not count. The last slots, 249, 9999 and 15, are scanned too.
TEST_F(listcheck, EmptinessCountsOnlyUsedRecords)
{
    EXPECT_TRUE(IsRadioIdListEmpty());
    EXPECT_TRUE(IsContactListEmpty());
    EXPECT_TRUE(IsZoneListEmpty());
    gRadioIdList[3].Name = QStringLiteral("Named but free");
    gRadioIdList[3].Valid = 0;
    EXPECT_TRUE(IsRadioIdListEmpty());
    gRadioIdList[249].Valid = 1;
    gContactList[9999].Valid = 2;
    gZoneList[15].Valid = 1;
    EXPECT_FALSE(IsRadioIdListEmpty());
    EXPECT_FALSE(IsContactListEmpty());
    EXPECT_FALSE(IsZoneListEmpty());
}

TEST_F(listcheck, CompactionKeepsMemberOrder)
{
    struct Row
    {
        std::vector<int16_t> in;
        int count;
        std::vector<int16_t> out;
    };
    // Each row gives the members in, the count in and the members out. Holes (-1) and later
    // repeats go, and the first of each channel stays while the rest close up in order. For
    // example, {5, 6, -1, 8, 6, 9} with count 6 becomes {5, 6, 8, 9} with count 4.
    const Row rows[] = {
        {{3, 5, 3, 7}, 4, {3, 5, 7}},
        {{4, 4, 4}, 3, {4}},
        {{1, 2, 3}, 3, {1, 2, 3}},
        {{-1, 10, 11, 12}, 4, {10, 11, 12}},         // a hole in front: x, A, B, C -> A, B, C
        {{7, 7, 10, 11, 12}, 5, {7, 10, 11, 12}},    // a repeat in front of A, B, C
        {{5, 6, -1, 8, 6, 9}, 6, {5, 6, 8, 9}},
        {{9, 9}, 0, {}},
        {{-1}, 1, {}},
        {{4}, 1, {4}},
        {{2, 3, 2, 9}, 2, {2, 3}},                   // entries after the count are not looked at
    };
    for (const Row& r : rows) {
        // Sixteen zeroed slots, the zone capacity. Slots past the input stay 0 and lie beyond the
        // count.
        std::array<int16_t, 16> m{};
        std::copy(r.in.begin(), r.in.end(), m.begin());
        int16_t count = static_cast<int16_t>(r.count);
        CompactZoneMembers(count, m);
        EXPECT_EQ(count, static_cast<int16_t>(r.out.size()));
        EXPECT_EQ(firstN(m, count), r.out) << ::testing::PrintToString(r.in);
    }
}

// The repeats 4 and 9 in slots 2 and 4 go together with their aux values 41 and 91, so each aux
// value stays beside its channel.
TEST_F(listcheck, ScanListAuxMovesWithItsChannel)
{
    ScanMembersRec s;
    s.cH_Count = 5;
    const std::vector<int16_t> ch{4, 9, 4, 1, 9};
    const std::vector<int16_t> aux{40, 90, 41, 10, 91};
    std::copy(ch.begin(), ch.end(), s.MemberChannels.begin());
    std::copy(aux.begin(), aux.end(), s.MemberAux.begin());
    CompactScanListMembers(s.cH_Count, s.MemberChannels, s.MemberAux);
    EXPECT_EQ(s.cH_Count, 3);
    EXPECT_EQ(firstN(s.MemberChannels, 3), (std::vector<int16_t>{4, 9, 1}));
    EXPECT_EQ(firstN(s.MemberAux, 3), (std::vector<int16_t>{40, 90, 10}));

    // A count beyond the array is limited to it.
    ScanMembersRec big;
    // Channels 0 to 31 are all distinct, so nothing is removed and the count ends at the 32 slots.
    big.cH_Count = 40;
    for (int i = 0; i < 32; ++i)
        big.MemberChannels[i] = static_cast<int16_t>(i);
    CompactScanListMembers(big.cH_Count, big.MemberChannels, big.MemberAux);
    EXPECT_EQ(big.cH_Count, 32);
}

// Only records with a nonzero Valid are compacted. Zone 0's {2, 2, 5} becomes {2, 5} and scan list
// 2 drops its second 8, while free zone 1 and free scan list 3 keep their repeats.
TEST_F(listcheck, RemoveDuplicatesTouchesOnlyUsedLists)
{
    auto setZone = [](int slot, int valid) {
        gZoneList[slot].Valid = static_cast<int16_t>(valid);
        gZoneList[slot].MemberSet.CH_Count = 3;
        gZoneList[slot].MemberSet.Members[0] = 2;
        gZoneList[slot].MemberSet.Members[1] = 2;
        gZoneList[slot].MemberSet.Members[2] = 5;
    };
    setZone(0, 1);
    setZone(1, 0);
    gScanListTable[2].Valid = 1;
    gScanListTable[2].MemberSet.cH_Count = 2;
    gScanListTable[2].MemberSet.MemberChannels[0] = 8;
    gScanListTable[2].MemberSet.MemberChannels[1] = 8;
    gScanListTable[3] = gScanListTable[2];
    gScanListTable[3].Valid = 0;

    RemoveDuplicateMembers();
    EXPECT_EQ(gZoneList[0].MemberSet.CH_Count, 2);
    EXPECT_EQ(gZoneList[0].MemberSet.Members[1], 5);
    EXPECT_EQ(gZoneList[1].MemberSet.CH_Count, 3);
    EXPECT_EQ(gZoneList[1].MemberSet.Members[1], 2);
    EXPECT_EQ(gScanListTable[2].MemberSet.cH_Count, 1);
    EXPECT_EQ(gScanListTable[3].MemberSet.cH_Count, 2);
}
