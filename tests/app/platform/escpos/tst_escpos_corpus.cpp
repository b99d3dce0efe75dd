// Replays the ESC/POS fuzzer's corpus through its body as an ordinary test: texts, rows, barcodes and
// QR codes from hostile data either fail cleanly or print without a command the printer model does
// not know.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_escpos_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_escpos_corpus {

class TestEscPosCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { kemora::fuzz::addCorpusRows({"escpos"}); }
    void replay() {
        QFETCH(QByteArray, input);
        kemora::fuzz::feedEscPos(input);
    }
};

KEMORA_TEST_MAIN(TestEscPosCorpus)
}  // namespace tst_escpos_corpus
#include "tst_escpos_corpus.moc"
