// The body shared by the importers fuzzer and its corpus replay test: what the sale, device model and
// purchase imports read of a workbook once it is read (the workbook readers have a target of their
// own): the columns offered, the chosen columns' cells and each row made into a record.
//
// An input is a small workbook in text: the first line holds the chosen columns, tab-separated
// (customer, quantity, name, brand, description), as the screens' drop-downs hold letters; then one
// line a row (a closing newline makes none), cells tab-separated, a line of a lone form feed starting
// the next sheet. A cell is
// empty (nothing), a formula ("=…"), a whole number, a number, TRUE/FALSE or else a text.
//
// Beyond not crashing:
// - the columns offered are letters of a header cell with a text, each once, after those already
//   offered, and read back to that column;
// - a sale row is one data row of the sheet, either refused with one of the two reasons or with a
//   customer text that is the customer cell's and a finite quantity that is the quantity cell's;
// - the device models are every data row when each has a name and a brand, else none, and the error
//   names the first row without one;
// - a purchase row's figures are each the number its cell reads as, finite, and only of cells given.
#pragma once

#include "app/helpers/export/excel_to_json.h"
#include "app/helpers/form_helper.h"
#include "app/modules/purchases/add_purchase/controllers/purchase_import_rows.h"
#include "app/modules/repairs/kit/controllers/device_model_import_rows.h"
#include "app/modules/sales/import_sales_from_excel/controllers/sale_import_rows.h"
#include "app/platform/spreadsheet/column_letters.h"

#include <QSet>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void importersFail(const char* what, const QString& a = {}, const QString& b = {}) {
    std::fprintf(stderr, "importers: %s [%s] [%s]\n", what, qPrintable(a.left(200)), qPrintable(b.left(200)));
    std::abort();
}

inline SheetCell importCell(const QString& text) {
    SheetCell cell;
    if (text.isEmpty()) return cell;
    if (text.startsWith(QLatin1Char('='))) {
        cell.value = text.mid(1);
        cell.isFormula = true;
        return cell;
    }
    bool ok = false;
    const qint64 whole = text.toLongLong(&ok);
    if (ok) {
        cell.value = whole;
        return cell;
    }
    const double number = text.toDouble(&ok);
    // Qt reads "1e999" as infinity with ok false; a workbook's number cell can hold it all the same.
    if (ok || std::isinf(number))
        cell.value = number;
    else if (text == QLatin1String("TRUE") || text == QLatin1String("FALSE"))
        cell.value = text == QLatin1String("TRUE");
    else
        cell.value = text;
    return cell;
}

inline Workbook importWorkbook(QStringList lines) {
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the text's closing newline
    Workbook book;
    book.sheets.append(Sheet{QStringLiteral("Sheet1"), {}});
    for (const QString& line : lines) {
        if (line == QLatin1String("\f")) {
            book.sheets.append(Sheet{QStringLiteral("Sheet%1").arg(book.sheets.size() + 1), {}});
            continue;
        }
        QList<SheetCell> row;
        if (!line.isEmpty())
            for (const QString& text : line.split(QLatin1Char('\t'))) row.append(importCell(text));
        book.sheets.last().rows.append(row);
    }
    return book;
}

inline bool importPresent(const SheetCell& cell) {
    return cell.value.isValid() && !cell.value.toString().isEmpty();
}

inline SheetCell importCellAt(const QList<SheetCell>& row, int column) {
    return column >= 0 && column < row.size() ? row.at(column) : SheetCell{};
}

inline void checkOffered(const QList<QString>& offered, const QList<QString>& known, const Workbook& book,
                         bool toFirstEmpty) {
    if (offered.mid(0, known.size()) != known) importersFail("the columns already offered changed");
    QSet<QString> seen;
    for (const QString& letters : offered) {
        if (seen.contains(letters)) importersFail("a column offered twice", letters);
        seen.insert(letters);
    }
    for (qsizetype k = known.size(); k < offered.size(); ++k) {
        const int index = spreadsheetColumnIndex(offered.at(k));
        if (index < 0 || spreadsheetColumnName(index) != offered.at(k))
            importersFail("a column offered is no letters", offered.at(k));
        bool header = false;
        for (const Sheet& sheet : book.sheets) {
            if (sheet.rows.isEmpty()) {
                if (toFirstEmpty) break;
                continue;
            }
            header = header || importPresent(importCellAt(sheet.rows.first(), index));
        }
        if (!header) importersFail("a column offered without a header", offered.at(k));
    }
}

