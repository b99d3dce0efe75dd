// Thermal receipts of first-generation templates, read back by the ESC/POS test decoder, and the
// dispatch of receipt templates by version.
#include "app/templates/first_generation/pos_template_helper.h"
#include "app/templates/invoice_pos_helper.h"
#include "tests/app/templates/pos_receipt_fixtures.h"
#include "tests/app/templates/pos_receipt_rows.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

// Builds small receipt and kitchen-ticket templates in memory, prints them as ESC/POS bytes and
// checks the bytes or what a decoder reads back from them. Builder functions make the widget
// nodes, receiptTemplate() wraps them, and print() runs the job against a sale or a ticket with a
// fresh context; decoded() and test::placedLines() then turn the result into strings such as
// "0:Item|535:Qty", a dot position and the text there. Tests that need their own context or
// generator call the template helpers directly. Failure tests compare the exact message and expect
// no bytes, while drawing problems must leave the job printing.
Q_DECLARE_METATYPE(kemora::TemplateWidgetModel)

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_pos_receipt {
using namespace kemora;
using escpos::EscPosGenerator;
using escpos::EscPosResult;
using escpos::PaperSize;

namespace {

// Spaces are dropped before decoding, so expected bytes can be written in pairs: "1B 64 03"
// becomes three bytes.
QByteArray hx(const char* hex) {
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

// Only the type is set here. The tests rely on the other fields staying as the model leaves them,
// for example a verticalSpace without a height.
TemplateWidgetModel node(const char* type) {
    TemplateWidgetModel n(QStringLiteral("n"));
    n.type = QString::fromUtf8(type);
    return n;
}

// The flex values of a row or table must add up to 12, the units the paper width is divided into.
// The alignment travels in the color field, the same field that centres a text or QR node. A null
// pointer leaves its field untouched, which is not the same as setting it to an empty string.
TemplateWidgetModel column(qint64 flex, const char* value, const char* title = nullptr, const char* align = nullptr) {
    TemplateWidgetModel c = node("column");
    c.flex = flex;
    if (value) c.value = QString::fromUtf8(value);
    if (title) c.title = QString::fromUtf8(title);
    if (align) c.color = QString::fromUtf8(align);
    return c;
}

// text(nullptr) leaves both fields unset, which the failure rows need. text("Thank you", "") sets
// an empty value, for which the title prints instead.
TemplateWidgetModel text(const char* title, const char* value = nullptr) {
    TemplateWidgetModel n = node("text");
    if (title) n.title = QString::fromUtf8(title);
    if (value) n.value = QString::fromUtf8(value);
    return n;
}

// The style list is positional: header first, item second. fullWidth on the header style shows up
// as bold print, and topBorder on the item style moves the item name to a line of its own.
// Dropping the last entry therefore removes the item style, as one failure row does.
TemplateWidgetModel table(QList<TemplateWidgetModel> children, bool nameOnOwnLine = false) {
    TemplateWidgetModel t = node("table");
    t.children = std::move(children);
    TemplateWidgetModel header = node("headerStyle");
    header.fullWidth = true;
    TemplateWidgetModel item = node("itemStyle");
    item.topBorder = nameOnOwnLine;
    t.tableStyles = {header, item};
    return t;
}

// The version stays unset, so such a template prints its widgetLines. A null pageFormat also
// leaves the format unset, which selects 80 mm paper.
TemplateModel receiptTemplate(const char* type, QList<TemplateWidgetModel> nodes, const char* pageFormat = nullptr) {
    TemplateModel t;
    t.type = QString::fromUtf8(type);
    if (pageFormat) t.pageFormat = QString::fromUtf8(pageFormat);
    t.widgetLines = std::move(nodes);
    return t;
}

// Returned by value, so a test can change its own copy, such as the logo path or the UPI id,
// without touching other tests.
templates::pos_receipt::ReceiptContext context() {
    templates::pos_receipt::ReceiptContext c;
    c.session = test::fixtureSession();  // "₹" as the currency symbol
    return c;
}

// The document is passed as a pointer to the caller's sale or ticket, which must live until the
// call returns. The context is made anew per job, so changes a test makes to another context do
// not reach a job printed here.
EscPosResult print(const TemplateModel& t, const templates::template_values::TemplateDocument& document) {
    templates::pos_receipt::ReceiptContext c = context();
    return templates::invoice_pos_helper::getInvoicePosTemplate(t, document, c);
}

using test::dashes;
using test::decoded;

}  // namespace

// Qt Test runs the private slots in the order they are declared and takes the rows of a test from
// the slot of the same name ending in _data. The column names there must match the QFETCH
// variables in the test. Tests build their own documents, so they do not depend on this order.
class TestPosReceipt : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void saleReceiptReadsBack();
    void taxSummaryTitles_data();
    void taxSummaryTitles();
    void nodeBytes_data();
    void nodeBytes();
    void paperByFormat_data();
    void paperByFormat();
    void kitchenTicketLayouts_data();
    void kitchenTicketLayouts();
    void saleItemOnOwnLine();
    void failuresEndTheJob_data();
    void failuresEndTheJob();
    void drawingFailuresFeedAndGoOn();
    void paymentLinkWithoutUpiWarnsAndPrints();
    void dispatchByVersion_data();
    void dispatchByVersion();
    void refusedTemplates_data();
    void refusedTemplates();
    void defaultTemplate();
    void narrowPaperKeepsCodesAndNumbers_data();
    void narrowPaperKeepsCodesAndNumbers();
    void itemAmountsStayWhole_data();
    void itemAmountsStayWhole();
};

// text, row, rule, table, taxTable, taxSummary, qrcode and the cut, on "Roll57" (80 mm).
void TestPosReceipt::saleReceiptReadsBack() {
    // fullWidth makes this line bold and the color field centres it; both are checked on the first
    // decoded line below.
    TemplateWidgetModel title = text("KEMORA");
    title.fullWidth = true;
    title.color = QStringLiteral("Center");
    TemplateWidgetModel row = node("row");
    // A column prints its value and then its title, so the currency symbol and "400.00" join to
    // "Rs.400.00". These 9 characters of 12 dots take 108, and 576 - 5 - 108 = 463 is the position
    // expected below.
    row.children = {column(6, "$invoiceNumber"), column(6, "$currencySymbol", "400.00", "Right")};
    TemplateWidgetModel qr = node("qrcode");
    qr.value = QStringLiteral("$invoiceNumber");
    // A QR node reads its module size from textHeight and its error correction from textWidth:
    // "Size4" must give 4 and "QRCorrection M" the ESC/POS level code 49.
    qr.textHeight = QStringLiteral("Size4");
    qr.textWidth = QStringLiteral("QRCorrection M");
    qr.color = QStringLiteral("Center");
    const TemplateModel t =
        receiptTemplate("InvoicePos",
                        {title, text(nullptr, "$customerName"), row, node("horizontalLine"),
                         table({column(1, "$sNo", "#"), column(7, "$itemName", "Item"),
                                column(2, "$quantity", "Qty", "Right"), column(2, "$totalAmount", "Amt", "Right")}),
                         node("taxTable"), node("taxSummary"), qr},
                        "Roll57");
    // The sale holds 200.00 of tea taxed at 18%: 36.00 in total, split into 18.00 CGST and 18.00
    // SGST. The tax lines expected below rest on these amounts.
    const SaleModel sale = test::receiptSale();
    const EscPosResult r = print(t, &sale);
    QVERIFY2(r.ok(), qPrintable(r.error));
    const escpos_test::Printout p = decoded(r);
    QVERIFY(p.errors.isEmpty());
    QVERIFY(p.startsWithInit);
    // Hand-worked on 576 dots: right text ends at the column end less 5 dots; font B is 9 dots a
    // character, font A 12; "₹" prints "Rs.", the Malayalam name one "?" a character.
    const QStringList expected = {
        QStringLiteral("0:KEMORA"),
        QStringLiteral("0:???"),
        QStringLiteral("0:INV-42|463:Rs.400.00"),
        dashes(48),
        QStringLiteral("0:#|47:Item|439:Qty|535:Amt"),
        dashes(48),
        QStringLiteral("0:1|47:Tea|427:2.00|499:200.00"),
        dashes(48),
        QStringLiteral("B 0:HSN/SAC|191:Taxable|287:CGST|383:SGST|544:Tax"),
        dashes(64, true),
        QStringLiteral("B 0:0902(18.0%)|191:200.00|287:18.00|383:18.00|526:36.00"),
        dashes(64, true),
        QStringLiteral("B 143:CGST 9.0%|526:18.00"),
        QStringLiteral("B 143:SGST 9.0%|526:18.00"),
    };
    const QStringList lines = test::placedLines(p);
    // Only the leading lines are compared; the QR code and the feeds before the cut are checked on
    // their own further down. A rule fills the paper in either font: 48 characters of 12 dots and
    // 64 of 9 dots both make 576.
    QCOMPARE(lines.mid(0, expected.size()), expected);
    QCOMPARE(p.lines.at(0).justification, 1);
    QVERIFY(p.lines.at(0).segments.at(0).style.bold);
    QVERIFY(p.lines.at(4).segments.at(0).style.bold);   // header style
    QVERIFY(!p.lines.at(6).segments.at(0).style.bold);  // item style
    QCOMPARE(p.qrs.size(), 1);
    QCOMPARE(p.qrs.at(0).data, QByteArray("INV-42"));
    QCOMPARE(p.qrs.at(0).moduleSize, 4);
    QCOMPARE(p.qrs.at(0).errorLevel, 49);
    QCOMPARE(p.qrs.at(0).justification, 1);
    QCOMPARE(p.cuts, 1);
    QCOMPARE(p.order.last(), escpos_test::Item::cut);
    // Five line feeds move the last printed line past the blade before the cut command GS V, so
    // nothing may follow these bytes.
    QVERIFY(r.bytes.endsWith(hx("0A 0A 0A 0A 0A 1D 56 30")));
}

// The summary names each tax by its own title: the halves of a local sale, IGST across states.
void TestPosReceipt::taxSummaryTitles_data() {
    QTest::addColumn<QString>("gstType");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("local: CGST and SGST halves")
        << "LGST" << QStringList{"B 143:CGST 9.0%|526:18.00", "B 143:SGST 9.0%|526:18.00"};
    // The same 18% of 200.00 prints as one line of 36.00 instead of two halves of 18.00. Five
    // characters in font B take 45 dots, so the amount starts at 576 - 5 - 45 = 526.
    QTest::newRow("inter-state: IGST") << "IGST" << QStringList{"B 143:IGST 18.0%|526:36.00"};
}

void TestPosReceipt::taxSummaryTitles() {
    QFETCH(QString, gstType);
    QFETCH(QStringList, lines);
    const TemplateModel t = receiptTemplate("InvoicePos", {node("taxSummary")}, "Roll57");
    const SaleModel sale = test::receiptSale(qPrintable(gstType));
    const EscPosResult r = print(t, &sale);
    QVERIFY2(r.ok(), qPrintable(r.error));
    const escpos_test::Printout p = decoded(r);
    QVERIFY(p.errors.isEmpty());
    // Only as many lines as the row expects are compared, since the feeds before the cut follow
    // them.
    QCOMPARE(test::placedLines(p).mid(0, lines.size()), lines);
}

// Small nodes on a fresh 80 mm generator, bytes worked by hand.
void TestPosReceipt::nodeBytes_data() {
    // Qt's meta-type system has to know the element type to carry these lists; the declaration
    // near the top of the file provides it and has to stand outside any namespace.
    QTest::addColumn<QList<TemplateWidgetModel>>("nodes");
    QTest::addColumn<QByteArray>("bytes");
    TemplateWidgetModel space = node("verticalSpace");
    space.height = 2.5;
    // ESC d takes its line count in one byte, so 300 cannot be sent. The node must then give no
    // bytes at all, yet still count as a success.
    TemplateWidgetModel tall = node("verticalSpace");
    tall.height = 300;
    TemplateWidgetModel emptyValue = text("Thank you", "");
    TemplateWidgetModel filled = text(".", "$invoiceNumber");
    TemplateWidgetModel rule = node("horizontalLine");
    // Only the first character of the title is drawn. With height 3 and width 2 the row below
    // expects three "=" and three line feeds.
    rule.title = QStringLiteral("=*");
    rule.height = 3;
    rule.width = 2;
    QTest::newRow("feed rounds half away") << QList{space} << hx("1B 64 03");
    QTest::newRow("feed beyond 255 sends nothing") << QList{tall} << QByteArray();
    QTest::newRow("feed without height") << QList{node("verticalSpace")} << hx("1B 64 00");
    // An unrecognised node type is not an error: it feeds 0 lines, like a space without a height.
    QTest::newRow("unknown node") << QList{node("icon")} << hx("1B 64 00");
    // 1B 24 sets the horizontal position, 1B 4D the font and 1C 2E leaves Kanji mode. The font
    // command appears once because the generator remembers the font it last sent.
    QTest::newRow("first text names font A, the next only FS .")
        << QList{text("Hi"), text("Hi")} << hx("1B 24 00 00 1B 4D 00 1C 2E 48 69 0A 1B 24 00 00 1C 2E 48 69 0A");
    QTest::newRow("title when the value is empty")
        << QList{emptyValue} << hx("1B 24 00 00 1B 4D 00 1C 2E") + QByteArray("Thank you\n");
    QTest::newRow("value then title") << QList{filled} << hx("1B 24 00 00 1B 4D 00 1C 2E") + QByteArray("INV-42.\n");
    QTest::newRow("rule of the first character, lines after")
        << QList{rule} << hx("1B 24 00 00 1C 2E") + QByteArray("===\n\n\n");
}

void TestPosReceipt::nodeBytes() {
    QFETCH(QList<TemplateWidgetModel>, nodes);
    QFETCH(QByteArray, bytes);
    const SaleModel sale = test::receiptSale();
    // One generator serves all nodes of a row, because the row with two texts depends on the font
    // state carried from the first to the second. A new generator per node would send the font
    // command twice.
    EscPosGenerator g(PaperSize::mm80, *escpos::CapabilityProfile::load(QStringLiteral("default")));
    templates::pos_receipt::ReceiptContext c = context();
    QByteArray out;
    for (const TemplateWidgetModel& n : nodes) {
        // Calling the node function directly yields the node's bytes alone, without the printer
        // initialisation and the cut that a whole job adds.
        const EscPosResult r = templates::first_generation::pos_template_helper::generatePosTemplateData(
            n, &sale, QStringLiteral("InvoicePos"), g, c);
        QVERIFY2(r.ok(), qPrintable(r.error));
        out += r.bytes;
    }
    // Hex text on both sides makes a mismatch readable in the test log.
    QCOMPARE(out.toHex(' '), bytes.toHex(' '));
}

void TestPosReceipt::paperByFormat_data() {
    QTest::addColumn<QString>("pageFormat");
    QTest::addColumn<int>("rightX");
    // "b" right-aligned in units 6..12: 576 - 5 - 12 on 80 mm, 384 - 5 - 12 on 58 mm.
    QTest::newRow("Roll57") << QStringLiteral("Roll57") << 559;
    // Of these formats only "Roll58" selects the narrow paper; "Roll57", despite its name, A4 and
    // an absent format all print at 576 dots.
    QTest::newRow("Roll58") << QStringLiteral("Roll58") << 367;
    QTest::newRow("Roll80") << QStringLiteral("Roll80") << 559;
    QTest::newRow("A4") << QStringLiteral("A4") << 559;
    QTest::newRow("absent") << QString() << 559;
}

void TestPosReceipt::paperByFormat() {
    QFETCH(QString, pageFormat);
    QFETCH(int, rightX);
    TemplateWidgetModel row = node("row");
    row.children = {column(6, nullptr, "a"), column(6, nullptr, "b", "Right")};
    TemplateModel t = receiptTemplate("InvoicePos", {row});
    // The empty row must leave the format unset, not set it to an empty string, so that it tests a
    // template without one.
    if (!pageFormat.isEmpty()) t.pageFormat = pageFormat;
    const SaleModel sale = test::receiptSale();
    const escpos_test::Printout p = decoded(print(t, &sale));
    QCOMPARE(test::placed(p.lines.at(0)), QStringLiteral("0:a|%1:b").arg(rightX));
}

void TestPosReceipt::kitchenTicketLayouts_data() {
    // The shared rows must supply the columns nameOnOwnLine and items that the test fetches.
    test::kitchenTicketRows();
}

void TestPosReceipt::kitchenTicketLayouts() {
    QFETCH(bool, nameOnOwnLine);
    QFETCH(QStringList, items);
    const TemplateModel t = receiptTemplate(
        "KotPos", {table({column(9, "$itemName", "Item"), column(3, "$qty", "Qty", "Right")}, nameOnOwnLine)});
    const order_model::KotModel kot = test::receiptKot();
    const EscPosResult r = print(t, &kot);
    QVERIFY2(r.ok(), qPrintable(r.error));
    const escpos_test::Printout p = decoded(r);
    QVERIFY(p.errors.isEmpty());
    QStringList lines = test::placedLines(p);
    // Taking the header and the rule off the front leaves the item lines at index 0, so the rows
    // need to list only those. "Qty" ends 5 dots before the paper edge: 576 - 5 - 36 = 535.
    QCOMPARE(lines.takeFirst(), QStringLiteral("0:Item|535:Qty"));
    QCOMPARE(lines.takeFirst(), dashes(48));
    QCOMPARE(lines.mid(0, items.size()), items);
    // Then only the cut's five line feeds.
    QCOMPARE(lines.mid(items.size()), QStringList(5, QString()));
}

// A variable product's variations and note print between its name line and its column row.
void TestPosReceipt::saleItemOnOwnLine() {
    const TemplateModel t = receiptTemplate(
        "InvoicePos", {table({column(8, "$itemName", "Item"), column(4, "$totalAmount", "Amt", "Right")}, true)});
    SaleModel sale = test::receiptSale();
    // The first two lines are the header and its rule, so the item starts at index 2. Its column
    // row then holds the amount alone, as the name has already been printed above.
    const QStringList variable = test::placedLines(decoded(print(t, &sale))).mid(2, 4);
    QCOMPARE(variable, (QStringList{"0:Tea", "0:Size: Large", "0:less sugar", "499:200.00"}));
    (*sale.itemLines)[0].product->isVariable = false;
    // Once the product is not variable, neither the variation nor the note prints, even though
    // both are still in the sale: the item shrinks from four lines to two.
    const QStringList plain = test::placedLines(decoded(print(t, &sale))).mid(2, 2);
    QCOMPARE(plain, (QStringList{"0:Tea", "499:200.00"}));
}

void TestPosReceipt::failuresEndTheJob_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<TemplateWidgetModel>("bad");
    QTest::addColumn<QString>("message");
    TemplateWidgetModel eleven = node("row");
    // 6 + 5 = 11 units, one short of the 12 a row has to fill.
    eleven.children = {column(6, nullptr, "a"), column(5, nullptr, "b")};
    TemplateWidgetModel wide = node("row");
    // A column of 13 also breaks the sum of 12, but the expected message is the one about column
    // width, so that check has to come first.
    wide.children = {column(13, nullptr, "a")};
    TemplateWidgetModel noStyles = table({column(12, "$itemName", "Item")});
    noStyles.tableStyles.clear();
    TemplateWidgetModel noItemStyle = table({column(12, "$itemName", "Item")});
    noItemStyle.tableStyles.removeLast();
    TemplateWidgetModel emptyRule = node("horizontalLine");
    // This sets a title that holds no character. A rule whose title was never set is valid and
    // prints dashes, as the sale receipt shows.
    emptyRule.title = QString();
    TemplateWidgetModel kotQr = node("qrcode");
    kotQr.value = QStringLiteral("$kotNumber");
    const QString sum = QStringLiteral("Total columns width must be equal to 12");
    QTest::newRow("text without value and title")
        << "InvoicePos" << text(nullptr)
        << templates::first_generation::pos_template_helper::textWithoutContentMessage();
    QTest::newRow("row of 11") << "InvoicePos" << eleven << sum;
    QTest::newRow("column of 13") << "InvoicePos" << wide << QStringLiteral("Column width must be between 1..12");
    // No children add up to 0 units, so an empty row or table fails with the same message as a
    // wrong sum.
    QTest::newRow("row without children") << "InvoicePos" << node("row") << sum;
    QTest::newRow("table without children") << "InvoicePos" << table({}) << sum;
    QTest::newRow("table without styles")
        << "InvoicePos" << noStyles << templates::pos_receipt::tableStylesMissingMessage();
    QTest::newRow("table without item style")
        << "KotPos" << noItemStyle << templates::pos_receipt::tableStylesMissingMessage();
    QTest::newRow("rule without character")
        << "InvoicePos" << emptyRule << templates::first_generation::pos_template_helper::ruleWithoutCharacterMessage();
    QTest::newRow("GST lines on a ticket")
        << "KotPos" << node("taxSummary") << templates::pos_receipt::kotWithoutGstMessage();
    QTest::newRow("QR value on a ticket") << "KotPos" << kotQr << templates::pos_receipt::kotQrValueMessage();
}

