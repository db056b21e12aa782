// After the last file of an import: references of the lists not imported are taken as names with
// the records they name, the staged lists replace the live ones, and every reference into a list
// a file replaced is settled again: the record it named while that still carries its name, else
// the record of the name, else the record renamed where it stood. What that changes beyond the
// cells of the files (a reference that finds nothing and falls back, a member dropped, one that
// follows its name to another number, a list a file empties) is counted for the question before
// the import stays. References between lists no file replaced are left as they are.
#include "listio/Mod_List.h"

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
    // A priority channel a file names that is no member of its list.
    ScanPriorityNoMember,
    // A group-list member kept at its contact, renamed, while its name went to a private call.
    GroupMemberRenamed,
    kChanges
};

// Per kind of change: its text and what its count counts.
enum class Counts { Records, RecordsAndItems, Items };
constexpr std::pair<long long, Counts> kChangeTexts[kChanges] = {
    {99710, Counts::RecordsAndItems}, {99711, Counts::Records}, {99712, Counts::Records},
    {99713, Counts::RecordsAndItems}, {99714, Counts::Records}, {99715, Counts::Records},
    {99716, Counts::RecordsAndItems}, {99717, Counts::Records}, {99718, Counts::RecordsAndItems},
    {99719, Counts::Records},         {99720, Counts::Records}, {99721, Counts::Records},
    {99722, Counts::Records},         {99723, Counts::RecordsAndItems}, {99724, Counts::Records},
    {99725, Counts::Records},         {99726, Counts::Records}, {99727, Counts::Records},
    {99728, Counts::Records},
    {99750, Counts::Items}, {99751, Counts::Items}, {99752, Counts::Items}, {99753, Counts::Items},
    {99754, Counts::Items}, {99755, Counts::Items}, {99756, Counts::Items}, {99757, Counts::Items},
    {99758, Counts::Items}, {99759, Counts::Items}, {99760, Counts::Items}, {99761, Counts::Items},
    {99762, Counts::Items},
    {99763, Counts::RecordsAndItems}, {99764, Counts::RecordsAndItems}, {99765, Counts::RecordsAndItems},
    {99766, Counts::RecordsAndItems},
    {99767, Counts::Records},
    {99768, Counts::RecordsAndItems},
    {99770, Counts::Records},
    {99774, Counts::Items},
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
            const Counts counts = kChangeTexts[c].second;
            QStringList args{num(counts == Counts::Items ? e.items : e.records)};
            if (counts == Counts::RecordsAndItems)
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

// The resolution of one import.
class Resolution
{
public:
    explicit Resolution(ImportStaging& s) : s_(s) {}

    void run();

    Tally tally;

private:
    ImportStaging& s_;
    Lookups look_;
    int alarmAnaOld_ = kNamedNothing, alarmDigiOld_ = kNamedNothing, workZoneOld_ = kNamedNothing;
    int16_t alarmAnaWas_ = 0, alarmDigiWas_ = 0;
    // Lists that this resolution took records out of use in, though no file of theirs was read.
    bool zonesEmptied_ = false, scanListsEmptied_ = false, groupListsEmptied_ = false;

    bool imported(int kind) const { return s_.ImportedKinds[static_cast<size_t>(kind)] != 0; }
    bool numbered(int kind) const { return imported(kind) && s_.Numbered[static_cast<size_t>(kind)]; }
    // Whether the list's record old was in use before the import.
    bool wasInUse(int kind, int old) const
    {
        switch (kind) {
        case ListFileKind::Channel: return inUse(gHeld->channels, old);
        case ListFileKind::RadioId: return inUse(gHeld->radioIds, old);
        case ListFileKind::Zone: return inUse(gHeld->zones, old);
        case ListFileKind::ScanList: return inUse(gHeld->scanLists, old);
        case ListFileKind::GCallList: return inUse(gHeld->groupLists, old);
        case ListFileKind::RoamChannel: return inUse(gHeld->roamChannels, old);
        case ListFileKind::Contact:
            return gHeld->contacts ? inUse(*gHeld->contacts, old) : contactInUse(old, false);
        default: return false;
        }
    }

    // The record of the list targetKind a reference names after the import. old is where it
    // pointed before (kFromCell for a name a file's cell gave). A reference into a list no file
    // replaced keeps its record while that is in use; one whose record this import took out of
    // use names none (-1); one that named nothing is left alone (kLeave). Into a replaced list:
    // the record it named while that still carries the name, else the record of the name (which,
    // in a file whose rows carry their numbers, is a reference moved to another number:
    // moved(old, found)), else the record renamed where it stood, else none.
    template <typename Named, typename Lookup, typename Moved>
    int resolve(int targetKind, const QString& name, int old, int size, Named named, Lookup lookup, Moved moved,
                bool (*inUseNow)(int))
    {
        if (old != kFromCell && !imported(targetKind)) {
            if (old >= 0 && old < size && inUseNow(old))
                return old;
            return old >= 0 && wasInUse(targetKind, old) ? -1 : kLeave;
        }
        if (name.isEmpty())
            return -1;
        if (old >= 0 && named(old))
            return old;
        const int found = lookup();
        const bool oldInFile = old >= 0 && old < size && numbered(targetKind) && inUseNow(old);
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
            moved, channelInUse);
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
            moved,
            member ? static_cast<bool (*)(int)>(usedMember) : static_cast<bool (*)(int)>(usedAny));
    }

    void captureUnimported();
    void commit(int kind);
    void resolveGroupLists();
    void resolveChannels();
    void resolveSignalling(ChannelRec& c, int i);
    void resolveZones();
    void resolveScanLists();
    int16_t priorityCode(int list, const QString& text, double rx, double tx, int old);
    void resolveChannelScanLists();
    void resolveQuickCalls();
    void resolveOneKeys();
    void resolveRoamZones();
    void resolveAlarm();
    int alarmChannel(const QString& name, double rx, double tx, int old, bool digital);
    void resolveWorkZone();
};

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
};

