// The scanners' real source: zint-drawn Code 128 and QR pictures decoded by the barcode plugin
// (zxing-cpp), asked directly and through the source's frames, several codes in one picture, nothing reported before
// start or for a blank picture, and a second's quiet after each report (on a pinned clock).
#include "app/platform/plugins/barcode_plugin.h"
#include "app/platform/plugins/optional_plugins.h"
#include "app/platform/timing.h"
#include "app/widgets/camera_scan_source.h"
#include "tests/support/code_pictures.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

namespace tst_camera_scan_source {

using namespace kemora;
using test::DrawnCode;

class TestCameraScanSource : public QObject {
    Q_OBJECT

    QDateTime m_now;

private Q_SLOTS:
    void init() {
        m_now = QDateTime(QDate(2026, 12, 17), QTime(10, 0));
        timing::setNowOverride([this] { return m_now; });
    }
    void cleanup() { timing::setNowOverride({}); }

    void decodesDrawnCodes_data() {
        QTest::addColumn<int>("symbology");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("Code 128") << int(pdf::Symbology::Code128) << "SKU-1002" << QSizeF(320, 90);
        QTest::newRow("QR") << int(pdf::Symbology::QrCode) << "https://kemora.example/p?sku=SKU-1005"
                            << QSizeF(200, 200);
    }
    void decodesDrawnCodes() {
        QFETCH(int, symbology);
        QFETCH(QString, text);
        QFETCH(QSizeF, size);
        FrameScanSource source;
        QSignalSpy detected(&source, &BarcodeScanSource::detected);
        QSignalSpy scanned(&source, &BarcodeScanSource::codeScanned);
        source.start();
        source.feedFrame(test::codePicture({{pdf::Symbology(symbology), text, size}}));
        QVERIFY(detected.wait());
        QCOMPARE(detected.first().first().toStringList(), QStringList{text});
        QCOMPARE(scanned.size(), 1);
        QCOMPARE(scanned.first().first().toString(), text);
    }

    // The plugin file itself, loaded from the build's folder: the text and the symbology of each code.
    void pluginReadsTextAndFormat_data() {
        QTest::addColumn<int>("symbology");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QString>("format");
        QTest::newRow("QR") << int(pdf::Symbology::QrCode) << "KEMORA:INV-2026-0042|total=1825.00" << QSizeF(220, 220)
                            << "QRCode";
        QTest::newRow("QR, Arabic text") << int(pdf::Symbology::QrCode) << "فاتورة 42" << QSizeF(200, 200) << "QRCode";
        QTest::newRow("Code 128") << int(pdf::Symbology::Code128) << "SKU-1002" << QSizeF(320, 90) << "Code128";
    }
    void pluginReadsTextAndFormat() {
        QFETCH(int, symbology);
        QFETCH(QString, text);
        QFETCH(QSizeF, size);
        QFETCH(QString, format);
        const QString file = QDir(plugins::folder()).filePath(plugins::fileName(plugins::kBarcodePlugin));
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        const auto* plugin = plugins::load<plugins::BarcodePlugin>(plugins::kBarcodePlugin);
        QVERIFY(plugin);
        QVERIFY(canDecodeBarcodes());
        const QList<plugins::DecodedCode> codes =
            plugin->decode(test::codePicture({{pdf::Symbology(symbology), text, size}}));
        QCOMPARE(codes.size(), 1);
        QCOMPARE(codes.first().text, text);
        QCOMPARE(codes.first().format, format);
        // A picture with no code, and no picture at all, hold nothing.
        QImage blank(300, 300, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QVERIFY(plugin->decode(blank).isEmpty());
        QVERIFY(plugin->decode(QImage()).isEmpty());
    }

    // Two codes in one picture come in one report.
    void twoCodesInOnePicture() {
        const QImage picture = test::codePicture({{pdf::Symbology::Code128, QStringLiteral("SKU-1001"), {300, 90}},
                                                  {pdf::Symbology::QrCode, QStringLiteral("SKU-1003"), {180, 180}}});
        QStringList codes = decodeBarcodes(picture);
        codes.sort();
        QCOMPARE(codes, (QStringList{"SKU-1001", "SKU-1003"}));
    }

    // Nothing before start, nothing for a blank picture; after a report a second of quiet.
    void reportsOncePerSecond() {
        FrameScanSource source;
        QSignalSpy detected(&source, &BarcodeScanSource::detected);
        const QImage code = test::codePicture({{pdf::Symbology::Code128, QStringLiteral("SKU-1004"), {320, 90}}});
        source.feedFrame(code);
        QVERIFY(!source.isDecoding());  // not started: not even decoded
        source.start();
        QImage blank(400, 200, QImage::Format_RGB32);
        blank.fill(Qt::white);
        source.feedFrame(blank);
        QVERIFY(source.isDecoding());
        QVERIFY(test::waitUntil([&] { return !source.isDecoding(); }));
        QCOMPARE(detected.size(), 0);
        source.feedFrame(code);
        QVERIFY(detected.wait());
        source.feedFrame(code);
        QVERIFY(!source.isDecoding());  // within the quiet second
        m_now = m_now.addMSecs(timing::scaled(1000) - 1);
        source.feedFrame(code);
        QVERIFY(!source.isDecoding());
        m_now = m_now.addMSecs(1);
        source.feedFrame(code);
        QVERIFY(detected.wait());
        QCOMPARE(detected.size(), 2);
        QCOMPARE(source.lastFrame(), code);  // the view shows every frame, quiet or not
    }
};

KEMORA_TEST_MAIN(TestCameraScanSource)
}  // namespace tst_camera_scan_source

#include "tst_camera_scan_source.moc"
