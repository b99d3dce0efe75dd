// The label sheet: labels per line, grid cells, blank cells, page formats and custom sizes, read back
// with poppler.
#include "tests/app/templates/engine_fixtures.h"
#include "tests/support/test_main.h"

#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_label_sheet {
using namespace kemora;
using namespace kemora::test::engine;
using kemora::test::pdfprobe::Probe;

namespace {

// Each pair gives a name and how many labels to print of it. The price is the same for all items,
// and the price code expected in labelNodes is worked out from it.
QList<barcode_item_model::BarcodeItemModel> items(const QList<std::pair<QString, int>>& lines) {
    QList<barcode_item_model::BarcodeItemModel> out;
    for (const auto& [name, count] : lines) {
        barcode_item_model::BarcodeItemModel item;
        item.itemName = name;
        item.labelCount = count;
        item.salePrice = 1250.75;
        out.append(item);
    }
    return out;
}

// Each label holds a single text node with the item's name. With one-word names a label is
// therefore exactly one word in the PDF, and the tests below count and place labels by counting
// and placing words.
TemplateModel labelTemplate(const QString& format, qint64 perPage, qint64 perRow) {
    TemplateWidgetModel name = text("", "$itemName");
    TemplateModel t = templ("Barcode", format, {name});
    t.noOfItemPerPage = perPage;
    t.noOfItemPerRow = perRow;
    return t;
}

// Five labels in all, three and then two; the page counts expected below follow from that sum.
const auto twoLines = QList<std::pair<QString, int>>{{"Apple", 3}, {"Mango", 2}};

}  // namespace

