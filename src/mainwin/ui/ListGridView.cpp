#include "mainwin/ui/ListGridView.h"

#include "mainwin/ListGridModel.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyleOptionHeader>
#include <algorithm>

ListGridView::ListGridView(QWidget* parent) : QTableView(parent)
{
    // The label column was part of the grid, so its title sat in the corner cell; Qt's corner
    // button shows no text, so a label lies over it.
    corner_ = new QLabel(this);
    corner_->setObjectName(QStringLiteral("CornerTitle"));
    corner_->setAlignment(Qt::AlignCenter);
    corner_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ListGridView::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, this, &ListGridView::refreshCorner);
        connect(model, &QAbstractItemModel::headerDataChanged, this, &ListGridView::refreshCorner);
    }
    refreshCorner();
}

void ListGridView::refreshCorner()
{
    const auto* m = qobject_cast<const ListGridModel*>(model());
    corner_->setText(m ? m->text(0, 0) : QString());
}

void ListGridView::updateGeometries()
{
    QTableView::updateGeometries();
    const int f = frameWidth();
    corner_->setGeometry(f, f, verticalHeader()->isVisible() ? verticalHeader()->width() : 0,
                         horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0);
    refreshCorner();
    corner_->raise();
}

int ListGridView::TitleWidth(const QString& title) const
{
    if (title.isEmpty())
        return 0;
    const QHeaderView* h = horizontalHeader();
    QStyleOptionHeader opt;
    opt.initFrom(h);
    opt.orientation = Qt::Horizontal;
    opt.text = title;
    opt.textAlignment = h->defaultAlignment();
    QFont bold = h->font();
    bold.setBold(true);
    opt.fontMetrics = QFontMetrics(bold);
    const int styled = h->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), h).width();
    const int plain = opt.fontMetrics.horizontalAdvance(title)
                      + 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, &opt, h);
    return std::max(styled, plain) + 2; // the grid lines
}

int ListGridView::Row() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void ListGridView::setRow(int row, int col)
{
    if (!model() || row < 1 || row > model()->rowCount())
        return;
    int c = std::min(col >= 1 ? col - 1 : std::max(0, currentIndex().column()),
                     std::max(0, model()->columnCount() - 1));
    // The arrow keys do not move out of a hidden column: the first shown one instead.
    for (int v = 0; isColumnHidden(c) && v < horizontalHeader()->count(); ++v)
        if (const int logical = horizontalHeader()->logicalIndex(v); !isColumnHidden(logical))
            c = logical;
    setCurrentIndex(model()->index(row - 1, c));
}

void ListGridView::keyPressEvent(QKeyEvent* e)
{
    if (frmMain_Rows::IsEnterKey(e->key())) {
        e->accept();
        emit enterPressed();
        return;
    }
    if (frmMain_Rows::IsMenuKey(e->key(), e->modifiers())) {
        e->accept();
        requestMenuAtCurrentRow();
        return;
    }
    if (const int dir = frmMain_Rows::ZoneMoveKey(e->key(), e->modifiers()); dir != 0) {
        e->accept(); // the move sets the current row itself; the view must not move it as well
        emit moveKey(dir);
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
    emit menuRequested(i.row() + 1, e->globalPosition().toPoint());
}

void ListGridView::contextMenuEvent(QContextMenuEvent* e)
{
    // The right button has been answered at its press; a platform that turns the Menu key into a
    // context-menu event ends up here.
    e->accept();
    if (e->reason() == QContextMenuEvent::Keyboard)
        requestMenuAtCurrentRow();
}

void ListGridView::requestMenuAtCurrentRow()
{
    const QModelIndex i = currentIndex();
    if (!i.isValid())
        return; // no data row, as a right click on the titles
    scrollTo(i);
    QRect cell = visualRect(i);
    if (cell.isEmpty()) // a hidden column: the row's left end
        cell = QRect(0, rowViewportPosition(i.row()), 1, rowHeight(i.row()));
    const QPoint at = cell.intersected(viewport()->rect()).center();
    emit menuRequested(i.row() + 1, viewport()->mapToGlobal(at));
}
