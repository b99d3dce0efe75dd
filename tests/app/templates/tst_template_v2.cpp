// Second-generation documents end to end: pages by type, node kinds, job-sheet pages, fallbacks and
// label sheets, read back with poppler.
#include "app/templates/first_generation/template_nodes.h"
#include "app/templates/second_generation/pdf/pdf_product_table_helper.h"
#include "tests/app/templates/v2_fixtures.h"
#include "tests/support/file_write.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QTemporaryDir>
#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_template_v2 {
using namespace kemora;
using namespace kemora::test::v2;
using kemora::test::pdfprobe::Probe;
using templates::first_generation::TableGeneration;
using templates::first_generation::TableKind;

namespace {

// Default lines are enough, since only their number matters: 12 lines at 5 a page make 3 pages.
purchase_model::PurchaseModel purchaseWithLines(int lines) {
    purchase_model::PurchaseModel p;
    p.voucherNo = QStringLiteral("P-1");
    QList<purchase_model::ItemLine> items;
    for (int i = 0; i < lines; ++i) items.append(purchase_model::ItemLine{});
    p.itemLines = items;
    return p;
}

// Neither number nor names are set; the ticket test here counts pages and measures their width,
// and reads no text.
order_model::KotModel kotWithItems(int items) {
    order_model::KotModel k;
    for (int i = 0; i < items; ++i) k.orderItems.append(order_model::OrderItem{});
    return k;
}

}  // namespace

