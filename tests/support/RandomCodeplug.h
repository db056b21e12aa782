#pragma once
// A codeplug of random content for property tests: every field an editor sets gets a value the
// editor could have stored (its range, its choices, its way of storing texts), a random number
// of records per list (now and then none or all), and every reference names a record in use
// (channels keep entry 1 of the systems they do not signal with, the current roaming zone is
// one of those in use).
// Call after ModInitData::InitAllTables(), with gSameName, the feature flags and the codeplug's
// language tag (GBK or English and the system code page) already set.
#include "codeplug/Mod_Default.h"
#include "codeplug/Mod_Edit_Channel.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "core/ModShowFreFun_Check.h"
#include "core/Mod_Edit_Format.h"
#include "platform/Numbers.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <algorithm>
#include <random>
#include <vector>

namespace randomcodeplug {

class Rng
{
public:
    explicit Rng(uint32_t seed) : g_(seed) {}
    int in(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(g_) < p; }
    template <class C>
    auto pick(const C& c) { return c[static_cast<size_t>(in(0, static_cast<int>(c.size()) - 1))]; }
    // A list size: now and then empty or full, else up to typical. With every list shaped for
    // edits, at least least (three) and never full, so that a row may move to a free number.
    int count(int capacity, int typical, int least = 3)
    {
        if (everyList_) {
            const int lo = std::min(least, capacity - 1);
            return in(lo, std::max(lo, std::min(capacity - 1, typical)));
        }
        const double r = std::uniform_real_distribution<double>(0, 1)(g_);
        if (r < 0.08)
            return 0;
        if (r < 0.14)
            return capacity;
        return in(1, std::min(capacity, typical));
    }
    // k distinct numbers of 0..n-1 in random order.
    std::vector<int> distinct(int n, int k)
    {
        std::vector<int> all(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            all[static_cast<size_t>(i)] = i;
        std::shuffle(all.begin(), all.end(), g_);
        all.resize(static_cast<size_t>(std::clamp(k, 0, n)));
        return all;
    }
    std::mt19937& engine() { return g_; }
    // Whether every list a file carries gets rows enough to edit: three records at least and room
    // for one more, lists with two members or more and room for one more, two signalling entries
    // of each list with names of their own (see Fill).
    bool everyList() const { return everyList_; }
    void setEveryList(bool on) { everyList_ = on; }
    // How many members a list holding up to capacity takes of n records: with every list shaped
    // for edits, two at least (least where more are asked for) and one record of the n left out.
    int members(int capacity, int n, int least = 2)
    {
        if (!everyList_ || n < 3)
            return in(1, std::min(capacity, n));
        const int lo = std::min(least, n - 1);
        return in(lo, std::max(lo, std::min(capacity, n - 1)));
    }

private:
    std::mt19937 g_;
    bool everyList_ = false;
};

// Bytes of a text as the radio keeps it: in its code page, whatever the codeplug's (an English
// codeplug's "é" takes one byte in its file, two in the radio's GBK).
inline int TextBytes(const QString& s)
{
    return static_cast<int>(std::max(ModShowFreFun::ToTextBytes(s).size(),
                                     ModShowFreFun::ToCodePageBytes(s, ModShowFreFun::RadioTextCodePage()).size()));
}

// Random texts in the codeplug's code page that the radio keeps: ASCII, and Chinese characters in
// a GBK codeplug or Western letters in an English one (those GBK holds too); never "|" (it joins members), never blanks at either end,
// never a text the list files use as a fixed word.
class Texts
{
public:
    explicit Texts(Rng& r) : r_(r) {}
    // Texts holding "?" now and then, as a codeplug's own texts may: off unless a test asks.
    inline static bool questionMarks = false;

