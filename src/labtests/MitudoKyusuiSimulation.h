#pragma once
#include <QString>

class TMitudoKyusuiGrid;

// The ranges of one run of the density-test data generator, per measurement m (0, 1): Main[m] the surface-dry
// sample mass, surface-dry density and water absorption; Extra[m] the basket mass in water (coarse) or the
// surface-dry mass weighed for the absorption (fine method 2), and the water temperature. Range texts as
// RandomInRange reads them ("2.55_2.65", "2.60", "" = 0).
struct TMitudoKyusuiSimRanges {
    QString Main[2][3];
    QString Extra[2][2];
};

// Draws target values for both measurements from the ranges, works back to the readings that the calculation of
// the sheet's layout turns into those targets, writes them into the sheet and recalculates it (the layout must be
// made and sheet.Furasuko set for the fine methods). A measurement whose three main ranges are empty keeps its
// readings. The water temperature, when a range is given, is drawn first and its water density is the one the
// back-computation uses, so the recalculated density meets the drawn one.
void GenerateMitudoKyusui(TMitudoKyusuiGrid &sheet, const TMitudoKyusuiSimRanges &ranges);
