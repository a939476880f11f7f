/*
 * Draws a chart of up to MaxPoints measured points with a fitted curve, either into a picture the
 * control keeps for the screen or onto a canvas handed in, such as a printed page. The drawing
 * methods share one scale, set through SetRanges from the canvas's text sizes, so that step comes
 * before the drawing. drawChart then layers ground, axes, curve and cross line and puts the
 * draggable markers on their points. Dragging goes the other way: a marker's place is read back
 * into TVal and the last screen drawing is repeated. The remaining methods draw a saturation line
 * with its peak and a plain polyline chart on the same scale functions.
 */
#include "graph/TMGraph.h"

#include <algorithm>
#include <climits>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "core/SettingsStore.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/WholeSettings.h"
#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "graph/PageChartCanvas.h"
#include "graph/PainterCanvas.h"
#include "platform/print/PageCanvas.h"
#include "platform/print/PageTypes.h"
#include "graph/TCir.h"

using namespace graph;

namespace {

// The comparison is exact and minds upper and lower case: a stored "true" does not count as
// "True".
bool settingIs(const char *name, const char *value)
{
    return ReadSettingString(QString::fromLatin1(name)) == QLatin1String(value);
}

QColor bandColor()
{
    return platform::colorFromNumber(ReadWholeSetting(QStringLiteral("GraphColorMrs"), 0));
}

// Restores the pen and brush a drawing routine changed.
class CanvasState {
public:
    explicit CanvasState(ChartCanvas &cv)
        : m_cv(cv), m_pen(cv.PenColor()), m_width(cv.PenWidth()), m_style(cv.PenStyle()), m_brush(cv.BrushColor())
    {
    }
    ~CanvasState()
    {
        m_cv.SetPenColor(m_pen);
        m_cv.SetPenWidth(m_width);
        m_cv.SetPenStyle(m_style);
        m_cv.SetBrushColor(m_brush);
    }

private:
    ChartCanvas &m_cv;
    QColor m_pen;
    int m_width;
    Qt::PenStyle m_style;
    QColor m_brush;
};

// The plot area of a chart in rt with the label margins w0 (left) and h0 (below): the rectangle of its frame.
TRect plotOf(const TRect &rt, int w0, int h0) { return {rt.Left + w0, rt.Top, rt.Right, rt.Bottom - h0}; }

} // namespace

TMGraph::TMGraph(QWidget *parent) : TMGraph(parent, Style{}) {}

// A parent change that happens while the QWidget base is being built cannot reach this class's
// event(), so the markers are attached here by hand. They must exist before that, hence the order.
TMGraph::TMGraph(QWidget *parent, Style style) : QWidget(parent), m_style(style)
{
    createMarkers();
    attachMarkers();
    updateMarkerVisibility();
}

// The markers are siblings of the chart or have no parent, so Qt does not delete them together
// with the chart; it has to be done here. Slots whose marker went earlier with the parent are
// already null, and deleting null does nothing.
TMGraph::~TMGraph()
{
    // A QPainter must end before the image it paints on goes away.
    endPicturePainting();
    for (TCir *&m : Cir) {
        delete m;
        m = nullptr;
    }
}

void TMGraph::createMarkers()
{
    // The full set is made once, and a change of the data count only shows or hides markers. The
    // Tag ties a marker to the entry of TVal with the same index, which the drag handlers rely on.
    for (int i = 0; i < MaxPoints; ++i) {
        auto *m = new TCir(nullptr);
        m->Tag = i;
        m->setObjectName(QStringLiteral("Cir%1").arg(i));
        platform::OnCommand(m, &TCir::mouseMoved, this, &TMGraph::onMarkerMoved);
        platform::OnCommand(m, &TCir::mouseReleased, this, &TMGraph::onMarkerReleased);
        // The parent widget deletes its children, so a marker can go before the chart does.
        // Clearing the slot is what gives the null checks on Cir elsewhere their meaning and keeps
        // the destructor from deleting it twice.
        connect(m, &QObject::destroyed, this, [this, i] { Cir[i] = nullptr; });
        Cir[i] = m;
    }
}

void TMGraph::attachMarkers()
{
    QWidget *p = parentWidget();
    for (TCir *m : Cir) {
        // A marker already in the right place is skipped, because setParent hides a widget even
        // when it gets the same parent again.
        if (!m || m->parentWidget() == p)
            continue;
        if (p) {
            m->setParent(p);
            m->raise();
        } else {
            m->setParent(nullptr); // a chart made for a page keeps its markers hidden
        }
    }
    // Needed after the loop: setParent leaves a widget hidden, so the markers in use have to be
    // shown again.
    updateMarkerVisibility();
}

void TMGraph::updateMarkerVisibility()
{
    for (int i = 0; i < MaxPoints; ++i) {
        if (!Cir[i])
            continue;
        const bool used = i < DataCount();
        Cir[i]->setEnabled(used);
        // Showing a widget without a parent would open it as a window of its own, so a chart
        // without a parent shows none. With 5 points and a parent, markers 0 to 4 are shown and
        // the rest are hidden and disabled.
        Cir[i]->setVisible(used && parentWidget() != nullptr);
        if (used)
            Cir[i]->raise();
    }
}

// Gives null for an index out of range and also for a marker that was destroyed with its parent,
// so callers check the result.
TCir *TMGraph::Marker(int index) const
{
    return index >= 0 && index < MaxPoints ? Cir[index] : nullptr;
}

void TMGraph::SetDataCount(int value) { setDataCountValue(value); }

void TMGraph::dataCountChanged() { updateMarkerVisibility(); }

void TMGraph::SetOverRange(bool value)
{
    fOverRange = value;
    SetRanges(Canvas(), ClipRect());
}

// ---------------------------------------------------------------------------------------------------------------
// The control's picture

ChartCanvas &TMGraph::Canvas()
{
    // Painter and canvas are made on first use and kept across calls until endPicturePainting
    // drops them, which painting, resizing, a font change and Picture() all do. The returned
    // reference is therefore good for one run of drawing; fetch it again after returning to the
    // event loop.
    if (!m_painter) {
        // At least one pixel each way, since an empty image cannot be painted on. Going from
        // 800x600 to 900x500 keeps the old picture at the top left, leaves the 100 new columns
        // white and loses the lowest 100 rows. The caller still has to draw the chart again for
        // the new size.
        const QSize want(std::max(1, width()), std::max(1, height()));
        if (m_picture.size() != want) {
            QImage fresh(want, QImage::Format_RGB32);
            fresh.fill(Qt::white);
            if (!m_picture.isNull()) {
                QPainter copy(&fresh);
                copy.drawImage(0, 0, m_picture);
            }
            m_picture = fresh;
        }
        m_painter = std::make_unique<QPainter>(&m_picture);
        m_painter->setFont(font());
        m_canvas = std::make_unique<PainterCanvas>(*m_painter, false);
    }
    // Asking for the canvas counts as the intent to draw. The repaint is only scheduled here and
    // comes when control is back in the event loop, after the caller has finished its lines.
    update();
    return *m_canvas;
}

