// The second label screen's own A4 sheet, read back with poppler and zxing-cpp: the grid's geometry
// with the default and changed settings, filler cells and pages, the settings it refuses, the Code 128
// of each label, the letter price code, the price lines, the right-to-left lines and the label cap;
// and a large sheet built off the window's thread while the window keeps answering.
#include "app/modules/labels/print_labels_v2/controllers/label_sheet_v2.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/barcode_read.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace tst_label_sheet_v2 {
using namespace kemora;
using namespace kemora::print_labels_v2;
using kemora::test::pdfprobe::Probe;
using kemora::test::pdfprobe::Word;

namespace {

// One label line with fixed texts. The sub-SKU is the SKU plus "-B", so a test can tell which of
// the two was printed; isVariable is off, which selects the plain SKU.
BarcodeItemModel line(const QString& sku, qint64 count, double salePrice = 120, double mrp = 150) {
    BarcodeItemModel item;
    item.isVariable = false;
    item.itemName = QStringLiteral("Masala Tea");
    item.itemSecondName = QString();
    item.sku = sku;
    item.subSku = sku + QStringLiteral("-B");
    item.salePrice = salePrice;
    item.mrp = mrp;
    item.labelCount = count;
    return item;
}

// By default there is no price code word, so labels carry no letter code, and the right-to-left
// lines are off. The business name has two words, which the PDF reader returns separately.
SheetSession session(const QString& word = {}, bool arabic = false) {
    return {.businessName = QStringLiteral("Kemora Mart"),
            .currency = QStringLiteral("INR"),
            .arabic = arabic,
            .priceCodeWord = word};
}

// Waits for the sheet's coroutine and hands back its finished result, so the tests read as plain
// sequential code. The event loop keeps turning during the wait; largeSheetKeepsTheWindowAnswering
// relies on that. The watchdog limits the wait in milliseconds.
SheetResult build(const QList<BarcodeItemModel>& lines, SheetSettings settings = {}, SheetSession s = session(),
                  int watchdogMs = 120000) {
    return test::await(generatePdf(lines, settings, s), watchdogMs);
}

// The words that spell a label's code (one per label), in page order.
QList<Word> codeWords(const QList<Word>& words, const QString& code) {
    // Compares whole words, so a code printed inside a longer word is not found. Callers take
    // single hits with value(0), which yields a default Word when there is none: the comparison
    // that follows then fails and nothing is read out of range.
    QList<Word> out;
    for (const Word& w : words)
        if (w.text == code) out << w;
    return out;
}

}  // namespace

