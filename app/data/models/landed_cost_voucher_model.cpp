#include "app/data/models/landed_cost_voucher_model.h"

#include "app/data/models/money.h"
#include "app/data/models/record_fields.h"

#include <cmath>

namespace kemora::landed_cost_voucher_model {

namespace {

const FieldList<VoucherLine>& voucherLineFields() {
    using M = VoucherLine;
    // clang-format off
    static const FieldList<M> list{
        field("voucherId", &M::voucherId),
        field("voucherNo", &M::voucherNo),
        field("voucherType", &M::voucherType),
        field("purchaseVoucherId", &M::purchaseVoucherId),
        field("accountId", &M::accountId),
        field("amount", &M::amount),
        field("narration", &M::narration),
    };
    // clang-format on
    return list;
}

const FieldList<ItemLine>& itemLineFields() {
    using M = ItemLine;
    // clang-format off
    static const FieldList<M> list{
        field("product", &M::product),
        field("variations", &M::variations),
        field("quantity", &M::quantity),
        field("purchasePriceExc", &M::purchasePriceExc),
        field("addCharges", &M::addCharges),
        field("landedCost", &M::landedCost),
    };
    // clang-format on
    return list;
}

const FieldList<LandedCostVoucherModel>& voucherFields() {
    using M = LandedCostVoucherModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("location", &M::location),
        field("date", &M::date).localTime(),
        field("voucherNo", &M::voucherNo),
        field("voucherSeries", &M::voucherSeries),
        field("narration", &M::narration),
        field("finalTotal", &M::finalTotal),
        field("addedBy", &M::addedBy),
        field("amountDistributionMethod", &M::amountDistributionMethod),
        field("voucherLines", &M::voucherLines),
        field("itemLines", &M::itemLines),
        field("sundryLines", &M::sundryLines),
        field("totalItems", &M::totalItems),
        field("totalQty", &M::totalQty),
    };
    // clang-format on
    return list;
}

const FieldList<ExpenseCategoryModel>& categoryFields() {
    using M = ExpenseCategoryModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id).writeOnly(),
        field("title", &M::title).writeOnly(),
        field("description", &M::description).writeOnly(),
        field("isChild", &M::isChild).writeOnly(),
        field("parentAccount", &M::parentAccount).writeOnly(),
        field("parentCategory", &M::parentCategory).writeOnly(),
    };
    // clang-format on
    return list;
}

const FieldList<ExpenseModel>& expenseFields() {
    static const FieldList<ExpenseModel> list{};
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(VoucherLine, voucherLineFields)
KEMORA_RECORD_IMPL(ItemLine, itemLineFields)
KEMORA_RECORD_IMPL(LandedCostVoucherModel, voucherFields)
KEMORA_RECORD_IMPL(ExpenseCategoryModel, categoryFields)
KEMORA_RECORD_IMPL(ExpenseModel, expenseFields)

QList<LandedCostVoucherModel> landedCostVoucherModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<LandedCostVoucherModel>(text, context);
}

QByteArray expenseCategoryModelToJson(const ExpenseCategoryModel& category) {
    return recordToJsonText(category);
}

void distributeCharges(QList<ItemLine>& lines, const QString& method, double totalCharges) {
    const bool byQuantity = method == QLatin1String("Quantity");
    const bool byAmount = method == QLatin1String("Amount");
    if (byQuantity || byAmount) {
        // Each line's share of the charges in the records' units (1/10,000), by cumulative rounding:
        // share i = round(charges × weights up to i ÷ all weights) − the same up to i − 1. The shares
        // then add up to the charges exactly, each within a unit of its exact part (10 over three
        // single units: 3.3333, 3.3334, 3.3333, where a third each rounded would leave 9.9999).
        QList<long double> weights;
        long double base = 0;  // total quantity, or total value of the lines
        for (const ItemLine& l : lines) {
            const double qty = l.quantity.value_or(0.0);
            weights << (byQuantity ? qty : qty * l.purchasePriceExc.value_or(0.0));
            base += weights.last();
        }
        const qint64 charges = money::toUnits4(totalCharges);
        long double before = 0;
        qint64 placed = 0;
        for (int i = 0; i < lines.size(); ++i) {
            ItemLine& l = lines[i];
            before += weights.at(i);
            const qint64 upTo = base != 0 ? qint64(std::llround(charges * (before / base))) : 0;
            const qint64 share = upTo - placed;
            placed = upTo;
            const double qty = l.quantity.value_or(0.0);
            // The charge per unit is the share over the line's units; a line of no units bears none.
            l.addCharges = qty != 0 ? money::finiteOrZero(double(share) / 10000.0 / qty) : 0.0;
        }
    }
    for (ItemLine& l : lines) l.landedCost = l.purchasePriceExc.value_or(0.0) + l.addCharges.value_or(0.0);
}

qint64 totalExpenseUnits(const QList<TransactionModel>& sundryLines) {
    qint64 units = 0;
    for (const TransactionModel& line : sundryLines) units += money::toUnits4(line.amount.value_or(0.0));
    return units;
}

qint64 totalAdditionalCostUnits(const QList<ItemLine>& lines) {
    // Each line's share as it reads in the records' units, then added up: the shares a reader of
    // the lines sees add up to the charges, not only their unrounded sum.
    qint64 units = 0;
    for (const ItemLine& l : lines) units += money::toUnits4(l.addCharges.value_or(0.0) * l.quantity.value_or(0.0));
    return units;
}

QString chargesRefusal(const LandedCostVoucherModel& voucher) {
    if (totalAdditionalCostUnits(voucher.itemLines) == totalExpenseUnits(voucher.sundryLines)) return {};
    return QStringLiteral("Oops! The Total Additional Cost is not equal to Total Expenses");
}

}  // namespace kemora::landed_cost_voucher_model
