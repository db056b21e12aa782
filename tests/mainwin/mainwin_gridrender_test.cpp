// Grid shapes after set-up and the rows the renderer draws from a small codeplug.
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/GridPosition.h"
#include "core/ModFunLang.h"
#include "core/ModPubFun.h"
#include "mainwin/ListGridModel.h"
#include "mainwin/Mod_Edit_Rows.h"
#include "mainwin/frmMain_Logic.h"
#include "platform/Ini.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using Mod_Edit::ShowGridRowByData;

namespace {
// Reads a language text by id in the language the fixture sets.
QString T(int id)
{
    return ModFunLang::GetLangText(id);
}

struct Grids : ::testing::Test
{
    // Each case starts from cleared tables, no feature flags, the default grid position and no
    // zone-name list, so no state carries over from an earlier case.
    void SetUp() override
    {
        platform::ini::clearCache();
        ModFunLang::SetLanguage(1);
        ResetCodeplugState();
        gFeatureFlags.fill(0);
        Mod_Edit::ResetGridPosition();
        Mod_Edit::ClearZoneNameList();
    }
    // A grid of kind k as set up by the window, drawn from the tables.
    static std::unique_ptr<ListGridModel> grid(int k)
    {
        // The model is built for kind k and then shaped by the window's own grid set-up, so sizes,
        // titles and widths match what the window shows.
        auto m = std::make_unique<ListGridModel>(k);
        frmMain_Logic::InitGrid(*m);
        return m;
    }
    // Collects the texts of row r from column 1 on, so index i of the result is grid column i + 1
    // and the label column is left out.
    static QStringList row(const ListGridModel& m, int r)
    {
        QStringList out;
        for (int c = 1; c < m.columnCount(); ++c)
            out << m.text(r, c);
        return out;
    }
};
} // namespace

TEST_F(Grids, GridShapeChannelGroupAndSpecialGrids)
{
    auto g0 = grid(0);
    // 257 rows are one title row above 256 record rows, and 13 columns are the label column plus
    // 12 more.
    EXPECT_EQ(g0->rowCount(), 257);
    EXPECT_EQ(g0->columnCount(), 13);
    // Titles 0 to 11 come from consecutive language ids starting at 10000, while column 12 has no
    // title.
    for (int c = 0; c <= 11; ++c)
        EXPECT_EQ(g0->text(0, c), T(10000 + c)) << c;
    EXPECT_EQ(g0->text(0, 12), "");
    // Column 8 starts at width 0, which keeps it hidden.
    EXPECT_EQ(g0->columnWidth(8), 0);
    EXPECT_EQ(g0->columnWidth(0), 800);
    // Record rows are labelled with their 1-based numbers.
    EXPECT_EQ(g0->text(1, 0), "1");
    EXPECT_EQ(g0->text(256, 0), "256");

    auto g17 = grid(17);
    EXPECT_EQ(g17->rowCount(), 2);
    EXPECT_EQ(g17->text(0, 1), T(10501));
    EXPECT_EQ(g17->text(0, 0), T(10500));

    auto g13 = grid(13);
    EXPECT_EQ(g13->rowCount(), 2);
    // Grid 13 has a single record row with no label.
    EXPECT_EQ(g13->text(1, 0), "");
    EXPECT_EQ(g13->text(0, 0), T(11300));

    auto g19 = grid(19);
    EXPECT_EQ(g19->text(255, 0), "255");
    auto g5 = grid(5);
    EXPECT_EQ(g5->text(1, 0), "1");
    EXPECT_EQ(g5->text(10000, 0), "10000");
    // The model shows the grid without its title row and label column.
    EXPECT_EQ(g5->rowCount(QModelIndex()), 10000);
    EXPECT_EQ(g5->columnCount(QModelIndex()), 10);
}

TEST_F(Grids, GridShapeContactColumnsFollowTheFlags)
{
    auto g5 = grid(5);
    // With every flag cleared, the flag-dependent contact columns start at width 0 while column 5
    // keeps a fixed width.
    for (int c : {4, 6, 7, 8, 9})
        EXPECT_EQ(g5->columnWidth(c), 0) << c;
    EXPECT_EQ(g5->columnWidth(5), 1200);
    gFeatureFlags[FeatureFlag::ContactCity] = 1;
    // Setting a flag changes nothing by itself: the widths are only reapplied by this call, and
    // only the column tied to that flag opens.
    frmMain_Logic::ApplyContactColumnWidths(*g5);
    EXPECT_EQ(g5->columnWidth(4), 3500);
    EXPECT_EQ(g5->columnWidth(6), 0);
    gFeatureFlags.fill(1);
    // A grid built after all flags are set gets every width at set-up, without the extra call.
    auto all = grid(5);
    const int widths[] = {3500, 1200, 2000, 3500, 3500, 3500};
    for (int c = 4; c <= 9; ++c)
        EXPECT_EQ(all->columnWidth(c), widths[c - 4]) << c;
}

