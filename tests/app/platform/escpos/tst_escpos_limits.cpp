// What a real printer does with the bytes: codes that must fit the paper, real-time commands that
// must never appear in data, and justification that counts only at the start of a line.
#include "app/platform/escpos/escpos_generator.h"
#include "app/platform/escpos/escpos_raster.h"
#include "tests/app/platform/escpos/escpos_decoder.h"
#include "tests/support/test_main.h"

#include <QImage>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_escpos_limits {
using namespace kemora::escpos;

namespace {

QByteArray hx(const char* hex) {
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}
QByteArray at(int dots) {
    return hx("1B 24") + QByteArray(1, char(dots & 0xFF)) + QByteArray(1, char(dots >> 8));
}

EscPosGenerator gen(PaperSize paper = PaperSize::mm80, const QString& profile = QStringLiteral("default")) {
    return EscPosGenerator(paper, *CapabilityProfile::load(profile));
}

PosStyles aligned(PosAlign align) {
    PosStyles s;
    s.align = align;
    return s;
}

// `length` characters of a payment link, lower case so that every reader encodes them as bytes.
QString link(int length) {
    QString text = QStringLiteral("upi://pay?pa=kemora@upi&pn=");
    while (text.size() < length) text += QChar(char16_t(u'a' + text.size() % 26));
    return text.left(length);
}

// A picture whose 1-bit rows are exactly `bits` (`widthBytes` bytes a row).
QImage pictureOf(const QByteArray& bits, int widthBytes) {
    const int height = int(bits.size()) / widthBytes;
    QImage image(widthBytes * 8, height, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < widthBytes * 8; ++x)
            if (quint8(bits.at(y * widthBytes + x / 8)) & (0x80 >> (x % 8))) image.setPixel(x, y, qRgb(0, 0, 0));
    return image;
}

// DLE EOT, DLE ENQ, DLE DC4: the printer acts on them wherever they stand.
QStringList realTimeSequences(const QByteArray& bytes) {
    QStringList found;
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i)
        if (bytes.at(i) == 0x10 && (bytes.at(i + 1) == 0x04 || bytes.at(i + 1) == 0x05 || bytes.at(i + 1) == 0x14))
            found << QStringLiteral("10 %1 at %2").arg(uint(quint8(bytes.at(i + 1))), 2, 16, QLatin1Char('0')).arg(i);
    return found;
}

#define COMPARE_BYTES(actual, expected) \
    QCOMPARE(QString::fromLatin1(QByteArray(actual).toHex(' ')), QString::fromLatin1(QByteArray(expected).toHex(' ')))

}  // namespace

class TestEscposLimits : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void barcodeFitsThePaper_data();
    void barcodeFitsThePaper();
    void barcodeCodeSetBytes();
    void rowWrapsAtSpaces_data();
    void rowWrapsAtSpaces();
    void qrFitsThePaper_data();
    void qrFitsThePaper();
    void qrContentLosesControlCharacters_data();
    void qrContentLosesControlCharacters();
    void noRealTimeCommandsInAJob_data();
    void noRealTimeCommandsInAJob();
    void imageWiderThanThePaperIsRefused();
    void tallImageGoesInBands();
    void justificationBeforePosition_data();
    void justificationBeforePosition();
};

