/*
 * Edits one channel record without widgets: choice lists, check boxes and text boxes are plain
 * state, and gChannelEdit is the working copy that every reaction writes. Form_Load fills the
 * lists, then LoadChannel copies the row (or gDefaultChannel in template mode) and shows each
 * field through SelectCombo1, SelectCombo3 and SetCheck1. Those fire the Click handlers, which
 * write little or nothing while IsLoading is non-zero. A stored value with no entry gets an extra
 * "kept" entry at the end of its list, and choosing that entry stores the value again unchanged.
 * SaveRecord copies the working copy into gChannelList or the template.
 */
#include "editors/channel/Frm_X_CH_Logic.h"

#include "codeplug/ContactPicker.h"
#include "codeplug/Mod_Batch_Names.h"
#include "codeplug/Mod_Data_Version.h"
#include "codeplug/Mod_Default.h"
#include "codeplug/Mod_Edit_Channel.h"
#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Mod_Update.h"
#include "codeplug/Tables.h"
#include "codeplug/UpkeepChanges.h"
#include "core/FeatureFlags.h"
#include "core/GridPosition.h"
#include "core/MainWindowService.h"
#include "core/ModMain.h"
#include "core/ModFunLang.h"
#include "core/ModPubFun.h"
#include "core/ModShowFreFun.h"
#include "core/ModShowFreFun_Check.h"
#include "core/Mod_Edit_Format.h"
#include "core/Mod_Show_Item.h"
#include "core/TextBoxRules.h"
#include "editors/channel/ChannelEditFields.h"
#include "editors/channel/Mod_Edit_ScanList.h"
#include "editors/lists/EditorText.h"
#include "platform/Numbers.h"
#include "platform/Prompt.h"

#include <algorithm>
#include <optional>

// Written by the Click handlers as the user edits; SaveRecord copies it to gChannelList or
// gDefaultChannel.
ChannelRec gChannelEdit;
// Non-zero switches the editor to the channel template: no Prev/Next, no duplicate-name test, and
// the row comes from the grid.
int16_t gDefaultChannelMode = 0;

using namespace ChannelEditFields;

namespace {

QString T(long long id)
{
    return ModFunLang::GetLangText(id);
}

using ModFunLang::GetLangTexts;

// The entries of a list that stand for a value (a kept value's entry comes after them).
int entriesOf(const ChoiceList& c)
{
    // Four items with a kept value give 3 real entries; the kept one is index 3.
    return c.kept ? c.count() - 1 : c.count();
}
using ModPubFun::NumberTexts;

} // namespace

// ---- ChoiceList ----

QString ChoiceList::text() const
{
    // An index of -1 or out of range gives an empty text.
    return index >= 0 && index < count() ? items.at(index) : QString();
}

int32_t ChoiceList::itemData(int32_t def) const
{
    // Lists built without data, or with shorter data, return def.
    return index >= 0 && index < data.size() ? data.at(index) : def;
}

void ChoiceList::setItems(const QStringList& texts, const QList<int32_t>& itemData)
{
    items = texts;
    data = itemData;
    // New items drop both the selection and any kept entry; rev counts every change of the items.
    index = -1;
    kept.reset();
    ++rev;
}

int ChoiceList::showKept(int32_t value, std::optional<long long> shown)
{
    // A second kept value replaces the first instead of adding a second extra entry. data loses
    // its last element only if it had one appended for the old kept value.
    if (kept) {
        items.removeLast();
        if (data.size() > items.size())
            data.removeLast();
    }
    kept = value;
    // shown lets the text differ from the stored value: a 0-based code 4 shown with offset 1 reads
    // as 5.
    items << ModPubFun::KeptEntryText(shown.value_or(value));
    if (!data.isEmpty())
        data << value;
    ++rev;
    // The kept entry is always the last one; its index is returned for selection.
    return count() - 1;
}

// ---- Frm_X_CH_Logic ----

Frm_X_CH_Logic::Frm_X_CH_Logic() : RecordEditor(ListKind::Channel, kChannelRows, 20000)
{
    // Hidden in the design: the repeater mode box, a reserved box and two reserved lists, and
    // the scan-list frame.
    for (int k : {4, 5, 9})
        Check1[static_cast<std::size_t>(k)].visible = false;
    for (int i : {5, 16})
        Combo1[static_cast<std::size_t>(i)].visible = false;
    Combo4.visible = false;
    Combo2.visible = false;
}

int Frm_X_CH_Logic::editedRow() const
{
    if (!gDefaultChannelMode)
        return row();
    // In template mode the row comes from the grid's current row, or 0 when gCurGrid is outside
    // gGridRow.
    return gCurGrid >= 0 && gCurGrid < static_cast<int>(gGridRow.size()) ? gGridRow[static_cast<std::size_t>(gCurGrid)]
                                                                          : 0;
}

void Frm_X_CH_Logic::Form_Load()
{
    // Template mode bypasses RecordEditor's load and fills and loads directly.
    if (gDefaultChannelMode) {
        FillChoiceLists();
        LoadRecord();
    } else {
        RecordEditor::Form_Load();
    }
}

void Frm_X_CH_Logic::FillChoiceLists()
{
    // Stays non-zero through LoadRecord, so showing stored values through the Click handlers does
    // not rewrite fields.
    IsLoading = -1;
    // APRS rows, before the captions.
    const bool ana = gFeatureFlags[FeatureFlag::AnaAprs] != 0;
    const bool digi = gFeatureFlags[FeatureFlag::DigiAnaAprs] != 0;
    // The method list shows if either APRS kind is on; each report row follows its own flag.
    Combo1[21].visible = ana || digi;
    Combo1[22].visible = ana;
    Combo1[23].visible = digi;
    Combo1[24].visible = digi;
    SetCaptions();
    InitChoiceLists();
}

void Frm_X_CH_Logic::LoadRecord()
{
    LoadChannel();
    if (gDefaultChannelMode) {
        PrevVisible = false;
        NextVisible = false;
    }
    // The custom frequency list is usable only while the scramble list sits on kCustomScramblePos.
    Combo1[30].enabled = Combo1[29].index == kCustomScramblePos;
    // From here on the Click handlers write the user's choices into gChannelEdit.
    IsLoading = 0;
}

