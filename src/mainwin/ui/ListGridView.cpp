#include "mainwin/ui/ListGridView.h"

#include <QKeyEvent>
#include <QMouseEvent>

ListGridView::ListGridView(QWidget* parent) : QTableView(parent) {}

int ListGridView::Row() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void ListGridView::setRow(int row, int col)
{
    if (!model() || row < 1 || row > model()->rowCount())
        return;
    const int c = col >= 1 ? col - 1 : std::max(0, currentIndex().column());
    setCurrentIndex(model()->index(row - 1, std::min(c, std::max(0, model()->columnCount() - 1))));
}

void ListGridView::keyPressEvent(QKeyEvent* e)
{
    if (frmMain_Rows::IsEnterKey(e->key())) {
        e->accept();
        emit enterPressed();
        return;
    }
    const frmMain_Rows::RowCommand cmd = frmMain_Rows::KeyCommand(e->key(), e->modifiers());
    if (cmd != frmMain_Rows::RowCommand::None) {
        e->accept();
        emit rowKey(cmd);
        return;
    }
    // Ctrl+C with other modifiers, Ctrl+Delete: swallowed so the view copies nothing either.
    if (e->key() == Qt::Key_Delete || e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Cut)
        || e->matches(QKeySequence::Paste)) {
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void ListGridView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::RightButton) {
        QTableView::mousePressEvent(e);
        return;
    }
    e->accept();
    const QModelIndex i = indexAt(e->position().toPoint());
    if (!i.isValid())
        return; // outside the data rows
    setFocus(Qt::MouseFocusReason);
    setCurrentIndex(i);
    emit rightClicked(i.row() + 1, e->globalPosition().toPoint());
}
