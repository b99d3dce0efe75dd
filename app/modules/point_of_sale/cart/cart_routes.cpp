// The cart: its page; the controller's views are handed to it by whoever builds it.
#include "app/modules/point_of_sale/cart/bindings/cart_binding.h"
#include "app/modules/point_of_sale/cart/views/cart_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::cart {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/cart"), {.bind = &CartBinding::dependencies, .page = [] { return new CartView; }});
}

}  // namespace kemora::cart
