// Replays the label sheet fuzz corpus through its body as an ordinary test: hostile label lines,
// settings and price-code words build a sheet holding every label asked for, or are refused with a
// message.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_label_sheet_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_label_sheet_corpus {

class TestLabelSheetCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { kemora::fuzz::addCorpusRows({"label_sheet"}); }
    void replay() {
        QFETCH(QByteArray, input);
        const auto result = kemora::fuzz::feedLabelSheet(input);
        // The seeds named "sheet_" are real label lines: each makes a sheet.
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        if (row.startsWith(QLatin1String("label_sheet/sheet_")))
            QVERIFY2(result.ok() && result.pageCount >= 1, qPrintable(row + QLatin1String(": ") + result.error));
    }
};

KEMORA_TEST_MAIN(TestLabelSheetCorpus)
}  // namespace tst_label_sheet_corpus
#include "tst_label_sheet_corpus.moc"
