#pragma once
#include <functional>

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
