// A whole receipt, read back by the test decoder as a printer would print it.
#include "app/platform/escpos/escpos_generator.h"
#include "app/platform/escpos/escpos_raster.h"
#include "tests/app/platform/escpos/escpos_decoder.h"
#include "tests/support/test_main.h"

#include <QImage>
#include <QPainter>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_escpos_receipt {
using namespace kemora::escpos;
using escpos_test::Item;

namespace {

// Bytes written as hex pairs, with spaces only for reading. fromHex skips characters that are not
// hex digits, so a typo in a literal changes the bytes instead of failing.
QByteArray hx(const char* hex) {
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

// A line of `width` cells with texts starting at the given cells (worked out by hand).
QString cells(std::initializer_list<std::pair<int, const char*>> parts) {
    QString line;
    for (const auto& [cell, text] : parts) {
        // Pads from the end of the line so far up to the part's first cell, so parts must come in
        // ascending order. With {0, "1"}, {4, "Masala Tea"} the line is 1 long and gets 3 spaces.
        // A text that starts before the line's end gets no padding and is simply appended. Nothing
        // is padded after the last part.
        line += QString(cell - line.size(), QLatin1Char(' '));
        line += QString::fromUtf8(text);
    }
    return line;
}

QString centred(const QString& text, int width = 48) {
    // An odd cell left over goes to the right: 17 characters on 48 cells start at (48 - 17) / 2 =
    // 15.
    return QString((width - text.size()) / 2, QLatin1Char(' ')) + text;
}

PosStyles styled(PosAlign align, bool bold = false) {
    PosStyles s;
    s.align = align;
    s.bold = bold;
    return s;
}

// The receipt of a small café sale on 80 mm paper.
EscPosResult saleReceipt(EscPosDialect dialect) {
    EscPosGenerator g(PaperSize::mm80, *CapabilityProfile::load(QStringLiteral("default")), dialect);
    EscPosJob job(g);

    QImage logo(200, 100, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the background must be filled before painting. The
    // transparent parts are expected to print as blank paper.
    logo.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is read for the band.
        QPainter painter(&logo);
        painter.fillRect(50, 25, 100, 50, Qt::black);
    }
    job.append(g.image(makeLogoBand(logo), PosAlign::center));

    PosStyles title = styled(PosAlign::center, true);
    title.height = 2;
    title.width = 2;
    title.fontType = PosFontType::fontA;
    job.append(g.text(QStringLiteral("KEMORA CAF\u00C9"), title));
    job.append(g.text(QStringLiteral("12 MG Road, Kochi"), styled(PosAlign::center)));
    job.append(g.text(QStringLiteral("GSTIN: 32ABCDE1234F1Z5"), styled(PosAlign::center)));
    job.append(g.text(QStringLiteral("Customer: \u0645\u062D\u0645\u062F"), styled(PosAlign::left)));
    job.append(g.hr());
    // Column widths are shares that add up to 12 in each row. On 48 cells a share is 4 cells, so
    // the second column here covers cells 24 to 47 and its 16 characters, set right, start at cell
    // 32.
    job.append(g.row({{6, QStringLiteral("Bill No: INV-0042"), {}},
                      {6, QStringLiteral("Date: 16-12-2026"), styled(PosAlign::right)}}));
    job.append(g.hr());
    // Shares 1, 5, 2 and 4 start the columns at cells 0, 4, 24 and 32. "Qty" ends at the edge of
    // its column, cell 32, and so starts at 29; "Amount" ends at 48 and starts at 42.
    job.append(g.row({{1, QStringLiteral("#"), styled(PosAlign::left, true)},
                      {5, QStringLiteral("Item"), styled(PosAlign::left, true)},
                      {2, QStringLiteral("Qty"), styled(PosAlign::right, true)},
                      {4, QStringLiteral("Amount"), styled(PosAlign::right, true)}}));
    job.append(g.hr());
    const struct {
        const char* no;
        const char* name;
        const char* qty;
        const char* amount;
    } items[] = {{"1", "Masala Tea", "2", "40.00"},
                 {"2", "Paneer Butter Masala with Butter Naan", "1", "260.00"},
                 {"3", "Caf\u00E9 Latte", "1", "120.00"}};
    for (const auto& item : items)
        job.append(g.row({{1, QString::fromUtf8(item.no), {}},
                          {5, QString::fromUtf8(item.name), {}},
                          {2, QString::fromUtf8(item.qty), styled(PosAlign::right)},
                          {4, QString::fromUtf8(item.amount), styled(PosAlign::right)}}));
    job.append(g.hr());
    // The rupee sign is expected as "Rs.", which is two characters longer. The alignment has to
    // count the replaced text: 10 characters ending at cell 48 start at 38, not at 40.
    job.append(g.row({{7, QStringLiteral("Total"), styled(PosAlign::left, true)},
                      {5, QStringLiteral("\u20B9 420.00"), styled(PosAlign::right, true)}}));
    job.append(g.feed(1));
    job.append(g.qrcode(QStringLiteral("upi://pay?pa=kemora@upi&pn=Kemora Caf\u00E9&am=420.00"), PosAlign::center,
                        getQrType(QStringLiteral("QRCorrection M")), getQrSize(QStringLiteral("Size4"))));
    // The position of the readable text is left at its default, which the test reads back as 2.
    BarcodeOptions barcode;
    barcode.align = PosAlign::center;
    barcode.height = 50;
    barcode.width = 2;
    job.append(g.barcode(QStringLiteral("INV-0042"), barcode));
    job.append(g.text(QStringLiteral("Thank you, visit again!"), styled(PosAlign::center)));
    return job.finish();
}

}  // namespace

// Qt Test runs the slots in the order declared, so the decoder is tested before the receipt relies
// on it. The slot ending in _data is not a test; it supplies the rows of the slot it is named
// after.
class TestEscposReceipt : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decoderReadsHandWrittenBytes();
    void decoderFlagsUnknownCommands();
    void saleReceiptReadsBack_data();
    void saleReceiptReadsBack();
};

