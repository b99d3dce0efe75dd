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
    static QCoro::Task<std::optional<QList<ProductModel>>> searchProductsPage(QString search, QString category, int pageNo,
                                                                             int limit);
    // A page of the catalogue, its products read from the answer's text on a worker.
    static QCoro::Task<std::optional<services::RecordPage<ProductModel>>> searchProductsV2(QueryParams query);
    static QCoro::Task<std::optional<QList<ProductModel>>> getProducts();
    // Nothing when "data" is null (a product the server no longer has).
    static QCoro::Task<std::optional<ProductModel>> getProductData(QString productId, QueryParams query);
    // The SKU the server proposes for a new product at `locationId` (an integer, raw).
    static QCoro::Task<std::optional<QJsonValue>> getSku(QString locationId);

    static QCoro::Task<std::optional<QList<BrandModel>>> getBrands();
    static QCoro::Task<std::optional<BrandModel>> postBrand(QString json);
    static QCoro::Task<std::optional<BrandModel>> editBrand(QString json);

    static QCoro::Task<std::optional<QList<VariationModel>>> getVariation();
    static QCoro::Task<bool> postVariation(QString json);
    static QCoro::Task<bool> updateVariation(QString json);

    static QCoro::Task<std::optional<QList<UnitModel>>> getUnits(QString search);

    static QCoro::Task<bool> postNewProduct(QString json);
    static QCoro::Task<bool> patchProduct(QString json, QString productId);
    static QCoro::Task<bool> deleteProduct(QString productId);
    // True when an answer came; nothing (not false) when none did.
    static QCoro::Task<std::optional<bool>> updateVariationItem(QString variationId, QString json);

    // `data` is the "data" field's JSON text ({"folder":"products"}).
    static QCoro::Task<std::optional<MediaModel>> productImageUpload(QString data, QString filePath);
    // `data` empty: {"locations":[the session's location]} is sent, the form the import expects.
    static QCoro::Task<bool> importProducts(QString filePath, QString data = {});

    // The product's variations in stock at the session's location.
    static QCoro::Task<std::optional<QList<ProductVariationModel>>> searchProductVariations(QString productId);
};

}  // namespace kemora
