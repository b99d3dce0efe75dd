/*
 * Fits a logo into a fixed grey band and packs pictures into one-bit rows for the printer. Packing
 * flattens transparency onto white before it compares grey levels. Byte pairs the printer would
 * obey are broken afterwards, in place, because they exist only in the packed bits.
 */
#include "app/platform/escpos/escpos_raster.h"

#include <QImage>
#include <QPainter>

namespace kemora::escpos {

namespace {
// Grey levels over white, so that transparent dots stay white.
QImage greyOverWhite(const QImage& image) {
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_Grayscale8);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat.convertToFormat(QImage::Format_Grayscale8);
}
}  // namespace

QImage makeLogoBand(const QImage& logo) {
    if (logo.isNull()) return {};
    QImage band(kLogoBandWidth, kLogoBandHeight, QImage::Format_RGB32);
    band.fill(Qt::white);
    // A 400 x 100 logo becomes 380 x 95 and sits 17 dots down; a 200 x 100 one becomes 260 x 130
    // and sits 60 dots in.
    const QImage scaled = logo.scaled(kLogoBandWidth, kLogoBandHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull()) return {};
    QPainter painter(&band);
    painter.drawImage((kLogoBandWidth - scaled.width()) / 2, (kLogoBandHeight - scaled.height()) / 2, scaled);
    painter.end();
    return band.convertToFormat(QImage::Format_Grayscale8);
}

QByteArray rasterBits(const QImage& image) {
    if (image.isNull()) return {};
    const QImage grey = greyOverWhite(image);
    const int width = grey.width();
    const int rowBytes = (width + 7) / 8;
    QByteArray out(qsizetype(rowBytes) * grey.height(), '\0');
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* src = grey.constScanLine(y);
        unsigned char* row = dst + qsizetype(y) * rowBytes;
        // Dot 10 lands in byte 1 as 0x80 >> 2 = 0x20; padding bits keep the zero fill.
        for (int x = 0; x < width; ++x)
            if (src[x] < 128) row[x / 8] |= static_cast<unsigned char>(0x80u >> (x % 8));
    }
    return out;
}

void breakRealTimeSequences(QByteArray& bits) {
    for (qsizetype i = 0; i + 1 < bits.size(); ++i) {
        if (bits.at(i) != 0x10) continue;
        // In 10 10 04 the first byte stays, as 10 follows it, and the second becomes 00.
        const char next = bits.at(i + 1);
        if (next == 0x04 || next == 0x05 || next == 0x14) bits[i] = 0;
    }
}

}  // namespace kemora::escpos
