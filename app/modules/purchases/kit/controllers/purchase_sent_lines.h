// The lines a purchase-like save sends, gathered one by one: each line's record, its GST tax input
// and the running tax and taxable sums, then the document's tax block from them. The purchase and
// the purchase return build their bodies through it.
#pragma once

#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_pricing.h"

#include <QList>
#include <QString>
#include <optional>

namespace kemora {

// A sent line: `quantity` units of `product` in `variations` at `cost` before tax and `unitTax` on
// each, `mrp` and selling `price`.
purchase_model::ItemLine sentItemLine(const ProductModel& product, const QList<ProductVariationModel>& variations,
                                      double quantity, double cost, double unitTax, double mrp, double price);

struct PurchaseSentLines {
    QList<purchase_model::ItemLine> lines;
    QList<sale_pricing::TaxInputLine> taxInputs;
    double tax = 0.0;
    double taxable = 0.0;

    // One line: `quantity` units at `cost` before tax, `mrp` and selling `price`, taxed at `ratePercent`
    // (0 when untaxed) under treatment `gst` (only "LGST" and "IGST" give a tax input).
    void add(const ProductModel& product, const QList<ProductVariationModel>& variations, double quantity, double cost,
             double mrp, double price, double ratePercent, const QString& gst);
    // The document's tax block: built from the tax inputs, with the sums when `taxed`.
    sale_model::TaxData taxBlock(const QString& gst, bool taxed, double documentTotal) const;
};

// A line's batches as a save sends them. A batch-wise product sends its own batches, each placed at
// `location` with the line's `cost` and `unitTax`, their quantities added into `quantitySum`; any
// other product sends one batch that carries the line's figures.
QList<ProductVariationModel> sentBatchWiseBatches(const QList<ProductVariationModel>& own, const QString& location,
                                                  double cost, double unitTax, double* quantitySum);
ProductVariationModel sentSingleBatch(const std::optional<QString>& id, const ProductModel& product,
                                      const QString& location, double quantity, double cost, double unitTax, double mrp,
                                      double price);
// The save's refusal of a batch-wise line whose batches do not add up to its quantity.
QString batchQuantityRefusal(const QString& sku);
// The save's refusal of a line holding a batch of another product, or nothing.
std::optional<QString> foreignBatchRefusal(const ProductModel& product, const QList<ProductVariationModel>& batches);

// Whether the treatment carries tax ("LGST", "IGST" or "Domestic").
bool isTaxedPurchaseTreatment(const QString& gst);
// The rate a line of `product` is sent at under treatment `gst`: the rate the form's lines are worked
// out at (the session's tax switches decide which treatments carry tax), so the save sends what is shown.
double sentPurchaseRate(const ProductModel& product, const QString& gst);

}  // namespace kemora
