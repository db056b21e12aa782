// Five-tone editor logic: load, the working copy, show and save rules, the grid cell commit, OK and
// Cancel.
#include "support/Tone5Fixture.h"

#include "codeplug/Tone5Standard.h"
#include "core/ModPubFun.h"

#include <span>

namespace {

class FivetoneLogicTest : public Tone5Fixture
{
};

// A freshly initialised codeplug: the form shows the defaults of every list and the grid, and the
// first info code is the one shown.
TEST_F(FivetoneLogicTest, NewCodeplugShowsItsDefaults)
{
    const Frm5Tone_Logic& e = load();
    EXPECT_EQ(e.Caption, QStringLiteral("T60052"));
    EXPECT_EQ(e.Text2.text, QString());
    EXPECT_EQ(e.Combo1[1].text(), QStringLiteral("ZVEI1"));
    EXPECT_EQ(e.Combo1[2].text(), QStringLiteral("T60057"));
    const std::pair<int, const char*> shown[] = {{3, "70"}, {4, "200"}, {5, "0.0"}, {6, "200"}, {7, "10"},
                                                 {8, "200"}, {9, "200"}, {10, "T1755"}, {11, "20"}, {12, "0"}};
    for (const auto& [i, text] : shown)
        EXPECT_EQ(e.Combo1[static_cast<std::size_t>(i)].text(), QString::fromLatin1(text)) << i;
    // Index 0 is a placeholder so that counts[i] lines up with Combo1[i]. For example, list 5 has
    // 251 entries, from "0.0" to "25.0" in steps of 0.1.
    const int counts[] = {0, 15, 3, 71, 255, 251, 255, 72, 255, 256, 5, 201, 251};
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(e.Combo1[static_cast<std::size_t>(i)].count(), counts[i]) << i;
    EXPECT_EQ(e.Combo3.count(), 71);
    // The PTT-ID codes of a new codeplug hold the period 70, an entry of their lists.
    EXPECT_EQ(e.Combo5[0].count(), 71);
    EXPECT_EQ(e.Combo1[5].items.at(3), QStringLiteral("0.3"));
    EXPECT_EQ(e.Combo1[5].items.last(), QStringLiteral("25.0"));
    EXPECT_FALSE(e.Combo1[9].enabled);
    EXPECT_EQ(e.Check1, 0);
    EXPECT_EQ(e.Cells[0][2], QStringLiteral("T60079"));
    // Sample rows. Column 0 holds the row number, and an unused row shows no code, ZVEI1 and 70.
    for (int r : {1, 57, 100}) {
        EXPECT_EQ(cell(r, 0), QString::number(r));
        EXPECT_EQ(cell(r, 2), QString());
        EXPECT_EQ(cell(r, 3), QStringLiteral("ZVEI1"));
        EXPECT_EQ(cell(r, 4), QStringLiteral("70"));
    }
    for (int k : {0, 1}) {
        EXPECT_EQ(e.Text4[static_cast<std::size_t>(k)].text, QString());
        EXPECT_EQ(e.Combo4[static_cast<std::size_t>(k)].text(), QStringLiteral("ZVEI1"));
        EXPECT_EQ(e.Combo5[static_cast<std::size_t>(k)].text(), QStringLiteral("70"));
        // -1 means no extra entry was added for a value that the list lacks.
        EXPECT_EQ(e.Combo5[static_cast<std::size_t>(k)].kept, -1);
    }
    EXPECT_EQ(e.CurInfoCodeID, 1);
    EXPECT_EQ(e.Frame3, QStringLiteral("T30051"));
    EXPECT_FALSE(e.Text3.visible);
    EXPECT_TRUE(e.IsLoaded);
}

TEST_F(FivetoneLogicTest, CancelLeavesTheCodeplugAndReopenShowsIt)
{
    setCode(row(gTone5, 4), QStringLiteral("12345"));
    const Tone5Rec before = gTone5;
    Frm5Tone_Logic& e = load();
    e.Text2.text = QStringLiteral("54321");
    // Opens the tones editor on row 4. Moving to another cell commits Text3 into that row of the
    // working copy, so gTone5Edit now differs.
    e.SetCurrentCell(4, 2);
    e.Text3.text = QStringLiteral("999");
    e.SetCurrentCell(5, 0);
    e.SaveToRecord();
    EXPECT_NE(gTone5Edit, before);
    EXPECT_EQ(gTone5, before);  // nothing but OK writes the codeplug

    // A new form loads from the codeplug, so neither the own ID nor "999" shows.
    Frm5Tone_Logic again;
    again.Form_Load();
    EXPECT_EQ(again.Text2.text, QString());
    EXPECT_EQ(again.Cells[4][2], QStringLiteral("12345"));
}

// "1234" is one character short of an own ID. OK refuses with M900C and sends the focus to Text2
// before the open cell editor is committed, so row 2 still holds "123" even in the working copy.
TEST_F(FivetoneLogicTest, OkWithShortOwnIdStopsBeforeCommittingTheEditor)
{
    setCode(row(gTone5, 2), QStringLiteral("123"));
    const Tone5Rec before = gTone5;
    Frm5Tone_Logic& e = load();
    e.SetCurrentCell(2, 2);
    e.Text3.text = QStringLiteral("777");
    e.Text2.text = QStringLiteral("1234");
    EXPECT_FALSE(e.CommandOK_Click());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("M900C")});
    EXPECT_EQ(e.FocusRequest, Frm5Tone_Logic::Control::Text2);
    EXPECT_EQ(ModShowFreFun::RTrimNul(row(gTone5Edit, 2).Tones), QStringLiteral("123"));
    EXPECT_EQ(gTone5, before);
}

