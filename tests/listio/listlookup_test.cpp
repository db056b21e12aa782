// The import look-ups: exact names, zoned channels, modes, signalling checks, standards, numbers.
#include "ListFixture.h"

#include "codeplug/Mod_Show_CBL.h"
#include "listio/Mod_List_Fun.h"

#include <tuple>

namespace {

using namespace Mod_List_Fun;

class ListLookup : public ListFixture
{
protected:
    // Fills the shared tables after the base set-up, so each test starts from the same filled
    // lists.
    void SetUp() override
    {
        ListFixture::SetUp();
        FillFixture();
    }
};

TEST_F(ListLookup, Channels)
{
    // Starts at 7 so the checks show the look-up overwriting it: 0 for a channel found in zone 0,
    // and -1 for a channel that exists but sits in no zone.
    int zone = 7;
    EXPECT_EQ(FindZonedChannelByName(zone, "Alpha"), 0);
    EXPECT_EQ(zone, 0);
    // Names match case for case, so "alpha" does not find "Alpha".
    EXPECT_EQ(FindZonedChannelByName(zone, "alpha"), -1);
    EXPECT_EQ(FindZonedChannelByName(zone, "A\"B,C"), -1); // exists, in no zone
    EXPECT_EQ(zone, -1);
    gChannelList[0].Name = QStringLiteral(" Alpha");
    EXPECT_EQ(FindZonedChannelByName(zone, "Alpha"), 0); // stored name trimmed on both sides
    EXPECT_EQ(FindChannelByNameMode("Alpha", -5, 0), 0); // no match: the lowest used channel
    gChannelList[0].Name = QStringLiteral("Alpha");
    // Name and both frequencies must match: 438.5/433.5 finds channel 2, while the same name with
    // 438.5/438.5 finds nothing.
    EXPECT_EQ(FindZonedChannelByNameFreqs(zone, QStringLiteral("信道三"), 438.5, 433.5), 2);
    EXPECT_EQ(FindZonedChannelByNameFreqs(zone, QStringLiteral("信道三"), 438.5, 438.5), -1);
    // The choice look-up numbers its result differently (4 for channel 2) and gives 0, not -1,
    // when nothing matches.
    EXPECT_EQ(FindChannelChoiceByNameFreqs(QStringLiteral("信道三"), 438.5, 433.5), 4);
    EXPECT_EQ(FindChannelChoiceByNameFreqs("none", 1, 1), 0);
    EXPECT_EQ(FindChannelByNameMode("Alpha", -5, 1), 2); // mode 1: digital only, lowest digital
    EXPECT_EQ(FindChannelByNameMode("A\"B,C", -5, 1), 5);
    // With every channel's Type at 0, mode 1 finds no digital channel and returns the fallback
    // passed in, here -5.
    for (ChannelRec& c : gChannelList)
        c.Type = 0;
    EXPECT_EQ(FindChannelByNameMode("Alpha", -5, 1), -5);
    EXPECT_EQ(FindZoneMemberByName(0, QStringLiteral("信道三"), -1), 2);
    // The last argument is what comes back when no zone member matches.
    EXPECT_EQ(FindZoneMemberByName(0, "A\"B,C", -9), -9);
    EXPECT_EQ(FindZoneMemberByNameFreqs(0, "Alpha", 146.52, 146.52, -1), 0);
}

TEST_F(ListLookup, SignallingChecksAndContacts)
{
    // Only codes 2 and 6 are valid: an index of 30 falls back to the first valid code (2), a valid
    // 6 stays, and with neither valid the result is 0.
    for (auto& c : gTone2.Codes)
        c.Valid = 0;
    gTone2.Codes[2].Valid = 1;
    gTone2.Codes[6].Valid = 1;
    EXPECT_EQ(ValidTone2Index(30, 0), 2);
    EXPECT_EQ(ValidTone2Index(6, 0), 6);
    gTone2.Codes[2].Valid = gTone2.Codes[6].Valid = 0;
    EXPECT_EQ(ValidTone2Index(30, 0), 0);
    // 3 passes unchanged; 0 and 16 are refused as 0.
    EXPECT_EQ(CheckDtmfNumber(3), 3);
    EXPECT_EQ(CheckDtmfNumber(16), 0);
    EXPECT_EQ(CheckDtmfNumber(0), 0);
    EXPECT_EQ(ValidDtmfIndex(9, -1), 2);
    EXPECT_EQ(CheckTone5Number(1), 1);
    EXPECT_EQ(CheckTone5Number(101), 0);
    EXPECT_EQ(ValidTone5Index(1, -1), 0);
    EXPECT_EQ(FindMemberContactByName("Base"), 0);
    EXPECT_EQ(FindMemberContactByName(QStringLiteral("张三")), -1); // call type 0
    EXPECT_EQ(FindMemberContactByNameAndId("\"q\"", 300), 4);
    EXPECT_EQ(FindMemberContactByNameAndId("\"q\"", 301), -1);
}

TEST_F(ListLookup, StandardsAndRecordNumbers)
{
    const char* names[] = {"ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI", "PDZVEI", "CCIR1", "CCIR2",
                           "PCCIR", "EEA", "EURO SIGNAL", "NATEL", "MODAT", "CCITT", "EIA"};
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(GetTone5StandardCode(names[i]), i);
        EXPECT_EQ(GetTone5StandardName(i), names[i]);
    }
    // Trailing spaces are ignored, but case is not: "ccir1" and unknown names both give 0, and
    // code 16 has no name.
    EXPECT_EQ(GetTone5StandardCode("EEA "), 9);
    EXPECT_EQ(GetTone5StandardCode("ccir1"), 0);
    EXPECT_EQ(GetTone5StandardCode("L3102"), 15);
    EXPECT_EQ(GetTone5StandardCode("nothing"), 0);
    EXPECT_EQ(GetTone5StandardName(16), "");

    // A whole number from 1 to the list's capacity, nothing else; a key also by its name.
    for (const auto& [kind, text, number] :
         {std::tuple{0, "12", 12L}, {0, " 256 ", 256L}, {0, "2.0", 2L}, {0, "257", -1L}, {0, "2.5", -1L},
          {0, "x", -1L}, {0, "0", -1L}, {0, "-3", -1L}, {0, "", -1L}, {14, "3", 3L}, {14, "18", 18L}, {14, "19", -1L}})
        EXPECT_EQ(GetRecordNumber(kind, text), number) << kind << " " << text;
    // Kind 14 also reads a key by the name GetKeyName gives it, so key 17 reads back as 17.
    EXPECT_EQ(GetRecordNumber(14, Mod_Show_CBL::GetKeyName(17)), 17);
}

} // namespace
