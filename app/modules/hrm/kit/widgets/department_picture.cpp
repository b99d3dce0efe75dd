#include "app/modules/hrm/kit/widgets/department_picture.h"

#include "app/widgets/widget_style.h"

#include <QPainter>

namespace kemora::hrm_kit {

QPixmap departmentPicture(const QString& pictureName, int size) {
    // Our own drawings of the four pictures: a glyph on a tinted disc.
    IconKind glyph = IconKind::chat;  // the support agent, also for any other key
    QColor colour(0x4f, 0x7c, 0xf7);
    if (pictureName.endsWith(QLatin1String("dev_icon.svg"))) {
        glyph = IconKind::settings;
        colour = QColor(0x00, 0x96, 0x88);
    } else if (pictureName.endsWith(QLatin1String("desinger.svg"))) {
        glyph = IconKind::edit;
        colour = QColor(0xe9, 0x1e, 0x63);
    } else if (pictureName.endsWith(QLatin1String("sale_man_icon.svg"))) {
        glyph = IconKind::cart;
        colour = QColor(0xf6, 0x76, 0x1a);
    }
    QPixmap out(size, size);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(colour, 0.15));
    p.drawEllipse(QRectF(0, 0, size, size));
    const int inner = size * 55 / 100;
    p.drawPixmap((size - inner) / 2, (size - inner) / 2, iconPixmap(glyph, colour, inner));
    return out;
}

}  // namespace kemora::hrm_kit
