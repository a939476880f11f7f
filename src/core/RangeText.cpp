#include "core/RangeText.h"

#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "platform/Random.h"

#include <cmath>

namespace {
const QString kSep = QStringLiteral("_");

bool isNoRange(const QString &s) { return s.isEmpty() || s == QLatin1String("-"); }
} // namespace

double GetRangeMin(const QString &s)
{
    if (isNoRange(s))
        return kRangeNoLower;
    const qsizetype p = s.indexOf(kSep);
    if (p < 0) {
        double v = 0;
        return TryStrToFloat(s, v) ? v : kRangeNoLower;
    }
    if (p == 0)
        return kRangeNoLower;
    const double lo = StrToFloatNumOnly(s.left(p));
    if (p == s.size() - 1)
        return lo;
    return std::min(lo, StrToFloatNumOnly(s.mid(p + 1)));
}

double GetRangeMax(const QString &s)
{
    if (isNoRange(s))
        return kRangeNoUpper;
    const qsizetype p = s.indexOf(kSep);
    if (p < 0)
        return StrToFloatNumOnly(s);
    if (p == s.size() - 1)
        return kRangeNoUpper;
    if (p == 0) {
        double v = 0;
        return TryStrToFloat(s.mid(1), v) ? v : kRangeNoUpper;
    }
    return std::max(StrToFloatNumOnly(s.left(p)), StrToFloatNumOnly(s.mid(p + 1)));
}

bool IsInKikakuRange(const QString &range, const QString &value)
{
    if (isNoRange(range) || isNoRange(value))
        return true;
    const QString lo = GetStrBefore(range, kSep);
    const QString hi = GetStrAfter(range, kSep);
    const double v = StrToFloatOrZero(value);
    const double a = StrToFloatOrZero(lo);
    const double b = StrToFloatOrZero(hi);
    if (!lo.isEmpty() && !hi.isEmpty())
        return std::min(a, b) <= v && v <= std::max(a, b);
    if (!lo.isEmpty())
        return v >= a;
    if (!hi.isEmpty())
        return v <= b;
    return false;
}

namespace {
QString formatRange(const QString &s, const QString &unit)
{
    if (s.size() <= 1)
        return QString();
    const qsizetype p = s.indexOf(kSep);
    if (p < 0)
        return s;
    if (p == s.size() - 1)
        return s.left(p) + unit + QStringLiteral("以上");
    if (p == 0)
        return s.mid(1) + unit + QStringLiteral("以下");
    return s.left(p) + QStringLiteral("～") + s.mid(p + 1) + unit;
}
} // namespace

QString FormatKikakuRange(const QString &s) { return formatRange(s, QString()); }

QString FormatKikakuRangeOndo(const QString &s) { return formatRange(s, QStringLiteral("℃")); }

double RandomInRange(const QString &s)
{
    const QString lo = GetStrBefore(s, kSep);
    const double b = StrToFloatOrZero(GetStrAfter(s, kSep));
    if (lo.isEmpty())
        return b;
    const double a = StrToFloatOrZero(lo);
    const double m = std::min(a, b);
    return m + platform::Random() * (std::max(a, b) - m);
}

float RandomInRangeNum(const QString &s)
{
    if (!s.contains(kSep))
        return float(StrToFloatNumOnly(s));
    const float a = float(StrToFloatNumOnly(GetDelimitedField(s, kSep, 1)));
    const float b = float(StrToFloatNumOnly(GetDelimitedField(s, kSep, 2)));
    return RandomBetween(std::min(a, b), std::max(a, b));
}

float RandomBetween(float a, float b) { return float(a + platform::Random() * std::fabs(b - a)); }
