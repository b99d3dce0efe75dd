// Barcode label lines built from a product line or a purchase line, their placeholders, and the
// dashboard layout's rows, cells and panels.
#include "app/data/models/barcode_item_model.h"
#include "app/data/models/dashboard_design_model.h"
#include "tests/support/test_main.h"

#include <QJsonDocument>
#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_label_lines {
using namespace kemora;
using namespace kemora::barcode_item_model;
using namespace kemora::dashboard_design_model;

namespace {

// Tests two separate sets of helpers: those that turn a product or purchase line into a barcode
// label and fill its text, and those that edit the rows and cells of a dashboard design. For
// labels, JSON constants are parsed into a product and a line, combined into one item, and the
// item's fields or its filled-in text are compared with table rows. For layouts, a layout name
// yields cells with widths, and one longer test applies a chain of edits to a single design, where
// each step builds on the one before.
ProductVariationModel lineFrom(const QByteArray& json) {
    return ProductVariationModel::fromJson(QJsonDocument::fromJson(json).object());
}

// Text that is not valid JSON gives an empty object here, not an error, so a typo in a constant
// shows up as missing fields in the comparisons.
ProductModel product(const QByteArray& json) {
    return ProductModel::fromJson(QJsonDocument::fromJson(json).object());
}

// The second name is not ASCII and QJsonDocument expects UTF-8, so the source has to stay saved in
// that encoding.
const QByteArray kProduct = R"({"_id":"p1","name":"Cotton Shirt","name2":"قميص","sku":"SH-01","isVariable":true})";
// The values are picked for edge cases: 599.999 has more than two decimals, 2.7 is not a whole
// quantity, and there is no third variation.
const QByteArray kLine = R"({"_id":"v1","subSku":"SH-01-M-BL","purchasePriceExc":250.5,"salePriceInc":499,
    "mrpInc":599.999,"purchaseQty":2.7,
    "variation1":{"id":{"_id":"t1","name":"Size"},"value":"M"},
    "variation2":{"id":{"_id":"t2","name":"Colour"},"value":"Blue"}})";

}  // namespace

class TestLabelLines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fromProductOrPurchase_data();
    void fromProductOrPurchase();
    void placeholders_data();
    void placeholders();
    void rowLayouts_data();
    void rowLayouts();
    void layoutEditing();
};

void TestLabelLines::fromProductOrPurchase_data() {
    QTest::addColumn<bool>("fromPurchase");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<qint64>("quantity");  // chosen on the product screen
    QTest::addColumn<qint64>("labelCount");
    QTest::addColumn<QString>("subSku");
    QTest::addColumn<double>("mrp");
    QTest::addColumn<bool>("isVariable");
    // The label of a product line is expected to be not variable, although the product itself says
    // "isVariable": true; the purchase rows below expect true.
    QTest::newRow("product, quantity 3") << false << kLine << qint64(3) << qint64(3) << "SH-01-M-BL" << 599.999
                                         << false;
    // On the product route a quantity of 0 still prints one label, unlike the purchase route,
    // where 0 is a valid result.
    QTest::newRow("product, quantity 0 gives 1")
        << false << kLine << qint64(0) << qint64(1) << "SH-01-M-BL" << 599.999 << false;
    QTest::newRow("product line without sub-SKU takes the SKU")
        << false << QByteArray(R"({"salePriceInc":10})") << qint64(2) << qint64(2) << "SH-01" << 0.0 << false;
    // An empty sub-SKU is treated like a missing one, so the label takes the product's SKU instead
    // of carrying no code.
    QTest::newRow("empty sub-SKU counts as none")
        << false << QByteArray(R"({"subSku":""})") << qint64(1) << qint64(1) << "SH-01" << 0.0 << false;
    // The count is cut down, not rounded: 2.7 gives 2, where rounding would give 3. The MRP stays
    // 599.999 in the item.
    QTest::newRow("purchase 2.7 gives 2") << true << kLine << qint64(0) << qint64(2) << "SH-01-M-BL" << 599.999 << true;
    // On this route a missing sub-SKU stays empty; the SKU does not step in as it does for product
    // lines.
    QTest::newRow("purchase without quantity gives 0")
        << true << QByteArray("{}") << qint64(0) << qint64(0) << "" << 0.0 << true;
    // A negative quantity becomes 0, so a label count is never below zero.
    QTest::newRow("purchase return quantity gives 0")
        << true << QByteArray(R"({"purchaseQty":-4})") << qint64(0) << qint64(0) << "" << 0.0 << true;
    // 1e30 is far above what qint64 can hold (about 9.2e18), and converting such a double is
    // undefined in C++, so the cap has to apply before the conversion.
    QTest::newRow("purchase of a huge quantity is capped")
        << true << QByteArray(R"({"purchaseQty":1e30})") << qint64(0) << kMaxLabelCount << "" << 0.0 << true;
}

