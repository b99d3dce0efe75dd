// The camera scan screen, a page of its own above the shell; its first code opens the info panel.
#include "app/modules/catalogue/scan_product/bindings/scan_product_binding.h"
#include "app/modules/catalogue/scan_product/views/scan_product_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::scan_product {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/scan-product"),
                   {.bind = &ScanProductBinding::dependencies, .page = [] { return new ScanProductView; }});
}

}  // namespace kemora::scan_product
