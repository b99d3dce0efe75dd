/*
 * Builds the requests for the product catalogue and reads what comes back. Lists and pages are
 * fetched with getRecords and moved to a worker thread to be read, since they can be long; single
 * records are read in the coroutine. Functions that need a product, variation or location id
 * return before any request when it is empty, and show no message then. Some searches and the
 * import are tied to the session's current location, so their results depend on it as well as on
 * the arguments. Writes differ in how they judge the answer and in what they tell the user.
 */
#include "app/data/api/services/product_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"
#include "app/platform/json_text.h"
#include "app/platform/session_access.h"

namespace kemora {

using namespace services;

QCoro::Task<std::optional<QList<ProductModel>>> ProductServices::searchProducts(QString search, QString category,
                                                                                QString sku) {
    // The location is added here and not in searchPath, which keeps that function free of the
    // session.
    ApiAnswer answer = co_await ApiReq::getRecords(withSessionLocation(searchPath(search, category, sku)));
    co_return co_await services::listFromDataInBackground<ProductModel>(std::move(answer));
}

// Depends on its arguments alone. A search of " tea " with category "c1" and no sku gives
// search=tea, then category=c1. The query calls change `path` itself, which is why the chain's
// result can be dropped.
ApiPath ProductServices::searchPath(const QString& search, const QString& category, const QString& sku) {
    ApiPath path("product/search");
    path.query("search", search.trimmed()).queryIfSet("sku", sku).queryIfSet("category", category);
    return path;
}

// The page number and limit go out as given, so the caller must keep them in range. Page 2 with a
// limit of 50 asks for products 101 to 150. There is no sku filter, unlike in searchProducts.
QCoro::Task<std::optional<QList<ProductModel>>> ProductServices::searchProductsPage(QString search, QString category,
                                                                                    int pageNo, int limit) {
    ApiPath path("product/search");
    path.query("search", search.trimmed())
        .queryIfSet("category", category)
        .query("pageNo", QString::number(pageNo))
        .query("limit", QString::number(limit));
    ApiAnswer answer = co_await ApiReq::getRecords(withSessionLocation(path));
    co_return co_await services::listFromDataInBackground<ProductModel>(std::move(answer));
}

// Nothing is added to the caller's query, not even the session's location, so it must already hold
// every filter wanted.
QCoro::Task<std::optional<RecordPage<ProductModel>>> ProductServices::searchProductsV2(QueryParams query) {
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("product/search/v2").query(query));
    co_return co_await services::pageFromDataInBackground<ProductModel>(std::move(answer));
}

// The request carries no filter or page number.
QCoro::Task<std::optional<QList<ProductModel>>> ProductServices::getProducts() {
    ApiAnswer answer = co_await ApiReq::getRecords("product");
    co_return co_await services::listFromDataInBackground<ProductModel>(std::move(answer));
}

QCoro::Task<std::optional<ProductModel>> ProductServices::getProductData(QString productId, QueryParams query) {
    // An empty id names no product, so there is nothing to ask for; the caller gets the same
    // nothing as for a product without data.
    if (productId.isEmpty()) co_return std::nullopt;
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("product/info").segment(productId).query(query));
    co_return modelFromData<ProductModel>(answer, FailText::none(), Condition::dataNotNull);
}

QCoro::Task<std::optional<QJsonValue>> ProductServices::getSku(QString locationId) {
    if (locationId.isEmpty()) co_return std::nullopt;
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("product/sku").query("id", locationId));
    // A refusal is no code at all, not an empty one: the server's reason is shown. An answer without
    // a code in its "data" (a bare list, an empty object) is no code either, and told.
    const FailText fail = FailText::always("Sku Fetching Failed");
    // When rawData gives nothing it has already had `fail` to report with, so the test below skips
    // that case and the user is not told twice.
    std::optional<QJsonValue> data = rawData(answer, fail);
    // Both 1042 and "1042" pass and are returned in the type they came in, so the caller must
    // handle a number and a string.
    if (data && !data->isDouble() && !data->isString()) {
        showFailure(true, fail);
        co_return std::nullopt;
    }
    co_return data;
}

QCoro::Task<std::optional<QList<BrandModel>>> ProductServices::getBrands() {
    ApiAnswer answer = co_await ApiReq::getRecords("brand");
    co_return co_await services::listFromDataInBackground<BrandModel>(std::move(answer));
}

namespace {

// QJsonObject sorts the keys: "id" before "name", as the brand forms always sent them.
QByteArray brandBody(const BrandEntry& brand) {
    QJsonObject body{{QStringLiteral("name"), brand.name}};
    // Presence is what counts: an id that is set is sent whatever text it holds. Without one the
    // body is {"name":"Blue"}; with "b1" it is {"id":"b1","name":"Blue"}, although the id is
    // inserted last.
    if (brand.id) body.insert(QStringLiteral("id"), *brand.id);
    return jsonBody(body);
}

}  // namespace

QCoro::Task<std::optional<BrandModel>> ProductServices::postBrand(const BrandEntry& brand) {
    const ApiAnswer answer = co_await ApiReq::post("brand", brandBody(brand));
    co_return modelFromData<BrandModel>(answer, FailText::always("Brand Creating Failed"));
}

// Path and body builder are the same as in postBrand, so the caller must set `brand.id`, or the
// body will not say which brand is meant.
QCoro::Task<std::optional<BrandModel>> ProductServices::editBrand(const BrandEntry& brand) {
    const ApiAnswer answer = co_await ApiReq::patch("brand", brandBody(brand));
    co_return modelFromData<BrandModel>(answer, FailText::always("Brand Update Failed"));
}

QCoro::Task<std::optional<QList<VariationModel>>> ProductServices::getVariation() {
    ApiAnswer answer = co_await ApiReq::getRecords("variation");
    co_return co_await services::listFromDataInBackground<VariationModel>(std::move(answer));
}

