#pragma once
// What a list import may do, as checks over the codeplug before and after it: the columns of
// every list file with the fields each one names and the oracle's own reading of those fields
// (choice texts and their values, ranges, units), the cells of a file compared with what the
// codeplug holds after the import, which row of a file is which record before, and the import
// run headless with its questions answered and recorded. ImportSettling.h settles the references.
#include "core/RadioTextForm.h"
#include "RecordDiff.h"

#include "codeplug/References.h"

#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "core/ModShowFreFun_Check.h"
#include "core/Mod_Edit_Format.h"
#include "listio/Frm_ListFiles_Logic.h"
#include "listio/ListFileTexts.h"
#include "listio/Mod_List.h"
#include "listio/Mod_ListExport.h"
#include "listio/Mod_ListPort.h"
#include "listio/Mod_List_Fun.h"
#include "listio/Mod_list_LineStr.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Prompt.h"

#include <QHash>
#include <QMultiMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace importoracle {

using Data = CodeplugData;
using Snap = std::unique_ptr<Data>;  // a whole codeplug is too large for the stack

inline Snap Take() { return std::make_unique<Data>(gCodeplug.work); }
inline QString T(long long id) { return ModFunLang::GetLangText(id); }
inline QString Clean(const QString& s) { return ModShowFreFun::TrimNul(s); }

// ---- The lists of the kinds ----

inline ChannelRec& Ch(Data& d, size_t i) { return d.ChannelList[i]; }
inline RadioIdRec& Rid(Data& d, size_t i) { return d.RadioIdList[i]; }
inline ZoneRec& Zn(Data& d, size_t i) { return d.ZoneList[i]; }
inline ScanListRec& Sc(Data& d, size_t i) { return d.ScanListTable[i]; }
inline ContactRec& Ct(Data& d, size_t i) { return d.ContactList[i]; }
inline GCallListRec& Gl(Data& d, size_t i) { return d.GCallList[i]; }
inline Tone5CodeRec& T5(Data& d, size_t i) { return d.GeneralSettings.Tone5.IdList[i]; }
inline Tone2CodeRec& T2(Data& d, size_t i) { return d.GeneralSettings.Tone2.Codes[i]; }
inline DtmfCodeRec& Dt(Data& d, size_t i) { return d.GeneralSettings.Dtmf.Codes[i]; }
inline QuickCallRec& Qc(Data& d, size_t i) { return d.GeneralSettings.OneTouch.QuickCalls[i]; }
inline StatusMsgRec& Sm(Data& d, size_t i) { return d.GeneralSettings.OneTouch.StatusMsgs[i]; }
inline OneKeyRec& Ok(Data& d, size_t i) { return d.GeneralSettings.OneTouch.OneKeys[i]; }
inline RoamChannelRec& Rc(Data& d, size_t i) { return d.RoamChannelList[i]; }
inline RoamZoneRec& Rz(Data& d, size_t i) { return d.RoamZoneList[i]; }
inline AprsRec& Ap(Data& d, size_t) { return d.Aprs; }
inline ZoneBarsRec& Zb(Data& d, size_t i) { return d.ZoneBarsList[i]; }
inline MdcIdRec& Md(Data& d, size_t i) { return d.Mdc.IdList[i]; }
inline ScanSettingRec& ScS(Data& d, size_t i) { return d.ScanListTable[i].Settings; }
inline Data& Mut(const Data& d) { return const_cast<Data&>(d); }

inline int Capacity(int kind) { return static_cast<int>(Mod_ListPort::GetListCapacity(kind)); }

// Kinds whose files always hold every record (no row leaves one out of use).
inline bool FixedRows(int kind)
{
    return kind == ListFileKind::QuickCall || kind == ListFileKind::OneKey || kind == ListFileKind::Aprs
        || kind == ListFileKind::ZoneBars;
}

// Whether the export writes a row for record i (0-based).
inline bool InUse(const Data& d, int kind, int i)
{
    const size_t k = static_cast<size_t>(i);
    Data& m = Mut(d);
    switch (kind) {
    case ListFileKind::Channel: return Ch(m, k).Valid > 0;
    case ListFileKind::RadioId: return Rid(m, k).Valid > 0;
    case ListFileKind::Zone: return Zn(m, k).Valid > 0;
    case ListFileKind::ScanList: return Sc(m, k).Valid > 0;
    case ListFileKind::Contact: return Ct(m, k).Valid > 0;
    case ListFileKind::GCallList: return Gl(m, k).Valid > 0;
    case ListFileKind::Tone5Code: return T5(m, k).Valid >= 1;
    case ListFileKind::Tone2Code: return T2(m, k).Valid > 0;
    case ListFileKind::DtmfCode: return Dt(m, k).Length > 0;
    case ListFileKind::StatusMsg: return Sm(m, k).Valid >= 1;
    case ListFileKind::RoamChannel: return Rc(m, k).Valid > 0;
    case ListFileKind::RoamZone: return Rz(m, k).Valid >= 1;
    case ListFileKind::MdcCode: return Md(m, k).Valid != 0;
    default: return FixedRows(kind);
    }
}

// Name of record i of a kind whose records other lists find by name; "" for other kinds.
inline QString NameOf(const Data& d, int kind, int i)
{
    const size_t k = static_cast<size_t>(i);
    Data& m = Mut(d);
    switch (kind) {
    case ListFileKind::Channel: return ModShowFreFun::RTrimNul(Ch(m, k).Name);
    case ListFileKind::RadioId: return ModShowFreFun::RTrimNul(Rid(m, k).Name);
    case ListFileKind::Zone: return ModShowFreFun::RTrimNul(Zn(m, k).ZoneName);
    case ListFileKind::ScanList: return ModShowFreFun::RTrimNul(Sc(m, k).name);
    case ListFileKind::Contact: return ModShowFreFun::RTrimNul(Ct(m, k).Name);
    case ListFileKind::GCallList: return ModShowFreFun::RTrimNul(Gl(m, k).G_Name);
    case ListFileKind::RoamChannel: return ModShowFreFun::RTrimNul(Rc(m, k).WCName);
    case ListFileKind::RoamZone: return ModShowFreFun::RTrimNul(Rz(m, k).Name);
    default: return {};
    }
}

// Bytes of the name field by which other lists find a record of the kind, or what the radio keeps
// of it (a channel's 8 bytes).
inline int NameBytes(int kind)
{
    switch (kind) {
    case ListFileKind::GCallList: return 35;
    case ListFileKind::Channel: return Mod_ListPort::kChannelNameRadioBytes;
    case ListFileKind::RadioId: case ListFileKind::Zone: case ListFileKind::ScanList:
    case ListFileKind::Contact: case ListFileKind::RoamChannel: case ListFileKind::RoamZone: return 16;
    // The signalling lists' names: a byte a character, a five-tone entry's 7 of them.
    case ListFileKind::Tone5Code: return Mod_ListPort::kTone5NameChars;
    case ListFileKind::Tone2Code: case ListFileKind::MdcCode: return 8;
    default: return 0;
    }
}

inline void CopyRecord(Data& want, const Data& got, int kind, int i)
{
    const size_t k = static_cast<size_t>(i);
    Data& g = Mut(got);
    switch (kind) {
    case ListFileKind::Channel: Ch(want, k) = Ch(g, k); break;
    case ListFileKind::RadioId: Rid(want, k) = Rid(g, k); break;
    case ListFileKind::Zone: Zn(want, k) = Zn(g, k); break;
    case ListFileKind::ScanList: Sc(want, k) = Sc(g, k); break;
    case ListFileKind::Contact: Ct(want, k) = Ct(g, k); break;
    case ListFileKind::GCallList: Gl(want, k) = Gl(g, k); break;
    case ListFileKind::Tone5Code: T5(want, k) = T5(g, k); break;
    case ListFileKind::Tone2Code: T2(want, k) = T2(g, k); break;
    case ListFileKind::DtmfCode: Dt(want, k) = Dt(g, k); break;
    case ListFileKind::QuickCall: Qc(want, k) = Qc(g, k); break;
    case ListFileKind::StatusMsg: Sm(want, k) = Sm(g, k); break;
    case ListFileKind::OneKey: Ok(want, k) = Ok(g, k); break;
    case ListFileKind::RoamChannel: Rc(want, k) = Rc(g, k); break;
    case ListFileKind::RoamZone: Rz(want, k) = Rz(g, k); break;
    case ListFileKind::Aprs: want.Aprs = got.Aprs; break;
    case ListFileKind::ZoneBars: Zb(want, k) = Zb(g, k); break;
    case ListFileKind::MdcCode: Md(want, k) = Md(g, k); break;
    default: break;
    }
}

// Takes the records of a kind out of use, those of the kinds whose files hold every record back
// to the values of fresh (a new codeplug's): a codeplug in which no cell of the kind's file says
// what the codeplug holds.
inline void Empty(Data& d, int kind, const Data& fresh)
{
    for (int i = 0; i < Capacity(kind); ++i) {
        const size_t k = static_cast<size_t>(i);
        switch (kind) {
        case ListFileKind::Channel: Ch(d, k).Valid = 0; break;
        case ListFileKind::RadioId: Rid(d, k).Valid = 0; break;
        case ListFileKind::Zone: Zn(d, k).Valid = 0; break;
        case ListFileKind::ScanList: Sc(d, k).Valid = 0; break;
        case ListFileKind::Contact: Ct(d, k).Valid = 0; break;
        case ListFileKind::GCallList: Gl(d, k).Valid = 0; break;
        case ListFileKind::Tone5Code: T5(d, k).Valid = 0; break;
        case ListFileKind::Tone2Code: T2(d, k).Valid = 0; break;
        case ListFileKind::DtmfCode: Dt(d, k).Length = 0; break;
        case ListFileKind::StatusMsg: Sm(d, k).Valid = 0; break;
        case ListFileKind::RoamChannel: Rc(d, k).Valid = 0; break;
        case ListFileKind::RoamZone: Rz(d, k).Valid = 0; break;
        case ListFileKind::MdcCode: Md(d, k).Valid = 0; break;
        default: CopyRecord(d, fresh, kind, i); break;
        }
    }
}

// ---- The columns of the list files ----

enum class Cell {
    RecordNo,      // the record number
    Number,        // a number (format: the export's pattern, "" for whole numbers)
    Text,          // a text of a field of bytes
    Choice,        // one of the fixed texts
    Tone,          // off, a CTCSS frequency or a DCS code
    Ref,           // the name of a record of refKind (or one of the fixed texts)
    RefList,       // names of records of refKind joined by "|"
    NumberList,    // numbers joined by "|"
    Ignored,       // written empty, read for nothing
};

using Projection = std::function<void(Data& want, const Data& got, size_t i)>;

