#include "graph/AxisLadder.h"

#include <cstdint>

#include "graph/GraphTypes.h"

namespace graph {

double YAxisStep(double span, AxisLadder ladder)
{
    const std::int64_t s = toCurrency(span);
    if (s >= 1000000) return 20;
    if (s >= 500000) return 10;
    if (s >= 250000) return 5;
    if (s >= 100000) return 2;
    if (s >= 50000) return 1;
    if (s >= 25000) return 0.5;
    if (s >= 10000) return 0.2;
    if (s >= 5000) return ladder == AxisLadder::Additive ? 0.2 : 0.1;
    if (ladder == AxisLadder::Polyline) return 0.05;
    if (s >= 2000) return 0.05;
    if (s >= 1000) return 0.02;
    return 0.01;
}

double XAxisStep(double span, AxisLadder ladder)
{
    const std::int64_t s = toCurrency(span);
    if (s >= 1000000) return 20;
    if (s >= 500000) return 10;
    if (s >= 250000) return 5;
    if (s >= 100000) return ladder == AxisLadder::Additive ? 5 : 2;
    if (s >= 50000) return 1;
    if (s >= 25000) return 0.5;
    if (s >= 10000) return 0.2;
    if (s >= 5000) return 0.1;
    return 0.05;
}

std::vector<double> AxisTicks(double from, double to, double step)
{
    std::vector<double> ticks;
    const std::int64_t lo = toCurrency(from), hi = toCurrency(to);
    const std::int64_t stepHundredths = toCurrency(step) / 100;
    if (stepHundredths <= 0 || hi <= lo || (hi - lo) / 100 > 2000000)
        return ticks;
    for (std::int64_t v = lo; v < hi; v += 100)
        if ((v / 100) % stepHundredths == 0)
            ticks.push_back(fromCurrency(v));
    return ticks;
}

double GetXSa(double A, double B)
{
    const double d = A - B;
    if (d >= 100) return 20;
    if (d >= 50) return 10;
    if (d >= 25) return 5;
    if (d >= 10) return 2;
    if (d >= 5) return 1;
    if (d >= 2.5) return 0.5;
    if (d >= 1) return 0.2;
    return 0.1;
}

double GetYSa(double A, double B)
{
    // The lower bounds compare in extended precision in the original: a double range of exactly 0.2 (which lies
    // a hair above the decimal 0.2 or equals it) takes 0.05, one of exactly 0.1 takes 0.02.
    const long double d = (long double)A - (long double)B;
    if (d >= 100) return 20;
    if (d >= 50) return 10;
    if (d >= 25) return 5;
    if (d >= 10) return 2;
    if (d >= 5) return 1;
    if (d >= 2.5) return 0.5;
    if (d >= 1) return 0.2;
    if (d >= 0.5) return 0.1;
    if (d > 0.2L) return 0.05;
    if (d > 0.1L) return 0.02;
    return 0.01;
}

} // namespace graph
