// Products, brands, variation types, units, SKU numbers, product images and the product import.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/api/services/page_in_background.h"
#include "app/data/models/brand_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/unit_model.h"
#include "app/data/models/variation_model.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

namespace kemora {

// A brand as the brand forms save it: {"id", "name"} ("id" only when editing; the server reads the
// edited brand's id from the body under "id").
struct BrandEntry {
    QString name;
    std::optional<QString> id;
};

// New prices of one product variation. Sent in this key order, the one the server has always
// received: {"id", "mrpInc", "salePriceInc", "priceGroupLines":[{"group", "price"}]}; the two prices
// go as the text typed (a JSON string), a group line without a group as "" and without a price as 0.
struct VariationPriceUpdate {
    QString mrpInc;
    QString salePriceInc;
    QList<product_variation_model::PriceGroupLines> priceGroupLines;
};

class ProductServices {
public:
    ProductServices() = delete;

    // "search" (trimmed), then "sku" and "category" only when set, then the session's location.
    static QCoro::Task<std::optional<QList<ProductModel>>> searchProducts(QString search, QString category = {},
                                                                          QString sku = {});
    // That search's path, before the session's location: each text one query value, whatever it holds.
    static ApiPath searchPath(const QString& search, const QString& category, const QString& sku);
    // One page of that search (pages count from 0), "pageNo" and "limit" sent as the other lists
    // send them. The answer is the same list: a server that sends every match instead is read as the
    // whole list (more than `limit` products).
    static QCoro::Task<std::optional<QList<ProductModel>>> searchProductsPage(QString search, QString category,
                                                                              int pageNo, int limit);
    // A page of the catalogue, its products read from the answer's text on a worker.
    static QCoro::Task<std::optional<services::RecordPage<ProductModel>>> searchProductsV2(QueryParams query);
    static QCoro::Task<std::optional<QList<ProductModel>>> getProducts();
    // Nothing when "data" is null (a product the server no longer has).
    static QCoro::Task<std::optional<ProductModel>> getProductData(QString productId, QueryParams query);
    // The SKU the server proposes for a new product at `locationId` (an integer, raw).
    static QCoro::Task<std::optional<QJsonValue>> getSku(QString locationId);

    static QCoro::Task<std::optional<QList<BrandModel>>> getBrands();
    static QCoro::Task<std::optional<BrandModel>> postBrand(const BrandEntry& brand);
    static QCoro::Task<std::optional<BrandModel>> editBrand(const BrandEntry& brand);

    static QCoro::Task<std::optional<QList<VariationModel>>> getVariation();
    static QCoro::Task<bool> postVariation(const VariationModel& variation);
    static QCoro::Task<bool> updateVariation(const VariationModel& variation);

    static QCoro::Task<std::optional<QList<UnitModel>>> getUnits(QString search);

    static QCoro::Task<bool> postNewProduct(const ProductModel& product);
    static QCoro::Task<bool> patchProduct(const ProductModel& product, QString productId);
    static QCoro::Task<bool> deleteProduct(QString productId);
    // True when an answer came; nothing (not false) when none did. The body's "id" is `variationId`.
    static QCoro::Task<std::optional<bool>> updateVariationItem(QString variationId,
                                                                const VariationPriceUpdate& prices);

    // The picture goes to the products' folder: the "data" field is {"folder":"products"}.
    static QCoro::Task<std::optional<MediaModel>> productImageUpload(const QString& filePath);
    // The rows go to the session's location: the "data" field is {"locations":[that location]}.
    static QCoro::Task<bool> importProducts(const QString& filePath);

    // The product's variations in stock at the session's location.
    static QCoro::Task<std::optional<QList<ProductVariationModel>>> searchProductVariations(QString productId);
};

}  // namespace kemora
