#pragma once
// The oracle's own settling of references after an import: each record of a replaced list is
// the record its row claims (see Identify), every slot of every row of the table of references
// follows the record it named through those maps or takes its fallback, and every slot that then
// differs from before is one item the question must name. Judge compares an import answered Yes
// with that: the codeplug field by field, the question item by item, the cells the files gave,
// and no reference left naming a record out of use.
#include "ImportOracle.h"

#include <tuple>

namespace importoracle {

using References::Field;
using References::Holder;
using References::Target;

inline References::View ViewOf(const Data& d) { return References::Of(Mut(d)); }

// What a field names in a record. A channel's signalling entries name entries of their system's
// list whether or not the channel signals with it (stored 0 is entry 1).
inline Target TargetIn(const Data& d, Field f, int r)
{
    switch (f) {
    case Field::ChannelDtmf: case Field::ChannelDtmf2: case Field::ChannelDtmf3: return Target::Dtmf;
    case Field::ChannelTone2: case Field::ChannelTone2b: case Field::ChannelTone2c: return Target::Tone2;
    case Field::ChannelTone5: case Field::ChannelTone5b: case Field::ChannelTone5c: return Target::Tone5;
    case Field::ChannelMdc: case Field::ChannelMdc2: case Field::ChannelMdc3: return Target::Mdc;
    default: return References::TargetOf(ViewOf(d), f, r);
    }
}

// How many records a target's list has.
inline int TargetCount(Target t)
{
    switch (t) {
    case Target::Tone2Decode: return kTone2DecodeSlots;
    case Target::EncryptKey: return kEncryptKeySlots;
    case Target::PresetMsg: return kSmsSlots;
    default: {
        const int kind = Mod_ListPort::KindOfTarget(t);
        return kind < 0 ? 0 : Capacity(kind);
    }
    }
}

// The roaming zones the current roaming zone counts its places among: in use, with a name.
inline std::vector<int> RoamPlaces(const Data& d)
{
    std::vector<int> out;
    for (int z = 0; z < kRoamZoneSlots; ++z) {
        const RoamZoneRec& r = d.RoamZoneList[static_cast<size_t>(z)];
        if (r.Valid > 0 && !ModShowFreFun::RTrimNul(r.Name).isEmpty())
            out.push_back(z);
    }
    return out;
}

// Whether a record of the target's list is in use, whatever the kind the field asks for (a
// channel of either mode, a contact of any call type, a zone whether or not it holds a member).
inline bool InList(const Data& d, Target t, int i)
{
    switch (t) {
    case Target::Tone2Decode: return i >= 0 && i < kTone2DecodeSlots && d.Tone2DecodeList[static_cast<size_t>(i)].Valid >= 1;
    case Target::EncryptKey: return i >= 0 && i < kEncryptKeySlots && d.EncryptKeyList[static_cast<size_t>(i)].key_id != 0;
    case Target::PresetMsg: return i >= 0 && i < kSmsSlots && d.SmsContentList[static_cast<size_t>(i)].Valid > 0;
    case Target::RoamZone: return i >= 0 && i < static_cast<int>(RoamPlaces(d).size());
    // The zone bars name zones in use, or with a name.
    case Target::NamedZone:
        return Listed(d, ListFileKind::Zone, i) || References::InUse(ViewOf(d), Target::NamedZone, i);
    default: {
        const int kind = Mod_ListPort::KindOfTarget(t);
        return kind >= 0 && Listed(d, kind, i);
    }
    }
}

// Whether the field can take record i (the kind it asks for, membership, ...).
inline bool Takes(const Data& d, Target t, int i, int r, int s) { return References::InUse(ViewOf(d), t, i, r, s); }

// Why a record the field can no longer take is refused.
inline ChangeWhy RefusedWhy(Target t)
{
    switch (t) {
    case Target::GroupContact: case Target::AnalogChannel: case Target::DigitalChannel: return ChangeWhy::WrongKind;
    default: return ChangeWhy::NotMember;
    }
}

// Members of a list holder as indexes (-1 for an empty slot of a channel's scan lists).
inline int MemberCount(const Data& d, Field f, int r) { return References::Slots(ViewOf(d), f, r); }
inline int MemberAt(const Data& d, Field f, int r, int k)
{
    const size_t i = static_cast<size_t>(r), j = static_cast<size_t>(k);
    switch (f) {
    case Field::ZoneMembers: return d.ZoneList[i].MemberSet.Members[j];
    case Field::ScanMembers: return d.ScanListTable[i].MemberSet.MemberChannels[j];
    case Field::GroupMembers: return d.GCallList[i].Members[j];
    case Field::RoamZoneMembers: return d.RoamZoneList[i].Members[j];
    case Field::ChannelScanLists: return d.ChannelList[i].ScanListIds[j] == 255 ? -1 : d.ChannelList[i].ScanListIds[j];
    default: return -1;
    }
}

// Writes a holder's members: out in front, the slots the list held before and no longer fills
// emptied (as a member leaving moves the later ones up), the slots beyond left as they were.
inline void WriteMembers(Data& d, Field f, int r, const std::vector<int>& out, int held)
{
    const size_t i = static_cast<size_t>(r);
    const auto put = [&](auto& slotsOf, auto empty) {
        for (int k = 0; k < held && k < static_cast<int>(slotsOf.size()); ++k)
            slotsOf[static_cast<size_t>(k)] =
                k < static_cast<int>(out.size()) ? static_cast<typename std::decay_t<decltype(slotsOf)>::value_type>(out[static_cast<size_t>(k)]) : empty;
    };
    switch (f) {
    case Field::ZoneMembers:
        put(d.ZoneList[i].MemberSet.Members, int16_t(-1));
        d.ZoneList[i].MemberSet.CH_Count = static_cast<int16_t>(out.size());
        break;
    case Field::ScanMembers:
        put(d.ScanListTable[i].MemberSet.MemberChannels, int16_t(-1));
        d.ScanListTable[i].MemberSet.cH_Count = static_cast<int16_t>(out.size());
        break;
    case Field::GroupMembers:
        put(d.GCallList[i].Members, int32_t(-1));
        d.GCallList[i].G_Count = static_cast<int16_t>(out.size());
        break;
    case Field::RoamZoneMembers:
        put(d.RoamZoneList[i].Members, int16_t(-1));
        d.RoamZoneList[i].RomaCH_Count = static_cast<int16_t>(out.size());
        break;
    case Field::ChannelScanLists: {
        auto& ids = d.ChannelList[i].ScanListIds;
        for (size_t k = 0; k < ids.size(); ++k)
            ids[k] = k < out.size() && out[k] >= 0 ? static_cast<uint8_t>(out[k]) : uint8_t(255);
        break;
    }
    default: break;
    }
}

inline void TakeOutOfUse(Data& d, Field f, int r)
{
    const size_t i = static_cast<size_t>(r);
    switch (f) {
    case Field::ZoneMembers: d.ZoneList[i].Valid = 0; break;
    case Field::ScanMembers: case Field::ScanMemberZones: d.ScanListTable[i].Valid = 0; break;
    case Field::GroupMembers: d.GCallList[i].Valid = 0; break;
    case Field::RoamZoneMembers: d.RoamZoneList[i].Valid = 0; break;
    default: break;
    }
}

// Lists that go out of use without members.
inline bool ListKind(int kind)
{
    return kind == ListFileKind::Zone || kind == ListFileKind::ScanList || kind == ListFileKind::GCallList
        || kind == ListFileKind::RoamZone;
}

inline bool MemberField(Field f)
{
    return f == Field::ZoneMembers || f == Field::ScanMembers || f == Field::GroupMembers || f == Field::RoamZoneMembers
        || f == Field::ChannelScanLists;
}

// The field of a list's members whose item says the list went out of use.
inline Field MembersFieldOf(int kind)
{
    switch (kind) {
    case ListFileKind::Zone: return Field::ZoneMembers;
    case ListFileKind::ScanList: return Field::ScanMembers;
    case ListFileKind::GCallList: return Field::GroupMembers;
    default: return Field::RoamZoneMembers;
    }
}

inline const char* WhyName(ChangeWhy w)
{
    static const char* const names[] = {"Followed", "Gone", "NotMember", "WrongKind", "Duplicate", "Emptied", "NotFound", "FirstOfKind", "Ambiguous", "Shared", "Beside"};
    const size_t k = static_cast<size_t>(w);
    return k < std::size(names) ? names[k] : "?";
}

inline QString ItemText(const ImportChange& c)
{
    const QString was = c.was == kFromCell ? QStringLiteral("a cell") : QString::number(c.was);
    return QStringLiteral("%1 of record %2%3: %4 -> %5 (%6)")
        .arg(QLatin1String(References::InfoOf(c.field).name))
        .arg(c.record + 1)
        .arg(c.slot >= 0 ? QStringLiteral(" slot %1").arg(c.slot) : QString())
        .arg(was)
        .arg(c.now)
        .arg(QLatin1String(WhyName(c.why)));
}

// The record a holder was before the import: -1 for a record new to the codeplug.
inline int HolderBefore(const Identity& id, Holder h, int r)
{
    const int kind = Mod_ListPort::KindOfHolder(h);
    if (kind < 0 || !id.of(kind).replaced)
        return r;
    return id.of(kind).Old(r);
}

// The column of a holder's file that gives a field (for the APRS report channels the one of
// slot s); -1 for none.
inline int ColumnOfField(const ListMap& m, Field f, int s)
{
    int seen = 0;
    for (size_t k = 0; k < m.cols.size(); ++k) {
        const auto& refs = m.cols[k].refs;
        if (std::find(refs.begin(), refs.end(), f) == refs.end())
            continue;
        if (f != Field::AprsChannels || seen++ == s)
            return static_cast<int>(k);
    }
    return -1;
}

// Whether a cell of a file gives the slot: the holder's row has the field's column and it does
// not say what the export wrote for the holder's record before (a new record's cells all give).
inline bool GivenByCell(const Identity& id, Field f, int r, int s)
{
    const int kind = Mod_ListPort::KindOfHolder(References::InfoOf(f).holder);
    if (kind < 0 || !id.of(kind).replaced)
        return false;
    const ListMap& m = id.of(kind);
    const int row = m.Row(r);
    const int k = ColumnOfField(m, f, s);
    if (row < 0 || k < 0 || !m.Mapped(k))
        return false;
    const int o = m.Old(r);
    return o < 0
        || !GroupAsHeld(id.files.at(kind).rows[row], m.at, m.cols, k, m.held[static_cast<size_t>(o)], kind,
                        [&](int j, const QString& c) { return SameReference(id, m, o, j, c); });
}

// The lowest record a field falls back to in d; nullopt where it can name none.
inline std::optional<int> LowestOf(const Data& d, Field f, Target t, int r)
{
    const size_t i = static_cast<size_t>(r);
    switch (f) {
    case Field::ZoneA: case Field::ZoneB: {
        // The first member whose channel is in use (B: the first other than A, else that one).
        const ZoneRec& z = d.ZoneList[i];
        const int n = std::clamp<int>(z.MemberSet.CH_Count, 0, 16);
        std::optional<int> first;
        for (int k = 0; k < n; ++k) {
            const int ch = z.MemberSet.Members[static_cast<size_t>(k)];
            if (!Listed(d, ListFileKind::Channel, ch))
                continue;
            if (f == Field::ZoneB && ch != z.CurWorkCH)
                return ch;
            if (!first)
                first = ch;
        }
        return first;
    }
    case Field::ScanPriority1: case Field::ScanPriority2: {
        // The lowest member whose channel is in use (a list may hold members no channel has).
        const ScanMembersRec& m = d.ScanListTable[i].MemberSet;
        std::optional<int> low;
        for (int k = 0; k < std::clamp<int>(m.cH_Count, 0, 32); ++k) {
            const int ch = m.MemberChannels[static_cast<size_t>(k)];
            if (Listed(d, ListFileKind::Channel, ch) && (!low || ch < *low))
                low = ch;
        }
        return low;
    }
    case Field::ScanRevertMember:
        return d.ScanListTable[i].MemberSet.cH_Count > 0 ? std::optional<int>(0) : std::nullopt;
    case Field::CurrentRoamZone: return RoamPlaces(d).empty() ? std::nullopt : std::optional<int>(0);
    default: break;
    }
    for (int k = 0; k < TargetCount(t); ++k)
        if (Takes(d, t, k, r, 0))
            return k;
    return std::nullopt;
}

inline bool AnyDigitalChannel(const Data& d)
{
    return std::any_of(d.ChannelList.begin(), d.ChannelList.end(), [](const ChannelRec& c) { return c.Valid > 0 && (c.Type & 1) == 1; });
}

// Whether zone z is in use and holds channel ch among its members.
inline bool ZoneHolds(const Data& d, int z, int ch)
{
    if (z < 0 || z >= kZoneSlots || d.ZoneList[static_cast<size_t>(z)].Valid <= 0)
        return false;
    const ZoneMembersRec& m = d.ZoneList[static_cast<size_t>(z)].MemberSet;
    const auto end = m.Members.begin() + std::clamp<int>(m.CH_Count, 0, 16);
    return std::find(m.Members.begin(), end, ch) != end;
}

// The first zone in use that holds the channel; -1 for none.
inline int FirstZoneHolding(const Data& d, int ch)
{
    for (int z = 0; z < kZoneSlots; ++z)
        if (ZoneHolds(d, z, ch))
            return z;
    return -1;
}

// One settling of the references of an import.
class Settling
{
public:
    Settling(const Data& before, const Data& after, Identity& id)
        : before_(before), after_(after), want_(std::make_unique<Data>(before)), id_(id), B(ViewOf(before)), W(References::Of(*want_))
    {
    }

