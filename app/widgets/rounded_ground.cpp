/*
 * Draws rounded card grounds and borders directly with QPainter. The ground is one closed path,
 * which RoundedGroundFrame fills over its whole rect; the border is built separately from strips
 * and short arcs, and puts the painter's state back when it is done.
 */
#include "app/widgets/rounded_ground.h"

#include <QPainter>
#include <algorithm>

namespace kemora {

QPainterPath roundedGround(const QRectF& r, qreal tl, qreal tr, qreal br, qreal bl) {
    // A square corner is an arc of no size, which leaves the path at the corner itself.
    QPainterPath path;
    path.moveTo(r.x() + tl, r.y());
    path.lineTo(r.right() - tr, r.y());
    // Each arc's box is twice the radius wide and sits flush in its corner; the sweep of -90 runs
    // clockwise. On a rect 100 wide with radii of 8 the top line ends at x 92, where this arc
    // begins. Radii are used as given, so two on the same edge must fit within its length.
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

void paintRoundedBorder(QPainter& p, const QRectF& br, qreal radius, const QBrush& brush) {
    // A radius of 20 on a 100 by 30 rect becomes 15, so the arcs of neighbouring corners never
    // overlap. The arc boxes are then 29 wide, which puts the pen's centre half a pixel inside the
    // edge.
    const qreal r = std::min(radius, std::min(br.width(), br.height()) / 2);
    const qreal d = 2 * r - 1;  // each arc's box: the corner's circle, half a pixel in
    QPen pen(brush, 1);
    pen.setCapStyle(Qt::SquareCap);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Fills the strip without a pen, then leaves the pen set and the brush off for the arcs that
    // follow, so each edge has to be drawn before its arcs.
    const auto edge = [&](qreal x1, qreal y1, qreal x2, qreal y2) {
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
        p.drawRect(QRectF(x1, y1, x2 - x1, y2 - y1));
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
    };
    const qreal left = br.x(), top = br.y(), right = br.x() + br.width(), bottom = br.y() + br.height();
    // A radius of 0 draws nothing at all, the straight edges included.
    if (r > 0) {
        // Bottom, right, left, top: each edge with the halves of its two corners.
        edge(left + r, bottom - 1, right - r, bottom);
        // QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock. This
        // arc runs from the bottom to the middle of the corner, where the left edge's arc from 180
        // to 225 degrees meets it.
        p.drawArc(QRectF(left + 0.5, bottom - 2 * r + 0.5, d, d), -90 * 16, -45 * 16);
        p.drawArc(QRectF(right - 2 * r + 0.5, bottom - 2 * r + 0.5, d, d), -90 * 16, 45 * 16);
        edge(right - 1, top + r, right, bottom - r);
        p.drawArc(QRectF(right - 2 * r + 0.5, top + 0.5, d, d), 45 * 16, -45 * 16);
        p.drawArc(QRectF(right - 2 * r + 0.5, bottom - 2 * r + 0.5, d, d), 315 * 16, 45 * 16);
        edge(left, top + r, left + 1, bottom - r);
        p.drawArc(QRectF(left + 0.5, top + 0.5, d, d), 135 * 16, 45 * 16);
        p.drawArc(QRectF(left + 0.5, bottom - 2 * r + 0.5, d, d), 180 * 16, 45 * 16);
        edge(left + r, top, right - r, top + 1);
        p.drawArc(QRectF(left + 0.5, top + 0.5, d, d), 135 * 16, -45 * 16);
        p.drawArc(QRectF(right - 2 * r + 0.5, top + 0.5, d, d), 45 * 16, 45 * 16);
    }
    p.restore();
}

RoundedGroundFrame::RoundedGroundFrame(const QColor& ground, qreal topLeft, qreal topRight, qreal bottomRight,
                                       qreal bottomLeft, QWidget* parent)
    : QFrame(parent),
      m_ground(ground),
      m_topLeft(topLeft),
      m_topRight(topRight),
      m_bottomRight(bottomRight),
      m_bottomLeft(bottomLeft) {}

void RoundedGroundFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Only the path is filled, so what lies behind the frame shows at its rounded corners.
    p.fillPath(roundedGround(QRectF(rect()), m_topLeft, m_topRight, m_bottomRight, m_bottomLeft), m_ground);
}

}  // namespace kemora
