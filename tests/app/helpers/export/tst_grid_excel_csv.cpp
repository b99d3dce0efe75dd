// The Excel and CSV exports of a grid, read back by exceljs (tests/peers) and by hand.
#include "app/helpers/export/export_helper.h"
#include "app/helpers/export/statement_export.h"
#include "app/helpers/export/xlsx_library.h"
#include "tests/app/helpers/export/exceljs_peer.h"
#include "tests/app/helpers/export/export_fixture.h"
#include "tests/support/coro.h"
#include "tests/support/file_write.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_grid_excel_csv {

using namespace kemora;

class TestGridExcelCsv : public QObject {
    Q_OBJECT

    QJsonArray readBack(const QString& path) {
        test::ExcelJsPeer peer;
        if (!peer.available()) return {};
        return peer.read(path).at(0).toObject().value(QStringLiteral("rows")).toArray();
    }
    static QJsonValue cell(const QJsonArray& rows, int r, int c) {
        const QJsonValue v = rows.at(r).toArray().at(c);
        return v.isObject() ? v.toObject().value(QStringLiteral("value")) : QJsonValue();
    }
    // The grid's Excel export through the helper: `error` as an error toast, nothing opened, no file.
    static void exportFails(const GridSnapshot& grid, const QString& error) {
        test::ToastRecorder toasts;
        QStringList opened;
        setExportFileOpener([&](const QUrl& u) {
            opened << u.toLocalFile();
            return true;
        });
        const auto restore = qScopeGuard([] { setExportFileOpener(nullptr); });
        ExportHelper helper;
        test::await(helper.plutoToExcel(QStringLiteral("Sales"), grid, {}, QStringLiteral("Shop")));
        QCOMPARE(toasts.messages(), QStringList{error});
        QCOMPARE(toasts.toasts.first().type, AlertType::error);
        QVERIFY(opened.isEmpty());
        QVERIFY(QDir(exportFolder()).entryList(QDir::Files).isEmpty());
    }

private Q_SLOTS:
    void excelLayout_data() {
        QTest::addColumn<QList<GridFilter>>("filters");
        QTest::addColumn<int>("rows");
        QTest::newRow("all rows") << QList<GridFilter>{} << 3;
        QTest::newRow("filter keeps one")
            << QList<GridFilter>{{QStringLiteral("name"), GridFilterType::contains, QStringLiteral("line")}} << 1;
        QTest::newRow("filter keeps none")
            << QList<GridFilter>{{QStringLiteral("name"), GridFilterType::equals, QStringLiteral("nobody")}} << 0;
    }
    void excelLayout() {
        QFETCH(QList<GridFilter>, filters);
        QFETCH(int, rows);
        test::TempEnv env;
        test::ExcelJsPeer peer;
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        const QString path = env.filePath(QStringLiteral("grid.xlsx"));
        const GridSnapshot grid = test::shown(filters);
        QCOMPARE(writeGridXlsx(grid, {QStringLiteral("qty"), QStringLiteral("amount"), QStringLiteral("secret")}, path),
                 std::nullopt);
        const QJsonArray sheet = peer.read(path).at(0).toObject().value(QStringLiteral("rows")).toArray();

        // Titles of the shown columns in display order: the hidden one left out, "Amount" moved.
        QCOMPARE(sheet.at(0).toArray().size(), 5);
        const QStringList titles{QStringLiteral("Name"), QStringLiteral("Amount"), QStringLiteral("Qty"),
                                 QStringLiteral("Paid"), QStringLiteral("Date")};
        for (int c = 0; c < titles.size(); ++c) QCOMPARE(cell(sheet, 0, c).toString(), titles[c]);
        // Data rows, five blank rows, the totals row.
        QCOMPARE(sheet.size(), 1 + rows + 5 + 1);
        for (int r = 1 + rows; r < 1 + rows + 5; ++r) QVERIFY(sheet.at(r).toArray().isEmpty());
        const int total = rows + 6;
        QCOMPARE(cell(sheet, total, 0).toString(), QStringLiteral("Total:"));
        double amount = 0, qty = 0;
        for (const GridRow& row : grid.rows) {
            amount += row.cells[3].toDouble();
            qty += row.cells[2].toDouble();
        }
        QCOMPARE(cell(sheet, total, 1).toDouble(), amount);
        QCOMPARE(cell(sheet, total, 2).toDouble(), qty);
        QCOMPARE(sheet.at(total).toArray().size(), 3);  // the hidden column is not totalled
        if (rows == 3) {
            QCOMPARE(cell(sheet, 1, 0).toString(), QStringLiteral("Anil, \"AK\" Kumar"));
            QCOMPARE(sheet.at(1).toArray().at(1).toObject().value(QStringLiteral("type")).toString(),
                     QStringLiteral("number"));
            QCOMPARE(cell(sheet, 1, 1).toDouble(), 1234.5);  // the raw value, not the formatter's text
            QCOMPARE(cell(sheet, 1, 2).toDouble(), 3.0);
            QCOMPARE(cell(sheet, 1, 3).toString(), QStringLiteral("true"));  // a flag as the grid shows it
            // A date as a date, in the grid's pattern (it used to leave the cell empty).
            const QJsonObject date = sheet.at(1).toArray().at(4).toObject();
            QVERIFY2(date.value(QStringLiteral("date")).toBool(), qPrintable(QJsonDocument(date).toJson()));
            QCOMPARE(date.value(QStringLiteral("value")).toString(), QStringLiteral("\"2024-03-01T00:00:00.000Z\""));
            QCOMPARE(date.value(QStringLiteral("numFmt")).toString(), QStringLiteral("dd-mm-yyyy"));
            QVERIFY(cell(sheet, 3, 1).isNull());  // no value
            QCOMPARE(cell(sheet, 3, 0).toString(), QStringLiteral("ബിജു"));
        }
    }

