/*
 * Reads trial balance groups with their nested accounts from JSON text and totals them. Two field
 * lists tie JSON keys to members, and KEMORA_RECORD_IMPL binds each list to its type. The totals
 * come from the groups' own balances; the sub-items are not added in, so nothing is counted twice.
 */
#include "app/data/models/trial_balance_model.h"

#include "app/data/models/money.h"
#include "app/data/models/record_fields.h"

namespace kemora::trial_balance_model {

namespace {

const FieldList<SubItem>& subItemFields() {
    using M = SubItem;
    // clang-format off
    static const FieldList<M> list{
        field("name", &M::name),
        field("creditBalance", &M::creditBalance).required().defaultAlways(0.0),
        field("debitBalance", &M::debitBalance).required().defaultAlways(0.0),
    };
    // clang-format on
    return list;
}

const FieldList<TrialBalanceModel>& groupFields() {
    using M = TrialBalanceModel;
    // clang-format off
    static const FieldList<M> list{
        field("groupName", &M::groupName),
        field("creditBalance", &M::creditBalance).required().defaultAlways(0.0),
        field("debitBalance", &M::debitBalance).required().defaultAlways(0.0),
        field("subItems", &M::subItems),
    };
    // clang-format on
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(SubItem, subItemFields)
KEMORA_RECORD_IMPL(TrialBalanceModel, groupFields)

QList<TrialBalanceModel> trialBalanceModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<TrialBalanceModel>(text, context);
}

TrialBalanceTotals trialBalanceTotals(const QList<TrialBalanceModel>& groups) {
    // Sums are kept in whole units of 1/10,000 so that the equality test is exact: debits of 0.1
    // and 0.2 against a credit of 0.3 give 3000 units on both sides, while as doubles 0.1 + 0.2
    // differs from 0.3.
    qint64 debit = 0, credit = 0;
    for (const TrialBalanceModel& group : groups) {
        debit += money::toUnits4(group.debitBalance.value_or(0.0));
        credit += money::toUnits4(group.creditBalance.value_or(0.0));
    }
    return {static_cast<double>(debit) / 10000.0, static_cast<double>(credit) / 10000.0, debit == credit};
}

}  // namespace kemora::trial_balance_model
