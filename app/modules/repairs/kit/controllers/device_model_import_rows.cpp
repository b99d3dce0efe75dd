#include "app/modules/repairs/kit/controllers/device_model_import_rows.h"

#include "app/platform/spreadsheet/column_letters.h"

namespace kemora::device_model_import {

namespace {

// A cell's value written out as text; empty for an empty cell.
QString cellText(const QList<SheetCell>& row, int column) {
    if (column < 0 || column >= row.size() || !row.at(column).value.isValid()) return {};
    return row.at(column).value.toString();
}

}  // namespace

QStringList headerColumns(const Workbook& book) {
    QStringList letters;
    for (const Sheet& sheet : book.sheets) {
        if (sheet.rows.isEmpty()) break;  // a sheet without rows ends the scan
        const QList<SheetCell>& header = sheet.rows.first();
        for (int i = 0; i < header.size(); ++i) {
            if (!header.at(i).value.isValid() || header.at(i).value.toString().isEmpty()) continue;
            const QString name = spreadsheetColumnName(i);
            if (!letters.contains(name)) letters.append(name);
        }
    }
    return letters;
}

Rows readRows(const Workbook& book, const QString& nameColumn, const QString& brandColumn,
              const QString& descriptionColumn) {
    const int nameAt = spreadsheetColumnIndex(nameColumn);
    const int brandAt = spreadsheetColumnIndex(brandColumn);
    const bool withDescription = !descriptionColumn.trimmed().isEmpty();
    const int descriptionAt = withDescription ? spreadsheetColumnIndex(descriptionColumn) : -1;
    Rows out;
    for (const Sheet& sheet : book.sheets) {
        for (qsizetype r = 1; r < sheet.rows.size(); ++r) {
            const QList<SheetCell>& row = sheet.rows.at(r);
            Model model{cellText(row, nameAt), cellText(row, brandAt), std::nullopt};
            if (model.name.isEmpty() || model.brand.isEmpty()) {
                const bool name = model.name.isEmpty();
                // One substitution of all three: a column's text never becomes a place marker.
                out.error = QStringLiteral("Column %1 is empty For %2 at Row %3")
                                .arg(name ? nameColumn : brandColumn,
                                     name ? QStringLiteral("Name") : QStringLiteral("Brand"), QString::number(r + 1));
                out.models.clear();
                return out;
            }
            if (withDescription) model.description = cellText(row, descriptionAt);
            out.models.append(std::move(model));
        }
    }
    return out;
}

}  // namespace kemora::device_model_import
