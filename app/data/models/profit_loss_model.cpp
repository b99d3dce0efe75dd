/*
 * Maps the profit-and-loss statement to and from JSON and gives the local day on which a dated row
 * is shown. The statement nests sections, and the sections hold totals and detail rows, with one
 * field list for each record type. Rows with a date use dayField, which reads a full date-time but
 * writes a plain day. Nothing here adds up or checks the totals; they pass through as read.
 */
#include "app/data/models/profit_loss_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::profit_loss_model {

namespace {

// A date-time read by the usual rules and written as the day of the value as held: the local day of a
// text without a zone, the UTC day of one with a zone. Read back, that day stays the same day.
template <class T>
Field<T> dayField(const char* key, std::optional<QDateTime> T::*member) {
    using Codec = JsonCodec<std::optional<QDateTime>>;
    // The field is built from three functions: one to read, one to write and one that tells
    // whether the member holds no value. They capture the member pointer by value, so they stay
    // valid after this call returns, as they must inside a static list.
    return customField<T>(
        key,
        [member](T& r, const QJsonValue& v, const FieldSpec& s, const ReadContext& c) {
            // Reading goes through the codec for an optional date-time, so the time of day is kept
            // in memory and is dropped only on writing.
            return Codec::read(v, r.*member, s, c);
        },
        [member](const T& r, const FieldSpec&, const WriteContext&) -> QJsonValue {
            const std::optional<QDateTime>& held = r.*member;
            // date() gives the day in the value's own time zone. Converting to local time first
            // could shift it: 22:00 UTC on a Monday is written as Monday, though a clock five and
            // a half hours ahead already shows Tuesday.
            const QDate day = held && held->isValid() ? held->date() : QDate();
            // An absent date and an invalid one both end up as an invalid day here, and both are
            // written as JSON null instead of an empty string.
            return day.isValid() ? QJsonValue(day.toString(QStringLiteral("yyyy-MM-dd")))
                                 : QJsonValue(QJsonValue::Null);
        },
        [member](const T& r) { return !(r.*member); });
}

// The list is a function-local static, built on the first call and then shared by reference, as
// with the other lists here. C++ makes that first construction thread-safe.
const FieldList<PaymentsDatum>& paymentsDatumFields() {
    using M = PaymentsDatum;
    // clang-format off
    static const FieldList<M> list{
        field("totalPayments", &M::totalPayments),
        field("toAccount", &M::toAccount),
        field("toAccountName", &M::toAccountName),
        dayField("date", &M::date),
    };
    // clang-format on
    return list;
}

const FieldList<IncomeDatum>& incomeDatumFields() {
    using M = IncomeDatum;
    // clang-format off
    static const FieldList<M> list{
        field("toAccount", &M::toAccount),
        field("toAccountName", &M::toAccountName),
        field("totalReceipts", &M::totalReceipts),
        dayField("date", &M::date),
    };
    // clang-format on
    return list;
}

// These rows serve two sections, the purchases and the expense purchases, so a key added or
// renamed here changes the JSON of both.
const FieldList<ExpensePurchasesDatum>& expensePurchasesDatumFields() {
    using M = ExpensePurchasesDatum;
    // clang-format off
    static const FieldList<M> list{
        field("totalPurchases", &M::totalPurchases),
        field("totalDiscounts", &M::totalDiscounts),
        field("totalPurchaseRoundOff", &M::totalPurchaseRoundOff),
        field("totalFreightCharges", &M::totalFreightCharges),
        dayField("date", &M::date),
        field("saleType", &M::saleType),
    };
    // clang-format on
    return list;
}

// The detail rows of this section are a raw JSON array, not typed records, so dates inside them do
// not go through dayField and keep their own form.
const FieldList<Sales>& salesFields() {
    using M = Sales;
    // clang-format off
    static const FieldList<M> list{
        field("totalSales", &M::totalSales),
        field("totalSellReturn", &M::totalSellReturn),
        field("totalDiscounts", &M::totalDiscounts),
        field("totalSellRoundOff", &M::totalSellRoundOff),
        field("data", &M::data),
    };
    // clang-format on
    return list;
}

// The discount key differs by level: the section total uses "totalPurchaseDiscounts", while its
// rows use "totalDiscounts". The strings are the JSON format, so a member can be renamed freely
// but its key cannot.
const FieldList<Purchases>& purchasesFields() {
    using M = Purchases;
    // clang-format off
    static const FieldList<M> list{
        field("totalPurchases", &M::totalPurchases),
        field("totalPurchaseReturn", &M::totalPurchaseReturn),
        field("totalPurchaseDiscounts", &M::totalPurchaseDiscounts),
        field("totalPurchaseRoundOff", &M::totalPurchaseRoundOff),
        field("totalFreightCharges", &M::totalFreightCharges),
        field("totalPurchaseCostFromSales", &M::totalPurchaseCostFromSales),
        field("data", &M::data),
    };
    // clang-format on
    return list;
}

const FieldList<Payments>& paymentsFields() {
    using M = Payments;
    // clang-format off
    static const FieldList<M> list{
        field("totalPayments", &M::totalPayments),
        field("data", &M::data),
    };
    // clang-format on
    return list;
}

const FieldList<ExpensePurchases>& expensePurchasesFields() {
    using M = ExpensePurchases;
    // clang-format off
    static const FieldList<M> list{
        field("totalExpensePurchases", &M::totalExpensePurchases),
        field("totalExpensePurchaseReturn", &M::totalExpensePurchaseReturn),
        field("totalExpensePurchaseDiscounts", &M::totalExpensePurchaseDiscounts),
        field("totalExpensePurchaseRoundOff", &M::totalExpensePurchaseRoundOff),
        field("totalExpenseFreightCharges", &M::totalExpenseFreightCharges),
        field("data", &M::data),
    };
    // clang-format on
    return list;
}

const FieldList<Expenses>& expensesFields() {
    using M = Expenses;
    // clang-format off
    static const FieldList<M> list{
        field("total", &M::total),
        field("payments", &M::payments),
        field("expensePurchases", &M::expensePurchases),
    };
    // clang-format on
    return list;
}

const FieldList<Income>& incomeFields() {
    using M = Income;
    // clang-format off
    static const FieldList<M> list{
        field("totalReceived", &M::totalReceived),
        field("data", &M::data),
    };
    // clang-format on
    return list;
}

// Gross and net profit are plain fields beside the sections they relate to. Changing a section in
// memory leaves them as they were.
const FieldList<ProfitLossModel>& statementFields() {
    using M = ProfitLossModel;
    // clang-format off
    static const FieldList<M> list{
        field("sales", &M::sales),
        field("purchases", &M::purchases),
        field("expenses", &M::expenses),
        field("income", &M::income),
        field("cogs", &M::cogs),
        field("openingStockValue", &M::openingStockValue),
        field("closingStockValue", &M::closingStockValue),
        field("grossProfit", &M::grossProfit),
        field("netProfit", &M::netProfit),
    };
    // clang-format on
    return list;
}

}  // namespace

// A new record type needs its own field list above and an entry here that pairs the two.
KEMORA_RECORD_IMPL(PaymentsDatum, paymentsDatumFields)
KEMORA_RECORD_IMPL(IncomeDatum, incomeDatumFields)
KEMORA_RECORD_IMPL(ExpensePurchasesDatum, expensePurchasesDatumFields)
KEMORA_RECORD_IMPL(Sales, salesFields)
KEMORA_RECORD_IMPL(Purchases, purchasesFields)
KEMORA_RECORD_IMPL(Payments, paymentsFields)
KEMORA_RECORD_IMPL(ExpensePurchases, expensePurchasesFields)
KEMORA_RECORD_IMPL(Expenses, expensesFields)
KEMORA_RECORD_IMPL(Income, incomeFields)
KEMORA_RECORD_IMPL(ProfitLossModel, statementFields)

QDate localDay(const std::optional<QDateTime>& date) {
    // The result can differ from the day dayField writes, since a UTC value is moved to local time
    // before its day is taken: 22:00 UTC on Monday shows as Tuesday at five and a half hours
    // ahead. A value already in local time keeps its day.
    if (!date || !date->isValid()) return {};
    return date->toLocalTime().date();
}

}  // namespace kemora::profit_loss_model
