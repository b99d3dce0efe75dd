// The HSN-wise sales report: a page above the shell (the reports menu opens it so).
#include "app/modules/reports/hsn_wise_report/bindings/hsn_wise_report_binding.h"
#include "app/modules/reports/hsn_wise_report/views/hsn_wise_report_view.h"
#include "app/modules/reports/kit/views/tax_report_frame.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::hsn_wise_report {

// Registers the page and gives its controller a filter panel on opening.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/hsn-wise-report"),
                   {.bind = &HsnWiseReportBinding::dependencies, .page = [] {
                        // The panel is set before the view is built. A null result only skips this
                        // step, as the view registers the controller itself.
                        if (auto* c = Registry::instance().find<HsnWiseReportController>())
                            c->filterPanel = [](TaxReportController* r) { reports_kit::openTaxReportFilter(r); };
                        PageScaffold frame = makePageScaffold(QString());
                        // Stretch 1 lets the report fill the space left in the body.
                        frame.body->addWidget(hsnWiseReportView(), 1);
                        // The cast gives the lambda its return type.
                        return static_cast<QWidget*>(frame.page);
                    }});
}

}  // namespace kemora::hsn_wise_report
