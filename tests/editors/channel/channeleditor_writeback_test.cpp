// The channel editor's choices written into the working copy: one case per list, the follow-ups,
// the frequency and custom CTCSS boxes, the name box and the contact button.
#include "ChannelEditorFixture.h"

#include "codeplug/ContactPicker.h"
#include "core/ModShowFreFun.h"
#include "core/ModShowFreFun_Check.h"
#include "editors/channel/ChannelEditFields.h"
#include "editors/channel/Mod_Edit_ScanList.h"

#include <functional>

using namespace ChannelEditFields;

namespace {

// Fixture that fills the tables the editor's lists are drawn from, then opens channel 3 as an
// analog channel with signalling, scrambler and talk-around off, so each test starts from the same
// working copy in gChannelEdit.
class WriteBackTest : public ChannelLogicFixture
{
protected:
    void SetUp() override
    {
        ChannelLogicFixture::SetUp();
        // Radio IDs 2 and 5 become valid as "Alpha" and "Beta"; choosing "Beta" is expected to
        // store 5, and an unknown name falls back to 2, the first valid one.
        for (int s : {2, 5}) {
            gRadioIdList[static_cast<std::size_t>(s)].Valid = 1;
            gRadioIdList[static_cast<std::size_t>(s)].Name = s == 2 ? QStringLiteral("Alpha") : QStringLiteral("Beta");
        }
        // Group-call slot 4 is named "Team"; the cases expect choosing it to store GroupID 5, one
        // above the slot index.
        gGCallList[4].Valid = 1;
        gGCallList[4].G_Name = QStringLiteral("Team");
        gGCallList[4].G_Count = 1;
        addScanList(6, QStringLiteral("Scan 7"));
        // Three entries in each code and ID table are marked usable, so the numbered lists offer
        // "1" to "3"; most cases then expect item n to store n - 1 (combo 11 "3" stores 2), while
        // combo 20 stores n itself and 0 for its none item.
        for (int e = 0; e < 3; ++e) {
            gDtmf.Codes[static_cast<std::size_t>(e)].Length = 2;
            gTone2.Codes[static_cast<std::size_t>(e)].Valid = 1;
            gTone5.IdList[static_cast<std::size_t>(e)].Valid = 1;
            gMdc.IdList[static_cast<std::size_t>(e)].Valid = 1;
            gTone2DecodeList[static_cast<std::size_t>(e)].Valid = 1;
        }
        gEncryptKeyList[6].key_id = 42;  // the only key, in slot 7
        // These edits must come before open(3), since the editor loads from this record;
        // ScanListIds uses 255 for an unused place.
        ChannelRec& c = useChannel(3, QStringLiteral("Probe"));
        c.Type = 0;
        c.Dec_Type = c.Enc_Type = 0;
        c.Invert = c.TalkAround = 0;
        c.RPGA = 0;
        c.ScanListIds = {6, 1, 2, 255, 255, 255, 255, 255};
        addScanList(1, QStringLiteral("Scan 2"));
        addScanList(2, QStringLiteral("Scan 3"));
        // Opened last so every list is built from the tables filled above.
        open(3);
    }
    // Selects the item with this text.
    void choose(int i, const QString& itemText)
    {
        const int at = static_cast<int>(combo(i).items.indexOf(itemText));
        ASSERT_GE(at, 0) << "Combo1 " << i << " lacks " << itemText.toStdString();
        logic.SelectCombo1(i, at);
    }
};

// One row of the table-driven check; item and field are functions so the text is looked up through
// the fixture and the field is read after the choice, not when the row is built.
struct ChoiceCase
{
    int combo;
    std::function<QString()> item;  // the item chosen
    std::function<int()> field;     // the field read back
    int expected;
};

} // namespace

