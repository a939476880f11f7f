#pragma once
#include <QString>

#include "print/draw/CmSurface.h"

struct TIPData;

namespace print {

// The indoor mix table "）室内配合表": a row per asphalt content (mix types 1, 2 …) with the new asphalt, every
// material's share of the mixture and the total, above them the aggregate blend ratios; for a recycled mix also the
// recycling additive and the recycled mix's asphalt content, five note lines and the calculation example of mix
// type 1 (table N5) that turns the outer percentages into inner ones and splits each recycled aggregate into its
// aggregate and its old asphalt. N3 and N4 are the tables the notes cite (the aggregate blend and the new asphalt
// amount); one that is 0 is not printed in the document and is not cited. Drawn from (X, Y) where
// SitunaiHaigohyoLayout places it: where the example does not fit the page from Y, Part 0 draws the table and its
// notes with the mark that the example goes on at the top of the next page, and Part 1 draws the example there,
// its caption at Y.
void PrintSitunaiHaigohyo(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, int N3, int N4,
                          int N5, double X, double Y, int Part = 0);

// The old asphalt a recycled aggregate of the example brings (%): a / (1 − p / 100) − a for the adopted blend
// ratio a and the old asphalt content p, "0.00"; "-" when p is 100 % or more.
QString KyuAsOfSaikotu(double a, double p);
// share × 100 / total as "0.00"; "-" when the total is not positive.
QString UchiwariOf(double share, double total);

} // namespace print
