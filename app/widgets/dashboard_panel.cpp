/*
 * Supplies the boxes, labels and legend rows that dashboard pages are put together from. Boxes get
 * their colours from style sheets that select by object name, so the rules do not spread to the
 * widgets inside; labels get theirs from the palette. The theme is read while a piece is being
 * built, and nothing here reads it again later.
 */
#include "app/widgets/dashboard_panel.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kemora {

QLabel* dashboardLabel(const QString& text, double size, int weight, const QColor& color, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setFont(appFont(size, weight));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    return l;
}

QString dashboardRgba(const QColor& c) {
    // Alpha is written from 0 to 255 like the other parts, not as a fraction: 0x1A1F1D2C becomes
    // rgba(31,29,44,26).
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

void styleDashboardBox(QFrame* f, const QString& name, const QColor& bg, const QColor& border, double radius,
                       double borderWidth) {
    f->setObjectName(name);
    // The name just set is also the selector, so renaming the frame later makes the rule stop
    // matching. The first arg call fills %1 and %2 together; each later one fills the lowest
    // marker left, which fixes their order as width, border colour, radius.
    f->setStyleSheet(QStringLiteral("#%1{background:%2;border:%3px solid %4;border-radius:%5px;}")
                         .arg(name, dashboardRgba(bg))
                         .arg(borderWidth)
                         .arg(dashboardRgba(border))
                         .arg(radius));
}

QColor dashboardPanelColor() {
    return getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2);
}

DashboardWidgetWrapper::DashboardWidgetWrapper(const QString& title, QWidget* trailing, QWidget* body, int height,
                                               QWidget* parent)
    : QFrame(parent) {
    styleDashboardBox(this, QStringLiteral("dashPanel"), dashboardPanelColor(), getBorderColor(getThemeStatus(), true),
                      10);
    if (height >= 0) setFixedHeight(height);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(1, 1, 1, 1);
    v->setSpacing(0);
    auto* header = new QFrame;
    header->setObjectName(QStringLiteral("dashPanelHeader"));
    const QColor line = getThemeStatus() ? QColor::fromRgba(0x1A1F1D2C) : withOpacity(Qt::gray, 0.5);
    header->setStyleSheet(QStringLiteral("#dashPanelHeader{border-bottom:1px solid %1;}").arg(dashboardRgba(line)));
    auto* h = new QHBoxLayout(header);
    h->setContentsMargins(10, 10, 10, 10);
    h->addWidget(dashboardLabel(title, 14, 400));
    h->addStretch();
    if (trailing) h->addWidget(trailing);
    v->addWidget(header);
    // The body takes the height left under the header. Adding them to the layouts makes `trailing`
    // and `body` children of the panel, which then deletes them with itself.
    if (body) v->addWidget(body, 1);
}

Indicator::Indicator(const QColor& color, const QString& text, int textSize, QWidget* parent) : QWidget(parent) {
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    auto* square = new QLabel;
    square->setFixedSize(16, 16);
    square->setStyleSheet(QStringLiteral("QLabel{background:%1;}").arg(dashboardRgba(color)));
    h->addWidget(square);
    h->addWidget(dashboardLabel(text, textSize, 400));
    // Takes up the spare width, so the square and its text stay together at the left.
    h->addStretch();
}

}  // namespace kemora
