// An installation without the barcode plugin (an empty plugins' folder): nothing is decoded, the
// scanners get no source, and the scanner page says that barcodes cannot be read here.
#include "app/helpers/barcode_scan_source.h"
#include "app/platform/plugins/barcode_plugin.h"
#include "app/platform/plugins/optional_plugins.h"
#include "app/widgets/camera_scan_source.h"
#include "app/widgets/picker_helpers.h"
#include "tests/support/code_pictures.h"
#include "tests/support/plugin_folder.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace tst_scanner_without_decoder {

using namespace kemora;

class TestScannerWithoutDecoder : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WithoutPlugins> m_without;
    QImage m_qr;

private Q_SLOTS:
    void initTestCase() {
        // The build's folder has the plugin, and it reads this picture: what follows is its absence.
        const QString built = plugins::folder();
        QVERIFY(QFileInfo::exists(QDir(built).filePath(plugins::fileName(plugins::kBarcodePlugin))));
        m_qr = test::codePicture({{pdf::Symbology::QrCode, QStringLiteral("SKU-1005"), {200, 200}}});
        m_without = std::make_unique<test::WithoutPlugins>();
        QVERIFY(m_without->isValid());
    }
    void cleanupTestCase() { m_without.reset(); }

    void nothingIsDecoded() {
        QVERIFY(!canDecodeBarcodes());
        QVERIFY(decodeBarcodes(m_qr).isEmpty());
        FrameScanSource source;
        QSignalSpy detected(&source, &BarcodeScanSource::detected);
        source.start();
        source.feedFrame(m_qr);
        QCOMPARE(source.lastFrame(), m_qr);  // the picture is still shown
        QVERIFY(!source.isDecoding());       // but never handed to a decoder
        QCOMPARE(detected.size(), 0);
    }

    void scannerSaysItCannotDecode() {
        installCameraScanSource();
        QVERIFY(!createBarcodeScanSource());
        std::unique_ptr<QWidget> page(createScannerPage(createBarcodeScanSource(), [](const QString&) {}));
        setBarcodeScanSourceFactory({});
        auto* error = page->findChild<QLabel*>(QStringLiteral("scannerError"));
        QVERIFY(error);
        QCOMPARE(error->text(), cannotDecodeText());
        QVERIFY(error->text() != QStringLiteral("No camera available"));
    }
};

KEMORA_TEST_MAIN(TestScannerWithoutDecoder)
}  // namespace tst_scanner_without_decoder

#include "tst_scanner_without_decoder.moc"