void TMGraph::endPicturePainting()
{
    // The canvas is built on the painter, so it goes first.
    m_canvas.reset();
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
}

QImage TMGraph::Picture()
{
    // Painting ends first so that the picture can be shared. The returned image shares its pixels
    // until one side is written to, so later drawing does not change the caller's copy.
    endPicturePainting();
    return m_picture;
}

void TMGraph::paintEvent(QPaintEvent *)
{
    // Nothing of the chart is worked out here; the finished picture is just copied to the window.
    // The white fill covers what the picture does not: before the first drawing it is empty, and
    // after a resize it keeps its old size until Canvas() is called again.
    endPicturePainting();
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, m_picture);
}

void TMGraph::resizeEvent(QResizeEvent *event)
{
    // Canvas() compares sizes only when it has no painter, so dropping the painter is what lets
    // the picture grow or shrink at the next drawing.
    endPicturePainting();
    QWidget::resizeEvent(event);
}

void TMGraph::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        endPicturePainting(); // the picture's painter takes the new font at the next drawing
    QWidget::changeEvent(event);
}

bool TMGraph::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        attachMarkers(); // the markers live beside the chart, on its parent
    return QWidget::event(event);
}

void TMGraph::mousePressEvent(QMouseEvent *event)
{
    // The base class is not called, so the press counts as handled here and is not passed on to
    // the parent. The same holds for the other mouse handlers.
    emit mouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TMGraph::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseUp(event->button(), event->modifiers(), event->position().toPoint());
    // A click is a release inside the chart and follows mouseUp. Releasing after dragging out of
    // the chart gives mouseUp alone.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void TMGraph::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMove(event->modifiers(), event->position().toPoint());
}

void TMGraph::mouseDoubleClickEvent(QMouseEvent *)
{
    // Qt sends press, release, double click, release. As this handler emits no mouseDown, a double
    // click gives one mouseDown but two mouseUp and, inside the chart, two clicked signals.
    emit doubleClicked();
}

// ---------------------------------------------------------------------------------------------------------------
// Ranges and conversions

QString TMGraph::marginText(Member member) const
{
    // The width of these zeros is the left margin kept for the Y labels. Ranges, drawing and
    // marker reading must ask with the same member: with digits 8 pixels wide the margin is 32 or
    // 40, and a mix would shift the points by a digit.
    return member == Member::Long || m_style.fiveDigitsEverywhere ? QStringLiteral("00000") : QStringLiteral("0000");
}

void TMGraph::SetRanges(ChartCanvas &cv, const TRect &rt)
{
    SetRangesMetrics(cv.TextWidth(marginText(Member::Plain)), cv.TextHeight(QStringLiteral("0")), rt,
                     Trunc(cv.TextWidth(QStringLiteral("0")) / 2.0));
}

// Goes with DrawLinesLong: both take the margin of the Long member, so the scale fits the frame
// that is drawn.
void TMGraph::SetRangesLong(ChartCanvas &cv, const TRect &rt)
{
    SetRangesMetrics(cv.TextWidth(marginText(Member::Long)), cv.TextHeight(QStringLiteral("0")), rt,
                     Trunc(cv.TextWidth(QStringLiteral("0")) / 2.0));
}

double TMGraph::PX(ChartCanvas &cv, int X)
{
    // Turns a column of the control into an X value, the reverse of PX2. With a margin of 32, a
    // scale of 50 pixels a unit and MinX 4, column 132 gives 100 / 50 + 4 = 6. A scale of 0 would
    // divide by zero, so MinX is returned for it.
    return DX() != 0 ? (X - cv.TextWidth(marginText(Member::Plain))) / DX() + MinX() : MinX();
}

double TMGraph::PY(ChartCanvas &cv, int Y)
{
    // Rows count downwards and values upwards, so the row is taken from the height, less the text
    // row below the plot. With height 300, text row 15, scale 2 and MinY 10, row 85 gives 200 / 2
    // + 10 = 110, and PY2 turns 110 back into 85.
    return DY() != 0 ? (height() - Y - cv.TextHeight(QStringLiteral("0"))) / DY() + MinY() : MinY();
}

int TMGraph::PX2(ChartCanvas &cv, double X)
{
    return Trunc((X - MinX()) * DX() + cv.TextWidth(marginText(Member::Plain)));
}

int TMGraph::PY2(ChartCanvas &cv, double Y)
{
    return Trunc(height() - cv.TextHeight(QStringLiteral("0")) - (Y - MinY()) * DY());
}

// ---------------------------------------------------------------------------------------------------------------
// Drawing

void TMGraph::DrawLines(ChartCanvas &cv, const TRect &rt)
{
    drawChart(cv, rt, Member::Plain, 0, true);
}

void TMGraph::DrawLinesLong(ChartCanvas &cv, const TRect &rt)
{
    drawChart(cv, rt, Member::Long, 0, true);
}

void TMGraph::DrawLinesA(ChartCanvas &cv, const TRect &rt, double Atais, bool F1F)
{
    drawChart(cv, rt, Member::Additive, Atais, F1F);
}

// Returns the brush colour found on entry but leaves the brush on the band colour. The caller has
// to set the brush again before drawing anything filled or any text.
QColor TMGraph::drawGround(ChartCanvas &cv, const TRect &rt, int w0, int h0)
{
    cv.SetPenColor(Qt::black);
    const QColor remembered = cv.BrushColor();
    cv.SetBrushColor(Qt::white);
    cv.FillRect(rt);
    cv.SetBrushColor(Qt::black);

    // Frame of the plot area.
    const int left = rt.Left + w0, bottom = rt.Bottom - h0;
    cv.Line(left, rt.Top, rt.Right, rt.Top);
    cv.Line(rt.Right, rt.Top, rt.Right, bottom);
    cv.Line(rt.Right, bottom, left, bottom);
    cv.Line(left, bottom, left, rt.Top);

    // Criteria band, clipped to the Y range; a band covering the whole range is not drawn.
    cv.SetBrushColor(bandColor());
    // RangeY[0] is the upper limit and RangeY[1] the lower. On a scale of 0 to 100, limits of 80
    // and 60 give a band between those rows, while 120 and -5 are cut to 100 and 0, which is the
    // whole range, and no band appears.
    const double top = std::min(RangeY[0], MaxY());
    const double bot = std::max(RangeY[1], MinY());
    if ((MaxY() > top || MinY() < bot) && !ErVLine)
        cv.Rectangle({left, GetYPixel(top, rt) - h0, rt.Right, GetYPixel(bot, rt) - h0});
    return remembered;
}

void TMGraph::placeMarkers(ChartCanvas &cv, int w0, int h0)
{
    // Page coordinates have nothing to do with the widgets on the screen, so printing must leave
    // the markers where they are.
    if (cv.IsPrinter())
        return;
    for (int i = 0; i < DataCount(); ++i) {
        if (!Cir[i])
            continue;
        // The place is worked out from the control's own position and height and not from the
        // drawing rectangle, because the markers are moved in the parent's coordinates.
        const TPoint at = MarkerPosition(TVal[i], Cir[i]->width(), Cir[i]->height(), x(), y(), height(), w0, h0);
        Cir[i]->move(at.X, at.Y);
    }
}

