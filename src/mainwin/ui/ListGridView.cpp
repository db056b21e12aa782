#include "mainwin/ui/ListGridView.h"

#include "mainwin/ListGridModel.h"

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
