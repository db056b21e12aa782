// After the last file of an import: the staged lists replace the live ones, and every reference of
// the codeplug's table of references is settled by one rule. Each list a file replaced maps every
// record it held before to the record it is after the import (the reader tells which row is which
// record: by its number and name, else by the other cells it carries, else by its name); a
// reference a cell gave names what the cell says, every other reference follows its record through
// that map, and one whose record is gone, or can no longer be one it may name, takes its fallback.
// A reference that named nothing in use before is the codeplug's own and is left as it is. The
// question before the import stays is the difference this makes beyond the cells of the files:
// every field that changes is one item with its reason, and nothing else is named.
#include "listio/Mod_List.h"

#include "codeplug/Mod_Check_List.h"
#include "codeplug/Mod_Show_CBL.h"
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
#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <functional>

QStringList gImportChanges;
QStringList gImportChangesDone;
int gImportBlockingLines = 0;
std::vector<ImportChange> gImportChangeItems;
QStringList gImportUnexplained;

namespace {

using References::Field;
using References::Holder;
using References::Target;

// While a resolution runs, each language text is looked up once (thousands of items may name
// "contact %1" alike); none is kept beyond it, the language being the program's to change.
std::unordered_map<long long, QString>* gTexts = nullptr;
QString T(long long id)
{
    if (!gTexts)
        return ModFunLang::GetLangText(id);
    const auto [it, added] = gTexts->try_emplace(id);
    if (added)
        it->second = ModFunLang::GetLangText(id);
    return it->second;
}
struct TextsOnce
{
    std::unordered_map<long long, QString> texts;
    TextsOnce() { gTexts = &texts; }
    ~TextsOnce() { gTexts = nullptr; }
    TextsOnce(const TextsOnce&) = delete;
    TextsOnce& operator=(const TextsOnce&) = delete;
};
bool sameName() { return gSameName > 0; }
QString clean(const QString& s) { return ModShowFreFun::RTrimNul(s); }
template <std::size_t N>
QString clean(const FixedText<N>& t) { return ModShowFreFun::RTrimNul(t); }
QString num(long long v) { return QString::number(v); }
constexpr size_t at(int i) { return static_cast<size_t>(i); }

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

// A name in a look-up of the 10,000 contacts, hashed eight bytes at a time: Qt's hash of a text
// cost more than all the rest of building the look-up, which a channel file naming one contact
// the codeplug does not hold pays in full.
struct ContactName
{
    QStringView name;
    bool operator==(const ContactName& o) const { return name == o.name; }
};
size_t qHash(const ContactName& k, size_t seed) noexcept { return Mod_ListPort::NameHash(k.name, seed); }

// Name look-ups over the new tables, built once per resolution: 10,000 contacts are never scanned
// per reference. The contact and radio-ID names are views of the tables' own fields: nothing
// renames a record while the references are resolved.
struct Lookups
{
    // Contacts by name until a count by name is asked for (below). A name that may be longer than
    // its field is found by its stored form (NameKey), which is the name or a beginning of it
    // (leading blanks dropped): it is worked out only for the names that begin with a name a cell
    // gives, never for all 10,000 at once (a file naming contacts the codeplug does not hold).
    struct ContactsByName
    {
        QHash<ContactName, int32_t> asIs;                    // names stored as they are
        std::vector<std::pair<QStringView, int32_t>> maybeCut;  // the others, the highest contact first
        // Per length of a name looked up (the cells of a file give names of a few lengths),
        // the entries of maybeCut chained by their beginnings of that length: the last entry of
        // each beginning and, per entry, the one before it of the same beginning (-1 none).
        // maybeCut runs from the highest contact down, so a chain meets the lowest first.
        struct Beginnings
        {
            QHash<ContactName, int32_t> last;  // its index + 1
            std::vector<int32_t> before;
        };
        std::unordered_map<qsizetype, Beginnings> byLength;
        void add(QStringView name, int32_t i)
        {
            if (Mod_ListPort::StoredAsIs(ListFileKind::Contact, name)) {
                asIs.insert({name}, i);
                return;
            }
            maybeCut.push_back({name, i});
            if (const QStringView trimmed = ModShowFreFun::TrimNulView(name); trimmed.size() != name.size())
                maybeCut.push_back({trimmed, i});
        }
        const Beginnings& beginnings(qsizetype length)
        {
            const auto [it, added] = byLength.try_emplace(length);
            Beginnings& b = it->second;
            if (added) {
                b.before.assign(maybeCut.size(), -1);
                b.last.reserve(static_cast<qsizetype>(maybeCut.size()));
                for (size_t e = 0; e < maybeCut.size(); ++e)
                    if (maybeCut[e].first.size() >= length) {
                        int32_t& last = b.last[{maybeCut[e].first.first(length)}];
                        if (last != 0)
                            b.before[e] = last - 1;
                        last = static_cast<int32_t>(e) + 1;
                    }
            }
            return b;
        }
        // The lowest contact the name finds, -1 none; key(i): contact i's name as cells find it.
        template <typename Key>
        int32_t find(const QString& name, Key&& key)
        {
            int32_t found = asIs.value({name}, -1);
            if (maybeCut.empty())
                return found;
            const Beginnings& b = beginnings(name.size());
            for (int32_t e = b.last.value({name}, 0) - 1; e >= 0; e = b.before[static_cast<size_t>(e)]) {
                const int32_t i = maybeCut[static_cast<size_t>(e)].second;
                if (found >= 0 && i >= found)
                    break;
                if (key(static_cast<size_t>(i)) == name)
                    return i;
            }
            return found;
        }
    };
    // Per name and call ID: the first contact carrying it and how many do, found in one pass.
    struct Carried
    {
        int32_t first = -1;
        int count = 0;
    };
    static void carry(Carried& c, int32_t i)
    {
        c.first = i;  // the tables are walked from the last record: the lowest is kept
        ++c.count;
    }
    ContactsByName contactByName;                            // any call type
    QHash<QPair<QString, int32_t>, Carried> contactByNameId; // where a cell gives a call ID
    ContactsByName memberByName;                             // call type 1
    QHash<QPair<QString, int32_t>, Carried> memberByNameId;  // same-name mode only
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
    // A record's name as cells find it (a name longer than its field as its cell is stored), a
    // view of the table's own field where it is that.
    std::deque<QString> cutNames;
    QStringView keyView(int kind, QStringView name)
    {
        std::optional<QString> cut = Mod_ListPort::CutNameKey(kind, name);
        if (!cut)
            return name;
        cutNames.push_back(std::move(*cut));
        return cutNames.back();
    }

    // Each look-up is built at its first use: references kept where they pointed need none.
    void buildChannels()
    {
        if (channelsBuilt)
            return;
        channelsBuilt = true;
        // Frequencies tell channels of one name apart (a radio may hold two of one name).
        for (int i = kChannelSlots - 1; i >= 0; --i) {
            const ChannelRec& c = gChannelList[static_cast<size_t>(i)];
            if (c.Valid <= 0)
                continue;
            const QString n = Mod_ListPort::NameKey(ListFileKind::Channel, clean(c.Name));
            channelByName.insert(n, i);
            ++channelNames[n];
            const QString byFreqs = n + QLatin1Char('\n') + Mod_Edit::GetFreqText(c.RX_Fre) + QLatin1Char('\n')
                + Mod_Edit::GetTxFreqText(c.RX_Fre, c.Dup, c.Offset_Fre);
            channelByNameFreqs.insert(byFreqs, i);
            ++channelFreqNames[byFreqs];
        }
    }
    QHash<QString, int> channelNames;      // how many channels carry each name
    QHash<QString, int> channelFreqNames;  // ... each name with its frequencies
    bool channelsBuilt = false;
    void buildRadioIds()
    {
        if (radioIdsBuilt)
            return;
        radioIdsBuilt = true;
        for (int r = kRadioIdSlots - 1; r >= 0; --r)
            if (gRadioIdList[static_cast<size_t>(r)].Valid > 0) {
                const QStringView n = keyView(ListFileKind::RadioId, ModShowFreFun::RTrimNulView(gRadioIdList[static_cast<size_t>(r)].Name.view()));
                radioIdByName.insert(n, r);
                ++radioIdNames[n];
                firstRadioId = r;
            }
    }
    bool radioIdsBuilt = false;
    QHash<QStringView, int> radioIdNames;  // how many radio IDs carry each name
    // Each contact's name as cells find it, worked out once for every look-up and list of them
    // (one by one where a look-up or a list's members meet it, all at once where a count is asked for).
    // With its hash as NameHash gives it (seed 0).
    std::vector<QStringView> contactKeys;
    std::vector<size_t> contactHashes;
    std::vector<bool> contactKeyMade;
    std::pair<QStringView, size_t> contactKey(size_t i)
    {
        if (contactKeys.empty()) {
            contactKeys.resize(kContactSlots);
            contactHashes.resize(kContactSlots);
            contactKeyMade.assign(kContactSlots, false);
        }
        if (!contactKeyMade[i]) {
            contactKeyMade[i] = true;
            contactKeys[i] = keyView(ListFileKind::Contact, ModShowFreFun::RTrimNulView(gContactList[i].Name.view()));
            contactHashes[i] = Mod_ListPort::NameHash(contactKeys[i], 0);
        }
        return {contactKeys[i], contactHashes[i]};
    }
    int32_t lowestContact()
    {
        for (int32_t i = 0; i < kContactSlots && firstContact < 0; ++i)
            if (gContactList[static_cast<size_t>(i)].Valid > 0)
                firstContact = i;
        return firstContact;
    }

    // The contacts by the names cells find them by, in one pass over the 10,000 at the first count
    // by name (every name's stored form is needed then), for every look-up and count after it:
    // per name, how many contacts carry it (of call type 1 too), the lowest a cell's name finds
    // (as ContactsByName finds it: by a beginning of a name longer than its field, leading blanks
    // dropped, that is its stored form), and the contacts of it in their order.
    struct NameGroup
    {
        QStringView key;
        size_t hash = 0;
        int32_t count = 0, members = 0;
        int32_t lowest = -1, lowestMember = -1;
        int32_t first = -1, last = -1;  // the chain of its contacts through contactNext
    };
    std::vector<NameGroup> nameGroups;
    std::vector<int32_t> groupSlots;  // open addressing by hash: group index + 1, 0 empty
    std::vector<int32_t> contactNext;
    bool contactGroupsBuilt = false;
    const NameGroup* groupOf(QStringView key, size_t hash) const
    {
        const size_t mask = groupSlots.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            const int32_t g = groupSlots[at];
            if (g == 0)
                return nullptr;
            const NameGroup& group = nameGroups[static_cast<size_t>(g - 1)];
            if (group.hash == hash && group.key == key)
                return &group;
        }
    }
    void buildContactGroups()
    {
        if (contactGroupsBuilt)
            return;
        contactGroupsBuilt = true;
        size_t tableSize = 16;
        while (tableSize < 2 * static_cast<size_t>(kContactSlots))
            tableSize <<= 1;
        groupSlots.assign(tableSize, 0);
        contactNext.assign(kContactSlots, -1);
        const size_t mask = tableSize - 1;
        for (size_t i = 0; i < static_cast<size_t>(kContactSlots); ++i) {
            const ContactRec& c = gContactList[i];
            if (c.Valid <= 0)
                continue;
            const auto [key, hash] = contactKey(i);
            size_t at = hash & mask;
            for (; groupSlots[at] != 0; at = (at + 1) & mask) {
                const NameGroup& g = nameGroups[static_cast<size_t>(groupSlots[at] - 1)];
                if (g.hash == hash && g.key == key)
                    break;
            }
            if (groupSlots[at] == 0) {
                nameGroups.push_back(NameGroup{key, hash});
                groupSlots[at] = static_cast<int32_t>(nameGroups.size());
            }
            NameGroup& g = nameGroups[static_cast<size_t>(groupSlots[at] - 1)];
            const int32_t n = static_cast<int32_t>(i);
            const bool member = c.Call_Type == 1;
            ++g.count;
            if (member)
                ++g.members;
            if (g.last >= 0)
                contactNext[static_cast<size_t>(g.last)] = n;
            else
                g.first = n;
            g.last = n;
            if (g.lowest < 0 || (member && g.lowestMember < 0)) {
                const QStringView name = ModShowFreFun::RTrimNulView(c.Name.view());
                if (name.startsWith(key) || ModShowFreFun::TrimNulView(name).startsWith(key)) {
                    if (g.lowest < 0)
                        g.lowest = n;
                    if (member && g.lowestMember < 0)
                        g.lowestMember = n;
                }
            }
        }
    }
    const NameGroup* contactGroup(QStringView name)
    {
        buildContactGroups();
        return groupOf(name, Mod_ListPort::NameHash(name, 0));
    }
    // The contacts (members: of call type 1) whose name cells find as name, in their order.
    template <typename F>
    void eachContactNamed(QStringView name, F f)
    {
        if (const NameGroup* g = contactGroup(name))
            for (int32_t i = g->first; i >= 0; i = contactNext[static_cast<size_t>(i)])
                f(i);
    }
    void buildContacts()
    {
        if (contactsBuilt)
            return;
        contactsBuilt = true;
        contactByName.asIs.reserve(kContactSlots);
        for (int32_t i = kContactSlots - 1; i >= 0; --i) {
            const ContactRec& c = gContactList[static_cast<size_t>(i)];
            if (c.Valid > 0)
                contactByName.add(ModShowFreFun::RTrimNulView(c.Name.view()), i);
        }
    }
    bool contactsBuilt = false;
    // By name and call ID, built only where a cell gives a call ID (a same-name file).
    void buildContactIds(bool members)
    {
        bool& built = members ? memberIdsBuilt : contactIdsBuilt;
        if (built)
            return;
        built = true;
        auto& byNameId = members ? memberByNameId : contactByNameId;
        for (int32_t i = kContactSlots - 1; i >= 0; --i) {
            const ContactRec& c = gContactList[static_cast<size_t>(i)];
            if (c.Valid > 0 && (!members || c.Call_Type == 1))
                carry(byNameId[{Mod_ListPort::NameKey(ListFileKind::Contact, ModShowFreFun::RTrimNul(c.Name)), c.Code}], i);
        }
    }
    bool contactIdsBuilt = false, memberIdsBuilt = false;

