#pragma once
// The five-tone editor without its window. It copies gTone5 into the working copy gTone5Edit at
// load, holds the state of every control (list entries and choices, box texts, the ID grid's
// cells, the floating editors, the information-code panel) and writes gTone5 only at a successful
// OK. The window mirrors the state and forwards the user's actions; a list chosen by the program
// runs its reaction here explicitly, as a user's pick would.
//
// Stored values the lists cannot show (a standard of 15 or more, a period or time beyond its list)
// show as an extra entry of their list, which stores nothing: such values come back unchanged
// unless the user picks another entry. OK stores only what differs from what the controls stored
// as the window opened, so a field the user left alone keeps its value.
#include "codeplug/Records.h"
#include "signalling/Tone5Controls.h"

#include <QString>
#include <array>
#include <cstdint>

extern Tone5Rec gTone5Edit;  // the record the editor and its dialogs change

// What the special-call composer writes into.
namespace SpecialCallTarget {
enum : int16_t { ListRow = 0, PttIdBegin = 1, PttIdEnd = 2 };
}
extern int16_t gSpecialCallTarget;

// Language texts of the five-tone windows: OPTION and MSG keys are read straight from the current
// language file (255-character buffer); "" when missing.
namespace Tone5Text {
QString Option(int id);
QString Other(int id);
QString Msg(const QString& key);
// MSG 900C: the own or called ID must have five digits.
QString IdLengthMessage();
}

class Frm5Tone_Logic
{
public:
    static constexpr int kRows = 100;   // ID-list rows, grid rows 1..100
    static constexpr int kCols = 6;     // grid columns 0..5
    static constexpr int kInfoCodes = 16;
    // Typing limits of the boxes (text the program puts in may be longer and stays whole).
    static constexpr int kOwnIdChars = 5, kTonesChars = 40, kPttIdChars = 24, kInfoTonesChars = 12,
                         kRowNameChars = 7, kInfoNameChars = 7;

    // The boxes and lists that take the focus or keys.
    enum class Control { None, Text2, Text3, Combo2, Combo3, Text6, Text4_0, Text4_1, Text5, Text7 };

    // ---- Captions (set at load) ----
    QString Caption;
    std::array<QString, 13> Label1;    // Label1(0) own ID, (1)..(12) beside Combo1(1)..(12)
    QString Check1Caption;
    QString Command1Caption, Command2Caption, Command3Caption, Command4Caption;
    std::array<QString, 2> Frame1;     // PTT-ID begin, end
    std::array<QString, 2> Label2;     // beside Text4(0), Text4(1)
    QString Label3;                    // beside Combo6
    std::array<QString, 4> Label4;     // beside Combo7(0), Combo7(1), Text5, Text7
    QString OkCaption, CancelCaption;

    // ---- Controls ----
    Tone5Box Text2;                    // own ID
    std::array<Tone5List, 13> Combo1;  // (1) decode standard .. (12); (0) unused
    int Check1 = 0;                    // side tone
    QString Text1;                     // tone table
    // ID grid: row 0 the header, rows 1..100 the ID list; columns 0..5.
    std::array<std::array<QString, kCols>, kRows + 1> Cells;
    Tone5Box Text3{{}, true, false};   // floating editors of columns 2..5
    Tone5List Combo2;
    Tone5List Combo3;
    Tone5Box Text6{{}, true, false};
    std::array<Tone5Box, 2> Text4;     // PTT-ID begin, end
    std::array<Tone5List, 2> Combo4;   // their standards
    std::array<Tone5List, 2> Combo5;   // their periods
    Tone5List Combo6;                  // information code 1..16
    std::array<Tone5List, 2> Combo7;   // function type, acknowledgement
    Tone5Box Text5, Text7;             // information code tones, name
    QString Frame3;                    // information-code panel caption

    // ---- Window state ----
    int16_t CurTone5Row = 0;           // row of the open floating editor (0 none)
    int16_t CurTone5Col = 0;           // its column
    int16_t CurInfoCodeID = 0;         // information code the panel shows (0 none)
    bool IsLoaded = false;
    QString OldOwnId;                  // own ID before the last accepted change
    int GridRow = 1, GridCol = 0;      // the grid's current cell

    // ---- Load ----
    // Load steps 2 to 9 (the window takes the context menus away itself): captions, lists, grid,
    // gTone5 into gTone5Edit, the record shown.
    void Form_Load();
    void SetCaptions();
    void InitValueLists();
    // Header row and row numbers of the grid.
    void InitIdGrid();

