// The item grid of the purchase-type detail screens (purchases, expense purchases), as records and
// rows: the columns, a record per item line and per batch, each record's row, and the figures and
// the one-line document the screens read off a shown purchase.
#pragma once

#include "app/data/models/purchase_model.h"
#include "app/platform/grid/grid_types.h"

#include <optional>

namespace kemora {

// The item grid's eleven columns ("mrp" hidden when `mrpDisabled`).
QList<GridColumn> purchaseItemColumns(bool mrpDisabled);
// A batch row's "item": " colour: red  , size: L " for variation 1 and 3 set.
QString purchaseBatchText(const ProductVariationModel& batch);
// One record of a purchase-type item grid: an item line, or (with `batch` set) one batch of the line
// numbered `lineNumber`, shown under it.
struct PurchaseItemEntry {
    purchase_model::ItemLine line;  // line records only
    std::optional<ProductVariationModel> batch;
    int lineNumber = 0;   // from 1
    int batchNumber = 0;  // from 1, batch records only
};
// One record per line and, with `withBatches`, one per batch of a line whose product has variation
// lines, after it.
QList<PurchaseItemEntry> purchaseItemEntries(const PurchaseModel& purchase, bool withBatches);
// The grid row of one record: a batch row has an empty "id" cell and an "S/n" of "line.batch".
GridRow purchaseItemRow(const QList<GridColumn>& columns, const PurchaseItemEntry& entry);
// The rows of every record of `purchase`.
QList<GridRow> purchaseItemRows(const QList<GridColumn>& columns, const PurchaseModel& purchase, bool withBatches);
// The sum of the lines' own "qty".
double purchaseTotalQuantity(const PurchaseModel& purchase);
// The sum of the payment lines' "amount".
double purchasePaidAmount(const PurchaseModel& purchase);
// A new document (not a return, not paid) whose only item line is the line of `document` with that
// id, as label printing takes one line; nothing when no line has it.
std::optional<PurchaseModel> purchaseOfOneLine(const PurchaseModel& document, const QString& lineId);

}  // namespace kemora
