// The barcode plugin (kemora_barcode, zxing-cpp): the codes in a picture. Loaded the first time a
// scanner decodes a picture, not with the program. Without the plugin nothing can be decoded.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QtPlugin>

namespace kemora::plugins {

inline constexpr char kBarcodePlugin[] = "barcode";

struct DecodedCode {
    QString text;
    QString format;  // the symbology's name, e.g. "QRCode", "Code128"
};

class BarcodePlugin {
public:
    virtual ~BarcodePlugin() = default;
    // Every code in `image` (every format the reader knows), in the order read; empty when none.
    // Safe to call from several threads at once.
    virtual QList<DecodedCode> decode(const QImage& image) const = 0;
};

}  // namespace kemora::plugins

#define KEMORA_BARCODE_PLUGIN_IID "com.kemora.BarcodePlugin/1"
Q_DECLARE_INTERFACE(kemora::plugins::BarcodePlugin, KEMORA_BARCODE_PLUGIN_IID)
