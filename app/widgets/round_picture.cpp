/*
 * Cuts a picture to a circle by drawing it through an elliptical clip onto a transparent square.
 */
#include "app/widgets/round_picture.h"

#include <QPainter>
#include <QPainterPath>

namespace kemora {

QPixmap roundPicture(const QString& path, int diameter) {
    const QPixmap source(path);
    QPixmap out(diameter, diameter);
    out.fill(Qt::transparent);
    if (source.isNull()) return out;
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addEllipse(0, 0, diameter, diameter);
    p.setClipPath(clip);
    // The shorter side is scaled to the diameter and the excess falls off the right or bottom: 200
    // by 100 at diameter 50 becomes 100 by 50, showing its left half.
    p.drawPixmap(0, 0, source.scaled(diameter, diameter, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    return out;
}

}  // namespace kemora
