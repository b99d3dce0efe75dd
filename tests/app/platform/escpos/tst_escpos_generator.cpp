// ESC/POS generator against byte tables written out by hand from the command reference.
#include "app/platform/escpos/escpos_generator.h"
#include "app/platform/escpos/escpos_raster.h"
#include "tests/app/platform/escpos/escpos_decoder.h"
#include "tests/support/test_main.h"

#include <QImage>
#include <climits>
#include <cmath>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_escpos_generator {
using namespace kemora::escpos;

namespace {

// Hex with spaces ("1B 24 00 00") to bytes.
QByteArray hx(const char* hex) {
    // Spaces are dropped before decoding, so the tables below can be written in readable pairs.
    // QByteArray::fromHex skips characters that are not hex digits instead of failing, so a
    // mistyped table shows up only as a byte mismatch in the test that uses it.
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}
// Reads up to the first NUL, so a zero byte cannot be written this way; command bytes with zeros
// come from hx() or from a QByteArray built with a count.
QByteArray lat(const char* text) {
    return QByteArray(text);
}
// ESC $ to a dot, low byte first.
QByteArray at(int dots) {
    // Two bytes carry the position, so it can pass 255: 367 is 0x016F and goes out as 1B 24 6F 01.
    return hx("1B 24") + QByteArray(1, char(dots & 0xFF)) + QByteArray(1, char(dots >> 8));
}

// Relies on the "default" profile being there, which profiles() checks by itself. Each call hands
// out a fresh generator, so a test starts from the starting styles and not from what another test
// left switched on.
EscPosGenerator gen(PaperSize paper = PaperSize::mm80, EscPosDialect dialect = EscPosDialect::firstGeneration) {
    return EscPosGenerator(paper, *CapabilityProfile::load(QStringLiteral("default")), dialect);
}

// Leaving the font out is not the same as asking for font A. With no font named the generator
// sends no ESC M and keeps whichever font is current; with font A named it sends ESC M 00 if the
// first-generation dialect has not yet done so.
PosStyles style(PosAlign align = PosAlign::left, std::optional<PosFontType> font = std::nullopt) {
    PosStyles s;
    s.align = align;
    s.fontType = font;
    return s;
}

// Compared as spaced hex, so a failure shows where the bytes part.
#define COMPARE_BYTES(actual, expected) \
    QCOMPARE(QString::fromLatin1(QByteArray(actual).toHex(' ')), QString::fromLatin1(QByteArray(expected).toHex(' ')))

}  // namespace

}  // namespace tst_escpos_generator
// The macro specialises a Qt template and so has to stand at global scope, which is why the file's
// namespace is closed above and opened again below. Both types travel through test data columns,
// and QFETCH needs them as metatypes.
Q_DECLARE_METATYPE(kemora::escpos::PosStyles)
Q_DECLARE_METATYPE(kemora::escpos::PosFontType)
namespace tst_escpos_generator {

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name, which then runs once for each row. Tests that print build their own
// generator, because a generator remembers the styles it has sent and the expected bytes depend on
// that memory. Q_OBJECT in a .cpp file is why the .moc file is included at the end.
class TestEscposGenerator : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstAndRepeatedText_data();
    void firstAndRepeatedText();
    void styleCommands_data();
    void styleCommands();
    void onlyDifferencesAreSent();
    void textLinesAfter();
    void jobStartsWithReset();
    void failedJobHandsBackOnlyTheError();
    void feed_data();
    void feed();
    void nodeNumbersRound_data();
    void nodeNumbersRound();
    void rule();
    void rowPositions_data();
    void rowPositions();
    void rowOverflowContinuesInItsColumn();
    void rowCapacity_data();
    void rowCapacity();
    void numbersStayWhole_data();
    void numbersStayWhole();
    void amountShapesStayWhole_data();
    void amountShapesStayWhole();
    void fullWidthColumnAlignsByEscA();
    void rowErrors_data();
    void rowErrors();
    void barcode();
    void barcodeModuleWidthClamped_data();
    void barcodeModuleWidthClamped();
    void barcodeRefusals_data();
    void barcodeRefusals();
    void qrStore_data();
    void qrStore();
    void qrWholeCommand();
    void optionWords_data();
    void optionWords();
    void rasterLogoBand();
    void rasterWhiteBandIsZero();
    void rasterBitOrderAndThreshold();
    void rasterWideLogoFitsTheBand();
    void cutAndDrawer();
    void textEncoding_data();
    void textEncoding();
    void arabicNamePrintsAndJobCompletes();
    void codeTableSelection_data();
    void codeTableSelection();
    void codeTableReadsBack();
    void profiles();
};

// The dialects differ only in the font command here: the first generation names font A once with
// ESC M 00, the second sends nothing for it. ESC $ 0 0 and FS . lead the line every time, whatever
// was sent before.
void TestEscposGenerator::firstAndRepeatedText_data() {
    QTest::addColumn<EscPosDialect>("dialect");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::newRow("first generation") << EscPosDialect::firstGeneration << hx("1B 24 00 00 1B 4D 00 1C 2E 48 69 0A")
                                      << hx("1B 24 00 00 1C 2E 48 69 0A");
    QTest::newRow("second generation") << EscPosDialect::secondGeneration << hx("1B 24 00 00 1C 2E 48 69 0A")
                                       << hx("1B 24 00 00 1C 2E 48 69 0A");
}

void TestEscposGenerator::firstAndRepeatedText() {
    QFETCH(EscPosDialect, dialect);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    EscPosGenerator g = gen(PaperSize::mm80, dialect);
    const PosStyles fontA = style(PosAlign::left, PosFontType::fontA);
    // Both calls must go to the same generator. The first one records font A as current, so the
    // second finds no difference and leaves ESC M out; with a new generator for each call the two
    // results would be equal and the test would show nothing.
    COMPARE_BYTES(g.text(QStringLiteral("Hi"), fontA), first);
    COMPARE_BYTES(g.text(QStringLiteral("Hi"), fontA), second);
}

// The commands column lists what a fresh generator sends for one set of styles, without the ESC $
// that styleCommands() puts in. A row therefore also fixes the order of the commands, not just
// which of them appear.
void TestEscposGenerator::styleCommands_data() {
    QTest::addColumn<EscPosDialect>("dialect");
    QTest::addColumn<PosStyles>("styles");
    QTest::addColumn<QByteArray>("commands");  // the style commands; ESC a goes before ESC $ 0 0

    // GS ! packs both sizes into one byte, each less one: width in the high half, height in the
    // low half. Height 3 and width 2 give (2 - 1) * 16 + (3 - 1) = 0x12.
    PosStyles centredBold = style(PosAlign::center);
    centredBold.bold = true;
    centredBold.height = 3;
    centredBold.width = 2;
    // The same alignment has a different argument in each dialect: the first generation takes the
    // ASCII digit, 0x31 for centre, the second the plain number, 0x01. The remaining bytes of this
    // row and the next are equal.
    QTest::newRow("centred bold 3x2, first")
        << EscPosDialect::firstGeneration << centredBold << hx("1B 61 31 1B 45 01 1D 21 12 1C 2E");
    QTest::newRow("centred bold 3x2, second")
        << EscPosDialect::secondGeneration << centredBold << hx("1B 61 01 1B 45 01 1D 21 12 1C 2E");
    // Naming font A adds ESC M 00 between bold and size in the first generation only; in the
    // second the bytes are the same as without a font.
    PosStyles centredBoldA = centredBold;
    centredBoldA.fontType = PosFontType::fontA;
    QTest::newRow("centred bold 3x2 font A, first")
        << EscPosDialect::firstGeneration << centredBoldA << hx("1B 61 31 1B 45 01 1B 4D 00 1D 21 12 1C 2E");
    QTest::newRow("centred bold 3x2 font A, second")
        << EscPosDialect::secondGeneration << centredBoldA << hx("1B 61 01 1B 45 01 1D 21 12 1C 2E");
    QTest::newRow("right, first") << EscPosDialect::firstGeneration << style(PosAlign::right) << hx("1B 61 32 1C 2E");
    QTest::newRow("right, second") << EscPosDialect::secondGeneration << style(PosAlign::right) << hx("1B 61 02 1C 2E");

    // Every attribute differs from the starting styles, so each command appears once and the row
    // pins the full order: alignment, bold, quarter turn, reverse, underline, font, size. Eight by
    // eight is the largest size and packs to 0x77.
    PosStyles everything = style(PosAlign::right, PosFontType::fontB);
    everything.bold = everything.turn90 = everything.reverse = everything.underline = true;
    everything.height = 8;
    everything.width = 8;
    QTest::newRow("every attribute, in order")
        << EscPosDialect::firstGeneration << everything
        << hx("1B 61 32 1B 45 01 1B 56 01 1D 42 01 1B 2D 01 1B 4D 01 1D 21 77 1C 2E");
    // The height is left at its default of one, so its half of the size byte stays zero and the
    // result is 0x10. Swapped halves would give 0x01 and fail here.
    PosStyles wide;
    wide.width = 2;
    QTest::newRow("width 2 only") << EscPosDialect::firstGeneration << wide << hx("1D 21 10 1C 2E");
    // Nothing differs from the starting styles, so no style command is due. FS . still goes out,
    // as it is not part of the comparison of styles.
    PosStyles plain;
    QTest::newRow("plain, no font named") << EscPosDialect::firstGeneration << plain << hx("1C 2E");
}

