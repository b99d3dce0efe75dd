/*
 * Lays out a sales or purchase report as a flat list of page elements, which a4FlowReport then
 * spreads over A4 pages. dailyReportA4 adds the logo and business lines, the title and the period,
 * then the tables whose names are in the input. Tables and columns are chosen by comparing texts,
 * so the names in the two option lists and those tested while building must agree. The documents
 * table is cut into slices of rows first; the other tables go through section(), which takes rows
 * of ready text.
 */
#include "app/helpers/export/daily_report_a4.h"

#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace kemora {

namespace daily_a4 {

using namespace kemora::pdf;

// Rows in the first slice and in each later slice of the documents table; the first one shares its
// page with the header lines, so it holds fewer.
constexpr int kFirstTableRows = 35;
constexpr int kNextTableRows = 44;

QString fixed2(double v) {
    return QString::number(v, 'f', 2);
}

TextStyle report(double size) {
    return {.font = questrialFont(), .size = size};
}

ElementPtr text(const QString& s, const TextStyle& style, TextAlign align = TextAlign::Center) {
    return std::make_unique<Text>(s, style, align);
}

ElementPtr padded(ElementPtr child, double inset) {
    auto box = std::make_unique<pdf::Box>(std::move(child));
    box->padding = EdgeInsets::all(inset);
    return box;
}

ElementPtr gap(double height) {
    return std::make_unique<Spacer>(0, height);
}

// A 0.5 pt line in the middle of a 16 pt band.
ElementPtr divider() {
    auto column = std::make_unique<Column>();
    column->crossAxis = CrossAxisAlignment::Stretch;
    column->mainAxisMax = false;
    // 7.75 above, 0.5 of line and 7.75 below add up to the 16 pt band.
    column->add(gap(7.75));
    auto line = std::make_unique<pdf::Box>();
    line->height = Dimension::fixed(0.5);
    line->fill = QColor(Qt::black);
    column->add(std::move(line));
    column->add(gap(7.75));
    return column;
}

// The caller adds the rows and must give each as many cells as there are weights.
std::unique_ptr<Table> ruledTable(std::vector<double> weights) {
    auto table = std::make_unique<Table>();
    table->columnWeights = std::move(weights);
    table->border = TableBorder::all(Qt::black, 0.5);
    return table;
}

// A caption, a gap and a table of one header row and value rows, every column as wide unless weighed;
// each a part of the page flow of its own, so that a long table goes on over the next page.
void section(std::vector<ElementPtr>& body, const QString& caption, const QStringList& headers,
             const QList<QStringList>& rows, double size, std::vector<double> weights = {}) {
    body.push_back(gap(5));
    body.push_back(text(caption, report(9)));
    body.push_back(gap(5));
    // Without weights, five headers give five columns of weight 1.
    if (weights.empty()) weights.assign(std::size_t(headers.size()), 1.0);
    auto table = ruledTable(std::move(weights));
    // The header row is filled before addRow is called again, so this reference is not used once
    // the table grows.
    TableRow& head = table->addRow();
    for (const QString& h : headers) head.add(padded(text(h, report(size + 1)), 3));
    for (const QStringList& values : rows) {
        TableRow& row = table->addRow();
        for (const QString& v : values) row.add(padded(text(v, report(size)), 5));
    }
    body.push_back(std::move(table));
}

// The two figures are printed side by side, not subtracted: 5 with 1 returned reads "5.00 - 1.00".
// With nothing returned only the first is shown.
QString withReturn(double value, double returned) {
    return returned > 0 ? fixed2(value) + QStringLiteral(" - ") + fixed2(returned) : fixed2(value);
}

QString dateTimeText(const std::optional<QDateTime>& d) {
    // An entry without a date leaves its cell empty. The hour has no leading zero, as in
    // "05-03-2025 9:30 AM".
    return d ? QLocale(QLocale::English).toString(d->toLocalTime(), QStringLiteral("dd-MM-yyyy h:mm AP")) : QString();
}

// The documents table of `count` documents from `first`, numbered from first + 1.
ElementPtr documentsTable(const DailyReportA4Input& in, int first, int count) {
    // Below, a column is known by its index in this list, so the order of dailyReportColumnOptions
    // and the cases of the switch belong together.
    const QStringList options = dailyReportColumnOptions(in.kind);
    // Nine shares for nine options: the printed columns can never outnumber them, so the lookup
    // below stays in range.
    static const double kShares[] = {1, 2, 2, 3, 2, 2, 2, 2, 2};
    // Filled by walking the options, so columns print in that order whatever the order of
    // in.columns, and a name that matches no option is ignored.
    QList<int> printed;
    for (int i = 0; i < options.size(); ++i)
        if (in.columns.contains(options.at(i))) printed << i;
    const double s = in.fontSize;
    // With no column chosen an empty gap stands in for the table, which would have no weights.
    if (printed.isEmpty()) return gap(0);
    std::vector<double> weights;
    for (qsizetype k = 0; k < printed.size(); ++k) weights.push_back(kShares[k]);
    auto table = ruledTable(std::move(weights));
    TableRow& head = table->addRow();
    for (int c : printed) {
        // Two headings differ from their option texts. The choice was already made on the option
        // text, so only the printed words change here.
        QString title = options.at(c);
        if (c == 0)
            title = QStringLiteral("S/n");
        else if (c == 4)
            title = QStringLiteral("Taxable Amount");
        head.add(padded(text(title, report(s + 1)), c == 0 ? 3 : 0));
    }
    // The range comes from dailyReportTableSlices; first + count must not pass the end of the
    // documents.
    for (int i = first; i < first + count; ++i) {
        const DailyReportDocument& d = in.documents.at(i);
        TableRow& row = table->addRow();
        for (int c : printed) {
            QString value;
            switch (c) {
                case 0:
                    // Counted over the whole report, so the second slice begins at 36.
                    value = QString::number(i + 1);
                    break;
                case 1:
                    value = dateTimeText(d.date);
                    break;
                case 2:
                    value = d.number;
                    break;
                case 3:
                    value = d.party;
                    break;
                case 4:
                    value = fixed2(d.taxable);
                    break;
                case 5:
                    value = fixed2(d.tax);
                    break;
                case 6:
                    value = fixed2(d.discount);
                    break;
                case 7:
                    value = fixed2(d.total);
                    break;
                // Index 8, the quantity, which is the last option.
                default:
                    value = fixed2(d.quantity);
                    break;
            }
            // Date and invoice number are set one point smaller than the other cells: at size 7
            // they print at 6.
            row.add(padded(text(value, report(c == 1 || c == 2 ? s - 1 : s), TextAlign::Left), 2));
        }
    }
    return table;
}

}  // namespace daily_a4