// The engine is installed once and the real tables are put back after each row, so a test may
// replace a table without affecting the next. Tests build nodes with the helpers of the fixtures
// and either print directly or go through getTemplate, the first generation's entry, which picks
// the engine by the template's version. Results are then measured in the written PDF: words with
// their boxes in points, page sizes and rendered pixels.
class TestTemplateV2Documents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Has to run before any version-2 template goes through getTemplate, which without a
    // registered engine answers with an error and no bytes.
    void initTestCase() { templates::second_generation::installSecondGenerationEngine(); }
    // A test that stands in for a table gives the real ones back.
    void cleanup() { templates::second_generation::pdf_table_helper::installPdfTables(); }

    // A version-2 invoice through the first generation's dispatch: 3 item pages and 2 HSN pages.
    void pagedInvoiceWithHsnPages() {
        TemplateModel t = templ(QStringLiteral("Invoice"), QStringLiteral("A4"), {text(QStringLiteral("Heading"))});
        t.itemLinePerPage = 10;
        t.hsnLinePerPage = 10;
        t.isHsnSummary = true;
        // getTemplate gives back a coroutine task that await runs to its result. The sale and the
        // resources are temporaries of this one expression and so live until the result is there;
        // splitting the task from the wait would end them too early.
        const auto r = test::await(templates::first_generation::getTemplate(t, test::engine::saleWithLines(23, 12),
                                                                            test::engine::resources()));
        QVERIFY2(r.ok(), qPrintable(r.error));
        // The count reported by the engine is checked here and the pages really in the file just
        // below, so the two cannot drift apart unnoticed.
        QCOMPARE(r.pageCount, 5);
        Probe probe;
        const QStringList pages = test::engine::pageTexts(probe, r.bytes);
        QCOMPARE(pages.size(), 5);
        QVERIFY(pages[2].contains(QLatin1String("Page 3 of 5")));
        QVERIFY(pages[2].contains(QLatin1String("Continued...")));
        QVERIFY(pages[4].contains(QLatin1String("Page 5 of 5")));
        QVERIFY(!pages[4].contains(QLatin1String("Continued...")));
    }

    void purchasePagesCarryNoNumbers() {
        TemplateModel t =
            templ(QStringLiteral("PurchaseVoucher"), QStringLiteral("A5"), {text(QStringLiteral("Bill"))});
        // Twelve lines split into 5, 5 and 2.
        t.itemLinePerPage = 5;
        const auto r = print(t, purchaseWithLines(12));
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QStringList pages = test::engine::pageTexts(probe, r.bytes);
        QCOMPARE(pages.size(), 3);
        // Purchases use the lower-case word, and the search is case-sensitive, so an invoice's
        // "Continued..." would not pass here.
        QVERIFY(pages[0].contains(QLatin1String("continued...")));
        QVERIFY(pages[1].contains(QLatin1String("continued...")));
        QVERIFY(!pages[2].contains(QLatin1String("continued...")));
        for (const QString& page : pages) QVERIFY(!page.contains(QLatin1String("Page ")));
    }

    void kitchenTicketOnA4PrintsOnTheRoll() {
        TemplateModel t = templ(QStringLiteral("KOT"), QStringLiteral("A4"), {text(QStringLiteral("Kitchen"))});
        // Nine items at 4 a page fill 4, 4 and 1.
        t.itemLinePerPage = 4;
        const auto r = print(t, kotWithItems(9));
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const auto sizes = Probe::pageSizes(probe.write(r.bytes));
        QCOMPARE(sizes.size(), 3);
        // 226.77 points are 80 mm; an A4 page would be 595.28 wide.
        for (const QSizeF& s : sizes) QVERIFY2(qAbs(s.width() - 226.77) < 0.05, qPrintable(QString::number(s.width())));
    }

    // Per-page counts of 0 or less take their defaults; nothing to lay out is "Nothing to print".
    void countsAndEmptyDocuments() {
        TemplateModel t = templ(QStringLiteral("Voucher"), QStringLiteral("A4"), {text(QStringLiteral("V"))});
        t.itemLinePerPage = 0;
        voucher_model::VoucherModel v;
        // Eleven is the smallest number that needs a second page at the default of 10, so a wrong
        // default shows in the page count.
        v.transactionLines = QList<transaction_model::TransactionModel>(11);
        auto r = print(t, v);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.pageCount, 2);  // 10 a page
        Probe probe;
        QVERIFY(test::engine::pageTexts(probe, r.bytes)[0].contains(QLatin1String("Page 1 of 2")));
        // A voucher without lines is still one page.
        v.transactionLines = QList<transaction_model::TransactionModel>();
        // The template still has its count of 0, so this covers an empty list together with the
        // default.
        r = print(t, v);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.pageCount, 1);
        QVERIFY(test::engine::pageTexts(probe, r.bytes)[0].contains(QLatin1String("Page 1 of 1")));
    }

    // With the flag set the title follows the value, otherwise it leads. A space is put between
    // them either way, though neither text holds one.
    void textSuffix_data() {
        QTest::addColumn<bool>("suffix");
        QTest::addColumn<QString>("expected");
        QTest::newRow("value first") << true << QStringLiteral("12 Qty");
        QTest::newRow("title first") << false << QStringLiteral("Qty 12");
    }
    void textSuffix() {
        QFETCH(bool, suffix);
        QFETCH(QString, expected);
        job_sheet_model::JobSheetModel sheet;
        sheet.jobSheetNo = QStringLiteral("12");
        Node n = text(QStringLiteral("Qty"), QStringLiteral("$jobSheetNo"));
        n.isTextSuffix = suffix;
        const auto r = print(templ(QStringLiteral("JobSheet"), QStringLiteral("A6"), {n}), sheet);
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        // The whole page is compared and not just searched, so this also shows that a job sheet
        // prints no page footer. Simplifying folds line breaks and repeated spaces into single
        // spaces.
        QCOMPARE(test::engine::pageTexts(probe, r.bytes)[0].simplified(), expected);
    }

    // The stack's positioned child sits at its insets from the stack's corner.
    void stackWithPositionedChild() {
        // The insets are in points, counted from the stack's top left corner and not from the
        // page's.
        Node placed = holding(QStringLiteral("positioned"), {text(QStringLiteral("Placed"))});
        placed.positionedLeft = 50;
        placed.positionedTop = 30;
        // The 200 × 100 box gives the stack its size; the position expected below depends on that
        // width.
        Node stack = holding(QStringLiteral("stack"), {box(200, 100), placed});
        stack.stackAlignment = QStringLiteral("TopLeft");
        TemplateModel t = templ(QStringLiteral("JobSheet"), QStringLiteral("A4"), {stack});
        const auto r = print(t, job_sheet_model::JobSheetModel{});
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const auto word = Probe::find(Probe::words(probe.write(r.bytes)), QStringLiteral("Placed"));
        QVERIFY(word);
        // Half of the 395.276 points left over is 197.64, so the word should begin at 247.64. The
        // vertical check has no such shift: the stack starts at the top of the page. The
        // tolerances leave room for the gap between a glyph and its line's box.
        const double stackLeft = (595.276 - 200) / 2;  // the page's column centres its nodes
        QVERIFY2(qAbs(word->box.left() - (stackLeft + 50)) < 1.5, qPrintable(QString::number(word->box.left())));
        QVERIFY2(qAbs(word->box.top() - 30) < 3, qPrintable(QString::number(word->box.top())));
    }

    // A 100 × 40 box turned by 30° takes its turned bounds (106.6 × 84.6) on the page.
    void rotationTakesRotatedBounds() {
        // The bounds follow from the angle: 100·cos 30° + 40·sin 30° = 86.6 + 20 = 106.6 wide, and
        // 100·sin 30° + 40·cos 30° = 50 + 34.6 = 84.6 high.
        Node turn = holding(QStringLiteral("rotation"), {box(100, 40, QStringLiteral("0xFF000000"))});
        turn.angle = 30;
        TemplateModel t =
            templ(QStringLiteral("JobSheet"), QStringLiteral("A6"), {turn, text(QStringLiteral("Below"))});
        const auto r = print(t, job_sheet_model::JobSheetModel{});
        QVERIFY2(r.ok(), qPrintable(r.error));
        QVERIFY(r.warnings.isEmpty());
        Probe probe;
        const QString path = probe.write(r.bytes);
        // The turned box alone (the text below starts at its bounds' bottom, 84.6).
        const QRect ink = inkBox(probe.render(path).copy(0, 0, 298, 80));
        QVERIFY2(qAbs(ink.width() - 106.6) <= 2, qPrintable(QString::number(ink.width())));
        // If the layout had kept the unturned height of 40, the box would reach above the page and
        // the text below would start near 40, not near 84.6.
        QCOMPARE(ink.top(), 0);
        const auto below = Probe::find(Probe::words(path), QStringLiteral("Below"));
        QVERIFY(below);
        QVERIFY2(below->box.top() >= 84 && below->box.top() < 88, qPrintable(QString::number(below->box.top())));
    }

    void opacityHalvesTheInk() {
        Node faded = holding(QStringLiteral("opacity"), {box(100, 100, QStringLiteral("0xFF000000"))});
        // The opacity is given as text in the node's value.
        faded.value = QStringLiteral("0.5");
        const auto r =
            print(templ(QStringLiteral("JobSheet"), QStringLiteral("A6"), {faded}), job_sheet_model::JobSheetModel{});
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QImage page = probe.render(probe.write(r.bytes));
        // The box is centred at the top of the page, so the middle column at row 50 is its centre,
        // away from blended edges. Black at half strength on white is about 127; the range allows
        // for rounding.
        const int grey = qGray(page.pixel(page.width() / 2, 50));
        QVERIFY2(grey > 110 && grey < 145, qPrintable(QString::number(grey)));
    }

    // Each digit of the price picks a letter by its position, counted from 0: 1, 2, 5, 0 give B,
    // C, F, A. The 0.75 is dropped and not rounded, as 1251 would end in B.
    void priceCodeOfALabel() {
        Node code = node(QStringLiteral("priceCode"));
        code.value = QStringLiteral("$salePrice");
        TemplateModel t = templ(QStringLiteral("Barcode"), QStringLiteral("Roll80"), {code});
        barcode_item_model::BarcodeItemModel item;
        item.salePrice = 1250.75;
        item.labelCount = 1;
        auto res = test::engine::resources();
        // Ten letters, one for each digit from 0 to 9.
        res.session.priceCode = QStringLiteral("ABCDEFGHIJ");
        const auto r = print(t, QList<barcode_item_model::BarcodeItemModel>{item}, res);
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        QCOMPARE(test::engine::pageTexts(probe, r.bytes)[0].simplified(), QStringLiteral("BCFA"));
    }

    // The line table comes from the registry with the second-generation node and the page's filler.
    void tableThroughTheRegistry() {
        // Neither start value can come from a real call, so the checks after printing also tell
        // whether the builder ran. The builder refers to these locals; it is replaced further
        // down, and cleanup() replaces it if a check returns early.
        double filler = -1;
        // Compared with null and not followed: the node it points to belongs to the print that has
        // ended.
        const TemplateWidgetModelV2* seen = nullptr;
        templates::first_generation::setTableBuilder(
            TableKind::Product,
            [&](const templates::first_generation::TableRequest& r) {
                // Called while the page is laid out; the values are kept for the checks after
                // printing, where a failure can end the test.
                filler = r.fillerHeight;
                seen = r.nodeV2;
                return pdf::make<pdf::Text>(QStringLiteral("LineTable"));
            },
            TableGeneration::Second);
        // The builder above was registered for the second generation, and the template helper
        // makes version-2 templates, so this node reaches it.
        Node table = node(QStringLiteral("table"), QStringLiteral("items"));
        TemplateModel t = templ(QStringLiteral("Invoice"), QStringLiteral("A4"), {table});
        const auto r = print(t, test::engine::saleWithLines(3));
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(filler, 161.0);
        QVERIFY(seen);
        Probe probe;
        QVERIFY(test::engine::pageTexts(probe, r.bytes)[0].contains(QLatin1String("LineTable")));
        // Without a builder the node keeps its room: an empty box of its size.
        templates::first_generation::setTableBuilder(TableKind::Product, {}, TableGeneration::Second);
        // The size is given only now, for the case without a builder: the node must still take up
        // 300 points, which pushes "After" below that height.
        table.width = 100;
        table.height = 300;
        const auto empty =
            print(templ(QStringLiteral("Invoice"), QStringLiteral("A4"), {table, text(QStringLiteral("After"))}),
                  test::engine::saleWithLines(3));
        QVERIFY2(empty.ok(), qPrintable(empty.error));
        const auto after =
            Probe::find(Probe::words(probe.write(empty.bytes, QStringLiteral("e.pdf"))), QStringLiteral("After"));
        QVERIFY(after);
        QVERIFY2(after->box.top() > 300, qPrintable(QString::number(after->box.top())));
    }

    // The local treatment splits each rate into two equal halves, SGST and CGST, while IGST shows
    // it whole. Rate 5 with 10.00 becomes twice 2.5% with 5.00; rate 18 gathers 90 + 36 = 126.00
    // and becomes twice 9.0% with 63.00. The colon of the title style shows up in the halves only.
    void gstSummary_data() {
        QTest::addColumn<QString>("treatment");
        QTest::addColumn<QString>("expected");
        QTest::newRow("LGST") << QStringLiteral("LGST")
                              << QStringLiteral("SGST @2.5%:5.00 CGST @2.5%:5.00 SGST @9.0%:63.00 CGST @9.0%:63.00");
        QTest::newRow("IGST") << QStringLiteral("IGST") << QStringLiteral("IGST @5.0%10.00 IGST @18.0%126.00");
        // Any summary lines in the tax data are left unprinted for this treatment.
        QTest::newRow("Domestic") << QStringLiteral("Domestic") << QString();
    }
    void gstSummary() {
        QFETCH(QString, treatment);
        QFETCH(QString, expected);
        sale_model::SaleModel sale = test::engine::saleWithLines(1);
        // Written to the sale and to its tax data, so the two agree whichever one the block reads.
        sale.gstType = treatment;
        sale.taxData->taxTreatment = treatment;
        // Drops whatever the shared sale brings along; the amounts expected above come from the
        // three entries below alone.
        sale.taxData->taxIdSummary.clear();
        // Rate 18 appears twice so that the row also checks the adding up: without it, IGST would
        // print 90.00 and 36.00 separately.
        for (const auto& [rate, amount] : QList<QPair<double, double>>{{5, 10}, {18, 90}, {18, 36}}) {
            sale_model::TaxIdSummary s;
            s.taxPercentage = rate;
            s.taxAmount = amount;
            sale.taxData->taxIdSummary.append(s);
        }
        Node block = node(QStringLiteral("gstPercentageBreakup"));
        Node title = node(QStringLiteral("titleStyle"));
        title.value = QStringLiteral(":");
        Node value = node(QStringLiteral("valueStyle"));
        value.xAlignment = QStringLiteral("Start");  // the amount right after its label
        // The styles are told apart by their node type. The title's value is the text put after a
        // label, and the value style places the amount.
        block.tableStyles = QList<Node>{title, value};
        const auto r = print(templ(QStringLiteral("Invoice"), QStringLiteral("A4"), {block}), sale);
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        QString shown = test::engine::pageTexts(probe, r.bytes)[0].simplified();
        // The rest of the page is compared as a whole, so the footer has to go first. With
        // "Domestic" the footer is all there is, and the empty text left over equals the empty
        // expectation.
        shown.remove(QRegularExpression(QStringLiteral("\\s*Page 1 of 1$")));
        shown.remove(QRegularExpression(QStringLiteral("^Page 1 of 1$")));
        QCOMPARE(shown, expected);
    }

    // Every reported problem is printed: 12 problems at 10 a page make two pages.
    void jobSheetListsEveryProblem() {
        job_sheet_model::JobSheetModel sheet;
        QStringList problems;
        for (int i = 1; i <= 12; ++i) problems << QStringLiteral("Fault%1").arg(i);
        // The model holds the problems in one text; the commas are what separates the rows of the
        // table.
        sheet.problemReportedByTheCustomer = problems.join(u',');
        Node table = node(QStringLiteral("table"));
        // A child of the table describes one column. Its placeholder is filled anew for each row,
        // here with one problem.
        Node problem = node(QStringLiteral("tbHead"));
        problem.value = QStringLiteral("$itemName");
        problem.width = 1;
        table.children = QList<Node>{problem};
        TemplateModel t = templ(QStringLiteral("JobSheet"), QStringLiteral("A5"), {table});
        t.itemLinePerPage = 10;
        const auto r = print(t, sheet);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.pageCount, 2);
        Probe probe;
        const QStringList pages = test::engine::pageTexts(probe, r.bytes);
        for (int i = 0; i < problems.size(); ++i) {
            // The boundaries matter because "Fault1" is also the start of Fault10, Fault11 and
            // Fault12.
            const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(problems[i]));
            // The index divided by 10 gives the page: problems 1 to 10 belong to the first page,
            // 11 and 12 to the second. This checks the order as well as the presence.
            QVERIFY2(word.match(pages[i / 10]).hasMatch(), qPrintable(problems[i]));
        }
    }

    // The session's logo prints losslessly on invoices of both generations: every pixel of a flat-colour
    // logo reads back from the rendered page as it is in the file.
    void logoStaysLossless_data() {
        // Both generations are tried with and without transparency.
        QTest::addColumn<int>("generation");
        QTest::addColumn<bool>("transparentParts");
        QTest::newRow("first generation") << 1 << false;
        QTest::newRow("first generation, see-through parts") << 1 << true;
        QTest::newRow("second generation") << 2 << false;
        QTest::newRow("second generation, see-through parts") << 2 << true;
    }
    void logoStaysLossless() {
        QFETCH(int, generation);
        QFETCH(bool, transparentParts);
        QTemporaryDir dir;
        const QImage logo = test::pdfprobe::flatLogo(transparentParts);
        auto res = test::engine::resources();
        res.logoPath = dir.filePath(QStringLiteral("logo.png"));
        // The suffix selects PNG, which keeps each pixel, so the picture in memory can serve as
        // the reference for the file.
        QVERIFY(logo.save(res.logoPath));
        TemplateModel t;
        if (generation == 1) {
            TemplateWidgetModel picture = test::engine::node(QStringLiteral("image"));
            // The first generation's image node shows the session's logo without being told to; in
            // the other branch the value type has to ask for it.
            picture.width = picture.height = 96;  // 4 points a pixel
            t = test::engine::templ(QStringLiteral("Invoice"), QStringLiteral("A4"), {picture});
        } else {
            Node picture = node(QStringLiteral("image"));
            picture.valueType = QStringLiteral("Logo");
            picture.width = picture.height = 96;
            t = templ(QStringLiteral("Invoice"), QStringLiteral("A4"), {picture});
        }
        // Both branches use the same entry, and the template's version leads to the right engine.
        const auto r = test::await(templates::first_generation::getTemplate(t, test::engine::saleWithLines(1), res));
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const int error = test::pdfprobe::logoError(probe.render(probe.write(r.bytes)), logo);
        // The lower bound keeps a negative result from passing as a close match; up to 2 levels a
        // channel are allowed.
        QVERIFY2(error >= 0 && error <= 2, qPrintable(QStringLiteral("channel error %1").arg(error)));
    }

    // A container's text runs past its box: it is cut at the container's edges (nothing prints over
    // the node below) and reported, in the overflow list and the warnings, in both generations. Text
    // that fits says nothing.
    void containerTextPastItsBox_data() {
        // The one-line rows are the counterpart of the four-line ones: same box, same template,
        // but no report may appear.
        QTest::addColumn<int>("generation");
        QTest::addColumn<int>("lines");
        for (int generation : {1, 2}) {
            QTest::addRow("generation %d, four lines in 14 pt", generation) << generation << 4;
            QTest::addRow("generation %d, one line in 14 pt", generation) << generation << 1;
        }
    }
    void containerTextPastItsBox() {
        QFETCH(int, generation);
        QFETCH(int, lines);
        QStringList texts;
        // One unbroken word a line, joined by line breaks, so the text has as many lines as the
        // row says and each can be found as a single word.
        for (int i = 0; i < lines; ++i) texts << QStringLiteral("WWWWWWWWWWWWWW");
        const QString held = texts.join(u'\n');
        TemplateModel t;
        if (generation == 1) {
            namespace e = test::engine;
            // Marked fixed, since the first generation leaves an unmarked container off the page.
            TemplateWidgetModel container = e::marked(QStringLiteral("container"), e::text(held), true, false, false);
            container.width = 200;
            container.height = 14;
            // Without borders the ink measured below can only come from text.
            container.leftBorder = container.rightBorder = container.topBorder = container.bottomBorder = false;
            TemplateWidgetModel column = e::node(QStringLiteral("column"));
            column.children = {container, e::text(QStringLiteral("NEIGHBOUR"))};
            t = e::templ(QStringLiteral("JobSheet"), QStringLiteral("A4"), {column});
        } else {
            const Node column =
                holding(QStringLiteral("column"), {box(200, 14, {}, {text(held)}), text(QStringLiteral("NEIGHBOUR"))});
            t = templ(QStringLiteral("JobSheet"), QStringLiteral("A4"), {column});
        }
        // Each generation has its own print helper; the qualified name picks the first
        // generation's.
        const auto r = generation == 1 ? test::engine::print(t, job_sheet_model::JobSheetModel{})
                                       : print(t, job_sheet_model::JobSheetModel{});
        QVERIFY2(r.ok(), qPrintable(r.error));
        // Returns here because everything below measures the cut, and text that fits has none.
        if (lines == 1) {
            QVERIFY(r.overflows.empty());
            QVERIFY2(r.warnings.isEmpty(), qPrintable(r.warnings.join(u'\n')));
            return;
        }
        // One entry, naming one box. Four lines in room for about one stick out by more than the
        // box's own 14 points.
        QCOMPARE(r.overflows.size(), size_t(1));
        QCOMPARE(r.overflows[0].pastBoxes, 1);
        QVERIFY(r.overflows[0].pastBoxBy > 14);
        // The same finding must also reach the warnings, as a single sentence that names the page.
        QVERIFY2(r.warnings.size() == 1 && r.warnings[0].startsWith(QStringLiteral("Page 1: 1 text past its box, by ")),
                 qPrintable(r.warnings.join(u'\n')));

        Probe probe;
        const QString path = probe.write(r.bytes);
        const QList<test::pdfprobe::Word> words = Probe::words(path);
        const auto neighbour = Probe::find(words, QStringLiteral("NEIGHBOUR"));
        const auto first = Probe::find(words, QStringLiteral("WWWWWWWWWWWWWW"));
        // Both words are needed for their boxes, so the test stops here if either is missing.
        QVERIFY(neighbour && first);
        const QImage page = probe.render(path, 1, 144);
        // The container's first line prints; beside "NEIGHBOUR", where the held lines would run on, is blank.
        const QRectF firstBox = first->box;
        // At 144 dots an inch points are doubled to pixels. This makes the blank check below mean
        // something: had the container printed nothing at all, that check would pass as well.
        QVERIFY(Probe::ink(page, QRect(int(firstBox.left() * 2), int(firstBox.top() * 2), int(firstBox.width() * 2),
                                       int(firstBox.height() * 2))) > 0.05);
        // (The container's 14 points start at its first line's top; a sliver of the second line shows inside.)
        const double below = std::max(neighbour->box.top(), firstBox.top() + 14 + 1);
        // The column centres its nodes, so the longer held text begins further left than
        // "NEIGHBOUR". The rectangle covers that strip, from the left edge of the held text to 3
        // points before the neighbour, where uncut lines would show.
        const QRect beside(int(firstBox.left() * 2), int(below * 2),
                           int((neighbour->box.left() - firstBox.left() - 3) * 2),
                           int((neighbour->box.bottom() - below) * 2));
        // An empty or very thin rectangle would hold no ink whatever was printed, so its size is
        // checked before its content.
        QVERIFY2(beside.width() > 10 && beside.height() > 10,
                 qPrintable(QStringLiteral("%1 x %2").arg(beside.width()).arg(beside.height())));
        QCOMPARE(Probe::ink(page, beside), 0.0);
    }

    // Each bad node falls back, the document is made, and each kind warns once however often it occurs.
    void fallbacksWarnOncePerKind() {
        QTemporaryDir dir;
        const QString brokenLogo = dir.filePath(QStringLiteral("logo.png"));
        QVERIFY(test::writeFile(brokenLogo, "not a picture"));
        Node font = text(QStringLiteral("Fonted"));
        // Font and colour have fields of their own in this generation; the first one reads the
        // font's name from the fill colour.
        font.textFont = QStringLiteral("No Such Font");
        Node colour = text(QStringLiteral("Coloured"));
        colour.textColor = QStringLiteral("red");
        Node logo = node(QStringLiteral("image"));
        logo.valueType = QStringLiteral("Logo");
        logo.width = 40;
        logo.height = 40;
        // The angle is left unset, which is the fourth kind of fault here; the text inside must
        // still print.
        Node turn = holding(QStringLiteral("rotation"), {text(QStringLiteral("Turned"))});
        TemplateModel t = templ(QStringLiteral("JobSheet"), QStringLiteral("A4"),
                                {font, font, colour, colour, logo, logo, turn, turn});
        auto res = test::engine::resources();
        res.logoPath = brokenLogo;
        const auto r = print(t, job_sheet_model::JobSheetModel{}, res);
        QVERIFY2(r.ok(), qPrintable(r.error));
        // Eight faulty nodes, each kind twice, give four warnings.
        QCOMPARE(r.warnings.size(), 4);
        Probe probe;
        const QString shown = test::engine::pageTexts(probe, r.bytes)[0];
        // The logo has no text to look for, so the other three nodes show that their content
        // survived the fallback.
        for (const char* w : {"Fonted", "Coloured", "Turned"}) QVERIFY(shown.contains(QLatin1String(w)));
    }

    // 10 labels, 2 a row, in a 500 × 700 content area: cells 250 wide and 140 high.
    void labelCellsShareThePage() {
        TemplateModel t = templ(QStringLiteral("Barcode"), QStringLiteral("A4"), {text(QStringLiteral("Lbl"))});
        t.noOfItemPerPage = 10;
        t.noOfItemPerRow = 2;
        // The paddings are in millimetres and apply on both sides. The 95.28 points left of the
        // width make 47.64 a side, about 16.8 mm. Two cells then share 500 points, and the five
        // rows share 700.
        t.horizontalPadding = (595.2756 - 500) / 2 / pdf::kPointsPerMm;
        t.verticalPadding = (841.8898 - 700) / 2 / pdf::kPointsPerMm;
        t.aspectRatio = 3;  // not read on A4
        barcode_item_model::BarcodeItemModel item;
        item.labelCount = 10;
        const auto r = print(t, QList<barcode_item_model::BarcodeItemModel>{item});
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        QList<test::pdfprobe::Word> words = Probe::words(probe.write(r.bytes));
        QCOMPARE(words.size(), 10);
        // Sorting by height puts the first row in front and the last row at the end. The order
        // within a row is left open, which is why the sideways distance is taken without its sign.
        std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.box.top() < b.box.top(); });
        // From the first of five rows to the last there are four steps of 140 points, 560 in all.
        QVERIFY2(qAbs((words[9].box.top() - words[0].box.top()) - 4 * 140) < 0.5,
                 qPrintable(QString::number(words[9].box.top() - words[0].box.top())));
        QVERIFY2(qAbs(qAbs(words[1].box.center().x() - words[0].box.center().x()) - 250) < 0.5,
                 qPrintable(QString::number(words[1].box.center().x() - words[0].box.center().x())));
    }

    // 3 + 2 labels at 4 a page: the second page holds one label and three blank cells.
    void labelsFillPagesWithBlanks() {
        TemplateModel t = templ(QStringLiteral("Barcode"), QStringLiteral("A4"),
                                {text(QStringLiteral("n"), QStringLiteral("$itemName"))});
        t.noOfItemPerPage = 4;
        t.noOfItemPerRow = 2;
        t.horizontalPadding = 10;
        t.verticalPadding = 10;
        barcode_item_model::BarcodeItemModel a, b;
        a.itemName = QStringLiteral("Apple");
        a.labelCount = 3;
        b.itemName = QStringLiteral("Berry");
        b.labelCount = 2;
        const auto r = print(t, QList<barcode_item_model::BarcodeItemModel>{a, b});
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QString path = probe.write(r.bytes);
        // The comparison below relies on the words coming in reading order: by page, then by row,
        // then from left to right.
        QList<test::pdfprobe::Word> words = Probe::words(path);
        words.removeIf([](const auto& w) { return w.text == QLatin1String("n"); });  // the titles
        QCOMPARE(Probe::pageSizes(path).size(), 2);
        QStringList first, second;
        for (const auto& w : words) (w.page == 1 ? first : second).append(w.text);
        // Labels run on from one item to the next without a break: the first Berry takes the
        // fourth cell of page 1 and the second opens page 2.
        QCOMPARE(first, (QStringList{"Apple", "Apple", "Apple", "Berry"}));
        QCOMPARE(second, QStringList{"Berry"});
        // The lone label keeps the cell of a full page: the same place as the first label of page 1.
        QCOMPARE(words.last().box.topLeft().toPoint(), words.first().box.topLeft().toPoint());
    }

    // Five copies at 2 a page need 3 bounded pages of 50 × 25 mm, or 141.73 × 70.87 points, and
    // the last one stays full size with a single label. Unbounded, a cell is 141.73 × 0.5 = 70.87
    // high, so the one page is 354.33.
    void customLabelPages_data() {
        QTest::addColumn<bool>("endless");
        QTest::addColumn<QList<QSizeF>>("sizes");
        const double w = 50 * pdf::kPointsPerMm, h = 25 * pdf::kPointsPerMm;
        QTest::newRow("bounded") << false << QList<QSizeF>{{w, h}, {w, h}, {w, h}};
        // One page for all five labels, each cell half as high as wide (height over width 0.5).
        QTest::newRow("unbounded") << true << QList<QSizeF>{{w, 5 * w * 0.5}};
    }
    void customLabelPages() {
        QFETCH(bool, endless);
        QFETCH(QList<QSizeF>, sizes);
        TemplateModel t = templ(QStringLiteral("JobSheetLabel"), QStringLiteral("Custom"),
                                {text(QStringLiteral("J"), QStringLiteral("$jobSheetNo"))});
        t.pageWidth = 50;
        t.height = 25;
        // With this set, the page height and the labels a page above and below no longer split the
        // sheet; the height grows with the number of copies.
        t.isHeightInfinity = endless;
        t.noOfItemPerPage = 2;
        t.aspectRatio = 0.5;
        job_sheet_model::BarcodeJobSheetModel label;
        label.copies = 5;
        label.jobSheet.jobSheetNo = QStringLiteral("JS-42");
        const auto r = print(t, QList<job_sheet_model::BarcodeJobSheetModel>{label});
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QString path = probe.write(r.bytes);
        const auto got = Probe::pageSizes(path);
        // The numbers must agree before the pages are compared one by one.
        QCOMPARE(got.size(), sizes.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            QVERIFY2(qAbs(got[i].width() - sizes[i].width()) < 0.05 && qAbs(got[i].height() - sizes[i].height()) < 0.05,
                     qPrintable(QStringLiteral("%1 x %2").arg(got[i].width()).arg(got[i].height())));
        }
        // Counted over all pages, so each copy has to print once, whichever page it is on.
        QCOMPARE(Probe::text(path).count(QLatin1String("JS-42")), 5);
    }

    // The margin of roll and custom label pages is in millimetres; a roll keeps 25 mm free on its right.
    void labelMarginsInMillimetres_data() {
        // The margin shifts the text down but not sideways. On the roll the centre is 55 / 2 =
        // 27.5 mm without a margin and 4 + 47 / 2 = 27.5 mm with one of 4 mm. The 4 mm show only
        // in the top, at 11.34 points.
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("margin");
        QTest::addColumn<QPointF>("centre");  // of the label's text, in points from the page's top left
        const double mm = pdf::kPointsPerMm;
        // One column of square cells: the text sits centred across its cell, at the cell's top.
        QTest::newRow("custom, 5 mm") << "Custom" << 5.0 << QPointF(25 * mm, 5 * mm);
        QTest::newRow("roll, no margin") << "Roll80" << 0.0 << QPointF((80 - 25) * mm / 2, 0);
        QTest::newRow("roll, 4 mm") << "Roll80" << 4.0 << QPointF(4 * mm + (80 - 8 - 25) * mm / 2, 4 * mm);
    }
    void labelMarginsInMillimetres() {
        QFETCH(QString, format);
        QFETCH(double, margin);
        QFETCH(QPointF, centre);
        TemplateModel t = templ(QStringLiteral("JobSheetLabel"), format, {text(QStringLiteral("Label"))});
        // Set for each row, but only the custom format takes its page from them; the expected
        // centres of the roll come from its own 80 mm.
        t.pageWidth = 50;
        t.height = 60;
        t.margin = margin;
        t.noOfItemPerPage = 1;
        job_sheet_model::BarcodeJobSheetModel label;
        label.copies = 1;
        const auto r = print(t, QList<job_sheet_model::BarcodeJobSheetModel>{label});
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QList<test::pdfprobe::Word> words = Probe::words(probe.write(r.bytes));
        // One copy at one label a page leaves a single word in the document, so its box can be
        // taken without a search.
        QCOMPARE(words.size(), 1);
        const QRectF box = words.first().box;
        QVERIFY2(qAbs(box.center().x() - centre.x()) < 1.5,
                 qPrintable(QStringLiteral("centre x %1, expected %2").arg(box.center().x()).arg(centre.x())));
        // The glyphs start a little below the line's top.
        QVERIFY2(box.top() >= centre.y() - 0.5 && box.top() < centre.y() + 4,
                 qPrintable(QStringLiteral("top %1, expected %2").arg(box.top()).arg(centre.y())));
    }
};

KEMORA_TEST_MAIN(TestTemplateV2Documents)
}  // namespace tst_template_v2
#include "tst_template_v2.moc"
