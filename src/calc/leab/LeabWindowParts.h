#pragma once
#include <QString>

class QGridLayout;
class QLineEdit;
class QWidget;
struct TIMrsDataLEAB;
namespace platform {
class Grid;
}

// What the two LEAB Marshall windows share on screen: the specimen grid of five series (five specimen rows and an
// average row each, the nine used specimen values in their columns), the labelled header boxes and the check for
// the plant actual density that every computation needs.
namespace leabwindow {

// The grid column of specimen value k (1-based: thickness … flow).
int ValueCol(int k);

// Lays g out as a specimen grid: 16 columns, 34 rows, the titles, units and formulas of rows 0 to 3, the series
// numbers, merged cells and average rows, every size times zoom.
void LayoutSpecimenGrid(platform::Grid &g, double zoom);

// Series i of the grid from block b: its temperature, the nine values of each specimen and the averages, with
// rironMax in the theoretical-density cell of the average row.
void BlockToGrid(const TIMrsDataLEAB &b, const QString &rironMax, platform::Grid &g, int i);

// Series i of the grid into block b: the temperature and the specimens, and unless specimensOnly the averages.
void GridToBlock(TIMrsDataLEAB &b, const platform::Grid &g, int i, bool specimensOnly);

// A box named name with its label (and unit) in row, from column col of the layout.
QLineEdit *LabelledEdit(QWidget *parent, QGridLayout *g, int row, int col, const char *name, const QString &label,
                        const QString &unit = QString());

// Whether the plant actual density box holds something; otherwise says so (caption "データ未入力").
bool PlantDensityEntered(const QLineEdit &plantDensity);

// The monitor scale factor of w's screen (1 when it cannot be read).
double DisplayZoom(const QWidget &w);

} // namespace leabwindow
