#include "support/PageCheck.h"

#include <QHash>
#include <QRawFont>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/print/TextMetrics.h"

using platform::BrushStyle;
using platform::Page;
using platform::PageOp;
using platform::PenStyle;
using platform::TextLayout;
namespace metrics = platform::textmetrics;

namespace testenv {
namespace {

bool isBlankChar(QChar c) { return c == QLatin1Char(' ') || c == QChar(0x3000); }

// The em height of an operation's font in canvas units.
double em(const PageOp &op) { return op.fontHeight * op.font.heightScale; }

// The part of a line box that glyphs fill: the leading above and below is left out.
QRectF glyphs(const QRectF &line, double emHeight)
{
    const double v = std::min(line.height() * 0.12, emHeight * 0.12);
    const double h = std::min(line.width() * 0.02, emHeight * 0.02);
    return line.adjusted(h, v, -h, -v);
}

QString describe(const PageOp &op, const QRectF &r)
{
    return QStringLiteral("\"%1\" (%2,%3)-(%4,%5)")
        .arg(op.text)
        .arg(r.left(), 0, 'f', 0)
        .arg(r.top(), 0, 'f', 0)
        .arg(r.right(), 0, 'f', 0)
        .arg(r.bottom(), 0, 'f', 0);
}

QString pageName(int n) { return QStringLiteral("page %1: ").arg(n); }

QRectF cellOf(const PageOp &op)
{
    if (op.kind == PageOp::TextRect)
        return QRectF(op.points.at(0), op.points.at(1)).normalized();
    return op.cell;
}

// Whether the cell squeezes its text to fit (then the text never leaves it).
bool squeezes(const PageOp &op)
{
    return op.kind == PageOp::TextRect &&
           (op.layout == TextLayout::Justify || op.layout == TextLayout::JustifyVertical);
}

// Whether a text is squeezed into its cell, narrower than it would stand (its ink then fills the cell).
bool squeezed(const PageOp &op)
{
    return op.kind == PageOp::TextRect && op.layout == TextLayout::Justify && op.text.size() > 1 &&
           metrics::width(op.font, op.fontHeight, op.text) > cellOf(op).width() + 0.5;
}

// A line's direction, and whether b lies on the line through a.
bool collinear(const PageOp &a, const PageOp &b)
{
    const QPointF p = a.points[0], q = a.points[1];
    const double len = std::hypot(q.x() - p.x(), q.y() - p.y());
    if (len == 0)
        return false;
    const auto dist = [&](QPointF r) {
        return std::abs((q.x() - p.x()) * (p.y() - r.y()) - (p.x() - r.x()) * (q.y() - p.y())) / len;
    };
    const double tol = std::max(1.5, double(std::max(a.pen.width, 1)));
    return dist(b.points[0]) <= tol && dist(b.points[1]) <= tol;
}

PenStyle rulingStyle(const PageOp &op)
{
    if (op.kind != PageOp::Line || op.points.size() < 2)
        return PenStyle::Solid;
    if (op.pattern != PenStyle::Solid)
        return op.pattern;
    return op.pen.style == PenStyle::Clear ? PenStyle::Solid : op.pen.style;
}

// The blanks inside a text (between its first and last glyph) in canvas x: they take room but show nothing, and
// a sheet may set a raised digit into one ("(cm )" and its "3"). Empty for spread, squeezed or turned texts.
std::vector<std::pair<double, double>> innerBlanks(const PageOp &op, const QRectF &box)
{
    std::vector<std::pair<double, double>> spans;
    if (op.font.escapement != 0 || (op.kind == PageOp::TextRect && op.layout != TextLayout::LeftCentre &&
                                    op.layout != TextLayout::CentreCentre))
        return spans;
    const QString text = op.text;
    int a = 0, b = int(text.size());
    while (a < b && isBlankChar(text[a]))
        ++a;
    while (b > a && isBlankChar(text[b - 1]))
        --b;
    // x of the start of character i: a drawn text's box starts at its first glyph, a cell's at its first character.
    const double x0 = op.kind == PageOp::Text ? box.left() - metrics::width(op.font, op.fontHeight, text.left(a))
                                              : box.left();
    for (int i = a; i < b; ++i) {
        if (!isBlankChar(text[i]))
            continue;
        int j = i;
        while (j < b && isBlankChar(text[j]))
            ++j;
        spans.push_back({x0 + metrics::width(op.font, op.fontHeight, text.left(i)),
                         x0 + metrics::width(op.font, op.fontHeight, text.left(j))});
        i = j;
    }
    return spans;
}

// Whether the overlap of two texts lies wholly in a blank inside one of them.
bool inBlank(const PageOp &op, const QRectF &box, const QRectF &both)
{
    for (const auto &[x1, x2] : innerBlanks(op, box))
        if (both.left() >= x1 - 1 && both.right() <= x2 + 1)
            return true;
    return false;
}


// A straight ruling of the page: an axis-parallel line, a piece of a patterned one, or a rectangle's edge, with
// the half width of its pen in canvas units.
struct Ruling {
    QPointF a, b;
    double halfWidth;
    size_t drawn; // the operation's index: a text drawn later on an opaque ground hides it
    // A line of a chart's plot (an axis, a grid line, a band's edge): a label drawn over it on an opaque ground
    // cuts a gap into the chart's scale rather than hiding a table's rule, so no ground excuses it.
    bool chart = false;
    bool horizontal() const { return std::abs(a.y() - b.y()) <= std::abs(a.x() - b.x()); }
};

std::vector<Ruling> rulingsOf(const Page &page)
{
    std::vector<Ruling> rulings;
    const double unit = page.unitsPerInchX / 254.0; // canvas units in 0.1 mm
    size_t index = 0;
    const auto add = [&](QPointF a, QPointF b, const platform::Pen &pen) {
        const double dx = std::abs(a.x() - b.x()), dy = std::abs(a.y() - b.y());
        // Only rulings: slanted strokes (a chart's curve, a slash through a cell) are not.
        if (dx > 0.5 * unit && dy > 0.5 * unit)
            return;
        if (dx < 0.5 * unit && dy < 0.5 * unit)
            return;
        rulings.push_back({a, b, std::max(double(pen.width), 1.0) / 2, index, !page.ops[index].plot.isEmpty()});
    };
    for (; index < page.ops.size(); ++index) {
        const PageOp &op = page.ops[index];
        if (op.pen.style == PenStyle::Clear && op.pattern == PenStyle::Solid)
            continue;
        if (op.kind == PageOp::Line && op.points.size() >= 2) {
            add(op.points[0], op.points[1], op.pen);
        } else if (op.kind == PageOp::Polyline) {
            for (size_t i = 1; i < op.points.size(); ++i)
                add(op.points[i - 1], op.points[i], op.pen);
        } else if (op.kind == PageOp::Polygon && !op.plot.isEmpty()) {
            // A chart's band: its edges are lines of the chart.
            for (size_t i = 0; i < op.points.size() && op.points.size() > 1; ++i)
                add(op.points[i], op.points[(i + 1) % op.points.size()], op.pen);
        } else if ((op.kind == PageOp::Rectangle || op.kind == PageOp::RoundRect) && op.points.size() >= 2) {
            const QRectF r = QRectF(op.points[0], op.points[1]).normalized();
            add(r.topLeft(), r.topRight(), op.pen);
            add(r.bottomLeft(), r.bottomRight(), op.pen);
            add(r.topLeft(), r.bottomLeft(), op.pen);
            add(r.topRight(), r.bottomRight(), op.pen);
        }
    }
    return rulings;
}

// The width of the blanks a text begins with.
double leadingBlank(const PageOp &op)
{
    int a = 0;
    while (a < op.text.size() && isBlankChar(op.text[a]))
        ++a;
    return metrics::width(op.font, op.fontHeight, op.text.left(a));
}

// The box the glyphs of a text ink, from the font's own outlines: the line's leading and the glyphs' empty room
// above and below are left out, so a ruling that passes through it crosses drawn strokes or all but touches them.
QRectF inkBox(const PageOp &op, const QRectF &box)
{
    if (op.font.escapement != 0 || (op.kind == PageOp::TextRect && op.layout == TextLayout::JustifyVertical))
        return box;
    const metrics::InkExtent ink = metrics::inkExtent(op.font, op.fontHeight, op.text);
    if (ink.bottom <= ink.top)
        return box;
    QRectF r(box.left(), box.top() + ink.top, box.width(), ink.bottom - ink.top);
    // The side bearings, where the text stands at its own width (a spread or squeezed one fills its box).
    const double advance = metrics::width(op.font, op.fontHeight, op.text);
    const bool natural = op.kind == PageOp::Text || std::abs(advance - box.width()) < 0.5;
    if (natural && ink.right > ink.left) {
        // A drawn text's box starts at its first shown glyph, a cell's at its first character.
        const double start = op.kind == PageOp::Text ? box.left() - leadingBlank(op) : box.left();
        r.setLeft(std::max(r.left(), start + ink.left));
        r.setRight(std::min(r.right(), start + ink.right));
    }
    return r;
}

// The first ruling whose stroke touches the ink; a ruling drawn before a text on an opaque ground is hidden by it.
const Ruling *rulingOnInk(const std::vector<Ruling> &rulings, const PageOp &op, size_t drawn, const QRectF &ink)
{
    const bool opaque = op.kind == PageOp::Text && op.brush.style != BrushStyle::Clear;
    for (const Ruling &r : rulings) {
        if (opaque && r.drawn < drawn && !r.chart)
            continue;
        const double near = r.halfWidth;
        bool crosses;
        if (r.horizontal()) {
            const double y = r.a.y();
            crosses = y + near > ink.top() && y - near < ink.bottom() && std::max(r.a.x(), r.b.x()) > ink.left() &&
                      std::min(r.a.x(), r.b.x()) < ink.right();
        } else {
            const double x = r.a.x();
            crosses = x + near > ink.left() && x - near < ink.right() && std::max(r.a.y(), r.b.y()) > ink.top() &&
                      std::min(r.a.y(), r.b.y()) < ink.bottom();
        }
        if (crosses)
            return &r;
    }
    return nullptr;
}

// The least room (mm) the ink of a text in a cell keeps from the strokes of the rules around it: a glyph a hair off
// its rule reads as set on it.
constexpr double kLeastRuleGapMm = 0.06;

// The first ruling of a table (a chart's lines are the label rules' matter) whose stroke runs alongside the ink of a
// text in a cell nearer than the least room, without touching it; a ruling drawn before a text on an opaque ground
// is hidden by it.
const Ruling *rulingNearInk(const std::vector<Ruling> &rulings, const PageOp &op, size_t drawn, const QRectF &ink,
                            double least)
{
    const bool opaque = op.kind == PageOp::Text && op.brush.style != BrushStyle::Clear;
    for (const Ruling &r : rulings) {
        if (r.chart || (opaque && r.drawn < drawn))
            continue;
        double gap;
        if (r.horizontal()) {
            if (std::max(r.a.x(), r.b.x()) <= ink.left() || std::min(r.a.x(), r.b.x()) >= ink.right())
                continue;
            const double y = r.a.y();
            gap = y < ink.center().y() ? ink.top() - (y + r.halfWidth) : (y - r.halfWidth) - ink.bottom();
        } else {
            if (std::max(r.a.y(), r.b.y()) <= ink.top() || std::min(r.a.y(), r.b.y()) >= ink.bottom())
                continue;
            const double x = r.a.x();
            gap = x < ink.center().x() ? ink.left() - (x + r.halfWidth) : (x - r.halfWidth) - ink.right();
        }
        if (gap >= 0 && gap < least)
            return &r;
    }
    return nullptr;
}

QString rulingFinding(const QString &what, const Ruling &r, const PageOp &op, const QRectF &ink)
{
    return what + QStringLiteral(" (%1,%2)-(%3,%4): ")
                      .arg(r.a.x(), 0, 'f', 0)
                      .arg(r.a.y(), 0, 'f', 0)
                      .arg(r.b.x(), 0, 'f', 0)
                      .arg(r.b.y(), 0, 'f', 0) +
           describe(op, ink);
}

// The characters of a text that the font it is drawn in has no glyph for: another font installed beside it would
// draw them, with metrics of its own, so that the page would depend on the machine.
QString missingGlyphs(const PageOp &op)
{
    static QHash<QString, QRawFont> fonts;
    const QString key = op.font.name + QLatin1Char('|') + QString::number(int(op.font.bold)) +
                        QString::number(int(op.font.italic));
    auto it = fonts.find(key);
    if (it == fonts.end())
        it = fonts.insert(key, QRawFont::fromFont(metrics::referenceFont(op.font)));
    QString missing;
    for (const uint c : op.text.toUcs4())
        if (!QChar::isSpace(c) && QChar::isPrint(c) && !it->supportsCharacter(c))
            missing += QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
    return missing;
}

// The points a drawing operation covers (a round rectangle's third point is its corners' size, a pie's last two
// the ends of its arc on the ellipse).
std::vector<QPointF> shapePoints(const PageOp &op)
{
    switch (op.kind) {
    case PageOp::Text:
    case PageOp::TextRect: return {};
    case PageOp::RoundRect:
    case PageOp::Pie: return {op.points.begin(), op.points.begin() + std::min<size_t>(2, op.points.size())};
    default: return op.points;
    }
}

QString pointsText(const std::vector<QPointF> &points)
{
    QStringList out;
    for (const QPointF &p : points)
        out << QStringLiteral("(%1,%2)").arg(p.x(), 0, 'f', 0).arg(p.y(), 0, 'f', 0);
    return out.join(QLatin1Char('-'));
}

QString rectText(const QRectF &r)
{
    return QStringLiteral("(%1,%2)-(%3,%4)")
        .arg(r.left(), 0, 'f', 0)
        .arg(r.top(), 0, 'f', 0)
        .arg(r.right(), 0, 'f', 0)
        .arg(r.bottom(), 0, 'f', 0);
}

const char *kindName(PageOp::Kind kind)
{
    switch (kind) {
    case PageOp::Line: return "a line";
    case PageOp::Polyline: return "a polyline";
    case PageOp::Polygon: return "a polygon";
    case PageOp::Ellipse: return "an ellipse";
    case PageOp::Pie: return "a pie";
    case PageOp::Picture: return "a picture";
    default: return "a rectangle";
    }
}

// Whether the segment a-b passes through the rectangle r (Liang-Barsky).
bool segmentCrosses(QPointF a, QPointF b, const QRectF &r)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    const auto edge = [&](double p, double q) {
        if (p == 0)
            return q > 0;
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 < t1;
    };
    return edge(-dx, a.x() - r.left()) && edge(dx, r.right() - a.x()) && edge(-dy, a.y() - r.top()) &&
           edge(dy, r.bottom() - a.y());
}

// The slanted lines of charts' plots (a curve, a target line, a line through cross points) that pass through the
// ink of a text: the axis-parallel ones are rulings and checked as such. A line drawn before a text on an opaque
// ground stops at its letters.
QStringList chartLinesOnTexts(const Page &page, const QString &name)
{
    // The ink of every text, measured once.
    struct Ink {
        size_t drawn;
        QRectF ink;
        bool opaque;
    };
    std::vector<Ink> inks;
    for (size_t t = 0; t < page.ops.size(); ++t) {
        const PageOp &op = page.ops[t];
        if ((op.kind != PageOp::Text && op.kind != PageOp::TextRect) || op.text.trimmed().isEmpty() ||
            op.fontHeight <= 0)
            continue;
        const QRectF box = textBox(op);
        if (box.isEmpty())
            continue;
        const QRectF ink = inkBox(op, box);
        if (!ink.isEmpty())
            inks.push_back({t, ink, op.kind == PageOp::Text && op.brush.style != BrushStyle::Clear});
    }
    QStringList findings;
    const double unit = page.unitsPerInchX / 254.0;
    for (size_t l = 0; l < page.ops.size(); ++l) {
        const PageOp &line = page.ops[l];
        if ((line.kind != PageOp::Line && line.kind != PageOp::Polyline && line.kind != PageOp::Polygon) ||
            line.plot.isEmpty() || line.pen.style == PenStyle::Clear)
            continue;
        // A band's outline closes on its first point.
        const size_t ends = line.points.size() + (line.kind == PageOp::Polygon && line.points.size() > 2 ? 1 : 0);
        for (size_t i = 1; i < ends; ++i) {
            const QPointF a = line.points[i - 1], b = line.points[i % line.points.size()];
            if (std::abs(a.x() - b.x()) <= 0.5 * unit || std::abs(a.y() - b.y()) <= 0.5 * unit)
                continue;
            const QRectF span = QRectF(a, b).normalized();
            for (const Ink &t : inks) {
                // An opaque ground hides a curve drawn before the text, never a band's outline.
                if (t.opaque && l < t.drawn && line.kind != PageOp::Polygon)
                    continue;
                if (span.right() < t.ink.left() || span.left() > t.ink.right() || span.bottom() < t.ink.top() ||
                    span.top() > t.ink.bottom() || !segmentCrosses(a, b, t.ink))
                    continue;
                findings << name + QStringLiteral("a chart's line %1 crosses the text ").arg(pointsText({a, b})) +
                                describe(page.ops[t.drawn], t.ink);
            }
        }
    }
    return findings;
}

// Lines and shapes: every line of a chart's plot inside that plot, every stroke and fill on the paper; each by
// half its pen's width and a unit of rounding.
QStringList shapesLeaving(const Page &page, const QString &name, const QRectF &paper)
{
    QStringList findings;
    for (const PageOp &op : page.ops) {
        const std::vector<QPointF> points = shapePoints(op);
        if (points.empty())
            continue;
        const double half = op.pen.style == PenStyle::Clear ? 0.0 : std::max(op.pen.width, 1) / 2.0;
        const auto outside = [&](const QRectF &area, double reach) {
            const QRectF room = area.normalized().adjusted(-reach, -reach, reach, reach);
            return std::any_of(points.begin(), points.end(), [&](QPointF p) { return !room.contains(p); });
        };
        if ((op.kind == PageOp::Line || op.kind == PageOp::Polyline) && !op.plot.isEmpty() && outside(op.plot, half + 1))
            findings << name + QStringLiteral("%1 leaves its chart's plot %2: ")
                                   .arg(QLatin1String(kindName(op.kind)), rectText(op.plot.normalized())) +
                            pointsText(points);
        // A chart's point (its marker) stands whole inside the plot: one on the frame is half cut off by it.
        if (op.kind == PageOp::Ellipse && !op.plot.isEmpty() &&
            std::any_of(points.begin(), points.end(),
                        [&](QPointF p) { return !op.plot.normalized().adjusted(-1, -1, 1, 1).contains(p); }))
            findings << name + QStringLiteral("a point of a chart leaves its plot %1: ").arg(rectText(op.plot.normalized())) +
                            pointsText(points);
        if (!paper.isEmpty() && outside(paper, half + 1))
            findings << name + QStringLiteral("%1 leaves the paper: ").arg(QLatin1String(kindName(op.kind))) +
                            pointsText(points);
    }
    return findings;
}

// A label: a text drawn at a point, with no cell (a chart's scale and sieve labels), upright.
bool isLabel(const PageOp &op) { return op.kind == PageOp::Text && op.cell.isEmpty() && op.font.escapement == 0; }

// Whether two texts of one size stand nearer each other than a small gap (p and q their inks), with no ruling
// between them to part them: side by side on one line nearer than two fifths of their em (less than a blank), so
// that "26.5" and "37.5" read as "26.537.5"; one above the other nearer than a tenth of it, so that two lines read as
// one block. A raised digit, smaller than its unit, belongs beside it; the pieces of one text (set in one cell, or
// each where the one before ends), the two halves of a number set about its point ("12" and ".34") and a number with
// its unit ("600" and "μm") read as they should.
bool textsTouch(const PageOp &a, const QRectF &p, const PageOp &b, const QRectF &q, const std::vector<Ruling> &rulings)
{
    if (std::abs(em(a) - em(b)) > 0.2 * std::max(em(a), em(b)) || p.isEmpty() || q.isEmpty())
        return false;
    // The pieces of one text laid out in one cell (a spread text drawn a character at a time) are one text, and so
    // are pieces set one right after the other, each beginning where the one before ends ("g/c", "m", a raised "3").
    if (!cellOf(a).isEmpty() && cellOf(a) == cellOf(b))
        return false;
    const double e = std::min(em(a), em(b));
    const double acrossShared = std::min(p.bottom(), q.bottom()) - std::max(p.top(), q.top());
    const double upShared = std::min(p.right(), q.right()) - std::max(p.left(), q.left());
    // The ruling that parts them: one passing through the room between their inks, along their shared extent.
    const auto parted = [&](bool vertical, double from, double to, double lo, double hi) {
        return std::any_of(rulings.begin(), rulings.end(), [&](const Ruling &r) {
            if (r.horizontal() == vertical)
                return false;
            const double at = vertical ? r.a.x() : r.a.y();
            const double s1 = vertical ? std::min(r.a.y(), r.b.y()) : std::min(r.a.x(), r.b.x());
            const double s2 = vertical ? std::max(r.a.y(), r.b.y()) : std::max(r.a.x(), r.b.x());
            return at >= from - r.halfWidth - 1 && at <= to + r.halfWidth + 1 && s1 < hi && s2 > lo;
        });
    };
    if (acrossShared >= 0.5 * std::min(p.height(), q.height())) {
        const bool aFirst = p.center().x() <= q.center().x();
        const QRectF &l = aFirst ? p : q, &r = aFirst ? q : p;
        const PageOp &lo = aFirst ? a : b, &ro = aFirst ? b : a;
        if (r.left() - l.right() >= 0.4 * e)
            return false;
        const QRectF lb = aFirst ? textBox(a) : textBox(b), rb = aFirst ? textBox(b) : textBox(a);
        if (!squeezed(a) && !squeezed(b) && std::abs(rb.left() - lb.right()) <= std::max(1.0, 0.02 * e))
            return false;
        const QString left = lo.text.trimmed(), right = ro.text.trimmed();
        if (right.startsWith(QLatin1Char('.')) && !left.isEmpty() && (left.back().isDigit() || left.back() == QLatin1Char('-')))
            return false;
        // A sign that joins what stands on either side of it ("…A')" and "＝") reads as it should.
        static const QString joinsAfter = QStringLiteral("＝=＋+×±～~：:)）、。,"), joinsBefore = QStringLiteral("(（＝=＋+×±～~：:");
        if (!left.isEmpty() && !right.isEmpty() && (joinsAfter.contains(right.front()) || joinsBefore.contains(left.back())))
            return false;
        // A number and its unit set beside it ("600" and "μm") read as they should.
        if (!left.isEmpty() && !right.isEmpty() && left.back().isDigit() && !right.front().isDigit() &&
            right.front() != QLatin1Char('.'))
            return false;
        return !parted(true, std::min(l.right(), r.left()), std::max(l.right(), r.left()),
                       std::max(p.top(), q.top()), std::min(p.bottom(), q.bottom()));
    }
    if (upShared >= 0.5 * std::min(p.width(), q.width())) {
        // The lines of one block set at its pitch: cells of one measure, one right under the other.
        const QRectF ca = cellOf(a), cb = cellOf(b);
        const double tol = std::max(1.0, 0.02 * e);
        if (!ca.isEmpty() && !cb.isEmpty() && std::abs(ca.left() - cb.left()) <= tol &&
            std::abs(ca.right() - cb.right()) <= tol &&
            (std::abs(ca.bottom() - cb.top()) <= tol || std::abs(cb.bottom() - ca.top()) <= tol))
            return false;
        const bool aFirst = p.center().y() <= q.center().y();
        const QRectF &t = aFirst ? p : q, &u = aFirst ? q : p;
        if (u.top() - t.bottom() >= 0.1 * e)
            return false;
        return !parted(false, std::min(t.bottom(), u.top()), std::max(t.bottom(), u.top()),
                       std::max(p.left(), q.left()), std::min(p.right(), q.right()));
    }
    return false;
}

// The size of a text's glyphs: across, its em narrowed by its font's width scale and, for a text squeezed into its
// cell, by the squeeze; up, its em. (A glyph lowered to its cell's height is the cell check's matter.)
std::pair<double, double> glyphSize(const PageOp &op, const QRectF &cell)
{
    double across = op.fontHeight * op.font.widthScale;
    if (op.kind == PageOp::TextRect && op.layout == TextLayout::Justify) {
        const double natural = metrics::width(op.font, op.fontHeight, op.text);
        if (natural > cell.width() && natural > 0)
            across *= cell.width() / natural;
    }
    return {across, op.fontHeight};
}

// The lines of a paragraph: texts in cells of one measure (the same left and right edges, at least twenty ems wide),
// each under the one before (beginning within one and a quarter of its height below its top) with no ruling between
// them, the upper one running to the end of its measure, so that its sentence goes on below. Their glyphs are of one
// size: a line set smaller or squeezed because a long name fell into it changes the size in mid-sentence.
QStringList paragraphSizes(const Page &page, const QString &name, const std::vector<Ruling> &rulings)
{
    struct Line {
        const PageOp *op;
        QRectF cell;
        double across, up, width;
    };
    const double tol = page.unitsPerInchX / 254.0 * 3; // 0.3 mm
    std::vector<Line> lines;
    for (const PageOp &op : page.ops) {
        if ((op.kind != PageOp::Text && op.kind != PageOp::TextRect) || op.text.trimmed().isEmpty() ||
            op.fontHeight <= 0 || op.font.escapement != 0 || op.layout == TextLayout::JustifyVertical)
            continue;
        const QRectF cell = cellOf(op);
        if (cell.isEmpty() || cell.width() < 20 * em(op))
            continue;
        const auto [across, up] = glyphSize(op, cell);
        const double natural = metrics::width(op.font, op.fontHeight, op.text);
        lines.push_back({&op, cell, across, up, std::min(natural, cell.width())});
    }
    QStringList findings;
    for (const Line &a : lines) {
        if (a.width < 0.85 * a.cell.width())
            continue;
        for (const Line &b : lines) {
            if (&a == &b || std::abs(a.cell.left() - b.cell.left()) > tol ||
                std::abs(a.cell.right() - b.cell.right()) > tol)
                continue;
            const double below = b.cell.top() - a.cell.top();
            if (below < 0.5 * a.cell.height() || below > 1.25 * a.cell.height())
                continue;
            const double y1 = a.cell.center().y(), y2 = b.cell.center().y();
            const bool ruled = std::any_of(rulings.begin(), rulings.end(), [&](const Ruling &r) {
                return r.horizontal() && r.a.y() > y1 && r.a.y() < y2 &&
                       std::max(r.a.x(), r.b.x()) > a.cell.left() && std::min(r.a.x(), r.b.x()) < a.cell.right();
            });
            if (ruled)
                continue;
            const auto differ = [](double p, double q) { return std::abs(p - q) > 0.04 * std::max(p, q); };
            if (differ(a.across, b.across) || differ(a.up, b.up))
                findings << name + QStringLiteral("a paragraph changes its size: ") + describe(*a.op, a.cell) +
                                QStringLiteral(" (%1 high, %2 wide)").arg(a.up, 0, 'f', 1).arg(a.across, 0, 'f', 1) +
                                QStringLiteral(" and then ") + describe(*b.op, b.cell) +
                                QStringLiteral(" (%1 high, %2 wide)").arg(b.up, 0, 'f', 1).arg(b.across, 0, 'f', 1);
        }
    }
    return findings;
}

// The ink of a text that shows something (empty for a blank text or any other operation).
QRectF shownInk(const PageOp &op)
{
    if ((op.kind != PageOp::Text && op.kind != PageOp::TextRect) || op.text.trimmed().isEmpty() || op.fontHeight <= 0)
        return {};
    const QRectF box = textBox(op);
    return box.isEmpty() ? QRectF() : inkBox(op, box);
}

// The page's frame: the largest outlined rectangle, when it takes in at least two fifths of the paper.
const PageOp *pageFrame(const Page &page)
{
    const PageOp *frame = nullptr;
    double largest = 0.4 * page.paperSize.width() * page.paperSize.height();
    for (const PageOp &op : page.ops) {
        if (op.kind != PageOp::Rectangle || op.points.size() < 2 || op.pen.style == PenStyle::Clear)
            continue;
        const QRectF r = QRectF(op.points[0], op.points[1]).normalized();
        if (r.width() * r.height() > largest) {
            largest = r.width() * r.height();
            frame = &op;
        }
    }
    return frame;
}

// What passes the page's frame: a text or drawing that begins inside it and reaches beyond its stroke (a table
// that runs past the foot of its page, a line of notes set on it). What stands wholly outside the frame (the page
// number, a version line, a date above it) passes nothing; the paper check keeps it on the paper.
QStringList framePassing(const Page &page, const QString &name)
{
    QStringList findings;
    const PageOp *frame = pageFrame(page);
    if (!frame)
        return findings;
    const QRectF r = QRectF(frame->points[0], frame->points[1]).normalized();
    const double half = std::max(frame->pen.width, 1) / 2.0;
    const QRectF inside = r.adjusted(half, half, -half, -half), outer = r.adjusted(-half - 1, -half - 1, half + 1, half + 1);
    for (const PageOp &op : page.ops) {
        if (&op == frame)
            continue;
        if (op.kind == PageOp::Text || op.kind == PageOp::TextRect) {
            const QRectF ink = shownInk(op);
            if (!ink.isEmpty() && ink.intersects(inside) && !outer.contains(ink))
                findings << name + QStringLiteral("text passes the page frame %1: ").arg(rectText(r)) + describe(op, ink);
            continue;
        }
        const std::vector<QPointF> points = shapePoints(op);
        if (points.empty())
            continue;
        const double reach = op.pen.style == PenStyle::Clear ? 0.0 : std::max(op.pen.width, 1) / 2.0;
        const QRectF room = outer.adjusted(-reach, -reach, reach, reach);
        const bool in = std::any_of(points.begin(), points.end(), [&](QPointF p) { return inside.contains(p); });
        const bool out = std::any_of(points.begin(), points.end(), [&](QPointF p) { return !room.contains(p); });
        if (in && out)
            findings << name + QStringLiteral("%1 passes the page frame %2: ")
                                   .arg(QLatin1String(kindName(op.kind)), rectText(r)) +
                            pointsText(points);
    }
    return findings;
}

// How much a text's glyphs are squeezed: the lesser of their drawn width over their height and the inverse, each
// taken relative to the font's own proportions (1 for a glyph as the font draws it). The font's width and height
// scales count, and so does the squeeze of a text spread into a cell too narrow (across) or too low (stacked) for it.
double glyphSqueeze(const PageOp &op)
{
    double across = op.font.widthScale, up = op.font.heightScale;
    const QRectF cell = cellOf(op);
    if (op.kind == PageOp::TextRect && op.layout == TextLayout::Justify && op.text.size() > 1) {
        const double natural = metrics::width(op.font, op.fontHeight, op.text);
        if (natural > cell.width() && natural > 0)
            across *= cell.width() / natural;
    } else if (op.kind == PageOp::TextRect && op.layout == TextLayout::JustifyVertical) {
        const double total = metrics::height(op.font, op.fontHeight) * double(op.text.size());
        if (total > cell.height() && total > 0)
            up *= cell.height() / total;
    }
    if (across <= 0 || up <= 0)
        return 0;
    return std::min(across / up, up / across);
}

// Texts a reader cannot make out: set below the sheets' least size of 4.5 points (the glyphs' larger extent as
// drawn, less a hair for the outputs' whole units), or with their glyphs squeezed to less than about two fifths of
// their width or height. The bound is the check's own, not the drawing layer's constant asked again.
QStringList illegibleTexts(const Page &page, const QString &name)
{
    constexpr double kLeastPoints = 4.45, kLeastSqueeze = 0.4;
    QStringList findings;
    for (const PageOp &op : page.ops) {
        if ((op.kind != PageOp::Text && op.kind != PageOp::TextRect) || op.text.trimmed().isEmpty() ||
            op.fontHeight <= 0)
            continue;
        // The size of the glyphs: their larger extent (a squeeze in the other is the squeeze's matter).
        const double points =
            op.fontHeight * std::max(op.font.widthScale, op.font.heightScale) * 72.0 / page.unitsPerInchY;
        if (points < kLeastPoints)
            findings << name + QStringLiteral("text drawn at %1 pt: ").arg(points, 0, 'f', 1) +
                            describe(op, textBox(op));
        const double squeeze = glyphSqueeze(op);
        if (squeeze < kLeastSqueeze)
            findings << name + QStringLiteral("text squeezed to %1 %: ").arg(squeeze * 100, 0, 'f', 0) +
                            describe(op, textBox(op));
    }
    return findings;
}

} // namespace

