// The channel editor's commit: template mode and Default.ini, the empty name, the duplicate test,
// the contact found for the button, and Prev/Next walking through the table.
#include "ChannelEditorFixture.h"

#include "codeplug/Mod_Update.h"

#include "codeplug/Mod_Default.h"
#include "codeplug/References.h"
#include "core/ModShowFreFun.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>

namespace {

class ChannelCommitTest : public ChannelLogicFixture
{
protected:
    void SetUp() override
    {
        ChannelLogicFixture::SetUp();
        MainWindow::setService(&main);
    }
    void TearDown() override
    {
        MainWindow::setService(nullptr);
        ChannelLogicFixture::TearDown();
    }
    RecordEditor::Outcome press(int16_t mode)
    {
        logic.PressButton(mode);
        return logic.Timer_OK_Timer();
    }
    static QString defaultIni() { return platform::paths::userFile(platform::paths::UserFile::DefaultChannel); }

    RowLog main;
};

using Result = RecordEditor::Outcome;

} // namespace

TEST_F(ChannelCommitTest, TemplateModeWritesDefaultIniEvenWithAnEmptyName)
{
    QFile::remove(defaultIni());
    gDefaultChannelMode = -1;
    gGridRow[ListKind::Channel] = 0;
    logic.Form_Load();
    logic.SelectCombo1(1, 0);
    logic.SetText3(QString());
    EXPECT_EQ(press(2), Result::Closed) << "template mode closes whatever the button";
    EXPECT_EQ(gDefaultChannel.Power, 0);
    EXPECT_TRUE(ModShowFreFun::RTrimNul(gDefaultChannel.Name).isEmpty());
    EXPECT_EQ(QFileInfo(defaultIni()).size(), Mod_Default::kDefaultChannelBytes);
    EXPECT_TRUE(main.rows.isEmpty());

    // A channel made afterwards on an unused row carries the template's values.
    gDefaultChannelMode = 0;
    Mod_Default::LoadDefaultChannel();
    Frm_X_CH_Logic fresh;
    gGridRow[ListKind::Channel] = 40;
    fresh.Form_Load();
    EXPECT_EQ(gChannelEdit.Power, 0);
    EXPECT_EQ(gChannelEdit.Valid, 0);
}

TEST_F(ChannelCommitTest, EmptyNameTakesAUsedChannelOutOfUse)
{
    ChannelRec& c = useChannel(3, QStringLiteral("Gone"));
    c.RX_Fre = 433.0;
    gZoneList[0].Valid = 1;
    gZoneList[0].ZoneName = QStringLiteral("Z");
    gZoneList[0].MemberSet.CH_Count = 2;
    gZoneList[0].MemberSet.Members[0] = 0;
    gZoneList[0].MemberSet.Members[1] = 2;
    open(3);
    logic.SelectCombo1(1, 0);
    logic.SetText3(QStringLiteral("  "));
    // Emptying the name deletes the channel: asked first, No the default and nothing stored.
    const ChannelRec before = channel(3);
    EXPECT_EQ(press(0), Result::Refused);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].buttons, platform::Buttons::YesNoDefaultNo);
    EXPECT_TRUE(prompter.shown[0].text.contains(text(99698).arg(text(99620).arg(text(12000), "3", "Gone"))))
        << prompter.shown[0].text.toStdString();
    EXPECT_TRUE(prompter.shown[0].text.contains(text(99697).arg(text(99620).arg(text(12002), "1", "Z"),
                                                                 text(99874).arg(3))))
        << prompter.shown[0].text.toStdString();
    EXPECT_EQ(channel(3), before);
    EXPECT_EQ(gZoneList[0].MemberSet.CH_Count, 2);
    prompter.answers = {platform::Answer::Yes};
    EXPECT_EQ(press(0), Result::Closed);
    EXPECT_EQ(channel(3).Valid, 0);
    EXPECT_EQ(channel(3).RX_Fre, 433.0);
    EXPECT_EQ(ModShowFreFun::RTrimNul(channel(3).Name), "Gone");
    EXPECT_NE(channel(3).Power, 0) << "nothing else of the working copy is stored";
    EXPECT_EQ(gZoneList[0].MemberSet.CH_Count, 1);
    EXPECT_EQ(gZoneList[0].MemberSet.Members[0], 0);
}

