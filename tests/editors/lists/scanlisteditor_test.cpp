// The scan list editor: members found through the used zones, the priority mode and revert lists,
// the priority channel lists after In and Out, the designated member following the member order,
// times, the frame following the name, saving and the channel upkeep.
#include "codeplug/Mod_Show_CBL.h"
#include "core/ModPubFun.h"
#include "editors/lists/Frm_X_Scan_Logic.h"
#include "editors/lists/ui/Frm_X_Scan.h"
#include "support/EditorFixture.h"

#include "core/ui/ListView.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using L = Frm_X_Scan_Logic;

class ScanListEditor : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        gCurGrid = ListKind::ScanList;
        for (int i = 0; i < 40; ++i)
            addChannel(i, QStringLiteral("CH%1").arg(i + 1));
        // Zone 0: channels 1..16, zone 2: channels 17..32.
        setZone(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
        setZone(2, {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31});
    }
    static void setZone(int index, std::initializer_list<int16_t> channels)
    {
        ZoneRec& z = gZoneList[static_cast<std::size_t>(index)];
        z.Valid = 1;
        z.ZoneName = QStringLiteral("Z%1").arg(index) + QChar(u'\0');
        z.MemberSet.Members.fill(-1);
        int i = 0;
        for (int16_t c : channels)
            z.MemberSet.Members[static_cast<std::size_t>(i++)] = c;
        z.MemberSet.CH_Count = static_cast<int16_t>(channels.size());
    }
    static ScanListRec& setList(int index, const QString& name, std::initializer_list<int16_t> channels)
    {
        ScanListRec& s = gScanListTable[static_cast<std::size_t>(index)];
        s.Valid = 1;
        s.name = name + QChar(u'\0');
        s.MemberSet.MemberChannels.fill(-1);
        s.MemberSet.MemberAux.fill(-1);
        int i = 0;
        // Each member recorded with the zone that holds it, as the editor stores it.
        for (int16_t c : channels) {
            s.MemberSet.MemberAux[static_cast<std::size_t>(i)] = static_cast<int16_t>(Mod_Show_CBL::FindZoneOfChannel(c));
            s.MemberSet.MemberChannels[static_cast<std::size_t>(i++)] = c;
        }
        s.MemberSet.cH_Count = static_cast<int16_t>(channels.size());
        s.Settings.Scn_LookBackTimeA = 5;
        s.Settings.Scn_LookBackTimeB = 5;
        s.Settings.Scn_DropoutDelay = 1;
        s.Settings.Scn_DwellTime = 1;
        return s;
    }
    void open(int row)
    {
        gGridRow[ListKind::ScanList] = static_cast<int16_t>(row);
        e.Form_Load();
    }
    QStringList texts(int c) const
    {
        QStringList out;
        for (const ComboItemRec& r : e.combo[static_cast<std::size_t>(c)].entries)
            out << r.Text;
        return out;
    }
    QStringList memberNumbers() const
    {
        QStringList out;
        for (int i = 1; i <= e.members.count(); ++i)
            out << e.members.text(i);
        return out;
    }
    Frm_X_Scan_Logic e;
};

} // namespace

TEST_F(ScanListEditor, UnusedListOpensWithDefaultNameAndOffers)
{
    setList(0, "Scan List 1", {0});
    addChannel(35, "Loner"); // in no zone: never offered
    open(2);
    EXPECT_EQ(e.nameText, "Scan List 2");
    EXPECT_EQ(e.members.count(), 0);
    EXPECT_EQ(e.available.count(), 32);
    EXPECT_EQ(e.available.text(17), "17");
    EXPECT_EQ(e.available.subKey(17, 1), "C2");
    EXPECT_EQ(e.available.subKey(17, 2), "S2");
    EXPECT_EQ(texts(L::Priority1), (QStringList{text(2430), text(10320)}));
    EXPECT_EQ(texts(L::Priority2), (QStringList{text(2430), text(10320)}));
    EXPECT_EQ(e.combo[L::LookBackA].count(), 46);
    EXPECT_EQ(e.combo[L::LookBackA].entries.front().Text, "0.5");
    EXPECT_EQ(e.combo[L::Dwell].count(), 50);
    EXPECT_EQ(e.combo[L::Dwell].entries.front().Text, "0.1");
    EXPECT_EQ(e.combo[L::Dwell].entries.back().Text, "5.0");
    EXPECT_EQ(e.fullRevert.count(), 9);
    EXPECT_TRUE(e.frameEnabled);
}

