// Thermal receipts of second-generation templates, read back by the ESC/POS test decoder.
#include "app/templates/first_generation/pos_template_helper.h"
#include "app/templates/invoice_pos_helper.h"
#include "app/templates/second_generation/pos_template_helper_v2.h"
#include "tests/app/templates/pos_receipt_fixtures.h"
#include "tests/app/templates/pos_receipt_rows.h"
#include "tests/support/test_main.h"

#include <QImage>
#include <QTemporaryDir>

// Builds small second-generation templates node by node, prints each against a fixture sale or
// kitchen ticket, and checks the bytes that come back. The node builders feed a template, `print`
// sends it through the same entry point as a real job, and the decoder turns the result into
// lines, rasters, barcodes and cuts, so most checks read what the paper shows and not raw
// commands. Two tests go below that path and call the node and table cell helpers directly; a few
// rows also run the first generation. The metatype declaration stands at global scope because the
// failure rows carry a whole node as a test column.
Q_DECLARE_METATYPE(kemora::TemplateWidgetModelV2)

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_pos_receipt_v2 {
using namespace kemora;
using escpos::EscPosGenerator;
using escpos::EscPosResult;
using escpos::PaperSize;

namespace {

// Every builder below starts from this node, so a property that no builder or test sets keeps the
// model's own default.
TemplateWidgetModelV2 node(const char* type) {
    TemplateWidgetModelV2 n(QStringLiteral("n"));
    n.type = QString::fromUtf8(type);
    return n;
}

// `flex` is the width in twelfths of the paper, and the columns of one table or row must add up to
// 12. A null value, title or alignment leaves that property unset, which is not the same as an
// empty text. The type suits a table column; tests that put the node in a "row" mostly change it
// to "posColumn" afterwards.
TemplateWidgetModelV2 column(qint64 flex, const char* value, const char* title, const char* align = nullptr) {
    TemplateWidgetModelV2 c = node("tbHead");
    c.flex = flex;
    if (value) c.value = QString::fromUtf8(value);
    if (title) c.title = QString::fromUtf8(title);
    if (align) c.textAlign = QString::fromUtf8(align);
    return c;
}

// With both texts given, `suffix` picks the order: false prints "Bill No INV-42", true prints
// "INV-42 (copy)". The space between them is not part of either argument.
TemplateWidgetModelV2 text(const char* title, const char* value = nullptr, bool suffix = false) {
    TemplateWidgetModelV2 n = node("text");
    if (title) n.title = QString::fromUtf8(title);
    if (value) n.value = QString::fromUtf8(value);
    n.isTextSuffix = suffix;
    return n;
}

// The two styles are kept in the order header, then item. Only the header is bold, which lets a
// test tell the two rows apart by style. `nameOnOwnLine` goes on the item style and not on the
// table node.
TemplateWidgetModelV2 table(QList<TemplateWidgetModelV2> columns, bool nameOnOwnLine = false) {
    TemplateWidgetModelV2 t = node("table");
    t.children = std::move(columns);
    TemplateWidgetModelV2 header = node("headerStyle");
    header.isBold = true;
    TemplateWidgetModelV2 item = node("itemStyle");
    item.tableItemNameIsSeparate = nameOnOwnLine;
    t.tableStyles = QList{header, item};
    return t;
}

// Fills only the second-generation node list, matching version 2. A test that changes the version
// afterwards therefore gets a template whose first-generation list is empty.
TemplateModel receiptTemplate(const char* type, QList<TemplateWidgetModelV2> nodes) {
    TemplateModel t;
    t.type = QString::fromUtf8(type);
    t.version = 2;
    t.widgetLinesV2 = std::move(nodes);
    return t;
}

// Each call makes a new context, so no test sees the session or logo path of another. The document
// is made from the address of the caller's sale or ticket, which has to stay alive until the call
// returns.
EscPosResult print(const TemplateModel& t, const templates::template_values::TemplateDocument& document,
                   const QString& logoPath = {}) {
    templates::pos_receipt::ReceiptContext c;
    c.session = test::fixtureSession();
    c.logoPath = logoPath;
    return templates::invoice_pos_helper::getInvoicePosTemplate(t, document, c);
}

using test::dashes;
using test::decoded;

// Pixels are packed eight to a byte with the leftmost in the highest bit. For x = 61 in row 0 that
// is byte 7 and mask 0x80 >> 5 = 0x04. The caller keeps x below `widthBytes * 8`, or the bit read
// belongs to the next row.
bool dot(const escpos_test::Raster& r, int row, int x) {
    return quint8(r.bits.at(row * r.widthBytes + x / 8)) & (0x80 >> (x % 8));
}

}  // namespace

// Qt Test runs a slot's `_data` partner first and then the slot once per row, so the names of each
// pair must match.
class TestPosReceiptV2 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void saleReceiptReadsBack();
    void itemAmountsStayWhole_data();
    void itemAmountsStayWhole();
    void kitchenTicketLayouts_data();
    void kitchenTicketLayouts();
    void logoCentredOnBand();
    void barcodeOptions();
    void emptyNodeListIsResetFeedsAndCut_data();
    void emptyNodeListIsResetFeedsAndCut();
    void failures_data();
    void failures();
    void drawingFailuresFeedAndGoOn();
    void tableCells_data();
    void tableCells();
};

