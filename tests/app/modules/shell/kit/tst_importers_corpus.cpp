// Replays the importers fuzzer's corpus through its body as an ordinary test, and reads a few of its
// workbooks as the sale, device model and purchase imports do.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_importers_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_importers_corpus {

using namespace kemora;

QByteArray seed(const char* name) {
    QFile file(qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/tests/fuzz/corpus/importers/") +
               QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Workbook bookOf(const char* name) {
    QStringList lines = QString::fromUtf8(seed(name)).split(QLatin1Char('\n'));
    lines.removeFirst();
    return fuzz::importWorkbook(lines);
}

class TestImportersCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { fuzz::addCorpusRows({"importers"}); }
    void replay() {
        QFETCH(QByteArray, input);
        fuzz::feedImporters(input);
    }

    // Each row's outcome as the screen lists it: "row:reason" or "row:customer×quantity".
    void saleRows_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("two rows, a customer missing")
            << QByteArray("sales_two_rows.txt") << "A"
            << "B" << QStringList{"2:C-1001x2", "3:C-1002x1.5", "4:Missing Data"};
        // A formula, a text and an overflowing number are no quantity; an empty row is no sale.
        QTest::newRow("refused quantities")
            << QByteArray("sales_refused_rows.txt") << "A"
            << "B" << QStringList{"2:Missing Quantity", "3:Missing Quantity", "5:Missing Quantity", "6:C-4x-2"};
        QTest::newRow("columns that are no letters") << QByteArray("sales_two_rows.txt") << "a"
                                                     << "%1" << QStringList{};
        QTest::newRow("a column past the row's end") << QByteArray("sales_two_rows.txt") << "A"
                                                     << "Z" << QStringList{};
    }
    void saleRows() {
        QFETCH(QByteArray, name);
        QFETCH(QString, customer);
        QFETCH(QString, quantity);
        QFETCH(QStringList, expected);
        QStringList got;
        for (const sale_import::Row& row : sale_import::readRows(bookOf(name.constData()), customer, quantity))
            got << QString::number(row.number) + QLatin1Char(':') +
                       (row.error.isEmpty() ? row.customer + QLatin1Char('x') + QString::number(row.quantity)
                                            : row.error);
        QCOMPARE(got, expected);
    }

    void offeredColumns() {
        // The sale import keeps the letters a workbook offered before; the device models stop at a
        // sheet without rows.
        const Workbook twoSheets = bookOf("device_models_two_sheets.txt");
        QCOMPARE(sale_import::headerColumns(twoSheets, {QStringLiteral("D")}), (QList<QString>{"D", "A", "B", "C"}));
        QCOMPARE(device_model_import::headerColumns(bookOf("empty_first_sheet.txt")), QStringList{});
        QCOMPARE(sale_import::headerColumns(bookOf("empty_first_sheet.txt")), (QList<QString>{"A", "B"}));
    }

    void deviceModels() {
        const device_model_import::Rows two = device_model_import::readRows(
            bookOf("device_models_two_sheets.txt"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"));
        QCOMPARE(two.error, QString());
        QCOMPARE(two.models.size(), 3);
        QCOMPARE(two.models.at(2).name, QStringLiteral("Pixel 4"));
        QCOMPARE(two.models.at(1).description, std::optional<QString>(QString()));
        const device_model_import::Rows missing = device_model_import::readRows(
            bookOf("device_models_missing_name.txt"), QStringLiteral("A"), QStringLiteral("B"), QString());
        QCOMPARE(missing.error, QStringLiteral("Column A is empty For Name at Row 3"));
        QVERIFY(missing.models.isEmpty());
        // A column's text is put in whole, never read as a place for the row number.
        const device_model_import::Rows marked = device_model_import::readRows(
            bookOf("device_models_missing_name.txt"), QStringLiteral("%1"), QStringLiteral("B"), QString());
        QCOMPARE(marked.error, QStringLiteral("Column %1 is empty For Name at Row 2"));
    }

    void purchaseFigures() {
        const ExcelJson json = ExcelToJson::fromWorkbook(bookOf("purchase_lines.txt"));
        QVERIFY(json.ok());
        const QList<QVariantMap> rows = json.sheets.first().rows;
        QVERIFY(rows.size() >= 5);
        const std::optional<purchase_import::Figures> first = purchase_import::readFigures(rows.at(0));
        QVERIFY(first);
        QCOMPARE(first->qty, std::optional<double>(3));
        QCOMPARE(first->costExc, std::optional<double>(80));
        QCOMPARE(first->costInc, std::optional<double>());
        QCOMPARE(first->groups[1], std::optional<double>());
        QCOMPARE(first->groups[2], std::optional<double>(95.5));
        QCOMPARE(purchase_import::readFigures(rows.at(1))->costInc, std::optional<double>(94.4));
        QVERIFY(!purchase_import::readFigures(rows.at(2)));       // "ten" stops the import
        QCOMPARE(purchase_import::skuOf(rows.at(4)), QString());  // no SKU: no line
    }
};

KEMORA_TEST_MAIN(TestImportersCorpus)
}  // namespace tst_importers_corpus
#include "tst_importers_corpus.moc"
