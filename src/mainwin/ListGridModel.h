#pragma once
// One list grid's texts as a read-only table model: titles (row 0) become the horizontal header,
// labels (column 0) the vertical header, data cells are the strings last drawn into them. A grid
// keeps showing its last drawn state until it is drawn again.
#include "codeplug/GridText.h"
#include "mainwin/Mod_Edit_Rows.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

class ListGridModel : public QAbstractTableModel, public GridText, public Mod_Edit::GridCells
{
    Q_OBJECT
public:
    explicit ListGridModel(int listKind, QObject* parent = nullptr);

    // The ListKind this grid shows.
    int listKind() const { return kind_; }

    // New shape (rows and columns counted with title row, label column and filler column); every
    // title, label and cell becomes empty; widths in twips for columns 0 .. cols - 1.
    void setShape(int rows, int cols);
    // Column width in twips (0 hides the column).
    void setColumnWidth(int column, int twips);
    int columnWidth(int column) const;

    // Bulk drawing: cell writes between these emit no per-cell signal; one model reset at the end.
    void beginBulk();
    void endBulk();

    // GridText / GridCells (the grid's own numbering: row 0 titles, column 0 labels)
    int rowCount() const override { return rows_; }
    int columnCount() const override { return cols_; }
    void setColumnTitle(int column, const QString& text) override;
    void setRowLabel(int row, const QString& text) override;
    void setCell(int row, int column, const QString& text) override;

    // Text of any cell: row 0 titles, column 0 labels, "" outside.
    QString text(int row, int column) const;

    // Mapping between the grid's numbering and the model's (row r = model row r - 1, column c =
    // model column c - 1).
    static int toModelRow(int row) { return row - 1; }
    static int toModelColumn(int column) { return column - 1; }

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // The widths changed (the view re-applies them).
    void widthsChanged();

private:
    static QString cutAtNul(const QString& text);

    int kind_;
    int rows_ = 0, cols_ = 0;
    QStringList titles_;
    QStringList labels_;
    std::vector<QString> cells_; // (rows - 1) x (cols - 1), row-major
    std::vector<int> widths_;
    int bulk_ = 0;
};