void TestEscposLimits::barcodeFitsThePaper_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<PaperSize>("paper");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("sent");        // module width; 0: refused
    QTest::addColumn<int>("characters");  // symbol characters between start and check symbols

    // Code 128 is 35 + 11 n modules for n symbol characters (start, check and stop symbols take
    // 35). Code set B takes one character a symbol character; code set C two digits, after a
    // one-character switch. 58 mm is 384 dots, 80 mm 576; the width is the requested one (clamped
    // 2..6) or the widest below it that fits.
    // "INV-2024-" in B (9), then {C 00 01 23 (4): 178 modules, 356 dots at 2 on 58 mm.
    const QString invoice = QStringLiteral("INV-2024-000123");
    QTest::newRow("invoice, 58 mm, 2") << invoice << PaperSize::mm58 << 2 << 2 << 13;
    QTest::newRow("invoice, 58 mm, 6 -> 2") << invoice << PaperSize::mm58 << 6 << 2 << 13;
    QTest::newRow("invoice, 80 mm, 6 -> 3") << invoice << PaperSize::mm80 << 6 << 3 << 13;
    // "00012" ends the same: 0 in B, then {C 00 12.
    QTest::newRow("14 chars, 58 mm, 6 -> 2") << "INV-2024-00012" << PaperSize::mm58 << 6 << 2 << 13;
    // A {C 00 42: 79 modules.
    QTest::newRow("A0042, 80 mm, 6") << "A0042" << PaperSize::mm80 << 6 << 6 << 4;
    QTest::newRow("A0042, 58 mm, 6 -> 4") << "A0042" << PaperSize::mm58 << 6 << 4 << 4;
    QTest::newRow("A0042, 58 mm, 3 as asked") << "A0042" << PaperSize::mm58 << 3 << 3 << 4;
    // A 0 {C 04 20: 90 modules.
    QTest::newRow("A00420, 80 mm, 6") << "A00420" << PaperSize::mm80 << 6 << 6 << 5;
    QTest::newRow("A00420, 58 mm, 6 -> 4") << "A00420" << PaperSize::mm58 << 6 << 4 << 5;
    // A switch for two digits saves nothing: a short run stays in B. The templates' default width
    // 50 is clamped to 6.
    QTest::newRow("1 char, 58 mm, 50 -> 6") << "7" << PaperSize::mm58 << 50 << 6 << 1;
    QTest::newRow("1 char, 80 mm, 1 -> 2") << "7" << PaperSize::mm80 << 1 << 2 << 1;
    QTest::newRow("run of 4 inside, stays B") << "AB1234CD" << PaperSize::mm80 << 2 << 2 << 8;
    // 23 digits: 9 in B, then eleven pairs: 178 modules.
    QTest::newRow("23 digits, 80 mm, 4 -> 3") << QString(23, QLatin1Char('9')) << PaperSize::mm80 << 4 << 3 << 13;
    // 24 letters need 299 modules: 598 dots.
    QTest::newRow("24 letters, 80 mm") << "ABCDEFGHIJKLMNOPQRSTUVWX" << PaperSize::mm80 << 2 << 0 << 24;
    // A brace is one character on the symbol though it is sent twice: 68 modules.
    QTest::newRow("brace, 58 mm, 6 -> 5") << "a{b" << PaperSize::mm58 << 6 << 5 << 3;
    QTest::newRow("253 digits, 58 mm") << QString(253, QLatin1Char('7')) << PaperSize::mm58 << 2 << 0 << 128;
    // Pairs 16 then 04, 05 or 20 would send DLE EOT, DLE ENQ or DLE DC4 (10 14 01 00: the drawer
    // pulse): the 16 goes in B.
    QTest::newRow("1604 stays B") << "1604" << PaperSize::mm58 << 2 << 2 << 4;
    QTest::newRow("16050000: 16 in B") << "16050000" << PaperSize::mm58 << 2 << 2 << 6;
    QTest::newRow("16200100: 16 in B") << "16200100" << PaperSize::mm58 << 2 << 2 << 6;
}

void TestEscposLimits::barcodeFitsThePaper() {
    QFETCH(QString, data);
    QFETCH(PaperSize, paper);
    QFETCH(int, requested);
    QFETCH(int, sent);
    QFETCH(int, characters);

    EscPosGenerator g = gen(paper);
    BarcodeOptions options;
    options.align = PosAlign::center;
    options.width = requested;
    const EscPosResult result = g.barcode(data, options);
    const int modules = 35 + 11 * characters;
    if (sent == 0) {
        QCOMPARE(result.error,
                 QStringLiteral("Barcode is too wide for the paper: %1 modules need %2 dots, the paper has %3")
                     .arg(modules)
                     .arg(2 * modules)
                     .arg(paperDots(paper)));
        QVERIFY(result.bytes.isEmpty());
        QCOMPARE(g.currentStyles(), g.startingStyles());  // nothing sent, nothing changed
        return;
    }
    QVERIFY2(result.ok(), qPrintable(result.error));
    const escpos_test::Printout out = escpos_test::decode(result.bytes);
    QVERIFY2(out.errors.isEmpty(), qPrintable(out.errors.join(u'\n')));
    QCOMPARE(out.barcodes.size(), 1);
    QCOMPARE(out.barcodes[0].system, 73);
    const escpos_test::Code128Reading reading = escpos_test::readCode128(out.barcodes[0].data);
    QVERIFY2(reading.error.isEmpty(), qPrintable(reading.error));
    QCOMPARE(reading.text, data);
    QCOMPARE(reading.characters, characters);
    QCOMPARE(out.barcodes[0].moduleWidth, sent);
    QVERIFY(modules * sent <= paperDots(paper));
    QCOMPARE(out.barcodes[0].justification, 1);
    // No real-time command can stand in the bytes.
    QCOMPARE(realTimeSequences(result.bytes), QStringList());
}

