// The sales ledger for tax: one row per sale of the period with its HSN codes, party, state, the
// sale's own totals and the payment accounts; Reset empties the period and loads; the PDF is a
// landscape table of the grid as shown.
#pragma once

#include "app/helpers/export/export_helper.h"
#include "app/modules/reports/kit/controllers/tax_report_controller.h"

namespace kemora {

class SalesTaxReportController : public TaxReportController {
    Q_OBJECT
public:
    using TaxReportController::TaxReportController;

    // Set by the binding that makes this controller: hands the PDF's bytes on under its file name (the share sheet).
    std::function<void(QByteArray bytes, QString fileName)> sharePdf;

    QString title() const override { return QStringLiteral("Sales Tax Reports"); }
    ResetKind resetKind() const override { return ResetKind::clearAndReload; }
    QList<GridColumn> tableHead() const override { return columns(false); }
    QList<GridColumn> tableHeadMobile() const override { return columns(true); }
    QString screenTitle(bool small) const override {
        return small ? QStringLiteral("Sale Ledger Report") : QStringLiteral("Sales Ledger Report");
    }
    bool plainSmallTitle() const override { return true; }
    // The landscape table of the grid as shown, shared as "Sales Tax Reports-<ms>.pdf".
    QCoro::Task<> exportToPdf() override;

    static QList<GridColumn> columns(bool mobile);
    // A sale's row (its number kept in "sn", which no column shows).
    static GridRow rowOf(const SaleModel& sale, qsizetype index);
    // The products' codes of the lines in order, "Missing" for a line without one, joined by ", ".
    static QString hsnCodes(const SaleModel& sale);
    // The customer's state then a space, then "(code)" when there is a code; "N/A " without a state.
    static QString stateOfSupply(const SaleModel& sale);
};

}  // namespace kemora
