#pragma once
// The one-touch dialog without its widgets: the working copy of the one-touch record, the cell
// texts and editable flags of its three grids, the editor laid over a cell and the rules that
// store an editor's value. The window mirrors this state and forwards the user's actions.
//
// Rows and columns are numbered as the user sees them: row 0 is the header, column 0 the label
// column, data start at 1.
#include "codeplug/Records.h"
#include "core/ModPubFun.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class Frm_OneKey_Logic
{
public:
    enum Grid { QuickCallGrid = 0, StatusGrid = 1, KeyGrid = 2, GridCount = 3 };
    static constexpr int kKeyRows = 6;  // keys 1..6 have rows; 7..18 are never touched
    // The radio keeps 31 bytes of a status message (its 32nd is the 0 that ends it), in its own
    // code page: the box stops there, not at the record's 32 characters.
    static constexpr int kStatusTextBytes = 31;

    // Which editor is laid over the current cell.
    enum class Editor {
        None,
        Kind,         // quick-call kind list
        Target,       // quick-call target list
        StatusText,   // status-message text box
        CallAttr,     // key call attribute list
        QuickCall,    // key target: the quick calls that are on
        Contact,      // key target: the button that opens the contact picker
        CallKind,     // key call kind, offered by the contact's type
        Content,      // key content: preset or status messages
    };

    struct EditorState
    {
        Editor kind = Editor::None;
        bool visible = false;
        std::vector<ComboItemRec> items;  // list editors: text and the value it stores
        int selected = -1;                // list editors: the chosen entry
        QString text;                     // status text box
        QString caption;                  // contact button: the contact's name
        int32_t callId = -1;              // contact button: its call ID (-1 none)
        // What the editor showed when it opened: left so, it stores nothing.
        int openedAt = -1;
        QString openedText;
        int32_t openedId = -1;
    };

    Frm_OneKey_Logic();

    // Opening: fills the fixed lists, copies gOneTouch into the working copy and shows every row.
    void Form_Load();
    // OK: stores a pending edit, then copies the working copy back whole.
    void Ok();

    const OneTouchRec& edit() const { return OneTouchEdit; }
    bool loading() const { return Loading; }

    // ---- grids ----
    static int RowCount(int grid);     // header row included
    static int ColumnCount(int grid);  // label column included
    // Width in twips of a column; -1 where the dialog may choose, 0 for a hidden column.
    static int ColumnTwips(int grid, int col);
    // Header text of a column ("" for hidden ones).
    static QString HeaderText(int grid, int col);
    QString cell(int grid, int row, int col) const;
    // Editable exactly when painted in the normal colours.
    bool cellEnabled(int grid, int row, int col) const;

    // Writes one data row of a grid from the working copy.
    void ShowRow(int grid, int row);
    void ShowAllRows();

    // ---- editing ----
    // Double-click on a cell: opens its editor when the cell may be edited; false when nothing opens.
    bool OpenEditor(int grid, int row, int col);
    const EditorState& editor() const { return editor_; }
    int editGrid() const { return EditGrid; }
    int editRow(int grid) const { return EditRow[static_cast<std::size_t>(grid)]; }
    int editCol(int grid) const { return EditCol[static_cast<std::size_t>(grid)]; }
    // The user's choice in the open list editor / the status text box's text.
    void setEditorSelection(int index);
    // The text box's change rule: the text, cut to the 31 bytes the radio keeps (in the codeplug's
    // and the radio's code page) when its trimmed form is longer; the text the cell held when the
    // editor opened stays whole (a box showing it cut stores it so). Returns the editor's text.
    QString setEditorText(const QString& text);
    // Stores the open editor's value when the user changed it, hides it and shows its row again
    // (focus reaching a grid, the tabs, OK or Cancel; after a contact pick). A stored value a list
    // does not offer opens as an extra entry, so an editor left as it opened stores nothing.
    void CommitEdit();
    // The contact button: runs the picker over the key's contact; true when an entry was picked
    // (then stored).
    bool PickContact();
    // Hides every editor without storing.
    void HideEditors();

    // ---- choice builders (public for the tests) ----
    // The quick-call kind list: none, DTMF, two-tone, five-tone, "ZDC1200"; data = kind.
    static std::vector<ComboItemRec> KindChoices();
    // The none entry, then the numbers of the defined entries of kind's list; data = number.
    static std::vector<ComboItemRec> FillSignalTargetList(int kind);
    // The none entry, then "QuickCall n" for each quick call that is on; data = n.
    std::vector<ComboItemRec> ShowCBL_QCall() const;
    // The none entry, then the numbers of the valid preset messages (type 4) or status messages
    // of the working copy (type 6); data = number.
    std::vector<ComboItemRec> InitCBList_Content(int type) const;
    // The full call-kind list: positions 0..9; data = position.
    static std::vector<ComboItemRec> CallKindList();
    // The call kinds offered for a contact of type code d (-1 no contact); data = call kind.
    static std::vector<ComboItemRec> FillCallKindChoices(int d);
    // The call attribute list: none, quick call, digital contact; data = attribute.
    static std::vector<ComboItemRec> CallAttrChoices();

    // ---- key helpers ----
    // -1 when contact position pos is outside the table or not valid, else its call type code.
    static int ContactCallTypeCode(int32_t pos);
    struct TargetText
    {
        QString text;
        int32_t callId = -1;
    };
    TargetText KeyTargetText(int16_t callAttr, int32_t callList) const;
    QString QuickCallText(int32_t number) const;
    QString KeyContentText(int key) const;
    int32_t keyContactCode(int key) const { return KeyContactCode[static_cast<std::size_t>(key)]; }

private:
    void commitQuickCall(int row, int col);
    void commitStatus(int row);
    void commitKey(int row, int col);
    void showKeyRow(int row, bool tidy);
    bool editorUnchanged() const;
    int32_t CheckQuickCallRef(int32_t number) const;
    static int32_t CheckContactRef(int32_t number);
    int32_t selectedData() const;
    void setCell(int grid, int row, int col, const QString& text);
    void setEnabled(int row, int col, bool enabled);
    // Chooses the entry storing data, else an extra entry showing it (as name, or the number).
    void presetByData(int32_t data, const QString& name = {});

    OneTouchRec OneTouchEdit{};
    bool Loading = false;
    int EditGrid = -1;
    std::array<int, GridCount> EditRow{};
    std::array<int, GridCount> EditCol{};
    std::array<int32_t, 19> KeyContactCode{};  // 1..18
    std::array<std::vector<std::vector<QString>>, GridCount> cells_;
    std::vector<std::vector<bool>> keyEnabled_;  // key grid only; the others are all editable
    std::vector<ComboItemRec> kindList_, attrList_, callKindList_;
    EditorState editor_;
};