TEST_F(ChannelCommitTest, DuplicateTestOnlyWithSameNameSet)
{
    ChannelRec& base = useChannel(3, QStringLiteral("Base"));
    base.RX_Fre = 438.5;
    base.Dup = 0;
    base.Offset_Fre = 0;
    ChannelRec& other = useChannel(4, QStringLiteral("Other"));
    other.RX_Fre = 438.5;
    other.Dup = 0;
    other.Offset_Fre = 0;
    const ChannelRec before = other;

    gSameName = 1;
    open(4);
    logic.SetText3(QStringLiteral("Base"));
    EXPECT_EQ(press(2), Result::Refused);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, text(99013));
    EXPECT_EQ(channel(4), before);
    EXPECT_EQ(gGridRow[ListKind::Channel], 4) << "a refused Next stays on the channel";
    EXPECT_EQ(logic.Text3.text, "Base");
    EXPECT_TRUE(main.rows.isEmpty());
    // Cancel now: the dialog drops the working copy, the channel is as before.
    EXPECT_EQ(channel(4), before);

    logic.Text1[1].text = QStringLiteral("431.5");
    logic.ApplyFrequencies();
    EXPECT_EQ(press(0), Result::Closed) << "other transmit frequency: no duplicate";
    EXPECT_EQ(ModShowFreFun::RTrimNul(channel(4).Name), "Base");

    gSameName = 0;
    ChannelRec& third = useChannel(5, QStringLiteral("Third"));
    third.RX_Fre = 438.5;
    third.Dup = 0;
    open(5);
    logic.SetText3(QStringLiteral("Base"));
    EXPECT_EQ(press(0), Result::Closed) << "no test at all";
    EXPECT_EQ(ModShowFreFun::RTrimNul(channel(5).Name), "Base");
}

TEST_F(ChannelCommitTest, CancelAfterTwoNextPresses)
{
    const ChannelRec third = channel(3);
    open(1);
    logic.SelectCombo1(1, 0);
    EXPECT_EQ(press(2), Result::Reloaded);
    EXPECT_EQ(gGridRow[ListKind::Channel], 2);
    logic.SelectCombo1(1, 1);
    EXPECT_EQ(press(2), Result::Reloaded);
    EXPECT_EQ(gGridRow[ListKind::Channel], 3);
    logic.SelectCombo1(1, 3);
    logic.SetText3(QStringLiteral("New"));
    // Cancel: the third row's working copy is dropped.
    EXPECT_EQ(channel(1).Power, 0);
    EXPECT_EQ(channel(2).Power, 1);
    EXPECT_EQ(channel(3), third);
    EXPECT_EQ(main.rows, (QList<std::pair<int, int>>{{0, 1}, {0, 2}}));

    EXPECT_EQ(press(1), Result::Reloaded);
    EXPECT_EQ(gGridRow[ListKind::Channel], 2);
    EXPECT_EQ(channel(3).Valid, 1) << "Prev commits the row it leaves";
    EXPECT_EQ(ModShowFreFun::RTrimNul(channel(3).Name), "New");
    EXPECT_EQ(main.rows.last(), (std::pair<int, int>{0, 3}));
}

TEST_F(ChannelCommitTest, ContactOfTheButtonAtTheCommit)
{
    for (ContactRec& c : gContactList)
        c.Valid = 0;
    addContact(2, QStringLiteral("A"), 11);
    addContact(5, QStringLiteral("B"), 22);
    addContact(7, QStringLiteral("B"), 33);
    struct ContactCase
    {
        QString caption, tip;
        int32_t expected;
    };
    const ContactCase cases[] = {
        {"B", "33", 7},
        {"B", "22", 5},
        {"B", "-1", 5},  // no call ID: the name alone
        {"B", "99", 2},  // no match: the first used contact
    };
    for (const ContactCase& t : cases) {
        open(1);
        logic.ContactCaption = t.caption;
        logic.ContactToolTip = t.tip;
        ASSERT_EQ(press(0), Result::Closed);
        EXPECT_EQ(channel(1).Call_ID, t.expected) << t.caption.toStdString() << " " << t.tip.toStdString();
    }
    // The button as loaded: the stored contact stays, one out of use too.
    channel(1).Call_ID = 9;
    open(1);
    ASSERT_EQ(logic.ContactCaption, QString());
    ASSERT_EQ(press(0), Result::Closed);
    EXPECT_EQ(channel(1).Call_ID, 9);
    for (ContactRec& c : gContactList)
        c.Valid = 0;
    open(1);
    ASSERT_EQ(press(0), Result::Closed);
    EXPECT_EQ(channel(1).Call_ID, 9);
}

