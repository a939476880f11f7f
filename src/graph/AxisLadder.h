#pragma once
#include <vector>

// The step ladders and the tick rule of the chart axes.
namespace graph {

// Which ladder an axis uses: the plain one, the one of the recycled-additive chart (coarser at two rungs) or the
// one of the polyline chart (Y ends at 0.05).
enum class AxisLadder { Plain, Additive, Polyline };

// Y step for a span (four decimals): 100→20, 50→10, 25→5, 10→2, 5→1, 2.5→0.5, 1→0.2, 0.5→0.1 (0.2 on the
// additive ladder), 0.2→0.05, 0.1→0.02, below→0.01 (the polyline ladder stops at 0.05).
double YAxisStep(double span, AxisLadder ladder = AxisLadder::Plain);

// X step for a span: 100→20, 50→10, 25→5, 10→2 (5 on the additive ladder), 5→1, 2.5→0.5, 1→0.2, 0.5→0.1,
// below→0.05.
double XAxisStep(double span, AxisLadder ladder = AxisLadder::Plain);

// The tick values from `from` upward in hundredths while below `to` (to itself excluded): a value v is a tick when
// Trunc(v × 100) is a multiple of Trunc(step × 100). Values are four-decimal fixed point. A range too wide to scan
// in hundredths (more than two million of them) gives no ticks.
std::vector<double> AxisTicks(double from, double to, double step);

// The grid steps the LEAB chart offers its owners for the range from B to A.
double GetXSa(double A, double B);
double GetYSa(double A, double B);

} // namespace graph