struct Column
{
    Cell type = Cell::Ignored;
    QString title;    // as the export writes it
    QString format;   // Number
    int bytes = 0;    // Text
    int refKind = -1; // Ref, RefList
    bool key = false; // the record number or the name other lists find the record by
    bool extra = false; // written in the same-name mode only, beside a reference
    bool dtmf = false;  // a DTMF code: kept in capitals, * as E and # as F
    bool upper = false; // tone digits: kept in capitals
    std::vector<std::pair<QString, int>> choices;  // Choice; fixed texts of Number and Ref cells
    Projection project;                            // copies the fields the column names
    // The fields the column names, read by the oracle itself, in the form Canon gives a cell:
    // "=value" of a choice, the number in the column's format, the text, the name referred to.
    // Empty: the cell is compared with what the export writes (see NotAsWritten).
    std::function<QString(const Data&, size_t)> value;
    // Number: the values the column takes, in the file's units, on steps of step (lo > hi: no
    // range); a value one step outside is refused.
    double lo = 0, hi = -1, step = 1;
    // The references the cell gives (fields of the codeplug's table of references): a cell not
    // stored as written must be among the changes the import named for them.
    std::vector<References::Field> refs;
};
inline Column Referring(Column c, std::initializer_list<References::Field> refs)
{
    c.refs = refs;
    return c;
}

// A projection copying the named fields of the record an accessor gives.
template <class Acc, class... M>
Projection Fields(Acc acc, M... m)
{
    return [=](Data& w, const Data& g, size_t i) {
        auto& a = acc(w, i);
        const auto& b = acc(Mut(g), i);
        ((a.*m = b.*m), ...);
    };
}

// Readers of a field in the form Canon gives a cell of its column.
using Reader = std::function<QString(const Data&, size_t)>;
template <class Acc, class M>
Reader ChoiceOf(Acc acc, M m)
{
    return [=](const Data& d, size_t i) { return QStringLiteral("=%1").arg(static_cast<long long>(acc(Mut(d), i).*m)); };
}
// A number field: the file writes field * scale + offset in the format ("" for whole numbers).
template <class Acc, class M>
Reader NumberOf(Acc acc, M m, const QString& format = {}, double scale = 1, double offset = 0)
{
    return [=](const Data& d, size_t i) {
        const double v = static_cast<double>(acc(Mut(d), i).*m) * scale + offset;
        if (format.isEmpty())
            return QString::number(static_cast<long long>(std::llround(v)));
        return platform::num::format(v, format);
    };
}
template <class Acc, class M>
Reader TextOf(Acc acc, M m)
{
    return [=](const Data& d, size_t i) { return ModShowFreFun::RTrimNul(acc(Mut(d), i).*m); };
}
inline Column Ranged(Column c, double lo, double hi, double step = 1)
{
    c.lo = lo;
    c.hi = hi;
    c.step = step;
    return c;
}
inline Column Reading(Column c, Reader r)
{
    c.value = std::move(r);
    return c;
}
// A channel's receive (dec) or transmit tone as the tone cell gives it.
inline Reader ToneOf(bool dec)
{
    return [dec](const Data& d, size_t i) -> QString {
        const ChannelRec& c = d.ChannelList[i];
        const int type = dec ? c.Dec_Type : c.Enc_Type;
        const int ctcss = dec ? c.Dec_CTCSS : c.Enc_CTCSS;
        const int dcs = dec ? c.Dec_DCS : c.Enc_DCS;
        if (type == 1) {
            const QStringList& list = Mod_Edit::CtcssToneList();
            if (ctcss >= 0 && ctcss + 1 < list.size())
                return platform::num::format(platform::num::toDouble(list[ctcss]).value_or(-1), QStringLiteral("#0.0"));
            return platform::num::format(c.Define_CTCSS / 10.0, QStringLiteral("#0.0"));
        }
        if (type == 2)
            return QStringLiteral("D%1%2")
                .arg(dcs % 512, 3, 8, QLatin1Char('0'))
                .arg(dcs >= 512 ? QLatin1Char('I') : QLatin1Char('N'));
        return QStringLiteral("off");
    };
}

using Items = std::vector<std::pair<QString, int>>;
inline Items Texts(std::initializer_list<std::pair<long long, int>> ids)
{
    Items out;
    for (const auto& [id, v] : ids)
        out.push_back({T(id), v});
    return out;
}

inline Column Num(Projection p, const QString& format = {}, Items tokens = {})
{
    Column c;
    c.type = Cell::Number;
    c.format = format;
    c.choices = std::move(tokens);
    c.project = std::move(p);
    return c;
}
inline Column Txt(int bytes, Projection p, bool key = false)
{
    Column c;
    c.type = Cell::Text;
    c.bytes = bytes;
    c.key = key;
    c.project = std::move(p);
    return c;
}
inline Column Pick(Items items, Projection p)
{
    Column c;
    c.type = Cell::Choice;
    c.choices = std::move(items);
    c.project = std::move(p);
    return c;
}
inline Column Ref(int kind, Projection p, Items tokens = {})
{
    Column c;
    c.type = Cell::Ref;
    c.refKind = kind;
    c.choices = std::move(tokens);
    c.project = std::move(p);
    return c;
}
inline Column Refs(int kind, Projection p)
{
    Column c;
    c.type = Cell::RefList;
    c.refKind = kind;
    c.project = std::move(p);
    return c;
}
inline Column Nums(Projection p)
{
    Column c;
    c.type = Cell::NumberList;
    c.project = std::move(p);
    return c;
}
inline Column Tone(Projection p)
{
    Column c;
    c.type = Cell::Tone;
    c.project = std::move(p);
    return c;
}
inline Column RecordNo()
{
    Column c;
    c.type = Cell::RecordNo;
    c.key = true;
    c.project = [](Data&, const Data&, size_t) {};
    return c;
}
inline Column Ignored()
{
    Column c;
    c.project = [](Data&, const Data&, size_t) {};
    return c;
}

inline Items OnOff() { return Texts({{20050, 0}, {20085, 1}}); }
inline QString Priority(int n) { return T(2403) + QString::number(n); }