void TMGraph::drawChart(ChartCanvas &cv, const TRect &rt, Member member, double atais, bool f1f)
{
    const QString margin = marginText(member);
    const int w0 = cv.TextWidth(margin);
    const int h0 = cv.TextHeight(QStringLiteral("0"));

    // Ground comes first because it fills the whole rectangle; axes, curve and cross line then lie
    // over one another in that order.
    const QColor remembered = drawGround(cv, rt, w0, h0);
    const PlotAreaScope plot(cv, plotOf(rt, w0, h0));
    cv.SetBrushColor(member == Member::Additive ? QColor(Qt::white) : remembered);
    drawAxes(cv, rt, w0, h0, member == Member::Additive ? AxisLadder::Additive : AxisLadder::Plain);
    // drawCurve takes the brush it finds as the one to return to, so the white used for the
    // additive labels must be gone by now.
    cv.SetBrushColor(remembered);

    drawCurve(cv, rt, w0, h0, member, atais, f1f);
    drawCrossLine(cv, rt, margin);

    // Only a drawing on the control's own picture is remembered for redrawOnScreen. Without the
    // test, a chart drawn on a page or another canvas would change what the next marker drag
    // shows.
    if (!cv.IsPrinter() && &cv == m_canvas.get()) {
        m_screenMember = member;
        m_screenAtais = atais;
        m_screenF1F = f1f;
    }
    placeMarkers(cv, w0, h0);
}

void TMGraph::drawAxes(ChartCanvas &cv, const TRect &rt, int w0, int h0, AxisLadder ladder)
{
    // Y axis: labels right-aligned against the axis, grid lines across the plot area.
    const double spanY = roundCurrency(MaxY() - MinY());
    const double stepY = YAxisStep(spanY, ladder);
    // The Y labels that reach down to the X labels' row: an X label starts after them rather than on them.
    const int xLabelTop = rt.Bottom - cv.TextHeight(QStringLiteral("0")) + 2;
    int yLabelRight = INT_MIN;
    // Notes how far right the Y labels reach that hang into the X label row. With the bottom at
    // 300 and text 15 high the limit is 287: a label from 275 to 290 counts, one from 260 to 275
    // does not.
    const auto keepClear = [&](int left, int top, const QString &label) {
        if (top + cv.TextHeight(label) > xLabelTop)
            yLabelRight = std::max(yLabelRight, left + cv.TextWidth(label));
    };
    // A scale squeezed onto a short chart brings a label onto the one below it (the lowest stands above its
    // tick, the others on theirs): such a label is left out, its grid line stays.
    int lowerTop = INT_MAX;
    for (const double v : AxisTicks(MinY(), MaxY(), stepY)) {
        const int row = GetYPixel(v, rt) - h0;
        // Ticks below zero keep their grid line but get no label.
        if (v >= 0) {
            // The decimals follow the step and the span: a step of 20 prints "40", a step of 0.5
            // over a span of 2 prints "1.5", and a step of 0.05 over a span of 0.2 prints "0.15".
            const QString label = stepY >= 1   ? platform::Format(QStringLiteral("%1.0f"), v)
                                  : spanY >= 1 ? platform::Format(QStringLiteral("%1.1f"), v)
                                               : platform::Format(QStringLiteral("%1.2f"), v);
            const int w = cv.TextWidth(label);
            if (ladder == AxisLadder::Polyline) {
                // The polyline chart centres every label on its tick, left of the rectangle.
                cv.TextOut(rt.Left - w, row - cv.TextHeight(label) / 2, label);
                keepClear(rt.Left - w, row - cv.TextHeight(label) / 2, label);
            } else {
                const int h = cv.TextHeight(label) - 2;
                // The tick is worked out in floating point, so it is compared with MinY after
                // conversion rather than bit by bit. The lowest label stands on its tick instead
                // of being centred, which keeps it out of the X label row.
                const bool bottomTick = toCurrency(v) == toCurrency(MinY());
                int top = bottomTick ? GetYPixel(v, rt) - h - h0 : GetYPixel(v, rt) - h / 2 - h0;
                // The window's edge cuts what stands past it: on the screen the top label stays inside.
                if (!cv.IsPrinter())
                    top = std::max(top, rt.Top);
                // Depends on the ticks coming from the lowest up. Take labels 13 high on rows 285,
                // 275 and 265: the first has its top at 272, the second would reach from 269 to
                // 282 and is left out, the third reaches from 259 to 272 and is drawn. A label
                // left out does not move the limit.
                if (top + h <= lowerTop) {
                    cv.TextOut(rt.Left + w0 - w, top, label);
                    keepClear(rt.Left + w0 - w, top, label);
                    lowerTop = top;
                }
            }
        }
        cv.Line(rt.Left + w0, row, rt.Right, row);
    }

    // INT_MIN stands for no Y label in the way; the std::max calls below then leave the X labels
    // centred. Otherwise a third of a digit's width is kept between them.
    const int clearOfY =
        yLabelRight == INT_MIN ? INT_MIN : yLabelRight + std::max(1, cv.TextWidth(QStringLiteral("0")) / 3);
    // With ErVLine the upright lines stand at even steps of the scale; without it there is one at
    // each plotted point's own X.
    if (ErVLine) {
        const double stepX = XAxisStep(roundCurrency(MaxX() - MinX()), ladder);
        for (const double v : AxisTicks(MinX(), MaxX(), stepX)) {
            const int x = rt.Left + w0 + GetXPixel(v);
            if (v >= 0) {
                const QString label = stepX < 1 ? platform::Format(QStringLiteral("%1.1f"), v) : platform::Format(QStringLiteral("%1.0f"), v);
                const int h = cv.TextHeight(label) - 2;
                const int w = cv.TextWidth(label);
                const int left = std::max(x - w / 2, clearOfY);
                // On the screen the last label ends at the window's edge rather than past it.
                cv.TextOut(cv.IsPrinter() ? left : std::min(left, rt.Right - w), rt.Bottom - h, label);
            }
            cv.PlotLine(x, rt.Bottom - h0, x, rt.Top);
        }
        return;
    }
    // Many contents on a narrow chart bring a label onto the next ("3.54.04.5"): a label that would come nearer the
    // last one drawn than a digit's width is left out, its grid line stays.
    const int labelGap = std::max(1, cv.TextWidth(QStringLiteral("0")));
    int lastRight = INT_MIN;
    for (int i = 0; i < DataCount(); ++i) {
        const QString label = platform::Format(QStringLiteral("%1.1f"), PVal[i].X);
        const int x = rt.Left + w0 + GetXPixel(PVal[i].X);
        const int h = cv.TextHeight(label);
        const int w = cv.TextWidth(label);
        const int left = std::max(x - w / 2, clearOfY);
        // The first label is always drawn. With digits 8 wide and the last label ending at 120,
        // one starting at 125 is left out and one at 130 is drawn. The test looks only at the last
        // label drawn, so it expects the points from left to right.
        if (lastRight == INT_MIN || left >= lastRight + labelGap) {
            cv.TextOut(left, rt.Bottom - h, label);
            lastRight = left + w;
        }
        cv.PlotLine(x, rt.Bottom - h, x, rt.Top);
    }
}