// Each row picks one item and reads one field back; the expected values show the mapping, e.g.
// combo 24 "8" stores 7, combo 25 "42" stores the key's slot 7, combo 30 "1.3k" stores 13 and
// "4.1k" 41, and combo 17's none item stores 0.
TEST_F(WriteBackTest, EveryListStoresItsField)
{
    // t gives the text for a string id, captured by the row lambdas.
    auto t = [this](long long id) { return text(id); };
    ChannelRec& e = gChannelEdit;
    // Rows run in order on one shared working copy; combos 17, 20 and 30 appear twice so both a
    // named and a second item are checked.
    const ChoiceCase cases[] = {
        {1, [&] { return t(20059); }, [&] { return int(e.Power); }, 2},
        {2, [&] { return t(10068); }, [&] { return int(e.WN); }, 1},
        {6, [] { return QStringLiteral("Beta"); }, [&] { return int(e.Own_ID); }, 5},
        {7, [&] { return t(20067); }, [&] { return int(e.RepLock); }, 2},
        {9, [&] { return t(20064); }, [&] { return int(e.RPGA); }, 2},
        {10, [] { return QStringLiteral("1"); }, [&] { return int(e.DTMFCode); }, 0},
        {11, [] { return QStringLiteral("3"); }, [&] { return int(e.RPGRCODE_2T); }, 2},
        {12, [] { return QStringLiteral("2"); }, [&] { return int(e.RPGRCODE_5T); }, 1},
        {13, [&] { return t(20075); }, [&] { return int(e.Ptt_ID); }, 3},
        {14, [] { return QStringLiteral("7"); }, [&] { return int(e.CC); }, 7},
        {15, [&] { return t(20078); }, [&] { return int(e.Slot); }, 1},
        {17, [] { return QStringLiteral("Team"); }, [&] { return int(e.GroupID); }, 5},
        {17, [&] { return t(20089); }, [&] { return int(e.GroupID); }, 0},
        {18, [] { return QStringLiteral("32"); }, [&] { return int(e.NormalEmgCode); }, 32},
        {19, [&] { return t(20163); }, [&] { return int(EncryptType(e)); }, 2},
        {20, [] { return QStringLiteral("3"); }, [&] { return int(e.R2ToneDecGroup); }, 3},
        {20, [&] { return t(20050); }, [&] { return int(e.R2ToneDecGroup); }, 0},
        {22, [&] { return t(20074); }, [&] { return int(e.AnaAprsUpDate); }, 2},
        {23, [&] { return t(20085); }, [&] { return int(e.DigiAprsUpDate); }, 1},
        {24, [] { return QStringLiteral("8"); }, [&] { return int(e.DigiAprsUpNum); }, 7},
        {25, [] { return QStringLiteral("42"); }, [&] { return int(e.EMG_Key); }, 7},
        {26, [&] { return t(20085); }, [&] { return int(e.roam_forbid); }, 1},
        {27, [&] { return t(39007); }, [&] { return int(e.mul_emg); }, 1},
        {28, [&] { return t(39007); }, [&] { return int(e.random_emg); }, 1},
        {29, [] { return QStringLiteral("5"); }, [&] { return int(Scramble(e)); }, 5},
        {30, [] { return QStringLiteral("1.3k"); }, [&] { return int(ScrambleFreq(e)); }, 13},
        {30, [] { return QStringLiteral("4.1k"); }, [&] { return int(ScrambleFreq(e)); }, 41},
        {31, [] { return QStringLiteral("2"); }, [&] { return int(MdcCode(e)); }, 1},
        {33, [] { return QStringLiteral("2"); }, [&] { return int(e.ExtOptions[6]); }, 1},
        {34, [] { return QStringLiteral("3"); }, [&] { return int(e.ExtOptions[7]); }, 2},
        {35, [] { return QStringLiteral("2"); }, [&] { return int(e.ExtOptions[0]); }, 1},
        {36, [] { return QStringLiteral("3"); }, [&] { return int(e.ExtOptions[1]); }, 2},
        {37, [] { return QStringLiteral("2"); }, [&] { return int(e.ExtOptions[2]); }, 1},
        {38, [] { return QStringLiteral("3"); }, [&] { return int(e.ExtOptions[3]); }, 2},
        {39, [] { return QStringLiteral("2"); }, [&] { return int(e.ExtOptions[4]); }, 1},
        {40, [] { return QStringLiteral("3"); }, [&] { return int(e.ExtOptions[5]); }, 2},
        {32, [] { return QStringLiteral("Scan 3"); }, [&] { return int(e.ScanListIds[0]); }, 2},
    };
    for (const ChoiceCase& c : cases) {
        // Start each case from a selection other than the one chosen.
        logic.Combo1[static_cast<std::size_t>(c.combo)].index = -1;
        // The item is read again for the failure message, which names the combo and the item text.
        choose(c.combo, c.item());
        EXPECT_EQ(c.field(), c.expected) << "Combo1 " << c.combo << " item " << c.item().toStdString();
    }
}

