#pragma once
#include "platform/print/TplPrev.h"
#include "record/MarshallRecords.h"

namespace print {

// The sheet of a numeric Marshall simulation: the simulation's name over a table of its 13 blocks (nine design
// series, the standard and immersion tests, the plant standard and immersion tests) with the asphalt content and
// the ranges of thickness factor, weight in air, weight difference, air voids, stability and flow. The check marks,
// the specimen count and the extra column are not printed.
void PrintMrsSim(platform::TplPrev &PL, const TISimData &sim);

} // namespace print
