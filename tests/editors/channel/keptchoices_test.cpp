// Every editor over stored values no entry of its lists stands for (a file or radio of other
// firmware may hold them): the list shows the value as stored, and OK without an edit leaves the
// record as it was. An edit of another control changes that control's field alone.
#include "ChannelEditorFixture.h"

#include "codeplug/Mod_Update.h"
#include "core/ModPubFun.h"
#include "editors/channel/ChannelEditFields.h"
#include "editors/channel/ui/Frm_X_CH.h"
#include "EveryField.h"
#include "RandomCodeplug.h"
#include "editors/channel/Frm_X_AutoRepFreq_Logic.h"
#include "editors/lists/Frm_X_CB_Logic.h"
#include "editors/lists/Frm_X_Contact_Logic.h"
#include "editors/lists/Frm_X_EMG_Code1_Logic.h"
#include "editors/lists/Frm_X_EMG_Code_Logic.h"
#include "editors/lists/Frm_X_GCall_Logic.h"
#include "editors/lists/Frm_X_RomaZone_Logic.h"
#include "editors/lists/Frm_X_Zone_Logic.h"
#include "editors/lists/Frm_X_Person_Logic.h"
#include "editors/lists/Frm_X_SMS_Logic.h"
#include "editors/lists/Frm_X_Scan_Logic.h"
#include "editors/lists/Frm_X_WanderCH_Logic.h"
#include "editors/lists/Frm_X_ZONE_BARS_Logic.h"
#include "editors/lists/ui/Frm_X_Contact.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace ChannelEditFields;

