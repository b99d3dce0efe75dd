#include "app/modules/shell/splash_screen/views/splash_screen_view.h"

#include "app/modules/shell/splash_screen/controllers/splash_screen_controller.h"
#include "app/platform/registry.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QVariantAnimation>

namespace kemora::splash_screen {

SplashScreenView::SplashScreenView(QWidget* parent) : QWidget(parent), m_bounce(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("SplashScreenView"));
    Registry::instance().find<SplashScreenController>();
    // One bounce every 1300 ms, falling 50 pixels onto the floor.
    m_bounce->setStartValue(-50.0);
    m_bounce->setEndValue(0.0);
    m_bounce->setDuration(1300);
    m_bounce->setEasingCurve(QEasingCurve::OutBounce);
    m_bounce->setLoopCount(-1);
    connect(m_bounce, &QVariantAnimation::valueChanged, this, [this] { update(); });
    m_bounce->start();
}

void SplashScreenView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer icon(QStringLiteral(":/assets/icons/icon.svg"));
    const double lift = m_bounce->currentValue().toDouble();
    icon.render(&p, QRectF(width() / 2.0 - 45, height() / 2.0 - 45 + lift, 90, 90));
}

}  // namespace kemora::splash_screen