void TestPosReceipt::failuresEndTheJob() {
    QFETCH(QString, type);
    QFETCH(TemplateWidgetModel, bad);
    QFETCH(QString, message);
    // The bad node stands between two good ones, so the job has already produced output when it
    // fails; the empty bytes checked at the end show that this output is discarded.
    const TemplateModel t = receiptTemplate(type.toUtf8().constData(), {text("before"), bad, text("after")});
    const SaleModel sale = test::receiptSale();
    const order_model::KotModel kot = test::receiptKot();
    // The document matches the template type, so the error comes from the bad node and not from
    // the check of type against document.
    const EscPosResult r = type == QLatin1String("KotPos") ? print(t, &kot) : print(t, &sale);
    QCOMPARE(r.error, message);
    QVERIFY(r.bytes.isEmpty());
}

// A barcode the generator refuses, or a logo that cannot be read, feeds 0 lines and the job goes on.
void TestPosReceipt::drawingFailuresFeedAndGoOn() {
    TemplateWidgetModel barcode = node("barcode");
    barcode.value = QStringLiteral("$customerName");  // not printable ASCII
    TemplateWidgetModel logo = node("image");
    const SaleModel sale = test::receiptSale();
    EscPosGenerator g(PaperSize::mm80, *escpos::CapabilityProfile::load(QStringLiteral("default")));
    templates::pos_receipt::ReceiptContext c = context();
    c.logoPath = QStringLiteral("/nonexistent/logo.png");
    for (const TemplateWidgetModel& n : {barcode, logo}) {
        const EscPosResult r = templates::first_generation::pos_template_helper::generatePosTemplateData(
            n, &sale, QStringLiteral("InvoicePos"), g, c);
        QVERIFY(r.ok());
        // A feed of 0 lines is the whole output of a node that could not be drawn, and the result
        // still counts as a success.
        QCOMPARE(r.bytes.toHex(' '), hx("1B 64 00").toHex(' '));
    }
    const escpos_test::Printout p =
        decoded(print(receiptTemplate("InvoicePos", {barcode, logo, text("after")}), &sale));
    // The zero feeds add no line of their own, so the text after the two nodes is the first line
    // on the paper.
    QCOMPARE(test::placedLines(p).value(0), QStringLiteral("0:after"));
    QVERIFY(p.barcodes.isEmpty() && p.rasters.isEmpty());
}

