/*
 * Lays the trial balance out as an A4 report and turns it into PDF bytes. build() stacks the
 * statement header, the title and one table, whose rows come from the same trialBalanceLines()
 * that the screen and the workbook use. generatePdf() passes the finished report to the statements
 * kit. The groups are held by value in the input, so a load that ends later does not alter a print
 * already begun.
 */
#include "app/modules/statements/trial_balance/print/trial_balance_sheet_a4.h"

#include "app/helpers/export/statement_export.h"
#include "app/modules/statements/trial_balance/controllers/trial_balance_controller.h"
#include "app/platform/pdf/pdf_async.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"

namespace kemora::trial_balance {

namespace trial_balance_print {

using namespace kemora::pdf;

const QColor kViolet(237, 231, 246);
const QColor kGrey(245, 245, 245);

pdf::ElementPtr cell(const QString& s, double size, bool bold, TextAlign align = TextAlign::Center) {
    auto box = std::make_unique<pdf::Box>(
        std::make_unique<Text>(s, TextStyle{.font = questrialFont(), .size = size, .bold = bold}, align));
    box->padding = EdgeInsets::all(5);
    return box;
}

}  // namespace trial_balance_print

A4Report TrialBalanceSheetA4View::build() const {
    using namespace kemora::pdf;
    using namespace trial_balance_print;
    const A4ReportFrame frame{.margin = 20, .letterhead = m_in.letterhead, .printedAt = m_in.printedAt};
    if (!ensureQuestrial()) return a4FlowReport(frame, {});  // gives the font's error
    std::vector<ElementPtr> body = statementHeader(m_in.letterhead);
    body.push_back(std::make_unique<Spacer>(0, 5));
    body.push_back(std::make_unique<Text>(QStringLiteral("Trial Balance"),
                                          TextStyle{.font = questrialFont(), .size = 10, .bold = true},
                                          TextAlign::Center));
    body.push_back(std::make_unique<Spacer>(0, 10));

    auto table = std::make_unique<Table>();
    // Of nine parts of the width the name gets four and each amount two. The weights go by
    // position, so they must match the order in which the four cells are added to a row.
    table->columnWeights = {1, 4, 2, 2};
    table->border = TableBorder::all(Qt::black, 0.5);
    TableRow& head = table->addRow();
    head.decoration.fill = kViolet;
    for (const char* t : {"S.No", "Account Name", "Debit", "Credit"}) head.add(cell(QString::fromLatin1(t), 8, true));
    for (const TrialBalanceLine& line : trialBalanceLines(m_in.groups, m_in.expanded, QStringLiteral("."))) {
        TableRow& row = table->addRow();
        // Collapsed, each line is a group and grey would set nothing apart; it is used when
        // accounts stand between the groups.
        if (line.group && m_in.expanded) row.decoration.fill = kGrey;
        row.add(cell(line.number, 7, line.group));
        row.add(cell(line.name, 7, line.group, TextAlign::Left));
        row.add(cell(line.debit, 7, line.group));
        row.add(cell(line.credit, 7, line.group));
    }
    // Taken from the groups and not from the printed lines, so showing the accounts cannot change
    // the totals.
    const trial_balance_model::TrialBalanceTotals totals = trial_balance_model::trialBalanceTotals(m_in.groups);
    TableRow& total = table->addRow();
    total.decoration.fill = kViolet;
    total.add(cell(QString(), 7, true));
    total.add(cell(QStringLiteral("Total"), 7, true, TextAlign::Left));
    total.add(cell(statementAmount(totals.debit, false), 7, true));
    total.add(cell(statementAmount(totals.credit, false), 7, true));
    body.push_back(std::move(table));
    return a4FlowReport(frame, std::move(body));
}

// Not a coroutine itself: build() has finished reading m_in before the task is returned. That
// matters because printPdf() keeps this object as a local that is gone once its lambda returns.
QCoro::Task<statements_kit::PrintResult> TrialBalanceSheetA4View::generatePdf() const {
    return statements_kit::printBytes(build());
}

}  // namespace kemora::trial_balance
