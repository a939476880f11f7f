#pragma once
#include <chrono>
#include <functional>

// The bounds of the simulations' searches for values whose rounded mean meets a drawn target. A search repeats its
// attempt until one is accepted, and gives up after a number of passes or when its time is spent, whichever comes
// first; between attempts it lets the run report progress and be cancelled.

// The time one block may search. A build instrumented with AddressSanitizer (the second test run of CI) runs every
// attempt several times slower, so it gets ten times the time and its searches end where the program's would.
#ifdef __SANITIZE_ADDRESS__
inline constexpr std::chrono::milliseconds kSimBlockBudget{10000};
#else
inline constexpr std::chrono::milliseconds kSimBlockBudget{1000};
#endif

// What a whole run (all ticked blocks or rows) shares: the time each block may search, and the checkpoint that
// reports progress and asks whether to go on.
struct SimRunControl {
    // The time one block (flows and stabilities together) may spend searching before it gives up.
    std::chrono::milliseconds blockBudget{kSimBlockBudget};
    // Called at the start of each block and now and then during its searches with the share of the run done
    // (0..1); returns false to cancel the run. No checkpoint: the run cannot be cancelled.
    std::function<bool(double done)> checkpoint;
    // Set once a checkpoint has returned false: every search then ends at once, and the caller puts its data back.
    bool cancelled = false;

    // Calls the checkpoint (when there is one) with done; false when the run is, or is now, cancelled.
    bool goOn(double done);
};

// The time bound of one block: started when the block starts, shared by its searches.
class SimBlockClock {
public:
    SimBlockClock(SimRunControl &control, int block, int blocks);
    // Whether the block still has time and the run is not cancelled; calls the checkpoint about every 50 ms with
    // the share done so far (the block's own share growing with its time spent).
    bool goOn();
    SimRunControl &control() { return control_; }

private:
    SimRunControl &control_;
    std::chrono::steady_clock::time_point start_, nextCheckpoint_;
    double doneBefore_, share_;
};

// Repeats attempt until it returns true, at most maxPasses times and while clock has time. The clock is consulted
// every few attempts, so an attempt must be short. Returns whether an attempt was accepted.
bool SimSearch(int maxPasses, SimBlockClock &clock, const std::function<bool()> &attempt);

// Whether some value of `decimals` decimals lies in [lo, hi]: a target compared, rounded to so many decimals, with
// those bounds can be met at all. ("8.125" as both bounds: no value of two decimals equals it.)
bool SimRoundedValueInRange(double lo, double hi, int decimals);
