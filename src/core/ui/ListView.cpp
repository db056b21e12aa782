/*
 * Keeps a QTreeWidget in step with a MemberList in both directions. As the list's observer it
 * rebuilds, inserts, removes or refills rows (list number n is row n - 1) and repaints the list's
 * selection. The tree's selection signals feed the user's choice back through setSelection. The
 * syncing_ flag, set around every change the view makes itself, stops each direction from echoing
 * into the other, and signal blockers keep those changes from reaching the dialog. When a bound
 * list is destroyed, the view falls back to its own list.
 */
#include "core/ui/ListView.h"

#include <QItemSelectionModel>
#include <QSignalBlocker>

ListView::ListView(QWidget* parent)
    : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The own list is observed from the start, so a view that is never bound still follows its own
    // adds and removes.
    own_.setObserver(this);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &ListView::takeSelection);
    connect(this, &QTreeWidget::currentItemChanged, this, &ListView::takeSelection);
}

ListView::~ListView()
{
    if (list_ && list_->observer() == this)
        list_->setObserver(nullptr);
    own_.setObserver(nullptr);
}

void ListView::bind(MemberList& list)
{
    if (list_ == &list)
        return;
    // The list has one observer; the old list is detached only while it still points here, so a
    // view that took it over later keeps it.
    if (list_->observer() == this)
        list_->setObserver(nullptr);
    list_ = &list;
    list_->setObserver(this);
    setSelectionMode(list_->multiSelect() ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    memberListReset();
}

void ListView::setColumns(const QStringList& headers)
{
    setColumnCount(static_cast<int>(headers.size()));
    setHeaderLabels(headers);
    memberListReset(); // new columns show the sub-items they have
}

void ListView::setMultiSelect(bool on)
{
    list_->setMultiSelect(on);
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

QTreeWidgetItem* ListView::item(int n) const
{
    return n >= 1 && n <= topLevelItemCount() ? topLevelItem(n - 1) : nullptr;
}

int ListView::numberOf(const QTreeWidgetItem* it) const
{
    return it ? indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(it)) + 1 : 0;
}

void ListView::fillItem(QTreeWidgetItem* it, int n) const
{
    it->setText(0, list_->text(n));
    const MemberList::Item* m = list_->item(n);
    const int columns = columnCount();
    for (int c = 1; c < columns; ++c) {
        const bool has = m && c <= static_cast<int>(m->sub.size());
        // Columns beyond the item's sub-items are blanked, so a column added by setColumns never
        // keeps text from an earlier row.
        it->setText(c, has ? m->sub[static_cast<std::size_t>(c - 1)].text : QString());
    }
}

QTreeWidgetItem* ListView::makeItem(int n) const
{
    auto* it = new QTreeWidgetItem;
    fillItem(it, n);
    return it;
}

void ListView::memberListReset()
{
    syncing_ = true;
    {
        const QSignalBlocker block(this);
        QTreeWidget::clear();
        QList<QTreeWidgetItem*> items;
        items.reserve(list_->count());
        for (int n = 1; n <= list_->count(); ++n)
            items.append(makeItem(n));
        addTopLevelItems(items);
    }
    syncing_ = false;
    showSelection();
}

void ListView::memberListInserted(int n)
{
    syncing_ = true;
    {
        const QSignalBlocker block(this);
        insertTopLevelItem(n - 1, makeItem(n));
    }
    syncing_ = false;
}

void ListView::memberListRemoved(int n)
{
    syncing_ = true;
    {
        const QSignalBlocker block(this);
        delete takeTopLevelItem(n - 1);
    }
    syncing_ = false;
    showSelection();
}

void ListView::memberListChanged(int n)
{
    if (QTreeWidgetItem* it = item(n)) {
        const QSignalBlocker block(this);
        fillItem(it, n);
    }
}

void ListView::memberListSelectionChanged()
{
    showSelection();
}

void ListView::memberListDestroyed()
{
    if (list_ == &own_)
        return;
    list_ = &own_;
    own_.setObserver(this);
    memberListReset();
}

void ListView::showSelection()
{
    if (syncing_)
        return;
    syncing_ = true;
    {
        const QSignalBlocker block(this);
        QItemSelectionModel* sm = selectionModel();
        // The tree's selection is rebuilt from nothing out of the list's flags; NoUpdate moves the
        // current row without selecting it.
        sm->clear();
        for (int n = 1; n <= list_->count(); ++n)
            if (list_->isSelected(n))
                if (QTreeWidgetItem* it = item(n))
                    it->setSelected(true);
        if (QTreeWidgetItem* cur = item(list_->current())) {
            sm->setCurrentIndex(indexFromItem(cur), QItemSelectionModel::NoUpdate);
            scrollToItem(cur);
        }
    }
    syncing_ = false;
    viewport()->update();
}

void ListView::takeSelection()
{
    if (syncing_)
        return;
    syncing_ = true;
    std::vector<int> selected;
    const QList<QTreeWidgetItem*> items = selectedItems();
    selected.reserve(static_cast<std::size_t>(items.size()));
    for (const QTreeWidgetItem* it : items)
        selected.push_back(numberOf(it));
    // The item the pickers act on is the current one, and only while it is selected.
    int cur = numberOf(currentItem());
    // Example: in single selection, a Ctrl-click that deselects item 3 leaves it current but
    // unselected, so the list receives current 0.
    if (cur != 0 && !list_->multiSelect() && !(currentItem()->isSelected()))
        cur = 0;
    list_->setSelection(cur, selected);
    syncing_ = false;
}
