// The empty product editing page.
#include "app/modules/catalogue/edit_product/bindings/edit_product_binding.h"
#include "app/modules/catalogue/edit_product/views/edit_product_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::edit_product {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/edit-product"),
                   {.bind = &EditProductBinding::dependencies, .page = [] { return new EditProductView; }});
}

}  // namespace kemora::edit_product
