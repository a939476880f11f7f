#include "core/Rounding.h"

#include "core/SettingsStore.h"
#include "platform/SettingsBackend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {
// Beyond this, (|X| × 10^N + 0.5) × 10000 no longer fits a signed 64-bit integer.
constexpr long double kFourDecimalLimit = 9.2e14L;
// The rule "RoundON" chooses, kept in memory: read again only when the settings may have changed, so that a
// calculation pays no settings look-up per rounded value.
bool halfToEvenRule()
{
    thread_local quint64 seen = 0;
    thread_local bool halfToEven = false;
    const quint64 generation = platform::SettingsBackend::generation();
    if (generation != seen) {
        halfToEven = ReadSettingString(QStringLiteral("RoundON")) == QLatin1String("TRUE");
        seen = generation;
    }
    return halfToEven;
}
// 10^N in single precision (exact up to N = 10), from a table for the decimals callers use.
float powerOfTen(int n)
{
    static const std::array<float, 24> table = [] {
        std::array<float, 24> t{};
        for (int i = 0; i < int(t.size()); ++i)
            t[i] = float(std::pow(10.0L, i));
        return t;
    }();
    return n < int(table.size()) ? table[n] : float(std::pow(10.0L, n));
}
} // namespace

double RoundKeta(int n, double x)
{
    if (!std::isfinite(x))
        return x;
    const long double sign = x < 0 ? -1.0L : 1.0L;
    const bool halfToEven = halfToEvenRule();
    const float p = powerOfTen(std::max(n, 0));
    const long double a = std::fabs(static_cast<long double>(x)) * static_cast<long double>(p);
    long double k;
    if (halfToEven) {
        k = std::nearbyint(a);
    } else if (a < kFourDecimalLimit) {
        const long long h = std::llrint((a + 0.5L) * 10000.0L);
        k = static_cast<long double>(h / 10000);
    } else {
        k = std::floor(a + 0.5L);
    }
    return static_cast<double>(sign * k / static_cast<long double>(p));
}

int RoundHalfAway(long double x)
{
    if (std::isnan(x))
        return 0;
    const long double r = std::trunc(x >= 0 ? x + 0.5L : x - 0.5L);
    if (r >= static_cast<long double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<long double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

namespace {
// The decimals value is written with: the fewest, up to 6, at which it is a whole number of units.
int decimalsOf(double value)
{
    double scaled = value;
    for (int d = 0; d < 6; ++d, scaled *= 10)
        if (std::fabs(scaled - std::round(scaled)) <= 1e-7 * std::max(1.0, std::fabs(scaled) * 1e-8))
            return d;
    return 6;
}
} // namespace

double SumAtDigits(const std::vector<double> &values)
{
    double plain = 0;
    int digits = 0;
    for (double v : values) {
        plain += v;
        if (!std::isfinite(v) || std::fabs(v) > 1e9)
            return plain;
        digits = std::max(digits, decimalsOf(v));
    }
    if (!std::isfinite(plain))
        return plain;
    const double unit = std::pow(10.0, digits);
    long long units = 0;
    for (double v : values)
        units += std::llround(v * unit);
    return double(units) / unit;
}
