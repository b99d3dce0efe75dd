/*
 * Turns a spreadsheet into rows keyed by header text: the file is read and converted in one
 * worker-thread job, each sheet's first row supplying the keys for the rows below it. A failed
 * read or a workbook without sheets comes back as an error text with no sheets.
 */
#include "app/helpers/export/excel_to_json.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

namespace kemora {

QVariantMap ExcelToJson::rowMap(const QList<SheetCell>& header, const QList<SheetCell>& row) {
    QVariantMap map;
    // Stops at the shorter list: with 3 headers, a row of 5 cells loses its last two, and a row of
    // 2 has no third key.
    for (qsizetype c = 0; c < header.size() && c < row.size(); ++c) {
        const QVariant& key = header[c].value;
        if (!key.isValid() || key.toString().isEmpty()) continue;
        const SheetCell& cell = row[c];
        if (!cell.value.isValid()) continue;
        QVariant value = cell.value;
        // The match is exact, so "TRUE" stays text.
        if (!cell.isFormula && value.typeId() == QMetaType::QString) {
            if (value.toString() == u"true")
                value = true;
            else if (value.toString() == u"false")
                value = false;
        }
        map.insert(key.toString(), value);
    }
    return map;
}

ExcelJson ExcelToJson::fromWorkbook(const Workbook& book) {
    ExcelJson out;
    if (!book.ok()) {
        out.error = book.error;
        return out;
    }
    if (book.sheets.isEmpty()) {
        out.error = QStringLiteral("The workbook has no sheet");
        return out;
    }
    for (const Sheet& sheet : book.sheets) {
        SheetRows rows{sheet.name, {}};
        // A blank row still adds an empty map, so entry 0 is always the row right under the
        // header; a sheet with no data rows is kept, with an empty list.
        for (qsizetype r = 1; r < sheet.rows.size(); ++r) rows.rows.append(rowMap(sheet.rows.first(), sheet.rows[r]));
        out.sheets.append(std::move(rows));
    }
    return out;
}

QCoro::Task<ExcelJson> ExcelToJson::convertFile(QString path, SpreadsheetLimits limits, ReadProgress progress) {
    // The work is a temporary of this line: a named lambda would be kept in the coroutine frame.
    QFuture<ExcelJson> future =
        QtConcurrent::run([path, limits, progress] { return fromWorkbook(readSpreadsheet(path, limits, progress)); });
    co_return co_await future;
}

}  // namespace kemora