void Frm_X_CH_Logic::SetCaptions()
{
    if (gDefaultChannelMode)
        Caption = T(29008).remove(QLatin1Char('&'));
    else
        Caption = caption();
    Label4 = T(20001);
    Label3 = T(20002);
    Frame2[0] = T(20004);
    Frame2[1] = T(20005);
    Frame3 = T(20036);
    Label1[0] = T(20010);
    Label1[1] = T(20011);
    for (int i = 0; i < kLabel2Count; ++i) {
        // Indexes up to 19 use 20020 + i, later ones 20130 + i (i 20 gives 20150); 31 and 32 are
        // overridden below.
        long long id = i <= 19 ? 20020 + i : 20130 + i;
        if (i == 31)
            id = 20165;
        else if (i == 32)
            id = 20112;
        Label2[static_cast<std::size_t>(i)] = T(id);
    }
    for (int k = 0; k < kCheck1Count; ++k) {
        static constexpr long long kLater[] = {20090, 20091, 20092, 20093, 20164};
        // Boxes 0 to 9 use 20040 + k, and boxes from 10 take kLater in order, so box 14 reads
        // 20164.
        Check1[static_cast<std::size_t>(k)].caption = T(k <= 9 ? 20040 + k : kLater[k - 10]);
    }
}

void Frm_X_CH_Logic::InitChoiceLists()
{
    // Lists set without data leave itemData returning its default.
    auto set = [this](int i, const QStringList& items, const QList<int32_t>& data = {}) {
        Combo1[static_cast<std::size_t>(i)].setItems(items, data);
    };
    // General settings.
    set(0, GetLangTexts({20053, 20054, 20055, 20056}));
    set(1, GetLangTexts({20057, 20058, 20059, 20060}));
    set(2, GetLangTexts({10067, 10068, 20094}));
    set(7, GetLangTexts({20050, 20066, 20067}));
    set(21, GetLangTexts({20050, 20053, 20054}));
    set(22, GetLangTexts({20050, 20073, 20074}));
    set(23, GetLangTexts({20050, 20085}));
    set(24, NumberTexts(1, 8));
    set(26, GetLangTexts({20050, 20085}));
    set(32, Mod_Show_CBL::ScanListComboTexts());
    // Analog settings.
    set(3, GetLangTexts({20050, 20079, 20080}));
    set(4, GetLangTexts({20050, 20079, 20080}));
    Combo3[0].setItems(Mod_Edit::CtcssToneList());
    Combo3[1].setItems(Mod_Edit::CtcssToneList());
    // Positions 0 to 511 hold the normal codes and 512 to 1023 the inverted ones, so code n
    // inverted sits at n + 512.
    QStringList dcs;
    dcs.reserve(1024);
    for (const char* polarity : {"N", "I"})
        for (int n = 0; n < 512; ++n)
            dcs << QStringLiteral("D") + Mod_Show_Item::GetOctText(n, 3) + QLatin1String(polarity);
    Combo3[2].setItems(dcs);
    Combo3[3].setItems(dcs);
    Combo4.setItems(GetLangTexts({20068, 20069, 20070, 20071, 20072}));
    set(8, QStringList());
    set(9, GetLangTexts({20050, 20063, 20064, 20065}) << QStringLiteral("ZDC1200"));
    for (int i : {10, 33, 34})
        set(i, Mod_Show_CBL::DtmfListTexts());
    for (int i : {11, 35, 36})
        set(i, Mod_Show_CBL::Tone2ListTexts());
    for (int i : {12, 37, 38})
        set(i, Mod_Show_CBL::Tone5ListTexts());
    for (int i : {31, 39, 40})
        set(i, Mod_Show_CBL::MdcListTexts());
    set(13, GetLangTexts({20050, 20073, 20074, 20075}));
    QStringList decode{T(20050)};
    // Lists "none" then the 1-based numbers of valid slots, so gaps show. With slots 0 and 2
    // valid, the items are none, "1", "3", and case 20 stores the number read from the text.
    for (std::size_t s = 0; s < gTone2DecodeList.size(); ++s)
        if (gTone2DecodeList[s].Valid > 0)
            decode << QString::number(s + 1);
    set(20, decode);
    set(29, QStringList{T(39006)} << NumberTexts(1, 11) << T(39083));
    QStringList scramble;
    // Each item is tenths of a kHz: 35 gives "3.5k", 20 gives "2k". Position p stands for
    // kScrambleFreqFirst + p.
    for (int tenths = kScrambleFreqFirst; tenths <= 41; ++tenths) // shortest decimal text: 2k, not 2.0k
        scramble << (tenths % 10 == 0 ? QString::number(tenths / 10)
                                      : QString::number(tenths / 10) + QLatin1Char('.') + QString::number(tenths % 10)) +
                        QLatin1Char('k');
    set(30, scramble);
    // Digital settings.
    set(6, Mod_Show_CBL::RadioIdComboTexts());
    set(14, NumberTexts(0, Mod_Edit::kMaxColorCode));
    set(15, GetLangTexts({20077, 20078}));
    set(17, Mod_Show_CBL::GroupListComboTexts());
    set(18, QStringList{T(20050)} << NumberTexts(1, 32));
    set(19, GetLangTexts({20161, 20162, 20163}));
    QStringList slotTexts{T(20050)};
    QStringList keys{T(20050)};
    QList<int32_t> keySlots{0};
    // Combo2 lists every slot's id, 0 included. Combo1[25] lists only non-zero ids and carries
    // each one's 1-based slot as data. With ids 5, 0, 7, Combo2 reads none, 5, 0, 7, and
    // Combo1[25] reads none, 5, 7 with data 0, 1, 3.
    for (std::size_t s = 0; s < gEncryptKeyList.size(); ++s) {
        const uint8_t id = gEncryptKeyList[s].key_id;
        slotTexts << QString::number(id);
        if (id != 0) {
            keys << QString::number(id);
            keySlots << static_cast<int32_t>(s + 1);
        }
    }
    Combo2.setItems(slotTexts);
    set(25, keys, keySlots);
    set(27, GetLangTexts({39006, 39007}));
    set(28, GetLangTexts({39006, 39007}));
}

void Frm_X_CH_Logic::ShowToneCombos()
{
    // Receive and transmit kind 1 shows the CTCSS list (0 and 1), kind 2 the DCS list (2 and 3);
    // any other kind shows none.
    for (ChoiceList& c : Combo3)
        c.visible = false;
    const int rx = Combo1[3].index;
    const int tx = Combo1[4].index;
    if (rx == 1)
        Combo3[0].visible = true;
    else if (rx == 2)
        Combo3[2].visible = true;
    if (tx == 1)
        Combo3[1].visible = true;
    else if (tx == 2)
        Combo3[3].visible = true;
}