TEST_F(ChannelCommitTest, UnusedRowBecomesUsedWithItsName)
{
    open(20);
    ASSERT_EQ(gChannelEdit.Valid, 0);
    EXPECT_EQ(press(0), Result::Closed);
    EXPECT_EQ(channel(20).Valid, 1);
    EXPECT_EQ(channel(20).ID, 20);
    EXPECT_EQ(ModShowFreFun::RTrimNul(channel(20).Name), ModShowFreFun::RTrimNul(gDefaultChannel.Name));
}

// A channel made in the editor on a codeplug whose first records are out of use (as after deleting
// them): every reference stores the entry the editor shows, the lowest record in use or none, and
// none names a record out of use.
TEST_F(ChannelCommitTest, NewChannelStoresTheEntriesItShows)
{
    for (int r : {1, 2}) {
        channel(r).Valid = 0;
        Mod_Update::UpdateChannelRefs(r, 1);  // deleted: the alarm leaves them
    }
    for (ContactRec& c : gContactList)
        c.Valid = 0;
    addContact(4, QStringLiteral("Dispatch"), 4001);
    addContact(8, QStringLiteral("Crew"), 4002);
    gContactList[4].Call_Type = 1;
    for (int i : {115, 177, 249}) {
        RadioIdRec& r = gRadioIdList[static_cast<std::size_t>(i)];
        r.Valid = 1;
        r.Code = 100 + i;
        r.Name = QStringLiteral("Own %1").arg(i + 1) + QChar(u'\0');
    }
    GCallListRec& group = gGCallList[2];
    group.Valid = 1;
    group.G_Name = QStringLiteral("Team");
    group.G_Count = 1;
    group.Members[0] = 4;
    addScanList(1, QStringLiteral("Scan 2"));
    gDtmf.Codes[3] = {QStringLiteral("123"), 3};
    gDtmf.Codes[6] = {QStringLiteral("456"), 3};
    gTone2.Codes[5].Valid = 1;
    gTone5.IdList[9].Valid = 1;
    gMdc.IdList[2].Valid = 1;
    gTone2DecodeList[4].Valid = 1;
    gEncryptKeyList[3].key_id = 9;

    open(20);
    ASSERT_EQ(gChannelEdit.Valid, 0);
    EXPECT_EQ(combo(6).text(), QStringLiteral("Own 116"));
    EXPECT_EQ(logic.ContactCaption, QStringLiteral("Dispatch"));
    ASSERT_EQ(press(0), Result::Closed);
    const ChannelRec& c = channel(20);
    EXPECT_EQ(c.Valid, 1);
    EXPECT_EQ(c.Own_ID, 115);
    EXPECT_EQ(c.Call_ID, 4);
    EXPECT_EQ(c.GroupID, 0);
    EXPECT_EQ(c.ScanListIds[0], 255);
    EXPECT_EQ(c.R2ToneDecGroup, 0);
    EXPECT_EQ(c.EMG_Key, 0);
    for (int16_t v : {c.DTMFCode, c.ExtOptions[6], c.ExtOptions[7]})
        EXPECT_EQ(v, 3);
    for (int16_t v : {c.RPGRCODE_2T, c.ExtOptions[0], c.ExtOptions[1]})
        EXPECT_EQ(v, 5);
    for (int16_t v : {c.RPGRCODE_5T, c.ExtOptions[2], c.ExtOptions[3]})
        EXPECT_EQ(v, 9);
    for (int16_t v : {c.ExtValue, c.ExtOptions[4], c.ExtOptions[5]})
        EXPECT_EQ(v, 2);
    // Whatever the signalling the channel is given later, every entry it names is defined.
    for (int16_t system = 1; system <= 4; ++system) {
        channel(20).RPGA = system;
        const QStringList dangling = References::DanglingReferences(References::Live(), nullptr, 1000)
                                         .filter(QStringLiteral("record 20 "));
        EXPECT_TRUE(dangling.isEmpty()) << system << ": " << dangling.join(u'\n').toStdString();
    }

    // Opened again, it shows what it stores and OK changes nothing.
    channel(20).RPGA = 0;
    const ChannelRec stored = channel(20);
    open(20);
    EXPECT_EQ(combo(6).text(), QStringLiteral("Own 116"));
    ASSERT_EQ(press(0), Result::Closed);
    EXPECT_EQ(channel(20), stored);
}

