// The receive group list editor: loading (default name, available group-call contacts, damaged
// counts), In and Out, saving (emptying, names, untouched slots), the channel upkeep, and the
// duplicate call-ID error with the dialog closing itself.
#include "editors/lists/Frm_X_GCall_Logic.h"
#include "editors/lists/ui/Frm_X_GCall.h"
#include "support/EditorFixture.h"

#include "core/ui/ListView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class GroupListEditor : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        gCurGrid = ListKind::GCallList;
    }
    void open(int row)
    {
        gGridRow[ListKind::GCallList] = static_cast<int16_t>(row);
        e.Form_Load();
    }
    static void setList(int index, const QString& name, std::initializer_list<int32_t> slotList)
    {
        GCallListRec& g = gGCallList[static_cast<std::size_t>(index)];
        g.Valid = 1;
        g.G_Name = name;
        g.Members.fill(-1);
        int i = 0;
        for (int32_t s : slotList)
            g.Members[static_cast<std::size_t>(i++)] = s;
        g.G_Count = static_cast<int16_t>(slotList.size());
    }
    static QStringList names(const MemberList& l)
    {
        QStringList out;
        for (int i = 1; i <= l.count(); ++i)
            out << l.text(i);
        return out;
    }
    Frm_X_GCall_Logic e;
};

} // namespace

TEST_F(GroupListEditor, UnusedRecordOffersEveryGroupContactInOrder)
{
    addContact(0, 1, 100, "G100");
    addContact(1, 0, 5, "Private");
    addContact(2, 1, 200, "G200");
    addContact(3, 2, 16777215, "All");
    addContact(5, 1, 300, "G300");
    open(1);
    EXPECT_EQ(e.nameText, "Group List 1");
    EXPECT_EQ(e.members.count(), 0);
    EXPECT_EQ(names(e.available), (QStringList{"G100", "G200", "G300"}));
    EXPECT_EQ(e.available.subText(2, 1), "200");
    EXPECT_EQ(e.available.key(2), "M200");
    EXPECT_EQ(e.available.subKey(2, 1), "C200");
    EXPECT_FALSE(e.prevEnabled());
    // The next free default name skips a used one.
    setList(0, "Group List 1", {0});
    open(2);
    EXPECT_EQ(e.nameText, "Group List 2");
    open(250);
    EXPECT_FALSE(e.nextEnabled());
}

TEST_F(GroupListEditor, MembersOfAnyCallTypeAndUnusedOnesDroppedWhenTheMembersChange)
{
    addContact(0, 1, 100, "G100");
    addContact(1, 0, 5, "Private");
    addContact(2, 1, 200, "G200");
    setList(0, "Talk", {1, 7, 2});
    gGCallList[0].Members[3] = 2; // beyond the count: untouched by the save
    gGCallList[0].Members[10] = 44;
    open(1);
    EXPECT_EQ(e.nameText, "Talk");
    EXPECT_EQ(names(e.members), (QStringList{"Private", "G200"}));
    EXPECT_EQ(names(e.available), QStringList{"G100"});
    // OK without an edit keeps the list whole, the contact out of use included.
    const GCallListRec stored = gGCallList[0];
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gGCallList[0], stored);
    // Members changed: the one the list could not show is left out, asked first.
    open(1);
    e.members.setCurrent(1);
    e.CommandOut_Click();  // "Private" out and in again: now after "G200"
    e.available.setCurrent(static_cast<int>(names(e.available).indexOf("Private")) + 1);
    e.CommandIn_Click();
    prompter.answers = {platform::Answer::Yes};
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(prompter.shown[0].text.contains(text(99697).arg(text(99620).arg(text(12015), "1", "Talk"),
                                                                 text(99875).arg(8))))
        << prompter.shown[0].text.toStdString();
    const GCallListRec& g = gGCallList[0];
    EXPECT_EQ(g.G_Count, 2);
    EXPECT_EQ(g.Members[0], 2);
    EXPECT_EQ(g.Members[1], 1);
    EXPECT_EQ(g.Members[2], 2); // beyond the new count: as loaded
    EXPECT_EQ(g.Members[3], 2);
    EXPECT_EQ(g.Members[10], 44);
}

