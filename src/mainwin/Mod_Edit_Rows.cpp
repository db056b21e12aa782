/*
 * Draws one data row of a list grid from the global record tables. ShowGridRowByData clears the
 * row's cells and then, by list kind, a renderer writes the record's fields as text. A row whose
 * record is invalid, or whose index lies past the table, stays blank. The file also keeps the zone
 * name list that zone-bar rows index into, and formats offset frequencies and durations. Output
 * goes to any GridCells, such as ListGridModel.
 */
#include "mainwin/Mod_Edit_Rows.h"

#include "codeplug/Mod_Edit_Channel.h"
#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModFunLang.h"
#include "core/ModPubFun.h"
#include "core/ModPubFun_Convert.h"
#include "core/ModShowFreFun.h"
#include "core/Mod_Edit_Format.h"
#include "core/Mod_Show_Item.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace Mod_Edit {

namespace {

// Empty until RebuildZoneNameList runs, and zone-bar zone cells stay blank while it is empty.
QStringList gZoneNames;

QString lang(long long id)
{
    return ModFunLang::GetLangText(id);
}

QString dec(long long v)
{
    return QString::number(v);
}

template <std::size_t N>
QString clean(const FixedText<N>& t)
{
    return ModShowFreFun::RTrimNul(t);
}


// Columns 1 to 11 of a channel row; a record with Valid <= 0 leaves the cleared row.
void renderChannel(int i, int row, GridCells& g)
{
    const ChannelRec& r = gChannelList[static_cast<std::size_t>(i)];
    if (r.Valid <= 0)
        return;
    g.setCell(row, 1, GetFreqText(r.RX_Fre));
    g.setCell(row, 2, GetTxFreqText(r.RX_Fre, r.Dup, r.Offset_Fre));
    g.setCell(row, 3, GetChannelTypeText(r.Type));
    g.setCell(row, 4, GetPowerText(r.Power));
    g.setCell(row, 5, GetBandwidthText(r.WN));
    g.setCell(row, 6, GetShownToneText(r.Dec_Type, r.Dec_CTCSS, r.Dec_DCS, r.Define_CTCSS));
    g.setCell(row, 7, GetShownToneText(r.Enc_Type, r.Enc_CTCSS, r.Enc_DCS, r.Define_CTCSS));
    g.setCell(row, 8, clean(r.Name));
    g.setCell(row, 9, Mod_Show_CBL::GetContactName(r.Call_ID));
    g.setCell(row, 10, Mod_Show_CBL::GetRadioIdName(r.Own_ID)); // "" outside 0..249
    g.setCell(row, 11, GetOptSignalText(r.RPGA, r.DTMFCode, r.RPGRCODE_2T, r.RPGRCODE_5T, r.ExtValue));
}

void renderContact(int i, int row, GridCells& g)
{
    const ContactRec& r = gContactList[static_cast<std::size_t>(i)];
    if (r.Valid <= 0)
        return;
    // Without vibration the editor offers none and ring only; a vibrating alert shows as stored.
    const int rings = gFeatureFlags[FeatureFlag::Vibration] != 0 ? 4 : 2;
    g.setCell(row, 1, dec(r.Code));
    g.setCell(row, 2, GetEntryText(10553, rings, r.Ring));
    g.setCell(row, 3, clean(r.Name));
    g.setCell(row, 4, clean(r.City));
    g.setCell(row, 5, GetEntryText(10550, 3, r.Call_Type));
    g.setCell(row, 6, clean(r.CallSign));
    g.setCell(row, 7, clean(r.Prov));
    g.setCell(row, 8, clean(r.Country));
    g.setCell(row, 9, clean(r.Remarks));
}

// Column 2 shows the member count as stored, and the two priority channels show as channel-choice
// texts with an empty default.
void renderScanList(int i, int row, GridCells& g)
{
    const ScanListRec& r = gScanListTable[static_cast<std::size_t>(i)];
    if (r.Valid <= 0)
        return;
    const ScanSettingRec& s = r.Settings;
    g.setCell(row, 1, clean(r.name));
    g.setCell(row, 2, dec(r.MemberSet.cH_Count));
    g.setCell(row, 3, GetEntryText(2430, 2, s.Scn_Mode));
    g.setCell(row, 4, Mod_Show_CBL::GetChannelChoiceText(s.Scn_PriorityCH1, QString()));
    g.setCell(row, 5, Mod_Show_CBL::GetChannelChoiceText(s.Scn_PriorityCH2, QString()));
    // As the scan-list editor's lists show them: look-back 0.5 to 5.0, drop-out and dwell 0.1 to 5.0.
    g.setCell(row, 6, GetShownTenthsText(s.Scn_LookBackTimeA, 5, 50));
    g.setCell(row, 7, GetShownTenthsText(s.Scn_LookBackTimeB, 5, 50));
    g.setCell(row, 8, GetShownTenthsText(s.Scn_DropoutDelay, 1, 50));
    g.setCell(row, 9, GetShownTenthsText(s.Scn_DwellTime, 1, 50));
}

// Unlike the other renderers, no Valid check is made: every record within the table is drawn.
void renderZoneBars(int i, int row, GridCells& g)
{
    // Fields by position: Enable, Zone, latitude degree/minutes/hundredths/side, the same for
    // longitude, then the number.
    const ZoneBarsRec& r = gZoneBarsList[static_cast<std::size_t>(i)];
    g.setCell(row, 1, GetEntryText(39006, 2, r.Zone1));
    // A zone index past the name list, or into an empty list, shows blank.
    g.setCell(row, 2, r.Zone2 < gZoneNames.size() ? gZoneNames.at(r.Zone2) : QString());
    g.setCell(row, 3, dec(r.Option1));
    g.setCell(row, 4, dec(r.LatDegree));
    g.setCell(row, 5, dec(r.LatMinute));
    g.setCell(row, 6, GetEntryText(10913, 2, r.LatSide));
    g.setCell(row, 7, dec(r.Option2));
    g.setCell(row, 8, dec(r.LonDegree));
    g.setCell(row, 9, dec(r.LonMinute));
    g.setCell(row, 10, GetEntryText(10915, 2, r.LonSide));
    g.setCell(row, 11, dec(r.Number));
}

// Shared by the three SMS tables; attrBase picks the text group for the attribute. Without readed,
// column 2 stays as the row clear left it.
void renderSms(const SmsRec& r, int row, GridCells& g, int attrBase, bool readed)
{
    if (r.Valid <= 0)
        return;
    g.setCell(row, 1, dec(r.Code));
    if (readed)
        g.setCell(row, 2, GetEntryText(11050, 2, r.Readed));
    g.setCell(row, 3, GetEntryText(attrBase, 3, r.Attr)); // private, group and all call
    g.setCell(row, 4, GetOneLineText(r.Context.view()));
}

// The names are joined with no separator. The count shown in column 2 is G_Count as stored.
void renderGroupList(int i, int row, GridCells& g)
{
    const GCallListRec& r = gGCallList[static_cast<std::size_t>(i)];
    if (r.Valid <= 0)
        return;
    g.setCell(row, 1, clean(r.G_Name));
    g.setCell(row, 2, dec(r.G_Count));
    // Members are drawn only up to G_Count, clamped to the array: 40 with 32 slots shows 32 names,
    // and a negative count shows none.
    const int n = std::clamp<int>(r.G_Count, 0, static_cast<int>(r.Members.size()));
    QString names;
    for (int s = 0; s < n; ++s)
        names += Mod_Show_CBL::GetContactName(r.Members[static_cast<std::size_t>(s)]);
    g.setCell(row, 3, names);
}

} // namespace

