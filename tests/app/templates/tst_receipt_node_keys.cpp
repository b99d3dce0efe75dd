// Which stored key of a receipt node gives each print style, in either template generation: one
// template read from its JSON per row, printed and read back by the ESC/POS test decoder. A key of the
// other generation must change nothing.
#include "app/templates/invoice_pos_helper.h"
#include "tests/app/templates/pos_receipt_fixtures.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_receipt_node_keys {
using namespace kemora;

namespace {

// A receipt template of generation `generation` holding the one node `node` (JSON object text). First
// generation nodes read an absent border as true, which would turn text white on black: the fixture
// sets all four off, as the first designer writes them.
TemplateModel receiptWith(int generation, const QString& node) {
    QJsonObject n = QJsonDocument::fromJson(node.toUtf8()).object();
    n.insert(QStringLiteral("id"), QStringLiteral("n"));
    if (generation == 1)
        for (const char* border : {"leftBorder", "rightBorder", "topBorder", "bottomBorder"})
            if (!n.contains(QLatin1String(border))) n.insert(QLatin1String(border), false);
    QJsonObject t{{QStringLiteral("type"), QStringLiteral("InvoicePos")}, {QStringLiteral("version"), generation}};
    t.insert(generation == 1 ? QStringLiteral("widgetLines") : QStringLiteral("widgetLinesV2"), QJsonArray{n});
    return TemplateModel::fromJson(t);
}

escpos_test::Printout printed(const TemplateModel& t) {
    const SaleModel sale = test::receiptSale();
    templates::pos_receipt::ReceiptContext c;
    const escpos::EscPosResult r = templates::invoice_pos_helper::getInvoicePosTemplate(t, &sale, c);
    if (!r.ok()) qWarning() << r.error;
    return test::decoded(r);
}

// The style of the line that prints `text`: its attributes in a fixed order, "plain" for none.
QString styleOf(const escpos_test::Printout& p, const QString& text) {
    for (const escpos_test::PrintedLine& line : p.lines) {
        if (!line.text().contains(text)) continue;
        QStringList words;
        for (const escpos_test::Segment& s : line.segments) {
            if (!s.text.contains(text)) continue;
            if (s.style.bold) words << QStringLiteral("bold");
            if (s.style.underline) words << QStringLiteral("underline");
            if (s.style.reverse) words << QStringLiteral("reverse");
            if (s.style.turned) words << QStringLiteral("turned");
            if (s.style.fontB) words << QStringLiteral("fontB");
            if (s.style.heightMul != 1) words << QStringLiteral("h%1").arg(s.style.heightMul);
            if (s.style.widthMul != 1) words << QStringLiteral("w%1").arg(s.style.widthMul);
        }
        if (line.justification == 1) words << QStringLiteral("centre");
        if (line.justification == 2) words << QStringLiteral("right");
        return words.isEmpty() ? QStringLiteral("plain") : words.join(u' ');
    }
    return QStringLiteral("not printed");
}

}  // namespace

class TestReceiptNodeKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textStyle_data();
    void textStyle();
    void rowSeparator_data();
    void rowSeparator();
    void barcodeFont_data();
    void barcodeFont();
};

void TestReceiptNodeKeys::textStyle_data() {
    QTest::addColumn<int>("generation");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("style");
    const auto row = [](int generation, const char* key, const char* style) {
        QTest::addRow("%d %s", generation, key) << generation << QString::fromUtf8(key) << QString::fromUtf8(style);
    };
    row(1, R"("fullWidth":true)", "bold");
    row(1, R"("bottomBorder":true)", "underline");
    row(1, R"("leftBorder":true)", "reverse");
    row(1, R"("rightBorder":true)", "turned");
    row(1, R"("yAlignment":"FontB")", "fontB");
    row(1, R"("textHeight":"Size2")", "h2");
    row(1, R"("textWidth":"Size3")", "w3");
    row(1, R"("color":"Center")", "centre");
    row(2, R"("isBold":true)", "bold");
    row(2, R"("posTextUnderLine":true)", "underline");
    row(2, R"("posTextReverse":true)", "reverse");
    row(2, R"("posTextTurn90":true)", "turned");
    row(2, R"("textFont":"FontB")", "fontB");
    row(2, R"("posTextHeight":"Size2")", "h2");
    row(2, R"("posTextWidth":"Size3")", "w3");
    row(2, R"("textAlign":"Right")", "right");
    // The other generation's keys print plain.
    row(1, R"("isBold":true,"posTextUnderLine":true,"textFont":"FontB","textAlign":"Center")", "plain");
    row(2, R"("fullWidth":true,"bottomBorder":true,"yAlignment":"FontB","color":"Center","textHeight":"Size2")",
        "plain");
}

void TestReceiptNodeKeys::textStyle() {
    QFETCH(int, generation);
    QFETCH(QString, key);
    const TemplateModel t = receiptWith(generation, QStringLiteral(R"({"type":"text","title":"Tea",%1})").arg(key));
    QTEST(styleOf(printed(t), QStringLiteral("Tea")), "style");
}

void TestReceiptNodeKeys::rowSeparator_data() {
    QTest::addColumn<int>("generation");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("line");
    QTest::newRow("1 title2") << 1 << R"("title2":" | ")"
                              << "Tea | Bun";
    QTest::newRow("2 titleArabic") << 2 << R"("titleArabic":" | ")"
                                   << "Tea | Bun";
    QTest::newRow("1 titleArabic") << 1 << R"("titleArabic":" | ")"
                                   << "TeaBun";
    QTest::newRow("2 title2") << 2 << R"("title2":" | ")"
                              << "TeaBun";
}

void TestReceiptNodeKeys::rowSeparator() {
    QFETCH(int, generation);
    QFETCH(QString, separator);
    const TemplateModel t =
        receiptWith(generation, QStringLiteral(R"({"type":"rowV2","valuesList":["Tea","Bun"],%1})").arg(separator));
    const escpos_test::Printout p = printed(t);
    QStringList lines;
    for (const escpos_test::PrintedLine& l : p.lines)
        if (!l.isBlank()) lines << l.text().trimmed();
    QTEST(lines.join(u'/'), "line");
}

void TestReceiptNodeKeys::barcodeFont_data() {
    QTest::addColumn<int>("generation");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("hriFont");
    // The first generation keeps one word in "color" for the alignment and the text font.
    QTest::newRow("1 color") << 1 << R"("color":"FontB")" << 1;
    QTest::newRow("2 textFont") << 2 << R"("textFont":"FontB")" << 1;
    QTest::newRow("1 textFont") << 1 << R"("textFont":"FontB")" << 0;
    QTest::newRow("2 color") << 2 << R"("color":"FontB")" << 0;
}

void TestReceiptNodeKeys::barcodeFont() {
    QFETCH(int, generation);
    QFETCH(QString, key);
    const TemplateModel t =
        receiptWith(generation, QStringLiteral(R"({"type":"barcode","title":"12345",%1})").arg(key));
    const escpos_test::Printout p = printed(t);
    QCOMPARE(p.barcodes.size(), 1);
    QTEST(p.barcodes.at(0).hriFont, "hriFont");
}

KEMORA_TEST_MAIN(TestReceiptNodeKeys)
}  // namespace tst_receipt_node_keys

#include "tst_receipt_node_keys.moc"
