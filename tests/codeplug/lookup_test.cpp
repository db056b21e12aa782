// Look-ups over the codeplug tables: uniqueness, look-ups by name and index, combo entries,
// channel look-ups, key names, picker entries and signalling lists.
#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"

#include <gtest/gtest.h>

using namespace Mod_Show_CBL;

namespace {

// Stored form of a name: the text, one NUL, blank padding (FixedText pads).
QString stored(const QString& s) { return s + QChar(u'\0'); }

// Each test starts on a reset codeplug with language file 1 loaded. It keeps that file's text
// 20089 as none, the entry that heads the scan and group list combos and names an unset group
// list. The assertion stops a test before its body when that text can't be read.
class Lookup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetCodeplugState();
        gLangFilePath = ModFunLang::LangFilePath(1);
        none = ModFunLang::GetLangText(20089);
        ASSERT_FALSE(none.isEmpty());
    }
    void TearDown() override { ResetCodeplugState(); }

    // Sets a used channel at index i. Its ID is i + 1, and its name is stored with a NUL after the
    // text.
    static void channel(int i, const QString& name, double rx, int16_t dup = 0, double offset = 0, int16_t type = 0)
    {
        ChannelRec& c = gChannelList[i];
        c.ID = static_cast<int16_t>(i + 1);
        c.Valid = 1;
        c.Name = stored(name);
        c.RX_Fre = rx;
        c.Dup = dup;
        c.Offset_Fre = offset;
        c.Type = type;
    }
    // Sets a used zone whose member slots are -1 apart from the listed channel indexes, with
    // CH_Count the number listed.
    static void zone(int z, const QString& name, std::initializer_list<int16_t> members)
    {
        ZoneRec& r = gZoneList[z];
        r.Valid = 1;
        r.ZoneName = stored(name);
        r.MemberSet.Members.fill(-1);
        r.MemberSet.CH_Count = static_cast<int16_t>(members.size());
        std::copy(members.begin(), members.end(), r.MemberSet.Members.begin());
    }
    static void radioId(int i, const QString& name, int32_t code)
    {
        gRadioIdList[i].Valid = 1;
        gRadioIdList[i].Name = stored(name);
        gRadioIdList[i].Code = code;
    }
    static void contact(int i, const QString& name, int32_t code, int16_t callType = 1)
    {
        gContactList[i].Valid = 1;
        gContactList[i].Name = stored(name);
        gContactList[i].Code = code;
        gContactList[i].Call_Type = callType;
    }

    QString none;
};

} // namespace

// Names match exactly once the stored text is cut at its NUL and trailing blanks are dropped. Case
// and leading blanks count, the record at own is skipped, and free records are ignored.
TEST_F(Lookup, NameUniquenessIsExactAfterCleaning)
{
    radioId(0, "Alpha", 100);
    radioId(1, "alpha", 101);
    EXPECT_TRUE(IsNameUnique(1, ListKind::RadioId, "alpha"));   // own record does not count
    EXPECT_TRUE(IsNameUnique(5, ListKind::RadioId, "ALPHA"));   // case differs
    EXPECT_FALSE(IsNameUnique(5, ListKind::RadioId, "Alpha  "));  // trailing blanks cleaned
    EXPECT_TRUE(IsNameUnique(5, ListKind::RadioId, " Alpha"));   // a leading blank counts
    // An own of -1 skips no record. The text given is cut at its NUL too, so it reads as Alpha.
    EXPECT_FALSE(IsNameUnique(-1, ListKind::RadioId, QString("Alpha") + QChar(u'\0') + "junk"));
    gRadioIdList[0].Valid = 0;
    EXPECT_TRUE(IsNameUnique(5, ListKind::RadioId, "Alpha"));    // free records do not count

    // Every list kind with names, and kinds without a list.
    gAddressBookList[3].Valid = 1;
    gAddressBookList[3].CBName = stored("Home");
    gRoamChannelList[7].Valid = 1;
    gRoamChannelList[7].WCName = stored("Site");
    gGCallList[2].Valid = 1;
    gGCallList[2].G_Name = stored("Group of thirty-five characters....");
    EXPECT_FALSE(IsNameUnique(0, ListKind::AddressBook, "Home"));
    EXPECT_FALSE(IsNameUnique(0, ListKind::RoamChannel, "Site"));
    EXPECT_TRUE(IsNameUnique(7, ListKind::RoamChannel, "Site"));
    EXPECT_FALSE(IsNameUnique(0, ListKind::GCallList, "Group of thirty-five characters...."));
    EXPECT_TRUE(IsNameUnique(0, 8, "Home"));
    EXPECT_TRUE(IsNameUnique(0, 19, "Site"));
}

