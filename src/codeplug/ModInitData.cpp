/*
 * Builds the default codeplug in the global tables. MakeNewCodeplug sets the working tables and
 * their file twins from one shared zero-state copy, then runs each Init function over the global
 * records to set their non-zero defaults, and finally may lay the model-and-band default file from
 * the Init folder over the result. The table initialisers share numberUnused, which gives each
 * record its ID from 1 and marks it unused before a table's own clearing runs. InstallHooks
 * connects InitAllTables and ModPreFile::NewCodeplug to start-up and to the model dialog.
 */
#include "codeplug/ModInitData.h"

#include "codeplug/ModPreFile.h"
#include "codeplug/Mod_Default.h"
#include "codeplug/Tables.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/ModTestData.h"
#include "core/StartupHooks.h"
#include "platform/Paths.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <memory>

int16_t gSkipInitFile = 0;

namespace ModInitData {

namespace {

// A text cleared to a single NUL followed by blanks.
const QString& emptyNul()
{
    // A one-character string holding NUL: unlike QString() it is not empty, so fields set from it
    // differ from fields cleared with QString().
    static const QString s(QChar(u'\0'));
    return s;
}

// The zero state of every table and record, made once: building one is far dearer than copying it.
const CodeplugData& zeroCodeplug()
{
    // Built on first use and then only copied; held through a pointer, so the large record lives
    // on the heap rather than in static storage of its full size.
    static const std::unique_ptr<const CodeplugData> zero = std::make_unique<const CodeplugData>();
    return *zero;
}

double middleOfSlot(int slot)
{
    // Midpoint of the band slot's receive range, e.g. low 400 and high 480 give 440; slot indexes
    // gBandRxLow and gBandRxHigh alike.
    return (gBandRxLow[slot] + gBandRxHigh[slot]) / 2;
}

// Numbers every record of table from 1 and marks it unused, then lets clear reset its other fields.
template <class Table, class Clear>
void numberUnused(Table& table, Clear clear)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        auto& r = table[i];
        // The ID is the 0-based slot plus one, cast to the field's own type, so slot 0 gets ID 1
        // and slot 9 gets ID 10.
        r.ID = static_cast<decltype(r.ID)>(i + 1);
        r.Valid = 0;
        // clear runs after ID and Valid are set, so a table's own clearing sees the numbered
        // record and could still change either.
        clear(r, i);
    }
}

template <class Table>
void numberUnused(Table& table)
{
    // Tables with nothing more to reset pass a clear that does nothing.
    numberUnused(table, [](auto&, std::size_t) {});
}

} // namespace

void InitAllTables()
{
    gClipboardFlags.fill(0);
    // -1 is the true value of gUntitled; FileCommands::FileSave checks it to send the first save
    // to Save As.
    gUntitled = -1;
    gFileName = QStringLiteral("new.rdt");
    MakeNewCodeplug();
}

void MakeNewCodeplug()
{
    // Every table, record and twin from the zero state of program start, so that nothing of the
    // codeplug before (its ZDC1200 IDs, the option fields no initialiser names, free slots, keys,
    // zone bars) reaches the new one.
    gCodeplug.work = zeroCodeplug();
    // The twin is reset as well; when gSkipInitFile is 0, LoadInitDefaultFile ends with the twin
    // equal to the finished work tables, either through the file load or through a snapshot, so
    // the new codeplug counts as unchanged.
    gCodeplug.file = zeroCodeplug();
    // The tag comes from gEditionText: the English edition gives "English", every other edition
    // the blank-padded GBK tag.
    ModPreFile::TakeEditionLanguageTag();
    // Stamps the same identity that a save writes, so the new codeplug's header already matches
    // it.
    SetFileHeadModel();
    InitTone5Data();
    InitDtmfData();
    InitTone2Data();
    InitOptionData();
    InitAprsData();
    InitRoamData();
    InitAlarmData();
    InitOneTouchData();
    InitEncryptCodeTable();
    InitChannelData();
    InitRadioIdTable();
    InitZoneTable();
    InitScanListTable();
    InitAddressBookTable();
    InitContactTable();
    InitCallLogTables();
    InitSmsTables();
    InitRecordIndexTable();
    InitRecordListTable();
    InitGCallListTable();
    InitAutoRepOffsetTable();
    // With gSkipInitFile non-zero no default file is read and nothing here copies the work tables
    // into the twins.
    if (gSkipInitFile == 0)
        LoadInitDefaultFile();
}

