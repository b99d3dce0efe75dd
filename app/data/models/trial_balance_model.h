// One account group of a trial balance or a balance sheet, with its accounts.
#pragma once

#include "app/data/models/record.h"

#include <QByteArray>

namespace kemora::trial_balance_model {

// The balances are always present in memory: a missing one reads as 0 with an issue, so one bad
// group never hides the report.
struct SubItem {
    std::optional<QString> name;
    std::optional<double> creditBalance;
    std::optional<double> debitBalance;

    KEMORA_RECORD(SubItem);
};

struct TrialBalanceModel {
    std::optional<QString> groupName;
    std::optional<double> creditBalance;
    std::optional<double> debitBalance;
    QList<SubItem> subItems;

    KEMORA_RECORD(TrialBalanceModel);
};

QList<TrialBalanceModel> trialBalanceModelFromJson(const QByteArray& text, ReadContext context = {});

struct TrialBalanceTotals {
    double debit = 0.0;
    double credit = 0.0;
    bool balanced = true;  // equal after rounding to 4 places
};
// The screens' totals over the groups' debit and credit balances.
TrialBalanceTotals trialBalanceTotals(const QList<TrialBalanceModel>& groups);

}  // namespace kemora::trial_balance_model

namespace kemora {
using trial_balance_model::TrialBalanceModel;
using trial_balance_model::trialBalanceModelFromJson;
}  // namespace kemora
