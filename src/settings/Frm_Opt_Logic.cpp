/*
 * Drives the options dialog without its widgets. A static catalogue gives each choice list its
 * tab, the OptionRec field it keeps, the rule between entry and stored number, and how its entries
 * are built. Form_Load must run first: it builds every list, applies the feature flags and copies
 * gOption and gAlertTones into gOptionEdit and gAlertToneEdit, choosing each list's entry and
 * filling the text boxes. A choice (Choose, Combo1_Click) stores into gOptionEdit at once. Text
 * boxes are read only on OK, compared with the shown_ snapshot so untouched boxes store nothing.
 * OK copies both working copies back whole; Cancel resets them from the globals.
 */
#include "settings/Frm_Opt_Logic.h"

#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModFunLang.h"
#include "core/ModPubFun.h"
#include "core/ModShowFreFun.h"
#include "core/ModTestData.h"
#include "platform/Numbers.h"
#include "platform/Prompt.h"

#include <functional>

namespace {

// Looks a text up by ID in the OTHER section of the language texts; every list entry and unit
// below comes from here.
QString lang(long long id)
{
    return ModFunLang::GetLangText(id, QStringLiteral("OTHER"));
}

// True when the feature flag at index f is nonzero; it is read on each call, not cached.
bool flag(int f)
{
    return gFeatureFlags[size_t(f)] != 0;
}

// Where a list keeps its value: a 16-bit or an 8-bit field of OptionRec, or a programmable key.
struct FieldRef
{
    // Only one target is meant to be set: get and set test i16 first, then u8, and otherwise use
    // the PfKeys element named by key.
    int16_t OptionRec::*i16 = nullptr;
    uint8_t OptionRec::*u8 = nullptr;
    int key = -1;  // PfKeys element

