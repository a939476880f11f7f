#include "graph/GraphNumbers.h"

#include <cmath>

#include "core/SettingsStore.h"

namespace graph {

namespace {

// Rounds a scaled value whose binary form may sit a hair off the decimal it stands for (2.345 is stored as
// 2.34499…): the tie test allows for that hair.
double roundScaled(double s, bool halfEven)
{
    const double fl = std::floor(s);
    const double frac = s - fl;
    const double eps = 1e-9 * std::max(1.0, std::fabs(s));
    if (std::fabs(frac - 0.5) <= eps) {
        if (halfEven)
            return std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1.0;
        return s < 0 ? fl : fl + 1.0;
    }
    return frac < 0.5 ? fl : fl + 1.0;
}

} // namespace

double roundKeta(int n, double x)
{
    if (!std::isfinite(x))
        return x;
    const double p = std::pow(10.0, n);
    const double s = x * p;
    if (std::fabs(s) > 1e15)
        return x;
    const bool halfEven = ReadSettingString(QStringLiteral("RoundON")) == QLatin1String("TRUE");
    return roundScaled(s, halfEven) / p;
}

QString formatFloat(const QString &mask, double x)
{
    const int dot = mask.indexOf(QLatin1Char('.'));
    const int decimals = dot < 0 ? 0 : int(mask.size()) - dot - 1;
    const double p = std::pow(10.0, decimals);
    double s = x * p;
    if (std::fabs(s) < 1e15)
        s = roundScaled(s, false);
    double v = s / p;
    if (v == 0.0)
        v = 0.0; // no "-0.0"
    return QString::number(v, 'f', decimals);
}

QString floatToStr(double x)
{
    if (x == 0.0)
        return QStringLiteral("0");
    QString t = QString::number(x, 'g', 15);
    if (t.contains(QLatin1Char('e'))) {
        // The toolkit writes "1E+20"; keep the exponent upper case without a leading zero.
        t = t.toUpper();
    }
    return t;
}

double strToFloatOrZero(const QString &s)
{
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

double strToFloatNumOnly(const QString &s)
{
    QString kept;
    for (const QChar c : s)
        if (c == QLatin1Char('-') || c == QLatin1Char('.') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            kept += c;
    return strToFloatOrZero(kept);
}

} // namespace graph