TEST_F(ScanListEditor, PriorityModesOfferTheirRevertChoices)
{
    setList(0, "S", {0});
    open(1);
    const std::vector<int> offered[4] = {{0, 1, 4, 5, 8}, {0, 1, 2, 4, 5, 6, 8}, {0, 1, 3, 4, 5, 7, 8},
                                         {0, 1, 2, 3, 4, 5, 6, 7, 8}};
    const bool enabled[4][2] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (int m = 0; m < 4; ++m) {
        e.Combo1_Click(L::PriorityMode, m);
        QStringList want;
        for (int p : offered[m])
            want << e.fullRevert.entries[static_cast<std::size_t>(p)].Text;
        EXPECT_EQ(texts(L::Revert), want) << m;
        EXPECT_EQ(e.priority1Enabled, enabled[m][0]) << m;
        EXPECT_EQ(e.priority2Enabled, enabled[m][1]) << m;
    }
    // Revert 6 is lost by mode 0 and kept by mode 3.
    e.Combo1_Click(L::Revert, e.combo[L::Revert].indexOfText(e.fullRevert.entries[6].Text));
    EXPECT_EQ(e.settings.Scn_RevertCh, 6);
    e.Combo1_Click(L::PriorityMode, 1);
    EXPECT_EQ(e.settings.Scn_RevertCh, 6);
    e.Combo1_Click(L::PriorityMode, 0);
    EXPECT_EQ(e.settings.Scn_RevertCh, 0);
    EXPECT_EQ(e.combo[L::Revert].index, 0);
    gScanListTable[0].Settings.Scn_PriorityCh = 1;
    gScanListTable[0].Settings.Scn_RevertCh = 6;
    open(1);
    e.Combo1_Click(L::PriorityMode, 3);
    EXPECT_EQ(e.settings.Scn_RevertCh, 6);
    EXPECT_EQ(e.combo[L::Revert].text(), e.fullRevert.entries[6].Text);
    // The designated member list is enabled only with the revert choice at position 8.
    EXPECT_FALSE(e.revertMemberEnabled);
    e.Combo1_Click(L::Revert, e.combo[L::Revert].count() - 1);
    EXPECT_EQ(e.settings.Scn_RevertCh, 8);
    EXPECT_TRUE(e.revertMemberEnabled);
    e.Combo1_Click(L::Revert, 0);
    EXPECT_FALSE(e.revertMemberEnabled);
}

TEST_F(ScanListEditor, StoredRevertNotOfferedShowsAsStoredAndIsKept)
{
    ScanListRec& s = setList(0, "S", {0});
    s.Settings.Scn_PriorityCh = 0;
    s.Settings.Scn_RevertCh = 7;
    open(1);
    EXPECT_EQ(e.combo[L::Revert].text(), ModPubFun::KeptEntryText(7));
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gScanListTable[0].Settings.Scn_RevertCh, 7);
    // A change of priority mode is the user's: the revert list then offers its first entry.
    open(1);
    e.Combo1_Click(L::PriorityMode, 1);
    EXPECT_EQ(e.combo[L::Revert].index, 0);
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gScanListTable[0].Settings.Scn_RevertCh, 0);
}

