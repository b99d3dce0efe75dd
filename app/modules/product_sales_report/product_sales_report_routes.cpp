// The product sales report in the shell: the screen is not built yet; opening registers its
// controller.
#include "app/modules/product_sales_report/bindings/product_sales_report_binding.h"
#include "app/modules/product_sales_report/controllers/product_sales_report_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::product_sales_report {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/product-sales-report"), {.open = [] { ProductSalesReportBinding::dependencies(); }});
}

}  // namespace kemora::product_sales_report