QString InitDefaultFilePath()
{
    // The model code may come from a radio's reply: only a plain name may become a path.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]+$"));
    // A code with anything but letters, digits, "_" or "-" (a slash or a dot, say) builds no path;
    // e.g. code X1 and band 3 give Init/X1_3.rdt.
    if (!plain.match(gRadioModelCode).hasMatch())
        return {};
    return platform::paths::asset(QStringLiteral("Init/") + gRadioModelCode + QLatin1Char('_')
                                  + QString::number(gBandCode) + QStringLiteral(".rdt"));
}

void LoadInitDefaultFile()
{
    const QString path = InitDefaultFilePath();
    const QFileInfo info(path);
    // An empty path, a missing or non-regular file, or an empty file all take the fallback below.
    if (!path.isEmpty() && info.isFile() && info.size() > 0) {
        // Its result is not needed: on a failed read LoadCodeplugFileByPath snapshots the defaults
        // into the twins itself.
        ModPreFile::LoadCodeplugFileByPath(path);
        return;
    }
    // ReadFileHeader takes only the settings record of this file and then snapshots every table,
    // so the twins match the work tables either way.
    ModPreFile::ReadFileHeader(platform::paths::asset(QStringLiteral("Init/T720RS_0.rdt")));
}

void InstallHooks()
{
    // Start-up's hook builds the default codeplug through InitAllTables; the model dialog's
    // new-codeplug handler goes through ModPreFile::NewCodeplug, which also refreshes the main
    // window's lists.
    StartupHooks::hooks().initAllTables = [] { InitAllTables(); };
    ModModel::SetNewCodeplugHandler([] { ModPreFile::NewCodeplug(); });
}

void SetFileHeadModel()
{
    gGeneralSettings.ModelCode = QString::fromLatin1(ModPreFile::kModelCode);
    gGeneralSettings.Version = QString::fromLatin1(ModPreFile::kVersion);
    gGeneralSettings.BandCode = gBandCode;
}

void InitTone5Data()
{
    Tone5Rec& t = gTone5;
    t.Ptt_ID = 0;
    t.UncodeAck = 0;
    t.UncodeToneSet = 0;
    t.UncodeToneCount = 0;
    t.UncodeToneLong = 70;
    // Cleared texts of this record take the NUL form, while the ID-list tones below are cleared to
    // an empty QString.
    t.UncodeTones = emptyNul();
    t.EncodeDelay = 20;
    t.EndTM = 20;
    t.LockOutTM = 10;
    t.UncodeResetTime = 0;
    t.FirstDelay = 20;
    t.Beep = 0;
    t.ANI_InterChar = 13;
    t.StopTimeCode = 0;
    t.StopTime = 20;
    t.DecodeTime = 2;
    t.FirstDelayAfterStop = 0;
    for (Tone5InfoRec& c : t.InfoCodes) {
        c.CodeType = 0;
        c.UncodeAck = 0;
        c.ToneCount = 0;
        c.Tones = emptyNul();
        c.ToneShow = emptyNul();
    }
    // The PTT-ID codes' tone length as the five-tone window offers and shows it (30 to 100 ms).
    for (Tone5CodeRec* c : {&t.PttIdBegin, &t.PttIdEnd}) {
        c->Valid = 0;
        c->ToneLong = 70;
    }
    // ID-list entries get their IDs from 1 and Valid 0 from numberUnused; each starts with tone
    // length 70, like the PTT-ID codes above.
    numberUnused(t.IdList, [](Tone5CodeRec& r, std::size_t) {
        r.CodeType = 0;
        r.ToneSet = 0;
        r.ToneCount = 0;
        r.ToneLong = 70;
        r.Tones = QString();
    });
    t.UserToneSet = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                     20000, 22000, 28000, 8100, 9700, 8850, 26000, 9300};
}