// Whether a list's counted members are the n members found: a list that keeps its members is left
// as it stands, slots beyond its count too.
template <typename Slots, typename Found>
bool sameMembers(const Slots& held, int count, const Found& found, int n)
{
    if (count != n)
        return false;
    for (int m = 0; m < n; ++m)
        if (held[static_cast<size_t>(m)] != found[static_cast<size_t>(m)])
            return false;
    return true;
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
    alarmAnaWas_ = gAlarm.AnaChan;
    alarmDigiWas_ = gAlarm.DigiChan;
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
        for (size_t m = 0; m < 64; ++m) {
            const QString name = clean(r.MemberNames[m]);
            const int32_t old = r.MemberOld[m];
            if (name.isEmpty() && old < 0)
                continue;
            named = named || !name.isEmpty();
            int32_t c = resolveContact(name, sameName() ? r.MemberIds[m] : -1, old, true, [&](int was, int now) {
                tally.note(GroupMemberMoved, g, {listName, name, number(was), number(now)});
            });
            if (c == kLeave)
                c = old;
            if (c < 0) {
                if (!name.isEmpty())
                    tally.note(GroupMember, g, {listName, name});
                continue;
            }
            // Kept at its number under a new name, while its name went to a contact no group
            // list can hold: names and numbers disagree.
            if (c == old && !sameName() && !name.isEmpty() && imported(ListFileKind::Contact)
                && !contactIs(c, name, -1, false)) {
                const int32_t named = look_.contact(name, -1);
                if (named >= 0 && named != c)
                    tally.note(GroupMemberRenamed, g, {listName, name, number(c)});
            }
            if (!found.add(c, old))
                tally.note(GroupDuplicate, g, {listName, name});
        }
        const auto& members = found.records;
        const int n = found.n;
        if (!sameMembers(list.Members, list.G_Count, members, n)) {
            for (size_t m = 0; m < 64; ++m)
                list.Members[m] = m < static_cast<size_t>(n) ? members[m] : -1;
            list.G_Count = static_cast<int16_t>(n);
        }
        if (n > 0)
            continue;
        // A list without members is none: one the file emptied was in use before, one whose
        // contacts all went is no longer.
        const bool emptied = named || (replaced && inUse(gHeld->groupLists, g));
        list.Valid = 0;
        groupListsEmptied_ = groupListsEmptied_ || !replaced;
        if (emptied)
            tally.note(GroupEmpty, g, {listName});
    }
}

