// Pictures of barcodes and QR codes drawn by zint (through the document layer), as a camera might
// see them: dark symbols on a light ground with a quiet zone, side by side when several.
#pragma once

#include "app/platform/pdf/pdf_codes.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <utility>

namespace kemora::test {

struct DrawnCode {
    pdf::Symbology symbology;
    QString text;
    QSizeF size;  // of the symbol, in pixels
};

// The codes left to right on a light picture, 40 pixels apart and from the edges.
inline QImage codePicture(const QList<DrawnCode>& codes) {
    double width = 40, height = 0;
    for (const DrawnCode& c : codes) {
        width += c.size.width() + 40;
        height = std::max(height, c.size.height());
    }
    QImage picture(int(width), int(height + 80), QImage::Format_RGB32);
    picture.fill(QColor(0xF4, 0xF4, 0xF0));
    QPainter p(&picture);
    pdf::PaintContext ctx{&p};
    double x = 40;
    for (const DrawnCode& c : codes) {
        auto code = pdf::Barcode::create(c.symbology, c.text, c.size.width(), c.size.height());
        if (code.element) {
            code.element->layout(pdf::Constraints::tight(c.size));
            code.element->paint(ctx, QPointF(x, 40));
        }
        x += c.size.width() + 40;
    }
    return picture;
}

}  // namespace kemora::test
