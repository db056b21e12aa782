// List views and combo boxes of the dialogs: member-picker moves, combo choice, captions, labels.
#include "core/ModFunLang.h"
#include "core/ModPubFun.h"
#include "core/ui/ListView.h"
#include "core/ui/ModPubFun_Captions.h"
#include "core/ui/ModPubFun_Controls.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace ModPubFun;

namespace {

// A member-picker list: key "N<n>", text n, sub-item 1 "Name<n>" (key "a<n>"), sub-item 2 order key.
void fillPicker(ListView& lv, int count, int first = 1)
{
    // Columns are set before any rows so that the sub-items written below have columns 1 and 2 to
    // go into.
    lv.setColumns({QStringLiteral("No."), QStringLiteral("Name"), QStringLiteral("Order")});
    // Rows run from first to first+count-1. Sub-item 2 is padded to four digits (12 becomes
    // "0012"), so text order matches number order up to 9999.
    for (int i = first; i < first + count; ++i) {
        const QString n = QString::number(i);
        const int item = lv.add(QStringLiteral("N") + n, n);
        lv.setSubItem(item, 1, QStringLiteral("a") + n, QStringLiteral("Name") + n);
        lv.setSubItem(item, 2, QStringLiteral("b") + n, n.rightJustified(4, u'0'));
    }
}

// Items are numbered from one: index 0 and indexes past count() return empty text, so the loop
// runs 1..count().
QStringList texts(const ListView& lv)
{
    QStringList out;
    for (int i = 1; i <= lv.count(); ++i)
        out << lv.text(i);
    return out;
}

// Clears the box first so refilling does not append. An empty QComboBox makes its first added
// entry current, so a freshly filled box has index 0 selected.
void fillCombo(QComboBox& combo, const std::vector<ComboItemRec>& entries)
{
    combo.clear();
    for (const auto& e : entries)
        AddComboItem(combo, e.Text, e.ItemData);
}

// Text "B" appears twice (data 20 and 50) and "b" once, so the tests can tell first-match lookups
// and case-sensitive lookups apart from exact text-plus-data matches.
const std::vector<ComboItemRec> kFive = {
    {QStringLiteral("A"), 10}, {QStringLiteral("B"), 20}, {QStringLiteral("C"), 30},
    {QStringLiteral("b"), 40}, {QStringLiteral("B"), 50}};

} // namespace

// Positions are one-based, findKey is case-sensitive and returns 0 when absent, and a current() of
// 0 means no item is selected.
TEST(ListControlListView, NumberedFromOneWithKeysTagsAndSort)
{
    ListView lv;
    fillPicker(lv, 3);
    EXPECT_EQ(lv.count(), 3);
    EXPECT_EQ(lv.key(1), QStringLiteral("N1"));
    EXPECT_EQ(lv.subKey(3, 1), QStringLiteral("a3"));
    EXPECT_EQ(lv.subText(3, 2), QStringLiteral("0003"));
    EXPECT_EQ(lv.findKey(QStringLiteral("N2")), 2);
    EXPECT_EQ(lv.findKey(QStringLiteral("n2")), 0);
    EXPECT_EQ(lv.text(0), QString());
    EXPECT_EQ(lv.text(4), QString());
    EXPECT_EQ(lv.current(), 0);
    lv.setTag(2, QStringLiteral("In"));
    EXPECT_EQ(lv.tag(2), QStringLiteral("In"));

    // One-off sort by the order column: the exchanged keys put row 3 before row 2.
    lv.setCurrent(3);
    // Swapping the order keys of rows 2 and 3 makes an ascending sort on column 2 give 1, 3, 2.
    lv.setSubText(2, 2, QStringLiteral("0003"));
    lv.setSubText(3, 2, QStringLiteral("0002"));
    lv.sortOnce(2);
    EXPECT_EQ(texts(lv), (QStringList{"1", "3", "2"}));
    // Row "3" was current at position 3; after the sort it sits at position 2, so current()
    // follows the row, not the position.
    EXPECT_EQ(lv.current(), 2); // the current item moved with its row
    // Sorting stays off after sortOnce, which is why the add below lands at the end instead of
    // being sorted into place.
    EXPECT_FALSE(lv.isSortingEnabled());
    lv.add(QStringLiteral("N0"), QStringLiteral("0"));
    EXPECT_EQ(lv.text(4), QStringLiteral("0")); // later items still append
}