void Resolution::resolveChannels()
{
    const bool replaced = imported(ListFileKind::Channel);
    const bool contacts = replaced || imported(ListFileKind::Contact);
    const bool radioIds = replaced || imported(ListFileKind::RadioId);
    const bool groupLists = replaced || imported(ListFileKind::GCallList) || groupListsEmptied_;
    const bool signalling = replaced || imported(ListFileKind::DtmfCode) || imported(ListFileKind::Tone2Code)
        || imported(ListFileKind::Tone5Code);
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
                                                  tally.note(ChContactMoved, i,
                                                             {channel, contact, number(was), number(now)});
                                              });
            if (ct >= 0) {
                c.Call_ID = ct;
            } else if (ct == -1) {
                c.Call_ID = std::max(look_.lowestContact(), 0);
                if (!contact.isEmpty())
                    tally.note(ChContact, i,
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
                [&](int was, int now) { tally.note(ChRadioIdMoved, i, {channel, radioId, number(was), number(now)}); },
                [](int r) { return inUse(gRadioIdList, r); });
            if (rid >= 0) {
                c.Own_ID = static_cast<int16_t>(rid);
            } else if (rid == -1) {
                c.Own_ID = static_cast<int16_t>(std::max(look_.lowestRadioId(), 0));
                if (!radioId.isEmpty())
                    tally.note(ChRadioId, i,
                               {look_.lowestRadioId() >= 0 ? Mod_Show_CBL::GetRadioIdName(c.Own_ID) : T(99769), channel,
                                radioId});
            }
        }

        if (groupLists) {
            const QString group = clean(s_.ChGroupListName[k]);
            const int old = s_.ChGroupListOld[k];
            // The text for none names no list: a channel with none keeps none.
            if (old == 0 || group == noGroupList || (old < 0 && group.isEmpty())) {
                if (old != 0 && old != kNamedNothing)
                    c.GroupID = 0;
            } else {
                const int found = resolve(
                    ListFileKind::GCallList, group, old > 0 ? old - 1 : old, kGCallListSlots,
                    [&](int g) { return inUse(gGCallList, g) && clean(gGCallList[static_cast<size_t>(g)].G_Name) == group; },
                    [&] { return look_.groupList(group); },
                    [&](int was, int now) { tally.note(ChGroupListMoved, i, {channel, group, number(was), number(now)}); },
                    [](int g) { return inUse(gGCallList, g); });
                if (found >= 0) {
                    c.GroupID = static_cast<int16_t>(found + 1);
                } else if (found == -1) {
                    c.GroupID = 0;
                    if (!group.isEmpty())
                        tally.note(ChGroupList, i, {channel, group});
                }
            }
        }

        if (signalling)
            resolveSignalling(c, i);
    }
}

