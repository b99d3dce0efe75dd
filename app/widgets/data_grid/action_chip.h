// The chips of a list's action cell; a click on the cell opens the row's menu.
#pragma once

#include "app/helpers/theme_helper.h"
#include "app/widgets/widget_style.h"

#include <QPainter>
#include <QPen>
#include <QRect>

namespace kemora {

// The outlined "Action ▾" chip.
inline void paintActionChip(QPainter& p, const QRect& cell) {
    p.save();
    const QRect chip(cell.center().x() - 40, cell.center().y() - 14, 80, 28);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ThemeHelper::getCommenBorderColor(), 1));
    p.drawRoundedRect(chip, 6, 6);
    p.setPen(ThemeHelper::primaryColor());
    p.drawText(chip, Qt::AlignCenter, QStringLiteral("Action ▾"));
    p.restore();
}

// A chip tinted with the primary colour, its edge at half strength, `label` in the primary colour.
inline void paintTintedActionChip(QPainter& p, const QRect& cell, const QString& label) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(cell.center().x() - 45, cell.center().y() - 13, 90, 26);
    p.setPen(withOpacity(ThemeHelper::primaryColor(), 0.5));
    p.setBrush(withOpacity(ThemeHelper::primaryColor(), 0.1));
    p.drawRoundedRect(r, 6, 6);
    p.setPen(ThemeHelper::primaryColor());
    p.setFont(appFont(10, 500));
    p.drawText(r, Qt::AlignCenter, label);
    p.restore();
}

// The edit icon alone, 18 px, centred in the cell, sharp at the device's pixel ratio.
inline void paintCellEditIcon(QPainter& p, const QRect& cell, const QColor& color) {
    const int s = 18;
    p.drawPixmap(QRect(cell.center().x() - s / 2, cell.center().y() - s / 2, s, s),
                 iconPixmap(IconKind::edit, color, s, p.device() ? p.device()->devicePixelRatioF() : 1.0));
}

}  // namespace kemora
