// Replays the layout layer's fuzz corpora through their bodies as an ordinary test: paragraphs,
// tables and codes from hostile data, and font bytes, lay out and paint without a crash.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_pdf_body.h"
#include "tests/support/test_main.h"

class TestPdfCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { kemora::fuzz::addCorpusRows({"pdf_layout", "pdf_font"}); }
    void replay() {
        QFETCH(QString, corpus);
        QFETCH(QByteArray, input);
        if (corpus == QLatin1String("pdf_layout")) kemora::fuzz::feedPdfLayout(input);
        if (corpus == QLatin1String("pdf_font")) kemora::fuzz::feedPdfFont(input);
    }
};

KEMORA_TEST_MAIN(TestPdfCorpus)
#include "tst_pdf_corpus.moc"
