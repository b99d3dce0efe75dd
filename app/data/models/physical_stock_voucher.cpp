#include "app/data/models/physical_stock_voucher.h"

#include "app/data/models/money.h"
#include "app/data/models/record_fields.h"

namespace kemora::physical_stock_voucher {

namespace {

const FieldList<AdjustmentLine>& lineFields() {
    using M = AdjustmentLine;
    // clang-format off
    static const FieldList<M> list{
        field("product", &M::product),
        field("variation", &M::variation),
        field("physicalQuantity", &M::physicalQuantity),
        field("bookQuantity", &M::bookQuantity),
        field("diffQuantity", &M::diffQuantity),
        field("unitPurchaseCostExc", &M::unitPurchaseCostExc),
    };
    // clang-format on
    return list;
}

const FieldList<PhysicalStockVoucher>& voucherFields() {
    using M = PhysicalStockVoucher;
    // clang-format off
    static const FieldList<M> list{
        field("business", &M::business),
        field("voucherNo", &M::voucherNo),
        field("location", &M::location),
        field("date", &M::date).localTime(),
        field("narration", &M::narration),
        field("finalTotal", &M::finalTotal),
        field("adjustmentLines", &M::adjustmentLines),
        field("addedBy", &M::addedBy),
        field("_id", &M::id),
        field("voucherSeries", &M::voucherSeries),
    };
    // clang-format on
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(AdjustmentLine, lineFields)
KEMORA_RECORD_IMPL(PhysicalStockVoucher, voucherFields)

QList<PhysicalStockVoucher> stockAdjustmentVouchersFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<PhysicalStockVoucher>(text, context);
}

double lineDifference(const AdjustmentLine& line) {
    return money::finiteOrZero(line.physicalQuantity.value_or(0.0) - line.bookQuantity.value_or(0.0));
}

double adjustmentFinalTotal(const QList<AdjustmentLine>& lines) {
    double total = 0.0;
    for (const AdjustmentLine& line : lines) {
        total += money::finiteOrZero(line.diffQuantity.value_or(0.0) * line.unitPurchaseCostExc.value_or(0.0));
    }
    return money::round4(total);
}

}  // namespace kemora::physical_stock_voucher
