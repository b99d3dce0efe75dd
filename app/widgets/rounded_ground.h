// The rounded grounds a card paints itself instead of a style sheet's "background; border-radius":
// a sheet on a card's part puts every widget under it under the sheet's style, matched against its
// rules each time a card is built.
#pragma once

#include <QColor>
#include <QFrame>
#include <QPainterPath>
#include <QRectF>

class QBrush;
class QPainter;

namespace kemora {

// The figure a sheet's background fills over `rect` with these corner radii (0: a square corner):
// the same arcs, clockwise from the top edge. Filled antialiased it gives the sheet's pixels.
QPainterPath roundedGround(const QRectF& rect, qreal topLeft, qreal topRight, qreal bottomRight, qreal bottomLeft);
inline QPainterPath roundedGround(const QRectF& rect, qreal radius) {
    return roundedGround(rect, radius, radius, radius, radius);
}

// The line a sheet's "border: 1px solid; border-radius" draws just inside `rect`, painted by `p`:
// a strip along each edge and two eighths of a circle at each corner, in the sheet's order, so the
// pixels are the sheet's. The radius (above 0) is bounded by half the shorter side, as a sheet's is.
void paintRoundedBorder(QPainter& p, const QRectF& rect, qreal radius, const QBrush& brush);

// A frame that paints its whole rect as `roundedGround` in `ground`: a card's or a part's ground in
// place of a sheet's "background; border-radius", its children keeping the plain style.
class RoundedGroundFrame : public QFrame {
public:
    RoundedGroundFrame(const QColor& ground, qreal topLeft, qreal topRight, qreal bottomRight, qreal bottomLeft,
                       QWidget* parent);
    RoundedGroundFrame(const QColor& ground, qreal radius, QWidget* parent)
        : RoundedGroundFrame(ground, radius, radius, radius, radius, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_ground;
    qreal m_topLeft, m_topRight, m_bottomRight, m_bottomLeft;
};

}  // namespace kemora