    std::vector<ImportChange> items;  // what the question must name, beyond the cells it names itself
    // The names of changed members cells that find no member (was kFromCell), one per name.
    std::vector<ImportChange> cellItems;
    QStringList problems;             // rows and records the codeplug after does not hold as the files say

    // Whether the oracle worked out the members of a holder from its changed members cell.
    bool Modeled(Field f, int r) const
    {
        const int kind = Mod_ListPort::KindOfHolder(References::InfoOf(f).holder);
        if (!MemberField(f) || f == Field::ChannelScanLists || kind < 0 || !ListKind(kind))
            return false;
        const ListMap& m = id_.of(kind);
        return m.replaced && m.Old(r) >= 0 && GivenByCell(id_, f, r, -1);
    }

    Snap Run()
    {
        Stage();
        for (const References::Info& info : References::Table()) {
            if (MemberField(info.field))
                walkMembers(info);
            else if (info.field == Field::ScanMemberZones)
                walkMemberZones();
            else
                walkSingles(info);
        }
        return std::move(want_);
    }

private:
    const Data& before_;
    const Data& after_;
    Snap want_;
    Identity& id_;
    References::View B, W;
    // Per scan list after: for each member slot before, its slot after (-1 left); empty where its
    // members cell gave them.
    std::array<std::vector<int>, kScanListSlots> scanSlots_;

    void note(Field f, int r, int slot, int was, int now, ChangeWhy why)
    {
        items.push_back({0, f, r, f == Field::AprsChannels ? slot : -1, was, now, why});
    }

    static void MoveRecord(Data& want, int n, const Data& from, int o, int kind)
    {
        // The record's own number stays that of its place.
        const size_t k = static_cast<size_t>(n), j = static_cast<size_t>(o);
        Data& f = Mut(from);
        switch (kind) {
        case ListFileKind::Channel: { const auto id = Ch(want, k).ID; Ch(want, k) = Ch(f, j); if (o != n) Ch(want, k).ID = id; break; }
        case ListFileKind::RadioId: { const auto id = Rid(want, k).ID; Rid(want, k) = Rid(f, j); if (o != n) Rid(want, k).ID = id; break; }
        case ListFileKind::Zone: { const auto id = Zn(want, k).ID; Zn(want, k) = Zn(f, j); if (o != n) Zn(want, k).ID = id; break; }
        case ListFileKind::ScanList: { const auto id = Sc(want, k).ID; Sc(want, k) = Sc(f, j); if (o != n) Sc(want, k).ID = id; break; }
        case ListFileKind::Contact: { const auto id = Ct(want, k).ID; Ct(want, k) = Ct(f, j); if (o != n) Ct(want, k).ID = id; break; }
        case ListFileKind::GCallList: { const auto id = Gl(want, k).ID; Gl(want, k) = Gl(f, j); if (o != n) Gl(want, k).ID = id; break; }
        case ListFileKind::RoamZone: { const auto id = Rz(want, k).ID; Rz(want, k) = Rz(f, j); if (o != n) Rz(want, k).ID = id; break; }
        case ListFileKind::RoamChannel: Rc(want, k) = Rc(f, j); break;
        // An entry moved takes the number of its place, a place no entry held before too.
        case ListFileKind::Tone2Code: T2(want, k) = T2(f, j); if (o != n) T2(want, k).ID = static_cast<int16_t>(n + 1); break;
        case ListFileKind::Tone5Code: T5(want, k) = T5(f, j); if (o != n) T5(want, k).ID = static_cast<int16_t>(n + 1); break;
        case ListFileKind::MdcCode: Md(want, k) = Md(f, j); break;
        default: CopyRecord(want, from, kind, o); break;  // lists without names keep their records by number
        }
    }

    // The codeplug the files' rows give: each record the one its row claims, with the cells
    // that do not say what the export wrote for it taken as the import stored them (the cells
    // themselves are compared separately); references the cells do not give settle afterwards.
    void Stage()
    {
        Data& want = *want_;
        for (int kind = 0; kind < ListFileKind::Count; ++kind) {
            ListMap& m = id_.of(kind);
            if (!m.replaced)
                continue;
            const Table& t = id_.files.at(kind);
            for (int n = 0; n < Capacity(kind); ++n) {
                const int row = m.Row(n);
                if (row < 0) {
                    // Out of use (the cells check says so where it is not).
                    if (InUse(before_, kind, n))
                        CopyRecord(want, after_, kind, n);
                    continue;
                }
                const int o = m.Old(n);
                if (o < 0) {
                    CopyRecord(want, after_, kind, n);
                    expectEmptied(kind, n, m, t.rows[row]);
                    continue;
                }
                MoveRecord(want, n, before_, o, kind);
                const QStringList& held = m.held[static_cast<size_t>(o)];
                for (size_t h = 0; h < m.at.size(); ++h) {
                    const int k = m.at[h];
                    if (k < 0)
                        continue;
                    const Column& col = m.cols[static_cast<size_t>(k)];
                    if (col.type == Cell::RecordNo || col.extra)
                        continue;
                    if (!col.refs.empty()) {
                        if (GroupAsHeld(t.rows[row], m.at, m.cols, k, held, kind,
                                        [&](int j, const QString& c) { return SameReference(id_, m, o, j, c); }))
                            continue;
                        // The members of a list the row keeps, worked out from the cell's names.
                        if (col.type == Cell::RefList && ListKind(kind)) {
                            stageMembers(kind, n, o, t.rows[row], k);
                            continue;
                        }
                        for (int e = k; e < static_cast<int>(m.cols.size()) && (e == k || m.cols[static_cast<size_t>(e)].extra); ++e)
                            m.cols[static_cast<size_t>(e)].project(want, after_, static_cast<size_t>(n));
                        continue;
                    }
                    // A name the user had the import make unique stands for the file's.
                    if (!SameAsWritten(col, CellAt(t.rows[row], h), held.value(k)) || (gNameConflictChoice == 1 && col.key))
                        col.project(want, after_, static_cast<size_t>(n));
                }
            }
        }
        // A scan list's priority channel a cell names by the name its channel has now, which was
        // no member before either (as a radio may hold it), stays that channel.
        if (const ListMap& m = id_.of(ListFileKind::ScanList); m.replaced)
            for (int n = 0; n < kScanListSlots; ++n)
                if (const int o = m.Old(n), row = m.Row(n); o >= 0 && row >= 0)
                    for (const Field f : {Field::ScanPriority1, Field::ScanPriority2}) {
                        const int k = ColumnOfField(m, f, 0);
                        const std::optional<int> v = References::Get(B, f, o, 0);
                        if (k < 0 || !m.Mapped(k) || !v || Takes(before_, Target::ScanMember, *v, o, 0))
                            continue;
                        QString cell;
                        for (size_t h = 0; h < m.at.size(); ++h)
                            if (m.at[h] == k)
                                cell = CellAt(id_.files.at(ListFileKind::ScanList).rows[row], h);
                        const int ch = id_.of(ListFileKind::Channel).New(*v);
                        if (ch >= 0 && InUse(*want_, ListFileKind::Channel, ch)
                            && CutName(cell, NameBytes(ListFileKind::Channel)) == CutName(NameOf(*want_, ListFileKind::Channel, ch), NameBytes(ListFileKind::Channel)))
                            References::Set(W, f, n, 0, ch);
                    }
        // A record a row gives that ends out of use (a quick call turned off, a list its file
        // empties) is gone for those naming it.
        for (int kind = 0; kind < ListFileKind::Count; ++kind) {
            ListMap& m = id_.of(kind);
            for (size_t o = 0; o < m.toNew.size(); ++o)
                if (m.toNew[o] >= 0 && !Listed(want, kind, m.toNew[o]))
                    m.toNew[o] = -1;
        }
    }

