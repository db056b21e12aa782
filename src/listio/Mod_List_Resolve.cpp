// After the last file of an import: references of the lists not imported are taken as names,
// the staged lists replace the live ones, and every name is turned back into an index. What that
// changes beyond the cells of the files (a reference that finds nothing and falls back, a member
// dropped, fields a left-out column resets) is counted for the question before the import stays.
#include "listio/Mod_List.h"

#include "codeplug/Mod_Check_List.h"
#include "codeplug/Mod_Show_CBL.h"
#include "core/FeatureFlags.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "core/Mod_Edit_Format.h"
#include "listio/ListFileTexts.h"
#include "listio/Mod_ListExport.h"
#include "listio/Mod_ListPort.h"
#include "listio/Mod_List_Fun.h"
#include "platform/Numbers.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

QStringList gImportChanges;

namespace {

QString T(long long id) { return ModFunLang::GetLangText(id); }
bool sameName() { return gSameName > 0; }
QString clean(const QString& s) { return ModShowFreFun::RTrimNul(s); }
template <std::size_t N>
QString clean(const FixedText<N>& t) { return ModShowFreFun::RTrimNul(t); }
QString num(long long v) { return QString::number(v); }

// ---- What the resolution changes beyond the files ----

enum Change {
    ZoneMember, ZoneEmpty, ZoneAB, ScanMember, ScanEmpty, ScanPriority, GroupMember, GroupEmpty, RoamMember,
    RoamEmpty, ChContact, ChRadioId, ChGroupList, ChScanList, ChSignalling, AlarmChannel, WorkZone, OneTouch,
    QuickCall, kChanges
};

// Per kind of change: its text and whether it counts items (members) beside the records.
constexpr std::pair<long long, bool> kChangeTexts[kChanges] = {
    {99710, true},  {99711, false}, {99712, false}, {99713, true},  {99714, false}, {99715, false}, {99716, true},
    {99717, false}, {99718, true},  {99719, false}, {99720, false}, {99721, false}, {99722, false}, {99723, true},
    {99724, false}, {99725, false}, {99726, false}, {99727, false}, {99728, false},
};

// The text with %1 to %9 replaced by the arguments in one pass: a name holding "%2" stays as it is.
QString withArgs(const QString& text, const QStringList& args)
{
    QString out;
    out.reserve(text.size() + 64);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'%' && i + 1 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'9') {
            const int n = text[i + 1].unicode() - u'1';
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += ch;
    }
    return out;
}

// How many records (and members) each kind of change meets, and the facts of the first.
class Tally
{
public:
    // record: the record that changes (records of one kind are met in ascending order).
    void note(Change c, int record, const QStringList& first)
    {
        Entry& e = entries_[c];
        if (e.records == 0 || e.lastRecord != record)
            ++e.records;
        e.lastRecord = record;
        ++e.items;
        if (e.first.isEmpty())
            e.first = first;
    }
    QStringList lines() const
    {
        QStringList out;
        for (int c = 0; c < kChanges; ++c) {
            const Entry& e = entries_[c];
            if (e.records == 0)
                continue;
            QStringList args{num(e.records)};
            if (kChangeTexts[c].second)
                args << num(e.items);
            args << e.first;
            out << withArgs(T(kChangeTexts[c].first), args);
        }
        return out;
    }

private:
    struct Entry
    {
        long records = 0, items = 0;
        int lastRecord = -1;
        QStringList first;
    };
    std::array<Entry, kChanges> entries_{};
};

// ---- The tables an import may change, as they stood before it ----

struct HeldTables
{
    GeneralSettingsRec general;
    ChannelTable channels{};
    RadioIdTable radioIds{};
    ZoneTable zones{};
    ScanTable scanLists{};
    GCallListTable groupLists{};
    AprsRec aprs;
    MdcRec mdc;
    RoamChannelTable roamChannels{};
    RoamZoneTable roamZones{};
    ZoneBarsTable zoneBars{};
    std::unique_ptr<ContactTable> contacts;  // only when the import replaces them: 10,000 records
};
std::unique_ptr<HeldTables> gHeld;

// Runs f(live, held) over every table an import may change (the contacts where they are held).
template <typename F>
void eachHeldTable(HeldTables& h, F f)
{
    f(gGeneralSettings, h.general);
    f(gChannelList, h.channels);
    f(gRadioIdList, h.radioIds);
    f(gZoneList, h.zones);
    f(gScanListTable, h.scanLists);
    f(gGCallList, h.groupLists);
    f(gAprs, h.aprs);
    f(gMdc, h.mdc);
    f(gRoamChannelList, h.roamChannels);
    f(gRoamZoneList, h.roamZones);
    f(gZoneBarsList, h.zoneBars);
    if (h.contacts)
        f(gContactList, *h.contacts);
}

void holdTables(bool contacts)
{
    gHeld = std::make_unique<HeldTables>();
    if (contacts)
        gHeld->contacts = std::make_unique<ContactTable>();
    eachHeldTable(*gHeld, [](const auto& live, auto& held) { held = live; });
}

// ---- Indexes the references held before the import (-1: none, or a reference from a file) ----

struct OldIndexes
{
    OldIndexes()
    {
        for (auto* a : {&chContact, &chRadioId, &chGroupList})
            a->fill(-1);
        for (auto& a : chScanLists)
            a.fill(-1);
        for (auto& a : zoneMembers)
            a.fill(-1);
        zoneA.fill(-1);
        zoneB.fill(-1);
        for (auto& a : scanMembers)
            a.fill(-1);
        priority1.fill(-1);
        priority2.fill(-1);
        for (auto& a : groupMembers)
            a.fill(-1);
        oneKeys.fill(-1);
        for (auto& a : roamMembers)
            a.fill(-1);
    }
    std::array<int32_t, kChannelSlots> chContact, chRadioId, chGroupList;  // group list: its index
    std::array<std::array<int, 8>, kChannelSlots> chScanLists;
    std::array<std::array<int, 16>, kZoneSlots> zoneMembers;
    std::array<int, kZoneSlots> zoneA, zoneB;
    std::array<std::array<int, 32>, kScanListSlots> scanMembers;
    std::array<int, kScanListSlots> priority1, priority2;
    std::array<std::array<int32_t, 64>, kGCallListSlots> groupMembers;
    std::array<int32_t, 18> oneKeys;
    std::array<std::array<int, 64>, kRoamZoneSlots> roamMembers;
    int alarmAna = -1, alarmDigi = -1, workZone = -1;
    // Signalling entries that named a defined entry before: per channel DTMF, two-tone, five-tone
    // (bits 0 to 2), and per quick call.
    std::array<uint8_t, kChannelSlots> chSignalling{};
    std::array<bool, 4> quickCalls{};
};