// The decoder is checked on bytes written from the command reference before it checks anything else.
void TestEscposReceipt::decoderReadsHandWrittenBytes() {
    // Two-byte numbers are low byte first: "1B 24 30 00" moves to dot 48 and "60 00" to dot 96.
    // The length "04 00" of the QR store counts 31 50 30 and the "Q". The raster is 1 byte wide
    // and 2 rows high, so two data bytes follow.
    const QByteArray bytes = hx("1B 40 1B 61 01 1B 45 01 1D 21 11") + QByteArray("Hi") + hx("0A") +
                             hx("1B 61 00 1B 45 00 1D 21 00 1B 24 30 00") + QByteArray("x") +
                             hx("1B 24 60 00 1B 4D 01") + QByteArray("y") + hx("0A 1B 64 02") +
                             hx("1D 28 6B 03 00 31 43 05 1D 28 6B 04 00 31 50 30") + QByteArray("Q") +
                             hx("1D 28 6B 03 00 31 51 30") + hx("1D 77 02 1D 6B 49 03") + QByteArray("{B1") +
                             hx("1D 76 30 00 01 00 02 00 80 01") + hx("1B 70 30 33 30 1D 56 30");
    // Code 128 data of GS k 73: code set C bytes are digit pairs, "{{" one brace, "{C" a switch.
    const escpos_test::Code128Reading mixed = escpos_test::readCode128(QByteArray("{BAB{C") + hx("0C 22"));
    QCOMPARE(mixed.text, QStringLiteral("AB1234"));
    // A, B, the switch to set C and the pairs 12 and 34 make 5; the opening "{B" is not counted.
    QCOMPARE(mixed.characters, 5);
    QCOMPARE(escpos_test::readCode128("{Ba{{b").text, QStringLiteral("a{b"));
    QCOMPARE(escpos_test::readCode128("{Ba{{b").characters, 3);
    QCOMPARE(escpos_test::readCode128(QByteArray("{C") + hx("63 07")).text, QStringLiteral("9907"));
    QVERIFY(!escpos_test::readCode128(QByteArray("{C") + hx("64")).error.isEmpty());  // 100 is no pair
    const escpos_test::Printout p = escpos_test::decode(bytes);
    QVERIFY2(p.errors.isEmpty(), qPrintable(p.errors.join(u'\n')));
    QVERIFY(p.startsWithInit);
    // "Hi", the line with x and y, and two blank lines from "1B 64 02".
    QCOMPARE(p.lines.size(), 4);
    QCOMPARE(p.lines[0].text(), QStringLiteral("Hi"));
    QCOMPARE(p.lines[0].justification, 1);
    QVERIFY(p.lines[0].segments[0].style.bold);
    QCOMPARE(p.lines[0].segments[0].style.widthMul, 2);
    QCOMPARE(p.lines[1].segments.size(), 2);
    QCOMPARE(p.lines[1].segments[0].x, 48);
    QCOMPARE(p.lines[1].segments[1].x, 96);
    QVERIFY(p.lines[1].segments[1].style.fontB);
    // A cell is 12 dots wide, so dots 48 and 96 are cells 4 and 8, even though y is in font B.
    QCOMPARE(p.lines[1].grid(48), QStringLiteral("    x   y"));
    QVERIFY(p.lines[2].isBlank() && p.lines[3].isBlank());
    QCOMPARE(p.qrs.size(), 1);
    QCOMPARE(p.qrs[0].moduleSize, 5);
    QCOMPARE(p.qrs[0].data, QByteArray("Q"));
    QCOMPARE(p.barcodes.size(), 1);
    QCOMPARE(p.barcodes[0].data, QByteArray("{B1"));
    QCOMPARE(p.barcodes[0].moduleWidth, 2);
    QCOMPARE(p.rasters.size(), 1);
    QCOMPARE(p.rasters[0].bits, hx("80 01"));
    QCOMPARE(p.drawerKicks, 1);
    QCOMPARE(p.cuts, 1);
}

