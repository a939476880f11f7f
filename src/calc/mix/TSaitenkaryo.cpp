#include "calc/mix/TSaitenkaryo.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <QColor>

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "graph/ChartCanvas.h"
#include "graph/GraphModel.h"
#include "graph/PageChartCanvas.h"
#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "platform/print/TplPrev.h"
#include "record/TIPData.h"
#include "record/TPrintHaigoritu.h"

namespace {

const double kLog250 = std::log10(250.0);

// Nearest integer, ties to even, held inside the pixel range.
int RoundPx(double v)
{
    if (!(v == v))
        return 0;
    return int(std::nearbyint(std::clamp(v, -1e9, 1e9)));
}

QString OneDecimal(double v) { return platform::FormatFloat(QStringLiteral("0.0"), v); }

// The pixel places of the chart in a rectangle.
struct Geometry {
    int Left, Top, Right, Bottom, W, H;
    int XL, XR, YT, YB;

    explicit Geometry(const graph::TRect &r)
        : Left(r.Left), Top(r.Top), Right(r.Right), Bottom(r.Bottom), W(r.Right - r.Left), H(r.Bottom - r.Top),
          XL(RoundPx(r.Left + 0.1 * W)), XR(RoundPx(r.Right - 0.05 * W)), YT(RoundPx(r.Top + 0.1 * H)),
          YB(RoundPx(r.Bottom - 0.15 * H))
    {
    }
    int X(double x) const { return XR == XL ? 0 : RoundPx(XR - (XR - XL) * (1 - x)); }
    int Y(double y) const { return YB == YT ? 0 : RoundPx(YB - (YB - YT) * y); }
};

// Texts of the chart: with the brush of the moment, or always without background.
class Texts {
public:
    Texts(graph::ChartCanvas &cv, bool clear) : cv_(cv), clear_(clear) {}
    void out(int x, int y, const QString &text)
    {
        if (!clear_) {
            cv_.TextOut(x, y, text);
            return;
        }
        const bool before = cv_.BrushClear();
        cv_.SetBrushClear(true);
        cv_.TextOut(x, y, text);
        cv_.SetBrushClear(before);
    }

