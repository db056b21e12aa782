// The rows of every table of the app database: counts for a new and a full codeplug, the value
// forms (integers as stored, rounded reals, cleaned texts, each with its column's type), where
// values land, the order of rows, and hostile names stored exactly.
#include "../codeplug/CodeplugFileFixture.h"
#include "AppDbFullCodeplug.h"
#include "AppDbReader.h"

#include "appdb/dbHelp.h"
#include "appdb/frm_dataExport_Logic.h"

#include <map>

namespace {

using Rows = QList<QStringList>;

// Builds the export's database in memory from the global codeplug state and checks the rows in
// each table.
class AppDbRows : public CodeplugFileFixture
{
protected:
    // Schema and all rows into a database in memory, as the export builds it.
    std::unique_ptr<DbConnection> exportRows()
    {
        // The database lives in memory, so no file is written; the schema and rows go in exactly
        // as the export puts them.
        auto db = dbHelp::OpenMemoryDb();
        // These are EXPECTs because the helper returns a value. The null checks keep a failed open
        // from dereferencing db, and the caller still receives the pointer.
        EXPECT_TRUE(db && frm_dataExport_Logic::createDatabase(*db, gBandCode));
        // insert_data is given an empty second argument. On failure, the connection's last error
        // is printed with the test failure.
        EXPECT_TRUE(db && frm_dataExport_Logic::insert_data(*db, {})) << (db ? db->lastError().toStdString() : "");
        return db;
    }
    // Counts the channels the export writes, meaning those with Valid > 0.
    static int usedChannels()
    {
        int n = 0;
        for (const ChannelRec& c : gChannelList)
            n += c.Valid > 0;
        return n;
    }
    // Row counts every export gives, whatever the codeplug holds (channels aside).
    static std::map<QString, long long> fixedCounts()
    {
        // Most counts are products of fixed sizes. ZoneData_Chs has 256 = 16 zones × 16 slots,
        // Scan_Zone_Index has 512 = 16 lists × 32, g_callList has 32000 = 500 × 64,
        // RomaZone_RomaCH_Index has 4096 = 64 × 64, Alert_Freq_Time has 70 = 5 × 14, and
        // Opt_Freq_Time has 15 = 3 × 5. FMData and RadioInformation stay empty.
        return {{"ZoneData", 16}, {"ZoneData_Chs", 256}, {"ModeSetting", 1}, {"ModeSetting_PF", 10},
                {"Opt_Freq_Time", 15}, {"APRS_Information", 1}, {"APRS_Information_DigiAprsSlot", 8},
                {"APRS_Information_DigiUpChan", 8}, {"Scan", 16}, {"Scan_Zone_Index", 512}, {"Scan_CH_Index", 512},
                {"DigiContactData", 10000}, {"GCall", 500}, {"g_callList", 32000}, {"Wander_Channel", 250},
                {"RomaZone", 64}, {"RomaZone_RomaCH_Index", 4096}, {"EMG_Code32", 255}, {"EMG_Code", 32},
                {"QiuckCall", 4}, {"StatusInformation", 32}, {"OneKey", 18}, {"SelfCodeData", 250},
                {"SMSData", 100}, {"CommunicationUnit", 128}, {"Tone2Data", 1}, {"Tone2Infomation", 24},
                {"tone2_Decode", 16}, {"Tone5Data", 1}, {"Tone5Infomation2", 16}, {"Tone5Infomation", 102},
                {"Tone5DefineToneSet", 16}, {"DTMFData", 1}, {"DTMFInfomation", 20}, {"Alert_Information", 1},
                {"Alert_DigiContactData_Information", 1}, {"Alert_RB", 5}, {"Alert_Freq_Time", 70},
                {"FMData", 0}, {"RadioInformation", 0}, {"machine", 1}, {"android_metadata", 1}};
    }
    // Adds the channel-dependent counts, 8 scan-list rows per channel, and then checks every
    // table.
    static void expectCounts(const AppDbReader& r, int channels)
    {
        auto counts = fixedCounts();
        counts["ChannelData"] = channels;
        counts["ChannelData_ScanList"] = 8LL * channels;
        // 42 fixed tables plus the 2 channel tables; the count guards against a table left out of
        // the map.
        ASSERT_EQ(counts.size(), 44u);
        for (const auto& [table, n] : counts)
            EXPECT_EQ(r.count(table), n) << table.toStdString();
    }
};

TEST_F(AppDbRows, RowCountsOfANewCodeplugAndOfOneWithoutChannels)
{
    ASSERT_GT(usedChannels(), 0);
    {
        auto db = exportRows();
        AppDbReader r(db->handle());
        expectCounts(r, usedChannels());
    }
    // Marking every channel unused must empty only the two channel tables; every other count stays
    // fixed.
    for (ChannelRec& c : gChannelList)
        c.Valid = 0;
    auto db = exportRows();
    AppDbReader r(db->handle());
    expectCounts(r, 0);
}

TEST_F(AppDbRows, FullCodeplugCountsAndHostileNamesStoredExactly)
{
    // Fills every list to its maximum, including names with quotes and SQL fragments, so any text
    // spliced into a statement would change what is stored.
    appdbtest::FillFullCodeplug();
    auto db = exportRows();
    AppDbReader r(db->handle());
    expectCounts(r, 256);
    EXPECT_EQ(r.scalar("select count(*) from sqlite_master where type='table'"), "45");
    const QStringList hostile{appdbtest::kQuoteName, appdbtest::kShortInjection};
    // Channels 1 and 2 carry the two hostile names, which must come back unchanged.
    EXPECT_EQ(r.column("select Name from ChannelData where ID in (1, 2) order by ID"), hostile);
    EXPECT_EQ(r.column("select Name from DigiContactData where fid in (1, 2) order by fid"), hostile);
    // GCall holds group 1 twice, and both rows keep the same name.
    EXPECT_EQ(r.column("select G_Name from GCall where ID = 1 order by fid"),
              (QStringList{appdbtest::kInjectionName, appdbtest::kInjectionName}));
    EXPECT_EQ(r.scalar("select Context from SMSData where fid = 1"), appdbtest::kInjectionName);
    EXPECT_EQ(r.scalar("select SMS_Str from Alert_Information"), appdbtest::kQuoteName + appdbtest::kInjectionName);
    // Full-length texts stay whole.
    EXPECT_EQ(r.scalar("select G_Name from GCall where ID = 2"), "Receive group list 001 with a long");
    EXPECT_EQ(r.scalar("select Remarks from DigiContactData where fid = 10000"), "Remarks 09999 zz");
}

// Every value is checked against its column's declared type, using SQLite's typeof.
TEST_F(AppDbRows, EveryValueHasItsColumnsType)
{
    appdbtest::FillFullCodeplug();
    auto db = exportRows();
    AppDbReader r(db->handle());
    int checked = 0;
    for (const AppDbTable& t : kAppDbTables) {
        for (const QStringList& c : r.rows(QStringLiteral("pragma table_info(%1)").arg(t.name))) {
            const QString type = c[2].toLower();
            // A declared type containing "int" (int or INTEGER) must hold integers, "real" must
            // hold reals, and anything else holds text, including varchar and the "vachar"
            // spelling.
            const QString want = type.contains("int") ? "integer" : type == "real" ? "real" : "text";
            EXPECT_EQ(r.scalar(QStringLiteral("select count(*) from %1 where typeof(%2) <> '%3'").arg(t.name, c[1], want)), "0")
                << t.name << "." << c[1].toStdString();
            ++checked;
        }
    }
    // 478 is the sum of the columns of all 44 tables, so a skipped table would change the total.
    EXPECT_EQ(checked, 478); // every column of the 44 tables
}

// Individual channel, zone and scan-list values must land in their own columns.
TEST_F(AppDbRows, ChannelZoneAndScanValuesLandInTheirColumns)
{
    ChannelRec& c = gChannelList[5];
    c = gDefaultChannel;
    c.ID = 6;
    c.Valid = 1;
    c.RX_Fre = 438.125;
    c.Offset_Fre = 0;
    c.Name = QStringLiteral("CH 1");
    c.Name.ch[4] = 0; // "CH 1", a NUL, then blanks
    c.CC = 9;
    c.Reserved_EMG_Code = 4;
    c.Call_ID_Index = -1;
    c.mul_emg = 7;
    c.random_emg = 255;
    c.ScanListIds = {3, 255, 255, 255, 255, 255, 255, 255};
    // Channel 7 copies channel 6 and then gets its own ID and name.
    gChannelList[6] = c;
    gChannelList[6].ID = 7;
    gChannelList[6].Name = QStringLiteral("AB  ");
    gChannelList[6].Name.ch[4] = 0; // blanks before the NUL stay
    gChannelList[7] = gChannelList[6];
    gChannelList[7].ID = 8;
    // A cleared name is stored as empty text.
    gChannelList[7].Name.clear();

    ZoneRec& z = gZoneList[1];
    z.Valid = 0;
    z.ZoneName = QStringLiteral("Z");
    z.MemberSet.CH_Count = 3;
    z.MemberSet.Members.fill(-1);
    z.MemberSet.Members[0] = 10;
    z.MemberSet.Members[1] = 11;
    z.MemberSet.Members[15] = 12; // a slot beyond the count still gives its row
    z.CurWorkCH = 10;
    z.CurWorkCH_Sub = 11;

    ScanListRec& s = gScanListTable[0];
    s.Settings.Scn_PriorityCH1 = 7; // the choice code: channel index 5
    s.Settings.Scn_DwellTime = 255;
    s.MemberSet.cH_Count = 1;
    s.MemberSet.MemberChannels.fill(-1);
    s.MemberSet.MemberAux.fill(-1);
    s.MemberSet.MemberChannels[0] = 5;
    s.MemberSet.MemberAux[0] = 1;

    auto db = exportRows();
    AppDbReader r(db->handle());
    // Reals stay reals even when whole: an offset of 0 reads back as "0.0" with type real, and -1
    // and 255 keep their values.
    EXPECT_EQ(r.rows("select RX_Fre, typeof(RX_Fre), Offset_Fre, typeof(Offset_Fre), Name, CC, Reserved_EMG_Code,"
                     " Call_ID_Index, mul_emg, random_emg from ChannelData where ID = 6"),
              (Rows{{"438.125", "real", "0.0", "real", "CH 1", "9", "4", "-1", "7", "255"}}));
    // "AB  " keeps the blanks that stand before the NUL; only the NUL and what follows it are
    // dropped.
    EXPECT_EQ(r.column("select Name from ChannelData where ID in (7, 8) order by ID"), (QStringList{"AB  ", ""}));
    // The channel's eight scan-list slots go in one row each, in slot order, with 255 kept as
    // stored.
    EXPECT_EQ(r.column("select scan_Id from ChannelData_ScanList where channel_Id = 6 order by fid"),
              (QStringList{"3", "255", "255", "255", "255", "255", "255", "255"}));
    // ChannelData's fid counts the used channels, not the channel number.
    EXPECT_EQ(r.scalar("select count(*) from ChannelData where fid < (select fid from ChannelData where ID = 6)"),
              QString::number(std::count_if(gChannelList.begin(), gChannelList.begin() + 5,
                                            [](const ChannelRec& ch) { return ch.Valid > 0; })));

    // gZoneList[1] is stored at fid 2 with ID 2 and keeps Valid 0; zones not in use are still
    // written.
    EXPECT_EQ(r.rows("select ID, Valid, CH_Count, CurWorkCH, CurWorkCH_Sub, ZoneName from ZoneData where fid = 2"),
              (Rows{{"2", "0", "3", "10", "11", "Z"}}));
    QStringList members(16, "-1");
    members[0] = "10", members[1] = "11", members[15] = "12";
    EXPECT_EQ(r.column("select value from ZoneData_Chs where upid = 2 order by fid"), members);
    // Zone 2's slots follow zone 1's 16 slots, so its first fid is 16 + 1 = 17.
    EXPECT_EQ(r.scalar("select min(fid) from ZoneData_Chs where upid = 2"), "17");

    // The priority choice code 7 is stored as given, not turned into a channel index.
    EXPECT_EQ(r.rows("select id, valid, Scn_PriorityCH1, Scn_DwellTime, cH_Count from Scan where fid = 1"),
              (Rows{{"1", QString::number(s.Valid), "7", "255", "1"}}));
    // Member channels in Scan_Zone_Index, their zones in Scan_CH_Index, slot by slot.
    EXPECT_EQ(r.column("select index1 from Scan_Zone_Index where scan_Id = 1 order by fid").mid(0, 2),
              (QStringList{"5", "-1"}));
    EXPECT_EQ(r.column("select index1 from Scan_CH_Index where scan_Id = 1 order by fid").mid(0, 2),
              (QStringList{"1", "-1"}));
    // Rows are grouped list by list: 32 slots for list 1, then 32 for list 2, and so on, 512 rows
    // in all.
    QStringList order;
    for (int list = 1; list <= 16; ++list)
        order << QStringList(32, QString::number(list));
    EXPECT_EQ(r.column("select scan_Id from Scan_Zone_Index order by fid"), order);
    EXPECT_EQ(r.column("select scan_Id from Scan_CH_Index order by fid"), order);
}

TEST_F(AppDbRows, SettingsAlertTonesAndAprsValues)
{
    OptionRec& o = gOption;
    o.Work_Zone1 = 7;
    o.ManDownWait = 255;
    o.GpsUpDateId = -1;
    o.ProgramPassWord = QString();
    o.BhtPinCode = QStringLiteral("012345");
    o.VoiceCtrl_1_bit0 = 1;
    o.VoiceCtrl_3_bit6 = 2;
    o.MaxVol = 9;
    o.OutRepNote = 3;
    for (int k = 0; k < 10; ++k)
        o.PfKeys[k] = static_cast<int16_t>(k * 3);
    gOptionEdit.Work_Zone1 = 5; // the dialog's working copy is not exported
    for (int tone = 0; tone < 3; ++tone)
        for (int step = 0; step < 5; ++step)
            gAlertTones[tone][step] = {1000 * tone + step, 10 * step + tone};
    AprsRec& a = gAprs;
    a.DestAdd = QStringLiteral("APDR10");
    a.GateAdd = QStringLiteral("WIDE1-1,WIDE2-1");
    a.GpsTable = QStringLiteral("/");
    a.GpsIcon = QStringLiteral("[");
    a.AprsTxText = QStringLiteral("APRSCN");
    a.AprsTxFreq = 145.0;
    a.DigiUpId = -1;
    for (int k = 0; k < 8; ++k) {
        a.DigiAprsSlot[k] = static_cast<uint8_t>(k + 1);
        a.DigiUpChan[k] = static_cast<int16_t>(100 + k);
    }

    auto db = exportRows();
    AppDbReader r(db->handle());
    // An empty password is stored as empty text, not NULL, and "012345" keeps its leading zero
    // because the column holds text.
    EXPECT_EQ(r.rows("select Work_Zone1, ManDownWait, GpsUpDateId, ProgramPassWord, typeof(ProgramPassWord),"
                     " BhtPinCode, typeof(BhtPinCode), VoiceCtrl_1_bit0, VoiceCtrl_3_bit6, MaxVol, OutRepNote"
                     " from ModeSetting"),
              (Rows{{"7", "255", "-1", "", "text", "012345", "text", "1", "2", "9", "3"}}));
    // PF key k holds k × 3, so fid 9 (k = 8) holds 24 and fid 10 holds 27.
    EXPECT_EQ(r.rows("select fid, id from ModeSetting_PF order by fid").mid(8),
              (Rows{{"9", "24"}, {"10", "27"}}));
    // Step by step: fid 1..3 are step 0 of tones 0, 1 and 2.
    EXPECT_EQ(r.rows("select upid, Freq, Time from Opt_Freq_Time order by fid").mid(0, 4),
              (Rows{{"0", "0", "0"}, {"1", "1000", "1"}, {"2", "2000", "2"}, {"0", "1", "10"}}));
    // A frequency of 145.0 reads back as "145.0" with type real.
    EXPECT_EQ(r.rows("select DestAdd, GateAdd, GpsTable, GpsIcon, AprsTxText, AprsTxFreq, typeof(AprsTxFreq), DigiUpId"
                     " from APRS_Information"),
              (Rows{{"APDR10", "WIDE1-1,WIDE2-1", "/", "[", "APRSCN", "145.0", "real", "-1"}}));
    EXPECT_EQ(r.column("select DigiAprsSlot from APRS_Information_DigiAprsSlot order by fid"),
              (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(r.column("select DigiUpChan from APRS_Information_DigiUpChan order by fid"),
              (QStringList{"100", "101", "102", "103", "104", "105", "106", "107"}));
}

TEST_F(AppDbRows, ContactGroupListRoamingAndEncryptionValues)
{
    // gContactList[41] is stored at fid 42; the comma in its name must survive.
    gContactList[41].Name = QStringLiteral("Forty-two, Ltd");
    GCallListRec& g = gGCallList[2];
    g.Valid = 1;
    g.G_Count = 3;
    g.Members.fill(-1);
    // Group 3 has three members; its other 61 slots hold -1.
    g.Members[0] = 41, g.Members[1] = 0, g.Members[2] = 9999;
    gRoamChannelList[3] = {1, 438.125, 438.025, 2, 1, QStringLiteral("R4")};
    gEncryptCodeList[0] = {1, 2};

    auto db = exportRows();
    AppDbReader r(db->handle());
    EXPECT_EQ(r.rows("select fid, Name from DigiContactData where fid = 42"), (Rows{{"42", "Forty-two, Ltd"}}));
    // Group 3 appears twice, at fid 3 and at fid 253, 250 rows apart.
    EXPECT_EQ(r.column("select fid from GCall where ID = 3 order by fid"), (QStringList{"3", "253"}));
    EXPECT_EQ(r.scalar("select G_Count from GCall where fid = 3"), "3");
    QStringList members(64, "-1");
    members[0] = "41", members[1] = "0", members[2] = "9999";
    const QStringList both = members + members;
    EXPECT_EQ(r.column("select contact_Id from g_callList where groupCalls_Id = 3 order by fid"), both);
    // Each copy writes 64 member rows. Contact 41 sits in slot 0, so its first fid is (3 − 1) × 64
    // + 1 = 129, and the second copy follows 250 × 64 = 16000 rows later, at 16129.
    EXPECT_EQ(r.column("select fid from g_callList where groupCalls_Id = 3 and contact_Id = 41 order by fid"),
              (QStringList{"129", "16129"}));

    // gRoamChannelList[3] is stored at fid 4, with both frequencies as reals.
    EXPECT_EQ(r.rows("select Valid, RX_Freq, TX_Freq, CC, Slot, WCName from Wander_Channel where fid = 4"),
              (Rows{{"1", "438.125", "438.025", "2", "1", "R4"}}));
    // A roaming zone not in use still gives its row and 64 member rows.
    EXPECT_EQ(r.scalar("select Valid from RomaZone where fid = 64"), "0");
    EXPECT_EQ(r.scalar("select count(*) from RomaZone_RomaCH_Index where upid = 64"), "64");

    // The first entry holds the values set above; the untouched second entry reads 65535 in both
    // columns.
    EXPECT_EQ(r.rows("select Code_N, Code_E from EMG_Code where fid in (1, 2) order by fid"),
              (Rows{{"1", "2"}, {"65535", "65535"}}));
    // An empty key is still stored as empty text.
    EXPECT_EQ(r.rows("select key_id, EMG_Key, typeof(EMG_Key), aes_key_num from EMG_Code32 where fid = 255"),
              (Rows{{"0", "", "text", "0"}}));
}

TEST_F(AppDbRows, AlarmOneTouchRadioIdMessageAndAddressBookValues)
{
    AlarmRec& a = gAlarm;
    a.AnaKind = 2;
    a.DigiAlarmRevEn = 1;
    a.SMS_Str = QStringLiteral("Help");
    a.AlarmContact.Name = QStringLiteral("Base");
    a.AlarmContact.Code = 12345;
    for (int p = 0; p < 5; ++p) {
        a.Patterns[p].Num = static_cast<int16_t>(p + 10);
        for (int s = 0; s < 14; ++s)
            a.Patterns[p].Freq[s] = static_cast<int16_t>(100 * p + s);
    }
    OneTouchRec& t = gOneTouch;
    t.QuickCalls[3] = {3, 17};
    t.StatusMsgs[1] = {1, 2, QStringLiteral("On my way")};
    t.OneKeys[17].CallList = 321;
    t.OneKeys[17].Content_ID = 6;
    gSmsContentList[4].Size = 2.5;
    gSmsContentList[4].Readed = 1;
    gAddressBookList[0].CallID = QStringLiteral("0123");

    auto db = exportRows();
    AppDbReader r(db->handle());
    EXPECT_EQ(r.rows("select AnaKind, DigiAlarmRevEn, SMS_Str, D_Kill_Str from Alert_Information"),
              (Rows{{"2", "1", "Help", ""}}));
    EXPECT_EQ(r.rows("select Name, Code from Alert_DigiContactData_Information"), (Rows{{"Base", "12345"}}));
    // Rows are ordered by rowid because Alert_RB's fid is a plain column, not a key.
    EXPECT_EQ(r.rows("select fid, Num from Alert_RB order by rowid"),
              (Rows{{"1", "10"}, {"2", "11"}, {"3", "12"}, {"4", "13"}, {"5", "14"}}));
    // Rows go pattern by pattern, 14 steps each. Pattern p, step s holds 100·p + s: index 14 is
    // pattern 1, step 0 (100), and index 69 is pattern 4, step 13 (413).
    const Rows steps = r.rows("select upid, Freq from Alert_Freq_Time order by fid");
    ASSERT_EQ(steps.size(), 70);
    EXPECT_EQ(steps[0], (QStringList{"0", "0"}));
    EXPECT_EQ(steps[13], (QStringList{"0", "13"}));
    EXPECT_EQ(steps[14], (QStringList{"1", "100"}));
    EXPECT_EQ(steps[69], (QStringList{"4", "413"}));

    // Each entry at index i is stored at fid i + 1, so QuickCalls[3] is fid 4 and OneKeys[17] is
    // fid 18.
    EXPECT_EQ(r.rows("select Kind, Call_ID from QiuckCall where fid = 4"), (Rows{{"3", "17"}}));
    EXPECT_EQ(r.rows("select Valid, ID, Content from StatusInformation where fid = 2"), (Rows{{"1", "2", "On my way"}}));
    EXPECT_EQ(r.rows("select CallList, Content_ID from OneKey where fid = 18"), (Rows{{"321", "6"}}));
    // Entries not in use go in with their stored values.
    EXPECT_EQ(r.rows("select ID, Valid, Name from SelfCodeData where fid = 250"),
              (Rows{{QString::number(gRadioIdList[249].ID), QString::number(gRadioIdList[249].Valid),
                     ModShowFreFun::RTrimNul(gRadioIdList[249].Name)}}));
    // Size keeps its fraction as a real.
    EXPECT_EQ(r.rows("select Readed, Size, typeof(Size) from SMSData where fid = 5"), (Rows{{"1", "2.5", "real"}}));
    // "0123" keeps its leading zero because CallID is text.
    EXPECT_EQ(r.rows("select CallID, typeof(CallID) from CommunicationUnit where fid = 1"), (Rows{{"0123", "text"}}));
}

TEST_F(AppDbRows, SignallingValuesAndRowOrder)
{
    gTone5.UserToneSet[15] = 27000;
    gTone5.IdList[99].Tones = QStringLiteral("12E45");
    gTone5.InfoCodes[15].ToneShow = QStringLiteral("Last");
    gDtmf.ExtraCodes[3].Code = QStringLiteral("DEAD");
    gDtmf.ExtraCodes[3].Length = 4;
    gDtmf.Codes[15].Length = 0;
    gDtmf.Codes[15].Code.clear();

    auto db = exportRows();
    AppDbReader r(db->handle());
    // A new codeplug's decode tones, rounded as they are meant.
    EXPECT_EQ(r.rows("select Decode_FirstTone, Decode_SecondTone from Tone2Data"), (Rows{{"321.7", "928.1"}}));
    EXPECT_EQ(r.column("select ID from Tone2Infomation order by fid").mid(0, 2), (QStringList{"1", "2"}));
    QStringList types{"0", "1"};
    // Tone5Infomation holds two rows of types 0 and 1, then 100 rows of type 2, 102 in all.
    types << QStringList(100, "2");
    EXPECT_EQ(r.column("select type from Tone5Infomation order by fid"), types);
    // IdList[99] comes after the two leading rows, at fid 102 with ID 100.
    EXPECT_EQ(r.rows("select ID, Tones from Tone5Infomation where fid = 102"), (Rows{{"100", "12E45"}}));
    EXPECT_EQ(r.scalar("select ToneShow from Tone5Infomation2 where fid = 16"), "Last");
    // UserToneSet[15] is stored with id 16.
    EXPECT_EQ(r.rows("select id, code from Tone5DefineToneSet where id = 16"), (Rows{{"16", "27000"}}));
    QStringList dtmfTypes(16, "0");
    // The 16 codes of type 0 come first, then four extra codes of types 1 to 4; ExtraCodes[3] is
    // therefore fid 20.
    dtmfTypes << "1" << "2" << "3" << "4";
    EXPECT_EQ(r.column("select type from DTMFInfomation order by fid"), dtmfTypes);
    // A code with length 0 is stored as empty text, not left out.
    EXPECT_EQ(r.rows("select Code, Length from DTMFInfomation where fid in (16, 20) order by fid"),
              (Rows{{"", "0"}, {"DEAD", "4"}}));
}

} // namespace
