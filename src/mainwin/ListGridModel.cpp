/*
 * Keeps a list grid's texts in the grid's own numbering (row 0 titles, column 0 labels) and offers
 * them to Qt views shifted by one, so titles and labels come out through headerData. Writes go
 * through setCell, setColumnTitle and setRowLabel, which cut text at the first NUL and signal each
 * change. Between beginBulk and endBulk those signals are held back and one model reset covers
 * them all. Column widths are kept in twips and announced by widthsChanged.
 */
#include "mainwin/ListGridModel.h"

ListGridModel::ListGridModel(int listKind, QObject* parent) : QAbstractTableModel(parent), kind_(listKind) {}

// For example, "AB\0C" becomes "AB"; text without a NUL is returned whole.
QString ListGridModel::cutAtNul(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

// Both counts are raised to at least 1, so the data area (rows - 1) x (cols - 1) never goes
// negative; setShape(0, 5) gives 1 row, 5 columns and no cells.
void ListGridModel::setShape(int rows, int cols)
{
    beginResetModel();
    rows_ = std::max(1, rows);
    cols_ = std::max(1, cols);
    titles_ = QStringList(cols_);
    labels_ = QStringList(rows_);
    // For example, 4 rows and 3 columns hold 3 x 2 = 6 data cells.
    cells_.assign(static_cast<std::size_t>(rows_ - 1) * static_cast<std::size_t>(cols_ - 1), QString());
    widths_.assign(static_cast<std::size_t>(cols_), 0);
    endResetModel();
    emit widthsChanged();
}

void ListGridModel::setColumnWidth(int column, int twips)
{
    if (column < 0 || column >= cols_)
        return;
    widths_[static_cast<std::size_t>(column)] = twips;
    // Inside a bulk draw the width signal is left to endBulk.
    if (!bulk_)
        emit widthsChanged();
}

int ListGridModel::columnWidth(int column) const
{
    return column >= 0 && column < cols_ ? widths_[static_cast<std::size_t>(column)] : 0;
}

// A counter, so bulk sections nest: only the outermost begin and end reset the model. An endBulk
// with no open section is ignored.
void ListGridModel::beginBulk()
{
    if (bulk_++ == 0)
        beginResetModel();
}

void ListGridModel::endBulk()
{
    if (bulk_ > 0 && --bulk_ == 0) {
        endResetModel();
        emit widthsChanged();
    }
}

void ListGridModel::setColumnTitle(int column, const QString& text)
{
    if (column < 0 || column >= cols_)
        return;
    titles_[column] = cutAtNul(text);
    // Column 0's title is the corner and has no header section, so it sends no signal.
    if (!bulk_ && column > 0)
        emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
}

void ListGridModel::setRowLabel(int row, const QString& text)
{
    if (row < 0 || row >= rows_)
        return;
    labels_[row] = cutAtNul(text);
    if (!bulk_ && row > 0)
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
}

// Row 0 and column 0 are routed to the titles and labels; (0, 0) sets titles_[0].
void ListGridModel::setCell(int row, int column, const QString& text)
{
    if (row == 0) {
        setColumnTitle(column, text);
        return;
    }
    if (column == 0) {
        setRowLabel(row, text);
        return;
    }
    if (row < 1 || row >= rows_ || column < 1 || column >= cols_)
        return;
    // Row-major: with 4 columns, row 2 column 3 sits at 1 x 3 + 2 = 5.
    QString& cell = cells_[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(cols_ - 1) +
                           static_cast<std::size_t>(column - 1)];
    QString cut = cutAtNul(text);
    // An unchanged cell is skipped so no signal is sent.
    if (cell == cut)
        return;
    cell = std::move(cut);
    if (!bulk_) {
        const QModelIndex i = index(row - 1, column - 1);
        emit dataChanged(i, i, {Qt::DisplayRole});
    }
}

QString ListGridModel::text(int row, int column) const
{
    if (row < 0 || row >= rows_ || column < 0 || column >= cols_)
        return {};
    if (row == 0)
        return titles_[column];
    if (column == 0)
        return labels_[row];
    return cells_[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(cols_ - 1) +
                  static_cast<std::size_t>(column - 1)];
}

// One less than the grid, because the title row and label column are headers, not data.
int ListGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_ - 1;
}

int ListGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols_ - 1;
}

QVariant ListGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row() + 1, index.column() + 1);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

QVariant ListGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (role != Qt::DisplayRole)
        return {};
    // Header sections are shifted up by one into the grid's numbering, so section 0 shows title 1
    // or label 1.
    return orientation == Qt::Horizontal ? text(0, section + 1) : text(section + 1, 0);
}
