#pragma once
#include <QString>

#include "labtests/TItiranData.h"
#include "labtests/TMitudoKyusui.h"

// Filling a list sheet record from stored test results; the list window writes the same values into its grids.
namespace itiran {

// Row of the density test's average column (SikenData[1]) holding property k (0 表乾密度, 1 見掛密度, 2 絶乾密度,
// 3 吸水率) for the aggregate kind ("0" coarse, "1" fine, anything else the second fine layout).
int MitudoHeikinRow(const QString &Kotuzai, int k);

// Seijo[0..3] from a density test; Seijo[4], Seijo[5] and every SeijoKikaku entry emptied.
void ToMitudo(TItiranData &d, const TMitudoKyusui &m);

// Furui per gradation row from the average text of a sieve analysis (TAB-separated, one field per row). Rows is
// the number of gradation rows including the pan row (the last). A non-pan row beyond the text or with an empty
// field gets "-" shown and an empty entry; the pan value is kept only when it reads greater than 0.
// Returns the texts to show, one per row.
QStringList ToHuruiFurui(TItiranData &d, const QString &RyudoHeikinti, int Rows);

} // namespace itiran