void TestPosReceiptV2::itemAmountsStayWhole_data() {
    test::rollWidthRows();
}

// A 3-unit amount column and a "₹ 12,345.50" in a row: each number prints whole on 58 and 80 mm.
void TestPosReceiptV2::itemAmountsStayWhole() {
    QFETCH(QString, pageFormat);
    QFETCH(int, dots);
    TemplateWidgetModelV2 total = node("row");
    TemplateWidgetModelV2 caption = column(9, nullptr, "Grand total");
    caption.type = QStringLiteral("posColumn");
    // The symbol is the value and the figure is the title: the check below expects them read back
    // as "Rs. 12,345.50", with the value first.
    TemplateWidgetModelV2 amount = column(3, "$currencySymbol", " 12,345.50", "Right");
    amount.type = QStringLiteral("posColumn");
    total.children = QList{caption, amount};
    TemplateModel t = receiptTemplate(
        "InvoicePos", {table({column(9, "$itemName", "Item"), column(3, "$totalAmount", "Amount", "Right")}), total});
    t.pageFormat = pageFormat;
    const SaleModel sale = test::receiptSaleOfLargeAmount();
    const EscPosResult r = print(t, &sale);
    QVERIFY2(r.ok(), qPrintable(r.error));
    const escpos_test::Printout p = decoded(r);
    QVERIFY2(p.errors.isEmpty(), qPrintable(p.errors.join(u'\n')));
    // The helper gives an empty string when both numbers are whole; otherwise its text becomes the
    // failure message.
    const QString split =
        test::numbersSplit(p, dots, {"14400.00", "Rs. 12,345.50"});  // this generation writes no thousands separator
    QVERIFY2(split.isEmpty(), qPrintable(split));
}

// Caption forms, " | " rows, the item table and the GST lines of a sale across states.
void TestPosReceiptV2::saleReceiptReadsBack() {
    TemplateWidgetModelV2 joined = node("rowV2");
    // For this node type the values come from a list and `titleArabic` is the separator between
    // them, giving "INV-42 | Rs." below.
    joined.valuesList = {QStringLiteral("$invoiceNumber"), QStringLiteral("$currencySymbol")};
    joined.titleArabic = QStringLiteral(" | ");
    TemplateWidgetModelV2 row = node("row");
    TemplateWidgetModelV2 valueOnly = column(12, "$customerName", nullptr, "Right");
    valueOnly.type = QStringLiteral("posColumn");
    row.children = QList{valueOnly};
    const TemplateModel t =
        receiptTemplate("InvoicePos", {text("Bill No", "$invoiceNumber"), text("(copy)", "$invoiceNumber", true),
                                       text(nullptr, "$invoiceNumber"), joined, row,
                                       table({column(8, "$itemName", "Item"), column(2, "$quantity", "Qty", "Right"),
                                              column(2, "$totalAmount", "Amt", "Right")}),
                                       node("taxTable"), node("taxSummary")});
    const SaleModel sale = test::receiptSale("IGST");
    const EscPosResult r = print(t, &sale);
    QVERIFY2(r.ok(), qPrintable(r.error));
    const escpos_test::Printout p = decoded(r);
    QVERIFY(p.errors.isEmpty());
    // The number before each colon is the start in dots. Right-aligned cells share a right edge:
    // in 12-dot characters "Amt" ends at 535 + 36 = 571 and "200.00" at 499 + 72 = 571. "B" marks
    // the small font, 9 dots wide, so 64 of its dashes cover the same 576 dots as 48 normal ones.
    // The tax is 18 % of 200.00, that is 36.00.
    const QStringList expected = {
        QStringLiteral("0:Bill No INV-42"),
        QStringLiteral("0:INV-42 (copy)"),
        QStringLiteral("0:INV-42"),
        QStringLiteral("0:INV-42 | Rs."),
        QStringLiteral("0:???"),  // a value without a caption prints; the name is Malayalam
        QStringLiteral("0:Item|439:Qty|535:Amt"),
        dashes(48),
        QStringLiteral("0:Tea|439:2.0|499:200.00"),
        dashes(48),
        QStringLiteral("B 0:HSN/SAC|191:Taxable|287:CGST|383:SGST|544:Tax"),
        dashes(64, true),
        QStringLiteral("B 0:0902(18.0%)|191:200.00|287:36.00|526:36.00"),
        dashes(64, true),
        QStringLiteral("B 143:IGST 18.0%|526:36.00"),
    };
    // Only the leading lines are compared; the feeds before the cut follow them. A receipt that is
    // too short still fails, because `mid` then returns fewer lines.
    QCOMPARE(test::placedLines(p).mid(0, expected.size()), expected);
    // The printer does this alignment itself, so the line's text still starts at 0 in the list
    // above and only the justification shows it.
    QCOMPARE(p.lines.at(4).justification, 2);  // a 12-unit column is aligned by ESC a
    QVERIFY(p.lines.at(5).segments.at(0).style.bold);
    QVERIFY(!p.lines.at(7).segments.at(0).style.bold);
    QCOMPARE(p.cuts, 1);
}

