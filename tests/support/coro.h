// Runs a coroutine to its end inside a test, under a watchdog: a test whose coroutine never
// finishes fails with a message instead of hanging CI.
#pragma once

#include <QAbstractEventDispatcher>
#include <QCoro/QCoroTask>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace kemora::test {

class Watchdog {
public:
    explicit Watchdog(int ms = 20000) {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [ms] {
            std::fprintf(stderr, "watchdog: a coroutine test did not finish within %d ms\n", ms);
            std::fflush(stderr);
            std::abort();
        });
        m_timer.start(ms);
    }

private:
    QTimer m_timer;
};

template <class T>
T await(QCoro::Task<T>&& task, int timeoutMs = 20000) {
    Watchdog watchdog(timeoutMs);
    if constexpr (std::is_void_v<T>) {
        QCoro::waitFor(std::move(task));
    } else {
        return QCoro::waitFor(std::move(task));
    }
}

// Spins the event loop until `done()` or the time runs out; returns done().
template <class F>
bool waitUntil(F&& done, int timeoutMs = 10000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QTest::qWait(5);
    }
    return true;
}

// Turns the event loop as the program's own loop turns until `done()` or the time runs out; returns
// done(). The thread waits for the next event and never sleeps between turns: `done` is asked each
// time the loop is about to wait. QTest::qWait (and so QTRY_* and waitUntil) sleeps up to 10 ms
// between its passes, which a watch of the window's pauses (pause_watch.h) would count as the
// window's own.
template <class F>
bool turnUntil(F&& done, int timeoutMs = 10000) {
    if (done()) return true;
    QEventLoop loop;
    const QMetaObject::Connection check = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
            if (done()) loop.quit();
        });
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(timeoutMs);
    loop.exec();
    QObject::disconnect(check);
    return done();
}

// Returns once every event queued before the call has been handled: a call queued behind them has
// run. What a test checks did not happen afterwards had its chance, whatever the machine's speed.
inline bool queuedEventsHandled(int timeoutMs = 10000) {
    auto ran = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(QCoreApplication::instance(), [ran] { *ran = true; }, Qt::QueuedConnection);
    return waitUntil([ran] { return *ran; }, timeoutMs);
}

}  // namespace kemora::test