void InitDtmfData()
{
    DtmfRec& d = gDtmf;
    for (DtmfCodeRec& c : d.Codes) {
        // Main and extra codes are both cleared to an empty code of length 0.
        c.Code = QString();
        c.Length = 0;
    }
    for (DtmfCodeRec& c : d.ExtraCodes) {
        c.Code = QString();
        c.Length = 0;
    }
    d.InterCode = 14;
    d.GroupCode = 10;
    d.UncodeAck = 0;
    d.DTMF_TM = 20;
    d.EncodeDelay = 20;
    d.DTMF_DECTM = 0;
    d.DTMFID = emptyNul();
    d.DTMF_Beep = 0;
    d.DTMF_ENDTM = 20;
    // Pause time off (a pause needs a reset time at least as long; the reset time is 0.0 s) and
    // PTT ID off: the values the DTMF window offers and shows for them.
    d.DTMF_LOCKOUTTM = 0;
    d.DTMFSpeed = 1;
    d.PTTID = 0;
    d.D_Code = 10;
}

void InitTone2Data()
{
    Tone2Rec& t = gTone2;
    t.Decode_FirstTone = 321.7;
    t.Decode_SecondTone = 928.1;
    t.Decode_ACK = 0;
    t.Tone1 = 5;
    t.Tone2 = 5;
    t.LongTone = 10;
    t.Interval = 0;
    t.ResetTime = 0;
    t.Beep = 0;
    t.DecodeType = 0;
    numberUnused(t.Codes, [](Tone2CodeRec& c, std::size_t) {
        c.FirstTone = 0;
        c.SecondTone = 0;
        c.ToneShow = QString();
    });
    // Decode entries are numbered from 0, not from 1 as numberUnused would number them, so this
    // table is cleared by hand.
    for (std::size_t i = 0; i < gTone2DecodeList.size(); ++i) {
        Tone2DecodeRec& c = gTone2DecodeList[i];
        c.ID = static_cast<int16_t>(i);
        c.Valid = 0;
        c.FirstTone = 0;
        c.SecondTone = 0;
        c.Decode_ACK = 0;
        c.ToneShow = QString();
    }
}

