/*
 * Reads and writes stock transfers as JSON and works out their money figures. Three tables map
 * keys to members, one each for item lines, sundry lines and the transfer that holds both. The two
 * calculation functions change a line or a transfer in place and do not call each other, so a
 * caller runs them separately and then serializes the result.
 */
#include "app/data/models/stock_transfer_model.h"

#include "app/data/models/money.h"
#include "app/data/models/record_fields.h"

namespace kemora::stock_transfer_model {

namespace {

// The keys mix camel case and underscores, even within "toVariation_id", and must stay exactly as
// spelled.
const FieldList<ItemLine>& lineFields() {
    using M = ItemLine;
    // clang-format off
    static const FieldList<M> list{
        field("product", &M::product),
        field("toVariation_id", &M::toVariationId),
        field("variation_id", &M::variationId),
        field("quantity", &M::quantity),
        field("unitMrp", &M::unitMrp),
        field("unit_price", &M::unitPrice),
        field("unit_price_inc_tax", &M::unitPriceIncTax),
        field("unit_price_exc_tax", &M::unitPriceExcTax),
        field("item_tax", &M::itemTax),
    };
    // clang-format on
    return list;
}

const FieldList<SundryLine>& sundryFields() {
    using M = SundryLine;
    // clang-format off
    static const FieldList<M> list{
        field("account", &M::account),
        field("value", &M::value),
        field("type", &M::type),
        field("amount", &M::amount),
    };
    // clang-format on
    return list;
}

const FieldList<StockTransferModel>& transferFields() {
    using M = StockTransferModel;
    // clang-format off
    static const FieldList<M> list{
        field("business", &M::business),
        field("location", &M::location),
        field("date", &M::date),
        field("addedBy", &M::addedBy),
        field("financialYear", &M::financialYear),
        field("toLocation", &M::toLocation),
        field("voucherNo", &M::voucherNo),
        field("taxableValue", &M::taxableValue),
        field("taxValue", &M::taxValue),
        field("gstType", &M::gstType),
        field("finalTotal", &M::finalTotal),
        field("staffNote", &M::staffNote),
        field("itemLines", &M::itemLines),
        field("sundryLines", &M::sundryLines),
        field("_id", &M::id),
    };
    // clang-format on
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(ItemLine, lineFields)
KEMORA_RECORD_IMPL(SundryLine, sundryFields)
KEMORA_RECORD_IMPL(StockTransferModel, transferFields)

QList<StockTransferModel> stockTransferModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<StockTransferModel>(text, context);
}

// Writes a single transfer, whereas the reader above returns a list.
QByteArray stockTransferModelToJson(const StockTransferModel& transfer) {
    return recordToJsonText(transfer);
}

// Set the quantity first: an absent one counts as 0 and gives a tax per unit of 0. With a line tax
// of 90, quantity 4 and cost 500, itemTax is 22.5 and the price with tax 522.5. unitPrice and
// unitMrp are left as they were.
void fillTransferLinePrices(ItemLine& line, double unitCostExcTax, double lineTax) {
    // Rounding loses a little: 10 over 3 gives 3.3333, and three times that is 9.9999, so the line
    // tax cannot always be rebuilt from itemTax.
    const double taxPerUnit = money::round4(money::safeDivide(lineTax, line.quantity.value_or(0.0)));
    const double cost = money::finiteOrZero(unitCostExcTax);
    line.itemTax = taxPerUnit;
    // The cost is stored without round4: 10.00004 stays as it is, while with a tax of 1.8 the
    // price including tax becomes 11.8.
    line.unitPriceExcTax = cost;
    line.unitPriceIncTax = money::round4(cost + taxPerUnit);
}

void applyTransferTotals(StockTransferModel& transfer, double grandTotal, double totalTax) {
    // Subtracting whole ten-thousandths keeps value before tax plus tax equal to the total in
    // those units. For 0.3 and 0.1 this is 3000 - 1000 = 2000, so 0.2, where plain doubles would
    // give 0.19999999999999998. The item and sundry lines are not consulted.
    const qint64 grand = money::toUnits4(grandTotal);
    const qint64 tax = money::toUnits4(totalTax);
    transfer.finalTotal = static_cast<double>(grand) / 10000.0;
    transfer.taxValue = static_cast<double>(tax) / 10000.0;
    transfer.taxableValue = static_cast<double>(grand - tax) / 10000.0;
}

}  // namespace kemora::stock_transfer_model