    // A member a changed members cell gives: the record it names after the import and the slot
    // it held before (-1: a member the file adds).
    struct Given
    {
        int value = -1;
        int from = -1;
        bool shared = false;  // added under a name several records carry: the first, asked about
    };
    std::array<std::vector<Given>, kScanListSlots> givenScan_;
    std::array<bool, kScanListSlots> scanGiven_{};

    void cellNote(Field f, int r, ChangeWhy why)
    {
        cellItems.push_back({0, f, r, -1, kFromCell, -1, why});
    }

    // The members of a list whose members cell the file changed, of a record the row keeps (o
    // before, n after). Each name finds the records of that name (in same-name mode with the
    // frequencies or call ID beside it); a member the list held whose record the cell still
    // names (by its name now) stays that member, with what the file has no column for (a
    // scan-list member's zone, settled with the zones); any other name is a member the file
    // adds: the first record of its name, left out and asked about where there is none, none of
    // the kind the list takes, or one another member already names.
    void stageMembers(int kind, int n, int o, const QStringList& row, int k)
    {
        const ListMap& m = id_.of(kind);
        const Field f = MembersFieldOf(kind);
        const int refKind = m.cols[static_cast<size_t>(k)].refKind;
        const Target list = References::ListOf(TargetIn(before_, f, o));
        const Target t = TargetIn(*want_, f, n);
        const auto cellOf = [&](int col) -> std::optional<QStringList> {
            for (size_t h = 0; h < m.at.size(); ++h)
                if (m.at[h] == col)
                    return CellAt(row, h).split(QLatin1Char('|'));
            return std::nullopt;
        };
        const QStringList pieces = cellOf(k).value_or(QStringList());
        // The columns beside the members that find them: in same-name mode the mode's own; in
        // unique mode a same-name file's, which never change a member the list held (its name
        // finds it, in its order) and tell apart the records of one name a member the file adds
        // may be (or are passed over).
        std::vector<std::optional<QStringList>> beside;
        const bool sn = gSameName > 0;
        if (sn) {
            for (int e = k + 1; e < static_cast<int>(m.cols.size()) && m.cols[static_cast<size_t>(e)].extra; ++e)
                beside.push_back(cellOf(e));
        } else {
            gSameName = 1;
            const std::vector<Column> colsSn = Columns(kind);
            gSameName = 0;
            const std::vector<int> atSn = MapHeader(id_.files.at(kind), colsSn);
            int kSn = -1;
            for (size_t e = 0; e < colsSn.size(); ++e)
                if (colsSn[e].type == Cell::RefList)
                    kSn = static_cast<int>(e);
            for (int e = kSn + 1; kSn >= 0 && e < static_cast<int>(colsSn.size()) && colsSn[static_cast<size_t>(e)].extra; ++e) {
                std::optional<QStringList> cell;
                for (size_t h = 0; h < atSn.size(); ++h)
                    if (atSn[h] == e)
                        cell = CellAt(row, h).split(QLatin1Char('|'));
                beside.push_back(cell);
            }
        }
        const auto besideAt = [&](size_t c, qsizetype j) -> std::optional<double> {
            if (c >= beside.size() || !beside[c] || j >= beside[c]->size())
                return std::nullopt;
            return NumberIn(Clean(beside[c]->at(j)));
        };
        const auto nameAt = [&](qsizetype j) { return CutName(Clean(pieces[j]), NameBytes(refKind)); };
        const QString f5 = QStringLiteral("#0.00000");
        const auto sameFreq = [&](double a, double b) { return platform::num::format(a, f5) == platform::num::format(b, f5); };
        // Whether record i of the list after the import is one piece j of the cell names; with
        // confirmed, one the columns beside the name confirm too.
        // A name longer than its field is found by the cell the export writes for it.
        const auto fits = [&](int i, qsizetype j, bool confirmed) {
            if (!Listed(*want_, refKind, i))
                return false;
            const QString name = NameOf(*want_, refKind, i), piece = nameAt(j);
            if (name != piece && (!name.startsWith(piece) || CutName(name, NameBytes(refKind)) != piece))
                return false;
            if (!sn && !confirmed)
                return true;
            if (refKind == ListFileKind::Channel) {
                const ChannelRec& c = want_->ChannelList[static_cast<size_t>(i)];
                const double tx = c.Dup == 1 ? c.RX_Fre + c.Offset_Fre : c.Dup == 2 ? c.RX_Fre - c.Offset_Fre : c.RX_Fre;
                const auto rx = besideAt(0, j), txCell = besideAt(1, j);
                if ((rx && *rx > 0 && !sameFreq(*rx, c.RX_Fre)) || (txCell && *txCell > 0 && !sameFreq(*txCell, tx)))
                    return false;
            }
            if (refKind == ListFileKind::Contact) {
                const auto id = besideAt(0, j);
                if (id && *id >= 0 && *id != want_->ContactList[static_cast<size_t>(i)].Code)
                    return false;
            }
            return true;
        };
        const int held = MemberCount(before_, f, o);
        std::vector<int> was(static_cast<size_t>(held)), now(static_cast<size_t>(held), -1);
        std::vector<bool> own(static_cast<size_t>(held)), taken(static_cast<size_t>(held), false);
        for (int kk = 0; kk < held; ++kk) {
            const size_t q = static_cast<size_t>(kk);
            was[q] = MemberAt(before_, f, o, kk);
            own[q] = was[q] < 0 || !InList(before_, list, was[q]);
            now[q] = own[q] ? was[q] : mapped(list, was[q]);
        }
        // The members the list held that the cell still names, then the ones it adds. A name with
        // the columns beside it (same-name mode) is the member those confirm; a name alone takes
        // the members of its name in their order, but where the cell names fewer of them than
        // the list held of several records, the columns beside tell which where they confirm
        // one, and else each place takes the member nearest it, and the question names the
        // records left beside the one kept.
        std::vector<std::optional<Given>> at(static_cast<size_t>(pieces.size()));
        std::vector<bool> left(static_cast<size_t>(pieces.size()), false);
        const auto besideGiven = [&](qsizetype j) {
            if (refKind == ListFileKind::Channel)
                return besideAt(0, j).value_or(-1) > 0 && besideAt(1, j).value_or(-1) > 0;
            return refKind == ListFileKind::Contact && besideAt(0, j).value_or(-1) >= 0;
        };
        // The held members piece j may be, in their order (confirmed: by the columns beside too).
        const auto candidates = [&](qsizetype j, bool confirmed) {
            std::vector<int> out;
            for (int kk = 0; kk < held; ++kk) {
                const size_t q = static_cast<size_t>(kk);
                if (!taken[q] && !own[q] && now[q] >= 0 && fits(now[q], j, confirmed))
                    out.push_back(kk);
            }
            return out;
        };
        const auto give = [&](qsizetype j, int kk) {
            const size_t q = static_cast<size_t>(kk);
            taken[q] = true;
            if (Takes(before_, t, was[q], o, kk) && !Takes(*want_, t, now[q], n, kk)) {
                note(f, n, -1, was[q], -1, RefusedWhy(t));
                left[static_cast<size_t>(j)] = true;
                return;
            }
            at[static_cast<size_t>(j)] = Given{now[q], kk};
        };
        // The places of a name, by their first place; in same-name mode a name with the columns
        // beside it goes with what they say (two channels of one name on one frequency pair are
        // no more told apart than two of one name in unique mode).
        struct Group
        {
            QString key;
            std::vector<qsizetype> places;
            bool confirmed = false;
        };
        std::vector<Group> groups;
        for (qsizetype j = 0; j < pieces.size(); ++j) {
            if (nameAt(j).isEmpty())
                continue;
            const bool confirmed = sn && besideGiven(j);
            QString key = nameAt(j);
            if (confirmed)
                for (size_t c = 0; c < beside.size(); ++c) {
                    const std::optional<double> v = besideAt(c, j);
                    key += QChar(0x1F) + (v ? platform::num::format(*v, f5) : QString());
                }
            auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.key == key && g.confirmed == confirmed; });
            if (it == groups.end())
                groups.push_back({key, {j}, confirmed});
            else
                it->places.push_back(j);
        }
        const auto records = [&](const std::vector<int>& ms) {
            std::set<int> r;
            for (const int kk : ms)
                r.insert(now[static_cast<size_t>(kk)]);
            return r.size();
        };
        const auto settleGroup = [&](const Group& g) {
            std::vector<qsizetype> places = g.places;
            std::vector<int> members = candidates(places.front(), g.confirmed);
            if (!g.confirmed && places.size() < members.size() && records(members) > 1) {
                std::vector<qsizetype> untold;
                for (const qsizetype j : places) {
                    const std::vector<int> c = besideGiven(j) ? candidates(j, true) : std::vector<int>{};
                    if (c.empty() || records(c) > 1)
                        untold.push_back(j);
                    else
                        give(j, c.front());
                }
                places = untold;
                members = places.empty() ? std::vector<int>{} : candidates(places.front(), false);
            }
            if (places.size() >= members.size() || records(members) <= 1) {
                for (size_t i = 0; i < places.size() && i < members.size(); ++i)
                    give(places[i], members[i]);
                return;
            }
            std::set<int> keptRecords;
            int keptRecord = -1;
            for (const qsizetype j : places) {
                int best = -1;
                for (const int kk : members)
                    if (!taken[static_cast<size_t>(kk)] && (best < 0 || std::abs(kk - static_cast<int>(j)) < std::abs(best - static_cast<int>(j))))
                        best = kk;
                keptRecords.insert(now[static_cast<size_t>(best)]);
                if (keptRecord < 0)
                    keptRecord = now[static_cast<size_t>(best)];
                give(j, best);
            }
            for (const int kk : members)
                if (!taken[static_cast<size_t>(kk)] && !keptRecords.count(now[static_cast<size_t>(kk)]))
                    note(f, n, -1, was[static_cast<size_t>(kk)], keptRecord, ChangeWhy::Ambiguous);
        };
        for (const bool confirmed : {true, false})
            for (const Group& g : groups)
                if (g.confirmed == confirmed)
                    settleGroup(g);
        // An empty piece stands for a member naming no record in use (the codeplug's own).
        for (qsizetype j = 0; j < pieces.size(); ++j)
            if (nameAt(j).isEmpty())
                for (int kk = 0; kk < held; ++kk)
                    if (!taken[static_cast<size_t>(kk)] && own[static_cast<size_t>(kk)]) {
                        taken[static_cast<size_t>(kk)] = true;
                        at[static_cast<size_t>(j)] = Given{now[static_cast<size_t>(kk)], kk};
                        break;
                    }
        // A member naming no record in use whose empty place the cell no longer has is one the
        // file took out: it leaves, as the cell says.
        const auto holdsNow = [&](int v) {
            return std::any_of(at.begin(), at.end(), [v](const std::optional<Given>& g) { return g && g->value == v; });
        };
        for (qsizetype j = 0; j < pieces.size(); ++j) {
            if (at[static_cast<size_t>(j)] || left[static_cast<size_t>(j)] || nameAt(j).isEmpty())
                continue;
            std::optional<int> first, firstOfKind;
            int ofKind = 0;  // the records of its kind the name (and what beside it confirms) may be
            for (const bool confirmed : {true, false}) {
                for (int i = 0; i < Capacity(refKind); ++i)
                    if (fits(i, j, confirmed)) {
                        if (!first)
                            first = i;
                        if (Takes(*want_, t, i, n, 0)) {
                            if (!firstOfKind)
                                firstOfKind = i;
                            ++ofKind;
                        }
                    }
                if (firstOfKind)
                    break;
            }
            if (!first)
                cellNote(f, n, ChangeWhy::NotFound);
            else if (!firstOfKind)
                cellNote(f, n, ChangeWhy::WrongKind);
            else if (holdsNow(*firstOfKind))
                cellNote(f, n, ChangeWhy::Duplicate);
            else
                at[static_cast<size_t>(j)] = Given{*firstOfKind, -1, ofKind > 1};
        }
        std::vector<Given> out;
        for (const auto& g : at)
            if (g) {
                out.push_back(*g);
                // A scan list's are named once their zones let them in.
                if (g->shared && kind != ListFileKind::ScanList)
                    cellNote(f, n, ChangeWhy::Shared);
            }
        std::vector<int> values;
        for (const Given& g : out)
            values.push_back(g.value);
        WriteMembers(*want_, f, n, values, std::max(held, static_cast<int>(values.size())));
        if (kind == ListFileKind::ScanList) {
            // The zones, once the zones' own members are settled.
            givenScan_[static_cast<size_t>(n)] = out;
            scanGiven_[static_cast<size_t>(n)] = true;
            return;
        }
        if (out.empty()) {
            note(f, n, -1, -1, -1, ChangeWhy::Emptied);
            TakeOutOfUse(*want_, f, n);
            forget(kind, n);
        }
    }

    // The zones of the members of a scan list whose members cell the file changed: a member it
    // held keeps the zone it was scanned in, following that zone's record; where that record is
    // gone, or no longer holds the channel it held, the first zone in use that holds the channel
    // (else the member leaves). A zone that was none, or did not hold the channel, is the
    // codeplug's own and stays. A member the file adds takes the first zone that holds it, else
    // leaves, asked about as a name of the cell.
    void settleGivenZones(int r)
    {
        const int hb = HolderBefore(id_, Holder::ScanList, r);
        const ScanMembersRec& was = before_.ScanListTable[static_cast<size_t>(hb)].MemberSet;
        const int held = std::clamp<int>(was.cH_Count, 0, 32);
        std::vector<int> chans, zones, slotsOf(static_cast<size_t>(held), -1);
        for (const Given& g : givenScan_[static_cast<size_t>(r)]) {
            const int ch = g.value;
            if (g.from < 0) {
                const int z = FirstZoneHolding(*want_, ch);
                if (z < 0) {
                    cellNote(Field::ScanMembers, r, ChangeWhy::NotMember);
                    continue;
                }
                if (g.shared)
                    cellNote(Field::ScanMembers, r, ChangeWhy::Shared);
                chans.push_back(ch);
                zones.push_back(z);
                continue;
            }
            const size_t q = static_cast<size_t>(g.from);
            const int v = was.MemberAux[q];
            const int chb = was.MemberChannels[q];
            int z = v;
            if (v >= 0 && InList(before_, Target::Zone, v)) {
                const int nz = id_.of(ListFileKind::Zone).New(v);
                std::optional<ChangeWhy> falls;
                if (nz < 0)
                    falls = ChangeWhy::Gone;
                else if (ZoneHolds(before_, v, chb) && !ZoneHolds(*want_, nz, ch))
                    falls = ChangeWhy::NotMember;
                z = falls ? FirstZoneHolding(*want_, ch) : nz;
                if (z < 0) {
                    note(Field::ScanMembers, r, -1, chb, -1, ChangeWhy::NotMember);
                    continue;
                }
                if (z != v)
                    note(Field::ScanMemberZones, r, -1, v, z, falls.value_or(ChangeWhy::Followed));
            }
            slotsOf[q] = static_cast<int>(chans.size());
            chans.push_back(ch);
            zones.push_back(z);
        }
        ScanMembersRec& now = want_->ScanListTable[static_cast<size_t>(r)].MemberSet;
        const int width = std::max(held, static_cast<int>(givenScan_[static_cast<size_t>(r)].size()));
        for (int a = 0; a < width && a < 32; ++a) {
            const bool in = a < static_cast<int>(chans.size());
            now.MemberChannels[static_cast<size_t>(a)] = static_cast<int16_t>(in ? chans[static_cast<size_t>(a)] : -1);
            now.MemberAux[static_cast<size_t>(a)] = static_cast<int16_t>(in ? zones[static_cast<size_t>(a)] : -1);
        }
        now.cH_Count = static_cast<int16_t>(chans.size());
        scanSlots_[static_cast<size_t>(r)] = slotsOf;
        if (chans.empty()) {
            note(Field::ScanMembers, r, -1, -1, -1, ChangeWhy::Emptied);
            TakeOutOfUse(*want_, Field::ScanMembers, r);
            forget(ListFileKind::ScanList, r);
        }
    }

    // A list whose members cell the file gave that ends out of use is named; one whose cell was
    // emptied while it held members must end so.
    void expectEmptied(int kind, int n, const ListMap& m, const QStringList& row)
    {
        if (!ListKind(kind))
            return;
        const Field f = MembersFieldOf(kind);
        const int k = ColumnOfField(m, f, 0);
        if (k < 0 || !m.Mapped(k))
            return;
        if (!InUse(after_, kind, n)) {
            note(f, n, -1, -1, -1, ChangeWhy::Emptied);
            return;
        }
        QString cell;
        for (size_t h = 0; h < m.at.size(); ++h)
            if (m.at[h] == k)
                cell = CellAt(row, h);
        const int o = m.Old(n);
        if (cell.isEmpty() && o >= 0 && MemberCount(before_, f, o) > 0)
            problems << QStringLiteral("kind %1 record %2: its members cell is empty, yet it is in use").arg(kind).arg(n + 1);
    }

    // The map of the list a target names.
    int mapped(Target t, int v) const
    {
        const int kind = Mod_ListPort::KindOfTarget(t);
        if (kind < 0)
            return InList(before_, t, v) ? v : kNotBefore;  // lists no file carries stay as they are
        const int n = id_.of(kind).New(v);
        // A zone bar names a zone out of use as well, while it has a name: one its row or the
        // walk left without members is still there.
        if (t == Target::NamedZone && n < 0) {
            const auto it = forgotten_[static_cast<size_t>(kind)].constFind(v);
            if (it != forgotten_[static_cast<size_t>(kind)].cend() && InList(*want_, t, *it))
                return *it;
            const ListMap& m = id_.of(kind);
            for (int z = 0; z < static_cast<int>(m.fromOld.size()); ++z)
                if (m.Old(z) == v && InList(*want_, t, z))
                    return z;
        }
        return n;
    }

    // After a walk over a list's members: a list that went out of use is gone for those naming it.
    void forget(int kind, int r)
    {
        ListMap& m = id_.of(kind);
        const int o = m.replaced ? m.Old(r) : r;
        if (o >= 0 && o < static_cast<int>(m.toNew.size())) {
            forgotten_[static_cast<size_t>(kind)].insert(o, r);
            m.toNew[static_cast<size_t>(o)] = -1;
        }
    }
    // Records that went out of use, by the index they had before: where they stand.
    std::array<QHash<int, int>, ListFileKind::Count> forgotten_;

    void walkMembers(const References::Info& info)
    {
        const Field f = info.field;
        const int holderKind = Mod_ListPort::KindOfHolder(info.holder);
        for (int r = 0; r < References::Records(info.holder); ++r) {
            if (!References::HolderInUse(W, info.holder, r))
                continue;
            const int hb = HolderBefore(id_, info.holder, r);
            if (hb < 0 || GivenByCell(id_, f, r, -1))
                continue;
            const Target t = TargetIn(*want_, f, r);
            const int held = MemberCount(before_, f, hb);
            std::vector<int> out, outWas, slotsOf(static_cast<size_t>(held), -1), aux;
            for (int k = 0; k < held; ++k) {
                const int v = MemberAt(before_, f, hb, k);
                const auto keep = [&](int now) {
                    slotsOf[static_cast<size_t>(k)] = static_cast<int>(out.size());
                    out.push_back(now);
                    outWas.push_back(v);
                    if (f == Field::ScanMembers)
                        aux.push_back(before_.ScanListTable[static_cast<size_t>(hb)].MemberSet.MemberAux[static_cast<size_t>(k)]);
                };
                if (v < 0 || !InList(before_, t, v)) {
                    keep(v);  // the codeplug's own
                    continue;
                }
                const int n = mapped(t, v);
                std::optional<ChangeWhy> leaves;
                if (n < 0)
                    leaves = ChangeWhy::Gone;
                else if (Takes(before_, t, v, hb, k) && !Takes(*want_, t, n, r, k))
                    leaves = RefusedWhy(t);
                else
                    for (size_t j = 0; j < out.size() && !leaves; ++j)
                        if (out[j] == n && outWas[j] != v)
                            leaves = ChangeWhy::Duplicate;
                if (leaves) {
                    note(f, r, -1, v, -1, *leaves);
                    continue;
                }
                keep(n);
                if (n != v)
                    note(f, r, -1, v, n, ChangeWhy::Followed);
            }
            if (out.size() == static_cast<size_t>(held) && out == outWas) {
                if (f == Field::ScanMembers)
                    scanSlots_[static_cast<size_t>(r)] = slotsOf;
                continue;
            }
            WriteMembers(*want_, f, r, out, held);
            if (f == Field::ScanMembers) {
                auto& a = want_->ScanListTable[static_cast<size_t>(r)].MemberSet.MemberAux;
                for (int k = 0; k < held; ++k)
                    a[static_cast<size_t>(k)] = k < static_cast<int>(aux.size()) ? static_cast<int16_t>(aux[static_cast<size_t>(k)]) : int16_t(-1);
                scanSlots_[static_cast<size_t>(r)] = slotsOf;
            }
            if (out.empty() && held > 0 && f != Field::ChannelScanLists) {
                note(f, r, -1, -1, -1, ChangeWhy::Emptied);
                TakeOutOfUse(*want_, f, r);
                forget(holderKind, r);
            }
        }
    }

    // Each scan-list member's zone follows its zone; where that no longer holds the member's
    // channel (and held it before), or is gone, the lowest zone that holds it, else the member
    // leaves its list.
    void walkMemberZones()
    {
        const Field f = Field::ScanMemberZones;
        for (int r = 0; r < kScanListSlots; ++r) {
            if (!References::HolderInUse(W, Holder::ScanList, r))
                continue;
            const int hb = HolderBefore(id_, Holder::ScanList, r);
            if (hb >= 0 && scanGiven_[static_cast<size_t>(r)]) {
                settleGivenZones(r);
                continue;
            }
            if (hb < 0 || GivenByCell(id_, f, r, -1))
                continue;
            std::vector<int>& slotsOf = scanSlots_[static_cast<size_t>(r)];
            const ScanMembersRec& was = before_.ScanListTable[static_cast<size_t>(hb)].MemberSet;
            ScanMembersRec& now = want_->ScanListTable[static_cast<size_t>(r)].MemberSet;
            const int count = std::clamp<int>(now.cH_Count, 0, 32);
            // After slot -> before slot.
            std::vector<int> from(static_cast<size_t>(count), -1);
            for (size_t k = 0; k < slotsOf.size(); ++k)
                if (slotsOf[k] >= 0 && slotsOf[k] < count)
                    from[static_cast<size_t>(slotsOf[k])] = static_cast<int>(k);
            const auto holds = ZoneHolds;
            std::vector<int> keep;  // after slotsOf that stay
            for (int a = 0; a < count; ++a) {
                const int k = from[static_cast<size_t>(a)];
                const int v = now.MemberAux[static_cast<size_t>(a)];
                if (k < 0 || v < 0 || !InList(before_, Target::Zone, v)) {
                    keep.push_back(a);
                    continue;
                }
                const int ch = now.MemberChannels[static_cast<size_t>(a)];
                const int n = id_.of(ListFileKind::Zone).New(v);
                std::optional<ChangeWhy> falls;
                if (n < 0)
                    falls = ChangeWhy::Gone;
                else if (holds(before_, v, was.MemberChannels[static_cast<size_t>(k)]) && !holds(*want_, n, ch))
                    falls = ChangeWhy::NotMember;
                int z = n;
                if (falls)
                    z = FirstZoneHolding(*want_, ch);
                if (z < 0) {
                    // No zone holds its channel: the member leaves its list, its channel in none.
                    note(Field::ScanMembers, r, -1, was.MemberChannels[static_cast<size_t>(k)], -1, ChangeWhy::NotMember);
                    continue;
                }
                now.MemberAux[static_cast<size_t>(a)] = static_cast<int16_t>(z);
                keep.push_back(a);
                if (z != v)
                    note(f, r, -1, v, z, falls.value_or(ChangeWhy::Followed));
            }
            if (static_cast<int>(keep.size()) == count)
                continue;
            // Members left: the later ones move up.
            ScanMembersRec moved = now;
            for (int a = 0; a < count; ++a) {
                const bool in = a < static_cast<int>(keep.size());
                moved.MemberChannels[static_cast<size_t>(a)] = in ? now.MemberChannels[static_cast<size_t>(keep[static_cast<size_t>(a)])] : int16_t(-1);
                moved.MemberAux[static_cast<size_t>(a)] = in ? now.MemberAux[static_cast<size_t>(keep[static_cast<size_t>(a)])] : int16_t(-1);
            }
            moved.cH_Count = static_cast<int16_t>(keep.size());
            now = moved;
            for (int& s : slotsOf)
                if (s >= 0) {
                    const auto at = std::find(keep.begin(), keep.end(), s);
                    s = at == keep.end() ? -1 : static_cast<int>(at - keep.begin());
                }
            if (keep.empty()) {
                note(Field::ScanMembers, r, -1, -1, -1, ChangeWhy::Emptied);
                TakeOutOfUse(*want_, Field::ScanMembers, r);
                forget(ListFileKind::ScanList, r);
            }
        }
    }

    void walkSingles(const References::Info& info)
    {
        for (int r = 0; r < References::Records(info.holder); ++r) {
            if (!References::HolderInUse(W, info.holder, r))
                continue;
            const int hb = HolderBefore(id_, info.holder, r);
            if (hb < 0)
                continue;
            const int slotsOf = References::Slots(W, info.field, r);
            for (int s = 0; s < slotsOf; ++s)
                if (!GivenByCell(id_, info.field, r, s))
                    settle(info, r, hb, s);
        }
    }

    void settle(const References::Info& info, int r, int hb, int slot)
    {
        const Field f = info.field;
        const Target t = TargetIn(*want_, f, r);
        if (t == Target::None)
            return;
        const std::optional<int> v = References::Get(B, f, hb, slot);
        const auto set = [&](std::optional<int> now, ChangeWhy why) {
            References::Set(W, f, r, slot, now);
            const std::optional<int> got = References::Get(W, f, r, slot);
            if (got != v)
                note(f, r, slot, v.value_or(-1), got.value_or(-1), why);
        };
        // The digital alarm of a codeplug without digital channels takes the first one brought.
        if (f == Field::AlarmDigitalChannel && !AnyDigitalChannel(before_) && AnyDigitalChannel(*want_)
            && !(v && Takes(*want_, t, *v, r, slot))) {
            set(LowestOf(*want_, f, t, r), ChangeWhy::FirstOfKind);
            return;
        }
        // Where the slot keeps what it held, the record staged from before holds it already.
        if (!v)
            return;
        // A cell made the field name another list (a quick call's system, a key's call
        // attribute): what it holds must name a record of that list, else it falls back.
        if (TargetIn(before_, f, hb) != t && t != Target::RoamZone && t != Target::MemberPlace) {
            if (!Takes(*want_, t, *v, r, slot)) {
                const std::optional<int> low = info.fallback == References::Fallback::Lowest ? LowestOf(*want_, f, t, r) : std::nullopt;
                set(info.fallback == References::Fallback::Lowest ? (low ? low : v) : std::nullopt, ChangeWhy::NotFound);
            }
            return;
        }
        std::optional<int> now;
        std::optional<ChangeWhy> falls;
        if (t == Target::RoamZone) {
            const std::vector<int> was = RoamPlaces(before_), is = RoamPlaces(*want_);
            if (*v < 0 || *v >= static_cast<int>(was.size()))
                return;
            const int z = id_.of(ListFileKind::RoamZone).New(was[static_cast<size_t>(*v)]);
            const auto at = std::find(is.begin(), is.end(), z);
            if (z < 0 || at == is.end())
                falls = ChangeWhy::Gone;
            else
                now = static_cast<int>(at - is.begin());
            // The field stores a place among the zones in use and names the zone of that place by
            // the zone's own number: its zone at the number it had, whatever its place now, is no
            // change to name; its zone moved to another number is, its place shifting or not.
            if (now) {
                References::Set(W, f, r, slot, now);
                if (z != was[static_cast<size_t>(*v)])
                    note(f, r, slot, *v, *now, ChangeWhy::Followed);
                return;
            }
        } else if (t == Target::MemberPlace) {
            const ScanMembersRec& was = before_.ScanListTable[static_cast<size_t>(hb)].MemberSet;
            if (*v < 0 || *v >= std::clamp<int>(was.cH_Count, 0, 32))
                return;
            const int ch = was.MemberChannels[static_cast<size_t>(*v)];
            const int chNow = InList(before_, Target::Channel, ch) ? id_.of(ListFileKind::Channel).New(ch) : ch;
            const std::vector<int>& slotsOf = scanSlots_[static_cast<size_t>(r)];
            if (!slotsOf.empty()) {
                now = slotsOf[static_cast<size_t>(*v)];
            } else {
                // Its members cell gave the members: the place of its channel among them.
                const ScanMembersRec& is = want_->ScanListTable[static_cast<size_t>(r)].MemberSet;
                const int n = std::clamp<int>(is.cH_Count, 0, 32);
                const auto at = std::find(is.MemberChannels.begin(), is.MemberChannels.begin() + n, chNow);
                now = chNow >= 0 && at != is.MemberChannels.begin() + n ? static_cast<int>(at - is.MemberChannels.begin()) : -1;
            }
            if (*now < 0)
                falls = chNow < 0 ? ChangeWhy::Gone : ChangeWhy::NotMember;
        } else {
            if (!InList(before_, t, *v))
                return;  // the codeplug's own
            const int n = mapped(t, *v);
            if (n < 0)
                falls = ChangeWhy::Gone;
            else if (Takes(before_, t, *v, hb, slot) && !Takes(*want_, t, n, r, slot))
                falls = RefusedWhy(t);
            // A zone's A or B that was one of its members and is not any more takes a member.
            else if ((f == Field::ZoneA || f == Field::ZoneB) && Takes(before_, Target::ZoneMember, *v, hb, slot)
                     && !Takes(*want_, Target::ZoneMember, n, r, slot))
                falls = ChangeWhy::NotMember;
            else
                now = n;
        }
        if (falls) {
            // The record it names changes even where the fallback holds the number it held; where
            // it can name nothing it keeps its number and names nothing in use.
            std::optional<int> low;
            if (info.fallback == References::Fallback::Lowest)
                low = LowestOf(*want_, f, t, r);
            References::Set(W, f, r, slot, info.fallback == References::Fallback::Lowest ? (low ? low : v) : std::nullopt);
            note(f, r, slot, v.value_or(-1), low.value_or(-1), *falls);
            return;
        }
        set(now, ChangeWhy::Followed);
    }
};