// A stored index that names a record of its table; -1 otherwise.
int indexIn(long long index, int size) { return index >= 0 && index < size ? static_cast<int>(index) : -1; }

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
        for (int32_t i = 0; i < kContactSlots && firstContact < 0; ++i)
            if (gContactList[static_cast<size_t>(i)].Valid > 0)
                firstContact = i;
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
        buildGroupLists();
        for (int r = kRadioIdSlots - 1; r >= 0; --r)
            if (gRadioIdList[static_cast<size_t>(r)].Valid > 0) {
                radioIdByName.insert(ModShowFreFun::RTrimNulView(gRadioIdList[static_cast<size_t>(r)].Name.view()), r);
                firstRadioId = r;
            }
    }
    // Contacts by name, built at the first look-up a hint does not settle: a channel file over
    // 10,000 contacts mostly names the contacts its channels called.
    void buildContacts()
    {
        if (contactsBuilt)
            return;
        contactsBuilt = true;
        // Contacts are told apart by their call IDs only in same-name mode.
        const bool byId = sameName();
        contactByName.reserve(kContactSlots);
        for (int32_t i = kContactSlots - 1; i >= 0; --i) {
            const ContactRec& c = gContactList[static_cast<size_t>(i)];
            if (c.Valid <= 0)
                continue;
            const QStringView n = ModShowFreFun::RTrimNulView(c.Name.view());
            contactByName.insert(n, i);
            if (byId)
                contactByNameId.insert({n.toString(), c.Code}, i);
        }
    }
    bool contactsBuilt = false;

    // Group-call contacts by name, needed only where group lists are rebuilt.
    void buildMembers()
    {
        const bool byId = sameName();
        memberByName.reserve(kContactSlots);
        for (int32_t i = kContactSlots - 1; i >= 0; --i) {
            const ContactRec& c = gContactList[static_cast<size_t>(i)];
            if (c.Valid <= 0 || c.Call_Type != 1)
                continue;
            const QStringView n = ModShowFreFun::RTrimNulView(c.Name.view());
            memberByName.insert(n, i);
            if (byId)
                memberByNameId.insert({n.toString(), c.Code}, i);
        }
    }
    void buildGroupLists()
    {
        groupListByName.clear();
        for (int g = kGCallListSlots - 1; g >= 0; --g)
            if (gGCallList[static_cast<size_t>(g)].Valid > 0)
                groupListByName.insert(clean(gGCallList[static_cast<size_t>(g)].G_Name), g + 1);
    }

    // name: cleaned. A contact (members: of call type 1) of the name, and of the call ID where one
    // is given in same-name mode; -1 when none.
    int32_t contact(const QString& name, int32_t id)
    {
        buildContacts();
        return id > 0 ? contactByNameId.value({name, id}, -1) : contactByName.value(name, -1);
    }
    int32_t member(const QString& name, int32_t id, bool useId) const
    {
        return useId ? memberByNameId.value({name, id}, -1) : memberByName.value(name, -1);
    }
    // A channel of the name (in same-name mode, and of the frequencies); -1 when none.
    int channel(const QString& name, double rx, double tx) const
    {
        if (!sameName())
            return channelByName.value(name, -1);
        if (rx > 0 && tx > 0)
            return channelByNameFreqs.value(freqKey(name, rx, tx), -1);
        return -1;
    }
};

// Whether the record at an index of the new tables is the one a reference names: in use, of the
// name (and frequencies, call ID or call type the look-ups ask for).
bool channelIs(int i, const QString& name, double rx, double tx)
{
    if (indexIn(i, kChannelSlots) < 0)
        return false;
    const ChannelRec& c = gChannelList[static_cast<size_t>(i)];
    if (c.Valid <= 0 || clean(c.Name) != name)
        return false;
    if (!sameName())
        return true;
    return rx > 0 && tx > 0 && Mod_Edit::GetFreqText(c.RX_Fre) == Mod_Edit::GetFreqText(rx)
        && Mod_Edit::GetTxFreqText(c.RX_Fre, c.Dup, c.Offset_Fre) == Mod_Edit::GetFreqText(tx);
}
bool contactIs(int32_t i, const QString& name, int32_t id, bool member)
{
    if (indexIn(i, kContactSlots) < 0)
        return false;
    const ContactRec& c = gContactList[static_cast<size_t>(i)];
    return c.Valid > 0 && ModShowFreFun::RTrimNulView(c.Name.view()) == name && (id <= 0 || c.Code == id)
        && (!member || c.Call_Type == 1);
}

// The resolution of one import.
class Resolution
{
public:
    explicit Resolution(ImportStaging& s) : s_(s), olds_(std::make_unique<OldIndexes>()) {}

    bool imported(int kind) const { return s_.ImportedKinds[static_cast<size_t>(kind)] != 0; }

    void run();

    Tally tally;

private:
    ImportStaging& s_;
    std::unique_ptr<OldIndexes> olds_;
    Lookups look_;
    std::array<bool, kZoneSlots> abByNumber_{};
    std::array<int32_t, kChannelSlots> contactHints_{};

    // A record renamed where it stood: the reference's old index, when the list was replaced by a
    // file whose rows carry their numbers and the record at that number is in use; else -1.
    bool followsNumber(int kind, long long old) const
    {
        const size_t k = static_cast<size_t>(kind);
        return old >= 0 && s_.ImportedKinds[k] != 0 && s_.Numbered[k];
    }
    int followChannel(int old) const
    {
        return followsNumber(ListFileKind::Channel, old) && indexIn(old, kChannelSlots) >= 0
                && gChannelList[static_cast<size_t>(old)].Valid > 0
            ? old
            : -1;
    }
    // The record of a list found by name alone that a reference names: the one it named while
    // that still carries the name, else the first of the name, else the one renamed where it
    // stood; -1 when none.
    template <typename Table, typename NameOf, typename Lookup>
    int findNamed(int kind, const Table& table, NameOf nameOf, const QString& name, int old, Lookup lookup) const
    {
        if (name.isEmpty())
            return -1;
        const bool inUse = indexIn(old, static_cast<int>(table.size())) >= 0 && table[static_cast<size_t>(old)].Valid > 0;
        if (inUse && clean(nameOf(table[static_cast<size_t>(old)])) == name)
            return old;
        const int found = lookup(name);
        if (found >= 0)
            return found;
        return inUse && followsNumber(kind, old) ? old : -1;
    }
    int32_t followContact(int32_t old, bool member) const
    {
        if (!followsNumber(ListFileKind::Contact, old) || indexIn(old, kContactSlots) < 0)
            return -1;
        const ContactRec& c = gContactList[static_cast<size_t>(old)];
        return c.Valid > 0 && (!member || c.Call_Type == 1) ? old : -1;
    }
    // The channel a reference names: the record it named when that still carries the name, the
    // first of the name, the record renamed where it stood; -1 when none.
    int findChannel(const QString& name, double rx, double tx, int old) const
    {
        if (name.isEmpty())
            return -1;
        if (channelIs(old, name, rx, tx))
            return old;
        const int ch = look_.channel(name, rx, tx);
        return ch >= 0 ? ch : followChannel(old);
    }
    // hint: a contact that is the one wanted when it carries the name (a file's channel mostly
    // calls the contact its number called), never followed by number.
    int32_t findContact(const QString& name, int32_t id, int32_t old, bool member, int32_t hint = -1)
    {
        if (name.isEmpty())
            return -1;
        if (contactIs(old, name, id, member))
            return old;
        if (contactIs(hint, name, id, member))
            return hint;
        const int32_t c = member ? look_.member(name, id, sameName()) : look_.contact(name, id);
        return c >= 0 ? c : followContact(old, member);
    }

