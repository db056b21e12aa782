#pragma once
// Plain control state of the five-tone windows without widgets: a drop-down list (entries, the
// chosen position, enabled and visible flags) and a text box. The windows mirror these; the logic
// classes change them and run the reactions the way the windows' controls would.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// One drop-down list: the user picks an entry and cannot type.
struct Tone5List
{
    QStringList items;
    QList<int32_t> data;  // item data per entry (empty: none kept)
    int index = -1;       // chosen position, -1 for none
    int kept = -1;        // the extra entry showing a stored value no entry stands for, -1 none
    bool enabled = true;
    bool visible = true;

    int count() const { return static_cast<int>(items.size()); }
    // Text of the chosen entry; "" when nothing is chosen.
    QString text() const;
    // Item data of the chosen entry; def when nothing is chosen or no data is kept.
    int32_t itemData(int32_t def) const;
    // New entries, nothing chosen (no extra entry).
    void setItems(const QStringList& texts, const QList<int32_t>& itemData = {});
    // Chooses pos, or an extra last entry showing raw when pos lies outside the entries (an
    // earlier extra entry goes first).
    void showOrKeep(int pos, const QString& raw);
    // Chooses the entry equal to text, or an extra entry showing raw.
    void chooseTextOrKeep(const QString& text, const QString& raw);
    // True when the chosen entry stores something: neither nothing nor the extra entry is chosen.
    bool stores() const { return index >= 0 && index != kept; }
    // Removes the extra entry.
    void dropKept();
    // Position of the first entry equal to text (exact); -1 when none.
    int find(const QString& text) const;
    // The matching entry for a text: the entry equal to it, else the first entry ("" when empty).
    QString matchingEntry(const QString& text) const;
    // The entry at pos; the first entry when pos is out of range ("" when empty).
    QString entryAt(int pos) const;
    // Chooses the entry equal to text, else the first entry (nothing in an empty list).
    void chooseText(const QString& text);
};

// One text box.
struct Tone5Box
{
    QString text;
    bool enabled = true;
    bool visible = true;
};