void TestEscposGenerator::styleCommands() {
    QFETCH(EscPosDialect, dialect);
    QFETCH(PosStyles, styles);
    QFETCH(QByteArray, commands);
    EscPosGenerator g = gen(PaperSize::mm80, dialect);
    // ESC a counts only at the start of a line, so it leads; the other commands follow ESC $ in order.
    const qsizetype justify = commands.startsWith(hx("1B 61")) ? 3 : 0;
    // The expected line is put together around ESC $. For 1B 61 31 1B 45 01 the first three bytes
    // go in front of 1B 24 00 00 and the rest behind it; for a row without ESC a the split is at
    // zero and ESC $ comes first.
    COMPARE_BYTES(g.text(QStringLiteral("A"), styles),
                  commands.left(justify) + hx("1B 24 00 00") + commands.mid(justify) + lat("A\n"));
}

// Walks one generator through a chain of styles, where each expected result depends on the calls
// before it. Moving or removing a call changes the bytes of those that follow.
void TestEscposGenerator::onlyDifferencesAreSent() {
    EscPosGenerator g = gen(PaperSize::mm58);
    PosStyles bigBoldB = style(PosAlign::left, PosFontType::fontB);
    bigBoldB.bold = true;
    bigBoldB.height = 2;
    COMPARE_BYTES(g.text(QStringLiteral("x"), bigBoldB), hx("1B 24 00 00 1B 45 01 1B 4D 01 1D 21 01 1C 2E 78 0A"));
    // Back to plain, naming no font: bold and size go back, the font stays B.
    COMPARE_BYTES(g.text(QStringLiteral("y"), style()), hx("1B 24 00 00 1B 45 00 1D 21 00 1C 2E 79 0A"));
    // An absent font in the requested styles means "leave it", so the current styles keep font B
    // although the last text named none. If the state were overwritten with the empty value, the
    // rule below would be measured for the wrong font.
    QCOMPARE(g.currentStyles().fontType, std::optional<PosFontType>(PosFontType::fontB));
    // A rule's default length follows that font: 42 characters on 58 mm.
    COMPARE_BYTES(g.hr(), hx("1B 24 00 00 1C 2E") + QByteArray(42, '-') + lat("\n"));
    // Naming font A sends it once.
    COMPARE_BYTES(g.text(QStringLiteral("z"), style(PosAlign::left, PosFontType::fontA)),
                  hx("1B 24 00 00 1B 4D 00 1C 2E 7A 0A"));
    // With font A current again the default length falls back to 384 / 12 = 32 characters, and no
    // font command is needed since the text above already sent it.
    COMPARE_BYTES(g.hr(), hx("1B 24 00 00 1C 2E") + QByteArray(32, '-') + lat("\n"));
}

void TestEscposGenerator::textLinesAfter() {
    EscPosGenerator g = gen();
    // The count comes on top of the line's own end: one LF finishes "A" and two more follow, which
    // makes three 0A bytes.
    COMPARE_BYTES(g.text(QStringLiteral("A"), style(), 2), hx("1B 24 00 00 1C 2E 41 0A 0A 0A"));
    // Negative counts add nothing.
    COMPARE_BYTES(g.text(QStringLiteral("A"), style(), -4), hx("1B 24 00 00 1C 2E 41 0A"));
}

void TestEscposGenerator::jobStartsWithReset() {
    EscPosGenerator g = gen();
    // A job before this one left bold on.
    PosStyles bold = style();
    bold.bold = true;
    // The returned bytes are dropped on purpose; only the effect on the generator matters. It now
    // believes bold is on, and without a reset the next plain text would begin with ESC E 00.
    g.text(QStringLiteral("old"), bold);

    // Creating the job is what puts the generator's style state back, so it has to happen before
    // the first g.text() of the ticket. The text works out its bytes when it is called, before
    // append() sees them.
    EscPosJob job(g);
    job.append(g.text(QStringLiteral("Hi"), style(PosAlign::left, PosFontType::fontA)));
    const EscPosResult result = job.finish();
    QVERIFY(result.ok());
    // ESC @ first, then Windows-1252 (ESC t 16) and the drawer pulse and power-off real-time
    // commands off (GS ( D); our style state went back to the start with ESC @, so no ESC E 0 is
    // needed and the first text names its font again.
    const QByteArray start = hx("1B 40 1B 74 10 1D 28 44 05 00 14 01 00 02 00");
    // Of the six 0A bytes in a row the first ends the line "Hi" and the other five are the feed
    // before the cut, the same bytes cut() gives in cutAndDrawer(). finish() adds that ending
    // itself.
    COMPARE_BYTES(result.bytes, start + hx("1B 24 00 00 1B 4D 00 1C 2E 48 69 0A 0A 0A 0A 0A 0A 1D 56 30"));

    // A job with nothing appended is still a complete one: reset, setup commands, feed and cut,
    // and no error.
    EscPosGenerator empty = gen();
    EscPosJob emptyJob(empty);
    COMPARE_BYTES(emptyJob.finish().bytes, start + hx("0A 0A 0A 0A 0A 1D 56 30"));
}

void TestEscposGenerator::failedJobHandsBackOnlyTheError() {
    EscPosGenerator g = gen();
    EscPosJob job(g);
    job.append(g.text(QStringLiteral("Shop")));
    // The widths add up to 8 and not 12, so the row is refused and append() returns false. From
    // here on the job is failed, whatever is appended later.
    QVERIFY(!job.append(g.row({{4, QStringLiteral("a"), {}}, {4, QStringLiteral("b"), {}}})));
    // This text is fine by itself. It shows that a good piece after a bad one neither clears the
    // error nor brings bytes back: the result has the row's message, and even "Shop", accepted
    // before the failure, is gone, so half a ticket cannot be printed.
    job.append(g.text(QStringLiteral("after")));
    const EscPosResult result = job.finish();
    QVERIFY(!result.ok());
    QCOMPARE(result.error, QStringLiteral("Total columns width must be equal to 12"));
    QVERIFY(result.bytes.isEmpty());
}

void TestEscposGenerator::feed_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("bytes");
    // The line count travels in a single byte, so 0 to 255 is the whole range. Cut down to a byte,
    // 256 would become 0 and 300 would become 44; instead a count outside the range gives no
    // command at all, and so does a negative one.
    QTest::newRow("0") << 0 << hx("1B 64 00");
    QTest::newRow("3") << 3 << hx("1B 64 03");
    QTest::newRow("255") << 255 << hx("1B 64 FF");
    QTest::newRow("256") << 256 << QByteArray();
    QTest::newRow("300") << 300 << QByteArray();
    QTest::newRow("-1") << -1 << QByteArray();
}

void TestEscposGenerator::feed() {
    QFETCH(int, lines);
    QFETCH(QByteArray, bytes);
    COMPARE_BYTES(gen().feed(lines), bytes);
}

// Halves are rounded away from zero, so 2.5 gives 3 and -2.5 gives -3. Values beyond int stop at
// its ends and NaN becomes 0; C++ leaves a plain cast of such doubles undefined, so the range has
// to be dealt with before the conversion.
void TestEscposGenerator::nodeNumbersRound_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("2.5") << 2.5 << 3;
    QTest::newRow("2.49") << 2.49 << 2;
    QTest::newRow("-2.5") << -2.5 << -3;
    QTest::newRow("0.5") << 0.5 << 1;
    QTest::newRow("huge") << 1e30 << INT_MAX;
    QTest::newRow("huge negative") << -1e30 << INT_MIN;
    QTest::newRow("nan") << std::nan("") << 0;
}

void TestEscposGenerator::nodeNumbersRound() {
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(roundNodeNumber(value), rounded);
}