TEST(ListControlMoveSelected, SelectionAfterMove)
{
    // selected 0 means nothing is current; subItems is how many sub-items MoveSelectedListItem
    // copies; currentAfter is the text of the new current item, with "" when nothing is selected.
    struct Case { int count; int selected; int subItems; QStringList sourceAfter; QString currentAfter; };
    const Case cases[] = {
        {3, 2, 2, {"1", "3"}, "3"},  // the item after it
        {3, 3, 2, {"1", "2"}, "1"},  // last moved: item 1
        {2, 2, 1, {"1"}, "1"},
        {1, 1, 2, {}, ""},           // only item: empty, nothing selected
        {3, 0, 2, {"1", "2", "3"}, ""}, // nothing selected: nothing moves
    };
    for (const Case& c : cases) {
        ListView source, target;
        fillPicker(source, c.count);
        // The target already holds item 9, so a moved item must be appended as row 2.
        fillPicker(target, 1, 9);
        source.setCurrent(c.selected);
        MoveSelectedListItem(source, target, c.subItems);
        EXPECT_EQ(texts(source), c.sourceAfter) << c.count << "/" << c.selected;
        // When current() is 0, text(0) is empty, so "" in currentAfter checks that nothing is
        // selected.
        EXPECT_EQ(source.text(source.current()), c.currentAfter) << c.count << "/" << c.selected;
        // With nothing selected the target must stay at its one pre-filled item.
        if (c.selected == 0) {
            EXPECT_EQ(target.count(), 1);
            continue;
        }
        ASSERT_EQ(target.count(), 2);
        const QString n = QString::number(c.selected);
        EXPECT_EQ(target.key(2), "N" + n);
        EXPECT_EQ(target.text(2), n);
        EXPECT_EQ(target.subKey(2, 1), "a" + n);
        EXPECT_EQ(target.subText(2, 1), "Name" + n);
        // With subItems 1 only sub-item 1 is copied. In case {2, 2, 1}, target row 2 has "Name2"
        // but empty order text.
        EXPECT_EQ(target.subText(2, 2), c.subItems >= 2 ? n.rightJustified(4, u'0') : QString());
    }
}

TEST(ListControlMarkSelected, TagsWhatFits)
{
    // The space left is capacity minus targetCount. The expected result is the index of the last
    // item tagged "In", or 0 when none fit or none are selected.
    struct Case { int targetCount; int capacity; std::set<int> selected; int result; std::set<int> tagged; };
    const Case cases[] = {
        {64, 64, {1, 2}, 0, {}},
        {65, 64, {1}, 0, {}},
        {62, 64, {2, 4, 5, 7, 8}, 4, {2, 4}},
        {0, 64, {3, 6}, 6, {3, 6}},
        {0, 64, {}, 0, {}},
    };
    for (const Case& c : cases) {
        ListView lv;
        lv.setMultiSelect(true);
        fillPicker(lv, 8);
        for (int i : c.selected)
            lv.setSelected(i, true);
        // For example, {62, 64, {2,4,5,7,8}}: 64-62 leaves room for 2, so items 2 and 4 are tagged
        // in order and 4 is returned.
        EXPECT_EQ(MarkSelectedItems(lv, c.targetCount, c.capacity), c.result) << c.targetCount;
        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(lv.tag(i) == QStringLiteral("In"), c.tagged.count(i) == 1) << "item " << i;
    }
}

