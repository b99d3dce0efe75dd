// First-generation documents end to end: dispatch, page counts, footers, page rules of the nodes,
// dashed lines, codes and fallbacks, read back with poppler and zxing-cpp.
#define ZX_USE_UTF8 1
#include "app/platform/pdf/pdf_text.h"
#include "app/templates/first_generation/template_nodes.h"
#include "tests/app/templates/engine_fixtures.h"
#include "tests/support/barcode_read.h"
#include "tests/support/file_write.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QTemporaryDir>
#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_template_pages {
using namespace kemora;
using namespace kemora::test::engine;
using kemora::test::pdfprobe::Probe;
using templates::first_generation::TableKind;
using templates::first_generation::TableRequest;

namespace {

// The lines are default-constructed because the tests here need only their number: it decides the
// page count, as in pageRules, where 15 lines make two pages.
voucher_model::VoucherModel voucherWithLines(int lines) {
    voucher_model::VoucherModel v;
    v.voucherNo = QStringLiteral("V-1");
    QList<transaction_model::TransactionModel> list;
    for (int i = 0; i < lines; ++i) list.append(transaction_model::TransactionModel{});
    v.transactionLines = list;
    return v;
}

// Tests look for the number "KOT-5" in the printed pages, and the second-generation builder below
// dereferences kotNo, so it has to be set here. The items differ in nothing; their number decides
// the page count.
order_model::KotModel kotWithItems(int items) {
    order_model::KotModel k;
    k.kotNo = QStringLiteral("KOT-5");
    for (int i = 0; i < items; ++i) {
        order_model::OrderItem item;
        item.name = QStringLiteral("Dosa");
        k.orderItems.append(item);
    }
    return k;
}

// Pages (from 1) whose text holds `word` as a whole word.
QList<int> pagesWith(const QStringList& pages, const QString& word) {
    // Stays empty when no page matches, which is how a rule such as "CNONE:" is met.
    QList<int> out;
    // The boundaries keep HSNAT1 from matching inside HSNAT10. A hyphen counts as a boundary, so
    // "KOT-5" can be sought as one word. The word goes into the pattern unescaped and must hold no
    // pattern characters. Matching is case-sensitive.
    const QRegularExpression re(QStringLiteral("\\b%1\\b").arg(word));
    for (int i = 0; i < pages.size(); ++i)
        if (re.match(pages[i]).hasMatch()) out.append(i + 1);
    return out;
}

// The most separate dark runs on any one pixel row.
int mostRunsInARow(const QImage& img) {
    // A run is counted where a light pixel, or the left edge, is followed by a dark one, so dark
    // dark light dark gives 2. Taking the best row means no one has to know at which height the
    // line was drawn. A blank image gives 0.
    int best = 0;
    for (int y = 0; y < img.height(); ++y) {
        int runs = 0;
        // Reset for each row, so a run touching the right edge does not join one at the left edge
        // of the next row.
        bool inRun = false;
        for (int x = 0; x < img.width(); ++x) {
            const bool dark = Probe::dark(img, x, y);
            if (dark && !inRun) ++runs;
            inRun = dark;
        }
        best = std::max(best, runs);
    }
    return best;
}

}  // namespace

