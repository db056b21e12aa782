#include "appdb/frm_dataExport_Logic.h"

// The companion app reads these tables by name, column and declared type: every text below is
// an interface and stays letter for letter as the app has always been given it (misspellings,
// doubled blanks and lower-case heads included).
const std::array<AppDbTable, 44> kAppDbTables = {{
    {"Alert_Information",
     "CREATE TABLE Alert_Information(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "AnaKind int,ToneType int,Tone_ID int,Time int,Tx_Time int,Rx_Time int,"
     "AnaChan int,Set1 int,Cycle int,DigiKind int,DigiChan int,Digi_Time int,"
     "Digi_Tx_Time int,Digi_Rx_Time int,Digi_Set int,Digi_Cycle int,AloneTime int,"
     "AloneProTime int,AloneAck int,DigiAlarmRevEn int,SMS_Str varchar(250),"
     "D_Stun_Str varchar(250),D_Kill_Str varchar(250),D_Awake_Str varchar(250))"},
    {"Alert_DigiContactData_Information",
     "CREATE TABLE Alert_DigiContactData_Information(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "ID int,Valid int,Call_Type int,Name varchar(16),Reserved_Name varchar(2),"
     "City varchar(15),Reserved_City varchar(1),Code int,Ring int,CallSign vachar(8),Reserved_CallSign varchar(1),"
     "Prov varchar(16),Reserved_Prov varchar(1),Country varchar(16),Reserved_Country varchar(1),Remarks varchar(16),Reserved_Remarks varchar(1))"},
    {"Alert_RB",
     "CREATE TABLE Alert_RB(fid int, "
     "Num int,Space int)"},
    {"Alert_Freq_Time",
     "CREATE TABLE Alert_Freq_Time(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "upid int,Freq int,Time int)"},
    {"APRS_Information",
     "CREATE TABLE APRS_Information(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "AprsUpDate int,AprsTxFreq  real,AprsTxDelay  int,AprsTxCdt int,AprsCtc  int,AprsDcs  int,"
     "AprsTxSpace  int,AprsFixTime int,AprsBeep int,FixPoinsion int,LatiDegree int,LatiMinInt int,"
     "LatiMinMark int,LatiKind int,LongtiDegree int,LongtiMinInt int,LongtiMinMark int,LongtiKind int,"
     "DestAdd varchar(6),DestId int,SourceAdd varchar(6),SourceId  int,GateAdd varchar(20),GpsTable varchar(1),"
     "GpsIcon varchar(1),AprsTxText varchar(60),AprsTxPower int,AprsPrewave int,DigiUpId  int,DigiUpAttr int)"},
    {"APRS_Information_DigiUpChan",
     "CREATE TABLE APRS_Information_DigiUpChan(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, DigiUpChan int)"},
    {"APRS_Information_DigiAprsSlot",
     "CREATE TABLE APRS_Information_DigiAprsSlot(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, DigiAprsSlot int)"},
    {"ChannelData",
     "CREATE TABLE ChannelData(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "ID int,Valid int,RX_Fre real,Dup int,Offset_Fre real,Type int,Power int,WN int,"
     "Invert int,OVIE int,OacsuSet int,TalkAround int,Dec_Type int,Dec_CTCSS int,Dec_DCS int,"
     "Enc_Type int,Enc_CTCSS int,Enc_DCS int,Define_CTCSS int,Call_ID int,Own_ID int,Ptt_ID int,"
     "RepLock int,SQLCON int,GroupID int,RPGA int,RPGRCODE_2T int,RPGRCODE_5T int,"
     "DTMFCode int,CC  int,Slot int,TDMA int,TRUNK int,BS_Mode int,EMG_Key int,Alone int,"
     "Reserved_EMG_Code int,"
     "EMG_Kind int,Name varchar(16),Call_ID_Index int,GroupID_Index int,R2ToneDecGroup int,GPS_Report int,"
     "AprsUpDateKind int,AnaAprsUpDate int,DigiAprsUpDate  int,DigiAprsUpNum int,emgonoff int,roam_forbid int,"
     "NormalEmgCode int,auto_scan int, mul_emg int,random_emg int)"},
    {"ChannelData_ScanList",
     "CREATE TABLE ChannelData_ScanList(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, channel_Id int,scan_Id int)"},
    {"CommunicationUnit",
     "CREATE TABLE CommunicationUnit(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, ID int,Valid int,CallID varchar(14),Num int,CBName varchar(15),Reserved_Name varchar(1))"},
    {"DigiContactData",
     "CREATE TABLE DigiContactData(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "ID int,Valid int,Call_Type int,Name varchar(16),Reserved_Name varchar(2),City varchar(15),"
     "Reserved_City varchar(1),Code int,Ring int,CallSign varchar(8),Reserved_CallSign varchar(1),"
     "Prov varchar(16),Reserved_Prov varchar(1),Country varchar(16),Reserved_Country varchar(1),Remarks varchar(16),Reserved_Remarks varchar(1))"},
    {"DTMFData",
     "CREATE TABLE DTMFData(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "InterCode int,GroupCode int,UncodeAck int,DTMF_TM int,EncodeDelay int,DTMF_DECTM int,"
     "DTMFID varchar(3),DTMF_Beep int,DTMF_ENDTM int,DTMF_LOCKOUTTM int,DTMFSpeed int,PTTID int,D_Code int)"},
    {"DTMFInfomation",
     "CREATE TABLE DTMFInfomation(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "Code varchar(16),type int,Length int)"},
    {"EMG_Code",
     "CREATE TABLE EMG_Code(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "Code_N int,Code_E int)"},
    {"EMG_Code32",
     "CREATE TABLE EMG_Code32(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "key_id int,EMG_Key varchar(64),aes_key_num int)"},
    {"FMData",
     "CREATE TABLE FMData(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "ID int,Valid int,Scan int,RxFre real)"},
    {"g_callList",
     "CREATE TABLE g_callList(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "groupCalls_Id int,contact_Id int)"},
    {"GCall",
     "CREATE TABLE GCall(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "ID int,Valid int,G_Name varchar(35),G_Count int)"},
    {"ModeSetting",
     "CREATE TABLE ModeSetting(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "Beep int,AutoPowerOff int,TOT int,Language int,SQL1 int,PowerSave int,VOX int,VOX_Delay int,"
     "MicLevel int,STE_Type int,STE_Freq int,GroupTalkHold int,PersonTalkHold int,PreWave int,"
     "Preamble int,Work_Zone1 int,Record_En int,FailAlarm int,MonType int,Gps int,TBST int,CallRing int,"
     "TmZone int,TalkTips int,OverVoice int,VoxHeadset int,SqOnVoice int,MaxVol int,DigiStunKillEn int,RemoteMoniEn int,"
     "GpsReplyEn int,ManDownWait int,EnSoundEffect int,EarMaxVol int,TalkVoiceDelay int,GpsUpDate int,GpsUpDateTime int,"
     "GpsUpDateId int,GpsUpDateAttr int,GpsMode int,MsgOacsuSet int,UserRecordUpDate int,UserRecordUpDateTime int,UserRecordUpDateId int,"
     "UserRecordUpDateAttr int,CurSendUserRecord int,MsgUpDate int,MsgUpDateTime  int,MsgUpDateId int,MsgUpDateAttr int,CurSendUpDateMsg int,"
     "UserRecordUpDateCH int,MsgUpDateCH int,WtRecordNote int,GpsUpDateChan int,SoundMode int,SmsFormat int,StartNoteEn int,ChanNoteEn int,"
     "ProgramPassWord varchar(4),DigiEmgKind int,SctTxTalkAliasEn int,SctTalkAliasForm int,BlueToothOn int,MicInBlueTooth int,SpkInBlueTooth int,"
     "BhtPinCode varchar(6),BhtMicGain int,BhtSpkGain int,BhtHoldTime int,BhtHoldDelay int,PttSleepTime int,BhtPttHold int,CurRoamZone int,TimeRoamOn int,"
     "BsModeCheck int,OutNoteTimes int,TimeBsCheck int,BsCheckTimes int,FixRomanStartOp int,RoamPerod int,RoamEffectWait int,OutRepNote int,"
     "VoiceCtrl_1_bit0 int,VoiceCtrl_1_bit1 int,VoiceCtrl_1_bit2  int,VoiceCtrl_1_bit3 int,VoiceCtrl_1_bit4 int,VoiceCtrl_1_bit5 int,"
     "VoiceCtrl_1_bit6 int,VoiceCtrl_1_bit7 int,VoiceCtrl_2_bit0 int,VoiceCtrl_2_bit1 int,VoiceCtrl_2_bit2 int,VoiceCtrl_2_bit3 int,"
     "VoiceCtrl_2_bit4 int,VoiceCtrl_2_bit5 int,VoiceCtrl_2_bit6 int,VoiceCtrl_2_bit7 int,VoiceCtrl_3_bit0 int,VoiceCtrl_3_bit1 int,"
     "VoiceCtrl_3_bit2 int,VoiceCtrl_3_bit3 int,VoiceCtrl_3_bit4 int,VoiceCtrl_3_bit5 int,VoiceCtrl_3_bit6 int)"},
    {"ModeSetting_PF",
     "CREATE TABLE ModeSetting_PF(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, id int)"},
    {"QiuckCall",
     "CREATE TABLE QiuckCall(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "Kind int,Call_ID int)"},
    {"OneKey",
     "CREATE TABLE OneKey(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "Kind int,MenuType int,CallAttr int,CallList int,CallKind int,"
     "Content_ID int,Call_ID_Index int,Content_Index int)"},
    {"StatusInformation",
     "CREATE TABLE StatusInformation(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "Valid int,ID int,Content varchar(32))"},
    {"Opt_Freq_Time",
     "CREATE TABLE Opt_Freq_Time(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "upid int,Freq int,Time int)"},
    {"RadioInformation",
     "CREATE TABLE RadioInformation(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "RadioFre int,SerialNum varchar(16),MaintainDate varchar(16),ManufactureDate varchar(16),MaintainRemark varchar(80),"
     "RadioTypeStr varchar(30),AreaCode varchar(30),ManufactureGroup varchar(8),UserCode int,"
     "DealerCode varchar(16),StockDate varchar(16),SellDate varchar(16),SellMan varchar(16))"},
    {"RomaZone",
     "CREATE TABLE RomaZone(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "ID int,Valid int,Name varchar(16),RomaCH_Count int)"},
    {"RomaZone_RomaCH_Index",
     "CREATE TABLE RomaZone_RomaCH_Index(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, upid int,value int)"},
    {"Scan",
     "CREATE TABLE Scan(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "Scn_Mode int,Scn_PriorityCh int,Scn_PriorityCH1 int,Scn_PriorityCH2 int,Scn_RevertCh int,Scn_LookBackTimeA int,"
     "Scn_LookBackTimeB int,Scn_DropoutDelay int,Scn_DwellTime int,id int,valid int,name varchar(16),reserved_Name varchar(1),cH_Count int)"},
    {"Scan_Zone_Index",
     "CREATE TABLE Scan_Zone_Index(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "scan_Id int,index1 int)"},
    {"Scan_CH_Index",
     "CREATE TABLE Scan_CH_Index(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "scan_Id int,index1 int)"},
    {"SMSData",
     "CREATE TABLE SMSData(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "ID int,Valid int,Type int,Readed int,NextIndex int,NoteAdd int,"
     "Seq int,SectorNum int,Duration int,Size real,Attr int,Code int,Context varchar(300))"},
    {"tone2_Decode",
     "CREATE TABLE tone2_Decode(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "ID int,Valid int,FirstTone real,SecondTone real,Decode_ACK int,ToneShow varchar(16))"},
    {"Tone2Infomation",
     "CREATE TABLE Tone2Infomation(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "ID int,Valid int,FirstTone real,SecondTone  real,ToneShow varchar(8))"},
    {"Tone2Data",
     "CREATE TABLE Tone2Data(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "Decode_FirstTone real,Decode_SecondTone real,Decode_ACK int,Tone1 int,Tone2 int,"
     "LongTone int,Interval int,ResetTime int,Beep int,DecodeType int)"},
    {"Tone5Infomation",
     "CREATE TABLE Tone5Infomation(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "ID int,Valid int,CodeType int,ToneSet int,ToneCount int,ToneLong int,type int,"
     "Tones varchar(40),ToneShow varchar(8))"},
    {"Tone5Infomation2",
     "CREATE TABLE Tone5Infomation2(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "CodeType int,UncodeAck int,ToneCount int,Tones varchar(13),ToneShow varchar(16))"},
    {"Tone5DefineToneSet",
     "CREATE TABLE Tone5DefineToneSet(id INTEGER PRIMARY KEY ASC AUTOINCREMENT, code int)"},
    {"Tone5Data",
     "CREATE TABLE Tone5Data(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "Ptt_ID int,UncodeAck int,UncodeToneSet int,UncodeToneCount int,UncodeToneLong int,UncodeTones varchar(6),"
     "EncodeDelay int,EndTM int,LockOutTM int,UncodeResetTime int,FirstDelay int,Beep int,"
     "ANI_InterChar int,StopTimeCode  int,StopTime  int,DecodeTime  int,FirstDelayAfterStop int)"},
    {"Wander_Channel",
     "CREATE TABLE Wander_Channel(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "Valid int,RX_Freq  real,TX_Freq  real,CC int,Slot int,WCName varchar(16))"},
    {"ZoneData",
     "CREATE TABLE ZoneData(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
     "ID int,Valid int,CH_Count int,CurWorkCH int,CurWorkCH_Sub int,ZoneName varchar(16))"},
    {"ZoneData_Chs",
     "CREATE TABLE ZoneData_Chs(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, upid int,value int)"},
    {"SelfCodeData",
     "create table SelfCodeData(fid INTEGER PRIMARY KEY ASC AUTOINCREMENT, ID int ,Valid int ,Code int ,CC int,Name varchar(30), Reserved_Name varchar(1)) "},
    {"machine",
     "create table machine(id int,type varchar(50))"},
    {"android_metadata",
     "create table android_metadata(locale text)"},
}};