TEST(ListControlMoveMarked, MovesTaggedAndKeepsCurrentOnAStayer)
{
    struct Case {
        // multi 0 means only the current item moves; targetCount is how many placeholder rows the
        // target holds before the move.
        int multi; int targetCount; std::set<int> selected; int current;
        QStringList sourceAfter; QStringList moved; QString currentAfter;
    };
    const Case cases[] = {
        {1, 0, {2, 3, 5}, 3, {"1", "4", "6"}, {"2", "3", "5"}, "4"},
        {1, 62, {2, 3, 5}, 2, {"1", "4", "5", "6"}, {"2", "3"}, "4"},  // 5 does not fit and stays
        {1, 0, {5, 6}, 6, {"1", "2", "3", "4"}, {"5", "6"}, "1"},      // no stayer after it: from the top
        {1, 0, {2}, 4, {"1", "3", "4", "5", "6"}, {"2"}, "4"},         // current not leaving: unchanged
        {1, 64, {2}, 2, {"1", "2", "3", "4", "5", "6"}, {}, "2"},      // full: nothing moves
        {1, 0, {1, 2, 3, 4, 5, 6}, 1, {}, {"1", "2", "3", "4", "5", "6"}, ""},
        {0, 70, {2, 3}, 3, {"1", "2", "4", "5", "6"}, {"3"}, "4"},     // single move, no capacity test
    };
    for (const Case& c : cases) {
        ListView source, target;
        source.setMultiSelect(true);
        fillPicker(source, 6);
        // Placeholders fill the target so the room is 64-targetCount. With 62 placeholders, only
        // items 2 and 3 of {2,3,5} fit.
        for (int i = 0; i < c.targetCount; ++i)
            target.add(QStringLiteral("T%1").arg(i), QStringLiteral("t"));
        // The current item is set without touching the selection, and the loop below sets every
        // selection flag, so the current item may be unselected (case {2} with current 4).
        source.setCurrentKeepSelection(c.current);
        for (int i = 1; i <= source.count(); ++i)
            source.setSelected(i, c.selected.count(i) == 1); // the current item may be unselected
        // The value 64 is the capacity; the multi flag chooses between moving tagged items and
        // moving only the current one.
        MoveMarkedListItems(source, target, c.multi, 64);
        EXPECT_EQ(texts(source), c.sourceAfter) << c.current;
        QStringList moved;
        // Moved items follow the placeholders. Each must keep its sub-item 2 order key and must
        // not carry the "In" tag into the target.
        for (int i = c.targetCount + 1; i <= target.count(); ++i) {
            moved << target.text(i);
            EXPECT_EQ(target.subText(i, 2), target.text(i).rightJustified(4, u'0'));
            EXPECT_TRUE(target.tag(i).isEmpty());
        }
        EXPECT_EQ(moved, c.moved) << c.current;
        EXPECT_EQ(source.text(source.current()), c.currentAfter) << c.current;
        // Stayers must not keep a tag either, including item 5 in the case where it was selected
        // but did not fit.
        for (int i = 1; i <= source.count(); ++i)
            EXPECT_TRUE(source.tag(i).isEmpty()) << "tag left on " << source.text(i).toStdString();
    }
}

// Each entry takes its text from sub-item 1 and its item data from the row number: rows 5, 6, 7
// give Name5 through Name7 with data 5 through 7.
TEST(ListControlFillCombo, FromListViewThenSelect)
{
    QComboBox combo;
    ListView lv;
    fillPicker(lv, 3, 5);
    const ComboItemRec none;
    // An empty record for the sister box means no entry is excluded, so the exact match Name6/6 at
    // index 1 is chosen.
    FillComboFromListView(lv, combo, {QStringLiteral("Name6"), 6}, none);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Name5"));
    EXPECT_EQ(ComboItemData(combo, 2), 7);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(GetComboItemRec(combo), (ComboItemRec{QStringLiteral("Name6"), 6}));

    // The sister combo box holds Name5: wanting the same picks another entry.
    FillComboFromListView(lv, combo, {QStringLiteral("Name5"), 5}, {QStringLiteral("Name5"), 5});
    // The wanted entry equals the sister's, so the first entry that differs from it in both text
    // and data is taken: Name6 at index 1.
    EXPECT_EQ(combo.currentIndex(), 1);

    ListView empty;
    // An empty list view empties the combo box, leaves nothing selected, and GetComboItemRec then
    // gives a default record.
    FillComboFromListView(empty, combo, {QStringLiteral("Name6"), 6}, none);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(GetComboItemRec(combo), none);
}

