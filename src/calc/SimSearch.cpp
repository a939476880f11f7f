#include "calc/SimSearch.h"

#include <algorithm>
#include <cmath>

#include "core/Rounding.h"

namespace {
// How often a block's searches look at the checkpoint: often enough for a responsive "中止" when an attempt is
// slow (a whole block redrawn), seldom enough to cost nothing when it is quick.
constexpr long kAttemptsBetweenCheckpoints = 64;

SimClock g_clock = nullptr;
} // namespace

bool SimRunControl::goOn(double done)
{
    if (cancelled)
        return false;
    if (checkpoint && !checkpoint(std::clamp(done, 0.0, 1.0)))
        cancelled = true;
    return !cancelled;
}

SimBlockBudget::SimBlockBudget(SimRunControl &control, int block, int blocks)
    : control_(control), doneBefore_(blocks > 0 ? double(block) / blocks : 0), share_(blocks > 0 ? 1.0 / blocks : 1)
{
    control_.goOn(doneBefore_);
}

bool SimBlockBudget::take()
{
    if (control_.cancelled || spent_ >= control_.blockAttempts)
        return false;
    if (spent_ > 0 && spent_ % kAttemptsBetweenCheckpoints == 0) {
        const double fraction = double(spent_) / double(std::max(1L, control_.blockAttempts));
        if (!control_.goOn(doneBefore_ + share_ * std::min(fraction, 1.0)))
            return false;
    }
    ++spent_;
    ++control_.attempts;
    return true;
}

bool SimSearch(int maxPasses, SimBlockBudget &budget, const std::function<bool()> &attempt)
{
    for (int pass = 0; pass < maxPasses; ++pass) {
        if (!budget.take())
            return false;
        if (attempt())
            return true;
    }
    return false;
}

bool SimRoundedValueInRange(double lo, double hi, int decimals)
{
    if (!(lo <= hi))
        return false;
    const double scale = std::pow(10.0, decimals);
    // A wide range holds one for certain; a narrow one is checked value by value as the comparison makes them.
    if ((hi - lo) * scale >= 2)
        return true;
    for (double k = std::floor(lo * scale) - 1; k <= std::ceil(hi * scale) + 1; ++k) {
        const double v = RoundKeta(decimals, k / scale);
        if (lo <= v && v <= hi)
            return true;
    }
    return false;
}

void SetSimClock(SimClock clock) { g_clock = clock; }

std::chrono::steady_clock::time_point SimNow() { return g_clock ? g_clock() : std::chrono::steady_clock::now(); }
