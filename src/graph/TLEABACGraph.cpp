#include "graph/TLEABACGraph.h"

#include <algorithm>
#include <optional>
#include <QMouseEvent>
#include <QPainter>
#include <climits>
#include <cmath>

#include "graph/AxisLadder.h"
#include "graph/GraphModel.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "graph/PageChartCanvas.h"
#include "graph/PainterCanvas.h"
#include "platform/print/TplPrev.h"
#include "graph/TCir.h"

using namespace graph;

namespace {

const QColor kOrange(255, 172, 5);
// The grids step in whole units; a range wider than this many steps (only wild data) draws no more lines.
constexpr int kMaxGridLines = 2000;

} // namespace

QColor TLEABACGraph::SeriesColor(int series) { return series == 1 ? QColor(Qt::red) : QColor(Qt::blue); }

TLEABACGraph::TLEABACGraph(QWidget *parent) : QWidget(parent)
{
    resize(121, 20);
    for (int s = 0; s < 2; ++s) {
        auto &markers = s == 0 ? Cir : Cir2;
        for (int i = 0; i < MaxPoints; ++i) {
            auto *m = new TCir(this);
            m->Tag = i;
            m->setObjectName(QStringLiteral("%1%2").arg(s == 0 ? "Cir" : "Cir2_").arg(i));
            m->resize(10, 10);
            m->setPenColor(SeriesColor(s + 1));
            m->setBrushColor(Qt::white);
            m->hide();
            platform::OnCommand(m, &TCir::mousePressed, this, &TLEABACGraph::onMarkerPressed);
            platform::OnCommand(m, &TCir::mouseMoved, this, &TLEABACGraph::onMarkerMoved);
            platform::OnCommand(m, &TCir::mouseReleased, this, &TLEABACGraph::onMarkerReleased);
            markers[i] = m;
        }
    }
}

TLEABACGraph::~TLEABACGraph() = default;

void TLEABACGraph::SetBorderStyle(TBorderStyle s)
{
    if (s == FBorderStyle)
        return;
    FBorderStyle = s;
    update();
}

void TLEABACGraph::SetScrollBars(TScrollstyle s)
{
    FScrollBars = s; // the scroll bars never scrolled anything; only the value is kept
}

double TLEABACGraph::GetYSa(double A, double B)
{
    return graph::GetYSa(A, B);
}

double TLEABACGraph::GetXSa(double A, double B)
{
    return graph::GetXSa(A, B);
}

TCir *TLEABACGraph::Marker(int series, int index) const
{
    if (index < 0 || index >= MaxPoints)
        return nullptr;
    return series == 2 ? Cir2[index] : Cir[index];
}

void TLEABACGraph::updateMarkerVisibility()
{
    for (int i = 0; i < MaxPoints; ++i) {
        Cir[i]->setVisible(HasPoint(1, i));
        Cir2[i]->setVisible(HasPoint(2, i));
    }
}

// ---------------------------------------------------------------------------------------------------------------

void TLEABACGraph::AutoClick()
{
    ResetShownPoints();
    Repaint();
}

void TLEABACGraph::Repaint()
{
    const QSize size(std::max(1, width()), std::max(1, height()));
    m_picture = QImage(size, QImage::Format_RGB32);
    m_picture.fill(Qt::white);
    {
        QPainter painter(&m_picture);
        painter.setFont(font());
        PainterCanvas cv(painter);
        drawChart(cv, TRect{0, 0, size.width(), size.height()}, false);
    }
    m_painted = true;
    update();
}

void TLEABACGraph::PrintDrawGraph(ChartCanvas &Cvs, const TRect &Rct)
{
    drawChart(Cvs, Rct, true);
}

void TLEABACGraph::PrintDrawGraph(platform::TplPrev &Cvs, const TRect &Rct)
{
    PageChartCanvas page(Cvs.Canvas());
    drawChart(page, Rct, true);
}