// OK on a record the user did not edit changes only the own ID and its count. The second pass adds
// values that no list entry stands for (tone set 6 or 9, length 100, a PTT-ID length of 0), and OK
// must keep them as well.
TEST_F(FivetoneLogicTest, OkOnAnUntouchedRecordStoresOnlyTheOwnIdTyped)
{
    // A new codeplug and one with odd values.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            setCode(row(gTone5, 1), QStringLiteral("1E1E1"));
            row(gTone5, 1).ToneShow = QStringLiteral("Base");
            row(gTone5, 1).ToneSet = 6;
            row(gTone5, 1).ToneLong = 100;
            row(gTone5, 3).ToneSet = 9;
            gTone5.InfoCodes[2].CodeType = 5;
            gTone5.InfoCodes[2].Tones = QStringLiteral("777");
            gTone5.InfoCodes[2].ToneCount = 3;
            gTone5.InfoCodes[2].ToneShow = QStringLiteral("Wake");
            gTone5.PttIdBegin.Tones = QStringLiteral("1E2");
            gTone5.PttIdBegin.ToneCount = 3;
            gTone5.PttIdBegin.ToneLong = 0;
        }
        Tone5Rec expected = gTone5;
        expected.UncodeTones = QStringLiteral("67890");
        expected.UncodeToneCount = 5;
        Frm5Tone_Logic e;
        e.Form_Load();
        e.Text2.text = QStringLiteral("67890");
        ASSERT_TRUE(e.CommandOK_Click()) << messages().join(u'|').toStdString();
        EXPECT_EQ(gTone5, expected) << pass;
    }
}

