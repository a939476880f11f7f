#pragma once
#include <array>
#include <vector>

#include "app/TSummaryGrids.h"
#include "record/DesignStamps.h"

struct TIPData;
class TPrintHaigoritu;

// The copies between the mix design record and the grids of the summary sheet. Texts move unchanged; on the way
// back they are trimmed (design grids) and cut to their field's width in bytes.
namespace SummarySheetCopy {

// What the grid layout needs of the record.
TSummaryGrids::UsedMaterials UsedMaterialsOf(const TIPData &d);
TSummaryGrids::RyudoBands RyudoBandsOf(const TIPData &d);

// Record to grids: the material grids Ad1 to Ad9 (the asphalt and recycling-agent name boxes are the window's).
void CopyAsfaltToForm(const TIPData &d, TSummaryGrids &g);
void CopyKaisituToForm(const TIPData &d, TSummaryGrids &g);
void CopyTenkazaiToForm(const TIPData &d, TSummaryGrids &g);
void CopyTenkazairyoToForm(const TIPData &d, TSummaryGrids &g);
void CopyIsikoToForm(const TIPData &d, TSummaryGrids &g);
void CopyGanryoToForm(const TIPData &d, TSummaryGrids &g);
void CopySinkotuToForm(const TIPData &d, TSummaryGrids &g);
void CopySaikotuToForm(const TIPData &d, TSummaryGrids &g);
// The 規格 rows of Ad5, Ad6 and Ad12 from the 混合物規格 (the box is the window's).
void CopyKongoKikakuToForm(const TIPData &d, TSummaryGrids &g);
// The gradation values of one aggregate row of Ad5 to Ad7: each sieve that the mix's 粒度規格
// counts (CheckYukoKikaku, as the sieve columns are laid out) takes the next column from 8 on.
void WriteRyudoRow(platform::Grid *g, int row, const std::array<QString, 19> &ryudo, const TIPData &d);
// The sieve columns and the gradation values of Ad5 to Ad7.
void SetRyudoTitle(const TIPData &d, TSummaryGrids &g);
// The design grids Ad10 to Ad15 and the 規格 row of Ad7, both directions.
void CopyHaigoSekkeiToForm(const TIPData &d, TSummaryGrids &g);
void CopyHaigoSekkeiFromForm(TIPData &d, const TSummaryGrids &g);
// The design grids of the open mix, marked as MarkOutOfDate marks them.
void CopyHaigoSekkeiToForm(const TPrintHaigoritu &mix, TSummaryGrids &g);
// The design grids Ad10 to Ad15 whose figures come from a step of stale show them in red, the grid's tip naming
// those steps; the others in the grid's colour, without a tip.
void MarkOutOfDate(const std::vector<TDesignStep> &stale, TSummaryGrids &g);
// The steps of the open mix out of date (TDesignFreshness), none when no step was stamped.
std::vector<TDesignStep> OutOfDateSteps(const TPrintHaigoritu &mix);

} // namespace SummarySheetCopy