// ---- References that must name records in use ----

// Whether a slot names a record of its list that is in use (a place among those there are).
inline bool NamesInUse(const Data& d, Target t, int r, int v)
{
    if (t == Target::MemberPlace)
        return v >= 0 && v < std::clamp<int>(d.ScanListTable[static_cast<size_t>(r)].MemberSet.cH_Count, 0, 32);
    return InList(d, t, v);
}

// Every slot of every row of the table of references, in every holder in use, that names a
// record out of use: a field falling back to the lowest record that can name none keeps what
// it holds. With before (and the maps), one that named the same out of use before in its record
// is the codeplug's own, and a new record's default naming a record not in use before either.
inline QStringList Dangling(const Data& d, const Data* before = nullptr, const Identity* id = nullptr, int max = 12)
{
    QStringList out;
    const References::View v = ViewOf(d);
    for (const References::Info& info : References::Table()) {
        for (int r = 0; r < References::Records(info.holder) && out.size() < max; ++r) {
            if (!References::HolderInUse(v, info.holder, r))
                continue;
            const Target t = TargetIn(d, info.field, r);
            if (t == Target::None)
                continue;
            const int slotsOf = References::Slots(v, info.field, r);
            for (int s = 0; s < slotsOf && out.size() < max; ++s) {
                const std::optional<int> value = References::Get(v, info.field, r, s);
                if (!value || (MemberField(info.field) && *value < 0) || NamesInUse(d, t, r, *value))
                    continue;
                if (info.fallback == References::Fallback::Lowest && !LowestOf(d, info.field, t, r))
                    continue;
                if (before) {
                    const References::View b = ViewOf(*before);
                    const int hb = id ? HolderBefore(*id, info.holder, r) : r;
                    // A new record's default naming a record not in use before either.
                    if ((hb < 0 || !References::HolderInUse(b, info.holder, hb)) && !InList(*before, t, *value))
                        continue;
                    bool own = false;
                    if (hb >= 0 && References::HolderInUse(b, info.holder, hb)) {
                        const Target tb = TargetIn(*before, info.field, hb);
                        for (int k = 0; k < References::Slots(b, info.field, hb) && !own; ++k)
                            own = References::Get(b, info.field, hb, k) == value && tb != Target::None
                                && !NamesInUse(*before, tb, hb, *value);
                    }
                    if (own)
                        continue;
                }
                out << QStringLiteral("%1 of record %2 slot %3 names %4, not in use")
                           .arg(QLatin1String(info.name))
                           .arg(r + 1)
                           .arg(s)
                           .arg(*value);
            }
        }
    }
    return out;
}

