// What the account statements (trial balance, balance sheet, profit and loss) share in their
// outputs: the workbook of text and amount cells with bold rows, thin borders and widths from the longest text
// (the spreadsheet writer cannot fit columns itself), and the centred business header of their A4
// prints (logo, business, location, address, phone, tax number).
#pragma once

#include "app/helpers/export/export_helper.h"
#include "app/platform/pdf/pdf_layout.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace kemora {

// One cell of a statement workbook, counted from 1 as the sheet shows them.
struct StatementCell {
    int row = 1;
    int column = 1;
    QString text;
    bool bold = false;
    bool amount = false;  // written as a number shown with two decimals (an empty text: no cell)
};

// Writes the cells (texts as text, amounts as numbers) on the first sheet of a new workbook at `path`, every written
// cell with thin borders, each column as wide as its longest text; replaces an existing file only once the new one is
// complete. The error's text, or nothing.
std::optional<QString> writeStatementXlsx(const QList<StatementCell>& cells, const QString& path);

// A statement's workbook: the cells written on a worker into "<business><suffix>" in `folder`, then
// opened; every failure told by an error toast (no folder, the writer's error, no file after it).
// The file's path, or "" on a failure.
QCoro::Task<QString> exportStatementWorkbook(QString folder, QString businessName, QString suffix,
                                             QList<StatementCell> cells);

// "<business><suffix>" made safe as one file name ("Kemora" for a business without a name), inside
// `folder`.
QString statementFilePath(const QString& folder, const QString& businessName, const QString& suffix);

// The header of a statement print, from the top: the logo (30 pt high; none when there is no
// logo or it cannot be read), the business (Questrial 12 bold), the location (10 bold), the address
// (9), "Ph: +" and the phone (9), "GST/UIN:" and the tax number (7, default font).
std::vector<pdf::ElementPtr> statementHeader(const ExportLetterhead& head);

// An amount as the statements write it: two decimals, no grouping; "" for exactly 0 when `blankZero`.
QString statementAmount(double value, bool blankZero);

}  // namespace kemora