    // A text on a white ground of its own, whatever the brush: the grid lines it crosses stop at its letters.
    void onGround(int x, int y, const QString &text)
    {
        const bool before = cv_.BrushClear();
        const QColor colour = cv_.BrushColor();
        cv_.SetBrushColor(Qt::white);
        cv_.SetBrushClear(false);
        cv_.TextOut(x, y, text);
        cv_.SetBrushColor(colour);
        cv_.SetBrushClear(before);
    }

private:
    graph::ChartCanvas &cv_;
    bool clear_;
};

void Circle(graph::ChartCanvas &cv, int xc, int yc, int r) { cv.Ellipse({xc - r, yc - r, xc + r, yc + r}); }

// A box of the plot the grid lines stop short of (a label's letters); empty when none.
struct KeepOut {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
};

// A grid line of the plot from (x1, y1) to (x2, y2), upright or level, broken where it would cross the keep-out.
void GridLine(graph::ChartCanvas &cv, int x1, int y1, int x2, int y2, const KeepOut &k)
{
    if (k.empty()) {
        cv.Line(x1, y1, x2, y2);
        return;
    }
    if (x1 == x2 && x1 >= k.left && x1 <= k.right) {
        const int lo = std::min(y1, y2), hi = std::max(y1, y2);
        if (lo < k.top)
            cv.Line(x1, lo, x1, std::min(hi, k.top));
        if (hi > k.bottom)
            cv.Line(x1, std::max(lo, k.bottom), x1, hi);
        return;
    }
    if (y1 == y2 && y1 >= k.top && y1 <= k.bottom) {
        const int lo = std::min(x1, x2), hi = std::max(x1, x2);
        if (lo < k.left)
            cv.Line(lo, y1, std::min(hi, k.left), y1);
        if (hi > k.right)
            cv.Line(std::max(lo, k.right), y1, hi, y1);
        return;
    }
    cv.Line(x1, y1, x2, y2);
}

void DrawFrame(graph::ChartCanvas &cv, const Geometry &g, int XMax, Texts &t, const KeepOut &keepOut = {})
{
    cv.Rectangle({g.XL, g.YT, g.XR, g.YB});

    const int titleX = RoundPx(g.Left + 0.01 * g.W);
    // The axis caption, whose letters the scale labels keep clear of.
    struct Caption {
        int left, top, right, bottom;
    };
    std::vector<Caption> captions;
    const auto caption = [&](double fromBottom, const QString &text) {
        const int top = RoundPx(g.Bottom - fromBottom * g.H);
        t.out(titleX, top, text);
        captions.push_back({titleX, top, titleX + cv.TextWidth(text), top + cv.TextHeight(text)});
    };
    caption(0.8, QStringLiteral("針"));
    caption(0.6, QStringLiteral("入"));
    caption(0.4, QStringLiteral("度"));
    caption(0.99, QStringLiteral("(1/10mm)"));

    const QString axis = QStringLiteral("添加量（質量部：旧アス１００質量部に対して）％");
    t.out(RoundPx(g.Left + (g.W - cv.TextWidth(axis)) / 2.0), RoundPx(g.Bottom - 0.08 * g.H), axis);

    const double plotH = g.YB - g.YT;
    const QString ten = QStringLiteral("10");
    const int tenTop = g.Y(cv.TextHeight(ten) / 2.0 / plotH);
    t.out(g.X(-0.01) - cv.TextWidth(ten), tenTop, ten);

    cv.SetBrushClear(true);
    for (int v = 20; v <= 250; v += 10) {
        const int y = g.Y(TSaitenkaryo::ChartY(v));
        GridLine(cv, g.X(0), y, g.X(1), y, keepOut);
    }
    // The log axis crowds its labels below 100: one that would touch a label already set, or come within a quarter
    // of an em of a letter of the caption (a small chart's wide "150" beside "針"), is left out (its line stays).
    // "10" and "100" are set first, then the others from the bottom up.
    struct Label {
        int value, top, height;
    };
    std::vector<Label> labels;
    for (int v = 20; v <= 250; v += v < 100 ? 10 : 50) {
        const QString label = QString::number(v);
        labels.push_back({v, g.Y(TSaitenkaryo::ChartY(v) + cv.TextHeight(label) / 2.0 / plotH), cv.TextHeight(label)});
    }
    std::vector<std::pair<int, int>> taken{{tenTop, tenTop + cv.TextHeight(ten)}};
    const int clear = cv.TextWidth(QStringLiteral("0")) / 2; // a quarter of an em: closer, they read as one
    const auto place = [&](const Label &l) {
        for (const auto &[a, b] : taken)
            if (l.top < b && a < l.top + l.height)
                return;
        const QString label = QString::number(l.value);
        const int left = g.X(-0.01) - cv.TextWidth(label);
        for (const Caption &c : captions)
            if (l.top < c.bottom && c.top < l.top + l.height && left < c.right + clear)
                return;
        taken.push_back({l.top, l.top + l.height});
        t.out(left, l.top, label);
    };
    for (const Label &l : labels)
        if (l.value == 100)
            place(l);
    for (const Label &l : labels)
        if (l.value != 100)
            place(l);
    cv.SetBrushClear(false);

    t.out(g.X(0), g.Y(0), QStringLiteral("0"));
    const double plotW = g.XR - g.XL;
    for (int i = 1; i <= XMax - 1; ++i) {
        const int offset = RoundPx(plotW / XMax * i);
        const QString label = QString::number(i);
        t.out(g.X(-(cv.TextWidth(label) / 2.0) / plotW) + offset, g.Y(0), label);
        const int x = g.X(offset / plotW);
        GridLine(cv, x, g.Y(0), x, g.Y(1), keepOut);
    }
}

void Store(TISaitenkaryo &s, const TSaitenkaryo::Line &line)
{
    s.IZeroChi = line.zeroText;
    s.ISaiSeiTenkaRyo = line.amountText;
}

// The chart control's model without a window, for the read-off of methods 1 and 2.
class CurveModel : public graph::GraphModel {};

} // namespace

