#pragma once
#include <QString>

#include "print/draw/CmSurface.h"

struct TIPData;

namespace print {

// The site mix table (Mode 0, "現場配合表") or the final site mix table (any other Mode, "最終現場配合表") as the site
// mix windows stored it: a row per named material or hot bin with blend (A) and (B), mixture %, weighing mass and
// cumulative mass, the weighing-order labels, the total row with the plant's batch mass, and for a recycled mix
// the note on the labels. Drawn from (X, Y); ends at Y + 4.8 + 0.8 n (n the printed rows, 5 when none). Font
// Fontmei, left at 10 pt.
void PrintGenbaHaigo(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, int Mode, double X,
                     double Y);

} // namespace print