const QStringList& ZoneNameList()
{
    return gZoneNames;
}

// Zones come first, in table order, then 240 entries for j = 15 to 254: blank, except "Off" for
// 254. "Off" therefore lands at index gZoneList.size() + 239; with 16 zones that is 255.
void RebuildZoneNameList()
{
    QStringList names;
    names.reserve(256);
    for (const ZoneRec& z : gZoneList)
        names.append(z.ZoneName.str()); // as stored, not cleaned
    for (int j = 15; j <= 254; ++j)
        names.append(j == 254 ? QStringLiteral("Off") : QString());
    gZoneNames = std::move(names);
}

void ClearZoneNameList()
{
    gZoneNames.clear();
}

// Below 0.001 shows nothing. Below 1 the value is multiplied by 1000 and formatted "#0.00" with "
// KHz", so 0.6 is formatted as 600. Anything from 1 up goes through GetFreqText with " MHz".
QString GetOffsetFreqText(double value)
{
    if (value < 0.001)
        return {};
    if (value < 1)
        return platform::num::format(value * 1000, QStringLiteral("#0.00")) + QStringLiteral(" KHz");
    return GetFreqText(value) + QStringLiteral(" MHz");
}

// Negative values show as 00:00:00. 3725 seconds gives 1 hour, 62 % 60 = 2 minutes and 5 seconds,
// so "01:02:05". Hours above 99 keep all their digits, since rightJustified only pads.
QString GetDurationText(int32_t seconds)
{
    const int64_t s = std::max<int64_t>(0, seconds);
    const auto two = [](int64_t v) { return QString::number(v).rightJustified(2, u'0'); };
    return two(s / 3600) + u':' + two((s / 60) % 60) + u':' + two(s % 60);
}

