// Replays the scan result fuzzer's corpus through its body as an ordinary test, and reads a few scans
// as every screen takes them.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_scan_result_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_scan_result_corpus {

using namespace kemora;

class TestScanResultCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { fuzz::addCorpusRows({"scan_result"}); }
    void replay() {
        QFETCH(QByteArray, input);
        fuzz::feedScanResult(input);
    }

    void codes_data() {
        QTest::addColumn<QString>("scan");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("code");
        QTest::newRow("a barcode") << "8901234567897" << true << "8901234567897";
        // A scanner's line end is no part of the code: the SKU search would find nothing.
        QTest::newRow("with a line end") << "8901234567897\r\n" << true << "8901234567897";
        QTest::newRow("control characters around") << "\x1b\x02"
                                                      "CODE-9\x03"
                                                   << true << "CODE-9";
        QTest::newRow("spaces inside kept") << " a b " << true << "a b";
        QTest::newRow("closed without a code") << "" << false << QString();
        QTest::newRow("spaces only") << " \t\n" << false << QString();
        QTest::newRow("cancelled") << "-1" << false << QString();
        QTest::newRow("cancelled, with a line end") << "-1\n" << false << QString();
        QTest::newRow("a negative number is a code") << "-12" << true << "-12";
    }
    void codes() {
        QFETCH(QString, scan);
        QFETCH(bool, read);
        const std::optional<QString> code = scannedCode(scan);
        QCOMPARE(code.has_value(), read);
        if (code) QTEST(*code, "code");
    }

    // The characters a query gives a meaning to stay inside the one SKU value.
    void searchPath() {
        const ApiPath path =
            ProductServices::searchPath(QString(), QString(), QStringLiteral("SKU-1&search=x#f?y=%20"));
        QCOMPARE(path.toString(), QStringLiteral("product/search?search=&sku=SKU-1%26search%3Dx%23f%3Fy%3D%2520"));
    }
};

KEMORA_TEST_MAIN(TestScanResultCorpus)
}  // namespace tst_scan_result_corpus
#include "tst_scan_result_corpus.moc"