void Frm_X_CH_Logic::InitBusyLockList(int type)
{
    ChoiceList& c = Combo1[7];
    // Position and kept value are read before setItems, which clears both.
    const int remembered = c.index;
    // A kept value stays as stored (or takes its entry where this list has one).
    const bool hadKept = c.keptChosen();
    const int32_t kept = hadKept ? c.kept.value_or(0) : 0;
    // Odd types (1 and 3) get the other label and list.
    const bool odd = type % 2 != 0;
    Label2[7] = T(odd ? 20081 : 20027);
    c.setItems(odd ? GetLangTexts({20082, 20083, 20084, 20088}) : GetLangTexts({20050, 20066, 20067}));
    // A kept value goes through showCombo1ByPos, which selects it as an entry if the new list has
    // that position. A remembered position beyond the new list falls back to the first entry.
    if (hadKept)
        showCombo1ByPos(7, kept);
    else if (remembered != -1)
        showCombo1ByPosOrFirst(7, remembered);
}

void Frm_X_CH_Logic::EnableSignallingCodes(int signalling)
{
    // Every code list starts disabled; signalling 1 to 4 each enable one trio, and anything else
    // leaves all off.
    for (int i : ChannelCodeLists::kCombo)
        Combo1[static_cast<std::size_t>(i)].enabled = false;
    switch (signalling) {
    case 1: setCombo1Enabled({10, 33, 34}, true); break;
    case 2: setCombo1Enabled({11, 35, 36}, true); break;
    case 3: setCombo1Enabled({12, 37, 38}, true); break;
    case 4: setCombo1Enabled({31, 39, 40}, true); break;
    default: break;
    }
}

void Frm_X_CH_Logic::setCombo1Enabled(std::initializer_list<int> indexes, bool on)
{
    for (int i : indexes)
        Combo1[static_cast<std::size_t>(i)].enabled = on;
}

void Frm_X_CH_Logic::setCheck1Enabled(std::initializer_list<int> indexes, bool on)
{
    for (int k : indexes)
        Check1[static_cast<std::size_t>(k)].enabled = on;
}

void Frm_X_CH_Logic::setToneControlsEnabled(bool on)
{
    setCombo1Enabled({3, 4, 8}, on);
    for (ChoiceList& c : Combo3)
        c.enabled = on;
    Text2.enabled = on;
}

void Frm_X_CH_Logic::EnableByChannelType(int type)
{
    // Everything is enabled first and then narrowed by type, so the order of these steps matters.
    setCheck1Enabled({10, 11, 13, 14}, true);
    setToneControlsEnabled(true);
    ContactEnabled = true;
    setCombo1Enabled({6, 8, 9}, true);
    EnableSignallingCodes(Combo1[9].index);
    setCombo1Enabled({13, 14, 15, 17, 18, 19, 20}, true);
    // The encryption scheme follows the committed option settings (a radio read refreshes them,
    // not the optional-settings dialog's working copy).
    const int kind = gOption.DigiEmgKind;
    // Kind 0 uses the emergency code lists; any other kind uses the key list instead. The key's
    // options also need a digital type, kind 1 and a key chosen.
    if (kind == 0) {
        setCombo1Enabled({18, 19}, true);
        setCombo1Enabled({25, 27, 28}, false);
    } else {
        setCombo1Enabled({18, 19}, false);
        Combo1[25].enabled = true;
        setCombo1Enabled({27, 28}, type >= 1 && kind == 1 && Combo1[25].index >= 1);
    }
    setCheck1Enabled({1, 2, 3, 4, 5, 6, 7}, true);

    // A type outside 0 to 3, such as a kept value, leaves everything as enabled above.
    if (type >= 0 && type <= 3) {
        const bool analog = type == 0;
        const bool digital = type == 1;
        const bool mixed = type >= 2;
        if (analog) {
            setCheck1Enabled({10, 13, 14, 2, 3, 6}, false);
            ContactEnabled = false;
            setCombo1Enabled({6, 14, 15, 17, 18, 19, 25}, false);
        }
        if (type == 0 || type == 2)
            Check1[4].enabled = false;
        if (digital)
            setToneControlsEnabled(false);
        if (digital || mixed)
            Combo1[9].enabled = false;
        // Mixed types force signalling to its first entry; outside loading this writes ch.RPGA
        // through Combo1_Click.
        if (mixed)
            showCombo1ByPos(9, 0);
        if (!analog) {
            for (int i : ChannelCodeLists::kCombo)
                Combo1[static_cast<std::size_t>(i)].enabled = false;
            setCombo1Enabled({13, 20}, false);
        }
        const bool odd = type % 2 != 0;
        Check1[12].enabled = !odd;
        if (odd)
            Check1[1].enabled = false;
        Combo1[29].enabled = !odd;
        Combo1[30].enabled = !odd && Combo1[29].index == kCustomScramblePos;
    }
    // Last, so the busy-lock label and list follow the type just applied.
    InitBusyLockList(type);
}

void Frm_X_CH_Logic::InitSquelchModeList(const ChoiceList& allModes, ChoiceList& target, int scrambler, int rxKind,
                                         int txKind, int signalling)
{
    // With the scrambler on, the transmit tone kind decides whether tones count; otherwise the
    // receive kind does.
    const bool tone = (scrambler > 0 ? txKind : rxKind) > 0;
    const bool sig = signalling > 0;
    // Tones and signalling give modes 0 to 4, tones alone 0 and 1, signalling alone 0 and 2,
    // neither only 0.
    QList<int> modes{0};
    if (tone && sig)
        modes << 1 << 2 << 3 << 4;
    else if (tone)
        modes << 1;
    else if (sig)
        modes << 2;
    QStringList items;
    for (int m : modes)
        if (m < entriesOf(allModes))
            items << allModes.items.at(m);
    target.setItems(items);
    // A mode kept as stored stays so, whatever the tones and signalling allow.
    int at = static_cast<int>(items.indexOf(allModes.text()));
    if (allModes.keptChosen())
        at = target.showKept(*allModes.kept);
    // Only Combo1[8] goes through SelectCombo1, so case 8 of Combo1_Click writes SQLCON from the
    // new selection.
    if (&target == &Combo1[8]) {
        if (target.count() > 0)
            SelectCombo1(8, at >= 0 ? at : 0);
    } else if (target.count() > 0) {
        target.index = at >= 0 ? at : 0;
    }
}

