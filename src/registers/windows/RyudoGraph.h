#pragma once
#include <functional>

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

class QPainter;

// The band chart of a 粒度規格 window. The chart itself is drawn by the drawing layer above the
// registers, which installs its drawer at start-up; without one the chart area is only cleared.

// One filled entry of the chart: the sieve position (1 = 106.0 mm … 19 = pan) and its band or value text.
struct TRyudoFDEntry {
    int Furui = 0;
    QString Value;
    bool operator==(const TRyudoFDEntry &) const = default;
};

using TRyudoCurveDrawer = std::function<void(const QList<TRyudoFDEntry> &data, QPainter &canvas, const QRect &rect)>;

void SetRyudoCurveDrawer(TRyudoCurveDrawer drawer);
const TRyudoCurveDrawer &RyudoCurveDrawer();

// The gradation charts of the design steps are drawn in layers: a fresh chart (Mode 0 clears the rectangle first)
// and curves over it (any other Mode), each with its line style (0 solid, 1 dashes, 2 dots, 3 dash-dot,
// 4 dash-dot-dot) and the colour of its line (the grid and the band keep theirs). Installed with the drawer above;
// without one a window shows its chart area cleared.
using TRyudoCurveLayerDrawer = std::function<void(const QList<TRyudoFDEntry> &data, QPainter &canvas,
                                                  const QRect &rect, int mode, int lineStyle, const QColor &color)>;

void SetRyudoCurveLayerDrawer(TRyudoCurveLayerDrawer drawer);
const TRyudoCurveLayerDrawer &RyudoCurveLayerDrawer();
