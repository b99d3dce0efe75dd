/*
 * Flattens a purchase into grid rows in two steps: purchaseItemEntries lists the line and batch
 * records in display order, and purchaseItemRow turns one record into cells. The cells are keyed
 * by column id, so a key there has to match an id in purchaseItemColumns. The other functions sum
 * quantities and payments or cut one line out of a document. Missing lists and amounts add nothing
 * to the sums, and the purchase that is read is never changed.
 */
#include "app/modules/purchases/kit/controllers/purchase_item_rows.h"

namespace kemora {

namespace {

// "name: value" with its lead, or nothing when the variation or its type's name is missing.
QString purchaseVariationText(const Box<product_variation_model::Variation>& v, const QString& lead) {
    // The value may be missing where the names may not: a type "size" without a value still gives
    // "size: ".
    if (!v || !v->id || !v->id->name) return QString();
    return lead + *v->id->name + QStringLiteral(": ") + v->value.value_or(QString());
}

}  // namespace

QList<GridColumn> purchaseItemColumns(bool mrpDisabled) {
    using K = GridColumnKind;
    GridColumn id = centredPercentColumn("id", "ID", K::text, 15);
    // Hidden but needed: the cell tells a line row, which carries the line's id, from a batch row,
    // where it is empty.
    id.hidden = true;
    id.frozen = GridFrozen::start;
    GridColumn sn = centredPercentColumn("sn", "S/n", K::text, 10);
    sn.alignment = Qt::AlignCenter;
    sn.frozen = GridFrozen::start;
    GridColumn sku = centredPercentColumn("sku", "SKU", K::text, 20);
    sku.alignment = Qt::AlignCenter;
    sku.frozen = GridFrozen::start;
    GridColumn item = centredPercentColumn("item", "Item", K::text, 40);
    item.alignment = Qt::AlignCenter;
    GridColumn mrp = centredPercentColumn("mrp", "MRP", K::number, 18);
    mrp.hidden = mrpDisabled;
    // The rows put only an empty text in this column, so there is nothing to sort or filter by.
    GridColumn action = centredPercentColumn("action", "•••", K::number, 10);
    action.alignment = Qt::AlignCenter;
    action.enableSorting = false;
    action.columnMenu = false;
    action.filterItem = false;
    return {id,
            sn,
            sku,
            item,
            centredPercentColumn("qty", "Qty", K::number, 15),
            centredPercentColumn("unitCostExc", "Unit Cost (Before Tax)", K::number, 18),
            centredPercentColumn("unitCostInc", "Unit Cost (Inc Tax)", K::number, 18),
            centredPercentColumn("lineTotal", "Line Total", K::number, 18),
            mrp,
            centredPercentColumn("totalAmount", "Unit (Selling Price)", K::number, 25),
            action};
}

QString purchaseBatchText(const ProductVariationModel& batch) {
    // The four spaces are there whatever is set, so a batch without variations gives blanks, not
    // an empty text. The line break and the comma belong to variations 2 and 3 and go away with
    // them.
    return QLatin1Char(' ') + purchaseVariationText(batch.variation1, QString()) + QLatin1Char(' ') +
           purchaseVariationText(batch.variation2, QStringLiteral("\n")) + QLatin1Char(' ') +
           purchaseVariationText(batch.variation3, QStringLiteral(", ")) + QLatin1Char(' ');
}

QList<PurchaseItemEntry> purchaseItemEntries(const PurchaseModel& purchase, bool withBatches) {
    QList<PurchaseItemEntry> entries;
    if (!purchase.itemLines) return entries;
    int i = 0;
    for (const purchase_model::ItemLine& line : *purchase.itemLines) {
        // The number is raised only here, so batches in between do not disturb the count: a line
        // with two batches is 1, 1.1, 1.2, and the next line is 2.
        entries.append({.line = line, .lineNumber = ++i});
        const bool hasVariationLines =
            line.product && line.product->variationLines && !line.product->variationLines->isEmpty();
        // The product decides whether batches are listed. A line whose product has no variation
        // lines may still hold a batch, whose selling price then shows in the line's own row.
        if (!withBatches || !hasVariationLines || !line.variations) continue;
        int j = 0;
        for (const ProductVariationModel& batch : *line.variations)
            entries.append({.batch = batch, .lineNumber = i, .batchNumber = ++j});
    }
    return entries;
}

GridRow purchaseItemRow(const QList<GridColumn>& columns, const PurchaseItemEntry& entry) {
    // A missing figure becomes an invalid QVariant, which can be told from a real 0.
    auto amount = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
    if (const std::optional<ProductVariationModel>& batch = entry.batch) {
        const QString number = QStringLiteral("%1.%2").arg(entry.lineNumber).arg(entry.batchNumber);
        // A batch row has no id of its own: its empty "id" cell is what marks it.
        return makeRow(columns, number,
                       {{QStringLiteral("id"), QString()},
                        {QStringLiteral("sn"), number},
                        {QStringLiteral("sku"), batch->subSku.value_or(QString())},
                        {QStringLiteral("item"), purchaseBatchText(*batch)},
                        {QStringLiteral("qty"), amount(batch->purchaseQty)},
                        {QStringLiteral("unitCostExc"), QString()},
                        {QStringLiteral("unitCostInc"), QString()},
                        {QStringLiteral("lineTotal"), 0.0},
                        {QStringLiteral("mrp"), batch->mrpInc.value_or(0)},
                        {QStringLiteral("totalAmount"), batch->salePriceInc.value_or(0)},
                        {QStringLiteral("action"), QString()}});
    }
    // The line total is worked out here from quantity and price with tax, so 3 at 118 gives 354; a
    // missing factor counts as 0.
    const purchase_model::ItemLine& line = entry.line;
    const QList<ProductVariationModel> batches = line.variations.value_or(QList<ProductVariationModel>{});
    // The line's row shows the selling price of its first batch, and an empty text when it has
    // none.
    const QVariant selling = batches.isEmpty() ? QVariant(QString()) : amount(batches.first().salePriceInc);
    const QString id = line.id.value_or(QString());
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), entry.lineNumber},
                    {QStringLiteral("sku"), line.product ? line.product->sku.value_or(QString()) : QString()},
                    {QStringLiteral("item"), line.product ? line.product->name.value_or(QString()) : QString()},
                    {QStringLiteral("qty"), amount(line.qty)},
                    {QStringLiteral("unitCostExc"), amount(line.unitPriceExcTax)},
                    {QStringLiteral("unitCostInc"), amount(line.unitPriceIncTax)},
                    {QStringLiteral("lineTotal"), line.unitPriceIncTax.value_or(0) * line.qty.value_or(0)},
                    {QStringLiteral("mrp"), amount(line.unitMrp)},
                    {QStringLiteral("totalAmount"), selling},
                    {QStringLiteral("action"), QString()}});
}