    // Group-call contacts by name, needed only where group lists are rebuilt.
    void buildMembers()
    {
        if (membersBuilt)
            return;
        membersBuilt = true;
        memberByName.asIs.reserve(kContactSlots);
        for (int32_t i = kContactSlots - 1; i >= 0; --i) {
            const ContactRec& c = gContactList[static_cast<size_t>(i)];
            if (c.Valid > 0 && c.Call_Type == 1)
                memberByName.add(ModShowFreFun::RTrimNulView(c.Name.view()), i);
        }
    }
    bool membersBuilt = false;
    // Again whenever the group lists may have changed.
    void buildGroupLists()
    {
        groupListsBuilt = true;
        groupListByName.clear();
        groupListNames.clear();
        for (int g = kGCallListSlots - 1; g >= 0; --g)
            if (gGCallList[static_cast<size_t>(g)].Valid > 0) {
                const QString n = Mod_ListPort::NameKey(ListFileKind::GCallList, clean(gGCallList[static_cast<size_t>(g)].G_Name));
                groupListByName.insert(n, g + 1);
                ++groupListNames[n];
            }
    }
    QHash<QString, int> groupListNames;  // how many group lists carry each name

    // name: cleaned. A contact (members: of call type 1) of the name, and of the call ID where one
    // is given in same-name mode; -1 when none.
    int32_t contact(const QString& name, int32_t id)
    {
        if (id >= 0) {
            buildContactIds(false);
            return contactByNameId.value({name, id}).first;
        }
        if (!contactGroupsBuilt) {
            buildContacts();
            return contactByName.find(name, [this](size_t i) { return contactKey(i).first; });
        }
        const NameGroup* g = contactGroup(name);
        return g ? g->lowest : -1;
    }
    int32_t member(const QString& name, int32_t id, bool useId)
    {
        if (useId) {
            buildContactIds(true);
            return memberByNameId.value({name, id}).first;
        }
        if (!contactGroupsBuilt) {
            buildMembers();
            return memberByName.find(name, [this](size_t i) { return contactKey(i).first; });
        }
        const NameGroup* g = contactGroup(name);
        return g ? g->lowestMember : -1;
    }
    // A channel of the name (in same-name mode, and of the frequencies); -1 when none.
    bool groupListsBuilt = false;
    int groupList(const QString& name)
    {
        if (!groupListsBuilt)
            buildGroupLists();
        return groupListByName.value(name, 0) - 1;
    }
    int groupListCount(const QString& name)
    {
        if (!groupListsBuilt)
            buildGroupLists();
        return groupListNames.value(name, 0);
    }
    int radioId(const QString& name)
    {
        buildRadioIds();
        return radioIdByName.value(QStringView(name), -1);
    }
    int radioIdCount(const QString& name)
    {
        buildRadioIds();
        return radioIdNames.value(QStringView(name), 0);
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
    int channelCount(const QString& name)
    {
        buildChannels();
        return channelNames.value(name, 0);
    }
    // The channel of the name and frequencies; -1 when none.
    int channelByFreqs(const QString& name, double rx, double tx)
    {
        buildChannels();
        return channelByNameFreqs.value(freqKey(name, rx, tx), -1);
    }
    int channelFreqCount(const QString& name, double rx, double tx)
    {
        buildChannels();
        return channelFreqNames.value(freqKey(name, rx, tx), 0);
    }
    // How many contacts carry the name (members: group calls), and the call ID where one is
    // given: counted as the look-ups by name are built, never per cell.
    int contactCount(const QString& name, int32_t id, bool members)
    {
        if (id >= 0) {
            buildContactIds(members);
            return (members ? memberByNameId : contactByNameId).value({name, id}).count;
        }
        const NameGroup* g = contactGroup(name);
        return g ? (members ? g->members : g->count) : 0;
    }
    // The first roaming channel of the name; -1 when none.
    int roamChannel(const QString& name)
    {
        if (!roamBuilt) {
            roamBuilt = true;
            for (int i = kRoamChannelSlots - 1; i >= 0; --i)
                if (gRoamChannelList[static_cast<size_t>(i)].Valid > 0) {
                    const QString n = Mod_ListPort::NameKey(ListFileKind::RoamChannel, clean(gRoamChannelList[static_cast<size_t>(i)].WCName));
                    roamByName.insert(n, i);
                    ++roamNames[n];
                }
        }
        return roamByName.value(name, -1);
    }
    int roamChannelCount(const QString& name)
    {
        roamChannel(name);
        return roamNames.value(name, 0);
    }
    bool roamBuilt = false;
    QHash<QString, int> roamByName, roamNames;
};


// A stored index that names a record of its table; -1 otherwise.
int indexIn(long long index, int size) { return index >= 0 && index < size ? static_cast<int>(index) : -1; }

// ---- What a reference names, by list ----

// Whether a cell of a file gave a list's members (a wide group-list row gives them one by one).
template <typename Olds>
bool anyFromCell(const Olds& olds)
{
    return std::find(olds.begin(), olds.end(), kFromCell) != olds.end();
}

// A channel on the frequency pair a file gives, compared as the export writes them.
bool onFreqs(const ChannelRec& c, double rx, double tx)
{
    return Mod_Edit::GetFreqText(c.RX_Fre) == Mod_Edit::GetFreqText(rx)
        && Mod_Edit::GetTxFreqText(c.RX_Fre, c.Dup, c.Offset_Fre) == Mod_Edit::GetFreqText(tx);
}

bool isMembers(Field f)
{
    return f == Field::ZoneMembers || f == Field::ScanMembers || f == Field::ScanMemberZones || f == Field::GroupMembers
        || f == Field::RoamZoneMembers || f == Field::ChannelScanLists;
}

// The slot of the roaming zone at a place among those in use with a name; -1 for none.
int roamZoneAt(const References::View& v, int place)
{
    int n = 0;
    for (int z = 0; z < kRoamZoneSlots; ++z) {
        const RoamZoneRec& r = (*v.roamZones)[at(z)];
        if (r.Valid > 0 && !clean(r.Name).isEmpty() && n++ == place)
            return z;
    }
    return -1;
}
int roamZonePlace(const References::View& v, int slot)
{
    int n = 0;
    for (int z = 0; z < kRoamZoneSlots; ++z) {
        const RoamZoneRec& r = (*v.roamZones)[at(z)];
        if (r.Valid > 0 && !clean(r.Name).isEmpty()) {
            if (z == slot)
                return n;
            ++n;
        }
    }
    return -1;
}

// Whether index names a record of the target's list: for the zone bars, a zone in use or one with
// a name.
bool inList(const References::View& v, Target list, int index, int record = -1, int slot = 0)
{
    if (list == Target::NamedZone)
        return References::InUse(v, Target::Zone, index) || References::InUse(v, Target::NamedZone, index);
    return References::InUse(v, list, index, record, slot);
}

// ---- The question ----

// The words of a field, by its kind (the second and third entries of a system with the first).
long long fieldWords(Field f)
{
    switch (f) {
    case Field::ChannelContact: return 99940;
    case Field::ChannelRadioId: return 99941;
    case Field::ChannelGroupList: return 99942;
    case Field::ChannelScanLists: return 99943;
    case Field::ChannelDtmf: case Field::ChannelDtmf2: case Field::ChannelDtmf3: return 99944;
    case Field::ChannelTone2: case Field::ChannelTone2b: case Field::ChannelTone2c: return 99945;
    case Field::ChannelTone5: case Field::ChannelTone5b: case Field::ChannelTone5c: return 99946;
    case Field::ChannelMdc: case Field::ChannelMdc2: case Field::ChannelMdc3: return 99947;
    case Field::ChannelTone2Decode: return 99948;
    case Field::ChannelEncryptKey: return 99949;
    case Field::ZoneMembers: return 99950;
    case Field::ZoneA: return 99951;
    case Field::ZoneB: return 99952;
    case Field::ScanMembers: return 99953;
    case Field::ScanMemberZones: return 99954;
    case Field::ScanPriority1: case Field::ScanPriority2: return 99955;
    case Field::ScanRevertMember: return 99956;
    case Field::GroupMembers: return 99957;
    case Field::RoamZoneMembers: return 99958;
    case Field::OneKeyTarget: return 99959;
    case Field::OneKeyContent: return 99960;
    case Field::QuickCallEntry: return 99961;
    case Field::WorkZone: return 99962;
    case Field::GpsChannel: return 99963;
    case Field::MsgChannel: return 99964;
    case Field::RecordChannel: return 99965;
    case Field::CurrentRoamZone: return 99966;
    case Field::AlarmAnalogChannel: return 99967;
    case Field::AlarmDigitalChannel: return 99968;
    case Field::AlarmTone: return 99969;
    case Field::AprsChannels: return 99970;
    case Field::ZoneBarZone: return 99971;
    default: return 99940;
    }
}

// The line of a kind of change: the field's words, how it changes, how many, the first.
long long howWords(ChangeWhy why, bool member)
{
    switch (why) {
    case ChangeWhy::Followed: return 99972;
    case ChangeWhy::Gone: return member ? 99974 : 99973;
    case ChangeWhy::NotMember: return member ? 99976 : 99975;
    case ChangeWhy::WrongKind: return member ? 99978 : 99977;
    case ChangeWhy::Duplicate: return 99979;
    case ChangeWhy::NotFound: return member ? 99981 : 99980;
    case ChangeWhy::FirstOfKind: return 99982;
    case ChangeWhy::Ambiguous: return 98111;
    case ChangeWhy::Shared: return member ? 98140 : 98143;
    case ChangeWhy::Beside: return 99665;
    case ChangeWhy::Emptied: return 99711;
    }
    return 99973;
}

// A list left without members: its own line per kind of list.
long long emptiedWords(Field f)
{
    switch (f) {
    case Field::ScanMembers: case Field::ScanMemberZones: return 99714;
    case Field::GroupMembers: return 99717;
    case Field::RoamZoneMembers: return 99719;
    default: return 99711;
    }
}

// The words for a record of a target's list: "channel 47", "encryption key 232".
long long listWords(Target t)
{
    switch (References::ListOf(t)) {
    case Target::Channel: return 99874;
    case Target::Contact: return 99875;
    case Target::RadioId: return 99876;
    case Target::GroupList: return 99877;
    case Target::Zone: case Target::NamedZone: return 99878;
    case Target::ScanList: return 99879;
    case Target::RoamChannel: return 99880;
    case Target::RoamZone: return 99881;
    case Target::Dtmf: return 99882;
    case Target::Tone2: return 99883;
    case Target::Tone5: return 99884;
    case Target::Mdc: return 99885;
    case Target::Tone2Decode: return 99886;
    case Target::EncryptKey: return 99887;
    case Target::StatusMsg: return 99888;
    case Target::PresetMsg: return 99889;
    case Target::QuickCall: return 99890;
    case Target::MemberPlace: return 99891;
    default: return 99874;
    }
}

// The name of record index of a target in the tables of view v ("" for a list without names).
QString recordName(const References::View& v, Target t, int index)
{
    switch (References::ListOf(t)) {
    case Target::Channel:
        return indexIn(index, kChannelSlots) >= 0 ? clean((*v.channels)[at(index)].Name) : QString();
    case Target::Contact:
        return indexIn(index, kContactSlots) >= 0 ? ModShowFreFun::RTrimNul((*v.contacts)[at(index)].Name) : QString();
    case Target::RadioId:
        return indexIn(index, kRadioIdSlots) >= 0 ? clean((*v.radioIds)[at(index)].Name) : QString();
    case Target::GroupList:
        return indexIn(index, kGCallListSlots) >= 0 ? clean((*v.groupLists)[at(index)].G_Name) : QString();
    case Target::Zone: case Target::NamedZone:
        return indexIn(index, kZoneSlots) >= 0 ? clean((*v.zones)[at(index)].ZoneName) : QString();
    case Target::ScanList:
        return indexIn(index, kScanListSlots) >= 0 ? clean((*v.scanLists)[at(index)].name) : QString();
    case Target::RoamChannel:
        return indexIn(index, kRoamChannelSlots) >= 0 ? clean((*v.roamChannels)[at(index)].WCName) : QString();
    case Target::RoamZone: {
        const int slot = roamZoneAt(v, index);
        return slot >= 0 ? clean((*v.roamZones)[at(slot)].Name) : QString();
    }
    // A signalling entry by its name as its file's cell shows it (a radio's blanks before the NUL
    // aside), so that an entry that moved is told from the one now at its number.
    case Target::Tone2:
        return indexIn(index, 24) >= 0 ? ModShowFreFun::TrimNul(clean(v.general->Tone2.Codes[at(index)].ToneShow)) : QString();
    case Target::Tone5:
        return indexIn(index, 100) >= 0 ? ModShowFreFun::TrimNul(clean(v.general->Tone5.IdList[at(index)].ToneShow)) : QString();
    case Target::Mdc:
        return indexIn(index, 100) >= 0 ? ModShowFreFun::TrimNul(clean(v.mdc->IdList[at(index)].Name)) : QString();
    default: return {};
    }
}

// A record of a target as the question names it: "channel 47 "CH047"", "encryption key 232".
QString recordText(const References::View& v, Target t, int index)
{
    if (index < 0)
        return T(99769);
    // A roaming zone by its own number, not its place among the roaming zones in use.
    const int slot = References::ListOf(t) == Target::RoamZone ? roamZoneAt(v, index) : index;
    const QString words = T(listWords(t)).arg((slot >= 0 ? slot : index) + 1);
    const QString name = recordName(v, t, index);
    return name.isEmpty() ? words : T(99995).arg(words, name);
}

// ---- The resolution ----

// What a cell of a file says a reference names.
struct Cell
{
    bool number = false;  // a number (index) the cell gave, not a name
    int index = -1;       // of a number: the index it names (-1 none)
    QString name;
    double rx = -1, tx = -1;
    int32_t id = -1;  // a contact's call ID beside its name (same-name mode)
};

class Resolution
{
public:
    explicit Resolution(ImportStaging& s) : s_(s), was_(heldView()), now_(References::Live()) {}

