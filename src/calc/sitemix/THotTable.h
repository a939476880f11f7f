#pragma once
#include <set>
#include <utility>
#include <vector>

#include <QString>

#include "core/NumberText.h"

// One working table of the hot-bin simulation: texts addressed (column, row) as the window's grids address them,
// row 0 the titles, column 0 the sieve labels. Reads outside the table give "", writes outside are ignored, so a
// stage that runs past the last row behaves as a grid would. Cells can be marked (the yellow of the bins' ranges).
class THotTable {
public:
    THotTable(int cols = 5, int rows = 5) { setSize(cols, rows); }

    int colCount() const { return cols_; }
    int rowCount() const { return rows_; }
    int lastRow() const { return rows_ - 1; }
    int lastCol() const { return cols_ - 1; }
    // Keeps the texts of the cells that stay inside.
    void setSize(int cols, int rows);
    void setColCount(int cols) { setSize(cols, rows_); }
    void setRowCount(int rows) { setSize(cols_, rows); }

    QString cells(int col, int row) const;
    void setCells(int col, int row, const QString &text);
    bool empty(int col, int row) const { return cells(col, row).isEmpty(); }
    // The cell read leniently: "" and non-numbers ("600μ", titles) read 0.
    double value(int col, int row) const { return StrToFloatOrZero(cells(col, row)); }

    // Empties every cell but row 0 and column 0.
    void clearNormal();

    bool marked(int col, int row) const { return marks_.count({col, row}) > 0; }
    void mark(int col, int row);
    void clearMarks() { marks_.clear(); }

private:
    int cols_ = 0;
    int rows_ = 0;
    std::vector<QString> cells_; // column-major
    std::set<std::pair<int, int>> marks_;
};
