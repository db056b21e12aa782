// Combo-box and member-picker fills on the real widgets: entry texts, keys, tags, order keys,
// item data, what is selected afterwards, and the signalling code lists.
#include "codeplug/Tables.h"
#include "codeplug/ui/Mod_Show_CBL_Ui.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ui/ListView.h"
#include "core/ui/ModPubFun_Controls.h"

#include <QComboBox>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Mod_Show_CBL;

namespace {

// Names are held in the tables with a trailing NUL, and the fills must strip it: a channel stored
// as "Ch5" plus NUL shows as "Ch5" in the rows below.
QString stored(const QString& s) { return s + QChar(u'\0'); }

// Collects the item texts in index order, so a whole fill can be checked with one comparison.
QStringList texts(const QComboBox& c)
{
    QStringList out;
    for (int i = 0; i < c.count(); ++i)
        out << c.itemText(i);
    return out;
}

// Item text, sub-item keys and texts of every item, one string per item.
QStringList rows(const ListView& lv)
{
    QStringList out;
    // ListView items are numbered from 1. Each row joins six fields with '|': for example,
    // "N5|5|C5|Ch5|S5|0005" is key N5, text 5, name Ch5 under sub-key C5, and order key 0005 under
    // sub-key S5.
    for (int n = 1; n <= lv.count(); ++n)
        out << QStringList{lv.key(n), lv.text(n), lv.subKey(n, 1), lv.subText(n, 1), lv.subKey(n, 2), lv.subText(n, 2)}.join(u'|');
    return out;
}

// Both list views get the three columns the fills write into, since each row carries two sub-items
// after its text.
class Picker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Resetting in both SetUp and TearDown keeps tables filled by one test out of the next.
        ResetCodeplugState();
        gLangFilePath = ModFunLang::LangFilePath(1);
        available.setColumns({"No.", "Name", "Order"});
        selected.setColumns({"No.", "Name", "Order"});
    }
    void TearDown() override { ResetCodeplugState(); }

    // Index i appears in the lists as number i+1, so index 4 shows as "5". The type is what
    // FillChannelComboByMode filters on.
    static void channel(int i, const QString& name, int16_t type = 0)
    {
        gChannelList[i].Valid = 1;
        gChannelList[i].Name = stored(name);
        gChannelList[i].Type = type;
    }
    // Free slots are set to -1, and the count is the number of members given; the members are
    // 0-based channel indexes.
    static void zone(int z, std::initializer_list<int16_t> members)
    {
        ZoneRec& r = gZoneList[z];
        r.Valid = 1;
        r.MemberSet.Members.fill(-1);
        r.MemberSet.CH_Count = static_cast<int16_t>(members.size());
        std::copy(members.begin(), members.end(), r.MemberSet.Members.begin());
    }

    ListView available;
    ListView selected;
};

} // namespace

// Zone slot index 3 is not a used channel, so it is dropped while the slot order 5, 2, 9 is kept.
// Available then holds only the other used channel, index 6, and the "N99" row added beforehand is
// gone, which shows the fill clears the view first.
TEST_F(Picker, ZoneMembersInSlotOrderAndOthersAscending)
{
    for (int ch : {1, 4, 6, 8})
        channel(ch, QString("Ch%1").arg(ch + 1));
    zone(0, {4, 1, 8, 3});  // numbers 5, 2, 9; index 3 is free
    available.add("N99", "stale");
    FillZoneMemberLists(available, selected, gZoneList[0].MemberSet);
    EXPECT_EQ(rows(selected), (QStringList{"N5|5|C5|Ch5|S5|0005", "N2|2|C2|Ch2|S2|0002", "N9|9|C9|Ch9|S9|0009"}));
    EXPECT_EQ(rows(available), QStringList{"N7|7|C7|Ch7|S7|0007"});

    // Refilling the same view lists all four used channels in ascending order, whatever zone they
    // are in.
    FillZoneChannelList(available);
    EXPECT_EQ(available.count(), 4);
    EXPECT_EQ(available.text(1), "2");
}

// A channel is offered only through a used zone, and its first sub-key names the lowest zone
// holding it. Index 5 lies in zones 1 and 3 and so shows C1, while index 9 lies only in zone 3 and
// shows C3. Available follows zone 1's slot order (6 before 3), not ascending order, and index 6,
// held only by the freed zone 4, is not offered.
TEST_F(Picker, ScanListOffersEachChannelOnceThroughItsFirstZone)
{
    FillScanChannelList(available, selected);
    EXPECT_EQ(available.count(), 0);  // no zone in use: nothing offered

    for (int ch : {2, 5, 6, 9})
        channel(ch, QString("S%1").arg(ch));
    zone(1, {5, 2});
    zone(3, {9, 5});
    zone(4, {6});
    gZoneList[4].Valid = 0;  // a free zone offers nothing

    ScanMembersRec scan;
    scan.MemberChannels.fill(-1);
    scan.cH_Count = 4;
    scan.MemberChannels[0] = 9;
    scan.MemberChannels[1] = 6;  // stands in no used zone: not shown
    scan.MemberChannels[2] = 9;  // repeated: shown once
    scan.MemberChannels[3] = 77; // not in use
    FillScanMemberLists(available, selected, scan);
    EXPECT_EQ(rows(selected), QStringList{"N10|10|C3|S9|S3|0010"});
    EXPECT_EQ(rows(available), (QStringList{"N6|6|C1|S5|S1|0006", "N3|3|C1|S2|S1|0003"}));
}

