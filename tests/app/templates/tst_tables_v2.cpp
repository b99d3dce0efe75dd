// The tables of second-generation documents, printed end to end and read back with poppler: invoice
// pages and rolls, the HSN tax tables, the purchase tax rows, voucher, job-sheet and kitchen-ticket tables.
#include "app/templates/second_generation/pdf/pdf_product_table_helper.h"
#include "app/templates/second_generation/pdf/template_node_renderer.h"
#include "tests/app/templates/v2_fixtures.h"
#include "tests/support/test_main.h"

#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_tables_v2 {
using namespace kemora;
using namespace kemora::test::v2;
using kemora::test::pdfprobe::Probe;
using kemora::test::pdfprobe::Word;

namespace {

// A table column of a test template. `value` is the text printed in the body cells, with
// placeholders such as `$sNo`; `width` weighs the column against its neighbours. `title` reaches
// the node only when one is given, so a column made without one keeps whatever `node()` sets up by
// default.
Node column(const QString& value, double width = 1, const QString& title = {}) {
    Node c = node(QStringLiteral("tbHead"), value + title);
    c.value = value;
    c.width = width;
    if (!title.isEmpty()) c.title = title;
    return c;
}

// The children are the columns from left to right, and `styles` carries the `headerStyle`,
// `itemStyle` and `footerStyle` nodes. Both lists are taken by value and moved into the node.
// Without styles the table prints with the defaults.
Node table(QList<Node> columns, QList<Node> styles = {}) {
    Node t = node(QStringLiteral("table"));
    t.children = std::move(columns);
    t.tableStyles = std::move(styles);
    return t;
}

// The words of one printed row: those whose middle is level with `anchor`'s, left to right.
QList<Word> rowWords(const QList<Word>& words, const Word& anchor) {
    QList<Word> row;
    for (const Word& w : words)
        if (w.page == anchor.page && std::abs(w.box.center().y() - anchor.box.center().y()) < 2.5) row.append(w);
    // The words come in the order of extraction, not of the print, so the row is sorted by left
    // edge before a test compares it as text. The anchor lies level with itself and is therefore
    // part of the row.
    std::sort(row.begin(), row.end(), [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
    return row;
}

// Joins the row with ", " between words, not between cells: a cell that holds "Round off" gives
// two entries, so its row reads "Round, off, 0.40". Expected strings in the tests are written that
// way.
QString rowOf(const QList<Word>& words, const Word& anchor) {
    QStringList texts;
    for (const Word& w : rowWords(words, anchor)) texts << w.text;
    return texts.join(QStringLiteral(", "));
}

// The lowest of the words `text` on their page.
std::optional<Word> lowestWord(const QList<Word>& words, const QString& text) {
    // Page coordinates grow downwards, so the largest top is the lowest word. Pages are not
    // compared, so the list should hold the words of one page. The result is empty when the text
    // does not occur, and of two words with the same top the first is kept.
    std::optional<Word> lowest;
    for (const Word& w : words)
        if (w.text == text && (!lowest || w.box.top() > lowest->box.top())) lowest = w;
    return lowest;
}

QList<Word> onPage(const QList<Word>& words, int page) {
    QList<Word> out;
    for (const Word& w : words)
        if (w.page == page) out.append(w);
    return out;
}

// Page 0 means any page. The match is on the whole word, which the tests rely on: "HSN1" must not
// be found in "HSN11", nor "20" in "20.00".
bool hasWord(const QList<Word>& words, const QString& text, int page = 0) {
    return Probe::find(words, text, page).has_value();
}

// Counts whole-word matches with the same meaning of page 0 as `hasWord`. It serves where a second
// copy would be an error, such as a running total printed twice.
qsizetype countWord(const QList<Word>& words, const QString& text, int page = 0) {
    return std::count_if(words.begin(), words.end(),
                         [&](const Word& w) { return w.text == text && (page == 0 || w.page == page); });
}

// Number, name, quantity and amount, with the tax rows.
Node invoiceTable() {
    Node t = table({column(QStringLiteral("$sNo")), column(QStringLiteral("$itemName"), 3),
                    column(QStringLiteral("$quantity")), column(QStringLiteral("$totalAmount"), 2)});
    // Asks for the sub-total, tax and round-off rows around the grand totals. Tests that look only
    // at the item lines build their own table and leave this alone.
    t.showTax = true;
    return t;
}

// The treatment is set on the sale and on its tax data, so the two agree whichever one a table
// reads. The tax lines of the fixture are replaced by a single CGST line of 9 % and 90.00, a fixed
// amount that does not grow with `lines`.
sale_model::SaleModel saleWithTax(int lines, const QString& gstType) {
    sale_model::SaleModel sale = test::engine::saleWithLines(lines);
    sale.gstType = gstType;
    sale.taxData->taxTreatment = gstType;
    sale_model::TaxLine cgst;
    cgst.title = QStringLiteral("CGST");
    cgst.percentage = 9;
    cgst.amount = 90;
    sale.taxData->taxLines = {cgst};
    return sale;
}

// The line table of `lines` lines on `format`, 10 lines a page.
templates::first_generation::DocumentResult printInvoice(const QString& format, int lines) {
    // The limit of 10 splits a sheet into pages: 25 lines on A4 give 10, 10 and 5. A roll is
    // handed the same limit and still prints on one page, which `rollListsEveryLine` checks.
    TemplateModel t = templ(QStringLiteral("Invoice"), format, {invoiceTable()});
    t.itemLinePerPage = 10;
    return print(t, saleWithTax(lines, QStringLiteral("LGST")));
}

// Writes the document through the probe and reads its words back. Tests that also look at pixels
// call `write` themselves, because they need the path for `render` as well.
QList<Word> printed(Probe& probe, const templates::first_generation::DocumentResult& r) {
    return Probe::words(probe.write(r.bytes));
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot ending in `_data`
// supplies the rows for the slot of the same name. `Q_OBJECT` in a .cpp file is the reason for the
// `.moc` include at the end of the file; without it the meta-object code would be missing at link
// time.
class TestTablesV2 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this slot once before the first test. The engine has to be installed before
    // any `print`, so a test slot may count on it even when it is run alone.
    void initTestCase() { templates::second_generation::installSecondGenerationEngine(); }

    // 25 lines at 10 a page: page 3 numbers its rows 21 to 25; pages 1 and 2 show their own running totals;
    // the grand totals, the tax rows and the round-off (under the grand totals) only on page 3.
    void invoicePages() {
        const auto r = printInvoice(QStringLiteral("A4"), 25);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.pageCount, 3);
        Probe probe;
        const QList<Word> words = printed(probe, r);
        // Row numbers count through the whole document and do not restart: page 3 holds the lines
        // with index 20 to 24, numbered 21 to 25. The number is passed as the message, so a
        // failure tells which row is missing.
        for (int n = 21; n <= 25; ++n) QVERIFY2(hasWord(words, QString::number(n), 3), qPrintable(QString::number(n)));
        // The neighbours of the page breaks: 20 belongs to the last row of page 2, and 11 to the
        // first row of page 2. An off-by-one in the slicing would put one of them on the wrong
        // page.
        QVERIFY(!hasWord(words, QStringLiteral("20"), 3));
        QVERIFY(!hasWord(words, QStringLiteral("11"), 1));
        for (int page : {1, 2}) {
            // Finds the running total by its amount: ten lines at 200.00 make 2000.00. The words
            // "Page" and "Total" would be poorer anchors, since they can occur elsewhere on a
            // page.
            const auto label = Probe::find(words, QStringLiteral("2000.00"), page);
            QVERIFY(label);
            // The running totals of the page's ten lines: 20 units, 2000.00.
            QCOMPARE(rowOf(words, *label).section(QStringLiteral(", "), 0, 4),
                     QStringLiteral("Page, %1, Total, 20.00, 2000.00").arg(page));
            // The amount may stand once on the page. The sub-total and round-off rows must be
            // missing here, as they belong to the whole document and appear with the grand totals.
            QCOMPARE(countWord(words, QStringLiteral("2000.00"), page), 1);
            QVERIFY(!hasWord(words, QStringLiteral("Sub"), page));
            QVERIFY(!hasWord(words, QStringLiteral("Round"), page));
        }
        // The grand quantity is 25 lines of 2 units, 50.00. The amount beside it is not a sum of
        // the lines, which would be 25 × 200 = 5000.00: 1250.05 is the sale's own total, and the
        // roll of 15 lines prints the same figure.
        const auto grand = Probe::find(words, QStringLiteral("50.00"), 3);
        QVERIFY(grand);
        QCOMPARE(rowOf(words, *grand), QStringLiteral("Total, 50.00, 1250.05"));
        const auto sub = Probe::find(words, QStringLiteral("Sub"), 3);
        QVERIFY(sub);
        QVERIFY(hasWord(words, QStringLiteral("400.00"), 3));  // the taxable value beside it
        const auto cgst = Probe::find(words, QStringLiteral("@9.0%"), 3);
        QVERIFY(cgst);
        QCOMPARE(rowOf(words, *cgst), QStringLiteral("CGST, @9.0%, 90.00"));
        const auto round = Probe::find(words, QStringLiteral("Round"), 3);
        QVERIFY(round);
        QCOMPARE(rowOf(words, *round), QStringLiteral("Round, off, 0.40"));
        // Pins the vertical order: sub-total above the grand totals, round-off below them. The
        // words alone would also be found if the rows were swapped.
        QVERIFY(round->box.top() > grand->box.bottom());
        QVERIFY(sub->box.top() < grand->box.top());
    }

    // A hidden line is neither listed nor numbered on a page; a variable product's variations stand
    // under its name, two points smaller.
    void hiddenLinesAndVariations() {
        sale_model::SaleModel sale = saleWithTax(3, QStringLiteral("LGST"));
        QList<sale_model::ItemLine> lines = *sale.itemLines;
        lines[1].isHidden = true;
        lines[1].product->name = QStringLiteral("Secret");
        lines[2].product->name = QStringLiteral("Shirt");
        lines[2].product->isVariable = true;
        product_variation_model::Variation colour;
        colour.value = QStringLiteral("Red");
        // The variation holds the value, "Red", and the model assigned to its `id` holds the name,
        // "Colour". Together they print as "Colour: Red" under the product's name.
        VariationModel kind;
        kind.name = QStringLiteral("Colour");
        colour.id = kind;
        lines[2].variationId->variation1 = colour;
        sale.itemLines = lines;
        TemplateModel t = templ(QStringLiteral("Invoice"), QStringLiteral("A4"),
                                {table({column(QStringLiteral("$sNo")), column(QStringLiteral("$itemName"), 3)})});
        t.itemLinePerPage = 10;
        const auto r = print(t, sale);
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QList<Word> words = printed(probe, r);
        QVERIFY(!hasWord(words, QStringLiteral("Secret")));
        const auto shirt = Probe::find(words, QStringLiteral("Shirt"));
        // One "Widget" is left to find, because the other two lines were renamed above. It anchors
        // the row that must carry number 1.
        const auto widget = Probe::find(words, QStringLiteral("Widget"));
        QVERIFY(shirt && widget);
        QVERIFY(rowOf(words, *widget).startsWith(QLatin1String("1, ")));
        const auto red = Probe::find(words, QStringLiteral("Red"));
        QVERIFY(red);
        // The one point of slack allows for word boxes of neighbouring text lines that touch or
        // overlap slightly, since a box covers the height of the font and not just of the letters.
        QVERIFY(red->box.top() >= shirt->box.bottom() - 1);
        QVERIFY2(red->box.height() < shirt->box.height(), "two points smaller");
        QCOMPARE(rowOf(words, *Probe::find(words, QStringLiteral("Colour:"))), QStringLiteral("Colour:, Red"));
        // The row of the variable line holds the number 2: the hidden line took no number.
        QVERIFY(hasWord(words, QStringLiteral("2")));
        // Three lines went in and two were printed, so a 3 would mean that the hidden line had
        // used up a number.
        QVERIFY(!hasWord(words, QStringLiteral("3")));
    }

    // A roll lists every line on its one page with the grand totals and the tax rows.
    void rollListsEveryLine() {
        const auto r = printInvoice(QStringLiteral("Roll80"), 15);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.pageCount, 1);
        Probe probe;
        const QList<Word> words = printed(probe, r);
        // The 15 lines exceed the template's 10 a page, so rows 11 to 15 are missing if the page
        // limit is applied to a roll.
        for (int n = 1; n <= 15; ++n) QVERIFY2(hasWord(words, QString::number(n)), qPrintable(QString::number(n)));
        QCOMPARE(countWord(words, QStringLiteral("Widget")), 15);
        // 15 lines of 2 units give 30.00. The amount is again the sale's own total and not 15 ×
        // 200.
        const auto grand = Probe::find(words, QStringLiteral("30.00"));
        QVERIFY(grand);
        QCOMPARE(rowOf(words, *grand), QStringLiteral("Total, 30.00, 1250.05"));
        QVERIFY(hasWord(words, QStringLiteral("Sub")));
        QVERIFY(hasWord(words, QStringLiteral("Round")));
    }

    // The separate-name layout puts the name on a row of its own above the line's values, both rows on
    // the line's background; the combined layout keeps them on one row.
    void separateNames_data() {
        QTest::addColumn<bool>("separate");
        QTest::newRow("separate") << true;
        QTest::newRow("combined") << false;
    }
    void separateNames() {
        QFETCH(bool, separate);
        Node item = node(QStringLiteral("itemStyle"));
        // This one switch is what the two data rows vary. Colour, columns and sale stay the same,
        // so a difference in the print comes from the layout alone.
        item.tableItemNameIsSeparate = separate;
        item.tableItemBgColor = QStringLiteral("0xFF00FF00");
        Node t = table({column(QStringLiteral("$itemName"), 3), column(QStringLiteral("$quantity"))},
                       {node(QStringLiteral("headerStyle")), item, node(QStringLiteral("footerStyle"))});
        // With the border off, no grid line can fall on the pixels sampled below and be taken for
        // the background.
        t.showTableBorder = false;
        const auto r =
            print(templ(QStringLiteral("Invoice"), QStringLiteral("A4"), {t}), saleWithTax(1, QStringLiteral("LGST")));
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QString path = probe.write(r.bytes);
        const QList<Word> words = Probe::words(path);
        const auto name = Probe::find(words, QStringLiteral("Widget"));
        const auto quantity = Probe::find(words, QStringLiteral("2.0"));
        QVERIFY(name && quantity);
        // In the separate layout the name must stand alone on its row, and the quantity must start
        // below it. In the combined layout both are words of one row.
        if (separate) {
            QVERIFY2(quantity->box.top() >= name->box.bottom(), "the values sit under the name");
            QCOMPARE(rowOf(words, *name), QStringLiteral("Widget"));
        } else {
            QCOMPARE(rowOf(words, *name), QStringLiteral("Widget, 2.0"));
        }
        // Green behind the name's row and behind the values' row (right of each text, inside its cell).
        const QImage page = probe.render(path);
        // Word positions serve directly as pixel positions, so the page is rendered at one pixel
        // per point. Three pixels to the right of a word is past its last letter but still inside
        // the cell. The limits tell green from white paper, whose red is 255, and leave room for
        // small colour shifts in rendering.
        for (const Word& w : {*name, *quantity}) {
            const QColor behind = page.pixelColor(int(w.box.right()) + 3, int(w.box.center().y()));
            QVERIFY2(behind.green() > 200 && behind.red() < 60, qPrintable(w.text + ' ' + behind.name()));
        }
    }

    // The HSN tax table of a local and of an integrated supply, on sheets and on a roll.
    void taxTableRows_data() {
        // One row per supply and paper. `row` and `total` are compared word by word through
        // `rowOf`; `label` is a word of the heading that shows which layout was chosen; `purchase`
        // selects the document type. The plain literals are turned into QString by Qt Test.
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("purchase");
        // A local supply halves the tax: 18 % and 180.00 become 9 % and 90.00 twice, followed by
        // the full 180.00. The first rate prints with one decimal and the second with two, and the
        // expected text holds both forms. The purchase rows expect the same text as the sales
        // rows, since both documents share the tax data.
        QTest::newRow("purchase local") << "LGST"
                                        << "A4"
                                        << "8471, 1000.00, 9.0%, 90.00, 9.00%, 90.00, 180.00"
                                        << "Total, 1000.00, 90.00, 90.00, 180.00"
                                        << "Central" << true;
        QTest::newRow("purchase integrated") << "IGST"
                                             << "A4"
                                             << "8471, 1000.00, 18.0%, 180.00, 180.00"
                                             << "Total, 1000.00, 180.00, 180.00"
                                             << "Integrated" << true;
        QTest::newRow("local") << "LGST"
                               << "A4"
                               << "8471, 1000.00, 9.0%, 90.00, 9.00%, 90.00, 180.00"
                               << "Total, 1000.00, 90.00, 90.00, 180.00"
                               << "Central" << false;
        QTest::newRow("integrated") << "IGST"
                                    << "A4"
                                    << "8471, 1000.00, 18.0%, 180.00, 180.00"
                                    << "Total, 1000.00, 180.00, 180.00"
                                    << "Integrated" << false;
        // "Domestic" takes the integrated layout: one rate of 18 % and one tax amount, not two
        // halves.
        QTest::newRow("domestic") << "Domestic"
                                  << "A5"
                                  << "8471, 1000.00, 18.0%, 180.00, 180.00"
                                  << "Total, 1000.00, 180.00, 180.00"
                                  << "Integrated" << false;
        // A roll has no taxable value column. The code and the whole rate, "@18.0%", stand
        // together, followed by the amounts, and the headings use the short names such as "SGST".
        QTest::newRow("roll local") << "LGST"
                                    << "Roll80"
                                    << "8471, @18.0%, 90.00, 90.00, 180.00"
                                    << "Total, 90.00, 90.00, 180.00"
                                    << "SGST" << false;
        // Here the entry's row ends in two amounts, while the totals row carries one. The expected
        // text therefore differs in shape from that of the sheets.
        QTest::newRow("roll integrated") << "IGST"
                                         << "Roll80"
                                         << "8471, @18.0%, 180.00, 180.00"
                                         << "Total, 180.00"
                                         << "IGST" << false;
    }
    void taxTableRows() {
        QFETCH(QString, gstType);
        QFETCH(QString, format);
        QFETCH(QString, row);
        QFETCH(QString, total);
        QFETCH(QString, label);
        QFETCH(bool, purchase);
        sale_model::SaleModel sale = saleWithTax(1, gstType);
        // One entry with round figures, so that each printed amount can be worked out by hand: 18
        // % of 1000 is 180. The totals on the tax data are set separately below, as the totals row
        // prints them and they must match the entry.
        sale_model::TaxIdSummary entry;
        entry.taxId = QStringLiteral("8471");
        entry.taxPercentage = 18;
        entry.taxableAmount = 1000;
        entry.taxAmount = 180;
        sale.taxData->taxIdSummary = {entry};
        sale.taxData->totalTaxableAmount = 1000;
        sale.taxData->totalTaxAmount = 180;
        purchase_model::PurchaseModel bought;
        bought.gstType = gstType;
        bought.taxData = sale.taxData;
        bought.itemLines = QList<purchase_model::ItemLine>{purchase_model::ItemLine{}};
        // Small type, so that a code and its rate stay on one line on the narrow rolls.
        Node small = node(QStringLiteral("itemStyle"));
        small.fontSize = 7;
        Node taxTable = node(QStringLiteral("taxTable"));
        taxTable.tableStyles = QList<Node>{small};
        // Both branches yield the same result type and just one of them prints. The checks that
        // follow are shared, which holds the purchase's table to the same text as the sale's.
        const auto r = purchase ? print(templ(QStringLiteral("PurchaseVoucher"), format, {taxTable}), bought)
                                : print(templ(QStringLiteral("Invoice"), format, {taxTable}), sale);
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QList<Word> words = printed(probe, r);
        const auto code = Probe::find(words, QStringLiteral("8471"));
        QVERIFY(code);
        QCOMPARE(rowOf(words, *code), row);
        QVERIFY(hasWord(words, label));
        // The lowest "Total" belongs to the totals row. Taking the first one could pick up the
        // same word higher up, for example in a heading.
        const auto totals = lowestWord(words, QStringLiteral("Total"));
        QVERIFY(totals);
        QCOMPARE(rowOf(words, *totals), total);
        // An integrated supply must not show the heading of the local split under either name, the
        // long one of the sheets or the short one of the rolls.
        if (label == QLatin1String("Integrated") || label == QLatin1String("IGST")) {
            QVERIFY(!hasWord(words, QStringLiteral("Central")));
            QVERIFY(!hasWord(words, QStringLiteral("CGST")));
        }
    }

    // 23 HSN entries at 10 a page after two item pages: the extra tax pages list entries 1–10, 11–20 and
    // 21–23, each with the whole document's totals; the tax table on the last item page lists none.
    void taxPagesSliceTheEntries() {
        sale_model::SaleModel sale = test::engine::saleWithLines(20, 23);
        // Fixes the document's tax total at a value the test can count. The table is that of a
        // local supply, so 180.00 appears in the full tax column beside two halves of 90.00.
        sale.taxData->totalTaxAmount = 180;
        TemplateModel t = templ(QStringLiteral("Invoice"), QStringLiteral("A4"),
                                {table({column(QStringLiteral("$itemName"))}), node(QStringLiteral("taxTable"))});
        t.itemLinePerPage = 10;
        t.hsnLinePerPage = 10;
        // Turns on the extra tax pages. `everyEntryWithoutTaxPages` leaves it alone and gets its
        // entries on the item page instead.
        t.isHsnSummary = true;
        const auto r = print(t, sale);
        QVERIFY2(r.ok(), qPrintable(r.error));
        // 20 item lines at 10 a page make 2 pages, and 23 entries at 10 a page make 3 more. The
        // tax pages are therefore pages 3 to 5.
        QCOMPARE(r.pageCount, 5);
        Probe probe;
        const QList<Word> words = printed(probe, r);
        const QList<QPair<int, int>> slices{{1, 10}, {11, 20}, {21, 23}};
        for (int k = 0; k < 3; ++k) {
            const int page = 3 + k;
            // Each tax page is checked for all 23 entries, both present and absent. On page 4 (k =
            // 1) the slice is 11 to 20, so HSN11 must be found and HSN1 must not.
            for (int n = 1; n <= 23; ++n) {
                const bool shown = n >= slices[k].first && n <= slices[k].second;
                QVERIFY2(hasWord(words, QStringLiteral("HSN%1").arg(n), page) == shown,
                         qPrintable(QStringLiteral("HSN%1 on page %2").arg(n).arg(page)));
            }
            // The whole document's totals: under the slice, and under the "taxTable" node's empty list.
            QCOMPARE(countWord(words, QStringLiteral("180.00"), page), 2);
        }
        // The digits are required so that a heading word "HSN" does not count as an entry. The
        // expression is static, so it is compiled once and used for every word.
        static const QRegularExpression entry(QStringLiteral("^HSN\\d+$"));
        for (int page : {1, 2})
            for (const Word& w : onPage(words, page)) QVERIFY2(!entry.match(w.text).hasMatch(), qPrintable(w.text));
        QVERIFY(hasWord(words, QStringLiteral("Central"), 2));  // its header and totals only
    }

    // Without tax pages of their own the last item page lists every entry, past the lines of a page.
    void everyEntryWithoutTaxPages() {
        sale_model::SaleModel sale = test::engine::saleWithLines(2, 12);
        TemplateModel t = templ(QStringLiteral("Invoice"), QStringLiteral("A4"), {node(QStringLiteral("taxTable"))});
        // A limit below the number of entries makes the case meaningful: with 12 entries and 10 a
        // page, HSN11 and HSN12 show that the limit does not cut the list on an item page.
        t.hsnLinePerPage = 10;
        const auto r = print(t, sale);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.pageCount, 1);
        Probe probe;
        const QList<Word> words = printed(probe, r);
        for (int n = 1; n <= 12; ++n)
            QVERIFY2(hasWord(words, QStringLiteral("HSN%1").arg(n)), qPrintable(QString::number(n)));
    }