QRectF textBox(const PageOp &op)
{
    const QString text = op.text;
    const double h = metrics::height(op.font, op.fontHeight);
    const double w = metrics::width(op.font, op.fontHeight, text);
    if (op.kind == PageOp::Text) {
        // Blanks at either end take room but show nothing.
        int a = 0, b = int(text.size());
        while (a < b && isBlankChar(text[a]))
            ++a;
        while (b > a && isBlankChar(text[b - 1]))
            --b;
        const double lead = metrics::width(op.font, op.fontHeight, text.left(a));
        const double shown = metrics::width(op.font, op.fontHeight, text.mid(a, b - a));
        const QRectF local(lead, 0, shown, h);
        if (op.font.escapement == 0)
            return local.translated(op.points.at(0));
        QTransform t;
        t.translate(op.x(0), op.y(0));
        t.rotate(-op.font.escapement / 10.0);
        return t.mapRect(local);
    }
    const QRectF cell = cellOf(op);
    const double top = cell.top() + (cell.height() - h) / 2;
    switch (op.layout) {
    case TextLayout::LeftCentre: return QRectF(cell.left(), top, w, h);
    case TextLayout::CentreCentre: return QRectF(cell.left() + (cell.width() - w) / 2, top, w, h);
    case TextLayout::Justify:
        if (text.size() == 1)
            return QRectF(cell.left() + (cell.width() - w) / 2, top, w, h);
        return QRectF(cell.left(), top, cell.width(), h);
    case TextLayout::JustifyVertical: {
        double cw = 0;
        for (QChar c : text)
            cw = std::max(cw, metrics::width(op.font, op.fontHeight, QString(c)));
        // Spread over the cell's height, or squeezed into it; a single character stands in its middle.
        if (text.size() > 1 || h > cell.height())
            return QRectF(cell.left() + (cell.width() - cw) / 2, cell.top(), cw, cell.height());
        return QRectF(cell.left() + (cell.width() - cw) / 2, cell.top() + (cell.height() - h) / 2, cw, h);
    }
    }
    return {};
}

