// The drawn shapes of the progress steppers and of the scanner overlay, as plain geometry.
#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QSizeF>

namespace kemora {

// The scan window of a camera view: 0.9 of its width wide, 16:9, centred.
QRectF scannerWindowRect(const QSizeF& view);
// The overlay's fixed lengths.
inline constexpr double kScannerCornerRadius = 12;
inline constexpr double kScannerDash = 5;
inline constexpr double kScannerDashGap = 10;

// The chevron of one step w × h: every step but the first has a notch on its left, the first a
// curved left edge, the last a rounded nose instead of a point.
QPainterPath stepChevronPath(double w, double h, bool first, bool last);

}  // namespace kemora