// The columns of a kind's file in the order the export writes them (same-name mode and the
// feature flags as they stand), each with the title the export writes over it.
inline std::vector<Column> Columns(int kind)
{
    using K = ChannelRec;
    const bool sn = gSameName > 0;
    const auto flag = [](int f) { return gFeatureFlags[static_cast<size_t>(f)] != 0; };
    std::vector<Column> c;
    switch (kind) {
    case ListFileKind::Channel: {
        const auto f = [](auto... m) { return Fields(Ch, m...); };
        const auto pick = [&](Items items, auto m) { return Reading(Pick(std::move(items), f(m)), ChoiceOf(Ch, m)); };
        const auto onOff = [&](auto m) { return pick(OnOff(), m); };
        // Entry numbers of the signalling lists: the field keeps the number - 1.
        const auto entry = [&](auto m, int count) {
            return Ranged(Reading(Num(f(m)), NumberOf(Ch, m, {}, 1, 1)), 1, count);
        };
        const auto name = [](int kind, auto index) {
            return Reader([kind, index](const Data& d, size_t i) { return NameOf(d, kind, static_cast<int>(index(d.ChannelList[i]))); });
        };
        c.push_back(RecordNo());
        c.push_back(Reading(Txt(Mod_ListPort::kChannelNameRadioBytes, f(&K::Name, &K::Valid), true), TextOf(Ch, &K::Name)));
        c.push_back(Reading(Num(f(&K::RX_Fre, &K::Dup, &K::Offset_Fre), QStringLiteral("#0.00000")),
                            NumberOf(Ch, &K::RX_Fre, QStringLiteral("#0.00000"))));
        c.push_back(Reading(Num(f(&K::Dup, &K::Offset_Fre), QStringLiteral("#0.00000")), [](const Data& d, size_t i) {
            const ChannelRec& ch = d.ChannelList[i];
            const double tx = ch.Dup == 1 ? ch.RX_Fre + ch.Offset_Fre : ch.Dup == 2 ? ch.RX_Fre - ch.Offset_Fre : ch.RX_Fre;
            return platform::num::format(tx, QStringLiteral("#0.00000"));
        }));
        c.push_back(pick(Texts({{20053, 0}, {20054, 1}, {20055, 2}, {20056, 3}}), &K::Type));
        c.push_back(pick(Texts({{20057, 0}, {20058, 1}, {20059, 2}, {20060, 3}}), &K::Power));
        c.push_back(pick(Texts({{10067, 0}, {10068, 1}, {10069, 2}}), &K::WN));
        c.push_back(Reading(Tone(f(&K::Dec_Type, &K::Dec_CTCSS, &K::Dec_DCS, &K::Define_CTCSS)), ToneOf(true)));
        c.push_back(Reading(Tone(f(&K::Enc_Type, &K::Enc_CTCSS, &K::Enc_DCS, &K::Define_CTCSS)), ToneOf(false)));
        c.push_back(Referring(Reading(Ref(ListFileKind::Contact, f(&K::Call_ID)),
                                      name(ListFileKind::Contact, [](const ChannelRec& ch) { return ch.Call_ID; })),
                              {References::Field::ChannelContact}));
        if (sn) {
            c.push_back(Num(f(&K::Call_ID)));
            c.back().extra = true;
        }
        c.push_back(Referring(Reading(Ref(ListFileKind::RadioId, f(&K::Own_ID)),
                                      name(ListFileKind::RadioId, [](const ChannelRec& ch) { return ch.Own_ID; })),
                              {References::Field::ChannelRadioId}));
        c.push_back(pick(Texts({{20050, 0}, {20082, 0}, {20066, 1}, {20083, 1}, {20067, 2}, {20084, 2}, {20088, 3}}),
                         &K::RepLock));
        c.push_back(pick(Texts({{20068, 0}, {20069, 1}, {20070, 2}, {20071, 3}, {20072, 4}}), &K::SQLCON));
        {
            Items rpga = Texts({{20050, 0}, {20063, 1}, {20064, 2}, {20065, 3}});
            rpga.push_back({QStringLiteral("ZDC1200"), 4});
            c.push_back(pick(rpga, &K::RPGA));
        }
        c.push_back(Referring(entry(&K::DTMFCode, 16), {References::Field::ChannelDtmf}));
        c.push_back(Referring(entry(&K::RPGRCODE_2T, 24), {References::Field::ChannelTone2}));
        c.push_back(Referring(entry(&K::RPGRCODE_5T, 100), {References::Field::ChannelTone5}));
        c.push_back(pick(Texts({{20050, 0}, {20073, 1}, {20074, 2}, {20075, 3}}), &K::Ptt_ID));
        c.push_back(Ranged(Reading(Num(f(&K::CC)), NumberOf(Ch, &K::CC)), 0, Mod_Edit::kMaxColorCode));
        c.push_back(Ranged(Reading(Num(f(&K::Slot)), NumberOf(Ch, &K::Slot, {}, 1, 1)), 1, 2));
        c.push_back(Ignored());
        c.push_back(Referring(Reading(Ref(ListFileKind::GCallList, f(&K::GroupID), Texts({{20089, 0}})),
                                      [](const Data& d, size_t i) {
                                          const int g = d.ChannelList[i].GroupID;
                                          return g == 0 ? QStringLiteral("=0") : NameOf(d, ListFileKind::GCallList, g - 1);
                                      }),
                              {References::Field::ChannelGroupList}));
        c.push_back(onOff(&K::OVIE));
        c.push_back(onOff(&K::Invert));
        c.push_back(onOff(&K::TDMA));
        c.push_back(onOff(&K::TRUNK));
        c.push_back(pick(Texts({{20086, 0}, {20087, 1}}), &K::EMG_Kind));
        c.push_back(Referring(Ranged(Reading(Num(f(&K::EMG_Key), {}, Texts({{20050, 0}})), NumberOf(Ch, &K::EMG_Key)), 0,
                                     kEncryptKeySlots),
                              {References::Field::ChannelEncryptKey}));
        c.push_back(onOff(&K::OacsuSet));
        c.push_back(onOff(&K::TalkAround));
        c.push_back(onOff(&K::Alone));
        c.push_back(Ranged(Reading(Num(f(&K::Define_CTCSS), QStringLiteral("#0.0")),
                                   NumberOf(Ch, &K::Define_CTCSS, QStringLiteral("#0.0"), 0.1)),
                           50, 260, 0.1));
        c.push_back(onOff(&K::GPS_Report));
        break;
    }
    case ListFileKind::RadioId:
        c.push_back(RecordNo());
        c.push_back(Ranged(Reading(Num(Fields(Rid, &RadioIdRec::Code, &RadioIdRec::Valid)), NumberOf(Rid, &RadioIdRec::Code)),
                           1, 16776415));
        c.push_back(Reading(Txt(16, Fields(Rid, &RadioIdRec::Name), true), TextOf(Rid, &RadioIdRec::Name)));
        break;
    case ListFileKind::Zone: {
        // The A and B channels have no column: where they follow the members, the question says.
        const Projection members = [](Data& w, const Data& g, size_t i) { Zn(w, i).MemberSet = Zn(Mut(g), i).MemberSet; };
        c.push_back(RecordNo());
        c.push_back(Txt(16, Fields(Zn, &ZoneRec::ZoneName, &ZoneRec::Valid), true));
        c.push_back(Referring(Refs(ListFileKind::Channel, members), {References::Field::ZoneMembers}));
        if (sn)
            for (int k = 0; k < 2; ++k) {
                c.push_back(Nums(members));
                c.back().extra = true;
            }
        break;
    }
    case ListFileKind::ScanList: {
        const Projection members = [](Data& w, const Data& g, size_t i) { Sc(w, i).MemberSet = Sc(Mut(g), i).MemberSet; };
        const auto setting = [](auto m) {
            return Projection([m](Data& w, const Data& g, size_t i) { Sc(w, i).Settings.*m = Sc(Mut(g), i).Settings.*m; });
        };
        const Projection p1 = setting(&ScanSettingRec::Scn_PriorityCH1);
        const Projection p2 = setting(&ScanSettingRec::Scn_PriorityCH2);
        const Items prio = Texts({{2430, 0}, {10320, 1}});
        c.push_back(RecordNo());
        c.push_back(Reading(Txt(16, Fields(Sc, &ScanListRec::name, &ScanListRec::Valid), true), TextOf(Sc, &ScanListRec::name)));
        c.push_back(Referring(Refs(ListFileKind::Channel, members),
                              {References::Field::ScanMembers, References::Field::ScanMemberZones}));
        if (sn)
            for (int k = 0; k < 2; ++k) {
                c.push_back(Nums(members));
                c.back().extra = true;
            }
        c.push_back(Reading(Pick(Texts({{2430, 0}, {2431, 1}}), setting(&ScanSettingRec::Scn_Mode)),
                            ChoiceOf(ScS, &ScanSettingRec::Scn_Mode)));
        c.push_back(Reading(Pick({{T(2430), 0}, {Priority(1), 1}, {Priority(2), 2}, {Priority(1) + " + " + Priority(2), 3}},
                                 setting(&ScanSettingRec::Scn_PriorityCh)),
                            ChoiceOf(ScS, &ScanSettingRec::Scn_PriorityCh)));
        c.push_back(Referring(Ref(ListFileKind::Channel, p1, prio), {References::Field::ScanPriority1}));
        if (sn)
            for (int k = 0; k < 2; ++k) {
                c.push_back(Num(p1, QStringLiteral("#0.##############")));
                c.back().extra = true;
            }
        c.push_back(Referring(Ref(ListFileKind::Channel, p2, prio), {References::Field::ScanPriority2}));
        if (sn)
            for (int k = 0; k < 2; ++k) {
                c.push_back(Num(p2, QStringLiteral("#0.##############")));
                c.back().extra = true;
            }
        const QString plus = QStringLiteral(" + "), talk = T(2433);
        c.push_back(Reading(Pick({{T(2432), 0},
                          {T(2432) + plus + talk, 1},
                          {Priority(1), 2},
                          {Priority(2), 3},
                          {T(2434), 4},
                          {T(2435), 5},
                          {Priority(1) + plus + talk, 6},
                          {Priority(2) + plus + talk, 7},
                          {T(2440), 8}},
                         setting(&ScanSettingRec::Scn_RevertCh)),
                            ChoiceOf(ScS, &ScanSettingRec::Scn_RevertCh)));
        // Tenths of a second in the field.
        for (auto m : {&ScanSettingRec::Scn_LookBackTimeA, &ScanSettingRec::Scn_LookBackTimeB,
                       &ScanSettingRec::Scn_DropoutDelay, &ScanSettingRec::Scn_DwellTime})
            c.push_back(Ranged(Reading(Num(setting(m), QStringLiteral("#0.0")), NumberOf(ScS, m, QStringLiteral("#0.0"), 0.1)),
                               0, 25.5, 0.1));
        break;
    }
    case ListFileKind::Contact: {
        using C = ContactRec;
        const auto f = [](auto... m) { return Fields(Ct, m...); };
        c.push_back(RecordNo());
        const auto text = [&](int bytes, auto m, bool key = false) { return Reading(Txt(bytes, f(m), key), TextOf(Ct, m)); };
        c.push_back(Ranged(Reading(Num(f(&C::Code, &C::Valid)), NumberOf(Ct, &C::Code)), 0, 16776415));
        if (flag(FeatureFlag::ContactCallsign))
            c.push_back(text(8, &C::CallSign));
        c.push_back(text(16, &C::Name, true));
        if (flag(FeatureFlag::ContactCity))
            c.push_back(text(15, &C::City));
        if (flag(FeatureFlag::ContactState))
            c.push_back(text(16, &C::Prov));
        if (flag(FeatureFlag::ContactCountry))
            c.push_back(text(16, &C::Country));
        if (flag(FeatureFlag::ContactRemarks))
            c.push_back(text(16, &C::Remarks));
        c.push_back(Reading(Pick(Texts({{20550, 0}, {20551, 1}, {20552, 2}}), f(&C::Call_Type)), ChoiceOf(Ct, &C::Call_Type)));
        c.push_back(Reading(Pick(Texts({{20553, 0}, {20554, 1}, {20555, 2}, {20556, 3}}), f(&C::Ring)), ChoiceOf(Ct, &C::Ring)));
        break;
    }
    case ListFileKind::GCallList: {
        using G = GCallListRec;
        c.push_back(RecordNo());
        c.push_back(Txt(35, Fields(Gl, &G::G_Name), true));
        c.push_back(Referring(Refs(ListFileKind::Contact, Fields(Gl, &G::Members, &G::G_Count, &G::Valid)),
                              {References::Field::GroupMembers}));
        if (sn) {
            c.push_back(Nums(Fields(Gl, &G::Members, &G::G_Count, &G::Valid)));
            c.back().extra = true;
        }
        break;
    }
    case ListFileKind::Tone5Code: {
        using R = Tone5CodeRec;
        Items standards;
        for (int k = 0; k <= 15; ++k)
            standards.push_back({Mod_List_Fun::GetTone5StandardName(k), k});
        c.push_back(RecordNo());
        c.push_back(Reading(Txt(40, Fields(T5, &R::Tones, &R::ToneCount, &R::Valid)), TextOf(T5, &R::Tones)));
        c.back().upper = true;
        c.push_back(Reading(Pick(standards, Fields(T5, &R::ToneSet)), ChoiceOf(T5, &R::ToneSet)));
        c.push_back(Ranged(Reading(Num(Fields(T5, &R::ToneLong)), NumberOf(T5, &R::ToneLong)), 30, 100));
        c.push_back(Reading(Txt(Mod_ListPort::kTone5NameChars, Fields(T5, &R::ToneShow)), TextOf(T5, &R::ToneShow)));
        break;
    }
    case ListFileKind::Tone2Code: {
        using R = Tone2CodeRec;
        c.push_back(RecordNo());
        const QString hz = QStringLiteral("#0.0");
        c.push_back(Ranged(Reading(Num(Fields(T2, &R::FirstTone, &R::Valid), hz), NumberOf(T2, &R::FirstTone, hz)), 288, 3106, 0.1));
        c.push_back(Ranged(Reading(Num(Fields(T2, &R::SecondTone), hz), NumberOf(T2, &R::SecondTone, hz)), 288, 3106, 0.1));
        c.push_back(Reading(Txt(8, Fields(T2, &R::ToneShow)), TextOf(T2, &R::ToneShow)));
        break;
    }
    case ListFileKind::DtmfCode:
        c.push_back(RecordNo());
        c.push_back(Txt(16, Fields(Dt, &DtmfCodeRec::Code, &DtmfCodeRec::Length)));
        c.back().dtmf = true;
        break;
    case ListFileKind::QuickCall:
        c.push_back(RecordNo());
        {
            Items kinds = Texts({{30350, 0}, {30351, 1}, {30352, 2}, {30353, 3}});
            kinds.push_back({QStringLiteral("ZDC1200"), 4});
            c.push_back(Reading(Pick(kinds, Fields(Qc, &QuickCallRec::Kind)), ChoiceOf(Qc, &QuickCallRec::Kind)));
        }
        c.push_back(Referring(Ranged(Reading(Num(Fields(Qc, &QuickCallRec::Call_ID), {}, Texts({{30350, 0}})),
                                             NumberOf(Qc, &QuickCallRec::Call_ID)),
                                     0, 100),
                              {References::Field::QuickCallEntry}));
        break;
    case ListFileKind::StatusMsg:
        c.push_back(RecordNo());
        c.push_back(Reading(Txt(Mod_ListPort::kStatusTextRadioBytes, Fields(Sm, &StatusMsgRec::Content, &StatusMsgRec::Valid)),
                            TextOf(Sm, &StatusMsgRec::Content)));
        break;
    case ListFileKind::OneKey: {
        using R = OneKeyRec;
        Items menus = Texts({{30350, 0}});
        for (int m = 1; m <= 13; ++m)
            menus.push_back({T(30369 + m), m});
        c.push_back(RecordNo());
        c.push_back(Reading(Pick(Texts({{30354, 0}, {30355, 1}}), Fields(Ok, &R::Kind)), ChoiceOf(Ok, &R::Kind)));
        c.push_back(Reading(Pick(menus, Fields(Ok, &R::MenuType)), ChoiceOf(Ok, &R::MenuType)));
        c.push_back(Reading(Pick(Texts({{30350, 0}, {30356, 1}, {30357, 2}}), Fields(Ok, &R::CallAttr)), ChoiceOf(Ok, &R::CallAttr)));
        Items targets = Texts({{30350, 0}});
        for (int q = 1; q <= 4; ++q)
            targets.push_back({QStringLiteral("QuickCall ") + QString::number(q), q});
        c.push_back(Referring(Ref(ListFileKind::Contact, Fields(Ok, &R::CallList), targets), {References::Field::OneKeyTarget}));
        if (sn) {
            c.push_back(Num(Fields(Ok, &R::CallList)));
            c.back().extra = true;
        }
        c.push_back(Pick(Texts({{30350, 0}, {30358, 1}, {30359, 2}, {30383, 3}, {30360, 4}, {30361, 5}, {30362, 6},
                                {30384, 7}, {30385, 8}, {30386, 9}}),
                         Fields(Ok, &R::CallKind)));
        c.back().value = ChoiceOf(Ok, &R::CallKind);
        c.push_back(Referring(Reading(Num(Fields(Ok, &R::Content_ID)), NumberOf(Ok, &R::Content_ID)), {References::Field::OneKeyContent}));
        break;
    }
    case ListFileKind::RoamChannel: {
        using R = RoamChannelRec;
        c.push_back(RecordNo());
        c.push_back(Num(Fields(Rc, &R::RX_Freq, &R::Valid), QStringLiteral("#0.00000")));
        c.push_back(Num(Fields(Rc, &R::TX_Freq, &R::Valid), QStringLiteral("#0.00000")));
        c.push_back(Num(Fields(Rc, &R::CC, &R::Valid), {}, Texts({{11912, 16}})));
        c.push_back(Pick(Texts({{11910, 0}, {11911, 1}, {11912, 2}}), Fields(Rc, &R::Slot, &R::Valid)));
        c.push_back(Txt(16, Fields(Rc, &R::WCName, &R::Valid), true));
        break;
    }
    case ListFileKind::RoamZone: {
        using R = RoamZoneRec;
        c.push_back(RecordNo());
        c.push_back(Txt(16, Fields(Rz, &R::Name), true));
        c.push_back(Referring(Refs(ListFileKind::RoamChannel, Fields(Rz, &R::Members, &R::RomaCH_Count, &R::Valid)),
                              {References::Field::RoamZoneMembers}));
        break;
    }
    case ListFileKind::Aprs: {
        using A = AprsRec;
        // A byte each in the radio: 0 to 255 unless said.
        const auto n = [](auto m, const QString& format = {}, double scale = 1, double hi = 255, double step = 1) {
            return Ranged(Reading(Num(Fields(Ap, m), format), NumberOf(Ap, m, format, scale)), 0, hi, step);
        };
        c.push_back(n(&A::AprsTxPower));
        c.push_back(n(&A::AprsTxSpace));
        c.push_back(n(&A::AprsFixTime));
        c.push_back(n(&A::FixPoinsion));
        c.push_back(n(&A::LatiDegree));
        c.push_back(n(&A::LatiMinInt));
        c.push_back(n(&A::LatiMinMark));
        c.push_back(n(&A::LatiKind));
        c.push_back(n(&A::LongtiDegree));
        c.push_back(n(&A::LongtiMinInt));
        c.push_back(n(&A::LongtiMinMark));
        c.push_back(n(&A::LongtiKind));
        for (size_t k = 0; k < 8; ++k) {
            c.push_back(Referring(
                Ranged(Reading(Num([k](Data& w, const Data& g, size_t) { w.Aprs.DigiUpChan[k] = g.Aprs.DigiUpChan[k]; }),
                               [k](const Data& d, size_t) { return QString::number(d.Aprs.DigiUpChan[k]); }),
                       0, kChannelSlots),
                {References::Field::AprsChannels}));
            c.push_back(Ranged(Reading(Num([k](Data& w, const Data& g, size_t) { w.Aprs.DigiAprsSlot[k] = g.Aprs.DigiAprsSlot[k]; }),
                                       [k](const Data& d, size_t) { return QString::number(d.Aprs.DigiAprsSlot[k]); }),
                               0, 255));
        }
        c.push_back(n(&A::DigiUpId, {}, 1, 99999999));
        c.push_back(n(&A::DigiUpAttr));
        c.push_back(n(&A::AprsBeep));
        c.push_back(Txt(6, Fields(Ap, &A::DestAdd)));
        c.push_back(n(&A::DestId));
        c.push_back(Txt(6, Fields(Ap, &A::SourceAdd)));
        c.push_back(n(&A::SourceId));
        c.push_back(Txt(1, Fields(Ap, &A::GpsTable)));
        c.push_back(Txt(1, Fields(Ap, &A::GpsIcon)));
        c.push_back(Txt(20, Fields(Ap, &A::GateAdd)));
        c.push_back(Txt(60, Fields(Ap, &A::AprsTxText)));
        c.push_back(n(&A::AprsTxFreq, QStringLiteral("#0.##############"), 1, 999.99999, 0.00001));
        c.push_back(n(&A::AprsTxDelay, {}, 20, 255 * 20, 20));
        c.push_back(n(&A::AprsTxCdt));
        c.push_back(n(&A::AprsCtc));
        c.push_back(n(&A::AprsDcs, {}, 1, 32767));
        c.push_back(n(&A::AprsPrewave, {}, 10, 2550, 10));
        break;
    }
    case ListFileKind::ZoneBars: {
        using Z = ZoneBarsRec;
        const auto n = [](auto m, const QString& format = {}) { return Num(Fields(Zb, m), format); };
        const QString minutes = QStringLiteral("#00.00");
        c = {n(&Z::Zone1), n(&Z::Zone2), n(&Z::Option1), n(&Z::LatSide), n(&Z::Option2), n(&Z::LonSide),
             n(&Z::LatDegree, minutes), n(&Z::LatMinute, minutes), n(&Z::LonDegree, minutes), n(&Z::LonMinute, minutes),
             n(&Z::Number)};
        break;
    }
    case ListFileKind::MdcCode: {
        using M = MdcIdRec;
        c.push_back(RecordNo());
        const auto n = [](double hi, auto m, auto... more) {
            return Ranged(Reading(Num(Fields(Md, m, more...)), NumberOf(Md, m)), 0, hi);
        };
        c.push_back(n(255, &M::Option2));
        c.push_back(n(0xFFFF, &M::Id2, &M::Valid));
        c.push_back(n(0xFFFF, &M::Id, &M::Valid));
        c.push_back(n(255, &M::Option1));
        c.push_back(n(255, &M::Option3));
        c.push_back(Txt(8, Fields(Md, &M::Name)));
        break;
    }
    default: break;
    }
    const QStringList titles = Mod_ListExport::HeaderCells(kind);
    for (size_t k = 0; k < c.size() && k < static_cast<size_t>(titles.size()); ++k)
        c[k].title = titles[static_cast<qsizetype>(k)];
    if (c.size() != static_cast<size_t>(titles.size()))
        c.clear();  // the table no longer matches the export: every check names it
    return c;
}

