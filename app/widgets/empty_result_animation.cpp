/*
 * Paints a looping picture of a magnifier over a blank sheet and builds the block that sets it
 * above a message. A value animation runs a phase from 0 to 1; each step stores the phase and asks
 * for a repaint, and painting derives the lens position from that phase alone. Show and hide
 * events start and stop the loop.
 */
#include "app/widgets/empty_result_animation.h"

#include "app/helpers/theme_helper.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <cmath>

namespace kemora {

EmptyResultAnimation::EmptyResultAnimation(QWidget* parent) : QWidget(parent), m_sweep(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("emptyResultAnimation"));
    setFixedSize(200, 200);
    m_sweep->setStartValue(0.0);
    m_sweep->setEndValue(1.0);
    m_sweep->setDuration(1800);
    // A loop count of -1 repeats until stop(), so hideEvent is what ends the sweep.
    m_sweep->setLoopCount(-1);
    connect(m_sweep, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_phase = v.toDouble();
        update();
    });
}

bool EmptyResultAnimation::isRunning() const {
    return m_sweep->state() == QAbstractAnimation::Running;
}

void EmptyResultAnimation::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_sweep->start();
}

void EmptyResultAnimation::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_sweep->stop();
}

void EmptyResultAnimation::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor primary = ThemeHelper::primaryColor();
    const bool light = getThemeStatus();
    // The ground: a soft disc.
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(primary, 0.08));
    p.drawEllipse(QRectF(20, 20, 160, 160));
    // An empty sheet with faint lines.
    const QRectF sheet(62, 44, 76, 100);
    p.setBrush(light ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3));
    p.setPen(QPen(withOpacity(primary, 0.45), 2));
    p.drawRoundedRect(sheet, 8, 8);
    p.setPen(QPen(withOpacity(primary, 0.2), 4, Qt::SolidLine, Qt::RoundCap));
    // The lines sit at y 66, 84, 102 and 120; the second and fourth end 26 short of the right edge
    // instead of 14.
    for (int i = 0; i < 4; ++i) {
        const qreal y = sheet.top() + 22 + i * 18;
        p.drawLine(QPointF(sheet.left() + 14, y), QPointF(sheet.right() - (i % 2 ? 26 : 14), y));
    }
    // The magnifier sweeps across and back, bobbing a little.
    const double turn = m_phase * 2 * M_PI;
    // Both sines are 0 at phase 0 and at phase 1, so the loop restarts without a jump. At phase
    // 0.25 the lens is at (134, 100), its rightmost point.
    const QPointF lens(100 + 34 * std::sin(turn), 100 + 8 * std::sin(turn * 2));
    p.setPen(QPen(primary, 6, Qt::SolidLine, Qt::RoundCap));
    // An offset of (15, 15) is about 21 from the centre, the lens radius, so the handle begins at
    // the rim.
    p.drawLine(lens + QPointF(15, 15), lens + QPointF(34, 34));
    p.setBrush(withOpacity(primary, 0.12));
    p.setPen(QPen(primary, 5));
    p.drawEllipse(lens, 21, 21);
}

QWidget* emptyResultBlock(const QString& text, const QString& labelName, QWidget* parent) {
    auto* block = new QWidget(parent);
    block->setObjectName(QStringLiteral("emptyResult"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(new EmptyResultAnimation(block), 0, Qt::AlignHCenter);
    auto* line = new QLabel(text, block);
    line->setObjectName(labelName);
    line->setAlignment(Qt::AlignCenter);
    line->setStyleSheet(QStringLiteral("color: grey;"));
    column->addWidget(line, 0, Qt::AlignHCenter);
    return block;
}

}  // namespace kemora
