// Replays the REST answer fuzzer's corpus through its body as an ordinary test: every stored answer
// (a Content-Type line, then the body) decodes to a value or a reason, without a crash.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_api_answer_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_api_answer_corpus {

class TestApiAnswerCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { kemora::fuzz::addCorpusRows({"api_answer"}); }
    void replay() {
        QFETCH(QByteArray, input);
        kemora::fuzz::feedApiAnswer(input);
    }
};

KEMORA_TEST_MAIN(TestApiAnswerCorpus)
}  // namespace tst_api_answer_corpus
#include "tst_api_answer_corpus.moc"
