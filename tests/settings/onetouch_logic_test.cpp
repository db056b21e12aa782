// The one-touch dialog's logic without widgets: cell texts and editability, the editors' choices
// and the rules that store their values.
#include "support/OneTouchFixture.h"

#include "core/ModPubFun.h"

#include <cstring>

namespace {

using Logic = Frm_OneKey_Logic;

// Test fixture over OneTouchTest with two helpers that drive a list editor by the value an entry
// stores rather than by its position.
class OneTouchLogic : public OneTouchTest
{
protected:
    // Opens the editor of a list cell, picks the entry storing value, and commits.
    void pick(Logic& l, int grid, int row, int col, int32_t value)
    {
        // A gtest ASSERT returns from this helper only, so the calling test keeps running after a
        // failed open or a missing value.
        ASSERT_TRUE(l.OpenEditor(grid, row, col)) << grid << "/" << row << "/" << col;
        const auto& items = l.editor().items;
        // Scans every entry and keeps the last index whose ItemData equals value, or -1 when none
        // does; for the offer {0, 1, 5, 6, 4} and value 4, at ends as 4.
        int at = -1;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].ItemData == value)
                at = static_cast<int>(i);
        ASSERT_GE(at, 0) << "value " << value << " is offered";
        // Selection is by position in the offered list, so the found index is what gets committed.
        l.setEditorSelection(at);
        l.CommitEdit();
    }
    // Reduces offered entries to their stored values in offer order, so a whole list is checked in
    // one comparison.
    static std::vector<int32_t> data(const std::vector<ComboItemRec>& items)
    {
        std::vector<int32_t> out;
        for (const auto& i : items)
            out.push_back(i.ItemData);
        return out;
    }
};

TEST_F(OneTouchLogic, GridsHeadersLabelsAndFirstRows)
{
    // Row 1 of grid 0 is quick call 1: kind 1 with target 3.
    gOneTouch.QuickCalls[0] = {1, 3};
    gOneTouch.QuickCalls[1] = {9, 0};  // a kind outside the list shows as it is stored
    setStatus(0, "Hello");
    gOneTouch.StatusMsgs[1].Valid = 0;
    gOneTouch.StatusMsgs[1].Content = QStringLiteral("old");
    Logic l;
    l.Form_Load();
    // Each grid has one header row over its records: 4 quick calls, 32 status messages and 6 keys.
    EXPECT_EQ(Logic::RowCount(0), 5);
    EXPECT_EQ(Logic::RowCount(1), 33);
    EXPECT_EQ(Logic::RowCount(2), 7);
    EXPECT_EQ(l.cell(0, 0, 0), text(30310));
    EXPECT_EQ(l.cell(0, 0, 2), text(30312));
    EXPECT_EQ(l.cell(1, 0, 1), text(30321));
    EXPECT_EQ(l.cell(2, 0, 0), text(30330));
    // Column 1 of the keys grid is hidden (zero twips), so its header is empty.
    EXPECT_EQ(l.cell(2, 0, 1), QString());
    EXPECT_EQ(l.cell(2, 0, 6), text(30336));
    EXPECT_EQ(l.cell(1, 32, 0), QStringLiteral("32"));
    EXPECT_EQ(l.cell(2, 1, 0), text(30064));
    EXPECT_EQ(l.cell(2, 6, 0), text(30069));
    EXPECT_EQ(l.cell(0, 1, 1), text(30351));
    EXPECT_EQ(l.cell(0, 1, 2), QStringLiteral("3"));
    EXPECT_EQ(l.cell(0, 2, 1), ModPubFun::KeptEntryText(9));
    // A stored target of 0 shows the none text.
    EXPECT_EQ(l.cell(0, 2, 2), text(30350));
    EXPECT_EQ(l.cell(1, 1, 1), QStringLiteral("Hello"));
    EXPECT_EQ(l.cell(1, 2, 1), QString());
    EXPECT_EQ(Logic::ColumnTwips(2, 1), 0);
    EXPECT_EQ(Logic::ColumnTwips(2, 6), 7200);
    EXPECT_EQ(Logic::ColumnTwips(1, 1), 7200);
}

