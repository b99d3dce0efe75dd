/*
 * Maps production vouchers to and from JSON and works out what a run consumes, generates and
 * costs. A bill of materials is first scaled to the quantity to produce, which gives the consumed
 * lines at rate 0. Once those lines have their rates, computeProduction sums the cost and rebuilds
 * the generated lines from it. Sums are kept as whole ten-thousandths in 64-bit integers and
 * turned back into doubles at the end.
 */
#include "app/data/models/production_voucher_model.h"

#include "app/data/models/money.h"
#include "app/data/models/record_fields.h"

namespace kemora::production_voucher_model {

namespace {

const FieldList<Variation>& variationFields() {
    using M = Variation;
    // clang-format off
    static const FieldList<M> list{
        field("variation", &M::variation),
        field("quantity", &M::quantity),
    };
    // clang-format on
    return list;
}

const FieldList<EdLine>& lineFields() {
    using M = EdLine;
    // clang-format off
    static const FieldList<M> list{
        field("item", &M::item),
        field("variations", &M::variations),
        field("quantity", &M::quantity),
        field("wastage", &M::wastage),
        field("rate", &M::rate),
        field("variation", &M::variation),
    };
    // clang-format on
    return list;
}

const FieldList<ProductionVoucherModel>& voucherFields() {
    using M = ProductionVoucherModel;
    // clang-format off
    static const FieldList<M> list{
        field("business", &M::business),
        field("_id", &M::id),
        field("sourceLocation", &M::sourceLocation).required(),
        field("targetLocation", &M::targetLocation).required(),
        field("voucherNo", &M::voucherNo),
        field("startDate", &M::startDate).required().localTime(),
        field("endDate", &M::endDate).required().localTime(),
        field("status", &M::status),
        field("isCompleted", &M::isCompleted),
        field("narration", &M::narration),
        field("staff", &M::staff),
        field("bom", &M::bom).required(),
        field("addExpenses", &M::addExpenses),
        field("totalQuantityProduced", &M::totalQuantityProduced),
        field("totalQuantityConsumed", &M::totalQuantityConsumed),
        field("expensesPerUnit", &M::expensesPerUnit),
        field("totalProductionValue", &M::totalProductionValue),
        field("costPerUnit", &M::costPerUnit),
        field("totalCost", &M::totalCost),
        field("consumedLines", &M::consumedLines),
        field("generatedLines", &M::generatedLines),
        field("addedBy", &M::addedBy),
    };
    // clang-format on
    return list;
}

// A missing product, an absent list and an empty list all give 0. The empty check must stay ahead
// of last(), which may not be called on an empty QList.
double lastVariationSalePrice(const ProductModel* product) {
    if (!product || !product->variationLines || product->variationLines->isEmpty()) return 0.0;
    return money::finiteOrZero(product->variationLines->last().salePriceInc.value_or(0.0));
}

}  // namespace

KEMORA_RECORD_IMPL(Variation, variationFields)
KEMORA_RECORD_IMPL(EdLine, lineFields)
KEMORA_RECORD_IMPL(ProductionVoucherModel, voucherFields)

QList<ProductionVoucherModel> productionVoucherModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<ProductionVoucherModel>(text, context);
}

// A bill that yields 10 and a run of 25 give a factor of 2.5, by which raw materials and
// by-products are both multiplied.
double scaleFactor(const BillOfMaterialModel& bom, double quantityToProduce) {
    return money::safeDivide(quantityToProduce, bom.outQty.value_or(0.0));
}

// With a factor of 2.5, a material of 1.2 becomes a line of 3. Positions are counted before the
// product check, so they refer to the bill's list: if the second of three materials has no
// product, two lines come back and 2 is added to `skipped`. That list is appended to, not cleared
// first.
QList<EdLine> consumedLinesFor(const BillOfMaterialModel& bom, double quantityToProduce, QList<int>* skipped) {
    const double factor = scaleFactor(bom, quantityToProduce);
    QList<EdLine> lines;
    int position = 0;
    for (const bill_of_material_model::BomProductLine& material : bom.rawMaterials) {
        ++position;
        if (!material.item) {
            if (skipped) skipped->append(position);
            continue;
        }
        EdLine line;
        line.item = material.item;
        line.quantity = money::round4(material.quantity.value_or(0.0) * factor);
        // At rate 0 the line adds nothing to the material cost, so a cost taken before the rates
        // are filled in leaves these materials out.
        line.rate = 0.0;
        line.batchesPending = true;
        lines.append(line);
    }
    return lines;
}

