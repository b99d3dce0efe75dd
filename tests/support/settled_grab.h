// Pictures of screens for a person to look at, grabbed once the screen stops moving: the in-shell
// page's fade has ended (the router removes its opacity effect then) and two grabs in a row are the
// same picture (the charts' entry animations). It waits for that state, not for a set time, so a
// slow machine only waits longer.
#pragma once

#include "tests/support/coro.h"
#include "tests/support/png_file.h"
#include "tests/support/test_main.h"

#include <QDeadlineTimer>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QString>
#include <QTest>
#include <QWidget>

namespace kemora::test {

inline QImage grabSettled(QWidget* widget, int timeoutMs = 10000) {
    const QDeadlineTimer deadline(timeoutMs);
    waitUntil(
        [&] {
            for (QWidget* child : widget->findChildren<QWidget*>())
                if (qobject_cast<QGraphicsOpacityEffect*>(child->graphicsEffect())) return false;
            return true;
        },
        timeoutMs);
    // Two grabs with an animation frame between them: an animation moves, a still screen does not.
    // The second grab waits for a marker timer due just after Qt's animation timer (a 16 ms
    // interval), so a running animation has had a frame in between whatever the machine's speed.
    constexpr int kAnimationFrameMs = 16;
    QImage last;
    QImage shot = widget->grab().toImage();
    while (shot != last && !deadline.hasExpired()) {
        last = shot;
        markerFired(kAnimationFrameMs + 1);
        shot = widget->grab().toImage();
    }
    return shot;
}

// The settled picture of `w` saved as `<screenshots>/<stem>_<width>x<height>.png`.
inline void saveSettled(QWidget* w, const QString& stem) {
    const QString file = screenshotDir() + QLatin1Char('/') + stem + QLatin1Char('_') + QString::number(w->width()) + QLatin1Char('x') +
                         QString::number(w->height()) + QStringLiteral(".png");
    QVERIFY2(savePng(grabSettled(w), file), qPrintable(file));
}

}  // namespace kemora::test
