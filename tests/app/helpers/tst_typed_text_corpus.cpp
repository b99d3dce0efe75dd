// Replays the typed text fuzz corpus through its body as an ordinary test: amounts, quantities, shift
// times and date fields' edits read, written and read again as they say, and never crash.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_typed_text_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_typed_text_corpus {

class TestTypedTextCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { kemora::fuzz::addCorpusRows({"typed_text"}); }
    void replay() {
        QFETCH(QByteArray, input);
        kemora::fuzz::feedTypedText(input);
    }
};

KEMORA_TEST_MAIN(TestTypedTextCorpus)
}  // namespace tst_typed_text_corpus
#include "tst_typed_text_corpus.moc"
