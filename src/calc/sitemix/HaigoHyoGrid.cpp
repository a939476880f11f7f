/*
 * Builds the site mixing table (ad1) with its weighing order column (ad2) and moves their contents
 * between grid and record. NewHaigoHyoGrids creates both; MakeHaigoHyoTitles then sizes the table
 * for n materials, and MakeWeighingOrderColumn must follow it because it copies the table's row
 * heights. Rows travel as THaigoHyoLine texts: BlockLines and ShowHaigoHyoRows bring them from the
 * record to the grid, HaigoHyoRows, HaigoHyoTotal and StoreLines take them back.
 */
#include "calc/sitemix/HaigoHyoGrid.h"

#include <QBoxLayout>
#include <QColor>

#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "record/TIPData.h"

namespace sitemix {

namespace {
using platform::kMoneyGreen;
using platform::kYellow;
const QColor kGreen(0x00, 0x80, 0x00);
using platform::kSilver;
} // namespace

// Both grids are handed back through the reference parameters. The row counts set here last only
// until the two Make functions size the grids for the actual number of materials.
void NewHaigoHyoGrids(QWidget *parent, QBoxLayout *layout, bool editable, platform::Grid *&ad1,
                      platform::Grid *&ad2)
{
    auto *grids = new QHBoxLayout;
    ad1 = platform::NewControl<platform::Grid>(parent, QStringLiteral("Ad1"));
    ad1->setColCount(6);
    ad1->setRowCount(7);
    ad1->setFixedRows(1);
    ad1->setFixedCols(0);
    ad1->setEditing(editable);
    ad1->setRangeSelect(true);
    ad1->setColWidths(0, 150);
    for (int c = 1; c <= 5; ++c)
        ad1->setColWidths(c, 90);
    // The table shows every material's row: its page scrolls on a low screen, never the table.
    ad1->setShowAllCells(true);
    ad2 = platform::NewControl<platform::Grid>(parent, QStringLiteral("Ad2"));
    ad2->setColCount(1);
    ad2->setRowCount(2);
    ad2->setFixedRows(1);
    ad2->setFixedCols(0);
    // The order can be typed even when the table itself is created with editable false.
    ad2->setEditing(true);
    ad2->setColWidths(0, 50);
    ad2->setFixedWidth(60);
    // What the user types, pastes, deletes or cuts in the material rows goes through the kinds of the columns:
    // ① to ③ shares in percent, ④ and ⑤ masses in kilograms; the order column holds weighing positions. The
    // titles and the material names are no entry.
    ad1->setEntryCells([](int col, int row) { return col >= 1 && row >= kHaigoHyoFirstRow; });
    // The lambda copies the pointer although ad1 is a reference parameter, so it stays valid after
    // this function returns.
    ad1->setNumberCells([](int col, int row) { return col >= 1 && row >= kHaigoHyoFirstRow; },
                        [ad1](int col, int row) {
                            // Names the entry by its material and column title; simplified() turns
                            // the line break inside a title such as "配合(A)\n(％)" into a space.
                            return ad1->cells(0, row).simplified() + QLatin1Char(' ') + ad1->cells(col, 1).simplified();
                        },
                        [](int col, int) { return KindRule(col <= 3 ? EntryKind::Percent : EntryKind::Mass); });
    ad2->setNumberCells([](int, int row) { return row >= 1; },
                        [](int, int row) { return QStringLiteral("計量順（%1行目）").arg(row); },
                        KindRule(EntryKind::OrderNumber));
    grids->addWidget(ad1, 1);
    grids->addWidget(ad2);
    layout->addLayout(grids, 1);
}

std::vector<THaigoHyoLine> BlockLines(const TIGenbaHaigoHyo &block, THaigoHyoLine *total)
{
    std::vector<THaigoHyoLine> lines;
    for (const auto &row : block.IRow)
        if (!row.IName.isEmpty() && row.IName.str() != QStringLiteral("合計"))
            lines.push_back({row.IName.str(),
                             {row.IHaigoA.str(), row.IHaigoB.str(), row.IKongoHaigo.str(), row.IKeijuryo.str(),
                              row.IKijuryo.str()}});
    // The total is optional, and only its five values are filled; its Name stays as the caller had
    // it.
    if (total)
        for (int c = 0; c < 5; ++c)
            total->V[size_t(c)] = block.IHyoGokei[c].str();
    return lines;
}

void StoreLines(TIGenbaHaigoHyo &block, const std::vector<THaigoHyoLine> &lines, const THaigoHyoLine &total)
{
    for (size_t i = 0; i < 19; ++i) {
        TIGenbaHaigoHyoRow &row = block.IRow[i];
        // Each of the 19 rows is emptied before it is filled, so a shorter list leaves nothing of
        // the old one: with three lines, rows 3 to 18 end up blank. Lines after the nineteenth are
        // not stored.
        row = TIGenbaHaigoHyoRow{};
        if (i >= lines.size())
            continue;
        row.IName = lines[i].Name;
        row.IHaigoA = lines[i].V[0];
        row.IHaigoB = lines[i].V[1];
        row.IKongoHaigo = lines[i].V[2];
        row.IKeijuryo = lines[i].V[3];
        row.IKijuryo = lines[i].V[4];
    }
    for (int c = 0; c < 5; ++c)
        block.IHyoGokei[c] = total.V[size_t(c)];
}

void MakeHaigoHyoTitles(platform::Grid *ad1, int n, const QString &thirdRule)
{
    // Five title rows, n materials, the "⑥" row and the total. For n = 10 that is 17 rows:
    // materials in rows 5 to 14, "⑥" in row 15, the total in row 16.
    const int rows = n + 7;
    ad1->splitAllCells();
    ad1->setColCount(6);
    ad1->setRowCount(rows);
    ad1->clearAll();
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < rows; ++r) {
            ad1->setAlignments(c, r, c == 0 && r >= 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            QColor colour;
            if ((c == 0 && r >= 1 && r <= rows - 2) || (c >= 1 && (r == 1 || r == 3)))
                colour = kMoneyGreen;
            // Comes after the green test because both match column 0 of the "⑥" row, and yellow
            // has to win there.
            if (r >= rows - 2)
                colour = kYellow;
            // Set for every cell, also with the default invalid colour, so that no colour of an
            // earlier layout with another row count stays behind.
            ad1->setColors(c, r, colour);
            // Leaves only columns 1 to 5 of the material rows open to typing; the two bottom rows
            // are closed like the titles.
            const bool title = r < kHaigoHyoFirstRow || r >= rows - 2 || c == 0;
            ad1->setReadOnly(c, r, title);
        }
    const char *const numbers[] = {"①", "②", "③", "④", "⑤"};
    const char *const upper[] = {"配合(A)\n(％)", "配合(B)\n(％)", "混合物配合\n(％)", "計量質量\n(Kg)", "記録質量\n(Kg)"};
    const QString lower[] = {QStringLiteral("骨材"), QStringLiteral("全配合\n(外割)"), thirdRule,
                             QStringLiteral("③/100×\nﾊﾞｯﾁの計量値"), QStringLiteral("記録紙\n(累計値)")};
    for (int c = 1; c <= 5; ++c) {
        ad1->setCells(c, 0, QString::fromUtf8(numbers[c - 1]));
        ad1->setCells(c, 1, QString::fromUtf8(upper[c - 1]));
        ad1->mergeCells(c, 1, 1, 2);
        ad1->setCells(c, 3, lower[c - 1]);
        ad1->mergeCells(c, 3, 1, 2);
    }
    ad1->setCells(0, 1, QStringLiteral("材料＼項目"));
    // Overrides the left alignment that the loop gave to column 0 from row 1 down.
    ad1->setAlignments(0, 1, Qt::AlignCenter);
    ad1->mergeCells(0, 1, 1, 4);
    ad1->setCells(2, rows - 2, QStringLiteral("⑥"));
    ad1->setCells(0, rows - 1, QStringLiteral("合計"));
}

void MakeWeighingOrderColumn(platform::Grid *ad2, int n, const platform::Grid *ad1)
{
    ad2->setColCount(1);
    ad2->setRowCount(n + 1);
    ad2->clearAll();
    ad2->setCells(0, 0, QStringLiteral("計\n量\n順"));
    ad2->setAlignments(0, 0, Qt::AlignCenter);
    for (int r = 1; r <= n; ++r)
        ad2->setAlignments(0, r, Qt::AlignCenter);
    // The title stands beside the five title rows of the table and each order beside its material's row.
    int titles = 0;
    for (int r = 0; r < kHaigoHyoFirstRow; ++r)
        titles += ad1->rowHeights(r);
    ad2->setRowHeights(0, titles);
    // Order row r stands beside table row r + 4: row 1 beside row 5, the first material. The
    // heights are copied once, so a later change of the table's heights needs this function again.
    for (int r = 1; r <= n; ++r)
        ad2->setRowHeights(r, ad1->rowHeights(r + kHaigoHyoFirstRow - 1));
}

void ColourWeighingOrder(platform::Grid *ad2, const TIPData &d, const std::vector<QString> &names)
{
    const std::vector<THaigoMaterial> materials = HaigoHyoMaterials(d);
    // Name i colours row i + 1, below the title; names for which the column has no row are passed
    // over.
    for (size_t i = 0; i < names.size() && int(i) + 1 < ad2->rowCount(); ++i) {
        QColor colour;
        for (const THaigoMaterial &m : materials) {
            if (m.Name != names[i])
                continue;
            switch (m.Kind) {
            case THaigoKind::Bin:
            case THaigoKind::Recycled: colour = kYellow; break;
            case THaigoKind::StoneDust: colour = kGreen; break;
            case THaigoKind::Pigment:
            case THaigoKind::Additive: colour = kSilver; break;
            default: colour = kMoneyGreen; break;
            }
            // The first material with the name decides the colour. A name that matches none gets
            // the default invalid colour.
            break;
        }
        ad2->setColors(0, int(i) + 1, colour);
    }
}

std::vector<THaigoHyoLine> HaigoHyoRows(const platform::Grid *ad1)
{
    std::vector<THaigoHyoLine> rows;
    // Stops before the "⑥" row and the total. Rows with an empty name are returned too, so line i
    // is always table row i + 5.
    for (int r = kHaigoHyoFirstRow; r < ad1->rowCount() - 2; ++r) {
        THaigoHyoLine line;
        line.Name = ad1->cells(0, r);
        for (int c = 1; c <= 5; ++c)
            line.V[size_t(c - 1)] = ad1->cells(c, r);
        rows.push_back(line);
    }
    return rows;
}

THaigoHyoLine HaigoHyoTotal(const platform::Grid *ad1)
{
    THaigoHyoLine total;
    const int r = ad1->rowCount() - 1;
    total.Name = ad1->cells(0, r);
    for (int c = 1; c <= 5; ++c)
        total.V[size_t(c - 1)] = ad1->cells(c, r);
    return total;
}

void ShowHaigoHyoRows(platform::Grid *ad1, const std::vector<THaigoHyoLine> &rows, const THaigoHyoLine &total)
{
    // Lines that would run into the two bottom rows are not shown, and material rows without a
    // line keep their contents.
    for (size_t i = 0; i < rows.size() && kHaigoHyoFirstRow + int(i) < ad1->rowCount() - 2; ++i) {
        const int r = kHaigoHyoFirstRow + int(i);
        ad1->setCells(0, r, rows[i].Name);
        for (int c = 1; c <= 5; ++c)
            ad1->setCells(c, r, rows[i].V[size_t(c - 1)]);
    }
    // Only the values of the total are written; its title "合計" was set by MakeHaigoHyoTitles.
    for (int c = 1; c <= 5; ++c)
        ad1->setCells(c, ad1->rowCount() - 1, total.V[size_t(c - 1)]);
}

std::array<int, 19> ReadWeighingOrderColumn(const platform::Grid *ad2)
{
    // Starts as all zeros, so positions for which the column has no row read as 0. Entry i belongs
    // to row i + 1, and 19 matches the rows StoreLines writes.
    std::array<int, 19> order{};
    for (int r = 1; r < ad2->rowCount() && r <= 19; ++r)
        order[size_t(r - 1)] = StrToIntOrZero(ad2->cells(0, r));
    return order;
}

} // namespace sitemix
