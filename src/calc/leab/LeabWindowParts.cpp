/*
 * Lays out and fills the specimen grid of a LEAB window and supplies small helpers for its tables,
 * files, messages and entry fields. The grid has four title rows, then five series of six rows
 * each, five specimens and an average, so series i starts at row 6 × i + 4 and its average is at 6
 * × i + 9. ValueCol and the two cell predicates describe that geometry; the layout and the
 * transfers to and from TIMrsDataLEAB rely on it and must change together. LayoutSpecimenGrid has
 * to run before a block is shown, as it sets the grid's size.
 */
#include "calc/leab/LeabWindowParts.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/EntryKinds.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/RegularFile.h"
#include "platform/XmlDocument.h"
#include "record/LeabFileParts.h"
#include "record/LeabRecords.h"
#include "record/MixFile.h"
#include "registers/windows/WindowSupport.h"

namespace leabwindow {

// Maps specimen value k (1 to 9) to its grid column: 1 to 6 go to columns 2 to 7, and 7 to 9 go to
// 13 to 15. The columns skipped, 8 to 12, hold figures that exist once per series.
int ValueCol(int k) { return k <= 6 ? k + 1 : k + 6; }

// Tells which cells carry a value at all; the layout locks the others. Row 9 gives (9 - 4) % 6 = 5
// and so is the average of series 1. Column 13, the ring reading, has no average.
bool SpecimenCellUsed(int col, int row)
{
    if (row < 4 || row >= 34)
        return false;
    const int inBlock = (row - 4) % 6;
    if (inBlock == 5) // the average row
        return (col >= 7 && col <= 12) || col == 14 || col == 15;
    if (col == 1) // the series temperature, one merged cell beside the five specimens
        return inBlock == 0;
    for (int k = 1; k <= 9; ++k)
        if (ValueCol(k) == col)
            return true;
    return false;
}

// Volume, density and stability of a specimen follow from other columns by the formulas in the
// titles, so they are locked although they are used. Average rows are excluded and stay open to
// typing.
bool SpecimenCellComputed(int col, int row)
{
    return row >= 4 && row < 34 && (row - 4) % 6 != 5 && (col == ValueCol(5) || col == ValueCol(6) || col == ValueCol(8));
}

void LayoutSpecimenGrid(platform::Grid &g, double zoom)
{
    g.clearAll();
    // Merges from an earlier layout are dissolved first, so that the method can be run again on
    // the same grid, for instance with another zoom.
    g.splitAllCells();
    g.setColCount(16);
    g.setRowCount(34);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setEditing(true);
    const int z63 = int(63 * zoom), z50 = int(50 * zoom);
    for (int c = 0; c < 16; ++c)
        g.setColWidths(c, c <= 2 ? z50 : z63);
    g.setColWidths(15, int(80 * zoom)); // "(1/100cm)" under the flow's title
    // Title rows 1 and 3 hold texts of two lines and need the greater height.
    for (int r = 0; r < 34; ++r)
        g.setRowHeights(r, int((r == 1 || r == 3 ? 40 : 18) * zoom));
    // Four title texts per column: number, title, unit and formula. The table is static because
    // the naming function given to setNumberCells reads it after this method has returned.
    static const char *heads[16][4] = {
        {"", "試験\n番号", "", ""},           {"①", "突固め\n温度", "(℃)", ""},
        {"②", "供試体\n平均厚", "(cm)", ""}, {"③", "空中\n重量", "(g)", ""},
        {"④", "水中\n重量", "(g)", ""},      {"⑤", "表乾\n質量", "(g)", ""},
        {"⑥", "容積\n　", "(cm3)", "⑤-④"}, {"⑦", "実際\n密度", "(g/cm3)", "③／⑥"},
        {"⑧", "理論\n密度", "(g/cm3)", ""},  {"⑨", "アス\n容積", "(％)", ""},
        {"⑩", "空隙率\n　", "(％)", "1-(⑦/⑧)\n×100"}, {"⑪", "骨材\n間隙率", "(％)", "⑨+⑩"},
        {"⑫", "飽和度\n　", "(％)", "⑨/⑪\n×100"}, {"⑬", "力計\nの読み", "", ""},
        {"⑭", "安定度\n　", "(kN)", "B×⑬"},  {"⑮", "フロー値\n　", "(1/100cm)", ""}};
    for (int c = 0; c < 16; ++c)
        for (int r = 0; r < 4; ++r) {
            g.setCells(c, r, QString::fromUtf8(heads[c][r]));
            if (r >= 1)
                g.setColors(c, r, Qt::cyan);
        }
    for (int i = 0; i < 5; ++i) {
        const int first = 6 * i + 4, avg = 6 * i + 9;
        // The arguments are column, row, columns spanned and rows spanned: one column over five
        // specimen rows here, three columns over one row for the average's title.
        g.mergeCells(0, first, 1, 5);
        g.mergeCells(1, first, 1, 5);
        g.mergeCells(8, first, 1, 5);
        g.setCells(0, first, QString::number(i + 1));
        g.mergeCells(0, avg, 3, 1);
        g.setCells(0, avg, QStringLiteral("平　　　均"));
        for (int c = 0; c < 16; ++c)
            g.setColors(c, avg, Qt::yellow);
    }
    for (int c = 0; c < 16; ++c)
        for (int r = 0; r < 34; ++r) {
            g.setAlignments(c, r, Qt::AlignCenter);
            g.setReadOnly(c, r, !SpecimenCellUsed(c, r) || SpecimenCellComputed(c, r));
        }
    // Every cell typed into is a number, named by its column's title and its block. The compaction temperature
    // (column 1) is a temperature of compaction; the sizes, masses, volumes and densities (columns 2 to 8) are more
    // than zero; the voids, the aggregate voids and
    // the saturation (10 to 12) follow from the others and are taken with any sign; the rest are no less than zero.
    g.setNumberCells(
        SpecimenCellUsed,
        [](int col, int row) {
            // Line breaks and the wide blanks that only pad the titles are removed. Column 7 in
            // row 12 is named "実際密度(g/cm3)（2）", since (12 - 4) / 6 + 1 = 2.
            QString name = QString::fromUtf8(heads[col][1]).remove(QLatin1Char('\n')).remove(QChar(0x3000))
                           + QString::fromUtf8(heads[col][2]);
            return QStringLiteral("%1（%2）").arg(name).arg((row - 4) / 6 + 1);
        },
        [](int col, int) {
            return col == 1                 ? KindRule(EntryKind::Decimal, platform::kMixTemperature)
                   : col >= 2 && col <= 8   ? KindRule(EntryKind::Decimal, platform::kPositive)
                   : col >= 10 && col <= 12 ? KindRule(EntryKind::Decimal)
                                            : KindRule(EntryKind::Decimal, platform::kNonNegative);
        });
    g.widenColsToTitles();
}

// The theoretical density comes from the caller and not from the block's own IRironMitudo. The
// temperature goes to the first specimen row, the one that stands for the merged cell.
void BlockToGrid(const TIMrsDataLEAB &b, const QString &rironMax, platform::Grid &g, int i)
{
    const int first = 6 * i + 4, avg = 6 * i + 9;
    g.setCells(1, first, b.IOndo);
    g.setCells(7, avg, b.IJituMituHeikin);
    g.setCells(8, avg, rironMax);
    g.setCells(9, avg, b.IAsYosekiRitu);
    g.setCells(10, avg, b.IKugekiritu);
    g.setCells(11, avg, b.IKotuKangeki);
    g.setCells(12, avg, b.IHowado);
    g.setCells(14, avg, b.IAnteidoHeikin);
    g.setCells(15, avg, b.IFllowHeikin);
    SpecimensToGrid(b, g, i);
}

// The values are stored from index 0 while ValueCol counts from 1. For series 2, specimen 3, value
// 7 (i = 1, j = 2, k = 7) the cell is column 13, row 12.
void SpecimensToGrid(const TIMrsDataLEAB &b, platform::Grid &g, int i)
{
    const int first = 6 * i + 4;
    for (int j = 0; j < 5; ++j)
        for (int k = 1; k <= 9; ++k)
            g.setCells(ValueCol(k), first + j, b.IKyoSitaiData[j][k - 1]);
}

void RironMaxToGrid(platform::Grid &g, const QString &riron)
{
    for (int i = 0; i < 5; ++i)
        g.setCells(8, 6 * i + 9, riron);
}

// The reverse of BlockToGrid, except that the theoretical density in column 8 is not read back, so
// the block's IRironMitudo keeps its value.
void GridToBlock(TIMrsDataLEAB &b, const platform::Grid &g, int i, bool specimensOnly)
{
    const int first = 6 * i + 4, avg = 6 * i + 9;
    b.IOndo = g.cells(1, first);
    for (int j = 0; j < 5; ++j)
        for (int k = 1; k <= 9; ++k)
            b.IKyoSitaiData[j][k - 1] = g.cells(ValueCol(k), first + j);
    // The temperature has been read by now even in this mode; only the averages in b remain as
    // they were.
    if (specimensOnly)
        return;
    b.IJituMituHeikin = g.cells(7, avg);
    b.IAsYosekiRitu = g.cells(9, avg);
    b.IKugekiritu = g.cells(10, avg);
    b.IKotuKangeki = g.cells(11, avg);
    b.IHowado = g.cells(12, avg);
    b.IAnteidoHeikin = g.cells(14, avg);
    b.IFllowHeikin = g.cells(15, avg);
}

// The array heads must hold at least cols texts, and rows must be 6 or more for the series title,
// which is merged over rows 1 to 5.
void StartResultsTable(platform::Grid &g, const char *const heads[], int cols, int rows, const QString &seriesTitle)
{
    g.clearAll();
    g.splitAllCells();
    g.setColCount(cols);
    g.setRowCount(rows);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setEditing(false);
    for (int c = 0; c < cols; ++c)
        g.setCells(c, 0, QString::fromUtf8(heads[c]));
    g.mergeCells(0, 1, 1, 5);
    g.setCells(0, 1, seriesTitle);
}

void StartTemperatureTable(platform::Grid &g, const QStringList &items)
{
    g.clearAll();
    g.setColCount(2);
    // One row more than there are items, for the title row; with an empty list only the titles
    // remain.
    g.setRowCount(int(items.size()) + 1);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setEditing(true);
    g.setCells(0, 0, QStringLiteral("管理項目"));
    g.setCells(1, 0, QStringLiteral("温度範囲"));
    // A temperature range ('160-170' kept as "160_170") or one temperature.
    UseValueCells(&g, {}, [](int col, int) { return col == 1; });
    for (int r = 0; r < items.size(); ++r)
        g.setCells(0, r + 1, items[r]);
}

// The function is copied into the handler, so the caller's own object need not outlive this call.
// Both the main and the keypad Enter key trigger it.
void OnEnter(platform::Grid *g, QObject *context, std::function<void()> fn)
{
    platform::OnCommand(g, &platform::Grid::keyDown, context, [fn](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            fn();
    });
}

// A name that is not valid gives an empty path, which FileThere treats as no file, so the two can
// be chained without a check between them.
QString MixFile(const QString &name, const QString &extension)
{
    return IsValidMixName(name) ? leabfile::FilePath(name, extension) : QString();
}

bool FileThere(const QString &path) { return !path.isEmpty() && platform::existsAt(path); }

// The path serves only to name the file in the message; opening it is up to read. Only XmlError is
// turned into a message and false, on which the caller goes on with empty data; other exceptions
// pass through.
bool ReadLeabFileOrSay(const QString &path, const std::function<void()> &read)
{
    try {
        read();
        return true;
    } catch (const platform::XmlError &e) {
        platform::Dialogs::warning(QStringLiteral("LEABのファイル「%1」を読み込めませんでした。空のデータで開きます。"
                                                  "ファイルは変更していません。\n\n詳細: %2")
                                       .arg(QFileInfo(path).fileName(), e.message()));
        return false;
    }
}

// All reports appear together in one dialog, and an empty list shows none, so a caller can pass on
// a simulation's result unchecked.
void WarnReports(const QStringList &reports)
{
    if (!reports.isEmpty())
        platform::Dialogs::warning(reports.join(QLatin1Char('\n')));
}

// Occupies up to three grid columns from col on: label, field and, when there is one, the unit.
// The labels belong to parent, which deletes them.
QLineEdit *LabelledEdit(QWidget *parent, QGridLayout *g, int row, int col, const char *name, const QString &label,
                        const QString &unit)
{
    auto *e = platform::NewControl<QLineEdit>(parent, QString::fromLatin1(name));
    g->addWidget(new QLabel(label, parent), row, col);
    g->addWidget(e, row, col + 1);
    if (!unit.isEmpty())
        g->addWidget(new QLabel(unit, parent), row, col + 2);
    return e;
}

} // namespace leabwindow
