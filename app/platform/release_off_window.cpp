#include "app/platform/release_off_window.h"

namespace kemora {

QThreadPool* releasePool() {
    static QThreadPool* const pool = [] {
        auto* p = new QThreadPool;  // lives to the end: values may still be handed over at exit
        p->setObjectName(QStringLiteral("kemoraRelease"));
        p->setMaxThreadCount(1);
        p->setExpiryTimeout(-1);  // kept: starting the thread anew would cost the hand-over a thread's start
        return p;
    }();
    return pool;
}

}  // namespace kemora