// Qt Test calls each private slot, feeding it the rows of the slot with the same name plus
// `_data`, and calls cleanup() after each row. Most tests follow one path: build a template from
// nodes, print it with a document, check ok(), then write the bytes through a Probe and measure
// the PDF itself. A failed check returns from the slot, so the order of checks also guards the
// indexing after them.
class TestTemplatePages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The builders are registered through free functions and outlive the test that set them.
    // Emptying them here, which also happens after a failed row, keeps one test's one-word tables
    // out of the next, and gives secondGenerationTemplates the unregistered state it starts from.
    void cleanup() {
        for (TableKind k : {TableKind::Product, TableKind::Tax, TableKind::Voucher})
            templates::first_generation::setTableBuilder(k, {});
        templates::first_generation::setSecondGenerationBuilder({});
    }

    // The expected count is the item pages plus the tax pages. Item pages are the lines divided by
    // the lines a page, rounded up: 23 at 10 gives 10, 10 and 3, so 3 pages. Tax pages are added
    // only with the summary switched on and more HSN lines than the last item page takes.
    void invoicePagesAndFooters_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<bool>("hsnSummary");
        QTest::addColumn<int>("hsnLines");
        QTest::addColumn<int>("hsnPerPage");
        QTest::addColumn<int>("pages");
        QTest::newRow("23 lines, 10 a page") << 23 << 10 << false << 0 << 0 << 3;
        // Twelve HSN lines at 5 a page fill 5, 5 and 2, so 3 tax pages follow the 3 item pages.
        QTest::newRow("12 HSN lines, 5 a tax page") << 23 << 10 << true << 12 << 5 << 6;
        QTest::newRow("5 HSN lines add none") << 23 << 10 << true << 5 << 5 << 3;
        // Six lines would fit within the 10 a tax page holds and still get a page of their own,
        // while the five above get none. The choice therefore does not come from comparing the
        // lines with hsnLinePerPage.
        QTest::newRow("6 HSN lines, 10 a page, add one") << 23 << 10 << true << 6 << 10 << 4;
        QTest::newRow("summary off: no tax pages") << 23 << 10 << false << 12 << 5 << 3;
        QTest::newRow("0 lines a page takes 10") << 23 << 0 << false << 0 << 0 << 3;
        // With the default of 10, twelve HSN lines need 2 tax pages: 3 + 2 = 5.
        QTest::newRow("0 HSN lines a page takes 10") << 23 << 10 << true << 12 << 0 << 5;
        QTest::newRow("negative lines a page take 10") << 5 << -4 << false << 0 << 0 << 1;
    }
    void invoicePagesAndFooters() {
        QFETCH(int, lines);
        QFETCH(int, perPage);
        QFETCH(bool, hsnSummary);
        QFETCH(int, hsnLines);
        QFETCH(int, hsnPerPage);
        QFETCH(int, pages);
        TemplateModel t = templ("Invoice", "A4", {text("Body")});
        t.itemLinePerPage = perPage;
        t.isHsnSummary = hsnSummary;
        t.hsnLinePerPage = hsnPerPage;
        const auto r = print(t, saleWithLines(lines, hsnLines));
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QString path = probe.write(r.bytes);
        const auto sizes = Probe::pageSizes(path);
        // Checked before the sizes and texts are indexed: a mismatch ends the row here.
        QCOMPARE(sizes.size(), pages);
        // A4 is 210 × 297 mm; at 72 points to 25.4 mm that is 595.28 × 841.89 points.
        QVERIFY(qAbs(sizes.first().width() - 595.28) < 0.01 && qAbs(sizes.first().height() - 841.89) < 0.01);
        const QStringList texts = pageTexts(probe, r.bytes);
        for (int i = 0; i < pages; ++i) {
            // The total covers item and tax pages together, so in the six-page row the first tax
            // page reads "Page 4 of 6".
            QVERIFY2(texts[i].contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages)), qPrintable(texts[i]));
            // Comparing two booleans checks both ways: the word must be on each page before the
            // last and must be missing from the last one, tax pages included.
            QCOMPARE(texts[i].contains(QStringLiteral("Continued...")), i + 1 < pages);
        }
    }

    // Forty lines would split into several pages on A4. On the roll they stay on one page, whose
    // height follows from the nodes and not from the number of lines.
    void rollIsOnePageAsTallAsItsContent() {
        TemplateWidgetModel bar = node("container", "bar");
        bar.fixed = true;
        bar.fullWidth = true;
        bar.height = 20;
        bar.fillColor = QStringLiteral("0xff000000");
        TemplateModel t = templ("Invoice", "Roll80", {bar});
        t.margin = 10;
        const auto r = print(t, saleWithLines(40));
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QString path = probe.write(r.bytes);
        const auto sizes = Probe::pageSizes(path);
        QCOMPARE(sizes.size(), 1);
        QVERIFY2(qAbs(sizes[0].width() - 226.77) < 0.01, qPrintable(QString::number(sizes[0].width())));
        // The 10 point margin above, the 20 point bar and the 10 point margin below add up to 40.
        QVERIFY2(qAbs(sizes[0].height() - 40) < 0.01, qPrintable(QString::number(sizes[0].height())));
        // The bar ends at the right margin plus 25 points: 226.77 - 35 = 191.77.
        const QImage img = probe.render(path, 1, 72);
        // At 72 dots an inch a pixel is a point. Row 20 runs through the middle of the bar, which
        // spans 10 to 30. The columns lie just inside and just outside its two ends: 12 and 5
        // around the left margin of 10, 189 and 194 around 191.77.
        QVERIFY(Probe::dark(img, 12, 20));
        QVERIFY(Probe::dark(img, 189, 20));
        QVERIFY(!Probe::dark(img, 194, 20));
        QVERIFY(!Probe::dark(img, 5, 20));
    }

    // The ticket keeps the 226.77 points of an 80 mm roll although the template asks for A5, but
    // unlike the invoice on a roll it is split: 25 items make 3 pages.
    void kitchenTicketOnA5KeepsTheRollWidth() {
        // The value prints before the title, so the space at the end of the value parts "KOT-5"
        // from "Ticket". Without it the two would run together and the whole-word search below
        // would miss the number.
        TemplateModel t = templ("KOT", "A5", {text("Ticket", "$kotNumber ")});
        const auto r = print(t, kotWithItems(25));
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const auto sizes = Probe::pageSizes(probe.write(r.bytes));
        QCOMPARE(sizes.size(), 3);
        // The upper bound on the height shows that each page is cut to its content; an A5 page is
        // about 595 points high.
        for (const QSizeF& s : sizes) QVERIFY(qAbs(s.width() - 226.77) < 0.01 && s.height() < 200);
        const QStringList texts = pageTexts(probe, r.bytes);
        // The ticket's word is lower case, unlike the "Continued..." of invoices, and is missing
        // from the last page.
        QCOMPARE(pagesWith(texts, "continued"), QList<int>({1, 2}));
        QCOMPARE(pagesWith(texts, "KOT-5"), QList<int>({1, 2, 3}));
    }

    // Each row's expectation is a list of rules split by semicolons. Nothing after the colon means
    // the word may be on no page; a word left out of the row is not checked. C words sit in
    // containers and F words in flexibles, followed by the mark the node carries.
    void pageRules_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("hsnLines");
        QTest::addColumn<QString>("expected");  // word: pages; …
        QTest::newRow("invoice with HSN tax pages")
            << "Invoice" << 23 << 12
            << "CFIXED:1,2,3,4,5,6; CLAST:3; CTAX:4,5,6; CNONE:; FFIXED:1,2,3,4,5,6; FLAST:3; FTAX:4,5,6; FNONE:; "
               "PRODUCT:1,2,3; HSNAT3:4; HSNAT4:5; HSNAT5:6; HSNAT6:";
        // Three HSN lines need no tax page, so nodes marked for tax pages show nowhere, and the
        // summary marked for the last page prints on page 2. Its position is again the number of
        // item pages, 2.
        QTest::newRow("invoice, short summary on the last page")
            << "Invoice" << 15 << 3 << "CLAST:2; CTAX:; FLAST:2; PRODUCT:1,2; HSNAT2:2";
        // Containers still obey their marks on a voucher: CLAST is on page 2 only and CNONE
        // nowhere. Flexibles ignore theirs, so even the unmarked FNONE is on both pages.
        QTest::newRow("voucher: flexibles always show")
            << "Voucher" << 15 << 0
            << "CFIXED:1,2; CLAST:2; CTAX:; CNONE:; FFIXED:1,2; FLAST:1,2; FNONE:1,2; VOUCHER:1,2";
    }
    void pageRules() {
        QFETCH(QString, type);
        QFETCH(int, lines);
        QFETCH(int, hsnLines);
        QFETCH(QString, expected);
        // The tables are replaced by builders that print a single word, so the page a table landed
        // on can be read from the text. The space before the number keeps PRODUCT a whole word for
        // pagesWith.
        templates::first_generation::setTableBuilder(TableKind::Product, [](const TableRequest& r) {
            return pdf::make<pdf::Text>(QStringLiteral("PRODUCT ") + QString::number(r.sale->itemLines->size()));
        });
        templates::first_generation::setTableBuilder(
            TableKind::Voucher, [](const TableRequest&) { return pdf::make<pdf::Text>(QStringLiteral("VOUCHER")); });
        // Here the number is joined to the word on purpose: each position becomes a word of its
        // own and can be tied to one page.
        templates::first_generation::setTableBuilder(TableKind::Tax, [](const TableRequest& r) {
            return pdf::make<pdf::Text>(QStringLiteral("HSNAT%1").arg(r.taxPosition));
        });
        auto column = node("column");
        const struct {
            const char* word;
            bool fixed, last, tax;
        } marks[] = {{"FIXED", true, false, false},
                     {"LAST", false, true, false},
                     {"TAX", false, false, true},
                     {"NONE", false, false, false}};
        // Each mark is tried alone, once on a container and once on a flexible, and all of them
        // share one column, so one print covers every combination in the table above.
        for (const auto& m : marks) {
            column.children.append(marked("container", text(QStringLiteral("C") + m.word), m.fixed, m.last, m.tax));
            column.children.append(marked("flexible", text(QStringLiteral("F") + m.word), m.fixed, m.last, m.tax));
        }
        // The summary of an overflowing invoice leaves its last-page place for the tax pages.
        column.children.append(marked("flexible", node("taxTable"), false, true, false));
        // This node carries no mark and still prints on each item page. The template type decides
        // which builder it reaches: Product for the invoice, Voucher for the voucher.
        column.children.append(node("table"));
        TemplateModel t = templ(type, "A4", {column});
        t.isHsnSummary = true;
        t.hsnLinePerPage = 5;
        templates::first_generation::TemplateData data;
        if (type == QLatin1String("Invoice"))
            data = saleWithLines(lines, hsnLines);
        else
            data = voucherWithLines(lines);
        const auto r = print(t, data);
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QStringList texts = pageTexts(probe, r.bytes);
        // "HSNAT6:" leaves nothing after its colon; skipping empty parts then gives an empty list
        // and not a list holding page 0. Trimming removes the space that follows each semicolon.
        for (const QString& rule : expected.split(u';')) {
            const QString word = rule.section(u':', 0, 0).trimmed();
            QList<int> want;
            for (const QString& p : rule.section(u':', 1).split(u',', Qt::SkipEmptyParts)) want.append(p.toInt());
            QCOMPARE(pagesWith(texts, word), want);
        }
    }

    // The value prints before the title with nothing put between them, so any separator has to be
    // part of one of the texts.
    void nodeTexts_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("value then title") << "$invoiceNumber"
                                          << "-COPY"
                                          << "INV-7-COPY";
        QTest::newRow("title alone") << ""
                                     << "Thanks"
                                     << "Thanks";
        // The placeholder is filled from the last argument of print, not from the sale.
        QTest::newRow("print type") << "$printType"
                                    << ""
                                    << "customer";
    }
    void nodeTexts() {
        QFETCH(QString, value);
        QFETCH(QString, title);
        QFETCH(QString, shown);
        const auto r = print(templ("Invoice", "A6", {text(title, value)}), saleWithLines(1), resources(),
                             QStringLiteral("customer"));
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        QVERIFY2(Probe::text(probe.write(r.bytes)).contains(shown), qPrintable(shown));
    }

    // The counts are the separate dark runs that mostRunsInARow sees across the line. A width of 0
    // or less must leave the area under the heading blank and the document still printable.
    void dashedLines_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("dashes");
        QTest::newRow("Roll57, width 4") << "Roll57" << 4.0 << 22;
        QTest::newRow("A5, width 4") << "A5" << 4.0 << 50;
        QTest::newRow("Roll80, width 5") << "Roll80" << 5.0 << 25;
        QTest::newRow("width 0 draws nothing") << "A5" << 0.0 << 0;
        QTest::newRow("negative width draws nothing") << "A5" << -2.0 << 0;
    }
    void dashedLines() {
        QFETCH(QString, format);
        QFETCH(double, width);
        QFETCH(int, dashes);
        TemplateWidgetModel line = node("horizontalLine");
        line.width = width;
        line.height = 3;
        line.color = QStringLiteral("0xff000000");
        TemplateModel t = templ("Voucher", format, {text("HEAD"), line});
        t.margin = 4;
        const auto r = print(t, voucherWithLines(1));
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QString path = probe.write(r.bytes);
        // At 144 dots an inch a point is 2 pixels, which is why the word's box, measured in
        // points, is doubled below.
        QImage img = probe.render(path, 1, 144);
        // Only the line's band: the text above it is not counted.
        const auto top = Probe::find(Probe::words(path), "HEAD");
        QVERIFY(top);
        // The 4 extra pixels, or 2 points, keep the edge of the heading out of the crop.
        const int below = int(top->box.bottom() * 2) + 4;
        // The crop reaches the bottom of the page, so any other ink there would be counted too.
        // The rows expecting 0 depend on the page being empty under the heading.
        img = img.copy(0, below, img.width(), img.height() - below);
        QCOMPARE(mostRunsInARow(img), dashes);
    }

    void barcodeFallsBackToCode128() {
        TemplateWidgetModel code = node("barcode");
        // In this generation a barcode node takes its kind of code from the colour field. EAN-13
        // holds digits only, so the letters and the hyphen of the title cannot be drawn as asked.
        code.color = QStringLiteral("EAN13");
        code.title = QStringLiteral("KEMORA-42");
        code.width = 220;
        code.height = 70;
        code.topBorder = false;
        TemplateModel t = templ("JobSheet", "A6", {code});
        t.margin = 20;
        const auto r = print(t, job_sheet_model::JobSheetModel{});
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        // Rendered finer than the 72 and 144 dots used elsewhere, since the reader has to tell
        // narrow bars apart.
        const ZXing::Result result = test::readBarcode(probe.render(probe.write(r.bytes), 1, 200, true));
        // Format and text mean something only for a code that was read, so this comes first.
        QVERIFY(result.isValid());
        QCOMPARE(result.format(), ZXing::BarcodeFormat::Code128);
        QCOMPARE(QString::fromStdString(result.text()), QStringLiteral("KEMORA-42"));
    }

    // The expected warnings are beginnings of messages, and their number is checked as well. The
    // last row puts all four faults in one document and expects one warning for each.
    void fallbacksWarnOncePerKind_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("missing font") << "font" << QStringList{"The font \"NoSuchFont\""};
        QTest::newRow("colour text") << "colour" << QStringList{"The colour \"red\""};
        QTest::newRow("broken logo") << "logo" << QStringList{"The logo could not be read"};
        QTest::newRow("code") << "code" << QStringList{"A code could not be drawn"};
        QTest::newRow("all at once") << "font colour logo code"
                                     << QStringList{"The font", "The colour", "The logo", "A code"};
    }
    void fallbacksWarnOncePerKind() {
        QFETCH(QString, fault);
        QFETCH(QStringList, warnings);
        // The directory is deleted with this object, so it has to live until the document is
        // printed.
        QTemporaryDir dir;
        const QString logo = dir.filePath("logo.png");
        // The logo file exists but holds plain text, so it is the reading of the picture that
        // fails and not the search for the file.
        QVERIFY(test::writeFile(logo, "not a picture"));
        auto resourcesWithLogo = resources();
        resourcesWithLogo.logoPath = logo;
        QList<TemplateWidgetModel> nodes{text("STILL")};
        // Each chosen fault goes in twice, which is what shows that a kind warns once. The fault
        // text is searched for words, so "font colour logo code" takes all four branches.
        for (int twice = 0; twice < 2; ++twice) {
            if (fault.contains("font")) {
                TemplateWidgetModel n = text("Fonted");
                // A text node of this generation takes its font's name from the fill colour field.
                n.fillColor = QStringLiteral("NoSuchFont");
                nodes.append(n);
            }
            if (fault.contains("colour")) {
                TemplateWidgetModel n = text("Coloured");
                n.color = QStringLiteral("red");
                nodes.append(n);
                // A second use of a bad colour, in another field and with another value, still
                // counts as the same kind: the row expects a single warning, and it names "red",
                // the first one met. The container is marked fixed because an unmarked one is left
                // out by the page rules.
                TemplateWidgetModel box = marked("container", text("Boxed"), true, false, false);
                box.fillColor = QStringLiteral("blue");
                nodes.append(box);
            }
            if (fault.contains("logo")) {
                TemplateWidgetModel n = node("image");
                n.width = 40;
                n.height = 30;
                nodes.append(n);
            }
            if (fault.contains("code")) {
                TemplateWidgetModel n = node("barcode");
                // The basic Code 39 set has capital letters but no lower-case ones, so this title
                // cannot be encoded.
                n.color = QStringLiteral("Code39");
                n.title = QStringLiteral("lower case");
                nodes.append(n);
            }
        }
        const auto r = print(templ("JobSheet", "A5", nodes), job_sheet_model::JobSheetModel{}, resourcesWithLogo);
        QVERIFY2(r.ok(), qPrintable(r.error));
        // Equal numbers rule out repeats; the search below then finds each beginning in any order.
        QCOMPARE(r.warnings.size(), warnings.size());
        for (const QString& w : warnings)
            QVERIFY2(std::any_of(r.warnings.begin(), r.warnings.end(),
                                 [&](const QString& got) { return got.startsWith(w); }),
                     qPrintable(r.warnings.join(" | ")));
        Probe probe;
        QVERIFY(Probe::text(probe.write(r.bytes)).contains("STILL"));
    }

    void paymentLinkWithoutUpiWarnsOnce() {
        // Created before printing so that it is there to record the message.
        test::ToastRecorder toasts;
        TemplateWidgetModel qr = node("qrcode");
        qr.value = QStringLiteral("$paymentLink");
        // One code hidden by its container's page rule, two shown: one warning for the document.
        const QList<TemplateWidgetModel> nodes{marked("container", qr, false, false, false), qr, qr};
        auto r = resources();
        // Clears the id that the payment link is built from; the document still prints, and the
        // gap shows only as a message.
        r.session.upiId.reset();
        const auto result = print(templ("Invoice", "A5", nodes), saleWithLines(1), r);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(toasts.messages(), QStringList{"Please add upi id in settings"});
    }

    // An empty error marks a row that must print one page; the others must fail with exactly this
    // text. A mismatch between template type and document is reported as an error and yields no
    // bytes.
    void dispatchFailures_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("documentKind");
        QTest::addColumn<QString>("error");
        QTest::newRow("voucher without lines is one page") << "Voucher"
                                                           << "A4"
                                                           << "voucher"
                                                           << "";
        QTest::newRow("invoice given a ticket") << "Invoice"
                                                << "A4"
                                                << "kot"
                                                << "The document does not match the template type \"Invoice\"";
        QTest::newRow("KOT given a sale") << "KOT"
                                          << "A4"
                                          << "sale"
                                          << "The document does not match the template type \"KOT\"";
        QTest::newRow("InvoicePos prints as an invoice") << "InvoicePos"
                                                         << "A4"
                                                         << "sale"
                                                         << "";
        QTest::newRow("no type prints as an invoice") << ""
                                                      << "Letter"
                                                      << "sale"
                                                      << "";
    }
    void dispatchFailures() {
        QFETCH(QString, type);
        QFETCH(QString, format);
        QFETCH(QString, documentKind);
        QFETCH(QString, error);
        templates::first_generation::TemplateData data;
        if (documentKind == "voucher") data = voucher_model::VoucherModel{};
        if (documentKind == "kot") data = kotWithItems(2);
        if (documentKind == "sale") data = saleWithLines(2);
        TemplateModel t = templ(type, format, {text("Body")});
        // The empty name stands for a template without any type, so the value is removed and not
        // left as an empty string.
        if (type.isEmpty()) t.type.reset();
        const auto r = print(t, data);
        QCOMPARE(r.error, error);
        // Bytes are there exactly when there is no error, so a caller can go by either one.
        QCOMPARE(r.bytes.isEmpty(), !error.isEmpty());
        if (error.isEmpty()) {
            Probe probe;
            const auto sizes = Probe::pageSizes(probe.write(r.bytes));
            QCOMPARE(sizes.size(), 1);
            QVERIFY(qAbs(sizes[0].width() - 595.28) < 0.01);  // any unknown word is A4
        }
    }

    void secondGenerationTemplates_data() {
        QTest::addColumn<QString>("type");
        QTest::newRow("KOT") << "KOT";
        QTest::newRow("Barcode") << "Barcode";
        QTest::newRow("Voucher") << "Voucher";
        QTest::newRow("Invoice") << "Invoice";
    }
    // Each type is printed with a kitchen ticket, even Invoice, which dispatchFailures shows being
    // refused in the first generation. The version is therefore looked at before type and document
    // are matched. The first half must run before the builder is registered, the second half
    // after.
    void secondGenerationTemplates() {
        QFETCH(QString, type);
        TemplateModel t = templ(type, "A5", {text("FIRST-GENERATION")});
        t.version = 2;
        const auto missing = print(t, kotWithItems(3));
        QCOMPARE(missing.error, templates::first_generation::secondGenerationMissingMessage());
        QVERIFY(missing.bytes.isEmpty());

        // A stand-in for the second-generation engine: it prints the ticket number it was handed.
        templates::first_generation::setSecondGenerationBuilder(
            [](const TemplateModel& templ, const templates::first_generation::TemplateData& data,
               const templates::first_generation::TemplateResources&,
               const QString&) -> QCoro::Task<templates::first_generation::DocumentResult> {
                // Null when another kind of document was handed over; the text then reads "none"
                // and the check below fails with a readable message and not a crash.
                const auto* kot = std::get_if<order_model::KotModel>(&data);
                const QString shown = templ.type.value_or(QString()) + " " + (kot ? *kot->kotNo : QString("none"));
                pdf::Document doc;
                doc.addPage(pdf::PageFormat::a6(), pdf::EdgeInsets::all(20),
                            [shown](const pdf::PageContext&) { return pdf::make<pdf::Text>(shown); });
                templates::first_generation::DocumentResult r;
                r.bytes = doc.save().bytes;
                co_return r;
            });
        const auto r = print(t, kotWithItems(3));
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QString shown = Probe::text(probe.write(r.bytes));
        // The type comes from the template and the number from the document, so this shows that
        // both reached the builder.
        QVERIFY2(shown.contains(type + " KOT-5"), qPrintable(shown));
        QVERIFY(!shown.contains("FIRST-GENERATION"));
    }
};

KEMORA_TEST_MAIN(TestTemplatePages)
}  // namespace tst_template_pages
#include "tst_template_pages.moc"
