// The alarm dialog's rules without widgets: the enabling of the kind, signalling, channel-mode and
// call-type lists, the signalling target list, the hexadecimal ID boxes, showing out-of-range
// values, and OK into gAlarm and gOption with the sound patterns left as committed.
#include "settings/FrmAlert_Logic.h"

#include "core/ModPubFun.h"
#include "support/AlarmFixture.h"

using L = FrmAlert_Logic;

namespace {

class AlarmLogic : public AlarmFixture
{
protected:
    L opened()
    {
        L l;
        l.Form_Load();
        return l;
    }
};

} // namespace

TEST_F(AlarmLogic, CaptionsAndLists)
{
    addChannel(4, "Ana5", false);
    addChannel(1, "Digi2", true);
    const L l = opened();
    EXPECT_EQ(l.caption, "T2600");
    EXPECT_EQ(l.label1[8], "T2610");
    EXPECT_EQ(l.label1[9], "T2616");
    EXPECT_EQ(l.label1[11], "T2618");
    EXPECT_EQ(l.label2[1], "T2609");
    EXPECT_EQ(l.label2[8], "T20526");
    EXPECT_EQ(l.label3[6], "T30213");
    EXPECT_EQ(l.label4[2], "T330222");
    EXPECT_EQ(l.frameCaptions[2], "T330202");
    EXPECT_EQ(l.zdcCaption, "ZDC1200 Setting");
    EXPECT_EQ(l.Combo1[L::SignallingList].texts, QStringList({"T2436", "DTMF", "5Tone", "ZDC1200"}));
    EXPECT_EQ(l.Combo1[L::AnaCycleList].count(), 256);
    EXPECT_EQ(l.Combo1[L::AnaCycleList].texts[0], "T2636");
    EXPECT_EQ(l.Combo1[L::AlarmTimeList].texts.last(), "255");
    EXPECT_EQ(l.Combo2[L::DigiKindList].texts, QStringList({"T2630", "T2631", "T330234", "T330235"}));
    EXPECT_EQ(l.Combo3[0].texts.last(), "256T330230");
    EXPECT_EQ(l.Combo3[1].texts[0], "1T330231");
    EXPECT_EQ(l.Combo4.texts.first(), "0");
    EXPECT_EQ(l.Combo4.count(), 256);
    // Channel lists by type, the channel number as item data.
    EXPECT_TRUE(l.Combo1[L::AnaChanList].texts.contains("Ana5"));
    EXPECT_FALSE(l.Combo1[L::AnaChanList].texts.contains("Digi2"));
    const AlarmListState& digi = l.Combo2[L::DigiChanList];
    ASSERT_TRUE(digi.texts.contains("Digi2"));
    EXPECT_EQ(digi.data[digi.texts.indexOf("Digi2")], 2);
}

TEST_F(AlarmLogic, EnablingByKindAndSignalling)
{
    struct Row { int kind, sig; bool target, zdc; };
    const Row rows[] = {
        {0, 0, false, false}, {0, 1, false, false}, {0, 2, false, false}, {0, 3, false, false},
        {1, 0, true, false},  {1, 1, true, false},  {1, 2, true, false},  {3, 3, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.kind << "/" << r.sig);
        gAlarm.AnaKind = int16_t(r.kind);
        gAlarm.ToneType = int16_t(r.sig);
        const L l = opened();
        const bool kindZero = r.kind == 0;
        EXPECT_EQ(l.Combo1[L::AlarmTimeList].enabled, kindZero);
        EXPECT_EQ(l.Combo1[L::SignallingList].enabled, !kindZero);
        EXPECT_EQ(l.Combo1[L::TxTimeList].enabled, !kindZero);
        EXPECT_EQ(l.Combo1[L::RxTimeList].enabled, !kindZero);
        EXPECT_EQ(l.Combo1[L::TargetList].enabled, r.target);
        EXPECT_EQ(l.zdcEnabled, r.zdc);
    }

    // Kind changed after ZDC1200: the frame goes off until the signalling is chosen again.
    gAlarm.AnaKind = 1;
    gAlarm.ToneType = 3;
    L l = opened();
    EXPECT_TRUE(l.zdcEnabled);
    EXPECT_FALSE(l.Combo1[L::TargetList].enabled);
    l.Choose1(L::AnaKindList, 2);
    EXPECT_FALSE(l.zdcEnabled);
    l.Choose1(L::SignallingList, 3);
    EXPECT_TRUE(l.zdcEnabled);
    // None changes no enabling.
    l.Choose1(L::SignallingList, 0);
    EXPECT_TRUE(l.zdcEnabled);
    EXPECT_FALSE(l.Combo1[L::TargetList].enabled);
    l.Choose1(L::AnaKindList, 0);
    EXPECT_TRUE(l.Combo1[L::AlarmTimeList].enabled);
    EXPECT_FALSE(l.Combo1[L::SignallingList].enabled);
}