// ---- An import answered Yes, judged ----

struct Verdict
{
    QStringList changed;    // fields whose value after is not the one the rule gives (want -> got)
    QStringList unnamed;    // changes the rule gives that the question does not name
    QStringList unchanged;  // items of the question the rule does not give
    QStringList reasons;    // items named with another reason than the rule's
    QStringList notHeld;    // cells not held as written that no item names
    QStringList fromCell;   // items of cells that are held as written
    QStringList problems;   // rows and records the files and the codeplug disagree on
    QStringList dangling;   // references naming records out of use that did not before
    QStringList expected;   // every item the rule gives, for messages
    QStringList how;        // how the rows of the files found their records, for messages
    bool asks = false;      // whether the rule has anything to ask
    Snap want;
    bool ok() const
    {
        return changed.isEmpty() && unnamed.isEmpty() && unchanged.isEmpty() && reasons.isEmpty() && notHeld.isEmpty()
            && fromCell.isEmpty() && problems.isEmpty() && dangling.isEmpty();
    }
    std::string text() const
    {
        QString s;
        const auto part = [&](const char* what, const QStringList& l, int max = 25) {
            if (!l.isEmpty())
                s += QStringLiteral("\n  %1:\n    %2").arg(QLatin1String(what), Lines(l, max).replace(QStringLiteral("\n  "), QStringLiteral("\n    ")));
        };
        part("fields after are not what the rule gives (want -> got)", changed, 40);
        part("changes the question does not name", unnamed);
        part("items of the question the rule does not give", unchanged);
        part("items named with another reason (question, rule)", reasons);
        part("cells not held as written, and no item names them", notHeld);
        part("items of cells that are held as written", fromCell);
        part("rows and records not as the files say", problems);
        part("references naming records out of use", dangling);
        part("the rule's items", expected, 30);
        part("rows and their records", how, 30);
        return s.toStdString();
    }
};