TEST_F(Grids, ChannelRowsAndRowsOutsideTheGrid)
{
    ChannelRec& ch = gChannelList[0];
    ch.Valid = 1;
    ch.RX_Fre = 438.5;
    ch.Dup = 1;
    ch.Offset_Fre = 5;
    ch.Dec_Type = 1;
    ch.Dec_CTCSS = 50;
    ch.Enc_Type = 2;
    ch.Enc_DCS = 23;
    ch.Name = QStringLiteral("Home");
    // 300 is a reference that matches no record, so the ID column is expected to stay empty rather
    // than show a wrong name.
    ch.Own_ID = 300; // damaged reference
    ch.Call_ID = 99999;
    ch.RPGA = 1;
    auto g = grid(0);
    ShowGridRowByData(0, 1, *g);
    const QStringList r1 = row(*g, 1);
    // With Dup 1 the offset is added to the receive frequency: 438.5 + 5 gives 443.50000 MHz.
    EXPECT_EQ(r1.mid(0, 2), QStringList({"438.50000", "443.50000"}));
    EXPECT_EQ(r1[2], T(10053));
    // Receive tone type 1 with index 50 shows the tone from the CTCSS list, and transmit type 2
    // with code 23 shows the DCS text D027N.
    EXPECT_EQ(r1[5], "254.1");
    EXPECT_EQ(r1[6], "D027N");
    EXPECT_EQ(r1[7], "Home");
    EXPECT_EQ(r1[8], "");
    EXPECT_EQ(r1[9], "");
    // Grid column 11 shows the signalling text for type 1 with stored entry 0.
    EXPECT_EQ(r1[10], T(10064) + " 1");

    // A deleted record blanks its row; rows outside the grid change nothing.
    ch.Valid = 0;
    // A cell is written into row 2 so the later calls can show they left other rows alone.
    g->setCell(2, 1, "keep");
    ShowGridRowByData(0, 1, *g);
    // After Valid is cleared the whole row is blanked, not just left with its old texts.
    EXPECT_EQ(row(*g, 1).join(""), "");
    // Row -1 and row 257 lie outside the 256 record rows and are ignored; the untouched cell and
    // the title row stay as they were.
    ShowGridRowByData(0, -1, *g);
    ShowGridRowByData(0, 257, *g);
    EXPECT_EQ(g->text(2, 1), "keep");
    EXPECT_EQ(g->text(0, 1), T(10001));
}

// Every channel type shows the name the channel editor offers for it, in every language.
TEST_F(Grids, ChannelTypeCellNamesEveryType)
{
    for (int lang = 1; lang <= 3; ++lang) {
        ModFunLang::SetLanguage(lang);
        auto g = grid(0);
        // Each type from 0 to 3 maps to language id 20053 plus the type, and the non-empty check
        // keeps a missing text from matching a missing text.
        for (int16_t type = 0; type <= 3; ++type) {
            gChannelList[0].Valid = 1;
            gChannelList[0].Type = type;
            ShowGridRowByData(0, 1, *g);
            EXPECT_FALSE(g->text(1, 3).isEmpty()) << lang << " " << type;
            EXPECT_EQ(g->text(1, 3), T(20053 + type)) << lang << " " << type;
        }
    }
    // Language 1 is set back after the loop, so later code in the process does not run in language
    // 3.
    ModFunLang::SetLanguage(1);
}

TEST_F(Grids, ContactRingFollowsTheVibrationFlag)
{
    ContactRec& c = gContactList[0];
    c.Valid = 1;
    c.Code = 1234;
    c.Ring = 3;
    c.Call_Type = 1;
    c.Name = QStringLiteral("Bob");
    ContactRec& d = gContactList[1];
    // The second contact copies the first and differs only in its ring value.
    d = c;
    d.Ring = 1;
    auto g = grid(5);
    for (int flag : {0, 1}) {
        gFeatureFlags[FeatureFlag::Vibration] = static_cast<uint8_t>(flag);
        ShowGridRowByData(5, 1, *g);
        ShowGridRowByData(5, 2, *g);
        // Without vibration a vibrating alert shows as stored, as the contact editor shows it.
        EXPECT_EQ(g->text(1, 2), flag ? T(10556) : ModPubFun::KeptEntryText(3));
        EXPECT_EQ(g->text(2, 2), T(10554));
    }
    // The row reads code, ring text, name, an empty column and the call-type text.
    EXPECT_EQ(row(*g, 1).mid(0, 5), QStringList({"1234", T(10556), "Bob", "", T(10551)}));
}