    // The purchase's tax rows: the sub-total, the tax lines, then freight, discount and round-off, each
    // left out when it comes to nothing.
    void purchaseTaxRows_data() {
        // `shown` lists words that must be printed, `left` words that must be left out. The
        // amounts are written as 0.0 and not 0, because Qt Test checks the type of each value
        // against its column.
        QTest::addColumn<double>("taxable");
        QTest::addColumn<double>("freight");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("roundOff");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("discount only") << 500.0 << 0.0 << 25.0 << 0.0 << QStringList{"Sub", "(Exc.", "CGST", "Discount"}
                                       << QStringList{"Freight", "Round"};
        // A round-off below zero is still printed, with its sign: -0.5 gives "-0.50". Only a value
        // of zero drops the row.
        QTest::newRow("everything") << 500.0 << 30.0 << 25.0 << -0.5
                                    << QStringList{"Sub", "CGST", "Freight", "Discount", "Round", "-0.50"}
                                    << QStringList{};
        // Without a taxable value the sub-total goes, but the CGST line stays: it comes from the
        // tax lines in the JSON, which are the same for all three rows.
        QTest::newRow("nothing taxable") << 0.0 << 0.0 << 0.0 << 0.0 << QStringList{"CGST"}
                                         << QStringList{"Sub", "Freight", "Discount", "Round"};
    }
    void purchaseTaxRows() {
        QFETCH(double, taxable);
        QFETCH(double, freight);
        QFETCH(double, discount);
        QFETCH(double, roundOff);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, left);
        auto purchase = test::fromJsonText<purchase_model::PurchaseModel>(
            R"({"voucherNo":"PU-1","gstType":"LGST","finalTotal":545,
                "taxData":{"taxTreatment":"LGST","totalTaxAmount":45,"taxLines":[{"title":"CGST","percentage":9,"amount":45}]},
                "itemLines":[{"qty":2,"unit_price":250,"unit_price_inc_tax":272.5,"unit_price_exc_tax":250,"item_tax":22.5,
                              "product":{"name":"Bolt"}}]})");
        // The four amounts under test overwrite what was parsed, so one JSON text serves all the
        // data rows. `finalTotal` stays at 545 and is not adjusted to them; the checks look at
        // which rows appear, not at whether they add up.
        purchase.taxableValue = taxable;
        purchase.freightCharges = freight;
        purchase.discount = discount;
        purchase.roundOffAmount = roundOff;
        Node t = table({column(QStringLiteral("$itemName"), 3), column(QStringLiteral("$totalAmount"))});
        t.showTax = true;
        const auto r = print(templ(QStringLiteral("PurchaseVoucher"), QStringLiteral("A4"), {t}), purchase);
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QList<Word> words = printed(probe, r);
        for (const QString& w : shown) QVERIFY2(hasWord(words, w), qPrintable(w));
        for (const QString& w : left) QVERIFY2(!hasWord(words, w), qPrintable(w));
        // With nothing taxable there is no sub-total row to look up, so the text is compared only
        // when there is one. The label counts as four words: "Sub Total (Exc. Tax)".
        if (taxable > 0) {
            const auto sub = Probe::find(words, QStringLiteral("Sub"));
            QCOMPARE(rowOf(words, *sub), QStringLiteral("Sub, Total, (Exc., Tax), 500.00"));
        }
    }

    // Voucher lines 11 to 13 on page 2; the narration under the payee only in a column of the payee alone.
    void voucherTable_data() {
        QTest::addColumn<QString>("payeeColumn");
        QTest::addColumn<int>("narrations");
        QTest::newRow("payee") << QStringLiteral("$payee") << 3;
        QTest::newRow("payee with words") << QStringLiteral("To $payee") << 0;
    }
    void voucherTable() {
        QFETCH(QString, payeeColumn);
        QFETCH(int, narrations);
        QStringList lines;
        for (int i = 1; i <= 13; ++i)
            lines
                << QStringLiteral(
                       R"({"type":"payment","amount":%2,"narration":"Memo%1","from":{"_id":"b","name":"Bank"},"to":{"_id":"p%1","name":"Payee%1"}})")
                       .arg(i)
                       .arg(i * 100);
        const QByteArray json = QStringLiteral(R"({"voucherNo":"PV-1","type":"payment","transactionLines":[%1]})")
                                    .arg(lines.join(u','))
                                    .toUtf8();
        // The parser gets a pointer into `json`, so the bytes are kept in a named variable that
        // outlives the call.
        const auto voucher = test::fromJsonText<voucher_model::VoucherModel>(json.constData());
        Node item = node(QStringLiteral("itemStyle"));
        item.showNarration = true;
        Node t =
            table({column(QStringLiteral("$sNo")), column(payeeColumn, 3), column(QStringLiteral("$debitAmount"), 2)},
                  {node(QStringLiteral("headerStyle")), item, node(QStringLiteral("footerStyle"))});
        TemplateModel templ_ = templ(QStringLiteral("Voucher"), QStringLiteral("A4"), {t});
        templ_.itemLinePerPage = 10;
        const auto r = print(templ_, voucher);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.pageCount, 2);
        Probe probe;
        const QList<Word> words = printed(probe, r);
        // Amounts are unique to a line: row 11 holds 1100.00. Only the start and the end of the
        // row are compared, because a payee with a narration under it stands higher in its cell
        // and is no longer level with the number and the amount.
        for (int n = 11; n <= 13; ++n) {
            QVERIFY(hasWord(words, QStringLiteral("Payee%1").arg(n), 2));
            const auto amount = Probe::find(words, QStringLiteral("%1.00").arg(n * 100), 2);
            QVERIFY(amount);
            const QString row = rowOf(words, *amount);  // the payee joins it when it has no narration line
            QVERIFY2(row.startsWith(QStringLiteral("%1, ").arg(n)) && row.endsWith(amount->text), qPrintable(row));
        }
        QVERIFY(!hasWord(words, QStringLiteral("Payee10"), 2));
        // The digits after "Memo" lead to the payee of the same line: "Memo11" belongs under
        // "Payee11". The final count also covers the second data row, where the loop finds no
        // narration and would otherwise check nothing.
        qsizetype memos = 0;
        for (const Word& w : onPage(words, 2))
            if (w.text.startsWith(QLatin1String("Memo"))) {
                ++memos;
                const auto payee = Probe::find(words, QStringLiteral("Payee") + w.text.mid(4), 2);
                QVERIFY(payee && w.box.top() >= payee->box.bottom() - 1);  // under its payee
            }
        QCOMPARE(memos, narrations);
    }

    // The table fields of the voucher (and invoice, purchase, job-sheet) tables: the header's fill and
    // text colour, the row colours by `tableItemColorMode`, restarting on every page.
    void voucherRowColours_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QColor>("firstRow");
        QTest::addColumn<QColor>("secondRow");
        // `firstRow` and `secondRow` are the colours expected on the first two rows of a page.
        // "Odd Row" puts the first colour, green, on rows 1 and 3 and yellow on the others; "Even
        // Row" swaps them.
        QTest::newRow("Odd Row") << QStringLiteral("Odd Row") << QColor(0, 255, 0) << QColor(255, 255, 0);
        QTest::newRow("Even Row") << QStringLiteral("Even Row") << QColor(255, 255, 0) << QColor(0, 255, 0);
        QTest::newRow("All Row") << QStringLiteral("All Row") << QColor(0, 255, 0) << QColor(0, 255, 0);
        // The mode is matched by its exact case. "odd row" is not recognised, so all rows take the
        // first colour, as they do with "All Row".
        QTest::newRow("other word") << QStringLiteral("odd row") << QColor(0, 255, 0) << QColor(0, 255, 0);
    }
    void voucherRowColours() {
        QFETCH(QString, mode);
        QFETCH(QColor, firstRow);
        QFETCH(QColor, secondRow);
        QStringList lines;
        for (int i = 1; i <= 12; ++i)
            lines
                << QStringLiteral(
                       R"({"type":"payment","amount":%1,"from":{"_id":"b","name":"Bank"},"to":{"_id":"p%1","name":"P%1"}})")
                       .arg(i);
        const QByteArray json = QStringLiteral(R"({"voucherNo":"PV-2","type":"payment","transactionLines":[%1]})")
                                    .arg(lines.join(u','))
                                    .toUtf8();
        const auto voucher = test::fromJsonText<voucher_model::VoucherModel>(json.constData());
        Node header = node(QStringLiteral("headerStyle"));
        header.tableHeaderBgColor = QStringLiteral("0xFF0000FF");
        header.tableHeaderTextColor = QStringLiteral("0xFFFF0000");
        Node item = node(QStringLiteral("itemStyle"));
        item.tableItemColorMode = mode;
        item.tableItemBgColor = QStringLiteral("0xFF00FF00");
        item.tableItemBgColor2 = QStringLiteral("0xFFFFFF00");
        // Set to the opposite of what most data rows ask for, so a table that read this field by
        // mistake would show the wrong colours in the "Odd Row" case.
        item.yAlignment = QStringLiteral("Even Row");  // the kitchen ticket's field: not read here
        Node t = table(
            {column(QStringLiteral("$payee"), 3, QStringLiteral("Payee")), column(QStringLiteral("$debitAmount"))},
            {header, item, node(QStringLiteral("footerStyle"))});
        t.showTableBorder = false;
        TemplateModel templ_ = templ(QStringLiteral("Voucher"), QStringLiteral("A4"), {t});
        templ_.itemLinePerPage = 10;
        const auto r = print(templ_, voucher);
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QString path = probe.write(r.bytes);
        const QList<Word> words = Probe::words(path);
        for (const auto& [pageNo, first, second] : {std::tuple{1, QStringLiteral("P1"), QStringLiteral("P2")},
                                                    std::tuple{2, QStringLiteral("P11"), QStringLiteral("P12")}}) {
            // A structured binding cannot be captured by a lambda in C++17, so the page number is
            // copied into a plain variable for `colourRight` to use.
            const int page = pageNo;
            const QImage image = probe.render(path, page);
            // Samples the background just right of a word. A missing word yields an invalid
            // colour, which fails the comparison instead of dereferencing an empty result.
            const auto colourRight = [&](const QString& text) {
                const auto w = Probe::find(words, text, page);
                return w ? image.pixelColor(int(w->box.right()) + 3, int(w->box.center().y())) : QColor();
            };
            // The heading "Payee" is a whole word of its own, distinct from names such as P1. It
            // is looked up on both pages, so the header and its fill must be repeated on page 2.
            QCOMPARE(colourRight(QStringLiteral("Payee")), QColor(0, 0, 255));
            QCOMPARE(colourRight(first), firstRow);
            QCOMPARE(colourRight(second), secondRow);
        }
    }

    // Problems cut at the commas, trimmed and numbered; on the last page the free room is one cell.
    void jobSheetTable() {
        // The text has leading spaces, a space before a comma and an item without a space after
        // its comma, so both ends of a problem have to be trimmed.
        auto sheet = test::fromJsonText<job_sheet_model::JobSheetModel>(
            R"({"jobSheetNo":"JS-1","problemReportedByTheCustomer":"   No power , Cracked screen,Dead"})");
        Node item = node(QStringLiteral("itemStyle"));
        Node problem = column(QStringLiteral("$itemName"), 4, QStringLiteral("Problem"));
        // Left alignment makes the left edges comparable. With centred text they would depend on
        // the length of each problem.
        problem.tableItemTextAlign = QStringLiteral("Left");
        Node t = table({column(QStringLiteral("#$sNo"), 1, QStringLiteral("No")), problem,
                        column(QStringLiteral("Fixed $sNo"), 2, QStringLiteral("Done"))},
                       {node(QStringLiteral("headerStyle")), item, node(QStringLiteral("footerStyle"))});
        TemplateModel templ_ = templ(QStringLiteral("JobSheet"), QStringLiteral("A4"), {t});
        templ_.itemLinePerPage = 10;
        const auto r = print(templ_, sheet);
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QList<Word> words = printed(probe, r);
        // The row is anchored at "power" because "No" is also the title of the first column and
        // would be found in the header first.
        const auto first = std::find_if(words.begin(), words.end(), [](const Word& w) { return w.text == "power"; });
        QVERIFY(first != words.end());
        QCOMPARE(rowOf(words, *first), QStringLiteral("#1, No, power, Fixed, 1"));
        const auto second = Probe::find(words, QStringLiteral("Cracked"));
        QCOMPARE(rowOf(words, *second), QStringLiteral("#2, Cracked, screen, Fixed, 2"));
        const auto third = Probe::find(words, QStringLiteral("Dead"));
        QCOMPARE(rowOf(words, *third), QStringLiteral("#3, Dead, Fixed, 3"));
        // Trimmed: every problem starts at the column's left edge.
        const Word firstProblem = rowWords(words, *first).at(1);
        QCOMPARE(firstProblem.text, QStringLiteral("No"));
        QVERIFY(std::abs(firstProblem.box.left() - third->box.left()) < 0.5);
        QVERIFY(std::abs(second->box.left() - third->box.left()) < 0.5);
        // The footer keeps the column's words without the number; it stands the free room below the rows.
        const auto footerFixed =
            std::find_if(words.rbegin(), words.rend(), [](const Word& w) { return w.text == "Fixed"; });
        QVERIFY(footerFixed->box.top() > third->box.bottom());
        QCOMPARE(rowOf(words, *footerFixed), QStringLiteral("#, Fixed"));
        const double room = footerFixed->box.top() - third->box.bottom();
        // With 10 lines a page and 3 problems, 7 lines are free at 23 points each: 7 × 23 = 161.
        // The gap measured between the words also includes the space around the text, so up to 20
        // points more are allowed.
        QVERIFY2(room > 7 * 23 && room < 7 * 23 + 20, qPrintable(QString::number(room)));
    }

    // The free room under the problems: on the last page (and on rolls) one cell in the first column as
    // high as the free room; on other pages a cell in every column, 100 points high.
    void jobSheetFillerRow_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<int>("cells");
        QTest::addColumn<double>("height");
        // A height of 0.0 on the last page although it lists just 2 problems: the free room is
        // reckoned from all 12 problems against the 10 lines of a page, not from those on this
        // page. The first page has a fixed height and a cell for each of the 3 columns.
        QTest::newRow("last page") << "A4" << 1 << 1 << 0.0;
        QTest::newRow("roll") << "Roll80" << 0 << 1 << 0.0;
        QTest::newRow("first page") << "A4" << 0 << 3 << 100.0;
    }
    void jobSheetFillerRow() {
        QFETCH(QString, format);
        QFETCH(int, pageIndex);
        QFETCH(int, cells);
        QFETCH(double, height);
        job_sheet_model::JobSheetModel sheet;
        QStringList problems;
        for (int i = 1; i <= 12; ++i) problems << QStringLiteral("Fault%1").arg(i);
        sheet.problemReportedByTheCustomer = problems.join(u',');
        const Node t = table(
            {column(QStringLiteral("$sNo")), column(QStringLiteral("$itemName"), 4), column(QStringLiteral("-"))});
        // The helper is called directly, without printing, so that the rows and cells of the
        // finished table can be counted. The context and the request hold plain pointers to
        // `render`, `sheet` and `t`, which must therefore live as long as both are in use.
        templates::first_generation::RenderSession render(test::engine::resources());
        templates::second_generation::PdfContext c;
        c.render = &render;
        c.type = QStringLiteral("JobSheet");
        c.document = &sheet;
        c.page.pageIndex = pageIndex;
        c.page.pageCount = c.page.itemPageCount = 2;
        c.page.linesPerPage = 10;
        c.page.pageFormat = format;
        templates::first_generation::TableRequest r =
            templates::first_generation::tableRequest(templates::first_generation::TableKind::JobSheet, c);
        r.nodeV2 = &t;
        const pdf::ElementPtr element = templates::second_generation::pdf_table_helper::getJobSheetTable(r);
        const auto* laid = dynamic_cast<const pdf::Table*>(element.get());
        QVERIFY(laid);
        // 12 problems at 10 a page leave 10 for index 0 and 2 for index 1. The roll row uses index
        // 0, so it expects 10 as well.
        const qsizetype shown = pageIndex == 0 ? 10 : 2;
        QCOMPARE(laid->rows.size(), size_t(1 + shown + 2));  // header, problems, free room, footer
        // The header is row 0 and the problems are rows 1 to `shown`, so the free room is at 1 +
        // `shown`: row 11 on the first page, row 3 on the last.
        const pdf::TableRow& room = laid->rows.at(1 + shown);
        QCOMPARE(int(room.cells.size()), cells);
        // 12 problems leave no free room at 10 a page.
        QCOMPARE(room.cells.front()->layout(pdf::Constraints::loose({100, 1000})).height(), height);
    }

    // The free room of a page that is not the last: a whole row 100 points high.
    void jobSheetPagesBeforeTheLast() {
        QStringList problems;
        for (int i = 1; i <= 12; ++i) problems << QStringLiteral("Fault%1").arg(i);
        job_sheet_model::JobSheetModel sheet;
        sheet.problemReportedByTheCustomer = problems.join(u',');
        Node t = table({column(QStringLiteral("$sNo")), column(QStringLiteral("$itemName"), 4)});
        TemplateModel templ_ = templ(QStringLiteral("JobSheet"), QStringLiteral("A4"), {t});
        templ_.itemLinePerPage = 10;
        const auto r = print(templ_, sheet);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.pageCount, 2);
        Probe probe;
        const QList<Word> words = printed(probe, r);
        QVERIFY(hasWord(words, QStringLiteral("Fault10"), 1));
        QVERIFY(hasWord(words, QStringLiteral("Fault11"), 2));
        QVERIFY(hasWord(words, QStringLiteral("12"), 2));
        const auto last = Probe::find(words, QStringLiteral("Fault10"), 1);
        // The table's lines: the row under the last problem is 100 points high on the first page.
        const QString path = probe.write(r.bytes, QStringLiteral("js.pdf"));
        const QImage page = probe.render(path);
        // A vertical line of sight just inside the problem column. Starting at the bottom of the
        // last problem, it meets no more letters, and the dark pixels it crosses are the table's
        // horizontal lines.
        const int x = int(last->box.left()) + 2;
        QList<int> at;
        // Neighbouring dark pixels count as one line: if 500 and 501 are dark, 501 is skipped
        // because it is just 1 further on. A line rendered two pixels thick is thus recorded once,
        // at its upper pixel.
        for (int y = int(last->box.bottom()); y < page.height(); ++y)
            if (Probe::dark(page, x, y) && (at.isEmpty() || y - at.last() > 1)) at.append(y);
        QVERIFY2(at.size() >= 2, "the lines of the free row");
        // `at[0]` is the line under the last problem and `at[1]` the line under the free room, so
        // their distance is the height of that row. Three pixels of slack cover the line width and
        // rounding.
        QVERIFY2(std::abs((at[1] - at[0]) - 100) <= 3, qPrintable(QString::number(at[1] - at[0])));
    }

    // A ticket's items keep their numbers across pages: the second page of 13 items lists 11 to 13.
    void kitchenTicketPages() {
        QStringList items;
        // One number serves as name, row number and quantity. The expected row of item 11 is "11,
        // Dish11, 11.0", so a number restarted on page 2 would show at once.
        for (int i = 1; i <= 13; ++i) items << QStringLiteral(R"({"name":"Dish%1","quantity":%1})").arg(i);
        const QByteArray json = QStringLiteral(R"({"kotNo":"K-2","orderItems":[%1]})").arg(items.join(u',')).toUtf8();
        const auto kot = test::fromJsonText<order_model::KotModel>(json.constData());
        TemplateModel t = templ(QStringLiteral("KOT"), QStringLiteral("A4"),
                                {table({column(QStringLiteral("$sNo")), column(QStringLiteral("$itemName"), 3),
                                        column(QStringLiteral("$qty"))})});
        t.itemLinePerPage = 10;
        const auto r = print(t, kot);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.pageCount, 2);
        Probe probe;
        const QList<Word> words = printed(probe, r);
        for (int n = 11; n <= 13; ++n) {
            const auto dish = Probe::find(words, QStringLiteral("Dish%1").arg(n), 2);
            QVERIFY(dish);
            QCOMPARE(rowOf(words, *dish), QStringLiteral("%1, Dish%1, %1.0").arg(n));
        }
        QVERIFY(!hasWord(words, QStringLiteral("Dish10"), 2));
    }

    // The kitchen ticket reads the general style fields: colour and fill colour of the header, the row
    // pattern from the vertical alignment, bold from full width, the grid from the node's full width;
    // the two rows of an item share its colour.
    void kitchenTicketStyles() {
        const auto kot = test::fromJsonText<order_model::KotModel>(
            R"({"kotNo":"K-1","orderItems":[{"name":"Soup","quantity":2},{"name":"Tea","quantity":1}]})");
        Node header = node(QStringLiteral("headerStyle"));
        // This table takes its header colours from the general fields `color` and `fillColor`, not
        // from `tableHeaderTextColor` and `tableHeaderBgColor` as the voucher table does.
        // `fullWidth` on the header style stands for bold.
        header.color = QStringLiteral("0xFFFF0000");
        header.fillColor = QStringLiteral("0xFF0000FF");
        header.fullWidth = true;
        Node item = node(QStringLiteral("itemStyle"));
        item.yAlignment = QStringLiteral("Odd Row");
        // Opposite to `yAlignment` on purpose: if this field decided the pattern, the two items
        // would come out with their colours swapped.
        item.tableItemColorMode = QStringLiteral("Even Row");  // not read by this table
        item.tableItemBgColor = QStringLiteral("0xFF00FF00");
        item.tableItemBgColor2 = QStringLiteral("0xFFFFFF00");
        item.tableItemNameIsSeparate = true;
        Node name = column(QStringLiteral("$itemName"), 3, QStringLiteral("Item"));
        Node qty = column(QStringLiteral("$qty"), 1, QStringLiteral("Qty"));
        Node t = table({name, qty}, {header, item, node(QStringLiteral("footerStyle"))});
        // On the table node `fullWidth` switches the grid, while on a style node it switches bold.
        // Turning it off here is what the scan at the end of the test depends on.
        t.fullWidth = false;
        const auto r = print(templ(QStringLiteral("KOT"), QStringLiteral("Roll80"), {t}), kot);
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QString path = probe.write(r.bytes);
        const QList<Word> words = Probe::words(path);
        const QImage page = probe.render(path);
        const auto colourRight = [&](const QString& text) {
            const auto w = Probe::find(words, text);
            return w ? page.pixelColor(int(w->box.right()) + 2, int(w->box.center().y())) : QColor();
        };
        QCOMPARE(colourRight(QStringLiteral("Item")), QColor(0, 0, 255));
        // Red heading text on its blue fill.
        const auto heading = Probe::find(words, QStringLiteral("Item"));
        // Counts just the pixels of pure red, since the smoothed edges of letters blend into the
        // blue fill. More than 5 is enough to show the text colour without depending on the exact
        // shape of the font.
        int red = 0;
        for (int y = int(heading->box.top()); y <= int(heading->box.bottom()); ++y)
            for (int x = int(heading->box.left()); x <= int(heading->box.right()); ++x)
                if (page.pixelColor(x, y) == QColor(255, 0, 0)) ++red;
        QVERIFY2(red > 5, qPrintable(QString::number(red)));
        // "Odd Row": the first item in the first colour, the second in the second, each on both its rows.
        QCOMPARE(colourRight(QStringLiteral("Soup")), QColor(0, 255, 0));
        // With separate names the quantity stands on a second row under the item. Checking the
        // name and the quantity shows that the pattern advances per item: if it advanced per row,
        // "2.0" would be yellow.
        QCOMPARE(colourRight(QStringLiteral("2.0")), QColor(0, 255, 0));
        QCOMPARE(colourRight(QStringLiteral("Tea")), QColor(255, 255, 0));
        QCOMPARE(colourRight(QStringLiteral("1.0")), QColor(255, 255, 0));
        QVERIFY(Probe::find(words, QStringLiteral("2.0"))->box.top() >=
                Probe::find(words, QStringLiteral("Soup"))->box.bottom());
        // Bold headings: the document carries a bold face.
        const QString fonts = QString::fromUtf8(Probe::run(QStringLiteral("pdffonts"), {path}));
        QVERIFY2(fonts.contains(QLatin1String("Bold")), qPrintable(fonts));
        // No grid: the first row is green all the way from the name to the quantity's column.
        const auto soup = Probe::find(words, QStringLiteral("Soup"));
        const auto two = Probe::find(words, QStringLiteral("2.0"));
        // Walks along the row of the name up to the quantity's column, leaving 4 pixels free at
        // both ends to keep clear of the letters. A vertical grid line between the columns would
        // break the run of green.
        for (int x = int(soup->box.right()) + 4; x < int(two->box.left()) - 4; ++x)
            QVERIFY2(page.pixelColor(x, int(soup->box.center().y())) == QColor(0, 255, 0),
                     qPrintable(QString::number(x)));
    }
};

KEMORA_TEST_MAIN(TestTablesV2)
}  // namespace tst_tables_v2
#include "tst_tables_v2.moc"
