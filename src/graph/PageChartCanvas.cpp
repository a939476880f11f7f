#include "graph/PageChartCanvas.h"

#include "platform/print/PageCanvas.h"

namespace graph {

namespace {

platform::PenStyle toPageStyle(Qt::PenStyle s)
{
    switch (s) {
    case Qt::DashLine: return platform::PenStyle::Dash;
    case Qt::DotLine: return platform::PenStyle::Dot;
    case Qt::DashDotLine: return platform::PenStyle::DashDot;
    case Qt::DashDotDotLine: return platform::PenStyle::DashDotDot;
    case Qt::NoPen: return platform::PenStyle::Clear;
    default: return platform::PenStyle::Solid;
    }
}

} // namespace

// Puts this surface's pen and brush on the page canvas for one call and gives the page its own back afterwards.
class PageChartCanvas::Applied {
public:
    explicit Applied(PageChartCanvas &c) : m_page(c.m_canvas), m_pen(m_page.pen()), m_brush(m_page.brush())
    {
        m_page.pen().color = c.PenColor();
        m_page.pen().width = c.PenWidth();
        m_page.pen().style = toPageStyle(c.PenStyle());
        m_page.brush().color = c.BrushColor();
        m_page.brush().style = c.BrushClear() ? platform::BrushStyle::Clear : platform::BrushStyle::Solid;
    }
    ~Applied()
    {
        m_page.pen() = m_pen;
        m_page.brush() = m_brush;
    }

private:
    platform::PageCanvas &m_page;
    platform::Pen m_pen;
    platform::Brush m_brush;
};

PageChartCanvas::PageChartCanvas(platform::PageCanvas &canvas) : m_canvas(canvas), m_plotBefore(canvas.plotArea())
{
    SetPenColor(canvas.pen().color);
    SetPenWidth(canvas.pen().width);
    SetBrushColor(canvas.brush().color);
}

PageChartCanvas::~PageChartCanvas() { m_canvas.setPlotArea(m_plotBefore); }

void PageChartCanvas::PlotAreaChanged()
{
    const TRect &a = PlotArea();
    m_canvas.setPlotArea(HasPlotArea() ? QRectF(QPointF(a.Left, a.Top), QPointF(a.Right, a.Bottom)) : QRectF());
}

int PageChartCanvas::TextWidth(const QString &text)
{
    return m_canvas.textWidth(text);
}

int PageChartCanvas::TextHeight(const QString &text)
{
    return m_canvas.textHeight(text);
}

void PageChartCanvas::Line(int x1, int y1, int x2, int y2)
{
    Applied a(*this);
    m_canvas.moveTo(x1, y1);
    m_canvas.lineTo(x2, y2);
}

void PageChartCanvas::Rectangle(const TRect &r)
{
    Applied a(*this);
    m_canvas.rectangle(r.Left, r.Top, r.Right, r.Bottom);
}

void PageChartCanvas::FillRect(const TRect &r)
{
    Applied a(*this);
    m_canvas.fillRect(r.Left, r.Top, r.Right, r.Bottom);
}

void PageChartCanvas::Ellipse(const TRect &r)
{
    Applied a(*this);
    m_canvas.ellipse(r.Left, r.Top, r.Right, r.Bottom);
}

void PageChartCanvas::TextOut(int x, int y, const QString &text, int angleTenths)
{
    Applied a(*this);
    const int escapement = m_canvas.font().escapement;
    m_canvas.font().escapement = angleTenths;
    m_canvas.textOut(x, y, text);
    m_canvas.font().escapement = escapement;
}

} // namespace graph
