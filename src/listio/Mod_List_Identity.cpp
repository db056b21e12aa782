// Which record of the codeplug each row of a list file is. References follow their records, not
// names or numbers alone: a row that keeps its number and its record's other cells under another
// name is that record renamed; a row that carries a record's name and other cells under another
// number is that record moved there. A name alone decides where the cells do not. Every list with
// a name column is matched so, the signalling entries (two-tone, five-tone, ZDC1200) too; a list
// without names (DTMF codes, status messages) keeps its records by number.
#include "listio/Mod_List.h"

#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "core/Mod_Edit_Format.h"
#include "listio/Mod_ListExport.h"
#include "listio/Mod_ListPort.h"
#include "listio/Mod_List_Fun.h"
#include "platform/Numbers.h"

#include <QHash>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>
#include <optional>

namespace {

bool sameName() { return gSameName > 0; }

QString freqKey(double rx, int16_t dup, double offset)
{
    return Mod_Edit::GetFreqText(rx) + QLatin1Char('\n') + Mod_Edit::GetTxFreqText(rx, dup, offset);
}

// A signalling entry's name as its file's cell shows it: a radio pads the name with blanks before
// its NUL, and the cell is read trimmed.
template <std::size_t N>
QString entryName(const FixedText<N>& name)
{
    return ModShowFreFun::TrimNul(ModShowFreFun::RTrimNul(name));
}

// What tells a record of the kind from the others: its name (one longer than its field as a row
// of the file writes it is read back: cut to the field), and in same-name mode a channel's
// frequencies or a contact's call ID beside it.
QString liveKeyAsStored(int kind, size_t i);
QString liveKey(int kind, size_t i)
{
    QString key = liveKeyAsStored(kind, i);
    const qsizetype end = key.indexOf(QLatin1Char('\n'));
    const QString name = end < 0 ? key : key.left(end);
    if (!Mod_ListPort::NameBeyondField(kind, name))
        return key;
    return Mod_ListPort::NameKey(kind, name) + (end < 0 ? QString() : key.mid(end));
}
QString liveKeyAsStored(int kind, size_t i)
{
    switch (kind) {
    case ListFileKind::Channel: {
        const ChannelRec& c = gChannelList[i];
        const QString name = ModShowFreFun::RTrimNul(c.Name);
        return sameName() ? name + QLatin1Char('\n') + freqKey(c.RX_Fre, c.Dup, c.Offset_Fre) : name;
    }
    case ListFileKind::RadioId: return ModShowFreFun::RTrimNul(gRadioIdList[i].Name);
    case ListFileKind::Zone: return ModShowFreFun::RTrimNul(gZoneList[i].ZoneName);
    case ListFileKind::ScanList: return ModShowFreFun::RTrimNul(gScanListTable[i].name);
    case ListFileKind::Contact: {
        const ContactRec& c = gContactList[i];
        const QString name = ModShowFreFun::RTrimNul(c.Name);
        return sameName() ? name + QLatin1Char('\n') + QString::number(c.Code) : name;
    }
    case ListFileKind::GCallList: return ModShowFreFun::RTrimNul(gGCallList[i].G_Name);
    case ListFileKind::RoamChannel: return ModShowFreFun::RTrimNul(gRoamChannelList[i].WCName);
    case ListFileKind::RoamZone: return ModShowFreFun::RTrimNul(gRoamZoneList[i].Name);
    case ListFileKind::Tone2Code: return entryName(gTone2.Codes[i].ToneShow);
    // One longer than the radio keeps (an older file's) as its row is read back: cut to it.
    case ListFileKind::Tone5Code:
        return ModShowFreFun::TrimNul(entryName(gTone5.IdList[i].ToneShow).left(Mod_ListPort::kTone5NameChars));
    case ListFileKind::MdcCode: return entryName(gMdc.IdList[i].Name);
    default: return {};
    }
}

QString stagedKey(int kind, size_t i)
{
    const ImportStaging& s = gImport();
    switch (kind) {
    case ListFileKind::Channel: {
        const ChannelRec& c = s.Channels[i];
        const QString name = ModShowFreFun::RTrimNul(c.Name);
        return sameName() ? name + QLatin1Char('\n') + freqKey(c.RX_Fre, c.Dup, c.Offset_Fre) : name;
    }
    case ListFileKind::RadioId: return ModShowFreFun::RTrimNul(s.RadioIds[i].Name);
    case ListFileKind::Zone: return ModShowFreFun::RTrimNul(s.Zones[i].ZoneName);
    case ListFileKind::ScanList: return ModShowFreFun::RTrimNul(s.ScanLists[i].name);
    case ListFileKind::Contact: {
        const ContactRec& c = s.Contacts[i];
        const QString name = ModShowFreFun::RTrimNul(c.Name);
        return sameName() ? name + QLatin1Char('\n') + QString::number(c.Code) : name;
    }
    case ListFileKind::GCallList: return ModShowFreFun::RTrimNul(s.GCallLists[i].G_Name);
    case ListFileKind::RoamChannel: return ModShowFreFun::RTrimNul(s.RoamChannels[i].WCName);
    case ListFileKind::RoamZone: return ModShowFreFun::RTrimNul(s.RoamZones[i].Name);
    case ListFileKind::Tone2Code: return entryName(s.Tone2Codes[i].ToneShow);
    case ListFileKind::Tone5Code: return entryName(s.Tone5Ids[i].ToneShow);
    case ListFileKind::MdcCode: return entryName(s.MdcIds[i].Name);
    default: return {};
    }
}

// What each record's stored name is to the look-ups, as last worked out, with the name it was
// worked out for and the code pages counted in: whether it lies beyond its field, and the key it
// is found by. Every row of a file asks it of the records it may be, each reading again; a name
// changed since is worked out anew.
struct NameMemo
{
    int codePages = -1;
    std::vector<QString> names;
    std::vector<int8_t> beyond;  // -1 not worked out
    std::vector<QString> keys;
    std::vector<uint8_t> keyKnown;
};
std::array<NameMemo, ListFileKind::Count> gNameMemo;

// The memo of record i, made afresh where its name is another now.
NameMemo& memoOf(int kind, size_t i, QStringView name)
{
    NameMemo& m = gNameMemo[static_cast<size_t>(kind)];
    if (const int codePages = ModShowFreFun::RadioTextCodePage() * 65536 + ModShowFreFun::TextCodePage();
        codePages != m.codePages) {
        m = {};
        m.codePages = codePages;
    }
    if (i >= m.names.size()) {
        const size_t size = std::max(i + 1, static_cast<size_t>(std::max(0L, Mod_ListPort::GetListCapacity(kind))));
        m.names.resize(size);
        m.beyond.resize(size, -1);
        m.keys.resize(size);
        m.keyKnown.resize(size, 0);
    }
    if ((m.beyond[i] >= 0 || m.keyKnown[i]) && m.names[i] == name)
        return m;
    m.names[i] = name.toString();
    m.beyond[i] = -1;
    m.keyKnown[i] = 0;
    return m;
}

bool liveNameBeyondField(int kind, size_t i, QStringView name)
{
    // A name that surely fits needs no memo.
    if (Mod_ListPort::StoredAsIs(kind, name))
        return false;
    if (kind < 0 || kind >= ListFileKind::Count)
        return Mod_ListPort::NameBeyondField(kind, name);
    NameMemo& m = memoOf(kind, i, name);
    if (m.beyond[i] < 0)
        m.beyond[i] = Mod_ListPort::NameBeyondField(kind, name) ? 1 : 0;
    return m.beyond[i] > 0;
}

// The key record i's stored name (trimmed) is found by: the name cut to its field where it lies
// beyond it.
QString liveNameKey(int kind, size_t i, QStringView name)
{
    if (Mod_ListPort::StoredAsIs(kind, name) || kind < 0 || kind >= ListFileKind::Count)
        return Mod_ListPort::NameKey(kind, name.toString());
    NameMemo& m = memoOf(kind, i, name);
    if (!m.keyKnown[i]) {
        m.keys[i] = Mod_ListPort::NameKey(kind, m.names[i]);
        m.keyKnown[i] = 1;
    }
    return m.keys[i];
}

QString liveName(int kind, size_t i)
{
    switch (kind) {
    case ListFileKind::Channel: case ListFileKind::Contact: return Mod_ListPort::LiveNameKey(kind, i);
    default: return liveKey(kind, i);
    }
}
QString stagedName(int kind, size_t i)
{
    const ImportStaging& s = gImport();
    switch (kind) {
    case ListFileKind::Channel: return ModShowFreFun::RTrimNul(s.Channels[i].Name);
    case ListFileKind::Contact: return ModShowFreFun::RTrimNul(s.Contacts[i].Name);
    default: return stagedKey(kind, i);
    }
}

// A cell beside a name (a frequency, a call ID) by the value it writes, so that "439.825" and
// "439.82500" tell the same record; a text that is no number as it stands (trimmed).
QString valueKey(const QString& cell)
{
    const QString t = ModShowFreFun::TrimNul(cell);
    // Whole numbers as the export writes them (a call ID) are their own key: no conversion.
    if (!t.isEmpty() && t.size() <= 15 && (t.size() == 1 || t[0] != u'0')
        && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return t;
    const std::optional<double> v = t.startsWith(QLatin1Char('&')) ? std::nullopt : platform::num::toDouble(t);
    return v ? QString::number(*v, 'g', 17) : t;
}

// The columns beside its name that tell a record of the kind from others of its name.
std::vector<int> besideColumns(int kind)
{
    if (sameName() && kind == ListFileKind::Channel)
        return {2, 3};
    if (sameName() && kind == ListFileKind::Contact)
        return {1};
    return {};
}

// The name the import gives record i, without a copy (channels and contacts).
std::optional<QStringView> stagedNameView(int kind, size_t i)
{
    const ImportStaging& s = gImport();
    switch (kind) {
    case ListFileKind::Channel: return ModShowFreFun::RTrimNulView(s.Channels[i].Name.view());
    case ListFileKind::Contact: return ModShowFreFun::RTrimNulView(s.Contacts[i].Name.view());
    default: return std::nullopt;
    }
}

// Whether cells (trimmed) name records of a list by the names the import gives them: what every
// cell asks is looked up once for the list.
class NamesNow
{
public:
    explicit NamesNow(int kind)
        : kind_(kind), s_(gImport()),
          now_(kind >= 0 && kind < ListFileKind::Count && s_.ImportedKinds[static_cast<size_t>(kind)]
                   ? &s_.RecordNow[static_cast<size_t>(kind)]
                   : nullptr)
    {
    }
    // Whether a cell names record old (before the import).
    bool operator()(int old, QStringView cell) const
    {
        if (!now_ || old < 0 || static_cast<size_t>(old) >= now_->size() || (*now_)[static_cast<size_t>(old)] < 0)
            return false;
        const size_t now = static_cast<size_t>((*now_)[static_cast<size_t>(old)]);
        // The name as written first, as the list stores it where that differs (a name cut to its field).
        QStringView view;
        switch (kind_) {
        case ListFileKind::Channel: view = s_.Channels[now].Name.view(); break;
        case ListFileKind::Contact: view = s_.Contacts[now].Name.view(); break;
        default: return Mod_ListPort::StoredName(kind_, cell.toString()) == stagedName(kind_, now);
        }
        // A stored name holds no more units than its field: a longer cell is cut to it first.
        if (cell.size() <= view.size() && ModShowFreFun::RTrimNulView(view) == cell)
            return true;
        return Mod_ListPort::StoredName(kind_, cell.toString()) == stagedName(kind_, now);
    }

private:
    int kind_;
    const ImportStaging& s_;
    const std::vector<int>* now_;
};

// Whether a cell (trimmed) names record old of a list by the name the import gives it.
bool namesNow(int kind, int old, QStringView cell) { return NamesNow(kind)(old, cell); }

// A piece of a cell as the cell would be trimmed: without the blanks around it, cut before a NUL.
QStringView trimmedPiece(QStringView text, qsizetype from, qsizetype to)
{
    const QChar* d = text.data();
    while (from < to && d[from] == u' ')
        ++from;
    while (to > from && d[to - 1] == u' ')
        --to;
    for (qsizetype i = from; i < to; ++i)
        if (d[i].unicode() == 0)
            return QStringView(d + from, i - from);
    return QStringView(d + from, to - from);
}
// Where the piece of a members cell starting at from ends: its "|" or the cell's end.
qsizetype pieceEnd(QStringView text, qsizetype from)
{
    const QChar* d = text.data();
    const qsizetype n = text.size();
    while (from < n && d[from] != u'|')
        ++from;
    return from;
}

// The records of another list a reference column of record o (before the import) names, in the
// order its cell writes them, with that list's kind; empty where the column names none.
std::pair<int, std::vector<int>> namedRecords(int kind, int o, int col)
{
    const size_t i = static_cast<size_t>(o);
    switch (kind) {
    case ListFileKind::Channel: {
        const ChannelRec& c = gChannelList[i];
        switch (col) {
        case 9: return {ListFileKind::Contact, {c.Call_ID}};
        case 10: return {ListFileKind::RadioId, {c.Own_ID}};
        case 21: return {ListFileKind::GCallList, {c.GroupID - 1}};
        default: return {};
        }
    }
    case ListFileKind::Zone: {
        const ZoneRec& z = gZoneList[i];
        switch (col) {
        case 2: return {ListFileKind::Channel, {z.MemberSet.Members.begin(), z.MemberSet.Members.begin() + std::clamp<int>(z.MemberSet.CH_Count, 0, 16)}};
        case 3: return {ListFileKind::Channel, {z.CurWorkCH}};
        case 4: return {ListFileKind::Channel, {z.CurWorkCH_Sub}};
        default: return {};
        }
    }
    case ListFileKind::ScanList: {
        const ScanListRec& l = gScanListTable[i];
        switch (col) {
        case 2:
            return {ListFileKind::Channel,
                    {l.MemberSet.MemberChannels.begin(), l.MemberSet.MemberChannels.begin() + std::clamp<int>(l.MemberSet.cH_Count, 0, 32)}};
        // The two fixed choices are no channel's.
        case 5: return {ListFileKind::Channel, {l.Settings.Scn_PriorityCH1 >= 2 ? l.Settings.Scn_PriorityCH1 - 2 : -1}};
        case 6: return {ListFileKind::Channel, {l.Settings.Scn_PriorityCH2 >= 2 ? l.Settings.Scn_PriorityCH2 - 2 : -1}};
        default: return {};
        }
    }
    case ListFileKind::GCallList:
        if (col == 2 && !gImport().GroupListWideHeader) {
            const GCallListRec& g = gGCallList[i];
            return {ListFileKind::Contact, {g.Members.begin(), g.Members.begin() + std::clamp<int>(g.G_Count, 0, 64)}};
        }
        return {};
    case ListFileKind::RoamZone:
        if (col == 2) {
            const RoamZoneRec& z = gRoamZoneList[i];
            return {ListFileKind::RoamChannel, {z.Members.begin(), z.Members.begin() + std::clamp<int>(z.RomaCH_Count, 0, 64)}};
        }
        return {};
    default: return {};
    }
}

// Whether a reference cell of a row says what the export wrote for record o (before the import)
// once the records it names are taken as this import's files give them: a cell naming a record
// the import renamed, or moved, by its new name is the same cell.
bool sameReference(int kind, int o, int col, QStringView cell, QStringView exported)
{
    if (o < 0)
        return false;
    const auto [target, named] = namedRecords(kind, o, col);
    if (named.empty() || !gImport().ImportedKinds[static_cast<size_t>(target)])
        return false;
    // A list's members are names between "|" (one member or several); another reference one name.
    const bool members = col == 2 && kind != ListFileKind::Channel;
    if (!members)
        return namesNow(target, named[0], ModShowFreFun::TrimNulView(cell));
    // A list's members, one name each between "|", in their order.
    const NamesNow names(target);
    qsizetype a = 0, b = 0;
    for (size_t m = 0; m < named.size(); ++m) {
        if (a > cell.size() || b > exported.size())
            return false;
        const qsizetype ae = pieceEnd(cell, a), be = pieceEnd(exported, b);
        const QStringView piece = trimmedPiece(cell, a, ae);
        if (piece != trimmedPiece(exported, b, be) && !names(named[m], piece))
            return false;
        a = ae + 1;
        b = be + 1;
    }
    // As many names as the record held members.
    return a == cell.size() + 1 && b == exported.size() + 1;
}

} // namespace

namespace Mod_ListPort {

std::optional<QStringView> StoredNameView(int kind, size_t i)
{
    switch (kind) {
    case ListFileKind::Channel: return ModShowFreFun::RTrimNulView(gChannelList[i].Name.view());
    case ListFileKind::Contact: return ModShowFreFun::RTrimNulView(gContactList[i].Name.view());
    default: return std::nullopt;
    }
}

QString LiveNameKey(int kind, size_t i)
{
    if (const std::optional<QStringView> name = StoredNameView(kind, i))
        return liveNameKey(kind, i, *name);
    return {};
}

std::optional<QStringView> LiveNameView(int kind, size_t i)
{
    const std::optional<QStringView> name = StoredNameView(kind, i);
    // A name longer than its field is compared as its row's cell reads back.
    if (!name || liveNameBeyondField(kind, i, *name))
        return std::nullopt;
    return name;
}


int KindOfTarget(References::Target t)
{
    using References::Target;
    switch (References::ListOf(t)) {
    case Target::Contact: return ListFileKind::Contact;
    case Target::RadioId: return ListFileKind::RadioId;
    case Target::GroupList: return ListFileKind::GCallList;
    case Target::Channel: return ListFileKind::Channel;
    case Target::Zone: case Target::NamedZone: return ListFileKind::Zone;
    case Target::ScanList: return ListFileKind::ScanList;
    case Target::RoamChannel: return ListFileKind::RoamChannel;
    case Target::RoamZone: return ListFileKind::RoamZone;
    case Target::Dtmf: return ListFileKind::DtmfCode;
    case Target::Tone2: return ListFileKind::Tone2Code;
    case Target::Tone5: return ListFileKind::Tone5Code;
    case Target::Mdc: return ListFileKind::MdcCode;
    case Target::StatusMsg: return ListFileKind::StatusMsg;
    case Target::QuickCall: return ListFileKind::QuickCall;
    default: return -1;
    }
}

std::vector<int> ReadingOrder(const std::vector<int>& kinds)
{
    const auto rank = [](int kind) {
        switch (kind) {
        case ListFileKind::GCallList: case ListFileKind::RoamZone: case ListFileKind::OneKey: return 1;
        case ListFileKind::Channel: return 2;
        case ListFileKind::Zone: case ListFileKind::ScanList: case ListFileKind::Aprs: return 3;
        default: return 0;
        }
    };
    std::vector<int> order = kinds;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rank(a) < rank(b); });
    return order;
}

