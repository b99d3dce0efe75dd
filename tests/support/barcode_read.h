// Reading a symbol back from a picture with zxing-cpp, as a scanner would: grey levels, trying
// harder, only the formats asked for (any when none is named).
#pragma once

#include <ZXing/ReadBarcode.h>
#include <QImage>
#include <QString>

namespace kemora::test {

// The symbol read from `picture`; not valid when none is found.
inline ZXing::Result readBarcode(const QImage& picture, ZXing::BarcodeFormats formats = {}) {
    const QImage img = picture.convertToFormat(QImage::Format_Grayscale8);
    ZXing::ImageView view(img.constBits(), img.width(), img.height(), ZXing::ImageFormat::Lum, int(img.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(formats);
    hints.setTryHarder(true);
    return ZXing::ReadBarcode(view, hints);
}

// The text of the Code 128 symbol in `picture`; empty when none is found.
inline QString readCode128(const QImage& picture) {
    const ZXing::Result result = readBarcode(picture, ZXing::BarcodeFormat::Code128);
    return result.isValid() ? QString::fromStdString(result.text()) : QString();
}

}  // namespace kemora::test