void TestLabelLines::fromProductOrPurchase() {
    QFETCH(bool, fromPurchase);
    QFETCH(QByteArray, line);
    QFETCH(qint64, quantity);
    QFETCH(qint64, labelCount);
    QFETCH(QString, subSku);
    QFETCH(double, mrp);
    QFETCH(bool, isVariable);
    const ProductModel p = product(kProduct);
    // The purchase route takes no quantity, as its count comes from "purchaseQty" of the line. It
    // receives the product as a pointer, the product route as a reference.
    const BarcodeItemModel item = fromPurchase ? barcodeItemFromPurchaseLine(&p, lineFrom(line))
                                               : barcodeItemFromProduct(p, lineFrom(line), quantity);
    QCOMPARE(*item.labelCount, labelCount);
    QCOMPARE(*item.subSku, subSku);
    QCOMPARE(*item.mrp, mrp);
    QCOMPARE(*item.isVariable, isVariable);
    QCOMPARE(*item.itemName, QStringLiteral("Cotton Shirt"));
    QCOMPARE(*item.sku, QStringLiteral("SH-01"));
}

void TestLabelLines::placeholders_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("names and codes") << kLine << "$itemName / $itemSecondName [$sku|$subSku]"
                                     << "Cotton Shirt / قميص [SH-01|SH-01-M-BL]";
    // Rounding to two decimals happens when the text is filled: 599.999 becomes 600.00 and 250.5
    // becomes 250.50.
    QTest::newRow("prices with two decimals") << kLine << "MRP $mrpPrice Rs $salePrice ($purchasePrice)"
                                              << "MRP 600.00 Rs 499.00 (250.50)";
    QTest::newRow("variations") << kLine << "$variation1Key:$variation1Value $variation2Key:$variation2Value"
                                << "Size:M Colour:Blue";
    // The angle brackets make the result visible: both placeholders must vanish completely and
    // leave "<>".
    QTest::newRow("a missing third variation is empty") << kLine << "<$variation3Key$variation3Value>"
                                                        << "<>";
    // A missing price prints as 0.00, whereas a missing variation prints as nothing.
    QTest::newRow("no MRP reads 0.00") << QByteArray("{}") << "$mrpPrice"
                                       << "0.00";
    QTest::newRow("no variations at all") << QByteArray("{}") << "$variation1Key-$variation2Value-$variation3Key"
                                          << "--";
    // Names that the function does not know come out letter for letter, including the dollar sign;
    // they are neither blanked nor reported.
    QTest::newRow("other placeholders are left") << kLine << "$businessName $pinCode"
                                                 << "$businessName $pinCode";
}

void TestLabelLines::placeholders() {
    QFETCH(QByteArray, line);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const ProductModel p = product(kProduct);
    const BarcodeItemModel item = barcodeItemFromProduct(p, lineFrom(line), 1);
    QCOMPARE(replaceBarcodeItemPlaceholders(text, item), expected);
}