namespace {

QString kept(long long v)
{
    // The expected texts come from the same formatter the tests name, so they follow whatever
    // format it gives rather than a hard-coded string.
    return ModPubFun::KeptEntryText(v);
}

// Uses logic, open, channel, useChannel and prompter from ChannelLogicFixture, and adds the two
// ways of pressing OK that the tests share.
class KeptChoices : public ChannelLogicFixture
{
protected:
    // OK pressed in the channel editor opened on row r (the commit runs at the timer's tick).
    RecordEditor::Outcome okChannel()
    {
        // Pressing OK only starts the commit; the record is written at the timer's tick.
        logic.PressButton(RecordEditor::ModeOk);
        // The tick is called directly, so no event loop is needed, and its outcome is what the
        // callers check.
        return logic.Timer_OK_Timer();
    }
    // Opens editor e on row 1 of its list and presses OK without an edit.
    template <class Editor>
    static RecordEditor::Outcome okUntouched(Editor& e, int kind)
    {
        // Rows are 1-based: row 1 is index 0 of the list, which is the record the cases fill. The
        // row must be set before Form_Load, which reads it.
        gGridRow[static_cast<std::size_t>(kind)] = 1;
        e.Form_Load();
        // List editors return their outcome from Press directly, without a timer.
        return e.Press(RecordEditor::ModeOk);
    }
};

// The channel editor: each case stores one value no entry stands for, opens the channel, finds
// the value shown as stored in its list and presses OK.
TEST_F(KeptChoices, ChannelEditorShowsAndKeepsEveryListsValue)
{
    // The DTMFCode case below stores 41 and expects kept(42), so the list shows the code one
    // higher than stored; it also sets RPGA to 1 first, and each tone case sets its Dec_Type or
    // Enc_Type first (1 for CTCSS, 2 for DCS) so the matching Combo3 list applies.
    gDtmf.Codes[2].Length = 3;  // one DTMF code defined: entry 3
    // what names the case in traces, set writes the odd value, shown reads the text of the control
    // that shows it, and expected is that text.
    struct Case
    {
        const char* what;
        std::function<void(ChannelRec&)> set;
        std::function<QString(const Frm_X_CH_Logic&)> shown;
        QString expected;
    };
    // combo1(i) and combo3(i) build readers for control i of Combo1 or Combo3; for example,
    // combo1(7) reads the control of RepLock.
    const auto combo1 = [](int i) { return [i](const Frm_X_CH_Logic& l) { return l.Combo1[size_t(i)].text(); }; };
    const auto combo3 = [](int i) { return [i](const Frm_X_CH_Logic& l) { return l.Combo3[size_t(i)].text(); }; };
    // Check boxes have no list text: none returns an empty string to match the empty expected, so
    // only the record comparison counts for them.
    const auto none = [](const Frm_X_CH_Logic&) { return QString(); };
    // Any Type a case sets overrides the analog or digital Type the loop sets, because set runs
    // after it; the Type case stores 9 in both passes.
    const Case cases[] = {
        {"Type", [](ChannelRec& c) { c.Type = 9; }, combo1(0), kept(9)},
        {"Power", [](ChannelRec& c) { c.Power = 7; }, combo1(1), kept(7)},
        {"WN", [](ChannelRec& c) { c.WN = -2; }, combo1(2), kept(-2)},
        {"Dec_Type", [](ChannelRec& c) { c.Dec_Type = 3; }, combo1(3), kept(3)},
        {"Enc_Type", [](ChannelRec& c) { c.Enc_Type = 300; }, combo1(4), kept(300)},
        {"RepLock", [](ChannelRec& c) { c.RepLock = 5; }, combo1(7), kept(5)},
        {"RPGA", [](ChannelRec& c) { c.RPGA = 6; }, combo1(9), kept(6)},
        {"DTMFCode", [](ChannelRec& c) { c.RPGA = 1; c.DTMFCode = 41; }, combo1(10), kept(42)},
        {"Ptt_ID", [](ChannelRec& c) { c.Ptt_ID = -1; }, combo1(13), kept(-1)},
        {"CC", [](ChannelRec& c) { c.CC = 16; }, combo1(14), kept(16)},
        {"Slot", [](ChannelRec& c) { c.Slot = 2; }, combo1(15), kept(2)},
        {"NormalEmgCode", [](ChannelRec& c) { c.NormalEmgCode = 33; }, combo1(18), kept(33)},
        {"EncryptType", [](ChannelRec& c) { EncryptType(c) = 3; }, combo1(19), kept(3)},
        {"AprsUpDateKind", [](ChannelRec& c) { c.AprsUpDateKind = 3; }, combo1(21), kept(3)},
        {"AnaAprsUpDate", [](ChannelRec& c) { c.AnaAprsUpDate = 200; }, combo1(22), kept(200)},
        {"DigiAprsUpDate", [](ChannelRec& c) { c.DigiAprsUpDate = 2; }, combo1(23), kept(2)},
        {"DigiAprsUpNum", [](ChannelRec& c) { c.DigiAprsUpNum = 8; }, combo1(24), kept(8)},
        {"roam_forbid", [](ChannelRec& c) { c.roam_forbid = 2; }, combo1(26), kept(2)},
        {"mul_emg", [](ChannelRec& c) { c.mul_emg = 2; }, combo1(27), kept(2)},
        {"random_emg", [](ChannelRec& c) { c.random_emg = 255; }, combo1(28), kept(255)},
        {"Scramble", [](ChannelRec& c) { Scramble(c) = 13; }, combo1(29), kept(13)},
        {"ScrambleFreq", [](ChannelRec& c) { ScrambleFreq(c) = 0; }, combo1(30), kept(0)},
        {"SQLCON", [](ChannelRec& c) { c.SQLCON = 9; }, combo1(8), kept(9)},
        {"Dec_CTCSS", [](ChannelRec& c) { c.Dec_Type = 1; c.Dec_CTCSS = 55; }, combo3(0), kept(55)},
        {"Enc_CTCSS", [](ChannelRec& c) { c.Enc_Type = 1; c.Enc_CTCSS = -5; }, combo3(1), kept(-5)},
        {"Dec_DCS", [](ChannelRec& c) { c.Dec_Type = 2; c.Dec_DCS = 1024; }, combo3(2), kept(1024)},
        {"Enc_DCS", [](ChannelRec& c) { c.Enc_Type = 2; c.Enc_DCS = -1; }, combo3(3), kept(-1)},
        // Check boxes show any non-zero value ticked; the value is kept.
        {"OVIE", [](ChannelRec& c) { c.OVIE = 2; }, none, {}},
        {"Invert", [](ChannelRec& c) { c.Invert = 5; }, none, {}},
        {"TalkAround", [](ChannelRec& c) { c.TalkAround = -1; }, none, {}},
        {"auto_scan", [](ChannelRec& c) { c.auto_scan = 7; }, none, {}},
        {"DigiDuplex", [](ChannelRec& c) { DigiDuplex(c) = 3; }, none, {}},
    };
    // Each case runs once with Type 0 and once with Type 1, because some lists depend on the
    // channel type.
    for (const bool digital : {false, true}) {
        for (const Case& t : cases) {
            SCOPED_TRACE(t.what);
            // useChannel is called again for each case, so every case starts from a fresh row 3
            // named Probe.
            ChannelRec& c = useChannel(3, QStringLiteral("Probe"));
            c.Type = digital ? 1 : 0;
            t.set(c);
            // The alarm's channels as the upkeep keeps them: OK changes nothing beside the channel.
            Mod_Update::UpdateChannelRefs(3, c.Valid);
            const ChannelRec stored = c;
            open(3);
            // digital is streamed so a failure shows which pass it came from.
            EXPECT_EQ(t.shown(logic), t.expected) << digital;
            // ASSERT ends the test if OK does not close, since the record check after it would
            // mean nothing then.
            ASSERT_EQ(okChannel(), RecordEditor::Outcome::Closed);
            EXPECT_EQ(channel(3), stored) << digital;
        }
    }
}

// Every kept value at once, then the user changes one list and the name: those two fields
// change, the kept values stay, and going from a kept entry to another and back restores it.
TEST_F(KeptChoices, ChannelEditorEditOfAnotherControlKeepsTheRest)
{
    // Several kept values sit in one record, among them an analog CTCSS tone of 60 and
    // ScrambleFreq 99.
    ChannelRec& c = useChannel(3, QStringLiteral("Probe"));
    c.Type = 0;
    c.RepLock = 5;
    c.SQLCON = 9;
    c.CC = 16;
    c.Dec_Type = 1;
    c.Dec_CTCSS = 60;
    c.Power = 7;
    ScrambleFreq(c) = 99;
    Mod_Update::UpdateChannelRefs(3, c.Valid);
    // The expected record starts as the stored one; only the two edited fields change below.
    ChannelRec expected = c;
    open(3);
    // Entry 1 of the bandwidth list stores WN = 1, which the expected record sets after OK.
    logic.SelectCombo1(2, 1);             // bandwidth: the user's choice
    // Switching the receive tone type away and back rebuilds the squelch list; the kept SQLCON 9
    // must come back after the rebuild.
    logic.SelectCombo1(3, 2);             // receive tone DCS: the squelch list is rebuilt
    logic.SelectCombo1(3, 1);             // and back to CTCSS
    // Switching to digital and back rebuilds the busy-lock list, and RepLock 5 must still show
    // afterwards.
    logic.SelectCombo1(0, 1);             // digital: the busy-lock list is rebuilt
    logic.SelectCombo1(0, 0);             // and back to analog
    logic.SelectCombo1(1, 0);             // power: first entry ...
    // The kept value is the last entry of the power list, so selecting count() - 1 restores Power
    // 7, and the expected record keeps it.
    logic.SelectCombo1(1, logic.Combo1[1].count() - 1);  // ... and the kept value again
    logic.SetText3(QStringLiteral("Gate"));
    // The three checks read the controls whose lists were rebuilt, or that were never touched.
    EXPECT_EQ(logic.Combo1[7].text(), kept(5));
    EXPECT_EQ(logic.Combo1[8].text(), kept(9));
    EXPECT_EQ(logic.Combo3[0].text(), kept(60));
    ASSERT_EQ(okChannel(), RecordEditor::Outcome::Closed);
    expected.WN = 1;
    // Names are stored with a trailing NUL, so the expected name is "Gate" followed by one.
    expected.Name = QStringLiteral("Gate") + QChar(u'\0');
    // The whole record is compared, so any change besides WN and Name fails.
    EXPECT_EQ(channel(3), expected);
}

// The list editors: each case stores values no entry stands for in record 1, opens its editor,
// finds them shown as stored and presses OK; the record is unchanged.
TEST_F(KeptChoices, ListEditorsShowAndKeepEveryListsValue)
{
    // A channel in a zone: a member for the scan list.
    gChannelList[0].Valid = 1;
    // Zone 1 holds channel index 0 as its only member (Members hold 0-based indices, -1 for
    // empty), which gives the scan list case a channel it may name.
    gZoneList[0].Valid = 1;
    gZoneList[0].ZoneName = QStringLiteral("Z") + QChar(u'\0');
    gZoneList[0].MemberSet.CH_Count = 1;
    gZoneList[0].MemberSet.Members.fill(-1);
    gZoneList[0].MemberSet.Members[0] = 0;
    // openAndOk builds the editor, presses OK and appends the texts it showed; unchanged compares
    // the record with the snapshot that set took.
    struct Case
    {
        const char* what;
        std::function<void()> set;
        std::function<void(QStringList& shown)> openAndOk;  // the list texts shown, OK pressed
        std::function<bool()> unchanged;
        QStringList expected;
    };
    // These snapshots are captured by reference: each set fills one, and the matching unchanged
    // reads it later.
    ContactRec contact;
    RadioIdRec radioId;
    RoamChannelRec roam;
    ScanListRec scan;
    ZoneBarsRec bars;
    SmsRec sms;
    // type, ring and vibration are captured by value because the setter outlives the call that
    // made it; contact is captured by reference to the test's snapshot.
    const auto contactCase = [&](int16_t type, int16_t ring, uint8_t vibration) {
        return [&, type, ring, vibration] {
            // The vibration flag changes which ring entries the editor offers; both ring 3 without
            // it and ring 4 with it must still show as kept.
            gFeatureFlags[FeatureFlag::Vibration] = vibration;
            ContactRec& r = gContactList[0];
            r = ContactRec{};
            r.Valid = 1;
            r.Code = 1234;
            r.Name = QStringLiteral("Base") + QChar(u'\0');
            r.Call_Type = type;
            r.Ring = ring;
            // Empty texts as the editor stores them.
            for (FixedText<16>* t : {&r.Prov, &r.Country, &r.Remarks})
                *t = QString(QChar(u'\0'));
            r.City = QString(QChar(u'\0'));
            r.CallSign = QString(QChar(u'\0'));
            // Row 2 becomes a group call contact, so the list holds a group contact besides the
            // edited one.
            gContactList[1] = r;  // a group call contact stays in use
            gContactList[1].Call_Type = ContactCallType::Group;
            gContactList[1].Code = 9;
            gContactList[1].Name = QStringLiteral("Team") + QChar(u'\0');
            gContactList[1].Ring = 0;
            // The snapshot is taken after every write to row 1.
            contact = r;
        };
    };
    const auto contactOk = [](QStringList& shown) {
        Frm_X_Contact_Logic e;
        ASSERT_EQ(okUntouched(e, ListKind::Contact), RecordEditor::Outcome::Closed);
        // QList::value returns an empty string for an index out of range, so a missing entry fails
        // the comparison instead of crashing.
        shown << e.ringItems.value(e.ringIndex) << e.callTypeItems.value(e.callTypeIndex);
    };
    const auto contactSame = [&] { return gContactList[0] == contact; };
    // The text(n) values are entries the lists do offer. A group contact with ring 1 shows offered
    // entries for both lists, and call type 5 is kept while its ring 0 shows an offered entry.
    const Case cases[] = {
        {"contact ring 2 without vibration", contactCase(0, 2, 0), contactOk, contactSame, {kept(2), text(20550)}},
        {"contact ring 3 without vibration", contactCase(0, 3, 0), contactOk, contactSame, {kept(3), text(20550)}},
        {"contact ring 4 with vibration", contactCase(0, 4, 1), contactOk, contactSame, {kept(4), text(20550)}},
        {"contact ring -1", contactCase(0, -1, 0), contactOk, contactSame, {kept(-1), text(20550)}},
        {"contact group ring 1", contactCase(1, 1, 0), contactOk, contactSame, {text(20554), text(20551)}},
        {"contact call type 5", contactCase(5, 0, 0), contactOk, contactSame, {text(20553), kept(5)}},
        {"radio ID colour code 16",
         [&] {
             RadioIdRec& r = gRadioIdList[0];
             r.Valid = 1;
             r.Code = 5;
             r.Name = QStringLiteral("Me") + QChar(u'\0');
             r.CC = 16;
             radioId = r;
         },
         [](QStringList& shown) {
             Frm_X_Person_Logic e;
             ASSERT_EQ(okUntouched(e, ListKind::RadioId), RecordEditor::Outcome::Closed);
             shown << e.ccItems.value(e.ccIndex);
         },
         [&] { return gRadioIdList[0] == radioId; }, {kept(16)}},
        {"roaming channel colour code and slot",
         [&] {
             RoamChannelRec& r = gRoamChannelList[0];
             r.Valid = 1;
             r.RX_Freq = 430.1;
             r.TX_Freq = 435.5;
             r.WCName = QStringLiteral("Hill");
             // CC 40 and Slot 3 lie outside both lists.
             r.CC = 40;
             r.Slot = 3;
             roam = r;
         },
         [](QStringList& shown) {
             Frm_X_WanderCH_Logic e;
             ASSERT_EQ(okUntouched(e, ListKind::RoamChannel), RecordEditor::Outcome::Closed);
             shown << e.ccItems.value(e.ccIndex) << e.slotItems.value(e.slotIndex);
         },
         [&] { return gRoamChannelList[0] == roam; }, {kept(40), kept(3)}},
        {"scan list mode, revert and times",
         [&] {
             ScanListRec& r = gScanListTable[0];
             r.Valid = 1;
             r.name = QStringLiteral("Scan") + QChar(u'\0');
             r.MemberSet.cH_Count = 1;
             r.MemberSet.MemberChannels.fill(-1);
             r.MemberSet.MemberAux.fill(-1);
             r.MemberSet.MemberChannels[0] = 0;
             r.MemberSet.MemberAux[0] = 0;
             // The times are shown in tenths: LookBackB 51 reads "5.1" and Dwell 255 reads "25.5",
             // while the zero times read "0.0" and are still kept, so the expected texts come from
             // the string form of KeptEntryText.
             r.Settings.Scn_PriorityCh = 6;
             r.Settings.Scn_RevertCh = 12;
             r.Settings.Scn_LookBackTimeA = 0;
             r.Settings.Scn_LookBackTimeB = 51;
             r.Settings.Scn_DropoutDelay = 0;
             r.Settings.Scn_DwellTime = 255;
             scan = r;
         },
         [](QStringList& shown) {
             Frm_X_Scan_Logic e;
             ASSERT_EQ(okUntouched(e, ListKind::ScanList), RecordEditor::Outcome::Closed);
             using L = Frm_X_Scan_Logic;
             // The six controls are read by their named positions in combo.
             for (int i : {L::PriorityMode, L::Revert, L::LookBackA, L::LookBackB, L::Dropout, L::Dwell})
                 shown << e.combo[size_t(i)].text();
         },
         [&] { return gScanListTable[0] == scan; },
         {kept(6), kept(12), ModPubFun::KeptEntryText(QStringLiteral("0.0")),
          ModPubFun::KeptEntryText(QStringLiteral("5.1")), ModPubFun::KeptEntryText(QStringLiteral("0.0")),
          ModPubFun::KeptEntryText(QStringLiteral("25.5"))}},
        {"scan list revert the mode does not offer",
         [&] {
             // This case reuses the record the previous case left (used, named, one member); it
             // resets only Settings, and its check compares Settings alone.
             ScanListRec& r = gScanListTable[0];
             r.Settings = ScanSettingRec{};
             r.Settings.Scn_PriorityCh = 0;
             r.Settings.Scn_RevertCh = 2;  // priority channel 1: mode 0 offers none
             r.Settings.Scn_LookBackTimeA = r.Settings.Scn_LookBackTimeB = 5;
             r.Settings.Scn_DropoutDelay = r.Settings.Scn_DwellTime = 1;
             scan = r;
         },
         [](QStringList& shown) {
             Frm_X_Scan_Logic e;
             ASSERT_EQ(okUntouched(e, ListKind::ScanList), RecordEditor::Outcome::Closed);
             shown << e.combo[Frm_X_Scan_Logic::Revert].text();
         },
         [&] { return gScanListTable[0].Settings == scan.Settings; }, {kept(2)}},
        {"zone bar switch, zone, degrees and hemispheres",
         [&] {
             ZoneBarsRec& r = gZoneBarsList[0];
             // The record is cleared first, so only the fields set here differ from a default
             // record.
             r = ZoneBarsRec{};
             r.Zone1 = 9;
             r.Zone2 = 40;
             r.Option1 = 95;
             r.Option2 = -3;
             r.LatSide = 2;
             r.LonSide = -1;
             r.Number = 500;
             bars = r;
         },
         [](QStringList& shown) {
             Frm_X_ZONE_BARS_Logic e;
             ASSERT_EQ(okUntouched(e, ListKind::ZoneBars), RecordEditor::Outcome::Closed);
             // kindIndex holds one index per hemisphere control, and only the first of each is
             // read.
             shown << e.enableItems.value(e.enableIndex) << e.zoneItems.value(e.zoneIndex)
                   << e.degreeItems[0].value(e.degreeIndex[0]) << e.degreeItems[1].value(e.degreeIndex[1])
                   << e.kindItems[0].value(e.kindIndex[0][0]) << e.kindItems[1].value(e.kindIndex[1][0]);
         },
         [&] { return gZoneBarsList[0] == bars; }, {kept(9), kept(40), kept(95), kept(-3), kept(2), kept(-1)}},
        {"preset message status and send type",
         [&] {
             SmsRec& r = gSmsContentList[0];
             r = SmsRec{};
             r.Valid = 1;
             r.Code = 77;
             r.Readed = 4;
             r.Attr = -2;
             r.Context = QStringLiteral("Hi") + QChar(u'\0');
             sms = r;
         },
         [](QStringList& shown) {
             // The current grid is set before the editor is built, as the contact dialog test
             // below also does.
             gCurGrid = ListKind::SmsContent;
             Frm_X_SMS_Logic e(ListKind::SmsContent);
             ASSERT_EQ(okUntouched(e, ListKind::SmsContent), RecordEditor::Outcome::Closed);
             shown << e.statusItems.value(e.statusIndex) << e.sendTypeItems.value(e.sendTypeIndex);
         },
         [&] { return gSmsContentList[0] == sms; }, {kept(4), kept(-2)}},
    };
    // The cases run in order over shared globals, so a case that relies on an earlier one must
    // stay after it.
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        t.set();
        QStringList shown;
        t.openAndOk(shown);
        EXPECT_EQ(shown, t.expected);
        // The check runs after openAndOk returns and its editor is gone, so only what the commit
        // wrote is seen.
        EXPECT_TRUE(t.unchanged());
    }
}

