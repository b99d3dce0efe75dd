/*
 * Puts the HSN-wise sales report on the tax report frame: one callback supplies the controller,
 * the other a model with a row per entry of its line list. `filterInPage` is left at its default
 * here, and the route installs a filter panel on the controller instead.
 */
#include "app/modules/reports/hsn_wise_report/views/hsn_wise_report_view.h"

#include "app/modules/reports/hsn_wise_report/bindings/hsn_wise_report_binding.h"
#include "app/modules/reports/kit/views/tax_report_frame.h"
#include "app/widgets/data_grid/grid_model.h"

namespace kemora::hsn_wise_report {

QWidget* hsnWiseReportView() {
    return reports_kit::taxReportView(
        {.name = QStringLiteral("HsnWiseReport"),
         .controller = []() -> TaxReportController* {
             // Must run before `find`, which looks the controller up by type.
             HsnWiseReportBinding::dependencies();
             return Registry::instance().find<HsnWiseReportController>();
         },
         .rows = [](TaxReportController* base, const QList<GridColumn>& columns, QObject* parent) -> GridModel* {
             auto* model = new RecordTableModel<HsnSummaryModel>(
                 columns,
                 [columns](const HsnSummaryModel& line, qsizetype i) {
                     // `rowOf` gets the same columns as the model, which keeps cells and headings
                     // in step.
                     return Gstr2ReportController::rowOf(line, i, columns);
                 },
                 parent);
             model->bind(static_cast<Gstr2ReportController*>(base)->hsnSummaryList);
             return model;
         }});
}

}  // namespace kemora::hsn_wise_report
