/*
 * Lays the ledger out on A4 pages in two formats and turns the finished report into PDF bytes.
 * Each format hands a page callback to the report, and the callback composes one page at a time:
 * letterhead, account, period, table and, on the last page, the summary. The entries arrive newest
 * first and are read from the back, so the printout runs from oldest to newest. A table's total
 * row covers its own page, while the summary shows the ledger totals given in the input. Saving is
 * asynchronous, and empty bytes stand for failure.
 */
#include "app/modules/accounts/ledger/print/pdf_print_ledger.h"

#include "app/helpers/ledger_helper.h"
#include "app/platform/pdf/pdf_async.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"

#include <algorithm>

namespace kemora::ledger {

namespace ledger_print {

using namespace kemora::pdf;

const BorderSide kRule{true, 0.5, Qt::black};

// Always two decimals and a point, without grouping and whatever the locale: 1234.5 becomes
// "1234.50".
QString money(double v) {
    return QString::number(v, 'f', 2);
}

// Sets the font explicitly. Texts styled with a bare size, such as the phone and ID lines, do not
// get it from here.
TextStyle q(double size, bool bold = false) {
    return {.font = questrialFont(), .size = size, .bold = bold};
}

pdf::ElementPtr text(const QString& s, const TextStyle& style, TextAlign align = TextAlign::Left) {
    return std::make_unique<Text>(s, style, align);
}

pdf::ElementPtr padded(pdf::ElementPtr child, EdgeInsets padding) {
    auto box = std::make_unique<pdf::Box>(std::move(child));
    box->padding = padding;
    return box;
}

pdf::ElementPtr cell(const QString& s, const TextStyle& style, TextAlign align, double padding) {
    return padded(text(s, style, align), EdgeInsets::all(padding));
}

pdf::ElementPtr rightAligned(const QString& s, const TextStyle& style) {
    return text(s, style, TextAlign::Right);
}

// An empty box just as high as its top border, so only the line shows.
pdf::ElementPtr rule() {
    auto box = std::make_unique<pdf::Box>();
    box->height = Dimension::fixed(0.5);
    box->borders.top = kRule;
    return box;
}

// The length comes from the number of hyphens, not from the page width, so a change of margin or
// text size calls for another count.
pdf::ElementPtr hyphenLine() {
    return text(QString(112, QLatin1Char('-')) + QLatin1Char(' '), {.size = 12}, TextAlign::Center);
}

// The day is taken in local time, as in the tables on screen; a missing date prints as nothing.
QString dateText(const std::optional<QDateTime>& d) {
    return d ? d->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

// phone, state " - " stateCode, country; a missing part as empty.
QString accountLine(const AccountModel& a) {
    // An account may have no address at all. The separators are printed regardless, so a phone
    // number alone is still followed by the spaces and the hyphen.
    const auto* addr = a.address.get();
    auto part = [](const std::optional<QString>& s) { return s.value_or(QString()); };
    return part(a.phone) + QLatin1Char(' ') + (addr ? part(addr->state) : QString()) + QStringLiteral(" - ") +
           (addr ? part(addr->stateCode) : QString()) + QLatin1Char(' ') + (addr ? part(addr->country) : QString());
}

// `weights` needs one value for each of the three columns. `allBold` affects only the two totals,
// as the balance is bold in both formats.
std::unique_ptr<Table> summaryTable(const LedgerPrintInput& in, std::vector<double> weights, bool allBold) {
    auto table = std::make_unique<Table>();
    table->columnWeights = std::move(weights);
    table->border = TableBorder::all(Qt::black, 0.5);
    const TextStyle plain = q(9);
    const TextStyle bold = q(9, true);
    TableRow& titles = table->addRow();
    titles.add(cell(QStringLiteral("Total Credit Value"), plain, TextAlign::Center, 3));
    titles.add(text(QStringLiteral("Total Debit Value"), plain, TextAlign::Center));
    titles.add(text(QStringLiteral("Balance"), plain, TextAlign::Center));
    TableRow& values = table->addRow();
    values.add(cell(money(in.totalCredit), allBold ? bold : plain, TextAlign::Center, 3));
    values.add(text(money(in.totalDebit), allBold ? bold : plain, TextAlign::Center));
    // An unknown balance is left blank, which keeps it apart from a real 0.00.
    values.add(text(in.account.balance ? money(*in.account.balance) : QString(), bold, TextAlign::Center));
    return table;
}

}  // namespace ledger_print

// Rounds up, so at 20 rows a page 41 entries take 3 pages: (41 + 19) / 20. An empty ledger still
// gets one page, which carries the heading and the summary. `rowsPerPage` must not be 0.
int PdfPrintLedger::pageCount(int rowsPerPage) const {
    using namespace kemora::pdf;
    using namespace ledger_print;
    const qsizetype n = m_in.transactions.size();
    return std::max<qsizetype>(1, (n + rowsPerPage - 1) / rowsPerPage);
}

// Counts from the end of the list. With 45 entries and 20 a page, page 0 takes indexes 44 down to
// 25 and page 2 takes 4 down to 0. The opening row stands last in the list and is therefore the
// first one printed. A page past the end is empty.
QList<TransactionModel> PdfPrintLedger::pageEntries(int page, int size) const {
    using namespace kemora::pdf;
    using namespace ledger_print;
    QList<TransactionModel> out;
    const qsizetype n = m_in.transactions.size();
    for (qsizetype i = qsizetype(page) * size; i < std::min<qsizetype>(n, qsizetype(page + 1) * size); ++i)
        out.append(m_in.transactions.at(n - 1 - i));
    return out;
}

// The side depends on whose ledger is printed, so it is worked out from the account's id. The
// result is empty for an entry that is on neither side.
std::optional<bool> PdfPrintLedger::side(const TransactionModel& t) const {
    using namespace kemora::pdf;
    using namespace ledger_print;
    return ledger_helpers::getTransactionTypeWithTransaction(t, m_in.account.id.value_or(QString()));
}

// Adds up this page's credit entries only; nothing is carried over from earlier pages. An entry
// without a side is left out here and in `getTotalDebit`.
QString PdfPrintLedger::getTotalCredit(int page, int size) const {
    using namespace kemora::pdf;
    using namespace ledger_print;
    double sum = 0;
    for (const TransactionModel& t : pageEntries(page, size))
        if (side(t) == true) sum += t.amount.value_or(0);
    return money(sum);
}

QString PdfPrintLedger::getTotalDebit(int page, int size) const {
    using namespace kemora::pdf;
    using namespace ledger_print;
    double sum = 0;
    for (const TransactionModel& t : pageEntries(page, size))
        if (side(t) == false) sum += t.amount.value_or(0);
    return money(sum);
}

QString PdfPrintLedger::periodText() const {
    using namespace kemora::pdf;
    using namespace ledger_print;
    // One missing date leaves the whole period blank, so half a range is never printed.
    if (m_in.fromDate.isEmpty() || m_in.toDate.isEmpty()) return QString();
    // A text that cannot be read as dd-MM-yyyy is printed as it was entered.
    auto again = [](const QString& s) {
        const QDate d = QDate::fromString(s, QStringLiteral("dd-MM-yyyy"));
        return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : s;
    };
    return again(m_in.fromDate) + QStringLiteral(" -  ") + again(m_in.toDate);
}

A4Report PdfPrintLedger::buildF1() const {
    using namespace kemora::pdf;
    using namespace ledger_print;
    // The callback below captures a copy of this frame, so page header and report work from the
    // same settings.
    A4ReportFrame frame{
        .margin = 25, .letterhead = m_in.letterhead, .header = {.nameSize = 14, .textSize = 10}, .footer = false};
    // The callback keeps a copy of the whole printout, entries included, so it does not depend on
    // this object staying alive.
    const PdfPrintLedger self = *this;
    // `k` counts from 0, which is why the printed page number is `k + 1`.
    return a4PagedReport(frame, pageCount(rowsF1), [self, frame](int k, int count) {
        const LedgerPrintInput& in = self.m_in;
        std::vector<ElementPtr> parts = a4Header(frame);
        parts.push_back(hyphenLine());
        auto name = std::make_unique<pdf::Box>(
            text(in.account.name.value_or(QString()), {.font = questrialFont(), .size = 12}));
        name->borders.bottom = kRule;
        // Centred on the page, the rule as wide as the name.
        auto nameLine = std::make_unique<Row>();
        nameLine->mainAxis = MainAxisAlignment::Center;
        nameLine->add(std::move(name));
        parts.push_back(std::move(nameLine));
        parts.push_back(text(QStringLiteral("Phone:  ") + accountLine(in.account), {.size = 10}, TextAlign::Center));
        // An absent and an empty custom id are treated alike, and past this test the optional can
        // be dereferenced.
        if (!in.account.customId.value_or(QString()).isEmpty())
            parts.push_back(text(QStringLiteral("ID:  ") + *in.account.customId, {.size = 10}, TextAlign::Center));
        parts.push_back(hyphenLine());
        auto period = std::make_unique<Row>();
        period->add(text(QStringLiteral("Date:  "), q(10)));
        period->add(std::make_unique<Spacer>(10, 0));
        period->add(std::make_unique<Flexible>(text(self.periodText(), q(10))));
        period->add(text(QStringLiteral("Page %1").arg(k + 1), q(10)));
        parts.push_back(std::move(period));
        parts.push_back(std::make_unique<Spacer>(0, 10));

        auto table = std::make_unique<Table>();
        // Six weights for six columns, so every row below adds six cells, blank ones included.
        // They sum to 13, of which the description has 4.
        table->columnWeights = {2, 1, 4, 2, 2, 2};
        table->border = TableBorder::all(Qt::black, 0.5);
        TableRow& head = table->addRow();
        head.add(cell(QStringLiteral("Date"), q(10), TextAlign::Center, 3));
        head.add(text(QStringLiteral("Id"), q(10), TextAlign::Center));
        head.add(text(QStringLiteral("Description"), q(10), TextAlign::Center));
        for (const char* t : {"Credit", "Debit", "Balance"})
            head.add(padded(rightAligned(QString::fromLatin1(t), q(10)), {5, 0, 5, 0}));
        for (const TransactionModel& t : self.pageEntries(k, rowsF1)) {
            // The side is worked out once per entry, so its amount can land in one of the two
            // columns at most. An entry without a side leaves both blank but still shows its
            // balance.
            const std::optional<bool> s = self.side(t);
            const QString amount = money(t.amount.value_or(0));
            TableRow& row = table->addRow();
            row.add(cell(dateText(t.date), q(9), TextAlign::Left, 3));
            row.add(cell(t.transactionNo.value_or(QString()), q(9), TextAlign::Left, 3));
            row.add(cell(t.description.value_or(QString()), q(9), TextAlign::Left, 3));
            row.add(cell(s == true ? amount : QString(), q(9), TextAlign::Right, 3));
            row.add(cell(s == false ? amount : QString(), q(9), TextAlign::Right, 3));
            row.add(cell(t.balance ? money(*t.balance) : QString(), q(9), TextAlign::Right, 3));
        }
        // The balance cell stays blank, since running balances are not amounts to add up.
        TableRow& total = table->addRow();
        total.add(cell(QString(), q(10), TextAlign::Left, 8));
        total.add(cell(QString(), q(10), TextAlign::Left, 8));
        total.add(cell(QStringLiteral("Total"), q(10), TextAlign::Right, 8));
        total.add(cell(self.getTotalCredit(k, rowsF1), q(10), TextAlign::Right, 8));
        total.add(cell(self.getTotalDebit(k, rowsF1), q(10), TextAlign::Right, 8));
        total.add(cell(QString(), q(10), TextAlign::Left, 8));
        parts.push_back(std::move(table));
        // Of three pages, 0 and 1 end in "continued..." and page 2 ends in the summary. The
        // summary's totals therefore cover all pages, unlike the row just above it.
        if (k == count - 1) {
            parts.push_back(std::make_unique<Spacer>(0, 10));
            parts.push_back(summaryTable(in, {3, 3, 6}, true));
        } else {
            parts.push_back(rightAligned(QStringLiteral("continued..."), q(10)));
        }
        return parts;
    });
}

// Differs from F1 in that it has no balance column, shows the voucher type, and draws rules around
// the heading and above the total instead of a full grid. The running balance is missing from the
// rows, so the closing balance appears only in the summary.
A4Report PdfPrintLedger::buildF2() const {
    using namespace kemora::pdf;
    using namespace ledger_print;
    A4ReportFrame frame{.margin = 25,
                        .letterhead = m_in.letterhead,
                        .header = {.nameSize = 16, .textSize = 10, .gstLine = true},
                        .footer = false};
    const PdfPrintLedger self = *this;
    return a4PagedReport(frame, pageCount(rowsF2), [self, frame](int k, int count) {
        const LedgerPrintInput& in = self.m_in;
        std::vector<ElementPtr> parts = a4Header(frame);
        parts.push_back(rule());
        parts.push_back(std::make_unique<Spacer>(0, 5));
        parts.push_back(text(in.account.name.value_or(QString()), q(10, true), TextAlign::Center));
        parts.push_back(std::make_unique<Spacer>(0, 2));
        parts.push_back(text(QStringLiteral("Ledger Account"), q(8), TextAlign::Center));
        parts.push_back(std::make_unique<Spacer>(0, 2));
        parts.push_back(text(QStringLiteral("Phone:  ") + accountLine(in.account), {.size = 10}, TextAlign::Center));
        if (!in.account.customId.value_or(QString()).isEmpty())
            parts.push_back(text(QStringLiteral("ID:  ") + *in.account.customId, {.size = 10}, TextAlign::Center));
        parts.push_back(std::make_unique<Spacer>(0, 5));
        parts.push_back(text(self.periodText(), q(10), TextAlign::Center));
        parts.push_back(rightAligned(QStringLiteral("Page: %1").arg(k + 1), q(10)));
        parts.push_back(std::make_unique<Spacer>(0, 5));

        auto table = std::make_unique<Table>();
        // The weights sum to 16, with 6 for the particulars. Entry and total rows must keep the
        // order of the heading, with credit before debit.
        table->columnWeights = {2, 6, 2, 2, 2, 2};
        table->border = TableBorder::none();
        TableRow& head = table->addRow();
        head.decoration.sides.top = kRule;
        head.decoration.sides.bottom = kRule;
        head.add(text(QStringLiteral("Date"), q(10)));
        head.add(text(QStringLiteral("Particulars"), q(10)));
        head.add(text(QStringLiteral("Vocuher Type"), q(10), TextAlign::Center));
        head.add(rightAligned(QStringLiteral("Voucher No"), q(10)));
        head.add(rightAligned(QStringLiteral("Credit"), q(10)));
        head.add(rightAligned(QStringLiteral("Debit"), q(10)));
        for (const TransactionModel& t : self.pageEntries(k, rowsF2)) {
            // As in F1, an entry without a side prints its date and text but no amount.
            const std::optional<bool> s = self.side(t);
            const QString amount = money(t.amount.value_or(0));
            TableRow& row = table->addRow();
            row.add(cell(dateText(t.date), q(9), TextAlign::Left, 3));
            row.add(cell(t.description.value_or(QString()), q(9), TextAlign::Left, 3));
            row.add(cell(t.type.value_or(QString()), q(9), TextAlign::Center, 3));
            row.add(cell(t.transactionNo.value_or(QString()), q(9), TextAlign::Right, 3));
            row.add(cell(s == true ? amount : QString(), q(9), TextAlign::Right, 3));
            row.add(cell(s == false ? amount : QString(), q(9), TextAlign::Right, 3));
        }
        // An empty row that keeps the rule of the total row clear of the last entry.
        table->addRow().height = 5;
        TableRow& total = table->addRow();
        total.decoration.sides.top = kRule;
        const TextStyle bold = q(10, true);
        // The padding holds the text off the rule above it. The blank cells go through the same
        // helper, so the whole row is laid out alike. `bold` is captured by reference, so the
        // helper must not outlive this call.
        auto topped = [&bold](const QString& s) { return padded(rightAligned(s, bold), {0, 5, 0, 0}); };
        total.add(topped(QString()));
        total.add(topped(QStringLiteral("Total")));
        total.add(topped(QString()));
        total.add(topped(QString()));
        total.add(topped(self.getTotalCredit(k, rowsF2)));
        total.add(topped(self.getTotalDebit(k, rowsF2)));
        parts.push_back(std::move(table));
        // The summary has to be added before the gap below, which closes every page, the last one
        // included.
        if (k == count - 1) {
            parts.push_back(std::make_unique<Spacer>(0, 10));
            parts.push_back(summaryTable(in, {2, 2, 2}, false));
        }
        parts.push_back(std::make_unique<Spacer>(0, 10));
        if (k != count - 1) parts.push_back(rightAligned(QStringLiteral("continued..."), q(10)));
        return parts;
    });
}

namespace {
// The report is taken by value because the coroutine goes on after its caller has returned. A
// report without a document and a failed save both give empty bytes, which `printHandler` turns
// into its error message.
QCoro::Task<QByteArray> bytesOf(A4Report report) {
    using namespace kemora::pdf;
    using namespace ledger_print;
    if (!report.document) co_return QByteArray();
    // The document is moved into the save, so `report` must not be used for it afterwards.
    const PdfResult r = co_await saveAsync(std::move(*report.document));
    co_return r.ok() ? r.bytes : QByteArray();
}
}  // namespace

// The report is built before this returns, and only the saving is waited for. The coroutine owns
// that report, so it needs nothing more from this object.
QCoro::Task<QByteArray> PdfPrintLedger::generatePdf() const {
    return bytesOf(buildF1());
}
QCoro::Task<QByteArray> PdfPrintLedger::generatePdfF2() const {
    return bytesOf(buildF2());
}

}  // namespace kemora::ledger
