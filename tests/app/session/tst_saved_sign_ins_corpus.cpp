// Replays the saved sign-ins fuzz corpus through its body as an ordinary test: whatever the secure
// store holds under "authData", every entry is kept, and a list written back reads the same.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_saved_sign_ins_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_saved_sign_ins_corpus {

class TestSavedSignInsCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { kemora::fuzz::addCorpusRows({"saved_sign_ins"}); }
    void replay() {
        QFETCH(QByteArray, input);
        kemora::fuzz::feedSavedSignIns(input);
    }
};

KEMORA_TEST_MAIN(TestSavedSignInsCorpus)
}  // namespace tst_saved_sign_ins_corpus
#include "tst_saved_sign_ins_corpus.moc"