// ---- List files ----

// One list file as the import reads it: the header cells and the data rows (with their lines).
struct Table
{
    QStringList header;
    QList<QStringList> rows;
    QList<int> lines;
    bool open = false;  // the last line ends without a line break
};

// The file's text as the test wrote it: every file the tests write (and the export) is in the
// codeplug's code page, so that is how it reads, whatever else its bytes may be (a few Chinese
// names in GBK are often valid UTF-8 too); UTF-8 behind its mark, or where bytes put in by hand
// leave nothing else to read.
inline QString DecodeFile(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    const QString cp = ModShowFreFun::FromTextBytes(bytes);
    if (cp.contains(QChar(0xFFFD))) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        if (!utf8.hasError())
            return text;
    }
    return cp;
}

inline Table ParseTable(const QByteArray& bytes, int kind)
{
    Table t;
    const QString text = DecodeFile(bytes);
    t.open = !text.isEmpty() && !text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r'));
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        if (line.isEmpty())
            continue;
        QStringList cells = Mod_list_LineStr::SplitCsvLine(line);
        if (kind == ListFileKind::Zone && line.endsWith(QLatin1Char(',')) && !cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        if (t.header.isEmpty() && t.rows.isEmpty()) {
            t.header = cells;
            continue;
        }
        t.rows << cells;
        t.lines << static_cast<int>(n + 1);
    }
    return t;
}

inline Table ReadTable(const QString& path, int kind)
{
    return ParseTable(platform::files::readAll(path).value_or(QByteArray()), kind);
}

// The file as the export writes it.
inline QByteArray TableBytes(const Table& t, int kind)
{
    const bool comma = kind == ListFileKind::Zone;
    QString text = Mod_ListExport::JoinCells(t.header, comma) + QStringLiteral("\r\n");
    for (const QStringList& r : t.rows)
        text += Mod_ListExport::JoinCells(r, comma) + QStringLiteral("\r\n");
    return ModShowFreFun::ToTextBytes(text);
}

// For each cell position of the header, the column (index into Columns) whose title it holds.
inline std::vector<int> MapHeader(const Table& t, const std::vector<Column>& cols)
{
    std::vector<int> at(static_cast<size_t>(t.header.size()), -1);
    for (qsizetype h = 0; h < t.header.size(); ++h)
        for (size_t k = 0; k < cols.size(); ++k)
            if (Clean(t.header[h]) == Clean(cols[k].title)) {
                at[static_cast<size_t>(h)] = static_cast<int>(k);
                break;
            }
    return at;
}

// A number as a spreadsheet writes it once it has read it as one: trailing zeros of its fraction,
// a bare point and leading zeros dropped ("439.82500" is 439.825, "123.0" is 123, "0.0" is 0);
// way 1 puts a "+" before it, way 2 blanks around it, as typed. nullopt for a text that is no
// plain decimal number (a DCS code, a name, members joined by "|").
inline std::optional<QString> AsSpreadsheetWrites(const QString& cell, int way)
{
    static const QRegularExpression plain(QStringLiteral("^([+-]?)([0-9]+)(?:\\.([0-9]*))?$"));
    const QRegularExpressionMatch m = plain.match(Clean(cell));
    if (!m.hasMatch())
        return std::nullopt;
    QString whole = m.captured(2), fraction = m.captured(3);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    const bool negative = m.captured(1) == QStringLiteral("-") && (whole != QStringLiteral("0") || !fraction.isEmpty());
    QString n = (negative ? QStringLiteral("-") : QString()) + whole + (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction);
    if (way == 1 && !negative)
        n.prepend(QLatin1Char('+'));
    else if (way == 2)
        n = QStringLiteral(" ") + n + QStringLiteral("  ");
    return n;
}

