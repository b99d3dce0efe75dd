// The DSEP report: one row per kind of voucher and one per cash or bank account.
#pragma once

#include "app/data/models/record.h"

namespace kemora::dsep_report_data_model {

// Every key of the two rows is required: a missing one is reported and reads as 0 (texts as empty,
// the flag as false), so one bad row never hides the report.
struct PrimaryTable {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<double> totalAmount;
    std::optional<bool> isCredit;
    std::optional<double> dueAmount;
    std::optional<double> bankCredit;
    std::optional<double> bankDebit;
    std::optional<double> cashCredit;
    std::optional<double> cashDebit;
    std::optional<double> actualAmount;
    std::optional<double> adjustment;
    std::optional<double> advanceBalance;

    KEMORA_RECORD(PrimaryTable);
};

struct PaymentAccount {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<double> openingBalance;
    std::optional<double> closingBalance;
    std::optional<double> totalCredit;
    std::optional<double> totalDebit;

    KEMORA_RECORD(PaymentAccount);
};

struct DsepReportDataModel {
    QList<PrimaryTable> primaryTable;       // required
    QList<PaymentAccount> paymentAccounts;  // required

    KEMORA_RECORD(DsepReportDataModel);
};

// An amount as the report grid shows it: two decimals with its sign, "-" for exactly zero (and for
// an empty figure): -0.004 is "-0.00".
QString dsepAmountText(const std::optional<double>& amount);

}  // namespace kemora::dsep_report_data_model

namespace kemora {
using dsep_report_data_model::DsepReportDataModel;
}  // namespace kemora