TEST_F(AlarmLogic, ChannelModesAndCallType)
{
    gAlarm.Set1 = 1;
    gAlarm.Digi_Set = 0;
    gAlarm.AlarmContact.Call_Type = 0;
    gAlarm.AlarmContact.Ring = 3;
    L l = opened();
    EXPECT_FALSE(l.Combo1[L::AnaChanList].enabled);
    EXPECT_TRUE(l.Combo2[L::DigiChanList].enabled);
    EXPECT_TRUE(l.Combo2[L::RingList].enabled);
    EXPECT_EQ(l.Combo2[L::RingList].current, 3);
    l.Choose1(L::AnaModeList, 0);
    l.Choose2(L::DigiModeList, 1);
    EXPECT_TRUE(l.Combo1[L::AnaChanList].enabled);
    EXPECT_FALSE(l.Combo2[L::DigiChanList].enabled);
    l.Choose2(L::CallTypeList, 2);
    EXPECT_EQ(l.Combo2[L::RingList].current, 0);
    EXPECT_FALSE(l.Combo2[L::RingList].enabled);
    l.CommandOK_Click();
    EXPECT_EQ(gAlarm.AlarmContact.Ring, 0);
    EXPECT_EQ(gAlarm.AlarmContact.Call_Type, 2);

    // Opening with call type 1: the stored ring stays, its list locked, until a call type is picked.
    gAlarm.AlarmContact.Call_Type = 1;
    gAlarm.AlarmContact.Ring = 2;
    L m = opened();
    EXPECT_EQ(m.Combo2[L::RingList].current, 2);
    EXPECT_FALSE(m.Combo2[L::RingList].enabled);
    m.CommandOK_Click();
    EXPECT_EQ(gAlarm.AlarmContact.Ring, 2);
}

TEST_F(AlarmLogic, TargetListFollowsTheSignalling)
{
    defineDtmf({3, 7});
    defineFiveTone({1, 6, 100});
    gAlarm.AnaKind = 1;
    gAlarm.ToneType = 1;
    gAlarm.Tone_ID = 2;  // DTMF code 3
    L l = opened();
    const AlarmListState& target = l.Combo1[L::TargetList];
    EXPECT_EQ(target.texts, QStringList({"3", "7"}));
    EXPECT_EQ(target.current, 0);
    // DTMF -> five-tone -> DTMF: the loaded target where the list has it, else the first entry.
    l.Choose1(L::SignallingList, 2);
    EXPECT_EQ(target.texts, QStringList({"1", "6", "100"}));
    EXPECT_EQ(target.current, 0);
    l.Choose1(L::TargetList, 2);
    l.Choose1(L::SignallingList, 1);
    EXPECT_EQ(target.current, 0);
    l.Choose1(L::TargetList, 1);
    L copy = l;
    copy.CommandOK_Click();
    EXPECT_EQ(gAlarm.Tone_ID, 6);
    // None after DTMF: empty list, still enabled, Tone_ID 0.
    l.Choose1(L::SignallingList, 0);
    EXPECT_EQ(target.count(), 0);
    EXPECT_EQ(target.current, -1);
    EXPECT_TRUE(target.enabled);
    l.CommandOK_Click();
    EXPECT_EQ(gAlarm.Tone_ID, 0);
    EXPECT_EQ(gAlarm.ToneType, 0);

    // A stored target no longer defined shows as it is and stays, also with none defined.
    defineFiveTone({6, 100});
    gAlarm.ToneType = 2;
    gAlarm.Tone_ID = 4;
    L n = opened();
    EXPECT_EQ(n.Combo1[L::TargetList].texts, QStringList({"6", "100", ModPubFun::KeptEntryText(5)}));
    EXPECT_EQ(n.Combo1[L::TargetList].current, 2);
    n.CommandOK_Click();
    EXPECT_EQ(gAlarm.Tone_ID, 4);
    defineFiveTone({});
    gAlarm.Tone_ID = 5;
    L e = opened();
    e.CommandOK_Click();
    EXPECT_EQ(gAlarm.Tone_ID, 5);

    // None, ZDC1200 and a signalling kept as stored send no target: one stored all the same shows
    // as stored, numbered as the lists number theirs, and OK keeps it; a stored 0 shows nothing.
    for (const int16_t tone : {0, 3, 9}) {
        SCOPED_TRACE(tone);
        gAlarm.ToneType = tone;
        gAlarm.Tone_ID = 77;
        L s = opened();
        EXPECT_EQ(s.Combo1[L::TargetList].texts, QStringList{ModPubFun::KeptEntryText(78)});
        EXPECT_EQ(s.Combo1[L::TargetList].current, 0);
        s.CommandOK_Click();
        EXPECT_EQ(gAlarm.Tone_ID, 77);
        gAlarm.Tone_ID = 0;
        L z = opened();
        EXPECT_EQ(z.Combo1[L::TargetList].count(), 0);
        EXPECT_EQ(z.Combo1[L::TargetList].current, -1);
    }
    // The user's None stores 0.
    defineDtmf({3});
    gAlarm.ToneType = 1;
    gAlarm.Tone_ID = 77;
    L u = opened();
    u.Choose1(L::SignallingList, 0);
    EXPECT_EQ(u.Combo1[L::TargetList].count(), 0);
    u.CommandOK_Click();
    EXPECT_EQ(gAlarm.Tone_ID, 0);
}

