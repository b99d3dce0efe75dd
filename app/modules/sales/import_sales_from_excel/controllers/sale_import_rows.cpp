/*
 * Reads a parsed workbook in two separate passes: one collects the header letters to choose from,
 * the other turns two chosen letters into import rows. Both take a sheet's first row as its header
 * and go through the sheets in workbook order, so the rows of several sheets end up in one list.
 * Nothing is kept between calls.
 */
#include "app/modules/sales/import_sales_from_excel/controllers/sale_import_rows.h"

#include "app/platform/spreadsheet/column_letters.h"

#include <cmath>
#include <optional>

namespace kemora::sale_import {

namespace {

bool isPresent(const SheetCell& cell) {
    return cell.value.isValid() && !cell.value.toString().isEmpty();
}

// A row shorter than the column, or a negative column, reads as an empty cell, so readRows needs
// no bounds checks.
SheetCell cellAt(const QList<SheetCell>& row, int column) {
    return column >= 0 && column < row.size() ? row.at(column) : SheetCell{};
}

// A number the cell holds as one (no formula, no text that looks like one).
std::optional<double> numberOf(const SheetCell& cell) {
    if (cell.isFormula) return std::nullopt;
    switch (cell.value.typeId()) {
        case QMetaType::LongLong:
            return double(cell.value.toLongLong());
        case QMetaType::Int:
            return double(cell.value.toInt());
        case QMetaType::Double:
            return cell.value.toDouble();
        default:
            return std::nullopt;
    }
}

}  // namespace

QList<QString> headerColumns(const Workbook& book, QList<QString> known) {
    for (const Sheet& sheet : book.sheets) {
        if (sheet.rows.isEmpty()) continue;  // a sheet without rows has no header row
        const QList<SheetCell>& header = sheet.rows.first();
        for (int i = 0; i < header.size(); ++i) {
            if (!isPresent(header.at(i))) continue;
            const QString name = spreadsheetColumnName(i);
            if (!known.contains(name)) known.append(name);
        }
    }
    return known;
}

QList<Row> readRows(const Workbook& book, const QString& customerColumn, const QString& quantityColumn) {
    const int customerAt = spreadsheetColumnIndex(customerColumn);
    const int quantityAt = spreadsheetColumnIndex(quantityColumn);
    QList<Row> rows;
    for (const Sheet& sheet : book.sheets) {
        for (qsizetype i = 1; i < sheet.rows.size(); ++i) {
            const SheetCell c = cellAt(sheet.rows.at(i), customerAt);
            const SheetCell q = cellAt(sheet.rows.at(i), quantityAt);
            const std::optional<double> quantity = numberOf(q);
            // A number alone keeps the row, so a forgotten customer is reported as "Missing Data";
            // a text or formula quantity counts only beside a customer and becomes "Missing
            // Quantity".
            if (!quantity && !(isPresent(c) && isPresent(q))) continue;
            Row row;
            // Index 1 is the first row under the header and is shown as row 2; the count starts
            // again in each sheet.
            row.number = int(i + 1);
            // An overflowing cell ("1e999") is no quantity: it would make the sale's total infinite.
            if (!quantity || !std::isfinite(*quantity))
                row.error = QStringLiteral("Missing Quantity");
            else if (!isPresent(c))
                row.error = QStringLiteral("Missing Data");
            else {
                row.customer = c.value.toString();
                row.quantity = *quantity;
            }
            rows.append(row);
        }
    }
    return rows;
}

}  // namespace kemora::sale_import