void Frm_X_CH_Logic::rebuildSquelchModes()
{
    // Check1[1] is the box whose field is ch.Invert; its tick changes which tone kind counts.
    InitSquelchModeList(Combo4, Combo1[8], Check1[1].value, Combo1[3].index, Combo1[4].index, Combo1[9].index);
}

void Frm_X_CH_Logic::EnableAprsReportCombos()
{
    const int method = Combo1[21].index;
    Combo1[22].enabled = method == 1;
    Combo1[23].enabled = method == 2;
    Combo1[24].enabled = method == 2;
}

void Frm_X_CH_Logic::showCombo1ByPos(int i, int value)
{
    ChoiceList& c = Combo1[static_cast<std::size_t>(i)];
    if (c.count() == 0)
        return; // no entries at all: nothing is shown (the field stays as it is)
    // A value with no entry becomes the kept entry and is selected; outside loading its Click
    // stores the same value again.
    SelectCombo1(i, value >= 0 && value < entriesOf(c) ? value : c.showKept(value));
}

void Frm_X_CH_Logic::showCombo1ByPosOrFirst(int i, int value)
{
    const ChoiceList& c = Combo1[static_cast<std::size_t>(i)];
    if (c.count() == 0)
        return;
    // Unlike showCombo1ByPos, a value with no entry selects the first entry instead of a kept one.
    SelectCombo1(i, value >= 0 && value < entriesOf(c) ? value : 0);
}

void Frm_X_CH_Logic::showCombo1ByText(int i, const QString& text, std::optional<int32_t> stored,
                                      long long shownOffset)
{
    ChoiceList& c = Combo1[static_cast<std::size_t>(i)];
    if (c.count() == 0)
        return;
    // Matches by text. When there is no match, stored becomes a kept entry showing stored +
    // shownOffset; without stored, the first entry is selected.
    const int at = static_cast<int>(c.items.indexOf(text));
    if (at >= 0 && at < entriesOf(c))
        SelectCombo1(i, at);
    else
        SelectCombo1(i, stored ? c.showKept(*stored, *stored + shownOffset) : 0);
}

void Frm_X_CH_Logic::showCombo3ByPos(int i, int value)
{
    ChoiceList& c = Combo3[static_cast<std::size_t>(i)];
    if (c.count() == 0)
        return;
    SelectCombo3(i, value >= 0 && value < entriesOf(c) ? value : c.showKept(value));
}