void TestPosReceipt::paymentLinkWithoutUpiWarnsAndPrints() {
    TemplateWidgetModel qr = node("qrcode");
    qr.value = QStringLiteral("$paymentLink");
    // The title must not stand in for the missing link; if it did, a code holding "unused" would
    // be printed.
    qr.title = QStringLiteral("unused");
    const SaleModel sale = test::receiptSale();
    templates::pos_receipt::ReceiptContext c = context();
    // print() builds its own context, so this test calls the helper directly to hand over a
    // session without a UPI id.
    c.session.upiId.reset();
    test::ToastRecorder toasts;
    const EscPosResult r =
        templates::invoice_pos_helper::getInvoicePosTemplate(receiptTemplate("InvoicePos", {qr, qr}), &sale, c);
    QVERIFY(r.ok());
    // Two QR nodes lack the link, but the user sees the warning once per job.
    QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Please add upi id in settings")});
    // No link, so no code: both nodes are skipped and the job still prints.
    QCOMPARE(decoded(r).qrs.size(), 0);
}

void TestPosReceipt::dispatchByVersion_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<qint64>("version");
    QTest::addColumn<QString>("printed");
    // Version 0 stands for a template without a version, because the test sets the field only when
    // the number is not zero.
    QTest::newRow("receipt, no version") << "InvoicePos" << qint64(0) << "0:first";
    QTest::newRow("receipt, version 1") << "InvoicePos" << qint64(1) << "0:first";
    QTest::newRow("receipt, version 2") << "InvoicePos" << qint64(2) << "0:second";
    QTest::newRow("ticket, version 1") << "KotPos" << qint64(1) << "0:first";
    QTest::newRow("ticket, version 2") << "KotPos" << qint64(2) << "0:second";
}