TEST(ListControlSelectComboItemRec, FourRules)
{
    const ComboItemRec none;
    struct Case { std::vector<ComboItemRec> entries; int current; ComboItemRec wanted; ComboItemRec other; int expected; };
    // Two entries differ only when both text and item data differ. In the case {B,99} against
    // {A,10} there is no exact match, so entry 1 (B/20) is the first unlike A/10.
    const Case cases[] = {
        // wanted equals other: first entry different in text and item data
        {kFive, -1, {"A", 10}, {"A", 10}, 1},
        // wanted differs: exact match of both text and item data
        {kFive, -1, {"B", 50}, {"A", 10}, 4},
        {kFive, -1, {"B", 50}, none, 4},
        // no exact match: first entry unlike other
        {kFive, 3, {"B", 99}, {"A", 10}, 1},
        // one entry equal to other: that entry
        {{{"A", 10}}, -1, {"A", 10}, {"A", 10}, 0},
        // other empty or with item data -1 never counts as the same
        {kFive, -1, {"", 30}, {"", 30}, 0},
        {kFive, -1, {"C", -1}, {"C", -1}, 0},
        // nothing unlike other: selection unchanged
        {{{"A", 10}, {"A", 11}}, 1, {"A", 10}, {"A", 10}, 1},
        {{}, 0, {"A", 10}, none, -1},
    };
    // Each case is checked twice: through the pure chooser, and through SelectComboItemRec on a
    // real combo box, which must give the same index.
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseComboItemRec(c.entries, c.current, c.wanted, c.other), c.expected)
            << qPrintable(c.wanted.Text) << c.wanted.ItemData;
        QComboBox combo;
        fillCombo(combo, c.entries);
        // This restores the case's starting selection, because fillCombo leaves entry 0 current.
        combo.setCurrentIndex(c.current);
        SelectComboItemRec(combo, c.wanted, c.other);
        EXPECT_EQ(combo.currentIndex(), c.expected);
    }
}

TEST(ListControlComboText, GetListItemAndDefaults)
{
    QComboBox combo;
    fillCombo(combo, kFive);
    QComboBox empty;
    struct Case { int index; QString item; QString def2; };
    // Indexes 7 and -1 are out of range: GetListItem falls back to entry 0 ("A"), while
    // GetListItemDef falls back to the given default index 2 ("C").
    const Case cases[] = {{0, "A", "A"}, {4, "B", "B"}, {7, "A", "C"}, {-1, "A", "C"}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetListItem(combo, c.index), c.item) << c.index;
        EXPECT_EQ(GetAnyListItem(*combo.model(), c.index), c.item) << c.index;
        EXPECT_EQ(GetListItemDef(c.index, combo, 2), c.def2) << c.index;
    }
    EXPECT_EQ(GetListItem(empty, 0), QString());
    // A default index that is itself out of range gives empty text rather than entry 0.
    EXPECT_EQ(GetListItemDef(7, combo, 9), QString());
    QListWidget list;
    list.addItems({QStringLiteral("x"), QStringLiteral("y")});
    // GetAnyListItem works on any item model, so a QListWidget gets the same fallback: index 5
    // yields entry 0, "x".
    EXPECT_EQ(GetAnyListItem(*list.model(), 1), QStringLiteral("y"));
    EXPECT_EQ(GetAnyListItem(*list.model(), 5), QStringLiteral("x"));
}

TEST(ListControlComboText, GetComboItemByText)
{
    struct Case { QString text; QString def; QString excluded; QString expected; };
    // Matching is exact and case-sensitive. A text equal to excluded returns the first entry whose
    // text differs from it, so "A" excluded gives "B".
    const Case cases[] = {
        {"B", "", "", "B"},
        {"B", "", "B", "A"},   // equal to excluded: first other text
        {"A", "", "A", "B"},
        {"b", "", "", "b"},    // case counts
        {"Z", "C", "", "C"},   // no match: default
        {"Z", "", "", "A"},    // no match, no default: entry 0
        {"B", "", "C", "B"},
    };
    QComboBox combo;
    fillCombo(combo, kFive);
    for (const Case& c : cases)
        EXPECT_EQ(GetComboItemByText(combo, c.text, c.def, c.excluded), c.expected) << qPrintable(c.text);
    QComboBox empty;
    EXPECT_EQ(GetComboItemByText(empty, "A", "C", ""), QString());
}