// How a spreadsheet writes a number it read from a text (AsNumberReadingWrites).
enum class NumberForm {
    General,      // as it shows it by default
    Wide,         // the same, an exponent of three digits
    Special,      // LibreOffice's "Detect special numbers": a text with an exponent in "0.00E+00"
    SpecialWide,  // the same, an exponent of three digits
};

// A text a spreadsheet reads as a number (a sign, digits with a point, an exponent: "005",
// "1.50", "1313E4"), as it saves it again once read: the number in up to 15 significant digits,
// without leading zeros or a fraction's ending zeros, from 10^15 on with an exponent of two
// digits ("1.23456789012346E+15", "7E+95") or, wide, three ("7E+095"); a text written with an
// exponent, read as LibreOffice does with "Detect special numbers", in a scientific format of two
// decimals ("1.00E+05" of "1E5", "1.31E+07" of "1313E4", wide "7.00E+095"); nullopt for any other
// text (a name, a DCS code, members joined by "|").
inline std::optional<QString> AsNumberReadingWrites(const QString& cell, NumberForm form = NumberForm::General)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString c = Clean(cell);
    const QRegularExpressionMatch m = number.match(c);
    if (!m.hasMatch())
        return std::nullopt;
    const std::optional<double> v = platform::num::toDouble(c);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    const bool special = (form == NumberForm::Special || form == NumberForm::SpecialWide) && m.capturedLength(2) > 0;
    QString n = special ? QString::number(*v == 0 ? 0.0 : *v, 'e', 2) : QString::number(*v == 0 ? 0.0 : *v, 'g', 15);
    const qsizetype e = n.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString exponent = n.mid(e + 2);
        while (exponent.startsWith(QLatin1Char('0')) && exponent.size() > 1)
            exponent.remove(0, 1);
        while (exponent.size() < (form == NumberForm::Wide || form == NumberForm::SpecialWide ? 3 : 2))
            exponent.prepend(QLatin1Char('0'));
        n = n.left(e) + QLatin1Char('E') + n[e + 1] + exponent;
    }
    return n;
}

// The question on n cells a spreadsheet read as values begins so ("1 cell", "2 cells"); so do
// the remarks on a file of n such cells kept; the head either begins with.
inline QString NumberQuestionHead(long n)
{
    return n == 1 ? ModFunLang::GetLangText(98156) : ModFunLang::GetLangText(98150).arg(n);
}
inline QString NumberRemarkHead(long n)
{
    return n == 1 ? ModFunLang::GetLangText(98158) : ModFunLang::GetLangText(98154).arg(n);
}
inline bool IsNumberQuestion(const QString& q)
{
    return q.startsWith(ModFunLang::GetLangText(98156)) || q.startsWith(ModFunLang::GetLangText(98150).section(QStringLiteral("%1"), 0, 0));
}

// A cell of a text column (a code, a name, a reference by name) that a spreadsheet's number
// reading changed: where it stands, as the export wrote it and as the spreadsheet saved it.
struct NumberReadCell
{
    int kind = -1;
    int line = 0;
    QString title, text, cell;
};

// A list file saved again by a spreadsheet: every cell of a column of numbers (the record number,
// numbers, tones, a member's frequency alone) that holds one number written as AsSpreadsheetWrites
// gives, the way of each cell chosen by way(); every other cell that reads as a number (a DTMF
// code "1313E4", a name "0042", a status message "1.50") saved as AsNumberReadingWrites gives,
// each such cell changed noted in readAsNumbers where given, with "Detect special numbers" ticked
// where specialNumbers says (then a text with an exponent is written in a scientific format on half
// the rows). Exponents have three digits on every other row. Returns how many cells changed; where
// none would, the first number cell takes blanks around it.
inline int AsSpreadsheetSaves(Table& t, int kind, const std::function<int()>& way,
                              std::vector<NumberReadCell>* readAsNumbers = nullptr, bool specialNumbers = false)
{
    const std::vector<Column> cols = Columns(kind);
    const std::vector<int> at = MapHeader(t, cols);
    int changed = 0;
    QString* first = nullptr;
    for (qsizetype r = 0; r < t.rows.size(); ++r) {
        QStringList& row = t.rows[r];
        for (size_t h = 0; h < at.size() && h < static_cast<size_t>(row.size()); ++h) {
            if (at[h] < 0)
                continue;
            const Cell type = cols[static_cast<size_t>(at[h])].type;
            QString& cell = row[static_cast<qsizetype>(h)];
            if (type != Cell::RecordNo && type != Cell::Number && type != Cell::Tone && type != Cell::NumberList) {
                if (type == Cell::Ignored)
                    continue;
                const std::optional<QString> now = AsNumberReadingWrites(
                    cell, specialNumbers ? static_cast<NumberForm>(r % 4) : (r & 1) != 0 ? NumberForm::Wide : NumberForm::General);
                if (!now || *now == Clean(cell))
                    continue;
                if (readAsNumbers)
                    readAsNumbers->push_back({kind, t.lines.value(r), t.header.value(static_cast<qsizetype>(h)), Clean(cell), *now});
                cell = *now;
                ++changed;
                continue;
            }
            const std::optional<QString> now = AsSpreadsheetWrites(cell, way());
            if (!now)
                continue;
            if (!first)
                first = &cell;
            if (*now != cell) {
                cell = *now;
                ++changed;
            }
        }
    }
    if (changed == 0 && first) {
        *first = *AsSpreadsheetWrites(*first, 2);
        changed = 1;
    }
    return changed;
}

// Record number (1-based) of each data row: its number cell, else its place among the rows.
inline std::vector<long> RowRecords(const Table& t, int kind, const std::vector<int>& at)
{
    std::vector<long> recs;
    long place = 0;
    for (const QStringList& row : t.rows) {
        // A row of empty cells takes no place.
        if (!std::all_of(row.begin(), row.end(), [](const QString& c) { return c.isEmpty(); }))
            ++place;
        long rec = place;
        if (kind != ListFileKind::Aprs && kind != ListFileKind::ZoneBars)
            for (size_t h = 0; h < at.size() && h < static_cast<size_t>(row.size()); ++h)
                if (at[h] == 0) {
                    const auto v = platform::num::toDouble(Clean(row[static_cast<qsizetype>(h)]));
                    if (v && *v >= 1 && *v <= Capacity(kind) && *v == std::floor(*v))
                        rec = static_cast<long>(*v);
                    break;
                }
        recs.push_back(kind == ListFileKind::Aprs ? 1 : rec);
    }
    return recs;
}

// Whether a row leaves its record out of use: the cell that would put it in use is empty.
// Whether a file's columns hold the one whose value puts a record of the kind in use.
inline bool InUseColumnGiven(int kind, const std::vector<int>& at)
{
    const auto has = [&](int column) { return std::find(at.begin(), at.end(), column) != at.end(); };
    switch (kind) {
    case ListFileKind::RadioId: case ListFileKind::Contact: case ListFileKind::Zone: case ListFileKind::ScanList:
    case ListFileKind::Tone5Code: case ListFileKind::Tone2Code: case ListFileKind::DtmfCode:
    case ListFileKind::StatusMsg: return has(1);
    // In same-name mode the members' call IDs put a group list in use too, even without their names.
    case ListFileKind::GCallList: return has(2) || (gSameName > 0 && has(3));
    case ListFileKind::RoamZone: return has(2);
    case ListFileKind::MdcCode: return has(2) || has(3);
    default: return true;
    }
}

inline bool LeavesUnused(int kind, const QStringList& row, const std::vector<int>& at)
{
    const auto cellOf = [&](int column) -> std::optional<QString> {
        for (size_t h = 0; h < at.size() && h < static_cast<size_t>(row.size()); ++h)
            if (at[h] == column)
                return Clean(row[static_cast<qsizetype>(h)]);
        return std::nullopt;
    };
    const auto empty = [&](int column) {
        const auto c = cellOf(column);
        return c && c->isEmpty();
    };
    if (std::all_of(row.begin(), row.end(), [](const QString& c) { return c.isEmpty(); }))
        return true;
    // A channel or contact without a name goes out of use, as its editor takes it out.
    if (kind == ListFileKind::Channel || kind == ListFileKind::Contact) {
        const std::vector<Column> cols = Columns(kind);
        for (size_t k = 0; k < cols.size(); ++k)
            if (cols[k].key && cols[k].type == Cell::Text && empty(static_cast<int>(k)))
                return true;
    }
    switch (kind) {
    case ListFileKind::RadioId: case ListFileKind::Contact: case ListFileKind::Zone: case ListFileKind::ScanList:
    case ListFileKind::Tone5Code: case ListFileKind::Tone2Code: case ListFileKind::DtmfCode:
    case ListFileKind::StatusMsg: return empty(1);
    // A group list or roaming zone whose members cell is empty is a list the file empties: it
    // ends out of use, named as such.
    case ListFileKind::GCallList: case ListFileKind::RoamZone: return false;
    case ListFileKind::MdcCode: return empty(2) && empty(3);
    default: return false;
    }
}

// ---- Cells compared as the export writes them ----

// A text as the import stores it in a field the radio keeps in bytes of GBK, whatever the
// codeplug's code page: whole characters, without the blanks a cut leaves at its end.
inline QString CutName(const QString& text, int bytes)
{
    if (bytes <= 0 || RadioTextForm::KeptAsIs(text, {RadioTextForm::Code::Text, bytes}))
        return ModShowFreFun::RTrimNul(text);
    QString cut = RadioTextForm::Cut(text, {RadioTextForm::Code::Text, bytes});
    while (cut.endsWith(QLatin1Char(' ')))
        cut.chop(1);
    return ModShowFreFun::RTrimNul(cut);
}

inline std::optional<double> NumberIn(const QString& t)
{
    if (t.startsWith(QLatin1Char('&')))
        return std::nullopt;
    return platform::num::toDouble(t);
}

