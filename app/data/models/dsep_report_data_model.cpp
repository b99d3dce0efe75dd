#include "app/data/models/dsep_report_data_model.h"

#include "app/data/models/money.h"
#include "app/data/models/record_fields.h"

#include <cmath>

namespace kemora::dsep_report_data_model {

namespace {

const FieldList<PrimaryTable>& primaryFields() {
    using M = PrimaryTable;
    // clang-format off
    static const FieldList<M> list{
        field("id", &M::id).required(),
        field("name", &M::name).required(),
        field("totalAmount", &M::totalAmount).required().defaultAlways(0.0),
        field("isCredit", &M::isCredit).required().defaultAlways(false),
        field("dueAmount", &M::dueAmount).required().defaultAlways(0.0),
        field("bankCredit", &M::bankCredit).required().defaultAlways(0.0),
        field("bankDebit", &M::bankDebit).required().defaultAlways(0.0),
        field("cashCredit", &M::cashCredit).required().defaultAlways(0.0),
        field("cashDebit", &M::cashDebit).required().defaultAlways(0.0),
        field("actualAmount", &M::actualAmount).required().defaultAlways(0.0),
        field("adjustment", &M::adjustment).required().defaultAlways(0.0),
        field("advanceBalance", &M::advanceBalance).required().defaultAlways(0.0),
    };
    // clang-format on
    return list;
}

const FieldList<PaymentAccount>& accountFields() {
    using M = PaymentAccount;
    // clang-format off
    static const FieldList<M> list{
        field("id", &M::id).required(),
        field("name", &M::name).required(),
        field("openingBalance", &M::openingBalance).required().defaultAlways(0.0),
        field("closingBalance", &M::closingBalance).required().defaultAlways(0.0),
        field("totalCredit", &M::totalCredit).required().defaultAlways(0.0),
        field("totalDebit", &M::totalDebit).required().defaultAlways(0.0),
    };
    // clang-format on
    return list;
}

const FieldList<DsepReportDataModel>& reportFields() {
    using M = DsepReportDataModel;
    // clang-format off
    static const FieldList<M> list{
        field("primaryTable", &M::primaryTable).required(),
        field("paymentAccounts", &M::paymentAccounts).required(),
    };
    // clang-format on
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(PrimaryTable, primaryFields)
KEMORA_RECORD_IMPL(PaymentAccount, accountFields)
KEMORA_RECORD_IMPL(DsepReportDataModel, reportFields)

QString dsepAmountText(const std::optional<double>& amount) {
    // Only an amount of exactly zero (or none) is "-": a figure below a cent is still a figure, and
    // keeps its sign ("-0.00"), so a reader can tell it from a line with nothing on it.
    const double value = money::finiteOrZero(amount.value_or(0.0));
    if (value == 0) return QStringLiteral("-");
    const qint64 cents = std::llround(std::abs(value) * 100.0);
    return (value < 0 ? QStringLiteral("-") : QString()) + QString::number(static_cast<double>(cents) / 100.0, 'f', 2);
}

}  // namespace kemora::dsep_report_data_model
