/*
 * Paints a translucent cover with a turning arc over its parent page. An event filter on the page
 * keeps the cover at the page's size and on top, while the show and hide events start and stop the
 * timer that turns the arc, so a hidden cover costs no repaints.
 */
#include "app/modules/hrm/kit/widgets/portal_loading_overlay.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QPainter>

namespace kemora::hrm_kit {

PortalLoadingOverlay::PortalLoadingOverlay(QWidget* page) : QWidget(page) {
    setObjectName(QStringLiteral("portalLoading"));
    // Qt does not resize a child along with its parent unless a layout does, so the page's own
    // events are watched.
    page->installEventFilter(this);
    setGeometry(page->rect());
    raise();
}

bool PortalLoadingOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        setGeometry(parentWidget()->rect());
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void PortalLoadingOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), withOpacity(ThemeHelper::primaryColor(), 0.1));
    static const QPixmap icon = QPixmap(QStringLiteral(":/assets/icons/icon.png"));
    const QPoint centre = rect().center();
    if (!icon.isNull()) p.drawPixmap(QRect(centre.x() - 25, centre.y() - 25, 50, 50), icon);
    p.setPen(QPen(ThemeHelper::primaryColor(), 3, Qt::SolidLine, Qt::RoundCap));
    // drawArc counts in sixteenths of a degree: the arc spans a quarter circle and starts at
    // m_angle.
    p.drawArc(QRect(centre.x() - 36, centre.y() - 36, 72, 72), m_angle * 16, 90 * 16);
}

void PortalLoadingOverlay::timerEvent(QTimerEvent*) {
    // 12 degrees every 40 ms make a full turn in about 1.2 seconds.
    m_angle = (m_angle + 12) % 360;
    update();
}

void PortalLoadingOverlay::showEvent(QShowEvent*) {
    if (!m_timer) m_timer = startTimer(40);
}

void PortalLoadingOverlay::hideEvent(QHideEvent*) {
    if (m_timer) killTimer(m_timer);
    // Zero means no timer is running, which lets the next show start one.
    m_timer = 0;
}

}  // namespace kemora::hrm_kit
