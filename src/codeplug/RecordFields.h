/*
 * Lists each record type's fields in the order they lie on disk, so that the writer, the reader
 * and the byte counter in RecordIO.h share one walk. Each fields overload calls f once per member,
 * in declared order. A member that is itself a record or an array goes to f whole, and the visitor
 * recurses by calling fields again with itself, so nested records keep one running position.
 * Because RecordOf accepts both T and const T, the reader fills non-const records while the writer
 * and CountBytes walk const ones through the same list.
 */
#pragma once
// The field list of every record, in declared order: one place that both the reader and the
// writer of the on-disk form walk (see RecordIO.h). fields(rec, f) calls f on each field in turn;
// it works on const and non-const records alike.
#include "codeplug/Records.h"

#include <concepts>
#include <type_traits>

namespace rec {

// True when R is T, with or without const. R is deduced from R&, so it is never a reference, and a
// class derived from T does not match, which keeps each overload to its one record type.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// When a visitor passes *this, F is deduced as that visitor's lvalue reference, so f is the same
// object: a byte count or stream position it holds carries on from the caller instead of
// restarting.
template <class R, class F>
    requires RecordOf<R, ChannelRec>
void fields(R& r, F&& f)
{
    // These calls are the on-disk order. Moving, adding or dropping one shifts every later byte,
    // so files written before no longer read back and diskSize<ChannelRec>() changes. Each member
    // must be a type the visitors take (int16_t, int32_t, uint8_t, double, QByteArray, FixedText,
    // std::array of these, or a walkable record), or the visitors fail to compile.
    f(r.ID); f(r.Valid); f(r.RX_Fre); f(r.Dup); f(r.Offset_Fre); f(r.Type); f(r.Power); f(r.WN);
    f(r.Invert); f(r.OVIE); f(r.OacsuSet); f(r.TalkAround); f(r.Dec_Type); f(r.Dec_CTCSS);
    f(r.Dec_DCS); f(r.Enc_Type); f(r.Enc_CTCSS); f(r.Enc_DCS); f(r.Define_CTCSS); f(r.Call_ID);
    f(r.Own_ID); f(r.Ptt_ID); f(r.RepLock); f(r.SQLCON); f(r.GroupID); f(r.RPGA); f(r.RPGRCODE_2T);
    f(r.RPGRCODE_5T); f(r.DTMFCode); f(r.CC); f(r.Slot); f(r.TDMA); f(r.TRUNK); f(r.BS_Mode);
    f(r.EMG_Key); f(r.Alone); f(r.Reserved_EMG_Code); f(r.EMG_Kind); f(r.Name); f(r.Call_ID_Index);
    f(r.GroupID_Index); f(r.R2ToneDecGroup); f(r.GPS_Report); f(r.AprsUpDateKind);
    f(r.AnaAprsUpDate); f(r.DigiAprsUpDate); f(r.DigiAprsUpNum); f(r.emgonoff); f(r.roam_forbid);
    f(r.NormalEmgCode); f(r.auto_scan); f(r.ScanListIds); f(r.mul_emg); f(r.random_emg);
    f(r.ExtFlag1); f(r.ExtByte1); f(r.ExtByte2); f(r.ExtFlag2); f(r.ExtFlag3); f(r.ExtFlag4);
    f(r.ExtValue); f(r.ExtOptions); f(r.Reserved);
}

template <class R, class F>
    requires RecordOf<R, RadioIdRec>
void fields(R& r, F&& f)
{
    // Reserved members are walked like any other; leaving one out would shorten each record and
    // move every record stored after it.
    f(r.ID); f(r.Valid); f(r.Code); f(r.CC); f(r.Name); f(r.Reserved_Name); f(r.Reserved);
}

template <class R, class F>
    requires RecordOf<R, ZoneMembersRec>
void fields(R& r, F&& f)
{
    // The count comes before Members, and the walk does not tie the two: whatever count a file
    // holds is read as stored.
    f(r.CH_Count); f(r.Members);
}

template <class R, class F>
    requires RecordOf<R, ZoneRec>
void fields(R& r, F&& f)
{
    // MemberSet is handed to f whole in the middle of the zone, so its bytes sit here, between
    // ID/Valid and the current-channel fields.
    f(r.ID); f(r.Valid); f(r.MemberSet); f(r.CurWorkCH); f(r.CurWorkCH_Sub); f(r.Reserved1);
    f(r.ZoneName); f(r.Reserved2);
}

template <class R, class F>
    requires RecordOf<R, ContactRec>
void fields(R& r, F&& f)
{
    // Each text is followed by its Reserved_ partner. The pairs must stay in this order, since the
    // reader takes exactly as many bytes for each field as the writer wrote.
    f(r.ID); f(r.Valid); f(r.Call_Type); f(r.Name); f(r.Reserved_Name); f(r.City);
    f(r.Reserved_City); f(r.Code); f(r.Ring); f(r.CallSign); f(r.Reserved_CallSign); f(r.Prov);
    f(r.Reserved_Prov); f(r.Country); f(r.Reserved_Country); f(r.Remarks); f(r.Reserved_Remarks);
    f(r.Reserved);
}

template <class R, class F>
    requires RecordOf<R, AddressBookRec>
void fields(R& r, F&& f)
{
    f(r.ID); f(r.Valid); f(r.CallID); f(r.Num); f(r.CBName); f(r.Reserved_Name); f(r.Reserved);
}

template <class R, class F>
    requires RecordOf<R, CallLogRec>
void fields(R& r, F&& f)
{
    // Year through Second are separate fields, each stored at its own width; the walk joins or
    // converts none of them.
    f(r.ID); f(r.Valid); f(r.CallID); f(r.Reserved1); f(r.Year); f(r.Month); f(r.Day); f(r.Hour);
    f(r.Minute); f(r.Second); f(r.Duration); f(r.Reserved2);
}

template <class R, class F>
    requires RecordOf<R, SmsRec>
void fields(R& r, F&& f)
{
    // Context comes near the end, between Reserved1 and Reserved2, so a change to its size moves
    // only Reserved2.
    f(r.ID); f(r.Valid); f(r.Type); f(r.Readed); f(r.NextIndex); f(r.NoteAdd); f(r.Seq);
    f(r.SectorNum); f(r.Duration); f(r.Size); f(r.Attr); f(r.Code); f(r.Reserved1); f(r.Context);
    f(r.Reserved2);
}

template <class R, class F>
    requires RecordOf<R, ScanSettingRec>
void fields(R& r, F&& f)
{
    // The priority, revert and timing settings are plain fields in a fixed order with no count or
    // length before them.
    f(r.Scn_Mode); f(r.Scn_PriorityCh); f(r.Scn_PriorityCH1); f(r.Scn_PriorityCH2);
    f(r.Scn_RevertCh); f(r.Scn_LookBackTimeA); f(r.Scn_LookBackTimeB); f(r.Scn_DropoutDelay);
    f(r.Scn_DwellTime); f(r.ExtraSetting);
}

template <class R, class F>
    requires RecordOf<R, ScanMembersRec>
void fields(R& r, F&& f)
{
    // cH_Count is spelled as the member stands. MemberAux lies between the count and
    // MemberChannels on disk.
    f(r.cH_Count); f(r.MemberAux); f(r.MemberChannels);
}

template <class R, class F>
    requires RecordOf<R, ScanListRec>
void fields(R& r, F&& f)
{
    // Settings and MemberSet are laid out in place inside the list record, with no padding, so the
    // list's size is the sum of its fields' sizes.
    f(r.ID); f(r.Valid); f(r.name); f(r.reserved_Name); f(r.Settings); f(r.MemberSet);
    f(r.Reserved);
}

template <class R, class F>
    requires RecordOf<R, GCallListRec>
void fields(R& r, F&& f)
{
    // G_Count precedes Members, and the walk reads it without comparing it to the array.
    f(r.ID); f(r.Valid); f(r.G_Name); f(r.G_Count); f(r.Members);
}

template <class R, class F>
    requires RecordOf<R, EncryptCodeRec>
void fields(R& r, F&& f)
{
    f(r.Code_N); f(r.Code_E);
}

template <class R, class F>
    requires RecordOf<R, EncryptKeyRec>
void fields(R& r, F&& f)
{
    f(r.key_id); f(r.EMG_Key); f(r.aes_key_num); f(r.Reserved);
}

template <class R, class F>
    requires RecordOf<R, RoamChannelRec>
void fields(R& r, F&& f)
{
    // Unlike most list records, this one starts with Valid and has no ID, so its offsets differ
    // from those of records that lead with an ID.
    f(r.Valid); f(r.RX_Freq); f(r.TX_Freq); f(r.CC); f(r.Slot); f(r.WCName);
}

template <class R, class F>
    requires RecordOf<R, RoamZoneRec>
void fields(R& r, F&& f)
{
    f(r.ID); f(r.Valid); f(r.Name); f(r.RomaCH_Count); f(r.Members); f(r.Reserved);
}

template <class R, class F>
    requires RecordOf<R, ZoneBarsRec>
void fields(R& r, F&& f)
{
    // Latitude and longitude are each split into degree, minute and side fields, walked one by one
    // in this order.
    f(r.Zone1); f(r.Zone2); f(r.Option1); f(r.LatDegree); f(r.LatMinute); f(r.LatSide);
    f(r.Option2); f(r.LonDegree); f(r.LonMinute); f(r.LonSide); f(r.Reserved1); f(r.Number);
    f(r.Reserved2);
}

template <class R, class F>
    requires RecordOf<R, Tone2CodeRec>
void fields(R& r, F&& f)
{
    f(r.ID); f(r.Valid); f(r.FirstTone); f(r.SecondTone); f(r.ToneShow); f(r.Reserved);
}

template <class R, class F>
    requires RecordOf<R, Tone2Rec>
void fields(R& r, F&& f)
{
    // Codes comes last, so the decode settings before it keep fixed offsets whatever its element
    // count.
    f(r.Decode_FirstTone); f(r.Decode_SecondTone); f(r.Decode_ACK); f(r.Tone1); f(r.Tone2);
    f(r.LongTone); f(r.Interval); f(r.ResetTime); f(r.Beep); f(r.DecodeType); f(r.Reserved);
    f(r.Codes);
}

template <class R, class F>
    requires RecordOf<R, Tone2DecodeRec>
void fields(R& r, F&& f)
{
    f(r.ID); f(r.Valid); f(r.FirstTone); f(r.SecondTone); f(r.Decode_ACK); f(r.ToneShow);
    f(r.Reserved);
}

template <class R, class F>
    requires RecordOf<R, DtmfCodeRec>
void fields(R& r, F&& f)
{
    // Code then Length; the walk stores both as they stand and does not check one against the
    // other.
    f(r.Code); f(r.Length);
}

template <class R, class F>
    requires RecordOf<R, DtmfRec>
void fields(R& r, F&& f)
{
    // Codes and ExtraCodes lead the record, and the DTMF timing settings follow them.
    f(r.Codes); f(r.ExtraCodes); f(r.InterCode); f(r.GroupCode); f(r.UncodeAck); f(r.DTMF_TM);
    f(r.EncodeDelay); f(r.DTMF_DECTM); f(r.DTMFID); f(r.DTMF_Beep); f(r.DTMF_ENDTM);
    f(r.DTMF_LOCKOUTTM); f(r.DTMFSpeed); f(r.PTTID); f(r.D_Code); f(r.Reserved);
}

template <class R, class F>
    requires RecordOf<R, Tone5InfoRec>
void fields(R& r, F&& f)
{
    f(r.CodeType); f(r.UncodeAck); f(r.ToneCount); f(r.Tones); f(r.ToneShow); f(r.Reserved);
}

template <class R, class F>
    requires RecordOf<R, Tone5CodeRec>
void fields(R& r, F&& f)
{
    f(r.ID); f(r.Valid); f(r.CodeType); f(r.ToneSet); f(r.ToneCount); f(r.ToneLong); f(r.Tones);
    f(r.ToneShow); f(r.Reserved);
}

template <class R, class F>
    requires RecordOf<R, Tone5Rec>
void fields(R& r, F&& f)
{
    // The decode fields come before the timing fields, and InfoCodes, IdList and UserToneSet
    // follow Reserved at the end.
    f(r.Ptt_ID); f(r.UncodeAck); f(r.UncodeToneSet); f(r.UncodeToneCount); f(r.UncodeToneLong);
    f(r.UncodeTones); f(r.EncodeDelay); f(r.EndTM); f(r.LockOutTM); f(r.UncodeResetTime);
    f(r.FirstDelay); f(r.Beep); f(r.ANI_InterChar); f(r.StopTimeCode); f(r.StopTime);
    f(r.DecodeTime); f(r.FirstDelayAfterStop); f(r.Reserved); f(r.InfoCodes); f(r.PttIdBegin);
    f(r.PttIdEnd); f(r.IdList); f(r.UserToneSet);
}

template <class R, class F>
    requires RecordOf<R, MdcIdRec>
void fields(R& r, F&& f)
{
    // Like StatusMsgRec, this record starts with Valid rather than an ID.
    f(r.Valid); f(r.Option1); f(r.Option2); f(r.Option3); f(r.Id); f(r.Id2); f(r.Name);
}

template <class R, class F>
    requires RecordOf<R, MdcRec>
void fields(R& r, F&& f)
{
    f(r.Option1); f(r.Option2); f(r.Option3); f(r.IdA); f(r.IdB); f(r.Option4); f(r.Option5);
    f(r.Flag1); f(r.Flag2); f(r.Option6); f(r.IdList);
}

template <class R, class F>
    requires RecordOf<R, OptionRec>
void fields(R& r, F&& f)
{
    // The longest list. Each VoiceCtrl_n_bitk member is its own field, stored at its declared
    // width; the walk does not pack them into bytes.
    f(r.Beep); f(r.AutoPowerOff); f(r.TOT); f(r.Language); f(r.SQL1); f(r.PowerSave); f(r.VOX);
    f(r.VOX_Delay); f(r.MicLevel); f(r.PfKeys); f(r.STE_Type); f(r.STE_Freq); f(r.GroupTalkHold);
    f(r.PersonTalkHold); f(r.PreWave); f(r.Preamble); f(r.Work_Zone1); f(r.Record_En);
    f(r.FailAlarm); f(r.MonType); f(r.Gps); f(r.TBST); f(r.CallRing); f(r.TmZone); f(r.TalkTips);
    f(r.OverVoice); f(r.VoxHeadset); f(r.SqOnVoice); f(r.MaxVol); f(r.DigiStunKillEn);
    f(r.RemoteMoniEn); f(r.GpsReplyEn); f(r.ManDownWait); f(r.EnSoundEffect); f(r.EarMaxVol);
    f(r.TalkVoiceDelay); f(r.GpsUpDate); f(r.GpsUpDateTime); f(r.GpsUpDateId); f(r.GpsUpDateAttr);
    f(r.GpsMode); f(r.MsgOacsuSet); f(r.UserRecordUpDate); f(r.UserRecordUpDateTime);
    f(r.UserRecordUpDateId); f(r.UserRecordUpDateAttr); f(r.CurSendUserRecord); f(r.MsgUpDate);
    f(r.MsgUpDateTime); f(r.MsgUpDateId); f(r.MsgUpDateAttr); f(r.CurSendUpDateMsg);
    f(r.UserRecordUpDateCH); f(r.MsgUpDateCH); f(r.WtRecordNote); f(r.GpsUpDateChan);
    f(r.SoundMode); f(r.SmsFormat); f(r.StartNoteEn); f(r.ChanNoteEn); f(r.ProgramPassWord);
    f(r.DigiEmgKind); f(r.SctTxTalkAliasEn); f(r.SctTalkAliasForm); f(r.BlueToothOn);
    f(r.MicInBlueTooth); f(r.SpkInBlueTooth); f(r.BhtPinCode); f(r.BhtMicGain); f(r.BhtSpkGain);
    f(r.BhtHoldTime); f(r.BhtHoldDelay); f(r.PttSleepTime); f(r.BhtPttHold); f(r.CurRoamZone);
    f(r.TimeRoamOn); f(r.BsModeCheck); f(r.OutNoteTimes); f(r.TimeBsCheck); f(r.BsCheckTimes);
    f(r.FixRomanStartOp); f(r.RoamPerod); f(r.RoamEffectWait); f(r.OutRepNote);
    f(r.VoiceCtrl_1_bit0); f(r.VoiceCtrl_1_bit1); f(r.VoiceCtrl_1_bit2); f(r.VoiceCtrl_1_bit3);
    f(r.VoiceCtrl_1_bit4); f(r.VoiceCtrl_1_bit5); f(r.VoiceCtrl_1_bit6); f(r.VoiceCtrl_1_bit7);
    f(r.VoiceCtrl_2_bit0); f(r.VoiceCtrl_2_bit1); f(r.VoiceCtrl_2_bit2); f(r.VoiceCtrl_2_bit3);
    f(r.VoiceCtrl_2_bit4); f(r.VoiceCtrl_2_bit5); f(r.VoiceCtrl_2_bit6); f(r.VoiceCtrl_2_bit7);
    f(r.VoiceCtrl_3_bit0); f(r.VoiceCtrl_3_bit1); f(r.VoiceCtrl_3_bit2); f(r.VoiceCtrl_3_bit3);
    f(r.VoiceCtrl_3_bit4); f(r.VoiceCtrl_3_bit5); f(r.VoiceCtrl_3_bit6); f(r.VoiceCtrl_3_bit7);
    f(r.ExtSetting1); f(r.ExtSetting2); f(r.ExtSetting3); f(r.ExtSwitch1); f(r.ExtSwitch2);
    f(r.Reserved);
}

template <class R, class F>
    requires RecordOf<R, FreqTimeRec>
void fields(R& r, F&& f)
{
    f(r.Freq); f(r.Time);
}

template <class R, class F>
    requires RecordOf<R, AprsRec>
void fields(R& r, F&& f)
{
    // Text members such as AprsTxText and ExtText take a fixed number of bytes, so the coordinates
    // and other fields after them keep fixed offsets.
    f(r.AprsUpDate); f(r.AprsTxFreq); f(r.AprsTxDelay); f(r.AprsTxCdt); f(r.AprsCtc); f(r.AprsDcs);
    f(r.AprsTxSpace); f(r.AprsFixTime); f(r.AprsBeep); f(r.FixPoinsion); f(r.LatiDegree);
    f(r.LatiMinInt); f(r.LatiMinMark); f(r.LatiKind); f(r.LongtiDegree); f(r.LongtiMinInt);
    f(r.LongtiMinMark); f(r.LongtiKind); f(r.DestAdd); f(r.DestId); f(r.SourceAdd); f(r.SourceId);
    f(r.GateAdd); f(r.GpsTable); f(r.GpsIcon); f(r.AprsTxText); f(r.AprsTxPower); f(r.AprsPrewave);
    f(r.DigiUpChan); f(r.DigiUpId); f(r.DigiUpAttr); f(r.DigiAprsSlot); f(r.ExtText); f(r.Reserved);
}

template <class R, class F>
    requires RecordOf<R, AlarmPatternRec>
void fields(R& r, F&& f)
{
    f(r.Num); f(r.Space); f(r.Freq); f(r.Time);
}

template <class R, class F>
    requires RecordOf<R, AlarmRec>
void fields(R& r, F&& f)
{
    // Patterns is handed to f whole and walked element by element, sitting between the alarm text
    // fields and the Zdc fields.
    f(r.AnaKind); f(r.ToneType); f(r.Tone_ID); f(r.Time); f(r.Tx_Time); f(r.Rx_Time); f(r.AnaChan);
    f(r.Set1); f(r.Cycle); f(r.DigiKind); f(r.DigiChan); f(r.Digi_Time); f(r.Digi_Tx_Time);
    f(r.Digi_Rx_Time); f(r.Digi_Set); f(r.Digi_Cycle); f(r.AloneTime); f(r.AloneProTime);
    f(r.AloneAck); f(r.DigiAlarmRevEn); f(r.AlarmContact); f(r.SMS_Str); f(r.D_Stun_Str);
    f(r.D_Kill_Str); f(r.D_Awake_Str); f(r.Patterns); f(r.ZdcMode); f(r.ZdcIdA); f(r.ZdcIdB);
}

template <class R, class F>
    requires RecordOf<R, QuickCallRec>
void fields(R& r, F&& f)
{
    f(r.Kind); f(r.Call_ID);
}

template <class R, class F>
    requires RecordOf<R, StatusMsgRec>
void fields(R& r, F&& f)
{
    // Valid comes before ID here, the reverse of most list records; swapping them would move bytes
    // in every stored record.
    f(r.Valid); f(r.ID); f(r.Content);
}

template <class R, class F>
    requires RecordOf<R, OneKeyRec>
void fields(R& r, F&& f)
{
    f(r.Kind); f(r.MenuType); f(r.CallAttr); f(r.CallList); f(r.CallKind); f(r.Content_ID);
    f(r.Call_ID_Index); f(r.Content_Index);
}

template <class R, class F>
    requires RecordOf<R, OneTouchRec>
void fields(R& r, F&& f)
{
    // The three members are walked whole, so this block's bytes are theirs back to back.
    f(r.QuickCalls); f(r.StatusMsgs); f(r.OneKeys);
}

template <class R, class F>
    requires RecordOf<R, GeneralSettingsRec>
void fields(R& r, F&& f)
{
    // A change to the field list of any record nested here also changes this record's size and the
    // position of every field after it.
    f(r.ModelCode); f(r.BandCode); f(r.Version); f(r.Tone5); f(r.Dtmf); f(r.Tone2); f(r.Option);
    f(r.Alarm); f(r.OneTouch);
}

template <class R, class F>
    requires RecordOf<R, RecordingRec>
void fields(R& r, F&& f)
{
    // CallId comes after the date, direction and type fields, with Reserved closing the record.
    f(r.ID); f(r.Valid); f(r.RecordNo); f(r.DataSize); f(r.Duration); f(r.Year); f(r.Month);
    f(r.Day); f(r.Hour); f(r.Minute); f(r.Direction); f(r.CallType); f(r.Spare); f(r.CallId);
    f(r.Reserved);
}

template <class R, class F>
    requires RecordOf<R, RecordTextRec>
void fields(R& r, F&& f)
{
    // Data is the only variable-length field. It takes 2 bytes when empty and 10 plus its length
    // otherwise (5 bytes of data take 15), which is why diskSize<RecordTextRec>() is refused at
    // compile time.
    f(r.Loaded); f(r.Data);
}

} // namespace rec
