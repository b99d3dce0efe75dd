// A picked spreadsheet as plain data: for each sheet, in workbook order, its data rows as maps from
// the header texts of its first row to the cell values. The importers of sales, products, accounts
// and device models read their columns from it by header.
#pragma once

#include "app/platform/spreadsheet/spreadsheet_reader.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>

namespace kemora {

struct SheetRows {
    QString name;
    QList<QVariantMap> rows;
};

struct ExcelJson {
    QList<SheetRows> sheets;  // workbook order
    QString error;            // why the file could not be read; empty on success
    bool ok() const { return error.isEmpty(); }
};

class ExcelToJson {
public:
    // One row as a map: a header cell without a value gives no key; an empty cell no entry; the texts
    // "true" and "false" become flags; a formula gives its text; a later duplicate header wins.
    static QVariantMap rowMap(const QList<SheetCell>& header, const QList<SheetCell>& row);
    static ExcelJson fromWorkbook(const Workbook& book);
    // Reads the file on a worker thread; `progress` (0 to 100) is called on that thread.
    static QCoro::Task<ExcelJson> convertFile(QString path, SpreadsheetLimits limits = {}, ReadProgress progress = {});
};

}  // namespace kemora