    void captureChannels();
    void captureChannelScanListsByNumber();
    void captureZones();
    void captureZoneChannels(int z, const ZoneRec& zone);
    void captureZoneChannelsByNumber();
    void captureScanLists();
    void captureGroupLists();
    void captureOneKeys();
    void captureRoamZones();
    void noteSignallingBefore();
    void commit(int kind);
    void keepUnexportedContactTexts();
    int rebuildMembers(int g, GCallListRec& list);
    void resolveGroupLists();
    void resolveChannels();
    int alarmChannel(const QString& name, double rx, double tx, int old, int mode, const QString& was);
    void resolveZones();
    int16_t priorityCode(int list, const QString& text, double rx, double tx, int old);
    void resolveScanLists();
    void resolveQuickCalls();
    void resolveOneKeys();
    void resolveRoamZones();
};

void Resolution::captureChannels()
{
    s_.Cleared[ListFileKind::Channel] = false;
    for (int i = 0; i < kChannelSlots; ++i) {
        const ChannelRec& c = gChannelList[static_cast<size_t>(i)];
        if (c.Valid <= 0)
            continue;
        const size_t k = static_cast<size_t>(i);
        s_.ChContactName[k] = Mod_Show_CBL::GetContactName(c.Call_ID);
        s_.ChContactId[k] = Mod_Show_CBL::GetContactId(c.Call_ID);
        olds_->chContact[k] = indexIn(c.Call_ID, kContactSlots);
        s_.ChRadioIdName[k] = Mod_Show_CBL::GetRadioIdName(c.Own_ID);
        olds_->chRadioId[k] = indexIn(c.Own_ID, kRadioIdSlots);
        s_.ChGroupListName[k] = Mod_Show_CBL::GetGroupListName(c.GroupID);
        olds_->chGroupList[k] = indexIn(c.GroupID - 1, kGCallListSlots);
    }
    captureChannelScanListsByNumber();
}

// A channel's scan lists are never written into its file: a channel takes those of the channel
// its number held before, as it takes every field its file does not carry.
void Resolution::captureChannelScanListsByNumber()
{
    const bool replaced = imported(ListFileKind::Channel);
    contactHints_.fill(-1);
    for (int i = 0; i < kChannelSlots; ++i) {
        const size_t k = static_cast<size_t>(i);
        const ChannelRec& c = gChannelList[k];
        s_.ChScanListsCaptured[k] = false;
        if (replaced && c.Valid > 0)
            contactHints_[k] = indexIn(c.Call_ID, kContactSlots);
        if (c.Valid <= 0 || (replaced && s_.Channels[k].Valid <= 0))
            continue;
        for (size_t j = 0; j < 8; ++j) {
            s_.ChScanListNames[k][j] = Mod_Show_CBL::GetScanListName(c.ScanListIds[j]);
            olds_->chScanLists[k][j] = c.ScanListIds[j] == 255 ? -1 : indexIn(c.ScanListIds[j], kScanListSlots);
        }
        s_.ChScanListsCaptured[k] = true;
    }
}

void Resolution::captureZones()
{
    s_.Cleared[ListFileKind::Zone] = false;
    for (int z = 0; z < kZoneSlots; ++z) {
        const ZoneRec& zone = gZoneList[static_cast<size_t>(z)];
        if (zone.Valid <= 0)
            continue;
        ZoneRefRec& r = s_.ZoneRefs[static_cast<size_t>(z)];
        // Only the slots the count covers are members: one left behind beyond it must not come
        // back as a member after an import.
        const size_t count = static_cast<size_t>(std::clamp<int>(zone.MemberSet.CH_Count, 0, 16));
        for (size_t m = 0; m < 16; ++m) {
            const int ch = m < count ? zone.MemberSet.Members[m] : -1;
            r.MemberNames[m] = Mod_Show_CBL::GetChannelName(ch, QString());
            r.MemberRx[m] = Mod_Show_CBL::GetChannelRxFreq(ch);
            r.MemberTx[m] = Mod_Show_CBL::GetChannelTxFreq(ch);
            olds_->zoneMembers[static_cast<size_t>(z)][m] = indexIn(ch, kChannelSlots);
        }
        captureZoneChannels(z, zone);
    }
}

// A zone's A and B channels as names, frequencies and indexes.
void Resolution::captureZoneChannels(int z, const ZoneRec& zone)
{
    ZoneRefRec& r = s_.ZoneRefs[static_cast<size_t>(z)];
    r.ChAName = Mod_Show_CBL::GetChannelName(zone.CurWorkCH, QString());
    r.ChARx = Mod_Show_CBL::GetChannelRxFreq(zone.CurWorkCH);
    r.ChATx = Mod_Show_CBL::GetChannelTxFreq(zone.CurWorkCH);
    r.ChBName = Mod_Show_CBL::GetChannelName(zone.CurWorkCH_Sub, QString());
    r.ChBRx = Mod_Show_CBL::GetChannelRxFreq(zone.CurWorkCH_Sub);
    r.ChBTx = Mod_Show_CBL::GetChannelTxFreq(zone.CurWorkCH_Sub);
    olds_->zoneA[static_cast<size_t>(z)] = indexIn(zone.CurWorkCH, kChannelSlots);
    olds_->zoneB[static_cast<size_t>(z)] = indexIn(zone.CurWorkCH_Sub, kChannelSlots);
}

// The export writes no A and B channels: a zone file that names none leaves each zone those of
// the zone its number held.
void Resolution::captureZoneChannelsByNumber()
{
    const uint64_t mapped = s_.MappedColumns[ListFileKind::Zone];
    if (mapped & ((uint64_t(1) << 3) | (uint64_t(1) << 4)))
        return;
    for (int z = 0; z < kZoneSlots; ++z) {
        const ZoneRec& zone = gZoneList[static_cast<size_t>(z)];
        if (zone.Valid <= 0 || s_.Zones[static_cast<size_t>(z)].Valid <= 0)
            continue;
        captureZoneChannels(z, zone);
        abByNumber_[static_cast<size_t>(z)] = true;
    }
}

