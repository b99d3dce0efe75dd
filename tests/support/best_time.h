// The best of a few timed runs, for benchmarks that compare two ways of doing the same work: the
// fastest run is the one a busy machine disturbed least.
#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <limits>

namespace kemora::test {

// The fastest of five runs of `run`, in nanoseconds; at least one, so that a ratio of two never
// divides by nothing.
template <class Run>
double bestOfFiveNs(Run&& run) {
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer t;
        t.start();
        run();
        fastest = std::min(fastest, t.nsecsElapsed());
    }
    return double(std::max<qint64>(fastest, 1));
}

}  // namespace kemora::test
