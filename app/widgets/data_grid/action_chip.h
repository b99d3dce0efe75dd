// The outlined "Action ▾" chip of a list's action cell; a click on the cell opens the row's menu.
#pragma once

#include "app/helpers/theme_helper.h"

#include <QPainter>
#include <QPen>
#include <QRect>

namespace kemora {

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

}  // namespace kemora