inline void checkSaleRows(const Workbook& book, const QString& customer, const QString& quantity) {
    const QList<sale_import::Row> rows = sale_import::readRows(book, customer, quantity);
    const int customerAt = spreadsheetColumnIndex(customer);
    const int quantityAt = spreadsheetColumnIndex(quantity);
    // Sheet by sheet: the whole book's rows are each sheet's, in order.
    qsizetype next = 0;
    for (const Sheet& sheet : book.sheets) {
        Workbook one;
        one.sheets.append(sheet);
        int last = 1;
        for (const sale_import::Row& row : sale_import::readRows(one, customer, quantity)) {
            if (next >= rows.size() || rows.at(next).number != row.number || rows.at(next).error != row.error)
                importersFail("a sheet's sale rows read otherwise in the whole book");
            ++next;
            if (row.number <= last || row.number > sheet.rows.size())
                importersFail("a sale row out of order or past the end");
            last = row.number;
            const QList<SheetCell>& cells = sheet.rows.at(row.number - 1);
            const SheetCell c = importCellAt(cells, customerAt);
            const SheetCell q = importCellAt(cells, quantityAt);
            if (!importPresent(c) && !importPresent(q)) importersFail("a sale row of an empty row");
            if (!row.error.isEmpty()) {
                if (row.error != QLatin1String("Missing Quantity") && row.error != QLatin1String("Missing Data"))
                    importersFail("a sale row refused for another reason", row.error);
                continue;
            }
            if (row.customer.isEmpty() || row.customer != c.value.toString())
                importersFail("a sale row's customer is not its cell's", row.customer);
            if (!std::isfinite(row.quantity)) importersFail("a sale row's quantity not finite");
            if (q.isFormula || row.quantity != q.value.toDouble())
                importersFail("a sale row's quantity is not its cell's", q.value.toString());
        }
    }
    if (next != rows.size()) importersFail("sale rows made up");
}

inline void checkDeviceModels(const Workbook& book, const QString& name, const QString& brand,
                              const QString& description) {
    const device_model_import::Rows read = device_model_import::readRows(book, name, brand, description);
    const int nameAt = spreadsheetColumnIndex(name);
    const int brandAt = spreadsheetColumnIndex(brand);
    qsizetype dataRows = 0;
    QString firstMissing;
    for (const Sheet& sheet : book.sheets)
        for (qsizetype r = 1; r < sheet.rows.size(); ++r) {
            ++dataRows;
            const bool noName = !importCellAt(sheet.rows.at(r), nameAt).value.isValid() ||
                                importCellAt(sheet.rows.at(r), nameAt).value.toString().isEmpty();
            const bool noBrand = !importCellAt(sheet.rows.at(r), brandAt).value.isValid() ||
                                 importCellAt(sheet.rows.at(r), brandAt).value.toString().isEmpty();
            if (firstMissing.isEmpty() && (noName || noBrand))
                firstMissing = (noName ? QStringLiteral("Column ") + name + QStringLiteral(" is empty For Name")
                                       : QStringLiteral("Column ") + brand + QStringLiteral(" is empty For Brand")) +
                               QStringLiteral(" at Row ") + QString::number(r + 1);
        }
    if (read.error != firstMissing)
        importersFail("the device models' error is not the first row's", firstMissing, read.error);
    if (!read.error.isEmpty()) {
        if (!read.models.isEmpty()) importersFail("device models kept with an error");
        return;
    }
    if (read.models.size() != dataRows) importersFail("device models lost or made up");
    const bool withDescription = !description.trimmed().isEmpty();
    for (const device_model_import::Model& model : read.models) {
        if (model.name.isEmpty() || model.brand.isEmpty()) importersFail("a device model without a name or brand");
        if (model.description.has_value() != withDescription)
            importersFail("a description without its column, or none with");
    }
}

inline void checkPurchaseRows(const Workbook& book) {
    const ExcelJson json = ExcelToJson::fromWorkbook(book);
    if (!json.ok() || json.sheets.isEmpty()) return;
    static const char* const keys[] = {"Qty", "MRP", "Sale Price Inc", "Unit Cost Exc", "Unit Cost Inc", "P1",
                                       "P2",  "P3"};
    for (const QVariantMap& row : json.sheets.first().rows) {
        const QString sku = purchase_import::skuOf(row);
        if (!sku.isEmpty() && sku != row.value(QStringLiteral("SKU")).toString())
            importersFail("a SKU not its cell's", sku);
        const std::optional<purchase_import::Figures> figures = purchase_import::readFigures(row);
        bool allRead = true;
        std::optional<double> expected[8];
        for (int k = 0; k < 8; ++k) {
            const QString key = QString::fromLatin1(keys[k]);
            if (!purchase_import::cellGiven(row, key)) continue;
            expected[k] = readDecimalText(row.value(key).toString());
            allRead = allRead && expected[k] && std::isfinite(*expected[k]);
        }
        if (figures.has_value() != allRead)
            importersFail("a purchase row read though a figure is no number, or refused though all are");
        if (!figures) continue;
        const std::optional<double> got[8] = {figures->qty,       figures->mrp,      figures->sale,
                                              figures->costExc,   figures->costInc,  figures->groups[0],
                                              figures->groups[1], figures->groups[2]};
        for (int k = 0; k < 8; ++k)
            if (got[k] != expected[k])
                importersFail("a purchase figure is not its cell's", QString::fromLatin1(keys[k]));
    }
}

inline void feedImporters(const QByteArray& data) {
    QStringList lines = QString::fromUtf8(data).split(QLatin1Char('\n'));
    QStringList chosen = lines.takeFirst().split(QLatin1Char('\t'));
    while (chosen.size() < 5) chosen.append(QString());
    const Workbook book = importWorkbook(lines);

    const QList<QString> known{QStringLiteral("B"), QStringLiteral("A")};  // offered by a workbook before
    checkOffered(sale_import::headerColumns(book, known), known, book, false);
    checkOffered(device_model_import::headerColumns(book), {}, book, true);
    checkSaleRows(book, chosen.at(0), chosen.at(1));
    checkDeviceModels(book, chosen.at(2), chosen.at(3), chosen.at(4));
    checkPurchaseRows(book);
}

}  // namespace kemora::fuzz
