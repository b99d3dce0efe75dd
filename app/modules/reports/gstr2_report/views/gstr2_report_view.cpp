/*
 * Sets up the shared tax report frame for GSTR-2 with two callbacks: one registers and finds the
 * controller, the other builds the grid model for the columns it is given. The model is bound to
 * the controller's own line list and fills its rows through the controller's `rowOf`.
 */
#include "app/modules/reports/gstr2_report/views/gstr2_report_view.h"

#include "app/modules/reports/gstr2_report/bindings/gstr2_report_binding.h"
#include "app/modules/reports/kit/views/tax_report_frame.h"
#include "app/widgets/data_grid/grid_model.h"

namespace kemora::gstr2_report {

QWidget* gstr2ReportView() {
    return reports_kit::taxReportView(
        {.name = QStringLiteral("Gstr2Report"),
         .filterInPage = true,
         .controller = []() -> TaxReportController* {
             // Registering must come before the lookup; a controller already registered is kept.
             Gstr2ReportBinding::dependencies();
             return Registry::instance().find<Gstr2ReportController>();
         },
         .rows = [](TaxReportController* base, const QList<GridColumn>& columns, QObject* parent) -> GridModel* {
             auto* model = new RecordTableModel<HsnSummaryModel>(
                 columns,
                 [columns](const HsnSummaryModel& line, qsizetype i) {
                     // `columns` is captured by copy because the model calls this after `rows` has
                     // returned.
                     return Gstr2ReportController::rowOf(line, i, columns);
                 },
                 parent);
             // The cast is unchecked and relies on the controller supplied above.
             model->bind(static_cast<Gstr2ReportController*>(base)->hsnSummaryList);
             return model;
         }});
}

}  // namespace kemora::gstr2_report