TEST_F(ScanListEditor, MemberZoneIsTheFirstUsedZoneHoldingTheChannel)
{
    setZone(0, {0});
    setZone(2, {1});
    setZone(3, {7, 2});
    setZone(1, {7});
    open(1);
    // Offers in zone order, a channel once under its first zone.
    EXPECT_EQ(memberNumbers(), QStringList{});
    ASSERT_EQ(e.available.count(), 4);
    EXPECT_EQ(e.available.text(2), "8");
    EXPECT_EQ(e.available.subKey(2, 1), "C1");
    e.available.setCurrent(2);
    e.CommandIn_Click();
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    const ScanMembersRec& m = gScanListTable[0].MemberSet;
    EXPECT_EQ(m.cH_Count, 1);
    EXPECT_EQ(m.MemberAux[0], 1);
    EXPECT_EQ(m.MemberChannels[0], 7);
    EXPECT_EQ(m.MemberAux[1], -1);
    EXPECT_EQ(m.MemberChannels[31], -1);
    // The stored zone array is not read; a member that left every zone, an unused one, a repeat
    // and a damaged slot are dropped.
    ScanListRec& s = setList(1, "T", {2, 5, 2, 300, 7});
    s.MemberSet.MemberAux.fill(9);
    gChannelList[5].Valid = 0;
    setZone(3, {2});
    open(2);
    EXPECT_EQ(memberNumbers(), (QStringList{"3", "8"}));
    EXPECT_EQ(e.members.subKey(1, 1), "C3");
    EXPECT_EQ(e.members.subKey(2, 1), "C1");
}

TEST_F(ScanListEditor, InThirtyThreeTimesGivesThirtyTwo)
{
    setZone(4, {32, 33, 34});
    open(1);
    e.available.setCurrent(1);
    for (int i = 0; i < 33; ++i)
        e.CommandIn_Click();
    EXPECT_EQ(e.members.count(), 32);
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(e.combo[L::Priority1].count(), 34);
    EXPECT_EQ(e.combo[L::RevertMember].count(), 32);
    e.available.setCurrent(0);
    e.members.setCurrent(0);
    e.CommandIn_Click();
    e.CommandOut_Click();
    e.Command_Order_Click(2);
    EXPECT_EQ(messages(), (QStringList{text(99002), text(99003), text(99002)}));
}

TEST_F(ScanListEditor, PriorityChannelCodeAndItsLossOnOut)
{
    setList(0, "S", {2, 4, 6});
    gScanListTable[0].Settings.Scn_PriorityCh = 3;
    open(1);
    ASSERT_EQ(e.combo[L::Priority1].count(), 5);
    EXPECT_EQ(e.combo[L::Priority1].entries[3], (ComboItemRec{"CH5", 6}));
    e.Combo1_Click(L::Priority1, 3);
    e.Combo1_Click(L::Priority2, 1);
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gScanListTable[0].Settings.Scn_PriorityCH1, 6);
    EXPECT_EQ(gScanListTable[0].Settings.Scn_PriorityCH2, 1);
    // Reopened: shown by text and code; Out of that member shows "none", saved as 0.
    open(1);
    EXPECT_EQ(e.combo[L::Priority1].index, 3);
    EXPECT_EQ(e.combo[L::Priority2].index, 1);
    e.members.setCurrent(2);
    e.CommandOut_Click();
    EXPECT_EQ(e.combo[L::Priority1].text(), text(2430));
    EXPECT_EQ(e.combo[L::Priority2].text(), text(10320));
    // The priority channel the user did not choose again is cleared: asked first.
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Refused);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(prompter.shown[0].text.contains(
        text(99696).arg(text(99620).arg(text(12003), "1", "S"), text(10304),
                        text(99710).arg(text(99874).arg(5), "CH5"), text(99769))))
        << prompter.shown[0].text.toStdString();
    EXPECT_EQ(gScanListTable[0].Settings.Scn_PriorityCH1, 6);
    prompter.answers = {platform::Answer::Yes};
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gScanListTable[0].Settings.Scn_PriorityCH1, 0);
    EXPECT_EQ(gScanListTable[0].Settings.Scn_PriorityCH2, 1);
}