void Frm_X_CH_Logic::LoadChannel()
{
    const int r = editedRow();
    // Reset for each channel, so UntouchedChanges sees only clicks made on this one.
    scramblerOrTalkAroundClicked_ = false;
    // 1-2. The working copy; an unused row starts from the template.
    if (gDefaultChannelMode)
        gChannelEdit = gDefaultChannel;
    else if (r >= 1 && r <= kChannelRows)
        gChannelEdit = gChannelList[static_cast<std::size_t>(r - 1)];
    // Set only for an unused row outside template mode; such a channel later takes what its lists
    // show.
    const bool made = gChannelEdit.Valid <= 0 && !gDefaultChannelMode;
    if (gChannelEdit.Valid > 0) {
        Frame1Enabled = true;
    } else {
        // An unused slot starts from the template; the settings frame stays off until it gets a
        // name.
        gChannelEdit = Mod_Default::NewChannelFromTemplate(r);
        Frame1Enabled = false;
    }
    ChannelRec& ch = gChannelEdit;

    // 3. The name; an unnamed channel shows its default name, the record keeps its own.
    QString name = ModShowFreFun::RTrimNul(ch.Name);
    if (!gDefaultChannelMode) {
        Text3.enabled = true;
        // The default name is only shown; loadedName_ keeps the loaded name so the save can map
        // the shown text back to it.
        if (name.isEmpty())
            name = Mod_Batch::GetDefaultChannelName(static_cast<int16_t>(r - 1));
    }
    // A name from an older file may hold more bytes, or a character the radio cannot keep: its box
    // shows it cut, which is no change of the user's.
    SetText3(loadedName_.Load(name, kNameBytes, TextBoxRules::Kept::Radio));
    Text3ToolTip = loadedName_.Tip(Text3.text);

    // 4. Frequencies.
    Text1[0].text = Mod_Edit::GetFreqText(ch.RX_Fre);
    Text1[1].text = Mod_Edit::GetTxFreqText(ch.RX_Fre, ch.Dup, ch.Offset_Fre);
    // Remembered so ApplyFrequencies can tell a typed change from focus passing through.
    shownFreqs_ = {Text1[0].text, Text1[1].text};

    // 5-7. Type and its enabling, the general lists and the tones.
    showCombo1ByPos(0, ch.Type);
    // The type's enabling runs before the rest; InitBusyLockList rebuilds Combo1[7], so RepLock is
    // shown only afterwards.
    EnableByChannelType(Combo1[0].index);
    showCombo1ByPos(7, ch.RepLock);
    showCombo1ByPos(1, ch.Power);
    showCombo1ByPos(2, ch.WN);
    showCombo1ByPos(3, ch.Dec_Type);
    showCombo3ByPos(0, ch.Dec_CTCSS);
    showCombo3ByPos(2, ch.Dec_DCS);
    showCombo1ByPos(4, ch.Enc_Type);
    showCombo3ByPos(1, ch.Enc_CTCSS);
    showCombo3ByPos(3, ch.Enc_DCS);
    // The tone lists' visibility is settled once both kinds are shown.
    ShowToneCombos();

    // 8-9. Contact and radio ID.
    ContactCaption = Mod_Show_CBL::GetContactName(ch.Call_ID);
    ContactToolTip = QString::number(Mod_Show_CBL::GetContactId(ch.Call_ID));
    showCombo1ByText(6, Mod_Show_CBL::GetRadioIdName(ch.Own_ID));

    // 10-14. Squelch mode table, signalling type and codes, scan list.
    Combo4.index = ch.SQLCON >= 0 && ch.SQLCON < entriesOf(Combo4) ? ch.SQLCON : Combo4.showKept(ch.SQLCON);
    showCombo1ByPos(9, ch.RPGA);
    for (int i : ChannelCodeLists::kCombo)
        showCombo1ByText(i, QString::number(*CodeField(ch, i) + 1), *CodeField(ch, i), 1);
    showCombo1ByText(32, Mod_Show_CBL::GetScanListName(ch.ScanListIds[0]));
    // EnableByChannelType ran before this channel's signalling was shown, so the code lists are
    // enabled again from the value just loaded.
    if (Combo1[9].enabled)
        EnableSignallingCodes(Combo1[9].index);

    // 15-16.
    showCombo1ByPos(13, ch.Ptt_ID);
    showCombo1ByPos(14, ch.CC);
    showCombo1ByPos(15, ch.Slot);
    showCombo1ByText(17, Mod_Show_CBL::GetGroupListName(ch.GroupID));
    showCombo1ByPos(18, ch.NormalEmgCode);
    showCombo1ByPos(19, EncryptType(ch));
    showCombo1ByText(20, QString::number(ch.R2ToneDecGroup));
    // Stored in tenths of a Hz: 2511 shows as "251.1".
    Text2.text = platform::num::format(ch.Define_CTCSS / 10.0, QStringLiteral("#0.0"));

    // 17. Check boxes, in this order; each reads its field when its turn comes, as the scrambler
    // and talk-around clear each other on the way.
    auto tick = [this](int k, int v) {
        // The tick shows any non-zero field; kept records what KeptCheckValue makes of the raw
        // field, which a user click drops.
        SetCheck1(k, v != 0 ? 1 : 0);
        Check1[static_cast<std::size_t>(k)].kept = ModPubFun::KeptCheckValue(v);
    };
    tick(0, ch.OVIE);
    // Scrambler before talk-around: when both are set, whichever box changes its value during the
    // load clears the other. If box 1 was already ticked from the previous channel, box 7 is the
    // one that changes and wins.
    tick(1, ch.Invert);
    tick(2, ch.TDMA);
    tick(3, ch.TRUNK);
    tick(4, ch.BS_Mode);
    tick(12, Compander(ch));
    tick(6, ch.OacsuSet);
    tick(7, ch.TalkAround);
    tick(8, ch.Alone);
    tick(9, ch.GPS_Report);
    tick(10, ch.emgonoff);
    tick(11, ch.auto_scan);
    tick(13, AprsRx(ch));
    tick(14, DigiDuplex(ch));

    // 18. APRS.
    showCombo1ByPos(21, ch.AprsUpDateKind);
    showCombo1ByPos(22, ch.AnaAprsUpDate);
    showCombo1ByPos(23, ch.DigiAprsUpDate);
    showCombo1ByPos(24, ch.DigiAprsUpNum);

    // 19. The key: by the slot each item carries, so a key whose slot number is not below the
    // count of keys still shows.
    if (Combo2.count() > 0)
        Combo2.index = ch.EMG_Key >= 0 && ch.EMG_Key < Combo2.count() ? ch.EMG_Key : 0;
    {
        const ChoiceList& keys = Combo1[25];
        // Combo1[25] is found by the slot its items carry: in the example above, slot 3 sits at
        // position 2.
        const int at = ch.EMG_Key >= 1 ? static_cast<int>(keys.data.indexOf(ch.EMG_Key)) : -1;
        showCombo1ByPosOrFirst(25, at >= 0 ? at : 0);
    }
    // 20-21.
    setCombo1Enabled({27, 28}, Combo1[0].index > 0 && Combo1[25].index > 0);
    showCombo1ByPos(26, ch.roam_forbid);
    showCombo1ByPos(27, ch.mul_emg);
    showCombo1ByPos(28, ch.random_emg);

    // 22-23.
    rebuildSquelchModes();
    showCombo1ByPos(29, Scramble(ch));
    // The custom frequency in 100 Hz units from 1.3k; a value outside shows as stored.
    if (ScrambleFreq(ch) >= kScrambleFreqFirst && ScrambleFreq(ch) - kScrambleFreqFirst < Combo1[30].count())
        SelectCombo1(30, ScrambleFreq(ch) - kScrambleFreqFirst);
    else
        SelectCombo1(30, Combo1[30].showKept(ScrambleFreq(ch)));

    // 24. The channel's scan lists as the list box shows them (used lists, each once); the working
    // copy keeps the stored bytes, a list out of use included, until the user changes them.
    Mod_Edit_ScanList::Bytes shownScanLists = ch.ScanListIds;
    // A copy is loaded, so ch.ScanListIds keeps its stored bytes until ScanListDialogDone writes
    // them.
    Mod_Edit_ScanList::LoadChScanList(shownScanLists);
    List1 = Mod_Edit_ScanList::ShowChScanList();

    // The APRS lists and the settings frame follow this channel, not the previous one.
    EnableAprsReportCombos();
    // Sets Frame1Enabled from the shown name, overriding the value set above.
    Text3_Change();
    if (made)
        takeShownReferences();
    // Taken after takeShownReferences, so a contact it fills in does not count as the user's
    // change.
    loadedContact_ = {ContactCaption, ContactToolTip};
}

void Frm_X_CH_Logic::takeShownReferences()
{
    // A channel made here stores what the editor shows: where the template names a record out of
    // use, its list shows its first entry (the lowest record in use, or none), and that is taken.
    const int16_t loading = IsLoading;
    // Dropped to 0 so Combo1_Click writes each taken entry into gChannelEdit; restored afterwards.
    IsLoading = 0;
    const auto take = [this](int i) {
        ChoiceList& c = Combo1[static_cast<std::size_t>(i)];
        // A kept entry, that is a template reference to a record out of use, gives way to the
        // first entry, or to no selection when the list has nothing else.
        if (c.keptChosen())
            c.index = entriesOf(c) > 0 ? 0 : -1;
        if (c.index >= 0)
            Combo1_Click(i);
    };
    for (int i : {6, 17, 20, 25, 32})
        take(i);
    for (int i : ChannelCodeLists::kCombo)
        take(i);
    IsLoading = loading;
    // A contact id below 0 is replaced by the first contact in use; with none in use it stays as
    // it is.
    if (Mod_Show_CBL::GetContactId(gChannelEdit.Call_ID) < 0) {
        const auto first = std::find_if(gContactList.begin(), gContactList.end(), [](const ContactRec& c) { return c.Valid > 0; });
        if (first != gContactList.end()) {
            gChannelEdit.Call_ID = static_cast<int32_t>(first - gContactList.begin());
            ContactCaption = Mod_Show_CBL::GetContactName(gChannelEdit.Call_ID);
            ContactToolTip = QString::number(first->Code);
        }
    }
}

// ---- The user's changes ----