QList<GridRow> purchaseItemRows(const QList<GridColumn>& columns, const PurchaseModel& purchase, bool withBatches) {
    QList<GridRow> rows;
    for (const PurchaseItemEntry& entry : purchaseItemEntries(purchase, withBatches))
        rows.append(purchaseItemRow(columns, entry));
    return rows;
}

double purchaseTotalQuantity(const PurchaseModel& purchase) {
    double q = 0;
    if (purchase.itemLines)
        for (const auto& l : *purchase.itemLines) q += l.qty.value_or(0);
    return q;
}

double purchasePaidAmount(const PurchaseModel& purchase) {
    double paid = 0;
    if (purchase.paymentLines)
        for (const TransactionModel& t : *purchase.paymentLines) paid += t.amount.value_or(0);
    return paid;
}

std::optional<PurchaseModel> purchaseOfOneLine(const PurchaseModel& document, const QString& lineId) {
    // An empty id is turned away first: in the loop a line without an id reads as an empty text
    // and would match it.
    if (lineId.isEmpty() || !document.itemLines) return std::nullopt;
    for (const purchase_model::ItemLine& l : *document.itemLines) {
        if (l.id.value_or(QString()) != lineId) continue;
        // Starts from an empty document, so besides the line nothing is carried over, such as the
        // payments. The first line with the id is taken.
        PurchaseModel one;
        one.isPurchaseReturn = false;
        one.isPaid = false;
        one.itemLines = QList<purchase_model::ItemLine>{l};
        return one;
    }
    return std::nullopt;
}

}  // namespace kemora