// Whether the import's question says something of its files themselves (a file without records,
// a last line cut off, a list the radio needs left empty): a question the references need not
// give cause for.
inline bool AsksAboutFiles(const Outcome& o)
{
    // The longest fixed piece of the text between its placeholders.
    const auto head = [](long long id) {
        QString best;
        for (const QString& piece : ModFunLang::GetLangText(id).split(QRegularExpression(QStringLiteral("%\\d"))))
            if (piece.trimmed().size() > best.size())
                best = piece.trimmed();
        return best;
    };
    const QStringList heads = {head(99730), head(99819), head(99859)};
    for (const QString& q : o.questions)
        for (const QString& h : heads)
            if (!h.isEmpty() && q.contains(h))
                return true;
    return false;
}

// Whether the import asked as the rule says: when it changes references beyond the cells, and
// otherwise only about its files.
inline bool AskedAsTheRuleSays(const Outcome& o, const Verdict& v)
{
    return o.changeAsked() == v.asks || (o.changeAsked() && AsksAboutFiles(o));
}

// T410_ORACLE_ITEMS=fields compares the question's items by field and holder record only, as
// an import that fills no more of them than those can be compared.
inline bool ItemsByFieldOnly() { return qEnvironmentVariable("T410_ORACLE_ITEMS") == QStringLiteral("fields"); }

using ItemKey = std::tuple<int, int, int, int, int>;
inline ItemKey KeyOf(const ImportChange& c)
{
    return {static_cast<int>(c.field), c.record, c.slot, c.was, c.now};
}