void TestEscposReceipt::decoderFlagsUnknownCommands() {
    QVERIFY(!escpos_test::decode(hx("1B 99 00")).errors.isEmpty());
    // The length announces 16 bytes and only 4 follow.
    QVERIFY(!escpos_test::decode(hx("1D 28 6B 10 00 31 50 30 41")).errors.isEmpty());  // truncated store
    QVERIFY(!escpos_test::decode(QByteArray("no line feed")).errors.isEmpty());
    QVERIFY(!escpos_test::decode(hx("07")).errors.isEmpty());
    // ESC a after the line has a position: a printer that honours it only at a line's start ignores it.
    QVERIFY(!escpos_test::decode(hx("1B 24 00 00 1B 61 31 41 0A")).errors.isEmpty());
    // The same two commands with the alignment first are accepted, so it is the order that counts.
    QVERIFY(escpos_test::decode(hx("1B 61 31 1B 24 00 00 41 0A")).errors.isEmpty());
    QVERIFY(!escpos_test::decode(hx("1D 28 44 05 00 14 01 00 03 00")).errors.isEmpty());  // no function 3
}

void TestEscposReceipt::saleReceiptReadsBack_data() {
    // Both dialects are held to the same expectations: the bytes may differ, the printout may not.
    QTest::addColumn<EscPosDialect>("dialect");
    QTest::newRow("first generation") << EscPosDialect::firstGeneration;
    QTest::newRow("second generation") << EscPosDialect::secondGeneration;
}

