// The zone editor: load-time tidying of the member slots (damaged ones included), the member
// picker (In, Out, capacity, order buttons, messages), the member-channel lists, saving and the
// scan-list upkeep.
#include "editors/lists/Frm_X_Zone_Logic.h"
#include "editors/lists/ui/Frm_X_Zone.h"
#include "support/EditorFixture.h"

#include "core/ui/ListView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class ZoneEditor : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        gCurGrid = ListKind::Zone;
        for (int i = 0; i < 20; ++i)
            addChannel(i, QStringLiteral("CH%1").arg(i + 1));
    }
    void open(int row)
    {
        gGridRow[ListKind::Zone] = static_cast<int16_t>(row);
        e.Form_Load();
    }
    static void setZone(int index, const QString& name, std::initializer_list<int16_t> slotList, int16_t count)
    {
        ZoneRec& z = gZoneList[static_cast<std::size_t>(index)];
        z.Valid = 1;
        z.ZoneName = name + QChar(u'\0');
        z.MemberSet.Members.fill(-1);
        int i = 0;
        for (int16_t s : slotList)
            z.MemberSet.Members[static_cast<std::size_t>(i++)] = s;
        z.MemberSet.CH_Count = count;
    }
    QStringList memberNumbers() const
    {
        QStringList out;
        for (int i = 1; i <= e.members.count(); ++i)
            out << e.members.text(i);
        return out;
    }
    Frm_X_Zone_Logic e;
};

} // namespace

TEST_F(ZoneEditor, UsedZoneIsShownCompactedAndKeptUntilTheMembersChange)
{
    setZone(0, "Home", {5, 5, -1, 7}, 4);
    const ZoneRec stored = gZoneList[0];
    open(1);
    EXPECT_EQ(memberNumbers(), (QStringList{"6", "8"}));
    EXPECT_EQ(e.available.count(), 18);
    EXPECT_EQ(e.nameText, "Home");
    // Shown tidied, the table as it was (Cancel changes nothing), and OK without an edit neither.
    EXPECT_EQ(gZoneList[0], stored);
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gZoneList[0], stored);
    EXPECT_TRUE(prompter.shown.isEmpty());
    // A change of the members stores them as shown.
    open(1);
    e.available.setCurrent(1);
    e.CommandIn_Click();
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    const ZoneMembersRec& m = gZoneList[0].MemberSet;
    EXPECT_EQ(m.CH_Count, 3);
    EXPECT_EQ(m.Members[0], 5);
    EXPECT_EQ(m.Members[1], 7);
    EXPECT_EQ(m.Members[3], -1);
}

TEST_F(ZoneEditor, DamagedSlotsAndCountLoadWithoutFault)
{
    setZone(0, "Bad", {300, 2, -7, 2}, 40);
    gZoneList[0].MemberSet.Members[15] = 32000;
    const ZoneRec stored = gZoneList[0];
    open(1);
    EXPECT_EQ(memberNumbers(), QStringList{"3"});
    EXPECT_EQ(gZoneList[0], stored);
    setZone(1, "Neg", {1}, -3);
    open(2);
    EXPECT_EQ(gZoneList[1].MemberSet.CH_Count, -3);
    EXPECT_EQ(e.members.count(), 0);
}

TEST_F(ZoneEditor, UnusedZoneOpensWithItsDefaultName)
{
    setZone(0, "Zone 1", {0}, 1);
    open(2);
    EXPECT_EQ(e.nameText, "Zone 2");
    EXPECT_EQ(e.members.count(), 0);
    EXPECT_EQ(e.available.count(), 20);
    EXPECT_EQ(e.available.text(1), "1");
    EXPECT_EQ(e.available.subText(1, 1), "CH1");
    EXPECT_EQ(e.available.subText(1, 2), "0001");
    // Saved without members: stays unused.
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gZoneList[1].Valid, 0);
}

TEST_F(ZoneEditor, InSeventeenTimesGivesSixteenMembers)
{
    open(1);
    e.available.setCurrent(1);
    for (int i = 0; i < 17; ++i)
        e.CommandIn_Click();
    EXPECT_EQ(e.members.count(), 16);
    EXPECT_EQ(e.available.count(), 4);
    EXPECT_TRUE(prompter.shown.isEmpty()); // the capacity gives no message
    // Nothing selected: 99002 for In, 99003 for Out, 99002 for Up and Down.
    e.available.setCurrent(0);
    e.CommandIn_Click();
    e.CommandOut_Click();
    e.Command_Order_Click(2);
    e.Command_Order_Click(3);
    EXPECT_EQ(messages(), (QStringList{text(99002), text(99003), text(99002), text(99002)}));
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gZoneList[0].Valid, 1);
    EXPECT_EQ(gZoneList[0].MemberSet.CH_Count, 16);
    EXPECT_EQ(gZoneList[0].MemberSet.Members[15], 15);
    EXPECT_EQ(clean(gZoneList[0].ZoneName.view()), "Zone 1");
}