TEST_F(OneTouchLogic, KindChangeKeepsTheTargetOnlyWhereTheNewListDefinesIt)
{
    // Each case says which kind quick call 2 is switched to, whether entry 5 exists in that kind's
    // list, and the target expected after the switch.
    struct Case
    {
        const char* what;
        int newKind;
        bool defineInNewList;
        int16_t expected;
    };
    const Case cases[] = {
        {"two-tone, entry 5 defined", 2, true, 5},
        {"two-tone, entry 5 not defined", 2, false, 0},
        {"off", 0, true, 0},
        {"ZDC1200, ID 5 defined", 4, true, 5},
        {"ZDC1200, ID 5 not defined", 4, false, 0},
        {"five-tone, ID 5 defined", 3, true, 5},
    };
    for (const Case& c : cases) {
        // Each case starts from a cleared codeplug so definitions from the previous case cannot
        // leak into it.
        ResetCodeplugState();
        // DTMF entry 5 is always defined, so the stored DTMF target 5 is valid before the switch.
        defineDtmf(5);
        if (c.defineInNewList) {
            defineTone2(5);
            defineMdc(5);
            defineTone5(5);
        }
        gOneTouch.QuickCalls[1] = {1, 5};
        Logic l;
        l.Form_Load();
        // Column 1 of row 2 is the kind of quick call 2. For example, two-tone with entry 5
        // undefined stores target 0 and shows the none text; off stores 0 even though every list
        // defines 5.
        pick(l, 0, 2, 1, c.newKind);
        EXPECT_EQ(l.edit().QuickCalls[1].Kind, c.newKind) << c.what;
        EXPECT_EQ(l.edit().QuickCalls[1].Call_ID, c.expected) << c.what;
        EXPECT_EQ(l.cell(0, 2, 2), c.expected ? QString::number(c.expected) : text(30350)) << c.what;
    }
}

TEST_F(OneTouchLogic, TargetListOffersDefinedEntriesAndNoneStoresZero)
{
    defineDtmf(2);
    defineDtmf(7);
    gOneTouch.QuickCalls[0] = {1, 7};
    // Quick call 3 is off but still holds a stale target 4.
    gOneTouch.QuickCalls[2] = {0, 4};
    Logic l;
    l.Form_Load();
    EXPECT_FALSE(l.OpenEditor(0, 3, 2)) << "a quick call that is off has no target to choose";
    ASSERT_TRUE(l.OpenEditor(0, 1, 2));
    // The none entry comes first, then the defined DTMF entries in ascending order.
    EXPECT_EQ(data(l.editor().items), (std::vector<int32_t>{0, 2, 7}));
    EXPECT_EQ(l.editor().items[0].Text, text(30350));
    // Entry 7 is at index 2 of {0, 2, 7}.
    EXPECT_EQ(l.editor().selected, 2) << "preset on the stored target";
    l.setEditorSelection(0);
    l.CommitEdit();
    EXPECT_EQ(l.edit().QuickCalls[0].Call_ID, 0);
    EXPECT_EQ(l.cell(0, 1, 2), text(30350));
    // No ZDC1200 IDs are defined in this test, so that kind's list holds only the none entry.
    EXPECT_EQ(Logic::FillSignalTargetList(4).size(), 1u) << "no ZDC1200 IDs: the none entry only";
}

