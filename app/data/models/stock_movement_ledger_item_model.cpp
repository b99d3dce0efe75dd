/*
 * Maps the JSON keys of a stock ledger row and its nested variation lines to struct members, then
 * uses those maps to turn JSON text into rows. Each record type has one table, a function-local
 * static that is built on the first call and returned by reference afterwards. KEMORA_RECORD_IMPL
 * receives a struct together with its table function, and the reader at the end passes text and
 * context on to recordsFromJsonText.
 */
#include "app/data/models/stock_movement_ledger_item_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::stock_movement_ledger_item_model {

namespace {

// Attributes are flat numbered pairs, variation1Key with variation1Value up to 3, so a fourth pair
// needs two new members and two new entries.
const FieldList<StockMovementLedgerItemVariation>& variationFields() {
    using M = StockMovementLedgerItemVariation;
    // clang-format off
    static const FieldList<M> list{
        field("subSku", &M::subSku),
        field("variationId", &M::variationId),
        field("debitQuantity", &M::debitQuantity),
        field("creditQuantity", &M::creditQuantity),
        field("unitPrice", &M::unitPrice),
        field("unitTax", &M::unitTax),
        field("totalAmount", &M::totalAmount),
        field("variation1Key", &M::variation1Key),
        field("variation1Value", &M::variation1Value),
        field("variation2Key", &M::variation2Key),
        field("variation2Value", &M::variation2Value),
        field("variation3Key", &M::variation3Key),
        field("variation3Value", &M::variation3Value),
    };
    // clang-format on
    return list;
}

// The quantity, price, tax and total keys are spelled as in variationFields(). Nothing here adds
// the variations up into the row, so both sets of figures stand as they were read.
const FieldList<StockMovementLedgerItemModel>& rowFields() {
    using M = StockMovementLedgerItemModel;
    // clang-format off
    static const FieldList<M> list{
        field("date", &M::date),
        field("product", &M::product),
        field("sku", &M::sku),
        field("productId", &M::productId),
        field("variations", &M::variations),
        field("voucherNo", &M::voucherNo),
        field("voucherId", &M::voucherId),
        field("voucherType", &M::voucherType),
        field("accountName", &M::accountName),
        field("accountId", &M::accountId),
        field("debitQuantity", &M::debitQuantity),
        field("creditQuantity", &M::creditQuantity),
        field("unitPrice", &M::unitPrice),
        field("unitTax", &M::unitTax),
        field("totalAmount", &M::totalAmount),
    };
    // clang-format on
    return list;
}

}  // namespace

// The macro takes the table function by name, so both tables must be declared above this point.
KEMORA_RECORD_IMPL(StockMovementLedgerItemVariation, variationFields)
KEMORA_RECORD_IMPL(StockMovementLedgerItemModel, rowFields)

QList<StockMovementLedgerItemModel> stockMovementLedgerItemModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<StockMovementLedgerItemModel>(text, context);
}

}  // namespace kemora::stock_movement_ledger_item_model
