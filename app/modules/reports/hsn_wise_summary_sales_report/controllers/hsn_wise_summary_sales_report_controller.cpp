/*
 * Defines the columns of the HSN sales summary and its three exports. One column list serves both
 * window sizes, only the widths differing. The PDF and CSV exports both read the grid's state at
 * the time of the call, and the small-window Excel action goes through the CSV one.
 */
#include "app/modules/reports/hsn_wise_summary_sales_report/controllers/hsn_wise_summary_sales_report_controller.h"

#include "app/helpers/export/export_helper.h"

namespace kemora {

// Both header overrides call this, so a column added or changed here reaches large and small
// windows together.
QList<GridColumn> HsnWiseSummarySalesReportController::summaryColumns(bool mobile) {
    using K = GridColumnKind;
    // Picks one of two widths, the flag telling a percentage from pixels: `w(20, 130)` gives 130
    // pixels on mobile and 20 percent otherwise. The large-window shares add up to 225 percent, so
    // the columns are together wider than the window; on mobile they come to 1440 pixels.
    const auto w = [mobile](double percent, double pixels) {
        return mobile ? GridWidth{pixels, false} : GridWidth{percent, true};
    };
    // `a` formats the money columns with up to three decimals, `q` the quantity and the rate with
    // up to two.
    const QString a = QStringLiteral("#,###.###"), q = QStringLiteral("#,###.##");
    // The named fields must stay in the order the struct declares them, or the list does not
    // compile. Only the money columns set `sum`; quantity and tax rate carry no total. The first
    // two columns are frozen at the start, and HSN holds the label of the totals row.
    return {taxColumn({.key = "sn",
                       .title = "S/n",
                       .kind = K::number,
                       .format = QStringLiteral("#,###"),
                       .width = w(15, 100),
                       .minWidth = w(15, 100),
                       .frozen = GridFrozen::start}),
            taxColumn({.key = "hsn",
                       .title = "HSN",
                       .width = w(20, 130),
                       .minWidth = w(20, 130),
                       .frozen = GridFrozen::start,
                       .totalLabel = true}),
            taxColumn({.key = "type", .title = "Type", .width = w(20, 130), .minWidth = w(20, 130)}),
            taxColumn({.key = "qty",
                       .title = "Total Quantity",
                       .kind = K::number,
                       .format = q,
                       .width = w(20, 100),
                       .minWidth = w(20, 100)}),
            taxColumn({.key = "taxableAmount",
                       .title = "Total Taxable Amount",
                       .kind = K::number,
                       .format = a,
                       .width = w(30, 150),
                       .minWidth = w(30, 150),
                       .sum = true}),
            taxColumn({.key = "taxRate",
                       .title = "Tax Rate",
                       .kind = K::number,
                       .format = q,
                       .width = w(20, 130),
                       .minWidth = w(20, 130)}),
            taxColumn({.key = "cgst",
                       .title = "Total CGST",
                       .kind = K::number,
                       .format = a,
                       .width = w(20, 130),
                       .minWidth = w(20, 130),
                       .sum = true}),
            taxColumn({.key = "sgst",
                       .title = "Total SGST",
                       .kind = K::number,
                       .format = a,
                       .width = w(20, 130),
                       .minWidth = w(20, 130),
                       .sum = true}),
            taxColumn({.key = "igst",
                       .title = "Total IGST",
                       .kind = K::number,
                       .format = a,
                       .width = w(20, 130),
                       .minWidth = w(20, 130),
                       .sum = true}),
            taxColumn({.key = "totalTaxAmount",
                       .title = "Total Tax Amount",
                       .kind = K::number,
                       .format = a,
                       .width = w(20, 160),
                       .minWidth = w(20, 160),
                       .sum = true}),
            taxColumn({.key = "finalAmount",
                       .title = "Final Amount",
                       .kind = K::number,
                       .format = a,
                       .width = w(20, 150),
                       .minWidth = w(20, 150),
                       .sum = true})};
}

// The title is fixed here and differs from `title()`, so renaming the screen leaves the PDF's
// heading as it is.
QCoro::Task<> HsnWiseSummarySalesReportController::exportToPdf() {
    Q_ASSERT(exportPdf);
    if (exportPdf) co_await exportPdf(QStringLiteral("HSN Wise Report"), grid.gridState());
}

QString HsnWiseSummarySalesReportController::exportCsv() {
    return saveCsvToDownloads(QStringLiteral("Hsn Wise Report"), grid.gridState());
}

// Replaces the base's small-window Excel export. The file is written before the task finishes, and
// the path is not passed on to the caller.
QCoro::Task<> HsnWiseSummarySalesReportController::exportSmallExcel() {
    exportCsv();
    // Nothing is awaited, so this statement is what makes the function a coroutine and lets it
    // return a task.
    co_return;
}

}  // namespace kemora