TEST_F(OneTouchLogic, StatusTextRules)
{
    setStatus(0, "Keep me");
    Logic l;
    l.Form_Load();

    // Blanks only: not valid, the old text stays in the record, the cell is empty.
    ASSERT_TRUE(l.OpenEditor(1, 1, 1));
    EXPECT_EQ(l.editor().text, QStringLiteral("Keep me"));
    l.setEditorText(QStringLiteral("   "));
    l.CommitEdit();
    EXPECT_EQ(l.edit().StatusMsgs[0].Valid, 0);
    EXPECT_EQ(ModShowFreFun::RTrimNul(l.edit().StatusMsgs[0].Content), QStringLiteral("Keep me"));
    EXPECT_EQ(l.cell(1, 1, 1), QString());

    // A short text gets one NUL and blanks; the box stops at the 31 bytes the radio keeps.
    ASSERT_TRUE(l.OpenEditor(1, 2, 1));
    // Trailing blanks are dropped before the NUL: "Hi", one NUL and 29 blanks make 2 + 1 + 29 = 32
    // characters, the same as 31 bytes of text plus a NUL.
    l.setEditorText(QStringLiteral("Hi  "));
    l.CommitEdit();
    const StatusMsgRec& s2 = l.edit().StatusMsgs[1];
    EXPECT_EQ(s2.Valid, 1);
    EXPECT_EQ(s2.Content.str(), QStringLiteral("Hi") + QChar(u'\0') + QString(29, u' '));
    const QString full(31, u'x');
    ASSERT_TRUE(l.OpenEditor(1, 3, 1));
    // setEditorText returns the text actually kept, already cut to 31 characters.
    EXPECT_EQ(l.setEditorText(full + QStringLiteral("yz")), full) << "cut to 31 bytes while typing";
    l.CommitEdit();
    EXPECT_EQ(l.edit().StatusMsgs[2].Content.str(), full + QChar(u'\0'));
    EXPECT_EQ(l.edit().StatusMsgs[2].ID, gOneTouch.StatusMsgs[2].ID) << "the number never changes";

    // The second commit of the same cell stores nothing: the editor is hidden.
    OneTouchRec before = l.edit();
    // After the commit, editGrid and editRow still name the last edited cell, status row 3.
    l.CommitEdit();
    EXPECT_EQ(l.edit(), before);
    EXPECT_EQ(l.editGrid(), 1);
    EXPECT_EQ(l.editRow(1), 3);
}

TEST_F(OneTouchLogic, HeadersLabelsAndDisabledCellsOpenNothing)
{
    // Attribute 0 on key 1 leaves only its attribute column editable.
    gOneTouch.OneKeys[0].CallAttr = 0;
    Logic l;
    l.Form_Load();
    for (int g = 0; g < 3; ++g) {
        EXPECT_FALSE(l.OpenEditor(g, 0, 1)) << "header of grid " << g;
        EXPECT_FALSE(l.OpenEditor(g, 1, 0)) << "label of grid " << g;
    }
    // -1 means no editor is open.
    EXPECT_EQ(l.editGrid(), -1);
    EXPECT_TRUE(l.cellEnabled(2, 1, 3));
    for (int c = 4; c <= 6; ++c) {
        EXPECT_FALSE(l.cellEnabled(2, 1, c)) << c;
        EXPECT_FALSE(l.OpenEditor(2, 1, c)) << c;
    }
    EXPECT_FALSE(l.OpenEditor(2, 1, 1)) << "a hidden column";
    EXPECT_TRUE(l.cellEnabled(0, 1, 2)) << "quick-call and status cells are all editable";
}

