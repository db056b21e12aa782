#pragma once
// A drop-down list of an editor as plain state: its entries (text and item data) and the selected
// position (-1 none). The editors' logic keeps its lists this way; the dialogs mirror them.
#include "core/ModPubFun.h"

#include <QStringList>
#include <vector>

struct ComboState
{
    std::vector<ComboItemRec> entries;
    int index = -1;

    int count() const { return static_cast<int>(entries.size()); }
    // The selected entry; the empty record when none is selected.
    ComboItemRec selected() const;
    // The selected entry's text ("" when none) and item data (def when none).
    QString text() const { return selected().Text; }
    int32_t data(int32_t def) const;
    void clear();
    // Appends an entry.
    void add(const QString& text, int32_t itemData = 0);
    // Texts as entries with item data 0 (a fixed list chosen by position).
    void setTexts(const QStringList& texts);
    // Position of the first entry with this text; -1 when none has it.
    int indexOfText(const QString& text) const;
    // Position of the first entry with this item data; -1 when none has it.
    int indexOfData(int32_t itemData) const;
    // Selects position i when the list has it, else the first entry (none when empty).
    void selectOrFirst(int i);
    // Selects the entry with this text and item data, else the first entry (none when empty).
    void selectByTextData(const QString& text, int32_t itemData);
};

// A stored value no entry of a list stands for (a file or radio of other firmware may hold one)
// shows as one more entry, last, reading "<value> (as stored)"; leaving it chosen stores the value
// as it was. For lists whose first `entries` entries stand for first, first + 1 ... by position;
// kept entries of an earlier record after them are dropped.
namespace KeptChoice {
// The position showing value: its own entry, else the kept entry appended to the list.
int Show(QStringList& items, int entries, long long value, int first = 0);
// shown: the kept entry's value as the list writes its entries, when not the plain number.
int Show(ComboState& list, int entries, long long value, int first = 0, const QString& shown = {});
// The value position stands for: first + position on one of the first `entries` entries, else
// stored (the kept entry, or nothing chosen).
template <class T>
T Store(int position, int entries, T stored, int first = 0)
{
    return position >= 0 && position < entries ? static_cast<T>(first + position) : stored;
}
} // namespace KeptChoice
