/*
 * Renders one snapshot of the report twice, as ESC/POS commands and as a roll PDF, and passes both
 * to the invoice print controller. DsrRollInput::of copies what is needed out of the session and
 * the report, so the two builders work from plain values and never go back to the controller. The
 * builders share the amount and date formatting but lay the page out separately, so a changed line
 * or label has to be changed in both. printDsr80 sends nothing unless both renderings succeed.
 */
#include "app/modules/reports/dsr/views/print_dsr_pos.h"

#include "app/helpers/export/export_helper.h"
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/modules/reports/dsr/controllers/dsr_controller.h"
#include "app/platform/escpos/escpos_profile.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/session/session_letterhead.h"
#include "app/session/session_state.h"

namespace kemora::dsr {

namespace dsr_roll {

using namespace kemora::escpos;
using namespace kemora::pdf;

// Fixed two decimals with a point and no digit grouping, whatever the system locale: 1234.5 gives
// "1234.50".
QString amount2(double v) {
    return QString::number(v, 'f', 2);
}

// Font B is the narrower of the two printer fonts, so more characters fit in a cell than with a().
PosStyles b(PosAlign align = PosAlign::left, bool bold = false) {
    return {.bold = bold, .align = align, .fontType = PosFontType::fontB};
}
// Double width halves the number of characters that fit, which is why the totals using this style
// get the widest cell of their row.
PosStyles bigB() {
    return {.bold = true, .align = PosAlign::right, .height = 2, .width = 2, .fontType = PosFontType::fontB};
}
PosStyles a(PosAlign align = PosAlign::left) {
    return {.align = align, .fontType = PosFontType::fontA};
}

ElementPtr text(const QString& s, const TextStyle& style, TextAlign align = TextAlign::Unset) {
    return std::make_unique<Text>(s, style, align);
}

// Each part's ownership moves into the Row. The vector is taken by value and callers fill it with
// push_back, because an initializer list would have to copy the elements.
ElementPtr row(std::vector<ElementPtr> parts, MainAxisAlignment main) {
    auto r = std::make_unique<Row>();
    r->mainAxis = main;
    for (ElementPtr& p : parts) r->add(std::move(p));
    return r;
}

// 112 hyphens and a blank, kept to the right edge: wider than the roll, so it fills the line.
ElementPtr rule() {
    auto line = std::make_unique<Text>(QString(112, QLatin1Char('-')) + QLatin1Char(' '), TextStyle{});
    // With wrapping on, a run of hyphens wider than the roll could break on to a second line.
    line->wrap = false;
    std::vector<ElementPtr> parts;
    parts.push_back(std::move(line));
    return row(std::move(parts), MainAxisAlignment::End);
}

// Weights are relative shares of the width: with {3, 2, 2, 2} the first column gets 3/9. A cell
// beyond the end of aligns is set to the right, and an empty rows list gives a table without rows.
ElementPtr table(const std::vector<double>& weights, const QList<QStringList>& rows, const QList<TextAlign>& aligns) {
    auto t = std::make_unique<Table>();
    t->columnWeights = weights;
    t->border = TableBorder::none();
    for (const QStringList& cells : rows) {
        TableRow& r = t->addRow();
        for (qsizetype i = 0; i < cells.size(); ++i)
            r.add(text(cells.at(i), {.size = 10}, aligns.value(i, TextAlign::Right)));
    }
    return t;
}

ElementPtr rightLine(const QString& s, const TextStyle& style) {
    std::vector<ElementPtr> parts;
    parts.push_back(text(s, style));
    return row(std::move(parts), MainAxisAlignment::End);
}

// The day is the local one: at UTC+5:30, a sale stored as 20:00 UTC on 31 March prints as 01-04. A
// sale without a date leaves the cell blank.
QString dateText(const std::optional<QDateTime>& d) {
    return d ? d->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

}  // namespace dsr_roll

DsrRollInput DsrRollInput::of(const DsrController& report) {
    DsrRollInput in;
    // Without a session the business and location texts stay empty and currency keeps the struct's
    // INR default, the same value used when the currency has no short name.
    if (const SessionState* s = SessionState::current()) {
        in.businessName = s->business.value().name.value_or(QString());
        const LocationModel here = s->selectedLocation.value();
        in.addressLine = locationAddressLine(here);
        in.contactNo = here.contactNo.value_or(QString());
        in.currency = s->currency().shortName.value_or(QStringLiteral("INR"));
    }
    in.fromDate = report.fromDateController.text.value();
    in.toDate = report.toDateController.text.value();
    // Absent amounts become 0 and an absent invoice number an empty string, so a partly filled
    // sale still gets its row. The date stays optional until dateText formats it.
    for (const SaleModel& sale : report.sales())
        in.sales.append({.date = sale.saleDate,
                         .invoiceNo = sale.invoiceNo.value_or(QString()),
                         .discount = sale.discount.value_or(0),
                         .finalTotal = sale.finalTotal.value_or(0)});
    // The totals are taken as the report computed them, not added up again from the rows copied
    // above.
    const dsr::DsrTotals t = report.totals();
    in.grandTotal = t.grandTotalValue;
    in.totalDiscount = t.totalDiscountValue;
    in.rGrandTotal = t.rGrandTotalValue;
    return in;
}

escpos::EscPosResult dsrTemplate(const DsrRollInput& in) {
    using namespace dsr_roll;
    std::optional<CapabilityProfile> profile = CapabilityProfile::load(QStringLiteral("default"));
    // Checked first because the generator below is built from the dereferenced profile.
    if (!profile) return escpos::EscPosResult::failure(QStringLiteral("The printer profile could not be loaded"));
    // In every row built below the column widths add up to 12; keep that sum when a column is
    // added or resized.
    EscPosGenerator g(PaperSize::mm80, *profile, EscPosDialect::firstGeneration);
    EscPosJob job(g);
    // 48 characters is a full line of font A on an 80 mm roll.
    const auto ruleLine = [&] { job.append(g.hr(QLatin1Char('-'), 48)); };
    // Currency and amount are joined by a colon without a blank, as in "INR:1234.50".
    const auto money = [&in](double v) -> QString { return in.currency + QLatin1Char(':') + amount2(v); };
    job.append(
        g.text(in.businessName,
               {.bold = true, .align = PosAlign::center, .height = 2, .width = 2, .fontType = PosFontType::fontB}));
    job.append(g.feed(1));
    job.append(g.text(in.addressLine, b(PosAlign::center)));
    job.append(g.text(QStringLiteral("Ph: ") + in.contactNo, b(PosAlign::center)));
    job.append(g.row({{3, QStringLiteral("GST/UIN:"), b(PosAlign::center, true)}, {9, QString(), b()}}));
    ruleLine();
    job.append(g.text(QStringLiteral("SALES REPORT"), b(PosAlign::center)));
    ruleLine();
    job.append(g.row({{2, QStringLiteral("From"), b(PosAlign::left, true)}, {10, in.fromDate, b()}}));
    job.append(g.row({{2, QStringLiteral("To"), b(PosAlign::left, true)}, {10, in.toDate, b()}}));
    ruleLine();
    job.append(g.row({{4, QStringLiteral("Date"), b(PosAlign::left, true)},
                      {3, QStringLiteral("Invoice No"), b(PosAlign::left, true)},
                      {2, QStringLiteral("Discount"), b(PosAlign::right, true)},
                      {3, QStringLiteral("Total"), b(PosAlign::right, true)}}));
    ruleLine();
    // The widths 4, 3, 2, 3 repeat those of the heading row, so the two must change together for
    // the columns to line up. With no sales the heading is followed directly by the closing rule.
    for (const DsrRollInput::Sale& sale : in.sales)
        job.append(g.row({{4, dateText(sale.date), a()},
                          {3, sale.invoiceNo, a()},
                          {2, amount2(sale.discount), b()},
                          {3, amount2(sale.finalTotal), b(PosAlign::right)}}));
    ruleLine();
    // This is the number of bills, not an amount.
    job.append(g.text(QStringLiteral("Total Sales: ") + QString::number(in.sales.size()), b(PosAlign::center)));
    job.append(g.text(QStringLiteral("Sub Total (exc-discount): ") + amount2(in.grandTotal - in.totalDiscount),
                      b(PosAlign::center)));
    ruleLine();
    job.append(g.row({{3, QString(), b(PosAlign::right)},
                      {3, QStringLiteral("Discount:  "), b(PosAlign::right)},
                      {6, amount2(in.totalDiscount), b(PosAlign::right)}}));
    job.append(g.row({{3, QString(), b(PosAlign::right)},
                      {3, QStringLiteral("Total (SR): "), b(PosAlign::right)},
                      {6, money(in.rGrandTotal), bigB()}}));
    job.append(g.row({{3, QString(), a(PosAlign::right)},
                      {3, QStringLiteral("Total (S): "), b(PosAlign::right, true)},
                      {6, money(in.grandTotal), bigB()}}));
    // Sales less returns: a grand total of 1000 with returns of 200 prints "INR:800.00".
    job.append(g.row({{3, QString(), a(PosAlign::right)},
                      {3, QStringLiteral("(S-SR): "), b(PosAlign::right, true)},
                      {6, money(in.grandTotal - in.rGrandTotal), bigB()}}));
    ruleLine();
    // No append is checked on its own; the job's outcome, bytes or error, is taken here once.
    return job.finish();
}

QByteArray dsrRollPdf(const DsrRollInput& in) {
    using namespace dsr_roll;
    // The font has to be there before text can be laid out. Without it the result is empty, which
    // printDsr80 treats as a failed build.
    if (!FontRegistry::instance().ensureDefaultFont()) return {};
    const auto money = [&in](double v) -> QString { return in.currency + QLatin1Char(':') + amount2(v); };
    auto column = std::make_unique<Column>();
    column->crossAxis = CrossAxisAlignment::Center;
    // The column shrinks to its content instead of stretching, which lets the page end where the
    // report ends.
    column->mainAxisMax = false;
    auto add = [&column](ElementPtr e) { column->add(std::move(e)); };
    add(text(in.businessName, {.bold = true}, TextAlign::Center));
    add(text(in.addressLine, {.size = 10}, TextAlign::Center));
    add(text(QStringLiteral("Ph:+") + in.contactNo, {.size = 10}, TextAlign::Center));
    add(text(QStringLiteral("GST/UIN:"), {.size = 10}, TextAlign::Center));
    add(rule());
    add(text(QStringLiteral("SALES REPORT"), {}, TextAlign::Center));
    add(rule());
    {
        std::vector<ElementPtr> parts;
        parts.push_back(text(QStringLiteral("From:  ") + in.fromDate, {.size = 10}));
        parts.push_back(text(QStringLiteral("To:  ") + in.toDate, {.size = 10}));
        add(row(std::move(parts), MainAxisAlignment::SpaceBetween));
    }
    // Heading and body are separate tables so that a rule can stand between them. Sharing weights
    // and aligns keeps their columns in line.
    const std::vector<double> weights{3, 2, 2, 2};
    const QList<TextAlign> aligns{TextAlign::Left, TextAlign::Right, TextAlign::Right, TextAlign::Right};
    add(rule());
    add(table(
        weights,
        {{QStringLiteral("Date"), QStringLiteral("Invoice No"), QStringLiteral("Discount"), QStringLiteral("Total")}},
        aligns));
    add(rule());
    QList<QStringList> rows;
    for (const DsrRollInput::Sale& sale : in.sales)
        rows.append({dateText(sale.date), sale.invoiceNo, amount2(sale.discount), amount2(sale.finalTotal)});
    add(table(weights, rows, aligns));
    add(rule());
    add(table({5, 2, 2},
              {{QStringLiteral("Total Sales: ") + QString::number(in.sales.size()),
                QStringLiteral("Sub Total (exc-discount)"), amount2(in.grandTotal - in.totalDiscount)}},
              {TextAlign::Left, TextAlign::Right, TextAlign::Right}));
    add(rule());
    add(rightLine(QStringLiteral("Discount:  ") + amount2(in.totalDiscount), {.size = 8}));
    add(rightLine(QStringLiteral("Total (SR): ") + money(in.rGrandTotal), {.size = 11, .bold = true}));
    add(rightLine(QStringLiteral("Total (S): ") + money(in.grandTotal), {.size = 11, .bold = true}));
    add(rightLine(QStringLiteral("(S-SR): ") + money(in.grandTotal - in.rGrandTotal), {.size = 11, .bold = true}));
    add(rule());

    Document doc;
    // The page callback must be copyable while the column has a single owner, so the column sits
    // behind a shared pointer. The callback moves it out, so it can supply the content once;
    // another save needs a newly built column. The add helper must not be used after this point,
    // as column is empty.
    auto shared = std::make_shared<ElementPtr>(std::move(column));
    doc.addPage(PageFormat::roll80(), EdgeInsets{0, 0, 25, 0},
                [shared](const PageContext&) { return std::move(*shared); });
    const PdfResult r = doc.save();
    return r.ok() ? r.bytes : QByteArray();
}

// The input is taken by value so that the coroutine owns its data across the suspension.
QCoro::Task<> printDsr80(DsrRollInput in) {
    const escpos::EscPosResult bytes = dsrTemplate(in);
    // The PDF is not attempted once the ESC/POS build has failed. That failure has its own text,
    // while an empty PDF carries none and gets the general message.
    const QByteArray pdf = bytes.ok() ? dsrRollPdf(in) : QByteArray();
    if (!bytes.ok() || pdf.isEmpty()) {
        snackbarV2(AlertType::error, bytes.ok() ? QStringLiteral("The report could not be printed") : bytes.error);
        co_return;
    }
    Registry& r = Registry::instance();
    // An existing print controller is kept; the factory is there for when no screen has registered
    // one, and must be in place before find.
    r.lazyPutIfMissing<PrintInvoiceControllerV2>(&documents_kit::buildPrintInvoiceController);
    co_await r.find<PrintInvoiceControllerV2>()->printReports(bytes.bytes, pdf);
}

}  // namespace kemora::dsr
