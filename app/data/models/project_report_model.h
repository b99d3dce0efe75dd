// A project's report: its linked documents and vouchers (all-in-one ledger rows), the account-wise
// totals the server sums, and the money totals of the project worked out from the rows.
#pragma once

#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/record.h"

#include <QByteArray>
#include <QColor>
#include <QList>

namespace kemora::project_report_model {

// One account's totals over the project's entries.
struct AccountWiseSummaryModel {
    std::optional<QString> accountId;
    std::optional<QString> accountName;
    std::optional<double> totalCreditAmount;
    std::optional<double> totalDebitAmount;
    std::optional<QString> accountType;  // kept, not shown

    KEMORA_RECORD(AccountWiseSummaryModel);
};

// Reads a JSON array text, one record per element, in order.
QList<AccountWiseSummaryModel> accountWiseSummaryModelsFromJson(const QByteArray& text, ReadContext context = {});

// The project's share of one entry, in units of 1/10,000: the amounts of every project line of
// `projectId` (a missing amount counts 0). Lines of other projects add nothing.
qint64 projectShareUnits(const QList<ledger_aio_item_model::ProjectLine>& lines, const QString& projectId);
// The amount the entry's first line of `projectId` carries, or nothing when it has none.
std::optional<double> firstProjectLineAmount(const QList<ledger_aio_item_model::ProjectLine>& lines,
                                             const QString& projectId);

// The money totals of a project, summed in units of 1/10,000 so a long report does not drift.
// Kinds are compared without regard to case.
struct ProjectTotals {
    qint64 sales = 0;                   // "sale" / "sales"
    qint64 saleReturns = 0;             // "sale" / "return"
    qint64 expensePurchases = 0;        // "purchase" / "purchase"
    qint64 expensePurchaseReturns = 0;  // "purchase" / "return"
    qint64 payments = 0;                // refType "payment", any type
    qint64 receipts = 0;                // refType "receipt", any type

    // What the client still owes: sales - returns - receipts.
    qint64 due() const { return sales - saleReturns - receipts; }
    // Receipts less payments and the net expense purchases.
    qint64 grossProfit() const { return receipts - (payments + (expensePurchases - expensePurchaseReturns)); }
};
ProjectTotals projectTotals(const QList<LedgerAioItemModel>& entries, const QString& projectId);

// Units of 1/10,000 as an amount.
double unitsToAmount(qint64 units);
// Two decimals from units, rounded half away from zero ("-12.35"), never "-0.00".
QString unitsText(qint64 units);

// 1500 as "1500.0", 12.5 as "12.5": a plain decimal number with at least one place.
QString plainDecimalText(double value);

// Earliest first; entries without a date go last; equal dates keep their order.
void sortByDate(QList<LedgerAioItemModel>& entries);

// The colour an entry's amount is shown in, from its "refType": payments and expense purchases
// orange, returns and receipts green, the rest (sales among them) black.
QColor entryColor(const LedgerAioItemModel& entry);

inline const QColor kMoneyGreen = QColor::fromRgba(0xFF3BCF88);
inline const QColor kMoneyOrange = QColor::fromRgba(0xFFF6761A);

}  // namespace kemora::project_report_model

namespace kemora {
using project_report_model::AccountWiseSummaryModel;
using project_report_model::accountWiseSummaryModelsFromJson;
}  // namespace kemora
