/*
 * Paints a two-state switch and animates its knob on top of QAbstractButton's click handling.
 * m_value changes at once and picks the track's colour, while m_knob follows it between 0 and 1
 * and asks for a repaint at each step. setValue does not call m_onChanged, so an owner can correct
 * the switch without being called again.
 */
#include "app/widgets/custom_switch.h"

#include "app/platform/timing.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace kemora {

CustomSwitch::CustomSwitch(bool value, std::function<void(bool)> onChanged, QWidget* parent)
    : QAbstractButton(parent),
      m_value(value),
      m_knob(value ? 1 : 0),
      m_onChanged(std::move(onChanged)),
      m_slide(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("customSwitch"));
    setFixedSize(40, 20);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(value ? QStringLiteral("on") : QStringLiteral("off"));
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_knob = v.toDouble();
        update();
    });
    // A tap moves the knob to the value it reports; an owner that keeps another value (a refused
    // change, a reload) sets it back with setValue. Without an owner the switch only shows a value.
    if (!m_onChanged) setCursor(Qt::ArrowCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!m_onChanged) return;
        const bool next = !m_value;
        // The switch moves before the owner is told, so a setValue made inside the callback has
        // the last word.
        setValue(next);
        m_onChanged(next);
    });
}

void CustomSwitch::setValue(bool value) {
    if (value == m_value) return;
    m_value = value;
    setAccessibleName(value ? QStringLiteral("on") : QStringLiteral("off"));
    m_slide->stop();
    // Starting from where the knob stands lets a change in mid-slide turn back without a jump, for
    // example from 0.4 to 0.
    m_slide->setStartValue(m_knob);
    m_slide->setEndValue(value ? 1.0 : 0.0);
    m_slide->setDuration(std::max(1, timing::scaled(200)));
    m_slide->start();
}

void CustomSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF pill(0.5, 0.5, width() - 1, height() - 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(m_value ? 0xFF3BCF88 : 0xFFEB6363));
    p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    // At 40 by 20 the pill is 39 by 19 and the knob 15 wide; x then runs from 2 to 22, which
    // leaves 2 free at either end.
    const double d = pill.height() - 4;
    const double x = 2 + m_knob * (pill.width() - 4 - d);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(pill.left() + x, pill.top() + 2, d, d));
}

}  // namespace kemora
