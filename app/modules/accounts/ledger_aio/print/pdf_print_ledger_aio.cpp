/*
 * Builds the printed ledger as a list of PDF elements and saves it to bytes. generatePdf calls
 * build, which lays out the header, asks getWidgetWithType for the blocks of an entry, adds the
 * totals and hands the list to the shared A4 report. Documents go through getSaleWidget piece by
 * piece, vouchers through getTransactionWidget. The balances, credit flags and totals are printed
 * as they come in the input; nothing is recalculated here but a line's subtotal. Failure is
 * reported as an empty byte array.
 */
#include "app/modules/accounts/ledger_aio/print/pdf_print_ledger_aio.h"

#include "app/platform/pdf/pdf_async.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"

namespace kemora::ledger_aio {

namespace ledger_aio_print {

using namespace kemora::pdf;

// Frame colours: blue for purchases, green for sales, orange for vouchers. Green is also the
// heading colour of both sales and purchases.
const QColor kBlue(33, 150, 243), kGreen(76, 175, 80), kOrange(255, 152, 0);

// Two decimals and no thousands separator: 1234.5 prints as "1234.50".
QString money(double v) {
    return QString::number(v, 'f', 2);
}
// Needs the Questrial font loaded, which build() makes sure of before it creates the first
// element.
TextStyle q(double size) {
    return {.font = questrialFont(), .size = size};
}
TextStyle plain(double size, bool bold = false, QColor color = Qt::black) {
    return {.size = size, .bold = bold, .color = color};
}

pdf::ElementPtr text(const QString& s, const TextStyle& style, TextAlign align = TextAlign::Left) {
    return std::make_unique<Text>(s, style, align);
}

pdf::ElementPtr cell(const QString& s, const TextStyle& style, TextAlign align, double padding) {
    auto box = std::make_unique<pdf::Box>(text(s, style, align));
    box->padding = EdgeInsets::all(padding);
    return box;
}

pdf::ElementPtr hyphenLine() {
    return text(QString(112, QLatin1Char('-')) + QLatin1Char(' '), plain(12), TextAlign::Center);
}

// The row keeps to the width of its content, so that two of them can stand at opposite ends of a
// SpaceBetween row.
pdf::ElementPtr labelled(const QString& label, double labelSize, const QString& value, const TextStyle& valueStyle) {
    auto row = std::make_unique<Row>();
    row->mainAxisMax = false;
    row->add(text(label, plain(labelSize)));
    row->add(text(value, valueStyle));
    return row;
}

// A missing date prints as nothing after its label.
QString dateText(const std::optional<QDateTime>& d) {
    return d ? d->toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

// title, "RETURN " for a return, "#" and the number.
QString heading(const LedgerAioItemModel& e, const QString& title) {
    // The match ignores case and looks anywhere in the type: a refType of "Sale_Return" with title
    // "SALE" and number 17 gives "SALE RETURN #17", and without "return" in it "SALE #17".
    const bool isReturn = e.refType.value_or(QString()).toLower().contains(QStringLiteral("return"));
    return title + QLatin1Char(' ') + (isReturn ? QStringLiteral("RETURN ") : QString()) + QLatin1Char('#') +
           e.voucherNo.value_or(QString());
}

// The party itself may be absent as well as its name; both give an empty text.
QString partyName(const kemora::Box<ledger_aio_item_model::From>& party) {
    return party ? party->name.value_or(QString()) : QString();
}

}  // namespace ledger_aio_print

// One missing date is enough to leave the period out. The dates are read as day-month-year and
// written year first with a midnight time; a text that doesn't parse is printed as it stands.
QString PdfPrintLedgerAio::periodText() const {
    using namespace kemora::pdf;
    using namespace ledger_aio_print;
    if (m_in.fromDate.isEmpty() || m_in.toDate.isEmpty()) return QString();
    auto full = [](const QString& s) {
        const QDate d = QDate::fromString(s, QStringLiteral("dd-MM-yyyy"));
        return d.isValid() ? QDateTime(d, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) : s;
    };
    return full(m_in.fromDate) + QStringLiteral(" -  ") + full(m_in.toDate);
}

// Draws one piece of a sale or purchase. The first piece carries the date, party and heading, the
// last one the total, and a document of a single piece is both at once. `lines` holds just this
// piece's item lines, while `piece` is needed to number them through the whole document.
pdf::ElementPtr PdfPrintLedgerAio::getSaleWidget(const LedgerAioItemModel& entry,
                                                 const QList<ledger_aio_item_model::ItemLine>& lines, int piece,
                                                 int lastPiece, const QColor& color, const QString& title) const {
    using namespace kemora::pdf;
    using namespace ledger_aio_print;
    const bool first = piece == 0, last = piece == lastPiece;
    auto column = std::make_unique<Column>();
    column->crossAxis = CrossAxisAlignment::Stretch;
    column->mainAxisMax = false;
    if (first) {
        auto top = std::make_unique<Row>();
        top->mainAxis = MainAxisAlignment::SpaceBetween;
        top->add(labelled(QStringLiteral("Date: "), smallSize, dateText(entry.date), plain(textSize)));
        top->add(labelled(QStringLiteral("To: "), smallSize, partyName(entry.to), plain(textSize)));
        column->add(std::move(top));
        column->add(text(heading(entry, title), plain(titleSize, true, kGreen)));
        column->add(std::make_unique<Spacer>(0, 10));
    }
    // A document without lines gets no table at all, not even the column titles.
    if (!lines.isEmpty()) {
        auto table = std::make_unique<Table>();
        // Seven weights for the seven cells of a row, adding up to 18, so the item name takes 7/18
        // of the width. A new column needs a weight here, a title and a value below.
        table->columnWeights = {1, 2, 7, 2, 2, 2, 2};
        table->border = TableBorder::all(Qt::black, 0.5);
        // Later pieces continue the same table, so the titles aren't repeated on them.
        if (first) {
            TableRow& head = table->addRow();
            head.add(cell(QStringLiteral("S/n"), q(smallSize), TextAlign::Center, 3));
            for (const char* t : {"SKU", "Item", "Qty", "Price", "Tax", "Subtotal"})
                head.add(text(QString::fromLatin1(t), q(smallSize), TextAlign::Center));
        }
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const auto& l = lines.at(i);
            const double qty = l.quantity.value_or(0), price = l.price.value_or(0);
            TableRow& row = table->addRow();
            // The serial number runs on across pieces: the first line of piece 1 is 1 * 10 + 0 + 1
            // = 11. The subtotal is price times quantity without the tax, so 3 at 2.50 with a tax
            // of 1 shows "7.50".
            for (const QString& s :
                 {QString::number(piece * linesPerPiece + i + 1), l.sku.value_or(QString()), l.name.value_or(QString()),
                  money(qty), money(price), money(l.tax.value_or(0)), money(price * qty)})
                row.add(cell(s, q(smallSize), TextAlign::Left, 3));
        }
        column->add(std::move(table));
    }
    if (last) {
        column->add(std::make_unique<Spacer>(0, 15));
        auto total = std::make_unique<Row>();
        total->mainAxis = MainAxisAlignment::Center;
        total->add(text(QStringLiteral("Total: "), q(textSize)));
        // The document's own amount, not a sum over the printed lines, so it needn't equal the
        // subtotals above.
        total->add(text(money(entry.amount.value_or(0)), q(textSize)));
        column->add(std::move(total));
    }
    auto frame = std::make_unique<pdf::Box>(std::move(column));
    // Top edge, top margin and top padding belong to the first piece, bottom margin and padding to
    // the last. In between they are 0, so the side borders of neighbouring pieces meet and read as
    // one frame. No piece draws a bottom border.
    frame->fill = QColor(Qt::white);
    frame->borders.left = {true, 3, color};
    frame->borders.right = {true, 0.3, color};
    if (first) frame->borders.top = {true, 0.3, color};
    frame->padding = {12, first ? 10.0 : 0.0, 12, last ? 10.0 : 0.0};
    frame->margin = {4, first ? 4.0 : 0.0, 4, last ? 4.0 : 0.0};
    return frame;
}

// A voucher is one unsplit block: its table has a single row beneath the titles. Unlike a sale or
// purchase, it shows the running balance after the entry.
pdf::ElementPtr PdfPrintLedgerAio::getTransactionWidget(const LedgerAioItemModel& entry) const {
    using namespace kemora::pdf;
    using namespace ledger_aio_print;
    auto column = std::make_unique<Column>();
    column->crossAxis = CrossAxisAlignment::Stretch;
    column->mainAxisMax = false;
    auto top = std::make_unique<Row>();
    top->mainAxis = MainAxisAlignment::SpaceBetween;
    top->add(labelled(QStringLiteral("Date: "), smallSize, dateText(entry.date), plain(textSize)));
    top->add(labelled(QStringLiteral("Balance: "), smallSize, money(entry.balance.value_or(0)), plain(textSize)));
    column->add(std::move(top));
    column->add(
        text(QStringLiteral("VOUCHER #") + entry.voucherNo.value_or(QString()), plain(titleSize, true, kOrange)));
    column->add(std::make_unique<Spacer>(0, 5));
    column->add(text(entry.description.value_or(QString()), plain(textSize, true)));
    column->add(std::make_unique<Spacer>(0, 10));
    auto table = std::make_unique<Table>();
    table->columnWeights = {1, 1, 1, 1, 1};
    table->border = TableBorder::all(Qt::black, 0.5);
    TableRow& head = table->addRow();
    head.add(cell(QStringLiteral("From"), q(smallSize), TextAlign::Center, 3));
    for (const char* t : {"To", "Description", "Credit", "Debit"})
        head.add(text(QString::fromLatin1(t), q(smallSize), TextAlign::Center));
    const QString amount = money(entry.amount.value_or(0));
    TableRow& row = table->addRow();
    // The amount goes under Credit or Debit by the entry's flag. When the flag is unset, neither
    // comparison holds and both cells stay empty.
    for (const QString& s : {partyName(entry.from), partyName(entry.to), entry.description.value_or(QString()),
                             entry.isCredit == true ? amount : QString(), entry.isCredit == false ? amount : QString()})
        row.add(cell(s, q(smallSize), TextAlign::Left, 3));
    column->add(std::move(table));
    auto frame = std::make_unique<pdf::Box>(std::move(column));
    frame->fill = QColor(Qt::white);
    frame->borders.left = {true, 3, kOrange};
    frame->borders.top = {true, 0.3, kOrange};
    frame->borders.right = {true, 0.3, kOrange};
    frame->padding = EdgeInsets::symmetric(12, 10);
    frame->margin = EdgeInsets::all(4);
    return frame;
}

// Chooses the layout by the entry's type, compared exactly as written. "transaction" is a voucher
// and "purchase" a purchase; anything else, a missing type included, prints as a sale. The parts
// come back in print order and have to stay together, since only the first has a heading and only
// the last a total.
std::vector<pdf::ElementPtr> PdfPrintLedgerAio::getWidgetWithType(const LedgerAioItemModel& entry) const {
    using namespace kemora::pdf;
    using namespace ledger_aio_print;
    std::vector<ElementPtr> out;
    if (entry.type.value_or(QString()) == u"transaction") {
        out.push_back(getTransactionWidget(entry));
        return out;
    }
    const bool purchase = entry.type.value_or(QString()) == u"purchase";
    const QColor color = purchase ? kBlue : kGreen;
    const QString title = purchase ? QStringLiteral("PURCHASE") : QStringLiteral("SALE");
    // Rounded up to whole pieces: 23 lines give (23 + 9) / 10 = 3 pieces of 10, 10 and 3 lines,
    // and 20 lines give 29 / 10 = 2. With 0 lines the division gives 0, which max() lifts to 1.
    const qsizetype n = entry.itemLines.size();
    // A document without lines still shows its date, title and total.
    const int pieces = std::max<int>(1, int((n + linesPerPiece - 1) / linesPerPiece));
    for (int i = 0; i < pieces; ++i)
        out.push_back(getSaleWidget(entry, entry.itemLines.mid(qsizetype(i) * linesPerPiece, linesPerPiece), i,
                                    pieces - 1, color, title));
    return out;
}

// Puts the report together from top to bottom; the order of the push_back calls is the order on
// paper.
A4Report PdfPrintLedgerAio::build() const {
    using namespace kemora::pdf;
    using namespace ledger_aio_print;
    A4ReportFrame frame{.margin = 20,
                        .letterhead = m_in.letterhead,
                        .header = {.nameSize = titleSize, .textSize = textSize},
                        .printedAt = m_in.printedAt};
    // Checked before any content is made, as the styles below use this font. The report returned
    // then has no document, which generatePdf tests for.
    if (!ensureQuestrial()) return {nullptr, QStringLiteral("The PDF font could not be loaded")};
    std::vector<ElementPtr> content = a4Header(frame);
    const AccountModel& a = m_in.account;
    content.push_back(hyphenLine());
    auto name = std::make_unique<pdf::Box>(text(a.name.value_or(QString()), q(12)));
    name->borders.bottom = {true, 0.5, Qt::black};
    // Centred on the page, the rule as wide as the name.
    auto nameLine = std::make_unique<Row>();
    nameLine->mainAxis = MainAxisAlignment::Center;
    nameLine->add(std::move(name));
    content.push_back(std::move(nameLine));
    // The address may be null. Its missing parts come out empty, but the spaces and the dash
    // between them are still printed.
    const auto* ad = a.address.get();
    auto part = [](const std::optional<QString>& s) { return s.value_or(QString()); };
    const QString accountLine = part(a.phone) + QLatin1Char(' ') + (ad ? part(ad->state) : QString()) +
                                QStringLiteral(" - ") + (ad ? part(ad->stateCode) : QString()) + QLatin1Char(' ') +
                                (ad ? part(ad->country) : QString());
    auto phone = std::make_unique<Row>();
    phone->mainAxis = MainAxisAlignment::Center;
    phone->add(text(QStringLiteral("Phone:  "), plain(textSize)));
    phone->add(text(accountLine, q(textSize)));
    content.push_back(std::move(phone));
    content.push_back(hyphenLine());
    auto period = std::make_unique<Row>();
    period->add(text(QStringLiteral("Date:  "), q(smallSize)));
    period->add(std::make_unique<Spacer>(10, 0));
    period->add(std::make_unique<Flexible>(text(periodText(), q(textSize))));
    content.push_back(std::move(period));
    content.push_back(std::make_unique<Spacer>(0, 10));
    // Entries keep the order of the list they came in; the controller has already turned it back
    // to the server's order after the balance walk.
    for (const LedgerAioItemModel& e : m_in.entries)
        for (ElementPtr& part : getWidgetWithType(e)) content.push_back(std::move(part));
    content.push_back(std::make_unique<Spacer>(0, 20));
    auto totals = std::make_unique<Table>();
    totals->columnWeights = {5, 2, 2};
    totals->border = TableBorder::all(Qt::black, 0.5);
    TableRow& titles = totals->addRow();
    titles.add(cell(QStringLiteral("Total Credit Value"), q(smallSize), TextAlign::Center, 3));
    titles.add(text(QStringLiteral("Total Debit Value"), q(smallSize), TextAlign::Center));
    titles.add(text(QStringLiteral("Balance"), q(smallSize), TextAlign::Center));
    TableRow& values = totals->addRow();
    values.add(cell(money(m_in.totalCredit), q(smallSize), TextAlign::Center, 3));
    values.add(text(money(m_in.totalDebit), q(smallSize), TextAlign::Center));
    // The account's own balance from the model, not credit minus debit of the two cells beside it,
    // nor the running balance of the newest entry.
    values.add(text(money(a.balance.value_or(0)), q(smallSize), TextAlign::Center));
    content.push_back(std::move(totals));
    return a4FlowReport(frame, std::move(content));
}

// The layout is done at once, before the first wait; only the saving is awaited. The report's
// error text isn't passed on: the caller sees empty bytes and shows its own message.
QCoro::Task<QByteArray> PdfPrintLedgerAio::generatePdf() const {
    using namespace kemora::pdf;
    using namespace ledger_aio_print;
    A4Report report = build();
    if (!report.document) co_return QByteArray();
    // The document is moved out of the report, and after the wait only the result is read.
    const PdfResult r = co_await saveAsync(std::move(*report.document));
    co_return r.ok() ? r.bytes : QByteArray();
}

}  // namespace kemora::ledger_aio