TEST_F(AlarmLogic, HexBoxes)
{
    struct Row { QString in, group, individual; };
    const Row rows[] = {
        {"", "000", "0000"},     {"A", "00A", "000A"},   {"DEF", "DEF", "0DEF"},
        {"DEEF", "DEEF", "DEEE"}, {"DEEE", "DEEE", "DEEE"}, {"0FFF", "0FFF", "0FFF"},
        {"ab", "0AB", "00AB"},   {"G-1", "001", "0001"},  // pasted junk never reaches OK
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.in.toStdString());
        EXPECT_EQ(L::LeaveGroupText(r.in), r.group);
        EXPECT_EQ(L::LeaveIndividualText(r.in), r.individual);
    }
    EXPECT_EQ(L::GroupIdText(10), "00A");
    EXPECT_EQ(L::GroupIdText(0x1000), "FFF");
    EXPECT_EQ(L::IndividualIdText(0xDEEE), "DEEE");
    EXPECT_EQ(L::IndividualIdText(0x12345), "DEEE");
    EXPECT_EQ(L::IndividualIdText(-1), "DEEE");

    gAlarm.ZdcIdA = 10;
    gAlarm.ZdcIdB = 0xBEEF;
    gAlarm.ZdcMode = 2;
    L l = opened();
    EXPECT_EQ(l.txtText1[L::kGroupBox], "00A");
    EXPECT_EQ(l.txtText1[L::kIndividualBox], "BEEF");
    EXPECT_EQ(l.Combo1[L::ZdcCallTypeList].current, 2);
    // OK normalises both boxes first: group first, individual second.
    l.txtText1[L::kGroupBox] = "AB";
    l.txtText1[L::kIndividualBox] = "1234";
    l.CommandOK_Click();
    EXPECT_EQ(gAlarm.ZdcIdA, 0xAB);
    EXPECT_EQ(gAlarm.ZdcIdB, 0x1234);
    EXPECT_EQ(l.txtText1[L::kGroupBox], "0AB");
}

