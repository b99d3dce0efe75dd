// Reads spreadsheets the user imports (xlsx, xls, csv) into plain sheets of cells. Files come from
// outside, so every size is capped: the file, each unpacked part of an xlsx package (held to the size
// the package declares for it as well: inflating stops at the smaller), the sheets, rows, columns,
// the text of a cell and of the whole workbook. XML with a document type declaration is refused, so
// no entity is ever expanded.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace kemora {

struct SheetCell {
    QVariant value;          // invalid: empty; QString, qint64 (whole numbers), double or bool
    bool isFormula = false;  // then `value` is the formula's text
};

struct Sheet {
    QString name;
    QList<QList<SheetCell>> rows;  // in sheet order, empty rows kept
};

struct SpreadsheetLimits {
    qint64 maxFileBytes = 64LL << 20;
    qint64 maxPartBytes = 128LL << 20;   // one unpacked part of an xlsx package
    qint64 maxTotalBytes = 256LL << 20;  // all unpacked parts together
    int maxSheets = 64;
    int maxRows = 200000;
    int maxColumns = 1024;
    // The cells a sheet may hold, the empty ones before a row's last cell included (about 40 bytes
    // each): rows and columns are capped apart, but a sheet with a far-right cell on every row would
    // otherwise take gigabytes.
    qint64 maxCells = 4'000'000;
    // The same for all the sheets together: several sheets of a package may point to one big part.
    // As many as one sheet may hold, so that a small file never takes much more than 256 MB.
    qint64 maxWorkbookCells = 4'000'000;
    // The shared texts of an xlsx workbook, and their characters together.
    qint64 maxSharedStrings = 4'000'000;
    qint64 maxSharedChars = 64'000'000;
    // The characters of one cell (a sheet program's own cells hold at most 32,767), and of all the
    // workbook's texts together: the shared texts, the cells' own texts and formulas.
    int maxCellChars = 32'767;
    qint64 maxWorkbookChars = 32'000'000;
};

struct Workbook {
    QList<Sheet> sheets;
    QString error;  // set when the file cannot be read; then `sheets` is empty
    // The error is one of the caps above: the file is a workbook, only larger than can be read.
    bool overLimit = false;
    bool ok() const { return error.isEmpty(); }
};

// Called now and then with the share of the work done, 0 to 100 (on the reading thread).
using ReadProgress = std::function<void(int percent)>;

// By the file's extension (.xlsx, .xls, .csv, any case). Safe on a worker thread.
Workbook readSpreadsheet(const QString& path, const SpreadsheetLimits& limits = {}, const ReadProgress& progress = {});
Workbook readXlsx(const QString& path, const SpreadsheetLimits& limits = {}, const ReadProgress& progress = {});
// An xlsx package already in memory (a file picked with its content), under the same caps.
Workbook readXlsxBytes(const QByteArray& bytes, const SpreadsheetLimits& limits = {},
                       const ReadProgress& progress = {});
Workbook readXls(const QString& path, const SpreadsheetLimits& limits = {}, const ReadProgress& progress = {});
// UTF-8 (a byte-order mark is skipped), or UTF-16 (either order) when its mark leads; fields separated
// by commas, quoted fields may hold commas, quotes (doubled) and line breaks; a quote never closed is
// refused with the line it opens on. Texts that are plainly numbers become numbers. One sheet, "Sheet1".
Workbook readCsv(const QString& path, const SpreadsheetLimits& limits = {}, const ReadProgress& progress = {});

}  // namespace kemora