// The single reference cells a file gives anew (a new record's, or one naming another record than
// the field named before) under a name several records carry, nothing beside it telling which:
// each takes the first of them, asked about. A call ID or frequencies beside the name tell the
// records apart where they are one record's (a channel's contact cell goes by its call ID in
// same-name mode alone); a priority channel is one of its list's members. (field, holder) of
// each. beside: in same-name mode, the cells whose name one record carries, the call ID or
// frequencies beside it no record's of the name: that record, asked about.
inline std::set<std::pair<int, int>> SharedCells(const Data& before, const Data& after, const Identity& id,
                                                 const std::map<int, Table>& files,
                                                 std::set<std::pair<int, int>>* besideCells = nullptr)
{
    std::set<std::pair<int, int>> out;
    std::map<int, std::map<QString, std::vector<int>>> names;  // per kind: the records of each name after
    const auto carrying = [&](int kind, const QString& name) {
        auto it = names.find(kind);
        if (it == names.end()) {
            it = names.emplace(kind, std::map<QString, std::vector<int>>{}).first;
            for (int i = 0; i < Capacity(kind); ++i)
                if (InUse(after, kind, i))
                    it->second[CutName(NameOf(after, kind, i), NameBytes(kind))].push_back(i);
        }
        const auto n = it->second.find(name);
        return n == it->second.end() ? std::vector<int>{} : n->second;
    };
    const bool sn = gSameName > 0;
    for (const auto& [kind, table] : files) {
        const ListMap& m = id.of(kind);
        if (!m.replaced)
            continue;
        for (int k = 0; k < static_cast<int>(m.cols.size()); ++k) {
            const Column& col = m.cols[static_cast<size_t>(k)];
            if (col.type != Cell::Ref || col.refs.empty() || !m.Mapped(k))
                continue;
            const Field f = col.refs[0];
            const bool channel = f == Field::ScanPriority1 || f == Field::ScanPriority2;
            for (int n = 0; n < Capacity(kind); ++n) {
                const int row = m.Row(n);
                if (row < 0 || !GivenByCell(id, f, n, 0))
                    continue;
                if (f == Field::OneKeyTarget && TargetIn(after, f, n) != Target::Contact)
                    continue;
                QString cell;
                std::vector<std::optional<double>> beside;
                for (int e = k + 1; e < static_cast<int>(m.cols.size()) && m.cols[static_cast<size_t>(e)].extra; ++e)
                    beside.push_back(std::nullopt);
                // A key's call ID beside its target, in a same-name file read in unique mode too.
                const QString idTitle = Clean(col.title) + QStringLiteral(" ") + T(20510);
                const int extras = static_cast<int>(beside.size());
                if (f == Field::OneKeyTarget && beside.empty())
                    beside.push_back(std::nullopt);
                for (size_t h = 0; h < m.at.size(); ++h) {
                    if (m.at[h] == k)
                        cell = CellAt(table.rows[row], h);
                    else if (m.at[h] > k && m.at[h] <= k + extras)
                        beside[static_cast<size_t>(m.at[h] - k - 1)] = NumberIn(CellAt(table.rows[row], h));
                    else if (f == Field::OneKeyTarget && m.at[h] < 0 && h < static_cast<size_t>(table.header.size())
                             && Clean(table.header[static_cast<qsizetype>(h)]) == idTitle)
                        beside[0] = NumberIn(CellAt(table.rows[row], h));
                }
                if (cell.isEmpty() || std::any_of(col.choices.begin(), col.choices.end(), [&](const auto& c) {
                        return c.first.compare(cell, Qt::CaseInsensitive) == 0;
                    }))
                    continue;
                std::vector<int> of = carrying(col.refKind, CutName(cell, NameBytes(col.refKind)));
                const std::vector<int> ofAll = of;
                if (channel)
                    std::erase_if(of, [&](int i) { return !Takes(after, Target::ScanMember, i, n, 0); });
                std::vector<int> told;
                // Whether what stands beside the name is a record's of it (for a priority channel,
                // of any channel of the name, member or not).
                bool tells = false, given = false;
                if (channel && beside.size() >= 2 && beside[0] && beside[1] && *beside[0] > 0 && *beside[1] > 0) {
                    given = true;
                    const auto on = [&](int i) {
                        const ChannelRec& c = after.ChannelList[static_cast<size_t>(i)];
                        const double tx = c.Dup == 1 ? c.RX_Fre + c.Offset_Fre : c.Dup == 2 ? c.RX_Fre - c.Offset_Fre : c.RX_Fre;
                        return std::abs(c.RX_Fre - *beside[0]) < 5e-6 && std::abs(tx - *beside[1]) < 5e-6;
                    };
                    tells = std::any_of(ofAll.begin(), ofAll.end(), on);
                    for (const int i : of)
                        if (on(i))
                            told.push_back(i);
                } else if (!channel && !beside.empty() && beside[0] && (f == Field::OneKeyTarget || sn)) {
                    given = true;
                    for (const int i : of)
                        if (after.ContactList[static_cast<size_t>(i)].Code == *beside[0])
                            told.push_back(i);
                    tells = !told.empty();
                }
                if (tells) {
                    if (sn || !told.empty())
                        of = told;
                } else if (given && sn && of.size() == 1 && besideCells) {
                    // What stands beside the name is no record's of it: the name tells, and in
                    // same-name mode the question says so.
                    besideCells->insert({static_cast<int>(f), n});
                }
                if (of.size() < 2)
                    continue;
                // A cell naming the record its field named before keeps it (where nothing beside
                // the name says another).
                if (const int o = m.Old(n); o >= 0 && !(given && !tells && sn)) {
                    const std::optional<int> v = References::Get(ViewOf(before), f, o, 0);
                    if (v && InList(before, TargetIn(before, f, o), *v)) {
                        const int now = id.of(col.refKind).replaced ? id.of(col.refKind).New(*v) : *v;
                        if (std::find(of.begin(), of.end(), now) != of.end())
                            continue;
                    }
                }
                out.insert({static_cast<int>(f), n});
            }
        }
    }
    return out;
}

