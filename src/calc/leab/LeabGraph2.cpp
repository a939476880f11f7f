#include "calc/leab/LeabGraph2.h"

#include <optional>
#include <vector>

#include "calc/leab/LeabMarshall.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/SettingsStore.h"
#include "graph/TMGraph.h"
#include "platform/DelphiFormat.h"
#include "record/LeabRecords.h"
#include "core/NumberShorthands.h"

namespace {

using shorthand::N;
QString F3(double x) { return platform::FormatFloat(QStringLiteral("0.000"), x); }

bool Placed(const TIMrsLEAB2 &m, int k) { return !m.MoveAtaiX[k].isEmpty() && !m.MoveAtaiY[k].isEmpty(); }

// A point stands where the user dragged it while its placed degree differs from the value the series had when the
// graph last took it (AtaiY): so a point that was only clicked, or put back by "グラフ初期化", follows new results,
// and a dragged one keeps its place through any number of refreshes, a save and a reopening.
bool Dragged(const TIMrsLEAB2 &m, int k) { return Placed(m, k) && F3(N(m.MoveAtaiY[k])) != F3(N(m.AtaiY[k])); }

// A value of the chart as a record keeps it, or none for a blank (or no number).
std::optional<double> Value(const QString &text) { return graph::GraphModel::PlottedValue(text); }

// The temperature of series k when it has one above 0: only such a series is a point of the chart.
std::optional<double> Temperature(const QString &text)
{
    const std::optional<double> t = Value(text);
    return t && *t > 0 ? t : std::nullopt;
}

// A result as the chart takes it, "0.000"; a blank result stays blank (it has no point, not one at 0).
QString Taken(const QString &result)
{
    const std::optional<double> v = Value(result);
    return v ? F3(*v) : QString();
}

void TakeResult(TIMrsLEAB2 &m, int k)
{
    m.AtaiX[k] = Taken(m.IMrsKekkaTsujyoOndo[k].str());
    m.AtaiY[k] = Taken(m.IMrsKekkaTsujyoShimekatamedo[k].str());
}

void PrepareAndLoad(TIMrsLEAB2 &m, TMGraph &g, const QString &tolerance)
{
    m.IShimekatameMokuhyo = tolerance;
    LeabGraphPrepare(g, m);
    LeabGraphLoad(g, m);
}

} // namespace

QString LeabRollingRange(double a, double b)
{
    QString ta = platform::Format(QStringLiteral("%1.0f"), graph::GraphModel::KetaM(a));
    QString tb = platform::Format(QStringLiteral("%1.0f"), graph::GraphModel::KetaM(b));
    if (N(tb) < N(ta))
        std::swap(ta, tb);
    return ta + QLatin1Char('_') + tb;
}

int LeabGraphPrepare(TMGraph &g, const TIMrsLEAB2 &m)
{
    g.SetOverRange(false);
    g.LagCheck = false;
    g.DrawMode = 1;
    g.RangeYSetCheck = false;
    g.RangeYSet = {105, 95};
    const QString band = LeabShimekatameRange(m.IShimekatameMokuhyo);
    const double lower = GetRangeMin(band), upper = GetRangeMax(band);
    std::vector<graph::GraphModel::PositionValue> series;
    for (int k = 0; k < 5; ++k)
        series.push_back({Temperature(m.AtaiX[k].str()), lower > 0 ? lower : (k + 1) / 10.0});
    const int n = g.SetPoints(series);
    g.RangeY = {upper, lower};
    g.Kind = ReadSettingString(QStringLiteral("MrsLineIsRag2")) == QLatin1String("true") ? 3 : 2;
    return n;
}