    int get(const OptionRec& r) const
    {
        if (i16)
            return r.*i16;
        if (u8)
            return r.*u8;
        return r.PfKeys[size_t(key)];
    }
    // Narrows v by plain conversion to the field's type, so for an 8-bit field 300 becomes 44.
    void set(OptionRec& r, int v) const
    {
        if (i16)
            r.*i16 = int16_t(v);
        else if (u8)
            r.*u8 = uint8_t(v);
        else
            r.PfKeys[size_t(key)] = int16_t(v);
    }
};

FieldRef f16(int16_t OptionRec::*m)
{
    return {m, nullptr, -1};
}
FieldRef f8(uint8_t OptionRec::*m)
{
    return {nullptr, m, -1};
}

// How a list turns its chosen entry into the stored number, and the stored number into an entry.
enum class Rule {
    // Example: VOX_Delay has offset 5, so a stored 12 shows entry 7 ("1.2"), and choosing entry 0
    // stores 5.
    Position,    // position + offset; shown at value - offset
    ItemData,    // the entry's item data; shown by the first entry with that item data
    ZoneByName,  // the index of the first used zone of that name; shown by the zone's name
    RoamZone,    // position; a value beyond the entries leaves the list unchosen
    KeyCode,     // the key-function code of the entry
    // In the China edition the list has one entry, and a stored value other than 1 shows as an
    // extra entry.
    Language,    // position, or 1 whatever is chosen in the China edition
    // Shown like Position, but storeList never writes these fields.
    Nothing,     // hidden lists whose field another dialog edits
};

using Entries = std::function<void(OptListState&)>;

// One catalogue row: the tab whose page holds the list, the field, the rule, the offset used by
// Position and RoamZone, and the entry builder (empty for the report channel lists).
struct ListSpec
{
    int tab;
    FieldRef field;
    Rule rule;
    int offset;
    Entries entries;
};

// ---- Entry builders ----

Entries ids(std::initializer_list<int> list)
{
    std::vector<int> v(list);
    return [v](OptListState& s) {
        for (int id : v)
            s.texts << lang(id);
    };
}

Entries idRange(int first, int count)
{
    return [first, count](OptListState& s) {
        for (int i = 0; i < count; ++i)
            s.texts << lang(first + i);
    };
}

// Shared builders: the two-entry list used for every switch, and three call-type entries whose
// position 2 applyCallType treats apart.
const Entries offOn = ids({39006, 39007});
const Entries callTypes = idRange(20550, 3);

// Numbers from..to by step, each followed directly by a unit (a text ID, or a literal).
Entries numbers(int from, int to, int step, long long unitId = 0, const char* literal = "")
{
    // Reads the unit text when run and stops before passing to; e.g. numbers(30, 240, 30, 39005)
    // gives eight entries, 30 to 240.
    return [=](OptListState& s) {
        const QString unit = unitId ? lang(unitId) : QString::fromLatin1(literal);
        for (int n = from; n <= to; n += step)
            s.texts << QString::number(n) + unit;
    };
}

// A leading text, then numbers.
Entries headThen(long long headId, const Entries& rest)
{
    // With a leading text, number n sits one position later: TOT's list makes a stored 3 show 90.
    return [=](OptListState& s) {
        s.texts << lang(headId);
        rest(s);
    };
}

// Entry 0 stores 0, then one entry per key-function code 1..40 with the code as item data. Without
// the GPS feature code 38 is skipped, so every later code sits one position lower (see
// KeyPosition).
void keyEntries(OptListState& s)
{
    const bool gps = flag(FeatureFlag::Gps);
    s.texts << lang(39006);
    s.data << 0;
    for (int code = 1; code <= 40; ++code) {
        if (!gps && code == 38)
            continue;
        s.texts << lang(Frm_Opt_Logic::GetKeyFunctionTextId(code));
        s.data << code;
    }
}

// China edition: only text 39019. Otherwise 39018, plus 39019 when the edition text is
// Soft_TChina. The position is the stored language value (see Rule::Language).
void languageEntries(OptListState& s)
{
    if (gChinaEdition) {
        s.texts << lang(39019);
        return;
    }
    s.texts << lang(39018);
    if (gEditionText == QStringLiteral("Soft_TChina"))
        s.texts << lang(39019);
}

// The table is built once, on first use. Its entry builders still run at each LoadChoiceLists, so
// flags and edition are read then, not when the table is built.
const std::array<ListSpec, Frm_Opt_Logic::kListCount>& catalogue()
{
    using O = OptionRec;
    // Key lists 9..17 keep PfKeys elements 0..8 and all share keyEntries.
    const auto key = [](int element) {
        return ListSpec{4, FieldRef{nullptr, nullptr, element}, Rule::KeyCode, 0, keyEntries};
    };
    const auto pos16 = [](int tab, int16_t O::*m, Entries e) { return ListSpec{tab, f16(m), Rule::Position, 0, e}; };
    const auto pos8 = [](int tab, uint8_t O::*m, Entries e) { return ListSpec{tab, f8(m), Rule::Position, 0, e}; };
    const auto voice = [&](uint8_t O::*m) { return pos8(10, m, offOn); };
    // The report channel lists are filled together (LoadChoiceLists).
    const auto channels = [](int tab, int16_t O::*m) { return ListSpec{tab, f16(m), Rule::ItemData, 0, {}}; };

    static const std::array<ListSpec, Frm_Opt_Logic::kListCount> table = [&] {
        std::array<ListSpec, Frm_Opt_Logic::kListCount> t;
        t[0] = pos16(7, &O::Beep, ids({39006, 39086, 39087}));
        t[1] = pos16(3, &O::AutoPowerOff, ids({39006, 39014, 39015, 39016, 39017}));
        t[2] = pos16(6, &O::TOT, headThen(39006, numbers(30, 240, 30, 39005)));
        t[3] = {6, f16(&O::Language), Rule::Language, 0, languageEntries};
        t[4] = pos16(6, &O::SQL1, numbers(1, 5, 1));
        t[5] = pos16(3, &O::PowerSave, offOn);
        t[6] = pos16(1, &O::VOX, headThen(39006, numbers(1, 3, 1)));
        // Twenty-six entries, 0.5 to 3.0, one per tenth; with offset 5 the stored value is the
        // number of tenths.
        t[7] = {1, f16(&O::VOX_Delay), Rule::Position, 5, [](OptListState& s) {
                    const QString unit = lang(39005);
                    for (int tenths = 5; tenths <= 30; ++tenths)
                        s.texts << platform::num::format(tenths / 10.0, QStringLiteral("#0.0")) + unit;
                }};
        t[8] = pos16(6, &O::MicLevel, numbers(1, 5, 1));
        for (int k = 9; k <= 17; ++k)
            t[size_t(k)] = key(k - 9);
        t[18] = pos16(2, &O::STE_Type, ids({39006, 39008, 39009, 39010, 39011, 39085}));
        t[19] = pos16(2, &O::STE_Freq, ids({39006, 39012, 39013}));
        t[20] = pos16(5, &O::GroupTalkHold, numbers(0, 30, 1, 39005));
        t[21] = pos16(5, &O::PersonTalkHold, numbers(0, 30, 1, 39005));
        t[22] = pos16(5, &O::PreWave, numbers(0, 1000, 20, 39022));
        t[23] = pos16(5, &O::Preamble, numbers(0, 1200, 20, 39022));
        t[24] = {6, f16(&O::Work_Zone1), Rule::ZoneByName, 0, [](OptListState& s) { s.texts = Mod_Show_CBL::ZoneComboTexts(); }};
        t[25] = pos16(6, &O::Record_En, offOn);
        t[26] = {6, f16(&O::FailAlarm), Rule::Nothing, 0, offOn};
        t[27] = pos16(Frm_Opt_Logic::kNoTab, &O::MonType, ids({39023, 39024}));
        t[28] = pos16(0, &O::Gps, offOn);
        t[29] = pos16(6, &O::TBST, idRange(30089, 4));
        t[30] = pos16(7, &O::CallRing, [](OptListState& s) {
            s.texts << lang(30081) << lang(30082);
            if (flag(FeatureFlag::Vibration))
                s.texts << lang(30083) << lang(30084);
        });
        // Twenty-six entries from -12 to 13, stored by position: a stored 0 shows -12, a stored 12
        // shows 0.
        t[31] = pos16(6, &O::TmZone, [](OptListState& s) {
            const QString head = lang(39032);
            for (int h = -12; h <= 13; ++h)
                s.texts << head + QString::number(h);
        });
        t[32] = pos16(7, &O::TalkTips, ids({39006, 39038, 39039, 39040}));
        t[33] = pos16(7, &O::OverVoice, offOn);
        t[34] = pos16(1, &O::VoxHeadset, idRange(39033, 3));
        t[35] = pos16(7, &O::SqOnVoice, offOn);
        // Offset 20 with steps of 10 means a stored v shows 10*v, e.g. 25 shows 250.
        t[36] = {7, f8(&O::TalkVoiceDelay), Rule::Position, 20, numbers(200, 2550, 10)};
        t[37] = pos8(0, &O::GpsUpDate, offOn);
        // Offset 10 over 10..255 makes the stored value equal the number shown.
        t[38] = {0, f8(&O::GpsUpDateTime), Rule::Position, 10, numbers(10, 255, 1)};
        t[39] = pos8(0, &O::GpsUpDateAttr, callTypes);
        t[40] = pos8(5, &O::DigiStunKillEn, offOn);
        t[41] = pos8(6, &O::RemoteMoniEn, offOn);
        t[42] = pos8(0, &O::GpsReplyEn, offOn);
        t[43] = {6, f8(&O::ManDownWait), Rule::Nothing, 0, numbers(0, 255, 1)};
        t[44] = pos8(6, &O::EnSoundEffect, offOn);
        t[45] = pos16(6, &O::MaxVol, headThen(39057, numbers(1, 8, 1)));
        t[46] = pos8(6, &O::EarMaxVol, headThen(39057, numbers(1, 8, 1)));
        t[47] = pos8(0, &O::GpsMode, idRange(39059, 7));
        t[48] = pos8(5, &O::MsgOacsuSet, offOn);
        t[49] = pos8(5, &O::UserRecordUpDate, offOn);
        t[50] = pos8(5, &O::UserRecordUpDateTime, numbers(1, 256, 1));
        t[51] = pos8(5, &O::UserRecordUpDateAttr, callTypes);
        t[52] = pos8(5, &O::CurSendUserRecord, numbers(1, 25, 1));
        t[53] = pos8(5, &O::MsgUpDate, offOn);
        t[54] = pos8(5, &O::MsgUpDateTime, numbers(1, 256, 1));
        t[55] = pos8(5, &O::MsgUpDateAttr, callTypes);
        t[56] = pos8(5, &O::CurSendUpDateMsg, numbers(1, 32, 1));
        t[57] = channels(5, &O::UserRecordUpDateCH);
        t[58] = channels(5, &O::MsgUpDateCH);
        t[59] = pos8(6, &O::WtRecordNote, offOn);
        t[60] = channels(0, &O::GpsUpDateChan);
        t[61] = pos8(6, &O::SoundMode, idRange(39067, 3));
        t[62] = pos8(5, &O::SmsFormat, ids({39070, 39071, 39084}));
        t[63] = pos8(Frm_Opt_Logic::kNoTab, &O::StartNoteEn, offOn);
        t[64] = pos8(6, &O::ChanNoteEn, offOn);
        t[65] = pos8(6, &O::DigiEmgKind, ids({39072, 39073}));
        t[66] = pos8(6, &O::SctTxTalkAliasEn, offOn);
        t[67] = pos8(6, &O::SctTalkAliasForm, idRange(39074, 3));
        t[68] = pos8(8, &O::BlueToothOn, offOn);
        t[69] = pos8(8, &O::MicInBlueTooth, offOn);
        t[70] = pos8(8, &O::SpkInBlueTooth, offOn);
        t[71] = pos8(8, &O::BhtMicGain, numbers(1, 5, 1));
        t[72] = pos8(8, &O::BhtSpkGain, numbers(1, 5, 1));
        // 122 entries: the leading text, 1S..120S, then text 39077 at position 121.
        t[73] = pos8(8, &O::BhtHoldTime, [](OptListState& s) {
            s.texts << lang(39006);
            for (int n = 1; n <= 120; ++n)
                s.texts << QString::number(n) + QStringLiteral("S");
            s.texts << lang(39077);
        });
        t[74] = pos8(8, &O::BhtHoldDelay, [](OptListState& s) {
            s.texts << lang(39006) << QStringLiteral("30ms");
            for (int halves = 2; halves <= 10; ++halves)  // 1 to 5 s in steps of 0.5, shortest form
                s.texts << QString::number(halves / 2.0) + QStringLiteral("s");
        });
        t[75] = pos8(8, &O::PttSleepTime, [](OptListState& s) {
            s.texts << lang(39077) << QStringLiteral("1min") << QStringLiteral("2min") << QStringLiteral("3min");
        });
        t[76] = pos8(8, &O::BhtPttHold, offOn);
        t[77] = {9, f8(&O::CurRoamZone), Rule::RoamZone, 0, [](OptListState& s) { s.texts = Mod_Show_CBL::RoamZoneComboTexts({}); }};
        t[78] = pos8(9, &O::TimeRoamOn, offOn);
        t[79] = pos8(9, &O::BsModeCheck, offOn);
        t[80] = pos8(9, &O::OutNoteTimes, numbers(1, 10, 1));
        t[81] = pos8(9, &O::TimeBsCheck, numbers(5, 50, 5));
        t[82] = pos8(9, &O::BsCheckTimes, numbers(1, 3, 1));
        t[83] = pos8(9, &O::FixRomanStartOp, ids({39078, 39079}));
        t[84] = pos8(9, &O::RoamPerod, numbers(1, 256, 1));
        t[85] = pos8(9, &O::RoamEffectWait, numbers(1, 30, 1, 0, "s"));
        t[86] = pos8(9, &O::OutRepNote, idRange(39080, 3));
        uint8_t O::*const voiceFields[] = {
            &O::VoiceCtrl_1_bit0, &O::VoiceCtrl_1_bit1, &O::VoiceCtrl_1_bit2, &O::VoiceCtrl_1_bit3,
            &O::VoiceCtrl_1_bit4, &O::VoiceCtrl_1_bit5, &O::VoiceCtrl_1_bit6, &O::VoiceCtrl_1_bit7,
            &O::VoiceCtrl_2_bit0, &O::VoiceCtrl_2_bit1, &O::VoiceCtrl_2_bit2, &O::VoiceCtrl_2_bit3,
            &O::VoiceCtrl_2_bit4, &O::VoiceCtrl_2_bit5, &O::VoiceCtrl_2_bit6, &O::VoiceCtrl_2_bit7,
            &O::VoiceCtrl_3_bit0, &O::VoiceCtrl_3_bit1, &O::VoiceCtrl_3_bit2, &O::VoiceCtrl_3_bit3,
            &O::VoiceCtrl_3_bit4, &O::VoiceCtrl_3_bit5, &O::VoiceCtrl_3_bit6};
        // Lists 87..109 take the 23 voice-control fields in order; 112 takes the last bit, and 114
        // and 115 the two switches, all on tab 10.
        for (int k = 87; k <= 109; ++k)
            t[size_t(k)] = voice(voiceFields[k - 87]);
        t[110] = pos8(6, &O::ExtSetting1, offOn);  // zone bars on
        t[111] = pos8(2, &O::ExtSetting2, [](OptListState& s) { s.texts << QStringLiteral("131.4HZ") << QStringLiteral("55HZ"); });
        t[112] = voice(&O::VoiceCtrl_3_bit7);
        t[113] = pos8(6, &O::ExtSetting3, headThen(39006, numbers(1, 5, 1)));  // zone-bars option
        t[114] = voice(&O::ExtSwitch1);
        t[115] = voice(&O::ExtSwitch2);
        return t;
    }();
    return table;
}

// Which call-ID box (0..2) a call-type list drives; -1 for any other list. The inverse of
// CallTypeListOfBox.
int callTypeBox(int k)
{
    switch (k) {
    case 39: return 0;
    case 51: return 1;
    case 55: return 2;
    default: return -1;
    }
}

// The text a call-ID box shows, locked, while its call-type list stands at position 2.
const QString kAllCallId = QStringLiteral("16777215");

} // namespace

