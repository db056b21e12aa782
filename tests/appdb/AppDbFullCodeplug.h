/*
 * Fills the global codeplug tables with dense records for the app-database tests, with every list
 * slot valid and most member arrays full. FillFullCodeplug first resets all tables, lets the
 * fullcodeplug helpers fill channels and contacts, then overwrites selected fields and fills the
 * remaining lists directly. The quote and SQL-breaking names are planted in the first channel,
 * contact, group list and preset message and in the alarm text. An export that pasted values into
 * SQL would then fail or change the database rather than write these texts back.
 */
#pragma once
// A full codeplug for the app database: every channel used, 10,000 contacts with full-length
// texts, 250 full group lists, 16 full zones and scan lists, and texts that would break a
// statement built by pasting values into SQL.
#include "FullCodeplug.h"
#include "codeplug/ModInitData.h"
#include "codeplug/Tables.h"

#include <QString>

namespace appdbtest {

// A double quote inside the name, which ends a double-quoted SQL literal early.
inline const QString kQuoteName = QStringLiteral("A\"B");
// Closes a quoted literal and its parenthesis, then starts a new statement; the trailing "--"
// turns the rest of the pasted statement into a comment.
inline const QString kInjectionName = QStringLiteral("x');DROP TABLE GCall;--");
// The same trick within a 16-character name.
inline const QString kShortInjection = QStringLiteral("a');DROP TABLE--");

inline void FillFullCodeplug()
{
    // This must run first: the fill helpers and loops below write over the reset tables, and a
    // reset afterwards would erase them.
    ModInitData::InitAllTables();
    fullcodeplug::FillChannels();
    for (int i = 0; i < kChannelSlots; ++i) {
        ChannelRec& c = gChannelList[i];
        // Gives each channel its own frequency, e.g. channel 80 gets 400.0 + 80 × 0.0125 = 401.0.
        c.RX_Fre = 400.0 + i * 0.0125;
        // The first two scan-list slots name lists i and i + 1, wrapped by kScanListSlots; the
        // other six hold 255.
        for (int k = 0; k < 8; ++k)
            c.ScanListIds[k] = static_cast<uint8_t>(k < 2 ? (i + k) % kScanListSlots : 255);
    }
    // Set after FillChannels so the helper does not overwrite it.
    gChannelList[0].Name = kQuoteName;
    gChannelList[1].Name = kShortInjection;
    fullcodeplug::FillContacts(true);
    gContactList[0].Name = kQuoteName;
    gContactList[1].Name = kShortInjection;
    for (int g = 0; g < kGCallListSlots; ++g) {
        GCallListRec& l = gGCallList[g];
        l.ID = static_cast<int16_t>(g + 1);
        l.Valid = 1;
        // The number is zero-padded to three digits, so group 7 becomes "007".
        l.G_Name = QStringLiteral("Receive group list %1 with a long name").arg(g, 3, 10, QLatin1Char('0'));
        l.G_Count = 64;
        for (int m = 0; m < 64; ++m)
            l.Members[m] = (g * 64 + m) % kContactSlots;
    }
    gGCallList[0].G_Name = kInjectionName;
    gAlarm.SMS_Str = kQuoteName + kInjectionName;
    for (int z = 0; z < kZoneSlots; ++z) {
        ZoneRec& zone = gZoneList[z];
        zone.ID = static_cast<int16_t>(z + 1);
        zone.Valid = 1;
        zone.ZoneName = QStringLiteral("Zone %1").arg(z + 1);
        zone.MemberSet.CH_Count = 16;
        for (int m = 0; m < 16; ++m)
            zone.MemberSet.Members[m] = static_cast<int16_t>(z * 16 + m);
    }
    for (int s = 0; s < kScanListSlots; ++s) {
        ScanListRec& list = gScanListTable[s];
        list.ID = static_cast<int16_t>(s + 1);
        list.Valid = 1;
        list.name = QStringLiteral("Scan %1").arg(s + 1);
        list.MemberSet.cH_Count = 32;
        for (int m = 0; m < 32; ++m) {
            // Members wrap past kChannelSlots, so later scan lists reuse the first channels.
            list.MemberSet.MemberChannels[m] = static_cast<int16_t>((s * 32 + m) % kChannelSlots);
            // The aux value is the channel index divided by 16, e.g. channel 37 gives 2.
            list.MemberSet.MemberAux[m] = static_cast<int16_t>(((s * 32 + m) % kChannelSlots) / 16);
        }
    }
    for (int r = 0; r < kRoamZoneSlots; ++r) {
        RoamZoneRec& zone = gRoamZoneList[r];
        zone.ID = static_cast<int16_t>(r + 1);
        zone.Valid = 1;
        zone.Name = QStringLiteral("Roam zone %1").arg(r + 1);
        zone.RomaCH_Count = 64;
        // Roam zone r lists roam channels r to r+63, wrapped by kRoamChannelSlots.
        for (int m = 0; m < 64; ++m)
            zone.Members[m] = static_cast<int16_t>((r + m) % kRoamChannelSlots);
    }
    for (int r = 0; r < kRoamChannelSlots; ++r) {
        RoamChannelRec& ch = gRoamChannelList[r];
        ch.Valid = 1;
        ch.RX_Freq = 438.125;
        ch.TX_Freq = 438.025;
        ch.WCName = QStringLiteral("Roam %1").arg(r + 1);
    }
    for (int k = 0; k < kEncryptKeySlots; ++k) {
        EncryptKeyRec& key = gEncryptKeyList[k];
        key.key_id = static_cast<uint8_t>(k + 1);
        key.EMG_Key = QStringLiteral("0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF");
        key.aes_key_num = 64;
    }
    for (int i = 0; i < kSmsSlots; ++i) {
        gSmsContentList[i].ID = static_cast<int16_t>(i + 1);
        gSmsContentList[i].Valid = 1;
        gSmsContentList[i].Context = QStringLiteral("Preset message %1, with a comma").arg(i + 1);
    }
    // Overwrites the first message after the loop has filled it.
    gSmsContentList[0].Context = kInjectionName;
}

} // namespace appdbtest