TEST_F(OneTouchLogic, CallKindChoicesByContactTypeStoreTheFullListPosition)
{
    // Each pair maps a contact call-type code (-1 for no contact) to the call kinds offered, as
    // positions in the full call-kind list.
    const std::pair<int, std::vector<int32_t>> table[] = {
        {-1, {0, 5, 6}},
        {0, {0, 1, 5, 6}},
        {1, {0, 2, 5, 6, 7, 8, 9}},
        {2, {0, 3, 5, 6}},
    };
    for (const auto& [d, kinds] : table) {
        const auto items = Logic::FillCallKindChoices(d);
        EXPECT_EQ(data(items), kinds) << "d = " << d;
        // Every offered entry's text must equal the full list's text at the position it stores.
        for (const auto& i : items)
            EXPECT_EQ(i.Text, Logic::CallKindList()[static_cast<std::size_t>(i.ItemData)].Text);
    }
    addContact(3, 0, 1001, "Priv");  // call type 0 -> type code 1
    // Key 1 names contact 4, the contact at index 3, with call kind 0.
    setContactKey(0, 4, 0);
    Logic l;
    l.Form_Load();
    ASSERT_TRUE(l.OpenEditor(2, 1, 5));
    ASSERT_EQ(l.editor().items.size(), 7u);
    l.setEditorSelection(5);  // the sixth entry offered: call kind 8
    l.CommitEdit();
    EXPECT_EQ(l.edit().OneKeys[0].CallKind, 8);
    EXPECT_EQ(l.cell(2, 1, 5), text(30385));
    // ContactCallTypeCode takes a contact index; an index with no valid contact, or one out of
    // range, gives -1.
    EXPECT_EQ(Logic::ContactCallTypeCode(3), 1);
    EXPECT_EQ(Logic::ContactCallTypeCode(4), -1);
    EXPECT_EQ(Logic::ContactCallTypeCode(-1), -1);
    EXPECT_EQ(Logic::ContactCallTypeCode(10000), -1);
}

TEST_F(OneTouchLogic, PresetMessageKindShowsAndOffersTheValidPresetMessages)
{
    addContact(0, 1, 200, "Group");
    // Key 2 names contact 1 with call kind 4, the preset-message kind.
    setContactKey(1, 1, 4);
    gOneTouch.OneKeys[1].Content_ID = 3;
    // A preset at index 2 is offered as content number 3, and one at index 5 as 6.
    addPreset(2, "Line one\r\nLine two");
    addPreset(5, "Other");
    Logic l;
    l.Form_Load();
    EXPECT_EQ(l.cell(2, 2, 5), text(30360));
    EXPECT_TRUE(l.cellEnabled(2, 2, 6));
    // The CR LF inside a preset shows as "|".
    EXPECT_EQ(l.cell(2, 2, 6), QStringLiteral("Line one|Line two"));
    ASSERT_TRUE(l.OpenEditor(2, 2, 6));
    EXPECT_EQ(data(l.editor().items), (std::vector<int32_t>{0, 3, 6}));
    // The stored content 3 is preselected at index 1.
    EXPECT_EQ(l.editor().selected, 1);
    l.CommitEdit();
    EXPECT_EQ(l.edit().OneKeys[1].Content_ID, 3);
    ASSERT_TRUE(l.OpenEditor(2, 2, 5));
    // Kind 4 is never offered: the stored 4 shows as an extra entry, chosen, that stores nothing.
    EXPECT_EQ(data(l.editor().items), (std::vector<int32_t>{0, 1, 5, 6, 4}));
    EXPECT_EQ(l.editor().items.back().Text, ModPubFun::KeptEntryText(text(30360)));
    EXPECT_EQ(l.editor().selected, 4);
    // Closes the open editor without committing it.
    l.HideEditors();

    // A preset message the file holds no text for (as after a radio read) is the radio's own: the
    // key shows and keeps its number.
    gOneTouch.OneKeys[1].Content_ID = 7;
    Logic r;
    r.Form_Load();
    // No preset text exists for content 7, so its number is shown.
    EXPECT_EQ(r.cell(2, 2, 6), QStringLiteral("7"));
    ASSERT_TRUE(r.OpenEditor(2, 2, 6));
    EXPECT_EQ(r.editor().items.back().Text, ModPubFun::KeptEntryText(7));
    r.CommitEdit();
    EXPECT_EQ(r.edit().OneKeys[1].Content_ID, 7);
}