    // Texts of every width go out whole, one after another in one column: a long one before short
    // ones, none, the first letters past ASCII, a pair of surrogates, a text of ASCII after others.
    void excelTexts() {
        test::TempEnv env;
        test::ExcelJsPeer peer;
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        const QStringList texts{QString(300, QLatin1Char('x')) + QStringLiteral("end"),
                                QStringLiteral("ab"),
                                QString(),
                                QStringLiteral("a"),
                                QStringLiteral("tilde ~ and \u007f"),
                                QStringLiteral("\u0080 past ASCII"),
                                QStringLiteral("caf\u00e9"),
                                QStringLiteral("ബിജു"),
                                QStringLiteral("emoji \U0001F600 here"),
                                QStringLiteral("plain again"),
                                QStringLiteral("<b>&amp; \"q\"</b>")};
        GridSnapshot grid = GridSnapshot::fromColumns({{.key = QStringLiteral("t"),
                                                        .title = QStringLiteral("Text"),
                                                        .kind = GridColumnKind::text,
                                                        .width = {100}}});
        for (qsizetype r = 0; r < texts.size(); ++r)
            grid.rows.append(GridRow{QString::number(r), {QVariant(texts[r])}});
        const QString path = env.filePath(QStringLiteral("texts.xlsx"));
        QCOMPARE(writeGridXlsx(grid, {}, path), std::nullopt);
        const QJsonArray sheet = peer.read(path).at(0).toObject().value(QStringLiteral("rows")).toArray();
        QCOMPARE(cell(sheet, 0, 0).toString(), QStringLiteral("Text"));
        for (qsizetype r = 0; r < texts.size(); ++r) QCOMPARE(cell(sheet, int(r) + 1, 0).toString(), texts[r]);
    }

