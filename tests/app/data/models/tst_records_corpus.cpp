// Replays the records fuzzer's corpus through every reader as an ordinary test, so CI runs it without
// clang: no crash, and every record's written object reads back to itself.
#include "tests/fuzz/fuzz_records_body.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QLoggingCategory>

class TestRecordsCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("kemora.records.warning=false")); }
    void replay_data();
    void replay();
};

void TestRecordsCorpus::replay_data() {
    QTest::addColumn<QString>("path");
    const QDir dir(QString::fromLocal8Bit(qgetenv("KEMORA_SOURCE_DIR")) + QStringLiteral("/tests/fuzz/corpus/records"));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    QVERIFY2(files.size() >= 10, "corpus missing");
    for (const QString& name : files) QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void TestRecordsCorpus::replay() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    kemora::fuzz::feedRecords(file.readAll());
}

KEMORA_TEST_MAIN(TestRecordsCorpus)
#include "tst_records_corpus.moc"
