/*
 * Fits the sales ledger into the shared tax report frame by supplying a name, a way to get the
 * controller and a model of its rows.
 */
#include "app/modules/reports/sales_tax_report/views/sales_tax_report_view.h"

#include "app/modules/reports/kit/views/tax_report_frame.h"
#include "app/modules/reports/sales_tax_report/bindings/sales_tax_report_binding.h"
#include "app/widgets/data_grid/grid_model.h"

namespace kemora::sales_tax_report {

QWidget* salesTaxReportView() {
    return reports_kit::taxReportView(
        {.name = QStringLiteral("SalesTaxReport"),
         .controller = []() -> TaxReportController* {
             // Registers only if missing, so repeating the route's binding keeps the existing
             // controller.
             SalesTaxReportBinding::dependencies();
             return Registry::instance().find<SalesTaxReportController>();
         },
         .rows = [](TaxReportController* c, const QList<GridColumn>& columns, QObject* parent) -> GridModel* {
             auto* model = new RecordTableModel<SaleModel>(columns, &SalesTaxReportController::rowOf, parent);
             // Ties the model to the controller's list, whose sales rowOf() turns into rows.
             model->bind(c->salesList);
             return model;
         }});
}

}  // namespace kemora::sales_tax_report