TEST_F(Lookup, IdUniqueness)
{
    radioId(0, "A", 1234);
    struct Case { int own; int kind; const char* text; int callType; bool expected; };
    contact(0, "C0", 500, 1);
    contact(1, "C1", 600, 2);
    gAddressBookList[0].Valid = 1;
    gAddressBookList[0].CallID = stored("12345678");
    gAddressBookList[0].Num = 4;
    // Kind 1 rounds numeric text half to even before comparing codes, so 1233.5 and 1234.5 both
    // give 1234. Kind 5 compares a contact's code and call type together. Kind 4 compares the text
    // with the first Num characters of the call ID, 4 here, so 1234 collides and 12345678 does
    // not. Kind 9 refuses text that is not a number.
    const Case cases[] = {
        {5, 1, "1234", 0, false},
        {0, 1, "1234", 0, true},       // own record
        {5, 1, " 1233.5 ", 0, false},  // half to even: 1234
        {5, 1, "1234.5", 0, false},    // half to even: 1234
        {5, 1, "abc", 0, false},       // not numeric: refused without looking
        {5, 1, "99999999999", 0, false},  // beyond the Long range: not numeric
        {5, 1, "1e3", 0, false},
        {5, 1, "77", 0, true},
        {5, 5, "500", 1, false},
        {5, 5, "500", 2, true},        // same ID, other call type
        {5, 5, "600", 2, false},
        {5, 4, "1234", 0, false},      // first Num digits of the call number
        {5, 4, "12345678", 0, true},
        {0, 4, "1234", 0, true},
        {5, 4, "abc", 0, true},        // compared as text
        {5, 9, "abc", 0, false},
        {5, 9, "5", 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsIdUnique(c.own, c.kind, QString::fromLatin1(c.text), c.callType), c.expected)
            << c.kind << " " << c.text << " " << c.callType;
}

TEST_F(Lookup, FindByNameAndFallbacks)
{
    EXPECT_EQ(FindRadioIdByName("X", 7), 7);  // nothing used: default
    radioId(3, "Base", 1);
    radioId(5, "Mobile", 2);
    EXPECT_EQ(FindRadioIdByName("Mobile", 0), 5);
    EXPECT_EQ(FindRadioIdByName("mobile", 0), 3);  // no match: first used, not the default

    zone(2, "Z", {});
    // Zone names are matched with trailing blanks dropped and case kept, and a miss returns the
    // default.
    EXPECT_EQ(FindZoneByName("Z ", -1), 2);
    EXPECT_EQ(FindZoneByName("z", -1), -1);

    gScanListTable[4].Valid = 1;
    gScanListTable[4].name = stored(none);  // a scan list named like the none entry
    // A name equal to the none text still finds the scan list of that name.
    EXPECT_EQ(FindScanListByName(none, 255), 4);
    EXPECT_EQ(FindScanListByName("Other", 255), 255);

    gGCallList[0].Valid = 1;
    gGCallList[0].G_Name = stored("G");
    EXPECT_EQ(FindGroupListByName("G", 0), 1);  // a number, not an index
    EXPECT_EQ(FindGroupListByName("H", 0), 0);

    contact(10, "Same", 100);
    contact(20, "Same", 200);
    // Among contacts of one name, the last argument picks the one with that code, and 0 takes the
    // first. With no match, a third argument of 1 returns the first used contact instead of the
    // default.
    EXPECT_EQ(FindContactByName("Same", -1, 0, 0), 10);
    EXPECT_EQ(FindContactByName("Same", -1, 0, 200), 20);
    EXPECT_EQ(FindContactByName("Nobody", -1, 0, 0), -1);
    EXPECT_EQ(FindContactByName("Nobody", -1, 1, 0), 10);
    EXPECT_EQ(FindContactById(200), 20);
    EXPECT_EQ(FindContactById(300), -1);
    ResetCodeplugState();
    // No contact is used after the reset, so even a third argument of 1 leaves the default.
    EXPECT_EQ(FindContactByName("Nobody", -3, 1, 0), -3);
}

// Names come from used records in range, else empty text. Group lists are asked by number, 1 to
// 250 for indexes 0 to 249, and answer none for 0, for numbers out of range and for free records.
TEST_F(Lookup, NamesByIndex)
{
    zone(15, "Last", {});
    radioId(249, "R", 9);
    EXPECT_EQ(GetZoneName(15), "Last");
    for (int bad : {-1, 16, 3})
        EXPECT_EQ(GetZoneName(bad), "");
    EXPECT_EQ(GetRadioIdName(249), "R");
    EXPECT_EQ(GetRadioIdName(250), "");
    EXPECT_EQ(GetScanListName(255), "");

    gGCallList[249].Valid = 1;
    gGCallList[249].G_Name = stored("Top");
    EXPECT_EQ(GetGroupListName(250), "Top");
    EXPECT_EQ(GetGroupListName(0), none);
    EXPECT_EQ(GetGroupListName(251), none);
    EXPECT_EQ(GetGroupListName(1), none);

    contact(9999, "Far", 42);
    EXPECT_EQ(GetContactName(9999), "Far");
    EXPECT_EQ(GetContactId(9999), 42);
    EXPECT_EQ(GetContactName(10000), "");
    // Contact IDs read -1 for a negative index and for a free record, index 0 here.
    EXPECT_EQ(GetContactId(-1), -1);
    EXPECT_EQ(GetContactId(0), -1);
}

TEST_F(Lookup, ComboEntriesFirstEntriesAndOmissions)
{
    // On an empty codeplug the scan and group list combos hold only none, while the zone combo has
    // no such entry.
    EXPECT_EQ(ScanListComboTexts(), QStringList{none});
    EXPECT_EQ(GroupListComboTexts(), QStringList{none});
    EXPECT_TRUE(ZoneComboTexts().isEmpty());

    gGCallList[0].Valid = 1;
    gGCallList[0].G_Name = stored("Empty");
    gGCallList[1].Valid = 1;
    gGCallList[1].G_Name = stored("Full");
    gGCallList[1].G_Count = 2;
    // A group list with no members (G_Count 0) is left out.
    EXPECT_EQ(GroupListComboTexts(), (QStringList{none, "Full"}));

    gRoamZoneList[0].Valid = 1;
    gRoamZoneList[0].Name = stored("");
    gRoamZoneList[3].Valid = 1;
    gRoamZoneList[3].Name = stored("North");
    gRoamZoneList[4].Name = stored("Free");
    // A roam zone needs a nonzero Valid and a name that is not blank after its NUL, so a named
    // free record is still left out. Nonempty text given becomes the first entry.
    EXPECT_EQ(RoamZoneComboTexts(""), QStringList{"North"});
    EXPECT_EQ(RoamZoneComboTexts("First"), (QStringList{"First", "North"}));

    radioId(1, "B", 1);
    radioId(0, "A", 2);
    // Entries follow index order, not the order the records were set in.
    EXPECT_EQ(RadioIdComboTexts(), (QStringList{"A", "B"}));
    zone(1, "Z1", {});
    zone(0, "Z0", {});
    EXPECT_EQ(ZoneComboTexts(), (QStringList{"Z0", "Z1"}));
}

TEST_F(Lookup, NumberTextUtilities)
{
    EXPECT_EQ(FormatLong(-42), "-42");
    EXPECT_EQ(FormatLong(7), "7");
    // Number text is parsed and rounded half to even (4.5 gives 4), then zero padded after the
    // sign to the width but never shortened. It is read up to its NUL and blanks, and gives empty
    // text when it is not a number within the Long range.
    EXPECT_EQ(NormalizeNumberText("  42", 4), "0042");
    EXPECT_EQ(NormalizeNumberText("4.5", 0), "4");
    EXPECT_EQ(NormalizeNumberText("123456", 4), "123456");
    EXPECT_EQ(NormalizeNumberText("-42", 4), "-0042");
    EXPECT_EQ(NormalizeNumberText("letters", 4), "");
    EXPECT_EQ(NormalizeNumberText("99999999999", 0), "");
    EXPECT_EQ(NormalizeNumberText(stored("17") + "  ", 0), "17");
    // Takes at most n characters and stops at the NUL of stored text.
    EXPECT_EQ(GetTextLeft("Hello   ", 3), "Hel");
    EXPECT_EQ(GetTextLeft(stored("Hi"), 10), "Hi");
    EXPECT_EQ(GetTextLeft("Hi", 0), "");
}

TEST_F(Lookup, ChannelNamesChoicesAndFrequencies)
{
    channel(0, "Ch1", 430.0, 1, 5.0);
    channel(1, "Ch2", 430.0, 3, 5.0);
    // Names are read only for used channels with indexes 0 to 255; any other index returns the
    // fallback.
    EXPECT_EQ(GetChannelName(0, "x"), "Ch1");
    EXPECT_EQ(GetChannelName(-1, "x"), "x");
    EXPECT_EQ(GetChannelName(256, "x"), "x");
    EXPECT_EQ(GetChannelName(5, "x"), "x");
    // Choices 0 and 1 are fixed language texts, and choice n from 2 on names channel n - 2, so 2
    // is Ch1 and 3 is Ch2.
    EXPECT_EQ(GetChannelChoiceText(0, "x"), ModFunLang::GetLangText(2430));
    EXPECT_EQ(GetChannelChoiceText(1, "x"), ModFunLang::GetLangText(10320));
    EXPECT_FALSE(ModFunLang::GetLangText(10320).isEmpty());
    EXPECT_EQ(GetChannelChoiceText(2, "x"), "Ch1");
    EXPECT_EQ(GetChannelChoiceText(3, "x"), "Ch2");
    EXPECT_EQ(GetChannelChoiceText(300, "x"), "x");

    // Dup 1 adds the offset, so 430 + 5 gives 435, and Dup 3 transmits on the receive frequency. A
    // free or negative index reads -1.
    EXPECT_DOUBLE_EQ(GetChannelTxFreq(0), 435.0);
    EXPECT_DOUBLE_EQ(GetChannelTxFreq(1), 430.0);
    EXPECT_DOUBLE_EQ(GetChannelRxFreq(1), 430.0);
    EXPECT_EQ(GetChannelRxFreq(2), -1.0);
    EXPECT_EQ(GetChannelTxFreq(-4), -1.0);

    channel(7, "Odd", 430.000001);
    // A stored 430.000001 still matches 430.0 while 430.0001 does not, so frequencies are compared
    // within a small margin. The name compare keeps case and drops trailing blanks.
    EXPECT_EQ(FindChannelByNameAndFreqs("Odd", 430.0, 430.0), 7);
    EXPECT_EQ(FindChannelByNameAndFreqs("Odd", 430.0001, 430.0), -1);
    EXPECT_EQ(FindChannelByNameAndFreqs("odd", 430.0, 430.0), -1);
    EXPECT_EQ(FindChannelByNameAndFreqs("Ch1", 430.0, 435.0), 0);
    EXPECT_EQ(FindChannelByName("Ch2 "), 1);
    EXPECT_EQ(FindChannelByName("CH2"), -1);
}

TEST_F(Lookup, DuplicateChannelIsTrueWhenThereIsNone)
{
    channel(0, "Base", 430.0, 1, 5.0);
    // edit starts as a copy of channel 0, so each case below differs from it in one field only.
    // True means no other record matched.
    ChannelRec edit = gChannelList[0];
    EXPECT_TRUE(FindDuplicateChannel(0, "Base", edit));   // only itself
    EXPECT_FALSE(FindDuplicateChannel(4, "Base", edit));  // a duplicate exists
    EXPECT_TRUE(FindDuplicateChannel(4, "BASE", edit));   // case differs
    edit.Dup = 2;
    EXPECT_TRUE(FindDuplicateChannel(4, "Base", edit));   // transmit differs
    edit = gChannelList[0];
    edit.RX_Fre = 430.00001;
    EXPECT_TRUE(FindDuplicateChannel(4, "Base", edit));   // receive differs
}

// Members are channel indexes. The zone returned is the used zone with the lowest index that holds
// the channel, and only a used channel in range has one.
TEST_F(Lookup, ZoneOfChannelWithClampedCounts)
{
    channel(4, "C", 430.0);
    channel(6, "D", 430.0);
    zone(2, "Z2", {1, 4});
    zone(5, "Z5", {4});
    EXPECT_EQ(FindZoneOfChannel(4), 2);
    EXPECT_EQ(FindZoneOfChannel(6), -1);
    EXPECT_EQ(FindZoneOfChannel(300), -1);
    EXPECT_EQ(FindZoneOfChannel(-1), -1);
    gZoneList[2].Valid = 0;
    EXPECT_EQ(FindZoneOfChannel(4), 5);
    gChannelList[4].Valid = 0;
    EXPECT_EQ(FindZoneOfChannel(4), -1);  // a free channel stands in no zone

    // A damaged member count is clamped to the 16 slots.
    zone(0, "Bad", {});
    gZoneList[0].MemberSet.Members[15] = 6;
    gZoneList[0].MemberSet.CH_Count = 30000;
    EXPECT_EQ(FindZoneOfChannel(6), 0);
    // A negative count reads as no members, so slot 15 is no longer seen.
    gZoneList[0].MemberSet.CH_Count = -5;
    EXPECT_EQ(FindZoneOfChannel(6), -1);
}

TEST_F(Lookup, ChannelComboEntriesByMode)
{
    channel(0, "A", 430, 0, 0, 0);
    channel(1, "B", 430, 0, 0, 1);
    channel(2, "C", 430, 0, 0, 3);
    channel(3, "D", 430, 0, 0, 2);
    using E = ComboItemRec;
    // Mode 1 lists channels of types 1 and 3, and mode 0 those of types 0 and 2. Each entry
    // carries the channel number (index + 1), and nonempty first text adds an entry of value 0
    // before them.
    EXPECT_EQ(ChannelComboEntries(1, ""), (std::vector<E>{{"B", 2}, {"C", 3}}));
    EXPECT_EQ(ChannelComboEntries(0, "First"), (std::vector<E>{{"First", 0}, {"A", 1}, {"D", 4}}));
}

TEST_F(Lookup, KeyNames)
{
    const QString key = ModFunLang::GetLangText(30304);
    ASSERT_FALSE(key.isEmpty());
    // Keys 1 to 6 have texts 30064 to 30069, and keys 7 to 16 are the key text followed by digits
    // 0 to 9. Keys 17 and 18 add * and #, and keys outside 1 to 18 have no name.
    EXPECT_EQ(GetKeyName(1), ModFunLang::GetLangText(30064));
    EXPECT_EQ(GetKeyName(6), ModFunLang::GetLangText(30069));
    EXPECT_EQ(GetKeyName(7), key + "0");
    EXPECT_EQ(GetKeyName(16), key + "9");
    EXPECT_EQ(GetKeyName(17), key + "*");
    EXPECT_EQ(GetKeyName(18), key + "#");
    EXPECT_EQ(GetKeyName(0), "");
    EXPECT_EQ(GetKeyName(19), "");
}

TEST_F(Lookup, PickerEntriesOfZonesScanListsAndRoaming)
{
    for (int ch : {1, 4, 6, 8, 9})
        channel(ch, QString("C%1").arg(ch + 1), 430.0);
    // zone order 5, 2, 9 (numbers) = indexes 4, 1, 8; index 3 is not in use
    zone(0, "Z0", {4, 1, 3, 8});
    std::vector<PickerEntry> available, selected;
    // Selected keeps the zone's member order and skips the free channel. Available holds the used
    // channels not in the zone, indexes 6 and 9, shown as numbers 7 and 10. key() puts N before
    // the number, nameKey() puts C and orderKey() puts S before the entry's second value, and
    // orderText pads to four digits.
    ZoneMemberEntries(gZoneList[0].MemberSet, available, selected);
    ASSERT_EQ(selected.size(), 3u);
    EXPECT_EQ(selected[0], (PickerEntry{5, 5, "C5"}));
    EXPECT_EQ(selected[1].number, 2);
    EXPECT_EQ(selected[2].number, 9);
    ASSERT_EQ(available.size(), 2u);
    EXPECT_EQ(available[0].number, 7);
    EXPECT_EQ(available[1].number, 10);
    EXPECT_EQ(available[0].key(), "N7");
    EXPECT_EQ(available[0].nameKey(), "C7");
    EXPECT_EQ(available[0].orderKey(), "S7");
    EXPECT_EQ(available[0].orderText(), "0007");
    // All five used channels are offered to zones.
    EXPECT_EQ(ZoneChannelEntries().size(), 5u);

    // Scan lists: only channels in used zones, once, through the first zone; by zone, then slot.
    ResetCodeplugState();
    EXPECT_TRUE(ScanOfferEntries().empty());
    for (int ch : {1, 2, 5, 7})
        channel(ch, QString("S%1").arg(ch), 430.0);
    zone(1, "Z1", {5, 2});
    zone(3, "Z3", {7, 5});
    // Offers carry the number, the index of the first zone holding the channel, and the name. Z1
    // {5, 2} gives S5 and S2 with zone 1, and Z3 adds only S7 with zone 3, since S5 already came
    // through Z1.
    const auto offers = ScanOfferEntries();
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0], (PickerEntry{6, 1, "S5"}));
    EXPECT_EQ(offers[0].nameKey(), "C1");
    EXPECT_EQ(offers[0].orderKey(), "S1");
    EXPECT_EQ(offers[1], (PickerEntry{3, 1, "S2"}));
    EXPECT_EQ(offers[2], (PickerEntry{8, 3, "S7"}));

    ScanMembersRec scan;
    scan.MemberChannels.fill(-1);
    scan.cH_Count = 5;
    scan.MemberChannels[0] = 7;
    scan.MemberChannels[1] = 1;  // in use, in no zone: left out
    scan.MemberChannels[2] = 9;  // not in use
    scan.MemberChannels[3] = 5;
    scan.MemberChannels[4] = 7;  // repeated: kept here, dropped by the fill
    // Members keep their order and are kept only when used and in a used zone, each with its zone
    // as in ScanOfferEntries.
    const auto members = ScanMemberEntries(scan);
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0], (PickerEntry{8, 3, "S7"}));
    EXPECT_EQ(members[1], (PickerEntry{6, 1, "S5"}));
    scan.cH_Count = 999;  // clamped to 32
    EXPECT_EQ(ScanMemberEntries(scan).size(), 3u);

    // Roaming zones.
    gRoamChannelList[0].Valid = 1;
    gRoamChannelList[0].WCName = stored("R1");
    gRoamChannelList[249].Valid = 1;
    gRoamChannelList[249].WCName = stored("R250");
    gRoamChannelList[10].Valid = 1;
    // Every used roam channel is listed, including record 10 although it has no name, numbered
    // index + 1.
    const auto all = RoamChannelEntries();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].orderText(), "0250");
    std::array<int16_t, 64> roam{};
    roam.fill(-1);
    roam[0] = 249;
    roam[1] = 300;  // outside the table: not a member
    roam[2] = 5;    // not in use
    // Only the first count entries are members, here the first three. 300 lies outside the table
    // and index 5 is free, so 249 alone is selected and the other two used records stay available.
    RoamMemberEntries(3, roam, available, selected);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].number, 250);
    ASSERT_EQ(available.size(), 2u);
    EXPECT_EQ(available[0].number, 1);
    RoamMemberEntries(0, roam, available, selected);
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(available.size(), 3u);
    RoamMemberEntries(1000, roam, available, selected);  // clamped to 64
    EXPECT_EQ(selected.size(), 1u);
}