// Each test builds a sheet with build, writes it out through a Probe and measures the words found
// there. Positions are in points from the top left, with millimetres converted at 72 / 25.4.
class TestLabelSheetV2 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Defaults: 5 mm and 10 mm margins leave 566.93 × 785.20 points; 5 columns of 113.39, 13 rows of
    // 60.40. Counts 2, 0 and 1 make three labels on one page.
    void defaultGrid() {
        SheetSession one = session();
        // A one-word name comes back as one box, whose centre is then the centre of the printed
        // line. "Kemora Mart" would come back as two.
        one.businessName = QStringLiteral("KEMORA");
        const SheetResult r =
            build({line(QStringLiteral("AAA1"), 2), line(QStringLiteral("BBB2"), 0), line(QStringLiteral("CCC3"), 1)},
                  {}, one);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.pageCount, 1);
        QCOMPARE(r.labelCount, qint64(3));
        Probe probe;
        const QString path = probe.write(r.bytes);
        const QList<QSizeF> sizes = Probe::pageSizes(path);
        QCOMPARE(sizes.size(), 1);
        QVERIFY(qAbs(sizes[0].width() - 595.28) < 0.01 && qAbs(sizes[0].height() - 841.89) < 0.01);
        const QList<Word> words = Probe::words(path);
        const QList<Word> first = codeWords(words, QStringLiteral("AAA1"));
        const QList<Word> third = codeWords(words, QStringLiteral("CCC3"));
        QCOMPARE(first.size(), 2);
        QCOMPARE(third.size(), 1);
        QVERIFY(codeWords(words, QStringLiteral("BBB2")).isEmpty());
        // The A4 width of 595.276 less 14.173 on each side leaves 566.929, so a column is 113.386
        // wide.
        const double w = 566.929 / 5;
        // Each label is centred in its cell: the cells' centres lie one column apart, from 5 mm in.
        const Word name = codeWords(words, QStringLiteral("KEMORA")).value(0);
        // Half a column in from the margin: 14.173 + 56.693 = 70.87.
        QVERIFY2(qAbs(name.box.center().x() - (14.173 + w / 2)) < 0.5,
                 qPrintable(QString::number(name.box.center().x())));
        const QList<Word> names = codeWords(words, QStringLiteral("KEMORA"));
        QCOMPARE(names.size(), 3);
        // Distances between equal names cancel out the width of the text, so the column step can
        // be held to a much tighter limit than the first position.
        QVERIFY(qAbs(names[1].box.center().x() - names[0].box.center().x() - w) < 0.05);
        QVERIFY(qAbs(names[2].box.center().x() - names[0].box.center().x() - 2 * w) < 0.05);
        QVERIFY(qAbs(first[1].box.center().x() - first[0].box.center().x() - w) < 0.05);
        // Both labels of the first line stand in one row. The third label follows in the next
        // column, as a line with a count of 0 takes up no cell.
        QVERIFY(qAbs(first[1].box.top() - first[0].box.top()) < 0.01);
    }

    // 66 labels: two pages; the second holds one label at the first cell's place, and the rows of the
    // first page are 60.40 apart, so its 13th row begins 12 rows down.
    void secondPageAndRows() {
        QList<BarcodeItemModel> lines;
        // Codes run from L00 to L65. Padding to two digits keeps them all three characters long,
        // so codes in the same cell position can be compared.
        for (int i = 0; i < 66; ++i) lines << line(QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')), 1);
        const SheetResult r = build(lines);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.pageCount, 2);
        Probe probe;
        const QList<Word> words = Probe::words(probe.write(r.bytes));
        const auto at = [&](int i) {
            return codeWords(words, QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0'))).value(0);
        };
        // A page holds 5 × 13 = 65 labels, so index 64 fills its last cell and index 65 opens page
        // 2.
        QCOMPARE(at(0).page, 1);
        QCOMPARE(at(64).page, 1);
        QCOMPARE(at(65).page, 2);
        // The height left between the 10 mm margins, shared by 13 rows: 60.40 points each.
        const double h = 785.197 / 13;
        QVERIFY2(qAbs(at(5).box.top() - at(0).box.top() - h) < 0.05,
                 qPrintable(QString::number(at(5).box.top() - at(0).box.top())));
        // Index 60 is 60 / 5 = 12 rows down. Measuring over twelve rows also catches an error that
        // is too small to show between two neighbours.
        QVERIFY(qAbs(at(60).box.top() - at(0).box.top() - 12 * h) < 0.05);
        // The single label of page 2 must sit exactly where page 1 began, neither stretched nor
        // centred on the emptier page.
        QVERIFY(qAbs(at(65).box.top() - at(0).box.top()) < 0.01);
        QVERIFY(qAbs(at(65).box.left() - at(0).box.left()) < 0.01);
    }

    // 10 a page in 3 columns: 4 rows, the last holding one label; cells 188.98 square.
    void labelsPerPageAndRow() {
        QList<BarcodeItemModel> lines;
        for (int i = 0; i < 10; ++i) lines << line(QStringLiteral("R%1").arg(i), 1);
        SheetSettings s;
        // The settings are strings, as typed into the fields, so they still have to be parsed and
        // checked by the sheet.
        s.itemPerPage = QStringLiteral("10");
        s.itemPerRow = QStringLiteral("3");
        const SheetResult r = build(lines, s);
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QList<Word> words = Probe::words(probe.write(r.bytes));
        const Word first = codeWords(words, QStringLiteral("R0")).value(0);
        const Word last = codeWords(words, QStringLiteral("R9")).value(0);
        const Word second = codeWords(words, QStringLiteral("R1")).value(0);
        // 566.929 / 3 = 188.98. Four such square rows take 755.9 points, which still fits the
        // 785.2 available.
        const double w = 566.929 / 3;
        QVERIFY(qAbs(second.box.center().x() - first.box.center().x() - w) < 0.05);
        // Index 9 is the first cell of the fourth row, so it lies three cells down, 566.93 points,
        // and in the same column as index 0.
        QVERIFY2(qAbs(last.box.top() - first.box.top() - 3 * w) < 0.05,
                 qPrintable(QString::number(last.box.top() - first.box.top())));
        QVERIFY(qAbs(last.box.center().x() - first.box.center().x()) < 0.05);
    }

    // An emptied text size prints at 15 points, not at the field's 7.
    void emptiedTextSize() {
        Probe probe;
        QMap<QString, double> heights;
        // The same label is built twice, and only the text size changes between the two.
        for (const QString& size : {QStringLiteral("7"), QString()}) {
            SheetSettings s;
            s.fontSize = size;
            const SheetResult r = build({line(QStringLiteral("T1"), 1)}, s);
            QVERIFY2(r.ok(), qPrintable(r.error));
            // Measures a word of the business name. The height of a word's box grows in proportion
            // to the text size, so the ratio of two boxes gives the ratio of the sizes.
            heights[size] = codeWords(Probe::words(probe.write(r.bytes)), QStringLiteral("Mart")).value(0).box.height();
        }
        // Guards the division below: a word that was not found has a height of 0.
        QVERIFY(heights[QStringLiteral("7")] > 0);
        // 15 / 7 is about 2.14, while falling back to the field's 7 would give 1.
        const double ratio = heights[QString()] / heights[QStringLiteral("7")];
        QVERIFY2(qAbs(ratio - 15.0 / 7.0) < 0.1, qPrintable(QString::number(ratio)));
    }

    // Each row spoils one setting and expects the message for that setting. The wording differs
    // with the rule: counts must be at least 1, text size and barcode height above 0, and margins
    // and label sizes merely not negative.
    void refusedSettings_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("per page -1") << "itemPerPage"
                                     << "-1"
                                     << "The labels per page must be at least 1";
        QTest::newRow("per page 0") << "itemPerPage"
                                    << "0"
                                    << "The labels per page must be at least 1";
        QTest::newRow("per row 0") << "itemPerRow"
                                   << "0"
                                   << "The labels per row must be at least 1";
        // Text that is no number gets its own message, apart from the one for numbers that are too
        // small.
        QTest::newRow("per row text") << "itemPerRow"
                                      << "five"
                                      << "The labels per row are not a whole number";
        QTest::newRow("negative margin") << "horizontalPadding"
                                         << "-2"
                                         << "The paddings cannot be negative";
        QTest::newRow("negative text size") << "fontSize"
                                            << "-7"
                                            << "The text size must be above 0";
        QTest::newRow("negative barcode") << "barcodeHeight"
                                          << "-1"
                                          << "The barcode height must be above 0";
        QTest::newRow("negative filler") << "labelWidth"
                                         << "-38"
                                         << "The label sizes cannot be negative";
    }
    void refusedSettings() {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        // The other settings keep their defaults, so the message can only come from the field
        // named in the row. A new row needs its field added to this chain; otherwise the default
        // sheet is built and the test fails.
        SheetSettings s;
        if (field == "itemPerPage") s.itemPerPage = value;
        if (field == "itemPerRow") s.itemPerRow = value;
        if (field == "horizontalPadding") s.horizontalPadding = value;
        if (field == "fontSize") s.fontSize = value;
        if (field == "barcodeHeight") s.barcodeHeight = value;
        if (field == "labelWidth") s.labelWidth = value;
        const SheetResult r = build({line(QStringLiteral("X1"), 1)}, s);
        QVERIFY(r.bytes.isEmpty());
        QCOMPARE(r.error, message);
        // The flag is checked along with the text, as the message must be marked as one for the
        // user.
        QVERIFY(r.errorForUser);
    }

    void noLabels() {
        // A negative count adds no labels, just as zero does. With nothing left to print the
        // result is a failure, not an empty PDF.
        const SheetResult r = build({line(QStringLiteral("Z1"), 0), line(QStringLiteral("Z2"), -3)});
        QVERIFY(!r.ok());
        QVERIFY(r.bytes.isEmpty());
    }

    // The bars carry the SKU, or the sub-SKU of a variable product, which the text under them repeats.
    void codeScansBack_data() {
        QTest::addColumn<bool>("variable");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain product") << false << "SKU-1002";
        QTest::newRow("variable product") << true << "SKU-1002-B";
    }
    // The same item is used in both rows; the isVariable flag alone moves the code from the SKU to
    // the sub-SKU.
    void codeScansBack() {
        QFETCH(bool, variable);
        QFETCH(QString, expected);
        BarcodeItemModel item = line(QStringLiteral("SKU-1002"), 1);
        item.isVariable = variable;
        SheetSettings s;
        s.barcodeHeight = QStringLiteral("30");
        const SheetResult r = build({item}, s);
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QString path = probe.write(r.bytes);
        // The page carries a single label, so there is just one barcode that the reader can find.
        QCOMPARE(test::readCode128(probe.render(path, 1, 300, true)), expected);
        // The readable text must match the bars and appear exactly once.
        QCOMPARE(codeWords(Probe::words(path), expected).size(), 1);
    }

    void priceCodes_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("code");     // empty: the row holds the barcode data alone
        QTest::addColumn<QString>("failure");  // part of the message that names the cause
        // 1249.5 rounds up to 1250, and the digits 1, 2, 5, 0 pick the letters at positions 1, 2,
        // 5 and 0: B, C, F, A.
        QTest::newRow("ten letters, halves up") << "ABCDEFGHIJ" << 1249.5 << "BCFA"
                                                << "";
        QTest::newRow("no word") << "" << 1249.5 << ""
                                 << "";
        // Five letters cover the digits 0 to 4. The 9 in 1290 has none, and this refuses the whole
        // sheet; the label is not printed without its code.
        QTest::newRow("five letters, a 9") << "ABCDE" << 1290.0 << ""
                                           << "no letter for the digit 9";
        // A minus sign has no letter either, and the message names the negative price as the
        // cause.
        QTest::newRow("negative price") << "ABCDEFGHIJ" << -5.0 << ""
                                        << "negative price";
    }
    void priceCodes() {
        QFETCH(QString, word);
        QFETCH(double, price);
        QFETCH(QString, code);
        QFETCH(QString, failure);
        const SheetResult r = build({line(QStringLiteral("PC1"), 1, price)}, {}, session(word));
        // A refused sheet has no bytes for the probe to read, so these rows end here.
        if (!failure.isEmpty()) {
            QVERIFY(r.bytes.isEmpty());
            QVERIFY2(r.error.contains(failure), qPrintable(r.error));
            QVERIFY(r.errorForUser);
            return;
        }
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QList<Word> words = Probe::words(probe.write(r.bytes));
        const Word data = codeWords(words, QStringLiteral("PC1")).value(0);
        // Collects every word whose middle lies within 2 points of the SKU's, which is the printed
        // row beneath the bars. Comparing the whole list also proves that nothing else stands in
        // that row when no code is expected.
        QStringList row;
        for (const Word& w : words)
            if (qAbs(w.box.center().y() - data.box.center().y()) < 2) row << w.text;
        QStringList expected{QStringLiteral("PC1")};
        if (!code.isEmpty()) expected << code;
        QCOMPARE(row, expected);
    }

    void purchaseCodeOfDigits() {
        const std::optional<QString> code = getPurchaseCode(QStringLiteral("ABCDEFGHIJ"), QStringLiteral("1250"));
        QVERIFY(code);
        QCOMPARE(*code, QStringLiteral("BCFA"));
        // Halves round away from zero: 1249.5 becomes 1250 and -2.5 becomes -3, while 1249.49
        // stays at 1249.
        QCOMPARE(priceDigits(1249.5), QStringLiteral("1250"));
        QCOMPARE(priceDigits(1249.49), QStringLiteral("1249"));
        QCOMPARE(priceDigits(-2.5), QStringLiteral("-3"));
        // An empty optional means that some character has no letter. Here it is the minus sign,
        // since the 3 alone would give D.
        QVERIFY(!getPurchaseCode(QStringLiteral("ABCDEFGHIJ"), QStringLiteral("-3")));
    }

    // The sheet as it prints, for a look: Arabic on, a price code, a second name and a variation.
    void sheetPicture() {
        // Seven labels here and three below fill exactly two rows of five.
        BarcodeItemModel item = line(QStringLiteral("SKU-1002"), 7, 1249.5, 1299);
        item.itemSecondName = QStringLiteral("شاي ماسالا");
        item.variation1Key = QStringLiteral("Pack");
        item.variation1Value = QStringLiteral("250g");
        const SheetResult r =
            build({item, line(QStringLiteral("SKU-1001"), 3)}, {}, session(QStringLiteral("ABCDEFGHIJ"), true));
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        // The picture is saved and not compared, so the test fails only if the sheet cannot be
        // built or the image cannot be written. Two rows end about 149 points down, well within
        // the top quarter of 210 points that is kept.
        const QImage page = probe.render(probe.write(r.bytes), 1, 200, true);
        QVERIFY(page.copy(0, 0, page.width(), page.height() / 4)
                    .save(test::screenshotDir() + QStringLiteral("/labels_sheet_top.png")));
    }

    // Titles and right-to-left companions are switched separately: the title comes from the
    // settings, the companions from the session.
    void priceLines_data() {
        QTest::addColumn<bool>("title");
        QTest::addColumn<bool>("arabic");
        QTest::addColumn<QString>("mrpLine");
        QTest::newRow("with titles") << true << false << "MRP: INR 150.00";
        QTest::newRow("without titles") << false << false << "INR 150.00";
        QTest::newRow("arabic companions") << true << true << "MRP: INR 150.00";
    }
    void priceLines() {
        QFETCH(bool, title);
        QFETCH(bool, arabic);
        QFETCH(QString, mrpLine);
        SheetSettings s;
        s.showPriceTitle = title;
        s.fontSize = QStringLiteral("6");
        const SheetResult r = build({line(QStringLiteral("PL1"), 1, 120, 150)}, s, session({}, arabic));
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        // Text read back from a PDF may hold Arabic letters in their joined presentation forms.
        // The KC form folds them into the plain letters that the checks below search for.
        const QString text = Probe::text(probe.write(r.bytes)).normalized(QString::NormalizationForm_KC);
        QVERIFY2(text.contains(mrpLine), qPrintable(text));
        QCOMPARE(text.contains(QStringLiteral("MRP:")), title);
        QCOMPARE(text.contains(QStringLiteral("Price:")), title);
        // The amount is printed whether or not its title is.
        QVERIFY(text.contains(QStringLiteral("INR 120.00")));
        // The right-to-left companions: the price and the riyal sign, once for each price line.
        const int companions = int(text.count(QStringLiteral("ق")));
        // The letter counted occurs once in each companion, so two price lines give two, and none
        // may appear while Arabic is off.
        QCOMPARE(companions, arabic ? 2 : 0);
    }

    void secondNameAndVariations() {
        BarcodeItemModel item = line(QStringLiteral("SN1"), 1);
        item.itemSecondName = QStringLiteral("شاي");
        item.variation1Key = QStringLiteral("Size");
        item.variation1Value = QStringLiteral("XL");
        // A variation needs both key and value. Printing the key alone would leave a dangling
        // "Colour:" on the label.
        item.variation2Key = QStringLiteral("Colour");  // no value: not printed
        // The session has Arabic off, yet the second name must still print: that switch governs
        // the companions of the price lines, not the item's own name.
        const SheetResult r = build({item}, {}, session());
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QString path = probe.write(r.bytes);
        const QString text = Probe::text(path).normalized(QString::NormalizationForm_KC);
        QVERIFY(text.contains(QStringLiteral("Size: XL")));
        QVERIFY(!text.contains(QStringLiteral("Colour")));
        QVERIFY(text.contains(QStringLiteral("ش")));
        // Reads the PDF's font list, which shows that the text uses the bundled face and not a
        // substitute from the machine.
        QVERIFY(QString::fromUtf8(Probe::run("pdffonts", {path})).contains(QStringLiteral("IBMPlexSerif")));
    }

    // More than 10,000 labels: the first 10,000 are laid out, with a warning.
    void labelCap() {
        // One label over the limit. The sheet still succeeds, so a caller has to look at the
        // warning to learn that a label was left out.
        const SheetResult r = build({line(QStringLiteral("CAP"), 10001)});
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.labelCount, kMaxSheetLabels);
        // Integer division rounded up over 65 cells a page: (10000 + 64) / 65 = 154.
        QCOMPARE(r.pageCount, int((kMaxSheetLabels + 64) / 65));
        QVERIFY2(r.warning.contains(QStringLiteral("10000")), qPrintable(r.warning));
    }

    // 5,000 labels built off the window's thread, the event loop turning all along (within 5 s in the
    // bench build).
    void largeSheetKeepsTheWindowAnswering() {
        int ticks = 0;
        qint64 longestGap = 0;
        QElapsedTimer sinceTick;
        sinceTick.start();
        QTimer timer;
        timer.setInterval(10);
        // The timer fires only while this thread's event loop turns, so its ticks show that the
        // thread was not blocked by the build. restart returns the time since the last tick and
        // begins the next measurement in one step.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, sinceTick.restart());
            ++ticks;
        });
        timer.start();
        QElapsedTimer clock;
        clock.start();
        // The watchdog only catches a hang: a slow machine or a sanitizer build may take minutes.
        const SheetResult r = build({line(QStringLiteral("BENCH"), 5000)}, {}, session(), 600000);
        // Read before anything else is done, so the figure covers the build and not the checks
        // that follow.
        const qint64 spent = clock.elapsed();
        timer.stop();
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.labelCount, qint64(5000));
        // The figures are printed in every build, including those where the time limit is not
        // enforced. The longest pause is reported only, with no bound on it.
        qInfo("5,000 labels: %lld ms, %d ticks, longest pause %lld ms", spent, ticks, longestGap);
        // How long it takes is a figure of the machine: the bound is checked in the bench build only.
        if (test::kBenchBounds) QVERIFY2(spent < 5000, qPrintable(QString::number(spent)));
        // Had the sheet been built on this thread, the loop could not have turned and the count
        // would have stayed at zero.
        QVERIFY(ticks > 0);
    }
};

KEMORA_TEST_MAIN(TestLabelSheetV2)
}  // namespace tst_label_sheet_v2
#include "tst_label_sheet_v2.moc"
