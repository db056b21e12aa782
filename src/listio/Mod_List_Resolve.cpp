// After the last file of an import: references of the lists not imported are taken as names with
// the records they name, the staged lists replace the live ones, and every reference of the
// codeplug's table of references into a list a file replaced is settled again: the record it
// named while that still carries its name, else the record of the name, else the record renamed
// where it stood. What that changes beyond the cells of the files (a reference that finds nothing
// and falls back, a member dropped, one that follows its name to another number, a list a file
// empties) is counted for the question before the import stays, each change with the field and
// record it changes. A reference that named nothing in use before is the codeplug's own and is
// left as it is; references between lists no file replaced are left as they are.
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
#include <cmath>
#include <functional>

QStringList gImportChanges;
std::vector<ImportChange> gImportChangeItems;

namespace {

using References::Field;
using References::Target;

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
    QuickCall,
    // A reference that follows its name to a record of another number while the number it named is
    // still in the file under another name: names and numbers disagree.
    ZoneMemberMoved, ZoneABMoved, ScanMemberMoved, ScanPriorityMoved, GroupMemberMoved, RoamMemberMoved,
    ChContactMoved, ChRadioIdMoved, ChGroupListMoved, ChScanListMoved, OneTouchMoved, AlarmMoved, WorkZoneMoved,
    // Two members of one list that now name one record.
    ZoneDuplicate, ScanDuplicate, GroupDuplicate, RoamDuplicate,
    AlarmWrongKind,
    // A scan-list member whose zone lost its channel, scanned in another zone that holds it.
    ScanMemberZone,
    // A priority channel that is in the codeplug but no member of its list.
    ScanPriorityNoMember,
    // A group-list member whose contact is in the codeplug but no group call any more.
    GroupMemberNotGroupCall,
    // A group-list member kept at its contact, renamed, while its name went to a contact no group
    // list can hold: the member no longer says the name it said.
    GroupMemberRenamed,
    // References of the settings, the APRS record, the zone bars and the keys' messages.
    ReportChannel, ReportChannelMoved, ZoneBarZone, ZoneBarZoneMoved, RoamZoneGone, RoamZonePlace,
    OneTouchMessage, AlarmTone, ChannelKeyOrDecode, RevertMember, AlarmFirstOfMode,
    // Whatever named a record out of use after the rest was settled.
    Unsettled,
    kChanges
};