QCoro::Task<bool> ProductServices::postVariation(const VariationModel& variation) {
    const ApiAnswer answer = co_await ApiReq::post("variation", jsonBody(variation));
    co_return flagSuccess(answer, FailText::onNoAnswer("Variation Creating Failed"));
}

QCoro::Task<bool> ProductServices::updateVariation(const VariationModel& variation) {
    const ApiAnswer answer = co_await ApiReq::patch("variation", jsonBody(variation));
    co_return flagSuccess(answer, FailText::onNoAnswer("Variation Update Failed"));
}

QCoro::Task<std::optional<QList<UnitModel>>> ProductServices::getUnits(QString search) {
    // Trimmed so that stray spaces do not change the search: " kg " asks for "kg".
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("unit").query("search", search.trimmed()));
    co_return co_await services::listFromDataInBackground<UnitModel>(std::move(answer));
}

// Uses productModelToJson, as patchProduct does, so a new product and an edited one are written
// with the same fields.
QCoro::Task<bool> ProductServices::postNewProduct(const ProductModel& product) {
    const ApiAnswer answer = co_await ApiReq::post("product", productModelToJson(product));
    co_return flagAnswer(answer);
}

QCoro::Task<bool> ProductServices::patchProduct(const ProductModel& product, QString productId) {
    if (productId.isEmpty()) co_return false;
    // The path takes `productId`, not an id read from `product`, so the caller must pass a
    // matching pair.
    const ApiAnswer answer = co_await ApiReq::patch(ApiPath("product").segment(productId), productModelToJson(product));
    co_return flagAnswer(answer);
}

QCoro::Task<bool> ProductServices::deleteProduct(QString productId) {
    if (productId.isEmpty()) co_return false;
    // The id goes out twice, in the path and in the body.
    const ApiAnswer answer =
        co_await ApiReq::del(ApiPath("product").segment(productId), services::jsonBody(QJsonObject{{"id", productId}}));
    co_return flagSuccess(answer, FailText::onNoAnswer("Product Delete Failed"));
}

QCoro::Task<std::optional<bool>> ProductServices::updateVariationItem(QString variationId,
                                                                      const VariationPriceUpdate& prices) {
    if (variationId.isEmpty()) co_return std::nullopt;
    // Lines are neither dropped nor reordered. One with group "g1" and price 12 followed by one
    // with neither gives [{"group":"g1","price":12},{"group":"","price":0}], and no lines at all
    // give [].
    QJsonArray groups;
    for (const product_variation_model::PriceGroupLines& l : prices.priceGroupLines)
        groups.append(QJsonObject{{QStringLiteral("group"), l.group.value_or(QString())},
                                  {QStringLiteral("price"), l.price.value_or(0)}});
    // Built as ordered text because a QJsonObject would sort the keys and put "priceGroupLines"
    // before "salePriceInc". The inner objects can be plain ones, as "group" sorts before "price"
    // anyway.
    const QByteArray body = orderedJsonObjectText({{QStringLiteral("id"), variationId},
                                                   {QStringLiteral("mrpInc"), prices.mrpInc},
                                                   {QStringLiteral("salePriceInc"), prices.salePriceInc},
                                                   {QStringLiteral("priceGroupLines"), groups}});
    const ApiAnswer answer = co_await ApiReq::patch(ApiPath("product/variation/update").segment(variationId), body);
    // Nothing unless kept: a refusal is no saved price, told once.
    if (!flagAnswer(answer)) co_return std::nullopt;
    // The result is true or nothing, never false, so callers need only test whether it is set.
    co_return true;
}

QCoro::Task<std::optional<MediaModel>> ProductServices::productImageUpload(const QString& filePath) {
    const ApiAnswer answer = co_await services::uploadFile(filePath, QStringLiteral("products"));
    // No answer: the REST client has spoken. A refusal tells the server's reason ("Update Failed"
    // when it gives none); an answer without a stored file is a silent nothing.
    if (!answer) co_return std::nullopt;
    // Must stay after the test for no answer: this line has a text of its own to show, and the
    // user could otherwise be told twice about one failure.
    if (!flagNotRefused(answer, FailText::always("Update Failed"))) co_return std::nullopt;
    // Catches a null "data" with FailText::none, before modelFromData judges the answer with its
    // default texts.
    if (!judge(answer, Condition::dataNotNull, FailText::none())) co_return std::nullopt;
    co_return modelFromData<MediaModel>(answer);
}

QCoro::Task<bool> ProductServices::importProducts(const QString& filePath) {
    // The location is read before the upload starts, so changing it while the file is being sent
    // does not move the imported rows.
    const QJsonObject locations{{"locations", QJsonArray{SessionAccess::currentLocationId()}}};
    // The form field is passed as a QString, so the UTF-8 bytes from jsonBody are decoded back to
    // text first.
    const QString data = QString::fromUtf8(jsonBody(locations));
    const ApiAnswer answer = co_await ApiReq::postFormData("product/import", "theCsv", filePath, data);
    co_return flagSuccess(answer);
}

QCoro::Task<std::optional<QList<ProductVariationModel>>> ProductServices::searchProductVariations(QString productId) {
    if (productId.isEmpty()) co_return std::nullopt;
    ApiPath path("product/variation/search");
    path.query("search", QString()).query("availablity", "inStock");
    // Done between the other keys to fix their order: search, availablity, the session's location,
    // then productId.
    path = withSessionLocation(path);
    path.query("productId", productId);
    ApiAnswer answer = co_await ApiReq::getRecords(path);
    co_return co_await services::listFromDataInBackground<ProductVariationModel>(std::move(answer));
}

}  // namespace kemora
