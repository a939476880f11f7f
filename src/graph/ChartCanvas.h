#pragma once
#include <QColor>
#include <QString>

#include "graph/GraphTypes.h"

namespace graph {

// What the chart drawings need of a surface, in the pixel units of that surface: a pen and a brush, lines,
// rectangles, ellipses and texts, and text metrics of the current font. The charts draw every picture through one
// routine on this interface; the screen, a PDF page or any QPainter (PainterCanvas) and the page model of the print
// layer (PageCanvas) implement it.
class ChartCanvas {
public:
    virtual ~ChartCanvas() = default;

    // Text metrics of the current font.
    virtual int TextWidth(const QString &text) = 0;
    virtual int TextHeight(const QString &text) = 0;

    // A printer page: the charts do not move their on-screen markers while drawing on it.
    virtual bool IsPrinter() const { return false; }

    // Drawing with the current pen (lines, outlines) and brush (fills, text background).
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    // Outline with the pen and fill with the brush; Right and Bottom are exclusive.
    virtual void Rectangle(const TRect &r) = 0;
    // Fill with the brush, no outline.
    virtual void FillRect(const TRect &r) = 0;
    // Ellipse inside the bounding rectangle, outlined with the pen and filled with the brush.
    virtual void Ellipse(const TRect &r) = 0;
    // Text with its top-left corner at (x, y) on the brush colour; angleTenths turns it counter-clockwise.
    virtual void TextOut(int x, int y, const QString &text, int angleTenths = 0) = 0;

    // The plot area of the chart being drawn, the closed rectangle whose edges its frame lines stand on; an area
    // without width or height sets none. PlotLine keeps a line inside it, and a page records it with the lines drawn
    // meanwhile, so that a value beyond the axes (a range end below the first content, a curve overshooting its
    // scale) never draws over the labels, the captions or the paper around the chart.
    void SetPlotArea(const TRect &area)
    {
        m_plot = area;
        PlotAreaChanged();
    }
    const TRect &PlotArea() const { return m_plot; }
    bool HasPlotArea() const { return m_plot.Right > m_plot.Left && m_plot.Bottom > m_plot.Top; }
    // A line of the plot: the part of it that lies in the plot area, nothing when it misses the area; the whole line
    // when no area is set.
    void PlotLine(int x1, int y1, int x2, int y2);
    // A point of the plot (its marker, the ellipse in r): drawn when it stands whole inside the plot area (or no area
    // is set); a point on or past the area's edge (a value at the bottom of a scale cut at 0, beyond a fixed range)
    // is left out, as a line is cut there, rather than half drawn over the frame and the labels.
    void PlotPoint(const TRect &r);
    // The part of the line x1,y1-x2,y2 inside the closed rectangle area, written back into the ends; false when the
    // line misses the area. The one clipping of chart lines: PlotLine and the charts that draw on a page's canvas
    // directly (the gradation charts) keep their lines inside their plot through it.
    static bool ClipToArea(const TRect &area, int &x1, int &y1, int &x2, int &y2);

    // Pen and brush state; drawing routines restore what they change.
    QColor PenColor() const { return m_penColor; }
    void SetPenColor(const QColor &c) { m_penColor = c; }
    int PenWidth() const { return m_penWidth; }
    void SetPenWidth(int w) { m_penWidth = std::max(0, w); }
    Qt::PenStyle PenStyle() const { return m_penStyle; }
    void SetPenStyle(Qt::PenStyle s) { m_penStyle = s; }
    QColor BrushColor() const { return m_brushColor; }
    // Setting a brush colour makes the brush solid again, as on the original canvas.
    void SetBrushColor(const QColor &c)
    {
        m_brushColor = c;
        m_brushClear = false;
    }
    // A clear brush: rectangles and ellipses are not filled and texts have no background.
    bool BrushClear() const { return m_brushClear; }
    void SetBrushClear(bool clear) { m_brushClear = clear; }

protected:
    // Told when the plot area changes (a page surface records it with its lines).
    virtual void PlotAreaChanged() {}

private:
    TRect m_plot;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
    Qt::PenStyle m_penStyle = Qt::SolidLine;
    QColor m_brushColor = Qt::white;
    bool m_brushClear = false;
};

// Sets a plot area on a surface for the life of the scope and puts the one before back afterwards.
class PlotAreaScope {
public:
    PlotAreaScope(ChartCanvas &cv, const TRect &area) : m_cv(cv), m_before(cv.PlotArea()) { cv.SetPlotArea(area); }
    ~PlotAreaScope() { m_cv.SetPlotArea(m_before); }
    PlotAreaScope(const PlotAreaScope &) = delete;
    PlotAreaScope &operator=(const PlotAreaScope &) = delete;

private:
    ChartCanvas &m_cv;
    TRect m_before;
};

} // namespace graph