TEST(ListControlComboText, GetComboIndexByText)
{
    struct Case { QString text; int def; int expected; };
    // A non-empty text with no match gives 0, while an empty text gives the default (3). "c" does
    // not match "C", so it also gives 0.
    const Case cases[] = {{"C", 3, 2}, {"B", 3, 1}, {"Z", 3, 0}, {"", 3, 3}, {"c", -1, 0}};
    QComboBox combo;
    fillCombo(combo, kFive);
    for (const Case& c : cases)
        EXPECT_EQ(GetComboIndexByText(combo, c.text, c.def), c.expected) << qPrintable(c.text);
    QComboBox empty;
    EXPECT_EQ(GetComboIndexByText(empty, "A", 4), 4);
}

TEST(ListControlComboSet, ByTextIndexTextDataAndItemData)
{
    QComboBox combo;
    fillCombo(combo, kFive);
    QComboBox empty;
    struct TextCase { QString text; QString def; int expected; };
    // Each case starts from index 3, so an index left unchanged would show as a failure.
    for (const TextCase& c : {TextCase{"C", "", 2}, {"B", "", 1}, {"Z", "C", 2}, {"Z", "", 0}}) {
        combo.setCurrentIndex(3);
        SetComboByText(combo, c.text, c.def);
        EXPECT_EQ(combo.currentIndex(), c.expected) << qPrintable(c.text);
    }
    SetComboByText(empty, "A", "A");
    EXPECT_EQ(empty.currentIndex(), -1);

    struct IndexCase { int index; int expected; };
    // Entry 4's text is "B", so the first "B" (index 1) is selected. Out-of-range indexes 7 and -1
    // select entry 0.
    for (const IndexCase& c : {IndexCase{2, 2}, {4, 1}, {7, 0}, {-1, 0}}) { // entry 4 "B" selects the first "B"
        combo.setCurrentIndex(3);
        SetComboByIndex(combo, c.index);
        EXPECT_EQ(combo.currentIndex(), c.expected) << c.index;
    }

    struct TextDataCase { QString text; int32_t data; int expected; };
    // Both text and data must match: "B"/30 and "b"/20 have no match and fall back to entry 0.
    for (const TextDataCase& c : {TextDataCase{"B", 50, 4}, {"B", 20, 1}, {"B", 30, 0}, {"b", 20, 0}}) {
        combo.setCurrentIndex(3);
        SetComboByTextData(combo, c.text, c.data);
        EXPECT_EQ(combo.currentIndex(), c.expected) << qPrintable(c.text) << c.data;
    }

    struct DataCase { int32_t data; int expected; };
    // Unknown data 99 and -1 both select entry 0.
    for (const DataCase& c : {DataCase{30, 2}, {50, 4}, {-1, 0}, {99, 0}}) {
        combo.setCurrentIndex(3);
        SetComboByItemData(combo, c.data);
        EXPECT_EQ(combo.currentIndex(), c.expected) << c.data;
    }
    SetComboByItemData(empty, 1);
    SetComboByTextData(empty, "A", 1);
    SetComboByIndex(empty, 0);
    // On an empty box none of the setters can select anything, so the index stays -1.
    EXPECT_EQ(empty.currentIndex(), -1);
}

TEST(ListControlComboSet, ChoiceRaisesTheChangeSignal)
{
    QComboBox combo;
    fillCombo(combo, kFive);
    combo.setCurrentIndex(0);
    QSignalSpy spy(&combo, &QComboBox::currentIndexChanged);
    // Moving from index 0 to index 2 must emit currentIndexChanged exactly once.
    SetComboByItemData(combo, 30);
    EXPECT_EQ(spy.count(), 1);
}

TEST(ListControlComboData, ItemDataAndCopy)
{
    QComboBox source;
    fillCombo(source, kFive);
    // The default -7 is returned only when nothing is current (index -1).
    EXPECT_EQ(GetComboItemData(source, -7), 10); // entry 0 got selected when filled
    source.setCurrentIndex(-1);
    EXPECT_EQ(GetComboItemData(source, -7), -7);
    source.setCurrentIndex(3);
    EXPECT_EQ(GetComboItemData(source, -7), 40);

    QComboBox target;
    fillCombo(target, {{"old", 1}});
    QSignalSpy spy(&target, &QComboBox::currentIndexChanged);
    // The old "old" entry is replaced. The copy leaves the target with no selection and emits no
    // currentIndexChanged, even though "old" was selected before.
    CopyComboList(source, target);
    ASSERT_EQ(target.count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(target.itemText(i), kFive[i].Text);
        EXPECT_EQ(ComboItemData(target, i), kFive[i].ItemData);
    }
    EXPECT_EQ(target.currentIndex(), -1);
    EXPECT_EQ(spy.count(), 0);
}

