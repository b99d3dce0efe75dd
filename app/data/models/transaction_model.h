// Movements of money between two accounts (payment lines of sales and purchases, voucher lines, ledger
// entries) with their bill-by-bill allocations, project and cost-centre shares; cost centres and their
// categories; the day register of a till.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/record.h"
#include "app/data/models/user_model.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::transaction_model {

// One bill (a sale or a purchase) that a voucher line settles.
struct BbbmLine {
    std::optional<QString> voucherId;  // "voucher_Id"
    std::optional<QString> voucherNo;  // "voucher_No"
    std::optional<double> amountDue;
    std::optional<double> amountPaid;
    std::optional<QString> id;
    std::optional<QString> voucherType;  // "Purchases" or "Sales"
    std::optional<QString> childTransaction;

    KEMORA_RECORD(BbbmLine);
};

// The share of an amount booked to one project (of transaction lines and purchases).
struct ProjectLine {
    Box<ProjectModel> project;
    std::optional<double> amount;
    std::optional<QString> narration;

    KEMORA_RECORD(ProjectLine);
};

struct CostCategoryModel {
    std::optional<QString> business;
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<bool> isActive;

    KEMORA_RECORD(CostCategoryModel);
};

struct CostCentreModel {
    std::optional<QString> business;
    std::optional<QString> id;
    std::optional<QString> name;
    Box<CostCategoryModel> parentCategory;
    std::optional<QString> description;
    std::optional<bool> isActive;

    KEMORA_RECORD(CostCentreModel);
};

// The share of a transaction line booked to one cost centre.
struct CostCentreLine {
    Box<CostCentreModel> costCentre;
    std::optional<double> amount;
    std::optional<QString> narration;

    KEMORA_RECORD(CostCentreLine);
};

struct TransactionModel {
    std::optional<QString> business;
    std::optional<QString> id;
    std::optional<QString> narration;
    std::optional<QString> name;  // the payment mode ("Cash Sale", "Advance Balance", an account's name)
    std::optional<QString> type;
    std::optional<QString> refType;
    std::optional<QString> refId;
    std::optional<QString> description;
    std::optional<QString> transactionNo;
    std::optional<double> amount;
    std::optional<bool> isProjectWiseEnabled;
    std::optional<double> balance;
    Box<AccountModel> from;  // the paying account
    Box<AccountModel> to;    // the receiving account
    std::optional<QDateTime> date;
    Box<UserModel> addedBy;
    std::optional<bool> isBbbmEnabled;
    std::optional<bool> isChild;  // made by a bill-by-bill settlement; may not be removed
    std::optional<QList<BbbmLine>> bbbmLines;
    QList<ProjectLine> projectLines;
    QList<CostCentreLine> costCentreLines;

    KEMORA_RECORD(TransactionModel);
};

// A cash-register day of one location's till.
struct DayRegisterModel {
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> location;
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate;
    std::optional<double> openingBalance;
    std::optional<double> closingBalance;
    Box<UserModel> addedBy;

    KEMORA_RECORD(DayRegisterModel);
};

QList<TransactionModel> transactionModelsFromJson(const QByteArray& text, ReadContext context = {});
// JSON array texts of a page's "docs" (singular names, list results).
QList<CostCentreModel> costCentreModelFromJson(const QByteArray& text, ReadContext context = {});
QList<CostCategoryModel> costCategoryModelFromJson(const QByteArray& text, ReadContext context = {});
QList<DayRegisterModel> dayRegisterModelsFromJson(const QByteArray& text, ReadContext context = {});
QByteArray dayRegisterModelToJson(const DayRegisterModel& day);

// ---- sides of an entry ---------------------------------------------------------------------------------

enum class EntrySide { None, Debit, Credit };

// The side of a transaction for one account's ledger: "debit", "sale", "purchaseReturn",
// "expensePurchaseReturn" and "journalDebit" are debits; "credit", "purchase", "saleReturn",
// "expensePurchase" and "journalCredit" credits; "payment" and "receipt" are a debit for the account in
// "to" and a credit for the account in "from" (when both sides are the account, as in an advance-balance
// line, "to" wins). An unknown type, or a payment that does not touch the account, has no side.
EntrySide entrySide(const TransactionModel& transaction, const QString& accountId);
// The amount signed by that side: a debit is positive, a credit negative, no side zero.
double signedAmount(const TransactionModel& transaction, const QString& accountId);

// ---- bill-by-bill allocation ---------------------------------------------------------------------------

enum class AllocationState { Balanced, NotFullyUsed, OverUsed };

// Whether the amounts paid over a line's bills add up to the line's amount, compared as whole units of
// 1/10,000 after the voucher's 4-place rounding (never as doubles). A line without bills is balanced
// only when its amount is zero.
AllocationState allocationState(const TransactionModel& line);
// The amount of the line still to allocate (negative when over-used), rounded to 4 places.
double unallocatedAmount(const TransactionModel& line);
// The refusal that the voucher forms show for an unbalanced allocation.
QString allocationMessage();

}  // namespace kemora::transaction_model

namespace kemora {
using transaction_model::CostCategoryModel;
using transaction_model::costCategoryModelFromJson;
using transaction_model::CostCentreModel;
using transaction_model::costCentreModelFromJson;
using transaction_model::DayRegisterModel;
using transaction_model::dayRegisterModelsFromJson;
using transaction_model::dayRegisterModelToJson;
using transaction_model::TransactionModel;
using transaction_model::transactionModelsFromJson;
}  // namespace kemora
