#pragma once
#include <QString>

#include "print/draw/CmSurface.h"

struct TIPData;

namespace print {

// The extraction test of the trial mix: item N1 "）試験練り混合物の抽出試験" with the extracted asphalt content and
// the extracted aggregate gradation on the listed sieves (a column each over 11.5 cm), then item N1 + 1
// "）回収アスファルトの針入度" with the penetration of the recovered asphalt. Values are printed as the extraction
// test stored them. Drawn from (X, Y); ends at Y + 4.4. Font Fontmei, left at 10 pt.
void PrintChusyutu(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, double X, double Y);

} // namespace print