// The names documentsTable and returnTable are matched against the chosen tables, and partyColumn
// is both matched as a column and printed as its heading. The remaining texts are only printed.
DailyReportKind DailyReportKind::sales() {
    return {.title = QStringLiteral("SALES REPORT"),
            .documentsTable = QStringLiteral("Sales Table"),
            .returnTable = QStringLiteral("Sale Return Table"),
            .returnCaption = QStringLiteral("Sale Return"),
            .partyColumn = QStringLiteral("Customer"),
            .finalDocuments = QStringLiteral("Total Sales"),
            .finalReturns = QStringLiteral("Total Sale Return"),
            .paymentCaption = QStringLiteral("Payment Wise (Sales)"),
            .dueRow = true};
}

// There is no due row here, so the payment table ends with the last account.
DailyReportKind DailyReportKind::purchases() {
    return {.title = QStringLiteral("PURCHASE REPORT"),
            .documentsTable = QStringLiteral("Purchase Table"),
            .returnTable = QStringLiteral("Purchase Return Table"),
            .returnCaption = QStringLiteral("Purchase Return"),
            .partyColumn = QStringLiteral("Supplier"),
            .finalDocuments = QStringLiteral("Total Purchase"),
            .finalReturns = QStringLiteral("Total Purchase Return"),
            .paymentCaption = QStringLiteral("Payment Wise (Purchase)"),
            .dueRow = false};
}