void TMGraph::drawCurve(ChartCanvas &cv, const TRect &rt, int w0, int h0, Member member, double atais, bool f1f)
{
    const QColor brushBefore = cv.BrushColor();
    const CurveKind kind = SelectedCurve();
    const bool ex = m_style.fiveDigitsEverywhere;
    const bool cutTexts = !ex && settingIs("MrsCutLineString", "True");

    cv.SetPenColor(Qt::black);
    const Curve curve = ComputeCurve(kind, rt,
                                     member == Member::Additive ? TargetRule::Additive : TargetRule::Plain, atais, f1f);
    const auto px = [&](double x) { return rt.Left + w0 + GetXPixel(x); };
    const auto py = [&](double y) { return GetYPixel(y, rt) - h0; };
    int lastX = 0, lastY = 0;
    for (const CurvePoint &p : curve.points) {
        const int X = px(p.x), Y = py(p.y);
        // A point without join starts a new stroke. The first point must be such a one, since the
        // last position starts at 0, 0 and a line would be drawn from there.
        if (p.join)
            cv.PlotLine(lastX, lastY, X, Y);
        lastX = X;
        lastY = Y;
    }

    // Target line: from the Y axis at the target to the curve and down to the X axis.
    QString crossingText;
    QPoint crossingAt;
    int crossingLineX = 0;
    // A crossing of 0 or less means the curve does not meet the target; then line, arrow and texts
    // are all left out.
    if (MokuhyoKugekirituFlg && curve.crossing > 0) {
        const int widthBefore = cv.PenWidth();
        // The width is multiplied, not fixed, so the line stays heavier than the others on a page
        // where the pen was widened already. The wider pen holds until the end of this block and
        // counts in the label spacing below.
        cv.SetPenWidth(widthBefore * (member == Member::Additive ? 3 : 2));
        const int yt = py(MokuhyoKugekiritu);
        const int X = px(curve.crossing);
        const int axisRow = rt.Bottom - h0;
        cv.PlotLine(rt.Left + w0, yt, X, yt);
        cv.PlotLine(X, yt, X, axisRow);
        cv.PlotLine(X, axisRow, X - w0 / 4, axisRow - h0 / 2);
        const QString text = platform::FormatFloat(QStringLiteral("0.0"), curve.crossing);
        // Written only when there is a crossing; a drawing without one does not touch the text
        // here.
        if (m_style.keepsTargetText)
            MokuhyoKekka = text;
        const int tw = cv.TextWidth(text), th = cv.TextHeight(text);
        // The content stands at the arrow's tail, left of the target line; where that would run past the plot's
        // left edge, right of the line. It is drawn after the range lines (below), on a white ground of its own:
        // a grid or range line it meets stops at its letters.
        const int plotLeft = rt.Left + w0;
        crossingText = text;
        crossingLineX = X;
        // With a margin of 32, the plot starting at 32 and a text 24 wide, a target line at 200
        // puts the text at 200 - 8 - 24 = 168. With the line at 60 it would start at 28, left of
        // the plot, so it goes to 60 + 4 = 64.
        crossingAt = QPoint(X - w0 / 4 - tw >= plotLeft + 1 ? X - w0 / 4 - tw : X + std::max(1, w0 / 8),
                            axisRow - h0 / 2 - th);
        if (member == Member::Additive) {
            // The target's value stands by the axis under its line, else over it, else in the nearest gap between
            // two grid lines wide enough: never on a grid line, which would cut through its figures.
            const QString target = platform::FormatFloat(QStringLiteral("0.00"), MokuhyoKugekiritu);
            const int vh = cv.TextHeight(target);
            std::vector<int> rows{yt};
            const double stepY = YAxisStep(roundCurrency(MaxY() - MinY()), AxisLadder::Additive);
            for (const double v : AxisTicks(MinY(), MaxY(), stepY))
                rows.push_back(GetYPixel(v, rt) - h0);
            std::sort(rows.begin(), rows.end());
            const auto clear = [&](int top) {
                if (top < rt.Top + 1 || top + vh > axisRow - 1)
                    return false;
                for (const int y : rows)
                    if (y >= top - 1 && y <= top + vh + 1)
                        return false;
                return true;
            };
            std::vector<int> tops{yt + th / 3, yt - vh - th / 3};
            std::vector<int> gaps;
            // A gap must hold the text and 4 units more. Between rows 100 and 140 a text 15 high
            // gets its top at 100 + 25 / 2 = 112.
            for (size_t k = 0; k + 1 < rows.size(); ++k)
                if (rows[k + 1] - rows[k] >= vh + 4)
                    gaps.push_back(rows[k] + (rows[k + 1] - rows[k] - vh) / 2);
            std::sort(gaps.begin(), gaps.end(), [&](int a, int b) { return std::abs(a - yt) < std::abs(b - yt); });
            tops.insert(tops.end(), gaps.begin(), gaps.end());
            // When no candidate is clear, the first one, just below the target line, is used all
            // the same.
            int top = tops.front();
            for (const int candidate : tops)
                if (clear(candidate)) {
                    top = candidate;
                    break;
                }
            // Right of the plot's left edge and of any upright grid line it would stand on.
            int left = rt.Left + w0 + tw / 3;
            const int vw = cv.TextWidth(target);
            std::vector<int> uprights{rt.Left + w0, X};
            if (ErVLine)
                for (const double v : AxisTicks(MinX(), MaxX(), XAxisStep(roundCurrency(MaxX() - MinX()), AxisLadder::Additive)))
                    uprights.push_back(rt.Left + w0 + GetXPixel(v));
            else
                for (int i = 0; i < DataCount(); ++i)
                    uprights.push_back(px(PVal[i].X));
            // Sorted from left to right so that a text pushed past one line is then tested against
            // the next. With left at 40, a text 28 wide, a line at 50 and a pen 3 wide, it moves
            // to 50 + 3 + 3 = 56. It moves only while it still ends left of the target line.
            std::sort(uprights.begin(), uprights.end());
            for (const int x : uprights)
                if (x >= left - 2 && x <= left + vw + 2 && x + 3 + vw < X)
                    left = x + 3 + cv.PenWidth();
            cv.TextOut(left, top, target);
        }
        cv.SetPenWidth(widthBefore);
    }

    // Common range: which lines and texts each curve member draws.
    bool lines = false, texts = false, leabText = false;
    QColor lineColor = Qt::black, textBrush = Qt::white, circleFill = Qt::white;
    bool bezierTextRule = false;
    switch (kind) {
    case CurveKind::Bezier:
        lines = !ErVLine;
        lineColor = Qt::green;
        circleFill = Qt::yellow;
        // cutTexts is false whenever the five-digit style is set. In that style the whole-number
        // text chosen here is therefore the only range text, and it belongs to the Long Bezier
        // chart.
        if (member == Member::Long && ex)
            leabText = !ErVLine && settingIs("MrsLeabCutLineString", "True");
        else
            texts = !ErVLine && cutTexts;
        bezierTextRule = member != Member::Long;
        break;
    case CurveKind::Lagrange:
        lines = !ErVLine;
        texts = !ErVLine && cutTexts;
        if (member == Member::Long)
            textBrush = Qt::green;
        break;
    case CurveKind::LeastSquares:
        // The additive least-squares chart shows no common range, just red circles.
        if (member == Member::Additive) {
            circleFill = Qt::red;
        } else if (member == Member::Long || ex) {
            lines = true;
            texts = cutTexts;
        } else {
            lines = cutTexts;
            lineColor = Qt::green;
            texts = cutTexts;
        }
        break;
    }

    // A curve that runs through none of the band has no range (RangeX stays 0 - 0): no lines, no texts, where the
    // value 0 would stand them far left of the axis, off the chart and the page.
    const bool found = RangeX[0] != 0 || RangeX[1] != 0;
    lines = lines && found;
    texts = texts && found;
    leabText = leabText && found;
    const int X1 = px(RangeX[1]), X0 = px(RangeX[0]);
    if (lines) {
        cv.SetPenColor(lineColor);
        cv.PlotLine(X1, rt.Bottom - h0, X1, rt.Top);
        cv.PlotLine(X1, rt.Top, X0, rt.Top);
        cv.PlotLine(X0, rt.Top, X0, rt.Bottom - h0);
        cv.SetPenColor(Qt::black);
    }
    if (texts) {
        const int g = Trunc(cv.TextWidth(QStringLiteral("0")) / 2.0);
        const int e = Trunc((rt.Right - rt.Left) / 3.0);
        const int eUpper = bezierTextRule ? Trunc((rt.Right - rt.Left) / 2.0) : e;
        const int gUpper = bezierTextRule ? Trunc(cv.TextWidth(QStringLiteral("0")) / 3.0) : g;
        const int w2 = cv.TextWidth(QStringLiteral("0.00"));
        const int textTop = rt.Bottom - 2 * h0;
        cv.SetBrushColor(textBrush);
        const QString lower = platform::FormatFloat(QStringLiteral("0.00"), RoundKeta(2, KetaM(RangeX[1])));
        const QString upper = platform::FormatFloat(QStringLiteral("0.00"), RoundKeta(2, KetaM(RangeX[0])));
        // Picks the side of its line for each text. With rt from 0 to 600 and a margin of 32, the
        // lower text goes left of its line once GetXPixel is above 232 and right of it otherwise.
        // For the Bezier rule the upper text stands right of its line below 332 and left of it
        // from there on.
        cv.TextOut(GetXPixel(RangeX[1]) > rt.Left + w0 + e ? X1 - w2 - g : X1 + g, textTop, lower);
        cv.TextOut(GetXPixel(RangeX[0]) < rt.Right + w0 - eUpper ? X0 + gUpper : X0 - w2 - g, textTop, upper);
        cv.SetBrushColor(brushBefore);
    }
    if (leabText) {
        const int g = Trunc(cv.TextWidth(QStringLiteral("0")) / 2.0);
        const int h = Trunc(double(cv.TextHeight(QStringLiteral("0"))));
        cv.TextOut(X0 + g, rt.Bottom - h0 - h, platform::FormatFloat(QStringLiteral("0"), RoundKeta(0, RangeX[0])));
    }

    if (!crossingText.isEmpty()) {
        // The content stands clear of the chart's upright lines (the contents' grid lines, the range lines and the
        // target line itself): at the arrow's tail, else right of the target line, else in the nearest gap between
        // two of them wide enough; only where none is does it keep its place at the tail.
        std::vector<int> uprights{crossingLineX};
        for (int i = 0; i < DataCount(); ++i)
            uprights.push_back(px(PVal[i].X));
        if (lines) {
            uprights.push_back(X0);
            uprights.push_back(X1);
        }
        std::sort(uprights.begin(), uprights.end());
        const int tw = cv.TextWidth(crossingText);
        const int m = std::max(1, w0 / 8);
        const int plotLeft = rt.Left + w0;
        const auto clear = [&](int left) {
            if (left < plotLeft + 1 || left + tw > rt.Right - 1)
                return false;
            for (const int x : uprights)
                if (x >= left - 1 && x <= left + tw + 1)
                    return false;
            return true;
        };
        std::vector<int> candidates{crossingAt.x(), crossingLineX + m};
        // A gap takes the text with a few units to spare on either side of its lines' strokes.
        const int spare = 3 + cv.PenWidth();
        std::vector<int> gaps;
        for (size_t k = 0; k + 1 < uprights.size(); ++k)
            if (uprights[k + 1] - uprights[k] >= tw + 2 * spare)
                gaps.push_back(uprights[k] + (uprights[k + 1] - uprights[k] - tw) / 2);
        std::sort(gaps.begin(), gaps.end(),
                  [&](int a, int b) { return std::abs(a - crossingLineX) < std::abs(b - crossingLineX); });
        candidates.insert(candidates.end(), gaps.begin(), gaps.end());
        // The order of the candidates is the order of preference: tail, right of the line, then
        // gaps by their distance from the target line. If none is clear, crossingAt keeps the
        // place chosen above.
        for (const int left : candidates)
            if (clear(left)) {
                crossingAt.setX(left);
                break;
            }
        // Colour and clear flag are both saved, because the text needs a filled white ground while
        // the brush must come back as it was.
        const bool clearBefore = cv.BrushClear();
        const QColor groundBefore = cv.BrushColor();
        cv.SetBrushColor(Qt::white);
        cv.SetBrushClear(false);
        cv.TextOut(crossingAt.x(), crossingAt.y(), crossingText);
        cv.SetBrushColor(groundBefore);
        cv.SetBrushClear(clearBefore);
    }

    // Point circles at the plotted points.
    const int r = Trunc(cv.TextWidth(QStringLiteral("0")) / 2.0);
    // The circles come last so that they cover the curve and the upright lines that pass through
    // the points.
    cv.SetBrushColor(circleFill);
    for (int i = 0; i < DataCount(); ++i) {
        const int cx = px(PVal[i].X), cy = py(PVal[i].Y);
        cv.PlotPoint({cx - r, cy - r, cx + r, cy + r});
    }
    cv.SetBrushColor(brushBefore);
}

