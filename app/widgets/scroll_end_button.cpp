/*
 * Ties a floating button to a page's vertical scroll bar through a shared flag. Movement of the
 * bar sets the flag, and a subscription to the flag turns the arrow. A press animates the bar,
 * whose changes come back the same way, so the arrow turns during the glide. Until follow() is
 * given an area, a press does nothing.
 */
#include "app/widgets/scroll_end_button.h"

#include "app/helpers/theme_helper.h"

#include <QEasingCurve>
#include <QEvent>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>

namespace kemora {

ScrollEndButton::ScrollEndButton(Rx<bool>& flag, QObject* owner, QWidget* page, ScrollEndRule rule)
    : QToolButton(page), m_flag(flag), m_rule(rule), m_owner(owner) {
    setObjectName(QStringLiteral("scrollEndButton"));
    setFixedSize(44, 44);
    setCursor(Qt::PointingHandCursor);
    const QColor primary = ThemeHelper::primaryColor();
    setStyleSheet(
        QStringLiteral("QToolButton { background: %1; border: none; border-radius: 22px; }").arg(primary.name()));
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, Qt::white);
    setPalette(p);
    auto showArrow = [this] {
        // The flag is a reference into the owner, so it must not be read once the owner is gone.
        if (!m_owner) return;
        setArrowType(m_flag() ? Qt::UpArrow : Qt::DownArrow);
        setToolTip(m_flag() ? QStringLiteral("Scroll to top") : QStringLiteral("Scroll to end"));
    };
    m_flag.subscribe(this, showArrow);
    showArrow();
    connect(this, &QToolButton::clicked, this, &ScrollEndButton::glide);
    page->installEventFilter(this);
    place();
    raise();
}

void ScrollEndButton::follow(QScrollArea* area) {
    m_area = area;
    if (!area) return;
    QScrollBar* bar = area->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &ScrollEndButton::noteOffset);
    // Content that grows or shrinks moves the maximum without always moving the value, and the
    // flag depends on both.
    connect(bar, &QScrollBar::rangeChanged, this, &ScrollEndButton::noteOffset);
    noteOffset();
    raise();
}

void ScrollEndButton::noteOffset() {
    if (!m_area || !m_owner) return;
    const QScrollBar* bar = m_area->verticalScrollBar();
    // With a maximum of 300, offset 150 sets the flag under the half rule but not under the end
    // rule. A page that fits has maximum 0, which sets it under either.
    m_flag.set(m_rule.flagAtHalf ? 2 * bar->value() >= bar->maximum() : bar->value() == bar->maximum());
}

void ScrollEndButton::glide() {
    if (!m_area) return;
    QScrollBar* bar = m_area->verticalScrollBar();
    // Two glides would both write the bar's value. A stopped animation deletes itself, and the
    // QPointer then turns null.
    if (m_animation) m_animation->stop();
    auto* animation = new QPropertyAnimation(bar, "value", this);
    animation->setDuration(500);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(bar->value());
    // The target is fixed at the press: at 200 of 300 with the flag set from half way, glideByFlag
    // goes to 0, while without it the glide goes on to 300.
    const bool toTop = m_rule.glideByFlag ? m_flag() : bar->value() >= bar->maximum();
    animation->setEndValue(toTop ? 0 : bar->maximum());
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

bool ScrollEndButton::eventFilter(QObject* watched, QEvent* event) {
    // The page's events are only watched, to keep the button in its corner, and still reach the
    // page.
    if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) place();
    return QToolButton::eventFilter(watched, event);
}

void ScrollEndButton::place() {
    auto* page = parentWidget();
    if (!page) return;
    // On a page of 800 by 600 the 44 px button lands at 736, 536.
    move(page->width() - width() - 20, page->height() - height() - 20);
    raise();
}

}  // namespace kemora
