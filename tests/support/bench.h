// What the benchmarks share. Each measure is printed as one row that `scripts/bench` collects:
//   BENCH<tab>measure<tab>value<tab>bound<tab>unit
// and its bound is checked only where KEMORA_BENCH_BOUNDS is defined (the optimised `bench`
// build): unoptimised and sanitized builds print their figures but never fail on speed.
#pragma once

#include <sched.h>
#include <QList>
#include <QTest>
#include <algorithm>
#include <cstdio>

namespace kemora::test {

#ifdef KEMORA_BENCH_BOUNDS
inline constexpr bool kBenchBounds = true;
#else
inline constexpr bool kBenchBounds = false;
#endif

// How many times to repeat a measurement whose best is taken: repeats only steady a figure against a
// busy machine, so where no bound is checked one run says enough.
inline constexpr int benchRounds(int rounds) {
    return kBenchBounds ? rounds : 1;
}

// Keeps a row over its bound for the end of the class's run (tests/support/test_main.cpp).
void recordBenchRowOver(const QString& text);

inline void printBenchRow(const char* measure, double value, double bound, const char* unit) {
    std::printf("BENCH\t%s\t%.3f\t%.3f\t%s\n", measure, value, bound, unit);
    std::fflush(stdout);
}

// Holds the calling thread to the CPU it runs on for its lifetime, then gives it back the CPUs it
// had. Two sides of a comparison measured in CPU time of the thread then run on the same core: a
// move to another core mid-run refills the caches on the clock of whichever side it hit, and a
// busy machine moves a thread often.
class OneCpuHold {
public:
    OneCpuHold() {
        CPU_ZERO(&m_allowed);
        if (sched_getaffinity(0, sizeof m_allowed, &m_allowed) != 0) return;
        const int cpu = sched_getcpu();
        if (cpu < 0) return;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        m_held = sched_setaffinity(0, sizeof one, &one) == 0;
    }
    ~OneCpuHold() {
        if (m_held) sched_setaffinity(0, sizeof m_allowed, &m_allowed);
    }
    OneCpuHold(const OneCpuHold&) = delete;
    OneCpuHold& operator=(const OneCpuHold&) = delete;

private:
    cpu_set_t m_allowed;
    bool m_held = false;
};

// The median of the ratios of rounds measured in pairs, the two sides of a pair back to back: a slow
// spell of the machine longer than a pair hits both of its sides, where a ratio of each side's best
// takes whichever side had the luckier quiet moment.
inline double medianOfPairRatios(const QList<double>& ours, const QList<double>& theirs) {
    QList<double> ratios;
    for (qsizetype i = 0; i < std::min(ours.size(), theirs.size()); ++i)
        if (theirs.at(i) > 0) ratios << ours.at(i) / theirs.at(i);
    if (ratios.isEmpty()) return 0;
    std::sort(ratios.begin(), ratios.end());
    const qsizetype n = ratios.size();
    return n % 2 ? ratios.at(n / 2) : (ratios.at(n / 2 - 1) + ratios.at(n / 2)) / 2;
}

// A measure printed beside the rows for comparison, with no bound of its own ("-" in the bound's place).
inline void printBenchFigure(const char* measure, double value, const char* unit) {
    std::printf("BENCH\t%s\t%.3f\t-\t%s\n", measure, value, unit);
    std::fflush(stdout);
}

}  // namespace kemora::test

// Prints the row; in the bench build a row over its bound is recorded and fails the test executable
// when its class has run (`KEMORA_TEST_MAIN`), not at once: the rows after it are still measured and
// printed, and a failure does not turn the waits of the steps after it into no-ops.
#define KEMORA_BENCH_ROW(measure, value, bound, unit)                                   \
    do {                                                                                \
        const double benchValue_ = (value);                                             \
        const double benchBound_ = (bound);                                             \
        kemora::test::printBenchRow(measure, benchValue_, benchBound_, unit);           \
        if (kemora::test::kBenchBounds && !(benchValue_ <= benchBound_))                \
            kemora::test::recordBenchRowOver(QStringLiteral("%1: %2 over the bound %3") \
                                                 .arg(QLatin1String(measure))           \
                                                 .arg(benchValue_)                      \
                                                 .arg(benchBound_));                    \
    } while (false)
