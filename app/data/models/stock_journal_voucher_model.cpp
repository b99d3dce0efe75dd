/*
 * Maps stock journals and their lines to JSON keys, and works out their sub-totals and totals.
 * Reading does not call the calculation here, so totals hold what was read until
 * computeJournalTotals runs. That function changes the voucher in place and has to run again after
 * a line's quantity, price or side changes.
 */
#include "app/data/models/stock_journal_voucher_model.h"

#include "app/data/models/money.h"
#include "app/data/models/record_fields.h"

namespace kemora::stock_journal_voucher_model {

namespace {

const FieldList<ItemLine>& lineFields() {
    using M = ItemLine;
    // clang-format off
    static const FieldList<M> list{
        field("actionType", &M::actionType),
        field("product", &M::product),
        field("variation", &M::variation),
        field("quantity", &M::quantity),
        field("unitPrice", &M::unitPrice),
        field("unitPurchaseCostExc", &M::unitPurchaseCostExc),
        field("subTotal", &M::subTotal),
    };
    // clang-format on
    return list;
}

const FieldList<StockJournalVoucherModel>& voucherFields() {
    using M = StockJournalVoucherModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("business", &M::business),
        field("voucherNo", &M::voucherNo),
        field("consumedLocation", &M::consumedLocation),
        field("generatedLocation", &M::generatedLocation),
        field("date", &M::date).localTime(),
        field("voucherSeries", &M::voucherSeries),
        field("narration", &M::narration),
        field("totalConsumedQuantity", &M::totalConsumedQuantity),
        field("totalGeneratedQuantity", &M::totalGeneratedQuantity),
        field("totalConsumedValue", &M::totalConsumedValue),
        field("totalGeneratedValue", &M::totalGeneratedValue),
        field("itemLines", &M::itemLines),
        field("addedBy", &M::addedBy),
    };
    // clang-format on
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(ItemLine, lineFields)
KEMORA_RECORD_IMPL(StockJournalVoucherModel, voucherFields)

QList<StockJournalVoucherModel> stockJournalVoucherModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<StockJournalVoucherModel>(text, context);
}

// A missing quantity or price counts as 0, so the result is a number even for a blank line. For
// example, 2.5 at 10.1 gives 25.25. unitPurchaseCostExc plays no part.
double lineSubTotal(const ItemLine& line) {
    return money::round4(money::finiteOrZero(line.quantity.value_or(0.0) * line.unitPrice.value_or(0.0)));
}

void computeJournalTotals(StockJournalVoucherModel& voucher) {
    // Sums are kept in whole ten-thousandths so that rounding errors don't build up: 0.1 and 0.2
    // add as 1000 + 2000 = 3000, which becomes 0.3 below.
    qint64 consumedQty = 0, generatedQty = 0, consumedValue = 0, generatedValue = 0;
    for (ItemLine& line : voucher.itemLines) {
        line.subTotal = lineSubTotal(line);
        const qint64 qty = money::toUnits4(line.quantity.value_or(0.0));
        // Taken from the sub-total set just above, so the value totals add up the same rounded
        // figures that the lines show.
        const qint64 value = money::toUnits4(*line.subTotal);
        const QString side = line.actionType.value_or(QString());
        if (side == kConsumed) {
            consumedQty += qty;
            consumedValue += value;
        } else if (side == kGenerated) {
            generatedQty += qty;
            generatedValue += value;
        }
    }
    // All four totals are overwritten on each run; a voucher without lines gets 0, not empty
    // values.
    voucher.totalConsumedQuantity = static_cast<double>(consumedQty) / 10000.0;
    voucher.totalGeneratedQuantity = static_cast<double>(generatedQty) / 10000.0;
    voucher.totalConsumedValue = static_cast<double>(consumedValue) / 10000.0;
    voucher.totalGeneratedValue = static_cast<double>(generatedValue) / 10000.0;
}

}  // namespace kemora::stock_journal_voucher_model
