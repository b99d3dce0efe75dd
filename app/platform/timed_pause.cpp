/*
 * Suspends the awaiting coroutine until a single-shot timer, set to scaled(nominalMs), fires.
 */
#include "app/platform/timed_pause.h"

#include "app/platform/timing.h"

#include <QCoro/QCoroTimer>
#include <QTimer>

namespace kemora::timing {

QCoro::Task<> pause(int nominalMs) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(scaled(nominalMs));
    co_await timer;
}

}  // namespace kemora::timing