// A chosen text that matches nothing stores a fallback: the own ID goes to 2, the first valid
// radio ID; the scan-list none item puts 255 in the first place while places two and three keep 1
// and 2; a non-numeric item on combo 11 stores 0.
TEST_F(WriteBackTest, NameLookUpsFallBack)
{
    // "Ghost" is added to the combo's items only, not to the radio-ID table, so the name look-up
    // fails.
    logic.Combo1[6].items << QStringLiteral("Ghost");
    choose(6, QStringLiteral("Ghost"));
    EXPECT_EQ(gChannelEdit.Own_ID, 2) << "the first used radio ID, not 0";
    choose(32, text(20089));
    EXPECT_EQ(gChannelEdit.ScanListIds, (std::array<uint8_t, 8>{255, 1, 2, 255, 255, 255, 255, 255}));
    logic.Combo1[11].items << QStringLiteral("x");
    choose(11, QStringLiteral("x"));
    EXPECT_EQ(gChannelEdit.RPGRCODE_2T, 0) << "an item that is no number stores 0";
}

// Clicks on combos 5 and 16 and on check box 5 must leave the working copy exactly as it was, and
// so must a real choice made while IsLoading is set.
TEST_F(WriteBackTest, HiddenControlsAndTheLoadWriteNothing)
{
    const ChannelRec before = gChannelEdit;
    logic.Combo1_Click(5);
    logic.Combo1_Click(16);
    logic.SetCheck1(5, 1);
    EXPECT_EQ(gChannelEdit, before);
    // A nonzero IsLoading marks the editor as filling its controls; selections made then must not
    // be written back.
    logic.IsLoading = -1;
    choose(1, text(20060));
    EXPECT_EQ(gChannelEdit, before);
}

// Combo 8 offers only the squelch modes the current signalling and tones allow, but SQLCON stores
// the mode's place among all five: with signalling only the list is modes 0 and 2, so its second
// item stores 2, not 1.
TEST_F(WriteBackTest, SquelchModeIsStoredByItsPlaceAmongAllModes)
{
    choose(9, text(20063));  // signalling only: modes 0 and 2
    ASSERT_EQ(combo(8).count(), 2);
    choose(8, text(20070));
    EXPECT_EQ(gChannelEdit.SQLCON, 2);
    // Adding a tone on combo 3 rebuilds combo 8 with all five modes and keeps the mode already
    // chosen.
    choose(3, text(20079));  // a tone as well: all five
    ASSERT_EQ(combo(8).count(), 5);
    EXPECT_EQ(combo(8).text(), text(20070)) << "the rebuilt list keeps the mode";
    choose(8, text(20071));
    EXPECT_EQ(gChannelEdit.SQLCON, 3);
    EXPECT_TRUE(logic.Combo3[0].visible);
    // With the tone removed, mode 3 drops out, the selection falls back to the first mode and
    // SQLCON to 0, and Combo3 items 0 and 2 are hidden.
    choose(3, text(20050));  // the tone goes: mode 3 is no longer offered
    EXPECT_EQ(combo(8).text(), text(20068));
    EXPECT_EQ(gChannelEdit.SQLCON, 0);
    EXPECT_FALSE(logic.Combo3[0].visible || logic.Combo3[2].visible);
}

// Choosing a channel type on combo 0 stores Type, sets RPGA and its combo back to 0, and re-runs
// the enabling: type 2 disables combos 9 and 10 and enables 6, and the type for item 20054
// disables combo 3 and the custom CTCSS box.
TEST_F(WriteBackTest, TypeChangeRunsTheEnablingAndForcesSignallingOff)
{
    choose(9, text(20063));
    ASSERT_EQ(gChannelEdit.RPGA, 1);
    EXPECT_TRUE(enabled(10) && enabled(33) && enabled(34));
    choose(0, text(20055));
    EXPECT_EQ(gChannelEdit.Type, 2);
    EXPECT_EQ(gChannelEdit.RPGA, 0);
    EXPECT_EQ(combo(9).index, 0);
    EXPECT_FALSE(enabled(9) || enabled(10));
    EXPECT_TRUE(enabled(6));
    choose(0, text(20054));
    EXPECT_FALSE(enabled(3) || logic.Text2.enabled);
}