void TestLabelLines::rowLayouts_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QList<qint64>>("flexes");
    QTest::newRow("1") << "1" << QList<qint64>{1};
    QTest::newRow("4") << "4" << QList<qint64>{1, 1, 1, 1};
    QTest::newRow("6") << "6" << QList<qint64>{1, 1, 1, 1, 1, 1};
    // Names 1 to 6 mean that many equal cells. 7 and 8 have two unequal ones: 1 and 2 give the
    // second cell two thirds of the flex, and 8 is its mirror image.
    QTest::newRow("7") << "7" << QList<qint64>{1, 2};
    QTest::newRow("8") << "8" << QList<qint64>{2, 1};
    QTest::newRow("9 unknown") << "9" << QList<qint64>{};
    QTest::newRow("0 unknown") << "0" << QList<qint64>{};
    QTest::newRow("text unknown") << "two" << QList<qint64>{};
    // The name is matched as text: "02" is refused although it would equal 2 as a number.
    QTest::newRow("padded unknown") << "02" << QList<qint64>{};
}

void TestLabelLines::rowLayouts() {
    QFETCH(QString, layout);
    QFETCH(QList<qint64>, flexes);
    QList<qint64> got;
    // An unknown layout yields no cells, so the loop does not run and the empty list is what gets
    // compared.
    for (const DashboardWidgetModel& cell : rowLayoutCells(layout)) {
        QCOMPARE(*cell.type, QStringLiteral("childContainer"));
        QVERIFY(cell.children.isEmpty());
        got << cell.flex;
    }
    QCOMPARE(got, flexes);
}

void TestLabelLines::layoutEditing() {
    DashboardDesignModel design;
    QVERIFY(design.rows.isEmpty());
    // Without a row index the call adds a row at the end, so these two calls give a row of two
    // equal cells and then one with flexes 1 and 2.
    QVERIFY(applyRowLayout(design, QStringLiteral("2")));
    QVERIFY(applyRowLayout(design, QStringLiteral("7")));
    QCOMPARE(design.rows.size(), 2);
    QCOMPARE(*design.rows.at(0).type, QStringLiteral("parentContainer"));
    placePanel(design.rows[0].children[1], QStringLiteral("1"));
    placePanel(design.rows[0].children[1], QStringLiteral("2"));  // replaces, never adds
    QCOMPARE(design.rows.at(0).children.at(1).children.size(), 1);
    QCOMPARE(*design.rows.at(0).children.at(1).children.at(0).id, QStringLiteral("2"));
    QCOMPARE(*design.rows.at(0).children.at(1).children.at(0).type, QStringLiteral("childWidget"));
    // A new layout for an existing row gives it new, empty cells.
    QVERIFY(applyRowLayout(design, QStringLiteral("3"), 0));
    QCOMPARE(design.rows.size(), 2);
    QCOMPARE(*design.rows.at(0).id, QStringLiteral("3"));
    QCOMPARE(design.rows.at(0).children.size(), 3);
    for (const DashboardWidgetModel& cell : design.rows.at(0).children) QVERIFY(cell.children.isEmpty());
    // Unknown layouts and rows change nothing.
    QVERIFY(!applyRowLayout(design, QStringLiteral("12")));
    QVERIFY(!applyRowLayout(design, QStringLiteral("1"), 5));
    // -1 is refused like an index past the end; it is not a way to ask for a new row.
    QVERIFY(!applyRowLayout(design, QStringLiteral("1"), -1));
    QCOMPARE(design.rows.size(), 2);
    // The second row still has the two cells of layout 7, so neither the replacement of row 0 nor
    // the refused calls touched it.
    QCOMPARE(design.rows.at(1).children.size(), 2);
    // A cell made without a layout has flex 1.
    QCOMPARE(DashboardWidgetModel().flex, qint64(1));
}

KEMORA_TEST_MAIN(TestLabelLines)
}  // namespace tst_label_lines
#include "tst_label_lines.moc"
