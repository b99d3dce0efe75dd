// The HSN summary of sales: a page above the shell (the reports menu opens it so).
#include "app/modules/reports/hsn_wise_summary_sales_report/bindings/hsn_wise_summary_sales_report_binding.h"
#include "app/modules/reports/hsn_wise_summary_sales_report/views/hsn_wise_summary_sales_report_view.h"
#include "app/modules/reports/kit/views/tax_report_frame.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::hsn_wise_summary_sales_report {

// Opening the page wires the filter panel first, then builds the view.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/hsn-wise-summary-sales-report"),
                   {.bind = &HsnWiseSummarySalesReportBinding::dependencies, .page = [] {
                        // The binding sets only the PDF hook, so the panel is attached here, again
                        // on each opening. If no controller is found this is skipped, and the page
                        // is still built.
                        if (auto* c = Registry::instance().find<HsnWiseSummarySalesReportController>())
                            c->filterPanel = [](TaxReportController* r) { reports_kit::openTaxReportFilter(r); };
                        PageScaffold frame = makePageScaffold(QString());
                        // Stretch 1 hands the body's spare room to the report.
                        frame.body->addWidget(hsnWiseSummarySalesReportView(), 1);
                        // The explicit cast makes the deduced return type `QWidget*`.
                        return static_cast<QWidget*>(frame.page);
                    }});
}

}  // namespace kemora::hsn_wise_summary_sales_report
