#pragma once
#include <QString>
#include <vector>

#include "print/draw/CmSurface.h"

struct TIPData;

namespace print {

// The combined or target gradation cell of sieve row k (column holds one text per sieve row) as the hot-bin table prints it: "-" when this row and the
// next both pass 100 (only the smallest sieve passing 100 % shows its value), "-" where sieves without a spec are
// not computed and the blend's target row has "-", else the stored text.
QString HotBinGoseiText(const TIPData &D, const std::vector<QString> &column, int k);

// Item N1 "）ホットビンの性状と合成粒度": table N2 with the blend ratio (A) and passing percentages (B) of each hot
// bin, the products (A)×(B) beside the combined and target gradations, the note on recycled mixes and figure N3,
// the gradation chart with its legend; all values as the site mix test stored them. Drawn from (X, Y) down to
// Y + 14.5 + 0.8·nf (on the preview control 0.5 cm further: chart and legend stand lower there), but no lower
// than 27.85 cm: the chart, 7 cm high where there is room, takes what the page frame leaves (down to 1 cm) with
// its axis titles and legend; font Fontmei, left at 10 pt, pen style solid.
void PrintHotBinSeijo(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, int N3, double X,
                      double Y);

} // namespace print
