// What a write refuses and what it names before it writes, against the simulated radio: a value
// wider than its field is refused naming the field, whatever the user answers; every setting the
// radio keeps otherwise than the codeplug shows is named by the write's question or is among what
// docs/program.md lists as not kept.
#include "support/SimSessionFixture.h"
#include "../memmap/ListCodecDump.h"

#include "RandomCodeplug.h"
#include "RecordDiff.h"
#include "codeplug/Mod_Check_List.h"
#include "core/ModShowFreFun.h"
#include "core/ModTestData.h"
#include "memmap/ModComm.h"
#include "memmap/ModComm_Option.h"
#include "memmap/RadioTexts.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/GridPosition.h"
#include "core/ModFunLang.h"
#include "link/ModFun_Pro.h"
#include "link/RadioCommands.h"
#include "link/RadioSession.h"
#include "memmap/RadioKeeps.h"

#include "editors/lists/ui/Frm_X_Contact.h"
#include "editors/lists/ui/Frm_X_ZONE_BARS.h"
#include "settings/ui/FrmAlert.h"
#include "settings/ui/Frm_APRS.h"
#include "settings/ui/Frm_AlertVoice.h"
#include "settings/ui/Frm_OneKey.h"
#include "settings/ui/Frm_Opt.h"
#include "signalling/ui/Frm2Tone.h"
#include "signalling/ui/Frm5Tone.h"
#include "signalling/ui/Frm5ToneDefTS.h"
#include "signalling/ui/FrmDTMF.h"
#include "signalling/ui/FrmSpecial.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QHeaderView>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <map>
#include <random>