TEST_F(AlarmLogic, ValuesNoEntryStandsForShowAsStoredAndOkKeepsThem)
{
    addChannel(9, "Ana10", false);
    addChannel(20, "Ana21", false);
    for (auto& c : gChannelList)
        if (c.Valid > 0 && (c.Type & 1) == 0 && c.ID != 10 && c.ID != 21)
            c.Valid = 0;
    gAlarm.AnaKind = 7;
    gAlarm.ToneType = -1;
    gAlarm.Time = 0;
    gAlarm.Tx_Time = 256;
    gAlarm.Rx_Time = 200;
    gAlarm.Set1 = 3;
    gAlarm.AnaChan = 30;  // not in use
    gAlarm.Cycle = 999;
    gAlarm.DigiKind = 4;
    gAlarm.AloneTime = 256;
    gAlarm.AloneProTime = 255;
    gAlarm.AloneAck = 2;
    gAlarm.DigiAlarmRevEn = 2;
    gAlarm.ZdcMode = 3;
    gOption.FailAlarm = 1;
    gOption.ManDownWait = 200;
    const AlarmRec before = gAlarm;
    const OptionRec optionBefore = gOption;
    L l = opened();
    const AlarmListState& time = l.Combo1[L::AlarmTimeList];
    EXPECT_EQ(time.current, time.count() - 1);
    EXPECT_EQ(time.texts.last(), ModPubFun::KeptEntryText(0));
    const AlarmListState& chan = l.Combo1[L::AnaChanList];
    EXPECT_EQ(chan.texts, QStringList({"Ana10", "Ana21", ModPubFun::KeptEntryText(31)}));
    EXPECT_EQ(chan.current, 2);
    EXPECT_EQ(l.Combo1[L::RxTimeList].current, 199);
    EXPECT_FALSE(l.Check2);
    EXPECT_TRUE(l.Check1);
    l.CommandOK_Click();
    EXPECT_TRUE(gAlarm == before);
    EXPECT_TRUE(gOption == optionBefore);

    // A picked entry stores its value; back on the extra entry, the stored one stays.
    L k = opened();
    k.Choose1(L::AnaKindList, 2);
    k.Choose1(L::AlarmTimeList, 4);
    k.Choose1(L::AlarmTimeList, k.Combo1[L::AlarmTimeList].count() - 1);
    k.CommandOK_Click();
    EXPECT_EQ(gAlarm.AnaKind, 2);
    EXPECT_EQ(gAlarm.Time, 0);

    // A channel found by name and number; with no analog channel at all, the stored one stays.
    gAlarm.AnaChan = 20;
    L m = opened();
    EXPECT_EQ(m.Combo1[L::AnaChanList].texts[m.Combo1[L::AnaChanList].current], "Ana21");
    for (auto& c : gChannelList)
        if ((c.Type & 1) == 0)
            c.Valid = 0;
    L n = opened();
    EXPECT_EQ(n.Combo1[L::AnaChanList].texts, QStringList{ModPubFun::KeptEntryText(21)});
    n.CommandOK_Click();
    EXPECT_EQ(gAlarm.AnaChan, 20);
}

TEST_F(AlarmLogic, OkStoresEveryControlAndKeepsThePatterns)
{
    gAlarm.AlarmContact.Code = 1234;
    gAlarm.AlarmContact.Name = QStringLiteral("Chief") + QChar(u'\0') + QStringLiteral("junk");
    gAlarm.AlarmContact.City = QStringLiteral("Town   ");
    gAlarm.SMS_Str = QStringLiteral("Help");
    L l = opened();
    EXPECT_EQ(l.Text1[L::kCallIdBox], "1234");
    EXPECT_EQ(l.Text1[1], "Chief");
    EXPECT_EQ(l.Text1[2], "Town");
    EXPECT_EQ(l.Text1[3], "Help");
    // The pattern dialog commits meanwhile.
    gAlarm.Patterns[4].Num = 9;
    gAlarm.Patterns[4].Time[0] = 77;
    const AlarmPatternRec committed = gAlarm.Patterns[4];
    l.Choose1(L::AnaKindList, 3);
    l.Choose1(L::TxTimeList, 254);
    l.Choose2(L::DigiCycleList, 255);
    l.Choose3(2, 1);
    l.Choose4(255);
    l.Text1[L::kCallIdBox] = "99999999";
    l.Check1 = false;
    l.Check2 = true;
    l.CommandOK_Click();
    EXPECT_EQ(gAlarm.Patterns[4], committed);
    EXPECT_EQ(gAlarm.AnaKind, 3);
    EXPECT_EQ(gAlarm.Tx_Time, 255);
    EXPECT_EQ(gAlarm.Digi_Cycle, 255);
    EXPECT_EQ(gAlarm.AloneAck, 1);
    EXPECT_EQ(gAlarm.AlarmContact.Code, 99999999);
    // The boxes never shown keep their fields as stored, junk after a NUL included.
    EXPECT_EQ(gAlarm.AlarmContact.Name.str(), (QStringLiteral("Chief") + QChar(u'\0') + QStringLiteral("junk")).leftJustified(16));
    EXPECT_EQ(gAlarm.AlarmContact.City.str(), QStringLiteral("Town").leftJustified(15));
    EXPECT_EQ(gAlarm.SMS_Str.str(), QStringLiteral("Help").leftJustified(250));
    EXPECT_EQ(gAlarm.DigiAlarmRevEn, 1);
    EXPECT_EQ(gOption.FailAlarm, 0);
    EXPECT_EQ(gOption.ManDownWait, 255);

    // An empty call ID stores 0.
    L m = opened();
    m.Text1[L::kCallIdBox].clear();
    m.CommandOK_Click();
    EXPECT_EQ(gAlarm.AlarmContact.Code, 0);
}
