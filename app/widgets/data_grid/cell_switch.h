// The switch a list paints in a cell to show a flag (the grid never changes it): a 36 × 18 track,
// primary when on, grey when off, its white knob at the end the flag says.
#pragma once

#include "app/helpers/theme_helper.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace kemora {

inline void paintCellSwitch(QPainter& p, const QRect& track, bool on) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(on ? ThemeHelper::primaryColor() : QColor(0xFFB0B0B0));
    p.drawRoundedRect(track, 9, 9);
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(on ? track.right() - 16 : track.left() + 2, track.top() + 2, 14, 14));
    p.restore();
}

}  // namespace kemora
