#pragma once
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>

#include <time.h>

namespace testenv {

// The processor time the whole process has used so far (every thread: the program's file and database calls run on
// threads of their own), in nanoseconds. Time the process spends waiting for a core on a busy machine, or a thread
// waiting for another to be woken, does not count; only work does.
inline qint64 processCpuNanoseconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// How the processor time of a command grows between two sizes of the data it touches, as a ratio of times (never an
// absolute time). Each size is prepared and timed `runs` times and the quickest kept; the runs of the two sizes take
// turns. Processor time rather than the time on the clock: on two cores shared by three test programs the clock
// counts the turns the command waited for a core, the thread hand-offs of every file call above all, and a ratio of
// clock times reached four times the sizes' ratio for a command that does linear work. A command linear in the size
// gives about large/small; one that grows with its square, (large/small)².
//   const double r = testenv::timeRatio(prepare, run, 50, 200);
//   EXPECT_LT(r, testenv::linearBound(50, 200));
// Where the work can be counted (file calls, folder entries read, statements, rows), countedGrowth says more: a
// count does not vary with the machine.
inline double timeRatio(const std::function<void(int size)> &prepare, const std::function<void(int size)> &run,
                        int small, int large, int runs = 5)
{
    const auto timed = [&](int size) {
        prepare(size);
        const qint64 start = processCpuNanoseconds();
        run(size);
        return std::max<qint64>(processCpuNanoseconds() - start, 1);
    };
    qint64 smallest = -1, largest = -1;
    for (int i = 0; i < runs; ++i) {
        const qint64 a = timed(small);
        smallest = smallest < 0 ? a : std::min(smallest, a);
        const qint64 b = timed(large);
        largest = largest < 0 ? b : std::min(largest, b);
    }
    return double(largest) / double(smallest);
}

// The largest ratio a linear command may show between two sizes: halfway between the ratio of the sizes r, which a
// linear command gives, and its square, which a quadratic one gives (r^1.5: 64 for sixteen times the size, between
// 16 and 256; 22.6 for eight times, between 8 and 64). That is room for the sanitizers, whose bookkeeping grows with
// the memory a command holds, and for the caches a larger command outgrows, as wide as the room left below the
// fault. Use sizes at least eight times apart: at four, the bound 8 would stand only twice as far from either.
inline double linearBound(int small, int large) { return std::pow(double(large) / double(small), 1.5); }

// The work a command does at two sizes, as count() counts it (file calls, entries read, statements, rows fetched):
// prepare(size), then the count of run(size) alone.
struct Counted {
    int small = 0, large = 0;
    quint64 atSmall = 0, atLarge = 0;
    // Whether the work grew no faster than the size: a fixed part and a part per item give at most large/small
    // times the work at the smaller size, a part per pair of items far more. Exact: a count has no noise.
    bool linear() const { return atLarge * quint64(small) <= atSmall * quint64(large); }
    // Whether the work did not grow at all.
    bool constant() const { return atLarge <= atSmall; }
};

inline Counted countedGrowth(const std::function<void(int size)> &prepare, const std::function<void(int size)> &run,
                             const std::function<quint64()> &count, int small, int large)
{
    Counted c{small, large};
    const auto counted = [&](int size) {
        prepare(size);
        const quint64 before = count();
        run(size);
        return count() - before;
    };
    c.atSmall = counted(small);
    c.atLarge = counted(large);
    return c;
}

// A test's message for a count that grew too fast.
inline std::ostream &operator<<(std::ostream &out, const Counted &c)
{
    return out << c.atSmall << " at " << c.small << ", " << c.atLarge << " at " << c.large;
}

} // namespace testenv
