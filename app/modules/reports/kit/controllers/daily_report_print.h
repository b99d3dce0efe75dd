// The A4 print of the daily sales and purchase reports: what it takes from the report alike (the
// font size, the dates, the chosen columns and sections, the totals and the two summaries).
#pragma once

#include "app/helpers/export/daily_report_a4.h"
#include "app/modules/reports/kit/controllers/dsr_summaries.h"
#include "app/platform/timing.h"
#include "app/session/session_letterhead.h"

namespace kemora::dsr {

// `report` holds the options and the summaries; its font size text is set to the size printed.
template <class Report>
DailyReportA4Input dailyReportA4Input(Report& report, DailyReportKind kind, QList<DailyReportDocument> documents,
                                      const DsrTotals& t) {
    DailyReportA4Input in;
    in.kind = std::move(kind);
    const double size = dailyReportFontSize(report.fontSizeController.text.value());
    report.fontSizeController.setText(QString::number(size));
    in.fontSize = size;
    in.letterhead = sessionLetterhead();
    in.fromDate = report.fromDateController.text.value();
    in.toDate = report.toDateController.text.value();
    in.columns = report.selectedTableHeaders.value();
    in.tables = report.selectedTables.value();
    in.documents = std::move(documents);
    in.totalTaxable = t.totalTaxableValue;
    in.totalTax = t.totalTaxValue;
    in.totalDiscount = t.totalDiscountValue;
    in.grandTotal = t.grandTotalValue;
    in.totalQuantity = t.totalQuantity;
    in.totalDue = t.totalDueValue;
    in.rTotalTaxable = t.rTotalTaxableValue;
    in.rTotalTax = t.rTotalTaxValue;
    in.rTotalDiscount = t.rTotalDiscountValue;
    in.rGrandTotal = t.rGrandTotalValue;
    for (const AccountAmount& a : report.accountWiseReports.value()) in.accounts.append({a.account, a.amount});
    for (const ItemSummary& i : report.itemWiseReports.value())
        in.items.append({.sku = i.sku,
                         .name = i.name,
                         .qty = i.qty,
                         .amount = i.amount,
                         .returnQty = i.returnQty,
                         .returnAmount = i.returnAmount});
    in.printedAt = timing::now();
    return in;
}

}  // namespace kemora::dsr