void TestPosReceiptV2::kitchenTicketLayouts_data() {
    test::kitchenTicketRows();
}

void TestPosReceiptV2::kitchenTicketLayouts() {
    QFETCH(bool, nameOnOwnLine);
    QFETCH(QStringList, items);
    const TemplateModel t = receiptTemplate(
        "KotPos", {table({column(9, "$itemName", "Item"), column(3, "$qty", "Qty", "Right")}, nameOnOwnLine)});
    const order_model::KotModel kot = test::receiptKot();
    const EscPosResult r = print(t, &kot);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QStringList lines = test::placedLines(decoded(r));
    QCOMPARE(lines.mid(0, 2), (QStringList{"0:Item|535:Qty", dashes(48)}));
    // The number of lines depends on the row, since a name on its own line adds to them; whatever
    // prints after the items is not compared.
    QCOMPARE(lines.mid(2, items.size()), items);
}

// A 100 x 50 logo is scaled to 260 x 130 and centred on the 380-dot band: dots 60..319 print.
void TestPosReceiptV2::logoCentredOnBand() {
    // The directory is deleted with this object, so it must outlive the print that reads the logo
    // from it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage logo(100, 50, QImage::Format_RGB32);
    logo.fill(Qt::black);
    const QString path = dir.filePath(QStringLiteral("logo.png"));
    QVERIFY(logo.save(path));
    TemplateWidgetModelV2 image = node("image");
    image.textAlign = QStringLiteral("Center");
    const SaleModel sale = test::receiptSale();
    const escpos_test::Printout p = decoded(print(receiptTemplate("InvoicePos", {image}), &sale, path));
    QCOMPARE(p.rasters.size(), 1);
    const escpos_test::Raster& r = p.rasters.at(0);
    // 380 dots need 47.5 bytes, rounded up to 48. The height follows from the scale 260 / 100 =
    // 2.6, and 50 x 2.6 = 130.
    QCOMPARE(r.widthBytes, 48);
    QCOMPARE(r.height, 130);
    QCOMPARE(r.justification, 1);
    // The first, middle and last rows are sampled, so a logo cut short or shifted part way down
    // would show. The columns lie just inside and just outside the edges at 60 and 319, which
    // leaves a dot of tolerance for scaling.
    for (int row : {0, 65, 129}) {
        QVERIFY(!dot(r, row, 58));
        QVERIFY(dot(r, row, 61));
        QVERIFY(dot(r, row, 318));
        QVERIFY(!dot(r, row, 321));
    }
}

