// The body shared by the spreadsheet fuzzer and its corpus replay test. A user picks the workbooks
// the sales, purchase-line and device-model imports read, so every byte of one is outside input.
// The bytes are read as an xlsx package in memory, and, from a scratch file, as an xls workbook when
// they start as one, else (unless they are a package) as a CSV text; every workbook read is then made into the
// importers' rows (ExcelToJson). Beyond not crashing: a workbook read whole stays within every cap, and a refused one
// carries no sheet; the rows are one a data row, keyed by header texts only; a column's letters read back to its index.
#pragma once

#include "app/helpers/export/excel_to_json.h"
#include "app/platform/spreadsheet/column_letters.h"
#include "app/platform/spreadsheet/spreadsheet_reader.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void spreadsheetFail(const char* what) {
    std::fprintf(stderr, "spreadsheet: %s\n", what);
    std::abort();
}

inline void checkWorkbook(const Workbook& book, const SpreadsheetLimits& limits) {
    const ExcelJson json = ExcelToJson::fromWorkbook(book);
    if (!book.ok()) {
        if (!book.sheets.isEmpty()) spreadsheetFail("a refused workbook carries sheets");
        if (json.ok()) spreadsheetFail("rows of a refused workbook");
        return;
    }
    if (book.sheets.size() > limits.maxSheets) spreadsheetFail("more sheets than the cap");
    int widest = 0;
    qint64 bookCells = 0;
    for (const Sheet& sheet : book.sheets) {
        if (sheet.rows.size() > limits.maxRows) spreadsheetFail("more rows than the cap");
        qint64 cells = 0;
        for (const QList<SheetCell>& row : sheet.rows) {
            if (row.size() > limits.maxColumns) spreadsheetFail("more columns than the cap");
            cells += row.size();
            widest = std::max(widest, int(row.size()));
        }
        if (cells > limits.maxCells) spreadsheetFail("more cells than the cap");
        bookCells += cells;
    }
    if (bookCells > limits.maxWorkbookCells) spreadsheetFail("more cells in the workbook than its cap");
    if (json.ok() == book.sheets.isEmpty())
        spreadsheetFail("rows made of a workbook without sheets, or none of one with");
    if (!json.ok()) return;
    if (json.sheets.size() != book.sheets.size()) spreadsheetFail("rows of another number of sheets");
    for (qsizetype i = 0; i < book.sheets.size(); ++i) {
        const Sheet& sheet = book.sheets.at(i);
        const SheetRows& rows = json.sheets.at(i);
        if (rows.name != sheet.name) spreadsheetFail("rows under another sheet name");
        if (rows.rows.size() != std::max<qsizetype>(0, sheet.rows.size() - 1)) spreadsheetFail("rows lost or made up");
        QSet<QString> headers;
        if (!sheet.rows.isEmpty())
            for (const SheetCell& cell : sheet.rows.first()) headers.insert(cell.value.toString());
        for (const QVariantMap& row : rows.rows)
            for (auto it = row.cbegin(); it != row.cend(); ++it)
                if (it.key().isEmpty() || !headers.contains(it.key())) spreadsheetFail("a key that is no header");
    }
    for (int c = 0; c < widest; ++c)
        if (spreadsheetColumnIndex(spreadsheetColumnName(c)) != c) spreadsheetFail("a column's letters read otherwise");
}

inline void feedSpreadsheet(const QByteArray& data) {
    // Small caps, so that an input reaching one costs little time and the cap itself is fuzzed.
    SpreadsheetLimits limits;
    limits.maxFileBytes = 1 << 20;
    limits.maxPartBytes = 4 << 20;
    limits.maxTotalBytes = 8 << 20;
    limits.maxSheets = 8;
    limits.maxRows = 5000;
    limits.maxColumns = 256;
    limits.maxCells = 50'000;
    limits.maxWorkbookCells = 80'000;
    limits.maxSharedStrings = 20'000;
    limits.maxSharedChars = 200'000;
    checkWorkbook(readXlsxBytes(data, limits), limits);

    // The CSV and xls readers take a file. An xls workbook starts with the compound file's signature
    // (the reader refuses anything else at once); bytes of a package or a workbook read as CSV are
    // thousands of cells of nothing, a quarter of a run: those go to the xlsx reader alone.
    static QTemporaryDir scratch;
    if (!scratch.isValid()) spreadsheetFail("no scratch folder");
    static const QByteArray xlsSignature = QByteArray::fromHex("d0cf11e0a1b11ae1");
    const bool xls = data.startsWith(xlsSignature);
    if (!data.startsWith("PK\x03\x04")) {
        const QString path = scratch.filePath(QLatin1String(xls ? "picked.xls" : "picked.csv"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
            spreadsheetFail("scratch file not written");
        file.close();
        checkWorkbook(readSpreadsheet(path, limits), limits);
    }

    // The importers' column names typed or stored: letters that read as a column name it again.
    const QString letters = QString::fromUtf8(data.left(8));
    const int index = spreadsheetColumnIndex(letters);
    if (index >= 0 && spreadsheetColumnName(index) != letters) spreadsheetFail("column letters of another column");
}

}  // namespace kemora::fuzz