void ShowGridRowByData(int16_t kind, int32_t row, GridCells& g)
{
    // Row 0 holds the titles and is never a data row.
    if (row < 1 || row >= g.rowCount())
        return;
    const int cols = g.columnCount();
    // Clearing first means a record that became invalid, or a renderer that writes fewer columns,
    // leaves no text from the last draw.
    for (int c = 1; c < cols; ++c)
        g.setCell(row, c, QString());
    // Grid row 1 is table index 0.
    const int i = row - 1;
    // A grid whose rows exceed its table (never by design) draws nothing past the table's end.
    const auto in = [i](const auto& table) { return i < static_cast<int>(table.size()); };
    switch (kind) {
    case ListKind::Channel:
        if (in(gChannelList))
            renderChannel(i, row, g);
        break;
    case ListKind::RadioId:
        if (in(gRadioIdList) && gRadioIdList[i].Valid > 0) {
            g.setCell(row, 1, dec(gRadioIdList[i].Code));
            g.setCell(row, 3, clean(gRadioIdList[i].Name));
        }
        break;
    case ListKind::Zone:
        if (in(gZoneList) && gZoneList[i].Valid > 0) {
            g.setCell(row, 3, clean(gZoneList[i].ZoneName));
            g.setCell(row, 4, dec(gZoneList[i].MemberSet.CH_Count));
        }
        break;
    case ListKind::ScanList:
        if (in(gScanListTable))
            renderScanList(i, row, g);
        break;
    case ListKind::AddressBook:
        if (in(gAddressBookList) && gAddressBookList[i].Valid > 0) {
            const AddressBookRec& r = gAddressBookList[i];
            g.setCell(row, 1, Mod_Show_CBL::GetTextLeft(r.CallID.str(), r.Num));
            g.setCell(row, 2, clean(r.CBName));
        }
        break;
    case ListKind::Contact:
        if (in(gContactList))
            renderContact(i, row, g);
        break;
    case ListKind::RoamZone:
        if (in(gRoamZoneList) && gRoamZoneList[i].Valid > 0) {
            g.setCell(row, 1, clean(gRoamZoneList[i].Name));
            g.setCell(row, 2, dec(gRoamZoneList[i].RomaCH_Count));
        }
        break;
    case ListKind::RoamChannel:
        if (in(gRoamChannelList) && gRoamChannelList[i].Valid > 0) {
            const RoamChannelRec& r = gRoamChannelList[i];
            g.setCell(row, 1, GetFreqText(r.RX_Freq));
            g.setCell(row, 2, GetFreqText(r.TX_Freq));
            // The editor's last entries (colour code 16, slot 2) stand for none; beyond them, kept.
            g.setCell(row, 3, r.CC <= kMaxColorCode + 1 ? GetColorCodeText(r.CC) : ModPubFun::KeptEntryText(r.CC));
            g.setCell(row, 4, r.Slot <= 2 ? GetTimeSlotText(r.Slot) : ModPubFun::KeptEntryText(r.Slot));
            g.setCell(row, 5, clean(r.WCName));
        }
        break;
    case ListKind::CallLog:
        if (in(gCallLogList) && gCallLogList[i].Valid > 0) {
            const CallLogRec& r = gCallLogList[i];
            g.setCell(row, 1, dec(r.CallID));
            g.setCell(row, 2, GetDateTimeText(r.Year, r.Month, r.Day, r.Hour, r.Minute, r.Second));
            g.setCell(row, 3, GetDurationText(r.Duration));
        }
        break;
    case ListKind::ZoneBars:
        if (in(gZoneBarsList))
            renderZoneBars(i, row, g);
        break;
    case ListKind::SmsList1:
        if (in(gSmsList1))
            renderSms(gSmsList1[i], row, g, 11052, true);
        break;
    case ListKind::SmsList2:
        if (in(gSmsList2))
            renderSms(gSmsList2[i], row, g, 11150, false);
        break;
    case ListKind::SmsContent:
        if (in(gSmsContentList))
            renderSms(gSmsContentList[i], row, g, 11250, false);
        break;
    case ListKind::GCallList:
        if (in(gGCallList))
            renderGroupList(i, row, g);
        break;
    case ListKind::EncryptCode:
        // The code is shown as hexadecimal text with width argument 4.
        if (in(gEncryptCodeList))
            g.setCell(row, 1, ModPubFun::GetHexText(gEncryptCodeList[i].Code_N, 4));
        break;
    case ListKind::AutoRepeaterOffset:
        if (in(gAutoRepOffsetList))
            g.setCell(row, 1, GetOffsetFreqText(gAutoRepOffsetList[i]));
        break;
    case ListKind::EncryptKey:
        if (in(gEncryptKeyList)) {
            const EncryptKeyRec& r = gEncryptKeyList[i];
            // A key id of 0 shows language text 39006 instead of a number.
            g.setCell(row, 1, r.key_id == 0 ? lang(39006) : dec(r.key_id));
            g.setCell(row, 2, r.EMG_Key.str()); // as stored
        }
        break;
    default: // 13, 14, 17: nothing beyond the cleared row
        break;
    }
}

} // namespace Mod_Edit
