/*
 * Builds the printed project report as a tree of page elements and has it saved to bytes.
 * generatePdf() calls build(), which checks the font, stacks the header, cards, description and
 * two tables into one list of body elements and hands that list to the A4 frame. The element
 * builders in the inner namespace return an owned pointer that is moved into its parent, so an
 * element can be placed only once. The input is taken at construction and not changed afterwards;
 * the entry rows are made later, by a callback that carries its own copies.
 */
#include "app/modules/projects/project_detail/print/pdf_print_project_report.h"

#include "app/platform/pdf/pdf_async.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"

namespace kemora::project_detail {

// A named namespace keeps the page layer's names out of the files this one is compiled with.
namespace project_report_print {

using namespace kemora::pdf;
using project_report_model::unitsText;

TextStyle plain(double size = 10, bool bold = false, QColor color = Qt::black) {
    return {.size = size, .bold = bold, .color = color};
}
// questrialFont() is asked for whenever such a style is made, so build() runs ensureQuestrial()
// before it makes the first badge.
TextStyle questrial(double size, bool bold = false, QColor color = Qt::black) {
    return {.font = questrialFont(), .size = size, .bold = bold, .color = color};
}

ElementPtr text(const QString& s, const TextStyle& style, TextAlign align = TextAlign::Unset) {
    return std::make_unique<Text>(s, style, align);
}

// The 4 pt padding is the same as that of the Info cell in entryRow(), which keeps the text of a
// row equally far from the table lines.
ElementPtr centred(const QString& s, const TextStyle& style) {
    auto box = std::make_unique<pdf::Box>(text(s, style, TextAlign::Center));
    box->padding = EdgeInsets::all(4);
    return box;
}

// An empty string still gives a badge element; build() passes one when the priority or the status
// is missing.
ElementPtr badge(const QString& s, QColor fill, QColor ink) {
    auto box = std::make_unique<pdf::Box>(text(s, questrial(10, true, ink)));
    box->fill = fill;
    box->radius = 10;
    box->padding = EdgeInsets::symmetric(8, 3);
    return box;
}

// Only a row that spreads its parts claims the full width, because SpaceBetween needs spare room
// to share out. A Start row stays as wide as its parts, which lets build() nest two of them at the
// ends of the header. The parts come in a vector filled with push_back, since owned pointers
// cannot be moved out of an initializer list.
ElementPtr rowOf(std::vector<ElementPtr> parts, MainAxisAlignment main = MainAxisAlignment::Start) {
    auto row = std::make_unique<Row>();
    row->mainAxis = main;
    row->mainAxisMax = main != MainAxisAlignment::Start;
    row->crossAxis = CrossAxisAlignment::Center;
    for (auto& p : parts) row->add(std::move(p));
    return row;
}

// A rounded card: its grey label, a grey rule 2 pt thick, then the content.
ElementPtr card(const QString& label, std::vector<ElementPtr> content, std::optional<double> height = std::nullopt) {
    // Stretch makes the 2 pt rule, which has no width of its own, run across the card. With
    // mainAxisMax off the column is as high as its content, so a card without a given height fits
    // its lines.
    auto column = std::make_unique<Column>();
    column->crossAxis = CrossAxisAlignment::Stretch;
    column->mainAxisMax = false;
    column->add(text(label, plain(10, false, PdfPrintProjectReport::grey)));
    auto rule = std::make_unique<pdf::Box>();
    rule->height = Dimension::fixed(2);
    rule->fill = PdfPrintProjectReport::grey;
    rule->margin = EdgeInsets::symmetric(0, 4);
    column->add(std::move(rule));
    for (auto& c : content) column->add(std::move(c));
    auto box = std::make_unique<pdf::Box>(std::move(column));
    box->radius = 10;
    box->borders = Borders::all({true, 1, PdfPrintProjectReport::grey});
    box->padding = EdgeInsets::all(8);
    if (height) box->height = Dimension::fixed(*height);
    return box;
}

// A label at the left and a bold value at the right.
ElementPtr infoLine(const QString& label, const QString& value) {
    std::vector<ElementPtr> parts;
    parts.push_back(text(label, plain(9, false, PdfPrintProjectReport::grey)));
    parts.push_back(text(value, plain(9, true)));
    return rowOf(std::move(parts), MainAxisAlignment::SpaceBetween);
}

// A missing text and an empty one print alike; a text of blanks only is not empty and is printed
// as it is.
QString orNa(const std::optional<QString>& s) {
    return s && !s->isEmpty() ? *s : QStringLiteral("N/A");
}

// The checks go from the outside in: the party itself, then its name, then the name's text, so
// neither is read before it is known to be there.
QString partyName(const kemora::Box<ledger_aio_item_model::From>& party) {
    return party && party->name && !party->name->isEmpty() ? *party->name : QStringLiteral("N/A");
}

// Type "sale", reference type "invoice" and voucher "12" give "SALE (INVOICE #12)". Missing parts
// become empty text while the punctuation stays, so an entry with none of them prints " ( #)".
QString entryTitle(const LedgerAioItemModel& e) {
    return e.type.value_or(QString()).toUpper() + QStringLiteral(" (") + e.refType.value_or(QString()).toUpper() +
           QStringLiteral(" #") + e.voucherNo.value_or(QString()) + QLatin1Char(')');
}

// The cells are added in the order of the headings and column weights set in build(): number,
// voucher, date, info, amount. A new column must be added in all three places. The position counts
// from 1.
TableRow entryRow(const LedgerAioItemModel& e, int position, const QString& projectId) {
    TableRow row;
    row.add(centred(QString::number(position), plain(9)));
    row.add(centred(e.voucherNo.value_or(QString()), plain(9)));
    // An entry without a date prints an empty date (it sorts last).
    row.add(
        centred(e.date && e.date->isValid() ? e.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString(),
                plain(9)));
    auto info = std::make_unique<Column>();
    info->mainAxisMax = false;
    info->crossAxis = CrossAxisAlignment::Start;
    info->add(text(entryTitle(e), plain(9, true)));
    info->add(text(QStringLiteral("From: ") + partyName(e.from), plain(9)));
    info->add(text(QStringLiteral("To: ") + partyName(e.to), plain(9)));
    info->add(text(e.description.value_or(QString()), plain(9)));
    auto infoBox = std::make_unique<pdf::Box>(std::move(info));
    infoBox->padding = EdgeInsets::all(4);
    row.add(std::move(infoBox));
    // No line of this project: nothing to show rather than a made-up 0.
    const std::optional<double> amount = project_report_model::firstProjectLineAmount(e.projectLines, projectId);
    // Only a missing amount leaves the cell blank; an amount of 0 that was found is still printed
    // through plainDecimalText().
    row.add(centred(amount ? project_report_model::plainDecimalText(*amount) : QString(), plain(9)));
    return row;
}

}  // namespace project_report_print

pdf::ElementPtr PdfPrintProjectReport::getClientCardWidget(const AccountModel& client) const {
    using namespace project_report_print;
    std::vector<ElementPtr> lines;
    lines.push_back(text(orNa(client.name), plain(10, true)));
    lines.push_back(text(orNa(client.phone), plain(9)));
    lines.push_back(text(orNa(client.mailId), plain(9)));
    return card(QStringLiteral("Client:"), std::move(lines));
}

// The fee is tested for presence and not for its value, so an agreed fee of 0 prints as a number
// and only a missing fee prints "N/A". A project without a group gets an empty value on its line.
pdf::ElementPtr PdfPrintProjectReport::getTaskCardPdf(const ProjectModel& project) const {
    using namespace project_report_print;
    std::vector<ElementPtr> lines;
    lines.push_back(
        infoLine(QStringLiteral("Group:"), project.group ? project.group->name.value_or(QString()) : QString()));
    lines.push_back(infoLine(
        QStringLiteral("Agreed Fee:"),
        project.agreedFee ? project_report_model::plainDecimalText(*project.agreedFee) : QStringLiteral("N/A")));
    lines.push_back(infoLine(QStringLiteral("Team:"), QStringLiteral("N/A")));
    lines.push_back(infoLine(QStringLiteral("Team Leader:"),
                             project.assignedStaff ? orNa(project.assignedStaff->name) : QStringLiteral("N/A")));
    lines.push_back(infoLine(QStringLiteral("Team Manager:"), QStringLiteral("N/A")));
    return card(QStringLiteral("Info:"), std::move(lines));
}

pdf::ElementPtr PdfPrintProjectReport::getTaskCheckCardPdf() const {
    using namespace project_report_print;
    std::vector<ElementPtr> lines;
    for (const char* step : {"Step 1", "Step 2", "Step3", "(Soon)"}) {
        // A square of 8 pt with a radius of 4, half its side, comes out as a round dot.
        auto dot = std::make_unique<pdf::Box>();
        dot->width = Dimension::fixed(8);
        dot->height = Dimension::fixed(8);
        dot->radius = 4;
        dot->fill = blue;
        // The wider cell around the dot gives the labels a common left edge, 20 pt in.
        auto dotCell = std::make_unique<pdf::Box>(std::move(dot));
        dotCell->width = Dimension::fixed(20);
        dotCell->alignment = Alignment::center();
        std::vector<ElementPtr> parts;
        parts.push_back(std::move(dotCell));
        parts.push_back(text(QString::fromLatin1(step), plain(9, true)));
        lines.push_back(rowOf(std::move(parts)));
    }
    return card(QStringLiteral("Task Checks:"), std::move(lines));
}

// These labels repeat by hand what build() adds to the summary table, under the same test on the
// sale returns. A row added, renamed or moved there must be changed here too. With returns of 0
// "Gross Profit" is at index 5, with returns above 0 it is at index 6.
QStringList PdfPrintProjectReport::summaryLabels() const {
    QStringList labels{QStringLiteral("Total Payments Recieved/Receipts"), QStringLiteral("Total Expenses/Payments"),
                       QStringLiteral("Total Expense Purchases"), QStringLiteral("Total Expense Purchases Returns"),
                       QStringLiteral("Total Invoiced")};
    if (m_in.totals.saleReturns > 0) labels << QStringLiteral("Total Invoice Returned");
    labels << QStringLiteral("Gross Profit") << QStringLiteral("Due");
    return labels;
}

A4Report PdfPrintProjectReport::build() const {
    using namespace project_report_print;
    // Without the font there is no document, only the message; a caller must test the document
    // pointer before using it.
    if (!ensureQuestrial()) return {nullptr, QStringLiteral("The PDF font could not be loaded")};
    const ProjectModel& p = m_in.project;
    const project_report_model::ProjectTotals& t = m_in.totals;
    std::vector<ElementPtr> body;

    // 1. Number and priority at the left; end date and status at the right.
    std::vector<ElementPtr> left;
    left.push_back(text(QLatin1Char('#') + p.projectId.value_or(QString()), plain(20, true)));
    left.push_back(std::make_unique<Spacer>(8, 0));
    left.push_back(badge(p.priority.value_or(QString()).toUpper(), red, Qt::white));
    std::vector<ElementPtr> right;
    right.push_back(text(QStringLiteral("Dead-End:  "), plain(10, false, grey)));
    // Without an end date the report says so rather than leaving a gap.
    right.push_back(text(p.endDate && p.endDate->isValid()
                             ? p.endDate->toLocalTime().toString(QStringLiteral("dd-MM-yyyy"))
                             : QStringLiteral("N/A"),
                         plain(10, true, green)));
    right.push_back(std::make_unique<Spacer>(12, 0));
    right.push_back(text(QStringLiteral("Status:  "), plain(10, false, grey)));
    right.push_back(badge(p.status.value_or(QString()), lightOrange, orange));
    std::vector<ElementPtr> header;
    // Each side is a compact row of its own, so the outer row sees just two parts and puts all the
    // spare width between them.
    header.push_back(rowOf(std::move(left)));
    header.push_back(rowOf(std::move(right)));
    body.push_back(rowOf(std::move(header), MainAxisAlignment::SpaceBetween));

    // 2. A light rule.
    auto rule = std::make_unique<pdf::Box>();
    rule->height = Dimension::fixed(1);
    rule->fill = divider;
    rule->margin = EdgeInsets::symmetric(0, 8);
    body.push_back(std::move(rule));

    // 3. The cards, 2 : 2 : 1, tops aligned.
    auto cards = std::make_unique<Row>();
    cards->crossAxis = CrossAxisAlignment::Start;
    // A project without a customer still gets its card: the name is set here, and
    // getClientCardWidget() turns the missing phone and mail into "N/A".
    AccountModel none;
    none.name = QStringLiteral("N/A");
    // A4 is about 595 pt wide; less two margins of 20 and two gaps of 10 that leaves about 535,
    // shared as 214, 214 and 107.
    cards->add(std::make_unique<Flexible>(getClientCardWidget(p.customer ? *p.customer : none), 2));
    cards->add(std::make_unique<Spacer>(10, 0));
    cards->add(std::make_unique<Flexible>(getTaskCardPdf(p), 2));
    cards->add(std::make_unique<Spacer>(10, 0));
    cards->add(std::make_unique<Flexible>(getTaskCheckCardPdf(), 1));
    body.push_back(std::move(cards));
    body.push_back(std::make_unique<Spacer>(0, 10));

    // 4. The description, 2 cm high.
    std::vector<ElementPtr> description;
    description.push_back(text(orNa(p.description), plain(10, true)));
    // 2 cm is 72 * 2 / 2.54, about 56.7 pt. The height is fixed, whatever the length of the text.
    body.push_back(card(QStringLiteral("Task Description:"), std::move(description), 72.0 * 2 / 2.54));

    // 5. The final summary.
    const double mm5 = 72.0 * 5 / 25.4;
    body.push_back(std::make_unique<Spacer>(0, mm5));
    body.push_back(text(QStringLiteral("Final Summary"), plain(15, true), TextAlign::Center));
    body.push_back(std::make_unique<Spacer>(0, mm5));
    auto summary = std::make_unique<Table>();
    summary->columnWeights = {3, 2};
    summary->border = TableBorder::all(Qt::black, 1);
    // The lambda holds the table by reference, so its calls must all come before the table is
    // moved into the body. The label cell goes in before the value cell, to match the 3 : 2
    // columns.
    auto add = [&summary](const QString& label, const QString& caption, qint64 units, QColor color) {
        TableRow& row = summary->addRow();
        auto labelColumn = std::make_unique<Column>();
        labelColumn->mainAxisMax = false;
        labelColumn->crossAxis = CrossAxisAlignment::Center;
        labelColumn->add(text(label, plain(10, true), TextAlign::Center));
        if (!caption.isEmpty()) labelColumn->add(text(caption, plain(10, false, grey), TextAlign::Center));
        auto labelBox = std::make_unique<pdf::Box>(std::move(labelColumn));
        labelBox->padding = EdgeInsets::all(4);
        row.add(std::move(labelBox));
        row.add(centred(unitsText(units), plain(10, true, color)));
    };
    add(QStringLiteral("Total Payments Recieved/Receipts"), {}, t.receipts, green);
    add(QStringLiteral("Total Expenses/Payments"), {}, t.payments, orange);
    add(QStringLiteral("Total Expense Purchases"), {}, t.expensePurchases, orange);
    add(QStringLiteral("Total Expense Purchases Returns"), {}, t.expensePurchaseReturns, green);
    add(QStringLiteral("Total Invoiced"), {}, t.sales, green);
    if (t.saleReturns > 0) add(QStringLiteral("Total Invoice Returned"), {}, t.saleReturns, green);
    // Green needs a profit above 0, so a result of exactly 0 is printed in orange.
    add(QStringLiteral("Gross Profit"),
        QStringLiteral(
            "Total Payments Recieved - (Total Expenses+(Total Expense Purchases-Total Expense Purchases Returns))"),
        t.grossProfit(), t.grossProfit() > 0 ? green : orange);
    // The colours are turned round here: money still due is orange, while 0 or a negative amount
    // is green.
    add(QStringLiteral("Due"), QStringLiteral("(Total Invoiced - Invoice Return) - Total Payments Received"), t.due(),
        t.due() > 0 ? orange : green);
    body.push_back(std::move(summary));
    body.push_back(std::make_unique<Spacer>(0, 10));
    body.push_back(text(QStringLiteral("Related Entries"), plain(15, true), TextAlign::Center));
    body.push_back(std::make_unique<Spacer>(0, 10));

    // 6. The related entries, built row by row as they are laid out and printed.
    auto entries = std::make_unique<Table>();
    // The weights add up to 11, so of the 555 pt between the margins the number column gets about
    // 50, the info column about 202 and the others about 101 each.
    entries->columnWeights = {1, 2, 2, 4, 2};
    entries->border = TableBorder::all(Qt::black, 1);
    TableRow& head = entries->addRow();
    for (const char* h : {"S/n", "Id", "Date", "Info", "Amount"})
        head.add(centred(QString::fromLatin1(h), plain(10, true)));
    // The callback below can run after build() has returned, so it captures copies of the list and
    // the id instead of references into this object. The list is implicitly shared, which makes
    // its copy cheap.
    const QList<LedgerAioItemModel> rows = m_in.entries;
    const QString projectId = p.id.value_or(QString());
    // The row source covers the entries only and the heading row was added before it. Index 0 is
    // the first entry and prints as number 1.
    entries->setRowSource(int(rows.size()),
                          [rows, projectId](int i) { return entryRow(rows.at(i), i + 1, projectId); });
    body.push_back(std::move(entries));

    return a4FlowReport(A4ReportFrame{.margin = 20, .printedAt = m_in.printedAt}, std::move(body));
}

// An empty array stands for failure, both when the font is missing and when saving fails; the
// message from build() is not passed on. The report is built before the first suspension and lives
// in the coroutine's frame, and after the wait only the local result is read.
QCoro::Task<QByteArray> PdfPrintProjectReport::generatePdf() const {
    A4Report report = build();
    if (!report.document) co_return QByteArray();
    const pdf::PdfResult result = co_await pdf::saveAsync(std::move(*report.document));
    co_return result.ok() ? result.bytes : QByteArray();
}

}  // namespace kemora::project_detail
