// The app database's schema: the 44 tables in creation order with their columns and declared
// types, the statement texts as SQLite keeps them, and the two fixed rows.
#include "AppDbReader.h"

#include "appdb/dbHelp.h"
#include "appdb/frm_dataExport_Logic.h"

#include <gtest/gtest.h>

namespace {

// Describes one table: its name and its columns with their declared types.
struct ExpectedTable
{
    const char* name;
    const char* columns;  // "name type|name type|...", fid first where the table has one
};

// Columns and declared types as the companion app reads them.
const ExpectedTable kExpected[] = {
    {"Alert_Information",
      "fid INTEGER|AnaKind int|ToneType int|Tone_ID int|Time int|Tx_Time int|Rx_Time int|AnaChan int|"
      "Set1 int|Cycle int|DigiKind int|DigiChan int|Digi_Time int|Digi_Tx_Time int|Digi_Rx_Time int|Digi_Set int|"
      "Digi_Cycle int|AloneTime int|AloneProTime int|AloneAck int|DigiAlarmRevEn int|SMS_Str varchar(250)|D_Stun_Str varchar(250)|D_Kill_Str varchar(250)|"
      "D_Awake_Str varchar(250)"},
    {"Alert_DigiContactData_Information",
      "fid INTEGER|ID int|Valid int|Call_Type int|Name varchar(16)|Reserved_Name varchar(2)|City varchar(15)|Reserved_City varchar(1)|"
      "Code int|Ring int|CallSign vachar(8)|Reserved_CallSign varchar(1)|Prov varchar(16)|Reserved_Prov varchar(1)|Country varchar(16)|Reserved_Country varchar(1)|"
      "Remarks varchar(16)|Reserved_Remarks varchar(1)"},
    {"Alert_RB",
      "fid int|Num int|Space int"},
    {"Alert_Freq_Time",
      "fid INTEGER|upid int|Freq int|Time int"},
    {"APRS_Information",
      "fid INTEGER|AprsUpDate int|AprsTxFreq real|AprsTxDelay int|AprsTxCdt int|AprsCtc int|AprsDcs int|AprsTxSpace int|"
      "AprsFixTime int|AprsBeep int|FixPoinsion int|LatiDegree int|LatiMinInt int|LatiMinMark int|LatiKind int|LongtiDegree int|"
      "LongtiMinInt int|LongtiMinMark int|LongtiKind int|DestAdd varchar(6)|DestId int|SourceAdd varchar(6)|SourceId int|GateAdd varchar(20)|"
      "GpsTable varchar(1)|GpsIcon varchar(1)|AprsTxText varchar(60)|AprsTxPower int|AprsPrewave int|DigiUpId int|DigiUpAttr int"},
    {"APRS_Information_DigiUpChan",
      "fid INTEGER|DigiUpChan int"},
    {"APRS_Information_DigiAprsSlot",
      "fid INTEGER|DigiAprsSlot int"},
    {"ChannelData",
      "fid INTEGER|ID int|Valid int|RX_Fre real|Dup int|Offset_Fre real|Type int|Power int|"
      "WN int|Invert int|OVIE int|OacsuSet int|TalkAround int|Dec_Type int|Dec_CTCSS int|Dec_DCS int|"
      "Enc_Type int|Enc_CTCSS int|Enc_DCS int|Define_CTCSS int|Call_ID int|Own_ID int|Ptt_ID int|RepLock int|"
      "SQLCON int|GroupID int|RPGA int|RPGRCODE_2T int|RPGRCODE_5T int|DTMFCode int|CC int|Slot int|"
      "TDMA int|TRUNK int|BS_Mode int|EMG_Key int|Alone int|Reserved_EMG_Code int|EMG_Kind int|Name varchar(16)|"
      "Call_ID_Index int|GroupID_Index int|R2ToneDecGroup int|GPS_Report int|AprsUpDateKind int|AnaAprsUpDate int|DigiAprsUpDate int|DigiAprsUpNum int|"
      "emgonoff int|roam_forbid int|NormalEmgCode int|auto_scan int|mul_emg int|random_emg int"},
    {"ChannelData_ScanList",
      "fid INTEGER|channel_Id int|scan_Id int"},
    {"CommunicationUnit",
      "fid INTEGER|ID int|Valid int|CallID varchar(14)|Num int|CBName varchar(15)|Reserved_Name varchar(1)"},
    {"DigiContactData",
      "fid INTEGER|ID int|Valid int|Call_Type int|Name varchar(16)|Reserved_Name varchar(2)|City varchar(15)|Reserved_City varchar(1)|"
      "Code int|Ring int|CallSign varchar(8)|Reserved_CallSign varchar(1)|Prov varchar(16)|Reserved_Prov varchar(1)|Country varchar(16)|Reserved_Country varchar(1)|"
      "Remarks varchar(16)|Reserved_Remarks varchar(1)"},
    {"DTMFData",
      "fid INTEGER|InterCode int|GroupCode int|UncodeAck int|DTMF_TM int|EncodeDelay int|DTMF_DECTM int|DTMFID varchar(3)|"
      "DTMF_Beep int|DTMF_ENDTM int|DTMF_LOCKOUTTM int|DTMFSpeed int|PTTID int|D_Code int"},
    {"DTMFInfomation",
      "fid INTEGER|Code varchar(16)|type int|Length int"},
    {"EMG_Code",
      "fid INTEGER|Code_N int|Code_E int"},
    {"EMG_Code32",
      "fid INTEGER|key_id int|EMG_Key varchar(64)|aes_key_num int"},
    {"FMData",
      "fid INTEGER|ID int|Valid int|Scan int|RxFre real"},
    {"g_callList",
      "fid INTEGER|groupCalls_Id int|contact_Id int"},
    {"GCall",
      "fid INTEGER|ID int|Valid int|G_Name varchar(35)|G_Count int"},
    {"ModeSetting",
      "fid INTEGER|Beep int|AutoPowerOff int|TOT int|Language int|SQL1 int|PowerSave int|VOX int|"
      "VOX_Delay int|MicLevel int|STE_Type int|STE_Freq int|GroupTalkHold int|PersonTalkHold int|PreWave int|Preamble int|"
      "Work_Zone1 int|Record_En int|FailAlarm int|MonType int|Gps int|TBST int|CallRing int|TmZone int|"
      "TalkTips int|OverVoice int|VoxHeadset int|SqOnVoice int|MaxVol int|DigiStunKillEn int|RemoteMoniEn int|GpsReplyEn int|"
      "ManDownWait int|EnSoundEffect int|EarMaxVol int|TalkVoiceDelay int|GpsUpDate int|GpsUpDateTime int|GpsUpDateId int|GpsUpDateAttr int|"
      "GpsMode int|MsgOacsuSet int|UserRecordUpDate int|UserRecordUpDateTime int|UserRecordUpDateId int|UserRecordUpDateAttr int|CurSendUserRecord int|MsgUpDate int|"
      "MsgUpDateTime int|MsgUpDateId int|MsgUpDateAttr int|CurSendUpDateMsg int|UserRecordUpDateCH int|MsgUpDateCH int|WtRecordNote int|GpsUpDateChan int|"
      "SoundMode int|SmsFormat int|StartNoteEn int|ChanNoteEn int|ProgramPassWord varchar(4)|DigiEmgKind int|SctTxTalkAliasEn int|SctTalkAliasForm int|"
      "BlueToothOn int|MicInBlueTooth int|SpkInBlueTooth int|BhtPinCode varchar(6)|BhtMicGain int|BhtSpkGain int|BhtHoldTime int|BhtHoldDelay int|"
      "PttSleepTime int|BhtPttHold int|CurRoamZone int|TimeRoamOn int|BsModeCheck int|OutNoteTimes int|TimeBsCheck int|BsCheckTimes int|"
      "FixRomanStartOp int|RoamPerod int|RoamEffectWait int|OutRepNote int|VoiceCtrl_1_bit0 int|VoiceCtrl_1_bit1 int|VoiceCtrl_1_bit2 int|VoiceCtrl_1_bit3 int|"
      "VoiceCtrl_1_bit4 int|VoiceCtrl_1_bit5 int|VoiceCtrl_1_bit6 int|VoiceCtrl_1_bit7 int|VoiceCtrl_2_bit0 int|VoiceCtrl_2_bit1 int|VoiceCtrl_2_bit2 int|VoiceCtrl_2_bit3 int|"
      "VoiceCtrl_2_bit4 int|VoiceCtrl_2_bit5 int|VoiceCtrl_2_bit6 int|VoiceCtrl_2_bit7 int|VoiceCtrl_3_bit0 int|VoiceCtrl_3_bit1 int|VoiceCtrl_3_bit2 int|VoiceCtrl_3_bit3 int|"
      "VoiceCtrl_3_bit4 int|VoiceCtrl_3_bit5 int|VoiceCtrl_3_bit6 int"},
    {"ModeSetting_PF",
      "fid INTEGER|id int"},
    {"QiuckCall",
      "fid INTEGER|Kind int|Call_ID int"},
    {"OneKey",
      "fid INTEGER|Kind int|MenuType int|CallAttr int|CallList int|CallKind int|Content_ID int|Call_ID_Index int|"
      "Content_Index int"},
    {"StatusInformation",
      "fid INTEGER|Valid int|ID int|Content varchar(32)"},
    {"Opt_Freq_Time",
      "fid INTEGER|upid int|Freq int|Time int"},
    {"RadioInformation",
      "fid INTEGER|RadioFre int|SerialNum varchar(16)|MaintainDate varchar(16)|ManufactureDate varchar(16)|MaintainRemark varchar(80)|RadioTypeStr varchar(30)|AreaCode varchar(30)|"
      "ManufactureGroup varchar(8)|UserCode int|DealerCode varchar(16)|StockDate varchar(16)|SellDate varchar(16)|SellMan varchar(16)"},
    {"RomaZone",
      "fid INTEGER|ID int|Valid int|Name varchar(16)|RomaCH_Count int"},
    {"RomaZone_RomaCH_Index",
      "fid INTEGER|upid int|value int"},
    {"Scan",
      "fid INTEGER|Scn_Mode int|Scn_PriorityCh int|Scn_PriorityCH1 int|Scn_PriorityCH2 int|Scn_RevertCh int|Scn_LookBackTimeA int|Scn_LookBackTimeB int|"
      "Scn_DropoutDelay int|Scn_DwellTime int|id int|valid int|name varchar(16)|reserved_Name varchar(1)|cH_Count int"},
    {"Scan_Zone_Index",
      "fid INTEGER|scan_Id int|index1 int"},
    {"Scan_CH_Index",
      "fid INTEGER|scan_Id int|index1 int"},
    {"SMSData",
      "fid INTEGER|ID int|Valid int|Type int|Readed int|NextIndex int|NoteAdd int|Seq int|"
      "SectorNum int|Duration int|Size real|Attr int|Code int|Context varchar(300)"},
    {"tone2_Decode",
      "fid INTEGER|ID int|Valid int|FirstTone real|SecondTone real|Decode_ACK int|ToneShow varchar(16)"},
    {"Tone2Infomation",
      "fid INTEGER|ID int|Valid int|FirstTone real|SecondTone real|ToneShow varchar(8)"},
    {"Tone2Data",
      "fid INTEGER|Decode_FirstTone real|Decode_SecondTone real|Decode_ACK int|Tone1 int|Tone2 int|LongTone int|Interval int|"
      "ResetTime int|Beep int|DecodeType int"},
    {"Tone5Infomation",
      "fid INTEGER|ID int|Valid int|CodeType int|ToneSet int|ToneCount int|ToneLong int|type int|"
      "Tones varchar(40)|ToneShow varchar(8)"},
    {"Tone5Infomation2",
      "fid INTEGER|CodeType int|UncodeAck int|ToneCount int|Tones varchar(13)|ToneShow varchar(16)"},
    {"Tone5DefineToneSet",
      "id INTEGER|code int"},
    {"Tone5Data",
      "fid INTEGER|Ptt_ID int|UncodeAck int|UncodeToneSet int|UncodeToneCount int|UncodeToneLong int|UncodeTones varchar(6)|EncodeDelay int|"
      "EndTM int|LockOutTM int|UncodeResetTime int|FirstDelay int|Beep int|ANI_InterChar int|StopTimeCode int|StopTime int|"
      "DecodeTime int|FirstDelayAfterStop int"},
    {"Wander_Channel",
      "fid INTEGER|Valid int|RX_Freq real|TX_Freq real|CC int|Slot int|WCName varchar(16)"},
    {"ZoneData",
      "fid INTEGER|ID int|Valid int|CH_Count int|CurWorkCH int|CurWorkCH_Sub int|ZoneName varchar(16)"},
    {"ZoneData_Chs",
      "fid INTEGER|upid int|value int"},
    {"SelfCodeData",
      "fid INTEGER|ID int|Valid int|Code int|CC int|Name varchar(30)|Reserved_Name varchar(1)"},
    {"machine",
      "id int|type varchar(50)"},
    {"android_metadata",
      "locale text"},
};

// Columns besides the key (the plain fid of Alert_RB counts as a key here), as the app documents them.
const int kColumnsBesideKey[44] = {24, 17, 2, 3, 30, 1, 1, 53, 2, 6, 17, 13, 3, 2, 3, 4, 2, 4, 106, 1, 2, 8,
                                   3, 3, 13, 4, 2, 14, 2, 2, 13, 6, 5, 10, 9, 5, 1, 17, 6, 6, 2, 6, 2, 1};

// Opens an in-memory database and creates the schema for the given band. It returns db even when
// creation fails, so the test's own checks report the failure, and null only when the open fails.
std::unique_ptr<DbConnection> schemaDb(int band)
{
    auto db = dbHelp::OpenMemoryDb();
    EXPECT_TRUE(db);
    if (db) {
        EXPECT_TRUE(frm_dataExport_Logic::createDatabase(*db, band)) << db->lastError().toStdString();
    }
    return db;
}

// The 44 tables must appear in creation order, each with its columns in order and with the
// declared types.
TEST(AppDbSchema, TablesInCreationOrderWithColumnsAndDeclaredTypes)
{
    auto db = schemaDb(0);
    ASSERT_TRUE(db);
    AppDbReader r(db->handle());
    QStringList expectedNames;
    for (const auto& t : kExpected)
        expectedNames << t.name;
    // Ordering by rowid follows the order in which the tables were created.
    QStringList names = r.column("select name from sqlite_master where type='table' order by rowid");
    // 44 app tables plus sqlite_sequence.
    ASSERT_EQ(names.size(), 45);
    // The AUTOINCREMENT keys bring SQLite's sequence table with the first of them.
    EXPECT_EQ(names.indexOf("sqlite_sequence"), 1);
    names.removeAll("sqlite_sequence");
    EXPECT_EQ(names, expectedNames);

    for (int i = 0; i < 44; ++i) {
        const ExpectedTable& t = kExpected[i];
        // SQLite reports the common declared types in capitals; sqlite_master keeps every one as
        // written (checked below).
        QStringList got, expected;
        // In each row of table_info, c[1] is the column name and c[2] is the declared type; types
        // are compared in capitals so case differences do not count.
        for (const QStringList& c : r.rows(QStringLiteral("pragma table_info(%1)").arg(t.name)))
            got << c[1] + " " + c[2].toUpper();
        for (const QString& c : QString::fromLatin1(t.columns).split('|'))
            expected << c.section(' ', 0, 0) + " " + c.section(' ', 1).toUpper();
        EXPECT_EQ(got.join('|').toStdString(), expected.join('|').toStdString()) << t.name;
        // machine and android_metadata have no fid, so all of their columns count.
        const bool keyless = QString(t.name) == "machine" || QString(t.name) == "android_metadata";
        // For Alert_Information, 25 columns minus fid gives 24, the first entry of
        // kColumnsBesideKey; Alert_RB gives 3 − 1 = 2.
        EXPECT_EQ(got.size() - (keyless ? 0 : 1), kColumnsBesideKey[i]) << t.name;
    }

    // Keys: fid everywhere but Alert_RB (a plain column), id in Tone5DefineToneSet, none in the
    // two fixed tables.
    const auto pk = [&](const char* table) {
        // pk > 0 marks primary-key columns, so a plain fid, as in Alert_RB, does not show up.
        return r.column(QStringLiteral("select name from pragma_table_info('%1') where pk > 0").arg(table));
    };
    EXPECT_EQ(pk("ChannelData"), QStringList{"fid"});
    EXPECT_TRUE(pk("Alert_RB").isEmpty());
    EXPECT_EQ(pk("Tone5DefineToneSet"), QStringList{"id"});
    EXPECT_TRUE(pk("machine").isEmpty());
    EXPECT_TRUE(pk("android_metadata").isEmpty());
}

// SQLite must store each creation statement in exactly the form given, apart from the rewrites
// handled below.
TEST(AppDbSchema, StoredStatementsAreTheTextsAsGiven)
{
    auto db = schemaDb(0);
    ASSERT_TRUE(db);
    AppDbReader r(db->handle());
    for (const AppDbTable& t : kAppDbTables) {
        // SQLite keeps a statement with its head rewritten to "CREATE TABLE " and without the
        // trailing blank; everything else stays as written.
        QString expected = QString::fromLatin1(t.create);
        if (expected.startsWith("create table "))
            expected.replace(0, 13, "CREATE TABLE ");
        while (expected.endsWith(' '))
            expected.chop(1);
        EXPECT_EQ(r.scalar(QStringLiteral("select sql from sqlite_master where name='%1'").arg(t.name)), expected)
            << t.name;
    }
    // The quirks the app relies on, spelled out.
    const QString all = r.column("select sql from sqlite_master").join('\n');
    // Each fragment must appear verbatim, with its spelling, double blanks and spacing around
    // commas exactly as written.
    for (const char* s : {"CallSign vachar(8)", "AprsTxFreq  real,AprsTxDelay  int", "SourceId  int", "DTMFCode int,CC  int",
                          "auto_scan int, mul_emg int", "Context varchar(300)", "StopTimeCode  int,StopTime  int",
                          "FixPoinsion int", "RoamPerod int", "Readed int", "SecondTone  real", "MsgUpDateTime  int",
                          "VoiceCtrl_1_bit2  int", "CREATE TABLE QiuckCall(", "CREATE TABLE tone2_Decode(",
                          "CREATE TABLE Alert_RB(fid int, Num int", "CREATE TABLE DTMFInfomation(",
                          "CREATE TABLE Tone2Infomation(", "CREATE TABLE Tone5Infomation(", "CREATE TABLE Tone5Infomation2(",
                          "ID int ,Valid int ,Code int ,CC int,Name varchar(30), Reserved_Name varchar(1))"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(s))) << s;
    // Index 41 is SelfCodeData, whose given text keeps its trailing blank, while the stored form
    // checked above does not.
    EXPECT_TRUE(QString(kAppDbTables[41].create).startsWith("create table SelfCodeData("));
    EXPECT_TRUE(QString(kAppDbTables[41].create).endsWith(") "));
    EXPECT_EQ(QString(kAppDbTables[42].create), "create table machine(id int,type varchar(50))");
    EXPECT_EQ(QString(kAppDbTables[43].create), "create table android_metadata(locale text)");
}

// For both band codes, the schema step must leave the two fixed rows committed and every other
// table empty.
TEST(AppDbSchema, FixedRowsCommittedAndDataTablesEmpty)
{
    for (int band : {0, 32}) {
        auto db = schemaDb(band);
        ASSERT_TRUE(db);
        AppDbReader r(db->handle());
        // A nonzero autocommit means no transaction is left open after createDatabase.
        EXPECT_NE(sqlite3_get_autocommit(db->handle()), 0) << "left a transaction open";
        // The band code is stored as an integer id next to the type text.
        EXPECT_EQ(r.rows("select id, typeof(id), type, typeof(type) from machine"),
                  (QList<QStringList>{{QString::number(band), "integer", "T360R", "text"}}));
        EXPECT_EQ(r.rows("select locale from android_metadata"), (QList<QStringList>{{"en_US"}}));
        for (const AppDbTable& t : kAppDbTables) {
            const QString name = t.name;
            if (name != "machine" && name != "android_metadata") {
                EXPECT_EQ(r.count(name), 0) << t.name;
            }
        }
    }
}

// A double-quoted text must not be accepted as a string value.
TEST(AppDbSchema, DoubleQuotedTextsAreNeverTakenAsStrings)
{
    // Rows go in through bound values only; the connection refuses the old quoted-literal form.
    auto db = schemaDb(0);
    ASSERT_TRUE(db);
    // The insert must fail: "x" in double quotes has to be read as a column name.
    EXPECT_FALSE(db->Execute("insert into GCall(ID,Valid,G_Name,G_Count) values(1,1,\"x\",0)"));
    // "no such column" shows the quoted text was taken as an identifier, with no fallback to a
    // string.
    EXPECT_TRUE(db->lastError().contains("no such column")) << db->lastError().toStdString();
}

} // namespace
