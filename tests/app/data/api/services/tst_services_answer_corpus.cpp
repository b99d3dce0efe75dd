// Replays the services' answer rules fuzz corpus through its body as an ordinary test: every result
// form of the services over each answer, each ending in exactly one of a result or one toast.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_services_answer_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_services_answer_corpus {

class TestServicesAnswerCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { kemora::fuzz::addCorpusRows({"services_answer", "api_answer"}); }
    void replay() {
        QFETCH(QByteArray, input);
        kemora::fuzz::feedServicesAnswer(input);
    }
};

KEMORA_TEST_MAIN(TestServicesAnswerCorpus)
}  // namespace tst_services_answer_corpus
#include "tst_services_answer_corpus.moc"