void TestPosReceipt::dispatchByVersion() {
    QFETCH(QString, type);
    QFETCH(qint64, version);
    QFETCH(QString, printed);
    TemplateModel t = receiptTemplate(type.toUtf8().constData(), {text("first")});
    if (version) t.version = version;
    TemplateWidgetModelV2 second(QStringLiteral("v2"));
    second.type = QStringLiteral("text");
    second.title = QStringLiteral("second");
    // The template carries both node lists with different texts, so the printed word tells which
    // generation handled the job.
    t.widgetLinesV2 = {second};
    const SaleModel sale = test::receiptSale();
    const order_model::KotModel kot = test::receiptKot();
    const EscPosResult r = type == QLatin1String("KotPos") ? print(t, &kot) : print(t, &sale);
    QVERIFY2(r.ok(), qPrintable(r.error));
    // value(0) gives an empty string when nothing was printed, so the comparison fails cleanly
    // instead of stopping the program.
    QCOMPARE(test::placedLines(decoded(r)).value(0), printed);
}

void TestPosReceipt::refusedTemplates_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("givenSale");
    QTest::addColumn<QString>("message");
    QTest::newRow("invoice template") << "Invoice" << true
                                      << templates::invoice_pos_helper::notReceiptTemplateMessage();
    QTest::newRow("no type") << "" << true << templates::invoice_pos_helper::notReceiptTemplateMessage();
    QTest::newRow("ticket template, sale") << "KotPos" << true << templates::pos_receipt::documentMismatchMessage();
    QTest::newRow("receipt template, ticket")
        << "InvoicePos" << false << templates::pos_receipt::documentMismatchMessage();
}