// Three follow-ups: the report method on combo 21 decides whether combo 22 or combos 23 and 24 are
// enabled; combos 27 and 28 are enabled only when the type allows it and combo 25 holds a key;
// combo 30 is enabled only for one scrambler item on combo 29.
TEST_F(WriteBackTest, ReportMethodKeyAndScramblingFollowUps)
{
    choose(21, text(20054));
    EXPECT_EQ(gChannelEdit.AprsUpDateKind, 2);
    EXPECT_FALSE(enabled(22));
    EXPECT_TRUE(enabled(23) && enabled(24));
    choose(21, text(20053));
    EXPECT_TRUE(enabled(22));
    EXPECT_FALSE(enabled(23) || enabled(24));

    choose(25, QStringLiteral("42"));
    EXPECT_FALSE(enabled(27) || enabled(28)) << "analog type";
    choose(0, text(20054));
    choose(25, text(20050));
    EXPECT_EQ(gChannelEdit.EMG_Key, 0);
    choose(25, QStringLiteral("42"));
    EXPECT_TRUE(enabled(27) && enabled(28));

    choose(0, text(20053));
    // Set directly so the last check shows that picking a numbered scramble leaves the stored
    // frequency at 20.
    ScrambleFreq(gChannelEdit) = 20;
    choose(29, text(39083));
    EXPECT_TRUE(enabled(30));
    choose(29, QStringLiteral("4"));
    EXPECT_FALSE(enabled(30));
    EXPECT_EQ(ScrambleFreq(gChannelEdit), 20);
}

// Combo 25 shows key numbers, so two slots holding 42 give two equal items; selecting by index
// shows the stored value is the chosen item's slot: index 2 stores 7, index 1 stores 2.
TEST_F(WriteBackTest, KeyNumbersHeldTwiceStoreTheChosenSlot)
{
    gEncryptKeyList[1].key_id = 42;  // slot 2 and slot 7 both hold key 42
    // Reopened so combo 25 is rebuilt from the changed key table.
    open(3);
    ASSERT_EQ(combo(25).items, QStringList({text(20050), "42", "42"}));
    logic.SelectCombo1(25, 2);
    EXPECT_EQ(gChannelEdit.EMG_Key, 7);
    logic.SelectCombo1(25, 1);
    EXPECT_EQ(gChannelEdit.EMG_Key, 2);
}

// Scrambler (box 1) and talk-around (box 7) exclude each other: setting one clears the other's
// field and box. With only a receive tone chosen, combo 8 has one mode without the scrambler and
// two with it, and drops back to one when the scrambler is cleared.
TEST_F(WriteBackTest, ScramblerAndTalkAroundClearEachOther)
{
    logic.SetCheck1(1, 1);
    EXPECT_EQ(gChannelEdit.Invert, 1);
    logic.SetCheck1(7, 1);
    EXPECT_EQ(gChannelEdit.TalkAround, 1);
    EXPECT_EQ(gChannelEdit.Invert, 0);
    EXPECT_EQ(logic.Check1[1].value, 0);
    choose(4, text(20079));
    ASSERT_EQ(combo(8).count(), 1) << "no scrambler: the receive tone counts";
    logic.SetCheck1(1, 1);
    EXPECT_EQ(gChannelEdit.TalkAround, 0);
    EXPECT_EQ(logic.Check1[7].value, 0);
    EXPECT_EQ(combo(8).count(), 2) << "the scrambler rebuilt the squelch list on the transmit tone";
    logic.SetCheck1(1, 0);
    EXPECT_EQ(combo(8).count(), 1);
}