// Lines of 2 at 5 and 3 at 4 make 220000 units of materials. Additional expenses of 8 add 80000,
// and 0.5 per unit over 10 pieces adds 50000. The total of 350000 is 35, or 3.5 per unit.
// Converting each amount before adding keeps floating-point error from building up over many
// lines.
ProductionCost productionCost(const QList<EdLine>& consumedLines, double addExpenses, double expensesPerUnit,
                              double quantityProduced) {
    qint64 materials = 0;
    for (const EdLine& line : consumedLines) {
        materials += money::toUnits4(line.quantity.value_or(0.0) * line.rate.value_or(0.0));
    }
    const qint64 total = materials + money::toUnits4(addExpenses) + money::toUnits4(expensesPerUnit * quantityProduced);
    ProductionCost cost;
    cost.materials = static_cast<double>(materials) / 10000.0;
    cost.totalCost = static_cast<double>(total) / 10000.0;
    // The unit cost is rounded to four places, so multiplying it back may miss the total: 10 over
    // 3 pieces gives 3.3333, which makes 9.9999.
    cost.costPerUnit = money::round4(money::safeDivide(cost.totalCost, quantityProduced));
    return cost;
}

// The output product comes first and takes the quantity as given, not through the factor. Unlike a
// raw material, a by-product without a product still gets a line, at rate 0.
QList<EdLine> generatedLinesFor(const BillOfMaterialModel& bom, double quantityToProduce, double costPerUnit) {
    QList<EdLine> lines;
    EdLine output;
    output.item = bom.outProduct;
    output.quantity = money::finiteOrZero(quantityToProduce);
    output.rate = money::finiteOrZero(costPerUnit);
    lines.append(output);
    const double factor = scaleFactor(bom, quantityToProduce);
    for (const bill_of_material_model::BomProductLine& byproduct : bom.byproducts) {
        EdLine line;
        line.item = byproduct.item;
        line.quantity = money::round4(byproduct.quantity.value_or(0.0) * factor);
        line.rate = lastVariationSalePrice(byproduct.item.get());
        lines.append(line);
    }
    return lines;
}

// Amounts are summed line by line, so the total amount is not total quantity times total rate: 2
// at 5 and 3 at 4 give quantity 5, rate 9 and amount 22.
LineTotals lineTotals(const QList<EdLine>& lines) {
    qint64 quantity = 0, rate = 0, amount = 0;
    for (const EdLine& line : lines) {
        quantity += money::toUnits4(line.quantity.value_or(0.0));
        rate += money::toUnits4(line.rate.value_or(0.0));
        amount += money::toUnits4(line.quantity.value_or(0.0) * line.rate.value_or(0.0));
    }
    return {double(quantity) / 10000.0, double(rate) / 10000.0, double(amount) / 10000.0};
}

// The cost must be worked out before the generated lines, because the output line takes the cost
// per unit as its rate. The bill's expenses per unit replace whatever the voucher held. Without a
// bill the figures are still updated, but the existing generated lines stay as they are.
void computeProduction(ProductionVoucherModel& voucher) {
    const double produced = money::finiteOrZero(voucher.totalQuantityProduced.value_or(0.0));
    const double perUnit = voucher.bom ? money::finiteOrZero(voucher.bom->expensesPerUnit.value_or(0.0)) : 0.0;
    const ProductionCost cost =
        productionCost(voucher.consumedLines, voucher.addExpenses.value_or(0.0), perUnit, produced);
    voucher.expensesPerUnit = perUnit;
    voucher.totalCost = cost.totalCost;
    voucher.costPerUnit = cost.costPerUnit;
    if (voucher.bom) voucher.generatedLines = generatedLinesFor(*voucher.bom, produced, cost.costPerUnit);
}

}  // namespace kemora::production_voucher_model
