#include "platform/print/PageCanvas.h"

#include <cmath>

#include "platform/print/TextMetrics.h"

namespace platform {

QColor colorFromNumber(int number)
{
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

int numberFromColor(const QColor &color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

PageCanvas::PageCanvas(Page *page, const DeviceCaps &caps, double fontResolution)
    : page_(page), caps_(caps), fontResolution_(fontResolution > 0 ? fontResolution : 96.0)
{
}

int PageCanvas::fontHeight() const { return int(std::lround(emHeight())); }

void PageCanvas::setFontHeight(double units) { font_.size = std::abs(units) * 72.0 / fontResolution_; }

PageOp &PageCanvas::add(PageOp::Kind kind, std::vector<QPointF> points)
{
    static PageOp discarded;
    if (!page_) {
        discarded = PageOp();
        return discarded;
    }
    PageOp op;
    op.kind = kind;
    op.points = std::move(points);
    op.pen = pen_;
    op.brush = brush_;
    op.font = font_;
    op.fontHeight = emHeight();
    page_->ops.push_back(std::move(op));
    return page_->ops.back();
}

void PageCanvas::setBrushColor(const QColor &color)
{
    brush_.color = color;
    brush_.style = BrushStyle::Solid;
}

void PageCanvas::moveTo(double x, double y) { penPos_ = QPointF(x, y); }

void PageCanvas::lineTo(double x, double y)
{
    add(PageOp::Line, {penPos_, QPointF(x, y)}).pattern = strokePattern_;
    penPos_ = QPointF(x, y);
}

void PageCanvas::rectangle(double x1, double y1, double x2, double y2) { add(PageOp::Rectangle, {{x1, y1}, {x2, y2}}); }

void PageCanvas::frameRect(double x1, double y1, double x2, double y2)
{
    const Brush saved = brush_;
    brush_.style = BrushStyle::Clear;
    add(PageOp::Rectangle, {{x1, y1}, {x2, y2}});
    brush_ = saved;
}

void PageCanvas::fillRect(double x1, double y1, double x2, double y2) { add(PageOp::FillRect, {{x1, y1}, {x2, y2}}); }

void PageCanvas::ellipse(double x1, double y1, double x2, double y2) { add(PageOp::Ellipse, {{x1, y1}, {x2, y2}}); }

void PageCanvas::polygon(const std::vector<QPointF> &points)
{
    if (!points.empty())
        add(PageOp::Polygon, points);
}

void PageCanvas::polyline(const std::vector<QPointF> &points)
{
    if (points.size() >= 2)
        add(PageOp::Polyline, points);
}

void PageCanvas::pie(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    add(PageOp::Pie, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}});
}

void PageCanvas::roundRect(double x1, double y1, double x2, double y2, double cornerWidth, double cornerHeight)
{
    add(PageOp::RoundRect, {{x1, y1}, {x2, y2}, {cornerWidth, cornerHeight}});
}

void PageCanvas::textOut(double x, double y, const QString &text)
{
    if (text.isEmpty())
        return;
    PageOp &op = add(PageOp::Text, {{x, y}});
    op.text = text;
    op.cell = textCell_;
    penPos_ = QPointF(x + textWidthF(text), y);
}

void PageCanvas::textRect(double x1, double y1, double x2, double y2, const QString &text, TextLayout layout)
{
    if (text.isEmpty())
        return;
    PageOp &op = add(PageOp::TextRect, {{x1, y1}, {x2, y2}});
    op.text = text;
    op.layout = layout;
    if (layout != TextLayout::JustifyVertical)
        fitToHeight(op, std::abs(y2 - y1));
}

// A text laid out across a cell lower than its glyphs would ink the cell's rules: it is drawn at the largest size
// whose glyphs keep clear of them, down to a legible 5 points (a cell lower than that keeps the 5 points). The
// canvas's own font stays as it was.
void PageCanvas::fitToHeight(PageOp &op, double cellHeight) const
{
    const double clearance = fontResolution_ / 254.0 * 0.2; // 0.2 mm above and below the glyphs
    const double room = cellHeight - 2 * clearance;
    const double minimum = 5.0 * fontResolution_ / 72.0;
    const auto fits = [&](double em) {
        const textmetrics::InkExtent ink = textmetrics::inkExtent(op.font, em, op.text);
        const double top = (cellHeight - textmetrics::height(op.font, em)) / 2; // the line box is centred
        return top + ink.top >= clearance && top + ink.bottom <= cellHeight - clearance;
    };
    if (room <= 0 || op.fontHeight <= minimum || fits(op.fontHeight))
        return;
    double em = op.fontHeight;
    while (em > minimum && !fits(em))
        em = std::max(minimum, em * 0.97);
    op.fontHeight = em;
    op.font.size = em * 72.0 / fontResolution_;
}

void PageCanvas::stretchDraw(double x1, double y1, double x2, double y2, const QImage &image)
{
    if (image.isNull())
        return;
    add(PageOp::Picture, {{x1, y1}, {x2, y2}}).image = image;
}

double PageCanvas::textWidthF(const QString &text) const { return textmetrics::width(font_, emHeight(), text); }

double PageCanvas::textHeightF() const { return textmetrics::height(font_, emHeight()); }

int PageCanvas::textWidth(const QString &text) const { return int(std::lround(textWidthF(text))); }

int PageCanvas::textHeight(const QString &) const { return int(std::lround(textHeightF())); }

int PageCanvas::averageCharWidth() const
{
    return int(std::lround(textmetrics::averageCharWidth(font_, emHeight())));
}

} // namespace platform