QStringList checkPage(const Page &page, int pageNumber)
{
    QStringList findings;
    const QString name = pageName(pageNumber);
    const QRectF paper(-page.origin, page.paperSize);

    struct Shown {
        const PageOp *op;
        QRectF box, core;
        QRectF ink;
        bool label; // isLabel
    };
    std::vector<Shown> texts;
    for (const PageOp &op : page.ops) {
        if (op.kind != PageOp::Text && op.kind != PageOp::TextRect)
            continue;
        if (op.text.trimmed().isEmpty() || op.fontHeight <= 0)
            continue;
        if (const QString missing = missingGlyphs(op); !missing.isEmpty())
            findings << name + QStringLiteral("the font \"%1\" has no glyph for \"%2\" in \"%3\"")
                                   .arg(metrics::referenceFont(op.font).family(), missing, op.text);
        const QRectF box = textBox(op);
        if (box.isEmpty())
            continue;
        const double e = em(op);
        const QRectF core = glyphs(box, e);
        texts.push_back({&op, box, core, inkBox(op, box), isLabel(op)});

        if (!paper.adjusted(-1, -1, 1, 1).contains(core))
            findings << name + QStringLiteral("text leaves the paper: ") + describe(op, box);
        const QRectF cell = cellOf(op);
        if (!cell.isEmpty() && !squeezes(op)) {
            const double tx = std::max(1.0, e * 0.05), ty = std::max(1.0, e * 0.1);
            if (core.left() < cell.left() - tx || core.right() > cell.right() + tx || core.top() < cell.top() - ty ||
                core.bottom() > cell.bottom() + ty)
                findings << name + QStringLiteral("text leaves its cell ") +
                                QStringLiteral("(%1,%2)-(%3,%4): ")
                                    .arg(cell.left(), 0, 'f', 0)
                                    .arg(cell.top(), 0, 'f', 0)
                                    .arg(cell.right(), 0, 'f', 0)
                                    .arg(cell.bottom(), 0, 'f', 0) +
                                describe(op, box);
        }
    }
    const std::vector<Ruling> rulings = rulingsOf(page);
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Shown &a = texts[i], &b = texts[j];
            const QRectF both = a.core.intersected(b.core);
            const double reach = std::max(em(*a.op), em(*b.op));
            if (both.isEmpty() && !a.box.adjusted(-reach, -reach, reach, reach).intersects(b.box))
                continue;
            // The same text drawn twice in one place reads as one.
            if (a.op->text == b.op->text && std::abs(a.box.left() - b.box.left()) <= 1 &&
                std::abs(a.box.top() - b.box.top()) <= 1)
                continue;
            // A raised unit digit may lean on its letters by a side bearing, and a raised digit may be set into the
            // blank left for it inside a unit.
            const bool overlap = !both.isEmpty() && both.width() > 0.15 * std::max(em(*a.op), em(*b.op)) &&
                                 both.height() > 0.05 * std::min(em(*a.op), em(*b.op)) &&
                                 !inBlank(*a.op, a.box, both) && !inBlank(*b.op, b.box, both);
            if (overlap)
                findings << name + QStringLiteral("texts overlap: ") + describe(*a.op, a.box) + QStringLiteral(" and ") +
                                describe(*b.op, b.box);
            else if (!inBlank(*a.op, a.box, b.ink) && !inBlank(*b.op, b.box, a.ink) &&
                     textsTouch(*a.op, a.ink, *b.op, b.ink, rulings))
                findings << name + (a.label && b.label ? QStringLiteral("labels touch: ") : QStringLiteral("texts touch: ")) +
                                describe(*a.op, a.box) + QStringLiteral(" and ") + describe(*b.op, b.box);
        }
    }

    findings << textsTouchingRulings(page, pageNumber);
    findings << textsCloseToRulings(page, pageNumber);
    findings << chartLinesOnTexts(page, name);
    findings << shapesLeaving(page, name, paper);
    findings << framePassing(page, name);
    findings << paragraphSizes(page, name, rulings);
    findings << illegibleTexts(page, name);

    for (const PageOp &op : page.ops) {
        if (op.kind == PageOp::Line && op.pattern != PenStyle::Solid && op.pen.style != PenStyle::Solid)
            findings << name + QStringLiteral("a piece of a patterned ruling is drawn with a patterned pen");
        if ((op.kind == PageOp::FillRect || op.kind == PageOp::Polygon) && op.brush.style == BrushStyle::Clear &&
            (op.kind == PageOp::FillRect || op.brush.color != QColor(Qt::white)))
            findings << name +
                            QStringLiteral("a fill is drawn with a clear brush (colour %1) at (%2,%3)")
                                .arg(op.brush.color.name())
                                .arg(op.x(0), 0, 'f', 0)
                                .arg(op.y(0), 0, 'f', 0);
    }
    return findings;
}

