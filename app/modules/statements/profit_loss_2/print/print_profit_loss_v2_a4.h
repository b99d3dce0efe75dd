// The profit and loss statement on A4 ("PROFIT AND LOSS REPORT"): the statement header and period,
// the sections in two columns, the expenses in tables of at most 26 lines (each with its header, so
// a page breaks only between them) and the profit table; the footer on every page. It prints the
// screen's statement and period and asks the server for nothing.
#pragma once

#include "app/data/models/profit_loss_model.h"
#include "app/helpers/export/a4_report_frame.h"
#include "app/modules/statements/kit/print/statement_print.h"

#include <QCoro/QCoroTask>

namespace kemora::profit_loss_2 {

struct ProfitLossPrintInput {
    ProfitLossModel statement;
    QString from, to;  // "dd-MM-yyyy", or empty
    ExportLetterhead letterhead;
    QDateTime printedAt;
};

struct PlPrintLine {
    QString name;
    QString amount;
};

inline constexpr int kExpenseLinesPerTable = 26;
// More income lines than this print the indirect income below the two columns, where it may run
// onto the next page, instead of in a block that cannot break.
inline constexpr int kIncomeLinesInColumns = 40;

// The payment lines in order, then "Expenses Purchases" and "Total Expenses".
QList<PlPrintLine> expenseLines(const ProfitLossModel& statement);
// The lines cut into runs of 26 (the last holds the rest); none for no lines.
QList<QList<PlPrintLine>> expenseRuns(const QList<PlPrintLine>& lines);
// The gap before the expenses: 200 less 2 a line of indirect income, never below 0.
double firstPageFreeSpace(const ProfitLossModel& statement);

class PrintProfitLossV2A4View {
public:
    explicit PrintProfitLossV2A4View(ProfitLossPrintInput input) : m_in(std::move(input)) {}
    A4Report build() const;
    QCoro::Task<statements_kit::PrintResult> generatePdf() const;

private:
    ProfitLossPrintInput m_in;
};

}  // namespace kemora::profit_loss_2