int KindOfHolder(References::Holder h)
{
    using References::Holder;
    switch (h) {
    case Holder::Channel: return ListFileKind::Channel;
    case Holder::Zone: return ListFileKind::Zone;
    case Holder::ScanList: return ListFileKind::ScanList;
    case Holder::GroupList: return ListFileKind::GCallList;
    case Holder::RoamZone: return ListFileKind::RoamZone;
    case Holder::OneKey: return ListFileKind::OneKey;
    case Holder::QuickCall: return ListFileKind::QuickCall;
    case Holder::Aprs: return ListFileKind::Aprs;
    default: return -1;
    }
}

int NameColumn(int kind)
{
    switch (kind) {
    case ListFileKind::Channel: case ListFileKind::Zone: case ListFileKind::ScanList: case ListFileKind::GCallList:
    case ListFileKind::RoamZone:
        return 1;
    case ListFileKind::RadioId: return 2;
    case ListFileKind::Contact: return 3;
    case ListFileKind::RoamChannel: return 5;
    // The signalling entries' names: channels and calls name the entries by number, but a row
    // carries its entry by its name.
    case ListFileKind::Tone2Code: return 3;
    case ListFileKind::Tone5Code: return 4;
    case ListFileKind::MdcCode: return 6;
    default: return -1;
    }
}

