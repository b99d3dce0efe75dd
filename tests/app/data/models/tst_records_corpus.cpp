// Replays the record fuzzers' corpora (sign-in and catalogue records, the paged documents, the stored
// settings) through their bodies as an ordinary test, so CI runs them without clang: no crash, and
// every record's written object reads back to itself.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_documents_body.h"
#include "tests/fuzz/fuzz_records_body.h"
#include "tests/fuzz/fuzz_settings_body.h"
#include "tests/support/test_main.h"

#include <QLoggingCategory>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_records_corpus {

class TestRecordsCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("kemora.records.warning=false")); }
    void replay_data() { kemora::fuzz::addCorpusRows({"records", "documents", "settings"}); }
    void replay() {
        QFETCH(QString, corpus);
        QFETCH(QByteArray, input);
        if (corpus == QLatin1String("records")) kemora::fuzz::feedRecords(input);
        if (corpus == QLatin1String("documents")) kemora::fuzz::feedDocuments(input);
        if (corpus == QLatin1String("settings")) kemora::fuzz::feedStoredSettings(input);
    }
};

KEMORA_TEST_MAIN(TestRecordsCorpus)
}  // namespace tst_records_corpus
#include "tst_records_corpus.moc"
