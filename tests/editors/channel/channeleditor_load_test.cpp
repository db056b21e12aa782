// The channel editor's load: lists, conversions from the record, enabling rules, the reactions the
// load sets off, and what the load leaves in the working copy and the table.
#include "ChannelEditorFixture.h"

#include "codeplug/ModPreFile.h"
#include "codeplug/Mod_Show_CBL.h"
#include "core/ModPubFun.h"
#include "core/ModShowFreFun.h"
#include "editors/channel/ChannelEditFields.h"
#include "editors/channel/Mod_Edit_ScanList.h"

using namespace ChannelEditFields;

namespace {

struct PositionCase
{
    // Name of the case, used in failure messages.
    const char* what;
    // Writes the one field under test into the record.
    void (*set)(ChannelRec&);
    // Index of the Combo1 list that shows the field.
    int combo;
    int expected;  // the position shown; -1: the kept value's entry
    int kept = 0;  // the value that entry shows
};

} // namespace

TEST_F(ChannelLogicFixture, ListsHoldTheirItemsInOrder)
{
    open(1);
    EXPECT_EQ(combo(0).items, QStringList({text(20053), text(20054), text(20055), text(20056)}));
    EXPECT_EQ(combo(2).items, QStringList({text(10067), text(10068), text(20094)}));
    EXPECT_EQ(combo(9).items, QStringList({text(20050), text(20063), text(20064), text(20065), "ZDC1200"}));
    EXPECT_EQ(combo(24).items, QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(combo(14).count(), 16);
    EXPECT_EQ(combo(18).count(), 33);
    // With no radio ID slot valid, Combo1(6) gets no entries at all, not even a "none" entry.
    EXPECT_EQ(combo(6).count(), 0) << "no radio ID in use: no item for none";
    EXPECT_EQ(combo(32).items, QStringList({text(20089)}));
    EXPECT_EQ(combo(17).items, QStringList({text(20089)}));
    ASSERT_EQ(combo(29).count(), 13);
    EXPECT_EQ(combo(29).items.first(), text(39006));
    EXPECT_EQ(combo(29).items.last(), text(39083));
    ASSERT_EQ(combo(30).count(), 29);
    // The 29 entries step by 0.1k from 1.3k to 4.1k, so entry 7 is 2k and entry 28 is 4.1k.
    EXPECT_EQ(combo(30).items.first(), "1.3k");
    EXPECT_EQ(combo(30).items.at(7), "2k");
    EXPECT_EQ(combo(30).items.at(8), "2.1k");
    EXPECT_EQ(combo(30).items.last(), "4.1k");
    ASSERT_EQ(logic.Combo3[0].count(), 52);
    EXPECT_EQ(logic.Combo3[0].items.at(51), "Define");
    ASSERT_EQ(logic.Combo3[2].count(), 1024);
    // The 1024 entries are two halves of 512: D000N to D777N, then D000I to D777I in the same
    // order.
    EXPECT_EQ(logic.Combo3[2].items.at(0), "D000N");
    EXPECT_EQ(logic.Combo3[2].items.at(511), "D777N");
    EXPECT_EQ(logic.Combo3[2].items.at(512), "D000I");
    EXPECT_EQ(logic.Combo3[3].items.at(1023), "D777I");
    EXPECT_EQ(logic.Combo4.count(), 5);
    EXPECT_EQ(logic.Combo2.count(), 256);
    EXPECT_EQ(logic.Caption, text(20000) + "---001");
    EXPECT_EQ(logic.Label2[30], text(20160));
    EXPECT_EQ(logic.Label2[31], text(20165));
    EXPECT_EQ(logic.Label2[32], text(20112));
    EXPECT_EQ(logic.Check1[14].caption, text(20164));
}

TEST_F(ChannelLogicFixture, TableListsFollowTheCodeplug)
{
    gRadioIdList[0].Valid = 1;
    gRadioIdList[0].Name = QStringLiteral("Alpha");
    gRadioIdList[3].Valid = 1;
    gRadioIdList[3].Name = QStringLiteral("Beta");
    addScanList(2, QStringLiteral("Scan C"));
    // A group call list that is in use but has G_Count 0 is left out of Combo1(17).
    gGCallList[0].Valid = 1;  // used but no members: not offered
    gGCallList[0].G_Name = QStringLiteral("Empty");
    gGCallList[4].Valid = 1;
    gGCallList[4].G_Name = QStringLiteral("Team");
    gGCallList[4].G_Count = 1;
    // Valid two-tone decode slots show by their one-based number: slots 1 and 4 appear as "2" and
    // "5".
    gTone2DecodeList[1].Valid = 1;
    gTone2DecodeList[4].Valid = 1;
    gEncryptKeyList[0].key_id = 11;
    gEncryptKeyList[5].key_id = 66;
    open(1);
    EXPECT_EQ(combo(6).items, QStringList({"Alpha", "Beta"}));
    EXPECT_EQ(combo(32).items, QStringList({text(20089), "Scan C"}));
    EXPECT_EQ(combo(17).items, QStringList({text(20089), "Team"}));
    EXPECT_EQ(combo(20).items, QStringList({text(20050), "2", "5"}));
    EXPECT_EQ(combo(25).items, QStringList({text(20050), "11", "66"}));
    // Each key entry carries its slot plus one as data (0 and 5 become 1 and 6); the first entry
    // carries 0.
    EXPECT_EQ(combo(25).data, QList<int32_t>({0, 1, 6}));
    EXPECT_EQ(logic.Combo2.items.at(1), "11");
    // Combo2 lists all 256 slots by position, slot plus one, so an empty slot shows its key_id 0
    // and the later slots do not shift.
    EXPECT_EQ(logic.Combo2.items.at(2), "0") << "an empty slot keeps its place";
    EXPECT_EQ(logic.Combo2.items.at(6), "66");
}

TEST_F(ChannelLogicFixture, ValuesByPositionOutsideTheirListShowAsStored)
{
    // Each case stores a value and expects either a list position or, for -1, the kept entry for
    // that value. For ScrambleFreq the stored value is tenths of kHz and the position is the value
    // minus 13: 20 shows at 7 (2k), 41 shows at 28 (4.1k), and 0 has no entry, so it is kept.
    const PositionCase cases[] = {
        {"Type 9", [](ChannelRec& c) { c.Type = 9; }, 0, -1, 9},
        {"Power 7", [](ChannelRec& c) { c.Power = 7; }, 1, -1, 7},
        {"Power 3", [](ChannelRec& c) { c.Power = 3; }, 1, 3},
        {"WN 3", [](ChannelRec& c) { c.WN = 3; }, 2, -1, 3},
        {"Ptt_ID -1", [](ChannelRec& c) { c.Ptt_ID = -1; }, 13, -1, -1},
        {"CC 16", [](ChannelRec& c) { c.CC = 16; }, 14, -1, 16},
        {"CC 5", [](ChannelRec& c) { c.CC = 5; }, 14, 5},
        {"Slot 2", [](ChannelRec& c) { c.Slot = 2; }, 15, -1, 2},
        {"NormalEmgCode 33", [](ChannelRec& c) { c.NormalEmgCode = 33; }, 18, -1, 33},
        {"EncryptType 2", [](ChannelRec& c) { EncryptType(c) = 2; }, 19, 2},
        {"AprsUpDateKind 3", [](ChannelRec& c) { c.AprsUpDateKind = 3; }, 21, -1, 3},
        {"DigiAprsUpNum 7", [](ChannelRec& c) { c.DigiAprsUpNum = 7; }, 24, 7},
        {"DigiAprsUpNum 8", [](ChannelRec& c) { c.DigiAprsUpNum = 8; }, 24, -1, 8},
        {"roam_forbid 2", [](ChannelRec& c) { c.roam_forbid = 2; }, 26, -1, 2},
        {"Scramble 12", [](ChannelRec& c) { Scramble(c) = 12; }, 29, 12},
        {"Scramble 13", [](ChannelRec& c) { Scramble(c) = 13; }, 29, -1, 13},
        {"ScrambleFreq 20", [](ChannelRec& c) { ScrambleFreq(c) = 20; }, 30, 7},
        {"ScrambleFreq 0", [](ChannelRec& c) { ScrambleFreq(c) = 0; }, 30, -1, 0},
        {"ScrambleFreq 41", [](ChannelRec& c) { ScrambleFreq(c) = 41; }, 30, 28},
    };
    for (const PositionCase& t : cases) {
        // The same row is set up afresh for each case so that no field carries over from the
        // previous case.
        ChannelRec& c = useChannel(3, QStringLiteral("Probe"));
        t.set(c);
        const ChannelRec stored = c;
        open(3);
        if (t.expected >= 0)
            EXPECT_EQ(combo(t.combo).index, t.expected) << t.what;
        else
            EXPECT_EQ(combo(t.combo).text(), ModPubFun::KeptEntryText(t.kept)) << t.what;
        // Comparing the whole working copy with the stored record proves that showing a kept entry
        // changes no field.
        EXPECT_EQ(gChannelEdit, stored) << t.what << ": the load writes no list's value back";
    }
}

TEST_F(ChannelLogicFixture, ValuesByTextShowTheirNameOrTheFirstItem)
{
    gRadioIdList[0].Valid = 1;
    gRadioIdList[0].Name = QStringLiteral("Alpha");
    gRadioIdList[1].Valid = 1;
    gRadioIdList[1].Name = QStringLiteral("Beta");
    gGCallList[1].Valid = 1;
    gGCallList[1].G_Name = QStringLiteral("Team");
    gGCallList[1].G_Count = 2;
    addScanList(4, QStringLiteral("Scan E"));
    for (int s : {0, 1, 2})
        gTone2DecodeList[static_cast<std::size_t>(s)].Valid = 1;
    struct TextCase
    {
        const char* what;
        void (*set)(ChannelRec&);
        int combo;
        QString expected;
    };
    const TextCase cases[] = {
        {"Own_ID 1", [](ChannelRec& c) { c.Own_ID = 1; }, 6, "Beta"},
        {"Own_ID 300", [](ChannelRec& c) { c.Own_ID = 300; }, 6, "Alpha"},
        {"Own_ID -1", [](ChannelRec& c) { c.Own_ID = -1; }, 6, "Alpha"},
        {"Own_ID unused", [](ChannelRec& c) { c.Own_ID = 7; }, 6, "Alpha"},
        {"GroupID 2", [](ChannelRec& c) { c.GroupID = 2; }, 17, "Team"},
        {"GroupID 300", [](ChannelRec& c) { c.GroupID = 300; }, 17, text(20089)},
        {"GroupID 0", [](ChannelRec& c) { c.GroupID = 0; }, 17, text(20089)},
        {"ScanList 4", [](ChannelRec& c) { c.ScanListIds[0] = 4; }, 32, "Scan E"},
        {"ScanList 255", [](ChannelRec& c) { c.ScanListIds[0] = 255; }, 32, text(20089)},
        {"R2ToneDecGroup 3", [](ChannelRec& c) { c.R2ToneDecGroup = 3; }, 20, "3"},
        {"R2ToneDecGroup 0", [](ChannelRec& c) { c.R2ToneDecGroup = 0; }, 20, text(20050)},
    };
    for (const TextCase& t : cases) {
        t.set(useChannel(3, QStringLiteral("Probe")));
        open(3);
        EXPECT_EQ(combo(t.combo).text(), t.expected) << t.what;
    }
}

TEST_F(ChannelLogicFixture, CodeListsShowTheEntryNumber)
{
    gDtmf.Codes[2].Length = 3;
    gDtmf.Codes[6].Length = 1;
    const QStringList dtmf = Mod_Show_CBL::DtmfListTexts();
    // DTMF entries with a nonzero Length list by their one-based slot, so slots 2 and 6 give "3"
    // and "7".
    ASSERT_EQ(dtmf, QStringList({"3", "7"}));
    ChannelRec& c = useChannel(3, QStringLiteral("Probe"));
    c.Type = 0;
    c.RPGA = 1;
    // The stored DTMF code is zero-based, so the entry "7" is stored as 6.
    c.DTMFCode = static_cast<int16_t>(dtmf.at(1).toInt() - 1);
    *CodeField(c, 34) = 999;  // no such entry: shows as stored, by its entry number
    open(3);
    EXPECT_EQ(combo(10).text(), dtmf.at(1));
    // An unknown code shows one-based like the list entries, so the stored 999 appears as kept
    // entry 1000 and the stored value itself stays 999.
    EXPECT_EQ(combo(34).text(), ModPubFun::KeptEntryText(1000));
    EXPECT_EQ(*CodeField(gChannelEdit, 34), 999);
    // With RPGA 1 on an analog row, Combo1(10), (33) and (34) are on, while (11), (12) and (31)
    // stay off.
    EXPECT_TRUE(enabled(10) && enabled(33) && enabled(34));
    EXPECT_FALSE(enabled(11) || enabled(12) || enabled(31));
}

TEST_F(ChannelLogicFixture, CustomCtcssShowsDefineAndItsFrequency)
{
    ChannelRec& c = useChannel(3, QStringLiteral("Probe"));
    c.Type = 0;
    c.Dec_Type = 1;
    // Position 51 is the last of Combo3(0)'s 52 entries, "Define", which shows the custom
    // frequency.
    c.Dec_CTCSS = 51;
    c.ExtFlag1 = 0;
    // Stored in tenths: 1318 appears in Text2 as "131.8".
    c.Define_CTCSS = 1318;
    c.Enc_Type = 2;
    // 0123 is an octal literal (83). Adding 512 moves the code into the second half of the DCS
    // list, so it shows as "D123I" in Combo3(3).
    c.Enc_DCS = 512 + 0123;
    open(3);
    EXPECT_EQ(logic.Combo3[0].text(), "Define");
    EXPECT_EQ(logic.Text2.text, "131.8");
    EXPECT_TRUE(logic.Combo3[0].visible);
    EXPECT_FALSE(logic.Combo3[2].visible);
    EXPECT_EQ(logic.Combo3[3].text(), "D123I");
    EXPECT_TRUE(logic.Combo3[3].visible);
    EXPECT_FALSE(logic.Combo3[1].visible);
}

TEST_F(ChannelLogicFixture, ToneOutsideItsListShowsAsStoredAndIsKept)
{
    ChannelRec& c = useChannel(3, QStringLiteral("Probe"));
    c.Dec_CTCSS = 60;
    c.Enc_DCS = 2000;
    open(3);
    // Both values lie past the end of their lists (52 and 1024 entries), so they show as kept
    // entries and are not rewritten.
    EXPECT_EQ(logic.Combo3[0].text(), ModPubFun::KeptEntryText(60));
    EXPECT_EQ(logic.Combo3[3].text(), ModPubFun::KeptEntryText(2000));
    EXPECT_EQ(gChannelEdit.Dec_CTCSS, 60);
    EXPECT_EQ(gChannelEdit.Enc_DCS, 2000);
    // Another tone chosen and the kept one again: the stored value comes back.
    logic.SelectCombo3(0, 3);
    EXPECT_EQ(gChannelEdit.Dec_CTCSS, 3);
    // The kept entry is the last one in the list; selecting it again restores the stored 60.
    logic.SelectCombo3(0, logic.Combo3[0].count() - 1);
    EXPECT_EQ(gChannelEdit.Dec_CTCSS, 60);
}

TEST_F(ChannelLogicFixture, UnusedRowStartsFromTheTemplateUnderAUniqueName)
{
    // "CH 1" is already used by row 3, so the unused row 10 is named "CH 2".
    useChannel(3, QStringLiteral("CH 1"));
    gDefaultChannel.Name = QStringLiteral("CH 1");
    gDefaultChannel.Power = 1;
    const ChannelRec before = channel(10);
    open(10);
    // The row stays unused and keeps its own ID, while the other fields such as Power and RX_Fre
    // come from the template.
    EXPECT_EQ(gChannelEdit.Valid, 0);
    EXPECT_EQ(gChannelEdit.ID, 10);
    EXPECT_EQ(gChannelEdit.Power, 1);
    EXPECT_EQ(gChannelEdit.RX_Fre, gDefaultChannel.RX_Fre);
    EXPECT_EQ(logic.Text3.text, "CH 2");
    EXPECT_TRUE(logic.Frame1Enabled);
    // Loading a row only fills the working copy and leaves the table row as it was.
    EXPECT_EQ(channel(10), before);
}

TEST_F(ChannelLogicFixture, NameBoxDecidesTheSettingsFrameAtEveryLoad)
{
    // The box already holds the very name the unused row gets: the frame opens all the same.
    logic.Text3.text = QStringLiteral("CH 1");
    open(10);
    EXPECT_EQ(logic.Text3.text, "CH 1");
    EXPECT_EQ(gChannelEdit.Valid, 0);
    EXPECT_TRUE(logic.Frame1Enabled);

    ChannelRec& unnamed = useChannel(5, QString());
    unnamed.Name.clear();
    open(5);
    // Channel 5 has an empty name, so the box shows the default name while the working copy keeps
    // the empty name.
    EXPECT_EQ(logic.Text3.text, "CH 1") << "an unnamed channel shows its row's default name";
    EXPECT_TRUE(ModShowFreFun::RTrimNul(gChannelEdit.Name).isEmpty());
    EXPECT_TRUE(logic.Frame1Enabled);

    useChannel(6, QStringLiteral("ABCDEFGHIJ"));
    open(6);
    // The box keeps 8 bytes, so a 10-letter name is cut to 8 letters.
    EXPECT_EQ(logic.Text3.text, "ABCDEFGH") << "the box keeps 8 bytes";
}

TEST_F(ChannelLogicFixture, PrevAndNextByRowAndTemplate)
{
    open(1);
    EXPECT_FALSE(logic.prevEnabled());
    EXPECT_TRUE(logic.nextEnabled());
    open(128);
    EXPECT_TRUE(logic.prevEnabled() && logic.nextEnabled());
    EXPECT_EQ(logic.Caption, text(20000) + "---128");
    open(256);
    EXPECT_TRUE(logic.prevEnabled());
    EXPECT_FALSE(logic.nextEnabled());
    EXPECT_TRUE(logic.PrevVisible && logic.NextVisible);

    Frm_X_CH_Logic tpl;
    // Template mode is -1, and row 0 shows that the row does not matter here: the buttons are
    // hidden and the caption is text 29008 with its '&' removed.
    gDefaultChannelMode = -1;
    gDefaultChannel.Power = 3;
    gGridRow[ListKind::Channel] = 0;
    tpl.Form_Load();
    EXPECT_FALSE(tpl.PrevVisible || tpl.NextVisible);
    EXPECT_EQ(tpl.Caption, QString(text(29008)).remove('&'));
    EXPECT_FALSE(tpl.Caption.contains('&'));
    EXPECT_EQ(gChannelEdit.Power, 3);
    // The template's Power 3 selects position 3 of Combo1(1).
    EXPECT_EQ(tpl.Combo1[1].index, 3);
}

namespace {

// Expected enabling by channel type with encryption codes (kind 0) and no signalling.
struct TypeRow
{
    int type;
    bool digital;     // the digital controls
    bool repeater;    // Check1(4)
    bool tones;       // tone kinds, tone lists, custom CTCSS, squelch
    bool signalling;  // Combo1(9)
    bool analogOnly;  // PTT ID, two-tone decode
    bool scrambler;   // Check1(1), Check1(12), Combo1(29)
};

} // namespace

TEST_F(ChannelLogicFixture, EnablingByChannelType)
{
    const TypeRow rows[] = {
        {0, false, false, true, true, true, true},
        {1, true, true, false, false, false, false},
        {2, true, false, true, false, false, true},
        {3, true, true, true, false, false, false},
    };
    for (const TypeRow& t : rows) {
        ChannelRec& c = useChannel(3, QStringLiteral("Probe"));
        c.Type = static_cast<int16_t>(t.type);
        // RPGA 0 turns signalling off, which keeps every code list disabled for every type.
        c.RPGA = 0;
        open(3);
        const QString at = QStringLiteral("type %1").arg(t.type);
        for (int k : {10, 13, 14, 2, 3, 6})
            EXPECT_EQ(checkEnabled(k), t.digital) << at.toStdString() << " Check1 " << k;
        for (int i : {6, 14, 15, 17, 18, 19})
            EXPECT_EQ(enabled(i), t.digital) << at.toStdString() << " Combo1 " << i;
        EXPECT_EQ(logic.ContactEnabled, t.digital) << at.toStdString();
        EXPECT_FALSE(enabled(25)) << at.toStdString() << ": encryption codes, no keys";
        EXPECT_EQ(checkEnabled(4), t.repeater) << at.toStdString();
        for (int i : {3, 4, 8})
            EXPECT_EQ(enabled(i), t.tones) << at.toStdString() << " Combo1 " << i;
        for (const ChoiceList& tone : logic.Combo3)
            EXPECT_EQ(tone.enabled, t.tones) << at.toStdString();
        EXPECT_EQ(logic.Text2.enabled, t.tones) << at.toStdString();
        EXPECT_EQ(enabled(9), t.signalling) << at.toStdString();
        EXPECT_EQ(enabled(13), t.analogOnly) << at.toStdString();
        EXPECT_EQ(enabled(20), t.analogOnly) << at.toStdString();
        for (int i : {10, 11, 12, 31, 33, 34, 35, 36, 37, 38, 39, 40})
            EXPECT_FALSE(enabled(i)) << at.toStdString() << " code list " << i << " with signalling off";
        EXPECT_EQ(checkEnabled(1), t.scrambler) << at.toStdString();
        EXPECT_EQ(checkEnabled(12), t.scrambler) << at.toStdString();
        EXPECT_EQ(enabled(29), t.scrambler) << at.toStdString();
        // Combo1(30) is off for every type here; the next test shows it also needs Combo1(29) at
        // position 12.
        EXPECT_FALSE(enabled(30)) << at.toStdString();
        for (int k : {0, 8, 11, 5, 7})
            EXPECT_TRUE(checkEnabled(k)) << at.toStdString() << " Check1 " << k;
    }
}

TEST_F(ChannelLogicFixture, CustomScramblingFrequencyNeedsPositionTwelve)
{
    ChannelRec& c = useChannel(3, QStringLiteral("Probe"));
    c.Type = 0;
    Scramble(c) = 12;
    open(3);
    EXPECT_TRUE(enabled(30));
    // EnableByChannelType is called directly to test the list position and the type apart from a
    // full load.
    logic.Combo1[29].index = 3;
    logic.EnableByChannelType(2);
    EXPECT_FALSE(enabled(30));
    logic.Combo1[29].index = 12;
    logic.EnableByChannelType(1);
    EXPECT_FALSE(enabled(30)) << "digital types never offer it";
    // Type 7 matches no per-type case, so Combo1(30) keeps the off state from the call before.
    logic.EnableByChannelType(7);
    EXPECT_FALSE(enabled(30)) << "a type outside 0 to 3 changes nothing in the per-type step";
}

TEST_F(ChannelLogicFixture, MixedTypeShowsItsSignallingInADisabledList)
{
    ChannelRec& c = useChannel(3, QStringLiteral("Probe"));
    c.Type = 3;
    c.RPGA = 1;
    open(3);
    // RPGA 1 shows as the second entry of Combo1(9), even though the list is disabled for type 3.
    EXPECT_EQ(combo(9).text(), text(20063));
    EXPECT_FALSE(enabled(9));
    for (int i : {10, 11, 12, 31, 33, 34, 35, 36, 37, 38, 39, 40})
        EXPECT_FALSE(enabled(i)) << i;
    EXPECT_EQ(gChannelEdit.RPGA, 1) << "forcing Off during the load writes nothing";
}

TEST_F(ChannelLogicFixture, EncryptionByKindAndKey)
{
    gEncryptKeyList[0].key_id = 11;
    struct KeyCase
    {
        int kind, type, key;
        bool codes, keys, multi;
    };
    const KeyCase cases[] = {
        {0, 1, 0, true, false, false},
        {0, 1, 1, true, false, true},  // the key decides the multiple-key lists at the end
        {0, 0, 1, false, false, false},
        {1, 1, 0, false, true, false},
        {1, 1, 1, false, true, true},
        {1, 0, 1, false, false, false},
        {2, 1, 1, false, true, true},
        {2, 3, 0, false, true, false},
    };
    for (const KeyCase& t : cases) {
        // DigiEmgKind 0 uses the code lists 18 and 19, while kinds 1 and 2 use the key list 25. A
        // type 0 row turns all of them off.
        gOption.DigiEmgKind = static_cast<uint8_t>(t.kind);
        ChannelRec& c = useChannel(3, QStringLiteral("Probe"));
        c.Type = static_cast<int16_t>(t.type);
        c.EMG_Key = static_cast<int16_t>(t.key);
        open(3);
        const std::string at = QStringLiteral("kind %1 type %2 key %3").arg(t.kind).arg(t.type).arg(t.key).toStdString();
        EXPECT_EQ(enabled(18), t.codes) << at;
        EXPECT_EQ(enabled(19), t.codes) << at;
        EXPECT_EQ(enabled(25), t.keys) << at;
        // Combo1(27) and (28) are on only with a nonzero EMG_Key on a type that allows encryption.
        EXPECT_EQ(enabled(27), t.multi) << at;
        EXPECT_EQ(enabled(28), t.multi) << at;
    }
}

TEST_F(ChannelLogicFixture, KeyIsFoundByItsSlot)
{
    gOption.DigiEmgKind = 1;
    gEncryptKeyList[0].key_id = 11;
    gEncryptKeyList[5].key_id = 66;
    ChannelRec& c = useChannel(3, QStringLiteral("Probe"));
    c.Type = 1;
    // EMG_Key is the slot plus one: 6 finds slot 5 ("66") and 1 finds slot 0 ("11"). Key 3 names
    // the empty slot 2, and 0 and 300 name no slot, so each shows the first entry.
    const std::pair<int, QString> cases[] = {{6, "66"}, {1, "11"}, {3, text(20050)}, {0, text(20050)}, {300, text(20050)}};
    for (const auto& [key, shown] : cases) {
        c.EMG_Key = static_cast<int16_t>(key);
        open(3);
        EXPECT_EQ(combo(25).count(), 3);
        EXPECT_EQ(combo(25).text(), shown) << "EMG_Key " << key;
        // The list always has the same 3 entries, and the load never rewrites EMG_Key.
        EXPECT_EQ(gChannelEdit.EMG_Key, key);
    }
}

TEST_F(ChannelLogicFixture, SquelchModesFollowToneAndSignalling)
{
    struct SquelchCase
    {
        const char* what;
        int invert, rx, tx, rpga, sqlcon;
        QList<long long> items;
        int index;
    };
    // The squelch list grows with the tones and signalling that count. With the scrambler on, the
    // transmit tone counts instead of the receive tone. A stored mode with no entry still shows
    // position 0.
    const SquelchCase cases[] = {
        {"scrambler: the transmit tone counts", 1, 0, 1, 0, 1, {20068, 20069}, 1},
        {"no scrambler: the receive tone counts", 0, 0, 1, 0, 1, {20068}, 0},
        {"signalling only", 0, 0, 0, 2, 2, {20068, 20070}, 1},
        {"tone and signalling", 0, 2, 0, 4, 4, {20068, 20069, 20070, 20071, 20072}, 4},
        {"no tone, stored mode 3", 0, 0, 0, 0, 3, {20068}, 0},
    };
    for (const SquelchCase& t : cases) {
        ChannelRec& c = useChannel(3, QStringLiteral("Probe"));
        c.Type = 0;
        c.TalkAround = 0;
        c.Invert = static_cast<int16_t>(t.invert);
        c.Dec_Type = static_cast<int16_t>(t.rx);
        c.Enc_Type = static_cast<int16_t>(t.tx);
        c.RPGA = static_cast<int16_t>(t.rpga);
        c.SQLCON = static_cast<int16_t>(t.sqlcon);
        open(3);
        QStringList items;
        for (long long id : t.items)
            items << text(id);
        EXPECT_EQ(combo(8).items, items) << t.what;
        EXPECT_EQ(combo(8).index, t.index) << t.what;
        EXPECT_EQ(gChannelEdit.SQLCON, t.sqlcon) << t.what << ": the load keeps the stored mode";
    }
}

TEST_F(ChannelLogicFixture, BusyLockListKeepsAFittingPosition)
{
    ChannelRec& c = useChannel(3, QStringLiteral("Probe"));
    c.Type = 0;
    c.RepLock = 2;
    open(3);
    EXPECT_EQ(logic.Label2[7], text(20027));
    // With kind 1 the list keeps position 2, and the label switches to text 20081.
    logic.InitBusyLockList(1);
    EXPECT_EQ(combo(7).index, 2);
    EXPECT_EQ(combo(7).text(), text(20084));
    EXPECT_EQ(logic.Label2[7], text(20081));
    logic.Combo1[7].index = 3;
    // Position 3 does not exist in the 3-entry list for kind 0, so position 0 is selected.
    logic.InitBusyLockList(0);
    EXPECT_EQ(combo(7).count(), 3);
    EXPECT_EQ(combo(7).index, 0);
    logic.Combo1[7].index = -1;
    logic.InitBusyLockList(3);
    EXPECT_EQ(combo(7).index, -1) << "nothing selected stays so";
}

TEST_F(ChannelLogicFixture, ScanListBytesAreShownTidiedAndKeptInTheWorkingCopy)
{
    addScanList(3, QStringLiteral("Four"));
    addScanList(1, QStringLiteral("Two"));
    gScanListTable[9].Valid = 0;
    gScanListTable[9].name = QStringLiteral("Ten");
    ChannelRec& c = useChannel(3, QStringLiteral("Probe"));
    // The 255 entries are empty, the second 3 repeats an earlier entry, slot 9 is unused, and 20
    // is no list. What remains, in order, is 3 then 1.
    c.ScanListIds = {3, 255, 3, 9, 20, 1, 255, 255};
    const ChannelRec stored = c;
    open(3);
    EXPECT_EQ(gChScanListCount, 2);
    EXPECT_EQ(gChScanList[0], 3);
    EXPECT_EQ(gChScanList[1], 1);
    // The working copy keeps the stored bytes until the user changes the channel's scan lists.
    EXPECT_EQ(gChannelEdit.ScanListIds, stored.ScanListIds);
    EXPECT_EQ(logic.List1, QStringList({"Four", "Two"}));
    EXPECT_EQ(channel(3), stored);
    EXPECT_TRUE(Mod_Edit_ScanList::IsInChScanList(1));
    EXPECT_FALSE(Mod_Edit_ScanList::IsInChScanList(9));
}

TEST_F(ChannelLogicFixture, ScramblerAndTalkAroundKeepOnlyOne)
{
    for (int previousInvert : {0, 1}) {
        // The box states left by the previous channel decide which of the two survives.
        ChannelRec& prev = useChannel(4, QStringLiteral("Prev"));
        prev.Type = 0;
        prev.Invert = static_cast<int16_t>(previousInvert);
        prev.TalkAround = 0;
        open(4);
        ChannelRec& c = useChannel(3, QStringLiteral("Probe"));
        c.Type = 0;
        c.Invert = 1;
        c.TalkAround = 1;
        open(3);
        // Both flags are stored as 1, but the load keeps only one of them. Which one survives
        // depends on the box states left by the previously loaded channel.
        EXPECT_EQ(gChannelEdit.Invert + gChannelEdit.TalkAround, 1) << previousInvert;
        EXPECT_EQ(logic.Check1[1].value, gChannelEdit.Invert);
        EXPECT_EQ(logic.Check1[7].value, gChannelEdit.TalkAround);
    }
}

TEST_F(ChannelLogicFixture, TdmaTwoShowsTickedAndIsKept)
{
    ChannelRec& c = useChannel(3, QStringLiteral("Probe"));
    c.Type = 1;
    c.TDMA = 2;
    open(3);
    // TDMA 2 shows as a tick while the working copy keeps the stored 2.
    EXPECT_EQ(logic.Check1[2].value, 1);
    EXPECT_EQ(gChannelEdit.TDMA, 2);
}

TEST_F(ChannelLogicFixture, ASecondLoadLeavesEveryListTheSameSize)
{
    gEncryptKeyList[2].key_id = 5;
    open(1);
    std::array<int, Frm_X_CH_Logic::kCombo1Count> sizes{};
    for (std::size_t i = 0; i < sizes.size(); ++i)
        sizes[i] = logic.Combo1[i].count();
    open(2);
    for (std::size_t i = 0; i < sizes.size(); ++i)
        EXPECT_EQ(logic.Combo1[i].count(), sizes[i]) << "Combo1 " << i;
    EXPECT_EQ(combo(24).count(), 8);
    EXPECT_EQ(combo(25).items.count(text(20050)), 1);
    EXPECT_EQ(logic.Combo2.count(), 256);
}

TEST_F(ChannelLogicFixture, APRSRowsFollowTheFeatureFlags)
{
    open(1);
    // Both APRS flags are off here, so all four APRS rows are hidden.
    for (int i : {21, 22, 23, 24})
        EXPECT_FALSE(combo(i).visible) << i;
    gFeatureFlags[FeatureFlag::AnaAprs] = 1;
    open(1);
    EXPECT_TRUE(combo(21).visible && combo(22).visible);
    EXPECT_FALSE(combo(23).visible || combo(24).visible);
    gFeatureFlags[FeatureFlag::AnaAprs] = 0;
    gFeatureFlags[FeatureFlag::DigiAnaAprs] = 1;
    open(1);
    // DigiAnaAprs shows rows 21, 23 and 24; AnaAprs alone shows rows 21 and 22.
    EXPECT_TRUE(combo(21).visible && combo(23).visible && combo(24).visible);
    EXPECT_FALSE(combo(22).visible);
}

TEST_F(ChannelLogicFixture, AprsReportListsFollowEachChannel)
{
    ChannelRec& a = useChannel(3, QStringLiteral("A"));
    a.AprsUpDateKind = 2;
    ChannelRec& b = useChannel(4, QStringLiteral("B"));
    b.AprsUpDateKind = 1;
    open(3);
    // AprsUpDateKind 2 turns off row 22 and turns on rows 23 and 24; kind 1 does the reverse.
    EXPECT_FALSE(enabled(22));
    EXPECT_TRUE(enabled(23) && enabled(24));
    open(4);
    EXPECT_TRUE(enabled(22));
    EXPECT_FALSE(enabled(23) || enabled(24));
}

TEST_F(ChannelLogicFixture, LoadingLeavesTheCodeplugUnchanged)
{
    ASSERT_FALSE(ModPreFile::IsCodeplugChanged());
    const ChannelTable before = gChannelList;
    for (int r : {1, 2, 3, 256})
        open(r);
    // After four loads, including the last row 256, the table is unchanged and the codeplug is
    // still not marked as changed.
    EXPECT_EQ(gChannelList, before);
    EXPECT_FALSE(ModPreFile::IsCodeplugChanged());
}