// ---- Catalogue ----

int Frm_Opt_Logic::TabOfList(int k)
{
    // An index out of range counts as having no tab, like lists 27 and 63.
    return k >= 0 && k < kListCount ? catalogue()[size_t(k)].tab : kNoTab;
}

// Rows of each tab's page in display order. Numbers are lists; kText1Row + j, kText2Row and
// kPinRow stand for the ID boxes, the password box and the PIN box.
std::vector<int> Frm_Opt_Logic::TabRows(int tab)
{
    switch (tab) {
    case 0: return {28, 37, 38, kText1Row + 0, 39, 42, 47, 60};
    case 1: return {6, 7, 34};
    case 2: return {18, 19, 111};
    case 3: return {1, 5};
    case 4: return {9, 10, 11, 12, 13, 14, 15, 16, 17};
    case 5: return {20, 21, 22, 23, 40, 48, 62, 49, 50, kText1Row + 1, 51, 52, 57, 53, 54, kText1Row + 2, 55, 56, 58};
    case 6: return {2, 3, 4, 8, 24, 25, 59, 29, 31, 41, 61, 64, 44, 45, 46, kText2Row, 65, 66, 67, 110, 113, 26, 43};
    case 7: return {0, 30, 32, 33, 35, 36};
    case 8: return {68, 69, 70, kPinRow, 71, 72, 73, 74, 75, 76};
    case 9: return {77, 78, 79, 80, 81, 82, 83, 84, 85, 86};
    case 10: {
        std::vector<int> v;
        for (int k = 87; k <= 109; ++k)
            v.push_back(k);
        v.insert(v.end(), {112, 114, 115});
        return v;
    }
    // Any other tab, kNoTab included, yields the two lists that have no page.
    default: return {27, 63};
    }
}