TEST_F(ZoneEditor, MovingTheLastOfThreeSelectsTheFirst)
{
    setZone(0, "Z", {0, 1, 2}, 3);
    for (int i = 3; i < 20; ++i)
        gChannelList[static_cast<std::size_t>(i)].Valid = 0;
    open(1);
    e.members.setCurrent(3);
    e.CommandOut_Click();
    EXPECT_EQ(memberNumbers(), (QStringList{"1", "2"}));
    EXPECT_EQ(e.members.current(), 1);
    EXPECT_EQ(e.available.text(e.available.count()), "3"); // appended unsorted
}

TEST_F(ZoneEditor, OrderButtonsAndSaveInListOrder)
{
    addChannel(0, "Delta");
    addChannel(1, "alpha");
    addChannel(2, "Charlie");
    addChannel(9, "Bravo");
    setZone(0, "Z", {9, 2, 0, 1}, 4);
    open(1);
    e.Command_Order_Click(1); // by name
    EXPECT_EQ(memberNumbers(), (QStringList{"2", "10", "3", "1"}));
    e.Command_Order_Click(0); // by number: 2 before 10
    EXPECT_EQ(memberNumbers(), (QStringList{"1", "2", "3", "10"}));
    e.members.setCurrent(4);
    e.Command_Order_Click(2); // up
    EXPECT_EQ(memberNumbers(), (QStringList{"1", "2", "10", "3"}));
    EXPECT_EQ(e.members.current(), 3);
    e.members.setCurrent(1);
    e.Command_Order_Click(2); // up on the first: nothing
    e.members.setCurrent(4);
    e.Command_Order_Click(3); // down on the last: nothing
    EXPECT_EQ(memberNumbers(), (QStringList{"1", "2", "10", "3"}));
    e.Command_Order_Click(1);
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    const ZoneMembersRec& m = gZoneList[0].MemberSet;
    EXPECT_EQ(m.CH_Count, 4);
    EXPECT_EQ((std::vector<int16_t>(m.Members.begin(), m.Members.begin() + 5)), (std::vector<int16_t>{1, 9, 2, 0, -1}));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(ZoneEditor, MemberChannelListsFollowInAndOut)
{
    open(1);
    e.available.setCurrent(1);
    e.CommandIn_Click();
    // One member: both lists show it.
    ASSERT_EQ(e.combo2.entries.size(), 1u);
    EXPECT_EQ(e.combo2.entries[0], (ComboItemRec{"CH1", 1}));
    EXPECT_EQ(e.combo1.index, 0);
    EXPECT_EQ(e.combo2.index, 0);
    e.CommandIn_Click();
    // Both held CH1: the second list moves to another member.
    EXPECT_EQ(e.combo1.selected(), (ComboItemRec{"CH1", 1}));
    EXPECT_EQ(e.combo2.selected(), (ComboItemRec{"CH2", 2}));
    e.members.setCurrent(1);
    e.CommandOut_Click();
    EXPECT_EQ(e.combo1.selected(), (ComboItemRec{"CH2", 2}));
    e.members.setCurrent(1);
    e.CommandOut_Click();
    EXPECT_EQ(e.combo1.index, -1);
    EXPECT_TRUE(e.combo2.entries.empty());
}

TEST_F(ZoneEditor, EmptiedZoneLeavesTheScanLists)
{
    setZone(0, "A", {0, 1}, 2);
    setZone(1, "B", {1}, 1);
    ScanListRec& s = gScanListTable[0];
    s.Valid = 1;
    s.MemberSet.cH_Count = 2;
    s.MemberSet.MemberChannels[0] = 0;
    s.MemberSet.MemberChannels[1] = 1;
    open(1);
    e.members.setCurrent(1);
    e.CommandOut_Click();
    e.CommandOut_Click();
    ASSERT_EQ(e.members.count(), 0);
    e.nameText = "A brand new name";
    // Emptied: asked first, naming what the scan list loses.
    prompter.answers = {platform::Answer::Yes};
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(prompter.shown[0].text.contains(text(99698).arg(text(99620).arg(text(12002), "1", "A"))));
    EXPECT_TRUE(prompter.shown[0].text.contains(text(99697).arg(text(99401).arg(text(12003), "1"),
                                                                 text(99710).arg(text(99874).arg(1), "CH1"))));
    EXPECT_EQ(gZoneList[0].Valid, 0);
    EXPECT_EQ(clean(gZoneList[0].ZoneName.view()), "A"); // nothing else written
    // Channel 1 stood only in this zone: it left the scan list; channel 2 is still in zone B.
    EXPECT_EQ(s.MemberSet.cH_Count, 1);
    EXPECT_EQ(s.MemberSet.MemberChannels[0], 1);
}

TEST_F(ZoneEditor, NameRulesOnSave)
{
    setZone(0, "Taken", {0}, 1);
    open(2);
    e.available.setCurrent(1);
    e.CommandIn_Click();
    e.nameText = "Taken";
    EXPECT_EQ(e.Press(RecordEditor::ModeNext), RecordEditor::Outcome::Refused);
    EXPECT_EQ(messages(), QStringList{text(99000)});
    EXPECT_EQ(gZoneList[1].Valid, 0);
    // Blanks only are not empty: stored as an empty name.
    e.nameText = "   ";
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gZoneList[1].Valid, 1);
    EXPECT_EQ(clean(gZoneList[1].ZoneName.view()), "");
    // An empty box empties the zone, asked first.
    open(2);
    e.nameText.clear();
    prompter.answers = {platform::Answer::Yes};
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gZoneList[1].Valid, 0);
}