void Resolution::captureScanLists()
{
    s_.Cleared[ListFileKind::ScanList] = false;
    for (int l = 0; l < kScanListSlots; ++l) {
        const ScanListRec& list = gScanListTable[static_cast<size_t>(l)];
        if (list.Valid <= 0)
            continue;
        ScanRefRec& r = s_.ScanRefs[static_cast<size_t>(l)];
        const size_t count = static_cast<size_t>(std::clamp<int>(list.MemberSet.cH_Count, 0, 32));
        for (size_t m = 0; m < 32; ++m) {
            const int ch = m < count ? list.MemberSet.MemberChannels[m] : -1;
            r.MemberNames[m] = Mod_Show_CBL::GetChannelName(ch, QString());
            r.MemberRx[m] = Mod_Show_CBL::GetChannelRxFreq(ch);
            r.MemberTx[m] = Mod_Show_CBL::GetChannelTxFreq(ch);
            olds_->scanMembers[static_cast<size_t>(l)][m] = indexIn(ch, kChannelSlots);
        }
        const ScanSettingRec& st = list.Settings;
        r.Priority1Text = Mod_Show_CBL::GetChannelChoiceText(st.Scn_PriorityCH1, QString());
        r.Priority2Text = Mod_Show_CBL::GetChannelChoiceText(st.Scn_PriorityCH2, QString());
        r.Priority1Rx = Mod_Show_CBL::GetChannelRxFreq(st.Scn_PriorityCH1 - 2);
        r.Priority1Tx = Mod_Show_CBL::GetChannelTxFreq(st.Scn_PriorityCH1 - 2);
        r.Priority2Rx = Mod_Show_CBL::GetChannelRxFreq(st.Scn_PriorityCH2 - 2);
        r.Priority2Tx = Mod_Show_CBL::GetChannelTxFreq(st.Scn_PriorityCH2 - 2);
        olds_->priority1[static_cast<size_t>(l)] = indexIn(st.Scn_PriorityCH1 - 2, kChannelSlots);
        olds_->priority2[static_cast<size_t>(l)] = indexIn(st.Scn_PriorityCH2 - 2, kChannelSlots);
    }
}

void Resolution::captureGroupLists()
{
    s_.Cleared[ListFileKind::GCallList] = false;
    for (int g = 0; g < kGCallListSlots; ++g) {
        const GCallListRec& list = gGCallList[static_cast<size_t>(g)];
        if (list.Valid <= 0)
            continue;
        GCallRefRec& r = s_.GCallRefs[static_cast<size_t>(g)];
        const size_t count = static_cast<size_t>(std::clamp<int>(list.G_Count, 0, 64));
        for (size_t m = 0; m < 64; ++m) {
            const int32_t c = m < count ? list.Members[m] : -1;
            r.MemberNames[m] = Mod_Show_CBL::GetContactName(c);
            r.MemberIds[m] = Mod_Show_CBL::GetContactId(c);
            olds_->groupMembers[static_cast<size_t>(g)][m] = indexIn(c, kContactSlots);
        }
    }
}

void Resolution::captureOneKeys()
{
    s_.Cleared[ListFileKind::OneKey] = false;
    for (int i = 0; i < 18; ++i) {
        const OneKeyRec& k = gOneTouch.OneKeys[static_cast<size_t>(i)];
        s_.OneKeyText[static_cast<size_t>(i)] = T(30350);
        if (k.CallList <= 0)
            continue;
        if (k.CallAttr == 1) {
            if (k.CallList <= 4 && gOneTouch.QuickCalls[static_cast<size_t>(k.CallList - 1)].Kind > 0)
                s_.OneKeyText[static_cast<size_t>(i)] = QStringLiteral("QuickCall ") + QString::number(k.CallList);
        } else if (k.CallAttr == 2) {
            s_.OneKeyText[static_cast<size_t>(i)] = Mod_Show_CBL::GetContactName(k.CallList - 1);
            s_.OneKeyId[static_cast<size_t>(i)] = Mod_Show_CBL::GetContactId(k.CallList - 1);
            olds_->oneKeys[static_cast<size_t>(i)] = indexIn(k.CallList - 1, kContactSlots);
        }
    }
}

// Roaming-zone members as names, so that they follow their roaming channels to new records.
void Resolution::captureRoamZones()
{
    for (int z = 0; z < kRoamZoneSlots; ++z) {
        const RoamZoneRec& zone = gRoamZoneList[static_cast<size_t>(z)];
        auto& names = s_.RoamZoneNames[static_cast<size_t>(z)];
        names.fill({});
        if (zone.Valid < 1)
            continue;
        const int count = std::clamp<int>(zone.RomaCH_Count, 0, 64);
        for (int m = 0; m < count; ++m) {
            const int ch = zone.Members[static_cast<size_t>(m)];
            names[static_cast<size_t>(m)] = Mod_ListExport::GetRoamChannelName(ch);
            olds_->roamMembers[static_cast<size_t>(z)][static_cast<size_t>(m)] = indexIn(ch, kRoamChannelSlots);
        }
    }
}

// Which signalling entries the channels and quick calls not imported named while they were
// defined, before the entry lists are replaced.
void Resolution::noteSignallingBefore()
{
    if (!imported(ListFileKind::Channel))
        for (size_t i = 0; i < static_cast<size_t>(kChannelSlots); ++i) {
            const ChannelRec& c = gChannelList[i];
            olds_->chSignalling[i] = static_cast<uint8_t>((Mod_List_Fun::CheckDtmfNumber(c.DTMFCode + 1) > 0 ? 1 : 0)
                                                          | (Mod_List_Fun::CheckTone2Number(c.RPGRCODE_2T + 1) > 0 ? 2 : 0)
                                                          | (Mod_List_Fun::CheckTone5Number(c.RPGRCODE_5T + 1) > 0 ? 4 : 0));
        }
    if (!imported(ListFileKind::QuickCall))
        for (size_t q = 0; q < 4; ++q) {
            const QuickCallRec& c = gOneTouch.QuickCalls[q];
            olds_->quickCalls[q] = (c.Kind == 1 && Mod_List_Fun::CheckDtmfNumber(c.Call_ID) > 0)
                || (c.Kind == 2 && Mod_List_Fun::CheckTone2Number(c.Call_ID) > 0)
                || (c.Kind == 3 && Mod_List_Fun::CheckTone5Number(c.Call_ID) > 0);
        }
}

