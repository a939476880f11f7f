#pragma once
#include <functional>

#include <QString>
#include <QStringList>

class QGridLayout;
class QLineEdit;
class QWidget;
struct TIMrsDataLEAB;
namespace platform {
class Grid;
}

// The pieces the LEAB windows share beside their frame (LeabMrsForm): the specimen grid of five series (five
// specimen rows and an average row each, the nine used specimen values in their columns), the starts of the results
// and temperature tables, labelled boxes, the mix's files and the question before one is deleted.
namespace leabwindow {

// The grid column of specimen value k (1-based: thickness … flow).
int ValueCol(int k);

// Whether a user's entry in cell (col, row) of a specimen grid is read or shown by a calculation: the series
// temperature, the measured and derived values of each specimen, and the results of its average row (the
// theoretical density among them). The titles, the tall cell under "⑧" beside the specimens and the specimen cells
// of the results that only the average row holds are not.
bool SpecimenCellUsed(int col, int row);

// Whether cell (col, row) holds a specimen's value that the computation writes from the others, as its title's
// formula says: ⑥ 容積 (⑤-④), ⑦ 実際密度 (③／⑥), ⑭ 安定度 (B×⑬). Shown, never an entry: a value typed or pasted
// there is refused where it is entered, rather than replaced by the computation at the next save.
bool SpecimenCellComputed(int col, int row);

// Lays g out as a specimen grid: 16 columns, 34 rows, the titles, units and formulas of rows 0 to 3, the series
// numbers, merged cells and average rows, every size times zoom. Only the cells SpecimenCellUsed names and
// SpecimenCellComputed does not take input.
void LayoutSpecimenGrid(platform::Grid &g, double zoom);

// Series i of the grid from block b: its temperature, the nine values of each specimen and the averages, with
// rironMax in the theoretical-density cell of the average row.
void BlockToGrid(const TIMrsDataLEAB &b, const QString &rironMax, platform::Grid &g, int i);

// The specimens of block b into series i of the grid (the nine values of each).
void SpecimensToGrid(const TIMrsDataLEAB &b, platform::Grid &g, int i);

// The theoretical density riron into the average row of every series.
void RironMaxToGrid(platform::Grid &g, const QString &riron);

// Series i of the grid into block b: the temperature and the specimens, and unless specimensOnly the averages.
void GridToBlock(TIMrsDataLEAB &b, const platform::Grid &g, int i, bool specimensOnly);

// Starts the results table g: cols columns of titles heads in row 0, rows rows, the first row and column fixed,
// read-only, rows 1 to 5 in column 0 merged and titled seriesTitle.
void StartResultsTable(platform::Grid &g, const char *const heads[], int cols, int rows, const QString &seriesTitle);

// Starts the table of recommended temperatures g: "管理項目" over the items, "温度範囲" over their values, editable.
void StartTemperatureTable(platform::Grid &g, const QStringList &items);

// fn on Enter (Return or the keypad's) in grid g.
void OnEnter(platform::Grid *g, QObject *context, std::function<void()> fn);

// The mix's file of a LEAB window: the data folder + name + extension; empty for a name no file may carry.
QString MixFile(const QString &name, const QString &extension);

// Whether there is a file at path (never for the empty path).
bool FileThere(const QString &path);

// Runs read, which reads the LEAB file path into the record. A file that cannot be read (damaged, of another
// kind) is said, naming it, and false returned with the record as read left it (unchanged), so that the window
// still opens, on an empty record, with its commands ("削除" among them).
bool ReadLeabFileOrSay(const QString &path, const std::function<void()> &read);

// The reports of the simulation blocks that could not be generated, one a line, when there are any.
void WarnReports(const QStringList &reports);

// A box named name with its label (and unit) in row, from column col of the layout.
QLineEdit *LabelledEdit(QWidget *parent, QGridLayout *g, int row, int col, const char *name, const QString &label,
                        const QString &unit = QString());


} // namespace leabwindow
