#include "app/widgets/rounded_ground.h"

namespace kemora {

QPainterPath roundedGround(const QRectF& r, qreal tl, qreal tr, qreal br, qreal bl) {
    // A square corner is an arc of no size, which leaves the path at the corner itself.
    QPainterPath path;
    path.moveTo(r.x() + tl, r.y());
    path.lineTo(r.right() - tr, r.y());
    path.arcTo(r.right() - 2 * tr, r.y(), 2 * tr, 2 * tr, 90, -90);
    path.lineTo(r.right(), r.bottom() - br);
    path.arcTo(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br, 0, -90);
    path.lineTo(r.x() + bl, r.bottom());
    path.arcTo(r.x(), r.bottom() - 2 * bl, 2 * bl, 2 * bl, 270, -90);
    path.lineTo(r.x(), r.y() + tl);
    path.arcTo(r.x(), r.y(), 2 * tl, 2 * tl, 180, -90);
    path.closeSubpath();
    return path;
}

}  // namespace kemora