// The five lists the window never shows; ApplyFeatureFlags hides the same five.
bool Frm_Opt_Logic::IsHiddenList(int k)
{
    return k == 26 || k == 27 || k == 36 || k == 43 || k == 63;
}

// Codes up to 30 take texts from 30050 on, higher codes from 39204 on: code 5 gives 30054, code 31
// gives 39204.
int32_t Frm_Opt_Logic::GetKeyFunctionTextId(int32_t code)
{
    return code <= 30 ? 30049 + code : 39173 + code;
}

// Position to code, the inverse of KeyPosition: without GPS, positions run 0..39, and 38 and 39
// give codes 39 and 40; -1 outside.
int Frm_Opt_Logic::KeyCodeAt(int pos, bool gps)
{
    if (pos < 0 || pos > (gps ? 40 : 39))
        return -1;
    return gps || pos < 38 ? pos : pos + 1;
}

// Code to list position: without GPS, code 38 has no entry (-1), and codes 39 and 40 sit at 38 and
// 39. Codes outside 0..40 give -1.
int Frm_Opt_Logic::KeyPosition(int code, bool gps)
{
    if (code < 0 || code > 40 || (!gps && code == 38))
        return -1;
    return gps || code < 38 ? code : code - 1;
}

// j must be 0..2; the table is indexed without a check.
int Frm_Opt_Logic::CallTypeListOfBox(int j)
{
    static constexpr int lists[3] = {39, 51, 55};
    return lists[j];
}

