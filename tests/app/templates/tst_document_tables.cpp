// The first-generation document tables end to end: invoice, purchase, voucher and kitchen ticket tables,
// the HSN tax tables and the GST block, printed through the engine and read back with poppler.
#include "app/templates/first_generation/template_nodes.h"
#include "tests/app/templates/engine_fixtures.h"
#include "tests/support/test_main.h"

#include <QJsonArray>
#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_document_tables {
using namespace kemora;
using namespace kemora::test::engine;
using kemora::test::pdfprobe::Probe;
using kemora::test::pdfprobe::Word;

namespace {

// The width is a share, not a length: each column gets its width over the sum of all widths in the
// table. Widths 1, 4 and 2 on 555 usable points give the first column 555 / 7, about 79 points.
TemplateWidgetModel column(const QString& title, const QString& value, double width = 1,
                           const QString& align = QStringLiteral("Center")) {
    TemplateWidgetModel c = node(QStringLiteral("column"), title);
    c.title = title;
    c.value = value;
    c.width = width;
    c.xAlignment = align;
    return c;
}

// The kind goes in through the constructor and again as `type`; tests then set the fields that
// matter to that kind, such as `fillColor` or `size`.
TemplateWidgetModel style(const QString& kind) {
    TemplateWidgetModel s(kind);
    s.type = kind;
    return s;
}

// Both lists are taken by value and moved in, so a caller can pass braced lists or its own
// variables and keep using the latter.
TemplateWidgetModel table(QList<TemplateWidgetModel> columns, QList<TemplateWidgetModel> styles = {}) {
    TemplateWidgetModel t = node(QStringLiteral("table"));
    t.children = std::move(columns);
    t.tableStyles = std::move(styles);
    return t;
}

// Invoice lines "Item01"… with quantity 1 and price i (tax included and excluded alike), 18 %.
QJsonArray invoiceLines(int count, int hidden = 0) {
    QJsonArray lines;
    for (int i = 1; i <= count; ++i) {
        // The number is padded to two digits so that no name is the beginning of another: a search
        // for "Item01" cannot hit "Item10".
        QJsonObject line{{"product", QJsonObject{{"name", QStringLiteral("Item%1").arg(i, 2, 10, QLatin1Char('0'))},
                                                 {"taxScheme", QJsonObject{{"value", 18}}}}},
                         {"quantity", 1},
                         {"unit_price_inc_tax", i},
                         {"unit_price_exc_tax", i},
                         {"line_discount_amount", 0},
                         {"sell_line_note", ""}};
        // Numbering starts at 1, so the default `hidden` of 0 matches no line and nothing is
        // hidden.
        if (i == hidden) line.insert("isHidden", true);
        lines.append(line);
    }
    return lines;
}

// The defaults belong to 23 lines: 1 + 2 + … + 23 = 276. `finalTotal` does not follow `count`, so
// an invoice of 2 lines still carries 276 unless `extra` says otherwise.
SaleModel invoice(QJsonObject extra, int count = 3, int hidden = 0) {
    QJsonObject o{{"_id", "s1"},       {"invoiceNo", "INV-1"}, {"gstType", "LGST"},
                  {"finalTotal", 276}, {"taxableValue", 400},  {"itemLines", invoiceLines(count, hidden)}};
    // Inserting after the defaults lets `extra` win on an equal key. A test can replace `gstType`
    // or the whole `itemLines` array this way, and in the latter case `count` and `hidden` no
    // longer matter.
    for (auto it = extra.begin(); it != extra.end(); ++it) o.insert(it.key(), it.value());
    return SaleModel::fromJson(o);
}

// The two totals are stored as given and not summed from `entries`, so the caller keeps them in
// step. Some tests pass no entries at all and only need the totals.
QJsonObject taxBlock(const QString& treatment, QJsonArray entries, double taxable, double tax) {
    return {{"taxTreatment", treatment},
            {"totalTaxableAmount", taxable},
            {"totalTaxAmount", tax},
            {"taxIdSummary", entries}};
}

// The tax is stored as given, not worked out from rate and taxable amount. Tests use this to feed
// amounts the rate alone would not give, such as 30 on 100 at 18 %.
QJsonObject hsn(const QString& code, double rate, double taxable, double tax) {
    return {{"taxId", code}, {"taxPercentage", rate}, {"taxableAmount", taxable}, {"taxAmount", tax}};
}

// One printed document, read back in two forms. Mind the two ways of counting: `pages` is indexed
// from 0, while `Word::page` counts from 1, so `pages[2]` and words with page 3 describe the same
// sheet.
struct Printed {
    QString path;
    QStringList pages;
    QList<Word> words;
};

// Prints the template with the given data, writes the PDF through the probe and reads back texts
// and words. When printing fails it logs the error and returns an empty result, so a caller checks
// the page count before indexing `pages` or uses `pages.value(0)`, which yields an empty string.
Printed printed(Probe& probe, const TemplateModel& t, templates::first_generation::TemplateData data) {
    const auto r = print(t, std::move(data));
    if (!r.ok()) qWarning() << r.error;
    Printed p;
    if (!r.ok()) return p;
    p.path = probe.write(r.bytes);
    // NFKC folds the ligatures ("ﬀ") that extraction can return.
    for (const QString& page : pageTexts(probe, r.bytes)) p.pages << page.normalized(QString::NormalizationForm_KC);
    // The words are kept as the probe returns them; the NFKC folding above applies to the page
    // texts only.
    p.words = Probe::words(p.path);
    return p;
}

// The texts of one page's words that start left of `xMax`, top to bottom.
QStringList wordsLeftOf(const QList<Word>& words, int page, double xMax) {
    // Only the left edge is compared with `xMax`, so a word that starts inside the strip counts
    // even if it runs past it.
    QList<Word> picked;
    for (const Word& w : words)
        if (w.page == page && w.box.left() < xMax) picked.append(w);
    // The stable sort leaves words with the same top in the order they were extracted.
    std::stable_sort(picked.begin(), picked.end(),
                     [](const Word& a, const Word& b) { return a.box.top() < b.box.top(); });
    QStringList out;
    for (const Word& w : picked) out << w.text;
    return out;
}

// Runs of blanks inside a line shrink to one space and empty lines are dropped, so results can be
// compared with plain strings whatever the column gaps were.
QStringList lines(const QString& text) {
    QStringList out;
    for (const QString& l : text.split(u'\n')) {
        const QString t = l.simplified();
        if (!t.isEmpty()) out << t;
    }
    return out;
}

}  // namespace

