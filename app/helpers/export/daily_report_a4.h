// The daily report of a period on A4, for sales and for purchases alike: the business header, the
// title and the period, the documents in numbered tables (35 on the first page, then 44 a table, each
// table going on over the next page when it does not fit), and the chosen summary sections. The
// options (columns, sections, font size) are the report's print options.
//
//   DailyReportA4Input in = ...;                    // from the report's controller and the session
//   A4Report r = dailyReportA4(in);
//   if (r.document) bytes = (co_await pdf::saveAsync(std::move(*r.document))).bytes;
#pragma once

#include "app/helpers/export/a4_report_frame.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <optional>

namespace kemora {

// The words that differ between the sales and the purchase report.
struct DailyReportKind {
    QString title;           // "SALES REPORT"
    QString documentsTable;  // the option of the documents' tables: "Sales Table"
    QString returnTable;     // "Sale Return Table"
    QString returnCaption;   // "Sale Return"
    QString partyColumn;     // the column option and header: "Customer"
    QString finalDocuments;  // "Total Sales"
    QString finalReturns;    // "Total Sale Return"
    QString paymentCaption;  // "Payment Wise (Sales)"
    bool dueRow = true;      // the payment table ends with "DUE" (sales only)
    static DailyReportKind sales();
    static DailyReportKind purchases();
};

// One printed document (a sale or a purchase).
struct DailyReportDocument {
    std::optional<QDateTime> date;
    QString number;
    QString party;
    double taxable = 0, tax = 0, discount = 0, total = 0, quantity = 0;
};

struct DailyReportItem {
    QString sku, name;
    double qty = 0, amount = 0, returnQty = 0, returnAmount = 0;
};

struct DailyReportA4Input {
    DailyReportKind kind;
    ExportLetterhead letterhead;           // address: the four parts joined by single spaces, empty ones kept
    QString fromDate, toDate;              // as the filter shows them
    double fontSize = 7;                   // see dailyReportFontSize
    QStringList columns;                   // the chosen column options
    QStringList tables;                    // the chosen section options
    QList<DailyReportDocument> documents;  // the returns left out
    double totalTaxable = 0, totalTax = 0, totalDiscount = 0, grandTotal = 0, totalQuantity = 0, totalDue = 0;
    double rTotalTaxable = 0, rTotalTax = 0, rTotalDiscount = 0, rGrandTotal = 0;
    QList<std::pair<QString, double>> accounts;  // payment-wise, in first-met order
    QList<DailyReportItem> items;                // item-wise, in first-met order
    QDateTime printedAt;
};

// The column options in their printed order, and the section options, each list as the options panel
// shows them (all ticked at first).
QStringList dailyReportColumnOptions(const DailyReportKind& kind);
QStringList dailyReportTableOptions(const DailyReportKind& kind);

// The size the document uses for a font size text: empty or unreadable gives 7; sizes are held to 4..20.
double dailyReportFontSize(const QString& text);

// Rows of each documents table: the first holds 35, every later one 44 (the last one fewer). Each
// entry is (first index, count); no documents give one empty table.
QList<std::pair<int, int>> dailyReportTableSlices(int documents);

A4Report dailyReportA4(const DailyReportA4Input& input);

}  // namespace kemora
