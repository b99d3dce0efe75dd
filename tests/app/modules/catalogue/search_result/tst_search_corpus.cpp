// Replays the search fuzz corpus through its body as an ordinary test: the record a search finds is
// the one card its results page shows, and an argument shows exactly the records it holds.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_search_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_search_corpus {

class TestSearchCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { kemora::fuzz::addCorpusRows({"search"}); }
    void replay() {
        QFETCH(QByteArray, input);
        kemora::fuzz::feedSearchAnswer(input);
    }
};

KEMORA_TEST_MAIN(TestSearchCorpus)
}  // namespace tst_search_corpus
#include "tst_search_corpus.moc"
