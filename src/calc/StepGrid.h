#pragma once
#include <functional>
#include <vector>

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "registers/windows/RyudoGraph.h"

class QMenu;
struct TIPData;
namespace platform {
class Grid;
}

// What the grids and gradation charts of the design step windows share.

// The pop-up menu of a step window's grid: "切り取り(&T)", "コピー(&C)", "貼り付け(&P)" (the clipboard into every
// selected cell), named <grid>Cut, <grid>Copy, <grid>Paste, opened by a right click; entering the grid switches
// the input method off so that numbers are typed in half width. Returns the menu (owned by the grid).
QMenu *UseStepGrid(platform::Grid *grid);

// How a number cell of a grid whose rows are named in one of its own columns is named in a refusal: its column's
// title in titleRow (line breaks left out) and the row's name in labelCol, "アス量（ＬＥＡＢ1）".
std::function<QString(int col, int row)> TitleAndLabelCellName(const platform::Grid *grid, int labelCol,
                                                               int titleRow = 0);

// Makes the grid at least as large as its columns and rows, so that none of them is cut off.
void FitGridToCells(platform::Grid *grid);

// The line styles of the curves the step windows draw.
constexpr int kCurveSolid = 0;
constexpr int kCurveDots = 2;
constexpr int kCurveDashDot = 3;

// One curve of a gradation chart: its points (sieve position from 1 and a value or band text), line style and the
// colour of its line (a window's legend names it).
struct TGradationCurve {
    QList<TRyudoFDEntry> points;
    int lineStyle = 0;
    QColor color = Qt::black;
};

// The row height of the step windows' entry grids that stand above a gradation chart: the 9-point font with room
// above and below, as the register windows' grids have it.
inline constexpr int kStepGridRowHeight = 20;

// The size of a step window's gradation chart. The chart's letters are a twentieth of its height: 12 pixels, the
// 9 points of the program's font that the Marshall charts use as well, so that the chart with its sieve labels
// below stays in view beside its grid on a laptop's screen.
inline constexpr QSize kGradationChartSize{400, 250};

// The chart picture of the curves, the first drawing a fresh chart and the others over it, through the gradation
// chart drawer the application installs (the one the printed sheets use); white without a drawer.
QPixmap GradationChartPicture(const QSize &size, const std::vector<TGradationCurve> &curves);

// The four curves of a blend's gradation chart at the listed sieves (series positions, coarsest first): a frame
// of empty bands, the bands of the mix's 粒度規格 (dotted), the target gradation (dash-dot) and the combined
// gradation texts, one per listed sieve (solid).
std::vector<TGradationCurve> BlendChartCurves(const TIPData &d, const std::vector<int> &sieves,
                                              const std::vector<QString> &combined);
