// Replays the stored templates fuzz corpus through its body as an ordinary test: the template lists
// read at start are stored again whole, settle, and open their pictures inside the image cache only.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_stored_templates_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_stored_templates_corpus {

class TestStoredTemplatesCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { kemora::fuzz::addCorpusRows({"stored_templates"}); }
    void replay() {
        QFETCH(QByteArray, input);
        kemora::fuzz::feedStoredTemplates(input);
    }
    // The seed of hostile picture names says what it brings: its pictures are read, and each one with
    // a URL is opened from the cache folder, never from the path or name it was stored with.
    void picturesStayInTheCache() {
        QFile file(qEnvironmentVariable("KEMORA_SOURCE_DIR") +
                   QStringLiteral("/tests/fuzz/corpus/stored_templates/images_paths.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto templates = kemora::template_model::templateModelsFromJson(file.readAll());
        QCOMPARE(templates.size(), 2);
        QCOMPARE(templates.first().externalImages.size(), 5);
        const QString path =
            kemora::template_model::cachedImagePath(templates.first().externalImages.first(), QStringLiteral("/c"));
        QVERIFY2(path.startsWith(QLatin1String("/c/")) && path.endsWith(QLatin1String(".png")), qPrintable(path));
        QVERIFY(!kemora::template_model::cachedImagePath(templates.first().externalImages.at(2), QStringLiteral("/c"))
                     .contains(QLatin1String("..")));
    }
};

KEMORA_TEST_MAIN(TestStoredTemplatesCorpus)
}  // namespace tst_stored_templates_corpus
#include "tst_stored_templates_corpus.moc"
