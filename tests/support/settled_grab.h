// Pictures of screens for a person to look at, grabbed once the screen stops moving: the in-shell
// page's fade has ended (the router removes its opacity effect then) and, an animation frame apart,
// the window painted nothing, or painted the same picture again (the charts' entry animations). It
// waits for that state, not for a set time, so a slow machine only waits longer.
#pragma once

#include "tests/support/coro.h"
#include "tests/support/png_file.h"
#include "tests/support/settled_paint.h"
#include "tests/support/test_main.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QTest>
#include <QWidget>
#include <cstring>

namespace kemora::test {

namespace settled_detail {

// The window as it stands on the screen: the picture its own repaints made (its backing store; the
// screen's own grab would cut it to the offscreen screen's 800 x 800), or null when the platform keeps
// it elsewhere. Only compared with itself a frame later.
inline const QImage* shownPicture(QWidget* window) {
    QBackingStore* store = window->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return nullptr;
    return static_cast<const QImage*>(device);
}

// The shown picture of a frame, kept to be compared with the next one. It is copied into one buffer
// kept for every grab: a fresh copy of a whole window each frame cost an allocation of some megabytes,
// the kernel's faults on each of its pages and their release, more than the copy itself.
inline const QImage& keepPicture(const QImage& shown) {
    static QImage kept;
    if (kept.size() != shown.size() || kept.format() != shown.format() || kept.bytesPerLine() != shown.bytesPerLine())
        kept = QImage(shown.size(), shown.format());
    std::memcpy(kept.bits(), shown.constBits(), size_t(shown.sizeInBytes()));
    return kept;
}

// Where the shown spinners of `window` lie, in its coordinates.
inline QRegion spinnersOf(QWidget* window) {
    QRegion region;
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->isVisible() && child->inherits("kemora::Spinner"))
            region += QRect(child->mapTo(window, QPoint(0, 0)), child->size());
    return region;
}

// The repaints asked for so far, done at once, so that the window's backing store shows its widgets
// as they stand. A widget shown in this turn asks for its paint by an event posted to itself, which
// asks the window's repaint only once it is handled: both are sent here. With the first still
// queued, a frame that had shown a widget read as unchanged and ended the wait before the widget
// was drawn (the cards a list had just built, under a loaded machine).
inline void paintAskedFor(QWidget* window) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
}

}  // namespace settled_detail

// What a picture waits for. `Still`: every part of the window at rest. `AroundSpinners`: the spinners
// shown are meant to go on turning (a load the test holds open), so the window has settled once a
// frame repaints nothing but them; waiting for them to stop would only run the deadline out.
enum class Settle { Still, AroundSpinners };

inline QImage grabSettled(QWidget* widget, int timeoutMs = 10000, Settle settle = Settle::Still) {
    const QDeadlineTimer deadline(timeoutMs);
    waitUntil(
        [&] {
            for (QWidget* child : widget->findChildren<QWidget*>())
                if (qobject_cast<QGraphicsOpacityEffect*>(child->graphicsEffect())) return false;
            return true;
        },
        timeoutMs);
    // A picture, then an animation frame, then another: an animation moves, a still screen does not.
    // The wait is a marker timer due just after Qt's animation timer (a 16 ms interval), so a running
    // animation has had a frame in between whatever the machine's speed.
    constexpr int kAnimationFrameMs = 16;
    const auto remaining = [&] { return int(std::max<qint64>(1, deadline.remainingTime())); };
    // A shown window tells it has settled by its own repaints: it paints every change anyway, and a
    // frame in which it painted nothing (or painted the same picture again, read from its backing
    // store) leaves it as it was, so it is drawn for the test once, not twice. A part of a window, or
    // a window whose backing store is not its picture (see-through, scaled, not shown), is compared
    // by two pictures drawn a frame apart.
    // Where the turning spinners stand now (they may move while the window is laid out), painted over
    // alike in both pictures before they are compared.
    const auto turning = [&] {
        return settle == Settle::AroundSpinners ? settled_detail::spinnersOf(widget) : QRegion();
    };
    const auto still = [&turning](QImage picture) {
        const QRegion spinners = turning();
        if (spinners.isEmpty() || picture.isNull()) return picture;
        QPainter p(&picture);
        for (const QRect& r : spinners) p.fillRect(r, Qt::black);
        p.end();
        return picture;
    };
    const auto drawnAfresh = [&] {
        QImage last;
        QImage shot = widget->grab().toImage();
        while (still(shot) != still(last) && !deadline.hasExpired()) {
            last = shot;
            markerFired(kAnimationFrameMs + 1);
            shot = widget->grab().toImage();
        }
        if (still(shot) != still(last))
            qWarning("grabSettled: %s still moving after %d ms, grabbed as it stands", qPrintable(widget->objectName()),
                     timeoutMs);
        return shot;
    };
    if (!widget->isWindow() || !widget->isVisible() || !widget->windowHandle() ||
        widget->testAttribute(Qt::WA_TranslucentBackground) || widget->devicePixelRatioF() != 1.0)
        return drawnAfresh();
    SettledPaint work(widget);
    // A repaint asked for while the marker was on its way (an animation's frame, a queued show) is
    // done at once: the picture is then the window as its widgets stand when this returns.
    const auto paintAskedFor = [widget] { settled_detail::paintAskedFor(widget); };
    work.flush(remaining());
    paintAskedFor();
    const QImage* shown = settled_detail::shownPicture(widget);
    if (!shown || shown->size() != widget->size()) return drawnAfresh();  // not painted yet
    const QImage* last = &settled_detail::keepPicture(*shown);
    while (!deadline.hasExpired()) {
        const int before = work.work();
        work.ignoreRepaintsInside(turning());
        markerFired(kAnimationFrameMs + 1);
        work.flush(remaining());
        paintAskedFor();
        if (work.work() == before) break;  // nothing painted in the frame: the picture stands
        shown = settled_detail::shownPicture(widget);
        if (shown && *shown == *last) break;  // painted again, the same picture
        if (shown) last = &settled_detail::keepPicture(*shown);
    }
    if (deadline.hasExpired())
        qWarning("grabSettled: %s still moving after %d ms, grabbed as it stands", qPrintable(widget->objectName()),
                 timeoutMs);
    // The picture itself drawn afresh once, as a whole: a window's backing store holds its partial
    // repaints, and a gradient repainted in part comes out a unit off here and there.
    return widget->grab().toImage();
}

// The settled picture of `w` saved as `<screenshots>/<name>.png` (the name carries the size where a
// test shoots several).
inline void saveSettledAs(QWidget* w, const QString& name) {
    const QString file = screenshotDir() + QLatin1Char('/') + name + QStringLiteral(".png");
    QVERIFY2(savePng(grabSettled(w), file), qPrintable(file));
}

// The settled picture of `w` saved as `<screenshots>/<stem>_<width>x<height>.png`.
inline void saveSettled(QWidget* w, const QString& stem, Settle settle = Settle::Still) {
    const QString file = screenshotDir() + QLatin1Char('/') + stem + QLatin1Char('_') + QString::number(w->width()) +
                         QLatin1Char('x') + QString::number(w->height()) + QStringLiteral(".png");
    QVERIFY2(savePng(grabSettled(w, 10000, settle), file), qPrintable(file));
}

}  // namespace kemora::test