// The bytes of the invoice number's symbol, as a printer takes them.
void TestEscposLimits::barcodeCodeSetBytes() {
    EscPosGenerator g = gen(PaperSize::mm58);
    const EscPosResult result = g.barcode(QStringLiteral("INV-2024-000123"));
    QVERIFY2(result.ok(), qPrintable(result.error));
    const QByteArray payload = QByteArray("{BINV-2024-{C") + QByteArray::fromHex("000117");
    const QByteArray command = QByteArray::fromHex("1d6b49") + QByteArray(1, char(payload.size())) + payload;
    QVERIFY2(result.bytes.endsWith(command), result.bytes.toHex(' ').constData());
}

void TestEscposLimits::rowWrapsAtSpaces_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");  // what the left column prints, line by line
    // 58 mm, font A: the six-unit column holds 15 characters.
    QTest::newRow("at the last space that fits") << "Masala Tea Large Cup" << QStringList{"Masala Tea", "Large Cup"};
    QTest::newRow("space right after the column") << "Masala Chai Tea Cup" << QStringList{"Masala Chai Tea", "Cup"};
    QTest::newRow("fits whole") << "Masala Tea" << QStringList{"Masala Tea"};
    QTest::newRow("one word too long: by characters")
        << "Supercalifragilistic" << QStringList{"Supercalifragil", "istic"};
}

// A cell too long for its column goes on at a word boundary, so a number or a word is never cut in
// two where a space could take the break.
void TestEscposLimits::rowWrapsAtSpaces() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    EscPosGenerator g = gen(PaperSize::mm58);
    const EscPosResult row =
        g.row({{6, text, aligned(PosAlign::left)}, {6, QStringLiteral("1444.00 Rs"), aligned(PosAlign::right)}});
    QVERIFY2(row.ok(), qPrintable(row.error));
    const escpos_test::Printout out = escpos_test::decode(row.bytes);
    QVERIFY2(out.errors.isEmpty(), qPrintable(out.errors.join(u'\n')));
    QStringList left, right;  // the column at dot 0 and the one from dot 191
    for (const escpos_test::PrintedLine& line : out.lines)
        for (const escpos_test::Segment& segment : line.segments)
            if (!segment.text.isEmpty()) (segment.x < 191 ? left : right) << segment.text;
    QCOMPARE(left, lines);
    QCOMPARE(right, QStringList{"1444.00 Rs"});
}

