// The roaming zone editor: loading (default name, compaction, damaged ids), In with several
// selected roaming channels up to the 64-member limit, Out, and saving.
#include "editors/lists/Frm_X_RomaZone_Logic.h"
#include "editors/lists/ui/Frm_X_RomaZone.h"
#include "support/EditorFixture.h"

#include "core/ui/ListView.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Every test sees 80 used roaming channels named R1 to R80, so an empty zone offers all 80.
class RoamZoneEditor : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        gCurGrid = ListKind::RoamZone;
        for (int i = 0; i < 80; ++i) {
            RoamChannelRec& r = gRoamChannelList[static_cast<std::size_t>(i)];
            r.Valid = 1;
            r.WCName = QStringLiteral("R%1").arg(i + 1);
        }
    }
    // Rows are 1-based: open(2) loads gRoamZoneList[1].
    void open(int row)
    {
        gGridRow[ListKind::RoamZone] = static_cast<int16_t>(row);
        e.Form_Load();
    }
    // Members is filled with -1 before the ids are copied, so unlisted slots read as empty. count
    // is stored as given, not from ids, which lets a test store a damaged count such as 90.
    static void setZone(int index, const QString& name, const std::vector<int16_t>& ids, int16_t count)
    {
        RoamZoneRec& z = gRoamZoneList[static_cast<std::size_t>(index)];
        z.Valid = 1;
        // The name is stored with a trailing NUL.
        z.Name = name + QChar(u'\0');
        z.Members.fill(-1);
        for (std::size_t i = 0; i < ids.size(); ++i)
            z.Members[i] = ids[i];
        z.RomaCH_Count = count;
    }
    Frm_X_RomaZone_Logic e;
};

} // namespace

// An unused zone opens with its row's default name and no members. OK with no members empties it
// whatever the name. Row 64 has Prev but no Next.
TEST_F(RoamZoneEditor, UnusedZoneOpensWithDefaultNameAndEveryRoamingChannel)
{
    setZone(0, "Roam Zone 1", {0}, 1);
    open(2);
    EXPECT_EQ(e.nameText, "Roam Zone 2");
    EXPECT_EQ(e.members.count(), 0);
    EXPECT_EQ(e.available.count(), 80);
    EXPECT_EQ(e.available.subText(3, 1), "R3");
    // No members: emptied, whatever the name.
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gRoamZoneList[1].Valid, 0);
    open(64);
    EXPECT_FALSE(e.nextEnabled());
    EXPECT_TRUE(e.prevEnabled());
}

// 60 members leave 20 offered, shown as numbers 61 to 80. Rows 3 to 12 are selected but only 4 fit
// under 64, so rows 3 to 6 (texts "63" to "66") move. The other 6 stay selected among the 16 left.
TEST_F(RoamZoneEditor, InMovesAsManySelectedAsFit)
{
    std::vector<int16_t> ids;
    for (int16_t i = 0; i < 60; ++i)
        ids.push_back(i);
    setZone(0, "Z", ids, 60);
    open(1);
    ASSERT_EQ(e.members.count(), 60);
    ASSERT_EQ(e.available.count(), 20);
    for (int n = 3; n <= 12; ++n)
        e.available.setSelected(n, true);
    // Makes row 3 current without clearing the other nine selections.
    e.available.setCurrentKeepSelection(3);
    e.CommandIn_Click();
    EXPECT_EQ(e.members.count(), 64);
    EXPECT_EQ(e.members.text(61), "63");
    EXPECT_EQ(e.members.text(64), "66");
    int selected = 0;
    for (int n = 1; n <= e.available.count(); ++n)
        selected += e.available.isSelected(n) ? 1 : 0;
    EXPECT_EQ(selected, 6);
    EXPECT_EQ(e.available.count(), 16);
    // Full: In does nothing, silently.
    e.CommandIn_Click();
    EXPECT_EQ(e.members.count(), 64);
    EXPECT_TRUE(prompter.shown.isEmpty());
    // Out one member; nothing selected gives the messages.
    e.members.setCurrent(64);
    e.CommandOut_Click();
    EXPECT_EQ(e.members.count(), 63);
    // With nothing current, Out and then In each give their own message, 99003 and then 99002.
    e.members.setCurrent(0);
    e.available.setCurrent(0);
    e.CommandOut_Click();
    e.CommandIn_Click();
    EXPECT_EQ(messages(), (QStringList{text(99003), text(99002)}));
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    const RoamZoneRec& z = gRoamZoneList[0];
    EXPECT_EQ(z.RomaCH_Count, 63);
    // Slot 60 holds id 62 (text "63"). Slot 63 is -1 because the Out shrank the count to 63.
    EXPECT_EQ(z.Members[60], 62);
    EXPECT_EQ(z.Members[63], -1);
    EXPECT_EQ(clean(z.Name.view()), "Z");
}

