#pragma once
#include "print/draw/CmSurface.h"

struct TIPData;

// The frame and the page number of the printed pages of a mix design.
namespace print {

// The right edge of the frame: 20.5 cm for the wide Marshall table (IMrs.IKyoSitaiPrint, or, unless
// wideMarshallOnly, the stability/flow column ISByFPrev), else 19.5 cm.
double FrameRight(const TIPData &D, bool wideMarshallOnly = false);
// The frame 2.5, 2.0 to X2, Bottom drawn with the frame pen; the rule pen is set afterwards.
void DrawPageFrame(CmSurface &S, double X2, double Bottom = 27.95);
// Whether page numbers are printed (setting PrintPageCountMake = "True").
bool PageNumbersOn();
// "〔" + number + "〕" centred in x 2.5 to 20.5, y Y1 to Y2, at the current font.
void DrawPageNumber(CmSurface &S, int number, double Y1, double Y2);

} // namespace print