void Frm_X_CH_Logic::SelectCombo1(int i, int pos)
{
    ChoiceList& c = Combo1[static_cast<std::size_t>(i)];
    // Fires the handler only on a real change; SelectCombo3, SetCheck1 and SetText3 follow the
    // same rule.
    if (pos == c.index)
        return;
    c.index = pos;
    Combo1_Click(i);
}

void Frm_X_CH_Logic::SelectCombo3(int i, int pos)
{
    ChoiceList& c = Combo3[static_cast<std::size_t>(i)];
    if (pos == c.index)
        return;
    c.index = pos;
    Combo3_Click(i);
}

void Frm_X_CH_Logic::UserCheck1(int k, int value)
{
    // The user's click stores the box's tick, also over a value it kept.
    CheckBoxState& c = Check1[static_cast<std::size_t>(k)];
    if (k == 1 || k == 7)
        scramblerOrTalkAroundClicked_ = true;
    // With a kept value the handler fires even if the tick looks the same, so the field is
    // rewritten as 0 or 1.
    if (c.kept) {
        c.kept.reset();
        c.value = value;
        Check1_Click(k);
        return;
    }
    SetCheck1(k, value);
}

void Frm_X_CH_Logic::SetCheck1(int k, int value)
{
    CheckBoxState& c = Check1[static_cast<std::size_t>(k)];
    if (value == c.value)
        return;
    c.value = value;
    Check1_Click(k);
}

void Frm_X_CH_Logic::SetText3(const QString& text)
{
    if (text == Text3.text)
        return;
    Text3.text = text;
    Text3_Change();
}

// ---- Reactions ----

void Frm_X_CH_Logic::Check1_Click(int k)
{
    ChannelRec& ch = gChannelEdit;
    const int v = Check1[static_cast<std::size_t>(k)].value;
    const auto b = static_cast<uint8_t>(v);
    // A field holding another non-zero value than 1 (a radio's TDMA of 2 or 3, say) shows ticked;
    // only the user's own toggle rewrites a box's field. The scrambler and talk-around still clear
    // each other while the channel loads.
    if (IsLoading) {
        if (k == 1 && v == 1) {
            ch.TalkAround = 0;
            SetCheck1(7, 0);
        } else if (k == 7 && v == 1) {
            ch.Invert = 0;
            SetCheck1(1, 0);
        }
        if (k == 1)
            rebuildSquelchModes();
        return;
    }
    switch (k) {
    case 0: ch.OVIE = static_cast<int16_t>(v); break;
    case 1:
        ch.Invert = static_cast<int16_t>(v);
        if (v == 1) {
            ch.TalkAround = 0;
            SetCheck1(7, 0);
        }
        rebuildSquelchModes();
        break;
    case 2: ch.TDMA = static_cast<int16_t>(v); break;
    case 3: ch.TRUNK = static_cast<int16_t>(v); break;
    case 4: ch.BS_Mode = static_cast<int16_t>(v); break;
    case 6: ch.OacsuSet = static_cast<int16_t>(v); break;
    case 7:
        ch.TalkAround = static_cast<int16_t>(v);
        if (v == 1) {
            ch.Invert = 0;
            SetCheck1(1, 0);
        }
        break;
    case 8: ch.Alone = static_cast<int16_t>(v); break;
    case 9: ch.GPS_Report = b; break;
    case 10: ch.emgonoff = b; break;
    case 11: ch.auto_scan = b; break;
    case 12: Compander(ch) = b; break;
    case 13: AprsRx(ch) = b; break;
    case 14: DigiDuplex(ch) = static_cast<int16_t>(v); break;
    default: break; // 5: hidden, no field
    }
}

void Frm_X_CH_Logic::Combo3_Click(int i)
{
    ChannelRec& ch = gChannelEdit;
    const ChoiceList& c = Combo3[static_cast<std::size_t>(i)];
    // The kept value's entry stores that value again.
    const auto pos = static_cast<int16_t>(c.keptChosen() ? *c.kept : c.index);
    switch (i) {
    case 0: ch.Dec_CTCSS = pos; break;
    case 1: ch.Enc_CTCSS = pos; break;
    case 2: ch.Dec_DCS = pos; break;
    case 3: ch.Enc_DCS = pos; break;
    default: break;
    }
}

void Frm_X_CH_Logic::Combo1_Click(int i)
{
    // Values shown during the load are not written back.
    if (IsLoading)
        return;
    const ChoiceList& c = Combo1[static_cast<std::size_t>(i)];
    const int pos = c.index;
    if (pos < 0)
        return;
    ChannelRec& ch = gChannelEdit;
    // The kept value's entry stores that value again, whatever list it is.
    if (c.keptChosen()) {
        storeKept(i, *c.kept);
        return;
    }
    const auto pos16 = static_cast<int16_t>(pos);
    const auto posByte = static_cast<uint8_t>(pos);
    // The entry number an item shows ("1", "2" ...); none for an item that is no number.
    const auto entryNumber = [&c]() -> std::optional<int16_t> {
        const std::optional<double> v = platform::num::toDouble(c.text());
        return v ? platform::num::toInt16(*v) : std::nullopt;
    };
    if (int16_t* code = CodeField(ch, i)) {
        const std::optional<int16_t> n = entryNumber();
        *code = n ? static_cast<int16_t>(*n - 1) : int16_t{0};
        return;
    }
    switch (i) {
    case 0:
        ch.Type = pos16;
        // A new type re-runs all the enabling, including the busy-lock list.
        EnableByChannelType(ch.Type);
        break;
    case 1: ch.Power = pos16; break;
    case 2: ch.WN = pos16; break;
    case 3:
        ch.Dec_Type = pos16;
        ShowToneCombos();
        rebuildSquelchModes();
        break;
    case 4:
        ch.Enc_Type = pos16;
        ShowToneCombos();
        rebuildSquelchModes();
        break;
    case 6: ch.Own_ID = static_cast<int16_t>(Mod_Show_CBL::FindRadioIdByName(c.text(), 0)); break;
    case 7: ch.RepLock = pos16; break;
    case 8:
        // The mode's place among all five, whatever subset the list shows.
        Combo4.index = static_cast<int>(Combo4.items.indexOf(c.text()));
        ch.SQLCON = static_cast<int16_t>(std::max(Combo4.index, 0));
        break;
    case 9:
        ch.RPGA = pos16;
        // The code lists follow the signalling only while its list is usable (analog types).
        if (Combo1[9].enabled)
            EnableSignallingCodes(pos);
        rebuildSquelchModes();
        break;
    case 13: ch.Ptt_ID = pos16; break;
    case 14: ch.CC = pos16; break;
    case 15: ch.Slot = pos16; break;
    case 17: ch.GroupID = static_cast<int16_t>(Mod_Show_CBL::FindGroupListByName(c.text(), 0)); break;
    case 18: ch.NormalEmgCode = posByte; break;
    case 19: EncryptType(ch) = pos16; break;
    // Stores the number shown ("3" gives 3); "none" stores 0.
    case 20: ch.R2ToneDecGroup = entryNumber().value_or(0); break;
    case 21:
        ch.AprsUpDateKind = posByte;
        EnableAprsReportCombos();
        break;
    case 22: ch.AnaAprsUpDate = posByte; break;
    case 23: ch.DigiAprsUpDate = posByte; break;
    case 24: ch.DigiAprsUpNum = posByte; break;
    case 25: {
        // The slot the item stands for: a key number held by two slots still stores the right one.
        const int32_t slot = c.itemData(0);
        Combo2.index = slot >= 0 && slot < Combo2.count() ? static_cast<int>(slot) : 0;
        ch.EMG_Key = static_cast<int16_t>(slot);
        setCombo1Enabled({27, 28}, Combo1[0].index > 0 && pos > 0);
        break;
    }
    case 26: ch.roam_forbid = posByte; break;
    case 27: ch.mul_emg = posByte; break;
    case 28: ch.random_emg = posByte; break;
    case 29:
        Scramble(ch) = posByte;
        Combo1[30].enabled = Scramble(ch) == kCustomScramblePos;
        break;
    // Position p stores kScrambleFreqFirst + p.
    case 30: ScrambleFreq(ch) = static_cast<uint8_t>(pos + kScrambleFreqFirst); break;
    // A name not found stores 255.
    case 32: ch.ScanListIds[0] = static_cast<uint8_t>(Mod_Show_CBL::FindScanListByName(c.text(), 255)); break;
    default: break; // 5, 16: hidden, no field
    }
}

