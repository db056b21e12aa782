#pragma once
// The parts of a list grid that the title and label writers touch: a title row, a label column
// and the grid's size. The main window's table models implement it; GridTextTable keeps the texts
// in memory for windows that draw them themselves and for tests.
#include <QString>
#include <vector>

class GridText
{
public:
    virtual ~GridText() = default;
    // Rows including the title row 0.
    virtual int rowCount() const = 0;
    // Columns including the label column 0 and the untitled filler column at the end.
    virtual int columnCount() const = 0;
    // Title of column (row 0).
    virtual void setColumnTitle(int column, const QString& text) = 0;
    // Label of data row (column 0).
    virtual void setRowLabel(int row, const QString& text) = 0;
};

// Grid texts held in memory.
class GridTextTable : public GridText
{
public:
    // A grid of rows x columns with every title and label empty.
    GridTextTable(int rows, int columns);
    int rowCount() const override { return static_cast<int>(m_labels.size()); }
    int columnCount() const override { return static_cast<int>(m_titles.size()); }
    void setColumnTitle(int column, const QString& text) override;
    void setRowLabel(int row, const QString& text) override;
    // Title of column; "" outside the grid.
    QString columnTitle(int column) const;
    // Label of row; "" outside the grid.
    QString rowLabel(int row) const;

private:
    std::vector<QString> m_titles;
    std::vector<QString> m_labels;
};
