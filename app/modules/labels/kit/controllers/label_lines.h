// What the label screens read, apart from the screens: the purchase handed over as a route argument,
// the lines a purchase line or a picked product makes, and the counts and prices typed into the
// lines. UI-free, so that hostile answers and texts can be fed to it whole.
#pragma once

#include "app/data/models/barcode_item_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/purchase_model.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace kemora {

// The number a count field holds: empty 1, else a decimal integer with an optional sign, held to
// kMaxLabelCount.
std::optional<qint64> readCountText(const QString& text);

namespace label_lines {

// A purchase record (a JSON object or a map), or the first of a list of them; anything else is none.
std::optional<purchase_model::PurchaseModel> purchaseOfArgument(const QVariant& argument);

// One line per batch of the purchase line, each with its purchased quantity as count; none when the
// line has no batches.
QList<BarcodeItemModel> purchaseLineLabels(const purchase_model::ItemLine& line);

// A count typed where the line is updated at once: a decimal integer held to kMaxLabelCount; none
// for any other text (the line keeps its count).
std::optional<qint64> typedCount(const QString& text);
// A price typed into a line: a finite number, or none (the line keeps its price).
std::optional<double> typedPrice(const QString& text);

// The labels a batch picked in the first screen's batch dialog gets: the whole part of its stock
// (a negative stock counted as its size), held to kMaxLabelCount.
qint64 labelsFromStock(const ProductVariationModel& batch);

// A batch picked in the first screen, with `count` labels (0: one): its template placeholders read
// an empty type name where the batch has none.
BarcodeItemModel firstScreenLine(const ProductModel& product, const ProductVariationModel& batch, qint64 count);
// A product picked in the second screen: its first batch, one label, without variation texts.
// None when the product has no batches.
std::optional<BarcodeItemModel> secondScreenLine(const ProductModel& product);

}  // namespace label_lines

}  // namespace kemora
