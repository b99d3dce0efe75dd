/*
 * Maps the JSON keys of a stock summary row to struct members through one table, built on first
 * use, and reads JSON text into a list of such rows with it.
 */
#include "app/data/models/stock_summary_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::stock_summary_model {

namespace {

// Only the three figures marked required get a default. A row without "quantityOut" keeps an empty
// optional, while one without "openingStock" holds 0, so arithmetic over the unmarked figures must
// first decide what an empty one counts as.
const FieldList<StockSummaryModel>& rowFields() {
    using M = StockSummaryModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("name", &M::name),
        field("sku", &M::sku),
        field("openingStock", &M::openingStock).required().defaultAlways(0.0),
        field("quantityIn", &M::quantityIn).required().defaultAlways(0.0),
        field("quantityOut", &M::quantityOut),
        field("closingStock", &M::closingStock),
        field("currentStock", &M::currentStock).required().defaultAlways(0.0),
        field("journalIn", &M::journalIn),
        field("journalOut", &M::journalOut),
        field("purchaseIn", &M::purchaseIn),
        field("purchaseOut", &M::purchaseOut),
        field("saleIn", &M::saleIn),
        field("saleOut", &M::saleOut),
        field("errors", &M::errors),
    };
    // clang-format on
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(StockSummaryModel, rowFields)

QList<StockSummaryModel> stockSummaryModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<StockSummaryModel>(text, context);
}

}  // namespace kemora::stock_summary_model
