#pragma once
#include "print/draw/CmSurface.h"
#include "print/preview/ShiftRoom.h"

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

// The offsets the printed document of D takes (both report sets draw its pages at the same place): its drawings
// reach from 1.5 cm (the indirect tensile sheet) to 20.5 cm (the wide frames) across, and from 1.0 cm (the summary
// sheet's title) down to the page numbers (28.35 cm, or 29.55 cm under the summary sheet's quality tests) or, with
// none printed, the quality tests' table (29.11 cm) or the frames (28.0 cm); the cover's version line, when shown,
// reaches 28.45 cm.
ShiftRoom DocumentShiftRoom(const TIPData &D);
// The offsets the pages of D built on the preview control take (the second report set: no page numbers, no
// indirect tensile sheet): its drawings reach from 2.5 cm to 20.5 cm (the frames, the wide ones) across, and from
// 2.0 cm (the frames' top) down to the frame of the Marshall stability result list (29.0 cm) or the summary sheet's
// quality tests (29.11 cm).
ShiftRoom PreviewShiftRoom(const TIPData &D);
// What the offset boxes of the print settings window take: both report sets move their pages by them.
ShiftRoom PrintShiftRoom(const TIPData &D);

} // namespace print