// A channel's DTMF, two-tone and five-tone entries: one that named a defined entry before and
// names none now moves to the lowest defined entry, whether or not the channel signals with that
// system; one its file gave moves so where the channel signals with it. An entry that named none
// before, or that a file gave for a system the channel does not use, stays as written.
void Resolution::resolveSignalling(ChannelRec& c, int i)
{
    const size_t k = static_cast<size_t>(i);
    const bool fromCell = imported(ListFileKind::Channel) && s_.ChSignallingFromCell[k];
    const GeneralSettingsRec& was = gHeld->general;
    struct System
    {
        int16_t* field;
        int (*valid)(int, int);
        int size;
        bool (*definedBefore)(const GeneralSettingsRec&, int);
    };
    const System systems[] = {
        {&c.DTMFCode, Mod_List_Fun::ValidDtmfIndex, 16,
         [](const GeneralSettingsRec& g, int e) { return g.Dtmf.Codes[static_cast<size_t>(e)].Length > 0; }},
        {&c.RPGRCODE_2T, Mod_List_Fun::ValidTone2Index, 24,
         [](const GeneralSettingsRec& g, int e) { return g.Tone2.Codes[static_cast<size_t>(e)].Valid > 0; }},
        {&c.RPGRCODE_5T, Mod_List_Fun::ValidTone5Index, 100,
         [](const GeneralSettingsRec& g, int e) { return g.Tone5.IdList[static_cast<size_t>(e)].Valid > 0; }},
    };
    bool moved = false;
    for (int sys = 0; sys < 3; ++sys) {
        const System& s = systems[sys];
        const int16_t now = static_cast<int16_t>(s.valid(*s.field, 0));
        if (now == *s.field)
            continue;
        // An empty cell takes the column's default: the lowest entry defined.
        if (*s.field == -1 && fromCell) {
            *s.field = now;
            continue;
        }
        const int before = indexIn(*s.field, s.size);
        const bool definedBefore = before >= 0 && s.definedBefore(was, before);
        if (!definedBefore && !(fromCell && c.RPGA == sys + 1))
            continue;
        *s.field = now;
        moved = true;
    }
    if (moved)
        tally.note(ChSignalling, i, {clean(c.Name)});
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
        bool named = false, membersFromCell = false;
        for (size_t m = 0; m < 16; ++m) {
            const QString name = clean(r.MemberNames[m]);
            const int old = r.MemberOld[m];
            membersFromCell = membersFromCell || old == kFromCell;
            if (name.isEmpty() && old < 0)
                continue;
            named = named || !name.isEmpty();
            int ch = resolveChannel(name, r.MemberRx[m], r.MemberTx[m], old, [&](int was, int now) {
                tally.note(ZoneMemberMoved, z, {zoneName, name, number(was), number(now)});
            });
            if (ch == kLeave)
                ch = old;
            if (ch < 0) {
                if (!name.isEmpty())
                    tally.note(ZoneMember, z, {zoneName, name});
                continue;
            }
            if (!found.add(static_cast<int16_t>(ch), old))
                tally.note(ZoneDuplicate, z, {zoneName, name});
        }
        const auto& members = found.records;
        const int n = found.n;
        if (n == 0) {
            zone.Valid = 0;
            zonesEmptied_ = zonesEmptied_ || !replaced;
            // A zone whose members the file emptied was in use before.
            if (named || (replaced && inUse(gHeld->zones, z)))
                tally.note(ZoneEmpty, z, {zoneName});
            continue;
        }
        const bool membersKept = sameMembers(zone.MemberSet.Members, zone.MemberSet.CH_Count, members, n);
        if (!membersKept) {
            for (size_t m = 0; m < 16; ++m)
                zone.MemberSet.Members[m] = m < static_cast<size_t>(n) ? members[m] : int16_t(-1);
            zone.MemberSet.CH_Count = static_cast<int16_t>(n);
        }
        // The A and B channels among the members; one that is not there any more takes the first.
        auto member = [&](const QString& name, double rx, double tx, int old, Change moved) {
            const auto begin = zone.MemberSet.Members.begin(), end = begin + n;
            // A zone that keeps its members keeps the A and B channels it had while they name
            // their channels still, members or not.
            if (old != kFromCell && membersKept && (!imported(ListFileKind::Channel) || channelIs(old, name, rx, tx)))
                return old;
            if (old != kFromCell && !imported(ListFileKind::Channel))
                return std::find(begin, end, old) != end ? old : -1;
            if (name.isEmpty())
                return -1;
            if (std::find(begin, end, old) != end && channelIs(old, name, rx, tx))
                return old;
            for (auto it = begin; it != end; ++it)
                if (channelIs(*it, name, rx, tx)) {
                    if (old >= 0 && *it != old && numbered(ListFileKind::Channel))
                        tally.note(moved, z, {zoneName, name, number(old), number(*it)});
                    return static_cast<int>(*it);
                }
            return old >= 0 && numbered(ListFileKind::Channel) && std::find(begin, end, old) != end ? old : -1;
        };
        const QString a = clean(r.ChAName), b = clean(r.ChBName);
        const int chA = member(a, r.ChARx, r.ChATx, r.ChAOld, ZoneABMoved);
        const int chB = member(b, r.ChBRx, r.ChBTx, r.ChBOld, ZoneABMoved);
        // A and B follow the zone's members as the zone editor's own upkeep does when the members
        // cell changed them; only one named in a file's own A or B cell, or lost with its channel,
        // counts.
        if (chA < 0 && !a.isEmpty() && (r.ChAOld == kFromCell || !membersFromCell))
            tally.note(ZoneAB, z, {zoneName, a});
        if (chB < 0 && !b.isEmpty() && (r.ChBOld == kFromCell || !membersFromCell))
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
}

