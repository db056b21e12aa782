#include "core/ui/ModPubFun_Controls.h"

#include "core/ui/ListView.h"
#include "platform/Numbers.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QSignalBlocker>
#include <vector>

namespace ModPubFun {

namespace {

const QString kMark = QStringLiteral("In");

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
    const int i = text.isEmpty() ? -1 : combo.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo.setCurrentIndex(i);
    if (i < 0 && combo.isEditable())
        combo.setEditText(text);
}

void copyItem(const ListView& source, int n, ListView& target, int subItemCount)
{
    const int added = target.add(source.key(n), source.text(n));
    for (int s = 1; s <= subItemCount; ++s)
        target.setSubItem(added, s, source.subKey(n, s), source.subText(n, s));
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
    const int n = source.current();
    if (n == 0)
        return;
    copyItem(source, n, target, subItemCount);
    if (n < source.count())
        source.setCurrent(n + 1);
    else if (source.count() >= 2)
        source.setCurrent(1);
    source.remove(n);
}

int MarkSelectedItems(ListView& lv, int targetCount, int capacity)
{
    const int room = capacity - targetCount;
    if (room < 1)
        return 0;
    int tagged = 0;
    int last = 0;
    for (int i = 1, n = lv.count(); i <= n && tagged < room; ++i) {
        if (lv.isSelected(i)) {
            lv.setTag(i, kMark);
            ++tagged;
            last = i;
        }
    }
    return last;
}

void MoveMarkedListItems(ListView& source, ListView& target, int multi, int capacity)
{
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
        if (stay != 0)
            source.setCurrentKeepSelection(stay);
    }

    int i = 1;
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

void FillComboFromListView(const ListView& lv, QComboBox& combo, const ComboItemRec& wanted, const ComboItemRec& other)
{
    {
        // Filling is not a choice: the dialog hears only the final selection.
        const QSignalBlocker block(combo);
        combo.clear();
        for (int i = 1, n = lv.count(); i <= n; ++i) {
            // Item texts are record numbers; anything else counts as 0 rather than failing.
            const auto num = platform::num::toDouble(lv.text(i));
            const auto data = num ? platform::num::toInt32(*num) : std::nullopt;
            AddComboItem(combo, lv.subText(i, 1), data.value_or(0));
        }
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
    combo.setCurrentIndex(ChooseComboItemRec(entries, combo.currentIndex(), wanted, other));
}

QString GetListItem(const QComboBox& combo, int index)
{
    const int n = combo.count();
    if (n == 0)
        return {};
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
    return i < 0 ? 0 : i;
}

int32_t GetComboItemData(const QComboBox& combo, int32_t def)
{
    const int i = combo.currentIndex();
    return i < 0 ? def : ComboItemData(combo, i);
}

void SetComboByText(QComboBox& combo, const QString& text, const QString& def)
{
    selectByText(combo, GetComboItemByText(combo, text, def, QString()));
}

void SetComboByIndex(QComboBox& combo, int index)
{
    selectByText(combo, GetListItem(combo, index));
}

void SetComboByTextData(QComboBox& combo, const QString& text, int32_t itemData)
{
    const int n = combo.count();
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
    const QSignalBlocker block(target);
    target.clear();
    for (int i = 0, n = source.count(); i < n; ++i)
        AddComboItem(target, source.itemText(i), ComboItemData(source, i));
    target.setCurrentIndex(-1);
}

} // namespace ModPubFun