// Each box is set to 1 and back to 0 and its field must follow both times; boxes 1, 5 and 7 are
// checked in other tests.
TEST_F(WriteBackTest, CheckBoxesStoreTheirFields)
{
    const std::pair<int, std::function<int()>> boxes[] = {
        {0, [] { return int(gChannelEdit.OVIE); }},          {2, [] { return int(gChannelEdit.TDMA); }},
        {3, [] { return int(gChannelEdit.TRUNK); }},         {6, [] { return int(gChannelEdit.OacsuSet); }},
        {8, [] { return int(gChannelEdit.Alone); }},         {10, [] { return int(gChannelEdit.emgonoff); }},
        {11, [] { return int(gChannelEdit.auto_scan); }},    {12, [] { return int(Compander(gChannelEdit)); }},
        {13, [] { return int(AprsRx(gChannelEdit)); }},      {14, [] { return int(DigiDuplex(gChannelEdit)); }},
        {4, [] { return int(gChannelEdit.BS_Mode); }},       {9, [] { return int(gChannelEdit.GPS_Report); }},
    };
    for (const auto& [k, field] : boxes) {
        logic.SetCheck1(k, 1);
        EXPECT_EQ(field(), 1) << k;
        logic.SetCheck1(k, 0);
        EXPECT_EQ(field(), 0) << k;
    }
}

// ApplyFrequencies shows both boxes with five decimals and sets Dup from transmit against receive:
// below gives 2 (438.5 to 430.9, offset 7.6), above gives 1, equal, empty or non-numeric transmit
// gives 0 with the receive text copied over; 438.50002 to 438.51 stores 0.01 on the 10 Hz grid,
// not 0.00998.
TEST_F(WriteBackTest, FrequencyBoxesSetDirectionAndOffset)
{
    struct FreqCase
    {
        QString rx, tx;
        QString rxShown, txShown;
        int dup;
        double offset;
    };
    const FreqCase cases[] = {
        {"438.5", "430.9", "438.50000", "430.90000", 2, 7.6},
        {"438.5", "440", "438.50000", "440.00000", 1, 1.5},
        {"438.5", "438.50000", "438.50000", "438.50000", 0, 0},
        {"438.5", "", "438.50000", "438.50000", 0, 0},
        {"438.5", "abc", "438.50000", "438.50000", 0, 0},
        {"438.50002", "438.51", "438.50000", "438.51000", 1, 0.01},
    };
    for (const FreqCase& t : cases) {
        logic.Text1[0].text = t.rx;
        logic.Text1[1].text = t.tx;
        logic.ApplyFrequencies();
        EXPECT_EQ(logic.Text1[0].text, t.rxShown) << t.rx.toStdString();
        EXPECT_EQ(logic.Text1[1].text, t.txShown) << t.tx.toStdString();
        EXPECT_EQ(gChannelEdit.Dup, t.dup) << t.tx.toStdString();
        EXPECT_NEAR(gChannelEdit.Offset_Fre, t.offset, 1e-9) << t.tx.toStdString();
    }
    // Every frequency here is in band, so no message may be shown.
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// An offset worked out from the two frequencies lies on the radio's 10 Hz grid, exactly as a read
// of the radio gives it back (its eight digits divided by 100000): 461.8375 - 456.8 is 5.0375,
// not the 5.037499999999966 the subtraction leaves.
TEST_F(WriteBackTest, OffsetOfTwoFrequenciesIsStoredAsTheRadioKeepsIt)
{
    struct OffsetCase
    {
        QString rx, tx;
        int dup;
        int32_t tenHz;  // the offset's digits on the radio
    };
    const OffsetCase cases[] = {
        {"456.8", "461.8375", 1, 503750},
        {"461.8375", "456.8", 2, 503750},
        {"430.0125", "439.9875", 1, 997500},
        {"479.99995", "400.00005", 2, 7999990},
        {"438.5", "430.9", 2, 760000},
    };
    for (const OffsetCase& t : cases) {
        logic.Text1[0].text = t.rx;
        logic.Text1[1].text = t.tx;
        logic.ApplyFrequencies();
        EXPECT_EQ(gChannelEdit.Dup, t.dup) << t.rx.toStdString() << " " << t.tx.toStdString();
        // EXPECT_EQ, not EXPECT_NEAR: the stored double must equal tenHz / 100000.0 exactly, e.g.
        // 503750 gives 5.0375; on failure the value is printed with 17 significant digits to show
        // any residue.
        EXPECT_EQ(gChannelEdit.Offset_Fre, t.tenHz / 100000.0)
            << t.rx.toStdString() << " " << t.tx.toStdString() << ": "
            << QString::number(gChannelEdit.Offset_Fre, 'g', 17).toStdString();
    }
}

// With talk-around on, a receive frequency of 500 is out of band: both boxes get the text
// GetCheckedFreqText gives for "500", two messages appear, the first being text 2001, and
// talk-around stays as no offset results; 438.5 with 431.5 then gives an offset and clears
// talk-around in field and box.
TEST_F(WriteBackTest, OutOfBandFrequenciesWarnAndTalkAroundGoesWithAnOffset)
{
    logic.SetCheck1(7, 1);
    // Zeroed so the receive box no longer matches the stored frequency.
    gChannelEdit.RX_Fre = 0;
    logic.Text1[0].text = QStringLiteral("500");
    logic.Text1[1].text = QStringLiteral("10");
    logic.ApplyFrequencies();
    const QString edge = ModShowFreFun::GetCheckedFreqText(QStringLiteral("500"), 0, 0);
    EXPECT_EQ(logic.Text1[0].text, edge);
    EXPECT_EQ(logic.Text1[1].text, edge) << "out of band: the receive frequency";
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown.at(0).text, text(2001));
    EXPECT_EQ(gChannelEdit.TalkAround, 1) << "no offset, talk-around stays";
    logic.Text1[1].text = QStringLiteral("431.5");
    logic.Text1[0].text = QStringLiteral("438.5");
    logic.ApplyFrequencies();
    EXPECT_EQ(gChannelEdit.TalkAround, 0);
    EXPECT_EQ(logic.Check1[7].value, 0);
}

