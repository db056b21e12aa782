/*
 * Keeps the items of a list view as a plain vector, numbered from 1 the way the editors count
 * them. Each list has a current item, a selection flag per item, and an optional observer that is
 * told of each insert, removal, change, reset and selection change. ModPubFun moves items from one
 * list to another, either the current item or every selected item up to a capacity, by tagging the
 * leaving items and then copying and removing them. ModShowFreFun orders members with stable sorts
 * on a column, and moves one item up or down by renumbering an order column and sorting on it.
 */
#include "core/MemberList.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <numeric>

// The observer hears of the destruction while the items still exist.
MemberList::~MemberList()
{
    if (observer_)
        observer_->memberListDestroyed();
}

void MemberList::setMultiSelect(bool on)
{
    if (multi_ == on)
        return;
    multi_ = on;
    // When leaving multi-select, setCurrent clears every other flag, so at most the current item
    // stays selected.
    if (!multi_)
        setCurrent(current_);
}

const MemberList::Item* MemberList::item(int n) const
{
    // n counts from 1; 0 or any number out of range gives nullptr, which the getters turn into an
    // empty result.
    return n >= 1 && n <= count() ? &items_[static_cast<std::size_t>(n - 1)] : nullptr;
}

MemberList::Item* MemberList::at(int n)
{
    return n >= 1 && n <= count() ? &items_[static_cast<std::size_t>(n - 1)] : nullptr;
}

void MemberList::notifySelection()
{
    if (observer_)
        observer_->memberListSelectionChanged();
}

void MemberList::clear()
{
    // Going through assign gives the observer one reset instead of one removal per item.
    assign({});
}

int MemberList::add(const QString& key, const QString& text)
{
    items_.push_back(Item{key, text, {}, {}, false});
    if (observer_)
        observer_->memberListInserted(count());
    return count();
}

void MemberList::assign(std::vector<Item> items)
{
    // All items are replaced with a single reset notice; selection flags in the incoming items are
    // dropped and nothing is current.
    items_ = std::move(items);
    for (Item& i : items_)
        i.selected = false;
    current_ = 0;
    if (observer_)
        observer_->memberListReset();
}

void MemberList::remove(int n)
{
    if (!item(n))
        return;
    items_.erase(items_.begin() + (n - 1));
    // Example: with item 5 current, removing item 3 makes current 4, so it still names the same
    // item; removing item 5 itself leaves nothing current.
    if (current_ == n)
        current_ = 0;
    else if (current_ > n)
        --current_;
    if (observer_)
        observer_->memberListRemoved(n);
}

int MemberList::findKey(const QString& key) const
{
    // Linear search for the first item with that key; 0 means there is none.
    for (int i = 0, c = count(); i < c; ++i)
        if (items_[static_cast<std::size_t>(i)].key == key)
            return i + 1;
    return 0;
}

QString MemberList::key(int n) const
{
    const Item* i = item(n);
    return i ? i->key : QString();
}

QString MemberList::text(int n) const
{
    const Item* i = item(n);
    return i ? i->text : QString();
}

void MemberList::setText(int n, const QString& text)
{
    if (Item* i = at(n)) {
        i->text = text;
        if (observer_)
            observer_->memberListChanged(n);
    }
}

QString MemberList::subKey(int n, int sub) const
{
    const Item* i = item(n);
    return i && sub >= 1 && sub <= static_cast<int>(i->sub.size()) ? i->sub[static_cast<std::size_t>(sub - 1)].key : QString();
}

QString MemberList::subText(int n, int sub) const
{
    const Item* i = item(n);
    return i && sub >= 1 && sub <= static_cast<int>(i->sub.size()) ? i->sub[static_cast<std::size_t>(sub - 1)].text : QString();
}

void MemberList::setSubItem(int n, int sub, const QString& key, const QString& text)
{
    Item* i = at(n);
    if (!i || sub < 1)
        return;
    // Sub-items count from 1 and the vector grows on demand: setting sub-item 3 on an item that
    // has none also creates empty sub-items 1 and 2.
    if (static_cast<int>(i->sub.size()) < sub)
        i->sub.resize(static_cast<std::size_t>(sub));
    i->sub[static_cast<std::size_t>(sub - 1)] = {key, text};
    if (observer_)
        observer_->memberListChanged(n);
}

void MemberList::setSubText(int n, int sub, const QString& text)
{
    Item* i = at(n);
    if (!i || sub < 1)
        return;
    if (static_cast<int>(i->sub.size()) < sub)
        i->sub.resize(static_cast<std::size_t>(sub));
    i->sub[static_cast<std::size_t>(sub - 1)].text = text;
    if (observer_)
        observer_->memberListChanged(n);
}

