/*
 * Places text cells, rules, frames and circles, given in page centimetres, on a canvas in device
 * pixels. The public functions pick one of three sets of metrics and hand over to shared routines
 * that take the set as a CvSet. A refresh folds resolution, physical offset and centimetre origin
 * into globals that the pixel conversions read, so it has to come before any conversion. Those
 * globals outlive the call, and measuring a text refreshes them too. Text goes through textCell,
 * which splits it and calls itself until plainText can place a piece; textCellFit squeezes a text
 * that is too large instead.
 */
#include "print/draw/CvDraw.h"

#include <algorithm>
#include <cmath>

#include "platform/print/Printers.h"
#include "print/draw/CellText.h"
#include "print/draw/PlDraw.h"
#include "print/draw/TStyleLineXe5.h"

using platform::PageCanvas;

namespace print {

int PrnDpiX = 0, PrnDpiY = 0, PrnOffsetX = 0, PrnOffsetY = 0;
float CmOriginX2 = 0.0f, CmOriginY2 = 0.0f;
// Zero until the set is first initialised; with zero resolution and offset every position converts
// to pixel 0.
int PrnDpiX2 = 0, PrnDpiY2 = 0, PrnOffsetX2 = 0, PrnOffsetY2 = 0;
float CmOriginX3 = 0.0f, CmOriginY3 = 0.0f;
int PrnDpiX3 = 0, PrnDpiY3 = 0, PrnOffsetX3 = 0, PrnOffsetY3 = 0;

namespace {

// The six values of one set and how its routines differ.
struct CvSet {
    // References to the globals of the set: a const CvSet still writes through them, and a copy of
    // it shares the same metrics.
    float &originX, &originY;
    int &dpiX, &dpiY, &offsetX, &offsetY;
    bool cellsReadCanvas;    // text cells, frames, styled lines and circles read the canvas's metrics
    bool superscriptUnits;   // "m3" / "m2" are raised
    bool shrinkTallColumns;  // vertical spread text taller than its cell is shrunk to it
    // Whether textCellFit reads the printer again just before it draws a text squeezed in width.
    bool widthPctReadsPrinter;
};

CvSet first()
{
    return {CmOriginX, CmOriginY, PrnDpiX, PrnDpiY, PrnOffsetX, PrnOffsetY, true, true, true, true};
}

// Cells, frames, lines and circles of this set do not refresh the metrics themselves, so
// CvInitFromPrinter2 has to run before them, and again after the origin changes.
CvSet second()
{
    return {CmOriginX2, CmOriginY2, PrnDpiX2, PrnDpiY2, PrnOffsetX2, PrnOffsetY2, false, false, false, false};
}

CvSet third()
{
    return {CmOriginX3, CmOriginY3, PrnDpiX3, PrnDpiY3, PrnOffsetX3, PrnOffsetY3, false, false, false, false};
}


// The origin is folded into the offset here, so a changed origin takes effect only at the next
// refresh. At 600 dpi, with an origin of 1 cm and a physical offset of 100, the offset is 100 +
// 236 = 336.
void initFrom(const CvSet &set, const platform::DeviceCaps &caps)
{
    set.dpiX = caps.logPixelsX;
    set.dpiY = caps.logPixelsY;
    set.offsetX = caps.physicalOffsetX + int(std::trunc(set.dpiX * double(set.originX) / 2.54));
    set.offsetY = caps.physicalOffsetY + int(std::trunc(set.dpiY * double(set.originY) / 2.54));
}

// When there is no current printer the values of noPrinterPaper stand in, so the metrics are
// filled either way.
void initFromPrinter(const CvSet &set) { initFrom(set, platform::Printers::currentCaps().value_or(platform::Printers::noPrinterPaper())); }

// Does nothing for a set that works with the metrics last read from the printer.
void initForCells(const CvSet &set, PageCanvas &cv)
{
    if (set.cellsReadCanvas)
        initFrom(set, cv.deviceCaps());
}

// Positions subtract the offset, lengths do not. At 600 dpi and offset 336, x = 2.54 cm gives 600
// - 336 = 264, while a length of 2.54 cm stays 600 pixels. Truncation is towards zero.
int pixelX(const CvSet &set, double x) { return int(std::trunc(set.dpiX * x / 2.54 - set.offsetX)); }
int pixelY(const CvSet &set, double y) { return int(std::trunc(set.dpiY * y / 2.54 - set.offsetY)); }
int lengthX(const CvSet &set, double l) { return int(std::trunc(l * set.dpiX / 2.54)); }
int lengthY(const CvSet &set, double l) { return int(std::trunc(l * set.dpiY / 2.54)); }

// The texts drawn while it lives record the cell they are laid out in (the canvas's pixels), so that the page
// tells whether each stays inside its cell.
class CellScope {
public:
    // Converts with the metrics as they are at this moment, so the set has to be refreshed before
    // the scope is opened.
    CellScope(const CvSet &set, PageCanvas &cv, float X1, float Y1, float X2, float Y2) : cv_(cv), outer_(cv.textCell())
    {
        cv_.setTextCell(QRectF(QPointF(pixelX(set, X1), pixelY(set, Y1)), QPointF(pixelX(set, X2), pixelY(set, Y2)))
                            .normalized());
    }
    // Puts back the enclosing cell rather than clearing it, so scopes can nest when a wrapped text
    // draws its halves through textCell.
    ~CellScope() { cv_.setTextCell(outer_); }
    CellScope(const CellScope &) = delete;
    CellScope &operator=(const CellScope &) = delete;

private:
    PageCanvas &cv_;
    QRectF outer_;
};

// Converts with the printer's resolution, even for the set whose cells read the canvas, and leaves
// the printer's metrics in the set. The next cell of the first set reads the canvas again in
// initForCells. A resolution of zero gives a width of 0 instead of a division by zero.
float textWidthCm(const CvSet &set, PageCanvas &cv, const QString &s)
{
    initFromPrinter(set);
    return set.dpiX > 0 ? float(cv.textWidth(s) * 2.54 / set.dpiX) : 0.0f;
}

float textHeightCm(const CvSet &set, PageCanvas &cv, const QString &s)
{
    initFromPrinter(set);
    return set.dpiY > 0 ? float(cv.textHeight(s) * 2.54 / set.dpiY) : 0.0f;
}

// Uses the set's metrics as they stand; the caller refreshes them. The corners are converted once
// and shared by the four strokes, so the sides meet on the same pixels.
void frameRect(const CvSet &set, PageCanvas &cv, float X1, float Y1, float X2, float Y2)
{
    const int x1 = pixelX(set, X1), y1 = pixelY(set, Y1), x2 = pixelX(set, X2), y2 = pixelY(set, Y2);
    cv.moveTo(x1, y1);
    cv.lineTo(x2, y1);
    cv.moveTo(x2, y1);
    cv.lineTo(x2, y2);
    cv.moveTo(x2, y2);
    cv.lineTo(x1, y2);
    cv.moveTo(x1, y2);
    cv.lineTo(x1, y1);
}

void styledLine(const CvSet &set, PageCanvas &cv, float X1, float Y1, float X2, float Y2)
{
    initForCells(set, cv);
    TStyleLineXe5 line;
    line.Canvas = &cv;
    // The line helper makes the pen solid for its strokes: the caller's pen (style as well as width) comes back
    // afterwards, so that the next ruling drawn in the same style keeps it.
    const platform::Pen saved = cv.pen();
    const int width = saved.width;
    line.SetWidth(width);
    switch (cv.pen().style) {
    case platform::PenStyle::Solid: line.SetStyle(lsSolid); break;
    case platform::PenStyle::Dot: line.SetStyle(lsDot); break;
    case platform::PenStyle::DashDot: line.SetStyle(lsDashDot); break;
    default: break; // the line's own pattern of 20-pixel dashes and gaps
    }
    line.MoveTo(pixelX(set, X1), pixelY(set, Y1));
    line.LineTo(pixelX(set, X2), pixelY(set, Y2));
    cv.pen() = saved;
}

// Converts the edges of the bounding square separately for x and y, so a device with different
// resolutions in the two directions still gets a circle of the right size in centimetres.
void circle(const CvSet &set, PageCanvas &cv, float X, float Y, float Rad)
{
    cv.ellipse(pixelX(set, X - Rad), pixelY(set, Y - Rad), pixelX(set, X + Rad), pixelY(set, Y + Rad));
}

// Draws S turned by Angle degrees and scaled to Percent of its width or height, with its start at
// (X, Y). The scale lives in the font, which is saved first and put back after the text is out.
void textOutPct(const CvSet &set, PageCanvas &cv, int Angle, int Percent, float X, float Y, const QString &S,
                bool widthPct, bool readPrinter)
{
    if (readPrinter)
        initFromPrinter(set);
    const platform::FontSpec saved = cv.font();
    platform::FontSpec &f = cv.font();
    if (widthPct) {
        const int avg = cv.averageCharWidth();
        // The integer division makes the scale match a whole number of pixels per average
        // character: an average of 7 at 55 percent gives 3, a scale of 3/7 rather than 0.55. A
        // zero average leaves the scale as it is.
        if (avg > 0)
            f.widthScale = double(avg * Percent / 100) / avg;
    } else {
        const int h = cv.fontHeight();
        if (h > 0)
            f.heightScale = double(h * Percent / 100) / h;
    }
    // The escapement counts in tenths of a degree.
    f.escapement = Angle * 10;
    cv.brush().style = platform::BrushStyle::Clear;
    cv.textOut(pixelX(set, X), pixelY(set, Y), S);
    cv.font() = saved;
}

// Declared ahead because superscript and plainText call back into textCell for their pieces.
void textCell(const CvSet &set, PageCanvas &cv, const QString &S, int Mode, float X1, float Y1, float X2, float Y2,
              int Vertical);

// Draws S as four left-aligned pieces: the text before the unit, the "m", the raised digit and the
// rest. The unit must occur in S, which textCell checks first. The caller's Mode and Vertical play
// no part here. The rest goes through textCell, so a further unit in it is raised as well.
void superscript(const CvSet &set, PageCanvas &cv, const QString &S, const QString &unit, float X1, float Y1,
                 float X2, float Y2)
{
    const int p = S.indexOf(unit);
    const QString before = S.left(p);
    const QString after = S.mid(p + 2);
    const QString digit = unit.mid(1, 1);
    textCell(set, cv, before, 0, X1, Y1, X2, Y2, 0);
    float x1 = X1 + textWidthCm(set, cv, before);
    float x2 = x1 + textWidthCm(set, cv, QStringLiteral("m"));
    textCell(set, cv, QStringLiteral("m"), 0, x1, Y1, x2, Y2, 0);
    // Measured at the full size, before the font is reduced, so that the digit's cell starts level
    // with the top of the "m".
    const float top = Y1 + (Y2 - Y1 - textHeightCm(set, cv, QStringLiteral("m"))) / 2;
    const double s0 = cv.fontSize();
    // The digit gets four fifths of the size, cut to a whole number: 9 gives 7.2 and so 7. The
    // full size has to be back before the remaining text is measured.
    cv.setFontSize(std::trunc(s0 * 0.8));
    x1 = x2;
    x2 = x1 + textWidthCm(set, cv, digit);
    textCell(set, cv, digit, 0, x1, top, x2, top + textHeightCm(set, cv, digit), 0);
    cv.setFontSize(s0);
    x1 = x2;
    x2 = x1 + textWidthCm(set, cv, after);
    textCell(set, cv, after, 0, x1, Y1, x2, Y2, 0);
}

// The last stage of textCell: S has no line separator here, and Mode 4 and 5 have been resolved.
// Font size and brush style are put back at the end, which the branches reach without an early
// return.
void plainText(const CvSet &set, PageCanvas &cv, const QString &S, int Mode, float X1, float Y1, float X2, float Y2,
               int Vertical)
{
    const double s0 = cv.fontSize();
    const platform::BrushStyle b0 = cv.brush().style;
    const int h0 = cv.fontHeight();
    // Has to precede the cell scope and the lengths below, which convert with these metrics.
    initForCells(set, cv);
    const CellScope cell(set, cv, X1, Y1, X2, Y2);
    const int cellW = lengthX(set, double(X2) - X1);
    const int cellH = lengthY(set, double(Y2) - Y1);
    cv.brush().style = platform::BrushStyle::Clear;
    const int tw = cv.textWidth(S);
    // Kept untruncated so that the alignment shift is added before the single truncation to a
    // pixel.
    const double left = set.dpiX * double(X1) / 2.54 - set.offsetX;

    if (Vertical == 0) {
        // Wrapping: the longest prefix narrower than the cell on the upper half, the rest below. When the first
        // character alone is as wide as the cell there is nothing to wrap, and the text is placed unwrapped.
        int k = 0;
        if (tw > cellW) {
            // With a cell of 100 pixels and characters of 30, the prefixes measure 30, 60, 90 and
            // 120, so k is 4: three characters stay above and the rest goes below. A prefix
            // exactly as wide as the cell already counts as too wide.
            for (int i = 1; i <= S.size(); ++i) {
                if (cv.textWidth(S.left(i)) >= cellW) {
                    k = i;
                    break;
                }
            }
        }
        // Both pieces are shorter than S, so the recursion ends. A lower piece that is still too
        // wide is wrapped again within its own half.
        if (k > 1) {
            const float mid = (Y1 + Y2) / 2;
            textCell(set, cv, S.left(k - 1), Mode, X1, Y1, X2, mid, Vertical);
            textCell(set, cv, S.mid(k - 1), Mode, X1, mid, X2, Y2, Vertical);
        } else {
            const int th = cv.textHeight(S);
            // For a text taller than the cell the difference is negative, and the text sticks out
            // equally above and below.
            const int y = pixelY(set, Y1) + int(std::trunc((cellH - th) / 2.0));
            switch (Mode) {
            case 0: cv.textOut(int(std::trunc(left)), y, S); break;
            case 1: cv.textOut(int(std::trunc(left + (cellW - tw) / 2.0)), y, S); break;
            case 2: cv.textOut(int(std::trunc(left + cellW - tw)), y, S); break;
            case 3:
                // A single character has no gap to spread over, so it is centred; this also avoids
                // dividing by zero below.
                if (S.size() == 1) {
                    cv.textOut(int(std::trunc(left + (cellW - tw) / 2.0)), y, S);
                } else if (S.size() > 1) {
                    // The free width is shared between the characters: a cell of 100 pixels and
                    // four characters 40 wide in all give gaps of 20. The position stays
                    // fractional and is truncated only for drawing, so rounding does not build up
                    // along the line.
                    const float gap = float(double(cellW - tw) / (S.size() - 1));
                    float x = float(left);
                    for (QChar c : S) {
                        cv.textOut(int(std::trunc(x)), y, QString(c));
                        x = x + cv.textWidth(QString(c)) + gap;
                    }
                }
                break;
            default: break;
            }
        }
    } else if (Vertical == 1) {
        const int n = S.size();
        // The characters are measured one by one because each is placed on its own below.
        int totH = 0;
        for (QChar c : S)
            totH += cv.textHeight(QString(c));
        float y = float(int(std::trunc(set.dpiY * double(Y1) / 2.54)) - set.offsetY);
        float gap = 0.0f;
        switch (Mode) {
        case 1: y += (cellH - totH) / 2; break;
        case 2: y += cellH - totH; break;
        case 3:
            if (cellH > totH) {
                if (n == 1)
                    y += (cellH - totH) / 2;
                else
                    gap = float(double(cellH - totH) / (n - 1));
            } else if (set.shrinkTallColumns && totH > 0) {
                // Scales the height to the cell: height 40 with a stack of 200 in a cell of 150
                // gives 30. The loop below measures again and so steps by the reduced height; the
                // size is restored at the end.
                cv.setFontHeight(std::trunc(double(h0) * cellH / totH));
            }
            break;
        default: break;
        }
        const int x0 = int(std::trunc(set.dpiX * double(X1) / 2.54 - set.offsetX));
        for (QChar c : S) {
            // The long vowel mark is a horizontal bar, so in stacked text an upright bar takes its
            // place.
            const QString ch = c == QChar(0x30FC) ? QStringLiteral("｜") : QString(c);
            // Each character is centred on its own width, so narrow and wide ones share one axis.
            const int x = int(std::trunc((cellW - cv.textWidth(ch)) / 2.0)) + x0;
            cv.textOut(x, int(std::trunc(y)), ch);
            y = y + cv.textHeight(ch) + gap;
        }
    }
    // Also undoes the smaller height a tall column may have been given.
    cv.setFontSize(s0);
    cv.brush().style = b0;
}

// Resolves the special cases in a fixed order: the split at the point, the inset spread, the line
// separator, the raised units, then the plain text. Each step passes its pieces back through here,
// so a piece can meet the later cases in turn.
void textCell(const CvSet &set, PageCanvas &cv, const QString &S, int Mode, float X1, float Y1, float X2, float Y2,
              int Vertical)
{
    if (Mode == 5) {
        const double s0 = cv.fontSize();
        const int p = S.indexOf(QLatin1Char('.'));
        const QString before = p < 0 ? QString() : S.left(p);
        // The point stays with the fraction: "12.34" puts "12" in the lower half at the left and
        // ".34", at four fifths of the size, in the upper half at the right. A text without a
        // point is drawn wholly in the upper half.
        const QString after = p < 0 ? S : S.mid(p);
        const float mid = (Y1 + Y2) / 2;
        textCell(set, cv, before, 0, X1 + 0.01f, mid, X2, Y2, 0);
        cv.setFontSize(std::trunc(s0 * 0.8));
        textCell(set, cv, after, 2, X1, Y1, X2, mid, 0);
        cv.setFontSize(s0);
        return;
    }
    if (Mode == 4) {
        if (Vertical == 0) {
            // A cell from 2 to 7 cm has d = 0.5 and spreads the text from 2.5 to 6.5. The inset is
            // taken before lines are separated, so all lines of the cell share it.
            const float d = (X2 - X1) / 10;
            textCell(set, cv, S, 3, X1 + d, Y1, X2 - d, Y2, Vertical);
        } else {
            const float d = (Y2 - Y1) / 10;
            textCell(set, cv, S, 3, X1, Y1 + d, X2, Y2 - d, Vertical);
        }
        return;
    }
    const int sep = S.indexOf(cellLineSeparator());
    // Only the first separator is used here and the recursion handles the rest, so three lines get
    // a half, a quarter and a quarter of the cell. In vertical text the first part takes the left
    // column.
    if (sep >= 0) {
        const QString left = S.left(sep), right = S.mid(sep + cellLineSeparator().size());
        if (Vertical == 0) {
            const float mid = (Y1 + Y2) / 2;
            textCell(set, cv, left, Mode, X1, Y1, X2, mid, Vertical);
            textCell(set, cv, right, Mode, X1, mid, X2, Y2, Vertical);
        } else if (Vertical == 1) {
            const float mid = (X1 + X2) / 2;
            textCell(set, cv, left, Mode, X1, Y1, mid, Y2, Vertical);
            textCell(set, cv, right, Mode, mid, Y1, X2, Y2, Vertical);
        }
        return;
    }
    // Tested after the separators, so each line is looked at by itself. The match is plain text
    // anywhere in the line: "mm2" is drawn with a raised 2 as well.
    if (set.superscriptUnits) {
        if (S.contains(QLatin1String("m3"))) {
            superscript(set, cv, S, QStringLiteral("m3"), X1, Y1, X2, Y2);
            return;
        }
        if (S.contains(QLatin1String("m2"))) {
            superscript(set, cv, S, QStringLiteral("m2"), X1, Y1, X2, Y2);
            return;
        }
    }
    plainText(set, cv, S, Mode, X1, Y1, X2, Y2, Vertical);
}

// Splits at separators as textCell does, then measures each piece. A piece that fits is handed to
// textCell with its Mode; one that has to be squeezed fills its cell, and Mode no longer matters.
void textCellFit(const CvSet &set, PageCanvas &cv, const QString &S, int Mode, float X1, float Y1, float X2, float Y2,
                 int Vertical)
{
    const int sep = S.indexOf(cellLineSeparator());
    if (sep >= 0) {
        const QString left = S.left(sep), right = S.mid(sep + cellLineSeparator().size());
        if (Vertical == 0) {
            const float mid = (Y1 + Y2) / 2;
            textCellFit(set, cv, left, Mode, X1, Y1, X2, mid, Vertical);
            textCellFit(set, cv, right, Mode, X1, mid, X2, Y2, Vertical);
        } else if (Vertical == 1) {
            const float mid = (X1 + X2) / 2;
            textCellFit(set, cv, left, Mode, X1, Y1, mid, Y2, Vertical);
            textCellFit(set, cv, right, Mode, mid, Y1, X2, Y2, Vertical);
        }
        return;
    }
    if (Vertical == 0) {
        // Measuring also reads the printer's metrics into the set, and the cell scope below
        // converts with them.
        const float tw = textWidthCm(set, cv, S);
        const float th = textHeightCm(set, cv, S);
        const float ty = Y1 + (Y2 - Y1 - th) / 2;
        if (tw > X2 - X1) {
            // Squeezed into the cell less its insets, clear of the rules on both sides.
            const CellScope cell(set, cv, X1, Y1, X2, Y2);
            const float inset = squeezeInset(X2 - X1);
            // A cell of 4 cm with an inset of 0.1 and a text of 5 cm gives 3.8 / 5, so 76 percent.
            // Truncation errs towards the narrower text.
            const int percent = int(std::trunc((X2 - X1 - 2 * inset) / tw * 100));
            textOutPct(set, cv, 0, percent, X1 + inset, ty, S, true, set.widthPctReadsPrinter);
        } else {
            textCell(set, cv, S, Mode, X1, Y1, X2, Y2, Vertical);
        }
        return;
    }
    // A column squeezed no further than reads: drawn smaller, and what does not fit then is left out, marked 「…」.
    const PageCanvas::Column fit = cv.columnThatReads(S, std::abs(pixelY(set, Y2) - pixelY(set, Y1)));
    const QString &column = fit.text;
    const double points = cv.fontSize();
    // Restores the caller's font size on both ways out of the column branch, the early return
    // included.
    struct SizeBack {
        PageCanvas &cv;
        double points;
        ~SizeBack() { cv.setFontSize(points); }
    } sizeBack{cv, points};
    cv.setFontSize(fit.points);
    // Summed after the size is set, since the heights depend on it.
    float totH = 0;
    for (QChar c : column)
        totH += textHeightCm(set, cv, QString(c));
    if (totH < Y2 - Y1) {
        textCell(set, cv, column, Mode, X1, Y1, X2, Y2, Vertical);
        return;
    }
    const CellScope cell(set, cv, X1, Y1, X2, Y2);
    // A stack of 4 cm in a cell of 3 cm gives 75 percent, and each step down the column below
    // shrinks by the same share, so the characters stay adjacent.
    const int percent = int(std::trunc((Y2 - Y1) / totH * 100));
    float y = Y1;
    for (QChar c : column) {
        const QString ch(c);
        textOutPct(set, cv, 0, percent, X1 + (X2 - X1 - textWidthCm(set, cv, ch)) / 2, y, ch, false, true);
        y += percent * textHeightCm(set, cv, ch) / 100;
    }
}

} // namespace

// First set.

void CvInitFromPrinter() { initFromPrinter(first()); }
// Frames and circles of the first set call this each time, so they follow the resolution of the
// canvas they draw on.
void CvInitFromCanvas(PageCanvas &Cv) { initFrom(first(), Cv.deviceCaps()); }

// Reads the printer's metrics, whereas CvFrameRect reads the canvas's; fill and frame cover the
// same pixels when both report the same values.
void CvFillRect(PageCanvas &Cv, float X1, float Y1, float X2, float Y2, float)
{
    const CvSet set = first();
    initFromPrinter(set);
    Cv.fillRect(pixelX(set, X1), pixelY(set, Y1), pixelX(set, X2), pixelY(set, Y2));
}

void CvFrameRect(PageCanvas &Cv, float X1, float Y1, float X2, float Y2, float)
{
    CvInitFromCanvas(Cv);
    frameRect(first(), Cv, X1, Y1, X2, Y2);
}

void CvStyledLine(PageCanvas &Cv, float X1, float Y1, float X2, float Y2, float)
{
    styledLine(first(), Cv, X1, Y1, X2, Y2);
}

void CvCircle(PageCanvas &Cv, float X, float Y, float Rad, float)
{
    CvInitFromCanvas(Cv);
    circle(first(), Cv, X, Y, Rad);
}

void CvCmRect(QRect &Rect, float X1, float Y1, float X2, float Y2, float)
{
    const CvSet set = first();
    initFromPrinter(set);
    // QRect counts its right and bottom edges as inside: coordinates 10 and 20 give a width of 11.
    Rect.setCoords(pixelX(set, X1), pixelY(set, Y1), pixelX(set, X2), pixelY(set, Y2));
}

int CvCmToX(double X, double)
{
    CvInitFromPrinter();
    return pixelX(first(), X);
}

int CvCmToY(double Y, double)
{
    CvInitFromPrinter();
    return pixelY(first(), Y);
}

float CvTextWidth(PageCanvas &Cv, const QString &S, float) { return textWidthCm(first(), Cv, S); }
float CvTextHeight(PageCanvas &Cv, const QString &S, float) { return textHeightCm(first(), Cv, S); }

// Tries sizes one point apart and returns the result cut to a whole number, so 10.5 that fits at
// 8.5 gives 8. The search stops once the size is 5 or less, and the text may then still be wider
// than W. The font itself is put back.
int CvShrinkFont(PageCanvas &Cv, const QString &S, double W)
{
    const double s0 = Cv.fontSize();
    while (CvTextWidth(Cv, S, 1) > W && Cv.fontSize() > 5)
        Cv.setFontSize(Cv.fontSize() - 1);
    const int result = int(std::trunc(Cv.fontSize()));
    Cv.setFontSize(s0);
    return result;
}

void CvTextCell(PageCanvas &Cv, const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical,
                float)
{
    textCell(first(), Cv, S, Mode, X1, Y1, X2, Y2, Vertical);
}

void CvTextCellFit(PageCanvas &Cv, const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical,
                   float)
{
    textCellFit(first(), Cv, S, Mode, X1, Y1, X2, Y2, Vertical);
}

// The fill has to come first, or it would cover the frame and the text.
void CvBoxText(PageCanvas &Cv, const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical,
               float R)
{
    CvFillRect(Cv, X1, Y1, X2, Y2, R);
    CvFrameRect(Cv, X1, Y1, X2, Y2, R);
    CvTextCell(Cv, S, Mode, X1, Y1, X2, Y2, Vertical, R);
}

void CvTextOutWidthPct(PageCanvas &Cv, int Angle, int Percent, float X, float Y, const QString &S)
{
    textOutPct(first(), Cv, Angle, Percent, X, Y, S, true, true);
}

void CvTextOutHeightPct(PageCanvas &Cv, int Angle, int Percent, float X, float Y, const QString &S)
{
    textOutPct(first(), Cv, Angle, Percent, X, Y, S, false, true);
}

// stepPatternLine cuts the line into pieces and calls back for each; CvStyledLine strokes them
// with the pen Cv holds, so its width and style apply to every piece.
void CvPatternLine(PageCanvas &Cv, int Kind, float X1, float Y1, float X2, float Y2, float R)
{
    stepPatternLine(Kind, X1, Y1, X2, Y2,
                    [&](float a, float b, float c, float d) { CvStyledLine(Cv, a, b, c, d, R); });
}

// The reduced size stays set on the canvas for drawing at that size; a caller that needs the old
// one has to save it. 10.5 at a Scale of 0.8 gives 8.4 and so 8.
double GetTextWidthCm(PageCanvas &Cv, const QString &S, double Scale)
{
    Cv.setFontSize(std::trunc(Cv.fontSize() * Scale));
    CvInitFromPrinter();
    return PrnDpiX > 0 ? Cv.textWidth(S) * 2.54 / PrnDpiX : 0.0;
}

// Second set: the cells, lines, frames and circles use the metrics last read by CvInitFromPrinter2.

void CvInitFromPrinter2() { initFromPrinter(second()); }

// In this set "m3" and "m2" are drawn as written, and a tall spread column keeps its size.
void CvTextCell2(PageCanvas &Cv, const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical,
                 float)
{
    textCell(second(), Cv, S, Mode, X1, Y1, X2, Y2, Vertical);
}

// Unlike CvTextCell2 this refreshes the second set from the printer, because it measures the text
// first.
void CvTextCellFit2(PageCanvas &Cv, const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical,
                    float)
{
    textCellFit(second(), Cv, S, Mode, X1, Y1, X2, Y2, Vertical);
}

void CvStyledLine2(PageCanvas &Cv, float X1, float Y1, float X2, float Y2, float)
{
    styledLine(second(), Cv, X1, Y1, X2, Y2);
}

void CvFrameRect2(PageCanvas &Cv, float X1, float Y1, float X2, float Y2, float)
{
    frameRect(second(), Cv, X1, Y1, X2, Y2);
}

void CvCircle2(PageCanvas &Cv, float X, float Y, float Rad, float) { circle(second(), Cv, X, Y, Rad); }
float CvTextWidth2(PageCanvas &Cv, const QString &S, float) { return textWidthCm(second(), Cv, S); }
float CvTextHeight2(PageCanvas &Cv, const QString &S, float) { return textHeightCm(second(), Cv, S); }

// Places the text with the metrics last read into the second set; CvTextOutHeightPct2 reads the
// printer itself.
void CvTextOutWidthPct2(PageCanvas &Cv, int Angle, int Percent, float X, float Y, const QString &S)
{
    textOutPct(second(), Cv, Angle, Percent, X, Y, S, true, false);
}

void CvTextOutHeightPct2(PageCanvas &Cv, int Angle, int Percent, float X, float Y, const QString &S)
{
    textOutPct(second(), Cv, Angle, Percent, X, Y, S, false, true);
}

// Third set.

void CvInitFromPrinter3() { initFromPrinter(third()); }

// Reads the printer on each call, so a changed origin of the third set takes effect at once
// without a separate initialisation.
void CvFrameRect3(PageCanvas &Cv, float X1, float Y1, float X2, float Y2, float)
{
    const CvSet set = third();
    initFromPrinter(set);
    frameRect(set, Cv, X1, Y1, X2, Y2);
}

} // namespace print
