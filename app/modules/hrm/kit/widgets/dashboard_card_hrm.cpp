/*
 * Draws a statistic card in a wide and a small form from the same parts: a shared frame style, a
 * tinted icon box and a caption row. Each constructor only arranges these parts and adds its title
 * and figure. All contents are fixed at construction, so a changed figure needs a new card or a
 * change to the label named "cardValue".
 */
#include "app/modules/hrm/kit/widgets/dashboard_card_hrm.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/form_fields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kemora::hrm_kit {

namespace {

// The "#name" selector limits the border and background to the card itself; a bare rule would
// reach the labels inside it too. HexArgb keeps the alpha of the colours in the style text.
QString cardStyle(const QString& name) {
    return QStringLiteral("#%1 { border: 1px solid %2; border-radius: 10px; background: %3; }")
        .arg(name, ThemeHelper::getCommenBorderColor().name(QColor::HexArgb),
             (getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2)).name(QColor::HexArgb));
}

QLabel* tintedIcon(IconKind icon, const QColor& color, int size, QWidget* parent) {
    auto* box = new QLabel(parent);
    // Leaves 8 px around the icon on each side: an icon of 26 gets a box of 42, one of 16 a box of
    // 32.
    box->setFixedSize(size + 16, size + 16);
    box->setAlignment(Qt::AlignCenter);
    QColor tint = color;
    // Only the copy is made translucent, so the icon is still drawn in the full colour on top of
    // its tint.
    tint.setAlphaF(0.15);
    box->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;").arg(tint.name(QColor::HexArgb)));
    // The pixmap is made for the parent's pixel ratio to stay sharp on dense screens; without a
    // parent the ratio is 1.
    box->setPixmap(iconPixmap(icon, color, size, parent ? parent->devicePixelRatioF() : 1.0));
    return box;
}

QWidget* captionRow(const QString& caption, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    auto* trend = new QLabel(row);
    trend->setPixmap(iconPixmap(IconKind::chart, QColor::fromRgba(0xFF52C41Au), 14, row->devicePixelRatioF()));
    line->addWidget(trend);
    line->addWidget(new CustomText(caption, {.size = 12, .color = QColor(Qt::gray)}, row), 1);
    return row;
}

}  // namespace

DashboardCardHrm::DashboardCardHrm(const QString& title, const QColor& color, IconKind icon, const QString& value,
                                   const QString& caption, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("DashboardCardHrm"));
    // The object name must be set before this, because the selector is built from it.
    setStyleSheet(cardStyle(objectName()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(14);
    row->addWidget(tintedIcon(icon, color, 26, this), 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(new CustomText(title, {.size = 14, .weight = 500}, this));
    auto* figure = new CustomText(value, {.size = 26, .color = color, .weight = 700}, this);
    figure->setObjectName(QStringLiteral("cardValue"));
    column->addWidget(figure);
    column->addWidget(captionRow(caption, this));
    // The column was made without a parent; adding it here gives it to the row, which also lets it
    // take all the width the icon leaves.
    row->addLayout(column, 1);
}

DashboardCardHrmMobile::DashboardCardHrmMobile(const QString& title, const QString& value, const QColor& color,
                                               IconKind icon, const QString& caption, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("DashboardCardHrmMobile"));
    setStyleSheet(cardStyle(objectName()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    auto* top = new QHBoxLayout;
    top->addWidget(new CustomText(title, {.size = 12, .weight = 500}, this), 1);
    top->addWidget(tintedIcon(icon, color, 16, this));
    column->addLayout(top);
    auto* figure = new CustomText(value, {.size = 22, .color = color, .weight = 700}, this);
    // The same name as on the wide card, so the figure is found alike in both.
    figure->setObjectName(QStringLiteral("cardValue"));
    column->addWidget(figure);
    column->addWidget(captionRow(caption, this));
}

}  // namespace kemora::hrm_kit
