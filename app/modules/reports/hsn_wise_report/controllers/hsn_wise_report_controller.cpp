/*
 * Shapes the GSTR-2 columns for the HSN-wise sales screen, with a live count under the voucher
 * column, and sends the grid's current state to the PDF hook that the binding installs.
 */
#include "app/modules/reports/hsn_wise_report/controllers/hsn_wise_report_controller.h"

#include <QPointer>

namespace kemora {

QString HsnWiseReportController::countText() const {
    // 12 lines from 5 sales read "12 / 5 Sales".
    return QString::number(hsnSummaryList.size()) + QStringLiteral(" / ") + QString::number(salesList.size()) +
           QStringLiteral(" Sales");
}

QList<GridColumn> HsnWiseReportController::tableHead() const {
    QList<GridColumn> out = Gstr2ReportController::columns(false);
    // `first()` needs the `columns(true)` set to be non-empty.
    GridColumn sn = Gstr2ReportController::columns(true).first();
    sn.width = sn.minWidth = {70, false};
    out.prepend(sn);
    for (GridColumn& c : out) {
        if (c.key == QLatin1String("sn") || c.key == QLatin1String("hsn") || c.key == QLatin1String("voucherNo"))
            c.frozen = GridFrozen::start;
        if (c.key == QLatin1String("voucherNo")) {
            // The footer callback can outlive the controller; the guarded pointer then yields
            // empty text.
            QPointer<const HsnWiseReportController> self(this);
            c.footer = GridFooter::text;
            c.footerTextOf = [self] { return self ? self->countText() : QString(); };
        }
    }
    return out;
}

QCoro::Task<> HsnWiseReportController::exportToPdf() {
    // Without the hook, debug builds stop here and release builds export nothing.
    Q_ASSERT(exportPdf);
    if (exportPdf) co_await exportPdf(QStringLiteral("HSN Wise Sale"), grid.gridState());
}

}  // namespace kemora