class TestLabelSheet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Four cells a page for five labels: page 1 takes three Apple and one Mango, and the last
    // Mango starts page 2.
    void a4SheetCompletesTheLastPageWithBlankCells() {
        TemplateModel t = labelTemplate("A4", 4, 2);
        t.horizontalPadding = 10;  // millimetres: 28.35 points a side
        const auto r = print(t, items(twoLines));
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QString path = probe.write(r.bytes);
        QCOMPARE(Probe::pageSizes(path).size(), 2);
        const auto words = Probe::words(path);
        auto onPage = [&](int page, const QString& w) {
            return std::count_if(words.begin(), words.end(),
                                 [&](const auto& x) { return x.page == page && x.text == w; });
        };
        QCOMPARE(onPage(1, "Apple"), 3);
        QCOMPARE(onPage(1, "Mango"), 1);
        QCOMPARE(onPage(2, "Mango"), 1);
        QCOMPARE(onPage(2, "Apple"), 0);
        // Square cells of half the content width: the 4th label starts one cell right and one cell down.
        const double cell = (595.2756 - 2 * 28.3465) / 2;
        // The boxes of page 1 alone; the count is checked before anything is indexed.
        QList<QRectF> page1;
        for (const auto& w : words)
            if (w.page == 1) page1.append(w.box);
        QCOMPARE(page1.size(), 4);
        // Sorting by top and then left gives reading order: entries 0 and 1 are the upper row, 2
        // and 3 the lower one.
        std::sort(page1.begin(), page1.end(), [](const QRectF& a, const QRectF& b) {
            return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left());
        });
        // A cell is (595.28 - 56.69) / 2 = 269.29 points wide, so the first label must lie between
        // 28.35 and 297.64, and the second must start beyond that.
        QVERIFY(page1[0].left() > 28.3 && page1[0].right() < 28.35 + cell);
        QVERIFY(page1[1].left() > 28.35 + cell);
        // Entry 2 opens the second row, so its distance from entry 0 is the height of one cell.
        // Being equal to the width, it shows that the cells are square.
        QVERIFY2(qAbs(page1[2].top() - page1[0].top() - cell) < 0.5,
                 qPrintable(QString::number(page1[2].top() - page1[0].top())));
        // The only label of page 2 stands in the first cell, as on page 1.
        const auto mango2 = Probe::find(words, "Mango", 2);
        // A last page that closed up around its single label would move it away from this spot.
        QVERIFY(mango2 && qAbs(mango2->box.top() - page1[0].top()) < 0.5);
    }

    // 50 mm is 50 × 72 / 25.4 = 141.73 points, and 25 mm is 70.87. One label a page makes five
    // pages of the five labels; an endless page or a roll holds them all on one.
    void pageFormats_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("endless");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QSizeF>("size");  // height 0: as tall as the content
        QTest::newRow("Custom 50 x 25 mm, one a page") << "Custom" << false << 1 << 5 << QSizeF(141.73, 70.87);
        QTest::newRow("Custom, endless height") << "Custom" << true << 1 << 1 << QSizeF(141.73, 0);
        QTest::newRow("Roll80 holds every label") << "Roll80" << false << 4 << 1 << QSizeF(226.77, 0);
        // A count of zero is raised to one, so no page is left without room for a label.
        QTest::newRow("0 a page takes 1") << "A6" << false << 0 << 5 << QSizeF(297.64, 419.53);
    }
    void pageFormats() {
        QFETCH(QString, format);
        QFETCH(bool, endless);
        QFETCH(int, perPage);
        QFETCH(int, pages);
        QFETCH(QSizeF, size);
        TemplateModel t = labelTemplate(format, perPage, 2);
        // The size in millimetres is set for every row, yet the Roll80 and A6 rows expect their
        // own format's size, so it must count for Custom alone.
        t.pageWidth = 50;
        t.height = 25;
        t.isHeightInfinity = endless;
        t.aspectRatio = 2;
        const auto r = print(t, items(twoLines));
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QString path = probe.write(r.bytes);
        const auto sizes = Probe::pageSizes(path);
        QCOMPARE(sizes.size(), pages);
        for (const QSizeF& s : sizes) {
            QVERIFY2(qAbs(s.width() - size.width()) <= 0.01, qPrintable(QString::number(s.width(), 'f', 3)));
            // Endless pages have no fixed height to compare; their rows carry 0 and check the
            // width only.
            if (size.height() > 0)
                QVERIFY2(qAbs(s.height() - size.height()) <= 0.01, qPrintable(QString::number(s.height(), 'f', 3)));
        }
        // However the labels are split over pages, none may be lost or printed twice.
        const QString all = Probe::text(path);
        QCOMPARE(all.count("Apple"), 3);
        QCOMPARE(all.count("Mango"), 2);
    }

    void customCellsFollowTheRatio() {
        // Width per height 2: one column of cells 141.73 wide and 70.87 high on an endless page.
        TemplateModel t = labelTemplate("Custom", 1, 1);
        // No height is given: each cell's height comes from the ratio, 141.73 / 2 = 70.87.
        t.pageWidth = 50;
        t.isHeightInfinity = true;
        t.aspectRatio = 2;
        const auto r = print(t, items({{"Apple", 3}}));
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const auto sizes = Probe::pageSizes(probe.write(r.bytes));
        QCOMPARE(sizes.size(), 1);
        // Three cells stacked in one column make the page 3 × 70.866 = 212.6 points high.
        QVERIFY2(qAbs(sizes[0].height() - 3 * 70.866) < 0.02, qPrintable(QString::number(sizes[0].height())));
    }

    void sheetsWithoutPages_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("error");
        QTest::newRow("Roll58 is no label format") << "Roll58" << 2 << "Nothing to print";
        QTest::newRow("no labels") << "A4" << 0 << "Nothing to print";
        QTest::newRow("custom without a size")
            << "CustomNoSize" << 2 << "A custom label page needs its width and height";
    }
    void sheetsWithoutPages() {
        QFETCH(QString, format);
        QFETCH(int, count);
        QFETCH(QString, error);
        // CustomNoSize is a name of this table only. It selects the Custom format with the page
        // width and height left unset, which has its own message.
        TemplateModel t = labelTemplate(format == "CustomNoSize" ? "Custom" : format, 4, 2);
        const auto r = print(t, items({{"Apple", count}}));
        QCOMPARE(r.error, error);
        // A refused sheet carries a message and no bytes at all.
        QVERIFY(r.bytes.isEmpty());
    }

    void labelNodes() {
        // A price code of 1250.75 with the code ABCDEFGHIJ; a container neither fixed nor for tax pages hides.
        TemplateWidgetModel code = node("priceCode");
        // Each digit picks the letter at its position, counted from 0: 1, 2, 5, 0 give B, C, F, A.
        // The .75 is cut off; rounding up to 1251 would end in B.
        code.value = QStringLiteral("$salePrice");
        TemplateWidgetModel hidden = marked("container", text("HIDDEN"), false, true, false);
        // Differs from the hidden container only in its text and its last two flags, so those
        // flags decide which of the two prints.
        TemplateWidgetModel shown = marked("container", text("SHOWN"), false, false, true);
        TemplateModel t = templ("Barcode", "A6", {code, hidden, shown});
        auto r = resources();
        // The code word belongs to the session, not to the template, so a label node finds it only
        // through the resources passed to print.
        r.session.priceCode = QStringLiteral("ABCDEFGHIJ");
        const auto result = print(t, items({{"Apple", 1}}), r);
        QVERIFY2(result.ok(), qPrintable(result.error));
        Probe probe;
        const QString all = Probe::text(probe.write(result.bytes));
        QVERIFY2(all.contains("BCFA"), qPrintable(all));
        QVERIFY(all.contains("SHOWN"));
        QVERIFY(!all.contains("HIDDEN"));
    }
};

KEMORA_TEST_MAIN(TestLabelSheet)
}  // namespace tst_label_sheet
#include "tst_label_sheet.moc"
