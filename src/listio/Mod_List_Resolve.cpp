// After the last file of an import: references of the lists not imported are taken as names,
// the staged lists replace the live ones, and every name is turned back into an index.
#include "listio/Mod_List.h"

#include "codeplug/Mod_Check_List.h"
#include "codeplug/Mod_Show_CBL.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "core/Mod_Edit_Format.h"
#include "listio/Mod_ListExport.h"
#include "listio/Mod_ListPort.h"
#include "listio/Mod_List_Fun.h"
#include "platform/Numbers.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

bool sameName() { return gSameName > 0; }
QString clean(const QString& s) { return ModShowFreFun::RTrimNul(s); }
template <std::size_t N>
QString clean(const FixedText<N>& t) { return ModShowFreFun::RTrimNul(t); }

// Name look-ups over the new tables, built once per resolution: 10,000 contacts are never scanned
// per reference. The contact and radio-ID names are views of the tables' own fields: nothing
// renames a record while the references are resolved.
struct Lookups
{
    QHash<QStringView, int32_t> contactByName;             // any call type
    QHash<QPair<QString, int32_t>, int32_t> contactByNameId; // same-name mode only
    QHash<QStringView, int32_t> memberByName;              // call type 1
    QHash<QPair<QString, int32_t>, int32_t> memberByNameId;  // same-name mode only
    int32_t firstContact = -1;
    QHash<QString, int> channelByName;
    QHash<QString, int> channelByNameFreqs;                // name + "\n" + rx + "\n" + tx texts
    QHash<QString, int> groupListByName;                   // number (index + 1)
    QHash<QStringView, int> radioIdByName;
    int firstRadioId = -1;

    static QString freqKey(const QString& name, double rx, double tx)
    {
        return name + QLatin1Char('\n') + Mod_Edit::GetFreqText(rx) + QLatin1Char('\n') + Mod_Edit::GetFreqText(tx);
    }

    void build()
    {
        // Contacts are told apart by their call IDs only in same-name mode.
        const bool byId = sameName();
        contactByName.reserve(kContactSlots);
        memberByName.reserve(kContactSlots);
        for (int32_t i = kContactSlots - 1; i >= 0; --i) {
            const ContactRec& c = gContactList[static_cast<size_t>(i)];
            if (c.Valid <= 0)
                continue;
            const QStringView n = ModShowFreFun::RTrimNulView(c.Name.view());
            contactByName.insert(n, i);
            if (byId)
                contactByNameId.insert({n.toString(), c.Code}, i);
            if (c.Call_Type == 1) {
                memberByName.insert(n, i);
                if (byId)
                    memberByNameId.insert({n.toString(), c.Code}, i);
            }
            firstContact = i;
        }
        for (int i = kChannelSlots - 1; i >= 0; --i) {
            const ChannelRec& c = gChannelList[static_cast<size_t>(i)];
            if (c.Valid <= 0)
                continue;
            const QString n = clean(c.Name);
            channelByName.insert(n, i);
            channelByNameFreqs.insert(n + QLatin1Char('\n') + Mod_Edit::GetFreqText(c.RX_Fre) + QLatin1Char('\n')
                                          + Mod_Edit::GetTxFreqText(c.RX_Fre, c.Dup, c.Offset_Fre),
                                      i);
        }
        for (int g = kGCallListSlots - 1; g >= 0; --g)
            if (gGCallList[static_cast<size_t>(g)].Valid > 0)
                groupListByName.insert(clean(gGCallList[static_cast<size_t>(g)].G_Name), g + 1);
        for (int r = kRadioIdSlots - 1; r >= 0; --r)
            if (gRadioIdList[static_cast<size_t>(r)].Valid > 0) {
                radioIdByName.insert(ModShowFreFun::RTrimNulView(gRadioIdList[static_cast<size_t>(r)].Name.view()), r);
                firstRadioId = r;
            }
    }

    // FindContactByName with the first used contact as fallback.
    int32_t contact(const QString& name, int32_t id, int32_t def, bool fallback) const
    {
        const QString n = clean(name);
        const auto v = id > 0 ? contactByNameId.value({n, id}, -1) : contactByName.value(n, -1);
        if (v >= 0)
            return v;
        return fallback && firstContact >= 0 ? firstContact : def;
    }
    // name: cleaned already.
    int32_t member(const QString& name, int32_t id, bool useId) const
    {
        return useId ? memberByNameId.value({name, id}, -1) : memberByName.value(name, -1);
    }
    // Mod_Show_CBL::FindRadioIdByName: the first used radio ID of the name, else the first used one.
    int radioId(const QString& name, int def) const
    {
        const int r = radioIdByName.value(ModShowFreFun::RTrimNulView(name), -1);
        return r >= 0 ? r : firstRadioId >= 0 ? firstRadioId : def;
    }
};

