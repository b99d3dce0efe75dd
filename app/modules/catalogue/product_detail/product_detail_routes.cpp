// One product with its lines, a page of its own above the shell.
#include "app/modules/catalogue/product_detail/bindings/product_detail_binding.h"
#include "app/modules/catalogue/product_detail/views/product_detail_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::product_detail {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/product-detail"),
                   {.bind = &ProductDetailBinding::dependencies, .page = [] { return new ProductDetailView; }});
}

}  // namespace kemora::product_detail