namespace {

QString T(long long id) { return ModFunLang::GetLangText(id); }

class WriteCheckSim : public CodecSimFixture
{
protected:
    const QString edition_ = gEditionText;
    void TearDown() override
    {
        gEditionText = edition_;
        RadioCommands::SetShortenPolicy(RadioCommands::ShortenPolicy::Ask);
        CodecSimFixture::TearDown();
    }
    QString shownText() const
    {
        QStringList out;
        for (const auto& m : prompter.shown)
            out << m.text;
        return out.join(u'|');
    }
};

// Every bit field and nibble of the channel record at the first value past its width: the write
// is refused before any block is sent, naming the channel, the field by its window's label, the
// value and the values it takes; not even --accept-shortening writes it.
TEST_F(WriteCheckSim, AChannelValueWiderThanItsFieldIsRefusedNamingIt)
{
    ModFunLang::SetLanguage(1);
    struct Field
    {
        const char* label; // the window's label (text ID) or, for a field no window shows, its name
        long long labelId;
        int bits;
        std::function<void(ChannelRec&, int)> set;
    };
    const auto i16 = [](int16_t ChannelRec::*f) { return [f](ChannelRec& c, int v) { c.*f = static_cast<int16_t>(v); }; };
    const auto u8 = [](uint8_t ChannelRec::*f) { return [f](ChannelRec& c, int v) { c.*f = static_cast<uint8_t>(v); }; };
    const Field fields[] = {
        // Byte 8.
        {nullptr, 20020, 2, i16(&ChannelRec::Type)},
        {nullptr, 20021, 2, i16(&ChannelRec::Power)},
        {nullptr, 20022, 2, i16(&ChannelRec::WN)},
        {nullptr, 20011, 2, i16(&ChannelRec::Dup)},
        // Byte 9.
        {nullptr, 20023, 2, i16(&ChannelRec::Dec_Type)},
        {nullptr, 20024, 2, i16(&ChannelRec::Enc_Type)},
        {nullptr, 20041, 1, i16(&ChannelRec::Invert)},
        {nullptr, 20040, 1, i16(&ChannelRec::OVIE)},
        {nullptr, 20046, 1, i16(&ChannelRec::OacsuSet)},
        {nullptr, 20047, 1, i16(&ChannelRec::TalkAround)},
        // Bytes 25 and 26.
        {nullptr, 20033, 4, i16(&ChannelRec::Ptt_ID)},
        {nullptr, 20028, 4, i16(&ChannelRec::SQLCON)},
        {nullptr, 20027, 4, i16(&ChannelRec::RepLock)},
        {nullptr, 20029, 4, i16(&ChannelRec::RPGA)},
        // Byte 33.
        {nullptr, 20035, 2, i16(&ChannelRec::Slot)},
        {nullptr, 20042, 2, i16(&ChannelRec::TDMA)},
        {nullptr, 20043, 1, i16(&ChannelRec::TRUNK)},
        {nullptr, 20049, 1, u8(&ChannelRec::GPS_Report)},
        {"EMG_Kind", 0, 1, i16(&ChannelRec::EMG_Kind)},
        {nullptr, 20048, 1, i16(&ChannelRec::Alone)},
        // Byte 56.
        {nullptr, 20090, 1, u8(&ChannelRec::emgonoff)},
        {nullptr, 20156, 1, u8(&ChannelRec::roam_forbid)},
        {nullptr, 20091, 1, u8(&ChannelRec::auto_scan)},
        {nullptr, 20157, 1, u8(&ChannelRec::mul_emg)},
        {nullptr, 20158, 1, u8(&ChannelRec::random_emg)},
        {nullptr, 20092, 1, u8(&ChannelRec::ExtFlag1)},
        {nullptr, 20093, 1, u8(&ChannelRec::ExtFlag2)},
        // Byte 60.
        {nullptr, 20164, 1, i16(&ChannelRec::ExtFlag3)},
        {nullptr, 20039, 7, i16(&ChannelRec::ExtFlag4)},
    };
    RadioCommands::SetShortenPolicy(RadioCommands::ShortenPolicy::Accept);
    for (const Field& f : fields) {
        const QString label = f.label ? QString::fromLatin1(f.label) : T(f.labelId);
        SCOPED_TRACE(label.toStdString());
        ResetCodeplugState();
        ModInitData::InitAllTables();
        listdump::buildCodeplug();
        const int past = 1 << f.bits;
        f.set(gChannelList[21], past);
        sim.clearMemory();
        prompter.shown.clear();
        prompter.answers = {platform::Answer::Ok};
        RadioCommands::WriteCodeplug();
        const QString channel = T(99620).arg(T(12000), u"22", u"Ch22");
        const QString told = QStringLiteral("SetCommDataByChannelError\n")
                             + T(99400).arg(channel, label, QString::number(past), u"0", QString::number(past - 1));
        EXPECT_TRUE(std::any_of(prompter.shown.begin(), prompter.shown.end(), [&](const auto& m) { return m.text == told; }))
            << "want: " << told.toStdString() << "\nshown: " << shownText().toStdString();
        EXPECT_FALSE(ModFun_Pro::LastSessionOk());
        EXPECT_TRUE(sim.writtenBlocks().empty()) << sim.writtenBlocks().size() << " blocks written";
    }
}

// A codeplug as another tool or another PC may hold it: every value within its field's width in
// the radio's memory, values outside the editors' lists and at their extremes.
void HoldAsAnotherTool(uint32_t seed)
{
    std::mt19937 g(seed);
    const auto in = [&g](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
    // Now and then a value the editors store, else any the field holds: its extremes often.
    const auto any = [&](int hi) {
        const int k = in(0, 5);
        return k == 0 ? 0 : k == 1 ? hi : k == 2 ? in(0, std::min(3, hi)) : in(0, hi);
    };
    for (ChannelRec& c : gChannelList) {
        if (c.Valid <= 0)
            continue;
        c.Type = int16_t(any(3)); c.Power = int16_t(any(3)); c.WN = int16_t(any(3)); c.Dup = int16_t(any(3));
        c.Dec_Type = int16_t(any(3)); c.Enc_Type = int16_t(any(3));
        c.Invert = int16_t(any(1)); c.OVIE = int16_t(any(1)); c.OacsuSet = int16_t(any(1)); c.TalkAround = int16_t(any(1));
        c.Dec_CTCSS = int16_t(any(255)); c.Enc_CTCSS = int16_t(any(255));
        c.Dec_DCS = int16_t(any(0x7FFF)); c.Enc_DCS = int16_t(any(0x7FFF)); c.Define_CTCSS = int16_t(any(0x7FFF));
        c.Ptt_ID = int16_t(any(15)); c.SQLCON = int16_t(any(15)); c.RepLock = int16_t(any(15)); c.RPGA = int16_t(any(15));
        c.CC = int16_t(any(255)); c.Slot = int16_t(any(3)); c.TDMA = int16_t(any(3)); c.TRUNK = int16_t(any(1));
        c.GPS_Report = uint8_t(any(1)); c.EMG_Kind = int16_t(any(1)); c.Alone = int16_t(any(1));
        c.EMG_Key = int16_t(any(255)); c.NormalEmgCode = uint8_t(any(255));
        c.AprsUpDateKind = uint8_t(any(255)); c.AnaAprsUpDate = uint8_t(any(255));
        c.DigiAprsUpDate = uint8_t(any(255)); c.DigiAprsUpNum = uint8_t(any(255));
        c.emgonoff = uint8_t(any(1)); c.roam_forbid = uint8_t(any(1)); c.auto_scan = uint8_t(any(1));
        c.mul_emg = uint8_t(any(1)); c.random_emg = uint8_t(any(1)); c.ExtFlag1 = uint8_t(any(1));
        c.ExtFlag2 = uint8_t(any(1)); c.ExtFlag3 = int16_t(any(1)); c.ExtFlag4 = int16_t(any(127));
        c.ExtByte1 = uint8_t(any(255)); c.ExtByte2 = uint8_t(any(255));
        for (int16_t& o : c.ExtOptions)
            o = int16_t(any(255));
    }
    for (RadioIdRec& r : gRadioIdList)
        if (r.Valid > 0)
            r.CC = int16_t(any(255));
    for (ContactRec& c : gContactList)
        if (c.Valid > 0) {
            c.Call_Type = int16_t(any(255));
            c.Ring = int16_t(in(0, 2) == 0 ? in(2, 3) : any(255));
        }
    // Settings: every byte anywhere, every switch 0, 1 or more.
    OptionRec& o = gOption;
    for (int16_t* f : {&o.Beep, &o.AutoPowerOff, &o.TOT, &o.Language, &o.SQL1, &o.PowerSave, &o.VOX, &o.VOX_Delay,
                       &o.MicLevel, &o.STE_Type, &o.STE_Freq, &o.GroupTalkHold, &o.PersonTalkHold, &o.PreWave,
                       &o.Preamble, &o.Record_En, &o.FailAlarm, &o.MonType, &o.Gps, &o.TBST, &o.CallRing, &o.TmZone,
                       &o.TalkTips, &o.OverVoice, &o.VoxHeadset, &o.SqOnVoice, &o.MaxVol})
        *f = int16_t(any(255));
    for (int k = 0; k <= 8; ++k)
        o.PfKeys[static_cast<size_t>(k)] = int16_t(any(255));
    for (uint8_t* f : {&o.VoiceCtrl_1_bit0, &o.VoiceCtrl_1_bit3, &o.VoiceCtrl_2_bit5, &o.VoiceCtrl_3_bit7,
                       &o.ExtSwitch1, &o.ExtSwitch2})
        *f = uint8_t(any(255));
    for (AlertTone& tone : gAlertTones)
        for (FreqTimeRec& step : tone) {
            step.Freq = any(0xFFFF);
            step.Time = in(0, 1) ? in(0, 2550) : in(0, 255) * 10;
        }
    // Signalling: tones between the radio's steps, periods and DTMF settings outside their lists.
    for (Tone2CodeRec& c : gTone2.Codes)
        if (c.Valid > 0) {
            c.FirstTone = in(0, 300000) / 100.0;
            c.SecondTone = in(0, 1) ? 12.25 : in(0, 30000) / 10.0;
        }
    for (Tone2DecodeRec& c : gTone2DecodeList)
        if (c.Valid > 0)
            c.FirstTone = in(0, 300000) / 100.0;
    for (Tone5CodeRec& r : gTone5.IdList)
        if (r.Valid > 0)
            r.ToneLong = uint8_t(any(255));
    gTone5.PttIdBegin.ToneLong = uint8_t(any(255));
    DtmfRec& d = gDtmf;
    for (int16_t* f : {&d.InterCode, &d.GroupCode, &d.UncodeAck, &d.EncodeDelay, &d.DTMF_TM, &d.DTMF_DECTM,
                       &d.DTMF_Beep, &d.PTTID})
        *f = int16_t(any(255));
    Tone2Rec& t2 = gTone2;
    for (uint8_t* f : {&t2.Tone1, &t2.Tone2, &t2.LongTone, &t2.Interval, &t2.ResetTime, &t2.Beep, &t2.DecodeType})
        *f = uint8_t(any(255));
    Tone5Rec& t5 = gTone5;
    for (uint8_t* f : {&t5.Ptt_ID, &t5.UncodeAck, &t5.UncodeToneSet, &t5.UncodeToneLong, &t5.EncodeDelay, &t5.EndTM,
                       &t5.LockOutTM, &t5.UncodeResetTime})
        *f = uint8_t(any(255));
    for (int16_t* f : {&t5.FirstDelay, &t5.Beep, &t5.ANI_InterChar, &t5.StopTimeCode, &t5.StopTime, &t5.DecodeTime,
                       &t5.FirstDelayAfterStop})
        *f = int16_t(any(255));
    MdcRec& m = gMdc;
    for (uint8_t* f : {&m.Option1, &m.Option2, &m.Option3, &m.Option4, &m.Option5, &m.Flag1, &m.Flag2, &m.Option6})
        *f = uint8_t(any(255));
    AprsRec& a = gAprs;
    a.AprsUpDate = int16_t(any(255));
    a.AprsTxPower = uint8_t(any(255));
    a.FixPoinsion = int16_t(any(255));
    for (int16_t* f : {&a.AprsTxDelay, &a.AprsTxCdt, &a.AprsCtc, &a.AprsTxSpace, &a.AprsFixTime, &a.AprsBeep,
                       &a.LatiDegree, &a.LatiMinInt, &a.LatiMinMark, &a.LatiKind, &a.LongtiDegree, &a.LongtiMinInt,
                       &a.LongtiMinMark, &a.LongtiKind, &a.DestId, &a.SourceId})
        *f = int16_t(any(255));
    a.DigiUpAttr = uint8_t(any(255));
    a.AprsPrewave = uint8_t(any(255));
    for (uint8_t& slot : a.DigiAprsSlot)
        slot = uint8_t(any(255));
    AlarmRec& al = gAlarm;
    for (int16_t* f : {&al.AnaKind, &al.Time, &al.Tx_Time, &al.Rx_Time, &al.Set1, &al.Cycle, &al.DigiKind,
                       &al.Digi_Time, &al.Digi_Tx_Time, &al.Digi_Rx_Time, &al.Digi_Set, &al.Digi_Cycle, &al.AloneTime,
                       &al.AloneProTime, &al.AloneAck, &al.DigiAlarmRevEn, &al.AlarmContact.Call_Type,
                       &al.AlarmContact.Ring})
        *f = int16_t(any(255));
    for (AlarmPatternRec& p : al.Patterns) {
        p.Num = int16_t(any(255));
        p.Space = int16_t(any(255));
        for (int16_t& v : p.Freq)
            v = int16_t(any(255));
        for (int16_t& v : p.Time)
            v = int16_t(any(255));
    }
    for (ScanListRec& l : gScanListTable)
        if (l.Valid > 0)
            for (uint8_t* f : {&l.Settings.Scn_Mode, &l.Settings.Scn_PriorityCh, &l.Settings.Scn_RevertCh,
                               &l.Settings.Scn_LookBackTimeA, &l.Settings.Scn_LookBackTimeB,
                               &l.Settings.Scn_DropoutDelay, &l.Settings.Scn_DwellTime})
                *f = uint8_t(any(255));
    // One-touch keys that send a message the codeplug lacks.
    for (OneKeyRec& k : gOneTouch.OneKeys)
        if (in(0, 3) == 0) {
            k.CallKind = int16_t(in(0, 1) ? 4 : 6);
            k.Content_ID = int16_t(any(255));
        }
}

// The fields a read gives back otherwise than the codeplug held them and that docs/program.md
// lists as what the radio does not keep (so the write does not ask about them).
const QStringList kNotKept = {
    QStringLiteral(R"(^Zone \d+\.CurWorkCH(_Sub)?:)"),                    // a zone's Channel A and B
    QStringLiteral(R"(^Channel \d+\.BS_Mode:)"),                          // a channel's Repeater Mode
    QStringLiteral(R"(^ScanList \d+\.MemberSet\.MemberAux\[)"),           // the zone a member was picked from
    QStringLiteral(R"(^OneKey ([7-9]|1[0-8])\.)"),                         // one-touch keys 7 to 18
    QStringLiteral(R"(^Settings Tone2\.Decode_(First|Second)Tone:)"),      // the two-tone settings' decode tones
    QStringLiteral(R"(^Settings Option\.PfKeys\[9\]:)"),                  // the tenth programmable key
    QStringLiteral(R"(^Aprs FixPoinsion:)"),                               // on without the GPS accessory
    QStringLiteral(R"(^FiveTone \d+\.CodeType:)"),                          // a five-tone ID row's code type
    // The program's own: reserved bytes, look-up fields, member places past a list's count.
    QStringLiteral(R"(Reserved)"),
    QStringLiteral(R"(^Channel \d+\.(Call_ID_Index|GroupID_Index):)"),
    QStringLiteral(R"(^TwoTone \d+\.ID:)"),
    QStringLiteral(R"(^RoamZone \d+\.Members\[\d+\]: -1 -> 0$)"),
};

// Whether a diff line is no difference the user sees: a text that differs only in what follows
// its end, or a frequency in the same 10 Hz step (the codeplug's double and the radio's BCD).
bool SameShown(const QString& line)
{
    static const QRegularExpression text(QStringLiteral(R"(^[^:]*: '(.*)' -> '(.*)'$)"));
    static const QRegularExpression freq(QStringLiteral(R"(^[^:]*(Fre|Freq): (\S+) -> (\S+)$)"));
    // The DTMF window shows the own ID filled up with 0 to three digits, as the radio keeps it.
    static const QRegularExpression ownId(QStringLiteral(R"(^Settings Dtmf\.DTMFID: '(.*)' -> '(\d{3})'$)"));
    if (const QRegularExpressionMatch m = ownId.match(line); m.hasMatch()) {
        QString shown = ModShowFreFun::RTrimNul(QString(m.captured(1)).replace(QStringLiteral("\\0"), QString(QChar(u'\0'))));
        return shown.leftJustified(3, QChar(u'0'), true) == m.captured(2);
    }
    if (const QRegularExpressionMatch m = text.match(line); m.hasMatch()) {
        // Blanks before the end as after it: the grid shows neither.
        const auto clean = [](QString t) {
            QString c = ModShowFreFun::RTrimNul(t.replace(QStringLiteral("\\0"), QString(QChar(u'\0'))));
            while (c.endsWith(u' '))
                c.chop(1);
            return c;
        };
        return clean(m.captured(1)) == clean(m.captured(2));
    }
    if (const QRegularExpressionMatch m = freq.match(line); m.hasMatch())
        return std::llround(m.captured(2).toDouble() * 100000) == std::llround(m.captured(3).toDouble() * 100000);
    return false;
}

// Whether a diff line "what: 'text' -> 'kept'" is a text the write's question named with what the
// radio keeps of it.
bool NamedText(const QString& line, const RadioTexts::Cuts& cuts)
{
    static const QRegularExpression re(QStringLiteral(R"(^[^:]*: '(.*)' -> '(.*)'$)"));
    const QRegularExpressionMatch m = re.match(line);
    if (!m.hasMatch())
        return false;
    const auto clean = [](QString t) { return ModShowFreFun::RTrimNul(t.replace(QStringLiteral("\\0"), QString(QChar(u'\0')))); };
    const QString want = clean(m.captured(1)), got = clean(m.captured(2));
    return std::any_of(cuts.first.begin(), cuts.first.end(), [&](const RadioTexts::Cut& c) { return c.text == want && c.kept == got; });
}

// Written to the radio and read back, every field of a codeplug as another tool may hold it comes
// back as it was, or the write's question named it (with what came back), or docs/program.md
// lists it as what the radio does not keep.
TEST_F(WriteCheckSim, EveryFieldComesBackOrIsNamedBeforeTheWriteOrDocumented)
{
    ModFunLang::SetLanguage(1);
    const uint32_t seeds[] = {3u, 41u, 2718u, 65537u};
    for (uint32_t seed : seeds) {
        SCOPED_TRACE(seed); // the seed of the codeplug
        sim.clearMemory();
        gEditionText = seed % 2 ? QStringLiteral("Soft_China") : QStringLiteral("Soft_English");
        // Every accessory ticked, none, and mixed.
        for (int f = FeatureFlag::Gps; f <= FeatureFlag::DigiAnaAprs; ++f)
            gFeatureFlags[static_cast<size_t>(f)] = seed == 3u ? 0 : seed == 41u ? 1 : uint8_t((seed >> (f - FeatureFlag::Gps)) & 1);
        ResetCodeplugState();
        ModInitData::InitAllTables();
        randomcodeplug::Fill(seed, true);
        randomcodeplug::Roughen(seed);
        Mod_Check_List::RemoveDuplicateMembers();
        HoldAsAnotherTool(seed);
        // The write compacts the contacts first; the question is asked of what it sends.
        ModComm::CompactContactList();
        const RadioKeeps::Changes changes = RadioKeeps::ValuesTheRadioChanges(1000000);
        const RadioTexts::Cuts cuts = RadioTexts::TextsTheRadioCuts(1000000);
        const auto want = std::make_unique<CodeplugData>(gCodeplug.work);

        // The write as the window runs it: the question names them; Yes writes.
        prompter.shown.clear();
        prompter.answers = {platform::Answer::Ok, platform::Answer::Yes};
        gTimeCheck = 0;
        ASSERT_TRUE(RadioCommands::WriteCodeplug()) << shownText().toStdString();
        ASSERT_TRUE(ModFun_Pro::LastSessionOk()) << shownText().toStdString();
        if (changes.count > 0) {
            const QString list = RadioKeeps::ChangesText(RadioKeeps::ValuesTheRadioChanges());
            EXPECT_TRUE(shownText().contains(list)) << "the question names the settings";
        }

        prompter.shown.clear();
        ASSERT_TRUE(RadioSession::ReadCodeplug());
        ASSERT_TRUE(ModFun_Pro::LastSessionOk()) << shownText().toStdString();
        const CodeplugData& got = gCodeplug.work;

        QStringList diff = recorddiff::Diff(*want, got);
        diff.removeAll(QStringLiteral("a list the import does not read changed"));
        recorddiff::DiffTable(QStringLiteral("TwoToneDecode"), want->Tone2DecodeList, got.Tone2DecodeList, diff);
        recorddiff::DiffTable(QStringLiteral("AlertTone"), want->AlertTone, got.AlertTone, diff);
        recorddiff::DiffTable(QStringLiteral("EncryptCode"), want->EncryptCodeList, got.EncryptCodeList, diff);
        recorddiff::DiffTable(QStringLiteral("EncryptKey"), want->EncryptKeyList, got.EncryptKeyList, diff);
        QStringList untold;
        for (const QString& line : diff) {
            if (line.startsWith(QStringLiteral("unused ")) || SameShown(line))
                continue; // a free slot (the radio keeps none), or the same text or frequency
            const QString field = line.section(QStringLiteral(": "), 0, 0);
            const bool named = std::any_of(changes.first.begin(), changes.first.end(),
                                           [&](const RadioKeeps::Change& c) { return c.field == field; });
            const bool documented = std::any_of(kNotKept.begin(), kNotKept.end(),
                                                [&](const QString& re) { return QRegularExpression(re).match(line).hasMatch(); });
            if (!named && !documented && !NamedText(line, cuts))
                untold << line;
        }
        QStringList kinds, examples; // the fields without their record numbers, once each
        for (const QString& line : untold) {
            QString k = line.section(QStringLiteral(": "), 0, 0);
            k.replace(QRegularExpression(QStringLiteral(R"(\d+)")), QStringLiteral("#"));
            if (!kinds.contains(k)) {
                kinds << k;
                examples << line;
            }
        }
        EXPECT_TRUE(untold.isEmpty()) << untold.size() << " fields came back otherwise untold:\n"
                                      << examples.join(u'\n').toStdString();
    }
}

// A call alert the radio would keep as None: the write asks, No the default, and No writes nothing;
// headless, the write is refused naming it unless accepted.
TEST_F(WriteCheckSim, ACallAlertTheRadioKeepsAsNoneIsAskedNoTheDefault)
{
    ModFunLang::SetLanguage(1);
    ResetCodeplugState();
    ModInitData::InitAllTables();
    listdump::buildCodeplug();
    gFeatureFlags[FeatureFlag::Vibration] = 0;
    gContactList[3].Ring = 2;
    const QString line = T(98452).arg(T(98417).arg(T(99620).arg(T(12005), u"4", u"Contact4"), T(20520)), T(10555), T(10553));
    const auto asked = [&] {
        return std::any_of(prompter.shown.begin(), prompter.shown.end(), [&](const auto& m) { return m.text.contains(line); });
    };

    prompter.answers = {platform::Answer::Ok, platform::Answer::No};
    EXPECT_FALSE(RadioCommands::WriteCodeplug());
    EXPECT_TRUE(asked()) << shownText().toStdString();
    EXPECT_EQ(prompter.shown.last().buttons, platform::Buttons::YesNoDefaultNo);
    EXPECT_TRUE(sim.writtenBlocks().empty());

    RadioCommands::SetShortenPolicy(RadioCommands::ShortenPolicy::Refuse);
    prompter.shown.clear();
    prompter.answers = {platform::Answer::Ok};
    EXPECT_FALSE(RadioCommands::WriteCodeplug());
    EXPECT_TRUE(asked()) << shownText().toStdString();
    EXPECT_TRUE(sim.writtenBlocks().empty());
}

// ---- Every settings field a refusal or the write's question names, by a label a window shows ----

// What the settings, signalling and list windows show: labels, check boxes, frames, tabs, titles,
// grid headers and row labels, the mnemonics' "&" left out. A control hidden for good (a list the
// window never shows) is not among them; the frames and tabs it lies in may be shown or not.
QSet<QString> ShownTexts(QWidget& window)
{
    QSet<QString> out;
    const auto add = [&](QString t) {
        t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        t.remove(u'&');
        t.replace(u'\x01', u'&');
        if (!t.trimmed().isEmpty())
            out.insert(t.trimmed());
    };
    add(window.windowTitle());
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // A tab's page hides while another tab is chosen.
        if (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)
            && !qobject_cast<QStackedWidget*>(w->parentWidget()))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            add(l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            add(b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            add(g->title());
        else if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                add(t->tabText(i));
        else if (auto* grid = qobject_cast<QTableWidget*>(w)) {
            for (int c = 0; c < grid->columnCount(); ++c)
                if (!grid->isColumnHidden(c))
                    add(grid->model()->headerData(c, Qt::Horizontal).toString());
            // The rows' labels: the row header, or the first column.
            for (int r = 0; r < grid->rowCount(); ++r) {
                if (!grid->verticalHeader()->isHidden())
                    add(grid->model()->headerData(r, Qt::Vertical).toString());
                if (grid->item(r, 0))
                    add(grid->item(r, 0)->text());
            }
        }
    }
    return out;
}

enum class Window { Options, Aprs, Alarm, AlarmTones, Dtmf, FiveTone, SpecialCall, ToneSet, TwoTone, OneTouch,
                    ZoneBar, Contact };

// Each window opened over the codeplug as it is (every accessory ticked), as its menu opens it.
QSet<QString> WindowTexts(Window w)
{
    switch (w) {
    case Window::Options: {
        Frm_Opt d;
        d.Form_Load();
        return ShownTexts(d);
    }
    case Window::Aprs: {
        Frm_APRS d;
        return ShownTexts(d);
    }
    case Window::Alarm: {
        FrmAlert d;
        return ShownTexts(d);
    }
    case Window::AlarmTones: {
        Frm_AlertVoice d;
        return ShownTexts(d);
    }
    case Window::Dtmf: {
        FrmDTMF d;
        return ShownTexts(d);
    }
    case Window::FiveTone: {
        Frm5Tone d;
        return ShownTexts(d);
    }
    case Window::SpecialCall: {
        Frm5Tone five;
        FrmSpecial d(five.logic(), &five);
        return ShownTexts(d);
    }
    case Window::ToneSet: {
        Frm5ToneDefTS d(nullptr);
        return ShownTexts(d);
    }
    case Window::TwoTone: {
        Frm2Tone d;
        return ShownTexts(d);
    }
    case Window::OneTouch: {
        Frm_OneKey d;
        return ShownTexts(d);
    }
    case Window::ZoneBar: {
        gGridRow[ListKind::ZoneBars] = 1;
        Frm_X_ZONE_BARS d;
        d.Form_Load();
        return ShownTexts(d);
    }
    case Window::Contact: {
        gGridRow[ListKind::Contact] = 1;
        Frm_X_Contact d;
        d.Form_Load();
        return ShownTexts(d);
    }
    }
    return {};
}

// A part of a field's name: a window's text (text ID of section, or a literal), with what the
// window shows beside it (a row's number) after it.
struct Part
{
    Part(long long id, const char* section = nullptr, const QString& after = {}) : id(id), section(section), after(after) {}
    long long id = 0;
    const char* section = nullptr;
    QString after;
    QString literal;
    QString text() const
    {
        const QString t = id ? (section ? ModFunLang::GetLangText(id, QString::fromLatin1(section)) : T(id)) : literal;
        return t + after;
    }
    // Shown by the window: as it is, or its text beside the row number the window shows (a frame
    // titled by the entry chosen shows another number).
    bool shownIn(const QSet<QString>& shown) const
    {
        if (shown.contains(text()))
            return true;
        const QString head = text().left(text().size() - after.size());
        if (after.isEmpty() || head.isEmpty())
            return false;
        if (shown.contains(head))
            return true;
        return std::any_of(shown.begin(), shown.end(), [&](const QString& s) {
            bool number = false;
            return s.startsWith(head) && (s.mid(head.size()).toInt(&number), number);
        });
    }
};

Part Opt(long long id) { return Part(id, "OPTION"); }
// A text with a number after it ("No. 3"), or right after it ("Alarm Tone1").
Part Row(long long id, int n, bool blank = true)
{
    return Part(id, nullptr, (blank ? QStringLiteral(" ") : QString()) + QString::number(n));
}
Part Literal(const QString& t)
{
    Part p(0);
    p.literal = t;
    return p;
}

struct LabelCase
{
    QString what;
    std::function<void()> spoil;
    Window window;
    QList<Part> parts;       // the name's parts, outermost first
    QString record;          // the record as named, before the name
    bool shown = true;       // false: a field no window shows, named by its words as such
    bool question = false;   // named by the write's question, not refused
};

// "A, B, C" as the program joins a window's parts.
QString Joined(const QList<Part>& parts)
{
    QString name = parts.front().text();
    for (qsizetype i = 1; i < parts.size(); ++i)
        name = T(98417).arg(name, parts[i].text());
    return name;
}

QList<LabelCase> LabelCases()
{
    QList<LabelCase> c;
    const QString options = T(12020), aprs = T(12029), alarm = T(12025), dtmf = T(12023), five = T(12021),
                  oneTouch = T(12026);
    // Optional settings: each list by its label (text 30120 + the list's number).
    using O = OptionRec;
    const std::pair<int16_t O::*, int> lists[] = {
        {&O::Beep, 0}, {&O::AutoPowerOff, 1}, {&O::TOT, 2}, {&O::Language, 3}, {&O::SQL1, 4}, {&O::PowerSave, 5},
        {&O::VOX, 6}, {&O::VOX_Delay, 7}, {&O::MicLevel, 8}, {&O::STE_Type, 18}, {&O::STE_Freq, 19},
        {&O::GroupTalkHold, 20}, {&O::PersonTalkHold, 21}, {&O::PreWave, 22}, {&O::Preamble, 23},
        {&O::Work_Zone1, 24}, {&O::Record_En, 25}, {&O::Gps, 28}, {&O::TBST, 29}, {&O::CallRing, 30},
        {&O::TmZone, 31}, {&O::TalkTips, 32}, {&O::OverVoice, 33}, {&O::VoxHeadset, 34}, {&O::SqOnVoice, 35},
        {&O::MaxVol, 45}, {&O::UserRecordUpDateCH, 57}, {&O::MsgUpDateCH, 58}, {&O::GpsUpDateChan, 60}};
    for (const auto& [field, k] : lists)
        c.push_back({QStringLiteral("option list %1").arg(k), [f = field] { gOption.*f = 300; }, Window::Options,
                     {{30120 + k}}, options});
    for (int k = 0; k <= 8; ++k)
        c.push_back({QStringLiteral("programmable key %1").arg(k), [k] { gOption.PfKeys[size_t(k)] = 300; },
                     Window::Options, {{30129 + k}}, options});
    c.push_back({"monitor key", [] { gOption.MonType = 300; }, Window::Options, {{30147}}, options, false});
    c.push_back({"tilt alarm", [] { gOption.FailAlarm = 300; }, Window::Alarm, {{2600}, {30146}}, options});
    c.push_back({"send time", [] { gDtmf.DTMFSpeed = 300; }, Window::Dtmf, {{1741}}, dtmf});
    const std::pair<int32_t O::*, long long> ids[] = {
        {&O::GpsUpDateId, 30101}, {&O::UserRecordUpDateId, 30102}, {&O::MsgUpDateId, 30103}};
    for (const auto& [field, label] : ids)
        c.push_back({QStringLiteral("report ID %1").arg(label), [f = field] { gOption.*f = -1; }, Window::Options,
                     {{label}}, options});
    for (int tone = 0; tone < 3; ++tone)
        for (int note = 0; note < 5; ++note) {
            c.push_back({QStringLiteral("alert tone %1 note %2 frequency").arg(tone).arg(note),
                         [=] { gAlertTones[size_t(tone)][size_t(note)].Freq = 70000; }, Window::Options,
                         {{39300 + tone}, {39312 + note}, {39310}}, options});
            c.push_back({QStringLiteral("alert tone %1 note %2 time").arg(tone).arg(note),
                         [=] { gAlertTones[size_t(tone)][size_t(note)].Time = -1; }, Window::Options,
                         {{39300 + tone}, {39312 + note}, {39311}}, options});
            c.push_back({QStringLiteral("alert tone %1 note %2 step").arg(tone).arg(note),
                         [=] { gAlertTones[size_t(tone)][size_t(note)].Time = 255; }, Window::Options,
                         {{39300 + tone}, {39312 + note}, {39311}}, options, true, true});
        }
    // Option switches the write sends as on.
    uint8_t O::*const switches[] = {&O::VoiceCtrl_1_bit0, &O::VoiceCtrl_2_bit3, &O::VoiceCtrl_3_bit6,
                                     &O::VoiceCtrl_3_bit7, &O::ExtSwitch1, &O::ExtSwitch2};
    const int switchLists[] = {87, 98, 109, 112, 114, 115};
    for (int i = 0; i < 6; ++i)
        c.push_back({QStringLiteral("switch list %1").arg(switchLists[i]), [f = switches[i]] { gOption.*f = 2; },
                     Window::Options, {{30120 + switchLists[i]}}, options, true, true});

    // APRS.
    using A = AprsRec;
    const std::pair<int16_t A::*, long long> aprsFields[] = {
        {&A::AprsTxDelay, 29931}, {&A::AprsTxCdt, 29932}, {&A::AprsCtc, 29933}, {&A::AprsDcs, 29934},
        {&A::AprsTxSpace, 29935}, {&A::AprsFixTime, 29936}, {&A::AprsBeep, 29937}, {&A::FixPoinsion, 29938},
        {&A::LatiDegree, 29939}, {&A::LatiMinInt, 29917}, {&A::LatiMinMark, 29917}, {&A::LatiKind, 29940},
        {&A::LongtiDegree, 29941}, {&A::LongtiMinInt, 29918}, {&A::LongtiMinMark, 29918}, {&A::LongtiKind, 29942},
        {&A::DestId, 29943}, {&A::SourceId, 29944}};
    for (const auto& [field, label] : aprsFields)
        c.push_back({QStringLiteral("APRS %1").arg(label), [f = field] { gAprs.*f = -1; }, Window::Aprs, {{label}}, aprs});
    c.push_back({"APRS TX frequency", [] { gAprs.AprsTxFreq = 1000; }, Window::Aprs, {{29910}}, aprs});
    c.push_back({"APRS target ID", [] { gAprs.DigiUpId = -1; }, Window::Aprs, {{29921}}, aprs});
    for (int r : {0, 7})
        c.push_back({QStringLiteral("APRS report row %1").arg(r), [r] { gAprs.DigiUpChan[size_t(r)] = 300; },
                     Window::Aprs, {{29926}, Row(29925, r + 1)}, aprs});
    c.push_back({"APRS working mode", [] { gAprs.AprsUpDate = 1; }, Window::Aprs, {{29930}}, aprs, false, true});

    // Alarm: the analog, digital and lone-worker frames.
    using L = AlarmRec;
    const long long analog = 330200, digital = 330201, lone = 330202;
    const std::tuple<int16_t L::*, long long, long long> alarmFields[] = {
        {&L::AnaKind, analog, 2602}, {&L::ToneType, analog, 2603}, {&L::Time, analog, 2605},
        {&L::Tx_Time, analog, 2606}, {&L::Rx_Time, analog, 2607}, {&L::AnaChan, analog, 2609},
        {&L::Set1, analog, 2608}, {&L::Cycle, analog, 2610}, {&L::DigiKind, digital, 2602},
        {&L::DigiChan, digital, 2609}, {&L::Digi_Time, digital, 20522}, {&L::Digi_Tx_Time, digital, 20523},
        {&L::Digi_Rx_Time, digital, 20524}, {&L::Digi_Set, digital, 20525}, {&L::Digi_Cycle, digital, 20526},
        {&L::DigiAlarmRevEn, digital, 330250}, {&L::AloneTime, lone, 330220}, {&L::AloneProTime, lone, 330221},
        {&L::AloneAck, lone, 330222}};
    for (const auto& [field, frame, label] : alarmFields)
        c.push_back({QStringLiteral("alarm %1").arg(label), [f = field] { gAlarm.*f = 300; }, Window::Alarm,
                     {{frame}, {label}}, alarm});
    c.push_back({"alarm signalling ID", [] {
                     gAlarm.ToneType = 1;
                     gAlarm.Tone_ID = 300;
                 }, Window::Alarm, {{analog}, {2604}}, alarm});
    c.push_back({"alarm group ID", [] { gAlarm.ZdcIdA = 70000; }, Window::Alarm, {{analog}, {2617}}, alarm});
    c.push_back({"alarm individual ID", [] { gAlarm.ZdcIdB = 70000; }, Window::Alarm, {{analog}, {2618}}, alarm});
    c.push_back({"alarm call ID", [] { gAlarm.AlarmContact.Code = -1; }, Window::Alarm, {{digital}, {20510}}, alarm});
    c.push_back({"alarm call ID of nine digits", [] { gAlarm.AlarmContact.Code = 123456789; }, Window::Alarm,
                 {{digital}, {20510}}, alarm, true, true});
    c.push_back({"alarm call type", [] { gAlarm.AlarmContact.Call_Type = 300; }, Window::Alarm,
                 {{digital}, {20521}}, alarm});
    c.push_back({"alarm call alert", [] { gAlarm.AlarmContact.Ring = 300; }, Window::Alarm,
                 {{digital}, {20520}}, alarm, false});
    c.push_back({"tilt alarm delay", [] { gOption.FailAlarm = 300; }, Window::Alarm, {{2600}, {30146}}, options});
    // The alarm tones' window: a tab for each pattern, a row for each segment.
    for (int p : {0, 4}) {
        const Part tab = Row(30261, p + 1, false);
        c.push_back({QStringLiteral("pattern %1 repeat").arg(p), [p] { gAlarm.Patterns[size_t(p)].Num = 300; },
                     Window::AlarmTones, {tab, {30262}}, alarm});
        c.push_back({QStringLiteral("pattern %1 pause").arg(p), [p] { gAlarm.Patterns[size_t(p)].Space = -1; },
                     Window::AlarmTones, {tab, {30263}}, alarm});
        for (int s : {0, 13}) {
            c.push_back({QStringLiteral("pattern %1 segment %2 frequency").arg(p).arg(s),
                         [=] { gAlarm.Patterns[size_t(p)].Freq[size_t(s)] = 300; }, Window::AlarmTones,
                         {tab, Row(30268, s), {30264}}, alarm});
            c.push_back({QStringLiteral("pattern %1 segment %2 time").arg(p).arg(s),
                         [=] { gAlarm.Patterns[size_t(p)].Time[size_t(s)] = 300; }, Window::AlarmTones,
                         {tab, Row(30268, s), {30265}}, alarm});
        }
    }

    // DTMF.
    using D = DtmfRec;
    const std::pair<int16_t D::*, long long> dtmfFields[] = {
        {&D::DTMF_TM, 1608}, {&D::DTMF_DECTM, 1609}, {&D::DTMF_Beep, 1612}, {&D::DTMF_ENDTM, 1610},
        {&D::DTMF_LOCKOUTTM, 1611}, {&D::PTTID, 1614}, {&D::D_Code, 1615}};
    for (const auto& [field, label] : dtmfFields)
        c.push_back({QStringLiteral("DTMF %1").arg(label), [f = field] { gDtmf.*f = 300; }, Window::Dtmf, {{label}}, dtmf});
    c.push_back({"DTMF own ID", [] { gDtmf.DTMFID = QStringLiteral("1A2"); }, Window::Dtmf, {{3002}}, dtmf});
    const long long extra[] = {60302, 60303, 60069, 60093};
    for (int i = 0; i < 4; ++i)
        c.push_back({QStringLiteral("DTMF code %1").arg(extra[i]),
                     [i] { gDtmf.ExtraCodes[size_t(i)] = {QStringLiteral("12G"), 3}; }, Window::Dtmf,
                     {Opt(extra[i])}, dtmf});
    c.push_back({"DTMF list code", [] { gDtmf.Codes[15] = {QStringLiteral("12G"), 3}; }, Window::Dtmf,
                 {{1602}, Literal(QStringLiteral("M16"))}, dtmf});
    c.push_back({"DTMF separator", [] { gDtmf.InterCode = 9; }, Window::Dtmf, {Opt(60313)}, dtmf, false, true});
    c.push_back({"DTMF group code", [] { gDtmf.GroupCode = 9; }, Window::Dtmf, {{1605}}, dtmf, true, true});
    c.push_back({"DTMF decode response", [] { gDtmf.UncodeAck = 3; }, Window::Dtmf, {{1606}}, dtmf, true, true});
    c.push_back({"DTMF first digit delay", [] { gDtmf.EncodeDelay = 251; }, Window::Dtmf, {{1607}}, dtmf, true, true});

    // Five-tone.
    using F = Tone5Rec;
    const std::pair<int16_t F::*, long long> fiveFields[] = {
        {&F::FirstDelay, 60310}, {&F::Beep, 60312}, {&F::StopTimeCode, 60314}, {&F::StopTime, 60311},
        {&F::DecodeTime, 60315}, {&F::FirstDelayAfterStop, 60316}};
    for (const auto& [field, label] : fiveFields)
        c.push_back({QStringLiteral("five-tone %1").arg(label), [f = field] { gTone5.*f = 300; }, Window::FiveTone,
                     {Opt(label)}, five});
    c.push_back({"five-tone separator", [] { gTone5.ANI_InterChar = 300; }, Window::SpecialCall, {Opt(60313)}, five});
    c.push_back({"five-tone own ID", [] {
                     gTone5.UncodeTones = QStringLiteral("12A45");
                     gTone5.UncodeToneCount = 5;
                 }, Window::FiveTone, {Opt(60072)}, five});
    for (int i : {0, 15})
        c.push_back({QStringLiteral("user tone %1").arg(i), [i] { gTone5.UserToneSet[size_t(i)] = -1; }, Window::ToneSet,
                     {{3103}, Literal(QString::number(i, 16).toUpper())}, five});
    for (int k = 0; k < 2; ++k) {
        c.push_back({QStringLiteral("PTT ID %1 tones").arg(k), [k] {
                         Tone5CodeRec& r = k ? gTone5.PttIdEnd : gTone5.PttIdBegin;
                         r.ToneCount = 2;
                         r.Tones = QStringLiteral("1G");
                     }, Window::FiveTone, {Opt(k ? 60303 : 60302), Opt(60079)}, five});
        c.push_back({QStringLiteral("PTT ID %1 period").arg(k), [k] { (k ? gTone5.PttIdEnd : gTone5.PttIdBegin).ToneLong = 20; },
                     Window::FiveTone, {Opt(k ? 60303 : 60302), Opt(60080)}, five, true, true});
    }
    c.push_back({"information code tones", [] {
                     gTone5.InfoCodes[2].ToneCount = 14;
                 }, Window::FiveTone, {Row(3005, 3, false), Opt(60097)}, five});

    // One touch.
    c.push_back({"quick call target", [] {
                     gOneTouch.QuickCalls[1].Kind = 1;
                     gOneTouch.QuickCalls[1].Call_ID = 300;
                 }, Window::OneTouch, {{30301}, Row(30310, 2), {30312}}, oneTouch});
    c.push_back({"key contact", [] {
                     gOneTouch.OneKeys[5].CallAttr = 2;
                     gOneTouch.OneKeys[5].CallList = 10001;
                 }, Window::OneTouch, {{30303}, {30069}, {30334}}, oneTouch});
    c.push_back({"key message", [] {
                     gOneTouch.OneKeys[0].CallKind = 6;
                     gOneTouch.OneKeys[0].Content_ID = 40;
                 }, Window::OneTouch, {{30303}, {30064}, {30336}}, oneTouch, true, true});

    // Zone bars, each entry a record of its own.
    using Z = ZoneBarsRec;
    const std::pair<int16_t Z::*, long long> barFields[] = {
        {&Z::Option1, 10903}, {&Z::LatDegree, 10904}, {&Z::LatMinute, 10904}, {&Z::LatSide, 10906},
        {&Z::Option2, 10907}, {&Z::LonDegree, 10908}, {&Z::LonMinute, 10908}, {&Z::LonSide, 10910}};
    const QString bar = T(99401).arg(T(12009), u"3");
    for (const auto& [field, label] : barFields)
        c.push_back({QStringLiteral("zone bar %1").arg(label), [f = field] { gZoneBarsList[2].*f = 300; },
                     Window::ZoneBar, {{label}}, bar});
    c.push_back({"zone bar value", [] { gZoneBarsList[2].Number = -1; }, Window::ZoneBar, {{22010}}, bar});

    // Records the write's question names.
    c.push_back({"contact call alert", [] {
                     gFeatureFlags[FeatureFlag::Vibration] = 0;
                     ContactRec& r = listdump::useContact(4, 5005);
                     r.Ring = 2;
                 }, Window::Contact, {{20520}}, T(99620).arg(T(12005), u"5", u"Contact5"), true, true});
    c.push_back({"two-tone tone", [] {
                     Tone2CodeRec& r = gTone2.Codes[1];
                     r.Valid = 1;
                     r.FirstTone = 12.25;
                     r.ToneShow = QStringLiteral("Gate");
                 }, Window::TwoTone, {Opt(60054)}, T(99620).arg(T(20031), u"2", u"Gate"), true, true});
    c.push_back({"five-tone row period", [] {
                     Tone5CodeRec& r = gTone5.IdList[3];
                     r.Valid = 1;
                     r.ToneCount = 1;
                     r.Tones = QStringLiteral("1");
                     r.ToneLong = 20;
                     r.ToneShow = QStringLiteral("Row");
                 }, Window::FiveTone, {Opt(60080)}, T(99620).arg(T(12021), u"4", u"Row"), true, true});
    return c;
}

// Every settings field a refusal of the write or its question can name is named by the label its
// window shows it under, in that window's frames and rows (each looked up as the window looks it
// up, and found among what the window shows), or, where no window shows it, by its words said to
// be so; never by the codeplug's name of the field.
TEST_F(WriteCheckSim, EverySettingIsNamedByALabelItsWindowShows)
{
    ModFunLang::SetLanguage(1);
    gFeatureFlags.fill(1);
    ResetCodeplugState();
    ModInitData::InitAllTables();
    std::map<Window, QSet<QString>> shown;
    for (const LabelCase& c : LabelCases()) {
        SCOPED_TRACE(c.what.toStdString());
        gFeatureFlags.fill(1);
        ResetCodeplugState();
        ModInitData::InitAllTables();
        auto& texts = shown[c.window];
        if (texts.isEmpty())
            texts = WindowTexts(c.window);
        ASSERT_FALSE(texts.isEmpty());
        // The parts: a window's texts, or the words of a control that window hides.
        for (const Part& p : c.parts)
            EXPECT_EQ(p.shownIn(texts), c.shown || &p != &c.parts.back()) << p.text().toStdString();
        const QString name = c.shown ? Joined(c.parts) : T(98461).arg(Joined(c.parts));
        c.spoil();
        if (c.question) {
            const RadioKeeps::Changes changes = RadioKeeps::ValuesTheRadioChanges();
            ASSERT_EQ(changes.count, 1);
            EXPECT_EQ(changes.first[0].where, T(98417).arg(c.record, name));
            continue;
        }
        prompter.shown.clear();
        ModComm::SetCommDataByAll();
        EXPECT_FALSE(gEncodeOk);
        ASSERT_EQ(prompter.shown.size(), 1) << shownText().toStdString();
        const QString line = prompter.shown[0].text.section(u'\n', 1);
        EXPECT_TRUE(line.startsWith(c.record + QStringLiteral(": ") + name + QStringLiteral(" is ")))
            << line.toStdString() << "\nwant: " << (c.record + ": " + name).toStdString();
    }
}

} // namespace
