#pragma once
#include <QImage>
#include <QPointF>
#include <QString>
#include <vector>

#include "platform/print/PageTypes.h"

namespace platform {

// The least size (points) any text of a sheet is drawn at: a text too wide or too tall for its cell is drawn smaller
// down to it before it is squeezed, and squeezed (to two fifths) before anything of it is left out, on either
// output; a raised digit or a chart's label is drawn no smaller either.
inline constexpr double kLeastPoints = 4.5;

// What a device reports of itself (the values GetDeviceCaps gave on the original platform): resolution in units
// per inch, the paper size, the printable area's offset from the paper's corner and its size, all in device units.
struct DeviceCaps {
    int logPixelsX = 254;
    int logPixelsY = 254;
    int physicalWidth = 2100;
    int physicalHeight = 2970;
    int physicalOffsetX = 0;
    int physicalOffsetY = 0;
    int horzRes = 2100;
    int vertRes = 2970;
};

// The drawing surface of the print layer (the canvas of the original toolkit): it keeps a pen, a brush, a font and
// a pen position and records every drawing call as an operation of the page it is attached to. Coordinates are the
// page's canvas units. Text is measured in the same units: a font of n points is n / 72 inch high, converted with
// the canvas's font resolution (fontResolution units per inch).
//
// The chart controls and the report code draw on it the way they drew on a canvas: set the pen, brush and font,
// then MoveTo/LineTo, Rectangle, Ellipse, Polygon, TextOut ... A canvas without a page (none attached) measures
// text but draws nothing.
class PageCanvas {
public:
    PageCanvas(Page *page, const DeviceCaps &caps, double fontResolution);

    void setPage(Page *page) { page_ = page; }
    Page *page() const { return page_; }
    const DeviceCaps &deviceCaps() const { return caps_; }
    double fontResolution() const { return fontResolution_; }

    // State. Pen, brush and font are changed through the references (canvas.pen().width = 3).
    Pen &pen() { return pen_; }
    Brush &brush() { return brush_; }
    FontSpec &font() { return font_; }
    const Pen &pen() const { return pen_; }
    const Brush &brush() const { return brush_; }
    const FontSpec &font() const { return font_; }
    // Font size in points, and the font's em height in canvas units (Size and Height of the original font).
    double fontSize() const { return font_.size; }
    void setFontSize(double points) { font_.size = points; }
    int fontHeight() const;
    void setFontHeight(double units);
    double emHeight() const { return font_.size * fontResolution_ / 72.0; }
    QPointF penPos() const { return penPos_; }
    // Sets the colour of the brush as the original toolkit did: a clear brush becomes solid, so a fill after a
    // call that left the brush clear is opaque again.
    void setBrushColor(const QColor &color);
    // The ruling style a drawer that cuts a pattern into solid strokes is drawing (Solid when none): the lines
    // drawn meanwhile record it (PageOp::pattern), so the page tells a dotted ruling from a row of short lines.
    void setStrokePattern(PenStyle style) { strokePattern_ = style; }
    PenStyle strokePattern() const { return strokePattern_; }
    // The cell the texts drawn next are laid out in (an empty rectangle: none); the texts record it
    // (PageOp::cell), so the page tells whether a text stays inside its cell.
    void setTextCell(const QRectF &cell) { textCell_ = cell; }
    QRectF textCell() const { return textCell_; }
    // The plot area of the chart whose lines are drawn next (an empty rectangle: none); the lines, polylines and
    // ellipses (a chart's points) record it (PageOp::plot), so the page tells whether a chart's lines and points
    // stay inside its plot.
    void setPlotArea(const QRectF &plot) { plotArea_ = plot; }
    QRectF plotArea() const { return plotArea_; }

    // Drawing.
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void rectangle(double x1, double y1, double x2, double y2); // outline with the pen, inside with the brush
    void frameRect(double x1, double y1, double x2, double y2); // outline only
    void fillRect(double x1, double y1, double x2, double y2);  // brush only
    void ellipse(double x1, double y1, double x2, double y2);
    void polygon(const std::vector<QPointF> &points);
    void polyline(const std::vector<QPointF> &points);
    void pie(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
    void roundRect(double x1, double y1, double x2, double y2, double cornerWidth, double cornerHeight);
    // Text with its top-left corner at (x, y); the background is filled with the brush unless the brush is clear.
    // The pen position moves to the end of the text.
    void textOut(double x, double y, const QString &text);
    // Text laid out inside the rectangle, its ink clear of the cell's rules: 0.08 mm off the strokes of the rules
    // already drawn along the cell's sides (a spread text is spread between them, a text set flush left moves in off
    // its rule, a text squeezed into the room between them stands in its middle), and off the heaviest rule at the
    // cell's top and foot, where a text too tall for it is drawn lower (not below kLeastPoints) and, still too near
    // the rule at one of them, moves towards the other as far as the room there allows; the canvas's font is
    // unchanged. A text already that far from its rules stays where its drawer set it.
    // A column (JustifyVertical) keeps as far from the heaviest rule that may come along its top and foot after it;
    // too tall for its cell, it is drawn smaller, down to kLeastPoints, and squeezed no further than two fifths of
    // its characters' height: what does not fit then is left out, the cut marked with 「…」.
    void textRect(double x1, double y1, double x2, double y2, const QString &text, TextLayout layout);
    // How text, stacked one line height a character, reads in a column of height (canvas units): the size in
    // points (the current one, or smaller down to kLeastPoints) and the text (the whole, or its beginning and 「…」)
    // that are squeezed into it no further than reads.
    struct Column {
        QString text;
        double points;
    };
    Column columnThatReads(const QString &text, double height) const;
    void stretchDraw(double x1, double y1, double x2, double y2, const QImage &image);

    // Measurement in canvas units, whole units as the original returned them, and unrounded.
    int textWidth(const QString &text) const;
    int textHeight(const QString &text) const;
    double textWidthF(const QString &text) const;
    double textHeightF() const;
    int averageCharWidth() const;

private:
    PageOp &add(PageOp::Kind kind, std::vector<QPointF> points);
    void fitToCell(PageOp &op, const QRectF &cell) const;
    // How far into the cell, past one of its edges, the strokes of the rules already drawn along that edge reach
    // (negative for a rule just outside it whose stroke ends short of the edge; kNoRule where none stands there).
    enum class Edge { Left, Right, Top, Bottom };
    static constexpr double kNoRule = -1e9;
    double ruleReach(const QRectF &cell, Edge side) const;
    // How far from that edge the ink of a text keeps clear of those rules' strokes, by a small gap; none where no
    // rule stands there.
    double ruleClear(const QRectF &cell, Edge side, double none) const;

    Page *page_;
    DeviceCaps caps_;
    double fontResolution_;
    Pen pen_;
    Brush brush_;
    FontSpec font_;
    QPointF penPos_;
    PenStyle strokePattern_ = PenStyle::Solid;
    QRectF textCell_;
    QRectF plotArea_;
};

} // namespace platform
