/*
 * Maps accounting transactions, their bill, project and cost centre lines, and day registers to
 * JSON, and works out amounts from them. One group of functions decides whether a transaction is a
 * debit or a credit for a given account and signs its amount to match. Another compares a line's
 * amount with what its bills have used up, in whole money units so that rounding noise in doubles
 * cannot upset the comparison. The functions keep no state apart from the field tables, each built
 * on first use.
 */
#include "app/data/models/transaction_model.h"

#include "app/data/models/money.h"
#include "app/data/models/record_fields.h"

namespace kemora::transaction_model {

namespace {

// Key and member names differ here: "voucher_Id" fills voucherId and "_id" fills id, the line's
// own id. Mixing them up would swap the bill with the line that pays it.
const FieldList<BbbmLine>& bbbmFields() {
    using M = BbbmLine;
    static const FieldList<M> list{
        field("voucher_Id", &M::voucherId).required(),
        field("voucher_No", &M::voucherNo).required(),
        field("amountDue", &M::amountDue).required().defaultOnRead(0.0),
        field("amountPaid", &M::amountPaid).required().defaultOnRead(0.0),
        field("_id", &M::id),
        field("voucherType", &M::voucherType).required(),
        field("childTransaction", &M::childTransaction),
    };
    return list;
}

const FieldList<ProjectLine>& projectLineFields() {
    using M = ProjectLine;
    static const FieldList<M> list{
        field("project", &M::project),
        field("amount", &M::amount),
        field("narration", &M::narration),
    };
    return list;
}

const FieldList<CostCategoryModel>& categoryFields() {
    using M = CostCategoryModel;
    static const FieldList<M> list{
        field("business", &M::business), field("_id", &M::id),
        field("name", &M::name),         field("description", &M::description),
        field("isActive", &M::isActive),
    };
    return list;
}

const FieldList<CostCentreModel>& centreFields() {
    using M = CostCentreModel;
    static const FieldList<M> list{
        field("business", &M::business),
        field("_id", &M::id),
        field("name", &M::name),
        field("parentCategory", &M::parentCategory),
        field("description", &M::description),
        field("isActive", &M::isActive),
    };
    return list;
}

const FieldList<CostCentreLine>& centreLineFields() {
    using M = CostCentreLine;
    static const FieldList<M> list{
        field("costCentre", &M::costCentre),
        field("amount", &M::amount),
        field("narration", &M::narration),
    };
    return list;
}

// The three line lists are nested records with tables of their own above. Of these, only bbbmLines
// enters the allocation sums further down; project and cost centre amounts do not.
const FieldList<TransactionModel>& transactionFields() {
    using M = TransactionModel;
    static const FieldList<M> list{
        field("business", &M::business),
        field("_id", &M::id),
        field("narration", &M::narration),
        field("name", &M::name),
        field("type", &M::type),
        field("refType", &M::refType),
        field("refId", &M::refId),
        field("description", &M::description),
        field("transactionNo", &M::transactionNo),
        field("amount", &M::amount),
        field("isProjectWiseEnabled", &M::isProjectWiseEnabled),
        field("balance", &M::balance),
        field("from", &M::from),
        field("to", &M::to),
        field("date", &M::date).localTime(),
        field("addedBy", &M::addedBy),
        field("isBbbmEnabled", &M::isBbbmEnabled),
        field("isChild", &M::isChild),
        field("bbbmLines", &M::bbbmLines),
        field("projectLines", &M::projectLines),
        field("costCentreLines", &M::costCentreLines),
    };
    return list;
}

const FieldList<DayRegisterModel>& dayRegisterFields() {
    using M = DayRegisterModel;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("business", &M::business),
        field("location", &M::location),
        field("startDate", &M::startDate).localTime(),
        field("endDate", &M::endDate).localTime(),
        field("openingBalance", &M::openingBalance),
        field("closingBalance", &M::closingBalance),
        field("addedBy", &M::addedBy),
    };
    return list;
}

// The match is exact and case-sensitive, so "Sale" does not match "sale". The Latin-1 view avoids
// building a QString for each name, and suffices because the names are plain ASCII.
bool isOneOf(const QString& type, std::initializer_list<const char*> names) {
    for (const char* n : names) {
        if (type == QLatin1StringView(n)) return true;
    }
    return false;
}

qint64 allocatedUnits(const TransactionModel& line) {
    qint64 total = 0;
    // An absent list gives 0, the same as an empty one. Each amount is turned into units before it
    // is added, so the running total is an exact integer; in doubles 0.1 + 0.2 would not equal
    // 0.3.
    if (line.bbbmLines) {
        for (const BbbmLine& bill : *line.bbbmLines)
            total += money::toUnits(bill.amountPaid.value_or(0.0), money::kVoucherPlaces);
    }
    return total;
}

}  // namespace