    void run();
    std::vector<ImportChange> items;
    // Per item, the facts the question names it with: worked out only for the first of its line.
    // done: as the end message names it once the import stayed.
    std::vector<std::function<QString(bool done)>> firsts;

private:
    ImportStaging& s_;
    References::View was_, now_;
    Lookups look_;
    // A record of the tables now as an item names it, made once a resolution, which renames
    // nothing: the members of many lists may find one record (the first of names cut alike).
    std::unordered_map<quint64, QString> nowTexts_;
    const QString& nowText(Target t, int index)
    {
        const auto [it, added] = nowTexts_.try_emplace((quint64(static_cast<quint32>(t)) << 32) | static_cast<quint32>(index));
        if (added)
            it->second = recordText(now_, t, index);
        return it->second;
    }
    // Per list a file replaced: the record each one in use before is now (-1 gone), and its
    // capacity.
    std::array<std::vector<int>, ListFileKind::Count> map_;
    std::array<int, ListFileKind::Count> capacity_{};
    // The record one after the import was before, -1 new to the codeplug: the rows' identity as
    // the reader left it, without a copy.
    int from(int kind, int record) const
    {
        const std::vector<int>& was = s_.RecordWas[at(kind)];
        const int n = capacity_[at(kind)];
        if (record < 0 || record >= n || at(record) >= was.size())
            return -1;
        const int w = was[at(record)];
        return w >= 0 && w < n ? w : -1;
    }
    // Per scan list: for each member it held before (place), the place it holds now (-1 gone).
    std::array<std::vector<int>, kScanListSlots> scanPlaces_;
    // What note() keeps for the text of an item beside the item itself.
    struct Noted
    {
        size_t item = 0;
        int slot = 0;
        Target target{};
        QString cellText;
    };
    std::vector<Noted> noted_;
    // Fields of a record (and slot) a cell wrote: not compared with before.
    QSet<quint64> fromCell_;
    // Per field: whether a list the import replaced can change it (the others are left alone).
    std::array<bool, References::kFieldCount> open_{};

    bool imported(int kind) const { return kind >= 0 && s_.ImportedKinds[at(kind)] != 0; }
    bool parsed(int kind, int record, int column) const
    {
        Q_ASSERT(KeepsParsedColumns(kind));
        const std::vector<uint64_t>& p = s_.ParsedColumns[at(kind)];
        return imported(kind) && record >= 0 && at(record) < p.size() && (p[at(record)] & (uint64_t(1) << column)) != 0;
    }
    static quint64 key(Field f, int record, int slot)
    {
        return (quint64(static_cast<int>(f)) << 40) | (quint64(static_cast<uint32_t>(record)) << 8) | quint64(slot & 0xFF);
    }

    void buildMaps();
    bool listMayChange(int kind) const;
    bool mayChange(const References::Info& info) const;
    int holderBefore(Holder h, int record) const;
    int mapTo(Target t, int index, int record = -1, int slot = 0) const;
    std::optional<Cell> cellOf(Field f, int record, int slot) const;

    void note(Field f, int record, int slot, int was, int now, ChangeWhy why, Target t, const QString& cellText = {});
    void noteEmptied(Field f, int record);
    void noteMemberZone(int list, int channel, int was, int now);
    void noteShared(Field f, int record, int found, const QString& name, double rx, double tx, int32_t id);
    void noteBeside(Field f, int record, int found, const Cell& cell, Target t);
    std::vector<int> carrying(Field f, int record, const QString& name, double rx, double tx, int32_t id);
    QString holderText(Field f, int record) const;

