// The question an editor's OK asks about what it changes beside the user's edit, over codeplugs
// as a radio read returns them, two editors in a row on one codeplug: No leaves the whole codeplug
// as it was; Yes changes exactly what the lines name, field for field, each record by its own
// number, and nothing else.
#include "support/FileFixture.h"

#include "RandomCodeplug.h"
#include "RecordDiff.h"
#include "codeplug/Mod_Check_List.h"
#include "codeplug/UpkeepChanges.h"
#include "editors/channel/Frm_X_CH_Logic.h"
#include "editors/lists/Frm_X_Contact_Logic.h"
#include "editors/lists/Frm_X_GCall_Logic.h"
#include "editors/lists/Frm_X_Person_Logic.h"
#include "editors/lists/Frm_X_Scan_Logic.h"
#include "editors/lists/Frm_X_Zone_Logic.h"
#include "memmap/ModComm.h"

#include <QSet>
#include <functional>
#include <iostream>
#include <memory>

namespace {

// Shorthand for the current language's text with the given id.
QString T(int id)
{
    return ModFunLang::GetLangText(id);
}

// A record as the lines name it, by the codeplug after the OK.
QString Named(int wordId, long long index, const QString& name, bool used)
{
    // The word gets the 1-based number, so index 4 reads as 5. A used record with a name that is
    // not blank is shown through T(99710) as word and name together.
    const QString word = T(wordId).arg(index + 1);
    const QString n = ModShowFreFun::RTrimNul(name).trimmed();
    // The name is trimmed of its NUL padding and then of spaces, so an all-space name shows the
    // word alone.
    return used && !n.isEmpty() ? T(99710).arg(word, n) : word;
}
QString ChannelText(const CodeplugData& d, long long c)
{
    // An index outside the channel slots, such as -1 in a member list, still gets its number, but
    // no name and no used mark.
    const bool in = c >= 0 && c < kChannelSlots;
    return Named(99874, c, in ? d.ChannelList[static_cast<std::size_t>(c)].Name.str() : QString(),
                 in && d.ChannelList[static_cast<std::size_t>(c)].Valid > 0);
}
QString ContactText(const CodeplugData& d, long long c)
{
    const bool in = c >= 0 && c < kContactSlots;
    return Named(99875, c, in ? d.ContactList[static_cast<std::size_t>(c)].Name.str() : QString(),
                 in && d.ContactList[static_cast<std::size_t>(c)].Valid > 0);
}

// The opening of a line "record, field: before becomes after."
QString FieldLine(const QString& record, int fieldId)
{
    // T(99696) is filled with the record, the field text and two empty values. Only the text
    // before its first colon is kept, plus the colon, giving the opening that a question line must
    // start with.
    return T(99696).arg(record, T(fieldId), QString(), QString()).section(QStringLiteral(":"), 0, 0) + QLatin1Char(':');
}

// What a line of the question must say for a change Yes makes: the line itself, or its opening.
struct Expected
{
    QString opening;
    // When false, a line only has to start with opening; when true, it must equal it.
    bool whole = false;  // the opening is the whole line
    QString what;        // the change, for the failure message
};

template <class E, std::size_t M>
std::vector<E> Members(int count, const std::array<E, M>& places)
{
    // The first count slots, with count clamped to 0..M: -1 gives none and a count above M gives
    // all M.
    return {places.begin(), places.begin() + std::clamp<int>(count, 0, static_cast<int>(M))};
}

// Every change from before to after, each as the line that must name it. A field that changed
// and has no line of its own goes to unnamed. skip: the record the user edited (its own fields
// are the user's edit; emptied, the line that says so tells it).
std::vector<Expected> ExpectedLines(const CodeplugData& x, const CodeplugData& y, QStringList& unnamed,
                                    int16_t skipKind, int32_t skipIndex)
{
    // For each changed record, every field that has a line of its own adds an Expected. Those
    // fields are then copied from after into a copy of before; any difference still left means Yes
    // changed something no line names, and the record goes to unnamed.
    std::vector<Expected> out;
    const auto emptied = [&](const QString& record, int xv, int yv) {
        // Only a change from used (above 0) to unused (0 or below) counts as emptied. A mark going
        // from 2 to 1 does not.
        if (xv > 0 && yv <= 0)
            out.push_back({T(99698).arg(record), true, record + " emptied"});
    };
    const auto field = [&](const QString& record, int fieldId, bool differs, const char* what) {
        if (differs)
            out.push_back({FieldLine(record, fieldId), false, record + " " + what});
    };
    const auto leftOut = [&](const QString& record, const QStringList& names) {
        if (!names.isEmpty())
            out.push_back({T(99697).arg(record, names.join(QStringLiteral(", "))), true, record + " left out"});
    };
    // For the record the user edited, only its emptying is expected. Every other change to it is
    // the user's own, so the caller skips it.
    const auto skipped = [&](int16_t kind, std::size_t i, const QString& record, int xv, int yv) {
        if (kind != skipKind || static_cast<int32_t>(i) != skipIndex)
            return false;
        emptied(record, xv, yv);
        return true;
    };

    for (std::size_t i = 0; i < x.ChannelList.size(); ++i) {
        ChannelRec a = x.ChannelList[i];
        const ChannelRec& b = y.ChannelList[i];
        if (a == b)
            continue;
        // The record is named by its name after the OK.
        const QString r = UpkeepChanges::RecordText(12000, int(i) + 1, b.Name.view());
        if (skipped(ListKind::Channel, i, r, a.Valid, b.Valid))
            continue;
        emptied(r, a.Valid, b.Valid);
        field(r, 20025, a.Call_ID != b.Call_ID, "contact");
        field(r, 20026, a.Own_ID != b.Own_ID, "radio ID");
        field(r, 20037, a.GroupID != b.GroupID, "group list");
        field(r, 20030, a.DTMFCode != b.DTMFCode, "DTMF code");
        field(r, 20031, a.RPGRCODE_2T != b.RPGRCODE_2T, "two-tone code");
        field(r, 20032, a.RPGRCODE_5T != b.RPGRCODE_5T, "five-tone code");
        field(r, 20029, a.R2ToneDecGroup != b.R2ToneDecGroup, "decode entry");
        field(r, 20036, a.ScanListIds != b.ScanListIds, "scan lists");
        // One line says which of the two was dropped, by the order of the two field texts:
        // scrambler text first when Invert changed, talk-around text first when TalkAround
        // changed.
        if (a.Invert != b.Invert)
            out.push_back({T(99722).arg(r, T(20047), T(20041)), true, r + " scrambler dropped"});
        if (a.TalkAround != b.TalkAround)
            out.push_back({T(99722).arg(r, T(20041), T(20047)), true, r + " talk around dropped"});
        // Every field with a line of its own now matches after, so any remaining difference is
        // unnamed.
        a.Valid = b.Valid;
        a.Call_ID = b.Call_ID;
        a.Own_ID = b.Own_ID;
        a.GroupID = b.GroupID;
        a.DTMFCode = b.DTMFCode;
        a.RPGRCODE_2T = b.RPGRCODE_2T;
        a.RPGRCODE_5T = b.RPGRCODE_5T;
        a.R2ToneDecGroup = b.R2ToneDecGroup;
        a.ScanListIds = b.ScanListIds;
        a.Invert = b.Invert;
        a.TalkAround = b.TalkAround;
        if (!(a == b))
            unnamed << r;
    }
    for (std::size_t i = 0; i < x.ZoneList.size(); ++i) {
        ZoneRec a = x.ZoneList[i];
        const ZoneRec& b = y.ZoneList[i];
        if (a == b)
            continue;
        const QString r = UpkeepChanges::RecordText(12002, int(i) + 1, b.ZoneName.view());
        if (skipped(ListKind::Zone, i, r, a.Valid, b.Valid))
            continue;
        emptied(r, a.Valid, b.Valid);
        // Members are compared as values within each count. Those no longer present are named as
        // the after codeplug names them.
        const auto was = Members(a.MemberSet.CH_Count, a.MemberSet.Members);
        const auto is = Members(b.MemberSet.CH_Count, b.MemberSet.Members);
        QStringList gone;
        for (int16_t c : was)
            if (std::find(is.begin(), is.end(), c) == is.end())
                gone << ChannelText(y, c);
        leftOut(r, gone);
        field(r, 10205, a.CurWorkCH != b.CurWorkCH, "channel A");
        field(r, 10206, a.CurWorkCH_Sub != b.CurWorkCH_Sub, "channel B");
        // The slots behind the last member are no members.
        if (is.size() < was.size() || (is == was && a.MemberSet.CH_Count == b.MemberSet.CH_Count))
            a.MemberSet = b.MemberSet;
        // MemberSet was taken from after only when members were just dropped, or when the list and
        // count stayed the same. An added or reordered member therefore leaves a difference and
        // marks the zone unnamed.
        a.Valid = b.Valid;
        a.CurWorkCH = b.CurWorkCH;
        a.CurWorkCH_Sub = b.CurWorkCH_Sub;
        if (!(a == b))
            unnamed << r;
    }
    for (std::size_t i = 0; i < x.ScanListTable.size(); ++i) {
        ScanListRec a = x.ScanListTable[i];
        const ScanListRec& b = y.ScanListTable[i];
        if (a == b)
            continue;
        const QString r = UpkeepChanges::RecordText(12003, int(i) + 1, b.name.view());
        if (skipped(ListKind::ScanList, i, r, a.Valid, b.Valid))
            continue;
        emptied(r, a.Valid, b.Valid);
        const ScanMembersRec& am = a.MemberSet;
        const ScanMembersRec& bm = b.MemberSet;
        const auto was = Members(am.cH_Count, am.MemberChannels);
        const auto is = Members(bm.cH_Count, bm.MemberChannels);
        QStringList gone;
        // A channel listed twice is named once in the left-out line.
        for (int16_t c : was)
            if (std::find(is.begin(), is.end(), c) == is.end() && !gone.contains(ChannelText(y, c)))
                gone << ChannelText(y, c);
        leftOut(r, gone);
        // A member that stays, recorded with another zone.
        for (std::size_t k = 0; k < is.size(); ++k) {
            // For each kept member, its position in the old list gives its old zone entry in
            // MemberAux. A changed entry expects a line opening with T(98417) for record and
            // channel.
            const auto j = std::find(was.begin(), was.end(), is[k]) - was.begin();
            if (j < static_cast<long>(was.size()) && am.MemberAux[static_cast<std::size_t>(j)] != bm.MemberAux[k])
                out.push_back({T(98417).arg(r, ChannelText(y, is[k])) + QLatin1Char(':'), false,
                               r + " member zone of " + ChannelText(y, is[k])});
        }
        field(r, 10304, a.Settings.Scn_PriorityCH1 != b.Settings.Scn_PriorityCH1, "priority 1");
        field(r, 10305, a.Settings.Scn_PriorityCH2 != b.Settings.Scn_PriorityCH2, "priority 2");
        field(r, 2415, a.Settings.ExtraSetting != b.Settings.ExtraSetting, "revert member");
        // Member changes are fully covered by the left-out and member-zone lines above, so
        // MemberSet is copied whole.
        a.MemberSet = b.MemberSet;
        a.Valid = b.Valid;
        a.Settings.Scn_PriorityCH1 = b.Settings.Scn_PriorityCH1;
        a.Settings.Scn_PriorityCH2 = b.Settings.Scn_PriorityCH2;
        a.Settings.ExtraSetting = b.Settings.ExtraSetting;
        if (!(a == b))
            unnamed << r;
    }
    for (std::size_t i = 0; i < x.GCallList.size(); ++i) {
        GCallListRec a = x.GCallList[i];
        const GCallListRec& b = y.GCallList[i];
        if (a == b)
            continue;
        const QString r = UpkeepChanges::RecordText(12015, int(i) + 1, b.G_Name.view());
        if (skipped(ListKind::GCallList, i, r, a.Valid, b.Valid))
            continue;
        emptied(r, a.Valid, b.Valid);
        const auto was = Members(a.G_Count, a.Members);
        const auto is = Members(b.G_Count, b.Members);
        QStringList gone;
        for (int32_t c : was)
            if (std::find(is.begin(), is.end(), c) == is.end())
                gone << ContactText(y, c);
        leftOut(r, gone);
        // Group members are copied only when the list shrank; a member added or replaced stays a
        // difference.
        if (is.size() < was.size())
            a.Members = b.Members;
        a.G_Count = b.G_Count;
        a.Valid = b.Valid;
        if (!(a == b))
            unnamed << r;
    }
    for (std::size_t i = 0; i < x.RadioIdList.size(); ++i) {
        const RadioIdRec& a = x.RadioIdList[i];
        const RadioIdRec& b = y.RadioIdList[i];
        if (a == b)
            continue;
        const QString r = UpkeepChanges::RecordText(12001, int(i) + 1, b.Name.view());
        // Radio IDs and contacts have no field lines, so any change to one that is not the edited
        // record is unnamed.
        if (!skipped(ListKind::RadioId, i, r, a.Valid, b.Valid))
            unnamed << r;
    }
    for (std::size_t i = 0; i < x.ContactList.size(); ++i) {
        const ContactRec& a = x.ContactList[i];
        const ContactRec& b = y.ContactList[i];
        if (a == b)
            continue;
        const QString r = UpkeepChanges::RecordText(12005, int(i) + 1, b.Name.view());
        if (!skipped(ListKind::Contact, i, r, a.Valid, b.Valid))
            unnamed << r;
    }
    // For the general settings, the work zone, the alarm channels and code, and each one-touch key
    // and quick call have lines; every other difference reports "the settings".
    GeneralSettingsRec a = x.GeneralSettings;
    const GeneralSettingsRec& b = y.GeneralSettings;
    field(T(12020), 30144, a.Option.Work_Zone1 != b.Option.Work_Zone1, "work zone");
    field(T(12025), 99706, a.Alarm.AnaChan != b.Alarm.AnaChan, "analog alarm channel");
    field(T(12025), 99707, a.Alarm.DigiChan != b.Alarm.DigiChan, "digital alarm channel");
    field(T(12025), 99708, a.Alarm.Tone_ID != b.Alarm.Tone_ID, "alarm code");
    a.Option.Work_Zone1 = b.Option.Work_Zone1;
    a.Alarm.AnaChan = b.Alarm.AnaChan;
    a.Alarm.DigiChan = b.Alarm.DigiChan;
    a.Alarm.Tone_ID = b.Alarm.Tone_ID;
    for (std::size_t k = 0; k < a.OneTouch.OneKeys.size(); ++k) {
        // Each key is named through T(98417) with T(12026) and the key's 1-based number.
        const QString key = T(98417).arg(T(12026), T(99709).arg(k + 1));
        field(key, 20025, a.OneTouch.OneKeys[k].CallList != b.OneTouch.OneKeys[k].CallList, "key contact");
        field(key, 30335, a.OneTouch.OneKeys[k].CallKind != b.OneTouch.OneKeys[k].CallKind, "key call type");
        a.OneTouch.OneKeys[k].CallList = b.OneTouch.OneKeys[k].CallList;
        a.OneTouch.OneKeys[k].CallKind = b.OneTouch.OneKeys[k].CallKind;
    }
    for (std::size_t k = 0; k < a.OneTouch.QuickCalls.size(); ++k) {
        const QString call = T(98417).arg(T(12026), T(99890).arg(k + 1));
        field(call, 99708, a.OneTouch.QuickCalls[k].Call_ID != b.OneTouch.QuickCalls[k].Call_ID, "quick call");
        a.OneTouch.QuickCalls[k].Call_ID = b.OneTouch.QuickCalls[k].Call_ID;
    }
    if (!(a == b))
        unnamed << QStringLiteral("the settings");
    return out;
}

// The lines of the question: between its opening and its closing.
QStringList QuestionLines(const QString& text)
{
    // Empty lines are dropped. The first line must be T(99704) and the last T(99705). Any other
    // text comes back as one marked line, which matches no opening and fails.
    QStringList lines = text.split(QLatin1Char('\n'));
    lines.removeAll(QString());
    if (lines.size() >= 2 && lines.front() == T(99704) && lines.back() == T(99705))
        return lines.mid(1, lines.size() - 2);
    return {QStringLiteral("<not the upkeep question> ") + text};
}

class UpkeepQuestions : public EditorFileTest
{
protected:
    // A codeplug as a radio read returns it (the radio keeps no zone for a scan-list member), or
    // as another tool's file may hold it: scan-list members in no zone or recorded in a zone that
    // does not hold them, revert members no member stands at, used marks other than 1, zones in
    // use without members. A channel may hold the scrambler and talk around both.
    void makeCodeplug(uint32_t seed)
    {
        // Seeds not divisible by 3 go through a radio read; seeds 3, 6, 9 and so on keep the
        // file-like states added below.
        const bool read = seed % 3 != 0;
        randomcodeplug::Fill(seed, seed % 2 == 0);
        randomcodeplug::Roughen(seed);
        randomcodeplug::Rng r(seed ^ 0xA11u);
        for (ChannelRec& c : gChannelList)
            if (c.Valid > 0 && r.chance(0.2)) {
                c.Invert = 1;
                c.TalkAround = 1;
            }
        // Duplicate members are removed on both paths, before the read or the extra states.
        Mod_Check_List::RemoveDuplicateMembers();
        if (!read) {
            randomcodeplug::AddEdgeStates(seed);
            randomcodeplug::AddZonesWithoutMembers(seed);
            for (ScanListRec& l : gScanListTable)
                if (l.Valid > 0 && r.chance(0.5))
                    l.Settings.ExtraSetting = static_cast<int16_t>(r.chance(0.5) ? 24888 : r.in(0, 40));
            // About one in five used records in each table gets used mark 2 instead of 1.
            const auto mark = [&r](auto& table) {
                for (auto& x : table)
                    if (x.Valid > 0 && r.chance(0.2))
                        x.Valid = 2;
            };
            mark(gChannelList);
            mark(gRadioIdList);
            mark(gZoneList);
            mark(gScanListTable);
            mark(gContactList);
            mark(gGCallList);
            return;
        }
        // The tables are encoded and taken back as a read returns them. A failed encode or read
        // stops this seed.
        gCommObjSel[1] = 1;
        ModComm::ClearCommData();
        ModComm::SetCommDataByAll();
        ASSERT_TRUE(gEncodeOk);
        ASSERT_TRUE(ModComm::TakeReadCodeplug());
    }