// Each value is set in the codeplug, shown, then saved, and must come back unchanged. A bracketed
// text is an extra entry. Some shown texts scale the value: delay 3 shows "30", reset time 13
// shows "1.3", and decode time 7 shows "70" while 300 has no entry. First delay 255 shows "2550"
// while 300 has no entry. Lock-out 75 is listed but 3 and 80 are not, and stop code 13 shows "D".
TEST_F(FivetoneLogicTest, SettingsValuesShowAndSaveByTheirRules)
{
    struct Case
    {
        const char* what;
        std::function<void(Tone5Rec&)> set;
        int list;
        const char* shown;
        std::function<int(const Tone5Rec&)> get;
        int saved;
    };
    const Case cases[] = {
        {"EncodeDelay 0", [](Tone5Rec& t) { t.EncodeDelay = 0; }, 4, "[0]", [](const Tone5Rec& t) { return int(t.EncodeDelay); }, 0},
        {"EncodeDelay 3", [](Tone5Rec& t) { t.EncodeDelay = 3; }, 4, "30", [](const Tone5Rec& t) { return int(t.EncodeDelay); }, 3},
        {"ResetTime 255", [](Tone5Rec& t) { t.UncodeResetTime = 255; }, 5, "[25.5]", [](const Tone5Rec& t) { return int(t.UncodeResetTime); }, 255},
        {"ResetTime 13", [](Tone5Rec& t) { t.UncodeResetTime = 13; }, 5, "1.3", [](const Tone5Rec& t) { return int(t.UncodeResetTime); }, 13},
        {"LockOut 3", [](Tone5Rec& t) { t.LockOutTM = 3; }, 7, "[3]", [](const Tone5Rec& t) { return int(t.LockOutTM); }, 3},
        {"LockOut 80", [](Tone5Rec& t) { t.LockOutTM = 80; }, 7, "[80]", [](const Tone5Rec& t) { return int(t.LockOutTM); }, 80},
        {"LockOut 75", [](Tone5Rec& t) { t.LockOutTM = 75; }, 7, "75", [](const Tone5Rec& t) { return int(t.LockOutTM); }, 75},
        {"StopCode 10", [](Tone5Rec& t) { t.StopTimeCode = 10; }, 10, "[10]", [](const Tone5Rec& t) { return int(t.StopTimeCode); }, 10},
        {"StopCode 13", [](Tone5Rec& t) { t.StopTimeCode = 13; }, 10, "D", [](const Tone5Rec& t) { return int(t.StopTimeCode); }, 13},
        {"StopTime 0", [](Tone5Rec& t) { t.StopTime = 0; }, 9, "0", [](const Tone5Rec& t) { return int(t.StopTime); }, 0},
        {"DecodeTime 300", [](Tone5Rec& t) { t.DecodeTime = 300; }, 11, "[3000]", [](const Tone5Rec& t) { return int(t.DecodeTime); }, 300},
        {"DecodeTime 7", [](Tone5Rec& t) { t.DecodeTime = 7; }, 11, "70", [](const Tone5Rec& t) { return int(t.DecodeTime); }, 7},
        {"AfterStop 250", [](Tone5Rec& t) { t.FirstDelayAfterStop = 250; }, 12, "2500", [](const Tone5Rec& t) { return int(t.FirstDelayAfterStop); }, 250},
        {"ToneLong 20", [](Tone5Rec& t) { t.UncodeToneLong = 20; }, 3, "[20]", [](const Tone5Rec& t) { return int(t.UncodeToneLong); }, 20},
        {"FirstDelay 255", [](Tone5Rec& t) { t.FirstDelay = 255; }, 8, "2550", [](const Tone5Rec& t) { return int(t.FirstDelay); }, 255},
        {"FirstDelay 300", [](Tone5Rec& t) { t.FirstDelay = 300; }, 8, "[3000]", [](const Tone5Rec& t) { return int(t.FirstDelay); }, 300},
    };
    for (const Case& c : cases) {
        // Resets the codeplug so each case changes one field only.
        ModInitData::InitTone5Data();
        c.set(gTone5);
        Frm5Tone_Logic e;
        e.Form_Load();
        // A value no entry stands for shows as an extra entry (its text in the fixture "[value]").
        EXPECT_EQ(e.Combo1[static_cast<std::size_t>(c.list)].text(), QString::fromLatin1(c.shown)) << c.what;
        e.SaveToRecord();
        EXPECT_EQ(c.get(gTone5Edit), c.saved) << c.what;
    }
    // Showing writes nothing into the working copy.
    gTone5.LockOutTM = 3;
    // A length with no list entry, so showing it must add an extra entry without writing that into
    // the working copy.
    gTone5.UncodeToneLong = 101;
    load();
    EXPECT_EQ(gTone5Edit, gTone5);
}

// The grid fits each code to its stored count when shown. Row 1 "12345" with count 3 shows "123".
// Row 2 "123" with count 7 is padded with E to "123EEEE". A count of 50 shows nothing.
TEST_F(FivetoneLogicTest, PlainRowsAreFittedToTheirCount)
{
    setCode(row(gTone5, 1), QStringLiteral("12345"), 3);
    setCode(row(gTone5, 2), QStringLiteral("123"), 7);
    setCode(row(gTone5, 3), QStringLiteral("123"), 50);  // above 40: 0
    row(gTone5, 4).ToneLong = 120;
    row(gTone5, 4).ToneSet = 16;
    Frm5Tone_Logic& e = load();
    EXPECT_EQ(cell(1, 2), QStringLiteral("123"));
    EXPECT_EQ(cell(2, 2), QStringLiteral("123EEEE"));
    EXPECT_EQ(cell(3, 2), QString());
    EXPECT_EQ(cell(4, 4), QStringLiteral("70"));
    EXPECT_EQ(gTone5Edit, gTone5) << "showing tidies the cells, not the record";
    e.Text2.text = QStringLiteral("54321");
    // Saving recounts from the stored code, not the fitted cell: row 1 gets 5 and row 2 gets 3.
    e.SaveToRecord();
    EXPECT_EQ(row(gTone5Edit, 1).ToneCount, 5);
    EXPECT_EQ(row(gTone5Edit, 2).ToneCount, 3);
}