void TestPosReceiptV2::barcodeOptions() {
    TemplateWidgetModelV2 barcode = node("barcode");
    barcode.value = QStringLiteral("$invoiceNumber");
    // In a barcode node `textFont` sets the font of the readable text and `fillColor` its
    // position, here above the bars; both are read back as 1 below.
    barcode.textFont = QStringLiteral("FontB");
    barcode.fillColor = QStringLiteral("Above");
    barcode.textAlign = QStringLiteral("Center");
    const SaleModel sale = test::receiptSale();
    const escpos_test::Printout p = decoded(print(receiptTemplate("InvoicePos", {barcode}), &sale));
    QCOMPARE(p.barcodes.size(), 1);
    const escpos_test::BarcodeSymbol& b = p.barcodes.at(0);
    // Only the end is compared, so bytes ahead of the number, such as a code set selector, do not
    // matter.
    QVERIFY(b.data.endsWith("INV-42"));
    QCOMPARE(b.hriFont, 1);
    QCOMPARE(b.hriPosition, 1);
    // The node sets no height, so this is the default one.
    QCOMPARE(b.height, 20);
    QCOMPARE(b.justification, 1);
}

void TestPosReceiptV2::emptyNodeListIsResetFeedsAndCut_data() {
    QTest::addColumn<qint64>("version");
    QTest::newRow("first generation") << qint64(1);
    QTest::newRow("second generation") << qint64(2);
}

void TestPosReceiptV2::emptyNodeListIsResetFeedsAndCut() {
    QFETCH(qint64, version);
    TemplateModel t = receiptTemplate("InvoicePos", {});
    // Either version finds no nodes: `receiptTemplate` was given an empty list, and it does not
    // touch the first-generation one.
    t.version = version;
    const SaleModel sale = test::receiptSale();
    const EscPosResult r = print(t, &sale);
    QVERIFY(r.ok());
    const escpos_test::Printout p = decoded(r);
    QVERIFY(p.errors.isEmpty());
    QVERIFY(p.startsWithInit);
    QCOMPARE(p.initialisations, 1);
    QCOMPARE(test::placedLines(p), QStringList(5, QString()));
    QCOMPARE(p.cuts, 1);
    // Five blank lines and one cut make six, so an additional printed item would raise the count.
    QCOMPARE(p.order.size(), 6);
}

void TestPosReceiptV2::failures_data() {
    QTest::addColumn<TemplateWidgetModelV2>("bad");
    QTest::addColumn<QString>("message");
    // The widths add up to 12, so the missing styles are the only thing wrong with this table.
    TemplateWidgetModelV2 noStyles = table({column(12, "$itemName", "Item")});
    noStyles.tableStyles.reset();
    TemplateWidgetModelV2 eleven = table({column(6, "$itemName", "Item"), column(5, "$quantity", "Qty")});
    TemplateWidgetModelV2 wide = node("row");
    // A single column of 13 breaks both width rules, since the total is 13 too; the expected
    // message shows that the range of the column is reported ahead of the total.
    wide.children = QList{column(13, nullptr, "a")};
    QTest::newRow("table without styles") << noStyles << templates::pos_receipt::tableStylesMissingMessage();
    QTest::newRow("table of 11") << eleven << QStringLiteral("Total columns width must be equal to 12");
    QTest::newRow("column of 13") << wide << QStringLiteral("Column width must be between 1..12");
    // With no children the total is 0, so this row falls under the same rule as the table of 11.
    QTest::newRow("row without children") << node("row") << QStringLiteral("Total columns width must be equal to 12");
}

// The bad node sits between two good ones. Empty bytes prove that the text already built for
// "before" is dropped, so a refused template never yields part of a receipt.
void TestPosReceiptV2::failures() {
    QFETCH(TemplateWidgetModelV2, bad);
    QFETCH(QString, message);
    const SaleModel sale = test::receiptSale();
    const EscPosResult r = print(receiptTemplate("InvoicePos", {text("before"), bad, text("after")}), &sale);
    QCOMPARE(r.error, message);
    QVERIFY(r.bytes.isEmpty());
}

// Unlike the layout errors in `failures`, a barcode or logo that cannot be drawn does not refuse
// the receipt. The nodes are tried alone first, for their exact bytes, and then in a whole
// receipt.
void TestPosReceiptV2::drawingFailuresFeedAndGoOn() {
    TemplateWidgetModelV2 barcode = node("barcode");
    barcode.title = QStringLiteral("ബി");  // not printable ASCII
    const TemplateWidgetModelV2 logo = node("image");
    const SaleModel sale = test::receiptSale();
    EscPosGenerator g(PaperSize::mm80, *escpos::CapabilityProfile::load(QStringLiteral("default")),
                      escpos::EscPosDialect::secondGeneration);
    templates::pos_receipt::ReceiptContext c;
    c.logoPath = QStringLiteral("/nonexistent/logo.png");
    for (const TemplateWidgetModelV2& n : {barcode, logo}) {
        const EscPosResult r = templates::second_generation::pos_template_helper::generatePosTemplateData(
            n, &sale, QStringLiteral("InvoicePos"), g, c);
        QVERIFY(r.ok());
        // This is ESC d with a count of 0, a feed of no lines. With no reset or cut around it, it
        // is the output of the node alone.
        QCOMPARE(r.bytes.toHex(' '), QByteArray("1b 64 00"));
    }
    const escpos_test::Printout p =
        decoded(print(receiptTemplate("InvoicePos", {barcode, logo, text("after")}), &sale));
    // "after" is the very first line, so the two failed nodes leave no blank lines above it.
    // `value` returns an empty string if nothing printed, which fails the comparison without
    // reading past the end.
    QCOMPARE(test::placedLines(p).value(0), QStringLiteral("0:after"));
}