void InitOptionData()
{
    OptionRec& o = gOption;
    // The chained assignment zeroes seven fields at once; Language is set again on the next line,
    // so only its edition rule counts.
    o.Beep = o.AutoPowerOff = o.TOT = o.Language = o.SQL1 = o.PowerSave = o.VOX = 0;
    // The China edition's optional settings offer (and store) its radios' one language, Chinese.
    o.Language = gChinaEdition ? 1 : 0;
    o.VOX_Delay = 10;
    o.MicLevel = 1;
    // Each programmable key starts with its own index, e.g. key 0 gets 0 and key 3 gets 3.
    for (std::size_t k = 0; k < o.PfKeys.size(); ++k)
        o.PfKeys[k] = static_cast<int16_t>(k);
    o.STE_Type = 0;
    o.STE_Freq = 0;
    o.GroupTalkHold = 1;
    o.PersonTalkHold = 1;
    o.PreWave = o.Preamble = o.Work_Zone1 = o.Record_En = o.FailAlarm = o.MonType = o.Gps = 0;
    o.TBST = o.CallRing = o.TmZone = o.TalkTips = o.OverVoice = o.VoxHeadset = o.SqOnVoice = 0;
    o.MaxVol = 0;
    o.DigiStunKillEn = o.RemoteMoniEn = o.GpsReplyEn = o.ManDownWait = o.EnSoundEffect = o.EarMaxVol = 0;
    o.TalkVoiceDelay = 50;
    o.GpsUpDate = 1;
    o.GpsUpDateTime = 60;
    o.GpsUpDateId = 1;
    o.GpsUpDateAttr = 0;
    o.GpsMode = 0;
    o.MsgOacsuSet = 0;
    o.UserRecordUpDate = 1;
    o.UserRecordUpDateTime = 60;
    o.UserRecordUpDateId = 1;
    o.UserRecordUpDateAttr = 0;
    o.CurSendUserRecord = 0;
    o.MsgUpDate = 1;
    o.MsgUpDateTime = 60;
    o.MsgUpDateId = 1;
    o.MsgUpDateAttr = 0;
    o.CurSendUpDateMsg = 0;
    o.UserRecordUpDateCH = 0;
    o.MsgUpDateCH = 0;
    o.WtRecordNote = 0;
    o.GpsUpDateChan = 0;
    o.SoundMode = o.SmsFormat = o.StartNoteEn = o.ChanNoteEn = 0;
    o.ProgramPassWord = QString();

    // Three alert tones of sounding steps 0, 2, 4 (1, 2 or 3 kHz) and silent steps 1, 3.
    for (int t = 0; t < 3; ++t)
        for (int s = 0; s < 5; ++s) {
            // E.g. tone 1 (t = 1) sounds 2000 at steps 0, 2 and 4 and is silent at steps 1 and 3,
            // each step 100 long.
            gAlertTones[t][s].Freq = (s % 2 == 0) ? 1000 * (t + 1) : 0;
            gAlertTones[t][s].Time = 100;
        }
}

void InitAprsData()
{
    AprsRec& a = gAprs;
    a.AprsUpDate = 0;
    a.AprsTxFreq = 145.0;
    a.AprsTxDelay = a.AprsTxCdt = a.AprsCtc = 0;
    a.AprsDcs = 17;
    a.AprsTxSpace = a.AprsFixTime = a.AprsBeep = a.FixPoinsion = 0;
    a.LatiDegree = 23;
    a.LatiMinInt = a.LatiMinMark = a.LatiKind = 0;
    a.LongtiDegree = 113;
    a.LongtiMinInt = a.LongtiMinMark = a.LongtiKind = 0;
    a.DestAdd = QStringLiteral("APDR10");
    a.DestId = 0;
    a.SourceAdd = QStringLiteral("ZZ9ZZA");
    a.SourceId = 0;
    a.GateAdd = QStringLiteral("WIDE1-1,WIDE2-1");
    a.GpsTable = QStringLiteral("/");
    a.GpsIcon = QStringLiteral("[");
    a.AprsTxText = QStringLiteral("APRSCN");
    a.AprsTxPower = 0;
    a.AprsPrewave = 0;
    a.DigiUpChan.fill(0);
    a.DigiUpId = 0;
    a.DigiUpAttr = 0;
    a.DigiAprsSlot.fill(0);
}

void InitRoamData()
{
    // Every roam channel is marked unused first; only the first is then filled and marked used.
    for (RoamChannelRec& r : gRoamChannelList)
        r.Valid = 0;
    RoamChannelRec& first = gRoamChannelList[0];
    first.Valid = 1;
    first.RX_Freq = middleOfSlot(0);
    // Transmit sits 0.1 below receive, e.g. a band slot 0 of 400 to 480 gives receive 440 and
    // transmit 439.9.
    first.TX_Freq = first.RX_Freq - 0.1;
    first.CC = 0;
    first.Slot = 0;
    first.WCName = QStringLiteral("Roam Channel 1");

    // Roam zones are numbered from 1 and unused; zone 1 is then made used with one member, index
    // 0, the roam channel set up above.
    numberUnused(gRoamZoneList);
    RoamZoneRec& zone = gRoamZoneList[0];
    zone.Valid = 1;
    zone.Name = QStringLiteral("Roam Zone 1");
    zone.RomaCH_Count = 1;
    zone.Members[0] = 0;
}