    void settleSingle(Field f, int record, int slot);
    void settleFromCell(Field f, int record, int slot, const Cell& cell, Target t);
    void fallBack(Field f, int record, int slot, int was, ChangeWhy why, bool counted, const QString& cellText = {});
    std::optional<int> lowest(Field f, int record) const;
    void settleMembers(Field f, int record);
    void settleRevertMember(int list);
    // among: how many records the look-up chose the first of (several: nothing told which).
    // stale, where given: a single cell's name found alone in same-name mode, the frequencies or
    // call ID beside it no record's of the name (set true then).
    int channelOfCell(const QString& name, double rx, double tx, int* among = nullptr, bool* stale = nullptr);
    int memberOfCell(Field f, int record, const QString& name, double rx, double tx, int* among, bool* stale = nullptr);
    int heldByName(Field f, int record, int slot, const Cell& cell, Target t, const QString& name) const;
    int32_t contactOfCell(const QString& name, int32_t id, bool member, int* among = nullptr, bool* stale = nullptr);
    void verify();
};

void Resolution::buildMaps()
{
    for (int kind = 0; kind < ListFileKind::Count; ++kind) {
        if (!imported(kind))
            continue;
        const std::vector<int>& was = s_.RecordWas[at(kind)];
        const int n = static_cast<int>(Mod_ListPort::GetListCapacity(kind));
        capacity_[at(kind)] = std::max(n, 0);
        map_[at(kind)].assign(at(std::max(n, 0)), -1);
        for (int i = 0; i < n && at(i) < was.size(); ++i)
            if (was[at(i)] >= 0 && was[at(i)] < n)
                map_[at(kind)][at(was[at(i)])] = i;
    }
}

// Whether a list's records can change: it was replaced, or a list its members come from was (a
// zone emptied by a channel file goes out of use).
bool Resolution::listMayChange(int kind) const
{
    switch (kind) {
    case ListFileKind::Zone: return imported(kind) || imported(ListFileKind::Channel);
    case ListFileKind::ScanList:
        return imported(kind) || imported(ListFileKind::Channel) || imported(ListFileKind::Zone);
    case ListFileKind::GCallList: return imported(kind) || imported(ListFileKind::Contact);
    case ListFileKind::RoamZone: return imported(kind) || imported(ListFileKind::RoamChannel);
    default: return imported(kind);
    }
}

// Whether the field can change at all: its records or a list it names can. A channel file leaves
// the 250 group lists of 64 members alone.
bool Resolution::mayChange(const References::Info& info) const
{
    if (listMayChange(Mod_ListPort::KindOfHolder(info.holder)))
        return true;
    for (int r = 0; r < References::Records(info.holder); ++r)
        if (References::HolderInUse(was_, info.holder, r)
            && listMayChange(Mod_ListPort::KindOfTarget(References::TargetOf(was_, info.field, r))))
            return true;
    return false;
}

int Resolution::holderBefore(Holder h, int record) const
{
    // The one APRS record is itself whatever its file says; no row of it moves.
    const int kind = h == Holder::Aprs ? -1 : Mod_ListPort::KindOfHolder(h);
    if (imported(kind))
        return from(kind, record);
    return References::HolderInUse(was_, h, record) ? record : -1;
}

// The record a reference to index (before) names after the import: its record's place now, -1
// when that record is gone or out of use.
int Resolution::mapTo(Target t, int index, int record, int slot) const
{
    if (t == Target::RoamZone) {
        const int before = roamZoneAt(was_, index);
        if (before < 0)
            return -1;
        const int now = imported(ListFileKind::RoamZone) ? map_[ListFileKind::RoamZone][at(before)] : before;
        return now < 0 ? -1 : roamZonePlace(now_, now);
    }
    const Target list = References::ListOf(t);
    int to = index;
    const int kind = Mod_ListPort::KindOfTarget(t);
    // A record that was in use before is mapped; one that was not (a zone with a name only) stays.
    if (imported(kind) && References::InUse(was_, list == Target::NamedZone ? Target::Zone : list, index, record, slot))
        to = at(index) < map_[at(kind)].size() ? map_[at(kind)][at(index)] : -1;
    return to >= 0 && inList(now_, list, to, record, slot) ? to : -1;
}

std::optional<Cell> Resolution::cellOf(Field f, int r, int s) const
{
    const size_t k = at(r);
    auto name = [](const QString& n, double rx = -1, double tx = -1, int32_t id = -1) {
        Cell c;
        c.name = n;
        c.rx = rx;
        c.tx = tx;
        c.id = id;
        return std::optional<Cell>(c);
    };
    auto number = [&](int kind, int column) -> std::optional<Cell> {
        if (!parsed(kind, r, column))
            return std::nullopt;
        Cell c;
        c.number = true;
        c.index = References::Get(now_, f, r, s).value_or(-1);
        return c;
    };
    switch (f) {
    case Field::ChannelContact:
        if (imported(ListFileKind::Channel) && s_.ChContactOld[k] == kFromCell)
            return name(s_.ChContactName[k], -1, -1, sameName() ? s_.ChContactId[k] : -1);
        return std::nullopt;
    case Field::ChannelRadioId:
        if (imported(ListFileKind::Channel) && s_.ChRadioIdOld[k] == kFromCell)
            return name(s_.ChRadioIdName[k]);
        return std::nullopt;
    case Field::ChannelGroupList:
        if (imported(ListFileKind::Channel) && s_.ChGroupListOld[k] == kFromCell)
            return name(s_.ChGroupListName[k]);
        return std::nullopt;
    case Field::ChannelDtmf: return number(ListFileKind::Channel, 14);
    case Field::ChannelTone2: return number(ListFileKind::Channel, 15);
    case Field::ChannelTone5: return number(ListFileKind::Channel, 16);
    case Field::ChannelEncryptKey: return number(ListFileKind::Channel, 27);
    case Field::ZoneA:
        if (imported(ListFileKind::Zone) && s_.ZoneRefs[k].ChAOld == kFromCell)
            return name(s_.ZoneRefs[k].ChAName, s_.ZoneRefs[k].ChARx, s_.ZoneRefs[k].ChATx);
        return std::nullopt;
    case Field::ZoneB:
        if (imported(ListFileKind::Zone) && s_.ZoneRefs[k].ChBOld == kFromCell)
            return name(s_.ZoneRefs[k].ChBName, s_.ZoneRefs[k].ChBRx, s_.ZoneRefs[k].ChBTx);
        return std::nullopt;
    case Field::ScanPriority1:
        if (imported(ListFileKind::ScanList) && s_.ScanRefs[k].Priority1Old == kFromCell)
            return name(s_.ScanRefs[k].Priority1Text, s_.ScanRefs[k].Priority1Rx, s_.ScanRefs[k].Priority1Tx);
        return std::nullopt;
    case Field::ScanPriority2:
        if (imported(ListFileKind::ScanList) && s_.ScanRefs[k].Priority2Old == kFromCell)
            return name(s_.ScanRefs[k].Priority2Text, s_.ScanRefs[k].Priority2Rx, s_.ScanRefs[k].Priority2Tx);
        return std::nullopt;
    case Field::OneKeyTarget:
        if (imported(ListFileKind::OneKey) && s_.OneKeyOld[k] == kFromCell)
            return name(s_.OneKeyText[k], -1, -1, s_.OneKeyId[k]);
        return std::nullopt;
    case Field::OneKeyContent: return number(ListFileKind::OneKey, 6);
    case Field::QuickCallEntry: return number(ListFileKind::QuickCall, 2);
    case Field::AprsChannels: {
        // The one APRS record: its cells were read where they differ from what the export writes.
        if (!imported(ListFileKind::Aprs))
            return std::nullopt;
        const std::vector<uint64_t>& p = s_.ParsedColumns[ListFileKind::Aprs];
        if (p.empty() || !(p[0] & (uint64_t(1) << (12 + 2 * s))))
            return std::nullopt;
        Cell c;
        c.number = true;
        c.index = References::Get(now_, f, r, s).value_or(-1);
        return c;
    }
    default: return std::nullopt;
    }
}

QString Resolution::holderText(Field f, int r) const
{
    const References::Info& info = References::InfoOf(f);
    switch (info.holder) {
    case Holder::Channel: return T(99986).arg(clean(gChannelList[at(r)].Name));
    case Holder::Zone: return T(99987).arg(clean(gZoneList[at(r)].ZoneName));
    case Holder::ScanList: return T(99988).arg(clean(gScanListTable[at(r)].name));
    case Holder::GroupList: return T(99989).arg(clean(gGCallList[at(r)].G_Name));
    case Holder::RoamZone: return T(99990).arg(clean(gRoamZoneList[at(r)].Name));
    case Holder::OneKey: return Mod_Show_CBL::GetKeyName(r + 1);  // "One-Touch 2", "Key5": the key's own words
    case Holder::QuickCall: return T(99992).arg(r + 1);
    case Holder::ZoneBars: return T(99994).arg(r + 1);
    default: return {};
    }
}

void Resolution::note(Field f, int r, int s, int was, int now, ChangeWhy why, Target t, const QString& cellText)
{
    ImportChange c;
    c.field = f;
    c.record = r;
    c.slot = f == Field::AprsChannels ? s : -1;
    c.was = was;
    c.now = now;
    c.why = why;
    items.push_back(c);
    // What the text needs beside the item, kept apart: a reference followed by each of thousands
    // of records renumbered costs no closure of its own on the heap.
    noted_.push_back({items.size() - 1, s, t, cellText});
    firsts.push_back([this, n = noted_.size() - 1](bool done) {
        const Noted& a = noted_[n];
        const ImportChange& c = items[a.item];
        const Field f = c.field;
        const int r = c.record, s = a.slot, was = c.was, now = c.now;
        const ChangeWhy why = c.why;
        const Target t = a.target;
        const QString what = was != kFromCell ? recordText(was_, t, was) : a.cellText;
        const QString whatNow = now < 0 && isMembers(f) ? QString() : recordText(now_, t, now);
        const QString holder = f == Field::AprsChannels ? T(99993).arg(s + 1) : holderText(f, r);
        if (why == ChangeWhy::Ambiguous)
            return withArgs(T(98112), {holder, whatNow, what});
        if (holder.isEmpty())
            return T(done ? 98104 : 99985).arg(what, whatNow);
        if (whatNow.isEmpty())
            return T(99984).arg(holder, what);
        if (what.isEmpty())
            return T(done ? 98104 : 99996).arg(holder, whatNow);
        return T(done ? 98103 : 99983).arg(holder, what, whatNow);
    });
}

// A scan-list member (its channel after the import) scanned in another zone than before.
void Resolution::noteMemberZone(int l, int channel, int was, int zone)
{
    ImportChange c;
    c.field = Field::ScanMemberZones;
    c.record = l;
    c.was = was;
    c.now = zone;
    const int mapped = References::InUse(was_, Target::Zone, was) ? mapTo(Target::Zone, was) : was;
    c.why = zone == mapped ? ChangeWhy::Followed : mapped < 0 ? ChangeWhy::Gone : ChangeWhy::NotMember;
    items.push_back(c);
    firsts.push_back([this, l, channel, was, zone](bool done) {
        const QString member = T(98101).arg(holderText(Field::ScanMembers, l), recordText(now_, Target::Channel, channel));
        return T(done ? 98103 : 99983).arg(member, recordText(was_, Target::Zone, was), recordText(now_, Target::Zone, zone));
    });
}

// A name several records carry (in same-name mode with the frequencies or call ID beside it),
// nothing telling which: a member a file adds, or a single reference a cell names anew, takes the
// first of them. The question names the one Yes takes and those it may be, found again only for
// the item it shows.
void Resolution::noteShared(Field f, int r, int found, const QString& name, double rx, double tx, int32_t id)
{
    const Target t = References::TargetOf(now_, f, r);
    ImportChange c;
    c.field = f;
    c.record = r;
    c.was = kFromCell;
    c.now = found;
    c.why = ChangeWhy::Shared;
    items.push_back(c);
    firsts.push_back([this, f, r, found, t, name, rx, tx, id](bool) {
        const std::vector<int> of = carrying(f, r, name, rx, tx, id);
        QStringList records;
        for (size_t i = 0; i < of.size() && i < 10; ++i)
            records << recordText(now_, t, of[i]);
        if (of.size() > 10)
            records << T(98142).arg(of.size() - 10);
        return withArgs(T(isMembers(f) ? 98141 : 98144), {holderText(f, r), recordText(now_, t, found), records.join(QStringLiteral(", "))});
    });
}

// A single reference cell in same-name mode whose name one record carries, the call ID or
// frequencies beside it another record's or none (a name typed over, what stood beside it left as
// exported): the name tells, and the question says what each says.
void Resolution::noteBeside(Field f, int r, int found, const Cell& cell, Target t)
{
    ImportChange c;
    c.field = f;
    c.record = r;
    c.was = kFromCell;
    c.now = found;
    c.why = ChangeWhy::Beside;
    items.push_back(c);
    firsts.push_back([this, f, r, found, t, cell](bool done) {
        const bool contact = References::ListOf(t) == Target::Contact;
        QString beside, other;
        if (contact) {
            beside = T(99668).arg(cell.id);
            for (int i = 0; i < kContactSlots && other.isEmpty(); ++i)
                if (gContactList[at(i)].Valid > 0 && gContactList[at(i)].Code == cell.id)
                    other = recordText(now_, Target::Contact, i);
        } else {
            beside = T(99669).arg(Mod_Edit::GetFreqText(cell.rx), Mod_Edit::GetFreqText(cell.tx));
            for (int i = 0; i < kChannelSlots && other.isEmpty(); ++i)
                if (gChannelList[at(i)].Valid > 0 && onFreqs(gChannelList[at(i)], cell.rx, cell.tx))
                    other = recordText(now_, Target::Channel, i);
        }
        const QString holder = holderText(f, r), named = recordText(now_, t, found);
        // (The frequencies say, in words of their own; what was said is alike.)
        if (other.isEmpty())
            return withArgs(T(done ? 99671 : contact ? 99667 : 98163), {holder, named, beside});
        return withArgs(T(done ? 99670 : contact ? 99666 : 98162), {holder, named, beside, other});
    });
}

// The records a cell's name may be, in their order: those of the name, and of the frequencies or
// call ID beside it where the look-up went by them; for a field that must name a member of its
// list (a zone's A and B, a scan list's priority channels), that list's members alone.
std::vector<int> Resolution::carrying(Field f, int r, const QString& name, double rx, double tx, int32_t id)
{
    std::vector<int> of;
    const bool byFreqs = rx > 0 && tx > 0 && (sameName() || look_.channelFreqCount(name, rx, tx) > 0);
    const auto channel = [&](int i) {
        const ChannelRec& ch = gChannelList[at(i)];
        return ch.Valid > 0 && Mod_ListPort::NameKey(ListFileKind::Channel, clean(ch.Name)) == name
            && (!byFreqs || onFreqs(ch, rx, tx));
    };
    const auto contacts = [&](bool members) {
        const bool byId = id >= 0 && (sameName() || look_.contactCount(name, id, members) > 0);
        look_.eachContactNamed(name, [&](int32_t i) {
            const ContactRec& ct = gContactList[at(i)];
            if ((!members || ct.Call_Type == 1) && (!byId || ct.Code == id))
                of.push_back(i);
        });
    };
    switch (f) {
    case Field::ZoneMembers: case Field::ScanMembers:
        for (int i = 0; i < kChannelSlots; ++i)
            if (channel(i))
                of.push_back(i);
        break;
    case Field::ZoneA: case Field::ZoneB: case Field::ScanPriority1: case Field::ScanPriority2: {
        const bool zone = f == Field::ZoneA || f == Field::ZoneB;
        const Target member = zone ? Target::ZoneMember : Target::ScanMember;
        for (int i = 0; i < kChannelSlots; ++i)
            if (channel(i) && References::InUse(now_, member, i, r))
                of.push_back(i);
        break;
    }
    case Field::GroupMembers: contacts(true); break;
    case Field::ChannelContact: case Field::OneKeyTarget: contacts(false); break;
    case Field::ChannelRadioId:
        for (int i = 0; i < kRadioIdSlots; ++i)
            if (gRadioIdList[at(i)].Valid > 0 && Mod_ListPort::NameKey(ListFileKind::RadioId, clean(gRadioIdList[at(i)].Name)) == name)
                of.push_back(i);
        break;
    case Field::ChannelGroupList:
        for (int i = 0; i < kGCallListSlots; ++i)
            if (gGCallList[at(i)].Valid > 0 && Mod_ListPort::NameKey(ListFileKind::GCallList, clean(gGCallList[at(i)].G_Name)) == name)
                of.push_back(i);
        break;
    case Field::RoamZoneMembers:
        for (int i = 0; i < kRoamChannelSlots; ++i)
            if (gRoamChannelList[at(i)].Valid > 0
                && Mod_ListPort::NameKey(ListFileKind::RoamChannel, clean(gRoamChannelList[at(i)].WCName)) == name)
                of.push_back(i);
        break;
    default: break;
    }
    return of;
}

void Resolution::noteEmptied(Field f, int r)
{
    ImportChange c;
    c.field = f;
    c.record = r;
    c.why = ChangeWhy::Emptied;
    items.push_back(c);
    firsts.push_back([f, r](bool) {
        switch (References::InfoOf(f).holder) {
        case Holder::Zone: return clean(gZoneList[at(r)].ZoneName);
        case Holder::ScanList: return clean(gScanListTable[at(r)].name);
        case Holder::GroupList: return clean(gGCallList[at(r)].G_Name);
        case Holder::RoamZone: return clean(gRoamZoneList[at(r)].Name);
        default: return QString();
        }
    });
}

// The lowest record a field can fall back to now; nullopt where it can name none.
std::optional<int> Resolution::lowest(Field f, int r) const
{
    const Target t = References::TargetOf(now_, f, r);
    if (References::InfoOf(f).fallback != References::Fallback::Lowest || t == Target::None)
        return std::nullopt;
    if (t == Target::ScanMember) {
        // The list's lowest member in use (a list may hold members no channel has).
        const ScanMembersRec& m = gScanListTable[at(r)].MemberSet;
        std::optional<int> low;
        for (int i = 0; i < std::clamp<int>(m.cH_Count, 0, 32); ++i) {
            const int ch = m.MemberChannels[at(i)];
            if (References::InUse(now_, Target::Channel, ch) && (!low || ch < *low))
                low = ch;
        }
        return low;
    }
    if (f == Field::ZoneA || f == Field::ZoneB) {
        // The zone's first member in use (B: the first other than A, else A's).
        const ZoneRec& z = gZoneList[at(r)];
        std::optional<int> first, other;
        for (int i = 0; i < std::clamp<int>(z.MemberSet.CH_Count, 0, 16); ++i) {
            const int ch = z.MemberSet.Members[at(i)];
            if (!References::InUse(now_, Target::Channel, ch))
                continue;
            if (!first)
                first = ch;
            if (!other && ch != z.CurWorkCH)
                other = ch;
        }
        return f == Field::ZoneB && other ? other : first;
    }
    if (t == Target::MemberPlace)
        return References::LowestFallback(now_, f, r);
    if (!References::AnyInUse(now_, t, r))
        return std::nullopt;
    return References::LowestFallback(now_, f, r);
}

// The field takes its fallback; counted: the change is named in the question.
void Resolution::fallBack(Field f, int r, int s, int was, ChangeWhy why, bool counted, const QString& cellText)
{
    const Target t = References::TargetOf(now_, f, r);
    const std::optional<int> held = References::Get(now_, f, r, s);
    std::optional<int> to;
    switch (References::InfoOf(f).fallback) {
    case References::Fallback::Lowest:
        // Where it can name none, it keeps what it holds (and names nothing in use).
        to = lowest(f, r);
        break;
    case References::Fallback::None:
    case References::Fallback::Remove: break;
    }
    if (to || References::InfoOf(f).fallback != References::Fallback::Lowest)
        if (held != to)
            References::Set(now_, f, r, s, to);
    // The record it names changes even where its fallback keeps the number it held.
    if (counted)
        note(f, r, s, was, to.value_or(-1), why, t, cellText);
}

// A channel a cell names: by its name and the frequencies beside it, where the file gives them
// (in same-name mode they must agree; in unique mode they tell apart channels of one name or are
// passed over); by its name alone, the first channel of the name, where the file has no such
// columns (a unique-mode file read in same-name mode).
int Resolution::channelOfCell(const QString& name, double rx, double tx, int* among, bool* stale)
{
    if (among)
        *among = 0;
    if (name.isEmpty())
        return -1;
    if (rx > 0 && tx > 0 && (sameName() || look_.channelCount(name) > 1)) {
        const int byFreqs = look_.channelByFreqs(name, rx, tx);
        // A member's frequencies must be its channel's; a single cell's name tells alone.
        if (byFreqs >= 0 || (sameName() && (!stale || look_.channelCount(name) == 0))) {
            if (among)
                *among = look_.channelFreqCount(name, rx, tx);
            return byFreqs;
        }
        if (stale && sameName())
            *stale = true;
    }
    if (among)
        *among = look_.channelCount(name);
    return look_.channelNamed(name);
}

// A channel a cell names that must be a member of its list: of several channels of the name (and
// frequencies), the list's members among them tell which, the first of them where several are;
// among: how many members carry it (several: nothing told which).
int Resolution::memberOfCell(Field f, int r, const QString& name, double rx, double tx, int* among, bool* stale)
{
    int many = 0;
    const int ch = channelOfCell(name, rx, tx, &many, stale);
    *among = 0;
    if (many <= 1)
        return ch;
    // Frequencies beside the name that no channel of it has tell nothing.
    const bool byName = stale && *stale;
    const std::vector<int> of = carrying(f, r, name, byName ? -1 : rx, byName ? -1 : tx, -1);
    if (of.empty())
        return ch;
    *among = static_cast<int>(of.size());
    return of.front();
}

// The record a name cell's field named before, where that still carries the cell's name (and, in
// same-name mode, the frequencies or call ID beside it where the cell gives them; in unique mode
// those are passed over): of two records of one name, the one it was. -1 otherwise.
int Resolution::heldByName(Field f, int r, int s, const Cell& cell, Target t, const QString& name) const
{
    const int rb = holderBefore(References::InfoOf(f).holder, r);
    const Target list = References::ListOf(t);
    if (rb < 0 || name.isEmpty() || References::TargetOf(was_, f, rb) != t)
        return -1;
    const std::optional<int> v = References::Get(was_, f, rb, s);
    if (!v || !References::InUse(was_, list, *v))
        return -1;
    const int to = mapTo(list, *v);
    if (to < 0)
        return -1;
    // A name longer than its field is found by the cell the export writes for it.
    if (const QString held = recordName(now_, list, to);
        held != name && Mod_ListPort::NameKey(Mod_ListPort::KindOfTarget(list), held) != name)
        return -1;
    if (sameName() && list == Target::Channel && cell.rx > 0 && cell.tx > 0 && !onFreqs(gChannelList[at(to)], cell.rx, cell.tx))
        return -1;
    if (sameName() && list == Target::Contact && cell.id >= 0 && gContactList[at(to)].Code != cell.id)
        return -1;
    return to;
}

int32_t Resolution::contactOfCell(const QString& name, int32_t id, bool member, int* among, bool* stale)
{
    if (among)
        *among = 0;
    if (name.isEmpty())
        return -1;
    // Call ID 0 is a call ID too; -1 is none given. In unique mode a call ID beside the name (a
    // same-name file) tells which of two contacts of one name it is, as frequencies tell channels.
    const bool byId = id >= 0;
    const int32_t found = member ? look_.member(name, id, byId) : look_.contact(name, byId ? id : -1);
    // A member's call ID must be its contact's; a single cell's name tells alone.
    if (found >= 0 || !byId || (sameName() && !stale)) {
        if (among && found >= 0)
            *among = look_.contactCount(name, byId ? id : -1, member);
        return found;
    }
    const int32_t byName = member ? look_.member(name, id, false) : look_.contact(name, -1);
    if (stale && sameName() && byName >= 0)
        *stale = true;
    if (among && byName >= 0)
        *among = look_.contactCount(name, -1, member);
    return byName;
}

void Resolution::settleFromCell(Field f, int r, int s, const Cell& cell, Target t)
{
    fromCell_.insert(key(f, r, s));
    // A number names a record as it stands after the import.
    if (cell.number) {
        // An empty entry cell takes the lowest entry defined, as the editor offers it.
        if (References::SystemOf(f) && cell.index < 0) {
            References::Set(now_, f, r, s, lowest(f, r).value_or(0));
            return;
        }
        if (cell.index < 0 || References::InUse(now_, t, cell.index, r, s))
            return;
        // Where the field can name nothing else, the number stays as the cell wrote it.
        if (References::InfoOf(f).fallback == References::Fallback::Lowest && !lowest(f, r))
            return;
        fallBack(f, r, s, kFromCell, ChangeWhy::NotFound, true, recordText(now_, t, cell.index));
        return;
    }
    const QString text = clean(cell.name);
    int found = -1;
    bool none = text.isEmpty();
    // Of a name the field did not name before: how many records it may be, and the name as looked up.
    int among = 0;
    QString looked = text;
    // In same-name mode: the name found alone, the call ID or frequencies beside it no record's of it.
    bool stale = false;
    // A cell naming the record its field named before keeps it (of two records of one name, the
    // one it was); any other name is looked up.
    const int held = none ? -1 : heldByName(f, r, s, cell, t, text);
    switch (f) {
    case Field::ChannelContact: found = held >= 0 ? held : contactOfCell(text, cell.id, false, &among, &stale); break;
    case Field::ChannelRadioId:
        found = none ? -1 : held >= 0 ? held : look_.radioId(text);
        if (!none && held < 0)
            among = look_.radioIdCount(text);
        break;
    case Field::ChannelGroupList:
        none = none || text.compare(Mod_Show_CBL::GetGroupListName(0), Qt::CaseInsensitive) == 0;
        found = none ? -1 : held >= 0 ? held : look_.groupList(text);
        if (!none && held < 0)
            among = look_.groupListCount(text);
        if (none) {
            References::Set(now_, f, r, s, std::nullopt);
            return;
        }
        break;
    case Field::ZoneA: case Field::ZoneB: {
        // A file's own A or B cell names a member.
        if (held >= 0 && References::InUse(now_, Target::ZoneMember, held, r, s)) {
            found = held;
            break;
        }
        const int ch = memberOfCell(f, r, text, cell.rx, cell.tx, &among, &stale);
        if (ch >= 0 && References::InUse(now_, Target::ZoneMember, ch, r, s))
            found = ch;
        break;
    }
    case Field::ScanPriority1: case Field::ScanPriority2: {
        // The two fixed choices first (an empty cell is the first); any other text names a member.
        int16_t& code = f == Field::ScanPriority1 ? gScanListTable[at(r)].Settings.Scn_PriorityCH1
                                                  : gScanListTable[at(r)].Settings.Scn_PriorityCH2;
        if (none || text == Mod_Show_CBL::GetChannelChoiceText(0, QString())) {
            code = 0;
            return;
        }
        if (text == Mod_Show_CBL::GetChannelChoiceText(1, QString())) {
            code = 1;
            return;
        }
        const QString stored = Mod_ListPort::StoredName(ListFileKind::Channel, text);
        const int kept = heldByName(f, r, s, cell, t, stored);
        // A cell naming the channel it named, which was no member then either (as a radio may
        // hold it), leaves it as it was.
        if (const int rb = holderBefore(Holder::ScanList, r); kept >= 0 && rb >= 0) {
            const std::optional<int> v = References::Get(was_, f, rb, s);
            if (v && !References::InUse(was_, Target::ScanMember, *v, rb, s)) {
                code = static_cast<int16_t>(kept + 2);
                return;
            }
        }
        const int ch = kept >= 0 ? kept : memberOfCell(f, r, stored, cell.rx, cell.tx, &among, &stale);
        if (ch >= 0 && References::InUse(now_, Target::ScanMember, ch, r, s)) {
            code = static_cast<int16_t>(ch + 2);
            if (among > 1)
                noteShared(f, r, ch, stored, stale ? -1 : cell.rx, stale ? -1 : cell.tx, cell.id);
            else if (stale)
                noteBeside(f, r, ch, cell, t);
            return;
        }
        // The list's lowest member stands in.
        const std::optional<int> to = lowest(f, r);
        code = static_cast<int16_t>(to ? *to + 2 : 0);
        note(f, r, s, kFromCell, to.value_or(-1), ch >= 0 ? ChangeWhy::NotMember : ChangeWhy::NotFound, t, QStringLiteral("\"%1\"").arg(text));
        return;
    }
    case Field::OneKeyTarget: {
        const QString noneText = T(30350);
        none = none || text.compare(noneText, Qt::CaseInsensitive) == 0;
        OneKeyRec& k = gOneTouch.OneKeys[at(r)];
        if (none || t == Target::None) {
            k.CallList = 0;
            return;
        }
        if (t == Target::QuickCall) {
            int n = 0;
            if (text.size() > 10 && text.left(9).compare(QLatin1String("QuickCall"), Qt::CaseInsensitive) == 0) {
                const auto v = platform::num::toDouble(text.mid(10));
                if (v && *v == std::floor(*v) && *v >= 1 && *v <= 4)
                    n = static_cast<int>(*v);
            }
            found = n >= 1 && References::InUse(now_, t, n - 1) ? n - 1 : -1;
        } else {
            // Matched as the contact's name is stored: a long name finds the contact it was cut for.
            const QString stored = Mod_ListPort::StoredName(ListFileKind::Contact, text);
            const int kept = heldByName(f, r, s, cell, t, stored);
            found = kept >= 0 ? kept : contactOfCell(stored, cell.id, false, &among, &stale);
            looked = stored;
        }
        break;
    }
    default: break;
    }
    if (found >= 0 && References::InUse(now_, t, found, r, s)) {
        References::Set(now_, f, r, s, found);
        // A name several records carry, nothing beside it telling which: the first, asked about.
        if (among > 1)
            noteShared(f, r, found, looked, stale ? -1 : cell.rx, stale ? -1 : cell.tx, stale ? -1 : cell.id);
        else if (stale)
            noteBeside(f, r, found, cell, t);
        return;
    }
    // An empty cell leaves the field to its default.
    References::Set(now_, f, r, s, found >= 0 ? std::optional<int>(found) : std::nullopt);
    const ChangeWhy why = found >= 0 ? ChangeWhy::WrongKind : ChangeWhy::NotFound;
    if (References::InfoOf(f).fallback == References::Fallback::Lowest) {
        const std::optional<int> to = lowest(f, r);
        References::Set(now_, f, r, s, to.value_or(0));
        if (!none)
            note(f, r, s, kFromCell, to.value_or(-1), why, t, QStringLiteral("\"%1\"").arg(text));
        return;
    }
    References::Set(now_, f, r, s, std::nullopt);
    if (!none)
        note(f, r, s, kFromCell, -1, why, t, QStringLiteral("\"%1\"").arg(text));
}

void Resolution::settleSingle(Field f, int r, int s)
{
    const References::Info& info = References::InfoOf(f);
    const Target t = References::TargetOf(now_, f, r);
    if (const std::optional<Cell> cell = cellOf(f, r, s)) {
        settleFromCell(f, r, s, *cell, t);
        return;
    }
    const int rb = holderBefore(info.holder, r);
    const std::optional<int> v = References::Get(now_, f, r, s);
    if (t == Target::None || !v)
        return;
    if (rb < 0) {
        // A record new to the codeplug: what no cell gives is its list's default; a default that
        // names what the field cannot name takes the fallback, as the editors give it. A new
        // zone's A and B are its first members, as the zone editor gives them.
        if (const int system = References::SystemOf(f); system && gChannelList[at(r)].RPGA != system)
            return;
        if (f == Field::ZoneA || f == Field::ZoneB) {
            if (const std::optional<int> first = References::LowestFallback(now_, f, r))
                References::Set(now_, f, r, s, first);
            return;
        }
        if (!References::InUse(now_, t, *v, r, s))
            fallBack(f, r, s, *v, ChangeWhy::Gone, false);
        return;
    }
    // A system the file's row made the channel signal with must name an entry defined.
    if (const int system = References::SystemOf(f);
        system && parsed(ListFileKind::Channel, r, 13) && gChannelList[at(r)].RPGA == system
        && !References::InUse(now_, t, *v, r, s)) {
        fromCell_.insert(key(f, r, s));
        if (lowest(f, r))
            fallBack(f, r, s, *v, ChangeWhy::NotFound, true);
        return;
    }
    // What the file's row kept of the record it is, in the numbering before the import.
    const Target tWas = References::TargetOf(was_, f, rb);
    if (tWas != t || References::Get(was_, f, rb, s) != v) {
        // Its meaning changed with a cell beside it (a key's call attribute, a quick call's system).
        fromCell_.insert(key(f, r, s));
        if (!References::InUse(now_, t, *v, r, s))
            fallBack(f, r, s, *v, ChangeWhy::NotFound, true);
        return;
    }
    // The digital alarm of a codeplug without digital channels takes the first digital channel
    // an import brings.
    if (f == Field::AlarmDigitalChannel && !References::AnyInUse(was_, t) && References::AnyInUse(now_, t)
        && !References::InUse(now_, t, *v)) {
        const std::optional<int> to = lowest(f, r);
        if (to && *to != *v) {
            References::Set(now_, f, r, s, to);
            note(f, r, s, *v, *to, ChangeWhy::FirstOfKind, t);
        }
        return;
    }
    // One that named no record in use before is the codeplug's own.
    if (!inList(was_, References::ListOf(t), *v, rb, s))
        return;
    const int to = mapTo(t, *v, r, s);
    if (to < 0) {
        fallBack(f, r, s, *v, ChangeWhy::Gone, true);
        return;
    }
    // A zone's A or B channel that was one of its members and is not any more (the file changed
    // the members) takes a member.
    if ((f == Field::ZoneA || f == Field::ZoneB) && References::InUse(was_, Target::ZoneMember, *v, rb, s)
        && !References::InUse(now_, Target::ZoneMember, to, r, s)) {
        fallBack(f, r, s, *v, ChangeWhy::NotMember, true);
        return;
    }
    if (References::InUse(was_, t, *v, rb, s) && !References::InUse(now_, t, to, r, s)) {
        const bool member = t == Target::ScanMember || t == Target::ZoneMember || t == Target::MemberPlace;
        fallBack(f, r, s, *v, member ? ChangeWhy::NotMember : ChangeWhy::WrongKind, true);
        return;
    }
    // The current roaming zone is stored as its place among the roaming zones in use, and names
    // its zone by the zone's own number: a place that shifts while its zone keeps its number is
    // no change; a zone moved to another number is, its place shifting or not.
    if (t == Target::RoamZone) {
        if (to != *v)
            References::Set(now_, f, r, s, to);
        if (roamZoneAt(was_, *v) != roamZoneAt(now_, to))
            note(f, r, s, *v, to, ChangeWhy::Followed, t);
        return;
    }
    if (to != *v) {
        References::Set(now_, f, r, s, to);
        note(f, r, s, *v, to, ChangeWhy::Followed, t);
    }
}

void Resolution::settleMembers(Field f, int r)
{
    const References::Info& info = References::InfoOf(f);
    const int rb = holderBefore(info.holder, r);
    const Target t = References::TargetOf(now_, f, r);
    const bool scan = f == Field::ScanMembers;
    // The members' names a file's cell gave, with their frequencies or call IDs.
    struct Named
    {
        QString name;
        double rx = -1, tx = -1;
        int32_t id = -1;
    };
    std::vector<Named> named;
    bool fromCell = false, emptyCell = false;
    const size_t k = at(r);
    // The names of a members cell in their places: an empty one is a member naming no record, as
    // the export writes it. An empty cell is one such name, as the export writes a list holding
    // one member naming no record: it keeps such a member where the list held one.
    const auto take = [&](const auto& names, int count, const auto& named1) {
        fromCell = true;
        int last = count;
        for (int m = 0; m < static_cast<int>(names.size()); ++m)
            if (!ModShowFreFun::RTrimNulView(names[at(m)]).isEmpty())
                last = std::max(last, m + 1);
        for (int m = 0; m < last; ++m)
            named.push_back(named1(at(m)));
        if (named.empty()) {
            emptyCell = true;
            named.push_back(Named{});
        }
    };
    switch (f) {
    case Field::ZoneMembers:
        if (imported(ListFileKind::Zone) && anyFromCell(s_.ZoneRefs[k].MemberOld)) {
            const ZoneRefRec& z = s_.ZoneRefs[k];
            take(z.MemberNames, z.Named, [&](size_t m) { return Named{clean(z.MemberNames[m]), z.MemberRx[m], z.MemberTx[m]}; });
        }
        break;
    case Field::ScanMembers:
        if (imported(ListFileKind::ScanList) && anyFromCell(s_.ScanRefs[k].MemberOld)) {
            const ScanRefRec& l = s_.ScanRefs[k];
            take(l.MemberNames, l.Named, [&](size_t m) { return Named{clean(l.MemberNames[m]), l.MemberRx[m], l.MemberTx[m]}; });
        }
        break;
    case Field::GroupMembers:
        if (imported(ListFileKind::GCallList) && anyFromCell(s_.GCallRefs[k].MemberOld)) {
            const GCallRefRec& g = s_.GCallRefs[k];
            take(g.MemberNames, g.Named,
                 [&](size_t m) { return Named{clean(g.MemberNames[m]), -1, -1, g.MemberIds[m]}; });
        }
        break;
    case Field::RoamZoneMembers:
        if (imported(ListFileKind::RoamZone) && anyFromCell(s_.RoamZoneOld[k])) {
            const auto& names = s_.RoamZoneNames[k];
            take(names, s_.RoamZoneNamed[k], [&](size_t m) { return Named{clean(names[m])}; });
        }
        break;
    default: break;
    }

    // The members found, with the zones scan-list members are scanned in.
    std::vector<int> members, zones;
    std::vector<int> cameFrom;  // per member found: the member it was before (-1 a cell's)
    auto holds = [&](int v) { return std::find(members.begin(), members.end(), v) != members.end(); };
    const int before = rb >= 0 ? References::Slots(was_, f, rb) : 0;
    members.reserve(at(std::max(before, static_cast<int>(named.size()))));
    zones.reserve(members.capacity());
    cameFrom.reserve(members.capacity());
    if (scan)
        scanPlaces_[k].assign(at(before), -1);
    const auto heldZone = [&](int m) { return static_cast<int>(gHeld->scanLists[at(rb)].MemberSet.MemberAux[at(m)]); };
    // Whether zone z holds channel ch after the import.
    const auto holdsNow = [](int z, int ch) {
        if (z < 0 || z >= kZoneSlots || gZoneList[at(z)].Valid <= 0)
            return false;
        const ZoneMembersRec& zm = gZoneList[at(z)].MemberSet;
        const auto end = zm.Members.begin() + std::clamp<int>(zm.CH_Count, 0, 16);
        return std::find(zm.Members.begin(), end, ch) != end;
    };
    // The zone a scan-list member the list held (place m before, its channel now ch) is scanned
    // in: the one it was, whatever that was (none, or a zone not holding its channel, is the
    // codeplug's own), followed to where it stands; where that zone is gone, or held the channel
    // and no longer does, the first zone that holds the channel; nullopt where none does.
    auto zoneOfMember = [&](int m, int ch) -> std::optional<int> {
        const int z = heldZone(m);
        if (!References::InUse(was_, Target::Zone, z))
            return z;
        const int zone = mapTo(Target::Zone, z);
        if (zone >= 0 && (!References::InUse(was_, Target::MemberZone, z, rb, m) || holdsNow(zone, ch)))
            return zone;
        // A member naming no channel in use too: a zone holds what it holds.
        for (int first = 0; first < kZoneSlots; ++first)
            if (holdsNow(first, ch))
                return first;
        return std::nullopt;
    };
    // Member m before, naming v, kept as it was; scanned by zone, it goes where its zone went, and
    // leaves (asked) where no zone holds it any more.
    const auto keepOwn = [&](int m, int v) {
        int zone = -1;
        if (scan) {
            const std::optional<int> z = zoneOfMember(m, v);
            if (!z) {
                note(f, r, -1, v, -1, ChangeWhy::NotMember, t);
                return;
            }
            zone = *z;
            if (zone != heldZone(m))
                noteMemberZone(r, v, heldZone(m), zone);
        }
        members.push_back(v);
        zones.push_back(zone);
        cameFrom.push_back(m);
        if (scan)
            scanPlaces_[k][at(m)] = static_cast<int>(members.size()) - 1;
    };
    std::vector<bool> takenBefore(at(before), false);
    if (fromCell) {
        fromCell_.insert(key(f, r, -1));
        if (scan)
            fromCell_.insert(key(Field::ScanMemberZones, r, -1));
        // The record each member before names now (-1 none: gone, or naming no record in use).
        std::vector<int> heldNow(at(before), -1);
        for (int m = 0; m < before; ++m) {
            const int v = References::Get(was_, f, rb, m).value_or(-1);
            if (References::InUse(was_, References::ListOf(t), v, rb, m))
                heldNow[at(m)] = mapTo(References::ListOf(t), v);
        }
        // Whether the frequencies or call ID a cell gives beside a name (none: nothing to tell)
        // are record rec's.
        const auto besideGiven = [](const Named& n) { return (n.rx > 0 && n.tx > 0) || n.id >= 0; };
        const auto confirms = [&](int rec, const Named& n) {
            switch (f) {
            case Field::ZoneMembers: case Field::ScanMembers:
                return !(n.rx > 0 && n.tx > 0) || onFreqs(gChannelList[at(rec)], n.rx, n.tx);
            case Field::GroupMembers: return n.id < 0 || gContactList[at(rec)].Code == n.id;
            default: return true;
            }
        };
        const int refKind = f == Field::GroupMembers ? ListFileKind::Contact
            : f == Field::RoamZoneMembers             ? ListFileKind::RoamChannel
                                                      : ListFileKind::Channel;
        // The names the members the list held carry now (a name longer than its field as the
        // export's cell for it reads back), views of the tables' fields with their hashes: a
        // cell's name is compared with a member's only where their hashes agree, never as texts
        // with every member of the list.
        std::vector<QStringView> heldName(at(before));
        std::vector<size_t> heldHash(at(before), 0);
        std::deque<QString> cut;
        for (int m = 0; m < before; ++m) {
            const int rec = heldNow[at(m)];
            if (rec < 0)
                continue;
            // A contact's is worked out once a resolution: many lists hold one contact.
            if (refKind == ListFileKind::Contact) {
                std::tie(heldName[at(m)], heldHash[at(m)]) = look_.contactKey(at(rec));
                continue;
            }
            QStringView name = refKind == ListFileKind::Channel ? ModShowFreFun::RTrimNulView(gChannelList[at(rec)].Name.view())
                                                                : ModShowFreFun::RTrimNulView(gRoamChannelList[at(rec)].WCName.view());
            if (std::optional<QString> key = Mod_ListPort::CutNameKey(refKind, name)) {
                cut.push_back(std::move(*key));
                name = cut.back();
            }
            heldName[at(m)] = name;
            heldHash[at(m)] = Mod_ListPort::NameHash(name, 0);
        }
        // Per place of the cell, the member before it is (-1: one the file adds). A member the list
        // held and the cell still names keeps its record (of two records of one name, the one it
        // was, in its order) and what the file has no column for. In same-name mode the
        // frequencies or call ID beside a name tell which; in unique mode they are passed over and
        // never change a member, but for telling apart members of one name the cell names fewer of.
        std::vector<int> keptOf(named.size(), -1);
        // The members by the hashes of their names, in their order within each hash.
        std::vector<std::pair<size_t, int>> byHash;
        byHash.reserve(at(before));
        for (int m = 0; m < before; ++m)
            if (heldNow[at(m)] >= 0)
                byHash.push_back({heldHash[at(m)], m});
        std::sort(byHash.begin(), byHash.end());
        const auto firstOf = [&](size_t h) {
            return std::lower_bound(byHash.begin(), byHash.end(), std::pair<size_t, int>{h, -1});
        };
        // The members of a name (of hash h) not taken yet, in their order.
        const auto untaken = [&](const QString& name, size_t h) {
            std::vector<int> out;
            for (auto it = firstOf(h); it != byHash.end() && it->first == h; ++it)
                if (!takenBefore[at(it->second)] && heldName[at(it->second)] == name)
                    out.push_back(it->second);
            return out;
        };
        const auto claim = [&](size_t j, int m) {
            keptOf[j] = m;
            takenBefore[at(m)] = true;
        };
        // The names of the cell by their first place, with their hashes and places; in same-name
        // mode a name with the frequencies or call ID beside it goes with them.
        struct Places
        {
            QString name;
            size_t hash = 0;
            size_t first = 0;
            std::vector<size_t> more;  // the places after the first, where there are any
            bool keyed = false;        // found by its name and the cells beside it
        };
        const auto sameBeside = [](const Named& a, const Named& b) {
            return a.id == b.id && Mod_Edit::GetFreqText(a.rx) == Mod_Edit::GetFreqText(b.rx)
                && Mod_Edit::GetFreqText(a.tx) == Mod_Edit::GetFreqText(b.tx);
        };
        std::vector<Places> order;
        order.reserve(named.size());
        // The groups by their hashes (open addressing: index in order + 1, 0 empty), so that a
        // cell of 64 names is not searched group by group per name. A place goes with at most one
        // group: where it agrees with two, the later would have joined the earlier.
        size_t orderSize = 16;
        while (orderSize < 2 * named.size())
            orderSize <<= 1;
        std::vector<uint32_t> orderOf(orderSize, 0);
        for (size_t j = 0; j < named.size(); ++j) {
            const Named& n = named[j];
            if (n.name.isEmpty())
                continue;
            const size_t h = Mod_ListPort::NameHash(n.name, 0);
            const bool keyed = sameName() && besideGiven(n);
            size_t pos = h & (orderSize - 1);
            Places* group = nullptr;
            for (; orderOf[pos] != 0; pos = (pos + 1) & (orderSize - 1)) {
                Places& p = order[orderOf[pos] - 1];
                if (p.hash == h && p.keyed == keyed && p.name == n.name && (!keyed || sameBeside(named[p.first], n))) {
                    group = &p;
                    break;
                }
            }
            if (group) {
                group->more.push_back(j);
                continue;
            }
            order.push_back(Places{n.name, h, j, {}, keyed});
            orderOf[pos] = static_cast<uint32_t>(order.size());
        }
        const auto records = [&](const std::vector<int>& ms) {
            std::vector<int> out;
            for (const int m : ms)
                if (std::find(out.begin(), out.end(), heldNow[at(m)]) == out.end())
                    out.push_back(heldNow[at(m)]);
            return out;
        };
        // The members a group's places may be: those of its name not taken yet, in their order
        // (with the cells beside it, those they confirm).
        const auto candidates = [&](const Places& group) {
            std::vector<int> out = untaken(group.name, group.hash);
            if (group.keyed)
                out.erase(std::remove_if(out.begin(), out.end(), [&](int m) { return !confirms(heldNow[at(m)], named[group.first]); }),
                          out.end());
            return out;
        };
        const auto settle = [&](const Places& group) {
            const QString& name = group.name;
            // A name the cell gives once (most are): the first member of it, where no member of
            // another record carries it too.
            if (group.more.empty() && !group.keyed) {
                int first = -1;
                bool several = false;
                for (auto it = firstOf(group.hash); it != byHash.end() && it->first == group.hash && !several; ++it) {
                    const int m = it->second;
                    if (!takenBefore[at(m)] && heldName[at(m)] == name) {
                        if (first < 0)
                            first = m;
                        else
                            several = heldNow[at(m)] != heldNow[at(first)];
                    }
                }
                if (!several) {
                    if (first >= 0)
                        claim(group.first, first);
                    return;
                }
            }
            std::vector<size_t> places{group.first};
            places.insert(places.end(), group.more.begin(), group.more.end());
            std::vector<int> members = candidates(group);
            // The file names fewer members of the name than the list held of several records:
            // the columns beside a name tell which where they confirm one record (in unique mode,
            // where they are no part of the name).
            const bool fewer = places.size() < members.size() && records(members).size() > 1;
            if (fewer && !group.keyed) {
                std::vector<size_t> untold;
                for (const size_t j : places) {
                    std::vector<int> told;
                    if (besideGiven(named[j]))
                        for (const int m : untaken(name, group.hash))
                            if (confirms(heldNow[at(m)], named[j]))
                                told.push_back(m);
                    if (!told.empty() && records(told).size() == 1)
                        claim(j, told.front());
                    else
                        untold.push_back(j);
                }
                places = untold;
                members = candidates(group);
            }
            if (places.size() >= members.size() || records(members).size() <= 1) {
                for (size_t i = 0; i < places.size() && i < members.size(); ++i)
                    claim(places[i], members[i]);
                return;
            }
            // Nothing tells which (two channels of one name, in same-name mode on one frequency
            // pair too): each place takes the member nearest to it, and the question names the
            // records left with the one kept.
            // The candidates left are those before less each one a place took (the list holds
            // more of them than the places, so one is always left).
            int keptRecord = -1;
            std::vector<int> left = members;
            for (const size_t j : places) {
                size_t best = 0;
                for (size_t c = 1; c < left.size(); ++c)
                    if (std::abs(left[c] - static_cast<int>(j)) < std::abs(left[best] - static_cast<int>(j)))
                        best = c;
                claim(j, left[best]);
                if (keptRecord < 0)
                    keptRecord = heldNow[at(left[best])];
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
            }
            std::vector<int> keptRecords;
            for (const size_t j : places)
                keptRecords.push_back(heldNow[at(keptOf[j])]);
            for (const int m : members)
                if (!takenBefore[at(m)]
                    && std::find(keptRecords.begin(), keptRecords.end(), heldNow[at(m)]) == keptRecords.end())
                    note(f, r, -1, References::Get(was_, f, rb, m).value_or(-1), keptRecord, ChangeWhy::Ambiguous, t);
        };
        // The names with the cells beside them first: they tell their members before a name alone.
        for (const Places& group : order)
            if (group.keyed)
                settle(group);
        for (const Places& group : order)
            if (!group.keyed)
                settle(group);
        for (size_t j = 0; j < named.size(); ++j) {
            const Named& n = named[j];
            if (n.name.isEmpty()) {
                // An empty place keeps a member naming no record the list held there (the
                // codeplug's own, as the export writes it); another one names nothing.
                int own = -1;
                for (int m = 0; m < before && own < 0; ++m)
                    if (!takenBefore[at(m)]
                        && !References::InUse(was_, References::ListOf(t), References::Get(was_, f, rb, m).value_or(-1), rb, m))
                        own = m;
                if (own < 0)
                    continue;
                takenBefore[at(own)] = true;
                const int v = References::Get(was_, f, rb, own).value_or(-1);
                keepOwn(own, v);
                continue;
            }
            const int kept = keptOf[j];
            int found = kept >= 0 ? heldNow[at(kept)] : -1;
            ChangeWhy why = ChangeWhy::NotFound;
            int among = 0;  // of a member the file adds: the records its name may be
            if (kept >= 0) {
                if (!References::InUse(now_, t, found, r, -1)) {
                    found = -1;
                    why = ChangeWhy::WrongKind;
                }
            } else {
                switch (f) {
                case Field::ZoneMembers: case Field::ScanMembers: found = channelOfCell(n.name, n.rx, n.tx, &among); break;
                case Field::GroupMembers: {
                    found = contactOfCell(n.name, n.id, true, &among);
                    if (found < 0 && contactOfCell(n.name, n.id, false) >= 0)
                        why = ChangeWhy::WrongKind;
                    break;
                }
                case Field::RoamZoneMembers:
                    found = look_.roamChannel(n.name);
                    among = look_.roamChannelCount(n.name);
                    break;
                default: break;
                }
            }
            int zone = -1;
            const int channel = found;
            if (found >= 0 && scan) {
                // Scanned by zone: a member the list held keeps the zone it was scanned in; one the
                // file adds takes the first zone that holds its channel, and cannot be one in none.
                const std::optional<int> z = kept >= 0 ? zoneOfMember(kept, found)
                                                       : std::optional<int>(Mod_Show_CBL::FindZoneOfChannel(found));
                zone = z.value_or(-1);
                if (!z || (kept < 0 && zone < 0)) {
                    found = -1;
                    why = ChangeWhy::NotMember;
                } else if (kept >= 0 && zone != heldZone(kept)) {
                    noteMemberZone(r, found, heldZone(kept), zone);
                }
            }
            // A list holds each record once: a second name finding one is left out, and asked,
            // unless the list held it twice already.
            if (found >= 0 && kept < 0 && holds(found))
                why = ChangeWhy::Duplicate, found = -1;
            if (found < 0) {
                ImportChange c;
                c.field = f;
                c.record = r;
                c.was = kFromCell;
                c.why = why;
                items.push_back(c);
                // A record the name found is named with its number.
                const QString what = channel >= 0 ? nowText(t, channel) : QStringLiteral("\"%1\"").arg(n.name);
                firsts.push_back([this, f, r, what](bool) { return withArgs(T(99998), {holderText(f, r), what}); });
                continue;
            }
            // A member the file adds under a name several records carry, nothing beside it telling
            // which: the first of them, asked about, naming them all.
            if (kept < 0 && among > 1)
                noteShared(f, r, found, n.name, n.rx, n.tx, n.id);
            members.push_back(found);
            zones.push_back(zone);
            cameFrom.push_back(kept);
            if (scan && kept >= 0)
                scanPlaces_[k][at(kept)] = static_cast<int>(members.size()) - 1;
        }
    } else if (rb >= 0) {
        std::vector<int> beforeValues;
        beforeValues.reserve(at(before));
        for (int m = 0; m < before; ++m)
            beforeValues.push_back(References::Get(was_, f, rb, m).value_or(-1));
        for (int m = 0; m < before; ++m) {
            const int v = beforeValues[at(m)];
            // A member naming no record in use before is the codeplug's own: it stays, unless it
            // would now name a record the list holds through another member.
            if (!References::InUse(was_, References::ListOf(t), v, rb, m)) {
                if (v >= 0 && holds(v) && References::InUse(now_, References::ListOf(t), v, r, m)) {
                    note(f, r, -1, v, -1, ChangeWhy::Duplicate, t);
                    continue;
                }
                // Its zone, though, is a record of the codeplug: where that went, so does the member.
                keepOwn(m, v);
                continue;
            }
            int to = mapTo(t, v, r, m);
            ChangeWhy why = ChangeWhy::Gone;
            if (to >= 0 && References::InUse(was_, t, v, rb, m) && !References::InUse(now_, t, to, r, m)) {
                why = ChangeWhy::WrongKind;
                to = -1;
            }
            int zone = -1;
            if (to >= 0 && scan) {
                const std::optional<int> z = zoneOfMember(m, to);
                if (!z) {
                    why = ChangeWhy::NotMember;
                    to = -1;
                }
                zone = z.value_or(-1);
            }
            // A second member naming one record, where the two were different records before.
            if (to >= 0 && holds(to)) {
                const auto it = std::find(members.begin(), members.end(), to);
                const int earlier = cameFrom[at(it - members.begin())];
                if (earlier < 0 || beforeValues[at(earlier)] != v) {
                    why = ChangeWhy::Duplicate;
                    to = -1;
                }
            }
            if (to < 0) {
                note(f, r, -1, v, -1, why, t);
                continue;
            }
            if (to != v)
                note(f, r, -1, v, to, ChangeWhy::Followed, t);
            if (scan && zone != heldZone(m))
                noteMemberZone(r, to, heldZone(m), zone);
            members.push_back(to);
            zones.push_back(zone);
            cameFrom.push_back(m);
            if (scan)
                scanPlaces_[k][at(m)] = static_cast<int>(members.size()) - 1;
        }
    } else {
        // A record new to the codeplug without a cell of members: the defaults its row left.
        for (int m = 0; m < References::Slots(now_, f, r); ++m) {
            const int v = References::Get(now_, f, r, m).value_or(-1);
            if (References::InUse(now_, t, v, r, m)) {
                members.push_back(v);
                zones.push_back(scan ? gScanListTable[k].MemberSet.MemberAux[at(m)] : -1);
            }
        }
    }

    // The list as found. Of the slots after its members, those the list held before and no longer
    // fills are emptied (the later members move up); those beyond its count before keep what they
    // held (a radio leaves values there), whether or not a cell named the members.
    const int n = static_cast<int>(members.size());
    const int emptied = rb >= 0 ? before : References::Slots(now_, f, r);
    const auto put = [&](auto& field, const auto& held, auto empty, const std::vector<int>& values) {
        using V = std::decay_t<decltype(field[0])>;
        for (size_t m = 0; m < field.size(); ++m)
            field[m] = m < at(n) ? static_cast<V>(values[m]) : m < at(emptied) ? empty : rb >= 0 ? held[m] : field[m];
    };
    switch (f) {
    case Field::ZoneMembers: {
        ZoneMembersRec& z = gZoneList[k].MemberSet;
        put(z.Members, rb >= 0 ? gHeld->zones[at(rb)].MemberSet.Members : z.Members, int16_t(-1), members);
        z.CH_Count = static_cast<int16_t>(n);
        break;
    }
    case Field::ScanMembers: {
        ScanMembersRec& l = gScanListTable[k].MemberSet;
        const ScanMembersRec& held = rb >= 0 ? gHeld->scanLists[at(rb)].MemberSet : l;
        put(l.MemberChannels, held.MemberChannels, int16_t(-1), members);
        put(l.MemberAux, held.MemberAux, int16_t(-1), zones);
        l.cH_Count = static_cast<int16_t>(n);
        break;
    }
    case Field::GroupMembers: {
        GCallListRec& g = gGCallList[k];
        put(g.Members, rb >= 0 ? gHeld->groupLists[at(rb)].Members : g.Members, int32_t(-1), members);
        g.G_Count = static_cast<int16_t>(n);
        break;
    }
    case Field::RoamZoneMembers: {
        RoamZoneRec& z = gRoamZoneList[k];
        put(z.Members, rb >= 0 ? gHeld->roamZones[at(rb)].Members : z.Members, int16_t(-1), members);
        z.RomaCH_Count = static_cast<int16_t>(n);
        break;
    }
    case Field::ChannelScanLists: {
        std::array<uint8_t, 8>& ids = gChannelList[k].ScanListIds;
        for (size_t m = 0; m < 8; ++m)
            ids[m] = m < at(n) ? static_cast<uint8_t>(members[m]) : uint8_t(255);
        break;
    }
    default: break;
    }
    // A list without members is out of use; one that held none before (as a radio may hold it)
    // stays as it was, unless the file names its members.
    if (n > 0 || f == Field::ChannelScanLists)
        return;
    // A file that names no members for a list that had none changes nothing there.
    if (rb >= 0 && before == 0 && (!fromCell || emptyCell))
        return;
    switch (f) {
    case Field::ZoneMembers: gZoneList[k].Valid = 0; break;
    case Field::ScanMembers: gScanListTable[k].Valid = 0; break;
    case Field::GroupMembers: gGCallList[k].Valid = 0; break;
    case Field::RoamZoneMembers: gRoamZoneList[k].Valid = 0; break;
    default: break;
    }
    noteEmptied(f, r);
}

// A scan list's designated revert member is a place among its members: it follows its member.
void Resolution::settleRevertMember(int l)
{
    const Field f = Field::ScanRevertMember;
    const Target t = References::TargetOf(now_, f, l);
    const int rb = holderBefore(Holder::ScanList, l);
    if (t != Target::MemberPlace || rb < 0 || References::TargetOf(was_, f, rb) != t)
        return;
    const int place = gHeld->scanLists[at(rb)].Settings.ExtraSetting;
    if (gScanListTable[at(l)].Settings.ExtraSetting != place)
        return;  // a cell gave it
    if (!References::InUse(was_, t, place, rb, 0))
        return;
    const std::vector<int>& places = scanPlaces_[at(l)];
    int to = place < static_cast<int>(places.size()) ? places[at(place)] : -1;
    if (to < 0 && place < static_cast<int>(places.size()) && fromCell_.contains(key(Field::ScanMembers, l, -1))) {
        // Members a cell gave: the place of its channel among them.
        const int ch = mapTo(Target::Channel, gHeld->scanLists[at(rb)].MemberSet.MemberChannels[at(place)]);
        const ScanMembersRec& m = gScanListTable[at(l)].MemberSet;
        for (int i = 0; i < std::clamp<int>(m.cH_Count, 0, 32) && to < 0; ++i)
            if (m.MemberChannels[at(i)] == ch)
                to = i;
    }
    if (to == place)
        return;
    if (to < 0) {
        // Its member's channel still in the codeplug, only no member of the list any more.
        const int ch = gHeld->scanLists[at(rb)].MemberSet.MemberChannels[at(place)];
        const bool channel = !References::InUse(was_, Target::Channel, ch) || mapTo(Target::Channel, ch) >= 0;
        fallBack(f, l, 0, place, channel ? ChangeWhy::NotMember : ChangeWhy::Gone, true);
        return;
    }
    gScanListTable[at(l)].Settings.ExtraSetting = static_cast<int16_t>(to);
    note(f, l, 0, place, to, ChangeWhy::Followed, t);
}

// Every field of the table of every record after, against the record it was before: a difference
// the walk did not name is a fault of the walk (named as such so that nothing changes unnamed).
void Resolution::verify()
{
    gImportUnexplained.clear();
    QSet<quint64> named;
    for (const ImportChange& c : items) {
        named.insert(key(c.field, c.record, isMembers(c.field) ? -1 : std::max(c.slot, 0)));
        // Members leaving a scan list take their zones with them.
        if (c.field == Field::ScanMembers)
            named.insert(key(Field::ScanMemberZones, c.record, -1));
    }
    for (const References::Info& info : References::Table()) {
        const bool members = isMembers(info.field);
        if (!open_[at(static_cast<int>(info.field))])
            continue;
        for (int r = 0; r < References::Records(info.holder); ++r) {
            if (!References::HolderInUse(now_, info.holder, r))
                continue;
            const int rb = holderBefore(info.holder, r);
            if (rb < 0)
                continue;
            const int nSlots = members ? 1 : References::Slots(now_, info.field, r);
            for (int s = 0; s < nSlots; ++s) {
                const int slot = members ? -1 : s;
                // Most references stay as they were: compared before any look-up of what named them.
                bool differs = false;
                if (members) {
                    const int a = References::Slots(was_, info.field, rb), b = References::Slots(now_, info.field, r);
                    differs = a != b;
                    for (int m = 0; !differs && m < a; ++m)
                        differs = References::Get(was_, info.field, rb, m) != References::Get(now_, info.field, r, m);
                } else if (References::TargetOf(now_, info.field, r) == Target::RoamZone
                           && References::TargetOf(was_, info.field, rb) == Target::RoamZone) {
                    // A place among the roaming zones in use: what it names is the zone of that
                    // place, by its own number (one that named none is the codeplug's own place).
                    const std::optional<int> pb = References::Get(was_, info.field, rb, s), pn = References::Get(now_, info.field, r, s);
                    const int zb = pb ? roamZoneAt(was_, *pb) : -1, zn = pn ? roamZoneAt(now_, *pn) : -1;
                    differs = zb < 0 ? pb != pn : zb != zn;
                } else {
                    differs = References::Get(was_, info.field, rb, s) != References::Get(now_, info.field, r, s);
                }
                if (!differs || fromCell_.contains(key(info.field, r, slot)) || named.contains(key(info.field, r, slot)))
                    continue;
                gImportUnexplained << QStringLiteral("%1 of record %2 slot %3")
                                          .arg(QLatin1String(info.name))
                                          .arg(r + 1)
                                          .arg(slot);
            }
        }
    }
}

void Resolution::run()
{
    buildMaps();
    for (const References::Info& info : References::Table())
        open_[at(static_cast<int>(info.field))] = mayChange(info);
    // Every reference of the table, in its order: lists whose members others need come first.
    for (const References::Info& info : References::Table()) {
        const Field f = info.field;
        if (f == Field::ScanMemberZones || !open_[at(static_cast<int>(f))])
            continue;  // with the scan lists' members; or nothing it depends on was replaced
        for (int r = 0; r < References::Records(info.holder); ++r) {
            if (!References::HolderInUse(now_, info.holder, r))
                continue;
            if (isMembers(f))
                settleMembers(f, r);
            else if (f == Field::ScanRevertMember)
                settleRevertMember(r);
            else
                for (int s = 0; s < References::Slots(now_, f, r); ++s)
                    settleSingle(f, r, s);
            if (f == Field::GroupMembers)
                look_.groupListsBuilt = false;  // channels find the group lists still in use
        }
    }
    verify();
}

// The lines of the question: per kind of change (field and reason), how many and the first (the
// one alone where it is the only one); done: as the end message names them, in the past tense.
QStringList changeLines(const std::vector<ImportChange>& items, const std::vector<std::function<QString(bool)>>& firsts,
                        bool done)
{
    struct Line
    {
        long long text = 0, what = 0;
        long count = 0;
        size_t first = 0;
    };
    std::vector<Line> lines;
    QHash<QPair<long long, long long>, size_t> byKind;
    for (size_t i = 0; i < items.size(); ++i) {
        const ImportChange& c = items[i];
        const bool member = isMembers(c.field) && c.field != Field::ScanMemberZones && c.why != ChangeWhy::Followed;
        long long text = c.why == ChangeWhy::Emptied ? emptiedWords(c.field) : howWords(c.why, member);
        if (c.field == Field::ScanMemberZones && c.why == ChangeWhy::NotMember)
            text = 99892;
        // A member a file adds whose channel no zone holds was never in one.
        if (c.field == Field::ScanMembers && c.why == ChangeWhy::NotMember && c.was == kFromCell)
            text = 98100;
        const long long what = fieldWords(c.field);
        auto it = byKind.find({text, what});
        if (it == byKind.end()) {
            it = byKind.insert({text, what}, lines.size());
            lines.push_back({text, what, 0, i});
        }
        ++lines[*it].count;
    }
    QStringList out;
    for (const Line& l : lines) {
        const QString first = firsts[l.first](done);
        const bool one = l.count == 1;
        long long how = l.text;
        if (done && how == 99979)
            how = 98105;
        if (done && how == 99982)
            how = 98106;
        switch (l.text) {
        case 99711: out << withArgs(T(one ? 98107 : l.text), {num(l.count), first}); break;
        case 99714: out << withArgs(T(one ? 98108 : l.text), {num(l.count), first}); break;
        case 99717: out << withArgs(T(one ? 98109 : l.text), {num(l.count), first}); break;
        case 99719: out << withArgs(T(one ? 98110 : l.text), {num(l.count), first}); break;
        default: out << withArgs(T(one ? 98102 : 99899), {T(l.what), T(how), num(l.count), first}); break;
        }
    }
    return out;
}


// ---- The commit ----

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

void commit(const ImportStaging& s, int kind)
{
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
QStringList recordsLost(const ImportStaging& s, const std::function<bool(int)>& takes, long long text, bool allRows,
                        QStringList* done = nullptr, long long doneText = 0)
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
        if (lost > 0) {
            const QString file = QFileInfo(s.FilePath[static_cast<size_t>(kinds[k])]).fileName();
            lines << T(text).arg(file, num(lost));
            if (done)
                *done << T(doneText).arg(file, num(lost));
        }
    }
    Mod_List::SwapHeldImport();
    return lines;
}

