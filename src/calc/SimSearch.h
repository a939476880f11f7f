#pragma once
#include <chrono>
#include <functional>

// The bounds of the simulations' searches for values whose rounded mean meets a drawn target. A search repeats its
// attempt until one is accepted, and gives up after its own number of passes or when its block's attempts are
// spent, whichever comes first; between attempts it lets the run report progress and be cancelled.
//
// Attempts are counted, never timed: the same data and seed give the same result on an idle or a busy machine and
// in any build (an instrumented build is only slower). The clock serves the progress display alone.

// The attempts one block (its flows, stabilities and redrawings together) may make before its searches give up.
// A laboratory's ranges need a few dozen, some hundreds with six specimens and narrow or wide ranges, never more than
// about 1,300 in a table of realistic blocks; a block that spends all of these has met something it cannot fit and
// gives up after one to two seconds (bench/marshall_bench.cpp, SearchGivesUpWithItsAttempts).
inline constexpr long kSimBlockAttempts = 20000;

// What a whole run (all ticked blocks or rows) shares: the attempts each block may make, and the checkpoint that
// reports progress and asks whether to go on.
struct SimRunControl {
    // The attempts one block may make before its searches give up.
    long blockAttempts = kSimBlockAttempts;
    // Called at the start of each block and every few attempts of its searches with the share of the run done
    // (0..1); returns false to cancel the run. No checkpoint: the run cannot be cancelled.
    std::function<bool(double done)> checkpoint;
    // Set once a checkpoint has returned false: every search then ends at once, and the caller puts its data back.
    bool cancelled = false;
    // The attempts the run has made so far, over all its blocks.
    long attempts = 0;

    // Calls the checkpoint (when there is one) with done; false when the run is, or is now, cancelled.
    bool goOn(double done);
};

// The attempts of one block: counted from the block's start, shared by its searches.
class SimBlockBudget {
public:
    SimBlockBudget(SimRunControl &control, int block, int blocks);
    // Takes one attempt: false, taking none, when the block's attempts are spent or the run is cancelled. Calls the
    // checkpoint every few attempts with the share done so far (the block's own share growing with its attempts).
    bool take();
    // The attempts the block has taken.
    long spent() const { return spent_; }
    SimRunControl &control() { return control_; }

private:
    SimRunControl &control_;
    long spent_ = 0;
    double doneBefore_, share_;
};

// Repeats attempt until it returns true, at most maxPasses times and while budget has attempts. Returns whether
// an attempt was accepted.
bool SimSearch(int maxPasses, SimBlockBudget &budget, const std::function<bool()> &attempt);

// Whether some value of `decimals` decimals lies in [lo, hi]: a target compared, rounded to so many decimals, with
// those bounds can be met at all. ("8.125" as both bounds: no value of two decimals equals it.)
bool SimRoundedValueInRange(double lo, double hi, int decimals);

// The clock of the simulations' progress display (SimProgress): the steady clock. A test puts another in its place
// (nullptr puts the steady clock back) to show that no result of a run depends on it.
using SimClock = std::chrono::steady_clock::time_point (*)();
void SetSimClock(SimClock clock);
std::chrono::steady_clock::time_point SimNow();