TEST_F(ScanListEditor, TimesShowAndSaveByPosition)
{
    ScanListRec& s = setList(0, "S", {0});
    s.Settings.Scn_LookBackTimeA = 20;
    s.Settings.Scn_DropoutDelay = 31;
    s.Settings.Scn_LookBackTimeB = 0;
    s.Settings.Scn_DwellTime = 0;
    s.Settings.Scn_Mode = 7;
    open(1);
    EXPECT_EQ(e.combo[L::LookBackA].text(), "2.0");
    EXPECT_EQ(e.combo[L::Dropout].text(), "3.1");
    // Times no entry stands for show as stored and are kept.
    EXPECT_EQ(e.combo[L::LookBackB].text(), ModPubFun::KeptEntryText(QStringLiteral("0.0")));
    EXPECT_EQ(e.combo[L::Dwell].text(), ModPubFun::KeptEntryText(QStringLiteral("0.0")));
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    const ScanSettingRec& t = gScanListTable[0].Settings;
    EXPECT_EQ(t.Scn_LookBackTimeA, 20);
    EXPECT_EQ(t.Scn_DropoutDelay, 31);
    EXPECT_EQ(t.Scn_LookBackTimeB, 0);
    EXPECT_EQ(t.Scn_DwellTime, 0);
    EXPECT_EQ(t.Scn_Mode, 7); // passes through
}

TEST_F(ScanListEditor, FrameFollowsTheNameAndReshowsLoadedSettings)
{
    ScanListRec& s = setList(0, "S", {0});
    s.Settings.Scn_LookBackTimeA = 20;
    open(1);
    e.Combo1_Click(L::LookBackA, 0);
    e.Text1_Change("  ");
    EXPECT_FALSE(e.frameEnabled);
    e.Text1_Change("N");
    EXPECT_TRUE(e.frameEnabled);
    EXPECT_EQ(e.combo[L::LookBackA].text(), "2.0");
    // Focus on an empty box brings the default name back.
    e.Text1_Change("");
    e.Text1_GotFocus();
    EXPECT_EQ(e.nameText, "Scan List 1");
    EXPECT_TRUE(e.frameEnabled);
}

TEST_F(ScanListEditor, NoMembersEmptiesWithoutMessageAndChannelsLoseTheList)
{
    setList(0, "Taken", {0});
    setList(1, "Mine", {1, 2});
    ChannelRec& ch = gChannelList[1];
    ch.ScanListIds = {1, 0, 255, 255, 255, 255, 255, 255};
    open(2);
    e.members.setCurrent(1);
    e.CommandOut_Click();
    e.CommandOut_Click();
    e.nameText = "Taken";
    // Emptied: asked first, naming the channels that lose the list; no message about the name.
    prompter.answers = {platform::Answer::Yes};
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(prompter.shown[0].text.contains(text(99698).arg(text(99620).arg(text(12003), "2", "Mine"))));
    EXPECT_TRUE(prompter.shown[0].text.contains(text(99620).arg(text(12000), "2", "CH2")));
    prompter.shown.clear();
    EXPECT_EQ(gScanListTable[1].Valid, 0);
    EXPECT_EQ(clean(gScanListTable[1].name.view()), "Mine");
    EXPECT_EQ(ch.ScanListIds[0], 0);
    EXPECT_EQ(ch.ScanListIds[1], 255);
    // A taken name with members is refused.
    open(2);
    e.available.setCurrent(1);
    e.CommandIn_Click();
    e.nameText = "Taken";
    EXPECT_EQ(e.Press(RecordEditor::ModeNext), RecordEditor::Outcome::Refused);
    EXPECT_EQ(messages(), QStringList{text(99000)});
}