int16_t Resolution::priorityCode(int list, const QString& text, double rx, double tx, int old)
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
        tally.note(ScanPriorityMoved, list, {listName, name, number(was), number(now)});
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
        tally.note(ScanPriority, list, {listName, name, Mod_Show_CBL::GetChannelChoiceText(fallback, T(99769))});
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
        for (size_t m = 0; m < 32; ++m) {
            const QString name = clean(r.MemberNames[m]);
            const int old = r.MemberOld[m];
            if (name.isEmpty() && old < 0)
                continue;
            named = named || !name.isEmpty();
            int ch = resolveChannel(name, r.MemberRx[m], r.MemberTx[m], old, [&](int was, int now) {
                tally.note(ScanMemberMoved, l, {listName, name, number(was), number(now)});
            });
            int zone = -1;
            if (ch == kLeave) {
                ch = old;
                zone = r.MemberZoneOld[m];
            } else if (ch >= 0) {
                // Scanned by zone: the zone it was scanned in while that still holds it, else the
                // first that does; a channel in no zone is dropped as one not found.
                const int wasZone = r.MemberZoneOld[m];
                // A member that was in no zone of its own before stays so while it names its
                // channel still: only a change of this import is counted.
                const bool unzonedBefore = old >= 0 && ch == old && !zoneHolds(gHeld->zones, wasZone, old);
                if ((old != kFromCell && !channels && !zones) || zoneHolds(gZoneList, wasZone, ch))
                    zone = wasZone;
                else
                    zone = Mod_Show_CBL::FindZoneOfChannel(ch);
                if (zone < 0 && unzonedBefore)
                    zone = wasZone;
                else if (zone >= 0 && zone != wasZone && old != kFromCell && zoneHolds(gHeld->zones, wasZone, old))
                    tally.note(ScanMemberZone, l,
                               {listName, name, Mod_Show_CBL::GetZoneName(zone)});
                if (zone < 0)
                    ch = -1;
            }
            if (ch < 0) {
                if (!name.isEmpty())
                    tally.note(ScanMember, l, {listName, name});
                continue;
            }
            if (found.add(static_cast<int16_t>(ch), old))
                memberZones[static_cast<size_t>(found.n - 1)] = static_cast<int16_t>(zone);
            else
                tally.note(ScanDuplicate, l, {listName, name});
        }
        const auto& members = found.records;
        const int n = found.n;
        if (n == 0) {
            list.Valid = 0;
            scanListsEmptied_ = scanListsEmptied_ || !replaced;
            if (named || (replaced && inUse(gHeld->scanLists, l)))
                tally.note(ScanEmpty, l, {listName});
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
        const int16_t p1 = priorityCode(l, r.Priority1Text, r.Priority1Rx, r.Priority1Tx, r.Priority1Old);
        const int16_t p2 = priorityCode(l, r.Priority2Text, r.Priority2Rx, r.Priority2Tx, r.Priority2Old);
        if (p1 != kLeave)
            list.Settings.Scn_PriorityCH1 = p1;
        if (p2 != kLeave)
            list.Settings.Scn_PriorityCH2 = p2;
        // A priority channel is one of the list's members: one a file names that is none, or one
        // the list lost with its member, takes the lowest member.
        for (const auto& [code, old] : {std::pair{&list.Settings.Scn_PriorityCH1, r.Priority1Old},
                                        std::pair{&list.Settings.Scn_PriorityCH2, r.Priority2Old}}) {
            const auto end = members.begin() + n;
            if (*code < 2 || std::find(members.begin(), end, *code - 2) != end
                || !(old == kFromCell || (old >= 2 && heldMember(l, old - 2))))
                continue;
            const QString was = Mod_Show_CBL::GetChannelChoiceText(*code, QString());
            const int16_t lowest = *std::min_element(members.begin(), end);
            *code = static_cast<int16_t>(lowest + 2);
            tally.note(old == kFromCell ? ScanPriorityNoMember : ScanPriority, l,
                       {listName, was, Mod_Show_CBL::GetChannelChoiceText(*code, QString())});
        }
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
                [&](int was, int now) { tally.note(ChScanListMoved, i, {channel, name, number(was), number(now)}); },
                [](int l) { return inUse(gScanListTable, l); });
            if (found >= 0) {
                ids[j] = static_cast<uint8_t>(found);
            } else if (found == -1) {
                if (!name.isEmpty())
                    tally.note(ChScanList, i, {channel, name});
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
        tally.note(QuickCall, static_cast<int>(q), {num(static_cast<long long>(q) + 1)});
    }
}