void TMGraph::DrawCrossLine(ChartCanvas &cv, const TRect &rt)
{
    drawCrossLine(cv, rt, marginText(Member::Plain));
}

void TMGraph::DrawCrossLineLong(ChartCanvas &cv, const TRect &rt)
{
    drawCrossLine(cv, rt, marginText(Member::Long));
}

void TMGraph::drawCrossLine(ChartCanvas &cv, const TRect &rt, const QString &margin)
{
    const int w0 = cv.TextWidth(margin);
    const int r = cv.TextWidth(QStringLiteral("0")) / 2;
    const int h0 = cv.TextHeight(QStringLiteral("0"));
    const int q = h0 / 2;
    // The middle entry is the crossing itself, and without it there is nothing to draw. Written as
    // "not greater", the test also stops on a value that is not a number.
    if (!(CrossPosX[1] > 0))
        return;
    const auto px = [&](double x) { return rt.Left + w0 + GetXPixel(x); };
    const auto py = [&](double y) { return GetYPixel(y, rt) - h0; };
    // Set up here as well as in drawChart, because the drag handlers reach this method without
    // going through drawChart.
    const PlotAreaScope plot(cv, plotOf(rt, w0, h0));
    const TDPoint p1{roundCurrency(CrossPosX[1]), roundCurrency(CrossPosY[1])};

    // Extends the line through a and b to the edges of the plot. For (4, 10) and (6, 20) the slope
    // is 5 and the offset -10. On X 3 to 8 and Y 0 to 25 it enters at (3, 5); at X = 8 it would be
    // at 30, so it ends on the top edge at (7, 25).
    const auto drawThrough = [&](TDPoint a, TDPoint b) {
        TDPoint s, e;
        // Two points with the same X have no slope; the line then runs straight from the bottom of
        // the scale to the top.
        if (a.X == b.X) {
            s = {a.X, MinY()};
            e = {a.X, MaxY()};
        } else {
            const double m = (b.Y - a.Y) / (b.X - a.X);
            const double u = b.Y - m * b.X;
            const double yL = m * MinX() + u, yR = m * MaxX() + u;
            // A horizontal line (m = 0) never leaves the Y range sideways, so no division by m happens.
            if (yL < MinY())
                s = {(MinY() - u) / m, MinY()};
            else if (yL <= MaxY())
                s = {MinX(), yL};
            else
                s = {(MaxY() - u) / m, MaxY()};
            if (yR > MaxY())
                e = {(MaxY() - u) / m, MaxY()};
            else if (yR < MinY())
                e = {(MinY() - u) / m, MinY()};
            else
                e = {MaxX(), yR};
        }
        cv.SetPenColor(Qt::red);
        cv.PlotLine(px(s.X), py(s.Y), px(e.X), py(e.Y));
        cv.SetPenColor(Qt::black);
    };
    // Either outer point may be missing; a value of 0 or less drops the line on that side, and the
    // crossing is still marked.
    if (CrossPosX[0] > 0)
        drawThrough({roundCurrency(CrossPosX[0]), roundCurrency(CrossPosY[0])}, p1);
    if (CrossPosX[2] > 0)
        drawThrough(p1, {roundCurrency(CrossPosX[2]), roundCurrency(CrossPosY[2])});

    const int R = Trunc(cv.TextWidth(QStringLiteral("0")) / 2.0);
    const int x1 = px(p1.X), y1 = py(p1.Y);
    cv.SetBrushColor(Qt::blue);
    cv.PlotPoint({x1 - R, y1 - R, x1 + R, y1 + R});
    // The brush is left white, not as it was found. A caller that needs its own brush afterwards
    // keeps a copy, as PrintLines does.
    cv.SetBrushColor(Qt::white);

    if (CrossStr.isEmpty())
        return;
    const bool cantabro = CrossStr == QStringLiteral("カンタブロ");
    const QString text = cantabro
                             ? QStringLiteral("最小バインダ量= ") + platform::FormatFloat(QStringLiteral("0.0"), p1.X)
                             : CrossStr + QStringLiteral("の変曲点= ") + platform::FormatFloat(QStringLiteral("0.0"), p1.X);
    const int th = cv.TextHeight(cantabro ? QStringLiteral("最小バインダ量") : QStringLiteral("変曲点"));
    const int tw = cv.TextWidth(text);
    const int G = GetYPixel(p1.Y, rt);
    // G does not have the text row taken off, so the caption's top lies three text rows above the
    // crossing. With rows of 15 and the crossing at 200, G is 215, the caption starts at 155 and
    // the leader runs along its lower edge at 170.
    const int row = G + th - 4 * h0;
    {
        // The caption and its leader are no lines of the plot.
        const PlotAreaScope caption(cv, TRect{});
        // 0 puts the caption right of the crossing, any other value mirrors it to the left. The
        // position is not checked against the edge of the chart.
        if (CrossStrPos == 0) {
            cv.TextOut(x1 + w0, G - 4 * h0, text);
            cv.Line(x1, y1, x1 + w0, row);
            cv.Line(x1 + w0, row, x1 + w0 + tw, row);
        } else {
            cv.TextOut(x1 - w0 - tw, G - 4 * h0, text);
            cv.Line(x1, y1, x1 - w0, row);
            cv.Line(x1 - w0, row, x1 - w0 - tw, row);
        }
    }
    // An arrow from the crossing down to the X axis; its head is half a digit wide to each side
    // and half a text row high.
    const int tip = GetYPixel(MinY(), rt) - h0;
    cv.PlotLine(x1, y1, x1, tip);
    cv.PlotLine(x1, tip, x1 + r, tip - q);
    cv.PlotLine(x1, tip, x1 - r, tip - q);
}

