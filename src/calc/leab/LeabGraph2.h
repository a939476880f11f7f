#pragma once
#include <QString>

class TMGraph;
struct TIMrsLEAB2;

// The compaction-temperature graph of the second LEAB method: the compaction degree of each series against its
// temperature, the band 100 ± tolerance, and the temperature interval in which the curve stays inside the band
// (the recommended initial rolling temperature). The points live in the record (AtaiX/AtaiY as computed or last
// taken, MoveAtaiX/MoveAtaiY as shown and dragged), so the window and the print draw the same graph. These
// functions move values between the record and the chart; the window draws and writes the rolling range.
//
// A series is a point of the chart only when it has a temperature above 0 and a compaction degree: a blank (or a
// text that is no number) has no point, never one at 0, so the curve and the axes stand on the values there are.
// The chart's points are those series in order; PointSource says which series each point is.

// The rolling-temperature text of the interval ends a and b: each end, when the setting MrsKyotsuhaniketa is
// "true", first to a multiple of 0.05 (132.49 → 132.5), then a whole number rounded half away from zero; the
// smaller first ("133_140"; 132.49 without the setting gives "132").
QString LeabRollingRange(double a, double b);

// Prepares the chart for the record's points: a point for each series with a temperature above 0, no over-range,
// no Lagrange check, dragging moves the point, the fixed Y range off (105, 95); each point at its temperature and,
// until its data are loaded, at the band's lower bound (or (k + 1) ÷ 10 when that is not above 0); the band;
// Kind 3 when MrsLineIsRag2 is "true", else 2. Returns the number of points.
int LeabGraphPrepare(TMGraph &g, const TIMrsLEAB2 &m);

// Loads the record's points into the chart's data and handles, and the band of the tolerance: a point for each
// series with a temperature above 0 and a compaction degree (AtaiX/AtaiY); a dragged point (MoveAtaiY placed away
// from the value last taken, AtaiY) at MoveAtaiX/MoveAtaiY, every other at AtaiX/AtaiY.
void LeabGraphLoad(TMGraph &g, const TIMrsLEAB2 &m);

// The optimal initial rolling temperature the chart reports (LeabRollingRange of RangeX); empty when the chart
// has no interval inside the band (no point, or a curve that never enters it).
QString LeabGraphRollingRange(const TMGraph &g);

// "今の試験結果をグラフ化" after the results table of the record has been rebuilt: every series takes its new
// result into AtaiX/AtaiY ("0.000", a blank result stays blank); a point the user dragged keeps its place in MoveAtaiX/MoveAtaiY and on the chart, however
// often this runs, until "グラフ初期化" or LeabGraphForgetDrags; the other points follow the results. The tolerance
// text becomes IShimekatameMokuhyo. Then prepares and loads the chart.
void LeabGraphTakeResults(TIMrsLEAB2 &m, TMGraph &g, const QString &tolerance);

// "グラフ初期化": every point from the results table, dragging forgotten. Then prepares and loads the chart.
void LeabGraphResetToResults(TIMrsLEAB2 &m, TMGraph &g, const QString &tolerance);

// The reset of the chart by a double click: the drags are forgotten and every point goes back to the value last
// taken (AtaiX/AtaiY); the results are not recomputed.
void LeabGraphForgetDrags(TIMrsLEAB2 &m, TMGraph &g);

// After a drag (the mouse released on the chart): each handle returns to its temperature, each point takes the
// dragged compaction degree, and the record keeps both as MoveAtaiX/MoveAtaiY of the series the point stands for.
void LeabGraphRelease(TIMrsLEAB2 &m, TMGraph &g);

// The points kept by a save: AtaiX/AtaiY the results table as shown, MoveAtaiX/MoveAtaiY the chart's handle of
// each series (blank for a series without a point).
void LeabGraphSavePoints(TIMrsLEAB2 &m, const TMGraph &g);