void captureChannels(ImportStaging& s)
{
    s.Cleared[ListFileKind::Channel] = false;
    for (int i = 0; i < kChannelSlots; ++i) {
        const ChannelRec& c = gChannelList[static_cast<size_t>(i)];
        if (c.Valid <= 0)
            continue;
        const size_t k = static_cast<size_t>(i);
        s.ChContactName[k] = Mod_Show_CBL::GetContactName(c.Call_ID);
        s.ChContactId[k] = Mod_Show_CBL::GetContactId(c.Call_ID);
        s.ChRadioIdName[k] = Mod_Show_CBL::GetRadioIdName(c.Own_ID);
        for (size_t j = 0; j < 8; ++j)
            s.ChScanListNames[k][j] = Mod_Show_CBL::GetScanListName(c.ScanListIds[j]);
        s.ChScanListsCaptured[k] = true;
        s.ChGroupListName[k] = Mod_Show_CBL::GetGroupListName(c.GroupID);
    }
}

void captureZones(ImportStaging& s)
{
    s.Cleared[ListFileKind::Zone] = false;
    for (int z = 0; z < kZoneSlots; ++z) {
        const ZoneRec& zone = gZoneList[static_cast<size_t>(z)];
        if (zone.Valid <= 0)
            continue;
        ZoneRefRec& r = s.ZoneRefs[static_cast<size_t>(z)];
        for (size_t m = 0; m < 16; ++m) {
            const int ch = zone.MemberSet.Members[m];
            r.MemberNames[m] = Mod_Show_CBL::GetChannelName(ch, QString());
            r.MemberRx[m] = Mod_Show_CBL::GetChannelRxFreq(ch);
            r.MemberTx[m] = Mod_Show_CBL::GetChannelTxFreq(ch);
        }
        r.ChAName = Mod_Show_CBL::GetChannelName(zone.CurWorkCH, QString());
        r.ChARx = Mod_Show_CBL::GetChannelRxFreq(zone.CurWorkCH);
        r.ChATx = Mod_Show_CBL::GetChannelTxFreq(zone.CurWorkCH);
        r.ChBName = Mod_Show_CBL::GetChannelName(zone.CurWorkCH_Sub, QString());
        r.ChBRx = Mod_Show_CBL::GetChannelRxFreq(zone.CurWorkCH_Sub);
        r.ChBTx = Mod_Show_CBL::GetChannelTxFreq(zone.CurWorkCH_Sub);
    }
}

void captureScanLists(ImportStaging& s)
{
    s.Cleared[ListFileKind::ScanList] = false;
    for (int l = 0; l < kScanListSlots; ++l) {
        const ScanListRec& list = gScanListTable[static_cast<size_t>(l)];
        if (list.Valid <= 0)
            continue;
        ScanRefRec& r = s.ScanRefs[static_cast<size_t>(l)];
        for (size_t m = 0; m < 32; ++m) {
            const int ch = list.MemberSet.MemberChannels[m];
            r.MemberNames[m] = Mod_Show_CBL::GetChannelName(ch, QString());
            r.MemberRx[m] = Mod_Show_CBL::GetChannelRxFreq(ch);
            r.MemberTx[m] = Mod_Show_CBL::GetChannelTxFreq(ch);
        }
        const ScanSettingRec& st = list.Settings;
        r.Priority1Text = Mod_Show_CBL::GetChannelChoiceText(st.Scn_PriorityCH1, QString());
        r.Priority2Text = Mod_Show_CBL::GetChannelChoiceText(st.Scn_PriorityCH2, QString());
        r.Priority1Rx = Mod_Show_CBL::GetChannelRxFreq(st.Scn_PriorityCH1 - 2);
        r.Priority1Tx = Mod_Show_CBL::GetChannelTxFreq(st.Scn_PriorityCH1 - 2);
        r.Priority2Rx = Mod_Show_CBL::GetChannelRxFreq(st.Scn_PriorityCH2 - 2);
        r.Priority2Tx = Mod_Show_CBL::GetChannelTxFreq(st.Scn_PriorityCH2 - 2);
    }
}

