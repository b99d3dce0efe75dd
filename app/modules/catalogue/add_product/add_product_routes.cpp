// The product form: a page above the shell with its controller bound to the route. Other screens'
// "add product" buttons register the controller themselves and push AddProductView without the route.
#include "app/modules/catalogue/add_product/bindings/add_product_binding.h"
#include "app/modules/catalogue/add_product/views/add_product_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_product {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-product"),
                   {.bind = &AddProductBinding::dependencies, .page = [] { return new AddProductView; }});
}

}  // namespace kemora::add_product