    enum class Edit { None, Empty, Retype };
    // One editor's OK on a record: opened on it, emptied, a contact's call type changed, or left as
    // it is; OK answered No and then Yes. Checks what both answers did and what the question said.
    void okTwice(int16_t kind, int32_t index, Edit edit)
    {
        // Indexed by the order of Edit: None, Empty, Retype.
        static const char* const kEdits[] = {"untouched", "emptied", "call type changed"};
        SCOPED_TRACE(testing::Message() << "list kind " << kind << ", record " << index + 1 << ", "
                                        << kEdits[static_cast<int>(edit)]);
        const bool empty = edit == Edit::Empty;
        // The grid row is 1-based, so record index i opens on row i + 1.
        gGridRow[static_cast<std::size_t>(kind)] = static_cast<int16_t>(index + 1);
        std::unique_ptr<RecordEditor> e;
        std::function<RecordEditor::Outcome()> ok;
        switch (kind) {
        // Only the channel case sets gCurGrid here. Its OK is PressButton followed by the timer
        // step, whose outcome is the result.
        case ListKind::Channel: {
            gCurGrid = ListKind::Channel;
            auto* ch = new Frm_X_CH_Logic;
            e.reset(ch);
            ch->Form_Load();
            if (empty)
                ch->SetText3(QString());
            ok = [ch] {
                ch->PressButton(RecordEditor::ModeOk);
                return ch->Timer_OK_Timer();
            };
            break;
        }
        case ListKind::RadioId: {
            auto* p = new Frm_X_Person_Logic;
            e.reset(p);
            p->Form_Load();
            if (empty)
                p->idText.clear();
            break;
        }
        case ListKind::Zone: {
            auto* z = new Frm_X_Zone_Logic;
            e.reset(z);
            z->Form_Load();
            if (empty)
                z->nameText.clear();
            break;
        }
        case ListKind::ScanList: {
            auto* s = new Frm_X_Scan_Logic;
            e.reset(s);
            s->Form_Load();
            if (empty)
                s->Text1_Change(QString());
            break;
        }
        case ListKind::Contact: {
            auto* c = new Frm_X_Contact_Logic;
            e.reset(c);
            c->Form_Load();
            if (empty)
                c->text[1].clear();
            else if (edit == Edit::Retype)
                c->Combo1_Click_CallType((c->callTypeIndex + 1) % 3);
            break;
        }
        default: {
            auto* g = new Frm_X_GCall_Logic;
            e.reset(g);
            g->Form_Load();
            if (empty)
                g->members.clear();
            break;
        }
        }
        if (!ok)
            ok = [&e] { return e->Press(RecordEditor::ModeOk); };

        // Snapshot of the working codeplug, used for both answers and for the expected lines.
        const CodeplugData before = gCodeplug.work;
        prompter.shown.clear();
        prompter.answers = {platform::Answer::No};
        const RecordEditor::Outcome first = ok();
        // No question may only mean that nothing changed beyond the edited record. The index is
        // passed only when an edit was made, so an untouched record's changes count too.
        if (prompter.shown.isEmpty()) {
            // Nothing asked: nothing changed beside the user's edit.
            ASSERT_EQ(first, RecordEditor::Outcome::Closed);
            QStringList unnamed;
            const auto expected = ExpectedLines(before, gCodeplug.work, unnamed, kind, edit != Edit::None ? index : -1);
            for (const Expected& x : expected)
                ADD_FAILURE() << "changed without a question: " << x.what.toStdString();
            EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(" | ").toStdString();
            return;
        }
        ASSERT_EQ(prompter.shown.size(), 1);
        // Other buttons mean a refusal rather than the Yes/No question; the OK must be refused and
        // store nothing.
        if (prompter.shown[0].buttons != platform::Buttons::YesNoDefaultNo) {
            // A refusal (the last group-call contact, say): nothing stored.
            EXPECT_EQ(first, RecordEditor::Outcome::Refused);
            EXPECT_TRUE(gCodeplug.work == before);
            return;
        }
        const QString asked = prompter.shown[0].text;
        // No must refuse the OK and leave the whole codeplug equal to the snapshot; the diff lists
        // any fields that changed.
        EXPECT_EQ(first, RecordEditor::Outcome::Refused);
        EXPECT_TRUE(gCodeplug.work == before) << "No changed: "
                                              << recorddiff::Diff(before, gCodeplug.work).join("\n").toStdString();

        prompter.shown.clear();
        prompter.answers = {platform::Answer::Yes};
        // The same editor's OK again, answered Yes, must close and ask the same question once
        // more.
        ASSERT_EQ(ok(), RecordEditor::Outcome::Closed);
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown[0].text, asked) << "the same question the second time";