void TestPosReceipt::refusedTemplates() {
    QFETCH(QString, type);
    QFETCH(bool, givenSale);
    QFETCH(QString, message);
    TemplateModel t = receiptTemplate("", {text("x")});
    // The row with an empty type stands for a template whose type is absent, so the empty string
    // set by receiptTemplate() is replaced by an unset field.
    t.type = type.isEmpty() ? std::optional<QString>() : std::optional<QString>(type);
    const SaleModel sale = test::receiptSale();
    const order_model::KotModel kot = test::receiptKot();
    const EscPosResult r = givenSale ? print(t, &sale) : print(t, &kot);
    QVERIFY(!r.ok());
    QCOMPARE(r.error, message);
    QVERIFY(r.bytes.isEmpty());
}

// The default receipt template of a kind: none gives a message; a version-2 one prints its nodes.
void TestPosReceipt::defaultTemplate() {
    const SaleModel sale = test::receiptSale();
    templates::pos_receipt::ReceiptContext c = context();
    const EscPosResult none =
        templates::invoice_pos_helper::getDefaultPosTemplateBytes(nullptr, QStringLiteral("KotPos"), &sale, c);
    QCOMPARE(none.error, templates::invoice_pos_helper::noDefaultTemplateMessage(QStringLiteral("KotPos")));
    QVERIFY(none.bytes.isEmpty());

    // widgetLines is left empty, so the printed text can only come from the version-2 nodes.
    TemplateModel v2 = receiptTemplate("InvoicePos", {});
    v2.version = 2;
    TemplateWidgetModelV2 thanks(QStringLiteral("t"));
    thanks.type = QStringLiteral("text");
    thanks.title = QStringLiteral("Thank you");
    v2.widgetLinesV2 = {thanks};
    const EscPosResult r =
        templates::invoice_pos_helper::getDefaultPosTemplateBytes(&v2, QStringLiteral("InvoicePos"), &sale, c);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(test::placedLines(decoded(r)).value(0), QStringLiteral("0:Thank you"));
}

