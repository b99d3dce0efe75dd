// The product detail's panels: photos, product details, stock block, barcode, additional info (flags
// on read-only switches), variation types, combo and tags; each reads the detail's controller.
#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace kemora {
class ProductDetailController;
}

namespace kemora::product_detail {

// The photos: a looping carousel of the images with indicator bars and thumbnails, the "Active"
// chip and the badges; the placeholder picture without images. Rebuilt when the product or the
// current image changes.
class ProductPhotoWidget : public QWidget {
    Q_OBJECT
public:
    ProductPhotoWidget(ProductDetailController* c, bool small, QWidget* parent = nullptr);

private:
    void rebuild();
    QPointer<ProductDetailController> m_c;
    bool m_small;
    QVBoxLayout* m_column;
    QPointer<QWidget> m_content;
};

// The SKU as a Code 128 symbol, black bars 35 high on white, no text line.
class BarcodeStrip : public QWidget {
    Q_OBJECT
public:
    explicit BarcodeStrip(const QString& sku, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {240, 55}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_sku;
};

QWidget* productInfoWdiget(ProductDetailController* c, bool small);
QWidget* stockBlock(ProductDetailController* c, bool small);
QWidget* barcodeSkuWidget(ProductDetailController* c);
QWidget* additionalInfoWidget(ProductDetailController* c);
QWidget* variationInfoWidget(ProductDetailController* c);
QWidget* comboInfoWidget(ProductDetailController* c);
QWidget* tagInfoWidget(ProductDetailController* c);
// Additional info always; variations, combo and tags where the product has them.
QWidget* panelColumn(ProductDetailController* c);

}  // namespace kemora::product_detail
