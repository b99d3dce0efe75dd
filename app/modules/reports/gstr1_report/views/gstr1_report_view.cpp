/*
 * Fits GSTR-1 into the shared tax report frame by telling it how to find the controller and how to
 * turn the controller's sales into grid rows. It also adds the tax type choice to the shared
 * filter panel; that choice is stored in the controller, whose extraQuery puts it in the request.
 */
#include "app/modules/reports/gstr1_report/views/gstr1_report_view.h"

#include "app/modules/reports/gstr1_report/bindings/gstr1_report_binding.h"
#include "app/modules/reports/kit/views/tax_report_frame.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"

#include <QPointer>
#include <QVBoxLayout>

namespace kemora::gstr1_report {

QWidget* gstr1ReportView() {
    return reports_kit::taxReportView(
        {.name = QStringLiteral("Gstr1Report"),
         .controller = []() -> TaxReportController* {
             // Registering again lets the view be built without its route having run first.
             Gstr1ReportBinding::dependencies();
             return Registry::instance().find<Gstr1ReportController>();
         },
         .rows = [](TaxReportController* c, const QList<GridColumn>& columns, QObject* parent) -> GridModel* {
             auto* model = new RecordTableModel<SaleModel>(columns, &Gstr1ReportController::rowOf, parent);
             // The model is bound to the controller's list itself, with rowOf making each row.
             model->bind(c->salesList);
             return model;
         }});
}

void openGstr1Filter(TaxReportController* controller) {
    reports_kit::openTaxReportFilter(controller, [](TaxReportController* base, QVBoxLayout* column) {
        // For a controller of another type the cast gives null and the panel gets no extra field.
        QPointer<Gstr1ReportController> c(qobject_cast<Gstr1ReportController*>(base));
        if (!c) return;
        column->addWidget(dividerLine());
        // Made without a preset: the hint shows whatever type is in force.
        auto* type = new CustomDropDownList(
            QStringLiteral("Tax Type"),
            {{QString(), QStringLiteral("All")}, {QStringLiteral("B2B"), {}}, {QStringLiteral("B2C"), {}}},
            [c](const QString& value, FocusNode*) {
                // Choosing "All" stores the empty string. The guard covers a controller destroyed
                // while the panel is open.
                if (c) c->taxTypeController.setText(value);
            });
        type->setObjectName(QStringLiteral("filterTaxType"));
        column->addWidget(new FormChildWithTitle(QStringLiteral("Type"), type));
    });
}

}  // namespace kemora::gstr1_report
