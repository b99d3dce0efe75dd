// Replays the receipt fuzz corpus through its body as an ordinary test: hostile print templates of
// both generations build a receipt the printer model reads whole, or are refused with a message.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_pos_receipt_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_pos_receipt_corpus {

class TestPosReceiptCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { kemora::fuzz::addCorpusRows({"pos_receipt"}); }
    void replay() {
        QFETCH(QByteArray, input);
        const kemora::escpos::EscPosResult result = kemora::fuzz::feedPosReceipt(input);
        // The seeds named "receipt_" are real receipt templates: each prints.
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        if (row.startsWith(QLatin1String("pos_receipt/receipt_")))
            QVERIFY2(result.ok() && !result.bytes.isEmpty(), qPrintable(row + QLatin1String(": ") + result.error));
        // Those with a tax summary print its lines: the sale's 18 % split in halves.
        if (row.contains(QLatin1String("tax_summary"))) {
            const QString text = kemora::test::placedLines(escpos_test::decode(result.bytes)).join(u'\n');
            QVERIFY2(text.contains(QLatin1String("CGST 9.0%")) && text.contains(QLatin1String("SGST 9.0%")),
                     qPrintable(text));
        }
    }
};

KEMORA_TEST_MAIN(TestPosReceiptCorpus)
}  // namespace tst_pos_receipt_corpus
#include "tst_pos_receipt_corpus.moc"