// Stored ids {4, 4, -1, 300, 2} with count 90 show as two members, 4 and 2: the repeat, -1 and 300
// count as empty. OK with no edit leaves the record byte for byte as stored. After one Out it is
// rewritten compacted, with count 1 and the rest -1.
TEST_F(RoamZoneEditor, ShownCompactedAndDamagedSlotsCountAsEmpty)
{
    setZone(0, "Z", {4, 4, -1, 300, 2}, 90);
    const RoamZoneRec stored = gRoamZoneList[0];
    open(1);
    EXPECT_EQ(e.members.count(), 2);
    EXPECT_EQ(e.available.count(), 78);
    // The table keeps what it holds until the members change: OK without an edit changes nothing.
    EXPECT_EQ(gRoamZoneList[0], stored);
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gRoamZoneList[0], stored);
    open(1);
    e.members.setCurrent(2);
    e.CommandOut_Click();
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    const RoamZoneRec& z = gRoamZoneList[0];
    EXPECT_EQ(z.RomaCH_Count, 1);
    EXPECT_EQ(z.Members[0], 4);
    EXPECT_EQ(z.Members[1], -1);
}

// A name taken by another zone is refused with 99000; a case-only difference is accepted. An empty
// name with members asks, and on Yes clears only Valid.
TEST_F(RoamZoneEditor, NameRulesOnSave)
{
    setZone(0, "Taken", {0}, 1);
    setZone(1, "Mine", {1}, 1);
    open(2);
    e.nameText = "Taken";
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Refused);
    EXPECT_EQ(messages(), QStringList{text(99000)});
    e.nameText = "taken";
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(clean(gRoamZoneList[1].Name.view()), "taken");
    open(2);
    e.nameText.clear();
    prompter.answers = {platform::Answer::Yes};
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gRoamZoneList[1].Valid, 0);
    EXPECT_EQ(clean(gRoamZoneList[1].Name.view()), "taken"); // nothing else written
}

// The available list allows extended selection, so two clicked rows move together. item(5) becomes
// Members[1] = 4, so the list order is kept.
TEST_F(RoamZoneEditor, DialogMovesSeveralSelectedRows)
{
    gGridRow[ListKind::RoamZone] = 1;
    Frm_X_RomaZone dlg;
    dlg.Form_Load();
    EXPECT_EQ(dlg.TextBox1->text(), "Roam Zone 1");
    ListView* lv = dlg.ListView1[0];
    EXPECT_EQ(lv->selectionMode(), QAbstractItemView::ExtendedSelection);
    lv->item(2)->setSelected(true);
    lv->item(5)->setSelected(true);
    dlg.CommandIn->click();
    EXPECT_EQ(dlg.ListView1[1]->topLevelItemCount(), 2);
    dlg.CommandOK->click();
    EXPECT_EQ(gRoamZoneList[0].RomaCH_Count, 2);
    EXPECT_EQ(gRoamZoneList[0].Members[1], 4);
}
