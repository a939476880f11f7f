#include "platform/print/PageCanvas.h"

#include <cmath>

#include "platform/print/TextMetrics.h"

namespace platform {

namespace {
// The most a glyph is squeezed, as the share of its width (or, in a column, its height) it keeps: squeezed
// further, a text no longer reads.
constexpr double kLeastSqueeze = 0.4;
// How far (mm) the ink of a text in a cell keeps from the cell's edges: half the heaviest rule a sheet draws round a
// cell (a 0.3 mm frame on the document, one screen pixel on the preview control), and a hair for the output's
// whole units, so that no rule of the cell, whatever its weight, touches a glyph.
constexpr double kRuleClearance = 0.16;
// The room (mm) the ink of a text keeps from the stroke of a rule drawn along its cell, past the stroke's reach:
// a glyph a hair off its rule reads as set on it.
constexpr double kInkGap = 0.08;
} // namespace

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
    PageOp &op = add(PageOp::Line, {penPos_, QPointF(x, y)});
    op.pattern = strokePattern_;
    op.plot = plotArea_;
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

void PageCanvas::ellipse(double x1, double y1, double x2, double y2)
{
    add(PageOp::Ellipse, {{x1, y1}, {x2, y2}}).plot = plotArea_;
}

void PageCanvas::polygon(const std::vector<QPointF> &points)
{
    if (!points.empty())
        add(PageOp::Polygon, points).plot = plotArea_;
}

void PageCanvas::polyline(const std::vector<QPointF> &points)
{
    if (points.size() >= 2)
        add(PageOp::Polyline, points).plot = plotArea_;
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
    fitToCell(op, textCell_);
    penPos_ = QPointF(x + textWidthF(text), y);
}

void PageCanvas::textRect(double x1, double y1, double x2, double y2, const QString &text, TextLayout layout)
{
    if (text.isEmpty())
        return;
    const QRectF cell = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    PageOp &op = add(PageOp::TextRect, {cell.topLeft(), cell.bottomRight()});
    op.text = text;
    op.layout = layout;
    // A spread text fills its rectangle to the ends: across, it is spread over the cell less the reach of the rules
    // drawn along its ends and a hair; a column, whose rules a sheet mostly draws after it, less the clearance of
    // the heaviest rule at its top and foot.
    const double mm = fontResolution_ / 25.4, clearance = kRuleClearance * mm;
    const auto off = [&](Edge side) { return std::max(0.0, ruleClear(cell, side, 0.0)); };
    QRectF spread = cell;
    if (layout == TextLayout::Justify) {
        const double l = off(Edge::Left), r = off(Edge::Right);
        if (cell.width() > 2 * (l + r))
            spread.adjust(l, 0, -r, 0);
    } else if (layout == TextLayout::JustifyVertical && cell.height() > 4 * clearance) {
        // Clear of a rule drawn along its top or foot by the gap past its stroke, and of the heaviest rule that may
        // come after it by as much.
        const double later = clearance + kInkGap * mm;
        spread.adjust(0, std::max(clearance, ruleClear(cell, Edge::Top, later)), 0,
                      -std::max(clearance, ruleClear(cell, Edge::Bottom, later)));
    }
    op.points = {spread.topLeft(), spread.bottomRight()};
    if (layout != TextLayout::JustifyVertical)
        fitToCell(op, spread);
    else {
        const Column column = columnThatReads(text, spread.height());
        op.text = column.text;
        if (column.points < op.font.size) {
            op.fontHeight *= column.points / op.font.size;
            op.font.size = column.points;
        }
    }
}

PageCanvas::Column PageCanvas::columnThatReads(const QString &text, double height) const
{
    // A little above the least squeeze, for the whole percentages and units its drawer squeezes a column in.
    const double least = kLeastSqueeze + 0.02;
    const auto reads = [&](double line, qsizetype n) { return least * line * double(n) <= height; };
    Column c{text, font_.size};
    const double line = textHeightF();
    if (text.size() <= 1 || line <= 0 || reads(line, text.size()))
        return c;
    // Smaller, down to the least size (the line height follows the size).
    const double smallest = std::min(font_.size, kLeastPoints);
    c.points = std::max(smallest, font_.size * height / (least * line * double(text.size())));
    const double smaller = line * c.points / font_.size;
    if (reads(smaller, text.size()))
        return c;
    const qsizetype fits = std::max<qsizetype>(2, qsizetype(height / (least * smaller)));
    if (fits < text.size()) {
        qsizetype keep = fits - 1;
        if (keep > 0 && text.at(keep).isLowSurrogate())
            --keep;
        c.text = text.left(keep) + QChar(0x2026);
    }
    // Two characters (a heading of two, or one and the mark) that a low cell squeezes past the least squeeze at the
    // least size stay at the least size: no text is drawn smaller than that, however low its cell.
    return c;
}

namespace {

// Shortens op's text from its end, marking the cut with 「…」, until fits(font) holds (or one character and the mark
// are left); a text that fits already is left as it is.
template <class Fits> void shortenToFit(PageOp &op, Fits fits)
{
    if (fits(op.font))
        return;
    const QString whole = op.text;
    for (qsizetype n = whole.size() - 1; n >= 1; --n) {
        // Never between the halves of a surrogate pair.
        if (whole.at(n).isLowSurrogate())
            continue;
        op.text = whole.left(n) + QChar(0x2026);
        if (fits(op.font))
            return;
    }
}

} // namespace

// A text whose glyphs would ink the rules of its cell is fitted to it, the canvas's own font staying as it was:
//   - across, a text wider than its room is drawn smaller, down to a legible 4.5 points, then squeezed; one that
//     was to be squeezed (Justify) is first drawn smaller and centred once it fits; a squeeze stops at two fifths
//     of the glyphs' width, and what still does not fit is left out, the cut marked with 「…」;
//   - up and down, a text taller than its cell has its glyphs lowered (the height scale) down to the height of 4.5
//     points, so that every width the drawer measured, and what it set beside the text, stays where it was.
// A text drawn at a point keeps the middle of its line where it was.
void PageCanvas::fitToCell(PageOp &op, const QRectF &cell) const
{
    if (cell.isEmpty() || op.font.escapement != 0 || op.text.trimmed().isEmpty())
        return;
    const double mm = fontResolution_ / 25.4;
    const double clearance = kRuleClearance * mm;
    const double minimum = kLeastPoints * fontResolution_ / 72.0;
    const bool atPoint = op.kind == PageOp::Text;
    QPointF centre0 =
        atPoint ? QPointF(op.x(0) + textmetrics::width(op.font, op.fontHeight, op.text) / 2,
                          op.y(0) + textmetrics::height(op.font, op.fontHeight) / 2)
                : cell.center();
    // Only a text whose line stands in its cell is fitted to it.
    if (!cell.contains(centre0))
        return;
    // A text its drawer squeezed beyond reading (a width percentage worked out for a long text) is fitted afresh
    // from its own width: drawn smaller first, then squeezed no further than reads.
    // It filled its cell from the left: fitted afresh, it stands in the cell's middle.
    if (op.font.widthScale < kLeastSqueeze * op.font.heightScale) {
        op.font.widthScale = op.font.heightScale;
        if (atPoint)
            centre0.setX(cell.center().x());
    }
    const bool left = !atPoint && op.layout == TextLayout::LeftCentre;
    const bool across = atPoint || left || op.layout == TextLayout::CentreCentre;
    // Across, the ink keeps clear of the rules drawn along the cell's sides (their strokes reach into it by half
    // their width), and of the cell's edge by a hair where none stands: a text set piece by piece, each piece where
    // the one before ends, keeps its pieces together. Only an edge the ink comes near is looked at.
    const double hair = 0.05 * mm;
    double clearLeft = hair, clearRight = hair;
    {
        const textmetrics::InkExtent ink = textmetrics::inkExtent(op.font, op.fontHeight, op.text);
        const double advance = textmetrics::width(op.font, op.fontHeight, op.text);
        const double start = left ? cell.left() : atPoint ? centre0.x() - advance / 2 : cell.center().x() - advance / 2;
        const bool spread = !atPoint && op.layout == TextLayout::Justify;
        const double byLeft = ruleClear(cell, Edge::Left, hair), byRight = ruleClear(cell, Edge::Right, hair);
        if (spread || start + ink.left < cell.left() + std::max(clearance, byLeft))
            clearLeft = byLeft;
        if (spread || start + ink.right > cell.right() - std::max(clearance, byRight))
            clearRight = byRight;
    }
    const double room = cell.width() - clearLeft - clearRight;
    // A text set flush left in its cell (its first glyph, or a blank before it, on the rule) moves in off the rule,
    // as far as the room after it allows; its cell starts there.
    const auto leftStart = [&](const FontSpec &font, double em) {
        const textmetrics::InkExtent ink = textmetrics::inkExtent(font, em, op.text);
        const double lack = clearLeft - ink.left;
        const double spare = cell.width() - clearRight - ink.right;
        return cell.left() + std::max(0.0, std::min(lack, spare));
    };
    const auto clearAcross = [&](const FontSpec &font, double em) {
        const textmetrics::InkExtent ink = textmetrics::inkExtent(font, em, op.text);
        const double start = left ? leftStart(font, em) : centre0.x() - textmetrics::width(font, em, op.text) / 2;
        return (left || start + ink.left >= cell.left() + clearLeft) && start + ink.right <= cell.right() - clearRight;
    };
    const auto setSize = [&](double em) {
        op.fontHeight = em;
        op.font.size = em * 72.0 / fontResolution_;
    };

    if (!atPoint && op.layout == TextLayout::Justify && textmetrics::width(op.font, op.fontHeight, op.text) > room) {
        double em = op.fontHeight;
        while (em > minimum && textmetrics::width(op.font, em, op.text) > room)
            em = std::max(minimum, em * 0.97);
        if (textmetrics::width(op.font, em, op.text) <= room)
            op.layout = TextLayout::CentreCentre;
        setSize(std::min(op.fontHeight, std::max(em, minimum)));
        // Squeezed into its cell, it is squeezed no further than reads: the rest is left out, and 「…」 says so.
        shortenToFit(op, [&](const FontSpec &font) {
            return kLeastSqueeze * textmetrics::width(font, op.fontHeight, op.text) <= room;
        });
    } else if (across && !clearAcross(op.font, op.fontHeight)) {
        double em = op.fontHeight;
        while (em > minimum && !clearAcross(op.font, em))
            em = std::max(minimum, em * 0.97);
        setSize(std::min(op.fontHeight, em));
        if (!clearAcross(op.font, op.fontHeight)) {
            // Squeezed into the room, at most to the least squeeze: what does not fit then is left out.
            FontSpec least = op.font;
            least.widthScale = kLeastSqueeze * op.font.heightScale;
            shortenToFit(op, [&](const FontSpec &) { return textmetrics::width(least, op.fontHeight, op.text) <= room; });
            const double advance = textmetrics::width(op.font, op.fontHeight, op.text);
            if (advance > room)
                op.font.widthScale *= room / advance;
            // Filling the room, it stands in the room's middle: the rules either side may keep it off by
            // different amounts.
            if (atPoint)
                centre0.setX(cell.left() + clearLeft + room / 2);
            else if (!left) {
                op.points[0].setX(cell.left() + clearLeft);
                op.points[1].setX(cell.right() - clearRight);
            }
        }
    }

    if (left)
        op.points[0].setX(leftStart(op.font, op.fontHeight));

    // Up and down, the ink keeps the clearance of the heaviest rule from the cell's edges, and more from a rule
    // drawn inside the cell near its top or foot.
    double clearTop = clearance, clearBottom = clearance;
    {
        const textmetrics::InkExtent ink = textmetrics::inkExtent(op.font, op.fontHeight, op.text);
        const double top = centre0.y() - textmetrics::height(op.font, op.fontHeight) / 2;
        const double above = std::max(clearance, ruleClear(cell, Edge::Top, clearance));
        const double below = std::max(clearance, ruleClear(cell, Edge::Bottom, clearance));
        if (top + ink.top < cell.top() + std::max(2 * clearance, above))
            clearTop = above;
        if (top + ink.bottom > cell.bottom() - std::max(2 * clearance, below))
            clearBottom = below;
    }
    const auto clearUpDown = [&](const FontSpec &font) {
        const textmetrics::InkExtent ink = textmetrics::inkExtent(font, op.fontHeight, op.text);
        const double top = centre0.y() - textmetrics::height(font, op.fontHeight) / 2; // the line box is centred
        return top + ink.top >= cell.top() + clearTop && top + ink.bottom <= cell.bottom() - clearBottom;
    };
    if (cell.height() > clearTop + clearBottom && !clearUpDown(op.font)) {
        FontSpec font = op.font;
        while (font.heightScale * op.fontHeight > minimum && !clearUpDown(font))
            font.heightScale = std::max(minimum / op.fontHeight, font.heightScale * 0.97);
        op.font.heightScale = std::min(op.font.heightScale, font.heightScale);
    }
    // A text that, as low as it reads, still comes near the rule at one edge stands off it towards the other, as
    // far as the room there allows (the upper line of two in a low row, under the row's rule).
    if (!clearUpDown(op.font)) {
        const textmetrics::InkExtent ink = textmetrics::inkExtent(op.font, op.fontHeight, op.text);
        const double top = centre0.y() - textmetrics::height(op.font, op.fontHeight) / 2;
        const double lackTop = cell.top() + clearTop - (top + ink.top);
        const double lackBottom = (top + ink.bottom) - (cell.bottom() - clearBottom);
        double shift = 0;
        if (lackTop > 0 && lackBottom < 0)
            shift = std::min(lackTop, -lackBottom);
        else if (lackBottom > 0 && lackTop < 0)
            shift = -std::min(lackBottom, -lackTop);
        centre0.ry() += shift;
        // A text in a rectangle stands in its middle: the rectangle moves with it.
        if (!atPoint)
            for (QPointF &p : op.points)
                p.ry() += shift;
    }
    if (atPoint)
        op.points[0] = QPointF(centre0.x() - textmetrics::width(op.font, op.fontHeight, op.text) / 2,
                               centre0.y() - textmetrics::height(op.font, op.fontHeight) / 2);
}

double PageCanvas::ruleClear(const QRectF &cell, Edge side, double none) const
{
    const double reach = ruleReach(cell, side);
    return reach > kNoRule ? reach + kInkGap * fontResolution_ / 25.4 : none;
}

double PageCanvas::ruleReach(const QRectF &cell, Edge side) const
{
    if (!page_ || page_->ops.size() < 2)
        return kNoRule;
    const double near = kRuleClearance * fontResolution_ / 25.4, gap = kInkGap * fontResolution_ / 25.4;
    const bool upright = side == Edge::Left || side == Edge::Right;
    double reach = kNoRule;
    const auto take = [&](QPointF a, QPointF b, const Pen &pen) {
        // A rule along the edge: upright for a side, level for the top or the foot, alongside the cell.
        const double at = upright ? a.x() : a.y();
        if (std::abs(at - (upright ? b.x() : b.y())) > 0.5)
            return;
        const double lo = upright ? std::min(a.y(), b.y()) : std::min(a.x(), b.x());
        const double hi = upright ? std::max(a.y(), b.y()) : std::max(a.x(), b.x());
        if (hi <= (upright ? cell.top() : cell.left()) || lo >= (upright ? cell.bottom() : cell.right()))
            return;
        const double half = std::max(pen.width, 1) / 2.0;
        // The depth its stroke reaches into the cell past the edge, for a rule standing on or near the edge.
        double into = 0;
        switch (side) {
        case Edge::Left: into = at + half - cell.left(); break;
        case Edge::Right: into = cell.right() - (at - half); break;
        case Edge::Top: into = at + half - cell.top(); break;
        case Edge::Bottom: into = cell.bottom() - (at - half); break;
        }
        if (into > -gap && into < near + 2 * half)
            reach = std::max(reach, into);
    };
    // The text's own operation is the last; the rules drawn before it.
    for (auto it = page_->ops.begin(); it + 1 != page_->ops.end(); ++it) {
        const PageOp &r = *it;
        if (r.pen.style == PenStyle::Clear && r.pattern == PenStyle::Solid)
            continue;
        if (r.kind == PageOp::Line && r.points.size() >= 2) {
            take(r.points[0], r.points[1], r.pen);
        } else if ((r.kind == PageOp::Rectangle || r.kind == PageOp::RoundRect) && r.points.size() >= 2) {
            const QRectF box = QRectF(r.points[0], r.points[1]).normalized();
            if (upright) {
                take(box.topLeft(), box.bottomLeft(), r.pen);
                take(box.topRight(), box.bottomRight(), r.pen);
            } else {
                take(box.topLeft(), box.topRight(), r.pen);
                take(box.bottomLeft(), box.bottomRight(), r.pen);
            }
        }
    }
    return reach;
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