void TestEscposGenerator::rule() {
    EscPosGenerator g = gen();
    PosStyles bold = style(PosAlign::center);
    bold.bold = true;
    // Leaves the generator centred and bold, so that the rule after it has something to undo. Its
    // own bytes are not of interest.
    g.text(QStringLiteral("T"), bold);
    // Plain style: left and bold off; 48 characters (80 mm, font A); two further LF.
    COMPARE_BYTES(g.hr(QLatin1Char('='), std::nullopt, 2),
                  hx("1B 61 30 1B 24 00 00 1B 45 00 1C 2E") + QByteArray(48, '=') + lat("\n\n\n"));
    // A length that is given replaces the one worked out from paper and font. The state is plain
    // again after the rule above, so neither ESC a nor ESC E appears.
    COMPARE_BYTES(g.hr(QLatin1Char('*'), 5), hx("1B 24 00 00 1C 2E") + lat("*****\n"));
    // A character the printer lacks rules with "?" (one byte a character, never "Rs.").
    COMPARE_BYTES(g.hr(QChar(0x20B9), 3), hx("1B 24 00 00 1C 2E") + lat("???\n"));
    // hr() has no font argument and takes the one that is current. With font B on 80 mm a
    // character is 9 dots, so the default rule grows from 48 to 576 / 9 = 64 characters.
    g.text(QStringLiteral("b"), style(PosAlign::left, PosFontType::fontB));
    COMPARE_BYTES(g.hr(), hx("1B 24 00 00 1C 2E") + QByteArray(64, '-') + lat("\n"));
}

void TestEscposGenerator::rowPositions_data() {
    QTest::addColumn<PaperSize>("paper");
    QTest::addColumn<PosAlign>("align");
    QTest::addColumn<PosFontType>("font");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QByteArray>("fontCommand");

    // Columns 4/4/4. 58 mm: spans 0..122, 127..250, 255..378; 80 mm: 0..186, 191..378, 383..570
    // (start W*c/12 - 1, end W*(c+w)/12 - 1 - 5, both ends included). Font A is 12 dots a
    // character; font B is 384/42 = 9.142857 dots on 58 mm and 9 on 80 mm.
    // Right: end + 1 - text dots; centre: start + (span - text dots) / 2; rounded, halves up.
    const QByteArray a = hx("1B 4D 00"), b = hx("1B 4D 01");
    QTest::newRow("58 left A") << PaperSize::mm58 << PosAlign::left << PosFontType::fontA << "ab"
                               << QList<int>{0, 127, 255} << a;
    // "ab" takes 24 dots. The first span, 0..122, is 123 dots wide, so the text starts at (123 -
    // 24) / 2 = 49.5, rounded to 50. The later spans are 124 dots wide and give an even 50 after
    // their starts: 127 + 50 = 177 and 255 + 50 = 305.
    QTest::newRow("58 centre A") << PaperSize::mm58 << PosAlign::center << PosFontType::fontA << "ab"
                                 << QList<int>{50, 177, 305} << a;  // 49.5 -> 50
    // Both ends of a span count, hence the added one: 122 + 1 - 24 = 99, 250 + 1 - 24 = 227 and
    // 378 + 1 - 24 = 355.
    QTest::newRow("58 right A") << PaperSize::mm58 << PosAlign::right << PosFontType::fontA << "ab"
                                << QList<int>{99, 227, 355} << a;
    QTest::newRow("80 left A") << PaperSize::mm80 << PosAlign::left << PosFontType::fontA << "ab"
                               << QList<int>{0, 191, 383} << a;
    QTest::newRow("80 centre A") << PaperSize::mm80 << PosAlign::center << PosFontType::fontA << "ab"
                                 << QList<int>{82, 273, 465} << a;  // 81.5 -> 82
    QTest::newRow("80 right A") << PaperSize::mm80 << PosAlign::right << PosFontType::fontA << "ab"
                                << QList<int>{163, 355, 547} << a;
    // "abc" in font B on 58 mm is 27.43 dots.
    QTest::newRow("58 left B") << PaperSize::mm58 << PosAlign::left << PosFontType::fontB << "abc"
                               << QList<int>{0, 127, 255} << b;
    QTest::newRow("58 centre B") << PaperSize::mm58 << PosAlign::center << PosFontType::fontB << "abc"
                                 << QList<int>{48, 175, 303} << b;  // 47.79, 175.29, 303.29
    QTest::newRow("58 right B") << PaperSize::mm58 << PosAlign::right << PosFontType::fontB << "abc"
                                << QList<int>{96, 224, 352} << b;  // 95.57, 223.57, 351.57
    // The text is 27 dots here. In the middle column that gives 191 + (188 - 27) / 2 = 271.5, so
    // this row also settles that a half goes up, to 272.
    QTest::newRow("80 centre B") << PaperSize::mm80 << PosAlign::center << PosFontType::fontB << "abc"
                                 << QList<int>{80, 272, 464} << b;  // 80, 271.5, 463.5
    QTest::newRow("80 right B") << PaperSize::mm80 << PosAlign::right << PosFontType::fontB << "abc"
                                << QList<int>{160, 352, 544} << b;
}

void TestEscposGenerator::rowPositions() {
    QFETCH(PaperSize, paper);
    QFETCH(PosAlign, align);
    QFETCH(PosFontType, font);
    QFETCH(QString, text);
    QFETCH(QList<int>, positions);
    QFETCH(QByteArray, fontCommand);

    EscPosGenerator g = gen(paper);
    const PosStyles s = style(align, font);
    // All three cells share one style on a fresh generator, so only the first has to switch the
    // font. The cells after it carry just their position and FS . in front of the text.
    const EscPosResult result = g.row({{4, text, s}, {4, text, s}, {4, text, s}});
    QVERIFY2(result.ok(), qPrintable(result.error));
    // Narrow columns are placed by ESC $ and keep the printer's justification at left.
    const QByteArray t = text.toLatin1();
    const QByteArray expected = at(positions[0]) + fontCommand + hx("1C 2E") + t + at(positions[1]) + hx("1C 2E") + t +
                                at(positions[2]) + hx("1C 2E") + t + lat("\n");
    // The row is compared whole, so it also proves what is absent: there is no ESC a even for the
    // centred and right-aligned rows, and one LF ends all three cells together.
    COMPARE_BYTES(result.bytes, expected);
}

// A column that is full does not push its text into the neighbour or shift it to the left edge.
// The row is printed as several lines, and each of them places every column anew.
void TestEscposGenerator::rowOverflowContinuesInItsColumn() {
    EscPosGenerator g = gen(PaperSize::mm58);
    // Font A is named so that the capacity can be reckoned: 127..250 is 124 dots, 124 / 12 is
    // 10.33, so 10 characters fit and the 14 letters split into 10 and 4. The font goes out once,
    // before the first cell, and is not repeated on the second line.
    const PosStyles a = style(PosAlign::left, PosFontType::fontA);
    const EscPosResult result =
        g.row({{4, QString(), a}, {4, QStringLiteral("abcdefghijklmn"), a}, {4, QStringLiteral("x"), a}});
    QVERIFY(result.ok());
    // A 4-unit column on 58 mm holds 10 characters; the rest goes on below, the others left blank.
    COMPARE_BYTES(result.bytes, at(0) + hx("1B 4D 00 1C 2E") + at(127) + hx("1C 2E") + lat("abcdefghij") + at(255) +
                                    hx("1C 2E") + lat("x") + lat("\n") + at(0) + hx("1C 2E") + at(127) + hx("1C 2E") +
                                    lat("klmn") + at(255) + hx("1C 2E") + lat("\n"));
}