// Per imported file that holds no record: how many records in use its list loses.
QStringList emptiedLists(const ImportStaging& s, QStringList& done)
{
    return recordsLost(
        s, [&s](int kind) { return kind != ListFileKind::Aprs && s.FileRecords[static_cast<size_t>(kind)] == 0; }, 99730,
        true, &done, 99893);
}

// Per imported file whose last line has no line break, as a copy cut off leaves it: how many
// records in use its list loses or has reset because the file does not hold them.
QStringList cutOffLists(const ImportStaging& s, QStringList& done)
{
    return recordsLost(
        s,
        [&s](int kind) {
            return s.LastLineOpen[static_cast<size_t>(kind)] && s.FileRecords[static_cast<size_t>(kind)] > 0;
        },
        99819, false, &done, 99894);
}

// The lists a write to the radio refuses when empty (as its own check names them), that the
// import would leave empty.
QStringList unwritableLists(QStringList& done)
{
    QStringList lines;
    const auto emptied = [&lines, &done](bool before, bool after, long long listName) {
        if (before && after) {
            lines << T(99859).arg(T(listName));
            done << T(99895).arg(T(listName));
        }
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
    // An English codeplug's names are cut and compared by the system's code page, record by
    // record: it is read once here, not once a name.
    const ModShowFreFun::AnsiCodePageScope codePage;
    const TextsOnce texts;
    ImportStaging& s = gImport();
    gImportChanges.clear();
    gImportChangesDone.clear();
    gImportBlockingLines = 0;
    gImportChangeItems.clear();
    gImportUnexplained.clear();
    gHeld.reset();
    bool any = false;
    for (int16_t f : s.ImportedKinds)
        any = any || f != 0;
    if (!any)
        return;
    holdTables(s.ImportedKinds[ListFileKind::Contact] != 0);
    for (int kind = 0; kind < ListFileKind::Count; ++kind)
        if (s.ImportedKinds[static_cast<size_t>(kind)])
            commit(s, kind);
    Resolution r(s);
    r.run();
    gImportChangeItems = r.items;
    // What blocks a write to the radio comes first; the end message says what was done.
    QStringList unwritable, emptied, cutOff;
    gImportChanges = unwritableLists(unwritable) + emptiedLists(s, emptied) + cutOffLists(s, cutOff);
    gImportChanges += changeLines(r.items, r.firsts, false);
    gImportChangesDone = unwritable + emptied + cutOff + changeLines(r.items, r.firsts, true);
    gImportBlockingLines = static_cast<int>(unwritable.size());
    for (const QString& fault : gImportUnexplained) {
        gImportChanges << T(99997).arg(fault);
        gImportChangesDone << T(99997).arg(fault);
    }
}

void SwapHeldImport()
{
    if (gHeld)
        eachHeldTable(*gHeld, [](auto& live, auto& held) { std::swap(live, held); });
}

void DropHeldImport() { gHeld.reset(); }

QString ImportChangesText(bool done)
{
    QString text;
    const QStringList& lines = done ? gImportChangesDone : gImportChanges;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // What blocks a write to the radio stands apart, above the rest, so that a long question
        // keeps it in sight while the rest scrolls.
        if (i == gImportBlockingLines && i > 0)
            text += QLatin1Char('\n');
        text += QStringLiteral("\n- ") + lines[i];
    }
    return text;
}

} // namespace Mod_List