void TestPosReceipt::narrowPaperKeepsCodesAndNumbers_data() {
    QTest::addColumn<qint64>("version");
    QTest::newRow("first generation") << qint64(1);
    QTest::newRow("second generation") << qint64(2);
}

// On 58 mm paper: a 15-character invoice number still gets its barcode; a QR code over its capacity
// is left out with a warning while the rest prints; no amount of the GST table is split over lines.
void TestPosReceipt::narrowPaperKeepsCodesAndNumbers() {
    QFETCH(qint64, version);
    const QString overCapacity(1300, QLatin1Char('x'));  // level H holds 1,273 bytes
    TemplateWidgetModel barcode = node("barcode");
    barcode.value = QStringLiteral("$invoiceNumber");
    TemplateWidgetModel qr = node("qrcode");
    // No value is set, so the title is the content of the code.
    qr.title = overCapacity;
    qr.textWidth = QStringLiteral("QRCorrection H");
    TemplateModel t = receiptTemplate("InvoicePos", {barcode, qr, node("taxTable"), text("after")}, "Roll58");
    if (version == 2) {
        t.version = 2;
        const auto v2 = [](const char* type) {
            TemplateWidgetModelV2 n(QStringLiteral("n"));
            n.type = QString::fromUtf8(type);
            return n;
        };
        TemplateWidgetModelV2 barcode2 = v2("barcode");
        barcode2.value = QStringLiteral("$invoiceNumber");
        TemplateWidgetModelV2 qr2 = v2("qrcode");
        qr2.title = overCapacity;
        // The second generation reads the error correction from posTextWidth, where the first uses
        // textWidth.
        qr2.posTextWidth = QStringLiteral("QRCorrection H");
        TemplateWidgetModelV2 after = v2("text");
        after.title = QStringLiteral("after");
        t.widgetLinesV2 = QList{barcode2, qr2, v2("taxTable"), after};
    }
    SaleModel sale = test::receiptSale();
    sale.invoiceNo = QStringLiteral("INV-2024-000123");
    // A reference into the sale, so the two amounts below change the printed document. 18% of 1444
    // is 259.92 and each half is 129.96, the numbers looked for at the end.
    sale_model::TaxIdSummary& entry = sale.taxData->taxIdSummary.first();
    entry.taxableAmount = 1444;
    entry.taxAmount = 259.92;
    test::ToastRecorder toasts;
    const EscPosResult r = print(t, &sale);
    QVERIFY2(r.ok(), qPrintable(r.error));
    const escpos_test::Printout p = decoded(r);
    QVERIFY2(p.errors.isEmpty(), qPrintable(p.errors.join(u'\n')));

    QCOMPARE(p.barcodes.size(), 1);
    const escpos_test::Code128Reading code = escpos_test::readCode128(p.barcodes[0].data);
    QCOMPARE(code.text, QStringLiteral("INV-2024-000123"));
    // A Code 128 symbol needs 11 modules per encoded character plus 35 for start, check and stop.
    // At 2 dots a module, 14 characters take 2 x 189 = 378 dots and fit the 384 of 58 mm paper,
    // while 15 take 400. A 15-character number therefore fits at that width only if digits are
    // packed in pairs.
    QVERIFY(p.barcodes[0].moduleWidth * (35 + 11 * code.characters) <= 384);

    QVERIFY(p.qrs.isEmpty());
    QCOMPARE(
        toasts.messages(),
        QStringList{QStringLiteral("QR code content is too long for error correction H: 1300 bytes, at most 1273")});

    // Amounts are looked up as whole segments: a number broken over two lines would be two shorter
    // segments, and the search would not find it.
    QStringList segments;
    for (const escpos_test::PrintedLine& line : p.lines)
        for (const escpos_test::Segment& segment : line.segments)
            if (!segment.text.isEmpty()) segments << segment.text;
    for (const char* amount : {"1444.00", "129.96", "259.92"})
        QVERIFY2(segments.contains(QLatin1String(amount)), qPrintable(segments.join(u'|')));
    QVERIFY2(segments.contains(QStringLiteral("0902(18.0%)")), qPrintable(segments.join(u'|')));
    // The cut's five line feeds come last, so the text node is the sixth line from the end.
    QCOMPARE(test::placedLines(p).value(p.lines.size() - 6), QStringLiteral("0:after"));
}

