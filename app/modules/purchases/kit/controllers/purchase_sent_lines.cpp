/*
 * Turns the lines of a purchase into the models a save sends and keeps the totals that go with
 * them. Tax is worked out per unit in add(), stored with the line, then multiplied by the quantity
 * for the running sums. taxBlock() reads those sums and the gathered tax inputs, so it belongs
 * after the last add(). The free functions build a line's batches, word the refusals and settle
 * the rate and treatment.
 */
#include "app/modules/purchases/kit/controllers/purchase_sent_lines.h"

#include "app/helpers/tax_helpers.h"

namespace kemora {

purchase_model::ItemLine sentItemLine(const ProductModel& product, const QList<ProductVariationModel>& variations,
                                      double quantity, double cost, double unitTax, double mrp, double price) {
    purchase_model::ItemLine out;
    out.product = product;
    out.variations = variations;
    // The detail and the edit form read the line's quantity back from here.
    out.qty = quantity;
    out.unitPrice = price;
    out.unitMrp = mrp;
    // Prices and tax are per unit here: a cost of 200 with a unitTax of 36 gives 236 with tax and
    // 200 without, whatever the quantity.
    out.unitPriceIncTax = cost + unitTax;
    out.unitPriceExcTax = cost;
    out.itemTax = unitTax;
    return out;
}

void PurchaseSentLines::add(const ProductModel& product, const QList<ProductVariationModel>& variations,
                            double quantity, double cost, double mrp, double price, double ratePercent,
                            const QString& gst) {
    const double unitTax = cost * ratePercent / 100.0;
    const double lineTax = unitTax * quantity;
    lines << sentItemLine(product, variations, quantity, cost, unitTax, mrp, price);
    if (gst == "LGST" || gst == "IGST") {
        sale_pricing::TaxInputLine in;
        in.taxId = product.taxId;
        in.ratePercent = ratePercent;
        in.quantity = quantity;
        in.unitPriceIncTax = cost + unitTax;
        in.unitPriceExcTax = cost;
        // This itemTax is for the whole line, unlike the per-unit itemTax of the ItemLine: 3 units
        // at 36 each give 108.
        in.itemTax = lineTax;
        taxInputs << in;
    }
    // The sums grow under any treatment, also when no tax input was made above, so a "Domestic"
    // line still counts in the totals.
    tax += lineTax;
    taxable += cost * quantity;
}

sale_model::TaxData PurchaseSentLines::taxBlock(const QString& gst, bool taxed, double documentTotal) const {
    sale_pricing::TaxBlockFields fields;
    fields.documentTotal = documentTotal;
    // The treatment is passed on only when `taxed`; the two totals are then overwritten with the
    // sums from add().
    sale_model::TaxData block = sale_pricing::buildTaxData(taxInputs, taxed ? gst : QString(), fields);
    block.customerTreatment = std::nullopt;
    if (taxed) {
        block.totalTaxAmount = tax;
        block.totalTaxableAmount = taxable;
    }
    return block;
}

QList<ProductVariationModel> sentBatchWiseBatches(const QList<ProductVariationModel>& own, const QString& location,
                                                  double cost, double unitTax, double* quantitySum) {
    QList<ProductVariationModel> batches;
    // Each v is a copy, so the caller's batches stay as they were. A batch without purchaseQty
    // counts as 0. The sum is added to and not reset, so the caller sets its starting value.
    for (ProductVariationModel v : own) {
        v.location = location;
        v.inStock = v.purchaseQty.value_or(0.0);
        v.purchasePriceExc = cost;
        v.purchasePriceTax = unitTax;
        *quantitySum += v.purchaseQty.value_or(0.0);
        batches << v;
    }
    return batches;
}

ProductVariationModel sentSingleBatch(const std::optional<QString>& id, const ProductModel& product,
                                      const QString& location, double quantity, double cost, double unitTax, double mrp,
                                      double price) {
    ProductVariationModel v;
    v.id = id;
    v.inStock = quantity;
    v.purchaseQty = quantity;
    v.purchasePriceExc = cost;
    v.purchasePriceTax = unitTax;
    v.mrpInc = mrp;
    v.salePriceInc = price;
    v.product = product.id;
    v.location = location;
    return v;
}

QString batchQuantityRefusal(const QString& sku) {
    return QStringLiteral("Product purchase quantity in not equal to their variation quanity for SKU: ") + sku + ":";
}

std::optional<QString> foreignBatchRefusal(const ProductModel& product, const QList<ProductVariationModel>& batches) {
    for (const ProductVariationModel& v : batches) {
        // Two missing ids count as equal, but a missing id against a set one does not. The first
        // mismatch ends the check, and an empty list passes.
        if (v.product.value_or(QString()) != product.id.value_or(QString()))
            return QStringLiteral("Product and their variations are not same for SKU: ") +
                   product.sku.value_or(QString()) + ":";
    }
    return std::nullopt;
}

bool isTaxedPurchaseTreatment(const QString& gst) {
    return gst == "LGST" || gst == "IGST" || gst == "Domestic";
}

double sentPurchaseRate(const ProductModel& product, const QString& gst) {
    return tax_helpers::applicableRate(tax_helpers::sessionTaxSwitches(), product.taxScheme.get(), gst);
}

}  // namespace kemora
