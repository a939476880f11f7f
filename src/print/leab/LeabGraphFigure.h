#pragma once
#include <QString>

struct TIMrsLEAB2;
class TMGraph;

namespace print {
class CmSurface;
}

// Figure 2 of the LEAB graph page: the compaction degree over the compaction temperature of the second method,
// the same chart the second LEAB window shows (LeabGraph2), drawn on the page.
namespace print::leab {

struct TLeabPageContext;

// The points as the window's chart holds them, put into AtaiX/AtaiY of m (a copy of the record; printing never
// changes the record): a series without a temperature block above 0, or whose result has no temperature or no
// compaction degree, has no point (both blank, never "0.000"); a point the chart placed (MoveAtaiX and MoveAtaiY
// both set) keeps that place; every other point takes its test result (temperature and compaction degree of the
// results table) as "0.000".
void LeabFigurePoints(TIMrsLEAB2 &m);

// Loads figure 2 into g from m (the record's second LEAB part) and the mix chart's over-range flag: points,
// band of the tolerance and options as the window's chart has them.
void LeabFigureChart(TMGraph &g, const TIMrsLEAB2 &m, bool overRange);

// Draws figure 2 into the 15.5 × 8 cm area with top-left corner (X, Y). Returns "" when the chart was drawn whole,
// else the reason it is missing or incomplete, which it says in red in the figure's place (in the middle of a drawn
// chart on a white ground that the grid stops at), so that a missing chart is never silent.
QString DrawMrsZuhyo(CmSurface &PL, const TLeabPageContext &Ctx, double X, double Y);

} // namespace print::leab