// Box 0 lives on tab 0, boxes 1 and 2 on tab 5, matching TabRows.
int Frm_Opt_Logic::TabOfBox(int j)
{
    return j == 0 ? 0 : 5;
}

// ---- Loading ----

void Frm_Opt_Logic::LoadChoiceLists()
{
    // Combo3 offers all forty codes, 38 included whatever the GPS flag, and stays hidden.
    Combo3 = {};
    Combo3.visible = false;
    Combo3.texts << lang(39006);
    Combo3.data << 0;
    for (int code = 1; code <= 40; ++code) {
        Combo3.texts << lang(GetKeyFunctionTextId(code));
        Combo3.data << code;
    }
    const auto& cat = catalogue();
    for (int k = 0; k < kListCount; ++k) {
        OptListState& s = Combo1[size_t(k)];
        // Each list is rebuilt empty, which also drops any kept extra entry and choice.
        s = {};
        if (cat[size_t(k)].entries)
            cat[size_t(k)].entries(s);
    }
    // The report channel lists: 57 first, 58 and 60 copies of it.
    for (const ComboItemRec& e : Mod_Show_CBL::ChannelComboEntries(1, lang(39066))) {
        Combo1[57].texts << e.Text;
        Combo1[57].data << e.ItemData;
    }
    // The three report channel lists share one set of entries; their item data are what
    // Rule::ItemData stores.
    Combo1[58].texts = Combo1[60].texts = Combo1[57].texts;
    Combo1[58].data = Combo1[60].data = Combo1[57].data;
    // Lists built from texts alone get item data 0 per entry, so texts and data stay the same
    // length; showStoredValue and storeList index both by one position.
    for (OptListState& s : Combo1)
        while (s.data.size() < s.texts.size())
            s.data << 0;
}

// Every tab starts selectable. Tab 0 and lists 110 and 112 then follow the GPS flag, tab 8
// Bluetooth, and list 59 the recording flag. Run after LoadChoiceLists, which rebuilds each list's
// state from scratch.
void Frm_Opt_Logic::ApplyFeatureFlags()
{
    tabSelectable.fill(true);
    tabSelectable[0] = flag(FeatureFlag::Gps);
    tabSelectable[8] = flag(FeatureFlag::Bluetooth);
    Combo1[110].visible = Combo1[112].visible = flag(FeatureFlag::Gps);
    Combo1[59].visible = flag(FeatureFlag::Record500Hours);
    for (int k : {26, 27, 36, 43, 63})
        Combo1[size_t(k)].visible = false;
    Combo3.visible = false;
}

