// Production voucher: one run made from a bill of materials, with the raw materials consumed at a
// source location and the products generated at a target location.
#pragma once

#include "app/data/models/bill_of_material_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/record.h"
#include "app/data/models/user_model.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::production_voucher_model {

// One batch taken for a consumed line.
struct Variation {
    Box<ProductVariationModel> variation;
    std::optional<double> quantity;
    double inStock = 0.0;  // the batch's stock while the screen is open; not in JSON

    KEMORA_RECORD(Variation);
};

// A consumed or generated line.
struct EdLine {
    Box<ProductModel> item;
    QList<Variation> variations;
    std::optional<double> quantity;
    std::optional<double> wastage;
    std::optional<double> rate;
    Box<ProductVariationModel> variation;
    bool batchesPending = false;  // a consumed line whose batches are still to be chosen; not in JSON

    KEMORA_RECORD(EdLine);
};

struct ProductionVoucherModel {
    std::optional<QString> id;
    std::optional<QString> business;
    Box<LocationModel> sourceLocation;  // required
    Box<LocationModel> targetLocation;  // required
    std::optional<QString> voucherNo;
    std::optional<QDateTime> startDate;  // required
    std::optional<QDateTime> endDate;    // required
    std::optional<QString> status;       // "Pending", "Processing", "Completed", "Rejected"
    std::optional<bool> isCompleted;
    std::optional<QString> narration;
    Box<UserModel> staff;
    Box<BillOfMaterialModel> bom;  // required
    std::optional<double> addExpenses;
    std::optional<double> totalCost;
    QList<EdLine> consumedLines;
    QList<EdLine> generatedLines;
    std::optional<QString> addedBy;
    std::optional<double> totalQuantityProduced;
    std::optional<double> totalQuantityConsumed;  // the server's
    std::optional<double> totalProductionValue;   // the server's
    std::optional<double> costPerUnit;
    std::optional<double> expensesPerUnit;

    KEMORA_RECORD(ProductionVoucherModel);
};

QList<ProductionVoucherModel> productionVoucherModelFromJson(const QByteArray& text, ReadContext context = {});

// How many times the bill's "outQty" the run makes: quantity to produce over "outQty", 0 when the
// bill has no output quantity.
double scaleFactor(const BillOfMaterialModel& bom, double quantityToProduce);

// The bill's raw materials scaled to the quantity to produce, each at rate 0 with its batches
// pending (the batches picked give the rate). A raw material without a product is left out and its
// position from 1 added to `skipped`.
QList<EdLine> consumedLinesFor(const BillOfMaterialModel& bom, double quantityToProduce, QList<int>* skipped = nullptr);

struct ProductionCost {
    double materials = 0.0;    // sum of quantity times rate over the consumed lines
    double totalCost = 0.0;    // materials + additional expenses + expenses per unit × quantity
    double costPerUnit = 0.0;  // total cost over the quantity, 0 when nothing is produced
};
ProductionCost productionCost(const QList<EdLine>& consumedLines, double addExpenses, double expensesPerUnit,
                              double quantityProduced);

// The generated lines: the output product (the quantity, at the cost per unit), then each by-product
// scaled like the raw materials, at the sale price with tax of the product's last variation line
// (0 when it has none).
QList<EdLine> generatedLinesFor(const BillOfMaterialModel& bom, double quantityToProduce, double costPerUnit);

// A line list's sums: quantities, rates and amounts (quantity × rate), a missing figure 0. The
// produced tables of the form and of the details both total with it, so they agree.
struct LineTotals {
    double quantity = 0.0;
    double rate = 0.0;
    double amount = 0.0;
};
LineTotals lineTotals(const QList<EdLine>& lines);

// Fills the voucher's cost figures, expenses per unit (from the bill, 0 when it has none) and
// generated lines from its bill, consumed lines, additional expenses and quantity produced.
void computeProduction(ProductionVoucherModel& voucher);

}  // namespace kemora::production_voucher_model

namespace kemora {
using production_voucher_model::ProductionVoucherModel;
using production_voucher_model::productionVoucherModelFromJson;
}  // namespace kemora