QString MemberList::columnText(int n, int column) const
{
    // Column 0 is the item's own text and column c is its sub-item c; the sort and the order
    // column rely on this mapping.
    return column == 0 ? text(n) : subText(n, column);
}

void MemberList::setColumnText(int n, int column, const QString& text)
{
    if (column == 0)
        setText(n, text);
    else
        setSubText(n, column, text);
}

QString MemberList::tag(int n) const
{
    const Item* i = item(n);
    return i ? i->tag : QString();
}

void MemberList::setTag(int n, const QString& tag)
{
    if (Item* i = at(n))
        i->tag = tag; // tags are not shown
}

void MemberList::setCurrent(int n)
{
    // Single-selection rule: every flag is cleared, then only the current item is flagged. An
    // out-of-range n leaves nothing current, and the notice is sent either way.
    for (Item& i : items_)
        i.selected = false;
    current_ = item(n) ? n : 0;
    if (current_)
        items_[static_cast<std::size_t>(current_ - 1)].selected = true;
    notifySelection();
}

void MemberList::setCurrentKeepSelection(int n)
{
    // In multi mode, n becomes current and joins the selection without dropping the others; an
    // out-of-range n changes nothing and sends no notice.
    if (!multi_) {
        setCurrent(n);
        return;
    }
    if (Item* i = at(n)) {
        current_ = n;
        i->selected = true;
        notifySelection();
    }
}

bool MemberList::isSelected(int n) const
{
    const Item* i = item(n);
    return i && i->selected;
}

void MemberList::setSelected(int n, bool on)
{
    Item* i = at(n);
    if (!i)
        return;
    // In single mode, selecting an item makes it current, and deselecting the selected item leaves
    // nothing current; deselecting any other item does nothing.
    if (!multi_) {
        if (on)
            setCurrent(n);
        else if (i->selected)
            setCurrent(0);
        return;
    }
    i->selected = on;
    notifySelection();
}

void MemberList::setSelection(int current, const std::vector<int>& selected)
{
    // Sets the whole selection with one notice and skips out-of-range numbers; current does not
    // have to be among the selected items.
    for (Item& i : items_)
        i.selected = false;
    for (int n : selected)
        if (Item* i = at(n))
            i->selected = true;
    current_ = item(current) ? current : 0;
    notifySelection();
}

bool MemberList::TextLess(const QString& a, const QString& b)
{
    // Case-insensitive order comes first, and case-sensitive order breaks the ties. Example: "abc"
    // comes before "ABD", while "Abc" comes before "abc" because 'A' has the lower code.
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

void MemberList::sortOnce(int column)
{
    if (column < 0)
        return;
    // Sorts an index vector against a snapshot of the column texts, so each text is read once and
    // stable_sort keeps equal texts in their previous order. A negative column does nothing.
    std::vector<std::size_t> order(items_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<QString> keys;
    keys.reserve(items_.size());
    for (int n = 1; n <= count(); ++n)
        keys.push_back(columnText(n, column));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return TextLess(keys[a], keys[b]); });
    std::vector<Item> sorted;
    sorted.reserve(items_.size());
    int newCurrent = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        sorted.push_back(std::move(items_[order[k]]));
        // The current item keeps its identity across the sort: if current is 2 and that item lands
        // third, current becomes 3.
        if (current_ != 0 && order[k] == static_cast<std::size_t>(current_ - 1))
            newCurrent = static_cast<int>(k) + 1;
    }
    items_ = std::move(sorted);
    current_ = newCurrent;
    if (observer_)
        observer_->memberListReset();
}

