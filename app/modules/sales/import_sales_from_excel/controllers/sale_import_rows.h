// What the sale import reads of a workbook, apart from the screen: the columns it offers (the letters
// of every header cell with a text) and, for the two columns chosen, each data row's customer text and
// quantity, or the reason the row cannot become a sale.
#pragma once

#include "app/platform/spreadsheet/spreadsheet_reader.h"

#include <QList>
#include <QString>

namespace kemora::sale_import {

// The letters of the columns whose header cell (each sheet's first row) holds a text, in the order
// first met, after those of `known` (kept, without repeats).
QList<QString> headerColumns(const Workbook& book, QList<QString> known = {});

struct Row {
    int number = 0;    // the row's number as the sheet shows it (the header is 1)
    QString customer;  // the customer cell's text, as typed
    double quantity = 0;
    QString error;  // "Missing Quantity" or "Missing Data"; empty when the row reads
};

// The data rows of every sheet for the customer and quantity columns (letters; a column that is no
// letters reads as empty cells). A row with neither a number in the quantity column nor both cells
// filled is left out; a quantity must be a finite number, not a formula.
QList<Row> readRows(const Workbook& book, const QString& customerColumn, const QString& quantityColumn);

}  // namespace kemora::sale_import