double TSaitenkaryo::ChartY(double penetration)
{
    const double lg = penetration > 0 ? std::log10(penetration) : 0.0;
    return (lg - 1) / (kLog250 - 1);
}

TSaitenkaryo::Line TSaitenkaryo::ComputeLine(const TISaitenkaryo &s, bool editflg)
{
    Line line;
    int xmax = 0;
    // The points are the rows with an amount and a penetration above 0 (the log axis has no place for 0 or less);
    // a row left blank is no point, wherever it stands.
    std::vector<Point> rows;
    for (int i = 0; i < 5; ++i) {
        const std::optional<double> a = graph::GraphModel::PlottedValue(s.ITenkaryo[i].str());
        const std::optional<double> p = graph::GraphModel::PlottedValue(s.ISinNyudo[i].str());
        if (a)
            xmax = std::max(xmax, int(std::clamp(std::trunc(1.33 * *a), -1e9, 1e9)));
        if (a && p && *p > 0)
            rows.push_back({*a, *p, 0, ChartY(*p)});
    }
    line.XMax = xmax < 10 ? 13 : xmax;
    for (Point &pt : rows)
        pt.x = pt.amount / line.XMax;
    line.n = int(rows.size());
    if (line.n < 2)
        return line;

    // Two points fix the line: the two there are; with three or more, the smallest amount and the middle of the
    // two largest.
    Point first, second;
    line.points = rows;
    if (line.n == 2) {
        first = line.points[0];
        second = line.points[1];
    } else {
        std::stable_sort(line.points.begin(), line.points.end(),
                         [](const Point &l, const Point &r) { return l.amount < r.amount; });
        first = line.points.front();
        const Point &u = line.points[size_t(line.n - 2)], &v = line.points[size_t(line.n - 1)];
        second.x = (u.x + v.x) / 2;
        second.y = (u.y + v.y) / 2;
    }

    double design = 0;
    if (!TryStrToFloat(s.ISekkei.str(), design)) {
        line.status = LineStatus::DesignNotNumber;
        return line;
    }
    line.hasDesign = true;
    line.yd = ChartY(design);
    if (second.x == first.x) {
        line.status = LineStatus::SameAmount;
        return line;
    }
    line.m = (second.y - first.y) / (second.x - first.x);
    line.b = first.y - line.m * first.x;
    line.status = LineStatus::Ok;

    line.zeroText = platform::FormatFloat(QStringLiteral("0"),
                                          RoundKeta(0, std::pow(10.0, 1 + (kLog250 - 1) * line.b)));
    if (editflg) {
        line.amount = StrToFloatOrZero(s.ISaiSeiTenkaRyo);
    } else if (line.m > 0) {
        line.amount = StrToFloatOrZero(OneDecimal(RoundKeta(1, line.XMax * (line.yd - line.b) / line.m)));
        // A design penetration below the line's penetration at amount 0 needs no additive: the amount is 0, not
        // the negative read-off.
        if (line.amount <= 0) {
            line.meetsDesign = line.yd < line.b;
            line.amount = 0;
        }
    } else {
        line.amount = 0;
    }
    line.xd = line.amount / line.XMax;
    line.amountText = OneDecimal(line.amount);
    return line;
}

TSaitenkaryo::LineStatus TSaitenkaryo::Compute(TISaitenkaryo &s, bool editflg)
{
    const Line line = ComputeLine(s, editflg);
    if (line.status == LineStatus::Ok)
        Store(s, line);
    return line.status;
}

QString TSaitenkaryo::MeetsDesignNote(const Line &line)
{
    if (line.status != LineStatus::Ok || !line.meetsDesign)
        return {};
    return QStringLiteral("添加量 0％ での針入度 %1 が設計針入度を上回り、回収アスファルトは再生添加剤なしで設計針入度を"
                          "満たしています。添加量は 0.0％ です。")
        .arg(line.zeroText);
}

