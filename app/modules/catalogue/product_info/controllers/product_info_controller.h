// The product info panel: a product looked up by a code (scanned, or typed into the cart's search),
// its price texts, highest MRP and discount, and its stock lines narrowed by the chosen locations.
// Lookups keep only the latest answer; reloads look up the code the panel was opened with.
#pragma once

#include "app/data/models/location_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/product_model.h"
#include "app/modules/catalogue/kit/controllers/product_detail_controller.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QVariant>

namespace kemora {

// The info panel's price texts: a variable product's ranges, else the first line's prices with two
// decimals (absent where the line has none), else all absent.
ProductInfo productInfoTexts(const ProductModel& product);
// The highest MRP of the lines, two decimals ("0.00" for none).
QString maxMrpText(const ProductModel& product);
// The highest discount of the lines in whole percent, halves up ("0" for none; a sale price above
// the MRP counts as no discount). A line without MRP or sale price counts as no discount.
QString maxDiscountPercentageText(const ProductModel& product);

class ProductInfoController : public Controller {
    Q_OBJECT
public:
    explicit ProductInfoController(QObject* parent = nullptr);

    Rx<bool> isLoading{false};
    Rx<ProductModel> product;
    Rx<ProductInfo> productInfo;
    Rx<QStringList> productImages;  // the product's images, last first
    Rx<int> currentImageIndex{0};
    RxList<MultiSelectItem> selectedLocations;  // key: location name, value: location id
    QString code;                               // what the panel was opened with

    void onInit() override;
    // [code, …]: the code is kept and looked up; no arguments look nothing up.
    void setArguments(const QVariant& arguments);
    QCoro::Task<> getProductData(QString sku);
    // Refresh and the location chooser: the code the panel was opened with, again.
    QCoro::Task<> reload() { return getProductData(code); }
    void getProductInfo() { productInfo.set(productInfoTexts(product.value())); }
    QString getMaxMrp() const { return maxMrpText(product.value()); }
    QString getMaxDiscountPercentage() const { return maxDiscountPercentageText(product.value()); }
    QString getLocationName(const QString& locationId) const;
    // The stock lines shown: every line when no location is chosen, else those at a chosen location
    // or at none.
    QList<ProductVariationModel> shownLines() const;
    // Whether the cart can sell the line here (this location or none; stock above 0 when managed).
    bool canAddToCart(const ProductVariationModel& line) const;
    // Puts one unit of the line into the session's cart; false (and nothing added) when it cannot.
    bool addToCart(const ProductVariationModel& line);

private:
    quint64 m_request = 0;
};

}  // namespace kemora
