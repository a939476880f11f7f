#pragma once
#include <QRect>
#include <QString>

#include "platform/print/TplPrev.h"

// Centimetre drawing on the preview document. Sheets are laid out in centimetres from the top-left corner of the
// A4 sheet (x to the right, y downwards, single precision); these routines turn them into the document's units of
// 0.1 mm: unit = Trunc((cm − origin) × 100), the difference formed in single precision (so with an origin of 2.5,
// 2.6 cm gives 9 units and 2.4 cm gives −9). Report code never places anything on the document directly.
//
// Text cells: Mode 0 left, 1 centred, 2 right, 3 spread over the cell, 4 spread over the cell less a tenth at each
// end, 5 a number split at its "." (the part before it in the lower half, left, the rest in the upper half, right);
// Vertical 0 horizontal, 1 characters stacked top to bottom; the two characters "\\" separate lines. Other modes
// and directions draw nothing. The R forms take a scale that callers pass as 1 and that is not used.
namespace print {

// The page point that maps to unit 0 (cm); written by the print drivers before they draw, shared with the first
// set of canvas routines.
extern float CmOriginX;
extern float CmOriginY;

float PlOrgX(float x);
float PlOrgY(float y);
int PlUnitX(float x); // Trunc(PlOrgX(x) × 100)
int PlUnitY(float y);
// A length (not a position) in units, without the origin.
int PlCmToUnitX(double length);
int PlCmToUnitY(double length);

void PlRect(platform::TplPrev &PL, float X1, float Y1, float X2, float Y2);
void PlLine(platform::TplPrev &PL, float X1, float Y1, float X2, float Y2);
void PlFillRect(platform::TplPrev &PL, float X1, float Y1, float X2, float Y2);
void PlCircle(platform::TplPrev &PL, float X, float Y, float Rad);
void PlRectR(platform::TplPrev &PL, float X1, float Y1, float X2, float Y2, float R);
void PlLineR(platform::TplPrev &PL, float X1, float Y1, float X2, float Y2, float R);
void PlFillRectR(platform::TplPrev &PL, float X1, float Y1, float X2, float Y2, float R);
void PlCircleR(platform::TplPrev &PL, float X, float Y, float Rad, float R);

// Two strokes from the tip (X, Y); Dir is "UP", "DOWN", "LEFT" or "RIGHT" in any case, anything else draws nothing.
void PlArrowHead(platform::TplPrev &PL, const QString &Dir, float X, float Y, float Size);
// A line of 0.1 cm pieces: Kind 0 dotted, 1 dash-dot, any other solid. A vertical line is stepped along y.
void PlPatternLine(platform::TplPrev &PL, int Kind, float X1, float Y1, float X2, float Y2, float R);

void PlTextCell(platform::TplPrev &PL, const QString &S, int Mode, float X1, float Y1, float X2, float Y2,
                int Vertical);
// As PlTextCell, and a text too wide (or, written vertically, too tall) for its cell is squeezed into it.
void PlTextCellFit(platform::TplPrev &PL, const QString &S, int Mode, float X1, float Y1, float X2, float Y2,
                   int Vertical);
// The cell's outline, then the text in it.
void PlBoxText(platform::TplPrev &PL, const QString &S, int Mode, float X1, float Y1, float X2, float Y2,
               int Vertical);
void PlTextCellR(platform::TplPrev &PL, const QString &S, int Mode, float X1, float Y1, float X2, float Y2,
                 int Vertical, float R);
void PlTextCellFitR(platform::TplPrev &PL, const QString &S, int Mode, float X1, float Y1, float X2, float Y2,
                    int Vertical, float R);
void PlBoxTextR(platform::TplPrev &PL, const QString &S, int Mode, float X1, float Y1, float X2, float Y2,
                int Vertical, float R);

// The font size (points, stepping down by 0.1 from the current size, not below the first size of 5 or less) at
// which S is at most W cm wide. The document's font size is left as it was.
double PlShrinkFont(platform::TplPrev &PL, const QString &S, double W);

// Sets the document's font size to Trunc(Trunc(size) × Scale) and leaves it so, then returns the width of S on the
// document's canvas in cm.
double GetTextWidthCmPL(platform::TplPrev &PL, const QString &S, double Scale);

// The unit rectangle (left, top, right, bottom) of a page area, with the origin (for handing an area to a chart
// that draws on the document's canvas), and without it.
void PlCmRect(QRect &Rect, float X1, float Y1, float X2, float Y2, float R);
void PlCmRectAbs(platform::PageCanvas &Canvas, QRect &Rect, float X1, float Y1, float X2, float Y2, float R);

} // namespace print