    // Dates go as dates in the pattern the grid shows them with, read back by the second reader.
    void excelDates_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("numFmt");
        QTest::newRow("date, the standard pattern")
            << QString() << QVariant(QDate(2025, 3, 31)) << "2025-03-31T00:00:00.000Z"
            << "dd-mm-yyyy";
        QTest::newRow("date, month by name")
            << "dd MMM yyyy" << QVariant(QDate(1999, 12, 1)) << "1999-12-01T00:00:00.000Z"
            << "dd mmm yyyy";
        QTest::newRow("moment with the clock")
            << "dd-MM-yyyy hh:mm AP" << QVariant(QDateTime(QDate(2025, 1, 2), QTime(15, 45)))
            << "2025-01-02T15:45:00.000Z"
            << "dd-mm-yyyy hh:mm AM/PM";
    }
    void excelDates() {
        QFETCH(QString, pattern);
        QFETCH(QVariant, value);
        QFETCH(QString, read);
        QFETCH(QString, numFmt);
        test::TempEnv env;
        test::ExcelJsPeer peer;
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        const QList<GridColumn> cols{{.key = QStringLiteral("day"),
                                      .title = QStringLiteral("Date"),
                                      .kind = GridColumnKind::date,
                                      .format = pattern}};
        GridSnapshot grid;
        grid.columns.append({cols[0], 0, 100, false});
        grid.rows.append(makeRow(cols, QStringLiteral("1"), {{QStringLiteral("day"), value}}));
        const QString path = env.filePath(QStringLiteral("dates.xlsx"));
        QCOMPARE(writeGridXlsx(grid, {}, path), std::nullopt);
        const QJsonObject date =
            peer.read(path).at(0).toObject().value(QStringLiteral("rows")).toArray().at(1).toArray().at(0).toObject();
        QVERIFY2(date.value(QStringLiteral("date")).toBool(), qPrintable(QJsonDocument(date).toJson()));
        QCOMPARE(date.value(QStringLiteral("value")).toString(), QLatin1Char('"') + read + QLatin1Char('"'));
        QCOMPARE(date.value(QStringLiteral("numFmt")).toString(), numFmt);
    }

    // A file written but opened by no program: "Saved in …" as a success, then a milder line that
    // names the file and where it is; never "Export failed" or an error toast (the CSV export
    // still hands back its path).
    void savedFileNoViewer_data() {
        QTest::addColumn<bool>("csv");
        QTest::newRow("Excel") << false;
        QTest::newRow("CSV") << true;
    }
    void savedFileNoViewer() {
        QFETCH(bool, csv);
        test::TempEnv env;
        test::ToastRecorder toasts;
        setExportFileOpener([](const QUrl&) { return false; });
        const auto restore = qScopeGuard([] { setExportFileOpener(nullptr); });
        ExportHelper helper;
        QString path;
        if (csv)
            path = test::await(helper.plutoToCsv(QStringLiteral("Sales"), test::shown(), QStringLiteral("Shop")));
        else
            test::await(helper.plutoToExcel(QStringLiteral("Sales"), test::shown(), {}, QStringLiteral("Shop")));
        const QStringList files = QDir(exportFolder()).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        if (csv) QCOMPARE(QFileInfo(path).fileName(), files.first());
        QCOMPARE(toasts.toasts.size(), 2);
        QCOMPARE(toasts.toasts.at(0).type, AlertType::success);
        QVERIFY(toasts.toasts.at(0).message.startsWith(QStringLiteral("Saved in ")));
        QCOMPARE(toasts.toasts.at(1).type, AlertType::info);
        QVERIFY2(toasts.toasts.at(1).message.startsWith(QStringLiteral("No program could open ") + files.first() +
                                                        QStringLiteral("; it stays in ")),
                 qPrintable(toasts.toasts.at(1).message));
    }

    void excelWithoutTotalsOrRows() {
        test::TempEnv env;
        test::ExcelJsPeer peer;
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        const QString path = env.filePath(QStringLiteral("empty.xlsx"));
        GridSnapshot grid = test::shown();
        grid.rows.clear();
        QCOMPARE(writeGridXlsx(grid, {}, path), std::nullopt);
        const QJsonArray sheet = peer.read(path).at(0).toObject().value(QStringLiteral("rows")).toArray();
        QCOMPARE(sheet.size(), 1);
        QCOMPARE(cell(sheet, 0, 0).toString(), QStringLiteral("Name"));
        // With totals asked: "Total:" in row 7, zeros.
        QCOMPARE(writeGridXlsx(grid, {QStringLiteral("qty")}, path), std::nullopt);
        const QJsonArray withTotals = peer.read(path).at(0).toObject().value(QStringLiteral("rows")).toArray();
        QCOMPARE(withTotals.size(), 7);
        QCOMPARE(cell(withTotals, 6, 0).toString(), QStringLiteral("Total:"));
        QCOMPARE(cell(withTotals, 6, 2).toDouble(), 0.0);
    }

    // A text in a totalled column: an error toast, and no file at all (not even a stale one replaced).
    void excelNonNumberTotalFails() {
        test::TempEnv env;
        test::ToastRecorder toasts;
        QStringList opened;
        setExportFileOpener([&](const QUrl& u) {
            opened << u.toLocalFile();
            return true;
        });
        GridSnapshot grid = test::shown();
        ExportHelper helper;
        test::await(helper.plutoToExcel(QStringLiteral("Sales/Daily"), grid, {QStringLiteral("name")},
                                        QStringLiteral("Shop: A")));
        QCOMPARE(toasts.messages(),
                 QStringList{QStringLiteral("The column \"Name\" cannot be totalled: row 1 does not hold a number")});
        QCOMPARE(toasts.toasts.first().type, AlertType::error);
        QVERIFY(opened.isEmpty());
        QVERIFY(QDir(exportFolder()).entryList(QDir::Files).isEmpty());

        // The same export with a good total is written under a safe name and opened.
        toasts.clear();
        test::await(helper.plutoToExcel(QStringLiteral("Sales/Daily"), grid, {QStringLiteral("qty")},
                                        QStringLiteral("Shop: A")));
        // Where the file went, said where the user can find it again (the home folder as "~").
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Saved in ~/exports")});
        QCOMPARE(opened.size(), 1);
        QCOMPARE(QFileInfo(opened.first()).fileName(), QStringLiteral("Shop_ A-Reports-Sales_Daily.xlsx"));
        QCOMPARE(QDir(exportFolder()).entryList(QDir::Files),
                 QStringList{QStringLiteral("Shop_ A-Reports-Sales_Daily.xlsx")});
        setExportFileOpener(nullptr);
    }

    // A text longer than a spreadsheet cell holds refuses the export, naming the row and column:
    // never an empty cell in a file reported as done. The limit counts UTF-16 units, as the
    // spreadsheet does, so 16,384 emoji are too long though the library counts 16,384 characters.
    void excelCellLimit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");  // empty: exported whole
        const QString refused = QStringLiteral(
            "Row 2, column \"Name\" holds more than 32,767 characters, the most a spreadsheet cell can hold; the "
            "export was stopped");
        QTest::newRow("32,767 characters") << QString(kXlsxMaxCellChars, u'x') << QString();
        QTest::newRow("32,768 characters") << QString(kXlsxMaxCellChars + 1, u'x') << refused;
        QTest::newRow("a million characters") << QString(1000000, u'x') << refused;
        QTest::newRow("16,384 emoji") << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(16384) << refused;
    }
    void excelCellLimit() {
        QFETCH(QString, text);
        QFETCH(QString, error);
        test::TempEnv env;
        test::ExcelJsPeer peer;
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        GridSnapshot grid = test::shown();
        grid.rows[1].cells[0] = text;  // "Name" of the second row

        const QString path = env.filePath(QStringLiteral("long.xlsx"));
        const std::optional<QString> got = writeGridXlsx(grid, {QStringLiteral("qty")}, path);
        QCOMPARE(got.value_or(QString()), error);
        if (error.isEmpty()) {
            const QJsonArray sheet = readBack(path);
            QCOMPARE(cell(sheet, 2, 0).toString(), text);
            QCOMPARE(cell(sheet, 3, 0).toString(), QStringLiteral("ബിജു"));
            return;
        }
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(QDir(env.path()).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty());

        // Through the export: the message as an error toast, nothing opened, no file left.
        exportFails(grid, error);
    }

    // Both workbooks are written beside the target and moved over it: an older file there is
    // replaced; a target that cannot be replaced (a folder holding a file) fails by name, with the
    // partial file removed and the folder left as it was.
    void workbookMovedOverTarget_data() {
        QTest::addColumn<bool>("statement");
        QTest::newRow("grid") << false;
        QTest::newRow("statement") << true;
    }
    void workbookMovedOverTarget() {
        QFETCH(bool, statement);
        test::TempEnv env;
        test::ExcelJsPeer peer;
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        const auto write = [statement](const QString& path) {
            if (!statement) return writeGridXlsx(test::shown(), {QStringLiteral("qty")}, path);
            return writeStatementXlsx({{1, 1, QStringLiteral("Trial balance"), true}}, path);
        };
        const QString path = env.filePath(QStringLiteral("book.xlsx"));
        QVERIFY(test::writeFile(path, "older"));
        QCOMPARE(write(path), std::nullopt);
        QCOMPARE(cell(readBack(path), 0, 0).toString().isEmpty(), false);

        const QString blocked = env.filePath(QStringLiteral("blocked.xlsx"));
        QVERIFY(QDir().mkpath(blocked));
        QFile inside(blocked + QStringLiteral("/kept.txt"));
        QVERIFY(inside.open(QIODevice::WriteOnly));
        inside.close();
        QCOMPARE(write(blocked), std::optional<QString>(QStringLiteral("Could not write blocked.xlsx")));
        QVERIFY(QFileInfo::exists(blocked + QStringLiteral("/kept.txt")));
        QVERIFY(QDir(env.path()).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty());
    }

    // A machine without libxlsxwriter: each xlsx export says it cannot write xlsx here, leaves no file
    // and opens nothing; with the library back, the same export is written and reads back whole.
    void excelWithoutTheLibrary() {
        test::TempEnv env;
        test::ExcelJsPeer peer;
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        const QString built = xlsx::fileName();
        QVERIFY(built.startsWith(QStringLiteral("libxlsxwriter.so")));
        QVERIFY(xlsx::library());
        xlsx::setFileName(QStringLiteral("libkemora-missing-xlsxwriter.so.0"));
        auto restoreLibrary = qScopeGuard([&] { xlsx::setFileName(built); });
        QVERIFY(!xlsx::library());

        const GridSnapshot grid = test::shown();
        const QString path = env.filePath(QStringLiteral("grid.xlsx"));
        QCOMPARE(writeGridXlsx(grid, {QStringLiteral("qty")}, path), std::optional<QString>(xlsx::unavailableText()));
        const QString statement = env.filePath(QStringLiteral("statement.xlsx"));
        const QList<StatementCell> cells{{1, 1, QStringLiteral("Trial balance"), true},
                                         {2, 1, QStringLiteral("Cash"), false}};
        QCOMPARE(writeStatementXlsx(cells, statement), std::optional<QString>(xlsx::unavailableText()));
        QVERIFY(
            QDir(env.path()).entryList({QStringLiteral("*.xlsx"), QStringLiteral("*.part")}, QDir::Files).isEmpty());

        exportFails(grid, xlsx::unavailableText());
        if (QTest::currentTestFailed()) return;

        restoreLibrary.dismiss();
        xlsx::setFileName(built);
        QCOMPARE(writeStatementXlsx(cells, statement), std::nullopt);
        const QJsonArray sheet = peer.read(statement).at(0).toObject().value(QStringLiteral("rows")).toArray();
        QCOMPARE(cell(sheet, 0, 0).toString(), QStringLiteral("Trial balance"));
        QCOMPARE(cell(sheet, 1, 0).toString(), QStringLiteral("Cash"));
    }

    void fileNames_data() {
        QTest::addColumn<QString>("business");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("Shop") << QStringLiteral("Sales")
                               << QStringLiteral("Shop-Reports-Sales.xlsx");
        QTest::newRow("no business") << QString() << QStringLiteral("Sales")
                                     << QStringLiteral("Kemora-Reports-Sales.xlsx");
        QTest::newRow("path parts") << QStringLiteral("../../etc") << QStringLiteral("a\\b:c*?\"<>|")
                                    << QStringLiteral(".._.._etc-Reports-a_b_c______.xlsx");
    }
    void fileNames() {
        QFETCH(QString, business);
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(exportFileName(business, title, QStringLiteral(".xlsx")), name);
    }

    void csvTable() {
        const GridSnapshot grid = test::shown();
        const QString expected = QStringLiteral(
            "\"Name\",\"Amount\",\"Qty\",\"Paid\",\"Date\"\r\n"
            "\"Anil, \"\"AK\"\" Kumar\",\"₹ 1,234.5\",\"3\",\"true\",\"01-03-2024\"\r\n"
            "\"Line\nbreak\",\"₹ 0.25\",\"2\",\"\",\"\"\r\n"
            "\"ബിജു\",\"\",\"7\",\"\",\"\"");
        QCOMPARE(gridCsv(grid), expected);
        const QByteArray bytes = gridCsvBytes(grid);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF\"Name\""));
        QVERIFY(!bytes.contains("null"));
        QVERIFY(!bytes.endsWith("\r\n"));
        // No rows: the titles alone.
        GridSnapshot empty = grid;
        empty.rows.clear();
        QCOMPARE(gridCsv(empty), QStringLiteral("\"Name\",\"Amount\",\"Qty\",\"Paid\",\"Date\""));
    }

    // A text that a spreadsheet would take as a formula (or whose control character it would drop
    // first) is written with a leading apostrophe; numbers, negative ones too, stay numbers. Read back
    // by a spreadsheet reader as well as compared as text.
    void csvFormulaTexts_data() {
        QTest::addColumn<QVariant>("value");  // in "Name" of the first row
        QTest::addColumn<QString>("field");   // the CSV field, unquoted
        QTest::newRow("=") << QVariant(QStringLiteral("=HYPERLINK(\"http://x\",\"y\")"))
                           << "'=HYPERLINK(\"http://x\",\"y\")";
        QTest::newRow("+") << QVariant(QStringLiteral("+SUM(A1)")) << "'+SUM(A1)";
        QTest::newRow("phone number") << QVariant(QStringLiteral("+91 98470 00011")) << "+91 98470 00011";
        QTest::newRow("phone number, then a formula") << QVariant(QStringLiteral("+91 9847+1")) << "'+91 9847+1";
        QTest::newRow("plus alone") << QVariant(QStringLiteral("+")) << "'+";
        QTest::newRow("plus and spaces") << QVariant(QStringLiteral("+  ")) << "'+  ";
        QTest::newRow("-") << QVariant(QStringLiteral("-2+3")) << "'-2+3";
        QTest::newRow("@") << QVariant(QStringLiteral("@SUM(A1)")) << "'@SUM(A1)";
        QTest::newRow("tab") << QVariant(QStringLiteral("\t=1+2")) << "'\t=1+2";
        QTest::newRow("carriage return") << QVariant(QStringLiteral("\r=1+2")) << "'\r=1+2";
        QTest::newRow("sign inside") << QVariant(QStringLiteral("a=b-c")) << "a=b-c";
        QTest::newRow("negative number") << QVariant(-5) << "-5";
    }
    void csvFormulaTexts() {
        QFETCH(QVariant, value);
        QFETCH(QString, field);
        test::TempEnv env;
        test::ExcelJsPeer peer;
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        GridSnapshot grid = test::shown();
        grid.rows[0].cells[0] = value;
        grid.rows[0].cells[2] = -5;  // "Qty": a number is left alone
        const QString csv = gridCsv(grid);
        QVERIFY2(csv.contains(QStringLiteral("\r\n\"") + QString(field).replace(u'"', QStringLiteral("\"\"")) +
                              QStringLiteral("\",")),
                 qPrintable(csv));

        const QString path = env.filePath(QStringLiteral("list.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(gridCsvBytes(grid)) > 0);
        file.close();
        const QJsonArray rows = peer.readCsv(path);
        QVERIFY2(!rows.isEmpty(), qPrintable(peer.error));
        const QJsonObject name = rows.at(1).toArray().at(0).toObject();
        QVERIFY2(name.value(QStringLiteral("formula")).isNull(),
                 qPrintable(name.value(QStringLiteral("formula")).toString()));
        if (value.typeId() == QMetaType::QString) {
            QCOMPARE(name.value(QStringLiteral("type")).toString(), QStringLiteral("s"));
            QCOMPARE(name.value(QStringLiteral("value")).toString(), field);
        }
        const QJsonObject qty = rows.at(1).toArray().at(2).toObject();  // "Amount" comes before "Qty"
        QCOMPARE(qty.value(QStringLiteral("type")).toString(), QStringLiteral("n"));
        QCOMPARE(qty.value(QStringLiteral("value")).toDouble(), -5.0);
    }
};

KEMORA_TEST_MAIN(TestGridExcelCsv)
}  // namespace tst_grid_excel_csv
#include "tst_grid_excel_csv.moc"