void InitAlarmData()
{
    AlarmRec& a = gAlarm;
    a.AnaKind = a.ToneType = a.Tone_ID = 0;
    a.Time = 20;
    a.Tx_Time = 31;
    a.Rx_Time = 31;
    a.AnaChan = a.Set1 = a.Cycle = 0;
    a.DigiKind = 0;
    a.DigiChan = 1;
    a.Digi_Time = 20;
    a.Digi_Tx_Time = 31;
    a.Digi_Rx_Time = 31;
    a.Digi_Set = a.Digi_Cycle = 0;
    a.AloneTime = a.AloneProTime = a.AloneAck = a.DigiAlarmRevEn = 0;
    a.AlarmContact.Call_Type = 0;
    a.AlarmContact.Name = QString();
    a.AlarmContact.City = QString();
    a.AlarmContact.Code = 0;
    a.AlarmContact.Ring = 0;
    a.SMS_Str = QString();
    a.D_Stun_Str = QString();
    a.D_Kill_Str = QString();
    a.D_Awake_Str = QString();
    for (AlarmPatternRec& p : a.Patterns) {
        p.Num = 3;
        p.Space = 0;
        for (int s = 0; s < 14; ++s) {
            // Each pattern alternates 250 and silence over its 14 steps, sounding at the even
            // steps: 7 sounding and 7 silent, each 10 long.
            p.Freq[s] = (s % 2 == 0) ? 250 : 0;
            p.Time[s] = 10;
        }
    }
}

void InitOneTouchData()
{
    OneTouchRec& o = gOneTouch;
    for (QuickCallRec& q : o.QuickCalls) {
        q.Kind = 0;
        q.Call_ID = 0;
    }
    for (std::size_t i = 0; i < o.StatusMsgs.size(); ++i) {
        o.StatusMsgs[i].Valid = 0;
        // Status messages are numbered from 1 by hand, the same way numberUnused numbers a table.
        o.StatusMsgs[i].ID = static_cast<int16_t>(i + 1);
        o.StatusMsgs[i].Content = QString();
    }
    for (std::size_t k = 0; k < o.OneKeys.size(); ++k) {
        OneKeyRec& r = o.OneKeys[k];
        r.Kind = 0;
        // MenuType cycles through 1 to 13 by key position, e.g. key 0 gets 1, key 12 gets 13 and
        // key 13 gets 1 again.
        r.MenuType = static_cast<int16_t>(k % 13 + 1);
        r.CallAttr = 1;
        r.CallList = 0;
        r.CallKind = 0;
        r.Content_ID = 0;
        // -1 is the no-reference value these index fields share with the channel table.
        r.Call_ID_Index = -1;
        r.Content_Index = -1;
    }
}

void InitEncryptCodeTable()
{
    for (EncryptCodeRec& c : gEncryptCodeList) {
        // Both halves of every code start at 65535, the all-ones 16-bit value, not at the zero
        // state's 0.
        c.Code_N = 65535;
        c.Code_E = 65535;
    }
}

void InitChannelData()
{
    // The template has to be loaded before SetChannelFromTemplate; InitChannelTable in between
    // clears every slot, so only channels 1 and 2 are set from it, at the middle of band slots 0
    // and 1.
    Mod_Default::LoadDefaultChannel();
    InitChannelTable();
    Mod_Default::SetChannelFromTemplate(1, middleOfSlot(0), 0, 0);
    Mod_Default::SetChannelFromTemplate(2, middleOfSlot(1), 0, 0);
}

void InitChannelTable()
{
    numberUnused(gChannelList, [](ChannelRec& c, std::size_t) {
        c.Call_ID_Index = -1;
        c.GroupID_Index = -1;
    });
}

