// QtTest's QTRY_* macros look again only every 50 ms and sleep between looks, so a test that waits
// for a reply or a repaint pays up to 50 ms per wait even when the event came at once; with
// thousands of such waits the tests spent more time asleep than working. Here they look again as
// soon as the event loop has handled something (or after the same 50 ms if nothing happens), with
// the same time-outs and the same failure messages.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QtTest/qtestcase.h>

#include <algorithm>

namespace kemora::test {

// Runs the event loop until it has handled at least one event, or for `ms` if none comes.
inline void waitForEvents(int ms) {
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    wake.start(std::max(ms, 1));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // As QTest::qWait does: objects deleted later go now, since no outer loop runs while a test waits.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace kemora::test

// The loop QTRY_IMPL and its failure report expand; `qt_test_i` ends as the time waited.
#undef QTRY_LOOP_IMPL
#define QTRY_LOOP_IMPL(expr, timeoutValue, step)                                                    \
    if (!(expr)) {                                                                                  \
        QTest::qWait(0);                                                                            \
    }                                                                                               \
    int qt_test_i = 0;                                                                              \
    {                                                                                               \
        QElapsedTimer qt_test_clock;                                                                \
        qt_test_clock.start();                                                                      \
        while (qt_test_i < (timeoutValue) && !(QTest::runningTest() && QTest::currentTestFailed()) && \
               !(expr)) {                                                                           \
            ::kemora::test::waitForEvents(std::min<int>((step), (timeoutValue) - qt_test_i));       \
            qt_test_i = static_cast<int>(qt_test_clock.elapsed());                                  \
        }                                                                                           \
    }