// With own ID 54321, saving puts the own ID after an E2 or E6 prefix and in place of SelfID. A
// plain code goes through the repeat rule: "11223" becomes "1E2E3", each second tone of a pair
// turning into E. ToneCount follows the rewritten text, so row 3 gets 11.
TEST_F(FivetoneLogicTest, SaveRewritesOwnIdCodes)
{
    gTone5.UncodeTones = QStringLiteral("54321");
    setCode(row(gTone5, 1), QStringLiteral("E212345"));
    setCode(row(gTone5, 2), QStringLiteral("E698765"));
    setCode(row(gTone5, 3), QStringLiteral("112233SelfID"));
    setCode(row(gTone5, 4), QStringLiteral("12345DSelfID"));
    setCode(row(gTone5, 5), QStringLiteral("11223"));
    Frm5Tone_Logic& e = load();
    e.Text2.text = QStringLiteral("54321");
    e.SaveToRecord();
    const std::pair<int, const char*> expected[] = {
        {1, "E254321"}, {2, "E654321"}, {3, "1E2E3354321"}, {4, "12345D54321"}, {5, "1E2E3"}};
    for (const auto& [r, text] : expected) {
        EXPECT_EQ(ModShowFreFun::RTrimNul(row(gTone5Edit, r).Tones), QString::fromLatin1(text)) << r;
        EXPECT_EQ(row(gTone5Edit, r).ToneCount, static_cast<int>(strlen(text))) << r;
    }
}

