// The sales profit report over the window; its controller lives with the route.
#include "app/modules/reports/kit/controllers/sales_profit_report_controller.h"
#include "app/modules/reports/sales_profit_report/bindings/sales_profit_report_binding.h"
#include "app/modules/reports/sales_profit_report/views/sales_profit_report_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::sales_profit_report {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/sales-profit-report"),
                   {.bind = &SalesProfitReportBinding::dependencies, .page = [] { return new SalesProfitReportView; }});
}

}  // namespace kemora::sales_profit_report