void captureGroupLists(ImportStaging& s)
{
    s.Cleared[ListFileKind::GCallList] = false;
    for (int g = 0; g < kGCallListSlots; ++g) {
        const GCallListRec& list = gGCallList[static_cast<size_t>(g)];
        if (list.Valid <= 0)
            continue;
        GCallRefRec& r = s.GCallRefs[static_cast<size_t>(g)];
        for (size_t m = 0; m < 64; ++m) {
            r.MemberNames[m] = Mod_Show_CBL::GetContactName(list.Members[m]);
            r.MemberIds[m] = Mod_Show_CBL::GetContactId(list.Members[m]);
        }
    }
}

void captureOneKeys(ImportStaging& s)
{
    s.Cleared[ListFileKind::OneKey] = false;
    for (int i = 0; i < 18; ++i) {
        const OneKeyRec& k = gOneTouch.OneKeys[static_cast<size_t>(i)];
        s.OneKeyText[static_cast<size_t>(i)] = ModFunLang::GetLangText(30350);
        if (k.CallList <= 0)
            continue;
        if (k.CallAttr == 1) {
            if (k.CallList <= 4 && gOneTouch.QuickCalls[static_cast<size_t>(k.CallList - 1)].Kind > 0)
                s.OneKeyText[static_cast<size_t>(i)] = QStringLiteral("QuickCall ") + QString::number(k.CallList);
        } else if (k.CallAttr == 2) {
            s.OneKeyText[static_cast<size_t>(i)] = Mod_Show_CBL::GetContactName(k.CallList - 1);
            s.OneKeyId[static_cast<size_t>(i)] = Mod_Show_CBL::GetContactId(k.CallList - 1);
        }
    }
}

// Roaming-zone members as names, so that they follow their roaming channels to new records.
void captureRoamZones(ImportStaging& s)
{
    for (int z = 0; z < kRoamZoneSlots; ++z) {
        const RoamZoneRec& zone = gRoamZoneList[static_cast<size_t>(z)];
        auto& names = s.RoamZoneNames[static_cast<size_t>(z)];
        names.fill({});
        if (zone.Valid < 1)
            continue;
        const int count = std::clamp<int>(zone.RomaCH_Count, 0, 64);
        for (int m = 0; m < count; ++m)
            names[static_cast<size_t>(m)] = Mod_ListExport::GetRoamChannelName(zone.Members[static_cast<size_t>(m)]);
    }
}

void commit(ImportStaging& s, int kind)
{
    switch (kind) {
    case ListFileKind::Channel:
        s.AlarmAnaChName = Mod_Show_CBL::GetChannelName(gAlarm.AnaChan, QString());
        s.AlarmAnaChRx = Mod_Show_CBL::GetChannelRxFreq(gAlarm.AnaChan);
        s.AlarmAnaChTx = Mod_Show_CBL::GetChannelTxFreq(gAlarm.AnaChan);
        s.AlarmDigiChName = Mod_Show_CBL::GetChannelName(gAlarm.DigiChan, QString());
        s.AlarmDigiChRx = Mod_Show_CBL::GetChannelRxFreq(gAlarm.DigiChan);
        s.AlarmDigiChTx = Mod_Show_CBL::GetChannelTxFreq(gAlarm.DigiChan);
        gChannelList = s.Channels;
        break;
    case ListFileKind::RadioId: gRadioIdList = s.RadioIds; break;
    case ListFileKind::Zone:
        s.WorkZoneName = Mod_Show_CBL::GetZoneName(gOption.Work_Zone1);
        gZoneList = s.Zones;
        break;
    case ListFileKind::ScanList: gScanListTable = s.ScanLists; break;
    case ListFileKind::Contact: gContactList = s.Contacts; break;
    case ListFileKind::GCallList: gGCallList = s.GCallLists; break;
    case ListFileKind::Tone5Code: gTone5.IdList = s.Tone5Ids; break;
    case ListFileKind::Tone2Code: gTone2.Codes = s.Tone2Codes; break;
    case ListFileKind::DtmfCode: gDtmf.Codes = s.DtmfCodes; break;
    case ListFileKind::QuickCall: gOneTouch.QuickCalls = s.QuickCalls; break;
    case ListFileKind::StatusMsg: gOneTouch.StatusMsgs = s.StatusMsgs; break;
    case ListFileKind::OneKey: gOneTouch.OneKeys = s.OneKeys; break;
    case ListFileKind::RoamChannel: gRoamChannelList = s.RoamChannels; break;
    case ListFileKind::RoamZone: gRoamZoneList = s.RoamZones; break;
    case ListFileKind::Aprs: gAprs = s.Aprs; break;
    case ListFileKind::ZoneBars: gZoneBarsList = s.ZoneBars; break;
    case ListFileKind::MdcCode: gMdc.IdList = s.MdcIds; break;
    default: break;
    }
}

