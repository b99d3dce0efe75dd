// CSV files as the sheet programs save them, read back cell by cell: UTF-8 with or without its mark,
// UTF-16 in either order with its mark, and a quote that is never closed (refused with its line, not
// read as one cell holding the rest of the file).
#include "app/platform/spreadsheet/spreadsheet_reader.h"
#include "tests/support/file_write.h"
#include "tests/support/test_main.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace tst_csv_reading {

using namespace kemora;

namespace {

QByteArray encoded(const QString& text, const QByteArray& encoding) {
    if (encoding == "utf-8") return text.toUtf8();
    if (encoding == "utf-8 marked") return "\xEF\xBB\xBF" + text.toUtf8();
    if (encoding == "utf-16le") return "\xFF\xFE" + QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(text));
    return "\xFE\xFF" + QByteArray(QStringEncoder(QStringEncoder::Utf16BE).encode(text));
}

// The sheet's cells as text, one line a row, cells between bars.
QString cellsText(const Workbook& book) {
    QStringList rows;
    for (const QList<SheetCell>& row : book.sheets.value(0).rows) {
        QStringList cells;
        for (const SheetCell& cell : row) cells << cell.value.toString();
        rows << cells.join(u'|');
    }
    return rows.join(u'\n');
}

}  // namespace

class TestCsvReading : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void encodings_data() {
        QTest::addColumn<QByteArray>("encoding");
        for (const char* e : {"utf-8", "utf-8 marked", "utf-16le", "utf-16be"}) QTest::newRow(e) << QByteArray(e);
    }
    void encodings() {
        QFETCH(QByteArray, encoding);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("items.csv"));
        QVERIFY(test::writeFile(
            path, encoded(QStringLiteral("name,price\r\nChai \u20B9,12.5\r\n\"Dal, \"\"red\"\"\",40\r\n"), encoding)));
        const Workbook book = readCsv(path);
        QVERIFY2(book.ok(), qPrintable(book.error));
        QCOMPARE(cellsText(book), QStringLiteral("name|price\nChai \u20B9|12.5\nDal, \"red\"|40"));
        QCOMPARE(book.sheets.first().rows.at(1).at(1).value.toDouble(), 12.5);
    }

    // A quote opened and never closed is refused with the line it opens on; one closed over
    // several lines is a cell with its line breaks, and the lines after it count them.
    void unclosedQuote_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("result");  // the cells, or the error
        const QString unclosed =
            QStringLiteral("The file has a quoted field that is never closed: its quote opens on line %1");
        QTest::newRow("on the last line") << QByteArray("a,b\n1,\"open\n") << unclosed.arg(2);
        QTest::newRow("a megabyte after it")
            << "a,b\n1,2\n3,\"x\n" + QByteArray("4,5\n").repeated(250'000) << unclosed.arg(3);
        QTest::newRow("after a closed one over lines")
            << QByteArray("a,b\n\"one\r\ntwo\",1\n2,\"x,3\n") << unclosed.arg(4);
        QTest::newRow("closed over lines") << QByteArray("a,b\n\"one\ntwo\",1\n") << QStringLiteral("a|b\none\ntwo|1");
        QTest::newRow("a quote inside a plain field")
            << QByteArray("a,b\n5\" pipe,1\n") << QStringLiteral("a|b\n5\" pipe|1");
    }
    void unclosedQuote() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, result);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("items.csv"));
        QVERIFY(test::writeFile(path, bytes));
        const Workbook book = readCsv(path);
        if (result.startsWith(QStringLiteral("The file has"))) {
            QCOMPARE(book.error, result);
            QVERIFY(book.sheets.isEmpty());
            QVERIFY(!book.overLimit);
        } else {
            QVERIFY2(book.ok(), qPrintable(book.error));
            QCOMPARE(cellsText(book), result);
        }
    }
};

KEMORA_TEST_MAIN(TestCsvReading)
}  // namespace tst_csv_reading
#include "tst_csv_reading.moc"