// The cell as the export would write the value it stands for; "" where the cell leaves the
// value to the column's default (an empty cell), "!..." for a cell no value gives.
inline QString Canon(const Column& c, const QString& cell)
{
    const QString t = Clean(cell);
    const auto token = [&]() -> std::optional<int> {
        for (const auto& [text, v] : c.choices)
            if (t.compare(Clean(text), Qt::CaseInsensitive) == 0)
                return v;
        return std::nullopt;
    };
    const auto name = [&](const QString& n) { return CutName(n, NameBytes(c.refKind)); };
    switch (c.type) {
    case Cell::RecordNo:
    case Cell::Ignored: return {};
    case Cell::Number: {
        if (t.isEmpty())
            return {};
        std::optional<double> v;
        if (const auto k = token())
            v = *k;
        else
            v = NumberIn(t);
        if (!v)
            return QStringLiteral("!") + t;
        if (c.format.isEmpty())
            return *v == std::floor(*v) ? QString::number(static_cast<long long>(*v)) : QStringLiteral("!") + t;
        return platform::num::format(*v, c.format);
    }
    case Cell::Text:
        if (c.dtmf)
            return t.toUpper().replace(QLatin1Char('*'), QLatin1Char('E')).replace(QLatin1Char('#'), QLatin1Char('F'));
        if (c.upper)
            return CutName(t.toUpper(), c.bytes);
        return CutName(t, c.bytes);
    case Cell::Choice: {
        if (t.isEmpty())
            return {};
        const auto k = token();
        return k ? QStringLiteral("=%1").arg(*k) : QStringLiteral("!") + t;
    }
    case Cell::Tone: {
        if (t.isEmpty() || t.compare(T(10050), Qt::CaseInsensitive) == 0)
            return QStringLiteral("off");
        if (const auto v = NumberIn(t))
            return platform::num::format(*v, QStringLiteral("#0.0"));
        static const QRegularExpression dcs(QStringLiteral("^D[0-7]{3}[NI]?$"), QRegularExpression::CaseInsensitiveOption);
        if (dcs.match(t).hasMatch())
            return t.toUpper().size() == 4 ? t.toUpper() + QLatin1Char('N') : t.toUpper();
        return QStringLiteral("!") + t;
    }
    case Cell::Ref: {
        if (t.isEmpty())
            return {};
        if (const auto k = token())
            return QStringLiteral("=%1").arg(*k);
        return name(t);
    }
    case Cell::RefList: {
        QStringList names;
        for (const QString& p : t.split(QLatin1Char('|')))
            if (!Clean(p).isEmpty())
                names << name(Clean(p));
        return names.join(QLatin1Char('|'));
    }
    case Cell::NumberList: {
        QStringList values;
        for (const QString& p : t.split(QLatin1Char('|'))) {
            const QString piece = Clean(p);
            if (piece.isEmpty())
                continue;
            const auto v = NumberIn(piece);
            values << (v ? platform::num::format(*v, QStringLiteral("#0.##############")) : QStringLiteral("!") + piece);
        }
        return values.join(QLatin1Char('|'));
    }
    }
    return {};
}

// The cell at header place h of a row, cleaned ("" where the row is short).
inline QString CellAt(const QStringList& row, size_t h) { return Clean(row.value(static_cast<qsizetype>(h))); }

// Whether a cell says what the export wrote in its column, by the oracle's own reading: a cell
// of numbers by their values ("123" is "123.0", "+439.825" is "439.82500", a fixed text of the
// column as its value); any other cell by its text (trimmed).
inline bool SameAsWritten(const Column& c, const QString& cell, const QString& written)
{
    const QString a = Clean(cell), b = Clean(written);
    if (a == b)
        return true;
    if (a.isEmpty() || b.isEmpty())
        return false;
    const auto same = [&c](const QString& x, const QString& y) {
        const std::optional<double> u = NumberIn(x), v = NumberIn(y);
        if (u || v)
            return u && v && *u == *v;
        const QString cx = Canon(c, x);
        return !cx.startsWith(QLatin1Char('!')) && cx == Canon(c, y);
    };
    switch (c.type) {
    case Cell::RecordNo: case Cell::Number: case Cell::Tone: return same(a, b);
    case Cell::NumberList: {
        const QStringList x = a.split(QLatin1Char('|')), y = b.split(QLatin1Char('|'));
        if (x.size() != y.size())
            return false;
        for (qsizetype k = 0; k < x.size(); ++k)
            if (Clean(x[k]) != Clean(y[k]) && (Clean(x[k]).isEmpty() || Clean(y[k]).isEmpty() || !same(Clean(x[k]), Clean(y[k]))))
                return false;
        return true;
    }
    default: return false;
    }
}

// Whether the cells of column k of a row, and of the columns beside it that only find its
// record (frequencies, call IDs), say what the export wrote for a record (its cells held).
// Columns the file lacks say nothing.
inline bool GroupAsHeld(const QStringList& row, const std::vector<int>& at, const std::vector<Column>& cols, int k,
                        const QStringList& held, int kind = -1,
                        const std::function<bool(int k, const QString& cell)>& sameReference = {})
{
    int last = k;
    while (last + 1 < static_cast<int>(cols.size()) && cols[static_cast<size_t>(last) + 1].extra)
        ++last;
    // The import reads a cell again with the cells its meaning goes with (a key's target with its
    // call attribute).
    uint64_t group = 0;
    if (kind >= 0)
        group = Mod_ListPort::ColumnGroup(kind, Mod_ListPort::GetHeaderColumn(kind, cols[static_cast<size_t>(k)].title));
    const auto inGroup = [&](int j) {
        const int c = group ? Mod_ListPort::GetHeaderColumn(kind, cols[static_cast<size_t>(j)].title) : -1;
        return c >= 0 && c < 64 && (group & (uint64_t(1) << c));
    };
    for (size_t h = 0; h < at.size(); ++h)
        if (((at[h] >= k && at[h] <= last) || (at[h] >= 0 && inGroup(at[h])))
            && !SameAsWritten(cols[static_cast<size_t>(at[h])], CellAt(row, h), held.value(at[h]))
            && !(sameReference && sameReference(at[h], CellAt(row, h))))
            return false;
    return true;
}

// ---- Which row of a file is which record before ----

constexpr int kNotBefore = -2;  // a record that was not in use before the import

// One list across an import: each record in use before and the record it is after, and each
// record after and the row of the file that gives it.
struct ListMap
{
    bool replaced = false;          // a file of the list was read
    bool numbered = false;          // its rows carry their numbers
    std::vector<int> toNew;         // old index -> new index; -1 gone; kNotBefore
    std::vector<int> fromOld;       // new index -> old index; -1 a record new to the codeplug, or no row
    std::vector<int> row;           // new index -> row of the file; -1 none
    std::vector<QStringList> held;  // old index -> the cells the export wrote for it before
    std::vector<QString> how;       // new index -> how its row found its record
    std::vector<Column> cols;       // the file's columns
    std::vector<int> at;            // header place -> column
    int New(int o) const { return o >= 0 && o < static_cast<int>(toNew.size()) ? toNew[static_cast<size_t>(o)] : kNotBefore; }
    int Old(int n) const { return n >= 0 && n < static_cast<int>(fromOld.size()) ? fromOld[static_cast<size_t>(n)] : -1; }
    int Row(int n) const { return n >= 0 && n < static_cast<int>(row.size()) ? row[static_cast<size_t>(n)] : -1; }
    bool Mapped(int k) const { return std::find(at.begin(), at.end(), k) != at.end(); }
};

// The maps of every list, with the files they were made from.
struct Identity
{
    std::array<ListMap, ListFileKind::Count> lists;
    std::map<int, Table> files;
    const Data* before = nullptr;  // the codeplug before the import
    const ListMap& of(int kind) const { return lists[static_cast<size_t>(kind)]; }
    ListMap& of(int kind) { return lists[static_cast<size_t>(kind)]; }
};

inline int IdentityNameColumn(int kind, const std::vector<Column>& cols);

// Whether a reference cell of column k of a row says what the export wrote for record o before
// (in m's list), the records it names taken by the names this import's files give them: a cell
// naming a record another file renamed or moved, by its new name, is the same cell.
inline bool SameReference(const Identity& id, const ListMap& m, int o, int k, const QString& cell)
{
    const Column& col = m.cols[static_cast<size_t>(k)];
    if (!id.before || o < 0 || col.refs.empty() || col.extra || col.refKind < 0 || !id.of(col.refKind).replaced
        || (col.type != Cell::Ref && col.type != Cell::RefList))
        return false;
    const References::View b = References::Of(const_cast<Data&>(*id.before));
    const References::Field f = col.refs[0];
    const ListMap& r = id.of(col.refKind);
    const int nameCol = IdentityNameColumn(col.refKind, r.cols);
    // The name record v (before) has in its list's file, where a row gives it.
    const auto nameNow = [&](int v) -> std::optional<QString> {
        const int n = r.New(v);
        const int row = r.Row(n);
        if (n < 0 || row < 0)
            return std::nullopt;
        for (size_t h = 0; h < r.at.size(); ++h)
            if (r.at[h] == nameCol)
                return CutName(CellAt(id.files.at(col.refKind).rows[row], h), NameBytes(col.refKind));
        return std::nullopt;
    };
    const auto names = [&](int slot, const QString& piece) {
        const std::optional<int> v = References::Get(b, f, o, slot);
        const std::optional<QString> n = v ? nameNow(*v) : std::nullopt;
        return n && CutName(Clean(piece), NameBytes(col.refKind)) == *n;
    };
    if (col.type == Cell::Ref)
        return names(0, cell);
    const QStringList was = Clean(m.held[static_cast<size_t>(o)].value(k)).split(QLatin1Char('|'));
    const QStringList pieces = cell.split(QLatin1Char('|'));
    if (was.size() != pieces.size() || pieces.size() != References::Slots(b, f, o))
        return false;
    for (qsizetype p = 0; p < pieces.size(); ++p)
        if (Clean(pieces[p]) != Clean(was[p]) && !names(static_cast<int>(p), pieces[p]))
            return false;
    return true;
}

// Lists whose records others find by name.
inline bool NamedList(int kind)
{
    switch (kind) {
    case ListFileKind::Channel: case ListFileKind::RadioId: case ListFileKind::Zone: case ListFileKind::ScanList:
    case ListFileKind::Contact: case ListFileKind::GCallList: case ListFileKind::RoamChannel: case ListFileKind::RoamZone: return true;
    default: return false;
    }
}

// Column of the name other lists find a record by; -1 for none.
inline int NameColumn(const std::vector<Column>& cols)
{
    for (size_t k = 0; k < cols.size(); ++k)
        if (cols[k].key && cols[k].type == Cell::Text)
            return static_cast<int>(k);
    return -1;
}

// Lists whose rows find their records by number, name and cells: those others find by name, and
// the two-tone, five-tone and ZDC1200 entries, which others name by number but whose files carry
// a name. The DTMF codes, status messages, quick calls, keys and the APRS record are their numbers.
inline bool NameMatched(int kind)
{
    return NamedList(kind) || kind == ListFileKind::Tone2Code || kind == ListFileKind::Tone5Code
        || kind == ListFileKind::MdcCode;
}