// ---------------------------------------------------------------------------------------------------------------
// Printing

void TMGraph::PrintLines(platform::PageCanvas &cv, double X1, double Y1, double X2, double Y2, double R,
                         double originX, double originY)
{
    PageChartCanvas page(cv);
    const platform::DeviceCaps &caps = cv.deviceCaps();
    PrintLines(page, caps.logPixelsX, caps.logPixelsY, X1, Y1, X2, Y2, R, originX, originY, caps.physicalOffsetX,
               caps.physicalOffsetY);
}

void TMGraph::PrintLines(ChartCanvas &cv, double dpiX, double dpiY, double X1, double Y1, double X2, double Y2,
                         double R, double originX, double originY, int offsetX, int offsetY)
{
    const int penBefore = cv.PenWidth();
    cv.SetPenWidth(Trunc(penBefore * R));
    // Inside this method DX and DY are dots per inch, enlarged by R, and hide the scale functions
    // of the same names.
    const int DX = Trunc(R * dpiX), DY = Trunc(R * dpiY);
    // Positions are in centimetres, hence the 2.54. The device offset and the origin are both
    // taken off: at 600 dots per inch with R 1 and an offset of 100, a left edge of 2.54 cm comes
    // to about 600 - 100 = 500 dots. An origin of 1.27 cm takes off about 300 more.
    const int OX = Trunc(R * offsetX) + Trunc(DX * originX / 2.54);
    const int OY = Trunc(R * offsetY) + Trunc(DY * originY / 2.54);
    const TRect rt{Trunc(DX * X1 / 2.54 - OX), Trunc(DY * Y1 / 2.54 - OY), Trunc(DX * X2 / 2.54 - OX),
                   Trunc(DY * Y2 / 2.54 - OY)};
    // The plot-area outline: the rectangle less the label margin on the left and the text row at the bottom.
    const int w0 = cv.TextWidth(marginText(Member::Plain)), h0 = cv.TextHeight(QStringLiteral("0"));
    const QColor brushBefore = cv.BrushColor();
    // The scale must be worked out from the page's font and rectangle before anything is drawn, as
    // those differ from the screen's.
    SetRanges(cv, rt);
    DrawLines(cv, rt);
    cv.SetPenColor(Qt::black);
    // The frame is drawn a second time, over the curve and grid lines that end on it.
    cv.Line(rt.Left + w0, rt.Top, rt.Right, rt.Top);
    cv.Line(rt.Right, rt.Top, rt.Right, rt.Bottom - h0);
    cv.Line(rt.Right, rt.Bottom - h0, rt.Left + w0, rt.Bottom - h0);
    cv.Line(rt.Left + w0, rt.Bottom - h0, rt.Left + w0, rt.Top);
    cv.SetBrushColor(brushBefore);
    cv.SetPenWidth(penBefore);
}