// A number, with its sign and currency, is never split over lines: where it does not fit its column
// it takes the rest of the row (nothing stands to its right) or a line of its own, right-aligned
// under its column. Words longer than a column still break. Read back as the printer lays it out.
void TestEscposGenerator::numbersStayWhole_data() {
    QTest::addColumn<PaperSize>("paper");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("aligns");  // "L", "R" per column
    QTest::addColumn<QStringList>("grid");    // the lines as a monospace reader sees them
    // A wide name and a narrow amount. The expected grids below are written at the full width of
    // the paper, so the spaces in front of an amount count: 24 spaces and 8 characters end exactly
    // at the 32nd place.
    const QList<int> nameAmount{9, 3};
    const QStringList lr{"L", "R"};
    // 58 mm: 32 characters a line, a 3-unit column holds 7; 80 mm: 48, and 11.
    QTest::newRow("58, amount of 8") << PaperSize::mm58 << nameAmount << QStringList{"Tea", "1,440.00"} << lr
                                     << QStringList{"Tea", "                        1,440.00"};
    // Here the 8 characters are within the 11 the column holds, so the amount stays beside the
    // name. The same row on 58 mm has room for only 7 and moves the amount to a line of its own.
    QTest::newRow("80, amount of 8") << PaperSize::mm80 << nameAmount << QStringList{"Tea", "1,440.00"} << lr
                                     << QStringList{"Tea                                     1,440.00"};
    // The length that counts is that of the printed text, not of the input: the rupee sign becomes
    // "Rs.", so the amount is 3 + 1 + 9 = 13 characters. That is more than the column holds on
    // either paper, and the space after "Rs." is no place to break.
    QTest::newRow("58, rupees") << PaperSize::mm58 << nameAmount << QStringList{"Grand total", "\u20B9 12,345.50"} << lr
                                << QStringList{"Grand total", "                   Rs. 12,345.50"};
    QTest::newRow("80, rupees") << PaperSize::mm80 << nameAmount << QStringList{"Grand total", "\u20B9 12,345.50"} << lr
                                << QStringList{"Grand total", "                                   Rs. 12,345.50"};
    // The amount has 9 characters for 7 places, and the "2" to its right bars it from spreading.
    // It goes to the next line and ends where its own column ends, at place 24, while the "2"
    // stays up beside the name.
    QTest::newRow("58, negative, column to its right")
        << PaperSize::mm58 << QList<int>{6, 3, 3} << QStringList{"Tea", "-1,440.00", "2"} << QStringList{"L", "R", "R"}
        << QStringList{"Tea                            2", "               -1,440.00"};
    // Three units hold 7 characters and the number has 13, but the second column is empty, so the
    // number may run on over it and no second line is needed.
    QTest::newRow("58, first column takes the row")
        << PaperSize::mm58 << QList<int>{3, 9} << QStringList{"12,345,678.90", ""} << lr
        << QStringList{"12,345,678.90"};
    // Six units hold 188 / 12, so 15 characters. "Rs. 1,23,456.00" is exactly 15, so the break
    // falls after "Total" and the currency stays with its number.
    QTest::newRow("58, a number after words")
        << PaperSize::mm58 << QList<int>{6, 6} << QStringList{"Round off", "Total Rs. 1,23,456.00"} << lr
        << QStringList{"Round off                  Total", "                 Rs. 1,23,456.00"};
    // A plain word has no such protection: its 10 letters are cut after 7, and the remaining 3 are
    // right-aligned below, so they end at the same place as the letters above.
    QTest::newRow("58, a long word still breaks")
        << PaperSize::mm58 << nameAmount << QStringList{"Tea", "abcdefghij"} << lr
        << QStringList{"Tea                      abcdefg", "                             hij"};
    // No line can hold 40 digits, so keeping the number whole has to give way. A full-width column
    // takes 31 characters in font A, and the rest, 9, follow on the next line.
    QTest::newRow("58, wider than the paper") << PaperSize::mm58 << QList<int>{12} << QStringList{QString(40, '9')}
                                              << QStringList{"L"} << QStringList{QString(31, '9'), QString(9, '9')};
}

void TestEscposGenerator::numbersStayWhole() {
    QFETCH(PaperSize, paper);
    QFETCH(QList<int>, widths);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, aligns);
    QFETCH(QStringList, grid);
    // Font A is named for every column, because the checks below reckon with 12 dots for each
    // character. A row in font B would need another factor.
    QList<PosColumn> columns;
    for (int i = 0; i < widths.size(); ++i)
        columns.append({widths[i], texts[i],
                        style(aligns[i] == QLatin1String("R") ? PosAlign::right : PosAlign::left, PosFontType::fontA)});
    EscPosGenerator g = gen(paper);
    const EscPosResult result = g.row(columns);
    QVERIFY2(result.ok(), qPrintable(result.error));
    // The bytes are read back as printed lines, each made of segments with a dot position. That
    // lets the table describe the look of the paper, whichever commands produced it; a command the
    // decoder does not know lands in its error list.
    const escpos_test::Printout out = escpos_test::decode(result.bytes);
    QVERIFY2(out.errors.isEmpty(), qPrintable(out.errors.join(u'\n')));
    const int dots = paper == PaperSize::mm58 ? 384 : 576;
    // The grid alone could hide text that runs off the paper, so each segment's right edge is
    // checked in dots too: start plus 12 for each character must not pass 384 or 576.
    for (const escpos_test::PrintedLine& line : out.lines)
        for (const escpos_test::Segment& segment : line.segments)
            QVERIFY2(segment.x + 12 * segment.text.size() <= dots, qPrintable(segment.text));
    QCOMPARE(out.grid(dots / 12), grid);
}

// An amount with its sign, its currency and a suffix prints whole, as one word, in every column it
// may stand in, on both papers; a minus of any kind prints as "-". Read back by the decoder.
void TestEscposGenerator::amountShapesStayWhole_data() {
    QTest::addColumn<PaperSize>("paper");
    QTest::addColumn<QList<int>>("widths");  // the amount stands in the second column
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("printed");
    // The second string of an entry is the text to be entered, the third what the paper must show.
    // The entries vary the sign, its place before the currency, the space after the currency and
    // the ending, as each of these could be taken for a place to break the word.
    const struct {
        const char* name;
        QString amount;
        QString printed;
    } shapes[] = {
        {"suffix /-", QStringLiteral("1,440.00/-"), QStringLiteral("1,440.00/-")},
        {"rupee, space, suffix /-", QStringLiteral("\u20B9 1,440/-"), QStringLiteral("Rs. 1,440/-")},
        {"rupee on it, suffix /-", QStringLiteral("\u20B91,440.00/-"), QStringLiteral("Rs.1,440.00/-")},
        {"sign before the rupee", QStringLiteral("-\u20B9 250.00"), QStringLiteral("-Rs. 250.00")},
        {"sign before the rupee on it", QStringLiteral("-\u20B9250.00"), QStringLiteral("-Rs.250.00")},
        {"suffix *", QStringLiteral("1,440.00*"), QStringLiteral("1,440.00*")},
        {"minus sign U+2212", QStringLiteral("\u2212250.00"), QStringLiteral("-250.00")},
        {"minus sign before the rupee", QStringLiteral("\u2212\u20B9 1,440.00/-"), QStringLiteral("-Rs. 1,440.00/-")},
        {"full-width minus", QStringLiteral("\uFF0D250.00"), QStringLiteral("-250.00")},
        {"bracketed", QStringLiteral("(1,440.00)"), QStringLiteral("(1,440.00)")}};
    // The layouts differ in the room they give and in whether a column stands to the right of the
    // amount. Two units on 58 mm hold just 5 characters, fewer than any printed amount here, so
    // that layout forces every shape out of its column.
    const struct {
        const char* name;
        QList<int> widths;
    } layouts[] = {{"3 units, last", {9, 3}},
                   {"3 units, between", {6, 3, 3}},
                   {"2 units, between", {6, 2, 4}},
                   {"4 units", {8, 4}}};
    // Every shape is tried in every layout on both papers: 2 * 4 * 10 gives 80 rows. The row name
    // carries all three, so a failure says which combination broke.
    for (const PaperSize paper : {PaperSize::mm58, PaperSize::mm80})
        for (const auto& layout : layouts)
            for (const auto& shape : shapes)
                QTest::addRow("%s, %s, %s", paper == PaperSize::mm58 ? "58" : "80", layout.name, shape.name)
                    << paper << layout.widths << shape.amount << shape.printed;
}

void TestEscposGenerator::amountShapesStayWhole() {
    QFETCH(PaperSize, paper);
    QFETCH(QList<int>, widths);
    QFETCH(QString, amount);
    QFETCH(QString, printed);
    QList<PosColumn> columns;
    // One list serves layouts of two and three columns: the loop takes as many texts as there are
    // widths, so the "2" is used only where a third column exists.
    const QStringList texts{QStringLiteral("Amount"), amount, QStringLiteral("2")};
    for (int i = 0; i < widths.size(); ++i)
        columns.append(
            {widths[i], texts.value(i), style(i == 0 ? PosAlign::left : PosAlign::right, PosFontType::fontA)});
    EscPosGenerator g = gen(paper);
    const EscPosResult result = g.row(columns);
    QVERIFY2(result.ok(), qPrintable(result.error));
    const escpos_test::Printout out = escpos_test::decode(result.bytes);
    QVERIFY2(out.errors.isEmpty(), qPrintable(out.errors.join(u'\n')));
    // Segments are collected from all lines, since the amount may stand beside the name or on a
    // line below, and either is right. Trimming removes padding, and blank cells are left out.
    QStringList segments;
    for (const escpos_test::PrintedLine& line : out.lines)
        for (const escpos_test::Segment& segment : line.segments)
            if (!segment.text.trimmed().isEmpty()) segments << segment.text.trimmed();
    // The amount is one piece of one line, and nothing prints as "?".
    QVERIFY2(segments.contains(printed), qPrintable(segments.join(QStringLiteral(" | "))));
    // A character the code table lacks prints as "?", so this catches a minus or currency sign
    // that was not replaced, even if the amount itself were found elsewhere.
    QVERIFY2(!segments.join(QString()).contains(u'?'), qPrintable(segments.join(QStringLiteral(" | "))));
    const int dots = paper == PaperSize::mm58 ? 384 : 576;
    for (const escpos_test::PrintedLine& line : out.lines)
        for (const escpos_test::Segment& segment : line.segments)
            QVERIFY2(segment.x + 12 * segment.text.size() <= dots, qPrintable(segment.text));
}

