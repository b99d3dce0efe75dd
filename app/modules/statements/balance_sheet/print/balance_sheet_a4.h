// The balance sheet on A4: the statement header, "Balance Sheet", the Liabilities table and the
// Assets table (name and amount, 3 : 2), each closed by its total; the footer on every page.
#pragma once

#include "app/data/models/trial_balance_model.h"
#include "app/helpers/export/a4_report_frame.h"
#include "app/modules/statements/kit/print/statement_print.h"

#include <QCoro/QCoroTask>

namespace kemora::balance_sheet {

struct BalanceSheetPrintInput {
    QList<TrialBalanceModel> groups;
    bool expanded = false;
    ExportLetterhead letterhead;
    QDateTime printedAt;
};

class BalanceSheetA4View {
public:
    explicit BalanceSheetA4View(BalanceSheetPrintInput input) : m_in(std::move(input)) {}
    A4Report build() const;
    QCoro::Task<statements_kit::PrintResult> generatePdf() const;

private:
    BalanceSheetPrintInput m_in;
};

}  // namespace kemora::balance_sheet