void Frm_Opt_Logic::LoadOptionData()
{
    // The dialog works on these copies; the globals change only in CommandOK_Click.
    gOptionEdit = gOption;
    gAlertToneEdit = gAlertTones;
    // The PIN box shows what an edit control takes of the six characters: all up to a NUL.
    const QString pin = gOptionEdit.BhtPinCode.str();
    // A stored PIN of "12" followed by a NUL shows "12"; with no NUL all six characters show.
    txtText3.text = pin.left(pin.indexOf(QChar(0)) < 0 ? pin.size() : pin.indexOf(QChar(0)));
    for (int k = 0; k < kListCount; ++k)
        showStoredValue(k);
    // A box whose call-type list stands at position 2 opens disabled; applyCallType is not run
    // here, so the box still shows the stored ID.
    for (int j = 0; j < 3; ++j)
        Text1[size_t(j)].enabled = Combo1[size_t(CallTypeListOfBox(j))].current != 2;
    Text1[0].text = QString::number(gOptionEdit.GpsUpDateId);
    Text1[1].text = QString::number(gOptionEdit.UserRecordUpDateId);
    Text1[2].text = QString::number(gOptionEdit.MsgUpDateId);
    for (int i = 0; i < kNoteCount; ++i) {
        // Box i holds note i % 5 of tone i / 5: i = 7 is tone 1, note 2.
        const FreqTimeRec& note = gAlertToneEdit[size_t(i / 5)][size_t(i % 5)];
        Text5[size_t(i)].text = QString::number(note.Freq);
        Text6[size_t(i)].text = QString::number(note.Time);
    }
    Text2.text = ModShowFreFun::RTrimNul(gOptionEdit.ProgramPassWord);
    // Snapshot of each box at load. A box still equal to it is neither normalised nor stored, so a
    // stored value the boxes would reject survives OK.
    for (int j = 0; j < 3; ++j)
        shown_.ids[size_t(j)] = Text1[size_t(j)].text;
    shown_.password = Text2.text;
    shown_.pin = txtText3.text;
    for (int i = 0; i < kNoteCount; ++i) {
        shown_.freqs[size_t(i)] = Text5[size_t(i)].text;
        shown_.times[size_t(i)] = Text6[size_t(i)].text;
    }
}

void Frm_Opt_Logic::Form_Load()
{
    // Order matters: stored values are chosen in lists that must already be built and flagged.
    LoadChoiceLists();
    ApplyFeatureFlags();
    LoadOptionData();
}

// Chooses the entry that shows the stored value, or an extra entry for a value no entry stands
// for; nothing is stored.
void Frm_Opt_Logic::showStoredValue(int k)
{
    const ListSpec& spec = catalogue()[size_t(k)];
    OptListState& s = Combo1[size_t(k)];
    if (s.kept >= 0) {  // shown again: the value of the last showing goes
        s.texts.removeAt(s.kept);
        s.data.removeAt(s.kept);
        s.kept = -1;
    }
    // n counts the entries without the old extra entry.
    const int n = s.count();
    const int value = spec.field.get(gOptionEdit);
    int pos = -1;
    switch (spec.rule) {
    case Rule::Position:
    case Rule::Nothing:
    case Rule::RoamZone:
        // E.g. a stored 1 in a switch list gives position 1; a value past the last entry falls to
        // the extra entry below.
        pos = value - spec.offset;
        break;
    case Rule::Language:
        // China edition: only a stored 1 matches the single entry; elsewhere the value is the
        // position.
        pos = gChinaEdition ? (value == 1 ? 0 : -1) : value;
        break;
    case Rule::KeyCode:
        pos = KeyPosition(value, flag(FeatureFlag::Gps));
        break;
    case Rule::ItemData:
        // The first entry carrying that item data, or -1 when none does.
        pos = int(s.data.indexOf(value));
        break;
    case Rule::ZoneByName:
        // Zone 0 is what the zone upkeep leaves when no zone is in use (a new codeplug): with no
        // zone to offer, the list shows nothing.
        if (value == 0 && n == 0) {
            s.current = -1;
            return;
        }
        // An unused or out-of-range zone number is not looked up and becomes the extra entry.
        if (value >= 0 && value < int(gZoneList.size()) && gZoneList[size_t(value)].Valid > 0)
            pos = int(s.texts.indexOf(Mod_Show_CBL::GetZoneName(value)));
        break;
    }
    // A value no entry stands for is appended with itself as item data and remembered in kept, so
    // storing that entry writes the same value back.
    if (pos < 0 || pos >= n) {
        s.texts << ModPubFun::KeptEntryText(value);
        s.data << value;
        s.kept = pos = n;
    }
    s.current = pos;
}