// Per kind of change: its text and what its count counts.
enum class Counts { Records, RecordsAndItems, Items };
constexpr std::pair<long long, Counts> kChangeTexts[kChanges] = {
    {99710, Counts::RecordsAndItems}, {99711, Counts::Records}, {99712, Counts::Items},
    {99713, Counts::RecordsAndItems}, {99714, Counts::Records}, {99715, Counts::Items},
    {99716, Counts::RecordsAndItems}, {99717, Counts::Records}, {99718, Counts::RecordsAndItems},
    {99719, Counts::Records},         {99720, Counts::Records}, {99721, Counts::Records},
    {99722, Counts::Records},         {99723, Counts::RecordsAndItems}, {99724, Counts::Items},
    {99725, Counts::Items},           {99726, Counts::Records}, {99727, Counts::Records},
    {99728, Counts::Records},
    {99750, Counts::Items}, {99751, Counts::Items}, {99752, Counts::Items}, {99753, Counts::Items},
    {99754, Counts::Items}, {99755, Counts::Items}, {99756, Counts::Items}, {99757, Counts::Items},
    {99758, Counts::Items}, {99759, Counts::Items}, {99760, Counts::Items}, {99761, Counts::Items},
    {99762, Counts::Items},
    {99763, Counts::RecordsAndItems}, {99764, Counts::RecordsAndItems}, {99765, Counts::RecordsAndItems},
    {99766, Counts::RecordsAndItems},
    {99767, Counts::Items},
    {99768, Counts::RecordsAndItems},
    {99770, Counts::Items},
    {99862, Counts::RecordsAndItems},
    {99774, Counts::Items},
    {99850, Counts::Items}, {99851, Counts::Items}, {99852, Counts::Items}, {99853, Counts::Items},
    {99854, Counts::Items}, {99855, Counts::Items}, {99856, Counts::Items}, {99857, Counts::Items},
    {99858, Counts::Items}, {99861, Counts::Items}, {99865, Counts::Items},
    {99866, Counts::Items},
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

// How many records (and members) each kind of change meets, and the facts of the first; every
// change is kept as an item with the field and record it changes.
class Tally
{
public:
    // record: the record that holds the field (records of one kind are met in ascending order).
    void note(Change c, Field field, int record, const QStringList& first)
    {
        Entry& e = entries_[c];
        if (e.records == 0 || e.lastRecord != record)
            ++e.records;
        e.lastRecord = record;
        ++e.items;
        if (e.first.isEmpty())
            e.first = first;
        items_.push_back({static_cast<int>(c), field, record});
    }
    QStringList lines() const
    {
        QStringList out;
        for (int c = 0; c < kChanges; ++c) {
            const Entry& e = entries_[c];
            if (e.records == 0)
                continue;
            const Counts counts = kChangeTexts[c].second;
            QStringList args{num(counts == Counts::Items ? e.items : e.records)};
            if (counts == Counts::RecordsAndItems)
                args << num(e.items);
            args << e.first;
            out << withArgs(T(kChangeTexts[c].first), args);
        }
        return out;
    }
    const std::vector<ImportChange>& items() const { return items_; }

private:
    struct Entry
    {
        long records = 0, items = 0;
        int lastRecord = -1;
        QStringList first;
    };
    std::array<Entry, kChanges> entries_{};
    std::vector<ImportChange> items_;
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

// The codeplug before the import: the held tables, and the live ones no import changes.
References::View heldView()
{
    References::View v = References::Live();
    v.general = &gHeld->general;
    v.channels = &gHeld->channels;
    v.radioIds = &gHeld->radioIds;
    v.zones = &gHeld->zones;
    v.scanLists = &gHeld->scanLists;
    v.groupLists = &gHeld->groupLists;
    v.aprs = &gHeld->aprs;
    v.mdc = &gHeld->mdc;
    v.roamChannels = &gHeld->roamChannels;
    v.roamZones = &gHeld->roamZones;
    v.zoneBars = &gHeld->zoneBars;
    if (gHeld->contacts)
        v.contacts = gHeld->contacts.get();
    return v;
}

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

    // Each look-up is built at its first use: references kept where they pointed need none.
    void buildChannels()
    {
        if (channelsBuilt)
            return;
        channelsBuilt = true;
        // Channels are told apart by their frequencies only in same-name mode.
        const bool byFreqs = sameName();
        for (int i = kChannelSlots - 1; i >= 0; --i) {
            const ChannelRec& c = gChannelList[static_cast<size_t>(i)];
            if (c.Valid <= 0)
                continue;
            const QString n = clean(c.Name);
            channelByName.insert(n, i);
            if (byFreqs)
                channelByNameFreqs.insert(n + QLatin1Char('\n') + Mod_Edit::GetFreqText(c.RX_Fre) + QLatin1Char('\n')
                                              + Mod_Edit::GetTxFreqText(c.RX_Fre, c.Dup, c.Offset_Fre),
                                          i);
        }
    }
    bool channelsBuilt = false;
    void buildRadioIds()
    {
        if (radioIdsBuilt)
            return;
        radioIdsBuilt = true;
        for (int r = kRadioIdSlots - 1; r >= 0; --r)
            if (gRadioIdList[static_cast<size_t>(r)].Valid > 0) {
                radioIdByName.insert(ModShowFreFun::RTrimNulView(gRadioIdList[static_cast<size_t>(r)].Name.view()), r);
                firstRadioId = r;
            }
    }
    bool radioIdsBuilt = false;
    int32_t lowestContact()
    {
        for (int32_t i = 0; i < kContactSlots && firstContact < 0; ++i)
            if (gContactList[static_cast<size_t>(i)].Valid > 0)
                firstContact = i;
        return firstContact;
    }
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
        if (membersBuilt)
            return;
        membersBuilt = true;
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
    bool membersBuilt = false;
    // Again whenever the group lists may have changed.
    void buildGroupLists()
    {
        groupListsBuilt = true;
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
    int32_t member(const QString& name, int32_t id, bool useId)
    {
        buildMembers();
        return useId ? memberByNameId.value({name, id}, -1) : memberByName.value(name, -1);
    }
    // A channel of the name (in same-name mode, and of the frequencies); -1 when none.
    bool groupListsBuilt = false;
    int groupList(const QString& name)
    {
        if (!groupListsBuilt)
            buildGroupLists();
        return groupListByName.value(name, 0) - 1;
    }
    int radioId(const QString& name)
    {
        buildRadioIds();
        return radioIdByName.value(QStringView(name), -1);
    }
    int lowestRadioId()
    {
        buildRadioIds();
        return firstRadioId;
    }
    int channelNamed(const QString& name)
    {
        buildChannels();
        return channelByName.value(name, -1);
    }
    int channel(const QString& name, double rx, double tx)
    {
        buildChannels();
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

bool channelInUse(int i) { return indexIn(i, kChannelSlots) >= 0 && gChannelList[static_cast<size_t>(i)].Valid > 0; }
bool contactInUse(int32_t i, bool member)
{
    return indexIn(i, kContactSlots) >= 0 && gContactList[static_cast<size_t>(i)].Valid > 0
        && (!member || gContactList[static_cast<size_t>(i)].Call_Type == 1);
}
template <typename Table>
bool inUse(const Table& t, int i)
{
    return indexIn(i, static_cast<int>(t.size())) >= 0 && t[static_cast<size_t>(i)].Valid > 0;
}

// What a reference becomes: the record it names now, none, or the value it held, left alone.
constexpr int kLeave = -3;

QString number(int index) { return num(static_cast<long long>(index) + 1); }

// The members of a list found so far, with the references they came from.
template <typename Record, std::size_t N>
struct FoundMembers
{
    std::array<Record, N> records{};
    std::array<int, N> olds{};
    int n = 0;
    // Adds the record a reference found; false when the list holds it already through another
    // reference (two references that named it before stay as they were).
    bool add(Record record, int old)
    {
        const auto end = records.begin() + n;
        if (const auto it = std::find(records.begin(), end, record); it != end)
            if (old < 0 || olds[static_cast<size_t>(it - records.begin())] != old)
                return false;
        olds[static_cast<size_t>(n)] = old;
        records[static_cast<size_t>(n++)] = record;
        return true;
    }
    // Keeps a member as the list held it (a value no record of the table has, as a radio may
    // hold it): nothing of this import concerns it.
    void keep(Record record)
    {
        olds[static_cast<size_t>(n)] = kLeave;
        records[static_cast<size_t>(n++)] = record;
    }
};

// Whether a list's counted members are the n members found: a list that keeps its members is left
// as it stands, slots beyond its count too (and a count beyond its slots).
template <typename Slots, typename Found>
bool sameMembers(const Slots& held, int count, const Found& found, int n)
{
    if (std::clamp<int>(count, 0, static_cast<int>(held.size())) != n)
        return false;
    for (int m = 0; m < n; ++m)
        if (held[static_cast<size_t>(m)] != found[static_cast<size_t>(m)])
            return false;
    return true;
}

// How many members of a list are the ones the record held (none when a file's cell gave them).
int heldMembers(int firstOld, int count, int capacity)
{
    return firstOld == kFromCell ? 0 : std::clamp(count, 0, capacity);
}

// Whether scan list l held channel ch among its members before the import.
bool heldMember(int l, int ch)
{
    const ScanListRec& list = gHeld->scanLists[static_cast<size_t>(l)];
    const auto begin = list.MemberSet.MemberChannels.begin();
    const auto end = begin + std::clamp<int>(list.MemberSet.cH_Count, 0, 32);
    return list.Valid > 0 && std::find(begin, end, ch) != end;
}

// Whether zone z of the table is in use and holds channel ch among its members.
bool zoneHolds(const ZoneTable& zones, int z, int ch)
{
    if (!inUse(zones, z))
        return false;
    const ZoneMembersRec& m = zones[static_cast<size_t>(z)].MemberSet;
    const auto end = m.Members.begin() + std::clamp<int>(m.CH_Count, 0, 16);
    return std::find(m.Members.begin(), end, ch) != end;
}

// The name of the signalling system of a channel's entry field (its RPGA value).
QString systemName(int system)
{
    switch (system) {
    case 1: return QStringLiteral("DTMF");
    case 2: return T(20064);
    case 3: return T(20065);
    default: return QStringLiteral("ZDC1200");
    }
}

// The resolution of one import.
class Resolution
{
public:
    explicit Resolution(ImportStaging& s) : s_(s), was_(heldView()) {}

    void run();

    Tally tally;

private:
    ImportStaging& s_;
    Lookups look_;
    References::View was_;
    int alarmAnaOld_ = kNamedNothing, alarmDigiOld_ = kNamedNothing, workZoneOld_ = kNamedNothing;
    // Lists that this resolution took records out of use in, though no file of theirs was read.
    bool zonesEmptied_ = false, scanListsEmptied_ = false, groupListsEmptied_ = false;
    // Per scan list: where each member it held before went (old channel -> new one).
    std::array<QHash<int, int>, kScanListSlots> scanMemberMoves_;

    bool imported(int kind) const { return s_.ImportedKinds[static_cast<size_t>(kind)] != 0; }
    bool numbered(int kind) const { return imported(kind) && s_.Numbered[static_cast<size_t>(kind)]; }
    // Whether a row of the kind's file gave record index (a record the file means to be in use).
    bool inFile(int kind, int index) const
    {
        const std::vector<bool>& rows = s_.FileRows[static_cast<size_t>(kind)];
        return imported(kind) && index + 1 < static_cast<int>(rows.size()) && rows[static_cast<size_t>(index) + 1];
    }
    bool contactInUseBefore(int i, bool member) const
    {
        const ContactTable& t = gHeld->contacts ? *gHeld->contacts : gContactList;
        return indexIn(i, kContactSlots) >= 0 && t[static_cast<size_t>(i)].Valid > 0
            && (!member || t[static_cast<size_t>(i)].Call_Type == 1);
    }

    // The record of the list targetKind a reference names after the import. old is where it
    // pointed before (kFromCell for a name a file's cell gave). One that named nothing in use
    // before is left as it is (kLeave). Into a list no file replaced it keeps its record while
    // that is in use, else names none (-1). Into a replaced list: the record it named while that
    // still carries the name, else the record of the name (which, in a file whose rows carry
    // their numbers, is a reference moved to another number: moved(old, found)), else the record
    // renamed where it stood, else none.
    template <typename Named, typename Lookup, typename Moved, typename UsedNow, typename UsedBefore>
    int resolve(int targetKind, const QString& name, int old, int size, Named named, Lookup lookup, Moved moved,
                UsedNow usedNow, UsedBefore usedBefore)
    {
        if (old != kFromCell) {
            if (!(old >= 0 && old < size && usedBefore(old)))
                return kLeave;
            if (!imported(targetKind))
                return usedNow(old) ? old : -1;
            if (named(old))
                return old;
        } else if (name.isEmpty()) {
            return -1;
        }
        const int found = name.isEmpty() ? -1 : lookup();
        const bool oldInFile = old >= 0 && old < size && numbered(targetKind) && usedNow(old);
        if (found >= 0) {
            // The file's rows carry their numbers: a name that now stands at another number was
            // swapped or renumbered there (a download numbers its records by their places).
            if (old >= 0 && found != old && numbered(targetKind))
                moved(old, found);
            return found;
        }
        return oldInFile ? old : -1;
    }
    // In same-name mode a record is found by its name and frequencies (or call ID). A reference
    // that held a record and finds none so keeps it while it kept its frequencies (renamed) or its
    // name (retuned); else, while another record carries its name, it follows that name, to be
    // asked about: its name and its number disagree.
    int resolveChannel(const QString& name, double rx, double tx, int old, const std::function<void(int, int)>& moved)
    {
        return resolve(
            ListFileKind::Channel, name, old, kChannelSlots, [&](int i) { return channelIs(i, name, rx, tx); },
            [&] {
                const int found = look_.channel(name, rx, tx);
                if (found >= 0 || !sameName() || old < 0)
                    return found;
                if (channelInUse(old)) {
                    const ChannelRec& c = gChannelList[static_cast<size_t>(old)];
                    const bool sameFreqs = Mod_Edit::GetFreqText(c.RX_Fre) == Mod_Edit::GetFreqText(rx)
                        && Mod_Edit::GetTxFreqText(c.RX_Fre, c.Dup, c.Offset_Fre) == Mod_Edit::GetFreqText(tx);
                    if (sameFreqs || clean(c.Name) == name)
                        return old;
                }
                return look_.channelNamed(name);
            },
            moved, channelInUse, [](int i) { return inUse(gHeld->channels, i); });
    }
    int32_t resolveContact(const QString& name, int32_t id, int32_t old, bool member,
                           const std::function<void(int, int)>& moved)
    {
        auto usedAny = [](int i) { return contactInUse(i, false); };
        auto usedMember = [](int i) { return contactInUse(i, true); };
        return resolve(
            ListFileKind::Contact, name, old, kContactSlots, [&](int i) { return contactIs(i, name, id, member); },
            [&] {
                const int32_t found = member ? look_.member(name, id, sameName()) : look_.contact(name, id);
                if (found >= 0 || !sameName() || old < 0 || id <= 0)
                    return found;
                if (contactInUse(old, member)) {
                    const ContactRec& c = gContactList[static_cast<size_t>(old)];
                    if (c.Code == id || ModShowFreFun::RTrimNulView(c.Name.view()) == name)
                        return static_cast<int32_t>(old);
                }
                return member ? look_.member(name, -1, false) : look_.contact(name, -1);
            },
            moved, member ? static_cast<bool (*)(int)>(usedMember) : static_cast<bool (*)(int)>(usedAny),
            [this, member](int i) { return contactInUseBefore(i, member); });
    }
    // A reference the table holds whose file, if any, gives it as a number: settled by the
    // record it named before (by name where that list has names), or checked as the file gave it.
    void settleByNumber(Field f);
    std::optional<int> followByName(Field f, Target t, int record, int old, bool& moved);
    void fallBack(Field f, int record, int slot, Change why, const QStringList& facts);
    QStringList facts(Field f, int record, int slot, std::optional<int> was, std::optional<int> now);
    // Whatever still names a record out of use, where it did not before.
    void settleLeftovers();

    void captureUnimported();
    void commit(int kind);
    void resolveGroupLists();
    void resolveChannels();
    void resolveSignalling(ChannelRec& c, int i);
    void resolveZones();
    void resolveScanLists();
    int16_t priorityCode(int list, const QString& text, double rx, double tx, int old, Field field);
    void resolveRevertMembers();
    void resolveChannelScanLists();
    void resolveQuickCalls();
    void resolveOneKeys();
    void resolveRoamZones();
    void resolveAlarm();
    int alarmChannel(const QString& name, double rx, double tx, int old, bool digital);
    void resolveWorkZone();
};

// The references of the lists no file replaced, as names with the records they name, from the
// tables as they stand.
void Resolution::captureUnimported()
{
    const std::pair<int, int> kinds[] = {{ListFileKind::Channel, kChannelSlots},
                                         {ListFileKind::Zone, kZoneSlots},
                                         {ListFileKind::ScanList, kScanListSlots},
                                         {ListFileKind::GCallList, kGCallListSlots},
                                         {ListFileKind::RoamZone, kRoamZoneSlots}};
    for (const auto& [kind, size] : kinds) {
        if (imported(kind))
            continue;
        // Group-list members are only ever looked up again when the contacts are replaced.
        if (kind == ListFileKind::GCallList && !imported(ListFileKind::Contact))
            continue;
        if (kind == ListFileKind::RoamZone && !imported(ListFileKind::RoamChannel))
            continue;
        s_.Cleared[static_cast<size_t>(kind)] = false;
        for (int i = 0; i < size; ++i)
            if (Mod_ListPort::LiveRecordInUse(kind, i + 1))
                Mod_ListPort::CaptureRecordRefs(kind, i);
    }
    if (!imported(ListFileKind::OneKey)) {
        s_.Cleared[ListFileKind::OneKey] = false;
        for (int i = 0; i < 18; ++i)
            Mod_ListPort::CaptureRecordRefs(ListFileKind::OneKey, i);
    }
    s_.AlarmAnaChName = Mod_Show_CBL::GetChannelName(gAlarm.AnaChan, QString());
    s_.AlarmAnaChRx = Mod_Show_CBL::GetChannelRxFreq(gAlarm.AnaChan);
    s_.AlarmAnaChTx = Mod_Show_CBL::GetChannelTxFreq(gAlarm.AnaChan);
    s_.AlarmDigiChName = Mod_Show_CBL::GetChannelName(gAlarm.DigiChan, QString());
    s_.AlarmDigiChRx = Mod_Show_CBL::GetChannelRxFreq(gAlarm.DigiChan);
    s_.AlarmDigiChTx = Mod_Show_CBL::GetChannelTxFreq(gAlarm.DigiChan);
    alarmAnaOld_ = indexIn(gAlarm.AnaChan, kChannelSlots);
    alarmDigiOld_ = indexIn(gAlarm.DigiChan, kChannelSlots);
    s_.WorkZoneName = Mod_Show_CBL::GetZoneName(gOption.Work_Zone1);
    workZoneOld_ = indexIn(gOption.Work_Zone1, kZoneSlots);
}

// The file's records replace the list's: a record of a row takes the staged one, a record in use
// that no row names goes; a place neither used nor named stays as it was.
template <typename Table>
void commitTable(const ImportStaging& s, int kind, Table& live, const Table& staged)
{
    const std::vector<bool>& rows = s.FileRows[static_cast<size_t>(kind)];
    for (size_t i = 0; i < live.size(); ++i) {
        const bool named = i + 1 < rows.size() && rows[i + 1];
        if (named || Mod_ListPort::LiveRecordInUse(kind, static_cast<long>(i) + 1))
            live[i] = staged[i];
    }
}

void Resolution::commit(int kind)
{
    const ImportStaging& s = s_;
    switch (kind) {
    case ListFileKind::Channel: commitTable(s, kind, gChannelList, s.Channels); break;
    case ListFileKind::RadioId: commitTable(s, kind, gRadioIdList, s.RadioIds); break;
    case ListFileKind::Zone: commitTable(s, kind, gZoneList, s.Zones); break;
    case ListFileKind::ScanList: commitTable(s, kind, gScanListTable, s.ScanLists); break;
    case ListFileKind::Contact: commitTable(s, kind, gContactList, s.Contacts); break;
    case ListFileKind::GCallList: commitTable(s, kind, gGCallList, s.GCallLists); break;
    case ListFileKind::Tone5Code: commitTable(s, kind, gTone5.IdList, s.Tone5Ids); break;
    case ListFileKind::Tone2Code: commitTable(s, kind, gTone2.Codes, s.Tone2Codes); break;
    case ListFileKind::DtmfCode: commitTable(s, kind, gDtmf.Codes, s.DtmfCodes); break;
    case ListFileKind::QuickCall: commitTable(s, kind, gOneTouch.QuickCalls, s.QuickCalls); break;
    case ListFileKind::StatusMsg: commitTable(s, kind, gOneTouch.StatusMsgs, s.StatusMsgs); break;
    case ListFileKind::OneKey: commitTable(s, kind, gOneTouch.OneKeys, s.OneKeys); break;
    case ListFileKind::RoamChannel: commitTable(s, kind, gRoamChannelList, s.RoamChannels); break;
    case ListFileKind::RoamZone: commitTable(s, kind, gRoamZoneList, s.RoamZones); break;
    case ListFileKind::Aprs: gAprs = s.Aprs; break;
    case ListFileKind::MdcCode: commitTable(s, kind, gMdc.IdList, s.MdcIds); break;
    default: break;
    }
}

// Group-list members: contacts of call type 1.
void Resolution::resolveGroupLists()
{
    const bool replaced = imported(ListFileKind::GCallList);
    // Group lists kept over contacts kept point where they pointed.
    if (!replaced && !imported(ListFileKind::Contact))
        return;
    for (int g = 0; g < kGCallListSlots; ++g) {
        GCallListRec& list = gGCallList[static_cast<size_t>(g)];
        if (list.Valid <= 0)
            continue;
        const GCallRefRec& r = s_.GCallRefs[static_cast<size_t>(g)];
        const QString listName = clean(list.G_Name);
        FoundMembers<int32_t, 64> found;
        bool named = false;
        // Members no cell gave are the list's own, as it holds them.
        const int heldCount = heldMembers(r.MemberOld[0], list.G_Count, 64);
        for (size_t m = 0; m < 64; ++m) {
            const QString name = clean(r.MemberNames[m]);
            const int32_t old = r.MemberOld[m];
            if (static_cast<int>(m) < heldCount && indexIn(list.Members[m], kContactSlots) < 0) {
                found.keep(list.Members[m]);
                continue;
            }
            if (name.isEmpty() && old < 0)
                continue;
            named = named || !name.isEmpty();
            int32_t c = resolveContact(name, sameName() ? r.MemberIds[m] : -1, old, true, [&](int was, int now) {
                tally.note(GroupMemberMoved, Field::GroupMembers, g, {listName, name, number(was), number(now)});
            });
            if (c == kLeave)
                c = old;
            if (c < 0) {
                // The same contact still in the codeplug, but no group call any more.
                if (old >= 0 && contactInUseBefore(old, true) && contactIs(old, name, -1, false))
                    tally.note(GroupMemberNotGroupCall, Field::GroupMembers, g, {listName, name});
                else if (!name.isEmpty())
                    tally.note(GroupMember, Field::GroupMembers, g, {listName, name});
                continue;
            }
            // Kept at its number under a new name, while its name went to a contact no group
            // list can hold: the group list's file names a member it no longer holds.
            if (c == old && !sameName() && !name.isEmpty() && imported(ListFileKind::Contact) && replaced
                && !contactIs(c, name, -1, false)) {
                const int32_t named = look_.contact(name, -1);
                if (named >= 0 && named != c)
                    tally.note(GroupMemberRenamed, Field::GroupMembers, g, {listName, name, number(c)});
            }
            if (!found.add(c, old))
                tally.note(GroupDuplicate, Field::GroupMembers, g, {listName, name});
        }
        const auto& members = found.records;
        const int n = found.n;
        if (!sameMembers(list.Members, list.G_Count, members, n)) {
            for (size_t m = 0; m < 64; ++m)
                list.Members[m] = m < static_cast<size_t>(n) ? members[m] : -1;
            list.G_Count = static_cast<int16_t>(n);
        }
        // A list without members is none: one the file emptied was in use before, one whose
        // contacts all went is no longer. One that had none before is left as it was.
        if (n > 0 || (heldCount == 0 && r.MemberOld[0] != kFromCell && inUse(gHeld->groupLists, g)))
            continue;
        const bool emptied = named || (replaced && (inUse(gHeld->groupLists, g) || inFile(ListFileKind::GCallList, g)));
        list.Valid = 0;
        groupListsEmptied_ = groupListsEmptied_ || !replaced;
        if (emptied)
            tally.note(GroupEmpty, Field::GroupMembers, g, {listName});
    }
}

void Resolution::resolveChannels()
{
    const bool replaced = imported(ListFileKind::Channel);
    const bool contacts = replaced || imported(ListFileKind::Contact);
    const bool radioIds = replaced || imported(ListFileKind::RadioId);
    const bool groupLists = replaced || imported(ListFileKind::GCallList) || groupListsEmptied_;
    const bool signalling = replaced || imported(ListFileKind::DtmfCode) || imported(ListFileKind::Tone2Code)
        || imported(ListFileKind::Tone5Code) || imported(ListFileKind::MdcCode);
    if (!contacts && !radioIds && !groupLists && !signalling)
        return;
    const QString noGroupList = Mod_Show_CBL::GetGroupListName(0);
    for (int i = 0; i < kChannelSlots; ++i) {
        ChannelRec& c = gChannelList[static_cast<size_t>(i)];
        if (c.Valid <= 0)
            continue;
        const size_t k = static_cast<size_t>(i);
        const QString channel = clean(c.Name);

        if (contacts) {
            const QString contact = clean(s_.ChContactName[k]);
            const int32_t ct = resolveContact(contact, sameName() ? s_.ChContactId[k] : -1, s_.ChContactOld[k], false,
                                              [&](int was, int now) {
                                                  tally.note(ChContactMoved, Field::ChannelContact, i,
                                                             {channel, contact, number(was), number(now)});
                                              });
            if (ct >= 0) {
                c.Call_ID = ct;
            } else if (ct == -1) {
                c.Call_ID = std::max(look_.lowestContact(), 0);
                if (!contact.isEmpty())
                    tally.note(ChContact, Field::ChannelContact, i,
                               {look_.lowestContact() >= 0 ? Mod_Show_CBL::GetContactName(c.Call_ID) : T(99769), channel,
                                contact});
            }
        }

        if (radioIds) {
            const QString radioId = clean(s_.ChRadioIdName[k]);
            const int rid = resolve(
                ListFileKind::RadioId, radioId, s_.ChRadioIdOld[k], kRadioIdSlots,
                [&](int r) {
                    return inUse(gRadioIdList, r) && clean(gRadioIdList[static_cast<size_t>(r)].Name) == radioId;
                },
                [&] { return look_.radioId(radioId); },
                [&](int was, int now) {
                    tally.note(ChRadioIdMoved, Field::ChannelRadioId, i, {channel, radioId, number(was), number(now)});
                },
                [](int r) { return inUse(gRadioIdList, r); }, [](int r) { return inUse(gHeld->radioIds, r); });
            if (rid >= 0) {
                c.Own_ID = static_cast<int16_t>(rid);
            } else if (rid == -1) {
                c.Own_ID = static_cast<int16_t>(std::max(look_.lowestRadioId(), 0));
                if (!radioId.isEmpty())
                    tally.note(ChRadioId, Field::ChannelRadioId, i,
                               {look_.lowestRadioId() >= 0 ? Mod_Show_CBL::GetRadioIdName(c.Own_ID) : T(99769), channel,
                                radioId});
            }
        }

        if (groupLists) {
            const QString group = clean(s_.ChGroupListName[k]);
            const int old = s_.ChGroupListOld[k];
            // The text for none names no list: a channel with none keeps none, and a cell that
            // says none gives none.
            if (old == 0 || old == kNamedNothing) {
            } else if (old == kFromCell && (group.isEmpty() || group == noGroupList)) {
                c.GroupID = 0;
            } else {
                const int found = resolve(
                    ListFileKind::GCallList, group, old > 0 ? old - 1 : old, kGCallListSlots,
                    [&](int g) { return inUse(gGCallList, g) && clean(gGCallList[static_cast<size_t>(g)].G_Name) == group; },
                    [&] { return look_.groupList(group); },
                    [&](int was, int now) {
                        tally.note(ChGroupListMoved, Field::ChannelGroupList, i, {channel, group, number(was), number(now)});
                    },
                    [](int g) { return inUse(gGCallList, g); }, [](int g) { return inUse(gHeld->groupLists, g); });
                if (found >= 0) {
                    c.GroupID = static_cast<int16_t>(found + 1);
                } else if (found == -1) {
                    c.GroupID = 0;
                    if (!group.isEmpty())
                        tally.note(ChGroupList, Field::ChannelGroupList, i, {channel, group});
                }
            }
        }

        if (signalling)
            resolveSignalling(c, i);
    }
}

// A channel's DTMF, two-tone, five-tone and ZDC1200 entries: one that named a defined entry before
// and names none now moves to the lowest defined entry, whether or not the channel signals with
// that system; one the file made the channel use (its entry cell, or the system cell choosing its
// system) moves so where it names none. Every other entry, one a file typed for a system the
// channel does not use among them, stays as it is.
void Resolution::resolveSignalling(ChannelRec& c, int i)
{
    const size_t k = static_cast<size_t>(i);
    const uint8_t cells = imported(ListFileKind::Channel) ? s_.ChSignallingCells[k] : 0;
    const bool newRecord = !inUse(gHeld->channels, i);
    const References::View now = References::Live();
    static constexpr Field kFields[] = {Field::ChannelDtmf,   Field::ChannelDtmf2,  Field::ChannelDtmf3,
                                        Field::ChannelTone2,  Field::ChannelTone2b, Field::ChannelTone2c,
                                        Field::ChannelTone5,  Field::ChannelTone5b, Field::ChannelTone5c,
                                        Field::ChannelMdc,    Field::ChannelMdc2,   Field::ChannelMdc3};
    for (int n = 0; n < 12; ++n) {
        const Field f = kFields[n];
        const int system = n / 3 + 1;
        const bool main = n % 3 == 0;
        const Target list = system == 1 ? Target::Dtmf : system == 2 ? Target::Tone2 : system == 3 ? Target::Tone5 : Target::Mdc;
        const int value = *References::Get(now, f, i, 0);
        const bool valueFromCell = main && system <= 3 && (cells & (2 << (system - 1)));
        const bool systemFromCell = (cells & 1) != 0;
        if (References::InUse(now, list, value))
            continue;
        // The lowest defined entry, else 0.
        const int lowest = References::LowestFallback(now, f, i).value_or(0);
        // A channel new to the codeplug takes the defaults where its file has no cell: an entry of
        // its system that names none is the lowest defined, as its editor offers them.
        if (newRecord && !valueFromCell) {
            if (c.RPGA == system && References::AnyInUse(now, list))
                References::Set(now, f, i, 0, lowest);
            continue;
        }
        // An empty cell takes the column's default: the lowest entry defined.
        if (valueFromCell && value == -1) {
            References::Set(now, f, i, 0, lowest);
            continue;
        }
        if (value == lowest)
            continue;
        const bool definedBefore = !valueFromCell && !newRecord && References::InUse(was_, list, value);
        const bool usedFromFile = (valueFromCell || systemFromCell || newRecord) && c.RPGA == system;
        if (!definedBefore && !usedFromFile)
            continue;
        References::Set(now, f, i, 0, lowest);
        tally.note(ChSignalling, f, i,
                   {clean(c.Name), systemName(system), num(static_cast<long long>(value) + 1),
                    References::AnyInUse(now, list) ? num(static_cast<long long>(lowest) + 1) : T(99769)});
    }
}

void Resolution::resolveZones()
{
    if (!imported(ListFileKind::Zone) && !imported(ListFileKind::Channel))
        return;
    const bool replaced = imported(ListFileKind::Zone);
    for (int z = 0; z < kZoneSlots; ++z) {
        ZoneRec& zone = gZoneList[static_cast<size_t>(z)];
        if (zone.Valid <= 0)
            continue;
        const ZoneRefRec& r = s_.ZoneRefs[static_cast<size_t>(z)];
        const QString zoneName = clean(zone.ZoneName);
        FoundMembers<int16_t, 16> found;
        bool named = false;
        const int heldCount = heldMembers(r.MemberOld[0], zone.MemberSet.CH_Count, 16);
        for (size_t m = 0; m < 16; ++m) {
            const QString name = clean(r.MemberNames[m]);
            const int old = r.MemberOld[m];
            if (static_cast<int>(m) < heldCount && indexIn(zone.MemberSet.Members[m], kChannelSlots) < 0) {
                found.keep(zone.MemberSet.Members[m]);
                continue;
            }
            if (name.isEmpty() && old < 0)
                continue;
            named = named || !name.isEmpty();
            int ch = resolveChannel(name, r.MemberRx[m], r.MemberTx[m], old, [&](int was, int now) {
                tally.note(ZoneMemberMoved, Field::ZoneMembers, z, {zoneName, name, number(was), number(now)});
            });
            if (ch == kLeave)
                ch = old;
            if (ch < 0) {
                if (!name.isEmpty())
                    tally.note(ZoneMember, Field::ZoneMembers, z, {zoneName, name});
                continue;
            }
            if (!found.add(static_cast<int16_t>(ch), old))
                tally.note(ZoneDuplicate, Field::ZoneMembers, z, {zoneName, name});
        }
        const auto& members = found.records;
        const int n = found.n;
        // A zone that held no members before and is given none is left as it was.
        if (n == 0 && heldCount == 0 && r.MemberOld[0] != kFromCell && inUse(gHeld->zones, z))
            continue;
        if (n == 0) {
            zone.Valid = 0;
            zonesEmptied_ = zonesEmptied_ || !replaced;
            // A zone whose members the file emptied was in use before.
            if (named || (replaced && (inUse(gHeld->zones, z) || inFile(ListFileKind::Zone, z))))
                tally.note(ZoneEmpty, Field::ZoneMembers, z, {zoneName});
            continue;
        }
        if (!sameMembers(zone.MemberSet.Members, zone.MemberSet.CH_Count, members, n)) {
            for (size_t m = 0; m < 16; ++m)
                zone.MemberSet.Members[m] = m < static_cast<size_t>(n) ? members[m] : int16_t(-1);
            zone.MemberSet.CH_Count = static_cast<int16_t>(n);
        }
        const ZoneRec& held = gHeld->zones[static_cast<size_t>(z)];
        const bool inUseBefore = held.Valid > 0;
        const bool membersAsBefore =
            inUseBefore && sameMembers(held.MemberSet.Members, held.MemberSet.CH_Count, members, n);
        const auto begin = zone.MemberSet.Members.begin(), end = begin + n;
        auto isMember = [&](int ch) { return std::find(begin, end, ch) != end; };
        // The A and B channels among the members: one still a member keeps its place; one that
        // left follows its channel to where the members found it, else takes a member. A zone new
        // to the codeplug takes its first members, as the zone editor gives them.
        enum class Way { Kept, Member, Moved, Fallback };
        const ZoneMembersRec& heldSet = gHeld->zones[static_cast<size_t>(z)].MemberSet;
        const auto heldEnd = heldSet.Members.begin() + std::clamp<int>(heldSet.CH_Count, 0, 16);
        // raw: what the zone holds (a file's cell gave none: fromCell).
        auto settle = [&](const QString& name, double rx, double tx, bool fromCell, int raw, Way& way) -> int {
            way = Way::Kept;
            if (!fromCell) {
                if (isMember(raw))
                    return raw;
                // One that was no member before (as a radio may hold it) is left while the
                // members stand as they were.
                const bool memberBefore = std::find(heldSet.Members.begin(), heldEnd, raw) != heldEnd;
                if (inUseBefore && !memberBefore && membersAsBefore)
                    return raw;
                if (inUseBefore && !name.isEmpty())
                    for (auto it = begin; it != end; ++it)
                        if (channelIs(*it, name, rx, tx)) {
                            way = Way::Moved;
                            return *it;
                        }
                way = Way::Fallback;
                return -1;
            }
            // A file's own A or B cell names a member.
            way = Way::Member;
            if (!name.isEmpty())
                for (auto it = begin; it != end; ++it)
                    if (channelIs(*it, name, rx, tx))
                        return *it;
            way = Way::Fallback;
            return -1;
        };
        const QString a = clean(r.ChAName), b = clean(r.ChBName);
        const int16_t oldA = zone.CurWorkCH, oldB = zone.CurWorkCH_Sub;
        Way wayA, wayB;
        const int chA = settle(a, r.ChARx, r.ChATx, r.ChAOld == kFromCell, oldA, wayA);
        const int chB = settle(b, r.ChBRx, r.ChBTx, r.ChBOld == kFromCell, oldB, wayB);
        zone.CurWorkCH = static_cast<int16_t>(chA >= 0 || wayA == Way::Kept ? chA : zone.MemberSet.Members[0]);
        if (wayA == Way::Kept)
            zone.CurWorkCH = oldA;
        int otherB = zone.CurWorkCH;
        for (int m = 0; m < n; ++m)
            if (zone.MemberSet.Members[static_cast<size_t>(m)] != zone.CurWorkCH) {
                otherB = zone.MemberSet.Members[static_cast<size_t>(m)];
                break;
            }
        zone.CurWorkCH_Sub = static_cast<int16_t>(wayB == Way::Kept ? oldB : chB >= 0 ? chB : otherB);
        // A zone new to the codeplug takes its first members, as the zone editor gives them.
        const bool counted = inUseBefore;
        const auto note = [&](Way way, Field f, const QString& name, int old, int16_t was, int16_t now) {
            if (!counted || was == now)
                return;
            const QString nowName = Mod_Show_CBL::GetChannelName(now, QString());
            if (way == Way::Moved)
                tally.note(ZoneABMoved, f, z, {zoneName, name, number(old), number(now)});
            else
                tally.note(ZoneAB, f, z, {zoneName, name.isEmpty() ? number(was) : name, nowName});
        };
        note(wayA, Field::ZoneA, a, oldA, oldA, zone.CurWorkCH);
        note(wayB, Field::ZoneB, b, oldB, oldB, zone.CurWorkCH_Sub);
    }
}

int16_t Resolution::priorityCode(int list, const QString& text, double rx, double tx, int old, Field field)
{
    const QString t = clean(text);
    if (old != kFromCell && (old == 0 || old == 1 || !imported(ListFileKind::Channel)))
        return kLeave;
    // The two fixed choices first (an empty cell is the first); any other text names a channel,
    // cut as channel names are.
    if (old == kFromCell && (t.isEmpty() || t == Mod_Show_CBL::GetChannelChoiceText(0, QString())))
        return 0;
    if (old == kFromCell && t == Mod_Show_CBL::GetChannelChoiceText(1, QString()))
        return 1;
    const QString name = Mod_ListPort::StoredName(ListFileKind::Channel, t);
    const QString listName = clean(gScanListTable[static_cast<size_t>(list)].name);
    const int ch = resolveChannel(name, rx, tx, old >= 2 ? old - 2 : old, [&](int was, int now) {
        tally.note(ScanPriorityMoved, field, list, {listName, name, number(was), number(now)});
    });
    if (ch >= 0)
        return static_cast<int16_t>(ch + 2);
    if (ch == kLeave)
        return kLeave;
    // The list's lowest member stands in, a priority channel being one (none in same-name mode).
    int lowest = -1;
    const ScanMembersRec& members = gScanListTable[static_cast<size_t>(list)].MemberSet;
    for (int m = 0; m < std::clamp<int>(members.cH_Count, 0, 32) && !sameName(); ++m) {
        const int ch = members.MemberChannels[static_cast<size_t>(m)];
        if (channelInUse(ch) && (lowest < 0 || ch < lowest))
            lowest = ch;
    }
    const int16_t fallback = static_cast<int16_t>(lowest >= 0 ? lowest + 2 : 0);
    if (!name.isEmpty())
        tally.note(ScanPriority, field, list, {listName, name, Mod_Show_CBL::GetChannelChoiceText(fallback, T(99769))});
    return fallback;
}

void Resolution::resolveScanLists()
{
    const bool replaced = imported(ListFileKind::ScanList);
    const bool channels = imported(ListFileKind::Channel), zones = imported(ListFileKind::Zone) || zonesEmptied_;
    if (!replaced && !channels && !zones)
        return;
    for (int l = 0; l < kScanListSlots; ++l) {
        ScanListRec& list = gScanListTable[static_cast<size_t>(l)];
        if (list.Valid <= 0)
            continue;
        const ScanRefRec& r = s_.ScanRefs[static_cast<size_t>(l)];
        const QString listName = clean(list.name);
        FoundMembers<int16_t, 32> found;
        std::array<int16_t, 32> memberZones{};
        bool named = false;
        const int heldCount = heldMembers(r.MemberOld[0], list.MemberSet.cH_Count, 32);
        for (size_t m = 0; m < 32; ++m) {
            const QString name = clean(r.MemberNames[m]);
            const int old = r.MemberOld[m];
            if (static_cast<int>(m) < heldCount && indexIn(list.MemberSet.MemberChannels[m], kChannelSlots) < 0) {
                memberZones[static_cast<size_t>(found.n)] = list.MemberSet.MemberAux[m];
                found.keep(list.MemberSet.MemberChannels[m]);
                continue;
            }
            if (name.isEmpty() && old < 0)
                continue;
            named = named || !name.isEmpty();
            int ch = resolveChannel(name, r.MemberRx[m], r.MemberTx[m], old, [&](int was, int now) {
                tally.note(ScanMemberMoved, Field::ScanMembers, l, {listName, name, number(was), number(now)});
            });
            int zone = -1;
            const int wasZone = r.MemberZoneOld[m];
            if (ch == kLeave) {
                ch = old;
                zone = wasZone;
            } else if (ch >= 0) {
                // Scanned by zone: the zone it was scanned in while that still holds it, else the
                // first that does; a channel in no zone is dropped as one not found. A member that
                // was in no zone of its own before (as radios and older files hold them) stays so
                // while it names its channel still: only a change of this import is counted.
                const bool unzonedBefore = old >= 0 && ch == old && !zoneHolds(gHeld->zones, wasZone, old);
                if (unzonedBefore)
                    zone = wasZone;
                else if ((old != kFromCell && !channels && !zones) || zoneHolds(gZoneList, wasZone, ch))
                    zone = wasZone;
                else
                    zone = Mod_Show_CBL::FindZoneOfChannel(ch);
                if (!unzonedBefore && zone >= 0 && zone != wasZone && old != kFromCell && zoneHolds(gHeld->zones, wasZone, old))
                    tally.note(ScanMemberZone, Field::ScanMemberZones, l, {listName, name, Mod_Show_CBL::GetZoneName(zone)});
                if (zone < 0 && !unzonedBefore)
                    ch = -1;
            }
            if (old >= 0 && ch >= 0)
                scanMemberMoves_[static_cast<size_t>(l)].insert(old, ch);
            if (ch < 0) {
                if (!name.isEmpty())
                    tally.note(ScanMember, Field::ScanMembers, l, {listName, name});
                continue;
            }
            if (found.add(static_cast<int16_t>(ch), old))
                memberZones[static_cast<size_t>(found.n - 1)] = static_cast<int16_t>(zone);
            else
                tally.note(ScanDuplicate, Field::ScanMembers, l, {listName, name});
        }
        const auto& members = found.records;
        const int n = found.n;
        if (n == 0 && heldCount == 0 && r.MemberOld[0] != kFromCell && inUse(gHeld->scanLists, l))
            continue;
        if (n == 0) {
            list.Valid = 0;
            scanListsEmptied_ = scanListsEmptied_ || !replaced;
            if (named || (replaced && (inUse(gHeld->scanLists, l) || inFile(ListFileKind::ScanList, l))))
                tally.note(ScanEmpty, Field::ScanMembers, l, {listName});
            continue;
        }
        if (!sameMembers(list.MemberSet.MemberChannels, list.MemberSet.cH_Count, members, n)
            || !sameMembers(list.MemberSet.MemberAux, list.MemberSet.cH_Count, memberZones, n)) {
            for (size_t m = 0; m < 32; ++m) {
                list.MemberSet.MemberChannels[m] = m < static_cast<size_t>(n) ? members[m] : int16_t(-1);
                list.MemberSet.MemberAux[m] = m < static_cast<size_t>(n) ? memberZones[m] : int16_t(-1);
            }
            list.MemberSet.cH_Count = static_cast<int16_t>(n);
        }
        const int16_t p1 = priorityCode(l, r.Priority1Text, r.Priority1Rx, r.Priority1Tx, r.Priority1Old, Field::ScanPriority1);
        const int16_t p2 = priorityCode(l, r.Priority2Text, r.Priority2Rx, r.Priority2Tx, r.Priority2Old, Field::ScanPriority2);
        if (p1 != kLeave)
            list.Settings.Scn_PriorityCH1 = p1;
        if (p2 != kLeave)
            list.Settings.Scn_PriorityCH2 = p2;
        // A priority channel is one of the list's members: one a file names that is none, or one
        // the list lost with its member, takes the lowest member.
        for (const auto& [code, old, field] :
             {std::tuple{&list.Settings.Scn_PriorityCH1, r.Priority1Old, Field::ScanPriority1},
              std::tuple{&list.Settings.Scn_PriorityCH2, r.Priority2Old, Field::ScanPriority2}}) {
            const auto end = members.begin() + n;
            if (*code < 2 || std::find(members.begin(), end, *code - 2) != end
                || !(old == kFromCell || (old >= 2 && heldMember(l, old - 2))))
                continue;
            const QString was = Mod_Show_CBL::GetChannelChoiceText(*code, QString());
            const bool inCodeplug = channelInUse(*code - 2);
            const int16_t lowest = *std::min_element(members.begin(), end);
            *code = static_cast<int16_t>(lowest + 2);
            tally.note(inCodeplug ? ScanPriorityNoMember : ScanPriority, field, l,
                       {listName, was, Mod_Show_CBL::GetChannelChoiceText(*code, QString())});
        }
    }
}

// A scan list's designated revert member is a place among its members: it follows its channel
// when the members move, and takes the first place when its channel left the list.
void Resolution::resolveRevertMembers()
{
    if (!imported(ListFileKind::ScanList) && !imported(ListFileKind::Channel) && !imported(ListFileKind::Zone)
        && !zonesEmptied_)
        return;
    for (int l = 0; l < kScanListSlots; ++l) {
        ScanListRec& list = gScanListTable[static_cast<size_t>(l)];
        const ScanListRec& held = gHeld->scanLists[static_cast<size_t>(l)];
        // Only a list that reverts to its designated member uses the place.
        if (list.Valid <= 0 || held.Valid <= 0 || list.Settings.Scn_RevertCh != 8)
            continue;
        const int place = list.Settings.ExtraSetting;
        // Only the place the list held before is followed; a place the file gave is its own.
        if (place != held.Settings.ExtraSetting)
            continue;
        const int before = std::clamp<int>(held.MemberSet.cH_Count, 0, 32);
        const int n = std::clamp<int>(list.MemberSet.cH_Count, 0, 32);
        if (place < 0 || place >= before)
            continue;
        const int old = held.MemberSet.MemberChannels[static_cast<size_t>(place)];
        const int channel = scanMemberMoves_[static_cast<size_t>(l)].value(old, old);
        const auto begin = list.MemberSet.MemberChannels.begin();
        // Its place while that holds its channel still (a list may hold a channel twice).
        const auto it = place < n && begin[place] == channel ? begin + place : std::find(begin, begin + n, channel);
        const int now = it != begin + n ? static_cast<int>(it - begin) : 0;
        if (now == place)
            continue;
        list.Settings.ExtraSetting = static_cast<int16_t>(now);
        tally.note(RevertMember, Field::ScanRevertMember, l,
                   {clean(list.name), Mod_Show_CBL::GetChannelName(channel, QString()), number(place),
                    Mod_Show_CBL::GetChannelName(list.MemberSet.MemberChannels[static_cast<size_t>(now)], QString()),
                    number(now)});
    }
}

// A channel's scan lists, after the scan lists themselves: a list this import emptied is no list
// of any channel.
void Resolution::resolveChannelScanLists()
{
    if (!imported(ListFileKind::Channel) && !imported(ListFileKind::ScanList) && !scanListsEmptied_)
        return;
    for (int i = 0; i < kChannelSlots; ++i) {
        ChannelRec& c = gChannelList[static_cast<size_t>(i)];
        const size_t k = static_cast<size_t>(i);
        if (c.Valid <= 0 || !s_.ChScanListsCaptured[k])
            continue;
        const QString channel = clean(c.Name);
        std::array<uint8_t, 8> ids = c.ScanListIds;
        bool dropped = false;
        for (size_t j = 0; j < 8; ++j) {
            const QString name = clean(s_.ChScanListNames[k][j]);
            const int old = s_.ChScanListOld[k][j];
            if (name.isEmpty() && old < 0)
                continue;
            const int found = resolve(
                ListFileKind::ScanList, name, old, kScanListSlots,
                [&](int l) { return inUse(gScanListTable, l) && clean(gScanListTable[static_cast<size_t>(l)].name) == name; },
                [&] {
                    const int byName = Mod_Show_CBL::FindScanListByName(name, 255);
                    return byName != 255 ? byName : -1;
                },
                [&](int was, int now) {
                    tally.note(ChScanListMoved, Field::ChannelScanLists, i, {channel, name, number(was), number(now)});
                },
                [](int l) { return inUse(gScanListTable, l); }, [](int l) { return inUse(gHeld->scanLists, l); });
            if (found >= 0) {
                ids[j] = static_cast<uint8_t>(found);
            } else if (found == -1) {
                if (!name.isEmpty())
                    tally.note(ChScanList, Field::ChannelScanLists, i, {channel, name});
                ids[j] = 255;
                dropped = true;
            }
        }
        // A list dropped leaves no gap: the lists after it move up.
        if (dropped) {
            size_t at = 0;
            for (size_t j = 0; j < 8; ++j)
                if (ids[j] != 255)
                    ids[at++] = ids[j];
            for (; at < 8; ++at)
                ids[at] = 255;
        }
        c.ScanListIds = ids;
    }
}

void Resolution::resolveQuickCalls()
{
    const bool replaced = imported(ListFileKind::QuickCall);
    if (!replaced && !imported(ListFileKind::DtmfCode) && !imported(ListFileKind::Tone2Code)
        && !imported(ListFileKind::Tone5Code) && !imported(ListFileKind::MdcCode))
        return;
    const GeneralSettingsRec& was = gHeld->general;
    for (size_t q = 0; q < 4; ++q) {
        QuickCallRec& c = gOneTouch.QuickCalls[q];
        const int id = c.Call_ID;
        bool definedNow = true, definedBefore = false;
        switch (c.Kind) {
        case 1:
            definedNow = Mod_List_Fun::CheckDtmfNumber(id) > 0;
            definedBefore = id >= 1 && id <= 16 && was.Dtmf.Codes[static_cast<size_t>(id - 1)].Length > 0;
            break;
        case 2:
            definedNow = Mod_List_Fun::CheckTone2Number(id) > 0;
            definedBefore = id >= 1 && id <= 24 && was.Tone2.Codes[static_cast<size_t>(id - 1)].Valid > 0;
            break;
        case 3:
            definedNow = Mod_List_Fun::CheckTone5Number(id) > 0;
            definedBefore = id >= 1 && id <= 100 && was.Tone5.IdList[static_cast<size_t>(id - 1)].Valid > 0;
            break;
        case 4:
            definedNow = id >= 1 && id <= 100 && gMdc.IdList[static_cast<size_t>(id - 1)].Valid != 0;
            definedBefore = id >= 1 && id <= 100 && gHeld->mdc.IdList[static_cast<size_t>(id - 1)].Valid != 0;
            break;
        default: break;
        }
        if (id == 0 || definedNow || (!definedBefore && !(replaced && s_.QuickCallFromCell[q])))
            continue;
        c.Call_ID = 0;
        tally.note(QuickCall, Field::QuickCallEntry, static_cast<int>(q), {num(static_cast<long long>(q) + 1)});
    }
}

void Resolution::resolveOneKeys()
{
    const bool replaced = imported(ListFileKind::OneKey);
    const bool contacts = replaced || imported(ListFileKind::Contact);
    const bool quickCalls = replaced || imported(ListFileKind::QuickCall);
    if (!contacts && !quickCalls)
        return;
    // The text for none, in any letter case, as every fixed text of a file.
    const QString none = T(30350);
    auto isNone = [&none](const QString& t) { return t.compare(none, Qt::CaseInsensitive) == 0; };
    auto quickCallInUse = [](int n) { return n >= 1 && n <= 4 && gOneTouch.QuickCalls[static_cast<size_t>(n - 1)].Kind > 0; };
    for (size_t i = 0; i < 18; ++i) {
        OneKeyRec& k = gOneTouch.OneKeys[i];
        const int key = static_cast<int>(i);
        const QString text = clean(s_.OneKeyText[i]);
        const int old = s_.OneKeyOld[i];
        const QString keyName = Mod_Show_CBL::GetKeyName(static_cast<int32_t>(i) + 1);
        if (k.CallAttr == 1 && quickCalls) {
            if (old == kFromCell) {
                int target = 0;
                if (text.size() > 10 && text.left(9).compare(QLatin1String("QuickCall"), Qt::CaseInsensitive) == 0) {
                    const auto v = platform::num::toDouble(text.mid(10));
                    if (v && *v == std::floor(*v) && *v >= 1 && *v <= 4)
                        target = static_cast<int>(*v);
                }
                k.CallList = quickCallInUse(target) ? target : 0;
                if (k.CallList == 0 && !text.isEmpty() && !isNone(text))
                    tally.note(OneTouch, Field::OneKeyTarget, key, {keyName, text});
            } else if (old > 0 && !quickCallInUse(old)) {
                const bool before = old <= 4 && gHeld->general.OneTouch.QuickCalls[static_cast<size_t>(old - 1)].Kind > 0;
                if (before) {
                    k.CallList = 0;
                    tally.note(OneTouch, Field::OneKeyTarget, key, {keyName, text});
                }
            }
        } else if (k.CallAttr == 2 && contacts) {
            // Matched as the contact's name is stored: a long name finds the contact it was cut for.
            const QString name = old == kFromCell ? Mod_ListPort::StoredName(ListFileKind::Contact, text) : text;
            if (old == kFromCell && (name.isEmpty() || isNone(text))) {
                k.CallList = 0;
                continue;
            }
            // A target a file names goes with the call ID the file gives beside it, if any.
            const bool withId = sameName() && (old != kFromCell || s_.OneKeyIdGiven[i]);
            const int32_t c = resolveContact(name, withId ? s_.OneKeyId[i] : -1, old > 0 ? old - 1 : old, false,
                                             [&](int was, int now) {
                                                 tally.note(OneTouchMoved, Field::OneKeyTarget, key,
                                                            {keyName, name, number(was), number(now)});
                                             });
            if (c >= 0) {
                k.CallList = c + 1;
            } else if (c == -1) {
                k.CallList = 0;
                if (!name.isEmpty() && !isNone(text))
                    tally.note(OneTouch, Field::OneKeyTarget, key, {keyName, text});
            }
        } else if (replaced && old == kFromCell) {
            k.CallList = 0;
        }
    }
}

// Roaming-zone members from their names: the first used roaming channel of each name.
void Resolution::resolveRoamZones()
{
    if (!imported(ListFileKind::RoamChannel) && !imported(ListFileKind::RoamZone))
        return;
    const bool replaced = imported(ListFileKind::RoamZone);
    QHash<QString, int> byName;
    for (int i = kRoamChannelSlots - 1; i >= 0; --i)
        if (gRoamChannelList[static_cast<size_t>(i)].Valid > 0)
            byName.insert(clean(gRoamChannelList[static_cast<size_t>(i)].WCName), i);
    for (int z = 0; z < kRoamZoneSlots; ++z) {
        RoamZoneRec& zone = gRoamZoneList[static_cast<size_t>(z)];
        if (zone.Valid < 1)
            continue;
        const auto& names = s_.RoamZoneNames[static_cast<size_t>(z)];
        const auto& olds = s_.RoamZoneOld[static_cast<size_t>(z)];
        const QString zoneName = clean(zone.Name);
        FoundMembers<int16_t, 64> found;
        bool named = false;
        const int heldCount = heldMembers(olds[0], zone.RomaCH_Count, 64);
        for (size_t m = 0; m < 64; ++m) {
            const QString name = clean(names[m]);
            const int old = olds[m];
            if (static_cast<int>(m) < heldCount && indexIn(zone.Members[m], kRoamChannelSlots) < 0) {
                found.keep(zone.Members[m]);
                continue;
            }
            if (name.isEmpty() && old < 0)
                continue;
            named = named || !name.isEmpty();
            int ch = resolve(
                ListFileKind::RoamChannel, name, old, kRoamChannelSlots,
                [&](int r) {
                    return inUse(gRoamChannelList, r) && clean(gRoamChannelList[static_cast<size_t>(r)].WCName) == name;
                },
                [&] { return byName.value(name, -1); },
                [&](int was, int now) {
                    tally.note(RoamMemberMoved, Field::RoamZoneMembers, z, {zoneName, name, number(was), number(now)});
                },
                [](int r) { return inUse(gRoamChannelList, r); }, [](int r) { return inUse(gHeld->roamChannels, r); });
            if (ch == kLeave)
                ch = old;
            if (ch < 0) {
                if (!name.isEmpty())
                    tally.note(RoamMember, Field::RoamZoneMembers, z, {zoneName, name});
                continue;
            }
            if (!found.add(static_cast<int16_t>(ch), old))
                tally.note(RoamDuplicate, Field::RoamZoneMembers, z, {zoneName, name});
        }
        const auto& members = found.records;
        const int n = found.n;
        if (!sameMembers(zone.Members, zone.RomaCH_Count, members, n)) {
            for (size_t m = 0; m < 64; ++m)
                zone.Members[m] = m < static_cast<size_t>(n) ? members[m] : int16_t(-1);
            zone.RomaCH_Count = static_cast<int16_t>(n);
        }
        // A roaming zone may be in use without members; one that had none before stays so.
        if (n == 0 && !(heldCount == 0 && olds[0] != kFromCell && inUse(gHeld->roamZones, z))) {
            zone.Valid = 0;
            if (named || (replaced && (inUse(gHeld->roamZones, z) || inFile(ListFileKind::RoamZone, z))))
                tally.note(RoamEmpty, Field::RoamZoneMembers, z, {zoneName});
        }
    }
}

// The alarm's channels after a channel import: the channel they named, by name, the one renamed
// where it stood, else the lowest in use that can be one. One that named no channel it can name
// before is the codeplug's own and stays, until the import makes the first channel of its kind.
void Resolution::resolveAlarm()
{
    if (!imported(ListFileKind::Channel))
        return;
    const References::View now = References::Live();
    for (const bool digital : {false, true}) {
        const Field f = digital ? Field::AlarmDigitalChannel : Field::AlarmAnalogChannel;
        const Target t = digital ? Target::DigitalChannel : Target::AnalogChannel;
        int16_t& field = digital ? gAlarm.DigiChan : gAlarm.AnaChan;
        const int value = field;
        if (!References::InUse(was_, t, value)) {
            // The import brings the first channel of its kind: the alarm takes it.
            if (!References::AnyInUse(was_, t) && References::AnyInUse(now, t) && !References::InUse(now, t, value)) {
                field = static_cast<int16_t>(*References::LowestFallback(now, f, 0));
                tally.note(AlarmFirstOfMode, f, 0, {Mod_Show_CBL::GetChannelName(field, QString())});
                continue;
            }
            // One on a channel of the other kind (as a radio may hold it) stays there while that
            // channel does; when the file takes it away, the alarm falls back.
            if (!inUse(gHeld->channels, value) || channelInUse(value) || !References::AnyInUse(now, t))
                continue;
        }
        const QString name = clean(digital ? s_.AlarmDigiChName : s_.AlarmAnaChName);
        field = static_cast<int16_t>(alarmChannel(name, digital ? s_.AlarmDigiChRx : s_.AlarmAnaChRx,
                                                  digital ? s_.AlarmDigiChTx : s_.AlarmAnaChTx,
                                                  digital ? alarmDigiOld_ : alarmAnaOld_, digital));
    }
}

int Resolution::alarmChannel(const QString& name, double rx, double tx, int old, bool digital)
{
    // The digital alarm needs a digital channel, the analog one an analog channel where there is
    // one (a new codeplug's channels are all digital).
    bool anyAnalog = false;
    for (int ch = 0; ch < kChannelSlots && !anyAnalog; ++ch)
        anyAnalog = channelInUse(ch) && (gChannelList[static_cast<size_t>(ch)].Type & 1) == 0;
    auto fits = [digital, anyAnalog](int ch) {
        const ChannelRec& c = gChannelList[static_cast<size_t>(ch)];
        return c.Valid > 0 && (digital ? (c.Type & 1) != 0 : (c.Type & 1) == 0 || !anyAnalog);
    };
    const Field f = digital ? Field::AlarmDigitalChannel : Field::AlarmAnalogChannel;
    const int mode = digital ? 1 : 0;
    bool ofOtherMode = false;
    if (indexIn(old, kChannelSlots) >= 0 && fits(old) && channelIs(old, name, rx, tx))
        return old;
    const bool oldInFile = indexIn(old, kChannelSlots) >= 0 && numbered(ListFileKind::Channel) && channelInUse(old);
    if (!name.isEmpty())
        for (int ch = 0; ch < kChannelSlots; ++ch)
            if (channelIs(ch, name, rx, tx)) {
                if (!fits(ch)) {
                    ofOtherMode = true;
                    continue;
                }
                if (old >= 0 && ch != old && numbered(ListFileKind::Channel))
                    tally.note(AlarmMoved, f, 0, {name, number(old), number(ch)});
                return ch;
            }
    if (oldInFile && fits(old) && !ofOtherMode)
        return old;
    // The lowest channel that can be one.
    int fallback = -1;
    for (int ch = 0; ch < kChannelSlots && fallback < 0; ++ch)
        if (fits(ch))
            fallback = ch;
    const int to = fallback >= 0 ? fallback : channelInUse(old) ? old : 0;
    if (to == old)
        return old;
    const QString becomes = fallback >= 0 ? Mod_Show_CBL::GetChannelName(fallback, QString()) : T(99769);
    const QString was = name.isEmpty() ? number(old) : name;
    (void)mode;
    if (ofOtherMode || (channelInUse(old) && !fits(old)))
        tally.note(AlarmWrongKind, f, 0, {was, becomes});
    else
        tally.note(AlarmChannel, f, 0, {was, becomes});
    return to;
}

void Resolution::resolveWorkZone()
{
    if (!imported(ListFileKind::Zone) && !zonesEmptied_)
        return;
    const QString name = clean(s_.WorkZoneName);
    int zone = resolve(
        ListFileKind::Zone, name, workZoneOld_, kZoneSlots,
        [&](int z) { return inUse(gZoneList, z) && clean(gZoneList[static_cast<size_t>(z)].ZoneName) == name; },
        [&] { return Mod_Show_CBL::FindZoneByName(name, -1); },
        [&](int was, int now) { tally.note(WorkZoneMoved, Field::WorkZone, 0, {name, number(was), number(now)}); },
        [](int z) { return inUse(gZoneList, z); }, [](int z) { return inUse(gHeld->zones, z); });
    if (zone == kLeave)
        return;
    if (zone < 0) {
        for (int z = 0; z < kZoneSlots && zone < 0; ++z)
            if (inUse(gZoneList, z))
                zone = z;
        if (zone < 0)
            zone = 0;
        if (zone != gOption.Work_Zone1)
            tally.note(WorkZone, Field::WorkZone, 0,
                       {name, inUse(gZoneList, zone) ? Mod_Show_CBL::GetZoneName(zone) : T(99769)});
    }
    gOption.Work_Zone1 = static_cast<int16_t>(zone);
}

// ---- References given as numbers ----

// What a reference of the settings, the APRS record, the zone bars, a key's message or a
// channel's key or decode entry is called in the question.
QString fieldText(Field f, int record, int slot)
{
    switch (f) {
    case Field::GpsChannel: return T(99870);
    case Field::MsgChannel: return T(99871);
    case Field::RecordChannel: return T(99872);
    case Field::AprsChannels: return withArgs(T(99873), {num(slot + 1)});
    case Field::OneKeyContent: return Mod_Show_CBL::GetKeyName(record + 1);
    case Field::ChannelTone2Decode: case Field::ChannelEncryptKey:
        return clean(gChannelList[static_cast<size_t>(record)].Name);
    default: return num(record + 1);
    }
}

// The change a reference given as a number makes when its record is gone, and when it follows
// its record to another place.
Change goneChange(Field f)
{
    switch (f) {
    case Field::ZoneBarZone: return ZoneBarZone;
    case Field::CurrentRoamZone: return RoamZoneGone;
    case Field::OneKeyContent: return OneTouchMessage;
    case Field::AlarmTone: return AlarmTone;
    case Field::ChannelTone2Decode: case Field::ChannelEncryptKey: return ChannelKeyOrDecode;
    default: return ReportChannel;
    }
}
Change movedChange(Field f)
{
    switch (f) {
    case Field::ZoneBarZone: return ZoneBarZoneMoved;
    case Field::CurrentRoamZone: return RoamZonePlace;
    default: return ReportChannelMoved;
    }
}

// The name of record index of a target, in the tables of view v, for the question.
QString targetName(const References::View& v, Target t, int index)
{
    switch (t) {
    case Target::Channel: case Target::AnalogChannel: case Target::DigitalChannel:
        return indexIn(index, kChannelSlots) >= 0 ? clean((*v.channels)[static_cast<size_t>(index)].Name) : QString();
    case Target::Zone: case Target::NamedZone:
        return indexIn(index, kZoneSlots) >= 0 ? clean((*v.zones)[static_cast<size_t>(index)].ZoneName) : QString();
    case Target::RoamZone: {
        int place = 0;
        for (int z = 0; z < kRoamZoneSlots; ++z) {
            const RoamZoneRec& r = (*v.roamZones)[static_cast<size_t>(z)];
            if (r.Valid > 0 && !clean(r.Name).isEmpty() && place++ == index)
                return clean(r.Name);
        }
        return {};
    }
    default: return num(static_cast<long long>(index) + 1);
    }
}

// The slot of the roaming zone at a place among those in use with a name; -1 for none.
int roamZoneAt(const References::View& v, int place)
{
    int at = 0;
    for (int z = 0; z < kRoamZoneSlots; ++z) {
        const RoamZoneRec& r = (*v.roamZones)[static_cast<size_t>(z)];
        if (r.Valid > 0 && !clean(r.Name).isEmpty() && at++ == place)
            return z;
    }
    return -1;
}
int roamZonePlace(const References::View& v, int slot)
{
    int at = 0;
    for (int z = 0; z < kRoamZoneSlots; ++z) {
        const RoamZoneRec& r = (*v.roamZones)[static_cast<size_t>(z)];
        if (r.Valid > 0 && !clean(r.Name).isEmpty()) {
            if (z == slot)
                return at;
            ++at;
        }
    }
    return -1;
}

// Where the record a reference named before stands now: the channel or zone of its name (as zone
// members find theirs), the roaming zone of its name at its place now; an entry or message by its
// number while it is still defined. nullopt when it is gone.
std::optional<int> Resolution::followByName(Field f, Target t, int record, int old, bool& moved)
{
    const References::View now = References::Live();
    moved = false;
    switch (t) {
    case Target::Channel: case Target::DigitalChannel: case Target::AnalogChannel: {
        const ChannelRec& c = gHeld->channels[static_cast<size_t>(old)];
        const double rx = c.RX_Fre;
        const auto tx = platform::num::toDouble(Mod_Edit::GetTxFreqText(c.RX_Fre, c.Dup, c.Offset_Fre));
        const int ch = resolveChannel(clean(c.Name), rx, tx.value_or(-1), old, [&](int, int) { moved = true; });
        if (ch == kLeave)
            return old;
        if (ch >= 0 && References::InUse(now, t, ch, record))
            return ch;
        // Its name went to a channel it cannot name: it stays on its number while that can be one,
        // or is of the kind it was before.
        moved = false;
        const bool kindAsBefore = References::InUse(now, t, old, record) || !References::InUse(was_, t, old, record);
        return channelInUse(old) && kindAsBefore ? std::optional<int>(old) : std::nullopt;
    }
    case Target::NamedZone: {
        const QString name = clean(gHeld->zones[static_cast<size_t>(old)].ZoneName);
        const auto namedNow = [&](int z) { return References::InUse(now, Target::NamedZone, z); };
        const int z = resolve(
            ListFileKind::Zone, name, old, kZoneSlots,
            [&](int z) { return namedNow(z) && clean(gZoneList[static_cast<size_t>(z)].ZoneName) == name; },
            [&] {
                for (int z = 0; z < kZoneSlots; ++z)
                    if (namedNow(z) && clean(gZoneList[static_cast<size_t>(z)].ZoneName) == name)
                        return z;
                return -1;
            },
            [&](int, int) { moved = true; }, namedNow, [&](int z) { return References::InUse(was_, Target::NamedZone, z); });
        if (z == kLeave)
            return old;
        return z >= 0 ? std::optional<int>(z) : std::nullopt;
    }
    case Target::RoamZone: {
        const int slot = roamZoneAt(was_, old);
        if (slot < 0)
            return std::nullopt;
        const QString name = clean(gHeld->roamZones[static_cast<size_t>(slot)].Name);
        // The zone of its place while it keeps its name, else the first of its name.
        if (roamZonePlace(now, slot) >= 0 && clean(gRoamZoneList[static_cast<size_t>(slot)].Name) == name)
            return roamZonePlace(now, slot);
        for (int z = 0; z < kRoamZoneSlots; ++z)
            if (roamZonePlace(now, z) >= 0 && clean(gRoamZoneList[static_cast<size_t>(z)].Name) == name)
                return roamZonePlace(now, z);
        return std::nullopt;
    }
    default: return References::InUse(now, t, old, record) ? std::optional<int>(old) : std::nullopt;
    }
}

void Resolution::fallBack(Field f, int record, int slot, Change why, const QStringList& first)
{
    const References::View now = References::Live();
    switch (References::InfoOf(f).fallback) {
    case References::Fallback::None: References::Set(now, f, record, slot, std::nullopt); break;
    case References::Fallback::Lowest: References::Set(now, f, record, slot, References::LowestFallback(now, f, record)); break;
    case References::Fallback::Remove: References::Remove(now, f, record, slot); break;
    }
    tally.note(why, f, record, first);
}

void Resolution::settleByNumber(Field f)
{
    const References::Info& info = References::InfoOf(f);
    const References::View now = References::Live();
    for (int r = 0; r < References::Records(info.holder); ++r) {
        if (!References::HolderInUse(now, info.holder, r))
            continue;
        const Target t = References::TargetOf(now, f, r);
        if (t == Target::None)
            continue;
        for (int s = 0; s < References::Slots(now, f, r); ++s) {
            const std::optional<int> v = References::Get(now, f, r, s);
            if (!v)
                continue;
            const QString what = fieldText(f, r, s);
            // Its record gone: none, or the lowest it can name.
            const auto fall = [&](const QString& name) {
                const std::optional<int> to = info.fallback == References::Fallback::Lowest
                    ? References::LowestFallback(now, f, r)
                    : std::nullopt;
                // A fallback that is what the field holds changes nothing.
                if (to == v)
                    return;
                References::Set(now, f, r, s, to);
                tally.note(goneChange(f), f, r, {what, name, to ? targetName(now, t, *to) : T(99769)});
            };
            const bool kept = References::HolderInUse(was_, info.holder, r) && References::TargetOf(was_, f, r) == t
                && References::Get(was_, f, r, s) == v;
            if (!kept) {
                // A number the file gave must name a record in use.
                if (References::Dangles(now, f, r, s))
                    fall(targetName(now, t, *v));
                continue;
            }
            // One that named no record in use before is the codeplug's own (one of the wrong kind
            // is a record: it goes when its record goes).
            if (!References::InUse(was_, References::ListOf(t), *v, r, s))
                continue;
            bool moved = false;
            const std::optional<int> to = followByName(f, t, r, *v, moved);
            if (to == v)
                continue;
            const QString name = targetName(was_, t, *v);
            if (to) {
                References::Set(now, f, r, s, to);
                tally.note(movedChange(f), f, r, {what, name, number(*v), number(*to)});
                continue;
            }
            fall(name);
        }
    }
}

// After the rest is settled: a reference that names a record out of use, where it did not name
// that one out of use before, takes its fallback and is counted.
void Resolution::settleLeftovers()
{
    const References::View now = References::Live();
    for (const References::Info& info : References::Table()) {
        const bool members = info.fallback == References::Fallback::Remove;
        for (int r = 0; r < References::Records(info.holder); ++r) {
            if (!References::HolderInUse(now, info.holder, r))
                continue;
            for (int s = References::Slots(now, info.field, r) - 1; s >= 0; --s) {
                if (!References::Dangles(now, info.field, r, s))
                    continue;
                const std::optional<int> v = References::Get(now, info.field, r, s);
                bool before = false;
                if (References::HolderInUse(was_, info.holder, r)) {
                    const int nSlots = References::Slots(was_, info.field, r);
                    for (int w = members ? 0 : s; w < (members ? nSlots : std::min(s + 1, nSlots)) && !before; ++w)
                        before = References::Get(was_, info.field, r, w) == v && References::Dangles(was_, info.field, r, w);
                }
                if (before)
                    continue;
                fallBack(info.field, r, s, Unsettled, {QLatin1String(info.name), num(r + 1)});
            }
        }
    }
}

void Resolution::run()
{
    captureUnimported();
    for (int kind = 0; kind < ListFileKind::Count; ++kind)
        if (imported(kind))
            commit(kind);
    // Every reference of the table, in its order; a step settles the references of its records
    // that go together (a channel's contact, radio ID, group list and entries; a zone's members
    // and its A and B channels; a scan list's members, their zones and its priority channels).
    for (const References::Info& info : References::Table()) {
        switch (info.field) {
        case Field::GroupMembers: resolveGroupLists(); break;
        case Field::ChannelContact: resolveChannels(); break;
        case Field::ZoneMembers: resolveZones(); break;
        case Field::ScanMembers: resolveScanLists(); break;
        case Field::ScanRevertMember: resolveRevertMembers(); break;
        case Field::ChannelScanLists: resolveChannelScanLists(); break;
        case Field::QuickCallEntry: resolveQuickCalls(); break;
        case Field::OneKeyTarget: resolveOneKeys(); break;
        case Field::RoamZoneMembers: resolveRoamZones(); break;
        case Field::AlarmAnalogChannel: resolveAlarm(); break;
        case Field::WorkZone: resolveWorkZone(); break;
        case Field::ChannelTone2Decode: case Field::ChannelEncryptKey: case Field::OneKeyContent:
        case Field::AlarmTone: case Field::GpsChannel: case Field::MsgChannel: case Field::RecordChannel:
        case Field::CurrentRoamZone: case Field::AprsChannels: case Field::ZoneBarZone:
            settleByNumber(info.field);
            break;
        default: break;  // settled with the first reference of its step
        }
    }
    settleLeftovers();
}

// ---- Files without records ----

QStringList rowCells(int kind, long n)
{
    try {
        return Mod_ListExport::DataCells(kind, n);
    } catch (const Mod_ListExport::RowError& e) {
        return {e.text};
    }
}

// Per imported file that takes: how many records in use before its list loses or has changed
// among those no row of the file fills (the rows holding them: all, for a file without records),
// as line text(file name, count).
QStringList recordsLost(const ImportStaging& s, const std::function<bool(int)>& takes, long long text, bool allRows)
{
    std::vector<int> kinds;
    for (int kind = 0; kind < ListFileKind::Count; ++kind)
        if (s.ImportedKinds[static_cast<size_t>(kind)] && takes(kind))
            kinds.push_back(kind);
    if (kinds.empty())
        return {};
    const ListFileTexts::FileScope texts;
    std::vector<std::vector<QStringList>> after;
    for (const int kind : kinds) {
        std::vector<QStringList> rows;
        for (long n = 1; n <= Mod_ListPort::GetListCapacity(kind); ++n)
            rows.push_back(rowCells(kind, n));
        after.push_back(std::move(rows));
    }
    QStringList lines;
    Mod_List::SwapHeldImport();
    for (size_t k = 0; k < kinds.size(); ++k) {
        const std::vector<bool>& filled = s.FileRows[static_cast<size_t>(kinds[k])];
        long lost = 0;
        for (long n = 1; n <= Mod_ListPort::GetListCapacity(kinds[k]); ++n) {
            if (!allRows && n < static_cast<long>(filled.size()) && filled[static_cast<size_t>(n)])
                continue;
            const QStringList before = rowCells(kinds[k], n);
            if (!before.isEmpty() && before != after[k][static_cast<size_t>(n - 1)])
                ++lost;
        }
        if (lost > 0)
            lines << T(text).arg(QFileInfo(s.FilePath[static_cast<size_t>(kinds[k])]).fileName(), num(lost));
    }
    Mod_List::SwapHeldImport();
    return lines;
}

// Per imported file that holds no record: how many records in use its list loses.
QStringList emptiedLists(const ImportStaging& s)
{
    return recordsLost(
        s, [&s](int kind) { return kind != ListFileKind::Aprs && s.FileRecords[static_cast<size_t>(kind)] == 0; }, 99730,
        true);
}

// Per imported file whose last line has no line break, as a copy cut off leaves it: how many
// records in use its list loses or has reset because the file does not hold them.
QStringList cutOffLists(const ImportStaging& s)
{
    return recordsLost(
        s,
        [&s](int kind) {
            return s.LastLineOpen[static_cast<size_t>(kind)] && s.FileRecords[static_cast<size_t>(kind)] > 0;
        },
        99819, false);
}

// The lists a write to the radio refuses when empty (as its own check names them), that the
// import would leave empty.
QStringList unwritableLists()
{
    QStringList lines;
    const auto emptied = [&lines](bool before, bool after, long long listName) {
        if (before && after)
            lines << T(99859).arg(T(listName));
    };
    const auto none = [](const auto& table) {
        return std::none_of(table.begin(), table.end(), [](const auto& r) { return r.Valid > 0; });
    };
    emptied(!none(gHeld->radioIds), Mod_Check_List::IsRadioIdListEmpty(), 12001);
    if (gHeld->contacts)
        emptied(!none(*gHeld->contacts), Mod_Check_List::IsContactListEmpty(), 12005);
    emptied(!none(gHeld->zones), Mod_Check_List::IsZoneListEmpty(), 12002);
    return lines;
}

} // namespace

namespace Mod_List {

void ResolveImportRefs()
{
    ImportStaging& s = gImport();
    gImportChanges.clear();
    gImportChangeItems.clear();
    gHeld.reset();
    bool any = false;
    for (int16_t f : s.ImportedKinds)
        any = any || f != 0;
    if (!any)
        return;
    holdTables(s.ImportedKinds[ListFileKind::Contact] != 0);
    Resolution r(s);
    r.run();
    gImportChangeItems = r.tally.items();
    gImportChanges = emptiedLists(s) + cutOffLists(s) + r.tally.lines() + unwritableLists();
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
