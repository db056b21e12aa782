// The ZDC1200 settings logic without widgets: editor opening conditions, the cell commits that
// create and delete rows, the hexadecimal boxes, the shown settings and what OK stores where.
#include "signalling/Frm_MDC_Logic.h"

#include "core/ModPubFun.h"

#include "core/ModFunLang.h"
#include "core/TextBoxRules.h"
#include "support/SignalFixture.h"

namespace {

using L = Frm_MDC_Logic;

class Zdc1200Logic : public SignalTest
{
protected:
    L logic;
    void Load() { logic.Form_Load(); }
    // Opens (row, col), lets set() change the editor, then moves to another cell (which commits).
    template <typename F>
    void Edit(int row, int col, F set)
    {
        logic.EnterCell(row, col);
        ASSERT_EQ(logic.editorCol, col) << row << "," << col;
        set();
        logic.EnterCell(100, 1);
    }
};

TEST_F(Zdc1200Logic, CommitsCreateAndDeleteRows)
{
    Load();
    // A never-used row: only column 1 opens.
    for (int col = 2; col <= 6; ++col) {
        logic.EnterCell(5, col);
        EXPECT_EQ(logic.editorCol, 0) << col;
    }
    Edit(5, 1, [&] { logic.callTypeIdx = 0; });
    EXPECT_EQ(logic.cells[5][1], logic.callTypeItems.at(0));
    EXPECT_EQ(logic.work.IdList[4].Valid, 0);
    logic.EnterCell(5, 2);
    EXPECT_EQ(logic.box[2], QString());  // a stored 0 opens empty
    logic.box[2] = QStringLiteral("12");
    logic.EnterCell(5, 6);
    EXPECT_EQ(logic.work.IdList[4].Valid, 1);
    EXPECT_EQ(logic.work.IdList[4].Id2, 0x12);  // individual ID
    EXPECT_EQ(logic.work.IdList[4].Id, 0);
    EXPECT_EQ(logic.cells[5][2], QStringLiteral("0012"));
    Edit(5, 2, [&] { logic.box[2] = QStringLiteral("E5F0"); });
    EXPECT_EQ(logic.work.IdList[4].Id2, 0xDEEE);
    EXPECT_EQ(logic.cells[5][2], QStringLiteral("DEEE"));
    Edit(5, 6, [&] { logic.box[4] = QStringLiteral("Base  "); });
    EXPECT_EQ(logic.work.IdList[4].Name.str(), QStringLiteral("Base    "));
    EXPECT_EQ(logic.cells[5][6], QStringLiteral("Base"));

    // Operation 2 takes an acknowledgement; 3 clears it.
    Edit(5, 4, [&] { logic.opIdx = 2; });
    EXPECT_EQ(logic.work.IdList[4].Option1, 2);
    Edit(5, 5, [&] { logic.ackIdx = 1; });
    EXPECT_EQ(logic.work.IdList[4].Option3, 1);
    EXPECT_EQ(logic.cells[5][5], logic.ackItems.at(1));
    Edit(5, 4, [&] { logic.opIdx = 3; });
    EXPECT_EQ(logic.work.IdList[4].Option3, 0);
    EXPECT_EQ(logic.cells[5][5], QString());
    logic.EnterCell(5, 5);
    EXPECT_EQ(logic.editorCol, 0);

    // Call type 0 -> 1: individual cell blanked, value kept, still defined; group opens empty.
    Edit(5, 1, [&] { logic.callTypeIdx = 1; });
    EXPECT_EQ(logic.cells[5][2], QString());
    EXPECT_EQ(logic.work.IdList[4].Id2, 0xDEEE);
    EXPECT_EQ(logic.work.IdList[4].Valid, 1);
    logic.EnterCell(5, 2);
    EXPECT_EQ(logic.editorCol, 0);
    Edit(5, 4, [&] {
        // Operation 3 is not offered for a group call: it shows as stored.
        EXPECT_EQ(logic.editOpItems.size(), 4);
        EXPECT_EQ(logic.editOpItems.last(), ModPubFun::KeptEntryText(logic.opItems.at(3)));
        logic.opIdx = 1;  // the second offered: operation 2
    });
    EXPECT_EQ(logic.work.IdList[4].Option1, 2);
    Edit(5, 3, [&] {
        EXPECT_EQ(logic.box[3], QString());
        logic.box[3] = QStringLiteral("7A");
    });
    EXPECT_EQ(logic.work.IdList[4].Id, 0x7A);
    EXPECT_EQ(logic.cells[5][3], QStringLiteral("07A"));

    // Emptying the ID deletes the row: fields cleared and kept as they should be.
    Edit(5, 3, [&] { logic.box[3].clear(); });
    const MdcIdRec& e = logic.work.IdList[4];
    EXPECT_EQ(e.Valid, 0);
    EXPECT_EQ(e.Id, 0);
    EXPECT_EQ(e.Id2, 0);
    EXPECT_EQ(e.Name.str(), QString(8, u' '));
    EXPECT_EQ(e.Option2, 1);
    EXPECT_EQ(e.Option1, 2);
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(logic.cells[5][size_t(c)], QString()) << c;
    EXPECT_EQ(gMdc, MdcRec{});  // nothing before OK
}

TEST_F(Zdc1200Logic, HexBoxesAndOwnIds)
{
    const struct { const char* in; int digits; const char* out; } leave[] = {
        {"E000", 4, "DEEE"}, {"DEEE", 4, "DEEE"}, {"7", 4, "0007"}, {"7", 3, "007"}, {"", 4, ""}, {"", 3, ""},
        {"12", 3, "012"}, {"ABC", 3, "ABC"},
    };
    for (const auto& c : leave)
        EXPECT_EQ(L::HexLeaveRule(QString::fromLatin1(c.in), c.digits), QString::fromLatin1(c.out)) << c.in;
    EXPECT_EQ(TextBoxRules::FilterKey(TextBoxRules::Keys::HexUpper, 'a'), 'A');
    EXPECT_EQ(TextBoxRules::FilterKey(TextBoxRules::Keys::HexUpper, 'G'), 0);
    EXPECT_EQ(TextBoxRules::FilterKey(TextBoxRules::Keys::HexUpper, ' '), 0);
    EXPECT_EQ(TextBoxRules::FilterKey(TextBoxRules::Keys::HexUpper, 8), 8);
    uint32_t v = 0;
    ASSERT_TRUE(L::IsHex(QStringLiteral("DEEE"), &v));
    EXPECT_EQ(v, 57070u);

    Load();
    EXPECT_EQ(logic.box[0], QStringLiteral("0000"));
    EXPECT_EQ(logic.box[1], QStringLiteral("000"));
    logic.box[0] = QStringLiteral("E000");
    logic.box[1] = QStringLiteral("7");
    logic.Ok();
    EXPECT_EQ(gMdc.IdA, 0xDEEE);  // own individual ID
    EXPECT_EQ(gMdc.IdB, 0x007);   // own group ID
    Load();
    logic.box[1].clear();
    logic.Ok();
    EXPECT_EQ(gMdc.IdB, 0);

    // A stored ID wider than its box shows whole and stays when not edited.
    gMdc.IdA = 0x12345;
    Load();
    EXPECT_EQ(logic.box[0], QStringLiteral("12345"));
    logic.HexBoxLeft(0);
    logic.Ok();
    EXPECT_EQ(gMdc.IdA, 0x12345);
}

TEST_F(Zdc1200Logic, ShowingAndStoringTheSettings)
{
    gMdc.Option1 = 255;
    gMdc.Option2 = 250;  // beyond the pre-send list
    gMdc.Option3 = 9;
    gMdc.Option4 = 119;
    gMdc.Option5 = 7;
    gMdc.Option6 = 235;
    gMdc.Flag1 = 1;
    MdcIdRec& row = gMdc.IdList[9];
    row.Valid = 1;
    row.Option2 = 1;
    row.Id = 0xAB;
    row.Option1 = 9;
    row.Name = QStringLiteral("Grp");
    gMdc.IdList[10].Option2 = 2;  // not defined: not shown, passes through
    gMdc.IdList[10].Name = QStringLiteral("Keep");
    const MdcRec before = gMdc;
    Load();
    EXPECT_FALSE(logic.switch1);
    EXPECT_EQ(logic.preSendItems.value(logic.preSend), ModPubFun::KeptEntryText(250));
    EXPECT_EQ(logic.resetItems.value(logic.reset), QStringLiteral("1.0"));
    EXPECT_EQ(logic.ackWaitItems.value(logic.ackWait), QStringLiteral("60.0"));
    EXPECT_EQ(logic.retryItems.value(logic.retry), ModPubFun::KeptEntryText(7));
    EXPECT_EQ(logic.extraItems.value(logic.extra), QStringLiteral("240"));
    EXPECT_TRUE(logic.switch2);
    EXPECT_EQ(logic.cells[10][3], QStringLiteral("0AB"));
    EXPECT_EQ(logic.cells[10][2], QString());
    EXPECT_EQ(logic.cells[10][4], ModPubFun::KeptEntryText(9));  // beyond the list: as stored
    EXPECT_EQ(logic.cells[10][6], QStringLiteral("Grp"));
    EXPECT_EQ(logic.cells[11][6], QString());
    EXPECT_EQ(gMdc, before);
    logic.Ok();
    EXPECT_EQ(gMdc, before) << "OK without edits keeps every value, those the lists lack too";

    Load();
    logic.preSend = 0;
    logic.switch1 = true;
    logic.Ok();
    EXPECT_EQ(gMdc.Option2, 0);
    EXPECT_EQ(gMdc.Option1, 1);
    EXPECT_EQ(gMdc.Option5, 7);
}

} // namespace
