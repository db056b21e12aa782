/*
 * Turns two codeplugs into readable difference lines. Each record is walked with rec::fields, and
 * each visited field is named from a comma-separated list kept per record type. DiffValue and
 * DiffRecord recurse into each other: a nested record adds a dot and its field names, a std::array
 * adds an index per differing element, and any other value ends the walk as one "name: a -> b"
 * line formatted by Shown. Diff reports the user-facing lists numbered from 1 and then the
 * remaining settings once each. DiffWhole walks every part through EachPart with slots from 0 and
 * caps its output. No state is kept between calls; every line goes into the caller's QStringList.
 */
#pragma once
// Field-by-field differences between two copies of the codeplug, named as the records name their
// fields, so that a failed property says which list, record and field moved, and how.
#include "codeplug/RecordFields.h"
#include "codeplug/Tables.h"

#include <QString>
#include <QStringList>
#include <concepts>
#include <type_traits>
#include <vector>

namespace recorddiff {

// Field names of a record in the order rec::fields walks them ("" where none are listed).
template <class R>
inline const char* FieldNames()
{
    // Record types without a specialisation below get this list, whose single empty entry matches
    // the field count only for a one-field record; any other record gets positional "#i" names in
    // DiffRecord.
    return "";
}
// Each specialisation must list the fields in exactly the number and order rec::fields visits
// them. One name added or dropped turns every field of that record into a positional "#i" name,
// while two swapped names silently mislabel two fields.
template <>
inline const char* FieldNames<ChannelRec>()
{
    return "ID,Valid,RX_Fre,Dup,Offset_Fre,Type,Power,WN,Invert,OVIE,OacsuSet,TalkAround,Dec_Type,"
           "Dec_CTCSS,Dec_DCS,Enc_Type,Enc_CTCSS,Enc_DCS,Define_CTCSS,Call_ID,Own_ID,Ptt_ID,RepLock,"
           "SQLCON,GroupID,RPGA,RPGRCODE_2T,RPGRCODE_5T,DTMFCode,CC,Slot,TDMA,TRUNK,BS_Mode,EMG_Key,"
           "Alone,Reserved_EMG_Code,EMG_Kind,Name,Call_ID_Index,GroupID_Index,R2ToneDecGroup,"
           "GPS_Report,AprsUpDateKind,AnaAprsUpDate,DigiAprsUpDate,DigiAprsUpNum,emgonoff,"
           "roam_forbid,NormalEmgCode,auto_scan,ScanListIds,mul_emg,random_emg,ExtFlag1,ExtByte1,"
           "ExtByte2,ExtFlag2,ExtFlag3,ExtFlag4,ExtValue,ExtOptions,Reserved";
}
template <>
inline const char* FieldNames<RadioIdRec>()
{
    return "ID,Valid,Code,CC,Name,Reserved_Name,Reserved";
}
template <>
inline const char* FieldNames<ZoneMembersRec>()
{
    return "CH_Count,Members";
}
template <>
inline const char* FieldNames<ZoneRec>()
{
    return "ID,Valid,MemberSet,CurWorkCH,CurWorkCH_Sub,Reserved1,ZoneName,Reserved2";
}
template <>
inline const char* FieldNames<ContactRec>()
{
    return "ID,Valid,Call_Type,Name,Reserved_Name,City,Reserved_City,Code,Ring,CallSign,"
           "Reserved_CallSign,Prov,Reserved_Prov,Country,Reserved_Country,Remarks,Reserved_Remarks,"
           "Reserved";
}
template <>
inline const char* FieldNames<AddressBookRec>()
{
    return "ID,Valid,CallID,Num,CBName,Reserved_Name,Reserved";
}
template <>
inline const char* FieldNames<CallLogRec>()
{
    return "ID,Valid,CallID,Reserved1,Year,Month,Day,Hour,Minute,Second,Duration,Reserved2";
}
template <>
inline const char* FieldNames<SmsRec>()
{
    return "ID,Valid,Type,Readed,NextIndex,NoteAdd,Seq,SectorNum,Duration,Size,Attr,Code,Reserved1,"
           "Context,Reserved2";
}
template <>
inline const char* FieldNames<ScanSettingRec>()
{
    return "Scn_Mode,Scn_PriorityCh,Scn_PriorityCH1,Scn_PriorityCH2,Scn_RevertCh,Scn_LookBackTimeA,"
           "Scn_LookBackTimeB,Scn_DropoutDelay,Scn_DwellTime,ExtraSetting";
}
template <>
inline const char* FieldNames<ScanMembersRec>()
{
    return "cH_Count,MemberAux,MemberChannels";
}
template <>
inline const char* FieldNames<ScanListRec>()
{
    return "ID,Valid,name,reserved_Name,Settings,MemberSet,Reserved";
}
template <>
inline const char* FieldNames<GCallListRec>()
{
    return "ID,Valid,G_Name,G_Count,Members";
}
template <>
inline const char* FieldNames<EncryptCodeRec>()
{
    return "Code_N,Code_E";
}
template <>
inline const char* FieldNames<EncryptKeyRec>()
{
    return "key_id,EMG_Key,aes_key_num,Reserved";
}
template <>
inline const char* FieldNames<RoamChannelRec>()
{
    return "Valid,RX_Freq,TX_Freq,CC,Slot,WCName";
}
template <>
inline const char* FieldNames<RoamZoneRec>()
{
    return "ID,Valid,Name,RomaCH_Count,Members,Reserved";
}
template <>
inline const char* FieldNames<ZoneBarsRec>()
{
    return "Zone1,Zone2,Option1,LatDegree,LatMinute,LatSide,Option2,LonDegree,LonMinute,LonSide,"
           "Reserved1,Number,Reserved2";
}
template <>
inline const char* FieldNames<Tone2CodeRec>()
{
    return "ID,Valid,FirstTone,SecondTone,ToneShow,Reserved";
}
template <>
inline const char* FieldNames<Tone2Rec>()
{
    return "Decode_FirstTone,Decode_SecondTone,Decode_ACK,Tone1,Tone2,LongTone,Interval,ResetTime,"
           "Beep,DecodeType,Reserved,Codes";
}
template <>
inline const char* FieldNames<Tone2DecodeRec>()
{
    return "ID,Valid,FirstTone,SecondTone,Decode_ACK,ToneShow,Reserved";
}
template <>
inline const char* FieldNames<DtmfCodeRec>()
{
    return "Code,Length";
}
template <>
inline const char* FieldNames<DtmfRec>()
{
    return "Codes,ExtraCodes,InterCode,GroupCode,UncodeAck,DTMF_TM,EncodeDelay,DTMF_DECTM,DTMFID,"
           "DTMF_Beep,DTMF_ENDTM,DTMF_LOCKOUTTM,DTMFSpeed,PTTID,D_Code,Reserved";
}
template <>
inline const char* FieldNames<Tone5InfoRec>()
{
    return "CodeType,UncodeAck,ToneCount,Tones,ToneShow,Reserved";
}
template <>
inline const char* FieldNames<Tone5CodeRec>()
{
    return "ID,Valid,CodeType,ToneSet,ToneCount,ToneLong,Tones,ToneShow,Reserved";
}
template <>
inline const char* FieldNames<Tone5Rec>()
{
    return "Ptt_ID,UncodeAck,UncodeToneSet,UncodeToneCount,UncodeToneLong,UncodeTones,EncodeDelay,"
           "EndTM,LockOutTM,UncodeResetTime,FirstDelay,Beep,ANI_InterChar,StopTimeCode,StopTime,"
           "DecodeTime,FirstDelayAfterStop,Reserved,InfoCodes,PttIdBegin,PttIdEnd,IdList,"
           "UserToneSet";
}
template <>
inline const char* FieldNames<MdcIdRec>()
{
    return "Valid,Option1,Option2,Option3,Id,Id2,Name";
}
template <>
inline const char* FieldNames<MdcRec>()
{
    return "Option1,Option2,Option3,IdA,IdB,Option4,Option5,Flag1,Flag2,Option6,IdList";
}
template <>
inline const char* FieldNames<OptionRec>()
{
    return "Beep,AutoPowerOff,TOT,Language,SQL1,PowerSave,VOX,VOX_Delay,MicLevel,PfKeys,STE_Type,"
           "STE_Freq,GroupTalkHold,PersonTalkHold,PreWave,Preamble,Work_Zone1,Record_En,FailAlarm,"
           "MonType,Gps,TBST,CallRing,TmZone,TalkTips,OverVoice,VoxHeadset,SqOnVoice,MaxVol,"
           "DigiStunKillEn,RemoteMoniEn,GpsReplyEn,ManDownWait,EnSoundEffect,EarMaxVol,"
           "TalkVoiceDelay,GpsUpDate,GpsUpDateTime,GpsUpDateId,GpsUpDateAttr,GpsMode,MsgOacsuSet,"
           "UserRecordUpDate,UserRecordUpDateTime,UserRecordUpDateId,UserRecordUpDateAttr,"
           "CurSendUserRecord,MsgUpDate,MsgUpDateTime,MsgUpDateId,MsgUpDateAttr,CurSendUpDateMsg,"
           "UserRecordUpDateCH,MsgUpDateCH,WtRecordNote,GpsUpDateChan,SoundMode,SmsFormat,"
           "StartNoteEn,ChanNoteEn,ProgramPassWord,DigiEmgKind,SctTxTalkAliasEn,SctTalkAliasForm,"
           "BlueToothOn,MicInBlueTooth,SpkInBlueTooth,BhtPinCode,BhtMicGain,BhtSpkGain,BhtHoldTime,"
           "BhtHoldDelay,PttSleepTime,BhtPttHold,CurRoamZone,TimeRoamOn,BsModeCheck,OutNoteTimes,"
           "TimeBsCheck,BsCheckTimes,FixRomanStartOp,RoamPerod,RoamEffectWait,OutRepNote,"
           "VoiceCtrl_1_bit0,VoiceCtrl_1_bit1,VoiceCtrl_1_bit2,VoiceCtrl_1_bit3,VoiceCtrl_1_bit4,"
           "VoiceCtrl_1_bit5,VoiceCtrl_1_bit6,VoiceCtrl_1_bit7,VoiceCtrl_2_bit0,VoiceCtrl_2_bit1,"
           "VoiceCtrl_2_bit2,VoiceCtrl_2_bit3,VoiceCtrl_2_bit4,VoiceCtrl_2_bit5,VoiceCtrl_2_bit6,"
           "VoiceCtrl_2_bit7,VoiceCtrl_3_bit0,VoiceCtrl_3_bit1,VoiceCtrl_3_bit2,VoiceCtrl_3_bit3,"
           "VoiceCtrl_3_bit4,VoiceCtrl_3_bit5,VoiceCtrl_3_bit6,VoiceCtrl_3_bit7,ExtSetting1,"
           "ExtSetting2,ExtSetting3,ExtSwitch1,ExtSwitch2,Reserved";
}
template <>
inline const char* FieldNames<FreqTimeRec>()
{
    return "Freq,Time";
}
template <>
inline const char* FieldNames<AprsRec>()
{
    return "AprsUpDate,AprsTxFreq,AprsTxDelay,AprsTxCdt,AprsCtc,AprsDcs,AprsTxSpace,AprsFixTime,"
           "AprsBeep,FixPoinsion,LatiDegree,LatiMinInt,LatiMinMark,LatiKind,LongtiDegree,"
           "LongtiMinInt,LongtiMinMark,LongtiKind,DestAdd,DestId,SourceAdd,SourceId,GateAdd,"
           "GpsTable,GpsIcon,AprsTxText,AprsTxPower,AprsPrewave,DigiUpChan,DigiUpId,DigiUpAttr,"
           "DigiAprsSlot,ExtText,Reserved";
}
template <>
inline const char* FieldNames<AlarmPatternRec>()
{
    return "Num,Space,Freq,Time";
}
template <>
inline const char* FieldNames<AlarmRec>()
{
    return "AnaKind,ToneType,Tone_ID,Time,Tx_Time,Rx_Time,AnaChan,Set1,Cycle,DigiKind,DigiChan,"
           "Digi_Time,Digi_Tx_Time,Digi_Rx_Time,Digi_Set,Digi_Cycle,AloneTime,AloneProTime,AloneAck,"
           "DigiAlarmRevEn,AlarmContact,SMS_Str,D_Stun_Str,D_Kill_Str,D_Awake_Str,Patterns,ZdcMode,"
           "ZdcIdA,ZdcIdB";
}
template <>
inline const char* FieldNames<QuickCallRec>()
{
    return "Kind,Call_ID";
}
template <>
inline const char* FieldNames<StatusMsgRec>()
{
    return "Valid,ID,Content";
}
template <>
inline const char* FieldNames<OneKeyRec>()
{
    return "Kind,MenuType,CallAttr,CallList,CallKind,Content_ID,Call_ID_Index,Content_Index";
}
template <>
inline const char* FieldNames<OneTouchRec>()
{
    return "QuickCalls,StatusMsgs,OneKeys";
}
template <>
inline const char* FieldNames<GeneralSettingsRec>()
{
    // Tone5, Dtmf, Tone2, Option, Alarm and OneTouch name nested parts, so where these are records
    // their own lists above name the inner fields, giving lines such as "Settings
    // Tone5.EncodeDelay: 1 -> 2".
    return "ModelCode,BandCode,Version,Tone5,Dtmf,Tone2,Option,Alarm,OneTouch";
}
template <>
inline const char* FieldNames<RecordingRec>()
{
    return "ID,Valid,RecordNo,DataSize,Duration,Year,Month,Day,Hour,Minute,Direction,CallType,Spare,"
           "CallId,Reserved";
}
template <>
inline const char* FieldNames<RecordTextRec>()
{
    return "Loaded,Data";
}

template <class T>
concept Record = requires(const T& t) { rec::fields(t, [](const auto&) {}); };

template <class T>
struct IsArray : std::false_type
{
};
template <class E, std::size_t N>
struct IsArray<std::array<E, N>> : std::true_type
{
};

template <std::size_t N>
QString Shown(const FixedText<N>& t)
{
    // Zero bytes show as \0, so two texts that differ only after their visible characters still
    // print differently; the quotes make leading and trailing spaces visible.
    QString s = t.str();
    s.replace(QChar(u'\0'), QStringLiteral("\\0"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}
template <class T>
    requires std::is_arithmetic_v<T>
QString Shown(T v)
{
    // Seventeen significant digits print any two different doubles differently; integers pass
    // through long long so that byte-sized types appear as numbers rather than characters.
    if constexpr (std::is_floating_point_v<T>)
        return QString::number(v, 'g', 17);
    else
        return QString::number(static_cast<long long>(v));
}
// Byte blocks show only their size, which keeps a line short; a line with equal sizes on both
// sides means the contents differ.
inline QString Shown(const QByteArray& b) { return QStringLiteral("<%1 bytes>").arg(b.size()); }

// Declared ahead because DiffRecord and DiffValue call each other.
template <class T>
void DiffValue(const QString& name, const T& a, const T& b, QStringList& out);

// The fields of a and b that differ, each as "name: a -> b".
template <Record R>
void DiffRecord(const QString& prefix, const R& a, const R& b, QStringList& out)
{
    // The addresses of b's fields are gathered first so that the walk over a can pair each field
    // with its counterpart by position. This relies on rec::fields visiting the same fields in the
    // same order for both copies of R.
    std::vector<const void*> other;
    rec::fields(b, [&](const auto& f) { other.push_back(&f); });
    // Example: ZoneRec lists eight names. If rec::fields visits eight fields, the sixth field is
    // reported as prefix + "Reserved1"; with any other count it becomes prefix + "#5".
    const QStringList names = QString::fromLatin1(FieldNames<R>()).split(QLatin1Char(','));
    std::size_t i = 0;
    rec::fields(a, [&](const auto& f) {
        using F = std::remove_cvref_t<decltype(f)>;
        // Both sides are of type R, so the field at position i of b has the same type F as a's
        // current field, and the cast back from void* yields that field.
        const F& g = *static_cast<const F*>(other[i]);
        const QString name = prefix
            + (names.size() == static_cast<qsizetype>(other.size()) ? names[static_cast<qsizetype>(i)]
                                                                     : QStringLiteral("#%1").arg(i));
        // Equal fields are skipped, so DiffValue is only called for differing pairs; only
        // operator== is used, so every field type needs one.
        if (!(f == g))
            DiffValue(name, f, g, out);
        ++i;
    });
}

template <class T>
void DiffValue(const QString& name, const T& a, const T& b, QStringList& out)
{
    if constexpr (Record<T>) {
        // The dot joins the outer name to each inner field name, so a nested record under
        // "Settings Tone5" yields lines like "Settings Tone5.EncodeDelay: ...".
        DiffRecord(name + QLatin1Char('.'), a, b, out);
    } else if constexpr (IsArray<T>::value) {
        // a and b share one std::array type, so their sizes agree; only differing elements are
        // reported, indexed from 0 as "name[k]", and each element recurses again if it is itself a
        // record or array.
        for (std::size_t k = 0; k < a.size(); ++k)
            if (!(a[k] == b[k]))
                DiffValue(name + QStringLiteral("[%1]").arg(k), a[k], b[k], out);
    } else {
        // The want side comes first and the got side second; a leaf type with no Shown overload
        // fails to compile here.
        out << name + QStringLiteral(": ") + Shown(a) + QStringLiteral(" -> ") + Shown(b);
    }
}

// Whether a record is out of use on both sides (its leftovers matter less than a record's fields).
template <class R>
bool Unused(const R& a, const R& b)
{
    // Whichever member the record has is checked at compile time, Valid before Length; 0 or below
    // counts as out of use, and a record with neither member is never called unused.
    if constexpr (requires { a.Valid; })
        return a.Valid <= 0 && b.Valid <= 0;
    else if constexpr (requires { a.Length; })
        return a.Length <= 0 && b.Length <= 0;
    else
        return false;
}

// Records of two tables that differ, numbered from 1 as the user sees them ("unused" when out of
// use on both sides).
template <class Table>
void DiffTable(const QString& table, const Table& a, const Table& b, QStringList& out)
{
    // Whole-table equality is checked first, so an equal table costs one comparison and adds
    // nothing.
    if (a == b)
        return;
    // Slot k is shown as k + 1. Example: table "Zone" with slot index 4 differing gives "Zone
    // 5.ZoneName: 'A\0' -> 'B\0'", with "unused " in front when Valid is 0 or below on both sides.
    for (std::size_t k = 0; k < a.size(); ++k)
        if (!(a[k] == b[k]))
            DiffValue((Unused(a[k], b[k]) ? QStringLiteral("unused ") : QString()) + table + QStringLiteral(" %1").arg(k + 1),
                      a[k], b[k], out);
}

// Every field that differs between the codeplugs want and got: "list number field: want -> got".
inline QStringList Diff(const CodeplugData& want, const CodeplugData& got)
{
    QStringList out;
    const GeneralSettingsRec& ws = want.GeneralSettings;
    const GeneralSettingsRec& gs = got.GeneralSettings;
    // Each user-facing list is reported slot by slot. The five-tone, two-tone, DTMF, one-touch and
    // MDC lists live inside the settings or Mdc records and are taken out of them here.
    DiffTable(QStringLiteral("Channel"), want.ChannelList, got.ChannelList, out);
    DiffTable(QStringLiteral("RadioId"), want.RadioIdList, got.RadioIdList, out);
    DiffTable(QStringLiteral("Zone"), want.ZoneList, got.ZoneList, out);
    DiffTable(QStringLiteral("ScanList"), want.ScanListTable, got.ScanListTable, out);
    DiffTable(QStringLiteral("Contact"), want.ContactList, got.ContactList, out);
    DiffTable(QStringLiteral("GroupList"), want.GCallList, got.GCallList, out);
    DiffTable(QStringLiteral("FiveTone"), ws.Tone5.IdList, gs.Tone5.IdList, out);
    DiffTable(QStringLiteral("TwoTone"), ws.Tone2.Codes, gs.Tone2.Codes, out);
    DiffTable(QStringLiteral("Dtmf"), ws.Dtmf.Codes, gs.Dtmf.Codes, out);
    DiffTable(QStringLiteral("QuickCall"), ws.OneTouch.QuickCalls, gs.OneTouch.QuickCalls, out);
    DiffTable(QStringLiteral("StatusMsg"), ws.OneTouch.StatusMsgs, gs.OneTouch.StatusMsgs, out);
    DiffTable(QStringLiteral("OneKey"), ws.OneTouch.OneKeys, gs.OneTouch.OneKeys, out);
    DiffTable(QStringLiteral("RoamChannel"), want.RoamChannelList, got.RoamChannelList, out);
    DiffTable(QStringLiteral("RoamZone"), want.RoamZoneList, got.RoamZoneList, out);
    // Aprs is a single record, so it goes straight to DiffRecord; the trailing space in the prefix
    // gives lines like "Aprs AprsTxFreq: ...".
    if (!(want.Aprs == got.Aprs))
        DiffRecord(QStringLiteral("Aprs "), want.Aprs, got.Aprs, out);
    DiffTable(QStringLiteral("ZoneBars"), want.ZoneBarsList, got.ZoneBarsList, out);
    DiffTable(QStringLiteral("Mdc"), want.Mdc.IdList, got.Mdc.IdList, out);
    // The rest of the codeplug: the lists above are left out of the settings' walk.
    GeneralSettingsRec w = ws;
    const GeneralSettingsRec& g = gs;
    // Copying got's lists into the want copy makes them compare equal, so the walk below reports
    // only settings not already reported as list slots; without this, each list difference would
    // appear twice. OneTouch is copied whole because its three fields are all reported above.
    w.Tone5.IdList = g.Tone5.IdList;
    w.Tone2.Codes = g.Tone2.Codes;
    w.Dtmf.Codes = g.Dtmf.Codes;
    w.OneTouch = g.OneTouch;
    if (!(w == g))
        DiffRecord(QStringLiteral("Settings "), w, g, out);
    // The same for Mdc: only its fields outside IdList are reported under "Mdc ".
    MdcRec wm = want.Mdc;
    wm.IdList = got.Mdc.IdList;
    if (!(wm == got.Mdc))
        DiffRecord(QStringLiteral("Mdc "), wm, got.Mdc, out);
    // These lists are compared only as wholes and reported with one fixed line, which names
    // neither the list nor the field that moved.
    if (!(want.AddressBookList == got.AddressBookList && want.SmsContentList == got.SmsContentList
          && want.SmsList0 == got.SmsList0 && want.SmsList1 == got.SmsList1 && want.SmsList2 == got.SmsList2
          && want.Tone2DecodeList == got.Tone2DecodeList && want.EncryptKeyList == got.EncryptKeyList
          && want.EncryptCodeList == got.EncryptCodeList && want.AlertTone == got.AlertTone
          && want.AutoRepOffsetList == got.AutoRepOffsetList && want.CallLogList == got.CallLogList
          && want.CallLogListA == got.CallLogListA && want.CallLogListB == got.CallLogListB
          && want.RecordIndexList == got.RecordIndexList && want.RecordTextList == got.RecordTextList))
        out << QStringLiteral("a list the import does not read changed");
    return out;
}

// Calls f(name, a, b) for every table and record of two codeplugs, the tables no list file
// carries too.
template <class D, class F>
    requires std::same_as<std::remove_const_t<D>, CodeplugData>
void EachPart(D& a, D& b, F&& f)
{
// #member turns each member name into the label passed to f, so the label always matches the part
// compared. D may be const or not, so f can read both codeplugs or change them in the same walk,
// part by part in the listed order.
#define T410_PART(member) f(QStringLiteral(#member), a.member, b.member)
    T410_PART(GeneralSettings); T410_PART(ChannelList); T410_PART(RadioIdList); T410_PART(ZoneList);
    T410_PART(ScanListTable); T410_PART(AddressBookList); T410_PART(ContactList); T410_PART(CallLogListA);
    T410_PART(CallLogListB); T410_PART(CallLogList); T410_PART(SmsList0); T410_PART(SmsList1);
    T410_PART(SmsList2); T410_PART(SmsContentList); T410_PART(RecordIndexList); T410_PART(RecordTextList);
    T410_PART(GCallList); T410_PART(EncryptCodeList); T410_PART(AutoRepOffsetList); T410_PART(Tone2DecodeList);
    T410_PART(AlertTone); T410_PART(Aprs); T410_PART(Mdc); T410_PART(EncryptKeyList);
    T410_PART(RoamChannelList); T410_PART(RoamZoneList); T410_PART(ZoneBarsList);
#undef T410_PART
}

// Every field of two whole codeplugs that differs, free slots and every table included:
// "Table[slot].field: want -> got" (slots from 0), at most limit lines and then how many more.
inline QStringList DiffWhole(const CodeplugData& want, const CodeplugData& got, int limit = 60)
{
    QStringList out;
    // Each part whose whole value differs is walked by DiffValue with the member name as prefix.
    // Tables thus come out as "ChannelList[4].Name: ...", with slots from 0 and free slots
    // included.
    EachPart(want, got, [&out](const QString& name, const auto& a, const auto& b) {
        if (!(a == b))
            DiffValue(name, a, b, out);
    });
    // Example: 75 differing lines under the default limit of 60 keep the first 60 in walk order
    // and add "... and 15 more".
    if (out.size() > limit) {
        const qsizetype more = out.size() - limit;
        out = out.mid(0, limit);
        out << QStringLiteral("... and %1 more").arg(more);
    }
    return out;
}

} // namespace recorddiff
