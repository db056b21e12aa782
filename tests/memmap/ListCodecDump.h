/*
 * Builds a sample codeplug in the global tables and turns the list tables into text, so that a
 * write and a read of it can be compared line by line. The record builders mark slots as used and
 * fill a few fields, and buildCodeplug spreads channels, radio IDs, zones, contacts, scan lists,
 * group lists and one one-touch key over chosen slots. dumpLists gives one "kind slot field=value"
 * line per field of each used record. diffLines of the dumps taken before and after should then
 * equal expectedLosses.
 */
#pragma once
// Text dump and a sample codeplug of the tables the list codecs move (channels, radio IDs, zones,
// contacts, scan lists, group lists, one-touch contact references), for round-trip tests.
#include "CodecTestSupport.h"
#include "codeplug/Tables.h"
#include "core/ModShowFreFun.h"

#include <QStringList>
#include <initializer_list>

namespace listdump {

using codectest::clean;

// The tables of these kinds as text, one line per travelling field of each used record, so that a
// difference names its record and field.
inline QStringList dumpLists()
{
    // kind and slot are set by each table's loop and read by add through the capture, so add sees
    // the record currently being walked.
    QStringList out;
    QString kind;
    int slot = 0;
    // For example "channel 21 Slot=3" for the Slot field of channel slot 21.
    const auto add = [&](const char* field, const QString& v) {
        out << QStringLiteral("%1 %2 %3=%4").arg(kind).arg(slot).arg(QLatin1String(field), v);
    };
// #f turns the argument into text as written, so the field name in a line is the expression
// exactly as spelt in the call. TXT passes the stored text through clean, which drops its NUL and
// padding.
#define NUM(rec, f) add(#f, QString::number(rec.f))
#define TXT(rec, f) add(#f, clean(rec.f.view()))
    kind = QStringLiteral("channel");
    for (slot = 0; slot < kChannelSlots; ++slot) {
        const ChannelRec& c = gChannelList[slot];
        // Only records with Valid above 0 are dumped, so free slots can never show up as a
        // difference.
        if (c.Valid <= 0)
            continue;
        // Frequencies are printed with five decimals, so 446.00625 prints as "446.00625". Any
        // difference below that precision does not show.
        add("RX_Fre", QString::number(c.RX_Fre, 'f', 5));
        add("Offset_Fre", QString::number(c.Offset_Fre, 'f', 5));
        NUM(c, Dup); NUM(c, Type); NUM(c, Power); NUM(c, WN); NUM(c, Invert); NUM(c, OVIE);
        NUM(c, OacsuSet); NUM(c, TalkAround); NUM(c, Dec_Type); NUM(c, Dec_CTCSS); NUM(c, Dec_DCS);
        NUM(c, Enc_Type); NUM(c, Enc_CTCSS); NUM(c, Enc_DCS); NUM(c, Define_CTCSS); NUM(c, Call_ID);
        NUM(c, Own_ID); NUM(c, Ptt_ID); NUM(c, RepLock); NUM(c, SQLCON); NUM(c, GroupID); NUM(c, RPGA);
        NUM(c, RPGRCODE_2T); NUM(c, RPGRCODE_5T); NUM(c, DTMFCode); NUM(c, CC); NUM(c, Slot); NUM(c, TDMA);
        NUM(c, TRUNK); NUM(c, EMG_Key); NUM(c, Alone); NUM(c, EMG_Kind); TXT(c, Name); NUM(c, R2ToneDecGroup);
        NUM(c, GPS_Report); NUM(c, AprsUpDateKind); NUM(c, AnaAprsUpDate); NUM(c, DigiAprsUpDate);
        NUM(c, DigiAprsUpNum); NUM(c, emgonoff); NUM(c, roam_forbid); NUM(c, NormalEmgCode); NUM(c, auto_scan);
        NUM(c, mul_emg); NUM(c, random_emg); NUM(c, ExtFlag1); NUM(c, ExtByte1); NUM(c, ExtByte2);
        NUM(c, ExtFlag2); NUM(c, ExtFlag3); NUM(c, ExtFlag4); NUM(c, ExtValue);
        // All eight entries of both arrays, used or not.
        for (int k = 0; k < 8; ++k) {
            NUM(c, ScanListIds[k]);
            NUM(c, ExtOptions[k]);
        }
    }
    kind = QStringLiteral("radioid");
    for (slot = 0; slot < kRadioIdSlots; ++slot) {
        const RadioIdRec& r = gRadioIdList[slot];
        if (r.Valid > 0) {
            NUM(r, Code); NUM(r, CC); TXT(r, Name);
        }
    }
    kind = QStringLiteral("zone");
    for (slot = 0; slot < kZoneSlots; ++slot) {
        const ZoneRec& z = gZoneList[slot];
        if (z.Valid <= 0)
            continue;
        TXT(z, ZoneName);
        NUM(z, MemberSet.CH_Count);
        // Only the first CH_Count members are dumped. The -1 entries that useZone leaves beyond
        // them are not.
        for (int j = 0; j < z.MemberSet.CH_Count; ++j)
            NUM(z, MemberSet.Members[j]);
    }
    kind = QStringLiteral("contact");
    for (slot = 0; slot < kContactSlots; ++slot) {
        const ContactRec& c = gContactList[slot];
        if (c.Valid <= 0)
            continue;
        NUM(c, Call_Type); TXT(c, Name); TXT(c, City); NUM(c, Code); NUM(c, Ring); TXT(c, CallSign);
        TXT(c, Prov); TXT(c, Country); TXT(c, Remarks);
    }
    kind = QStringLiteral("scan");
    for (slot = 0; slot < kScanListSlots; ++slot) {
        const ScanListRec& l = gScanListTable[slot];
        if (l.Valid <= 0)
            continue;
        TXT(l, name);
        NUM(l, Settings.Scn_Mode); NUM(l, Settings.Scn_PriorityCh); NUM(l, Settings.Scn_PriorityCH1);
        NUM(l, Settings.Scn_PriorityCH2); NUM(l, Settings.Scn_RevertCh); NUM(l, Settings.Scn_LookBackTimeA);
        NUM(l, Settings.Scn_LookBackTimeB); NUM(l, Settings.Scn_DropoutDelay); NUM(l, Settings.Scn_DwellTime);
        // The scan list count is spelt cH_Count, and it limits the member loop in the same way as
        // the zone count.
        NUM(l, Settings.ExtraSetting); NUM(l, MemberSet.cH_Count);
        for (int i = 0; i < l.MemberSet.cH_Count; ++i)
            NUM(l, MemberSet.MemberChannels[i]);
    }
    kind = QStringLiteral("grouplist");
    for (slot = 0; slot < kGCallListSlots; ++slot) {
        const GCallListRec& g = gGCallList[slot];
        if (g.Valid <= 0)
            continue;
        TXT(g, G_Name);
        NUM(g, G_Count);
        for (int j = 0; j < g.G_Count; ++j)
            NUM(g, Members[j]);
    }
    kind = QStringLiteral("onekey");
    // Of the 18 one-touch keys, only those with CallAttr 2 give a line, named CallList.
    for (slot = 0; slot < 18; ++slot)
        if (gOneTouch.OneKeys[slot].CallAttr == 2)
            add("CallList", QString::number(gOneTouch.OneKeys[slot].CallList));
#undef NUM
#undef TXT
    return out;
}

using codectest::diffLines;

// The documented losses of a write and a read of buildCodeplug's codeplug, as diffLines gives them.
inline QStringList expectedLosses()
{
    // Contact 3 is built with Ring 2 and reads back as 0. Both lines name slot 1, the place the
    // builder's comment gives that contact after compaction.
    return {
        QStringLiteral("- contact 1 Ring=2"),
        QStringLiteral("+ contact 1 Ring=0"),
    };
}

// Record builders of the list-codec tests.
inline ChannelRec& useChannel(int slot, double rx = 446.00625)
{
    // Marks the slot as used and sets its receive frequency and a 1-based name, so slot 21 gets
    // "Ch22". The reference it returns lets the caller set more fields.
    ChannelRec& c = gChannelList[slot];
    c.Valid = 1;
    c.RX_Fre = rx;
    c.Name = QStringLiteral("Ch%1").arg(slot + 1);
    return c;
}

inline ContactRec& useContact(int slot, int32_t code)
{
    // Same pattern for contacts: slot 9000 gets code 109000 from buildCodeplug and the name
    // "Contact9001".
    ContactRec& c = gContactList[slot];
    c.Valid = 1;
    c.Code = code;
    c.Name = QStringLiteral("Contact%1").arg(slot + 1);
    return c;
}

inline ZoneRec& useZone(int z, std::initializer_list<int16_t> members, const QString& name)
{
    // The ID is z+1. Every member is first set to -1, then the given list is copied from index 0,
    // and CH_Count becomes the list length. The list must fit in Members, because nothing checks
    // its size.
    ZoneRec& zone = gZoneList[z];
    zone.ID = static_cast<int16_t>(z + 1);
    zone.Valid = 1;
    zone.MemberSet.Members.fill(-1);
    int j = 0;
    for (int16_t m : members)
        zone.MemberSet.Members[j++] = m;
    zone.MemberSet.CH_Count = static_cast<int16_t>(members.size());
    zone.ZoneName = name;
    return zone;
}

inline ScanListRec& useScan(int s, std::initializer_list<int16_t> members)
{
    // Same layout as useZone, with the name "Scan<s+1>" and the count in cH_Count.
    ScanListRec& l = gScanListTable[s];
    l.ID = static_cast<int16_t>(s + 1);
    l.Valid = 1;
    l.name = QStringLiteral("Scan%1").arg(s + 1);
    l.MemberSet.MemberChannels.fill(-1);
    int i = 0;
    for (int16_t m : members)
        l.MemberSet.MemberChannels[i++] = m;
    l.MemberSet.cH_Count = static_cast<int16_t>(members.size());
    return l;
}

// Writes into the tables as they stand and clears nothing, so earlier state stays unless it has
// been reset first.
inline void buildCodeplug()
{
    for (int i = 0; i < 12; ++i) {
        // Builds 12 channels at slots 0, 21, …, 231. Channel i = 11 receives on 136.0125 + 11 ×
        // 31.00625 = 477.08125.
        ChannelRec& c = useChannel(i * 21, 136.0125 + i * 31.00625);
        c.Dup = i % 3;
        c.Offset_Fre = i * 0.6;
        c.Type = i % 4; c.Power = (i + 1) % 4; c.WN = (i + 2) % 4;
        // Fields come from i by modulo and bit masks, so neighbouring channels differ in most
        // fields.
        c.Invert = i & 1; c.OVIE = (i >> 1) & 1; c.OacsuSet = (i >> 2) & 1; c.TalkAround = (i >> 3) & 1;
        c.Dec_Type = (i + 3) % 4; c.Enc_Type = i % 4;
        c.Dec_CTCSS = static_cast<int16_t>(i * 4); c.Enc_CTCSS = static_cast<int16_t>(50 - i);
        c.Dec_DCS = static_cast<int16_t>(0x123 + i); c.Enc_DCS = static_cast<int16_t>(0x7ABC - i);
        c.Define_CTCSS = static_cast<int16_t>(500 + 100 * i);
        // For i = 0..11 this gives 0, 3, 6, 1, 4, 7, 2, 5, 0, 3, 6, 1.
        c.Call_ID = (i * 3) % 8; // contacts at 0, 3 and 6 used below, others compacted
        c.Own_ID = static_cast<int16_t>(i % 3);
        c.Ptt_ID = static_cast<int16_t>(i); c.SQLCON = static_cast<int16_t>(15 - i);
        c.RepLock = static_cast<int16_t>(i + 2); c.RPGA = static_cast<int16_t>(i + 1);
        c.GroupID = static_cast<int16_t>(i * 20); c.R2ToneDecGroup = static_cast<int16_t>(i % 17);
        c.RPGRCODE_2T = static_cast<int16_t>(i); c.RPGRCODE_5T = static_cast<int16_t>(99 - i);
        c.DTMFCode = static_cast<int16_t>(i % 16); c.CC = static_cast<int16_t>(i * 20);
        c.Slot = i & 1; c.TDMA = i % 4; c.TRUNK = (i >> 1) & 1; c.EMG_Key = static_cast<int16_t>(200 + i);
        c.Alone = (i >> 2) & 1; c.EMG_Kind = i & 1; c.GPS_Report = (i >> 1) & 1;
        c.AprsUpDateKind = static_cast<uint8_t>(i); c.AnaAprsUpDate = static_cast<uint8_t>(2 * i);
        c.DigiAprsUpDate = static_cast<uint8_t>(3 * i); c.DigiAprsUpNum = static_cast<uint8_t>(4 * i);
        c.emgonoff = i & 1; c.roam_forbid = (i >> 1) & 1; c.auto_scan = (i >> 2) & 1; c.mul_emg = (i >> 3) & 1;
        c.random_emg = i & 1; c.ExtFlag1 = (i + 1) & 1; c.ExtFlag2 = (i >> 1) & 1; c.ExtFlag3 = i & 1;
        c.ExtFlag4 = (i + 1) & 1; c.ExtByte1 = static_cast<uint8_t>(255 - i); c.ExtByte2 = static_cast<uint8_t>(i);
        c.ExtValue = static_cast<int16_t>(100 + i);
        for (int k = 0; k < 8; ++k) {
            // The first two scan list IDs are (i+k) % 16. The other six are 255.
            c.ScanListIds[k] = k < 2 ? static_cast<uint8_t>((i + k) % 16) : 255;
            c.ExtOptions[k] = static_cast<int16_t>(i * 8 + k);
        }
    }
    // Channel 21 is i = 1, whose Slot was 1 & 1 = 1. Channel 63 is i = 3, whose ExtFlag4 was (3+1)
    // & 1 = 0.
    gChannelList[21].Slot = 3;                            // both bits of Slot come back
    gChannelList[63].ExtFlag4 = 2;                        // the third encryption type comes back
    gChannelList[42].Name = QString::fromUtf8("中文频道"); // 8 bytes in GBK

    for (int i = 0; i < 3; ++i) {
        // Radio IDs at slots 0, 100 and 200 get IDs 1, 101 and 201, codes 1000, 1007 and 1014, and
        // CC 0, 1 and 2.
        RadioIdRec& r = gRadioIdList[i * 100];
        r.ID = static_cast<int16_t>(i * 100 + 1);
        r.Valid = 1;
        r.Code = 1000 + 7 * i;
        r.CC = static_cast<int16_t>(i);
        r.Name = QStringLiteral("Radio %1").arg(i);
    }
    // Both zones list only channel slots that were filled above. Zone 5 holds nine of them.
    useZone(0, {0, 21, 42}, QStringLiteral("North"));
    useZone(5, {63, 84, 105, 126, 147, 168, 189, 210, 231}, QStringLiteral("South"));

    // Used contacts at 0, 3 and 6 (compaction moves them to 0, 1 and 2), plus a far one.
    for (int slot : {0, 3, 6, 9000}) {
        ContactRec& c = useContact(slot, 100000 + slot);
        // 0, 3, 6 and 9000 all leave remainder 0 when divided by 3, so every one of these contacts
        // gets Call_Type 0.
        c.Call_Type = static_cast<int16_t>(slot % 3);
        c.City = QStringLiteral("City%1").arg(slot);
        c.CallSign = QStringLiteral("CS%1").arg(slot);
        c.Prov = QStringLiteral("Prov%1").arg(slot);
        c.Country = QStringLiteral("Country%1").arg(slot);
        c.Remarks = QStringLiteral("Remark%1").arg(slot);
        c.Ring = 1;
    }
    gContactList[3].Ring = 2; // loss: no vibration

    // Scan list 0 holds channel slots 0, 21 and 42, and scan list 15 holds 231, both filled above.
    ScanListRec& s = useScan(0, {0, 21, 42});
    s.Settings = ScanSettingRec{1, 2, 256, 3, 4, 20, 30, 31, 25, 7}; // the highest priority channel
    useScan(15, {231}).Settings = ScanSettingRec{0, 0, 0, 12, 0, 1, 2, 3, 4, 0};

    // Group list 7 has ID 8 and holds contact slots 0, 6 and 9000, which all received contacts
    // above.
    GCallListRec& g = gGCallList[7];
    g.ID = 8;
    g.Valid = 1;
    g.G_Count = 3;
    g.Members[0] = 0;
    g.Members[1] = 6;
    g.Members[2] = 9000;
    // The name is 30 characters long.
    g.G_Name = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"); // loss: beyond 20 bytes
    // Slot 249 gets ID 250 and holds only contact slot 3.
    GCallListRec& h = gGCallList[249];
    h.ID = 250;
    h.Valid = 1;
    h.G_Count = 1;
    h.Members[0] = 3;
    h.G_Name = QStringLiteral("Last");

    // CallAttr 2 is the one value for which dumpLists prints this key's CallList.
    gOneTouch.OneKeys[2].CallAttr = 2;
    gOneTouch.OneKeys[2].CallList = 7; // contact 6, 1-based
}

} // namespace listdump