QStringList textsTouchingRulings(const Page &page, int pageNumber)
{
    QStringList findings;
    const std::vector<Ruling> rulings = rulingsOf(page);
    for (const PageOp &op : page.ops) {
        if ((op.kind != PageOp::Text && op.kind != PageOp::TextRect) || op.text.trimmed().isEmpty() ||
            op.fontHeight <= 0)
            continue;
        const QRectF box = textBox(op);
        if (box.isEmpty())
            continue;
        const QRectF ink = inkBox(op, box);
        if (const Ruling *r = rulingOnInk(rulings, op, size_t(&op - page.ops.data()), ink))
            findings << pageName(pageNumber) + rulingFinding(QStringLiteral("text on a ruling"), *r, op, ink);
    }
    return findings;
}

QStringList textsCloseToRulings(const Page &page, int pageNumber)
{
    QStringList findings;
    const std::vector<Ruling> rulings = rulingsOf(page);
    const double least = kLeastRuleGapMm * page.unitsPerInchX / 25.4;
    for (const PageOp &op : page.ops) {
        if ((op.kind != PageOp::Text && op.kind != PageOp::TextRect) || op.text.trimmed().isEmpty() ||
            op.fontHeight <= 0 || cellOf(op).isEmpty())
            continue;
        const QRectF box = textBox(op);
        if (box.isEmpty())
            continue;
        const QRectF ink = inkBox(op, box);
        if (const Ruling *r = rulingNearInk(rulings, op, size_t(&op - page.ops.data()), ink, least))
            findings << pageName(pageNumber) + rulingFinding(QStringLiteral("text close to a ruling"), *r, op, ink);
    }
    return findings;
}

