#include "calc/leab/LeabGraph2.h"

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

void SetPoint(TMGraph &g, int k, double x, double y)
{
    g.PVal[k] = {x, y};
    g.TVal[k] = g.PVal[k];
}

void TakeResult(TIMrsLEAB2 &m, int k)
{
    m.AtaiX[k] = F3(N(m.IMrsKekkaTsujyoOndo[k]));
    m.AtaiY[k] = F3(N(m.IMrsKekkaTsujyoShimekatamedo[k]));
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
    int n = 0;
    for (int k = 0; k < 5; ++k)
        if (N(m.AtaiX[k]) > 0)
            ++n;
    g.SetDataCount(n);
    g.SetOverRange(false);
    g.LagCheck = false;
    g.DrawMode = 1;
    g.RangeYSetCheck = false;
    g.RangeYSet = {105, 95};
    const QString band = LeabShimekatameRange(m.IShimekatameMokuhyo);
    const double lower = GetRangeMin(band), upper = GetRangeMax(band);
    for (int k = 0; k < n; ++k)
        SetPoint(g, k, N(m.AtaiX[k]), lower > 0 ? lower : (k + 1) / 10.0);
    g.RangeY = {upper, lower};
    g.Kind = ReadSettingString(QStringLiteral("MrsLineIsRag2")) == QLatin1String("true") ? 3 : 2;
    return n;
}

void LeabGraphLoad(TMGraph &g, const TIMrsLEAB2 &m)
{
    g.RangeYSetCheck = false;
    g.RangeYSet = {0, 0};
    for (int k = 0; k < g.DataCount() && k < 5; ++k) {
        if (Dragged(m, k))
            SetPoint(g, k, N(m.MoveAtaiX[k]), N(m.MoveAtaiY[k]));
        else
            SetPoint(g, k, N(m.AtaiX[k]), N(m.AtaiY[k]));
    }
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
        // A release keeps the chart in MoveAtaiX/MoveAtaiY already; a chart moved otherwise is taken here.
        if (k < g.DataCount() && F3(g.PVal[k].Y) != F3(N(Dragged(m, k) ? m.MoveAtaiY[k] : m.AtaiY[k]))) {
            m.MoveAtaiX[k] = F3(g.TVal[k].X);
            m.MoveAtaiY[k] = F3(g.PVal[k].Y);
        }
        if (!Dragged(m, k)) {
            m.MoveAtaiX[k].clear();
            m.MoveAtaiY[k].clear();
        }
        TakeResult(m, k);
        if (Dragged(m, k))
            SetPoint(g, k, N(m.MoveAtaiX[k]), N(m.MoveAtaiY[k]));
        else
            SetPoint(g, k, N(m.AtaiX[k]), N(m.AtaiY[k]));
    }
    PrepareAndLoad(m, g, tolerance);
}

void LeabGraphResetToResults(TIMrsLEAB2 &m, TMGraph &g, const QString &tolerance)
{
    for (int k = 0; k < 5; ++k) {
        TakeResult(m, k);
        m.MoveAtaiX[k] = m.AtaiX[k];
        m.MoveAtaiY[k] = m.AtaiY[k];
        SetPoint(g, k, N(m.AtaiX[k]), N(m.AtaiY[k]));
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
    for (int k = 0; k < g.DataCount() && k < 5; ++k) {
        g.TVal[k].X = g.PVal[k].X;
        g.PVal[k].Y = g.TVal[k].Y;
        m.MoveAtaiX[k] = F3(g.TVal[k].X);
        m.MoveAtaiY[k] = F3(g.PVal[k].Y);
    }
}

void LeabGraphSavePoints(TIMrsLEAB2 &m, const TMGraph &g)
{
    for (int k = 0; k < 5; ++k) {
        m.AtaiX[k] = m.IMrsKekkaTsujyoOndo[k].str();
        m.AtaiY[k] = m.IMrsKekkaTsujyoShimekatamedo[k].str();
        m.MoveAtaiX[k] = F3(g.TVal[k].X);
        m.MoveAtaiY[k] = F3(g.TVal[k].Y);
    }
}