// ---------------------------------------------------------------------------------------------------------------
// Marker dragging

void TMGraph::redrawOnScreen()
{
    // Repeats the last screen drawing with the same member and target values. It does not call
    // SetRanges, so the scale stays put while a marker is dragged.
    ChartCanvas &cv = Canvas();
    drawChart(cv, ClipRect(), m_screenMember, m_screenAtais, m_screenF1F);
}

void TMGraph::onMarkerMoved(TCir *m, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    if (buttons & Qt::LeftButton) {
        XPos = m->Tag;
        // The mouse position counts from the marker's own corner, so this centres the marker on
        // the mouse: at x 100, 10 wide and with the mouse at 8, the new x is 103.
        int L = m->x() + pos.x() - m->width() / 2;
        int T = m->y() + pos.y() - m->height() / 2;
        // Each direction is held on its own: a marker pushed past the left or right edge keeps its
        // column but still follows the mouse up and down.
        if (L < x() || L > x() + width() - m->width())
            L = m->x();
        if (T < y() || T > y() + height() - m->height())
            T = m->y();
        m->move(L, T);
        emit mouseMove(modifiers, mapFromParent(m->mapToParent(pos)));
        // Only in this mode do the values and the curve follow the mouse. Otherwise the marker
        // alone moves, and its point is read on release.
        if (DrawMode == 1 && m->Tag >= 0 && m->Tag < DataCount()) {
            ChartCanvas &cv = Canvas();
            // The margin must be that of the chart now on the screen. With digits 8 wide and 50
            // pixels a unit, the wrong one would read X off by 0.16.
            const int w0 = cv.TextWidth(marginText(m_screenMember));
            const int h0 = cv.TextHeight(QStringLiteral("0"));
            const double oldY = TVal[m->Tag].Y;
            TDPoint p = ReadMarkerPoint(m->x() + m->width() / 2, m->y() + m->height() / 2, x(), y(), height(), w0, h0);
            if (modifiers & Qt::ShiftModifier)
                p.X = RoundKeta(1, p.X);
            TVal[m->Tag] = p;
            // With Ctrl held the whole set moves up or down together: if the dragged point goes
            // from 50 to 53, the others gain 3 and keep their X. This is why the old Y is read
            // before the entry is replaced.
            if (modifiers & Qt::ControlModifier)
                for (int i = 0; i < DataCount(); ++i)
                    if (i != m->Tag)
                        TVal[i].Y += p.Y - oldY;
            redrawOnScreen();
            // The marker stays under the mouse: placed again from its point read to three decimals, it could
            // stand a pixel off where the mouse holds it, by how many pixels a unit the chart's fonts leave.
            m->move(L, T);
        }
    }
    DrawCrossLine(Canvas(), ClipRect());
}

void TMGraph::onMarkerReleased(TCir *m, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint)
{
    const int cx = m->x() + m->width() / 2, cy = m->y() + m->height() / 2;
    if (m->Tag >= 0 && m->Tag < DataCount()) {
        ChartCanvas &cv = Canvas();
        const int w0 = cv.TextWidth(marginText(m_screenMember));
        const int h0 = cv.TextHeight(QStringLiteral("0"));
        // Kept because the redraw places all markers again from their values, this one included.
        const QPoint dropped = m->pos();
        TVal[m->Tag] = ReadMarkerPoint(cx, cy, x(), y(), height(), w0, h0);
        redrawOnScreen();
        m->move(dropped); // where it was let go, as while it was dragged
    }
    // Sent after the redraw, so a receiver already finds the new value in TVal. The point is the
    // marker's centre in the parent's coordinates.
    emit mouseUp(button, modifiers, QPoint(cx, cy));
    DrawCrossLine(Canvas(), ClipRect());
}

// ---------------------------------------------------------------------------------------------------------------
// Other charts of the control