    // ---- Record and controls ----
    void ShowRecord();
    void SaveToRecord();
    // Stores the floating editor of column col into ID-list row row (nothing for col < 2 or row < 1).
    void CommitGridCell(int row, int col);

    // ---- Tone standards ----
    // Text1 = the tone table of the standard named name (the user-defined set when none matches).
    void ShowStandardTable(const QString& name);
    // The 21-line table of a standard name with the user-defined set userSet.
    static QString StandardTableText(const QString& name, const std::array<int16_t, 16>& userSet);
    void Combo1_Click(int i);
    void Combo2_Click();
    void Combo4_Click(int k);

    // ---- The user's picks (the window forwards them): choose, then run the reaction ----
    void ChooseCombo1(int i, int pos);
    void ChooseCombo2(int pos);
    void ChooseCombo3(int pos);
    void ChooseCombo4(int k, int pos);
    void ChooseCombo5(int k, int pos);
    void ChooseCombo6(int pos);
    void ChooseCombo7(int i, int pos);

    // ---- Information codes ----
    void Combo6_Click();
    void ShowInfoCode();
    void SaveInfoCode(int rID);
    void Combo7_Click(int i);
    // The check of the sixteen codes before a commit; shows its messages; true = may commit. Each
    // rule checks only where the user changed what it reads since the window opened.
    bool IsInfoKillStunWakenOK();

    // ---- ID grid editing ----
    // The grid's current cell moved to (row, col) (by the user or the program): runs the cell entry.
    void SetCurrentCell(int row, int col);
    // Cell entry: commits the open editor and opens the new cell's one (see the locked cells).
    void EnterCell(int row, int col);
    void Click();
    void DblClick();
    // The grid scrolled: the open editor is committed and every floating editor hidden.
    void Scroll();
    // Enter in a floating editor (Text3, Combo2, Combo3, Text6): moves the grid's current cell.
    void EditorEnter(Control editor);
    // The own-ID box lost the focus: a five-digit own ID is taken and the codes follow it; a
    // shorter one gives MSG 900C and the focus back.
    void Text2_LostFocus();
    // The own-ID box holds the five digits that let the focus leave it and OK store.
    bool OwnIdComplete() const { return Text2.text.size() == kOwnIdChars; }
    // A PTT-ID box lost the focus: its code with the repeat tones as it will be stored.
    void Text4_LostFocus(int k);
    // Key filter of a box: the code it takes for a typed code, 0 to drop it (Enter not included);
    // a name box leaves a code above 127 to its field (RadioTextForm::fields::Tone5Name).
    static int FilterKey(Control box, int keyAscii);

    // ---- Special calls ----
    // Characters rStart..rStart+rLen-1 (from 1) of rStr, each repeat tone "E" spelled out as the
    // character before it.
    static QString Mid5ToneNoE(const QString& rStr, int rStart, int rLen);
    // After an accepted own-ID change: codes carrying the old own ID (and E2/E6 codes) take the new.
    void UpdateSelfIdCodes();
    // The special-call button of the ID list (target 0) or of a PTT-ID frame (1, 2): an open tones
    // editor is committed and closed for the ID list; gSpecialCallTarget set. The window then shows
    // the composer.
    void PrepareSpecialCall(int16_t target);

    // ---- Commit ----
    // OK: true when gTone5 was written (the window closes); false leaves the window open.
    bool CommandOK_Click();

    // The box or list that should get the focus now (the window takes it and clears the request).
    Control FocusRequest = Control::None;

    // The stored standard text of an ID-list or PTT-ID code (empty for the user-defined set).
    QString StandardName(int toneSet) const;

private:
    void probeShown();
    bool editorUnchanged(int col) const;
    void hideEditors();
    // Commits and closes an open tones editor (and forgets one a scroll hid).
    void closeTonesEditor();
    void showRow(int i);
    void showPttId(int k);
    void saveRow(int i);
    void savePttId(int k);
    void moveTo(int row, int col);
    Tone5CodeRec& pttId(int k);
    bool cellLocked(int row) const { return !Cells[static_cast<std::size_t>(row)][1].isEmpty(); }

    Tone5Rec shown_{};       // what the controls stored as the window opened
    QString openedText_;     // what the open grid editor showed when it opened
    int openedIndex_ = -1;
};
