// Replays the spreadsheet fuzzer's corpus through its body as an ordinary test: hostile workbooks
// are refused whole or read within every cap.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_spreadsheet_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_spreadsheet_corpus {

class TestSpreadsheetCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { kemora::fuzz::addCorpusRows({"spreadsheet"}); }
    void replay() {
        QFETCH(QByteArray, input);
        kemora::fuzz::feedSpreadsheet(input);
    }
    // The far-right cell of every row is refused by the cell cap before the rows are padded.
    void wideRowsRefused() {
        const QDir dir(qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/tests/fuzz/corpus/spreadsheet"));
        QFile file(dir.filePath(QStringLiteral("wide_rows.xlsx")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        kemora::SpreadsheetLimits limits;
        limits.maxCells = 100'000;
        const kemora::Workbook book = kemora::readXlsxBytes(file.readAll(), limits);
        QVERIFY(book.error.startsWith(QStringLiteral("This sheet has more cells than can be read: ")));
        QVERIFY(book.sheets.isEmpty());
    }
};

KEMORA_TEST_MAIN(TestSpreadsheetCorpus)
}  // namespace tst_spreadsheet_corpus
#include "tst_spreadsheet_corpus.moc"
