#pragma once
#include <QPainter>

#include "graph/ChartCanvas.h"

namespace graph {

// A chart surface on a QPainter: the control's picture on screen, a PDF page, an image. Pixel units are the
// painter's device pixels; text metrics are those of the painter's font on its device.
class PainterCanvas : public ChartCanvas {
public:
    explicit PainterCanvas(QPainter &painter, bool printer = false);

    int TextWidth(const QString &text) override;
    int TextHeight(const QString &text) override;
    bool IsPrinter() const override { return m_printer; }
    void Line(int x1, int y1, int x2, int y2) override;
    void Rectangle(const TRect &r) override;
    void FillRect(const TRect &r) override;
    void Ellipse(const TRect &r) override;
    void TextOut(int x, int y, const QString &text, int angleTenths = 0) override;

private:
    void applyPen();

    QPainter &m_painter;
    bool m_printer;
};

} // namespace graph