void InitRadioIdTable()
{
    numberUnused(gRadioIdList);
}

void InitZoneTable()
{
    numberUnused(gZoneList, [](ZoneRec& z, std::size_t) {
        z.MemberSet.CH_Count = 0;
        // -1 fills every member slot, so a zone holds no channel reference until members are
        // added; CurWorkCH_Sub starts at 1.
        z.MemberSet.Members.fill(-1);
        z.CurWorkCH = 0;
        z.CurWorkCH_Sub = 1;
        z.ZoneName = QString();
    });
}

void InitScanListTable()
{
    numberUnused(gScanListTable, [](ScanListRec& s, std::size_t) {
        // Scan lists are cleared like zones, a count of 0 and every member -1, with their own
        // lookback, dropout and dwell defaults.
        s.MemberSet.cH_Count = 0;
        s.MemberSet.MemberChannels.fill(-1);
        s.name = QString();
        s.Settings.Scn_Mode = 0;
        s.Settings.Scn_PriorityCh = 0;
        s.Settings.Scn_PriorityCH1 = 0;
        s.Settings.Scn_PriorityCH2 = 0;
        s.Settings.Scn_RevertCh = 0;
        s.Settings.Scn_LookBackTimeA = 20;
        s.Settings.Scn_LookBackTimeB = 30;
        s.Settings.Scn_DropoutDelay = 31;
        s.Settings.Scn_DwellTime = 31;
    });
}

void InitAddressBookTable()
{
    numberUnused(gAddressBookList, [](AddressBookRec& a, std::size_t) {
        // Address book texts take the NUL form, not an empty QString.
        a.CallID = emptyNul();
        a.Num = 0;
        a.CBName = emptyNul();
    });
}

void InitContactTable()
{
    numberUnused(gContactList, [](ContactRec& c, std::size_t i) {
        c.Call_Type = 0;
        c.Name = emptyNul();
        c.City = emptyNul();
        // Code starts as the 1-based slot number, the same as ID, e.g. slot 0 gets Code 1.
        c.Code = static_cast<int32_t>(i + 1);
        c.Ring = 0;
        c.CallSign = emptyNul();
        c.Prov = emptyNul();
        c.Country = emptyNul();
        c.Remarks = emptyNul();
    });
    // Only the first contact is used: call type 1 with a name and city; every other contact stays
    // unused with NUL texts.
    ContactRec& first = gContactList[0];
    first.Valid = 1;
    first.Call_Type = 1;
    first.Name = QStringLiteral("Contact 1");
    first.City = QStringLiteral("Unknown");
}

void InitCallLogTables()
{
    // The three call logs need only numbering and the unused mark.
    for (CallLogTable* t : {&gCallLogListA, &gCallLogListB, &gCallLogList})
        numberUnused(*t);
}

void InitSmsTables()
{
    for (SmsTable* t : {&gSmsList0, &gSmsList1, &gSmsList2, &gSmsContentList})
        numberUnused(*t);
    // After numbering, each content record's NoteAdd is its 0-based slot, e.g. slot 0 has NoteAdd
    // 0 while its ID is 1.
    for (std::size_t i = 0; i < gSmsContentList.size(); ++i)
        gSmsContentList[i].NoteAdd = static_cast<int16_t>(i);
}

void InitRecordIndexTable()
{
    numberUnused(gRecordIndexList);
}

void InitRecordListTable()
{
    numberUnused(gRecordList);
}

void InitGCallListTable()
{
    numberUnused(gGCallList, [](GCallListRec& g, std::size_t) {
        g.G_Name = QString();
        g.G_Count = 0;
        // -1 marks every empty member slot, as in zones and scan lists.
        g.Members.fill(-1);
    });
}

void InitAutoRepOffsetTable()
{
    // Every auto-repeat offset entry starts at 0.
    gAutoRepOffsetList.fill(0);
}

} // namespace ModInitData