KEMORA_RECORD_IMPL(BbbmLine, bbbmFields)
KEMORA_RECORD_IMPL(ProjectLine, projectLineFields)
KEMORA_RECORD_IMPL(CostCategoryModel, categoryFields)
KEMORA_RECORD_IMPL(CostCentreModel, centreFields)
KEMORA_RECORD_IMPL(CostCentreLine, centreLineFields)
KEMORA_RECORD_IMPL(TransactionModel, transactionFields)
KEMORA_RECORD_IMPL(DayRegisterModel, dayRegisterFields)

QList<TransactionModel> transactionModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<TransactionModel>(text, context);
}
// Returns a list in spite of the singular name, as does the category reader below.
QList<CostCentreModel> costCentreModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<CostCentreModel>(text, context);
}
QList<CostCategoryModel> costCategoryModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<CostCategoryModel>(text, context);
}
QList<DayRegisterModel> dayRegisterModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<DayRegisterModel>(text, context);
}
QByteArray dayRegisterModelToJson(const DayRegisterModel& day) {
    return recordToJsonText(day);
}

EntrySide entrySide(const TransactionModel& transaction, const QString& accountId) {
    // A missing type becomes an empty string, which matches none of the names and so ends as None.
    const QString type = transaction.type.value_or(QString());
    // For these types and the credit group the side follows from the type alone, and accountId is
    // ignored.
    if (isOneOf(type, {"debit", "sale", "purchaseReturn", "expensePurchaseReturn", "journalDebit"}))
        return EntrySide::Debit;
    if (isOneOf(type, {"credit", "purchase", "saleReturn", "expensePurchase", "journalCredit"}))
        return EntrySide::Credit;
    // A payment or receipt has two sides, so its result depends on whose view is asked for. An
    // empty accountId is turned away first, as it could otherwise equal an empty id on one of the
    // sides.
    if (isOneOf(type, {"payment", "receipt"}) && !accountId.isEmpty()) {
        // The receiving side is tested first, so a transaction with the same account in to and
        // from counts as a debit.
        if (transaction.to && transaction.to->id == accountId) return EntrySide::Debit;
        if (transaction.from && transaction.from->id == accountId) return EntrySide::Credit;
    }
    return EntrySide::None;
}

// Debits count as positive and credits as negative. For a receipt of 500 from B to A, the result
// is 500 for A, -500 for B and 0 for any other account, so such transactions can be summed for one
// account.
double signedAmount(const TransactionModel& transaction, const QString& accountId) {
    const double amount = transaction.amount.value_or(0.0);
    switch (entrySide(transaction, accountId)) {
        case EntrySide::Debit:
            return amount;
        case EntrySide::Credit:
            return -amount;
        case EntrySide::None:
            break;
    }
    return 0.0;
}

AllocationState allocationState(const TransactionModel& line) {
    // Both sides use the same number of places, which the equality test below relies on. A line
    // with neither amount nor bills compares 0 with 0 and is Balanced.
    const qint64 amount = money::toUnits(line.amount.value_or(0.0), money::kVoucherPlaces);
    const qint64 allocated = allocatedUnits(line);
    if (allocated == amount) return AllocationState::Balanced;
    // For an amount of 100, bills paid with 60 and 30 give NotFullyUsed, while 60 and 50 give
    // OverUsed.
    return allocated < amount ? AllocationState::NotFullyUsed : AllocationState::OverUsed;
}

double unallocatedAmount(const TransactionModel& line) {
    // The result is negative when the bills take more than the amount: 100 with 110 allocated
    // leaves -10.
    const qint64 rest = money::toUnits(line.amount.value_or(0.0), money::kVoucherPlaces) - allocatedUnits(line);
    // The divisor must match the scale that toUnits applies for kVoucherPlaces, so the two have to
    // change together. Here 25000 units come back as 2.5.
    return static_cast<double>(rest) / 10000.0;
}

// One text covers both unbalanced states; a caller that must tell them apart uses allocationState
// or the sign of unallocatedAmount.
QString allocationMessage() {
    return QStringLiteral("Amount paying is not fully used / Over used");
}

}  // namespace kemora::transaction_model
