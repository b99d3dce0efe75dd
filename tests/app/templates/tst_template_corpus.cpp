// Replays the template fuzz corpus through its body as an ordinary test: hostile templates of both
// generations lay out to a document with pages or fail with a message, and never crash; laid out
// without writing, they give the same pages.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_template_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_template_corpus {

class TestTemplateCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { kemora::fuzz::addCorpusRows({"template"}); }
    void replay() {
        QFETCH(QByteArray, input);
        using kemora::fuzz::PdfOutput;
        const auto result = kemora::fuzz::feedTemplate(input, PdfOutput::Pdf);
        const auto painted = kemora::fuzz::feedTemplate(input, PdfOutput::Painted);
        // Laid out only, the same document: as many pages, or the same failure.
        QCOMPARE(painted.error, result.error);
        QCOMPARE(painted.pageCount, result.pageCount);
        // The seeds named after a generation are real templates: each makes a document.
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        if (row.startsWith(QLatin1String("template/v1_")) || row.startsWith(QLatin1String("template/v2_")))
            QVERIFY2(result.ok() && result.pageCount >= 1, qPrintable(row + QLatin1String(": ") + result.error));
    }
};

KEMORA_TEST_MAIN(TestTemplateCorpus)
}  // namespace tst_template_corpus
#include "tst_template_corpus.moc"