// The import (before -> after) of the files (the kinds it read and did not refuse), answered Yes
// with the question's items, against the rule.
inline Verdict Judge(const Data& before, const Data& after, const std::map<int, Table>& files,
                     const std::vector<ImportChange>& items)
{
    Verdict v;
    Identity id = Identify(before, files);
    for (const auto& [kind, table] : files) {
        const ListMap& m = id.of(kind);
        for (int n = 0; n < static_cast<int>(m.how.size()); ++n)
            if (!m.how[static_cast<size_t>(n)].isEmpty() && m.how[static_cast<size_t>(n)] != QStringLiteral("kept")
                && m.how[static_cast<size_t>(n)] != QStringLiteral("itself"))
                v.how << QStringLiteral("kind %1 record %2: %3").arg(kind).arg(n + 1).arg(m.how[static_cast<size_t>(n)]);
    }
    Settling s(before, after, id);
    v.want = s.Run();
    v.problems = s.problems;
    // A zone's A and B cells, which a file may carry, have no column of the oracle's: where a zone
    // file carries them, the zones' A and B are the cases' own to check.
    if (const auto z = files.find(ListFileKind::Zone); z != files.end())
        for (const QString& title : z->second.header)
            if (Clean(title) == T(20221) || Clean(title) == T(20222))
                for (size_t n = 0; n < v.want->ZoneList.size(); ++n) {
                    v.want->ZoneList[n].CurWorkCH = after.ZoneList[n].CurWorkCH;
                    v.want->ZoneList[n].CurWorkCH_Sub = after.ZoneList[n].CurWorkCH_Sub;
                }
    // Leftovers of records out of use on both sides are no fields of the codeplug.
    for (const QString& line : recorddiff::Diff(*v.want, after))
        if (!line.startsWith(QStringLiteral("unused ")))
            v.changed << line;
    for (const ImportChange& c : s.items)
        v.expected << ItemText(c);
    for (const ImportChange& c : s.cellItems)
        v.expected << ItemText(c);

    // The question's items against the rule's, one for one.
    std::multimap<ItemKey, const ImportChange*> rule;
    for (const ImportChange& c : s.items)
        rule.insert({KeyOf(c), &c});
    std::vector<const ImportChange*> cellItems;
    // A single reference a cell names under a shared name: one item each, for the first record.
    std::set<std::pair<int, int>> beside;
    const std::set<std::pair<int, int>> shared = SharedCells(before, after, id, files, &beside);
    std::set<std::pair<int, int>> sharedGot, sharedZones, besideGot;
    for (const ImportChange& c : items) {
        if (c.was == kFromCell && c.why == ChangeWhy::Beside) {
            // A zone's A and B cells have no column of the oracle's: their items are the cases' own.
            auto& got = c.field == Field::ZoneA || c.field == Field::ZoneB ? sharedZones : besideGot;
            if (!got.insert({static_cast<int>(c.field), c.record}).second)
                v.unchanged << ItemText(c) + QStringLiteral(" (twice)");
            continue;
        }
        if (c.was == kFromCell && c.why == ChangeWhy::Shared && !MemberField(c.field)) {
            // A zone's A and B cells have no column of the oracle's: their items are the cases' own.
            auto& got = c.field == Field::ZoneA || c.field == Field::ZoneB ? sharedZones : sharedGot;
            if (!got.insert({static_cast<int>(c.field), c.record}).second)
                v.unchanged << ItemText(c) + QStringLiteral(" (twice)");
            continue;
        }
        if (c.was == kFromCell) {
            cellItems.push_back(&c);
            continue;
        }
        const auto at = rule.find(KeyOf(c));
        if (at == rule.end()) {
            v.unchanged << ItemText(c);
            continue;
        }
        if (at->second->why != c.why)
            v.reasons << QStringLiteral("%1, the rule: %2").arg(ItemText(c), QLatin1String(WhyName(at->second->why)));
        rule.erase(at);
    }
    for (const auto& [key, c] : rule)
        v.unnamed << ItemText(*c);
    for (const auto& [f, r] : shared)
        if (!sharedGot.count({f, r}))
            v.unnamed << ItemText(ImportChange{0, static_cast<Field>(f), r, -1, kFromCell, -1, ChangeWhy::Shared});
    for (const auto& [f, r] : sharedGot)
        if (!shared.count({f, r}))
            v.unchanged << ItemText(ImportChange{0, static_cast<Field>(f), r, -1, kFromCell, -1, ChangeWhy::Shared});
    for (const auto& [f, r] : beside)
        if (!besideGot.count({f, r}))
            v.unnamed << ItemText(ImportChange{0, static_cast<Field>(f), r, -1, kFromCell, -1, ChangeWhy::Beside});
    for (const auto& [f, r] : besideGot)
        if (!beside.count({f, r}))
            v.unchanged << ItemText(ImportChange{0, static_cast<Field>(f), r, -1, kFromCell, -1, ChangeWhy::Beside});

    // The names of changed members cells that find no member: one item each, with its reason.
    {
        using CellKey = std::tuple<int, int, int>;  // field, record, reason
        std::multiset<CellKey> want, got;
        for (const ImportChange& c : s.cellItems)
            want.insert({static_cast<int>(c.field), c.record, static_cast<int>(c.why)});
        for (const ImportChange* c : cellItems)
            if (s.Modeled(c->field, c->record))
                got.insert({static_cast<int>(c->field), c->record, static_cast<int>(c->why)});
        for (auto it = want.begin(); it != want.end();) {
            const auto g = got.find(*it);
            if (g == got.end()) {
                ++it;
                continue;
            }
            got.erase(g);
            it = want.erase(it);
        }
        const auto text = [](const CellKey& k) {
            ImportChange c{0, static_cast<Field>(std::get<0>(k)), std::get<1>(k), -1, kFromCell, -1, static_cast<ChangeWhy>(std::get<2>(k))};
            return ItemText(c);
        };
        for (auto it = want.begin(); it != want.end();) {
            const auto g = std::find_if(got.begin(), got.end(), [&](const CellKey& k) {
                return std::get<0>(k) == std::get<0>(*it) && std::get<1>(k) == std::get<1>(*it);
            });
            if (g == got.end()) {
                ++it;
                continue;
            }
            v.reasons << QStringLiteral("%1, the rule: %2").arg(text(*g), QLatin1String(WhyName(static_cast<ChangeWhy>(std::get<2>(*it)))));
            got.erase(g);
            it = want.erase(it);
        }
        for (const CellKey& k : want)
            v.unnamed << text(k);
        for (const CellKey& k : got)
            v.unchanged << text(k);
    }

    // Cells the files gave: held as written, or named (a name that finds nothing falls back).
    const Snap now = Take();
    gCodeplug.work = after;
    bool cellsAsk = false;
    std::vector<std::pair<CellPlace, int>> named;  // given cells not held (with their APRS slot)
    // The items a reference cell not held as written needs: one per name that found nothing.
    const auto account = [&](const Table& table, const ListMap& m, const CellPlace& at, const QString& line) {
        const Column& col = m.cols[static_cast<size_t>(at.column)];
        const int holder = static_cast<int>(at.record - 1);
        // Members the oracle worked out from the cell: its items are compared name for name above.
        if (col.type == Cell::RefList && s.Modeled(col.refs[0], holder)) {
            named.push_back({at, -1});
            return;
        }
        // A channel's contact, radio-ID or group-list cell naming a record the codeplug holds
        // finds it (by its name; a contact in same-name mode with the call ID the file gives
        // beside it, in unique mode by that where it tells, else by its name): such a cell is
        // stored as written, in every pair of name modes.
        if (col.type == Cell::Ref && (col.refs[0] == Field::ChannelContact || col.refs[0] == Field::ChannelRadioId
                                      || col.refs[0] == Field::ChannelGroupList)) {
            const int row = m.Row(holder);
            QString cell, id;
            for (size_t h = 0; row >= 0 && h < m.at.size(); ++h) {
                if (m.at[h] == at.column)
                    cell = CellAt(table.rows[row], h);
                if (m.at[h] == at.column + 1 && m.cols[static_cast<size_t>(at.column + 1)].extra)
                    id = CellAt(table.rows[row], h);
            }
            const std::optional<double> code = NumberIn(id);
            const QString name = CutName(cell, NameBytes(col.refKind));
            int byName = 0, byId = 0;
            for (int i = 0; i < Capacity(col.refKind) && !name.isEmpty(); ++i)
                if (InUse(after, col.refKind, i) && CutName(NameOf(after, col.refKind, i), NameBytes(col.refKind)) == name) {
                    ++byName;
                    byId += code && col.refKind == ListFileKind::Contact && after.ContactList[static_cast<size_t>(i)].Code == *code ? 1 : 0;
                }
            if (code && gSameName > 0 ? byId > 0 : byName > 0)
                v.notHeld << line + QStringLiteral(" (the codeplug holds a record of the name the cell gives)");
        }
        int need = 1;
        if (col.type == Cell::RefList) {
            const int row = m.Row(holder);
            QString cell;
            for (size_t h = 0; row >= 0 && h < m.at.size(); ++h)
                if (m.at[h] == at.column)
                    cell = table.rows[row].value(static_cast<qsizetype>(h));
            const QString canon = Canon(col, cell);
            const int names = canon.isEmpty() ? 0 : static_cast<int>(canon.split(QLatin1Char('|')).size());
            const References::View a = ViewOf(after);
            const int kept = References::HolderInUse(a, References::InfoOf(col.refs[0]).holder, holder)
                ? References::Slots(a, col.refs[0], holder)
                : 0;
            need = names - kept;
        }
        int slot = -1;
        if (col.refs[0] == Field::AprsChannels) {
            slot = 0;
            for (int k = 0; k < at.column; ++k) {
                const auto& refs = m.cols[static_cast<size_t>(k)].refs;
                slot += std::find(refs.begin(), refs.end(), Field::AprsChannels) != refs.end() ? 1 : 0;
            }
        }
        int have = 0;
        for (const ImportChange* c : cellItems)
            have += c->record == holder && c->field == col.refs[0] && (slot < 0 || c->slot == slot);
        if (have != need)
            v.notHeld << line + QStringLiteral(" (%1 items of the cell, %2 names that find nothing)").arg(have).arg(need);
        named.push_back({at, slot});
        cellsAsk = cellsAsk || need > 0;
    };
    for (const auto& [kind, table] : files) {
        std::vector<CellPlace> here;
        const QStringList lines = NotAsWritten(kind, table, &id.of(kind), 100000, &here, &id);
        const ListMap& m = id.of(kind);
        size_t p = 0;
        for (const QString& line : lines) {
            const bool ofCell = line.contains(QStringLiteral(" column \""));
            const bool ofRecord = line.contains(QStringLiteral(" is not in use"));
            if ((!ofCell && !ofRecord) || p >= here.size()) {
                v.problems << line;
                continue;
            }
            CellPlace at = here[p++];
            if (at.column < 0) {
                // A list whose members all found nothing: Emptied, and one item per name.
                const int k = ListKind(kind) ? ColumnOfField(m, MembersFieldOf(kind), 0) : -1;
                const bool emptied = k >= 0 && std::any_of(items.begin(), items.end(), [&](const ImportChange& c) {
                    return (c.why == ChangeWhy::Emptied || ItemsByFieldOnly()) && c.record == at.record - 1
                        && c.field == MembersFieldOf(kind);
                });
                if (!emptied) {
                    v.problems << line;
                    continue;
                }
                // Members its record held, not its cell's, left with their reasons.
                if (!GivenByCell(id, MembersFieldOf(kind), static_cast<int>(at.record - 1), -1))
                    continue;
                at.column = k;
                account(table, m, at, line);
                continue;
            }
            const Column& col = m.cols[static_cast<size_t>(at.column)];
            // A name the user had made unique when the import asked is a variant of the file's.
            if (gNameConflictChoice == 1 && col.key)
                continue;
            if (col.refs.empty()) {
                v.notHeld << line;
                continue;
            }
            account(table, m, at, line);
        }
    }
    gCodeplug.work = *now;
    for (const ImportChange* c : cellItems) {
        if (s.Modeled(c->field, c->record))
            continue;
        const bool ofCell = std::any_of(named.begin(), named.end(), [&](const auto& n) {
            const ListMap& m = id.of(n.first.kind);
            const auto& refs = m.cols[static_cast<size_t>(n.first.column)].refs;
            return n.first.record - 1 == c->record && std::find(refs.begin(), refs.end(), c->field) != refs.end()
                && (n.second < 0 || n.second == c->slot);
        });
        if (!ofCell)
            v.fromCell << ItemText(*c);
    }
    if (ItemsByFieldOnly()) {
        // Fields and holders the rule names (its items, and the cells not held as written)
        // against those the question names.
        std::set<std::pair<int, int>> want, got;
        for (const ImportChange& c : s.items)
            want.insert({static_cast<int>(c.field), c.record});
        for (const ImportChange& c : s.cellItems)
            want.insert({static_cast<int>(c.field), c.record});
        want.insert(shared.begin(), shared.end());
        want.insert(beside.begin(), beside.end());
        want.insert(sharedZones.begin(), sharedZones.end());
        for (const auto& [at, slot] : named)
            for (Field f : id.of(at.kind).cols[static_cast<size_t>(at.column)].refs)
                if (std::any_of(items.begin(), items.end(), [&](const ImportChange& c) { return c.field == f && c.record == at.record - 1; }))
                    want.insert({static_cast<int>(f), static_cast<int>(at.record - 1)});
        for (const ImportChange& c : items)
            got.insert({static_cast<int>(c.field), c.record});
        v.unnamed.clear();
        v.unchanged.clear();
        v.reasons.clear();
        v.fromCell.clear();
        QStringList kept;
        for (const QString& l : v.notHeld)
            if (!l.contains(QStringLiteral(" items of the cell, ")))
                kept << l;
        v.notHeld = kept;
        const auto name = [](const std::pair<int, int>& p) {
            return QStringLiteral("%1 of record %2").arg(QLatin1String(References::InfoOf(static_cast<Field>(p.first)).name)).arg(p.second + 1);
        };
        for (const auto& p : want)
            if (!got.count(p))
                v.unnamed << name(p);
        for (const auto& p : got)
            if (!want.count(p))
                v.unchanged << name(p);
    }
    v.asks = !s.items.empty() || !s.cellItems.empty() || cellsAsk || !shared.empty() || !sharedGot.empty() || !sharedZones.empty()
        || !beside.empty() || !besideGot.empty();
    v.dangling = Dangling(after, &before, &id);
    return v;
}

} // namespace importoracle
