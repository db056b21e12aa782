/*
 * Wraps a non-editable combo box. Filling and showIndex change the entries or the choice with
 * signals blocked, while a user's pick (activated) and select both go through runHandler, which
 * checks the handler and the optional shared gate. selectByItemData and selectByText find an
 * index, fall back to entry 0 and then call select.
 */
#include "core/ui/PickList.h"

#include "core/ui/ModPubFun_Controls.h"

#include <QKeyEvent>
#include <QSignalBlocker>

PickList::PickList(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    // activated is the user's pick only (mouse, arrow keys, type-ahead, wheel); code goes through select.
    connect(this, &QComboBox::activated, this, [this](int) { runHandler(); });
}

void PickList::fill(const QStringList& texts, const QList<int32_t>& data)
{
    // While blocked, clearing and adding emit no index-change signals to outside listeners.
    const QSignalBlocker block(this);
    clear();
    // Missing data entries default to 0: three texts with one data value give entries 1 and 2 item
    // data 0.
    for (qsizetype i = 0; i < texts.size(); ++i)
        ModPubFun::AddComboItem(*this, texts[i], i < data.size() ? data[i] : 0);
    // A combo box chooses its first entry by itself when the first one is added.
    setCurrentIndex(-1);
}

void PickList::fill(std::span<const ComboItemRec> entries)
{
    QStringList texts;
    QList<int32_t> data;
    for (const ComboItemRec& e : entries) {
        texts << e.Text;
        data << e.ItemData;
    }
    fill(texts, data);
}

void PickList::showIndex(int index)
{
    // -1 passes the check and clears the choice; any other out-of-range index does nothing.
    if (index < -1 || index >= count())
        return;
    const QSignalBlocker block(this);
    setCurrentIndex(index);
}

void PickList::select(int index)
{
    if (index < -1 || index >= count())
        return;
    showIndex(index);
    // The handler runs directly rather than through a signal, so it runs even when index was
    // already chosen.
    if (index >= 0)
        runHandler();
}

void PickList::selectByItemData(int32_t itemData)
{
    if (count() == 0)
        return;
    // A negative itemData skips the search, and the -1 it leaves falls back to entry 0 below.
    const int i = itemData < 0 ? -1 : findData(itemData);
    select(i < 0 ? 0 : i);
}

void PickList::selectByText(const QString& text)
{
    if (count() == 0)
        return;
    const int i = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    select(i < 0 ? 0 : i);
}

int32_t PickList::currentData(int32_t def) const
{
    return currentIndex() < 0 ? def : ModPubFun::ComboItemData(*this, currentIndex());
}

void PickList::runHandler()
{
    if (handler_ && (!gate_ || gate_->open()))
        handler_();
}

void PickList::keyPressEvent(QKeyEvent* e)
{
    if (enterMovesFocus_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        focusNextChild();
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}