// A channel naming a contact out of use (1, 40, 10,000; its button empty) keeps it through OK
// without an edit. A channel save that would move the alarm's analog channel off a channel that is
// no analog channel in use names it and asks; No keeps everything as it was.
TEST_F(ChannelCommitTest, OkUntouchedKeepsAContactOutOfUseAndAsksBeforeMovingTheAlarm)
{
    for (ContactRec& c : gContactList)
        c.Valid = 0;
    addContact(2, QStringLiteral("A"), 11);
    ChannelRec& analog = useChannel(3, QStringLiteral("Analog"));
    analog.Type = 0;
    for (int r : {1, 2, 3})
        Mod_Update::UpdateChannelRefs(r, channel(r).Valid);  // the alarm on a channel of its kind
    const int32_t contacts[] = {0, 39, 9999};
    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE(r);
        channel(r).Call_ID = contacts[r - 1];
        const ChannelRec stored = channel(r);
        open(r);
        EXPECT_EQ(logic.ContactCaption, QString());
        ASSERT_EQ(press(0), Result::Closed);
        EXPECT_EQ(channel(r), stored);
        EXPECT_TRUE(prompter.shown.isEmpty());
    }
    // The alarm's analog channel on channel 5, which is no channel in use.
    gAlarm.AnaChan = 4;
    const ChannelRec stored = channel(3);
    open(3);
    EXPECT_EQ(press(0), Result::Refused);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(prompter.shown[0].text.contains(text(99696).arg(text(12025), text(99706), text(99874).arg(5),
                                                                 text(99710).arg(text(99874).arg(3), "Analog"))))
        << prompter.shown[0].text.toStdString();
    EXPECT_EQ(gAlarm.AnaChan, 4);
    EXPECT_EQ(channel(3), stored);
    prompter.answers = {platform::Answer::Yes};
    EXPECT_EQ(press(0), Result::Closed);
    EXPECT_EQ(gAlarm.AnaChan, 2);
    EXPECT_EQ(channel(3).Call_ID, stored.Call_ID);
}

// A channel holding both the scrambler and talk around (a radio's, another tool's) keeps one of
// them: which, the load decides (the box that changes last wins). OK untouched says which it keeps
// and asks, No the default; No leaves the codeplug as it was and the editor as it is, Yes stores
// it. A click on either box is the user's choice and asks nothing.
TEST_F(ChannelCommitTest, OkOverScramblerAndTalkAroundAsksWhichItKeeps)
{
    const QString record = text(99620).arg(text(12000), "3", "Both");
    for (const int previousInvert : {0, 1}) {
        SCOPED_TRACE(previousInvert);
        ChannelRec& prev = useChannel(4, QStringLiteral("Prev"));
        prev.Type = 0;
        prev.Invert = static_cast<int16_t>(previousInvert);
        prev.TalkAround = 0;
        open(4);
        ChannelRec& c = useChannel(3, QStringLiteral("Both"));
        c.Type = 0;
        c.Invert = 1;
        c.TalkAround = 1;
        for (int r : {1, 2, 3, 4})
            Mod_Update::UpdateChannelRefs(r, channel(r).Valid);  // the alarm on a channel of its kind
        const ChannelRec stored = c;
        const CodeplugData before = gCodeplug.work;
        open(3);
        const bool keepsScrambler = gChannelEdit.Invert == 1;
        ASSERT_NE(keepsScrambler, gChannelEdit.TalkAround == 1);
        const QString line = keepsScrambler ? text(99722).arg(record, text(20041), text(20047))
                                            : text(99722).arg(record, text(20047), text(20041));
        prompter.shown.clear();
        ASSERT_EQ(press(0), Result::Refused);
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown[0].buttons, platform::Buttons::YesNoDefaultNo);
        EXPECT_EQ(prompter.shown[0].text, text(99704) + "\n" + line + "\n\n" + text(99705))
            << prompter.shown[0].text.toStdString();
        EXPECT_TRUE(gCodeplug.work == before);
        EXPECT_EQ(logic.Check1[1].value + logic.Check1[7].value, 1) << "the editor stays as it was";
        prompter.answers = {platform::Answer::Yes};
        ASSERT_EQ(press(0), Result::Closed);
        ChannelRec want = stored;
        (keepsScrambler ? want.TalkAround : want.Invert) = 0;
        EXPECT_EQ(channel(3), want);
    }
    // The user's click: no question.
    ChannelRec& c = channel(3);
    c.Invert = 1;
    c.TalkAround = 1;
    open(3);
    logic.UserCheck1(7, 1);
    prompter.shown.clear();
    ASSERT_EQ(press(0), Result::Closed);
    EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.texts().join('|').toStdString();
    EXPECT_EQ(channel(3).TalkAround, 1);
    EXPECT_EQ(channel(3).Invert, 0);
}