// Each slot builds a small template, prints it with made-up data and checks the PDF that comes
// back. Qt Test runs a slot once per row of the `_data` slot of the same name, and `QFETCH` reads
// the row's values. A failed `QCOMPARE` or `QVERIFY` leaves the slot at once, which is why page
// counts are checked before pages are indexed.
class TestDocumentTables : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // 23 lines, 10 a page: page sums on pages 1 and 2, the invoice's totals on page 3.
    void invoicePageTotals() {
        TemplateWidgetModel t = table({column("No", "$sNo"), column("Item", "$itemName", 4),
                                       column("Qty", "$quantity", 2), column("Amount", "$totalAmount", 2)});
        TemplateModel tm = templ("Invoice", "A4", {t});
        tm.margin = 20;
        Probe probe;
        const Printed p = printed(probe, tm, invoice({}, 23));
        // 23 lines at 10 a page fill two pages and leave 3 lines for the third.
        QCOMPARE(p.pages.size(), 3);
        QVERIFY2(p.pages[0].contains("Page 1 Total") && p.pages[0].contains("55.00") && p.pages[0].contains("10.00"),
                 qPrintable(p.pages[0]));
        QVERIFY2(p.pages[1].contains("Page 2 Total") && p.pages[1].contains("155.00"), qPrintable(p.pages[1]));
        // The last page's own lines, 21 + 22 + 23, make only 66; 276.00 shows that the footer
        // there speaks for the whole invoice.
        QVERIFY2(!p.pages[2].contains("Page 3 Total") && p.pages[2].contains("Total") &&
                     p.pages[2].contains("276.00") && p.pages[2].contains("23.00"),
                 qPrintable(p.pages[2]));
        // The break falls exactly between the tenth and eleventh line.
        QVERIFY(p.pages[0].contains("Item10") && !p.pages[0].contains("Item11"));
        QVERIFY(p.pages[2].contains("Item21") && p.pages[2].contains("Item23"));
    }

    // A hidden line leaves its row out, but not its number nor its share of the totals.
    void hiddenLineKeepsNumbering() {
        TemplateWidgetModel t =
            table({column("No", "$sNo"), column("Item", "$itemName", 4), column("Amount", "$totalAmount", 2)});
        TemplateModel tm = templ("Invoice", "A4", {t});
        tm.margin = 20;
        Probe probe;
        const Printed p = printed(probe, tm, invoice({}, 23, 3));
        // The hidden line still takes one of the ten places of page 1; the page count is the same
        // as without it.
        QCOMPARE(p.pages.size(), 3);
        QVERIFY(!p.pages[0].contains("Item03") && p.pages[0].contains("Item10"));
        // The "No" column is the first seventh of 555 points.
        // (The page footer "Page 1 of 3" stands under the table.)
        QCOMPARE(wordsLeftOf(p.words, 1, 90).mid(0, 10),
                 QStringList({"No", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        // Page 2 starts at 11, not 10: its first number follows from the ten lines given to page
        // 1, the hidden one included.
        QCOMPARE(wordsLeftOf(p.words, 2, 90).mid(0, 2), QStringList({"No", "11"}));
        QVERIFY2(p.pages[0].contains("55.00"), qPrintable(p.pages[0]));  // page 1 still totals line 3
    }

    void rowColourPatterns_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("colours");  // of rows 1 to 4: A or B
        QTest::newRow("All Row") << "All Row"
                                 << "AAAA";
        QTest::newRow("Odd Row") << "Odd Row"
                                 << "ABAB";
        QTest::newRow("Even Row") << "Even Row"
                                  << "BABA";
        // The pattern is matched with its exact letter case. A spelling that matches none of the
        // known patterns colours all rows with A.
        QTest::newRow("letter case differs: all rows") << "odd row"
                                                       << "AAAA";
    }
    void rowColourPatterns() {
        QFETCH(QString, pattern);
        QFETCH(QString, colours);
        TemplateWidgetModel item = style("itemStyle");
        item.fillColor = QStringLiteral("0xFFFF0000");   // A: red
        item.xAlignment = QStringLiteral("0xFF0000FF");  // B: blue
        // In an item style the alignment fields serve the row colours: `xAlignment` holds the
        // second colour and `yAlignment` the name of the pattern.
        item.yAlignment = pattern;
        // The text is set to the right so that the pixel sampled near the left edge shows the
        // row's background and not a letter.
        TemplateWidgetModel t = table({column("Item", "$itemName", 1, "Right")}, {item});
        TemplateModel tm = templ("Invoice", "A4", {t});
        tm.margin = 20;
        Probe probe;
        const Printed p = printed(probe, tm, invoice({}, 4));
        // At 72 dots per inch one pixel is one point, so word boxes, which are in points, can
        // index the image without scaling.
        const QImage img = probe.render(p.path, 1, 72);
        for (int row = 0; row < 4; ++row) {
            const auto w = Probe::find(p.words, QStringLiteral("Item%1").arg(row + 1, 2, 10, QLatin1Char('0')), 1);
            QVERIFY(w);
            // The margin is 20 points, so x = 40 lies inside the table. The height comes from the
            // middle of the row's own word, which keeps the test independent of the row height.
            const QRgb px = img.pixel(40, int(w->box.center().y()));
            // The limits leave room for small colour shifts in rendering. A row that is neither
            // red nor blue fails under both letters.
            const bool red = qRed(px) > 200 && qBlue(px) < 60;
            const bool blue = qBlue(px) > 200 && qRed(px) < 60;
            QVERIFY2(colours[row] == u'A' ? red : blue, qPrintable(QStringLiteral("row %1").arg(row + 1)));
        }
    }

    // The name on a row of its own, the Arabic lines under it, the values on the next row: one background.
    void twoRowLayoutWithArabic() {
        TemplateWidgetModel item = style("itemStyle");
        item.fixed = true;
        item.isArabic = true;
        item.fillColor = QStringLiteral("0xFF00FF00");
        TemplateWidgetModel t = table(
            {column("No", "$sNo"), column("Item", "$itemName", 3, "Left"), column("Qty", "$quantity", 1, "Right")},
            {item});
        // Without the footer there is no quantity total, which would print a further "7.00" and
        // upset the count of two below.
        t.fullHeight = false;
        TemplateModel tm = templ("Invoice", "A4", {t});
        tm.margin = 20;
        QJsonArray linesJson = invoiceLines(1);
        // `toObject` returns a copy, so the changed line has to be put back into the array before
        // it reaches the invoice.
        QJsonObject line = linesJson[0].toObject();
        // This replaces the whole product object, not just its name, so the tax scheme set by
        // `invoiceLines` is gone for this line.
        line.insert("product", QJsonObject{{"name", "Widget"}, {"name2", "ودجت"}});
        line.insert("quantity", 7);
        linesJson[0] = line;
        Probe probe;
        const Printed p = printed(probe, tm, invoice({{"itemLines", linesJson}}, 1));
        const auto name = Probe::find(p.words, "Widget", 1);
        QVERIFY(name);
        QList<Word> sevens;
        for (const Word& w : p.words)
            if (w.text == QLatin1String("7.00")) sevens.append(w);
        // The quantity once right to left on the name row, once on the value row below.
        QCOMPARE(sevens.size(), 2);
        // Box heights are measured from the top of the page downwards, so the larger of the two
        // centres belongs to the lower row.
        const double valueRowY = std::max(sevens[0].box.center().y(), sevens[1].box.center().y());
        QVERIFY(valueRowY > name->box.bottom());
        // Text extraction may give a right-to-left word in reading order or in the order drawn on
        // the page; both spellings are accepted.
        QVERIFY2(p.pages[0].contains(QString::fromUtf8("ودجت")) || p.pages[0].contains(QString::fromUtf8("تجدو")),
                 qPrintable(p.pages[0]));
        // The serial number has no Arabic line: "1" shows once, on the value row.
        int ones = 0;
        // The height limit leaves out the page footer under the table, whose "Page 1 of 1" would
        // add further ones.
        for (const Word& w : p.words) ones += w.text == QLatin1String("1") && w.box.top() < valueRowY + 5 ? 1 : 0;
        QCOMPARE(ones, 1);
        const QImage img = probe.render(p.path, 1, 72);
        // Sampling at the height of the name and again at the height of the values shows that the
        // fill covers both rows.
        for (double y : {name->box.center().y(), valueRowY}) {
            const QRgb px = img.pixel(200, int(y));
            QVERIFY2(qGreen(px) > 200 && qRed(px) < 60, qPrintable(QString::number(y)));
        }
    }

    void summaryRoundOffAndFooter_data() {
        QTest::addColumn<bool>("footer");
        QTest::newRow("footer shown") << true;
        QTest::newRow("fullHeight false hides the footer") << false;
    }
    void summaryRoundOffAndFooter() {
        QFETCH(bool, footer);
        TemplateWidgetModel t = table({column("Item", "$itemName", 3), column("Amount", "$totalAmount", 2, "Right")});
        // The tests that read the summary rows, here and for tax line rates and purchases, all set
        // `bottomBorder` on the table.
        t.bottomBorder = true;
        t.fullHeight = footer;
        // The entry list stays empty because the summary takes its tax rows from `taxLines`, added
        // next; 45.50 twice makes the 91 of tax.
        QJsonObject tax = taxBlock("LGST", {}, 400, 91);
        tax.insert("taxLines", QJsonArray{QJsonObject{{"title", "CGST"}, {"percentage", 9}, {"amount", 45.5}},
                                          QJsonObject{{"title", "SGST"}, {"percentage", 9}, {"amount", 45.5}}});
        Probe probe;
        const Printed p =
            printed(probe, templ("Invoice", "A4", {t}), invoice({{"taxData", tax}, {"roundOffAmount", -0.25}}, 2));
        const QStringList l = lines(p.pages.value(0));
        QVERIFY2(p.pages.value(0).contains("Sub Total (Exc. Tax)"), qPrintable(p.pages.value(0)));
        QVERIFY(p.pages[0].contains("CGST @9.0%") && p.pages[0].contains("SGST @9.0%"));
        QVERIFY(p.pages[0].contains("45.50") && p.pages[0].contains("400.00"));
        QVERIFY(p.pages[0].contains("Round off") && p.pages[0].contains("-0.25"));
        // This looks for a line that is exactly "Total". "Sub Total (Exc. Tax)" is a different
        // list element and does not count, so the check tells the footer from the summary.
        QCOMPARE(l.contains("Total"), footer);
        // 276.00 is the default `finalTotal`, not the sum of the two lines (1 + 2 = 3), so it can
        // only come from the invoice's own total in the footer.
        QCOMPARE(p.pages[0].contains("276.00"), footer);
    }

    // The summary's tax lines with the rate each carries; one kept without a rate shows its title
    // alone, never a rate of 0 beside a tax table that says 9 %.
    void summaryTaxLineRates_data() {
        QTest::addColumn<QJsonObject>("cgst");
        QTest::addColumn<QString>("shown");
        QTest::newRow("with its rate") << QJsonObject{{"title", "CGST"}, {"percentage", 9}, {"amount", 71.91}}
                                       << "CGST @9.0%";
        QTest::newRow("half a rate") << QJsonObject{{"title", "CGST"}, {"percentage", 2.5}, {"amount", 71.91}}
                                     << "CGST @2.5%";
        QTest::newRow("without a rate") << QJsonObject{{"title", "CGST"}, {"amount", 71.91}} << "CGST";
    }
    void summaryTaxLineRates() {
        QFETCH(QJsonObject, cgst);
        QFETCH(QString, shown);
        TemplateWidgetModel t = table({column("Item", "$itemName", 3), column("Amount", "$totalAmount", 2, "Right")});
        t.bottomBorder = true;
        // The numbers fit together: 9 % of 799 is 71.91, and twice that is 143.82.
        QJsonObject tax = taxBlock("LGST", {}, 799, 143.82);
        tax.insert("taxLines", QJsonArray{cgst});
        Probe probe;
        const Printed p = printed(probe, templ("Invoice", "A4", {t}), invoice({{"taxData", tax}}, 2));
        const QStringList l = lines(p.pages.value(0));
        bool found = false;
        // The title counts at the start of a line, as a whole line, or between blanks further in,
        // since extraction may join it with its neighbours. "CGST" alone would also match a line
        // reading "CGST @0.0%", so the last check of this test rules out a zero rate separately.
        for (const QString& line : l)
            if (line.startsWith(shown + QLatin1Char(' ')) || line == shown ||
                line.contains(QLatin1Char(' ') + shown + QLatin1Char(' ')))
                found = true;
        QVERIFY2(found, qPrintable(p.pages.value(0)));
        QVERIFY2(p.pages[0].contains("71.91"), qPrintable(p.pages.value(0)));
        QVERIFY2(!p.pages[0].contains("@0.0%") && !p.pages[0].contains("@0%"), qPrintable(p.pages.value(0)));
    }

    // On roll paper every line is listed and the footer holds the invoice's totals.
    void rollListsEveryLineWithGrandTotals() {
        TemplateWidgetModel t = table({column("Item", "$itemName", 3), column("Amount", "$totalAmount", 2)});
        TemplateModel tm = templ("Invoice", "Roll80", {t});
        // The limit of 10 lines is set on purpose: roll paper must ignore it and keep all 23 lines
        // on one page.
        tm.itemLinePerPage = 10;
        Probe probe;
        const Printed p = printed(probe, tm, invoice({}, 23, 3));
        QCOMPARE(p.pages.size(), 1);
        QVERIFY(p.pages[0].contains("Item03") && p.pages[0].contains("Item23"));
        QVERIFY2(p.pages[0].contains("276.00") && !p.pages[0].contains("Page 1 Total"), qPrintable(p.pages[0]));
    }

    // 25 items on A4, 10 a page: 10, 10 and 5 rows, numbered from 1 on each page; a variation and a
    // note under the name in smaller sizes.
    void kitchenTicketPages() {
        QJsonArray items;
        for (int i = 1; i <= 25; ++i) {
            QJsonObject o{{"name", QStringLiteral("Dish%1").arg(i, 2, 10, QLatin1Char('0'))}, {"quantity", 2}};
            // Only the first dish has a variation and a note, so each of the two words can be
            // found without doubt on page 1.
            if (i == 1) {
                o.insert("variationName", "Large");
                o.insert("itemNote", "Spicy");
            }
            items.append(o);
        }
        const auto kot = order_model::KotModel::fromJson(QJsonObject{{"kotNo", "K1"}, {"orderItems", items}});
        TemplateWidgetModel item = style("itemStyle");
        // This size is the base for the row: the variation prints 2 points smaller and the note 1
        // point smaller.
        item.size = 12;
        TemplateWidgetModel t =
            table({column("No", "$sNo"), column("Dish", "$itemName", 3, "Left"), column("Qty", "$qty")}, {item});
        TemplateModel tm = templ("KOT", "A4", {t});
        tm.itemLinePerPage = 10;
        Probe probe;
        const Printed p = printed(probe, tm, kot);
        QCOMPARE(p.pages.size(), 3);
        const int counts[] = {10, 10, 5};
        for (int page = 0; page < 3; ++page) {
            // The length test keeps the column heading "Dish" out of the count; "Dish01" to
            // "Dish25" have six letters each.
            int dishes = 0;
            for (const Word& w : p.words)
                if (w.page == page + 1 && w.text.startsWith(QLatin1String("Dish")) && w.text.size() == 6) ++dishes;
            QCOMPARE(dishes, counts[page]);
        }
        QVERIFY(p.pages[2].contains("Dish21") && p.pages[2].contains("Dish25"));
        const auto name = Probe::find(p.words, "Dish01", 1);
        const auto variation = Probe::find(p.words, "Large", 1);
        const auto note = Probe::find(p.words, "Spicy", 1);
        QVERIFY(name && variation && note);
        // The allowance of one point is there because the boxes of lines set close together may
        // overlap slightly.
        QVERIFY(variation->box.top() > name->box.bottom() - 1 && note->box.top() > variation->box.bottom() - 1);
        // 12-point name, 10-point variation, 11-point note.
        QVERIFY2(variation->box.height() < note->box.height() && note->box.height() < name->box.height(),
                 qPrintable(QStringLiteral("%1 %2 %3")
                                .arg(name->box.height())
                                .arg(variation->box.height())
                                .arg(note->box.height())));
        // Numbering restarts: page 3's first row is number 1.
        QCOMPARE(wordsLeftOf(p.words, 3, 40).mid(0, 2), QStringList({"No", "1"}));
    }

    void voucherTable_data() {
        QTest::addColumn<QString>("voucherType");
        QTest::addColumn<QString>("lineType");
        QTest::addColumn<QString>("expected");  // the texts in table order
        // Three debit rows name the "to" accounts. The closing row credits the "from" account with
        // 100 + 200 + 300 = 600, starts again at number 1 and repeats the first line's narration.
        // An empty cell shows as two bars in a row.
        QTest::newRow("payment") << "payment"
                                 << "payment"
                                 << "1|Rent|100.00||n1 2|Power|200.00||n2 3|Water|300.00||n3 1|Bank||600.00|n1";
        QTest::newRow("payment with a capital")
            << "Payment"
            << "payment"
            << "1|Rent|100.00||n1 2|Power|200.00||n2 3|Water|300.00||n3 1|Bank||600.00|n1";
        // Here the rows name the "from" account in the credit column, and the closing row debits
        // 600 under "Cash" instead of an account name.
        QTest::newRow("receipt mirrors it")
            << "receipt"
            << "receipt"
            << "1|Bank||100.00|n1 2|Bank||200.00|n2 3|Bank||300.00|n3 1|Cash|600.00||n1";
        // A `journalDebit` line puts its "from" account in the debit column, so the bank shows
        // three times.
        QTest::newRow("journal has no closing row") << "journal"
                                                    << "journalDebit"
                                                    << "1|Bank|100.00||n1 2|Bank|200.00||n2 3|Bank|300.00||n3";
    }
    void voucherTable() {
        QFETCH(QString, voucherType);
        QFETCH(QString, lineType);
        QFETCH(QString, expected);
        const QJsonObject bank{{"_id", "b1"}, {"name", "Bank"}, {"type", "Bank Accounts"}};
        const QStringList payees{"Rent", "Power", "Water"};
        QJsonArray txs;
        for (int i = 0; i < 3; ++i)
            txs.append(QJsonObject{{"type", lineType},
                                   {"amount", 100 * (i + 1)},
                                   {"narration", QStringLiteral("n%1").arg(i + 1)},
                                   {"from", bank},
                                   {"to", QJsonObject{{"_id", QStringLiteral("a%1").arg(i)}, {"name", payees[i]}}}});
        // A receipt's cash side is its first line's "to" account, which is no bank.
        const auto voucher = voucher_model::VoucherModel::fromJson(
            {{"type", voucherType}, {"finalTotal", 600}, {"transactionLines", txs}});
        TemplateWidgetModel t =
            table({column("No", "$sNo"), column("Payee", "$payee", 3), column("Dr", "$debitAmount", 2),
                   column("Cr", "$creditAmount", 2), column("Note", "$narration", 2)});
        // The table has to span the full paper width, because the cell positions below are worked
        // out from 595.28 points with no margin taken off.
        t.fullWidth = true;
        Probe probe;
        const Printed p = printed(probe, templ("Voucher", "A4", {t}), voucher);
        QStringList rows;
        QMap<int, QStringList> byRow;
        // Cells read row by row: words grouped by their line, ordered left to right.
        QList<Word> ws = p.words;
        std::sort(ws.begin(), ws.end(), [](const Word& a, const Word& b) {
            return qAbs(a.box.top() - b.box.top()) > 2 ? a.box.top() < b.box.top() : a.box.left() < b.box.left();
        });
        // These repeat the widths of the five columns above and must change with them. They add up
        // to 10, hence the division by 10 for one unit of 59.528 points.
        const double widths[] = {1, 3, 2, 2, 2};
        const double unit = 595.28 / 10;
        QList<QStringList> table;
        // A start value far above the page makes the first word open the first row.
        double lastTop = -100;
        for (const Word& w : ws) {
            // A word whose top is more than 2 points away from the row's first word starts a new
            // row; smaller differences count as the same line.
            if (qAbs(w.box.top() - lastTop) > 2) {
                // Five empty strings are laid out in advance, so a cell without text keeps its
                // place between the bars.
                table.append(QStringList(5));
                lastTop = w.box.top();
            }
            // Walks right while the word starts beyond the current column's right edge, with one
            // point of slack. A word at 240 passes the edges at 59.5 and 238.1 but not the one at
            // 357.2, so it lands in column 2, the debit.
            double x = 0;
            int col = 0;
            while (col < 4 && w.box.left() > (x + widths[col]) * unit - 1) x += widths[col++];
            // A second word in the same cell would replace the first, so the test data keeps every
            // heading, name and narration to a single word.
            table.last()[col] = w.text;
        }
        QStringList got;
        // The first row is the heading and is skipped.
        for (const QStringList& r : table.mid(1)) got << r.join(u'|');
        QCOMPARE(got.join(u' '), expected);
    }

    void invoiceTaxTables_data() {
        QTest::addColumn<QString>("treatment");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("want");
        QTest::addColumn<QStringList>("never");
        // The entry is 180 of tax on 1,000 at 18 %. Local tax splits it into two halves of 90.00
        // at 9 %, while integrated tax keeps 180.00 at 18 % in one piece.
        QTest::newRow("local on A4") << "LGST"
                                     << "A4" << QStringList{"Central Tax", "State Tax", "9.0%",    "90.00",
                                                            "9.00%",       "180.00",    "1,000.00"}
                                     << QStringList{"Integrated Tax", "IGST"};
        QTest::newRow("integrated on A4")
            << "IGST"
            << "A4" << QStringList{"Integrated Tax", "18.0%", "180.00"} << QStringList{"Central Tax", "CGST", "9.0%"};
        // On a roll the short names are used and the rate shown is the full 18.0 %, although the
        // amounts are still the halves.
        QTest::newRow("local on a roll") << "LGST"
                                         << "Roll80" << QStringList{"SGST", "CGST", "998", "@18.0%", "90.00", "180.00"}
                                         << QStringList{"IGST"};
        QTest::newRow("integrated on a roll")
            << "IGST"
            << "Roll80" << QStringList{"IGST", "998", "@18.0%", "180.00"} << QStringList{"CGST", "SGST", "Central Tax"};
    }
    void invoiceTaxTables() {
        QFETCH(QString, treatment);
        QFETCH(QString, format);
        QFETCH(QStringList, want);
        QFETCH(QStringList, never);
        // The treatment is set on the invoice and in its tax block alike, so both places agree in
        // every row.
        const SaleModel sale = invoice(
            {{"gstType", treatment}, {"taxData", taxBlock(treatment, {hsn("998", 18, 1000, 180)}, 1000, 180)}}, 1);
        Probe probe;
        const Printed p = printed(probe, templ("Invoice", format, {node("taxTable")}), sale);
        const QString text = p.pages.value(0);
        for (const QString& w : want) QVERIFY2(text.contains(w), qPrintable(w + " in " + text));
        for (const QString& w : never) QVERIFY2(!text.contains(w), qPrintable(w + " in " + text));
    }

    // A local tax of 15.25 prints as halves that add up, 7.63 and 7.62, never 7.63 twice: in the
    // HSN table on A4 and on a roll, and in the GST breakup.
    void localTaxHalvesAddUp_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("format");
        QTest::newRow("HSN table on A4") << "taxTable"
                                         << "A4";
        QTest::newRow("HSN table on a roll") << "taxTable"
                                             << "Roll80";
        QTest::newRow("GST breakup on A4") << "gstPercentageBreakup"
                                           << "A4";
    }
    void localTaxHalvesAddUp() {
        QFETCH(QString, kind);
        QFETCH(QString, format);
        // With a single entry its amounts and the totals are equal. Half of 15.25 is 7.625, which
        // rounds to 7.63; the other half has to be the remainder, 7.62.
        QJsonObject tax = taxBlock("LGST", {hsn("998", 18, 84.75, 15.25)}, 84.75, 15.25);
        const SaleModel sale = invoice({{"taxData", tax}}, 1);
        Probe probe;
        const Printed p = printed(probe, templ("Invoice", format, {node(kind)}), sale);
        const QString text = p.pages.value(0);
        QVERIFY2(text.contains("7.63") && text.contains("7.62"), qPrintable(text));
        // Equal counts cover each place where the tax is split, totals included: one place that
        // printed 7.63 twice would tip the balance even if another were right.
        QVERIFY2(text.count("7.63") == text.count("7.62"), qPrintable(text));
    }

    // 7 HSN entries, 3 a tax page, after 2 item pages: slices 1–3, 4–6 and 7, each with the totals.
    void taxPagesShowTheirSlices() {
        QJsonArray entries;
        // Seven entries of 100 and 18 give the 700 and 126 passed as totals below.
        for (int i = 1; i <= 7; ++i) entries.append(hsn(QStringLiteral("HS%1").arg(i), 18, 100, 18));
        const SaleModel sale = invoice({{"taxData", taxBlock("LGST", entries, 700, 126)}}, 15);
        TemplateModel tm = templ("Invoice", "A4", {table({column("Item", "$itemName")})});
        // This flag asks for separate tax pages. 15 items take 2 pages and 7 entries at 3 a page
        // take 3 more, which makes 5.
        tm.isHsnSummary = true;
        tm.hsnLinePerPage = 3;
        Probe probe;
        const Printed p = printed(probe, tm, sale);
        QCOMPARE(p.pages.size(), 5);
        // The pattern takes only complete codes, so the heading "HSN/SAC" is not counted as one.
        const QRegularExpression code(QStringLiteral("^HS\\d+$"));
        const QStringList slices[] = {{"HS1", "HS2", "HS3"}, {"HS4", "HS5", "HS6"}, {"HS7"}};
        for (int page = 2; page < 5; ++page) {
            QStringList codes;
            for (const Word& w : p.words)
                if (w.page == page + 1 && code.match(w.text).hasMatch()) codes << w.text;
            codes.sort();
            QCOMPARE(codes, slices[page - 2]);
            // Each slice shows the totals of all seven entries; the first slice alone would come
            // to 300.00 and 54.00.
            QVERIFY2(p.pages[page].contains("700.00") && p.pages[page].contains("126.00"), qPrintable(p.pages[page]));
        }
    }

    // Without tax pages the summary on the last item page lists every entry; H of 0 takes 10.
    void lastItemPageListsEveryEntry_data() {
        QTest::addColumn<int>("hsnPerPage");
        QTest::newRow("3 a page") << 3;
        QTest::newRow("0 a page") << 0;
    }
    void lastItemPageListsEveryEntry() {
        QFETCH(int, hsnPerPage);
        QJsonArray entries;
        // 12 entries exceed both limits, the 3 a page and the 10 that stand in for 0, so a list
        // cut at either would be noticed. They add up to 120 taxable and 6 tax.
        for (int i = 1; i <= 12; ++i) entries.append(hsn(QStringLiteral("HS%1").arg(i), 5, 10, 0.5));
        TemplateModel tm = templ("Invoice", "A4", {node("taxTable")});
        tm.hsnLinePerPage = hsnPerPage;
        Probe probe;
        const Printed p = printed(probe, tm, invoice({{"taxData", taxBlock("LGST", entries, 120, 6)}}, 2));
        QCOMPARE(p.pages.size(), 1);
        const QRegularExpression code(QStringLiteral("^HS\\d+$"));
        int codes = 0;
        for (const Word& w : p.words) codes += code.match(w.text).hasMatch() ? 1 : 0;
        QCOMPARE(codes, 12);
    }

    // The tax table's look is the last line table's of its own document, never another document's.
    void taxTableLookStaysInItsDocument() {
        TemplateWidgetModel head = style("headerStyle");
        // The size is chosen far above the normal heading so that the difference shows clearly in
        // the height of the printed word.
        head.size = 24;
        const SaleModel sale = invoice({{"taxData", taxBlock("LGST", {hsn("998", 18, 1000, 180)}, 1000, 180)}}, 1);
        Probe probe;
        const Printed styled = printed(
            probe, templ("Invoice", "A4", {table({column("Item", "$itemName")}, {head}), node("taxTable")}), sale);
        // This print has to come after the styled one: only then would a look left over from the
        // first document show up here.
        const Printed plain = printed(probe, templ("Invoice", "A4", {node("taxTable")}), sale);
        const auto big = Probe::find(styled.words, "HSN/SAC", 1);
        const auto small = Probe::find(plain.words, "HSN/SAC", 1);
        QVERIFY(big && small);
        QVERIFY2(big->box.height() > 1.8 * small->box.height(),
                 qPrintable(QStringLiteral("%1 vs %2").arg(big->box.height()).arg(small->box.height())));
    }

    void gstBlock_data() {
        QTest::addColumn<QString>("treatment");
        QTest::addColumn<QStringList>("expected");
        // Entries A and C share 18 %, so 90 + 30 = 120 splits into 60.00 and 60.00; B's 10 at 5 %
        // gives 5.00 twice. Rates appear in the order they are first met, 18 % before 5 %.
        QTest::newRow("local: four lines in first-seen order")
            << "LGST"
            << QStringList{"SGST @9.0% Tax 60.00 Rs", "CGST @9.0% Tax 60.00 Rs", "SGST @2.5% Tax 5.00 Rs",
                           "CGST @2.5% Tax 5.00 Rs"};
        // The integrated lines carry the full rate and the undivided amount, and the title's
        // suffix " Tax" does not appear on them.
        QTest::newRow("integrated: one line a rate")
            << "IGST" << QStringList{"IGST @18.0% 120.00 Rs", "IGST @5.0% 10.00 Rs"};
        QTest::newRow("domestic: nothing") << "Domestic" << QStringList{};
    }
    void gstBlock() {
        QFETCH(QString, treatment);
        QFETCH(QStringList, expected);
        TemplateWidgetModel block = node("gstPercentageBreakup");
        TemplateWidgetModel title = style("titleStyle");
        // The style values are suffixes: this one follows the rate and " Rs" follows the amount.
        // Their leading blanks are what separates them from the number.
        title.value = QStringLiteral(" Tax");
        TemplateWidgetModel value = style("valueStyle");
        value.value = QStringLiteral(" Rs");
        value.xAlignment = QStringLiteral("SpaceBetween");
        block.tableStyles = {title, value};
        const SaleModel sale = invoice(
            {{"gstType", treatment},
             {"taxData",
              taxBlock(treatment, {hsn("A", 18, 500, 90), hsn("B", 5, 200, 10), hsn("C", 18, 100, 30)}, 800, 130)}},
            1);
        // The two marker texts enclose the block, so that the lines between them are exactly what
        // the block printed, or nothing for domestic sales.
        TemplateModel tm = templ("Invoice", "A4", {text("START"), block, text("END")});
        Probe probe;
        const Printed p = printed(probe, tm, sale);
        // The `-layout` option keeps text on the same height in one line; title and amount stand
        // at opposite ends of the row and could otherwise come back separately.
        QStringList got = lines(Probe::text(p.path, {"-layout"}));
        got = got.mid(got.indexOf("START") + 1);
        got = got.mid(0, got.indexOf("END"));
        for (QString& l : got) l = l.simplified();
        QCOMPARE(got, expected);
    }

    void purchaseTable() {
        // 13 lines of 2 pieces: 26 × 10 = 260 net, 46.80 tax at 18 %, and 26 × 11.80 = 306.80
        // gross. The unit price of 12 differs from both, so a total built from it, 240 for ten
        // lines, would not pass for the expected 200.
        QJsonArray items;
        for (int i = 1; i <= 13; ++i)
            items.append(
                QJsonObject{{"product", QJsonObject{{"name", QStringLiteral("Part%1").arg(i, 2, 10, QLatin1Char('0'))},
                                                    {"taxScheme", QJsonObject{{"value", 18}}}}},
                            {"qty", 2},
                            {"unit_price", 12},
                            {"unit_price_inc_tax", 11.8},
                            {"unit_price_exc_tax", 10},
                            {"item_tax", 0.9}});
        const auto purchase = purchase_model::PurchaseModel::fromJson(
            {{"gstType", "LGST"},
             {"finalTotal", 306.8},
             {"isPurchaseReturn", false},
             {"isPaid", true},
             {"taxData", taxBlock("LGST", {hsn("8471", 18, 260, 46.8)}, 260, 46.8)},
             {"itemLines", items}});
        TemplateWidgetModel t = table({column("Item", "$itemName", 3), column("Qty", "$quantity"),
                                       column("Net", "$totalAmount_exc", 2), column("Gross", "$totalAmount", 2)});
        t.bottomBorder = true;
        Probe probe;
        const Printed p = printed(probe, templ("PurchaseVoucher", "A4", {t}), purchase);
        // Ten lines go on page 1 and the remaining three on page 2.
        QCOMPARE(p.pages.size(), 2);
        // Page 1: ten lines of 2 × 10.00 net; the page's tax-exclusive total comes from the net price.
        QVERIFY2(p.pages[0].contains("Page 1 Total") && p.pages[0].contains("200.00") && p.pages[0].contains("20.00"),
                 qPrintable(p.pages[0]));
        // The tax rows belong to the purchase as a whole and therefore stay off every page but the
        // last.
        QVERIFY(!p.pages[0].contains("CGST") && !p.pages[0].contains("SGST"));
        // Page 2: the purchase's final total under both amount columns and its tax entries.
        QCOMPARE(p.pages[1].count("306.80"), 2);
        // Half of 46.80 is 23.40 for each of the two taxes, each at half of 18 %.
        QVERIFY2(p.pages[1].contains("CGST 9.0%") && p.pages[1].contains("SGST 9.0%") && p.pages[1].contains("23.4"),
                 qPrintable(p.pages[1]));
    }
};

KEMORA_TEST_MAIN(TestDocumentTables)
}  // namespace tst_document_tables
#include "tst_document_tables.moc"
