// GSTR-2: the tax lines of every document of the period (type "All"), one row per counted item
// line with its code, rate, tax split and party, totalled per column. GSTR-3B is the same report
// under its own title.
#pragma once

#include "app/data/models/hsn_summary_model.h"
#include "app/modules/reports/kit/controllers/tax_report_controller.h"

namespace kemora {

class Gstr2ReportController : public TaxReportController {
    Q_OBJECT
public:
    using TaxReportController::TaxReportController;

    RxList<HsnSummaryModel> hsnSummaryList;  // one row per counted line of the documents loaded

    QString title() const override { return QStringLiteral("GSTR 2 Report"); }
    QString salesType() const override { return QStringLiteral("All"); }
    QList<GridColumn> tableHead() const override { return columns(false); }
    QList<GridColumn> tableHeadMobile() const override { return columns(true); }

    // Large windows: 16 columns, no number; small ones: 10, no IGST, shares of the window both.
    static QList<GridColumn> columns(bool mobile);
    // A line's row for a column set (the cells of those columns only).
    static GridRow rowOf(const HsnSummaryModel& line, qsizetype index, const QList<GridColumn>& columns);

protected:
    // Whether the counted lines are added up per code and rate, or each is a row of its own.
    virtual bool summedRows() const { return false; }
    // The rows are made on a worker from the list loaded, then shown.
    QCoro::Task<> setData() override;
    void clearDerived() override { hsnSummaryList.clear(); }
};

}  // namespace kemora
