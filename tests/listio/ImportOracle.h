#pragma once
// What a list import may do, as checks over the codeplug before and after it: the columns of
// every list file with the fields each one names and the oracle's own reading of those fields
// (choice texts and their values, ranges, units), the cells of a file compared with what the
// codeplug holds after the import, the codeplug the files describe, the references that must
// name records in use, and the import run headless with its questions answered and recorded.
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

// Bytes of the name field by which other lists find a record of the kind.
inline int NameBytes(int kind)
{
    switch (kind) {
    case ListFileKind::GCallList: return 35;
    case ListFileKind::Channel: case ListFileKind::RadioId: case ListFileKind::Zone: case ListFileKind::ScanList:
    case ListFileKind::Contact: case ListFileKind::RoamChannel: case ListFileKind::RoamZone: return 16;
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
        c.push_back(Reading(Txt(16, f(&K::Name, &K::Valid), true), TextOf(Ch, &K::Name)));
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
        c.push_back(Reading(Txt(8, Fields(T5, &R::ToneShow)), TextOf(T5, &R::ToneShow)));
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
        c.push_back(Reading(Txt(32, Fields(Sm, &StatusMsgRec::Content, &StatusMsgRec::Valid)), TextOf(Sm, &StatusMsgRec::Content)));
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

// Record number (1-based) of each data row: its number cell, else its place among the rows.
inline std::vector<long> RowRecords(const Table& t, int kind, const std::vector<int>& at)
{
    std::vector<long> recs;
    long place = 0;
    for (const QStringList& row : t.rows) {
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
    case ListFileKind::GCallList: case ListFileKind::RoamZone: return empty(2);
    case ListFileKind::MdcCode: return empty(2) && empty(3);
    default: return false;
    }
}

// ---- Cells compared as the export writes them ----

// Names a renamed record had before the import (its number kept, the old name given up), per kind:
// references by the old name follow the record.
// Per kind: old name -> new name of records renamed where they stood (in same-name mode one
// name may have been several records').
using Renames = std::array<QMultiHash<QString, QString>, ListFileKind::Count>;

inline Renames FindRenames(const Data& before, const Data& after)
{
    Renames r;
    for (int kind : {ListFileKind::Channel, ListFileKind::RadioId, ListFileKind::Contact, ListFileKind::GCallList,
                     ListFileKind::RoamChannel}) {
        QSet<QString> now;
        for (int i = 0; i < Capacity(kind); ++i)
            if (InUse(after, kind, i))
                now.insert(NameOf(after, kind, i));
        for (int i = 0; i < Capacity(kind); ++i)
            if (InUse(before, kind, i) && InUse(after, kind, i)) {
                const QString was = NameOf(before, kind, i), is = NameOf(after, kind, i);
                if (was != is && (!now.contains(was) || gSameName > 0))
                    r[static_cast<size_t>(kind)].insert(was, is);
            }
    }
    return r;
}

inline QString CutName(const QString& text, int bytes)
{
    const QString cut = bytes > 0 ? ModShowFreFun::CutNameToBytes(text, bytes) : text;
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
inline QString Canon(const Column& c, const QString& cell, const Renames* renames)
{
    const QString t = Clean(cell);
    const auto token = [&]() -> std::optional<int> {
        for (const auto& [text, v] : c.choices)
            if (t.compare(Clean(text), Qt::CaseInsensitive) == 0)
                return v;
        return std::nullopt;
    };
    const auto name = [&](const QString& n) {
        QString s = n;
        if (renames && c.refKind >= 0)
            s = (*renames)[static_cast<size_t>(c.refKind)].value(s, s);
        return CutName(s, NameBytes(c.refKind));
    };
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

// Cells of a file that the codeplug does not hold as written after the import, with where they
// are; and records in use that no row of the file gives. renames: see FindRenames.
// Where a cell is not held as written: the file's kind, the record (1-based) and the column.
struct CellPlace
{
    int kind = -1;
    long record = 0;
    int column = -1;
};

inline QStringList NotAsWritten(int kind, const Table& file, const Renames& renames, int max = 12,
                                std::vector<CellPlace>* places = nullptr)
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
        for (size_t h = 0; h < at.size() && h < static_cast<size_t>(row.size()); ++h) {
            const int k = at[h];
            if (k < 0 || static_cast<qsizetype>(k) >= now.size())
                continue;
            const Column& col = cols[static_cast<size_t>(k)];
            const QString want = Canon(col, row[static_cast<qsizetype>(h)], &renames);
            if (want.isEmpty() && col.type != Cell::Text && col.type != Cell::RefList)
                continue;
            // Frequencies and call IDs beside a reference only find its record: they are the
            // record's own, which its own file may change.
            if (col.extra)
                continue;
            // The oracle's own reading of the fields where it has one: a meaning export and import
            // share wrongly shows only there.
            const QString got = col.value ? col.value(gCodeplug.work, static_cast<size_t>(rec - 1)) : Canon(col, now[k], nullptr);
            // A name of a record renamed where it stood, piece by piece (a repeated name may be
            // one record renamed and another not).
            if (want != got && (col.type == Cell::Ref || col.type == Cell::RefList) && col.refKind >= 0) {
                const QStringList a = Canon(col, row[static_cast<qsizetype>(h)], nullptr).split(QLatin1Char('|'));
                const QStringList b = got.split(QLatin1Char('|'));
                bool same = a.size() == b.size();
                for (qsizetype p = 0; same && p < a.size(); ++p) {
                    const QStringList to = renames[static_cast<size_t>(col.refKind)].values(a[p]);
                    same = a[p] == b[p] || std::any_of(to.begin(), to.end(), [&](const QString& n) {
                               return CutName(n, NameBytes(col.refKind)) == b[p];
                           });
                }
                if (same)
                    continue;
            }
            if (want != got) {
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

// The codeplug an import of these files may leave: before, with the fields of the columns each
// file holds taken from after for the records its rows keep in use, and the records it adds or
// removes taken whole (NotAsWritten checks those).
// A reference cell (or a cell beside one) that says what the export of before writes for its
// record names what the record held: its fields stay as they were, unless the question names them.
inline Snap Expected(const Data& before, const Data& after, const std::map<int, Table>& files)
{
    Snap want = std::make_unique<Data>(before);
    const Snap now = Take();
    for (const auto& [kind, file] : files) {
        const std::vector<Column> cols = Columns(kind);
        const std::vector<int> at = MapHeader(file, cols);
        const std::vector<long> recs = RowRecords(file, kind, at);
        std::map<long, const QStringList*> kept;
        for (qsizetype r = 0; r < file.rows.size(); ++r)
            if (!LeavesUnused(kind, file.rows[r], at))
                kept[recs[static_cast<size_t>(r)]] = &file.rows[r];
        for (int i = 0; i < Capacity(kind); ++i) {
            const auto row = kept.find(i + 1);
            if (row == kept.end() || !InUse(before, kind, i) || !InUse(after, kind, i)) {
                CopyRecord(*want, after, kind, i);
                continue;
            }
            QStringList held;
            gCodeplug.work = before;
            try {
                const ListFileTexts::FileScope texts;
                held = Mod_ListExport::DataCells(kind, i + 1);
            } catch (const Mod_ListExport::RowError&) {
            }
            for (size_t h = 0; h < at.size(); ++h) {
                const int k = at[h];
                if (k < 0)
                    continue;
                const Column& col = cols[static_cast<size_t>(k)];
                const bool refers = !col.refs.empty() || col.extra;
                const QString cell = Clean(row->second->value(static_cast<qsizetype>(h)));
                if (refers && k < held.size() && cell == Clean(held[k]))
                    continue;
                col.project(*want, after, static_cast<size_t>(i));
            }
        }
    }
    gCodeplug.work = *now;
    return want;
}

// ---- What the question named ----

// Calls op(a's, b's) for each part of a field of the table of references of one record, with
// what goes with it (a list's count and use).
template <class Op>
void VisitField(Data& want, const Data& got, References::Field f, int record, Op op)
{
    using F = References::Field;
    Data& g = Mut(got);
    const size_t k = static_cast<size_t>(record);
    ChannelRec& wc = Ch(want, k);
    const ChannelRec& gc = Ch(g, k);
    switch (f) {
    case F::ChannelContact: op(wc.Call_ID, gc.Call_ID); break;
    case F::ChannelRadioId: op(wc.Own_ID, gc.Own_ID); break;
    case F::ChannelGroupList: op(wc.GroupID, gc.GroupID); break;
    case F::ChannelScanLists: op(wc.ScanListIds, gc.ScanListIds); break;
    case F::ChannelDtmf: op(wc.DTMFCode, gc.DTMFCode); break;
    case F::ChannelTone2: op(wc.RPGRCODE_2T, gc.RPGRCODE_2T); break;
    case F::ChannelTone5: op(wc.RPGRCODE_5T, gc.RPGRCODE_5T); break;
    case F::ChannelMdc: op(wc.ExtValue, gc.ExtValue); break;
    case F::ChannelTone2b: op(wc.ExtOptions[0], gc.ExtOptions[0]); break;
    case F::ChannelTone2c: op(wc.ExtOptions[1], gc.ExtOptions[1]); break;
    case F::ChannelTone5b: op(wc.ExtOptions[2], gc.ExtOptions[2]); break;
    case F::ChannelTone5c: op(wc.ExtOptions[3], gc.ExtOptions[3]); break;
    case F::ChannelMdc2: op(wc.ExtOptions[4], gc.ExtOptions[4]); break;
    case F::ChannelMdc3: op(wc.ExtOptions[5], gc.ExtOptions[5]); break;
    case F::ChannelDtmf2: op(wc.ExtOptions[6], gc.ExtOptions[6]); break;
    case F::ChannelDtmf3: op(wc.ExtOptions[7], gc.ExtOptions[7]); break;
    case F::ChannelTone2Decode: op(wc.R2ToneDecGroup, gc.R2ToneDecGroup); break;
    case F::ChannelEncryptKey: op(wc.EMG_Key, gc.EMG_Key); break;
    case F::ZoneMembers:
        op(Zn(want, k).MemberSet, Zn(g, k).MemberSet);
        op(Zn(want, k).Valid, Zn(g, k).Valid);
        break;
    case F::ZoneA: op(Zn(want, k).CurWorkCH, Zn(g, k).CurWorkCH); break;
    case F::ZoneB: op(Zn(want, k).CurWorkCH_Sub, Zn(g, k).CurWorkCH_Sub); break;
    case F::ScanMembers: case F::ScanMemberZones:
        op(Sc(want, k).MemberSet, Sc(g, k).MemberSet);
        op(Sc(want, k).Valid, Sc(g, k).Valid);
        break;
    case F::ScanPriority1: op(Sc(want, k).Settings.Scn_PriorityCH1, Sc(g, k).Settings.Scn_PriorityCH1); break;
    case F::ScanPriority2: op(Sc(want, k).Settings.Scn_PriorityCH2, Sc(g, k).Settings.Scn_PriorityCH2); break;
    case F::ScanRevertMember: op(Sc(want, k).Settings.ExtraSetting, Sc(g, k).Settings.ExtraSetting); break;
    case F::GroupMembers:
        op(Gl(want, k).Members, Gl(g, k).Members);
        op(Gl(want, k).G_Count, Gl(g, k).G_Count);
        op(Gl(want, k).Valid, Gl(g, k).Valid);
        break;
    case F::RoamZoneMembers:
        op(Rz(want, k).Members, Rz(g, k).Members);
        op(Rz(want, k).RomaCH_Count, Rz(g, k).RomaCH_Count);
        op(Rz(want, k).Valid, Rz(g, k).Valid);
        break;
    case F::OneKeyTarget: op(Ok(want, k).CallList, Ok(g, k).CallList); break;
    case F::OneKeyContent: op(Ok(want, k).Content_ID, Ok(g, k).Content_ID); break;
    case F::QuickCallEntry: op(Qc(want, k).Call_ID, Qc(g, k).Call_ID); break;
    case F::WorkZone: op(want.GeneralSettings.Option.Work_Zone1, got.GeneralSettings.Option.Work_Zone1); break;
    case F::GpsChannel: op(want.GeneralSettings.Option.GpsUpDateChan, got.GeneralSettings.Option.GpsUpDateChan); break;
    case F::MsgChannel: op(want.GeneralSettings.Option.MsgUpDateCH, got.GeneralSettings.Option.MsgUpDateCH); break;
    case F::RecordChannel: op(want.GeneralSettings.Option.UserRecordUpDateCH, got.GeneralSettings.Option.UserRecordUpDateCH); break;
    case F::CurrentRoamZone: op(want.GeneralSettings.Option.CurRoamZone, got.GeneralSettings.Option.CurRoamZone); break;
    case F::AlarmAnalogChannel: op(want.GeneralSettings.Alarm.AnaChan, got.GeneralSettings.Alarm.AnaChan); break;
    case F::AlarmDigitalChannel: op(want.GeneralSettings.Alarm.DigiChan, got.GeneralSettings.Alarm.DigiChan); break;
    case F::AlarmTone: op(want.GeneralSettings.Alarm.Tone_ID, got.GeneralSettings.Alarm.Tone_ID); break;
    case F::AprsChannels: op(want.Aprs.DigiUpChan, got.Aprs.DigiUpChan); break;
    case F::ZoneBarZone: op(Zb(want, k).Zone2, Zb(g, k).Zone2); break;
    case F::Count: break;
    }
}

// Copies such a field of one record from got into want.
inline void CopyField(Data& want, const Data& got, References::Field f, int record)
{
    VisitField(want, got, f, record, [](auto& a, const auto& b) { a = b; });
}

// Whether the import changed such a field of one record.
inline bool FieldChanged(const Data& before, const Data& after, References::Field f, int record)
{
    bool changed = false;
    VisitField(Mut(before), after, f, record, [&](const auto& a, const auto& b) { changed = changed || !(a == b); });
    return changed;
}

// An import answered Yes against what its files and its question say. unaccounted: fields that
// changed beyond the files' cells and the question's items; unwritten: cells not held as written
// that no item of their references names; unannounced: items whose field neither changed nor is
// a cell of the files not held as written.
struct Accounting
{
    QStringList unaccounted, unwritten, unannounced;
    bool ok() const { return unaccounted.isEmpty() && unwritten.isEmpty() && unannounced.isEmpty(); }
};

// Whether a reference is held by the records of a list file's kind that go out of use without
// members.
inline bool ListHolds(int kind, References::Field f)
{
    using H = References::Holder;
    const H h = References::InfoOf(f).holder;
    switch (kind) {
    case ListFileKind::Zone: return h == H::Zone;
    case ListFileKind::ScanList: return h == H::ScanList;
    case ListFileKind::GCallList: return h == H::GroupList;
    case ListFileKind::RoamZone: return h == H::RoamZone;
    default: return false;
    }
}

inline Accounting Account(const Data& before, const Data& after, const std::map<int, Table>& files, const Renames& renames,
                          const std::vector<ImportChange>& items)
{
    Accounting a;
    Snap want = Expected(before, after, files);
    for (const ImportChange& item : items)
        CopyField(*want, after, item.field, item.record);
    a.unaccounted = recorddiff::Diff(*want, after);
    // Cells not held as written, by the references they give.
    const Snap now = Take();
    gCodeplug.work = after;
    std::vector<CellPlace> places, recordPlaces;
    for (const auto& [kind, table] : files) {
        std::vector<CellPlace> here;
        const QStringList lines = NotAsWritten(kind, table, renames, 1000, &here);
        const std::vector<Column> cols = Columns(kind);
        const auto holds = [kind](References::Field f) { return ListHolds(kind, f); };
        for (qsizetype l = 0, p = 0; l < lines.size(); ++l) {
            const bool ofCell = lines[l].contains(QStringLiteral(" column \""));
            const bool ofRecord = lines[l].contains(QStringLiteral(" is not in use"));
            if ((!ofCell && !ofRecord) || p >= static_cast<qsizetype>(here.size())) {
                a.unwritten << lines[l];
                continue;
            }
            const CellPlace& at = here[static_cast<size_t>(p++)];
            // A list the question said it leaves without members is out of use.
            if (at.column < 0) {
                recordPlaces.push_back(at);
                const bool named = std::any_of(items.begin(), items.end(), [&](const ImportChange& i) {
                    return i.record == at.record - 1 && holds(i.field);
                });
                if (!named)
                    a.unwritten << lines[l];
                continue;
            }
            // A name the user had made unique when the import asked is a variant of the file's.
            if (gNameConflictChoice == 1 && cols[static_cast<size_t>(at.column)].key)
                continue;
            places.push_back(at);
            const std::vector<References::Field>& refs = cols[static_cast<size_t>(at.column)].refs;
            const bool named = std::any_of(items.begin(), items.end(), [&](const ImportChange& i) {
                return i.record == at.record - 1 && std::find(refs.begin(), refs.end(), i.field) != refs.end();
            });
            if (!named)
                a.unwritten << lines[l];
        }
    }
    gCodeplug.work = *now;
    for (const ImportChange& item : items) {
        if (FieldChanged(before, after, item.field, item.record))
            continue;
        const bool cell = std::any_of(places.begin(), places.end(), [&](const CellPlace& at) {
            const std::vector<Column> cols = Columns(at.kind);
            const std::vector<References::Field>& refs = cols[static_cast<size_t>(at.column)].refs;
            return at.record - 1 == item.record && std::find(refs.begin(), refs.end(), item.field) != refs.end();
        });
        // A list the file means to hold that ends out of use, its members gone.
        const bool record = std::any_of(recordPlaces.begin(), recordPlaces.end(), [&](const CellPlace& at) {
            return at.record - 1 == item.record && ListHolds(at.kind, item.field);
        });
        if (!cell && !record)
            a.unannounced << QStringLiteral("%1 of record %2 (change %3) did not change")
                                 .arg(QLatin1String(References::InfoOf(item.field).name))
                                 .arg(item.record + 1)
                                 .arg(item.change);
    }
    return a;
}

// The codeplug the files' cells describe, judged against an import's result: want is before with
// the fields of every column the files hold taken from after for the records their rows keep in
// use (records the files add or take out of use whole), and notHeld names every cell that after
// does not hold as the oracle's own table of the columns reads it. An import kept to its files
// leaves after == want and notHeld empty; what a question named comes on top of want.
struct Described
{
    Snap want;
    QStringList notHeld;
};

inline Described DescribedBy(const Data& before, const Data& after, const std::map<int, Table>& files, const Renames& renames)
{
    Described d;
    d.want = Expected(before, after, files);
    // The cells are compared with the codeplug in memory (the export's texts of references).
    const Snap now = Take();
    gCodeplug.work = after;
    for (const auto& [kind, table] : files)
        d.notHeld << NotAsWritten(kind, table, renames);
    gCodeplug.work = *now;
    return d;
}

// ---- References that must name records in use ----

inline QStringList Dangling(const Data& d, int max = 12)
{
    QStringList out;
    const auto note = [&](const QString& s) {
        if (out.size() < max)
            out << s;
    };
    const auto any = [&](int kind) {
        for (int i = 0; i < Capacity(kind); ++i)
            if (InUse(d, kind, i))
                return true;
        return false;
    };
    const auto used = [&](int kind, long i) { return i >= 0 && i < Capacity(kind) && InUse(d, kind, static_cast<int>(i)); };
    const bool contacts = any(ListFileKind::Contact), radioIds = any(ListFileKind::RadioId), zones = any(ListFileKind::Zone);
    const GeneralSettingsRec& s = d.GeneralSettings;
    const auto defined = [&](int which, int entry) {
        switch (which) {
        case 1: return entry >= 0 && entry < 16 && s.Dtmf.Codes[static_cast<size_t>(entry)].Length > 0;
        case 2: return entry >= 0 && entry < 24 && s.Tone2.Codes[static_cast<size_t>(entry)].Valid > 0;
        case 3: return entry >= 0 && entry < 100 && s.Tone5.IdList[static_cast<size_t>(entry)].Valid > 0;
        default: return entry >= 0 && entry < 100 && d.Mdc.IdList[static_cast<size_t>(entry)].Valid != 0;
        }
    };
    const auto anyDefined = [&](int which) {
        for (int e = 0; e < 100; ++e)
            if (defined(which, e))
                return true;
        return false;
    };
    for (int c = 0; c < kChannelSlots; ++c) {
        const ChannelRec& ch = d.ChannelList[static_cast<size_t>(c)];
        if (ch.Valid <= 0)
            continue;
        const QString at = QStringLiteral("channel %1 ").arg(c + 1);
        if (contacts && !used(ListFileKind::Contact, ch.Call_ID))
            note(at + QStringLiteral("calls contact index %1, not in use").arg(ch.Call_ID));
        if (radioIds && !used(ListFileKind::RadioId, ch.Own_ID))
            note(at + QStringLiteral("has radio ID index %1, not in use").arg(ch.Own_ID));
        if (ch.GroupID != 0 && !used(ListFileKind::GCallList, ch.GroupID - 1))
            note(at + QStringLiteral("receives group list %1, not in use").arg(ch.GroupID));
        for (uint8_t l : ch.ScanListIds)
            if (l != 255 && !used(ListFileKind::ScanList, l))
                note(at + QStringLiteral("is in scan list index %1, not in use").arg(l));
        // An entry of a system the channel does not signal with may stay as a file typed it.
        const std::pair<int, int> codes[] = {{1, ch.DTMFCode}, {2, ch.RPGRCODE_2T}, {3, ch.RPGRCODE_5T}};
        for (const auto& [which, entry] : codes)
            if (ch.RPGA == which && anyDefined(which) && !defined(which, entry))
                note(at + QStringLiteral("uses signalling %1 entry %2, not defined").arg(which).arg(entry + 1));
    }
    for (int z = 0; z < kZoneSlots; ++z) {
        const ZoneRec& zone = d.ZoneList[static_cast<size_t>(z)];
        if (zone.Valid <= 0)
            continue;
        const int n = zone.MemberSet.CH_Count;
        if (n < 1 || n > 16) {
            note(QStringLiteral("zone %1 holds %2 members").arg(z + 1).arg(n));
            continue;
        }
        const auto& m = zone.MemberSet.Members;
        for (int k = 0; k < n; ++k)
            if (!used(ListFileKind::Channel, m[static_cast<size_t>(k)]))
                note(QStringLiteral("zone %1 member %2 is channel index %3, not in use").arg(z + 1).arg(k + 1).arg(m[static_cast<size_t>(k)]));
        for (int16_t ab : {zone.CurWorkCH, zone.CurWorkCH_Sub})
            if (std::find(m.begin(), m.begin() + n, ab) == m.begin() + n)
                note(QStringLiteral("zone %1 A/B channel index %2 is no member").arg(z + 1).arg(ab));
    }
    if (zones && !used(ListFileKind::Zone, s.Option.Work_Zone1))
        note(QStringLiteral("work zone index %1 not in use").arg(s.Option.Work_Zone1));
    for (int l = 0; l < kScanListSlots; ++l) {
        const ScanListRec& scan = d.ScanListTable[static_cast<size_t>(l)];
        if (scan.Valid <= 0)
            continue;
        const int n = scan.MemberSet.cH_Count;
        if (n < 1 || n > 32) {
            note(QStringLiteral("scan list %1 holds %2 members").arg(l + 1).arg(n));
            continue;
        }
        const auto& m = scan.MemberSet.MemberChannels;
        for (int k = 0; k < n; ++k) {
            const int ch = m[static_cast<size_t>(k)];
            const int z = scan.MemberSet.MemberAux[static_cast<size_t>(k)];
            const bool inZone = used(ListFileKind::Zone, z)
                && std::find(d.ZoneList[static_cast<size_t>(z)].MemberSet.Members.begin(),
                             d.ZoneList[static_cast<size_t>(z)].MemberSet.Members.begin()
                                 + std::clamp<int>(d.ZoneList[static_cast<size_t>(z)].MemberSet.CH_Count, 0, 16),
                             ch)
                       != d.ZoneList[static_cast<size_t>(z)].MemberSet.Members.begin()
                              + std::clamp<int>(d.ZoneList[static_cast<size_t>(z)].MemberSet.CH_Count, 0, 16);
            if (!used(ListFileKind::Channel, ch) || !inZone)
                note(QStringLiteral("scan list %1 member %2 is channel index %3 in zone index %4: not in use there")
                         .arg(l + 1)
                         .arg(k + 1)
                         .arg(ch)
                         .arg(z));
        }
        for (int16_t p : {scan.Settings.Scn_PriorityCH1, scan.Settings.Scn_PriorityCH2})
            if (p >= 2 && std::find(m.begin(), m.begin() + n, static_cast<int16_t>(p - 2)) == m.begin() + n)
                note(QStringLiteral("scan list %1 priority channel index %2 is no member").arg(l + 1).arg(p - 2));
    }
    for (int g = 0; g < kGCallListSlots; ++g) {
        const GCallListRec& list = d.GCallList[static_cast<size_t>(g)];
        if (list.Valid <= 0)
            continue;
        if (list.G_Count < 1 || list.G_Count > 64) {
            note(QStringLiteral("group list %1 holds %2 members").arg(g + 1).arg(list.G_Count));
            continue;
        }
        for (int k = 0; k < list.G_Count; ++k) {
            const int32_t c = list.Members[static_cast<size_t>(k)];
            if (!used(ListFileKind::Contact, c) || d.ContactList[static_cast<size_t>(c)].Call_Type != 1)
                note(QStringLiteral("group list %1 member %2 is contact index %3: no group call in use").arg(g + 1).arg(k + 1).arg(c));
        }
    }
    for (int k = 0; k < 18; ++k) {
        const OneKeyRec& key = s.OneTouch.OneKeys[static_cast<size_t>(k)];
        if (key.CallAttr == 2 && key.CallList != 0 && !used(ListFileKind::Contact, key.CallList - 1))
            note(QStringLiteral("one-touch key %1 calls contact %2, not in use").arg(k + 1).arg(key.CallList));
        if (key.CallAttr == 1 && key.CallList != 0
            && !(key.CallList >= 1 && key.CallList <= 4 && s.OneTouch.QuickCalls[static_cast<size_t>(key.CallList - 1)].Kind > 0))
            note(QStringLiteral("one-touch key %1 calls quick call %2, which is off").arg(k + 1).arg(key.CallList));
    }
    for (int k = 0; k < 18; ++k) {
        const OneKeyRec& key = s.OneTouch.OneKeys[static_cast<size_t>(k)];
        if (key.CallAttr == 2 && key.CallKind == 6 && key.Content_ID > 0 && !used(ListFileKind::StatusMsg, key.Content_ID - 1))
            note(QStringLiteral("one-touch key %1 sends status message %2, not in use").arg(k + 1).arg(key.Content_ID));
    }
    // Channel numbers (0 for none) of the optional settings and the APRS report.
    const std::pair<const char*, int> numbered[] = {{"the record update channel", s.Option.UserRecordUpDateCH},
                                                    {"the message update channel", s.Option.MsgUpDateCH},
                                                    {"the GPS update channel", s.Option.GpsUpDateChan}};
    for (const auto& [what, n] : numbered)
        if (n != 0 && !used(ListFileKind::Channel, n - 1))
            note(QStringLiteral("%1 is channel %2, not in use").arg(QLatin1String(what)).arg(n));
    for (size_t k = 0; k < d.Aprs.DigiUpChan.size(); ++k)
        if (d.Aprs.DigiUpChan[k] != 0 && !used(ListFileKind::Channel, d.Aprs.DigiUpChan[k] - 1))
            note(QStringLiteral("APRS report channel %1 is channel %2, not in use").arg(k + 1).arg(d.Aprs.DigiUpChan[k]));
    for (int q = 0; q < 4; ++q) {
        const QuickCallRec& call = s.OneTouch.QuickCalls[static_cast<size_t>(q)];
        if (call.Kind >= 1 && call.Kind <= 4 && call.Call_ID != 0 && !defined(call.Kind, call.Call_ID - 1))
            note(QStringLiteral("quick call %1 uses entry %2, not defined").arg(q + 1).arg(call.Call_ID));
    }
    for (int z = 0; z < kRoamZoneSlots; ++z) {
        const RoamZoneRec& zone = d.RoamZoneList[static_cast<size_t>(z)];
        if (zone.Valid < 1)
            continue;
        if (zone.RomaCH_Count < 1 || zone.RomaCH_Count > 64) {
            note(QStringLiteral("roaming zone %1 holds %2 members").arg(z + 1).arg(zone.RomaCH_Count));
            continue;
        }
        for (int k = 0; k < zone.RomaCH_Count; ++k)
            if (!used(ListFileKind::RoamChannel, zone.Members[static_cast<size_t>(k)]))
                note(QStringLiteral("roaming zone %1 member %2 is roaming channel index %3, not in use")
                         .arg(z + 1)
                         .arg(k + 1)
                         .arg(zone.Members[static_cast<size_t>(k)]));
    }
    for (int mode : {0, 1}) {
        const int16_t alarm = mode == 0 ? s.Alarm.AnaChan : s.Alarm.DigiChan;
        bool anyOfMode = false;
        for (const ChannelRec& ch : d.ChannelList)
            anyOfMode = anyOfMode || (ch.Valid > 0 && (ch.Type & 1) == mode);
        const bool ok = alarm >= 0 && alarm < kChannelSlots && d.ChannelList[static_cast<size_t>(alarm)].Valid > 0
            && (d.ChannelList[static_cast<size_t>(alarm)].Type & 1) == mode;
        if (anyOfMode && !ok)
            note(QStringLiteral("the alarm's %1 channel index %2 is no channel of its mode in use")
                     .arg(mode == 0 ? QStringLiteral("analog") : QStringLiteral("digital"))
                     .arg(alarm));
    }
    return out;
}

// ---- The import, headless ----

// Answers every question of an import with one answer (the set's confirmation with Yes) and
// records what it asked and said.
class Answering : public platform::Prompter
{
public:
    explicit Answering(platform::Answer a) : answer(a) {}
    platform::Answer answer;
    QStringList questions, messages;
    platform::Answer message(const QString& text, const QString&, platform::Buttons buttons, platform::Icon) override
    {
        messages << text;
        using B = platform::Buttons;
        if (buttons != B::YesNo && buttons != B::YesNoDefaultNo && buttons != B::YesNoCancel)
            return platform::defaultAnswer(buttons);
        if (text == T(29101))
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
    QStringList messages;         // everything it showed
    std::set<int> refused;        // kinds of the files it refused
    QStringList failures;         // their reasons
    bool asked() const { return !questions.isEmpty(); }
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
inline Outcome ImportSet(const QString& index, platform::Answer answer)
{
    Answering a(answer);
    const platform::ScopedPrompter scope(a);
    const bool done = Frm_Import_Logic::ImportList(index);
    return Finish(done, a);
}

// Imports one file of a kind as the import window does.
inline Outcome ImportOne(int kind, const QString& path, platform::Answer answer)
{
    Answering a(answer);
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
