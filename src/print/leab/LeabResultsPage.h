#pragma once
#include <QString>

struct TIMrsLEAB;
namespace graph {
class LeabGraphModel;
}

// What the mix test results page of the first LEAB method computes from the stored results before drawing them.
namespace print::leab {

// The compaction temperature range of the page's text: the lowest and highest of the LEAB mixture's result
// temperatures that are not empty, "110～150℃" (numbers in their shortest form); "-" when there is none.
QString LeabOndoRange(const TIMrsLEAB &m);

// The chart of figure 2 from the results: series 1 the LEAB mixture (temperature, degree of compaction), series 2
// the normal mixture; the band from the degree-of-compaction criterion ("lower_upper"); the set amount from the
// lower bound of the optimum first rolling temperature when it is a whole number (else 0).
void LeabResultsGraphData(graph::LeabGraphModel &g, const TIMrsLEAB &m);

} // namespace print::leab
