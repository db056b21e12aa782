/*
 * Keeps a grid's column titles and row labels in two vectors sized once at construction; the
 * setters ignore, and the getters answer an empty QString for, any index outside the grid.
 */
#include "codeplug/GridText.h"

#include <algorithm>

GridTextTable::GridTextTable(int rows, int columns)
    : m_titles(static_cast<std::size_t>(std::max(columns, 0)))
    , m_labels(static_cast<std::size_t>(std::max(rows, 0)))
{
}

void GridTextTable::setColumnTitle(int column, const QString& text)
{
    if (column >= 0 && column < columnCount())
        m_titles[static_cast<std::size_t>(column)] = text;
}

void GridTextTable::setRowLabel(int row, const QString& text)
{
    if (row >= 0 && row < rowCount())
        m_labels[static_cast<std::size_t>(row)] = text;
}

QString GridTextTable::columnTitle(int column) const
{
    return column >= 0 && column < columnCount() ? m_titles[static_cast<std::size_t>(column)] : QString();
}

QString GridTextTable::rowLabel(int row) const
{
    return row >= 0 && row < rowCount() ? m_labels[static_cast<std::size_t>(row)] : QString();
}
