// Waits until a window has painted what changed in it, as the user sees it: the window's repaint
// request is posted at low priority (after every other posted event), so a marker posted at that
// priority is handled after it; a round of the loop up to the marker in which none of the window's
// widgets was laid out or painted means the window has settled.
#pragma once

#include "tests/support/coro.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace kemora::test {

class SettledPaint : public QObject {
public:
    explicit SettledPaint(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    ~SettledPaint() override { qApp->removeEventFilter(this); }

    // The paints of the window's widgets seen so far.
    int paints() const { return m_paints; }
    // Its widgets' paints, repaint requests and layout passes seen so far.
    int work() const { return m_work; }

    // Paints that fall wholly inside `region` (window coordinates: the spinners a test keeps turning)
    // count as no work; neither do the window's repaint requests, since every repaint outside it shows
    // as a paint.
    void ignoreRepaintsInside(const QRegion& region) { m_ignored = region; }

    // Turns the loop until the repaint asked for so far has been done (the marker, posted at the
    // repaint request's priority, is handled after it); false when `timeoutMs` ran out first.
    bool flush(int timeoutMs) {
        m_marked = false;
        QCoreApplication::postEvent(this, new QEvent(kMarker), Qt::LowEventPriority);
        return waitUntil([this] { return m_marked; }, std::max(1, timeoutMs));
    }

    // Turns the loop until a round shows neither a layout nor a paint of the window; false when
    // `timeoutMs` ran out first.
    bool wait(int timeoutMs) {
        const QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            const int before = m_work;
            if (!flush(int(std::max<qint64>(1, deadline.remainingTime())))) return false;
            if (m_work == before) return true;
        }
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() != kMarker) return QObject::event(e);
        m_marked = true;
        return true;
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        const QEvent::Type t = e->type();
        if ((t == QEvent::Paint || t == QEvent::UpdateRequest || t == QEvent::LayoutRequest) &&
            watched->isWidgetType() && m_window && static_cast<QWidget*>(watched)->window() == m_window) {
            if (!m_ignored.isEmpty() && t != QEvent::LayoutRequest) {
                if (t == QEvent::UpdateRequest) return false;
                auto* w = static_cast<QWidget*>(watched);
                const QRegion painted =
                    static_cast<QPaintEvent*>(e)->region().translated(w->mapTo(m_window.data(), QPoint(0, 0)));
                if ((painted - m_ignored).isEmpty()) return false;
            }
            ++m_work;
            if (t == QEvent::Paint) ++m_paints;
        }
        return false;
    }

private:
    static constexpr QEvent::Type kMarker = QEvent::Type(QEvent::User + 731);
    QPointer<QWidget> m_window;
    int m_work = 0;
    int m_paints = 0;
    bool m_marked = false;
    QRegion m_ignored;
};

}  // namespace kemora::test
