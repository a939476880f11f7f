#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/ShortStr.h"

struct TIMrsLEAB2;

// The texts of the editable design flow page of the second LEAB method and where its flow chart goes. The texts
// are the overview fields of the second LEAB record, which the LEAB window edits line by line; these functions
// only read them.
namespace print::leab {

// The lines of a text block as printed: a filled line is kept; of a run of empty lines only the last one before a
// filled line is kept (one blank line of spacing); empty lines at the end are dropped. Nothing after an empty line
// is lost.
QStringList LeabKeptLines(const platform::ShortStr<255> *lines, int count);

// The printed lines of flow text N (3 to 7 the box texts of flows 1 to 5, 8 to 12 their side notes) by the rule of
// LeabKeptLines; an N outside 3 to 12 has no lines.
QStringList GetFlowList(const TIMrsLEAB2 &m, int N);

// The flows that take part in the chart, in order (0 = flow 1): those whose box text or side note holds a line.
// An empty flow between two filled ones is skipped, so no later flow is lost.
std::vector<int> LeabShownFlows(const TIMrsLEAB2 &m);
// The number of flows in the chart (the size of LeabShownFlows).
int GetFlowCount(const TIMrsLEAB2 &m);

// The layout of the lines of one flow box (or side note) of height h − 1 with n lines: the inset o at top and
// bottom (0.5 for two lines, 0.3 for three, 0.2 for four, else 0), the line height d and the font size that fits
// a line into d (10 pt when it does; smaller, not below kFlowMinPoints, when the box is low). When the lines do
// not fit with the inset at 10 pt, the inset is given up before the font shrinks.
struct TLeabFlowLines {
    double inset = 0;
    double lineHeight = 0;
    double points = 10;
};
constexpr double kFlowPoints = 10;
constexpr double kFlowMinPoints = 7;
constexpr double kCmPerPoint = 0.035; // the height of a line per point of font size, as the sheet's 10 pt / 0.35 cm
TLeabFlowLines LeabFlowLineLayout(int n, double h);

// Where the flow chart goes. It wants its frame 16 cm high from F (1 cm below the design-method text) and the
// caption and the red note below it (1.5 cm). When that runs below the bottom the chart is squeezed to the room
// left, as long as every flow's lines stay readable (at least kFlowMinPoints); otherwise the chart, its caption
// and note continue on a further page, at full height from top.
struct TLeabFlowPlacement {
    bool newPage = false;
    double top = 0;     // the frame's top
    double height = 16; // the frame's height
};
constexpr double kFlowFrameHeight = 16;
constexpr double kFlowTailHeight = 1.5; // caption and note below the frame
// counts: the lines of each shown flow's box text and side note, the larger of the two.
TLeabFlowPlacement LeabPlaceFlowChart(double F, double bottom, double nextPageTop, const std::vector<int> &counts);

} // namespace print::leab
