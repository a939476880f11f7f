#pragma once
#include <array>
#include <vector>

#include <QString>

#include "calc/sitemix/TSaisyuGenbaHaigoHyo.h"

struct TIPData;
struct TIGenbaHaigoHyo;
class QBoxLayout;
class QWidget;
namespace platform {
class Grid;
}

// The grids that the site mix table and the final site mix table windows share: the table Ad1 (titles in rows
// 0..4, the materials from row 5, then the "⑥" row and the total row "合計") and the weighing-order column Ad2
// (row k beside row k + 4 of Ad1).
namespace sitemix {

constexpr int kHaigoHyoFirstRow = 5;

// The table Ad1 (6 columns, typed into when editable) and the order column Ad2 (typed into) of a window, side by
// side in layout.
void NewHaigoHyoGrids(QWidget *parent, QBoxLayout *layout, bool editable, platform::Grid *&ad1,
                      platform::Grid *&ad2);

// The used rows of a block (neither empty nor "合計") and its five totals; and lines stored back into a block:
// its rows closed up in order (names and values cut to their fields), the rows after them emptied, the totals.
std::vector<THaigoHyoLine> BlockLines(const TIGenbaHaigoHyo &block, THaigoHyoLine *total = nullptr);
void StoreLines(TIGenbaHaigoHyo &block, const std::vector<THaigoHyoLine> &lines, const THaigoHyoLine &total);

// Lays Ad1 out for n material rows: n + 7 rows, the titles, merges and colours; thirdRule is the text under
// "混合物配合" (empty in the final table).
void MakeHaigoHyoTitles(platform::Grid *ad1, int n, const QString &thirdRule);
// Lays Ad2 out for n material rows of ad1 (laid out before): n + 1 rows, the title "計\n量\n順" as tall as ad1's
// title rows, and each order row as tall as the material row it stands beside.
void MakeWeighingOrderColumn(platform::Grid *ad2, int n, const platform::Grid *ad1);
// Colours each order cell by the weighing group of its material: bins and recycled aggregates yellow, stone dust
// green, pigments and additive materials silver, binders money green.
void ColourWeighingOrder(platform::Grid *ad2, const TIPData &d, const std::vector<QString> &names);

// The material rows of Ad1 and the total row, as the computations take them, and back.
std::vector<THaigoHyoLine> HaigoHyoRows(const platform::Grid *ad1);
THaigoHyoLine HaigoHyoTotal(const platform::Grid *ad1);
void ShowHaigoHyoRows(platform::Grid *ad1, const std::vector<THaigoHyoLine> &rows, const THaigoHyoLine &total);

// The positions of Ad2's rows 1.. (a cell that is not a whole number gives 0), at most 19.
std::array<int, 19> ReadWeighingOrderColumn(const platform::Grid *ad2);

} // namespace sitemix
