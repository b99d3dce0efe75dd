/*
 * Draws the entries of a side menu and keeps the panel around them at one of two widths. Both
 * classes ask ResponsiveWidget for the window's class, so titles and panel width follow the same
 * test. Width changes all go through applyWidth: at once on construction, on show and on a window
 * resize, animated from setExpanded. The panel watches its window through an event filter, which
 * showEvent installs because the window is known for certain only then.
 */
#include "app/widgets/landing_side_menu.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/responsive_widget.h"

#include <QEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kemora {

CustomSideMenuItem::CustomSideMenuItem(const QString& title, IconKind icon, std::function<void()> onTap, bool selected,
                                       bool expanded, QWidget* parent)
    : QAbstractButton(parent), m_icon(icon), m_selected(selected), m_expanded(expanded) {
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(45);
    // The button's own click signal runs the callback, so the keyboard works as well as the mouse;
    // an empty callback is allowed.
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap) onTap();
    });
}

bool CustomSideMenuItem::showsTitle() const {
    return m_expanded && !ResponsiveWidget::isMediumScreen(this);
}

QSize CustomSideMenuItem::sizeHint() const {
    return {showsTitle() ? 246 : 86, 45};
}

void CustomSideMenuItem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool title = showsTitle();
    if (m_selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::getSelectedTitleBgColor());
        p.drawRoundedRect(QRectF(rect()), 10, 10);
    }
    // With a title the circle stands 5 from the left, else it is centred: in a width of 86 it
    // starts at 25.5.
    const QRectF circle(title ? 5 : (width() - 35) / 2.0, (height() - 35) / 2.0, 35, 35);
    p.setPen(Qt::NoPen);
    p.setBrush(m_selected ? ThemeHelper::getSelectedIconBgColor() : ThemeHelper::getUnSelectedIconBgColor());
    p.drawEllipse(circle);
    const QColor iconColor = m_selected ? ThemeHelper::getSelectedIconColor() : ThemeHelper::getUnSelectedIconColor();
    // The icon is drawn a little smaller than the circle so its outline stays inside.
    p.drawPixmap(QPointF(circle.x() + 7.5, circle.y() + 7.5), iconPixmap(m_icon, iconColor, 20, devicePixelRatioF()));
    if (!title) return;
    p.setPen(m_selected ? ThemeHelper::getSelectedTitleColor() : ThemeHelper::getUnSelectedTitleColor());
    p.setFont(appFont(16, m_selected ? 500 : 400));
    // The title starts 10 after the circle and ends 4 before the right edge: in an entry 246 wide
    // the circle ends at 40, so the text runs from 50 to 242.
    p.drawText(QRectF(circle.right() + 10, 0, width() - circle.right() - 14, height()),
               Qt::AlignVCenter | Qt::AlignLeft, text());
}

CustomSideNavigationBar::CustomSideNavigationBar(QList<QWidget*> items, bool expanded, QWidget* parent)
    : QWidget(parent), m_expanded(expanded), m_animation(new QPropertyAnimation(this, "maximumWidth", this)) {
    setObjectName(QStringLiteral("customSideNavigationBar"));
    m_animation->setDuration(200);
    // The animation drives the maximum width alone; setting the minimum to the same value pins the
    // panel to each step, whatever room the layout around it has.
    connect(m_animation, &QPropertyAnimation::valueChanged, this,
            [this](const QVariant& v) { setMinimumWidth(v.toInt()); });
    auto* outer = new QVBoxLayout(this);
    // The right margin of 1 keeps the scroll area off the border line that paintEvent draws there.
    outer->setContentsMargins(0, 8, 1, 7);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { width: 5px; background: transparent; }"
                       "QScrollBar::handle:vertical { background: rgba(235, 236, 241, 128); border-radius: 2px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"));
    auto* list = new QWidget;
    list->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(7, 0, 7, 0);
    column->setSpacing(2);
    for (QWidget* item : items) column->addWidget(item);
    // The stretch takes the spare height, so a short list stays at the top.
    column->addStretch(1);
    scroll->setWidget(list);
    list->setAutoFillBackground(false);  // setWidget turns it on; the panel paints the ground
    outer->addWidget(scroll);
    applyWidth(false);
}

int CustomSideNavigationBar::targetWidth() const {
    return m_expanded && !ResponsiveWidget::isMediumScreen(this) ? 260 : 100;
}

void CustomSideNavigationBar::setExpanded(bool expanded) {
    m_expanded = expanded;
    applyWidth(true);
}

void CustomSideNavigationBar::applyWidth(bool animate) {
    const int target = targetWidth();
    // A running animation would go on writing its own widths over the limits set below.
    m_animation->stop();
    // The items show their titles by the same class, and size themselves by it.
    for (CustomSideMenuItem* item : findChildren<CustomSideMenuItem*>()) {
        item->updateGeometry();
        item->update();
    }
    if (!animate || width() == target) {
        setMinimumWidth(target);
        setMaximumWidth(target);
        return;
    }
    // Starting from the present width lets a change halfway turn round without a jump: stopped at
    // 180 on the way to 260, the panel goes back to 100 from 180.
    m_animation->setStartValue(width());
    m_animation->setEndValue(target);
    m_animation->start();
}

void CustomSideNavigationBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    applyWidth(false);  // the window class is known only once shown
    // The class follows the window, not this panel: a window resized across 1366 narrows or widens it.
    if (QWidget* w = window(); w != this && w != m_watchedWindow) {
        if (m_watchedWindow) m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = w;
        w->installEventFilter(this);
    }
}

bool CustomSideNavigationBar::eventFilter(QObject* watched, QEvent* event) {
    // Only a resize that changes the target width does anything, and a running animation is left
    // to finish. The event is passed on, so the window still handles its resize.
    if (watched == m_watchedWindow && event->type() == QEvent::Resize && maximumWidth() != targetWidth() &&
        m_animation->state() != QAbstractAnimation::Running)
        applyWidth(false);
    return QWidget::eventFilter(watched, event);
}

void CustomSideNavigationBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool light = getThemeStatus();
    p.fillRect(rect(), light ? ThemeHelper::getNavBarLightBgColor() : ThemeHelper::getNavBarDarkBgColor());
    // Drawn after the ground, which covers the whole panel and would otherwise hide the line.
    p.fillRect(QRect(width() - 1, 0, 1, height()), getBorderColor(light, false));
}

}  // namespace kemora