void Resolution::commit(int kind)
{
    ImportStaging& s = s_;
    switch (kind) {
    case ListFileKind::Channel:
        s.AlarmAnaChName = Mod_Show_CBL::GetChannelName(gAlarm.AnaChan, QString());
        s.AlarmAnaChRx = Mod_Show_CBL::GetChannelRxFreq(gAlarm.AnaChan);
        s.AlarmAnaChTx = Mod_Show_CBL::GetChannelTxFreq(gAlarm.AnaChan);
        s.AlarmDigiChName = Mod_Show_CBL::GetChannelName(gAlarm.DigiChan, QString());
        s.AlarmDigiChRx = Mod_Show_CBL::GetChannelRxFreq(gAlarm.DigiChan);
        s.AlarmDigiChTx = Mod_Show_CBL::GetChannelTxFreq(gAlarm.DigiChan);
        olds_->alarmAna = indexIn(gAlarm.AnaChan, kChannelSlots);
        olds_->alarmDigi = indexIn(gAlarm.DigiChan, kChannelSlots);
        gChannelList = s.Channels;
        break;
    case ListFileKind::RadioId: gRadioIdList = s.RadioIds; break;
    case ListFileKind::Zone:
        s.WorkZoneName = Mod_Show_CBL::GetZoneName(gOption.Work_Zone1);
        olds_->workZone = indexIn(gOption.Work_Zone1, kZoneSlots);
        gZoneList = s.Zones;
        break;
    case ListFileKind::ScanList: gScanListTable = s.ScanLists; break;
    case ListFileKind::Contact:
        keepUnexportedContactTexts();
        gContactList = s.Contacts;
        break;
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

// The export leaves a contact's text columns out while their features are off: such a file
// cannot say them, so each contact keeps those of the contact its number held.
void Resolution::keepUnexportedContactTexts()
{
    // A download's records are other people than the contacts of their places.
    if (!s_.Numbered[ListFileKind::Contact])
        return;
    const uint64_t mapped = s_.MappedColumns[ListFileKind::Contact];
    const std::pair<int, int> columns[] = {{2, FeatureFlag::ContactCallsign}, {4, FeatureFlag::ContactCity},
                                           {5, FeatureFlag::ContactState},    {6, FeatureFlag::ContactCountry},
                                           {7, FeatureFlag::ContactRemarks}};
    std::vector<int> kept;
    for (const auto& [column, flag] : columns)
        if (!(mapped & (uint64_t(1) << column)) && gFeatureFlags[static_cast<size_t>(flag)] == 0)
            kept.push_back(column);
    if (kept.empty())
        return;
    for (size_t i = 0; i < static_cast<size_t>(kContactSlots); ++i) {
        ContactRec& c = s_.Contacts[i];
        const ContactRec& was = gContactList[i];
        if (c.Valid <= 0 || was.Valid <= 0)
            continue;
        for (const int column : kept)
            switch (column) {
            case 2: c.CallSign = was.CallSign; break;
            case 4: c.City = was.City; break;
            case 5: c.Prov = was.Prov; break;
            case 6: c.Country = was.Country; break;
            case 7: c.Remarks = was.Remarks; break;
            default: break;
            }
    }
}

// Group-list members from their names: contacts of call type 1, each once.
int Resolution::rebuildMembers(int g, GCallListRec& list)
{
    const GCallRefRec& r = s_.GCallRefs[static_cast<size_t>(g)];
    const auto& olds = olds_->groupMembers[static_cast<size_t>(g)];
    int n = 0;
    for (size_t m = 0; m < 64; ++m) {
        const QString name = clean(r.MemberNames[m]);
        if (name.isEmpty())
            continue;
        const int32_t c = findContact(name, sameName() ? r.MemberIds[m] : -1, olds[m], true);
        if (c < 0) {
            tally.note(GroupMember, g, {clean(list.G_Name), name});
            continue;
        }
        if (std::find(list.Members.begin(), list.Members.begin() + n, c) != list.Members.begin() + n)
            continue;
        list.Members[static_cast<size_t>(n++)] = c;
    }
    for (size_t m = static_cast<size_t>(n); m < 64; ++m)
        list.Members[m] = -1;
    list.G_Count = static_cast<int16_t>(n);
    return n;
}

void Resolution::resolveGroupLists()
{
    const bool replaced = imported(ListFileKind::GCallList);
    // Group lists kept over contacts kept point where they pointed.
    if (!replaced && !imported(ListFileKind::Contact))
        return;
    look_.buildMembers();
    for (int g = 0; g < kGCallListSlots; ++g) {
        GCallListRec& list = gGCallList[static_cast<size_t>(g)];
        if (!replaced && list.Valid <= 0)
            continue;
        const bool named = std::any_of(s_.GCallRefs[static_cast<size_t>(g)].MemberNames.begin(),
                                       s_.GCallRefs[static_cast<size_t>(g)].MemberNames.end(),
                                       [](const QString& n) { return !clean(n).isEmpty(); });
        const int n = rebuildMembers(g, list);
        if (replaced)
            list.Valid = n > 0 ? 1 : 0;
        if (n == 0 && named)
            tally.note(GroupEmpty, g, {clean(list.G_Name)});
    }
}

void Resolution::resolveChannels()
{
    const bool replaced = imported(ListFileKind::Channel);
    const QString noGroupList = Mod_Show_CBL::GetGroupListName(0);
    for (int i = 0; i < kChannelSlots; ++i) {
        ChannelRec& c = gChannelList[static_cast<size_t>(i)];
        if (c.Valid <= 0)
            continue;
        const size_t k = static_cast<size_t>(i);
        const QString channel = clean(c.Name);

        const QString contact = clean(s_.ChContactName[k]);
        int32_t ct = findContact(contact, sameName() ? s_.ChContactId[k] : -1, olds_->chContact[k], false,
                                 contactHints_[k]);
        if (ct < 0) {
            ct = look_.firstContact >= 0 ? look_.firstContact : 0;
            if (!contact.isEmpty())
                tally.note(ChContact, i, {Mod_Show_CBL::GetContactName(ct), channel, contact});
        }
        c.Call_ID = ct;

        const QString radioId = clean(s_.ChRadioIdName[k]);
        int rid = findNamed(ListFileKind::RadioId, gRadioIdList, [](const RadioIdRec& r) -> auto& { return r.Name; },
                            radioId, olds_->chRadioId[k],
                            [this](const QString& n) { return look_.radioIdByName.value(QStringView(n), -1); });
        if (rid < 0) {
            rid = look_.firstRadioId >= 0 ? look_.firstRadioId : 0;
            if (!radioId.isEmpty())
                tally.note(ChRadioId, i, {Mod_Show_CBL::GetRadioIdName(rid), channel, radioId});
        }
        c.Own_ID = static_cast<int16_t>(rid);

        // An entry moved matters where the channel's signalling uses it, and where it named a
        // defined entry before (in a file: an entry of the list at all).
        const int16_t dtmf = c.DTMFCode, tone2 = c.RPGRCODE_2T, tone5 = c.RPGRCODE_5T;
        c.DTMFCode = static_cast<int16_t>(Mod_List_Fun::ValidDtmfIndex(c.DTMFCode, 0));
        c.RPGRCODE_2T = static_cast<int16_t>(Mod_List_Fun::ValidTone2Index(c.RPGRCODE_2T, 0));
        c.RPGRCODE_5T = static_cast<int16_t>(Mod_List_Fun::ValidTone5Index(c.RPGRCODE_5T, 0));
        const uint8_t before = replaced ? static_cast<uint8_t>((indexIn(dtmf, 16) >= 0 ? 1 : 0)
                                                               | (indexIn(tone2, 24) >= 0 ? 2 : 0)
                                                               | (indexIn(tone5, 100) >= 0 ? 4 : 0))
                                        : olds_->chSignalling[k];
        if ((c.RPGA == 1 && c.DTMFCode != dtmf && (before & 1)) || (c.RPGA == 2 && c.RPGRCODE_2T != tone2 && (before & 2))
            || (c.RPGA == 3 && c.RPGRCODE_5T != tone5 && (before & 4)))
            tally.note(ChSignalling, i, {channel});

        // Captured scan lists are written from slot 0 and the slots after them emptied, so no
        // slot keeps an index that now names another list.
        if (s_.ChScanListsCaptured[k]) {
            size_t slot = 0;
            for (size_t j = 0; j < 8; ++j) {
                const QString name = clean(s_.ChScanListNames[k][j]);
                if (name.isEmpty())
                    continue;
                const int found = findNamed(
                    ListFileKind::ScanList, gScanListTable, [](const ScanListRec& l) -> auto& { return l.name; }, name,
                    olds_->chScanLists[k][j], [](const QString& n) {
                        const int byName = Mod_Show_CBL::FindScanListByName(n, 255);
                        return byName != 255 ? byName : -1;
                    });
                if (found < 0) {
                    tally.note(ChScanList, i, {channel, name});
                    continue;
                }
                c.ScanListIds[slot++] = static_cast<uint8_t>(found);
            }
            for (; slot < 8; ++slot)
                c.ScanListIds[slot] = 255;
        }

        const QString group = clean(s_.ChGroupListName[k]);
        const int number = findNamed(ListFileKind::GCallList, gGCallList,
                                     [](const GCallListRec& g) -> auto& { return g.G_Name; }, group,
                                     olds_->chGroupList[k],
                                     [this](const QString& n) { return look_.groupListByName.value(n, 0) - 1; })
            + 1;
        if (number == 0 && !group.isEmpty() && group != noGroupList)
            tally.note(ChGroupList, i, {channel, group});
        c.GroupID = static_cast<int16_t>(number);
    }
    if (!replaced)
        return;
    gAlarm.AnaChan = static_cast<int16_t>(alarmChannel(clean(s_.AlarmAnaChName), s_.AlarmAnaChRx, s_.AlarmAnaChTx,
                                                       olds_->alarmAna, 0, s_.AlarmAnaChName));
    gAlarm.DigiChan = static_cast<int16_t>(alarmChannel(clean(s_.AlarmDigiChName), s_.AlarmDigiChRx,
                                                        s_.AlarmDigiChTx, olds_->alarmDigi, 1, s_.AlarmDigiChName));
}

// The alarm's channel of the mode (1: digital only) after a channel import: the channel of its
// name, the one renamed where it stood, else the lowest of the mode (0 when there is none).
int Resolution::alarmChannel(const QString& name, double rx, double tx, int old, int mode, const QString& was)
{
    auto ofMode = [mode](int ch) {
        const ChannelRec& c = gChannelList[static_cast<size_t>(ch)];
        return c.Valid > 0 && (mode != 1 || (c.Type % 2) != 0);
    };
    if (!name.isEmpty()) {
        if (indexIn(old, kChannelSlots) >= 0 && ofMode(old) && channelIs(old, name, rx, tx))
            return old;
        for (int ch = 0; ch < kChannelSlots; ++ch)
            if (ofMode(ch) && channelIs(ch, name, rx, tx))
                return ch;
        if (followChannel(old) >= 0 && ofMode(old))
            return old;
    }
    int fallback = 0;
    for (int ch = 0; ch < kChannelSlots; ++ch)
        if (ofMode(ch)) {
            fallback = ch;
            break;
        }
    if (!name.isEmpty())
        tally.note(AlarmChannel, mode, {clean(was), Mod_Show_CBL::GetChannelName(fallback, QString())});
    return fallback;
}

void Resolution::resolveZones()
{
    for (int z = 0; z < kZoneSlots; ++z) {
        ZoneRec& zone = gZoneList[static_cast<size_t>(z)];
        if (zone.Valid <= 0)
            continue;
        const ZoneRefRec& r = s_.ZoneRefs[static_cast<size_t>(z)];
        const auto& olds = olds_->zoneMembers[static_cast<size_t>(z)];
        const QString zoneName = clean(zone.ZoneName);
        int n = 0;
        bool named = false;
        for (size_t m = 0; m < 16; ++m) {
            const QString name = clean(r.MemberNames[m]);
            if (name.isEmpty())
                continue;
            named = true;
            const int ch = findChannel(name, r.MemberRx[m], r.MemberTx[m], olds[m]);
            if (ch >= 0)
                zone.MemberSet.Members[static_cast<size_t>(n++)] = static_cast<int16_t>(ch);
            else
                tally.note(ZoneMember, z, {zoneName, name});
        }
        if (n == 0) {
            zone.Valid = 0;
            if (named)
                tally.note(ZoneEmpty, z, {zoneName});
            continue;
        }
        for (size_t m = static_cast<size_t>(n); m < 16; ++m)
            zone.MemberSet.Members[m] = -1;
        zone.MemberSet.CH_Count = static_cast<int16_t>(n);
        // The A and B channels among the members; one that is not there any more takes the first.
        auto member = [&](const QString& name, double rx, double tx, int old) {
            const auto begin = zone.MemberSet.Members.begin(), end = begin + n;
            if (name.isEmpty())
                return -1;
            if (std::find(begin, end, old) != end && channelIs(old, name, rx, tx))
                return old;
            for (auto it = begin; it != end; ++it)
                if (channelIs(*it, name, rx, tx))
                    return static_cast<int>(*it);
            const int follow = followChannel(old);
            return follow >= 0 && std::find(begin, end, follow) != end ? follow : -1;
        };
        const QString a = clean(r.ChAName), b = clean(r.ChBName);
        const int chA = member(a, r.ChARx, r.ChATx, olds_->zoneA[static_cast<size_t>(z)]);
        const int chB = member(b, r.ChBRx, r.ChBTx, olds_->zoneB[static_cast<size_t>(z)]);
        // Taken over from the zone of the number, the A and B channels follow its new members
        // as the zone editor's own upkeep does; only one named in a file or by a zone kept
        // counts as lost.
        const bool byNumber = abByNumber_[static_cast<size_t>(z)];
        if (chA < 0 && !a.isEmpty() && !byNumber)
            tally.note(ZoneAB, z, {zoneName, a});
        if (chB < 0 && !b.isEmpty() && !byNumber)
            tally.note(ZoneAB, z, {zoneName, b});
        zone.CurWorkCH = static_cast<int16_t>(chA >= 0 ? chA : zone.MemberSet.Members[0]);
        int otherB = zone.CurWorkCH;
        for (int m = 0; m < n; ++m)
            if (zone.MemberSet.Members[static_cast<size_t>(m)] != zone.CurWorkCH) {
                otherB = zone.MemberSet.Members[static_cast<size_t>(m)];
                break;
            }
        zone.CurWorkCH_Sub = static_cast<int16_t>(chB >= 0 ? chB : otherB);
    }
    if (!imported(ListFileKind::Zone))
        return;
    const QString name = clean(s_.WorkZoneName);
    int zone = findNamed(ListFileKind::Zone, gZoneList, [](const ZoneRec& z) -> auto& { return z.ZoneName; }, name,
                         olds_->workZone, [](const QString& n) { return Mod_Show_CBL::FindZoneByName(n, -1); });
    if (zone < 0) {
        zone = 0;
        if (!name.isEmpty())
            tally.note(WorkZone, 0, {name, Mod_Show_CBL::GetZoneName(0)});
    }
    gOption.Work_Zone1 = static_cast<int16_t>(zone);
}

int16_t Resolution::priorityCode(int list, const QString& text, double rx, double tx, int old)
{
    const QString t = clean(text);
    // The two fixed choices first; any other text names a channel, cut as channel names are.
    if (t == Mod_Show_CBL::GetChannelChoiceText(0, QString()))
        return 0;
    if (t == Mod_Show_CBL::GetChannelChoiceText(1, QString()))
        return 1;
    const QString name = Mod_ListPort::StoredName(ListFileKind::Channel, t);
    const int ch = findChannel(name, rx, tx, old);
    if (ch >= 0)
        return static_cast<int16_t>(ch + 2);
    const int16_t fallback =
        sameName() ? int16_t(0) : static_cast<int16_t>(Mod_List_Fun::FindChannelByNameMode(QString(), 0, -1) + 2);
    if (!name.isEmpty())
        tally.note(ScanPriority, list,
                   {clean(gScanListTable[static_cast<size_t>(list)].name), name,
                    Mod_Show_CBL::GetChannelChoiceText(fallback, QString())});
    return fallback;
}

void Resolution::resolveScanLists()
{
    for (int l = 0; l < kScanListSlots; ++l) {
        ScanListRec& list = gScanListTable[static_cast<size_t>(l)];
        if (list.Valid <= 0)
            continue;
        const ScanRefRec& r = s_.ScanRefs[static_cast<size_t>(l)];
        const auto& olds = olds_->scanMembers[static_cast<size_t>(l)];
        const QString listName = clean(list.name);
        int n = 0;
        bool named = false;
        for (size_t m = 0; m < 32; ++m) {
            const QString name = clean(r.MemberNames[m]);
            if (name.isEmpty())
                continue;
            named = true;
            // A channel in no zone cannot be scanned by zone: it is dropped as one not found.
            const int ch = findChannel(name, r.MemberRx[m], r.MemberTx[m], olds[m]);
            const int zone = ch >= 0 ? Mod_Show_CBL::FindZoneOfChannel(ch) : -1;
            if (zone < 0) {
                tally.note(ScanMember, l, {listName, name});
                continue;
            }
            list.MemberSet.MemberChannels[static_cast<size_t>(n)] = static_cast<int16_t>(ch);
            list.MemberSet.MemberAux[static_cast<size_t>(n)] = static_cast<int16_t>(zone);
            ++n;
        }
        if (n == 0) {
            list.Valid = 0;
            if (named)
                tally.note(ScanEmpty, l, {listName});
            continue;
        }
        for (size_t m = static_cast<size_t>(n); m < 32; ++m) {
            list.MemberSet.MemberChannels[m] = -1;
            list.MemberSet.MemberAux[m] = -1;
        }
        list.MemberSet.cH_Count = static_cast<int16_t>(n);
        list.Settings.Scn_PriorityCH1 =
            priorityCode(l, r.Priority1Text, r.Priority1Rx, r.Priority1Tx, olds_->priority1[static_cast<size_t>(l)]);
        list.Settings.Scn_PriorityCH2 =
            priorityCode(l, r.Priority2Text, r.Priority2Rx, r.Priority2Tx, olds_->priority2[static_cast<size_t>(l)]);
    }
}

void Resolution::resolveQuickCalls()
{
    const bool replaced = imported(ListFileKind::QuickCall);
    for (size_t q = 0; q < 4; ++q) {
        QuickCallRec& c = gOneTouch.QuickCalls[q];
        const int16_t before = c.Call_ID;
        if (c.Kind == 1)
            c.Call_ID = static_cast<int16_t>(Mod_List_Fun::CheckDtmfNumber(c.Call_ID));
        else if (c.Kind == 2)
            c.Call_ID = static_cast<int16_t>(Mod_List_Fun::CheckTone2Number(c.Call_ID));
        else if (c.Kind == 3)
            c.Call_ID = static_cast<int16_t>(Mod_List_Fun::CheckTone5Number(c.Call_ID));
        if (c.Call_ID != before && (replaced ? before != 0 : olds_->quickCalls[q]))
            tally.note(QuickCall, static_cast<int>(q), {num(static_cast<long long>(q) + 1)});
    }
}

void Resolution::resolveOneKeys()
{
    const QString none = T(30350);
    for (size_t i = 0; i < 18; ++i) {
        OneKeyRec& k = gOneTouch.OneKeys[i];
        k.CallList = 0;
        const QString text = clean(s_.OneKeyText[i]);
        if (k.CallAttr == 1) {
            if (text.size() > 10 && text.left(9) == QLatin1String("QuickCall")) {
                const auto v = platform::num::toDouble(text.mid(10));
                if (v && *v <= 4 && *v > -32768.5)
                    k.CallList = static_cast<int32_t>(platform::num::roundHalfEven(*v));
            }
        } else if (k.CallAttr == 2) {
            // Matched as the contact's name is stored: a long name finds the contact it was cut for.
            const QString name = Mod_ListPort::StoredName(ListFileKind::Contact, text);
            const int32_t c = findContact(name, sameName() ? s_.OneKeyId[i] : -1, olds_->oneKeys[i], false);
            k.CallList = c + 1;
            if (c < 0 && !name.isEmpty() && text != none)
                tally.note(OneTouch, static_cast<int>(i), {Mod_Show_CBL::GetKeyName(static_cast<int32_t>(i) + 1), text});
        }
    }
}

// Roaming-zone members from their names: the first used roaming channel of each name.
void Resolution::resolveRoamZones()
{
    QHash<QString, int> byName;
    for (int i = kRoamChannelSlots - 1; i >= 0; --i)
        if (gRoamChannelList[static_cast<size_t>(i)].Valid > 0)
            byName.insert(clean(gRoamChannelList[static_cast<size_t>(i)].WCName), i);
    for (int z = 0; z < kRoamZoneSlots; ++z) {
        RoamZoneRec& zone = gRoamZoneList[static_cast<size_t>(z)];
        if (zone.Valid < 1)
            continue;
        const auto& olds = olds_->roamMembers[static_cast<size_t>(z)];
        const QString zoneName = clean(zone.Name);
        int n = 0;
        bool named = false;
        for (size_t m = 0; m < 64; ++m) {
            const QString name = clean(s_.RoamZoneNames[static_cast<size_t>(z)][m]);
            if (name.isEmpty())
                continue;
            named = true;
            const int ch = findNamed(ListFileKind::RoamChannel, gRoamChannelList,
                                     [](const RoamChannelRec& r) -> auto& { return r.WCName; }, name, olds[m],
                                     [&byName](const QString& n) { return byName.value(n, -1); });
            if (ch < 0) {
                tally.note(RoamMember, z, {zoneName, name});
                continue;
            }
            zone.Members[static_cast<size_t>(n++)] = static_cast<int16_t>(ch);
        }
        for (size_t m = static_cast<size_t>(n); m < 64; ++m)
            zone.Members[m] = -1;
        zone.RomaCH_Count = static_cast<int16_t>(n);
        if (n == 0) {
            zone.Valid = 0;
            if (named)
                tally.note(RoamEmpty, z, {zoneName});
        }
    }
}

void Resolution::run()
{
    // The references of the lists not imported, as names, from the tables as they stand.
    if (!imported(ListFileKind::Channel))
        captureChannels();
    else
        captureChannelScanListsByNumber();
    if (!imported(ListFileKind::Zone))
        captureZones();
    else
        captureZoneChannelsByNumber();
    if (!imported(ListFileKind::ScanList))
        captureScanLists();
    if (!imported(ListFileKind::GCallList) && imported(ListFileKind::Contact))
        captureGroupLists();
    if (!imported(ListFileKind::OneKey))
        captureOneKeys();
    if (imported(ListFileKind::RoamChannel) && !imported(ListFileKind::RoamZone))
        captureRoamZones();
    noteSignallingBefore();
    for (int kind = 0; kind < ListFileKind::Count; ++kind)
        if (imported(kind))
            commit(kind);

    look_.build();
    // Group lists first: the channels look their group lists up by name among the used ones.
    resolveGroupLists();
    look_.buildGroupLists();
    resolveChannels();
    resolveZones();
    resolveScanLists();
    resolveQuickCalls();
    resolveOneKeys();
    // After the roaming channels are committed, so the zones find them in their new places.
    if (imported(ListFileKind::RoamChannel) || imported(ListFileKind::RoamZone))
        resolveRoamZones();
    Mod_Check_List::RemoveDuplicateMembers();
}

// ---- Left-out columns and files without records ----

// Rows of the records a file may have changed, as the export writes them from the tables in place.
struct RowTexts
{
    int kind;
    std::vector<long> numbers;
    std::vector<QStringList> before, after;
};

QStringList rowCells(int kind, long n)
{
    try {
        return Mod_ListExport::DataCells(kind, n);
    } catch (const Mod_ListExport::RowError& e) {
        return {e.text};
    }
}

// Per imported file: the columns its export writes that its header left out, where their defaults
// change a record in use at that number; and a file without records that empties its list.
QStringList leftOutChanges(const ImportStaging& s)
{
    struct Check
    {
        int kind;
        std::vector<int> positions;  // export cells the file left out; empty: the whole row
        QStringList titles;
    };
    // The titles are looked up once for all the kinds.
    const ListFileTexts::FileScope texts;
    std::vector<Check> checks;
    for (int kind = 0; kind < ListFileKind::Count; ++kind) {
        const size_t k = static_cast<size_t>(kind);
        if (!s.ImportedKinds[k] || kind == ListFileKind::Aprs)
            continue;
        if (s.FileRecords[k] == 0) {
            checks.push_back({kind, {}, {}});
            continue;
        }
        // A wide group-list header numbers its columns otherwise than the export's.
        if (!s.Numbered[k] || (kind == ListFileKind::GCallList && s.GroupListWideHeader))
            continue;
        Check c{kind, {}, {}};
        const QStringList titles = Mod_ListExport::HeaderCells(kind);
        for (int p = 0; p < titles.size(); ++p) {
            const int column = Mod_ListPort::GetHeaderColumn(kind, titles[p]);
            if (column > 0 && column < 64 && !(s.MappedColumns[k] & (uint64_t(1) << column))) {
                c.positions.push_back(p);
                c.titles << titles[p];
            }
        }
        if (!c.positions.empty())
            checks.push_back(c);
    }
    if (checks.empty())
        return {};
    std::vector<RowTexts> rows;
    for (const Check& c : checks) {
        RowTexts r{c.kind, {}, {}, {}};
        const std::vector<bool>& filled = s.FileRows[static_cast<size_t>(c.kind)];
        const long capacity = Mod_ListPort::GetListCapacity(c.kind);
        for (long n = 1; n <= capacity; ++n)
            if (c.positions.empty() || (n < static_cast<long>(filled.size()) && filled[static_cast<size_t>(n)])) {
                r.numbers.push_back(n);
                r.after.push_back(rowCells(c.kind, n));
            }
        rows.push_back(std::move(r));
    }
    Mod_List::SwapHeldImport();
    for (RowTexts& r : rows)
        for (const long n : r.numbers)
            r.before.push_back(rowCells(r.kind, n));
    Mod_List::SwapHeldImport();

    QStringList lines;
    for (size_t c = 0; c < checks.size(); ++c) {
        const Check& check = checks[c];
        const RowTexts& r = rows[c];
        const QString file = QFileInfo(s.FilePath[static_cast<size_t>(check.kind)]).fileName();
        long changed = 0, first = 0;
        std::vector<bool> titleUsed(check.positions.size(), false);
        for (size_t i = 0; i < r.numbers.size(); ++i) {
            const QStringList& before = r.before[i];
            const QStringList& after = r.after[i];
            if (before.isEmpty())
                continue;  // not in use before: nothing of it is lost
            bool differs = false;
            if (check.positions.empty()) {
                differs = before != after;
            } else {
                for (size_t p = 0; p < check.positions.size(); ++p) {
                    const int at = check.positions[p];
                    if (before.value(at) != after.value(at)) {
                        differs = true;
                        titleUsed[p] = true;
                    }
                }
            }
            if (differs && changed++ == 0)
                first = r.numbers[i];
        }
        if (changed == 0)
            continue;
        if (check.positions.empty()) {
            lines << T(99730).arg(file, num(changed));
            continue;
        }
        QStringList titles;
        for (size_t p = 0; p < check.positions.size(); ++p)
            if (titleUsed[p])
                titles << T(99547) + check.titles[static_cast<qsizetype>(p)] + T(99548);
        lines << T(99729).arg(file, titles.join(QStringLiteral(", ")), num(changed), num(first));
    }
    return lines;
}

} // namespace

namespace Mod_List {

void ResolveImportRefs()
{
    ImportStaging& s = gImport();
    gImportChanges.clear();
    gHeld.reset();
    bool any = false;
    for (int16_t f : s.ImportedKinds)
        any = any || f != 0;
    if (!any)
        return;
    holdTables(s.ImportedKinds[ListFileKind::Contact] != 0);
    Resolution r(s);
    r.run();
    gImportChanges = leftOutChanges(s) + r.tally.lines();
}

void SwapHeldImport()
{
    if (gHeld)
        eachHeldTable(*gHeld, [](auto& live, auto& held) { std::swap(live, held); });
}

void DropHeldImport() { gHeld.reset(); }

QString ImportChangesText()
{
    QString text;
    for (const QString& line : gImportChanges)
        text += QStringLiteral("\n- ") + line;
    return text;
}

} // namespace Mod_List
