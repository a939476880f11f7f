#pragma once
#include <array>

class TMGraph;
struct TIPData;
namespace platform {
class Grid;
}

// What the chart-method simulation window and its enlarged graphs do alike to their graphs.

// Prepares graph g for Marshall property `property` (0 density .. 5 S/F): a point per asphalt content above 0 of
// blocks 0..8 (x the content; none at all when the contents do not rise: MrsContentsNotRising), the criterion band, the manual Y range when the record asks for it, the curve
// mode from MrsLineIsRag / MrsLineIsRag2; OverRange off (also in the record).
void Sim2GraphInit(TMGraph &g, TIPData &d, int property);
// SetRanges and DrawLines on the graph's own picture; a range that cannot be computed is drawn as it is.
void Sim2DrawGraph(TMGraph &g);

// The follow-up of releasing a dragged point: three graphs of one kind (0: density, voids, saturation; 1:
// stability, flow, S/F), `released` 0 or 1 of them. The released graph keeps its x and takes the dragged y; for
// kind 0 the other of density/voids and the saturation follow, for kind 1 the S/F. Every point below the
// DataCount of the first graph. A density or voids dragged to where no mix can be (MrsJudgeContentFigures) goes
// back to where it was, nothing follows it, and CommandError names the first such content once every other point
// has followed.
void Sim2FollowDrag(const std::array<TMGraph *, 3> &g, int kind, int released, const TIPData &d);

// One of the value-grid recomputations (sub 1: from the density, 2: from the voids, 3: S/F; 0: none, the rows are
// only judged as they stand) on the rows 1..lastRow
// of grid (row = block + 1; columns 1..6 the six properties). A block's asphalt content is its own for blocks
// 0..8 and the set asphalt content for 9..12. A figure no mix can have is left blank (Sim2KeisanSub1) and, once
// every row is written, refused: CommandError with the first row's reason, so that nothing after the recomputation
// (the graphs, the ranges, the set content) takes it.
void Sim2RecalcRows(platform::Grid *grid, int lastRow, int sub, const TIPData &d);
