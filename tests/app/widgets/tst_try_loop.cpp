// The waiting checks' loop (tests/support/try_loop.h) reads its expression where Qt's own QTRY loop
// does, waits as it does between the reads, and fails as it does.
#include "tests/support/test_main.h"
#include "tests/support/try_loop.h"

#include <QTest>
#include <QTimer>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_try_loop {

using namespace kemora;

// An expression that holds from its `holdsFrom`-th read on (never when 0), counting its reads.
struct Script {
    int holdsFrom = 0;
    int reads = 0;
    bool read() {
        ++reads;
        return holdsFrom > 0 && reads >= holdsFrom;
    }
};

struct Outcome {
    int reads = 0;
    QString message;  // the "took longer" failure, empty when none
};

QList<int> waitsMade;
void recordWait(int ms) {
    waitsMade.append(ms);
}

Outcome ours(int timeout, int holdsFrom) {
    Script script{holdsFrom};
    test::TryLoop loop(timeout, "script.read()", &recordWait);
    while (loop.next(script.read())) {
    }
    return {script.reads, loop.tookLonger() ? loop.tookLongerMessage() : QString()};
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
// Qt's QTRY_IMPL of this version, from its two loops as qtestcase.h puts them together, its failure
// caught instead of failing this test.
#pragma push_macro("QFAIL")
#undef QFAIL
#define QFAIL(text)                                \
    do {                                           \
        outcome.message = QString::fromUtf8(text); \
        outcome.reads = script.reads;              \
        return outcome;                            \
    } while (false)
Outcome qts(int timeout, int holdsFrom) {
    Script script{holdsFrom};
    Outcome outcome;
    const int qt_test_step = timeout < 350 ? timeout / 7 + 1 : 50;
    const int qt_test_timeoutValue = timeout;
    {QTRY_LOOP_IMPL(script.read(), qt_test_timeoutValue, qt_test_step)} QTRY_TIMEOUT_DEBUG_IMPL(
        script.read(), qt_test_timeoutValue, qt_test_step) outcome.reads = script.reads;
    return outcome;
}
#pragma pop_macro("QFAIL")
#define KEMORA_QTS_LOOP 1
#endif

class TestTryLoop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsAndWaitsAsQtsLoop_data() {
        QTest::addColumn<int>("timeout");
        QTest::addColumn<int>("holdsFrom");
        QTest::addColumn<int>("reads");
        QTest::addColumn<QList<int>>("waits");
        QTest::addColumn<bool>("tookLonger");
        // A turn of the loop (a wait of 0), then `count` steps of `ms`.
        const auto wait = [](int count, int ms) { return QList<int>{0} + QList<int>(count, ms); };
        // A time-out of 7 ms looks every 2 ms (a seventh, rounded up), one of 350 ms or more every 50 ms.
        QTest::newRow("at once") << 7 << 1 << 3 << QList<int>{} << false;
        QTest::newRow("after two steps") << 7 << 4 << 5 << wait(2, 2) << false;
        QTest::newRow("at the time-out's last step") << 7 << 5 << 6 << wait(3, 2) << false;
        QTest::newRow("read once more after it") << 7 << 6 << 6 << wait(4, 2) << false;
        QTest::newRow("in the second wait") << 7 << 9 << 10 << wait(4, 2) + wait(1, 2) << true;
        QTest::newRow("at the second wait's end") << 7 << 15 << 15 << wait(4, 2) + wait(7, 2) << true;
        QTest::newRow("never") << 7 << 0 << 15 << wait(4, 2) + wait(7, 2) << false;
        QTest::newRow("never, 20 ms") << 20 << 0 << 25 << wait(7, 3) + wait(14, 3) << false;
        QTest::newRow("a long time-out") << 350 << 3 << 4 << wait(1, 50) << false;
    }
    // Each row against the waits Qt's loop makes, and against Qt's loop itself (which really waits).
    void readsAndWaitsAsQtsLoop() {
        QFETCH(int, timeout);
        QFETCH(int, holdsFrom);
        QFETCH(int, reads);
        QFETCH(QList<int>, waits);
        QFETCH(bool, tookLonger);
        waitsMade.clear();
        const Outcome mine = ours(timeout, holdsFrom);
        QCOMPARE(mine.reads, reads);
        QCOMPARE(waitsMade, waits);
        QCOMPARE(!mine.message.isEmpty(), tookLonger);
        if (tookLonger) {
            // It says how long the second wait took: its steps, after its turn of the loop.
            int waited = 0;
            for (int i = waits.lastIndexOf(0) + 1; i < waits.size(); ++i) waited += waits.at(i);
            QCOMPARE(mine.message,
                     QTest::Internal::formatTryTimeoutDebugMessage("script.read()", timeout, timeout + waited));
        }
#ifdef KEMORA_QTS_LOOP
        const Outcome theirs = qts(timeout, holdsFrom);
        QCOMPARE(mine.reads, theirs.reads);
        QCOMPARE(mine.message, theirs.message);
#else
        QSKIP("Qt's loop of this version is not the one TryLoop follows");
#endif
    }

    // The macros in use wait on the event loop: what a timer changes a moment later, they see.
    void macrosWaitOnTheEventLoop() {
        bool ready = false;
        int count = 0;
        QTimer::singleShot(20, this, [&] { ready = true; });
        QTimer::singleShot(40, this, [&] { count = 3; });
        QTRY_VERIFY(ready);
        QTRY_COMPARE_WITH_TIMEOUT(count, 3, 2000);
        QTRY_VERIFY2(ready && count == 3, "both timers ran");
        int reads = 0;
        QTRY_VERIFY(++reads >= 3);
        // Qt's reads: two that miss (a turn of the loop after the first, a step after the second), a
        // third that holds, the check for a late success, and QVERIFY's own.
        QCOMPARE(reads, 5);
    }
};

KEMORA_TEST_MAIN(TestTryLoop)
}  // namespace tst_try_loop
#include "tst_try_loop.moc"
