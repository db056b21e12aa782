#pragma once
// The channel editor without its window. It holds the working copy gChannelEdit and the state of
// every control (list items and positions, ticks, box texts, enabled and visible flags, captions);
// the dialog mirrors that state and forwards the user's changes.
//
// The original controls react to the program's own changes as to the user's: here a control set
// by the logic runs its reaction explicitly, and only when its value really changes. While the
// dialog loads (IsLoading), the Combo1 reactions do nothing; the tone lists, the check boxes and
// the name box react as always.
#include "codeplug/Records.h"
#include "core/TextBoxRules.h"
#include "editors/lists/RecordEditor.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

extern ChannelRec gChannelEdit;       // the channel being edited
extern int16_t gDefaultChannelMode;   // True while the editor edits the default channel template

// One choice list: its items (with item data where the list keeps some), the selected position
// (-1 none), and whether it is enabled and shown. rev changes whenever the items change. A stored
// value no item stands for shows as one more item, last, reading "<value> (as stored)"; kept holds
// that value, which the list stores again while its item is chosen.
struct ChoiceList
{
    QStringList items;
    QList<int32_t> data;
    int index = -1;
    bool enabled = true;
    bool visible = true;
    int rev = 0;
    std::optional<int32_t> kept;

    // Whether the kept value's item is the one chosen.
    bool keptChosen() const { return kept.has_value() && index == count() - 1; }
    // Appends the item of a kept value (replacing an earlier one) and returns its position; the
    // item reads shown where the list numbers its entries otherwise than the field.
    int showKept(int32_t value, std::optional<long long> shown = std::nullopt);

    int count() const { return static_cast<int>(items.size()); }
    // The selected item's text; "" when nothing is selected.
    QString text() const;
    // The selected item's data; def when nothing is selected or the list keeps none.
    int32_t itemData(int32_t def) const;
    // New items, nothing selected.
    void setItems(const QStringList& texts, const QList<int32_t>& itemData = {});
};

struct CheckBoxState
{
    QString caption;
    int value = 0;  // 0 clear, 1 ticked
    bool enabled = true;
    bool visible = true;
    std::optional<long long> kept;  // a stored value neither tick stands for: shown partly ticked
};

struct TextBoxState
{
    QString text;
    bool enabled = true;
};

// The record editor pattern on the channel grid (kind 0, 256 records, caption text 20000); in
// template mode the template is edited instead, with no row and no navigation.
class Frm_X_CH_Logic : public RecordEditor
{
public:
    static constexpr int kCombo1Count = 41;
    static constexpr int kLabel2Count = 33;
    static constexpr int kCheck1Count = 15;
    static constexpr int kChannelRows = 256;
    static constexpr int kNameBytes = 8;            // Text3 MaxLength
    static constexpr int kCustomScramblePos = 12;   // Combo1(29): the custom frequency
    static constexpr int kScrambleFreqFirst = 13;   // Combo1(30)'s first entry: 1.3k in 100 Hz units

    Frm_X_CH_Logic();

    // ---- Controls ----
    QString Caption;
    std::array<ChoiceList, kCombo1Count> Combo1;
    std::array<QString, kLabel2Count> Label2;  // shown with Combo1(i)
    std::array<ChoiceList, 4> Combo3;          // 0/2 receive CTCSS/DCS, 1/3 transmit
    ChoiceList Combo4;                         // hidden: all five squelch modes
    ChoiceList Combo2;                         // hidden: 20050, then the key_id of every key slot
    std::array<CheckBoxState, kCheck1Count> Check1;
    std::array<TextBoxState, 2> Text1;         // receive, transmit frequency
    TextBoxState Text2;                        // custom CTCSS
    TextBoxState Text3;                        // name
    // Why the name box shows the loaded name cut (a character dropped, or past its bytes); empty
    // where it shows it whole.
    QString Text3ToolTip;
    // The name as loaded, which the box shows as Text3ToolTip says.
    const QString& LoadedName() const { return loadedName_.Loaded(); }
    std::array<QString, 2> Label1;
    QString Label3, Label4;
    std::array<QString, 2> Frame2;             // digital, analog frame captions
    QString Frame3;
    bool Frame1Enabled = true;
    QString ContactCaption;                    // Command_Contact: the contact's name
    QString ContactToolTip;                    // its call ID, "-1" for none
    bool ContactEnabled = true;
    QStringList List1;                         // the channel's scan lists (hidden)
    bool PrevVisible = true, NextVisible = true;

    int16_t IsLoading = 0;

    // ---- Load ----
    // The whole load: APRS rows, captions, lists, the channel, Prev/Next. Row mode goes through
    // the record editor pattern; the template has no row (gGridRow is left as it is).
    void Form_Load();
    void SetCaptions();
    void InitChoiceLists();
    void LoadChannel();
    // Shows the tone list of each direction's tone kind (at most one of each pair).
    void ShowToneCombos();
    // Rebuilds the busy-lock list for a channel type, keeping the position where it fits.
    void InitBusyLockList(int type);
    void EnableByChannelType(int type);
    void EnableSignallingCodes(int signalling);
    // Fills target with the modes of allModes that the tone and signalling choices allow and
    // selects the one allModes shows (else the first).
    void InitSquelchModeList(const ChoiceList& allModes, ChoiceList& target, int scrambler, int rxKind, int txKind,
                             int signalling);
    // The three APRS report lists that belong to the chosen report method.
    void EnableAprsReportCombos();