void TLEABACGraph::paintEvent(QPaintEvent *)
{
    if (!m_painted || m_picture.size() != size())
        Repaint();
    QPainter p(this);
    p.drawImage(0, 0, m_picture);
    if (FBorderStyle == TBorderStyle::bsSingle) {
        p.setPen(Qt::gray);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TLEABACGraph::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_painted = false;
    update();
}

void TLEABACGraph::mouseDoubleClickEvent(QMouseEvent *)
{
    platform::RunCommand([this] { AutoClick(); });
}

// ---------------------------------------------------------------------------------------------------------------
// Drawing: one routine for the screen and the page; `page` selects the printer twin's details.

void TLEABACGraph::drawChart(ChartCanvas &cv, const TRect &rct, bool page)
{
    if (!page) {
        cv.SetBrushColor(Qt::white);
        cv.FillRect(rct);
    }
    const bool scaled = SetScale(cv, rct);
    if (!page)
        updateMarkerVisibility(); // a position without a point has no marker
    if (!scaled || DataCount() == 0)
        return;

    cv.SetPenColor(Qt::black);
    if (page) {
        cv.SetPenWidth(2);
        cv.Line(OfX, rct.Top, OfX, OfY);
        cv.Line(OfX, OfY, rct.Right, OfY);
        cv.Line(rct.Right, OfY, rct.Right, rct.Top);
        cv.Line(rct.Right, rct.Top, OfX, rct.Top);
    } else {
        cv.SetPenWidth(1);
        cv.Line(OfX, 0, OfX, OfY);
        cv.Line(OfX, OfY, rct.Right, OfY);
    }
    // The set amount lines, the band, the grid and the curves keep to the plot: an amount of 0 (a series without
    // its set temperature) or a limit beyond the scale draws nothing outside the axes.
    const PlotAreaScope plot(cv, {OfX, page ? rct.Top : 0, rct.Right, OfY});
    const int line1 = drawKouten(cv, rct, page, 1);
    const int line2 = drawKouten(cv, rct, page, 2);
    drawGrid(cv, rct, page);
    drawLines(cv, rct, page);
    if (page) {
        drawSetAmountLabel(cv, rct, line1, SetteiryoX);
        drawSetAmountLabel(cv, rct, line2, SetteiryoX2);
    }
}

// The set temperature the owner supplied names its line on paper: "110℃" beside the line just above the X axis,
// right of it (left where the frame would cut it), on a white ground of its own, drawn last so that the grid and
// the curves stop at its letters. A line outside the plot has no label.
void TLEABACGraph::drawSetAmountLabel(ChartCanvas &cv, const TRect &rct, int column, int amount)
{
    if (column == INT_MIN || column <= OfX || column >= rct.Right)
        return;
    const QString label = QString::number(amount) + QStringLiteral("℃");
    const int w = cv.TextWidth(label), h = cv.TextHeight(label);
    const int gap = std::max(1, cv.TextWidth(QStringLiteral("0")) / 3);
    const int left = column + gap + w < rct.Right ? column + gap : column - gap - w;
    const bool clearBefore = cv.BrushClear();
    const QColor groundBefore = cv.BrushColor();
    cv.SetBrushColor(Qt::white);
    cv.SetBrushClear(false);
    cv.SetPenColor(Qt::black);
    cv.TextOut(left, OfY - h - gap, label);
    cv.SetBrushColor(groundBefore);
    cv.SetBrushClear(clearBefore);
}

int TLEABACGraph::drawKouten(ChartCanvas &cv, const TRect &rct, bool page, int series)
{
    int lineColumn = INT_MIN;
    const auto apply = [&](bool found) { series == 1 ? ApplySetteiryo(found) : ApplySetteiryo2(found); };
    const int steps = page ? 1000 : 100;
    if (AtsuCheck) {
        cv.SetPenColor(kOrange);
        cv.SetPenWidth(page ? 8 : 2);
        const bool found = series == 1 ? GetKouten(steps) : GetKouten2(steps);
        if (!page)
            apply(found);
        cv.SetPenStyle(Qt::SolidLine);
        const int row = series == 1 ? KoutenY : KoutenY2;
        // On screen the line stands at the amount just found (none when the curve never meets its limit); on
        // paper at the amount the owner supplies.
        const bool drawLine = !KData[2].Y.isEmpty() && (page || found);
        if (drawLine) {
            const double amount = page ? (series == 1 ? SetteiryoX : SetteiryoX2) : (series == 1 ? Setteiryo() : Setteiryo2());
            const int c = GetXPixel(amount);
            cv.SetPenWidth(page ? 8 : 2);
            cv.SetPenColor(kOrange);
            cv.PlotLine(c, row, c, OfY);
            lineColumn = c;
        }
        cv.SetPenColor(Qt::black);
        drawBand(cv, rct);
        apply(found);
    } else {
        drawBand(cv, rct);
        apply(series == 1 ? lastFound1 : lastFound2);
    }
    cv.SetPenColor(Qt::black);
    cv.SetPenWidth(1);
    cv.SetPenStyle(Qt::SolidLine);
    if (!page) {
        cv.Line(OfX, 0, OfX, OfY);
        cv.Line(OfX, OfY, rct.Right, OfY);
    }
    return lineColumn;
}

void TLEABACGraph::drawBand(ChartCanvas &cv, const TRect &rct)
{
    const bool hasLower = !KData[0].Y.isEmpty(), hasUpper = !KData[1].Y.isEmpty();
    const QColor brushBefore = cv.BrushColor();
    cv.SetBrushColor(Qt::yellow);
    cv.SetPenColor(Qt::black);
    if (hasLower && hasUpper) {
        OrderLimits();
        const int upper = GetYPixel(StrToFloatNumOnly(KData[1].Y));
        const int lower = GetYPixel(StrToFloatNumOnly(KData[0].Y));
        cv.FillRect({OfX, upper, rct.Right, lower});
        cv.SetPenWidth(1);
        cv.PlotLine(OfX, upper, rct.Right, upper);
        cv.PlotLine(OfX, lower, rct.Right, lower);
    } else if (hasUpper) {
        const int upper = GetYPixel(StrToFloatNumOnly(KData[1].Y));
        cv.FillRect({OfX, upper, rct.Right, OfY});
        cv.PlotLine(OfX, upper, rct.Right, upper);
    } else if (hasLower) {
        const int lower = GetYPixel(StrToFloatNumOnly(KData[0].Y));
        cv.FillRect({OfX, rct.Top, rct.Right, lower});
        cv.PlotLine(OfX, lower, rct.Right, lower);
    }
    cv.SetBrushColor(brushBefore);
}

void TLEABACGraph::drawGrid(ChartCanvas &cv, const TRect &rct, bool page)
{
    cv.SetPenStyle(Qt::SolidLine);
    cv.SetPenColor(Qt::black);
    cv.SetPenWidth(page ? 2 : 1);
    int lines = 0;
    // The right edge of the lowest Y label, which reaches down beside the first X label.
    int yLabelRight = INT_MIN;
    for (float v = float(YMin); v <= YMax && lines < kMaxGridLines; v += float(GetYSa2(YMax, YMin)), ++lines) {
        const QString label = YGridLabel(double(v));
        const int r = Trunc(OfY - (v - YMin) * YW);
        cv.Line(OfX, r, rct.Right, r);
        // On the screen the window's edge cuts what stands past it: the top label stays inside.
        const int top = r - cv.TextHeight(label) / 2;
        const int left = page ? rct.Left : 0;
        cv.TextOut(left, page ? top : std::max(rct.Top, top), label);
        if (top + cv.TextHeight(label) > OfY + 1)
            yLabelRight = std::max(yLabelRight, left + cv.TextWidth(label));
    }
    lines = 0;
    // An X label centred on its line would run into the lowest Y label at the axis: it starts after it.
    const int xLabelLeft =
        yLabelRight == INT_MIN ? INT_MIN : yLabelRight + std::max(1, cv.TextWidth(QStringLiteral("0")) / 3);
    for (float v = float(XMin); v <= XMax && lines < kMaxGridLines; v += float(GetXSa2(XMax, XMin)), ++lines) {
        const QString label = XGridLabel(double(v));
        const int c = Trunc(OfX + (v - XMin) * XW);
        cv.Line(c, page ? rct.Top : 0, c, OfY);
        const int w = cv.TextWidth(label);
        const int left = std::max(c - w / 2, xLabelLeft);
        cv.TextOut(page ? left : std::min(left, rct.Right - w), OfY + 1, label);
    }
    if (!page) {
        // The entered points of series 1, where a dragged marker started.
        for (int i = 0; i < DataCount(); ++i) {
            const std::optional<double> x = GraphModel::PlottedValue(FormData[i].X);
            const std::optional<double> y = GraphModel::PlottedValue(FormData[i].Y);
            if (!x || !y)
                continue;
            const int c = GetXPixel(*x), r = GetYPixel(*y);
            cv.Ellipse({c - 5, r - 5, c + 5, r + 5});
        }
    }
}

void TLEABACGraph::drawLines(ChartCanvas &cv, const TRect &rct, bool page)
{
    const int n = DataCount();
    const auto drawPass = [&](const CurvePass &pass) {
        for (const std::vector<TPoint> &line : pass.segments)
            for (size_t k = 1; k < line.size(); ++k)
                cv.PlotLine(line[k - 1].X, line[k - 1].Y, line[k].X, line[k].Y);
    };

    // Series 1 with the match against the midpoint row.
    cv.SetPenColor(Qt::black);
    cv.SetPenWidth(page ? 3 : 1);
    cv.SetPenStyle(Qt::SolidLine);
    int n1 = 0, n2 = 0;
    const std::array<TPoint, MaxPoints> pts1 = PlottedPixels(1, n1), pts2 = PlottedPixels(2, n2);
    const CurvePass first = RunCurve(pts1, n1, 100, GetYPixel(StrToFloatOrZero(KData[2].Y)));
    drawPass(first);
    if (first.recorded) {
        KoutenX = first.match.X;
        KoutenY = first.match.Y;
    }

    // Limit verticals at the rightmost and the leftmost point of series 1.
    cv.SetPenColor(Qt::red);
    cv.SetPenStyle(page ? Qt::DotLine : Qt::DashDotLine);
    cv.SetPenWidth(page ? 2 : 1);
    const int bottom = rct.Bottom - cv.TextHeight(QStringLiteral("100"));
    const double lo = StrToFloatOrZero(KData[0].Y), hi = StrToFloatOrZero(KData[1].Y);
    cv.PlotLine(MaxPointX(), bottom, MaxPointX(), GetYPixel(std::max(lo, hi)));
    cv.PlotLine(MinPointX(), bottom, MinPointX(), GetYPixel(std::min(lo, hi)));
    cv.SetPenColor(Qt::black);
    cv.SetPenWidth(1);
    cv.SetPenStyle(Qt::SolidLine);

    const QColor brushBefore = cv.BrushColor();
    if (page) {
        cv.SetBrushColor(Qt::white);
        cv.SetPenColor(SeriesColor(1));
        for (int i = 0; i < n1; ++i)
            cv.Ellipse({pts1[i].X - 8, pts1[i].Y - 8, pts1[i].X + 9, pts1[i].Y + 9});
    } else {
        for (int i = 0; i < n; ++i)
            if (HasPoint(1, i))
                Cir[i]->move(PT[i].X - 5, PT[i].Y - 5);
    }

    // Series 2, no match.
    cv.SetPenColor(Qt::black);
    cv.SetPenWidth(page ? 3 : 1);
    drawPass(RunCurve(pts2, n2, 100, INT32_MIN));
    if (page) {
        cv.SetBrushColor(Qt::white);
        cv.SetPenColor(SeriesColor(2));
        for (int i = 0; i < n2; ++i)
            cv.Ellipse({pts2[i].X - 8, pts2[i].Y - 8, pts2[i].X + 9, pts2[i].Y + 9});
    } else {
        for (int i = 0; i < n; ++i) {
            if (HasPoint(2, i))
                Cir2[i]->move(PT2[i].X - 5, PT2[i].Y - 5);
            Cir2[i]->raise();
            Cir[i]->raise();
        }
    }
    cv.SetBrushColor(brushBefore);
    cv.SetPenColor(Qt::black);
    cv.SetPenWidth(1);
}

// ---------------------------------------------------------------------------------------------------------------
// Dragging: a marker moves its own point only.

void TLEABACGraph::onMarkerPressed(TCir *, Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos)
{
    TargetMovable = true;
    offsetX = pos.x();
    offsetY = pos.y();
}

void TLEABACGraph::onMarkerMoved(TCir *m, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint pos)
{
    if (!TargetMovable)
        return;
    const int i = m->Tag;
    if (i < 0 || i >= MaxPoints)
        return;
    const bool second = Cir2[i] == m;
    TPoint &p = second ? PT2[i] : PT[i];
    TSPoint &shown = second ? PData2[i] : PData[i];
    p.X += pos.x() - offsetX;
    p.Y += pos.y() - offsetY;
    shown.X = platform::FloatToStr(ValueOfColumn(p.X));
    shown.Y = platform::FloatToStr(ValueOfRow(p.Y));
    Repaint();
}

void TLEABACGraph::onMarkerReleased(TCir *, Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    TargetMovable = false;
    Repaint();
}