// The real dialogs: opened and left by OK, the values stay; the lists show them as stored.
TEST_F(KeptChoices, DialogsOkWithoutAnEditKeepTheValues)
{
    ChannelRec& c = useChannel(3, QStringLiteral("Probe"));
    c.Power = 7;
    c.RepLock = 5;
    c.OVIE = 2;
    c.Dec_Type = 1;
    c.Dec_CTCSS = 60;
    // The copy is taken before the dialog loads anything.
    const ChannelRec stored = c;
    {
        Frm_X_CH dlg;
        // Row 3 is chosen before Form_Load, which reads it.
        gGridRow[ListKind::Channel] = 3;
        dlg.Form_Load();
        EXPECT_EQ(dlg.Combo1[1]->currentText(), kept(7));
        EXPECT_EQ(dlg.Combo1[7]->currentText(), kept(5));
        EXPECT_EQ(dlg.Combo3[0]->currentText(), kept(60));
        // The dialog is shown so it can finish; QSignalSpy::wait then runs the event loop until
        // finished arrives, and returns false if it times out.
        dlg.show();
        QSignalSpy closed(&dlg, &QDialog::finished);
        dlg.CommandOK->click();  // the commit runs at the timer's tick
        ASSERT_TRUE(closed.wait());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    // The check comes after the dialog's scope ends, so it sees only what the commit stored.
    EXPECT_EQ(channel(3), stored);

    ContactRec& r = gContactList[0];
    r.Valid = 1;
    r.Code = 1234;
    r.Name = QStringLiteral("Base") + QChar(u'\0');
    r.Call_Type = ContactCallType::Private;
    r.Ring = 3;  // vibration, while the accessory flag is off
    const QString empty(QChar(u'\0'));  // empty texts as the editor stores them
    // Texts are stored in several forms: NUL-terminated, blank-padded without a NUL, and all
    // blanks. OK must keep each of them unchanged.
    r.City = QStringLiteral("Unknown");   // blank-padded without a NUL, as a new codeplug holds it
    r.CallSign = empty;
    r.Prov = empty;
    r.Country = empty;
    r.Remarks = QString();  // all blanks
    gContactList[1] = r;
    gContactList[1].Call_Type = ContactCallType::Group;
    gContactList[1].Code = 9;
    gContactList[1].Name = QStringLiteral("Team") + QChar(u'\0');
    const ContactRec contact = r;
    // gCurGrid and the row are set before the dialog is built and loaded.
    gCurGrid = ListKind::Contact;
    gGridRow[ListKind::Contact] = 1;
    {
        Frm_X_Contact dlg;
        dlg.Form_Load();
        EXPECT_EQ(dlg.Combo1[0]->currentText(), kept(3));
        dlg.show();
        QSignalSpy closed(&dlg, &QDialog::finished);
        dlg.CommandOK->click();
        // The spy is read without waiting, so the contact dialog must finish within the click; on
        // failure the message lists any questions the prompter was asked.
        ASSERT_EQ(closed.size(), 1) << prompter.texts().join(u'|').toStdString();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    EXPECT_EQ(gContactList[0], contact);
}

} // namespace

namespace {

// A new codeplug holds only values its editors offer: no list of the channel editor (every used
// channel and the template) shows a kept value.
TEST_F(KeptChoices, NewCodeplugShowsNoValueAsStored)
{
    // A stored value counts as kept when a control's kept optional holds a value; every Combo1,
    // the four Combo3 controls and Combo4 are checked.
    const auto expectNoneKept = [this](const QString& where) {
        for (int i = 0; i < Frm_X_CH_Logic::kCombo1Count; ++i)
            EXPECT_FALSE(logic.Combo1[size_t(i)].kept.has_value())
                << where.toStdString() << " Combo1(" << i << ") " << logic.Combo1[size_t(i)].text().toStdString();
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(logic.Combo3[size_t(i)].kept.has_value()) << where.toStdString() << " Combo3(" << i << ")";
        EXPECT_FALSE(logic.Combo4.kept.has_value()) << where.toStdString();
    };
    int used = 0;
    // Channel rows are 1-based up to kChannelRows; unused rows (Valid <= 0) are skipped.
    for (int r = 1; r <= Frm_X_CH_Logic::kChannelRows; ++r) {
        if (channel(r).Valid <= 0)
            continue;
        ++used;
        open(r);
        expectNoneKept(QStringLiteral("channel %1").arg(r));
    }
    // If no channel were in use, the loop would check nothing and the test would pass vacuously.
    EXPECT_GT(used, 0);
    // Form_Load loads the template while the mode is -1; the mode is set back to 0 afterwards.
    gDefaultChannelMode = -1;
    logic.Form_Load();
    expectNoneKept(QStringLiteral("template"));
    gDefaultChannelMode = 0;
}

// Every editor opened on records of a codeplug whose every field holds a value of its own (counts
// and members beyond their lists, references to records out of use, choices no entry stands for),
// closed by OK without an edit: the codeplug stays as it was. Where the save would change what the
// user did not edit it asks first, and No (the default) leaves everything as it was.
TEST_F(KeptChoices, EveryEditorOkUntouchedChangesNothing)
{
    // Every field gets a value from the seed, which makes the run repeatable.
    everyfield::Fill(gCodeplug.work, 20261231);
    // Records out of use that others name: channel 5, radio ID 3, contacts 1 and 40, zone 2, scan
    // list 3, group list 4, roaming channel 6.
    gChannelList[4].Valid = 0;
    gRadioIdList[2].Valid = 0;
    gContactList[0].Valid = gContactList[39].Valid = 0;
    gZoneList[1].Valid = 0;
    gScanListTable[2].Valid = 0;
    gGCallList[3].Valid = 0;
    gRoamChannelList[5].Valid = 0;
    for (int i : {0, 1, 5, 6}) {
        ChannelRec& c = gChannelList[static_cast<std::size_t>(i)];
        // Call_ID 0 and 39 name the two contacts made unused above, and 9999 names the contact
        // made unused below. Own_ID and GroupID name records made unused above, and the scan list
        // IDs repeat 2 and hold 255.
        c.Call_ID = i == 0 ? 0 : i == 1 ? 39 : 9999;
        c.Own_ID = 2;
        c.GroupID = 4;
        c.ScanListIds = {2, 255, 2, 7, 0, 1, 255, 255};
    }
    gContactList[9999].Valid = 0;
    // Zone 1 and scan list 1 gain channel index 4, group list 1 gains contact index 0, and roaming
    // zone 1 gains roaming channel index 5: all records made unused.
    gZoneList[0].MemberSet.Members[1] = 4;
    gScanListTable[0].MemberSet.MemberChannels[0] = 4;
    gGCallList[0].Members[0] = 0;
    gRoamZoneList[0].Members[0] = 5;
    // Two contacts share AllCallId, one as a private call and one as an all call with ring 1.
    gContactList[7].Call_Type = ContactCallType::Private;
    gContactList[7].Code = Frm_X_Contact_Logic::AllCallId;
    gContactList[8].Call_Type = ContactCallType::All;
    gContactList[8].Code = Frm_X_Contact_Logic::AllCallId;
    gContactList[8].Ring = 1;
    // Each run restores the codeplug from this copy, so no editor sees what an earlier one wrote.
    const auto start = std::make_unique<CodeplugData>(gCodeplug.work);

    int asked = 0;
    // A run restores the codeplug, picks the row, clears earlier questions, runs OK and counts it
    // as asked if any question came up. Any question must end in Refused, and the whole codeplug
    // must equal the copy.
    const auto untouched = [&](const char* what, int kind, int row, const std::function<RecordEditor::Outcome()>& ok) {
        SCOPED_TRACE(testing::Message() << what << " row " << row);
        gCodeplug.work = *start;
        gGridRow[static_cast<std::size_t>(kind)] = static_cast<int16_t>(row);
        prompter.shown.clear();
        const RecordEditor::Outcome outcome = ok();
        asked += prompter.shown.isEmpty() ? 0 : 1;
        // Setting the variable prints the first three lines of each first question; the count is
        // printed but not checked.
        if (qEnvironmentVariableIsSet("T410_SHOW_ASKED") && !prompter.shown.isEmpty())
            std::printf("%s %d: %s\n", what, row, qPrintable(prompter.shown[0].text.section('\n', 0, 2)));
        for (const auto& m : prompter.shown)
            EXPECT_TRUE(outcome == RecordEditor::Outcome::Refused) << m.text.toStdString();
        const QStringList differ = recorddiff::DiffWhole(*start, gCodeplug.work);
        EXPECT_TRUE(differ.isEmpty()) << differ.join('\n').toStdString();
    };
    const auto list = [&](const char* what, int kind, auto makeEditor) {
        // These rows include records made unused above (zone 2, contact 40, roaming channel 6), so
        // editors also open out-of-use records.
        for (int row : {1, 2, 3, 6, 9, 10, 40}) {
            untouched(what, kind, row, [&] {
                auto e = makeEditor();
                e->Form_Load();
                return e->Press(RecordEditor::ModeOk);
            });
        }
    };
    // Rows 1, 2, 6 and 7 are the channels whose references were rewritten; row 5, the unused
    // channel, is not opened.
    for (int row : {1, 2, 3, 6, 7, 9}) {
        untouched("channel", ListKind::Channel, row, [&] {
            open(row);
            return okChannel();
        });
    }
    list("radio ID", ListKind::RadioId, [] { return std::make_unique<Frm_X_Person_Logic>(); });
    list("zone", ListKind::Zone, [] { return std::make_unique<Frm_X_Zone_Logic>(); });
    list("scan list", ListKind::ScanList, [] { return std::make_unique<Frm_X_Scan_Logic>(); });
    list("address book", ListKind::AddressBook, [] { return std::make_unique<Frm_X_CB_Logic>(); });
    list("contact", ListKind::Contact, [] { return std::make_unique<Frm_X_Contact_Logic>(); });
    list("roaming zone", ListKind::RoamZone, [] { return std::make_unique<Frm_X_RomaZone_Logic>(); });
    list("roaming channel", ListKind::RoamChannel, [] { return std::make_unique<Frm_X_WanderCH_Logic>(); });
    list("zone bar", ListKind::ZoneBars, [] { return std::make_unique<Frm_X_ZONE_BARS_Logic>(); });
    list("message", ListKind::SmsContent, [] { return std::make_unique<Frm_X_SMS_Logic>(ListKind::SmsContent); });
    list("group list", ListKind::GCallList, [] { return std::make_unique<Frm_X_GCall_Logic>(); });
    list("encryption code", ListKind::EncryptCode, [] { return std::make_unique<Frm_X_EMG_Code_Logic>(); });
    list("encryption key", ListKind::EncryptKey, [] { return std::make_unique<Frm_X_EMG_Code1_Logic>(); });
    list("auto-repeater offset", ListKind::AutoRepeaterOffset, [] { return std::make_unique<Frm_X_AutoRepFreq_Logic>(); });
    std::printf("%d of the editors' OK asked first\n", asked);
}

// Used marks other than 1 (another tool's file, a radio of other firmware): every editor opened on
// such a record of a codeplug whose references all hold and closed by OK untouched asks nothing
// and keeps the mark, and the whole codeplug, as it was.
TEST_F(KeptChoices, UsedMarksOtherThanOneStayThroughEveryEditorsOk)
{
    // Unlike the test above, the references here all hold, so no editor has cause to ask.
    randomcodeplug::Fill(20261232, true);
    // Address book rows 1 and 5 are filled in use, giving that editor records to open.
    for (int i : {0, 4}) {
        AddressBookRec& a = gAddressBookList[static_cast<std::size_t>(i)];
        a.ID = static_cast<int16_t>(i + 1);
        a.Valid = 1;
        a.CallID = QStringLiteral("0816%1").arg(i);
        a.Num = 5;
        a.CBName = QStringLiteral("Book %1").arg(i) + QChar(u'\0');
    }
    // Only marks above 0 are rewritten, so unused records stay unused.
    const auto mark = [](auto& table, int16_t used) {
        for (auto& r : table)
            if (r.Valid > 0)
                r.Valid = used;
    };
    // The passes build on each other: the second rewrites the marks of 2 to 255, because both are
    // above 0.
    for (const int16_t used : {int16_t(2), int16_t(255)}) {
        SCOPED_TRACE(used);
        mark(gChannelList, used);
        mark(gRadioIdList, used);
        mark(gZoneList, used);
        mark(gScanListTable, used);
        mark(gContactList, used);
        mark(gGCallList, used);
        mark(gRoamZoneList, used);
        mark(gRoamChannelList, used);
        mark(gAddressBookList, used);
        mark(gSmsContentList, used);
        // The copy is taken after marking, so each run must keep the new mark.
        const auto start = std::make_unique<CodeplugData>(gCodeplug.work);
        const auto untouched = [&](const char* what, int kind, const auto& table, const std::function<RecordEditor::Outcome()>& ok) {
            int opened = 0;
            // Up to three used rows per table are opened; the row passed to the editor is the
            // index plus one.
            for (std::size_t i = 0; i < table.size() && opened < 3; ++i) {
                if (table[i].Valid <= 0)
                    continue;
                ++opened;
                SCOPED_TRACE(testing::Message() << what << " row " << i + 1);
                gCodeplug.work = *start;
                gGridRow[static_cast<std::size_t>(kind)] = static_cast<int16_t>(i + 1);
                prompter.shown.clear();
                EXPECT_EQ(ok(), RecordEditor::Outcome::Closed);
                EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.texts().join('|').toStdString();
                // table refers to the global list, so this reads the mark after OK.
                EXPECT_EQ(table[i].Valid, used);
                const QStringList differ = recorddiff::DiffWhole(*start, gCodeplug.work);
                EXPECT_TRUE(differ.isEmpty()) << differ.join('\n').toStdString();
            }
            EXPECT_GT(opened, 0) << what;
        };
        const auto list = [&](const char* what, int kind, const auto& table, auto makeEditor) {
            untouched(what, kind, table, [&] {
                auto e = makeEditor();
                e->Form_Load();
                return e->Press(RecordEditor::ModeOk);
            });
        };
        untouched("channel", ListKind::Channel, gChannelList, [&] {
            // open takes the row that untouched just set.
            open(gGridRow[ListKind::Channel]);
            return okChannel();
        });
        list("radio ID", ListKind::RadioId, gRadioIdList, [] { return std::make_unique<Frm_X_Person_Logic>(); });
        list("zone", ListKind::Zone, gZoneList, [] { return std::make_unique<Frm_X_Zone_Logic>(); });
        list("scan list", ListKind::ScanList, gScanListTable, [] { return std::make_unique<Frm_X_Scan_Logic>(); });
        list("address book", ListKind::AddressBook, gAddressBookList, [] { return std::make_unique<Frm_X_CB_Logic>(); });
        list("contact", ListKind::Contact, gContactList, [] { return std::make_unique<Frm_X_Contact_Logic>(); });
        list("roaming zone", ListKind::RoamZone, gRoamZoneList, [] { return std::make_unique<Frm_X_RomaZone_Logic>(); });
        list("roaming channel", ListKind::RoamChannel, gRoamChannelList, [] { return std::make_unique<Frm_X_WanderCH_Logic>(); });
        list("message", ListKind::SmsContent, gSmsContentList, [] { return std::make_unique<Frm_X_SMS_Logic>(ListKind::SmsContent); });
        list("group list", ListKind::GCallList, gGCallList, [] { return std::make_unique<Frm_X_GCall_Logic>(); });
        // The codeplug is restored after the last run of the pass, so the next pass marks the
        // copied state.
        gCodeplug.work = *start;
    }
}

} // namespace
