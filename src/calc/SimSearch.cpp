#include "calc/SimSearch.h"

#include <algorithm>
#include <cmath>

#include "core/Rounding.h"

namespace {
constexpr std::chrono::milliseconds kCheckpointEvery{50};
constexpr int kAttemptsBetweenClockLooks = 64;
} // namespace

bool SimRunControl::goOn(double done)
{
    if (cancelled)
        return false;
    if (checkpoint && !checkpoint(std::clamp(done, 0.0, 1.0)))
        cancelled = true;
    return !cancelled;
}

SimBlockClock::SimBlockClock(SimRunControl &control, int block, int blocks)
    : control_(control), start_(std::chrono::steady_clock::now()), nextCheckpoint_(start_ + kCheckpointEvery),
      doneBefore_(blocks > 0 ? double(block) / blocks : 0), share_(blocks > 0 ? 1.0 / blocks : 1)
{
    control_.goOn(doneBefore_);
}

bool SimBlockClock::goOn()
{
    if (control_.cancelled)
        return false;
    const auto now = std::chrono::steady_clock::now();
    const auto spent = now - start_;
    if (now >= nextCheckpoint_) {
        nextCheckpoint_ = now + kCheckpointEvery;
        const double budget = double(std::max<long long>(1, control_.blockBudget.count()));
        const double fraction = std::chrono::duration<double, std::milli>(spent).count() / budget;
        if (!control_.goOn(doneBefore_ + share_ * std::min(fraction, 1.0)))
            return false;
    }
    return spent < control_.blockBudget;
}

bool SimSearch(int maxPasses, SimBlockClock &clock, const std::function<bool()> &attempt)
{
    if (!clock.goOn())
        return false;
    for (int pass = 0; pass < maxPasses; ++pass) {
        if (attempt())
            return true;
        if ((pass + 1) % kAttemptsBetweenClockLooks == 0 && !clock.goOn())
            return false;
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
