/*
 * Keeps a grid of texts in one flat vector, cell (c, r) at c * rows + r, with a separate set of
 * marks. A new row count shifts every later column, so resizing copies the surviving cells into a
 * fresh vector. The accessors check both indices first, because a row past the end would otherwise
 * land in the next column.
 */
#include "calc/sitemix/THotTable.h"

#include <algorithm>

void THotTable::setSize(int cols, int rows)
{
    cols = std::max(cols, 0);
    rows = std::max(rows, 0);
    std::vector<QString> next(size_t(cols) * size_t(rows));
    for (int c = 0; c < std::min(cols, cols_); ++c)
        for (int r = 0; r < std::min(rows, rows_); ++r)
            next[size_t(c) * size_t(rows) + size_t(r)] = cells_[size_t(c) * size_t(rows_) + size_t(r)];
    cells_.swap(next);
    cols_ = cols;
    rows_ = rows;
    // Marks cut off here do not return when the table grows again.
    std::erase_if(marks_, [&](const auto &m) { return m.first >= cols_ || m.second >= rows_; });
}

QString THotTable::cells(int col, int row) const
{
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_)
        return {};
    return cells_[size_t(col) * size_t(rows_) + size_t(row)];
}

void THotTable::setCells(int col, int row, const QString &text)
{
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_)
        return;
    cells_[size_t(col) * size_t(rows_) + size_t(row)] = text;
}

void THotTable::clearNormal()
{
    for (int c = 1; c < cols_; ++c)
        for (int r = 1; r < rows_; ++r)
            cells_[size_t(c) * size_t(rows_) + size_t(r)].clear();
}

void THotTable::mark(int col, int row)
{
    if (col >= 0 && row >= 0 && col < cols_ && row < rows_)
        marks_.insert({col, row});
}
