/*
 * Maps the stock and price lines of products between JSON and C++ records, and answers price and
 * cost questions about a single line. Field lists pair JSON keys with members, and the macros
 * below tie those lists to the record types. A JSON array is read element by element into finished
 * lines. The helpers at the end take such a line as const and keep no state, so they can be called
 * in any order.
 */
#include "app/data/models/product_variation_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::product_variation_model {

namespace {

const FieldList<Variation>& variationFields() {
    using M = Variation;
    // clang-format off
    static const FieldList<M> list{
        field("id", &M::id),
        field("value", &M::value),
    };
    // clang-format on
    return list;
}

const FieldList<PriceGroupLines>& priceGroupLineFields() {
    using M = PriceGroupLines;
    // clang-format off
    static const FieldList<M> list{
        field("group", &M::group),
        field("price", &M::price),
    };
    // clang-format on
    return list;
}

const FieldList<ProductVariationModel>& lineFields() {
    using M = ProductVariationModel;
    // clang-format off
    static const FieldList<M> list{
        field("variation1", &M::variation1),
        field("location", &M::location),
        field("variation2", &M::variation2),
        field("variation3", &M::variation3),
        field("_id", &M::id),
        field("batchId", &M::batchId),
        field("business", &M::business),
        field("financialYear", &M::financialYear),
        field("inStock", &M::inStock),
        field("purchaseQty", &M::purchaseQty),
        field("openingStock", &M::openingStock),
        field("subSku", &M::subSku),
        field("purchasePriceExc", &M::purchasePriceExc).numericText(),
        field("purchasePriceTax", &M::purchasePriceTax).numericText(),
        field("mrpInc", &M::mrpInc).numericText(),
        field("salePriceInc", &M::salePriceInc).numericText(),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
        field("product", &M::product),
        field("priceGroupLines", &M::priceGroupLines).nullAsEmptyArray(),
        field("landedCost", &M::landedCost),
        field("addCharges", &M::addCharges),
    };
    // clang-format on
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(Variation, variationFields)
KEMORA_RECORD_IMPL(PriceGroupLines, priceGroupLineFields)
KEMORA_RECORD_IMPL(ProductVariationModel, lineFields)

QList<ProductVariationModel> productVariationModelsFromJson(const QByteArray& text, ReadContext context) {
    const QJsonArray array = records::arrayFromText(text, context);
    QList<ProductVariationModel> out;
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue v = array.at(i);
        if (v.isString()) continue;  // a bare id is not a line
        // The step carries the index in the source array, not in `out`, so a reported path still
        // points at the right element after earlier ones were skipped. It is passed by address and
        // lives for one turn of the loop.
        JsonPathStep step{context.path(), nullptr, nullptr, i};
        ProductVariationModel line;
        // An element whose read returns false is left out and the loop goes on, so the result can
        // be shorter than the array.
        if (ElementCodec<ProductVariationModel>::read(v, line, context.at(&step))) out.append(std::move(line));
    }
    return out;
}

std::optional<double> salePriceForGroup(const ProductVariationModel& line, const QString& groupId) {
    if (!groupId.isEmpty() && line.priceGroupLines) {
        for (const PriceGroupLines& special : *line.priceGroupLines) {
            // The first entry of the group ends the search, even when it has no price and the
            // line's own sale price is used instead. The test is for presence, so a special price
            // of 0 is returned as 0.
            if (special.group == groupId) return special.price ? special.price : line.salePriceInc;
        }
    }
    return line.salePriceInc;
}

double unitCostIncludingTax(const ProductVariationModel& line) {
    return line.purchasePriceExc.value_or(0.0) + line.purchasePriceTax.value_or(0.0);
}

// A landed cost of 12.5 with 4 in stock gives 50. If either figure is absent the value is 0, and a
// negative stock gives a negative value.
double stockValue(const ProductVariationModel& line) {
    return line.landedCost.value_or(0.0) * line.inStock.value_or(0.0);
}

}  // namespace kemora::product_variation_model