namespace ModPubFun {

namespace {

const QString kMark = QStringLiteral("In");

// Copies the key, the text and the first subItemCount sub-items; tags and selection do not come
// across, and sub-items the source lacks arrive empty.
void copyItem(const MemberList& source, int n, MemberList& target, int subItemCount)
{
    const int added = target.add(source.key(n), source.text(n));
    for (int s = 1; s <= subItemCount; ++s)
        target.setSubItem(added, s, source.subKey(n, s), source.subText(n, s));
}

} // namespace

void MoveSelectedListItem(MemberList& source, MemberList& target, int subItemCount)
{
    const int n = source.current();
    if (n == 0)
        return;
    copyItem(source, n, target, subItemCount);
    // Example with three items: if the current item is 2, item 3 becomes current, and after the
    // removal it is renumbered 2, so the following item stays current. If the current item is 3,
    // item 1 becomes current. If only one item is left, nothing is current afterwards.
    if (n < source.count())
        source.setCurrent(n + 1);
    else if (source.count() >= 2)
        source.setCurrent(1);
    source.remove(n);
}

int MarkSelectedItems(MemberList& list, int targetCount, int capacity)
{
    // Tags selected items in list order until room is used up, and returns the number of the last
    // item tagged. Example: capacity 16 with 14 items in the target tags only the first two
    // selected items. The result is 0 when there is no room or nothing is selected.
    const int room = capacity - targetCount;
    if (room < 1)
        return 0;
    int tagged = 0;
    int last = 0;
    for (int i = 1, n = list.count(); i <= n && tagged < room; ++i) {
        if (list.isSelected(i)) {
            list.setTag(i, kMark);
            ++tagged;
            last = i;
        }
    }
    return last;
}

void MoveMarkedListItems(MemberList& source, MemberList& target, int multi, int capacity)
{
    // Multi 0 falls back to moving just the current item, together with its two sub-items.
    if (multi == 0) {
        MoveSelectedListItem(source, target, 2);
        return;
    }
    if (MarkSelectedItems(source, target.count(), capacity) == 0)
        return;

    // Move the current item off a leaving one, first forward, then from the top.
    const int sel = source.current();
    if (sel != 0 && source.tag(sel) == kMark) {
        int stay = 0;
        for (int i = sel; i <= source.count() && stay == 0; ++i)
            if (source.tag(i) != kMark)
                stay = i;
        for (int i = 1; i < sel && stay == 0; ++i)
            if (source.tag(i) != kMark)
                stay = i;
        // When every item leaves, stay stays 0, so current is untouched here and drops to 0 as its
        // item is removed.
        if (stay != 0)
            source.setCurrentKeepSelection(stay);
    }

    int i = 1;
    // i advances only when the item stays, because remove shifts the next item into position i.
    while (i <= source.count()) {
        if (source.tag(i) == kMark) {
            source.setTag(i, QString());
            copyItem(source, i, target, 2);
            source.remove(i);
        } else {
            ++i;
        }
    }
}

// Turns each item into a combo entry whose text is sub-item 1 and whose item data is the number
// held in the item's text.
std::vector<ComboItemRec> ComboEntriesFromList(const MemberList& list)
{
    std::vector<ComboItemRec> out;
    out.reserve(static_cast<std::size_t>(list.count()));
    for (int i = 1, n = list.count(); i <= n; ++i) {
        // Item texts are record numbers; anything else counts as 0 rather than failing.
        const auto num = platform::num::toDouble(list.text(i));
        const auto data = num ? platform::num::toInt32(*num) : std::nullopt;
        out.push_back({list.subText(i, 1), data.value_or(0)});
    }
    return out;
}

} // namespace ModPubFun

namespace ModShowFreFun {

namespace {

void swapWith(MemberList& list, int column, int row, int other)
{
    if (row < 1 || other < 1 || row > list.count() || other > list.count())
        return;
    // Writes 0001, 0002, … into the order column in the current order, swaps the two numbers and
    // sorts on them, so the two items trade places. Example: moving row 3 up gives rows 2 and 3
    // the numbers 0003 and 0002, and the sort puts row 3's item second. Four digits keep text
    // order equal to number order up to 9999 items.
    for (int i = 1; i <= list.count(); ++i)
        list.setColumnText(i, column, platform::num::format(i, QStringLiteral("0000")));
    const QString a = list.columnText(row, column);
    list.setColumnText(row, column, list.columnText(other, column));
    list.setColumnText(other, column, a);
    SortListView(list, column);
}

} // namespace

void SortListView(MemberList& list, int column)
{
    list.sortOnce(column);
}

void MoveListItemUp(MemberList& list, int column, int row)
{
    // For row 1, other is 0, so swapWith does nothing; the same happens for the last row in
    // MoveListItemDown.
    swapWith(list, column, row, row - 1);
}

void MoveListItemDown(MemberList& list, int column, int row)
{
    swapWith(list, column, row, row + 1);
}

bool OrderMembers(MemberList& available, MemberList& members, int button, const OrderColumns& columns)
{
    // Buttons 0 and 1 sort the members by the number or name column, 2 and 3 move the current
    // member up or down, and 4 and 5 sort the available list. Because the sort keeps current on
    // its item, repeated presses of 2 or 3 keep moving the same member.
    switch (button) {
    case 0: SortListView(members, columns.number); break;
    case 1: SortListView(members, columns.name); break;
    case 2:
    case 3: {
        const int n = members.current();
        // Up and down need a current member, and this is the only case that returns false; unknown
        // buttons do nothing and return true.
        if (n == 0)
            return false;
        if (button == 2)
            MoveListItemUp(members, columns.order, n);
        else
            MoveListItemDown(members, columns.order, n);
        break;
    }
    case 4: SortListView(available, columns.number); break;
    case 5: SortListView(available, columns.name); break;
    default: break;
    }
    return true;
}

} // namespace ModShowFreFun
