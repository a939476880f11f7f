#include "platform/print/PageRenderer.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "platform/print/TextMetrics.h"

namespace platform {
namespace {

struct Mapper {
    QPointF zero;
    double sx, sy;
    QPointF operator()(QPointF p) const { return QPointF(zero.x() + p.x() * sx, zero.y() + p.y() * sy); }
    QRectF rect(QPointF a, QPointF b) const { return QRectF((*this)(a), (*this)(b)).normalized(); }
};

QPen qpen(const Pen &pen, double scale)
{
    if (pen.style == PenStyle::Clear)
        return QPen(Qt::NoPen);
    QPen p(pen.color);
    const double w = std::max(pen.width, 1) * scale;
    p.setWidthF(w < 1.0 ? 0.0 : w); // thinner than a device pixel: the cosmetic one-pixel line
    switch (pen.style) {
    case PenStyle::Dash: p.setStyle(Qt::DashLine); break;
    case PenStyle::Dot: p.setStyle(Qt::DotLine); break;
    case PenStyle::DashDot: p.setStyle(Qt::DashDotLine); break;
    case PenStyle::DashDotDot: p.setStyle(Qt::DashDotDotLine); break;
    default: p.setStyle(Qt::SolidLine); break;
    }
    p.setCapStyle(Qt::FlatCap);
    return p;
}

QBrush qbrush(const Brush &brush)
{
    return brush.style == BrushStyle::Clear ? QBrush(Qt::NoBrush) : QBrush(brush.color);
}

// Draws text with its top-left corner at unit point topLeft, squeezed by squeezeX / squeezeY on top of the font's
// own scales.
void drawString(QPainter &painter, const Mapper &m, const PageOp &op, QPointF topLeft, const QString &text,
                double squeezeX = 1.0, double squeezeY = 1.0)
{
    if (text.isEmpty() || op.fontHeight <= 0)
        return;
    const QFont f = textmetrics::referenceFont(op.font);
    const double k = op.fontHeight / textmetrics::kReferencePixels;
    const double ascentRef = textmetrics::ascent(op.font, textmetrics::kReferencePixels) / op.font.heightScale;
    painter.save();
    painter.setFont(f);
    painter.setPen(op.font.color);
    painter.setBrush(Qt::NoBrush);
    painter.translate(m(topLeft));
    painter.rotate(-op.font.escapement / 10.0);
    painter.scale(k * m.sx * op.font.widthScale * squeezeX, k * m.sy * op.font.heightScale * squeezeY);
    painter.drawText(QPointF(0, ascentRef), text);
    painter.restore();
}

QString verticalForm(QChar c)
{
    if (c == QChar(0x30FC)) // ー is written as a vertical bar in a column
        return QStringLiteral("｜");
    return QString(c);
}

void drawTextRect(QPainter &painter, const Mapper &m, const PageOp &op)
{
    const double x1 = std::min(op.x(0), op.x(1)), x2 = std::max(op.x(0), op.x(1));
    const double y1 = std::min(op.y(0), op.y(1)), y2 = std::max(op.y(0), op.y(1));
    const double cellW = x2 - x1, cellH = y2 - y1;
    const double h = textmetrics::height(op.font, op.fontHeight);
    const double w = textmetrics::width(op.font, op.fontHeight, op.text);
    const double top = y1 + (cellH - h) / 2;
    switch (op.layout) {
    case TextLayout::LeftCentre:
        drawString(painter, m, op, {x1, top}, op.text);
        break;
    case TextLayout::CentreCentre:
        drawString(painter, m, op, {x1 + (cellW - w) / 2, top}, op.text);
        break;
    case TextLayout::Justify: {
        const int n = op.text.size();
        if (n == 1) {
            drawString(painter, m, op, {x1 + (cellW - w) / 2, top}, op.text);
        } else if (w > cellW) {
            drawString(painter, m, op, {x1, top}, op.text, w > 0 ? cellW / w : 1.0);
        } else {
            const double gap = (cellW - w) / (n - 1);
            double x = x1;
            for (QChar c : op.text) {
                drawString(painter, m, op, {x, top}, QString(c));
                x += textmetrics::width(op.font, op.fontHeight, QString(c)) + gap;
            }
        }
        break;
    }
    case TextLayout::JustifyVertical: {
        const int n = op.text.size();
        const double total = h * n;
        double squeeze = 1.0, gap = 0.0, y = y1;
        if (total > cellH && total > 0)
            squeeze = cellH / total;
        else if (n == 1)
            y = y1 + (cellH - h) / 2;
        else
            gap = (cellH - total) / (n - 1);
        for (QChar c : op.text) {
            const QString s = verticalForm(c);
            const double cw = textmetrics::width(op.font, op.fontHeight, s);
            drawString(painter, m, op, {x1 + (cellW - cw) / 2, y}, s, 1.0, squeeze);
            y += h * squeeze + gap;
        }
        break;
    }
    }
}

void drawPie(QPainter &painter, const QRectF &box, QPointF start, QPointF end)
{
    const QPointF c = box.center();
    auto angle = [&](QPointF p) {
        // Screen y grows downwards; Qt's angles grow counter-clockwise with y upwards.
        return qRadiansToDegrees(std::atan2(-(p.y() - c.y()) * box.width(), (p.x() - c.x()) * box.height()));
    };
    const double a1 = angle(start);
    double span = angle(end) - a1;
    if (span <= 0)
        span += 360;
    painter.drawPie(box, int(a1 * 16), int(span * 16));
}

} // namespace

void PageRenderer::render(const Page &page, QPainter &painter, QPointF unitZero, double scaleX, double scaleY)
{
    const Mapper m{unitZero, scaleX, scaleY};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const PageOp &op : page.ops) {
        painter.setPen(qpen(op.pen, scaleX));
        painter.setBrush(qbrush(op.brush));
        switch (op.kind) {
        case PageOp::Line:
            if (op.points.size() >= 2)
                painter.drawLine(m(op.points[0]), m(op.points[1]));
            break;
        case PageOp::Rectangle:
            painter.drawRect(m.rect(op.points.at(0), op.points.at(1)));
            break;
        case PageOp::FillRect:
            if (op.brush.style != BrushStyle::Clear)
                painter.fillRect(m.rect(op.points.at(0), op.points.at(1)), op.brush.color);
            break;
        case PageOp::Ellipse:
            painter.drawEllipse(m.rect(op.points.at(0), op.points.at(1)));
            break;
        case PageOp::Polygon:
        case PageOp::Polyline: {
            QPolygonF poly;
            for (const QPointF &p : op.points)
                poly << m(p);
            if (op.kind == PageOp::Polygon)
                painter.drawPolygon(poly);
            else
                painter.drawPolyline(poly);
            break;
        }
        case PageOp::Pie:
            if (op.points.size() >= 4)
                drawPie(painter, m.rect(op.points[0], op.points[1]), m(op.points[2]), m(op.points[3]));
            break;
        case PageOp::RoundRect:
            if (op.points.size() >= 3)
                painter.drawRoundedRect(m.rect(op.points[0], op.points[1]), op.x(2) * scaleX / 2,
                                        op.y(2) * scaleY / 2, Qt::AbsoluteSize);
            break;
        case PageOp::Text:
            if (op.brush.style != BrushStyle::Clear) {
                const QPointF tl = op.points.at(0);
                const QPointF br(tl.x() + textmetrics::width(op.font, op.fontHeight, op.text),
                                 tl.y() + textmetrics::height(op.font, op.fontHeight));
                painter.fillRect(m.rect(tl, br), op.brush.color);
            }
            drawString(painter, m, op, op.points.at(0), op.text);
            break;
        case PageOp::TextRect:
            drawTextRect(painter, m, op);
            break;
        case PageOp::Picture:
            painter.drawImage(m.rect(op.points.at(0), op.points.at(1)), op.image);
            break;
        }
    }
    painter.restore();
}

void PageRenderer::renderOnPaper(const Page &page, QPainter &painter, const QRectF &paperRect)
{
    if (page.paperSize.width() <= 0 || page.paperSize.height() <= 0)
        return;
    const double sx = paperRect.width() / page.paperSize.width();
    const double sy = paperRect.height() / page.paperSize.height();
    render(page, painter, QPointF(paperRect.left() + page.origin.x() * sx, paperRect.top() + page.origin.y() * sy),
           sx, sy);
}

} // namespace platform