void TestPosReceipt::itemAmountsStayWhole_data() {
    // The shared rows must supply pageFormat and the matching paper width in dots.
    test::rollWidthRows();
}

// A 3-unit amount column and a "₹ 12,345.50" in a row: each number prints whole on 58 and 80 mm.
void TestPosReceipt::itemAmountsStayWhole() {
    QFETCH(QString, pageFormat);
    QFETCH(int, dots);
    TemplateWidgetModel total = node("row");
    // The title starts with a space, so the cell reads "Rs. 12,345.50": 13 characters or 156 dots.
    // Three units are only 144 dots on 80 mm paper and 96 on 58 mm, so the number fits its own
    // column on neither.
    total.children = {column(9, nullptr, "Grand total"), column(3, "$currencySymbol", " 12,345.50", "Right")};
    const TemplateModel t = receiptTemplate(
        "InvoicePos", {table({column(9, "$itemName", "Item"), column(3, "$totalAmount", "Amount", "Right")}), total},
        pageFormat.toUtf8().constData());
    // This sale's line total prints as "14,400.00", 108 dots in font A. That fits three units on
    // 80 mm paper but not on 58 mm.
    const SaleModel sale = test::receiptSaleOfLargeAmount();
    const EscPosResult r = print(t, &sale);
    QVERIFY2(r.ok(), qPrintable(r.error));
    const escpos_test::Printout p = decoded(r);
    QVERIFY2(p.errors.isEmpty(), qPrintable(p.errors.join(u'\n')));
    // The helper describes the numbers it finds broken and returns an empty string when there are
    // none, so its result also serves as the failure message.
    const QString split = test::numbersSplit(p, dots, {"14,400.00", "Rs. 12,345.50"});
    QVERIFY2(split.isEmpty(), qPrintable(split));
}

// Stands inside the namespace so the class can be named without a prefix. The moc output included
// below names the class with its namespace and so comes after the closing brace.
KEMORA_TEST_MAIN(TestPosReceipt)
}  // namespace tst_pos_receipt
#include "tst_pos_receipt.moc"
