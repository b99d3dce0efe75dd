// The physical stock vouchers list, a page of its own over the shell (the side menu opens it so).
#include "app/modules/stock/stock_adjustments/bindings/stock_adjustments_binding.h"
#include "app/modules/stock/stock_adjustments/views/stock_adjustments_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::stock_adjustments {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/stock-adjustments"),
                   {.bind = &StockAdjustmentsBinding::dependencies, .page = [] { return new StockAdjustmentsView; }});
}

}  // namespace kemora::stock_adjustments
