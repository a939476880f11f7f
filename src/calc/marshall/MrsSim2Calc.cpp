/*
 * Recomputes the dependent figures of one simulated mix when its density, voids, stability or flow
 * changes. The Keisan functions work on a row's texts and round each step before the next uses it;
 * the two volumetric ones also blank figures that are refused and return why. The Follow functions
 * work on unrounded numbers and judge nothing. Both sides hold the same volumetric formulas, so a
 * change to one has to be made to the other.
 */
#include "calc/marshall/MrsSim2Calc.h"

#include <cmath>

#include "calc/marshall/MrsZuhyo.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/DelphiFormat.h"

using platform::FormatFloat;

namespace {

double asphaltVolume(double rho, double P, double A)
{
    if (A == 0)
        return 0;
    const double a = rho * P / A;
    return std::isfinite(a) ? a : 0;
}

double saturation(double v, double a)
{
    // With v and a both 0 this is 0/0, a NaN, which the next line turns into 0.
    const double s = a / (v + a) * 100;
    return std::isfinite(s) ? s : 0;
}

MrsContentFigures judgeRow(const Sim2Row &row, double D, double P, double A, const QString &entries)
{
    return MrsJudgeContentTexts(FormatFloat(QStringLiteral("0.0#"), P), D, row[1], row[2], row[3], A, entries);
}

// The row's density, voids and saturation as computed, judged (Sim2JudgeRow): what is formed from a figure no mix
// can have is left blank (the cell `formed` and the saturation, or the saturation alone), the entry typed stays.
// Returns why.
QString judged(Sim2Row &row, double D, double P, double A, int formed, const QString &entries)
{
    // Judged on the texts just written, so this has to come before any cell is cleared.
    const MrsContentFigures f = judgeRow(row, D, P, A, entries);
    if (!f.volumetric)
        row[size_t(formed)].clear();
    if (!f.saturation)
        row[3].clear();
    return f.why;
}

} // namespace

QString Sim2JudgeRow(const Sim2Row &row, double D, double P, double A, const QString &entries)
{
    return judgeRow(row, D, P, A, entries).why;
}

QString Sim2KeisanSub1(Sim2Row &row, double D, double P, double A)
{
    const double rho = StrToFloatOrZero(row[1]);
    // Rounded before it is tested: with D 2.450 a density of 2.350 gives 4.1, while 2.449 gives
    // 0.0 and so empties voids and saturation.
    const double v = D == 0 ? 0 : RoundKeta(1, (1 - rho / D) * 100);
    // Without a density (blank or 0) there are no voids to form.
    if (v != 0 && rho != 0) {
        row[2] = FormatFloat(QStringLiteral("0.0"), v);
        // Continuing with P 5.5 and A 1.030: the asphalt volume is 12.5 and the saturation 12.5 /
        // 16.6, or 75.3.
        const double a = RoundKeta(1, asphaltVolume(rho, P, A));
        row[3] = FormatFloat(QStringLiteral("0.0"), RoundKeta(1, saturation(v, a)));
        return judged(row, D, P, A, 2, {});
    }
    row[2].clear();
    row[3].clear();
    return {};
}

QString Sim2KeisanSub2(Sim2Row &row, double D, double P, double A)
{
    // Blank voids read as 0, so the density is formed as D itself and then judged.
    const double v = StrToFloatOrZero(row[2]);
    const double rho = D == 0 ? 0 : RoundKeta(3, D * (100 - v) / 100);
    if (rho != 0) {
        row[1] = FormatFloat(QStringLiteral("0.000"), rho);
        const double a = RoundKeta(1, asphaltVolume(rho, P, A));
        row[3] = FormatFloat(QStringLiteral("0.0"), RoundKeta(1, saturation(v, a)));
        return judged(row, D, P, A, 1, QStringLiteral("空隙率 %1％").arg(row[2].trimmed()));
    }
    row[1].clear();
    row[3].clear();
    return {};
}

void Sim2KeisanSub3(Sim2Row &row)
{
    const double S = StrToFloatOrZero(row[4]);
    const double F = StrToFloatOrZero(row[5]);
    if (F != 0)
        row[6] = FormatFloat(QStringLiteral("0.00"), RoundKeta(2, S / F));
    else
        row[6].clear();
}

namespace {

Sim2Follow follow(double rho, double v, double x, double A)
{
    const double a = A == 0 || !std::isfinite(x * rho / A) ? 0 : x * rho / A;
    // Equals a / (v + a) * 100. With a at 0 the inner division gives infinity and the result is 0;
    // with v at 0 too it is NaN, caught below.
    double sat = 100 / (v / a + 1);
    if (!std::isfinite(sat))
        sat = 0;
    return {rho, v, sat};
}

} // namespace

Sim2Follow Sim2FromDensity(double rho, double D, double x, double A)
{
    const double v = D == 0 ? 0 : (1 - rho / D) * 100;
    return follow(rho, v, x, A);
}

Sim2Follow Sim2FromVoids(double v, double D, double x, double A)
{
    return follow((1 - v / 100) * D, v, x, A);
}

double Sim2SbyF(double stability, double flow) { return flow == 0 ? 0 : stability / flow; }