TEST_F(Grids, GroupListJoinsItsMembersOnly)
{
    gContactList[3].Valid = 1;
    gContactList[3].Name = QStringLiteral("Alpha");
    gContactList[4].Valid = 1;
    gContactList[4].Name = QStringLiteral("Beta");
    gContactList[5].Valid = 1;
    gContactList[5].Name = QStringLiteral("Gamma");
    GCallListRec& gl = gGCallList[0];
    gl.Valid = 1;
    gl.G_Name = QStringLiteral("Team");
    gl.G_Count = 2;
    gl.Members[0] = 3;
    gl.Members[1] = 4;
    gl.Members[2] = 5;
    auto g = grid(15);
    ShowGridRowByData(15, 1, *g);
    // The member list joins the names of the first G_Count members with no separator, so the third
    // member, Gamma, is left out.
    EXPECT_EQ(row(*g, 1).mid(0, 3), QStringList({"Team", "2", "AlphaBeta"}));
    // A count above the slot count is clamped to the 64 slots rather than read past them, so Gamma
    // now appears too.
    gl.G_Count = 500; // damaged count: at most the 64 slots
    ShowGridRowByData(15, 1, *g);
    EXPECT_TRUE(g->text(1, 3).startsWith("AlphaBetaGamma"));
}

TEST_F(Grids, AlwaysDrawnKinds)
{
    auto bars = grid(9);
    ShowGridRowByData(9, 1, *bars);
    // A zone-bars row is drawn even from an empty record, and with no zone list built yet its zone
    // columns are blank.
    const QStringList empty = {T(39006), "", "0", "0", "0", T(10913), "0", "0", "0", T(10915), "0"};
    EXPECT_EQ(row(*bars, 1).mid(0, 11), empty) << "no zone list before the first activation";
    // The stored zone name is the text followed by a NUL, as a fixed-length field is stored.
    gZoneList[0].ZoneName = QStringLiteral("Z1") + QChar(u'\0'); // stored: text, NUL, blanks
    Mod_Edit::RebuildZoneNameList();
    // The list always has 256 entries, and the last one is "Off".
    ASSERT_EQ(Mod_Edit::ZoneNameList().size(), 256);
    EXPECT_EQ(Mod_Edit::ZoneNameList().at(255), "Off");
    ShowGridRowByData(9, 1, *bars);
    EXPECT_EQ(bars->text(1, 2), "Z1") << "a name field shown up to its first NUL";
    // Zone index 255 picks that last "Off" entry.
    gZoneBarsList[1].Zone2 = 255;
    ShowGridRowByData(9, 2, *bars);
    EXPECT_EQ(bars->text(2, 2), "Off");

    gEncryptKeyList[0].EMG_Key = QStringLiteral("ABCD");
    auto keys = grid(19);
    ShowGridRowByData(19, 1, *keys);
    EXPECT_EQ(keys->text(1, 1), T(39006));
    // The key is shown as stored, padded with blanks to 64 characters.
    EXPECT_EQ(keys->text(1, 2), "ABCD" + QString(60, u' '));
    gEncryptKeyList[1].key_id = 7;
    ShowGridRowByData(19, 2, *keys);
    EXPECT_EQ(keys->text(2, 1), "7");

    gEncryptCodeList[0].Code_N = 0xABC;
    auto codes = grid(16);
    ShowGridRowByData(16, 1, *codes);
    // The code is shown in hex, zero-padded to four digits: 0xABC gives 0ABC.
    EXPECT_EQ(codes->text(1, 1), "0ABC");

    gAutoRepOffsetList[1] = 0.6;
    auto offsets = grid(18);
    ShowGridRowByData(18, 1, *offsets);
    ShowGridRowByData(18, 2, *offsets);
    // Offset slot 0 holds 0 and shows nothing, and slot 1 holds 0.6 and shows 600.00 KHz,
    // following the offset format.
    EXPECT_EQ(offsets->text(1, 1), "");
    EXPECT_EQ(offsets->text(2, 1), "600.00 KHz");
}

TEST_F(Grids, FullRedrawResetsTheModelOnce)
{
    for (int i = 0; i < kContactSlots; ++i) {
        gContactList[i].Valid = 1;
        gContactList[i].Code = i + 1;
    }
    auto g = grid(5);
    QSignalSpy resets(g.get(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(g.get(), &QAbstractItemModel::dataChanged);
    // A full redraw resets the model once and sends no per-cell change signals, even with every
    // one of the 10000 contact rows filled.
    frmMain_Logic::RedrawGrid(*g);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(g->text(10000, 1), "10000");
}