// Mirrors Combo1_Click's cases but writes the kept value as it is, with no position or text
// lookup.
void Frm_X_CH_Logic::storeKept(int i, int32_t value)
{
    ChannelRec& ch = gChannelEdit;
    const auto v16 = static_cast<int16_t>(value);
    const auto vByte = static_cast<uint8_t>(value);
    if (int16_t* code = CodeField(ch, i)) {
        *code = v16;
        return;
    }
    switch (i) {
    case 0:
        ch.Type = v16;
        EnableByChannelType(ch.Type);
        break;
    case 1: ch.Power = v16; break;
    case 2: ch.WN = v16; break;
    case 3:
        ch.Dec_Type = v16;
        ShowToneCombos();
        rebuildSquelchModes();
        break;
    case 4:
        ch.Enc_Type = v16;
        ShowToneCombos();
        rebuildSquelchModes();
        break;
    case 6: ch.Own_ID = v16; break;
    case 7: ch.RepLock = v16; break;
    case 8:
        // Points Combo4 at its last entry, where a kept squelch mode is placed.
        Combo4.index = Combo4.count() - 1;
        ch.SQLCON = v16;
        break;
    case 9:
        ch.RPGA = v16;
        if (Combo1[9].enabled)
            EnableSignallingCodes(Combo1[9].index);
        rebuildSquelchModes();
        break;
    case 13: ch.Ptt_ID = v16; break;
    case 14: ch.CC = v16; break;
    case 15: ch.Slot = v16; break;
    case 17: ch.GroupID = v16; break;
    case 18: ch.NormalEmgCode = vByte; break;
    case 19: EncryptType(ch) = v16; break;
    case 20: ch.R2ToneDecGroup = v16; break;
    case 21:
        ch.AprsUpDateKind = vByte;
        EnableAprsReportCombos();
        break;
    case 22: ch.AnaAprsUpDate = vByte; break;
    case 23: ch.DigiAprsUpDate = vByte; break;
    case 24: ch.DigiAprsUpNum = vByte; break;
    case 25:
        Combo2.index = value >= 0 && value < Combo2.count() ? static_cast<int>(value) : 0;
        ch.EMG_Key = v16;
        // A kept key counts as chosen, so only the type decides.
        setCombo1Enabled({27, 28}, Combo1[0].index > 0);
        break;
    case 26: ch.roam_forbid = vByte; break;
    case 27: ch.mul_emg = vByte; break;
    case 28: ch.random_emg = vByte; break;
    case 29:
        Scramble(ch) = vByte;
        // The kept entry is never the custom position, so the frequency list goes off.
        Combo1[30].enabled = false;
        break;
    case 30: ScrambleFreq(ch) = vByte; break;
    case 32: ch.ScanListIds[0] = vByte; break;
    default: break;
    }
}

void Frm_X_CH_Logic::Text3_Change()
{
    // The name is cut to kNameBytes, and the settings frame is usable only with a non-blank name.
    if (const std::optional<QString> cut = TextBoxRules::ApplyByteLimit(Text3.text, kNameBytes, TextBoxRules::Kept::Radio))
        Text3.text = *cut;
    Frame1Enabled = !ModShowFreFun::RTrimNul(Text3.text).isEmpty();
}

// ---- Text boxes ----

void Frm_X_CH_Logic::ApplyFrequencies()
{
    // Tabbing through a box is no edit: a channel of another tool keeps its frequencies as stored
    // (a digit beyond the box's five, an offset beside talk-around) unless the user types.
    if (Text1[0].text == shownFreqs_[0] && Text1[1].text == shownFreqs_[1])
        return;
    ChannelRec& ch = gChannelEdit;
    // The old values are kept to tell whether the checked texts changed anything.
    const double rx = ch.RX_Fre, offset = ch.Offset_Fre;
    const int16_t dup = ch.Dup;
    Text1[0].text = ModShowFreFun::GetCheckedFreqText(Text1[0].text, ch.RX_Fre, 1);
    ch.RX_Fre = platform::num::toDouble(Text1[0].text).value_or(ch.RX_Fre);
    // An empty, wrong or out-of-band transmit frequency becomes the receive frequency.
    Text1[1].text = ModShowFreFun::GetCheckedFreqText(Text1[1].text, ch.RX_Fre, 1);
    // SetTxFreq writes the transmit side; the test below compares RX_Fre, Dup and Offset_Fre after
    // it.
    Mod_Edit::SetTxFreq(ch, platform::num::toDouble(Text1[1].text).value_or(ch.RX_Fre));
    shownFreqs_ = {Text1[0].text, Text1[1].text};
    // A frequency typed again as it was changes nothing.
    if (ch.RX_Fre != rx || ch.Dup != dup || ch.Offset_Fre != offset)
        ClearTalkAroundOnOffset();
}

