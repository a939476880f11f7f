#include "calc/marshall/MrsSim2Graphs.h"

#include <exception>

#include "calc/marshall/MrsSim2Calc.h"
#include "calc/marshall/MrsZuhyo.h"
#include "calc/marshall/TMrs.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/SettingsStore.h"
#include "graph/TMGraph.h"
#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "platform/Grid.h"
#include "record/TIPData.h"

namespace {
bool isTrue(const char *key) { return ReadSettingString(QString::fromLatin1(key)) == QStringLiteral("true"); }
} // namespace

void Sim2DrawGraph(TMGraph &g)
{
    try {
        g.SetRanges(g.Canvas(), g.ClipRect());
    } catch (const std::exception &) {
        // Points that give no range (the saturation of empty rows, for one) are drawn as they are.
    }
    g.Kind = isTrue("MrsLineIsRag2") ? 3 : 2;
    g.DrawLines(g.Canvas(), g.ClipRect());
    g.update();
}

void Sim2GraphInit(TMGraph &g, TIPData &d, int property)
{
    int n = 0;
    for (int q = 0; q < 9; ++q)
        if (StrToFloatOrZero(d.IMrs.IMrsData[q].IAsRyo.str()) > 0)
            ++n;
    // The graphs are formed over the contents in block order: contents that do not rise give no points, so no
    // curve, no range and no set content (MrsContentsNotRising says which).
    if (!MrsContentsNotRising(d).isEmpty())
        n = 0;
    d.IMrsZuhyo.IOverRange = false;
    g.SetDataCount(n);
    g.SetOverRange(false);
    g.LagCheck = isTrue("MrsLineIsRag") || isTrue("MrsLineIsRag2");
    g.DrawMode = 1;
    g.RangeYSetCheck = d.IMrsGraphYRangeCheck;
    g.RangeYSet = d.IMrsGraphYRangeCheck
                      ? std::array<double, 2>{StrToFloatOrZero(d.IMrsGraphYRangeMax[property].str()),
                                              StrToFloatOrZero(d.IMrsGraphYRangeMin[property].str())}
                      : std::array<double, 2>{0, 0};
    for (int q = 0; q < n; ++q) {
        const double x = StrToFloatOrZero(d.IMrs.IMrsData[q].IAsRyo.str());
        g.TVal[size_t(q)].X = x;
        g.PVal[size_t(q)].X = x;
    }
    const QString criterion = d.KonGouKikaku.Kikakuti2[property].str();
    g.RangeY = {GetRangeMax(criterion), GetRangeMin(criterion)};
    Sim2DrawGraph(g);
}

void Sim2FollowDrag(const std::array<TMGraph *, 3> &g, int kind, int released, const TIPData &d)
{
    const double A = StrToFloatOrZero(d.IMrs.IAsHijyu.str());
    TMGraph &r = *g[size_t(released)];
    const int n = g[0]->DataCount();
    QString why;
    for (int i = 0; i < n && i < 9; ++i) {
        const size_t q = size_t(i);
        r.TVal[q].X = r.PVal[q].X;
        // A density or voids dragged to where no mix can be (a density above the theoretical one, voids below 0)
        // is refused: the point goes back, nothing follows it, and the first is said once every point is placed.
        // A point not moved is as it was.
        if (kind == 0 && r.TVal[q].Y != r.PVal[q].Y) {
            const double D = StrToFloatOrZero(d.IMrs.IMrsData[i].IRironMitudo.str());
            const double x = r.PVal[q].X, y = r.TVal[q].Y;
            const Sim2Follow f = released == 0 ? Sim2FromDensity(y, D, x, A) : Sim2FromVoids(y, D, x, A);
            if (const QString w = MrsJudgeContentFigures(platform::FormatFloat(QStringLiteral("0.0#"), x), D,
                                                         f.density, f.voids, A, f.saturation)
                                      .why;
                !w.isEmpty()) {
                r.TVal[q].Y = r.PVal[q].Y;
                if (why.isEmpty())
                    why = w;
                continue;
            }
        }
        r.PVal[q].Y = r.TVal[q].Y;
        const auto set = [&](int k, double y) {
            g[size_t(k)]->TVal[q].X = g[size_t(k)]->PVal[q].X;
            g[size_t(k)]->TVal[q].Y = y;
            g[size_t(k)]->PVal[q].Y = y;
        };
        if (kind == 0) {
            const double D = StrToFloatOrZero(d.IMrs.IMrsData[i].IRironMitudo.str());
            const double x = r.PVal[q].X;
            const Sim2Follow f = released == 0 ? Sim2FromDensity(r.PVal[q].Y, D, x, A)
                                               : Sim2FromVoids(r.PVal[q].Y, D, x, A);
            set(released == 0 ? 1 : 0, released == 0 ? f.voids : f.density);
            set(2, f.saturation);
        } else {
            set(2, Sim2SbyF(g[0]->PVal[q].Y, g[1]->PVal[q].Y));
        }
    }
    if (!why.isEmpty())
        throw platform::CommandError(why);
}

void Sim2RecalcRows(platform::Grid *grid, int lastRow, int sub, const TIPData &d)
{
    QString why;
    const double A = StrToFloatOrZero(d.IMrs.IAsHijyu.str());
    for (int row = 1; row <= lastRow && row <= 13; ++row) {
        const int i = row - 1;
        const TIMrsData &b = d.IMrs.IMrsData[i];
        const double D = StrToFloatOrZero(b.IRironMitudo.str());
        const double P = StrToFloatOrZero(i <= 8 ? b.IAsRyo.str() : d.ISitunai.IAsRyo.str());
        Sim2Row r;
        for (int c = 0; c < 7; ++c)
            r[size_t(c)] = grid->cells(c, row);
        QString w;
        if (sub == 1)
            w = Sim2KeisanSub1(r, D, P, A);
        else if (sub == 2)
            w = Sim2KeisanSub2(r, D, P, A);
        else if (sub == 3)
            Sim2KeisanSub3(r);
        // The S/F changes no volumetric figure: the row's are judged as they stand.
        if (sub != 1 && sub != 2)
            w = Sim2JudgeRow(r, D, P, A);
        if (why.isEmpty())
            why = w;
        for (int c = 1; c < 7; ++c)
            grid->setCells(c, row, r[size_t(c)]);
    }
    if (!why.isEmpty())
        throw platform::CommandError(why);
}
