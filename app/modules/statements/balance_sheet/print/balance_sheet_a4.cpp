#include "app/modules/statements/balance_sheet/print/balance_sheet_a4.h"

#include "app/helpers/export/statement_export.h"
#include "app/modules/statements/balance_sheet/controllers/balance_sheet_controller.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"

namespace kemora::balance_sheet {

namespace balance_sheet_print {

using namespace kemora::pdf;

const QColor kViolet(237, 231, 246);

pdf::ElementPtr cell(const QString& s, double size, bool bold, TextAlign align) {
    auto box = std::make_unique<pdf::Box>(std::make_unique<Text>(s, TextStyle{.size = size, .bold = bold}, align));
    box->padding = EdgeInsets::all(5);
    return box;
}

std::unique_ptr<Table> side(const BalanceSheetPrintInput& in, bool liabilities) {
    auto table = std::make_unique<Table>();
    table->columnWeights = {3, 2};
    table->border = TableBorder::all(Qt::black, 0.5);
    TableRow& head = table->addRow();
    head.decoration.fill = kViolet;
    head.add(cell(liabilities ? QStringLiteral("Liabilities") : QStringLiteral("Assets"), 8, true, TextAlign::Center));
    head.add(cell(QStringLiteral("Total"), 8, true, TextAlign::Center));
    for (const BalanceSheetLine& line : balanceSheetSide(in.groups, liabilities, in.expanded)) {
        TableRow& row = table->addRow();
        const bool strong = line.group && in.expanded;
        if (strong) row.decoration.fill = kViolet;
        row.add(cell(line.name, line.group ? 8 : 7, strong, TextAlign::Left));
        row.add(cell(line.amount, line.group ? 8 : 7, strong, TextAlign::Center));
    }
    const trial_balance_model::TrialBalanceTotals totals = trial_balance_model::trialBalanceTotals(in.groups);
    TableRow& total = table->addRow();
    total.add(cell(QStringLiteral("Total"), 8, true, TextAlign::Left));
    total.add(cell(statementAmount(liabilities ? totals.credit : totals.debit, false), 8, true, TextAlign::Center));
    return table;
}

}  // namespace balance_sheet_print

A4Report BalanceSheetA4View::build() const {
    using namespace kemora::pdf;
    using namespace balance_sheet_print;
    const A4ReportFrame frame{.margin = 20, .letterhead = m_in.letterhead, .printedAt = m_in.printedAt};
    if (!ensureQuestrial()) return a4FlowReport(frame, {});  // gives the font's error
    std::vector<ElementPtr> body = statementHeader(m_in.letterhead);
    body.push_back(std::make_unique<Spacer>(0, 5));
    body.push_back(std::make_unique<Text>(QStringLiteral("Balance Sheet"), TextStyle{}, TextAlign::Center));
    body.push_back(std::make_unique<Spacer>(0, 5));
    body.push_back(side(m_in, true));
    body.push_back(std::make_unique<Spacer>(0, 10));
    body.push_back(side(m_in, false));
    return a4FlowReport(frame, std::move(body));
}

QCoro::Task<statements_kit::PrintResult> BalanceSheetA4View::generatePdf() const {
    return statements_kit::printBytes(build());
}

}  // namespace kemora::balance_sheet
