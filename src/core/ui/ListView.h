#pragma once
// The report-style list view every dialog uses, a QTreeWidget showing a MemberList
// (core/MemberList.h): keyed items numbered from 1, sub-items (one per column after the first)
// with keys of their own, one tag per item, a current item, single or multi-selection, and a
// one-off ascending sort by a column. Sorting is otherwise off, so items stay in the order they
// were added.
//
// A view owns a list of its own; bind() shows a list a dialog's logic owns instead. The view
// follows every change of the list, and the user's clicks set the list's current item and
// selection. The accessors below act on the shown list.
#include "core/MemberList.h"

#include <QString>
#include <QStringList>
#include <QTreeWidget>

class ListView : public QTreeWidget, private MemberList::Observer
{
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    // Shows list (not owned) instead of the view's own; the view's selection mode follows it.
    void bind(MemberList& list);
    // The list shown.
    MemberList& model() { return *list_; }
    const MemberList& model() const { return *list_; }

    // Column headers; column 0 shows the item text, column k sub-item k.
    void setColumns(const QStringList& headers);
    // Multi-selection (Ctrl/Shift) on or off; off means one selected item at most.
    void setMultiSelect(bool on);

    // Number of items.
    int count() const { return list_->count(); }
    // The widget item of item n (1-based); nullptr when there is none.
    QTreeWidgetItem* item(int n) const;
    // Number of a widget item of this view; 0 when it is not one.
    int numberOf(const QTreeWidgetItem* item) const;

    // Removes every item.
    void clear() { list_->clear(); }
    // Appends an item; returns its number.
    int add(const QString& key, const QString& text) { return list_->add(key, text); }
    // Removes item n; nothing when there is none.
    void remove(int n) { list_->remove(n); }
    // Number of the first item with this key; 0 when none has it.
    int findKey(const QString& key) const { return list_->findKey(key); }

    QString key(int n) const { return list_->key(n); }
    QString text(int n) const { return list_->text(n); }
    void setText(int n, const QString& text) { list_->setText(n, text); }
    // Key and text of sub-item sub (1-based) of item n.
    QString subKey(int n, int sub) const { return list_->subKey(n, sub); }
    QString subText(int n, int sub) const { return list_->subText(n, sub); }
    void setSubItem(int n, int sub, const QString& key, const QString& text) { list_->setSubItem(n, sub, key, text); }
    void setSubText(int n, int sub, const QString& text) { list_->setSubText(n, sub, text); }
    QString tag(int n) const { return list_->tag(n); }
    void setTag(int n, const QString& tag) { list_->setTag(n, tag); }

    // Number of the current (selected) item; 0 when there is none.
    int current() const { return list_->current(); }
    // Makes item n current and the only selected one; 0 clears current item and selection.
    void setCurrent(int n) { list_->setCurrent(n); }
    // Makes item n current and selects it, leaving the selection of the others as it is.
    void setCurrentKeepSelection(int n) { list_->setCurrentKeepSelection(n); }
    bool isSelected(int n) const { return list_->isSelected(n); }
    void setSelected(int n, bool on) { list_->setSelected(n, on); }

    // Sorts the items once, ascending by the text of column (0 = item text, k = sub-item k).
    void sortOnce(int column) { list_->sortOnce(column); }

private:
    void memberListReset() override;
    void memberListInserted(int n) override;
    void memberListRemoved(int n) override;
    void memberListChanged(int n) override;
    void memberListSelectionChanged() override;
    void memberListDestroyed() override;

    QTreeWidgetItem* makeItem(int n) const;
    void fillItem(QTreeWidgetItem* it, int n) const;
    void showSelection();
    void takeSelection();

    MemberList own_;
    MemberList* list_ = &own_;
    bool syncing_ = false;
};
