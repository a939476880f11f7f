#pragma once
#include "platform/print/TplPrev.h"

struct TIPData;

// The frame and the page number of the printed pages of a mix design.
namespace print {

// The right edge of the frame: 20.5 cm for the wide Marshall table (IMrs.IKyoSitaiPrint, or, unless
// wideMarshallOnly, the stability/flow column ISByFPrev), else 19.5 cm.
double FrameRight(const TIPData &D, bool wideMarshallOnly = false);
// The frame 2.5, 2.0 to X2, 27.95 drawn with pen width 3; the pen width is 2 afterwards.
void DrawPageFrame(platform::TplPrev &PL, double X2);
// Whether page numbers are printed (setting PrintPageCountMake = "True").
bool PageNumbersOn();
// "〔" + number + "〕" centred in x 2.5 to 20.5, y Y1 to Y2, at the current font.
void DrawPageNumber(platform::TplPrev &PL, int number, double Y1, double Y2);

} // namespace print
