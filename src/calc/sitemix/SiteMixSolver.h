#pragma once
#include <vector>

#include <QString>

#include "calc/mix/BlendSolver.h"

namespace sitemix {

// The work record of the site mix blend solver: the blend routines' record (target and combined passing % per
// row, ratio, passing % per row and fixed flag per material).
using TGenbaKeisanData = THaigoKeisanData;

// The key row of the solver: 1 + the index of the last row labelled "2.36" or "4.75" (the 2.36 mm row when both
// are rows); 1 when there is none.
int GenbaKeySieve(const std::vector<QString> &labels);

// The site mix blend solver ("自動計算" of the linear system): the free materials' ratios from one equation for the
// sum and one per row up to the key row, the fallback ranking heuristic when a share is not above 0, the free
// ratios left 0 for a singular system. It is the blend routine of the mix design (one solver for both): the
// rounding difference to 100 goes onto the largest free ratio, never onto a fixed one.
// M materials, N rows, K the key row, d the decimals of the ratios.
void HaigorituKeisanGenba(int M, int N, TGenbaKeisanData &data, int K, int d);

} // namespace sitemix
