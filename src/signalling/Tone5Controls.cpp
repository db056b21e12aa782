/*
 * Keeps a drop-down list's entries, optional per-entry data and chosen position. It manages at
 * most one extra last entry that shows a stored value no entry stands for. setItems clears that
 * entry, and showOrKeep and chooseTextOrKeep remove an earlier one before choosing.
 */
#include "signalling/Tone5Controls.h"

#include "core/ModPubFun.h"

QString Tone5List::text() const
{
    return index >= 0 && index < count() ? items.at(index) : QString();
}

int32_t Tone5List::itemData(int32_t def) const
{
    return index >= 0 && index < data.size() ? data.at(index) : def;
}

void Tone5List::setItems(const QStringList& texts, const QList<int32_t>& itemData)
{
    items = texts;
    data = itemData;
    index = -1;
    kept = -1;
}

int Tone5List::find(const QString& text) const
{
    return static_cast<int>(items.indexOf(text));
}

QString Tone5List::matchingEntry(const QString& text) const
{
    if (items.isEmpty())
        return {};
    return find(text) >= 0 ? text : items.first();
}

QString Tone5List::entryAt(int pos) const
{
    if (items.isEmpty())
        return {};
    return pos >= 0 && pos < count() ? items.at(pos) : items.first();
}

void Tone5List::chooseText(const QString& text)
{
    if (items.isEmpty()) {
        index = -1;
        return;
    }
    const int i = find(text);
    index = i >= 0 ? i : 0;
}

void Tone5List::showOrKeep(int pos, const QString& raw)
{
    dropKept();
    if (pos >= 0 && pos < count()) {
        index = pos;
        return;
    }
    items << ModPubFun::KeptEntryText(raw);
    // Data gets a placeholder 0 only when it is kept, so items and data stay the same length
    // whenever data is in use.
    if (!data.isEmpty())
        data << 0;
    index = kept = count() - 1;
}

void Tone5List::chooseTextOrKeep(const QString& text, const QString& raw)
{
    // Dropping before find matters: otherwise a text equal to the old extra entry would find it,
    // and showOrKeep would then remove the entry it had just found.
    dropKept();
    showOrKeep(find(text), raw);
}

void Tone5List::dropKept()
{
    if (kept < 0)
        return;
    items.removeAt(kept);
    // The size check covers lists kept without data.
    if (kept < data.size())
        data.removeAt(kept);
    if (index == kept)
        index = -1;
    kept = -1;
}
