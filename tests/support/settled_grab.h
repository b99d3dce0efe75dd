// Pictures of screens for a person to look at, grabbed once the screen stops moving: the in-shell
// page's fade has ended and its animations have run to their end. It waits for that state, not for
// a set time, so a slow machine only waits longer.
#pragma once

#include "tests/support/coro.h"
#include "tests/support/test_main.h"

#include <QAbstractAnimation>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QString>
#include <QTest>
#include <QWidget>

namespace kemora::test {

inline QImage grabSettled(QWidget* widget, int timeoutMs = 10000) {
    // Still: no page fading in (the router removes its opacity effect at the end) and no animation
    // of the screen's running to an end (charts and transitions follow the tests' transition scale,
    // 0; an endless one, a spinner, never ends and is taken as it stands).
    const auto still = [widget] {
        for (QObject* o : widget->findChildren<QObject*>()) {
            if (auto* w = qobject_cast<QWidget*>(o); w && qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect())) return false;
            if (auto* a = qobject_cast<QAbstractAnimation*>(o); a && a->state() == QAbstractAnimation::Running && a->loopCount() >= 0)
                return false;
        }
        return true;
    };
    waitUntil(still, timeoutMs);
    // The updates that ending queued are painted before the grab.
    queuedEventsHandled();
    return widget->grab().toImage();
}

// The settled picture of `w` saved as `<screenshots>/<stem>_<width>x<height>.png`.
inline void saveSettled(QWidget* w, const QString& stem) {
    const QString file = screenshotDir() + QLatin1Char('/') + stem + QLatin1Char('_') + QString::number(w->width()) + QLatin1Char('x') +
                         QString::number(w->height()) + QStringLiteral(".png");
    QVERIFY2(grabSettled(w).save(file), qPrintable(file));
}

}  // namespace kemora::test
