#include "graph/ChartCanvas.h"

#include <cmath>

namespace graph {

void ChartCanvas::PlotLine(int x1, int y1, int x2, int y2)
{
    if (HasPlotArea() && !ClipToArea(PlotArea(), x1, y1, x2, y2))
        return;
    Line(x1, y1, x2, y2);
}

void ChartCanvas::PlotPoint(const TRect &r)
{
    if (HasPlotArea()) {
        const TRect &a = PlotArea();
        if (r.Left < a.Left || r.Top < a.Top || r.Right > a.Right || r.Bottom > a.Bottom)
            return;
    }
    Ellipse(r);
}

bool ChartCanvas::ClipToArea(const TRect &a, int &x1, int &y1, int &x2, int &y2)
{
    // Liang-Barsky: the parameters t0..t1 of the segment that lie on the inner side of all four edges.
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    double t0 = 0, t1 = 1;
    const auto edge = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!edge(-dx, x1 - a.Left) || !edge(dx, a.Right - x1) || !edge(-dy, y1 - a.Top) || !edge(dy, a.Bottom - y1))
        return false;
    const auto at = [](double from, double d, double t) { return int(std::lround(from + d * t)); };
    const int fromX = x1, fromY = y1;
    x1 = at(fromX, dx, t0);
    y1 = at(fromY, dy, t0);
    x2 = at(fromX, dx, t1);
    y2 = at(fromY, dy, t1);
    return true;
}

} // namespace graph