QString TSaitenkaryo::AmountImpossible(const TISaitenkaryo &s)
{
    double amount = 0;
    if (!TryStrToFloat(s.ISaiSeiTenkaRyo.str(), amount) || amount >= 0)
        return {};
    const QString what = s.IHouhou == 2 ? QStringLiteral("RC混入率") : QStringLiteral("添加量");
    return QStringLiteral("「再生添加量の計算」の%1 %2％ は 0 未満で、ありえない値です。「再生添加量の計算」で%1を"
                          "見直してください（回収アスファルトが設計値を満たしているなら 0 です）。")
        .arg(what, s.ISaiSeiTenkaRyo.str().trimmed());
}

void TSaitenkaryo::DrawGraph(graph::ChartCanvas &cv, const graph::TRect &rct, int mode, bool editflg,
                             TISaitenkaryo &s, bool textsClear)
{
    if (mode != 1 && mode != 2)
        mode = 0;
    const Geometry g(rct);
    const Line line = ComputeLine(s, editflg);
    Texts t(cv, textsClear);
    // The frame, its grid and the lines are the chart's plot: a label keeps clear of them, whatever its ground. The
    // points are not: one at the amount 0 stands on the axis.
    std::optional<graph::PlotAreaScope> plot(std::in_place, cv, graph::TRect{g.XL, g.YT, g.XR, g.YB});
    // The read-off's label stands right of the amount's line, above a leader to it; the grid lines stop short of its
    // letters, which no place between them would hold.
    const QString label = QStringLiteral("添加量") + line.amountText + QStringLiteral("％");
    const int lx = g.X(line.xd + 0.05), ly = g.Y(0.1);
    const int labelTop = ly - (cv.TextHeight(label) + 2);
    KeepOut keepOut;
    if (mode != 1 && line.status == LineStatus::Ok) {
        const int spare = std::max(2, cv.TextHeight(label) / 6);
        keepOut = {lx - spare, labelTop - spare, lx + cv.TextWidth(label) + spare, ly - 1};
    }
    if (mode != 2)
        DrawFrame(cv, g, line.XMax, t, keepOut);
    if (mode == 1 || line.n < 2)
        return;

    if (line.status == LineStatus::DesignNotNumber)
        throw platform::CommandError(
            QStringLiteral("設計値「%1」が数値ではないため、再生添加量を計算できません。").arg(s.ISekkei.str()));
    GridLine(cv, g.X(0), g.Y(line.yd), g.X(1), g.Y(line.yd), keepOut);
    if (line.status == LineStatus::SameAmount)
        throw platform::CommandError(QStringLiteral("直線を決める2点の添加量が同じため、再生添加量を計算できません。"));

    const double m = line.m, b = line.b;
    const int r = int(cv.TextWidth(QStringLiteral("0")) / 2);
    int startX, startY;
    if (line.n >= 3 || b > 0) {
        startX = g.X(0);
        startY = g.Y(b);
    } else {
        startX = g.X(m > 0 ? -b / m : -b);
        startY = g.Y(0);
    }
    int endX, endY;
    if (m + b < 1) {
        endX = g.X(1);
        endY = g.Y(m + b);
    } else {
        endX = g.X(m > 0 ? (1 - b) / m : 1 - b);
        endY = g.Y(1);
    }
    cv.Line(startX, startY, endX, endY);
    cv.SetPenColor(QColor(255, 0, 0));
    cv.Line(g.X(line.xd), g.Y(0), g.X(line.xd), g.Y(1));
    cv.SetPenColor(Qt::black);
    plot.reset();
    if (line.n == 2) {
        cv.SetBrushColor(Qt::black);
        Circle(cv, startX, startY, r);
        Circle(cv, g.X(line.points[1].x), g.Y(line.points[1].y), r);
    }
    Store(s, line);

    cv.SetBrushColor(Qt::white);
    if (line.n >= 3)
        for (const Point &p : line.points)
            Circle(cv, g.X(p.x), g.Y(p.y), r);
    if (line.n != 3)
        Circle(cv, g.X(line.xd), g.Y(line.yd), r);

    cv.Line(g.X(line.xd), g.Y(0), lx, ly);
    cv.Line(lx, ly, lx + cv.TextWidth(label), ly);
    t.onGround(lx, labelTop, label);
}