void TestEscposLimits::qrFitsThePaper_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("level");
    QTest::addColumn<PaperSize>("paper");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("sent");  // module size; 0: refused with `error`
    QTest::addColumn<QString>("error");

    // Byte capacities and symbol widths (17 + 4 v modules) of the QR versions used: 300 bytes
    // need version 11 at L (61 modules), 13 at M (69), 16 at Q (81) and 18 at H (89); 1,273 bytes
    // at H is version 40 (177 modules). The size is the one asked for or the largest that fits.
    const QString payment = link(300);
    const struct {
        const char* name;
        int level;
        int on58;
        int on80;
    } levels[] = {{"L", 48, 6, 8}, {"M", 49, 5, 8}, {"Q", 50, 4, 7}, {"H", 51, 4, 6}};
    for (const auto& l : levels) {
        QTest::addRow("300 bytes %s, 58 mm", l.name) << payment << l.level << PaperSize::mm58 << 8 << l.on58 << "";
        QTest::addRow("300 bytes %s, 80 mm", l.name) << payment << l.level << PaperSize::mm80 << 8 << l.on80 << "";
    }
    QTest::newRow("1,273 bytes H, 58 mm") << link(1273) << 51 << PaperSize::mm58 << 8 << 2 << "";
    QTest::newRow("1,273 bytes H, 80 mm") << link(1273) << 51 << PaperSize::mm80 << 8 << 3 << "";
    QTest::newRow("smaller than asked stays") << link(20) << 49 << PaperSize::mm58 << 3 << 3 << "";
    // 10 bytes at H is version 2, 25 modules: 400 dots at size 16.
    QTest::newRow("size 16, 58 mm -> 15") << link(10) << 51 << PaperSize::mm58 << 16 << 15 << "";
    QTest::newRow("size 16, 80 mm") << link(10) << 51 << PaperSize::mm80 << 16 << 16 << "";
    QTest::newRow("size 0 -> 1") << link(10) << 51 << PaperSize::mm80 << 0 << 1 << "";

    QTest::newRow("empty") << QString() << 51 << PaperSize::mm80 << 4 << 0 << "QR code content is empty";
    QTest::newRow("nothing but control characters")
        << QStringLiteral("\x10\x14\x01") << 51 << PaperSize::mm80 << 4 << 0 << "QR code content is empty";
    QTest::newRow("1,300 bytes H") << link(1300) << 51 << PaperSize::mm80 << 4 << 0
                                   << "QR code content is too long for error correction H: 1300 bytes, at most 1273";
    QTest::newRow("1,300 bytes Q") << link(1300) << 50 << PaperSize::mm58 << 4 << 2 << "";  // version 36, 161
    QTest::newRow("2,954 bytes L") << link(2954) << 48 << PaperSize::mm80 << 4 << 0
                                   << "QR code content is too long for error correction L: 2954 bytes, at most 2953";
    QTest::newRow("7,100 bytes") << link(7100) << 48 << PaperSize::mm80 << 4 << 0
                                 << "QR code content is too long: 7100 bytes, the printer stores at most 7089";
}

void TestEscposLimits::qrFitsThePaper() {
    QFETCH(QString, content);
    QFETCH(int, level);
    QFETCH(PaperSize, paper);
    QFETCH(int, requested);
    QFETCH(int, sent);
    QFETCH(QString, error);

    EscPosGenerator g = gen(paper);
    const EscPosResult result = g.qrcode(content, PosAlign::center, level, requested);
    QCOMPARE(result.error, error);
    if (sent == 0) {
        QVERIFY(result.bytes.isEmpty());
        QCOMPARE(g.currentStyles(), g.startingStyles());
        return;
    }
    const escpos_test::Printout out = escpos_test::decode(result.bytes);
    QVERIFY2(out.errors.isEmpty(), qPrintable(out.errors.join(u'\n')));
    QCOMPARE(out.qrs.size(), 1);
    QCOMPARE(out.qrs[0].moduleSize, sent);
    QCOMPARE(out.qrs[0].errorLevel, level);
    QCOMPARE(out.qrs[0].data, content.toLatin1());
}

void TestEscposLimits::qrContentLosesControlCharacters_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<QByteArray>("stored");
    // A payment text carrying the drawer-kick real-time command DLE DC4 1 0 5.
    QTest::newRow("drawer kick") << QStringLiteral("pn=Shop\x10\x14\x01") + QChar(0) + QStringLiteral("\x05&am=5")
                                 << QByteArray("pn=Shop&am=5");
    QTest::newRow("status requests") << QStringLiteral(
                                            "a\x10\x04\x01"
                                            "b\x10\x05\x02"
                                            "c")
                                     << QByteArray("abc");
    QTest::newRow("escape, DEL, C1") << QStringLiteral(
                                            "a\x1B"
                                            "p0\x7F"
                                            "b\u0085\u009F")
                                     << QByteArray("ap0b");
    // Line breaks and tabs are text (a contact card needs them) and no printer command.
    QTest::newRow("lines and tabs stay") << QStringLiteral("BEGIN:VCARD\r\nN:A\tB\nEND:VCARD")
                                         << QByteArray("BEGIN:VCARD\r\nN:A\tB\nEND:VCARD");
    QTest::newRow("UTF-8 content") << QStringLiteral("pn=\u20B9\x10\x14") << QByteArray("pn=\xE2\x82\xB9");
}

