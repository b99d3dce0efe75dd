// The product info panel, a page of its own above the shell, opened with [code].
#include "app/modules/catalogue/product_info/bindings/product_info_binding.h"
#include "app/modules/catalogue/product_info/views/product_info_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::product_info {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/product-info"),
                   {.bind = &ProductInfoBinding::dependencies, .page = [] { return new ProductInfoView; }});
}

}  // namespace kemora::product_info
