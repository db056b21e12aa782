#include "core/ui/ListView.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace {
constexpr int KeyRole = Qt::UserRole;
constexpr int TagRole = Qt::UserRole + 1;
} // namespace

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
}

void ListView::setColumns(const QStringList& headers)
{
    setColumnCount(static_cast<int>(headers.size()));
    setHeaderLabels(headers);
}

void ListView::setMultiSelect(bool on)
{
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

QTreeWidgetItem* ListView::item(int n) const
{
    return n >= 1 && n <= count() ? topLevelItem(n - 1) : nullptr;
}

int ListView::numberOf(const QTreeWidgetItem* it) const
{
    return it ? indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(it)) + 1 : 0;
}

int ListView::add(const QString& key, const QString& text)
{
    auto* it = new QTreeWidgetItem;
    it->setText(0, text);
    it->setData(0, KeyRole, key);
    addTopLevelItem(it);
    return count();
}

void ListView::remove(int n)
{
    if (item(n))
        delete takeTopLevelItem(n - 1);
}

int ListView::findKey(const QString& key) const
{
    for (int i = 0, c = count(); i < c; ++i)
        if (topLevelItem(i)->data(0, KeyRole).toString() == key)
            return i + 1;
    return 0;
}

QString ListView::key(int n) const
{
    const auto* it = item(n);
    return it ? it->data(0, KeyRole).toString() : QString();
}

QString ListView::text(int n) const
{
    const auto* it = item(n);
    return it ? it->text(0) : QString();
}

void ListView::setText(int n, const QString& text)
{
    if (auto* it = item(n))
        it->setText(0, text);
}

QString ListView::subKey(int n, int sub) const
{
    const auto* it = item(n);
    return it && sub >= 1 ? it->data(sub, KeyRole).toString() : QString();
}

QString ListView::subText(int n, int sub) const
{
    const auto* it = item(n);
    return it && sub >= 1 ? it->text(sub) : QString();
}

void ListView::setSubItem(int n, int sub, const QString& key, const QString& text)
{
    auto* it = item(n);
    if (!it || sub < 1)
        return;
    it->setText(sub, text);
    it->setData(sub, KeyRole, key);
}

void ListView::setSubText(int n, int sub, const QString& text)
{
    if (auto* it = item(n); it && sub >= 1)
        it->setText(sub, text);
}

QString ListView::tag(int n) const
{
    const auto* it = item(n);
    return it ? it->data(0, TagRole).toString() : QString();
}

void ListView::setTag(int n, const QString& tag)
{
    if (auto* it = item(n))
        it->setData(0, TagRole, tag);
}

int ListView::current() const
{
    return numberOf(currentItem());
}

void ListView::setCurrent(int n)
{
    auto* it = item(n);
    if (!it) {
        selectionModel()->clear();
        return;
    }
    selectionModel()->setCurrentIndex(indexFromItem(it), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ListView::setCurrentKeepSelection(int n)
{
    if (auto* it = item(n))
        selectionModel()->setCurrentIndex(indexFromItem(it), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

bool ListView::isSelected(int n) const
{
    const auto* it = item(n);
    return it && it->isSelected();
}

void ListView::setSelected(int n, bool on)
{
    if (auto* it = item(n))
        it->setSelected(on);
}

void ListView::sortOnce(int column)
{
    if (column >= 0)
        sortItems(column, Qt::AscendingOrder);
}