TEST_F(GroupListEditor, EmptyMemberListEmptiesTheRecordAndChannelsLoseIt)
{
    addContact(0, 1, 100, "G100");
    setList(0, "Talk", {0});
    gGCallList[0].Members[1] = 9;
    ChannelRec& ch = gChannelList[0];
    ch.Valid = 1;
    ch.GroupID = 1;
    open(1);
    e.members.setCurrent(1);
    e.CommandOut_Click();
    EXPECT_EQ(names(e.available), QStringList{"G100"});
    e.nameText = "Whatever";
    prompter.answers = {platform::Answer::Yes};
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    const GCallListRec& g = gGCallList[0];
    EXPECT_EQ(g.Valid, 0);
    EXPECT_EQ(g.G_Count, 0);
    EXPECT_EQ(g.G_Name.str(), QString(35, u' '));
    EXPECT_EQ(g.Members[0], 0);
    EXPECT_EQ(g.Members[1], 9);
    EXPECT_EQ(ch.GroupID, 0);
    EXPECT_FALSE(redraw.grids.empty()); // the channel grid is redrawn
    ASSERT_EQ(prompter.shown.size(), 1);  // asked: emptied, and the channel loses it
    EXPECT_TRUE(prompter.shown[0].text.contains(text(99696).arg(text(99401).arg(text(12000), "1"), text(20037),
                                                                 text(99877).arg(1), text(99769))))
        << prompter.shown[0].text.toStdString();
}

TEST_F(GroupListEditor, NamesAreUniqueWhateverSameNameSays)
{
    addContact(0, 1, 100, "G100");
    addContact(1, 1, 200, "G200");
    setList(0, "Talk", {0});
    gSameName = 1;
    open(2);
    e.available.setCurrent(1);
    e.CommandIn_Click();
    e.nameText = "Talk";
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Refused);
    EXPECT_EQ(messages(), QStringList{text(99000)});
    EXPECT_EQ(gGCallList[1].Valid, 0);
    e.nameText = "talk";
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gGCallList[1].G_Name.str(), QStringLiteral("talk").leftJustified(35, u' '));
    // 35 characters are stored as they are, without a NUL; an empty box gets the default name.
    const QString full = QStringLiteral("A").repeated(35);
    open(2);
    e.nameText = full;
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gGCallList[1].G_Name.str(), full);
    open(2);
    e.nameText.clear();
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(clean(gGCallList[1].G_Name.view()), "Group List 1");
}

TEST_F(GroupListEditor, InStopsAtSixtyFourAndSelectionPassesOn)
{
    for (int i = 0; i < 70; ++i)
        addContact(i, 1, 1000 + i, QStringLiteral("G%1").arg(i));
    open(1);
    e.available.setCurrent(1);
    for (int i = 0; i < 65; ++i)
        e.CommandIn_Click();
    EXPECT_EQ(e.members.count(), 64);
    EXPECT_EQ(e.available.count(), 6);
    EXPECT_TRUE(prompter.shown.isEmpty());
    // Out always works: the row goes to the end of the available list.
    e.members.setCurrent(1);
    e.CommandOut_Click();
    EXPECT_EQ(e.available.text(7), "G0");
    // Moving the second-to-last selects the last; moving the last selects the first.
    e.available.setCurrent(6);
    e.members.setCurrent(0);
    e.members.remove(e.members.count()); // room for two more
    e.CommandIn_Click();
    EXPECT_EQ(e.available.current(), 6);
    EXPECT_EQ(e.available.text(6), "G0");
    e.CommandIn_Click();
    EXPECT_EQ(e.available.current(), 1);
    e.members.setCurrent(0);
    e.available.setCurrent(0);
    e.CommandIn_Click();
    e.CommandOut_Click();
    EXPECT_EQ(messages(), (QStringList{text(99002), text(99003)}));
}

