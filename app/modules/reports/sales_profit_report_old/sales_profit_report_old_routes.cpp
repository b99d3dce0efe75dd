// The first sales profit report over the window, opened by its name only; its controller lives
// with the route.
#include "app/modules/reports/sales_profit_report_old/bindings/sales_profit_report_old_binding.h"
#include "app/modules/reports/sales_profit_report_old/views/sales_profit_report_old_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::sales_profit_report_old {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/sales-profit-report-old"), {.bind = &SalesProfitReportOldBinding::dependencies,
                                                                .page = [] { return new SalesProfitReportOldView; }});
}

}  // namespace kemora::sales_profit_report_old