// Column of the name a row of the kind is matched by (the columns of Columns(kind)); -1 for none.
inline int IdentityNameColumn(int kind, const std::vector<Column>& cols)
{
    const auto last = [&]() { return cols.empty() ? -1 : static_cast<int>(cols.size()) - 1; };
    switch (kind) {
    case ListFileKind::Tone2Code: case ListFileKind::Tone5Code: case ListFileKind::MdcCode: return last();
    default: return NamedList(kind) ? NameColumn(cols) : -1;
    }
}

// Whether record i counts as a record of its list for those naming it (a quick call that is off
// is none).
inline bool Listed(const Data& d, int kind, int i)
{
    if (i < 0 || i >= Capacity(kind))
        return false;
    if (kind == ListFileKind::QuickCall)
        return d.GeneralSettings.OneTouch.QuickCalls[static_cast<size_t>(i)].Kind > 0;
    return InUse(d, kind, i);
}

// The record identity of every list the files replace: a numbered row keeps its record, or
// takes the one whose name and cells it carries, or the one of its name, or renames the record
// of its number, in that order of passes; a row without a number takes the first record of its
// name; a list without names keeps its records by number. Lists no file replaces keep theirs.
inline Identity Identify(const Data& before, const std::map<int, Table>& files)
{
    Identity id;
    id.files = files;
    id.before = &before;
    const Snap now = Take();
    gCodeplug.work = before;
    const bool sn = gSameName > 0;
    // A row's cells naming records of another list are compared through that list's map: the
    // lists they name are matched first (contacts and radio IDs, group lists, channels, zones).
    std::vector<int> order;
    for (const int rank : {0, 1, 2, 3})
        for (int kind = 0; kind < ListFileKind::Count; ++kind) {
            const int r = kind == ListFileKind::GCallList || kind == ListFileKind::RoamZone || kind == ListFileKind::OneKey ? 1
                : kind == ListFileKind::Channel                                                                       ? 2
                : kind == ListFileKind::Zone || kind == ListFileKind::ScanList || kind == ListFileKind::Aprs           ? 3
                                                                                                                       : 0;
            if (r == rank)
                order.push_back(kind);
        }
    for (const int kind : order) {
        const int cap = Capacity(kind);
        if (cap <= 0)
            continue;
        ListMap& m = id.of(kind);
        const size_t n = static_cast<size_t>(cap);
        m.toNew.assign(n, kNotBefore);
        m.fromOld.assign(n, -1);
        m.row.assign(n, -1);
        m.held.assign(n, {});
        m.how.assign(n, {});
        for (int o = 0; o < cap; ++o)
            if (Listed(before, kind, o))
                m.toNew[static_cast<size_t>(o)] = -1;
        const auto file = files.find(kind);
        if (file == files.end() || !Mod_ListPort::IsImportRead(kind)) {
            for (int o = 0; o < cap; ++o)
                if (InUse(before, kind, o)) {
                    if (m.toNew[static_cast<size_t>(o)] == -1)
                        m.toNew[static_cast<size_t>(o)] = o;
                    m.fromOld[static_cast<size_t>(o)] = o;
                }
            continue;
        }
        m.replaced = true;
        const Table& t = file->second;
        m.cols = Columns(kind);
        m.at = MapHeader(t, m.cols);
        const std::vector<long> recs = RowRecords(t, kind, m.at);
        m.numbered = !m.cols.empty() && m.cols[0].type == Cell::RecordNo && m.Mapped(0);
        {
            const ListFileTexts::FileScope texts;
            for (int o = 0; o < cap; ++o)
                if (InUse(before, kind, o))
                    try {
                        m.held[static_cast<size_t>(o)] = Mod_ListExport::DataCells(kind, kind == ListFileKind::Aprs ? 1 : o + 1);
                    } catch (const Mod_ListExport::RowError&) {
                    }
        }
        // The rows that give a record: (row, new index).
        std::vector<std::pair<int, int>> rows;
        for (qsizetype r = 0; r < t.rows.size(); ++r) {
            const long rec = recs[static_cast<size_t>(r)];
            if (rec < 1 || rec > cap || LeavesUnused(kind, t.rows[r], m.at) || m.row[static_cast<size_t>(rec - 1)] >= 0)
                continue;
            m.row[static_cast<size_t>(rec - 1)] = static_cast<int>(r);
            rows.push_back({static_cast<int>(r), static_cast<int>(rec - 1)});
        }
        if (!NameMatched(kind)) {
            // A record is its number.
            for (const auto& [r, i] : rows) {
                const size_t k = static_cast<size_t>(i);
                if (InUse(before, kind, i)) {
                    m.fromOld[k] = i;
                    if (m.toNew[k] == -1)
                        m.toNew[k] = i;
                    m.how[k] = QStringLiteral("itself");
                } else {
                    m.how[k] = QStringLiteral("new");
                }
            }
            continue;
        }
        const int nameCol = IdentityNameColumn(kind, m.cols);
        const auto cellOf = [&](int r, int k) -> std::optional<QString> {
            for (size_t h = 0; h < m.at.size(); ++h)
                if (m.at[h] == k)
                    return CellAt(t.rows[r], h);
            return std::nullopt;
        };
        const auto nameIn = [&](const QString& cell) { return CutName(cell, NameBytes(kind)); };
        // The key of a record: its name, in same-name mode with its frequencies or call ID.
        const auto keyOf = [&](const std::function<std::optional<QString>(int)>& cell) -> std::optional<QString> {
            const std::optional<QString> name = cell(nameCol);
            if (!name)
                return std::nullopt;
            QString key = nameIn(*name);
            const auto part = [&](int k) {
                key += QChar(0x1F) + Canon(m.cols[static_cast<size_t>(k)], cell(k).value_or(QString()));
            };
            if (sn && kind == ListFileKind::Channel) {
                part(2);
                part(3);
            }
            if (sn && kind == ListFileKind::Contact)
                part(1);
            return key;
        };
        const auto rowKey = [&](int r) { return keyOf([&](int k) { return cellOf(r, k); }); };
        const auto recKey = [&](int o) {
            return keyOf([&](int k) { return std::optional<QString>(Clean(m.held[static_cast<size_t>(o)].value(k))); });
        };
        const auto rowName = [&](int r) -> std::optional<QString> {
            const auto c = cellOf(r, nameCol);
            return c ? std::optional<QString>(nameIn(*c)) : std::nullopt;
        };
        const auto recName = [&](int o) { return nameIn(Clean(m.held[static_cast<size_t>(o)].value(nameCol))); };
        // Every cell but the number and the name says what the export wrote for record o (a
        // reference by the name its record has now).
        const auto content = [&](int r, int o) {
            const QStringList& held = m.held[static_cast<size_t>(o)];
            for (size_t h = 0; h < m.at.size(); ++h) {
                const int k = m.at[h];
                if (k < 0 || k == nameCol || m.cols[static_cast<size_t>(k)].type == Cell::RecordNo)
                    continue;
                if (!SameAsWritten(m.cols[static_cast<size_t>(k)], CellAt(t.rows[r], h), held.value(k))
                    && !SameReference(id, m, o, k, CellAt(t.rows[r], h)))
                    return false;
            }
            return true;
        };
        std::vector<bool> claimed(n, false), rowDone(static_cast<size_t>(t.rows.size()), false);
        QMultiMap<QString, int> byKey;
        for (int o = 0; o < cap; ++o)
            if (InUse(before, kind, o))
                if (const auto k = recKey(o))
                    byKey.insert(*k, o);
        const auto used = [&](int o) { return InUse(before, kind, o) && !claimed[static_cast<size_t>(o)]; };
        const auto claim = [&](int r, int i, int o, const QString& how) {
            m.toNew[static_cast<size_t>(o)] = i;
            m.fromOld[static_cast<size_t>(i)] = o;
            m.how[static_cast<size_t>(i)] = how;
            claimed[static_cast<size_t>(o)] = true;
            rowDone[static_cast<size_t>(r)] = true;
        };
        // The records of a key, lowest first, that a test admits.
        // A row without a name is found by its cells, never by its name alone; but a two-tone,
        // five-tone or ZDC1200 entry may have no name, and there no name is a name like any other.
        const bool blankIsName = kind == ListFileKind::Tone2Code || kind == ListFileKind::Tone5Code
            || kind == ListFileKind::MdcCode;
        const auto firstOfKey = [&](int r, int i, const std::function<bool(int)>& ok, bool byCells = false) -> int {
            const auto key = rowKey(r);
            const auto name = rowName(r);
            if (!key || (!byCells && !blankIsName && (!name || name->isEmpty())))
                return -1;
            QList<int> of = byKey.values(*key);
            std::sort(of.begin(), of.end());
            for (int o : of)
                if (o != i && used(o) && ok(o))
                    return o;
            return -1;
        };
        const auto pass = [&](const std::function<void(int, int)>& step) {
            for (const auto& [r, i] : rows)
                if (!rowDone[static_cast<size_t>(r)])
                    step(r, i);
        };
        if (!m.numbered) {
            pass([&](int r, int i) {
                const int o = firstOfKey(r, -1, [](int) { return true; });
                if (o >= 0)
                    claim(r, i, o, QStringLiteral("of its name, record %1").arg(o + 1));
            });
        } else {
            // In same-name mode a name goes with its frequencies or call ID: a row of its number's
            // name but another record's key is not kept.
            const bool keyed = sn && (kind == ListFileKind::Channel || kind == ListFileKind::Contact);
            pass([&](int r, int i) {
                const auto name = rowName(r);
                if (used(i) && (!name || *name == recName(i)) && (!keyed || rowKey(r) == recKey(i)))
                    claim(r, i, i, QStringLiteral("kept"));
            });
            // A row whose cells fit the record of its number as well (records that differ only
            // in their names) is that record renamed.
            pass([&](int r, int i) {
                if (used(i) && content(r, i))
                    return;
                const int o = firstOfKey(r, i, [&](int o) { return content(r, o); }, true);
                if (o >= 0)
                    claim(r, i, o, QStringLiteral("moved from %1").arg(o + 1));
            });
            pass([&](int r, int i) {
                if (used(i) && content(r, i))
                    claim(r, i, i, QStringLiteral("renamed, its cells kept"));
            });
            pass([&](int r, int i) {
                const int o = firstOfKey(r, i, [](int) { return true; });
                if (o >= 0)
                    claim(r, i, o, QStringLiteral("moved by its name from %1").arg(o + 1));
            });
            pass([&](int r, int i) {
                if (used(i))
                    claim(r, i, i, QStringLiteral("renamed"));
            });
        }
        pass([&](int, int i) { m.how[static_cast<size_t>(i)] = QStringLiteral("new"); });
    }
    gCodeplug.work = *now;
    return id;
}

// Cells of a file that the codeplug does not hold as written after the import, with where they
// are; and records in use that no row of the file gives. With the list's map, a cell that says
// what the export wrote for the row's record before is no value of its own (a reference follows
// its record): the settling checks those fields.
// Where a cell is not held as written: the file's kind, the record (1-based) and the column.
struct CellPlace
{
    int kind = -1;
    long record = 0;
    int column = -1;
};