// Roam index 249 shows as number 250 with order key 0250. With 1 as the third argument the members
// go to selected; with 0, selected stays empty and both used roam channels go to available.
TEST_F(Picker, RoamingMembersAndLacksItem)
{
    gRoamChannelList[0].Valid = 1;
    gRoamChannelList[0].WCName = stored("R1");
    gRoamChannelList[249].Valid = 1;
    gRoamChannelList[249].WCName = stored("R250");
    std::array<int16_t, 64> members{};
    members.fill(-1);
    members[0] = 249;
    FillRoamChannelList(available, selected, 1, members);
    EXPECT_EQ(rows(selected), QStringList{"N250|250|C250|R250|S250|0250"});
    EXPECT_EQ(rows(available), QStringList{"N1|1|C1|R1|S1|0001"});
    FillRoamChannelList(available, selected, 0, members);
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(available.count(), 2);
    // This fill puts every used roam channel into the view, two here.
    FillRoamZoneMemberLists(selected);
    EXPECT_EQ(selected.count(), 2);

    // ListViewLacksItem is false only when one row matches both the name and the number exactly.
    EXPECT_FALSE(ListViewLacksItem(available, "R1", "1"));
    EXPECT_TRUE(ListViewLacksItem(available, "r1", "1"));  // case-sensitive
    EXPECT_TRUE(ListViewLacksItem(available, "R1", "2"));  // number and name together
}

TEST_F(Picker, CombosFillWithoutSelectionOrSignals)
{
    QComboBox combo;
    // The spy shows that none of the fills below emit currentIndexChanged, and each fill leaves
    // the index at -1.
    QSignalSpy spy(&combo, &QComboBox::currentIndexChanged);
    gScanListTable[2].Valid = 1;
    gScanListTable[2].name = stored("Scan");
    FillScanListCombo(combo);
    EXPECT_EQ(texts(combo), (QStringList{ModFunLang::GetLangText(20089), "Scan"}));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(spy.count(), 0);

    channel(0, "A", 1);
    channel(3, "B", 0);
    channel(5, "C", 3);
    // Mode 1 keeps channel types 1 and 3, and each item's data is the index plus one (0 gives 1, 5
    // gives 6). With an empty first text no leading entry is added.
    FillChannelComboByMode(combo, 1, "");
    EXPECT_EQ(texts(combo), (QStringList{"A", "C"}));
    EXPECT_EQ(ModPubFun::ComboItemData(combo, 0), 1);
    EXPECT_EQ(ModPubFun::ComboItemData(combo, 1), 6);
    // The leading entry carries data 0; index 3, the only type-0 channel, follows with data 4.
    FillChannelComboByMode(combo, 0, ModFunLang::GetLangText(39066));
    EXPECT_EQ(texts(combo), (QStringList{ModFunLang::GetLangText(39066), "B"}));
    EXPECT_EQ(ModPubFun::ComboItemData(combo, 0), 0);
    EXPECT_EQ(ModPubFun::ComboItemData(combo, 1), 4);

    FillRoamZoneCombo(combo, "First");
    EXPECT_EQ(texts(combo), QStringList{"First"});
    // Each fill replaces the combo's content, so after the last one, with no group list in use,
    // only the leading language entry remains.
    FillZoneCombo(combo);
    FillRadioIdCombo(combo);
    FillGroupListCombo(combo);
    EXPECT_EQ(texts(combo), QStringList{ModFunLang::GetLangText(20089)});
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(Picker, SignallingListsFillAndAppend)
{
    QComboBox combo;
    gDtmf.Codes[0].Length = 2;
    gDtmf.Codes[2].Length = 2;
    gDtmf.Codes[15].Length = 2;
    // A DTMF code counts as defined when its length is nonzero and is listed by its 1-based
    // number, so codes 0, 2 and 15 show as 1, 3 and 16.
    FillDtmfListCombo(combo);
    EXPECT_EQ(texts(combo), (QStringList{"1", "3", "16"}));
    EXPECT_EQ(combo.currentIndex(), -1);

    // The quick-call way: a first entry, then the codes appended; twice lists them twice.
    combo.clear();
    combo.addItem(ModFunLang::GetLangText(30350));
    combo.setCurrentIndex(0);
    gMdc.IdList[4].Valid = 2;
    // The Add calls append without clearing and leave the current index alone. A nonzero Valid
    // marks an MDC ID as defined, and ID 4 shows as 5.
    AddMdcListItems(combo);
    AddMdcListItems(combo);
    EXPECT_EQ(texts(combo), (QStringList{ModFunLang::GetLangText(30350), "5", "5"}));
    EXPECT_EQ(combo.currentIndex(), 0);

    // With no five-tone entry defined, the fill leaves the combo empty.
    Fill5ToneListCombo(combo);
    EXPECT_EQ(combo.count(), 0);
    Add5ToneListItems(combo);
    EXPECT_EQ(combo.currentIndex(), -1);
    gTone2.Codes[23].Valid = 1;
    Fill2ToneListCombo(combo);
    Add2ToneListItems(combo);
    EXPECT_EQ(texts(combo), (QStringList{"24", "24"}));
    // FillMdcListCombo clears and lists ID 5, then AddDtmfListItems appends the three DTMF codes
    // behind it.
    FillMdcListCombo(combo);
    AddDtmfListItems(combo);
    EXPECT_EQ(texts(combo), (QStringList{"5", "1", "3", "16"}));
}
