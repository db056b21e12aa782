#pragma once
// The report-style list view every dialog uses: keyed items numbered from 1, sub-items (one per
// column after the first) with keys of their own, one tag per item, a current item, single or
// multi-selection, and a one-off ascending sort by a column. Sorting is otherwise off, so items
// stay in the order they were added.
#include <QString>
#include <QStringList>
#include <QTreeWidget>

class ListView : public QTreeWidget
{
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);

    // Column headers; column 0 shows the item text, column k sub-item k.
    void setColumns(const QStringList& headers);
    // Multi-selection (Ctrl/Shift) on or off; off means one selected item at most.
    void setMultiSelect(bool on);

    // Number of items.
    int count() const { return topLevelItemCount(); }
    // Item n (1-based); nullptr when there is none.
    QTreeWidgetItem* item(int n) const;
    // Number of an item of this view; 0 when it is not one.
    int numberOf(const QTreeWidgetItem* item) const;

    // Appends an item; returns its number.
    int add(const QString& key, const QString& text);
    // Removes item n; nothing when there is none.
    void remove(int n);
    // Number of the first item with this key; 0 when none has it.
    int findKey(const QString& key) const;

    QString key(int n) const;
    QString text(int n) const;
    void setText(int n, const QString& text);
    // Key and text of sub-item sub (1-based) of item n.
    QString subKey(int n, int sub) const;
    QString subText(int n, int sub) const;
    void setSubItem(int n, int sub, const QString& key, const QString& text);
    void setSubText(int n, int sub, const QString& text);
    QString tag(int n) const;
    void setTag(int n, const QString& tag);

    // Number of the current (selected) item; 0 when there is none.
    int current() const;
    // Makes item n current and the only selected one; 0 clears current item and selection.
    void setCurrent(int n);
    // Makes item n current and selects it, leaving the selection of the others as it is.
    void setCurrentKeepSelection(int n);
    bool isSelected(int n) const;
    void setSelected(int n, bool on);

    // Sorts the items once, ascending by the text of column (0 = item text, k = sub-item k).
    void sortOnce(int column);
};