TEST_F(ZoneEditor, DialogPickerFollowsTheLogic)
{
    setZone(0, "Home", {3}, 1);
    gZoneList[0].CurWorkCH = gZoneList[0].CurWorkCH_Sub = 3;
    gGridRow[ListKind::Zone] = 1;
    Frm_X_Zone dlg;
    dlg.Form_Load();
    EXPECT_EQ(dlg.ListView1[1]->topLevelItemCount(), 1);
    EXPECT_EQ(dlg.ListView1[0]->topLevelItemCount(), 19);
    dlg.logic.available.setCurrent(2);
    dlg.CommandIn->click();
    EXPECT_EQ(dlg.ListView1[1]->topLevelItemCount(), 2);
    EXPECT_EQ(dlg.Combo1[2]->count(), 2);
    dlg.Command_Order[1]->click();
    dlg.Command_Next->click();
    EXPECT_EQ(gZoneList[0].MemberSet.CH_Count, 2);
    EXPECT_EQ(redraw.rows, (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(dlg.Text1_1->text(), "Zone 1"); // the next zone, unused, with its default name
    EXPECT_EQ(dlg.ListView1[1]->topLevelItemCount(), 0);
}

// Channels A and B that are no members (a radio read leaves every zone's on channels 1 and 2):
// shown as stored, by name while in use, by number when not; kept through OK and through In and
// Out while chosen; a member the user picks is stored.
TEST_F(ZoneEditor, ChannelsAAndBNoMemberStandsForShowAsStoredAndStay)
{
    setZone(0, "Read", {4, 5}, 2);
    gZoneList[0].CurWorkCH = 0;       // CH1, in use, no member
    gZoneList[0].CurWorkCH_Sub = 30;  // out of use
    const ZoneRec stored = gZoneList[0];
    open(1);
    EXPECT_EQ(e.combo1.text(), ModPubFun::KeptEntryText(QStringLiteral("CH1")));
    EXPECT_EQ(e.combo2.text(), ModPubFun::KeptEntryText(31));
    EXPECT_EQ(e.combo1.count(), 3);
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gZoneList[0], stored);
    EXPECT_TRUE(prompter.shown.isEmpty());

    open(1);
    e.available.setCurrent(2);
    e.CommandIn_Click();  // CH2
    EXPECT_EQ(e.combo1.text(), ModPubFun::KeptEntryText(QStringLiteral("CH1")));
    EXPECT_EQ(e.combo2.text(), ModPubFun::KeptEntryText(31));
    e.available.setCurrent(1);
    e.CommandIn_Click();  // CH1 made a member: its member entry stands for it
    EXPECT_EQ(e.combo1.selected(), (ComboItemRec{"CH1", 1}));
    EXPECT_EQ(e.combo1.count(), 4);
    EXPECT_EQ(e.combo2.text(), ModPubFun::KeptEntryText(31));
    e.combo2.index = e.combo2.indexOfText(QStringLiteral("CH6"));
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gZoneList[0].CurWorkCH, 0);
    EXPECT_EQ(gZoneList[0].CurWorkCH_Sub, 5);
    EXPECT_EQ(gZoneList[0].MemberSet.CH_Count, 4);
}
