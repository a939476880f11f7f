#include "calc/marshall/MrsSim2Calc.h"

#include <cmath>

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
    const double s = a / (v + a) * 100;
    return std::isfinite(s) ? s : 0;
}

} // namespace

void Sim2KeisanSub1(Sim2Row &row, double D, double P, double A)
{
    const double rho = StrToFloatOrZero(row[1]);
    const double v = D == 0 ? 0 : RoundKeta(1, (1 - rho / D) * 100);
    if (v != 0) {
        row[2] = FormatFloat(QStringLiteral("0.0"), v);
        const double a = RoundKeta(1, asphaltVolume(rho, P, A));
        row[3] = FormatFloat(QStringLiteral("0.0"), RoundKeta(1, saturation(v, a)));
    } else {
        row[2].clear();
        row[3].clear();
    }
}

void Sim2KeisanSub2(Sim2Row &row, double D, double P, double A)
{
    const double v = StrToFloatOrZero(row[2]);
    const double rho = D == 0 ? 0 : RoundKeta(3, D * (100 - v) / 100);
    if (rho != 0) {
        row[1] = FormatFloat(QStringLiteral("0.000"), rho);
        const double a = RoundKeta(1, asphaltVolume(rho, P, A));
        row[3] = FormatFloat(QStringLiteral("0.0"), RoundKeta(1, saturation(v, a)));
    } else {
        row[1].clear();
        row[3].clear();
    }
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