TEST_F(OneTouchLogic, StatusContentFollowsTheEditsOfTheStatusTab)
{
    addContact(0, 1, 200, "Group");
    // Call kind 6 takes a status message as content; content 2 is status message 2.
    setContactKey(0, 1, 6);
    gOneTouch.OneKeys[0].Content_ID = 2;
    setStatus(1, "Two");
    Logic l;
    l.Form_Load();
    EXPECT_EQ(l.cell(2, 1, 6), QStringLiteral("Two"));
    // Status row 4 is edited only in the dialog's working copy.
    ASSERT_TRUE(l.OpenEditor(1, 4, 1));
    l.setEditorText(QStringLiteral("Four"));
    l.CommitEdit();
    ASSERT_TRUE(l.OpenEditor(2, 1, 6));
    // The offer follows that working copy, so the new message 4 appears next to message 2.
    EXPECT_EQ(data(l.editor().items), (std::vector<int32_t>{0, 2, 4}));
    l.setEditorSelection(2);
    l.CommitEdit();
    EXPECT_EQ(l.cell(2, 1, 6), QStringLiteral("Four"));

    // Changing the call kind keeps the content number; kinds without content show none.
    ASSERT_TRUE(l.OpenEditor(2, 1, 5));
    // Contact 1 has call-type code 0, which offers {0, 1, 5, 6}; index 2 is call kind 5.
    l.setEditorSelection(2);  // call kind 5
    l.CommitEdit();
    // The content number survives the kind change, but a kind without content shows none and the
    // cell is disabled.
    EXPECT_EQ(l.edit().OneKeys[0].Content_ID, 4);
    EXPECT_EQ(l.cell(2, 1, 6), text(30350));
    EXPECT_FALSE(l.cellEnabled(2, 1, 6));
}

// A key names a status message by its place, as the radio does: one numbered otherwise (a list
// import that moved it kept its old number) is offered under its place.
TEST_F(OneTouchLogic, StatusContentIsOfferedByPlace)
{
    addContact(0, 1, 200, "Group");
    setContactKey(0, 1, 6);
    setStatus(2, "Three");
    // The message at place 3 carries ID 7, yet it is offered and stored as 3.
    gOneTouch.StatusMsgs[2].ID = 7;
    Logic l;
    l.Form_Load();
    ASSERT_TRUE(l.OpenEditor(2, 1, 6));
    EXPECT_EQ(data(l.editor().items), (std::vector<int32_t>{0, 3}));
    l.setEditorSelection(1);
    l.CommitEdit();
    EXPECT_EQ(l.edit().OneKeys[0].Content_ID, 3);
    EXPECT_EQ(l.cell(2, 1, 6), QStringLiteral("Three"));
}