// Group-list members from their names: contacts of call type 1, each once.
int rebuildMembers(GCallListRec& g, const GCallRefRec& r, const Lookups& look)
{
    int n = 0;
    for (size_t m = 0; m < 64; ++m) {
        const QString name = clean(r.MemberNames[m]);
        if (name.isEmpty())
            continue;
        const int32_t c = look.member(name, r.MemberIds[m], sameName());
        if (c < 0 || std::find(g.Members.begin(), g.Members.begin() + n, c) != g.Members.begin() + n)
            continue;
        g.Members[static_cast<size_t>(n++)] = c;
    }
    for (size_t m = static_cast<size_t>(n); m < 64; ++m)
        g.Members[m] = -1;
    g.G_Count = static_cast<int16_t>(n);
    return n;
}

void resolveChannels(const ImportStaging& s, const Lookups& look, bool imported)
{
    for (int i = 0; i < kChannelSlots; ++i) {
        ChannelRec& c = gChannelList[static_cast<size_t>(i)];
        if (c.Valid <= 0)
            continue;
        const size_t k = static_cast<size_t>(i);
        c.Call_ID = look.contact(s.ChContactName[k], sameName() ? s.ChContactId[k] : -1, 0, true);
        c.Own_ID = static_cast<int16_t>(look.radioId(s.ChRadioIdName[k], 0));
        c.DTMFCode = static_cast<int16_t>(Mod_List_Fun::ValidDtmfIndex(c.DTMFCode, 0));
        c.RPGRCODE_2T = static_cast<int16_t>(Mod_List_Fun::ValidTone2Index(c.RPGRCODE_2T, 0));
        c.RPGRCODE_5T = static_cast<int16_t>(Mod_List_Fun::ValidTone5Index(c.RPGRCODE_5T, 0));
        // Captured scan lists are written from slot 0 and the slots after them emptied, so no
        // slot keeps an index that now names another list.
        if (s.ChScanListsCaptured[k]) {
            size_t slot = 0;
            for (size_t j = 0; j < 8; ++j) {
                const int found = Mod_Show_CBL::FindScanListByName(s.ChScanListNames[k][j], 255);
                if (found != 255 && !s.ChScanListNames[k][j].isEmpty())
                    c.ScanListIds[slot++] = static_cast<uint8_t>(found);
            }
            for (; slot < 8; ++slot)
                c.ScanListIds[slot] = 255;
        }
        c.GroupID = static_cast<int16_t>(look.groupListByName.value(clean(s.ChGroupListName[k]), 0));
    }
    if (!imported)
        return;
    if (sameName()) {
        gAlarm.AnaChan = static_cast<int16_t>(
            Mod_List_Fun::FindChannelByNameFreqsMode(s.AlarmAnaChName, s.AlarmAnaChRx, s.AlarmAnaChTx, 0, 0));
        gAlarm.DigiChan = static_cast<int16_t>(
            Mod_List_Fun::FindChannelByNameFreqsMode(s.AlarmDigiChName, s.AlarmDigiChRx, s.AlarmDigiChTx, 0, 1));
    } else {
        gAlarm.AnaChan = static_cast<int16_t>(Mod_List_Fun::FindChannelByNameMode(s.AlarmAnaChName, 0, 0));
        gAlarm.DigiChan = static_cast<int16_t>(Mod_List_Fun::FindChannelByNameMode(s.AlarmDigiChName, 0, 1));
    }
}

