// The stock movement report, a page above the shell (the reports menu opens it so), and its filter panel.
#include "app/modules/stock/product_stock_summary_detailed_report/bindings/product_stock_summary_detailed_report_binding.h"
#include "app/modules/stock/product_stock_summary_detailed_report/views/product_stock_summary_detailed_report_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::product_stock_summary_detailed_report {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/product-stock-summary-detailed-report"),
                   {.bind = &ProductStockSummaryDetailedReportBinding::dependencies, .page = [] {
                        PageScaffold frame = makePageScaffold(QString());
                        frame.body->addWidget(new ProductStockSummaryDetailedReportView, 1);
                        return static_cast<QWidget*>(frame.page);
                    }});
}

}  // namespace kemora::product_stock_summary_detailed_report
