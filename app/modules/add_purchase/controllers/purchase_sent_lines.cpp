/*
 * Gathers the lines a purchase sends and sums their tax and taxable value as it goes. The tax
 * block is built from those sums, so every line must be added before it is asked for.
 */
#include "app/modules/add_purchase/controllers/purchase_sent_lines.h"

namespace kemora {

void PurchaseSentLines::add(const ProductModel& product, const QList<ProductVariationModel>& variations, double quantity,
                            double cost, double mrp, double price, double ratePercent, const QString& gst) {
    // Tax is worked per unit first: cost 100 at 18 percent for quantity 3 gives 18 a unit, 54 for
    // the line and 300 taxable. The sent line carries the 18, the tax input the 54.
    const double unitTax = cost * ratePercent / 100.0;
    const double lineTax = unitTax * quantity;
    purchase_model::ItemLine out;
    out.product = product;
    out.variations = variations;
    out.unitPrice = price;
    out.unitMrp = mrp;
    out.unitPriceIncTax = cost + unitTax;
    out.unitPriceExcTax = cost;
    out.itemTax = unitTax;
    lines << out;
    if (gst == "LGST" || gst == "IGST") {
        sale_pricing::TaxInputLine in;
        in.taxId = product.taxId;
        in.ratePercent = ratePercent;
        in.quantity = quantity;
        in.unitPriceIncTax = cost + unitTax;
        in.unitPriceExcTax = cost;
        in.itemTax = lineTax;
        taxInputs << in;
    }
    tax += lineTax;
    taxable += cost * quantity;
}

sale_model::TaxData PurchaseSentLines::taxBlock(const QString& gst, bool taxed, double documentTotal) const {
    sale_pricing::TaxBlockFields fields;
    fields.documentTotal = documentTotal;
    sale_model::TaxData block = sale_pricing::buildTaxData(taxInputs, taxed ? gst : QString(), fields);
    block.customerTreatment = std::nullopt;
    // A "Domestic" purchase counts as taxed but adds no tax inputs, so its totals come from the
    // running sums alone.
    if (taxed) {
        block.totalTaxAmount = tax;
        block.totalTaxableAmount = taxable;
    }
    return block;
}

bool isTaxedPurchaseTreatment(const QString& gst) { return gst == "LGST" || gst == "IGST" || gst == "Domestic"; }

}  // namespace kemora
