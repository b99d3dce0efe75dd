/*
 * Lays out the profit and loss statement as a flowing A4 report. generatePdf calls build, which
 * gathers the parts in reading order in one list: header and period, the sections in two columns,
 * the expense tables, then the profit table. The free functions at the top prepare the expense
 * lines and the spacing, and those in pl_print make cells, tables and sections. The length of the
 * income list decides where that list goes and how much space follows. Elements are held by
 * unique_ptr and moved into their parents, so a part cannot be used again once added.
 */
#include "app/modules/statements/profit_loss_2/print/print_profit_loss_v2_a4.h"

#include "app/helpers/export/statement_export.h"
#include "app/modules/statements/profit_loss_2/controllers/profit_loss_2_controller.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"

#include <algorithm>

namespace kemora::profit_loss_2 {

// Account lines come first and the two fixed lines last, so the total closes the list, whereas on
// the screen it opens the section. Three payments give five lines; without an expenses block the
// two fixed lines remain, both with "0.00".
QList<PlPrintLine> expenseLines(const ProfitLossModel& s) {
    QList<PlPrintLine> out;
    const auto* e = s.expenses.get();
    if (e && e->payments)
        for (const auto& d : e->payments->data)
            out.append({d.toAccountName.value_or(QStringLiteral("N/A")), plAmount(d.totalPayments)});
    out.append({QStringLiteral("Expenses Purchases"),
                plAmount(e && e->expensePurchases ? e->expensePurchases->totalExpensePurchases : std::nullopt)});
    out.append({QStringLiteral("Total Expenses"), plAmount(e ? e->total : std::nullopt)});
    return out;
}

// Cuts the lines into runs of at most kExpenseLinesPerTable, in order. mid stops at the end of the
// list, so the last run holds what is left over, and an empty list gives no runs.
QList<QList<PlPrintLine>> expenseRuns(const QList<PlPrintLine>& lines) {
    QList<QList<PlPrintLine>> runs;
    for (qsizetype i = 0; i < lines.size(); i += kExpenseLinesPerTable)
        runs.append(lines.mid(i, kExpenseLinesPerTable));
    return runs;
}

// The gap before the expenses shrinks by 2 for each income line: none gives 200, 30 give 140, and
// from 100 lines on it stays at 0 instead of going negative. The total row of the income table is
// not counted.
double firstPageFreeSpace(const ProfitLossModel& s) {
    const qsizetype lines = s.income ? s.income->data.size() : 0;
    return std::max(0.0, 200.0 - 2.0 * double(lines));
}

namespace pl_print {

using namespace kemora::pdf;

// The sheet is coloured with these shades; the pl_colours ones go into the screen's rows.
const QColor kGreen(76, 175, 80);
const QColor kOrange(255, 152, 0);
const QColor kLightGreen(232, 245, 233);
const QColor kLightOrange(255, 243, 224);

// Wraps the text in a box because the padding is set on the box. The expense tables pass 10
// instead of the default 5.
pdf::ElementPtr cell(const QString& s, double size, bool bold, TextAlign align, QColor colour = Qt::black,
                     double padding = 5) {
    auto box = std::make_unique<pdf::Box>(
        std::make_unique<Text>(s, TextStyle{.size = size, .bold = bold, .color = colour}, align));
    box->padding = EdgeInsets::all(padding);
    return box;
}

// Must be called before other rows are added, since rows are appended in order. Name comes before
// Amount, as in the rows that follow.
void tableHead(Table& table) {
    TableRow& head = table.addRow();
    head.add(cell(QStringLiteral("Name"), 8, true, TextAlign::Left));
    head.add(cell(QStringLiteral("Amount"), 8, true, TextAlign::Right));
}

// Colours left out stay black, which is how the rows given as just a name and an amount are
// printed.
struct SectionRow {
    QString name;
    QString amount;
    QColor nameColour = Qt::black;
    QColor amountColour = Qt::black;
};

// The weights share the width 3 to 2, so a table 200 wide has columns of 120 and 80. `bold`
// affects the rows below the head; the head is bold either way.
std::unique_ptr<Table> sectionTable(const QList<SectionRow>& rows, bool bold) {
    auto table = std::make_unique<Table>();
    table->columnWeights = {3, 2};
    table->border = TableBorder::all(Qt::black, 0.5);
    tableHead(*table);
    for (const SectionRow& r : rows) {
        TableRow& row = table->addRow();
        row.add(cell(r.name, 7, bold, TextAlign::Left, r.nameColour));
        row.add(cell(r.amount, 7, bold, TextAlign::Right, r.amountColour));
    }
    return table;
}

// Stacks the title, a rounded badge with the label, and the table, and takes over ownership of the
// table.
pdf::ElementPtr section(const QString& title, const QString& label, std::unique_ptr<Table> table) {
    auto column = std::make_unique<Column>();
    // Keeps the column as high as its content instead of filling the height on offer.
    column->mainAxisMax = false;
    column->crossAxis = CrossAxisAlignment::Start;
    column->add(std::make_unique<Text>(title, TextStyle{.size = 8, .bold = true}));
    auto badge = std::make_unique<pdf::Box>(std::make_unique<Text>(label, TextStyle{.size = 7, .color = kGreen}));
    badge->fill = kLightGreen;
    badge->radius = 8;
    badge->padding = EdgeInsets::all(5);
    badge->margin = EdgeInsets{0, 6, 0, 6};
    column->add(std::move(badge));
    column->add(std::move(table));
    auto box = std::make_unique<pdf::Box>(std::move(column));
    box->padding = EdgeInsets::all(16);
    return box;
}

// The total comes first and is there even without an income block, so the table has at least one
// row under its head.
QList<SectionRow> incomeRows(const ProfitLossModel& s) {
    QList<SectionRow> rows;
    const auto* i = s.income.get();
    rows.append(
        {QStringLiteral("Total Income Received"), plAmount(i ? i->totalReceived : std::nullopt), kOrange, kOrange});
    if (i)
        for (const auto& d : i->data)
            rows.append({d.toAccountName.value_or(QStringLiteral("N/A")), plAmount(d.totalReceipts)});
    return rows;
}

// The sign picks both the ink and the fill: 150 prints green on light green, while 0 and -20 print
// orange on light orange.
void profitRow(Table& table, const QString& title, const QString& explanation, double amount) {
    const bool up = amount > 0;
    const QColor ink = up ? kGreen : kOrange;
    TableRow& row = table.addRow();
    row.decoration.fill = up ? kLightGreen : kLightOrange;
    row.add(cell(title, 8, true, TextAlign::Center, ink));
    row.add(cell(explanation, 7, false, TextAlign::Center, ink));
    row.add(cell(statementAmount(amount, false), 8, true, TextAlign::Center, ink));
}

}  // namespace pl_print

A4Report PrintProfitLossV2A4View::build() const {
    using namespace kemora::pdf;
    using namespace pl_print;
    const ProfitLossModel& s = m_in.statement;
    const A4ReportFrame frame{.margin = 20, .letterhead = m_in.letterhead, .printedAt = m_in.printedAt};
    // Tested before any text element is made; the report returned here has an empty body.
    if (!ensureQuestrial()) return a4FlowReport(frame, {});  // gives the font's error
    std::vector<ElementPtr> body = statementHeader(m_in.letterhead);
    body.push_back(std::make_unique<Spacer>(0, 5));
    body.push_back(std::make_unique<Text>(QStringLiteral("PROFIT AND LOSS REPORT"), TextStyle{}, TextAlign::Center));
    auto period = std::make_unique<Row>();
    period->add(std::make_unique<Flexible>(
        std::make_unique<Text>(QStringLiteral("From:  ") + m_in.from, TextStyle{.size = 7})));
    period->add(std::make_unique<Text>(QStringLiteral("To:  ") + m_in.to, TextStyle{.size = 7}));
    body.push_back(std::move(period));
    auto divider = std::make_unique<pdf::Box>();
    // A filled box this thin serves as the line under the period.
    divider->height = Dimension::fixed(0.5);
    divider->fill = Qt::black;
    body.push_back(std::move(divider));

    const auto* p = s.purchases.get();
    const auto* sales = s.sales.get();
    // Discounts, freight charges and round off are printed here but are not among the rows
    // profitLossRows gives the screen. A missing purchases block leaves all six rows in place with
    // "0.00".
    const QList<SectionRow> purchases{
        {QStringLiteral("Total Purchases"), plAmount(p ? p->totalPurchases : std::nullopt), kGreen, kGreen},
        {QStringLiteral("Purchases Cost Against Sales"), plAmount(p ? p->totalPurchaseCostFromSales : std::nullopt),
         kGreen, kGreen},
        {QStringLiteral("Total Discounts"), plAmount(p ? p->totalPurchaseDiscounts : std::nullopt)},
        {QStringLiteral("Total Freight Charges"), plAmount(p ? p->totalFreightCharges : std::nullopt)},
        {QStringLiteral("Total Round Off"), plAmount(p ? p->totalPurchaseRoundOff : std::nullopt)},
        {QStringLiteral("Total Purchase Return"), plAmount(p ? p->totalPurchaseReturn : std::nullopt), kOrange,
         kOrange}};
    const QList<SectionRow> inventory{{QStringLiteral("Opening Stock"), plAmount(s.openingStockValue), kOrange, kGreen},
                                      {QStringLiteral("Closing Stock"), plAmount(s.closingStockValue), kOrange, kGreen},
                                      {QStringLiteral("COGS"), plAmount(s.cogs), kGreen, kGreen}};
    // The sales section's freight charges print 0.00: the sale totals carry none of their own.
    const QList<SectionRow> salesRows{
        {QStringLiteral("Total Sales"), plAmount(sales ? sales->totalSales : std::nullopt), kGreen, kGreen},
        {QStringLiteral("Total Discounts"), plAmount(sales ? sales->totalDiscounts : std::nullopt)},
        {QStringLiteral("Total Freight Charges"), QStringLiteral("0.00")},
        {QStringLiteral("Total Round Off"), plAmount(sales ? sales->totalSellRoundOff : std::nullopt)},
        {QStringLiteral("Total Sale Return"), plAmount(sales ? sales->totalSellReturn : std::nullopt), kOrange,
         kOrange}};
    // A missing income block counts as a short list, so its section still appears in the right
    // column with a total of "0.00". The same flag later chooses the separate table and the gap
    // before the expenses, so the three choices stay in step.
    const bool incomeInColumns = !s.income || s.income->data.size() <= kIncomeLinesInColumns;

    auto left = std::make_unique<Column>();
    left->mainAxisMax = false;
    left->add(section(QStringLiteral("Purchases / Direct Expenses"), QStringLiteral("Total Purchase Value"),
                      sectionTable(purchases, false)));
    left->add(std::make_unique<Spacer>(0, 10));
    left->add(
        section(QStringLiteral("Inventory"), QStringLiteral("The Inventory Value"), sectionTable(inventory, true)));
    auto right = std::make_unique<Column>();
    right->mainAxisMax = false;
    right->add(section(QStringLiteral("Sales / Direct Income"), QStringLiteral("Total Sales Value"),
                       sectionTable(salesRows, true)));
    right->add(std::make_unique<Spacer>(0, 10));
    if (incomeInColumns) {
        right->add(section(QStringLiteral("Indirect Income"),
                           QStringLiteral("The Total Income Receivable Other Than Sales"),
                           sectionTable(incomeRows(s), true)));
        right->add(std::make_unique<Spacer>(0, 10));
    }
    auto sections = std::make_unique<Row>();
    // Lines up the tops of the two columns, whose heights differ with the length of their tables.
    sections->crossAxis = CrossAxisAlignment::Start;
    sections->add(std::make_unique<Flexible>(std::move(left)));
    // A gap in width between the columns, unlike the other spacers here, which add height.
    sections->add(std::make_unique<Spacer>(10, 0));
    sections->add(std::make_unique<Flexible>(std::move(right)));
    body.push_back(std::move(sections));
    if (!incomeInColumns) {
        // A long income list runs on over the pages as a table of its own.
        body.push_back(std::make_unique<Text>(QStringLiteral("Indirect Income"), TextStyle{.size = 8, .bold = true}));
        body.push_back(std::make_unique<Spacer>(0, 6));
        // Goes straight into the body and not through section(), so it has no badge, and the title
        // above it is added by hand.
        body.push_back(sectionTable(incomeRows(s), true));
    }
    // With 20 income lines in the column the gap is 160. Once the income has a table of its own, a
    // fixed 10 is used instead.
    body.push_back(std::make_unique<Spacer>(0, incomeInColumns ? firstPageFreeSpace(s) : 10));
    body.push_back(std::make_unique<Text>(QStringLiteral("Expenses"), TextStyle{.size = 8}));
    body.push_back(std::make_unique<Spacer>(0, 10));
    // expenseLines gives at least its two fixed lines, so there is a table here even without
    // expenses. The head is added anew for each run, so every table names its columns.
    for (const QList<PlPrintLine>& run : expenseRuns(expenseLines(s))) {
        auto table = std::make_unique<Table>();
        table->columnWeights = {3, 2};
        table->border = TableBorder::all(Qt::black, 0.5);
        tableHead(*table);
        for (const PlPrintLine& line : run) {
            TableRow& row = table->addRow();
            row.add(cell(line.name, 7, false, TextAlign::Left, Qt::black, 10));
            row.add(cell(line.amount, 7, false, TextAlign::Right, Qt::black, 10));
        }
        // Each run is one part of the flow: a page breaks between runs, never inside one.
        auto keep = std::make_unique<Column>();
        keep->mainAxisMax = false;
        // Lets the table take the full width of the column.
        keep->crossAxis = CrossAxisAlignment::Stretch;
        keep->add(std::move(table));
        body.push_back(std::move(keep));
    }
    body.push_back(std::make_unique<Spacer>(0, 10));
    body.push_back(std::make_unique<Text>(QStringLiteral("Profit Loss"), TextStyle{.size = 8}));
    body.push_back(std::make_unique<Spacer>(0, 10));
    auto profit = std::make_unique<Table>();
    // Shares the width 1 to 2 to 2, giving the explanation and the amount twice the room of the
    // title: 500 becomes 100, 200 and 200.
    profit->columnWeights = {1, 2, 2};
    profit->border = TableBorder::all(Qt::black, 0.5);
    // Both figures are taken as they stand in the statement; the formulas in the rows below are
    // printed text and nothing is worked out from them. An absent figure becomes 0 and so prints
    // in orange.
    const double gross = s.grossProfit.value_or(0), net = s.netProfit.value_or(0);
    profitRow(*profit, QStringLiteral("Gross Profit"),
              QStringLiteral("Total sales (exc tax) - Total purchase cost against sales (exc tax)"), gross);
    profitRow(*profit, QStringLiteral("Net Profit"), QStringLiteral("Gross Profit + Income - Total Expenses"), net);
    body.push_back(std::move(profit));
    return a4FlowReport(frame, std::move(body));
}

// A plain function and not a coroutine: build has finished reading m_in before the task is
// returned. printPdf relies on this, because its view is a local that ends as soon as its lambda
// returns.
QCoro::Task<statements_kit::PrintResult> PrintProfitLossV2A4View::generatePdf() const {
    return statements_kit::printBytes(build());
}

}  // namespace kemora::profit_loss_2