TEST_F(Lookup, SignallingListsOfDefinedCodes)
{
    // Entries are the numbers (index + 1) of the defined codes: a DTMF code with Length above 0, a
    // two-tone code with Valid 1 as set here, or a five-tone or MDC ID with Valid above 0, 255
    // included.
    EXPECT_TRUE(DtmfListTexts().isEmpty());
    EXPECT_TRUE(Tone5ListTexts().isEmpty());
    gDtmf.Codes[0].Length = 3;
    gDtmf.Codes[2].Length = 1;
    gDtmf.Codes[15].Length = 16;
    gDtmf.Codes[5].Length = -1;
    EXPECT_EQ(DtmfListTexts(), (QStringList{"1", "3", "16"}));
    gTone2.Codes[0].Valid = 1;
    gTone2.Codes[23].Valid = 1;
    EXPECT_EQ(Tone2ListTexts(), (QStringList{"1", "24"}));
    gTone5.IdList[99].Valid = 1;
    gTone5.IdList[4].Valid = -1;  // defined means above 0
    EXPECT_EQ(Tone5ListTexts(), QStringList{"100"});
    gMdc.IdList[0].Valid = 2;
    gMdc.IdList[50].Valid = 255;
    EXPECT_EQ(MdcListTexts(), (QStringList{"1", "51"}));
}