TEST_F(OneTouchLogic, OpenAndOkWithoutEditsChangesNothingAndAnEditedKeyIsTidied)
{
    gOneTouch.QuickCalls[0] = {2, 9};  // two-tone 9 not defined: kept, nobody re-checks it
    setStatus(4, "Five");
    addContact(0, 1, 100, "Group");   // type code 0 -> call kind 1
    addContact(1, 2, 101, "All");     // type code 2 -> call kind 3
    for (auto& k : gOneTouch.OneKeys)
        k.Kind = 1;
    setContactKey(0, 1, 2);
    setContactKey(1, 2, 1);
    setContactKey(2, 7, 3);  // contact position 6 is not valid
    setContactKey(3, 1, 5);
    gOneTouch.OneKeys[4].CallAttr = 1;
    gOneTouch.OneKeys[4].CallList = 3;
    setContactKey(8, 2, 1);  // key 9: no row, never touched
    // Snapshot of the whole record, taken before the dialog loads it.
    const OneTouchRec before = gOneTouch;

    Logic l;
    l.Form_Load();
    EXPECT_EQ(l.cell(2, 1, 5), text(30359)) << "the stored call kind is shown";
    EXPECT_EQ(l.cell(2, 5, 4), text(30350)) << "a quick call switched off shows none";
    // Ok writes the working copy back to gOneTouch; untouched keys stay unchanged, Kind 1, stale
    // call kinds, an invalid contact and all.
    l.Ok();
    EXPECT_EQ(gOneTouch, before);

    // A key the user changes is tidied: Kind back to 0, a voice call kind follows the contact.
    ContactPicker::function() = [](bool, const QString&, int32_t) {
        return ContactPicker::Result{true, QStringLiteral("Group"), 100};
    };
    // Form_Load reloads the working copy from gOneTouch, which still equals before.
    l.Form_Load();
    // Column 4 of row 2 is key 2's target; key 2 names a contact, so a contact button opens.
    ASSERT_TRUE(l.OpenEditor(2, 2, 4));
    // The stubbed picker answers call ID 100, contact index 0, so key 2 gets CallList 1 and
    // call-type code 0 gives call kind 1.
    ASSERT_TRUE(l.PickContact());
    l.Ok();
    EXPECT_EQ(gOneTouch.OneKeys[1].Kind, 0);
    EXPECT_EQ(gOneTouch.OneKeys[1].CallList, 1);
    EXPECT_EQ(gOneTouch.OneKeys[1].CallKind, 1);
    OneTouchRec expected = before;
    expected.OneKeys[1] = gOneTouch.OneKeys[1];
    EXPECT_EQ(gOneTouch, expected) << "nothing else changes";
}

TEST_F(OneTouchLogic, QuickCallTargetsOfKeys)
{
    gOneTouch.QuickCalls[0] = {1, 0};
    gOneTouch.QuickCalls[2] = {3, 0};
    // Attribute 1 makes key 1's target a quick call, number 1.
    gOneTouch.OneKeys[0].CallAttr = 1;
    gOneTouch.OneKeys[0].CallList = 1;
    Logic l;
    l.Form_Load();
    EXPECT_EQ(l.cell(2, 1, 4), QStringLiteral("QuickCall 1"));
    // A quick-call target has no call kind to choose.
    EXPECT_FALSE(l.cellEnabled(2, 1, 5));
    ASSERT_TRUE(l.OpenEditor(2, 1, 4));
    EXPECT_EQ(l.editor().kind, Logic::Editor::QuickCall);
    // Only quick calls 1 and 3 are on here, so the offer is none, 1 and 3.
    EXPECT_EQ(data(l.editor().items), (std::vector<int32_t>{0, 1, 3})) << "only quick calls that are on";
    EXPECT_EQ(l.editor().items[2].Text, QStringLiteral("QuickCall 3"));
    l.setEditorSelection(2);
    l.CommitEdit();
    EXPECT_EQ(l.edit().OneKeys[0].CallList, 3);
    EXPECT_EQ(l.cell(2, 1, 4), QStringLiteral("QuickCall 3"));
}

TEST_F(OneTouchLogic, AttributeChangesNeverReinterpretTheTarget)
{
    addContact(0, 1, 100, "First");
    addContact(1, 1, 101, "Second");
    gOneTouch.QuickCalls[1] = {1, 0};
    Logic l;
    // Attribute codes: 1 is a quick call and 2 a contact, so key 1 names quick call 2.
    gOneTouch.OneKeys[0].CallAttr = 1;
    gOneTouch.OneKeys[0].CallList = 2;
    // Key 2 names contact 2.
    setContactKey(1, 2, 1);
    gOneTouch.OneKeys[2].CallAttr = 1;
    gOneTouch.OneKeys[2].CallList = 2;
    gOneTouch.OneKeys[3].CallAttr = 0;
    gOneTouch.OneKeys[3].CallList = 0;
    l.Form_Load();
    // Switching key 1 to a contact clears its target rather than reading 2 as a contact number.
    pick(l, 2, 1, 3, 2);
    EXPECT_EQ(l.edit().OneKeys[0].CallList, 0) << "quick call 2 is no contact";
    EXPECT_EQ(l.cell(2, 1, 4), text(30350));
    // Key 2 switched to a quick call loses its target in the same way.
    pick(l, 2, 2, 3, 1);
    EXPECT_EQ(l.edit().OneKeys[1].CallList, 0) << "contact 2 is no quick call";
    pick(l, 2, 3, 3, 0);
    EXPECT_EQ(l.edit().OneKeys[2].CallList, 0) << "none";
    EXPECT_EQ(l.edit().OneKeys[2].CallKind, gOneTouch.OneKeys[2].CallKind) << "call kind and content stay";
    // Picking the attribute a key already has stores it again.
    pick(l, 2, 2, 3, 1);
    EXPECT_EQ(l.edit().OneKeys[1].CallAttr, 1);
}