void TMGraph::DrawZeroLine(ChartCanvas &cv, const TRect &rt, double Gs, double &MaxX, double &MaxY, bool Visible,
                           int Va, int Sr)
{
    const int w0 = cv.TextWidth(marginText(Member::Plain));
    const int h0 = cv.TextHeight(QStringLiteral("0"));
    const auto px = [&](double x) { return rt.Left + w0 + GetXPixel(x); };
    // These are the output parameters, which hide the scale functions of the same names; the loop
    // below therefore has to write this->MaxX() for the end of the axis.
    MaxX = MaxY = 0;

    // The peak is looked for only between the smallest and largest measured X. With no points the
    // bounds stay crossed, no x passes the test and the peak remains 0, 0.
    double lowX = 1e300, highX = -1e300;
    for (int i = 0; i < DataCount(); ++i) {
        lowX = std::min(lowX, TVal[i].X);
        highX = std::max(highX, TVal[i].X);
    }
    // Without a particle density or with no saturation the line has no value (it would divide by zero).
    const bool line = Gs > 0 && Sr > 0;
    const QColor lineColor = Va == 0 && Sr == 100 ? QColor(Qt::black) : Va != 0 ? QColor(Qt::blue) : QColor(Qt::red);
    bool started = false;
    TPoint start, last, prev;
    bool havePrev = false;
    int steps = 0;
    // The step count puts an end to the loop on a very wide axis: 2000000 steps of 0.01 cover a
    // span of 20000.
    for (double x = MinX(); x < this->MaxX() && steps < 2000000; x += 0.01, ++steps) {
        if (line) {
            // With Gs 2.7, Sr 100, Va 0 and x = 10 this is 1 / (0.3704 + 0.1), about 2.126; Va 10
            // takes a tenth off and gives about 1.913.
            const double yv = 1 / (1 / Gs + x / Sr) * (1 - Va / 100.0);
            const TPoint p{px(x), GetYPixel(yv, rt) - h0};
            const bool visible = rt.Top < p.Y && GetYPixel(yv, rt) < rt.Bottom;
            if (visible) {
                if (!started) {
                    start = p;
                    started = true;
                }
                last = p;
                if (Visible && havePrev) {
                    cv.SetPenColor(lineColor);
                    cv.Line(prev.X, prev.Y, p.X, p.Y);
                    cv.SetPenColor(Qt::black);
                }
            }
            // Kept for points outside the plot too, so the first stroke starts from the point just
            // before the visible part.
            prev = p;
            havePrev = true;
        }
        const double c = BezierValueAt(x);
        // Strictly greater, so the first of several equal peaks stays. A curve that never rises
        // above 0 leaves both results at 0.
        if (x >= lowX && x <= highX && c > MaxY) {
            MaxY = c;
            MaxX = x;
        }
    }

    cv.SetPenColor(Qt::red);
    const int rowMax = GetYPixel(MaxY, rt) - h0;
    cv.Line(rt.Left + w0, rowMax, rt.Right, rowMax);
    cv.Line(px(MaxX), rowMax, px(MaxX), rt.Bottom - h0);
    const int zw = cv.TextWidth(QStringLiteral("0")), zh = cv.TextHeight(QStringLiteral("0"));
    cv.TextOut(rt.Left + w0 + zw, rowMax - zh, QStringLiteral("ρdmax") + platform::FormatFloat(QStringLiteral("0.000"), MaxY));
    cv.TextOut(px(MaxX) + zw, rt.Bottom - h0 - zh, QStringLiteral("ωopt") + platform::FormatFloat(QStringLiteral("0.00"), MaxX));
    cv.SetPenColor(Qt::black);

    if (!line || !started || !Visible)
        return;
    constexpr double kDeg = 57.29577951308232;
    // Rows grow downwards, so a falling line has a negative angle. From (100, 50) to (300, 250) it
    // is -45 degrees, passed on as -450 tenths. A start and end in the same column would divide by
    // zero and count as 90.
    const double A = last.X != start.X ? std::atan(double(start.Y - last.Y) / (last.X - start.X)) * kDeg : 90.0;
    const int angle = Trunc(A * 10);
    const double up = (A + 90) / kDeg;
    if (Sr == 100) {
        const QString text = Va == 0 ? QStringLiteral("Va=0%,Sr=100%,Gs=") + platform::FormatFloat(QStringLiteral("0.00"), Gs)
                                     : QStringLiteral("Va=") + QString::number(Va);
        const int h = cv.TextHeight(text);
        // Moves the text by its height at a right angle to the line, so that it stands above it:
        // at -45 degrees a height of 20 gives 14 to the right and 14 up. If that passes the top
        // edge, it is set on the edge and moved right instead.
        int tx = start.X + Trunc(h * std::cos(up)), ty = start.Y - Trunc(h * std::sin(up));
        if (ty < rt.Top) {
            tx = start.X + Trunc(h * 1.15);
            ty = rt.Top;
        }
        cv.TextOut(tx, ty, text, angle);
    } else if (Va == 0) {
        const QString text = QStringLiteral("Sr=") + QString::number(Sr);
        const int w = cv.TextWidth(text), h = cv.TextHeight(text);
        const double s = std::sin(up);
        const int tx = last.X - Trunc(w * std::cos(-A / kDeg));
        // Steps back from the line's end by the text's length, so the label finishes there, then
        // lifts it by h / s: at -45 degrees a height of 20 is lifted by 28. For an upright line s
        // can be 0, and the lift is left out.
        int ty = last.Y - Trunc(w * std::sin(-A / kDeg)) - (s != 0 ? Trunc(h / s) : 0);
        if (ty > rt.Bottom - h0)
            ty = rt.Bottom - h0;
        cv.TextOut(tx, ty, text, angle);
    }
}

void TMGraph::Graph2(ChartCanvas &cv, const TRect &rt)
{
    // The left margin is 0, because this chart's Y labels stand outside the rectangle.
    drawAxes(cv, rt, 0, cv.TextHeight(QStringLiteral("0")), AxisLadder::Polyline);
}

void TMGraph::DrawLines2(ChartCanvas &cv, const TRect &rt, double Y1, double Y2, double &XPos)
{
    const int h0 = cv.TextHeight(QStringLiteral("0"));
    const auto px = [&](double x) { return rt.Left + GetXPixel(x); };
    const auto py = [&](double y) { return GetYPixel(y, rt) - h0; };
    const QColor remembered = drawGround(cv, rt, 0, h0);
    cv.SetBrushColor(remembered);
    Graph2(cv, rt);

    // Y2 is a percentage of Y1: 2.5 and 95 give a level of 2.375.
    const double T = roundCurrency(Y1 * Y2 / 100);
    const int n = DataCount();
    int above = -1;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            cv.Line(px(TVal[i - 1].X), py(TVal[i - 1].Y), px(TVal[i].X), py(TVal[i].Y));
        if (above < 0 && TVal[i].Y > T)
            above = i;
    }
    XPos = 0;
    // The level is interpolated between the first point above it and the one before. From (10,
    // 2.0) to (12, 2.4) the slope is 0.2 and the offset 0, so 2.375 is met at 11.875. If the very
    // first point is already above, or none is, XPos stays 0.
    if (above > 0 && TVal[above].X != TVal[above - 1].X) {
        const double a = roundCurrency((TVal[above].Y - TVal[above - 1].Y) / (TVal[above].X - TVal[above - 1].X));
        const double b = roundCurrency(TVal[above].Y - a * TVal[above].X);
        // Guards the division below: a very small rise can round to a slope of 0.
        if (a > 0) {
            XPos = (T - b) / a;
            const int zh = cv.TextHeight(QStringLiteral("0"));
            cv.SetPenColor(Qt::blue);
            cv.Line(px(XPos), py(T), px(XPos), rt.Bottom - h0);
            cv.TextOut(rt.Left, py(T) - zh, platform::FloatToStr(Y2) + QStringLiteral("％"));
            cv.TextOut(px(XPos), rt.Bottom - h0 - zh, platform::FormatFloat(QStringLiteral("0.0"), XPos) + QStringLiteral("％"));
        }
    }
    const double lastX = n > 0 ? TVal[n - 1].X : TVal[0].X;
    cv.SetPenColor(Qt::red);
    cv.Line(rt.Left, py(Y1), px(lastX), py(Y1));
    cv.SetPenColor(Qt::blue);
    cv.Line(rt.Left, py(T), px(XPos), py(T));
    cv.SetPenColor(Qt::black);

    const int r = Trunc(cv.TextWidth(QStringLiteral("0")) / 2.0);
    cv.SetBrushColor(Qt::yellow);
    for (int i = 0; i < n; ++i)
        cv.Ellipse({px(PVal[i].X) - r, py(PVal[i].Y) - r, px(PVal[i].X) + r, py(PVal[i].Y) + r});
    cv.SetBrushColor(remembered);
    // The margin is 0 here as in the drawing above, otherwise the markers would stand beside their
    // points.
    placeMarkers(cv, 0, h0);
}
