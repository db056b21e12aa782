/*
 * Edits the one-touch settings on OneTouchEdit, a copy of gOneTouch, shown as three grids: quick
 * calls, status messages and keys. Each grid has a header row 0 and a label column 0. Form_Load
 * builds the cell texts and the key grid's enabled flags. OpenEditor then opens one editor for an
 * enabled cell: a list preset by the stored value, a text box, or a contact picker. CommitEdit
 * stores the edit only if it changed, hides the editor and redraws the row, tidying a changed key.
 * Ok commits any pending edit and copies OneTouchEdit back into gOneTouch.
 */
#include "settings/Frm_OneKey_Logic.h"

#include "codeplug/ContactPicker.h"
#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Mod_Update.h"
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModPubFun.h"
#include "core/ModShowFreFun.h"
#include "core/Mod_Edit_Format.h"
#include "core/TextBoxRules.h"

namespace {

QString T(int id)
{
    return ModFunLang::GetLangText(id);
}

QString NoneText()
{
    return T(30350);
}

// The text of the entry that stores value; a value no entry stands for shows as kept.
QString ListItem(const std::vector<ComboItemRec>& list, int value)
{
    // Matches on ItemData, never on text; the first entry holding the value wins.
    for (const ComboItemRec& e : list)
        if (e.ItemData == value)
            return e.Text;
    return ModPubFun::KeptEntryText(value);
}

// A list of numbers after the none entry; each entry stores its number.
std::vector<ComboItemRec> NumberedChoices(const QStringList& numbers)
{
    // Entry 0 is none with data 0. Numbers are parsed with toInt, so an entry whose text is no
    // number also stores 0.
    std::vector<ComboItemRec> items{{NoneText(), 0}};
    for (const QString& n : numbers)
        items.push_back({n, n.toInt()});
    return items;
}

// Call kind -> its text in the full list.
constexpr int kCallKindText[10] = {30350, 30358, 30359, 30383, 30360, 30361, 30362, 30384, 30385, 30386};

} // namespace

Frm_OneKey_Logic::Frm_OneKey_Logic()
{
    // -1 marks a key row without a contact id. Index 0, the header row, is never written by
    // showKeyRow.
    KeyContactCode.fill(-1);
}

// ---- opening and closing ---------------------------------------------------------------------

void Frm_OneKey_Logic::Form_Load()
{
    // Loading is true only while the grids are being filled.
    Loading = true;
    // No editor is open yet; CommitEdit does nothing while EditGrid is -1.
    EditGrid = -1;
    EditRow.fill(0);
    EditCol.fill(0);
    // Each grid gets RowCount × ColumnCount empty texts. cell() answers header and label cells
    // itself, so only data cells are read from here.
    for (int g = 0; g < GridCount; ++g)
        cells_[static_cast<std::size_t>(g)].assign(static_cast<std::size_t>(RowCount(g)),
                                                   std::vector<QString>(static_cast<std::size_t>(ColumnCount(g))));
    keyEnabled_.assign(static_cast<std::size_t>(RowCount(KeyGrid)),
                       std::vector<bool>(static_cast<std::size_t>(ColumnCount(KeyGrid)), true));
    // The fixed lists are built once per load, so their language texts are not fetched again for
    // each row.
    kindList_ = KindChoices();
    attrList_ = CallAttrChoices();
    callKindList_ = CallKindList();
    // All editing works on this copy; gOneTouch changes only in Ok.
    OneTouchEdit = gOneTouch;
    ShowAllRows();
    HideEditors();
    Loading = false;
}

void Frm_OneKey_Logic::Ok()
{
    // A keyboard OK may come without a focus change, so the pending edit is stored here as well.
    CommitEdit();
    gOneTouch = OneTouchEdit;
}

// ---- grids -----------------------------------------------------------------------------------

int Frm_OneKey_Logic::RowCount(int grid)
{
    // Counts include the header row: 4 quick calls, 32 status messages and kKeyRows keys. An
    // unknown grid has no rows, so every bound check on it fails.
    switch (grid) {
    case QuickCallGrid: return 5;
    case StatusGrid: return 33;
    case KeyGrid: return kKeyRows + 1;
    default: return 0;
    }
}

