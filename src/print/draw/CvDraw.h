#pragma once
#include <QRect>
#include <QString>

#include "platform/print/PageCanvas.h"

// Centimetre drawing on a canvas whose units are printer pixels (the recording canvas of the page-recording
// preview control, a printer page). A page coordinate x (cm, single precision) becomes the pixel
// Trunc(PrnDpiX × x / 2.54 − PrnOffsetX); PrnOffsetX holds the printable area's physical offset and the origin.
//
// Three sets of routines keep separate metrics: the first (the full set; its origin is the CmOriginX / CmOriginY
// of the preview-document routines), a second reduced set for the combined-gradation and acceptance prints, and a
// third used by the charts' print routine. Text cells follow the modes and directions of the preview-document
// routines; the trailing R is a scale that callers pass as 1 and that is not used.
//
// Without an installed printer the printer metrics are those of a 600 dpi A4 printer without margins.
namespace print {

extern int PrnDpiX, PrnDpiY, PrnOffsetX, PrnOffsetY;
extern float CmOriginX2, CmOriginY2;
extern int PrnDpiX2, PrnDpiY2, PrnOffsetX2, PrnOffsetY2;
extern float CmOriginX3, CmOriginY3;
extern int PrnDpiX3, PrnDpiY3, PrnOffsetX3, PrnOffsetY3;

// First set.
void CvInitFromPrinter();
void CvInitFromCanvas(platform::PageCanvas &Cv);
void CvFillRect(platform::PageCanvas &Cv, float X1, float Y1, float X2, float Y2, float R);
void CvFrameRect(platform::PageCanvas &Cv, float X1, float Y1, float X2, float Y2, float R);
void CvStyledLine(platform::PageCanvas &Cv, float X1, float Y1, float X2, float Y2, float R);
void CvCircle(platform::PageCanvas &Cv, float X, float Y, float Rad, float R);
void CvCmRect(QRect &Rect, float X1, float Y1, float X2, float Y2, float R);
int CvCmToX(double X, double R);
int CvCmToY(double Y, double R);
float CvTextWidth(platform::PageCanvas &Cv, const QString &S, float R);
float CvTextHeight(platform::PageCanvas &Cv, const QString &S, float R);
// The whole point size (stepping down by 1 from the current size, not below the first size of 5 or less) at which
// S is at most W cm wide; the canvas font is left unchanged.
int CvShrinkFont(platform::PageCanvas &Cv, const QString &S, double W);
void CvTextCell(platform::PageCanvas &Cv, const QString &S, int Mode, float X1, float Y1, float X2, float Y2,
                int Vertical, float R);
// As CvTextCell; a text too wide (or too tall) for its cell is drawn compressed into it from the cell's left edge.
void CvTextCellFit(platform::PageCanvas &Cv, const QString &S, int Mode, float X1, float Y1, float X2, float Y2,
                   int Vertical, float R);
// Fill, outline and text of one cell.
void CvBoxText(platform::PageCanvas &Cv, const QString &S, int Mode, float X1, float Y1, float X2, float Y2,
               int Vertical, float R);
// S with its top-left corner at (X, Y) in a font of Percent of the normal width (or height) turned by Angle degrees.
// The brush is left clear.
void CvTextOutWidthPct(platform::PageCanvas &Cv, int Angle, int Percent, float X, float Y, const QString &S);
void CvTextOutHeightPct(platform::PageCanvas &Cv, int Angle, int Percent, float X, float Y, const QString &S);
void CvPatternLine(platform::PageCanvas &Cv, int Kind, float X1, float Y1, float X2, float Y2, float R);

// Sets the canvas font size to Trunc(size × Scale) and leaves it so, then returns the width of S in cm at the
// printer's horizontal resolution.
double GetTextWidthCm(platform::PageCanvas &Cv, const QString &S, double Scale);

// Second set.
void CvInitFromPrinter2();
void CvTextCell2(platform::PageCanvas &Cv, const QString &S, int Mode, float X1, float Y1, float X2, float Y2,
                 int Vertical, float R);
void CvTextCellFit2(platform::PageCanvas &Cv, const QString &S, int Mode, float X1, float Y1, float X2, float Y2,
                    int Vertical, float R);
void CvStyledLine2(platform::PageCanvas &Cv, float X1, float Y1, float X2, float Y2, float R);
void CvFrameRect2(platform::PageCanvas &Cv, float X1, float Y1, float X2, float Y2, float R);
void CvCircle2(platform::PageCanvas &Cv, float X, float Y, float Rad, float R);
float CvTextWidth2(platform::PageCanvas &Cv, const QString &S, float R);
float CvTextHeight2(platform::PageCanvas &Cv, const QString &S, float R);
void CvTextOutWidthPct2(platform::PageCanvas &Cv, int Angle, int Percent, float X, float Y, const QString &S);
void CvTextOutHeightPct2(platform::PageCanvas &Cv, int Angle, int Percent, float X, float Y, const QString &S);

// Third set.
void CvInitFromPrinter3();
void CvFrameRect3(platform::PageCanvas &Cv, float X1, float Y1, float X2, float Y2, float R);

} // namespace print
