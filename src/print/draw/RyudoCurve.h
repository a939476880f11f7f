#pragma once
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;
#include <array>
#include <cstdint>
#include <vector>

#include "platform/print/PageCanvas.h"
#include "platform/print/TplPrev.h"

// The gradation chart painter: percent passing over a logarithmic sieve axis, with a 規格 band and value
// curves. A caller clears and fills RyudoFD (packed from index 0, largest sieve first), sets RyudoLineStyle and
// calls an entry point; Mode 0 draws a fresh chart, any other Mode adds a curve over the one already there.
//
// Values: a percentage ("95.3"), a range "lo_hi" (any "_" in the data makes the call draw a band), "-" or blank
// for none. Values outside 0 to 100 are passed over, and so are the band's bounds at a sieve off the axis (one
// listed coarser than the first or finer than the last). The grid, the sieve lines and the curves are recorded with
// the chart's plot (the grid's frame) and cut at its edges. The band is filled in the colour of the setting GraphColor
// (a colour number, 0x00BBGGRR), yellow when it is empty.
namespace print {

struct FD {
    int32_t Furuime = 0; // sieve position 1 (106.0 mm) … 18 (0.075 mm), 19 the pan, 0 a free entry
    QString Sikenti;
};

using FDArray = std::array<FD, 20>;

extern FDArray RyudoFD;
// The dash pattern of the value curves drawn next: 0 solid, 1 dashes, 2 dots, 3 dash-dot, 4 dash-dot-dot.
extern uint8_t RyudoLineStyle;
// Counts the 1 mm pieces of dashed curves; carries the dash phase from one segment and one call to the next.
extern int32_t RyudoDashStep;

// Rectangles are left(), top(), right(), bottom() as set with QRect::setCoords.

// On a window or bitmap canvas (pixel rectangle); Scale is not used.
void DrawRyudoCurve(FDArray Data, platform::PageCanvas &Canvas, const QRect &Rect, int Mode, int PenWidth,
                    double Scale);
// On a widget's or pixmap's painter at screen resolution (96 units per inch), Rect in its pixels: the chart is
// recorded on a page and replayed through the painter, so screen and paper share one drawing. A value curve is
// drawn in CurveColor (the grid and the band in their own colours).
void PaintRyudoCurve(const FDArray &Data, QPainter &Painter, const QRect &Rect, int Mode, int PenWidth,
                     const QColor &CurveColor = Qt::black);
// The page PaintRyudoCurve records and replays: the chart at 96 units per inch on paper reaching Rect's right and
// bottom edges.
platform::Page RecordRyudoCurve(const FDArray &Data, const QRect &Rect, int Mode, int PenWidth,
                                const QColor &CurveColor = Qt::black);
// Makes the register windows' band charts (粒度規格 windows) draw through PaintRyudoCurve.
void InstallRyudoCurveDrawer();
// On the preview document: the rectangle in cm in the order top, left, right, bottom, without the page origin;
// PenWidth in units of 0.1 mm.
void DrawRyudoCurvePL(FDArray Data, platform::TplPrev &Page, const std::array<float, 4> &RectCm, int Mode,
                      int PenWidth);
// The same in the small format of the aggregate test list sheet.
void DrawRyudoCurvePL2(FDArray Data, platform::TplPrev &Page, const std::array<float, 4> &RectCm, int Mode,
                       int PenWidth);

void DrawRyudoChart(FDArray Data, platform::PageCanvas &Canvas, const QRect &Rect, int Mode, int PenWidth, int DpiX,
                    int DpiY);
void DrawRyudoChartItiran(FDArray Data, platform::PageCanvas &Canvas, const QRect &Rect, int Mode, int PenWidth,
                          int DpiX, int DpiY);

// Dashed curves in 1 mm pieces; a piece is cut at the canvas's plot area when one is set.
void DrawDashedPolyline(const std::vector<QPoint> &Points, platform::PageCanvas &Canvas, uint16_t Pattern, int DpiX);
void DrawDashedSegment(QPoint P1, QPoint P2, platform::PageCanvas &Canvas, uint16_t Pattern, int DpiX);
bool IsPatternBitSet(int32_t Pattern, int32_t Bit);
// The pattern of a line style value.
uint16_t RyudoPattern(int style);

} // namespace print
