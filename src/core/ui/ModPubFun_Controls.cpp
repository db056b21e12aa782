/*
 * Combo-box and list-view helpers for the dialogs. The ListView overloads pass the shown
 * MemberList to ModPubFun's list versions. The combo lookups copy the entries into ComboItemRec
 * records so that ModPubFun's choosers decide on plain data, and the selecting functions then
 * apply the chosen text or index. Item data is stored as an int32_t QVariant and read back with
 * toInt, so an entry without data reads 0.
 */
#include "core/ui/ModPubFun_Controls.h"

#include "core/MemberList.h"
#include "core/ui/ListView.h"
#include "platform/Numbers.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QSignalBlocker>
#include <vector>

namespace ModPubFun {

namespace {

std::vector<ComboItemRec> entriesOf(const QComboBox& combo)
{
    std::vector<ComboItemRec> v;
    v.reserve(static_cast<std::size_t>(combo.count()));
    for (int i = 0, n = combo.count(); i < n; ++i)
        v.push_back({combo.itemText(i), ComboItemData(combo, i)});
    return v;
}

// Selects the first entry with exactly this text; none when no entry has it.
void selectByText(QComboBox& combo, const QString& text)
{
    // An empty text clears the selection rather than matching an empty entry; on a miss an
    // editable combo still shows the text in its edit field.
    const int i = text.isEmpty() ? -1 : combo.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo.setCurrentIndex(i);
    if (i < 0 && combo.isEditable())
        combo.setEditText(text);
}

} // namespace

void AddComboItem(QComboBox& combo, const QString& text, int32_t itemData)
{
    combo.addItem(text, QVariant::fromValue<int32_t>(itemData));
}

int32_t ComboItemData(const QComboBox& combo, int index)
{
    return combo.itemData(index).toInt();
}

void MoveSelectedListItem(ListView& source, ListView& target, int subItemCount)
{
    MoveSelectedListItem(source.model(), target.model(), subItemCount);
}

int MarkSelectedItems(ListView& lv, int targetCount, int capacity)
{
    return MarkSelectedItems(lv.model(), targetCount, capacity);
}

void MoveMarkedListItems(ListView& source, ListView& target, int multi, int capacity)
{
    MoveMarkedListItems(source.model(), target.model(), multi, capacity);
}

void FillComboFromListView(const ListView& lv, QComboBox& combo, const ComboItemRec& wanted, const ComboItemRec& other)
{
    {
        // Filling is not a choice: the dialog hears only the final selection.
        const QSignalBlocker block(combo);
        combo.clear();
        for (const ComboItemRec& e : ComboEntriesFromList(lv.model()))
            AddComboItem(combo, e.Text, e.ItemData);
        // The index is cleared inside the blocker, so the selection that follows reports a change
        // from -1 whenever it picks an entry.
        combo.setCurrentIndex(-1);
    }
    if (combo.count() > 0)
        SelectComboItemRec(combo, wanted, other);
}

ComboItemRec GetComboItemRec(const QComboBox& combo)
{
    const int i = combo.currentIndex();
    if (i < 0)
        return {};
    return {combo.itemText(i), ComboItemData(combo, i)};
}

void SelectComboItemRec(QComboBox& combo, const ComboItemRec& wanted, const ComboItemRec& other)
{
    const std::vector<ComboItemRec> entries = entriesOf(combo);
    // ChooseComboItemRec decides from the entries, the present index and the two records; this
    // only applies its answer.
    combo.setCurrentIndex(ChooseComboItemRec(entries, combo.currentIndex(), wanted, other));
}

QString GetListItem(const QComboBox& combo, int index)
{
    const int n = combo.count();
    if (n == 0)
        return {};
    // Example: with 3 entries, index 5 or -1 returns entry 0's text.
    return combo.itemText(index >= 0 && index < n ? index : 0);
}

QString GetAnyListItem(const QAbstractItemModel& model, int index)
{
    const int n = model.rowCount();
    if (n == 0)
        return {};
    return model.data(model.index(index >= 0 && index < n ? index : 0, 0), Qt::DisplayRole).toString();
}

QString GetListItemDef(int index, const QComboBox& combo, int fallback)
{
    const int n = combo.count();
    if (index >= 0 && index < n)
        return combo.itemText(index);
    // Example: with 3 entries, index 7 and fallback 1 give entry 1's text; fallback 4 gives an
    // empty string.
    return fallback >= 0 && fallback < n ? combo.itemText(fallback) : QString();
}

QString GetComboItemByText(const QComboBox& combo, const QString& text, const QString& def, const QString& excluded)
{
    const std::vector<ComboItemRec> entries = entriesOf(combo);
    return ChooseComboItemByText(entries, text, def, excluded);
}

int GetComboIndexByText(const QComboBox& combo, const QString& text, int def)
{
    if (combo.count() == 0 || text.isEmpty())
        return def;
    const int i = combo.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A text with no match gives 0, not def; def covers only an empty combo or an empty text.
    return i < 0 ? 0 : i;
}

int32_t GetComboItemData(const QComboBox& combo, int32_t def)
{
    const int i = combo.currentIndex();
    return i < 0 ? def : ComboItemData(combo, i);
}

void SetComboByText(QComboBox& combo, const QString& text, const QString& def)
{
    // When def is returned but is not an entry, no entry matches, so nothing is selected (an
    // editable combo shows def).
    selectByText(combo, GetComboItemByText(combo, text, def, QString()));
}

void SetComboByIndex(QComboBox& combo, int index)
{
    selectByText(combo, GetListItem(combo, index));
}

void SetComboByTextData(QComboBox& combo, const QString& text, int32_t itemData)
{
    const int n = combo.count();
    // Starting at entry 0 means a miss still selects something whenever entries exist.
    int pick = n > 0 ? 0 : -1;
    for (int i = 0; i < n; ++i) {
        if (combo.itemText(i) == text && ComboItemData(combo, i) == itemData) {
            pick = i;
            break;
        }
    }
    combo.setCurrentIndex(pick);
}

void SetComboByItemData(QComboBox& combo, int32_t itemData)
{
    const int n = combo.count();
    int pick = n > 0 ? 0 : -1;
    if (itemData >= 0) {
        for (int i = 0; i < n; ++i) {
            // Example: when entries 2 and 5 both hold data 7, entry 2 is selected.
            if (ComboItemData(combo, i) == itemData) {
                pick = i;
                break;
            }
        }
    }
    combo.setCurrentIndex(pick);
}

void CopyComboList(const QComboBox& source, QComboBox& target)
{
    // The blocker keeps the clear and refill from emitting currentIndexChanged in the target.
    const QSignalBlocker block(target);
    target.clear();
    for (int i = 0, n = source.count(); i < n; ++i)
        AddComboItem(target, source.itemText(i), ComboItemData(source, i));
    target.setCurrentIndex(-1);
}

} // namespace ModPubFun