// Fixes how many characters a column holds, for both fonts and papers. A capacity is the number of
// dots in the span divided by the width of a character, rounded down, so one dot more or less in
// the span changes the result in the tighter rows.
void TestEscposGenerator::rowCapacity_data() {
    QTest::addColumn<PaperSize>("paper");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("column");
    QTest::addColumn<PosStyles>("styles");
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("pieces");  // characters printed on each line
    QTest::addColumn<int>("x");              // where every piece starts

    const PosStyles a = style(PosAlign::left, PosFontType::fontA);
    const PosStyles b = style(PosAlign::left, PosFontType::fontB);
    PosStyles a2 = a;
    a2.width = 2;
    // The span 127..186 holds 60 dots counting both ends: 5 characters of 12 dots (59 would give 4).
    QTest::newRow("58 A 2 units at 4") << PaperSize::mm58 << QList<int>{4, 2, 6} << 1 << a << 7 << QList<int>{5, 2}
                                       << 127;
    // 31..58 is 28 dots: 3 characters of 9.14 dots (27 would give 2).
    QTest::newRow("58 B 1 unit at 1") << PaperSize::mm58 << QList<int>{1, 1, 10} << 1 << b << 7 << QList<int>{3, 3, 1}
                                      << 31;
    QTest::newRow("58 B 4 units at 0") << PaperSize::mm58 << QList<int>{4, 4, 4} << 0 << b << 20 << QList<int>{13, 7}
                                       << 0;  // 123 dots
    // A column over the full width still gives up dots at its right end: its span is 0..378, and
    // 379 / 12 is 31.58, so it holds 31 characters, one fewer than the 32 of a plain line. The
    // next three rows lose one character the same way: 41, 47 and 63.
    QTest::newRow("58 A full line") << PaperSize::mm58 << QList<int>{12} << 0 << a << 40 << QList<int>{31, 9} << 0;
    QTest::newRow("58 B full line") << PaperSize::mm58 << QList<int>{12} << 0 << b << 50 << QList<int>{41, 9} << 0;
    QTest::newRow("80 A full line") << PaperSize::mm80 << QList<int>{12} << 0 << a << 50 << QList<int>{47, 3} << 0;
    QTest::newRow("80 B full line") << PaperSize::mm80 << QList<int>{12} << 0 << b << 70 << QList<int>{63, 7} << 0;
    QTest::newRow("80 A double width") << PaperSize::mm80 << QList<int>{4, 4, 4} << 0 << a2 << 10 << QList<int>{7, 3}
                                       << 0;  // 187 dots / 24
    // A character wider than its column still prints, one a line.
    PosStyles huge = a;
    // At eight times the width a character takes 96 dots, while a one-unit column has 27, so by
    // plain division none would fit. At least one has to go on each line or the text would make no
    // progress.
    huge.width = 8;
    QTest::newRow("too wide for the column")
        << PaperSize::mm58 << QList<int>{1, 11} << 0 << huge << 3 << QList<int>{1, 1, 1} << 0;
}

void TestEscposGenerator::rowCapacity() {
    QFETCH(PaperSize, paper);
    QFETCH(QList<int>, widths);
    QFETCH(int, column);
    QFETCH(PosStyles, styles);
    QFETCH(int, length);
    QFETCH(QList<int>, pieces);
    QFETCH(int, x);

    QString text;
    // Letters without a space make one long word, so the lines break by capacity alone and not at
    // words. Running through the alphabet also makes a lost, doubled or swapped letter visible
    // when the pieces are joined again.
    for (int i = 0; i < length; ++i) text += QChar(u'a' + i % 26);
    QList<PosColumn> columns;
    for (int i = 0; i < widths.size(); ++i) columns.append({widths[i], i == column ? text : QString(), styles});
    EscPosGenerator g = gen(paper);
    const EscPosResult result = g.row(columns);
    QVERIFY(result.ok());

    const escpos_test::Printout out = escpos_test::decode(result.bytes);
    QVERIFY2(out.errors.isEmpty(), qPrintable(out.errors.join(u'\n')));
    QCOMPARE(out.lines.size(), pieces.size());
    QString joined;
    for (int i = 0; i < pieces.size(); ++i) {
        // The other columns are empty, so each line must show a single segment, and it has to
        // start at the same dot on every line: the continuation stays in its column.
        QCOMPARE(out.lines[i].segments.size(), 1);
        QCOMPARE(out.lines[i].segments[0].text.size(), pieces[i]);
        QCOMPARE(out.lines[i].segments[0].x, x);
        joined += out.lines[i].segments[0].text;
    }
    QCOMPARE(joined, text);
}

void TestEscposGenerator::fullWidthColumnAlignsByEscA() {
    EscPosGenerator g = gen(PaperSize::mm58);
    // One column across all 12 units is the whole line, so the printer can align it: ESC a 2 goes
    // out and the position stays 0. Narrow columns cannot do this, since ESC a moves the line as a
    // whole.
    EscPosResult result = g.row({{12, QStringLiteral("ab"), style(PosAlign::right)}});
    COMPARE_BYTES(result.bytes, hx("1B 61 32 1B 24 00 00 1C 2E 61 62 0A"));
    // A following narrow column sets the justification back to left, before the line's first
    // ESC $, and places itself.
    result = g.row({{6, QStringLiteral("l"), style()}, {6, QStringLiteral("r"), style(PosAlign::right)}});
    // 58 mm 6/6: second span 191..378, right: 379 - 12 = 367.
    COMPARE_BYTES(result.bytes, hx("1B 61 30") + at(0) + hx("1C 2E") + lat("l") + at(367) + hx("1C 2E") + lat("r\n"));
}

void TestEscposGenerator::rowErrors_data() {
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QString>("error");
    const QString total = QStringLiteral("Total columns width must be equal to 12");
    const QString range = QStringLiteral("Column width must be between 1..12");
    QTest::newRow("4 + 4") << QList<int>{4, 4} << total;
    // The widths add up to 11, yet the message is about the range: each width is checked before
    // the sum. The rows 0 + 12 and -1 + 13 need that order as well, because their sum is a correct
    // 12 and would otherwise pass.
    QTest::newRow("11") << QList<int>{5, 6, 0} << range;
    QTest::newRow("13") << QList<int>{13} << range;
    QTest::newRow("0 + 12") << QList<int>{0, 12} << range;
    QTest::newRow("-1 + 13") << QList<int>{-1, 13} << range;
    // With no columns there is no width out of range, so the sum of 0 is what gets the row
    // refused.
    QTest::newRow("no columns") << QList<int>{} << total;
    QTest::newRow("6 + 6 + 1") << QList<int>{6, 6, 1} << total;
    // The round brackets matter: they build a list of twelve ones, where braces would give the two
    // numbers 12 and 1. An empty error stands for success.
    QTest::newRow("twelve ones is fine") << QList<int>(12, 1) << QString();
}

void TestEscposGenerator::rowErrors() {
    QFETCH(QList<int>, widths);
    QFETCH(QString, error);
    EscPosGenerator g = gen();
    QList<PosColumn> columns;
    PosStyles bold;
    bold.bold = true;
    for (int w : widths) columns.append({w, QStringLiteral("x"), bold});
    const EscPosResult result = g.row(columns);
    QCOMPARE(result.error, error);
    if (!error.isEmpty()) {
        QVERIFY(result.bytes.isEmpty());
        // The styles are bold, so a generator that applied them before checking the widths would
        // be caught. It would believe bold was on while the command was in bytes nobody received,
        // and the next bold text would print plain.
        QCOMPARE(g.currentStyles(), g.startingStyles());  // a refused row leaves the style alone
    }
}

void TestEscposGenerator::barcode() {
    EscPosGenerator g = gen();
    BarcodeOptions options;
    // The width asked for is cut to 6, seen as 1D 77 06. In the data, "{B" picks the code set and
    // a brace of the text is doubled, so the 4 characters become 2 + 5 = 7 bytes, and 7 is the
    // length sent after 1D 6B 49.
    options.width = 50;  // the templates' default, beyond what printers take
    COMPARE_BYTES(g.barcode(QStringLiteral("Ab{1"), options).bytes,
                  hx("1C 2E 1D 48 02 1D 66 00 1D 77 06 1D 68 14 1D 6B 49 07") + lat("{BAb{{1"));

    // The same options and generator are used again, so only what is set here differs from the
    // first barcode. "SpecialB" gives 98, sent as 0x62, and the height of 0 leaves the 1D 68
    // command out. The length is 2 + 7 = 9.
    options.align = PosAlign::center;
    options.textFont = getPosBarcodeFont(QStringLiteral("SpecialB"));
    options.textPosition = getPosBarcodeTextPos(QStringLiteral("Above"));
    options.height = 0;  // not sent
    options.width = 3;
    COMPARE_BYTES(g.barcode(QStringLiteral("no data"), options).bytes,
                  hx("1B 61 31 1C 2E 1D 48 01 1D 66 62 1D 77 03 1D 6B 49 09") + lat("{Bno data"));
}

