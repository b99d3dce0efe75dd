// The trial balance on A4: the statement header, "Trial Balance", and one table of the groups (and,
// expanded, their accounts numbered "2.1") with the total row; the footer on every page. It prints
// what the screen shows at the moment of printing and asks the server for nothing.
#pragma once

#include "app/data/models/trial_balance_model.h"
#include "app/helpers/export/a4_report_frame.h"
#include "app/modules/statements/kit/print/statement_print.h"

#include <QCoro/QCoroTask>

namespace kemora::trial_balance {

struct TrialBalancePrintInput {
    QList<TrialBalanceModel> groups;
    bool expanded = false;
    ExportLetterhead letterhead;
    QDateTime printedAt;
};

class TrialBalanceSheetA4View {
public:
    explicit TrialBalanceSheetA4View(TrialBalancePrintInput input) : m_in(std::move(input)) {}
    A4Report build() const;
    QCoro::Task<statements_kit::PrintResult> generatePdf() const;

private:
    TrialBalancePrintInput m_in;
};

}  // namespace kemora::trial_balance
