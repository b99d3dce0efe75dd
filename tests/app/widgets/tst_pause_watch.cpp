// The window-pause instrument of the benchmarks (tests/support/pause_watch.h): an idle loop is no
// pause, and a stall of the window thread, busy or blocked outside the loop's poll, is measured whole,
// with the thread's own CPU time in it.
#include "tests/support/pause_watch.h"
#include "tests/support/test_main.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <functional>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_pause_watch {

using namespace kemora;

constexpr qint64 stallNs = 20'000'000;

qint64 clockNs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Runs the loop for `ms` while the watch runs, `during` called from the loop a few turns in.
void watchLoop(test::PauseWatch& watch, int ms, const std::function<void()>& during = {}) {
    QEventLoop loop;
    watch.start();
    if (during) QTimer::singleShot(5, &loop, during);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    watch.stop();
}

class TestPauseWatch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The watch's own tick comes every millisecond or so, and the loop sleeps in its poll in between:
    // that sleep is time the window would have taken input at once.
    void idleLoopIsNoPause() {
        test::PauseWatch watch;
        watchLoop(watch, 300);
        if (!watch.seesIdle()) QSKIP("the event loop's poll is not GLib's here");
        QVERIFY(watch.longestTurnNs() > 0);
        qInfo("idle loop: longest pause %.0f us, longest time between ticks less the run-queue wait %.0f us",
              watch.longestNs() / 1e3, watch.longestTurnNs() / 1e3);
        QVERIFY2(
            watch.longestNs() * 2 < watch.longestTurnNs(),
            qPrintable(QStringLiteral(
                           "longest pause %1 us against the longest time between ticks less the run-queue wait %2 us")
                           .arg(watch.longestNs() / 1000)
                           .arg(watch.longestTurnNs() / 1000)));
    }

    // A turn's pause from what the watch read (milliseconds here, nanoseconds in the watch).
    void pauseOfATurn_data() {
        QTest::addColumn<qint64>("wall");
        QTest::addColumn<qint64>("readyWait");
        QTest::addColumn<qint64>("idle");
        QTest::addColumn<qint64>("cpu");
        QTest::addColumn<int>("sleepsOutsidePoll");
        QTest::addColumn<qint64>("pause");
        QTest::newRow("idle loop: the poll's wait is no pause") << 1100LL << 0LL << 1050LL << 50LL << 0 << 50LL;
        QTest::newRow("busy: all of it on the CPU") << 20LL << 0LL << 0LL << 20LL << 0 << 20LL;
        QTest::newRow("others ran on this core: their time is off") << 30LL << 10LL << 0LL << 20LL << 0 << 20LL;
        QTest::newRow("the host took the core: only the CPU time counts") << 9LL << 0LL << 0LL << 2LL << 0 << 2LL;
        QTest::newRow("asleep outside the poll: the whole of it counts") << 25LL << 0LL << 0LL << 1LL << 1 << 25LL;
        QTest::newRow("asleep in the poll and outside it") << 30LL << 0LL << 5LL << 1LL << 2 << 25LL;
        QTest::newRow("the CPU clock a little ahead of the other clocks") << 20LL << 0LL << 0LL << 21LL << 0 << 20LL;
    }
    void pauseOfATurn() {
        QFETCH(qint64, wall);
        QFETCH(qint64, readyWait);
        QFETCH(qint64, idle);
        QFETCH(qint64, cpu);
        QFETCH(int, sleepsOutsidePoll);
        QFETCH(qint64, pause);
        constexpr qint64 ms = 1'000'000;
        QCOMPARE(test::pauseOfTurn({wall * ms, readyWait * ms, idle * ms, cpu * ms, sleepsOutsidePoll}), pause * ms);
    }

    void stallIsMeasuredWhole_data() {
        QTest::addColumn<bool>("busy");
        QTest::newRow("busy") << true;
        QTest::newRow("blocked outside the loop") << false;
    }
    // Busy: the thread runs 20 ms of its own CPU time, so however the machine shares its cores the
    // window was unable to answer for at least that long. Blocked: asleep outside the loop's poll,
    // as in a synchronous wait on a file or the window system; that is a pause too.
    void stallIsMeasuredWhole() {
        QFETCH(bool, busy);
        test::PauseWatch watch;
        watchLoop(watch, 60, [busy] {
            if (busy) {
                const qint64 from = clockNs(CLOCK_THREAD_CPUTIME_ID);
                while (clockNs(CLOCK_THREAD_CPUTIME_ID) - from < stallNs) {
                }
            } else {
                const timespec stall{0, long(stallNs)};
                timespec left = stall;
                while (nanosleep(&left, &left) != 0) {
                }
            }
        });
        QVERIFY2(watch.longestNs() >= stallNs, qPrintable(QString::number(watch.longestNs())));
        QVERIFY(watch.longestNs() <= watch.longestTurnNs());
        // Its CPU time tells the two apart: all of the stall busy, hardly any of it asleep.
        if (busy)
            QVERIFY2(watch.longestOnCpuNs() >= stallNs, qPrintable(QString::number(watch.longestOnCpuNs())));
        else
            QVERIFY2(watch.longestOnCpuNs() < stallNs / 2, qPrintable(QString::number(watch.longestOnCpuNs())));
    }
};

KEMORA_TEST_MAIN(TestPauseWatch)
}  // namespace tst_pause_watch
#include "tst_pause_watch.moc"