TEST_F(ScanListEditor, DesignatedMemberFollowsReordering)
{
    ScanListRec& s = setList(0, "S", {0, 1, 2});
    s.Settings.Scn_PriorityCh = 0;
    s.Settings.Scn_RevertCh = 8;
    s.Settings.ExtraSetting = 2; // CH3
    open(1);
    EXPECT_TRUE(e.revertMemberEnabled);
    EXPECT_EQ(e.combo[L::RevertMember].text(), "CH3");
    e.members.setCurrent(3);
    e.Command_Order_Click(2); // CH3 up
    EXPECT_EQ(memberNumbers(), (QStringList{"1", "3", "2"}));
    EXPECT_EQ(e.combo[L::RevertMember].text(), "CH3");
    e.members.setCurrent(1);
    e.CommandOut_Click(); // an earlier member leaves
    EXPECT_EQ(e.combo[L::RevertMember].text(), "CH3");
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gScanListTable[0].Settings.ExtraSetting, 0);
    EXPECT_EQ(gScanListTable[0].MemberSet.MemberChannels[0], 2);
    // The designated member leaves: nothing selected, stored 0.
    open(1);
    e.members.setCurrent(1);
    e.CommandOut_Click();
    EXPECT_EQ(e.combo[L::RevertMember].index, -1);
}

TEST_F(ScanListEditor, DialogFrameFollowsTyping)
{
    setList(0, "S", {0});
    gGridRow[ListKind::ScanList] = 1;
    Frm_X_Scan dlg;
    dlg.Form_Load();
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    EXPECT_TRUE(dlg.Frame1->isEnabled());
    EXPECT_EQ(dlg.Label1[9]->text(), QStringLiteral("Revert Member")) << "the label follows the language file";
    EXPECT_EQ(dlg.Label1[1]->text(), text(2403));
    EXPECT_EQ(dlg.Combo1[L::LookBackA]->count(), 46);
    dlg.Text1->setFocus();
    dlg.Text1->selectAll();
    QTest::keyClick(dlg.Text1, Qt::Key_Delete);
    EXPECT_FALSE(dlg.Frame1->isEnabled());
    QTest::keyClicks(dlg.Text1, "Z");
    EXPECT_TRUE(dlg.Frame1->isEnabled());
    // A user choice of the mode refills the revert list and enables the priority lists.
    dlg.Combo1[L::PriorityMode]->setCurrentIndex(3);
    EXPECT_EQ(dlg.Combo1[L::Revert]->count(), 9);
    EXPECT_TRUE(dlg.Combo1[L::Priority2]->isEnabled());
    dlg.logic.available.setCurrent(1);
    dlg.CommandIn->click();
    EXPECT_EQ(dlg.Combo1[L::Priority1]->count(), 4);
    dlg.CommandOK->click();
    EXPECT_EQ(clean(gScanListTable[0].name.view()), "Z");
    EXPECT_EQ(gScanListTable[0].Settings.Scn_PriorityCh, 3);
    EXPECT_EQ(gScanListTable[0].MemberSet.cH_Count, 2);
}

// The dialog shows every time as the grid and the file hold it: one no entry stands for as stored.
TEST_F(ScanListEditor, DialogShowsTimesAsStored)
{
    ScanListRec& s = setList(0, "S", {0});
    s.Settings.Scn_LookBackTimeA = 0;
    s.Settings.Scn_LookBackTimeB = 51;
    s.Settings.Scn_DropoutDelay = 0;
    s.Settings.Scn_DwellTime = 0;
    const ScanListRec stored = s;
    gGridRow[ListKind::ScanList] = 1;
    Frm_X_Scan dlg;
    dlg.Form_Load();
    EXPECT_EQ(dlg.Combo1[L::LookBackA]->currentText(), ModPubFun::KeptEntryText(QStringLiteral("0.0")));
    EXPECT_EQ(dlg.Combo1[L::LookBackB]->currentText(), ModPubFun::KeptEntryText(QStringLiteral("5.1")));
    EXPECT_EQ(dlg.Combo1[L::Dropout]->currentText(), ModPubFun::KeptEntryText(QStringLiteral("0.0")));
    EXPECT_EQ(dlg.Combo1[L::Dwell]->currentText(), ModPubFun::KeptEntryText(QStringLiteral("0.0")));
    dlg.CommandOK->click();
    EXPECT_EQ(gScanListTable[0], stored);
}

