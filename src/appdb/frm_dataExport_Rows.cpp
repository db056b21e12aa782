/*
 * Fills the app tables from the codeplug globals, one public function per step of kInsertSteps.
 * Each step prepares all its statements with prepareInsert and checks them with allValid before
 * writing any row. It then walks its records, calling Insert once per row and stopping at the
 * first refusal. Each DbResult is finalized when the step returns. Parent and child tables are
 * linked by binding the parent record's ID into the child row.
 */
#include "appdb/frm_dataExport_Rows.h"

#include "appdb/dbHelp.h"
#include "codeplug/Tables.h"

#include <QByteArray>

// Every row goes in through a statement prepared once per table and step and reused row after
// row, all inside the export's one transaction: well over 40,000 rows take a fraction of a second
// this way. Column lists name every column, so values land where the app looks for them even
// where a list is not in the table's order.
namespace frm_dataExport_Rows {

namespace {

// The insert statement of head ("insert into T(a,b,...) values("): one parameter per named column.
DbResult prepareInsert(DbConnection& db, const char* head)
{
    // The head must hold its column list in the first parentheses and end with "values(".
    QByteArray sql(head);
    const qsizetype open = sql.indexOf('(');
    const qsizetype close = sql.indexOf(')', open);
    // For example, "insert into T(a,b,c) values(" gives "a,b,c": two commas, so three columns, and
    // the statement becomes "insert into T(a,b,c) values(?,?,?)". Spaces around names do not
    // matter, since only commas are counted.
    const qsizetype columns = sql.mid(open + 1, close - open - 1).count(',') + 1;
    for (qsizetype i = 0; i < columns; ++i)
        sql += i ? ",?" : "?";
    sql += ')';
    // A refused statement gives an invalid result, with SQLite's reason in lastError().
    return db.Query(sql.constData());
}

// Prepares every statement of a step; false when any is refused.
template <class... Results>
bool allValid(const Results&... results)
{
    // Every statement of a step is prepared before this check. When several are refused,
    // lastError() holds the reason for the last one prepared.
    return (results.valid() && ...);
}

// ---- Channels, zones, scan lists ----

bool insert_channel(DbResult& row, DbResult& scan, const ChannelRec& c)
{
    // The values follow the ChannelData column list of insert_channels name for name, 53 in all. A
    // column added to that list without a value here makes every row fail the count check in
    // Insert.
    if (!row.Insert(c.ID, c.Valid, c.RX_Fre, c.Dup, c.Offset_Fre, c.Type, c.Power, c.WN, c.Invert, c.OVIE,
                    c.OacsuSet, c.TalkAround, c.Dec_Type, c.Dec_CTCSS, c.Dec_DCS, c.Enc_Type, c.Enc_CTCSS,
                    c.Enc_DCS, c.Define_CTCSS, c.Call_ID, c.Own_ID, c.Ptt_ID, c.RepLock, c.SQLCON, c.GroupID,
                    c.RPGA, c.RPGRCODE_2T, c.RPGRCODE_5T, c.DTMFCode, c.CC, c.Slot, c.TDMA, c.TRUNK, c.BS_Mode,
                    c.EMG_Key, c.Alone, c.Reserved_EMG_Code, c.EMG_Kind, c.Name, c.Call_ID_Index,
                    c.GroupID_Index, c.R2ToneDecGroup, c.GPS_Report, c.AprsUpDateKind, c.AnaAprsUpDate,
                    c.DigiAprsUpDate, c.DigiAprsUpNum, c.emgonoff, c.roam_forbid, c.NormalEmgCode, c.auto_scan,
                    c.mul_emg, c.random_emg))
        return false;
    // One ChannelData_ScanList row per entry of ScanListIds, pairing the channel's ID with the
    // list's.
    for (uint8_t list : c.ScanListIds)
        if (!scan.Insert(c.ID, list))
            return false;
    return true;
}

bool insert_zone(DbResult& row, DbResult& member, const ZoneRec& z)
{
    // The stored CH_Count is written as it is. Then each element of Members gives one ZoneData_Chs
    // row keyed by the zone's ID as upid.
    if (!row.Insert(z.ID, z.Valid, z.CurWorkCH, z.CurWorkCH_Sub, z.ZoneName, z.MemberSet.CH_Count))
        return false;
    for (int16_t ch : z.MemberSet.Members)
        if (!member.Insert(z.ID, ch))
            return false;
    return true;
}

bool insert_scanList(DbResult& row, DbResult& channels, DbResult& zones, const ScanListRec& s)
{
    const ScanSettingRec& t = s.Settings;
    // The nine settings come first because the Scan column list puts them before id.
    if (!row.Insert(t.Scn_Mode, t.Scn_PriorityCh, t.Scn_PriorityCH1, t.Scn_PriorityCH2, t.Scn_RevertCh,
                    t.Scn_LookBackTimeA, t.Scn_LookBackTimeB, t.Scn_DropoutDelay, t.Scn_DwellTime, s.ID, s.Valid,
                    s.name, s.reserved_Name, s.MemberSet.cH_Count))
        return false;
    // The member channels go to Scan_Zone_Index and their zones to Scan_CH_Index: the app reads
    // them under these names.
    for (int16_t ch : s.MemberSet.MemberChannels)
        if (!channels.Insert(s.ID, ch))
            return false;
    for (int16_t zone : s.MemberSet.MemberAux)
        if (!zones.Insert(s.ID, zone))
            return false;
    return true;
}

// ---- Contacts and group lists ----

bool insert_contact(DbResult& row, const ContactRec& c)
{
    // Used for DigiContactData and for the alarm contact. Both statements name the same 17 columns
    // in the same order.
    return row.Insert(c.ID, c.Valid, c.Call_Type, c.Name, c.Reserved_Name, c.City, c.Reserved_City, c.Code, c.Ring,
                      c.CallSign, c.Reserved_CallSign, c.Prov, c.Reserved_Prov, c.Country, c.Reserved_Country,
                      c.Remarks, c.Reserved_Remarks);
}

// Every member slot gives a row, whatever the count says.
bool insert_groupList(DbResult& row, DbResult& member, const GCallListRec& g)
{
    if (!row.Insert(g.ID, g.Valid, g.G_Name, g.G_Count))
        return false;
    for (int32_t contact : g.Members)
        if (!member.Insert(g.ID, contact))
            return false;
    return true;
}

// Shared by steps 8 and 16, whose statement heads differ only in spacing. Both fill GCall and
// g_callList from gGCallList.
bool insert_groupLists(DbConnection& db, const char* listHead, const char* memberHead)
{
    DbResult row = prepareInsert(db, listHead);
    DbResult member = prepareInsert(db, memberHead);
    if (!allValid(row, member))
        return false;
    for (const GCallListRec& g : gGCallList)
        if (!insert_groupList(row, member, g))
            return false;
    return true;
}

// ---- Five-tone ----

bool insert_tone5Code(DbResult& row, int type, const Tone5CodeRec& c)
{
    // type is the first column of Tone5Infomation, followed by the eight fields of the code
    // record.
    return row.Insert(type, c.ID, c.Valid, c.CodeType, c.ToneSet, c.ToneCount, c.ToneLong, c.Tones, c.ToneShow);
}

} // namespace

bool insert_channels(DbConnection& db)
{
    DbResult row = prepareInsert(db,
        "insert into ChannelData(ID,Valid,RX_Fre,Dup,Offset_Fre,Type,Power,WN,Invert,OVIE,OacsuSet,TalkAround,"
        "Dec_Type,Dec_CTCSS,Dec_DCS,Enc_Type,Enc_CTCSS,Enc_DCS,Define_CTCSS,Call_ID,Own_ID,Ptt_ID,RepLock,SQLCON,"
        "GroupID,RPGA,RPGRCODE_2T,RPGRCODE_5T,DTMFCode,CC,Slot,TDMA,TRUNK,BS_Mode,EMG_Key,Alone,Reserved_EMG_Code,"
        "EMG_Kind,Name,Call_ID_Index,GroupID_Index,R2ToneDecGroup,GPS_Report,AprsUpDateKind,AnaAprsUpDate,"
        "DigiAprsUpDate,DigiAprsUpNum,emgonoff,roam_forbid,NormalEmgCode,auto_scan,mul_emg,random_emg) values(");
    // The ChannelData_ScanList head has a space before its comma, which prepareInsert ignores
    // because it counts only commas.
    DbResult scan = prepareInsert(db, "insert into ChannelData_ScanList(channel_Id ,scan_Id) values(");
    if (!allValid(row, scan))
        return false;
    // Only this step leaves records out: channels not in use have no row.
    for (const ChannelRec& c : gChannelList)
        if (c.Valid > 0 && !insert_channel(row, scan, c))
            return false;
    return true;
}

bool insert_zones(DbConnection& db)
{
    // Zone records go in whatever their Valid value, unlike channels.
    DbResult row = prepareInsert(db, "insert into ZoneData(ID,Valid,CurWorkCH,CurWorkCH_Sub, ZoneName,CH_Count) values(");
    DbResult member = prepareInsert(db, "insert into ZoneData_Chs(upid,value) values(");
    if (!allValid(row, member))
        return false;
    for (const ZoneRec& z : gZoneList)
        if (!insert_zone(row, member, z))
            return false;
    return true;
}

bool insert_modeSetting(DbConnection& db)
{
    DbResult row = prepareInsert(db,
        "insert into ModeSetting(Beep,AutoPowerOff,TOT,Language,SQL1,PowerSave,VOX,VOX_Delay,MicLevel,STE_Type,"
        "STE_Freq,GroupTalkHold,PersonTalkHold,PreWave,Preamble,Work_Zone1,Record_En,FailAlarm,MonType,Gps,TBST,"
        "CallRing,TmZone,TalkTips,OverVoice,VoxHeadset,SqOnVoice,MaxVol,DigiStunKillEn,RemoteMoniEn,GpsReplyEn,"
        "ManDownWait,EnSoundEffect,EarMaxVol,TalkVoiceDelay,GpsUpDate,GpsUpDateTime,GpsUpDateId,GpsUpDateAttr,"
        "GpsMode,MsgOacsuSet,UserRecordUpDate,UserRecordUpDateTime,UserRecordUpDateId,UserRecordUpDateAttr,"
        "CurSendUserRecord,MsgUpDate,MsgUpDateTime,MsgUpDateId,MsgUpDateAttr,CurSendUpDateMsg,UserRecordUpDateCH,"
        "MsgUpDateCH,WtRecordNote,GpsUpDateChan,SoundMode,SmsFormat,StartNoteEn,ChanNoteEn,ProgramPassWord,"
        "DigiEmgKind,SctTxTalkAliasEn,SctTalkAliasForm,BlueToothOn,MicInBlueTooth,SpkInBlueTooth,BhtPinCode,"
        "BhtMicGain,BhtSpkGain,BhtHoldTime,BhtHoldDelay,PttSleepTime,BhtPttHold,CurRoamZone,TimeRoamOn,"
        "BsModeCheck,OutNoteTimes,TimeBsCheck,BsCheckTimes,FixRomanStartOp,RoamPerod,RoamEffectWait,OutRepNote,"
        "VoiceCtrl_1_bit0,VoiceCtrl_1_bit1,VoiceCtrl_1_bit2,VoiceCtrl_1_bit3,VoiceCtrl_1_bit4,VoiceCtrl_1_bit5,"
        "VoiceCtrl_1_bit6,VoiceCtrl_1_bit7,VoiceCtrl_2_bit0,VoiceCtrl_2_bit1,VoiceCtrl_2_bit2,VoiceCtrl_2_bit3,"
        "VoiceCtrl_2_bit4,VoiceCtrl_2_bit5,VoiceCtrl_2_bit6,VoiceCtrl_2_bit7,VoiceCtrl_3_bit0,VoiceCtrl_3_bit1,"
        "VoiceCtrl_3_bit2,VoiceCtrl_3_bit3,VoiceCtrl_3_bit4,VoiceCtrl_3_bit5,VoiceCtrl_3_bit6) values(");
    // ModeSetting_PF has a single column, so each key is one row with no link to the settings row.
    DbResult pf = prepareInsert(db, "insert into ModeSetting_PF(id) values(");
    if (!allValid(row, pf))
        return false;
    // The committed settings, never the dialog's working copy. The password, PIN and keys go in
    // as stored: the app shows and programs them.
    const OptionRec& o = gOption;
    // gOption gives exactly one ModeSetting row.
    if (!row.Insert(o.Beep, o.AutoPowerOff, o.TOT, o.Language, o.SQL1, o.PowerSave, o.VOX, o.VOX_Delay, o.MicLevel,
                    o.STE_Type, o.STE_Freq, o.GroupTalkHold, o.PersonTalkHold, o.PreWave, o.Preamble,
                    o.Work_Zone1, o.Record_En, o.FailAlarm, o.MonType, o.Gps, o.TBST, o.CallRing, o.TmZone,
                    o.TalkTips, o.OverVoice, o.VoxHeadset, o.SqOnVoice, o.MaxVol, o.DigiStunKillEn,
                    o.RemoteMoniEn, o.GpsReplyEn, o.ManDownWait, o.EnSoundEffect, o.EarMaxVol, o.TalkVoiceDelay,
                    o.GpsUpDate, o.GpsUpDateTime, o.GpsUpDateId, o.GpsUpDateAttr, o.GpsMode, o.MsgOacsuSet,
                    o.UserRecordUpDate, o.UserRecordUpDateTime, o.UserRecordUpDateId, o.UserRecordUpDateAttr,
                    o.CurSendUserRecord, o.MsgUpDate, o.MsgUpDateTime, o.MsgUpDateId, o.MsgUpDateAttr,
                    o.CurSendUpDateMsg, o.UserRecordUpDateCH, o.MsgUpDateCH, o.WtRecordNote, o.GpsUpDateChan,
                    o.SoundMode, o.SmsFormat, o.StartNoteEn, o.ChanNoteEn, o.ProgramPassWord, o.DigiEmgKind,
                    o.SctTxTalkAliasEn, o.SctTalkAliasForm, o.BlueToothOn, o.MicInBlueTooth, o.SpkInBlueTooth,
                    o.BhtPinCode, o.BhtMicGain, o.BhtSpkGain, o.BhtHoldTime, o.BhtHoldDelay, o.PttSleepTime,
                    o.BhtPttHold, o.CurRoamZone, o.TimeRoamOn, o.BsModeCheck, o.OutNoteTimes, o.TimeBsCheck,
                    o.BsCheckTimes, o.FixRomanStartOp, o.RoamPerod, o.RoamEffectWait, o.OutRepNote,
                    o.VoiceCtrl_1_bit0, o.VoiceCtrl_1_bit1, o.VoiceCtrl_1_bit2, o.VoiceCtrl_1_bit3,
                    o.VoiceCtrl_1_bit4, o.VoiceCtrl_1_bit5, o.VoiceCtrl_1_bit6, o.VoiceCtrl_1_bit7,
                    o.VoiceCtrl_2_bit0, o.VoiceCtrl_2_bit1, o.VoiceCtrl_2_bit2, o.VoiceCtrl_2_bit3,
                    o.VoiceCtrl_2_bit4, o.VoiceCtrl_2_bit5, o.VoiceCtrl_2_bit6, o.VoiceCtrl_2_bit7,
                    o.VoiceCtrl_3_bit0, o.VoiceCtrl_3_bit1, o.VoiceCtrl_3_bit2, o.VoiceCtrl_3_bit3,
                    o.VoiceCtrl_3_bit4, o.VoiceCtrl_3_bit5, o.VoiceCtrl_3_bit6))
        return false;
    for (int16_t key : o.PfKeys)
        if (!pf.Insert(key))
            return false;
    return true;
}

bool insert_optFreqTime(DbConnection& db)
{
    // upid is the tone's index in gAlertTones.
    DbResult row = prepareInsert(db, "insert into Opt_Freq_Time(upid,Freq ,Time ) values(");
    if (!row.valid())
        return false;
    // Step by step: step 0 of the three tones, then step 1 of the three, and so on.
    for (std::size_t step = 0; step < gAlertTone1.size(); ++step)
        for (std::size_t tone = 0; tone < gAlertTones.size(); ++tone)
            if (!row.Insert(tone, gAlertTones[tone][step].Freq, gAlertTones[tone][step].Time))
                return false;
    return true;
}

bool insert_aprs(DbConnection& db)
{
    DbResult row = prepareInsert(db,
        "insert into  APRS_Information(AprsUpDate,AprsTxFreq,AprsTxDelay,AprsTxCdt,AprsCtc,AprsDcs,AprsTxSpace,"
        "AprsFixTime,AprsBeep,FixPoinsion,LatiDegree,LatiMinInt,LatiMinMark,LatiKind,LongtiDegree,LongtiMinInt,"
        "LongtiMinMark,LongtiKind,DestAdd,DestId,SourceAdd,SourceId,GateAdd,GpsTable,GpsIcon,AprsTxText,"
        "AprsTxPower,AprsPrewave,DigiUpId,DigiUpAttr) values(");
    // The slot and channel rows carry no key to the APRS row; there is only the one gAprs record.
    DbResult slot = prepareInsert(db, "insert into APRS_Information_DigiAprsSlot(DigiAprsSlot) values(");
    DbResult chan = prepareInsert(db, "insert into APRS_Information_DigiUpChan(DigiUpChan) values(");
    if (!allValid(row, slot, chan))
        return false;
    const AprsRec& a = gAprs;
    // A single row; its 30 values follow the column list above.
    if (!row.Insert(a.AprsUpDate, a.AprsTxFreq, a.AprsTxDelay, a.AprsTxCdt, a.AprsCtc, a.AprsDcs, a.AprsTxSpace,
                    a.AprsFixTime, a.AprsBeep, a.FixPoinsion, a.LatiDegree, a.LatiMinInt, a.LatiMinMark, a.LatiKind,
                    a.LongtiDegree, a.LongtiMinInt, a.LongtiMinMark, a.LongtiKind, a.DestAdd, a.DestId,
                    a.SourceAdd, a.SourceId, a.GateAdd, a.GpsTable, a.GpsIcon, a.AprsTxText, a.AprsTxPower,
                    a.AprsPrewave, a.DigiUpId, a.DigiUpAttr))
        return false;
    for (uint8_t s : a.DigiAprsSlot)
        if (!slot.Insert(s))
            return false;
    for (int16_t c : a.DigiUpChan)
        if (!chan.Insert(c))
            return false;
    return true;
}

bool insert_scanLists(DbConnection& db)
{
    // The statement names lower-case id, valid and name. SQLite resolves column names without
    // regard to case.
    DbResult row = prepareInsert(db,
        "insert into Scan(Scn_Mode,Scn_PriorityCh,Scn_PriorityCH1,Scn_PriorityCH2,Scn_RevertCh,Scn_LookBackTimeA,"
        "Scn_LookBackTimeB,Scn_DropoutDelay,Scn_DwellTime,id,valid,name,reserved_Name,cH_Count) values(");
    DbResult channels = prepareInsert(db, "insert into Scan_Zone_Index(scan_Id,index1) values(");
    DbResult zones = prepareInsert(db, "insert into Scan_CH_Index(scan_Id,index1) values(");
    if (!allValid(row, channels, zones))
        return false;
    // Each scan list writes its row, then its member channels, then its member zones.
    for (const ScanListRec& s : gScanListTable)
        if (!insert_scanList(row, channels, zones, s))
            return false;
    return true;
}

bool insert_contacts(DbConnection& db)
{
    DbResult row = prepareInsert(db,
        "insert into DigiContactData(ID,Valid,Call_Type,Name,Reserved_Name,City,Reserved_City,Code,Ring,CallSign,"
        "Reserved_CallSign,Prov,Reserved_Prov,Country,Reserved_Country,Remarks,Reserved_Remarks) values(");
    if (!row.valid())
        return false;
    // Every contact record goes in, whatever its Valid value.
    for (const ContactRec& c : gContactList)
        if (!insert_contact(row, c))
            return false;
    return true;
}

bool insert_groupLists(DbConnection& db)
{
    return insert_groupLists(db, "insert into GCall(ID, Valid, G_Name,G_Count ) values(",
                             "insert into g_callList(groupCalls_Id,contact_Id) values(");
}

bool insert_wanderChannels(DbConnection& db)
{
    // No ID is bound; each roaming channel row holds only its own fields.
    DbResult row = prepareInsert(db, "insert into Wander_Channel(Valid,RX_Freq,TX_Freq,CC,Slot,WCName) values(");
    if (!row.valid())
        return false;
    for (const RoamChannelRec& r : gRoamChannelList)
        if (!row.Insert(r.Valid, r.RX_Freq, r.TX_Freq, r.CC, r.Slot, r.WCName))
            return false;
    return true;
}

bool insert_romaZones(DbConnection& db)
{
    DbResult row = prepareInsert(db, "insert into RomaZone(ID,Valid,Name,RomaCH_Count) values(");
    DbResult member = prepareInsert(db, "insert into RomaZone_RomaCH_Index(upid,value) values(");
    if (!allValid(row, member))
        return false;
    // Each roaming zone row is followed at once by one RomaZone_RomaCH_Index row per Members
    // entry, keyed by the zone's ID as upid.
    for (const RoamZoneRec& z : gRoamZoneList) {
        if (!row.Insert(z.ID, z.Valid, z.Name, z.RomaCH_Count))
            return false;
        for (int16_t ch : z.Members)
            if (!member.Insert(z.ID, ch))
                return false;
    }
    return true;
}

bool insert_emgCode32(DbConnection& db)
{
    // The key rows go in as stored, one per gEncryptKeyList entry.
    DbResult row = prepareInsert(db, "insert into EMG_Code32(key_id ,EMG_Key ,aes_key_num) values(");
    if (!row.valid())
        return false;
    for (const EncryptKeyRec& k : gEncryptKeyList)
        if (!row.Insert(k.key_id, k.EMG_Key, k.aes_key_num))
            return false;
    return true;
}

bool insert_emgCode(DbConnection& db)
{
    // Only the two code fields are bound; there is no ID column.
    DbResult row = prepareInsert(db, "insert into EMG_Code(code_e,code_n) values(");
    if (!row.valid())
        return false;
    for (const EncryptCodeRec& c : gEncryptCodeList)
        if (!row.Insert(c.Code_E, c.Code_N))
            return false;
    return true;
}

bool insert_oneTouch(DbConnection& db)
{
    // The three tables come from the one gOneTouch record, and the three loops write them in this
    // order. None of these rows carries a key to another.
    DbResult quick = prepareInsert(db, "insert into QiuckCall(Kind ,Call_ID) values(");
    DbResult status = prepareInsert(db, "insert into StatusInformation(Valid , id,Content)   values(");
    DbResult key = prepareInsert(db,
        "insert into OneKey(Kind , MenuType ,CallAttr ,CallList ,CallKind , Content_ID ,Call_ID_Index ,"
        "Content_Index) values(");
    if (!allValid(quick, status, key))
        return false;
    for (const QuickCallRec& q : gOneTouch.QuickCalls)
        if (!quick.Insert(q.Kind, q.Call_ID))
            return false;
    for (const StatusMsgRec& s : gOneTouch.StatusMsgs)
        if (!status.Insert(s.Valid, s.ID, s.Content))
            return false;
    for (const OneKeyRec& k : gOneTouch.OneKeys)
        if (!key.Insert(k.Kind, k.MenuType, k.CallAttr, k.CallList, k.CallKind, k.Content_ID, k.Call_ID_Index,
                        k.Content_Index))
            return false;
    return true;
}

bool insert_selfCode(DbConnection& db)
{
    DbResult row = prepareInsert(db, "insert into SelfCodeData(ID,Valid,Code,CC,Name, Reserved_Name) values(");
    if (!row.valid())
        return false;
    // Every radio ID record goes in, with its name and reserved name as the two text columns.
    for (const RadioIdRec& r : gRadioIdList)
        if (!row.Insert(r.ID, r.Valid, r.Code, r.CC, r.Name, r.Reserved_Name))
            return false;
    return true;
}

bool insert_sms(DbConnection& db)
{
    DbResult row = prepareInsert(db,
        "insert into SMSData(ID,Valid,Type,Readed,NextIndex,NoteAdd,Seq,SectorNum,Duration ,Size  ,Attr ,Code,"
        "Context) values(");
    if (!row.valid())
        return false;
    // Message records go in whatever their Valid value, with all 13 fields in column order.
    for (const SmsRec& s : gSmsContentList)
        if (!row.Insert(s.ID, s.Valid, s.Type, s.Readed, s.NextIndex, s.NoteAdd, s.Seq, s.SectorNum, s.Duration,
                        s.Size, s.Attr, s.Code, s.Context))
            return false;
    return true;
}

bool insert_groupCalls(DbConnection& db)
{
    // The same rows as step 8 once more: the app has always been given every list twice.
    return insert_groupLists(db, "insert into GCall(ID,Valid,G_Name,G_Count) values(",
                             "insert into g_callList(groupCalls_Id  ,contact_Id) values(");
}

bool insert_communicationUnit(DbConnection& db)
{
    // Address book entries use the CommunicationUnit table; each record gives one row.
    DbResult row = prepareInsert(db, "insert into CommunicationUnit(ID,Valid,CallID,Num,CBName,Reserved_Name) values(");
    if (!row.valid())
        return false;
    for (const AddressBookRec& a : gAddressBookList)
        if (!row.Insert(a.ID, a.Valid, a.CallID, a.Num, a.CBName, a.Reserved_Name))
            return false;
    return true;
}

// The Tone2Data row comes from gTone2, its Codes list fills Tone2Infomation, and the decode rows
// come from the separate gTone2DecodeList.
bool insert_tone2(DbConnection& db)
{
    DbResult data = prepareInsert(db,
        "insert into Tone2Data(Decode_FirstTone,Decode_SecondTone,Decode_ACK,Tone1,Tone2,LongTone,Interval,"
        "ResetTime,Beep,DecodeType) values(");
    DbResult code = prepareInsert(db, "insert into Tone2Infomation(ID,Valid, FirstTone,SecondTone,ToneShow) values(");
    DbResult decode = prepareInsert(db,
        "insert into tone2_Decode(ID,Valid,FirstTone,SecondTone,Decode_ACK,ToneShow) values(");
    if (!allValid(data, code, decode))
        return false;
    const Tone2Rec& t = gTone2;
    // A single Tone2Data row; its ten values follow the column list above.
    if (!data.Insert(t.Decode_FirstTone, t.Decode_SecondTone, t.Decode_ACK, t.Tone1, t.Tone2, t.LongTone, t.Interval,
                     t.ResetTime, t.Beep, t.DecodeType))
        return false;
    for (const Tone2CodeRec& c : t.Codes)
        if (!code.Insert(c.ID, c.Valid, c.FirstTone, c.SecondTone, c.ToneShow))
            return false;
    for (const Tone2DecodeRec& d : gTone2DecodeList)
        if (!decode.Insert(d.ID, d.Valid, d.FirstTone, d.SecondTone, d.Decode_ACK, d.ToneShow))
            return false;
    return true;
}

bool insert_tone5(DbConnection& db)
{
    DbResult data = prepareInsert(db,
        "insert into Tone5Data(Ptt_ID ,UncodeAck ,UncodeToneSet ,UncodeToneCount ,UncodeToneLong ,UncodeTones,"
        "EncodeDelay ,EndTM ,LockOutTM ,UncodeResetTime ,FirstDelay ,Beep ,"
        "ANI_InterChar ,StopTimeCode  ,StopTime  ,DecodeTime  ,FirstDelayAfterStop) values(");
    DbResult info = prepareInsert(db, "insert into Tone5Infomation2(CodeType,UncodeAck,ToneCount,Tones,ToneShow) values(");
    DbResult code = prepareInsert(db,
        "insert into Tone5Infomation(type,ID,Valid,CodeType,ToneSet,ToneCount,ToneLong,Tones,ToneShow) values(");
    DbResult tone = prepareInsert(db, "insert into Tone5DefineToneSet(code) values(");
    if (!allValid(data, info, code, tone))
        return false;
    const Tone5Rec& t = gTone5;
    // A single Tone5Data row; its 17 values follow the column list, whose extra spaces
    // prepareInsert ignores.
    if (!data.Insert(t.Ptt_ID, t.UncodeAck, t.UncodeToneSet, t.UncodeToneCount, t.UncodeToneLong, t.UncodeTones,
                     t.EncodeDelay, t.EndTM, t.LockOutTM, t.UncodeResetTime, t.FirstDelay, t.Beep, t.ANI_InterChar,
                     t.StopTimeCode, t.StopTime, t.DecodeTime, t.FirstDelayAfterStop))
        return false;
    // No code number: an information code's number is its row's fid.
    for (const Tone5InfoRec& i : t.InfoCodes)
        if (!info.Insert(i.CodeType, i.UncodeAck, i.ToneCount, i.Tones, i.ToneShow))
            return false;
    // Type 0 the PTT-ID begin code, 1 the end code, 2 the ID-list rows.
    if (!insert_tone5Code(code, 0, t.PttIdBegin) || !insert_tone5Code(code, 1, t.PttIdEnd))
        return false;
    for (const Tone5CodeRec& c : t.IdList)
        if (!insert_tone5Code(code, 2, c))
            return false;
    // Each entry of UserToneSet gives one Tone5DefineToneSet row with only its code.
    for (int16_t f : t.UserToneSet)
        if (!tone.Insert(f))
            return false;
    return true;
}

bool insert_dtmf(DbConnection& db)
{
    DbResult data = prepareInsert(db,
        "insert into DTMFData(InterCode,GroupCode,UncodeAck,DTMF_TM,EncodeDelay,DTMF_DECTM,DTMFID,DTMF_Beep,"
        "DTMF_ENDTM,DTMF_LOCKOUTTM,DTMFSpeed,PTTID,D_Code) values(");
    DbResult code = prepareInsert(db, "insert into DTMFInfomation(type,Code,Length) values(");
    if (!allValid(data, code))
        return false;
    const DtmfRec& d = gDtmf;
    // A single DTMFData row with 13 values.
    if (!data.Insert(d.InterCode, d.GroupCode, d.UncodeAck, d.DTMF_TM, d.EncodeDelay, d.DTMF_DECTM, d.DTMFID,
                     d.DTMF_Beep, d.DTMF_ENDTM, d.DTMF_LOCKOUTTM, d.DTMFSpeed, d.PTTID, d.D_Code))
        return false;
    // Type 0 the list codes, then types 1 to 4 the four special codes in their order.
    for (const DtmfCodeRec& c : d.Codes)
        if (!code.Insert(0, c.Code, c.Length))
            return false;
    // The type is i + 1: ExtraCodes[0] is written as type 1, ExtraCodes[3] as type 4.
    for (std::size_t i = 0; i < d.ExtraCodes.size(); ++i)
        if (!code.Insert(i + 1, d.ExtraCodes[i].Code, d.ExtraCodes[i].Length))
            return false;
    return true;
}

bool insert_alert(DbConnection& db)
{
    // The statement names alert_Information while the step lists Alert_Information. SQLite treats
    // table names without regard to case, so both name the same table.
    DbResult info = prepareInsert(db,
        "insert into alert_Information(AnaKind ,ToneType ,Tone_ID ,Time ,Tx_Time ,Rx_Time ,AnaChan ,Set1,Cycle ,"
        "DigiKind,  DigiChan,Digi_Time,Digi_Tx_Time,Digi_Rx_Time,Digi_Set,Digi_Cycle,AloneTime,AloneProTime,"
        "AloneAck, DigiAlarmRevEn,SMS_Str,D_Stun_Str,D_Kill_Str,D_Awake_Str) values(");
    DbResult contact = prepareInsert(db,
        "insert into Alert_DigiContactData_Information(ID ,Valid ,Call_Type ,Name ,Reserved_Name ,City ,"
        "Reserved_City ,Code ,Ring ,CallSign ,Reserved_CallSign ,Prov ,Reserved_Prov ,Country,Reserved_Country ,"
        "Remarks ,Reserved_Remarks ) values(");
    DbResult pattern = prepareInsert(db, "insert into Alert_RB(fid,Num,Space) values(");
    DbResult step = prepareInsert(db, "insert into Alert_Freq_Time(upid,Freq,Time) values(");
    if (!allValid(info, contact, pattern, step))
        return false;
    const AlarmRec& a = gAlarm;
    if (!info.Insert(a.AnaKind, a.ToneType, a.Tone_ID, a.Time, a.Tx_Time, a.Rx_Time, a.AnaChan, a.Set1, a.Cycle,
                     a.DigiKind, a.DigiChan, a.Digi_Time, a.Digi_Tx_Time, a.Digi_Rx_Time, a.Digi_Set, a.Digi_Cycle,
                     a.AloneTime, a.AloneProTime, a.AloneAck, a.DigiAlarmRevEn, a.SMS_Str, a.D_Stun_Str,
                     a.D_Kill_Str, a.D_Awake_Str))
        return false;
    // The one alarm contact goes through insert_contact, with the same 17 fields as a
    // DigiContactData row.
    if (!insert_contact(contact, a.AlarmContact))
        return false;
    // A pattern's own row carries its number 1..5; its steps refer to it by 0..4.
    for (std::size_t i = 0; i < a.Patterns.size(); ++i) {
        const AlarmPatternRec& p = a.Patterns[i];
        // For example, the second pattern (i = 1) gets fid 2 in Alert_RB, and its steps get upid
        // 1.
        if (!pattern.Insert(i + 1, p.Num, p.Space))
            return false;
        // Freq and Time are read at the same index, so Time must have at least as many entries as
        // Freq.
        for (std::size_t j = 0; j < p.Freq.size(); ++j)
            if (!step.Insert(i, p.Freq[j], p.Time[j]))
                return false;
    }
    return true;
}

} // namespace frm_dataExport_Rows