void TestEscposLimits::qrContentLosesControlCharacters() {
    QFETCH(QString, content);
    QFETCH(QByteArray, stored);
    EscPosGenerator g = gen();
    const EscPosResult result = g.qrcode(content);
    QVERIFY2(result.ok(), qPrintable(result.error));
    const escpos_test::Printout out = escpos_test::decode(result.bytes);
    QVERIFY2(out.errors.isEmpty(), qPrintable(out.errors.join(u'\n')));
    QCOMPARE(out.qrs.size(), 1);
    QCOMPARE(out.qrs[0].data, stored);
    QVERIFY(realTimeSequences(result.bytes).isEmpty());
}

void TestEscposLimits::noRealTimeCommandsInAJob_data() {
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QList<int>>("switchedOff");  // DLE DC4 functions off by GS ( D
    QTest::newRow("default") << "default" << QList<int>{1, 2};
    QTest::newRow("XP-N160I") << "XP-N160I" << QList<int>{};
}

void TestEscposLimits::noRealTimeCommandsInAJob() {
    QFETCH(QString, profile);
    QFETCH(QList<int>, switchedOff);

    // A logo whose dots, row after row, spell the drawer kick (10 14 01 00 05), DLE EOT and DLE
    // ENQ, one of them across the end of a row.
    const QByteArray logoBits =
        hx("10 14 01 00 05"
           "00 10 04 01 10"
           "05 02 10 10 14"
           "FF 10 FF 10 00");
    const QByteArray printedBits =
        hx("00 14 01 00 05"
           "00 00 04 01 00"
           "05 02 10 00 14"
           "FF 10 FF 10 00");
    const QImage logo = pictureOf(logoBits, 5);
    QCOMPARE(rasterBits(logo), logoBits);  // the fixture holds the sequences

    const QString hostile =
        QStringLiteral("Tea \x10\x14\x01") + QChar(0) + QStringLiteral("\x05 \x10\x04\x01 \x10\x05\x02");
    EscPosGenerator g = gen(PaperSize::mm58, profile);
    EscPosJob job(g);
    job.append(g.image(logo, PosAlign::center));
    job.append(g.text(hostile));
    PosStyles wide;
    wide.width = 2;  // GS ! 16
    job.append(g.text(hostile, wide));
    job.append(g.feed(16));
    job.append(g.hr(QChar(0x10), 5));
    QVERIFY(job.append(g.row({{6, hostile, {}}, {6, QStringLiteral("\x10\x14"), aligned(PosAlign::right)}})));
    QVERIFY(job.append(g.qrcode(QStringLiteral("upi://pay?pa=shop@upi&pn=A\x10\x14\x01") + QChar(0) +
                                    QStringLiteral("\x05"
                                                   "B&am=5"),
                                PosAlign::center, 51, 16)));
    BarcodeOptions barcode;
    barcode.height = 16;
    job.append(g.barcode(QString(16 - 2, QLatin1Char('A')), barcode));  // 16 data bytes: GS k 73 16
    const EscPosResult result = job.finish();
    QVERIFY2(result.ok(), qPrintable(result.error));

    QCOMPARE(realTimeSequences(result.bytes), QStringList());
    const escpos_test::Printout out = escpos_test::decode(result.bytes);
    QVERIFY2(out.errors.isEmpty(), qPrintable(out.errors.join(u'\n')));
    QCOMPARE(out.realTimeOff, switchedOff);
    QCOMPARE(out.rasters.size(), 1);
    QCOMPARE(out.rasters[0].bits, printedBits);  // one dot less at each sequence, nothing else
    QCOMPARE(out.lines[0].text(), QStringLiteral("Tea") + QString(14, QLatin1Char(' ')));
    QCOMPARE(out.qrs[0].data, QByteArray("upi://pay?pa=shop@upi&pn=AB&am=5"));
    QCOMPARE(out.barcodes[0].data, QByteArray("{B") + QByteArray(14, 'A'));
}

void TestEscposLimits::imageWiderThanThePaperIsRefused() {
    QImage picture(385, 2, QImage::Format_Grayscale8);
    picture.fill(0);
    EscPosGenerator narrow = gen(PaperSize::mm58);
    QCOMPARE(narrow.image(picture).error, QStringLiteral("Image is wider than the paper: 385 dots, the paper has 384"));
    QVERIFY(narrow.image(picture.copy(0, 0, 384, 2)).ok());
    QVERIFY(gen(PaperSize::mm80).image(picture).ok());
}