// A scan list as a radio read may leave it: most members' channels stand in no zone, and the
// priority channels are among them. OK without an edit names what it would drop and asks; No (the
// default) keeps the list whole, Yes stores what the editor shows.
TEST_F(ScanListEditor, OkUntouchedAsksBeforeDroppingWhatItCannotShow)
{
    for (int i = 40; i < 64; ++i)
        addChannel(i, QStringLiteral("CH%1").arg(i + 1));
    ScanListRec& s = setList(0, "Read", {0, 1, 2, 3, 16, 17, 18, 19});
    for (int k = 8; k < 32; ++k) {
        s.MemberSet.MemberChannels[static_cast<std::size_t>(k)] = static_cast<int16_t>(32 + k);  // in no zone
        s.MemberSet.MemberAux[static_cast<std::size_t>(k)] = 5;
    }
    s.MemberSet.cH_Count = 32;
    s.Settings.Scn_PriorityCh = 3;
    s.Settings.Scn_PriorityCH1 = 40 + 2;  // channel 41, in no zone
    s.Settings.Scn_PriorityCH2 = 63 + 2;  // channel 64
    const ScanListRec stored = s;
    open(1);
    EXPECT_EQ(e.members.count(), 8);
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Refused);
    ASSERT_EQ(prompter.shown.size(), 1);
    const QString asked = prompter.shown[0].text;
    EXPECT_EQ(prompter.shown[0].buttons, platform::Buttons::YesNoDefaultNo);
    const QString record = text(99620).arg(text(12003), "1", "Read");
    QStringList dropped;
    for (int c = 41; c <= 64; ++c)
        dropped << text(99710).arg(text(99874).arg(c), QStringLiteral("CH%1").arg(c));
    EXPECT_TRUE(asked.contains(text(99697).arg(record, dropped.join(", ")))) << asked.toStdString();
    EXPECT_TRUE(asked.contains(text(99696).arg(record, text(10304), text(99710).arg(text(99874).arg(41), "CH41"),
                                               text(99769))))
        << asked.toStdString();
    EXPECT_TRUE(asked.contains(text(99696).arg(record, text(10305), text(99710).arg(text(99874).arg(64), "CH64"),
                                               text(99769))))
        << asked.toStdString();
    EXPECT_EQ(gScanListTable[0], stored);
    prompter.answers = {platform::Answer::Yes};
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gScanListTable[0].MemberSet.cH_Count, 8);
    EXPECT_EQ(gScanListTable[0].Settings.Scn_PriorityCH1, 0);
    EXPECT_EQ(gScanListTable[0].Settings.Scn_PriorityCH2, 0);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(gScanListTable[0].MemberSet.MemberAux[static_cast<std::size_t>(k)],
                  stored.MemberSet.MemberAux[static_cast<std::size_t>(k)]) << "the members that stay keep their zones";
}

