// The HSN-wise sales report: every sold line of the period's GST sales, one row each with its code,
// rate, tax split and its sale's details; the voucher column counts the lines and the sales loaded.
// It stands on GSTR-2's line rows, with "Sales" only, its own columns, titles and the filter panel.
#pragma once

#include "app/modules/reports/kit/controllers/gstr2_report_controller.h"

namespace kemora {

class HsnWiseReportController : public Gstr2ReportController {
    Q_OBJECT
public:
    using Gstr2ReportController::Gstr2ReportController;

    QString title() const override { return QStringLiteral("HSN Wise Sales Reports"); }
    QString screenTitle(bool small) const override {
        return small ? QStringLiteral("Hsn Wise Report") : QStringLiteral("HSN Wise Sales Report");
    }
    QString salesType() const override { return QStringLiteral("Sales"); }
    QList<GridColumn> tableHead() const override;
    // The PDF carries its own title.
    QCoro::Task<> exportToPdf() override;

    // "<lines> / <sales> Sales": every line row and every sale loaded, whatever the grid's filter.
    QString countText() const;
};

}  // namespace kemora