inline QStringList NotAsWritten(int kind, const Table& file, const ListMap* map = nullptr, int max = 12,
                                std::vector<CellPlace>* places = nullptr, const Identity* id = nullptr)
{
    QStringList out;
    const std::vector<Column> cols = Columns(kind);
    if (cols.empty())
        return {QStringLiteral("kind %1: the oracle's columns do not match the export's titles").arg(kind)};
    const std::vector<int> at = MapHeader(file, cols);
    const std::vector<long> recs = RowRecords(file, kind, at);
    const ListFileTexts::FileScope texts;
    std::set<long> given;
    for (qsizetype r = 0; r < file.rows.size() && out.size() < max; ++r) {
        const QStringList& row = file.rows[r];
        if (std::all_of(row.begin(), row.end(), [](const QString& c) { return c.isEmpty(); }))
            continue;
        const long rec = recs[static_cast<size_t>(r)];
        if (rec < 1 || rec > Capacity(kind))
            continue;
        QStringList now;
        try {
            now = Mod_ListExport::DataCells(kind, rec);
        } catch (const Mod_ListExport::RowError& e) {
            out << QStringLiteral("kind %1 record %2: cannot be exported again: %3").arg(kind).arg(rec).arg(e.text);
            continue;
        }
        if (LeavesUnused(kind, row, at)) {
            if (!now.isEmpty() && !FixedRows(kind))
                out << QStringLiteral("kind %1 line %2: a row that leaves record %3 out of use, and it is in use")
                           .arg(kind)
                           .arg(file.lines[r])
                           .arg(rec);
            continue;
        }
        given.insert(rec);
        if (now.isEmpty()) {
            // A new record whose file lacks the column that puts one in use stays out of use.
            if (!InUseColumnGiven(kind, at))
                continue;
            out << QStringLiteral("kind %1 line %2: record %3 is not in use").arg(kind).arg(file.lines[r]).arg(rec);
            if (places)
                places->push_back({kind, rec, -1});
            continue;
        }
        // The record the row's cells were written from, when the map knows it.
        const int old = map ? map->Old(static_cast<int>(rec - 1)) : -1;
        for (size_t h = 0; h < at.size() && h < static_cast<size_t>(row.size()); ++h) {
            const int k = at[h];
            if (k < 0 || static_cast<qsizetype>(k) >= now.size())
                continue;
            const Column& col = cols[static_cast<size_t>(k)];
            // Frequencies and call IDs beside a reference only find its record: they are the
            // record's own, which its own file may change.
            if (col.extra)
                continue;
            // A cell that says what the export wrote for the record changes nothing: the field
            // keeps what it held (a value its text stands for with others, a reference following
            // its record), which the settling compares.
            if (old >= 0 && (col.refs.empty() ? SameAsWritten(col, CellAt(row, h), map->held[static_cast<size_t>(old)].value(k))
                                               : GroupAsHeld(row, at, cols, k, map->held[static_cast<size_t>(old)], kind,
                                                             [&](int j, const QString& c) { return id && SameReference(*id, *map, old, j, c); })))
                continue;
            const QString want = Canon(col, row[static_cast<qsizetype>(h)]);
            if (want.isEmpty() && col.type != Cell::Text && col.type != Cell::RefList)
                continue;
            // The oracle's own reading of the fields where it has one: a meaning export and import
            // share wrongly shows only there.
            const QString got = col.value ? col.value(gCodeplug.work, static_cast<size_t>(rec - 1)) : Canon(col, now[k]);
            // A record named by a name longer than its field (an older file's) is named as the
            // cell naming it is stored: cut.
            if (want != got && !(col.type == Cell::Ref && want == CutName(got, NameBytes(col.refKind)))) {
                out << QStringLiteral("kind %1 line %2 record %3 column \"%4\": file \"%5\", codeplug \"%6\"")
                           .arg(kind)
                           .arg(file.lines[r])
                           .arg(rec)
                           .arg(col.title, Clean(row[static_cast<qsizetype>(h)]), got);
                if (places)
                    places->push_back({kind, rec, k});
            }
        }
    }
    if (!FixedRows(kind))
        for (int n = 1; n <= Capacity(kind) && out.size() < max; ++n)
            if (!given.count(n) && InUse(gCodeplug.work, kind, n - 1))
                out << QStringLiteral("kind %1: record %2 in use, no row of the file gives it").arg(kind).arg(n);
    return out;
}

// ---- The import, headless ----

// Answers every question of an import with one answer (the set's confirmation with Yes) and
// records what it asked and said.
class Answering : public platform::Prompter
{
public:
    explicit Answering(platform::Answer a, bool readCodePage = false) : answer(a), readCodePage(readCodePage) {}
    platform::Answer answer;
    // The question on a file's encoding: answered with the code page's reading when set, else
    // with its default (import nothing).
    bool readCodePage;
    QStringList questions, messages, encodingQuestions;
    int choose(const QString& text, const QString&, const QStringList& buttons, int defaultIndex, platform::Icon) override
    {
        messages << text;
        encodingQuestions << text;
        if (readCodePage)
            for (int b = 0; b < defaultIndex; ++b)
                if (!buttons[b].contains(QStringLiteral("UTF-8")))
                    return b;
        return defaultIndex;
    }
    platform::Answer message(const QString& text, const QString&, platform::Buttons buttons, platform::Icon) override
    {
        messages << text;
        using B = platform::Buttons;
        if (buttons != B::YesNo && buttons != B::YesNoDefaultNo && buttons != B::YesNoCancel)
            return platform::defaultAnswer(buttons);
        if (text == platform::PlainCaption(T(29101)))
            return platform::Answer::Yes;
        if (text == T(99011))  // show the conflict report: not the import's question
            return platform::Answer::No;
        questions << text;
        return answer;
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    int exec(QDialog&) override { return 0; }
};

struct Outcome
{
    bool completed = false;       // what the import command returned
    QStringList questions;        // the questions it asked (the set's confirmation aside)
    QStringList encodingQuestions;  // the questions on the encoding of a file
    QStringList messages;         // everything it showed
    std::set<int> refused;        // kinds of the files it refused
    QStringList failures;         // their reasons
    bool asked() const { return !questions.isEmpty(); }
    // Whether it asked about changes beyond the files' cells.
    bool changeAsked() const
    {
        const QString head = ModFunLang::GetLangText(99700).section(QLatin1Char('%'), 0, 0).trimmed();
        return std::any_of(questions.begin(), questions.end(), [&](const QString& q) { return q.startsWith(head); });
    }
    // Every file imported: "Import Complete!", or the end message naming only files of the lists
    // the import does not read (the zone bars of every set).
    bool complete() const
    {
        return completed && !messages.isEmpty()
            && (messages.last().section(QLatin1Char('\n'), 0, 0) == QStringLiteral("Import Complete!")
                || (refused.empty() && notRead > 0 && messages.last().startsWith(ModFunLang::GetLangText(29181))));
    }
    size_t notRead = 0;  // files of lists the import does not read
    // Stopped before anything was committed, without a question (a repeated ID, ...).
    bool stopped() const { return !completed && !asked(); }
    QString text() const
    {
        QStringList shown;
        for (const QString& m : messages)
            shown << m.left(300);
        return QStringLiteral("returned %1; questions: [%2]; refused: [%3]; messages: [%4]")
            .arg(completed ? QStringLiteral("true") : QStringLiteral("false"), questions.join(QStringLiteral(" | ")).left(600),
                 failures.join(QStringLiteral(" | ")).left(600), shown.join(QStringLiteral(" | ")).left(900));
    }
};

inline Outcome Finish(bool completed, const Answering& a)
{
    Outcome o;
    o.completed = completed;
    o.questions = a.questions;
    o.encodingQuestions = a.encodingQuestions;
    o.messages = a.messages;
    for (const ImportFailure& f : gImportFailures) {
        // Not read is no refusal: nothing of the file was to be stored.
        if (!Mod_ListPort::IsImportRead(f.kind)) {
            ++o.notRead;
            continue;
        }
        o.refused.insert(f.kind);
        o.failures << QStringLiteral("kind %1 %2: %3").arg(f.kind).arg(f.path, f.reason);
    }
    return o;
}

// Imports a list index file as the import window does.
inline Outcome ImportSet(const QString& index, platform::Answer answer, bool readCodePage = false)
{
    Answering a(answer, readCodePage);
    const platform::ScopedPrompter scope(a);
    const bool done = Frm_Import_Logic::ImportList(index);
    return Finish(done, a);
}

// Imports one file of a kind as the import window does.
inline Outcome ImportOne(int kind, const QString& path, platform::Answer answer, bool readCodePage = false)
{
    Answering a(answer, readCodePage);
    const platform::ScopedPrompter scope(a);
    std::array<QString, 20> paths;
    paths[static_cast<size_t>(kind)] = path;
    const bool done = Frm_Import_Logic::ImportPaths(paths);
    return Finish(done, a);
}

// A set exported into folder: the index and one file per offered kind.
struct ExportedSet
{
    QString index;
    std::map<int, QString> paths;
    std::map<int, Table> tables;
    QStringList messages;  // what the export showed
    bool ok = false;       // what it returned
};

// Why the export cannot write the rows of a kind: the first few records it fails on.
inline QStringList RowErrors(int kind, int max = 3)
{
    QStringList out;
    const ListFileTexts::FileScope texts;
    for (int n = 1; n <= Capacity(kind) && out.size() < max; ++n)
        try {
            Mod_ListExport::DataCells(kind, n);
        } catch (const Mod_ListExport::RowError& e) {
            out << QStringLiteral("kind %1 record %2: %3").arg(kind).arg(n).arg(e.text);
        } catch (const std::exception& e) {
            out << QStringLiteral("kind %1 record %2: %3").arg(kind).arg(n).arg(QString::fromUtf8(e.what()));
        }
    return out;
}

inline ExportedSet ExportSet(const QString& folder)
{
    ExportedSet s;
    Mod_List_Fun::FillDefaultListSet();
    s.index = folder + QStringLiteral("/set.LST");
    Answering quiet(platform::Answer::No);
    const platform::ScopedPrompter scope(quiet);
    s.ok = Mod_List_Fun::ExportToFileList(s.index);
    s.messages = quiet.messages;
    for (int kind : Mod_ListPort::OfferedKinds()) {
        s.paths[kind] = folder + QLatin1Char('/') + Mod_ListPort::DefaultFileName(kind);
        s.tables[kind] = ReadTable(s.paths[kind], kind);
    }
    return s;
}

// Joined for a failure message, at most max lines.
inline QString Lines(const QStringList& l, int max = 25)
{
    QStringList shown = l.mid(0, max);
    if (l.size() > max)
        shown << QStringLiteral("... and %1 more").arg(l.size() - max);
    return shown.join(QStringLiteral("\n  "));
}

} // namespace importoracle