int Frm_OneKey_Logic::ColumnCount(int grid)
{
    switch (grid) {
    case QuickCallGrid: return 3;
    case StatusGrid: return 2;
    case KeyGrid: return 7;
    default: return 0;
    }
}

int Frm_OneKey_Logic::ColumnTwips(int grid, int col)
{
    // Widths are in twips. The label column is wider for key names, width 0 hides the key grid's
    // columns 1 and 2, and every other column answers -1.
    if (col == 0)
        return grid == KeyGrid ? 800 : 600;
    if (grid == StatusGrid && col == 1)
        return 7200;
    if (grid == KeyGrid) {
        if (col == 1 || col == 2)
            return 0;
        if (col == 6)
            return 7200;
    }
    return -1;
}

QString Frm_OneKey_Logic::HeaderText(int grid, int col)
{
    // Hidden key columns 1 and 2 get no header, just like out-of-range columns.
    if (col < 0 || col >= ColumnCount(grid) || ColumnTwips(grid, col) == 0)
        return {};
    return T(30310 + 10 * grid + col);
}

QString Frm_OneKey_Logic::cell(int grid, int row, int col) const
{
    // Any out-of-range address reads as empty, and so does a data cell before Form_Load has sized
    // cells_.
    if (grid < 0 || grid >= GridCount || row < 0 || row >= RowCount(grid) || col < 0 || col >= ColumnCount(grid))
        return {};
    if (row == 0)
        return HeaderText(grid, col);
    if (col == 0)
        return grid == KeyGrid ? Mod_Show_CBL::GetKeyName(row) : QString::number(row);
    const auto& rows = cells_[static_cast<std::size_t>(grid)];
    return rows.empty() ? QString() : rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

bool Frm_OneKey_Logic::cellEnabled(int grid, int row, int col) const
{
    // Only the key grid's data cells carry flags. Every other cell, and any key cell before
    // Form_Load, counts as enabled.
    if (grid == KeyGrid && row >= 1 && row < RowCount(grid) && col >= 1 && col < ColumnCount(grid)
        && !keyEnabled_.empty())
        return keyEnabled_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    return true;
}

void Frm_OneKey_Logic::setCell(int grid, int row, int col, const QString& text)
{
    // No bounds check here: callers pass rows and columns inside the grid's counts.
    cells_[static_cast<std::size_t>(grid)][static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
}

void Frm_OneKey_Logic::setEnabled(int row, int col, bool enabled)
{
    keyEnabled_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = enabled;
}

void Frm_OneKey_Logic::ShowRow(int grid, int row)
{
    // Row r shows record r - 1; the header row and rows past the end are ignored.
    if (row < 1 || row >= RowCount(grid))
        return;
    const auto i = static_cast<std::size_t>(row - 1);
    switch (grid) {
    case QuickCallGrid: {
        const QuickCallRec& q = OneTouchEdit.QuickCalls[i];
        setCell(grid, row, 1, ListItem(kindList_, q.Kind));
        // A Call_ID of 0 or below shows the none text.
        setCell(grid, row, 2, q.Call_ID > 0 ? QString::number(q.Call_ID) : NoneText());
        break;
    }
    case StatusGrid: {
        const StatusMsgRec& s = OneTouchEdit.StatusMsgs[i];
        // A message with Valid below 1 shows blank, even though commitStatus may have left its old
        // text in the record.
        setCell(grid, row, 1, s.Valid < 1 ? QString() : ModShowFreFun::RTrimNul(s.Content));
        break;
    }
    case KeyGrid:
        showKeyRow(row, false);
        break;
    default:
        break;
    }
}

void Frm_OneKey_Logic::ShowAllRows()
{
    for (int g = 0; g < GridCount; ++g)
        for (int r = 1; r < RowCount(g); ++r)
            ShowRow(g, r);
}

// A key the user has just changed is also tidied: Kind back to 0, and a voice call kind follows
// the contact's type. Keys only shown keep what they hold.
void Frm_OneKey_Logic::showKeyRow(int row, bool tidy)
{
    // Kind is reset only for a key the user changed; keys that are only shown keep it.
    OneKeyRec& k = OneTouchEdit.OneKeys[static_cast<std::size_t>(row - 1)];
    if (tidy)
        k.Kind = 0;
    // Columns 1 and 2 are hidden (width 0) and always left blank.
    setCell(KeyGrid, row, 1, {});
    setCell(KeyGrid, row, 2, {});
    setCell(KeyGrid, row, 3, ListItem(attrList_, k.CallAttr));
    const TargetText target = KeyTargetText(k.CallAttr, k.CallList);
    setCell(KeyGrid, row, 4, target.text);
    // The row's contact id is kept so the contact editor can open on it; -1 when no contact is
    // linked.
    KeyContactCode[static_cast<std::size_t>(row)] = target.callId;
    setCell(KeyGrid, row, 5, ListItem(callKindList_, k.CallKind));
    setCell(KeyGrid, row, 6, KeyContentText(row));

    setEnabled(row, 3, true);
    // Attribute 1 enables only the target. Attribute 2 enables target and call kind, plus content
    // for kinds 4 and 6 only. Column 3 is always editable.
    switch (k.CallAttr) {
    case 1:
        setEnabled(row, 4, true);
        setEnabled(row, 5, false);
        setEnabled(row, 6, false);
        break;
    case 2: {
        setEnabled(row, 4, true);
        setEnabled(row, 5, true);
        if (k.CallKind >= 1 && k.CallKind <= 3) {
            setEnabled(row, 6, false);
            if (tidy) {
                // Kinds 1 to 3 follow the contact's type code plus one, so type code 1 gives kind
                // 2. A missing or invalid contact gives code -1, and so kind 0.
                k.CallKind = static_cast<int16_t>(ContactCallTypeCode(k.CallList - 1) + 1);
                setCell(KeyGrid, row, 5, ListItem(callKindList_, k.CallKind));
            }
        } else {
            setEnabled(row, 6, k.CallKind == 4 || k.CallKind == 6);
        }
        break;
    }
    default:  // none, and attributes only a damaged file can hold: nothing to edit but the attribute
        setEnabled(row, 4, false);
        setEnabled(row, 5, false);
        setEnabled(row, 6, false);
        break;
    }
}

// ---- editing ---------------------------------------------------------------------------------

void Frm_OneKey_Logic::HideEditors()
{
    editor_.visible = false;
}

void Frm_OneKey_Logic::presetByData(int32_t data, const QString& name)
{
    // Works on editor_ in place, so callers assign editor_ before calling it.
    editor_.selected = -1;
    for (std::size_t i = 0; i < editor_.items.size(); ++i)
        if (editor_.items[i].ItemData == data) {
            editor_.selected = static_cast<int>(i);
            break;
        }
    // A stored value the list does not offer is shown as it is and stays unless another is picked.
    if (editor_.selected < 0) {
        editor_.items.push_back({ModPubFun::KeptEntryText(name.isEmpty() ? QString::number(data) : name), data});
        editor_.selected = static_cast<int>(editor_.items.size()) - 1;
    }
    // openedAt lets editorUnchanged tell a real pick from a list left as opened, including one
    // left on the kept entry.
    editor_.openedAt = editor_.selected;
}

bool Frm_OneKey_Logic::OpenEditor(int grid, int row, int col)
{
    // Header row, label column, out-of-range cells and disabled key cells never open an editor.
    if (grid < 0 || grid >= GridCount || row < 1 || col < 1 || row >= RowCount(grid) || col >= ColumnCount(grid))
        return false;
    if (!cellEnabled(grid, row, col))
        return false;
    EditorState e;
    const auto i = static_cast<std::size_t>(row - 1);
    // The lists are preset by the stored value, never by the cell's text: two equal (or missing)
    // language texts must not pick the wrong entry.
    if (grid == QuickCallGrid) {
        const QuickCallRec& q = OneTouchEdit.QuickCalls[i];
        if (col == 1) {
            e.kind = Editor::Kind;
            e.items = kindList_;
            editor_ = e;
            presetByData(q.Kind);
        } else {
            // A quick call without a signalling kind has no target list to offer.
            if (q.Kind < 1)
                return false;
            e.kind = Editor::Target;
            e.items = FillSignalTargetList(q.Kind);
            editor_ = e;
            presetByData(q.Call_ID);
        }
    } else if (grid == StatusGrid) {
        e.kind = Editor::StatusText;
        // Starts from the shown text, so a message with Valid below 1 opens empty.
        e.text = e.openedText = cell(grid, row, col);
        editor_ = e;
    } else {
        const OneKeyRec& k = OneTouchEdit.OneKeys[i];
        switch (col) {
        case 3:
            e.kind = Editor::CallAttr;
            e.items = attrList_;
            editor_ = e;
            presetByData(k.CallAttr);
            break;
        case 4:
            if (k.CallAttr < 1)
                return false;
            if (k.CallAttr == 2) {
                e.kind = Editor::Contact;
                e.caption = cell(grid, row, col);
                // The picker starts from the row's shown name and id; openedId is what
                // editorUnchanged compares against.
                e.callId = e.openedId = KeyContactCode[static_cast<std::size_t>(row)];
                editor_ = e;
            } else if (k.CallAttr == 1) {
                e.kind = Editor::QuickCall;
                e.items = ShowCBL_QCall();
                editor_ = e;
                presetByData(k.CallList);
            } else {
                return false;
            }
            break;
        case 5:
            e.kind = Editor::CallKind;
            // Offers only 0, 5, 6 and the kinds the linked contact's type allows; see
            // FillCallKindChoices.
            e.items = FillCallKindChoices(ContactCallTypeCode(k.CallList - 1));
            editor_ = e;
            // A stored kind the narrowed list lacks is kept under its name from the full table, or
            // under its number when outside 0..9.
            presetByData(k.CallKind, k.CallKind >= 0 && k.CallKind < 10 ? T(kCallKindText[k.CallKind]) : QString());
            break;
        case 6:
            // Content applies only to kinds 4 and 6, matching the enabled flag showKeyRow sets.
            if (k.CallKind != 4 && k.CallKind != 6)
                return false;
            e.kind = Editor::Content;
            e.items = InitCBList_Content(k.CallKind);
            editor_ = e;
            presetByData(k.Content_ID);
            break;
        default:
            return false;
        }
    }
    editor_.visible = true;
    EditGrid = grid;
    // Row and column are remembered per grid, but CommitEdit reads only EditGrid's pair.
    EditRow[static_cast<std::size_t>(grid)] = row;
    EditCol[static_cast<std::size_t>(grid)] = col;
    return true;
}

void Frm_OneKey_Logic::setEditorSelection(int index)
{
    // Indices outside -1..count-1 are ignored; -1 means no entry, which selectedData reads as 0.
    if (index >= -1 && index < static_cast<int>(editor_.items.size()))
        editor_.selected = index;
}

QString Frm_OneKey_Logic::setEditorText(const QString& text)
{
    // The text as the cell held it stays whole (its box shows it cut, which is no change of the user's).
    editor_.text = text == editor_.openedText
                       ? text
                       : TextBoxRules::ApplyByteLimit(text, kStatusTextBytes, TextBoxRules::Kept::Radio).value_or(text);
    // The caller shows the returned text, which may be shorter than what was typed.
    return editor_.text;
}

int32_t Frm_OneKey_Logic::selectedData() const
{
    // No selection or a stale index stores 0, the none value of every list here.
    if (editor_.selected < 0 || editor_.selected >= static_cast<int>(editor_.items.size()))
        return 0;
    return editor_.items[static_cast<std::size_t>(editor_.selected)].ItemData;
}

void Frm_OneKey_Logic::CommitEdit()
{
    // Nothing to store when no editor has been opened since Form_Load.
    if (EditGrid < 0)
        return;
    const int g = EditGrid;
    const int r = EditRow[static_cast<std::size_t>(g)];
    const int c = EditCol[static_cast<std::size_t>(g)];
    if (r < 1 || c < 1)
        return;
    bool keyChanged = false;
    // A hidden editor writes nothing, so a second CommitEdit (for example, Ok after a focus
    // change) only redraws the row.
    if (editor_.visible && !editorUnchanged()) {
        if (g == QuickCallGrid) {
            commitQuickCall(r, c);
        } else if (g == StatusGrid) {
            commitStatus(r);
        } else {
            const OneKeyRec was = OneTouchEdit.OneKeys[static_cast<std::size_t>(r - 1)];
            commitKey(r, c);
            // Comparing the whole record decides the tidy step: a pick that leaves the key as it
            // was redraws it without clearing Kind.
            keyChanged = !(OneTouchEdit.OneKeys[static_cast<std::size_t>(r - 1)] == was);
        }
    }
    // The row is always redrawn from the record, which also resets KeyContactCode for a key row.
    HideEditors();
    if (g == KeyGrid)
        showKeyRow(r, keyChanged);
    else
        ShowRow(g, r);
}

bool Frm_OneKey_Logic::editorUnchanged() const
{
    switch (editor_.kind) {
    case Editor::StatusText: return editor_.text == editor_.openedText;
    case Editor::Contact: return editor_.callId == editor_.openedId;
    default: return editor_.selected == editor_.openedAt;
    }
}

void Frm_OneKey_Logic::commitQuickCall(int row, int col)
{
    QuickCallRec& q = OneTouchEdit.QuickCalls[static_cast<std::size_t>(row - 1)];
    // Call_ID goes through Mod_Update's check for the new kind's list; none or any other kind
    // clears it to 0.
    if (col == 1 && editor_.kind == Editor::Kind) {
        q.Kind = static_cast<int16_t>(selectedData());
        switch (q.Kind) {
        case 1: q.Call_ID = Mod_Update::CheckDtmfRef(q.Call_ID, 1, false); break;
        case 2: q.Call_ID = Mod_Update::Check2ToneRef(q.Call_ID, 1, false); break;
        case 3: q.Call_ID = Mod_Update::Check5ToneRef(q.Call_ID, 1, false); break;
        case 4: q.Call_ID = Mod_Update::CheckMdcRef(q.Call_ID, 1, false); break;
        default: q.Call_ID = 0; break;
        }
    } else if (col == 2 && editor_.kind == Editor::Target) {
        // The target list's data are its entries' numbers, with 0 for none.
        q.Call_ID = static_cast<int16_t>(selectedData());
    }
}

void Frm_OneKey_Logic::commitStatus(int row)
{
    if (editor_.kind != Editor::StatusText)
        return;
    StatusMsgRec& s = OneTouchEdit.StatusMsgs[static_cast<std::size_t>(row - 1)];
    // Trailing NULs are dropped before the empty check, so a box holding only NULs counts as
    // empty.
    const QString text = ModShowFreFun::RTrimNul(editor_.text);
    if (text.isEmpty()) {
        s.Valid = 0;  // the old text stays in the record
        return;
    }
    s.Valid = 1;
    // The text is stored with one terminating NUL.
    s.Content = text + QChar(u'\0');
}

void Frm_OneKey_Logic::commitKey(int row, int col)
{
    OneKeyRec& k = OneTouchEdit.OneKeys[static_cast<std::size_t>(row - 1)];
    switch (col) {
    case 3: {
        if (editor_.kind != Editor::CallAttr)
            return;
        const int16_t old = k.CallAttr;
        // CallList survives only where it keeps its meaning. Going from 0 to 2 with CallList 5,
        // for example, keeps 5 only if contact position 5 is still valid.
        k.CallAttr = static_cast<int16_t>(selectedData());
        if (k.CallAttr == 0)
            k.CallList = 0;
        else if ((old == 1 || old == 2) && old != k.CallAttr)
            k.CallList = 0;  // a quick-call number is no contact position, nor the reverse
        else if (k.CallAttr == 1)
            k.CallList = CheckQuickCallRef(k.CallList);
        else if (k.CallAttr == 2)
            k.CallList = CheckContactRef(k.CallList);
        break;
    }
    case 4:
        if (k.CallAttr == 1 && editor_.kind == Editor::QuickCall)
            k.CallList = selectedData();
        else if (k.CallAttr == 2 && editor_.kind == Editor::Contact)
            k.CallList = editor_.callId < 0 ? 0 : Mod_Show_CBL::FindContactById(editor_.callId) + 1;
        else
            k.CallList = 0;
        break;
    case 5:
        if (editor_.kind == Editor::CallKind)
            k.CallKind = static_cast<int16_t>(selectedData());
        break;
    case 6:
        if (editor_.kind != Editor::Content)
            return;
        // Content is forced to 0 for any kind other than 4 or 6.
        k.Content_ID = (k.CallKind == 4 || k.CallKind == 6) ? static_cast<int16_t>(selectedData()) : int16_t(0);
        break;
    default:
        break;
    }
}

bool Frm_OneKey_Logic::PickContact()
{
    // Only an open contact editor can pick.
    if (!editor_.visible || editor_.kind != Editor::Contact)
        return false;
    const ContactPicker::Result r = ContactPicker::Pick(true, editor_.caption, editor_.callId);
    if (!r.done)
        return false;  // closed without a pick: the button stays open, nothing changes
    editor_.caption = r.name;
    editor_.callId = r.callId;
    // commitKey reads editor_.callId, so a picked id that differs from openedId is stored at once;
    // the commit then hides the editor and redraws the row.
    KeyContactCode[static_cast<std::size_t>(EditRow[KeyGrid])] = r.callId;
    CommitEdit();
    return true;
}

// ---- choice builders -------------------------------------------------------------------------

std::vector<ComboItemRec> Frm_OneKey_Logic::KindChoices()
{
    // Entry data are the stored Kind values 0..4, in the same order as FillSignalTargetList's
    // cases.
    return {{NoneText(), 0}, {T(30351), 1}, {T(30352), 2}, {T(30353), 3}, {QStringLiteral("ZDC1200"), 4}};
}

std::vector<ComboItemRec> Frm_OneKey_Logic::FillSignalTargetList(int kind)
{
    switch (kind) {
    case 1: return NumberedChoices(Mod_Show_CBL::DtmfListTexts());
    case 2: return NumberedChoices(Mod_Show_CBL::Tone2ListTexts());
    case 3: return NumberedChoices(Mod_Show_CBL::Tone5ListTexts());
    case 4: return NumberedChoices(Mod_Show_CBL::MdcListTexts());
    default: return NumberedChoices({});
    }
}

std::vector<ComboItemRec> Frm_OneKey_Logic::ShowCBL_QCall() const
{
    // Offers only quick calls 1..4 that have a kind; the data are their numbers, as CallList
    // stores them.
    std::vector<ComboItemRec> items{{NoneText(), 0}};
    for (int n = 1; n <= 4; ++n)
        if (OneTouchEdit.QuickCalls[static_cast<std::size_t>(n - 1)].Kind > 0)
            items.push_back({QStringLiteral("QuickCall ") + QString::number(n), n});
    return items;
}

std::vector<ComboItemRec> Frm_OneKey_Logic::InitCBList_Content(int type) const
{
    std::vector<ComboItemRec> items{{NoneText(), 0}};
    if (type == 4) {
        // SMS entries are offered by their own ID, and only when valid.
        for (const SmsRec& m : gSmsContentList)
            if (m.Valid > 0)
                items.push_back({QString::number(m.ID), m.ID});
    } else if (type == 6) {
        // By place, as a key's content names a status message (a moved one may hold another number).
        for (int i = 1; i <= static_cast<int>(OneTouchEdit.StatusMsgs.size()); ++i)
            if (OneTouchEdit.StatusMsgs[static_cast<std::size_t>(i - 1)].Valid > 0)
                items.push_back({QString::number(i), i});
    }
    return items;
}

std::vector<ComboItemRec> Frm_OneKey_Logic::CallKindList()
{
    // The index is the call kind, so ListItem finds every kind 0..9 by its number.
    std::vector<ComboItemRec> items;
    for (int i = 0; i < 10; ++i)
        items.push_back({T(kCallKindText[i]), i});
    return items;
}

std::vector<ComboItemRec> Frm_OneKey_Logic::FillCallKindChoices(int d)
{
    // d is a contact type code, or -1 for no contact. For example, d = 1 gives kinds 0, 2, 5, 6,
    // 7, 8, 9, and d = -1 gives 0, 5, 6.
    std::vector<int> kinds{0};
    if (d >= 0)
        kinds.push_back(d + 1);
    kinds.push_back(5);
    kinds.push_back(6);
    if (d == 1)
        kinds.insert(kinds.end(), {7, 8, 9});
    std::vector<ComboItemRec> items;
    for (int k : kinds)
        items.push_back({T(kCallKindText[k]), k});
    return items;
}

std::vector<ComboItemRec> Frm_OneKey_Logic::CallAttrChoices()
{
    // Data 1 links a quick call and 2 a contact, matching showKeyRow's cases.
    return {{NoneText(), 0}, {T(30356), 1}, {T(30357), 2}};
}

// ---- key helpers -----------------------------------------------------------------------------

int Frm_OneKey_Logic::ContactCallTypeCode(int32_t pos)
{
    // pos is 0-based; an out-of-range or invalid contact gives -1, which callers treat as no
    // contact.
    if (pos < 0 || pos >= static_cast<int32_t>(gContactList.size()))
        return -1;
    const ContactRec& c = gContactList[static_cast<std::size_t>(pos)];
    if (c.Valid < 1)
        return -1;
    return Mod_Update::MapCallTypeCode(c.Call_Type);
}

Frm_OneKey_Logic::TargetText Frm_OneKey_Logic::KeyTargetText(int16_t callAttr, int32_t callList) const
{
    // No link or attribute 0 gives the none text and id -1. callList is 1-based for contacts, and
    // any other attribute gives an empty text.
    if (callList <= 0 || callAttr == 0)
        return {NoneText(), -1};
    if (callAttr == 1)
        return {QuickCallText(callList), -1};
    if (callAttr == 2)
        return {Mod_Show_CBL::GetContactName(callList - 1), Mod_Show_CBL::GetContactId(callList - 1)};
    return {QString(), -1};
}

QString Frm_OneKey_Logic::QuickCallText(int32_t number) const
{
    // A quick call without a kind shows as none, even when a key still names it.
    if (number >= 1 && number <= 4 && OneTouchEdit.QuickCalls[static_cast<std::size_t>(number - 1)].Kind > 0)
        return QStringLiteral("QuickCall ") + QString::number(number);
    return NoneText();
}

QString Frm_OneKey_Logic::KeyContentText(int key) const
{
    const OneKeyRec& k = OneTouchEdit.OneKeys[static_cast<std::size_t>(key - 1)];
    const int id = k.Content_ID;
    // Content 0 or below, or a kind other than 4 or 6, shows the none text.
    if (id >= 1) {
        // The radio keeps its preset messages: a number the file holds no text for is still sent.
        if (k.CallKind == 4 && id <= static_cast<int>(gSmsContentList.size()))
            return gSmsContentList[static_cast<std::size_t>(id - 1)].Valid > 0
                       ? Mod_Edit::GetOneLineText(gSmsContentList[static_cast<std::size_t>(id - 1)].Context.view())
                       : QString::number(id);
        // A status message is named by position and shown only while valid. A position past the
        // list, like an SMS ID past the SMS list, falls through to none.
        if (k.CallKind == 6 && id <= static_cast<int>(OneTouchEdit.StatusMsgs.size())
            && OneTouchEdit.StatusMsgs[static_cast<std::size_t>(id - 1)].Valid > 0)
            return Mod_Edit::GetOneLineText(OneTouchEdit.StatusMsgs[static_cast<std::size_t>(id - 1)].Content.view());
    }
    return NoneText();
}

int32_t Frm_OneKey_Logic::CheckQuickCallRef(int32_t number) const
{
    // A quick-call number is kept only if that quick call exists and has a kind; otherwise 0.
    const bool on = number >= 1 && number <= 4 && OneTouchEdit.QuickCalls[static_cast<std::size_t>(number - 1)].Kind > 0;
    return on ? number : 0;
}

int32_t Frm_OneKey_Logic::CheckContactRef(int32_t number)
{
    // number is 1-based and is kept only while that contact is valid.
    return ContactCallTypeCode(number - 1) >= 0 ? number : 0;
}
