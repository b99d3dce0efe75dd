// One line of a barcode label sheet: what its labels show and how many to print. Held in memory only.
#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace kemora::barcode_item_model {

struct BarcodeItemModel {
    std::optional<bool> isVariable;
    std::optional<QString> itemName;
    std::optional<QString> itemSecondName;
    std::optional<double> purchasePrice;
    std::optional<double> salePrice;   // editable on the label screens
    std::optional<double> mrp;         // editable
    std::optional<qint64> labelCount;  // editable
    std::optional<QString> sku;
    std::optional<QString> subSku;
    std::optional<QString> variation1Key;
    std::optional<QString> variation1Value;
    std::optional<QString> variation2Key;
    std::optional<QString> variation2Value;
    std::optional<QString> variation3Key;
    std::optional<QString> variation3Value;
};

// At most this many labels of one line: a stray purchase quantity must not make a sheet without end.
inline constexpr qint64 kMaxLabelCount = 100000;

// A line chosen from a product and one of its variation lines, `quantity` labels (1 when 0).
BarcodeItemModel barcodeItemFromProduct(const ProductModel& product, const ProductVariationModel& line,
                                        qint64 quantity);
// A line from one variation line of a purchase line: the purchased quantity cut to a whole number.
// `product` may be null (a purchase line without its product).
BarcodeItemModel barcodeItemFromPurchaseLine(const ProductModel* product, const ProductVariationModel& line);

// The line's own placeholders and their texts, in the order they are replaced: names, prices with
// two decimals, codes and variations; a member that is null gives an empty text.
QList<QPair<QString, QString>> barcodeItemPlaceholders(const BarcodeItemModel& item);
// `text` with the line's placeholders replaced (the business and location ones are left as they are).
QString replaceBarcodeItemPlaceholders(QString text, const BarcodeItemModel& item);

}  // namespace kemora::barcode_item_model

namespace kemora {
using barcode_item_model::BarcodeItemModel;
}  // namespace kemora
