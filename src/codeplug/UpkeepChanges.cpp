/*
 * Lists the changes an edit makes to records other than the one being edited, so they can be
 * confirmed before the edit is kept, and puts them back if refused. A Snapshot taken before the
 * edit copies the working settings, channel, radio-id, zone, scan-list and group-list tables, plus
 * the edited record itself. After the edit, Changes compares the working codeplug against that
 * copy and turns each difference into a localized line. Confirm shows those lines in a Yes/No box,
 * and Restore writes the snapshot back. The Lines helper decides which line each record gets, and
 * every referenced record is named from the current working tables.
 */
#include "codeplug/UpkeepChanges.h"

#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ModPubFun.h"
#include "core/ModShowFreFun.h"
#include "platform/Prompt.h"

#include <algorithm>

namespace UpkeepChanges {

namespace {

// Returns the localized text with this id; every line below is built by filling such a text's
// placeholders with arg().
QString T(int id)
{
    return ModFunLang::GetLangText(id);
}

QString N(long long n)
{
    return QString::number(n);
}

// "channel 6 "North"": a record named by its kind's word, its number and its name while in use.
QString Named(int wordId, long long number, const QString& name)
{
    // number is the slot number the user sees. For example, index 5 of a channel named North gives
    // the channel word with 6, which text 99710 then joins with the name.
    const QString word = T(wordId).arg(number);
    return name.isEmpty() ? word : T(99710).arg(word, name);
}

template <class Table, class Name>
QString Of(int wordId, const Table& t, long long index, Name name)
{
    // A negative index gives text 99769, the same text that NumberOf, GroupListOf, PriorityOf and
    // ScanListsOf give when there is no reference.
    if (index < 0)
        return T(99769);
    // The name is shown only for an index inside the table whose record has Valid above 0. An
    // index past the end still yields a number, but without a name.
    const bool used = index < static_cast<long long>(t.size()) && t[static_cast<std::size_t>(index)].Valid > 0;
    return Named(wordId, index + 1, used ? ModShowFreFun::RTrimNul(name(t[static_cast<std::size_t>(index)])).trimmed() : QString());
}

QString ChannelOf(const CodeplugData& d, long long index)
{
    return Of(99874, d.ChannelList, index, [](const ChannelRec& c) { return c.Name.view(); });
}
QString ContactOf(const CodeplugData& d, long long index)
{
    return Of(99875, d.ContactList, index, [](const ContactRec& c) { return c.Name.view(); });
}
QString RadioIdOf(const CodeplugData& d, long long index)
{
    return Of(99876, d.RadioIdList, index, [](const RadioIdRec& r) { return r.Name.view(); });
}
QString ZoneOf(const CodeplugData& d, long long index)
{
    return Of(99878, d.ZoneList, index, [](const ZoneRec& z) { return z.ZoneName.view(); });
}
// Numbers of records that count from 1, 0 for none.
QString NumberOf(int wordId, long long number)
{
    // For example, 0 or -3 gives text 99769, while 4 gives the kind word with 4.
    return number <= 0 ? T(99769) : T(wordId).arg(number);
}
QString GroupListOf(const CodeplugData& d, long long number)
{
    // number is 1-based here, so 3 names the group list at index 2.
    return number <= 0 ? T(99769) : Of(99877, d.GCallList, number - 1, [](const GCallListRec& g) { return g.G_Name.view(); });
}
// A scan list's priority channel: 0 none, 1 the special choice, n the channel at index n - 2.
QString PriorityOf(const CodeplugData& d, int code)
{
    // For example, code 5 names the channel at index 3, which the user sees as number 4.
    return code <= 0 ? T(99769) : code == 1 ? T(10320) : ChannelOf(d, code - 2);
}
// A one-touch key's call type, as the one-touch window names it.
QString CallKindOf(int kind)
{
    static constexpr int kText[10] = {30350, 30358, 30359, 30383, 30360, 30361, 30362, 30384, 30385, 30386};
    // Kinds 0 to 9 map through kText in that order. Any other value, including a negative one, is
    // passed to ModPubFun::KeptEntryText.
    return kind >= 0 && kind < 10 ? T(kText[kind]) : ModPubFun::KeptEntryText(kind);
}
QString ScanListsOf(const CodeplugData& d, const std::array<uint8_t, 8>& ids)
{
    QStringList out;
    // A value of 255 marks an unused slot among the eight and is skipped; when all eight are 255,
    // the result is text 99769.
    for (const uint8_t id : ids)
        if (id != 255)
            out << Of(99879, d.ScanListTable, id, [](const ScanListRec& s) { return s.name.view(); });
    return out.isEmpty() ? T(99769) : out.join(QStringLiteral(", "));
}

// The members of before that now are not: "channel 3, channel 9 "Gate"".
template <class T, std::size_t M, class Show>
QString LeftOut(int beforeCount, const std::array<T, M>& before, int nowCount, const std::array<T, M>& now, Show show)
{
    // Both counts are clamped to 0..M, and only the first nowCount entries of now are searched.
    // For example, before {3, 9, 12} with count 3 and now {12, 3} with count 2 yields only 9. A
    // value listed twice in before is shown twice.
    const auto nowEnd = now.begin() + std::clamp<int>(nowCount, 0, static_cast<int>(M));
    QStringList out;
    for (int k = 0; k < std::clamp<int>(beforeCount, 0, static_cast<int>(M)); ++k)
        if (std::find(now.begin(), nowEnd, before[static_cast<std::size_t>(k)]) == nowEnd)
            out << show(before[static_cast<std::size_t>(k)]);
    return out.join(QStringLiteral(", "));
}

// Collects the lines of one record: its text, and whether anything of it was told.
class Lines
{
public:
    // out_ is the caller's list and is appended to in place, so a Lines object must not outlive
    // it.
    explicit Lines(QStringList& out) : out_(out) {}
    // Puts the lines told late after the others.
    void finish()
    {
        // Changes calls this once at its end, so the late lines from recorded() follow every other
        // record's lines.
        out_ += late_;
        late_.clear();
    }
    void field(const QString& record, int fieldId, const QString& before, const QString& now)
    {
        // Equal display texts produce no line even when the stored values differ, for example two
        // different negative indexes.
        if (before != now)
            add(T(99696).arg(record, T(fieldId), before, now));
    }
    void leftOut(const QString& record, const QString& members)
    {
        if (!members.isEmpty())
            add(T(99697).arg(record, members));
    }
    void emptied(const QString& record) { add(T(99698).arg(record)); }
    // A member that stays, recorded with another zone: told after every other line, as it weighs
    // least (a radio read records none, so the first zone OK after a read re-records them all).
    void recorded(const QString& member, const QString& before, const QString& now)
    {
        if (before != now) {
            late_ << T(99720).arg(member, before, now);
            // told_ is set now even though the line is written only in finish(), so rest() will
            // not add a generic line for this record.
            told_ = true;
        }
    }
    // A change that needs no line: it is told as the record's all the same.
    void quiet() { told_ = true; }
    // A change no line above named.
    void rest(const QString& record, bool differs)
    {
        // Each record's lines end with a call to rest(). It adds the generic line only when
        // something differs and no other line was told, then clears told_ for the next record.
        if (differs && !told_)
            add(T(99699).arg(record));
        told_ = false;
    }

private:
    void add(const QString& line)
    {
        out_ << line;
        told_ = true;
    }
    QStringList& out_;
    QStringList late_;
    bool told_ = false;
};

// Maps a list kind to the text id of its list's name for use in RecordText. CallLog, Recording and
// any other unlisted kind fall to the default together with the message lists.
int ListTextOf(int16_t kind)
{
    switch (kind) {
    case ListKind::Channel: return 12000;
    case ListKind::RadioId: return 12001;
    case ListKind::Zone: return 12002;
    case ListKind::ScanList: return 12003;
    case ListKind::AddressBook: return 20400;
    case ListKind::Contact: return 12005;
    case ListKind::RoamZone: return 12006;
    case ListKind::RoamChannel: return 12007;
    case ListKind::ZoneBars: return 12009;
    case ListKind::GCallList: return 12015;
    case ListKind::EncryptCode: return 12016;
    case ListKind::EncryptKey: return 12030;
    default: return 30372;  // the message lists
    }
}

// Whether the record of list kind at index is in use, and its name; for the lists with a used mark.
template <class F>
void WithRecord(int16_t kind, int32_t index, F f)
{
    // at() yields nullptr for an index outside the table, so every f must accept a null pointer to
    // that table's element type.
    const auto at = [index](auto& table) -> auto* {
        return index >= 0 && index < static_cast<int32_t>(table.size()) ? &table[static_cast<std::size_t>(index)]
                                                                         : nullptr;
    };
    switch (kind) {
    case ListKind::Channel: f(at(gChannelList)); break;
    case ListKind::RadioId: f(at(gRadioIdList)); break;
    case ListKind::Zone: f(at(gZoneList)); break;
    case ListKind::ScanList: f(at(gScanListTable)); break;
    case ListKind::AddressBook: f(at(gAddressBookList)); break;
    case ListKind::Contact: f(at(gContactList)); break;
    case ListKind::RoamZone: f(at(gRoamZoneList)); break;
    case ListKind::RoamChannel: f(at(gRoamChannelList)); break;
    case ListKind::ZoneBars: f(at(gZoneBarsList)); break;
    case ListKind::SmsList1: f(at(gSmsList1)); break;
    case ListKind::SmsList2: f(at(gSmsList2)); break;
    case ListKind::SmsContent: f(at(gSmsContentList)); break;
    case ListKind::GCallList: f(at(gGCallList)); break;
    case ListKind::EncryptCode: f(at(gEncryptCodeList)); break;
    case ListKind::AutoRepeaterOffset: f(at(gAutoRepOffsetList)); break;
    case ListKind::EncryptKey: f(at(gEncryptKeyList)); break;
    // For kinds not listed here (CallLog, Recording, ContactPage, Reserved13 and out-of-range
    // values), f is never called.
    default: break;
    }
}

// Whether the record is in use (lists without a used mark count as in use).
bool InUse(int16_t kind, int32_t index)
{
    bool used = false;
    WithRecord(kind, index, [&used](const auto* r) {
        // used becomes true only when the record exists and its Valid is above 0. A null pointer
        // or a kind that WithRecord does not dispatch leaves it false.
        if constexpr (requires { r->Valid; })
            used = r && r->Valid > 0;
    });
    return used;
}

} // namespace

// Held behind a unique_ptr because these tables are large. The contact and other tables are not
// copied here, so edits to them are put back only through restoreRecord_, and only for the edited
// record.
struct Snapshot::Parts
{
    GeneralSettingsRec settings;
    ChannelTable channels;
    RadioIdTable radioIds;
    ZoneTable zones;
    ScanTable scanLists;
    GCallListTable groupLists;
    // Records whether the edited record was in use before the edit; Changes uses this to report
    // that record's deletion.
    bool editedInUse = false;
};

Snapshot::Snapshot(int16_t kind, int32_t index) : parts_(std::make_unique<Parts>())
{
    // The edited record is copied twice: inside its table (when it belongs to one of the six) and
    // on its own. The separate copy lets Restore also cover lists outside Parts.
    const CodeplugData& d = gCodeplug.work;
    *parts_ = {d.GeneralSettings, d.ChannelList, d.RadioIdList, d.ZoneList, d.ScanListTable, d.GCallList,
               InUse(kind, index)};
    // The lambda keeps a pointer into the global table and a copy of the record. The pointer stays
    // usable because the tables live in static storage and are never reallocated.
    WithRecord(kind, index, [this](auto* r) {
        if (r)
            restoreRecord_ = [r, copy = *r] { *r = copy; };
    });
}

Snapshot::~Snapshot() = default;

void Snapshot::Restore(bool redraw) const
{
    CodeplugData& d = gCodeplug.work;
    // The tables are written before the single record. When the record belongs to one of these
    // tables, both writes put back the same content.
    d.GeneralSettings = parts_->settings;
    d.ChannelList = parts_->channels;
    d.RadioIdList = parts_->radioIds;
    d.ZoneList = parts_->zones;
    d.ScanListTable = parts_->scanLists;
    d.GCallList = parts_->groupLists;
    if (restoreRecord_)
        restoreRecord_();
    // With redraw false, the main window's lists keep showing the edited data until something else
    // redraws them.
    if (redraw)
        MainWindow::ShowListByData();
}

QStringList Snapshot::Changes(int16_t kind, int32_t index) const
{
    const CodeplugData& now = gCodeplug.work;
    const Parts& b = *parts_;
    QStringList out;
    Lines lines(out);
    // skip matches only the kind and index being edited, so the same index in another list is
    // still compared.
    const auto skip = [kind, index](int16_t k, std::size_t i) { return k == kind && static_cast<int32_t>(i) == index; };

    // The record the user edited, emptied: its deletion comes first.
    if (index >= 0 && b.editedInUse && !InUse(kind, index)) {
        QString name;
        WithRecord(kind, index, [&name](const auto* r) {
            // The record types name their name field differently; the first matching member is
            // used. A type with none of these members gives an empty name, so RecordText falls
            // back to the list and the number.
            if constexpr (requires { r->Name; })
                name = ModShowFreFun::RTrimNul(r->Name);
            else if constexpr (requires { r->ZoneName; })
                name = ModShowFreFun::RTrimNul(r->ZoneName);
            else if constexpr (requires { r->name; })
                name = ModShowFreFun::RTrimNul(r->name);
            else if constexpr (requires { r->G_Name; })
                name = ModShowFreFun::RTrimNul(r->G_Name);
            else if constexpr (requires { r->CBName; })
                name = ModShowFreFun::RTrimNul(r->CBName);
            else if constexpr (requires { r->WCName; })
                name = ModShowFreFun::RTrimNul(r->WCName);
        });
        lines.emptied(RecordText(ListTextOf(kind), index + 1, name));
    }

    // Each record of a list that differs from its snapshot, the one the user edits apart: emptied
    // when it left use, then what body names, then a line for a change none named.
    const auto eachChanged = [&](const auto& before, const auto& table, int16_t listKind, int listId, auto name,
                                 auto body) {
        // Records are compared whole with operator==, and only the differing ones are described.
        // Each ends with rest(r, true), so a change that no body line names still gets one line.
        for (std::size_t i = 0; i < table.size(); ++i) {
            const auto& x = before[i];
            const auto& y = table[i];
            if (skip(listKind, i) || x == y)
                continue;
            const QString r = RecordText(listId, static_cast<int>(i) + 1, name(y));
            // Going from Valid above 0 to 0 or below is told as emptied, and the body may still
            // add field lines for the same record.
            if (x.Valid > 0 && y.Valid <= 0)
                lines.emptied(r);
            body(r, x, y);
            lines.rest(r, true);
        }
    };
    eachChanged(b.channels, now.ChannelList, ListKind::Channel, 12000, [](const ChannelRec& c) { return c.Name.view(); },
                [&](const QString& r, const ChannelRec& x, const ChannelRec& y) {
                    // Both the before and after references are named from the current tables. A
                    // renamed target therefore shows its new name on both sides and is not
                    // reported as a change on this record.
                    lines.field(r, 20025, ContactOf(now, x.Call_ID), ContactOf(now, y.Call_ID));
                    lines.field(r, 20026, RadioIdOf(now, x.Own_ID), RadioIdOf(now, y.Own_ID));
                    lines.field(r, 20037, GroupListOf(now, x.GroupID), GroupListOf(now, y.GroupID));
                    // DTMFCode and the two repeater codes are shifted by one for NumberOf, which
                    // counts from 1, so a stored -1 shows as text 99769 and 2 shows as 3.
                    // R2ToneDecGroup is passed as stored.
                    lines.field(r, 20030, NumberOf(99882, x.DTMFCode + 1), NumberOf(99882, y.DTMFCode + 1));
                    lines.field(r, 20031, NumberOf(99883, x.RPGRCODE_2T + 1), NumberOf(99883, y.RPGRCODE_2T + 1));
                    lines.field(r, 20032, NumberOf(99884, x.RPGRCODE_5T + 1), NumberOf(99884, y.RPGRCODE_5T + 1));
                    lines.field(r, 20029, NumberOf(99886, x.R2ToneDecGroup), NumberOf(99886, y.R2ToneDecGroup));
                    lines.field(r, 20036, ScanListsOf(now, x.ScanListIds), ScanListsOf(now, y.ScanListIds));
                });
    const auto channel = [&now](int16_t c) { return ChannelOf(now, c); };
    eachChanged(b.zones, now.ZoneList, ListKind::Zone, 12002, [](const ZoneRec& z) { return z.ZoneName.view(); },
                [&](const QString& r, const ZoneRec& x, const ZoneRec& y) {
                    // Members the zone lost are told together in one line; members it gained get
                    // no line of their own.
                    lines.leftOut(r, LeftOut(x.MemberSet.CH_Count, x.MemberSet.Members, y.MemberSet.CH_Count,
                                             y.MemberSet.Members, channel));
                    lines.field(r, 10205, ChannelOf(now, x.CurWorkCH), ChannelOf(now, y.CurWorkCH));
                    lines.field(r, 10206, ChannelOf(now, x.CurWorkCH_Sub), ChannelOf(now, y.CurWorkCH_Sub));
                });
    eachChanged(b.scanLists, now.ScanListTable, ListKind::ScanList, 12003,
                [](const ScanListRec& l) { return l.name.view(); },
                [&](const QString& r, const ScanListRec& x, const ScanListRec& y) {
                    const ScanMembersRec& xm = x.MemberSet;
                    const ScanMembersRec& ym = y.MemberSet;
                    lines.leftOut(r, LeftOut(xm.cH_Count, xm.MemberChannels, ym.cH_Count, ym.MemberChannels, channel));
                    // The zone each member that stays is recorded with.
                    for (int k = 0; k < std::clamp<int>(ym.cH_Count, 0, 32); ++k)
                        for (int j = 0; j < std::clamp<int>(xm.cH_Count, 0, 32); ++j)
                            if (xm.MemberChannels[static_cast<std::size_t>(j)] == ym.MemberChannels[static_cast<std::size_t>(k)]) {
                                // For each member still present, the first matching position in
                                // the old list is found and its MemberAux zone compared. For
                                // example, channel 7 moved from position 0 to 2 with the same zone
                                // in both gives no line.
                                if (xm.MemberAux[static_cast<std::size_t>(j)] != ym.MemberAux[static_cast<std::size_t>(k)])
                                    lines.recorded(T(98417).arg(r, channel(ym.MemberChannels[static_cast<std::size_t>(k)])),
                                                   ZoneOf(now, xm.MemberAux[static_cast<std::size_t>(j)]),
                                                   ZoneOf(now, ym.MemberAux[static_cast<std::size_t>(k)]));
                                // The search stops at the first old match, so a channel listed
                                // twice before is compared only with its first entry.
                                break;
                            }
                    lines.field(r, 10304, PriorityOf(now, x.Settings.Scn_PriorityCH1), PriorityOf(now, y.Settings.Scn_PriorityCH1));
                    lines.field(r, 10305, PriorityOf(now, x.Settings.Scn_PriorityCH2), PriorityOf(now, y.Settings.Scn_PriorityCH2));
                });
    eachChanged(b.groupLists, now.GCallList, ListKind::GCallList, 12015,
                [](const GCallListRec& g) { return g.G_Name.view(); },
                [&](const QString& r, const GCallListRec& x, const GCallListRec& y) {
                    lines.leftOut(r, LeftOut(x.G_Count, x.Members, y.G_Count, y.Members,
                                             [&now](int32_t c) { return ContactOf(now, c); }));
                });
    // Radio IDs get no field lines, only an emptied line or the generic line.
    eachChanged(b.radioIds, now.RadioIdList, ListKind::RadioId, 12001, [](const RadioIdRec& r) { return r.Name.view(); },
                [](const QString&, const RadioIdRec&, const RadioIdRec&) {});

    const GeneralSettingsRec& xs = b.settings;
    const GeneralSettingsRec& ys = now.GeneralSettings;
    // The whole settings block is skipped when it is equal; otherwise each part below is judged on
    // its own.
    if (!(xs == ys)) {
        const QString option = T(12020);
        lines.field(option, 30144, ZoneOf(now, xs.Option.Work_Zone1), ZoneOf(now, ys.Option.Work_Zone1));
        // Option gets its generic line only when Option differs and the Work_Zone1 line was not
        // already told.
        lines.rest(option, !(xs.Option == ys.Option));
        const QString alarm = T(12025);
        // An alarm channel that stood for none (0 while no channel of its kind was in use, as a new
        // codeplug holds it) takes the first channel of its kind without a question.
        const auto alarmChannel = [&](int fieldId, int16_t x, int16_t y, int kind) {
            // none is judged on the snapshot's channels with Valid above 0, matched on the low bit
            // of Type: kind 0 for AnaChan, 1 for DigiChan. For example, a codeplug with no such
            // channel whose AnaChan goes from 0 to 4 gets no line, and quiet() keeps rest() from
            // adding one.
            const bool none = x == 0 && std::none_of(b.channels.begin(), b.channels.end(), [kind](const ChannelRec& c) {
                return c.Valid > 0 && (c.Type & 1) == kind;
            });
            if (none && x != y)
                lines.quiet();
            else
                lines.field(alarm, fieldId, ChannelOf(now, x), ChannelOf(now, y));
        };
        alarmChannel(99706, xs.Alarm.AnaChan, ys.Alarm.AnaChan, 0);
        alarmChannel(99707, xs.Alarm.DigiChan, ys.Alarm.DigiChan, 1);
        // Tone_ID is shown 1-based, so a stored 0 appears as 1.
        lines.field(alarm, 99708, N(xs.Alarm.Tone_ID + 1), N(ys.Alarm.Tone_ID + 1));
        lines.rest(alarm, !(xs.Alarm == ys.Alarm));
        for (std::size_t k = 0; k < ys.OneTouch.OneKeys.size(); ++k) {
            const OneKeyRec& x = xs.OneTouch.OneKeys[k];
            const OneKeyRec& y = ys.OneTouch.OneKeys[k];
            const QString key = T(98417).arg(T(12026), T(99709).arg(k + 1));
            // Contact and call-kind lines are told only when both the old and the new CallAttr are
            // 2; otherwise a change shows as the key's generic line. CallList is 1-based, so 1
            // names the contact at index 0.
            if (x.CallAttr == 2 && y.CallAttr == 2) {
                lines.field(key, 20025, ContactOf(now, x.CallList - 1), ContactOf(now, y.CallList - 1));
                lines.field(key, 30335, CallKindOf(x.CallKind), CallKindOf(y.CallKind));
            }
            lines.rest(key, !(x == y));
        }
        for (std::size_t k = 0; k < ys.OneTouch.QuickCalls.size(); ++k) {
            const QuickCallRec& x = xs.OneTouch.QuickCalls[k];
            const QuickCallRec& y = ys.OneTouch.QuickCalls[k];
            const QString call = T(98417).arg(T(12026), T(99890).arg(k + 1));
            // Quick calls show Call_ID directly through NumberOf, so a value of 0 or below shows
            // as text 99769.
            lines.field(call, 99708, NumberOf(99721, x.Call_ID), NumberOf(99721, y.Call_ID));
            lines.rest(call, !(x == y));
        }
        // Anything else of the settings: the settings block as one.
        const auto rest = [&](const QString& what, bool differs) { lines.rest(what, differs); };
        // Tone5, Dtmf and Tone2 differences get one generic line each and are never itemized.
        rest(T(12021), !(xs.Tone5 == ys.Tone5));
        rest(T(12023), !(xs.Dtmf == ys.Dtmf));
        rest(T(12022), !(xs.Tone2 == ys.Tone2));
    }
    // The late lines from recorded() are appended last.
    lines.finish();
    return out;
}

bool Confirm(const QStringList& lines)
{
    // With no lines there is nothing to confirm, so the change is accepted without showing a box.
    if (lines.isEmpty())
        return true;
    // Every line, however many: Yes stores each of them, and the box scrolls a long question.
    QString text = T(99704);
    for (const QString& line : lines)
        text += QLatin1Char('\n') + line;
    text += QStringLiteral("\n\n") + T(99705);
    // No is the default button, and only an explicit Yes returns true.
    return platform::msgBox(text, {}, platform::Buttons::YesNoDefaultNo, platform::Icon::Question)
        == platform::Answer::Yes;
}

QString RecordText(int listTextId, int number, QStringView name)
{
    // NUL padding and blanks are stripped before the emptiness test. A name of only spaces
    // therefore counts as empty and gets the nameless text 99401.
    const QString n = ModShowFreFun::RTrimNul(name).trimmed();
    return n.isEmpty() ? T(99401).arg(T(listTextId), N(number)) : T(99620).arg(T(listTextId), N(number), n);
}

} // namespace UpkeepChanges