// The position of each name matters, because documentsTable picks the cell value by it. Adding or
// moving an option means changing the switch, the two special headings and the column shares with
// it.
QStringList dailyReportColumnOptions(const DailyReportKind& kind) {
    return {QStringLiteral("S.No"),
            QStringLiteral("Date"),
            QStringLiteral("Invoice No"),
            kind.partyColumn,
            QStringLiteral("Taxable Value"),
            QStringLiteral("Tax Amount"),
            QStringLiteral("Discount Amount"),
            QStringLiteral("Total Amount"),
            QStringLiteral("Quantity")};
}

// The four fixed names are repeated as literals in dailyReportA4; a word changed in one place
// alone would leave that table out of the report.
QStringList dailyReportTableOptions(const DailyReportKind& kind) {
    return {kind.documentsTable,           QStringLiteral("Total Table"),        kind.returnTable,
            QStringLiteral("Final Table"), QStringLiteral("Payment Wise Table"), QStringLiteral("Item Wise Table")};
}

// Text that is no number gives 7. A number is held between 4 and 20, so "2" gives 4 and "50" gives
// 20.
double dailyReportFontSize(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return 7;
    return std::clamp(v, 4.0, 20.0);
}

QList<std::pair<int, int>> dailyReportTableSlices(int documents) {
    using namespace daily_a4;
    // With no documents this slice is {0, 0}, which prints as a table with just its header row.
    QList<std::pair<int, int>> out{{0, std::min(documents, kFirstTableRows)}};
    // 100 documents give {0, 35}, {35, 44} and {79, 21}; with 35 or fewer the loop does not run.
    for (int first = kFirstTableRows; first < documents; first += kNextTableRows)
        out.append({first, std::min(kNextTableRows, documents - first)});
    return out;
}