// The kind and the shown code come from the stored pattern. A message call shows its address and
// the decoded pairs. An E6 own-ID call shows as PTTID with no code. ANI shows the leading five
// tones, with the D separator kept when it is stored. Row 6 shows "11223" from "1E2E3", and the
// unpaired last digit of row 7 is dropped.
TEST_F(FivetoneLogicTest, SpecialCallsAreShownByKind)
{
    gTone5.UncodeTones = QStringLiteral("67890");
    setCode(row(gTone5, 1), QStringLiteral("E1E2345E4849"));   // message "HI" to 12345
    setCode(row(gTone5, 2), QStringLiteral("E667890"));        // PTT-ID
    setCode(row(gTone5, 3), QStringLiteral("1234567890"));     // ANI, 10 characters
    setCode(row(gTone5, 4), QStringLiteral("12345D67890"));    // ANI with separator
    setCode(row(gTone5, 5), QStringLiteral("12345DSelfID"));   // ANI before the save
    setCode(row(gTone5, 6), QStringLiteral("1E2E3SelfID"));    // 11 characters ending SelfID
    setCode(row(gTone5, 7), QStringLiteral("E1E2345E48495"));  // unpaired last digit
    load();
    EXPECT_EQ(cell(1, 1), QStringLiteral("T60073"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("12345        T60084HI"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("PTTID"));
    EXPECT_EQ(cell(2, 2), QString());
    EXPECT_EQ(cell(3, 1), QStringLiteral("ANI"));
    EXPECT_EQ(cell(3, 2), QStringLiteral("12345"));
    EXPECT_EQ(cell(4, 2), QStringLiteral("12345D"));
    EXPECT_EQ(cell(5, 1), QStringLiteral("ANI"));
    EXPECT_EQ(cell(5, 2), QStringLiteral("12345"));
    EXPECT_EQ(cell(6, 2), QStringLiteral("11223"));
    EXPECT_EQ(cell(7, 2), QStringLiteral("12345        T60084HI"));
}

TEST_F(FivetoneLogicTest, GridCellCommitRules)
{
    setCode(row(gTone5, 8), QStringLiteral("123"));
    Frm5Tone_Logic& e = load();
    e.Text3.text = QStringLiteral("11122");
    // Row 0 is the header, and column 1 does not hold tones, so neither call changes row 8.
    e.CommitGridCell(0, 2);
    e.CommitGridCell(8, 1);
    EXPECT_EQ(ModShowFreFun::RTrimNul(row(gTone5Edit, 8).Tones), QStringLiteral("123"));
    // Commit applies the repeat rule: "11122" becomes "1E1" then "2E", giving "1E12E". A code
    // makes the row valid, and an empty one makes it invalid.
    e.CommitGridCell(8, 2);
    EXPECT_EQ(ModShowFreFun::RTrimNul(row(gTone5Edit, 8).Tones), QStringLiteral("1E12E"));
    EXPECT_EQ(cell(8, 2), QStringLiteral("1E12E"));
    EXPECT_EQ(row(gTone5Edit, 8).Valid, 1);
    e.Text3.text.clear();
    e.CommitGridCell(8, 2);
    EXPECT_EQ(row(gTone5Edit, 8).Valid, 0);

    // The tone length cell is emptied, so committing the standard must refill it with that
    // standard's default of 70.
    e.Cells[9][4].clear();
    e.Combo2.index = Tone5Standard::Ccitt;
    e.CommitGridCell(9, 3);
    EXPECT_EQ(row(gTone5Edit, 9).ToneSet, Tone5Standard::Ccitt);
    EXPECT_EQ(cell(9, 4), QStringLiteral("70"));
    EXPECT_EQ(row(gTone5Edit, 9).ToneLong, 70);
    EXPECT_EQ(row(gTone5Edit, 9).Valid, 0);  // a standard alone does not make a row used
    // Index 5 of the length list stores 35.
    e.Combo3.index = 5;
    e.CommitGridCell(9, 4);
    EXPECT_EQ(row(gTone5Edit, 9).ToneLong, 35);
    // The name cell shows the trimmed text, while the record keeps only its first 8 characters.
    e.Text6.text = QStringLiteral("Name#12345  ");
    e.CommitGridCell(9, 5);
    EXPECT_EQ(ModShowFreFun::RTrimNul(row(gTone5Edit, 9).ToneShow), QStringLiteral("Name#123"));
    EXPECT_EQ(cell(9, 5), QStringLiteral("Name#12345"));
}

// Values no list entry stands for are each added as a chosen extra entry that does not store, so
// OK writes the original value back. This covers tone set 15, acknowledgement 3, type 7, and
// acknowledgement 2 on a type-1 entry, whose list has only two entries.
TEST_F(FivetoneLogicTest, ValuesTheListsCannotShowSurviveOpenAndOk)
{
    setCode(row(gTone5, 1), QStringLiteral("12345"));
    row(gTone5, 1).ToneSet = 15;
    gTone5.UncodeToneSet = 15;
    gTone5.UncodeAck = 3;
    gTone5.PttIdEnd.ToneSet = 15;
    gTone5.InfoCodes[0].CodeType = 7;
    gTone5.InfoCodes[1].CodeType = 1;
    gTone5.InfoCodes[1].UncodeAck = 2;
    gTone5.InfoCodes[2].UncodeAck = 3;
    Frm5Tone_Logic& e = load();
    EXPECT_EQ(cell(1, 3), QString());
    // Each shows as an extra entry of its list, chosen.
    for (const Tone5List* list : {&e.Combo1[1], &e.Combo1[2], &e.Combo4[1], &e.Combo7[0]}) {
        EXPECT_EQ(list->index, list->count() - 1);
        EXPECT_EQ(list->index, list->kept);
        EXPECT_FALSE(list->stores());
    }
    EXPECT_EQ(e.Combo1[1].text(), ModPubFun::KeptEntryText(QStringLiteral("15")));
    // Entry 2 is type 1, so its acknowledgement 2 shows as an extra entry.
    e.ChooseCombo6(1);
    EXPECT_EQ(e.Combo7[1].text(), ModPubFun::KeptEntryText(QStringLiteral("2")));
    e.Text2.text = QStringLiteral("12345");
    ASSERT_TRUE(e.CommandOK_Click());
    EXPECT_EQ(row(gTone5, 1).ToneSet, 15);
    EXPECT_EQ(gTone5.UncodeToneSet, 15);
    EXPECT_EQ(gTone5.UncodeAck, 3);
    EXPECT_EQ(gTone5.PttIdEnd.ToneSet, 15);
    EXPECT_EQ(gTone5.InfoCodes[0].CodeType, 7);
    EXPECT_EQ(gTone5.InfoCodes[1].UncodeAck, 2);
    EXPECT_EQ(gTone5.InfoCodes[2].UncodeAck, 3);

    // A standard the user picks replaces it.
    Frm5Tone_Logic again;
    again.Form_Load();
    again.ChooseCombo1(1, 2);
    again.SaveToRecord();
    EXPECT_EQ(gTone5Edit.UncodeToneSet, 2);
}

TEST_F(FivetoneLogicTest, OkEmptiedRowIsRevalidatedAway)
{
    setCode(row(gTone5, 1), QStringLiteral("111"));
    setCode(row(gTone5, 2), QStringLiteral("222"));
    Frm5Tone_Logic& e = load();
    // Empties row 2 in the open cell editor. OK commits it and re-validates, so only row 2 becomes
    // unused.
    e.SetCurrentCell(2, 2);
    e.Text3.text.clear();
    e.Text2.text = QStringLiteral("12345");
    ASSERT_TRUE(e.CommandOK_Click());
    EXPECT_EQ(row(gTone5, 2).Valid, 0);
    EXPECT_EQ(row(gTone5, 1).Valid, 1);
}

} // namespace
