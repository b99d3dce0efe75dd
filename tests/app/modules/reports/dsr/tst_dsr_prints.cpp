// The daily reports' prints, read back by independent readers: the A4 document through poppler (tables
// of 35 then 44 documents numbered without a gap and going on over pages, the font sizes of the cells,
// the sections and their figures, the purchase wording), the 80 mm ESC/POS job through the test
// decoder (no sales, returns only, the currency, a name outside the printer's table) and the roll PDF.
#include "app/data/models/sale_model.h"
#include "app/helpers/export/daily_report_a4.h"
#include "app/modules/reports/dsr/controllers/dsr_controller.h"
#include "app/modules/reports/dsr/views/print_dsr_pos.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/platform/escpos/escpos_decoder.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/test_main.h"

#include <QTest>

namespace tst_dsr_prints {

using namespace kemora;
using test::pdfprobe::Probe;
using test::pdfprobe::Word;

namespace {

// Fills report inputs with fixed figures, renders them to PDF or printer bytes, and compares the
// text, positions and sizes read back with values worked out by hand. The A4 tests start from one
// shared input, change the fields they are about, render it and search the words a probe extracts
// from the file. The roll tests fill their own input, or take it from a controller and session
// placed in the global registry, which has to be reset around that test. The helpers turn words
// and decoded lines into plain lists, so that a single comparison covers order, gaps and repeats.
DailyReportA4Input input(int documents, const QString& fontSize = QStringLiteral("7")) {
    DailyReportA4Input in;
    in.kind = DailyReportKind::sales();
    in.letterhead.businessName = QStringLiteral("Demo Traders");
    in.letterhead.locationName = QStringLiteral("Main Branch");
    in.letterhead.address = QStringLiteral("12 Market Road  Kochi");
    in.letterhead.contactNo = QStringLiteral("9876543210");
    in.letterhead.gstin = QStringLiteral("32ABCDE1234F1Z5");
    in.fromDate = QStringLiteral("01-12-2026");
    in.toDate = QStringLiteral("18-12-2026");
    // The size goes in as text and passes through the same parser the size test checks, so a row
    // can give an unreadable or extreme value.
    in.fontSize = dailyReportFontSize(fontSize);
    // Columns and tables depend on the kind, so the kind is set first; a test that changes it
    // later must fetch the columns again.
    in.columns = dailyReportColumnOptions(in.kind);
    in.tables = dailyReportTableOptions(in.kind);
    // Counted from 1 so that document INV36 is also serial 36 in the printed table.
    for (int i = 1; i <= documents; ++i)
        in.documents.append({.date = QDateTime(QDate(2026, 12, 18), QTime(10, 30)),
                             .number = QStringLiteral("INV%1").arg(i),
                             .party = QStringLiteral("Zed"),
                             .taxable = 90,
                             .tax = 10,
                             .discount = 1,
                             .total = 100,
                             .quantity = 2});
    // A fixed print time keeps the output independent of the clock.
    in.printedAt = QDateTime(QDate(2026, 12, 18), QTime(15, 7));
    return in;
}

QByteArray pdfOf(const DailyReportA4Input& in) {
    A4Report r = dailyReportA4(in);
    // A report without a document gives empty bytes, which the table test checks for before it
    // reads the file.
    if (!r.document) return {};
    return r.document->save().bytes;
}

// The serial numbers of the documents tables in reading order: whole numbers in the first column.
QList<int> serials(const QList<Word>& words) {
    QList<int> out;
    for (const Word& w : words) {
        bool ok = false;
        const int n = w.text.toInt(&ok);
        // "INV1" and "100.00" fail to parse as whole numbers, but the "12" of the address does
        // parse; the left edge, under 45 points, is what keeps such words out. A change to the
        // margins or the letterhead can upset this limit.
        if (ok && w.box.left() < 45) out << n;
    }
    return out;
}

// The first serial under each "S/n" header: where each table starts.
QList<int> tableStarts(const QList<Word>& words) {
    QList<int> out;
    bool header = false;
    for (const Word& w : words) {
        if (w.text == QLatin1String("S/n")) header = true;
        bool ok = false;
        const int n = w.text.toInt(&ok);
        // The flag is cleared by the first serial, so the rows after it are passed over until
        // another header comes. A header with no rows under it adds nothing, and rows that go on
        // over a page without a new header do not count as a new table.
        if (header && ok && w.box.left() < 45) {
            out << n;
            header = false;
        }
    }
    return out;
}

// Pages count from 1, so 0 stands for the whole document. Words are joined by one blank, which
// lets an expected text run across neighbouring cells, as in "Cash 600.00".
QString allText(const QList<Word>& words, int page = 0) {
    QStringList out;
    for (const Word& w : words)
        if (page == 0 || w.page == page) out << w.text;
    return out.join(QLatin1Char(' '));
}

// Both ends are included; a last number below the first gives an empty list, so range(1, 0) is
// what a report without documents must match.
QList<int> range(int first, int last) {
    QList<int> out;
    for (int i = first; i <= last; ++i) out << i;
    return out;
}

// The lines of an ESC/POS job as printed.
QStringList printedLines(const QByteArray& bytes) {
    const escpos_test::Printout p = escpos_test::decode(bytes);
    QStringList out;
    for (const escpos_test::PrintedLine& l : p.lines) {
        QStringList parts;
        for (const escpos_test::Segment& seg : l.segments) parts << seg.text;
        // Joins the segments of a line and shrinks the padding between columns to one blank, so
        // tests compare the contents and not the column positions. A blank line stays in the list
        // as an empty string, which keeps the line indexes true.
        out << parts.join(QLatin1Char(' ')).simplified();
    }
    return out;
}

}  // namespace

// Slots ending in _data supply the rows for the test of the same name, which runs once a row. A
// failed check returns from the test at once, so the checks below it do not run for that row.
class TestDsrPrints : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // 35 documents on the first table, 44 on each after, numbered on without gap or repeat; a table
    // longer than the page room goes on over the next page (no page cap).
    void a4Tables_data() {
        QTest::addColumn<int>("documents");
        QTest::addColumn<QString>("fontSize");
        QTest::addColumn<QList<int>>("starts");
        QTest::addColumn<bool>("twoColumns");
        // Even with no documents the table prints its header, though there is no serial to start
        // it.
        QTest::newRow("none") << 0 << "7" << QList<int>{} << false;
        QTest::newRow("35") << 35 << "7" << QList<int>{1} << false;
        QTest::newRow("36") << 36 << "7" << QList<int>{1, 36} << false;
        // The counts sit at a table's edge: 35 fill the first table, 35 + 44 = 79 fill two and 79
        // + 44 = 123 fill three, so documents 36, 80 and 124 each open a new one.
        QTest::newRow("80") << 80 << "7" << QList<int>{1, 36, 80} << false;
        QTest::newRow("124") << 124 << "7" << QList<int>{1, 36, 80, 124} << false;
        // The same starts as at size 7: tables are split by the number of documents, not by the
        // height of the rows.
        QTest::newRow("124 at size 20") << 124 << "20" << QList<int>{1, 36, 80, 124} << true;
    }
    void a4Tables() {
        QFETCH(int, documents);
        QFETCH(QString, fontSize);
        QFETCH(QList<int>, starts);
        QFETCH(bool, twoColumns);
        DailyReportA4Input in = input(documents, fontSize);
        // At 20 points the serial numbers need a wider first column than nine columns leave.
        if (twoColumns) in.columns = {QStringLiteral("S.No"), QStringLiteral("Invoice No")};
        const QByteArray bytes = pdfOf(in);
        QVERIFY(!bytes.isEmpty());
        Probe probe;
        const QString path = probe.write(bytes);
        const QList<Word> words = Probe::words(path);
        // Comparing the whole list catches a missing, repeated or misplaced serial at once.
        QCOMPARE(serials(words), range(1, documents));
        // A table that goes on over a page must not print its header again, or this count would
        // exceed the number of tables.
        const qsizetype headers =
            std::count_if(words.begin(), words.end(), [](const Word& w) { return w.text == QLatin1String("S/n"); });
        // At least one header is expected, since the row without documents has an empty list of
        // starts.
        QCOMPARE(headers, qsizetype(std::max<qsizetype>(1, starts.size())));
        QCOMPARE(tableStarts(words), starts);
        const int pages = int(Probe::pageSizes(path).size());
        for (int p = 1; p <= pages; ++p)
            QVERIFY2(allText(words, p).contains(QStringLiteral("Page No: %1").arg(p)),
                     qPrintable(allText(words, p).right(200)));
        // The business header is printed once, on the first page.
        QCOMPARE(allText(words).count(QStringLiteral("Demo Traders")), 1);
        // Four tables are expected in this row, so five or more pages show that the report is not
        // held to one page a table.
        if (fontSize == QLatin1String("20")) QVERIFY2(pages >= 5, qPrintable(QString::number(pages)));
    }

