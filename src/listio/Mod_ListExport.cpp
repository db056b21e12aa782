/*
 * Turns the in-memory codeplug lists into CSV text, one file per list kind, and writes that file
 * to disk. headerCells and dataCells build matching title and data cells for each kind, adding
 * extra columns when gSameName is set and optional contact columns under feature flags. JoinCells
 * quotes the cells into lines, and BuildFileText stacks a title line and the line of every written
 * record. GetValueText turns stored choice codes into texts through valueText and caches them per
 * file; a code with no text becomes a kept text that KeptValueOf can read back. MakeFile encodes
 * the text to the code page and checks that it survives, then ExportToFile writes it through the
 * replaceable fileWriter and reports failures or member names holding "|".
 */
#include "listio/Mod_ListExport.h"

#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "core/Mod_Edit_Format.h"
#include "listio/ListFileTexts.h"
#include "listio/Mod_ListPort.h"
#include "listio/Mod_List_Fun.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Prompt.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <limits>

namespace Mod_ListExport {
namespace {

// Title and option texts are looked up by numeric ID in the list file text tables; the IDs are
// passed through unchanged.
QString T(long long id) { return ListFileTexts::Other(id); }
QString O(long long id) { return ListFileTexts::Option(id); }
// Read on every call, so a change of gSameName or gFeatureFlags between exports changes the
// columns of the next file.
bool sameName() { return gSameName > 0; }
bool flag(int f) { return gFeatureFlags[static_cast<size_t>(f)] != 0; }

// Digits written here: QString::number goes the general way, and every row an export writes, or
// an import compares with, makes two or more.
QString num(long long v)
{
    // 24 char16_t give room for the 20 digits of the largest unsigned 64-bit value plus a sign;
    // digits are filled from the end backwards.
    char16_t digits[24];
    char16_t* const end = digits + 24;
    char16_t* p = end;
    // Negating in unsigned arithmetic keeps the lowest long long from overflowing: v = -305 gives
    // u = 305, the loop writes 5, 0, 3 right to left, and the sign goes in front to give "-305".
    unsigned long long u = v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    do {
        *--p = static_cast<char16_t>(u'0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (v < 0)
        *--p = u'-';
    return QString(reinterpret_cast<const QChar*>(p), end - p);
}
template <std::size_t N>
QString fixed(const FixedText<N>& t) { return ModShowFreFun::RTrimNul(t); }
QString f5(double v) { return platform::num::format(v, QStringLiteral("#0.00000")); }
QString f1(double v) { return platform::num::format(v, QStringLiteral("#0.0")); }
QString f2(int v) { return platform::num::format(v, QStringLiteral("#00.00")); }
// Shortest decimal text of up to 15 significant digits, never with an exponent.
QString general(double v) { return platform::num::format(v, QStringLiteral("#0.##############")); }
// A frequency of a member: -1 for a channel not in use.
QString freqText(double v) { return v == -1 ? QStringLiteral("-1") : general(v); }

// A product the cell holds as a 16-bit value; a larger one fails the file.
QString int16Product(int value, int factor, long recordNumber)
{
    // For example, 2000 × 20 = 40000 lies above 32767 and throws RowError naming the record, while
    // 1500 × 20 = 30000 is written as "30000".
    const long p = static_cast<long>(value) * factor;
    if (p < std::numeric_limits<int16_t>::min() || p > std::numeric_limits<int16_t>::max())
        throw RowError(T(29151).arg(recordNumber));
    return num(p);
}

// Title of an extra column shown only when gSameName is set: the base title, a blank, then a
// qualifier text.
QString withBlank(long long a, long long b) { return T(a) + QLatin1Char(' ') + T(b); }

// Titles and their order must match the Contact case of dataCells, where the same feature flags
// add the matching cells, so the two lists always have the same length.
QStringList contactTitles()
{
    QStringList t{T(10500), QStringLiteral("Radio ID")};
    if (flag(FeatureFlag::ContactCallsign))
        t << QStringLiteral("Callsign");
    t << QStringLiteral("Name");
    if (flag(FeatureFlag::ContactCity))
        t << QStringLiteral("City");
    if (flag(FeatureFlag::ContactState))
        t << QStringLiteral("State");
    if (flag(FeatureFlag::ContactCountry))
        t << QStringLiteral("Country");
    if (flag(FeatureFlag::ContactRemarks))
        t << QStringLiteral("Remarks");
    t << T(10505) << T(10502);
    return t;
}

// Each case's titles line up one by one with the cells dataCells builds for the same kind,
// including the extra columns added when sameName() is true. Changing one side without the other
// shifts every later column. A kind with no case gives an empty list, and so an empty title row.
QStringList headerCells(int kind)
{
    const bool sn = sameName();
    switch (kind) {
    case ListFileKind::Channel: {
        QStringList t{T(10000), T(20001), T(20010), T(10002), T(20020), T(20021), T(20022), T(20023), T(20024), T(20025)};
        // The contact ID column follows the contact name, as it does in dataCells.
        if (sn)
            t << withBlank(20025, 20510);
        t << T(20026) << T(20027) + QLatin1Char('/') + T(20081) << T(20028) << T(20029) << T(20030) << T(20031)
          << T(20032) << T(20033) << T(20034) << T(20035) << T(20036) << T(20037) << T(20040) << T(20041) << T(20042)
          << T(20043) << T(20039) << T(20045) << T(20046) << T(20047) << T(20048) << T(20002) << T(20049);
        return t;
    }
    case ListFileKind::RadioId: return {T(10100), T(10101), T(10103)};
    case ListFileKind::Zone: {
        QStringList t{T(10200), T(20211), T(20202)};
        // Two extra columns for the receive and transmit frequencies of the members.
        if (sn)
            t << withBlank(20202, 99014) << withBlank(20202, 99015);
        return t;
    }
    case ListFileKind::ScanList: {
        QStringList t{T(10300), T(20301), T(20303)};
        if (sn)
            t << withBlank(20303, 99014) << withBlank(20303, 99015);
        t << T(2402) << T(2403) << T(2404);
        if (sn)
            t << withBlank(2404, 99014) << withBlank(2404, 99015);
        t << T(2405);
        if (sn)
            t << withBlank(2405, 99014) << withBlank(2405, 99015);
        t << T(2406) << T(2407) << T(2408) << T(2409) << T(2410);
        return t;
    }
    case ListFileKind::AddressBook: return {T(10400), T(10401), T(10402)};
    case ListFileKind::Contact: return contactTitles();
    case ListFileKind::Sms: return {T(11200), T(11204)};
    case ListFileKind::FmRadio: return {T(11300), T(11301), T(11302)};
    case ListFileKind::GCallList: {
        QStringList t{T(11500), T(11501), T(11503)};
        if (sn)
            t << withBlank(11503, 20510);
        return t;
    }
    case ListFileKind::Tone5Code: return {O(60053), O(60079), O(60061), O(60080), O(60305)};
    case ListFileKind::Tone2Code: return {O(60053), O(60054), O(60055), O(60304)};
    case ListFileKind::DtmfCode: return {T(20030), T(1602)};
    case ListFileKind::QuickCall: return {T(30310), T(30311), T(30312)};
    case ListFileKind::StatusMsg: return {T(30320), T(30321)};
    case ListFileKind::OneKey: {
        QStringList t{T(30330), T(30331), T(30332), T(30333), T(30334)};
        if (sn)
            t << withBlank(30334, 20510);
        t << T(30335) << T(30336);
        return t;
    }
    case ListFileKind::RoamChannel: return {T(10700), T(10701), T(10702), T(10703), T(10704), T(10705)};
    case ListFileKind::RoamZone: return {T(10600), T(10601), T(10602)};
    case ListFileKind::Aprs: {
        QStringList t{T(29945), T(29935), T(29936), T(29938), QStringLiteral("LatiDegree"), QStringLiteral("LatiMinInt"),
                      QStringLiteral("LatiMinMark"), T(29940), QStringLiteral("LongtiDegree"),
                      QStringLiteral("LongtiMinInt"), QStringLiteral("LongtiMinMark"), T(299402)};
        // Eight pairs of channel and slot titles, numbered 1 to 8, match the eight DigiUpChan and
        // DigiAprsSlot pairs of the data row.
        for (int i = 1; i <= 8; ++i)
            t << QStringLiteral("channel%1").arg(i) << QStringLiteral("slot%1").arg(i);
        t << T(29921) << T(29949) << T(29937) << T(29911) << T(29943) << T(29912) << T(29944) << T(29914) << T(29915)
          << T(29913) << T(29916) << T(29910) << T(29931) << T(29932) << T(29933) << T(29934) << T(29946);
        return t;
    }
    case ListFileKind::ZoneBars:
        return {T(22000), T(22001), T(22002), T(22005), T(22006), T(22009),
                T(22003), T(22003) + QLatin1Char('1'), T(22007), T(22007) + QLatin1Char('1'), T(22010)};
    case ListFileKind::MdcCode: return {T(10000), T(23010), T(23013), T(23014), T(23011), T(23012), T(23015)};
    default: return {};
    }
}

// Member texts joined by "|", with a note of the first member whose text holds the separator.
struct Members
{
    QStringList texts;
    void add(const QString& t) { texts << t; }
    QString joined() const { return texts.join(QLatin1Char('|')); }
};

// Records whose member names hold "|": the file is written, the user warned once.
long gBarRecord = 0;
// Only the first record with a bar in a member name is kept for the whole export, because
// gBarRecord stays set until MakeFile clears it. Only names are checked, not frequency or ID
// texts.
void noteBars(const Members& m, long recordNumber)
{
    if (gBarRecord == 0)
        for (const QString& t : m.texts)
            if (t.contains(QLatin1Char('|'))) {
                gBarRecord = recordNumber;
                return;
            }
}

QString scanChoiceFreq(int code, bool tx)
{
    // The code is shifted down by 2 before the channel lookup, so code 5 reads the frequencies of
    // channel 3.
    const double f = tx ? Mod_Show_CBL::GetChannelTxFreq(code - 2) : Mod_Show_CBL::GetChannelRxFreq(code - 2);
    return freqText(f);
}

// With CallAttr 1 the target is quick call 1 to 4 when that quick call's Kind is above 0; with
// CallAttr 2 it is the name of contact CallList - 1; anything else gives text 30350.
QString oneKeyTarget(const OneKeyRec& k)
{
    if (k.CallList > 0) {
        if (k.CallAttr == 1) {
            if (k.CallList >= 1 && k.CallList <= 4 && gOneTouch.QuickCalls[static_cast<size_t>(k.CallList - 1)].Kind > 0)
                return QStringLiteral("QuickCall ") + num(k.CallList);
        } else if (k.CallAttr == 2) {
            return Mod_Show_CBL::GetContactName(k.CallList - 1);
        }
    }
    return T(30350);
}

// The longer rows take the room their cells need at once: the import builds the row of the record
// at every row's number it reads.
QStringList dataCells(int kind, long n)
{
    const bool sn = sameName();
    // n is 1-based. Callers check it against the list capacity first, because the record arrays
    // are indexed here without a bound check.
    const size_t i = static_cast<size_t>(n - 1);
    switch (kind) {
    case ListFileKind::Channel: {
        const ChannelRec& c = gChannelList[i];
        // A record whose Valid is 0 or below gives no cells, and so no row.
        if (c.Valid <= 0)
            return {};
        QStringList t;
        t.reserve(34);
        // The transmit frequency text is worked out from RX_Fre, Dup and Offset_Fre rather than
        // stored.
        t << num(n) << fixed(c.Name) << f5(c.RX_Fre) << Mod_Edit::GetTxFreqText(c.RX_Fre, c.Dup, c.Offset_Fre)
          << GetValueText(0, 4, c.Type) << GetValueText(0, 5, c.Power) << GetValueText(0, 6, c.WN)
          << Mod_Edit::GetShownToneText(c.Dec_Type, c.Dec_CTCSS, c.Dec_DCS, c.Define_CTCSS)
          << Mod_Edit::GetShownToneText(c.Enc_Type, c.Enc_CTCSS, c.Enc_DCS, c.Define_CTCSS)
          << Mod_Show_CBL::GetContactName(c.Call_ID);
        if (sn)
            t << num(Mod_Show_CBL::GetContactId(c.Call_ID));
        // DTMF, 2-tone and 5-tone codes are stored from 0 and written from 1, so a stored 0 is
        // written "1". A slot of 0 or 1 is written "1" or "2", and any other slot becomes a kept
        // text. Define_CTCSS is held in tenths: 885 is written "88.5". RepLock gets the channel
        // Type as its extra value.
        t << Mod_Show_CBL::GetRadioIdName(c.Own_ID) << GetValueText(0, 11, c.RepLock, c.Type)
          << GetValueText(0, 12, c.SQLCON) << GetValueText(0, 13, c.RPGA) << num(c.DTMFCode + 1)
          << num(c.RPGRCODE_2T + 1) << num(c.RPGRCODE_5T + 1) << GetValueText(0, 17, c.Ptt_ID) << num(c.CC)
          << (c.Slot == 0 ? QStringLiteral("1") : c.Slot == 1 ? QStringLiteral("2") : KeptValueText(c.Slot)) << QString()
          << Mod_Show_CBL::GetGroupListName(c.GroupID) << GetValueText(0, 22, c.OVIE) << GetValueText(0, 23, c.Invert)
          << GetValueText(0, 24, c.TDMA) << GetValueText(0, 25, c.TRUNK) << GetValueText(0, 26, c.EMG_Kind)
          << GetValueText(0, 27, c.EMG_Key) << GetValueText(0, 28, c.OacsuSet) << GetValueText(0, 29, c.TalkAround)
          << GetValueText(0, 30, c.Alone) << f1(c.Define_CTCSS / 10.0) << GetValueText(0, 32, c.GPS_Report);
        return t;
    }
    case ListFileKind::RadioId: {
        const RadioIdRec& r = gRadioIdList[i];
        if (r.Valid <= 0)
            return {};
        return {num(n), num(r.Code), fixed(r.Name)};
    }
    case ListFileKind::Zone: {
        const ZoneRec& z = gZoneList[i];
        if (z.Valid <= 0)
            return {};
        Members names, rx, tx;
        // The stored count is clamped to 0..16, so a negative count writes no members and a larger
        // one writes at most 16.
        const int count = std::clamp<int>(z.MemberSet.CH_Count, 0, 16);
        for (int s = 0; s < count; ++s) {
            const int ch = z.MemberSet.Members[static_cast<size_t>(s)];
            names.add(Mod_Show_CBL::GetChannelName(ch, QString()));
            rx.add(freqText(Mod_Show_CBL::GetChannelRxFreq(ch)));
            tx.add(freqText(Mod_Show_CBL::GetChannelTxFreq(ch)));
        }
        noteBars(names, n);
        // With sameName, the receive and transmit lists follow the names, one entry per member in
        // the same order.
        QStringList t{num(n), fixed(z.ZoneName), names.joined()};
        if (sn)
            t << rx.joined() << tx.joined();
        return t;
    }
    case ListFileKind::ScanList: {
        const ScanListRec& s = gScanListTable[i];
        if (s.Valid <= 0)
            return {};
        Members names, rx, tx;
        // Clamped to 0..32 members, as zone members are clamped to 16.
        const int count = std::clamp<int>(s.MemberSet.cH_Count, 0, 32);
        for (int m = 0; m < count; ++m) {
            const int ch = s.MemberSet.MemberChannels[static_cast<size_t>(m)];
            names.add(Mod_Show_CBL::GetChannelName(ch, QString()));
            rx.add(freqText(Mod_Show_CBL::GetChannelRxFreq(ch)));
            tx.add(freqText(Mod_Show_CBL::GetChannelTxFreq(ch)));
        }
        noteBars(names, n);
        const ScanSettingRec& st = s.Settings;
        QStringList t;
        t.reserve(18);
        t << num(n) << fixed(s.name) << names.joined();
        if (sn)
            t << rx.joined() << tx.joined();
        t << GetValueText(3, 3, st.Scn_Mode) << GetValueText(3, 4, st.Scn_PriorityCh)
          << Mod_Show_CBL::GetChannelChoiceText(st.Scn_PriorityCH1, QString());
        // Each priority channel choice is followed, under sameName, by its receive and transmit
        // frequencies.
        if (sn)
            t << scanChoiceFreq(st.Scn_PriorityCH1, false) << scanChoiceFreq(st.Scn_PriorityCH1, true);
        t << Mod_Show_CBL::GetChannelChoiceText(st.Scn_PriorityCH2, QString());
        if (sn)
            t << scanChoiceFreq(st.Scn_PriorityCH2, false) << scanChoiceFreq(st.Scn_PriorityCH2, true);
        t << GetValueText(3, 7, st.Scn_RevertCh) << Mod_Edit::GetShownTenthsText(st.Scn_LookBackTimeA, 5, 50)
          << Mod_Edit::GetShownTenthsText(st.Scn_LookBackTimeB, 5, 50)
          << Mod_Edit::GetShownTenthsText(st.Scn_DropoutDelay, 1, 50)
          << Mod_Edit::GetShownTenthsText(st.Scn_DwellTime, 1, 50);
        return t;
    }
    case ListFileKind::AddressBook: {
        const AddressBookRec& a = gAddressBookList[i];
        if (a.Valid <= 0)
            return {};
        return {num(n), fixed(a.CallID), fixed(a.CBName)};
    }
    case ListFileKind::Contact: {
        const ContactRec& c = gContactList[i];
        if (c.Valid <= 0)
            return {};
        QStringList t;
        t.reserve(11);
        t << num(n) << num(c.Code);
        // Optional columns are added under the same flags, and in the same order, as in
        // contactTitles.
        if (flag(FeatureFlag::ContactCallsign))
            t << fixed(c.CallSign);
        t << fixed(c.Name);
        if (flag(FeatureFlag::ContactCity))
            t << fixed(c.City);
        if (flag(FeatureFlag::ContactState))
            t << fixed(c.Prov);
        if (flag(FeatureFlag::ContactCountry))
            t << fixed(c.Country);
        if (flag(FeatureFlag::ContactRemarks))
            t << fixed(c.Remarks);
        t << GetValueText(5, 8, c.Call_Type) << GetValueText(5, 9, c.Ring);
        return t;
    }
    case ListFileKind::Sms: {
        const SmsRec& s = gSmsContentList[i];
        if (s.Valid <= 0)
            return {};
        return {num(n), fixed(s.Context)};
    }
    case ListFileKind::GCallList: {
        const GCallListRec& g = gGCallList[i];
        if (g.Valid <= 0)
            return {};
        Members names, ids;
        // Clamped to 0..64 members. With sameName, each member's contact ID follows in a second
        // "|" list.
        const int count = std::clamp<int>(g.G_Count, 0, 64);
        for (int m = 0; m < count; ++m) {
            const int32_t c = g.Members[static_cast<size_t>(m)];
            names.add(Mod_Show_CBL::GetContactName(c));
            ids.add(num(Mod_Show_CBL::GetContactId(c)));
        }
        noteBars(names, n);
        QStringList t{num(n), fixed(g.G_Name), names.joined()};
        if (sn)
            t << ids.joined();
        return t;
    }
    case ListFileKind::Tone5Code: {
        const Tone5CodeRec& r = gTone5.IdList[i];
        // Valid below 1 skips the record, the same test as 0 or below for an integer.
        if (r.Valid < 1)
            return {};
        return {num(n), fixed(r.Tones), GetValueText(9, 2, r.ToneSet), num(r.ToneLong), fixed(r.ToneShow)};
    }
    case ListFileKind::Tone2Code: {
        const Tone2CodeRec& r = gTone2.Codes[i];
        if (r.Valid <= 0)
            return {};
        return {num(n), f1(r.FirstTone), f1(r.SecondTone), fixed(r.ToneShow)};
    }
    case ListFileKind::DtmfCode: {
        const DtmfCodeRec& r = gDtmf.Codes[i];
        // A DTMF record is tested by its Length: 0 or below marks it unused, and the code text is
        // cut to Length characters.
        if (r.Length <= 0)
            return {};
        return {num(n), fixed(r.Code).left(r.Length)};
    }
    case ListFileKind::QuickCall: {
        const QuickCallRec& q = gOneTouch.QuickCalls[i];
        // Quick calls have no validity test, so every slot up to the capacity gets a row.
        return {num(n), GetValueText(12, 1, q.Kind), GetValueText(12, 2, q.Call_ID)};
    }
    case ListFileKind::StatusMsg: {
        const StatusMsgRec& s = gOneTouch.StatusMsgs[i];
        if (s.Valid < 1)
            return {};
        return {num(n), fixed(s.Content)};
    }
    case ListFileKind::OneKey: {
        // One-key entries have no validity test either; every slot up to the capacity is written.
        const OneKeyRec& k = gOneTouch.OneKeys[i];
        QStringList t{num(n), GetValueText(14, 1, k.Kind), GetValueText(14, 2, k.MenuType),
                      GetValueText(14, 3, k.CallAttr), oneKeyTarget(k)};
        // A key that calls no contact in use has no call ID to give.
        if (sn) {
            const int32_t id = k.CallAttr == 2 ? Mod_Show_CBL::GetContactId(k.CallList - 1) : -1;
            t << (id >= 0 ? num(id) : QString());
        }
        t << GetValueText(14, 5, k.CallKind) << num(k.Content_ID);
        return t;
    }
    case ListFileKind::RoamChannel: {
        const RoamChannelRec& r = gRoamChannelList[i];
        if (r.Valid <= 0)
            return {};
        // A colour code above kMaxColorCode + 1 or a slot above 2 has no text, so it is written as
        // a kept text that the import can read back.
        return {num(n), f5(r.RX_Freq), f5(r.TX_Freq),
                r.CC <= Mod_Edit::kMaxColorCode + 1 ? Mod_Edit::GetColorCodeText(r.CC) : KeptValueText(r.CC),
                r.Slot <= 2 ? Mod_Edit::GetTimeSlotText(r.Slot) : KeptValueText(r.Slot), fixed(r.WCName)};
    }
    case ListFileKind::RoamZone: {
        const RoamZoneRec& z = gRoamZoneList[i];
        if (z.Valid < 1)
            return {};
        Members names;
        // Clamped to 0..64 members; an unused or out-of-range roaming channel gives an empty name.
        const int count = std::clamp<int>(z.RomaCH_Count, 0, 64);
        for (int m = 0; m < count; ++m)
            names.add(GetRoamChannelName(z.Members[static_cast<size_t>(m)]));
        noteBars(names, n);
        return {num(n), fixed(z.Name), names.joined()};
    }
    case ListFileKind::Aprs: {
        // The APRS settings are one record. Every n within the capacity writes the same row, and n
        // only names the record in an overflow error.
        const AprsRec& a = gAprs;
        QStringList t{num(a.AprsTxPower), num(a.AprsTxSpace), num(a.AprsFixTime), num(a.FixPoinsion),
                      num(a.LatiDegree), num(a.LatiMinInt), num(a.LatiMinMark), num(a.LatiKind),
                      num(a.LongtiDegree), num(a.LongtiMinInt), num(a.LongtiMinMark), num(a.LongtiKind)};
        for (size_t j = 0; j < 8; ++j)
            t << num(a.DigiUpChan[j]) << num(a.DigiAprsSlot[j]);
        t << num(a.DigiUpId) << num(a.DigiUpAttr) << num(a.AprsBeep) << fixed(a.DestAdd) << num(a.DestId)
          << fixed(a.SourceAdd) << num(a.SourceId) << fixed(a.GpsTable) << fixed(a.GpsIcon) << fixed(a.GateAdd)
          << fixed(a.AprsTxText) << general(a.AprsTxFreq) << int16Product(a.AprsTxDelay, 20, n) << num(a.AprsTxCdt)
          << num(a.AprsCtc) << num(a.AprsDcs) << int16Product(a.AprsPrewave, 10, n);
        return t;
    }
    case ListFileKind::ZoneBars: {
        // Zone bars have no validity test, so every record up to the capacity is written.
        const ZoneBarsRec& z = gZoneBarsList[i];
        return {num(z.Zone1), num(z.Zone2), num(z.Option1), num(z.LatSide), num(z.Option2), num(z.LonSide),
                f2(z.LatDegree), f2(z.LatMinute), f2(z.LonDegree), f2(z.LonMinute), num(z.Number)};
    }
    case ListFileKind::MdcCode: {
        const MdcIdRec& m = gMdc.IdList[i];
        // Only a Valid of exactly 0 skips an MDC record.
        if (m.Valid == 0)
            return {};
        return {num(n), num(m.Option2), num(m.Id2), num(m.Id), num(m.Option1), num(m.Option3), fixed(m.Name)};
    }
    default: return {};
    }
}

} // namespace

// Reserves room for a comma and two quotes per cell, plus one for a trailing comma; doubled quotes
// may grow the string past that. Cells 1 and A"B give "1","A""B".
QString JoinCells(const QStringList& cells, bool trailingComma)
{
    QString line;
    qsizetype size = 1;
    for (const QString& c : cells)
        size += c.size() + 3;
    line.reserve(size);
    for (qsizetype k = 0; k < cells.size(); ++k) {
        if (k > 0)
            line += QLatin1Char(',');
        line += QLatin1Char('"');
        QString c = cells[k];
        // Quotes are doubled so that names with quotes and commas read back as one cell.
        if (c.contains(QLatin1Char('"')))
            c.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        line += c;
        line += QLatin1Char('"');
    }
    // Zone title and data rows end with a comma, as WriteHeaderRow and WriteDataRow ask.
    if (trailingComma)
        line += QLatin1Char(',');
    return line;
}

QString WriteHeaderRow(int kind)
{
    return JoinCells(headerCells(kind), kind == ListFileKind::Zone);
}

QString WriteDataRow(int kind, long recordNumber)
{
    // The range test comes before dataCells, which indexes the record arrays by recordNumber - 1
    // with no check of its own. A capacity below 1 rejects every record.
    if (recordNumber < 1 || recordNumber > Mod_ListPort::GetListCapacity(kind))
        return {};
    const QStringList cells = dataCells(kind, recordNumber);
    // An empty cell list marks a record that is not written, so the result is "" rather than a
    // line of empty quotes.
    if (cells.isEmpty())
        return {};
    return JoinCells(cells, kind == ListFileKind::Zone);
}

QStringList HeaderCells(int kind) { return headerCells(kind); }

QStringList DataCells(int kind, long recordNumber)
{
    if (recordNumber < 1 || recordNumber > Mod_ListPort::GetListCapacity(kind))
        return {};
    return dataCells(kind, recordNumber);
}

namespace {

// Picks a value's text by the code kind × 100 + column. GetValueText(3, 4, 2) gives code 304 and
// the text T(2403) followed by "2". Only case 11 reads extra.
QString valueText(int kind, int column, int value, int extra)
{
    // pick falls back to the text of otherwise, or to "" when otherwise is 0; only falls back to a
    // kept text.
    auto pick = [&](std::initializer_list<std::pair<int, long long>> items, long long otherwise) {
        for (const auto& [v, id] : items)
            if (v == value)
                return T(id);
        return otherwise ? T(otherwise) : QString();
    };
    // A value no text stands for is written as the windows show it, and read back as itself.
    auto kept = [&] { return Mod_ListExport::KeptValueText(value); };
    auto only = [&](std::initializer_list<std::pair<int, long long>> items) {
        for (const auto& [v, id] : items)
            if (v == value)
                return T(id);
        return kept();
    };
    const int code = kind * 100 + column;
    switch (code) {
    case 4: return only({{0, 20053}, {1, 20054}, {2, 20055}, {3, 20056}});
    case 5: return only({{0, 20057}, {1, 20058}, {2, 20059}, {3, 20060}});
    case 6: return only({{0, 10067}, {1, 10068}, {2, 10069}});
    // With extra 4 (even), value 1 gives T(20066), and extra 3 uses the second table. With extra
    // -1, -1 % 2 is -1 in C++, so neither test holds: value 0 then gives "" and any other value a
    // kept text.
    case 11:
        if (extra % 2 == 0)
            return only({{0, 20050}, {1, 20066}, {2, 20067}});
        if (extra > 0)
            return only({{0, 20082}, {1, 20083}, {2, 20084}, {3, 20088}});
        return value == 0 ? QString() : kept();
    case 12: return only({{0, 20068}, {1, 20069}, {2, 20070}, {3, 20071}, {4, 20072}});
    // Value 4 is written as the fixed text "ZDC1200" before the table is searched.
    case 13: return value == 4 ? QStringLiteral("ZDC1200") : only({{0, 20050}, {1, 20063}, {2, 20064}, {3, 20065}});
    case 17: return only({{0, 20050}, {1, 20073}, {2, 20074}, {3, 20075}});
    case 22: case 23: case 24: case 25: case 28: case 29: case 30: case 32: return only({{0, 20050}, {1, 20085}});
    case 26: return only({{0, 20086}, {1, 20087}});
    // 0 gives a text; any other value gives its own number.
    case 27: return value == 0 ? T(20050) : num(value);
    case 303: return only({{0, 2430}, {1, 2431}});
    case 304:
        switch (value) {
        case 0: return T(2430);
        case 1: return T(2403) + QLatin1Char('1');
        case 2: return T(2403) + QLatin1Char('2');
        case 3: return T(2403) + QStringLiteral("1 + ") + T(2403) + QLatin1Char('2');
        default: return kept();
        }
    case 307:
        switch (value) {
        case 1: return T(2432) + QStringLiteral(" + ") + T(2433);
        case 2: return T(2403) + QLatin1Char('1');
        case 3: return T(2403) + QLatin1Char('2');
        case 4: return T(2434);
        case 5: return T(2435);
        case 6: return T(2403) + QStringLiteral("1 + ") + T(2433);
        case 7: return T(2403) + QStringLiteral("2 + ") + T(2433);
        case 8: return T(2440);
        case 0: return T(2432);
        default: return kept();
        }
    case 508: return only({{0, 20550}, {1, 20551}, {2, 20552}});
    // Every call alert a contact can hold has its text, whether or not the radio vibrates.
    case 509: return only({{0, 20553}, {1, 20554}, {2, 20555}, {3, 20556}});
    // 0 gives T(21350) and every other value T(21351).
    case 702: return pick({{0, 21350}}, 21351);
    case 902: return Mod_List_Fun::GetTone5StandardName(value);
    case 1201: return value == 4 ? QStringLiteral("ZDC1200") : only({{0, 30350}, {1, 30351}, {2, 30352}, {3, 30353}});
    case 1202: return value == 0 ? T(30350) : num(value);
    case 1401: return only({{0, 30354}, {1, 30355}});
    // Values 1 to 13 take consecutive text IDs, so value 5 gives T(30374).
    case 1402: return value >= 1 && value <= 13 ? T(30369 + value) : value == 0 ? T(30350) : kept();
    case 1403: return only({{0, 30350}, {1, 30356}, {2, 30357}});
    case 1405:
        return only({{0, 30350}, {1, 30358}, {2, 30359}, {3, 30383}, {4, 30360}, {5, 30361}, {6, 30362}, {7, 30384},
                     {8, 30385}, {9, 30386}});
    // A code with no case gives "", the empty text the header promises.
    default: return {};
    }
}

// Value texts of the file being written, by column and value: each worked out once per file.
struct ValueTexts
{
    // ID of the file the cached texts belong to; it is 0 until the first cached lookup.
    unsigned long long file = 0;
    // Keyed by the packed code, value and extra class built in GetValueText.
    QHash<quint64, QString> texts;
};
ValueTexts gValueTexts;

} // namespace

QString KeptValueText(long long value)
{
    // T(99900) is the form of a kept text. When it holds "%1" the value takes its place; otherwise
    // the value is written in brackets, so -3 becomes "[-3]".
    const QString form = T(99900);
    const QString n = QString::number(value);
    return form.contains(QLatin1String("%1")) ? form.arg(n) : QLatin1Char('[') + n + QLatin1Char(']');
}

std::optional<QString> KeptTextOf(const QString& text)
{
    const QString form = T(99900);
    const qsizetype at = form.indexOf(QLatin1String("%1"));
    const QString prefix = at >= 0 ? form.left(at) : QStringLiteral("[");
    const QString suffix = at >= 0 ? form.mid(at + 2) : QStringLiteral("]");
    // The text must be longer than prefix and suffix together, so an empty middle is rejected:
    // "[]" gives nullopt and "[-3]" gives "-3".
    if (text.size() <= prefix.size() + suffix.size() || !text.startsWith(prefix) || !text.endsWith(suffix))
        return std::nullopt;
    return text.mid(prefix.size(), text.size() - prefix.size() - suffix.size());
}

std::optional<long long> KeptValueOf(const QString& text)
{
    const std::optional<QString> digits = KeptTextOf(text);
    // Written as QString::number writes: an optional minus and decimal digits, nothing else.
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]{1,18}$"));
    if (!digits || !plain.match(*digits).hasMatch())
        return std::nullopt;
    return digits->toLongLong();
}

QString GetValueText(int kind, int column, int value, int extra)
{
    const unsigned long long file = ListFileTexts::CurrentFile();
    // With no current file (ID 0), nothing is cached and every call works the text out anew.
    if (file == 0)
        return valueText(kind, column, value, extra);
    // A new file drops the previous file's texts, so texts cached for one file never serve
    // another.
    if (gValueTexts.file != file)
        gValueTexts = {file, {}};
    // The extra value only tells the repeater-lock texts apart: even, odd and above 0, the rest.
    const int code = kind * 100 + column;
    const quint64 extraClass = code != 11 ? 0 : extra % 2 == 0 ? 1 : extra > 0 ? 2 : 3;
    // Packing puts the code in the low 16 bits (the largest code, 1405, fits), the value as 32
    // unsigned bits above it, and the extra class from bit 48. Code 304 with value 2 and class 0
    // gives 304 + 2 × 65536 = 131376. Value -1 packs as 0xFFFFFFFF, so negative values stay apart
    // from positive ones.
    const quint64 key = quint64(quint16(code)) | quint64(quint32(value)) << 16 | extraClass << 48;
    auto it = gValueTexts.texts.constFind(key);
    if (it == gValueTexts.texts.cend())
        it = gValueTexts.texts.insert(key, valueText(kind, column, value, extra));
    return *it;
}

QString GetRoamChannelName(int index)
{
    // The index is 0-based and is checked against kRoamChannelSlots before the array is read; an
    // unused slot gives "".
    if (index < 0 || index >= kRoamChannelSlots || gRoamChannelList[static_cast<size_t>(index)].Valid <= 0)
        return {};
    return fixed(gRoamChannelList[static_cast<size_t>(index)].WCName);
}

QString BuildFileText(int kind)
{
    // Held for the whole build, so every row is made within one ListFileTexts file scope.
    const ListFileTexts::FileScope texts;
    // The title row is written even when no record is, and each line, the last included, ends with
    // CR LF. A RowError from any row leaves this function without text.
    QString text = WriteHeaderRow(kind) + QStringLiteral("\r\n");
    const long capacity = Mod_ListPort::GetListCapacity(kind);
    for (long n = 1; n <= capacity; ++n) {
        const QString row = WriteDataRow(kind, n);
        if (!row.isEmpty())
            text += row + QStringLiteral("\r\n");
    }
    return text;
}

QString LeftBehindText(const std::vector<QString>& paths)
{
    if (paths.empty())
        return {};
    // Starts with a newline so it can be appended to a reason; language text 99680 heads the list
    // of paths.
    QString text = QLatin1Char('\n') + ModFunLang::GetLangText(99680);
    for (const QString& p : paths)
        text += QLatin1Char('\n') + ModFunLang::QuotedPath(p);
    return text;
}

FileWriter& fileWriter()
{
    // Built once, on the first call. The returned reference lets the writer be replaced, and
    // WriteFile calls whatever writer it holds at that moment.
    static FileWriter w = [](const QString& path, const QByteArray& data, QString* error) {
        std::vector<QString> left;
        const bool ok = platform::files::writeAtomic(path, data, error, -1, &left);
        // Only on failure, and only when an error pointer is given, is the reason quoted and the
        // left-behind temporaries appended.
        if (error && !ok)
            *error = ModFunLang::QuotedReason(*error) + LeftBehindText(left);
        return ok;
    };
    return w;
}

bool WriteFile(const QString& path, const QByteArray& data, QString* error)
{
    return fileWriter()(path, data, error);
}

bool MakeFile(int kind, QByteArray& bytes, QString& reason, long& barRecord)
{
    // Cleared first because noteBars only sets it while it is 0; otherwise a record from an
    // earlier export would be reported again.
    gBarRecord = 0;
    reason.clear();
    try {
        const QString text = BuildFileText(kind);
        // Round trip: the text is encoded to the code page and decoded again, and any difference
        // means a character was lost.
        bytes = ModShowFreFun::ToTextBytes(text);
        if (ModShowFreFun::FromTextBytes(bytes) != text) {
            // Name the first row holding a character the code page cannot store.
            const QStringList lines = text.split(QStringLiteral("\r\n"));
            // Each line is checked on its own to find the first that fails. If no line fails
            // alone, the reason is given with an empty part.
            for (const QString& line : lines)
                if (ModShowFreFun::FromTextBytes(ModShowFreFun::ToTextBytes(line)) != line) {
                    reason = T(29152).arg(ModFunLang::QuotedPart(line));
                    break;
                }
            if (reason.isEmpty())
                reason = T(29152).arg(QString());
        }
    } catch (const RowError& e) {
        // An overflowing cell ends the build before encoding, so bytes keeps whatever it held
        // before.
        reason = e.text;
    }
    // Copied even on failure, so callers check the return value before using it, as ExportToFile
    // does.
    barRecord = gBarRecord;
    return reason.isEmpty();
}

bool ExportToFile(int kind, const QString& path)
{
    const QString prefix =
        QStringLiteral("ExportToFileError---") + QString::number(kind) + QStringLiteral("--") + ModFunLang::QuotedPath(path);
    // A negative capacity marks a kind with no list, and only the prefix is shown.
    if (Mod_ListPort::GetListCapacity(kind) < 0) {
        platform::msgBox(prefix);
        return false;
    }
    // A kind the dialog does not offer counts as a success that writes nothing.
    if (!Mod_ListPort::IsOfferedKind(kind))
        return true;
    QByteArray bytes;
    QString reason, error;
    long barRecord = 0;
    // WriteFile runs only when MakeFile succeeded, so a failed build never touches the file at
    // path.
    if (MakeFile(kind, bytes, reason, barRecord) && !WriteFile(path, bytes, &error))
        reason = T(29153).arg(error);
    if (!reason.isEmpty()) {
        platform::msgBox(prefix + QLatin1Char('\n') + reason);
        return false;
    }
    // The warning about "|" in member names comes only after a successful write and names the kind
    // and the first such record.
    if (barRecord > 0)
        platform::msgBox(T(29150).arg(Mod_ListPort::KindName(kind)).arg(barRecord));
    return true;
}

} // namespace Mod_ListExport
