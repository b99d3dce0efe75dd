// GSTR-1: the outward supplies of a period, one row per sale, narrowed to a customer and to the
// customer's tax type ("B2B", "B2C" or all).
#pragma once

#include "app/modules/reports/kit/controllers/tax_report_controller.h"

namespace kemora {

class Gstr1ReportController : public TaxReportController {
    Q_OBJECT
public:
    using TaxReportController::TaxReportController;

    // "" (all customers), "B2B" or "B2C"; only the panel's "Type" changes it, Reset keeps it.
    TextController taxTypeController;

    QString title() const override { return QStringLiteral("GSTR 1 Report"); }
    QueryParams extraQuery() const override;
    QList<GridColumn> tableHead() const override { return columns(); }

    // The one column set of both window sizes.
    static QList<GridColumn> columns();
    // A sale's row, numbered from 1 in list order.
    static GridRow rowOf(const SaleModel& sale, qsizetype index);
    // The sum of the tax lines titled exactly `title` (one per rate); 0 when there is none.
    static double taxLineAmount(const SaleModel& sale, const QString& title);
};

}  // namespace kemora