// Without Questrial, empty content is handed on and the font check in a4FlowReport reports the
// error. The totals are printed as the input gives them; the one figure worked out here is the
// final difference.
A4Report dailyReportA4(const DailyReportA4Input& in) {
    using namespace kemora::pdf;
    using namespace daily_a4;
    A4ReportFrame frame{
        .margin = 20, .letterhead = in.letterhead, .footerSize = in.fontSize + 1, .printedAt = in.printedAt};
    // The fonts are registered by the frame; the parts below only name them.
    if (!ensureQuestrial()) return a4FlowReport(frame, {});
    const ExportLetterhead& head = in.letterhead;
    const double s = in.fontSize;
    std::vector<ElementPtr> body;
    if (!head.logoPath.isEmpty()) {
        QFile file(head.logoPath);
        // A logo that cannot be read or decoded leaves the header without one.
        if (file.open(QIODevice::ReadOnly)) {
            Image::Result logo = Image::fromBytes(file.readAll(), std::nullopt, 30.0);
            if (logo.element) {
                auto row = std::make_unique<Row>();
                row->mainAxis = MainAxisAlignment::Center;
                row->add(std::move(logo.element));
                body.push_back(std::move(row));
            }
        }
    }
    body.push_back(text(head.businessName, {.font = questrialFont(), .size = 12, .bold = true}));
    body.push_back(text(head.locationName, {.font = questrialFont(), .size = 10, .bold = true}));
    body.push_back(text(head.address, report(9)));
    body.push_back(text(QStringLiteral("Ph: +") + head.contactNo, report(9)));
    // This line, the title and the period name no font, so they need the default font, which
    // a4FlowReport makes sure of before it creates the document.
    body.push_back(text(QStringLiteral("GST/UIN:") + head.gstin, {.size = 7}));
    body.push_back(gap(5));
    body.push_back(text(in.kind.title, {}));
    {
        auto period = std::make_unique<Row>();
        period->mainAxis = MainAxisAlignment::SpaceBetween;
        period->add(text(QStringLiteral("From:  ") + in.fromDate, {.size = 7}, TextAlign::Left));
        period->add(text(QStringLiteral("To:  ") + in.toDate, {.size = 7}, TextAlign::Left));
        body.push_back(std::move(period));
    }
    body.push_back(divider());
    body.push_back(text(QStringLiteral("Invoices"), report(9)));
    body.push_back(gap(5));
    // Each slice is a table of its own with its own header row, so the headings repeat from slice
    // to slice.
    if (in.tables.contains(in.kind.documentsTable))
        for (const auto& [first, count] : dailyReportTableSlices(int(in.documents.size())))
            body.push_back(documentsTable(in, first, count));
    if (in.tables.contains(QStringLiteral("Total Table"))) {
        // The outer braces hold the rows and the inner ones the cells of the single row, which
        // must match the headers in number and order.
        section(body, QStringLiteral("Total"),
                {QStringLiteral("Taxable Value"), QStringLiteral("Tax Value"), QStringLiteral("Discount"),
                 QStringLiteral("Total Amount"), QStringLiteral("Total Quantity")},
                {{fixed2(in.totalTaxable), fixed2(in.totalTax), fixed2(in.totalDiscount), fixed2(in.grandTotal),
                  fixed2(in.totalQuantity)}},
                s);
    }
    if (in.tables.contains(in.kind.returnTable)) {
        section(body, in.kind.returnCaption,
                {QStringLiteral("Taxable Value"), QStringLiteral("Tax Value"), QStringLiteral("Discount"),
                 QStringLiteral("Total Amount (SR)")},
                {{fixed2(in.rTotalTaxable), fixed2(in.rTotalTax), fixed2(in.rTotalDiscount), fixed2(in.rGrandTotal)}},
                s);
    }
    if (in.tables.contains(QStringLiteral("Final Table"))) {
        // The last cell is net of returns: totals of 1000 and 150 print as "1000.00", "150.00" and
        // "850.00".
        section(body, QStringLiteral("Final"), {in.kind.finalDocuments, in.kind.finalReturns, QStringLiteral("Final")},
                {{fixed2(in.grandTotal), fixed2(in.rGrandTotal), fixed2(in.grandTotal - in.rGrandTotal)}}, s);
    }
    if (in.tables.contains(QStringLiteral("Payment Wise Table"))) {
        QList<QStringList> rows;
        for (const auto& [account, amount] : in.accounts) rows.append({account, fixed2(amount)});
        // Added after the accounts so that it closes the table; it is printed even when the amount
        // due is 0.
        if (in.kind.dueRow) rows.append({QStringLiteral("DUE"), fixed2(in.totalDue)});
        section(body, in.kind.paymentCaption, {QStringLiteral("Account"), QStringLiteral("Amount")}, rows, s);
    }
    if (in.tables.contains(QStringLiteral("Item Wise Table"))) {
        QList<QStringList> rows;
        // Name and SKU share one cell on two lines. An empty name reads "N/A", while an empty SKU
        // leaves the second line blank.
        for (const DailyReportItem& item : in.items)
            rows.append({(item.name.isEmpty() ? QStringLiteral("N/A") : item.name) + QLatin1Char('\n') + item.sku,
                         withReturn(item.qty, item.returnQty), withReturn(item.amount, item.returnAmount)});
        // The weights 4, 3 and 3 add up to 10, so the item column gets 40 percent of the width.
        section(body, QStringLiteral("Item Wise (Summery)"),
                {QStringLiteral("Item"), QStringLiteral("Quantity"), QStringLiteral("Amount")}, rows, s, {4, 3, 3});
    }
    // The elements are handed over here, so body must not be used after this call.
    return a4FlowReport(frame, std::move(body));
}

}  // namespace kemora
