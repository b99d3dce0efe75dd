// The barcode plugin: the codes in a picture, read with zxing-cpp. Kept out of the program so that
// zxing-cpp is mapped with the first picture a scanner decodes.
#include "app/platform/plugins/barcode_plugin.h"

#include <QObject>

// zxing-cpp 1.4 gives the text as UTF-8 only with this set before its headers.
#ifndef ZX_USE_UTF8
#define ZX_USE_UTF8 1
#endif
#include <ZXing/ReadBarcode.h>

namespace kemora::plugins {

class ZxingBarcodePlugin : public QObject, public BarcodePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KEMORA_BARCODE_PLUGIN_IID)
    Q_INTERFACES(kemora::plugins::BarcodePlugin)
public:
    QList<DecodedCode> decode(const QImage& image) const override {
        if (image.isNull()) return {};
        const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
        const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                    int(grey.bytesPerLine()));
        ZXing::DecodeHints hints;
        hints.setTryHarder(true);
        QList<DecodedCode> out;
        for (const ZXing::Result& r : ZXing::ReadBarcodes(view, hints))
            if (r.isValid())
                out.append({QString::fromStdString(r.text()), QString::fromLatin1(ZXing::ToString(r.format()))});
        return out;
    }
};

}  // namespace kemora::plugins

#include "barcode_plugin.moc"
