// The sales ledger: a page above the shell (the reports menu opens it so).
#include "app/modules/reports/kit/views/tax_report_frame.h"
#include "app/modules/reports/sales_tax_report/bindings/sales_tax_report_binding.h"
#include "app/modules/reports/sales_tax_report/views/sales_tax_report_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::sales_tax_report {

// The binding has to run before the page function, which looks the controller up in the registry.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/sales-tax-report"),
                   {.bind = &SalesTaxReportBinding::dependencies, .page = [] {
                        // The filter panel is set here, before the view is built, so the
                        // controller needs no knowledge of the views. Without a controller this
                        // step is skipped.
                        if (auto* c = Registry::instance().find<SalesTaxReportController>())
                            c->filterPanel = [](TaxReportController* r) { reports_kit::openTaxReportFilter(r); };
                        PageScaffold frame = makePageScaffold(QString());
                        frame.body->addWidget(salesTaxReportView(), 1);
                        // The cast gives the lambda the plain QWidget pointer as its return type.
                        return static_cast<QWidget*>(frame.page);
                    }});
}

}  // namespace kemora::sales_tax_report