// ---- Lists ----

void Frm_Opt_Logic::Choose(int k, int pos)
{
    // Unknown lists and positions outside -1..count-1 are ignored. Position -1 clears the choice
    // without storing anything.
    if (k < 0 || k >= kListCount)
        return;
    OptListState& s = Combo1[size_t(k)];
    if (pos < -1 || pos >= s.count())
        return;
    s.current = pos;
    if (pos >= 0)
        Combo1_Click(k);
}

void Frm_Opt_Logic::Combo1_Click(int k)
{
    storeList(k);
    const int pos = Combo1[size_t(k)].current;
    // Lists 39, 51 and 55 also set their call-ID box. In the exclusion below, turning 49 on
    // chooses position 0 of list 53, storing MsgUpDate 0, so the nested click stops there.
    if (const int j = callTypeBox(k); j >= 0)
        applyCallType(j, pos);
    // The recording report and the status-message report exclude each other.
    if (k == 49 && gOptionEdit.UserRecordUpDate == 1)
        Choose(53, 0);
    else if (k == 53 && gOptionEdit.MsgUpDate == 1)
        Choose(49, 0);
}

void Frm_Opt_Logic::storeList(int k)
{
    const ListSpec& spec = catalogue()[size_t(k)];
    const OptListState& s = Combo1[size_t(k)];
    const int pos = s.current;
    // Nothing is stored for an empty choice or for the fields of Rule::Nothing.
    if (pos < 0 || spec.rule == Rule::Nothing)
        return;
    // The extra entry writes back the value it was made from, so choosing it changes nothing.
    if (pos == s.kept) {
        spec.field.set(gOptionEdit, s.data.value(pos));
        return;
    }
    switch (spec.rule) {
    case Rule::Position:
    case Rule::RoamZone:
        // E.g. VOX_Delay entry 7 stores 12; GpsUpDateTime entry 0 stores 10.
        spec.field.set(gOptionEdit, pos + spec.offset);
        break;
    case Rule::Language:
        // The China edition stores 1 whatever is chosen.
        spec.field.set(gOptionEdit, gChinaEdition ? 1 : pos);
        break;
    case Rule::ItemData:
    case Rule::KeyCode:
        spec.field.set(gOptionEdit, s.data.value(pos));
        break;
    case Rule::ZoneByName:
        // Stores the index FindZoneByName returns for the chosen name, passing 0 as its second
        // argument.
        spec.field.set(gOptionEdit, Mod_Show_CBL::FindZoneByName(s.texts.value(pos), 0));
        break;
    case Rule::Nothing:
        break;
    }
}

void Frm_Opt_Logic::applyCallType(int j, int pos)
{
    OptBoxState& box = Text1[size_t(j)];
    // Position 2 puts in the fixed ID text and locks the box. Any other position unlocks it and
    // replaces that text with "1", leaving a typed ID alone.
    if (pos == 2) {
        box.text = kAllCallId;
        box.enabled = false;
        return;
    }
    if (box.text == kAllCallId)
        box.text = QStringLiteral("1");
    box.enabled = true;
}

// ---- Tabs ----

void Frm_Opt_Logic::EnableCurrentTab(int tab)
{
    // Only visible lists follow the tab; hidden ones keep their enabled state.
    for (int k = 0; k < kListCount; ++k) {
        OptListState& s = Combo1[size_t(k)];
        if (s.visible)
            s.enabled = TabOfList(k) == tab;
    }
    // An ID box is editable only on its tab and while its call-type list is not at position 2.
    for (int j = 0; j < 3; ++j)
        Text1[size_t(j)].enabled = TabOfBox(j) == tab && Combo1[size_t(CallTypeListOfBox(j))].current != 2;
    Text2.enabled = tab == 6;
    txtText3.enabled = tab == 8;
    toneFramesEnabled = tab == 7;
}

// ---- Text boxes ----

QString Frm_Opt_Logic::NormalizeIdText(const QString& text)
{
    // Text that is no number gives "0"; a number is rounded half to even with no decimals: "12.5"
    // gives "12", "13.5" gives "14".
    const auto v = platform::num::toDouble(text);
    if (!v)
        return QStringLiteral("0");
    return QString::number(platform::num::roundHalfEven(*v), 'f', 0);
}

void Frm_Opt_Logic::Text1_LostFocus(int j)
{
    // Only a box changed since load is normalised, so an untouched box keeps its stored text
    // exactly.
    if (Text1[size_t(j)].text != shown_.ids[size_t(j)])
        Text1[size_t(j)].text = NormalizeIdText(Text1[size_t(j)].text);
}