TEST_F(GroupListEditor, DamagedCountAndSlotsLoadWithoutFault)
{
    addContact(0, 1, 100, "G100");
    setList(0, "Bad", {0, 12000, -5});
    gGCallList[0].G_Count = 70;
    open(1);
    EXPECT_EQ(names(e.members), QStringList{"G100"});
    gGCallList[0].G_Count = -3;
    open(1);
    EXPECT_EQ(e.members.count(), 0);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(GroupListEditor, DuplicateCallIdsGiveTheErrorTexts)
{
    addContact(0, 1, 100, "A");
    addContact(3, 1, 100, "B");
    addContact(4, 1, 100, "C");
    setList(0, "Twins", {3, 4});
    open(1);
    EXPECT_TRUE(e.UnloadPending);
    const QString head = QStringLiteral("Show Contact List Error:100\r\n") + text(12005) + " ";
    // Member list: contact 5 clashes; its first partner is contact 1. The available list then
    // skips every contact whose ID is a member's.
    EXPECT_EQ(messages(), QStringList{head + text(10500) + "1,5"});
    EXPECT_EQ(names(e.members), QStringList{"B"});
    // Available list: contacts 1 and 4 share an ID, no list holds them.
    prompter.shown.clear();
    setList(1, "Other", {});
    gGCallList[1].Valid = 0;
    open(2);
    EXPECT_EQ(messages(), QStringList{head + text(10500) + "-1  " + text(10500) + "-4"});
    EXPECT_EQ(names(e.available), QStringList{"A"});
    // A clash with no partner of the same call type: the short text.
    prompter.shown.clear();
    gContactList[4].Valid = 0;
    gContactList[0].Call_Type = 0;
    setList(0, "Mixed", {0, 3});
    open(1);
    EXPECT_EQ(messages(), QStringList{"Show Contact List Error"});
    // A clean load clears the flag.
    gContactList[3].Valid = 0;
    open(1);
    EXPECT_FALSE(e.UnloadPending);
}

TEST_F(GroupListEditor, ErrorDialogClosesItselfWithoutSaving)
{
    addContact(0, 1, 100, "A");
    addContact(1, 1, 100, "B");
    setList(0, "Twins", {0, 1});
    const GCallListRec before = gGCallList[0];
    gGridRow[ListKind::GCallList] = 1;
    Frm_X_GCall dlg;
    dlg.Form_Load();
    dlg.show();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().value(0).startsWith("Show Contact List Error:100\r\n"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg.isVisible(); }, 30000));
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(gGCallList[0], before);
}

TEST_F(GroupListEditor, DialogMovesRowsAndSaves)
{
    addContact(0, 1, 100, "G100");
    addContact(1, 1, 200, "G200");
    gGridRow[ListKind::GCallList] = 1;
    Frm_X_GCall dlg;
    dlg.Form_Load();
    EXPECT_EQ(dlg.Text1->text(), "Group List 1");
    EXPECT_EQ(dlg.ListView1[0]->topLevelItemCount(), 2);
    EXPECT_EQ(dlg.ListView1[0]->topLevelItem(0)->text(1), "100");
    dlg.ListView1[0]->setCurrentItem(dlg.ListView1[0]->topLevelItem(1));
    dlg.CommandIn->click();
    EXPECT_EQ(dlg.ListView1[1]->topLevelItemCount(), 1);
    dlg.Text1->setText("Team");
    dlg.CommandOK->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(clean(gGCallList[0].G_Name.view()), "Team");
    EXPECT_EQ(gGCallList[0].G_Count, 1);
    EXPECT_EQ(gGCallList[0].Members[0], 1);
}
