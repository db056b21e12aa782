#pragma once
// The list model of the member pickers (zones, scan lists, roaming zones, group lists, a channel's
// scan lists), without widgets: keyed items numbered from 1, each with a text, sub-items 1, 2, ...
// (key and text each) and a tag; a current item and a selection; a one-off ascending sort by a
// column; the moves between two lists and the up and down moves of the original list-view
// helpers. A dialog's logic owns its lists; core/ui/ListView.h shows one in a QTreeWidget and
// hands the user's selection back.
//
// Numbers are 1-based; 0 means none. An operation on an item that is not there does nothing.
#include "core/ModPubFun.h"

#include <QString>
#include <vector>

class MemberList
{
public:
    struct SubItem
    {
        QString key;
        QString text;
        bool operator==(const SubItem&) const = default;
    };
    struct Item
    {
        QString key;
        QString text;
        std::vector<SubItem> sub; // sub[k - 1] is sub-item k
        QString tag;
        bool selected = false;
    };

    // What a bound view hears; the numbers are those after the change.
    class Observer
    {
    public:
        virtual ~Observer() = default;
        // Anything may have changed (fill, clear, sort).
        virtual void memberListReset() = 0;
        // Item n was appended or inserted.
        virtual void memberListInserted(int n) = 0;
        // Item n was removed (later items moved up by one).
        virtual void memberListRemoved(int n) = 0;
        // A text or key of item n changed.
        virtual void memberListChanged(int n) = 0;
        // The current item or the selection changed.
        virtual void memberListSelectionChanged() = 0;
        // The list is being destroyed.
        virtual void memberListDestroyed() = 0;
    };

    MemberList() = default;
    MemberList(const MemberList&) = delete;
    MemberList& operator=(const MemberList&) = delete;
    ~MemberList();

    // One observer at a time (the bound view); nullptr detaches.
    void setObserver(Observer* o) { observer_ = o; }
    Observer* observer() const { return observer_; }

    // More than one item may be selected (Ctrl/Shift in the view); off: one at most.
    void setMultiSelect(bool on);
    bool multiSelect() const { return multi_; }

    int count() const { return static_cast<int>(items_.size()); }
    const Item* item(int n) const;
    void clear();
    // Appends an item; returns its number.
    int add(const QString& key, const QString& text);
    // Replaces every item at once (one reset for the view); nothing selected afterwards.
    void assign(std::vector<Item> items);
    // Removes item n; the current item stays on the same item (none when it was n).
    void remove(int n);
    // Number of the first item with this key; 0 when none has it.
    int findKey(const QString& key) const;

    QString key(int n) const;
    QString text(int n) const;
    void setText(int n, const QString& text);
    // Key and text of sub-item sub (1-based) of item n; "" when it has none.
    QString subKey(int n, int sub) const;
    QString subText(int n, int sub) const;
    void setSubItem(int n, int sub, const QString& key, const QString& text);
    void setSubText(int n, int sub, const QString& text);
    // Text of column c: 0 the item text, k sub-item k.
    QString columnText(int n, int column) const;
    void setColumnText(int n, int column, const QString& text);
    QString tag(int n) const;
    void setTag(int n, const QString& tag);

    // The current item: the selected item the pickers act on; 0 when none.
    int current() const { return current_; }
    // Makes item n current and the only selected one; 0 clears current item and selection.
    void setCurrent(int n);
    // Makes item n current and selects it, leaving the others as they are.
    void setCurrentKeepSelection(int n);
    bool isSelected(int n) const;
    // With one selection at most, selecting n makes it current and the only one.
    void setSelected(int n, bool on);
    // Sets current item and selection together, as a view reports them (0 = no current item).
    void setSelection(int current, const std::vector<int>& selected);

    // Sorts the items once, ascending by the text of column, keeping the order of equal texts.
    // Texts compare as a list view does: letter case ignored, then by character code.
    void sortOnce(int column);
    // The order sortOnce uses.
    static bool TextLess(const QString& a, const QString& b);

private:
    Item* at(int n);
    void notifySelection();

    std::vector<Item> items_;
    int current_ = 0;
    bool multi_ = false;
    Observer* observer_ = nullptr;
};

namespace ModPubFun {

// Moves the current item of source to the end of target with key, text and sub-items
// 1..subItemCount; then makes current in source the item after it (or item 1 when it was the
// last and two or more remain) and removes it from source. Nothing without a current item.
void MoveSelectedListItem(MemberList& source, MemberList& target, int subItemCount);

// Tags "In" the selected items from item 1 upward, at most capacity - targetCount of them;
// returns the number of the last item tagged, 0 when none was.
int MarkSelectedItems(MemberList& list, int targetCount, int capacity);

// The multi-selection move: tags what fits, moves the current item off a leaving one, then moves
// every tagged item (key, text, sub-items 1 and 2) to target. multi 0 moves the current item as
// MoveSelectedListItem with 2 sub-items, without a capacity test.
void MoveMarkedListItems(MemberList& source, MemberList& target, int multi, int capacity);

// The entries FillComboFromListView makes of a list: sub-item 1 of each item as text, the item
// text as a number as item data (0 when it is not one).
std::vector<ComboItemRec> ComboEntriesFromList(const MemberList& list);

} // namespace ModPubFun

namespace ModShowFreFun {

// Sorts the items once, ascending by the text of column (0 the item text, k sub-item k).
void SortListView(MemberList& list, int column);
// Moves item row one place up: numbers every item "0001", "0002", ... in column, swaps the numbers
// of row and row - 1, and sorts by column. Nothing for the first item or one not present.
void MoveListItemUp(MemberList& list, int column, int row);
// The same one place down; nothing for the last item or one not present.
void MoveListItemDown(MemberList& list, int column, int row);

// The columns a member picker's order buttons use: the number and name to sort by, and the
// members' order key of Up and Down.
struct OrderColumns
{
    int number;
    int name;
    int order;
};
// The six order buttons of a member picker: 0 and 1 sort the members by number and by name, 2 and
// 3 move the current member one place up and down, 4 and 5 sort the available items. False for Up
// or Down with no current member (the caller shows its message).
bool OrderMembers(MemberList& available, MemberList& members, int button, const OrderColumns& columns);

} // namespace ModShowFreFun