// Module widths are held between 2 and 6: smaller ones, negative ones included, are raised to 2
// and larger ones lowered to 6, without an error.
void TestEscposGenerator::barcodeModuleWidthClamped_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("sent");
    QTest::newRow("-1") << -1 << 2;
    QTest::newRow("1") << 1 << 2;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("6") << 6 << 6;
    QTest::newRow("7") << 7 << 6;
    QTest::newRow("50") << 50 << 6;
}

void TestEscposGenerator::barcodeModuleWidthClamped() {
    QFETCH(int, width);
    QFETCH(int, sent);
    EscPosGenerator g = gen();
    BarcodeOptions options;
    options.width = width;
    const QByteArray out = g.barcode(QStringLiteral("1"), options).bytes;
    // The width byte is looked for together with the height command that follows it, so the match
    // cannot come from a stray byte elsewhere in the output.
    QVERIFY(out.contains(QByteArray(hx("1D 77") + QByteArray(1, char(sent)) + hx("1D 68 14"))));
}

void TestEscposGenerator::barcodeRefusals_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("error");
    // Nothing is printed for data that cannot be a barcode; the message says why. Expected texts
    // are complete, since they are what the caller gets in place of the bytes.
    QTest::newRow("empty") << QString() << "Barcode data is empty";
    QTest::newRow("accented") << QStringLiteral("Caf\u00E9") << "Code 128 cannot encode \"Caf\u00E9\"";
    // Control characters are shown escaped, never sent along in the message.
    QTest::newRow("control") << QStringLiteral(
                                    "a\tb\x1B"
                                    "p")
                             << "Code 128 cannot encode \"a\\x09b\\x1Bp\"";
    // The length is a single byte and includes the "{B" in front: 254 + 2 = 256 does not fit into
    // it, whereas 253 + 2 = 255 still does.
    QTest::newRow("too long") << QString(254, QLatin1Char('A')) << "Barcode data is too long";
    // The limit applies after the braces are doubled: 127 of them become 254 bytes, and with the
    // prefix 256.
    QTest::newRow("braces make it too long") << QString(127, QLatin1Char('{')) << "Barcode data is too long";
    // This passes the length check and fails on the paper. In Code 128 the start, the 253
    // characters and the check symbol take 11 modules each and the stop takes 13: 255 * 11 + 13 =
    // 2818, and at 2 dots a module that is 5636.
    QTest::newRow("253 characters, 5,636 dots") << QString(253, QLatin1Char('A'))
                                                << "Barcode is too wide for the paper: 2818 modules need 5636 dots, "
                                                   "the paper has 576";
}

void TestEscposGenerator::barcodeRefusals() {
    QFETCH(QString, data);
    QFETCH(QString, error);
    EscPosGenerator g = gen();
    BarcodeOptions options;
    // Right alignment differs from the starting state, so the last check can tell whether a
    // refused barcode has changed the generator's styles. It must not, as no ESC a was handed out.
    options.align = PosAlign::right;
    const EscPosResult result = g.barcode(data, options);
    QCOMPARE(result.error, error);
    QVERIFY(result.bytes.isEmpty());
    QCOMPARE(g.currentStyles().align, PosAlign::left);
}

void TestEscposGenerator::qrStore_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("store");
    // The two length bytes, low byte first, count the content plus the three bytes 31 50 30 in
    // front of it. Ten characters give 13, 0D 00; 252 give 255, FF 00; 253 give 256 and carry into
    // the high byte, 00 01; 300 give 303, 2F 01.
    QTest::newRow("10") << 10 << hx("1D 28 6B 0D 00 31 50 30");
    QTest::newRow("252") << 252 << hx("1D 28 6B FF 00 31 50 30");
    QTest::newRow("253") << 253 << hx("1D 28 6B 00 01 31 50 30");
    QTest::newRow("300") << 300 << hx("1D 28 6B 2F 01 31 50 30");
}

void TestEscposGenerator::qrStore() {
    QFETCH(int, length);
    QFETCH(QByteArray, store);
    const QByteArray content(length, 'q');
    EscPosGenerator g = gen();
    const EscPosResult result = g.qrcode(QString::fromLatin1(content));
    QVERIFY(result.ok());
    // The print command has to follow the content at once. Looking for all three parts in one
    // piece shows that neither padding nor a terminator was added, which would make the length
    // wrong.
    QVERIFY(result.bytes.contains(QByteArray(store + content + hx("1D 28 6B 03 00 31 51 30"))));
}

void TestEscposGenerator::qrWholeCommand() {
    EscPosGenerator g = gen();
    // The order is alignment, module size, error correction, data, print. Size4 shows up as 43 04
    // and correction M as 45 31, the values getQrSize() and getQrType() give for these words.
    COMPARE_BYTES(g.qrcode(QStringLiteral("0123456789"), PosAlign::center, getQrType(QStringLiteral("QRCorrection M")),
                           getQrSize(QStringLiteral("Size4")))
                      .bytes,
                  hx("1B 61 31 1C 2E 1D 28 6B 03 00 31 43 04 1D 28 6B 03 00 31 45 31 1D 28 6B 0D 00 31 50 30") +
                      lat("0123456789") + hx("1D 28 6B 03 00 31 51 30"));
    // QR content is stored as it is: Latin-1 when it can be, else UTF-8 (no "Rs." or "?").
    QVERIFY(g.qrcode(QStringLiteral("\u00E9")).bytes.contains(hx("1D 28 6B 04 00 31 50 30 E9 1D")));
    // The length counts bytes after encoding, not characters: "pn=" is 3 and the rupee sign 3 more
    // in UTF-8, and with the three command bytes that makes 9.
    QVERIFY(g.qrcode(QStringLiteral("pn=\u20B9")).bytes.contains(hx("1D 28 6B 09 00 31 50 30 70 6E 3D E2 82 B9 1D")));
    // Two length bytes reach 65,535 at most, so 70,000 characters cannot be announced. The call
    // has to fail with no bytes; a length that wrapped round would leave the printer taking the
    // rest of the content as text.
    const EscPosResult tooLong = g.qrcode(QString(70000, QLatin1Char('x')));
    QVERIFY(!tooLong.ok());
    QVERIFY(tooLong.bytes.isEmpty());
}

// The words come from settings and are matched exactly, capitals included. A word that is not
// known is not an error but falls back to a default for its kind: size 1, correction H, text
// below, font A, left.
void TestEscposGenerator::optionWords_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("value");
    for (int i = 1; i <= 8; ++i) {
        QTest::addRow("size Size%d", i) << "size" << QStringLiteral("Size%1").arg(i) << i;
        QTest::addRow("qr size Size%d", i) << "qrSize" << QStringLiteral("Size%1").arg(i) << i;
    }
    QTest::newRow("size small letters") << "size"
                                        << "size3" << 1;
    QTest::newRow("size Size9") << "size"
                                << "Size9" << 1;
    QTest::newRow("size empty") << "size"
                                << "" << 1;
    QTest::newRow("qr size other") << "qrSize"
                                   << "Big" << 1;
    // The correction levels are the ASCII digits "0" to "3", 48 to 51, as they are sent in the
    // command as they stand.
    QTest::newRow("qr L") << "qrType"
                          << "QRCorrection L" << 48;
    QTest::newRow("qr M") << "qrType"
                          << "QRCorrection M" << 49;
    QTest::newRow("qr Q") << "qrType"
                          << "QRCorrection Q" << 50;
    QTest::newRow("qr H") << "qrType"
                          << "QRCorrection H" << 51;
    QTest::newRow("qr other") << "qrType"
                              << "QRCorrection m" << 51;
    QTest::newRow("qr empty") << "qrType"
                              << "" << 51;
    QTest::newRow("pos None") << "textPos"
                              << "None" << 0;
    QTest::newRow("pos Above") << "textPos"
                               << "Above" << 1;
    QTest::newRow("pos Below") << "textPos"
                               << "Below" << 2;
    QTest::newRow("pos Both") << "textPos"
                              << "Both" << 3;
    // The fallback for the text position is Below, 2, and not None: a small first letter is enough
    // to get it.
    QTest::newRow("pos other") << "textPos"
                               << "above" << 2;
    QTest::newRow("font FontA") << "font"
                                << "FontA" << 0;
    QTest::newRow("font FontB") << "font"
                                << "FontB" << 1;
    QTest::newRow("font FontC") << "font"
                                << "FontC" << 2;
    QTest::newRow("font FontD") << "font"
                                << "FontD" << 3;
    QTest::newRow("font FontE") << "font"
                                << "FontE" << 4;
    // The two special fonts are not numbered on from FontE, which is 4, but have the codes of the
    // letters "a" and "b", 97 and 98.
    QTest::newRow("font SpecialA") << "font"
                                   << "SpecialA" << 97;
    QTest::newRow("font SpecialB") << "font"
                                   << "SpecialB" << 98;
    QTest::newRow("font Center") << "font"
                                 << "Center" << 0;
    // Alignment and text font are enums and are turned into int, so that one value column can
    // serve all kinds of words.
    QTest::newRow("align Right") << "align"
                                 << "Right" << int(PosAlign::right);
    QTest::newRow("align Center") << "align"
                                  << "Center" << int(PosAlign::center);
    QTest::newRow("align Left") << "align"
                                << "Left" << int(PosAlign::left);
    QTest::newRow("align center") << "align"
                                  << "center" << int(PosAlign::left);
    QTest::newRow("text font FontB") << "textFont"
                                     << "FontB" << int(PosFontType::fontB);
    QTest::newRow("text font FontA") << "textFont"
                                     << "FontA" << int(PosFontType::fontA);
    QTest::newRow("text font other") << "textFont"
                                     << "fontB" << int(PosFontType::fontA);
}