QStringList checkPages(const platform::PageDocument &doc)
{
    QStringList findings;
    for (size_t i = 0; i < doc.pages.size(); ++i)
        findings << checkPage(doc.pages[i], int(i) + 1);
    return findings;
}

void addPaperGaps(PaperGaps &g, const platform::PageDocument &doc)
{
    for (const Page &page : doc.pages) {
        const QRectF paper(-page.origin, page.paperSize);
        if (paper.isEmpty())
            continue;
        const double mm = (paper.width() > paper.height() ? 297.0 : 210.0) / paper.width();
        const auto take = [&](double left, double top, double right, double bottom) {
            g.left = std::min(g.left, (left - paper.left()) * mm);
            g.top = std::min(g.top, (top - paper.top()) * mm);
            g.right = std::min(g.right, (paper.right() - right) * mm);
            g.bottom = std::min(g.bottom, (paper.bottom() - bottom) * mm);
        };
        for (const PageOp &op : page.ops) {
            if (op.kind == PageOp::Text || op.kind == PageOp::TextRect) {
                if (const QRectF ink = shownInk(op); !ink.isEmpty())
                    take(ink.left(), ink.top(), ink.right(), ink.bottom());
                continue;
            }
            const double half = op.pen.style == PenStyle::Clear ? 0.0 : std::max(op.pen.width, 1) / 2.0;
            for (const QPointF &p : shapePoints(op))
                take(p.x() - half, p.y() - half, p.x() + half, p.y() + half);
        }
    }
}

PaperGaps paperGaps(const platform::PageDocument &doc)
{
    PaperGaps g;
    addPaperGaps(g, doc);
    return g;
}

std::map<PenStyle, int> rulingStyles(const Page &page)
{
    std::map<PenStyle, int> count;
    const PageOp *run = nullptr;
    for (const PageOp &op : page.ops) {
        const PenStyle style = rulingStyle(op);
        if (op.kind != PageOp::Line)
            continue;
        if (style == PenStyle::Solid) {
            run = nullptr;
            continue;
        }
        if (run && rulingStyle(*run) == style && collinear(*run, op))
            continue;
        ++count[style];
        run = &op;
    }
    return count;
}

std::map<PenStyle, int> rulingStyles(const platform::PageDocument &doc)
{
    std::map<PenStyle, int> count;
    for (const Page &p : doc.pages)
        for (const auto &[style, n] : rulingStyles(p))
            count[style] += n;
    return count;
}

} // namespace testenv
