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
#include "core/ModFunLang.h"
#include "link/ModFun_Pro.h"
#include "link/RadioCommands.h"
#include "link/RadioSession.h"
#include "memmap/RadioKeeps.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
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
    const QString line = T(98452).arg(T(98417).arg(T(99620).arg(T(12005), u"4", u"Contact4"), T(10502)), T(10555), T(10553));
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

} // namespace
