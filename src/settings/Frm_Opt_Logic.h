#pragma once
// The optional-settings dialog without its widgets: the catalogue of its 116 choice lists (entries,
// stored field, storing and showing rule), the control state the window mirrors (entries, chosen
// positions, enabled and visible flags, box texts) and the rules that move choices into the working
// copies gOptionEdit and gAlertToneEdit. The window forwards user events here and re-reads the state.
#include "codeplug/Records.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// One drop-down list as the window shows it.
struct OptListState
{
    QStringList texts;
    QList<int32_t> data;  // item data of each entry (the key code, the channel number; else 0)
    int current = -1;     // chosen position, -1 for none
    int kept = -1;        // the extra entry showing a stored value no entry stands for, -1 none
    bool visible = true;
    bool enabled = true;
    int count() const { return int(texts.size()); }
};

// One text box as the window shows it.
struct OptBoxState
{
    QString text;
    bool enabled = true;
};

class Frm_Opt_Logic
{
public:
    static constexpr int kListCount = 116;
    static constexpr int kTabCount = 11;
    static constexpr int kNoteCount = 15;  // three tones of five notes
    static constexpr int kNoTab = -1;      // the two hidden lists that stand outside the tabs

    // ---- Catalogue ----

    // Tab of Combo1(k) (kNoTab for 27 and 63).
    static int TabOfList(int k);
    // Lists of tab t in the order they stand, left column first; the text boxes appear as
    // kText1Row + j, kText2Row, kPinRow. Hidden lists are included.
    static constexpr int kText1Row = 1000, kText2Row = 1010, kPinRow = 1020;
    static std::vector<int> TabRows(int tab);
    // Lists that are never shown.
    static bool IsHiddenList(int k);
    // Text ID of key-function code 1..40.
    static int32_t GetKeyFunctionTextId(int32_t code);
    // Key code of position pos in a key list, and the position of code (-1 when not offered).
    static int KeyCodeAt(int pos, bool gps);
    static int KeyPosition(int code, bool gps);
    // The call-type list that drives report ID box j (39, 51, 55).
    static int CallTypeListOfBox(int j);
    // Tab of report ID box j (0, 5, 5).
    static int TabOfBox(int j);

    // ---- Loading ----

    // Builds every list and the hidden key list from the language texts, the edition, the flags and
    // the zones, roaming zones and channels as they are now; nothing is chosen.
    void LoadChoiceLists();
    // Visibility by the feature flags.
    void ApplyFeatureFlags();
    // Copies the masters into the working copies and shows them. Showing stores nothing: a value
    // no entry stands for shows as an extra entry that stores it unchanged, and only the user's
    // picks and edits (with what follows from them) reach the working copies.
    void LoadOptionData();
    // The three steps above, in their order.
    void Form_Load();

    // ---- Lists ----

    // Chooses entry pos of list k (-1 chooses nothing) and stores it as the user's pick would.
    void Choose(int k, int pos);
    // Stores the chosen entry of list k into gOptionEdit with its side effects.
    void Combo1_Click(int k);

    // ---- Tabs ----

    // Only the controls of tab can be used (run when a tab is selected or the strip takes the focus).
    void EnableCurrentTab(int tab);

    // ---- Text boxes ----

    // Report ID box on leaving: a text that is no number gives "0", else the rounded whole number.
    static QString NormalizeIdText(const QString& text);
    void Text1_LostFocus(int j);
    // PIN box on leaving: true when the text has 4 or 6 characters (stored when it was edited);
    // else the message and false (the window keeps the focus in the box).
    bool txtText3_Validate();
    // Alert-tone boxes on leaving (a box left as it was shown keeps the stored value).
    static QString NormalizeFreqText(const QString& text);
    static QString NormalizeTimeText(const QString& text);
    void Text5_LostFocus(int i);
    void Text6_LostFocus(int i);
    // Normalises the edited tone boxes and reads them into gAlertToneEdit.
    void ReadToneBoxes();
    // Play of tone t: reads the boxes and returns the tone's five notes as the boxes take them.
    AlertTone TakeToneForPlay(int t);

    // ---- Closing ----

    // Stores the edited boxes and commits both working copies to the masters.
    void CommandOK_Click();
    // Commits nothing and puts the working copies back to the masters.
    void CommandCANCEL_Click();

    // ---- State the window mirrors ----
    std::array<OptListState, kListCount> Combo1;
    OptListState Combo3;  // all 41 key functions, code c at position c (hidden)
    std::array<OptBoxState, 3> Text1;
    OptBoxState Text2;
    OptBoxState txtText3;
    std::array<OptBoxState, kNoteCount> Text5;  // frequencies, note 5t + n
    std::array<OptBoxState, kNoteCount> Text6;  // durations
    bool toneFramesEnabled = true;
    std::array<bool, kTabCount> tabSelectable{};

private:
    // The box texts as loaded: a box still showing its text stores nothing.
    struct ShownBoxes
    {
        std::array<QString, 3> ids;
        QString password, pin;
        std::array<QString, kNoteCount> freqs, times;
    } shown_;

    void showStoredValue(int k);
    void storeList(int k);
    void applyCallType(int j, int pos);
};

// The message of a Bluetooth PIN of the wrong length.
inline const char* const kPinLengthMessage = "Only allowed length 4 or 6";