void TSaitenkaryo::DrawGraph(platform::TplPrev &pl, const graph::TRect &rct, int mode, bool editflg,
                             TISaitenkaryo &s)
{
    graph::PageChartCanvas cv(pl.Canvas());
    DrawGraph(cv, rct, mode, editflg, s, true);
}

void TSaitenkaryo::DrawGraph(graph::ChartCanvas &cvs, const graph::TRect &rct, int mode, bool editflg)
{
    DrawGraph(cvs, rct, mode, editflg, PrintHaigoritu().PData.ISaitenkaryo);
}

void TSaitenkaryo::DrawGraph(platform::TplPrev &pl, const graph::TRect &rct, int mode, bool editflg)
{
    DrawGraph(pl, rct, mode, editflg, PrintHaigoritu().PData.ISaitenkaryo);
}

int TSaitenkaryo::FillCurve(graph::GraphModel &g, const TISaitenkaryo &s)
{
    g.LagCheck = true;
    g.DrawMode = 1;
    g.MokuhyoKugekirituFlg = true;
    g.RangeYSetCheck = false;
    g.RangeYSet = {0, 0};
    // A row with both values is a point, in the typed order; a row left blank (or half blank) has none.
    std::vector<graph::GraphModel::PositionValue> rows;
    for (int i = 0; i < 5; ++i)
        rows.push_back({graph::GraphModel::PlottedValue(s.ITenkaryo[i].str()),
                        graph::GraphModel::PlottedValue(s.ISinNyudo[i].str())});
    const int count = g.SetPoints(rows);
    const double design = StrToFloatOrZero(s.ISekkei);
    g.RangeY = {design, design};
    g.Kind = ReadSettingString(QStringLiteral("MrsLineIsRag2")) == QLatin1String("true") ? 3 : 2;
    g.MokuhyoKugekiritu = design;
    return count;
}

QString TSaitenkaryo::CurveAmount(const TISaitenkaryo &s, double atais, bool f1f, const QString &previous)
{
    CurveModel model;
    if (FillCurve(model, s) < 2)
        return QString(); // no curve through fewer than two points, so no amount
    const graph::GraphModel::Curve curve = model.ComputeCurve(model.SelectedCurve(), {0, 0, 340, 273},
                                                              graph::GraphModel::TargetRule::Additive, atais, f1f);
    return curve.crossing > 0 ? OneDecimal(curve.crossing) : previous;
}

void TSaitenkaryo::ISaitenClear(TIPData &d) const
{
    TISaitenkaryo &s = d.ISaitenkaryo;
    for (auto &t : s.ITenkaryo)
        t.clear();
    for (auto &t : s.ISinNyudo)
        t.clear();
    s.ISekkei.clear();
    s.ISaiSeiTenkaRyo.clear();
    s.IZeroChi.clear();
}

QString TSaitenkaryo::LastInputName(int method)
{
    switch (method) {
    case 1: return QStringLiteral("LASTTENKARYODATATen");
    case 2: return QStringLiteral("LASTTENKARYODATARC");
    default: return QStringLiteral("LASTTENKARYODATA");
    }
}

QString TSaitenkaryo::JoinLastInput(const LastInput &fields)
{
    QString text;
    for (const QString &f : fields)
        text += f + QLatin1Char('/');
    return text;
}

TSaitenkaryo::LastInput TSaitenkaryo::SplitLastInput(const QString &text)
{
    LastInput fields;
    QStringList pieces = text.split(QLatin1Char('/'));
    pieces.removeLast(); // the piece after the last "/" is not a field
    for (int i = 0; i < int(fields.size()) && i < pieces.size(); ++i)
        fields[size_t(i)] = pieces[i];
    return fields;
}

TSaitenkaryo &Saitenkaryo()
{
    static TSaitenkaryo instance;
    return instance;
}