void LeabGraphLoad(TMGraph &g, const TIMrsLEAB2 &m)
{
    g.RangeYSetCheck = false;
    g.RangeYSet = {0, 0};
    // A series is a point when it has a temperature and a compaction degree; a dragged one stands where it was
    // dragged. A blank degree has no point (it would pull the curve and the axis down to 0).
    std::vector<graph::GraphModel::PositionValue> series;
    for (int k = 0; k < 5; ++k) {
        if (!Temperature(m.AtaiX[k].str()) || !Value(m.AtaiY[k].str()))
            series.push_back({});
        else if (Dragged(m, k))
            series.push_back({Value(m.MoveAtaiX[k].str()), Value(m.MoveAtaiY[k].str())});
        else
            series.push_back({Value(m.AtaiX[k].str()), Value(m.AtaiY[k].str())});
    }
    g.SetPoints(series);
    const QString band = LeabShimekatameRange(m.IShimekatameMokuhyo);
    g.RangeY = {GetRangeMax(band), GetRangeMin(band)};
}

QString LeabGraphRollingRange(const TMGraph &g)
{
    // The control reports 0, 0 when there is no point or the curve never enters the band: no temperature then,
    // rather than "0_0" on the sheet.
    if (g.RangeX[0] == 0 && g.RangeX[1] == 0)
        return QString();
    return LeabRollingRange(g.RangeX[0], g.RangeX[1]);
}

void LeabGraphTakeResults(TIMrsLEAB2 &m, TMGraph &g, const QString &tolerance)
{
    for (int k = 0; k < 5; ++k) {
        // A release keeps the chart in MoveAtaiX/MoveAtaiY already; a chart moved otherwise is taken here, from
        // the point that stands for series k.
        const int i = g.PointOf(k);
        if (i >= 0 && F3(g.PVal[i].Y) != F3(N(Dragged(m, k) ? m.MoveAtaiY[k] : m.AtaiY[k]))) {
            m.MoveAtaiX[k] = F3(g.TVal[i].X);
            m.MoveAtaiY[k] = F3(g.PVal[i].Y);
        }
        if (!Dragged(m, k)) {
            m.MoveAtaiX[k].clear();
            m.MoveAtaiY[k].clear();
        }
        TakeResult(m, k);
    }
    PrepareAndLoad(m, g, tolerance);
}

void LeabGraphResetToResults(TIMrsLEAB2 &m, TMGraph &g, const QString &tolerance)
{
    for (int k = 0; k < 5; ++k) {
        TakeResult(m, k);
        m.MoveAtaiX[k] = m.AtaiX[k];
        m.MoveAtaiY[k] = m.AtaiY[k];
    }
    PrepareAndLoad(m, g, tolerance);
}

void LeabGraphForgetDrags(TIMrsLEAB2 &m, TMGraph &g)
{
    for (int k = 0; k < 5; ++k) {
        m.MoveAtaiX[k].clear();
        m.MoveAtaiY[k].clear();
    }
    LeabGraphLoad(g, m);
}

void LeabGraphRelease(TIMrsLEAB2 &m, TMGraph &g)
{
    for (int i = 0; i < g.DataCount(); ++i) {
        const int k = g.PointSource[size_t(i)];
        if (k < 0 || k >= 5)
            continue;
        g.TVal[i].X = g.PVal[i].X;
        g.PVal[i].Y = g.TVal[i].Y;
        m.MoveAtaiX[k] = F3(g.TVal[i].X);
        m.MoveAtaiY[k] = F3(g.PVal[i].Y);
    }
}

void LeabGraphSavePoints(TIMrsLEAB2 &m, const TMGraph &g)
{
    for (int k = 0; k < 5; ++k) {
        m.AtaiX[k] = m.IMrsKekkaTsujyoOndo[k].str();
        m.AtaiY[k] = m.IMrsKekkaTsujyoShimekatamedo[k].str();
        // A series without a point has no place on the chart to keep.
        const int i = g.PointOf(k);
        m.MoveAtaiX[k] = i >= 0 ? F3(g.TVal[size_t(i)].X) : QString();
        m.MoveAtaiY[k] = i >= 0 ? F3(g.TVal[size_t(i)].Y) : QString();
    }
}
