/*
 * Helpers shared by the signalling dialogs: a filter that turns Enter into a move to the next
 * control, setters for lists and boxes that skip unchanged values, a read-only grid builder,
 * placement of a floating editor over a grid cell, and a teardown step that silences a dialog
 * before destruction. FillList blocks the list's signals, so redrawing a dialog from its logic
 * through it does not feed the shown values back.
 */
#include "signalling/ui/SignalUi.h"

#include "core/ModPubFun.h"
#include "core/ui/TextBoxFilter.h"
#include "core/ui/WindowRules.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

class EnterFilter : public QObject
{
public:
    explicit EnterFilter(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // ShortcutOverride is caught too. Accepting it keeps Enter from being used as a shortcut
        // such as the default button, so the KeyPress that follows reaches this filter.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        // The KeyPress is consumed after the focus moves, so the widget itself never sees Enter.
        if (watched->isWidgetType())
            WindowRules::SendEnterTab(static_cast<QWidget*>(watched));
        return true;
    }
};

} // namespace

namespace SignalUi {

void EnterMovesFocus(QWidget* w)
{
    // The filter is parented to w, so it is deleted along with w.
    w->installEventFilter(new EnterFilter(w));
}

void FillList(QComboBox* c, const QStringList& items, int index)
{
    const QSignalBlocker block(c);
    // Entries are compared one by one, and only a differing list is rebuilt. With signals blocked,
    // neither the rebuild nor setCurrentIndex fires a change.
    bool same = c->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i)
        same = c->itemText(i) == items.at(i);
    if (!same) {
        c->clear();
        c->addItems(items);
    }
    c->setCurrentIndex(index);
}

void SetBoxText(QLineEdit* box, const QString& text)
{
    // Against the text the box stores: a box showing its loaded text cut is not set again.
    TextBoxFilter::SetText(box, text);
}

QTableWidget* MakeGrid(QWidget* parent, int rows, const QStringList& headers)
{
    const int cols = static_cast<int>(headers.size());
    auto* g = new QTableWidget(rows, cols, parent);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->horizontalHeader()->setFixedHeight(ModPubFun::TwipsToPixels(500));
    // Long titles wrap onto the second line of the header row.
    g->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    for (int c = 0; c < cols; ++c) {
        auto* h = new QTableWidgetItem(headers.at(c));
        h->setForeground(QColor(0, 0, 155));
        g->setHorizontalHeaderItem(c, h);
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // Column 0 holds row numbers starting at 1 and is only enabled, so it cannot be
            // selected; the other cells start empty and selectable.
            auto* item = new QTableWidgetItem(c == 0 ? QString::number(r + 1) : QString());
            item->setTextAlignment(Qt::AlignCenter);
            if (c == 0) {
                item->setForeground(QColor(0, 0, 255));
                item->setFlags(Qt::ItemIsEnabled);
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            g->setItem(r, c, item);
        }
    return g;
}

void Quiesce(QWidget* dialog)
{
    // Box rules go off first, then every child's signals, so focus changes during teardown trigger
    // no rule or handler.
    for (QLineEdit* box : dialog->findChildren<QLineEdit*>())
        if (TextBoxFilter* f = TextBoxFilter::Of(box))
            f->setRulesEnabled(false);
    for (QObject* child : dialog->findChildren<QObject*>())
        child->blockSignals(true);
}

// row - 1 turns the caller's 1-based row into the model row; the column is used unchanged.
void PlaceOverCell(QWidget* editor, const QTableWidget* grid, int row, int col)
{
    // The whole cell, lists too: no strip of the selected cell shows beside the editor.
    editor->setGeometry(grid->visualRect(grid->model()->index(row - 1, col)));
}

} // namespace SignalUi
