#include "graph/PainterCanvas.h"

#include <QFontMetrics>

namespace graph {

PainterCanvas::PainterCanvas(QPainter &painter, bool printer) : m_painter(painter), m_printer(printer) {}

int PainterCanvas::TextWidth(const QString &text)
{
    return QFontMetrics(m_painter.font(), m_painter.device()).horizontalAdvance(text);
}

int PainterCanvas::TextHeight(const QString &text)
{
    return QFontMetrics(m_painter.font(), m_painter.device()).height();
}

void PainterCanvas::applyPen()
{
    QPen pen(PenColor());
    pen.setWidth(std::max(1, PenWidth()));
    pen.setStyle(PenStyle());
    m_painter.setPen(pen);
}

void PainterCanvas::Line(int x1, int y1, int x2, int y2)
{
    applyPen();
    m_painter.drawLine(x1, y1, x2, y2);
}

void PainterCanvas::Rectangle(const TRect &r)
{
    applyPen();
    m_painter.setBrush(BrushClear() ? QBrush(Qt::NoBrush) : QBrush(BrushColor()));
    m_painter.drawRect(QRect(r.Left, r.Top, r.width() - 1, r.height() - 1));
}

void PainterCanvas::FillRect(const TRect &r)
{
    if (BrushClear())
        return;
    m_painter.fillRect(r.toQRect(), BrushColor());
}

void PainterCanvas::Ellipse(const TRect &r)
{
    applyPen();
    m_painter.setBrush(BrushClear() ? QBrush(Qt::NoBrush) : QBrush(BrushColor()));
    m_painter.drawEllipse(QRect(r.Left, r.Top, r.width() - 1, r.height() - 1));
}

void PainterCanvas::TextOut(int x, int y, const QString &text, int angleTenths)
{
    const QFontMetrics fm(m_painter.font(), m_painter.device());
    m_painter.save();
    m_painter.translate(x, y);
    if (angleTenths != 0)
        m_painter.rotate(-angleTenths / 10.0);
    const QRect box(0, 0, fm.horizontalAdvance(text), fm.height());
    if (!BrushClear())
        m_painter.fillRect(box, BrushColor());
    m_painter.setPen(Qt::black);
    m_painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
    m_painter.restore();
}

} // namespace graph
