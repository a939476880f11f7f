#pragma once
#include <QElapsedTimer>

#include <algorithm>
#include <functional>

namespace testenv {

// How the time of a command grows between two sizes of the data it touches, as a ratio of times (never an absolute
// time, which a loaded machine would break). Each size is prepared and timed `runs` times and the quickest kept, so a
// moment of load on a shared machine does not count; the runs of the two sizes take turns, so that a spell of load
// (another test program starting beside this one) meets both sizes alike rather than every run of one of them. A
// command linear in the size gives about large/small; one that grows with its square, (large/small)².
//   const double r = testenv::timeRatio(prepare, run, 50, 200);
//   EXPECT_LT(r, testenv::linearBound(50, 200));
inline double timeRatio(const std::function<void(int size)> &prepare, const std::function<void(int size)> &run,
                        int small, int large, int runs = 5)
{
    const auto timed = [&](int size) {
        prepare(size);
        QElapsedTimer t;
        t.start();
        run(size);
        return std::max<qint64>(t.nsecsElapsed(), 1);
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

// The largest ratio a linear command may show between two sizes: two and a half times the ratio of the sizes (room
// for a loaded machine), well below the square of it that a quadratic command reaches (16 against 10 for four times
// the size).
inline double linearBound(int small, int large) { return 2.5 * double(large) / double(small); }

} // namespace testenv
