/*
 * Turns outside input into label lines and numbers: a route argument becomes a purchase, purchase
 * lines and picked products become label items, typed texts become counts and prices. Input that
 * cannot be used gives nullopt or an empty list, and the caller decides what the user is told. The
 * functions share no state.
 */
#include "app/modules/labels/kit/controllers/label_lines.h"

#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace kemora {

std::optional<qint64> readCountText(const QString& text) {
    // Only the empty text differs from typedCount, which gives none for it.
    if (text.isEmpty()) return 1;
    return label_lines::typedCount(text);
}

namespace label_lines {

std::optional<purchase_model::PurchaseModel> purchaseOfArgument(const QVariant& argument) {
    if (argument.userType() == QMetaType::QJsonObject)
        return purchase_model::PurchaseModel::fromJson(argument.toJsonObject());
    if (argument.userType() == QMetaType::QVariantMap)
        return purchase_model::PurchaseModel::fromJson(QJsonObject::fromVariantMap(argument.toMap()));
    // Only the first element is tried: if it is no record, the result is none even when a later
    // one is.
    if (argument.userType() == QMetaType::QVariantList && !argument.toList().isEmpty())
        return purchaseOfArgument(argument.toList().first());
    return std::nullopt;
}

QList<BarcodeItemModel> purchaseLineLabels(const purchase_model::ItemLine& line) {
    QList<BarcodeItemModel> out;
    const ProductModel* product = line.product ? &*line.product : nullptr;
    for (const ProductVariationModel& batch : line.variations.value_or(QList<ProductVariationModel>()))
        out.append(barcode_item_model::barcodeItemFromPurchaseLine(product, batch));
    return out;
}

std::optional<qint64> typedCount(const QString& text) {
    bool ok = false;
    const qint64 n = text.toLongLong(&ok, 10);
    // Digits beyond the range of qint64 also end here, as none and not as the cap.
    if (!ok) return std::nullopt;
    return std::min(n, barcode_item_model::kMaxLabelCount);
}

std::optional<double> typedPrice(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

qint64 labelsFromStock(const ProductVariationModel& batch) {
    const double stock = std::fabs(batch.inStock.value_or(0.0));
    // Compared as a double before the cast, because converting a value outside qint64 is
    // undefined. A stock of 12.7 gives 12, one of -3.5 gives 3.
    return stock >= double(barcode_item_model::kMaxLabelCount) ? barcode_item_model::kMaxLabelCount
                                                               : qint64(std::trunc(stock));
}

BarcodeItemModel firstScreenLine(const ProductModel& product, const ProductVariationModel& batch, qint64 count) {
    BarcodeItemModel item = barcode_item_model::barcodeItemFromProduct(product, batch, count);
    // Only unset keys are filled; a key that already holds text stays as it is.
    for (std::optional<QString>* key : {&item.variation1Key, &item.variation2Key, &item.variation3Key})
        if (!*key) *key = QString();
    return item;
}

std::optional<BarcodeItemModel> secondScreenLine(const ProductModel& product) {
    const QList<ProductVariationModel> batches = product.variationLines.value_or(QList<ProductVariationModel>());
    if (batches.isEmpty()) return std::nullopt;
    BarcodeItemModel item = barcode_item_model::barcodeItemFromProduct(product, batches.first(), 1);
    item.isVariable = product.isVariable.value_or(false);
    item.variation1Key = item.variation1Value = item.variation2Key = item.variation2Value = item.variation3Key =
        item.variation3Value = std::nullopt;
    return item;
}

}  // namespace label_lines

}  // namespace kemora
