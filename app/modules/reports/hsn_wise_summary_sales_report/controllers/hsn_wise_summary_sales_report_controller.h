// The HSN summary of sales: the counted lines of the period's GST sales added up per HSN code and
// rate, in the order each first appears. On a small window "Export to Excel" writes a CSV file.
#pragma once

#include "app/modules/reports/kit/controllers/gstr2_report_controller.h"

namespace kemora {

class HsnWiseSummarySalesReportController : public Gstr2ReportController {
    Q_OBJECT
public:
    using Gstr2ReportController::Gstr2ReportController;

    QString title() const override { return QStringLiteral("HSN Summary Sales Reports"); }
    QString screenTitle(bool small) const override {
        return small ? QStringLiteral("Hsn Wise Sales Summary Report")
                     : QStringLiteral("HSN Wise Sales Summary Report");
    }
    QString salesType() const override { return QStringLiteral("Sales"); }
    ResetKind resetKind() const override { return ResetKind::clearAndReload; }
    QList<GridColumn> tableHead() const override { return summaryColumns(false); }
    QList<GridColumn> tableHeadMobile() const override { return summaryColumns(true); }
    QCoro::Task<> exportToPdf() override;
    QCoro::Task<> exportSmallExcel() override;

    // The same 11 columns on both sizes: shares of the window on large ones, pixels on small ones.
    static QList<GridColumn> summaryColumns(bool mobile);
    // Writes the grid as shown as "Hsn Wise Report.csv" in the downloads folder; its path, or empty.
    QString exportCsv();

protected:
    bool summedRows() const override { return true; }
};

}  // namespace kemora
