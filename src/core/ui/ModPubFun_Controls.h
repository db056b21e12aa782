#pragma once
// Operations the dialogs share on their list views and combo boxes: the moves of the member
// pickers, and combo-box choice by text, index and item data. Combo entries carry a 32-bit item
// data (Qt::UserRole). Text comparisons are exact and case-sensitive. Selecting an entry from
// here emits currentIndexChanged like a user choice would (when the index really changes).
#include "core/ModPubFun.h"

#include <QString>
#include <cstdint>

class ListView;
class QComboBox;
class QAbstractItemModel;

namespace ModPubFun {

// Moves the current item of source to the end of target with key, text and sub-items
// 1..subItemCount; then selects in source the item after it (or item 1 when it was the last and
// two or more remain) and removes it from source. Nothing happens when source has no current item.
void MoveSelectedListItem(ListView& source, ListView& target, int subItemCount);

// Tags "In" the selected items of lv from item 1 upward, at most capacity - targetCount of them;
// returns the number of the last item tagged, 0 when none was.
int MarkSelectedItems(ListView& lv, int targetCount, int capacity);

// The multi-selection move: tags what fits, moves the current item off a leaving one, then moves
// every tagged item (key, text, sub-items 1 and 2) to target. multi 0 moves the current item as
// MoveSelectedListItem with 2 sub-items, without a capacity test.
void MoveMarkedListItems(ListView& source, ListView& target, int multi, int capacity);

// Refills combo from lv: sub-item 1 of each item as text, the item text as a number as item data;
// then SelectComboItemRec(wanted, other), or no selection when lv is empty.
void FillComboFromListView(const ListView& lv, QComboBox& combo, const ComboItemRec& wanted, const ComboItemRec& other);

// Text and item data of the selected entry; the empty record when nothing is selected.
ComboItemRec GetComboItemRec(const QComboBox& combo);

// Selects wanted while avoiding the entry chosen in the sister combo box (other).
void SelectComboItemRec(QComboBox& combo, const ComboItemRec& wanted, const ComboItemRec& other);

// Entry text at index; entry 0 when index is out of range; "" without entries.
QString GetListItem(const QComboBox& combo, int index);
// The same for any control with numbered entries, through its item model (column 0).
QString GetAnyListItem(const QAbstractItemModel& model, int index);
// Entry text at index; the entry at fallback when index is out of range ("" when that is too).
QString GetListItemDef(int index, const QComboBox& combo, int fallback);
// The entry equal to text (or the first other one when text equals a non-empty excluded);
// def when none, or entry 0 when def is empty; "" without entries.
QString GetComboItemByText(const QComboBox& combo, const QString& text, const QString& def, const QString& excluded);
// Index of the first entry equal to text; 0 when none is; def without entries or for an empty text.
int GetComboIndexByText(const QComboBox& combo, const QString& text, int def);
// Item data of the selected entry; def when nothing is selected.
int32_t GetComboItemData(const QComboBox& combo, int32_t def);

// Selects GetComboItemByText(text, def, "") by its text; no selection when that is empty.
void SetComboByText(QComboBox& combo, const QString& text, const QString& def);
// Selects GetListItem(index) by its text; no selection when that is empty.
void SetComboByIndex(QComboBox& combo, int index);
// Selects the first entry with this text and item data; entry 0 when none; none without entries.
void SetComboByTextData(QComboBox& combo, const QString& text, int32_t itemData);
// Selects the first entry with this item data; entry 0 when none has it or itemData < 0.
void SetComboByItemData(QComboBox& combo, int32_t itemData);
// Makes target's entries (text and item data) a copy of source's, with nothing selected.
void CopyComboList(const QComboBox& source, QComboBox& target);

// Appends an entry with its item data (the helpers above read Qt::UserRole).
void AddComboItem(QComboBox& combo, const QString& text, int32_t itemData);
// Item data of entry index (0 when it has none).
int32_t ComboItemData(const QComboBox& combo, int index);

} // namespace ModPubFun
