// The body shared by the spreadsheet fuzzer and its corpus replay test. A user picks the workbooks
// the sales, purchase-line and device-model imports read, so every byte of one is outside input.
// Beyond not crashing: a workbook read whole stays within every cap, and a refused one carries no
// sheet.
#pragma once

#include "app/platform/spreadsheet/spreadsheet_reader.h"

#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void spreadsheetFail(const char* what) {
    std::fprintf(stderr, "spreadsheet: %s\n", what);
    std::abort();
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
    const Workbook book = readXlsxBytes(data, limits);
    if (!book.ok()) {
        if (!book.sheets.isEmpty()) spreadsheetFail("a refused workbook carries sheets");
        return;
    }
    if (book.sheets.size() > limits.maxSheets) spreadsheetFail("more sheets than the cap");
    for (const Sheet& sheet : book.sheets) {
        if (sheet.rows.size() > limits.maxRows) spreadsheetFail("more rows than the cap");
        qint64 cells = 0;
        for (const QList<SheetCell>& row : sheet.rows) {
            if (row.size() > limits.maxColumns) spreadsheetFail("more columns than the cap");
            cells += row.size();
        }
        if (cells > limits.maxCells) spreadsheetFail("more cells than the cap");
    }
}

}  // namespace kemora::fuzz