// OK untouched over a list as another tool or a radio read leaves it: members recorded with a
// zone that holds them but is not the first that does, a revert member at a place no member stands
// at (24888), at a member the picker cannot show, or at a member that moves up as such a member
// leaves. What the editor could not show is asked about, line by line; Yes stores that and keeps
// every other member's zone and the revert member as stored.
TEST_F(ScanListEditor, OkUntouchedKeepsTheRevertMemberAndTheMembersZones)
{
    setZone(3, {1, 17});  // channels 2 and 18 stand in zone 4 too, after zones 1 and 3
    addChannel(45, "Loner");  // in no zone: the picker cannot show it
    const QString record = text(99620).arg(text(12003), "1", "Keep");
    const auto member = [](int place, int channel) {
        return text(99723).arg(place).arg(text(99710).arg(text(99874).arg(channel), QStringLiteral("CH%1").arg(channel)));
    };
    struct Case
    {
        const char* what;
        std::initializer_list<int16_t> channels;
        int16_t revert;      // stored
        QString shown;       // the revert member's list shows
        int16_t kept;        // stored after Yes
        QString revertLine;  // the question's line about it ("" none)
    };
    const Case cases[] = {
        {"all shown, no member at 24888", {0, 1, 17}, 24888, ModPubFun::KeptEntryText(24888), 24888, {}},
        {"one not shown, no member at 24888", {0, 1, 17, 45}, 24888, ModPubFun::KeptEntryText(24888), 24888, {}},
        {"the revert member not shown", {45, 0, 1, 17}, 0, ModPubFun::KeptEntryText(0), 0, {}},
        {"the revert member moves up", {45, 0, 1, 17}, 3, "CH18", 2,
         text(99696).arg(record, text(2415), member(4, 18), member(3, 18))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScanListRec& s = setList(0, "Keep", c.channels);
        for (int k = 0; k < s.MemberSet.cH_Count; ++k)
            if (s.MemberSet.MemberChannels[static_cast<std::size_t>(k)] != 0)
                s.MemberSet.MemberAux[static_cast<std::size_t>(k)] = 3;  // zone 4 holds channels 2 and 18
        s.Settings.Scn_RevertCh = 8;
        s.Settings.ExtraSetting = c.revert;
        const ScanListRec stored = s;
        const CodeplugData before = gCodeplug.work;
        open(1);
        EXPECT_EQ(e.combo[L::RevertMember].text(), c.shown);
        prompter.shown.clear();
        prompter.answers = {platform::Answer::No};
        const bool asks = c.channels.size() == 4;
        ASSERT_EQ(e.Press(RecordEditor::ModeOk), asks ? RecordEditor::Outcome::Refused : RecordEditor::Outcome::Closed);
        ASSERT_EQ(prompter.shown.size(), asks ? 1 : 0);
        EXPECT_TRUE(gCodeplug.work == before);
        if (!asks)
            continue;
        const QString asked = prompter.shown[0].text;
        EXPECT_TRUE(asked.contains(text(99697).arg(record, text(99710).arg(text(99874).arg(46), "Loner"))))
            << asked.toStdString();
        EXPECT_EQ(asked.contains(text(2415)), !c.revertLine.isEmpty()) << asked.toStdString();
        if (!c.revertLine.isEmpty())
            EXPECT_TRUE(asked.contains(c.revertLine)) << asked.toStdString();
        EXPECT_FALSE(asked.contains(text(99720).section(QLatin1Char(':'), 1, 1).section(QLatin1Char('%'), 0, 0)))
            << "no member's zone changes: " << asked.toStdString();
        prompter.answers = {platform::Answer::Yes};
        ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
        const ScanListRec& now = gScanListTable[0];
        EXPECT_EQ(now.MemberSet.cH_Count, 3);
        for (int k = 0; k < 3; ++k) {
            const int16_t ch = now.MemberSet.MemberChannels[static_cast<std::size_t>(k)];
            EXPECT_EQ(now.MemberSet.MemberAux[static_cast<std::size_t>(k)], ch == 0 ? 0 : 3) << "channel index " << ch;
        }
        EXPECT_EQ(now.Settings.ExtraSetting, c.kept);
        ScanListRec rest = now;
        rest.MemberSet = stored.MemberSet;
        rest.Settings.ExtraSetting = stored.Settings.ExtraSetting;
        EXPECT_TRUE(rest == stored) << "nothing else changes";
    }
    // The user's choice of the revert member stores it, also over one kept as stored.
    ScanListRec& s = setList(0, "Keep", {0, 1, 17});
    s.Settings.Scn_RevertCh = 8;
    s.Settings.ExtraSetting = 24888;
    open(1);
    e.Combo1_Click(L::RevertMember, 1);
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gScanListTable[0].Settings.ExtraSetting, 1);
}
