#pragma once
#include <QRectF>

#include "graph/ChartCanvas.h"

namespace platform {
class PageCanvas;
}

namespace graph {

// A chart surface on a page canvas of the print layer: every call is recorded as an operation of the page in the
// canvas's units (0.1 mm on the preview document), with the canvas's font for text and its measurements. The
// page canvas's pen and brush are set from this surface's state on each call and restored afterwards, so a chart
// drawn on a page leaves the page's own pen and brush as they were. The chart's plot area goes onto the page canvas
// with the lines drawn meanwhile (PageOp::plot); the page canvas has its own back once this surface is gone.
class PageChartCanvas : public ChartCanvas {
public:
    explicit PageChartCanvas(platform::PageCanvas &canvas);
    ~PageChartCanvas() override;
    PageChartCanvas(const PageChartCanvas &) = delete;
    PageChartCanvas &operator=(const PageChartCanvas &) = delete;

    int TextWidth(const QString &text) override;
    int TextHeight(const QString &text) override;
    bool IsPrinter() const override { return true; }
    void Line(int x1, int y1, int x2, int y2) override;
    void Rectangle(const TRect &r) override;
    void FillRect(const TRect &r) override;
    void Ellipse(const TRect &r) override;
    void TextOut(int x, int y, const QString &text, int angleTenths = 0) override;

    platform::PageCanvas &page() { return m_canvas; }

protected:
    void PlotAreaChanged() override;

private:
    class Applied;
    platform::PageCanvas &m_canvas;
    QRectF m_plotBefore;
};

} // namespace graph
