// What the benchmarks share. Each measure is printed as one row that `scripts/bench` collects:
//   BENCH<tab>measure<tab>value<tab>bound<tab>unit
// and its bound is checked only where KEMORA_BENCH_BOUNDS is defined (the optimised `bench`
// build): unoptimised and sanitized builds print their figures but never fail on speed.
#pragma once

#include <QTest>
#include <cstdio>

namespace kemora::test {

#ifdef KEMORA_BENCH_BOUNDS
inline constexpr bool kBenchBounds = true;
#else
inline constexpr bool kBenchBounds = false;
#endif

// How many times to repeat a measurement whose best is taken: repeats only steady a figure against a
// busy machine, so where no bound is checked one run says enough.
inline constexpr int benchRounds(int rounds) { return kBenchBounds ? rounds : 1; }

// Keeps a row over its bound for the end of the class's run (tests/support/test_main.cpp).
void recordBenchRowOver(const QString& text);

inline void printBenchRow(const char* measure, double value, double bound, const char* unit) {
    std::printf("BENCH\t%s\t%.3f\t%.3f\t%s\n", measure, value, bound, unit);
    std::fflush(stdout);
}

}  // namespace kemora::test

// Prints the row; in the bench build a row over its bound is recorded and fails the test executable
// when its class has run (`KEMORA_TEST_MAIN`), not at once: the rows after it are still measured and
// printed, and a failure does not turn the waits of the steps after it into no-ops.
#define KEMORA_BENCH_ROW(measure, value, bound, unit)                                                  \
    do {                                                                                               \
        const double benchValue_ = (value);                                                            \
        const double benchBound_ = (bound);                                                            \
        kemora::test::printBenchRow(measure, benchValue_, benchBound_, unit);                          \
        if (kemora::test::kBenchBounds && !(benchValue_ <= benchBound_))                               \
            kemora::test::recordBenchRowOver(QStringLiteral("%1: %2 over the bound %3")                \
                                                 .arg(QLatin1String(measure)).arg(benchValue_).arg(benchBound_)); \
    } while (false)