        QStringList unnamed;
        const std::vector<Expected> expected = ExpectedLines(before, gCodeplug.work, unnamed, kind, edit != Edit::None ? index : -1);
        EXPECT_TRUE(unnamed.isEmpty()) << "changed with no line for the field: " << unnamed.join(" | ").toStdString();
        const QStringList lines = QuestionLines(asked);
        std::vector<bool> named(expected.size(), false);
        // Each question line must match exactly one expected change, and each expected change must
        // be matched by at least one line.
        for (const QString& line : lines) {
            int matches = 0;
            for (std::size_t k = 0; k < expected.size(); ++k) {
                const Expected& x = expected[k];
                if (x.whole ? line == x.opening : line.startsWith(x.opening)) {
                    ++matches;
                    named[k] = true;
                }
            }
            EXPECT_EQ(matches, 1) << "a line that names " << (matches ? "more than one change" : "no change of Yes")
                                  << ": " << line.toStdString();
        }
        for (std::size_t k = 0; k < expected.size(); ++k)
            EXPECT_TRUE(named[k]) << "no line names " << expected[k].what.toStdString() << " (" << expected[k].opening.toStdString()
                                  << ")\n" << asked.toStdString();
    }

    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped{prompter};
};

} // namespace

TEST_F(UpkeepQuestions, TwoEditorsInARowAskWhatTheirYesChanges)
{
    // kinds and capacity share their order, so one index k picks both.
    const int16_t kinds[] = {ListKind::Channel, ListKind::RadioId, ListKind::Zone, ListKind::ScanList, ListKind::Contact,
                             ListKind::GCallList};
    const int32_t capacity[] = {kChannelSlots, kRadioIdSlots, kZoneSlots, kScanListSlots, kContactSlots, kGCallListSlots};
    const uint32_t first = 1;
    // The seed count comes from T410_UPKEEP_SEEDS when it is positive, and is 40 otherwise. The
    // seeds run from 1 to the count.
    const int runs = qEnvironmentVariableIntValue("T410_UPKEEP_SEEDS") > 0 ? qEnvironmentVariableIntValue("T410_UPKEEP_SEEDS") : 40;
    std::cout << "[ seeds    ] " << first << " to " << first + runs - 1 << " (T410_UPKEEP_SEEDS sets how many)\n";
    for (uint32_t seed = first; seed < first + static_cast<uint32_t>(runs); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // Each seed starts from freshly initialised tables, so seeds do not affect each other.
        ResetCodeplugState();
        ModInitData::InitAllTables();
        ASSERT_NO_FATAL_FAILURE(makeCodeplug(seed));
        randomcodeplug::Rng r(seed);
        // Two steps on one codeplug: the second editor sees what the first one's Yes stored.
        for (int step = 0; step < 2; ++step) {
            const int k = r.in(0, 5);
            std::vector<int> used;
            for (int i = 0; i < capacity[k]; ++i) {
                bool u = false;
                switch (kinds[k]) {
                case ListKind::Channel: u = gChannelList[static_cast<std::size_t>(i)].Valid > 0; break;
                case ListKind::RadioId: u = gRadioIdList[static_cast<std::size_t>(i)].Valid > 0; break;
                case ListKind::Zone: u = gZoneList[static_cast<std::size_t>(i)].Valid > 0; break;
                case ListKind::ScanList: u = gScanListTable[static_cast<std::size_t>(i)].Valid > 0; break;
                case ListKind::Contact: u = gContactList[static_cast<std::size_t>(i)].Valid > 0; break;
                default: u = gGCallList[static_cast<std::size_t>(i)].Valid > 0; break;
                }
                if (u)
                    used.push_back(i);
            }
            // A kind with no used record skips this step.
            if (used.empty())
                continue;
            const bool edited = r.chance(0.35);
            // About 35% of the picks are edited. A contact is then retyped half the time, and
            // every other edit is an emptying.
            const Edit edit = !edited ? Edit::None : kinds[k] == ListKind::Contact && r.chance(0.5) ? Edit::Retype : Edit::Empty;
            // A contact retyped is one a one-touch key calls, where there is one.
            std::vector<int> called;
            // CallList is 1-based, so minus one gives the contact index, which is kept only if it
            // is among the used records.
            for (const OneKeyRec& key : gOneTouch.OneKeys)
                if (key.CallAttr == 2 && std::find(used.begin(), used.end(), key.CallList - 1) != used.end())
                    called.push_back(key.CallList - 1);
            // A retyped contact is picked from the ones keys call when there are any, otherwise
            // from all used records.
            ASSERT_NO_FATAL_FAILURE(okTwice(kinds[k], edit == Edit::Retype && !called.empty() ? r.pick(called) : r.pick(used), edit));
        }
    }
}
