// Codes drawn into boxes, rasterised by poppler and decoded by zxing-cpp.
#define ZX_USE_UTF8 1
#include "app/platform/pdf/pdf_codes.h"
#include "app/platform/pdf/pdf_document.h"
#include "pdf_probe.h"
#include "tests/support/barcode_read.h"
#include "tests/support/test_main.h"

#include <QElapsedTimer>

// The data-driven tests below keep a Symbology in QTest columns, which store their values as
// QVariant. The macro specialises a Qt template, so it stands outside every namespace and ahead of
// the first addColumn<Symbology>.
Q_DECLARE_METATYPE(kemora::pdf::Symbology)

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_pdf_codes {
using namespace kemora::pdf;
using kemora::test::pdfprobe::Probe;

namespace {
// GS1-128 is a Code 128 symbol that starts with FNC1, so both map to the same reader format;
// decodesBack tells them apart by the symbology identifier. The switch has no default, which lets
// a compiler warn when an enumerator is added without a case.
ZXing::BarcodeFormat formatOf(Symbology s) {
    switch (s) {
        case Symbology::Code128:
        case Symbology::Gs1_128:
            return ZXing::BarcodeFormat::Code128;
        case Symbology::Code39:
            return ZXing::BarcodeFormat::Code39;
        case Symbology::DataMatrix:
            return ZXing::BarcodeFormat::DataMatrix;
        case Symbology::QrCode:
            return ZXing::BarcodeFormat::QRCode;
    }
    return ZXing::BarcodeFormat::None;
}
}  // namespace

// Success is proved by a round trip: the factory's element goes onto a page, the saved PDF is
// rasterised and the image is decoded. Refusal is read straight from the factory's result, a null
// element together with a non-empty error.
class TestPdfCodes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decodesBack_data() {
        QTest::addColumn<Symbology>("symbology");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<QString>("expected");  // digits/characters the decoder must return
        QTest::newRow("Code 128") << Symbology::Code128 << "KEM-12345" << QSizeF(200, 60) << "KEM-12345";
        QTest::newRow("Code 39") << Symbology::Code39 << "ABC-123" << QSizeF(220, 60) << "ABC-123";
        // The brackets mark the application identifier and are not part of the data, so the reader
        // returns 01 followed by the 14 digits. The last digit is a check digit: the weighted sum
        // of the first 13 is 47, and 3 brings it to 50.
        QTest::newRow("GS1-128") << Symbology::Gs1_128 << "[01]09501101530003" << QSizeF(240, 60) << "0109501101530003";
        QTest::newRow("Data Matrix") << Symbology::DataMatrix << "Kemora DM 42" << QSizeF(80, 80) << "Kemora DM 42";
        // The rupee sign lies outside ASCII and Latin-1, so this row fails if the text loses its
        // UTF-8 form on the way into the symbol or back out.
        QTest::newRow("QR") << Symbology::QrCode << QString::fromUtf8("upi://pay?pa=shop@bank&am=10&tn=₹")
                            << QSizeF(120, 120) << QString::fromUtf8("upi://pay?pa=shop@bank&am=10&tn=₹");
        // A QR symbol is square while this box is 160 x 100, so the row covers a box whose shape
        // does not match the symbol.
        QTest::newRow("QR stretched") << Symbology::QrCode << "WIDE" << QSizeF(160, 100) << "WIDE";
    }
    void decodesBack() {
        QFETCH(Symbology, symbology);
        QFETCH(QString, data);
        QFETCH(QSizeF, box);
        QFETCH(QString, expected);
        auto code = Barcode::create(symbology, data, box.width(), box.height());
        QVERIFY2(code.element, qPrintable(code.error));
        Document doc;
        // The element is move-only. Holding it through a shared_ptr keeps the lambda copyable and
        // lets its const call operator still move the element out. It can be handed over once,
        // which is enough for the single save below.
        auto shared = std::make_shared<ElementPtr>(std::move(code.element));
        // The page is the box plus a margin of 20 on both sides, so the content area equals the
        // box: 200 x 60 gives a page of 240 x 100.
        doc.addPage({box.width() + 40, box.height() + 40}, EdgeInsets::all(20),
                    [shared](const PageContext&) { return std::move(*shared); });
        Probe probe;
        const QString path = probe.write(doc.save().bytes);
        // At 200 dpi a point is about 2.8 pixels, so the 240-point page of the first row becomes
        // about 667 pixels wide.
        const QImage img = probe.render(path, 1, 200, true);
        QVERIFY(!img.isNull());
        const ZXing::Result result = kemora::test::readBarcode(img, formatOf(symbology));
        QVERIFY2(result.isValid(), qPrintable(QStringLiteral("not decoded: %1").arg(data)));
        QString text = QString::fromStdString(result.text());
        if (symbology == Symbology::Gs1_128) {
            // "]C1" identifies GS1-128, while plain Code 128 reports "]C0". The digits alone would
            // match in both cases, so this line is what catches a missing FNC1.
            QCOMPARE(QString::fromStdString(result.symbologyIdentifier()), QStringLiteral("]C1"));
            // Parentheses around identifiers and the group separator 0x1D are the reader's
            // presentation of the fields; the expected column holds the bare characters.
            text.remove(QRegularExpression("[()\\x1d]"));
        }
        QCOMPARE(text, expected);
    }

    // GS1-128 of a plain number (no identifiers): scanned under "]C1" as the text itself, the text
    // under the bars; what a GS1 symbol cannot carry is refused.
    void gs1TextScansBack_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("encodable");
        QTest::newRow("bundle number") << "JSB-0042" << true;
        QTest::newRow("digits") << "20260305" << true;
        QTest::newRow("spaces and symbols") << "Bundle 7/A" << true;
        // Square brackets delimit identifiers in the GS1 notation used by decodesBack, and here
        // one appears as ordinary text.
        QTest::newRow("square bracket") << "JS[1]" << false;
        QTest::newRow("not ASCII") << QString::fromUtf8("JS-é") << false;
        QTest::newRow("empty") << "" << false;
    }
    void gs1TextScansBack() {
        QFETCH(QString, text);
        QFETCH(bool, encodable);
        auto code = Barcode::createGs1Text(text, 240, 60, true);
        QCOMPARE(bool(code.element), encodable);
        if (!encodable) {
            QVERIFY(!code.error.isEmpty());
            return;
        }
        Document doc;
        auto shared = std::make_shared<ElementPtr>(std::move(code.element));
        // 280 x 100 is the 240 x 60 box with 20 points of margin on each side.
        doc.addPage({280, 100}, EdgeInsets::all(20), [shared](const PageContext&) { return std::move(*shared); });
        Probe probe;
        const QString path = probe.write(doc.save().bytes);
        const ZXing::Result result =
            kemora::test::readBarcode(probe.render(path, 1, 300, true), ZXing::BarcodeFormat::Code128);
        QVERIFY(result.isValid());
        QCOMPARE(QString::fromStdString(result.symbologyIdentifier()), QStringLiteral("]C1"));
        QCOMPARE(QString::fromStdString(result.text()), text);
        // The bars are not text, so what poppler extracts is the caption alone. simplified() drops
        // the trailing line and page breaks but also collapses inner runs of spaces, so a new row
        // must not contain doubled or outer spaces.
        QCOMPARE(Probe::text(path).simplified(), text);
    }

    void humanReadableTextIsDrawn() {
        for (bool show : {true, false}) {
            auto code = Barcode::create(Symbology::Code128, "SHOW123", 200, 60, show);
            QVERIFY(code.element);
            Document doc;
            auto shared = std::make_shared<ElementPtr>(std::move(code.element));
            doc.addPage({240, 100}, EdgeInsets::all(20), [shared](const PageContext&) { return std::move(*shared); });
            Probe probe;
            const QString path = probe.write(doc.save().bytes);
            // Comparing with the flag checks both directions: the caption appears when asked for
            // and is absent otherwise.
            QCOMPARE(Probe::text(path).contains("SHOW123"), show);
            if (show) {
                const auto word = Probe::find(Probe::words(path), "SHOW123");
                // The content area runs from 20 to 80 points down the page. The caption must lie
                // in its lower half, below 50, and end by 80, with half a point allowed for
                // rounding.
                QVERIFY(word && word->box.bottom() <= 80.5 && word->box.top() > 50);
            }
        }
    }

    void unencodableInputIsAnError_data() {
        QTest::addColumn<Symbology>("symbology");
        QTest::addColumn<QString>("data");
        // Basic Code 39 has capitals but no lower-case letters; the input is refused rather than
        // silently changed to upper case.
        QTest::newRow("Code 39 lower case") << Symbology::Code39 << "abc123";
        QTest::newRow("GS1 without identifiers") << Symbology::Gs1_128 << "0109501101530003";
        // The same number as in decodesBack with 4 in place of the check digit 3.
        QTest::newRow("GS1 bad check digit") << Symbology::Gs1_128 << "[01]09501101530004";
        // Lower-case letters need byte mode, where the largest QR symbol holds 2953 bytes, far
        // below 8000.
        QTest::newRow("QR too long") << Symbology::QrCode << QString(8000, QLatin1Char('x'));
        QTest::newRow("empty") << Symbology::Code128 << "";
    }
    void unencodableInputIsAnError() {
        QFETCH(Symbology, symbology);
        QFETCH(QString, data);
        const auto code = Barcode::create(symbology, data, 100, 40);
        QVERIFY(!code.element);
        QVERIFY(!code.error.isEmpty());
        // the encoder's own numbering ("Error 261: ", "Warning 261: ") means nothing to a user
        QVERIFY2(!code.error.contains(QRegularExpression("^(Error|Warning) \\d+")), qPrintable(code.error));
    }

    // A box no symbol can fill is refused at once rather than drawn invisibly (or slowly).
    void unusableBoxIsAnError_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        // Every ordered comparison with NaN is false, so a plain "not above zero" test written as
        // width <= 0 would let it through. Each side gets its own row.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("zero width") << 0.0 << 40.0;
        QTest::newRow("zero height") << 100.0 << 0.0;
        QTest::newRow("negative") << -100.0 << -40.0;
        QTest::newRow("NaN width") << nan << 40.0;
        QTest::newRow("NaN height") << 100.0 << nan;
        QTest::newRow("unbounded") << std::numeric_limits<double>::infinity() << 40.0;
    }
    void unusableBoxIsAnError() {
        QFETCH(double, width);
        QFETCH(double, height);
        // One linear and one matrix symbology, so the check has to cover both kinds.
        for (Symbology s : {Symbology::Code128, Symbology::QrCode}) {
            QElapsedTimer clock;
            clock.start();
            const auto code = Barcode::create(s, "ABC123", width, height);
            // The generous 100 ms limit shows that the box is rejected up front instead of after
            // an attempt to scale a symbol into it.
            QVERIFY(clock.elapsed() < 100);
            QVERIFY(!code.element);
            QCOMPARE(code.error, QStringLiteral("A code needs a width and a height above 0 points and at most 14400"));
        }
    }
};

KEMORA_TEST_MAIN(TestPdfCodes)
}  // namespace tst_pdf_codes
#include "tst_pdf_codes.moc"
