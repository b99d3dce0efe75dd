/*
 * Computes overlay and stepper shapes from sizes alone, without drawing.
 */
#include "app/helpers/scanner_geometry.h"

namespace kemora {

QRectF scannerWindowRect(const QSizeF& view) {
    const double w = view.width() * 0.9;
    const double h = w * 9.0 / 16.0;
    return QRectF((view.width() - w) / 2.0, (view.height() - h) / 2.0, w, h);
}

QPainterPath stepChevronPath(double w, double h, bool first, bool last) {
    // `a` is the depth of both nose and notch, so equally high neighbours fit together.
    const double a = 0.3 * h;
    const double m = h / 2.0;
    QPainterPath p;
    p.moveTo(0, h);
    p.lineTo(w - a, h);
    // A single step, both first and last, keeps the point.
    if (last && !first) {
        p.quadTo(w, m, w - a, 0);
    } else {
        p.lineTo(w, m);
        p.lineTo(w - a, 0);
    }
    p.lineTo(0, 0);
    if (first)
        p.quadTo(a, m, 0, h);
    else
        p.lineTo(a, m);
    p.closeSubpath();
    return p;
}

}  // namespace kemora
