/*
 * Fills the signalling globals with a sample, turns each signalling kind into text and reads its
 * memory areas, so that one kind at a time can be compared before and after a write and read.
 * buildSignalling sets selected fields and rows on top of the current tables. dumpKind(kind) gives
 * "field=value" lines for one of the names kinds() lists, and returns nothing for any other name.
 * areasOf gives (address, length) pairs per kind, and areaBytes copies them from the memory image
 * one after another. expectedLosses gives, per kind, the diffLines result the sample is meant to
 * leave.
 */
#pragma once
// A sample codeplug with the signalling pages filled, a text dump of the records the signalling
// codecs move and their radio areas, for round-trip and restart tests.
#include "CodecTestSupport.h"
#include "codeplug/Tables.h"
#include "core/ModShowFreFun.h"
#include "memmap/ModComm.h"

#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

namespace sigdump {

using Bytes = std::vector<uint8_t>;

using codectest::clean;

// The eight kinds, as dumpKind and areasOf name them.
inline const QStringList& kinds()
{
    // Built once on first call. Its order is fixed.
    static const QStringList k{"fivetone", "twotone", "dtmf", "zdc", "onetouch", "alarm", "enccode", "roam"};
    return k;
}

// A default codeplug with the signalling pages filled.
inline void buildSignalling()
{
    // Like the list builder, this writes on top of the tables as they are and leaves every unset
    // field as it was.
    Tone5Rec& t = gTone5;
    t.Ptt_ID = 2; t.UncodeToneCount = 5; t.UncodeTones = QStringLiteral("13579"); t.Beep = 1;
    t.PttIdBegin = Tone5CodeRec{0, 1, 0, 1, 4, 50, QStringLiteral("1234"), QString(), {}};
    t.PttIdEnd.ToneLong = 0; // another tool's period, no entry stands for it: corrected by the write
    // Fills rows 0, 17 and 99. ToneSet k % 3 gives 0, 2 and 0. ToneCount 5 + k % 4 gives 5, 6 and
    // 8, so row 17 gets the tones "123456" and the name "Row18".
    for (int k : {0, 17, 99}) {
        Tone5CodeRec& r = t.IdList[k];
        r.Valid = 1; r.ToneSet = static_cast<uint8_t>(k % 3); r.ToneCount = static_cast<uint8_t>(5 + k % 4);
        r.ToneLong = k == 17 ? 20 : 60; // row 18: period corrected by the write
        r.Tones = QStringLiteral("12345678").left(r.ToneCount);
        r.ToneShow = QStringLiteral("Row%1").arg(k + 1);
    }
    t.InfoCodes[15] = Tone5InfoRec{2, 1, 3, QStringLiteral("ABC"), QStringLiteral("Info"), {}};

    gTone2.Decode_ACK = 1; // does not travel
    gTone2.Tone1 = 9;
    gTone2.Codes[23].Valid = 1;
    gTone2.Codes[23].FirstTone = 1000.0;
    gTone2.Codes[23].SecondTone = 2000.5;
    gTone2.Codes[23].ToneShow = QStringLiteral("Two");
    // Slot 15 of the separate two-tone decode list, dumped as "dec15".
    gTone2DecodeList[15].Valid = 1;
    gTone2DecodeList[15].FirstTone = 500.0;
    gTone2DecodeList[15].Decode_ACK = 1;
    gTone2DecodeList[15].ToneShow = QStringLiteral("Dec");

    gDtmf.DTMFID = QStringLiteral("123");
    // A 16-character code with length 16, and an extra code "1F" with length 2. The dump cuts each
    // code to its length.
    gDtmf.Codes[15] = DtmfCodeRec{QStringLiteral("0123456789ABCDEF"), 16};
    gDtmf.ExtraCodes[0] = DtmfCodeRec{QStringLiteral("1F"), 2};

    gMdc.IdA = 0x123;
    // The last of the 100 ZDC rows.
    gMdc.IdList[99] = MdcIdRec{1, 1, 0, 1, 0xFFE, 0x1234, QStringLiteral("ZdcLast")};

    gOneTouch.QuickCalls[3] = {4, 100};
    gOneTouch.StatusMsgs[31].Valid = 1;
    gOneTouch.StatusMsgs[31].Content = QStringLiteral("Status 32");
    gOneTouch.OneKeys[5] = OneKeyRec{0, 13, 1, 3, 6, 32, -1, -1};
    gOneTouch.OneKeys[4] = OneKeyRec{0, 12, 1, 2, 4, 7, -1, -1}; // preset message 7 is free: content lost

    gAlarm.AlarmContact.Code = 7654321;
    gAlarm.AlarmContact.Name = QStringLiteral("Control");
    gAlarm.D_Kill_Str = QStringLiteral("Kill"); // does not travel

    gEncryptCodeList[31] = {0x0102, 0x0304};

    // Roam channel 249 is also the first member of roam zone 63. The zone's second member is 0.
    gRoamChannelList[249] = RoamChannelRec{1, 470.0, 460.5, 15, 1, QStringLiteral("Last")};
    gRoamZoneList[63].Valid = 1;
    gRoamZoneList[63].RomaCH_Count = 2;
    gRoamZoneList[63].Members[0] = 249;
    gRoamZoneList[63].Members[1] = 0;
    gRoamZoneList[63].Name = QStringLiteral("Far");
}

// One line per travelling (or documented lost) field of a kind, so a difference names the field.
inline QStringList dumpKind(const QString& kind)
{
    QStringList out;
    // Each value goes through QVariant::toString, so numbers and texts share one form.
    const auto add = [&](const QString& field, const QVariant& v) { out << field + QLatin1Char('=') + v.toString(); };
    // num prints a fixed number of decimals: one for tones, five for roam frequencies.
    const auto num = [](double d, int p) { return QString::number(d, 'f', p); };
    if (kind == "fivetone") {
        const Tone5Rec& t = gTone5;
        // Seventeen settings are joined by commas into one "settings" line, so a change shows
        // there rather than under its own name.
        add("settings", QStringList{QString::number(t.Ptt_ID), QString::number(t.UncodeAck), QString::number(t.UncodeToneSet),
                                    QString::number(t.UncodeToneCount), QString::number(t.UncodeToneLong), clean(t.UncodeTones.view()),
                                    QString::number(t.EncodeDelay), QString::number(t.EndTM), QString::number(t.LockOutTM),
                                    QString::number(t.UncodeResetTime), QString::number(t.FirstDelay), QString::number(t.Beep),
                                    QString::number(t.ANI_InterChar), QString::number(t.StopTimeCode), QString::number(t.StopTime),
                                    QString::number(t.DecodeTime), QString::number(t.FirstDelayAfterStop)}
                                .join(','));
        for (int i = 0; i < 16; ++i)
            add(QStringLiteral("usertone%1").arg(i), t.UserToneSet[i]);
        // Prints a code's set, count, period and tones, and its name only when asked. Rows print
        // names, while the PTT begin and end codes do not.
        const auto code = [&](const QString& n, const Tone5CodeRec& c, bool name) {
            add(n + ".set", c.ToneSet); add(n + ".count", c.ToneCount); add(n + ".long", c.ToneLong);
            add(n + ".tones", clean(c.Tones.view()));
            if (name) // blanks of the stored name travel, then stand before the NUL
                add(n + ".name", clean(c.ToneShow.view()).trimmed());
        };
        code("pttbegin", t.PttIdBegin, false);
        code("pttend", t.PttIdEnd, false);
        for (int j = 0; j < 16; ++j) {
            const Tone5InfoRec& c = t.InfoCodes[j];
            add(QStringLiteral("info%1").arg(j), QStringList{QString::number(c.CodeType), QString::number(c.UncodeAck),
                                                             QString::number(c.ToneCount), clean(c.Tones.view()), clean(c.ToneShow.view())}
                                                     .join(','));
        }
        // Only ID rows with Valid above 0 are dumped, under their 0-based index.
        for (int k = 0; k < 100; ++k)
            if (t.IdList[k].Valid > 0)
                code(QStringLiteral("row%1").arg(k), t.IdList[k], true);
    } else if (kind == "twotone") {
        const Tone2Rec& t = gTone2;
        // Decode tones with one decimal and Decode_ACK go on one line, the line expectedLosses
        // names for two-tone.
        add("decode", QStringLiteral("%1,%2,%3").arg(num(t.Decode_FirstTone, 1), num(t.Decode_SecondTone, 1)).arg(t.Decode_ACK));
        add("settings", QStringLiteral("%1,%2,%3,%4,%5,%6,%7").arg(t.Tone1).arg(t.Tone2).arg(t.LongTone).arg(t.Interval)
                            .arg(t.ResetTime).arg(t.Beep).arg(t.DecodeType));
        for (int e = 0; e < 24; ++e)
            if (t.Codes[e].Valid > 0)
                add(QStringLiteral("code%1").arg(e), QStringList{num(t.Codes[e].FirstTone, 1), num(t.Codes[e].SecondTone, 1),
                                                                 clean(t.Codes[e].ToneShow.view())}.join(','));
        for (int d = 0; d < kTone2DecodeSlots; ++d) {
            const Tone2DecodeRec& c = gTone2DecodeList[d];
            if (c.Valid > 0)
                add(QStringLiteral("dec%1").arg(d), QStringList{num(c.FirstTone, 1), num(c.SecondTone, 1),
                                                                QString::number(c.Decode_ACK), clean(c.ToneShow.view())}.join(','));
        }
    } else if (kind == "dtmf") {
        const DtmfRec& d = gDtmf;
        add("settings", QStringList{QString::number(d.InterCode), QString::number(d.GroupCode), QString::number(d.UncodeAck),
                                    QString::number(d.DTMF_TM), QString::number(d.EncodeDelay), QString::number(d.DTMF_DECTM),
                                    clean(d.DTMFID.view()), QString::number(d.DTMF_Beep), QString::number(d.DTMF_ENDTM),
                                    QString::number(d.DTMF_LOCKOUTTM), QString::number(d.DTMFSpeed), QString::number(d.PTTID),
                                    QString::number(d.D_Code)}.join(','));
        // The cleaned code is cut to its stored length, so characters past Length never show.
        for (int j = 0; j < 16; ++j)
            add(QStringLiteral("code%1").arg(j), clean(d.Codes[j].Code.view()).left(d.Codes[j].Length));
        for (int j = 0; j < 4; ++j)
            add(QStringLiteral("extra%1").arg(j), clean(d.ExtraCodes[j].Code.view()).left(d.ExtraCodes[j].Length));
    } else if (kind == "zdc") {
        const MdcRec& m = gMdc;
        add("header", QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9,%10").arg(m.Option1).arg(m.Option2).arg(m.Option3).arg(m.IdA)
                          .arg(m.IdB).arg(m.Option4).arg(m.Option5).arg(m.Flag1).arg(m.Flag2).arg(m.Option6));
        for (int r = 0; r < 100; ++r) {
            const MdcIdRec& x = m.IdList[r];
            // A ZDC row counts when Valid is non-zero, while the other kinds require it to be
            // above 0.
            if (x.Valid)
                add(QStringLiteral("row%1").arg(r), QStringLiteral("%1,%2,%3,%4,%5,%6").arg(x.Option1).arg(x.Option2)
                                                        .arg(x.Option3).arg(x.Id).arg(x.Id2).arg(clean(x.Name.view())));
        }
    } else if (kind == "onetouch") {
        const OneTouchRec& o = gOneTouch;
        // Quick calls, status messages and keys are all dumped whether used or not.
        for (int i = 0; i < 4; ++i)
            add(QStringLiteral("quick%1").arg(i), QStringLiteral("%1,%2").arg(o.QuickCalls[i].Kind).arg(o.QuickCalls[i].Call_ID));
        for (int j = 0; j < 32; ++j)
            add(QStringLiteral("status%1").arg(j), QStringLiteral("%1,%2").arg(o.StatusMsgs[j].Valid).arg(clean(o.StatusMsgs[j].Content.view())));
        for (int k = 0; k < 18; ++k) {
            const OneKeyRec& e = o.OneKeys[k];
            add(QStringLiteral("key%1").arg(k), QStringLiteral("%1,%2,%3,%4,%5,%6").arg(e.Kind).arg(e.MenuType).arg(e.CallAttr)
                                                    .arg(e.CallList).arg(e.CallKind).arg(e.Content_ID));
        }
    } else if (kind == "alarm") {
        const AlarmRec& a = gAlarm;
        add("settings", QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9,%10,%11,%12,%13,%14,%15,%16,%17,%18,%19,%20")
                            .arg(a.AnaKind).arg(a.ToneType).arg(a.Tone_ID).arg(a.Time).arg(a.Tx_Time).arg(a.Rx_Time)
                            .arg(a.AnaChan).arg(a.Set1).arg(a.Cycle).arg(a.DigiKind).arg(a.DigiChan).arg(a.Digi_Time)
                            .arg(a.Digi_Tx_Time).arg(a.Digi_Rx_Time).arg(a.Digi_Set).arg(a.Digi_Cycle).arg(a.AloneTime)
                            .arg(a.AloneProTime).arg(a.AloneAck).arg(a.DigiAlarmRevEn));
        add("zdc", QStringLiteral("%1,%2,%3").arg(a.ZdcMode).arg(a.ZdcIdA).arg(a.ZdcIdB));
        const ContactRec& c = a.AlarmContact;
        add("contact", QStringLiteral("%1,%2,%3,%4,%5").arg(c.Call_Type).arg(clean(c.Name.view()), clean(c.City.view())).arg(c.Code).arg(c.Ring));
        // SMS, stun, kill and awake texts in that order. With only the kill text set this reads
        // ",,Kill,".
        add("texts", QStringList{clean(a.SMS_Str.view()), clean(a.D_Stun_Str.view()), clean(a.D_Kill_Str.view()),
                                 clean(a.D_Awake_Str.view())}.join(','));
        // Five patterns, each giving Num, Space, then 14 frequency and time pairs: 30 values per
        // line.
        for (int i = 0; i < 5; ++i) {
            QStringList v{QString::number(a.Patterns[i].Num), QString::number(a.Patterns[i].Space)};
            for (int j = 0; j < 14; ++j)
                v << QString::number(a.Patterns[i].Freq[j]) << QString::number(a.Patterns[i].Time[j]);
            add(QStringLiteral("pattern%1").arg(i), v.join(','));
        }
    } else if (kind == "enccode") {
        // Every encryption slot is dumped, used or not.
        for (int i = 0; i < kEncryptCodeSlots; ++i)
            add(QStringLiteral("code%1").arg(i), QStringLiteral("%1,%2").arg(gEncryptCodeList[i].Code_N).arg(gEncryptCodeList[i].Code_E));
    } else if (kind == "roam") {
        for (int r = 0; r < kRoamChannelSlots; ++r) {
            const RoamChannelRec& c = gRoamChannelList[r];
            if (c.Valid > 0)
                add(QStringLiteral("channel%1").arg(r), QStringList{num(c.RX_Freq, 5), num(c.TX_Freq, 5), QString::number(c.CC),
                                                                    QString::number(c.Slot), clean(c.WCName.view())}.join(','));
        }
        for (int z = 0; z < kRoamZoneSlots; ++z) {
            const RoamZoneRec& x = gRoamZoneList[z];
            if (x.Valid <= 0)
                continue;
            // ID, name and count, then only the first RomaCH_Count members. Zone 63 gives "63"
            // only if its ID was 63 before.
            QStringList v{QString::number(x.ID), clean(x.Name.view()), QString::number(x.RomaCH_Count)};
            for (int j = 0; j < x.RomaCH_Count; ++j)
                v << QString::number(x.Members[j]);
            add(QStringLiteral("zone%1").arg(z), v.join(','));
        }
    }
    return out;
}

// The radio areas of a kind.
inline std::vector<std::pair<int64_t, int>> areasOf(const QString& kind)
{
    // Each pair is a start address and a byte count in the memory image.
    if (kind == "fivetone") return {{0x24C0000, 0x1080}};
    if (kind == "twotone") return {{0x24C1100, 0x1A0}, {0x24C2400, 0x210}};
    if (kind == "dtmf") return {{0x24C1080, 80}, {0x2500500, 256}};
    if (kind == "zdc") return {{0x24CC000, 0xCA0}};
    if (kind == "onetouch") return {{0x25C0000, 0x620}, {0x25C0B00, 4}};
    if (kind == "alarm") return {{0x24C1400, 32}, {0x24C1440, 48}, {0x24C1D00, 160}};
    if (kind == "enccode") return {{0x24C1700, 64}, {0x24C1800, 1280}};
    // Any name not matched above gets these three areas, including "roam".
    return {{0x1040000, 0x2000 + 32}, {0x1042080, 8}, {0x1043000, 0x2000}};
}

inline Bytes areaBytes(const QString& kind)
{
    Bytes out;
    for (const auto& [a, n] : areasOf(kind)) {
        // at is where the next area starts in out. For twotone, 0x1A0 + 0x210 = 416 + 528 = 944
        // bytes in all.
        const size_t at = out.size();
        out.resize(at + static_cast<size_t>(n));
        gMemImage.read(a, out.data() + at, n);
    }
    return out;
}

using codectest::diffLines;

// The documented losses of a kind after a write and a read of buildSignalling's codeplug.
inline QStringList expectedLosses(const QString& kind)
{
    // The two five-tone periods that no entry stands for, 0 and 20, both read back as 70.
    if (kind == "fivetone")
        return {"- pttend.long=0", "- row17.long=20", "+ pttend.long=70", "+ row17.long=70"};
    // The decode line reads back as zeros, Decode_ACK included.
    if (kind == "twotone")
        return {"- decode=321.7,928.1,1", "+ decode=0.0,0.0,0"};
    // onetouch: preset message 7 has no text in the codeplug, the key keeps it (the radio's own)
    if (kind == "alarm")
        return {"- texts=,,Kill,", "+ texts=,,,"};
    // Every other kind, onetouch among them, is expected to come back unchanged.
    return {};
}

} // namespace sigdump
