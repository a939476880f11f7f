#include "calc/SimGradation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QString>

#include "platform/DelphiFormat.h"

namespace {

// The value as the generator writes it with `decimals` decimals, read back.
double written(double v, int decimals)
{
    const QString mask =
        decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0')) : QStringLiteral("0");
    return platform::FormatFloat(mask, v).toDouble();
}

// The greatest value of `decimals` decimals at most v.
double writtenAtMost(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    double w = written(std::floor(v * scale + 1e-7) / scale, decimals);
    if (w > v)
        w = written(w - 1 / scale, decimals);
    return w;
}

} // namespace

std::vector<std::optional<double>> SimDrawGradation(const std::vector<SimSieve> &sieves, int decimals,
                                                    const SimSieveDraw &draw)
{
    const size_t n = sieves.size();
    // need[i]: the least passing sieve i may have so that every finer sieve can keep to its range or value.
    std::vector<double> need(n + 1, -std::numeric_limits<double>::infinity());
    for (size_t i = n; i-- > 0;) {
        const SimSieve &s = sieves[i];
        const double own = s.drawn ? std::min(s.lo, s.hi) : s.kept.value_or(-std::numeric_limits<double>::infinity());
        need[i] = std::max(need[i + 1], own);
    }
    std::vector<std::optional<double>> out(n);
    std::optional<double> ceiling; // the passing of the nearest coarser sieve that has one
    for (size_t i = 0; i < n; ++i) {
        const SimSieve &s = sieves[i];
        if (!s.drawn) {
            out[i] = s.kept;
            if (s.kept)
                ceiling = s.kept;
            continue;
        }
        const double top = std::clamp(std::min(std::max(s.lo, s.hi), ceiling.value_or(100.0)), 0.0, 100.0);
        const double bottom = std::clamp(std::max(std::min(s.lo, s.hi), need[i + 1]), 0.0, top);
        double v = written(std::clamp(draw(i, bottom, top), 0.0, 100.0), decimals);
        if (ceiling && v > *ceiling)
            v = std::max(0.0, writtenAtMost(*ceiling, decimals));
        out[i] = v;
        ceiling = v;
    }
    return out;
}
