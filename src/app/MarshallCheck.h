#pragma once
#include <QStringList>

struct TIPData;

// The Marshall result check of a mix design: the laboratory (block 9) and plant (block 11) results at the set
// asphalt content against the criteria read off the Marshall charts, and the residual stability against the
// 混合物規格. It reads the record as it is.

// The messages of the failing tests, in the order they are shown: per property (density, voids, saturation,
// stability, flow, S/F, residual stability) first the laboratory, then the plant. A criterion or value that is
// empty or "-" passes.
QStringList MarshallResultProblems(const TIPData &d);

// Shows each message of MarshallResultProblems in a box of its own; nothing when everything passes.
void MarshallResultCheck(const TIPData &d);

// The stored Marshall results of the open design that no test can give (MrsStoredImpossible: an older file's, or
// one another program wrote), in one text that names them; empty when there are none.
QString MarshallStoredResultsNote(const TIPData &d);
// Before the design's figures are printed: such results are said (a warning) and nothing is printed. True when
// there are none.
bool ConfirmStoredMarshallResults(const TIPData &d);
