// Picture bytes for tests: a PNG of one colour (ARGB unless `format` says otherwise: an image
// without alpha is written as RGB, as a photo would be).
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

namespace kemora::test {

inline QByteArray pngBytes(QColor colour = Qt::red, QSize size = {4, 4},
                           QImage::Format format = QImage::Format_ARGB32) {
    QImage image(size, format);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace kemora::test
