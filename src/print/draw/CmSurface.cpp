/*
 * Draws cells, rules, pictures and charts given in centimetres on two targets. The document
 * surface hands each call on to the preview document, which holds the font, pen and brush itself.
 * The control surface draws on the canvas of the page being recorded and keeps its own copy of
 * font, pen and brush, because a new page has to be given them again. Its drawing calls go through
 * canvas(), which does that hand-over before anything is drawn. The unit with its raised digit is
 * composed from the surfaces' own measuring and text calls, so it needs no code per target.
 */
#include "print/draw/CmSurface.h"

#include <algorithm>
#include <cmath>

#include "platform/print/PageCanvas.h"
#include "platform/print/TplPrev.h"
#include "print/draw/CvDraw.h"
#include "print/draw/PlDraw.h"
#include "print/preview/TPrevX.h"

namespace print {

void CmSurface::unitWithPower(const QString &unit, const QString &power, int Mode, float X1, float Y1, float X2,
                              float Y2, double digitPoints, float digitY1, float digitY2)
{
    // A hair's breadth between the letter and its digit, so that the digit never leans on it.
    constexpr double kGap = 0.02;
    const double points = fontSize();
    setFontSize(digitPoints);
    const double digit = textWidth(power) + kGap;
    // The digit had to be measured at its own size; the unit's size must be back before
    // shrinkFont, which is told no size and whose result is compared with points.
    setFontSize(points);
    // The unit at the size at which it and its digit fit the cell together.
    const double fits = shrinkFont(unit, std::max(0.0, double(X2 - X1) - digit));
    // Rounded down to whole points, so 9.7 becomes 9 and the unit stays within the room found for
    // it. A unit that already fits keeps its size, fractions included.
    if (fits < points)
        setFontSize(std::trunc(fits));
    // Measured only now, since the size may just have changed and both cells are placed from this
    // width.
    const double w = textWidth(unit);
    const double whole = w + digit;
    const double left = Mode == 1 ? (X1 + X2 - whole) / 2 : Mode == 2 ? X2 - whole : X1;
    // The unit's cell reaches to the digit: a cell exactly as wide as the text could, at the output's whole
    // units, be a unit narrower than it and break its line.
    textCell(unit, 0, float(left), Y1, float(left + w + kGap), Y2, 0);
    setFontSize(digitPoints);
    textCell(power, 0, float(left + w + kGap), digitY1, float(left + whole), digitY2, 0);
    // The font size belongs to the surface, not to the cell: left at the digit's size, it would
    // carry over into the caller's next text.
    setFontSize(points);
}

// The preview document.

void DocumentSurface::newPage() { PL_.NewPage(); }
int DocumentSurface::pageCount() const { return PL_.PageCount(); }
void DocumentSurface::setFontName(const QString &name) { PL_.SetFontName(name); }
QString DocumentSurface::fontName() const { return PL_.FontName(); }
void DocumentSurface::setFontSize(double points) { PL_.SetFontSize(points); }
double DocumentSurface::fontSize() const { return PL_.GetFontSize(); }
void DocumentSurface::setFontColor(int color) { PL_.SetFontColor(color); }
void DocumentSurface::setFontStyle(int styleBits) { PL_.SetFontStyle(styleBits); }

// Each target has its own pen width: this one uses the first and ignores the second, the control
// surface does the reverse.
void DocumentSurface::setPenWidths(int documentWidth, int) { PL_.SetPenWidth(documentWidth); }

void DocumentSurface::drawPicture(const QImage &image, float X1, float Y1, float X2, float Y2)
{
    if (!image.isNull())
        PL_.DrawPicture(PlUnitX(X1), PlUnitY(Y1), PlUnitX(X2), PlUnitY(Y2), image);
}

void DocumentSurface::setPenStyle(platform::PenStyle style) { PL_.SetPenStyle(style); }
void DocumentSurface::setBrushColor(int color) { PL_.SetBrushColor(color); }
void DocumentSurface::frameRect(float X1, float Y1, float X2, float Y2) { PlRect(PL_, X1, Y1, X2, Y2); }
void DocumentSurface::line(float X1, float Y1, float X2, float Y2) { PlLine(PL_, X1, Y1, X2, Y2); }
void DocumentSurface::fillRect(float X1, float Y1, float X2, float Y2) { PlFillRect(PL_, X1, Y1, X2, Y2); }

void DocumentSurface::patternLine(int Kind, float X1, float Y1, float X2, float Y2)
{
    PlPatternLine(PL_, Kind, X1, Y1, X2, Y2, 1);
}

void DocumentSurface::circle(float X, float Y, float Rad) { PlCircle(PL_, X, Y, Rad); }

void DocumentSurface::textCell(const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical)
{
    PlTextCell(PL_, S, Mode, X1, Y1, X2, Y2, Vertical);
}

void DocumentSurface::textCellFit(const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical)
{
    PlTextCellFit(PL_, S, Mode, X1, Y1, X2, Y2, Vertical);
}

double DocumentSurface::shrinkFont(const QString &S, double W) { return PlShrinkFont(PL_, S, W); }
double DocumentSurface::textWidthScaled(const QString &S, double Scale) { return GetTextWidthCmPL(PL_, S, Scale); }
// The canvas measures in hundredths of a centimetre: 180 gives 1.8.
double DocumentSurface::textWidth(const QString &S) { return PL_.Canvas().textWidthF(S) / 100.0; }

// The document's chart takes its rectangle without the page origin.
void DocumentSurface::gradationChart(const FDArray &Data, float X1, float Y1, float X2, float Y2, int Mode,
                                     int PenWidth)
{
    // The order is top, left, right, bottom, not the X, Y order of the parameters.
    const std::array<float, 4> rect{Y1 - CmOriginY, X1 - CmOriginX, X2 - CmOriginX, Y2 - CmOriginY};
    DrawRyudoCurvePL(Data, PL_, rect, Mode, PenWidth);
}

// The page-recording control.

platform::PageCanvas *PrevXSurface::canvas()
{
    // Null while the control has no canvas. Drawing calls then do nothing, but the setters still
    // change the kept copies, which reach the first page that is drawn on.
    platform::PageCanvas *c = X_.Canvas();
    if (!c)
        return nullptr;
    // A page the surface has not drawn on yet (begun by the control's owner or by newPage) takes over the kept
    // font, pen and brush.
    if (c != seenCanvas_ || X_.PageCount() != seenPage_) {
        c->font() = font_;
        c->pen() = pen_;
        c->brush() = brush_;
        // Canvas and page count are both remembered, so a new page is noticed even if it reuses
        // the same canvas object.
        seenCanvas_ = c;
        seenPage_ = X_.PageCount();
    }
    return c;
}

void PrevXSurface::newPage()
{
    // The drawing helpers can change the canvas behind the kept copies, so its present state is
    // read back before the page is left. Without a canvas the copies stay as they are.
    if (platform::PageCanvas *c = canvas()) {
        font_ = c->font();
        pen_ = c->pen();
        brush_ = c->brush();
    }
    X_.NewPage();
    // Called for its effect alone: the new page gets the font, pen and brush at once, even if its
    // next user draws on the canvas directly.
    canvas();
}

int PrevXSurface::pageCount() const { return X_.PageCount(); }

void PrevXSurface::setFontName(const QString &name)
{
    // The kept copy is changed before canvas() is called, here and in the other setters: on a
    // fresh page canvas() copies the whole font, and must already find the new value in it.
    font_.name = name;
    if (auto *c = canvas())
        c->font().name = name;
}

// The canvas answers first; the kept name counts only while there is none.
QString PrevXSurface::fontName() const { return X_.Canvas() ? X_.Canvas()->font().name : font_.name; }

void PrevXSurface::setFontSize(double points)
{
    font_.size = points;
    if (auto *c = canvas())
        c->setFontSize(points);
}

double PrevXSurface::fontSize() const { return X_.Canvas() ? X_.Canvas()->fontSize() : font_.size; }

void PrevXSurface::setFontColor(int color)
{
    font_.color = platform::colorFromNumber(color);
    if (auto *c = canvas())
        c->font().color = font_.color;
}

void PrevXSurface::setFontStyle(int styleBits)
{
    // Sets all four attributes from the bits, so a bit that is missing switches its attribute off:
    // fsBold alone also ends italics and underline.
    auto apply = [styleBits](platform::FontSpec &f) {
        f.bold = styleBits & platform::fsBold;
        f.italic = styleBits & platform::fsItalic;
        f.underline = styleBits & platform::fsUnderline;
        f.strikeOut = styleBits & platform::fsStrikeOut;
    };
    apply(font_);
    if (auto *c = canvas())
        apply(c->font());
}

void PrevXSurface::setPenWidths(int, int controlTenths)
{
    pen_.width = X_.PenWidth(controlTenths);
    if (auto *c = canvas())
        c->pen().width = pen_.width;
}

void PrevXSurface::setPenStyle(platform::PenStyle style)
{
    pen_.style = style;
    if (auto *c = canvas())
        c->pen().style = style;
}

void PrevXSurface::setBrushColor(int color)
{
    brush_.color = platform::colorFromNumber(color);
    // Made solid as well, so that the colour fills even if the kept brush was clear before.
    brush_.style = platform::BrushStyle::Solid;
    if (auto *c = canvas())
        c->setBrushColor(brush_.color);
}

void PrevXSurface::frameRect(float X1, float Y1, float X2, float Y2)
{
    if (auto *c = canvas())
        CvFrameRect(*c, X1, Y1, X2, Y2, 1);
}

void PrevXSurface::line(float X1, float Y1, float X2, float Y2)
{
    if (auto *c = canvas())
        CvStyledLine(*c, X1, Y1, X2, Y2, 1);
}

void PrevXSurface::fillRect(float X1, float Y1, float X2, float Y2)
{
    if (auto *c = canvas())
        CvFillRect(*c, X1, Y1, X2, Y2, 1);
}

void PrevXSurface::patternLine(int Kind, float X1, float Y1, float X2, float Y2)
{
    if (auto *c = canvas())
        CvPatternLine(*c, Kind, X1, Y1, X2, Y2, 1);
}

void PrevXSurface::circle(float X, float Y, float Rad)
{
    if (auto *c = canvas())
        CvCircle(*c, X, Y, Rad, 1);
}

void PrevXSurface::drawPicture(const QImage &image, float X1, float Y1, float X2, float Y2)
{
    if (image.isNull())
        return;
    if (auto *c = canvas())
        c->stretchDraw(CvCmToX(X1, 1), CvCmToY(Y1, 1), CvCmToX(X2, 1), CvCmToY(Y2, 1), image);
}

void PrevXSurface::textCell(const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical)
{
    if (auto *c = canvas())
        CvTextCell(*c, S, Mode, X1, Y1, X2, Y2, Vertical, 1);
}

void PrevXSurface::textCellFit(const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical)
{
    if (auto *c = canvas()) {
        // A squeezed text leaves the canvas brush clear; the sheet's own brush stays for its next fill.
        const platform::Brush kept = c->brush();
        CvTextCellFit(*c, S, Mode, X1, Y1, X2, Y2, Vertical, 1);
        c->brush() = kept;
    }
}

double PrevXSurface::shrinkFont(const QString &S, double W)
{
    if (auto *c = canvas())
        return CvShrinkFont(*c, S, W);
    // Without a canvas nothing can be measured; returning the present size tells the caller that
    // no shrinking is needed.
    return font_.size;
}

double PrevXSurface::textWidthScaled(const QString &S, double Scale)
{
    if (auto *c = canvas()) {
        const double w = GetTextWidthCm(*c, S, Scale);
        // The size the canvas has after measuring is kept too, so a page begun by the control's
        // owner, without newPage, starts with the same one.
        font_.size = c->fontSize();
        return w;
    }
    return 0;
}

double PrevXSurface::textWidth(const QString &S)
{
    if (auto *c = canvas())
        return CvTextWidth(*c, S, 1);
    return 0;
}

void PrevXSurface::gradationChart(const FDArray &Data, float X1, float Y1, float X2, float Y2, int Mode, int PenWidth)
{
    if (auto *c = canvas()) {
        QRect rect;
        // setCoords takes the right and bottom edges themselves, not a width and height. The page
        // origin is not taken off here, unlike in the document's chart.
        rect.setCoords(CvCmToX(X1, 1), CvCmToY(Y1, 1), CvCmToX(X2, 1), CvCmToY(Y2, 1));
        DrawRyudoCurve(Data, *c, rect, Mode, PenWidth, 1.0);
    }
}

} // namespace print
