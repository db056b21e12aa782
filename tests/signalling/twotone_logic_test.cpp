// The two-tone settings logic without widgets: encode and decode commits, the encode guard and
// Enter moves, the settings with their fallbacks, the page-1 boxes and the pass-through fields.
#include "signalling/Frm2Tone_Logic.h"

#include "core/ModPubFun.h"

#include "support/SignalFixture.h"

#include <cstring>

namespace {

using L = Frm2Tone_Logic;

class TwoToneLogic : public SignalTest
{
protected:
    L logic;
    void Load() { logic.Form_Load(); }
    // Types text into the encode editor of (row, col) and commits it.
    void Encode(int row, int col, const QString& text)
    {
        ASSERT_EQ(logic.EnterEncodeCell(row, col), L::Cell{});
        (col == 3 ? logic.encText3 : logic.encText1) = text;
        logic.CommitEncodeCell(row, col);
    }
    void Decode(int row, int col, const QString& text, int ackIndex = 0)
    {
        logic.OpenDecodeEditor(row, col);
        ASSERT_EQ(logic.decVisible, col);
        switch (col) {
        case 1: logic.decFirstText = text; break;
        case 2: logic.decSecondText = text; break;
        case 3: logic.decAck = ackIndex; break;
        default: logic.decNameText = text; break;
        }
        logic.CommitDecodeCell();
    }
};

TEST_F(TwoToneLogic, EncodeCommitRules)
{
    Load();
    // A tone is stored as the radio keeps it, in tenths of a Hz (halves to even), as the cell
    // shows it.
    const struct { const char* typed; const char* cell; double stored; } first[] = {
        {"0", "288.0", 288}, {"5", "288.0", 288}, {".5", "288.0", 288}, {"5000", "3106.0", 3106},
        {"321.74", "321.7", 321.7}, {"288.25", "288.2", 288.2}, {"999.96", "1000.0", 1000}, {"1000", "1000.0", 1000},
    };
    for (const auto& c : first) {
        Encode(1, 1, QString::fromLatin1(c.typed));
        EXPECT_EQ(logic.enc[1][1], QString::fromLatin1(c.cell)) << c.typed;
        EXPECT_EQ(logic.Tone2Edit.Codes[0].FirstTone, c.stored) << c.typed;
        EXPECT_EQ(logic.Tone2Edit.Codes[0].Valid, 1);
    }
    Encode(1, 2, QStringLiteral("0"));
    EXPECT_EQ(logic.Tone2Edit.Codes[0].SecondTone, 288);
    Encode(1, 2, QString());
    EXPECT_EQ(logic.Tone2Edit.Codes[0].SecondTone, 0);
    EXPECT_EQ(logic.enc[1][2], QString());
    Encode(1, 2, QStringLiteral("1500"));
    Encode(1, 3, QStringLiteral("Alpha  "));
    EXPECT_EQ(logic.enc[1][3], QStringLiteral("Alpha"));
    EXPECT_EQ(logic.Tone2Edit.Codes[0].ToneShow.str(), QStringLiteral("Alpha   "));

    // An emptied first tone takes the row out of use and keeps the tones.
    Encode(1, 1, QString());
    const Tone2CodeRec& e = logic.Tone2Edit.Codes[0];
    EXPECT_EQ(e.Valid, 0);
    EXPECT_EQ(e.FirstTone, 1000);
    EXPECT_EQ(e.SecondTone, 1500);
    EXPECT_EQ(e.ToneShow.str(), QString(8, u' '));
    EXPECT_EQ(logic.enc[1][1] + logic.enc[1][2] + logic.enc[1][3], QString());
}

TEST_F(TwoToneLogic, EncodeGuardAndEnterMoves)
{
    Load();
    // Column 2 or 3 of a row without a first tone goes to column 1.
    EXPECT_EQ(logic.EnterEncodeCell(3, 2), (L::Cell{3, 1}));
    EXPECT_EQ(logic.EnterEncodeCell(3, 3), (L::Cell{3, 1}));
    EXPECT_EQ(logic.EnterEncodeCell(3, 1), L::Cell{});
    EXPECT_TRUE(logic.text1Visible);
    // A first tone just typed opens the way, and is stored when the next cell opens.
    logic.encText1 = QStringLiteral("600");
    EXPECT_EQ(logic.EnterEncodeCell(3, 2), L::Cell{});
    EXPECT_EQ(logic.Tone2Edit.Codes[2].FirstTone, 600);
    EXPECT_EQ(logic.Tone2Edit.Codes[2].Valid, 1);
    // But not a text that is no number.
    ASSERT_EQ(logic.EnterEncodeCell(4, 1), L::Cell{});
    logic.encText1 = QStringLiteral("..");
    EXPECT_EQ(logic.EnterEncodeCell(4, 2), (L::Cell{4, 1}));

    // Enter: empty first tone goes down (24 -> 1); else commit and one column right; name -> next row.
    ASSERT_EQ(logic.EnterEncodeCell(24, 1), L::Cell{});
    logic.encText1.clear();
    EXPECT_EQ(logic.EncodeEnter(), (L::Cell{1, 1}));
    logic.encText1 = QStringLiteral("700");
    EXPECT_EQ(logic.EncodeEnter(), (L::Cell{24, 2}));
    EXPECT_EQ(logic.Tone2Edit.Codes[23].FirstTone, 700);  // committed at once
    ASSERT_EQ(logic.EnterEncodeCell(24, 2), L::Cell{});
    EXPECT_EQ(logic.EncodeEnter(), (L::Cell{24, 3}));
    ASSERT_EQ(logic.EnterEncodeCell(24, 3), L::Cell{});
    EXPECT_EQ(logic.EncodeEnter(), (L::Cell{1, 1}));
    // Scrolling commits the current cell and hides the editors.
    logic.encText3 = QStringLiteral("Z");
    logic.EncodeScrolled(24, 3);
    EXPECT_EQ(logic.enc[24][3], QStringLiteral("Z"));
    EXPECT_FALSE(logic.text1Visible || logic.text3Visible);
}

TEST_F(TwoToneLogic, DecodeCommitRules)
{
    gTone2DecodeList[1].Decode_ACK = 2;
    Load();
    const struct { const char* typed; double stored; } first[] = {
        {"0", 288}, {"100", 288}, {"321.74", 321.7}, {"288.25", 288.2}, {"9999", 3106}};
    for (const auto& c : first) {
        Decode(1, 1, QString::fromLatin1(c.typed));
        EXPECT_EQ(logic.Tone2DecodeEdit[0].FirstTone, c.stored) << c.typed;
    }
    EXPECT_EQ(logic.dec[1][1], QStringLiteral("3106.0"));
    EXPECT_EQ(logic.dec[1][3], logic.ackItems.at(0));
    Decode(2, 1, QStringLiteral("500"));
    EXPECT_EQ(logic.dec[2][3], logic.ackItems.at(2));  // the stored response is shown
    const struct { const char* typed; double stored; const char* cell; } second[] = {
        {"0", 0, ""}, {"", 0, ""}, {"0.5", 0, ""}, {"100", 288, "288.0"}, {"4000", 3106, "3106.0"},
        {"999.96", 1000, "1000.0"},
    };
    for (const auto& c : second) {
        Decode(1, 2, QString::fromLatin1(c.typed));
        EXPECT_EQ(logic.Tone2DecodeEdit[0].SecondTone, c.stored) << c.typed;
        EXPECT_EQ(logic.dec[1][2], QString::fromLatin1(c.cell)) << c.typed;
    }
    Decode(1, 3, {}, 1);
    EXPECT_EQ(logic.Tone2DecodeEdit[0].Decode_ACK, 1);
    Decode(1, 4, QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(logic.Tone2DecodeEdit[0].ToneShow.str(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    Decode(1, 4, QStringLiteral("Gate   "));
    EXPECT_EQ(logic.dec[1][4], QStringLiteral("Gate"));
    // A second commit does nothing: the editor is hidden.
    logic.decNameText = QStringLiteral("Other");
    logic.CommitDecodeCell();
    EXPECT_EQ(logic.dec[1][4], QStringLiteral("Gate"));
    // Clearing the first tone empties the row and keeps the fields.
    Decode(1, 1, QString());
    EXPECT_EQ(logic.Tone2DecodeEdit[0].Valid, 0);
    EXPECT_EQ(logic.Tone2DecodeEdit[0].FirstTone, 3106);
    EXPECT_EQ(logic.Tone2DecodeEdit[0].Decode_ACK, 1);
    EXPECT_EQ(logic.dec[1][3] + logic.dec[1][4], QString());
    // The guard: an unused row's name opens the first-tone editor.
    EXPECT_EQ(logic.OpenDecodeEditor(5, 4), (L::Cell{5, 1}));
    EXPECT_EQ(logic.decVisible, 1);
    EXPECT_EQ(logic.CurDecodeCol, 1);
}

TEST_F(TwoToneLogic, SettingsNoEntryStandsForShowAsStoredAndOkKeepsThem)
{
    gTone2.Tone1 = 0;
    gTone2.Tone2 = 101;
    gTone2.LongTone = 3;
    gTone2.Interval = 25;
    gTone2.ResetTime = 251;
    gTone2.Beep = 7;
    gTone2.Decode_ACK = 9;
    gTone2.Decode_FirstTone = 0;
    gTone2.Decode_SecondTone = 4000;
    const Tone2Rec before = gTone2;
    Load();
    const struct { L::SettingList list; int shown; int value; } kept[] = {
        {L::Tone1List, logic.tone1, 0}, {L::Tone2List, logic.tone2, 101}, {L::LongToneList, logic.longTone, 3},
        {L::IntervalList, logic.interval, 25}, {L::ResetList, logic.reset, 251}, {L::AckList, logic.ack, 9},
    };
    for (const auto& k : kept) {
        const QStringList entries = logic.Entries(k.list);
        EXPECT_EQ(k.shown, entries.size() - 1) << k.value;
        EXPECT_EQ(entries.last(), ModPubFun::KeptEntryText(k.value));
    }
    EXPECT_FALSE(logic.beep);
    logic.Ok();
    EXPECT_EQ(gTone2, before);

    // Picked entries store their values; a decode tone typed is clamped as before.
    Load();
    logic.tone1 = 0;
    logic.interval = 10;
    logic.beep = true;
    logic.decodeFirstText = QStringLiteral("100");
    logic.Ok();
    EXPECT_EQ(gTone2.Tone1, 5);
    EXPECT_EQ(gTone2.Interval, 10);
    EXPECT_EQ(gTone2.Beep, 1);
    EXPECT_EQ(gTone2.Decode_FirstTone, 280);
    EXPECT_EQ(gTone2.Tone2, 101);
    EXPECT_EQ(gTone2.Decode_SecondTone, 4000);

    gTone2.Decode_FirstTone = 321.74;
    Load();
    logic.Ok();
    EXPECT_EQ(gTone2.Decode_FirstTone, 321.74) << "a box left as shown keeps all its digits";

    EXPECT_EQ(L::DecodeToneBoxLeft(QString()), QStringLiteral("288"));
    EXPECT_EQ(L::DecodeToneBoxLeft(QStringLiteral("321.7")), QStringLiteral("321.7"));
    EXPECT_EQ(L::DecodeToneBoxLeft(QStringLiteral("9000")), QStringLiteral("3106"));
    EXPECT_EQ(L::ClampDecodeToneBox(QStringLiteral("1.2.3")), QStringLiteral("2000"));
    EXPECT_EQ(L::ClampDecodeToneBox(QStringLiteral("285")), QStringLiteral("285"));
}

TEST_F(TwoToneLogic, ReservedFieldsPassThroughAndCancelChangesNothing)
{
    gTone2.DecodeType = 3;
    gTone2.Reserved.fill(0x5A);
    for (std::size_t i = 0; i < gTone2.Codes.size(); ++i) {
        gTone2.Codes[i].ID = static_cast<int16_t>(100 + 7 * i);
        gTone2.Codes[i].Reserved.fill(static_cast<uint8_t>(i + 1));
    }
    gTone2.Codes[4].Valid = 1;
    gTone2.Codes[4].FirstTone = 500;
    for (std::size_t i = 0; i < gTone2DecodeList.size(); ++i) {
        gTone2DecodeList[i].ID = static_cast<int16_t>(33 - i);
        gTone2DecodeList[i].Reserved.fill(0xC3);
    }
    const Tone2Rec tone2 = gTone2;
    const Tone2DecodeTable decode = gTone2DecodeList;
    Load();
    Encode(5, 1, QStringLiteral("900"));
    Decode(3, 1, QStringLiteral("900"));
    EXPECT_EQ(gTone2, tone2);  // nothing before OK (Cancel drops the copies)
    EXPECT_EQ(gTone2DecodeList, decode);
    logic.Ok();
    EXPECT_EQ(gTone2.DecodeType, 3);
    EXPECT_EQ(gTone2.Reserved, tone2.Reserved);
    for (std::size_t i = 0; i < gTone2.Codes.size(); ++i) {
        EXPECT_EQ(gTone2.Codes[i].ID, tone2.Codes[i].ID);
        EXPECT_EQ(gTone2.Codes[i].Reserved, tone2.Codes[i].Reserved);
    }
    for (std::size_t i = 0; i < gTone2DecodeList.size(); ++i) {
        EXPECT_EQ(gTone2DecodeList[i].ID, decode[i].ID);
        EXPECT_EQ(gTone2DecodeList[i].Reserved, decode[i].Reserved);
    }
    EXPECT_EQ(gTone2.Codes[4].FirstTone, 900);
    EXPECT_EQ(gTone2DecodeList[2].Valid, 1);
}

TEST_F(TwoToneLogic, OkRepairsTwoToneReferences)
{
    gTone2DecodeList[3].Valid = 1;
    gTone2DecodeList[3].FirstTone = 800;
    gChannelList[0].Valid = 1;
    gChannelList[0].R2ToneDecGroup = 4;
    Load();
    Decode(4, 1, QString());
    prompter.answers << platform::Answer::Yes;
    logic.Ok();
    ASSERT_EQ(messages().size(), 1);
    const auto t = [](int id) { return ModFunLang::GetLangText(id); };
    EXPECT_EQ(messages()[0], t(99724).arg(1).arg(0).arg(0) + "\n"
                                 + t(99696).arg(t(99401).arg(t(12000), "1"), t(20029), t(99886).arg(4), t(99769))
                                 + "\n\n" + t(99725));
    EXPECT_EQ(gChannelList[0].R2ToneDecGroup, 0);
    EXPECT_EQ(redraw.grids, std::vector<int>{ListKind::Channel});
}

} // namespace