TEST(DialogCaptions, OkCancelCaptionsOnly)
{
    QWidget form;
    auto* ok = new QPushButton(QStringLiteral("design OK"), &form);
    ok->setObjectName(QStringLiteral("CommandOK"));
    ok->setGeometry(10, 20, 75, 25);
    auto* other = new QPushButton(QStringLiteral("keep"), &form);
    // Only the button named CommandOK gets a caption here. Its geometry and the unnamed button's
    // text must not change, and a missing CommandCANCEL is simply skipped.
    SetOkCancelCaption(&form); // no CommandCANCEL on this form: skipped
    EXPECT_EQ(ok->text(), ModFunLang::GetLangText(90000, QStringLiteral("OTHER")));
    EXPECT_EQ(ok->geometry(), QRect(10, 20, 75, 25));
    EXPECT_EQ(other->text(), QStringLiteral("keep"));

    auto* cancel = new QPushButton(QStringLiteral("design Cancel"), &form);
    cancel->setObjectName(QStringLiteral("CommandCANCEL"));
    SetOkCancelCaption(&form);
    // The Cancel caption comes from language entry 90001 in the "OTHER" section, just as OK uses
    // 90000.
    EXPECT_EQ(cancel->text(), ModFunLang::GetLangText(90001, QStringLiteral("OTHER")));
    // A null form must be accepted without a crash.
    SetOkCancelCaption(nullptr);
}

TEST(DialogCaptions, EnterInAListNeverPressesTheOkButtons)
{
    QDialog dlg;
    auto* layout = new QVBoxLayout(&dlg);
    auto* combo = new QComboBox(&dlg);
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    layout->addWidget(combo);
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    // AddOkCancelButtons returns the widget that holds the buttons and hands both buttons back
    // through the reference arguments.
    layout->addWidget(AddOkCancelButtons(&dlg, ok, cancel));
    QSignalSpy pressed(ok, &QPushButton::clicked);
    dlg.show();
    // The dialog must be the active window so that the key click reaches the focused combo box.
    QApplication::setActiveWindow(&dlg);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_FALSE(ok->isDefault());
    // The OK button is not the default button, so Return in the combo box does not click it.
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(ok->objectName(), QStringLiteral("CommandOK"));
    EXPECT_EQ(cancel->objectName(), QStringLiteral("CommandCANCEL"));
}

TEST(DialogCaptions, LabelRightEdgeStaysGapBeforeField)
{
    struct Case { int labelWidth; double gapTwips; int expectedLeft; };
    // field at x 200; 100 twips = 7 pixels (rounded), 50 twips = 3
    const Case cases[] = {{80, 100, 113}, {120, 100, 73}, {80, 50, 117}, {80, 0, 120}};
    for (const Case& c : cases) {
        QWidget form;
        auto* text = new QLineEdit(&form);
        text->setGeometry(200, 40, 100, 20);
        auto* combo = new QComboBox(&form);
        combo->setGeometry(200, 70, 100, 20);
        auto* l1 = new QLabel(&form);
        l1->setGeometry(0, 40, c.labelWidth, 20);
        auto* l2 = new QLabel(&form);
        l2->setGeometry(0, 70, c.labelWidth, 20);
        SetLabelLeftOfText(l1, text, c.gapTwips);
        SetLabelLeftOfCombo(l2, combo, c.gapTwips);
        // Only the left edge moves; top, width and height stay as set.
        EXPECT_EQ(l1->geometry(), QRect(c.expectedLeft, 40, c.labelWidth, 20)) << c.labelWidth;
        EXPECT_EQ(l2->geometry(), QRect(c.expectedLeft, 70, c.labelWidth, 20)) << c.labelWidth;
    }
    // 1500 / 15 = 100 pixels, and 7 × 15 = 105 twips.
    EXPECT_EQ(TwipsToPixels(1500), 100);
    EXPECT_EQ(PixelsToTwips(7), 105);
}