void resolveZones(const ImportStaging& s, const Lookups& look, bool imported)
{
    for (int z = 0; z < kZoneSlots; ++z) {
        ZoneRec& zone = gZoneList[static_cast<size_t>(z)];
        if (zone.Valid <= 0)
            continue;
        const ZoneRefRec& r = s.ZoneRefs[static_cast<size_t>(z)];
        int n = 0;
        for (size_t m = 0; m < 16; ++m) {
            const QString name = clean(r.MemberNames[m]);
            if (name.isEmpty())
                continue;
            int ch = -1;
            if (!sameName())
                ch = look.channelByName.value(name, -1);
            else if (r.MemberRx[m] > 0 && r.MemberTx[m] > 0)
                ch = look.channelByNameFreqs.value(Lookups::freqKey(name, r.MemberRx[m], r.MemberTx[m]), -1);
            if (ch >= 0)
                zone.MemberSet.Members[static_cast<size_t>(n++)] = static_cast<int16_t>(ch);
        }
        if (n == 0) {
            zone.Valid = 0;
            continue;
        }
        for (size_t m = static_cast<size_t>(n); m < 16; ++m)
            zone.MemberSet.Members[m] = -1;
        zone.MemberSet.CH_Count = static_cast<int16_t>(n);
        if (sameName()) {
            zone.CurWorkCH = static_cast<int16_t>(Mod_List_Fun::FindZoneMemberByNameFreqs(z, clean(r.ChAName), r.ChARx, r.ChATx, 0));
            zone.CurWorkCH_Sub = static_cast<int16_t>(Mod_List_Fun::FindZoneMemberByNameFreqs(z, clean(r.ChBName), r.ChBRx, r.ChBTx, 0));
        } else {
            zone.CurWorkCH = static_cast<int16_t>(Mod_List_Fun::FindZoneMemberByName(z, clean(r.ChAName), 0));
            zone.CurWorkCH_Sub = static_cast<int16_t>(Mod_List_Fun::FindZoneMemberByName(z, clean(r.ChBName), 0));
        }
    }
    if (imported)
        gOption.Work_Zone1 = static_cast<int16_t>(Mod_Show_CBL::FindZoneByName(s.WorkZoneName, 0));
}

int16_t priorityCode(const QString& text, double rx, double tx)
{
    const QString t = clean(text);
    if (t == Mod_Show_CBL::GetChannelChoiceText(0, QString()))
        return 0;
    if (t == Mod_Show_CBL::GetChannelChoiceText(1, QString()))
        return 1;
    if (sameName())
        return static_cast<int16_t>(Mod_List_Fun::FindChannelChoiceByNameFreqs(t, rx, tx));
    return static_cast<int16_t>(Mod_List_Fun::FindChannelByNameMode(t, 0, -1) + 2);
}

void resolveScanLists(const ImportStaging& s)
{
    for (int l = 0; l < kScanListSlots; ++l) {
        ScanListRec& list = gScanListTable[static_cast<size_t>(l)];
        if (list.Valid <= 0)
            continue;
        const ScanRefRec& r = s.ScanRefs[static_cast<size_t>(l)];
        int n = 0;
        for (size_t m = 0; m < 32; ++m) {
            const QString name = clean(r.MemberNames[m]);
            if (name.isEmpty())
                continue;
            int zone = -1, ch = -1;
            if (!sameName())
                ch = Mod_List_Fun::FindZonedChannelByName(zone, name);
            else if (r.MemberRx[m] > 0 && r.MemberTx[m] > 0)
                ch = Mod_List_Fun::FindZonedChannelByNameFreqs(zone, name, r.MemberRx[m], r.MemberTx[m]);
            if (ch < 0)
                continue;
            list.MemberSet.MemberChannels[static_cast<size_t>(n)] = static_cast<int16_t>(ch);
            list.MemberSet.MemberAux[static_cast<size_t>(n)] = static_cast<int16_t>(zone);
            ++n;
        }
        if (n == 0) {
            list.Valid = 0;
            continue;
        }
        for (size_t m = static_cast<size_t>(n); m < 32; ++m) {
            list.MemberSet.MemberChannels[m] = -1;
            list.MemberSet.MemberAux[m] = -1;
        }
        list.MemberSet.cH_Count = static_cast<int16_t>(n);
        list.Settings.Scn_PriorityCH1 = priorityCode(r.Priority1Text, r.Priority1Rx, r.Priority1Tx);
        list.Settings.Scn_PriorityCH2 = priorityCode(r.Priority2Text, r.Priority2Rx, r.Priority2Tx);
    }
}

void resolveOneKeys(const ImportStaging& s, const Lookups& look)
{
    for (size_t i = 0; i < 18; ++i) {
        OneKeyRec& k = gOneTouch.OneKeys[i];
        k.CallList = 0;
        const QString text = clean(s.OneKeyText[i]);
        if (k.CallAttr == 1) {
            if (text.size() > 10 && text.left(9) == QLatin1String("QuickCall")) {
                const auto v = platform::num::toDouble(text.mid(10));
                if (v && *v <= 4 && *v > -32768.5)
                    k.CallList = static_cast<int32_t>(platform::num::roundHalfEven(*v));
            }
        } else if (k.CallAttr == 2) {
            k.CallList = look.contact(text, sameName() ? s.OneKeyId[i] : -1, -1, false) + 1;
        }
    }
}

