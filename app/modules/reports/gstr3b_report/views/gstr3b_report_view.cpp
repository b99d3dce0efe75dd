/*
 * Sets up the tax report frame for GSTR-3B, with its filter fields in the page. Rows come from the
 * line list and the `rowOf` that its controller inherits from GSTR-2, so a change to either there
 * changes this screen too.
 */
#include "app/modules/reports/gstr3b_report/views/gstr3b_report_view.h"

#include "app/modules/reports/gstr3b_report/bindings/gstr3b_report_binding.h"
#include "app/modules/reports/kit/views/tax_report_frame.h"
#include "app/widgets/data_grid/grid_model.h"

namespace kemora::gstr3b_report {

QWidget* gstr3bReportView() {
    return reports_kit::taxReportView(
        {.name = QStringLiteral("Gstr3bReport"),
         .filterInPage = true,
         .controller = []() -> TaxReportController* {
             // Makes the lookup below work even if the route's `bind` has not run.
             Gstr3bReportBinding::dependencies();
             return Registry::instance().find<Gstr3bReportController>();
         },
         .rows = [](TaxReportController* base, const QList<GridColumn>& columns, QObject* parent) -> GridModel* {
             auto* model = new RecordTableModel<HsnSummaryModel>(
                 columns,
                 [columns](const HsnSummaryModel& line, qsizetype i) {
                     return Gstr2ReportController::rowOf(line, i, columns);
                 },
                 parent);
             // Casting to the base is enough: `hsnSummaryList` is inherited, and the Gstr3b
             // controller derives from it.
             model->bind(static_cast<Gstr2ReportController*>(base)->hsnSummaryList);
             return model;
         }});
}

}  // namespace kemora::gstr3b_report