void Frm_X_CH_Logic::ClearTalkAroundOnOffset()
{
    // A positive Dup, that is a split, turns talk-around off in both the box and the field.
    if (gChannelEdit.Dup > 0) {
        SetCheck1(7, 0);
        gChannelEdit.TalkAround = 0;
    }
}

QString Frm_X_CH_Logic::Check_DefindCTCSS(const QString& text)
{
    const std::optional<double> v = platform::num::toDouble(text);
    // Clamped to 50 to 260, so "300" becomes "260.0"; a text that is no number becomes "251.1".
    const double value = v ? std::clamp(*v, 50.0, 260.0) : 251.1;
    return platform::num::format(value, QStringLiteral("#0.0"));
}

void Frm_X_CH_Logic::Text2_LostFocus()
{
    Text2.text = Check_DefindCTCSS(Text2.text);
    const double v = platform::num::toDouble(Text2.text).value_or(251.1);
    // Stored in tenths, rounding half to even: 88.5 gives 885.
    gChannelEdit.Define_CTCSS = static_cast<int16_t>(platform::num::roundHalfEven(v * 10));
}

void Frm_X_CH_Logic::Text3_GotFocus()
{
    // In template mode the row may be 0: slot -1 then skips no channel in the uniqueness test.
    if (ModShowFreFun::RTrimNul(Text3.text).isEmpty())
        SetText3(Mod_Batch::GetDefaultChannelName(static_cast<int16_t>(editedRow() - 1)));
}

// ---- Buttons and commit ----

int32_t Frm_X_CH_Logic::contactCallId() const
{
    // ContactToolTip carries the call ID as text; 0 when it does not parse.
    const std::optional<double> v = platform::num::toDouble(ContactToolTip);
    const std::optional<int32_t> n = v ? platform::num::toInt32(*v) : std::nullopt;
    return n.value_or(0);
}

bool Frm_X_CH_Logic::contactChanged() const
{
    // Compared with the pair taken at the end of LoadChannel.
    return std::pair{ContactCaption, ContactToolTip} != loadedContact_;
}

void Frm_X_CH_Logic::Command_Contact_Click()
{
    // Only the shown caption and ID change here; SaveRecord resolves them into Call_ID.
    const ContactPicker::Result r = ContactPicker::Pick(false, ContactCaption, contactCallId());
    if (!r.done)
        return;
    ContactCaption = r.name;
    ContactToolTip = QString::number(r.callId);
}

void Frm_X_CH_Logic::ScanListDialogDone()
{
    // Writes the dialog's working list into the channel's bytes and redraws the list box from it.
    Mod_Edit_ScanList::SaveChScanList(gChannelEdit.ScanListIds);
    List1 = Mod_Edit_ScanList::ShowChScanList();
}

QStringList Frm_X_CH_Logic::UntouchedChanges() const
{
    // A channel keeps the scrambler or talk around, not both: the load turned one of them off (the
    // box that changed last wins). Where the user clicked neither, OK asks before storing that.
    const ChannelRec& now = gChannelList[static_cast<std::size_t>(index())];
    // Applies only when the user clicked neither box, both records are in use and the record as it
    // was held both settings.
    if (scramblerOrTalkAroundClicked_ || loaded_.Valid <= 0 || now.Valid <= 0 || loaded_.Invert == 0
        || loaded_.TalkAround == 0)
        return {};
    const QString record = UpkeepChanges::RecordText(12000, row(), now.Name.view());
    const QString scrambler = ModFunLang::GetLangText(20041);
    const QString talkAround = ModFunLang::GetLangText(20047);
    // Exactly one of the two fields must differ; the order of the message's two names swaps with
    // which one changed.
    if (now.TalkAround != loaded_.TalkAround && now.Invert == loaded_.Invert)
        return {ModFunLang::GetLangText(99722).arg(record, scrambler, talkAround)};
    if (now.Invert != loaded_.Invert && now.TalkAround == loaded_.TalkAround)
        return {ModFunLang::GetLangText(99722).arg(record, talkAround, scrambler)};
    return {};
}

RecordEditor::Outcome Frm_X_CH_Logic::Timer_OK_Timer()
{
    // Template mode stores and closes without Press or its checks.
    if (gDefaultChannelMode) {
        SaveRecord();
        return Outcome::Closed;
    }
    return Press(static_cast<Mode>(EditorMode));
}

bool Frm_X_CH_Logic::SaveRecord()
{
    // Maps the shown text back through loadedName_ before trimming.
    const QString name = ModShowFreFun::RTrimNul(loadedName_.Stored(Text3.text));
    const auto contact = [this] { return Mod_Show_CBL::FindContactByName(ContactCaption, 0, 1, contactCallId()); };
    if (gDefaultChannelMode) {
        // No duplicate test, no used mark, no upkeep; an empty name is stored too.
        EditorText::StoreName(gChannelEdit.Name, name);
        if (contactChanged())
            gChannelEdit.Call_ID = contact();
        gDefaultChannel = gChannelEdit;
        Mod_Data_Version::SaveDefaultChannel();
        return true;
    }
    ChannelRec& stored = gChannelList[static_cast<std::size_t>(index())];
    // The record as it was, kept for UntouchedChanges before it is overwritten.
    loaded_ = stored;
    const int16_t oldValid = stored.Valid;
    if (name.isEmpty()) {
        // An empty name only clears the used mark.
        stored.Valid = 0;  // the rest of the record stays as it was
    } else {
        // Names may repeat only when the setting allows it, and then not with the same frequencies.
        if (gSameName > 0 && !Mod_Show_CBL::FindDuplicateChannel(index(), name, gChannelEdit)) {
            ShowMessage(99013);
            return false;
        }
        // The contact as stored (one out of use included) unless the user picked another.
        if (contactChanged())
            gChannelEdit.Call_ID = contact();
        EditorText::StoreName(gChannelEdit.Name, name);
        // A record in use keeps its used mark as stored.
        if (gChannelEdit.Valid < 1)
            gChannelEdit.Valid = 1;
        stored = gChannelEdit;
    }
    // Receives the row and the used mark as it stood before this save.
    Mod_Update::UpdateChannelRefs(row(), oldValid);
    return true;
}
