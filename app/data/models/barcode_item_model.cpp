/*
 * Turns a product and one of its variation lines into the data of a barcode label, then fills that
 * data into a label text. Both entry points share fromLine() for the names, prices and variations,
 * and then set isVariable and the label count by their own rules. Placeholders are resolved from
 * the finished item, so the label text never touches the product itself.
 */
#include "app/data/models/barcode_item_model.h"

#include <algorithm>
#include <cmath>

namespace kemora::barcode_item_model {

namespace {

using product_variation_model::Variation;

QString textOrEmpty(const std::optional<QString>& text) {
    return text.value_or(QString());
}

// The type name and the value of one variation of a line; both null when there is none.
void takeVariation(const Box<Variation>& variation, std::optional<QString>& key, std::optional<QString>& value) {
    // A variation without its type still gives its value, and the key then stays null.
    if (!variation) return;
    if (variation->id) key = variation->id->name;
    value = variation->value;
}

// The product may be null, which gives empty names and an empty sku. Text fields are set to empty
// text and prices to 0.0 rather than left missing. The callers must still set isVariable and
// labelCount.
BarcodeItemModel fromLine(const ProductModel* product, const ProductVariationModel& line) {
    BarcodeItemModel item;
    item.itemName = product ? textOrEmpty(product->name) : QString();
    item.itemSecondName = product ? textOrEmpty(product->name2) : QString();
    item.purchasePrice = line.purchasePriceExc.value_or(0.0);
    item.salePrice = line.salePriceInc.value_or(0.0);
    item.mrp = line.mrpInc.value_or(0.0);
    item.sku = product ? textOrEmpty(product->sku) : QString();
    item.subSku = textOrEmpty(line.subSku);
    takeVariation(line.variation1, item.variation1Key, item.variation1Value);
    takeVariation(line.variation2, item.variation2Key, item.variation2Value);
    takeVariation(line.variation3, item.variation3Key, item.variation3Value);
    return item;
}

qint64 clampCount(qint64 n) {
    return std::clamp<qint64>(n, 0, kMaxLabelCount);
}

// Two decimals and no currency sign: 12.5 gives "12.50". A missing price gives empty text, whereas
// a price that fromLine() defaulted to 0.0 prints as "0.00".
QString money(const std::optional<double>& value) {
    return value ? QString::number(*value, 'f', 2) : QString();
}

}  // namespace

BarcodeItemModel barcodeItemFromProduct(const ProductModel& product, const ProductVariationModel& line,
                                        qint64 quantity) {
    BarcodeItemModel item = fromLine(&product, line);
    item.isVariable = false;
    // Reading subSku without a check is allowed because fromLine() always sets it. A line without
    // its own code takes the product's sku.
    if (item.subSku->isEmpty()) item.subSku = textOrEmpty(product.sku);
    // Zero means that no quantity was given and yields one label. A negative quantity yields none:
    // -3 becomes 0.
    item.labelCount = quantity == 0 ? 1 : clampCount(quantity);
    return item;
}

BarcodeItemModel barcodeItemFromPurchaseLine(const ProductModel* product, const ProductVariationModel& line) {
    BarcodeItemModel item = fromLine(product, line);
    item.isVariable = product && product->isVariable.value_or(false);
    // Unlike a product's quantity, a missing or zero purchase quantity gives no labels, and 2.9
    // gives 2.
    const double qty = line.purchaseQty.value_or(0.0);
    // Cut toward zero; the range check comes first so that the conversion is defined.
    item.labelCount = qty >= static_cast<double>(kMaxLabelCount) ? kMaxLabelCount
                      : qty <= 0.0                               ? 0
                                                                 : static_cast<qint64>(std::trunc(qty));
    return item;
}

QList<QPair<QString, QString>> barcodeItemPlaceholders(const BarcodeItemModel& item) {
    return {
        {QStringLiteral("$itemName"), textOrEmpty(item.itemName)},
        {QStringLiteral("$itemSecondName"), textOrEmpty(item.itemSecondName)},
        {QStringLiteral("$salePrice"), money(item.salePrice)},
        {QStringLiteral("$mrpPrice"), money(item.mrp)},
        {QStringLiteral("$sku"), textOrEmpty(item.sku)},
        {QStringLiteral("$subSku"), textOrEmpty(item.subSku)},
        {QStringLiteral("$variation1Key"), textOrEmpty(item.variation1Key)},
        {QStringLiteral("$variation1Value"), textOrEmpty(item.variation1Value)},
        {QStringLiteral("$variation2Key"), textOrEmpty(item.variation2Key)},
        {QStringLiteral("$variation2Value"), textOrEmpty(item.variation2Value)},
        {QStringLiteral("$variation3Key"), textOrEmpty(item.variation3Key)},
        {QStringLiteral("$variation3Value"), textOrEmpty(item.variation3Value)},
        {QStringLiteral("$purchasePrice"), money(item.purchasePrice)},
    };
}

QString replaceBarcodeItemPlaceholders(QString text, const BarcodeItemModel& item) {
    // The replacements run one after another over the whole text and are case-sensitive. No
    // placeholder is the beginning of another, so their order does no harm; a new "$skuText" would
    // have to stand before "$sku", or its first four characters would be replaced.
    for (const auto& [placeholder, value] : barcodeItemPlaceholders(item)) text.replace(placeholder, value);
    return text;
}

}  // namespace kemora::barcode_item_model