void TestEscposGenerator::optionWords() {
    QFETCH(QString, kind);
    QFETCH(QString, word);
    QFETCH(int, value);
    // No row expects -1, so a kind that matches none of the branches fails and does not pass by
    // chance.
    int actual = -1;
    if (kind == u"size")
        actual = getPosTextSize(word);
    else if (kind == u"qrSize")
        actual = getQrSize(word);
    else if (kind == u"qrType")
        actual = getQrType(word);
    else if (kind == u"textPos")
        actual = getPosBarcodeTextPos(word);
    else if (kind == u"font")
        actual = getPosBarcodeFont(word);
    else if (kind == u"align")
        actual = int(getPosAlign(word));
    else if (kind == u"textFont")
        actual = int(getPosFontType(word));
    QCOMPARE(actual, value);
}

void TestEscposGenerator::rasterLogoBand() {
    QImage logo(100, 100, QImage::Format_RGB32);
    logo.fill(Qt::black);
    const QImage band = makeLogoBand(logo);
    // The band has a fixed size whatever the logo measures. The square of 100 is scaled up to the
    // full height, 130 by 130, and set in the middle: (380 - 130) / 2 = 125 dots of white on the
    // left.
    QCOMPARE(band.size(), QSize(380, 130));

    EscPosGenerator g = gen();
    const EscPosResult result = g.image(band, PosAlign::center);
    QVERIFY(result.ok());
    // After the mode byte the header gives the width in bytes, 30 00, and the height in dots, 82
    // 00, low byte first. 380 dots need 47.5 bytes and are padded to 48, so the data must be 48 *
    // 130 = 6240 bytes.
    const QByteArray header = hx("1B 61 31 1C 2E 1D 76 30 00 30 00 82 00");
    QVERIFY(result.bytes.startsWith(header));
    QCOMPARE(result.bytes.size() - header.size(), 6240);

    // The logo is 130 dots high, centred: dots 125..254 of every row are dark.
    const QByteArray bits = result.bytes.mid(header.size());
    // The first, a middle and the last row are looked at, since the logo fills the whole height.
    // Dots 125 to 127 are the low three bits of byte 15, giving 07, and dots 248 to 254 all but
    // the lowest bit of byte 31, giving FE.
    for (int row : {0, 64, 129}) {
        const QByteArray r = bits.mid(row * 48, 48);
        QCOMPARE(quint8(r.at(15)), quint8(0x07));  // dots 120..127
        QCOMPARE(quint8(r.at(16)), quint8(0xFF));
        QCOMPARE(quint8(r.at(31)), quint8(0xFE));  // dots 248..255
        QCOMPARE(quint8(r.at(14)), quint8(0x00));
        QCOMPARE(quint8(r.at(32)), quint8(0x00));
        QCOMPARE(quint8(r.at(47)), quint8(0x00));
    }
}

void TestEscposGenerator::rasterWhiteBandIsZero() {
    // The format has an alpha channel, which the test needs: a fully transparent pixel has black
    // colour values, and it would print as a dark block if the alpha were ignored.
    QImage logo(40, 20, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);  // transparent shows the white ground
    EscPosGenerator g = gen();
    const EscPosResult result = g.image(makeLogoBand(logo));
    QVERIFY(result.ok());
    const QByteArray header = hx("1C 2E 1D 76 30 00 30 00 82 00");
    QVERIFY(result.bytes.startsWith(header));
    COMPARE_BYTES(result.bytes.mid(header.size()), QByteArray(6240, '\0'));
    // A missing logo is passed along as a null image, and image() answers that with an error and
    // not with an empty raster command.
    QVERIFY(makeLogoBand(QImage()).isNull());
    QVERIFY(!g.image(QImage()).ok());
}

void TestEscposGenerator::rasterBitOrderAndThreshold() {
    // Ten dots are chosen so that a row does not end on a byte: each row takes two bytes, and the
    // last six bits are padding that must stay 0.
    QImage picture(10, 3, QImage::Format_Grayscale8);
    picture.fill(255);
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    picture.setPixel(9, 0, qRgb(0, 0, 0));
    picture.setPixel(7, 1, qRgb(127, 127, 127));  // below 128: printed
    picture.setPixel(8, 1, qRgb(128, 128, 128));  // not
    picture.setPixel(1, 2, qRgb(0, 0, 0));
    // The leftmost dot is the highest bit: dot 0 gives 80, and dot 9 is the second dot of the
    // second byte, 40. In the middle row dot 7 gives 01, while its neighbour of value 128 stays
    // white.
    COMPARE_BYTES(rasterBits(picture), hx("80 40 01 00 40 00"));

    EscPosGenerator g = gen();
    // The same bits appear behind a header for 2 bytes by 3 rows, so image() sends the picture at
    // its own size and does not bring it into the band; that is left to makeLogoBand().
    COMPARE_BYTES(g.image(picture, PosAlign::right).bytes,
                  hx("1B 61 32 1C 2E 1D 76 30 00 02 00 03 00 80 40 01 00 40 00"));
}

void TestEscposGenerator::rasterWideLogoFitsTheBand() {
    // Twice as wide as the band, so here the width decides the scale and the height is halved with
    // it. The logo of rasterLogoBand() is limited by the height, so the two tests cover both
    // cases.
    QImage logo(760, 100, QImage::Format_RGB32);
    logo.fill(Qt::black);
    const QByteArray bits = rasterBits(makeLogoBand(logo));
    QCOMPARE(bits.size(), 6240);
    // Scaled to 380 x 50 and centred: rows 40..89 dark over the whole 380 dots, the padding white.
    const QByteArray darkRow = QByteArray(47, char(0xFF)) + QByteArray(1, char(0xF0));
    // Rows 39 and 90 lie just outside the logo and rows 40 and 89 just inside, so a shift by a
    // single row is noticed. A dark row is 47 full bytes and four bits more, 47 * 8 + 4 = 380,
    // hence the F0 at its end.
    COMPARE_BYTES(bits.mid(39 * 48, 48), QByteArray(48, '\0'));
    COMPARE_BYTES(bits.mid(40 * 48, 48), darkRow);
    COMPARE_BYTES(bits.mid(89 * 48, 48), darkRow);
    COMPARE_BYTES(bits.mid(90 * 48, 48), QByteArray(48, '\0'));
}

void TestEscposGenerator::cutAndDrawer() {
    EscPosGenerator g = gen();
    // Five empty lines come before GS V, which moves the last printed line on before the paper is
    // cut. A job's finish() ends with the same bytes.
    COMPARE_BYTES(g.cut(), hx("0A 0A 0A 0A 0A 1D 56 30"));
    COMPARE_BYTES(g.drawer(), hx("1B 70 30 33 30"));
}