// A unit below 0x80 in one byte, below 0x800 in two, the others (surrogates one by one) in three,
// as UTF-8 writes them: a row of Latin letters in little more than half the room of UTF-16.
char* FileRow::PutUnits(QStringView text, char* out)
{
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        // Four 7-bit units at a time, a byte each (the bytes are taken from their lanes in the
        // order the units stand, whichever the machine's byte order).
        if (i + 4 <= n) {
            uint64_t w;
            std::memcpy(&w, p + i, sizeof w);
            if ((w & 0xFF80FF80FF80FF80ull) == 0) {
                const uint32_t b = static_cast<uint32_t>((w & 0xFF) | ((w >> 8) & 0xFF00) | ((w >> 16) & 0xFF0000)
                                                         | ((w >> 24) & 0xFF000000));
                std::memcpy(out, &b, sizeof b);
                out += 4;
                i += 4;
                continue;
            }
        }
        const char16_t u = p[i++];
        if (u < 0x80) {
            *out++ = static_cast<char>(u);
        } else if (u < 0x800) {
            *out++ = static_cast<char>(0xC0 | (u >> 6));
            *out++ = static_cast<char>(0x80 | (u & 0x3F));
        } else {
            *out++ = static_cast<char>(0xE0 | (u >> 12));
            *out++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

namespace {
// The units PutUnits wrote from in to end, read back into out; returns the end of what it wrote.
QChar* getUnits(const uchar* in, const uchar* end, QChar* out)
{
    while (in < end) {
        char16_t u = *in++;
        if (u >= 0xE0) {
            u = static_cast<char16_t>(((u & 0x0F) << 12) | ((in[0] & 0x3F) << 6) | (in[1] & 0x3F));
            in += 2;
        } else if (u >= 0xC0) {
            u = static_cast<char16_t>(((u & 0x1F) << 6) | (in[0] & 0x3F));
            in += 1;
        }
        *out++ = QChar(u);
    }
    return out;
}
} // namespace

QString FileRow::cell(qsizetype index) const
{
    // The join is one byte of its own: no unit of several bytes holds it.
    const auto* in = reinterpret_cast<const uchar*>(text.data());
    const auto* end = in + text.size();
    qsizetype i = 0;
    while (i < index && in < end)
        if (*in++ == kCellJoin)
            ++i;
    if (i < index)
        return {};
    const uchar* stop = in;
    while (stop < end && *stop != kCellJoin)
        ++stop;
    QString units(stop - in, Qt::Uninitialized);
    units.truncate(getUnits(in, stop, units.data()) - units.data());
    return units;
}

QStringList FileRow::cells() const
{
    // Read back into a buffer of the stack, each cell made once from it.
    QVarLengthArray<char16_t, 256> units(text.size());
    const auto* in = reinterpret_cast<const uchar*>(text.data());
    const QChar* const begin = reinterpret_cast<const QChar*>(units.data());
    const QChar* const end = getUnits(in, in + text.size(), reinterpret_cast<QChar*>(units.data()));
    QStringList cells;
    cells.reserve(std::count(begin, end, QChar(kCellJoin)) + 1);
    const QChar* from = begin;
    for (const QChar* p = begin;; ++p)
        if (p == end || *p == QChar(kCellJoin)) {
            cells.emplace_back(from, p - from);
            if (p == end)
                break;
            from = p + 1;
        }
    return cells;
}

QStringList RowCells(int kind, const FileRow& row, const std::vector<int>& columnMap, const std::vector<int>& exportPos)
{
    if (!row.asExported && !row.butName)
        return row.cells();
    QStringList exported;
    try {
        exported = Mod_ListExport::DataCells(kind, row.record);
    } catch (const Mod_ListExport::RowError&) {
    }
    QStringList cells;
    cells.reserve(static_cast<qsizetype>(columnMap.size()));
    for (const int col : columnMap) {
        const int at = col >= 0 && col < static_cast<int>(exportPos.size()) ? exportPos[static_cast<size_t>(col)] : -1;
        cells << (at >= 0 && at < exported.size() ? exported[at] : QString());
    }
    if (row.butName) {
        const int nameColumn = NameColumn(kind);
        const QString name = row.cells().value(0);
        for (size_t c = 0; c < columnMap.size(); ++c)
            if (columnMap[c] == nameColumn && nameColumn >= 0)
                cells[static_cast<qsizetype>(c)] = name;
    }
    return cells;
}

bool IdentityReadsCells(int kind, bool numbered)
{
    return NameColumn(kind) >= 0 && (numbered || !besideColumns(kind).empty());
}

namespace {
// CarriesExported over any cells that index as views (a row's cells split, or views of a held row).
template <typename Cells>
bool carriesExported(int kind, const Cells& cells, const QStringList& exported, const std::vector<int>& columnMap,
                     const std::vector<int>& exportPos, int record)
{
    if (exported.isEmpty())
        return false;
    const int nameColumn = NameColumn(kind);
    for (qsizetype c = 0; c < cells.size() && c < static_cast<qsizetype>(columnMap.size()); ++c) {
        const int col = columnMap[static_cast<size_t>(c)];
        if (col <= 0 || col == nameColumn || col >= static_cast<int>(exportPos.size()))
            continue;
        const int at = exportPos[static_cast<size_t>(col)];
        if (at < 0 || at >= exported.size())
            continue;
        const QStringView cell = cells[c];
        if (cell != exported[at] && ModShowFreFun::TrimNulView(cell) != ModShowFreFun::TrimNulView(exported[at])
            && !sameReference(kind, record, col, cell, exported[at])
            && !SameCellValue(kind, record + 1, col, cell, exported[at]))
            return false;
    }
    return true;
}
} // namespace

bool CarriesExported(int kind, const QStringList& cells, const QStringList& exported, const std::vector<int>& columnMap,
                     const std::vector<int>& exportPos, int record)
{
    return carriesExported(kind, cells, exported, columnMap, exportPos, record);
}

bool CarriesExported(int kind, const FileRow& row, const QStringList& exported, const std::vector<int>& columnMap,
                     const std::vector<int>& exportPos, int record)
{
    if (row.asExported || row.butName)
        return CarriesExported(kind, RowCells(kind, row, columnMap, exportPos), exported, columnMap, exportPos, record);
    if (exported.isEmpty())
        return false;
    QVarLengthArray<char16_t, 256> units(row.text.size());
    const auto* in = reinterpret_cast<const uchar*>(row.text.data());
    const QChar* end = getUnits(in, in + row.text.size(), reinterpret_cast<QChar*>(units.data()));
    const QStringView text(units.data(), end - reinterpret_cast<const QChar*>(units.data()));
    QVarLengthArray<QStringView, 64> cells;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == QChar(FileRow::kCellJoin)) {
            cells.push_back(text.sliced(from, i - from));
            from = i + 1;
        }
    return carriesExported(kind, cells, exported, columnMap, exportPos, record);
}

bool SameReferenceCell(int kind, int record, int column, QStringView cell, QStringView exported)
{
    return sameReference(kind, record, column, cell, exported);
}

int QuickColumn(int kind)
{
    switch (kind) {
    case ListFileKind::Channel: return 2;
    case ListFileKind::Contact: return 1;
    default: return -1;
    }
}

bool QuickMayBe(int kind, int i, QStringView cell)
{
    switch (kind) {
    case ListFileKind::Channel: {
        const QString rx = platform::num::format(gChannelList[static_cast<size_t>(i)].RX_Fre, QStringLiteral("#0.00000"));
        return cell == rx || SameCellValue(kind, i + 1, QuickColumn(kind), cell, rx);
    }
    case ListFileKind::Contact: {
        // A call ID as written in digits, compared without a text of its own: another number is
        // another contact; anything else is for the cells' comparison to judge.
        if (cell.isEmpty() || cell.size() > 10)
            return true;
        long long v = 0;
        for (const QChar c : cell) {
            if (c < u'0' || c > u'9')
                return true;
            v = v * 10 + (c.unicode() - u'0');
        }
        return v == gContactList[static_cast<size_t>(i)].Code;
    }
    default: return true;
    }
}

bool BesideAsExported(int kind, const QStringList& cells, const QStringList& exported, const std::vector<int>& columnMap,
                      const std::vector<int>& exportPos)
{
    const std::vector<int> beside = besideColumns(kind);
    if (beside.empty())
        return true;
    for (qsizetype c = 0; c < cells.size() && c < static_cast<qsizetype>(columnMap.size()); ++c) {
        const int col = columnMap[static_cast<size_t>(c)];
        if (std::find(beside.begin(), beside.end(), col) == beside.end())
            continue;
        const int at = col < static_cast<int>(exportPos.size()) ? exportPos[static_cast<size_t>(col)] : -1;
        if (at < 0 || at >= exported.size() || !SameCellValue(kind, -1, col, cells[c], exported[at]))
            return false;
    }
    return true;
}

std::vector<int> IdentifyRows(int kind, bool numbered, const std::vector<FileRow>& rows,
                              const std::vector<int>& columnMap, const std::vector<int>& exportPos,
                              const QHash<long, QStringList>* known, IdentityKeys* keys)
{
    const long capacity = GetListCapacity(kind);
    std::vector<int> was(rows.size(), -1);
    auto valid = [capacity](long rec) { return rec >= 1 && rec <= capacity; };
    const int nameColumn = NameColumn(kind);
    // A record is its number where the list has no names.
    if (nameColumn < 0) {
        for (size_t r = 0; r < rows.size(); ++r)
            if (valid(rows[r].record) && rows[r].inUse && LiveRecordInUse(kind, rows[r].record))
                was[r] = static_cast<int>(rows[r].record - 1);
        return was;
    }
    // In same-name mode a channel's name goes with its frequencies, a contact's with its call ID:
    // as the row's cells write them and as the export wrote them for a record before (a cell a
    // radio's value made the row refuse still tells its record).
    const std::vector<int> beside = besideColumns(kind);
    auto cellKey = [&](const QString& name, const QStringList& cells, bool exported) {
        QString key = name;
        for (const int col : beside) {
            QString text;
            if (exported) {
                const int at = col < static_cast<int>(exportPos.size()) ? exportPos[static_cast<size_t>(col)] : -1;
                text = at >= 0 ? cells.value(at) : QString();
            } else {
                for (qsizetype c = 0; c < cells.size() && c < static_cast<qsizetype>(columnMap.size()); ++c)
                    if (columnMap[static_cast<size_t>(c)] == col)
                        text = cells[c];
            }
            key += QLatin1Char('\n') + valueKey(text);
        }
        return key;
    };
    auto oldKey = [&](int o) {
        if (beside.empty())
            return liveKey(kind, static_cast<size_t>(o));
        QStringList cells;
        try {
            cells = Mod_ListExport::DataCells(kind, o + 1);
        } catch (const Mod_ListExport::RowError&) {
        }
        return cellKey(liveName(kind, static_cast<size_t>(o)), cells, true);
    };
    // A row's name as its file writes it (a duplicate the import renames is still found by it).
    auto rowName = [&](size_t r) {
        return rows[r].name.isNull() ? stagedName(kind, static_cast<size_t>(rows[r].record - 1)) : rows[r].name;
    };
    // Each row's made once: the passes that look a row up by its key ask it again.
    std::vector<QString> rowKeys;
    std::vector<bool> rowKeyMade;
    auto rowKey = [&](size_t r) -> const QString& {
        if (rowKeys.empty()) {
            rowKeys.resize(rows.size());
            rowKeyMade.assign(rows.size(), false);
        }
        QString& key = rowKeys[r];
        if (rowKeyMade[r])
            return key;
        rowKeyMade[r] = true;
        const size_t n = static_cast<size_t>(rows[r].record - 1);
        const QString name = rows[r].name.isNull() ? stagedName(kind, n) : rows[r].name;
        if (beside.empty()) {
            key = rows[r].name.isNull() ? stagedKey(kind, n) : rows[r].name;
        } else if (rows[r].asExported || rows[r].butName) {
            key = cellKey(name, RowCells(kind, rows[r], columnMap, exportPos), false);
        } else {
            // The cells beside the name alone, read out of the row's text.
            key = name;
            for (const int col : beside) {
                qsizetype at = -1;
                for (size_t c = 0; c < columnMap.size(); ++c)
                    if (columnMap[c] == col)
                        at = static_cast<qsizetype>(c);
                key += QLatin1Char('\n') + valueKey(at < 0 ? QString() : rows[r].cell(at));
            }
        }
        return key;
    };
    // The records in use before by key, lowest first, built only where a row needs them (a file
    // whose rows keep their numbers and names never does). The keys view the names where the
    // codeplug holds them, else texts of their own.
    IdentityKeys ownKeys;
    IdentityKeys& k = keys ? *keys : ownKeys;
    QHash<QStringView, int>& firstOfKey = k.firstOfKey;
    std::vector<QString>& keyTexts = k.keyTexts;
    std::vector<int>& nextOfKey = k.nextOfKey;
    auto buildKeys = [&] {
        k.built = true;
        nextOfKey.assign(static_cast<size_t>(std::max(0L, capacity)), -1);
        firstOfKey.reserve(static_cast<qsizetype>(capacity));
        for (long i = capacity; i >= 1; --i)
            if (LiveRecordInUse(kind, i)) {
                const int o = static_cast<int>(i - 1);
                std::optional<QStringView> key = beside.empty() ? LiveNameView(kind, static_cast<size_t>(o)) : std::nullopt;
                if (!key) {
                    if (keyTexts.empty())
                        keyTexts.reserve(static_cast<size_t>(capacity));
                    keyTexts.push_back(oldKey(o));
                    key = keyTexts.back();
                }
                auto it = firstOfKey.find(*key);
                if (it == firstOfKey.end()) {
                    firstOfKey.insert(*key, o);
                } else {
                    nextOfKey[static_cast<size_t>(o)] = *it;
                    *it = o;
                }
            }
    };
    std::vector<bool> claimed(static_cast<size_t>(std::max(0L, capacity)), false);
    auto claim = [&](size_t r, int o) {
        was[r] = o;
        claimed[static_cast<size_t>(o)] = true;
    };
    // The first record of the key no earlier row took; -1 for none. A row without a name is found
    // by no name, but for the signalling entries, whose names are labels a technician may leave
    // blank: there no name is a name like any other (a nameless row moved carries its tones).
    const bool blankIsName =
        kind == ListFileKind::Tone2Code || kind == ListFileKind::Tone5Code || kind == ListFileKind::MdcCode;
    auto ofKey = [&](const QString& key, int other) {
        if ((key.isEmpty() && !blankIsName) || key.startsWith(QLatin1Char('\n')))
            return -1;
        if (!k.built)
            buildKeys();
        const auto it = firstOfKey.constFind(QStringView(key));
        for (int o = it == firstOfKey.cend() ? -1 : *it; o >= 0; o = nextOfKey[static_cast<size_t>(o)])
            if (!claimed[static_cast<size_t>(o)] && o != other)
                return o;
        return -1;
    };
    if (!numbered) {
        for (size_t r = 0; r < rows.size(); ++r)
            if (valid(rows[r].record))
                if (const int o = ofKey(rowKey(r), -1); o >= 0)
                    claim(r, o);
        return was;
    }
    // Whether a row's cells other than its number and name say what the export writes for record o.
    // The reader compared a row with the record of its number; another record's row is built here,
    // the last one kept (rows of one name ask about the same record).
    int exportedOf = -1;
    QStringList exported;
    auto carries = [&](size_t r, int o) {
        if (o == static_cast<int>(rows[r].record - 1) && rows[r].carriesOwn >= 0)
            return rows[r].carriesOwn > 0;
        // What the reader found as it read the row.
        if (o == rows[r].stagedFrom)
            return true;
        if (o == rows[r].notCarried)
            return false;
        if (o != exportedOf) {
            exportedOf = o;
            exported.clear();
            if (const auto it = known ? known->constFind(o + 1) : QHash<long, QStringList>::const_iterator();
                known && it != known->cend()) {
                exported = *it;
            } else {
                try {
                    exported = Mod_ListExport::DataCells(kind, o + 1);
                } catch (const Mod_ListExport::RowError&) {
                }
            }
        }
        return CarriesExported(kind, rows[r], exported, columnMap, exportPos, o);
    };
    // A row that leaves its record out of use is that record gone; one that names no record in
    // use before, and leaves its own out of use, is none.
    auto open = [&](size_t r) { return was[r] < 0 && valid(rows[r].record); };
    auto own = [&](size_t r) { return static_cast<int>(rows[r].record - 1); };
    auto ownFree = [&](size_t r) {
        const int n = own(r);
        return LiveRecordInUse(kind, n + 1) && !claimed[static_cast<size_t>(n)];
    };
    // Whether a row names the record of its number by its name.
    auto keepsName = [&](size_t r) {
        const size_t n = static_cast<size_t>(own(r));
        const std::optional<QStringView> row =
            rows[r].name.isNull() ? stagedNameView(kind, n) : std::optional<QStringView>(rows[r].name);
        // The name as stored first: a row that keeps it needs no more.
        const std::optional<QStringView> stored = StoredNameView(kind, n);
        if (stored && row && *stored == *row)
            return true;
        // A stored name is found by itself or by a beginning of it, blanks around it dropped: one
        // that begins otherwise is not the row's, whatever its field keeps of it.
        if (stored && row && !stored->startsWith(*row) && !ModShowFreFun::TrimNulView(*stored).startsWith(*row))
            return false;
        const std::optional<QStringView> live = LiveNameView(kind, n);
        if (live && row)
            return *live == *row;
        return rowName(r) == liveName(kind, n);
    };
    // In same-name mode a name goes with its frequencies or call ID: a row of its number's name
    // but another record's frequencies is that record before it is the one of its number.
    auto keepsKey = [&](size_t r) { return beside.empty() || rows[r].asExported || rows[r].besideOwn > 0; };
    // Kept: the record of its number, of its name.
    for (size_t r = 0; r < rows.size(); ++r)
        if (open(r) && ownFree(r) && keepsName(r) && keepsKey(r))
            claim(r, own(r));
    // A row whose cells fit the record of its number as well (records that differ only in their
    // names, as a new codeplug's channels do) is that record renamed: names swapped are renames.
    // The reader reads a row as another record only where its cells are not those of its number's.
    // (Cells beside the name that are not its number's record's, in same-name mode, are not.)
    auto fitsOwn = [&](size_t r) {
        return rows[r].stagedFrom < 0 && rows[r].besideOwn != 0 && ownFree(r) && carries(r, own(r));
    };
    // Moved: the record of its name, whose other cells it carries, at another number. The reader
    // found the one record of a row's name whose cells it carries, or does not.
    for (size_t r = 0; r < rows.size(); ++r) {
        if (!open(r))
            continue;
        if (rows[r].nameOnce && rows[r].stagedFrom >= 0 && !claimed[static_cast<size_t>(rows[r].stagedFrom)]
            && rows[r].stagedFrom != own(r)) {
            claim(r, rows[r].stagedFrom);
            continue;
        }
        if (rows[r].nameOnce && rows[r].notCarried >= 0)
            continue;
        if (fitsOwn(r))
            continue;
        if (const int o = ofKey(rowKey(r), own(r)); o >= 0 && carries(r, o))
            claim(r, o);
    }
    // Renamed: the record of its number, whose other cells it carries.
    for (size_t r = 0; r < rows.size(); ++r)
        if (open(r) && ownFree(r) && carries(r, own(r)))
            claim(r, own(r));
    // Moved by its name alone.
    for (size_t r = 0; r < rows.size(); ++r)
        if (open(r))
            if (const int o = ofKey(rowKey(r), own(r)); o >= 0)
                claim(r, o);
    // Renamed and changed where it stood.
    for (size_t r = 0; r < rows.size(); ++r)
        if (open(r) && ownFree(r))
            claim(r, own(r));
    return was;
}

} // namespace Mod_ListPort
