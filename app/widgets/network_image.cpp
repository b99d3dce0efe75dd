/*
 * Loads a picture in a coroutine and paints the widget according to how far that load has come.
 * The constructor starts fetch(), whose progress callback updates the share received and whose
 * final callback stores the image and marks the load finished. paintEvent() reads just that state,
 * so each callback ends its change with update(). Both paths allow for the widget being deleted
 * while the load is still running.
 */
#include "app/widgets/network_image.h"

#include "app/helpers/network_image_cache.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <algorithm>

namespace kemora {

namespace {
// The arguments are taken by value because the coroutine outlives the constructor that calls it.
// `done` holds a bare pointer to the widget, so it may run only while the QPointer still finds the
// widget alive.
QCoro::Task<> fetch(QPointer<NetworkImage> target, QString url, std::function<void(QImage)> done,
                    std::function<void(qint64, qint64)> progress) {
    auto loading = NetworkImageCache::load(url, std::move(progress));
    QImage image = co_await std::move(loading);
    if (target) done(std::move(image));
}
}  // namespace

NetworkImage::NetworkImage(const QString& url, QSize size, Placeholder placeholder, QWidget* parent)
    : QWidget(parent), m_size(size), m_placeholder(std::move(placeholder)) {
    setFixedSize(size);
    fetch(
        this, url,
        [this](QImage image) {
            // A failed load arrives as a null image: the widget still counts as finished, and
            // loaded(false) is emitted.
            m_image = std::move(image);
            m_finished = true;
            update();
            Q_EMIT loaded(!m_image.isNull());
        },
        [self = QPointer<NetworkImage>(this)](qint64 received, qint64 total) {
            // This callback is not covered by the check in fetch(), so it carries its own
            // QPointer. An unknown total is skipped, which also avoids dividing by zero; 30 of 120
            // bytes gives 0.25.
            if (!self || total <= 0) return;
            self->m_progress = std::clamp(double(received) / double(total), 0.0, 1.0);
            self->update();
            Q_EMIT self->progressed(self->m_progress);
        });
}

void NetworkImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_radius > 0) {
        QPainterPath clip;
        clip.addRoundedRect(rect(), m_radius, m_radius);
        p.setClipPath(clip);
    }
    if (m_image.isNull()) {
        // The progress drawing applies only while the load runs. After a failure the plain
        // placeholder is used, as it is when no progress drawing was set.
        if (!m_finished && m_progressPlaceholder)
            m_progressPlaceholder(p, rect(), m_progress);
        else if (m_placeholder)
            m_placeholder(p, rect());
        return;
    }
    // The whole picture is fitted without cropping: 400 x 200 in a 100 x 100 widget is drawn 100 x
    // 50, with its top at 25. Only the horizontal part of the alignment is used, and the height is
    // always centred.
    const QSize drawn = m_image.size().scaled(size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), drawn);
    if (m_alignment & Qt::AlignRight)
        target.moveRight(width() - 1);
    else if (m_alignment & Qt::AlignHCenter)
        target.moveLeft((width() - drawn.width()) / 2);
    target.moveTop((height() - drawn.height()) / 2);
    p.drawImage(target, m_image);
}

void paintImagePlaceholder(QPainter& p, const QRect& r) {
    // All parts scale with the shorter side: a 90 x 60 area gives a centred square of 40 with
    // corners of radius 5.
    const int s = std::min(r.width(), r.height()) * 2 / 3;
    const QRect box(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    p.setPen(QPen(QColor(0xFF9E9E9E), std::max(1.0, s / 14.0)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box, s / 8.0, s / 8.0);
    QPolygonF hills;
    hills << QPointF(box.left() + s * 0.12, box.bottom() - s * 0.15)
          << QPointF(box.left() + s * 0.4, box.top() + s * 0.45)
          << QPointF(box.left() + s * 0.6, box.bottom() - s * 0.35)
          << QPointF(box.left() + s * 0.72, box.top() + s * 0.55)
          << QPointF(box.right() - s * 0.12, box.bottom() - s * 0.15);
    p.drawPolyline(hills);
    p.drawEllipse(QPointF(box.left() + s * 0.72, box.top() + s * 0.28), s * 0.08, s * 0.08);
}

}  // namespace kemora
