#pragma once
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

// The recorded page: what a canvas of the print layer draws, kept as a list of operations so that a page can be
// shown in a preview, sent to a printer, written as PDF and examined by tests without rendering a pixel.
//
// The print layer:
//   PageTypes.h     pen, brush, font, the recorded operation PageOp and the Page
//   PageCanvas.h    the canvas that records onto a page (what charts and reports draw on)
//   PageDocument.h  the pages of one document and its title
//   PageRenderer.h  replays a page through QPainter (preview, printer, PDF, a widget's paintEvent)
//   PdfExport.h     paints documents on paged devices and writes PDF
//   Printers.h      the installed printers, the current one, printing; tests install a stand-in backend
//   TplPrev.h       the preview document in units of 0.1 mm, with its modal preview window (PreviewWindow.h)
//   PageView.h      a widget that shows one page as paper
// A window that draws a chart on the screen records into a Page whose canvas reports the screen's resolution
// (DeviceCaps{96, 96, …}) and replays it in paintEvent with PageRenderer::render(page, painter, {0, 0}, 1, 1).
namespace platform {

// A colour number of the system (0x00BBGGRR: 255 is red, 0 black) as a Qt colour, and back.
QColor colorFromNumber(int number);
int numberFromColor(const QColor &color);

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
enum class PenMode { Copy, Xor, NotXor, Not };
enum class BrushStyle { Solid, Clear };

struct Pen {
    QColor color = Qt::black;
    int width = 1; // canvas units; 0 and 1 both draw the thinnest line
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
    bool operator==(const Pen &) const = default;
};

struct Brush {
    QColor color = Qt::white;
    BrushStyle style = BrushStyle::Solid;
    bool operator==(const Brush &) const = default;
};

// A font as the system names it: a Windows family name (mapped to an IPA font when drawn), a size in points
// (fractional sizes are kept), colour and style. escapement is the angle of the text baseline in tenths of a
// degree counter-clockwise; widthScale and heightScale squeeze or stretch the glyphs (1 = normal).
struct FontSpec {
    QString name = QStringLiteral("ＭＳ ゴシック");
    double size = 10.0;
    QColor color = Qt::black;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int escapement = 0;
    double widthScale = 1.0;
    double heightScale = 1.0;
    bool operator==(const FontSpec &) const = default;
};

// How a text-in-rectangle operation lays its text out in the rectangle.
enum class TextLayout {
    LeftCentre,     // left-aligned, vertically centred
    CentreCentre,   // centred both ways
    Justify,        // spread or squeezed over the rectangle's width, vertically centred
    JustifyVertical // characters stacked top to bottom, spread or squeezed over the rectangle's height
};

// One recorded drawing operation. Coordinates are canvas units of the page (0.1 mm on the preview document,
// printer pixels on the page-recording control); points hold, by kind:
//   Line: start, end                   Rectangle, FillRect, Ellipse, Picture, TextRect: two corners
//   Polygon, Polyline: the vertices    Text: the top-left corner of the text
//   Pie: corners of the bounding box, then the start and end radial points
//   RoundRect: two corners, then (corner width, corner height)
// Every operation keeps the pen, brush and font in force when it was drawn.
struct PageOp {
    enum Kind { Line, Rectangle, FillRect, Ellipse, Polygon, Polyline, Pie, RoundRect, Text, TextRect, Picture };
    Kind kind = Line;
    std::vector<QPointF> points;
    QString text;
    TextLayout layout = TextLayout::LeftCentre;
    Pen pen;
    Brush brush;
    FontSpec font;
    double fontHeight = 0; // the font's em height in canvas units when the text was drawn
    QImage image;
    // Line: the style of the ruling this line is a piece of, when its drawer cut the pattern itself into solid
    // strokes (the pen then is solid); Solid for any other line, which the pen's own style draws.
    PenStyle pattern = PenStyle::Solid;
    // Text: the cell (two corners) its drawer laid it out in, when it had one; empty otherwise.
    QRectF cell;
    // Line, Polyline, Ellipse, Polygon: the plot area of the chart the line, point or band belongs to, when it is drawn as part of
    // a chart's plot (its grid, curves, range and target lines, its points); empty otherwise. Such a line or point
    // stays inside that area.
    QRectF plot;

    double x(int i) const { return i < int(points.size()) ? points[i].x() : 0.0; }
    double y(int i) const { return i < int(points.size()) ? points[i].y() : 0.0; }
};

// One page: its operations in drawing order, the paper size and where canvas unit (0, 0) lies on the paper, both
// in canvas units, and the canvas units per inch (which turn units into paper lengths).
struct Page {
    QSizeF paperSize;
    QPointF origin;
    double unitsPerInchX = 254.0;
    double unitsPerInchY = 254.0;
    std::vector<PageOp> ops;
};

} // namespace platform
