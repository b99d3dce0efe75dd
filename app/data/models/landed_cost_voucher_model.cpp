#include "app/data/models/landed_cost_voucher_model.h"

#include "app/data/models/money.h"
#include "app/data/models/record_fields.h"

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
        field("date", &M::date),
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
        double base = 0.0;  // total quantity, or total value of the lines
        for (const ItemLine& l : lines) {
            const double qty = l.quantity.value_or(0.0);
            base += byQuantity ? qty : qty * l.purchasePriceExc.value_or(0.0);
        }
        const double perBase = money::safeDivide(totalCharges, base);
        // Kept whole: shares rounded one by one would not add up to the charges (a third each of 10).
        for (ItemLine& l : lines) {
            const double weight = byQuantity ? 1.0 : l.purchasePriceExc.value_or(0.0);
            l.addCharges = perBase * weight;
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
    // Added up whole, then rounded once, as the charges are.
    double sum = 0.0;
    for (const ItemLine& l : lines) sum += l.addCharges.value_or(0.0) * l.quantity.value_or(0.0);
    return money::toUnits4(sum);
}

QString chargesRefusal(const LandedCostVoucherModel& voucher) {
    if (totalAdditionalCostUnits(voucher.itemLines) == totalExpenseUnits(voucher.sundryLines)) return {};
    return QStringLiteral("Oops! The Total Additional Cost is not equal to Total Expenses");
}

}  // namespace kemora::landed_cost_voucher_model
