/*
 * Implements plain drop-down list state: entries holding text and item data, plus a selected
 * position, with lookups that fall back to the first entry or to none. KeptChoice maps a stored
 * value to a list position. The first `entries` entries stand for first, first + 1 and so on, and
 * any other value is shown by one appended kept entry.
 */
#include "editors/lists/ComboState.h"

ComboItemRec ComboState::selected() const
{
    // Out-of-range positions, including -1, give the empty record.
    return index >= 0 && index < count() ? entries[static_cast<std::size_t>(index)] : ComboItemRec{};
}

int32_t ComboState::data(int32_t def) const
{
    return index >= 0 && index < count() ? entries[static_cast<std::size_t>(index)].ItemData : def;
}

void ComboState::clear()
{
    entries.clear();
    // The selection is reset so it never points past the emptied list.
    index = -1;
}

void ComboState::add(const QString& text, int32_t itemData)
{
    // Adding an entry leaves the selection unchanged.
    entries.push_back({text, itemData});
}

void ComboState::setTexts(const QStringList& texts)
{
    clear();
    for (const QString& t : texts)
        add(t);
}

int ComboState::indexOfText(const QString& text) const
{
    for (int i = 0; i < count(); ++i)
        if (entries[static_cast<std::size_t>(i)].Text == text)
            return i;
    return -1;
}

int ComboState::indexOfData(int32_t itemData) const
{
    for (int i = 0; i < count(); ++i)
        if (entries[static_cast<std::size_t>(i)].ItemData == itemData)
            return i;
    return -1;
}

void ComboState::selectOrFirst(int i)
{
    // For example, with 3 entries, i = 5 selects 0; with no entries, the result is -1.
    index = i >= 0 && i < count() ? i : (count() > 0 ? 0 : -1);
}

void ComboState::selectByTextData(const QString& text, int32_t itemData)
{
    for (int i = 0; i < count(); ++i) {
        const ComboItemRec& e = entries[static_cast<std::size_t>(i)];
        // Both the text and the item data must match; among duplicates the first one wins.
        if (e.Text == text && e.ItemData == itemData) {
            index = i;
            return;
        }
    }
    selectOrFirst(0);
}

int KeptChoice::Show(QStringList& items, int entries, long long value, int first)
{
    // Truncating to the fixed entries drops a kept entry left over from an earlier record. With
    // entries 4 and first 1, value 3 gives position 2, while value 9 gives position 4, the
    // appended kept entry.
    if (items.size() > entries)
        items.resize(entries);
    const long long at = value - first;
    if (at >= 0 && at < items.size())
        return static_cast<int>(at);
    items << ModPubFun::KeptEntryText(value);
    return static_cast<int>(items.size()) - 1;
}

int KeptChoice::Show(ComboState& list, int entries, long long value, int first, const QString& shown)
{
    // Both branches set index, so truncation never leaves it past the end; the kept entry gets
    // item data -1.
    if (list.count() > entries)
        list.entries.resize(static_cast<std::size_t>(entries));
    const long long at = value - first;
    if (at >= 0 && at < list.count())
        return list.index = static_cast<int>(at);
    list.add(shown.isEmpty() ? ModPubFun::KeptEntryText(value) : ModPubFun::KeptEntryText(shown), -1);
    return list.index = list.count() - 1;
}
