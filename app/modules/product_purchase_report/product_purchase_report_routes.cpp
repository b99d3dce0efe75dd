// The product purchase report in the shell: the screen is not built yet; opening registers its
// controller.
#include "app/modules/product_purchase_report/bindings/product_purchase_report_binding.h"
#include "app/modules/product_purchase_report/controllers/product_purchase_report_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::product_purchase_report {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/product-purchase-report"), {.open = [] { ProductPurchaseReportBinding::dependencies(); }});
}

}  // namespace kemora::product_purchase_report
