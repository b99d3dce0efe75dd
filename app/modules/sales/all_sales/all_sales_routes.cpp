// The all-sales grid, a page of its own above the shell; its filter panel and PDF export.
#include "app/modules/sales/all_sales/bindings/all_sales_binding.h"
#include "app/modules/sales/all_sales/controllers/all_sales_controller.h"
#include "app/modules/sales/all_sales/views/all_sales_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::all_sales {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/all-sales"),
                   {.bind = &AllSalesBinding::dependencies, .page = [] { return new AllSalesView; }});
}

}  // namespace kemora::all_sales