void Resolution::resolveOneKeys()
{
    const bool replaced = imported(ListFileKind::OneKey);
    const bool contacts = replaced || imported(ListFileKind::Contact);
    const bool quickCalls = replaced || imported(ListFileKind::QuickCall);
    if (!contacts && !quickCalls)
        return;
    const QString none = T(30350);
    auto quickCallInUse = [](int n) { return n >= 1 && n <= 4 && gOneTouch.QuickCalls[static_cast<size_t>(n - 1)].Kind > 0; };
    for (size_t i = 0; i < 18; ++i) {
        OneKeyRec& k = gOneTouch.OneKeys[i];
        const QString text = clean(s_.OneKeyText[i]);
        const int old = s_.OneKeyOld[i];
        const QString key = Mod_Show_CBL::GetKeyName(static_cast<int32_t>(i) + 1);
        if (k.CallAttr == 1 && quickCalls) {
            if (old == kFromCell) {
                int target = 0;
                if (text.size() > 10 && text.left(9) == QLatin1String("QuickCall")) {
                    const auto v = platform::num::toDouble(text.mid(10));
                    if (v && *v == std::floor(*v) && *v >= 1 && *v <= 4)
                        target = static_cast<int>(*v);
                }
                k.CallList = quickCallInUse(target) ? target : 0;
                if (k.CallList == 0 && !text.isEmpty() && text != none)
                    tally.note(OneTouch, static_cast<int>(i), {key, text});
            } else if (old > 0 && !quickCallInUse(old)) {
                const bool before = old <= 4 && gHeld->general.OneTouch.QuickCalls[static_cast<size_t>(old - 1)].Kind > 0;
                if (before) {
                    k.CallList = 0;
                    tally.note(OneTouch, static_cast<int>(i), {key, text});
                }
            }
        } else if (k.CallAttr == 2 && contacts) {
            // Matched as the contact's name is stored: a long name finds the contact it was cut for.
            const QString name = old == kFromCell ? Mod_ListPort::StoredName(ListFileKind::Contact, text) : text;
            if (old == kFromCell && (name.isEmpty() || text == none)) {
                k.CallList = 0;
                continue;
            }
            // A target a file names goes with the call ID the file gives beside it, if any.
            const bool withId = sameName() && (old != kFromCell || s_.OneKeyIdGiven[i]);
            const int32_t c = resolveContact(name, withId ? s_.OneKeyId[i] : -1, old > 0 ? old - 1 : old, false,
                                             [&](int was, int now) {
                                                 tally.note(OneTouchMoved, static_cast<int>(i),
                                                            {key, name, number(was), number(now)});
                                             });
            if (c >= 0) {
                k.CallList = c + 1;
            } else if (c == -1) {
                k.CallList = 0;
                if (!name.isEmpty() && text != none)
                    tally.note(OneTouch, static_cast<int>(i), {key, text});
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
        for (size_t m = 0; m < 64; ++m) {
            const QString name = clean(names[m]);
            const int old = olds[m];
            if (name.isEmpty() && old < 0)
                continue;
            named = named || !name.isEmpty();
            int ch = resolve(
                ListFileKind::RoamChannel, name, old, kRoamChannelSlots,
                [&](int r) {
                    return inUse(gRoamChannelList, r) && clean(gRoamChannelList[static_cast<size_t>(r)].WCName) == name;
                },
                [&] { return byName.value(name, -1); },
                [&](int was, int now) { tally.note(RoamMemberMoved, z, {zoneName, name, number(was), number(now)}); },
                [](int r) { return inUse(gRoamChannelList, r); });
            if (ch == kLeave)
                ch = old;
            if (ch < 0) {
                if (!name.isEmpty())
                    tally.note(RoamMember, z, {zoneName, name});
                continue;
            }
            if (!found.add(static_cast<int16_t>(ch), old))
                tally.note(RoamDuplicate, z, {zoneName, name});
        }
        const auto& members = found.records;
        const int n = found.n;
        if (!sameMembers(zone.Members, zone.RomaCH_Count, members, n)) {
            for (size_t m = 0; m < 64; ++m)
                zone.Members[m] = m < static_cast<size_t>(n) ? members[m] : int16_t(-1);
            zone.RomaCH_Count = static_cast<int16_t>(n);
        }
        if (n == 0) {
            zone.Valid = 0;
            if (named || (replaced && inUse(gHeld->roamZones, z)))
                tally.note(RoamEmpty, z, {zoneName});
        }
    }
}

// The alarm's channels after a channel import: the channel they named, by name, the one renamed
// where it stood, else the lowest in use that can be one.
void Resolution::resolveAlarm()
{
    if (!imported(ListFileKind::Channel))
        return;
    // One that named no channel before is left as it was.
    if (!clean(s_.AlarmAnaChName).isEmpty())
        gAlarm.AnaChan = static_cast<int16_t>(
            alarmChannel(clean(s_.AlarmAnaChName), s_.AlarmAnaChRx, s_.AlarmAnaChTx, alarmAnaOld_, false));
    else
        gAlarm.AnaChan = alarmAnaWas_;
    if (!clean(s_.AlarmDigiChName).isEmpty())
        gAlarm.DigiChan = static_cast<int16_t>(
            alarmChannel(clean(s_.AlarmDigiChName), s_.AlarmDigiChRx, s_.AlarmDigiChTx, alarmDigiOld_, true));
    else
        gAlarm.DigiChan = alarmDigiWas_;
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
    const int mode = digital ? 1 : 0;
    bool ofOtherMode = false;
    if (!name.isEmpty()) {
        if (indexIn(old, kChannelSlots) >= 0 && fits(old) && channelIs(old, name, rx, tx))
            return old;
        const bool oldInFile = indexIn(old, kChannelSlots) >= 0 && numbered(ListFileKind::Channel) && channelInUse(old);
        for (int ch = 0; ch < kChannelSlots; ++ch)
            if (channelIs(ch, name, rx, tx)) {
                if (!fits(ch)) {
                    ofOtherMode = true;
                    continue;
                }
                if (old >= 0 && ch != old && numbered(ListFileKind::Channel))
                    tally.note(AlarmMoved, mode, {name, number(old), number(ch)});
                return ch;
            }
        if (oldInFile && fits(old) && !ofOtherMode)
            return old;
    }
    // The lowest channel that can be one.
    int fallback = -1;
    for (int ch = 0; ch < kChannelSlots && fallback < 0; ++ch)
        if (fits(ch))
            fallback = ch;
    const QString becomes = fallback >= 0 ? Mod_Show_CBL::GetChannelName(fallback, QString()) : T(99769);
    if (ofOtherMode)
        tally.note(AlarmWrongKind, mode, {name, becomes});
    else if (!name.isEmpty())
        tally.note(AlarmChannel, mode, {name, becomes});
    if (fallback >= 0)
        return fallback;
    // No channel can be one: the alarm keeps what it named while that is in use.
    return channelInUse(old) ? old : 0;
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
        [&](int was, int now) { tally.note(WorkZoneMoved, 0, {name, number(was), number(now)}); },
        [](int z) { return inUse(gZoneList, z); });
    if (zone == kLeave)
        return;
    if (zone < 0) {
        for (int z = 0; z < kZoneSlots && zone < 0; ++z)
            if (inUse(gZoneList, z))
                zone = z;
        if (!name.isEmpty())
            tally.note(WorkZone, 0, {name, zone >= 0 ? Mod_Show_CBL::GetZoneName(zone) : T(99769)});
        if (zone < 0)
            zone = 0;
    }
    gOption.Work_Zone1 = static_cast<int16_t>(zone);
}

void Resolution::run()
{
    captureUnimported();
    for (int kind = 0; kind < ListFileKind::Count; ++kind)
        if (imported(kind))
            commit(kind);

    // Group lists first: the channels look their group lists up by name among the used ones.
    resolveGroupLists();
    resolveChannels();
    resolveZones();
    resolveScanLists();
    resolveChannelScanLists();
    resolveQuickCalls();
    resolveOneKeys();
    // After the roaming channels are committed, so the zones find them in their new places.
    resolveRoamZones();
    resolveAlarm();
    resolveWorkZone();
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

// Per imported file that holds no record: how many records in use its list loses.
QStringList emptiedLists(const ImportStaging& s)
{
    std::vector<int> kinds;
    for (int kind = 0; kind < ListFileKind::Count; ++kind)
        if (s.ImportedKinds[static_cast<size_t>(kind)] && kind != ListFileKind::Aprs
            && s.FileRecords[static_cast<size_t>(kind)] == 0)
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
        long changed = 0;
        for (long n = 1; n <= Mod_ListPort::GetListCapacity(kinds[k]); ++n) {
            const QStringList before = rowCells(kinds[k], n);
            if (!before.isEmpty() && before != after[k][static_cast<size_t>(n - 1)])
                ++changed;
        }
        if (changed > 0)
            lines << T(99730).arg(QFileInfo(s.FilePath[static_cast<size_t>(kinds[k])]).fileName(), num(changed));
    }
    Mod_List::SwapHeldImport();
    return lines;
}

// Per imported file whose last line has no line break, as a copy cut off leaves it: how many
// records in use its list loses or has reset because the file does not hold them.
QStringList cutOffLists(const ImportStaging& s)
{
    std::vector<int> kinds;
    for (int kind = 0; kind < ListFileKind::Count; ++kind)
        if (s.ImportedKinds[static_cast<size_t>(kind)] && s.LastLineOpen[static_cast<size_t>(kind)]
            && s.FileRecords[static_cast<size_t>(kind)] > 0)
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
            if (n < static_cast<long>(filled.size()) && filled[static_cast<size_t>(n)])
                continue;
            const QStringList before = rowCells(kinds[k], n);
            if (!before.isEmpty() && before != after[k][static_cast<size_t>(n - 1)])
                ++lost;
        }
        if (lost > 0)
            lines << T(99819).arg(QFileInfo(s.FilePath[static_cast<size_t>(kinds[k])]).fileName(), num(lost));
    }
    Mod_List::SwapHeldImport();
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
    gImportChanges = emptiedLists(s) + cutOffLists(s) + r.tally.lines();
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
