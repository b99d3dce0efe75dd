// The physical stock voucher form: its page, and the controller's batch picker.
#include "app/modules/stock/add_stock_adjustment/bindings/add_stock_adjustment_binding.h"
#include "app/modules/stock/add_stock_adjustment/views/add_stock_adjustment_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_stock_adjustment {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-stock-adjustment"), {.bind = &AddStockAdjustmentBinding::dependencies,
                                                             .page = [] { return new AddStockAdjustmentView; }});
}

}  // namespace kemora::add_stock_adjustment