// A channel with a transmit offset and talk-around (a radio read or another tool's file), its
// receive frequency one digit finer than the box shows: leaving either box as it showed stores
// nothing, and OK keeps the record; a receive frequency the user changes takes talk-around off.
class FreqBoxesKeep : public ChannelLogicFixture
{
};

// The stored 438.500004 is 4 Hz above the shown 438.50000; re-reading the box would lose that, so
// the record must stay identical through three untouched ApplyFrequencies calls and the commit.
TEST_F(FreqBoxesKeep, BoxesLeftAsTheyShowedStoreNothing)
{
    ChannelRec& c = useChannel(4, QStringLiteral("Offset"));
    c.Invert = 0;
    c.RX_Fre = 438.500004;
    c.Dup = 1;
    c.Offset_Fre = 5;
    c.TalkAround = 1;
    const ChannelRec before = c;
    open(4);
    ASSERT_EQ(logic.Text1[0].text, QStringLiteral("438.50000"));
    ASSERT_EQ(logic.Check1[7].value, 1);
    // box only labels the trace; each pass makes the same call, as focus leaving box 0, then 1,
    // then 0 again.
    for (int box : {0, 1, 0}) {
        SCOPED_TRACE(box);
        logic.ApplyFrequencies();  // the focus leaves the box untouched
        EXPECT_EQ(gChannelEdit, before);
        EXPECT_EQ(logic.Check1[7].value, 1);
    }
    // OK is pressed, then the timer handler runs the commit; Closed shows it finished.
    logic.PressButton(RecordEditor::ModeOk);
    EXPECT_EQ(logic.Timer_OK_Timer(), RecordEditor::Outcome::Closed);
    EXPECT_EQ(channel(4), before);
    EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.shown.value(0).text.toStdString();

    open(4);
    // A typed receive frequency is stored exactly and keeps Dup 1, but talk-around is cleared in
    // field and box.
    logic.Text1[0].text = QStringLiteral("439");
    logic.ApplyFrequencies();
    EXPECT_EQ(gChannelEdit.RX_Fre, 439.0);
    EXPECT_EQ(gChannelEdit.Dup, 1);
    EXPECT_EQ(gChannelEdit.TalkAround, 0) << "an offset on a frequency the user typed: no talk-around";
    EXPECT_EQ(logic.Check1[7].value, 0);
}

