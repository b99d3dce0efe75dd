#include "app/data/models/ledger_aio_item_model.h"

#include "app/data/models/money.h"
#include "app/data/models/record_fields.h"

namespace kemora::ledger_aio_item_model {

namespace {

const FieldList<From>& fromFields() {
    // clang-format off
    static const FieldList<From> list{
        field("name", &From::name),
        field("_id", &From::id),
    };
    // clang-format on
    return list;
}

const FieldList<ItemLine>& itemLineFields() {
    using M = ItemLine;
    // clang-format off
    static const FieldList<M> list{
        field("sku", &M::sku),
        field("subSku", &M::subSku),
        field("productId", &M::productId),
        field("name", &M::name),
        field("sellLineNote", &M::sellLineNote),
        field("quantity", &M::quantity),
        field("unit", &M::unit),
        field("price", &M::price),
        field("tax", &M::tax),
        field("type", &M::type),
        field("variationData", &M::variationData),
    };
    // clang-format on
    return list;
}

const FieldList<ProjectLine>& projectLineFields() {
    using M = ProjectLine;
    // clang-format off
    static const FieldList<M> list{
        field("projectId", &M::projectId),
        field("name", &M::name),
        field("amount", &M::amount),
        field("narration", &M::narration),
    };
    // clang-format on
    return list;
}

const FieldList<LedgerAioItemModel>& rowFields() {
    using M = LedgerAioItemModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("type", &M::type),
        field("paymentType", &M::paymentType),
        field("description", &M::description),
        field("date", &M::date).localTime(),
        field("voucherNo", &M::voucherNo),
        field("from", &M::from),
        field("refNo", &M::refNo),
        field("isCredit", &M::isCredit).writeOnly(),
        field("balance", &M::balance),
        field("inward", &M::inward),
        field("outward", &M::outward),
        field("byAdvanceBalance", &M::byAdvanceBalance),
        field("byCash", &M::byCash),
        field("byBank", &M::byBank),
        field("byDue", &M::byDue),
        field("byAdj", &M::byAdj),
        field("voucherValue", &M::voucherValue),
        field("to", &M::to),
        field("itemLines", &M::itemLines),
        field("addedBy", &M::addedBy),
        field("refType", &M::refType),
        field("amount", &M::amount),
        field("projectLines", &M::projectLines),
    };
    // clang-format on
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(From, fromFields)
KEMORA_RECORD_IMPL(ItemLine, itemLineFields)
KEMORA_RECORD_IMPL(ProjectLine, projectLineFields)
KEMORA_RECORD_IMPL(LedgerAioItemModel, rowFields)

QList<LedgerAioItemModel> ledgerAioItemModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<LedgerAioItemModel>(text, context);
}

EntrySide entrySide(const LedgerAioItemModel& row, const QString& accountId) {
    static const QStringList debits{QStringLiteral("debit"), QStringLiteral("sale"), QStringLiteral("purchaseReturn"),
                                    QStringLiteral("expensePurchaseReturn"), QStringLiteral("journalDebit")};
    static const QStringList credits{QStringLiteral("credit"), QStringLiteral("purchase"), QStringLiteral("saleReturn"),
                                     QStringLiteral("expensePurchase"), QStringLiteral("journalCredit")};
    const QString refType = row.refType.value_or(QString());
    if (debits.contains(refType)) return EntrySide::Debit;
    if (credits.contains(refType)) return EntrySide::Credit;
    if (refType == QLatin1String("payment") || refType == QLatin1String("receipt")) {
        if (!accountId.isEmpty() && row.to && row.to->id == accountId) return EntrySide::Debit;
        if (!accountId.isEmpty() && row.from && row.from->id == accountId) return EntrySide::Credit;
    }
    return EntrySide::Unknown;
}

void applyRunningBalance(QList<LedgerAioItemModel>& rows, double openingBalance, const QString& accountId) {
    qint64 units = money::toUnits4(openingBalance);
    for (LedgerAioItemModel& row : rows) {
        const qint64 amount = money::toUnits4(row.amount.value_or(0.0));
        switch (entrySide(row, accountId)) {
            case EntrySide::Debit:
                units += amount;
                row.isCredit = false;
                break;
            case EntrySide::Credit:
                units -= amount;
                row.isCredit = true;
                break;
            case EntrySide::Unknown:
                row.isCredit.reset();
                break;
        }
        row.balance = static_cast<double>(units) / 10000.0;
    }
}

bool isOpenableInDayBook(const QString& type) {
    static const QStringList kinds{QStringLiteral("payment"),     QStringLiteral("receipt"),
                                   QStringLiteral("journal"),     QStringLiteral("sale"),
                                   QStringLiteral("purchase"),    QStringLiteral("expensepurchase"),
                                   QStringLiteral("stockjournal")};
    return kinds.contains(type.toLower());
}

bool isSettleable(const QString& type) {
    return type == QLatin1String("sale") || type == QLatin1String("purchase") ||
           type == QLatin1String("expensePurchase");
}

}  // namespace kemora::ledger_aio_item_model