// A table column's header, item and kitchen ticket cells, built the same way for a node of either
// generation (each with its own keys for the alignment and the styles).
struct TableCells {
    escpos::PosColumn header, product, kot, kotNameOnly;
};

// The caller must name `Node`, as nothing in the arguments can deduce it. Widths, value and title
// are set the same way for both generations; the branch below holds the only keys that differ.
template <class Node>
TableCells tableCellsOf() {
    // Each generation's helpers take its own node type: the overload picks the generation.
    using namespace kemora::templates::first_generation::pos_template_helper;
    using namespace kemora::templates::second_generation::pos_template_helper;
    Node column(QStringLiteral("c"));
    column.flex = 3;
    column.value = QStringLiteral("$itemName");
    column.title = QStringLiteral("Item");
    Node header(QStringLiteral("h"));
    Node item(QStringLiteral("i"));
    if constexpr (std::is_same_v<Node, TemplateWidgetModel>) {
        // The first generation keeps these settings under other keys: `color` holds the alignment,
        // `fullWidth` makes the text bold and `bottomBorder` underlines it. `tableCells` expects
        // the same styles from either branch.
        column.color = QStringLiteral("Right");
        header.fullWidth = true;
        item.bottomBorder = true;
    } else {
        column.textAlign = QStringLiteral("Right");
        header.isBold = true;
        item.posTextUnderLine = true;
    }
    const SaleModel sale = test::receiptSale();
    const order_model::KotModel ticket = test::receiptKot();
    // The values fill `TableCells` by position, so their order must follow its fields. The two
    // ticket cells differ only in the last argument.
    return {getTableHeaderData(column, header), getTableProductData(column, sale, 0, item, false),
            getTableKotItemData(column, ticket, 0, item, false), getTableKotItemData(column, ticket, 0, item, true)};
}

void TestPosReceiptV2::tableCells_data() {
    QTest::addColumn<bool>("secondGeneration");
    QTest::newRow("first generation") << false;
    QTest::newRow("second generation") << true;
}

void TestPosReceiptV2::tableCells() {
    QFETCH(bool, secondGeneration);
    const TableCells cells =
        secondGeneration ? tableCellsOf<TemplateWidgetModelV2>() : tableCellsOf<TemplateWidgetModel>();
    escpos::PosStyles bold;
    bold.bold = true;
    bold.align = escpos::PosAlign::right;
    // No node above sets a font, so font A is expected as the fallback.
    bold.fontType = escpos::PosFontType::fontA;
    escpos::PosStyles underlined;
    underlined.underline = true;
    underlined.align = escpos::PosAlign::right;
    underlined.fontType = escpos::PosFontType::fontA;
    QCOMPARE(cells.header.width, 3);
    QCOMPARE(cells.header.text, QStringLiteral("Item"));
    QVERIFY(cells.header.styles == bold);
    // Bold was set on the header style alone and underline on the item style alone, so a mix-up of
    // the two styles fails here or in the header check.
    for (const escpos::PosColumn* cell : {&cells.product, &cells.kot, &cells.kotNameOnly}) {
        QCOMPARE(cell->width, 3);
        QVERIFY(cell->styles == underlined);
    }
    QCOMPARE(cells.product.text, QStringLiteral("Tea"));  // the sale's first line
    QCOMPARE(cells.kot.text, QStringLiteral("Dosa"));     // the ticket's first item
    // With the last argument true the `$itemName` cell has no text, yet the loop above still
    // requires its width and styles, so the row keeps its 12 units.
    QCOMPARE(cells.kotNameOnly.text, QString());
}

KEMORA_TEST_MAIN(TestPosReceiptV2)
}  // namespace tst_pos_receipt_v2

#include "tst_pos_receipt_v2.moc"