TEST_F(WriteBackTest, CustomCtcssBox)
{
    const std::tuple<QString, QString, int> cases[] = {
        {"123.45", "123.5", 1235}, {"49.9", "50.0", 500},   {"260.04", "260.0", 2600},
        {"abc", "251.1", 2511},    {"", "251.1", 2511},     {"50", "50.0", 500},
        {"260", "260.0", 2600},    {"67", "67.0", 670},
    };
    for (const auto& [typed, shown, stored] : cases) {
        logic.Text2.text = typed;
        logic.Text2_LostFocus();
        EXPECT_EQ(logic.Text2.text, shown) << typed.toStdString();
        EXPECT_EQ(gChannelEdit.Define_CTCSS, stored) << typed.toStdString();
    }
}

// An empty name box gets "CH 1" on focus and enables Frame1; a second focus leaves the filled name
// alone.
TEST_F(WriteBackTest, NameBoxFocusGivesADefaultName)
{
    logic.SetText3(QString());
    EXPECT_FALSE(logic.Frame1Enabled);
    logic.Text3_GotFocus();
    EXPECT_EQ(logic.Text3.text, "CH 1");
    EXPECT_TRUE(logic.Frame1Enabled);
    logic.Text3_GotFocus();
    EXPECT_EQ(logic.Text3.text, "CH 1");

    // With gDefaultChannelMode -1 and grid row 0, Form_Load reloads the editor, and with channel
    // 200 already named "CH 1" the default becomes "CH 2".
    gDefaultChannelMode = -1;
    gGridRow[ListKind::Channel] = 0;
    useChannel(200, QStringLiteral("CH 1"));
    logic.Form_Load();
    logic.SetText3(QString());
    logic.Text3_GotFocus();
    EXPECT_EQ(logic.Text3.text, "CH 2") << "template mode: no channel is skipped";
}

// The button passes the picker false for none, the current caption and the tooltip as an id (-1
// here); a cancelled pick changes nothing, an accepted one sets caption and tooltip to the picked
// name and id, and gChannelEdit stays unchanged.
TEST_F(WriteBackTest, ContactButtonTakesOnlyAPick)
{
    QString askedName;
    int32_t askedId = 0;
    bool allowNone = true;
    ContactPicker::function() = [&](bool none, const QString& name, int32_t id) {
        allowNone = none;
        askedName = name;
        askedId = id;
        return ContactPicker::Result{false, {}, 0};
    };
    logic.ContactCaption = QStringLiteral("Car");
    logic.ContactToolTip = QStringLiteral("-1");
    const ChannelRec before = gChannelEdit;
    logic.Command_Contact_Click();
    EXPECT_FALSE(allowNone);
    EXPECT_EQ(askedName, "Car");
    EXPECT_EQ(askedId, -1);
    EXPECT_EQ(logic.ContactCaption, "Car");
    ContactPicker::function() = [](bool, const QString&, int32_t) {
        return ContactPicker::Result{true, QStringLiteral("Base"), 1001};
    };
    logic.Command_Contact_Click();
    // Cleared so no later test calls a hook set here.
    ContactPicker::function() = nullptr;
    EXPECT_EQ(logic.ContactCaption, "Base");
    EXPECT_EQ(logic.ContactToolTip, "1001");
    EXPECT_EQ(gChannelEdit, before) << "the working copy waits for the commit";
}

// ScanListDialogDone writes gChScanListCount entries of the working list into the eight bytes,
// padding with 255, and refreshes List1 with the list names in that order: indexes 2 and 6 give
// "Scan 3" and "Scan 7".
TEST_F(WriteBackTest, ScanListDialogOkWritesTheWorkingList)
{
    // The none item first changes the stored bytes, so the result must come from the working list.
    choose(32, text(20089));
    gChScanList = {2, 6, 0, 0, 0, 0, 0, 0};
    gChScanListCount = 2;
    logic.ScanListDialogDone();
    EXPECT_EQ(gChannelEdit.ScanListIds, (std::array<uint8_t, 8>{2, 6, 255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(logic.List1, QStringList({"Scan 3", "Scan 7"}));
}