void TestEscposReceipt::saleReceiptReadsBack() {
    QFETCH(EscPosDialect, dialect);
    const EscPosResult receipt = saleReceipt(dialect);
    QVERIFY2(receipt.ok(), qPrintable(receipt.error));

    const escpos_test::Printout p = escpos_test::decode(receipt.bytes);
    QVERIFY2(p.errors.isEmpty(), qPrintable(p.errors.join(u'\n')));
    QVERIFY(p.startsWithInit);
    // The job is joined from many separately generated pieces, but only one initialise command may
    // appear in the whole.
    QCOMPARE(p.initialisations, 1);

    // The title: bold, double width and height, centred.
    const escpos_test::PrintedLine& title = p.lines.first();
    QCOMPARE(title.text(), QStringLiteral("KEMORA CAF\u00C9"));
    QCOMPARE(title.justification, 1);
    QCOMPARE(title.segments.size(), 1);
    QVERIFY(title.segments[0].style.bold);
    QCOMPARE(title.segments[0].style.widthMul, 2);
    QCOMPARE(title.segments[0].style.heightMul, 2);

    const QString dashes(48, QLatin1Char('-'));
    const QStringList expected = {
        centred(QStringLiteral("12 MG Road, Kochi")),
        centred(QStringLiteral("GSTIN: 32ABCDE1234F1Z5")),
        QStringLiteral("Customer: ????"),
        dashes,
        cells({{0, "Bill No: INV-0042"}, {32, "Date: 16-12-2026"}}),
        dashes,
        cells({{0, "#"}, {4, "Item"}, {29, "Qty"}, {42, "Amount"}}),
        dashes,
        cells({{0, "1"}, {4, "Masala Tea"}, {31, "2"}, {43, "40.00"}}),
        cells({{0, "2"}, {4, "Paneer Butter"}, {31, "1"}, {42, "260.00"}}),  // wrapped at spaces
        cells({{4, "Masala with Butter"}}),
        cells({{4, "Naan"}}),
        cells({{0, "3"}, {4, "Café Latte"}, {31, "1"}, {42, "120.00"}}),
        dashes,
        cells({{0, "Total"}, {38, "Rs. 420.00"}}),
        QString(),  // feed 1
        centred(QStringLiteral("Thank you, visit again!")),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),  // the five LF before the cut
    };
    // The title is left out because its double width does not fit a grid of single cells; it was
    // checked above. So expected[i] is printed line i + 1, the numbering used for p.lines below.
    QCOMPARE(p.grid(48).mid(1), expected);

    // Styles of the table: the header and the total are bold, the items are not.
    const auto allBold = [](const escpos_test::PrintedLine& line, bool bold) {
        // Each segment must match, so passing false demands that none is bold. A line without
        // segments passes either way; the grid comparison above is what proves the text is there.
        for (const escpos_test::Segment& s : line.segments)
            if (s.style.bold != bold) return false;
        return true;
    };
    QVERIFY(allBold(p.lines[7], true));
    QVERIFY(allBold(p.lines[9], false));
    QVERIFY(allBold(p.lines[15], true));
    QVERIFY(allBold(p.lines[8], false));  // the rule after the header turned bold off

    QCOMPARE(p.rasters.size(), 1);
    QCOMPARE(p.rasters[0].widthBytes, 48);
    QCOMPARE(p.rasters[0].height, 130);
    QCOMPARE(p.rasters[0].justification, 1);
    // The 100 x 50 box of a 200 x 100 logo: the logo scaled to 260 x 130 sits at dot 60, so the
    // box covers dots 60 + 65 = 125 .. 254 on rows 33..96 (give or take the smoothed edges).
    const QByteArray middleRow = p.rasters[0].bits.mid(64 * 48, 48);
    QCOMPARE(quint8(middleRow.at(16)), quint8(0xFF));  // dots 128..135
    QCOMPARE(quint8(middleRow.at(24)), quint8(0xFF));  // dots 192..199
    QCOMPARE(quint8(middleRow.at(30)), quint8(0xFF));  // dots 240..247
    QCOMPARE(quint8(middleRow.at(14)), quint8(0x00));  // dots 112..119
    QCOMPARE(quint8(middleRow.at(32)), quint8(0x00));  // dots 256..263
    QCOMPARE(p.rasters[0].bits.mid(0, 48), QByteArray(48, '\0'));

    QCOMPARE(p.qrs.size(), 1);
    // The é must be the single byte E9, not the two bytes of UTF-8.
    QCOMPARE(p.qrs[0].data, QByteArray("upi://pay?pa=kemora@upi&pn=Kemora Caf\xE9&am=420.00"));
    QCOMPARE(p.qrs[0].errorLevel, 49);
    QCOMPARE(p.qrs[0].moduleSize, 4);
    QCOMPARE(p.qrs[0].justification, 1);
    QCOMPARE(p.barcodes.size(), 1);
    QCOMPARE(p.barcodes[0].system, 73);
    QCOMPARE(p.barcodes[0].data, QByteArray("{BINV-{C") + QByteArray::fromHex("002a"));  // 0042 in code set C
    QCOMPARE(escpos_test::readCode128(p.barcodes[0].data).text, QStringLiteral("INV-0042"));
    QCOMPARE(p.barcodes[0].hriPosition, 2);
    QCOMPARE(p.barcodes[0].height, 50);
    QCOMPARE(p.barcodes[0].justification, 1);

    // What came out, in order: logo, lines, QR, barcode, the thanks, the cut.
    QCOMPARE(p.order.first(), Item::raster);
    const qsizetype qr = p.order.indexOf(Item::qr);
    QCOMPARE(p.order.at(qr + 1), Item::barcode);
    // Six lines: the thanks and the five empty ones before the cut.
    QCOMPARE(p.order.mid(qr + 2), QList<Item>(6, Item::line) << Item::cut);
    QCOMPARE(p.cuts, 1);
    // The decoder also turns a feed command into blank lines, so only the raw bytes show that
    // these are five LF and that nothing follows the cut.
    QVERIFY(receipt.bytes.endsWith(hx("0A 0A 0A 0A 0A 1D 56 30")));
}

KEMORA_TEST_MAIN(TestEscposReceipt)
}  // namespace tst_escpos_receipt
#include "tst_escpos_receipt.moc"
