// One row of the mixed lists of documents: an account's all-in-one ledger, the day book, a
// product's history, a project's report, the global search and the bill-by-bill candidates.
#pragma once

#include "app/data/models/record.h"
#include "app/data/models/variation_model.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>

namespace kemora::ledger_aio_item_model {

// A party of a row: its name and the id of its account.
struct From {
    std::optional<QString> name;
    std::optional<QString> id;

    KEMORA_RECORD(From);
};

// One item of the row's document, flattened.
struct ItemLine {
    std::optional<QString> sku;
    std::optional<QString> subSku;
    std::optional<QString> productId;
    std::optional<QString> name;
    std::optional<QString> sellLineNote;
    std::optional<double> quantity;
    std::optional<QString> unit;
    std::optional<double> price;
    std::optional<double> tax;
    std::optional<QString> type;
    QList<VariationDatum> variationData;

    KEMORA_RECORD(ItemLine);
};

// One project's share of the row's amount.
struct ProjectLine {
    std::optional<QString> projectId;
    std::optional<QString> name;
    std::optional<double> amount;
    QJsonValue narration;  // may be a number; kept as it came

    KEMORA_RECORD(ProjectLine);
};

struct LedgerAioItemModel {
    std::optional<QString> id;
    std::optional<QString> type;  // kind of document: "sale", "payment", "stockjournal"...
    std::optional<QString> paymentType;
    std::optional<QString> description;
    std::optional<QDateTime> date;
    std::optional<QString> voucherNo;
    Box<From> from;
    std::optional<QString> refNo;
    std::optional<bool> isCredit;  // set by applyRunningBalance; never read
    std::optional<double> balance;
    std::optional<double> inward;
    std::optional<double> outward;
    std::optional<double> byAdvanceBalance;
    std::optional<double> byCash;
    std::optional<double> byBank;
    std::optional<double> byDue;
    std::optional<double> byAdj;
    std::optional<double> voucherValue;
    Box<From> to;
    QList<ItemLine> itemLines;
    std::optional<QString> addedBy;
    std::optional<QString> refType;  // the entry's side for the ledger's account
    std::optional<double> amount;
    QList<ProjectLine> projectLines;

    KEMORA_RECORD(LedgerAioItemModel);
};

QList<LedgerAioItemModel> ledgerAioItemModelFromJson(const QByteArray& text, ReadContext context = {});

enum class EntrySide { Debit, Credit, Unknown };

// The side of a row for the account `accountId`, from its "refType": the fixed debit and credit
// kinds, and for "payment" / "receipt" a debit when the account is the row's "to" and a credit when
// it is its "from". Unknown kinds (and a payment naming neither side) are Unknown.
EntrySide entrySide(const LedgerAioItemModel& row, const QString& accountId);

// The all-in-one ledger's running balance: from `openingBalance`, each debit row adds its amount
// and each credit row subtracts it; every row gets the balance after it and its "isCredit". A row
// of unknown side leaves the balance as it stands and its "isCredit" empty. The sum is kept in
// units of 1/10,000 so that a long ledger does not drift.
void applyRunningBalance(QList<LedgerAioItemModel>& rows, double openingBalance, const QString& accountId);

// The kinds the day book opens (compared without regard to case).
bool isOpenableInDayBook(const QString& type);
// The kinds the bill-by-bill settlement offers.
bool isSettleable(const QString& type);

}  // namespace kemora::ledger_aio_item_model

namespace kemora {
using ledger_aio_item_model::LedgerAioItemModel;
using ledger_aio_item_model::ledgerAioItemModelFromJson;
}  // namespace kemora