    // ---- The user's changes (the dialog forwards them) ----
    // Each sets the control and runs its reaction when the value changed.
    void SelectCombo1(int i, int pos);
    void SelectCombo3(int i, int pos);
    void SetCheck1(int k, int value);
    // The user's click on check box k: stores its tick, also over a value the box kept.
    void UserCheck1(int k, int value);
    // The name box's text changed: a name over 8 bytes is cut, Frame1 follows the name.
    void SetText3(const QString& text);

    // ---- Reactions ----
    void Check1_Click(int k);
    void Combo1_Click(int i);
    void Combo3_Click(int i);
    void Text3_Change();

    // ---- Text boxes ----
    // Either frequency box lost the focus: both boxes are checked against the band (warning
    // 2001), then the offset direction and size follow, and an offset clears talk-around. Boxes
    // that still show what they showed store nothing, and talk-around goes only with frequencies
    // the user changed.
    void ApplyFrequencies();
    void ClearTalkAroundOnOffset();
    // The custom CTCSS text: "251.1" when not numeric, else limited to 50..260, as "#0.0".
    static QString Check_DefindCTCSS(const QString& text);
    // The custom CTCSS box lost the focus: its text checked, Define_CTCSS in tenths of a hertz.
    void Text2_LostFocus();
    // The name box got the focus: an empty box gets the row's default name.
    void Text3_GotFocus();

    // ---- Buttons ----
    // The contact picker over the button's contact; the button takes a pick, the working copy
    // only at the commit.
    void Command_Contact_Click();
    // The channel's scan-list dialog ended with OK: the working list goes into the bytes.
    void ScanListDialogDone();
    // Prev (1), Next (2) or OK (0) pressed; the commit follows on the timer, so a second press
    // before it only changes the mode.
    void PressButton(int16_t mode) { EditorMode = mode; }
    // The commit at the timer's tick: in template mode the template is stored and the dialog
    // closes whatever the mode; in row mode the pattern's save, then OK closes and Prev/Next
    // redraw the row left and load the neighbour. Refused: a duplicate channel (text 99013).
    Outcome Timer_OK_Timer();

protected:
    // Load steps before the record: IsLoading, APRS rows, captions, choice lists.
    void FillChoiceLists() override;
    // The channel, Prev/Next visibility, the custom scrambling frequency; IsLoading ends.
    void LoadRecord() override;
    // The commit's store: the template (and Default.ini), or the table row with its upkeep.
    bool SaveRecord() override;
    // The scrambler or talk around a record held both of turned off by the load, where the user
    // clicked neither box.
    QStringList UntouchedChanges() const override;

private:
    // The contact button as the load showed it; the commit looks the contact up only when the
    // user picked another.
    std::pair<QString, QString> loadedContact_;
    // The name as loaded and as its box shows it: a box still showing it stores the name as loaded.
    TextBoxRules::LoadedText loadedName_;
    bool contactChanged() const;
    // The row as stored before the commit's store.
    ChannelRec loaded_{};
    // The user clicked the scrambler or the talk-around box since the load.
    bool scramblerOrTalkAroundClicked_ = false;
    // The frequency boxes' texts as the load or the last check left them.
    std::array<QString, 2> shownFreqs_;
    void rebuildSquelchModes();
    // A channel being made takes the references its lists and contact button show.
    void takeShownReferences();
    // Sets a list by position (first item for a position outside it) or by text (first item when
    // no item has it), running the reaction on a change.
    // Shows a stored value; one no item stands for shows as kept. A list chosen by text shows its
    // first item for a text it lacks (a reference to no record), or the field's value stored kept.
    void showCombo1ByPos(int i, int value);
    void showCombo1ByText(int i, const QString& text, std::optional<int32_t> stored = std::nullopt,
                          long long shownOffset = 0);
    // Selects a position the program chose, the first item when the list has no such position.
    void showCombo1ByPosOrFirst(int i, int value);
    // The kept value's entry of Combo1(i) chosen: the value goes back into its field.
    void storeKept(int i, int32_t value);
    void showCombo3ByPos(int i, int value);
    void setCombo1Enabled(std::initializer_list<int> indexes, bool on);
    void setCheck1Enabled(std::initializer_list<int> indexes, bool on);
    void setToneControlsEnabled(bool on);
    // The row being edited: the pattern's in row mode, gGridRow(gCurGrid) as it is in template mode.
    int editedRow() const;
    // The call ID on the contact button, read as a whole number (0 when it is none).
    int32_t contactCallId() const;
};

// The twelve signalling code lists in load order, with the fields they show.
namespace ChannelCodeLists {
constexpr std::array<int, 12> kCombo = {10, 33, 34, 11, 35, 36, 12, 37, 38, 31, 39, 40};
}