void TestEscposGenerator::textEncoding_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("printed");
    QTest::newRow("rupee") << QStringLiteral("\u20B9 100") << lat("Rs. 100");
    QTest::newRow("replacements") << QStringLiteral("It\u2019s \u00B4x\u00B4 \u00BBy \u2022 z")
                                  << lat("It's 'x' \"y . z");
    QTest::newRow("latin-1 kept") << QStringLiteral("Caf\u00E9 \u00A3") << hx("43 61 66 E9 20 A3");
    // These characters lie beyond Latin-1 but have a place between 0x80 and 0x9F in Windows-1252,
    // so they are sent as that byte and not as "?". The curly double quotes stay, whereas the
    // curly apostrophe in the row of replacements becomes a plain one.
    QTest::newRow("Windows-1252 beyond latin-1")
        << QStringLiteral("\u20AC5 \u2026 \u201Cq\u201D") << hx("80 35 20 85 20 93 71 94");
    QTest::newRow("pound, degree") << QStringLiteral("\u00A3 4\u00B0") << hx("A3 20 34 B0");
    QTest::newRow("not in the table") << QStringLiteral("\u0398\u0100") << lat("??");
    QTest::newRow("C1 controls are controls") << QStringLiteral("a\u0085b\u0090") << lat("a b ");
    // A QString holds the emoji as two UTF-16 units. It has to count as one character and give one
    // "?", or the widths worked out for a row would be off by one.
    QTest::newRow("emoji is one character") << QStringLiteral("a\U0001F600b") << lat("a?b");
    // ESC p 0 would open the drawer and GS V would cut the paper. The control characters are
    // turned into spaces, so the letters after them print as letters and a customer's or item's
    // name cannot start a command.
    QTest::newRow("printer commands cannot ride in text") << QStringLiteral(
                                                                 "a\x1B"
                                                                 "p0b\x1D"
                                                                 "V")
                                                          << lat("a p0b V");
}

void TestEscposGenerator::textEncoding() {
    QFETCH(QString, text);
    QFETCH(QByteArray, printed);
    EscPosGenerator g = gen();
    COMPARE_BYTES(g.text(text), hx("1B 24 00 00 1C 2E") + printed + lat("\n"));
}

// Text the code table cannot show must not stop a sale's ticket: each Arabic letter prints as one
// "?", the row is accepted, and the job runs through to its single cut.
void TestEscposGenerator::arabicNamePrintsAndJobCompletes() {
    EscPosGenerator g = gen(PaperSize::mm58);
    EscPosJob job(g);
    job.append(g.text(QStringLiteral("Customer: \u0645\u062D\u0645\u062F")));
    QVERIFY(job.append(g.row({{6, QStringLiteral("\u0639\u0644\u064A"), {}}, {6, QStringLiteral("\u20B9 5"), {}}})));
    const EscPosResult result = job.finish();
    QVERIFY(result.ok());
    const escpos_test::Printout out = escpos_test::decode(result.bytes);
    QVERIFY(out.errors.isEmpty());
    QCOMPARE(out.lines[0].text(), QStringLiteral("Customer: ????"));
    QCOMPARE(out.lines[1].text(), QStringLiteral("???Rs. 5"));
    QCOMPARE(out.cuts, 1);
}

void TestEscposGenerator::codeTableSelection_data() {
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QByteArray>("start");    // what a job starts with
    QTest::addColumn<QByteArray>("printed");  // "Café £ 5°€"
    const QByteArray windows1252 = hx("43 61 66 E9 20 A3 20 35 B0 80");
    // Both named profiles select table 16 with ESC t, and so print the same bytes. Only the
    // default one adds the GS ( D command, so that part depends on the profile and is not sent to
    // every printer.
    QTest::newRow("default") << "default" << hx("1B 40 1B 74 10 1D 28 44 05 00 14 01 00 02 00") << windows1252;
    QTest::newRow("XP-N160I") << "XP-N160I" << hx("1B 40 1B 74 10") << windows1252;
    // A printer with no number for Windows-1252 keeps its own table: only ASCII is certain there.
    QTest::newRow("no such table") << "" << hx("1B 40") << lat("Caf? ? 5??");
}

void TestEscposGenerator::codeTableSelection() {
    QFETCH(QString, profile);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, printed);
    // The bare profile is built by hand, with no code tables, and so its job starts with ESC @
    // alone. It stands for a printer on which the accented letter, the pound, the degree and the
    // euro must all become "?".
    const CapabilityProfile capabilities =
        profile.isEmpty() ? CapabilityProfile{QStringLiteral("plain"), {}, false} : *CapabilityProfile::load(profile);
    EscPosGenerator g(PaperSize::mm80, capabilities);
    EscPosJob job(g);
    job.append(g.text(QStringLiteral("Caf\u00E9 \u00A3 5\u00B0\u20AC")));
    const EscPosResult result = job.finish();
    QVERIFY(result.ok());
    // The six 0A bytes are the end of the text line and the five of the cut.
    COMPARE_BYTES(result.bytes, start + hx("1B 24 00 00 1C 2E") + printed + hx("0A 0A 0A 0A 0A 0A 1D 56 30"));

    // The printer test ticket selects the table by name; other tables are refused, with the name
    // shown safely.
    const EscPosResult select = g.setGlobalCodeTable(QStringLiteral("CP1252"));
    // Without a table there is only the refusal to check, and it names both the table and the
    // profile. The checks below need a table to select, so the test ends here for this row.
    if (profile.isEmpty()) {
        QCOMPARE(select.error, QStringLiteral("Code table CP1252 is not available in profile plain"));
        return;
    }
    COMPARE_BYTES(select.bytes, hx("1B 74 10"));
    // Both names lead to the same number, 16, so either spelling may be used to select the table.
    COMPARE_BYTES(g.setGlobalCodeTable(QStringLiteral("WPC1252")).bytes, hx("1B 74 10"));
    QCOMPARE(g.setGlobalCodeTable(QStringLiteral("CP866\x10\x14")).error,
             QStringLiteral("Code table CP866\\x10\\x14 is not available in profile ") + profile);
}

void TestEscposGenerator::codeTableReadsBack() {
    // An independent reader (the system's code page converters) prints the job as the printer
    // would: with the table selected after ESC @, "Café", "£" and "°" come out as written.
    EscPosGenerator g(PaperSize::mm58, *CapabilityProfile::load(QStringLiteral("default")));
    EscPosJob job(g);
    job.append(g.text(QStringLiteral("Caf\u00E9 Latte \u00A33.50 98\u00B0C")));
    job.append(g.hr(QChar(0x00B7), 3));  // middle dot rule
    const EscPosResult result = job.finish();
    QVERIFY(result.ok());
    const escpos_test::Printout out = escpos_test::decode(result.bytes);
    QVERIFY2(out.errors.isEmpty(), qPrintable(out.errors.join(u'\n')));
    // The number the decoder read after ESC t, 0x10. The texts below come out right only because
    // this selection came before them in the job.
    QCOMPARE(out.codeTable, 16);
    QCOMPARE(out.lines[0].text(), QStringLiteral("Caf\u00E9 Latte \u00A33.50 98\u00B0C"));
    QCOMPARE(out.lines[1].text(), QStringLiteral("\u00B7\u00B7\u00B7"));

    // The reader is not fooled either: the same bytes without ESC t print as the issue saw them.
    const escpos_test::Printout bare = escpos_test::decode(hx("1B 40") + QByteArray("Caf\xE9 \xA3 \xB0\n"));
    // With no table selected the decoder reads the bytes by code page 437, where E9, A3 and B0 are
    // other characters than in Windows-1252. This shows that the checks above would fail if a job
    // left ESC t out.
    QCOMPARE(bare.lines[0].text(), QStringLiteral("Caf\u0398 \u00FA \u2591"));
}

void TestEscposGenerator::profiles() {
    QVERIFY(CapabilityProfile::load(QStringLiteral("default")).has_value());
    QCOMPARE(CapabilityProfile::load(QStringLiteral("XP-N160I"))->name, QStringLiteral("XP-N160I"));
    // Profile names are matched with their capitals, and an unknown name gives an empty optional,
    // not a substitute, so a caller has to check before using it.
    QVERIFY(!CapabilityProfile::load(QStringLiteral("Default")).has_value());
    QCOMPARE(paperDots(PaperSize::mm58), 384);
    QCOMPARE(paperDots(PaperSize::mm80), 576);
    QCOMPARE(charsPerLine(PaperSize::mm58, PosFontType::fontA), 32);
    // 42 characters do not divide 384 evenly, which makes a font B character 9.142857 dots wide on
    // this paper; the other three pairs come out whole, at 12, 12 and 9 dots. The row positions
    // and capacities above rest on these numbers.
    QCOMPARE(charsPerLine(PaperSize::mm58, PosFontType::fontB), 42);
    QCOMPARE(charsPerLine(PaperSize::mm80, PosFontType::fontA), 48);
    QCOMPARE(charsPerLine(PaperSize::mm80, PosFontType::fontB), 64);
}

KEMORA_TEST_MAIN(TestEscposGenerator)
}  // namespace tst_escpos_generator
#include "tst_escpos_generator.moc"
