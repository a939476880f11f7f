#include "print/draw/PlDraw.h"

#include <cmath>

#include "print/draw/CellText.h"
#include "print/draw/CvDraw.h"

using platform::TplPrev;

namespace print {

float CmOriginX = 0.0f;
float CmOriginY = 0.0f;

namespace {

int truncUnit(double v) { return int(std::trunc(v)); }

// The text's width in cm as the cell routines compare it (single precision).
float textWidthCm(TplPrev &PL, const QString &s) { return float(PL.Canvas().textWidth(s) / 100.0); }

// Whether S fits the width of the cell; the one test both cell routines make, so that they never hand a cell
// back and forth.
bool fitsWidth(TplPrev &PL, const QString &s, float X1, float X2) { return float(X2 - X1) >= textWidthCm(PL, s); }

void bands(TplPrev &PL, const QStringList &parts, int Mode, float X1, float Y1, float X2, float Y2, int Vertical)
{
    const float h = float((Y2 - Y1) / float(parts.size()));
    for (int i = 0; i < parts.size(); ++i)
        PlTextCell(PL, parts[i], Mode, X1, float(Y1 + i * h), X2, float(Y1 + (i + 1) * h), Vertical);
}

void textRect(TplPrev &PL, void (TplPrev::*op)(double, double, double, double, const QString &), float X1, float Y1,
              float X2, float Y2, const QString &s)
{
    (PL.*op)(PlUnitX(X1), PlUnitX(X2), PlUnitY(Y1), PlUnitY(Y2), s);
}

void twoPartLabel(TplPrev &PL, const QString &S, float X1, float Y1, float X2, float Y2)
{
    const double remembered = std::trunc(PL.GetFontSize());
    const int p = S.indexOf(QLatin1Char('.'));
    const QString before = p < 0 ? QString() : S.left(p);
    const QString after = p < 0 ? S : S.mid(p);
    const float mid = float((Y1 + Y2) / 2);
    PL.SetFontSize(PlShrinkFont(PL, before, X2 - X1));
    PlTextCell(PL, before, 0, X1, mid, X2, Y2, 0);
    PL.SetFontSize(PlShrinkFont(PL, after, X2 - X1));
    PlTextCell(PL, after, 2, X1, Y1, X2, mid, 0);
    PL.SetFontSize(remembered);
}

} // namespace

float PlOrgX(float x) { return x - CmOriginX; }
float PlOrgY(float y) { return y - CmOriginY; }
int PlUnitX(float x) { return truncUnit(double(PlOrgX(x)) * 100.0); }
int PlUnitY(float y) { return truncUnit(double(PlOrgY(y)) * 100.0); }
int PlCmToUnitX(double length) { return truncUnit(length * 100.0); }
int PlCmToUnitY(double length) { return truncUnit(length * 100.0); }

void PlRect(TplPrev &PL, float X1, float Y1, float X2, float Y2)
{
    PL.RectLine(PlUnitX(X1), PlUnitX(X2), PlUnitY(Y1), PlUnitY(Y2));
}

void PlLine(TplPrev &PL, float X1, float Y1, float X2, float Y2)
{
    PL.MoveTo(PlUnitX(X1), PlUnitY(Y1));
    PL.LineTo(PlUnitX(X2), PlUnitY(Y2));
}

void PlFillRect(TplPrev &PL, float X1, float Y1, float X2, float Y2)
{
    PL.FillRect(PlUnitX(X1), PlUnitX(X2), PlUnitY(Y1), PlUnitY(Y2));
}

void PlCircle(TplPrev &PL, float X, float Y, float Rad)
{
    PL.Circle(PlUnitX(X), PlUnitY(Y), truncUnit(2.0 * Rad * 100.0));
}

void PlRectR(TplPrev &PL, float X1, float Y1, float X2, float Y2, float) { PlRect(PL, X1, Y1, X2, Y2); }
void PlLineR(TplPrev &PL, float X1, float Y1, float X2, float Y2, float) { PlLine(PL, X1, Y1, X2, Y2); }
void PlFillRectR(TplPrev &PL, float X1, float Y1, float X2, float Y2, float) { PlFillRect(PL, X1, Y1, X2, Y2); }
void PlCircleR(TplPrev &PL, float X, float Y, float Rad, float) { PlCircle(PL, X, Y, Rad); }

void PlArrowHead(TplPrev &PL, const QString &Dir, float X, float Y, float Size)
{
    const QString d = Dir.toUpper();
    const float h = Size / 2;
    if (d == QLatin1String("UP")) {
        PlLine(PL, X, Y, X - h, Y + Size);
        PlLine(PL, X, Y, X + h, Y + Size);
    } else if (d == QLatin1String("DOWN")) {
        PlLine(PL, X, Y, X - h, Y - Size);
        PlLine(PL, X, Y, X + h, Y - Size);
    } else if (d == QLatin1String("LEFT")) {
        PlLine(PL, X, Y, X + Size, Y - h);
        PlLine(PL, X, Y, X + Size, Y + h);
    } else if (d == QLatin1String("RIGHT")) {
        PlLine(PL, X, Y, X - Size, Y - h);
        PlLine(PL, X, Y, X - Size, Y + h);
    }
}

void PlPatternLine(TplPrev &PL, int Kind, float X1, float Y1, float X2, float Y2, float R)
{
    stepPatternLine(Kind, X1, Y1, X2, Y2,
                    [&](float a, float b, float c, float d) { PlLineR(PL, a, b, c, d, R); });
}

void PlTextCell(TplPrev &PL, const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical)
{
    const QStringList parts = splitCellLines(S);
    if (parts.size() >= 2) {
        bands(PL, parts, Mode, X1, Y1, X2, Y2, Vertical);
        return;
    }
    if (Vertical == 0) {
        if (!(fitsWidth(PL, S, X1, X2) || Mode == 5)) {
            PlTextCellFit(PL, S, Mode, X1, Y1, X2, Y2, Vertical);
            return;
        }
        switch (Mode) {
        case 0: textRect(PL, &TplPrev::TextRectLC, X1, Y1, X2, Y2, S); break;
        case 1: textRect(PL, &TplPrev::TextRectCC, X1, Y1, X2, Y2, S); break;
        case 2: textRect(PL, &TplPrev::TextRectLC, X2 - textWidthCm(PL, S), Y1, X2, Y2, S); break;
        case 3: textRect(PL, &TplPrev::TextRectJust, X1, Y1, X2, Y2, S); break;
        case 4: {
            const float d = float((X2 - X1) * 0.1);
            textRect(PL, &TplPrev::TextRectJust, X1 + d, Y1, X2 - d, Y2, S);
            break;
        }
        case 5: twoPartLabel(PL, S, X1, Y1, X2, Y2); break;
        default: break;
        }
    } else if (Vertical == 1) {
        int sum = 0;
        for (QChar c : S)
            sum += PL.Canvas().textHeight(QString(c));
        const float T = float(sum / 100.0);
        const float m = float((Y1 + Y2) / 2);
        float top, bottom;
        switch (Mode) {
        case 0: top = Y1; bottom = Y1 + T; break;
        case 1: top = m - T / 2; bottom = m + T / 2; break;
        case 2: top = Y2 - T; bottom = Y2; break;
        case 3: top = Y1; bottom = Y2; break;
        case 4: {
            const float d = float((Y2 - Y1) * 0.1);
            top = Y1 + d;
            bottom = Y2 - d;
            break;
        }
        default: return;
        }
        textRect(PL, &TplPrev::TextRectJustTate, X1, top, X2, bottom, S);
    }
}

void PlTextCellFit(TplPrev &PL, const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical)
{
    const int sep = S.indexOf(cellLineSeparator());
    if (sep >= 0) {
        if (Vertical == 0) {
            bands(PL, splitCellLines(S), Mode, X1, Y1, X2, Y2, Vertical);
        } else if (Vertical == 1) {
            const float mid = float((X1 + X2) / 2);
            PlTextCell(PL, S.left(sep), Mode, X1, Y1, mid, Y2, Vertical);
            PlTextCell(PL, S.mid(sep + cellLineSeparator().size()), Mode, mid, Y1, X2, Y2, Vertical);
        }
        return;
    }
    if (Vertical == 0) {
        if (fitsWidth(PL, S, X1, X2))
            PlTextCell(PL, S, Mode, X1, Y1, X2, Y2, Vertical);
        else // squeezed into the cell less its insets, clear of the rules on both sides
            textRect(PL, &TplPrev::TextRectJust, X1 + squeezeInset(X2 - X1), Y1, X2 - squeezeInset(X2 - X1), Y2, S);
    } else if (Vertical == 1) {
        // The column as PlTextCell stacks it, one line height a character: a character's line is taller than it
        // is wide, so a column measured by its widths could stand over the rules at either end of its cell.
        int sum = 0;
        for (QChar c : S)
            sum += PL.Canvas().textHeight(QString(c));
        if (float(sum / 100.0) <= float(Y2 - Y1))
            PlTextCell(PL, S, Mode, X1, Y1, X2, Y2, Vertical);
        else
            textRect(PL, &TplPrev::TextRectJustTate, X1, Y1, X2, Y2, S);
    }
}

void PlBoxText(TplPrev &PL, const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical)
{
    PlRect(PL, X1, Y1, X2, Y2);
    PlTextCell(PL, S, Mode, X1, Y1, X2, Y2, Vertical);
}

void PlTextCellR(TplPrev &PL, const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical,
                 float)
{
    PlTextCell(PL, S, Mode, X1, Y1, X2, Y2, Vertical);
}

void PlTextCellFitR(TplPrev &PL, const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical,
                    float)
{
    PlTextCellFit(PL, S, Mode, X1, Y1, X2, Y2, Vertical);
}

void PlBoxTextR(TplPrev &PL, const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical,
                float)
{
    PlBoxText(PL, S, Mode, X1, Y1, X2, Y2, Vertical);
}

double PlShrinkFont(TplPrev &PL, const QString &S, double W)
{
    const double s0 = PL.GetFontSize();
    double w = PL.Canvas().textWidth(S) / 100.0;
    while (w > W && PL.GetFontSize() > 5) {
        PL.SetFontSize(PL.GetFontSize() - 0.1);
        w = PL.Canvas().textWidth(S) / 100.0;
    }
    const double result = PL.GetFontSize();
    PL.SetFontSize(s0);
    return result;
}

double GetTextWidthCmPL(TplPrev &PL, const QString &S, double Scale)
{
    PL.SetFontSize(std::trunc(std::trunc(PL.GetFontSize()) * Scale));
    return PL.Canvas().textWidth(S) / 100.0;
}

void PlCmRect(QRect &Rect, float X1, float Y1, float X2, float Y2, float)
{
    CvInitFromPrinter();
    Rect.setCoords(PlUnitX(X1), PlUnitY(Y1), PlUnitX(X2), PlUnitY(Y2));
}

void PlCmRectAbs(platform::PageCanvas &, QRect &Rect, float X1, float Y1, float X2, float Y2, float)
{
    CvInitFromPrinter();
    Rect.setCoords(truncUnit(X1 * 100.0), truncUnit(Y1 * 100.0), truncUnit(X2 * 100.0), truncUnit(Y2 * 100.0));
}

} // namespace print
