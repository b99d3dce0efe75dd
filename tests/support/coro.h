// Runs a coroutine to its end inside a test, under a watchdog: a test whose coroutine never
// finishes fails with a message instead of hanging CI.
#pragma once

#include "tests/support/sanitizer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace kemora::test {

// The watchdog catches a hang, it is no speed bound: a sanitizer build runs several times slower, and
// a loaded CI machine slower again, so there its time is longer (KEMORA_WATCHDOG_SCALE overrides).
// Its two minutes by default leave a coroutine that takes a few seconds alone (a 10,000-label sheet)
// room on a machine ten times slower: at twenty seconds such a test was aborted in a loaded run.
inline int watchdogScale() {
    bool ok = false;
    const int scale = qEnvironmentVariableIntValue("KEMORA_WATCHDOG_SCALE", &ok);
    if (ok && scale > 0) return scale;
    return kAddressSanitizer ? 6 : 1;
}

class Watchdog {
public:
    explicit Watchdog(int requestedMs = 120000) {
        const int ms = requestedMs * watchdogScale();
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
T await(QCoro::Task<T>&& task, int timeoutMs = 120000) {
    Watchdog watchdog(timeoutMs);
    if constexpr (std::is_void_v<T>) {
        QCoro::waitFor(std::move(task));
    } else {
        return QCoro::waitFor(std::move(task));
    }
}

// Handles the events that come until `deadline`, returning after the first batch (or at the
// deadline when none comes). Objects whose deleteLater ran meanwhile are deleted, as a test that
// waits for a reply's end expects the reply gone.
inline void handleEventsUntil(const QDeadlineTimer& deadline) {
    // The timer only wakes the wait at the deadline; every other wake-up is an event of the program.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(std::max<qint64>(0, deadline.remainingTime()));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Handles events until `done()` or the time runs out; returns done(). done() is checked after each
// batch of events, so the wait ends as soon as it holds: nothing more has run when it returns.
template <class F>
bool waitUntil(F&& done, int timeoutMs = 10000) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        handleEventsUntil(deadline);
    }
    return true;
}

// Turns the event loop as the program's own loop turns until `done()` or the time runs out; returns
// done(). The thread waits for the next event and never sleeps between turns: `done` is asked each
// time the loop is about to wait. QTest::qWait (and so QTRY_*) sleeps up to 10 ms between its passes,
// which a watch of the window's pauses (pause_watch.h) would count as the window's own.
template <class F>
bool turnUntil(F&& done, int timeoutMs = 10000) {
    if (done()) return true;
    QEventLoop loop;
    const QMetaObject::Connection check =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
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

// Returns once a timer of `ms` started now has fired: the marker that a program's timer due
// earlier (a debounce, a reload that must not go out) has had its chance.
inline bool markerFired(int ms, int timeoutMs = 10000) {
    auto fired = std::make_shared<bool>(false);
    QTimer marker;
    marker.setSingleShot(true);
    marker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&marker, &QTimer::timeout, [fired] { *fired = true; });
    marker.start(ms);
    return waitUntil([fired] { return *fired; }, std::max(timeoutMs, ms + 1000));
}

// Returns once every event queued before the call has been handled: a call queued behind them has
// run. What a test checks did not happen afterwards had its chance, whatever the machine's speed.
inline bool queuedEventsHandled(int timeoutMs = 10000) {
    auto ran = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [ran] { *ran = true; }, Qt::QueuedConnection);
    return waitUntil([ran] { return *ran; }, timeoutMs);
}

}  // namespace kemora::test