TEST_F(OneTouchLogic, ContactPickStoresTheFirstContactWithTheCallId)
{
    // Two contacts share call ID 500, at indexes 2 and 7.
    addContact(2, 1, 500, "Twin A");
    addContact(7, 1, 500, "Twin B");
    addContact(9, 0, 77, "Other");
    // Key 1 names contact 10, index 9, "Other" with call ID 77.
    setContactKey(0, 10, 2);
    struct Call
    {
        bool allowNone;
        QString name;
        int32_t callId;
    };
    std::vector<Call> calls;
    ContactPicker::Result answer{true, QStringLiteral("Twin B"), 500};
    // The stubbed picker records each call's arguments and returns whatever answer holds at that
    // moment.
    ContactPicker::function() = [&](bool allowNone, const QString& name, int32_t callId) {
        calls.push_back({allowNone, name, callId});
        return answer;
    };
    Logic l;
    l.Form_Load();
    EXPECT_EQ(l.cell(2, 1, 4), QStringLiteral("Other"));
    // keyContactCode gives the call ID of the contact a key names.
    EXPECT_EQ(l.keyContactCode(1), 77);
    ASSERT_TRUE(l.OpenEditor(2, 1, 4));
    EXPECT_EQ(l.editor().kind, Logic::Editor::Contact);
    EXPECT_EQ(l.editor().caption, QStringLiteral("Other"));
    EXPECT_EQ(l.editor().callId, 77);
    ASSERT_TRUE(l.PickContact());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].allowNone);
    EXPECT_EQ(calls[0].name, QStringLiteral("Other"));
    EXPECT_EQ(calls[0].callId, 77);
    // The picker answered "Twin B", but the call ID is looked up from the first contact: index 2,
    // CallList 3.
    EXPECT_EQ(l.edit().OneKeys[0].CallList, 3) << "the first contact with call ID 500";
    EXPECT_EQ(l.cell(2, 1, 4), QStringLiteral("Twin A"));
    EXPECT_FALSE(l.editor().visible);
    EXPECT_EQ(l.edit().OneKeys[0].CallKind, 1) << "the call kind follows the new contact's type";

    // Closing the picker without a pick changes nothing and leaves the button open.
    ASSERT_TRUE(l.OpenEditor(2, 1, 4));
    // A result whose first field is false is the picker closed without a pick.
    answer = {false, QStringLiteral("ignored"), 9};
    EXPECT_FALSE(l.PickContact());
    EXPECT_TRUE(l.editor().visible);
    EXPECT_EQ(l.edit().OneKeys[0].CallList, 3);

    // The none entry stores 0 and shows the none text.
    answer = {true, text(30350), -1};
    ASSERT_TRUE(l.PickContact());
    EXPECT_EQ(l.edit().OneKeys[0].CallList, 0);
    EXPECT_EQ(l.cell(2, 1, 4), text(30350));
    EXPECT_EQ(l.keyContactCode(1), -1);
}

} // namespace