void TestEscposLimits::tallImageGoesInBands() {
    // 1,040 rows would put 10 04 into the height bytes of one GS v 0.
    QImage picture(16, 1040, QImage::Format_Grayscale8);
    picture.fill(255);
    picture.setPixel(0, 1039, qRgb(0, 0, 0));
    EscPosGenerator g = gen();
    const EscPosResult result = g.image(picture);
    QVERIFY(result.ok());
    QVERIFY(realTimeSequences(result.bytes).isEmpty());
    const escpos_test::Printout out = escpos_test::decode(result.bytes);
    QVERIFY2(out.errors.isEmpty(), qPrintable(out.errors.join(u'\n')));
    QCOMPARE(out.rasters.size(), 2);
    QCOMPARE(out.rasters[0].height, 1024);
    QCOMPARE(out.rasters[1].height, 16);
    QCOMPARE(out.rasters[1].bits.right(2), hx("80 00"));
    QCOMPARE(out.rasters[0].bits + out.rasters[1].bits, rasterBits(picture));
}

void TestEscposLimits::justificationBeforePosition_data() {
    QTest::addColumn<QString>("before");  // what went out before: "text" or "qr", with its alignment
    QTest::addColumn<PosAlign>("beforeAlign");
    QTest::addColumn<QString>("piece");  // "row", "full row", "text" or "rule"
    QTest::addColumn<PosAlign>("align");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("justification");  // of the printed line

    // 80 mm, 6/6: the first column spans 0..282, so a right-aligned "r" starts at 283 - 12 = 271;
    // the second starts at 287.
    const QByteArray sixSix = at(271) + hx("1C 2E") + "r" + at(287) + hx("1C 2E") + "x\n";
    QTest::newRow("right first column after a centred text")
        << "text" << PosAlign::center << "row" << PosAlign::right << (hx("1B 61 30") + sixSix) << 0;
    QTest::newRow("right first column after a left text")
        << "text" << PosAlign::left << "row" << PosAlign::right << sixSix << 0;
    QTest::newRow("full row right after a left text") << "text" << PosAlign::left << "full row" << PosAlign::right
                                                      << (hx("1B 61 32") + at(0) + hx("1C 2E") + "r\n") << 2;
    QTest::newRow("full row centred after a centred text")
        << "text" << PosAlign::center << "full row" << PosAlign::center << (at(0) + hx("1C 2E") + "r\n") << 1;
    QTest::newRow("right text after a centred QR code")
        << "qr" << PosAlign::center << "text" << PosAlign::right << (hx("1B 61 32") + at(0) + hx("1C 2E") + "r\n") << 2;
    QTest::newRow("rule after a centred text") << "text" << PosAlign::center << "rule" << PosAlign::left
                                               << (hx("1B 61 30") + at(0) + hx("1C 2E") + "---\n") << 0;
}

void TestEscposLimits::justificationBeforePosition() {
    QFETCH(QString, before);
    QFETCH(PosAlign, beforeAlign);
    QFETCH(QString, piece);
    QFETCH(PosAlign, align);
    QFETCH(QByteArray, bytes);
    QFETCH(int, justification);

    EscPosGenerator g = gen();
    EscPosJob job(g);
    job.append(before == u"qr" ? g.qrcode(QStringLiteral("q"), beforeAlign)
                               : EscPosResult{g.text(QStringLiteral("T"), aligned(beforeAlign)), {}});
    EscPosResult next;
    if (piece == u"row")
        next = g.row({{6, QStringLiteral("r"), aligned(align)}, {6, QStringLiteral("x"), {}}});
    else if (piece == u"full row")
        next = g.row({{12, QStringLiteral("r"), aligned(align)}});
    else if (piece == u"text")
        next = {g.text(QStringLiteral("r"), aligned(align)), {}};
    else
        next = {g.hr(QLatin1Char('-'), 3), {}};
    COMPARE_BYTES(next.bytes, bytes);
    job.append(next);

    // The reader refuses ESC a once a line has a position or text, as such printers ignore it.
    const escpos_test::Printout out = escpos_test::decode(job.finish().bytes);
    QVERIFY2(out.errors.isEmpty(), qPrintable(out.errors.join(u'\n')));
    QCOMPARE(out.lines.at(out.lines.size() - 6).justification, justification);  // before the cut's five
}

KEMORA_TEST_MAIN(TestEscposLimits)
}  // namespace tst_escpos_limits
#include "tst_escpos_limits.moc"