bool Frm_Opt_Logic::txtText3_Validate()
{
    // A PIN must be 4 or 6 characters; otherwise a message shows and false keeps the box open. A
    // valid PIN is stored only when it differs from what loaded.
    const qsizetype n = txtText3.text.size();
    if (n != 4 && n != 6) {
        platform::msgBox(QString::fromLatin1(kPinLengthMessage));
        return false;
    }
    if (txtText3.text != shown_.pin)
        gOptionEdit.BhtPinCode = txtText3.text;
    return true;
}

namespace {

// The whole number of a box; 0 for a text that is no number.
double boxNumber(const QString& text)
{
    // Rounded half to even: "2.5" gives 2.
    const auto v = platform::num::toDouble(text);
    return v ? platform::num::roundHalfEven(*v) : 0.0;
}

} // namespace

QString Frm_Opt_Logic::NormalizeFreqText(const QString& text)
{
    double hz = boxNumber(text);
    // Below 300 becomes 0 and above 3000 becomes 3000: "250" gives "0", "4000" gives "3000".
    if (hz < 300)
        hz = 0;
    else if (hz > 3000)
        hz = 3000;
    return QString::number(int(hz));
}

QString Frm_Opt_Logic::NormalizeTimeText(const QString& text)
{
    double ms = boxNumber(text);
    if (ms < 0)
        ms = 0;
    else if (ms > 200)
        ms = 200;
    // Clamped to 0..200, then cut down to a multiple of ten: "157" gives "150", and "157.5" rounds
    // to 158 and also gives "150".
    return QString::number(int(ms) / 10 * 10);
}

void Frm_Opt_Logic::Text5_LostFocus(int i)
{
    if (Text5[size_t(i)].text != shown_.freqs[size_t(i)])
        Text5[size_t(i)].text = NormalizeFreqText(Text5[size_t(i)].text);
}

void Frm_Opt_Logic::Text6_LostFocus(int i)
{
    if (Text6[size_t(i)].text != shown_.times[size_t(i)])
        Text6[size_t(i)].text = NormalizeTimeText(Text6[size_t(i)].text);
}

void Frm_Opt_Logic::ReadToneBoxes()
{
    // Normalises changed boxes first, then stores only notes whose box differs from load, so each
    // unchanged note keeps its stored Freq and Time.
    for (int i = 0; i < kNoteCount; ++i) {
        Text5_LostFocus(i);
        Text6_LostFocus(i);
    }
    for (int i = 0; i < kNoteCount; ++i) {
        FreqTimeRec& note = gAlertToneEdit[size_t(i / 5)][size_t(i % 5)];
        if (Text5[size_t(i)].text != shown_.freqs[size_t(i)])
            note.Freq = Text5[size_t(i)].text.toInt();
        if (Text6[size_t(i)].text != shown_.times[size_t(i)])
            note.Time = Text6[size_t(i)].text.toInt();
    }
}

AlertTone Frm_Opt_Logic::TakeToneForPlay(int t)
{
    // Stores the boxes into gAlertToneEdit first; the notes built below are only for playing.
    ReadToneBoxes();
    // A stored note the boxes would not take (from other firmware) sounds as the nearest they do.
    AlertTone notes{};
    // Note n of tone t is box 5t + n. Unlike ReadToneBoxes, every box is normalised here, but
    // nothing is stored.
    for (int n = 0; n < 5; ++n) {
        const int i = 5 * t + n;
        notes[size_t(n)].Freq = NormalizeFreqText(Text5[size_t(i)].text).toInt();
        notes[size_t(n)].Time = NormalizeTimeText(Text6[size_t(i)].text).toInt();
    }
    return notes;
}

// ---- Closing ----

void Frm_Opt_Logic::CommandOK_Click()
{
    // Changed ID boxes are normalised before they are read.
    for (int j = 0; j < 3; ++j)
        Text1_LostFocus(j);
    int32_t* const ids[3] = {&gOptionEdit.GpsUpDateId, &gOptionEdit.UserRecordUpDateId, &gOptionEdit.MsgUpDateId};
    for (int j = 0; j < 3; ++j)
        if (Text1[size_t(j)].text != shown_.ids[size_t(j)])
            *ids[j] = platform::num::toInt32(Text1[size_t(j)].text.toDouble()).value_or(0);
    // The password is stored only when edited, with trailing NULs trimmed.
    if (Text2.text != shown_.password)
        gOptionEdit.ProgramPassWord = ModShowFreFun::RTrimNul(Text2.text);
    // Tones are read before the copies go back, so OK keeps the last typed notes.
    ReadToneBoxes();
    gAlertTones = gAlertToneEdit;
    // Replaces the whole global record, with every list value Combo1_Click stored.
    gOption = gOptionEdit;
}

void Frm_Opt_Logic::CommandCANCEL_Click()
{
    // The channel editor reads gOptionEdit, so abandoned choices must not stay in it.
    gOptionEdit = gOption;
    // The tone copy is reset the same way.
    gAlertToneEdit = gAlertTones;
}