    // The cells' sizes follow the size text: the header one point larger, date and invoice number one
    // smaller; an empty or unreadable text prints at 7 and sizes are held to 4..20. A half point
    // prints as it is: 8.5 gives 9.5, 8.5 and 7.5.
    void a4FontSizes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size");
        QTest::newRow("7") << "7" << 7.0;
        QTest::newRow("8.5") << "8.5" << 8.5;
        QTest::newRow("empty") << "" << 7.0;
        QTest::newRow("a lone point") << "." << 7.0;
        // The text is rejected as a whole and not read up to the second point, which would give
        // 8.5.
        QTest::newRow("two points") << "8.5.1" << 7.0;
        QTest::newRow("too large") << "30" << 20.0;
        QTest::newRow("too small") << "1" << 4.0;
    }
    void a4FontSizes() {
        QFETCH(QString, text);
        QFETCH(double, size);
        // Checks the parsed size by itself first, so a failure here points to the parser and one
        // further down to the printing.
        QCOMPARE(dailyReportFontSize(text), size);
        DailyReportA4Input in = input(1, text);
        // The shared input has no items; this one puts a cell of the item table on the page to be
        // measured.
        in.items.append({.sku = QStringLiteral("SKU1"), .name = QStringLiteral("Pen"), .qty = 3, .amount = 30});
        Probe probe;
        const QList<Word> words = Probe::words(probe.write(pdfOf(in)));
        // Word boxes grow with the size: the 9 pt caption gives the scale.
        const auto height = [&](const QString& t) -> double {
            const auto w = Probe::find(words, t);
            // A word that is not found gives -1, so its size turns out negative and fails the
            // comparison instead of passing unseen.
            return w ? w->box.height() : -1;
        };
        // Turns box heights into points. If the caption's box were 10.8 high, a point would be
        // 1.2, and at size 7 the "Customer" header, due at 8 points, would have to be 9.6 high. A
        // missing caption makes the scale negative and stops the test on the next line.
        const double perPoint = height(QStringLiteral("Invoices")) / 9;
        QVERIFY(perPoint > 0);
        const auto sizeOf = [&](const QString& t) { return height(t) / perPoint; };
        const auto printed = [](double points) { return points; };
        // Well under half a point, so 8.5 cannot pass for 8 or 9.
        const double tolerance = 0.15;
        QVERIFY2(std::abs(sizeOf(QStringLiteral("Customer")) - printed(size + 1)) < tolerance,
                 qPrintable(QString::number(sizeOf("Customer"))));
        QVERIFY2(std::abs(sizeOf(QStringLiteral("Zed")) - printed(size)) < tolerance,
                 qPrintable(QString::number(sizeOf("Zed"))));
        QVERIFY2(std::abs(sizeOf(QStringLiteral("INV1")) - printed(size - 1)) < tolerance,
                 qPrintable(QString::number(sizeOf("INV1"))));
        QVERIFY2(std::abs(sizeOf(QStringLiteral("Pen")) - printed(size)) < tolerance,
                 qPrintable(QString::number(sizeOf("Pen"))));
        QVERIFY2(std::abs(sizeOf(QStringLiteral("Kemora")) - printed(size + 1)) < tolerance,
                 qPrintable(QString::number(sizeOf("Kemora"))));
    }

    // The sections print only when chosen, with their figures; the purchase report has its own words
    // and no "DUE" row.
    void a4Sections_data() {
        QTest::addColumn<bool>("purchases");
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // Taken from the report's own options, so a section added there is switched on in this row
        // too.
        const QStringList salesAll = dailyReportTableOptions(DailyReportKind::sales());
        // The expected texts follow from the figures set in the test: the final total is 1000 -
        // 150 = 850, and Pen shows the quantity and amount returned behind those sold. The A4
        // header writes a "+" before the contact number.
        QTest::newRow("sales, every section")
            << false << salesAll
            << QStringList{"SALES REPORT",
                           "From: 01-12-2026",
                           "To: 18-12-2026",
                           "Ph: +9876543210",
                           "GST/UIN:32ABCDE1234F1Z5",
                           "Main Branch",
                           "Total Sales Total Sale Return Final 1000.00 150.00 850.00",
                           "Payment Wise (Sales)",
                           "Cash 600.00",
                           "DUE 400.00",
                           "Pen SKU1 12.00 - 2.00 120.00 - 20.00",
                           "Ink SKU2 3.00 30.00",
                           "Item Wise (Summery)",
                           "Total Amount (SR)",
                           "Customer"}
            << QStringList{"PURCHASE"};
        // With no section chosen the title and the "Invoices" caption still print, but the
        // documents table does not, hence no "S/n".
        QTest::newRow("no section") << false << QStringList{} << QStringList{"SALES REPORT", "Invoices"}
                                    << QStringList{"S/n",          "Total Quantity", "Sale Return", "Final",
                                                   "Payment Wise", "Item Wise",      "DUE"};
        // The test sets an amount due for purchases as well, so the missing "DUE" comes from the
        // kind of report and not from a zero.
        QTest::newRow("purchases") << true << dailyReportTableOptions(DailyReportKind::purchases())
                                   << QStringList{"PURCHASE REPORT", "Total Purchase Total Purchase Return Final",
                                                  "Purchase Return", "Payment Wise (Purchase)",
                                                  "Cash 600.00",     "Supplier"}
                                   << QStringList{"DUE", "SALES REPORT", "Customer"};
    }
    void a4Sections() {
        QFETCH(bool, purchases);
        QFETCH(QStringList, tables);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        DailyReportA4Input in = input(10);
        if (purchases) {
            in.kind = DailyReportKind::purchases();
            // The shared input was filled for sales; without this the purchase report would keep
            // the sales columns.
            in.columns = dailyReportColumnOptions(in.kind);
        }
        in.tables = tables;
        in.grandTotal = 1000;
        in.rGrandTotal = 150;
        in.totalDue = 400;
        in.accounts = {{QStringLiteral("Cash"), 600}};
        // Pen has returns and Ink has none: Ink's quantity is followed directly by its amount,
        // "3.00 30.00", with no dash or zero between.
        in.items = {{.sku = QStringLiteral("SKU1"),
                     .name = QStringLiteral("Pen"),
                     .qty = 12,
                     .amount = 120,
                     .returnQty = 2,
                     .returnAmount = 20},
                    {.sku = QStringLiteral("SKU2"), .name = QStringLiteral("Ink"), .qty = 3, .amount = 30}};
        Probe probe;
        // Takes the words of the whole document, so a section may fall on any page; a match still
        // needs its words next to each other in reading order.
        const QString text = allText(Probe::words(probe.write(pdfOf(in))));
        for (const QString& p : present)
            QVERIFY2(text.contains(p), qPrintable(p + QStringLiteral(" in: ") + text.right(600)));
        for (const QString& a : absent)
            QVERIFY2(!text.contains(a), qPrintable(a + QStringLiteral(" in: ") + text.right(600)));
    }

    // A column not chosen is left out, and the next one takes the first share.
    void a4Columns() {
        DailyReportA4Input in = input(3);
        // Columns are chosen by option name, which can differ from the printed heading: "S.No"
        // here prints as "S/n".
        in.columns.removeAll(QStringLiteral("Customer"));
        in.columns.removeAll(QStringLiteral("S.No"));
        Probe probe;
        const QList<Word> words = Probe::words(probe.write(pdfOf(in)));
        QVERIFY(!Probe::find(words, QStringLiteral("Customer")));
        // The customer's value has to go with the heading, or the cells would no longer stand
        // under their own columns.
        QVERIFY(!Probe::find(words, QStringLiteral("Zed")));
        QVERIFY(!Probe::find(words, QStringLiteral("S/n")));
        // Seven columns of shares 1, 2, 2, 3, 2, 2, 2: "Date" takes 1/14 of the 555.28 pt content, and the
        // invoice number's cell (2 pt inset, left-aligned) starts right after it.
        const auto invoice = Probe::find(words, QStringLiteral("INV1"));
        // Stops here if the word is missing, as its box is read below.
        QVERIFY(invoice);
        // Left margin 20, plus 555.28 / 14 = 39.66 for the date column, plus the inset of 2: about
        // 61.66 points.
        const double expected = 20 + 555.28 / 14 + 2;
        QVERIFY2(std::abs(invoice->box.left() - expected) < 1.5, qPrintable(QString::number(invoice->box.left())));
    }

    // The 80 mm job as a printer reads it.
    void roll80_data() {
        QTest::addColumn<QString>("business");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<int>("sales");
        QTest::addColumn<double>("returns");
        QTest::addColumn<QStringList>("expected");
        // The first expected text must be the business name as printed, because the test compares
        // it with the first line of the job; the others may stand on any line.
        QTest::newRow("no sales")
            << "Demo Traders"
            << "INR" << 0 << 0.0
            << QStringList{"Demo Traders",         "Total Sales: 0",      "Sub Total (exc-discount): 0.00",
                           "Total (SR): INR:0.00", "Total (S): INR:0.00", "(S-SR): INR:0.00"};
        // Returns are taken from sales even when there are none, so the balance goes below zero: 0
        // - 200 = -200.
        QTest::newRow("returns only") << "Demo Traders"
                                      << "INR" << 0 << 200.0
                                      << QStringList{"Demo Traders", "Total Sales: 0", "Total (SR): INR:200.00",
                                                     "(S-SR): INR:-200.00"};
        // Two sales of 100 with a discount of 1 each: the total is 200, the sub total 200 - 2 =
        // 198 and the balance after the return 200 - 50 = 150. The discount does not lower the
        // balance.
        QTest::newRow("two sales and a return") << "Demo Traders"
                                                << "AED" << 2 << 50.0
                                                << QStringList{"Demo Traders",
                                                               "18-12-2026 INV1 1.00 100.00",
                                                               "18-12-2026 INV2 1.00 100.00",
                                                               "Total Sales: 2",
                                                               "Sub Total (exc-discount): 198.00",
                                                               "Discount: 2.00",
                                                               "Total (S): AED:200.00",
                                                               "(S-SR): AED:150.00"};
        // The two Malayalam letters give two question marks: one for each character, not one for
        // each of its UTF-8 bytes.
        QTest::newRow("malayalam name") << QString::fromUtf8("കട Stores") << "INR" << 0 << 0.0
                                        << QStringList{"?? Stores"};
    }
    void roll80() {
        QFETCH(QString, business);
        QFETCH(QString, currency);
        QFETCH(int, sales);
        QFETCH(double, returns);
        QFETCH(QStringList, expected);
        dsr::DsrRollInput in;
        in.businessName = business;
        in.addressLine = QStringLiteral("12 Market Road  ");
        in.contactNo = QStringLiteral("9876543210");
        in.currency = currency;
        in.fromDate = QStringLiteral("01-12-2026");
        in.toDate = QStringLiteral("18-12-2026");
        for (int i = 1; i <= sales; ++i) {
            in.sales.append({.date = QDateTime(QDate(2026, 12, 18), QTime(10, 0)),
                             .invoiceNo = QStringLiteral("INV%1").arg(i),
                             .discount = 1,
                             .finalTotal = 100});
            // The totals are fields of their own in the input, so they are added up here to agree
            // with the rows.
            in.grandTotal += 100;
            in.totalDiscount += 1;
        }
        in.rGrandTotal = returns;
        const escpos::EscPosResult job = dsr::dsrTemplate(in);
        QVERIFY2(job.ok(), qPrintable(job.error));
        const escpos_test::Printout p = escpos_test::decode(job.bytes);
        // Text alone could look right while the job holds a command the decoder reports as an
        // error, so its errors are checked before the lines.
        QVERIFY2(p.errors.isEmpty(), qPrintable(p.errors.join(" | ")));
        QCOMPARE(p.cuts, 1);
        const QStringList lines = printedLines(job.bytes);
        QVERIFY2(lines.size() > 20, qPrintable(lines.join('\n') + QString::fromLatin1(job.bytes.toHex(' ').left(600))));
        // The business name first; characters outside the printer's table print as "?".
        QCOMPARE(lines.first(), expected.first());
        QVERIFY(lines.contains(QStringLiteral("SALES REPORT")));
        QVERIFY(lines.contains(QStringLiteral("Ph: 9876543210")));
        QVERIFY(lines.contains(QStringLiteral("From 01-12-2026")));
        for (const QString& e : expected)
            QVERIFY2(lines.contains(e), qPrintable(e + QStringLiteral(" in:\n") + lines.join('\n')));
        // The header between rules, then exactly one line a sale before the next rule.
        const qsizetype head = lines.indexOf(QStringLiteral("Date Invoice No Discount Total"));
        // indexOf gives -1 when the heading is missing; stopping here keeps the positions worked
        // out from it meaningful.
        QVERIFY(head > 0);
        QCOMPARE(lines.at(head + 1), QString(48, QLatin1Char('-')));
        // The search starts after the rule under the heading, at head + 1. With two sales the next
        // rule must be at head + 4; with none it follows directly, at head + 2.
        QCOMPARE(lines.indexOf(QString(48, QLatin1Char('-')), head + 2), head + 2 + sales);
    }

    // What the print takes of the session: a location without a currency prints "INR", one without an
    // address three blanks.
    void rollInputOfSession() {
        // The registry is shared by the whole process, so it is emptied first; a session or
        // controller left in it could otherwise supply the values.
        Registry::instance().reset();
        auto* session = Registry::instance().put<UserstateController>();
        BusinessModel business;
        business.name = QStringLiteral("Demo Traders");
        session->business.set(business);
        // Currency and address are left unset on purpose, as the test is about what is printed in
        // their place.
        LocationModel here;
        here.contactNo = QStringLiteral("555");
        session->selectedLocation.set(here);
        Registry::instance().lazyPut<DsrController>();
        DsrController* c = Registry::instance().find<DsrController>();
        c->fromDateController.setText(QStringLiteral("01-12-2026"));
        SaleModel sale, saleReturn;
        sale.finalTotal = 300;
        sale.discount = 5;
        sale.invoiceNo = QStringLiteral("S1");
        saleReturn.isSaleReturn = true;
        saleReturn.finalTotal = 40;
        // The list is filled directly, without loading a report. It mixes a sale and a return,
        // which the input has to part: one row in the sales, and 40 in the total of returns.
        c->salesList.assign({sale, saleReturn});
        const dsr::DsrRollInput in = dsr::DsrRollInput::of(*c);
        QCOMPARE(in.currency, QStringLiteral("INR"));
        QCOMPARE(in.addressLine, QStringLiteral("   "));
        QCOMPARE(in.businessName, QStringLiteral("Demo Traders"));
        QCOMPARE(in.sales.size(), 1);
        QCOMPARE(in.rGrandTotal, 40.0);
        const QStringList lines = printedLines(dsr::dsrTemplate(in).bytes);
        // 300 - 40 = 260: the return is taken off, while the sale's discount of 5 is not taken off
        // again.
        QVERIFY2(lines.contains(QStringLiteral("(S-SR): INR:260.00")), qPrintable(lines.join('\n')));
        Registry::instance().reset();
    }

    // The roll PDF: one page 80 mm wide with the same figures.
    void rollPdf() {
        // No currency is set, so the "INR" expected below is the input's own default.
        dsr::DsrRollInput in;
        in.businessName = QStringLiteral("Demo Traders");
        in.fromDate = QStringLiteral("01-12-2026");
        in.toDate = QStringLiteral("18-12-2026");
        in.sales.append({.date = QDateTime(QDate(2026, 12, 18), QTime(10, 0)),
                         .invoiceNo = QStringLiteral("INV7"),
                         .discount = 2,
                         .finalTotal = 500});
        in.grandTotal = 500;
        in.totalDiscount = 2;
        in.rGrandTotal = 150;
        const QByteArray bytes = dsr::dsrRollPdf(in);
        QVERIFY(!bytes.isEmpty());
        Probe probe;
        const QString path = probe.write(bytes);
        const QList<QSizeF> sizes = Probe::pageSizes(path);
        QCOMPARE(sizes.size(), 1);
        // 80 mm are 80 / 25.4 * 72 = 226.77 points.
        QVERIFY2(std::abs(sizes.first().width() - 226.77) < 0.1, qPrintable(QString::number(sizes.first().width())));
        const QString text = allText(Probe::words(path));
        // The figures are 500 - 2 = 498 for the sub total and 500 - 150 = 350 for the balance. The
        // PDF writes "From:" with a colon, the printer job "From" without one, so the expected
        // texts of the two cannot be exchanged.
        for (const char* part :
             {"Demo Traders", "SALES REPORT", "From: 01-12-2026", "To: 18-12-2026", "INV7 2.00 500.00",
              "Total Sales: 1", "498.00", "Total (SR): INR:150.00", "(S-SR): INR:350.00"})
            QVERIFY2(text.contains(QString::fromUtf8(part)), qPrintable(QString::fromUtf8(part) + " in: " + text));
    }
};

KEMORA_TEST_MAIN(TestDsrPrints)
}  // namespace tst_dsr_prints
#include "tst_dsr_prints.moc"