// Roaming-zone members from their names: the first used roaming channel of each name.
void resolveRoamZones(const ImportStaging& s)
{
    QHash<QString, int> byName;
    for (int i = kRoamChannelSlots - 1; i >= 0; --i)
        if (gRoamChannelList[static_cast<size_t>(i)].Valid > 0)
            byName.insert(clean(gRoamChannelList[static_cast<size_t>(i)].WCName), i);
    for (int z = 0; z < kRoamZoneSlots; ++z) {
        RoamZoneRec& zone = gRoamZoneList[static_cast<size_t>(z)];
        if (zone.Valid < 1)
            continue;
        int n = 0;
        for (const QString& name : s.RoamZoneNames[static_cast<size_t>(z)]) {
            const int ch = name.isEmpty() ? -1 : byName.value(clean(name), -1);
            if (ch >= 0)
                zone.Members[static_cast<size_t>(n++)] = static_cast<int16_t>(ch);
        }
        for (size_t m = static_cast<size_t>(n); m < 64; ++m)
            zone.Members[m] = -1;
        zone.RomaCH_Count = static_cast<int16_t>(n);
        if (n == 0)
            zone.Valid = 0;
    }
}

} // namespace

namespace Mod_List {

void ResolveImportRefs()
{
    ImportStaging& s = gImport();
    bool any = false;
    for (int16_t f : s.ImportedKinds)
        any = any || f != 0;
    if (!any)
        return;
    auto imported = [&s](int kind) { return s.ImportedKinds[static_cast<size_t>(kind)] != 0; };
    // The references of the lists not imported, as names, from the tables as they stand.
    if (!imported(ListFileKind::Channel))
        captureChannels(s);
    if (!imported(ListFileKind::Zone))
        captureZones(s);
    if (!imported(ListFileKind::ScanList))
        captureScanLists(s);
    if (!imported(ListFileKind::GCallList))
        captureGroupLists(s);
    if (!imported(ListFileKind::OneKey))
        captureOneKeys(s);
    if (imported(ListFileKind::RoamChannel) && !imported(ListFileKind::RoamZone))
        captureRoamZones(s);
    for (int kind = 0; kind < ListFileKind::Count; ++kind)
        if (imported(kind))
            commit(s, kind);

    Lookups look;
    look.build();
    // Group lists first: the channels look their group lists up by name among the used ones.
    for (int g = 0; g < kGCallListSlots; ++g) {
        GCallListRec& list = gGCallList[static_cast<size_t>(g)];
        if (imported(ListFileKind::GCallList)) {
            list.Valid = rebuildMembers(list, s.GCallRefs[static_cast<size_t>(g)], look) > 0 ? 1 : 0;
        } else if (list.Valid > 0) {
            rebuildMembers(list, s.GCallRefs[static_cast<size_t>(g)], look);
        }
    }
    look.groupListByName.clear();
    for (int g = kGCallListSlots - 1; g >= 0; --g)
        if (gGCallList[static_cast<size_t>(g)].Valid > 0)
            look.groupListByName.insert(clean(gGCallList[static_cast<size_t>(g)].G_Name), g + 1);

    resolveChannels(s, look, imported(ListFileKind::Channel));
    resolveZones(s, look, imported(ListFileKind::Zone));
    resolveScanLists(s);
    for (QuickCallRec& q : gOneTouch.QuickCalls) {
        if (q.Kind == 1)
            q.Call_ID = static_cast<int16_t>(Mod_List_Fun::CheckDtmfNumber(q.Call_ID));
        else if (q.Kind == 2)
            q.Call_ID = static_cast<int16_t>(Mod_List_Fun::CheckTone2Number(q.Call_ID));
        else if (q.Kind == 3)
            q.Call_ID = static_cast<int16_t>(Mod_List_Fun::CheckTone5Number(q.Call_ID));
    }
    resolveOneKeys(s, look);
    // After the roaming channels are committed, so the zones find them in their new places.
    if (imported(ListFileKind::RoamChannel) || imported(ListFileKind::RoamZone))
        resolveRoamZones(s);
    Mod_Check_List::RemoveDuplicateMembers();
}

} // namespace Mod_List
