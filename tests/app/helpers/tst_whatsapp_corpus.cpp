// Replays the WhatsApp message fuzz corpus through its body as an ordinary test: hostile templates,
// job sheets, statuses and sales fill in one pass, and both chat links read back to the phone and
// the text.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_whatsapp_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_whatsapp_corpus {

class TestWhatsappCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { kemora::fuzz::addCorpusRows({"whatsapp"}); }
    void replay() {
        QFETCH(QByteArray, input);
        kemora::fuzz::feedWhatsappMessage(input);
    }
};

KEMORA_TEST_MAIN(TestWhatsappCorpus)
}  // namespace tst_whatsapp_corpus
#include "tst_whatsapp_corpus.moc"