    QString text(int maxBytes, bool punctuation = true, bool ascii = false)
    {
        for (;;) {
            const bool gbk = ModShowFreFun::TextCodePage() == 936;
            const int want = r_.in(1, maxBytes);
            QString s;
            for (int guard = 0; guard < 4 * maxBytes && TextBytes(s) < want; ++guard) {
                QChar c;
                const double p = r_.in(0, 99) / 100.0;
                if (p < 0.18 && !ascii) {
                    const QString& l = gbk                                       ? kHan
                                       : ModShowFreFun::TextCodePage() == 1251      ? kCyrillic
                                       : ModShowFreFun::RadioTextCodePage() == 1252 ? kGerman
                                                                                    : kLatin;
                    c = l[r_.in(0, l.size() - 1)];
                } else if (questionMarks && p > 0.96)
                    c = QLatin1Char('?');
                else if (punctuation && p < 0.26)
                    c = kPunct[r_.in(0, kPunct.size() - 1)];
                else
                    c = kAlnum[r_.in(0, kAlnum.size() - 1)];
                if (TextBytes(s + c) <= maxBytes)
                    s += c;
            }
            s = s.trimmed();
            if (s.isEmpty() || kReserved.match(s).hasMatch())
                continue;
            return s;
        }
    }
    // A name not yet taken in its list (compared ignoring case).
    QString unique(QSet<QString>& taken, int maxBytes, bool ascii = false)
    {
        for (;;) {
            const QString s = text(maxBytes, true, ascii);
            if (!taken.contains(s.toLower())) {
                taken.insert(s.toLower());
                return s;
            }
        }
    }
    QString digits(const QString& alphabet, int n, bool noRepeat = false)
    {
        QString s;
        while (s.size() < n) {
            const QChar c = alphabet[r_.in(0, static_cast<int>(alphabet.size()) - 1)];
            if (noRepeat && !s.isEmpty() && s.back() == c)
                continue;
            s += c;
        }
        return s;
    }

private:
    Rng& r_;
    inline static const QString kAlnum = QStringLiteral("ABCDEFGHIJKMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    inline static const QString kPunct = QStringLiteral(" -_.#/+()*&'!\",");
    // After the first line, characters whose GBK bytes are valid UTF-8 too: read so, as Greek or
    // Cyrillic letters a GBK codeplug can store, then as letters it cannot (一十扫系台频 above too).
    inline static const QString kHan = QStringLiteral(
        "信道区域扫描联系人组呼叫中继电台频率测试北京上海广州深圳南京东西南北甲乙丙丁一二三四五六七八九十"
        "危韦违围唯伪尾未味胃位谓小孝校笑效些鞋协携邪斜写谢芯"
        "学要业");
    // Western letters both Windows-1252 and the radio's GBK hold.
    inline static const QString kLatin = QStringLiteral("éèüàáóòùúêíì");
    // Letters of the code page where the codeplug or the radio keeps its texts in 1251 or 1252
    // (an English codeplug on a Russian PC, the radio on a German one); "я" (FF) the radio cannot keep.
    inline static const QString kCyrillic = QStringLiteral("абвгдежзийклмнопрстуфхцчшщъыьэюАБВГДЕЖЗИЙКЛМНОПРСТЯ");
    inline static const QString kGerman = QStringLiteral("äöüßÄÖÜéèàç");
    inline static const QRegularExpression kReserved{QStringLiteral("^(L\\d|QuickCall|Define$|off$|none$)"),
                                                     QRegularExpression::CaseInsensitiveOption};
};

// Stores a text as the editors do: the text and a NUL (a text that fills the field keeps none).
template <std::size_t N>
void StoreName(FixedText<N>& field, const QString& text) { field = text + QChar(u'\0'); }

// A frequency as an editor keeps it: on the 50 Hz step, inside the band, read back from its text.
inline double Frequency(Rng& r)
{
    const int band = gBandRxHigh[1] > gBandRxLow[1] && r.chance(0.3) ? 1 : 0;
    const long long lo = static_cast<long long>(std::ceil(gBandRxLow[band] * 20000.0));
    const long long hi = static_cast<long long>(std::floor(gBandRxHigh[band] * 20000.0));
    const long long step = lo + std::uniform_int_distribution<long long>(0, hi - lo)(r.engine());
    const QString text = platform::num::format(static_cast<double>(step) / 20000.0, QStringLiteral("#0.00000"));
    return platform::num::toDouble(text).value_or(gBandRxLow[band]);
}

struct Used
{
    std::vector<int> channels, radioIds, zones, scanLists, contacts, groupContacts, groupLists, roamChannels,
        roamZones, dtmf, tone2, tone5, mdc, status, tone2Decode, keys;
};

inline std::vector<int> UsedOf(int n, const auto& inUse)
{
    std::vector<int> out;
    for (int i = 0; i < n; ++i)
        if (inUse(i))
            out.push_back(i);
    return out;
}

// Entry chosen the way a channel editor's list of defined entries offers them (0 when none).
inline int16_t DefinedEntry(Rng& r, const std::vector<int>& defined)
{
    return defined.empty() ? int16_t(0) : static_cast<int16_t>(r.pick(defined));
}

// The signalling windows take names of one byte a character (ASCII), chars at most (a five-tone
// entry's 7, as the radio keeps them); a name may be left blank. With every list shaped for
// edits, the first two entries of a list have names of their own.
inline QString EntryName(Rng& r, Texts& t, QSet<QString>& names, int chars = 8)
{
    const bool needed = r.everyList() && names.size() < 2;
    if (r.chance(0.2) && !needed)
        return {};
    for (;;) {
        const QString s = t.text(chars, true, true);
        if (!r.everyList() || !names.contains(s.toLower())) {
            names.insert(s.toLower());
            return s;
        }
    }
}

inline void FillSignalling(Rng& r, Texts& t, Used& u)
{
    QSet<QString> names2, names5, namesMdc;
    for (int i : r.distinct(16, r.count(16, 16))) {
        DtmfCodeRec& d = gDtmf.Codes[static_cast<size_t>(i)];
        const QString code = t.digits(QStringLiteral("0123456789ABCDEF"), r.in(1, 16));
        d.Code = code;
        d.Length = static_cast<int16_t>(code.size());
    }
    for (int i : r.distinct(24, r.count(24, 24))) {
        Tone2CodeRec& e = gTone2.Codes[static_cast<size_t>(i)];
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 1;
        // The grid shows one decimal; a typed value keeps more now and then.
        const auto tone = [&r] { return r.chance(0.05) ? r.in(28800, 310600) / 100.0 : r.in(2880, 31060) / 10.0; };
        e.FirstTone = tone();
        e.SecondTone = r.chance(0.3) ? 0.0 : tone();
        e.ToneShow = EntryName(r, t, names2);
    }
    // A five-tone entry in use with its tones.
    const auto tone5 = [&r, &t](int i) -> Tone5CodeRec& {
        Tone5CodeRec& e = gTone5.IdList[static_cast<size_t>(i)];
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 1;
        const QString tones = t.digits(QStringLiteral("0123456789ABCD"), r.in(1, 12), true);
        e.Tones = tones;
        e.ToneCount = static_cast<uint8_t>(tones.size());
        e.ToneSet = static_cast<uint8_t>(r.in(0, 15));
        e.ToneLong = static_cast<uint8_t>(r.in(30, 100));
        return e;
    };
    for (int i : r.distinct(100, r.count(100, 30))) {
        Tone5CodeRec& e = tone5(i);
        e.ToneShow = EntryName(r, t, names5, 7);
        e.CodeType = static_cast<uint8_t>(r.chance(0.5) ? 0 : r.in(1, 255));  // as a radio read returns it
    }
    for (int i : r.distinct(100, r.count(100, 30))) {
        MdcIdRec& m = gMdc.IdList[static_cast<size_t>(i)];
        m.Valid = 1;
        m.Option2 = static_cast<uint8_t>(r.in(0, 2));
        m.Id2 = m.Option2 == 0 ? r.in(1, 0xDEEE) : 0;
        m.Id = m.Option2 == 1 ? r.in(1, 0xFFF) : 0;
        m.Option1 = static_cast<uint8_t>(r.in(0, 6));
        m.Option3 = static_cast<uint8_t>(r.in(0, 1));
        m.Name = EntryName(r, t, namesMdc);
    }
    // Entry 1 is defined more often than the others: the entry channels hold while they do not
    // signal with its system (where every list is shaped for edits, only while that leaves a
    // number free).
    const auto room = [&r](const auto& list, const auto& inUse) {
        return !r.everyList() || std::count_if(list.begin(), list.end(), inUse) + 1 < static_cast<long>(list.size());
    };
    if (r.chance(0.5) && gDtmf.Codes[0].Length == 0 && room(gDtmf.Codes, [](const DtmfCodeRec& d) { return d.Length > 0; })) {
        const QString code = t.digits(QStringLiteral("0123456789ABCDEF"), r.in(1, 16));
        gDtmf.Codes[0].Code = code;
        gDtmf.Codes[0].Length = static_cast<int16_t>(code.size());
    }
    if (r.chance(0.5) && gTone2.Codes[0].Valid == 0 && room(gTone2.Codes, [](const Tone2CodeRec& e) { return e.Valid > 0; })) {
        gTone2.Codes[0] = gTone2.Codes[static_cast<size_t>(r.in(1, 23))];
        gTone2.Codes[0].ID = 1;
        gTone2.Codes[0].Valid = 1;
        gTone2.Codes[0].FirstTone = r.in(2880, 31060) / 10.0;
        // Names of their own where a table edits them.
        if (r.everyList())
            gTone2.Codes[0].ToneShow = EntryName(r, t, names2);
    }
    if (r.chance(0.5) && gTone5.IdList[0].Valid == 0 && room(gTone5.IdList, [](const Tone5CodeRec& e) { return e.Valid > 0; }))
        tone5(0);
    if (r.chance(0.5) && gMdc.IdList[0].Valid == 0 && room(gMdc.IdList, [](const MdcIdRec& m) { return m.Valid != 0; })) {
        MdcIdRec& m = gMdc.IdList[0];
        m.Valid = 1;
        m.Option2 = 0;
        m.Id2 = r.in(1, 0xDEEE);
        m.Id = 0;
    }
    u.dtmf = UsedOf(16, [](int i) { return gDtmf.Codes[static_cast<size_t>(i)].Length > 0; });
    u.tone2 = UsedOf(24, [](int i) { return gTone2.Codes[static_cast<size_t>(i)].Valid > 0; });
    u.tone5 = UsedOf(100, [](int i) { return gTone5.IdList[static_cast<size_t>(i)].Valid > 0; });
    u.mdc = UsedOf(100, [](int i) { return gMdc.IdList[static_cast<size_t>(i)].Valid != 0; });
}

// The two-tone decode entries, the encryption keys and the preset messages: lists no list file
// carries, which channels and the radio point into.
inline void FillUnfiled(Rng& r, Texts& t, Used& u)
{
    const auto tone = [&r] { return r.chance(0.05) ? r.in(28800, 310600) / 100.0 : r.in(2880, 31060) / 10.0; };
    for (int i : r.distinct(kTone2DecodeSlots, r.count(kTone2DecodeSlots, kTone2DecodeSlots))) {
        Tone2DecodeRec& e = gTone2DecodeList[static_cast<size_t>(i)];
        e.ID = static_cast<int16_t>(i);
        e.Valid = 1;
        e.FirstTone = tone();
        e.SecondTone = r.chance(0.3) ? 0.0 : tone();
        e.Decode_ACK = static_cast<uint8_t>(r.in(0, 2));
        e.ToneShow = r.chance(0.2) ? QString() : t.text(8, true, true);
    }
    u.tone2Decode = UsedOf(kTone2DecodeSlots, [](int i) { return gTone2DecodeList[static_cast<size_t>(i)].Valid > 0; });
    // Key numbers are unique; a slot may hold digits and no number (the channel editor offers it not).
    const std::vector<int> ids = r.distinct(255, 255);
    size_t next = 0;
    for (int i : r.distinct(kEncryptKeySlots, r.count(kEncryptKeySlots, 12))) {
        EncryptKeyRec& k = gEncryptKeyList[static_cast<size_t>(i)];
        k.key_id = static_cast<uint8_t>(r.chance(0.1) ? 0 : ids[next++] + 1);
        const QString key = t.digits(QStringLiteral("0123456789ABCDEF"), r.in(1, 64));
        k.EMG_Key = key;
        k.aes_key_num = static_cast<uint8_t>(key.size());
    }
    u.keys = UsedOf(kEncryptKeySlots, [](int i) { return gEncryptKeyList[static_cast<size_t>(i)].key_id != 0; });
    for (int i : r.distinct(kSmsSlots, r.count(kSmsSlots, 10))) {
        SmsRec& m = gSmsContentList[static_cast<size_t>(i)];
        m.ID = static_cast<int16_t>(i + 1);
        m.Valid = 1;
        m.Code = 0;
        m.Readed = 0;
        m.Attr = 0;
        StoreName(m.Context, t.text(r.chance(0.2) ? 200 : 40));
    }
}

inline void FillContacts(Rng& r, Texts& t, Used& u)
{
    const int n = !r.everyList() && r.chance(0.03) ? kContactSlots : r.count(400, 120);
    QSet<QString> names;
    QSet<int32_t> ids[3];
    std::vector<QString> given;
    bool allCall = false;
    const std::vector<int> places = n == kContactSlots ? r.distinct(kContactSlots, n) : r.distinct(600, n);
    for (size_t k = 0; k < places.size(); ++k) {
        ContactRec& c = gContactList[static_cast<size_t>(places[k])];
        c.ID = places[k] + 1;
        c.Valid = 1;
        // The first one is a group call: the editor keeps one at least (five of names of their
        // own where group lists are to have members to edit).
        const bool member = r.everyList() && k < 5;
        c.Call_Type = static_cast<int16_t>(k == 0 || member ? 1 : r.in(0, 2));
        if (c.Call_Type == 2 && allCall)
            c.Call_Type = 1;
        if (c.Call_Type == 2) {
            allCall = true;
            c.Code = 16777215;
        } else {
            do
                c.Code = r.chance(0.03) ? r.in(0, 99) : r.in(1, 16776415);
            while (ids[c.Call_Type].contains(c.Code));
        }
        ids[c.Call_Type].insert(c.Code);
        const bool vibration = gFeatureFlags[FeatureFlag::Vibration] != 0;
        c.Ring = static_cast<int16_t>(c.Call_Type == 0 ? r.in(0, vibration ? 3 : 1) : 0);
        // Names may repeat in the same-name mode (with other call IDs). An English codeplug's file
        // packs a contact's texts in 7 bits: ASCII alone there.
        const bool ascii = !ModShowFreFun::GbkCodeplug();
        QString name;
        if (gSameName > 0 && !given.empty() && !member && r.chance(0.15))
            name = r.pick(given);
        else
            name = t.unique(names, 16, ascii);
        given.push_back(name);
        StoreName(c.Name, name);
        // Texts of hidden columns stay as a file or a radio brought them.
        StoreName(c.City, r.chance(0.5) ? t.text(15, true, ascii) : QString());
        StoreName(c.CallSign, r.chance(0.5) ? t.text(8, false, ascii) : QString());
        StoreName(c.Prov, r.chance(0.4) ? t.text(16, true, ascii) : QString());
        StoreName(c.Country, r.chance(0.4) ? t.text(16, true, ascii) : QString());
        StoreName(c.Remarks, r.chance(0.3) ? t.text(16, true, ascii) : QString());
    }
    u.contacts = UsedOf(kContactSlots, [](int i) { return gContactList[static_cast<size_t>(i)].Valid > 0; });
    for (int c : u.contacts)
        if (gContactList[static_cast<size_t>(c)].Call_Type == 1)
            u.groupContacts.push_back(c);
}

inline void FillRadioIds(Rng& r, Texts& t, Used& u)
{
    QSet<QString> names;
    QSet<int32_t> codes;
    for (int i : r.distinct(kRadioIdSlots, r.count(kRadioIdSlots, 20))) {
        RadioIdRec& id = gRadioIdList[static_cast<size_t>(i)];
        id.ID = static_cast<int16_t>(i + 1);
        id.Valid = 1;
        do
            id.Code = r.in(1, 16776415);
        while (codes.contains(id.Code));
        codes.insert(id.Code);
        id.CC = static_cast<int16_t>(r.in(0, 15));
        StoreName(id.Name, t.unique(names, 16));
    }
    u.radioIds = UsedOf(kRadioIdSlots, [](int i) { return gRadioIdList[static_cast<size_t>(i)].Valid > 0; });
}

inline void FillGroupLists(Rng& r, Texts& t, Used& u)
{
    if (u.groupContacts.empty())
        return;
    QSet<QString> names;
    for (int i : r.distinct(kGCallListSlots, r.count(kGCallListSlots, 12))) {
        GCallListRec& g = gGCallList[static_cast<size_t>(i)];
        g.ID = static_cast<int16_t>(i + 1);
        g.Valid = 1;
        g.G_Name = t.unique(names, 35);  // the one list name stored without a NUL
        const std::vector<int> picks =
            r.distinct(static_cast<int>(u.groupContacts.size()), r.members(64, static_cast<int>(u.groupContacts.size())));
        g.Members.fill(-1);
        g.G_Count = static_cast<int16_t>(picks.size());
        for (size_t m = 0; m < picks.size(); ++m)
            g.Members[m] = u.groupContacts[static_cast<size_t>(picks[m])];
    }
    u.groupLists = UsedOf(kGCallListSlots, [](int i) { return gGCallList[static_cast<size_t>(i)].Valid > 0; });
}

inline void FillChannels(Rng& r, Texts& t, Used& u)
{
    QSet<QString> names;
    // Zones hold three of them at least where every list is shaped for edits.
    std::vector<int> places = r.distinct(kChannelSlots, r.count(kChannelSlots, 60, 6));
    std::vector<ChannelRec*> made;
    for (int i : places) {
        ChannelRec& c = gChannelList[static_cast<size_t>(i)];
        c = Mod_Default::NewChannelFromTemplate(i + 1);
        c.Valid = 1;
        // In the same-name mode a name may repeat on other frequencies (where every list is shaped
        // for edits, not the names of the first four channels, so that two names of their own are
        // left to swap beside two channels of one name).
        const size_t own = r.everyList() ? 4 : 0;
        QString name;
        // The 8 bytes the channel editor's box and the radio keep.
        if (gSameName > 0 && made.size() > own && r.chance(0.15))
            name = ModShowFreFun::RTrimNul(made[own + static_cast<size_t>(r.in(0, static_cast<int>(made.size() - own) - 1))]->Name);
        else
            name = t.unique(names, 8);
        StoreName(c.Name, name);
        c.RX_Fre = Frequency(r);
        const double tx = r.chance(0.5) ? c.RX_Fre : Frequency(r);
        c.Dup = tx > c.RX_Fre ? 1 : tx < c.RX_Fre ? 2 : 0;
        c.Offset_Fre = tx > c.RX_Fre ? tx - c.RX_Fre : tx < c.RX_Fre ? c.RX_Fre - tx : 0;
        c.Type = static_cast<int16_t>(r.in(0, 3));
        c.Power = static_cast<int16_t>(r.in(0, 3));
        c.WN = static_cast<int16_t>(r.in(0, 2));
        const int ctcssCount = static_cast<int>(Mod_Edit::CtcssToneList().size());
        c.Dec_Type = static_cast<int16_t>(r.in(0, 2));
        c.Dec_CTCSS = static_cast<int16_t>(r.in(0, ctcssCount - 1));
        c.Dec_DCS = static_cast<int16_t>(r.in(0, 1023));
        c.Enc_Type = static_cast<int16_t>(r.in(0, 2));
        c.Enc_CTCSS = static_cast<int16_t>(r.in(0, ctcssCount - 1));
        c.Enc_DCS = static_cast<int16_t>(r.in(0, 1023));
        c.Define_CTCSS = static_cast<int16_t>(r.in(500, 2600));
        c.RepLock = static_cast<int16_t>(r.in(0, c.Type % 2 ? 3 : 2));
        c.SQLCON = static_cast<int16_t>(r.in(0, 4));
        c.RPGA = static_cast<int16_t>(r.in(0, 4));
        c.Ptt_ID = static_cast<int16_t>(r.in(0, 3));
        c.CC = static_cast<int16_t>(r.in(0, Mod_Edit::kMaxColorCode));
        c.Slot = static_cast<int16_t>(r.in(0, 1));
        c.NormalEmgCode = static_cast<uint8_t>(r.in(0, 32));
        c.ExtFlag4 = static_cast<int16_t>(r.in(0, 2));  // encryption type
        for (int16_t* flag : {&c.OVIE, &c.TDMA, &c.TRUNK, &c.BS_Mode, &c.OacsuSet, &c.Alone})
            *flag = static_cast<int16_t>(r.in(0, 1));
        c.Invert = static_cast<int16_t>(r.in(0, 1));
        c.TalkAround = static_cast<int16_t>(c.Invert == 0 && c.Dup == 0 ? r.in(0, 1) : 0);
        for (uint8_t* flag : {&c.GPS_Report, &c.emgonoff, &c.auto_scan, &c.ExtFlag1, &c.ExtFlag2, &c.roam_forbid,
                              &c.mul_emg, &c.random_emg})
            *flag = static_cast<uint8_t>(r.in(0, 1));
        c.ExtFlag3 = static_cast<int16_t>(r.in(0, 1));  // digital duplex
        c.AprsUpDateKind = static_cast<uint8_t>(r.in(0, 2));
        c.AnaAprsUpDate = static_cast<uint8_t>(r.in(0, 2));
        c.DigiAprsUpDate = static_cast<uint8_t>(r.in(0, 1));
        c.DigiAprsUpNum = static_cast<uint8_t>(r.in(0, 7));
        c.ExtByte1 = static_cast<uint8_t>(r.in(0, 12));   // scrambler
        c.ExtByte2 = static_cast<uint8_t>(r.in(13, 41));  // its frequency
        c.R2ToneDecGroup = static_cast<int16_t>(u.tone2Decode.empty() || r.chance(0.3) ? 0 : r.pick(u.tone2Decode) + 1);
        c.EMG_Key = static_cast<int16_t>(u.keys.empty() || r.chance(0.3) ? 0 : r.pick(u.keys) + 1);
        c.EMG_Kind = static_cast<int16_t>(r.in(0, 1));
        c.DTMFCode = DefinedEntry(r, u.dtmf);
        c.RPGRCODE_2T = DefinedEntry(r, u.tone2);
        c.RPGRCODE_5T = DefinedEntry(r, u.tone5);
        c.ExtValue = DefinedEntry(r, u.mdc);
        for (int k : {0, 1})
            c.ExtOptions[static_cast<size_t>(k)] = DefinedEntry(r, u.tone2);
        for (int k : {2, 3})
            c.ExtOptions[static_cast<size_t>(k)] = DefinedEntry(r, u.tone5);
        for (int k : {4, 5})
            c.ExtOptions[static_cast<size_t>(k)] = DefinedEntry(r, u.mdc);
        for (int k : {6, 7})
            c.ExtOptions[static_cast<size_t>(k)] = DefinedEntry(r, u.dtmf);
        // A system the channel does not signal with keeps the editor's entry 1 (stored 0).
        const auto first = [](const std::vector<int>& defined) { return !defined.empty() && defined.front() == 0; };
        const std::pair<int, std::vector<int16_t*>> systems[] = {
            {1, {&c.DTMFCode, &c.ExtOptions[6], &c.ExtOptions[7]}},
            {2, {&c.RPGRCODE_2T, &c.ExtOptions[0], &c.ExtOptions[1]}},
            {3, {&c.RPGRCODE_5T, &c.ExtOptions[2], &c.ExtOptions[3]}},
            {4, {&c.ExtValue, &c.ExtOptions[4], &c.ExtOptions[5]}}};
        for (const auto& [system, fields] : systems) {
            const std::vector<int>& defined = system == 1 ? u.dtmf : system == 2 ? u.tone2 : system == 3 ? u.tone5 : u.mdc;
            if (c.RPGA != system && first(defined) && r.chance(0.6))
                for (int16_t* e : fields)
                    *e = 0;
        }
        c.Call_ID = u.contacts.empty() ? 0 : r.pick(u.contacts);
        c.Own_ID = static_cast<int16_t>(u.radioIds.empty() ? 0 : r.pick(u.radioIds));
        c.GroupID = static_cast<int16_t>(u.groupLists.empty() || r.chance(0.3) ? 0 : r.pick(u.groupLists) + 1);
        made.push_back(&c);
    }
    // A repeated name must differ in its frequencies, as the channel editor asks.
    for (size_t a = 0; a < made.size(); ++a)
        for (size_t b = 0; b < a; ++b)
            if (made[a]->Name == made[b]->Name && made[a]->RX_Fre == made[b]->RX_Fre
                && Mod_Edit::GetTxFreqTextByRec(*made[a]) == Mod_Edit::GetTxFreqTextByRec(*made[b]))
                StoreName(made[a]->Name, t.unique(names, 8));
    u.channels = UsedOf(kChannelSlots, [](int i) { return gChannelList[static_cast<size_t>(i)].Valid > 0; });
}

inline void FillZones(Rng& r, Texts& t, Used& u)
{
    if (u.channels.empty())
        return;
    QSet<QString> names;
    for (int i : r.distinct(kZoneSlots, r.count(kZoneSlots, 8))) {
        ZoneRec& z = gZoneList[static_cast<size_t>(i)];
        z.ID = static_cast<int16_t>(i + 1);
        z.Valid = 1;
        StoreName(z.ZoneName, t.unique(names, 16));
        const int n = static_cast<int>(u.channels.size());
        const std::vector<int> picks = r.distinct(n, r.members(16, n, 3));
        z.MemberSet.Members.fill(-1);
        z.MemberSet.CH_Count = static_cast<int16_t>(picks.size());
        for (size_t m = 0; m < picks.size(); ++m)
            z.MemberSet.Members[m] = static_cast<int16_t>(u.channels[static_cast<size_t>(picks[m])]);
        z.CurWorkCH = z.MemberSet.Members[static_cast<size_t>(r.in(0, z.MemberSet.CH_Count - 1))];
        z.CurWorkCH_Sub = z.MemberSet.Members[static_cast<size_t>(r.in(0, z.MemberSet.CH_Count - 1))];
    }
    u.zones = UsedOf(kZoneSlots, [](int i) { return gZoneList[static_cast<size_t>(i)].Valid > 0; });
    gOption.Work_Zone1 = static_cast<int16_t>(u.zones.empty() ? 0 : r.pick(u.zones));
}

inline int FirstZoneOf(int channel)
{
    for (int z = 0; z < kZoneSlots; ++z) {
        const ZoneRec& zone = gZoneList[static_cast<size_t>(z)];
        if (zone.Valid <= 0)
            continue;
        for (int m = 0; m < zone.MemberSet.CH_Count; ++m)
            if (zone.MemberSet.Members[static_cast<size_t>(m)] == channel)
                return z;
    }
    return -1;
}

inline void FillScanLists(Rng& r, Texts& t, Used& u)
{
    std::vector<int> zoned;
    for (int c : u.channels)
        if (FirstZoneOf(c) >= 0)
            zoned.push_back(c);
    if (zoned.empty())
        return;
    QSet<QString> names;
    // The revert choices each priority mode offers (8: a member chosen below).
    static const std::vector<int> revert[4] = {
        {0, 1, 4, 5, 8}, {0, 1, 2, 4, 5, 6, 8}, {0, 1, 3, 4, 5, 7, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8}};
    for (int i : r.distinct(kScanListSlots, r.count(kScanListSlots, 8))) {
        ScanListRec& l = gScanListTable[static_cast<size_t>(i)];
        l.ID = static_cast<int16_t>(i + 1);
        l.Valid = 1;
        StoreName(l.name, t.unique(names, 16));
        const int n = static_cast<int>(zoned.size());
        const std::vector<int> picks = r.distinct(n, r.members(32, n));
        ScanMembersRec& m = l.MemberSet;
        m.MemberChannels.fill(-1);
        m.MemberAux.fill(-1);
        m.cH_Count = static_cast<int16_t>(picks.size());
        for (size_t k = 0; k < picks.size(); ++k) {
            m.MemberChannels[k] = static_cast<int16_t>(zoned[static_cast<size_t>(picks[k])]);
            m.MemberAux[k] = static_cast<int16_t>(FirstZoneOf(m.MemberChannels[k]));
        }
        ScanSettingRec& s = l.Settings;
        s.Scn_Mode = static_cast<uint8_t>(r.in(0, 1));
        s.Scn_PriorityCh = static_cast<uint8_t>(r.in(0, 3));
        const auto priority = [&] {
            const int k = r.in(0, m.cH_Count + 1);
            return static_cast<int16_t>(k < 2 ? k : m.MemberChannels[static_cast<size_t>(k - 2)] + 2);
        };
        s.Scn_PriorityCH1 = priority();
        s.Scn_PriorityCH2 = priority();
        s.Scn_RevertCh = static_cast<uint8_t>(r.pick(revert[s.Scn_PriorityCh]));
        s.ExtraSetting = static_cast<int16_t>(r.in(0, m.cH_Count - 1));
        s.Scn_LookBackTimeA = static_cast<uint8_t>(r.in(5, 50));
        s.Scn_LookBackTimeB = static_cast<uint8_t>(r.in(5, 50));
        s.Scn_DropoutDelay = static_cast<uint8_t>(r.in(1, 50));
        s.Scn_DwellTime = static_cast<uint8_t>(r.in(1, 50));
    }
    u.scanLists = UsedOf(kScanListSlots, [](int i) { return gScanListTable[static_cast<size_t>(i)].Valid > 0; });
    for (int c : u.channels) {
        ChannelRec& ch = gChannelList[static_cast<size_t>(c)];
        ch.ScanListIds.fill(255);
        const std::vector<int> picks = r.distinct(static_cast<int>(u.scanLists.size()),
                                                  r.in(0, std::min<int>(8, static_cast<int>(u.scanLists.size()))));
        for (size_t k = 0; k < picks.size(); ++k)
            ch.ScanListIds[k] = static_cast<uint8_t>(u.scanLists[static_cast<size_t>(picks[k])]);
    }
}

inline void FillRoaming(Rng& r, Texts& t, Used& u)
{
    QSet<QString> names;
    for (int i : r.distinct(kRoamChannelSlots, r.count(kRoamChannelSlots, 30))) {
        RoamChannelRec& c = gRoamChannelList[static_cast<size_t>(i)];
        c.Valid = 1;
        c.RX_Freq = Frequency(r);
        do
            c.TX_Freq = Frequency(r);
        while (c.TX_Freq == c.RX_Freq);
        c.CC = static_cast<uint8_t>(r.in(0, 16));
        c.Slot = static_cast<uint8_t>(r.in(0, 2));
        c.WCName = t.unique(names, 16);  // stored without a NUL
    }
    u.roamChannels = UsedOf(kRoamChannelSlots, [](int i) { return gRoamChannelList[static_cast<size_t>(i)].Valid > 0; });
    if (u.roamChannels.empty())
        return;
    QSet<QString> zoneNames;
    for (int i : r.distinct(kRoamZoneSlots, r.count(kRoamZoneSlots, 10))) {
        RoamZoneRec& z = gRoamZoneList[static_cast<size_t>(i)];
        z.ID = static_cast<int16_t>(i + 1);
        z.Valid = 1;
        StoreName(z.Name, t.unique(zoneNames, 16));
        const int n = static_cast<int>(u.roamChannels.size());
        const std::vector<int> picks = r.distinct(n, r.members(64, n));
        z.Members.fill(-1);
        z.RomaCH_Count = static_cast<int16_t>(picks.size());
        for (size_t m = 0; m < picks.size(); ++m)
            z.Members[m] = static_cast<int16_t>(u.roamChannels[static_cast<size_t>(picks[m])]);
    }
    u.roamZones = UsedOf(kRoamZoneSlots, [](int i) { return gRoamZoneList[static_cast<size_t>(i)].Valid > 0; });
    // The current roaming zone: a place among the roaming zones in use.
    gOption.CurRoamZone = static_cast<uint8_t>(u.roamZones.empty() ? 0 : r.in(0, static_cast<int>(u.roamZones.size()) - 1));
}

inline void FillOneTouch(Rng& r, Texts& t, Used& u)
{
    for (int i = 0; i < 4; ++i) {
        QuickCallRec& q = gOneTouch.QuickCalls[static_cast<size_t>(i)];
        q.Kind = static_cast<int16_t>(r.in(0, 4));
        const std::vector<int>* list = q.Kind == 1 ? &u.dtmf : q.Kind == 2 ? &u.tone2 : q.Kind == 3 ? &u.tone5
                                     : q.Kind == 4 ? &u.mdc : nullptr;
        q.Call_ID = static_cast<int16_t>(!list || list->empty() || r.chance(0.2) ? 0 : DefinedEntry(r, *list) + 1);
    }
    // Three at least, and one left free, where every list is shaped for edits.
    std::vector<bool> status(32, false);
    if (r.everyList())
        for (int i : r.distinct(32, r.count(32, 13)))
            status[static_cast<size_t>(i)] = true;
    for (int i = 0; i < 32; ++i) {
        StatusMsgRec& s = gOneTouch.StatusMsgs[static_cast<size_t>(i)];
        s.ID = static_cast<int16_t>(i + 1);
        if (r.everyList() ? status[static_cast<size_t>(i)] : r.chance(0.4)) {
            s.Valid = 1;
            StoreName(s.Content, t.text(31));
        }
    }
    u.status = UsedOf(32, [](int i) { return gOneTouch.StatusMsgs[static_cast<size_t>(i)].Valid > 0; });
    // Keys 1 to 6 have rows in the one-touch window; showing a key tidies its kind to 0. Keys 7
    // to 18 come from list files, which give every field.
    for (int i = 0; i < 18; ++i) {
        OneKeyRec& k = gOneTouch.OneKeys[static_cast<size_t>(i)];
        k.Kind = static_cast<int16_t>(i < 6 ? 0 : r.in(0, 1));
        k.MenuType = static_cast<int16_t>(r.in(0, 13));
        k.CallAttr = static_cast<int16_t>(r.in(0, 2));
        k.CallList = 0;
        if (k.CallAttr == 1) {
            std::vector<int> on;
            for (int q = 0; q < 4; ++q)
                if (gOneTouch.QuickCalls[static_cast<size_t>(q)].Kind > 0)
                    on.push_back(q + 1);
            k.CallList = on.empty() || r.chance(0.2) ? 0 : r.pick(on);
        } else if (k.CallAttr == 2) {
            k.CallList = u.contacts.empty() || r.chance(0.2) ? 0 : r.pick(u.contacts) + 1;
            const int type = k.CallList > 0 ? gContactList[static_cast<size_t>(k.CallList - 1)].Call_Type : -1;
            const int d = type < 0 ? -1 : type == 1 ? 0 : type == 2 ? 2 : 1;
            std::vector<int> kinds{0, 5, 6};
            if (d >= 0)
                kinds.push_back(d + 1);
            if (d == 1)
                kinds.insert(kinds.end(), {7, 8, 9});
            k.CallKind = static_cast<int16_t>(r.pick(kinds));
            std::vector<int> contents{0};
            if (k.CallKind == 6)
                for (int s : u.status)
                    contents.push_back(s + 1);
            k.Content_ID = static_cast<int16_t>(k.CallKind == 6 ? r.pick(contents) : 0);
        }
    }
}

inline void FillAprs(Rng& r, Texts& t)
{
    AprsRec& a = gAprs;
    a.AprsUpDate = static_cast<int16_t>(r.in(0, 2));
    a.AprsTxDelay = static_cast<int16_t>(r.in(0, 255));
    a.AprsTxCdt = static_cast<int16_t>(r.in(0, 2));
    a.AprsCtc = static_cast<int16_t>(r.in(0, 50));
    a.AprsDcs = static_cast<int16_t>(r.in(0, 511));
    a.AprsTxSpace = static_cast<int16_t>(r.in(0, 255));
    a.AprsFixTime = static_cast<int16_t>(r.in(0, 255));
    a.AprsBeep = static_cast<int16_t>(r.in(0, 1));
    a.FixPoinsion = static_cast<int16_t>(gFeatureFlags[FeatureFlag::Gps] ? r.in(0, 1) : 1);
    a.LatiDegree = static_cast<int16_t>(r.in(0, 90));
    a.LatiKind = static_cast<int16_t>(r.in(0, 1));
    a.LongtiDegree = static_cast<int16_t>(r.in(0, 180));
    a.LongtiKind = static_cast<int16_t>(r.in(0, 1));
    a.LatiMinInt = static_cast<int16_t>(a.LatiDegree >= 90 ? 0 : r.in(0, 59));
    a.LatiMinMark = static_cast<int16_t>(a.LatiDegree >= 90 ? 0 : r.in(0, 99));
    a.LongtiMinInt = static_cast<int16_t>(a.LongtiDegree >= 180 ? 0 : r.in(0, 59));
    a.LongtiMinMark = static_cast<int16_t>(a.LongtiDegree >= 180 ? 0 : r.in(0, 99));
    a.DestId = static_cast<int16_t>(r.in(0, 15));
    a.SourceId = static_cast<int16_t>(r.in(0, 15));
    a.AprsTxPower = static_cast<uint8_t>(r.in(0, 3));
    a.AprsPrewave = static_cast<uint8_t>(r.in(0, 255));
    a.AprsTxFreq = Frequency(r);
    // Call signs and digipeater paths are ASCII.
    a.DestAdd = t.text(6, false, true);
    a.SourceAdd = t.text(6, false, true);
    const QString path = r.chance(0.3) ? QString() : t.text(55, true, true);
    a.GateAdd = path.left(20);
    a.ExtText = path.size() > 20 ? path.mid(20, 35) : QString();
    a.GpsTable = t.digits(QStringLiteral("/\\"), 1);
    a.GpsIcon = t.digits(QStringLiteral(">[-kvY"), 1);
    // The beacon text is one byte a character in the radio: ASCII on every system.
    a.AprsTxText = r.chance(0.3) ? QString() : t.text(60, true, true);
    std::vector<int> digital{0};
    for (int c = 0; c < kChannelSlots; ++c)
        if (gChannelList[static_cast<size_t>(c)].Valid > 0 && gChannelList[static_cast<size_t>(c)].Type % 2 == 1)
            digital.push_back(c + 1);
    for (size_t k = 0; k < 8; ++k) {
        a.DigiUpChan[k] = static_cast<int16_t>(r.pick(digital));
        a.DigiAprsSlot[k] = static_cast<uint8_t>(r.in(0, 2));
    }
    a.DigiUpAttr = static_cast<uint8_t>(r.in(0, 2));
    a.DigiUpId = a.DigiUpAttr == 2 ? 16777215 : r.in(0, 16776415);
}

inline void FillZoneBars(Rng& r, const Used& u)
{
    for (int i = 0; i < kZoneBarsSlots; ++i) {
        if (r.chance(0.5)) {
            // A bar left as it was names zone 1 while that is in use, else none.
            ZoneBarsRec& z = gZoneBarsList[static_cast<size_t>(i)];
            if (z.Zone2 != 255 && (z.Zone2 >= kZoneSlots || gZoneList[z.Zone2].Valid <= 0))
                z.Zone2 = 255;
            continue;
        }
        ZoneBarsRec& z = gZoneBarsList[static_cast<size_t>(i)];
        z.Zone1 = static_cast<uint8_t>(r.in(0, 1));
        z.Zone2 = static_cast<uint8_t>(u.zones.empty() || r.chance(0.3) ? 255 : r.pick(u.zones));
        z.Option1 = static_cast<int16_t>(r.in(0, 90));
        z.LatSide = static_cast<int16_t>(r.in(0, 1));
        z.Option2 = static_cast<int16_t>(r.in(0, 180));
        z.LonSide = static_cast<int16_t>(r.in(0, 1));
        z.LatDegree = static_cast<int16_t>(z.Option1 >= 90 ? 0 : r.in(0, 59));
        z.LatMinute = static_cast<int16_t>(z.Option1 >= 90 ? 0 : r.in(0, 99));
        z.LonDegree = static_cast<int16_t>(z.Option2 >= 180 ? 0 : r.in(0, 59));
        z.LonMinute = static_cast<int16_t>(z.Option2 >= 180 ? 0 : r.in(0, 99));
        z.Number = r.in(10, 100000);
    }
}

// The alarm's channels as the alarm window keeps them: a used channel of its mode, else channel 0.
inline void FillAlarm(Rng& r, const Used& u)
{
    std::vector<int> modes[2];
    for (int c : u.channels)
        modes[gChannelList[static_cast<size_t>(c)].Type & 1].push_back(c);
    // Without analog channels the analog alarm takes any channel.
    gAlarm.AnaChan = static_cast<int16_t>(modes[0].empty() ? (u.channels.empty() ? 0 : u.channels.front()) : r.pick(modes[0]));
    gAlarm.DigiChan = static_cast<int16_t>(modes[1].empty() ? 0 : r.pick(modes[1]));
    // The optional settings' channels: a channel number, 0 for none.
    for (int16_t* ch : {&gOption.UserRecordUpDateCH, &gOption.MsgUpDateCH, &gOption.GpsUpDateChan})
        *ch = static_cast<int16_t>(u.channels.empty() || r.chance(0.3) ? 0 : r.pick(u.channels) + 1);
    // The alarm's signalling: none, or a DTMF code or five-tone entry the alarm window offers.
    const int type = r.in(0, 2);
    const std::vector<int>& entries = type == 1 ? u.dtmf : u.tone5;
    gAlarm.ToneType = static_cast<int16_t>(type == 0 || entries.empty() ? 0 : type);
    gAlarm.Tone_ID = gAlarm.ToneType == 0 ? int16_t(0) : DefinedEntry(r, entries);
}

// Every record of the lists that list files carry out of use, as a codeplug that holds none (the
// rest of each record stays as it was).
inline void ClearFiledLists()
{
    for (auto& c : gChannelList)
        c.Valid = 0;
    for (auto& x : gRadioIdList)
        x.Valid = 0;
    for (auto& x : gZoneList)
        x.Valid = 0;
    for (auto& x : gScanListTable)
        x.Valid = 0;
    for (auto& x : gContactList)
        x.Valid = 0;
    for (auto& x : gGCallList)
        x.Valid = 0;
    for (auto& x : gTone5.IdList)
        x.Valid = 0;
    for (auto& x : gTone2.Codes)
        x.Valid = 0;
    for (auto& x : gDtmf.Codes)
        x.Length = 0;
    for (auto& x : gOneTouch.StatusMsgs)
        x.Valid = 0;
    for (auto& x : gRoamChannelList)
        x.Valid = 0;
    for (auto& x : gRoamZoneList)
        x.Valid = 0;
    for (auto& x : gMdc.IdList)
        x.Valid = 0;
}

// Every record of the lists out of use, as a codeplug that holds none (the rest of each record
// stays as the defaults left it).
inline void ClearLists()
{
    ClearFiledLists();
    for (auto& x : gTone2DecodeList)
        x.Valid = 0;
    for (auto& x : gEncryptKeyList)
        x.key_id = 0;
    for (auto& x : gSmsContentList)
        x.Valid = 0;
}

// Fills the codeplug from the seed; everyList: every list a file carries with rows enough to edit
// (see Rng::everyList).
inline void Fill(uint32_t seed, bool everyList = false)
{
    ClearLists();
    Rng r(seed);
    r.setEveryList(everyList);
    Texts t(r);
    Used u;
    FillSignalling(r, t, u);
    FillUnfiled(r, t, u);
    FillContacts(r, t, u);
    FillRadioIds(r, t, u);
    FillGroupLists(r, t, u);
    FillChannels(r, t, u);
    FillZones(r, t, u);
    FillScanLists(r, t, u);
    FillRoaming(r, t, u);
    FillOneTouch(r, t, u);
    FillAprs(r, t);
    FillZoneBars(r, u);
    FillAlarm(r, u);
}

// A filled codeplug made as a radio read may return it (call the memory image's encode and decode
// after it, so that only what a read can return stays): references into every list whether the
// entry is defined or not, entry 1 of the systems a channel does not signal with, scan-list
// members in no zone or in a zone that does not hold their channel, A and B channels outside
// their zone (every zone on channels 1 and 2, as a read leaves them, now and then), a current
// roaming zone beyond those in use, repeated all-call contacts, choice
// values no editor offers, all channels analog now and then, and lists the import does not read
// filled.
inline void Roughen(uint32_t seed)
{
    Rng r(seed ^ 0x5EEDF00Du);
    Texts t(r);
    std::vector<int> channels = UsedOf(kChannelSlots, [](int i) { return gChannelList[static_cast<size_t>(i)].Valid > 0; });
    const bool analog = r.chance(0.12);
    for (int c : channels) {
        ChannelRec& ch = gChannelList[static_cast<size_t>(c)];
        if (analog)
            ch.Type = static_cast<int16_t>(ch.Type & ~1);
        if (r.chance(0.3)) {
            ch.DTMFCode = static_cast<int16_t>(r.in(0, 15));
            ch.RPGRCODE_2T = static_cast<int16_t>(r.in(0, 23));
            ch.RPGRCODE_5T = static_cast<int16_t>(r.in(0, 99));
            ch.ExtValue = static_cast<int16_t>(r.in(0, 99));
            ch.R2ToneDecGroup = static_cast<int16_t>(r.in(0, kTone2DecodeSlots));
        }
        if (r.chance(0.15)) {
            // Values of the record's storage no editor offers.
            ch.WN = static_cast<int16_t>(r.in(0, 3));
            ch.SQLCON = static_cast<int16_t>(r.in(0, 7));
            ch.Ptt_ID = static_cast<int16_t>(r.in(0, 3));
            // Its one bit: a wider value is refused by the write.
            ch.EMG_Kind = static_cast<int16_t>(r.in(0, 1));
            ch.RepLock = static_cast<int16_t>(r.in(0, 3));
        }
    }
    // All-call contacts: the radio keeps as many as it was given.
    std::vector<int> free;
    for (int i = 0; i < 600 && free.size() < 3; ++i)
        if (gContactList[static_cast<size_t>(i)].Valid <= 0)
            free.push_back(i);
    QSet<QString> names;
    for (const ContactRec& c : gContactList)
        if (c.Valid > 0)
            names.insert(ModShowFreFun::RTrimNul(c.Name).toLower());
    for (int k = r.chance(0.4) && !free.empty() ? r.in(1, static_cast<int>(free.size())) : 0; k > 0; --k) {
        ContactRec& c = gContactList[static_cast<size_t>(free[static_cast<size_t>(k - 1)])];
        c.ID = free[static_cast<size_t>(k - 1)] + 1;
        c.Valid = 1;
        c.Call_Type = 2;
        c.Code = 16777215;
        c.Ring = 0;
        StoreName(c.Name, t.unique(names, 16, !ModShowFreFun::GbkCodeplug()));
    }
    // The radio keeps a priority channel as its number, below 256: one on the last channel is none
    // a radio is written with.
    for (ScanListRec& l : gScanListTable)
        for (int16_t* p : {&l.Settings.Scn_PriorityCH1, &l.Settings.Scn_PriorityCH2})
            if (*p == kChannelSlots + 1)
                *p = 0;
    // Scan-list members in no zone, A and B channels that are no members.
    for (ScanListRec& l : gScanListTable)
        if (l.Valid > 0 && l.MemberSet.cH_Count < 32 && !channels.empty() && r.chance(0.3)) {
            const size_t k = static_cast<size_t>(l.MemberSet.cH_Count++);
            l.MemberSet.MemberChannels[k] = static_cast<int16_t>(r.pick(channels));
            l.MemberSet.MemberAux[k] = static_cast<int16_t>(r.chance(0.5) ? -1 : r.in(0, kZoneSlots - 1));
        }
    for (ZoneRec& z : gZoneList)
        if (z.Valid > 0 && !channels.empty() && r.chance(0.2))
            (r.chance(0.5) ? z.CurWorkCH : z.CurWorkCH_Sub) = static_cast<int16_t>(r.pick(channels));
    // A read leaves every zone's A and B channels on channels 1 and 2, mostly no members.
    if (r.chance(0.4))
        for (ZoneRec& z : gZoneList) {
            z.CurWorkCH = 0;
            z.CurWorkCH_Sub = 1;
        }
    // Scan-list members recorded in a zone in use that does not hold their channel.
    std::vector<int> zones = UsedOf(kZoneSlots, [](int i) { return gZoneList[static_cast<size_t>(i)].Valid > 0; });
    for (ScanListRec& l : gScanListTable)
        for (int k = 0; l.Valid > 0 && !zones.empty() && k < std::clamp<int>(l.MemberSet.cH_Count, 0, 32); ++k)
            if (r.chance(0.15)) {
                const int z = r.pick(zones);
                const ZoneMembersRec& m = gZoneList[static_cast<size_t>(z)].MemberSet;
                const auto end = m.Members.begin() + std::clamp<int>(m.CH_Count, 0, 16);
                if (std::find(m.Members.begin(), end, l.MemberSet.MemberChannels[static_cast<size_t>(k)]) == end)
                    l.MemberSet.MemberAux[static_cast<size_t>(k)] = static_cast<int16_t>(z);
            }
    // Channels hold entry 1 (stored 0) of the systems they do not signal with, defined or not.
    for (int c : channels) {
        ChannelRec& ch = gChannelList[static_cast<size_t>(c)];
        if (!r.chance(0.3))
            continue;
        for (int system = 1; system <= 4; ++system)
            if (ch.RPGA != system) {
                int16_t* const fields[4][3] = {{&ch.DTMFCode, &ch.ExtOptions[6], &ch.ExtOptions[7]},
                                               {&ch.RPGRCODE_2T, &ch.ExtOptions[0], &ch.ExtOptions[1]},
                                               {&ch.RPGRCODE_5T, &ch.ExtOptions[2], &ch.ExtOptions[3]},
                                               {&ch.ExtValue, &ch.ExtOptions[4], &ch.ExtOptions[5]}};
                for (int16_t* e : fields[system - 1])
                    *e = 0;
            }
    }
    // The current roaming zone, now and then a place beyond those in use.
    if (r.chance(0.2))
        gOption.CurRoamZone = static_cast<uint8_t>(r.in(0, 12));
    // Channels of the optional settings and the APRS report, any channel number.
    for (int16_t* ch : {&gOption.UserRecordUpDateCH, &gOption.MsgUpDateCH, &gOption.GpsUpDateChan})
        if (r.chance(0.3))
            *ch = static_cast<int16_t>(r.in(0, kChannelSlots));
    for (int16_t& ch : gAprs.DigiUpChan)
        if (r.chance(0.2))
            ch = static_cast<int16_t>(r.in(0, kChannelSlots));
    // One-touch keys: any contact, any status message.
    for (OneKeyRec& k : gOneTouch.OneKeys)
        if (r.chance(0.2)) {
            k.CallAttr = 2;
            k.CallList = r.in(0, 600);
            k.CallKind = static_cast<int16_t>(r.in(0, 9));
            k.Content_ID = static_cast<int16_t>(r.in(0, 32));
        }
    // Texts the radio keeps in fewer bytes of its own code page: cut at a whole character, as a
    // radio written by the program returns them (now and then cut inside a character instead, as
    // the write leaves them).
    if (r.chance(0.8)) {
        const auto cut = [](const auto& field, int bytes) {
            QString s = ModShowFreFun::RTrimNul(field);
            while (ModShowFreFun::ToCodePageBytes(s, ModShowFreFun::RadioTextCodePage()).size() > bytes)
                s.chop(1);
            return s;
        };
        const auto fit = [&](auto& field, int bytes) { StoreName(field, cut(field, bytes)); };
        for (ChannelRec& c : gChannelList)
            if (c.Valid > 0)
                fit(c.Name, 8);
        for (ContactRec& c : gContactList)
            if (c.Valid > 0) {
                fit(c.Name, 16);
                fit(c.City, 15);
                fit(c.CallSign, 8);
                fit(c.Prov, 16);
                fit(c.Country, 16);
                fit(c.Remarks, 16);
            }
        for (GCallListRec& g : gGCallList)
            if (g.Valid > 0)
                g.G_Name = cut(g.G_Name, 20);
        for (RadioIdRec& x : gRadioIdList)
            if (x.Valid > 0)
                fit(x.Name, 16);
        for (ZoneRec& z : gZoneList)
            if (z.Valid > 0)
                fit(z.ZoneName, 16);
        for (ScanListRec& l : gScanListTable)
            if (l.Valid > 0)
                fit(l.name, 16);
        for (RoamZoneRec& z : gRoamZoneList)
            if (z.Valid > 0)
                fit(z.Name, 16);
        for (RoamChannelRec& c : gRoamChannelList)
            if (c.Valid > 0)
                c.WCName = cut(c.WCName, 16);
    }
    // Lists no list file is read into.
    for (int i : r.distinct(kAddressBookSlots, r.count(kAddressBookSlots, 10))) {
        AddressBookRec& a = gAddressBookList[static_cast<size_t>(i)];
        a.ID = static_cast<int16_t>(i + 1);
        a.Valid = 1;
        const QString digits = t.digits(QStringLiteral("0123456789"), r.in(1, 14));
        a.CallID = digits;
        a.Num = static_cast<int16_t>(digits.size());
        StoreName(a.CBName, t.text(15));
    }
}

// What AddEdgeStates made of two channels of one name: the first and the second channel, the
// zone and the scan list that hold the second and not the first (-1 where it made none).
// A scan list's members (channel, zone) but those of channels a and b, in their order.
inline std::vector<std::pair<int16_t, int16_t>> ScanMembersBut(const ScanMembersRec& s, int a, int b)
{
    std::vector<std::pair<int16_t, int16_t>> kept;
    for (int k = 0; k < std::clamp<int>(s.cH_Count, 0, 32); ++k)
        if (s.MemberChannels[static_cast<size_t>(k)] != a && s.MemberChannels[static_cast<size_t>(k)] != b)
            kept.push_back({s.MemberChannels[static_cast<size_t>(k)], s.MemberAux[static_cast<size_t>(k)]});
    return kept;
}

// A scan list's members made these (channel, zone), the places after them empty.
inline void SetScanMembers(ScanMembersRec& s, const std::vector<std::pair<int16_t, int16_t>>& members)
{
    s.MemberChannels.fill(-1);
    s.MemberAux.fill(-1);
    for (size_t k = 0; k < members.size(); ++k) {
        s.MemberChannels[k] = members[k].first;
        s.MemberAux[k] = members[k].second;
    }
    s.cH_Count = static_cast<int16_t>(members.size());
}

struct EdgeStates
{
    int first = -1, second = -1, zone = -1, scanList = -1;
    // A zone and a scan list holding both channels of one name; two contacts of one name.
    int bothZone = -1, bothScanList = -1, contactFirst = -1, contactSecond = -1;
    // A scan list whose priority channel is a channel in use that is no member of it.
    int priorityList = -1, priorityChannel = -1;
    // A channel (a member of zone) whose stored name is longer than the radio keeps, and in a GBK
    // codeplug a contact (a member of groupList) whose stored name is longer than its field, as
    // an older file holds them.
    int longChannel = -1, longContact = -1, groupList = -1;
    // A zone whose only member names no channel in use; a scan list whose first member names no
    // channel in use, beside one that does.
    int ownZone = -1, ownScanList = -1;
    // Two channels of one name on one frequency pair (a repeater's two time slots), both in the
    // zone and the scan list that hold both channels of the first name.
    int pairFirst = -1, pairSecond = -1;
};

// More of them (AddEdgeStates adds these too): see EdgeStates.
inline void AddMoreEdgeStates(uint32_t seed, EdgeStates& e)
{
    Rng r(seed ^ 0x7A1C0DE5u);
    Texts t(r);
    const auto inUse = [](auto& list) {
        return UsedOf(static_cast<int>(list.size()), [&list](int i) { return list[static_cast<size_t>(i)].Valid > 0; });
    };
    const std::vector<int> channels = inUse(gChannelList);
    const auto others = [](std::vector<int> v, std::initializer_list<int> but) {
        v.erase(std::remove_if(v.begin(), v.end(), [&](int x) { return std::find(but.begin(), but.end(), x) != but.end(); }), v.end());
        return v;
    };
    // Both channels of one name in another zone, the first before the second with a member
    // between them where there is one; in another scan list, scanned in that zone. Two more
    // channels made one name on one frequency pair, in both lists alike.
    if (e.first >= 0) {
        // Of names no other channel carries, so that the lists hold the pair's name twice only.
        std::vector<int> pool = others(channels, {e.first, e.second});
        const auto nameOf = [](int c) { return ModShowFreFun::RTrimNul(gChannelList[static_cast<size_t>(c)].Name); };
        std::erase_if(pool, [&](int c) {
            return std::count_if(channels.begin(), channels.end(), [&](int o) { return nameOf(o) == nameOf(c); }) > 1;
        });
        if (pool.size() >= 3) {
            const std::vector<int> two = r.distinct(static_cast<int>(pool.size()), 2);
            e.pairFirst = pool[static_cast<size_t>(two[0])];
            e.pairSecond = pool[static_cast<size_t>(two[1])];
            const ChannelRec& a = gChannelList[static_cast<size_t>(e.pairFirst)];
            ChannelRec& b = gChannelList[static_cast<size_t>(e.pairSecond)];
            b.Name = a.Name;
            b.RX_Fre = a.RX_Fre;
            b.Dup = a.Dup;
            b.Offset_Fre = a.Offset_Fre;
        }
        const auto twoOf = [&r](auto& list, int firstOne, int secondOne, auto make) {
            if (firstOne < 0)
                return;
            const int at = r.in(0, static_cast<int>(list.size()));
            list.insert(list.begin() + at, make(firstOne));
            list.insert(list.begin() + r.in(std::min<int>(at + 2, static_cast<int>(list.size())), static_cast<int>(list.size())),
                        make(secondOne));
        };
        const auto notOfThem = [&](int c) { return c == e.first || c == e.second || c == e.pairFirst || c == e.pairSecond; };
        const std::vector<int> zones = others(inUse(gZoneList), {e.zone});
        if (!zones.empty()) {
            e.bothZone = r.pick(zones);
            ZoneMembersRec& m = gZoneList[static_cast<size_t>(e.bothZone)].MemberSet;
            std::vector<int16_t> members(m.Members.begin(), m.Members.begin() + std::clamp<int>(m.CH_Count, 0, 16));
            members.erase(std::remove_if(members.begin(), members.end(), notOfThem), members.end());
            members.resize(std::min<size_t>(members.size(), 12));
            const auto channel = [](int c) { return static_cast<int16_t>(c); };
            twoOf(members, e.first, e.second, channel);
            twoOf(members, e.pairFirst, e.pairSecond, channel);
            m.Members.fill(-1);
            std::copy(members.begin(), members.end(), m.Members.begin());
            m.CH_Count = static_cast<int16_t>(members.size());
        }
        const std::vector<int> lists = others(inUse(gScanListTable), {e.scanList});
        if (!lists.empty() && e.bothZone >= 0) {
            e.bothScanList = r.pick(lists);
            ScanMembersRec& s = gScanListTable[static_cast<size_t>(e.bothScanList)].MemberSet;
            std::vector<std::pair<int16_t, int16_t>> kept = ScanMembersBut(s, e.first, e.second);
            kept.erase(std::remove_if(kept.begin(), kept.end(), [&](const std::pair<int16_t, int16_t>& k) { return notOfThem(k.first); }),
                       kept.end());
            kept.resize(std::min<size_t>(kept.size(), 28));
            const int16_t zone = static_cast<int16_t>(e.bothZone);
            const auto scanned = [zone](int c) { return std::pair<int16_t, int16_t>{static_cast<int16_t>(c), zone}; };
            twoOf(kept, e.first, e.second, scanned);
            twoOf(kept, e.pairFirst, e.pairSecond, scanned);
            SetScanMembers(s, kept);
            ScanSettingRec& st = gScanListTable[static_cast<size_t>(e.bothScanList)].Settings;
            st.ExtraSetting = static_cast<int16_t>(std::clamp<int>(st.ExtraSetting, 0, s.cH_Count - 1));
        }
    }
    // Two contacts of one name (and their own call IDs).
    const std::vector<int> contacts = inUse(gContactList);
    if (contacts.size() >= 3) {
        const std::vector<int> two = r.distinct(static_cast<int>(contacts.size()), 2);
        e.contactFirst = contacts[static_cast<size_t>(two[0])];
        e.contactSecond = contacts[static_cast<size_t>(two[1])];
        gContactList[static_cast<size_t>(e.contactSecond)].Name = gContactList[static_cast<size_t>(e.contactFirst)].Name;
    }
    // A priority channel in use that is no member of its scan list.
    for (int l : others(inUse(gScanListTable), {e.scanList, e.bothScanList})) {
        const ScanMembersRec& s = gScanListTable[static_cast<size_t>(l)].MemberSet;
        std::vector<int> outside;
        for (int c : channels)
            if (std::find(s.MemberChannels.begin(), s.MemberChannels.begin() + std::clamp<int>(s.cH_Count, 0, 32), c)
                    == s.MemberChannels.begin() + std::clamp<int>(s.cH_Count, 0, 32)
                && c != e.first && c != e.second && c != e.pairFirst && c != e.pairSecond)
                outside.push_back(c);
        if (outside.empty())
            continue;
        e.priorityList = l;
        e.priorityChannel = r.pick(outside);
        gScanListTable[static_cast<size_t>(l)].Settings.Scn_PriorityCH2 = static_cast<int16_t>(e.priorityChannel + 2);
        break;
    }
    // The zone's members in use that no other edge state names: one of them gets a long name.
    const auto freeZoneMembers = [&] {
        std::vector<int> pool;
        const ZoneMembersRec& m = gZoneList[static_cast<size_t>(e.zone)].MemberSet;
        for (int k = 0; k < std::clamp<int>(m.CH_Count, 0, 16); ++k)
            if (const int c = m.Members[static_cast<size_t>(k)];
                c >= 0 && gChannelList[static_cast<size_t>(c)].Valid > 0 && c != e.first && c != e.second && c != e.priorityChannel
                && c != e.pairFirst && c != e.pairSecond)
                pool.push_back(c);
        return pool;
    };
    // A channel name longer than the radio keeps, as an older file holds it (its 16 characters).
    if (ModShowFreFun::TextCodePage() != 936 && e.zone >= 0) {
        const std::vector<int> pool = freeZoneMembers();
        if (!pool.empty()) {
            e.longChannel = r.pick(pool);
            QString s;
            while (s.size() < 16)
                s += QChar(u'a' + r.in(0, 25));
            gChannelList[static_cast<size_t>(e.longChannel)].Name = s;
        }
    }
    // Names longer than their fields: whole GBK characters, twice the field's bytes.
    if (ModShowFreFun::TextCodePage() == 936) {
        // Characters whose GBK bytes are no UTF-8: the file reads in GBK beyond doubt.
        const QString han = QStringLiteral("信道区域描联人组呼叫中继电率测试北京上海广州深圳南京东西南北甲乙丙丁二三四五六七八九");
        const auto longName = [&] {
            QString s;
            while (s.size() < 16)
                s += han[r.in(0, static_cast<int>(han.size()) - 1)];
            return s;
        };
        if (e.zone >= 0) {
            const std::vector<int> pool = freeZoneMembers();
            if (!pool.empty()) {
                e.longChannel = r.pick(pool);
                gChannelList[static_cast<size_t>(e.longChannel)].Name = longName();
            }
        }
        std::vector<std::pair<int, int>> members;  // group list, contact
        for (int g : inUse(gGCallList)) {
            const GCallListRec& l = gGCallList[static_cast<size_t>(g)];
            if (l.G_Count >= 2)
                for (int k = 0; k < std::clamp<int>(l.G_Count, 0, 64); ++k)
                    if (const int c = l.Members[static_cast<size_t>(k)];
                        c >= 0 && c != e.contactFirst && c != e.contactSecond && gContactList[static_cast<size_t>(c)].Valid > 0)
                        members.push_back({g, c});
        }
        if (!members.empty()) {
            const auto [g, c] = members[static_cast<size_t>(r.in(0, static_cast<int>(members.size()) - 1))];
            e.groupList = g;
            e.longContact = c;
            gContactList[static_cast<size_t>(c)].Name = longName();
        }
    }
    // A zone and a scan list in places not in use, whose only member names a channel not in use.
    std::vector<int> unusedChannels;
    for (int c = 0; c < kChannelSlots; ++c)
        if (gChannelList[static_cast<size_t>(c)].Valid <= 0)
            unusedChannels.push_back(c);
    QSet<QString> zoneNames, listNames;
    for (const ZoneRec& z : gZoneList)
        if (z.Valid > 0)
            zoneNames.insert(ModShowFreFun::RTrimNul(z.ZoneName).toLower());
    for (const ScanListRec& l : gScanListTable)
        if (l.Valid > 0)
            listNames.insert(ModShowFreFun::RTrimNul(l.name).toLower());
    std::vector<int> freeZones, freeLists;
    for (int z = 0; z < kZoneSlots; ++z)
        if (gZoneList[static_cast<size_t>(z)].Valid <= 0)
            freeZones.push_back(z);
    for (int l = 0; l < kScanListSlots; ++l)
        if (gScanListTable[static_cast<size_t>(l)].Valid <= 0)
            freeLists.push_back(l);
    // One free place each stays free, for a row moved to a free number.
    if (!unusedChannels.empty() && freeZones.size() >= 2) {
        e.ownZone = freeZones[static_cast<size_t>(r.in(0, static_cast<int>(freeZones.size()) - 2))];
        ZoneRec& z = gZoneList[static_cast<size_t>(e.ownZone)];
        const int16_t u = static_cast<int16_t>(r.pick(unusedChannels));
        z.ID = static_cast<int16_t>(e.ownZone + 1);
        z.Valid = 1;
        StoreName(z.ZoneName, t.unique(zoneNames, 16));
        z.MemberSet.Members.fill(-1);
        z.MemberSet.Members[0] = u;
        z.MemberSet.CH_Count = 1;
        z.CurWorkCH = z.CurWorkCH_Sub = u;
    }
    if (!unusedChannels.empty() && freeLists.size() >= 2) {
        e.ownScanList = freeLists[static_cast<size_t>(r.in(0, static_cast<int>(freeLists.size()) - 2))];
        ScanListRec& l = gScanListTable[static_cast<size_t>(e.ownScanList)];
        const std::vector<int> lists = inUse(gScanListTable);
        if (!lists.empty())
            l.Settings = gScanListTable[static_cast<size_t>(lists.front())].Settings;
        l.ID = static_cast<int16_t>(e.ownScanList + 1);
        l.Valid = 1;
        StoreName(l.name, t.unique(listNames, 16));
        l.MemberSet.MemberChannels.fill(-1);
        l.MemberSet.MemberAux.fill(-1);
        l.MemberSet.MemberChannels[0] = static_cast<int16_t>(r.pick(unusedChannels));
        l.MemberSet.cH_Count = 1;
        // Beside it a channel a zone holds, scanned there, which a file may take out.
        std::vector<int> zoned;
        for (int c : channels)
            if (FirstZoneOf(c) >= 0 && c != e.first && c != e.second && c != e.pairFirst && c != e.pairSecond)
                zoned.push_back(c);
        if (!zoned.empty()) {
            const int c = r.pick(zoned);
            l.MemberSet.MemberChannels[1] = static_cast<int16_t>(c);
            l.MemberSet.MemberAux[1] = static_cast<int16_t>(FirstZoneOf(c));
            l.MemberSet.cH_Count = 2;
        }
        l.Settings.Scn_PriorityCH1 = l.Settings.Scn_PriorityCH2 = 0;
        l.Settings.ExtraSetting = 0;
    }
}

// States a codeplug may hold that the editors do not make, on a filled codeplug: two channels of
// one name (on other frequencies), the second one in a zone and a scan list beside other members
// where the first is not; scan-list members in no zone, or recorded in a zone that does not hold
// their channel; priority channels naming channels not in use.
inline EdgeStates AddEdgeStates(uint32_t seed)
{
    Rng r(seed ^ 0xED6E57A7u);
    EdgeStates e;
    const auto inUse = [](auto& list) {
        return UsedOf(static_cast<int>(list.size()), [&list](int i) { return list[static_cast<size_t>(i)].Valid > 0; });
    };
    const std::vector<int> channels = inUse(gChannelList);
    const std::vector<int> zones = inUse(gZoneList);
    const auto holds = [](int z, int ch) {
        const ZoneMembersRec& m = gZoneList[static_cast<size_t>(z)].MemberSet;
        const auto end = m.Members.begin() + std::clamp<int>(m.CH_Count, 0, 16);
        return std::find(m.Members.begin(), end, ch) != end;
    };
    if (channels.size() >= 3 && !zones.empty()) {
        const std::vector<int> two = r.distinct(static_cast<int>(channels.size()), 2);
        e.first = channels[static_cast<size_t>(two[0])];
        e.second = channels[static_cast<size_t>(two[1])];
        ChannelRec& a = gChannelList[static_cast<size_t>(e.first)];
        ChannelRec& b = gChannelList[static_cast<size_t>(e.second)];
        StoreName(b.Name, ModShowFreFun::RTrimNul(a.Name));
        while (b.RX_Fre == a.RX_Fre)
            b.RX_Fre = Frequency(r);
        e.zone = r.pick(zones);
        ZoneMembersRec& m = gZoneList[static_cast<size_t>(e.zone)].MemberSet;
        std::vector<int16_t> members(m.Members.begin(), m.Members.begin() + std::clamp<int>(m.CH_Count, 0, 16));
        members.erase(std::remove(members.begin(), members.end(), static_cast<int16_t>(e.first)), members.end());
        if (std::find(members.begin(), members.end(), e.second) == members.end())
            members.insert(members.begin() + r.in(0, static_cast<int>(std::min<size_t>(members.size(), 15))), static_cast<int16_t>(e.second));
        members.resize(std::min<size_t>(members.size(), 16));
        if (std::find(members.begin(), members.end(), e.second) == members.end())
            members.back() = static_cast<int16_t>(e.second);
        // Other members beside it, which a file may rename.
        for (int c : channels)
            if (members.size() < 3 && c != e.first && std::find(members.begin(), members.end(), c) == members.end())
                members.push_back(static_cast<int16_t>(c));
        m.Members.fill(-1);
        std::copy(members.begin(), members.end(), m.Members.begin());
        m.CH_Count = static_cast<int16_t>(members.size());
        ZoneRec& z = gZoneList[static_cast<size_t>(e.zone)];
        if (!holds(e.zone, z.CurWorkCH))
            z.CurWorkCH = m.Members[0];
        if (!holds(e.zone, z.CurWorkCH_Sub))
            z.CurWorkCH_Sub = m.Members[0];
        const std::vector<int> lists = inUse(gScanListTable);
        if (!lists.empty()) {
            e.scanList = r.pick(lists);
            ScanMembersRec& s = gScanListTable[static_cast<size_t>(e.scanList)].MemberSet;
            std::vector<std::pair<int16_t, int16_t>> kept = ScanMembersBut(s, e.first, e.second);
            kept.resize(std::min<size_t>(kept.size(), 31));
            kept.insert(kept.begin() + r.in(0, static_cast<int>(kept.size())), {static_cast<int16_t>(e.second), static_cast<int16_t>(e.zone)});
            SetScanMembers(s, kept);
            // Priority channels and the designated member of the first-named one stay members.
            ScanSettingRec& st = gScanListTable[static_cast<size_t>(e.scanList)].Settings;
            for (int16_t* p : {&st.Scn_PriorityCH1, &st.Scn_PriorityCH2})
                if (*p == e.first + 2)
                    *p = static_cast<int16_t>(e.second + 2);
            st.ExtraSetting = static_cast<int16_t>(std::clamp<int>(st.ExtraSetting, 0, s.cH_Count - 1));
        }
    }
    // Scan-list members in no zone, or recorded in a zone that does not hold their channel; now
    // and then one more member whose channel stands in no zone.
    std::vector<int> zoneless;
    for (int c : channels)
        if (FirstZoneOf(c) < 0)
            zoneless.push_back(c);
    for (int l : inUse(gScanListTable)) {
        ScanMembersRec& s = gScanListTable[static_cast<size_t>(l)].MemberSet;
        const auto other = [&](int ch) -> int16_t {
            std::vector<int> not_;
            for (int z : zones)
                if (!holds(z, ch))
                    not_.push_back(z);
            return static_cast<int16_t>(not_.empty() || r.chance(0.5) ? -1 : r.pick(not_));
        };
        for (int k = 0; k < std::clamp<int>(s.cH_Count, 0, 32); ++k)
            if (r.chance(0.25))
                s.MemberAux[static_cast<size_t>(k)] = other(s.MemberChannels[static_cast<size_t>(k)]);
        if (!zoneless.empty() && s.cH_Count < 32 && r.chance(0.5)) {
            const int ch = r.pick(zoneless);
            const auto end = s.MemberChannels.begin() + s.cH_Count;
            if (std::find(s.MemberChannels.begin(), end, ch) == end) {
                s.MemberChannels[static_cast<size_t>(s.cH_Count)] = static_cast<int16_t>(ch);
                s.MemberAux[static_cast<size_t>(s.cH_Count)] = other(ch);
                ++s.cH_Count;
            }
        }
    }
    // Priority channels naming channels not in use (a radio keeps what it was given).
    std::vector<int> unused;
    for (int c = 0; c < kChannelSlots; ++c)
        if (gChannelList[static_cast<size_t>(c)].Valid <= 0)
            unused.push_back(c);
    bool one = false;
    const std::vector<int> lists = inUse(gScanListTable);
    for (size_t k = 0; k < lists.size() && !unused.empty(); ++k)
        if (r.chance(0.5) || (!one && k + 1 == lists.size())) {
            ScanSettingRec& st = gScanListTable[static_cast<size_t>(lists[k])].Settings;
            (r.chance(0.5) ? st.Scn_PriorityCH1 : st.Scn_PriorityCH2) = static_cast<int16_t>(r.pick(unused) + 2);
            one = true;
        }
    AddMoreEdgeStates(seed, e);
    return e;
}

// Zones in use without members, keeping A and B channels of their own, as an older file holds
// them (a radio read drops them): call after the memory image's decode.
inline void AddZonesWithoutMembers(uint32_t seed)
{
    Rng r(seed ^ 0x20AE5EEDu);
    Texts t(r);
    const std::vector<int> channels = UsedOf(kChannelSlots, [](int i) { return gChannelList[static_cast<size_t>(i)].Valid > 0; });
    for (int k = r.chance(0.5) ? r.in(1, 2) : 0; k > 0 && !channels.empty(); --k) {
        ZoneRec& z = gZoneList[static_cast<size_t>(r.in(0, kZoneSlots - 1))];
        QSet<QString> zoneNames;
        for (const ZoneRec& o : gZoneList)
            if (o.Valid > 0)
                zoneNames.insert(ModShowFreFun::RTrimNul(o.ZoneName).toLower());
        if (z.Valid <= 0)
            StoreName(z.ZoneName, t.unique(zoneNames, 16));
        z.Valid = 1;
        z.MemberSet.CH_Count = 0;
        z.MemberSet.Members.fill(-1);
        z.CurWorkCH = static_cast<int16_t>(r.pick(channels));
        z.CurWorkCH_Sub = static_cast<int16_t>(r.pick(channels));
    }
}

} // namespace randomcodeplug
